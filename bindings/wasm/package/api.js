// velk for JavaScript: pattern tables loaded from a pattern file's text, and conversions
// through them, by velk's own engine compiled to WebAssembly, so that the bytes are the
// command's. The API of both entry points: velk.js for node, which loads the engine as it is
// imported and reads files, and velk.browser.js for browsers, workers and bundlers, which load
// it with `await init(...)`, handed the .wasm's URL or bytes (or finding it beside this file).
//
// Texts are bytes to velk. An input or a pattern file may be given as a string (encoded as
// UTF-8) or as bytes (Uint8Array, Buffer, ArrayBuffer); every result carries its bytes exactly,
// with a decoded string beside them for convenience.
import createVelkCore from './velk-core.mjs';
import { files } from './files.js';
import { lastAtOrBefore } from './search.js';

let core = null;
let loading = null;

function engine() {
  if (!core) throw new Error('velk: the engine is not loaded yet: await init() first');
  return core;
}

// What init may be handed: the .wasm's bytes or its compiled module, a Response or a promise of
// one (fetch(...)), or its URL; by default the file beside this module.
async function wasmSource(source) {
  const given = await source;
  if (given instanceof WebAssembly.Module) return { module: given };
  if (given instanceof ArrayBuffer || ArrayBuffer.isView(given)) return { bytes: asBytes(given) };
  if (typeof Response !== 'undefined' && given instanceof Response) return { bytes: await body(given, given.url) };
  if (typeof given === 'string' || given instanceof URL) {
    const response = await fetch(given);
    return { bytes: await body(response, given) };
  }
  throw new TypeError('velk: init takes the .wasm as a URL, a Response, bytes or a WebAssembly.Module');
}

async function body(response, where) {
  if (!response.ok) throw new Error(`velk: cannot load ${where}: ${response.status} ${response.statusText}`);
  return new Uint8Array(await response.arrayBuffer());
}

// Where the .wasm is when nothing is handed over: beside this module, as vite, webpack and
// parcel find it (they copy it with the bundle); where import.meta is empty (esbuild's iife
// bundles), there is no such place.
function besideThisModule() {
  try {
    return new URL('./velk-core.wasm', import.meta.url);
  } catch {
    throw new Error('velk: cannot tell where velk-core.wasm is: hand init() its URL or bytes');
  }
}

/**
 * Loads the engine, once: from `source` (the .wasm's URL, a Response, its bytes or its
 * WebAssembly.Module), or from velk-core.wasm beside this module. Resolves when velk can be
 * used; later calls give the same promise. In node, importing the package has done it.
 */
export function init(source) {
  loading ??= (async () => {
    const { bytes, module } = await wasmSource(source ?? besideThisModule());
    const options = module
      ? { instantiateWasm: (imports, receive) => { WebAssembly.instantiate(module, imports).then((i) => receive(i)); return {}; } }
      : { wasmBinary: bytes };
    core = await createVelkCore(options);
  })();
  loading.catch(() => { loading = null; });
  return loading;
}

export const version = '@VELK_VERSION@';
/** The longest text a pattern can match. */
export const windowSize = 50;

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
  const at = engine()._malloc(Math.max(bytes.length, 1));
  if (!at) throw new RangeError('velk: no memory for the text');
  engine().HEAPU8.set(bytes, at);
  try {
    return use(at, bytes.length);
  } finally {
    engine()._free(at);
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
  constructor(raw, options) {
    super(decoded(raw.message), options);
    this.name = 'VelkError';
    this.status = raw.status;
    this.messageBytes = raw.message;
    this.where = raw.where ? reports(raw.where)[0] ?? null : null;
  }
}

// A path as node's file system takes it, refused when it holds a zero byte: the system would end
// the name there, and so open another file than the one named.
function checkedPath(path) {
  const text = path instanceof URL ? decodeURIComponent(path.pathname) : String(path);
  if (text.includes('\0')) throw new TypeError(`velk: the path ${JSON.stringify(text)} holds a zero byte, which no file name can`);
  return path;
}

