// What the package's tests share: the package installed from its tarball, the native command
// that is their oracle, and case files read as velkcheck -T reads them.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const wasmBuild = resolve(root, process.env.VELK_WASM_BUILD ?? 'build/wasm/bindings/wasm');
/** The native velk built by CMake from this tree: the oracle, byte for byte. */
export const nativeVelk = resolve(root, process.env.VELK_NATIVE ?? 'build/release/velk');

export function scratchDir(t, label) {
  const dir = mkdtempSync(join(tmpdir(), `velk-${label}-`));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  return dir;
}

/**
 * The package as a user gets it: its tarball installed into a fresh folder, offline, then
 * imported from there; resolves to { velk, folder }.
 */
export async function installedPackage(t) {
  const tarball = readdirSync(wasmBuild).find((f) => /^velk-.*\.tgz$/.test(f));
  if (!tarball) throw new Error(`no package tarball in ${wasmBuild}: build the wasm preset first`);
  const dir = scratchDir(t, 'npm');
  writeFileSync(join(dir, 'package.json'), '{ "name": "velk-user", "private": true }\n');
  execFileSync('npm', ['install', '--offline', '--no-audit', '--no-fund', '--silent',
    join(wasmBuild, tarball)], { cwd: dir, stdio: 'inherit' });
  const velk = await import(pathToFileURL(join(dir, 'node_modules/velk/velk.js')).href);
  return { velk, folder: dir };
}

/** The command's run of `patfile` on the file `input`: its output, standard error and status. */
export function runNative(patfile, input, dir) {
  const out = join(dir, 'native.out');
  rmSync(out, { force: true });
  const run = spawnSync(nativeVelk, ['-p', patfile, input, out], { cwd: root, maxBuffer: 1 << 28 });
  if (run.error) throw run.error;
  let output = null;  // no output file: the run stopped before creating it
  try {
    output = readFileSync(out);
  } catch {}
  return { output, stderr: run.stderr, status: run.status };
}

const blanks = new Set([0x20, 0x09, 0x0b, 0x0c, 0x0d]);
const isDigit = (c, base) => {
  if (base === 16) return (c >= 0x30 && c <= 0x39) || ((c | 0x20) >= 0x61 && (c | 0x20) <= 0x66);
  return c >= 0x30 && c < 0x30 + base;
};

// Decodes the quoted string that starts at line[at] (a double quote) with the pattern file's
// escapes; returns the bytes, whether it was closed, and where it ends.
function quotedString(line, at) {
  const bytes = [];
  let i = at + 1;
  let closed = false;
  while (i < line.length) {
    const c = line[i];
    if (c === 0x22) {
      closed = true;
      i += 1;
      break;
    }
    if (c !== 0x5c || i + 1 >= line.length) {
      bytes.push(c);
      i += 1;
      continue;
    }
    const e = line[i + 1];
    const numeric = { 0x68: [16, 2], 0x64: [10, 3] }[e];
    if (numeric || isDigit(e, 8)) {
      const [base, most] = numeric ?? [8, 3];
      let j = numeric ? i + 2 : i + 1;
      let value = 0;
      let count = 0;
      while (count < most && j < line.length && isDigit(line[j], base)) {
        value = value * base + parseInt(String.fromCharCode(line[j]), base);
        j += 1;
        count += 1;
      }
      bytes.push(count === 0 ? e : value % 256);
      i = count === 0 ? i + 2 : j;
      continue;
    }
    bytes.push({ 0x74: 0x09, 0x6e: 0x0a, 0x62: 0x08 }[e] ?? e);
    i += 2;
  }
  const zero = bytes.indexOf(0);
  return { bytes: Buffer.from(zero < 0 ? bytes : bytes.slice(0, zero)), closed, end: i };
}

/**
 * The cases of a case file (bytes): an input, the output it must give and optionally the
 * messages, each a quoted string, one case a line; blank lines and % comments aside.
 */
export function readCases(file) {
  const cases = [];
  let lineNumber = 0;
  for (const raw of splitLines(file)) {
    lineNumber += 1;
    let at = 0;
    while (at < raw.length && blanks.has(raw[at])) at += 1;
    if (at === raw.length || raw[at] === 0x25) continue;
    const fields = [];
    while (at < raw.length && raw[at] === 0x22) {
      const s = quotedString(raw, at);
      fields.push(s.bytes);
      at = s.end;
      while (at < raw.length && (raw[at] === 0x20 || raw[at] === 0x09)) at += 1;
    }
    if (fields.length < 2) throw new Error(`line ${lineNumber} is not a case`);
    cases.push({ line: lineNumber, input: fields[0], expected: fields[1], messages: fields[2] });
  }
  return cases;
}

function* splitLines(bytes) {
  let start = 0;
  for (let i = 0; i <= bytes.length; i += 1) {
    if (i === bytes.length || bytes[i] === 0x0a) {
      if (i > start || i < bytes.length) yield bytes.subarray(start, i);
      start = i + 1;
    }
  }
}

/** Every shipped table's pattern file with its case file: tables/ and examples/. */
export function shippedTables() {
  const found = [];
  for (const dir of ['tables', 'examples']) {
    for (const f of readdirSync(join(root, dir)).sort()) {
      if (f.endsWith('.pat')) found.push({ patfile: `${dir}/${f}`, cases: `${dir}/${f.replace(/\.pat$/, '.cases')}` });
    }
  }
  return found;
}
