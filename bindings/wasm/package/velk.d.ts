// Type declarations of the velk package (velk.js for node, velk.browser.js elsewhere).
/// <reference lib="esnext.disposable" />

/** A text for velk: a string is encoded as UTF-8, bytes are taken as they are. */
export type Text = string | Uint8Array | ArrayBuffer | ArrayBufferView;

/** What init may be handed: the .wasm's URL, a Response (or a promise of one), its bytes, or its module. */
export type WasmSource =
  | string
  | URL
  | Response
  | PromiseLike<Response>
  | ArrayBuffer
  | ArrayBufferView
  | WebAssembly.Module;

/**
 * Loads the engine, once, from `source` or from velk-core.wasm beside the module. In node the
 * import has done it; in browsers and workers, await it before anything else.
 */
export function init(source?: WasmSource): Promise<void>;

export const version: string;
/** The longest text a pattern can match (50). */
export const windowSize: number;

export type ReportKind =
  | 'illegalline'
  | 'illegalcharacter'
  | 'errorpattern'
  | 'modeatend'
  | 'zerobyte'
  | 'unknowncommand'
  | 'illegaltable'
  | 'unknownaction'
  | 'pushbackfull';

/**
 * One message of velk, with its place. Places in an input count bytes from its start, lines
 * and columns from 1, columns in bytes (`column`) and in characters (`charColumn`: a valid
 * UTF-8 sequence is one, any other byte one); in a pattern file, its physical lines and byte
 * columns.
 */
export interface Report {
  kind: ReportKind;
  /** The table in force, or the table named; -1 where none is. */
  table: number;
  /** Bytes from the start (-1: not known). */
  offset: number;
  /** 0: not known. */
  line: number;
  column: number;
  /** The column in characters (0: not known, as in a pattern file). */
  charColumn: number;
  /** The line velk's message gives ("near line"). */
  nearLine: number;
  /** What it is about (the character, the match, the line, the word), decoded as UTF-8. */
  text: string;
  bytes: Uint8Array;
  /** The pattern's line in the pattern file (0: none). */
  patternLine: number;
  /** zerobyte: how many bytes were not translated. */
  count: number;
  /** Exactly what velk writes for it, line end included. */
  message: string;
  messageBytes: Uint8Array;
}

/** What ends a run or a load: velk's exit status and its exact message. */
export class VelkError extends Error {
  /** 1 unknown command or table number, push-back full; 3 no memory; 4 unknown action code. */
  status: number;
  messageBytes: Uint8Array;
  /** Its place; null where it has none (a pattern file that cannot be read). */
  where: Report | null;
  /** From Tables.fromText: what velk reported before it stopped. */
  reports?: Report[];
}

export type PatternFate = 'stored' | 'duplicate' | 'empty' | 'toolong';

/** A pattern line of the pattern file, and what became of it. */
export interface PatternLine {
  line: number;
  column: number;
  table: number;
  pattern: string;
  patternBytes: Uint8Array;
  /** The action code ('p', '0'-'9', 'f', 'e', 'c', 's', 't', 'T' or another); '' without one. */
  code: string;
  /** The replacement or message text. */
  text: string;
  textBytes: Uint8Array;
  fate: PatternFate;
  /** A duplicate: the line of the definition that stays. */
  winner: number;
}

/** One decision of the translation. */
export interface Decision {
  /** Where it begins in the input, in bytes; `end` is where the next one begins. */
  offset: number;
  end: number;
  line: number;
  column: number;
  /** The table in force when it was taken. */
  table: number;
  /** How many bytes the match holds (1 when nothing matched). */
  length: number;
  matched: boolean;
  /** The pattern's line in the pattern file (0: unmatched). */
  patternLine: number;
  pattern: PatternLine | undefined;
  /** The characters it looked at (at most 50). */
  window: Uint8Array;
  /** The part of the output it wrote: bytes outStart to outEnd. */
  outStart: number;
  outEnd: number;
  written: Uint8Array;
}

/** The decisions of a traced conversion, in order. */
export class Trace implements Iterable<Decision> {
  readonly length: number;
  /** The decisions as a typed array per field, cheap to pass to another thread. */
  readonly columns: {
    offset: Uint32Array;
    length: Uint32Array;
    line: Uint32Array;
    column: Uint32Array;
    table: Uint32Array;
    patternLine: Uint32Array;
    matched: Uint32Array;
    outStart: Uint32Array;
  };
  at(index: number): Decision | undefined;
  /** The decision that wrote output byte `offset`. */
  atOutput(offset: number): Decision | undefined;
  /** The decision that read input byte `offset`. */
  atInput(offset: number): Decision | undefined;
  [Symbol.iterator](): Iterator<Decision>;
}

/**
 * The result of a conversion. velk's errors do not throw: `error` is set and `output` holds
 * what was written before it, as the command leaves it in its output file.
 */
