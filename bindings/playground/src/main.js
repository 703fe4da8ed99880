// The playground: a pattern table, an input and the output, converted live by velk in a Web
// Worker (worker.js), with velkcheck's diagnostics on the table's lines, the reports as a list,
// the trace under the pointer, coverage marks and the round trip through the inverted table.
//
// The page holds the table as text and the input as bytes (an input opened from a file that is
// not UTF-8 is kept as it was read); everything velk says about places is in bytes, and
// Utf8Map turns them into the editors' places.
import { defaultKeymap, history as undoHistory, historyKeymap } from '@codemirror/commands';
import { lintGutter, setDiagnostics } from '@codemirror/lint';
import { EditorState, StateEffect, StateField } from '@codemirror/state';
import { Decoration, EditorView, drawSelection, highlightActiveLine, keymap, lineNumbers } from '@codemirror/view';

import { lastAtOrBefore } from '../../wasm/package/search.js';
import { TooLarge, Utf8Map, fragmentOf, fromFragment, isUtf8, largestText, quotedBytes, reportedBytes } from './bytes.js';
import { GlyphCheck } from './fonts.js';
import { patternHighlighting } from './patlang.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const $ = (id) => document.getElementById(id);

// What the page shows, and the latest answers of the worker.
const state = {
  name: 'velk.pat',
  input: new Uint8Array(0),
  inputIsText: true,
  inputMap: new Utf8Map(new Uint8Array(0)),
  output: new Uint8Array(0),
  outputMap: new Utf8Map(new Uint8Array(0)),
  trace: null,
  patterns: new Map(),
  requested: 0,
  shown: 0,
  loadedAt: performance.now(),
  firstOutputAt: null,
};
window.playground = state;

// ---- Notes: what the author must read whole (a link or a file refused, a script without a
// font), one a key, above the panes until it no longer holds or is closed.

const closedNotes = new Set();

function note(key, text, kind = '') {
  const old = document.querySelector(`#notes [data-key="${key}"]`);
  if (!text || closedNotes.has(`${key}:${text}`)) return old?.remove();
  const p = document.createElement('p');
  p.dataset.key = key;
  p.className = kind;
  const span = document.createElement('span');
  span.textContent = text;
  const close = document.createElement('button');
  close.type = 'button';
  close.title = 'Close this note';
  close.textContent = '×';
  close.addEventListener('click', () => {
    closedNotes.add(`${key}:${text}`);
    p.remove();
  });
  p.append(span, close);
  if (old) old.replaceWith(p);
  else $('notes').append(p);
}

// The status is cut to the room the header leaves; its whole text is its tooltip.
new MutationObserver(() => {
  $('status').title = $('status').textContent;
}).observe($('status'), { childList: true, characterData: true, subtree: true });

const megabytes = (n) => `${(n / (1 << 20)).toFixed(n < 10 << 20 ? 1 : 0)} MiB`;
const largest = megabytes(largestText);

// ---- Marks: a set of decorations per editor, replaced as a whole.

function markField() {
  const replace = StateEffect.define();
  const field = StateField.define({
    create: () => Decoration.none,
    update(marks, tr) {
      for (const e of tr.effects) if (e.is(replace)) return e.value;
      return tr.docChanged ? marks.map(tr.changes) : marks;
    },
    provide: (f) => EditorView.decorations.from(f),
  });
  const set = (view, ranges) => view.dispatch({ effects: replace.of(Decoration.set(ranges, true)) });
  return { field, set };
}

const traceMarks = { table: markField(), input: markField(), output: markField() };
const coverageMarks = markField();
const reportMarks = markField();

function editor(parent, { extensions = [], readOnly = false, wrap = true, onChange } = {}) {
  return new EditorView({
    parent,
    state: EditorState.create({
      extensions: [
        lineNumbers(),
        undoHistory(),
        drawSelection(),
        highlightActiveLine(),
        keymap.of([...defaultKeymap, ...historyKeymap]),
        wrap ? EditorView.lineWrapping : [],
        EditorState.readOnly.of(readOnly),
        // Only a newline ends a line, so that a carriage return stays in the text as it was.
        EditorState.lineSeparator.of('\n'),
        EditorView.updateListener.of((u) => u.docChanged && onChange?.()),
        ...extensions,
      ],
    }),
  });
}

