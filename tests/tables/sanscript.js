// The Sanskrit tables against an independent transliterator, @indic-transliteration/sanscript:
// `node sanscript.js SANSCRIPT_DIR words` writes a word list in Harvard-Kyoto and what
// sanscript makes of it in each scheme; `node sanscript.js SANSCRIPT_DIR compare EXPECTED GOT
// NAME` lists every word where velk's output differs, and fails if any does.
"use strict";
const fs = require("fs");
const [dir, mode, ...rest] = process.argv.slice(2);
const S = require(dir);

if (mode === "words") {
  // A fixed pseudo-random word list: syllables of a consonant or two and a vowel, sometimes
  // ending in a consonant, the anusvara or the visarga, over every letter of the schemes.
  const consonants = ["k", "kh", "g", "gh", "G", "c", "ch", "j", "jh", "J", "T", "Th", "D", "Dh",
    "N", "t", "th", "d", "dh", "n", "p", "ph", "b", "bh", "m", "y", "r", "l", "v", "z", "S", "s", "h"];
  const vowels = ["a", "A", "i", "I", "u", "U", "R", "RR", "lR", "e", "ai", "o", "au"];
  const finals = ["", "", "", "M", "H", "t", "m", "n", "k"];
  let seed = 12345;
  const random = (n) => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
  const words = [];
  for (let w = 0; w < 3000; w++) {
    let word = random(5) === 0 ? vowels[random(vowels.length)] : "";
    for (let s = 1 + random(4); s > 0; s--) {
      word += consonants[random(consonants.length)];
      if (random(6) === 0) word += consonants[random(consonants.length)];
      let vowel = vowels[random(vowels.length)];
      // "a" followed by "i" or "u" would read as a diphthong in any scheme; keep them apart.
      if (word.endsWith("a") && (vowel[0] === "i" || vowel[0] === "u")) vowel = "A";
      word += vowel;
    }
    word += finals[random(finals.length)];
    // Where the schemes themselves are ambiguous or sanscript reads more into a spelling than
    // the letters, the word is left out (each would be a disagreement that proves nothing):
    //   - "zh": sanscript's Harvard-Kyoto takes it for the Vedic letter (IAST "ḻ"), not z + h;
    //   - "oM": sanscript writes IAST "oṃ" as the om sign (Harvard-Kyoto "OM", Devanagari ॐ);
    //   - the vowel R followed by r: Velthuis writes both ṛ + r and ṝ as ".rr".
    if (/zh|oM|R+r/.test(word.replace(/lR+/g, "L"))) { w--; continue; }
    words.push(word);
  }
  const write = (name, list) => fs.writeFileSync(name, list.join("\n") + "\n");
  const iast = words.map((w) => S.t(w, "hk", "iast"));
  write("words.hk", words);
  write("words.iast", iast);
  write("words.hk-from-iast", iast.map((w) => S.t(w, "iast", "hk")));
  write("words.velthuis", iast.map((w) => S.t(w, "iast", "velthuis")));
  write("words.itrans", iast.map((w) => S.t(w, "iast", "itrans")));
  write("words.devanagari", words.map((w) => S.t(w, "hk", "devanagari")));
} else {
  const [expected, got, name] = rest;
  const a = fs.readFileSync(expected, "utf8").split("\n");
  const b = fs.readFileSync(got, "utf8").split("\n");
  const source = fs.readFileSync(rest[3] || expected, "utf8").split("\n");
  let differ = 0;
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    if (a[i] !== b[i]) {
      if (differ < 20) console.log(`${name}: word ${i + 1} "${source[i]}": sanscript "${a[i]}", velk "${b[i]}"`);
      differ++;
    }
  }
  console.log(`${name}: ${a.length - 1} words, ${differ} differ`);
  process.exit(differ === 0 ? 0 : 1);
}
