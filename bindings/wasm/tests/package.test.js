// The package's own promises beside the bytes: places of reports, errors, the trace and its
// look-ups both ways, check, coverage, lint, invert, texts as strings or bytes, and freeing.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, existsSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';

import { installedPackage, nativeVelk, root, shippedTables } from './support.js';

const { velk, folder } = await installedPackage({ after: (f) => process.on('exit', f) });
const tsc = join(root, process.env.VELK_NPM_MODULES ?? 'build/npm-wasm/node_modules', 'typescript/bin/tsc');
const read = (name) => readFileSync(join(root, name));
const hk = () => velk.Tables.fromText(read('examples/hk-iast.pat'), { name: 'examples/hk-iast.pat' });

test('reports carry their kind, place, bytes and exact message', () => {
  const tables = hk();
  const run = tables.convert(read('examples/hk-iast.in'));
  const places = run.reports.map((r) => [r.kind, r.line, r.column, r.offset, r.text, r.nearLine]);
  assert.deepEqual(places, [['illegalcharacter', 2, 16, 61, 'w', 2], ['illegalcharacter', 4, 12, 165, '2', 5]]);
  assert.equal(run.reports[0].message, "Error: illegal character 'w' near line 2\n");
  const input = read('examples/hk-iast.in');
  for (const r of run.reports) assert.equal(input[r.offset], r.bytes[0]);
  tables.free();
});

test('a pattern file read from a file is named as velk -p names it', () => {
  const tables = velk.Tables.fromFile(join(root, 'examples/hk-iast.pat'), { name: 'examples/hk-iast.pat' });
  assert.equal(tables.name, 'examples/hk-iast.pat');
  assert.equal(velk.Tables.fromFile(join(root, 'examples/markup.pat')).name, join(root, 'examples/markup.pat'));
  tables.free();
});

test('a pattern file that cannot be read is velk\'s error, and a path with a zero byte is refused', () => {
  for (const [path, message] of [[join(root, 'no-such.pat'), `velk: can't open ${join(root, 'no-such.pat')}\n`],
    [join(root, 'examples'), `velk: can't open ${join(root, 'examples')}\n`]]) {
    assert.throws(() => velk.Tables.fromFile(path), (error) => error instanceof velk.VelkError
      && error.status === 2 && error.message === message && error.where === null);
  }
  // The name before the zero byte is a file that exists: it must not be the one read.
  const named = join(root, 'examples/hk-iast.pat');
  for (const path of [`${named}\0.bak`, new URL(`file://${named}%00.bak`)]) {
    assert.throws(() => velk.Tables.fromFile(path), (error) => error instanceof TypeError && /zero byte/.test(error.message));
  }
});

// Chunks of `sizes` bytes in turn, to the end of `bytes`.
function* chunked(bytes, sizes) {
  for (let at = 0, k = 0; at < bytes.length; k += 1) {
    const n = sizes[k % sizes.length];
    yield bytes.subarray(at, at + n);
    at += n;
  }
}

