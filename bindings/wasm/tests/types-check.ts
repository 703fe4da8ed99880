// Uses the whole API as a TypeScript program would; package.test.js has tsc check it against
// velk.d.ts with --strict, with the examples of the README and of velk.d.ts.
import { Tables, lint, convert, init, compileSource, catalogOf, VelkError, type Report, type Decision } from 'velk';
await init();
const t = Tables.fromText('"a" p "A"\n', { name: 'x.pat' });
const run = t.trace('abc');
const r: Report[] = run.reports;
const d: Decision | undefined = run.trace.atOutput(0);
for (const x of run.trace) console.log(x.offset, x.pattern?.code);
const s: string = run.text + run.messages;
const c = t.check('abc', { unmatched: true });
const n: number = c.fired[0] + t.coverage('a')[0].count;
const places: number[] = [r[0]?.charColumn ?? 0, c.findings[0]?.charColumn ?? 0, c.findings[0]?.patternLine ?? 0];
const inv = t.invert(); const txt: string | null = inv.text;
const l = lint('x').diagnostics[0]?.severity;
try { Tables.fromText('@x'); } catch (e) { if (e instanceof VelkError) console.log(e.status, e.where?.line, e.reports?.length); }
const stream = t.stream();
const piece: Uint8Array = stream.push('a');
const rest: Uint8Array = stream.end();
const pending: number = stream.pending.length + stream.consumed + stream.status;
const ended: boolean = stream.ended;
{
  using scoped = Tables.fromFile('x.pat');
  using left = scoped.stream();
  left.push('a');
  const plan: string = scoped.machinery(0);
  console.log(scoped.convert('a').text, stream.reports.length, stream.error?.status, piece, rest, pending, plan, ended);
}
t.stream().free();
console.log(convert('"a" p "b"', new Uint8Array([97])).output.length, r, d, s, n, txt, l, places);
const compiled = compileSource('x', { name: 'x.velk', defines: ['a'], include: { 'y.velk': 'z' } });
const failed: boolean = compiled.failed || compiled.cannotRead;
const named: string = (catalogOf('x')[0]?.name ?? '') + Tables.fromSource('x').placeOf(1);
console.log(failed, named, compiled.catalog.from.script, compiled.origins[0]?.line);
t.free();
