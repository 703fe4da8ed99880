// The package against the native command, byte for byte: output, messages and status, on every
// shipped table's case file, on the examples, and on real and random text through every table.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { installedPackage, readCases, root, runNative, scratchDir, shippedTables } from './support.js';

const read = (name) => readFileSync(join(root, name));

// Text of every kind the tables meet: prose, UTF-8 of several scripts, stray bytes 128-255,
// TeX markup, markup stars and dollars, long lines; the same bytes on every run, and more than
// the engine's 256 KiB reading chunk, so that matches cross its edges.
function mixedText(size) {
  const pieces = ['the ', 'and ', 'caf\u00e9 ', '\u00e0 ', 'dharmakSetre ', 'kRSNa ', 'zrI ',
    'sa\u1e43jaya ', '\u0915\u0943\u0937\u094d\u0923 ', '\\emph{x} ', '% note\n', '$a_1$ ',
    '*bold* ', '&', '#', '\n', '\u201cq\u201d ', '\u2013 ', 'R&D ', 'A~B ', '\\\'e ', '{\\"o} ',
    'a.N ', 'aa ', 'RRi ', '\t', '\r\n'];
  const bytes = [];
  let seed = 20261224;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648);
  while (bytes.length < size) {
    const r = next() % 100;
    if (r < 4) bytes.push(128 + (next() % 128));
    else bytes.push(...Buffer.from(pieces[next() % pieces.length]));
  }
  return Buffer.from(bytes.slice(0, size));
}

function sameAsNative(velk, tables, patfile, input, dir, label) {
  const inputFile = join(dir, 'input');
  writeFileSync(inputFile, input);
  const native = runNative(patfile, inputFile, dir);
  const run = tables.convert(input);
  assert.equal(run.status, native.status, `${label}: status`);
  assert.ok(native.output, `${label}: the command wrote no output`);
  assert.ok(Buffer.from(run.output).equals(native.output), `${label}: output differs from the command's`);
  const messages = Buffer.concat([tables.messageBytes, run.messageBytes]);
  assert.ok(messages.equals(native.stderr), `${label}: messages ${JSON.stringify(messages.toString('latin1'))} vs ${JSON.stringify(native.stderr.toString('latin1'))}`);
  return run;
}

const { velk } = await installedPackage({ after: (f) => process.on('exit', f) });

test('every case of every shipped case file gives the command\'s bytes and the expected ones', (t) => {
  const dir = scratchDir(t, 'cases');
  for (const { patfile, cases } of shippedTables()) {
    const tables = velk.Tables.fromText(read(patfile), { name: patfile });
    for (const c of readCases(read(cases))) {
      const label = `${cases}:${c.line}`;
      const run = sameAsNative(velk, tables, patfile, c.input, dir, label);
      assert.ok(Buffer.from(run.output).equals(c.expected), `${label}: not the expected output`);
      if (c.messages) assert.ok(run.messageBytes.length === c.messages.length && Buffer.from(run.messageBytes).equals(c.messages), `${label}: messages`);
    }
    tables.free();
  }
});

test('the examples give the command\'s bytes and their expected files', (t) => {
  const dir = scratchDir(t, 'examples');
  for (const f of readdirSync(join(root, 'examples')).filter((n) => n.endsWith('.in')).sort()) {
    const base = f.replace(/\.in$/, '');
    const patfile = `examples/${base.split('.')[0]}.pat`;
    const tables = velk.Tables.fromText(read(patfile), { name: patfile });
    const run = sameAsNative(velk, tables, patfile, read(`examples/${f}`), dir, f);
    assert.ok(Buffer.from(run.output).equals(read(`examples/${base}.out`)), `${f}: not ${base}.out`);
    let err = Buffer.alloc(0);
    try {
      err = read(`examples/${base}.err`);
    } catch {}
    assert.ok(Buffer.from(run.messageBytes).equals(err), `${f}: messages are not ${base}.err`);
    tables.free();
  }
});

test('real and mixed text through every shipped table gives the command\'s bytes, with and without automata', (t) => {
  const dir = scratchDir(t, 'texts');
  const texts = [
    ['README.md', read('README.md')],
    ['doc/velk.pat.5.in', read('doc/velk.pat.5.in')],
    ...readdirSync(join(root, 'examples')).filter((n) => n.endsWith('.in')).map((n) => [n, read(`examples/${n}`)]),
    ['mixed text', mixedText(600_000)],
    ['a zero byte inside', Buffer.from('caf\u00e9 A\u0000 more after it\n')],
    ['empty', Buffer.alloc(0)],
  ];
  for (const { patfile } of shippedTables()) {
    const tables = velk.Tables.fromText(read(patfile), { name: patfile });
    const plain = velk.Tables.fromText(read(patfile), { name: patfile, withoutAutomata: true });
    for (const [name, text] of texts) {
      const run = sameAsNative(velk, tables, patfile, text, dir, `${patfile} on ${name}`);
      assert.ok(Buffer.from(plain.convert(text).output).equals(run.output), `${patfile} on ${name}: without automata`);
    }
    tables.free();
    plain.free();
  }
});

