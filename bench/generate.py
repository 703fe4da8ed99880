#!/usr/bin/env python3
"""Writes the benchmark workloads: pattern files and inputs, the same bytes on every run.

    generate.py OUTDIR [MIB]

Workloads (each NAME.pat with NAME.in of about MIB MiB, 64 by default):
  sparse   ~250 UTF-8 characters to LaTeX, on prose-like UTF-8 text (few positions match)
  dense    ~200 ASCII transliteration patterns of 1-4 letters, on text where most positions
           begin a multi-letter pattern
  chain    all 255 single bytes, inserted in ascending order (each tree level a chain)
  onebyte  a one-byte map (a-z to A-Z), for comparison with tr
  big      100,000 patterns, on text made of them and random words
"""
import os
import random
import sys

SEED = 20261222


def q(data):
    """A pattern-file quoted string for the bytes `data`."""
    out = []
    for b in data:
        if b == 0x22 or b == 0x5C:
            out.append('\\' + chr(b))
        elif 0x20 < b < 0x7F:
            out.append(chr(b))
        else:
            out.append('\\h%02X' % b)
    return '"' + ''.join(out) + '"'


def write_table(path, rows):
    with open(path, 'w', encoding='ascii') as f:
        f.write('@patterns 0\n')
        for pattern, text in rows:
            f.write('%s p %s\n' % (q(pattern), q(text)))


def fill(path, mib, chunk):
    """Writes `chunk()` results until the file holds `mib` MiB."""
    target = mib << 20
    with open(path, 'wb') as f:
        size = 0
        while size < target:
            block = chunk()
            f.write(block)
            size += len(block)


def sparse(outdir, mib, rnd):
    chars = [chr(c) for c in range(0xC0, 0x180) if chr(c).isalpha()]
    chars += list('‘’“”–—…€£©®™§¶°±×÷½¼¾•µ¿¡†‡ﬁﬂﬀ')
    chars = chars[:250]
    rows = [(c.encode(), ('\\%d{%s}' % (i % 7, c.encode('ascii', 'replace').decode())).encode())
            for i, c in enumerate(chars)]
    rows += [(b'&', b'\\&'), (b'#', b'\\#')]
    write_table(os.path.join(outdir, 'sparse.pat'), rows)
    words = ['the', 'and', 'of', 'to', 'in', 'a', 'is', 'that', 'for', 'it', 'as', 'was',
             'with', 'be', 'by', 'on', 'not', 'he', 'this', 'are', 'or', 'his', 'from', 'at']
    accented = [c for c in chars]

    def chunk():
        line = []
        for _ in range(1000):
            w = rnd.choice(words)
            if rnd.random() < 0.08:
                w = w[:1] + rnd.choice(accented) + w[1:]
            line.append(w)
        text = ' '.join(line)
        return '\n'.join(text[i:i + 72] for i in range(0, len(text), 72)).encode() + b'\n'
    fill(os.path.join(outdir, 'sparse.in'), mib, chunk)


def dense(outdir, mib, rnd):
    letters = 'abcdefghijklmnopqrstuvwxyz'
    pats = set()
    while len(pats) < 200:
        n = rnd.choice((1, 2, 2, 3, 3, 4))
        pats.add(''.join(rnd.choice('aeiouknstmrhgdbpy') for _ in range(n)))
    pats |= set(letters)
    rows = [(p.encode(), p.upper().encode()[::-1]) for p in sorted(pats, key=lambda _: rnd.random())]
    write_table(os.path.join(outdir, 'dense.pat'), rows)
    multi = [p for p in pats if len(p) > 1]

    def chunk():
        parts = []
        for _ in range(5000):
            parts.append(rnd.choice(multi))
            if rnd.random() < 0.1:
                parts.append(' ')
            if rnd.random() < 0.01:
                parts.append('\n')
        return ''.join(parts).encode()
    fill(os.path.join(outdir, 'dense.in'), mib, chunk)


def chain(outdir, mib, rnd):
    rows = [(bytes([b]), bytes([b])) for b in range(1, 256)]
    write_table(os.path.join(outdir, 'chain.pat'), rows)
    data = bytes(rnd.randrange(1, 256) for _ in range(1 << 16))
    fill(os.path.join(outdir, 'chain.in'), mib, lambda: data)


def onebyte(outdir, mib, rnd):
    rows = [(bytes([b]), bytes([b - 32])) for b in range(ord('a'), ord('z') + 1)]
    write_table(os.path.join(outdir, 'onebyte.pat'), rows)
    sparse_in = os.path.join(outdir, 'sparse.in')
    words = 'the quick brown fox jumps over the lazy dog and runs away'.split()

    def chunk():
        return (' '.join(rnd.choice(words) for _ in range(2000)) + '\n').encode()
    fill(os.path.join(outdir, 'onebyte.in'), mib, chunk)


def big(outdir, mib, rnd):
    letters = 'abcdefghijklmnopqrstuvwxyz'
    pats = set()
    while len(pats) < 100000:
        n = rnd.randint(3, 12)
        pats.add(''.join(rnd.choice(letters) for _ in range(n)))
    pats = sorted(pats, key=lambda _: rnd.random())
    rows = [(p.encode(), p.upper().encode()) for p in pats]
    write_table(os.path.join(outdir, 'big.pat'), rows)

    def chunk():
        parts = []
        for _ in range(2000):
            parts.append(rnd.choice(pats) if rnd.random() < 0.5 else
                         ''.join(rnd.choice(letters) for _ in range(rnd.randint(2, 8))))
        return (' '.join(parts) + '\n').encode()
    fill(os.path.join(outdir, 'big.in'), mib, chunk)


def main():
    outdir = sys.argv[1]
    mib = int(sys.argv[2]) if len(sys.argv) > 2 else 64
    os.makedirs(outdir, exist_ok=True)
    for make in (sparse, dense, chain, onebyte, big):
        make(outdir, mib, random.Random('%d-%s' % (SEED, make.__name__)))


if __name__ == '__main__':
    main()
