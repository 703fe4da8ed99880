% hk-iast.pat: Sanskrit in the Harvard-Kyoto transliteration, checked and turned into IAST
% written with LaTeX accents (A -> \=a, R -> \d{r}, z -> \'s, G -> \.n, ...).
%
% The table is restrictive (@rpatterns): only the letters of the scheme, the blank, the
% line end and a little punctuation have patterns, and any other character is reported as
% "Error: illegal character 'x' near line N" and left out, while the rest is converted.
% So the same run validates the input: a "w", an "f", a digit or a capital that the
% scheme does not use shows up on standard error with its line.
%
% Longer patterns win, so "RR" is the long vocalic r, not two short ones, and "Th" is
% an aspirated retroflex, not T followed by h. Plain letters stand for themselves; an
% aspirate like "kh" is simply "k" then "h".

@rpatterns 0

% Long vowels.
"A"      p "\\=a"
"I"      p "\\=\\i{}"
"U"      p "\\=u"
% Vocalic r and l.
"R"      p "\\d{r}"
"RR"     p "\\d{\\=r}"
"lR"     p "\\d{l}"
"lRR"    p "\\d{\\=l}"
% Anusvara and visarga.
"M"      p "\\d{m}"
"H"      p "\\d{h}"
% Nasals.
"G"      p "\\.n"
"J"      p "\\~n"
"N"      p "\\d{n}"
% Retroflex stops.
"T"      p "\\d{t}"
"Th"     p "\\d{t}h"
"D"      p "\\d{d}"
"Dh"     p "\\d{d}h"
% Sibilants.
"z"      p "\\'s"
"S"      p "\\d{s}"
% Letters that stand for themselves.
"a"      p "a"
"i"      p "i"
"u"      p "u"
"e"      p "e"
"o"      p "o"
"k"      p "k"
"g"      p "g"
"c"      p "c"
"j"      p "j"
"t"      p "t"
"d"      p "d"
"n"      p "n"
"p"      p "p"
"b"      p "b"
"m"      p "m"
"y"      p "y"
"r"      p "r"
"l"      p "l"
"v"      p "v"
"s"      p "s"
"h"      p "h"
% Blanks, line ends and punctuation.
" "      p " "
"\n"     p "\n"
"."      p "."
","      p ","
";"      p ";"
"?"      p "?"
"!"      p "!"
"'"      p "'"
"-"      p "-"
"|"      p "|"