// Byte maps, which the engine maps sixteen bytes at a time: one that changes a few high halves
// (a-z to A-Z) and one that changes every byte, on mixed text and on every length up to a few
// vectors, so that the last vector's bytes and those after it are all mapped.
test('byte maps give the command\'s bytes at every length', (t) => {
  const dir = scratchDir(t, 'maps');
  const hex = (b) => `\\h${b.toString(16).padStart(2, '0').toUpperCase()}`;
  const letters = Array.from({ length: 26 }, (_, k) => `"${hex(0x61 + k)}" p "${hex(0x41 + k)}"`);
  const every = Array.from({ length: 255 }, (_, k) => `"${hex(k + 1)}" p "${hex(((k + 1) * 7 + 3) % 255 + 1)}"`);
  const text = mixedText(300_000);
  for (const [name, lines] of [['a-z to A-Z', letters], ['every byte', every]]) {
    const patfile = join(dir, `${name.replace(/ /g, '-')}.pat`);
    writeFileSync(patfile, `${lines.join('\n')}\n`);
    const tables = velk.Tables.fromText(readFileSync(patfile), { name: patfile });
    sameAsNative(velk, tables, patfile, text, dir, `${name} on mixed text`);
    for (let n = 0; n <= 50; n += 1) sameAsNative(velk, tables, patfile, text.subarray(7, 7 + n), dir, `${name}, ${n} bytes`);
    tables.free();
  }
});

// Small pattern files for what velk reports or stops at; each runs as a file through the
// command and as a text through the package.
const fixtures = [
  ['an unknown action code stops the run, the output so far kept', '"a" p "A"\n"b" x "B"\n', 'aab a\n'],
  ['a pattern without a code', '"a" p "A"\n"c"  "C"\n', 'aacaa'],
  ['illegal lines are reported and forgotten', 'foo\n"a" p "A"\n  bar baz\n', 'banana\n'],
  ['an unknown command stops the load', '"a" p "A"\nnope\n@pattern 1\n', 'abc\n'],
  ['a table number above 9 stops the load', '@patterns 12\n"a" p "A"\n', 'abc\n'],
  ['an error pattern, a restrictive table and the mode at the end',
    '@rpatterns 0\n"a" p "A"\n"\\n" p "\\n"\n"x" e "no x here"\n"[" 1 "<"\n@patterns 1\n"]" 0 ">"\n',
    'aa\nxa?\nq[a]\n[open'],
  ['comments and control words pass through', '"%" c\n"\\\\" t\n"%%" s\n"\\\\\\\\" T\n"e" p "E"\n',
    'see % a comment e\n\\emph{e} \\& %% gone\n\\\\drop e'],
  ['a zero byte ends the input', '"a" p "A"\n', 'ab\u0000ab\n'],
  ['patterns of 50 and 51 bytes, and a line cut at 512', `"${'y'.repeat(50)}" p "50"\n"${'z'.repeat(51)}" p "51"\n"q${' '.repeat(520)}" p "Q"\n`,
    `${'y'.repeat(50)} ${'z'.repeat(51)} q\n`],
];

test('pattern files that velk complains of or stops at give the command\'s messages and status', (t) => {
  const dir = scratchDir(t, 'fixtures');
  for (const [label, patText, input] of fixtures) {
    const patfile = join(dir, 'fixture.pat');
    writeFileSync(patfile, patText);
    writeFileSync(join(dir, 'input'), input);
    let tables;
    try {
      tables = velk.Tables.fromText(patText, { name: patfile });
    } catch (error) {
      assert.ok(error instanceof velk.VelkError, `${label}: ${error}`);
      const native = runNative(patfile, join(dir, 'input'), dir);
      assert.equal(error.status, native.status, `${label}: status`);
      assert.equal(native.output, null, `${label}: the command wrote output`);
      const messages = Buffer.concat([...error.reports.map((r) => r.messageBytes), error.messageBytes]);
      assert.equal(messages.toString('latin1'), native.stderr.toString('latin1'), `${label}: messages`);
      continue;
    }
    sameAsNative(velk, tables, patfile, Buffer.from(input), dir, label);
    tables.free();
  }
});