// Whether an edit replaced the whole text: the table is then another one, and the old one's
// name no longer belongs to it (in the pane, the messages or a shared link).
function replacesAll(update) {
  let all = false;
  update.changes.iterChanges((from, to) => {
    all ||= from === 0 && to === update.startState.doc.length && to > 0;
  });
  return all;
}
let loading = false;

const tableView = editor($('table-editor'), {
  extensions: [patternHighlighting, lintGutter(), traceMarks.table.field, coverageMarks.field,
    EditorView.updateListener.of((u) => {
      if (u.docChanged && !loading && replacesAll(u)) {
        state.name = 'velk.pat';
        $('table-name').textContent = '';
      }
    })],
  wrap: false,
  onChange: () => schedule(),
});
const inputView = editor($('input-editor'), {
  extensions: [traceMarks.input.field, reportMarks.field],
  onChange: () => {
    state.inputIsText = true;
    schedule();
  },
});
const outputView = editor($('output-editor'), { readOnly: true, extensions: [traceMarks.output.field] });

// For the browser tests, which read the editors as a person reads the page.
state.views = { table: tableView, input: inputView, output: outputView };

function setDoc(view, text) {
  view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: text } });
}

// ---- The worker and its answers.

const worker = new Worker(new URL('worker.js', import.meta.url), { type: 'module' });
let scheduled = 0;

function schedule() {
  document.body.dataset.state = 'editing';
  clearTimeout(scheduled);
  scheduled = setTimeout(request, 120);
}

function currentInput() {
  if (!state.inputIsText) return state.input;
  return encoder.encode(inputView.state.doc.toString());
}

function request() {
  state.input = currentInput();
  state.inputMap = new Utf8Map(state.input);
  state.requested += 1;
  document.body.dataset.state = 'converting';
  $('status').textContent = 'converting…';
  worker.postMessage({ kind: 'run', id: state.requested, table: tableView.state.doc.toString(), name: state.name,
    input: state.input.slice() });
}

worker.onmessage = ({ data }) => {
  if (data.stage === 'ready') return start();
  if (data.stage === 'roundtrip') return showRoundTrip(data);
  if (data.id !== state.requested) return;  // an answer to a request since replaced
  if (data.stage === 'lint') showDiagnostics(data.diagnostics);
  else if (data.stage === 'failed') showFailure(data.error);
  else if (data.stage === 'output') showOutput(data);
  else if (data.stage === 'coverage') showCoverage(data.fired);
};

// ---- Diagnostics on the table's lines.

function lineRange(doc, line, column) {
  const l = doc.line(Math.min(Math.max(line, 1), doc.lines));
  const from = column > 0 ? l.from + charIndex(l.text, column - 1) : l.from;
  return { from: Math.min(from, l.to), to: l.to };
}

// The place in `text` of its byte `n`.
function charIndex(text, n) {
  return decoder.decode(encoder.encode(text).subarray(0, n)).length;
}

function showDiagnostics(found) {
  const doc = tableView.state.doc;
  const severity = { error: 'error', warning: 'warning', note: 'info' };
  const diagnostics = found.map((d) => ({ ...lineRange(doc, d.line, d.column), severity: severity[d.severity],
    message: d.text, source: `line ${d.line}:${d.column}` }));
  tableView.dispatch(setDiagnostics(tableView.state, diagnostics));
  $('diagnostic-count').textContent = String(found.length);
  $('diagnostics').replaceChildren(...found.map((d) => {
    const li = document.createElement('li');
    li.className = `diagnostic ${d.severity}`;
    const place = document.createElement('span');
    place.className = 'place';
    place.textContent = `${d.line}:${d.column}`;
    const text = document.createElement('span');
    text.textContent = `${d.severity}: ${d.text}`;
    li.append(place, text);
    li.addEventListener('click', () => selectTableLine(d.line));
    return li;
  }));
  const errors = found.filter((d) => d.severity === 'error').length;
  const warnings = found.filter((d) => d.severity === 'warning').length;
  $('lint-info').textContent = found.length === 0 ? 'no diagnostics' : `${errors} errors, ${warnings} warnings`;
  $('lint-info').className = `info ${errors ? 'bad' : warnings ? 'warn' : 'good'}`;
}

