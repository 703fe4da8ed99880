// The Sanskrit tables against an independent transliterator, @indic-transliteration/sanscript:
//   node sanscript.js SANSCRIPT_DIR words
//     writes a word list in Harvard-Kyoto and what sanscript makes of it in each scheme;
//   node sanscript.js SANSCRIPT_DIR dictionary FILE...
//     reads real Devanagari words (one a line), and writes them (dict.devanagari) with what
//     sanscript makes of them in each romanisation (dict.SCHEME) and back (dict.SCHEME.back);
//   node sanscript.js SANSCRIPT_DIR compare EXPECTED GOT NAME SOURCE [ORIGIN [REFERENCE]]
//     lists the words where velk's output (GOT) differs from sanscript's (EXPECTED), both in
//     Unicode's composed form; a difference that one of the known classes below explains
//     (judged on the Devanagari word ORIGIN, or on REFERENCE, the word in the table's target)
//     is counted under it, any other fails.
"use strict";
const fs = require("fs");
const [dir, mode, ...rest] = process.argv.slice(2);
const S = require(dir);
const read = (name) => fs.readFileSync(name, "utf8").split("\n");
const write = (name, list) => fs.writeFileSync(name, list.join("\n") + "\n");
const ROMAN = ["iast", "hk", "velthuis", "itrans"];

