// The package as a web developer uses it: installed from its tarball into an application,
// bundled by vite, webpack and esbuild (iife and esm), each page served on 127.0.0.1 and opened
// in headless chromium, where it loads the engine and converts; the native velk is the oracle.
// No bundle may hold an import of node's modules.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { serve } from '../../playground/serve.mjs';
import { installedPackage, root, runNative } from './support.js';

const modules = resolve(root, process.env.VELK_NPM_MODULES ?? 'build/npm-wasm/node_modules');
const require = createRequire(join(modules, 'noop.js'));
let missing = null;
try {
  for (const name of ['puppeteer-core', 'webpack', 'esbuild', 'vite/package.json']) require.resolve(name);
} catch (error) {
  missing = `the bundlers are not in ${modules} (cmake --workflow --preset wasm installs them): ${error.message}`;
}

const table = readFileSync(join(root, 'examples/hk-iast.pat'), 'utf8');
const input = readFileSync(join(root, 'examples/hk-iast.in'), 'utf8');

// The application: load the engine (handed the .wasm's URL where the bundler gives one), convert,
// show the output and the reports.
function application(wasm) {
  return `import { init, Tables } from 'velk';
${wasm ? "import wasmURL from 'velk/velk-core.wasm';\n" : ''}
async function main() {
  await init(${wasm ? 'wasmURL' : ''});
  const tables = Tables.fromText(${JSON.stringify(table)}, { name: 'examples/hk-iast.pat' });
  const run = tables.convert(${JSON.stringify(input)});
  document.getElementById('output').textContent = run.text;
  document.getElementById('messages').textContent = run.messages;
  document.body.dataset.state = 'done';
}
main().catch((error) => {
  document.getElementById('output').textContent = String(error);
  document.body.dataset.state = 'failed';
});
`;
}

const page = (script, module) => `<!doctype html><meta charset="utf-8"><title>velk bundled</title><link rel="icon" href="data:,">
<pre id="output"></pre><pre id="messages"></pre><script ${module ? 'type="module" ' : ''}src="${script}"></script>\n`;

let app;
let browser;
let scratch;

before(async () => {
  if (missing) return;
  scratch = mkdtempSync(join(tmpdir(), 'velk-bundlers-'));
  app = await installedPackage({ after: () => {} });
  const puppeteer = require('puppeteer-core');
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', `--user-data-dir=${join(scratch, 'profile')}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args,
    env: { ...process.env, XDG_CONFIG_HOME: scratch, XDG_CACHE_HOME: scratch } });
});

after(async () => {
  await browser?.close();
  if (app) rmSync(app.folder, { recursive: true, force: true });
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// A folder of the application for one bundler, inside the installed one (its node_modules).
function project(name, wasm) {
  const dir = join(app.folder, name);
  mkdirSync(dir, { recursive: true });
  writeFileSync(join(dir, 'main.js'), application(wasm));
  return dir;
}

function filesBelow(dir) {
  return readdirSync(dir, { recursive: true }).map((f) => join(dir, f)).filter((f) => statSync(f).isFile());
}

// Opens the bundle's page, as served, and checks what it shows against the native velk.
async function opened(dist) {
  for (const file of filesBelow(dist).filter((f) => /\.(m?js|html)$/.test(f))) {
    assert.doesNotMatch(readFileSync(file, 'utf8'), /["'`]node:/, `${file} imports node's modules`);
  }
  const server = await serve(dist);
  const tab = await browser.newPage();
  const failures = [];
  tab.on('pageerror', (error) => failures.push(error.message));
  tab.on('requestfailed', (request) => failures.push(`${request.url()}: ${request.failure()?.errorText}`));
  tab.on('response', (response) => response.status() >= 400 && failures.push(`${response.url()}: ${response.status()}`));
  try {
    await tab.goto(server.url);
    await tab.waitForFunction(() => document.body.dataset.state, { timeout: 30_000 });
    const shown = await tab.evaluate(() => ({ state: document.body.dataset.state,
      output: document.getElementById('output').textContent, messages: document.getElementById('messages').textContent }));
    assert.deepEqual(failures, []);
    assert.equal(shown.state, 'done', shown.output);
    writeFileSync(join(scratch, 'in'), input);
    const expected = runNative(join(root, 'examples/hk-iast.pat'), join(scratch, 'in'), scratch);
    assert.equal(shown.output, expected.output.toString());
    assert.equal(shown.messages, expected.stderr.toString());
  } finally {
    await tab.close();
    await server.close();
  }
}

test('vite bundles the package into a page that converts', { skip: missing ?? false }, async () => {
  const dir = project('vite-app', false);
  writeFileSync(join(dir, 'index.html'), page('./main.js', true));
  const vite = await import(pathToFileURL(join(modules, 'vite/dist/node/index.js')).href);
  await vite.build({ root: dir, logLevel: 'error', configFile: false, build: { outDir: join(dir, 'dist') } });
  await opened(join(dir, 'dist'));
});

test('webpack bundles the package into a page that converts', { skip: missing ?? false }, async () => {
  const dir = project('webpack-app', false);
  const webpack = require('webpack');
  const stats = await new Promise((done, fail) => webpack({
    mode: 'production',
    context: dir,
    entry: './main.js',
    output: { path: join(dir, 'dist'), filename: 'main.js' },
    resolve: { modules: [join(app.folder, 'node_modules')] },
  }, (error, result) => (error ? fail(error) : done(result))));
  assert.equal(stats.hasErrors(), false, stats.toString('errors-only'));
  writeFileSync(join(dir, 'dist/index.html'), page('main.js', false));
  await opened(join(dir, 'dist'));
});

for (const format of ['iife', 'esm']) {
  test(`esbuild bundles the package (${format}) into a page that converts, handed the .wasm's URL`, { skip: missing ?? false }, async () => {
    const dir = project(`esbuild-${format}-app`, true);
    const esbuild = require('esbuild');
    const result = await esbuild.build({ absWorkingDir: dir, entryPoints: ['main.js'], bundle: true, format,
      outdir: 'dist', loader: { '.wasm': 'file' }, logLevel: 'silent' });
    assert.deepEqual([...result.errors, ...result.warnings], []);
    writeFileSync(join(dir, 'dist/index.html'), page('main.js', format === 'esm'));
    await opened(join(dir, 'dist'));
  });
}