test('a stream gives what one conversion gives, however the input is cut, and each piece as soon as it is decided, in every table', () => {
  const cases = shippedTables().map(({ patfile }) => patfile)
    .map((patfile) => [patfile, patfile.replace(/\.pat$/, '.in')]).filter(([, input]) => existsSync(join(root, input)));
  // Mode-switching inputs: math and emphasis; a file that ends inside a mode; comments in a
  // table of their own, control words passed through.
  cases.push(['tables/hk-devanagari.pat', 'tables/hk-iast.cases'], ['examples/markup.pat', 'examples/markup.unclosed.in'],
    ['tables/latex-utf8.pat', 'tables/latex-utf8.cases'], ['tables/latex-text.pat', 'tables/latex-utf8.cases']);
  assert.ok(cases.length >= 6);
  for (const [patfile, inputFile] of cases) {
    const tables = velk.Tables.fromText(read(patfile), { name: patfile });
    const input = read(inputFile);
    const whole = tables.convert(input);
    const wholeOutput = Buffer.from(whole.output);
    for (const sizes of [[1], [3, 1, 7], [64], [4096]]) {
      const what = `${patfile} on ${inputFile} in chunks of ${sizes}`;
      const stream = tables.stream();
      const pieces = [];
      let pushed = 0;
      for (const chunk of chunked(input, sizes)) {
        pieces.push(Buffer.from(stream.push(chunk)));
        pushed += chunk.length;
        // All but an undecided window is out, whatever table is in force.
        assert.ok(stream.pending.length < velk.windowSize, `${what}: ${stream.pending.length} bytes pending at ${pushed}`);
        assert.equal(stream.consumed + stream.pending.length, pushed, what);
        assert.ok(Buffer.from(stream.pending).equals(input.subarray(pushed - stream.pending.length, pushed)), what);
      }
      const beforeEnd = Buffer.concat(pieces);
      assert.ok(beforeEnd.equals(wholeOutput.subarray(0, beforeEnd.length)), what);
      pieces.push(Buffer.from(stream.end()));
      assert.ok(Buffer.concat(pieces).equals(wholeOutput), what);
      assert.deepEqual(stream.reports.map((r) => [r.kind, r.offset, r.line, r.column, r.charColumn, r.nearLine, r.text, r.message]),
        whole.reports.map((r) => [r.kind, r.offset, r.line, r.column, r.charColumn, r.nearLine, r.text, r.message]), what);
      assert.equal(stream.status, whole.status, what);
      assert.equal(stream.ended, true);
      // A file that ends inside emphasis: its output was all out before the end.
      if (inputFile === 'examples/markup.unclosed.in') assert.equal(beforeEnd.length, wholeOutput.length, what);
    }
    tables.free();
  }
  // Decided output comes out at once: a "k", which "kh" may extend, waits for the next byte; an
  // "a", which nothing longer begins with, does not; in table 1 as in table 0, and a comment
  // passed through as it comes.
  const tables = velk.Tables.fromText('"kh" p "x"\n"k" p "c"\n"a" p "A"\n"$" 1 "<"\n"%" c\n@patterns 1\n"kh" p "X"\n"$" 0 ">"\n');
  const stream = tables.stream();
  const steps = [['k', '', 'k'], ['ha', 'xA', ''], ['k', '', 'k'], ['$k', 'c<', 'k'], ['h', 'X', ''], ['k', '', 'k'],
    ['$% a', 'k>% a', ''], [' comment', ' comment', '']];
  for (const [chunk, out, pending] of steps) {
    assert.equal(Buffer.from(stream.push(chunk)).toString(), out, chunk);
    assert.equal(Buffer.from(stream.pending).toString(), pending, chunk);
  }
  assert.equal(Buffer.from(stream.end()).toString(), '\n');
  assert.throws(() => stream.push('a'), /ended/);
  // One let go of before its end gives its memory back.
  const left = tables.stream();
  left.push('k');
  left.free();
  assert.equal(left.ended, true);
  assert.throws(() => left.push('a'), /ended/);
});

test('a string cut inside a surrogate pair streams as the whole string converts', () => {
  // A character beyond the BMP is two UTF-16 units: a chunk may end between them (text.slice
  // at any index), and the two halves are one character, never two U+FFFD.
  const tables = velk.Tables.fromText('"\\hF0\\h9D\\h94\\hB8" p "\\\\mathbb{A}"\n"x" p "y"\n');
  const text = 'x𝔸 😀x\n𝔸';
  const whole = Buffer.from(tables.convert(text).output);
  assert.equal(whole.toString(), 'y\\mathbb{A} 😀y\n\\mathbb{A}');
  for (let cut = 0; cut <= text.length; ++cut) {
    const stream = tables.stream();
    const pieces = [stream.push(text.slice(0, cut)), stream.push(text.slice(cut)), stream.end()];
    assert.ok(Buffer.concat(pieces.map((p) => Buffer.from(p))).equals(whole), `cut at ${cut}`);
  }
  // A lone half stays what a string encodes it as, before bytes and at the end.
  const lone = tables.stream();
  const out = [lone.push('x\uD835'), lone.push(new Uint8Array([0x78])), lone.push('\uD835'), lone.end()];
  assert.equal(Buffer.concat(out.map((p) => Buffer.from(p))).toString(), 'y\uFFFDy\uFFFD');
  tables.free();
});