// Where the tables and sanscript differ on purpose, by what the Devanagari word holds (or,
// for the first, by what velk gives). Each class is listed, with its reason, in
// tables/README.md.
const NUKTA_BASES = "\u0915\u0916\u0917\u091c\u0921\u0922\u092b\u092f\u0928\u0930\u0933";
const CLASSES = [
  // velk gives the dictionary's own word back (in Devanagari, or in IAST as sanscript writes
  // the word), where sanscript reads its own spelling of the word otherwise (the om sign in
  // the middle of a word, dny).
  { name: "the dictionary's word, which sanscript misreads", test: (word, got, table, itself) => got === itself },
  // sanscript reads IAST oṃ as the om sign wherever it stands, ओं and ों among them; the tables
  // read o + ṃ (and write the om sign only for an oṃ after no consonant, in Devanagari).
  { name: "o + anusvara", test: (word, got, table) => table === "iast-hk" && /\u0913\u0902|\u094b\u0902|\u0950/.test(word) },
  // a followed by the vowel i or u, which IAST writes as the diphthong ai or au.
  { name: "a + i, a + u", test: (word) => /[\u0915-\u0939\u093c\u0905][\u0907\u0909]/.test(word) },
  // IAST writes ॐकार and ओंकार alike (oṃkāra), and the tables read the second; in the
  // round trip through IAST, a malformed word (a vowel sign after no consonant, two signs in a row) does not come back
  // as it was, and a nukta on a letter that has no letter with a nukta is reported.
  { name: "om sign", test: (word, got, table) => /round trip|iast-devanagari/.test(table) && /\u0950/.test(word) },
  { name: "malformed words", test: (word, got, table) => /^round trip|^messages/.test(table) &&
    (/(^|[\s\u093e-\u094d\u0901-\u0903])[\u093e-\u094d]|\u094d[\u0905-\u0914]/.test(word) || new RegExp(`[^${NUKTA_BASES}]\u093c`).test(word)) },
  // sanscript writes the candrabindu as IAST "~"; the tables write m̐, as IAST does.
  { name: "candrabindu", test: (word, got, table) => /iast/.test(table) && /\u0901/.test(word) },
  // The vowels of loanwords (ॅ ॉ ऍ ऑ, Marathi's ॲ) and the short e and o: sanscript copies the Devanagari
  // into a romanisation; the tables write ê ô è ò in IAST, and the other schemes cannot.
  { name: "loanword vowels", test: (word) => /[\u090d\u090e\u0911\u0912\u0945\u0946\u0949\u094a\u0972]/.test(word) },
  // Letters with a nukta: Harvard-Kyoto and Velthuis have none (sanscript writes z2, r3... in
  // one and copies the Devanagari into the other).
  { name: "nukta letters in Harvard-Kyoto and Velthuis",
    test: (word, got, table) => /hk|velthuis/.test(table) && /[\u093c\u0929\u0931\u0934\u0958-\u095f]/.test(word) },
  // In a romanisation, Latin text in a sentence cannot be told from the transliteration
  // (devanagari-iast and sanscript copy it, the tables to Devanagari read it as their letters);
  // nor a closing ' after a letter from the avagraha, nor, in ITRANS, a full stop from the
  // danda.
  { name: "Latin text", test: (word, got, table) => /^round trip|^messages .*-devanagari$/.test(table) && /[A-Za-z]/.test(word) },
  { name: "a closing quote after a letter", test: (word, got, table) => /^round trip|^messages (hk|iast)-devanagari$/.test(table) &&
    /[\u0900-\u0963\u0971-\u097f]'/.test(word) },
  { name: "ITRANS's full stop, a danda", test: (word, got, table) => table === "messages itrans-devanagari" && /\./.test(word) },
  // An _ (a menu's mnemonic: _Open) or a {} in the text is ITRANS's separator, which is not
  // written.
  { name: "an _ or {}, ITRANS's separator", test: (word, got, table) => /^messages itrans/.test(table) && /_|\{\}/.test(word) },
  // IAST writes a consonant followed by h as the aspirate (k + h as kh), as it writes a + i as
  // ai: through IAST, क्ह comes back as ख.
  { name: "a consonant + h", test: (word, got, table) => /^round trip|^messages/.test(table) &&
    /[\u0915-\u0939]\u093c?\u094d\u0939/.test(word) },
  // Velthuis spells letters with " and . before a letter ("s, "n, .h, .t): a quote before s or
  // n, or a full stop before a letter, in a sentence reads as that letter.
  { name: "Velthuis's \" and . before a letter", test: (word, got, table) => table === "messages velthuis-devanagari" &&
    /"[\u0938\u0928\u0919\u0936]|\.[\u0900-\u097f]/.test(word) },
  // Devanagari digits are ASCII digits in a romanisation; the tables to Devanagari copy them
  // (their -digits companions write Devanagari digits).
  { name: "Devanagari digits", test: (word, got, table) => /^round trip|^messages/.test(table) && /[\u0966-\u096f]/.test(word) },
  // The Vedic accents ॑ ॒ (in a translated message, a slip of the keyboard): the tables
  // report them, sanscript copies them.
  { name: "Vedic accents", test: (word) => /[\u0951\u0952]/.test(word) },
  // The abbreviation sign ॰: sanscript copies it into the romanisation; the tables write a
  // full stop.
  { name: "abbreviation sign", test: (word) => /\u0970/.test(word) },
  // A ' at a line start is an opening quote on the way to Devanagari (the avagraha follows a
  // letter); sanscript reads every ' as the avagraha.
  { name: "' at a line start, a quote", test: (word) => /^\u093d/.test(word) },
  // sanscript cannot read ढ़ in either of its forms; nor a nukta on a letter that has no
  // letter with a nukta (which the tables report).
  { name: "\u0922\u093c and other nukta signs sanscript cannot read",
    test: (word) => /\u0922\u093c|\u095d/.test(word) || new RegExp(`[^${NUKTA_BASES}]\u093c`).test(word) },
  // In the words of a sentence, a vowel followed by another (दस्तऐवज, बेएले): sanscript writes
  // them without a separator (sta + ai as staai, be + e as bee), and the scheme reads one
  // vowel there; and its ITRANS writes the ZWJ of र्‍ह as {}, which the tables read as the
  // separator.
  { name: "two vowels in a row, or a ZWJ", test: (word, got, table) => /^messages .*-devanagari$/.test(table) &&
    /[\u0915-\u0939\u093c\u093e-\u094c\u0905-\u0914][\u0905-\u0914]|\u200d/.test(word) },
];

// sanscript reads the letters with a nukta only in their composed form, which Unicode's
// normalisation never writes: it is given them so, and the text as it is otherwise.
const NUKTA_COMPOSED = "\u0915\u0916\u0917\u091c\u0921\u0922\u092b\u092f";  // U+0958-095F decomposed
const composed = (w) => w.replace(/[\u0915\u0916\u0917\u091c\u0921\u092b\u092f]\u093c/g,
  (m) => String.fromCodePoint(0x958 + NUKTA_COMPOSED.indexOf(m[0])));

if (mode === "words") {
  // A fixed pseudo-random word list: syllables of a consonant or two and a vowel, sometimes
  // ending in a consonant, the anusvara or the visarga, over every letter of the schemes.
  const consonants = ["k", "kh", "g", "gh", "G", "c", "ch", "j", "jh", "J", "T", "Th", "D", "Dh",
    "N", "t", "th", "d", "dh", "n", "p", "ph", "b", "bh", "m", "y", "r", "l", "v", "z", "S", "s", "h",
    "L"];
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
    //   - "zh": sanscript's Harvard-Kyoto takes it for the letter ऴ, not z + h;
    //   - "oM": sanscript writes IAST "oṃ" as the om sign (Harvard-Kyoto "OM", Devanagari ॐ);
    //   - the vowel R followed by r: Velthuis writes both ṛ + r and ṝ as ".rr".
    if (/zh|oM|R+r/.test(word.replace(/lR+/g, "_"))) {
      w--;
      continue;
    }
    words.push(word);
  }
  const iast = words.map((w) => S.t(w, "hk", "iast"));
  write("words.hk", words);
  write("words.iast", iast);
  write("words.hk-from-iast", iast.map((w) => S.t(w, "iast", "hk")));
  write("words.velthuis", iast.map((w) => S.t(w, "iast", "velthuis")));
  write("words.itrans", iast.map((w) => S.t(w, "iast", "itrans")));
  write("words.devanagari", words.map((w) => S.t(w, "hk", "devanagari").normalize("NFC")));
} else if (mode === "dictionary") {
  // A word is a run of Devanagari letters, signs and digits (glibc's locale sources write
  // them as <UXXXX>).
  const seen = new Set();
  for (const file of rest) {
    const text = fs.readFileSync(file, "utf8")
      .replace(/<U([0-9A-F]{4})>/g, (m, hex) => String.fromCodePoint(parseInt(hex, 16)));
    for (const word of text.match(/[\u0900-\u0963\u0966-\u097f]+/g) || []) seen.add(word.normalize("NFC"));
  }
  const words = [...seen];
  write("dict.devanagari", words);
  const input = words.map(composed).join("\n");
  // Each romanisation as sanscript writes the words, and as it reads that spelling back into
  // Devanagari and into IAST: what velk's tables must read the same spelling as.
  for (const scheme of ROMAN) {
    const roman = S.t(input, "devanagari", scheme).normalize("NFC");
    fs.writeFileSync(`dict.${scheme}`, roman + "\n");
    fs.writeFileSync(`dict.${scheme}.devanagari`, S.t(roman, scheme, "devanagari").normalize("NFC") + "\n");
    fs.writeFileSync(`dict.${scheme}.${scheme === "iast" ? "hk" : "iast"}`,
      S.t(roman, scheme, scheme === "iast" ? "hk" : "iast").normalize("NFC") + "\n");
  }
  console.log(`${words.length} distinct Devanagari words`);
} else if (mode === "messages") {
  // Translated program messages (the msgunfmt output of .mo files): every message that holds
  // Devanagari, a line each (its line ends as blanks), and what sanscript makes of it in each
  // romanisation.
  const seen = new Set();
  for (const file of rest) {
    const entries = fs.readFileSync(file, "utf8").split(/\n(?=msgid|msgctxt|#)/);
    for (const entry of entries) {
      const m = entry.match(/^msgstr(?:\[\d+\])? ((?:".*"\n?)+)/gm) || [];
      for (const field of m) {
        const text = [...field.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((q) => q[1]).join("")
          .replace(/\\(.)/g, (x, c) => ({ n: " ", t: " ", r: " " }[c] ?? c)).normalize("NFC");
        if (/[\u0900-\u097f]/.test(text)) seen.add(text);
      }
    }
  }
  const messages = [...seen];
  write("msg.devanagari", messages);
  for (const scheme of ROMAN) {
    write(`msg.${scheme}`, messages.map((m) => S.t(composed(m), "devanagari", scheme).normalize("NFC")));
  }
  console.log(`${messages.length} distinct translated messages in Devanagari`);
} else {
  const [expected, got, name, source, origin, reference] = rest;
  const a = read(expected).map((l) => l.normalize("NFC"));
  const b = read(got).map((l) => l.normalize("NFC"));
  const from = read(source);
  const words = origin ? read(origin) : from;
  // The word itself in the table's target: the Devanagari word, or its IAST.
  const itself = (reference ? read(reference) : name.endsWith("devanagari") ? words : []).map((l) => l.normalize("NFC"));
  const counts = {};
  let unexplained = 0;
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    if (a[i] === b[i]) continue;
    const known = CLASSES.find((c) => c.test((words[i] || "").normalize("NFC"), b[i] || "", name, itself[i]));
    if (known) {
      counts[known.name] = (counts[known.name] || 0) + 1;
      continue;
    }
    if (unexplained < 20) console.log(`${name}: word ${i + 1} "${from[i]}": sanscript "${a[i]}", velk "${b[i]}"`);
    unexplained++;
  }
  const classes = Object.entries(counts).map(([k, n]) => `${n} ${k}`).join(", ");
  console.log(`${name}: ${a.length - 1} words, ${unexplained} differ` +
    (classes ? ` (besides the known classes: ${classes})` : ""));
  process.exit(unexplained === 0 ? 0 : 1);
}