function showFailure(error) {
  state.trace = null;
  setDoc(outputView, '');
  state.output = new Uint8Array(0);
  state.outputMap = new Utf8Map(state.output);
  clearTrace();
  coverageMarks.set(tableView, []);
  $('coverage-count').textContent = '';
  $('coverage-summary').textContent = 'No coverage: velk stops loading the table.';
  $('coverage').replaceChildren();
  clearRoundTrip();
  showTab('reports');
  $('tracebar').textContent = 'No output: velk stops loading the table (see the reports).';
  showReports([...error.reports, { kind: 'stop', message: error.message, line: error.line, offset: -1, length: 0 }], error.reports.length + 1);
  $('status').textContent = `velk stops loading the table (status ${error.status})`;
  $('output-info').textContent = '';
  document.body.dataset.state = 'failed';
  checkGlyphsSoon();
}

// ---- Output, reports, trace, coverage.

function showOutput(data) {
  state.output = data.output;
  state.outputMap = new Utf8Map(data.output);
  state.trace = data.trace;
  state.patterns = new Map(data.patterns.map((p) => [p.line, p]));
  const cut = data.output.length > largestText;
  setDoc(outputView, cut ? decoder.decode(data.output.subarray(0, largestText), { stream: true }) : decoder.decode(data.output));
  showReports(data.reports, data.loadReports, data.error);
  clearTrace();
  clearRoundTrip();
  coverageMarks.set(tableView, []);
  $('coverage-count').textContent = '';
  $('coverage-summary').textContent = data.trace ? 'counting…' : 'The trace and coverage are kept for inputs up to 2 MiB.';
  $('coverage').replaceChildren();
  $('output-info').textContent = `${data.output.length.toLocaleString()} bytes${cut ? `, the first ${largest} shown (Download output saves them all)`
    : isUtf8(data.output) ? '' : ' (not UTF-8: shown with \ufffd)'}`;
  const status = data.status ? `, stopped with status ${data.status}` : '';
  $('status').textContent = `converted ${state.input.length.toLocaleString()} bytes in ${data.milliseconds.toFixed(0)} ms${status}`;
  document.body.dataset.state = 'done';
  checkGlyphsSoon();
  if (state.firstOutputAt === null) {
    state.firstOutputAt = performance.now();
    performance.mark('velk-first-output');
  }
}

// A report of the input's place: its line and column in characters, as the editor counts
// them, with the byte column beside it where the two differ.
function placeText(r) {
  if (r.line <= 0) return '';
  const column = r.charColumn > 0 ? r.charColumn : r.column;
  return `${r.line}:${column}${column !== r.column ? ` (byte ${r.column})` : ''}`;
}

// One report of the list: its place, velk's message and, for a character or a match, what it
// is about, as a pattern file would quote it.
function reportItem(r, inTable) {
  const li = document.createElement('li');
  li.className = `report ${r.kind}`;
  const place = document.createElement('span');
  place.className = 'place';
  place.textContent = inTable ? `table line ${r.line}` : placeText(r);
  const message = document.createElement('span');
  message.className = 'message';
  message.textContent = r.message.trimEnd();
  li.append(place, message);
  if (!inTable && r.offset >= 0 && r.length > 0) {
    const match = document.createElement('span');
    match.className = 'match';
    match.textContent = `"${quotedBytes(reportedBytes(state.input, r.offset, r.length))}"`;
    li.append(match);
  }
  li.tabIndex = 0;
  li.addEventListener('click', () => {
    if (inTable) selectTableLine(r.line);
    else if (r.offset >= 0) selectInput(r);
  });
  return li;
}

function showReports(reports, loadReports, error) {
  const list = $('reports');
  const shown = reports.slice(0, 2000);
  const items = shown.map((r, k) => reportItem(r, k < loadReports));
  // Where velk stops: the place of the pattern with the unknown code, and what it matched.
  const stop = error && { ...(error.where ?? { offset: -1, line: 0, length: 0 }), kind: 'stop', message: error.message };
  if (stop) items.push(reportItem(stop, false));
  if (reports.length > shown.length) {
    const li = document.createElement('li');
    li.textContent = `… and ${(reports.length - shown.length).toLocaleString()} more`;
    items.push(li);
  }
  list.replaceChildren(...items);
  $('report-count').textContent = String(reports.length + (error ? 1 : 0));
  const marked = [...reports.slice(loadReports, loadReports + 2000), ...(stop ? [stop] : [])];
  const marks = marked.filter((r) => r.offset >= 0).map((r) => {
    const { from, to } = inputRange(r.offset, r.offset + Math.max(r.length, 1));
    return Decoration.mark({ class: 'cm-reported' }).range(from, Math.max(to, from + 1));
  }).filter((m) => m.to <= inputView.state.doc.length);
  reportMarks.set(inputView, marks);
}

