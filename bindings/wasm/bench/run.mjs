// The WebAssembly build against the native command on the same 16 MiB of each workload of
// bench/generate.py, and the playground's time from load to first output in headless chromium.
//
//   node bindings/wasm/bench/run.mjs [MIB] [RUNS]   (default 16 MiB, 7 rounds)
//
// Native: `velk -p W.pat W.in out`, the whole command (start, load, convert, write), to a file
// and to /dev/null, on one thread (VELK_THREADS=1: the engine in WebAssembly has one) and on
// all; the ratios are against the two one-thread runs, medians over rounds that run each of
// the four in turn. Times are medians, the least in brackets. WebAssembly: Tables.fromText +
// convert + free in node, from bytes in memory to bytes in memory (the copies into and out of
// the engine's memory included). Needs the release and wasm builds, and for the page the
// playground build and build/npm-wasm.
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

// Each command's least and median time over `runs` rounds, the commands run in turn in each
// round so that a busy minute slows them alike, and the median of each round's ratio of the
// first command's time to each one's.
function alternate(commands) {
  const times = commands.map(() => []);
  for (let k = 0; k < runs; k += 1) {
    commands.forEach((run, c) => {
      const started = performance.now();
      run();
      times[c].push(performance.now() - started);
    });
  }
  const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
  return times.map((t, c) => ({
    least: Math.min(...t),
    median: median(t),
    ratio: median(t.map((value, k) => times[0][k] / value)),
  }));
}

console.log(`| workload (${mib} MiB) | native, one thread, to a file | to /dev/null | native, all threads, to a file | WebAssembly (node ${process.versions.node}) | WebAssembly / native, one thread, to a file | to /dev/null |`);
console.log('|---|---|---|---|---|---|---|');
const onethread = { ...process.env, VELK_THREADS: '1' };
for (const name of ['sparse', 'dense', 'onebyte', 'chain', 'big']) {
  const pat = join(data, `${name}.pat`);
  const input = join(data, `${name}.in`);
  const patText = readFileSync(pat);
  const inputBytes = readFileSync(input);
  const nativerun = (out, env) => () => spawnSync(native, ['-p', pat, input, out], { stdio: 'ignore', env });
  const [wasm, toFile, discarded, all] = alternate([
    () => {
      const tables = velk.Tables.fromText(patText);
      tables.convert(inputBytes);
      tables.free();
    },
    nativerun(join(data, 'native.out'), onethread),
    nativerun('/dev/null', onethread),
    nativerun(join(data, 'native.out'), process.env),
  ]);
  // The WebAssembly run's speed over each one-thread run's, median of the rounds.
  const shown = (t) => `${t.median.toFixed(0)} ms (${t.least.toFixed(0)})`;
  console.log(`| ${name} | ${shown(toFile)} | ${shown(discarded)} | ${shown(all)} | ${shown(wasm)} | ${(1 / toFile.ratio).toFixed(2)} | ${(1 / discarded.ratio).toFixed(2)} |`);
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