export class Conversion {
  output: Uint8Array;
  /** The output decoded as UTF-8. */
  readonly text: string;
  reports: Report[];
  error: VelkError | null;
  /** velk's exit status for the run: 0, or the error's. */
  status: number;
  /** Bytes of input translated. */
  consumed: number;
  /** Set by Tables.trace. */
  trace: Trace | null;
  /**
   * What the command writes on standard error for the run, after the pattern file's own
   * messages (Tables.messages).
   */
  readonly messages: string;
  readonly messageBytes: Uint8Array;
}

export type Severity = 'error' | 'warning' | 'note';

export interface Diagnostic {
  line: number;
  column: number;
  severity: Severity;
  text: string;
}

/** One thing a run reports, at the exact place in the input. */
export interface Finding {
  /**
   * illegal: a character no pattern of a restrictive table matches; copied: one copied
   * unmatched; errorpattern: an "e" pattern matched; other: the mode at the end, an unknown
   * code, a zero byte, a read error.
   */
  kind: 'illegal' | 'copied' | 'errorpattern' | 'other';
  line: number;
  /** In bytes. */
  column: number;
  /** In characters (a UTF-8 character is one). */
  charColumn: number;
  offset: number;
  /**
   * An "e" pattern, an unknown code: the pattern's line; the mode at the end: the line of the
   * switch that entered the table; else 0.
   */
  patternLine: number;
  severity: Severity;
  /** illegal, copied: the character's bytes (a UTF-8 sequence is one); a match: its bytes. */
  bytes: Uint8Array;
  /**
   * ...named readably: 'w', U+00E9 'é', \h80; a match that ends inside a UTF-8 character by
   * that character, a longer one as a quoted text.
   */
  character: string;
  /** What velkcheck prints after the severity. */
  text: string;
}

export interface CheckResult {
  findings: Finding[];
  /** For each entry of Tables.patterns, how often it matched. */
  fired: number[];
  /** No finding: velk would report nothing. */
  clean: boolean;
}

export interface CoverageLine extends PatternLine {
  count: number;
}

export interface Inversion {
  /** The reverse pattern file; null when a code other than p or f makes one impossible. */
  text: string | null;
  bytes: Uint8Array | null;
  /** About lines of the forward file: what cannot come back. */
  diagnostics: Diagnostic[];
}

export interface LoadOptions {
  /** The name velk's messages give the pattern file (default "velk.pat"). */
  name?: string;
  /** Compile every table as one too large for an automaton (the same results). */
  withoutAutomata?: boolean;
}

/** How a table source is compiled (velk-source(5)), as velkcheck --compile's options. */
export interface SourceOptions {
  /** The source's file name: its includes are named beside it (default "source.velk"). */
  name?: string;
  /** The options set, as velkcheck -D NAME. */
  defines?: string[];
  /** Compile the source's inverse. */
  inverse?: boolean;
  /** The included files' texts: a function of a path (null: none there), or texts by path. */
  include?: ((path: string) => Text | null | undefined) | Record<string, Text> | null;
}

/** A place in a source: its file, its line and byte column from 1 (0: none). */
export interface SourcePlace {
  file: string;
  line: number;
  column: number;
}

export interface SourceDiagnostic extends SourcePlace {
  severity: Severity;
  text: string;
}

/** What a table converts from or to: a label, an ISO 15924 script and a BCP 47 language tag. */
export interface CatalogSide {
  label: string;
  script: string;
  language: string;
}

/** A table as its source states it (velkcheck --list). */
export interface CatalogEntry {
  name: string;
  description: string;
  from: CatalogSide;
  to: CatalogSide;
  example: { input: string; output: string; inputBytes: Uint8Array; outputBytes: Uint8Array } | null;
  source: string;
  /** The options it is compiled with. */
  defines: string[];
  /** It is the source's inverse. */
  inverse: boolean;
  /** The options the source declares. */
  options: { name: string; description: string }[];
}

/** A source compiled. */
export interface Compilation {
  /** The pattern file; empty when the source has errors. */
  patternFile: string;
  patternBytes: Uint8Array;
  diagnostics: SourceDiagnostic[];
  /** The diagnostics as velkcheck prints them, one a line. */
  messages: string;
  /** Where each line of the pattern file came from, from its first. */
  origins: SourcePlace[];
  catalog: CatalogEntry;
  variants: CatalogEntry[];
  files: string[];
  failed: boolean;
  cannotRead: boolean;
}

/** Compiles a table source as velkcheck --compile does. */
export function compileSource(sourceText: Text, options?: SourceOptions): Compilation;

/** The tables a source states: its own, its inverse, its variants. */
export function catalogOf(sourceText: Text, options?: { name?: string }): CatalogEntry[];