test('a stream stops where velk stops, and at a zero byte', () => {
  const tables = velk.Tables.fromText('"a" p "A"\n"b" x "B"\n');
  const stream = tables.stream();
  const out = [stream.push('aa'), stream.push('ba'), stream.end()].map((p) => Buffer.from(p).toString()).join('');
  assert.equal(out, 'AA');
  assert.equal(stream.status, 4);
  assert.equal(stream.error.where.offset, 2);
  const zero = velk.Tables.fromText('"a" p "A"\n').stream();
  assert.equal(Buffer.from(zero.push('aa\0aa')).toString(), 'AA');
  assert.equal(zero.ended, true);
});

test('machinery says what velkcheck -v says, and a table outside 0-9 is refused', () => {
  const patfile = join(root, 'examples/markup.pat');
  const shown = spawnSync(join(dirname(nativeVelk), 'velkcheck'), ['-p', patfile, '-v'], { encoding: 'utf8' }).stdout;
  const tables = velk.Tables.fromText(readFileSync(patfile), { name: patfile });
  const lines = shown.split('\n').filter((l) => l.includes(': table '));
  assert.ok(lines.length >= 4);
  for (const line of lines) {
    const table = Number(/: table (\d):/.exec(line)[1]);
    // velkcheck loads as velk does, leaving automata until an input needs them, and says so.
    assert.ok(line.startsWith(`${patfile}: table ${table}: ${tables.machinery(table)}`), line);
  }
  for (const bad of [10, -1, 1.5, '0']) {
    for (const ask of ['machinery', 'restrictive', 'holdsPatterns']) assert.throws(() => tables[ask](bad), RangeError);
  }
  tables.free();
});

test('strings are converted as UTF-8 and bytes as they are', () => {
  const tables = velk.Tables.fromText(read('examples/utf8-latex.pat'));
  assert.equal(tables.convert('caf\u00e9 & co').text, "caf\\'e \\& co");
  assert.deepEqual(tables.convert(new Uint8Array([0x63, 0xc3, 0xa9])).output, new Uint8Array(Buffer.from("c\\'e")));
  assert.equal(tables.convert(new TextEncoder().encode('\u00e8').buffer).text, '\\`e');
  assert.throws(() => tables.convert(42), TypeError);
});

test('the trace tiles the input, its pieces make the output, and it maps places both ways', () => {
  const tables = velk.Tables.fromText(read('examples/markup.pat'));
  const input = read('examples/markup.in');
  const run = tables.trace(input);
  assert.deepEqual(run.output, tables.convert(input).output);
  let at = 0;
  const pieces = [];
  for (const d of run.trace) {
    assert.equal(d.offset, at, 'each decision begins where the one before ended');
    at = d.end;
    pieces.push(Buffer.from(d.written));
    if (d.matched) {
      assert.equal(Buffer.from(d.pattern.patternBytes).toString('latin1'), Buffer.from(d.window.subarray(0, d.length)).toString('latin1'));
      assert.equal(d.pattern.table, d.table);
    }
  }
  assert.equal(at, input.length);
  assert.ok(Buffer.concat(pieces).equals(run.output));
  for (const probe of [0, 17, run.output.length - 1]) {
    const d = run.trace.atOutput(probe);
    assert.ok(d.outStart <= probe && probe < d.outEnd, `output byte ${probe}`);
    assert.ok(run.trace.atInput(d.offset).offset === d.offset);
  }
  assert.equal(run.trace.atOutput(run.output.length), undefined);
  const star = input.indexOf('*');
  assert.equal(run.trace.atInput(star).pattern.text, '\\emph{');
  assert.equal(tables.convert(input).trace, null);
  tables.free();
});

test('loading stops where velk stops, with the reports before it', () => {
  assert.throws(() => velk.Tables.fromText('junk\n@patterns 10\n', { name: 't.pat' }), (error) => {
    assert.ok(error instanceof velk.VelkError);
    assert.equal(error.status, 1);
    assert.equal(error.message, 'Error: illegal table number 10\n');
    assert.equal(error.where.line, 2);
    assert.deepEqual(error.reports.map((r) => r.message), ["Error: illegal line 'junk' in t.pat\nI will forget it\n"]);
    return true;
  });
});

test('a run that velk stops keeps what was written before, and says why', () => {
  const run = velk.convert('"a" p "A"\n"b" x "B"\n', 'aaba');
  assert.equal(run.text, 'AA');
  assert.equal(run.status, 4);
  assert.equal(run.error.message, 'Internal error: unknown action\n');
  assert.equal(run.error.where.offset, 2);
  assert.equal(run.messages, 'Internal error: unknown action\n');
});

