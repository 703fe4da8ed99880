% markup.pat: a light markup to LaTeX, with one table per mode.
%
%   *words*         becomes \emph{words}                  (table 1 inside the stars)
%   $x^2$           is math, copied untouched             (table 2 inside the dollars)
%   {{{ ... }}}     is a verbatim region, copied as it is (table 3 inside the braces)
%   & # _ %         are escaped as \& \# \_ \% in text and emphasis
%
% Each switch writes the LaTeX that opens or closes its mode: code 1 switches to table 1
% and writes its text, code 0 writes its text and goes back to table 0. Tables 2 and 3
% hold only the pattern that ends them, so everything else in them is copied unchanged.
% A file that ends inside a mode gets "Warning: mode = N at end of file".

@patterns 0
"*"       1 "\\emph{"
"$"       2 "$"
"{{{"     3 "\\begin{verbatim}"
"&"       p "\\&"
"#"       p "\\#"
"_"       p "\\_"
"%"       p "\\%"

@patterns 1
"*"       0 "}"
"&"       p "\\&"
"#"       p "\\#"
"_"       p "\\_"
"%"       p "\\%"

@patterns 2
"$"       0 "$"

@patterns 3
"}}}"     0 "\\end{verbatim}"
