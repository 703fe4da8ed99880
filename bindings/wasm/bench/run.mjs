// The WebAssembly build against the native command on the same 16 MiB of each workload of
// bench/generate.py, and the playground's time from load to first output in headless chromium.
//
//   node bindings/wasm/bench/run.mjs [MIB] [RUNS]   (default 16 MiB, least of 7 runs)
//
// Native: `velk -p W.pat W.in out`, the whole command (start, load, convert, write), to a file
// and to /dev/null; the ratio is against the faster of the two. WebAssembly:
// Tables.fromText + convert + free in node, from bytes in memory to bytes in memory (the
// copies into and out of the engine's memory included). Needs the release and wasm builds,
// and for the page the playground build and build/npm-wasm.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = resolve(fileURLToPath(import.meta.url), '../../../..');
const mib = Number(process.argv[2] ?? 16);
const runs = Number(process.argv[3] ?? 7);
const data = join(root, `build/bench-wasm/${mib}`);
const native = join(root, 'build/release/velk');
const velk = await import(pathToFileURL(join(root, 'build/wasm/bindings/wasm/package/velk.js')).href);

if (!existsSync(join(data, 'sparse.in'))) {
  mkdirSync(data, { recursive: true });
  spawnSync('python3', [join(root, 'bench/generate.py'), data, String(mib)], { stdio: 'inherit' });
}

function least(run) {
  let best = Infinity;
  for (let k = 0; k < runs; k += 1) {
    const started = performance.now();
    run();
    best = Math.min(best, performance.now() - started);
  }
  return best;
}

console.log(`| workload (${mib} MiB) | native velk, to a file | native velk, to /dev/null | WebAssembly (node ${process.versions.node}) | WebAssembly / native speed |`);
console.log('|---|---|---|---|---|');
for (const name of ['sparse', 'dense', 'onebyte', 'chain', 'big']) {
  const pat = join(data, `${name}.pat`);
  const input = join(data, `${name}.in`);
  const nativeMs = least(() => spawnSync(native, ['-p', pat, input, join(data, 'native.out')], { stdio: 'ignore' }));
  const discardedMs = least(() => spawnSync(native, ['-p', pat, input, '/dev/null'], { stdio: 'ignore' }));
  const patText = readFileSync(pat);
  const inputBytes = readFileSync(input);
  const wasmMs = least(() => {
    const tables = velk.Tables.fromText(patText);
    tables.convert(inputBytes);
    tables.free();
  });
  const fastest = Math.min(nativeMs, discardedMs);
  console.log(`| ${name} | ${nativeMs.toFixed(0)} ms | ${discardedMs.toFixed(0)} ms | ${wasmMs.toFixed(0)} ms | ${(fastest / wasmMs).toFixed(2)} |`);
}

// The page: a fresh load each time, from navigation to the first output shown.
const { openBrowser } = await import('../../playground/tests/browser.js');
const session = await openBrowser();
const times = [];
for (let k = 0; k < runs; k += 1) {
  const page = await session.browser.newPage();
  await page.goto(session.url);
  await page.waitForFunction(() => performance.getEntriesByName('velk-first-output').length > 0);
  times.push(await page.evaluate(() => performance.getEntriesByName('velk-first-output')[0].startTime));
  await page.close();
}
await session.close();
times.sort((a, b) => a - b);
console.log(`\nplayground, load to first output (examples/hk-iast.pat): least ${times[0].toFixed(0)} ms, median ${times[times.length >> 1].toFixed(0)} ms of ${runs} loads`);