// The bytes of a pattern file, or velk's own error for it, as velk -p gives it.
function readPatternFile(path, name) {
  try {
    return files.read(checkedPath(path));
  } catch (error) {
    if (error instanceof TypeError) throw error;
    const opening = ['ENOENT', 'EACCES', 'EISDIR', 'ENOTDIR', 'ELOOP', 'ENAMETOOLONG', 'EPERM'].includes(error.code);
    const message = encoder.encode(`velk: can't ${opening ? 'open' : 'read'} ${name}\n`);
    throw new VelkError({ message, status: 2 }, { cause: error });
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
  const raw = placed(asBytes(patternText), (at, n) => engine().lint(at, n));
  return { diagnostics: raw.diagnostics.map(diagnostic), errors: raw.errors };
}

// A table's number, refused outside 0-9: the engine would read past its ten tables.
function tableNumber(table) {
  if (!Number.isInteger(table) || table < 0 || table > 9) throw new RangeError(`velk: there is no table ${table}: velk has tables 0-9`);
  return table;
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
    const raw = placed(asBytes(patternText), (at, n) => engine().load(at, n, name, withoutAutomata));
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
   * `path`. Throws VelkError as fromText does, and with velk's "can't open" or "can't read"
   * (status 2) when the file cannot be read; a path with a zero byte is refused (TypeError).
   */
  static fromFile(path, { name = String(path), withoutAutomata = false } = {}) {
    if (!files.read) throw new Error('velk: Tables.fromFile needs node; elsewhere use Tables.fromText');
    return Tables.fromText(readPatternFile(path, name), { name, withoutAutomata });
  }

  /**
   * Compiles the table source `sourceText` (velk-source(5)) and reads the pattern file it
   * gives, as velkcheck --compile then velk -p would; the places of its patterns are in the
   * source (placeOf). Throws VelkError with the compiler's diagnostics: status 1 for a source
   * with errors, 2 for an include that cannot be found. See compileSource for the options.
   */
  static fromSource(sourceText, options = {}) {
    const raw = compiled(sourceText, options, true);
    if (raw.error) throw new VelkError(raw.error);
    return new Tables(made, raw.tables, []);
  }

  /**
   * In node: fromSource of the source file `path`, its includes read from the file system.
   * Throws VelkError (status 2) when the source cannot be read.
   */
  static fromSourceFile(path, options = {}) {
    if (!files.read) throw new Error('velk: Tables.fromSourceFile needs node; elsewhere use Tables.fromSource');
    const name = options.name ?? String(path);
    return Tables.fromSource(readPatternFile(path, name), { name, include: readFromFiles, ...options });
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
      this.#patterns = engine().patterns(this.#live()).map((p) => ({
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
    return this.#live().restrictive(tableNumber(table));
  }

  holdsPatterns(table) {
    return this.#live().holdsPatterns(tableNumber(table));
  }

  /**
   * What table `table` (0-9) becomes for the translation loop, and why, in words, as velkcheck
   * -v says it ("byte map", "automaton of the whole tree (...)", ...); for table 0, whether
   * a large file is cut across cores.
   */
  machinery(table) {
    return this.#live().machinery(tableNumber(table));
  }

  /** Where pattern line `line` is defined, as FILE:LINE: in the source, for tables compiled from one. */
  placeOf(line) {
    return this.#live().placeOf(line);
  }

  #run(input, traced) {
    const bytes = asBytes(input);
    const raw = placed(bytes, (at, n) => engine().convert(this.#live(), at, n, traced));
    return new Conversion(raw, bytes, this);
  }

  /**
   * A conversion fed chunk by chunk (an input method's keystrokes, a large upload read in
   * pieces): stream.push(chunk) gives the output decided so far, in every table, stream.end()
   * the rest. See Stream.
   */
  stream() {
    return new Stream(made, this.#live());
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
    const raw = placed(asBytes(input), (at, n) => engine().check(this.#live(), at, n, unmatched, name));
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
    const raw = engine().invert(this.#live());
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

// ---- Table sources (velk-source(5)).

// An included file's bytes through node's file system; null where there is none to read.
function readFromFiles(path) {
  try {
    return files.read(checkedPath(path));
  } catch (error) {
    if (error instanceof TypeError) throw error;
    return null;
  }
}

// The include option as the engine takes it: a function of a path giving bytes or null.
function includer(include) {
  if (typeof include === 'function') {
    return (path) => {
      const found = include(path);
      return found == null ? null : asBytes(found);
    };
  }
  if (include && typeof include === 'object') {
    return (path) => (Object.hasOwn(include, path) ? asBytes(include[path]) : null);
  }
  return null;
}

function side(raw) {
  return { label: decoded(raw.label), script: raw.script, language: raw.language };
}

function entry(raw) {
  const example = raw.example
    ? { input: decoded(raw.example[0]), output: decoded(raw.example[1]), inputBytes: raw.example[0], outputBytes: raw.example[1] }
    : null;
  return {
    name: raw.name,
    description: decoded(raw.description),
    from: side(raw.from),
    to: side(raw.to),
    example,
    source: raw.source,
    defines: raw.defines,
    inverse: raw.inverse,
    options: raw.options.map((o) => ({ name: o.name, description: decoded(o.description) })),
  };
}

function compiled(sourceText, { name = 'source.velk', defines = [], inverse = false, include = null } = {}, load = false) {
  return placed(asBytes(sourceText), (at, n) => engine().compile(at, n, name, defines, inverse, includer(include), load));
}

/**
 * Compiles the table source `sourceText` (velk-source(5)) as velkcheck --compile does:
 * `name` is its file's name (its includes are named beside it), `defines` the options set
 * (-D), `inverse` compiles its inverse, `include` gives the included files' texts (a function
 * of a path, or an object of texts by path; null: none). Returns the pattern file (empty when
 * the source has errors), the diagnostics at their places, where each line of the pattern file
 * came from, and what the source states of its table (the catalog) and its variants.
 */
export function compileSource(sourceText, options = {}) {
  const raw = compiled(sourceText, options, false);
  return {
    patternFile: decoded(raw.patternFile),
    patternBytes: raw.patternFile,
    diagnostics: raw.diagnostics.map((d) => ({
      file: d.file, line: d.line, column: d.column, severity: d.severity, text: decoded(d.text),
    })),
    messages: decoded(raw.messages),
    origins: raw.origins,
    catalog: entry(raw.catalog),
    variants: raw.variants.map(entry),
    files: raw.files,
    failed: raw.failed,
    cannotRead: raw.cannotRead,
  };
}

/** The tables the source `sourceText` states (velkcheck --list): its own, its inverse, its variants. */
export function catalogOf(sourceText, { name = 'source.velk' } = {}) {
  return placed(asBytes(sourceText), (at, n) => engine().catalog(at, n, name)).map(entry);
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

// Frees the engine's state of a Stream that was dropped before its end.
const abandoned = new FinalizationRegistry((handle) => handle.delete());

/**
 * A conversion fed chunk by chunk (Tables.stream), by the engine itself: each push gives the
 * output that velk has decided, exactly what velk reading the chunks from a pipe writes before
 * it waits for the next one, in every table; only the bytes of `pending` wait, an undecided
 * window (at most 49 bytes) that a longer match could still extend. A comment or a control word
 * that a pass-through code passes comes out as it arrives. end() gives the rest, as a
 * conversion of the whole input would end it. The pieces put together, the reports (at their
 * places in the whole input), the error and the status are those of Tables.convert over all the
 * chunks, but that a zero byte ends the input with no report of what followed it (as velk
 * reading a pipe). free() gives the engine's memory back before the end.
 */
export class Stream {
  #run;
  #pending = new Uint8Array(0);
  #decided = 0;
  // The first half of a surrogate pair that ended a string chunk: its character is encoded
  // once the next chunk brings the second half (encoded alone it would be U+FFFD).
  #highSurrogate = '';

  constructor(token, tables) {
    if (token !== made) throw new TypeError('velk: use Tables.stream');
    this.#run = new (engine().Stream)(tables);
    abandoned.register(this, this.#run, this);
    /** What velk reported so far, each at its place in the whole input. */
    this.reports = [];
    /** The error that ended the conversion (an unknown action code), or null. */
    this.error = null;
  }

  /** The input whose output is not decided yet: the input's last bytes. */
  get pending() {
    return this.#pending;
  }

  /** Bytes of input whose output has been given. */
  get consumed() {
    return this.#decided;
  }

  /** Whether the input has ended (end(), a zero byte, an error, or free()). */
  get ended() {
    return this.#run === null;
  }

  get status() {
    return this.error ? this.error.status : 0;
  }

  /** Converts `chunk` as the input's next bytes; returns the output decided so far. */
  push(chunk) {
    if (!this.#run) throw new Error('velk: this stream has ended');
    const bytes = this.#joinSurrogates(chunk);
    const run = this.#run;
    return this.#take(placed(bytes, (at, n) => run.push(at, n)));
  }

  /** Ends the input; returns the rest of the output. */
  end() {
    if (!this.#run) return new Uint8Array(0);
    if (!this.#highSurrogate) return this.#take(this.#run.end());
    const last = this.push(new Uint8Array(0));  // the lone half, as a string encodes it
    if (!this.#run) return last;
    return joined([last, this.#take(this.#run.end())]);
  }

  // The bytes of a chunk: a high surrogate that ended the string before goes in front (with
  // a string's second half it is one character; alone, what a string encodes it as), and one
  // that ends this string is held back for the next chunk.
  #joinSurrogates(chunk) {
    const held = this.#highSurrogate;
    this.#highSurrogate = '';
    if (typeof chunk !== 'string') return held ? joined([encoder.encode(held), asBytes(chunk)]) : asBytes(chunk);
    let text = held + chunk;
    const last = text.charCodeAt(text.length - 1);
    if (last >= 0xd800 && last <= 0xdbff) {
      this.#highSurrogate = text.slice(-1);
      text = text.slice(0, -1);
    }
    return encoder.encode(text);
  }

  /** Abandons the conversion, giving the engine's memory back; nothing more is read. */
  free() {
    if (!this.#run) return;
    abandoned.unregister(this);
    this.#run.delete();
    this.#run = null;
  }

  [Symbol.dispose]() {
    this.free();
  }

  #take(raw) {
    if (raw.reports) this.reports.push(...reports(raw.reports));
    if (raw.error) this.error = new VelkError(raw.error);
    this.#pending = raw.pending;
    this.#decided = raw.decided;
    if (raw.ended) this.free();
    return raw.output;
  }
}
