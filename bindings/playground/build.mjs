// Builds the playground's static files: the page, its script bundled with the editor, the
// worker, the velk package from the WebAssembly build, and the shipped tables with a sample
// input each, described as their sources' catalog says (velkcheck --list reads the same).
//
//   node bindings/playground/build.mjs [OUTDIR]   (default build/wasm/playground)
//
// `cmake --workflow --preset wasm` runs it (the playground target, see CMakeLists.txt) once
// the package is built and the bundler and the editor are in build/npm-wasm (npm ci of this
// folder's lockfile), or in VELK_NPM_MODULES.
import { cpSync, existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { readCases } from '../wasm/tests/support.js';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const out = resolve(root, process.argv[2] ?? 'build/wasm/playground');
const modules = resolve(root, process.env.VELK_NPM_MODULES ?? 'build/npm-wasm/node_modules');
const packageDir = resolve(root, process.env.VELK_WASM_BUILD ?? 'build/wasm/bindings/wasm', 'package');

const require = createRequire(join(modules, 'noop.js'));
const esbuild = require('esbuild');

// The first comment line of a pattern file says what it converts, for a table no source makes.
function summary(text) {
  const first = text.split('\n')[0].replace(/^%\s*/, '');
  return first.replace(/^[\w.-]+(\.pat)?:\s*/, '').replace(/\.$/, '');
}

// The languages and scripts a catalog entry says a table converts between: "sa-Latn → sa-Deva".
function sides(entry) {
  const code = (s) => [s.language, s.script].filter((c) => c).join('-');
  return code(entry.from) && code(entry.to) ? `${code(entry.from)} → ${code(entry.to)}` : '';
}

// A table's sample: its example input where it has one, else the inputs of its case file.
function sample(dir, name, example) {
  const input = join(root, dir, `${name}.in`);
  if (dir === 'examples' && existsSync(input)) return readFileSync(input);
  const cases = join(root, dir, `${name}.cases`);
  const lines = example ? [Buffer.from(example.inputBytes), Buffer.from('\n')] : [];
  if (!existsSync(cases)) return Buffer.concat(lines);
  return Buffer.concat(lines.concat(readCases(readFileSync(cases)).flatMap((c) => [c.input, Buffer.from('\n')])));
}

// The catalog of the tables the sources in `dir` make, by the name of their pattern files.
async function catalogOf(dir) {
  const velk = await import(pathToFileURL(join(packageDir, 'velk.js')).href);
  const entries = new Map();
  for (const file of readdirSync(join(root, dir)).filter((f) => f.endsWith('.velk'))) {
    const path = join(root, dir, file);
    for (const entry of velk.catalogOf(readFileSync(path), { name: path })) entries.set(`${entry.name}.pat`, entry);
  }
  return entries;
}

async function shippedTables() {
  const tables = [];
  for (const dir of ['examples', 'tables']) {
    const catalog = await catalogOf(dir);
    for (const file of readdirSync(join(root, dir)).filter((f) => f.endsWith('.pat')).sort()) {
      const text = readFileSync(join(root, dir, file), 'utf8');
      const entry = catalog.get(file);
      const described = entry ? [entry.description, sides(entry) && `(${sides(entry)})`].filter((t) => t).join(' ') : summary(text);
      tables.push({ name: `${dir}/${file}`, summary: described, table: text,
        from: entry?.from ?? null, to: entry?.to ?? null,
        sample: sample(dir, basename(file, '.pat'), entry?.example).toString('base64') });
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
writeFileSync(join(out, 'tables.json'), JSON.stringify(await shippedTables()));
console.log(`playground written to ${out}`);