function inputRange(fromByte, toByte) {
  return { from: state.inputMap.charAt(fromByte), to: state.inputMap.charAt(toByte) };
}

function selectInput(r) {
  const { from, to } = inputRange(r.offset, r.offset + Math.max(r.length, 1));
  inputView.dispatch({ selection: { anchor: from, head: to }, scrollIntoView: true });
  inputView.focus();
}

function selectTableLine(line) {
  const l = tableView.state.doc.line(Math.min(line, tableView.state.doc.lines));
  tableView.dispatch({ selection: { anchor: l.from, head: l.to }, scrollIntoView: true });
  tableView.focus();
}

function showCoverage(fired) {
  const patterns = [...state.patterns.values()];
  const never = patterns.filter((p, k) => fired[k] === 0);
  const doc = tableView.state.doc;
  coverageMarks.set(tableView, never.filter((p) => p.line <= doc.lines)
    .map((p) => Decoration.line({ class: 'cm-never-matched', attributes: { title: 'never matched this input' } }).range(doc.line(p.line).from)));
  $('coverage-count').textContent = String(never.length);
  $('coverage-summary').textContent = `${patterns.length - never.length} of ${patterns.length} pattern lines matched this input; ${never.length} never did (marked in the table):`;
  $('coverage').replaceChildren(...never.slice(0, 500).map((p) => {
    const li = document.createElement('li');
    const why = p.fate === 'stored' ? '' : ` (${{ duplicate: `a duplicate of line ${p.winner}`, empty: 'empty', toolong: 'longer than 50 bytes' }[p.fate]})`;
    li.textContent = `line ${p.line}: table ${p.table} "${quotedBytes(p.patternBytes)}" ${p.code}${why}`;
    li.addEventListener('click', () => selectTableLine(p.line));
    return li;
  }));
}

// ---- The trace under the pointer: the decision that wrote a stretch of output or read a stretch
// of input, with its pattern line.

function decision(i) {
  const t = state.trace;
  const last = i + 1 >= t.offset.length;
  return {
    offset: t.offset[i],
    end: last ? state.input.length : t.offset[i + 1],
    outStart: t.outStart[i],
    outEnd: last ? state.output.length : t.outStart[i + 1],
    line: t.line[i],
    column: t.column[i],
    table: t.table[i],
    length: t.length[i],
    matched: t.matched[i] === 1,
    patternLine: t.patternLine[i],
  };
}

function clearTrace() {
  for (const [name, view] of [['table', tableView], ['input', inputView], ['output', outputView]]) {
    traceMarks[name].set(view, []);
  }
  $('tracebar').textContent = state.trace ? 'Point at the input or the output to see which pattern made it.'
    : state.output.length > 0 ? 'No trace for an input this large: the trace is kept for inputs up to 2 MiB.' : '';
  $('tracebar').dataset.patternLine = '0';
}

function describe(d) {
  const written = state.output.subarray(d.outStart, d.outEnd);
  const read = state.input.subarray(d.offset, d.offset + d.length);
  const p = state.patterns.get(d.patternLine);
  const rule = d.matched && p ? `"${quotedBytes(p.patternBytes)}" ${p.code} (line ${d.patternLine})` : `"${quotedBytes(read)}" unmatched`;
  return `input ${d.line}:${d.column} · table ${d.table} · ${rule} → "${quotedBytes(written)}"`;
}

function showDecision(i) {
  if (i < 0) return;
  const d = decision(i);
  const mark = (cls) => Decoration.mark({ class: cls });
  const input = inputRange(d.offset, d.end);
  // An output too large to show whole is shown cut: its marks end where it does.
  const shown = outputView.state.doc.length;
  const output = { from: Math.min(state.outputMap.charAt(d.outStart), shown), to: Math.min(state.outputMap.charAt(d.outEnd), shown) };
  traceMarks.input.set(inputView, input.to > input.from ? [mark('cm-traced').range(input.from, input.to)] : []);
  traceMarks.output.set(outputView, output.to > output.from ? [mark('cm-traced').range(output.from, output.to)] : []);
  const doc = tableView.state.doc;
  traceMarks.table.set(tableView, d.matched && d.patternLine <= doc.lines
    ? [Decoration.line({ class: 'cm-traced-line' }).range(doc.line(d.patternLine).from)] : []);
  $('tracebar').textContent = describe(d);
  $('tracebar').dataset.patternLine = String(d.matched ? d.patternLine : 0);
}

