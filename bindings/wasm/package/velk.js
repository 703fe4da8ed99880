// velk for JavaScript: pattern tables loaded from a pattern file's text, and conversions
// through them, by velk's own engine compiled to WebAssembly, so that the bytes are the
// command's. Works in node, in browsers and in workers: importing the module loads the engine.
//
// Texts are bytes to velk. An input or a pattern file may be given as a string (encoded as
// UTF-8) or as bytes (Uint8Array, Buffer, ArrayBuffer); every result carries its bytes exactly,
// with a decoded string beside them for convenience.
import createVelkCore from './velk-core.mjs';

const wasmURL = new URL('./velk-core.wasm', import.meta.url);

// In node, the file system: for the .wasm and for Tables.fromFile. The name is put together so
// that a bundler for browsers does not look for it.
const nodeModule = (name) => import(/* webpackIgnore: true */ `node:${name}`);
const fs = wasmURL.protocol === 'file:' ? await nodeModule('fs') : null;

// Emscripten finds its .wasm in some places and not in others (a bundle, a worker, node's ES
// modules); handing it the bytes works everywhere.
async function wasmBytes() {
  if (fs) return fs.readFileSync(wasmURL);
  const response = await fetch(wasmURL);
  if (!response.ok) throw new Error(`velk: cannot load ${wasmURL}: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

const core = await createVelkCore({ wasmBinary: await wasmBytes() });

export const version = '@VELK_VERSION@';
/** The longest text a pattern can match. */
export const windowSize = core.windowSize;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

function asBytes(input) {
  if (typeof input === 'string') return encoder.encode(input);
  if (input instanceof Uint8Array) return input;
  if (input instanceof ArrayBuffer) return new Uint8Array(input);
  if (ArrayBuffer.isView(input)) return new Uint8Array(input.buffer, input.byteOffset, input.byteLength);
  throw new TypeError('velk: a text must be a string, a Uint8Array or an ArrayBuffer');
}

const decoded = (bytes) => decoder.decode(bytes);

// Calls `use` with the place and length of a copy of `bytes` in the engine's memory, and
// frees the copy after.
function placed(bytes, use) {
  const at = core._malloc(Math.max(bytes.length, 1));
  if (!at) throw new RangeError('velk: no memory for the text');
  core.HEAPU8.set(bytes, at);
  try {
    return use(at, bytes.length);
  } finally {
    core._free(at);
  }
}

const reportKinds = ['illegalline', 'illegalcharacter', 'errorpattern', 'modeatend', 'zerobyte',
  'unknowncommand', 'illegaltable', 'unknownaction', 'pushbackfull'];

// The reports that the engine hands over as columns, as objects.
function reports(columns) {
  const list = [];
  const { texts, textStart } = columns;
  for (let k = 0; k < columns.kind.length; k += 1) {
    const bytes = texts.subarray(textStart[2 * k], textStart[2 * k + 1]);
    const message = texts.subarray(textStart[2 * k + 1], textStart[2 * k + 2] ?? texts.length);
    list.push({
      kind: reportKinds[columns.kind[k]],
      table: columns.table[k],
      offset: columns.offset[k],
      line: columns.line[k],
      column: columns.column[k],
      charColumn: columns.charColumn[k],
      nearLine: columns.nearLine[k],
      text: decoded(bytes),
      bytes,
      patternLine: columns.patternLine[k],
      count: columns.count[k],
      message: decoded(message),
      messageBytes: message,
    });
  }
  return list;
}

function joined(chunks) {
  const all = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
  let at = 0;
  for (const c of chunks) {
    all.set(c, at);
    at += c.length;
  }
  return all;
}

/** What ends a run or a load: velk's exit status and its exact message. */
export class VelkError extends Error {
  constructor(raw) {
    super(decoded(raw.message));
    this.name = 'VelkError';
    this.status = raw.status;
    this.messageBytes = raw.message;
    this.where = reports(raw.where)[0];
  }
}

function diagnostic(raw) {
  return { line: raw.line, column: raw.column, severity: raw.severity, text: decoded(raw.text) };
}

/**
 * velkcheck's diagnostics of a pattern file: what velk would reject or what can never work,
 * at its line and column, in the order of their places.
 */
export function lint(patternText) {
  const raw = placed(asBytes(patternText), (at, n) => core.lint(at, n));
  return { diagnostics: raw.diagnostics.map(diagnostic), errors: raw.errors };
}

// Only fromText makes Tables.
const made = Symbol('velk tables');
// Frees the engine's tables of a Tables object that was dropped without free().
const dropped = new FinalizationRegistry((handle) => handle.delete());

/** The ten pattern tables of one pattern file, compiled; free() gives their memory back. */
export class Tables {
  #handle;
  #reports;
  #patterns;
  #byLine;

  constructor(token, handle, reports) {
    if (token !== made) throw new TypeError('velk: use Tables.fromText');
    this.#handle = handle;
    this.#reports = reports;
    dropped.register(this, handle, this);
  }

  /**
   * Reads a pattern file's text as velk reads its file: `name` is the name its messages give.
   * Throws VelkError where velk stops (an unknown command or table number: status 1), with
   * the reports of the lines before in `error.reports`.
   */
  static fromText(patternText, { name = 'velk.pat', withoutAutomata = false } = {}) {
    const raw = placed(asBytes(patternText), (at, n) => core.load(at, n, name, withoutAutomata));
    const heard = reports(raw.reports);
    if (raw.error) {
      const error = new VelkError(raw.error);
      error.reports = heard;
      throw error;
    }
    return new Tables(made, raw.tables, heard);
  }

  /**
   * In node: reads the pattern file `path` as `velk -p path` does, its messages naming it
   * `path`. Throws VelkError as fromText does, and node's error when the file cannot be read.
   */
  static fromFile(path, { name = String(path), withoutAutomata = false } = {}) {
    if (!fs) throw new Error('velk: Tables.fromFile needs node; elsewhere use Tables.fromText');
    return Tables.fromText(fs.readFileSync(path), { name, withoutAutomata });
  }

  #live() {
    if (!this.#handle) throw new Error('velk: these tables have been freed');
    return this.#handle;
  }

  /** Gives the compiled tables' memory back; the object cannot be used after. */
  free() {
    if (!this.#handle) return;
    dropped.unregister(this);
    this.#handle.delete();
    this.#handle = null;
  }

  [Symbol.dispose]() {
    this.free();
  }

  get name() {
    return this.#live().name();
  }

  /** What velk reported while reading the pattern file, in order. */
  get reports() {
    return this.#reports;
  }

  /** The reports' messages, exactly as velk writes them on standard error. */
  get messages() {
    return this.#reports.map((r) => r.message).join('');
  }

  get messageBytes() {
    return joined(this.#reports.map((r) => r.messageBytes));
  }

  /** Every pattern line up to "@end", in file order, and what became of it. */
  get patterns() {
    if (!this.#patterns) {
      this.#patterns = core.patterns(this.#live()).map((p) => ({
        line: p.line,
        column: p.column,
        table: p.table,
        pattern: decoded(p.pattern),
        patternBytes: p.pattern,
        code: p.action.length > 0 ? String.fromCharCode(p.action[0]) : '',
        text: decoded(p.action.subarray(1)),
        textBytes: p.action.subarray(1),
        fate: p.fate,
        winner: p.winner,
      }));
    }
    return this.#patterns;
  }

  /** The pattern line at physical line `line` of the pattern file, or undefined. */
  patternAt(line) {
    if (!this.#byLine) this.#byLine = new Map(this.patterns.map((p) => [p.line, p]));
    return this.#byLine.get(line);
  }

  restrictive(table) {
    return this.#live().restrictive(table);
  }

  holdsPatterns(table) {
    return this.#live().holdsPatterns(table);
  }

  #run(input, traced) {
    const bytes = asBytes(input);
    const raw = placed(bytes, (at, n) => core.convert(this.#live(), at, n, traced));
    return new Conversion(raw, bytes, this);
  }

  /** Converts `input` from table 0 as velk converts a file. Never throws for velk's errors: see Conversion. */
  convert(input) {
    return this.#run(input, false);
  }

  /** convert, keeping every decision of the translation in `trace`. */
  trace(input) {
    return this.#run(input, true);
  }

  /**
   * velkcheck's check of a run: everything velk would report, each at its exact place (UTF-8
   * characters as one), and how often each pattern line fired.
   */
  check(input, { unmatched = false, name = 'input' } = {}) {
    const raw = placed(asBytes(input), (at, n) => core.check(this.#live(), at, n, unmatched, name));
    const findings = raw.findings.map((f) => ({
      kind: f.kind,
      line: f.line,
      column: f.column,
      charColumn: f.charColumn,
      offset: f.offset,
      patternLine: f.patternLine,
      severity: f.severity,
      bytes: f.bytes,
      character: decoded(f.character),
      text: decoded(f.text),
    }));
    return { findings, fired: Array.from(raw.fired), clean: findings.length === 0 };
  }

  /** Each pattern line with how often it matched `input` (0: never). */
  coverage(input) {
    const { fired } = this.check(input);
    return this.patterns.map((p, k) => ({ ...p, count: fired[k] }));
  }

  /**
   * The reverse of a table of replacements (velkcheck --invert): `text` is the reverse pattern
   * file (null when a code other than p or f makes one impossible), `diagnostics` says what
   * cannot come back.
   */
  invert() {
    const raw = core.invert(this.#live());
    return {
      text: raw.text === null ? null : decoded(raw.text),
      bytes: raw.text,
      diagnostics: raw.diagnostics.map(diagnostic),
    };
  }
}

/**
 * The result of a conversion: the output's bytes, the reports in order, and the error that
 * stopped velk (null when none; the output then holds what was written before it).
 */
export class Conversion {
  #text;

  constructor(raw, input, tables) {
    this.output = raw.output;
    this.reports = reports(raw.reports);
    this.error = raw.error ? new VelkError(raw.error) : null;
    this.status = this.error ? this.error.status : 0;
    this.consumed = raw.consumed ?? 0;
    this.trace = raw.trace ? new Trace(raw.trace, input, raw.output, tables) : null;
  }

  /** The output decoded as UTF-8. */
  get text() {
    this.#text ??= decoded(this.output);
    return this.#text;
  }

  /** What velk writes on standard error for the run (after the pattern file's own messages). */
  get messageBytes() {
    const chunks = this.reports.map((r) => r.messageBytes);
    if (this.error) chunks.push(this.error.messageBytes);
    return joined(chunks);
  }

  get messages() {
    return decoded(this.messageBytes);
  }
}

// The first index whose value in the sorted `values` is greater than `at`, less one.
function lastAtOrBefore(values, at) {
  let low = 0;
  let high = values.length;
  while (low < high) {
    const mid = (low + high) >>> 1;
    if (values[mid] <= at) low = mid + 1;
    else high = mid;
  }
  return low - 1;
}

/** The decisions of a traced conversion, in order; at(i) makes one as an object. */
export class Trace {
  #columns;
  #input;
  #output;
  #tables;

  constructor(columns, input, output, tables) {
    this.#columns = columns;
    this.#input = input;
    this.#output = output;
    this.#tables = tables;
  }

  get length() {
    return this.#columns.offset.length;
  }

  /** The columns themselves: a typed array per field, for passing to a worker's caller. */
  get columns() {
    return this.#columns;
  }

  at(i) {
    const c = this.#columns;
    if (i < 0 || i >= c.offset.length) return undefined;
    const offset = c.offset[i];
    const end = i + 1 < c.offset.length ? c.offset[i + 1] : this.#input.length;
    const outStart = c.outStart[i];
    const outEnd = i + 1 < c.outStart.length ? c.outStart[i + 1] : this.#output.length;
    const pattern = c.matched[i] ? this.#tables.patternAt(c.patternLine[i]) : undefined;
    const window = this.#input.subarray(offset, Math.min(offset + windowSize, this.#input.length));
    return {
      offset,
      end: Math.max(end, offset),
      line: c.line[i],
      column: c.column[i],
      table: c.table[i],
      length: c.length[i],
      matched: c.matched[i] === 1,
      patternLine: c.patternLine[i],
      pattern,
      window,
      outStart,
      outEnd,
      written: this.#output.subarray(outStart, outEnd),
    };
  }

  /** The decision that wrote output byte `at`. */
  atOutput(at) {
    // Of decisions that begin writing at the same place, all but the last wrote nothing.
    if (at < 0 || at >= this.#output.length) return undefined;
    return this.at(lastAtOrBefore(this.#columns.outStart, at));
  }

  /** The decision that read input byte `at`. */
  atInput(at) {
    const i = lastAtOrBefore(this.#columns.offset, at);
    return i < 0 ? undefined : this.at(i);
  }

  *[Symbol.iterator]() {
    for (let i = 0; i < this.length; i += 1) yield this.at(i);
  }
}

/** Loads `patternText`, converts `input` and frees the tables: for one conversion. */
export function convert(patternText, input, options = {}) {
  const tables = Tables.fromText(patternText, options);
  try {
    return tables.convert(input);
  } finally {
    tables.free();
  }
}