test('patterns list every pattern line with what became of it', () => {
  const tables = velk.Tables.fromText('"a" p "A"\n"a" p "B"\n""  p "C"\n"\\h41" 1\n@rpatterns 1\n"x" f\n');
  const summary = tables.patterns.map((p) => [p.line, p.table, p.pattern, p.code, p.text, p.fate, p.winner]);
  assert.deepEqual(summary, [[1, 0, 'a', 'p', 'A', 'stored', 0], [2, 0, 'a', 'p', 'B', 'duplicate', 1],
    [3, 0, '', 'p', 'C', 'empty', 0], [4, 0, 'A', '1', '', 'stored', 0], [6, 1, 'x', 'f', '', 'stored', 0]]);
  assert.equal(tables.restrictive(1), true);
  assert.equal(tables.restrictive(0), false);
  assert.equal(tables.holdsPatterns(2), false);
  assert.equal(tables.patternAt(6).pattern, 'x');
});

test('the reverse of a table brings its text back, and a table that cannot be reversed is refused', () => {
  const forward = velk.Tables.fromText(read('tables/latin1-utf8.pat'), { name: 'tables/latin1-utf8.pat' });
  const reverse = forward.invert();
  assert.deepEqual(reverse.diagnostics, []);
  const back = velk.Tables.fromText(reverse.text);
  const every = Uint8Array.from({ length: 255 }, (_, k) => k + 1);
  const there = forward.convert(every).output;
  assert.deepEqual(back.convert(there).output, every);

  const markup = velk.Tables.fromText(read('examples/markup.pat'), { name: 'markup.pat' });
  const refused = markup.invert();
  assert.equal(refused.text, null);
  assert.ok(refused.diagnostics.some((d) => d.severity === 'error' && /code '1' cannot be reversed/.test(d.text)));

  const ambiguous = velk.Tables.fromText('"a" p "x"\n"b" p "x"\n"c" f\n');
  assert.deepEqual(ambiguous.invert().diagnostics.map((d) => [d.line, d.severity]), [[2, 'warning'], [3, 'warning']]);
});

test('freed tables give their memory back and refuse further use', () => {
  const tables = hk();
  tables.free();
  tables.free();
  assert.throws(() => tables.convert('a'), /freed/);
  // Loading and freeing many times does not grow the engine's memory without bound.
  const text = read('tables/utf8-latex.pat');
  for (let k = 0; k < 200; k += 1) velk.Tables.fromText(text).free();
});

test('check finds what velk reports, at its exact place, and counts what each pattern line fired', () => {
  const tables = hk();
  const checked = tables.check(read('examples/hk-iast.in'), { name: 'examples/hk-iast.in' });
  assert.deepEqual(checked.findings.map((f) => [f.line, f.column, f.severity, f.text]),
    [[2, 16, 'error', "illegal character 'w'"], [4, 12, 'error', "illegal character '2'"]]);
  assert.equal(checked.clean, false);
  assert.equal(tables.check('a').clean, true);

  const latex = velk.Tables.fromText(read('examples/utf8-latex.pat'), { name: 'examples/utf8-latex.pat' });
  const coverage = latex.coverage(read('examples/utf8-latex.in'));
  assert.equal(coverage.find((p) => p.line === 28).count, 1);
  assert.equal(coverage.find((p) => p.line === 40).count, 0);
  assert.equal(coverage.length, latex.patterns.length);
});

test('an "e" pattern\'s report and finding carry the match, its place in bytes and characters, and its name', () => {
  // The lead byte of a UTF-8 character that the table does not map, as utf8-latex.pat reports one.
  const tables = velk.Tables.fromText('"\\hE2" e "unmapped UTF-8 character"\n"\\h98" f\n"\\h83" f\n', { name: 't.pat' });
  const input = 'd\u00e9j\u00e0 \u2603';
  const run = tables.convert(input);
  assert.deepEqual(run.reports.map((r) => [r.kind, Array.from(r.bytes), r.line, r.column, r.charColumn, r.offset, r.patternLine]),
    [['errorpattern', [0xe2], 1, 8, 6, 7, 1]]);
  assert.equal(run.messages, 'Error: unmapped UTF-8 character near line 1\n');
  const { findings } = tables.check(input);
  assert.deepEqual(findings.map((f) => [f.kind, Array.from(f.bytes), f.character, f.column, f.charColumn, f.offset, f.patternLine, f.text]),
    [['errorpattern', [0xe2], "U+2603 '\u2603'", 8, 6, 7, 1, "unmapped UTF-8 character: U+2603 '\u2603' (t.pat:1)"]]);
  tables.free();
});