function followPointer(view, map, columnName) {
  view.dom.addEventListener('mousemove', (event) => {
    if (!state.trace || state.trace.offset.length === 0) return;
    const at = view.posAtCoords({ x: event.clientX, y: event.clientY });
    if (at === null) return;
    const byte = map().byteAt(at, (a, b) => view.state.doc.sliceString(a, b));
    const i = lastAtOrBefore(state.trace[columnName], byte);
    showDecision(columnName === 'outStart' && byte >= state.output.length ? -1 : i);
  });
}

followPointer(outputView, () => state.outputMap, 'outStart');
followPointer(inputView, () => state.inputMap, 'offset');

// ---- The round trip through the inverted table.

let reverse = null;
const roundTripIntro = $('roundtrip-summary').textContent;

// A round trip belongs to the table and input it was made from.
function clearRoundTrip() {
  reverse = null;
  $('roundtrip-summary').textContent = roundTripIntro;
  $('roundtrip-diagnostics').replaceChildren();
  $('use-reverse').hidden = true;
}

$('roundtrip').addEventListener('click', () => {
  showTab('roundtrip');
  $('roundtrip-summary').textContent = 'inverting…';
  worker.postMessage({ kind: 'roundtrip', table: tableView.state.doc.toString(), name: state.name,
    output: state.output.slice(), input: state.input.slice() });
});

function showRoundTrip({ text, diagnostics, back, differs }) {
  reverse = text === null ? null : { text, input: state.output.slice() };
  let summary;
  if (text === null) summary = 'This table cannot be inverted: only replacements (p) and drops (f) can.';
  else if (differs < 0) summary = 'The output converted back through the inverted table gives the input again, byte for byte.';
  else {
    const at = state.inputMap.charAt(differs);
    const line = inputView.state.doc.lineAt(Math.min(at, inputView.state.doc.length));
    const was = state.input.subarray(differs, differs + 16);
    const became = back.subarray(differs, differs + 16);
    summary = `The text does not come back at ${line.number}:${at - line.from + 1}: "${quotedBytes(was)}" became "${quotedBytes(became)}".`;
  }
  $('roundtrip-summary').textContent = summary;
  $('roundtrip-diagnostics').replaceChildren(...diagnostics.map((d) => {
    const li = document.createElement('li');
    li.className = `diagnostic ${d.severity}`;
    li.textContent = `line ${d.line}: ${d.severity}: ${d.text}`;
    li.addEventListener('click', () => selectTableLine(d.line));
    return li;
  }));
  $('use-reverse').hidden = text === null;
}

$('use-reverse').addEventListener('click', () => {
  if (!reverse) return;
  load({ name: 'reverse.pat', table: reverse.text, input: reverse.input });
});

// ---- Characters without a font: said in a note per script, with what to install.

let glyphs = null;
let glyphsScheduled = 0;

function checkGlyphsSoon() {
  clearTimeout(glyphsScheduled);
  glyphsScheduled = setTimeout(checkGlyphs, 50);
}

function checkGlyphs() {
  glyphs ??= new GlyphCheck(getComputedStyle(outputView.scrollDOM).fontFamily);
  // The start of each text tells which scripts it is written in (all of it would take a
  // second of the page's time for a few MiB of Devanagari).
  const texts = [tableView, inputView, outputView].map((v) => v.state.doc.sliceString(0, 256 << 10));
  const missing = glyphs.missingScripts(texts);
  for (const old of document.querySelectorAll('#notes [data-key^="font:"]')) {
    if (!missing.some((m) => `font:${m.name}` === old.dataset.key)) old.remove();
  }
  // The characters by their code points: the page cannot show them.
  const codes = (cs) => cs.slice(0, 6).map((c) => `U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`).join(', ');
  for (const m of missing) {
    const more = m.characters.length > 6 ? ` and ${m.characters.length - 6} more` : '';
    note(`font:${m.name}`, `${m.name} ${m.name === 'Symbols' ? 'show' : 'shows'} as empty boxes: no font on this system `
      + `has ${codes(m.characters)}${more}. Install ${m.install} and reload the page.`);
  }
  state.glyphsCheckedFor = state.requested;
}

