// Characters the page can only show as empty boxes: those that no font of the page's stack
// has, nor any font the browser falls back to. Such a character is drawn as the missing-glyph
// box of the first font, exactly as an unassigned code point is; one that a font has is drawn
// otherwise (a different advance, or other pixels). Each character is tried once.
const unassigned = '\u0378';
const size = 32;

// Characters that are not drawn on their own: marks (drawn on the letter before them), format
// and control characters, blanks, private use, surrogates and unassigned code points.
const notDrawn = /[\p{M}\p{C}\p{Z}]/u;

// The scripts a note names, with what to install and Debian's and Ubuntu's package of it
// (Windows and macOS have fonts for these, named in the page's font stack); any other
// character counts among the symbols. A character belongs to the first script whose
// characters include it (the dandas to Devanagari).
const noto = (name) => `a ${name} font, such as Noto Sans ${name} (Debian and Ubuntu: fonts-noto-core)`;
const latin = (name) => `a ${name} font, such as DejaVu Sans or Noto Sans (fonts-dejavu-core, fonts-noto-core)`;
const cjk = (name) => `a ${name} font, such as Noto Sans CJK (fonts-noto-cjk)`;
const scripts = [
  ['Devanagari', 'a Devanagari font, such as Noto Sans Devanagari (Debian and Ubuntu: fonts-noto-core) or '
    + 'Lohit Devanagari (fonts-lohit-deva)'],
  ['Latin', latin('Latin')],
  ['Greek', latin('Greek')],
  ['Cyrillic', latin('Cyrillic')],
  ['Hebrew', latin('Hebrew')],
  ['Thai', 'a Thai font, such as Noto Sans Thai (fonts-noto-core) or the TLWG fonts (fonts-thai-tlwg)'],
  ...['Arabic', 'Bengali', 'Gurmukhi', 'Gujarati', 'Oriya', 'Tamil', 'Telugu', 'Kannada', 'Malayalam', 'Sinhala']
    .map((name) => [name, noto(name)]),
  ...['Han', 'Hiragana', 'Katakana', 'Hangul'].map((name) => [name, cjk(name)]),
].map(([name, install]) => ({ name, install, test: new RegExp(`\\p{Script_Extensions=${name}}`, 'u') }));
const symbols = { name: 'Symbols', install: 'a font with them, such as Noto Sans Symbols 2 or Noto Sans Math '
  + '(fonts-noto-core), or Noto Sans CJK (fonts-noto-cjk)' };

export const scriptOf = (ch) => scripts.find((s) => s.test.test(ch)) ?? symbols;

export class GlyphCheck {
  /** Tries characters in the CSS font family `family` (a list of fonts, as the page gives). */
  constructor(family) {
    const canvas = document.createElement('canvas');
    canvas.width = size;
    canvas.height = size;
    this.context = canvas.getContext('2d', { willReadFrequently: true });
    this.context.font = `${size - 8}px ${family}`;
    this.context.textBaseline = 'middle';
    this.box = this.drawn(unassigned);
    this.boxWidth = this.context.measureText(unassigned).width;
    this.known = new Map();
  }

  drawn(ch) {
    this.context.clearRect(0, 0, size, size);
    this.context.fillText(ch, 2, size / 2);
    return this.context.getImageData(0, 0, size, size).data;
  }

  /** Whether `ch` shows as the missing-glyph box. */
  missing(ch) {
    let found = this.known.get(ch);
    if (found === undefined) {
      found = !notDrawn.test(ch) && this.context.measureText(ch).width === this.boxWidth
        && this.drawn(ch).every((v, k) => v === this.box[k]);
      this.known.set(ch, found);
    }
    return found;
  }

  /** The scripts of `texts` with characters shown as boxes: [{ name, install, characters }]. */
  missingScripts(texts) {
    const seen = new Set();
    for (const text of texts) {
      for (const [run] of text.matchAll(/[^\0-\x7f]+/g)) {
        for (const ch of run) seen.add(ch);
      }
    }
    const found = new Map();
    for (const ch of seen) {
      if (!this.missing(ch)) continue;
      const script = scriptOf(ch);
      if (!found.has(script.name)) found.set(script.name, { ...script, characters: [] });
      found.get(script.name).characters.push(ch);
    }
    return [...found.values()];
  }
}
