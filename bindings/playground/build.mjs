// Builds the playground's static files: the page, its script bundled with the editor, the
// worker, the velk package from the WebAssembly build, and the shipped tables with a sample
// input each.
//
//   node bindings/playground/build.mjs [OUTDIR]   (default build/wasm/playground)
//
// `cmake --workflow --preset wasm` runs it (the playground target, see CMakeLists.txt) once
// the package is built and the bundler and the editor are in build/npm-wasm (npm ci of this
// folder's lockfile), or in VELK_NPM_MODULES.
import { cpSync, existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { readCases } from '../wasm/tests/support.js';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const out = resolve(root, process.argv[2] ?? 'build/wasm/playground');
const modules = resolve(root, process.env.VELK_NPM_MODULES ?? 'build/npm-wasm/node_modules');
const packageDir = resolve(root, process.env.VELK_WASM_BUILD ?? 'build/wasm/bindings/wasm', 'package');

const require = createRequire(join(modules, 'noop.js'));
const esbuild = require('esbuild');

// The first comment line of a pattern file says what it converts.
function summary(text) {
  const first = text.split('\n')[0].replace(/^%\s*/, '');
  return first.replace(/^[\w.-]+\.pat:\s*/, '').replace(/\.$/, '');
}

// A table's sample: its example input where it has one, else the inputs of its case file.
function sample(dir, name) {
  const example = join(root, dir, `${name}.in`);
  if (dir === 'examples' && existsSync(example)) return readFileSync(example);
  const cases = join(root, dir, `${name}.cases`);
  if (!existsSync(cases)) return Buffer.alloc(0);
  return Buffer.concat(readCases(readFileSync(cases)).flatMap((c) => [c.input, Buffer.from('\n')]));
}

function shippedTables() {
  const tables = [];
  for (const dir of ['examples', 'tables']) {
    for (const file of readdirSync(join(root, dir)).filter((f) => f.endsWith('.pat')).sort()) {
      const text = readFileSync(join(root, dir, file), 'utf8');
      tables.push({ name: `${dir}/${file}`, summary: summary(text), table: text,
        sample: sample(dir, basename(file, '.pat')).toString('base64') });
    }
  }
  return tables;
}

if (!existsSync(join(packageDir, 'velk-core.wasm'))) {
  throw new Error(`no velk package in ${packageDir}: run cmake --workflow --preset wasm first`);
}
mkdirSync(join(out, 'velk'), { recursive: true });
await esbuild.build({
  entryPoints: [join(here, 'src/main.js')],
  bundle: true,
  format: 'esm',
  minify: true,
  target: 'es2022',
  outfile: join(out, 'playground.js'),
  nodePaths: [modules],
  logLevel: 'warning',
});
for (const file of ['index.html', 'playground.css', 'worker.js']) cpSync(join(here, file), join(out, file));
for (const file of ['velk.browser.js', 'api.js', 'files.js', 'search.js', 'velk-core.mjs', 'velk-core.wasm']) cpSync(join(packageDir, file), join(out, 'velk', file));
writeFileSync(join(out, 'tables.json'), JSON.stringify(shippedTables()));
console.log(`playground written to ${out}`);
