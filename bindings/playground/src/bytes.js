// Places in bytes and places in the decoded text. velk counts bytes; the editors count UTF-16
// code units of the text decoded as UTF-8 (each invalid sequence one U+FFFD). A map keeps a
// checkpoint every few KiB, at the start of a UTF-8 sequence, and decodes from the nearest one,
// so that a place costs a few KiB of decoding whatever the size of the text.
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

  static lastAtOrBefore(marks, at) {
    let low = 0;
    let high = marks.length;
    while (low < high) {
      const mid = (low + high) >>> 1;
      if (marks[mid] <= at) low = mid + 1;
      else high = mid;
    }
    return Math.max(low - 1, 0);
  }

  /** The text place of byte `at` (of the character it is part of). */
  charAt(at) {
    const k = Utf8Map.lastAtOrBefore(this.byteMarks, at);
    let end = Math.min(at, this.bytes.length);
    while (end > this.byteMarks[k] && isContinuation(this.bytes[end])) end -= 1;
    return this.charMarks[k] + decoder.decode(this.bytes.subarray(this.byteMarks[k], end)).length;
  }

  /** The byte place of text place `at`; `slice(from, to)` gives the text between two places. */
  byteAt(at, slice) {
    const k = Utf8Map.lastAtOrBefore(this.charMarks, at);
    return this.byteMarks[k] + new TextEncoder().encode(slice(this.charMarks[k], at)).length;
  }
}

/** Bytes as a pattern file would write them in a quoted string. */
export function quotedBytes(text) {
  let out = '';
  for (const ch of text) {
    if (ch === '"' || ch === '\\') out += `\\${ch}`;
    else if (ch === '\n') out += '\\n';
    else if (ch === '\t') out += '\\t';
    else if (ch < ' ') out += `\\h${ch.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0')}`;
    else out += ch;
  }
  return out;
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
