// Places in bytes and places in the decoded text. velk counts bytes; the editors count UTF-16
// code units of the text decoded as UTF-8 (each invalid sequence one U+FFFD). A map keeps a
// checkpoint every few KiB, at the start of a UTF-8 sequence, and decodes from the nearest one,
// so that a place costs a few KiB of decoding whatever the size of the text.
import { lastAtOrBefore } from '../../wasm/package/search.js';

const step = 4096;
const decoder = new TextDecoder();
const isContinuation = (b) => (b & 0xc0) === 0x80;

export class Utf8Map {
  constructor(bytes) {
    this.bytes = bytes;
    this.byteMarks = [0];
    this.charMarks = [0];
    let chars = 0;
    let from = 0;
    for (let at = step; at < bytes.length; at += step) {
      while (at < bytes.length && isContinuation(bytes[at]) && at - from < 2 * step) at += 1;
      chars += decoder.decode(bytes.subarray(from, at)).length;
      this.byteMarks.push(at);
      this.charMarks.push(chars);
      from = at;
    }
  }

  // The mark at or before `at` (the first, at 0, before any).
  static markBefore(marks, at) {
    return Math.max(lastAtOrBefore(marks, at), 0);
  }

  /** The text place of byte `at` (of the character it is part of). */
  charAt(at) {
    const k = Utf8Map.markBefore(this.byteMarks, at);
    let end = Math.min(at, this.bytes.length);
    while (end > this.byteMarks[k] && isContinuation(this.bytes[end])) end -= 1;
    return this.charMarks[k] + decoder.decode(this.bytes.subarray(this.byteMarks[k], end)).length;
  }

  /** The byte place of text place `at`; `slice(from, to)` gives the text between two places. */
  byteAt(at, slice) {
    const k = Utf8Map.markBefore(this.charMarks, at);
    return this.byteMarks[k] + new TextEncoder().encode(slice(this.charMarks[k], at)).length;
  }
}

const strict = new TextDecoder('utf-8', { fatal: true });

// The length of the UTF-8 character at `at` of `bytes` (1 for ASCII), or 0 where the bytes
// there are no character: the browser's own decoder tells.
function characterLength(bytes, at) {
  const b = bytes[at];
  const n = b < 0x80 ? 1 : b >= 0xc2 && b <= 0xdf ? 2 : b >= 0xe0 && b <= 0xef ? 3 : b >= 0xf0 && b <= 0xf4 ? 4 : 0;
  if (n <= 1 || at + n > bytes.length) return n > 1 ? 0 : n;
  try {
    strict.decode(bytes.subarray(at, at + n));
    return n;
  } catch {
    return 0;
  }
}

/**
 * Bytes as a pattern file may write them in a quoted string: UTF-8 characters as they are,
 * quotes and backslashes escaped, newline and tab as \n and \t, and any other byte outside
 * printable ASCII (a control, or a byte that is no UTF-8) as \hXX.
 */
export function quotedBytes(bytes) {
  let out = '';
  for (let i = 0; i < bytes.length;) {
    const n = characterLength(bytes, i);
    if (n > 1) {
      out += decoder.decode(bytes.subarray(i, i + n));
      i += n;
      continue;
    }
    const b = bytes[i];
    if (b === 0x22 || b === 0x5c) out += `\\${String.fromCharCode(b)}`;
    else if (b === 0x0a) out += '\\n';
    else if (b === 0x09) out += '\\t';
    else if (b < 0x20 || b >= 0x7f) out += `\\h${b.toString(16).toUpperCase().padStart(2, '0')}`;
    else out += String.fromCharCode(b);
    i += 1;
  }
  return out;
}

/**
 * The bytes `bytes[offset, offset + length)` that a report is about, taken on to the end of
 * the UTF-8 character their last byte begins or is part of: a table that reports a character
 * it does not map at its first byte is shown the whole character.
 */
export function reportedBytes(bytes, offset, length) {
  let start = offset + Math.max(length, 1) - 1;
  while (start > offset && (bytes[start] & 0xc0) === 0x80) start -= 1;
  const n = characterLength(bytes, start);
  return bytes.subarray(offset, Math.max(offset + length, start + n));
}

/** Whether `bytes` are valid UTF-8 (so that the text editor holds them exactly). */
export function isUtf8(bytes) {
  try {
    new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    return true;
  } catch {
    return false;
  }
}

// The URL fragment that carries a table and an input: each compressed, then base64url.
async function squeezed(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  const packed = new Uint8Array(await new Response(stream).arrayBuffer());
  let binary = '';
  for (let i = 0; i < packed.length; i += 0x8000) binary += String.fromCharCode(...packed.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// The largest text the page holds in an editor, as an input, a table or an output. Past about
// 512 Mi characters a browser's string cannot hold it (chromium decodes such bytes to an empty
// string and says nothing), and an input must leave room for its output in the engine's 2 GB.
export const largestText = 256 << 20;

/** A link's table or input that unpacks to more than `largestText` bytes. */
export class TooLarge extends Error {
  constructor(part) {
    super(`the link's ${part} is more than ${largestText >> 20} MiB unpacked`);
    this.part = part;
  }
}

// Unpacks a part of a link, and stops as soon as it is larger than the page takes: a link of a
// few hundred KB can unpack to gigabytes.
async function unsqueezed(text, part) {
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  const packed = Uint8Array.from(binary, (c) => c.charCodeAt(0));
  const reader = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const chunks = [];
  let size = 0;
  for (let piece = await reader.read(); !piece.done; piece = await reader.read()) {
    size += piece.value.length;
    if (size > largestText) {
      await reader.cancel();
      throw new TooLarge(part);
    }
    chunks.push(piece.value);
  }
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

export async function fragmentOf({ name, table, input }) {
  const parts = [`n=${encodeURIComponent(name)}`, `t=${await squeezed(table)}`, `i=${await squeezed(input)}`];
  return `#${parts.join('&')}`;
}

/** The table and input a fragment carries, or null when it carries none. */
export async function fromFragment(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, ''));
  if (!fields.has('t') || !fields.has('i')) return null;
  return { name: fields.get('n') ?? 'velk.pat', table: await unsqueezed(fields.get('t'), 'table'),
    input: await unsqueezed(fields.get('i'), 'input') };
}
