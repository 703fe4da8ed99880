// devanagari-iso15919 and iso15919-devanagari against @indic-transliteration/sanscript's ISO
// 15919 ("iso"), on real Devanagari words, one a line:
//   node iso15919.js SANSCRIPT_DIR WORDS ISO GOT_ISO BACK
// WORDS holds the words, GOT_ISO what devanagari-iso15919 wrote for them, BACK what
// iso15919-devanagari wrote for GOT_ISO; ISO is written here, sanscript's spelling of each
// word. Every word must come out as sanscript writes it and come back, but for the classes
// below, which are counted.
"use strict";
const fs = require("fs");
const [dir, wordsFile, isoFile, gotFile, backFile] = process.argv.slice(2);
const S = require(dir);
const lines = (name) => fs.readFileSync(name, "utf8").split("\n").slice(0, -1).map((l) => l.normalize("NFC"));
const words = lines(wordsFile);
if (!gotFile) {
  fs.writeFileSync(isoFile, words.map((w) => S.t(w, "devanagari", "iso")).join("\n") + "\n");
  process.exit(0);
}
const iso = lines(isoFile);
const got = lines(gotFile);
const back = lines(backFile);
const NUKTA_BASES = "\u0915\u0916\u0917\u091c\u0921\u0922\u092b\u092f";
const CLASSES = [
  // sanscript reads a nukta only composed with its letter (क़ U+0958): after the letter, as
  // the dictionaries write it, it copies the sign into the romanisation.
  { name: "a nukta sanscript does not read", test: (w) => /\u093c/.test(w) },
  // An a (inherent or not) followed by the vowel a, i or u comes back as one vowel: ā, ai, au.
  { name: "a + a, a + i, a + u", test: (w) => /[\u0905-\u0939\u093c\u093e-\u094c][\u0905\u0907\u0909]/.test(w) },
  // ISO 15919 writes ॐकार and ओंकार alike (ōṁkāra), and the tables read the second.
  { name: "om sign in a word", test: (w) => /\u0950[\u0900-\u097f]/.test(w) },
  // The avagraha is a ' after a letter: at the start of a word, a ' is a quote.
  { name: "an avagraha after no letter", test: (w) => /(^|[^\u0901-\u0963])\u093d/.test(w) },
  // A nukta on a letter that has no letter with a nukta, a sign after no consonant, a vowel
  // after a virama.
  { name: "malformed words", test: (w) => new RegExp(`[^${NUKTA_BASES}]\u093c|(^|[\\s\u093e-\u094d])[\u093e-\u094d]|\u094d[\u0905-\u0914]`).test(w) },
];
const counted = new Map(CLASSES.map((c) => [c.name, 0]));
let failed = 0;
for (let k = 0; k < words.length; k += 1) {
  const w = words[k];
  for (const [what, ok] of [["devanagari-iso15919", got[k] === iso[k]], ["the way back", back[k] === w]]) {
    if (ok) continue;
    const explained = CLASSES.find((c) => c.test(w));
    if (explained) {
      counted.set(explained.name, counted.get(explained.name) + 1);
    } else if (failed++ < 20) {
      console.log(`FAIL: ${what}: ${w}: sanscript ${iso[k]}, velk ${got[k]}, back ${back[k]}`);
    }
  }
}
console.log(`${words.length} words: ${[...counted].map(([n, c]) => `${c} ${n}`).join(", ")}`);
process.exit(failed > 0 ? 1 : 0);
