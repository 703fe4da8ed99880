// The playground's conversions, off the page's thread: lint, load, convert with its trace,
// coverage and the round trip, by the velk package. The page sends a request whenever the
// table or the input changes and shows only the answers to its latest; each answer comes in
// stages (diagnostics, output, coverage), so that the output shows before the coverage.
import * as velk from './velk/velk.browser.js';

await velk.init();

// Inputs up to this size are traced (a trace holds a few words per decision) and their
// pattern lines' coverage counted; larger ones are only converted.
const traceLimit = 2 << 20;

let loaded = { text: null, name: null, tables: null, error: null };

function tablesFor(text, name) {
  if (loaded.text === text && loaded.name === name) return loaded;
  loaded.tables?.free();
  loaded = { text, name, tables: null, error: null };
  try {
    loaded.tables = velk.Tables.fromText(text, { name });
  } catch (error) {
    if (!(error instanceof velk.VelkError)) throw error;
    loaded.error = { status: error.status, message: error.message, line: error.where.line,
      reports: error.reports.map(plainReport) };
  }
  return loaded;
}

// A report as the page needs it: its bytes copied, for a subarray would carry its whole buffer.
function plainReport(r) {
  return { kind: r.kind, offset: r.offset, line: r.line, column: r.column, charColumn: r.charColumn,
    length: r.bytes.length, bytes: r.bytes.slice(), message: r.message, patternLine: r.patternLine,
    table: r.table };
}

const plainPattern = (p) => ({ line: p.line, table: p.table, pattern: p.pattern,
  patternBytes: p.patternBytes, code: p.code, text: p.text, fate: p.fate, winner: p.winner });

function answer(id, stage, body, transfer = []) {
  postMessage({ id, stage, ...body }, transfer);
}

function run({ id, table, name, input }) {
  const started = performance.now();
  answer(id, 'lint', { diagnostics: velk.lint(table).diagnostics });
  const { tables, error } = tablesFor(table, name);
  if (!tables) return answer(id, 'failed', { error });
  const traced = input.length <= traceLimit;
  const conversion = traced ? tables.trace(input) : tables.convert(input);
  const output = conversion.output;
  const trace = conversion.trace?.columns ?? null;
  const transfer = [output.buffer, ...(trace ? Object.values(trace).map((c) => c.buffer) : [])];
  answer(id, 'output', {
    output,
    reports: [...tables.reports, ...conversion.reports].map(plainReport),
    loadReports: tables.reports.length,
    error: conversion.error && { status: conversion.error.status, message: conversion.error.message,
      where: conversion.error.where && plainReport(conversion.error.where) },
    status: conversion.status,
    trace,
    patterns: tables.patterns.map(plainPattern),
    milliseconds: performance.now() - started,
  }, transfer);
  if (traced) answer(id, 'coverage', { fired: tables.check(input).fired });
}

// The reverse of the table, and the output converted back through it.
function roundTrip({ id, table, name, output, input }) {
  const { tables } = tablesFor(table, name);
  if (!tables) return answer(id, 'roundtrip', { text: null, diagnostics: [] });
  const reverse = tables.invert();
  let back = null;
  if (reverse.text !== null) {
    const backTables = velk.Tables.fromText(reverse.text, { name: 'reverse.pat' });
    back = backTables.convert(output).output;
    backTables.free();
  }
  let differs = -1;
  if (back) {
    const n = Math.min(back.length, input.length);
    differs = 0;
    while (differs < n && back[differs] === input[differs]) differs += 1;
    if (differs === n && back.length === input.length) differs = -1;
  }
  answer(id, 'roundtrip', { text: reverse.text, diagnostics: reverse.diagnostics, back, differs });
}

onmessage = ({ data }) => {
  if (data.kind === 'run') {
    run(data);
  } else if (data.kind === 'roundtrip') {
    roundTrip(data);
  }
};

postMessage({ stage: 'ready', version: velk.version });