test('lint gives velkcheck\'s diagnostics with their places', () => {
  const broken = '% broken\n@Patterns 0\n"a" p "A"\n"b"\n"a" p "B"\n';
  const { diagnostics, errors } = velk.lint(broken);
  assert.equal(errors, true);
  assert.deepEqual(diagnostics.map((d) => [d.line, d.severity]), [[2, 'error'], [4, 'error'], [5, 'warning']]);
  assert.match(diagnostics[0].text, /unknown command 'Patterns'/);
  assert.deepEqual(velk.lint('"a" p "A"\n'), { diagnostics: [], errors: false });
});

// What velk.d.ts declares, as a program finds it at run time: each exported value, and each
// member of each exported class, on the class or on an instance of it (tsc checks the types
// against the declarations alone, never against the package).
test('every value and member velk.d.ts declares exists at run time', () => {
  const declarations = read('bindings/wasm/package/velk.d.ts').toString();
  const values = [...declarations.matchAll(/^export (?:declare )?(?:function|const|class) (\w+)/gm)].map((m) => m[1]);
  assert.ok(values.length >= 10, values.join(' '));
  for (const name of values) assert.notEqual(velk[name], undefined, name);
  const tables = hk();
  const error = (() => { try { velk.Tables.fromText('@bogus\n'); } catch (e) { return e; } })();
  const instances = {
    Tables: tables, Conversion: tables.convert('rAmaH'), Trace: tables.trace('rAmaH').trace,
    Stream: tables.stream(), VelkError: error,
  };
  for (const m of declarations.matchAll(/^export class (\w+)[^{]*\{\n(.*?)^\}/gms)) {
    const [, name, body] = m;
    assert.ok(name in instances, `no instance of ${name} to look at`);
    for (const [, statik, member] of body.matchAll(/^ {2}(static )?(?:readonly )?(\w+|\[Symbol\.\w+\])\??[(:]/gm)) {
      if (member === 'constructor') continue;
      const key = member.startsWith('[Symbol.') ? Symbol[member.slice(8, -1)] : member;
      const holder = statik ? velk[name] : instances[name];
      assert.ok(key in holder, `${name}${statik ? '.' : '#'}${String(member)}`);
    }
  }
  instances.Stream.free();
  tables.free();
});

// The examples a user copies: the package README's code blocks, and velk.d.ts's @example ones.
function examples() {
  const found = [];
  const readme = read('bindings/wasm/package/README.md').toString();
  for (const m of readme.matchAll(/^```js\n(.*?)^```/gms)) found.push(m[1]);
  const declarations = read('bindings/wasm/package/velk.d.ts').toString();
  for (const m of declarations.matchAll(/@example\n(.*?)\*\//gs)) {
    const code = m[1].split('\n').map((line) => line.replace(/^\s*\* ?/, '')).join('\n');
    found.push(`import { Tables, init, lint, convert, VelkError } from 'velk';\n${code}`);
  }
  return found;
}

test('the TypeScript declarations describe the API as a strict program uses it, and every example compiles', { skip: !existsSync(tsc) && `no ${tsc}` }, () => {
  const files = ['types-check.mts'];
  cpSync(join(root, 'bindings/wasm/tests/types-check.ts'), join(folder, 'types-check.mts'));
  const found = examples();
  assert.ok(found.length >= 4, `${found.length} examples`);
  found.forEach((code, k) => {
    writeFileSync(join(folder, `example-${k}.mts`), code);
    files.push(`example-${k}.mts`);
  });
  const run = spawnSync(process.execPath, [tsc, '--noEmit', '--strict', '--module', 'nodenext',
    '--moduleResolution', 'nodenext', '--target', 'es2022', '--lib', 'es2022,dom', ...files], { cwd: folder });
  assert.equal(run.status, 0, run.stdout.toString());
});
