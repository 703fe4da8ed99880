// Table sources in JavaScript against the native velkcheck: compileSource writes what
// velkcheck --compile writes (the shipped sources and a source with options, both ways),
// Tables.fromSource converts as velk does with that pattern file and points back at the source,
// a source with errors gives velkcheck's messages, and catalogOf states what velkcheck --list
// shows.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { test } from 'node:test';

import { installedPackage, nativeVelk, root, runNative, scratchDir } from './support.js';

const { velk } = await installedPackage({ after: (f) => process.on('exit', f) });
const velkcheck = resolve(nativeVelk, '../velkcheck');
const tables = join(root, 'tables');
const fromFiles = (path) => (existsSync(path) ? readFileSync(path) : null);

function native(args) {
  const run = spawnSync(velkcheck, args, { cwd: root, maxBuffer: 1 << 28 });
  if (run.error) throw run.error;
  return run;
}

const SOURCE = `name de-test
description "German umlauts to ASCII"
from "UTF-8" script Latn language de
to "ASCII"
example "Grüße" "Gruesse"
option swiss "ß is ss everywhere"
normalize on
case on
"ä" <-> "ae"
"ö" <-> "oe"
if not swiss
"ß" -> "ss"
end
"x" error "no x here"
`;

test('compileSource writes what velkcheck --compile writes', (t) => {
  const dir = scratchDir(t, 'source');
  const path = join(dir, 'de.velk');
  writeFileSync(path, SOURCE);
  for (const defines of [[], ['swiss']]) {
    for (const inverse of [false, true]) {
      const args = ['--compile', path, ...defines.flatMap((d) => ['-D', d]), ...(inverse ? ['--invert'] : [])];
      const c = velk.compileSource(SOURCE, { name: path, defines, inverse });
      assert.equal(c.failed, false);
      assert.deepEqual(Buffer.from(c.patternBytes), native(args).stdout);
      assert.equal(c.origins.length, c.patternFile.split('\n').length - 1);
    }
  }
  const c = velk.compileSource(SOURCE, { name: path });
  assert.deepEqual([c.catalog.name, c.catalog.from, c.catalog.example.output], ['de-test',
    { label: 'UTF-8', script: 'Latn', language: 'de' }, 'Gruesse']);
});

test('the shipped sources compile to the shipped tables', () => {
  for (const file of readdirSync(tables).filter((f) => f.endsWith('.velk'))) {
    const path = join(tables, file);
    for (const entry of velk.catalogOf(readFileSync(path), { name: path }).filter((e) => e.name)) {
      const c = velk.compileSource(readFileSync(path), { name: path, defines: entry.defines, inverse: entry.inverse, include: fromFiles });
      assert.equal(c.messages, '', file);
      assert.deepEqual(Buffer.from(c.patternBytes), readFileSync(join(tables, `${entry.name}.pat`)), entry.name);
    }
  }
});

test('fromSource converts as velk does with the pattern file and points back at the source', (t) => {
  const dir = scratchDir(t, 'source');
  const path = join(dir, 'de.velk');
  writeFileSync(path, SOURCE);
  writeFileSync(join(dir, 'de.pat'), native(['--compile', path]).stdout);
  const input = join(dir, 'in');
  writeFileSync(input, 'Äpfel, GRÜSSE, Öl, Straße, u\u0308ber, x\n');
  const fromSource = velk.Tables.fromSourceFile(path);
  const run = fromSource.convert(readFileSync(input));
  const expected = runNative(join(dir, 'de.pat'), input, dir);
  assert.deepEqual(Buffer.from(run.output), expected.output);
  assert.equal(run.messages, expected.stderr.toString());
  const decision = [...fromSource.trace(readFileSync(input)).trace].find((d) => d.matched);
  assert.equal(fromSource.placeOf(decision.patternLine), `${path}:9`);
  assert.equal(fromSource.check(readFileSync(input)).findings[0].text, `no x here: 'x' (${path}:14)`);
  fromSource.free();
});

test('a source with errors throws velkcheck\'s messages; its includes come from where it says', (t) => {
  const dir = scratchDir(t, 'source');
  const bad = join(dir, 'bad.velk');
  writeFileSync(bad, '"a" -> <nowhere>\ninclude "missing"\n');
  const expected = native(['--compile', bad]);
  assert.throws(() => velk.Tables.fromSource(readFileSync(bad), { name: bad }), (e) => {
    assert.equal(e.message, expected.stderr.toString());
    return e.status === 1 || e.status === 2;
  });
  const variant = velk.compileSource('include "base"\n"b" -> "B"\n', { name: 'v.velk', include: { 'base.velk': '"a" -> "A"\n"b" -> "1"\n' } });
  assert.equal(variant.messages, '');
  assert.match(variant.patternFile, /"a" p "A"\n"b" p "B"\n$/);
});

test('catalogOf states what velkcheck --list shows', (t) => {
  const dir = scratchDir(t, 'source');
  writeFileSync(join(dir, 'de.velk'), SOURCE);
  const listed = native(['--list', dir, tables]).stdout.toString().split('\n').filter((l) => /^\S/.test(l)).map((l) => l.split(':')[0]);
  const names = [];
  for (const d of [dir, tables]) {
    for (const f of readdirSync(d).filter((x) => x.endsWith('.velk'))) {
      names.push(...velk.catalogOf(readFileSync(join(d, f)), { name: join(d, f) }).map((e) => e.name).filter((n) => n));
    }
  }
  for (const name of names) assert.ok(listed.includes(name), name);
});
