#!/usr/bin/env python3
"""utf8-ascii-de.pat against glibc's German transliteration (iconv -t ASCII//TRANSLIT in the
de_DE.UTF-8 locale, made here with localedef), which nobody here wrote, on real German text:
the words of the system's German message catalogs (msgunfmt) that hold no other letters
beyond ASCII than ä ö ü Ä Ö Ü ß, and every such letter alone.

    german.py VELK TABLES_DIR

Each word must come out as glibc writes it, but for the one difference meant: glibc writes
a capital umlaut AE OE UE everywhere, the table Ae Oe Ue where no capital follows it (Äpfel:
Aepfel), which must then be the only difference. Exits 77 (SKIP) without localedef, the
locale's definition or msgunfmt.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

VELK, TABLES = sys.argv[1], sys.argv[2]
GERMAN = set("äöüÄÖÜß")


def words():
    found = set(GERMAN)
    for mo in sorted(glob.glob("/usr/share/locale/de/LC_MESSAGES/*.mo")):
        po = subprocess.run(["msgunfmt", mo], capture_output=True).stdout.decode("utf-8", "replace")
        for w in re.findall(r"[^\W\d_]+", po):
            if any(c in GERMAN for c in w) and all(c.isascii() or c in GERMAN for c in w):
                found.add(w)
    return sorted(found)


def main():
    if not shutil.which("localedef") or not os.path.isfile("/usr/share/i18n/locales/de_DE"):
        print("SKIP: no localedef or no de_DE locale definition (locales)")
        return 77
    if not shutil.which("msgunfmt"):
        print("SKIP: msgunfmt is not installed (gettext)")
        return 77
    scratch = tempfile.mkdtemp()
    try:
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(scratch, "de_DE.UTF-8")],
                       check=True, capture_output=True)
        given = words()
        data = ("\n".join(given) + "\n").encode()
        env = dict(os.environ, LOCPATH=scratch, LC_ALL="de_DE.UTF-8")
        glibc = subprocess.run(["iconv", "-f", "UTF-8", "-t", "ASCII//TRANSLIT"], input=data, env=env,
                               capture_output=True, check=True).stdout.decode().split("\n")
        path = os.path.join(scratch, "in")
        with open(path, "wb") as f:
            f.write(data)
        velk = subprocess.run([VELK, "-p", os.path.join(TABLES, "utf8-ascii-de.pat"), path, "/dev/stdout"],
                              capture_output=True, check=True)
        ours = velk.stdout.decode().split("\n")
        failed = bool(velk.stderr)
        if velk.stderr:
            print("FAIL: velk reported " + velk.stderr.decode()[:200])
        meant = 0
        for word, g, o in zip(given, glibc, ours):
            if g == o:
                continue
            # Where glibc writes AE and no capital follows the umlaut, the table writes Ae.
            capitalized = re.sub(r"([ÄÖÜ])(?![A-ZÄÖÜ])", lambda m: {"Ä": "Ae", "Ö": "Oe", "Ü": "Ue"}[m.group(1)], word)
            if g.lower() == o.lower() and o == re.sub(r"[ÄÖÜäöüß]", lambda m: {
                    "Ä": "AE", "Ö": "OE", "Ü": "UE", "ä": "ae", "ö": "oe", "ü": "ue", "ß": "ss"}[m.group(0)],
                    capitalized):
                meant += 1
                continue
            failed = True
            print("FAIL: %s: glibc %s, utf8-ascii-de %s" % (word, g, o))
        if not failed:
            print("%d German words: as glibc's de_DE transliteration writes them, %d with a capital "
                  "umlaut before no capital written Ae, Oe or Ue" % (len(given), meant))
        return 1 if failed else 0
    finally:
        shutil.rmtree(scratch)


sys.exit(main())