/**
 * A conversion fed chunk by chunk (Tables.stream), by velk's engine itself. Each push gives the
 * output velk has decided, in whichever table is in force: exactly what velk reading the chunks
 * from a pipe writes before it waits for the next. `pending` is the input whose output is not
 * decided yet, the last window a longer match could still extend (at most 49 bytes); a comment
 * or control word passed through comes out as it arrives. end() gives the rest. The pieces
 * together, the reports, the error and the status are those of Tables.convert over all the
 * chunks, but that a zero byte ends the input with no report of what followed it. free() (or
 * `using`) gives the engine's memory back before the end.
 */
export class Stream implements Disposable {
  private constructor();
  /**
   * Converts `chunk` as the input's next bytes; returns the output decided so far. A string may
   * end between the two halves of a surrogate pair: the character is converted whole with the
   * next chunk.
   */
  push(chunk: Text): Uint8Array;
  /** Ends the input; returns the rest of the output. */
  end(): Uint8Array;
  /** Abandons the conversion: nothing more is read. */
  free(): void;
  [Symbol.dispose](): void;
  /** The input whose output is not decided yet: the input's last bytes. */
  readonly pending: Uint8Array;
  /** Bytes of input whose output has been given. */
  readonly consumed: number;
  /** Whether the input has ended (end(), a zero byte, an error, or free()). */
  readonly ended: boolean;
  /** What velk reported so far, each at its place in the whole input. */
  reports: Report[];
  /** The error that ended the conversion (an unknown action code), or null. */
  error: VelkError | null;
  readonly status: number;
}

/** The ten pattern tables of one pattern file, compiled. */
export class Tables implements Disposable {
  private constructor();
  /** Reads a pattern file's text as velk reads its file; throws VelkError where velk stops. */
  static fromText(patternText: Text, options?: LoadOptions): Tables;
  /**
   * In node: the pattern file `path`, its messages naming it `path` as velk's do. Throws
   * VelkError (status 2, "velk: can't open PATH") when it cannot be read, TypeError for a
   * path with a zero byte.
   */
  static fromFile(path: string | URL, options?: LoadOptions): Tables;
  /** A table source compiled and read; throws VelkError with the compiler's diagnostics. */
  static fromSource(sourceText: Text, options?: SourceOptions): Tables;
  /** In node: the source file `path`, its includes from the file system. */
  static fromSourceFile(path: string, options?: SourceOptions): Tables;
  /** Where pattern line `line` is defined: FILE:LINE in the source, for tables compiled from one. */
  placeOf(line: number): string;
  readonly name: string;
  /** What velk reported while reading the pattern file, in order. */
  readonly reports: Report[];
  /** Their messages, exactly as velk writes them. */
  readonly messages: string;
  readonly messageBytes: Uint8Array;
  /** Every pattern line up to "@end", in file order. */
  readonly patterns: PatternLine[];
  patternAt(line: number): PatternLine | undefined;
  /** Whether table `table` (0-9; another number throws a RangeError) is restrictive. */
  restrictive(table: number): boolean;
  holdsPatterns(table: number): boolean;
  /**
   * What table `table` (0-9) becomes for the translation loop, and why, in words (velkcheck
   * -v).
   * @example
   * const tables = Tables.fromText('"a" p "b"\n');
   * console.log(tables.machinery(0));   // 'byte map...'
   */
  machinery(table: number): string;
  /** Converts `input` from table 0, as velk converts a file. */
  convert(input: Text): Conversion;
  /**
   * A conversion fed chunk by chunk: see Stream.
   * @example
   * const tables = Tables.fromText('"kh" p "x"\n"k" p "c"\n');
   * const stream = tables.stream();
   * const decoder = new TextDecoder();
   * let shown = decoder.decode(stream.push('k'), { stream: true });   // '': "kh" may follow
   * shown += decoder.decode(stream.push('hk'), { stream: true });     // 'x': the last k waits
   * shown += decoder.decode(stream.end());                            // 'xc'
   * console.log(shown, stream.pending.length, stream.reports);
   */
  stream(): Stream;
  /** convert, keeping every decision in `trace` (slower: one decision at a time). */
  trace(input: Text): Conversion & { trace: Trace };
  /** velkcheck's check of a run of `input`. */
  check(input: Text, options?: { unmatched?: boolean; name?: string }): CheckResult;
  /** Each pattern line with how often it matched `input`. */
  coverage(input: Text): CoverageLine[];
  /** The reverse of a table of replacements. */
  invert(): Inversion;
  /** Gives the compiled tables' memory back; the object cannot be used after. */
  free(): void;
  /** free(), for `using tables = Tables.fromText(...)`. */
  [Symbol.dispose](): void;
}

/** velkcheck's diagnostics of a pattern file, in the order of their places. */
export function lint(patternText: Text): { diagnostics: Diagnostic[]; errors: boolean };

/** Loads `patternText`, converts `input` and frees the tables. */
export function convert(patternText: Text, input: Text, options?: LoadOptions): Conversion;