// ---- Tabs, files, download, links, the shipped tables.

function showTab(name) {
  for (const b of document.querySelectorAll('[data-tab]')) b.setAttribute('aria-selected', String(b.dataset.tab === name));
  for (const t of document.querySelectorAll('.tab')) t.hidden = t.id !== `tab-${name}`;
}

for (const b of document.querySelectorAll('[data-tab]')) b.addEventListener('click', () => showTab(b.dataset.tab));

function setInput(bytes) {
  const text = decoder.decode(bytes);
  setDoc(inputView, text);
  state.inputIsText = isUtf8(bytes);
  state.input = bytes;
  $('input-info').textContent = state.inputIsText ? '' : 'bytes as opened (not UTF-8, shown with \ufffd); editing re-encodes as UTF-8';
}

// Whether `size` bytes are more than an editor holds; if so, a note says so of `what`.
function refused(size, what) {
  if (size <= largestText) return false;
  note('refused', `${what} is ${megabytes(size)}: the playground takes inputs and tables of up to ${largest}, `
    + 'so it is not opened. The velk command converts inputs of any size.', 'bad');
  return true;
}

function load({ name, table, input }) {
  if (refused(table.length, 'The table') || refused(input.length, 'The input')) return;
  note('refused', '');
  state.name = name;
  $('table-name').textContent = name;
  loading = true;
  setDoc(tableView, typeof table === 'string' ? table : decoder.decode(table));
  loading = false;
  setInput(typeof input === 'string' ? encoder.encode(input) : input);
  clearTimeout(scheduled);
  request();
}

$('open').addEventListener('click', () => $('file').click());
$('file').addEventListener('change', async () => {
  const file = $('file').files[0];
  $('file').value = '';
  if (!file || refused(file.size, `The file ${file.name}`)) return;
  note('refused', '');
  setInput(new Uint8Array(await file.arrayBuffer()));
  clearTimeout(scheduled);
  request();
});

$('download').addEventListener('click', () => {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([state.output], { type: 'application/octet-stream' }));
  a.download = `${state.name.replace(/^.*\//, '').replace(/\.pat$/, '')}.out`;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
});

// Chromium opens addresses of up to 2 MiB and refuses longer ones before the page can see them.
const longestAddress = 2 << 20;

$('share').addEventListener('click', async () => {
  const fragment = await fragmentOf({ name: state.name, table: encoder.encode(tableView.state.doc.toString()), input: currentInput() });
  const length = location.href.length - location.hash.length + fragment.length;
  if (length > longestAddress) {
    note('link', `The table and input are too large for a link: compressed, they make an address of ${length.toLocaleString()} `
      + `characters, and Chromium opens addresses of up to ${longestAddress.toLocaleString()}.`, 'bad');
    return;
  }
  note('link', '');
  history.replaceState(null, '', fragment);
  try {
    await navigator.clipboard.writeText(location.href);
    $('status').textContent = `link copied (${location.href.length.toLocaleString()} characters)`;
  } catch {
    $('status').textContent = 'the link is in the address bar';
  }
});

const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
let shipped = [];

$('start').addEventListener('change', () => {
  const t = shipped.find((s) => s.name === $('start').value);
  if (t) load({ name: t.name, table: t.table, input: fromBase64(t.sample) });
});

async function start() {
  shipped = await (await fetch('tables.json')).json();
  $('start').replaceChildren(...shipped.map((t) => new Option(`${t.name} — ${t.summary}`, t.name)));
  let shared = null;
  try {
    shared = await fromFragment(location.hash);
  } catch (error) {
    note('link', error instanceof TooLarge
      ? `This link's ${error.part} is more than ${largest} once unpacked: the playground takes inputs and tables of up to ${largest}, `
        + 'so the link is not opened and the example is shown instead. The velk command converts inputs of any size.'
      : `This link's table and input cannot be read (${error.message}): the example is shown instead.`, 'bad');
  }
  if (shared) {
    $('start').value = '';
    return load(shared);
  }
  const first = shipped.find((t) => t.name === 'examples/hk-iast.pat') ?? shipped[0];
  $('start').value = first.name;
  load({ name: first.name, table: first.table, input: fromBase64(first.sample) });
}
