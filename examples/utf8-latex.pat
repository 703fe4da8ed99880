% utf8-latex.pat: UTF-8 text to ASCII LaTeX.
%
% The output is ASCII except inside comments, which are copied as they are (TeX never reads
% them). Every character the tables know is written as its LaTeX form, so the output needs no
% inputenc or fontenc to typeset: accented Latin letters become accent commands (e -> \'e),
% ß and the ligatures their spelled-out forms, typographic quotes and dashes the ASCII
% ligatures TeX builds them from (`` '' -- ---), the no-break space a tie (~).
%
% The input may already hold LaTeX markup, and that markup must come through untouched:
%   - a "%" starts a TeX comment, copied to the end of its line with code c;
%   - a backslash starts a control word or control symbol, copied with code t, so
%     \emph{é} keeps \emph and \& stays \& (braces are grouping and stay as they are);
%     a UTF-8 character right after a backslash is reported, not copied raw;
%   - & $ # _ where they are text (not in a comment, not after a backslash) are escaped
%     as \& \$ \# \_; the tie ~ is markup and stays.
%
% A UTF-8 character that has no entry here is reported, with its line, by the "e"
% patterns on the lead bytes at the end of the file, and dropped: the lead byte by the
% e pattern, its continuation bytes by the f patterns. Longer patterns win over those
% one-byte ones, so a known character never reaches them.
%
% Patterns are written with \h escapes: the UTF-8 bytes of each character in hex, which
% keeps this file readable in any editor. The character itself is in the comment.

@patterns 0

% TeX material passes through untranslated.
"%"                        c
"\\"                       t

% TeX specials that are text.
"&"                        p "\\&"
"$"                        p "\\$"
"#"                        p "\\#"
"_"                        p "\\_"

% Latin letters with diacritics, and letters of their own.
"\hC3\hA0"                 p "\\`a"                    % U+00E0 à
"\hC3\hA1"                 p "\\'a"                    % U+00E1 á
"\hC3\hA2"                 p "\\^a"                    % U+00E2 â
"\hC3\hA4"                 p "\\\"a"                   % U+00E4 ä
"\hC3\hA3"                 p "\\~a"                    % U+00E3 ã
"\hC3\hA5"                 p "\\aa{}"                  % U+00E5 å
"\hC3\h80"                 p "\\`A"                    % U+00C0 À
"\hC3\h81"                 p "\\'A"                    % U+00C1 Á
"\hC3\h82"                 p "\\^A"                    % U+00C2 Â
"\hC3\h84"                 p "\\\"A"                   % U+00C4 Ä
"\hC3\h83"                 p "\\~A"                    % U+00C3 Ã
"\hC3\h85"                 p "\\AA{}"                  % U+00C5 Å
"\hC3\hA8"                 p "\\`e"                    % U+00E8 è
"\hC3\hA9"                 p "\\'e"                    % U+00E9 é
"\hC3\hAA"                 p "\\^e"                    % U+00EA ê
"\hC3\hAB"                 p "\\\"e"                   % U+00EB ë
"\hC3\h88"                 p "\\`E"                    % U+00C8 È
"\hC3\h89"                 p "\\'E"                    % U+00C9 É
"\hC3\h8A"                 p "\\^E"                    % U+00CA Ê
"\hC3\h8B"                 p "\\\"E"                   % U+00CB Ë
"\hC3\hAC"                 p "\\`\\i{}"                % U+00EC ì
"\hC3\hAD"                 p "\\'\\i{}"                % U+00ED í
"\hC3\hAE"                 p "\\^\\i{}"                % U+00EE î
"\hC3\hAF"                 p "\\\"\\i{}"               % U+00EF ï
"\hC3\h8C"                 p "\\`I"                    % U+00CC Ì
"\hC3\h8D"                 p "\\'I"                    % U+00CD Í
"\hC3\h8E"                 p "\\^I"                    % U+00CE Î
"\hC3\h8F"                 p "\\\"I"                   % U+00CF Ï
"\hC3\hB2"                 p "\\`o"                    % U+00F2 ò
"\hC3\hB3"                 p "\\'o"                    % U+00F3 ó
"\hC3\hB4"                 p "\\^o"                    % U+00F4 ô
"\hC3\hB6"                 p "\\\"o"                   % U+00F6 ö
"\hC3\hB5"                 p "\\~o"                    % U+00F5 õ
"\hC3\hB8"                 p "\\o{}"                   % U+00F8 ø
"\hC3\h92"                 p "\\`O"                    % U+00D2 Ò
"\hC3\h93"                 p "\\'O"                    % U+00D3 Ó
"\hC3\h94"                 p "\\^O"                    % U+00D4 Ô
"\hC3\h96"                 p "\\\"O"                   % U+00D6 Ö
"\hC3\h95"                 p "\\~O"                    % U+00D5 Õ
"\hC3\h98"                 p "\\O{}"                   % U+00D8 Ø
"\hC3\hB9"                 p "\\`u"                    % U+00F9 ù
"\hC3\hBA"                 p "\\'u"                    % U+00FA ú
"\hC3\hBB"                 p "\\^u"                    % U+00FB û
"\hC3\hBC"                 p "\\\"u"                   % U+00FC ü
"\hC3\h99"                 p "\\`U"                    % U+00D9 Ù
"\hC3\h9A"                 p "\\'U"                    % U+00DA Ú
"\hC3\h9B"                 p "\\^U"                    % U+00DB Û
"\hC3\h9C"                 p "\\\"U"                   % U+00DC Ü
"\hC3\hBD"                 p "\\'y"                    % U+00FD ý
"\hC3\hBF"                 p "\\\"y"                   % U+00FF ÿ
"\hC3\h9D"                 p "\\'Y"                    % U+00DD Ý
"\hC5\hB8"                 p "\\\"Y"                   % U+0178 Ÿ
"\hC3\hA7"                 p "\\c{c}"                  % U+00E7 ç
"\hC3\h87"                 p "\\c{C}"                  % U+00C7 Ç
"\hC3\hB1"                 p "\\~n"                    % U+00F1 ñ
"\hC3\h91"                 p "\\~N"                    % U+00D1 Ñ
"\hC4\h87"                 p "\\'c"                    % U+0107 ć
"\hC4\h8D"                 p "\\v{c}"                  % U+010D č
"\hC4\h8C"                 p "\\v{C}"                  % U+010C Č
"\hC5\hA1"                 p "\\v{s}"                  % U+0161 š
"\hC5\hA0"                 p "\\v{S}"                  % U+0160 Š
"\hC5\hBE"                 p "\\v{z}"                  % U+017E ž
"\hC5\hBD"                 p "\\v{Z}"                  % U+017D Ž
"\hC5\h99"                 p "\\v{r}"                  % U+0159 ř
"\hC5\h98"                 p "\\v{R}"                  % U+0158 Ř
"\hC4\h9B"                 p "\\v{e}"                  % U+011B ě
"\hC5\hAF"                 p "\\r{u}"                  % U+016F ů
"\hC5\h82"                 p "\\l{}"                   % U+0142 ł
"\hC5\h81"                 p "\\L{}"                   % U+0141 Ł
"\hC5\h91"                 p "\\H{o}"                  % U+0151 ő
"\hC5\hB1"                 p "\\H{u}"                  % U+0171 ű
"\hC3\h9F"                 p "\\ss{}"                  % U+00DF ß
"\hC3\hA6"                 p "\\ae{}"                  % U+00E6 æ
"\hC3\h86"                 p "\\AE{}"                  % U+00C6 Æ
"\hC5\h93"                 p "\\oe{}"                  % U+0153 œ
"\hC5\h92"                 p "\\OE{}"                  % U+0152 Œ

% Ligatures, spelled out so that TeX may form its own.
"\hEF\hAC\h81"             p "fi"                      % U+FB01 ﬁ
"\hEF\hAC\h82"             p "fl"                      % U+FB02 ﬂ
"\hEF\hAC\h80"             p "ff"                      % U+FB00 ﬀ
"\hEF\hAC\h83"             p "ffi"                     % U+FB03 ﬃ
"\hEF\hAC\h84"             p "ffl"                     % U+FB04 ﬄ

% Quotes, dashes, ellipsis and spaces.
"\hE2\h80\h98"             p "`"                       % U+2018 ‘
"\hE2\h80\h99"             p "'"                       % U+2019 ’
"\hE2\h80\h9C"             p "``"                      % U+201C “
"\hE2\h80\h9D"             p "''"                      % U+201D ”
"\hE2\h80\h9E"             p ",,"                      % U+201E „
"\hC2\hAB"                 p "\\guillemotleft{}"       % U+00AB «
"\hC2\hBB"                 p "\\guillemotright{}"      % U+00BB »
"\hE2\h80\h93"             p "--"                      % U+2013 –
"\hE2\h80\h94"             p "---"                     % U+2014 —
"\hE2\h80\hA6"             p "\\ldots{}"               % U+2026 …
"\hC2\hA0"                 p "~"                       % U+00A0 (space)
"\hE2\h80\h89"             p "\\,"                     % U+2009 (space)

% Symbols.
"\hC2\hA9"                 p "\\copyright{}"           % U+00A9 ©
"\hC2\hAE"                 p "\\textregistered{}"      % U+00AE ®
"\hE2\h84\hA2"             p "\\texttrademark{}"       % U+2122 ™
"\hE2\h82\hAC"             p "\\texteuro{}"            % U+20AC €
"\hC2\hA3"                 p "\\pounds{}"              % U+00A3 £
"\hC2\hA7"                 p "\\S{}"                   % U+00A7 §
"\hC2\hB6"                 p "\\P{}"                   % U+00B6 ¶
"\hC2\hB0"                 p "\\textdegree{}"          % U+00B0 °
"\hC2\hB1"                 p "$\\pm$"                  % U+00B1 ±
"\hC3\h97"                 p "$\\times$"               % U+00D7 ×
"\hC3\hB7"                 p "$\\div$"                 % U+00F7 ÷
"\hC2\hBD"                 p "$\\frac12$"              % U+00BD ½
"\hC2\hBC"                 p "$\\frac14$"              % U+00BC ¼
"\hC2\hBE"                 p "$\\frac34$"              % U+00BE ¾
"\hE2\h80\hA2"             p "\\textbullet{}"          % U+2022 •
"\hC2\hB5"                 p "$\\mu$"                  % U+00B5 µ
"\hC2\hBF"                 p "?`"                      % U+00BF ¿
"\hC2\hA1"                 p "!`"                      % U+00A1 ¡
"\hE2\h80\hA0"             p "\\dag{}"                 % U+2020 †
"\hE2\h80\hA1"             p "\\ddag{}"                % U+2021 ‡

% A UTF-8 character right after a backslash would be copied by code t as a control symbol
% of its first byte, raw; report it instead, dropping the backslash with the lead byte here
% and the continuation bytes with the patterns below.
"\\\hC2" e "UTF-8 character after a backslash"
"\\\hC3" e "UTF-8 character after a backslash"
"\\\hC4" e "UTF-8 character after a backslash"
"\\\hC5" e "UTF-8 character after a backslash"
"\\\hC6" e "UTF-8 character after a backslash"
"\\\hC7" e "UTF-8 character after a backslash"
"\\\hC8" e "UTF-8 character after a backslash"
"\\\hC9" e "UTF-8 character after a backslash"
"\\\hCA" e "UTF-8 character after a backslash"
"\\\hCB" e "UTF-8 character after a backslash"
"\\\hCC" e "UTF-8 character after a backslash"
"\\\hCD" e "UTF-8 character after a backslash"
"\\\hCE" e "UTF-8 character after a backslash"
"\\\hCF" e "UTF-8 character after a backslash"
"\\\hD0" e "UTF-8 character after a backslash"
"\\\hD1" e "UTF-8 character after a backslash"
"\\\hD2" e "UTF-8 character after a backslash"
"\\\hD3" e "UTF-8 character after a backslash"
"\\\hD4" e "UTF-8 character after a backslash"
"\\\hD5" e "UTF-8 character after a backslash"
"\\\hD6" e "UTF-8 character after a backslash"
"\\\hD7" e "UTF-8 character after a backslash"
"\\\hD8" e "UTF-8 character after a backslash"
"\\\hD9" e "UTF-8 character after a backslash"
"\\\hDA" e "UTF-8 character after a backslash"
"\\\hDB" e "UTF-8 character after a backslash"
"\\\hDC" e "UTF-8 character after a backslash"
"\\\hDD" e "UTF-8 character after a backslash"
"\\\hDE" e "UTF-8 character after a backslash"
"\\\hDF" e "UTF-8 character after a backslash"
"\\\hE0" e "UTF-8 character after a backslash"
"\\\hE1" e "UTF-8 character after a backslash"
"\\\hE2" e "UTF-8 character after a backslash"
"\\\hE3" e "UTF-8 character after a backslash"
"\\\hE4" e "UTF-8 character after a backslash"
"\\\hE5" e "UTF-8 character after a backslash"
"\\\hE6" e "UTF-8 character after a backslash"
"\\\hE7" e "UTF-8 character after a backslash"
"\\\hE8" e "UTF-8 character after a backslash"
"\\\hE9" e "UTF-8 character after a backslash"
"\\\hEA" e "UTF-8 character after a backslash"
"\\\hEB" e "UTF-8 character after a backslash"
"\\\hEC" e "UTF-8 character after a backslash"
"\\\hED" e "UTF-8 character after a backslash"
"\\\hEE" e "UTF-8 character after a backslash"
"\\\hEF" e "UTF-8 character after a backslash"
"\\\hF0" e "UTF-8 character after a backslash"
"\\\hF1" e "UTF-8 character after a backslash"
"\\\hF2" e "UTF-8 character after a backslash"
"\\\hF3" e "UTF-8 character after a backslash"
"\\\hF4" e "UTF-8 character after a backslash"

% Anything else in UTF-8: report the character and drop its bytes.
"\hC2" e "unmapped UTF-8 character"
"\hC3" e "unmapped UTF-8 character"
"\hC4" e "unmapped UTF-8 character"
"\hC5" e "unmapped UTF-8 character"
"\hC6" e "unmapped UTF-8 character"
"\hC7" e "unmapped UTF-8 character"
"\hC8" e "unmapped UTF-8 character"
"\hC9" e "unmapped UTF-8 character"
"\hCA" e "unmapped UTF-8 character"
"\hCB" e "unmapped UTF-8 character"
"\hCC" e "unmapped UTF-8 character"
"\hCD" e "unmapped UTF-8 character"
"\hCE" e "unmapped UTF-8 character"
"\hCF" e "unmapped UTF-8 character"
"\hD0" e "unmapped UTF-8 character"
"\hD1" e "unmapped UTF-8 character"
"\hD2" e "unmapped UTF-8 character"
"\hD3" e "unmapped UTF-8 character"
"\hD4" e "unmapped UTF-8 character"
"\hD5" e "unmapped UTF-8 character"
"\hD6" e "unmapped UTF-8 character"
"\hD7" e "unmapped UTF-8 character"
"\hD8" e "unmapped UTF-8 character"
"\hD9" e "unmapped UTF-8 character"
"\hDA" e "unmapped UTF-8 character"
"\hDB" e "unmapped UTF-8 character"
"\hDC" e "unmapped UTF-8 character"
"\hDD" e "unmapped UTF-8 character"
"\hDE" e "unmapped UTF-8 character"
"\hDF" e "unmapped UTF-8 character"
"\hE0" e "unmapped UTF-8 character"
"\hE1" e "unmapped UTF-8 character"
"\hE2" e "unmapped UTF-8 character"
"\hE3" e "unmapped UTF-8 character"
"\hE4" e "unmapped UTF-8 character"
"\hE5" e "unmapped UTF-8 character"
"\hE6" e "unmapped UTF-8 character"
"\hE7" e "unmapped UTF-8 character"
"\hE8" e "unmapped UTF-8 character"
"\hE9" e "unmapped UTF-8 character"
"\hEA" e "unmapped UTF-8 character"
"\hEB" e "unmapped UTF-8 character"
"\hEC" e "unmapped UTF-8 character"
"\hED" e "unmapped UTF-8 character"
"\hEE" e "unmapped UTF-8 character"
"\hEF" e "unmapped UTF-8 character"
"\hF0" e "unmapped UTF-8 character"
"\hF1" e "unmapped UTF-8 character"
"\hF2" e "unmapped UTF-8 character"
"\hF3" e "unmapped UTF-8 character"
"\hF4" e "unmapped UTF-8 character"
"\h80" f
"\h81" f
"\h82" f
"\h83" f
"\h84" f
"\h85" f
"\h86" f
"\h87" f
"\h88" f
"\h89" f
"\h8A" f
"\h8B" f
"\h8C" f
"\h8D" f
"\h8E" f
"\h8F" f
"\h90" f
"\h91" f
"\h92" f
"\h93" f
"\h94" f
"\h95" f
"\h96" f
"\h97" f
"\h98" f
"\h99" f
"\h9A" f
"\h9B" f
"\h9C" f
"\h9D" f
"\h9E" f
"\h9F" f
"\hA0" f
"\hA1" f
"\hA2" f
"\hA3" f
"\hA4" f
"\hA5" f
"\hA6" f
"\hA7" f
"\hA8" f
"\hA9" f
"\hAA" f
"\hAB" f
"\hAC" f
"\hAD" f
"\hAE" f
"\hAF" f
"\hB0" f
"\hB1" f
"\hB2" f
"\hB3" f
"\hB4" f
"\hB5" f
"\hB6" f
"\hB7" f
"\hB8" f
"\hB9" f
"\hBA" f
"\hBB" f
"\hBC" f
"\hBD" f
"\hBE" f
"\hBF" f

@end
