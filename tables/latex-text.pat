% latex-text: LaTeX fragments that are text (BibTeX fields, titles, messages) to plain
% UTF-8 text
% From LaTeX to UTF-8.
% Example: "M\\\"uller \\& {\\O}rsted -- \\emph{caf\\'e}, 50\\%~off" gives "Müller &
% Ørsted – \\emph{café}, 50% off".
%
% The input is text written in LaTeX, and the output is text, no longer LaTeX (for a whole
% source, use latex-utf8.pat): the accent commands, letters and symbols in their usual
% spellings, for every character utf8-latex.pat writes: \'e, \'{e}, {\'e}, \c{c}, \c c,
% \"\i, \"{\i}, \u{\i}, \ss{}, {\ss}, \ss followed by a blank (which it consumes, as TeX
% does) or by a control space (which stays a space), \AA standing alone before what is not a
% letter; the other names \AA \aa \ldots \dots \pounds \S \P \dag \ddag \copyright
% \guillemotleft \guillemotright \lq \rq; the specials \& \_ \# \% \$ \{ \}, the ligatures
% -- --- `` '' and the tie ~, the spaces and invisible characters LaTeX names
% (\nobreakspace, \-), and the names of ASCII characters \textdollar \textunderscore
% \textbackslash \textbraceleft \textbraceright \textbar \textless \textgreater
% \textasciitilde \textasciicircum \textquotedbl become characters, and an empty group {} is
% dropped.
%
% Everything else is copied: other control words (whole, when they only begin like a
% spelling: \item, \index after \i, \l@mine after \l, @ being a letter in packages and after
% \makeatletter), the definitions of control words to their line end (\def, \let,
% \newcommand, \DeclareTextSymbol and their kin, the name after them kept: \def\ae is no
% \defæ), and the modes, each a table as in utf8-latex.pat: math (1, up to a blank line,
% where only the forms that LaTeX's UTF-8 reading writes there too are read, not the other
% names \AA \aa \ldots \dots \pounds \S \P \dag \ddag \copyright \guillemotleft
% \guillemotright \lq \rq, which mean otherwise in math), the verbatim environments and alltt
% (2, 3), the keys, URLs and file names of \cite, \ref, \label, \url, \href, \input,
% \includegraphics, \usepackage and their kin (4), the arguments of \verb, \verb*, \Verb,
% \Verb*, \lstinline (5-9), comments (9).
%
% Known limits: accents on braced groups of more than one letter are not recognised, nor an
% accent separated from its letter by a blank.
%
% Compiled from latex-text.velk by velkcheck --compile: edit the source, not this file.

@patterns 0
"%" 9 "%"
"\\" t
"\\DeclareUnicodeCharacter" 9 "\\DeclareUnicodeCharacter"
"$$" 1 "$$"
"$" 1 "$"
"\\(" 1 "\\("
"\\[" 1 "\\["
"\\begin{equation}" 1 "\\begin{equation}"
"\\begin{equation*}" 1 "\\begin{equation*}"
"\\begin{align}" 1 "\\begin{align}"
"\\begin{align*}" 1 "\\begin{align*}"
"\\begin{gather}" 1 "\\begin{gather}"
"\\begin{gather*}" 1 "\\begin{gather*}"
"\\begin{multline}" 1 "\\begin{multline}"
"\\begin{multline*}" 1 "\\begin{multline*}"
"\\begin{flalign}" 1 "\\begin{flalign}"
"\\begin{flalign*}" 1 "\\begin{flalign*}"
"\\begin{alignat}" 1 "\\begin{alignat}"
"\\begin{alignat*}" 1 "\\begin{alignat*}"
"\\begin{eqnarray}" 1 "\\begin{eqnarray}"
"\\begin{eqnarray*}" 1 "\\begin{eqnarray*}"
"\\begin{displaymath}" 1 "\\begin{displaymath}"
"\\begin{math}" 1 "\\begin{math}"
"\\begin{verbatim}" 2 "\\begin{verbatim}"
"\\begin{verbatim*}" 2 "\\begin{verbatim*}"
"\\begin{Verbatim}" 2 "\\begin{Verbatim}"
"\\begin{Verbatim*}" 2 "\\begin{Verbatim*}"
"\\begin{BVerbatim}" 2 "\\begin{BVerbatim}"
"\\begin{BVerbatim*}" 2 "\\begin{BVerbatim*}"
"\\begin{LVerbatim}" 2 "\\begin{LVerbatim}"
"\\begin{LVerbatim*}" 2 "\\begin{LVerbatim*}"
"\\begin{SaveVerbatim}" 2 "\\begin{SaveVerbatim}"
"\\begin{VerbatimOut}" 2 "\\begin{VerbatimOut}"
"\\begin{lstlisting}" 2 "\\begin{lstlisting}"
"\\begin{minted}" 2 "\\begin{minted}"
"\\begin{filecontents}" 2 "\\begin{filecontents}"
"\\begin{filecontents*}" 2 "\\begin{filecontents*}"
"\\begin{comment}" 2 "\\begin{comment}"
"\\begin{alltt}" 3 "\\begin{alltt}"
"\\url{" 4 "\\url{"
"\\href{" 4 "\\href{"
"\\nolinkurl{" 4 "\\nolinkurl{"
"\\path{" 4 "\\path{"
"\\cite{" 4 "\\cite{"
"\\citep{" 4 "\\citep{"
"\\citet{" 4 "\\citet{"
"\\citealp{" 4 "\\citealp{"
"\\citeauthor{" 4 "\\citeauthor{"
"\\citeyear{" 4 "\\citeyear{"
"\\nocite{" 4 "\\nocite{"
"\\parencite{" 4 "\\parencite{"
"\\textcite{" 4 "\\textcite{"
"\\autocite{" 4 "\\autocite{"
"\\footcite{" 4 "\\footcite{"
"\\Cite{" 4 "\\Cite{"
"\\ref{" 4 "\\ref{"
"\\eqref{" 4 "\\eqref{"
"\\pageref{" 4 "\\pageref{"
"\\autoref{" 4 "\\autoref{"
"\\cref{" 4 "\\cref{"
"\\Cref{" 4 "\\Cref{"
"\\vref{" 4 "\\vref{"
"\\nameref{" 4 "\\nameref{"
"\\label{" 4 "\\label{"
"\\hyperlink{" 4 "\\hyperlink{"
"\\hypertarget{" 4 "\\hypertarget{"
"\\input{" 4 "\\input{"
"\\include{" 4 "\\include{"
"\\includeonly{" 4 "\\includeonly{"
"\\includegraphics{" 4 "\\includegraphics{"
"\\bibliography{" 4 "\\bibliography{"
"\\bibliographystyle{" 4 "\\bibliographystyle{"
"\\addbibresource{" 4 "\\addbibresource{"
"\\usepackage{" 4 "\\usepackage{"
"\\RequirePackage{" 4 "\\RequirePackage{"
"\\documentclass{" 4 "\\documentclass{"
"\\LoadClass{" 4 "\\LoadClass{"
"\\lstinputlisting{" 4 "\\lstinputlisting{"
"\\VerbatimInput{" 4 "\\VerbatimInput{"
"\\verbatiminput{" 4 "\\verbatiminput{"
"\\url[" 4 "\\url["
"\\href[" 4 "\\href["
"\\nolinkurl[" 4 "\\nolinkurl["
"\\path[" 4 "\\path["
"\\cite[" 4 "\\cite["
"\\citep[" 4 "\\citep["
"\\citet[" 4 "\\citet["
"\\citealp[" 4 "\\citealp["
"\\citeauthor[" 4 "\\citeauthor["
"\\citeyear[" 4 "\\citeyear["
"\\nocite[" 4 "\\nocite["
"\\parencite[" 4 "\\parencite["
"\\textcite[" 4 "\\textcite["
"\\autocite[" 4 "\\autocite["
"\\footcite[" 4 "\\footcite["
"\\Cite[" 4 "\\Cite["
"\\ref[" 4 "\\ref["
"\\eqref[" 4 "\\eqref["
"\\pageref[" 4 "\\pageref["
"\\autoref[" 4 "\\autoref["
"\\cref[" 4 "\\cref["
"\\Cref[" 4 "\\Cref["
"\\vref[" 4 "\\vref["
"\\nameref[" 4 "\\nameref["
"\\label[" 4 "\\label["
"\\hyperlink[" 4 "\\hyperlink["
"\\hypertarget[" 4 "\\hypertarget["
"\\input[" 4 "\\input["
"\\include[" 4 "\\include["
"\\includeonly[" 4 "\\includeonly["
"\\includegraphics[" 4 "\\includegraphics["
"\\bibliography[" 4 "\\bibliography["
"\\bibliographystyle[" 4 "\\bibliographystyle["
"\\addbibresource[" 4 "\\addbibresource["
"\\usepackage[" 4 "\\usepackage["
"\\RequirePackage[" 4 "\\RequirePackage["
"\\documentclass[" 4 "\\documentclass["
"\\LoadClass[" 4 "\\LoadClass["
"\\lstinputlisting[" 4 "\\lstinputlisting["
"\\VerbatimInput[" 4 "\\VerbatimInput["
"\\verbatiminput[" 4 "\\verbatiminput["
"\\verb|" 5 "\\verb|"
"\\verb*|" 5 "\\verb*|"
"\\Verb|" 5 "\\Verb|"
"\\Verb*|" 5 "\\Verb*|"
"\\lstinline|" 5 "\\lstinline|"
"\\verb+" 6 "\\verb+"
"\\verb*+" 6 "\\verb*+"
"\\Verb+" 6 "\\Verb+"
"\\Verb*+" 6 "\\Verb*+"
"\\lstinline+" 6 "\\lstinline+"
"\\verb!" 7 "\\verb!"
"\\verb*!" 7 "\\verb*!"
"\\Verb!" 7 "\\Verb!"
"\\Verb*!" 7 "\\Verb*!"
"\\lstinline!" 7 "\\lstinline!"
"\\verb\"" 8 "\\verb\""
"\\verb*\"" 8 "\\verb*\""
"\\Verb\"" 8 "\\Verb\""
"\\Verb*\"" 8 "\\Verb*\""
"\\lstinline\"" 8 "\\lstinline\""
"\\verb#" 9 "\\verb#"
"\\verb*#" 9 "\\verb*#"
"\\Verb#" 9 "\\Verb#"
"\\Verb*#" 9 "\\Verb*#"
"\\lstinline#" 9 "\\lstinline#"
"\\verb$" 9 "\\verb$"
"\\verb*$" 9 "\\verb*$"
"\\Verb$" 9 "\\Verb$"
"\\Verb*$" 9 "\\Verb*$"
"\\lstinline$" 9 "\\lstinline$"
"\\verb%" 9 "\\verb%"
"\\verb*%" 9 "\\verb*%"
"\\Verb%" 9 "\\Verb%"
"\\Verb*%" 9 "\\Verb*%"
"\\lstinline%" 9 "\\lstinline%"
"\\verb&" 9 "\\verb&"
"\\verb*&" 9 "\\verb*&"
"\\Verb&" 9 "\\Verb&"
"\\Verb*&" 9 "\\Verb*&"
"\\lstinline&" 9 "\\lstinline&"
"\\verb'" 9 "\\verb'"
"\\verb*'" 9 "\\verb*'"
"\\Verb'" 9 "\\Verb'"
"\\Verb*'" 9 "\\Verb*'"
"\\lstinline'" 9 "\\lstinline'"
"\\verb(" 9 "\\verb("
"\\verb*(" 9 "\\verb*("
"\\Verb(" 9 "\\Verb("
"\\Verb*(" 9 "\\Verb*("
"\\lstinline(" 9 "\\lstinline("
"\\verb)" 9 "\\verb)"
"\\verb*)" 9 "\\verb*)"
"\\Verb)" 9 "\\Verb)"
"\\Verb*)" 9 "\\Verb*)"
"\\lstinline)" 9 "\\lstinline)"
"\\verb," 9 "\\verb,"
"\\verb*," 9 "\\verb*,"
"\\Verb," 9 "\\Verb,"
"\\Verb*," 9 "\\Verb*,"
"\\lstinline," 9 "\\lstinline,"
"\\verb-" 9 "\\verb-"
"\\verb*-" 9 "\\verb*-"
"\\Verb-" 9 "\\Verb-"
"\\Verb*-" 9 "\\Verb*-"
"\\lstinline-" 9 "\\lstinline-"
"\\verb." 9 "\\verb."
"\\verb*." 9 "\\verb*."
"\\Verb." 9 "\\Verb."
"\\Verb*." 9 "\\Verb*."
"\\lstinline." 9 "\\lstinline."
"\\verb/" 9 "\\verb/"
"\\verb*/" 9 "\\verb*/"
"\\Verb/" 9 "\\Verb/"
"\\Verb*/" 9 "\\Verb*/"
"\\lstinline/" 9 "\\lstinline/"
"\\verb0" 9 "\\verb0"
"\\verb*0" 9 "\\verb*0"
"\\Verb0" 9 "\\Verb0"
"\\Verb*0" 9 "\\Verb*0"
"\\lstinline0" 9 "\\lstinline0"
"\\verb1" 9 "\\verb1"
"\\verb*1" 9 "\\verb*1"
"\\Verb1" 9 "\\Verb1"
"\\Verb*1" 9 "\\Verb*1"
"\\lstinline1" 9 "\\lstinline1"
"\\verb2" 9 "\\verb2"
"\\verb*2" 9 "\\verb*2"
"\\Verb2" 9 "\\Verb2"
"\\Verb*2" 9 "\\Verb*2"
"\\lstinline2" 9 "\\lstinline2"
"\\verb3" 9 "\\verb3"
"\\verb*3" 9 "\\verb*3"
"\\Verb3" 9 "\\Verb3"
"\\Verb*3" 9 "\\Verb*3"
"\\lstinline3" 9 "\\lstinline3"
"\\verb4" 9 "\\verb4"
"\\verb*4" 9 "\\verb*4"
"\\Verb4" 9 "\\Verb4"
"\\Verb*4" 9 "\\Verb*4"
"\\lstinline4" 9 "\\lstinline4"
"\\verb5" 9 "\\verb5"
"\\verb*5" 9 "\\verb*5"
"\\Verb5" 9 "\\Verb5"
"\\Verb*5" 9 "\\Verb*5"
"\\lstinline5" 9 "\\lstinline5"
"\\verb6" 9 "\\verb6"
"\\verb*6" 9 "\\verb*6"
"\\Verb6" 9 "\\Verb6"
"\\Verb*6" 9 "\\Verb*6"
"\\lstinline6" 9 "\\lstinline6"
"\\verb7" 9 "\\verb7"
"\\verb*7" 9 "\\verb*7"
"\\Verb7" 9 "\\Verb7"
"\\Verb*7" 9 "\\Verb*7"
"\\lstinline7" 9 "\\lstinline7"
"\\verb8" 9 "\\verb8"
"\\verb*8" 9 "\\verb*8"
"\\Verb8" 9 "\\Verb8"
"\\Verb*8" 9 "\\Verb*8"
"\\lstinline8" 9 "\\lstinline8"
"\\verb9" 9 "\\verb9"
"\\verb*9" 9 "\\verb*9"
"\\Verb9" 9 "\\Verb9"
"\\Verb*9" 9 "\\Verb*9"
"\\lstinline9" 9 "\\lstinline9"
"\\verb:" 9 "\\verb:"
"\\verb*:" 9 "\\verb*:"
"\\Verb:" 9 "\\Verb:"
"\\Verb*:" 9 "\\Verb*:"
"\\lstinline:" 9 "\\lstinline:"
"\\verb;" 9 "\\verb;"
"\\verb*;" 9 "\\verb*;"
"\\Verb;" 9 "\\Verb;"
"\\Verb*;" 9 "\\Verb*;"
"\\lstinline;" 9 "\\lstinline;"
"\\verb<" 9 "\\verb<"
"\\verb*<" 9 "\\verb*<"
"\\Verb<" 9 "\\Verb<"
"\\Verb*<" 9 "\\Verb*<"
"\\lstinline<" 9 "\\lstinline<"
"\\verb=" 9 "\\verb="
"\\verb*=" 9 "\\verb*="
"\\Verb=" 9 "\\Verb="
"\\Verb*=" 9 "\\Verb*="
"\\lstinline=" 9 "\\lstinline="
"\\verb>" 9 "\\verb>"
"\\verb*>" 9 "\\verb*>"
"\\Verb>" 9 "\\Verb>"
"\\Verb*>" 9 "\\Verb*>"
"\\lstinline>" 9 "\\lstinline>"
"\\verb?" 9 "\\verb?"
"\\verb*?" 9 "\\verb*?"
"\\Verb?" 9 "\\Verb?"
"\\Verb*?" 9 "\\Verb*?"
"\\lstinline?" 9 "\\lstinline?"
"\\verb@" 9 "\\verb@"
"\\verb*@" 9 "\\verb*@"
"\\Verb@" 9 "\\Verb@"
"\\Verb*@" 9 "\\Verb*@"
"\\lstinline@" 9 "\\lstinline@"
"\\verb[" 9 "\\verb["
"\\verb*[" 9 "\\verb*["
"\\Verb[" 9 "\\Verb["
"\\Verb*[" 9 "\\Verb*["
"\\lstinline[" 9 "\\lstinline["
"\\verb\\" 9 "\\verb\\"
"\\verb*\\" 9 "\\verb*\\"
"\\Verb\\" 9 "\\Verb\\"
"\\Verb*\\" 9 "\\Verb*\\"
"\\lstinline\\" 9 "\\lstinline\\"
"\\verb]" 9 "\\verb]"
"\\verb*]" 9 "\\verb*]"
"\\Verb]" 9 "\\Verb]"
"\\Verb*]" 9 "\\Verb*]"
"\\lstinline]" 9 "\\lstinline]"
"\\verb^" 9 "\\verb^"
"\\verb*^" 9 "\\verb*^"
"\\Verb^" 9 "\\Verb^"
"\\Verb*^" 9 "\\Verb*^"
"\\lstinline^" 9 "\\lstinline^"
"\\verb_" 9 "\\verb_"
"\\verb*_" 9 "\\verb*_"
"\\Verb_" 9 "\\Verb_"
"\\Verb*_" 9 "\\Verb*_"
"\\lstinline_" 9 "\\lstinline_"
"\\verb`" 9 "\\verb`"
"\\verb*`" 9 "\\verb*`"
"\\Verb`" 9 "\\Verb`"
"\\Verb*`" 9 "\\Verb*`"
"\\lstinline`" 9 "\\lstinline`"
"\\verb{" 9 "\\verb{"
"\\verb*{" 9 "\\verb*{"
"\\Verb{" 9 "\\Verb{"
"\\Verb*{" 9 "\\Verb*{"
"\\lstinline{" 9 "\\lstinline{"
"\\verb}" 9 "\\verb}"
"\\verb*}" 9 "\\verb*}"
"\\Verb}" 9 "\\Verb}"
"\\Verb*}" 9 "\\Verb*}"
"\\lstinline}" 9 "\\lstinline}"
"\\verb~" 9 "\\verb~"
"\\verb*~" 9 "\\verb*~"
"\\Verb~" 9 "\\Verb~"
"\\Verb*~" 9 "\\Verb*~"
"\\lstinline~" 9 "\\lstinline~"
"\\def\\" 9 "\\def\\"
"\\gdef\\" 9 "\\gdef\\"
"\\edef\\" 9 "\\edef\\"
"\\xdef\\" 9 "\\xdef\\"
"\\let\\" 9 "\\let\\"
"\\chardef\\" 9 "\\chardef\\"
"\\mathchardef\\" 9 "\\mathchardef\\"
"\\newcommand\\" 9 "\\newcommand\\"
"\\renewcommand\\" 9 "\\renewcommand\\"
"\\providecommand\\" 9 "\\providecommand\\"
"\\DeclareRobustCommand\\" 9 "\\DeclareRobustCommand\\"
"\\DeclareTextSymbol\\" 9 "\\DeclareTextSymbol\\"
"\\DeclareTextCommand\\" 9 "\\DeclareTextCommand\\"
"\\DeclareTextAccent\\" 9 "\\DeclareTextAccent\\"
"\\DeclareTextComposite\\" 9 "\\DeclareTextComposite\\"
"\\DeclareTextCompositeCommand\\" 9 "\\DeclareTextCompositeCommand\\"
"\\DeclareTextCommandDefault\\" 9 "\\DeclareTextCommandDefault\\"
"\\DeclareTextSymbolDefault\\" 9 "\\DeclareTextSymbolDefault\\"
"\\ProvideTextCommand\\" 9 "\\ProvideTextCommand\\"
"\\ProvideTextCommandDefault\\" 9 "\\ProvideTextCommandDefault\\"
"\\UndeclareTextCommand\\" 9 "\\UndeclareTextCommand\\"
"\\DeclareMathSymbol\\" 9 "\\DeclareMathSymbol\\"
"\\def{\\" 9 "\\def{\\"
"\\gdef{\\" 9 "\\gdef{\\"
"\\edef{\\" 9 "\\edef{\\"
"\\xdef{\\" 9 "\\xdef{\\"
"\\let{\\" 9 "\\let{\\"
"\\chardef{\\" 9 "\\chardef{\\"
"\\mathchardef{\\" 9 "\\mathchardef{\\"
"\\newcommand{\\" 9 "\\newcommand{\\"
"\\renewcommand{\\" 9 "\\renewcommand{\\"
"\\providecommand{\\" 9 "\\providecommand{\\"
"\\DeclareRobustCommand{\\" 9 "\\DeclareRobustCommand{\\"
"\\DeclareTextSymbol{\\" 9 "\\DeclareTextSymbol{\\"
"\\DeclareTextCommand{\\" 9 "\\DeclareTextCommand{\\"
"\\DeclareTextAccent{\\" 9 "\\DeclareTextAccent{\\"
"\\DeclareTextComposite{\\" 9 "\\DeclareTextComposite{\\"
"\\DeclareTextCompositeCommand{\\" 9 "\\DeclareTextCompositeCommand{\\"
"\\DeclareTextCommandDefault{\\" 9 "\\DeclareTextCommandDefault{\\"
"\\DeclareTextSymbolDefault{\\" 9 "\\DeclareTextSymbolDefault{\\"
"\\ProvideTextCommand{\\" 9 "\\ProvideTextCommand{\\"
"\\ProvideTextCommandDefault{\\" 9 "\\ProvideTextCommandDefault{\\"
"\\UndeclareTextCommand{\\" 9 "\\UndeclareTextCommand{\\"
"\\DeclareMathSymbol{\\" 9 "\\DeclareMathSymbol{\\"
"\\def*{\\" 9 "\\def*{\\"
"\\gdef*{\\" 9 "\\gdef*{\\"
"\\edef*{\\" 9 "\\edef*{\\"
"\\xdef*{\\" 9 "\\xdef*{\\"
"\\let*{\\" 9 "\\let*{\\"
"\\chardef*{\\" 9 "\\chardef*{\\"
"\\mathchardef*{\\" 9 "\\mathchardef*{\\"
"\\newcommand*{\\" 9 "\\newcommand*{\\"
"\\renewcommand*{\\" 9 "\\renewcommand*{\\"
"\\providecommand*{\\" 9 "\\providecommand*{\\"
"\\DeclareRobustCommand*{\\" 9 "\\DeclareRobustCommand*{\\"
"\\DeclareTextSymbol*{\\" 9 "\\DeclareTextSymbol*{\\"
"\\DeclareTextCommand*{\\" 9 "\\DeclareTextCommand*{\\"
"\\DeclareTextAccent*{\\" 9 "\\DeclareTextAccent*{\\"
"\\DeclareTextComposite*{\\" 9 "\\DeclareTextComposite*{\\"
"\\DeclareTextCompositeCommand*{\\" 9 "\\DeclareTextCompositeCommand*{\\"
"\\DeclareTextCommandDefault*{\\" 9 "\\DeclareTextCommandDefault*{\\"
"\\DeclareTextSymbolDefault*{\\" 9 "\\DeclareTextSymbolDefault*{\\"
"\\ProvideTextCommand*{\\" 9 "\\ProvideTextCommand*{\\"
"\\ProvideTextCommandDefault*{\\" 9 "\\ProvideTextCommandDefault*{\\"
"\\UndeclareTextCommand*{\\" 9 "\\UndeclareTextCommand*{\\"
"\\DeclareMathSymbol*{\\" 9 "\\DeclareMathSymbol*{\\"
"\\def*\\" 9 "\\def*\\"
"\\gdef*\\" 9 "\\gdef*\\"
"\\edef*\\" 9 "\\edef*\\"
"\\xdef*\\" 9 "\\xdef*\\"
"\\let*\\" 9 "\\let*\\"
"\\chardef*\\" 9 "\\chardef*\\"
"\\mathchardef*\\" 9 "\\mathchardef*\\"
"\\newcommand*\\" 9 "\\newcommand*\\"
"\\renewcommand*\\" 9 "\\renewcommand*\\"
"\\providecommand*\\" 9 "\\providecommand*\\"
"\\DeclareRobustCommand*\\" 9 "\\DeclareRobustCommand*\\"
"\\DeclareTextSymbol*\\" 9 "\\DeclareTextSymbol*\\"
"\\DeclareTextCommand*\\" 9 "\\DeclareTextCommand*\\"
"\\DeclareTextAccent*\\" 9 "\\DeclareTextAccent*\\"
"\\DeclareTextComposite*\\" 9 "\\DeclareTextComposite*\\"
"\\DeclareTextCompositeCommand*\\" 9 "\\DeclareTextCompositeCommand*\\"
"\\DeclareTextCommandDefault*\\" 9 "\\DeclareTextCommandDefault*\\"
"\\DeclareTextSymbolDefault*\\" 9 "\\DeclareTextSymbolDefault*\\"
"\\ProvideTextCommand*\\" 9 "\\ProvideTextCommand*\\"
"\\ProvideTextCommandDefault*\\" 9 "\\ProvideTextCommandDefault*\\"
"\\UndeclareTextCommand*\\" 9 "\\UndeclareTextCommand*\\"
"\\DeclareMathSymbol*\\" 9 "\\DeclareMathSymbol*\\"
"\\&" p "&"
"\\_" p "_"
"\\#" p "#"
"\\%" p "%"
"\\$" p "$"
"\\{" p "{"
"\\}" p "}"
"--" p "\hE2\h80\h93"
"---" p "\hE2\h80\h94"
"``" p "\hE2\h80\h9C"
"''" p "\hE2\h80\h9D"
"~" p "\hC2\hA0"
"{}" p ""
"\\textexclamdownA" t
"\\textcentA" t
"\\textsterlingA" t
"\\textcurrencyA" t
"\\textyenA" t
"\\textbrokenbarA" t
"\\textsectionA" t
"\\textasciidieresisA" t
"\\textcopyrightA" t
"\\textordfeminineA" t
"\\guillemetleftA" t
"\\textlnotA" t
"\\textregisteredA" t
"\\textasciimacronA" t
"\\textdegreeA" t
"\\textpmA" t
"\\texttwosuperiorA" t
"\\textthreesuperiorA" t
"\\textasciiacuteA" t
"\\textmuA" t
"\\textparagraphA" t
"\\textperiodcenteredA" t
"\\textonesuperiorA" t
"\\textordmasculineA" t
"\\guillemetrightA" t
"\\textonequarterA" t
"\\textonehalfA" t
"\\textthreequartersA" t
"\\textquestiondownA" t
"\\AEA" t
"\\DHA" t
"\\texttimesA" t
"\\OA" t
"\\THA" t
"\\ssA" t
"\\aeA" t
"\\dhA" t
"\\textdivA" t
"\\oA" t
"\\thA" t
"\\DJA" t
"\\djA" t
"\\iA" t
"\\IJA" t
"\\ijA" t
"\\LA" t
"\\lA" t
"\\NGA" t
"\\ngA" t
"\\OEA" t
"\\oeA" t
"\\textflorinA" t
"\\jA" t
"\\textasciicaronA" t
"\\textasciibreveA" t
"\\textacutedblA" t
"\\textbahtA" t
"\\SSA" t
"\\textendashA" t
"\\textemdashA" t
"\\textbardblA" t
"\\textquoteleftA" t
"\\textquoterightA" t
"\\quotesinglbaseA" t
"\\textquotedblleftA" t
"\\textquotedblrightA" t
"\\quotedblbaseA" t
"\\textdaggerA" t
"\\textdaggerdblA" t
"\\textbulletA" t
"\\textellipsisA" t
"\\textperthousandA" t
"\\textpertenthousandA" t
"\\guilsinglleftA" t
"\\guilsinglrightA" t
"\\textreferencemarkA" t
"\\textinterrobangA" t
"\\textfractionsolidusA" t
"\\textasteriskcenteredA" t
"\\textdiscountA" t
"\\textcolonmonetaryA" t
"\\textliraA" t
"\\textnairaA" t
"\\textwonA" t
"\\textdongA" t
"\\texteuroA" t
"\\textpesoA" t
"\\textcelsiusA" t
"\\textnumeroA" t
"\\textcircledPA" t
"\\textrecipeA" t
"\\textservicemarkA" t
"\\texttrademarkA" t
"\\textohmA" t
"\\textmhoA" t
"\\textestimatedA" t
"\\textleftarrowA" t
"\\textuparrowA" t
"\\textrightarrowA" t
"\\textdownarrowA" t
"\\textlangleA" t
"\\textrangleA" t
"\\textblankA" t
"\\textvisiblespaceA" t
"\\textopenbulletA" t
"\\textbigcircleA" t
"\\textmusicalnoteA" t
"\\`\\iA" t
"\\'\\iA" t
"\\^\\iA" t
"\\^\\jA" t
"\\~\\iA" t
"\\=\\iA" t
"\\=\\AEA" t
"\\=\\aeA" t
"\\\"\\iA" t
"\\u \\iA" t
"\\u\\iA" t
"\\v \\iA" t
"\\v \\jA" t
"\\v\\iA" t
"\\v\\jA" t
"\\k \\iA" t
"\\k\\iA" t
"\\nobreakspaceA" t
"\\textcompwordmarkA" t
"\\d \\iA" t
"\\d\\iA" t
"\\AAA" t
"\\aaA" t
"\\ldotsA" t
"\\dotsA" t
"\\poundsA" t
"\\SA" t
"\\PA" t
"\\dagA" t
"\\ddagA" t
"\\copyrightA" t
"\\guillemotleftA" t
"\\guillemotrightA" t
"\\lqA" t
"\\rqA" t
"\\textdollarA" t
"\\textunderscoreA" t
"\\textbackslashA" t
"\\textbraceleftA" t
"\\textbracerightA" t
"\\textbarA" t
"\\textlessA" t
"\\textgreaterA" t
"\\textasciitildeA" t
"\\textasciicircumA" t
"\\textquotedblA" t
"\\textexclamdownB" t
"\\textcentB" t
"\\textsterlingB" t
"\\textcurrencyB" t
"\\textyenB" t
"\\textbrokenbarB" t
"\\textsectionB" t
"\\textasciidieresisB" t
"\\textcopyrightB" t
"\\textordfeminineB" t
"\\guillemetleftB" t
"\\textlnotB" t
"\\textregisteredB" t
"\\textasciimacronB" t
"\\textdegreeB" t
"\\textpmB" t
"\\texttwosuperiorB" t
"\\textthreesuperiorB" t
"\\textasciiacuteB" t
"\\textmuB" t
"\\textparagraphB" t
"\\textperiodcenteredB" t
"\\textonesuperiorB" t
"\\textordmasculineB" t
"\\guillemetrightB" t
"\\textonequarterB" t
"\\textonehalfB" t
"\\textthreequartersB" t
"\\textquestiondownB" t
"\\AEB" t
"\\DHB" t
"\\texttimesB" t
"\\OB" t
"\\THB" t
"\\ssB" t
"\\aeB" t
"\\dhB" t
"\\textdivB" t
"\\oB" t
"\\thB" t
"\\DJB" t
"\\djB" t
"\\iB" t
"\\IJB" t
"\\ijB" t
"\\LB" t
"\\lB" t
"\\NGB" t
"\\ngB" t
"\\OEB" t
"\\oeB" t
"\\textflorinB" t
"\\jB" t
"\\textasciicaronB" t
"\\textasciibreveB" t
"\\textacutedblB" t
"\\textbahtB" t
"\\SSB" t
"\\textendashB" t
"\\textemdashB" t
"\\textbardblB" t
"\\textquoteleftB" t
"\\textquoterightB" t
"\\quotesinglbaseB" t
"\\textquotedblleftB" t
"\\textquotedblrightB" t
"\\quotedblbaseB" t
"\\textdaggerB" t
"\\textdaggerdblB" t
"\\textbulletB" t
"\\textellipsisB" t
"\\textperthousandB" t
"\\textpertenthousandB" t
"\\guilsinglleftB" t
"\\guilsinglrightB" t
"\\textreferencemarkB" t
"\\textinterrobangB" t
"\\textfractionsolidusB" t
"\\textasteriskcenteredB" t
"\\textdiscountB" t
"\\textcolonmonetaryB" t
"\\textliraB" t
"\\textnairaB" t
"\\textwonB" t
"\\textdongB" t
"\\texteuroB" t
"\\textpesoB" t
"\\textcelsiusB" t
"\\textnumeroB" t
"\\textcircledPB" t
"\\textrecipeB" t
"\\textservicemarkB" t
"\\texttrademarkB" t
"\\textohmB" t
"\\textmhoB" t
"\\textestimatedB" t
"\\textleftarrowB" t
"\\textuparrowB" t
"\\textrightarrowB" t
"\\textdownarrowB" t
"\\textlangleB" t
"\\textrangleB" t
"\\textblankB" t
"\\textvisiblespaceB" t
"\\textopenbulletB" t
"\\textbigcircleB" t
"\\textmusicalnoteB" t
"\\`\\iB" t
"\\'\\iB" t
"\\^\\iB" t
"\\^\\jB" t
"\\~\\iB" t
"\\=\\iB" t
"\\=\\AEB" t
"\\=\\aeB" t
"\\\"\\iB" t
"\\u \\iB" t
"\\u\\iB" t
"\\v \\iB" t
"\\v \\jB" t
"\\v\\iB" t
"\\v\\jB" t
"\\k \\iB" t
"\\k\\iB" t
"\\nobreakspaceB" t
"\\textcompwordmarkB" t
"\\d \\iB" t
"\\d\\iB" t
"\\AAB" t
"\\aaB" t
"\\ldotsB" t
"\\dotsB" t
"\\poundsB" t
"\\SB" t
"\\PB" t
"\\dagB" t
"\\ddagB" t
"\\copyrightB" t
"\\guillemotleftB" t
"\\guillemotrightB" t
"\\lqB" t
"\\rqB" t
"\\textdollarB" t
"\\textunderscoreB" t
"\\textbackslashB" t
"\\textbraceleftB" t
"\\textbracerightB" t
"\\textbarB" t
"\\textlessB" t
"\\textgreaterB" t
"\\textasciitildeB" t
"\\textasciicircumB" t
"\\textquotedblB" t
"\\textexclamdownC" t
"\\textcentC" t
"\\textsterlingC" t
"\\textcurrencyC" t
"\\textyenC" t
"\\textbrokenbarC" t
"\\textsectionC" t
"\\textasciidieresisC" t
"\\textcopyrightC" t
"\\textordfeminineC" t
"\\guillemetleftC" t
"\\textlnotC" t
"\\textregisteredC" t
"\\textasciimacronC" t
"\\textdegreeC" t
"\\textpmC" t
"\\texttwosuperiorC" t
"\\textthreesuperiorC" t
"\\textasciiacuteC" t
"\\textmuC" t
"\\textparagraphC" t
"\\textperiodcenteredC" t
"\\textonesuperiorC" t
"\\textordmasculineC" t
"\\guillemetrightC" t
"\\textonequarterC" t
"\\textonehalfC" t
"\\textthreequartersC" t
"\\textquestiondownC" t
"\\AEC" t
"\\DHC" t
"\\texttimesC" t
"\\OC" t
"\\THC" t
"\\ssC" t
"\\aeC" t
"\\dhC" t
"\\textdivC" t
"\\oC" t
"\\thC" t
"\\DJC" t
"\\djC" t
"\\iC" t
"\\IJC" t
"\\ijC" t
"\\LC" t
"\\lC" t
"\\NGC" t
"\\ngC" t
"\\OEC" t
"\\oeC" t
"\\textflorinC" t
"\\jC" t
"\\textasciicaronC" t
"\\textasciibreveC" t
"\\textacutedblC" t
"\\textbahtC" t
"\\SSC" t
"\\textendashC" t
"\\textemdashC" t
"\\textbardblC" t
"\\textquoteleftC" t
"\\textquoterightC" t
"\\quotesinglbaseC" t
"\\textquotedblleftC" t
"\\textquotedblrightC" t
"\\quotedblbaseC" t
"\\textdaggerC" t
"\\textdaggerdblC" t
"\\textbulletC" t
"\\textellipsisC" t
"\\textperthousandC" t
"\\textpertenthousandC" t
"\\guilsinglleftC" t
"\\guilsinglrightC" t
"\\textreferencemarkC" t
"\\textinterrobangC" t
"\\textfractionsolidusC" t
"\\textasteriskcenteredC" t
"\\textdiscountC" t
"\\textcolonmonetaryC" t
"\\textliraC" t
"\\textnairaC" t
"\\textwonC" t
"\\textdongC" t
"\\texteuroC" t
"\\textpesoC" t
"\\textcelsiusC" t
"\\textnumeroC" t
"\\textcircledPC" t
"\\textrecipeC" t
"\\textservicemarkC" t
"\\texttrademarkC" t
"\\textohmC" t
"\\textmhoC" t
"\\textestimatedC" t
"\\textleftarrowC" t
"\\textuparrowC" t
"\\textrightarrowC" t
"\\textdownarrowC" t
"\\textlangleC" t
"\\textrangleC" t
"\\textblankC" t
"\\textvisiblespaceC" t
"\\textopenbulletC" t
"\\textbigcircleC" t
"\\textmusicalnoteC" t
"\\`\\iC" t
"\\'\\iC" t
"\\^\\iC" t
"\\^\\jC" t
"\\~\\iC" t
"\\=\\iC" t
"\\=\\AEC" t
"\\=\\aeC" t
"\\\"\\iC" t
"\\u \\iC" t
"\\u\\iC" t
"\\v \\iC" t
"\\v \\jC" t
"\\v\\iC" t
"\\v\\jC" t
"\\k \\iC" t
"\\k\\iC" t
"\\nobreakspaceC" t
"\\textcompwordmarkC" t
"\\d \\iC" t
"\\d\\iC" t
"\\AAC" t
"\\aaC" t
"\\ldotsC" t
"\\dotsC" t
"\\poundsC" t
"\\SC" t
"\\PC" t
"\\dagC" t
"\\ddagC" t
"\\copyrightC" t
"\\guillemotleftC" t
"\\guillemotrightC" t
"\\lqC" t
"\\rqC" t
"\\textdollarC" t
"\\textunderscoreC" t
"\\textbackslashC" t
"\\textbraceleftC" t
"\\textbracerightC" t
"\\textbarC" t
"\\textlessC" t
"\\textgreaterC" t
"\\textasciitildeC" t
"\\textasciicircumC" t
"\\textquotedblC" t
"\\textexclamdownD" t
"\\textcentD" t
"\\textsterlingD" t
"\\textcurrencyD" t
"\\textyenD" t
"\\textbrokenbarD" t
"\\textsectionD" t
"\\textasciidieresisD" t
"\\textcopyrightD" t
"\\textordfeminineD" t
"\\guillemetleftD" t
"\\textlnotD" t
"\\textregisteredD" t
"\\textasciimacronD" t
"\\textdegreeD" t
"\\textpmD" t
"\\texttwosuperiorD" t
"\\textthreesuperiorD" t
"\\textasciiacuteD" t
"\\textmuD" t
"\\textparagraphD" t
"\\textperiodcenteredD" t
"\\textonesuperiorD" t
"\\textordmasculineD" t
"\\guillemetrightD" t
"\\textonequarterD" t
"\\textonehalfD" t
"\\textthreequartersD" t
"\\textquestiondownD" t
"\\AED" t
"\\DHD" t
"\\texttimesD" t
"\\OD" t
"\\THD" t
"\\ssD" t
"\\aeD" t
"\\dhD" t
"\\textdivD" t
"\\oD" t
"\\thD" t
"\\DJD" t
"\\djD" t
"\\iD" t
"\\IJD" t
"\\ijD" t
"\\LD" t
"\\lD" t
"\\NGD" t
"\\ngD" t
"\\OED" t
"\\oeD" t
"\\textflorinD" t
"\\jD" t
"\\textasciicaronD" t
"\\textasciibreveD" t
"\\textacutedblD" t
"\\textbahtD" t
"\\SSD" t
"\\textendashD" t
"\\textemdashD" t
"\\textbardblD" t
"\\textquoteleftD" t
"\\textquoterightD" t
"\\quotesinglbaseD" t
"\\textquotedblleftD" t
"\\textquotedblrightD" t
"\\quotedblbaseD" t
"\\textdaggerD" t
"\\textdaggerdblD" t
"\\textbulletD" t
"\\textellipsisD" t
"\\textperthousandD" t
"\\textpertenthousandD" t
"\\guilsinglleftD" t
"\\guilsinglrightD" t
"\\textreferencemarkD" t
"\\textinterrobangD" t
"\\textfractionsolidusD" t
"\\textasteriskcenteredD" t
"\\textdiscountD" t
"\\textcolonmonetaryD" t
"\\textliraD" t
"\\textnairaD" t
"\\textwonD" t
"\\textdongD" t
"\\texteuroD" t
"\\textpesoD" t
"\\textcelsiusD" t
"\\textnumeroD" t
"\\textcircledPD" t
"\\textrecipeD" t
"\\textservicemarkD" t
"\\texttrademarkD" t
"\\textohmD" t
"\\textmhoD" t
"\\textestimatedD" t
"\\textleftarrowD" t
"\\textuparrowD" t
"\\textrightarrowD" t
"\\textdownarrowD" t
"\\textlangleD" t
"\\textrangleD" t
"\\textblankD" t
"\\textvisiblespaceD" t
"\\textopenbulletD" t
"\\textbigcircleD" t
"\\textmusicalnoteD" t
"\\`\\iD" t
"\\'\\iD" t
"\\^\\iD" t
"\\^\\jD" t
"\\~\\iD" t
"\\=\\iD" t
"\\=\\AED" t
"\\=\\aeD" t
"\\\"\\iD" t
"\\u \\iD" t
"\\u\\iD" t
"\\v \\iD" t
"\\v \\jD" t
"\\v\\iD" t
"\\v\\jD" t
"\\k \\iD" t
"\\k\\iD" t
"\\nobreakspaceD" t
"\\textcompwordmarkD" t
"\\d \\iD" t
"\\d\\iD" t
"\\AAD" t
"\\aaD" t
"\\ldotsD" t
"\\dotsD" t
"\\poundsD" t
"\\SD" t
"\\PD" t
"\\dagD" t
"\\ddagD" t
"\\copyrightD" t
"\\guillemotleftD" t
"\\guillemotrightD" t
"\\lqD" t
"\\rqD" t
"\\textdollarD" t
"\\textunderscoreD" t
"\\textbackslashD" t
"\\textbraceleftD" t
"\\textbracerightD" t
"\\textbarD" t
"\\textlessD" t
"\\textgreaterD" t
"\\textasciitildeD" t
"\\textasciicircumD" t
"\\textquotedblD" t
"\\textexclamdownE" t
"\\textcentE" t
"\\textsterlingE" t
"\\textcurrencyE" t
"\\textyenE" t
"\\textbrokenbarE" t
"\\textsectionE" t
"\\textasciidieresisE" t
"\\textcopyrightE" t
"\\textordfeminineE" t
"\\guillemetleftE" t
"\\textlnotE" t
"\\textregisteredE" t
"\\textasciimacronE" t
"\\textdegreeE" t
"\\textpmE" t
"\\texttwosuperiorE" t
"\\textthreesuperiorE" t
"\\textasciiacuteE" t
"\\textmuE" t
"\\textparagraphE" t
"\\textperiodcenteredE" t
"\\textonesuperiorE" t
"\\textordmasculineE" t
"\\guillemetrightE" t
"\\textonequarterE" t
"\\textonehalfE" t
"\\textthreequartersE" t
"\\textquestiondownE" t
"\\AEE" t
"\\DHE" t
"\\texttimesE" t
"\\THE" t
"\\ssE" t
"\\aeE" t
"\\dhE" t
"\\textdivE" t
"\\oE" t
"\\thE" t
"\\DJE" t
"\\djE" t
"\\iE" t
"\\IJE" t
"\\ijE" t
"\\LE" t
"\\lE" t
"\\NGE" t
"\\ngE" t
"\\OEE" t
"\\oeE" t
"\\textflorinE" t
"\\jE" t
"\\textasciicaronE" t
"\\textasciibreveE" t
"\\textacutedblE" t
"\\textbahtE" t
"\\SSE" t
"\\textendashE" t
"\\textemdashE" t
"\\textbardblE" t
"\\textquoteleftE" t
"\\textquoterightE" t
"\\quotesinglbaseE" t
"\\textquotedblleftE" t
"\\textquotedblrightE" t
"\\quotedblbaseE" t
"\\textdaggerE" t
"\\textdaggerdblE" t
"\\textbulletE" t
"\\textellipsisE" t
"\\textperthousandE" t
"\\textpertenthousandE" t
"\\guilsinglleftE" t
"\\guilsinglrightE" t
"\\textreferencemarkE" t
"\\textinterrobangE" t
"\\textfractionsolidusE" t
"\\textasteriskcenteredE" t
"\\textdiscountE" t
"\\textcolonmonetaryE" t
"\\textliraE" t
"\\textnairaE" t
"\\textwonE" t
"\\textdongE" t
"\\texteuroE" t
"\\textpesoE" t
"\\textcelsiusE" t
"\\textnumeroE" t
"\\textcircledPE" t
"\\textrecipeE" t
"\\textservicemarkE" t
"\\texttrademarkE" t
"\\textohmE" t
"\\textmhoE" t
"\\textestimatedE" t
"\\textleftarrowE" t
"\\textuparrowE" t
"\\textrightarrowE" t
"\\textdownarrowE" t
"\\textlangleE" t
"\\textrangleE" t
"\\textblankE" t
"\\textvisiblespaceE" t
"\\textopenbulletE" t
"\\textbigcircleE" t
"\\textmusicalnoteE" t
"\\`\\iE" t
"\\'\\iE" t
"\\^\\iE" t
"\\^\\jE" t
"\\~\\iE" t
"\\=\\iE" t
"\\=\\AEE" t
"\\=\\aeE" t
"\\\"\\iE" t
"\\u \\iE" t
"\\u\\iE" t
"\\v \\iE" t
"\\v \\jE" t
"\\v\\iE" t
"\\v\\jE" t
"\\k \\iE" t
"\\k\\iE" t
"\\nobreakspaceE" t
"\\textcompwordmarkE" t
"\\d \\iE" t
"\\d\\iE" t
"\\AAE" t
"\\aaE" t
"\\ldotsE" t
"\\dotsE" t
"\\poundsE" t
"\\SE" t
"\\PE" t
"\\dagE" t
"\\ddagE" t
"\\copyrightE" t
"\\guillemotleftE" t
"\\guillemotrightE" t
"\\lqE" t
"\\rqE" t
"\\textdollarE" t
"\\textunderscoreE" t
"\\textbackslashE" t
"\\textbraceleftE" t
"\\textbracerightE" t
"\\textbarE" t
"\\textlessE" t
"\\textgreaterE" t
"\\textasciitildeE" t
"\\textasciicircumE" t
"\\textquotedblE" t
"\\textexclamdownF" t
"\\textcentF" t
"\\textsterlingF" t
"\\textcurrencyF" t
"\\textyenF" t
"\\textbrokenbarF" t
"\\textsectionF" t
"\\textasciidieresisF" t
"\\textcopyrightF" t
"\\textordfeminineF" t
"\\guillemetleftF" t
"\\textlnotF" t
"\\textregisteredF" t
"\\textasciimacronF" t
"\\textdegreeF" t
"\\textpmF" t
"\\texttwosuperiorF" t
"\\textthreesuperiorF" t
"\\textasciiacuteF" t
"\\textmuF" t
"\\textparagraphF" t
"\\textperiodcenteredF" t
"\\textonesuperiorF" t
"\\textordmasculineF" t
"\\guillemetrightF" t
"\\textonequarterF" t
"\\textonehalfF" t
"\\textthreequartersF" t
"\\textquestiondownF" t
"\\AEF" t
"\\DHF" t
"\\texttimesF" t
"\\OF" t
"\\THF" t
"\\ssF" t
"\\aeF" t
"\\dhF" t
"\\textdivF" t
"\\oF" t
"\\thF" t
"\\DJF" t
"\\djF" t
"\\iF" t
"\\IJF" t
"\\ijF" t
"\\LF" t
"\\lF" t
"\\NGF" t
"\\ngF" t
"\\OEF" t
"\\oeF" t
"\\textflorinF" t
"\\jF" t
"\\textasciicaronF" t
"\\textasciibreveF" t
"\\textacutedblF" t
"\\textbahtF" t
"\\SSF" t
"\\textendashF" t
"\\textemdashF" t
"\\textbardblF" t
"\\textquoteleftF" t
"\\textquoterightF" t
"\\quotesinglbaseF" t
"\\textquotedblleftF" t
"\\textquotedblrightF" t
"\\quotedblbaseF" t
"\\textdaggerF" t
"\\textdaggerdblF" t
"\\textbulletF" t
"\\textellipsisF" t
"\\textperthousandF" t
"\\textpertenthousandF" t
"\\guilsinglleftF" t
"\\guilsinglrightF" t
"\\textreferencemarkF" t
"\\textinterrobangF" t
"\\textfractionsolidusF" t
"\\textasteriskcenteredF" t
"\\textdiscountF" t
"\\textcolonmonetaryF" t
"\\textliraF" t
"\\textnairaF" t
"\\textwonF" t
"\\textdongF" t
"\\texteuroF" t
"\\textpesoF" t
"\\textcelsiusF" t
"\\textnumeroF" t
"\\textcircledPF" t
"\\textrecipeF" t
"\\textservicemarkF" t
"\\texttrademarkF" t
"\\textohmF" t
"\\textmhoF" t
"\\textestimatedF" t
"\\textleftarrowF" t
"\\textuparrowF" t
"\\textrightarrowF" t
"\\textdownarrowF" t
"\\textlangleF" t
"\\textrangleF" t
"\\textblankF" t
"\\textvisiblespaceF" t
"\\textopenbulletF" t
"\\textbigcircleF" t
"\\textmusicalnoteF" t
"\\`\\iF" t
"\\'\\iF" t
"\\^\\iF" t
"\\^\\jF" t
"\\~\\iF" t
"\\=\\iF" t
"\\=\\AEF" t
"\\=\\aeF" t
"\\\"\\iF" t
"\\u \\iF" t
"\\u\\iF" t
"\\v \\iF" t
"\\v \\jF" t
"\\v\\iF" t
"\\v\\jF" t
"\\k \\iF" t
"\\k\\iF" t
"\\nobreakspaceF" t
"\\textcompwordmarkF" t
"\\d \\iF" t
"\\d\\iF" t
"\\AAF" t
"\\aaF" t
"\\ldotsF" t
"\\dotsF" t
"\\poundsF" t
"\\SF" t
"\\PF" t
"\\dagF" t
"\\ddagF" t
"\\copyrightF" t
"\\guillemotleftF" t
"\\guillemotrightF" t
"\\lqF" t
"\\rqF" t
"\\textdollarF" t
"\\textunderscoreF" t
"\\textbackslashF" t
"\\textbraceleftF" t
"\\textbracerightF" t
"\\textbarF" t
"\\textlessF" t
"\\textgreaterF" t
"\\textasciitildeF" t
"\\textasciicircumF" t
"\\textquotedblF" t
"\\textexclamdownG" t
"\\textcentG" t
"\\textsterlingG" t
"\\textcurrencyG" t
"\\textyenG" t
"\\textbrokenbarG" t
"\\textsectionG" t
"\\textasciidieresisG" t
"\\textcopyrightG" t
"\\textordfeminineG" t
"\\guillemetleftG" t
"\\textlnotG" t
"\\textregisteredG" t
"\\textasciimacronG" t
"\\textdegreeG" t
"\\textpmG" t
"\\texttwosuperiorG" t
"\\textthreesuperiorG" t
"\\textasciiacuteG" t
"\\textmuG" t
"\\textparagraphG" t
"\\textperiodcenteredG" t
"\\textonesuperiorG" t
"\\textordmasculineG" t
"\\guillemetrightG" t
"\\textonequarterG" t
"\\textonehalfG" t
"\\textthreequartersG" t
"\\textquestiondownG" t
"\\AEG" t
"\\DHG" t
"\\texttimesG" t
"\\OG" t
"\\THG" t
"\\ssG" t
"\\aeG" t
"\\dhG" t
"\\textdivG" t
"\\oG" t
"\\thG" t
"\\DJG" t
"\\djG" t
"\\iG" t
"\\IJG" t
"\\ijG" t
"\\LG" t
"\\lG" t
"\\NGG" t
"\\ngG" t
"\\OEG" t
"\\oeG" t
"\\textflorinG" t
"\\jG" t
"\\textasciicaronG" t
"\\textasciibreveG" t
"\\textacutedblG" t
"\\textbahtG" t
"\\SSG" t
"\\textendashG" t
"\\textemdashG" t
"\\textbardblG" t
"\\textquoteleftG" t
"\\textquoterightG" t
"\\quotesinglbaseG" t
"\\textquotedblleftG" t
"\\textquotedblrightG" t
"\\quotedblbaseG" t
"\\textdaggerG" t
"\\textdaggerdblG" t
"\\textbulletG" t
"\\textellipsisG" t
"\\textperthousandG" t
"\\textpertenthousandG" t
"\\guilsinglleftG" t
"\\guilsinglrightG" t
"\\textreferencemarkG" t
"\\textinterrobangG" t
"\\textfractionsolidusG" t
"\\textasteriskcenteredG" t
"\\textdiscountG" t
"\\textcolonmonetaryG" t
"\\textliraG" t
"\\textnairaG" t
"\\textwonG" t
"\\textdongG" t
"\\texteuroG" t
"\\textpesoG" t
"\\textcelsiusG" t
"\\textnumeroG" t
"\\textcircledPG" t
"\\textrecipeG" t
"\\textservicemarkG" t
"\\texttrademarkG" t
"\\textohmG" t
"\\textmhoG" t
"\\textestimatedG" t
"\\textleftarrowG" t
"\\textuparrowG" t
"\\textrightarrowG" t
"\\textdownarrowG" t
"\\textlangleG" t
"\\textrangleG" t
"\\textblankG" t
"\\textvisiblespaceG" t
"\\textopenbulletG" t
"\\textbigcircleG" t
"\\textmusicalnoteG" t
"\\`\\iG" t
"\\'\\iG" t
"\\^\\iG" t
"\\^\\jG" t
"\\~\\iG" t
"\\=\\iG" t
"\\=\\AEG" t
"\\=\\aeG" t
"\\\"\\iG" t
"\\u \\iG" t
"\\u\\iG" t
"\\v \\iG" t
"\\v \\jG" t
"\\v\\iG" t
"\\v\\jG" t
"\\k \\iG" t
"\\k\\iG" t
"\\nobreakspaceG" t
"\\textcompwordmarkG" t
"\\d \\iG" t
"\\d\\iG" t
"\\AAG" t
"\\aaG" t
"\\ldotsG" t
"\\dotsG" t
"\\poundsG" t
"\\SG" t
"\\PG" t
"\\dagG" t
"\\ddagG" t
"\\copyrightG" t
"\\guillemotleftG" t
"\\guillemotrightG" t
"\\lqG" t
"\\rqG" t
"\\textdollarG" t
"\\textunderscoreG" t
"\\textbackslashG" t
"\\textbraceleftG" t
"\\textbracerightG" t
"\\textbarG" t
"\\textlessG" t
"\\textgreaterG" t
"\\textasciitildeG" t
"\\textasciicircumG" t
"\\textquotedblG" t
"\\textexclamdownH" t
"\\textcentH" t
"\\textsterlingH" t
"\\textcurrencyH" t
"\\textyenH" t
"\\textbrokenbarH" t
"\\textsectionH" t
"\\textasciidieresisH" t
"\\textcopyrightH" t
"\\textordfeminineH" t
"\\guillemetleftH" t
"\\textlnotH" t
"\\textregisteredH" t
"\\textasciimacronH" t
"\\textdegreeH" t
"\\textpmH" t
"\\texttwosuperiorH" t
"\\textthreesuperiorH" t
"\\textasciiacuteH" t
"\\textmuH" t
"\\textparagraphH" t
"\\textperiodcenteredH" t
"\\textonesuperiorH" t
"\\textordmasculineH" t
"\\guillemetrightH" t
"\\textonequarterH" t
"\\textonehalfH" t
"\\textthreequartersH" t
"\\textquestiondownH" t
"\\AEH" t
"\\DHH" t
"\\texttimesH" t
"\\OH" t
"\\THH" t
"\\ssH" t
"\\aeH" t
"\\dhH" t
"\\textdivH" t
"\\oH" t
"\\thH" t
"\\DJH" t
"\\djH" t
"\\iH" t
"\\IJH" t
"\\ijH" t
"\\LH" t
"\\lH" t
"\\NGH" t
"\\ngH" t
"\\OEH" t
"\\oeH" t
"\\textflorinH" t
"\\jH" t
"\\textasciicaronH" t
"\\textasciibreveH" t
"\\textacutedblH" t
"\\textbahtH" t
"\\SSH" t
"\\textendashH" t
"\\textemdashH" t
"\\textbardblH" t
"\\textquoteleftH" t
"\\textquoterightH" t
"\\quotesinglbaseH" t
"\\textquotedblleftH" t
"\\textquotedblrightH" t
"\\quotedblbaseH" t
"\\textdaggerH" t
"\\textdaggerdblH" t
"\\textbulletH" t
"\\textellipsisH" t
"\\textperthousandH" t
"\\textpertenthousandH" t
"\\guilsinglleftH" t
"\\guilsinglrightH" t
"\\textreferencemarkH" t
"\\textinterrobangH" t
"\\textfractionsolidusH" t
"\\textasteriskcenteredH" t
"\\textdiscountH" t
"\\textcolonmonetaryH" t
"\\textliraH" t
"\\textnairaH" t
"\\textwonH" t
"\\textdongH" t
"\\texteuroH" t
"\\textpesoH" t
"\\textcelsiusH" t
"\\textnumeroH" t
"\\textcircledPH" t
"\\textrecipeH" t
"\\textservicemarkH" t
"\\texttrademarkH" t
"\\textohmH" t
"\\textmhoH" t
"\\textestimatedH" t
"\\textleftarrowH" t
"\\textuparrowH" t
"\\textrightarrowH" t
"\\textdownarrowH" t
"\\textlangleH" t
"\\textrangleH" t
"\\textblankH" t
"\\textvisiblespaceH" t
"\\textopenbulletH" t
"\\textbigcircleH" t
"\\textmusicalnoteH" t
"\\`\\iH" t
"\\'\\iH" t
"\\^\\iH" t
"\\^\\jH" t
"\\~\\iH" t
"\\=\\iH" t
"\\=\\AEH" t
"\\=\\aeH" t
"\\\"\\iH" t
"\\u \\iH" t
"\\u\\iH" t
"\\v \\iH" t
"\\v \\jH" t
"\\v\\iH" t
"\\v\\jH" t
"\\k \\iH" t
"\\k\\iH" t
"\\nobreakspaceH" t
"\\textcompwordmarkH" t
"\\d \\iH" t
"\\d\\iH" t
"\\AAH" t
"\\aaH" t
"\\ldotsH" t
"\\dotsH" t
"\\poundsH" t
"\\SH" t
"\\PH" t
"\\dagH" t
"\\ddagH" t
"\\copyrightH" t
"\\guillemotleftH" t
"\\guillemotrightH" t
"\\lqH" t
"\\rqH" t
"\\textdollarH" t
"\\textunderscoreH" t
"\\textbackslashH" t
"\\textbraceleftH" t
"\\textbracerightH" t
"\\textbarH" t
"\\textlessH" t
"\\textgreaterH" t
"\\textasciitildeH" t
"\\textasciicircumH" t
"\\textquotedblH" t
"\\textexclamdownI" t
"\\textcentI" t
"\\textsterlingI" t
"\\textcurrencyI" t
"\\textyenI" t
"\\textbrokenbarI" t
"\\textsectionI" t
"\\textasciidieresisI" t
"\\textcopyrightI" t
"\\textordfeminineI" t
"\\guillemetleftI" t
"\\textlnotI" t
"\\textregisteredI" t
"\\textasciimacronI" t
"\\textdegreeI" t
"\\textpmI" t
"\\texttwosuperiorI" t
"\\textthreesuperiorI" t
"\\textasciiacuteI" t
"\\textmuI" t
"\\textparagraphI" t
"\\textperiodcenteredI" t
"\\textonesuperiorI" t
"\\textordmasculineI" t
"\\guillemetrightI" t
"\\textonequarterI" t
"\\textonehalfI" t
"\\textthreequartersI" t
"\\textquestiondownI" t
"\\AEI" t
"\\DHI" t
"\\texttimesI" t
"\\OI" t
"\\THI" t
"\\ssI" t
"\\aeI" t
"\\dhI" t
"\\textdivI" t
"\\oI" t
"\\thI" t
"\\DJI" t
"\\djI" t
"\\iI" t
"\\IJI" t
"\\ijI" t
"\\LI" t
"\\lI" t
"\\NGI" t
"\\ngI" t
"\\OEI" t
"\\oeI" t
"\\textflorinI" t
"\\jI" t
"\\textasciicaronI" t
"\\textasciibreveI" t
"\\textacutedblI" t
"\\textbahtI" t
"\\SSI" t
"\\textendashI" t
"\\textemdashI" t
"\\textbardblI" t
"\\textquoteleftI" t
"\\textquoterightI" t
"\\quotesinglbaseI" t
"\\textquotedblleftI" t
"\\textquotedblrightI" t
"\\quotedblbaseI" t
"\\textdaggerI" t
"\\textdaggerdblI" t
"\\textbulletI" t
"\\textellipsisI" t
"\\textperthousandI" t
"\\textpertenthousandI" t
"\\guilsinglleftI" t
"\\guilsinglrightI" t
"\\textreferencemarkI" t
"\\textinterrobangI" t
"\\textfractionsolidusI" t
"\\textasteriskcenteredI" t
"\\textdiscountI" t
"\\textcolonmonetaryI" t
"\\textliraI" t
"\\textnairaI" t
"\\textwonI" t
"\\textdongI" t
"\\texteuroI" t
"\\textpesoI" t
"\\textcelsiusI" t
"\\textnumeroI" t
"\\textcircledPI" t
"\\textrecipeI" t
"\\textservicemarkI" t
"\\texttrademarkI" t
"\\textohmI" t
"\\textmhoI" t
"\\textestimatedI" t
"\\textleftarrowI" t
"\\textuparrowI" t
"\\textrightarrowI" t
"\\textdownarrowI" t
"\\textlangleI" t
"\\textrangleI" t
"\\textblankI" t
"\\textvisiblespaceI" t
"\\textopenbulletI" t
"\\textbigcircleI" t
"\\textmusicalnoteI" t
"\\`\\iI" t
"\\'\\iI" t
"\\^\\iI" t
"\\^\\jI" t
"\\~\\iI" t
"\\=\\iI" t
"\\=\\AEI" t
"\\=\\aeI" t
"\\\"\\iI" t
"\\u \\iI" t
"\\u\\iI" t
"\\v \\iI" t
"\\v \\jI" t
"\\v\\iI" t
"\\v\\jI" t
"\\k \\iI" t
"\\k\\iI" t
"\\nobreakspaceI" t
"\\textcompwordmarkI" t
"\\d \\iI" t
"\\d\\iI" t
"\\AAI" t
"\\aaI" t
"\\ldotsI" t
"\\dotsI" t
"\\poundsI" t
"\\SI" t
"\\PI" t
"\\dagI" t
"\\ddagI" t
"\\copyrightI" t
"\\guillemotleftI" t
"\\guillemotrightI" t
"\\lqI" t
"\\rqI" t
"\\textdollarI" t
"\\textunderscoreI" t
"\\textbackslashI" t
"\\textbraceleftI" t
"\\textbracerightI" t
"\\textbarI" t
"\\textlessI" t
"\\textgreaterI" t
"\\textasciitildeI" t
"\\textasciicircumI" t
"\\textquotedblI" t
"\\textexclamdownJ" t
"\\textcentJ" t
"\\textsterlingJ" t
"\\textcurrencyJ" t
"\\textyenJ" t
"\\textbrokenbarJ" t
"\\textsectionJ" t
"\\textasciidieresisJ" t
"\\textcopyrightJ" t
"\\textordfeminineJ" t
"\\guillemetleftJ" t
"\\textlnotJ" t
"\\textregisteredJ" t
"\\textasciimacronJ" t
"\\textdegreeJ" t
"\\textpmJ" t
"\\texttwosuperiorJ" t
"\\textthreesuperiorJ" t
"\\textasciiacuteJ" t
"\\textmuJ" t
"\\textparagraphJ" t
"\\textperiodcenteredJ" t
"\\textonesuperiorJ" t
"\\textordmasculineJ" t
"\\guillemetrightJ" t
"\\textonequarterJ" t
"\\textonehalfJ" t
"\\textthreequartersJ" t
"\\textquestiondownJ" t
"\\AEJ" t
"\\DHJ" t
"\\texttimesJ" t
"\\OJ" t
"\\THJ" t
"\\ssJ" t
"\\aeJ" t
"\\dhJ" t
"\\textdivJ" t
"\\oJ" t
"\\thJ" t
"\\DJJ" t
"\\djJ" t
"\\iJ" t
"\\IJJ" t
"\\ijJ" t
"\\LJ" t
"\\lJ" t
"\\NGJ" t
"\\ngJ" t
"\\OEJ" t
"\\oeJ" t
"\\textflorinJ" t
"\\jJ" t
"\\textasciicaronJ" t
"\\textasciibreveJ" t
"\\textacutedblJ" t
"\\textbahtJ" t
"\\SSJ" t
"\\textendashJ" t
"\\textemdashJ" t
"\\textbardblJ" t
"\\textquoteleftJ" t
"\\textquoterightJ" t
"\\quotesinglbaseJ" t
"\\textquotedblleftJ" t
"\\textquotedblrightJ" t
"\\quotedblbaseJ" t
"\\textdaggerJ" t
"\\textdaggerdblJ" t
"\\textbulletJ" t
"\\textellipsisJ" t
"\\textperthousandJ" t
"\\textpertenthousandJ" t
"\\guilsinglleftJ" t
"\\guilsinglrightJ" t
"\\textreferencemarkJ" t
"\\textinterrobangJ" t
"\\textfractionsolidusJ" t
"\\textasteriskcenteredJ" t
"\\textdiscountJ" t
"\\textcolonmonetaryJ" t
"\\textliraJ" t
"\\textnairaJ" t
"\\textwonJ" t
"\\textdongJ" t
"\\texteuroJ" t
"\\textpesoJ" t
"\\textcelsiusJ" t
"\\textnumeroJ" t
"\\textcircledPJ" t
"\\textrecipeJ" t
"\\textservicemarkJ" t
"\\texttrademarkJ" t
"\\textohmJ" t
"\\textmhoJ" t
"\\textestimatedJ" t
"\\textleftarrowJ" t
"\\textuparrowJ" t
"\\textrightarrowJ" t
"\\textdownarrowJ" t
"\\textlangleJ" t
"\\textrangleJ" t
"\\textblankJ" t
"\\textvisiblespaceJ" t
"\\textopenbulletJ" t
"\\textbigcircleJ" t
"\\textmusicalnoteJ" t
"\\`\\iJ" t
"\\'\\iJ" t
"\\^\\iJ" t
"\\^\\jJ" t
"\\~\\iJ" t
"\\=\\iJ" t
"\\=\\AEJ" t
"\\=\\aeJ" t
"\\\"\\iJ" t
"\\u \\iJ" t
"\\u\\iJ" t
"\\v \\iJ" t
"\\v \\jJ" t
"\\v\\iJ" t
"\\v\\jJ" t
"\\k \\iJ" t
"\\k\\iJ" t
"\\nobreakspaceJ" t
"\\textcompwordmarkJ" t
"\\d \\iJ" t
"\\d\\iJ" t
"\\AAJ" t
"\\aaJ" t
"\\ldotsJ" t
"\\dotsJ" t
"\\poundsJ" t
"\\SJ" t
"\\PJ" t
"\\dagJ" t
"\\ddagJ" t
"\\copyrightJ" t
"\\guillemotleftJ" t
"\\guillemotrightJ" t
"\\lqJ" t
"\\rqJ" t
"\\textdollarJ" t
"\\textunderscoreJ" t
"\\textbackslashJ" t
"\\textbraceleftJ" t
"\\textbracerightJ" t
"\\textbarJ" t
"\\textlessJ" t
"\\textgreaterJ" t
"\\textasciitildeJ" t
"\\textasciicircumJ" t
"\\textquotedblJ" t
"\\textexclamdownK" t
"\\textcentK" t
"\\textsterlingK" t
"\\textcurrencyK" t
"\\textyenK" t
"\\textbrokenbarK" t
"\\textsectionK" t
"\\textasciidieresisK" t
"\\textcopyrightK" t
"\\textordfeminineK" t
"\\guillemetleftK" t
"\\textlnotK" t
"\\textregisteredK" t
"\\textasciimacronK" t
"\\textdegreeK" t
"\\textpmK" t
"\\texttwosuperiorK" t
"\\textthreesuperiorK" t
"\\textasciiacuteK" t
"\\textmuK" t
"\\textparagraphK" t
"\\textperiodcenteredK" t
"\\textonesuperiorK" t
"\\textordmasculineK" t
"\\guillemetrightK" t
"\\textonequarterK" t
"\\textonehalfK" t
"\\textthreequartersK" t
"\\textquestiondownK" t
"\\AEK" t
"\\DHK" t
"\\texttimesK" t
"\\OK" t
"\\THK" t
"\\ssK" t
"\\aeK" t
"\\dhK" t
"\\textdivK" t
"\\oK" t
"\\thK" t
"\\DJK" t
"\\djK" t
"\\iK" t
"\\IJK" t
"\\ijK" t
"\\LK" t
"\\lK" t
"\\NGK" t
"\\ngK" t
"\\OEK" t
"\\oeK" t
"\\textflorinK" t
"\\jK" t
"\\textasciicaronK" t
"\\textasciibreveK" t
"\\textacutedblK" t
"\\textbahtK" t
"\\SSK" t
"\\textendashK" t
"\\textemdashK" t
"\\textbardblK" t
"\\textquoteleftK" t
"\\textquoterightK" t
"\\quotesinglbaseK" t
"\\textquotedblleftK" t
"\\textquotedblrightK" t
"\\quotedblbaseK" t
"\\textdaggerK" t
"\\textdaggerdblK" t
"\\textbulletK" t
"\\textellipsisK" t
"\\textperthousandK" t
"\\textpertenthousandK" t
"\\guilsinglleftK" t
"\\guilsinglrightK" t
"\\textreferencemarkK" t
"\\textinterrobangK" t
"\\textfractionsolidusK" t
"\\textasteriskcenteredK" t
"\\textdiscountK" t
"\\textcolonmonetaryK" t
"\\textliraK" t
"\\textnairaK" t
"\\textwonK" t
"\\textdongK" t
"\\texteuroK" t
"\\textpesoK" t
"\\textcelsiusK" t
"\\textnumeroK" t
"\\textcircledPK" t
"\\textrecipeK" t
"\\textservicemarkK" t
"\\texttrademarkK" t
"\\textohmK" t
"\\textmhoK" t
"\\textestimatedK" t
"\\textleftarrowK" t
"\\textuparrowK" t
"\\textrightarrowK" t
"\\textdownarrowK" t
"\\textlangleK" t
"\\textrangleK" t
"\\textblankK" t
"\\textvisiblespaceK" t
"\\textopenbulletK" t
"\\textbigcircleK" t
"\\textmusicalnoteK" t
"\\`\\iK" t
"\\'\\iK" t
"\\^\\iK" t
"\\^\\jK" t
"\\~\\iK" t
"\\=\\iK" t
"\\=\\AEK" t
"\\=\\aeK" t
"\\\"\\iK" t
"\\u \\iK" t
"\\u\\iK" t
"\\v \\iK" t
"\\v \\jK" t
"\\v\\iK" t
"\\v\\jK" t
"\\k \\iK" t
"\\k\\iK" t
"\\nobreakspaceK" t
"\\textcompwordmarkK" t
"\\d \\iK" t
"\\d\\iK" t
"\\AAK" t
"\\aaK" t
"\\ldotsK" t
"\\dotsK" t
"\\poundsK" t
"\\SK" t
"\\PK" t
"\\dagK" t
"\\ddagK" t
"\\copyrightK" t
"\\guillemotleftK" t
"\\guillemotrightK" t
"\\lqK" t
"\\rqK" t
"\\textdollarK" t
"\\textunderscoreK" t
"\\textbackslashK" t
"\\textbraceleftK" t
"\\textbracerightK" t
"\\textbarK" t
"\\textlessK" t
"\\textgreaterK" t
"\\textasciitildeK" t
"\\textasciicircumK" t
"\\textquotedblK" t
"\\textexclamdownL" t
"\\textcentL" t
"\\textsterlingL" t
"\\textcurrencyL" t
"\\textyenL" t
"\\textbrokenbarL" t
"\\textsectionL" t
"\\textasciidieresisL" t
"\\textcopyrightL" t
"\\textordfeminineL" t
"\\guillemetleftL" t
"\\textlnotL" t
"\\textregisteredL" t
"\\textasciimacronL" t
"\\textdegreeL" t
"\\textpmL" t
"\\texttwosuperiorL" t
"\\textthreesuperiorL" t
"\\textasciiacuteL" t
"\\textmuL" t
"\\textparagraphL" t
"\\textperiodcenteredL" t
"\\textonesuperiorL" t
"\\textordmasculineL" t
"\\guillemetrightL" t
"\\textonequarterL" t
"\\textonehalfL" t
"\\textthreequartersL" t
"\\textquestiondownL" t
"\\AEL" t
"\\DHL" t
"\\texttimesL" t
"\\OL" t
"\\THL" t
"\\ssL" t
"\\aeL" t
"\\dhL" t
"\\textdivL" t
"\\oL" t
"\\thL" t
"\\DJL" t
"\\djL" t
"\\iL" t
"\\IJL" t
"\\ijL" t
"\\LL" t
"\\lL" t
"\\NGL" t
"\\ngL" t
"\\OEL" t
"\\oeL" t
"\\textflorinL" t
"\\jL" t
"\\textasciicaronL" t
"\\textasciibreveL" t
"\\textacutedblL" t
"\\textbahtL" t
"\\SSL" t
"\\textendashL" t
"\\textemdashL" t
"\\textbardblL" t
"\\textquoteleftL" t
"\\textquoterightL" t
"\\quotesinglbaseL" t
"\\textquotedblleftL" t
"\\textquotedblrightL" t
"\\quotedblbaseL" t
"\\textdaggerL" t
"\\textdaggerdblL" t
"\\textbulletL" t
"\\textellipsisL" t
"\\textperthousandL" t
"\\textpertenthousandL" t
"\\guilsinglleftL" t
"\\guilsinglrightL" t
"\\textreferencemarkL" t
"\\textinterrobangL" t
"\\textfractionsolidusL" t
"\\textasteriskcenteredL" t
"\\textdiscountL" t
"\\textcolonmonetaryL" t
"\\textliraL" t
"\\textnairaL" t
"\\textwonL" t
"\\textdongL" t
"\\texteuroL" t
"\\textpesoL" t
"\\textcelsiusL" t
"\\textnumeroL" t
"\\textcircledPL" t
"\\textrecipeL" t
"\\textservicemarkL" t
"\\texttrademarkL" t
"\\textohmL" t
"\\textmhoL" t
"\\textestimatedL" t
"\\textleftarrowL" t
"\\textuparrowL" t
"\\textrightarrowL" t
"\\textdownarrowL" t
"\\textlangleL" t
"\\textrangleL" t
"\\textblankL" t
"\\textvisiblespaceL" t
"\\textopenbulletL" t
"\\textbigcircleL" t
"\\textmusicalnoteL" t
"\\`\\iL" t
"\\'\\iL" t
"\\^\\iL" t
"\\^\\jL" t
"\\~\\iL" t
"\\=\\iL" t
"\\=\\AEL" t
"\\=\\aeL" t
"\\\"\\iL" t
"\\u \\iL" t
"\\u\\iL" t
"\\v \\iL" t
"\\v \\jL" t
"\\v\\iL" t
"\\v\\jL" t
"\\k \\iL" t
"\\k\\iL" t
"\\nobreakspaceL" t
"\\textcompwordmarkL" t
"\\d \\iL" t
"\\d\\iL" t
"\\AAL" t
"\\aaL" t
"\\ldotsL" t
"\\dotsL" t
"\\poundsL" t
"\\SL" t
"\\PL" t
"\\dagL" t
"\\ddagL" t
"\\copyrightL" t
"\\guillemotleftL" t
"\\guillemotrightL" t
"\\lqL" t
"\\rqL" t
"\\textdollarL" t
"\\textunderscoreL" t
"\\textbackslashL" t
"\\textbraceleftL" t
"\\textbracerightL" t
"\\textbarL" t
"\\textlessL" t
"\\textgreaterL" t
"\\textasciitildeL" t
"\\textasciicircumL" t
"\\textquotedblL" t
"\\textexclamdownM" t
"\\textcentM" t
"\\textsterlingM" t
"\\textcurrencyM" t
"\\textyenM" t
"\\textbrokenbarM" t
"\\textsectionM" t
"\\textasciidieresisM" t
"\\textcopyrightM" t
"\\textordfeminineM" t
"\\guillemetleftM" t
"\\textlnotM" t
"\\textregisteredM" t
"\\textasciimacronM" t
"\\textdegreeM" t
"\\textpmM" t
"\\texttwosuperiorM" t
"\\textthreesuperiorM" t
"\\textasciiacuteM" t
"\\textmuM" t
"\\textparagraphM" t
"\\textperiodcenteredM" t
"\\textonesuperiorM" t
"\\textordmasculineM" t
"\\guillemetrightM" t
"\\textonequarterM" t
"\\textonehalfM" t
"\\textthreequartersM" t
"\\textquestiondownM" t
"\\AEM" t
"\\DHM" t
"\\texttimesM" t
"\\OM" t
"\\THM" t
"\\ssM" t
"\\aeM" t
"\\dhM" t
"\\textdivM" t
"\\oM" t
"\\thM" t
"\\DJM" t
"\\djM" t
"\\iM" t
"\\IJM" t
"\\ijM" t
"\\LM" t
"\\lM" t
"\\NGM" t
"\\ngM" t
"\\OEM" t
"\\oeM" t
"\\textflorinM" t
"\\jM" t
"\\textasciicaronM" t
"\\textasciibreveM" t
"\\textacutedblM" t
"\\textbahtM" t
"\\SSM" t
"\\textendashM" t
"\\textemdashM" t
"\\textbardblM" t
"\\textquoteleftM" t
"\\textquoterightM" t
"\\quotesinglbaseM" t
"\\textquotedblleftM" t
"\\textquotedblrightM" t
"\\quotedblbaseM" t
"\\textdaggerM" t
"\\textdaggerdblM" t
"\\textbulletM" t
"\\textellipsisM" t
"\\textperthousandM" t
"\\textpertenthousandM" t
"\\guilsinglleftM" t
"\\guilsinglrightM" t
"\\textreferencemarkM" t
"\\textinterrobangM" t
"\\textfractionsolidusM" t
"\\textasteriskcenteredM" t
"\\textdiscountM" t
"\\textcolonmonetaryM" t
"\\textliraM" t
"\\textnairaM" t
"\\textwonM" t
"\\textdongM" t
"\\texteuroM" t
"\\textpesoM" t
"\\textcelsiusM" t
"\\textnumeroM" t
"\\textcircledPM" t
"\\textrecipeM" t
"\\textservicemarkM" t
"\\texttrademarkM" t
"\\textohmM" t
"\\textmhoM" t
"\\textestimatedM" t
"\\textleftarrowM" t
"\\textuparrowM" t
"\\textrightarrowM" t
"\\textdownarrowM" t
"\\textlangleM" t
"\\textrangleM" t
"\\textblankM" t
"\\textvisiblespaceM" t
"\\textopenbulletM" t
"\\textbigcircleM" t
"\\textmusicalnoteM" t
"\\`\\iM" t
"\\'\\iM" t
"\\^\\iM" t
"\\^\\jM" t
"\\~\\iM" t
"\\=\\iM" t
"\\=\\AEM" t
"\\=\\aeM" t
"\\\"\\iM" t
"\\u \\iM" t
"\\u\\iM" t
"\\v \\iM" t
"\\v \\jM" t
"\\v\\iM" t
"\\v\\jM" t
"\\k \\iM" t
"\\k\\iM" t
"\\nobreakspaceM" t
"\\textcompwordmarkM" t
"\\d \\iM" t
"\\d\\iM" t
"\\AAM" t
"\\aaM" t
"\\ldotsM" t
"\\dotsM" t
"\\poundsM" t
"\\SM" t
"\\PM" t
"\\dagM" t
"\\ddagM" t
"\\copyrightM" t
"\\guillemotleftM" t
"\\guillemotrightM" t
"\\lqM" t
"\\rqM" t
"\\textdollarM" t
"\\textunderscoreM" t
"\\textbackslashM" t
"\\textbraceleftM" t
"\\textbracerightM" t
"\\textbarM" t
"\\textlessM" t
"\\textgreaterM" t
"\\textasciitildeM" t
"\\textasciicircumM" t
"\\textquotedblM" t
"\\textexclamdownN" t
"\\textcentN" t
"\\textsterlingN" t
"\\textcurrencyN" t
"\\textyenN" t
"\\textbrokenbarN" t
"\\textsectionN" t
"\\textasciidieresisN" t
"\\textcopyrightN" t
"\\textordfeminineN" t
"\\guillemetleftN" t
"\\textlnotN" t
"\\textregisteredN" t
"\\textasciimacronN" t
"\\textdegreeN" t
"\\textpmN" t
"\\texttwosuperiorN" t
"\\textthreesuperiorN" t
"\\textasciiacuteN" t
"\\textmuN" t
"\\textparagraphN" t
"\\textperiodcenteredN" t
"\\textonesuperiorN" t
"\\textordmasculineN" t
"\\guillemetrightN" t
"\\textonequarterN" t
"\\textonehalfN" t
"\\textthreequartersN" t
"\\textquestiondownN" t
"\\AEN" t
"\\DHN" t
"\\texttimesN" t
"\\ON" t
"\\THN" t
"\\ssN" t
"\\aeN" t
"\\dhN" t
"\\textdivN" t
"\\oN" t
"\\thN" t
"\\DJN" t
"\\djN" t
"\\iN" t
"\\IJN" t
"\\ijN" t
"\\LN" t
"\\lN" t
"\\NGN" t
"\\ngN" t
"\\OEN" t
"\\oeN" t
"\\textflorinN" t
"\\jN" t
"\\textasciicaronN" t
"\\textasciibreveN" t
"\\textacutedblN" t
"\\textbahtN" t
"\\SSN" t
"\\textendashN" t
"\\textemdashN" t
"\\textbardblN" t
"\\textquoteleftN" t
"\\textquoterightN" t
"\\quotesinglbaseN" t
"\\textquotedblleftN" t
"\\textquotedblrightN" t
"\\quotedblbaseN" t
"\\textdaggerN" t
"\\textdaggerdblN" t
"\\textbulletN" t
"\\textellipsisN" t
"\\textperthousandN" t
"\\textpertenthousandN" t
"\\guilsinglleftN" t
"\\guilsinglrightN" t
"\\textreferencemarkN" t
"\\textinterrobangN" t
"\\textfractionsolidusN" t
"\\textasteriskcenteredN" t
"\\textdiscountN" t
"\\textcolonmonetaryN" t
"\\textliraN" t
"\\textnairaN" t
"\\textwonN" t
"\\textdongN" t
"\\texteuroN" t
"\\textpesoN" t
"\\textcelsiusN" t
"\\textnumeroN" t
"\\textcircledPN" t
"\\textrecipeN" t
"\\textservicemarkN" t
"\\texttrademarkN" t
"\\textohmN" t
"\\textmhoN" t
"\\textestimatedN" t
"\\textleftarrowN" t
"\\textuparrowN" t
"\\textrightarrowN" t
"\\textdownarrowN" t
"\\textlangleN" t
"\\textrangleN" t
"\\textblankN" t
"\\textvisiblespaceN" t
"\\textopenbulletN" t
"\\textbigcircleN" t
"\\textmusicalnoteN" t
"\\`\\iN" t
"\\'\\iN" t
"\\^\\iN" t
"\\^\\jN" t
"\\~\\iN" t
"\\=\\iN" t
"\\=\\AEN" t
"\\=\\aeN" t
"\\\"\\iN" t
"\\u \\iN" t
"\\u\\iN" t
"\\v \\iN" t
"\\v \\jN" t
"\\v\\iN" t
"\\v\\jN" t
"\\k \\iN" t
"\\k\\iN" t
"\\nobreakspaceN" t
"\\textcompwordmarkN" t
"\\d \\iN" t
"\\d\\iN" t
"\\AAN" t
"\\aaN" t
"\\ldotsN" t
"\\dotsN" t
"\\poundsN" t
"\\SN" t
"\\PN" t
"\\dagN" t
"\\ddagN" t
"\\copyrightN" t
"\\guillemotleftN" t
"\\guillemotrightN" t
"\\lqN" t
"\\rqN" t
"\\textdollarN" t
"\\textunderscoreN" t
"\\textbackslashN" t
"\\textbraceleftN" t
"\\textbracerightN" t
"\\textbarN" t
"\\textlessN" t
"\\textgreaterN" t
"\\textasciitildeN" t
"\\textasciicircumN" t
"\\textquotedblN" t
"\\textexclamdownO" t
"\\textcentO" t
"\\textsterlingO" t
"\\textcurrencyO" t
"\\textyenO" t
"\\textbrokenbarO" t
"\\textsectionO" t
"\\textasciidieresisO" t
"\\textcopyrightO" t
"\\textordfeminineO" t
"\\guillemetleftO" t
"\\textlnotO" t
"\\textregisteredO" t
"\\textasciimacronO" t
"\\textdegreeO" t
"\\textpmO" t
"\\texttwosuperiorO" t
"\\textthreesuperiorO" t
"\\textasciiacuteO" t
"\\textmuO" t
"\\textparagraphO" t
"\\textperiodcenteredO" t
"\\textonesuperiorO" t
"\\textordmasculineO" t
"\\guillemetrightO" t
"\\textonequarterO" t
"\\textonehalfO" t
"\\textthreequartersO" t
"\\textquestiondownO" t
"\\AEO" t
"\\DHO" t
"\\texttimesO" t
"\\OO" t
"\\THO" t
"\\ssO" t
"\\aeO" t
"\\dhO" t
"\\textdivO" t
"\\oO" t
"\\thO" t
"\\DJO" t
"\\djO" t
"\\iO" t
"\\IJO" t
"\\ijO" t
"\\LO" t
"\\lO" t
"\\NGO" t
"\\ngO" t
"\\OEO" t
"\\oeO" t
"\\textflorinO" t
"\\jO" t
"\\textasciicaronO" t
"\\textasciibreveO" t
"\\textacutedblO" t
"\\textbahtO" t
"\\SSO" t
"\\textendashO" t
"\\textemdashO" t
"\\textbardblO" t
"\\textquoteleftO" t
"\\textquoterightO" t
"\\quotesinglbaseO" t
"\\textquotedblleftO" t
"\\textquotedblrightO" t
"\\quotedblbaseO" t
"\\textdaggerO" t
"\\textdaggerdblO" t
"\\textbulletO" t
"\\textellipsisO" t
"\\textperthousandO" t
"\\textpertenthousandO" t
"\\guilsinglleftO" t
"\\guilsinglrightO" t
"\\textreferencemarkO" t
"\\textinterrobangO" t
"\\textfractionsolidusO" t
"\\textasteriskcenteredO" t
"\\textdiscountO" t
"\\textcolonmonetaryO" t
"\\textliraO" t
"\\textnairaO" t
"\\textwonO" t
"\\textdongO" t
"\\texteuroO" t
"\\textpesoO" t
"\\textcelsiusO" t
"\\textnumeroO" t
"\\textcircledPO" t
"\\textrecipeO" t
"\\textservicemarkO" t
"\\texttrademarkO" t
"\\textohmO" t
"\\textmhoO" t
"\\textestimatedO" t
"\\textleftarrowO" t
"\\textuparrowO" t
"\\textrightarrowO" t
"\\textdownarrowO" t
"\\textlangleO" t
"\\textrangleO" t
"\\textblankO" t
"\\textvisiblespaceO" t
"\\textopenbulletO" t
"\\textbigcircleO" t
"\\textmusicalnoteO" t
"\\`\\iO" t
"\\'\\iO" t
"\\^\\iO" t
"\\^\\jO" t
"\\~\\iO" t
"\\=\\iO" t
"\\=\\AEO" t
"\\=\\aeO" t
"\\\"\\iO" t
"\\u \\iO" t
"\\u\\iO" t
"\\v \\iO" t
"\\v \\jO" t
"\\v\\iO" t
"\\v\\jO" t
"\\k \\iO" t
"\\k\\iO" t
"\\nobreakspaceO" t
"\\textcompwordmarkO" t
"\\d \\iO" t
"\\d\\iO" t
"\\AAO" t
"\\aaO" t
"\\ldotsO" t
"\\dotsO" t
"\\poundsO" t
"\\SO" t
"\\PO" t
"\\dagO" t
"\\ddagO" t
"\\copyrightO" t
"\\guillemotleftO" t
"\\guillemotrightO" t
"\\lqO" t
"\\rqO" t
"\\textdollarO" t
"\\textunderscoreO" t
"\\textbackslashO" t
"\\textbraceleftO" t
"\\textbracerightO" t
"\\textbarO" t
"\\textlessO" t
"\\textgreaterO" t
"\\textasciitildeO" t
"\\textasciicircumO" t
"\\textquotedblO" t
"\\textexclamdownP" t
"\\textcentP" t
"\\textsterlingP" t
"\\textcurrencyP" t
"\\textyenP" t
"\\textbrokenbarP" t
"\\textsectionP" t
"\\textasciidieresisP" t
"\\textcopyrightP" t
"\\textordfeminineP" t
"\\guillemetleftP" t
"\\textlnotP" t
"\\textregisteredP" t
"\\textasciimacronP" t
"\\textdegreeP" t
"\\textpmP" t
"\\texttwosuperiorP" t
"\\textthreesuperiorP" t
"\\textasciiacuteP" t
"\\textmuP" t
"\\textparagraphP" t
"\\textperiodcenteredP" t
"\\textonesuperiorP" t
"\\textordmasculineP" t
"\\guillemetrightP" t
"\\textonequarterP" t
"\\textonehalfP" t
"\\textthreequartersP" t
"\\textquestiondownP" t
"\\AEP" t
"\\DHP" t
"\\texttimesP" t
"\\OP" t
"\\THP" t
"\\ssP" t
"\\aeP" t
"\\dhP" t
"\\textdivP" t
"\\oP" t
"\\thP" t
"\\DJP" t
"\\djP" t
"\\iP" t
"\\IJP" t
"\\ijP" t
"\\LP" t
"\\lP" t
"\\NGP" t
"\\ngP" t
"\\OEP" t
"\\oeP" t
"\\textflorinP" t
"\\jP" t
"\\textasciicaronP" t
"\\textasciibreveP" t
"\\textacutedblP" t
"\\textbahtP" t
"\\SSP" t
"\\textendashP" t
"\\textemdashP" t
"\\textbardblP" t
"\\textquoteleftP" t
"\\textquoterightP" t
"\\quotesinglbaseP" t
"\\textquotedblleftP" t
"\\textquotedblrightP" t
"\\quotedblbaseP" t
"\\textdaggerP" t
"\\textdaggerdblP" t
"\\textbulletP" t
"\\textellipsisP" t
"\\textperthousandP" t
"\\textpertenthousandP" t
"\\guilsinglleftP" t
"\\guilsinglrightP" t
"\\textreferencemarkP" t
"\\textinterrobangP" t
"\\textfractionsolidusP" t
"\\textasteriskcenteredP" t
"\\textdiscountP" t
"\\textcolonmonetaryP" t
"\\textliraP" t
"\\textnairaP" t
"\\textwonP" t
"\\textdongP" t
"\\texteuroP" t
"\\textpesoP" t
"\\textcelsiusP" t
"\\textnumeroP" t
"\\textcircledPP" t
"\\textrecipeP" t
"\\textservicemarkP" t
"\\texttrademarkP" t
"\\textohmP" t
"\\textmhoP" t
"\\textestimatedP" t
"\\textleftarrowP" t
"\\textuparrowP" t
"\\textrightarrowP" t
"\\textdownarrowP" t
"\\textlangleP" t
"\\textrangleP" t
"\\textblankP" t
"\\textvisiblespaceP" t
"\\textopenbulletP" t
"\\textbigcircleP" t
"\\textmusicalnoteP" t
"\\`\\iP" t
"\\'\\iP" t
"\\^\\iP" t
"\\^\\jP" t
"\\~\\iP" t
"\\=\\iP" t
"\\=\\AEP" t
"\\=\\aeP" t
"\\\"\\iP" t
"\\u \\iP" t
"\\u\\iP" t
"\\v \\iP" t
"\\v \\jP" t
"\\v\\iP" t
"\\v\\jP" t
"\\k \\iP" t
"\\k\\iP" t
"\\nobreakspaceP" t
"\\textcompwordmarkP" t
"\\d \\iP" t
"\\d\\iP" t
"\\AAP" t
"\\aaP" t
"\\ldotsP" t
"\\dotsP" t
"\\poundsP" t
"\\SP" t
"\\PP" t
"\\dagP" t
"\\ddagP" t
"\\copyrightP" t
"\\guillemotleftP" t
"\\guillemotrightP" t
"\\lqP" t
"\\rqP" t
"\\textdollarP" t
"\\textunderscoreP" t
"\\textbackslashP" t
"\\textbraceleftP" t
"\\textbracerightP" t
"\\textbarP" t
"\\textlessP" t
"\\textgreaterP" t
"\\textasciitildeP" t
"\\textasciicircumP" t
"\\textquotedblP" t
"\\textexclamdownQ" t
"\\textcentQ" t
"\\textsterlingQ" t
"\\textcurrencyQ" t
"\\textyenQ" t
"\\textbrokenbarQ" t
"\\textsectionQ" t
"\\textasciidieresisQ" t
"\\textcopyrightQ" t
"\\textordfeminineQ" t
"\\guillemetleftQ" t
"\\textlnotQ" t
"\\textregisteredQ" t
"\\textasciimacronQ" t
"\\textdegreeQ" t
"\\textpmQ" t
"\\texttwosuperiorQ" t
"\\textthreesuperiorQ" t
"\\textasciiacuteQ" t
"\\textmuQ" t
"\\textparagraphQ" t
"\\textperiodcenteredQ" t
"\\textonesuperiorQ" t
"\\textordmasculineQ" t
"\\guillemetrightQ" t
"\\textonequarterQ" t
"\\textonehalfQ" t
"\\textthreequartersQ" t
"\\textquestiondownQ" t
"\\AEQ" t
"\\DHQ" t
"\\texttimesQ" t
"\\OQ" t
"\\THQ" t
"\\ssQ" t
"\\aeQ" t
"\\dhQ" t
"\\textdivQ" t
"\\oQ" t
"\\thQ" t
"\\DJQ" t
"\\djQ" t
"\\iQ" t
"\\IJQ" t
"\\ijQ" t
"\\LQ" t
"\\lQ" t
"\\NGQ" t
"\\ngQ" t
"\\OEQ" t
"\\oeQ" t
"\\textflorinQ" t
"\\jQ" t
"\\textasciicaronQ" t
"\\textasciibreveQ" t
"\\textacutedblQ" t
"\\textbahtQ" t
"\\SSQ" t
"\\textendashQ" t
"\\textemdashQ" t
"\\textbardblQ" t
"\\textquoteleftQ" t
"\\textquoterightQ" t
"\\quotesinglbaseQ" t
"\\textquotedblleftQ" t
"\\textquotedblrightQ" t
"\\quotedblbaseQ" t
"\\textdaggerQ" t
"\\textdaggerdblQ" t
"\\textbulletQ" t
"\\textellipsisQ" t
"\\textperthousandQ" t
"\\textpertenthousandQ" t
"\\guilsinglleftQ" t
"\\guilsinglrightQ" t
"\\textreferencemarkQ" t
"\\textinterrobangQ" t
"\\textfractionsolidusQ" t
"\\textasteriskcenteredQ" t
"\\textdiscountQ" t
"\\textcolonmonetaryQ" t
"\\textliraQ" t
"\\textnairaQ" t
"\\textwonQ" t
"\\textdongQ" t
"\\texteuroQ" t
"\\textpesoQ" t
"\\textcelsiusQ" t
"\\textnumeroQ" t
"\\textcircledPQ" t
"\\textrecipeQ" t
"\\textservicemarkQ" t
"\\texttrademarkQ" t
"\\textohmQ" t
"\\textmhoQ" t
"\\textestimatedQ" t
"\\textleftarrowQ" t
"\\textuparrowQ" t
"\\textrightarrowQ" t
"\\textdownarrowQ" t
"\\textlangleQ" t
"\\textrangleQ" t
"\\textblankQ" t
"\\textvisiblespaceQ" t
"\\textopenbulletQ" t
"\\textbigcircleQ" t
"\\textmusicalnoteQ" t
"\\`\\iQ" t
"\\'\\iQ" t
"\\^\\iQ" t
"\\^\\jQ" t
"\\~\\iQ" t
"\\=\\iQ" t
"\\=\\AEQ" t
"\\=\\aeQ" t
"\\\"\\iQ" t
"\\u \\iQ" t
"\\u\\iQ" t
"\\v \\iQ" t
"\\v \\jQ" t
"\\v\\iQ" t
"\\v\\jQ" t
"\\k \\iQ" t
"\\k\\iQ" t
"\\nobreakspaceQ" t
"\\textcompwordmarkQ" t
"\\d \\iQ" t
"\\d\\iQ" t
"\\AAQ" t
"\\aaQ" t
"\\ldotsQ" t
"\\dotsQ" t
"\\poundsQ" t
"\\SQ" t
"\\PQ" t
"\\dagQ" t
"\\ddagQ" t
"\\copyrightQ" t
"\\guillemotleftQ" t
"\\guillemotrightQ" t
"\\lqQ" t
"\\rqQ" t
"\\textdollarQ" t
"\\textunderscoreQ" t
"\\textbackslashQ" t
"\\textbraceleftQ" t
"\\textbracerightQ" t
"\\textbarQ" t
"\\textlessQ" t
"\\textgreaterQ" t
"\\textasciitildeQ" t
"\\textasciicircumQ" t
"\\textquotedblQ" t
"\\textexclamdownR" t
"\\textcentR" t
"\\textsterlingR" t
"\\textcurrencyR" t
"\\textyenR" t
"\\textbrokenbarR" t
"\\textsectionR" t
"\\textasciidieresisR" t
"\\textcopyrightR" t
"\\textordfeminineR" t
"\\guillemetleftR" t
"\\textlnotR" t
"\\textregisteredR" t
"\\textasciimacronR" t
"\\textdegreeR" t
"\\textpmR" t
"\\texttwosuperiorR" t
"\\textthreesuperiorR" t
"\\textasciiacuteR" t
"\\textmuR" t
"\\textparagraphR" t
"\\textperiodcenteredR" t
"\\textonesuperiorR" t
"\\textordmasculineR" t
"\\guillemetrightR" t
"\\textonequarterR" t
"\\textonehalfR" t
"\\textthreequartersR" t
"\\textquestiondownR" t
"\\AER" t
"\\DHR" t
"\\texttimesR" t
"\\OR" t
"\\THR" t
"\\ssR" t
"\\aeR" t
"\\dhR" t
"\\textdivR" t
"\\oR" t
"\\thR" t
"\\DJR" t
"\\djR" t
"\\iR" t
"\\IJR" t
"\\ijR" t
"\\LR" t
"\\lR" t
"\\NGR" t
"\\ngR" t
"\\OER" t
"\\oeR" t
"\\textflorinR" t
"\\jR" t
"\\textasciicaronR" t
"\\textasciibreveR" t
"\\textacutedblR" t
"\\textbahtR" t
"\\SSR" t
"\\textendashR" t
"\\textemdashR" t
"\\textbardblR" t
"\\textquoteleftR" t
"\\textquoterightR" t
"\\quotesinglbaseR" t
"\\textquotedblleftR" t
"\\textquotedblrightR" t
"\\quotedblbaseR" t
"\\textdaggerR" t
"\\textdaggerdblR" t
"\\textbulletR" t
"\\textellipsisR" t
"\\textperthousandR" t
"\\textpertenthousandR" t
"\\guilsinglleftR" t
"\\guilsinglrightR" t
"\\textreferencemarkR" t
"\\textinterrobangR" t
"\\textfractionsolidusR" t
"\\textasteriskcenteredR" t
"\\textdiscountR" t
"\\textcolonmonetaryR" t
"\\textliraR" t
"\\textnairaR" t
"\\textwonR" t
"\\textdongR" t
"\\texteuroR" t
"\\textpesoR" t
"\\textcelsiusR" t
"\\textnumeroR" t
"\\textcircledPR" t
"\\textrecipeR" t
"\\textservicemarkR" t
"\\texttrademarkR" t
"\\textohmR" t
"\\textmhoR" t
"\\textestimatedR" t
"\\textleftarrowR" t
"\\textuparrowR" t
"\\textrightarrowR" t
"\\textdownarrowR" t
"\\textlangleR" t
"\\textrangleR" t
"\\textblankR" t
"\\textvisiblespaceR" t
"\\textopenbulletR" t
"\\textbigcircleR" t
"\\textmusicalnoteR" t
"\\`\\iR" t
"\\'\\iR" t
"\\^\\iR" t
"\\^\\jR" t
"\\~\\iR" t
"\\=\\iR" t
"\\=\\AER" t
"\\=\\aeR" t
"\\\"\\iR" t
"\\u \\iR" t
"\\u\\iR" t
"\\v \\iR" t
"\\v \\jR" t
"\\v\\iR" t
"\\v\\jR" t
"\\k \\iR" t
"\\k\\iR" t
"\\nobreakspaceR" t
"\\textcompwordmarkR" t
"\\d \\iR" t
"\\d\\iR" t
"\\AAR" t
"\\aaR" t
"\\ldotsR" t
"\\dotsR" t
"\\poundsR" t
"\\SR" t
"\\PR" t
"\\dagR" t
"\\ddagR" t
"\\copyrightR" t
"\\guillemotleftR" t
"\\guillemotrightR" t
"\\lqR" t
"\\rqR" t
"\\textdollarR" t
"\\textunderscoreR" t
"\\textbackslashR" t
"\\textbraceleftR" t
"\\textbracerightR" t
"\\textbarR" t
"\\textlessR" t
"\\textgreaterR" t
"\\textasciitildeR" t
"\\textasciicircumR" t
"\\textquotedblR" t
"\\textexclamdownS" t
"\\textcentS" t
"\\textsterlingS" t
"\\textcurrencyS" t
"\\textyenS" t
"\\textbrokenbarS" t
"\\textsectionS" t
"\\textasciidieresisS" t
"\\textcopyrightS" t
"\\textordfeminineS" t
"\\guillemetleftS" t
"\\textlnotS" t
"\\textregisteredS" t
"\\textasciimacronS" t
"\\textdegreeS" t
"\\textpmS" t
"\\texttwosuperiorS" t
"\\textthreesuperiorS" t
"\\textasciiacuteS" t
"\\textmuS" t
"\\textparagraphS" t
"\\textperiodcenteredS" t
"\\textonesuperiorS" t
"\\textordmasculineS" t
"\\guillemetrightS" t
"\\textonequarterS" t
"\\textonehalfS" t
"\\textthreequartersS" t
"\\textquestiondownS" t
"\\AES" t
"\\DHS" t
"\\texttimesS" t
"\\OS" t
"\\THS" t
"\\ssS" t
"\\aeS" t
"\\dhS" t
"\\textdivS" t
"\\oS" t
"\\thS" t
"\\DJS" t
"\\djS" t
"\\iS" t
"\\IJS" t
"\\ijS" t
"\\LS" t
"\\lS" t
"\\NGS" t
"\\ngS" t
"\\OES" t
"\\oeS" t
"\\textflorinS" t
"\\jS" t
"\\textasciicaronS" t
"\\textasciibreveS" t
"\\textacutedblS" t
"\\textbahtS" t
"\\SSS" t
"\\textendashS" t
"\\textemdashS" t
"\\textbardblS" t
"\\textquoteleftS" t
"\\textquoterightS" t
"\\quotesinglbaseS" t
"\\textquotedblleftS" t
"\\textquotedblrightS" t
"\\quotedblbaseS" t
"\\textdaggerS" t
"\\textdaggerdblS" t
"\\textbulletS" t
"\\textellipsisS" t
"\\textperthousandS" t
"\\textpertenthousandS" t
"\\guilsinglleftS" t
"\\guilsinglrightS" t
"\\textreferencemarkS" t
"\\textinterrobangS" t
"\\textfractionsolidusS" t
"\\textasteriskcenteredS" t
"\\textdiscountS" t
"\\textcolonmonetaryS" t
"\\textliraS" t
"\\textnairaS" t
"\\textwonS" t
"\\textdongS" t
"\\texteuroS" t
"\\textpesoS" t
"\\textcelsiusS" t
"\\textnumeroS" t
"\\textcircledPS" t
"\\textrecipeS" t
"\\textservicemarkS" t
"\\texttrademarkS" t
"\\textohmS" t
"\\textmhoS" t
"\\textestimatedS" t
"\\textleftarrowS" t
"\\textuparrowS" t
"\\textrightarrowS" t
"\\textdownarrowS" t
"\\textlangleS" t
"\\textrangleS" t
"\\textblankS" t
"\\textvisiblespaceS" t
"\\textopenbulletS" t
"\\textbigcircleS" t
"\\textmusicalnoteS" t
"\\`\\iS" t
"\\'\\iS" t
"\\^\\iS" t
"\\^\\jS" t
"\\~\\iS" t
"\\=\\iS" t
"\\=\\AES" t
"\\=\\aeS" t
"\\\"\\iS" t
"\\u \\iS" t
"\\u\\iS" t
"\\v \\iS" t
"\\v \\jS" t
"\\v\\iS" t
"\\v\\jS" t
"\\k \\iS" t
"\\k\\iS" t
"\\nobreakspaceS" t
"\\textcompwordmarkS" t
"\\d \\iS" t
"\\d\\iS" t
"\\AAS" t
"\\aaS" t
"\\ldotsS" t
"\\dotsS" t
"\\poundsS" t
"\\PS" t
"\\dagS" t
"\\ddagS" t
"\\copyrightS" t
"\\guillemotleftS" t
"\\guillemotrightS" t
"\\lqS" t
"\\rqS" t
"\\textdollarS" t
"\\textunderscoreS" t
"\\textbackslashS" t
"\\textbraceleftS" t
"\\textbracerightS" t
"\\textbarS" t
"\\textlessS" t
"\\textgreaterS" t
"\\textasciitildeS" t
"\\textasciicircumS" t
"\\textquotedblS" t
"\\textexclamdownT" t
"\\textcentT" t
"\\textsterlingT" t
"\\textcurrencyT" t
"\\textyenT" t
"\\textbrokenbarT" t
"\\textsectionT" t
"\\textasciidieresisT" t
"\\textcopyrightT" t
"\\textordfeminineT" t
"\\guillemetleftT" t
"\\textlnotT" t
"\\textregisteredT" t
"\\textasciimacronT" t
"\\textdegreeT" t
"\\textpmT" t
"\\texttwosuperiorT" t
"\\textthreesuperiorT" t
"\\textasciiacuteT" t
"\\textmuT" t
"\\textparagraphT" t
"\\textperiodcenteredT" t
"\\textonesuperiorT" t
"\\textordmasculineT" t
"\\guillemetrightT" t
"\\textonequarterT" t
"\\textonehalfT" t
"\\textthreequartersT" t
"\\textquestiondownT" t
"\\AET" t
"\\DHT" t
"\\texttimesT" t
"\\OT" t
"\\THT" t
"\\ssT" t
"\\aeT" t
"\\dhT" t
"\\textdivT" t
"\\oT" t
"\\thT" t
"\\DJT" t
"\\djT" t
"\\iT" t
"\\IJT" t
"\\ijT" t
"\\LT" t
"\\lT" t
"\\NGT" t
"\\ngT" t
"\\OET" t
"\\oeT" t
"\\textflorinT" t
"\\jT" t
"\\textasciicaronT" t
"\\textasciibreveT" t
"\\textacutedblT" t
"\\textbahtT" t
"\\SST" t
"\\textendashT" t
"\\textemdashT" t
"\\textbardblT" t
"\\textquoteleftT" t
"\\textquoterightT" t
"\\quotesinglbaseT" t
"\\textquotedblleftT" t
"\\textquotedblrightT" t
"\\quotedblbaseT" t
"\\textdaggerT" t
"\\textdaggerdblT" t
"\\textbulletT" t
"\\textellipsisT" t
"\\textperthousandT" t
"\\textpertenthousandT" t
"\\guilsinglleftT" t
"\\guilsinglrightT" t
"\\textreferencemarkT" t
"\\textinterrobangT" t
"\\textfractionsolidusT" t
"\\textasteriskcenteredT" t
"\\textdiscountT" t
"\\textcolonmonetaryT" t
"\\textliraT" t
"\\textnairaT" t
"\\textwonT" t
"\\textdongT" t
"\\texteuroT" t
"\\textpesoT" t
"\\textcelsiusT" t
"\\textnumeroT" t
"\\textcircledPT" t
"\\textrecipeT" t
"\\textservicemarkT" t
"\\texttrademarkT" t
"\\textohmT" t
"\\textmhoT" t
"\\textestimatedT" t
"\\textleftarrowT" t
"\\textuparrowT" t
"\\textrightarrowT" t
"\\textdownarrowT" t
"\\textlangleT" t
"\\textrangleT" t
"\\textblankT" t
"\\textvisiblespaceT" t
"\\textopenbulletT" t
"\\textbigcircleT" t
"\\textmusicalnoteT" t
"\\`\\iT" t
"\\'\\iT" t
"\\^\\iT" t
"\\^\\jT" t
"\\~\\iT" t
"\\=\\iT" t
"\\=\\AET" t
"\\=\\aeT" t
"\\\"\\iT" t
"\\u \\iT" t
"\\u\\iT" t
"\\v \\iT" t
"\\v \\jT" t
"\\v\\iT" t
"\\v\\jT" t
"\\k \\iT" t
"\\k\\iT" t
"\\nobreakspaceT" t
"\\textcompwordmarkT" t
"\\d \\iT" t
"\\d\\iT" t
"\\AAT" t
"\\aaT" t
"\\ldotsT" t
"\\dotsT" t
"\\poundsT" t
"\\ST" t
"\\PT" t
"\\dagT" t
"\\ddagT" t
"\\copyrightT" t
"\\guillemotleftT" t
"\\guillemotrightT" t
"\\lqT" t
"\\rqT" t
"\\textdollarT" t
"\\textunderscoreT" t
"\\textbackslashT" t
"\\textbraceleftT" t
"\\textbracerightT" t
"\\textbarT" t
"\\textlessT" t
"\\textgreaterT" t
"\\textasciitildeT" t
"\\textasciicircumT" t
"\\textquotedblT" t
"\\textexclamdownU" t
"\\textcentU" t
"\\textsterlingU" t
"\\textcurrencyU" t
"\\textyenU" t
"\\textbrokenbarU" t
"\\textsectionU" t
"\\textasciidieresisU" t
"\\textcopyrightU" t
"\\textordfeminineU" t
"\\guillemetleftU" t
"\\textlnotU" t
"\\textregisteredU" t
"\\textasciimacronU" t
"\\textdegreeU" t
"\\textpmU" t
"\\texttwosuperiorU" t
"\\textthreesuperiorU" t
"\\textasciiacuteU" t
"\\textmuU" t
"\\textparagraphU" t
"\\textperiodcenteredU" t
"\\textonesuperiorU" t
"\\textordmasculineU" t
"\\guillemetrightU" t
"\\textonequarterU" t
"\\textonehalfU" t
"\\textthreequartersU" t
"\\textquestiondownU" t
"\\AEU" t
"\\DHU" t
"\\texttimesU" t
"\\OU" t
"\\THU" t
"\\ssU" t
"\\aeU" t
"\\dhU" t
"\\textdivU" t
"\\oU" t
"\\thU" t
"\\DJU" t
"\\djU" t
"\\iU" t
"\\IJU" t
"\\ijU" t
"\\LU" t
"\\lU" t
"\\NGU" t
"\\ngU" t
"\\OEU" t
"\\oeU" t
"\\textflorinU" t
"\\jU" t
"\\textasciicaronU" t
"\\textasciibreveU" t
"\\textacutedblU" t
"\\textbahtU" t
"\\SSU" t
"\\textendashU" t
"\\textemdashU" t
"\\textbardblU" t
"\\textquoteleftU" t
"\\textquoterightU" t
"\\quotesinglbaseU" t
"\\textquotedblleftU" t
"\\textquotedblrightU" t
"\\quotedblbaseU" t
"\\textdaggerU" t
"\\textdaggerdblU" t
"\\textbulletU" t
"\\textellipsisU" t
"\\textperthousandU" t
"\\textpertenthousandU" t
"\\guilsinglleftU" t
"\\guilsinglrightU" t
"\\textreferencemarkU" t
"\\textinterrobangU" t
"\\textfractionsolidusU" t
"\\textasteriskcenteredU" t
"\\textdiscountU" t
"\\textcolonmonetaryU" t
"\\textliraU" t
"\\textnairaU" t
"\\textwonU" t
"\\textdongU" t
"\\texteuroU" t
"\\textpesoU" t
"\\textcelsiusU" t
"\\textnumeroU" t
"\\textcircledPU" t
"\\textrecipeU" t
"\\textservicemarkU" t
"\\texttrademarkU" t
"\\textohmU" t
"\\textmhoU" t
"\\textestimatedU" t
"\\textleftarrowU" t
"\\textuparrowU" t
"\\textrightarrowU" t
"\\textdownarrowU" t
"\\textlangleU" t
"\\textrangleU" t
"\\textblankU" t
"\\textvisiblespaceU" t
"\\textopenbulletU" t
"\\textbigcircleU" t
"\\textmusicalnoteU" t
"\\`\\iU" t
"\\'\\iU" t
"\\^\\iU" t
"\\^\\jU" t
"\\~\\iU" t
"\\=\\iU" t
"\\=\\AEU" t
"\\=\\aeU" t
"\\\"\\iU" t
"\\u \\iU" t
"\\u\\iU" t
"\\v \\iU" t
"\\v \\jU" t
"\\v\\iU" t
"\\v\\jU" t
"\\k \\iU" t
"\\k\\iU" t
"\\nobreakspaceU" t
"\\textcompwordmarkU" t
"\\d \\iU" t
"\\d\\iU" t
"\\AAU" t
"\\aaU" t
"\\ldotsU" t
"\\dotsU" t
"\\poundsU" t
"\\SU" t
"\\PU" t
"\\dagU" t
"\\ddagU" t
"\\copyrightU" t
"\\guillemotleftU" t
"\\guillemotrightU" t
"\\lqU" t
"\\rqU" t
"\\textdollarU" t
"\\textunderscoreU" t
"\\textbackslashU" t
"\\textbraceleftU" t
"\\textbracerightU" t
"\\textbarU" t
"\\textlessU" t
"\\textgreaterU" t
"\\textasciitildeU" t
"\\textasciicircumU" t
"\\textquotedblU" t
"\\textexclamdownV" t
"\\textcentV" t
"\\textsterlingV" t
"\\textcurrencyV" t
"\\textyenV" t
"\\textbrokenbarV" t
"\\textsectionV" t
"\\textasciidieresisV" t
"\\textcopyrightV" t
"\\textordfeminineV" t
"\\guillemetleftV" t
"\\textlnotV" t
"\\textregisteredV" t
"\\textasciimacronV" t
"\\textdegreeV" t
"\\textpmV" t
"\\texttwosuperiorV" t
"\\textthreesuperiorV" t
"\\textasciiacuteV" t
"\\textmuV" t
"\\textparagraphV" t
"\\textperiodcenteredV" t
"\\textonesuperiorV" t
"\\textordmasculineV" t
"\\guillemetrightV" t
"\\textonequarterV" t
"\\textonehalfV" t
"\\textthreequartersV" t
"\\textquestiondownV" t
"\\AEV" t
"\\DHV" t
"\\texttimesV" t
"\\OV" t
"\\THV" t
"\\ssV" t
"\\aeV" t
"\\dhV" t
"\\textdivV" t
"\\oV" t
"\\thV" t
"\\DJV" t
"\\djV" t
"\\iV" t
"\\IJV" t
"\\ijV" t
"\\LV" t
"\\lV" t
"\\NGV" t
"\\ngV" t
"\\OEV" t
"\\oeV" t
"\\textflorinV" t
"\\jV" t
"\\textasciicaronV" t
"\\textasciibreveV" t
"\\textacutedblV" t
"\\textbahtV" t
"\\SSV" t
"\\textendashV" t
"\\textemdashV" t
"\\textbardblV" t
"\\textquoteleftV" t
"\\textquoterightV" t
"\\quotesinglbaseV" t
"\\textquotedblleftV" t
"\\textquotedblrightV" t
"\\quotedblbaseV" t
"\\textdaggerV" t
"\\textdaggerdblV" t
"\\textbulletV" t
"\\textellipsisV" t
"\\textperthousandV" t
"\\textpertenthousandV" t
"\\guilsinglleftV" t
"\\guilsinglrightV" t
"\\textreferencemarkV" t
"\\textinterrobangV" t
"\\textfractionsolidusV" t
"\\textasteriskcenteredV" t
"\\textdiscountV" t
"\\textcolonmonetaryV" t
"\\textliraV" t
"\\textnairaV" t
"\\textwonV" t
"\\textdongV" t
"\\texteuroV" t
"\\textpesoV" t
"\\textcelsiusV" t
"\\textnumeroV" t
"\\textcircledPV" t
"\\textrecipeV" t
"\\textservicemarkV" t
"\\texttrademarkV" t
"\\textohmV" t
"\\textmhoV" t
"\\textestimatedV" t
"\\textleftarrowV" t
"\\textuparrowV" t
"\\textrightarrowV" t
"\\textdownarrowV" t
"\\textlangleV" t
"\\textrangleV" t
"\\textblankV" t
"\\textvisiblespaceV" t
"\\textopenbulletV" t
"\\textbigcircleV" t
"\\textmusicalnoteV" t
"\\`\\iV" t
"\\'\\iV" t
"\\^\\iV" t
"\\^\\jV" t
"\\~\\iV" t
"\\=\\iV" t
"\\=\\AEV" t
"\\=\\aeV" t
"\\\"\\iV" t
"\\u \\iV" t
"\\u\\iV" t
"\\v \\iV" t
"\\v \\jV" t
"\\v\\iV" t
"\\v\\jV" t
"\\k \\iV" t
"\\k\\iV" t
"\\nobreakspaceV" t
"\\textcompwordmarkV" t
"\\d \\iV" t
"\\d\\iV" t
"\\AAV" t
"\\aaV" t
"\\ldotsV" t
"\\dotsV" t
"\\poundsV" t
"\\SV" t
"\\PV" t
"\\dagV" t
"\\ddagV" t
"\\copyrightV" t
"\\guillemotleftV" t
"\\guillemotrightV" t
"\\lqV" t
"\\rqV" t
"\\textdollarV" t
"\\textunderscoreV" t
"\\textbackslashV" t
"\\textbraceleftV" t
"\\textbracerightV" t
"\\textbarV" t
"\\textlessV" t
"\\textgreaterV" t
"\\textasciitildeV" t
"\\textasciicircumV" t
"\\textquotedblV" t
"\\textexclamdownW" t
"\\textcentW" t
"\\textsterlingW" t
"\\textcurrencyW" t
"\\textyenW" t
"\\textbrokenbarW" t
"\\textsectionW" t
"\\textasciidieresisW" t
"\\textcopyrightW" t
"\\textordfeminineW" t
"\\guillemetleftW" t
"\\textlnotW" t
"\\textregisteredW" t
"\\textasciimacronW" t
"\\textdegreeW" t
"\\textpmW" t
"\\texttwosuperiorW" t
"\\textthreesuperiorW" t
"\\textasciiacuteW" t
"\\textmuW" t
"\\textparagraphW" t
"\\textperiodcenteredW" t
"\\textonesuperiorW" t
"\\textordmasculineW" t
"\\guillemetrightW" t
"\\textonequarterW" t
"\\textonehalfW" t
"\\textthreequartersW" t
"\\textquestiondownW" t
"\\AEW" t
"\\DHW" t
"\\texttimesW" t
"\\OW" t
"\\THW" t
"\\ssW" t
"\\aeW" t
"\\dhW" t
"\\textdivW" t
"\\oW" t
"\\thW" t
"\\DJW" t
"\\djW" t
"\\iW" t
"\\IJW" t
"\\ijW" t
"\\LW" t
"\\lW" t
"\\NGW" t
"\\ngW" t
"\\OEW" t
"\\oeW" t
"\\textflorinW" t
"\\jW" t
"\\textasciicaronW" t
"\\textasciibreveW" t
"\\textacutedblW" t
"\\textbahtW" t
"\\SSW" t
"\\textendashW" t
"\\textemdashW" t
"\\textbardblW" t
"\\textquoteleftW" t
"\\textquoterightW" t
"\\quotesinglbaseW" t
"\\textquotedblleftW" t
"\\textquotedblrightW" t
"\\quotedblbaseW" t
"\\textdaggerW" t
"\\textdaggerdblW" t
"\\textbulletW" t
"\\textellipsisW" t
"\\textperthousandW" t
"\\textpertenthousandW" t
"\\guilsinglleftW" t
"\\guilsinglrightW" t
"\\textreferencemarkW" t
"\\textinterrobangW" t
"\\textfractionsolidusW" t
"\\textasteriskcenteredW" t
"\\textdiscountW" t
"\\textcolonmonetaryW" t
"\\textliraW" t
"\\textnairaW" t
"\\textwonW" t
"\\textdongW" t
"\\texteuroW" t
"\\textpesoW" t
"\\textcelsiusW" t
"\\textnumeroW" t
"\\textcircledPW" t
"\\textrecipeW" t
"\\textservicemarkW" t
"\\texttrademarkW" t
"\\textohmW" t
"\\textmhoW" t
"\\textestimatedW" t
"\\textleftarrowW" t
"\\textuparrowW" t
"\\textrightarrowW" t
"\\textdownarrowW" t
"\\textlangleW" t
"\\textrangleW" t
"\\textblankW" t
"\\textvisiblespaceW" t
"\\textopenbulletW" t
"\\textbigcircleW" t
"\\textmusicalnoteW" t
"\\`\\iW" t
"\\'\\iW" t
"\\^\\iW" t
"\\^\\jW" t
"\\~\\iW" t
"\\=\\iW" t
"\\=\\AEW" t
"\\=\\aeW" t
"\\\"\\iW" t
"\\u \\iW" t
"\\u\\iW" t
"\\v \\iW" t
"\\v \\jW" t
"\\v\\iW" t
"\\v\\jW" t
"\\k \\iW" t
"\\k\\iW" t
"\\nobreakspaceW" t
"\\textcompwordmarkW" t
"\\d \\iW" t
"\\d\\iW" t
"\\AAW" t
"\\aaW" t
"\\ldotsW" t
"\\dotsW" t
"\\poundsW" t
"\\SW" t
"\\PW" t
"\\dagW" t
"\\ddagW" t
"\\copyrightW" t
"\\guillemotleftW" t
"\\guillemotrightW" t
"\\lqW" t
"\\rqW" t
"\\textdollarW" t
"\\textunderscoreW" t
"\\textbackslashW" t
"\\textbraceleftW" t
"\\textbracerightW" t
"\\textbarW" t
"\\textlessW" t
"\\textgreaterW" t
"\\textasciitildeW" t
"\\textasciicircumW" t
"\\textquotedblW" t
"\\textexclamdownX" t
"\\textcentX" t
"\\textsterlingX" t
"\\textcurrencyX" t
"\\textyenX" t
"\\textbrokenbarX" t
"\\textsectionX" t
"\\textasciidieresisX" t
"\\textcopyrightX" t
"\\textordfeminineX" t
"\\guillemetleftX" t
"\\textlnotX" t
"\\textregisteredX" t
"\\textasciimacronX" t
"\\textdegreeX" t
"\\textpmX" t
"\\texttwosuperiorX" t
"\\textthreesuperiorX" t
"\\textasciiacuteX" t
"\\textmuX" t
"\\textparagraphX" t
"\\textperiodcenteredX" t
"\\textonesuperiorX" t
"\\textordmasculineX" t
"\\guillemetrightX" t
"\\textonequarterX" t
"\\textonehalfX" t
"\\textthreequartersX" t
"\\textquestiondownX" t
"\\AEX" t
"\\DHX" t
"\\texttimesX" t
"\\OX" t
"\\THX" t
"\\ssX" t
"\\aeX" t
"\\dhX" t
"\\textdivX" t
"\\oX" t
"\\thX" t
"\\DJX" t
"\\djX" t
"\\iX" t
"\\IJX" t
"\\ijX" t
"\\LX" t
"\\lX" t
"\\NGX" t
"\\ngX" t
"\\OEX" t
"\\oeX" t
"\\textflorinX" t
"\\jX" t
"\\textasciicaronX" t
"\\textasciibreveX" t
"\\textacutedblX" t
"\\textbahtX" t
"\\SSX" t
"\\textendashX" t
"\\textemdashX" t
"\\textbardblX" t
"\\textquoteleftX" t
"\\textquoterightX" t
"\\quotesinglbaseX" t
"\\textquotedblleftX" t
"\\textquotedblrightX" t
"\\quotedblbaseX" t
"\\textdaggerX" t
"\\textdaggerdblX" t
"\\textbulletX" t
"\\textellipsisX" t
"\\textperthousandX" t
"\\textpertenthousandX" t
"\\guilsinglleftX" t
"\\guilsinglrightX" t
"\\textreferencemarkX" t
"\\textinterrobangX" t
"\\textfractionsolidusX" t
"\\textasteriskcenteredX" t
"\\textdiscountX" t
"\\textcolonmonetaryX" t
"\\textliraX" t
"\\textnairaX" t
"\\textwonX" t
"\\textdongX" t
"\\texteuroX" t
"\\textpesoX" t
"\\textcelsiusX" t
"\\textnumeroX" t
"\\textcircledPX" t
"\\textrecipeX" t
"\\textservicemarkX" t
"\\texttrademarkX" t
"\\textohmX" t
"\\textmhoX" t
"\\textestimatedX" t
"\\textleftarrowX" t
"\\textuparrowX" t
"\\textrightarrowX" t
"\\textdownarrowX" t
"\\textlangleX" t
"\\textrangleX" t
"\\textblankX" t
"\\textvisiblespaceX" t
"\\textopenbulletX" t
"\\textbigcircleX" t
"\\textmusicalnoteX" t
"\\`\\iX" t
"\\'\\iX" t
"\\^\\iX" t
"\\^\\jX" t
"\\~\\iX" t
"\\=\\iX" t
"\\=\\AEX" t
"\\=\\aeX" t
"\\\"\\iX" t
"\\u \\iX" t
"\\u\\iX" t
"\\v \\iX" t
"\\v \\jX" t
"\\v\\iX" t
"\\v\\jX" t
"\\k \\iX" t
"\\k\\iX" t
"\\nobreakspaceX" t
"\\textcompwordmarkX" t
"\\d \\iX" t
"\\d\\iX" t
"\\AAX" t
"\\aaX" t
"\\ldotsX" t
"\\dotsX" t
"\\poundsX" t
"\\SX" t
"\\PX" t
"\\dagX" t
"\\ddagX" t
"\\copyrightX" t
"\\guillemotleftX" t
"\\guillemotrightX" t
"\\lqX" t
"\\rqX" t
"\\textdollarX" t
"\\textunderscoreX" t
"\\textbackslashX" t
"\\textbraceleftX" t
"\\textbracerightX" t
"\\textbarX" t
"\\textlessX" t
"\\textgreaterX" t
"\\textasciitildeX" t
"\\textasciicircumX" t
"\\textquotedblX" t
"\\textexclamdownY" t
"\\textcentY" t
"\\textsterlingY" t
"\\textcurrencyY" t
"\\textyenY" t
"\\textbrokenbarY" t
"\\textsectionY" t
"\\textasciidieresisY" t
"\\textcopyrightY" t
"\\textordfeminineY" t
"\\guillemetleftY" t
"\\textlnotY" t
"\\textregisteredY" t
"\\textasciimacronY" t
"\\textdegreeY" t
"\\textpmY" t
"\\texttwosuperiorY" t
"\\textthreesuperiorY" t
"\\textasciiacuteY" t
"\\textmuY" t
"\\textparagraphY" t
"\\textperiodcenteredY" t
"\\textonesuperiorY" t
"\\textordmasculineY" t
"\\guillemetrightY" t
"\\textonequarterY" t
"\\textonehalfY" t
"\\textthreequartersY" t
"\\textquestiondownY" t
"\\AEY" t
"\\DHY" t
"\\texttimesY" t
"\\OY" t
"\\THY" t
"\\ssY" t
"\\aeY" t
"\\dhY" t
"\\textdivY" t
"\\oY" t
"\\thY" t
"\\DJY" t
"\\djY" t
"\\iY" t
"\\IJY" t
"\\ijY" t
"\\LY" t
"\\lY" t
"\\NGY" t
"\\ngY" t
"\\OEY" t
"\\oeY" t
"\\textflorinY" t
"\\jY" t
"\\textasciicaronY" t
"\\textasciibreveY" t
"\\textacutedblY" t
"\\textbahtY" t
"\\SSY" t
"\\textendashY" t
"\\textemdashY" t
"\\textbardblY" t
"\\textquoteleftY" t
"\\textquoterightY" t
"\\quotesinglbaseY" t
"\\textquotedblleftY" t
"\\textquotedblrightY" t
"\\quotedblbaseY" t
"\\textdaggerY" t
"\\textdaggerdblY" t
"\\textbulletY" t
"\\textellipsisY" t
"\\textperthousandY" t
"\\textpertenthousandY" t
"\\guilsinglleftY" t
"\\guilsinglrightY" t
"\\textreferencemarkY" t
"\\textinterrobangY" t
"\\textfractionsolidusY" t
"\\textasteriskcenteredY" t
"\\textdiscountY" t
"\\textcolonmonetaryY" t
"\\textliraY" t
"\\textnairaY" t
"\\textwonY" t
"\\textdongY" t
"\\texteuroY" t
"\\textpesoY" t
"\\textcelsiusY" t
"\\textnumeroY" t
"\\textcircledPY" t
"\\textrecipeY" t
"\\textservicemarkY" t
"\\texttrademarkY" t
"\\textohmY" t
"\\textmhoY" t
"\\textestimatedY" t
"\\textleftarrowY" t
"\\textuparrowY" t
"\\textrightarrowY" t
"\\textdownarrowY" t
"\\textlangleY" t
"\\textrangleY" t
"\\textblankY" t
"\\textvisiblespaceY" t
"\\textopenbulletY" t
"\\textbigcircleY" t
"\\textmusicalnoteY" t
"\\`\\iY" t
"\\'\\iY" t
"\\^\\iY" t
"\\^\\jY" t
"\\~\\iY" t
"\\=\\iY" t
"\\=\\AEY" t
"\\=\\aeY" t
"\\\"\\iY" t
"\\u \\iY" t
"\\u\\iY" t
"\\v \\iY" t
"\\v \\jY" t
"\\v\\iY" t
"\\v\\jY" t
"\\k \\iY" t
"\\k\\iY" t
"\\nobreakspaceY" t
"\\textcompwordmarkY" t
"\\d \\iY" t
"\\d\\iY" t
"\\AAY" t
"\\aaY" t
"\\ldotsY" t
"\\dotsY" t
"\\poundsY" t
"\\SY" t
"\\PY" t
"\\dagY" t
"\\ddagY" t
"\\copyrightY" t
"\\guillemotleftY" t
"\\guillemotrightY" t
"\\lqY" t
"\\rqY" t
"\\textdollarY" t
"\\textunderscoreY" t
"\\textbackslashY" t
"\\textbraceleftY" t
"\\textbracerightY" t
"\\textbarY" t
"\\textlessY" t
"\\textgreaterY" t
"\\textasciitildeY" t
"\\textasciicircumY" t
"\\textquotedblY" t
"\\textexclamdownZ" t
"\\textcentZ" t
"\\textsterlingZ" t
"\\textcurrencyZ" t
"\\textyenZ" t
"\\textbrokenbarZ" t
"\\textsectionZ" t
"\\textasciidieresisZ" t
"\\textcopyrightZ" t
"\\textordfeminineZ" t
"\\guillemetleftZ" t
"\\textlnotZ" t
"\\textregisteredZ" t
"\\textasciimacronZ" t
"\\textdegreeZ" t
"\\textpmZ" t
"\\texttwosuperiorZ" t
"\\textthreesuperiorZ" t
"\\textasciiacuteZ" t
"\\textmuZ" t
"\\textparagraphZ" t
"\\textperiodcenteredZ" t
"\\textonesuperiorZ" t
"\\textordmasculineZ" t
"\\guillemetrightZ" t
"\\textonequarterZ" t
"\\textonehalfZ" t
"\\textthreequartersZ" t
"\\textquestiondownZ" t
"\\AEZ" t
"\\DHZ" t
"\\texttimesZ" t
"\\OZ" t
"\\THZ" t
"\\ssZ" t
"\\aeZ" t
"\\dhZ" t
"\\textdivZ" t
"\\oZ" t
"\\thZ" t
"\\DJZ" t
"\\djZ" t
"\\iZ" t
"\\IJZ" t
"\\ijZ" t
"\\LZ" t
"\\lZ" t
"\\NGZ" t
"\\ngZ" t
"\\OEZ" t
"\\oeZ" t
"\\textflorinZ" t
"\\jZ" t
"\\textasciicaronZ" t
"\\textasciibreveZ" t
"\\textacutedblZ" t
"\\textbahtZ" t
"\\SSZ" t
"\\textendashZ" t
"\\textemdashZ" t
"\\textbardblZ" t
"\\textquoteleftZ" t
"\\textquoterightZ" t
"\\quotesinglbaseZ" t
"\\textquotedblleftZ" t
"\\textquotedblrightZ" t
"\\quotedblbaseZ" t
"\\textdaggerZ" t
"\\textdaggerdblZ" t
"\\textbulletZ" t
"\\textellipsisZ" t
"\\textperthousandZ" t
"\\textpertenthousandZ" t
"\\guilsinglleftZ" t
"\\guilsinglrightZ" t
"\\textreferencemarkZ" t
"\\textinterrobangZ" t
"\\textfractionsolidusZ" t
"\\textasteriskcenteredZ" t
"\\textdiscountZ" t
"\\textcolonmonetaryZ" t
"\\textliraZ" t
"\\textnairaZ" t
"\\textwonZ" t
"\\textdongZ" t
"\\texteuroZ" t
"\\textpesoZ" t
"\\textcelsiusZ" t
"\\textnumeroZ" t
"\\textcircledPZ" t
"\\textrecipeZ" t
"\\textservicemarkZ" t
"\\texttrademarkZ" t
"\\textohmZ" t
"\\textmhoZ" t
"\\textestimatedZ" t
"\\textleftarrowZ" t
"\\textuparrowZ" t
"\\textrightarrowZ" t
"\\textdownarrowZ" t
"\\textlangleZ" t
"\\textrangleZ" t
"\\textblankZ" t
"\\textvisiblespaceZ" t
"\\textopenbulletZ" t
"\\textbigcircleZ" t
"\\textmusicalnoteZ" t
"\\`\\iZ" t
"\\'\\iZ" t
"\\^\\iZ" t
"\\^\\jZ" t
"\\~\\iZ" t
"\\=\\iZ" t
"\\=\\AEZ" t
"\\=\\aeZ" t
"\\\"\\iZ" t
"\\u \\iZ" t
"\\u\\iZ" t
"\\v \\iZ" t
"\\v \\jZ" t
"\\v\\iZ" t
"\\v\\jZ" t
"\\k \\iZ" t
"\\k\\iZ" t
"\\nobreakspaceZ" t
"\\textcompwordmarkZ" t
"\\d \\iZ" t
"\\d\\iZ" t
"\\AAZ" t
"\\aaZ" t
"\\ldotsZ" t
"\\dotsZ" t
"\\poundsZ" t
"\\SZ" t
"\\PZ" t
"\\dagZ" t
"\\ddagZ" t
"\\copyrightZ" t
"\\guillemotleftZ" t
"\\guillemotrightZ" t
"\\lqZ" t
"\\rqZ" t
"\\textdollarZ" t
"\\textunderscoreZ" t
"\\textbackslashZ" t
"\\textbraceleftZ" t
"\\textbracerightZ" t
"\\textbarZ" t
"\\textlessZ" t
"\\textgreaterZ" t
"\\textasciitildeZ" t
"\\textasciicircumZ" t
"\\textquotedblZ" t
"\\textexclamdowna" t
"\\textcenta" t
"\\textsterlinga" t
"\\textcurrencya" t
"\\textyena" t
"\\textbrokenbara" t
"\\textsectiona" t
"\\textasciidieresisa" t
"\\textcopyrighta" t
"\\textordfemininea" t
"\\guillemetlefta" t
"\\textlnota" t
"\\textregistereda" t
"\\textasciimacrona" t
"\\textdegreea" t
"\\textpma" t
"\\texttwosuperiora" t
"\\textthreesuperiora" t
"\\textasciiacutea" t
"\\textmua" t
"\\textparagrapha" t
"\\textperiodcentereda" t
"\\textonesuperiora" t
"\\textordmasculinea" t
"\\guillemetrighta" t
"\\textonequartera" t
"\\textonehalfa" t
"\\textthreequartersa" t
"\\textquestiondowna" t
"\\AEa" t
"\\DHa" t
"\\texttimesa" t
"\\Oa" t
"\\THa" t
"\\ssa" t
"\\aea" t
"\\dha" t
"\\textdiva" t
"\\oa" t
"\\tha" t
"\\DJa" t
"\\dja" t
"\\ia" t
"\\IJa" t
"\\ija" t
"\\La" t
"\\la" t
"\\NGa" t
"\\nga" t
"\\OEa" t
"\\oea" t
"\\textflorina" t
"\\ja" t
"\\textasciicarona" t
"\\textasciibrevea" t
"\\textacutedbla" t
"\\textbahta" t
"\\SSa" t
"\\textendasha" t
"\\textemdasha" t
"\\textbardbla" t
"\\textquotelefta" t
"\\textquoterighta" t
"\\quotesinglbasea" t
"\\textquotedbllefta" t
"\\textquotedblrighta" t
"\\quotedblbasea" t
"\\textdaggera" t
"\\textdaggerdbla" t
"\\textbulleta" t
"\\textellipsisa" t
"\\textperthousanda" t
"\\textpertenthousanda" t
"\\guilsingllefta" t
"\\guilsinglrighta" t
"\\textreferencemarka" t
"\\textinterrobanga" t
"\\textfractionsolidusa" t
"\\textasteriskcentereda" t
"\\textdiscounta" t
"\\textcolonmonetarya" t
"\\textliraa" t
"\\textnairaa" t
"\\textwona" t
"\\textdonga" t
"\\texteuroa" t
"\\textpesoa" t
"\\textcelsiusa" t
"\\textnumeroa" t
"\\textcircledPa" t
"\\textrecipea" t
"\\textservicemarka" t
"\\texttrademarka" t
"\\textohma" t
"\\textmhoa" t
"\\textestimateda" t
"\\textleftarrowa" t
"\\textuparrowa" t
"\\textrightarrowa" t
"\\textdownarrowa" t
"\\textlanglea" t
"\\textranglea" t
"\\textblanka" t
"\\textvisiblespacea" t
"\\textopenbulleta" t
"\\textbigcirclea" t
"\\textmusicalnotea" t
"\\`\\ia" t
"\\'\\ia" t
"\\^\\ia" t
"\\^\\ja" t
"\\~\\ia" t
"\\=\\ia" t
"\\=\\AEa" t
"\\=\\aea" t
"\\\"\\ia" t
"\\u \\ia" t
"\\u\\ia" t
"\\v \\ia" t
"\\v \\ja" t
"\\v\\ia" t
"\\v\\ja" t
"\\k \\ia" t
"\\k\\ia" t
"\\nobreakspacea" t
"\\textcompwordmarka" t
"\\d \\ia" t
"\\d\\ia" t
"\\AAa" t
"\\aaa" t
"\\ldotsa" t
"\\dotsa" t
"\\poundsa" t
"\\Sa" t
"\\Pa" t
"\\daga" t
"\\ddaga" t
"\\copyrighta" t
"\\guillemotlefta" t
"\\guillemotrighta" t
"\\lqa" t
"\\rqa" t
"\\textdollara" t
"\\textunderscorea" t
"\\textbackslasha" t
"\\textbracelefta" t
"\\textbracerighta" t
"\\textbara" t
"\\textlessa" t
"\\textgreatera" t
"\\textasciitildea" t
"\\textasciicircuma" t
"\\textquotedbla" t
"\\textexclamdownb" t
"\\textcentb" t
"\\textsterlingb" t
"\\textcurrencyb" t
"\\textyenb" t
"\\textbrokenbarb" t
"\\textsectionb" t
"\\textasciidieresisb" t
"\\textcopyrightb" t
"\\textordfeminineb" t
"\\guillemetleftb" t
"\\textlnotb" t
"\\textregisteredb" t
"\\textasciimacronb" t
"\\textdegreeb" t
"\\textpmb" t
"\\texttwosuperiorb" t
"\\textthreesuperiorb" t
"\\textasciiacuteb" t
"\\textmub" t
"\\textparagraphb" t
"\\textperiodcenteredb" t
"\\textonesuperiorb" t
"\\textordmasculineb" t
"\\guillemetrightb" t
"\\textonequarterb" t
"\\textonehalfb" t
"\\textthreequartersb" t
"\\textquestiondownb" t
"\\AEb" t
"\\DHb" t
"\\texttimesb" t
"\\Ob" t
"\\THb" t
"\\ssb" t
"\\aeb" t
"\\dhb" t
"\\textdivb" t
"\\ob" t
"\\thb" t
"\\DJb" t
"\\djb" t
"\\ib" t
"\\IJb" t
"\\ijb" t
"\\Lb" t
"\\lb" t
"\\NGb" t
"\\ngb" t
"\\OEb" t
"\\oeb" t
"\\textflorinb" t
"\\jb" t
"\\textasciicaronb" t
"\\textasciibreveb" t
"\\textacutedblb" t
"\\textbahtb" t
"\\SSb" t
"\\textendashb" t
"\\textemdashb" t
"\\textbardblb" t
"\\textquoteleftb" t
"\\textquoterightb" t
"\\quotesinglbaseb" t
"\\textquotedblleftb" t
"\\textquotedblrightb" t
"\\quotedblbaseb" t
"\\textdaggerb" t
"\\textdaggerdblb" t
"\\textbulletb" t
"\\textellipsisb" t
"\\textperthousandb" t
"\\textpertenthousandb" t
"\\guilsinglleftb" t
"\\guilsinglrightb" t
"\\textreferencemarkb" t
"\\textinterrobangb" t
"\\textfractionsolidusb" t
"\\textasteriskcenteredb" t
"\\textdiscountb" t
"\\textcolonmonetaryb" t
"\\textlirab" t
"\\textnairab" t
"\\textwonb" t
"\\textdongb" t
"\\texteurob" t
"\\textpesob" t
"\\textcelsiusb" t
"\\textnumerob" t
"\\textcircledPb" t
"\\textrecipeb" t
"\\textservicemarkb" t
"\\texttrademarkb" t
"\\textohmb" t
"\\textmhob" t
"\\textestimatedb" t
"\\textleftarrowb" t
"\\textuparrowb" t
"\\textrightarrowb" t
"\\textdownarrowb" t
"\\textlangleb" t
"\\textrangleb" t
"\\textblankb" t
"\\textvisiblespaceb" t
"\\textopenbulletb" t
"\\textbigcircleb" t
"\\textmusicalnoteb" t
"\\`\\ib" t
"\\'\\ib" t
"\\^\\ib" t
"\\^\\jb" t
"\\~\\ib" t
"\\=\\ib" t
"\\=\\AEb" t
"\\=\\aeb" t
"\\\"\\ib" t
"\\u \\ib" t
"\\u\\ib" t
"\\v \\ib" t
"\\v \\jb" t
"\\v\\ib" t
"\\v\\jb" t
"\\k \\ib" t
"\\k\\ib" t
"\\nobreakspaceb" t
"\\textcompwordmarkb" t
"\\d \\ib" t
"\\d\\ib" t
"\\AAb" t
"\\aab" t
"\\ldotsb" t
"\\dotsb" t
"\\poundsb" t
"\\Sb" t
"\\Pb" t
"\\dagb" t
"\\ddagb" t
"\\copyrightb" t
"\\guillemotleftb" t
"\\guillemotrightb" t
"\\lqb" t
"\\rqb" t
"\\textdollarb" t
"\\textunderscoreb" t
"\\textbackslashb" t
"\\textbraceleftb" t
"\\textbracerightb" t
"\\textbarb" t
"\\textlessb" t
"\\textgreaterb" t
"\\textasciitildeb" t
"\\textasciicircumb" t
"\\textquotedblb" t
"\\textexclamdownc" t
"\\textcentc" t
"\\textsterlingc" t
"\\textcurrencyc" t
"\\textyenc" t
"\\textbrokenbarc" t
"\\textsectionc" t
"\\textasciidieresisc" t
"\\textcopyrightc" t
"\\textordfemininec" t
"\\guillemetleftc" t
"\\textlnotc" t
"\\textregisteredc" t
"\\textasciimacronc" t
"\\textdegreec" t
"\\textpmc" t
"\\texttwosuperiorc" t
"\\textthreesuperiorc" t
"\\textasciiacutec" t
"\\textmuc" t
"\\textparagraphc" t
"\\textperiodcenteredc" t
"\\textonesuperiorc" t
"\\textordmasculinec" t
"\\guillemetrightc" t
"\\textonequarterc" t
"\\textonehalfc" t
"\\textthreequartersc" t
"\\textquestiondownc" t
"\\AEc" t
"\\DHc" t
"\\texttimesc" t
"\\Oc" t
"\\THc" t
"\\ssc" t
"\\aec" t
"\\dhc" t
"\\textdivc" t
"\\oc" t
"\\thc" t
"\\DJc" t
"\\djc" t
"\\ic" t
"\\IJc" t
"\\ijc" t
"\\Lc" t
"\\lc" t
"\\NGc" t
"\\ngc" t
"\\OEc" t
"\\oec" t
"\\textflorinc" t
"\\jc" t
"\\textasciicaronc" t
"\\textasciibrevec" t
"\\textacutedblc" t
"\\textbahtc" t
"\\SSc" t
"\\textendashc" t
"\\textemdashc" t
"\\textbardblc" t
"\\textquoteleftc" t
"\\textquoterightc" t
"\\quotesinglbasec" t
"\\textquotedblleftc" t
"\\textquotedblrightc" t
"\\quotedblbasec" t
"\\textdaggerc" t
"\\textdaggerdblc" t
"\\textbulletc" t
"\\textellipsisc" t
"\\textperthousandc" t
"\\textpertenthousandc" t
"\\guilsinglleftc" t
"\\guilsinglrightc" t
"\\textreferencemarkc" t
"\\textinterrobangc" t
"\\textfractionsolidusc" t
"\\textasteriskcenteredc" t
"\\textdiscountc" t
"\\textcolonmonetaryc" t
"\\textlirac" t
"\\textnairac" t
"\\textwonc" t
"\\textdongc" t
"\\texteuroc" t
"\\textpesoc" t
"\\textcelsiusc" t
"\\textnumeroc" t
"\\textcircledPc" t
"\\textrecipec" t
"\\textservicemarkc" t
"\\texttrademarkc" t
"\\textohmc" t
"\\textmhoc" t
"\\textestimatedc" t
"\\textleftarrowc" t
"\\textuparrowc" t
"\\textrightarrowc" t
"\\textdownarrowc" t
"\\textlanglec" t
"\\textranglec" t
"\\textblankc" t
"\\textvisiblespacec" t
"\\textopenbulletc" t
"\\textbigcirclec" t
"\\textmusicalnotec" t
"\\`\\ic" t
"\\'\\ic" t
"\\^\\ic" t
"\\^\\jc" t
"\\~\\ic" t
"\\=\\ic" t
"\\=\\AEc" t
"\\=\\aec" t
"\\\"\\ic" t
"\\u \\ic" t
"\\u\\ic" t
"\\v \\ic" t
"\\v \\jc" t
"\\v\\ic" t
"\\v\\jc" t
"\\k \\ic" t
"\\k\\ic" t
"\\nobreakspacec" t
"\\textcompwordmarkc" t
"\\d \\ic" t
"\\d\\ic" t
"\\AAc" t
"\\aac" t
"\\ldotsc" t
"\\dotsc" t
"\\poundsc" t
"\\Sc" t
"\\Pc" t
"\\dagc" t
"\\ddagc" t
"\\copyrightc" t
"\\guillemotleftc" t
"\\guillemotrightc" t
"\\lqc" t
"\\rqc" t
"\\textdollarc" t
"\\textunderscorec" t
"\\textbackslashc" t
"\\textbraceleftc" t
"\\textbracerightc" t
"\\textbarc" t
"\\textlessc" t
"\\textgreaterc" t
"\\textasciitildec" t
"\\textasciicircumc" t
"\\textquotedblc" t
"\\textexclamdownd" t
"\\textcentd" t
"\\textsterlingd" t
"\\textcurrencyd" t
"\\textyend" t
"\\textbrokenbard" t
"\\textsectiond" t
"\\textasciidieresisd" t
"\\textcopyrightd" t
"\\textordfeminined" t
"\\guillemetleftd" t
"\\textlnotd" t
"\\textregisteredd" t
"\\textasciimacrond" t
"\\textdegreed" t
"\\textpmd" t
"\\texttwosuperiord" t
"\\textthreesuperiord" t
"\\textasciiacuted" t
"\\textmud" t
"\\textparagraphd" t
"\\textperiodcenteredd" t
"\\textonesuperiord" t
"\\textordmasculined" t
"\\guillemetrightd" t
"\\textonequarterd" t
"\\textonehalfd" t
"\\textthreequartersd" t
"\\textquestiondownd" t
"\\AEd" t
"\\DHd" t
"\\texttimesd" t
"\\Od" t
"\\THd" t
"\\ssd" t
"\\aed" t
"\\dhd" t
"\\textdivd" t
"\\od" t
"\\thd" t
"\\DJd" t
"\\djd" t
"\\id" t
"\\IJd" t
"\\ijd" t
"\\Ld" t
"\\ld" t
"\\NGd" t
"\\ngd" t
"\\OEd" t
"\\oed" t
"\\textflorind" t
"\\jd" t
"\\textasciicarond" t
"\\textasciibreved" t
"\\textacutedbld" t
"\\textbahtd" t
"\\SSd" t
"\\textendashd" t
"\\textemdashd" t
"\\textbardbld" t
"\\textquoteleftd" t
"\\textquoterightd" t
"\\quotesinglbased" t
"\\textquotedblleftd" t
"\\textquotedblrightd" t
"\\quotedblbased" t
"\\textdaggerd" t
"\\textdaggerdbld" t
"\\textbulletd" t
"\\textellipsisd" t
"\\textperthousandd" t
"\\textpertenthousandd" t
"\\guilsinglleftd" t
"\\guilsinglrightd" t
"\\textreferencemarkd" t
"\\textinterrobangd" t
"\\textfractionsolidusd" t
"\\textasteriskcenteredd" t
"\\textdiscountd" t
"\\textcolonmonetaryd" t
"\\textlirad" t
"\\textnairad" t
"\\textwond" t
"\\textdongd" t
"\\texteurod" t
"\\textpesod" t
"\\textcelsiusd" t
"\\textnumerod" t
"\\textcircledPd" t
"\\textreciped" t
"\\textservicemarkd" t
"\\texttrademarkd" t
"\\textohmd" t
"\\textmhod" t
"\\textestimatedd" t
"\\textleftarrowd" t
"\\textuparrowd" t
"\\textrightarrowd" t
"\\textdownarrowd" t
"\\textlangled" t
"\\textrangled" t
"\\textblankd" t
"\\textvisiblespaced" t
"\\textopenbulletd" t
"\\textbigcircled" t
"\\textmusicalnoted" t
"\\`\\id" t
"\\'\\id" t
"\\^\\id" t
"\\^\\jd" t
"\\~\\id" t
"\\=\\id" t
"\\=\\AEd" t
"\\=\\aed" t
"\\\"\\id" t
"\\u \\id" t
"\\u\\id" t
"\\v \\id" t
"\\v \\jd" t
"\\v\\id" t
"\\v\\jd" t
"\\k \\id" t
"\\k\\id" t
"\\nobreakspaced" t
"\\textcompwordmarkd" t
"\\d \\id" t
"\\d\\id" t
"\\AAd" t
"\\aad" t
"\\ldotsd" t
"\\dotsd" t
"\\poundsd" t
"\\Sd" t
"\\Pd" t
"\\dagd" t
"\\ddagd" t
"\\copyrightd" t
"\\guillemotleftd" t
"\\guillemotrightd" t
"\\lqd" t
"\\rqd" t
"\\textdollard" t
"\\textunderscored" t
"\\textbackslashd" t
"\\textbraceleftd" t
"\\textbracerightd" t
"\\textbard" t
"\\textlessd" t
"\\textgreaterd" t
"\\textasciitilded" t
"\\textasciicircumd" t
"\\textquotedbld" t
"\\textexclamdowne" t
"\\textcente" t
"\\textsterlinge" t
"\\textcurrencye" t
"\\textyene" t
"\\textbrokenbare" t
"\\textsectione" t
"\\textasciidieresise" t
"\\textcopyrighte" t
"\\textordfemininee" t
"\\guillemetlefte" t
"\\textlnote" t
"\\textregisterede" t
"\\textasciimacrone" t
"\\textdegreee" t
"\\textpme" t
"\\texttwosuperiore" t
"\\textthreesuperiore" t
"\\textasciiacutee" t
"\\textmue" t
"\\textparagraphe" t
"\\textperiodcenterede" t
"\\textonesuperiore" t
"\\textordmasculinee" t
"\\guillemetrighte" t
"\\textonequartere" t
"\\textonehalfe" t
"\\textthreequarterse" t
"\\textquestiondowne" t
"\\AEe" t
"\\DHe" t
"\\texttimese" t
"\\Oe" t
"\\THe" t
"\\sse" t
"\\aee" t
"\\dhe" t
"\\textdive" t
"\\the" t
"\\DJe" t
"\\dje" t
"\\ie" t
"\\IJe" t
"\\ije" t
"\\Le" t
"\\le" t
"\\NGe" t
"\\nge" t
"\\OEe" t
"\\oee" t
"\\textflorine" t
"\\je" t
"\\textasciicarone" t
"\\textasciibrevee" t
"\\textacutedble" t
"\\textbahte" t
"\\SSe" t
"\\textendashe" t
"\\textemdashe" t
"\\textbardble" t
"\\textquotelefte" t
"\\textquoterighte" t
"\\quotesinglbasee" t
"\\textquotedbllefte" t
"\\textquotedblrighte" t
"\\quotedblbasee" t
"\\textdaggere" t
"\\textdaggerdble" t
"\\textbullete" t
"\\textellipsise" t
"\\textperthousande" t
"\\textpertenthousande" t
"\\guilsingllefte" t
"\\guilsinglrighte" t
"\\textreferencemarke" t
"\\textinterrobange" t
"\\textfractionsoliduse" t
"\\textasteriskcenterede" t
"\\textdiscounte" t
"\\textcolonmonetarye" t
"\\textlirae" t
"\\textnairae" t
"\\textwone" t
"\\textdonge" t
"\\texteuroe" t
"\\textpesoe" t
"\\textcelsiuse" t
"\\textnumeroe" t
"\\textcircledPe" t
"\\textrecipee" t
"\\textservicemarke" t
"\\texttrademarke" t
"\\textohme" t
"\\textmhoe" t
"\\textestimatede" t
"\\textleftarrowe" t
"\\textuparrowe" t
"\\textrightarrowe" t
"\\textdownarrowe" t
"\\textlanglee" t
"\\textranglee" t
"\\textblanke" t
"\\textvisiblespacee" t
"\\textopenbullete" t
"\\textbigcirclee" t
"\\textmusicalnotee" t
"\\`\\ie" t
"\\'\\ie" t
"\\^\\ie" t
"\\^\\je" t
"\\~\\ie" t
"\\=\\ie" t
"\\=\\AEe" t
"\\=\\aee" t
"\\\"\\ie" t
"\\u \\ie" t
"\\u\\ie" t
"\\v \\ie" t
"\\v \\je" t
"\\v\\ie" t
"\\v\\je" t
"\\k \\ie" t
"\\k\\ie" t
"\\nobreakspacee" t
"\\textcompwordmarke" t
"\\d \\ie" t
"\\d\\ie" t
"\\AAe" t
"\\aae" t
"\\ldotse" t
"\\dotse" t
"\\poundse" t
"\\Se" t
"\\Pe" t
"\\dage" t
"\\ddage" t
"\\copyrighte" t
"\\guillemotlefte" t
"\\guillemotrighte" t
"\\lqe" t
"\\rqe" t
"\\textdollare" t
"\\textunderscoree" t
"\\textbackslashe" t
"\\textbracelefte" t
"\\textbracerighte" t
"\\textbare" t
"\\textlesse" t
"\\textgreatere" t
"\\textasciitildee" t
"\\textasciicircume" t
"\\textquotedble" t
"\\textexclamdownf" t
"\\textcentf" t
"\\textsterlingf" t
"\\textcurrencyf" t
"\\textyenf" t
"\\textbrokenbarf" t
"\\textsectionf" t
"\\textasciidieresisf" t
"\\textcopyrightf" t
"\\textordfemininef" t
"\\guillemetleftf" t
"\\textlnotf" t
"\\textregisteredf" t
"\\textasciimacronf" t
"\\textdegreef" t
"\\textpmf" t
"\\texttwosuperiorf" t
"\\textthreesuperiorf" t
"\\textasciiacutef" t
"\\textmuf" t
"\\textparagraphf" t
"\\textperiodcenteredf" t
"\\textonesuperiorf" t
"\\textordmasculinef" t
"\\guillemetrightf" t
"\\textonequarterf" t
"\\textonehalff" t
"\\textthreequartersf" t
"\\textquestiondownf" t
"\\AEf" t
"\\DHf" t
"\\texttimesf" t
"\\Of" t
"\\THf" t
"\\ssf" t
"\\aef" t
"\\dhf" t
"\\textdivf" t
"\\of" t
"\\thf" t
"\\DJf" t
"\\djf" t
"\\if" t
"\\IJf" t
"\\ijf" t
"\\Lf" t
"\\lf" t
"\\NGf" t
"\\ngf" t
"\\OEf" t
"\\oef" t
"\\textflorinf" t
"\\jf" t
"\\textasciicaronf" t
"\\textasciibrevef" t
"\\textacutedblf" t
"\\textbahtf" t
"\\SSf" t
"\\textendashf" t
"\\textemdashf" t
"\\textbardblf" t
"\\textquoteleftf" t
"\\textquoterightf" t
"\\quotesinglbasef" t
"\\textquotedblleftf" t
"\\textquotedblrightf" t
"\\quotedblbasef" t
"\\textdaggerf" t
"\\textdaggerdblf" t
"\\textbulletf" t
"\\textellipsisf" t
"\\textperthousandf" t
"\\textpertenthousandf" t
"\\guilsinglleftf" t
"\\guilsinglrightf" t
"\\textreferencemarkf" t
"\\textinterrobangf" t
"\\textfractionsolidusf" t
"\\textasteriskcenteredf" t
"\\textdiscountf" t
"\\textcolonmonetaryf" t
"\\textliraf" t
"\\textnairaf" t
"\\textwonf" t
"\\textdongf" t
"\\texteurof" t
"\\textpesof" t
"\\textcelsiusf" t
"\\textnumerof" t
"\\textcircledPf" t
"\\textrecipef" t
"\\textservicemarkf" t
"\\texttrademarkf" t
"\\textohmf" t
"\\textmhof" t
"\\textestimatedf" t
"\\textleftarrowf" t
"\\textuparrowf" t
"\\textrightarrowf" t
"\\textdownarrowf" t
"\\textlanglef" t
"\\textranglef" t
"\\textblankf" t
"\\textvisiblespacef" t
"\\textopenbulletf" t
"\\textbigcirclef" t
"\\textmusicalnotef" t
"\\`\\if" t
"\\'\\if" t
"\\^\\if" t
"\\^\\jf" t
"\\~\\if" t
"\\=\\if" t
"\\=\\AEf" t
"\\=\\aef" t
"\\\"\\if" t
"\\u \\if" t
"\\u\\if" t
"\\v \\if" t
"\\v \\jf" t
"\\v\\if" t
"\\v\\jf" t
"\\k \\if" t
"\\k\\if" t
"\\nobreakspacef" t
"\\textcompwordmarkf" t
"\\d \\if" t
"\\d\\if" t
"\\AAf" t
"\\aaf" t
"\\ldotsf" t
"\\dotsf" t
"\\poundsf" t
"\\Sf" t
"\\Pf" t
"\\dagf" t
"\\ddagf" t
"\\copyrightf" t
"\\guillemotleftf" t
"\\guillemotrightf" t
"\\lqf" t
"\\rqf" t
"\\textdollarf" t
"\\textunderscoref" t
"\\textbackslashf" t
"\\textbraceleftf" t
"\\textbracerightf" t
"\\textbarf" t
"\\textlessf" t
"\\textgreaterf" t
"\\textasciitildef" t
"\\textasciicircumf" t
"\\textquotedblf" t
"\\textexclamdowng" t
"\\textcentg" t
"\\textsterlingg" t
"\\textcurrencyg" t
"\\textyeng" t
"\\textbrokenbarg" t
"\\textsectiong" t
"\\textasciidieresisg" t
"\\textcopyrightg" t
"\\textordfeminineg" t
"\\guillemetleftg" t
"\\textlnotg" t
"\\textregisteredg" t
"\\textasciimacrong" t
"\\textdegreeg" t
"\\textpmg" t
"\\texttwosuperiorg" t
"\\textthreesuperiorg" t
"\\textasciiacuteg" t
"\\textmug" t
"\\textparagraphg" t
"\\textperiodcenteredg" t
"\\textonesuperiorg" t
"\\textordmasculineg" t
"\\guillemetrightg" t
"\\textonequarterg" t
"\\textonehalfg" t
"\\textthreequartersg" t
"\\textquestiondowng" t
"\\AEg" t
"\\DHg" t
"\\texttimesg" t
"\\Og" t
"\\THg" t
"\\ssg" t
"\\aeg" t
"\\dhg" t
"\\textdivg" t
"\\og" t
"\\thg" t
"\\DJg" t
"\\djg" t
"\\ig" t
"\\IJg" t
"\\ijg" t
"\\Lg" t
"\\lg" t
"\\NGg" t
"\\ngg" t
"\\OEg" t
"\\oeg" t
"\\textfloring" t
"\\jg" t
"\\textasciicarong" t
"\\textasciibreveg" t
"\\textacutedblg" t
"\\textbahtg" t
"\\SSg" t
"\\textendashg" t
"\\textemdashg" t
"\\textbardblg" t
"\\textquoteleftg" t
"\\textquoterightg" t
"\\quotesinglbaseg" t
"\\textquotedblleftg" t
"\\textquotedblrightg" t
"\\quotedblbaseg" t
"\\textdaggerg" t
"\\textdaggerdblg" t
"\\textbulletg" t
"\\textellipsisg" t
"\\textperthousandg" t
"\\textpertenthousandg" t
"\\guilsinglleftg" t
"\\guilsinglrightg" t
"\\textreferencemarkg" t
"\\textinterrobangg" t
"\\textfractionsolidusg" t
"\\textasteriskcenteredg" t
"\\textdiscountg" t
"\\textcolonmonetaryg" t
"\\textlirag" t
"\\textnairag" t
"\\textwong" t
"\\textdongg" t
"\\texteurog" t
"\\textpesog" t
"\\textcelsiusg" t
"\\textnumerog" t
"\\textcircledPg" t
"\\textrecipeg" t
"\\textservicemarkg" t
"\\texttrademarkg" t
"\\textohmg" t
"\\textmhog" t
"\\textestimatedg" t
"\\textleftarrowg" t
"\\textuparrowg" t
"\\textrightarrowg" t
"\\textdownarrowg" t
"\\textlangleg" t
"\\textrangleg" t
"\\textblankg" t
"\\textvisiblespaceg" t
"\\textopenbulletg" t
"\\textbigcircleg" t
"\\textmusicalnoteg" t
"\\`\\ig" t
"\\'\\ig" t
"\\^\\ig" t
"\\^\\jg" t
"\\~\\ig" t
"\\=\\ig" t
"\\=\\AEg" t
"\\=\\aeg" t
"\\\"\\ig" t
"\\u \\ig" t
"\\u\\ig" t
"\\v \\ig" t
"\\v \\jg" t
"\\v\\ig" t
"\\v\\jg" t
"\\k \\ig" t
"\\k\\ig" t
"\\nobreakspaceg" t
"\\textcompwordmarkg" t
"\\d \\ig" t
"\\d\\ig" t
"\\AAg" t
"\\aag" t
"\\ldotsg" t
"\\dotsg" t
"\\poundsg" t
"\\Sg" t
"\\Pg" t
"\\dagg" t
"\\ddagg" t
"\\copyrightg" t
"\\guillemotleftg" t
"\\guillemotrightg" t
"\\lqg" t
"\\rqg" t
"\\textdollarg" t
"\\textunderscoreg" t
"\\textbackslashg" t
"\\textbraceleftg" t
"\\textbracerightg" t
"\\textbarg" t
"\\textlessg" t
"\\textgreaterg" t
"\\textasciitildeg" t
"\\textasciicircumg" t
"\\textquotedblg" t
"\\textexclamdownh" t
"\\textcenth" t
"\\textsterlingh" t
"\\textcurrencyh" t
"\\textyenh" t
"\\textbrokenbarh" t
"\\textsectionh" t
"\\textasciidieresish" t
"\\textcopyrighth" t
"\\textordfeminineh" t
"\\guillemetlefth" t
"\\textlnoth" t
"\\textregisteredh" t
"\\textasciimacronh" t
"\\textdegreeh" t
"\\textpmh" t
"\\texttwosuperiorh" t
"\\textthreesuperiorh" t
"\\textasciiacuteh" t
"\\textmuh" t
"\\textparagraphh" t
"\\textperiodcenteredh" t
"\\textonesuperiorh" t
"\\textordmasculineh" t
"\\guillemetrighth" t
"\\textonequarterh" t
"\\textonehalfh" t
"\\textthreequartersh" t
"\\textquestiondownh" t
"\\AEh" t
"\\DHh" t
"\\texttimesh" t
"\\Oh" t
"\\THh" t
"\\ssh" t
"\\aeh" t
"\\dhh" t
"\\textdivh" t
"\\oh" t
"\\thh" t
"\\DJh" t
"\\djh" t
"\\ih" t
"\\IJh" t
"\\ijh" t
"\\Lh" t
"\\lh" t
"\\NGh" t
"\\ngh" t
"\\OEh" t
"\\oeh" t
"\\textflorinh" t
"\\jh" t
"\\textasciicaronh" t
"\\textasciibreveh" t
"\\textacutedblh" t
"\\textbahth" t
"\\SSh" t
"\\textendashh" t
"\\textemdashh" t
"\\textbardblh" t
"\\textquotelefth" t
"\\textquoterighth" t
"\\quotesinglbaseh" t
"\\textquotedbllefth" t
"\\textquotedblrighth" t
"\\quotedblbaseh" t
"\\textdaggerh" t
"\\textdaggerdblh" t
"\\textbulleth" t
"\\textellipsish" t
"\\textperthousandh" t
"\\textpertenthousandh" t
"\\guilsingllefth" t
"\\guilsinglrighth" t
"\\textreferencemarkh" t
"\\textinterrobangh" t
"\\textfractionsolidush" t
"\\textasteriskcenteredh" t
"\\textdiscounth" t
"\\textcolonmonetaryh" t
"\\textlirah" t
"\\textnairah" t
"\\textwonh" t
"\\textdongh" t
"\\texteuroh" t
"\\textpesoh" t
"\\textcelsiush" t
"\\textnumeroh" t
"\\textcircledPh" t
"\\textrecipeh" t
"\\textservicemarkh" t
"\\texttrademarkh" t
"\\textohmh" t
"\\textmhoh" t
"\\textestimatedh" t
"\\textleftarrowh" t
"\\textuparrowh" t
"\\textrightarrowh" t
"\\textdownarrowh" t
"\\textlangleh" t
"\\textrangleh" t
"\\textblankh" t
"\\textvisiblespaceh" t
"\\textopenbulleth" t
"\\textbigcircleh" t
"\\textmusicalnoteh" t
"\\`\\ih" t
"\\'\\ih" t
"\\^\\ih" t
"\\^\\jh" t
"\\~\\ih" t
"\\=\\ih" t
"\\=\\AEh" t
"\\=\\aeh" t
"\\\"\\ih" t
"\\u \\ih" t
"\\u\\ih" t
"\\v \\ih" t
"\\v \\jh" t
"\\v\\ih" t
"\\v\\jh" t
"\\k \\ih" t
"\\k\\ih" t
"\\nobreakspaceh" t
"\\textcompwordmarkh" t
"\\d \\ih" t
"\\d\\ih" t
"\\AAh" t
"\\aah" t
"\\ldotsh" t
"\\dotsh" t
"\\poundsh" t
"\\Sh" t
"\\Ph" t
"\\dagh" t
"\\ddagh" t
"\\copyrighth" t
"\\guillemotlefth" t
"\\guillemotrighth" t
"\\lqh" t
"\\rqh" t
"\\textdollarh" t
"\\textunderscoreh" t
"\\textbackslashh" t
"\\textbracelefth" t
"\\textbracerighth" t
"\\textbarh" t
"\\textlessh" t
"\\textgreaterh" t
"\\textasciitildeh" t
"\\textasciicircumh" t
"\\textquotedblh" t
"\\textexclamdowni" t
"\\textcenti" t
"\\textsterlingi" t
"\\textcurrencyi" t
"\\textyeni" t
"\\textbrokenbari" t
"\\textsectioni" t
"\\textasciidieresisi" t
"\\textcopyrighti" t
"\\textordfemininei" t
"\\guillemetlefti" t
"\\textlnoti" t
"\\textregisteredi" t
"\\textasciimacroni" t
"\\textdegreei" t
"\\textpmi" t
"\\texttwosuperiori" t
"\\textthreesuperiori" t
"\\textasciiacutei" t
"\\textmui" t
"\\textparagraphi" t
"\\textperiodcenteredi" t
"\\textonesuperiori" t
"\\textordmasculinei" t
"\\guillemetrighti" t
"\\textonequarteri" t
"\\textonehalfi" t
"\\textthreequartersi" t
"\\textquestiondowni" t
"\\AEi" t
"\\DHi" t
"\\texttimesi" t
"\\Oi" t
"\\THi" t
"\\ssi" t
"\\aei" t
"\\dhi" t
"\\textdivi" t
"\\oi" t
"\\thi" t
"\\DJi" t
"\\dji" t
"\\ii" t
"\\IJi" t
"\\iji" t
"\\Li" t
"\\li" t
"\\NGi" t
"\\ngi" t
"\\OEi" t
"\\oei" t
"\\textflorini" t
"\\ji" t
"\\textasciicaroni" t
"\\textasciibrevei" t
"\\textacutedbli" t
"\\textbahti" t
"\\SSi" t
"\\textendashi" t
"\\textemdashi" t
"\\textbardbli" t
"\\textquotelefti" t
"\\textquoterighti" t
"\\quotesinglbasei" t
"\\textquotedbllefti" t
"\\textquotedblrighti" t
"\\quotedblbasei" t
"\\textdaggeri" t
"\\textdaggerdbli" t
"\\textbulleti" t
"\\textellipsisi" t
"\\textperthousandi" t
"\\textpertenthousandi" t
"\\guilsingllefti" t
"\\guilsinglrighti" t
"\\textreferencemarki" t
"\\textinterrobangi" t
"\\textfractionsolidusi" t
"\\textasteriskcenteredi" t
"\\textdiscounti" t
"\\textcolonmonetaryi" t
"\\textlirai" t
"\\textnairai" t
"\\textwoni" t
"\\textdongi" t
"\\texteuroi" t
"\\textpesoi" t
"\\textcelsiusi" t
"\\textnumeroi" t
"\\textcircledPi" t
"\\textrecipei" t
"\\textservicemarki" t
"\\texttrademarki" t
"\\textohmi" t
"\\textmhoi" t
"\\textestimatedi" t
"\\textleftarrowi" t
"\\textuparrowi" t
"\\textrightarrowi" t
"\\textdownarrowi" t
"\\textlanglei" t
"\\textranglei" t
"\\textblanki" t
"\\textvisiblespacei" t
"\\textopenbulleti" t
"\\textbigcirclei" t
"\\textmusicalnotei" t
"\\`\\ii" t
"\\'\\ii" t
"\\^\\ii" t
"\\^\\ji" t
"\\~\\ii" t
"\\=\\ii" t
"\\=\\AEi" t
"\\=\\aei" t
"\\\"\\ii" t
"\\u \\ii" t
"\\u\\ii" t
"\\v \\ii" t
"\\v \\ji" t
"\\v\\ii" t
"\\v\\ji" t
"\\k \\ii" t
"\\k\\ii" t
"\\nobreakspacei" t
"\\textcompwordmarki" t
"\\d \\ii" t
"\\d\\ii" t
"\\AAi" t
"\\aai" t
"\\ldotsi" t
"\\dotsi" t
"\\poundsi" t
"\\Si" t
"\\Pi" t
"\\dagi" t
"\\ddagi" t
"\\copyrighti" t
"\\guillemotlefti" t
"\\guillemotrighti" t
"\\lqi" t
"\\rqi" t
"\\textdollari" t
"\\textunderscorei" t
"\\textbackslashi" t
"\\textbracelefti" t
"\\textbracerighti" t
"\\textbari" t
"\\textlessi" t
"\\textgreateri" t
"\\textasciitildei" t
"\\textasciicircumi" t
"\\textquotedbli" t
"\\textexclamdownj" t
"\\textcentj" t
"\\textsterlingj" t
"\\textcurrencyj" t
"\\textyenj" t
"\\textbrokenbarj" t
"\\textsectionj" t
"\\textasciidieresisj" t
"\\textcopyrightj" t
"\\textordfemininej" t
"\\guillemetleftj" t
"\\textlnotj" t
"\\textregisteredj" t
"\\textasciimacronj" t
"\\textdegreej" t
"\\textpmj" t
"\\texttwosuperiorj" t
"\\textthreesuperiorj" t
"\\textasciiacutej" t
"\\textmuj" t
"\\textparagraphj" t
"\\textperiodcenteredj" t
"\\textonesuperiorj" t
"\\textordmasculinej" t
"\\guillemetrightj" t
"\\textonequarterj" t
"\\textonehalfj" t
"\\textthreequartersj" t
"\\textquestiondownj" t
"\\AEj" t
"\\DHj" t
"\\texttimesj" t
"\\Oj" t
"\\THj" t
"\\ssj" t
"\\aej" t
"\\dhj" t
"\\textdivj" t
"\\oj" t
"\\thj" t
"\\DJj" t
"\\djj" t
"\\IJj" t
"\\ijj" t
"\\Lj" t
"\\lj" t
"\\NGj" t
"\\ngj" t
"\\OEj" t
"\\oej" t
"\\textflorinj" t
"\\jj" t
"\\textasciicaronj" t
"\\textasciibrevej" t
"\\textacutedblj" t
"\\textbahtj" t
"\\SSj" t
"\\textendashj" t
"\\textemdashj" t
"\\textbardblj" t
"\\textquoteleftj" t
"\\textquoterightj" t
"\\quotesinglbasej" t
"\\textquotedblleftj" t
"\\textquotedblrightj" t
"\\quotedblbasej" t
"\\textdaggerj" t
"\\textdaggerdblj" t
"\\textbulletj" t
"\\textellipsisj" t
"\\textperthousandj" t
"\\textpertenthousandj" t
"\\guilsinglleftj" t
"\\guilsinglrightj" t
"\\textreferencemarkj" t
"\\textinterrobangj" t
"\\textfractionsolidusj" t
"\\textasteriskcenteredj" t
"\\textdiscountj" t
"\\textcolonmonetaryj" t
"\\textliraj" t
"\\textnairaj" t
"\\textwonj" t
"\\textdongj" t
"\\texteuroj" t
"\\textpesoj" t
"\\textcelsiusj" t
"\\textnumeroj" t
"\\textcircledPj" t
"\\textrecipej" t
"\\textservicemarkj" t
"\\texttrademarkj" t
"\\textohmj" t
"\\textmhoj" t
"\\textestimatedj" t
"\\textleftarrowj" t
"\\textuparrowj" t
"\\textrightarrowj" t
"\\textdownarrowj" t
"\\textlanglej" t
"\\textranglej" t
"\\textblankj" t
"\\textvisiblespacej" t
"\\textopenbulletj" t
"\\textbigcirclej" t
"\\textmusicalnotej" t
"\\`\\ij" t
"\\'\\ij" t
"\\^\\ij" t
"\\^\\jj" t
"\\~\\ij" t
"\\=\\ij" t
"\\=\\AEj" t
"\\=\\aej" t
"\\\"\\ij" t
"\\u \\ij" t
"\\u\\ij" t
"\\v \\ij" t
"\\v \\jj" t
"\\v\\ij" t
"\\v\\jj" t
"\\k \\ij" t
"\\k\\ij" t
"\\nobreakspacej" t
"\\textcompwordmarkj" t
"\\d \\ij" t
"\\d\\ij" t
"\\AAj" t
"\\aaj" t
"\\ldotsj" t
"\\dotsj" t
"\\poundsj" t
"\\Sj" t
"\\Pj" t
"\\dagj" t
"\\ddagj" t
"\\copyrightj" t
"\\guillemotleftj" t
"\\guillemotrightj" t
"\\lqj" t
"\\rqj" t
"\\textdollarj" t
"\\textunderscorej" t
"\\textbackslashj" t
"\\textbraceleftj" t
"\\textbracerightj" t
"\\textbarj" t
"\\textlessj" t
"\\textgreaterj" t
"\\textasciitildej" t
"\\textasciicircumj" t
"\\textquotedblj" t
"\\textexclamdownk" t
"\\textcentk" t
"\\textsterlingk" t
"\\textcurrencyk" t
"\\textyenk" t
"\\textbrokenbark" t
"\\textsectionk" t
"\\textasciidieresisk" t
"\\textcopyrightk" t
"\\textordfemininek" t
"\\guillemetleftk" t
"\\textlnotk" t
"\\textregisteredk" t
"\\textasciimacronk" t
"\\textdegreek" t
"\\textpmk" t
"\\texttwosuperiork" t
"\\textthreesuperiork" t
"\\textasciiacutek" t
"\\textmuk" t
"\\textparagraphk" t
"\\textperiodcenteredk" t
"\\textonesuperiork" t
"\\textordmasculinek" t
"\\guillemetrightk" t
"\\textonequarterk" t
"\\textonehalfk" t
"\\textthreequartersk" t
"\\textquestiondownk" t
"\\AEk" t
"\\DHk" t
"\\texttimesk" t
"\\Ok" t
"\\THk" t
"\\ssk" t
"\\aek" t
"\\dhk" t
"\\textdivk" t
"\\ok" t
"\\thk" t
"\\DJk" t
"\\djk" t
"\\ik" t
"\\IJk" t
"\\ijk" t
"\\Lk" t
"\\lk" t
"\\NGk" t
"\\ngk" t
"\\OEk" t
"\\oek" t
"\\textflorink" t
"\\jk" t
"\\textasciicaronk" t
"\\textasciibrevek" t
"\\textacutedblk" t
"\\textbahtk" t
"\\SSk" t
"\\textendashk" t
"\\textemdashk" t
"\\textbardblk" t
"\\textquoteleftk" t
"\\textquoterightk" t
"\\quotesinglbasek" t
"\\textquotedblleftk" t
"\\textquotedblrightk" t
"\\quotedblbasek" t
"\\textdaggerk" t
"\\textdaggerdblk" t
"\\textbulletk" t
"\\textellipsisk" t
"\\textperthousandk" t
"\\textpertenthousandk" t
"\\guilsinglleftk" t
"\\guilsinglrightk" t
"\\textreferencemarkk" t
"\\textinterrobangk" t
"\\textfractionsolidusk" t
"\\textasteriskcenteredk" t
"\\textdiscountk" t
"\\textcolonmonetaryk" t
"\\textlirak" t
"\\textnairak" t
"\\textwonk" t
"\\textdongk" t
"\\texteurok" t
"\\textpesok" t
"\\textcelsiusk" t
"\\textnumerok" t
"\\textcircledPk" t
"\\textrecipek" t
"\\textservicemarkk" t
"\\texttrademarkk" t
"\\textohmk" t
"\\textmhok" t
"\\textestimatedk" t
"\\textleftarrowk" t
"\\textuparrowk" t
"\\textrightarrowk" t
"\\textdownarrowk" t
"\\textlanglek" t
"\\textranglek" t
"\\textblankk" t
"\\textvisiblespacek" t
"\\textopenbulletk" t
"\\textbigcirclek" t
"\\textmusicalnotek" t
"\\`\\ik" t
"\\'\\ik" t
"\\^\\ik" t
"\\^\\jk" t
"\\~\\ik" t
"\\=\\ik" t
"\\=\\AEk" t
"\\=\\aek" t
"\\\"\\ik" t
"\\u \\ik" t
"\\u\\ik" t
"\\v \\ik" t
"\\v \\jk" t
"\\v\\ik" t
"\\v\\jk" t
"\\k \\ik" t
"\\k\\ik" t
"\\nobreakspacek" t
"\\textcompwordmarkk" t
"\\d \\ik" t
"\\d\\ik" t
"\\AAk" t
"\\aak" t
"\\ldotsk" t
"\\dotsk" t
"\\poundsk" t
"\\Sk" t
"\\Pk" t
"\\dagk" t
"\\ddagk" t
"\\copyrightk" t
"\\guillemotleftk" t
"\\guillemotrightk" t
"\\lqk" t
"\\rqk" t
"\\textdollark" t
"\\textunderscorek" t
"\\textbackslashk" t
"\\textbraceleftk" t
"\\textbracerightk" t
"\\textbark" t
"\\textlessk" t
"\\textgreaterk" t
"\\textasciitildek" t
"\\textasciicircumk" t
"\\textquotedblk" t
"\\textexclamdownl" t
"\\textcentl" t
"\\textsterlingl" t
"\\textcurrencyl" t
"\\textyenl" t
"\\textbrokenbarl" t
"\\textsectionl" t
"\\textasciidieresisl" t
"\\textcopyrightl" t
"\\textordfemininel" t
"\\guillemetleftl" t
"\\textlnotl" t
"\\textregisteredl" t
"\\textasciimacronl" t
"\\textdegreel" t
"\\textpml" t
"\\texttwosuperiorl" t
"\\textthreesuperiorl" t
"\\textasciiacutel" t
"\\textmul" t
"\\textparagraphl" t
"\\textperiodcenteredl" t
"\\textonesuperiorl" t
"\\textordmasculinel" t
"\\guillemetrightl" t
"\\textonequarterl" t
"\\textonehalfl" t
"\\textthreequartersl" t
"\\textquestiondownl" t
"\\AEl" t
"\\DHl" t
"\\texttimesl" t
"\\Ol" t
"\\THl" t
"\\ssl" t
"\\ael" t
"\\dhl" t
"\\textdivl" t
"\\ol" t
"\\thl" t
"\\DJl" t
"\\djl" t
"\\il" t
"\\IJl" t
"\\ijl" t
"\\Ll" t
"\\ll" t
"\\NGl" t
"\\ngl" t
"\\OEl" t
"\\oel" t
"\\textflorinl" t
"\\jl" t
"\\textasciicaronl" t
"\\textasciibrevel" t
"\\textacutedbll" t
"\\textbahtl" t
"\\SSl" t
"\\textendashl" t
"\\textemdashl" t
"\\textbardbll" t
"\\textquoteleftl" t
"\\textquoterightl" t
"\\quotesinglbasel" t
"\\textquotedblleftl" t
"\\textquotedblrightl" t
"\\quotedblbasel" t
"\\textdaggerl" t
"\\textdaggerdbll" t
"\\textbulletl" t
"\\textellipsisl" t
"\\textperthousandl" t
"\\textpertenthousandl" t
"\\guilsinglleftl" t
"\\guilsinglrightl" t
"\\textreferencemarkl" t
"\\textinterrobangl" t
"\\textfractionsolidusl" t
"\\textasteriskcenteredl" t
"\\textdiscountl" t
"\\textcolonmonetaryl" t
"\\textliral" t
"\\textnairal" t
"\\textwonl" t
"\\textdongl" t
"\\texteurol" t
"\\textpesol" t
"\\textcelsiusl" t
"\\textnumerol" t
"\\textcircledPl" t
"\\textrecipel" t
"\\textservicemarkl" t
"\\texttrademarkl" t
"\\textohml" t
"\\textmhol" t
"\\textestimatedl" t
"\\textleftarrowl" t
"\\textuparrowl" t
"\\textrightarrowl" t
"\\textdownarrowl" t
"\\textlanglel" t
"\\textranglel" t
"\\textblankl" t
"\\textvisiblespacel" t
"\\textopenbulletl" t
"\\textbigcirclel" t
"\\textmusicalnotel" t
"\\`\\il" t
"\\'\\il" t
"\\^\\il" t
"\\^\\jl" t
"\\~\\il" t
"\\=\\il" t
"\\=\\AEl" t
"\\=\\ael" t
"\\\"\\il" t
"\\u \\il" t
"\\u\\il" t
"\\v \\il" t
"\\v \\jl" t
"\\v\\il" t
"\\v\\jl" t
"\\k \\il" t
"\\k\\il" t
"\\nobreakspacel" t
"\\textcompwordmarkl" t
"\\d \\il" t
"\\d\\il" t
"\\AAl" t
"\\aal" t
"\\ldotsl" t
"\\dotsl" t
"\\poundsl" t
"\\Sl" t
"\\Pl" t
"\\dagl" t
"\\ddagl" t
"\\copyrightl" t
"\\guillemotleftl" t
"\\guillemotrightl" t
"\\lql" t
"\\rql" t
"\\textdollarl" t
"\\textunderscorel" t
"\\textbackslashl" t
"\\textbraceleftl" t
"\\textbracerightl" t
"\\textbarl" t
"\\textlessl" t
"\\textgreaterl" t
"\\textasciitildel" t
"\\textasciicircuml" t
"\\textquotedbll" t
"\\textexclamdownm" t
"\\textcentm" t
"\\textsterlingm" t
"\\textcurrencym" t
"\\textyenm" t
"\\textbrokenbarm" t
"\\textsectionm" t
"\\textasciidieresism" t
"\\textcopyrightm" t
"\\textordfemininem" t
"\\guillemetleftm" t
"\\textlnotm" t
"\\textregisteredm" t
"\\textasciimacronm" t
"\\textdegreem" t
"\\textpmm" t
"\\texttwosuperiorm" t
"\\textthreesuperiorm" t
"\\textasciiacutem" t
"\\textmum" t
"\\textparagraphm" t
"\\textperiodcenteredm" t
"\\textonesuperiorm" t
"\\textordmasculinem" t
"\\guillemetrightm" t
"\\textonequarterm" t
"\\textonehalfm" t
"\\textthreequartersm" t
"\\textquestiondownm" t
"\\AEm" t
"\\DHm" t
"\\texttimesm" t
"\\Om" t
"\\THm" t
"\\ssm" t
"\\aem" t
"\\dhm" t
"\\textdivm" t
"\\om" t
"\\thm" t
"\\DJm" t
"\\djm" t
"\\im" t
"\\IJm" t
"\\ijm" t
"\\Lm" t
"\\lm" t
"\\NGm" t
"\\ngm" t
"\\OEm" t
"\\oem" t
"\\textflorinm" t
"\\jm" t
"\\textasciicaronm" t
"\\textasciibrevem" t
"\\textacutedblm" t
"\\textbahtm" t
"\\SSm" t
"\\textendashm" t
"\\textemdashm" t
"\\textbardblm" t
"\\textquoteleftm" t
"\\textquoterightm" t
"\\quotesinglbasem" t
"\\textquotedblleftm" t
"\\textquotedblrightm" t
"\\quotedblbasem" t
"\\textdaggerm" t
"\\textdaggerdblm" t
"\\textbulletm" t
"\\textellipsism" t
"\\textperthousandm" t
"\\textpertenthousandm" t
"\\guilsinglleftm" t
"\\guilsinglrightm" t
"\\textreferencemarkm" t
"\\textinterrobangm" t
"\\textfractionsolidusm" t
"\\textasteriskcenteredm" t
"\\textdiscountm" t
"\\textcolonmonetarym" t
"\\textliram" t
"\\textnairam" t
"\\textwonm" t
"\\textdongm" t
"\\texteurom" t
"\\textpesom" t
"\\textcelsiusm" t
"\\textnumerom" t
"\\textcircledPm" t
"\\textrecipem" t
"\\textservicemarkm" t
"\\texttrademarkm" t
"\\textohmm" t
"\\textmhom" t
"\\textestimatedm" t
"\\textleftarrowm" t
"\\textuparrowm" t
"\\textrightarrowm" t
"\\textdownarrowm" t
"\\textlanglem" t
"\\textranglem" t
"\\textblankm" t
"\\textvisiblespacem" t
"\\textopenbulletm" t
"\\textbigcirclem" t
"\\textmusicalnotem" t
"\\`\\im" t
"\\'\\im" t
"\\^\\im" t
"\\^\\jm" t
"\\~\\im" t
"\\=\\im" t
"\\=\\AEm" t
"\\=\\aem" t
"\\\"\\im" t
"\\u \\im" t
"\\u\\im" t
"\\v \\im" t
"\\v \\jm" t
"\\v\\im" t
"\\v\\jm" t
"\\k \\im" t
"\\k\\im" t
"\\nobreakspacem" t
"\\textcompwordmarkm" t
"\\d \\im" t
"\\d\\im" t
"\\AAm" t
"\\aam" t
"\\ldotsm" t
"\\dotsm" t
"\\poundsm" t
"\\Sm" t
"\\Pm" t
"\\dagm" t
"\\ddagm" t
"\\copyrightm" t
"\\guillemotleftm" t
"\\guillemotrightm" t
"\\lqm" t
"\\rqm" t
"\\textdollarm" t
"\\textunderscorem" t
"\\textbackslashm" t
"\\textbraceleftm" t
"\\textbracerightm" t
"\\textbarm" t
"\\textlessm" t
"\\textgreaterm" t
"\\textasciitildem" t
"\\textasciicircumm" t
"\\textquotedblm" t
"\\textexclamdownn" t
"\\textcentn" t
"\\textsterlingn" t
"\\textcurrencyn" t
"\\textyenn" t
"\\textbrokenbarn" t
"\\textsectionn" t
"\\textasciidieresisn" t
"\\textcopyrightn" t
"\\textordfemininen" t
"\\guillemetleftn" t
"\\textlnotn" t
"\\textregisteredn" t
"\\textasciimacronn" t
"\\textdegreen" t
"\\textpmn" t
"\\texttwosuperiorn" t
"\\textthreesuperiorn" t
"\\textasciiacuten" t
"\\textmun" t
"\\textparagraphn" t
"\\textperiodcenteredn" t
"\\textonesuperiorn" t
"\\textordmasculinen" t
"\\guillemetrightn" t
"\\textonequartern" t
"\\textonehalfn" t
"\\textthreequartersn" t
"\\textquestiondownn" t
"\\AEn" t
"\\DHn" t
"\\texttimesn" t
"\\On" t
"\\THn" t
"\\ssn" t
"\\aen" t
"\\dhn" t
"\\textdivn" t
"\\on" t
"\\thn" t
"\\DJn" t
"\\djn" t
"\\in" t
"\\IJn" t
"\\ijn" t
"\\Ln" t
"\\ln" t
"\\NGn" t
"\\ngn" t
"\\OEn" t
"\\oen" t
"\\textflorinn" t
"\\jn" t
"\\textasciicaronn" t
"\\textasciibreven" t
"\\textacutedbln" t
"\\textbahtn" t
"\\SSn" t
"\\textendashn" t
"\\textemdashn" t
"\\textbardbln" t
"\\textquoteleftn" t
"\\textquoterightn" t
"\\quotesinglbasen" t
"\\textquotedblleftn" t
"\\textquotedblrightn" t
"\\quotedblbasen" t
"\\textdaggern" t
"\\textdaggerdbln" t
"\\textbulletn" t
"\\textellipsisn" t
"\\textperthousandn" t
"\\textpertenthousandn" t
"\\guilsinglleftn" t
"\\guilsinglrightn" t
"\\textreferencemarkn" t
"\\textinterrobangn" t
"\\textfractionsolidusn" t
"\\textasteriskcenteredn" t
"\\textdiscountn" t
"\\textcolonmonetaryn" t
"\\textliran" t
"\\textnairan" t
"\\textwonn" t
"\\textdongn" t
"\\texteuron" t
"\\textpeson" t
"\\textcelsiusn" t
"\\textnumeron" t
"\\textcircledPn" t
"\\textrecipen" t
"\\textservicemarkn" t
"\\texttrademarkn" t
"\\textohmn" t
"\\textmhon" t
"\\textestimatedn" t
"\\textleftarrown" t
"\\textuparrown" t
"\\textrightarrown" t
"\\textdownarrown" t
"\\textlanglen" t
"\\textranglen" t
"\\textblankn" t
"\\textvisiblespacen" t
"\\textopenbulletn" t
"\\textbigcirclen" t
"\\textmusicalnoten" t
"\\`\\in" t
"\\'\\in" t
"\\^\\in" t
"\\^\\jn" t
"\\~\\in" t
"\\=\\in" t
"\\=\\AEn" t
"\\=\\aen" t
"\\\"\\in" t
"\\u \\in" t
"\\u\\in" t
"\\v \\in" t
"\\v \\jn" t
"\\v\\in" t
"\\v\\jn" t
"\\k \\in" t
"\\k\\in" t
"\\nobreakspacen" t
"\\textcompwordmarkn" t
"\\d \\in" t
"\\d\\in" t
"\\AAn" t
"\\aan" t
"\\ldotsn" t
"\\dotsn" t
"\\poundsn" t
"\\Sn" t
"\\Pn" t
"\\dagn" t
"\\ddagn" t
"\\copyrightn" t
"\\guillemotleftn" t
"\\guillemotrightn" t
"\\lqn" t
"\\rqn" t
"\\textdollarn" t
"\\textunderscoren" t
"\\textbackslashn" t
"\\textbraceleftn" t
"\\textbracerightn" t
"\\textbarn" t
"\\textlessn" t
"\\textgreatern" t
"\\textasciitilden" t
"\\textasciicircumn" t
"\\textquotedbln" t
"\\textexclamdowno" t
"\\textcento" t
"\\textsterlingo" t
"\\textcurrencyo" t
"\\textyeno" t
"\\textbrokenbaro" t
"\\textsectiono" t
"\\textasciidieresiso" t
"\\textcopyrighto" t
"\\textordfeminineo" t
"\\guillemetlefto" t
"\\textlnoto" t
"\\textregisteredo" t
"\\textasciimacrono" t
"\\textdegreeo" t
"\\textpmo" t
"\\texttwosuperioro" t
"\\textthreesuperioro" t
"\\textasciiacuteo" t
"\\textmuo" t
"\\textparagrapho" t
"\\textperiodcenteredo" t
"\\textonesuperioro" t
"\\textordmasculineo" t
"\\guillemetrighto" t
"\\textonequartero" t
"\\textonehalfo" t
"\\textthreequarterso" t
"\\textquestiondowno" t
"\\AEo" t
"\\DHo" t
"\\texttimeso" t
"\\Oo" t
"\\THo" t
"\\sso" t
"\\aeo" t
"\\dho" t
"\\textdivo" t
"\\oo" t
"\\tho" t
"\\DJo" t
"\\djo" t
"\\io" t
"\\IJo" t
"\\ijo" t
"\\Lo" t
"\\lo" t
"\\NGo" t
"\\ngo" t
"\\OEo" t
"\\oeo" t
"\\textflorino" t
"\\jo" t
"\\textasciicarono" t
"\\textasciibreveo" t
"\\textacutedblo" t
"\\textbahto" t
"\\SSo" t
"\\textendasho" t
"\\textemdasho" t
"\\textbardblo" t
"\\textquotelefto" t
"\\textquoterighto" t
"\\quotesinglbaseo" t
"\\textquotedbllefto" t
"\\textquotedblrighto" t
"\\quotedblbaseo" t
"\\textdaggero" t
"\\textdaggerdblo" t
"\\textbulleto" t
"\\textellipsiso" t
"\\textperthousando" t
"\\textpertenthousando" t
"\\guilsingllefto" t
"\\guilsinglrighto" t
"\\textreferencemarko" t
"\\textinterrobango" t
"\\textfractionsoliduso" t
"\\textasteriskcenteredo" t
"\\textdiscounto" t
"\\textcolonmonetaryo" t
"\\textlirao" t
"\\textnairao" t
"\\textwono" t
"\\textdongo" t
"\\texteuroo" t
"\\textpesoo" t
"\\textcelsiuso" t
"\\textnumeroo" t
"\\textcircledPo" t
"\\textrecipeo" t
"\\textservicemarko" t
"\\texttrademarko" t
"\\textohmo" t
"\\textmhoo" t
"\\textestimatedo" t
"\\textleftarrowo" t
"\\textuparrowo" t
"\\textrightarrowo" t
"\\textdownarrowo" t
"\\textlangleo" t
"\\textrangleo" t
"\\textblanko" t
"\\textvisiblespaceo" t
"\\textopenbulleto" t
"\\textbigcircleo" t
"\\textmusicalnoteo" t
"\\`\\io" t
"\\'\\io" t
"\\^\\io" t
"\\^\\jo" t
"\\~\\io" t
"\\=\\io" t
"\\=\\AEo" t
"\\=\\aeo" t
"\\\"\\io" t
"\\u \\io" t
"\\u\\io" t
"\\v \\io" t
"\\v \\jo" t
"\\v\\io" t
"\\v\\jo" t
"\\k \\io" t
"\\k\\io" t
"\\nobreakspaceo" t
"\\textcompwordmarko" t
"\\d \\io" t
"\\d\\io" t
"\\AAo" t
"\\aao" t
"\\ldotso" t
"\\dotso" t
"\\poundso" t
"\\So" t
"\\Po" t
"\\dago" t
"\\ddago" t
"\\copyrighto" t
"\\guillemotlefto" t
"\\guillemotrighto" t
"\\lqo" t
"\\rqo" t
"\\textdollaro" t
"\\textunderscoreo" t
"\\textbackslasho" t
"\\textbracelefto" t
"\\textbracerighto" t
"\\textbaro" t
"\\textlesso" t
"\\textgreatero" t
"\\textasciitildeo" t
"\\textasciicircumo" t
"\\textquotedblo" t
"\\textexclamdownp" t
"\\textcentp" t
"\\textsterlingp" t
"\\textcurrencyp" t
"\\textyenp" t
"\\textbrokenbarp" t
"\\textsectionp" t
"\\textasciidieresisp" t
"\\textcopyrightp" t
"\\textordfemininep" t
"\\guillemetleftp" t
"\\textlnotp" t
"\\textregisteredp" t
"\\textasciimacronp" t
"\\textdegreep" t
"\\textpmp" t
"\\texttwosuperiorp" t
"\\textthreesuperiorp" t
"\\textasciiacutep" t
"\\textmup" t
"\\textparagraphp" t
"\\textperiodcenteredp" t
"\\textonesuperiorp" t
"\\textordmasculinep" t
"\\guillemetrightp" t
"\\textonequarterp" t
"\\textonehalfp" t
"\\textthreequartersp" t
"\\textquestiondownp" t
"\\AEp" t
"\\DHp" t
"\\texttimesp" t
"\\Op" t
"\\THp" t
"\\ssp" t
"\\aep" t
"\\dhp" t
"\\textdivp" t
"\\op" t
"\\thp" t
"\\DJp" t
"\\djp" t
"\\ip" t
"\\IJp" t
"\\ijp" t
"\\Lp" t
"\\lp" t
"\\NGp" t
"\\ngp" t
"\\OEp" t
"\\oep" t
"\\textflorinp" t
"\\jp" t
"\\textasciicaronp" t
"\\textasciibrevep" t
"\\textacutedblp" t
"\\textbahtp" t
"\\SSp" t
"\\textendashp" t
"\\textemdashp" t
"\\textbardblp" t
"\\textquoteleftp" t
"\\textquoterightp" t
"\\quotesinglbasep" t
"\\textquotedblleftp" t
"\\textquotedblrightp" t
"\\quotedblbasep" t
"\\textdaggerp" t
"\\textdaggerdblp" t
"\\textbulletp" t
"\\textellipsisp" t
"\\textperthousandp" t
"\\textpertenthousandp" t
"\\guilsinglleftp" t
"\\guilsinglrightp" t
"\\textreferencemarkp" t
"\\textinterrobangp" t
"\\textfractionsolidusp" t
"\\textasteriskcenteredp" t
"\\textdiscountp" t
"\\textcolonmonetaryp" t
"\\textlirap" t
"\\textnairap" t
"\\textwonp" t
"\\textdongp" t
"\\texteurop" t
"\\textpesop" t
"\\textcelsiusp" t
"\\textnumerop" t
"\\textcircledPp" t
"\\textrecipep" t
"\\textservicemarkp" t
"\\texttrademarkp" t
"\\textohmp" t
"\\textmhop" t
"\\textestimatedp" t
"\\textleftarrowp" t
"\\textuparrowp" t
"\\textrightarrowp" t
"\\textdownarrowp" t
"\\textlanglep" t
"\\textranglep" t
"\\textblankp" t
"\\textvisiblespacep" t
"\\textopenbulletp" t
"\\textbigcirclep" t
"\\textmusicalnotep" t
"\\`\\ip" t
"\\'\\ip" t
"\\^\\ip" t
"\\^\\jp" t
"\\~\\ip" t
"\\=\\ip" t
"\\=\\AEp" t
"\\=\\aep" t
"\\\"\\ip" t
"\\u \\ip" t
"\\u\\ip" t
"\\v \\ip" t
"\\v \\jp" t
"\\v\\ip" t
"\\v\\jp" t
"\\k \\ip" t
"\\k\\ip" t
"\\nobreakspacep" t
"\\textcompwordmarkp" t
"\\d \\ip" t
"\\d\\ip" t
"\\AAp" t
"\\aap" t
"\\ldotsp" t
"\\dotsp" t
"\\poundsp" t
"\\Sp" t
"\\Pp" t
"\\dagp" t
"\\ddagp" t
"\\copyrightp" t
"\\guillemotleftp" t
"\\guillemotrightp" t
"\\lqp" t
"\\rqp" t
"\\textdollarp" t
"\\textunderscorep" t
"\\textbackslashp" t
"\\textbraceleftp" t
"\\textbracerightp" t
"\\textbarp" t
"\\textlessp" t
"\\textgreaterp" t
"\\textasciitildep" t
"\\textasciicircump" t
"\\textquotedblp" t
"\\textexclamdownq" t
"\\textcentq" t
"\\textsterlingq" t
"\\textcurrencyq" t
"\\textyenq" t
"\\textbrokenbarq" t
"\\textsectionq" t
"\\textasciidieresisq" t
"\\textcopyrightq" t
"\\textordfeminineq" t
"\\guillemetleftq" t
"\\textlnotq" t
"\\textregisteredq" t
"\\textasciimacronq" t
"\\textdegreeq" t
"\\textpmq" t
"\\texttwosuperiorq" t
"\\textthreesuperiorq" t
"\\textasciiacuteq" t
"\\textmuq" t
"\\textparagraphq" t
"\\textperiodcenteredq" t
"\\textonesuperiorq" t
"\\textordmasculineq" t
"\\guillemetrightq" t
"\\textonequarterq" t
"\\textonehalfq" t
"\\textthreequartersq" t
"\\textquestiondownq" t
"\\AEq" t
"\\DHq" t
"\\texttimesq" t
"\\Oq" t
"\\THq" t
"\\ssq" t
"\\aeq" t
"\\dhq" t
"\\textdivq" t
"\\oq" t
"\\thq" t
"\\DJq" t
"\\djq" t
"\\iq" t
"\\IJq" t
"\\ijq" t
"\\Lq" t
"\\NGq" t
"\\ngq" t
"\\OEq" t
"\\oeq" t
"\\textflorinq" t
"\\jq" t
"\\textasciicaronq" t
"\\textasciibreveq" t
"\\textacutedblq" t
"\\textbahtq" t
"\\SSq" t
"\\textendashq" t
"\\textemdashq" t
"\\textbardblq" t
"\\textquoteleftq" t
"\\textquoterightq" t
"\\quotesinglbaseq" t
"\\textquotedblleftq" t
"\\textquotedblrightq" t
"\\quotedblbaseq" t
"\\textdaggerq" t
"\\textdaggerdblq" t
"\\textbulletq" t
"\\textellipsisq" t
"\\textperthousandq" t
"\\textpertenthousandq" t
"\\guilsinglleftq" t
"\\guilsinglrightq" t
"\\textreferencemarkq" t
"\\textinterrobangq" t
"\\textfractionsolidusq" t
"\\textasteriskcenteredq" t
"\\textdiscountq" t
"\\textcolonmonetaryq" t
"\\textliraq" t
"\\textnairaq" t
"\\textwonq" t
"\\textdongq" t
"\\texteuroq" t
"\\textpesoq" t
"\\textcelsiusq" t
"\\textnumeroq" t
"\\textcircledPq" t
"\\textrecipeq" t
"\\textservicemarkq" t
"\\texttrademarkq" t
"\\textohmq" t
"\\textmhoq" t
"\\textestimatedq" t
"\\textleftarrowq" t
"\\textuparrowq" t
"\\textrightarrowq" t
"\\textdownarrowq" t
"\\textlangleq" t
"\\textrangleq" t
"\\textblankq" t
"\\textvisiblespaceq" t
"\\textopenbulletq" t
"\\textbigcircleq" t
"\\textmusicalnoteq" t
"\\`\\iq" t
"\\'\\iq" t
"\\^\\iq" t
"\\^\\jq" t
"\\~\\iq" t
"\\=\\iq" t
"\\=\\AEq" t
"\\=\\aeq" t
"\\\"\\iq" t
"\\u \\iq" t
"\\u\\iq" t
"\\v \\iq" t
"\\v \\jq" t
"\\v\\iq" t
"\\v\\jq" t
"\\k \\iq" t
"\\k\\iq" t
"\\nobreakspaceq" t
"\\textcompwordmarkq" t
"\\d \\iq" t
"\\d\\iq" t
"\\AAq" t
"\\aaq" t
"\\ldotsq" t
"\\dotsq" t
"\\poundsq" t
"\\Sq" t
"\\Pq" t
"\\dagq" t
"\\ddagq" t
"\\copyrightq" t
"\\guillemotleftq" t
"\\guillemotrightq" t
"\\lqq" t
"\\rqq" t
"\\textdollarq" t
"\\textunderscoreq" t
"\\textbackslashq" t
"\\textbraceleftq" t
"\\textbracerightq" t
"\\textbarq" t
"\\textlessq" t
"\\textgreaterq" t
"\\textasciitildeq" t
"\\textasciicircumq" t
"\\textquotedblq" t
"\\textexclamdownr" t
"\\textcentr" t
"\\textsterlingr" t
"\\textcurrencyr" t
"\\textyenr" t
"\\textbrokenbarr" t
"\\textsectionr" t
"\\textasciidieresisr" t
"\\textcopyrightr" t
"\\textordfemininer" t
"\\guillemetleftr" t
"\\textlnotr" t
"\\textregisteredr" t
"\\textasciimacronr" t
"\\textdegreer" t
"\\textpmr" t
"\\texttwosuperiorr" t
"\\textthreesuperiorr" t
"\\textasciiacuter" t
"\\textmur" t
"\\textparagraphr" t
"\\textperiodcenteredr" t
"\\textonesuperiorr" t
"\\textordmasculiner" t
"\\guillemetrightr" t
"\\textonequarterr" t
"\\textonehalfr" t
"\\textthreequartersr" t
"\\textquestiondownr" t
"\\AEr" t
"\\DHr" t
"\\texttimesr" t
"\\Or" t
"\\THr" t
"\\ssr" t
"\\aer" t
"\\dhr" t
"\\textdivr" t
"\\or" t
"\\thr" t
"\\DJr" t
"\\djr" t
"\\ir" t
"\\IJr" t
"\\ijr" t
"\\Lr" t
"\\lr" t
"\\NGr" t
"\\ngr" t
"\\OEr" t
"\\oer" t
"\\textflorinr" t
"\\jr" t
"\\textasciicaronr" t
"\\textasciibrever" t
"\\textacutedblr" t
"\\textbahtr" t
"\\SSr" t
"\\textendashr" t
"\\textemdashr" t
"\\textbardblr" t
"\\textquoteleftr" t
"\\textquoterightr" t
"\\quotesinglbaser" t
"\\textquotedblleftr" t
"\\textquotedblrightr" t
"\\quotedblbaser" t
"\\textdaggerr" t
"\\textdaggerdblr" t
"\\textbulletr" t
"\\textellipsisr" t
"\\textperthousandr" t
"\\textpertenthousandr" t
"\\guilsinglleftr" t
"\\guilsinglrightr" t
"\\textreferencemarkr" t
"\\textinterrobangr" t
"\\textfractionsolidusr" t
"\\textasteriskcenteredr" t
"\\textdiscountr" t
"\\textcolonmonetaryr" t
"\\textlirar" t
"\\textnairar" t
"\\textwonr" t
"\\textdongr" t
"\\texteuror" t
"\\textpesor" t
"\\textcelsiusr" t
"\\textnumeror" t
"\\textcircledPr" t
"\\textreciper" t
"\\textservicemarkr" t
"\\texttrademarkr" t
"\\textohmr" t
"\\textmhor" t
"\\textestimatedr" t
"\\textleftarrowr" t
"\\textuparrowr" t
"\\textrightarrowr" t
"\\textdownarrowr" t
"\\textlangler" t
"\\textrangler" t
"\\textblankr" t
"\\textvisiblespacer" t
"\\textopenbulletr" t
"\\textbigcircler" t
"\\textmusicalnoter" t
"\\`\\ir" t
"\\'\\ir" t
"\\^\\ir" t
"\\^\\jr" t
"\\~\\ir" t
"\\=\\ir" t
"\\=\\AEr" t
"\\=\\aer" t
"\\\"\\ir" t
"\\u \\ir" t
"\\u\\ir" t
"\\v \\ir" t
"\\v \\jr" t
"\\v\\ir" t
"\\v\\jr" t
"\\k \\ir" t
"\\k\\ir" t
"\\nobreakspacer" t
"\\textcompwordmarkr" t
"\\d \\ir" t
"\\d\\ir" t
"\\AAr" t
"\\aar" t
"\\ldotsr" t
"\\dotsr" t
"\\poundsr" t
"\\Sr" t
"\\Pr" t
"\\dagr" t
"\\ddagr" t
"\\copyrightr" t
"\\guillemotleftr" t
"\\guillemotrightr" t
"\\lqr" t
"\\rqr" t
"\\textdollarr" t
"\\textunderscorer" t
"\\textbackslashr" t
"\\textbraceleftr" t
"\\textbracerightr" t
"\\textbarr" t
"\\textlessr" t
"\\textgreaterr" t
"\\textasciitilder" t
"\\textasciicircumr" t
"\\textquotedblr" t
"\\textexclamdowns" t
"\\textcents" t
"\\textsterlings" t
"\\textcurrencys" t
"\\textyens" t
"\\textbrokenbars" t
"\\textsections" t
"\\textasciidieresiss" t
"\\textcopyrights" t
"\\textordfeminines" t
"\\guillemetlefts" t
"\\textlnots" t
"\\textregistereds" t
"\\textasciimacrons" t
"\\textdegrees" t
"\\textpms" t
"\\texttwosuperiors" t
"\\textthreesuperiors" t
"\\textasciiacutes" t
"\\textmus" t
"\\textparagraphs" t
"\\textperiodcentereds" t
"\\textonesuperiors" t
"\\textordmasculines" t
"\\guillemetrights" t
"\\textonequarters" t
"\\textonehalfs" t
"\\textthreequarterss" t
"\\textquestiondowns" t
"\\AEs" t
"\\DHs" t
"\\texttimess" t
"\\Os" t
"\\THs" t
"\\sss" t
"\\aes" t
"\\dhs" t
"\\textdivs" t
"\\os" t
"\\ths" t
"\\DJs" t
"\\djs" t
"\\is" t
"\\IJs" t
"\\ijs" t
"\\Ls" t
"\\ls" t
"\\NGs" t
"\\ngs" t
"\\OEs" t
"\\oes" t
"\\textflorins" t
"\\js" t
"\\textasciicarons" t
"\\textasciibreves" t
"\\textacutedbls" t
"\\textbahts" t
"\\SSs" t
"\\textendashs" t
"\\textemdashs" t
"\\textbardbls" t
"\\textquotelefts" t
"\\textquoterights" t
"\\quotesinglbases" t
"\\textquotedbllefts" t
"\\textquotedblrights" t
"\\quotedblbases" t
"\\textdaggers" t
"\\textdaggerdbls" t
"\\textbullets" t
"\\textellipsiss" t
"\\textperthousands" t
"\\textpertenthousands" t
"\\guilsingllefts" t
"\\guilsinglrights" t
"\\textreferencemarks" t
"\\textinterrobangs" t
"\\textfractionsoliduss" t
"\\textasteriskcentereds" t
"\\textdiscounts" t
"\\textcolonmonetarys" t
"\\textliras" t
"\\textnairas" t
"\\textwons" t
"\\textdongs" t
"\\texteuros" t
"\\textpesos" t
"\\textcelsiuss" t
"\\textnumeros" t
"\\textcircledPs" t
"\\textrecipes" t
"\\textservicemarks" t
"\\texttrademarks" t
"\\textohms" t
"\\textmhos" t
"\\textestimateds" t
"\\textleftarrows" t
"\\textuparrows" t
"\\textrightarrows" t
"\\textdownarrows" t
"\\textlangles" t
"\\textrangles" t
"\\textblanks" t
"\\textvisiblespaces" t
"\\textopenbullets" t
"\\textbigcircles" t
"\\textmusicalnotes" t
"\\`\\is" t
"\\'\\is" t
"\\^\\is" t
"\\^\\js" t
"\\~\\is" t
"\\=\\is" t
"\\=\\AEs" t
"\\=\\aes" t
"\\\"\\is" t
"\\u \\is" t
"\\u\\is" t
"\\v \\is" t
"\\v \\js" t
"\\v\\is" t
"\\v\\js" t
"\\k \\is" t
"\\k\\is" t
"\\nobreakspaces" t
"\\textcompwordmarks" t
"\\d \\is" t
"\\d\\is" t
"\\AAs" t
"\\aas" t
"\\ldotss" t
"\\dotss" t
"\\poundss" t
"\\Ss" t
"\\Ps" t
"\\dags" t
"\\ddags" t
"\\copyrights" t
"\\guillemotlefts" t
"\\guillemotrights" t
"\\lqs" t
"\\rqs" t
"\\textdollars" t
"\\textunderscores" t
"\\textbackslashs" t
"\\textbracelefts" t
"\\textbracerights" t
"\\textbars" t
"\\textlesss" t
"\\textgreaters" t
"\\textasciitildes" t
"\\textasciicircums" t
"\\textquotedbls" t
"\\textexclamdownt" t
"\\textcentt" t
"\\textsterlingt" t
"\\textcurrencyt" t
"\\textyent" t
"\\textbrokenbart" t
"\\textsectiont" t
"\\textasciidieresist" t
"\\textcopyrightt" t
"\\textordfemininet" t
"\\guillemetleftt" t
"\\textlnott" t
"\\textregisteredt" t
"\\textasciimacront" t
"\\textdegreet" t
"\\textpmt" t
"\\texttwosuperiort" t
"\\textthreesuperiort" t
"\\textasciiacutet" t
"\\textmut" t
"\\textparagrapht" t
"\\textperiodcenteredt" t
"\\textonesuperiort" t
"\\textordmasculinet" t
"\\guillemetrightt" t
"\\textonequartert" t
"\\textonehalft" t
"\\textthreequarterst" t
"\\textquestiondownt" t
"\\AEt" t
"\\DHt" t
"\\texttimest" t
"\\Ot" t
"\\THt" t
"\\sst" t
"\\aet" t
"\\dht" t
"\\textdivt" t
"\\ot" t
"\\tht" t
"\\DJt" t
"\\djt" t
"\\it" t
"\\IJt" t
"\\ijt" t
"\\Lt" t
"\\lt" t
"\\NGt" t
"\\ngt" t
"\\OEt" t
"\\oet" t
"\\textflorint" t
"\\jt" t
"\\textasciicaront" t
"\\textasciibrevet" t
"\\textacutedblt" t
"\\textbahtt" t
"\\SSt" t
"\\textendasht" t
"\\textemdasht" t
"\\textbardblt" t
"\\textquoteleftt" t
"\\textquoterightt" t
"\\quotesinglbaset" t
"\\textquotedblleftt" t
"\\textquotedblrightt" t
"\\quotedblbaset" t
"\\textdaggert" t
"\\textdaggerdblt" t
"\\textbullett" t
"\\textellipsist" t
"\\textperthousandt" t
"\\textpertenthousandt" t
"\\guilsinglleftt" t
"\\guilsinglrightt" t
"\\textreferencemarkt" t
"\\textinterrobangt" t
"\\textfractionsolidust" t
"\\textasteriskcenteredt" t
"\\textdiscountt" t
"\\textcolonmonetaryt" t
"\\textlirat" t
"\\textnairat" t
"\\textwont" t
"\\textdongt" t
"\\texteurot" t
"\\textpesot" t
"\\textcelsiust" t
"\\textnumerot" t
"\\textcircledPt" t
"\\textrecipet" t
"\\textservicemarkt" t
"\\texttrademarkt" t
"\\textohmt" t
"\\textmhot" t
"\\textestimatedt" t
"\\textleftarrowt" t
"\\textuparrowt" t
"\\textrightarrowt" t
"\\textdownarrowt" t
"\\textlanglet" t
"\\textranglet" t
"\\textblankt" t
"\\textvisiblespacet" t
"\\textopenbullett" t
"\\textbigcirclet" t
"\\textmusicalnotet" t
"\\`\\it" t
"\\'\\it" t
"\\^\\it" t
"\\^\\jt" t
"\\~\\it" t
"\\=\\it" t
"\\=\\AEt" t
"\\=\\aet" t
"\\\"\\it" t
"\\u \\it" t
"\\u\\it" t
"\\v \\it" t
"\\v \\jt" t
"\\v\\it" t
"\\v\\jt" t
"\\k \\it" t
"\\k\\it" t
"\\nobreakspacet" t
"\\textcompwordmarkt" t
"\\d \\it" t
"\\d\\it" t
"\\AAt" t
"\\aat" t
"\\ldotst" t
"\\dotst" t
"\\poundst" t
"\\St" t
"\\Pt" t
"\\dagt" t
"\\ddagt" t
"\\copyrightt" t
"\\guillemotleftt" t
"\\guillemotrightt" t
"\\lqt" t
"\\rqt" t
"\\textdollart" t
"\\textunderscoret" t
"\\textbackslasht" t
"\\textbraceleftt" t
"\\textbracerightt" t
"\\textbart" t
"\\textlesst" t
"\\textgreatert" t
"\\textasciitildet" t
"\\textasciicircumt" t
"\\textquotedblt" t
"\\textexclamdownu" t
"\\textcentu" t
"\\textsterlingu" t
"\\textcurrencyu" t
"\\textyenu" t
"\\textbrokenbaru" t
"\\textsectionu" t
"\\textasciidieresisu" t
"\\textcopyrightu" t
"\\textordfeminineu" t
"\\guillemetleftu" t
"\\textlnotu" t
"\\textregisteredu" t
"\\textasciimacronu" t
"\\textdegreeu" t
"\\textpmu" t
"\\texttwosuperioru" t
"\\textthreesuperioru" t
"\\textasciiacuteu" t
"\\textmuu" t
"\\textparagraphu" t
"\\textperiodcenteredu" t
"\\textonesuperioru" t
"\\textordmasculineu" t
"\\guillemetrightu" t
"\\textonequarteru" t
"\\textonehalfu" t
"\\textthreequartersu" t
"\\textquestiondownu" t
"\\AEu" t
"\\DHu" t
"\\texttimesu" t
"\\Ou" t
"\\THu" t
"\\ssu" t
"\\aeu" t
"\\dhu" t
"\\textdivu" t
"\\ou" t
"\\thu" t
"\\DJu" t
"\\dju" t
"\\iu" t
"\\IJu" t
"\\iju" t
"\\Lu" t
"\\lu" t
"\\NGu" t
"\\ngu" t
"\\OEu" t
"\\oeu" t
"\\textflorinu" t
"\\ju" t
"\\textasciicaronu" t
"\\textasciibreveu" t
"\\textacutedblu" t
"\\textbahtu" t
"\\SSu" t
"\\textendashu" t
"\\textemdashu" t
"\\textbardblu" t
"\\textquoteleftu" t
"\\textquoterightu" t
"\\quotesinglbaseu" t
"\\textquotedblleftu" t
"\\textquotedblrightu" t
"\\quotedblbaseu" t
"\\textdaggeru" t
"\\textdaggerdblu" t
"\\textbulletu" t
"\\textellipsisu" t
"\\textperthousandu" t
"\\textpertenthousandu" t
"\\guilsinglleftu" t
"\\guilsinglrightu" t
"\\textreferencemarku" t
"\\textinterrobangu" t
"\\textfractionsolidusu" t
"\\textasteriskcenteredu" t
"\\textdiscountu" t
"\\textcolonmonetaryu" t
"\\textlirau" t
"\\textnairau" t
"\\textwonu" t
"\\textdongu" t
"\\texteurou" t
"\\textpesou" t
"\\textcelsiusu" t
"\\textnumerou" t
"\\textcircledPu" t
"\\textrecipeu" t
"\\textservicemarku" t
"\\texttrademarku" t
"\\textohmu" t
"\\textmhou" t
"\\textestimatedu" t
"\\textleftarrowu" t
"\\textuparrowu" t
"\\textrightarrowu" t
"\\textdownarrowu" t
"\\textlangleu" t
"\\textrangleu" t
"\\textblanku" t
"\\textvisiblespaceu" t
"\\textopenbulletu" t
"\\textbigcircleu" t
"\\textmusicalnoteu" t
"\\`\\iu" t
"\\'\\iu" t
"\\^\\iu" t
"\\^\\ju" t
"\\~\\iu" t
"\\=\\iu" t
"\\=\\AEu" t
"\\=\\aeu" t
"\\\"\\iu" t
"\\u \\iu" t
"\\u\\iu" t
"\\v \\iu" t
"\\v \\ju" t
"\\v\\iu" t
"\\v\\ju" t
"\\k \\iu" t
"\\k\\iu" t
"\\nobreakspaceu" t
"\\textcompwordmarku" t
"\\d \\iu" t
"\\d\\iu" t
"\\AAu" t
"\\aau" t
"\\ldotsu" t
"\\dotsu" t
"\\poundsu" t
"\\Su" t
"\\Pu" t
"\\dagu" t
"\\ddagu" t
"\\copyrightu" t
"\\guillemotleftu" t
"\\guillemotrightu" t
"\\lqu" t
"\\rqu" t
"\\textdollaru" t
"\\textunderscoreu" t
"\\textbackslashu" t
"\\textbraceleftu" t
"\\textbracerightu" t
"\\textbaru" t
"\\textlessu" t
"\\textgreateru" t
"\\textasciitildeu" t
"\\textasciicircumu" t
"\\textquotedblu" t
"\\textexclamdownv" t
"\\textcentv" t
"\\textsterlingv" t
"\\textcurrencyv" t
"\\textyenv" t
"\\textbrokenbarv" t
"\\textsectionv" t
"\\textasciidieresisv" t
"\\textcopyrightv" t
"\\textordfemininev" t
"\\guillemetleftv" t
"\\textlnotv" t
"\\textregisteredv" t
"\\textasciimacronv" t
"\\textdegreev" t
"\\textpmv" t
"\\texttwosuperiorv" t
"\\textthreesuperiorv" t
"\\textasciiacutev" t
"\\textmuv" t
"\\textparagraphv" t
"\\textperiodcenteredv" t
"\\textonesuperiorv" t
"\\textordmasculinev" t
"\\guillemetrightv" t
"\\textonequarterv" t
"\\textonehalfv" t
"\\textthreequartersv" t
"\\textquestiondownv" t
"\\AEv" t
"\\DHv" t
"\\texttimesv" t
"\\Ov" t
"\\THv" t
"\\ssv" t
"\\aev" t
"\\dhv" t
"\\textdivv" t
"\\ov" t
"\\thv" t
"\\DJv" t
"\\djv" t
"\\iv" t
"\\IJv" t
"\\ijv" t
"\\Lv" t
"\\lv" t
"\\NGv" t
"\\ngv" t
"\\OEv" t
"\\oev" t
"\\textflorinv" t
"\\jv" t
"\\textasciicaronv" t
"\\textasciibrevev" t
"\\textacutedblv" t
"\\textbahtv" t
"\\SSv" t
"\\textendashv" t
"\\textemdashv" t
"\\textbardblv" t
"\\textquoteleftv" t
"\\textquoterightv" t
"\\quotesinglbasev" t
"\\textquotedblleftv" t
"\\textquotedblrightv" t
"\\quotedblbasev" t
"\\textdaggerv" t
"\\textdaggerdblv" t
"\\textbulletv" t
"\\textellipsisv" t
"\\textperthousandv" t
"\\textpertenthousandv" t
"\\guilsinglleftv" t
"\\guilsinglrightv" t
"\\textreferencemarkv" t
"\\textinterrobangv" t
"\\textfractionsolidusv" t
"\\textasteriskcenteredv" t
"\\textdiscountv" t
"\\textcolonmonetaryv" t
"\\textlirav" t
"\\textnairav" t
"\\textwonv" t
"\\textdongv" t
"\\texteurov" t
"\\textpesov" t
"\\textcelsiusv" t
"\\textnumerov" t
"\\textcircledPv" t
"\\textrecipev" t
"\\textservicemarkv" t
"\\texttrademarkv" t
"\\textohmv" t
"\\textmhov" t
"\\textestimatedv" t
"\\textleftarrowv" t
"\\textuparrowv" t
"\\textrightarrowv" t
"\\textdownarrowv" t
"\\textlanglev" t
"\\textranglev" t
"\\textblankv" t
"\\textvisiblespacev" t
"\\textopenbulletv" t
"\\textbigcirclev" t
"\\textmusicalnotev" t
"\\`\\iv" t
"\\'\\iv" t
"\\^\\iv" t
"\\^\\jv" t
"\\~\\iv" t
"\\=\\iv" t
"\\=\\AEv" t
"\\=\\aev" t
"\\\"\\iv" t
"\\u \\iv" t
"\\u\\iv" t
"\\v \\iv" t
"\\v \\jv" t
"\\v\\iv" t
"\\v\\jv" t
"\\k \\iv" t
"\\k\\iv" t
"\\nobreakspacev" t
"\\textcompwordmarkv" t
"\\d \\iv" t
"\\d\\iv" t
"\\AAv" t
"\\aav" t
"\\ldotsv" t
"\\dotsv" t
"\\poundsv" t
"\\Sv" t
"\\Pv" t
"\\dagv" t
"\\ddagv" t
"\\copyrightv" t
"\\guillemotleftv" t
"\\guillemotrightv" t
"\\lqv" t
"\\rqv" t
"\\textdollarv" t
"\\textunderscorev" t
"\\textbackslashv" t
"\\textbraceleftv" t
"\\textbracerightv" t
"\\textbarv" t
"\\textlessv" t
"\\textgreaterv" t
"\\textasciitildev" t
"\\textasciicircumv" t
"\\textquotedblv" t
"\\textexclamdownw" t
"\\textcentw" t
"\\textsterlingw" t
"\\textcurrencyw" t
"\\textyenw" t
"\\textbrokenbarw" t
"\\textsectionw" t
"\\textasciidieresisw" t
"\\textcopyrightw" t
"\\textordfemininew" t
"\\guillemetleftw" t
"\\textlnotw" t
"\\textregisteredw" t
"\\textasciimacronw" t
"\\textdegreew" t
"\\textpmw" t
"\\texttwosuperiorw" t
"\\textthreesuperiorw" t
"\\textasciiacutew" t
"\\textmuw" t
"\\textparagraphw" t
"\\textperiodcenteredw" t
"\\textonesuperiorw" t
"\\textordmasculinew" t
"\\guillemetrightw" t
"\\textonequarterw" t
"\\textonehalfw" t
"\\textthreequartersw" t
"\\textquestiondownw" t
"\\AEw" t
"\\DHw" t
"\\texttimesw" t
"\\Ow" t
"\\THw" t
"\\ssw" t
"\\aew" t
"\\dhw" t
"\\textdivw" t
"\\ow" t
"\\thw" t
"\\DJw" t
"\\djw" t
"\\iw" t
"\\IJw" t
"\\ijw" t
"\\Lw" t
"\\lw" t
"\\NGw" t
"\\ngw" t
"\\OEw" t
"\\oew" t
"\\textflorinw" t
"\\jw" t
"\\textasciicaronw" t
"\\textasciibrevew" t
"\\textacutedblw" t
"\\textbahtw" t
"\\SSw" t
"\\textendashw" t
"\\textemdashw" t
"\\textbardblw" t
"\\textquoteleftw" t
"\\textquoterightw" t
"\\quotesinglbasew" t
"\\textquotedblleftw" t
"\\textquotedblrightw" t
"\\quotedblbasew" t
"\\textdaggerw" t
"\\textdaggerdblw" t
"\\textbulletw" t
"\\textellipsisw" t
"\\textperthousandw" t
"\\textpertenthousandw" t
"\\guilsinglleftw" t
"\\guilsinglrightw" t
"\\textreferencemarkw" t
"\\textinterrobangw" t
"\\textfractionsolidusw" t
"\\textasteriskcenteredw" t
"\\textdiscountw" t
"\\textcolonmonetaryw" t
"\\textliraw" t
"\\textnairaw" t
"\\textwonw" t
"\\textdongw" t
"\\texteurow" t
"\\textpesow" t
"\\textcelsiusw" t
"\\textnumerow" t
"\\textcircledPw" t
"\\textrecipew" t
"\\textservicemarkw" t
"\\texttrademarkw" t
"\\textohmw" t
"\\textmhow" t
"\\textestimatedw" t
"\\textleftarroww" t
"\\textuparroww" t
"\\textrightarroww" t
"\\textdownarroww" t
"\\textlanglew" t
"\\textranglew" t
"\\textblankw" t
"\\textvisiblespacew" t
"\\textopenbulletw" t
"\\textbigcirclew" t
"\\textmusicalnotew" t
"\\`\\iw" t
"\\'\\iw" t
"\\^\\iw" t
"\\^\\jw" t
"\\~\\iw" t
"\\=\\iw" t
"\\=\\AEw" t
"\\=\\aew" t
"\\\"\\iw" t
"\\u \\iw" t
"\\u\\iw" t
"\\v \\iw" t
"\\v \\jw" t
"\\v\\iw" t
"\\v\\jw" t
"\\k \\iw" t
"\\k\\iw" t
"\\nobreakspacew" t
"\\textcompwordmarkw" t
"\\d \\iw" t
"\\d\\iw" t
"\\AAw" t
"\\aaw" t
"\\ldotsw" t
"\\dotsw" t
"\\poundsw" t
"\\Sw" t
"\\Pw" t
"\\dagw" t
"\\ddagw" t
"\\copyrightw" t
"\\guillemotleftw" t
"\\guillemotrightw" t
"\\lqw" t
"\\rqw" t
"\\textdollarw" t
"\\textunderscorew" t
"\\textbackslashw" t
"\\textbraceleftw" t
"\\textbracerightw" t
"\\textbarw" t
"\\textlessw" t
"\\textgreaterw" t
"\\textasciitildew" t
"\\textasciicircumw" t
"\\textquotedblw" t
"\\textexclamdownx" t
"\\textcentx" t
"\\textsterlingx" t
"\\textcurrencyx" t
"\\textyenx" t
"\\textbrokenbarx" t
"\\textsectionx" t
"\\textasciidieresisx" t
"\\textcopyrightx" t
"\\textordfemininex" t
"\\guillemetleftx" t
"\\textlnotx" t
"\\textregisteredx" t
"\\textasciimacronx" t
"\\textdegreex" t
"\\textpmx" t
"\\texttwosuperiorx" t
"\\textthreesuperiorx" t
"\\textasciiacutex" t
"\\textmux" t
"\\textparagraphx" t
"\\textperiodcenteredx" t
"\\textonesuperiorx" t
"\\textordmasculinex" t
"\\guillemetrightx" t
"\\textonequarterx" t
"\\textonehalfx" t
"\\textthreequartersx" t
"\\textquestiondownx" t
"\\AEx" t
"\\DHx" t
"\\texttimesx" t
"\\Ox" t
"\\THx" t
"\\ssx" t
"\\aex" t
"\\dhx" t
"\\textdivx" t
"\\ox" t
"\\thx" t
"\\DJx" t
"\\djx" t
"\\ix" t
"\\IJx" t
"\\ijx" t
"\\Lx" t
"\\lx" t
"\\NGx" t
"\\ngx" t
"\\OEx" t
"\\oex" t
"\\textflorinx" t
"\\jx" t
"\\textasciicaronx" t
"\\textasciibrevex" t
"\\textacutedblx" t
"\\textbahtx" t
"\\SSx" t
"\\textendashx" t
"\\textemdashx" t
"\\textbardblx" t
"\\textquoteleftx" t
"\\textquoterightx" t
"\\quotesinglbasex" t
"\\textquotedblleftx" t
"\\textquotedblrightx" t
"\\quotedblbasex" t
"\\textdaggerx" t
"\\textdaggerdblx" t
"\\textbulletx" t
"\\textellipsisx" t
"\\textperthousandx" t
"\\textpertenthousandx" t
"\\guilsinglleftx" t
"\\guilsinglrightx" t
"\\textreferencemarkx" t
"\\textinterrobangx" t
"\\textfractionsolidusx" t
"\\textasteriskcenteredx" t
"\\textdiscountx" t
"\\textcolonmonetaryx" t
"\\textlirax" t
"\\textnairax" t
"\\textwonx" t
"\\textdongx" t
"\\texteurox" t
"\\textpesox" t
"\\textcelsiusx" t
"\\textnumerox" t
"\\textcircledPx" t
"\\textrecipex" t
"\\textservicemarkx" t
"\\texttrademarkx" t
"\\textohmx" t
"\\textmhox" t
"\\textestimatedx" t
"\\textleftarrowx" t
"\\textuparrowx" t
"\\textrightarrowx" t
"\\textdownarrowx" t
"\\textlanglex" t
"\\textranglex" t
"\\textblankx" t
"\\textvisiblespacex" t
"\\textopenbulletx" t
"\\textbigcirclex" t
"\\textmusicalnotex" t
"\\`\\ix" t
"\\'\\ix" t
"\\^\\ix" t
"\\^\\jx" t
"\\~\\ix" t
"\\=\\ix" t
"\\=\\AEx" t
"\\=\\aex" t
"\\\"\\ix" t
"\\u \\ix" t
"\\u\\ix" t
"\\v \\ix" t
"\\v \\jx" t
"\\v\\ix" t
"\\v\\jx" t
"\\k \\ix" t
"\\k\\ix" t
"\\nobreakspacex" t
"\\textcompwordmarkx" t
"\\d \\ix" t
"\\d\\ix" t
"\\AAx" t
"\\aax" t
"\\ldotsx" t
"\\dotsx" t
"\\poundsx" t
"\\Sx" t
"\\Px" t
"\\dagx" t
"\\ddagx" t
"\\copyrightx" t
"\\guillemotleftx" t
"\\guillemotrightx" t
"\\lqx" t
"\\rqx" t
"\\textdollarx" t
"\\textunderscorex" t
"\\textbackslashx" t
"\\textbraceleftx" t
"\\textbracerightx" t
"\\textbarx" t
"\\textlessx" t
"\\textgreaterx" t
"\\textasciitildex" t
"\\textasciicircumx" t
"\\textquotedblx" t
"\\textexclamdowny" t
"\\textcenty" t
"\\textsterlingy" t
"\\textcurrencyy" t
"\\textyeny" t
"\\textbrokenbary" t
"\\textsectiony" t
"\\textasciidieresisy" t
"\\textcopyrighty" t
"\\textordfemininey" t
"\\guillemetlefty" t
"\\textlnoty" t
"\\textregisteredy" t
"\\textasciimacrony" t
"\\textdegreey" t
"\\textpmy" t
"\\texttwosuperiory" t
"\\textthreesuperiory" t
"\\textasciiacutey" t
"\\textmuy" t
"\\textparagraphy" t
"\\textperiodcenteredy" t
"\\textonesuperiory" t
"\\textordmasculiney" t
"\\guillemetrighty" t
"\\textonequartery" t
"\\textonehalfy" t
"\\textthreequartersy" t
"\\textquestiondowny" t
"\\AEy" t
"\\DHy" t
"\\texttimesy" t
"\\Oy" t
"\\THy" t
"\\ssy" t
"\\aey" t
"\\dhy" t
"\\textdivy" t
"\\oy" t
"\\thy" t
"\\DJy" t
"\\djy" t
"\\iy" t
"\\IJy" t
"\\ijy" t
"\\Ly" t
"\\ly" t
"\\NGy" t
"\\ngy" t
"\\OEy" t
"\\oey" t
"\\textfloriny" t
"\\jy" t
"\\textasciicarony" t
"\\textasciibrevey" t
"\\textacutedbly" t
"\\textbahty" t
"\\SSy" t
"\\textendashy" t
"\\textemdashy" t
"\\textbardbly" t
"\\textquotelefty" t
"\\textquoterighty" t
"\\quotesinglbasey" t
"\\textquotedbllefty" t
"\\textquotedblrighty" t
"\\quotedblbasey" t
"\\textdaggery" t
"\\textdaggerdbly" t
"\\textbullety" t
"\\textellipsisy" t
"\\textperthousandy" t
"\\textpertenthousandy" t
"\\guilsingllefty" t
"\\guilsinglrighty" t
"\\textreferencemarky" t
"\\textinterrobangy" t
"\\textfractionsolidusy" t
"\\textasteriskcenteredy" t
"\\textdiscounty" t
"\\textcolonmonetaryy" t
"\\textliray" t
"\\textnairay" t
"\\textwony" t
"\\textdongy" t
"\\texteuroy" t
"\\textpesoy" t
"\\textcelsiusy" t
"\\textnumeroy" t
"\\textcircledPy" t
"\\textrecipey" t
"\\textservicemarky" t
"\\texttrademarky" t
"\\textohmy" t
"\\textmhoy" t
"\\textestimatedy" t
"\\textleftarrowy" t
"\\textuparrowy" t
"\\textrightarrowy" t
"\\textdownarrowy" t
"\\textlangley" t
"\\textrangley" t
"\\textblanky" t
"\\textvisiblespacey" t
"\\textopenbullety" t
"\\textbigcircley" t
"\\textmusicalnotey" t
"\\`\\iy" t
"\\'\\iy" t
"\\^\\iy" t
"\\^\\jy" t
"\\~\\iy" t
"\\=\\iy" t
"\\=\\AEy" t
"\\=\\aey" t
"\\\"\\iy" t
"\\u \\iy" t
"\\u\\iy" t
"\\v \\iy" t
"\\v \\jy" t
"\\v\\iy" t
"\\v\\jy" t
"\\k \\iy" t
"\\k\\iy" t
"\\nobreakspacey" t
"\\textcompwordmarky" t
"\\d \\iy" t
"\\d\\iy" t
"\\AAy" t
"\\aay" t
"\\ldotsy" t
"\\dotsy" t
"\\poundsy" t
"\\Sy" t
"\\Py" t
"\\dagy" t
"\\ddagy" t
"\\copyrighty" t
"\\guillemotlefty" t
"\\guillemotrighty" t
"\\lqy" t
"\\rqy" t
"\\textdollary" t
"\\textunderscorey" t
"\\textbackslashy" t
"\\textbracelefty" t
"\\textbracerighty" t
"\\textbary" t
"\\textlessy" t
"\\textgreatery" t
"\\textasciitildey" t
"\\textasciicircumy" t
"\\textquotedbly" t
"\\textexclamdownz" t
"\\textcentz" t
"\\textsterlingz" t
"\\textcurrencyz" t
"\\textyenz" t
"\\textbrokenbarz" t
"\\textsectionz" t
"\\textasciidieresisz" t
"\\textcopyrightz" t
"\\textordfemininez" t
"\\guillemetleftz" t
"\\textlnotz" t
"\\textregisteredz" t
"\\textasciimacronz" t
"\\textdegreez" t
"\\textpmz" t
"\\texttwosuperiorz" t
"\\textthreesuperiorz" t
"\\textasciiacutez" t
"\\textmuz" t
"\\textparagraphz" t
"\\textperiodcenteredz" t
"\\textonesuperiorz" t
"\\textordmasculinez" t
"\\guillemetrightz" t
"\\textonequarterz" t
"\\textonehalfz" t
"\\textthreequartersz" t
"\\textquestiondownz" t
"\\AEz" t
"\\DHz" t
"\\texttimesz" t
"\\Oz" t
"\\THz" t
"\\ssz" t
"\\aez" t
"\\dhz" t
"\\textdivz" t
"\\oz" t
"\\thz" t
"\\DJz" t
"\\djz" t
"\\iz" t
"\\IJz" t
"\\ijz" t
"\\Lz" t
"\\lz" t
"\\NGz" t
"\\ngz" t
"\\OEz" t
"\\oez" t
"\\textflorinz" t
"\\jz" t
"\\textasciicaronz" t
"\\textasciibrevez" t
"\\textacutedblz" t
"\\textbahtz" t
"\\SSz" t
"\\textendashz" t
"\\textemdashz" t
"\\textbardblz" t
"\\textquoteleftz" t
"\\textquoterightz" t
"\\quotesinglbasez" t
"\\textquotedblleftz" t
"\\textquotedblrightz" t
"\\quotedblbasez" t
"\\textdaggerz" t
"\\textdaggerdblz" t
"\\textbulletz" t
"\\textellipsisz" t
"\\textperthousandz" t
"\\textpertenthousandz" t
"\\guilsinglleftz" t
"\\guilsinglrightz" t
"\\textreferencemarkz" t
"\\textinterrobangz" t
"\\textfractionsolidusz" t
"\\textasteriskcenteredz" t
"\\textdiscountz" t
"\\textcolonmonetaryz" t
"\\textliraz" t
"\\textnairaz" t
"\\textwonz" t
"\\textdongz" t
"\\texteuroz" t
"\\textpesoz" t
"\\textcelsiusz" t
"\\textnumeroz" t
"\\textcircledPz" t
"\\textrecipez" t
"\\textservicemarkz" t
"\\texttrademarkz" t
"\\textohmz" t
"\\textmhoz" t
"\\textestimatedz" t
"\\textleftarrowz" t
"\\textuparrowz" t
"\\textrightarrowz" t
"\\textdownarrowz" t
"\\textlanglez" t
"\\textranglez" t
"\\textblankz" t
"\\textvisiblespacez" t
"\\textopenbulletz" t
"\\textbigcirclez" t
"\\textmusicalnotez" t
"\\`\\iz" t
"\\'\\iz" t
"\\^\\iz" t
"\\^\\jz" t
"\\~\\iz" t
"\\=\\iz" t
"\\=\\AEz" t
"\\=\\aez" t
"\\\"\\iz" t
"\\u \\iz" t
"\\u\\iz" t
"\\v \\iz" t
"\\v \\jz" t
"\\v\\iz" t
"\\v\\jz" t
"\\k \\iz" t
"\\k\\iz" t
"\\nobreakspacez" t
"\\textcompwordmarkz" t
"\\d \\iz" t
"\\d\\iz" t
"\\AAz" t
"\\aaz" t
"\\ldotsz" t
"\\dotsz" t
"\\poundsz" t
"\\Sz" t
"\\Pz" t
"\\dagz" t
"\\ddagz" t
"\\copyrightz" t
"\\guillemotleftz" t
"\\guillemotrightz" t
"\\lqz" t
"\\rqz" t
"\\textdollarz" t
"\\textunderscorez" t
"\\textbackslashz" t
"\\textbraceleftz" t
"\\textbracerightz" t
"\\textbarz" t
"\\textlessz" t
"\\textgreaterz" t
"\\textasciitildez" t
"\\textasciicircumz" t
"\\textquotedblz" t
"\\textexclamdown@" t
"\\textcent@" t
"\\textsterling@" t
"\\textcurrency@" t
"\\textyen@" t
"\\textbrokenbar@" t
"\\textsection@" t
"\\textasciidieresis@" t
"\\textcopyright@" t
"\\textordfeminine@" t
"\\guillemetleft@" t
"\\textlnot@" t
"\\textregistered@" t
"\\textasciimacron@" t
"\\textdegree@" t
"\\textpm@" t
"\\texttwosuperior@" t
"\\textthreesuperior@" t
"\\textasciiacute@" t
"\\textmu@" t
"\\textparagraph@" t
"\\textperiodcentered@" t
"\\textonesuperior@" t
"\\textordmasculine@" t
"\\guillemetright@" t
"\\textonequarter@" t
"\\textonehalf@" t
"\\textthreequarters@" t
"\\textquestiondown@" t
"\\AE@" t
"\\DH@" t
"\\texttimes@" t
"\\O@" t
"\\TH@" t
"\\ss@" t
"\\ae@" t
"\\dh@" t
"\\textdiv@" t
"\\o@" t
"\\th@" t
"\\DJ@" t
"\\dj@" t
"\\i@" t
"\\IJ@" t
"\\ij@" t
"\\L@" t
"\\l@" t
"\\NG@" t
"\\ng@" t
"\\OE@" t
"\\oe@" t
"\\textflorin@" t
"\\j@" t
"\\textasciicaron@" t
"\\textasciibreve@" t
"\\textacutedbl@" t
"\\textbaht@" t
"\\SS@" t
"\\textendash@" t
"\\textemdash@" t
"\\textbardbl@" t
"\\textquoteleft@" t
"\\textquoteright@" t
"\\quotesinglbase@" t
"\\textquotedblleft@" t
"\\textquotedblright@" t
"\\quotedblbase@" t
"\\textdagger@" t
"\\textdaggerdbl@" t
"\\textbullet@" t
"\\textellipsis@" t
"\\textperthousand@" t
"\\textpertenthousand@" t
"\\guilsinglleft@" t
"\\guilsinglright@" t
"\\textreferencemark@" t
"\\textinterrobang@" t
"\\textfractionsolidus@" t
"\\textasteriskcentered@" t
"\\textdiscount@" t
"\\textcolonmonetary@" t
"\\textlira@" t
"\\textnaira@" t
"\\textwon@" t
"\\textdong@" t
"\\texteuro@" t
"\\textpeso@" t
"\\textcelsius@" t
"\\textnumero@" t
"\\textcircledP@" t
"\\textrecipe@" t
"\\textservicemark@" t
"\\texttrademark@" t
"\\textohm@" t
"\\textmho@" t
"\\textestimated@" t
"\\textleftarrow@" t
"\\textuparrow@" t
"\\textrightarrow@" t
"\\textdownarrow@" t
"\\textlangle@" t
"\\textrangle@" t
"\\textblank@" t
"\\textvisiblespace@" t
"\\textopenbullet@" t
"\\textbigcircle@" t
"\\textmusicalnote@" t
"\\`\\i@" t
"\\'\\i@" t
"\\^\\i@" t
"\\^\\j@" t
"\\~\\i@" t
"\\=\\i@" t
"\\=\\AE@" t
"\\=\\ae@" t
"\\\"\\i@" t
"\\u \\i@" t
"\\u\\i@" t
"\\v \\i@" t
"\\v \\j@" t
"\\v\\i@" t
"\\v\\j@" t
"\\k \\i@" t
"\\k\\i@" t
"\\nobreakspace@" t
"\\textcompwordmark@" t
"\\d \\i@" t
"\\d\\i@" t
"\\AA@" t
"\\aa@" t
"\\ldots@" t
"\\dots@" t
"\\pounds@" t
"\\S@" t
"\\P@" t
"\\dag@" t
"\\ddag@" t
"\\copyright@" t
"\\guillemotleft@" t
"\\guillemotright@" t
"\\lq@" t
"\\rq@" t
"\\textdollar@" t
"\\textunderscore@" t
"\\textbackslash@" t
"\\textbraceleft@" t
"\\textbraceright@" t
"\\textbar@" t
"\\textless@" t
"\\textgreater@" t
"\\textasciitilde@" t
"\\textasciicircum@" t
"\\textquotedbl@" t
"\\textexclamdown{}" p "\hC2\hA1"
"\\textcent{}" p "\hC2\hA2"
"\\textsterling{}" p "\hC2\hA3"
"\\textcurrency{}" p "\hC2\hA4"
"\\textyen{}" p "\hC2\hA5"
"\\textbrokenbar{}" p "\hC2\hA6"
"\\textsection{}" p "\hC2\hA7"
"\\textasciidieresis{}" p "\hC2\hA8"
"\\textcopyright{}" p "\hC2\hA9"
"\\textordfeminine{}" p "\hC2\hAA"
"\\guillemetleft{}" p "\hC2\hAB"
"\\textlnot{}" p "\hC2\hAC"
"\\textregistered{}" p "\hC2\hAE"
"\\textasciimacron{}" p "\hC2\hAF"
"\\textdegree{}" p "\hC2\hB0"
"\\textpm{}" p "\hC2\hB1"
"\\texttwosuperior{}" p "\hC2\hB2"
"\\textthreesuperior{}" p "\hC2\hB3"
"\\textasciiacute{}" p "\hC2\hB4"
"\\textmu{}" p "\hC2\hB5"
"\\textparagraph{}" p "\hC2\hB6"
"\\textperiodcentered{}" p "\hC2\hB7"
"\\textonesuperior{}" p "\hC2\hB9"
"\\textordmasculine{}" p "\hC2\hBA"
"\\guillemetright{}" p "\hC2\hBB"
"\\textonequarter{}" p "\hC2\hBC"
"\\textonehalf{}" p "\hC2\hBD"
"\\textthreequarters{}" p "\hC2\hBE"
"\\textquestiondown{}" p "\hC2\hBF"
"\\AE{}" p "\hC3\h86"
"\\DH{}" p "\hC3\h90"
"\\texttimes{}" p "\hC3\h97"
"\\O{}" p "\hC3\h98"
"\\TH{}" p "\hC3\h9E"
"\\ss{}" p "\hC3\h9F"
"\\ae{}" p "\hC3\hA6"
"\\dh{}" p "\hC3\hB0"
"\\textdiv{}" p "\hC3\hB7"
"\\o{}" p "\hC3\hB8"
"\\th{}" p "\hC3\hBE"
"\\DJ{}" p "\hC4\h90"
"\\dj{}" p "\hC4\h91"
"\\i{}" p "\hC4\hB1"
"\\IJ{}" p "\hC4\hB2"
"\\ij{}" p "\hC4\hB3"
"\\L{}" p "\hC5\h81"
"\\l{}" p "\hC5\h82"
"\\NG{}" p "\hC5\h8A"
"\\ng{}" p "\hC5\h8B"
"\\OE{}" p "\hC5\h92"
"\\oe{}" p "\hC5\h93"
"\\textflorin{}" p "\hC6\h92"
"\\j{}" p "\hC8\hB7"
"\\textasciicaron{}" p "\hCB\h87"
"\\textasciibreve{}" p "\hCB\h98"
"\\textacutedbl{}" p "\hCB\h9D"
"\\textbaht{}" p "\hE0\hB8\hBF"
"\\SS{}" p "\hE1\hBA\h9E"
"\\textendash{}" p "\hE2\h80\h93"
"\\textemdash{}" p "\hE2\h80\h94"
"\\textbardbl{}" p "\hE2\h80\h96"
"\\textquoteleft{}" p "\hE2\h80\h98"
"\\textquoteright{}" p "\hE2\h80\h99"
"\\quotesinglbase{}" p "\hE2\h80\h9A"
"\\textquotedblleft{}" p "\hE2\h80\h9C"
"\\textquotedblright{}" p "\hE2\h80\h9D"
"\\quotedblbase{}" p "\hE2\h80\h9E"
"\\textdagger{}" p "\hE2\h80\hA0"
"\\textdaggerdbl{}" p "\hE2\h80\hA1"
"\\textbullet{}" p "\hE2\h80\hA2"
"\\textellipsis{}" p "\hE2\h80\hA6"
"\\textperthousand{}" p "\hE2\h80\hB0"
"\\textpertenthousand{}" p "\hE2\h80\hB1"
"\\guilsinglleft{}" p "\hE2\h80\hB9"
"\\guilsinglright{}" p "\hE2\h80\hBA"
"\\textreferencemark{}" p "\hE2\h80\hBB"
"\\textinterrobang{}" p "\hE2\h80\hBD"
"\\textfractionsolidus{}" p "\hE2\h81\h84"
"\\textasteriskcentered{}" p "\hE2\h81\h8E"
"\\textdiscount{}" p "\hE2\h81\h92"
"\\textcolonmonetary{}" p "\hE2\h82\hA1"
"\\textlira{}" p "\hE2\h82\hA4"
"\\textnaira{}" p "\hE2\h82\hA6"
"\\textwon{}" p "\hE2\h82\hA9"
"\\textdong{}" p "\hE2\h82\hAB"
"\\texteuro{}" p "\hE2\h82\hAC"
"\\textpeso{}" p "\hE2\h82\hB1"
"\\textcelsius{}" p "\hE2\h84\h83"
"\\textnumero{}" p "\hE2\h84\h96"
"\\textcircledP{}" p "\hE2\h84\h97"
"\\textrecipe{}" p "\hE2\h84\h9E"
"\\textservicemark{}" p "\hE2\h84\hA0"
"\\texttrademark{}" p "\hE2\h84\hA2"
"\\textohm{}" p "\hE2\h84\hA6"
"\\textmho{}" p "\hE2\h84\hA7"
"\\textestimated{}" p "\hE2\h84\hAE"
"\\textleftarrow{}" p "\hE2\h86\h90"
"\\textuparrow{}" p "\hE2\h86\h91"
"\\textrightarrow{}" p "\hE2\h86\h92"
"\\textdownarrow{}" p "\hE2\h86\h93"
"\\textlangle{}" p "\hE2\h8C\hA9"
"\\textrangle{}" p "\hE2\h8C\hAA"
"\\textblank{}" p "\hE2\h90\hA2"
"\\textvisiblespace{}" p "\hE2\h90\hA3"
"\\textopenbullet{}" p "\hE2\h97\hA6"
"\\textbigcircle{}" p "\hE2\h97\hAF"
"\\textmusicalnote{}" p "\hE2\h99\hAA"
"\\textexclamdown" p "\hC2\hA1"
"\\textcent" p "\hC2\hA2"
"\\textsterling" p "\hC2\hA3"
"\\textcurrency" p "\hC2\hA4"
"\\textyen" p "\hC2\hA5"
"\\textbrokenbar" p "\hC2\hA6"
"\\textsection" p "\hC2\hA7"
"\\textasciidieresis" p "\hC2\hA8"
"\\textcopyright" p "\hC2\hA9"
"\\textordfeminine" p "\hC2\hAA"
"\\guillemetleft" p "\hC2\hAB"
"\\textlnot" p "\hC2\hAC"
"\\textregistered" p "\hC2\hAE"
"\\textasciimacron" p "\hC2\hAF"
"\\textdegree" p "\hC2\hB0"
"\\textpm" p "\hC2\hB1"
"\\texttwosuperior" p "\hC2\hB2"
"\\textthreesuperior" p "\hC2\hB3"
"\\textasciiacute" p "\hC2\hB4"
"\\textmu" p "\hC2\hB5"
"\\textparagraph" p "\hC2\hB6"
"\\textperiodcentered" p "\hC2\hB7"
"\\textonesuperior" p "\hC2\hB9"
"\\textordmasculine" p "\hC2\hBA"
"\\guillemetright" p "\hC2\hBB"
"\\textonequarter" p "\hC2\hBC"
"\\textonehalf" p "\hC2\hBD"
"\\textthreequarters" p "\hC2\hBE"
"\\textquestiondown" p "\hC2\hBF"
"\\AE" p "\hC3\h86"
"\\DH" p "\hC3\h90"
"\\texttimes" p "\hC3\h97"
"\\O" p "\hC3\h98"
"\\TH" p "\hC3\h9E"
"\\ss" p "\hC3\h9F"
"\\ae" p "\hC3\hA6"
"\\dh" p "\hC3\hB0"
"\\textdiv" p "\hC3\hB7"
"\\o" p "\hC3\hB8"
"\\th" p "\hC3\hBE"
"\\DJ" p "\hC4\h90"
"\\dj" p "\hC4\h91"
"\\i" p "\hC4\hB1"
"\\IJ" p "\hC4\hB2"
"\\ij" p "\hC4\hB3"
"\\L" p "\hC5\h81"
"\\l" p "\hC5\h82"
"\\NG" p "\hC5\h8A"
"\\ng" p "\hC5\h8B"
"\\OE" p "\hC5\h92"
"\\oe" p "\hC5\h93"
"\\textflorin" p "\hC6\h92"
"\\j" p "\hC8\hB7"
"\\textasciicaron" p "\hCB\h87"
"\\textasciibreve" p "\hCB\h98"
"\\textacutedbl" p "\hCB\h9D"
"\\textbaht" p "\hE0\hB8\hBF"
"\\SS" p "\hE1\hBA\h9E"
"\\textendash" p "\hE2\h80\h93"
"\\textemdash" p "\hE2\h80\h94"
"\\textbardbl" p "\hE2\h80\h96"
"\\textquoteleft" p "\hE2\h80\h98"
"\\textquoteright" p "\hE2\h80\h99"
"\\quotesinglbase" p "\hE2\h80\h9A"
"\\textquotedblleft" p "\hE2\h80\h9C"
"\\textquotedblright" p "\hE2\h80\h9D"
"\\quotedblbase" p "\hE2\h80\h9E"
"\\textdagger" p "\hE2\h80\hA0"
"\\textdaggerdbl" p "\hE2\h80\hA1"
"\\textbullet" p "\hE2\h80\hA2"
"\\textellipsis" p "\hE2\h80\hA6"
"\\textperthousand" p "\hE2\h80\hB0"
"\\textpertenthousand" p "\hE2\h80\hB1"
"\\guilsinglleft" p "\hE2\h80\hB9"
"\\guilsinglright" p "\hE2\h80\hBA"
"\\textreferencemark" p "\hE2\h80\hBB"
"\\textinterrobang" p "\hE2\h80\hBD"
"\\textfractionsolidus" p "\hE2\h81\h84"
"\\textasteriskcentered" p "\hE2\h81\h8E"
"\\textdiscount" p "\hE2\h81\h92"
"\\textcolonmonetary" p "\hE2\h82\hA1"
"\\textlira" p "\hE2\h82\hA4"
"\\textnaira" p "\hE2\h82\hA6"
"\\textwon" p "\hE2\h82\hA9"
"\\textdong" p "\hE2\h82\hAB"
"\\texteuro" p "\hE2\h82\hAC"
"\\textpeso" p "\hE2\h82\hB1"
"\\textcelsius" p "\hE2\h84\h83"
"\\textnumero" p "\hE2\h84\h96"
"\\textcircledP" p "\hE2\h84\h97"
"\\textrecipe" p "\hE2\h84\h9E"
"\\textservicemark" p "\hE2\h84\hA0"
"\\texttrademark" p "\hE2\h84\hA2"
"\\textohm" p "\hE2\h84\hA6"
"\\textmho" p "\hE2\h84\hA7"
"\\textestimated" p "\hE2\h84\hAE"
"\\textleftarrow" p "\hE2\h86\h90"
"\\textuparrow" p "\hE2\h86\h91"
"\\textrightarrow" p "\hE2\h86\h92"
"\\textdownarrow" p "\hE2\h86\h93"
"\\textlangle" p "\hE2\h8C\hA9"
"\\textrangle" p "\hE2\h8C\hAA"
"\\textblank" p "\hE2\h90\hA2"
"\\textvisiblespace" p "\hE2\h90\hA3"
"\\textopenbullet" p "\hE2\h97\hA6"
"\\textbigcircle" p "\hE2\h97\hAF"
"\\textmusicalnote" p "\hE2\h99\hAA"
"\\.{}" p "\hCB\h99"
"\\k{}" p "\hCB\h9B"
"\\mbox{-}" p "\hE2\h80\h91"
"\\`A" p "\hC3\h80"
"\\`E" p "\hC3\h88"
"\\`I" p "\hC3\h8C"
"\\`O" p "\hC3\h92"
"\\`U" p "\hC3\h99"
"\\`a" p "\hC3\hA0"
"\\`e" p "\hC3\hA8"
"\\`o" p "\hC3\hB2"
"\\`u" p "\hC3\hB9"
"\\`Y" p "\hE1\hBB\hB2"
"\\`y" p "\hE1\hBB\hB3"
"\\`{A}" p "\hC3\h80"
"\\`{E}" p "\hC3\h88"
"\\`{I}" p "\hC3\h8C"
"\\`{O}" p "\hC3\h92"
"\\`{U}" p "\hC3\h99"
"\\`{a}" p "\hC3\hA0"
"\\`{e}" p "\hC3\hA8"
"\\`{o}" p "\hC3\hB2"
"\\`{u}" p "\hC3\hB9"
"\\`{Y}" p "\hE1\hBB\hB2"
"\\`{y}" p "\hE1\hBB\hB3"
"\\`i" p "\hC3\hAC"
"\\`{i}" p "\hC3\hAC"
"\\`{\\i}" p "\hC3\hAC"
"\\`\\i{}" p "\hC3\hAC"
"\\`\\i" p "\hC3\hAC"
"\\'A" p "\hC3\h81"
"\\'E" p "\hC3\h89"
"\\'I" p "\hC3\h8D"
"\\'O" p "\hC3\h93"
"\\'U" p "\hC3\h9A"
"\\'Y" p "\hC3\h9D"
"\\'a" p "\hC3\hA1"
"\\'e" p "\hC3\hA9"
"\\'o" p "\hC3\hB3"
"\\'u" p "\hC3\hBA"
"\\'y" p "\hC3\hBD"
"\\'C" p "\hC4\h86"
"\\'c" p "\hC4\h87"
"\\'L" p "\hC4\hB9"
"\\'l" p "\hC4\hBA"
"\\'N" p "\hC5\h83"
"\\'n" p "\hC5\h84"
"\\'R" p "\hC5\h94"
"\\'r" p "\hC5\h95"
"\\'S" p "\hC5\h9A"
"\\'s" p "\hC5\h9B"
"\\'Z" p "\hC5\hB9"
"\\'z" p "\hC5\hBA"
"\\'G" p "\hC7\hB4"
"\\'g" p "\hC7\hB5"
"\\'K" p "\hE1\hB8\hB0"
"\\'k" p "\hE1\hB8\hB1"
"\\'{A}" p "\hC3\h81"
"\\'{E}" p "\hC3\h89"
"\\'{I}" p "\hC3\h8D"
"\\'{O}" p "\hC3\h93"
"\\'{U}" p "\hC3\h9A"
"\\'{Y}" p "\hC3\h9D"
"\\'{a}" p "\hC3\hA1"
"\\'{e}" p "\hC3\hA9"
"\\'{o}" p "\hC3\hB3"
"\\'{u}" p "\hC3\hBA"
"\\'{y}" p "\hC3\hBD"
"\\'{C}" p "\hC4\h86"
"\\'{c}" p "\hC4\h87"
"\\'{L}" p "\hC4\hB9"
"\\'{l}" p "\hC4\hBA"
"\\'{N}" p "\hC5\h83"
"\\'{n}" p "\hC5\h84"
"\\'{R}" p "\hC5\h94"
"\\'{r}" p "\hC5\h95"
"\\'{S}" p "\hC5\h9A"
"\\'{s}" p "\hC5\h9B"
"\\'{Z}" p "\hC5\hB9"
"\\'{z}" p "\hC5\hBA"
"\\'{G}" p "\hC7\hB4"
"\\'{g}" p "\hC7\hB5"
"\\'{K}" p "\hE1\hB8\hB0"
"\\'{k}" p "\hE1\hB8\hB1"
"\\'i" p "\hC3\hAD"
"\\'{i}" p "\hC3\hAD"
"\\'{\\i}" p "\hC3\hAD"
"\\'\\i{}" p "\hC3\hAD"
"\\'\\i" p "\hC3\hAD"
"\\^A" p "\hC3\h82"
"\\^E" p "\hC3\h8A"
"\\^I" p "\hC3\h8E"
"\\^O" p "\hC3\h94"
"\\^U" p "\hC3\h9B"
"\\^a" p "\hC3\hA2"
"\\^e" p "\hC3\hAA"
"\\^o" p "\hC3\hB4"
"\\^u" p "\hC3\hBB"
"\\^C" p "\hC4\h88"
"\\^c" p "\hC4\h89"
"\\^G" p "\hC4\h9C"
"\\^g" p "\hC4\h9D"
"\\^H" p "\hC4\hA4"
"\\^h" p "\hC4\hA5"
"\\^J" p "\hC4\hB4"
"\\^S" p "\hC5\h9C"
"\\^s" p "\hC5\h9D"
"\\^W" p "\hC5\hB4"
"\\^w" p "\hC5\hB5"
"\\^Y" p "\hC5\hB6"
"\\^y" p "\hC5\hB7"
"\\^Z" p "\hE1\hBA\h90"
"\\^z" p "\hE1\hBA\h91"
"\\^{A}" p "\hC3\h82"
"\\^{E}" p "\hC3\h8A"
"\\^{I}" p "\hC3\h8E"
"\\^{O}" p "\hC3\h94"
"\\^{U}" p "\hC3\h9B"
"\\^{a}" p "\hC3\hA2"
"\\^{e}" p "\hC3\hAA"
"\\^{o}" p "\hC3\hB4"
"\\^{u}" p "\hC3\hBB"
"\\^{C}" p "\hC4\h88"
"\\^{c}" p "\hC4\h89"
"\\^{G}" p "\hC4\h9C"
"\\^{g}" p "\hC4\h9D"
"\\^{H}" p "\hC4\hA4"
"\\^{h}" p "\hC4\hA5"
"\\^{J}" p "\hC4\hB4"
"\\^{S}" p "\hC5\h9C"
"\\^{s}" p "\hC5\h9D"
"\\^{W}" p "\hC5\hB4"
"\\^{w}" p "\hC5\hB5"
"\\^{Y}" p "\hC5\hB6"
"\\^{y}" p "\hC5\hB7"
"\\^{Z}" p "\hE1\hBA\h90"
"\\^{z}" p "\hE1\hBA\h91"
"\\^i" p "\hC3\hAE"
"\\^j" p "\hC4\hB5"
"\\^{i}" p "\hC3\hAE"
"\\^{j}" p "\hC4\hB5"
"\\^{\\i}" p "\hC3\hAE"
"\\^{\\j}" p "\hC4\hB5"
"\\^\\i{}" p "\hC3\hAE"
"\\^\\j{}" p "\hC4\hB5"
"\\^\\i" p "\hC3\hAE"
"\\^\\j" p "\hC4\hB5"
"\\~A" p "\hC3\h83"
"\\~N" p "\hC3\h91"
"\\~O" p "\hC3\h95"
"\\~a" p "\hC3\hA3"
"\\~n" p "\hC3\hB1"
"\\~o" p "\hC3\hB5"
"\\~I" p "\hC4\hA8"
"\\~U" p "\hC5\hA8"
"\\~u" p "\hC5\hA9"
"\\~{A}" p "\hC3\h83"
"\\~{N}" p "\hC3\h91"
"\\~{O}" p "\hC3\h95"
"\\~{a}" p "\hC3\hA3"
"\\~{n}" p "\hC3\hB1"
"\\~{o}" p "\hC3\hB5"
"\\~{I}" p "\hC4\hA8"
"\\~{U}" p "\hC5\hA8"
"\\~{u}" p "\hC5\hA9"
"\\~i" p "\hC4\hA9"
"\\~{i}" p "\hC4\hA9"
"\\~{\\i}" p "\hC4\hA9"
"\\~\\i{}" p "\hC4\hA9"
"\\~\\i" p "\hC4\hA9"
"\\=A" p "\hC4\h80"
"\\=a" p "\hC4\h81"
"\\=E" p "\hC4\h92"
"\\=e" p "\hC4\h93"
"\\=I" p "\hC4\hAA"
"\\=O" p "\hC5\h8C"
"\\=o" p "\hC5\h8D"
"\\=U" p "\hC5\hAA"
"\\=u" p "\hC5\hAB"
"\\=Y" p "\hC8\hB2"
"\\=y" p "\hC8\hB3"
"\\=G" p "\hE1\hB8\hA0"
"\\=g" p "\hE1\hB8\hA1"
"\\={A}" p "\hC4\h80"
"\\={a}" p "\hC4\h81"
"\\={E}" p "\hC4\h92"
"\\={e}" p "\hC4\h93"
"\\={I}" p "\hC4\hAA"
"\\={O}" p "\hC5\h8C"
"\\={o}" p "\hC5\h8D"
"\\={U}" p "\hC5\hAA"
"\\={u}" p "\hC5\hAB"
"\\={Y}" p "\hC8\hB2"
"\\={y}" p "\hC8\hB3"
"\\={G}" p "\hE1\hB8\hA0"
"\\={g}" p "\hE1\hB8\hA1"
"\\=i" p "\hC4\hAB"
"\\={i}" p "\hC4\hAB"
"\\={\\i}" p "\hC4\hAB"
"\\=\\i{}" p "\hC4\hAB"
"\\=\\i" p "\hC4\hAB"
"\\={\\AE}" p "\hC7\hA2"
"\\={\\ae}" p "\hC7\hA3"
"\\=\\AE{}" p "\hC7\hA2"
"\\=\\ae{}" p "\hC7\hA3"
"\\=\\AE" p "\hC7\hA2"
"\\=\\ae" p "\hC7\hA3"
"\\.C" p "\hC4\h8A"
"\\.c" p "\hC4\h8B"
"\\.E" p "\hC4\h96"
"\\.e" p "\hC4\h97"
"\\.G" p "\hC4\hA0"
"\\.g" p "\hC4\hA1"
"\\.I" p "\hC4\hB0"
"\\.Z" p "\hC5\hBB"
"\\.z" p "\hC5\hBC"
"\\.B" p "\hE1\hB8\h82"
"\\.b" p "\hE1\hB8\h83"
"\\.F" p "\hE1\hB8\h9E"
"\\.f" p "\hE1\hB8\h9F"
"\\.n" p "\hE1\hB9\h85"
"\\.Y" p "\hE1\hBA\h8E"
"\\.y" p "\hE1\hBA\h8F"
"\\.{C}" p "\hC4\h8A"
"\\.{c}" p "\hC4\h8B"
"\\.{E}" p "\hC4\h96"
"\\.{e}" p "\hC4\h97"
"\\.{G}" p "\hC4\hA0"
"\\.{g}" p "\hC4\hA1"
"\\.{I}" p "\hC4\hB0"
"\\.{Z}" p "\hC5\hBB"
"\\.{z}" p "\hC5\hBC"
"\\.{B}" p "\hE1\hB8\h82"
"\\.{b}" p "\hE1\hB8\h83"
"\\.{F}" p "\hE1\hB8\h9E"
"\\.{f}" p "\hE1\hB8\h9F"
"\\.{n}" p "\hE1\hB9\h85"
"\\.{Y}" p "\hE1\hBA\h8E"
"\\.{y}" p "\hE1\hBA\h8F"
"\\\"A" p "\hC3\h84"
"\\\"E" p "\hC3\h8B"
"\\\"I" p "\hC3\h8F"
"\\\"O" p "\hC3\h96"
"\\\"U" p "\hC3\h9C"
"\\\"a" p "\hC3\hA4"
"\\\"e" p "\hC3\hAB"
"\\\"o" p "\hC3\hB6"
"\\\"u" p "\hC3\hBC"
"\\\"y" p "\hC3\hBF"
"\\\"Y" p "\hC5\hB8"
"\\\"{A}" p "\hC3\h84"
"\\\"{E}" p "\hC3\h8B"
"\\\"{I}" p "\hC3\h8F"
"\\\"{O}" p "\hC3\h96"
"\\\"{U}" p "\hC3\h9C"
"\\\"{a}" p "\hC3\hA4"
"\\\"{e}" p "\hC3\hAB"
"\\\"{o}" p "\hC3\hB6"
"\\\"{u}" p "\hC3\hBC"
"\\\"{y}" p "\hC3\hBF"
"\\\"{Y}" p "\hC5\hB8"
"\\\"i" p "\hC3\hAF"
"\\\"{i}" p "\hC3\hAF"
"\\\"{\\i}" p "\hC3\hAF"
"\\\"\\i{}" p "\hC3\hAF"
"\\\"\\i" p "\hC3\hAF"
"\\u{A}" p "\hC4\h82"
"\\u{a}" p "\hC4\h83"
"\\u{E}" p "\hC4\h94"
"\\u{e}" p "\hC4\h95"
"\\u{G}" p "\hC4\h9E"
"\\u{g}" p "\hC4\h9F"
"\\u{I}" p "\hC4\hAC"
"\\u{O}" p "\hC5\h8E"
"\\u{o}" p "\hC5\h8F"
"\\u{U}" p "\hC5\hAC"
"\\u{u}" p "\hC5\hAD"
"\\u A" p "\hC4\h82"
"\\u a" p "\hC4\h83"
"\\u E" p "\hC4\h94"
"\\u e" p "\hC4\h95"
"\\u G" p "\hC4\h9E"
"\\u g" p "\hC4\h9F"
"\\u I" p "\hC4\hAC"
"\\u O" p "\hC5\h8E"
"\\u o" p "\hC5\h8F"
"\\u U" p "\hC5\hAC"
"\\u u" p "\hC5\hAD"
"\\u{i}" p "\hC4\hAD"
"\\u i" p "\hC4\hAD"
"\\u{\\i}" p "\hC4\hAD"
"\\u\\i{}" p "\hC4\hAD"
"\\u \\i" p "\hC4\hAD"
"\\u\\i" p "\hC4\hAD"
"\\v{C}" p "\hC4\h8C"
"\\v{c}" p "\hC4\h8D"
"\\v{D}" p "\hC4\h8E"
"\\v{d}" p "\hC4\h8F"
"\\v{E}" p "\hC4\h9A"
"\\v{e}" p "\hC4\h9B"
"\\v{L}" p "\hC4\hBD"
"\\v{l}" p "\hC4\hBE"
"\\v{N}" p "\hC5\h87"
"\\v{n}" p "\hC5\h88"
"\\v{R}" p "\hC5\h98"
"\\v{r}" p "\hC5\h99"
"\\v{S}" p "\hC5\hA0"
"\\v{s}" p "\hC5\hA1"
"\\v{T}" p "\hC5\hA4"
"\\v{t}" p "\hC5\hA5"
"\\v{Z}" p "\hC5\hBD"
"\\v{z}" p "\hC5\hBE"
"\\v{A}" p "\hC7\h8D"
"\\v{a}" p "\hC7\h8E"
"\\v{I}" p "\hC7\h8F"
"\\v{O}" p "\hC7\h91"
"\\v{o}" p "\hC7\h92"
"\\v{U}" p "\hC7\h93"
"\\v{u}" p "\hC7\h94"
"\\v{G}" p "\hC7\hA6"
"\\v{g}" p "\hC7\hA7"
"\\v{K}" p "\hC7\hA8"
"\\v{k}" p "\hC7\hA9"
"\\v C" p "\hC4\h8C"
"\\v c" p "\hC4\h8D"
"\\v D" p "\hC4\h8E"
"\\v d" p "\hC4\h8F"
"\\v E" p "\hC4\h9A"
"\\v e" p "\hC4\h9B"
"\\v L" p "\hC4\hBD"
"\\v l" p "\hC4\hBE"
"\\v N" p "\hC5\h87"
"\\v n" p "\hC5\h88"
"\\v R" p "\hC5\h98"
"\\v r" p "\hC5\h99"
"\\v S" p "\hC5\hA0"
"\\v s" p "\hC5\hA1"
"\\v T" p "\hC5\hA4"
"\\v t" p "\hC5\hA5"
"\\v Z" p "\hC5\hBD"
"\\v z" p "\hC5\hBE"
"\\v A" p "\hC7\h8D"
"\\v a" p "\hC7\h8E"
"\\v I" p "\hC7\h8F"
"\\v O" p "\hC7\h91"
"\\v o" p "\hC7\h92"
"\\v U" p "\hC7\h93"
"\\v u" p "\hC7\h94"
"\\v G" p "\hC7\hA6"
"\\v g" p "\hC7\hA7"
"\\v K" p "\hC7\hA8"
"\\v k" p "\hC7\hA9"
"\\v{i}" p "\hC7\h90"
"\\v{j}" p "\hC7\hB0"
"\\v i" p "\hC7\h90"
"\\v j" p "\hC7\hB0"
"\\v{\\i}" p "\hC7\h90"
"\\v{\\j}" p "\hC7\hB0"
"\\v\\i{}" p "\hC7\h90"
"\\v\\j{}" p "\hC7\hB0"
"\\v \\i" p "\hC7\h90"
"\\v \\j" p "\hC7\hB0"
"\\v\\i" p "\hC7\h90"
"\\v\\j" p "\hC7\hB0"
"\\r{A}" p "\hC3\h85"
"\\r{a}" p "\hC3\hA5"
"\\r{U}" p "\hC5\hAE"
"\\r{u}" p "\hC5\hAF"
"\\r A" p "\hC3\h85"
"\\r a" p "\hC3\hA5"
"\\r U" p "\hC5\hAE"
"\\r u" p "\hC5\hAF"
"\\H{O}" p "\hC5\h90"
"\\H{o}" p "\hC5\h91"
"\\H{U}" p "\hC5\hB0"
"\\H{u}" p "\hC5\hB1"
"\\H O" p "\hC5\h90"
"\\H o" p "\hC5\h91"
"\\H U" p "\hC5\hB0"
"\\H u" p "\hC5\hB1"
"\\d{d}" p "\hE1\hB8\h8D"
"\\d{h}" p "\hE1\hB8\hA5"
"\\d{l}" p "\hE1\hB8\hB7"
"\\d{m}" p "\hE1\hB9\h83"
"\\d{n}" p "\hE1\hB9\h87"
"\\d{r}" p "\hE1\hB9\h9B"
"\\d{s}" p "\hE1\hB9\hA3"
"\\d{t}" p "\hE1\hB9\hAD"
"\\d d" p "\hE1\hB8\h8D"
"\\d h" p "\hE1\hB8\hA5"
"\\d l" p "\hE1\hB8\hB7"
"\\d m" p "\hE1\hB9\h83"
"\\d n" p "\hE1\hB9\h87"
"\\d r" p "\hE1\hB9\h9B"
"\\d s" p "\hE1\hB9\hA3"
"\\d t" p "\hE1\hB9\hAD"
"\\c{C}" p "\hC3\h87"
"\\c{c}" p "\hC3\hA7"
"\\c{G}" p "\hC4\hA2"
"\\c{g}" p "\hC4\hA3"
"\\c{K}" p "\hC4\hB6"
"\\c{k}" p "\hC4\hB7"
"\\c{L}" p "\hC4\hBB"
"\\c{l}" p "\hC4\hBC"
"\\c{N}" p "\hC5\h85"
"\\c{n}" p "\hC5\h86"
"\\c{R}" p "\hC5\h96"
"\\c{r}" p "\hC5\h97"
"\\c{S}" p "\hC5\h9E"
"\\c{s}" p "\hC5\h9F"
"\\c{T}" p "\hC5\hA2"
"\\c{t}" p "\hC5\hA3"
"\\c C" p "\hC3\h87"
"\\c c" p "\hC3\hA7"
"\\c G" p "\hC4\hA2"
"\\c g" p "\hC4\hA3"
"\\c K" p "\hC4\hB6"
"\\c k" p "\hC4\hB7"
"\\c L" p "\hC4\hBB"
"\\c l" p "\hC4\hBC"
"\\c N" p "\hC5\h85"
"\\c n" p "\hC5\h86"
"\\c R" p "\hC5\h96"
"\\c r" p "\hC5\h97"
"\\c S" p "\hC5\h9E"
"\\c s" p "\hC5\h9F"
"\\c T" p "\hC5\hA2"
"\\c t" p "\hC5\hA3"
"\\k{A}" p "\hC4\h84"
"\\k{a}" p "\hC4\h85"
"\\k{E}" p "\hC4\h98"
"\\k{e}" p "\hC4\h99"
"\\k{I}" p "\hC4\hAE"
"\\k{U}" p "\hC5\hB2"
"\\k{u}" p "\hC5\hB3"
"\\k{O}" p "\hC7\hAA"
"\\k{o}" p "\hC7\hAB"
"\\k A" p "\hC4\h84"
"\\k a" p "\hC4\h85"
"\\k E" p "\hC4\h98"
"\\k e" p "\hC4\h99"
"\\k I" p "\hC4\hAE"
"\\k U" p "\hC5\hB2"
"\\k u" p "\hC5\hB3"
"\\k O" p "\hC7\hAA"
"\\k o" p "\hC7\hAB"
"\\k{i}" p "\hC4\hAF"
"\\k i" p "\hC4\hAF"
"\\k{\\i}" p "\hC4\hAF"
"\\k\\i{}" p "\hC4\hAF"
"\\k \\i" p "\hC4\hAF"
"\\k\\i" p "\hC4\hAF"
"\\textcommabelow{S}" p "\hC8\h98"
"\\textcommabelow{s}" p "\hC8\h99"
"\\textcommabelow{T}" p "\hC8\h9A"
"\\textcommabelow{t}" p "\hC8\h9B"
"\\textcommabelow S" p "\hC8\h98"
"\\textcommabelow s" p "\hC8\h99"
"\\textcommabelow T" p "\hC8\h9A"
"\\textcommabelow t" p "\hC8\h9B"
"\\nobreakspace{}" p "\hC2\hA0"
"\\textcompwordmark{}" p "\hE2\h80\h8C"
"\\nobreakspace" p "\hC2\hA0"
"\\textcompwordmark" p "\hE2\h80\h8C"
"\\-" p "\hC2\hAD"
"\\`N" p "\hC7\hB8"
"\\`n" p "\hC7\hB9"
"\\`W" p "\hE1\hBA\h80"
"\\`w" p "\hE1\hBA\h81"
"\\`{N}" p "\hC7\hB8"
"\\`{n}" p "\hC7\hB9"
"\\`{W}" p "\hE1\hBA\h80"
"\\`{w}" p "\hE1\hBA\h81"
"\\'M" p "\hE1\hB8\hBE"
"\\'m" p "\hE1\hB8\hBF"
"\\'P" p "\hE1\hB9\h94"
"\\'p" p "\hE1\hB9\h95"
"\\'W" p "\hE1\hBA\h82"
"\\'w" p "\hE1\hBA\h83"
"\\'{M}" p "\hE1\hB8\hBE"
"\\'{m}" p "\hE1\hB8\hBF"
"\\'{P}" p "\hE1\hB9\h94"
"\\'{p}" p "\hE1\hB9\h95"
"\\'{W}" p "\hE1\hBA\h82"
"\\'{w}" p "\hE1\hBA\h83"
"\\~V" p "\hE1\hB9\hBC"
"\\~v" p "\hE1\hB9\hBD"
"\\~E" p "\hE1\hBA\hBC"
"\\~e" p "\hE1\hBA\hBD"
"\\~Y" p "\hE1\hBB\hB8"
"\\~y" p "\hE1\hBB\hB9"
"\\~{V}" p "\hE1\hB9\hBC"
"\\~{v}" p "\hE1\hB9\hBD"
"\\~{E}" p "\hE1\hBA\hBC"
"\\~{e}" p "\hE1\hBA\hBD"
"\\~{Y}" p "\hE1\hBB\hB8"
"\\~{y}" p "\hE1\hBB\hB9"
"\\.A" p "\hC8\hA6"
"\\.a" p "\hC8\hA7"
"\\.O" p "\hC8\hAE"
"\\.o" p "\hC8\hAF"
"\\.D" p "\hE1\hB8\h8A"
"\\.d" p "\hE1\hB8\h8B"
"\\.H" p "\hE1\hB8\hA2"
"\\.h" p "\hE1\hB8\hA3"
"\\.M" p "\hE1\hB9\h80"
"\\.m" p "\hE1\hB9\h81"
"\\.N" p "\hE1\hB9\h84"
"\\.P" p "\hE1\hB9\h96"
"\\.p" p "\hE1\hB9\h97"
"\\.R" p "\hE1\hB9\h98"
"\\.r" p "\hE1\hB9\h99"
"\\.S" p "\hE1\hB9\hA0"
"\\.s" p "\hE1\hB9\hA1"
"\\.T" p "\hE1\hB9\hAA"
"\\.t" p "\hE1\hB9\hAB"
"\\.W" p "\hE1\hBA\h86"
"\\.w" p "\hE1\hBA\h87"
"\\.X" p "\hE1\hBA\h8A"
"\\.x" p "\hE1\hBA\h8B"
"\\.{A}" p "\hC8\hA6"
"\\.{a}" p "\hC8\hA7"
"\\.{O}" p "\hC8\hAE"
"\\.{o}" p "\hC8\hAF"
"\\.{D}" p "\hE1\hB8\h8A"
"\\.{d}" p "\hE1\hB8\h8B"
"\\.{H}" p "\hE1\hB8\hA2"
"\\.{h}" p "\hE1\hB8\hA3"
"\\.{M}" p "\hE1\hB9\h80"
"\\.{m}" p "\hE1\hB9\h81"
"\\.{N}" p "\hE1\hB9\h84"
"\\.{P}" p "\hE1\hB9\h96"
"\\.{p}" p "\hE1\hB9\h97"
"\\.{R}" p "\hE1\hB9\h98"
"\\.{r}" p "\hE1\hB9\h99"
"\\.{S}" p "\hE1\hB9\hA0"
"\\.{s}" p "\hE1\hB9\hA1"
"\\.{T}" p "\hE1\hB9\hAA"
"\\.{t}" p "\hE1\hB9\hAB"
"\\.{W}" p "\hE1\hBA\h86"
"\\.{w}" p "\hE1\hBA\h87"
"\\.{X}" p "\hE1\hBA\h8A"
"\\.{x}" p "\hE1\hBA\h8B"
"\\\"H" p "\hE1\hB8\hA6"
"\\\"h" p "\hE1\hB8\hA7"
"\\\"W" p "\hE1\hBA\h84"
"\\\"w" p "\hE1\hBA\h85"
"\\\"X" p "\hE1\hBA\h8C"
"\\\"x" p "\hE1\hBA\h8D"
"\\\"t" p "\hE1\hBA\h97"
"\\\"{H}" p "\hE1\hB8\hA6"
"\\\"{h}" p "\hE1\hB8\hA7"
"\\\"{W}" p "\hE1\hBA\h84"
"\\\"{w}" p "\hE1\hBA\h85"
"\\\"{X}" p "\hE1\hBA\h8C"
"\\\"{x}" p "\hE1\hBA\h8D"
"\\\"{t}" p "\hE1\hBA\h97"
"\\v{H}" p "\hC8\h9E"
"\\v{h}" p "\hC8\h9F"
"\\v H" p "\hC8\h9E"
"\\v h" p "\hC8\h9F"
"\\r{w}" p "\hE1\hBA\h98"
"\\r{y}" p "\hE1\hBA\h99"
"\\r w" p "\hE1\hBA\h98"
"\\r y" p "\hE1\hBA\h99"
"\\d{B}" p "\hE1\hB8\h84"
"\\d{b}" p "\hE1\hB8\h85"
"\\d{D}" p "\hE1\hB8\h8C"
"\\d{H}" p "\hE1\hB8\hA4"
"\\d{K}" p "\hE1\hB8\hB2"
"\\d{k}" p "\hE1\hB8\hB3"
"\\d{L}" p "\hE1\hB8\hB6"
"\\d{M}" p "\hE1\hB9\h82"
"\\d{N}" p "\hE1\hB9\h86"
"\\d{R}" p "\hE1\hB9\h9A"
"\\d{S}" p "\hE1\hB9\hA2"
"\\d{T}" p "\hE1\hB9\hAC"
"\\d{V}" p "\hE1\hB9\hBE"
"\\d{v}" p "\hE1\hB9\hBF"
"\\d{W}" p "\hE1\hBA\h88"
"\\d{w}" p "\hE1\hBA\h89"
"\\d{Z}" p "\hE1\hBA\h92"
"\\d{z}" p "\hE1\hBA\h93"
"\\d{A}" p "\hE1\hBA\hA0"
"\\d{a}" p "\hE1\hBA\hA1"
"\\d{E}" p "\hE1\hBA\hB8"
"\\d{e}" p "\hE1\hBA\hB9"
"\\d{I}" p "\hE1\hBB\h8A"
"\\d{O}" p "\hE1\hBB\h8C"
"\\d{o}" p "\hE1\hBB\h8D"
"\\d{U}" p "\hE1\hBB\hA4"
"\\d{u}" p "\hE1\hBB\hA5"
"\\d{Y}" p "\hE1\hBB\hB4"
"\\d{y}" p "\hE1\hBB\hB5"
"\\d B" p "\hE1\hB8\h84"
"\\d b" p "\hE1\hB8\h85"
"\\d D" p "\hE1\hB8\h8C"
"\\d H" p "\hE1\hB8\hA4"
"\\d K" p "\hE1\hB8\hB2"
"\\d k" p "\hE1\hB8\hB3"
"\\d L" p "\hE1\hB8\hB6"
"\\d M" p "\hE1\hB9\h82"
"\\d N" p "\hE1\hB9\h86"
"\\d R" p "\hE1\hB9\h9A"
"\\d S" p "\hE1\hB9\hA2"
"\\d T" p "\hE1\hB9\hAC"
"\\d V" p "\hE1\hB9\hBE"
"\\d v" p "\hE1\hB9\hBF"
"\\d W" p "\hE1\hBA\h88"
"\\d w" p "\hE1\hBA\h89"
"\\d Z" p "\hE1\hBA\h92"
"\\d z" p "\hE1\hBA\h93"
"\\d A" p "\hE1\hBA\hA0"
"\\d a" p "\hE1\hBA\hA1"
"\\d E" p "\hE1\hBA\hB8"
"\\d e" p "\hE1\hBA\hB9"
"\\d I" p "\hE1\hBB\h8A"
"\\d O" p "\hE1\hBB\h8C"
"\\d o" p "\hE1\hBB\h8D"
"\\d U" p "\hE1\hBB\hA4"
"\\d u" p "\hE1\hBB\hA5"
"\\d Y" p "\hE1\hBB\hB4"
"\\d y" p "\hE1\hBB\hB5"
"\\d{i}" p "\hE1\hBB\h8B"
"\\d i" p "\hE1\hBB\h8B"
"\\d{\\i}" p "\hE1\hBB\h8B"
"\\d\\i{}" p "\hE1\hBB\h8B"
"\\d \\i" p "\hE1\hBB\h8B"
"\\d\\i" p "\hE1\hBB\h8B"
"\\c{E}" p "\hC8\hA8"
"\\c{e}" p "\hC8\hA9"
"\\c{D}" p "\hE1\hB8\h90"
"\\c{d}" p "\hE1\hB8\h91"
"\\c{H}" p "\hE1\hB8\hA8"
"\\c{h}" p "\hE1\hB8\hA9"
"\\c E" p "\hC8\hA8"
"\\c e" p "\hC8\hA9"
"\\c D" p "\hE1\hB8\h90"
"\\c d" p "\hE1\hB8\h91"
"\\c H" p "\hE1\hB8\hA8"
"\\c h" p "\hE1\hB8\hA9"
"\\b{B}" p "\hE1\hB8\h86"
"\\b{b}" p "\hE1\hB8\h87"
"\\b{D}" p "\hE1\hB8\h8E"
"\\b{d}" p "\hE1\hB8\h8F"
"\\b{K}" p "\hE1\hB8\hB4"
"\\b{k}" p "\hE1\hB8\hB5"
"\\b{L}" p "\hE1\hB8\hBA"
"\\b{l}" p "\hE1\hB8\hBB"
"\\b{N}" p "\hE1\hB9\h88"
"\\b{n}" p "\hE1\hB9\h89"
"\\b{R}" p "\hE1\hB9\h9E"
"\\b{r}" p "\hE1\hB9\h9F"
"\\b{T}" p "\hE1\hB9\hAE"
"\\b{t}" p "\hE1\hB9\hAF"
"\\b{Z}" p "\hE1\hBA\h94"
"\\b{z}" p "\hE1\hBA\h95"
"\\b{h}" p "\hE1\hBA\h96"
"\\b B" p "\hE1\hB8\h86"
"\\b b" p "\hE1\hB8\h87"
"\\b D" p "\hE1\hB8\h8E"
"\\b d" p "\hE1\hB8\h8F"
"\\b K" p "\hE1\hB8\hB4"
"\\b k" p "\hE1\hB8\hB5"
"\\b L" p "\hE1\hB8\hBA"
"\\b l" p "\hE1\hB8\hBB"
"\\b N" p "\hE1\hB9\h88"
"\\b n" p "\hE1\hB9\h89"
"\\b R" p "\hE1\hB9\h9E"
"\\b r" p "\hE1\hB9\h9F"
"\\b T" p "\hE1\hB9\hAE"
"\\b t" p "\hE1\hB9\hAF"
"\\b Z" p "\hE1\hBA\h94"
"\\b z" p "\hE1\hBA\h95"
"\\b h" p "\hE1\hBA\h96"
"\\={\\\"U}" p "\hC7\h95"
"\\={\\\"u}" p "\hC7\h96"
"\\'{\\\"U}" p "\hC7\h97"
"\\'{\\\"u}" p "\hC7\h98"
"\\v{\\\"U}" p "\hC7\h99"
"\\v{\\\"u}" p "\hC7\h9A"
"\\`{\\\"U}" p "\hC7\h9B"
"\\`{\\\"u}" p "\hC7\h9C"
"\\={\\\"A}" p "\hC7\h9E"
"\\={\\\"a}" p "\hC7\h9F"
"\\k{\\=O}" p "\hC7\hAC"
"\\k{\\=o}" p "\hC7\hAD"
"\\'{\\r{A}}" p "\hC7\hBA"
"\\'{\\r{a}}" p "\hC7\hBB"
"\\={\\\"O}" p "\hC8\hAA"
"\\={\\\"o}" p "\hC8\hAB"
"\\={\\~O}" p "\hC8\hAC"
"\\={\\~o}" p "\hC8\hAD"
"\\c{\\'C}" p "\hE1\hB8\h88"
"\\c{\\'c}" p "\hE1\hB8\h89"
"\\c{\\u{E}}" p "\hE1\hB8\h9C"
"\\c{\\u{e}}" p "\hE1\hB8\h9D"
"\\'{\\\"I}" p "\hE1\hB8\hAE"
"\\'{\\\"{\\i}}" p "\hE1\hB8\hAF"
"\\d{\\=L}" p "\hE1\hB8\hB8"
"\\d{\\=l}" p "\hE1\hB8\hB9"
"\\'{\\~O}" p "\hE1\hB9\h8C"
"\\'{\\~o}" p "\hE1\hB9\h8D"
"\\\"{\\~O}" p "\hE1\hB9\h8E"
"\\\"{\\~o}" p "\hE1\hB9\h8F"
"\\d{\\=R}" p "\hE1\hB9\h9C"
"\\d{\\=r}" p "\hE1\hB9\h9D"
"\\.{\\'S}" p "\hE1\hB9\hA4"
"\\.{\\'s}" p "\hE1\hB9\hA5"
"\\.{\\v{S}}" p "\hE1\hB9\hA6"
"\\.{\\v{s}}" p "\hE1\hB9\hA7"
"\\d{\\.S}" p "\hE1\hB9\hA8"
"\\d{\\.s}" p "\hE1\hB9\hA9"
"\\'{\\^A}" p "\hE1\hBA\hA4"
"\\'{\\^a}" p "\hE1\hBA\hA5"
"\\`{\\^A}" p "\hE1\hBA\hA6"
"\\`{\\^a}" p "\hE1\hBA\hA7"
"\\~{\\^A}" p "\hE1\hBA\hAA"
"\\~{\\^a}" p "\hE1\hBA\hAB"
"\\d{\\^A}" p "\hE1\hBA\hAC"
"\\d{\\^a}" p "\hE1\hBA\hAD"
"\\'{\\u{A}}" p "\hE1\hBA\hAE"
"\\'{\\u{a}}" p "\hE1\hBA\hAF"
"\\`{\\u{A}}" p "\hE1\hBA\hB0"
"\\`{\\u{a}}" p "\hE1\hBA\hB1"
"\\~{\\u{A}}" p "\hE1\hBA\hB4"
"\\~{\\u{a}}" p "\hE1\hBA\hB5"
"\\d{\\u{A}}" p "\hE1\hBA\hB6"
"\\d{\\u{a}}" p "\hE1\hBA\hB7"
"\\'{\\^E}" p "\hE1\hBA\hBE"
"\\'{\\^e}" p "\hE1\hBA\hBF"
"\\`{\\^E}" p "\hE1\hBB\h80"
"\\`{\\^e}" p "\hE1\hBB\h81"
"\\~{\\^E}" p "\hE1\hBB\h84"
"\\~{\\^e}" p "\hE1\hBB\h85"
"\\d{\\^E}" p "\hE1\hBB\h86"
"\\d{\\^e}" p "\hE1\hBB\h87"
"\\'{\\^O}" p "\hE1\hBB\h90"
"\\'{\\^o}" p "\hE1\hBB\h91"
"\\`{\\^O}" p "\hE1\hBB\h92"
"\\`{\\^o}" p "\hE1\hBB\h93"
"\\~{\\^O}" p "\hE1\hBB\h96"
"\\~{\\^o}" p "\hE1\hBB\h97"
"\\d{\\^O}" p "\hE1\hBB\h98"
"\\d{\\^o}" p "\hE1\hBB\h99"
"\\textcircled{A}" p "\hE2\h92\hB6"
"\\textcircled{B}" p "\hE2\h92\hB7"
"\\textcircled{C}" p "\hE2\h92\hB8"
"\\textcircled{D}" p "\hE2\h92\hB9"
"\\textcircled{E}" p "\hE2\h92\hBA"
"\\textcircled{F}" p "\hE2\h92\hBB"
"\\textcircled{G}" p "\hE2\h92\hBC"
"\\textcircled{H}" p "\hE2\h92\hBD"
"\\textcircled{I}" p "\hE2\h92\hBE"
"\\textcircled{J}" p "\hE2\h92\hBF"
"\\textcircled{K}" p "\hE2\h93\h80"
"\\textcircled{L}" p "\hE2\h93\h81"
"\\textcircled{M}" p "\hE2\h93\h82"
"\\textcircled{N}" p "\hE2\h93\h83"
"\\textcircled{O}" p "\hE2\h93\h84"
"\\textcircled{P}" p "\hE2\h93\h85"
"\\textcircled{Q}" p "\hE2\h93\h86"
"\\textcircled{R}" p "\hE2\h93\h87"
"\\textcircled{S}" p "\hE2\h93\h88"
"\\textcircled{T}" p "\hE2\h93\h89"
"\\textcircled{U}" p "\hE2\h93\h8A"
"\\textcircled{V}" p "\hE2\h93\h8B"
"\\textcircled{W}" p "\hE2\h93\h8C"
"\\textcircled{X}" p "\hE2\h93\h8D"
"\\textcircled{Y}" p "\hE2\h93\h8E"
"\\textcircled{Z}" p "\hE2\h93\h8F"
"\\textcircled{a}" p "\hE2\h93\h90"
"\\textcircled{b}" p "\hE2\h93\h91"
"\\textcircled{c}" p "\hE2\h93\h92"
"\\textcircled{d}" p "\hE2\h93\h93"
"\\textcircled{e}" p "\hE2\h93\h94"
"\\textcircled{f}" p "\hE2\h93\h95"
"\\textcircled{g}" p "\hE2\h93\h96"
"\\textcircled{h}" p "\hE2\h93\h97"
"\\textcircled{i}" p "\hE2\h93\h98"
"\\textcircled{j}" p "\hE2\h93\h99"
"\\textcircled{k}" p "\hE2\h93\h9A"
"\\textcircled{l}" p "\hE2\h93\h9B"
"\\textcircled{m}" p "\hE2\h93\h9C"
"\\textcircled{n}" p "\hE2\h93\h9D"
"\\textcircled{o}" p "\hE2\h93\h9E"
"\\textcircled{p}" p "\hE2\h93\h9F"
"\\textcircled{q}" p "\hE2\h93\hA0"
"\\textcircled{r}" p "\hE2\h93\hA1"
"\\textcircled{s}" p "\hE2\h93\hA2"
"\\textcircled{t}" p "\hE2\h93\hA3"
"\\textcircled{u}" p "\hE2\h93\hA4"
"\\textcircled{v}" p "\hE2\h93\hA5"
"\\textcircled{w}" p "\hE2\h93\hA6"
"\\textcircled{x}" p "\hE2\h93\hA7"
"\\textcircled{y}" p "\hE2\h93\hA8"
"\\textcircled{z}" p "\hE2\h93\hA9"
"\\AA{}" p "\hC3\h85"
"\\aa{}" p "\hC3\hA5"
"\\ldots{}" p "\hE2\h80\hA6"
"\\dots{}" p "\hE2\h80\hA6"
"\\pounds{}" p "\hC2\hA3"
"\\S{}" p "\hC2\hA7"
"\\P{}" p "\hC2\hB6"
"\\dag{}" p "\hE2\h80\hA0"
"\\ddag{}" p "\hE2\h80\hA1"
"\\copyright{}" p "\hC2\hA9"
"\\guillemotleft{}" p "\hC2\hAB"
"\\guillemotright{}" p "\hC2\hBB"
"\\lq{}" p "\hE2\h80\h98"
"\\rq{}" p "\hE2\h80\h99"
"\\AA" p "\hC3\h85"
"\\aa" p "\hC3\hA5"
"\\ldots" p "\hE2\h80\hA6"
"\\dots" p "\hE2\h80\hA6"
"\\pounds" p "\hC2\hA3"
"\\S" p "\hC2\hA7"
"\\P" p "\hC2\hB6"
"\\dag" p "\hE2\h80\hA0"
"\\ddag" p "\hE2\h80\hA1"
"\\copyright" p "\hC2\hA9"
"\\guillemotleft" p "\hC2\hAB"
"\\guillemotright" p "\hC2\hBB"
"\\lq" p "\hE2\h80\h98"
"\\rq" p "\hE2\h80\h99"
"\\textdollar{}" p "$"
"\\textunderscore{}" p "_"
"\\textbackslash{}" p "\\"
"\\textbraceleft{}" p "{"
"\\textbraceright{}" p "}"
"\\textbar{}" p "|"
"\\textless{}" p "<"
"\\textgreater{}" p ">"
"\\textasciitilde{}" p "~"
"\\textasciicircum{}" p "^"
"\\textquotedbl{}" p "\""
"\\textdollar" p "$"
"\\textunderscore" p "_"
"\\textbackslash" p "\\"
"\\textbraceleft" p "{"
"\\textbraceright" p "}"
"\\textbar" p "|"
"\\textless" p "<"
"\\textgreater" p ">"
"\\textasciitilde" p "~"
"\\textasciicircum" p "^"
"\\textquotedbl" p "\""
"\\textexclamdown " p "\hC2\hA1"
"\\textcent " p "\hC2\hA2"
"\\textsterling " p "\hC2\hA3"
"\\textcurrency " p "\hC2\hA4"
"\\textyen " p "\hC2\hA5"
"\\textbrokenbar " p "\hC2\hA6"
"\\textsection " p "\hC2\hA7"
"\\textasciidieresis " p "\hC2\hA8"
"\\textcopyright " p "\hC2\hA9"
"\\textordfeminine " p "\hC2\hAA"
"\\guillemetleft " p "\hC2\hAB"
"\\textlnot " p "\hC2\hAC"
"\\textregistered " p "\hC2\hAE"
"\\textasciimacron " p "\hC2\hAF"
"\\textdegree " p "\hC2\hB0"
"\\textpm " p "\hC2\hB1"
"\\texttwosuperior " p "\hC2\hB2"
"\\textthreesuperior " p "\hC2\hB3"
"\\textasciiacute " p "\hC2\hB4"
"\\textmu " p "\hC2\hB5"
"\\textparagraph " p "\hC2\hB6"
"\\textperiodcentered " p "\hC2\hB7"
"\\textonesuperior " p "\hC2\hB9"
"\\textordmasculine " p "\hC2\hBA"
"\\guillemetright " p "\hC2\hBB"
"\\textonequarter " p "\hC2\hBC"
"\\textonehalf " p "\hC2\hBD"
"\\textthreequarters " p "\hC2\hBE"
"\\textquestiondown " p "\hC2\hBF"
"\\AE " p "\hC3\h86"
"\\DH " p "\hC3\h90"
"\\texttimes " p "\hC3\h97"
"\\O " p "\hC3\h98"
"\\TH " p "\hC3\h9E"
"\\ss " p "\hC3\h9F"
"\\ae " p "\hC3\hA6"
"\\dh " p "\hC3\hB0"
"\\textdiv " p "\hC3\hB7"
"\\o " p "\hC3\hB8"
"\\th " p "\hC3\hBE"
"\\DJ " p "\hC4\h90"
"\\dj " p "\hC4\h91"
"\\i " p "\hC4\hB1"
"\\IJ " p "\hC4\hB2"
"\\ij " p "\hC4\hB3"
"\\L " p "\hC5\h81"
"\\l " p "\hC5\h82"
"\\NG " p "\hC5\h8A"
"\\ng " p "\hC5\h8B"
"\\OE " p "\hC5\h92"
"\\oe " p "\hC5\h93"
"\\textflorin " p "\hC6\h92"
"\\j " p "\hC8\hB7"
"\\textasciicaron " p "\hCB\h87"
"\\textasciibreve " p "\hCB\h98"
"\\textacutedbl " p "\hCB\h9D"
"\\textbaht " p "\hE0\hB8\hBF"
"\\SS " p "\hE1\hBA\h9E"
"\\textendash " p "\hE2\h80\h93"
"\\textemdash " p "\hE2\h80\h94"
"\\textbardbl " p "\hE2\h80\h96"
"\\textquoteleft " p "\hE2\h80\h98"
"\\textquoteright " p "\hE2\h80\h99"
"\\quotesinglbase " p "\hE2\h80\h9A"
"\\textquotedblleft " p "\hE2\h80\h9C"
"\\textquotedblright " p "\hE2\h80\h9D"
"\\quotedblbase " p "\hE2\h80\h9E"
"\\textdagger " p "\hE2\h80\hA0"
"\\textdaggerdbl " p "\hE2\h80\hA1"
"\\textbullet " p "\hE2\h80\hA2"
"\\textellipsis " p "\hE2\h80\hA6"
"\\textperthousand " p "\hE2\h80\hB0"
"\\textpertenthousand " p "\hE2\h80\hB1"
"\\guilsinglleft " p "\hE2\h80\hB9"
"\\guilsinglright " p "\hE2\h80\hBA"
"\\textreferencemark " p "\hE2\h80\hBB"
"\\textinterrobang " p "\hE2\h80\hBD"
"\\textfractionsolidus " p "\hE2\h81\h84"
"\\textasteriskcentered " p "\hE2\h81\h8E"
"\\textdiscount " p "\hE2\h81\h92"
"\\textcolonmonetary " p "\hE2\h82\hA1"
"\\textlira " p "\hE2\h82\hA4"
"\\textnaira " p "\hE2\h82\hA6"
"\\textwon " p "\hE2\h82\hA9"
"\\textdong " p "\hE2\h82\hAB"
"\\texteuro " p "\hE2\h82\hAC"
"\\textpeso " p "\hE2\h82\hB1"
"\\textcelsius " p "\hE2\h84\h83"
"\\textnumero " p "\hE2\h84\h96"
"\\textcircledP " p "\hE2\h84\h97"
"\\textrecipe " p "\hE2\h84\h9E"
"\\textservicemark " p "\hE2\h84\hA0"
"\\texttrademark " p "\hE2\h84\hA2"
"\\textohm " p "\hE2\h84\hA6"
"\\textmho " p "\hE2\h84\hA7"
"\\textestimated " p "\hE2\h84\hAE"
"\\textleftarrow " p "\hE2\h86\h90"
"\\textuparrow " p "\hE2\h86\h91"
"\\textrightarrow " p "\hE2\h86\h92"
"\\textdownarrow " p "\hE2\h86\h93"
"\\textlangle " p "\hE2\h8C\hA9"
"\\textrangle " p "\hE2\h8C\hAA"
"\\textblank " p "\hE2\h90\hA2"
"\\textvisiblespace " p "\hE2\h90\hA3"
"\\textopenbullet " p "\hE2\h97\hA6"
"\\textbigcircle " p "\hE2\h97\hAF"
"\\textmusicalnote " p "\hE2\h99\hAA"
"\\`\\i " p "\hC3\hAC"
"\\'\\i " p "\hC3\hAD"
"\\^\\i " p "\hC3\hAE"
"\\^\\j " p "\hC4\hB5"
"\\~\\i " p "\hC4\hA9"
"\\=\\i " p "\hC4\hAB"
"\\=\\AE " p "\hC7\hA2"
"\\=\\ae " p "\hC7\hA3"
"\\\"\\i " p "\hC3\hAF"
"\\u\\i " p "\hC4\hAD"
"\\v\\i " p "\hC7\h90"
"\\v\\j " p "\hC7\hB0"
"\\k\\i " p "\hC4\hAF"
"\\nobreakspace " p "\hC2\hA0"
"\\textcompwordmark " p "\hE2\h80\h8C"
"\\d\\i " p "\hE1\hBB\h8B"
"\\AA " p "\hC3\h85"
"\\aa " p "\hC3\hA5"
"\\ldots " p "\hE2\h80\hA6"
"\\dots " p "\hE2\h80\hA6"
"\\pounds " p "\hC2\hA3"
"\\S " p "\hC2\hA7"
"\\P " p "\hC2\hB6"
"\\dag " p "\hE2\h80\hA0"
"\\ddag " p "\hE2\h80\hA1"
"\\copyright " p "\hC2\hA9"
"\\guillemotleft " p "\hC2\hAB"
"\\guillemotright " p "\hC2\hBB"
"\\lq " p "\hE2\h80\h98"
"\\rq " p "\hE2\h80\h99"
"\\textdollar " p "$"
"\\textunderscore " p "_"
"\\textbackslash " p "\\"
"\\textbraceleft " p "{"
"\\textbraceright " p "}"
"\\textbar " p "|"
"\\textless " p "<"
"\\textgreater " p ">"
"\\textasciitilde " p "~"
"\\textasciicircum " p "^"
"\\textquotedbl " p "\""
"{\\textexclamdown{}}" p "\hC2\hA1"
"{\\textcent{}}" p "\hC2\hA2"
"{\\textsterling{}}" p "\hC2\hA3"
"{\\textcurrency{}}" p "\hC2\hA4"
"{\\textyen{}}" p "\hC2\hA5"
"{\\textbrokenbar{}}" p "\hC2\hA6"
"{\\textsection{}}" p "\hC2\hA7"
"{\\textasciidieresis{}}" p "\hC2\hA8"
"{\\textcopyright{}}" p "\hC2\hA9"
"{\\textordfeminine{}}" p "\hC2\hAA"
"{\\guillemetleft{}}" p "\hC2\hAB"
"{\\textlnot{}}" p "\hC2\hAC"
"{\\textregistered{}}" p "\hC2\hAE"
"{\\textasciimacron{}}" p "\hC2\hAF"
"{\\textdegree{}}" p "\hC2\hB0"
"{\\textpm{}}" p "\hC2\hB1"
"{\\texttwosuperior{}}" p "\hC2\hB2"
"{\\textthreesuperior{}}" p "\hC2\hB3"
"{\\textasciiacute{}}" p "\hC2\hB4"
"{\\textmu{}}" p "\hC2\hB5"
"{\\textparagraph{}}" p "\hC2\hB6"
"{\\textperiodcentered{}}" p "\hC2\hB7"
"{\\textonesuperior{}}" p "\hC2\hB9"
"{\\textordmasculine{}}" p "\hC2\hBA"
"{\\guillemetright{}}" p "\hC2\hBB"
"{\\textonequarter{}}" p "\hC2\hBC"
"{\\textonehalf{}}" p "\hC2\hBD"
"{\\textthreequarters{}}" p "\hC2\hBE"
"{\\textquestiondown{}}" p "\hC2\hBF"
"{\\AE{}}" p "\hC3\h86"
"{\\DH{}}" p "\hC3\h90"
"{\\texttimes{}}" p "\hC3\h97"
"{\\O{}}" p "\hC3\h98"
"{\\TH{}}" p "\hC3\h9E"
"{\\ss{}}" p "\hC3\h9F"
"{\\ae{}}" p "\hC3\hA6"
"{\\dh{}}" p "\hC3\hB0"
"{\\textdiv{}}" p "\hC3\hB7"
"{\\o{}}" p "\hC3\hB8"
"{\\th{}}" p "\hC3\hBE"
"{\\DJ{}}" p "\hC4\h90"
"{\\dj{}}" p "\hC4\h91"
"{\\i{}}" p "\hC4\hB1"
"{\\IJ{}}" p "\hC4\hB2"
"{\\ij{}}" p "\hC4\hB3"
"{\\L{}}" p "\hC5\h81"
"{\\l{}}" p "\hC5\h82"
"{\\NG{}}" p "\hC5\h8A"
"{\\ng{}}" p "\hC5\h8B"
"{\\OE{}}" p "\hC5\h92"
"{\\oe{}}" p "\hC5\h93"
"{\\textflorin{}}" p "\hC6\h92"
"{\\j{}}" p "\hC8\hB7"
"{\\textasciicaron{}}" p "\hCB\h87"
"{\\textasciibreve{}}" p "\hCB\h98"
"{\\textacutedbl{}}" p "\hCB\h9D"
"{\\textbaht{}}" p "\hE0\hB8\hBF"
"{\\SS{}}" p "\hE1\hBA\h9E"
"{\\textendash{}}" p "\hE2\h80\h93"
"{\\textemdash{}}" p "\hE2\h80\h94"
"{\\textbardbl{}}" p "\hE2\h80\h96"
"{\\textquoteleft{}}" p "\hE2\h80\h98"
"{\\textquoteright{}}" p "\hE2\h80\h99"
"{\\quotesinglbase{}}" p "\hE2\h80\h9A"
"{\\textquotedblleft{}}" p "\hE2\h80\h9C"
"{\\textquotedblright{}}" p "\hE2\h80\h9D"
"{\\quotedblbase{}}" p "\hE2\h80\h9E"
"{\\textdagger{}}" p "\hE2\h80\hA0"
"{\\textdaggerdbl{}}" p "\hE2\h80\hA1"
"{\\textbullet{}}" p "\hE2\h80\hA2"
"{\\textellipsis{}}" p "\hE2\h80\hA6"
"{\\textperthousand{}}" p "\hE2\h80\hB0"
"{\\textpertenthousand{}}" p "\hE2\h80\hB1"
"{\\guilsinglleft{}}" p "\hE2\h80\hB9"
"{\\guilsinglright{}}" p "\hE2\h80\hBA"
"{\\textreferencemark{}}" p "\hE2\h80\hBB"
"{\\textinterrobang{}}" p "\hE2\h80\hBD"
"{\\textfractionsolidus{}}" p "\hE2\h81\h84"
"{\\textasteriskcentered{}}" p "\hE2\h81\h8E"
"{\\textdiscount{}}" p "\hE2\h81\h92"
"{\\textcolonmonetary{}}" p "\hE2\h82\hA1"
"{\\textlira{}}" p "\hE2\h82\hA4"
"{\\textnaira{}}" p "\hE2\h82\hA6"
"{\\textwon{}}" p "\hE2\h82\hA9"
"{\\textdong{}}" p "\hE2\h82\hAB"
"{\\texteuro{}}" p "\hE2\h82\hAC"
"{\\textpeso{}}" p "\hE2\h82\hB1"
"{\\textcelsius{}}" p "\hE2\h84\h83"
"{\\textnumero{}}" p "\hE2\h84\h96"
"{\\textcircledP{}}" p "\hE2\h84\h97"
"{\\textrecipe{}}" p "\hE2\h84\h9E"
"{\\textservicemark{}}" p "\hE2\h84\hA0"
"{\\texttrademark{}}" p "\hE2\h84\hA2"
"{\\textohm{}}" p "\hE2\h84\hA6"
"{\\textmho{}}" p "\hE2\h84\hA7"
"{\\textestimated{}}" p "\hE2\h84\hAE"
"{\\textleftarrow{}}" p "\hE2\h86\h90"
"{\\textuparrow{}}" p "\hE2\h86\h91"
"{\\textrightarrow{}}" p "\hE2\h86\h92"
"{\\textdownarrow{}}" p "\hE2\h86\h93"
"{\\textlangle{}}" p "\hE2\h8C\hA9"
"{\\textrangle{}}" p "\hE2\h8C\hAA"
"{\\textblank{}}" p "\hE2\h90\hA2"
"{\\textvisiblespace{}}" p "\hE2\h90\hA3"
"{\\textopenbullet{}}" p "\hE2\h97\hA6"
"{\\textbigcircle{}}" p "\hE2\h97\hAF"
"{\\textmusicalnote{}}" p "\hE2\h99\hAA"
"{\\textexclamdown}" p "\hC2\hA1"
"{\\textcent}" p "\hC2\hA2"
"{\\textsterling}" p "\hC2\hA3"
"{\\textcurrency}" p "\hC2\hA4"
"{\\textyen}" p "\hC2\hA5"
"{\\textbrokenbar}" p "\hC2\hA6"
"{\\textsection}" p "\hC2\hA7"
"{\\textasciidieresis}" p "\hC2\hA8"
"{\\textcopyright}" p "\hC2\hA9"
"{\\textordfeminine}" p "\hC2\hAA"
"{\\guillemetleft}" p "\hC2\hAB"
"{\\textlnot}" p "\hC2\hAC"
"{\\textregistered}" p "\hC2\hAE"
"{\\textasciimacron}" p "\hC2\hAF"
"{\\textdegree}" p "\hC2\hB0"
"{\\textpm}" p "\hC2\hB1"
"{\\texttwosuperior}" p "\hC2\hB2"
"{\\textthreesuperior}" p "\hC2\hB3"
"{\\textasciiacute}" p "\hC2\hB4"
"{\\textmu}" p "\hC2\hB5"
"{\\textparagraph}" p "\hC2\hB6"
"{\\textperiodcentered}" p "\hC2\hB7"
"{\\textonesuperior}" p "\hC2\hB9"
"{\\textordmasculine}" p "\hC2\hBA"
"{\\guillemetright}" p "\hC2\hBB"
"{\\textonequarter}" p "\hC2\hBC"
"{\\textonehalf}" p "\hC2\hBD"
"{\\textthreequarters}" p "\hC2\hBE"
"{\\textquestiondown}" p "\hC2\hBF"
"{\\AE}" p "\hC3\h86"
"{\\DH}" p "\hC3\h90"
"{\\texttimes}" p "\hC3\h97"
"{\\O}" p "\hC3\h98"
"{\\TH}" p "\hC3\h9E"
"{\\ss}" p "\hC3\h9F"
"{\\ae}" p "\hC3\hA6"
"{\\dh}" p "\hC3\hB0"
"{\\textdiv}" p "\hC3\hB7"
"{\\o}" p "\hC3\hB8"
"{\\th}" p "\hC3\hBE"
"{\\DJ}" p "\hC4\h90"
"{\\dj}" p "\hC4\h91"
"{\\i}" p "\hC4\hB1"
"{\\IJ}" p "\hC4\hB2"
"{\\ij}" p "\hC4\hB3"
"{\\L}" p "\hC5\h81"
"{\\l}" p "\hC5\h82"
"{\\NG}" p "\hC5\h8A"
"{\\ng}" p "\hC5\h8B"
"{\\OE}" p "\hC5\h92"
"{\\oe}" p "\hC5\h93"
"{\\textflorin}" p "\hC6\h92"
"{\\j}" p "\hC8\hB7"
"{\\textasciicaron}" p "\hCB\h87"
"{\\textasciibreve}" p "\hCB\h98"
"{\\textacutedbl}" p "\hCB\h9D"
"{\\textbaht}" p "\hE0\hB8\hBF"
"{\\SS}" p "\hE1\hBA\h9E"
"{\\textendash}" p "\hE2\h80\h93"
"{\\textemdash}" p "\hE2\h80\h94"
"{\\textbardbl}" p "\hE2\h80\h96"
"{\\textquoteleft}" p "\hE2\h80\h98"
"{\\textquoteright}" p "\hE2\h80\h99"
"{\\quotesinglbase}" p "\hE2\h80\h9A"
"{\\textquotedblleft}" p "\hE2\h80\h9C"
"{\\textquotedblright}" p "\hE2\h80\h9D"
"{\\quotedblbase}" p "\hE2\h80\h9E"
"{\\textdagger}" p "\hE2\h80\hA0"
"{\\textdaggerdbl}" p "\hE2\h80\hA1"
"{\\textbullet}" p "\hE2\h80\hA2"
"{\\textellipsis}" p "\hE2\h80\hA6"
"{\\textperthousand}" p "\hE2\h80\hB0"
"{\\textpertenthousand}" p "\hE2\h80\hB1"
"{\\guilsinglleft}" p "\hE2\h80\hB9"
"{\\guilsinglright}" p "\hE2\h80\hBA"
"{\\textreferencemark}" p "\hE2\h80\hBB"
"{\\textinterrobang}" p "\hE2\h80\hBD"
"{\\textfractionsolidus}" p "\hE2\h81\h84"
"{\\textasteriskcentered}" p "\hE2\h81\h8E"
"{\\textdiscount}" p "\hE2\h81\h92"
"{\\textcolonmonetary}" p "\hE2\h82\hA1"
"{\\textlira}" p "\hE2\h82\hA4"
"{\\textnaira}" p "\hE2\h82\hA6"
"{\\textwon}" p "\hE2\h82\hA9"
"{\\textdong}" p "\hE2\h82\hAB"
"{\\texteuro}" p "\hE2\h82\hAC"
"{\\textpeso}" p "\hE2\h82\hB1"
"{\\textcelsius}" p "\hE2\h84\h83"
"{\\textnumero}" p "\hE2\h84\h96"
"{\\textcircledP}" p "\hE2\h84\h97"
"{\\textrecipe}" p "\hE2\h84\h9E"
"{\\textservicemark}" p "\hE2\h84\hA0"
"{\\texttrademark}" p "\hE2\h84\hA2"
"{\\textohm}" p "\hE2\h84\hA6"
"{\\textmho}" p "\hE2\h84\hA7"
"{\\textestimated}" p "\hE2\h84\hAE"
"{\\textleftarrow}" p "\hE2\h86\h90"
"{\\textuparrow}" p "\hE2\h86\h91"
"{\\textrightarrow}" p "\hE2\h86\h92"
"{\\textdownarrow}" p "\hE2\h86\h93"
"{\\textlangle}" p "\hE2\h8C\hA9"
"{\\textrangle}" p "\hE2\h8C\hAA"
"{\\textblank}" p "\hE2\h90\hA2"
"{\\textvisiblespace}" p "\hE2\h90\hA3"
"{\\textopenbullet}" p "\hE2\h97\hA6"
"{\\textbigcircle}" p "\hE2\h97\hAF"
"{\\textmusicalnote}" p "\hE2\h99\hAA"
"{\\.{}}" p "\hCB\h99"
"{\\k{}}" p "\hCB\h9B"
"{\\mbox{-}}" p "\hE2\h80\h91"
"{\\`A}" p "\hC3\h80"
"{\\`E}" p "\hC3\h88"
"{\\`I}" p "\hC3\h8C"
"{\\`O}" p "\hC3\h92"
"{\\`U}" p "\hC3\h99"
"{\\`a}" p "\hC3\hA0"
"{\\`e}" p "\hC3\hA8"
"{\\`o}" p "\hC3\hB2"
"{\\`u}" p "\hC3\hB9"
"{\\`Y}" p "\hE1\hBB\hB2"
"{\\`y}" p "\hE1\hBB\hB3"
"{\\`{A}}" p "\hC3\h80"
"{\\`{E}}" p "\hC3\h88"
"{\\`{I}}" p "\hC3\h8C"
"{\\`{O}}" p "\hC3\h92"
"{\\`{U}}" p "\hC3\h99"
"{\\`{a}}" p "\hC3\hA0"
"{\\`{e}}" p "\hC3\hA8"
"{\\`{o}}" p "\hC3\hB2"
"{\\`{u}}" p "\hC3\hB9"
"{\\`{Y}}" p "\hE1\hBB\hB2"
"{\\`{y}}" p "\hE1\hBB\hB3"
"{\\`i}" p "\hC3\hAC"
"{\\`{i}}" p "\hC3\hAC"
"{\\`{\\i}}" p "\hC3\hAC"
"{\\`\\i{}}" p "\hC3\hAC"
"{\\`\\i}" p "\hC3\hAC"
"{\\'A}" p "\hC3\h81"
"{\\'E}" p "\hC3\h89"
"{\\'I}" p "\hC3\h8D"
"{\\'O}" p "\hC3\h93"
"{\\'U}" p "\hC3\h9A"
"{\\'Y}" p "\hC3\h9D"
"{\\'a}" p "\hC3\hA1"
"{\\'e}" p "\hC3\hA9"
"{\\'o}" p "\hC3\hB3"
"{\\'u}" p "\hC3\hBA"
"{\\'y}" p "\hC3\hBD"
"{\\'C}" p "\hC4\h86"
"{\\'c}" p "\hC4\h87"
"{\\'L}" p "\hC4\hB9"
"{\\'l}" p "\hC4\hBA"
"{\\'N}" p "\hC5\h83"
"{\\'n}" p "\hC5\h84"
"{\\'R}" p "\hC5\h94"
"{\\'r}" p "\hC5\h95"
"{\\'S}" p "\hC5\h9A"
"{\\'s}" p "\hC5\h9B"
"{\\'Z}" p "\hC5\hB9"
"{\\'z}" p "\hC5\hBA"
"{\\'G}" p "\hC7\hB4"
"{\\'g}" p "\hC7\hB5"
"{\\'K}" p "\hE1\hB8\hB0"
"{\\'k}" p "\hE1\hB8\hB1"
"{\\'{A}}" p "\hC3\h81"
"{\\'{E}}" p "\hC3\h89"
"{\\'{I}}" p "\hC3\h8D"
"{\\'{O}}" p "\hC3\h93"
"{\\'{U}}" p "\hC3\h9A"
"{\\'{Y}}" p "\hC3\h9D"
"{\\'{a}}" p "\hC3\hA1"
"{\\'{e}}" p "\hC3\hA9"
"{\\'{o}}" p "\hC3\hB3"
"{\\'{u}}" p "\hC3\hBA"
"{\\'{y}}" p "\hC3\hBD"
"{\\'{C}}" p "\hC4\h86"
"{\\'{c}}" p "\hC4\h87"
"{\\'{L}}" p "\hC4\hB9"
"{\\'{l}}" p "\hC4\hBA"
"{\\'{N}}" p "\hC5\h83"
"{\\'{n}}" p "\hC5\h84"
"{\\'{R}}" p "\hC5\h94"
"{\\'{r}}" p "\hC5\h95"
"{\\'{S}}" p "\hC5\h9A"
"{\\'{s}}" p "\hC5\h9B"
"{\\'{Z}}" p "\hC5\hB9"
"{\\'{z}}" p "\hC5\hBA"
"{\\'{G}}" p "\hC7\hB4"
"{\\'{g}}" p "\hC7\hB5"
"{\\'{K}}" p "\hE1\hB8\hB0"
"{\\'{k}}" p "\hE1\hB8\hB1"
"{\\'i}" p "\hC3\hAD"
"{\\'{i}}" p "\hC3\hAD"
"{\\'{\\i}}" p "\hC3\hAD"
"{\\'\\i{}}" p "\hC3\hAD"
"{\\'\\i}" p "\hC3\hAD"
"{\\^A}" p "\hC3\h82"
"{\\^E}" p "\hC3\h8A"
"{\\^I}" p "\hC3\h8E"
"{\\^O}" p "\hC3\h94"
"{\\^U}" p "\hC3\h9B"
"{\\^a}" p "\hC3\hA2"
"{\\^e}" p "\hC3\hAA"
"{\\^o}" p "\hC3\hB4"
"{\\^u}" p "\hC3\hBB"
"{\\^C}" p "\hC4\h88"
"{\\^c}" p "\hC4\h89"
"{\\^G}" p "\hC4\h9C"
"{\\^g}" p "\hC4\h9D"
"{\\^H}" p "\hC4\hA4"
"{\\^h}" p "\hC4\hA5"
"{\\^J}" p "\hC4\hB4"
"{\\^S}" p "\hC5\h9C"
"{\\^s}" p "\hC5\h9D"
"{\\^W}" p "\hC5\hB4"
"{\\^w}" p "\hC5\hB5"
"{\\^Y}" p "\hC5\hB6"
"{\\^y}" p "\hC5\hB7"
"{\\^Z}" p "\hE1\hBA\h90"
"{\\^z}" p "\hE1\hBA\h91"
"{\\^{A}}" p "\hC3\h82"
"{\\^{E}}" p "\hC3\h8A"
"{\\^{I}}" p "\hC3\h8E"
"{\\^{O}}" p "\hC3\h94"
"{\\^{U}}" p "\hC3\h9B"
"{\\^{a}}" p "\hC3\hA2"
"{\\^{e}}" p "\hC3\hAA"
"{\\^{o}}" p "\hC3\hB4"
"{\\^{u}}" p "\hC3\hBB"
"{\\^{C}}" p "\hC4\h88"
"{\\^{c}}" p "\hC4\h89"
"{\\^{G}}" p "\hC4\h9C"
"{\\^{g}}" p "\hC4\h9D"
"{\\^{H}}" p "\hC4\hA4"
"{\\^{h}}" p "\hC4\hA5"
"{\\^{J}}" p "\hC4\hB4"
"{\\^{S}}" p "\hC5\h9C"
"{\\^{s}}" p "\hC5\h9D"
"{\\^{W}}" p "\hC5\hB4"
"{\\^{w}}" p "\hC5\hB5"
"{\\^{Y}}" p "\hC5\hB6"
"{\\^{y}}" p "\hC5\hB7"
"{\\^{Z}}" p "\hE1\hBA\h90"
"{\\^{z}}" p "\hE1\hBA\h91"
"{\\^i}" p "\hC3\hAE"
"{\\^j}" p "\hC4\hB5"
"{\\^{i}}" p "\hC3\hAE"
"{\\^{j}}" p "\hC4\hB5"
"{\\^{\\i}}" p "\hC3\hAE"
"{\\^{\\j}}" p "\hC4\hB5"
"{\\^\\i{}}" p "\hC3\hAE"
"{\\^\\j{}}" p "\hC4\hB5"
"{\\^\\i}" p "\hC3\hAE"
"{\\^\\j}" p "\hC4\hB5"
"{\\~A}" p "\hC3\h83"
"{\\~N}" p "\hC3\h91"
"{\\~O}" p "\hC3\h95"
"{\\~a}" p "\hC3\hA3"
"{\\~n}" p "\hC3\hB1"
"{\\~o}" p "\hC3\hB5"
"{\\~I}" p "\hC4\hA8"
"{\\~U}" p "\hC5\hA8"
"{\\~u}" p "\hC5\hA9"
"{\\~{A}}" p "\hC3\h83"
"{\\~{N}}" p "\hC3\h91"
"{\\~{O}}" p "\hC3\h95"
"{\\~{a}}" p "\hC3\hA3"
"{\\~{n}}" p "\hC3\hB1"
"{\\~{o}}" p "\hC3\hB5"
"{\\~{I}}" p "\hC4\hA8"
"{\\~{U}}" p "\hC5\hA8"
"{\\~{u}}" p "\hC5\hA9"
"{\\~i}" p "\hC4\hA9"
"{\\~{i}}" p "\hC4\hA9"
"{\\~{\\i}}" p "\hC4\hA9"
"{\\~\\i{}}" p "\hC4\hA9"
"{\\~\\i}" p "\hC4\hA9"
"{\\=A}" p "\hC4\h80"
"{\\=a}" p "\hC4\h81"
"{\\=E}" p "\hC4\h92"
"{\\=e}" p "\hC4\h93"
"{\\=I}" p "\hC4\hAA"
"{\\=O}" p "\hC5\h8C"
"{\\=o}" p "\hC5\h8D"
"{\\=U}" p "\hC5\hAA"
"{\\=u}" p "\hC5\hAB"
"{\\=Y}" p "\hC8\hB2"
"{\\=y}" p "\hC8\hB3"
"{\\=G}" p "\hE1\hB8\hA0"
"{\\=g}" p "\hE1\hB8\hA1"
"{\\={A}}" p "\hC4\h80"
"{\\={a}}" p "\hC4\h81"
"{\\={E}}" p "\hC4\h92"
"{\\={e}}" p "\hC4\h93"
"{\\={I}}" p "\hC4\hAA"
"{\\={O}}" p "\hC5\h8C"
"{\\={o}}" p "\hC5\h8D"
"{\\={U}}" p "\hC5\hAA"
"{\\={u}}" p "\hC5\hAB"
"{\\={Y}}" p "\hC8\hB2"
"{\\={y}}" p "\hC8\hB3"
"{\\={G}}" p "\hE1\hB8\hA0"
"{\\={g}}" p "\hE1\hB8\hA1"
"{\\=i}" p "\hC4\hAB"
"{\\={i}}" p "\hC4\hAB"
"{\\={\\i}}" p "\hC4\hAB"
"{\\=\\i{}}" p "\hC4\hAB"
"{\\=\\i}" p "\hC4\hAB"
"{\\={\\AE}}" p "\hC7\hA2"
"{\\={\\ae}}" p "\hC7\hA3"
"{\\=\\AE{}}" p "\hC7\hA2"
"{\\=\\ae{}}" p "\hC7\hA3"
"{\\=\\AE}" p "\hC7\hA2"
"{\\=\\ae}" p "\hC7\hA3"
"{\\.C}" p "\hC4\h8A"
"{\\.c}" p "\hC4\h8B"
"{\\.E}" p "\hC4\h96"
"{\\.e}" p "\hC4\h97"
"{\\.G}" p "\hC4\hA0"
"{\\.g}" p "\hC4\hA1"
"{\\.I}" p "\hC4\hB0"
"{\\.Z}" p "\hC5\hBB"
"{\\.z}" p "\hC5\hBC"
"{\\.B}" p "\hE1\hB8\h82"
"{\\.b}" p "\hE1\hB8\h83"
"{\\.F}" p "\hE1\hB8\h9E"
"{\\.f}" p "\hE1\hB8\h9F"
"{\\.n}" p "\hE1\hB9\h85"
"{\\.Y}" p "\hE1\hBA\h8E"
"{\\.y}" p "\hE1\hBA\h8F"
"{\\.{C}}" p "\hC4\h8A"
"{\\.{c}}" p "\hC4\h8B"
"{\\.{E}}" p "\hC4\h96"
"{\\.{e}}" p "\hC4\h97"
"{\\.{G}}" p "\hC4\hA0"
"{\\.{g}}" p "\hC4\hA1"
"{\\.{I}}" p "\hC4\hB0"
"{\\.{Z}}" p "\hC5\hBB"
"{\\.{z}}" p "\hC5\hBC"
"{\\.{B}}" p "\hE1\hB8\h82"
"{\\.{b}}" p "\hE1\hB8\h83"
"{\\.{F}}" p "\hE1\hB8\h9E"
"{\\.{f}}" p "\hE1\hB8\h9F"
"{\\.{n}}" p "\hE1\hB9\h85"
"{\\.{Y}}" p "\hE1\hBA\h8E"
"{\\.{y}}" p "\hE1\hBA\h8F"
"{\\\"A}" p "\hC3\h84"
"{\\\"E}" p "\hC3\h8B"
"{\\\"I}" p "\hC3\h8F"
"{\\\"O}" p "\hC3\h96"
"{\\\"U}" p "\hC3\h9C"
"{\\\"a}" p "\hC3\hA4"
"{\\\"e}" p "\hC3\hAB"
"{\\\"o}" p "\hC3\hB6"
"{\\\"u}" p "\hC3\hBC"
"{\\\"y}" p "\hC3\hBF"
"{\\\"Y}" p "\hC5\hB8"
"{\\\"{A}}" p "\hC3\h84"
"{\\\"{E}}" p "\hC3\h8B"
"{\\\"{I}}" p "\hC3\h8F"
"{\\\"{O}}" p "\hC3\h96"
"{\\\"{U}}" p "\hC3\h9C"
"{\\\"{a}}" p "\hC3\hA4"
"{\\\"{e}}" p "\hC3\hAB"
"{\\\"{o}}" p "\hC3\hB6"
"{\\\"{u}}" p "\hC3\hBC"
"{\\\"{y}}" p "\hC3\hBF"
"{\\\"{Y}}" p "\hC5\hB8"
"{\\\"i}" p "\hC3\hAF"
"{\\\"{i}}" p "\hC3\hAF"
"{\\\"{\\i}}" p "\hC3\hAF"
"{\\\"\\i{}}" p "\hC3\hAF"
"{\\\"\\i}" p "\hC3\hAF"
"{\\u{A}}" p "\hC4\h82"
"{\\u{a}}" p "\hC4\h83"
"{\\u{E}}" p "\hC4\h94"
"{\\u{e}}" p "\hC4\h95"
"{\\u{G}}" p "\hC4\h9E"
"{\\u{g}}" p "\hC4\h9F"
"{\\u{I}}" p "\hC4\hAC"
"{\\u{O}}" p "\hC5\h8E"
"{\\u{o}}" p "\hC5\h8F"
"{\\u{U}}" p "\hC5\hAC"
"{\\u{u}}" p "\hC5\hAD"
"{\\u A}" p "\hC4\h82"
"{\\u a}" p "\hC4\h83"
"{\\u E}" p "\hC4\h94"
"{\\u e}" p "\hC4\h95"
"{\\u G}" p "\hC4\h9E"
"{\\u g}" p "\hC4\h9F"
"{\\u I}" p "\hC4\hAC"
"{\\u O}" p "\hC5\h8E"
"{\\u o}" p "\hC5\h8F"
"{\\u U}" p "\hC5\hAC"
"{\\u u}" p "\hC5\hAD"
"{\\u{i}}" p "\hC4\hAD"
"{\\u i}" p "\hC4\hAD"
"{\\u{\\i}}" p "\hC4\hAD"
"{\\u\\i{}}" p "\hC4\hAD"
"{\\u \\i}" p "\hC4\hAD"
"{\\u\\i}" p "\hC4\hAD"
"{\\v{C}}" p "\hC4\h8C"
"{\\v{c}}" p "\hC4\h8D"
"{\\v{D}}" p "\hC4\h8E"
"{\\v{d}}" p "\hC4\h8F"
"{\\v{E}}" p "\hC4\h9A"
"{\\v{e}}" p "\hC4\h9B"
"{\\v{L}}" p "\hC4\hBD"
"{\\v{l}}" p "\hC4\hBE"
"{\\v{N}}" p "\hC5\h87"
"{\\v{n}}" p "\hC5\h88"
"{\\v{R}}" p "\hC5\h98"
"{\\v{r}}" p "\hC5\h99"
"{\\v{S}}" p "\hC5\hA0"
"{\\v{s}}" p "\hC5\hA1"
"{\\v{T}}" p "\hC5\hA4"
"{\\v{t}}" p "\hC5\hA5"
"{\\v{Z}}" p "\hC5\hBD"
"{\\v{z}}" p "\hC5\hBE"
"{\\v{A}}" p "\hC7\h8D"
"{\\v{a}}" p "\hC7\h8E"
"{\\v{I}}" p "\hC7\h8F"
"{\\v{O}}" p "\hC7\h91"
"{\\v{o}}" p "\hC7\h92"
"{\\v{U}}" p "\hC7\h93"
"{\\v{u}}" p "\hC7\h94"
"{\\v{G}}" p "\hC7\hA6"
"{\\v{g}}" p "\hC7\hA7"
"{\\v{K}}" p "\hC7\hA8"
"{\\v{k}}" p "\hC7\hA9"
"{\\v C}" p "\hC4\h8C"
"{\\v c}" p "\hC4\h8D"
"{\\v D}" p "\hC4\h8E"
"{\\v d}" p "\hC4\h8F"
"{\\v E}" p "\hC4\h9A"
"{\\v e}" p "\hC4\h9B"
"{\\v L}" p "\hC4\hBD"
"{\\v l}" p "\hC4\hBE"
"{\\v N}" p "\hC5\h87"
"{\\v n}" p "\hC5\h88"
"{\\v R}" p "\hC5\h98"
"{\\v r}" p "\hC5\h99"
"{\\v S}" p "\hC5\hA0"
"{\\v s}" p "\hC5\hA1"
"{\\v T}" p "\hC5\hA4"
"{\\v t}" p "\hC5\hA5"
"{\\v Z}" p "\hC5\hBD"
"{\\v z}" p "\hC5\hBE"
"{\\v A}" p "\hC7\h8D"
"{\\v a}" p "\hC7\h8E"
"{\\v I}" p "\hC7\h8F"
"{\\v O}" p "\hC7\h91"
"{\\v o}" p "\hC7\h92"
"{\\v U}" p "\hC7\h93"
"{\\v u}" p "\hC7\h94"
"{\\v G}" p "\hC7\hA6"
"{\\v g}" p "\hC7\hA7"
"{\\v K}" p "\hC7\hA8"
"{\\v k}" p "\hC7\hA9"
"{\\v{i}}" p "\hC7\h90"
"{\\v{j}}" p "\hC7\hB0"
"{\\v i}" p "\hC7\h90"
"{\\v j}" p "\hC7\hB0"
"{\\v{\\i}}" p "\hC7\h90"
"{\\v{\\j}}" p "\hC7\hB0"
"{\\v\\i{}}" p "\hC7\h90"
"{\\v\\j{}}" p "\hC7\hB0"
"{\\v \\i}" p "\hC7\h90"
"{\\v \\j}" p "\hC7\hB0"
"{\\v\\i}" p "\hC7\h90"
"{\\v\\j}" p "\hC7\hB0"
"{\\r{A}}" p "\hC3\h85"
"{\\r{a}}" p "\hC3\hA5"
"{\\r{U}}" p "\hC5\hAE"
"{\\r{u}}" p "\hC5\hAF"
"{\\r A}" p "\hC3\h85"
"{\\r a}" p "\hC3\hA5"
"{\\r U}" p "\hC5\hAE"
"{\\r u}" p "\hC5\hAF"
"{\\H{O}}" p "\hC5\h90"
"{\\H{o}}" p "\hC5\h91"
"{\\H{U}}" p "\hC5\hB0"
"{\\H{u}}" p "\hC5\hB1"
"{\\H O}" p "\hC5\h90"
"{\\H o}" p "\hC5\h91"
"{\\H U}" p "\hC5\hB0"
"{\\H u}" p "\hC5\hB1"
"{\\d{d}}" p "\hE1\hB8\h8D"
"{\\d{h}}" p "\hE1\hB8\hA5"
"{\\d{l}}" p "\hE1\hB8\hB7"
"{\\d{m}}" p "\hE1\hB9\h83"
"{\\d{n}}" p "\hE1\hB9\h87"
"{\\d{r}}" p "\hE1\hB9\h9B"
"{\\d{s}}" p "\hE1\hB9\hA3"
"{\\d{t}}" p "\hE1\hB9\hAD"
"{\\d d}" p "\hE1\hB8\h8D"
"{\\d h}" p "\hE1\hB8\hA5"
"{\\d l}" p "\hE1\hB8\hB7"
"{\\d m}" p "\hE1\hB9\h83"
"{\\d n}" p "\hE1\hB9\h87"
"{\\d r}" p "\hE1\hB9\h9B"
"{\\d s}" p "\hE1\hB9\hA3"
"{\\d t}" p "\hE1\hB9\hAD"
"{\\c{C}}" p "\hC3\h87"
"{\\c{c}}" p "\hC3\hA7"
"{\\c{G}}" p "\hC4\hA2"
"{\\c{g}}" p "\hC4\hA3"
"{\\c{K}}" p "\hC4\hB6"
"{\\c{k}}" p "\hC4\hB7"
"{\\c{L}}" p "\hC4\hBB"
"{\\c{l}}" p "\hC4\hBC"
"{\\c{N}}" p "\hC5\h85"
"{\\c{n}}" p "\hC5\h86"
"{\\c{R}}" p "\hC5\h96"
"{\\c{r}}" p "\hC5\h97"
"{\\c{S}}" p "\hC5\h9E"
"{\\c{s}}" p "\hC5\h9F"
"{\\c{T}}" p "\hC5\hA2"
"{\\c{t}}" p "\hC5\hA3"
"{\\c C}" p "\hC3\h87"
"{\\c c}" p "\hC3\hA7"
"{\\c G}" p "\hC4\hA2"
"{\\c g}" p "\hC4\hA3"
"{\\c K}" p "\hC4\hB6"
"{\\c k}" p "\hC4\hB7"
"{\\c L}" p "\hC4\hBB"
"{\\c l}" p "\hC4\hBC"
"{\\c N}" p "\hC5\h85"
"{\\c n}" p "\hC5\h86"
"{\\c R}" p "\hC5\h96"
"{\\c r}" p "\hC5\h97"
"{\\c S}" p "\hC5\h9E"
"{\\c s}" p "\hC5\h9F"
"{\\c T}" p "\hC5\hA2"
"{\\c t}" p "\hC5\hA3"
"{\\k{A}}" p "\hC4\h84"
"{\\k{a}}" p "\hC4\h85"
"{\\k{E}}" p "\hC4\h98"
"{\\k{e}}" p "\hC4\h99"
"{\\k{I}}" p "\hC4\hAE"
"{\\k{U}}" p "\hC5\hB2"
"{\\k{u}}" p "\hC5\hB3"
"{\\k{O}}" p "\hC7\hAA"
"{\\k{o}}" p "\hC7\hAB"
"{\\k A}" p "\hC4\h84"
"{\\k a}" p "\hC4\h85"
"{\\k E}" p "\hC4\h98"
"{\\k e}" p "\hC4\h99"
"{\\k I}" p "\hC4\hAE"
"{\\k U}" p "\hC5\hB2"
"{\\k u}" p "\hC5\hB3"
"{\\k O}" p "\hC7\hAA"
"{\\k o}" p "\hC7\hAB"
"{\\k{i}}" p "\hC4\hAF"
"{\\k i}" p "\hC4\hAF"
"{\\k{\\i}}" p "\hC4\hAF"
"{\\k\\i{}}" p "\hC4\hAF"
"{\\k \\i}" p "\hC4\hAF"
"{\\k\\i}" p "\hC4\hAF"
"{\\textcommabelow{S}}" p "\hC8\h98"
"{\\textcommabelow{s}}" p "\hC8\h99"
"{\\textcommabelow{T}}" p "\hC8\h9A"
"{\\textcommabelow{t}}" p "\hC8\h9B"
"{\\textcommabelow S}" p "\hC8\h98"
"{\\textcommabelow s}" p "\hC8\h99"
"{\\textcommabelow T}" p "\hC8\h9A"
"{\\textcommabelow t}" p "\hC8\h9B"
"{\\nobreakspace{}}" p "\hC2\hA0"
"{\\textcompwordmark{}}" p "\hE2\h80\h8C"
"{\\nobreakspace}" p "\hC2\hA0"
"{\\textcompwordmark}" p "\hE2\h80\h8C"
"{\\-}" p "\hC2\hAD"
"{\\`N}" p "\hC7\hB8"
"{\\`n}" p "\hC7\hB9"
"{\\`W}" p "\hE1\hBA\h80"
"{\\`w}" p "\hE1\hBA\h81"
"{\\`{N}}" p "\hC7\hB8"
"{\\`{n}}" p "\hC7\hB9"
"{\\`{W}}" p "\hE1\hBA\h80"
"{\\`{w}}" p "\hE1\hBA\h81"
"{\\'M}" p "\hE1\hB8\hBE"
"{\\'m}" p "\hE1\hB8\hBF"
"{\\'P}" p "\hE1\hB9\h94"
"{\\'p}" p "\hE1\hB9\h95"
"{\\'W}" p "\hE1\hBA\h82"
"{\\'w}" p "\hE1\hBA\h83"
"{\\'{M}}" p "\hE1\hB8\hBE"
"{\\'{m}}" p "\hE1\hB8\hBF"
"{\\'{P}}" p "\hE1\hB9\h94"
"{\\'{p}}" p "\hE1\hB9\h95"
"{\\'{W}}" p "\hE1\hBA\h82"
"{\\'{w}}" p "\hE1\hBA\h83"
"{\\~V}" p "\hE1\hB9\hBC"
"{\\~v}" p "\hE1\hB9\hBD"
"{\\~E}" p "\hE1\hBA\hBC"
"{\\~e}" p "\hE1\hBA\hBD"
"{\\~Y}" p "\hE1\hBB\hB8"
"{\\~y}" p "\hE1\hBB\hB9"
"{\\~{V}}" p "\hE1\hB9\hBC"
"{\\~{v}}" p "\hE1\hB9\hBD"
"{\\~{E}}" p "\hE1\hBA\hBC"
"{\\~{e}}" p "\hE1\hBA\hBD"
"{\\~{Y}}" p "\hE1\hBB\hB8"
"{\\~{y}}" p "\hE1\hBB\hB9"
"{\\.A}" p "\hC8\hA6"
"{\\.a}" p "\hC8\hA7"
"{\\.O}" p "\hC8\hAE"
"{\\.o}" p "\hC8\hAF"
"{\\.D}" p "\hE1\hB8\h8A"
"{\\.d}" p "\hE1\hB8\h8B"
"{\\.H}" p "\hE1\hB8\hA2"
"{\\.h}" p "\hE1\hB8\hA3"
"{\\.M}" p "\hE1\hB9\h80"
"{\\.m}" p "\hE1\hB9\h81"
"{\\.N}" p "\hE1\hB9\h84"
"{\\.P}" p "\hE1\hB9\h96"
"{\\.p}" p "\hE1\hB9\h97"
"{\\.R}" p "\hE1\hB9\h98"
"{\\.r}" p "\hE1\hB9\h99"
"{\\.S}" p "\hE1\hB9\hA0"
"{\\.s}" p "\hE1\hB9\hA1"
"{\\.T}" p "\hE1\hB9\hAA"
"{\\.t}" p "\hE1\hB9\hAB"
"{\\.W}" p "\hE1\hBA\h86"
"{\\.w}" p "\hE1\hBA\h87"
"{\\.X}" p "\hE1\hBA\h8A"
"{\\.x}" p "\hE1\hBA\h8B"
"{\\.{A}}" p "\hC8\hA6"
"{\\.{a}}" p "\hC8\hA7"
"{\\.{O}}" p "\hC8\hAE"
"{\\.{o}}" p "\hC8\hAF"
"{\\.{D}}" p "\hE1\hB8\h8A"
"{\\.{d}}" p "\hE1\hB8\h8B"
"{\\.{H}}" p "\hE1\hB8\hA2"
"{\\.{h}}" p "\hE1\hB8\hA3"
"{\\.{M}}" p "\hE1\hB9\h80"
"{\\.{m}}" p "\hE1\hB9\h81"
"{\\.{N}}" p "\hE1\hB9\h84"
"{\\.{P}}" p "\hE1\hB9\h96"
"{\\.{p}}" p "\hE1\hB9\h97"
"{\\.{R}}" p "\hE1\hB9\h98"
"{\\.{r}}" p "\hE1\hB9\h99"
"{\\.{S}}" p "\hE1\hB9\hA0"
"{\\.{s}}" p "\hE1\hB9\hA1"
"{\\.{T}}" p "\hE1\hB9\hAA"
"{\\.{t}}" p "\hE1\hB9\hAB"
"{\\.{W}}" p "\hE1\hBA\h86"
"{\\.{w}}" p "\hE1\hBA\h87"
"{\\.{X}}" p "\hE1\hBA\h8A"
"{\\.{x}}" p "\hE1\hBA\h8B"
"{\\\"H}" p "\hE1\hB8\hA6"
"{\\\"h}" p "\hE1\hB8\hA7"
"{\\\"W}" p "\hE1\hBA\h84"
"{\\\"w}" p "\hE1\hBA\h85"
"{\\\"X}" p "\hE1\hBA\h8C"
"{\\\"x}" p "\hE1\hBA\h8D"
"{\\\"t}" p "\hE1\hBA\h97"
"{\\\"{H}}" p "\hE1\hB8\hA6"
"{\\\"{h}}" p "\hE1\hB8\hA7"
"{\\\"{W}}" p "\hE1\hBA\h84"
"{\\\"{w}}" p "\hE1\hBA\h85"
"{\\\"{X}}" p "\hE1\hBA\h8C"
"{\\\"{x}}" p "\hE1\hBA\h8D"
"{\\\"{t}}" p "\hE1\hBA\h97"
"{\\v{H}}" p "\hC8\h9E"
"{\\v{h}}" p "\hC8\h9F"
"{\\v H}" p "\hC8\h9E"
"{\\v h}" p "\hC8\h9F"
"{\\r{w}}" p "\hE1\hBA\h98"
"{\\r{y}}" p "\hE1\hBA\h99"
"{\\r w}" p "\hE1\hBA\h98"
"{\\r y}" p "\hE1\hBA\h99"
"{\\d{B}}" p "\hE1\hB8\h84"
"{\\d{b}}" p "\hE1\hB8\h85"
"{\\d{D}}" p "\hE1\hB8\h8C"
"{\\d{H}}" p "\hE1\hB8\hA4"
"{\\d{K}}" p "\hE1\hB8\hB2"
"{\\d{k}}" p "\hE1\hB8\hB3"
"{\\d{L}}" p "\hE1\hB8\hB6"
"{\\d{M}}" p "\hE1\hB9\h82"
"{\\d{N}}" p "\hE1\hB9\h86"
"{\\d{R}}" p "\hE1\hB9\h9A"
"{\\d{S}}" p "\hE1\hB9\hA2"
"{\\d{T}}" p "\hE1\hB9\hAC"
"{\\d{V}}" p "\hE1\hB9\hBE"
"{\\d{v}}" p "\hE1\hB9\hBF"
"{\\d{W}}" p "\hE1\hBA\h88"
"{\\d{w}}" p "\hE1\hBA\h89"
"{\\d{Z}}" p "\hE1\hBA\h92"
"{\\d{z}}" p "\hE1\hBA\h93"
"{\\d{A}}" p "\hE1\hBA\hA0"
"{\\d{a}}" p "\hE1\hBA\hA1"
"{\\d{E}}" p "\hE1\hBA\hB8"
"{\\d{e}}" p "\hE1\hBA\hB9"
"{\\d{I}}" p "\hE1\hBB\h8A"
"{\\d{O}}" p "\hE1\hBB\h8C"
"{\\d{o}}" p "\hE1\hBB\h8D"
"{\\d{U}}" p "\hE1\hBB\hA4"
"{\\d{u}}" p "\hE1\hBB\hA5"
"{\\d{Y}}" p "\hE1\hBB\hB4"
"{\\d{y}}" p "\hE1\hBB\hB5"
"{\\d B}" p "\hE1\hB8\h84"
"{\\d b}" p "\hE1\hB8\h85"
"{\\d D}" p "\hE1\hB8\h8C"
"{\\d H}" p "\hE1\hB8\hA4"
"{\\d K}" p "\hE1\hB8\hB2"
"{\\d k}" p "\hE1\hB8\hB3"
"{\\d L}" p "\hE1\hB8\hB6"
"{\\d M}" p "\hE1\hB9\h82"
"{\\d N}" p "\hE1\hB9\h86"
"{\\d R}" p "\hE1\hB9\h9A"
"{\\d S}" p "\hE1\hB9\hA2"
"{\\d T}" p "\hE1\hB9\hAC"
"{\\d V}" p "\hE1\hB9\hBE"
"{\\d v}" p "\hE1\hB9\hBF"
"{\\d W}" p "\hE1\hBA\h88"
"{\\d w}" p "\hE1\hBA\h89"
"{\\d Z}" p "\hE1\hBA\h92"
"{\\d z}" p "\hE1\hBA\h93"
"{\\d A}" p "\hE1\hBA\hA0"
"{\\d a}" p "\hE1\hBA\hA1"
"{\\d E}" p "\hE1\hBA\hB8"
"{\\d e}" p "\hE1\hBA\hB9"
"{\\d I}" p "\hE1\hBB\h8A"
"{\\d O}" p "\hE1\hBB\h8C"
"{\\d o}" p "\hE1\hBB\h8D"
"{\\d U}" p "\hE1\hBB\hA4"
"{\\d u}" p "\hE1\hBB\hA5"
"{\\d Y}" p "\hE1\hBB\hB4"
"{\\d y}" p "\hE1\hBB\hB5"
"{\\d{i}}" p "\hE1\hBB\h8B"
"{\\d i}" p "\hE1\hBB\h8B"
"{\\d{\\i}}" p "\hE1\hBB\h8B"
"{\\d\\i{}}" p "\hE1\hBB\h8B"
"{\\d \\i}" p "\hE1\hBB\h8B"
"{\\d\\i}" p "\hE1\hBB\h8B"
"{\\c{E}}" p "\hC8\hA8"
"{\\c{e}}" p "\hC8\hA9"
"{\\c{D}}" p "\hE1\hB8\h90"
"{\\c{d}}" p "\hE1\hB8\h91"
"{\\c{H}}" p "\hE1\hB8\hA8"
"{\\c{h}}" p "\hE1\hB8\hA9"
"{\\c E}" p "\hC8\hA8"
"{\\c e}" p "\hC8\hA9"
"{\\c D}" p "\hE1\hB8\h90"
"{\\c d}" p "\hE1\hB8\h91"
"{\\c H}" p "\hE1\hB8\hA8"
"{\\c h}" p "\hE1\hB8\hA9"
"{\\b{B}}" p "\hE1\hB8\h86"
"{\\b{b}}" p "\hE1\hB8\h87"
"{\\b{D}}" p "\hE1\hB8\h8E"
"{\\b{d}}" p "\hE1\hB8\h8F"
"{\\b{K}}" p "\hE1\hB8\hB4"
"{\\b{k}}" p "\hE1\hB8\hB5"
"{\\b{L}}" p "\hE1\hB8\hBA"
"{\\b{l}}" p "\hE1\hB8\hBB"
"{\\b{N}}" p "\hE1\hB9\h88"
"{\\b{n}}" p "\hE1\hB9\h89"
"{\\b{R}}" p "\hE1\hB9\h9E"
"{\\b{r}}" p "\hE1\hB9\h9F"
"{\\b{T}}" p "\hE1\hB9\hAE"
"{\\b{t}}" p "\hE1\hB9\hAF"
"{\\b{Z}}" p "\hE1\hBA\h94"
"{\\b{z}}" p "\hE1\hBA\h95"
"{\\b{h}}" p "\hE1\hBA\h96"
"{\\b B}" p "\hE1\hB8\h86"
"{\\b b}" p "\hE1\hB8\h87"
"{\\b D}" p "\hE1\hB8\h8E"
"{\\b d}" p "\hE1\hB8\h8F"
"{\\b K}" p "\hE1\hB8\hB4"
"{\\b k}" p "\hE1\hB8\hB5"
"{\\b L}" p "\hE1\hB8\hBA"
"{\\b l}" p "\hE1\hB8\hBB"
"{\\b N}" p "\hE1\hB9\h88"
"{\\b n}" p "\hE1\hB9\h89"
"{\\b R}" p "\hE1\hB9\h9E"
"{\\b r}" p "\hE1\hB9\h9F"
"{\\b T}" p "\hE1\hB9\hAE"
"{\\b t}" p "\hE1\hB9\hAF"
"{\\b Z}" p "\hE1\hBA\h94"
"{\\b z}" p "\hE1\hBA\h95"
"{\\b h}" p "\hE1\hBA\h96"
"{\\={\\\"U}}" p "\hC7\h95"
"{\\={\\\"u}}" p "\hC7\h96"
"{\\'{\\\"U}}" p "\hC7\h97"
"{\\'{\\\"u}}" p "\hC7\h98"
"{\\v{\\\"U}}" p "\hC7\h99"
"{\\v{\\\"u}}" p "\hC7\h9A"
"{\\`{\\\"U}}" p "\hC7\h9B"
"{\\`{\\\"u}}" p "\hC7\h9C"
"{\\={\\\"A}}" p "\hC7\h9E"
"{\\={\\\"a}}" p "\hC7\h9F"
"{\\k{\\=O}}" p "\hC7\hAC"
"{\\k{\\=o}}" p "\hC7\hAD"
"{\\'{\\r{A}}}" p "\hC7\hBA"
"{\\'{\\r{a}}}" p "\hC7\hBB"
"{\\={\\\"O}}" p "\hC8\hAA"
"{\\={\\\"o}}" p "\hC8\hAB"
"{\\={\\~O}}" p "\hC8\hAC"
"{\\={\\~o}}" p "\hC8\hAD"
"{\\c{\\'C}}" p "\hE1\hB8\h88"
"{\\c{\\'c}}" p "\hE1\hB8\h89"
"{\\c{\\u{E}}}" p "\hE1\hB8\h9C"
"{\\c{\\u{e}}}" p "\hE1\hB8\h9D"
"{\\'{\\\"I}}" p "\hE1\hB8\hAE"
"{\\'{\\\"{\\i}}}" p "\hE1\hB8\hAF"
"{\\d{\\=L}}" p "\hE1\hB8\hB8"
"{\\d{\\=l}}" p "\hE1\hB8\hB9"
"{\\'{\\~O}}" p "\hE1\hB9\h8C"
"{\\'{\\~o}}" p "\hE1\hB9\h8D"
"{\\\"{\\~O}}" p "\hE1\hB9\h8E"
"{\\\"{\\~o}}" p "\hE1\hB9\h8F"
"{\\d{\\=R}}" p "\hE1\hB9\h9C"
"{\\d{\\=r}}" p "\hE1\hB9\h9D"
"{\\.{\\'S}}" p "\hE1\hB9\hA4"
"{\\.{\\'s}}" p "\hE1\hB9\hA5"
"{\\.{\\v{S}}}" p "\hE1\hB9\hA6"
"{\\.{\\v{s}}}" p "\hE1\hB9\hA7"
"{\\d{\\.S}}" p "\hE1\hB9\hA8"
"{\\d{\\.s}}" p "\hE1\hB9\hA9"
"{\\'{\\^A}}" p "\hE1\hBA\hA4"
"{\\'{\\^a}}" p "\hE1\hBA\hA5"
"{\\`{\\^A}}" p "\hE1\hBA\hA6"
"{\\`{\\^a}}" p "\hE1\hBA\hA7"
"{\\~{\\^A}}" p "\hE1\hBA\hAA"
"{\\~{\\^a}}" p "\hE1\hBA\hAB"
"{\\d{\\^A}}" p "\hE1\hBA\hAC"
"{\\d{\\^a}}" p "\hE1\hBA\hAD"
"{\\'{\\u{A}}}" p "\hE1\hBA\hAE"
"{\\'{\\u{a}}}" p "\hE1\hBA\hAF"
"{\\`{\\u{A}}}" p "\hE1\hBA\hB0"
"{\\`{\\u{a}}}" p "\hE1\hBA\hB1"
"{\\~{\\u{A}}}" p "\hE1\hBA\hB4"
"{\\~{\\u{a}}}" p "\hE1\hBA\hB5"
"{\\d{\\u{A}}}" p "\hE1\hBA\hB6"
"{\\d{\\u{a}}}" p "\hE1\hBA\hB7"
"{\\'{\\^E}}" p "\hE1\hBA\hBE"
"{\\'{\\^e}}" p "\hE1\hBA\hBF"
"{\\`{\\^E}}" p "\hE1\hBB\h80"
"{\\`{\\^e}}" p "\hE1\hBB\h81"
"{\\~{\\^E}}" p "\hE1\hBB\h84"
"{\\~{\\^e}}" p "\hE1\hBB\h85"
"{\\d{\\^E}}" p "\hE1\hBB\h86"
"{\\d{\\^e}}" p "\hE1\hBB\h87"
"{\\'{\\^O}}" p "\hE1\hBB\h90"
"{\\'{\\^o}}" p "\hE1\hBB\h91"
"{\\`{\\^O}}" p "\hE1\hBB\h92"
"{\\`{\\^o}}" p "\hE1\hBB\h93"
"{\\~{\\^O}}" p "\hE1\hBB\h96"
"{\\~{\\^o}}" p "\hE1\hBB\h97"
"{\\d{\\^O}}" p "\hE1\hBB\h98"
"{\\d{\\^o}}" p "\hE1\hBB\h99"
"{\\textcircled{A}}" p "\hE2\h92\hB6"
"{\\textcircled{B}}" p "\hE2\h92\hB7"
"{\\textcircled{C}}" p "\hE2\h92\hB8"
"{\\textcircled{D}}" p "\hE2\h92\hB9"
"{\\textcircled{E}}" p "\hE2\h92\hBA"
"{\\textcircled{F}}" p "\hE2\h92\hBB"
"{\\textcircled{G}}" p "\hE2\h92\hBC"
"{\\textcircled{H}}" p "\hE2\h92\hBD"
"{\\textcircled{I}}" p "\hE2\h92\hBE"
"{\\textcircled{J}}" p "\hE2\h92\hBF"
"{\\textcircled{K}}" p "\hE2\h93\h80"
"{\\textcircled{L}}" p "\hE2\h93\h81"
"{\\textcircled{M}}" p "\hE2\h93\h82"
"{\\textcircled{N}}" p "\hE2\h93\h83"
"{\\textcircled{O}}" p "\hE2\h93\h84"
"{\\textcircled{P}}" p "\hE2\h93\h85"
"{\\textcircled{Q}}" p "\hE2\h93\h86"
"{\\textcircled{R}}" p "\hE2\h93\h87"
"{\\textcircled{S}}" p "\hE2\h93\h88"
"{\\textcircled{T}}" p "\hE2\h93\h89"
"{\\textcircled{U}}" p "\hE2\h93\h8A"
"{\\textcircled{V}}" p "\hE2\h93\h8B"
"{\\textcircled{W}}" p "\hE2\h93\h8C"
"{\\textcircled{X}}" p "\hE2\h93\h8D"
"{\\textcircled{Y}}" p "\hE2\h93\h8E"
"{\\textcircled{Z}}" p "\hE2\h93\h8F"
"{\\textcircled{a}}" p "\hE2\h93\h90"
"{\\textcircled{b}}" p "\hE2\h93\h91"
"{\\textcircled{c}}" p "\hE2\h93\h92"
"{\\textcircled{d}}" p "\hE2\h93\h93"
"{\\textcircled{e}}" p "\hE2\h93\h94"
"{\\textcircled{f}}" p "\hE2\h93\h95"
"{\\textcircled{g}}" p "\hE2\h93\h96"
"{\\textcircled{h}}" p "\hE2\h93\h97"
"{\\textcircled{i}}" p "\hE2\h93\h98"
"{\\textcircled{j}}" p "\hE2\h93\h99"
"{\\textcircled{k}}" p "\hE2\h93\h9A"
"{\\textcircled{l}}" p "\hE2\h93\h9B"
"{\\textcircled{m}}" p "\hE2\h93\h9C"
"{\\textcircled{n}}" p "\hE2\h93\h9D"
"{\\textcircled{o}}" p "\hE2\h93\h9E"
"{\\textcircled{p}}" p "\hE2\h93\h9F"
"{\\textcircled{q}}" p "\hE2\h93\hA0"
"{\\textcircled{r}}" p "\hE2\h93\hA1"
"{\\textcircled{s}}" p "\hE2\h93\hA2"
"{\\textcircled{t}}" p "\hE2\h93\hA3"
"{\\textcircled{u}}" p "\hE2\h93\hA4"
"{\\textcircled{v}}" p "\hE2\h93\hA5"
"{\\textcircled{w}}" p "\hE2\h93\hA6"
"{\\textcircled{x}}" p "\hE2\h93\hA7"
"{\\textcircled{y}}" p "\hE2\h93\hA8"
"{\\textcircled{z}}" p "\hE2\h93\hA9"
"{\\AA{}}" p "\hC3\h85"
"{\\aa{}}" p "\hC3\hA5"
"{\\ldots{}}" p "\hE2\h80\hA6"
"{\\dots{}}" p "\hE2\h80\hA6"
"{\\pounds{}}" p "\hC2\hA3"
"{\\S{}}" p "\hC2\hA7"
"{\\P{}}" p "\hC2\hB6"
"{\\dag{}}" p "\hE2\h80\hA0"
"{\\ddag{}}" p "\hE2\h80\hA1"
"{\\copyright{}}" p "\hC2\hA9"
"{\\guillemotleft{}}" p "\hC2\hAB"
"{\\guillemotright{}}" p "\hC2\hBB"
"{\\lq{}}" p "\hE2\h80\h98"
"{\\rq{}}" p "\hE2\h80\h99"
"{\\AA}" p "\hC3\h85"
"{\\aa}" p "\hC3\hA5"
"{\\ldots}" p "\hE2\h80\hA6"
"{\\dots}" p "\hE2\h80\hA6"
"{\\pounds}" p "\hC2\hA3"
"{\\S}" p "\hC2\hA7"
"{\\P}" p "\hC2\hB6"
"{\\dag}" p "\hE2\h80\hA0"
"{\\ddag}" p "\hE2\h80\hA1"
"{\\copyright}" p "\hC2\hA9"
"{\\guillemotleft}" p "\hC2\hAB"
"{\\guillemotright}" p "\hC2\hBB"
"{\\lq}" p "\hE2\h80\h98"
"{\\rq}" p "\hE2\h80\h99"
"{\\textdollar{}}" p "$"
"{\\textunderscore{}}" p "_"
"{\\textbackslash{}}" p "\\"
"{\\textbraceleft{}}" p "{"
"{\\textbraceright{}}" p "}"
"{\\textbar{}}" p "|"
"{\\textless{}}" p "<"
"{\\textgreater{}}" p ">"
"{\\textasciitilde{}}" p "~"
"{\\textasciicircum{}}" p "^"
"{\\textquotedbl{}}" p "\""
"{\\textdollar}" p "$"
"{\\textunderscore}" p "_"
"{\\textbackslash}" p "\\"
"{\\textbraceleft}" p "{"
"{\\textbraceright}" p "}"
"{\\textbar}" p "|"
"{\\textless}" p "<"
"{\\textgreater}" p ">"
"{\\textasciitilde}" p "~"
"{\\textasciicircum}" p "^"
"{\\textquotedbl}" p "\""
"\\textexclamdown\\ " p "\hC2\hA1 "
"\\textcent\\ " p "\hC2\hA2 "
"\\textsterling\\ " p "\hC2\hA3 "
"\\textcurrency\\ " p "\hC2\hA4 "
"\\textyen\\ " p "\hC2\hA5 "
"\\textbrokenbar\\ " p "\hC2\hA6 "
"\\textsection\\ " p "\hC2\hA7 "
"\\textasciidieresis\\ " p "\hC2\hA8 "
"\\textcopyright\\ " p "\hC2\hA9 "
"\\textordfeminine\\ " p "\hC2\hAA "
"\\guillemetleft\\ " p "\hC2\hAB "
"\\textlnot\\ " p "\hC2\hAC "
"\\textregistered\\ " p "\hC2\hAE "
"\\textasciimacron\\ " p "\hC2\hAF "
"\\textdegree\\ " p "\hC2\hB0 "
"\\textpm\\ " p "\hC2\hB1 "
"\\texttwosuperior\\ " p "\hC2\hB2 "
"\\textthreesuperior\\ " p "\hC2\hB3 "
"\\textasciiacute\\ " p "\hC2\hB4 "
"\\textmu\\ " p "\hC2\hB5 "
"\\textparagraph\\ " p "\hC2\hB6 "
"\\textperiodcentered\\ " p "\hC2\hB7 "
"\\textonesuperior\\ " p "\hC2\hB9 "
"\\textordmasculine\\ " p "\hC2\hBA "
"\\guillemetright\\ " p "\hC2\hBB "
"\\textonequarter\\ " p "\hC2\hBC "
"\\textonehalf\\ " p "\hC2\hBD "
"\\textthreequarters\\ " p "\hC2\hBE "
"\\textquestiondown\\ " p "\hC2\hBF "
"\\AE\\ " p "\hC3\h86 "
"\\DH\\ " p "\hC3\h90 "
"\\texttimes\\ " p "\hC3\h97 "
"\\O\\ " p "\hC3\h98 "
"\\TH\\ " p "\hC3\h9E "
"\\ss\\ " p "\hC3\h9F "
"\\ae\\ " p "\hC3\hA6 "
"\\dh\\ " p "\hC3\hB0 "
"\\textdiv\\ " p "\hC3\hB7 "
"\\o\\ " p "\hC3\hB8 "
"\\th\\ " p "\hC3\hBE "
"\\DJ\\ " p "\hC4\h90 "
"\\dj\\ " p "\hC4\h91 "
"\\i\\ " p "\hC4\hB1 "
"\\IJ\\ " p "\hC4\hB2 "
"\\ij\\ " p "\hC4\hB3 "
"\\L\\ " p "\hC5\h81 "
"\\l\\ " p "\hC5\h82 "
"\\NG\\ " p "\hC5\h8A "
"\\ng\\ " p "\hC5\h8B "
"\\OE\\ " p "\hC5\h92 "
"\\oe\\ " p "\hC5\h93 "
"\\textflorin\\ " p "\hC6\h92 "
"\\j\\ " p "\hC8\hB7 "
"\\textasciicaron\\ " p "\hCB\h87 "
"\\textasciibreve\\ " p "\hCB\h98 "
"\\textacutedbl\\ " p "\hCB\h9D "
"\\textbaht\\ " p "\hE0\hB8\hBF "
"\\SS\\ " p "\hE1\hBA\h9E "
"\\textendash\\ " p "\hE2\h80\h93 "
"\\textemdash\\ " p "\hE2\h80\h94 "
"\\textbardbl\\ " p "\hE2\h80\h96 "
"\\textquoteleft\\ " p "\hE2\h80\h98 "
"\\textquoteright\\ " p "\hE2\h80\h99 "
"\\quotesinglbase\\ " p "\hE2\h80\h9A "
"\\textquotedblleft\\ " p "\hE2\h80\h9C "
"\\textquotedblright\\ " p "\hE2\h80\h9D "
"\\quotedblbase\\ " p "\hE2\h80\h9E "
"\\textdagger\\ " p "\hE2\h80\hA0 "
"\\textdaggerdbl\\ " p "\hE2\h80\hA1 "
"\\textbullet\\ " p "\hE2\h80\hA2 "
"\\textellipsis\\ " p "\hE2\h80\hA6 "
"\\textperthousand\\ " p "\hE2\h80\hB0 "
"\\textpertenthousand\\ " p "\hE2\h80\hB1 "
"\\guilsinglleft\\ " p "\hE2\h80\hB9 "
"\\guilsinglright\\ " p "\hE2\h80\hBA "
"\\textreferencemark\\ " p "\hE2\h80\hBB "
"\\textinterrobang\\ " p "\hE2\h80\hBD "
"\\textfractionsolidus\\ " p "\hE2\h81\h84 "
"\\textasteriskcentered\\ " p "\hE2\h81\h8E "
"\\textdiscount\\ " p "\hE2\h81\h92 "
"\\textcolonmonetary\\ " p "\hE2\h82\hA1 "
"\\textlira\\ " p "\hE2\h82\hA4 "
"\\textnaira\\ " p "\hE2\h82\hA6 "
"\\textwon\\ " p "\hE2\h82\hA9 "
"\\textdong\\ " p "\hE2\h82\hAB "
"\\texteuro\\ " p "\hE2\h82\hAC "
"\\textpeso\\ " p "\hE2\h82\hB1 "
"\\textcelsius\\ " p "\hE2\h84\h83 "
"\\textnumero\\ " p "\hE2\h84\h96 "
"\\textcircledP\\ " p "\hE2\h84\h97 "
"\\textrecipe\\ " p "\hE2\h84\h9E "
"\\textservicemark\\ " p "\hE2\h84\hA0 "
"\\texttrademark\\ " p "\hE2\h84\hA2 "
"\\textohm\\ " p "\hE2\h84\hA6 "
"\\textmho\\ " p "\hE2\h84\hA7 "
"\\textestimated\\ " p "\hE2\h84\hAE "
"\\textleftarrow\\ " p "\hE2\h86\h90 "
"\\textuparrow\\ " p "\hE2\h86\h91 "
"\\textrightarrow\\ " p "\hE2\h86\h92 "
"\\textdownarrow\\ " p "\hE2\h86\h93 "
"\\textlangle\\ " p "\hE2\h8C\hA9 "
"\\textrangle\\ " p "\hE2\h8C\hAA "
"\\textblank\\ " p "\hE2\h90\hA2 "
"\\textvisiblespace\\ " p "\hE2\h90\hA3 "
"\\textopenbullet\\ " p "\hE2\h97\hA6 "
"\\textbigcircle\\ " p "\hE2\h97\hAF "
"\\textmusicalnote\\ " p "\hE2\h99\hAA "
"\\`\\i\\ " p "\hC3\hAC "
"\\'\\i\\ " p "\hC3\hAD "
"\\^\\i\\ " p "\hC3\hAE "
"\\^\\j\\ " p "\hC4\hB5 "
"\\~\\i\\ " p "\hC4\hA9 "
"\\=\\i\\ " p "\hC4\hAB "
"\\=\\AE\\ " p "\hC7\hA2 "
"\\=\\ae\\ " p "\hC7\hA3 "
"\\\"\\i\\ " p "\hC3\hAF "
"\\u \\i\\ " p "\hC4\hAD "
"\\u\\i\\ " p "\hC4\hAD "
"\\v \\i\\ " p "\hC7\h90 "
"\\v \\j\\ " p "\hC7\hB0 "
"\\v\\i\\ " p "\hC7\h90 "
"\\v\\j\\ " p "\hC7\hB0 "
"\\k \\i\\ " p "\hC4\hAF "
"\\k\\i\\ " p "\hC4\hAF "
"\\nobreakspace\\ " p "\hC2\hA0 "
"\\textcompwordmark\\ " p "\hE2\h80\h8C "
"\\d \\i\\ " p "\hE1\hBB\h8B "
"\\d\\i\\ " p "\hE1\hBB\h8B "
"\\AA\\ " p "\hC3\h85 "
"\\aa\\ " p "\hC3\hA5 "
"\\ldots\\ " p "\hE2\h80\hA6 "
"\\dots\\ " p "\hE2\h80\hA6 "
"\\pounds\\ " p "\hC2\hA3 "
"\\S\\ " p "\hC2\hA7 "
"\\P\\ " p "\hC2\hB6 "
"\\dag\\ " p "\hE2\h80\hA0 "
"\\ddag\\ " p "\hE2\h80\hA1 "
"\\copyright\\ " p "\hC2\hA9 "
"\\guillemotleft\\ " p "\hC2\hAB "
"\\guillemotright\\ " p "\hC2\hBB "
"\\lq\\ " p "\hE2\h80\h98 "
"\\rq\\ " p "\hE2\h80\h99 "
"\\textdollar\\ " p "$ "
"\\textunderscore\\ " p "_ "
"\\textbackslash\\ " p "\\ "
"\\textbraceleft\\ " p "{ "
"\\textbraceright\\ " p "} "
"\\textbar\\ " p "| "
"\\textless\\ " p "< "
"\\textgreater\\ " p "> "
"\\textasciitilde\\ " p "~ "
"\\textasciicircum\\ " p "^ "
"\\textquotedbl\\ " p "\" "

@patterns 1
"$$" 0 "$$"
"$" 0 "$"
"\\)" 0 "\\)"
"\\]" 0 "\\]"
"\\end{equation}" 0 "\\end{equation}"
"\\end{equation*}" 0 "\\end{equation*}"
"\\end{align}" 0 "\\end{align}"
"\\end{align*}" 0 "\\end{align*}"
"\\end{gather}" 0 "\\end{gather}"
"\\end{gather*}" 0 "\\end{gather*}"
"\\end{multline}" 0 "\\end{multline}"
"\\end{multline*}" 0 "\\end{multline*}"
"\\end{flalign}" 0 "\\end{flalign}"
"\\end{flalign*}" 0 "\\end{flalign*}"
"\\end{alignat}" 0 "\\end{alignat}"
"\\end{alignat*}" 0 "\\end{alignat*}"
"\\end{eqnarray}" 0 "\\end{eqnarray}"
"\\end{eqnarray*}" 0 "\\end{eqnarray*}"
"\\end{displaymath}" 0 "\\end{displaymath}"
"\\end{math}" 0 "\\end{math}"
"\n\n" 0 "\n\n"
"\n \n" 0 "\n \n"
"\n  \n" 0 "\n  \n"
"\n   \n" 0 "\n   \n"
"\n    \n" 0 "\n    \n"
"\n     \n" 0 "\n     \n"
"\n      \n" 0 "\n      \n"
"\n       \n" 0 "\n       \n"
"\n        \n" 0 "\n        \n"
"\n         \n" 0 "\n         \n"
"\n          \n" 0 "\n          \n"
"\n           \n" 0 "\n           \n"
"\n            \n" 0 "\n            \n"
"\n             \n" 0 "\n             \n"
"\n              \n" 0 "\n              \n"
"\n               \n" 0 "\n               \n"
"\n                \n" 0 "\n                \n"
"\n                 \n" 0 "\n                 \n"
"\n                  \n" 0 "\n                  \n"
"\n                   \n" 0 "\n                   \n"
"\n                    \n" 0 "\n                    \n"
"\n\t\n" 0 "\n\t\n"
"\n\t\t\n" 0 "\n\t\t\n"
"\n\t\t\t\n" 0 "\n\t\t\t\n"
"\n\t\t\t\t\n" 0 "\n\t\t\t\t\n"
"\h0D\n\h0D\n" 0 "\h0D\n\h0D\n"
"\h0D\n \h0D\n" 0 "\h0D\n \h0D\n"
"\h0D\n  \h0D\n" 0 "\h0D\n  \h0D\n"
"\h0D\n   \h0D\n" 0 "\h0D\n   \h0D\n"
"\h0D\n    \h0D\n" 0 "\h0D\n    \h0D\n"
"\h0D\n     \h0D\n" 0 "\h0D\n     \h0D\n"
"\h0D\n      \h0D\n" 0 "\h0D\n      \h0D\n"
"\h0D\n       \h0D\n" 0 "\h0D\n       \h0D\n"
"\h0D\n        \h0D\n" 0 "\h0D\n        \h0D\n"
"\h0D\n         \h0D\n" 0 "\h0D\n         \h0D\n"
"\h0D\n          \h0D\n" 0 "\h0D\n          \h0D\n"
"\h0D\n           \h0D\n" 0 "\h0D\n           \h0D\n"
"\h0D\n            \h0D\n" 0 "\h0D\n            \h0D\n"
"\h0D\n             \h0D\n" 0 "\h0D\n             \h0D\n"
"\h0D\n              \h0D\n" 0 "\h0D\n              \h0D\n"
"\h0D\n               \h0D\n" 0 "\h0D\n               \h0D\n"
"\h0D\n                \h0D\n" 0 "\h0D\n                \h0D\n"
"\h0D\n                 \h0D\n" 0 "\h0D\n                 \h0D\n"
"\h0D\n                  \h0D\n" 0 "\h0D\n                  \h0D\n"
"\h0D\n                   \h0D\n" 0 "\h0D\n                   \h0D\n"
"\h0D\n                    \h0D\n" 0 "\h0D\n                    \h0D\n"
"%" c
"\\" t
"\\textexclamdownA" t
"\\textcentA" t
"\\textsterlingA" t
"\\textcurrencyA" t
"\\textyenA" t
"\\textbrokenbarA" t
"\\textsectionA" t
"\\textasciidieresisA" t
"\\textcopyrightA" t
"\\textordfeminineA" t
"\\guillemetleftA" t
"\\textlnotA" t
"\\textregisteredA" t
"\\textasciimacronA" t
"\\textdegreeA" t
"\\textpmA" t
"\\texttwosuperiorA" t
"\\textthreesuperiorA" t
"\\textasciiacuteA" t
"\\textmuA" t
"\\textparagraphA" t
"\\textperiodcenteredA" t
"\\textonesuperiorA" t
"\\textordmasculineA" t
"\\guillemetrightA" t
"\\textonequarterA" t
"\\textonehalfA" t
"\\textthreequartersA" t
"\\textquestiondownA" t
"\\AEA" t
"\\DHA" t
"\\texttimesA" t
"\\OA" t
"\\THA" t
"\\ssA" t
"\\aeA" t
"\\dhA" t
"\\textdivA" t
"\\oA" t
"\\thA" t
"\\DJA" t
"\\djA" t
"\\iA" t
"\\IJA" t
"\\ijA" t
"\\LA" t
"\\lA" t
"\\NGA" t
"\\ngA" t
"\\OEA" t
"\\oeA" t
"\\textflorinA" t
"\\jA" t
"\\textasciicaronA" t
"\\textasciibreveA" t
"\\textacutedblA" t
"\\textbahtA" t
"\\SSA" t
"\\textendashA" t
"\\textemdashA" t
"\\textbardblA" t
"\\textquoteleftA" t
"\\textquoterightA" t
"\\quotesinglbaseA" t
"\\textquotedblleftA" t
"\\textquotedblrightA" t
"\\quotedblbaseA" t
"\\textdaggerA" t
"\\textdaggerdblA" t
"\\textbulletA" t
"\\textellipsisA" t
"\\textperthousandA" t
"\\textpertenthousandA" t
"\\guilsinglleftA" t
"\\guilsinglrightA" t
"\\textreferencemarkA" t
"\\textinterrobangA" t
"\\textfractionsolidusA" t
"\\textasteriskcenteredA" t
"\\textdiscountA" t
"\\textcolonmonetaryA" t
"\\textliraA" t
"\\textnairaA" t
"\\textwonA" t
"\\textdongA" t
"\\texteuroA" t
"\\textpesoA" t
"\\textcelsiusA" t
"\\textnumeroA" t
"\\textcircledPA" t
"\\textrecipeA" t
"\\textservicemarkA" t
"\\texttrademarkA" t
"\\textohmA" t
"\\textmhoA" t
"\\textestimatedA" t
"\\textleftarrowA" t
"\\textuparrowA" t
"\\textrightarrowA" t
"\\textdownarrowA" t
"\\textlangleA" t
"\\textrangleA" t
"\\textblankA" t
"\\textvisiblespaceA" t
"\\textopenbulletA" t
"\\textbigcircleA" t
"\\textmusicalnoteA" t
"\\`\\iA" t
"\\'\\iA" t
"\\^\\iA" t
"\\^\\jA" t
"\\~\\iA" t
"\\=\\iA" t
"\\=\\AEA" t
"\\=\\aeA" t
"\\\"\\iA" t
"\\u \\iA" t
"\\u\\iA" t
"\\v \\iA" t
"\\v \\jA" t
"\\v\\iA" t
"\\v\\jA" t
"\\k \\iA" t
"\\k\\iA" t
"\\nobreakspaceA" t
"\\textcompwordmarkA" t
"\\d \\iA" t
"\\d\\iA" t
"\\textexclamdownB" t
"\\textcentB" t
"\\textsterlingB" t
"\\textcurrencyB" t
"\\textyenB" t
"\\textbrokenbarB" t
"\\textsectionB" t
"\\textasciidieresisB" t
"\\textcopyrightB" t
"\\textordfeminineB" t
"\\guillemetleftB" t
"\\textlnotB" t
"\\textregisteredB" t
"\\textasciimacronB" t
"\\textdegreeB" t
"\\textpmB" t
"\\texttwosuperiorB" t
"\\textthreesuperiorB" t
"\\textasciiacuteB" t
"\\textmuB" t
"\\textparagraphB" t
"\\textperiodcenteredB" t
"\\textonesuperiorB" t
"\\textordmasculineB" t
"\\guillemetrightB" t
"\\textonequarterB" t
"\\textonehalfB" t
"\\textthreequartersB" t
"\\textquestiondownB" t
"\\AEB" t
"\\DHB" t
"\\texttimesB" t
"\\OB" t
"\\THB" t
"\\ssB" t
"\\aeB" t
"\\dhB" t
"\\textdivB" t
"\\oB" t
"\\thB" t
"\\DJB" t
"\\djB" t
"\\iB" t
"\\IJB" t
"\\ijB" t
"\\LB" t
"\\lB" t
"\\NGB" t
"\\ngB" t
"\\OEB" t
"\\oeB" t
"\\textflorinB" t
"\\jB" t
"\\textasciicaronB" t
"\\textasciibreveB" t
"\\textacutedblB" t
"\\textbahtB" t
"\\SSB" t
"\\textendashB" t
"\\textemdashB" t
"\\textbardblB" t
"\\textquoteleftB" t
"\\textquoterightB" t
"\\quotesinglbaseB" t
"\\textquotedblleftB" t
"\\textquotedblrightB" t
"\\quotedblbaseB" t
"\\textdaggerB" t
"\\textdaggerdblB" t
"\\textbulletB" t
"\\textellipsisB" t
"\\textperthousandB" t
"\\textpertenthousandB" t
"\\guilsinglleftB" t
"\\guilsinglrightB" t
"\\textreferencemarkB" t
"\\textinterrobangB" t
"\\textfractionsolidusB" t
"\\textasteriskcenteredB" t
"\\textdiscountB" t
"\\textcolonmonetaryB" t
"\\textliraB" t
"\\textnairaB" t
"\\textwonB" t
"\\textdongB" t
"\\texteuroB" t
"\\textpesoB" t
"\\textcelsiusB" t
"\\textnumeroB" t
"\\textcircledPB" t
"\\textrecipeB" t
"\\textservicemarkB" t
"\\texttrademarkB" t
"\\textohmB" t
"\\textmhoB" t
"\\textestimatedB" t
"\\textleftarrowB" t
"\\textuparrowB" t
"\\textrightarrowB" t
"\\textdownarrowB" t
"\\textlangleB" t
"\\textrangleB" t
"\\textblankB" t
"\\textvisiblespaceB" t
"\\textopenbulletB" t
"\\textbigcircleB" t
"\\textmusicalnoteB" t
"\\`\\iB" t
"\\'\\iB" t
"\\^\\iB" t
"\\^\\jB" t
"\\~\\iB" t
"\\=\\iB" t
"\\=\\AEB" t
"\\=\\aeB" t
"\\\"\\iB" t
"\\u \\iB" t
"\\u\\iB" t
"\\v \\iB" t
"\\v \\jB" t
"\\v\\iB" t
"\\v\\jB" t
"\\k \\iB" t
"\\k\\iB" t
"\\nobreakspaceB" t
"\\textcompwordmarkB" t
"\\d \\iB" t
"\\d\\iB" t
"\\textexclamdownC" t
"\\textcentC" t
"\\textsterlingC" t
"\\textcurrencyC" t
"\\textyenC" t
"\\textbrokenbarC" t
"\\textsectionC" t
"\\textasciidieresisC" t
"\\textcopyrightC" t
"\\textordfeminineC" t
"\\guillemetleftC" t
"\\textlnotC" t
"\\textregisteredC" t
"\\textasciimacronC" t
"\\textdegreeC" t
"\\textpmC" t
"\\texttwosuperiorC" t
"\\textthreesuperiorC" t
"\\textasciiacuteC" t
"\\textmuC" t
"\\textparagraphC" t
"\\textperiodcenteredC" t
"\\textonesuperiorC" t
"\\textordmasculineC" t
"\\guillemetrightC" t
"\\textonequarterC" t
"\\textonehalfC" t
"\\textthreequartersC" t
"\\textquestiondownC" t
"\\AEC" t
"\\DHC" t
"\\texttimesC" t
"\\OC" t
"\\THC" t
"\\ssC" t
"\\aeC" t
"\\dhC" t
"\\textdivC" t
"\\oC" t
"\\thC" t
"\\DJC" t
"\\djC" t
"\\iC" t
"\\IJC" t
"\\ijC" t
"\\LC" t
"\\lC" t
"\\NGC" t
"\\ngC" t
"\\OEC" t
"\\oeC" t
"\\textflorinC" t
"\\jC" t
"\\textasciicaronC" t
"\\textasciibreveC" t
"\\textacutedblC" t
"\\textbahtC" t
"\\SSC" t
"\\textendashC" t
"\\textemdashC" t
"\\textbardblC" t
"\\textquoteleftC" t
"\\textquoterightC" t
"\\quotesinglbaseC" t
"\\textquotedblleftC" t
"\\textquotedblrightC" t
"\\quotedblbaseC" t
"\\textdaggerC" t
"\\textdaggerdblC" t
"\\textbulletC" t
"\\textellipsisC" t
"\\textperthousandC" t
"\\textpertenthousandC" t
"\\guilsinglleftC" t
"\\guilsinglrightC" t
"\\textreferencemarkC" t
"\\textinterrobangC" t
"\\textfractionsolidusC" t
"\\textasteriskcenteredC" t
"\\textdiscountC" t
"\\textcolonmonetaryC" t
"\\textliraC" t
"\\textnairaC" t
"\\textwonC" t
"\\textdongC" t
"\\texteuroC" t
"\\textpesoC" t
"\\textcelsiusC" t
"\\textnumeroC" t
"\\textcircledPC" t
"\\textrecipeC" t
"\\textservicemarkC" t
"\\texttrademarkC" t
"\\textohmC" t
"\\textmhoC" t
"\\textestimatedC" t
"\\textleftarrowC" t
"\\textuparrowC" t
"\\textrightarrowC" t
"\\textdownarrowC" t
"\\textlangleC" t
"\\textrangleC" t
"\\textblankC" t
"\\textvisiblespaceC" t
"\\textopenbulletC" t
"\\textbigcircleC" t
"\\textmusicalnoteC" t
"\\`\\iC" t
"\\'\\iC" t
"\\^\\iC" t
"\\^\\jC" t
"\\~\\iC" t
"\\=\\iC" t
"\\=\\AEC" t
"\\=\\aeC" t
"\\\"\\iC" t
"\\u \\iC" t
"\\u\\iC" t
"\\v \\iC" t
"\\v \\jC" t
"\\v\\iC" t
"\\v\\jC" t
"\\k \\iC" t
"\\k\\iC" t
"\\nobreakspaceC" t
"\\textcompwordmarkC" t
"\\d \\iC" t
"\\d\\iC" t
"\\textexclamdownD" t
"\\textcentD" t
"\\textsterlingD" t
"\\textcurrencyD" t
"\\textyenD" t
"\\textbrokenbarD" t
"\\textsectionD" t
"\\textasciidieresisD" t
"\\textcopyrightD" t
"\\textordfeminineD" t
"\\guillemetleftD" t
"\\textlnotD" t
"\\textregisteredD" t
"\\textasciimacronD" t
"\\textdegreeD" t
"\\textpmD" t
"\\texttwosuperiorD" t
"\\textthreesuperiorD" t
"\\textasciiacuteD" t
"\\textmuD" t
"\\textparagraphD" t
"\\textperiodcenteredD" t
"\\textonesuperiorD" t
"\\textordmasculineD" t
"\\guillemetrightD" t
"\\textonequarterD" t
"\\textonehalfD" t
"\\textthreequartersD" t
"\\textquestiondownD" t
"\\AED" t
"\\DHD" t
"\\texttimesD" t
"\\OD" t
"\\THD" t
"\\ssD" t
"\\aeD" t
"\\dhD" t
"\\textdivD" t
"\\oD" t
"\\thD" t
"\\DJD" t
"\\djD" t
"\\iD" t
"\\IJD" t
"\\ijD" t
"\\LD" t
"\\lD" t
"\\NGD" t
"\\ngD" t
"\\OED" t
"\\oeD" t
"\\textflorinD" t
"\\jD" t
"\\textasciicaronD" t
"\\textasciibreveD" t
"\\textacutedblD" t
"\\textbahtD" t
"\\SSD" t
"\\textendashD" t
"\\textemdashD" t
"\\textbardblD" t
"\\textquoteleftD" t
"\\textquoterightD" t
"\\quotesinglbaseD" t
"\\textquotedblleftD" t
"\\textquotedblrightD" t
"\\quotedblbaseD" t
"\\textdaggerD" t
"\\textdaggerdblD" t
"\\textbulletD" t
"\\textellipsisD" t
"\\textperthousandD" t
"\\textpertenthousandD" t
"\\guilsinglleftD" t
"\\guilsinglrightD" t
"\\textreferencemarkD" t
"\\textinterrobangD" t
"\\textfractionsolidusD" t
"\\textasteriskcenteredD" t
"\\textdiscountD" t
"\\textcolonmonetaryD" t
"\\textliraD" t
"\\textnairaD" t
"\\textwonD" t
"\\textdongD" t
"\\texteuroD" t
"\\textpesoD" t
"\\textcelsiusD" t
"\\textnumeroD" t
"\\textcircledPD" t
"\\textrecipeD" t
"\\textservicemarkD" t
"\\texttrademarkD" t
"\\textohmD" t
"\\textmhoD" t
"\\textestimatedD" t
"\\textleftarrowD" t
"\\textuparrowD" t
"\\textrightarrowD" t
"\\textdownarrowD" t
"\\textlangleD" t
"\\textrangleD" t
"\\textblankD" t
"\\textvisiblespaceD" t
"\\textopenbulletD" t
"\\textbigcircleD" t
"\\textmusicalnoteD" t
"\\`\\iD" t
"\\'\\iD" t
"\\^\\iD" t
"\\^\\jD" t
"\\~\\iD" t
"\\=\\iD" t
"\\=\\AED" t
"\\=\\aeD" t
"\\\"\\iD" t
"\\u \\iD" t
"\\u\\iD" t
"\\v \\iD" t
"\\v \\jD" t
"\\v\\iD" t
"\\v\\jD" t
"\\k \\iD" t
"\\k\\iD" t
"\\nobreakspaceD" t
"\\textcompwordmarkD" t
"\\d \\iD" t
"\\d\\iD" t
"\\textexclamdownE" t
"\\textcentE" t
"\\textsterlingE" t
"\\textcurrencyE" t
"\\textyenE" t
"\\textbrokenbarE" t
"\\textsectionE" t
"\\textasciidieresisE" t
"\\textcopyrightE" t
"\\textordfeminineE" t
"\\guillemetleftE" t
"\\textlnotE" t
"\\textregisteredE" t
"\\textasciimacronE" t
"\\textdegreeE" t
"\\textpmE" t
"\\texttwosuperiorE" t
"\\textthreesuperiorE" t
"\\textasciiacuteE" t
"\\textmuE" t
"\\textparagraphE" t
"\\textperiodcenteredE" t
"\\textonesuperiorE" t
"\\textordmasculineE" t
"\\guillemetrightE" t
"\\textonequarterE" t
"\\textonehalfE" t
"\\textthreequartersE" t
"\\textquestiondownE" t
"\\AEE" t
"\\DHE" t
"\\texttimesE" t
"\\THE" t
"\\ssE" t
"\\aeE" t
"\\dhE" t
"\\textdivE" t
"\\oE" t
"\\thE" t
"\\DJE" t
"\\djE" t
"\\iE" t
"\\IJE" t
"\\ijE" t
"\\LE" t
"\\lE" t
"\\NGE" t
"\\ngE" t
"\\OEE" t
"\\oeE" t
"\\textflorinE" t
"\\jE" t
"\\textasciicaronE" t
"\\textasciibreveE" t
"\\textacutedblE" t
"\\textbahtE" t
"\\SSE" t
"\\textendashE" t
"\\textemdashE" t
"\\textbardblE" t
"\\textquoteleftE" t
"\\textquoterightE" t
"\\quotesinglbaseE" t
"\\textquotedblleftE" t
"\\textquotedblrightE" t
"\\quotedblbaseE" t
"\\textdaggerE" t
"\\textdaggerdblE" t
"\\textbulletE" t
"\\textellipsisE" t
"\\textperthousandE" t
"\\textpertenthousandE" t
"\\guilsinglleftE" t
"\\guilsinglrightE" t
"\\textreferencemarkE" t
"\\textinterrobangE" t
"\\textfractionsolidusE" t
"\\textasteriskcenteredE" t
"\\textdiscountE" t
"\\textcolonmonetaryE" t
"\\textliraE" t
"\\textnairaE" t
"\\textwonE" t
"\\textdongE" t
"\\texteuroE" t
"\\textpesoE" t
"\\textcelsiusE" t
"\\textnumeroE" t
"\\textcircledPE" t
"\\textrecipeE" t
"\\textservicemarkE" t
"\\texttrademarkE" t
"\\textohmE" t
"\\textmhoE" t
"\\textestimatedE" t
"\\textleftarrowE" t
"\\textuparrowE" t
"\\textrightarrowE" t
"\\textdownarrowE" t
"\\textlangleE" t
"\\textrangleE" t
"\\textblankE" t
"\\textvisiblespaceE" t
"\\textopenbulletE" t
"\\textbigcircleE" t
"\\textmusicalnoteE" t
"\\`\\iE" t
"\\'\\iE" t
"\\^\\iE" t
"\\^\\jE" t
"\\~\\iE" t
"\\=\\iE" t
"\\=\\AEE" t
"\\=\\aeE" t
"\\\"\\iE" t
"\\u \\iE" t
"\\u\\iE" t
"\\v \\iE" t
"\\v \\jE" t
"\\v\\iE" t
"\\v\\jE" t
"\\k \\iE" t
"\\k\\iE" t
"\\nobreakspaceE" t
"\\textcompwordmarkE" t
"\\d \\iE" t
"\\d\\iE" t
"\\textexclamdownF" t
"\\textcentF" t
"\\textsterlingF" t
"\\textcurrencyF" t
"\\textyenF" t
"\\textbrokenbarF" t
"\\textsectionF" t
"\\textasciidieresisF" t
"\\textcopyrightF" t
"\\textordfeminineF" t
"\\guillemetleftF" t
"\\textlnotF" t
"\\textregisteredF" t
"\\textasciimacronF" t
"\\textdegreeF" t
"\\textpmF" t
"\\texttwosuperiorF" t
"\\textthreesuperiorF" t
"\\textasciiacuteF" t
"\\textmuF" t
"\\textparagraphF" t
"\\textperiodcenteredF" t
"\\textonesuperiorF" t
"\\textordmasculineF" t
"\\guillemetrightF" t
"\\textonequarterF" t
"\\textonehalfF" t
"\\textthreequartersF" t
"\\textquestiondownF" t
"\\AEF" t
"\\DHF" t
"\\texttimesF" t
"\\OF" t
"\\THF" t
"\\ssF" t
"\\aeF" t
"\\dhF" t
"\\textdivF" t
"\\oF" t
"\\thF" t
"\\DJF" t
"\\djF" t
"\\iF" t
"\\IJF" t
"\\ijF" t
"\\LF" t
"\\lF" t
"\\NGF" t
"\\ngF" t
"\\OEF" t
"\\oeF" t
"\\textflorinF" t
"\\jF" t
"\\textasciicaronF" t
"\\textasciibreveF" t
"\\textacutedblF" t
"\\textbahtF" t
"\\SSF" t
"\\textendashF" t
"\\textemdashF" t
"\\textbardblF" t
"\\textquoteleftF" t
"\\textquoterightF" t
"\\quotesinglbaseF" t
"\\textquotedblleftF" t
"\\textquotedblrightF" t
"\\quotedblbaseF" t
"\\textdaggerF" t
"\\textdaggerdblF" t
"\\textbulletF" t
"\\textellipsisF" t
"\\textperthousandF" t
"\\textpertenthousandF" t
"\\guilsinglleftF" t
"\\guilsinglrightF" t
"\\textreferencemarkF" t
"\\textinterrobangF" t
"\\textfractionsolidusF" t
"\\textasteriskcenteredF" t
"\\textdiscountF" t
"\\textcolonmonetaryF" t
"\\textliraF" t
"\\textnairaF" t
"\\textwonF" t
"\\textdongF" t
"\\texteuroF" t
"\\textpesoF" t
"\\textcelsiusF" t
"\\textnumeroF" t
"\\textcircledPF" t
"\\textrecipeF" t
"\\textservicemarkF" t
"\\texttrademarkF" t
"\\textohmF" t
"\\textmhoF" t
"\\textestimatedF" t
"\\textleftarrowF" t
"\\textuparrowF" t
"\\textrightarrowF" t
"\\textdownarrowF" t
"\\textlangleF" t
"\\textrangleF" t
"\\textblankF" t
"\\textvisiblespaceF" t
"\\textopenbulletF" t
"\\textbigcircleF" t
"\\textmusicalnoteF" t
"\\`\\iF" t
"\\'\\iF" t
"\\^\\iF" t
"\\^\\jF" t
"\\~\\iF" t
"\\=\\iF" t
"\\=\\AEF" t
"\\=\\aeF" t
"\\\"\\iF" t
"\\u \\iF" t
"\\u\\iF" t
"\\v \\iF" t
"\\v \\jF" t
"\\v\\iF" t
"\\v\\jF" t
"\\k \\iF" t
"\\k\\iF" t
"\\nobreakspaceF" t
"\\textcompwordmarkF" t
"\\d \\iF" t
"\\d\\iF" t
"\\textexclamdownG" t
"\\textcentG" t
"\\textsterlingG" t
"\\textcurrencyG" t
"\\textyenG" t
"\\textbrokenbarG" t
"\\textsectionG" t
"\\textasciidieresisG" t
"\\textcopyrightG" t
"\\textordfeminineG" t
"\\guillemetleftG" t
"\\textlnotG" t
"\\textregisteredG" t
"\\textasciimacronG" t
"\\textdegreeG" t
"\\textpmG" t
"\\texttwosuperiorG" t
"\\textthreesuperiorG" t
"\\textasciiacuteG" t
"\\textmuG" t
"\\textparagraphG" t
"\\textperiodcenteredG" t
"\\textonesuperiorG" t
"\\textordmasculineG" t
"\\guillemetrightG" t
"\\textonequarterG" t
"\\textonehalfG" t
"\\textthreequartersG" t
"\\textquestiondownG" t
"\\AEG" t
"\\DHG" t
"\\texttimesG" t
"\\OG" t
"\\THG" t
"\\ssG" t
"\\aeG" t
"\\dhG" t
"\\textdivG" t
"\\oG" t
"\\thG" t
"\\DJG" t
"\\djG" t
"\\iG" t
"\\IJG" t
"\\ijG" t
"\\LG" t
"\\lG" t
"\\NGG" t
"\\ngG" t
"\\OEG" t
"\\oeG" t
"\\textflorinG" t
"\\jG" t
"\\textasciicaronG" t
"\\textasciibreveG" t
"\\textacutedblG" t
"\\textbahtG" t
"\\SSG" t
"\\textendashG" t
"\\textemdashG" t
"\\textbardblG" t
"\\textquoteleftG" t
"\\textquoterightG" t
"\\quotesinglbaseG" t
"\\textquotedblleftG" t
"\\textquotedblrightG" t
"\\quotedblbaseG" t
"\\textdaggerG" t
"\\textdaggerdblG" t
"\\textbulletG" t
"\\textellipsisG" t
"\\textperthousandG" t
"\\textpertenthousandG" t
"\\guilsinglleftG" t
"\\guilsinglrightG" t
"\\textreferencemarkG" t
"\\textinterrobangG" t
"\\textfractionsolidusG" t
"\\textasteriskcenteredG" t
"\\textdiscountG" t
"\\textcolonmonetaryG" t
"\\textliraG" t
"\\textnairaG" t
"\\textwonG" t
"\\textdongG" t
"\\texteuroG" t
"\\textpesoG" t
"\\textcelsiusG" t
"\\textnumeroG" t
"\\textcircledPG" t
"\\textrecipeG" t
"\\textservicemarkG" t
"\\texttrademarkG" t
"\\textohmG" t
"\\textmhoG" t
"\\textestimatedG" t
"\\textleftarrowG" t
"\\textuparrowG" t
"\\textrightarrowG" t
"\\textdownarrowG" t
"\\textlangleG" t
"\\textrangleG" t
"\\textblankG" t
"\\textvisiblespaceG" t
"\\textopenbulletG" t
"\\textbigcircleG" t
"\\textmusicalnoteG" t
"\\`\\iG" t
"\\'\\iG" t
"\\^\\iG" t
"\\^\\jG" t
"\\~\\iG" t
"\\=\\iG" t
"\\=\\AEG" t
"\\=\\aeG" t
"\\\"\\iG" t
"\\u \\iG" t
"\\u\\iG" t
"\\v \\iG" t
"\\v \\jG" t
"\\v\\iG" t
"\\v\\jG" t
"\\k \\iG" t
"\\k\\iG" t
"\\nobreakspaceG" t
"\\textcompwordmarkG" t
"\\d \\iG" t
"\\d\\iG" t
"\\textexclamdownH" t
"\\textcentH" t
"\\textsterlingH" t
"\\textcurrencyH" t
"\\textyenH" t
"\\textbrokenbarH" t
"\\textsectionH" t
"\\textasciidieresisH" t
"\\textcopyrightH" t
"\\textordfeminineH" t
"\\guillemetleftH" t
"\\textlnotH" t
"\\textregisteredH" t
"\\textasciimacronH" t
"\\textdegreeH" t
"\\textpmH" t
"\\texttwosuperiorH" t
"\\textthreesuperiorH" t
"\\textasciiacuteH" t
"\\textmuH" t
"\\textparagraphH" t
"\\textperiodcenteredH" t
"\\textonesuperiorH" t
"\\textordmasculineH" t
"\\guillemetrightH" t
"\\textonequarterH" t
"\\textonehalfH" t
"\\textthreequartersH" t
"\\textquestiondownH" t
"\\AEH" t
"\\DHH" t
"\\texttimesH" t
"\\OH" t
"\\THH" t
"\\ssH" t
"\\aeH" t
"\\dhH" t
"\\textdivH" t
"\\oH" t
"\\thH" t
"\\DJH" t
"\\djH" t
"\\iH" t
"\\IJH" t
"\\ijH" t
"\\LH" t
"\\lH" t
"\\NGH" t
"\\ngH" t
"\\OEH" t
"\\oeH" t
"\\textflorinH" t
"\\jH" t
"\\textasciicaronH" t
"\\textasciibreveH" t
"\\textacutedblH" t
"\\textbahtH" t
"\\SSH" t
"\\textendashH" t
"\\textemdashH" t
"\\textbardblH" t
"\\textquoteleftH" t
"\\textquoterightH" t
"\\quotesinglbaseH" t
"\\textquotedblleftH" t
"\\textquotedblrightH" t
"\\quotedblbaseH" t
"\\textdaggerH" t
"\\textdaggerdblH" t
"\\textbulletH" t
"\\textellipsisH" t
"\\textperthousandH" t
"\\textpertenthousandH" t
"\\guilsinglleftH" t
"\\guilsinglrightH" t
"\\textreferencemarkH" t
"\\textinterrobangH" t
"\\textfractionsolidusH" t
"\\textasteriskcenteredH" t
"\\textdiscountH" t
"\\textcolonmonetaryH" t
"\\textliraH" t
"\\textnairaH" t
"\\textwonH" t
"\\textdongH" t
"\\texteuroH" t
"\\textpesoH" t
"\\textcelsiusH" t
"\\textnumeroH" t
"\\textcircledPH" t
"\\textrecipeH" t
"\\textservicemarkH" t
"\\texttrademarkH" t
"\\textohmH" t
"\\textmhoH" t
"\\textestimatedH" t
"\\textleftarrowH" t
"\\textuparrowH" t
"\\textrightarrowH" t
"\\textdownarrowH" t
"\\textlangleH" t
"\\textrangleH" t
"\\textblankH" t
"\\textvisiblespaceH" t
"\\textopenbulletH" t
"\\textbigcircleH" t
"\\textmusicalnoteH" t
"\\`\\iH" t
"\\'\\iH" t
"\\^\\iH" t
"\\^\\jH" t
"\\~\\iH" t
"\\=\\iH" t
"\\=\\AEH" t
"\\=\\aeH" t
"\\\"\\iH" t
"\\u \\iH" t
"\\u\\iH" t
"\\v \\iH" t
"\\v \\jH" t
"\\v\\iH" t
"\\v\\jH" t
"\\k \\iH" t
"\\k\\iH" t
"\\nobreakspaceH" t
"\\textcompwordmarkH" t
"\\d \\iH" t
"\\d\\iH" t
"\\textexclamdownI" t
"\\textcentI" t
"\\textsterlingI" t
"\\textcurrencyI" t
"\\textyenI" t
"\\textbrokenbarI" t
"\\textsectionI" t
"\\textasciidieresisI" t
"\\textcopyrightI" t
"\\textordfeminineI" t
"\\guillemetleftI" t
"\\textlnotI" t
"\\textregisteredI" t
"\\textasciimacronI" t
"\\textdegreeI" t
"\\textpmI" t
"\\texttwosuperiorI" t
"\\textthreesuperiorI" t
"\\textasciiacuteI" t
"\\textmuI" t
"\\textparagraphI" t
"\\textperiodcenteredI" t
"\\textonesuperiorI" t
"\\textordmasculineI" t
"\\guillemetrightI" t
"\\textonequarterI" t
"\\textonehalfI" t
"\\textthreequartersI" t
"\\textquestiondownI" t
"\\AEI" t
"\\DHI" t
"\\texttimesI" t
"\\OI" t
"\\THI" t
"\\ssI" t
"\\aeI" t
"\\dhI" t
"\\textdivI" t
"\\oI" t
"\\thI" t
"\\DJI" t
"\\djI" t
"\\iI" t
"\\IJI" t
"\\ijI" t
"\\LI" t
"\\lI" t
"\\NGI" t
"\\ngI" t
"\\OEI" t
"\\oeI" t
"\\textflorinI" t
"\\jI" t
"\\textasciicaronI" t
"\\textasciibreveI" t
"\\textacutedblI" t
"\\textbahtI" t
"\\SSI" t
"\\textendashI" t
"\\textemdashI" t
"\\textbardblI" t
"\\textquoteleftI" t
"\\textquoterightI" t
"\\quotesinglbaseI" t
"\\textquotedblleftI" t
"\\textquotedblrightI" t
"\\quotedblbaseI" t
"\\textdaggerI" t
"\\textdaggerdblI" t
"\\textbulletI" t
"\\textellipsisI" t
"\\textperthousandI" t
"\\textpertenthousandI" t
"\\guilsinglleftI" t
"\\guilsinglrightI" t
"\\textreferencemarkI" t
"\\textinterrobangI" t
"\\textfractionsolidusI" t
"\\textasteriskcenteredI" t
"\\textdiscountI" t
"\\textcolonmonetaryI" t
"\\textliraI" t
"\\textnairaI" t
"\\textwonI" t
"\\textdongI" t
"\\texteuroI" t
"\\textpesoI" t
"\\textcelsiusI" t
"\\textnumeroI" t
"\\textcircledPI" t
"\\textrecipeI" t
"\\textservicemarkI" t
"\\texttrademarkI" t
"\\textohmI" t
"\\textmhoI" t
"\\textestimatedI" t
"\\textleftarrowI" t
"\\textuparrowI" t
"\\textrightarrowI" t
"\\textdownarrowI" t
"\\textlangleI" t
"\\textrangleI" t
"\\textblankI" t
"\\textvisiblespaceI" t
"\\textopenbulletI" t
"\\textbigcircleI" t
"\\textmusicalnoteI" t
"\\`\\iI" t
"\\'\\iI" t
"\\^\\iI" t
"\\^\\jI" t
"\\~\\iI" t
"\\=\\iI" t
"\\=\\AEI" t
"\\=\\aeI" t
"\\\"\\iI" t
"\\u \\iI" t
"\\u\\iI" t
"\\v \\iI" t
"\\v \\jI" t
"\\v\\iI" t
"\\v\\jI" t
"\\k \\iI" t
"\\k\\iI" t
"\\nobreakspaceI" t
"\\textcompwordmarkI" t
"\\d \\iI" t
"\\d\\iI" t
"\\textexclamdownJ" t
"\\textcentJ" t
"\\textsterlingJ" t
"\\textcurrencyJ" t
"\\textyenJ" t
"\\textbrokenbarJ" t
"\\textsectionJ" t
"\\textasciidieresisJ" t
"\\textcopyrightJ" t
"\\textordfeminineJ" t
"\\guillemetleftJ" t
"\\textlnotJ" t
"\\textregisteredJ" t
"\\textasciimacronJ" t
"\\textdegreeJ" t
"\\textpmJ" t
"\\texttwosuperiorJ" t
"\\textthreesuperiorJ" t
"\\textasciiacuteJ" t
"\\textmuJ" t
"\\textparagraphJ" t
"\\textperiodcenteredJ" t
"\\textonesuperiorJ" t
"\\textordmasculineJ" t
"\\guillemetrightJ" t
"\\textonequarterJ" t
"\\textonehalfJ" t
"\\textthreequartersJ" t
"\\textquestiondownJ" t
"\\AEJ" t
"\\DHJ" t
"\\texttimesJ" t
"\\OJ" t
"\\THJ" t
"\\ssJ" t
"\\aeJ" t
"\\dhJ" t
"\\textdivJ" t
"\\oJ" t
"\\thJ" t
"\\DJJ" t
"\\djJ" t
"\\iJ" t
"\\IJJ" t
"\\ijJ" t
"\\LJ" t
"\\lJ" t
"\\NGJ" t
"\\ngJ" t
"\\OEJ" t
"\\oeJ" t
"\\textflorinJ" t
"\\jJ" t
"\\textasciicaronJ" t
"\\textasciibreveJ" t
"\\textacutedblJ" t
"\\textbahtJ" t
"\\SSJ" t
"\\textendashJ" t
"\\textemdashJ" t
"\\textbardblJ" t
"\\textquoteleftJ" t
"\\textquoterightJ" t
"\\quotesinglbaseJ" t
"\\textquotedblleftJ" t
"\\textquotedblrightJ" t
"\\quotedblbaseJ" t
"\\textdaggerJ" t
"\\textdaggerdblJ" t
"\\textbulletJ" t
"\\textellipsisJ" t
"\\textperthousandJ" t
"\\textpertenthousandJ" t
"\\guilsinglleftJ" t
"\\guilsinglrightJ" t
"\\textreferencemarkJ" t
"\\textinterrobangJ" t
"\\textfractionsolidusJ" t
"\\textasteriskcenteredJ" t
"\\textdiscountJ" t
"\\textcolonmonetaryJ" t
"\\textliraJ" t
"\\textnairaJ" t
"\\textwonJ" t
"\\textdongJ" t
"\\texteuroJ" t
"\\textpesoJ" t
"\\textcelsiusJ" t
"\\textnumeroJ" t
"\\textcircledPJ" t
"\\textrecipeJ" t
"\\textservicemarkJ" t
"\\texttrademarkJ" t
"\\textohmJ" t
"\\textmhoJ" t
"\\textestimatedJ" t
"\\textleftarrowJ" t
"\\textuparrowJ" t
"\\textrightarrowJ" t
"\\textdownarrowJ" t
"\\textlangleJ" t
"\\textrangleJ" t
"\\textblankJ" t
"\\textvisiblespaceJ" t
"\\textopenbulletJ" t
"\\textbigcircleJ" t
"\\textmusicalnoteJ" t
"\\`\\iJ" t
"\\'\\iJ" t
"\\^\\iJ" t
"\\^\\jJ" t
"\\~\\iJ" t
"\\=\\iJ" t
"\\=\\AEJ" t
"\\=\\aeJ" t
"\\\"\\iJ" t
"\\u \\iJ" t
"\\u\\iJ" t
"\\v \\iJ" t
"\\v \\jJ" t
"\\v\\iJ" t
"\\v\\jJ" t
"\\k \\iJ" t
"\\k\\iJ" t
"\\nobreakspaceJ" t
"\\textcompwordmarkJ" t
"\\d \\iJ" t
"\\d\\iJ" t
"\\textexclamdownK" t
"\\textcentK" t
"\\textsterlingK" t
"\\textcurrencyK" t
"\\textyenK" t
"\\textbrokenbarK" t
"\\textsectionK" t
"\\textasciidieresisK" t
"\\textcopyrightK" t
"\\textordfeminineK" t
"\\guillemetleftK" t
"\\textlnotK" t
"\\textregisteredK" t
"\\textasciimacronK" t
"\\textdegreeK" t
"\\textpmK" t
"\\texttwosuperiorK" t
"\\textthreesuperiorK" t
"\\textasciiacuteK" t
"\\textmuK" t
"\\textparagraphK" t
"\\textperiodcenteredK" t
"\\textonesuperiorK" t
"\\textordmasculineK" t
"\\guillemetrightK" t
"\\textonequarterK" t
"\\textonehalfK" t
"\\textthreequartersK" t
"\\textquestiondownK" t
"\\AEK" t
"\\DHK" t
"\\texttimesK" t
"\\OK" t
"\\THK" t
"\\ssK" t
"\\aeK" t
"\\dhK" t
"\\textdivK" t
"\\oK" t
"\\thK" t
"\\DJK" t
"\\djK" t
"\\iK" t
"\\IJK" t
"\\ijK" t
"\\LK" t
"\\lK" t
"\\NGK" t
"\\ngK" t
"\\OEK" t
"\\oeK" t
"\\textflorinK" t
"\\jK" t
"\\textasciicaronK" t
"\\textasciibreveK" t
"\\textacutedblK" t
"\\textbahtK" t
"\\SSK" t
"\\textendashK" t
"\\textemdashK" t
"\\textbardblK" t
"\\textquoteleftK" t
"\\textquoterightK" t
"\\quotesinglbaseK" t
"\\textquotedblleftK" t
"\\textquotedblrightK" t
"\\quotedblbaseK" t
"\\textdaggerK" t
"\\textdaggerdblK" t
"\\textbulletK" t
"\\textellipsisK" t
"\\textperthousandK" t
"\\textpertenthousandK" t
"\\guilsinglleftK" t
"\\guilsinglrightK" t
"\\textreferencemarkK" t
"\\textinterrobangK" t
"\\textfractionsolidusK" t
"\\textasteriskcenteredK" t
"\\textdiscountK" t
"\\textcolonmonetaryK" t
"\\textliraK" t
"\\textnairaK" t
"\\textwonK" t
"\\textdongK" t
"\\texteuroK" t
"\\textpesoK" t
"\\textcelsiusK" t
"\\textnumeroK" t
"\\textcircledPK" t
"\\textrecipeK" t
"\\textservicemarkK" t
"\\texttrademarkK" t
"\\textohmK" t
"\\textmhoK" t
"\\textestimatedK" t
"\\textleftarrowK" t
"\\textuparrowK" t
"\\textrightarrowK" t
"\\textdownarrowK" t
"\\textlangleK" t
"\\textrangleK" t
"\\textblankK" t
"\\textvisiblespaceK" t
"\\textopenbulletK" t
"\\textbigcircleK" t
"\\textmusicalnoteK" t
"\\`\\iK" t
"\\'\\iK" t
"\\^\\iK" t
"\\^\\jK" t
"\\~\\iK" t
"\\=\\iK" t
"\\=\\AEK" t
"\\=\\aeK" t
"\\\"\\iK" t
"\\u \\iK" t
"\\u\\iK" t
"\\v \\iK" t
"\\v \\jK" t
"\\v\\iK" t
"\\v\\jK" t
"\\k \\iK" t
"\\k\\iK" t
"\\nobreakspaceK" t
"\\textcompwordmarkK" t
"\\d \\iK" t
"\\d\\iK" t
"\\textexclamdownL" t
"\\textcentL" t
"\\textsterlingL" t
"\\textcurrencyL" t
"\\textyenL" t
"\\textbrokenbarL" t
"\\textsectionL" t
"\\textasciidieresisL" t
"\\textcopyrightL" t
"\\textordfeminineL" t
"\\guillemetleftL" t
"\\textlnotL" t
"\\textregisteredL" t
"\\textasciimacronL" t
"\\textdegreeL" t
"\\textpmL" t
"\\texttwosuperiorL" t
"\\textthreesuperiorL" t
"\\textasciiacuteL" t
"\\textmuL" t
"\\textparagraphL" t
"\\textperiodcenteredL" t
"\\textonesuperiorL" t
"\\textordmasculineL" t
"\\guillemetrightL" t
"\\textonequarterL" t
"\\textonehalfL" t
"\\textthreequartersL" t
"\\textquestiondownL" t
"\\AEL" t
"\\DHL" t
"\\texttimesL" t
"\\OL" t
"\\THL" t
"\\ssL" t
"\\aeL" t
"\\dhL" t
"\\textdivL" t
"\\oL" t
"\\thL" t
"\\DJL" t
"\\djL" t
"\\iL" t
"\\IJL" t
"\\ijL" t
"\\LL" t
"\\lL" t
"\\NGL" t
"\\ngL" t
"\\OEL" t
"\\oeL" t
"\\textflorinL" t
"\\jL" t
"\\textasciicaronL" t
"\\textasciibreveL" t
"\\textacutedblL" t
"\\textbahtL" t
"\\SSL" t
"\\textendashL" t
"\\textemdashL" t
"\\textbardblL" t
"\\textquoteleftL" t
"\\textquoterightL" t
"\\quotesinglbaseL" t
"\\textquotedblleftL" t
"\\textquotedblrightL" t
"\\quotedblbaseL" t
"\\textdaggerL" t
"\\textdaggerdblL" t
"\\textbulletL" t
"\\textellipsisL" t
"\\textperthousandL" t
"\\textpertenthousandL" t
"\\guilsinglleftL" t
"\\guilsinglrightL" t
"\\textreferencemarkL" t
"\\textinterrobangL" t
"\\textfractionsolidusL" t
"\\textasteriskcenteredL" t
"\\textdiscountL" t
"\\textcolonmonetaryL" t
"\\textliraL" t
"\\textnairaL" t
"\\textwonL" t
"\\textdongL" t
"\\texteuroL" t
"\\textpesoL" t
"\\textcelsiusL" t
"\\textnumeroL" t
"\\textcircledPL" t
"\\textrecipeL" t
"\\textservicemarkL" t
"\\texttrademarkL" t
"\\textohmL" t
"\\textmhoL" t
"\\textestimatedL" t
"\\textleftarrowL" t
"\\textuparrowL" t
"\\textrightarrowL" t
"\\textdownarrowL" t
"\\textlangleL" t
"\\textrangleL" t
"\\textblankL" t
"\\textvisiblespaceL" t
"\\textopenbulletL" t
"\\textbigcircleL" t
"\\textmusicalnoteL" t
"\\`\\iL" t
"\\'\\iL" t
"\\^\\iL" t
"\\^\\jL" t
"\\~\\iL" t
"\\=\\iL" t
"\\=\\AEL" t
"\\=\\aeL" t
"\\\"\\iL" t
"\\u \\iL" t
"\\u\\iL" t
"\\v \\iL" t
"\\v \\jL" t
"\\v\\iL" t
"\\v\\jL" t
"\\k \\iL" t
"\\k\\iL" t
"\\nobreakspaceL" t
"\\textcompwordmarkL" t
"\\d \\iL" t
"\\d\\iL" t
"\\textexclamdownM" t
"\\textcentM" t
"\\textsterlingM" t
"\\textcurrencyM" t
"\\textyenM" t
"\\textbrokenbarM" t
"\\textsectionM" t
"\\textasciidieresisM" t
"\\textcopyrightM" t
"\\textordfeminineM" t
"\\guillemetleftM" t
"\\textlnotM" t
"\\textregisteredM" t
"\\textasciimacronM" t
"\\textdegreeM" t
"\\textpmM" t
"\\texttwosuperiorM" t
"\\textthreesuperiorM" t
"\\textasciiacuteM" t
"\\textmuM" t
"\\textparagraphM" t
"\\textperiodcenteredM" t
"\\textonesuperiorM" t
"\\textordmasculineM" t
"\\guillemetrightM" t
"\\textonequarterM" t
"\\textonehalfM" t
"\\textthreequartersM" t
"\\textquestiondownM" t
"\\AEM" t
"\\DHM" t
"\\texttimesM" t
"\\OM" t
"\\THM" t
"\\ssM" t
"\\aeM" t
"\\dhM" t
"\\textdivM" t
"\\oM" t
"\\thM" t
"\\DJM" t
"\\djM" t
"\\iM" t
"\\IJM" t
"\\ijM" t
"\\LM" t
"\\lM" t
"\\NGM" t
"\\ngM" t
"\\OEM" t
"\\oeM" t
"\\textflorinM" t
"\\jM" t
"\\textasciicaronM" t
"\\textasciibreveM" t
"\\textacutedblM" t
"\\textbahtM" t
"\\SSM" t
"\\textendashM" t
"\\textemdashM" t
"\\textbardblM" t
"\\textquoteleftM" t
"\\textquoterightM" t
"\\quotesinglbaseM" t
"\\textquotedblleftM" t
"\\textquotedblrightM" t
"\\quotedblbaseM" t
"\\textdaggerM" t
"\\textdaggerdblM" t
"\\textbulletM" t
"\\textellipsisM" t
"\\textperthousandM" t
"\\textpertenthousandM" t
"\\guilsinglleftM" t
"\\guilsinglrightM" t
"\\textreferencemarkM" t
"\\textinterrobangM" t
"\\textfractionsolidusM" t
"\\textasteriskcenteredM" t
"\\textdiscountM" t
"\\textcolonmonetaryM" t
"\\textliraM" t
"\\textnairaM" t
"\\textwonM" t
"\\textdongM" t
"\\texteuroM" t
"\\textpesoM" t
"\\textcelsiusM" t
"\\textnumeroM" t
"\\textcircledPM" t
"\\textrecipeM" t
"\\textservicemarkM" t
"\\texttrademarkM" t
"\\textohmM" t
"\\textmhoM" t
"\\textestimatedM" t
"\\textleftarrowM" t
"\\textuparrowM" t
"\\textrightarrowM" t
"\\textdownarrowM" t
"\\textlangleM" t
"\\textrangleM" t
"\\textblankM" t
"\\textvisiblespaceM" t
"\\textopenbulletM" t
"\\textbigcircleM" t
"\\textmusicalnoteM" t
"\\`\\iM" t
"\\'\\iM" t
"\\^\\iM" t
"\\^\\jM" t
"\\~\\iM" t
"\\=\\iM" t
"\\=\\AEM" t
"\\=\\aeM" t
"\\\"\\iM" t
"\\u \\iM" t
"\\u\\iM" t
"\\v \\iM" t
"\\v \\jM" t
"\\v\\iM" t
"\\v\\jM" t
"\\k \\iM" t
"\\k\\iM" t
"\\nobreakspaceM" t
"\\textcompwordmarkM" t
"\\d \\iM" t
"\\d\\iM" t
"\\textexclamdownN" t
"\\textcentN" t
"\\textsterlingN" t
"\\textcurrencyN" t
"\\textyenN" t
"\\textbrokenbarN" t
"\\textsectionN" t
"\\textasciidieresisN" t
"\\textcopyrightN" t
"\\textordfeminineN" t
"\\guillemetleftN" t
"\\textlnotN" t
"\\textregisteredN" t
"\\textasciimacronN" t
"\\textdegreeN" t
"\\textpmN" t
"\\texttwosuperiorN" t
"\\textthreesuperiorN" t
"\\textasciiacuteN" t
"\\textmuN" t
"\\textparagraphN" t
"\\textperiodcenteredN" t
"\\textonesuperiorN" t
"\\textordmasculineN" t
"\\guillemetrightN" t
"\\textonequarterN" t
"\\textonehalfN" t
"\\textthreequartersN" t
"\\textquestiondownN" t
"\\AEN" t
"\\DHN" t
"\\texttimesN" t
"\\ON" t
"\\THN" t
"\\ssN" t
"\\aeN" t
"\\dhN" t
"\\textdivN" t
"\\oN" t
"\\thN" t
"\\DJN" t
"\\djN" t
"\\iN" t
"\\IJN" t
"\\ijN" t
"\\LN" t
"\\lN" t
"\\NGN" t
"\\ngN" t
"\\OEN" t
"\\oeN" t
"\\textflorinN" t
"\\jN" t
"\\textasciicaronN" t
"\\textasciibreveN" t
"\\textacutedblN" t
"\\textbahtN" t
"\\SSN" t
"\\textendashN" t
"\\textemdashN" t
"\\textbardblN" t
"\\textquoteleftN" t
"\\textquoterightN" t
"\\quotesinglbaseN" t
"\\textquotedblleftN" t
"\\textquotedblrightN" t
"\\quotedblbaseN" t
"\\textdaggerN" t
"\\textdaggerdblN" t
"\\textbulletN" t
"\\textellipsisN" t
"\\textperthousandN" t
"\\textpertenthousandN" t
"\\guilsinglleftN" t
"\\guilsinglrightN" t
"\\textreferencemarkN" t
"\\textinterrobangN" t
"\\textfractionsolidusN" t
"\\textasteriskcenteredN" t
"\\textdiscountN" t
"\\textcolonmonetaryN" t
"\\textliraN" t
"\\textnairaN" t
"\\textwonN" t
"\\textdongN" t
"\\texteuroN" t
"\\textpesoN" t
"\\textcelsiusN" t
"\\textnumeroN" t
"\\textcircledPN" t
"\\textrecipeN" t
"\\textservicemarkN" t
"\\texttrademarkN" t
"\\textohmN" t
"\\textmhoN" t
"\\textestimatedN" t
"\\textleftarrowN" t
"\\textuparrowN" t
"\\textrightarrowN" t
"\\textdownarrowN" t
"\\textlangleN" t
"\\textrangleN" t
"\\textblankN" t
"\\textvisiblespaceN" t
"\\textopenbulletN" t
"\\textbigcircleN" t
"\\textmusicalnoteN" t
"\\`\\iN" t
"\\'\\iN" t
"\\^\\iN" t
"\\^\\jN" t
"\\~\\iN" t
"\\=\\iN" t
"\\=\\AEN" t
"\\=\\aeN" t
"\\\"\\iN" t
"\\u \\iN" t
"\\u\\iN" t
"\\v \\iN" t
"\\v \\jN" t
"\\v\\iN" t
"\\v\\jN" t
"\\k \\iN" t
"\\k\\iN" t
"\\nobreakspaceN" t
"\\textcompwordmarkN" t
"\\d \\iN" t
"\\d\\iN" t
"\\textexclamdownO" t
"\\textcentO" t
"\\textsterlingO" t
"\\textcurrencyO" t
"\\textyenO" t
"\\textbrokenbarO" t
"\\textsectionO" t
"\\textasciidieresisO" t
"\\textcopyrightO" t
"\\textordfeminineO" t
"\\guillemetleftO" t
"\\textlnotO" t
"\\textregisteredO" t
"\\textasciimacronO" t
"\\textdegreeO" t
"\\textpmO" t
"\\texttwosuperiorO" t
"\\textthreesuperiorO" t
"\\textasciiacuteO" t
"\\textmuO" t
"\\textparagraphO" t
"\\textperiodcenteredO" t
"\\textonesuperiorO" t
"\\textordmasculineO" t
"\\guillemetrightO" t
"\\textonequarterO" t
"\\textonehalfO" t
"\\textthreequartersO" t
"\\textquestiondownO" t
"\\AEO" t
"\\DHO" t
"\\texttimesO" t
"\\OO" t
"\\THO" t
"\\ssO" t
"\\aeO" t
"\\dhO" t
"\\textdivO" t
"\\oO" t
"\\thO" t
"\\DJO" t
"\\djO" t
"\\iO" t
"\\IJO" t
"\\ijO" t
"\\LO" t
"\\lO" t
"\\NGO" t
"\\ngO" t
"\\OEO" t
"\\oeO" t
"\\textflorinO" t
"\\jO" t
"\\textasciicaronO" t
"\\textasciibreveO" t
"\\textacutedblO" t
"\\textbahtO" t
"\\SSO" t
"\\textendashO" t
"\\textemdashO" t
"\\textbardblO" t
"\\textquoteleftO" t
"\\textquoterightO" t
"\\quotesinglbaseO" t
"\\textquotedblleftO" t
"\\textquotedblrightO" t
"\\quotedblbaseO" t
"\\textdaggerO" t
"\\textdaggerdblO" t
"\\textbulletO" t
"\\textellipsisO" t
"\\textperthousandO" t
"\\textpertenthousandO" t
"\\guilsinglleftO" t
"\\guilsinglrightO" t
"\\textreferencemarkO" t
"\\textinterrobangO" t
"\\textfractionsolidusO" t
"\\textasteriskcenteredO" t
"\\textdiscountO" t
"\\textcolonmonetaryO" t
"\\textliraO" t
"\\textnairaO" t
"\\textwonO" t
"\\textdongO" t
"\\texteuroO" t
"\\textpesoO" t
"\\textcelsiusO" t
"\\textnumeroO" t
"\\textcircledPO" t
"\\textrecipeO" t
"\\textservicemarkO" t
"\\texttrademarkO" t
"\\textohmO" t
"\\textmhoO" t
"\\textestimatedO" t
"\\textleftarrowO" t
"\\textuparrowO" t
"\\textrightarrowO" t
"\\textdownarrowO" t
"\\textlangleO" t
"\\textrangleO" t
"\\textblankO" t
"\\textvisiblespaceO" t
"\\textopenbulletO" t
"\\textbigcircleO" t
"\\textmusicalnoteO" t
"\\`\\iO" t
"\\'\\iO" t
"\\^\\iO" t
"\\^\\jO" t
"\\~\\iO" t
"\\=\\iO" t
"\\=\\AEO" t
"\\=\\aeO" t
"\\\"\\iO" t
"\\u \\iO" t
"\\u\\iO" t
"\\v \\iO" t
"\\v \\jO" t
"\\v\\iO" t
"\\v\\jO" t
"\\k \\iO" t
"\\k\\iO" t
"\\nobreakspaceO" t
"\\textcompwordmarkO" t
"\\d \\iO" t
"\\d\\iO" t
"\\textexclamdownP" t
"\\textcentP" t
"\\textsterlingP" t
"\\textcurrencyP" t
"\\textyenP" t
"\\textbrokenbarP" t
"\\textsectionP" t
"\\textasciidieresisP" t
"\\textcopyrightP" t
"\\textordfeminineP" t
"\\guillemetleftP" t
"\\textlnotP" t
"\\textregisteredP" t
"\\textasciimacronP" t
"\\textdegreeP" t
"\\textpmP" t
"\\texttwosuperiorP" t
"\\textthreesuperiorP" t
"\\textasciiacuteP" t
"\\textmuP" t
"\\textparagraphP" t
"\\textperiodcenteredP" t
"\\textonesuperiorP" t
"\\textordmasculineP" t
"\\guillemetrightP" t
"\\textonequarterP" t
"\\textonehalfP" t
"\\textthreequartersP" t
"\\textquestiondownP" t
"\\AEP" t
"\\DHP" t
"\\texttimesP" t
"\\OP" t
"\\THP" t
"\\ssP" t
"\\aeP" t
"\\dhP" t
"\\textdivP" t
"\\oP" t
"\\thP" t
"\\DJP" t
"\\djP" t
"\\iP" t
"\\IJP" t
"\\ijP" t
"\\LP" t
"\\lP" t
"\\NGP" t
"\\ngP" t
"\\OEP" t
"\\oeP" t
"\\textflorinP" t
"\\jP" t
"\\textasciicaronP" t
"\\textasciibreveP" t
"\\textacutedblP" t
"\\textbahtP" t
"\\SSP" t
"\\textendashP" t
"\\textemdashP" t
"\\textbardblP" t
"\\textquoteleftP" t
"\\textquoterightP" t
"\\quotesinglbaseP" t
"\\textquotedblleftP" t
"\\textquotedblrightP" t
"\\quotedblbaseP" t
"\\textdaggerP" t
"\\textdaggerdblP" t
"\\textbulletP" t
"\\textellipsisP" t
"\\textperthousandP" t
"\\textpertenthousandP" t
"\\guilsinglleftP" t
"\\guilsinglrightP" t
"\\textreferencemarkP" t
"\\textinterrobangP" t
"\\textfractionsolidusP" t
"\\textasteriskcenteredP" t
"\\textdiscountP" t
"\\textcolonmonetaryP" t
"\\textliraP" t
"\\textnairaP" t
"\\textwonP" t
"\\textdongP" t
"\\texteuroP" t
"\\textpesoP" t
"\\textcelsiusP" t
"\\textnumeroP" t
"\\textcircledPP" t
"\\textrecipeP" t
"\\textservicemarkP" t
"\\texttrademarkP" t
"\\textohmP" t
"\\textmhoP" t
"\\textestimatedP" t
"\\textleftarrowP" t
"\\textuparrowP" t
"\\textrightarrowP" t
"\\textdownarrowP" t
"\\textlangleP" t
"\\textrangleP" t
"\\textblankP" t
"\\textvisiblespaceP" t
"\\textopenbulletP" t
"\\textbigcircleP" t
"\\textmusicalnoteP" t
"\\`\\iP" t
"\\'\\iP" t
"\\^\\iP" t
"\\^\\jP" t
"\\~\\iP" t
"\\=\\iP" t
"\\=\\AEP" t
"\\=\\aeP" t
"\\\"\\iP" t
"\\u \\iP" t
"\\u\\iP" t
"\\v \\iP" t
"\\v \\jP" t
"\\v\\iP" t
"\\v\\jP" t
"\\k \\iP" t
"\\k\\iP" t
"\\nobreakspaceP" t
"\\textcompwordmarkP" t
"\\d \\iP" t
"\\d\\iP" t
"\\textexclamdownQ" t
"\\textcentQ" t
"\\textsterlingQ" t
"\\textcurrencyQ" t
"\\textyenQ" t
"\\textbrokenbarQ" t
"\\textsectionQ" t
"\\textasciidieresisQ" t
"\\textcopyrightQ" t
"\\textordfeminineQ" t
"\\guillemetleftQ" t
"\\textlnotQ" t
"\\textregisteredQ" t
"\\textasciimacronQ" t
"\\textdegreeQ" t
"\\textpmQ" t
"\\texttwosuperiorQ" t
"\\textthreesuperiorQ" t
"\\textasciiacuteQ" t
"\\textmuQ" t
"\\textparagraphQ" t
"\\textperiodcenteredQ" t
"\\textonesuperiorQ" t
"\\textordmasculineQ" t
"\\guillemetrightQ" t
"\\textonequarterQ" t
"\\textonehalfQ" t
"\\textthreequartersQ" t
"\\textquestiondownQ" t
"\\AEQ" t
"\\DHQ" t
"\\texttimesQ" t
"\\OQ" t
"\\THQ" t
"\\ssQ" t
"\\aeQ" t
"\\dhQ" t
"\\textdivQ" t
"\\oQ" t
"\\thQ" t
"\\DJQ" t
"\\djQ" t
"\\iQ" t
"\\IJQ" t
"\\ijQ" t
"\\LQ" t
"\\lQ" t
"\\NGQ" t
"\\ngQ" t
"\\OEQ" t
"\\oeQ" t
"\\textflorinQ" t
"\\jQ" t
"\\textasciicaronQ" t
"\\textasciibreveQ" t
"\\textacutedblQ" t
"\\textbahtQ" t
"\\SSQ" t
"\\textendashQ" t
"\\textemdashQ" t
"\\textbardblQ" t
"\\textquoteleftQ" t
"\\textquoterightQ" t
"\\quotesinglbaseQ" t
"\\textquotedblleftQ" t
"\\textquotedblrightQ" t
"\\quotedblbaseQ" t
"\\textdaggerQ" t
"\\textdaggerdblQ" t
"\\textbulletQ" t
"\\textellipsisQ" t
"\\textperthousandQ" t
"\\textpertenthousandQ" t
"\\guilsinglleftQ" t
"\\guilsinglrightQ" t
"\\textreferencemarkQ" t
"\\textinterrobangQ" t
"\\textfractionsolidusQ" t
"\\textasteriskcenteredQ" t
"\\textdiscountQ" t
"\\textcolonmonetaryQ" t
"\\textliraQ" t
"\\textnairaQ" t
"\\textwonQ" t
"\\textdongQ" t
"\\texteuroQ" t
"\\textpesoQ" t
"\\textcelsiusQ" t
"\\textnumeroQ" t
"\\textcircledPQ" t
"\\textrecipeQ" t
"\\textservicemarkQ" t
"\\texttrademarkQ" t
"\\textohmQ" t
"\\textmhoQ" t
"\\textestimatedQ" t
"\\textleftarrowQ" t
"\\textuparrowQ" t
"\\textrightarrowQ" t
"\\textdownarrowQ" t
"\\textlangleQ" t
"\\textrangleQ" t
"\\textblankQ" t
"\\textvisiblespaceQ" t
"\\textopenbulletQ" t
"\\textbigcircleQ" t
"\\textmusicalnoteQ" t
"\\`\\iQ" t
"\\'\\iQ" t
"\\^\\iQ" t
"\\^\\jQ" t
"\\~\\iQ" t
"\\=\\iQ" t
"\\=\\AEQ" t
"\\=\\aeQ" t
"\\\"\\iQ" t
"\\u \\iQ" t
"\\u\\iQ" t
"\\v \\iQ" t
"\\v \\jQ" t
"\\v\\iQ" t
"\\v\\jQ" t
"\\k \\iQ" t
"\\k\\iQ" t
"\\nobreakspaceQ" t
"\\textcompwordmarkQ" t
"\\d \\iQ" t
"\\d\\iQ" t
"\\textexclamdownR" t
"\\textcentR" t
"\\textsterlingR" t
"\\textcurrencyR" t
"\\textyenR" t
"\\textbrokenbarR" t
"\\textsectionR" t
"\\textasciidieresisR" t
"\\textcopyrightR" t
"\\textordfeminineR" t
"\\guillemetleftR" t
"\\textlnotR" t
"\\textregisteredR" t
"\\textasciimacronR" t
"\\textdegreeR" t
"\\textpmR" t
"\\texttwosuperiorR" t
"\\textthreesuperiorR" t
"\\textasciiacuteR" t
"\\textmuR" t
"\\textparagraphR" t
"\\textperiodcenteredR" t
"\\textonesuperiorR" t
"\\textordmasculineR" t
"\\guillemetrightR" t
"\\textonequarterR" t
"\\textonehalfR" t
"\\textthreequartersR" t
"\\textquestiondownR" t
"\\AER" t
"\\DHR" t
"\\texttimesR" t
"\\OR" t
"\\THR" t
"\\ssR" t
"\\aeR" t
"\\dhR" t
"\\textdivR" t
"\\oR" t
"\\thR" t
"\\DJR" t
"\\djR" t
"\\iR" t
"\\IJR" t
"\\ijR" t
"\\LR" t
"\\lR" t
"\\NGR" t
"\\ngR" t
"\\OER" t
"\\oeR" t
"\\textflorinR" t
"\\jR" t
"\\textasciicaronR" t
"\\textasciibreveR" t
"\\textacutedblR" t
"\\textbahtR" t
"\\SSR" t
"\\textendashR" t
"\\textemdashR" t
"\\textbardblR" t
"\\textquoteleftR" t
"\\textquoterightR" t
"\\quotesinglbaseR" t
"\\textquotedblleftR" t
"\\textquotedblrightR" t
"\\quotedblbaseR" t
"\\textdaggerR" t
"\\textdaggerdblR" t
"\\textbulletR" t
"\\textellipsisR" t
"\\textperthousandR" t
"\\textpertenthousandR" t
"\\guilsinglleftR" t
"\\guilsinglrightR" t
"\\textreferencemarkR" t
"\\textinterrobangR" t
"\\textfractionsolidusR" t
"\\textasteriskcenteredR" t
"\\textdiscountR" t
"\\textcolonmonetaryR" t
"\\textliraR" t
"\\textnairaR" t
"\\textwonR" t
"\\textdongR" t
"\\texteuroR" t
"\\textpesoR" t
"\\textcelsiusR" t
"\\textnumeroR" t
"\\textcircledPR" t
"\\textrecipeR" t
"\\textservicemarkR" t
"\\texttrademarkR" t
"\\textohmR" t
"\\textmhoR" t
"\\textestimatedR" t
"\\textleftarrowR" t
"\\textuparrowR" t
"\\textrightarrowR" t
"\\textdownarrowR" t
"\\textlangleR" t
"\\textrangleR" t
"\\textblankR" t
"\\textvisiblespaceR" t
"\\textopenbulletR" t
"\\textbigcircleR" t
"\\textmusicalnoteR" t
"\\`\\iR" t
"\\'\\iR" t
"\\^\\iR" t
"\\^\\jR" t
"\\~\\iR" t
"\\=\\iR" t
"\\=\\AER" t
"\\=\\aeR" t
"\\\"\\iR" t
"\\u \\iR" t
"\\u\\iR" t
"\\v \\iR" t
"\\v \\jR" t
"\\v\\iR" t
"\\v\\jR" t
"\\k \\iR" t
"\\k\\iR" t
"\\nobreakspaceR" t
"\\textcompwordmarkR" t
"\\d \\iR" t
"\\d\\iR" t
"\\textexclamdownS" t
"\\textcentS" t
"\\textsterlingS" t
"\\textcurrencyS" t
"\\textyenS" t
"\\textbrokenbarS" t
"\\textsectionS" t
"\\textasciidieresisS" t
"\\textcopyrightS" t
"\\textordfeminineS" t
"\\guillemetleftS" t
"\\textlnotS" t
"\\textregisteredS" t
"\\textasciimacronS" t
"\\textdegreeS" t
"\\textpmS" t
"\\texttwosuperiorS" t
"\\textthreesuperiorS" t
"\\textasciiacuteS" t
"\\textmuS" t
"\\textparagraphS" t
"\\textperiodcenteredS" t
"\\textonesuperiorS" t
"\\textordmasculineS" t
"\\guillemetrightS" t
"\\textonequarterS" t
"\\textonehalfS" t
"\\textthreequartersS" t
"\\textquestiondownS" t
"\\AES" t
"\\DHS" t
"\\texttimesS" t
"\\OS" t
"\\THS" t
"\\ssS" t
"\\aeS" t
"\\dhS" t
"\\textdivS" t
"\\oS" t
"\\thS" t
"\\DJS" t
"\\djS" t
"\\iS" t
"\\IJS" t
"\\ijS" t
"\\LS" t
"\\lS" t
"\\NGS" t
"\\ngS" t
"\\OES" t
"\\oeS" t
"\\textflorinS" t
"\\jS" t
"\\textasciicaronS" t
"\\textasciibreveS" t
"\\textacutedblS" t
"\\textbahtS" t
"\\SSS" t
"\\textendashS" t
"\\textemdashS" t
"\\textbardblS" t
"\\textquoteleftS" t
"\\textquoterightS" t
"\\quotesinglbaseS" t
"\\textquotedblleftS" t
"\\textquotedblrightS" t
"\\quotedblbaseS" t
"\\textdaggerS" t
"\\textdaggerdblS" t
"\\textbulletS" t
"\\textellipsisS" t
"\\textperthousandS" t
"\\textpertenthousandS" t
"\\guilsinglleftS" t
"\\guilsinglrightS" t
"\\textreferencemarkS" t
"\\textinterrobangS" t
"\\textfractionsolidusS" t
"\\textasteriskcenteredS" t
"\\textdiscountS" t
"\\textcolonmonetaryS" t
"\\textliraS" t
"\\textnairaS" t
"\\textwonS" t
"\\textdongS" t
"\\texteuroS" t
"\\textpesoS" t
"\\textcelsiusS" t
"\\textnumeroS" t
"\\textcircledPS" t
"\\textrecipeS" t
"\\textservicemarkS" t
"\\texttrademarkS" t
"\\textohmS" t
"\\textmhoS" t
"\\textestimatedS" t
"\\textleftarrowS" t
"\\textuparrowS" t
"\\textrightarrowS" t
"\\textdownarrowS" t
"\\textlangleS" t
"\\textrangleS" t
"\\textblankS" t
"\\textvisiblespaceS" t
"\\textopenbulletS" t
"\\textbigcircleS" t
"\\textmusicalnoteS" t
"\\`\\iS" t
"\\'\\iS" t
"\\^\\iS" t
"\\^\\jS" t
"\\~\\iS" t
"\\=\\iS" t
"\\=\\AES" t
"\\=\\aeS" t
"\\\"\\iS" t
"\\u \\iS" t
"\\u\\iS" t
"\\v \\iS" t
"\\v \\jS" t
"\\v\\iS" t
"\\v\\jS" t
"\\k \\iS" t
"\\k\\iS" t
"\\nobreakspaceS" t
"\\textcompwordmarkS" t
"\\d \\iS" t
"\\d\\iS" t
"\\textexclamdownT" t
"\\textcentT" t
"\\textsterlingT" t
"\\textcurrencyT" t
"\\textyenT" t
"\\textbrokenbarT" t
"\\textsectionT" t
"\\textasciidieresisT" t
"\\textcopyrightT" t
"\\textordfeminineT" t
"\\guillemetleftT" t
"\\textlnotT" t
"\\textregisteredT" t
"\\textasciimacronT" t
"\\textdegreeT" t
"\\textpmT" t
"\\texttwosuperiorT" t
"\\textthreesuperiorT" t
"\\textasciiacuteT" t
"\\textmuT" t
"\\textparagraphT" t
"\\textperiodcenteredT" t
"\\textonesuperiorT" t
"\\textordmasculineT" t
"\\guillemetrightT" t
"\\textonequarterT" t
"\\textonehalfT" t
"\\textthreequartersT" t
"\\textquestiondownT" t
"\\AET" t
"\\DHT" t
"\\texttimesT" t
"\\OT" t
"\\THT" t
"\\ssT" t
"\\aeT" t
"\\dhT" t
"\\textdivT" t
"\\oT" t
"\\thT" t
"\\DJT" t
"\\djT" t
"\\iT" t
"\\IJT" t
"\\ijT" t
"\\LT" t
"\\lT" t
"\\NGT" t
"\\ngT" t
"\\OET" t
"\\oeT" t
"\\textflorinT" t
"\\jT" t
"\\textasciicaronT" t
"\\textasciibreveT" t
"\\textacutedblT" t
"\\textbahtT" t
"\\SST" t
"\\textendashT" t
"\\textemdashT" t
"\\textbardblT" t
"\\textquoteleftT" t
"\\textquoterightT" t
"\\quotesinglbaseT" t
"\\textquotedblleftT" t
"\\textquotedblrightT" t
"\\quotedblbaseT" t
"\\textdaggerT" t
"\\textdaggerdblT" t
"\\textbulletT" t
"\\textellipsisT" t
"\\textperthousandT" t
"\\textpertenthousandT" t
"\\guilsinglleftT" t
"\\guilsinglrightT" t
"\\textreferencemarkT" t
"\\textinterrobangT" t
"\\textfractionsolidusT" t
"\\textasteriskcenteredT" t
"\\textdiscountT" t
"\\textcolonmonetaryT" t
"\\textliraT" t
"\\textnairaT" t
"\\textwonT" t
"\\textdongT" t
"\\texteuroT" t
"\\textpesoT" t
"\\textcelsiusT" t
"\\textnumeroT" t
"\\textcircledPT" t
"\\textrecipeT" t
"\\textservicemarkT" t
"\\texttrademarkT" t
"\\textohmT" t
"\\textmhoT" t
"\\textestimatedT" t
"\\textleftarrowT" t
"\\textuparrowT" t
"\\textrightarrowT" t
"\\textdownarrowT" t
"\\textlangleT" t
"\\textrangleT" t
"\\textblankT" t
"\\textvisiblespaceT" t
"\\textopenbulletT" t
"\\textbigcircleT" t
"\\textmusicalnoteT" t
"\\`\\iT" t
"\\'\\iT" t
"\\^\\iT" t
"\\^\\jT" t
"\\~\\iT" t
"\\=\\iT" t
"\\=\\AET" t
"\\=\\aeT" t
"\\\"\\iT" t
"\\u \\iT" t
"\\u\\iT" t
"\\v \\iT" t
"\\v \\jT" t
"\\v\\iT" t
"\\v\\jT" t
"\\k \\iT" t
"\\k\\iT" t
"\\nobreakspaceT" t
"\\textcompwordmarkT" t
"\\d \\iT" t
"\\d\\iT" t
"\\textexclamdownU" t
"\\textcentU" t
"\\textsterlingU" t
"\\textcurrencyU" t
"\\textyenU" t
"\\textbrokenbarU" t
"\\textsectionU" t
"\\textasciidieresisU" t
"\\textcopyrightU" t
"\\textordfeminineU" t
"\\guillemetleftU" t
"\\textlnotU" t
"\\textregisteredU" t
"\\textasciimacronU" t
"\\textdegreeU" t
"\\textpmU" t
"\\texttwosuperiorU" t
"\\textthreesuperiorU" t
"\\textasciiacuteU" t
"\\textmuU" t
"\\textparagraphU" t
"\\textperiodcenteredU" t
"\\textonesuperiorU" t
"\\textordmasculineU" t
"\\guillemetrightU" t
"\\textonequarterU" t
"\\textonehalfU" t
"\\textthreequartersU" t
"\\textquestiondownU" t
"\\AEU" t
"\\DHU" t
"\\texttimesU" t
"\\OU" t
"\\THU" t
"\\ssU" t
"\\aeU" t
"\\dhU" t
"\\textdivU" t
"\\oU" t
"\\thU" t
"\\DJU" t
"\\djU" t
"\\iU" t
"\\IJU" t
"\\ijU" t
"\\LU" t
"\\lU" t
"\\NGU" t
"\\ngU" t
"\\OEU" t
"\\oeU" t
"\\textflorinU" t
"\\jU" t
"\\textasciicaronU" t
"\\textasciibreveU" t
"\\textacutedblU" t
"\\textbahtU" t
"\\SSU" t
"\\textendashU" t
"\\textemdashU" t
"\\textbardblU" t
"\\textquoteleftU" t
"\\textquoterightU" t
"\\quotesinglbaseU" t
"\\textquotedblleftU" t
"\\textquotedblrightU" t
"\\quotedblbaseU" t
"\\textdaggerU" t
"\\textdaggerdblU" t
"\\textbulletU" t
"\\textellipsisU" t
"\\textperthousandU" t
"\\textpertenthousandU" t
"\\guilsinglleftU" t
"\\guilsinglrightU" t
"\\textreferencemarkU" t
"\\textinterrobangU" t
"\\textfractionsolidusU" t
"\\textasteriskcenteredU" t
"\\textdiscountU" t
"\\textcolonmonetaryU" t
"\\textliraU" t
"\\textnairaU" t
"\\textwonU" t
"\\textdongU" t
"\\texteuroU" t
"\\textpesoU" t
"\\textcelsiusU" t
"\\textnumeroU" t
"\\textcircledPU" t
"\\textrecipeU" t
"\\textservicemarkU" t
"\\texttrademarkU" t
"\\textohmU" t
"\\textmhoU" t
"\\textestimatedU" t
"\\textleftarrowU" t
"\\textuparrowU" t
"\\textrightarrowU" t
"\\textdownarrowU" t
"\\textlangleU" t
"\\textrangleU" t
"\\textblankU" t
"\\textvisiblespaceU" t
"\\textopenbulletU" t
"\\textbigcircleU" t
"\\textmusicalnoteU" t
"\\`\\iU" t
"\\'\\iU" t
"\\^\\iU" t
"\\^\\jU" t
"\\~\\iU" t
"\\=\\iU" t
"\\=\\AEU" t
"\\=\\aeU" t
"\\\"\\iU" t
"\\u \\iU" t
"\\u\\iU" t
"\\v \\iU" t
"\\v \\jU" t
"\\v\\iU" t
"\\v\\jU" t
"\\k \\iU" t
"\\k\\iU" t
"\\nobreakspaceU" t
"\\textcompwordmarkU" t
"\\d \\iU" t
"\\d\\iU" t
"\\textexclamdownV" t
"\\textcentV" t
"\\textsterlingV" t
"\\textcurrencyV" t
"\\textyenV" t
"\\textbrokenbarV" t
"\\textsectionV" t
"\\textasciidieresisV" t
"\\textcopyrightV" t
"\\textordfeminineV" t
"\\guillemetleftV" t
"\\textlnotV" t
"\\textregisteredV" t
"\\textasciimacronV" t
"\\textdegreeV" t
"\\textpmV" t
"\\texttwosuperiorV" t
"\\textthreesuperiorV" t
"\\textasciiacuteV" t
"\\textmuV" t
"\\textparagraphV" t
"\\textperiodcenteredV" t
"\\textonesuperiorV" t
"\\textordmasculineV" t
"\\guillemetrightV" t
"\\textonequarterV" t
"\\textonehalfV" t
"\\textthreequartersV" t
"\\textquestiondownV" t
"\\AEV" t
"\\DHV" t
"\\texttimesV" t
"\\OV" t
"\\THV" t
"\\ssV" t
"\\aeV" t
"\\dhV" t
"\\textdivV" t
"\\oV" t
"\\thV" t
"\\DJV" t
"\\djV" t
"\\iV" t
"\\IJV" t
"\\ijV" t
"\\LV" t
"\\lV" t
"\\NGV" t
"\\ngV" t
"\\OEV" t
"\\oeV" t
"\\textflorinV" t
"\\jV" t
"\\textasciicaronV" t
"\\textasciibreveV" t
"\\textacutedblV" t
"\\textbahtV" t
"\\SSV" t
"\\textendashV" t
"\\textemdashV" t
"\\textbardblV" t
"\\textquoteleftV" t
"\\textquoterightV" t
"\\quotesinglbaseV" t
"\\textquotedblleftV" t
"\\textquotedblrightV" t
"\\quotedblbaseV" t
"\\textdaggerV" t
"\\textdaggerdblV" t
"\\textbulletV" t
"\\textellipsisV" t
"\\textperthousandV" t
"\\textpertenthousandV" t
"\\guilsinglleftV" t
"\\guilsinglrightV" t
"\\textreferencemarkV" t
"\\textinterrobangV" t
"\\textfractionsolidusV" t
"\\textasteriskcenteredV" t
"\\textdiscountV" t
"\\textcolonmonetaryV" t
"\\textliraV" t
"\\textnairaV" t
"\\textwonV" t
"\\textdongV" t
"\\texteuroV" t
"\\textpesoV" t
"\\textcelsiusV" t
"\\textnumeroV" t
"\\textcircledPV" t
"\\textrecipeV" t
"\\textservicemarkV" t
"\\texttrademarkV" t
"\\textohmV" t
"\\textmhoV" t
"\\textestimatedV" t
"\\textleftarrowV" t
"\\textuparrowV" t
"\\textrightarrowV" t
"\\textdownarrowV" t
"\\textlangleV" t
"\\textrangleV" t
"\\textblankV" t
"\\textvisiblespaceV" t
"\\textopenbulletV" t
"\\textbigcircleV" t
"\\textmusicalnoteV" t
"\\`\\iV" t
"\\'\\iV" t
"\\^\\iV" t
"\\^\\jV" t
"\\~\\iV" t
"\\=\\iV" t
"\\=\\AEV" t
"\\=\\aeV" t
"\\\"\\iV" t
"\\u \\iV" t
"\\u\\iV" t
"\\v \\iV" t
"\\v \\jV" t
"\\v\\iV" t
"\\v\\jV" t
"\\k \\iV" t
"\\k\\iV" t
"\\nobreakspaceV" t
"\\textcompwordmarkV" t
"\\d \\iV" t
"\\d\\iV" t
"\\textexclamdownW" t
"\\textcentW" t
"\\textsterlingW" t
"\\textcurrencyW" t
"\\textyenW" t
"\\textbrokenbarW" t
"\\textsectionW" t
"\\textasciidieresisW" t
"\\textcopyrightW" t
"\\textordfeminineW" t
"\\guillemetleftW" t
"\\textlnotW" t
"\\textregisteredW" t
"\\textasciimacronW" t
"\\textdegreeW" t
"\\textpmW" t
"\\texttwosuperiorW" t
"\\textthreesuperiorW" t
"\\textasciiacuteW" t
"\\textmuW" t
"\\textparagraphW" t
"\\textperiodcenteredW" t
"\\textonesuperiorW" t
"\\textordmasculineW" t
"\\guillemetrightW" t
"\\textonequarterW" t
"\\textonehalfW" t
"\\textthreequartersW" t
"\\textquestiondownW" t
"\\AEW" t
"\\DHW" t
"\\texttimesW" t
"\\OW" t
"\\THW" t
"\\ssW" t
"\\aeW" t
"\\dhW" t
"\\textdivW" t
"\\oW" t
"\\thW" t
"\\DJW" t
"\\djW" t
"\\iW" t
"\\IJW" t
"\\ijW" t
"\\LW" t
"\\lW" t
"\\NGW" t
"\\ngW" t
"\\OEW" t
"\\oeW" t
"\\textflorinW" t
"\\jW" t
"\\textasciicaronW" t
"\\textasciibreveW" t
"\\textacutedblW" t
"\\textbahtW" t
"\\SSW" t
"\\textendashW" t
"\\textemdashW" t
"\\textbardblW" t
"\\textquoteleftW" t
"\\textquoterightW" t
"\\quotesinglbaseW" t
"\\textquotedblleftW" t
"\\textquotedblrightW" t
"\\quotedblbaseW" t
"\\textdaggerW" t
"\\textdaggerdblW" t
"\\textbulletW" t
"\\textellipsisW" t
"\\textperthousandW" t
"\\textpertenthousandW" t
"\\guilsinglleftW" t
"\\guilsinglrightW" t
"\\textreferencemarkW" t
"\\textinterrobangW" t
"\\textfractionsolidusW" t
"\\textasteriskcenteredW" t
"\\textdiscountW" t
"\\textcolonmonetaryW" t
"\\textliraW" t
"\\textnairaW" t
"\\textwonW" t
"\\textdongW" t
"\\texteuroW" t
"\\textpesoW" t
"\\textcelsiusW" t
"\\textnumeroW" t
"\\textcircledPW" t
"\\textrecipeW" t
"\\textservicemarkW" t
"\\texttrademarkW" t
"\\textohmW" t
"\\textmhoW" t
"\\textestimatedW" t
"\\textleftarrowW" t
"\\textuparrowW" t
"\\textrightarrowW" t
"\\textdownarrowW" t
"\\textlangleW" t
"\\textrangleW" t
"\\textblankW" t
"\\textvisiblespaceW" t
"\\textopenbulletW" t
"\\textbigcircleW" t
"\\textmusicalnoteW" t
"\\`\\iW" t
"\\'\\iW" t
"\\^\\iW" t
"\\^\\jW" t
"\\~\\iW" t
"\\=\\iW" t
"\\=\\AEW" t
"\\=\\aeW" t
"\\\"\\iW" t
"\\u \\iW" t
"\\u\\iW" t
"\\v \\iW" t
"\\v \\jW" t
"\\v\\iW" t
"\\v\\jW" t
"\\k \\iW" t
"\\k\\iW" t
"\\nobreakspaceW" t
"\\textcompwordmarkW" t
"\\d \\iW" t
"\\d\\iW" t
"\\textexclamdownX" t
"\\textcentX" t
"\\textsterlingX" t
"\\textcurrencyX" t
"\\textyenX" t
"\\textbrokenbarX" t
"\\textsectionX" t
"\\textasciidieresisX" t
"\\textcopyrightX" t
"\\textordfeminineX" t
"\\guillemetleftX" t
"\\textlnotX" t
"\\textregisteredX" t
"\\textasciimacronX" t
"\\textdegreeX" t
"\\textpmX" t
"\\texttwosuperiorX" t
"\\textthreesuperiorX" t
"\\textasciiacuteX" t
"\\textmuX" t
"\\textparagraphX" t
"\\textperiodcenteredX" t
"\\textonesuperiorX" t
"\\textordmasculineX" t
"\\guillemetrightX" t
"\\textonequarterX" t
"\\textonehalfX" t
"\\textthreequartersX" t
"\\textquestiondownX" t
"\\AEX" t
"\\DHX" t
"\\texttimesX" t
"\\OX" t
"\\THX" t
"\\ssX" t
"\\aeX" t
"\\dhX" t
"\\textdivX" t
"\\oX" t
"\\thX" t
"\\DJX" t
"\\djX" t
"\\iX" t
"\\IJX" t
"\\ijX" t
"\\LX" t
"\\lX" t
"\\NGX" t
"\\ngX" t
"\\OEX" t
"\\oeX" t
"\\textflorinX" t
"\\jX" t
"\\textasciicaronX" t
"\\textasciibreveX" t
"\\textacutedblX" t
"\\textbahtX" t
"\\SSX" t
"\\textendashX" t
"\\textemdashX" t
"\\textbardblX" t
"\\textquoteleftX" t
"\\textquoterightX" t
"\\quotesinglbaseX" t
"\\textquotedblleftX" t
"\\textquotedblrightX" t
"\\quotedblbaseX" t
"\\textdaggerX" t
"\\textdaggerdblX" t
"\\textbulletX" t
"\\textellipsisX" t
"\\textperthousandX" t
"\\textpertenthousandX" t
"\\guilsinglleftX" t
"\\guilsinglrightX" t
"\\textreferencemarkX" t
"\\textinterrobangX" t
"\\textfractionsolidusX" t
"\\textasteriskcenteredX" t
"\\textdiscountX" t
"\\textcolonmonetaryX" t
"\\textliraX" t
"\\textnairaX" t
"\\textwonX" t
"\\textdongX" t
"\\texteuroX" t
"\\textpesoX" t
"\\textcelsiusX" t
"\\textnumeroX" t
"\\textcircledPX" t
"\\textrecipeX" t
"\\textservicemarkX" t
"\\texttrademarkX" t
"\\textohmX" t
"\\textmhoX" t
"\\textestimatedX" t
"\\textleftarrowX" t
"\\textuparrowX" t
"\\textrightarrowX" t
"\\textdownarrowX" t
"\\textlangleX" t
"\\textrangleX" t
"\\textblankX" t
"\\textvisiblespaceX" t
"\\textopenbulletX" t
"\\textbigcircleX" t
"\\textmusicalnoteX" t
"\\`\\iX" t
"\\'\\iX" t
"\\^\\iX" t
"\\^\\jX" t
"\\~\\iX" t
"\\=\\iX" t
"\\=\\AEX" t
"\\=\\aeX" t
"\\\"\\iX" t
"\\u \\iX" t
"\\u\\iX" t
"\\v \\iX" t
"\\v \\jX" t
"\\v\\iX" t
"\\v\\jX" t
"\\k \\iX" t
"\\k\\iX" t
"\\nobreakspaceX" t
"\\textcompwordmarkX" t
"\\d \\iX" t
"\\d\\iX" t
"\\textexclamdownY" t
"\\textcentY" t
"\\textsterlingY" t
"\\textcurrencyY" t
"\\textyenY" t
"\\textbrokenbarY" t
"\\textsectionY" t
"\\textasciidieresisY" t
"\\textcopyrightY" t
"\\textordfeminineY" t
"\\guillemetleftY" t
"\\textlnotY" t
"\\textregisteredY" t
"\\textasciimacronY" t
"\\textdegreeY" t
"\\textpmY" t
"\\texttwosuperiorY" t
"\\textthreesuperiorY" t
"\\textasciiacuteY" t
"\\textmuY" t
"\\textparagraphY" t
"\\textperiodcenteredY" t
"\\textonesuperiorY" t
"\\textordmasculineY" t
"\\guillemetrightY" t
"\\textonequarterY" t
"\\textonehalfY" t
"\\textthreequartersY" t
"\\textquestiondownY" t
"\\AEY" t
"\\DHY" t
"\\texttimesY" t
"\\OY" t
"\\THY" t
"\\ssY" t
"\\aeY" t
"\\dhY" t
"\\textdivY" t
"\\oY" t
"\\thY" t
"\\DJY" t
"\\djY" t
"\\iY" t
"\\IJY" t
"\\ijY" t
"\\LY" t
"\\lY" t
"\\NGY" t
"\\ngY" t
"\\OEY" t
"\\oeY" t
"\\textflorinY" t
"\\jY" t
"\\textasciicaronY" t
"\\textasciibreveY" t
"\\textacutedblY" t
"\\textbahtY" t
"\\SSY" t
"\\textendashY" t
"\\textemdashY" t
"\\textbardblY" t
"\\textquoteleftY" t
"\\textquoterightY" t
"\\quotesinglbaseY" t
"\\textquotedblleftY" t
"\\textquotedblrightY" t
"\\quotedblbaseY" t
"\\textdaggerY" t
"\\textdaggerdblY" t
"\\textbulletY" t
"\\textellipsisY" t
"\\textperthousandY" t
"\\textpertenthousandY" t
"\\guilsinglleftY" t
"\\guilsinglrightY" t
"\\textreferencemarkY" t
"\\textinterrobangY" t
"\\textfractionsolidusY" t
"\\textasteriskcenteredY" t
"\\textdiscountY" t
"\\textcolonmonetaryY" t
"\\textliraY" t
"\\textnairaY" t
"\\textwonY" t
"\\textdongY" t
"\\texteuroY" t
"\\textpesoY" t
"\\textcelsiusY" t
"\\textnumeroY" t
"\\textcircledPY" t
"\\textrecipeY" t
"\\textservicemarkY" t
"\\texttrademarkY" t
"\\textohmY" t
"\\textmhoY" t
"\\textestimatedY" t
"\\textleftarrowY" t
"\\textuparrowY" t
"\\textrightarrowY" t
"\\textdownarrowY" t
"\\textlangleY" t
"\\textrangleY" t
"\\textblankY" t
"\\textvisiblespaceY" t
"\\textopenbulletY" t
"\\textbigcircleY" t
"\\textmusicalnoteY" t
"\\`\\iY" t
"\\'\\iY" t
"\\^\\iY" t
"\\^\\jY" t
"\\~\\iY" t
"\\=\\iY" t
"\\=\\AEY" t
"\\=\\aeY" t
"\\\"\\iY" t
"\\u \\iY" t
"\\u\\iY" t
"\\v \\iY" t
"\\v \\jY" t
"\\v\\iY" t
"\\v\\jY" t
"\\k \\iY" t
"\\k\\iY" t
"\\nobreakspaceY" t
"\\textcompwordmarkY" t
"\\d \\iY" t
"\\d\\iY" t
"\\textexclamdownZ" t
"\\textcentZ" t
"\\textsterlingZ" t
"\\textcurrencyZ" t
"\\textyenZ" t
"\\textbrokenbarZ" t
"\\textsectionZ" t
"\\textasciidieresisZ" t
"\\textcopyrightZ" t
"\\textordfeminineZ" t
"\\guillemetleftZ" t
"\\textlnotZ" t
"\\textregisteredZ" t
"\\textasciimacronZ" t
"\\textdegreeZ" t
"\\textpmZ" t
"\\texttwosuperiorZ" t
"\\textthreesuperiorZ" t
"\\textasciiacuteZ" t
"\\textmuZ" t
"\\textparagraphZ" t
"\\textperiodcenteredZ" t
"\\textonesuperiorZ" t
"\\textordmasculineZ" t
"\\guillemetrightZ" t
"\\textonequarterZ" t
"\\textonehalfZ" t
"\\textthreequartersZ" t
"\\textquestiondownZ" t
"\\AEZ" t
"\\DHZ" t
"\\texttimesZ" t
"\\OZ" t
"\\THZ" t
"\\ssZ" t
"\\aeZ" t
"\\dhZ" t
"\\textdivZ" t
"\\oZ" t
"\\thZ" t
"\\DJZ" t
"\\djZ" t
"\\iZ" t
"\\IJZ" t
"\\ijZ" t
"\\LZ" t
"\\lZ" t
"\\NGZ" t
"\\ngZ" t
"\\OEZ" t
"\\oeZ" t
"\\textflorinZ" t
"\\jZ" t
"\\textasciicaronZ" t
"\\textasciibreveZ" t
"\\textacutedblZ" t
"\\textbahtZ" t
"\\SSZ" t
"\\textendashZ" t
"\\textemdashZ" t
"\\textbardblZ" t
"\\textquoteleftZ" t
"\\textquoterightZ" t
"\\quotesinglbaseZ" t
"\\textquotedblleftZ" t
"\\textquotedblrightZ" t
"\\quotedblbaseZ" t
"\\textdaggerZ" t
"\\textdaggerdblZ" t
"\\textbulletZ" t
"\\textellipsisZ" t
"\\textperthousandZ" t
"\\textpertenthousandZ" t
"\\guilsinglleftZ" t
"\\guilsinglrightZ" t
"\\textreferencemarkZ" t
"\\textinterrobangZ" t
"\\textfractionsolidusZ" t
"\\textasteriskcenteredZ" t
"\\textdiscountZ" t
"\\textcolonmonetaryZ" t
"\\textliraZ" t
"\\textnairaZ" t
"\\textwonZ" t
"\\textdongZ" t
"\\texteuroZ" t
"\\textpesoZ" t
"\\textcelsiusZ" t
"\\textnumeroZ" t
"\\textcircledPZ" t
"\\textrecipeZ" t
"\\textservicemarkZ" t
"\\texttrademarkZ" t
"\\textohmZ" t
"\\textmhoZ" t
"\\textestimatedZ" t
"\\textleftarrowZ" t
"\\textuparrowZ" t
"\\textrightarrowZ" t
"\\textdownarrowZ" t
"\\textlangleZ" t
"\\textrangleZ" t
"\\textblankZ" t
"\\textvisiblespaceZ" t
"\\textopenbulletZ" t
"\\textbigcircleZ" t
"\\textmusicalnoteZ" t
"\\`\\iZ" t
"\\'\\iZ" t
"\\^\\iZ" t
"\\^\\jZ" t
"\\~\\iZ" t
"\\=\\iZ" t
"\\=\\AEZ" t
"\\=\\aeZ" t
"\\\"\\iZ" t
"\\u \\iZ" t
"\\u\\iZ" t
"\\v \\iZ" t
"\\v \\jZ" t
"\\v\\iZ" t
"\\v\\jZ" t
"\\k \\iZ" t
"\\k\\iZ" t
"\\nobreakspaceZ" t
"\\textcompwordmarkZ" t
"\\d \\iZ" t
"\\d\\iZ" t
"\\textexclamdowna" t
"\\textcenta" t
"\\textsterlinga" t
"\\textcurrencya" t
"\\textyena" t
"\\textbrokenbara" t
"\\textsectiona" t
"\\textasciidieresisa" t
"\\textcopyrighta" t
"\\textordfemininea" t
"\\guillemetlefta" t
"\\textlnota" t
"\\textregistereda" t
"\\textasciimacrona" t
"\\textdegreea" t
"\\textpma" t
"\\texttwosuperiora" t
"\\textthreesuperiora" t
"\\textasciiacutea" t
"\\textmua" t
"\\textparagrapha" t
"\\textperiodcentereda" t
"\\textonesuperiora" t
"\\textordmasculinea" t
"\\guillemetrighta" t
"\\textonequartera" t
"\\textonehalfa" t
"\\textthreequartersa" t
"\\textquestiondowna" t
"\\AEa" t
"\\DHa" t
"\\texttimesa" t
"\\Oa" t
"\\THa" t
"\\ssa" t
"\\aea" t
"\\dha" t
"\\textdiva" t
"\\oa" t
"\\tha" t
"\\DJa" t
"\\dja" t
"\\ia" t
"\\IJa" t
"\\ija" t
"\\La" t
"\\la" t
"\\NGa" t
"\\nga" t
"\\OEa" t
"\\oea" t
"\\textflorina" t
"\\ja" t
"\\textasciicarona" t
"\\textasciibrevea" t
"\\textacutedbla" t
"\\textbahta" t
"\\SSa" t
"\\textendasha" t
"\\textemdasha" t
"\\textbardbla" t
"\\textquotelefta" t
"\\textquoterighta" t
"\\quotesinglbasea" t
"\\textquotedbllefta" t
"\\textquotedblrighta" t
"\\quotedblbasea" t
"\\textdaggera" t
"\\textdaggerdbla" t
"\\textbulleta" t
"\\textellipsisa" t
"\\textperthousanda" t
"\\textpertenthousanda" t
"\\guilsingllefta" t
"\\guilsinglrighta" t
"\\textreferencemarka" t
"\\textinterrobanga" t
"\\textfractionsolidusa" t
"\\textasteriskcentereda" t
"\\textdiscounta" t
"\\textcolonmonetarya" t
"\\textliraa" t
"\\textnairaa" t
"\\textwona" t
"\\textdonga" t
"\\texteuroa" t
"\\textpesoa" t
"\\textcelsiusa" t
"\\textnumeroa" t
"\\textcircledPa" t
"\\textrecipea" t
"\\textservicemarka" t
"\\texttrademarka" t
"\\textohma" t
"\\textmhoa" t
"\\textestimateda" t
"\\textleftarrowa" t
"\\textuparrowa" t
"\\textrightarrowa" t
"\\textdownarrowa" t
"\\textlanglea" t
"\\textranglea" t
"\\textblanka" t
"\\textvisiblespacea" t
"\\textopenbulleta" t
"\\textbigcirclea" t
"\\textmusicalnotea" t
"\\`\\ia" t
"\\'\\ia" t
"\\^\\ia" t
"\\^\\ja" t
"\\~\\ia" t
"\\=\\ia" t
"\\=\\AEa" t
"\\=\\aea" t
"\\\"\\ia" t
"\\u \\ia" t
"\\u\\ia" t
"\\v \\ia" t
"\\v \\ja" t
"\\v\\ia" t
"\\v\\ja" t
"\\k \\ia" t
"\\k\\ia" t
"\\nobreakspacea" t
"\\textcompwordmarka" t
"\\d \\ia" t
"\\d\\ia" t
"\\textexclamdownb" t
"\\textcentb" t
"\\textsterlingb" t
"\\textcurrencyb" t
"\\textyenb" t
"\\textbrokenbarb" t
"\\textsectionb" t
"\\textasciidieresisb" t
"\\textcopyrightb" t
"\\textordfeminineb" t
"\\guillemetleftb" t
"\\textlnotb" t
"\\textregisteredb" t
"\\textasciimacronb" t
"\\textdegreeb" t
"\\textpmb" t
"\\texttwosuperiorb" t
"\\textthreesuperiorb" t
"\\textasciiacuteb" t
"\\textmub" t
"\\textparagraphb" t
"\\textperiodcenteredb" t
"\\textonesuperiorb" t
"\\textordmasculineb" t
"\\guillemetrightb" t
"\\textonequarterb" t
"\\textonehalfb" t
"\\textthreequartersb" t
"\\textquestiondownb" t
"\\AEb" t
"\\DHb" t
"\\texttimesb" t
"\\Ob" t
"\\THb" t
"\\ssb" t
"\\aeb" t
"\\dhb" t
"\\textdivb" t
"\\ob" t
"\\thb" t
"\\DJb" t
"\\djb" t
"\\ib" t
"\\IJb" t
"\\ijb" t
"\\Lb" t
"\\lb" t
"\\NGb" t
"\\ngb" t
"\\OEb" t
"\\oeb" t
"\\textflorinb" t
"\\jb" t
"\\textasciicaronb" t
"\\textasciibreveb" t
"\\textacutedblb" t
"\\textbahtb" t
"\\SSb" t
"\\textendashb" t
"\\textemdashb" t
"\\textbardblb" t
"\\textquoteleftb" t
"\\textquoterightb" t
"\\quotesinglbaseb" t
"\\textquotedblleftb" t
"\\textquotedblrightb" t
"\\quotedblbaseb" t
"\\textdaggerb" t
"\\textdaggerdblb" t
"\\textbulletb" t
"\\textellipsisb" t
"\\textperthousandb" t
"\\textpertenthousandb" t
"\\guilsinglleftb" t
"\\guilsinglrightb" t
"\\textreferencemarkb" t
"\\textinterrobangb" t
"\\textfractionsolidusb" t
"\\textasteriskcenteredb" t
"\\textdiscountb" t
"\\textcolonmonetaryb" t
"\\textlirab" t
"\\textnairab" t
"\\textwonb" t
"\\textdongb" t
"\\texteurob" t
"\\textpesob" t
"\\textcelsiusb" t
"\\textnumerob" t
"\\textcircledPb" t
"\\textrecipeb" t
"\\textservicemarkb" t
"\\texttrademarkb" t
"\\textohmb" t
"\\textmhob" t
"\\textestimatedb" t
"\\textleftarrowb" t
"\\textuparrowb" t
"\\textrightarrowb" t
"\\textdownarrowb" t
"\\textlangleb" t
"\\textrangleb" t
"\\textblankb" t
"\\textvisiblespaceb" t
"\\textopenbulletb" t
"\\textbigcircleb" t
"\\textmusicalnoteb" t
"\\`\\ib" t
"\\'\\ib" t
"\\^\\ib" t
"\\^\\jb" t
"\\~\\ib" t
"\\=\\ib" t
"\\=\\AEb" t
"\\=\\aeb" t
"\\\"\\ib" t
"\\u \\ib" t
"\\u\\ib" t
"\\v \\ib" t
"\\v \\jb" t
"\\v\\ib" t
"\\v\\jb" t
"\\k \\ib" t
"\\k\\ib" t
"\\nobreakspaceb" t
"\\textcompwordmarkb" t
"\\d \\ib" t
"\\d\\ib" t
"\\textexclamdownc" t
"\\textcentc" t
"\\textsterlingc" t
"\\textcurrencyc" t
"\\textyenc" t
"\\textbrokenbarc" t
"\\textsectionc" t
"\\textasciidieresisc" t
"\\textcopyrightc" t
"\\textordfemininec" t
"\\guillemetleftc" t
"\\textlnotc" t
"\\textregisteredc" t
"\\textasciimacronc" t
"\\textdegreec" t
"\\textpmc" t
"\\texttwosuperiorc" t
"\\textthreesuperiorc" t
"\\textasciiacutec" t
"\\textmuc" t
"\\textparagraphc" t
"\\textperiodcenteredc" t
"\\textonesuperiorc" t
"\\textordmasculinec" t
"\\guillemetrightc" t
"\\textonequarterc" t
"\\textonehalfc" t
"\\textthreequartersc" t
"\\textquestiondownc" t
"\\AEc" t
"\\DHc" t
"\\texttimesc" t
"\\Oc" t
"\\THc" t
"\\ssc" t
"\\aec" t
"\\dhc" t
"\\textdivc" t
"\\oc" t
"\\thc" t
"\\DJc" t
"\\djc" t
"\\ic" t
"\\IJc" t
"\\ijc" t
"\\Lc" t
"\\lc" t
"\\NGc" t
"\\ngc" t
"\\OEc" t
"\\oec" t
"\\textflorinc" t
"\\jc" t
"\\textasciicaronc" t
"\\textasciibrevec" t
"\\textacutedblc" t
"\\textbahtc" t
"\\SSc" t
"\\textendashc" t
"\\textemdashc" t
"\\textbardblc" t
"\\textquoteleftc" t
"\\textquoterightc" t
"\\quotesinglbasec" t
"\\textquotedblleftc" t
"\\textquotedblrightc" t
"\\quotedblbasec" t
"\\textdaggerc" t
"\\textdaggerdblc" t
"\\textbulletc" t
"\\textellipsisc" t
"\\textperthousandc" t
"\\textpertenthousandc" t
"\\guilsinglleftc" t
"\\guilsinglrightc" t
"\\textreferencemarkc" t
"\\textinterrobangc" t
"\\textfractionsolidusc" t
"\\textasteriskcenteredc" t
"\\textdiscountc" t
"\\textcolonmonetaryc" t
"\\textlirac" t
"\\textnairac" t
"\\textwonc" t
"\\textdongc" t
"\\texteuroc" t
"\\textpesoc" t
"\\textcelsiusc" t
"\\textnumeroc" t
"\\textcircledPc" t
"\\textrecipec" t
"\\textservicemarkc" t
"\\texttrademarkc" t
"\\textohmc" t
"\\textmhoc" t
"\\textestimatedc" t
"\\textleftarrowc" t
"\\textuparrowc" t
"\\textrightarrowc" t
"\\textdownarrowc" t
"\\textlanglec" t
"\\textranglec" t
"\\textblankc" t
"\\textvisiblespacec" t
"\\textopenbulletc" t
"\\textbigcirclec" t
"\\textmusicalnotec" t
"\\`\\ic" t
"\\'\\ic" t
"\\^\\ic" t
"\\^\\jc" t
"\\~\\ic" t
"\\=\\ic" t
"\\=\\AEc" t
"\\=\\aec" t
"\\\"\\ic" t
"\\u \\ic" t
"\\u\\ic" t
"\\v \\ic" t
"\\v \\jc" t
"\\v\\ic" t
"\\v\\jc" t
"\\k \\ic" t
"\\k\\ic" t
"\\nobreakspacec" t
"\\textcompwordmarkc" t
"\\d \\ic" t
"\\d\\ic" t
"\\textexclamdownd" t
"\\textcentd" t
"\\textsterlingd" t
"\\textcurrencyd" t
"\\textyend" t
"\\textbrokenbard" t
"\\textsectiond" t
"\\textasciidieresisd" t
"\\textcopyrightd" t
"\\textordfeminined" t
"\\guillemetleftd" t
"\\textlnotd" t
"\\textregisteredd" t
"\\textasciimacrond" t
"\\textdegreed" t
"\\textpmd" t
"\\texttwosuperiord" t
"\\textthreesuperiord" t
"\\textasciiacuted" t
"\\textmud" t
"\\textparagraphd" t
"\\textperiodcenteredd" t
"\\textonesuperiord" t
"\\textordmasculined" t
"\\guillemetrightd" t
"\\textonequarterd" t
"\\textonehalfd" t
"\\textthreequartersd" t
"\\textquestiondownd" t
"\\AEd" t
"\\DHd" t
"\\texttimesd" t
"\\Od" t
"\\THd" t
"\\ssd" t
"\\aed" t
"\\dhd" t
"\\textdivd" t
"\\od" t
"\\thd" t
"\\DJd" t
"\\djd" t
"\\id" t
"\\IJd" t
"\\ijd" t
"\\Ld" t
"\\ld" t
"\\NGd" t
"\\ngd" t
"\\OEd" t
"\\oed" t
"\\textflorind" t
"\\jd" t
"\\textasciicarond" t
"\\textasciibreved" t
"\\textacutedbld" t
"\\textbahtd" t
"\\SSd" t
"\\textendashd" t
"\\textemdashd" t
"\\textbardbld" t
"\\textquoteleftd" t
"\\textquoterightd" t
"\\quotesinglbased" t
"\\textquotedblleftd" t
"\\textquotedblrightd" t
"\\quotedblbased" t
"\\textdaggerd" t
"\\textdaggerdbld" t
"\\textbulletd" t
"\\textellipsisd" t
"\\textperthousandd" t
"\\textpertenthousandd" t
"\\guilsinglleftd" t
"\\guilsinglrightd" t
"\\textreferencemarkd" t
"\\textinterrobangd" t
"\\textfractionsolidusd" t
"\\textasteriskcenteredd" t
"\\textdiscountd" t
"\\textcolonmonetaryd" t
"\\textlirad" t
"\\textnairad" t
"\\textwond" t
"\\textdongd" t
"\\texteurod" t
"\\textpesod" t
"\\textcelsiusd" t
"\\textnumerod" t
"\\textcircledPd" t
"\\textreciped" t
"\\textservicemarkd" t
"\\texttrademarkd" t
"\\textohmd" t
"\\textmhod" t
"\\textestimatedd" t
"\\textleftarrowd" t
"\\textuparrowd" t
"\\textrightarrowd" t
"\\textdownarrowd" t
"\\textlangled" t
"\\textrangled" t
"\\textblankd" t
"\\textvisiblespaced" t
"\\textopenbulletd" t
"\\textbigcircled" t
"\\textmusicalnoted" t
"\\`\\id" t
"\\'\\id" t
"\\^\\id" t
"\\^\\jd" t
"\\~\\id" t
"\\=\\id" t
"\\=\\AEd" t
"\\=\\aed" t
"\\\"\\id" t
"\\u \\id" t
"\\u\\id" t
"\\v \\id" t
"\\v \\jd" t
"\\v\\id" t
"\\v\\jd" t
"\\k \\id" t
"\\k\\id" t
"\\nobreakspaced" t
"\\textcompwordmarkd" t
"\\d \\id" t
"\\d\\id" t
"\\textexclamdowne" t
"\\textcente" t
"\\textsterlinge" t
"\\textcurrencye" t
"\\textyene" t
"\\textbrokenbare" t
"\\textsectione" t
"\\textasciidieresise" t
"\\textcopyrighte" t
"\\textordfemininee" t
"\\guillemetlefte" t
"\\textlnote" t
"\\textregisterede" t
"\\textasciimacrone" t
"\\textdegreee" t
"\\textpme" t
"\\texttwosuperiore" t
"\\textthreesuperiore" t
"\\textasciiacutee" t
"\\textmue" t
"\\textparagraphe" t
"\\textperiodcenterede" t
"\\textonesuperiore" t
"\\textordmasculinee" t
"\\guillemetrighte" t
"\\textonequartere" t
"\\textonehalfe" t
"\\textthreequarterse" t
"\\textquestiondowne" t
"\\AEe" t
"\\DHe" t
"\\texttimese" t
"\\Oe" t
"\\THe" t
"\\sse" t
"\\aee" t
"\\dhe" t
"\\textdive" t
"\\the" t
"\\DJe" t
"\\dje" t
"\\ie" t
"\\IJe" t
"\\ije" t
"\\Le" t
"\\le" t
"\\NGe" t
"\\nge" t
"\\OEe" t
"\\oee" t
"\\textflorine" t
"\\je" t
"\\textasciicarone" t
"\\textasciibrevee" t
"\\textacutedble" t
"\\textbahte" t
"\\SSe" t
"\\textendashe" t
"\\textemdashe" t
"\\textbardble" t
"\\textquotelefte" t
"\\textquoterighte" t
"\\quotesinglbasee" t
"\\textquotedbllefte" t
"\\textquotedblrighte" t
"\\quotedblbasee" t
"\\textdaggere" t
"\\textdaggerdble" t
"\\textbullete" t
"\\textellipsise" t
"\\textperthousande" t
"\\textpertenthousande" t
"\\guilsingllefte" t
"\\guilsinglrighte" t
"\\textreferencemarke" t
"\\textinterrobange" t
"\\textfractionsoliduse" t
"\\textasteriskcenterede" t
"\\textdiscounte" t
"\\textcolonmonetarye" t
"\\textlirae" t
"\\textnairae" t
"\\textwone" t
"\\textdonge" t
"\\texteuroe" t
"\\textpesoe" t
"\\textcelsiuse" t
"\\textnumeroe" t
"\\textcircledPe" t
"\\textrecipee" t
"\\textservicemarke" t
"\\texttrademarke" t
"\\textohme" t
"\\textmhoe" t
"\\textestimatede" t
"\\textleftarrowe" t
"\\textuparrowe" t
"\\textrightarrowe" t
"\\textdownarrowe" t
"\\textlanglee" t
"\\textranglee" t
"\\textblanke" t
"\\textvisiblespacee" t
"\\textopenbullete" t
"\\textbigcirclee" t
"\\textmusicalnotee" t
"\\`\\ie" t
"\\'\\ie" t
"\\^\\ie" t
"\\^\\je" t
"\\~\\ie" t
"\\=\\ie" t
"\\=\\AEe" t
"\\=\\aee" t
"\\\"\\ie" t
"\\u \\ie" t
"\\u\\ie" t
"\\v \\ie" t
"\\v \\je" t
"\\v\\ie" t
"\\v\\je" t
"\\k \\ie" t
"\\k\\ie" t
"\\nobreakspacee" t
"\\textcompwordmarke" t
"\\d \\ie" t
"\\d\\ie" t
"\\textexclamdownf" t
"\\textcentf" t
"\\textsterlingf" t
"\\textcurrencyf" t
"\\textyenf" t
"\\textbrokenbarf" t
"\\textsectionf" t
"\\textasciidieresisf" t
"\\textcopyrightf" t
"\\textordfemininef" t
"\\guillemetleftf" t
"\\textlnotf" t
"\\textregisteredf" t
"\\textasciimacronf" t
"\\textdegreef" t
"\\textpmf" t
"\\texttwosuperiorf" t
"\\textthreesuperiorf" t
"\\textasciiacutef" t
"\\textmuf" t
"\\textparagraphf" t
"\\textperiodcenteredf" t
"\\textonesuperiorf" t
"\\textordmasculinef" t
"\\guillemetrightf" t
"\\textonequarterf" t
"\\textonehalff" t
"\\textthreequartersf" t
"\\textquestiondownf" t
"\\AEf" t
"\\DHf" t
"\\texttimesf" t
"\\Of" t
"\\THf" t
"\\ssf" t
"\\aef" t
"\\dhf" t
"\\textdivf" t
"\\of" t
"\\thf" t
"\\DJf" t
"\\djf" t
"\\if" t
"\\IJf" t
"\\ijf" t
"\\Lf" t
"\\lf" t
"\\NGf" t
"\\ngf" t
"\\OEf" t
"\\oef" t
"\\textflorinf" t
"\\jf" t
"\\textasciicaronf" t
"\\textasciibrevef" t
"\\textacutedblf" t
"\\textbahtf" t
"\\SSf" t
"\\textendashf" t
"\\textemdashf" t
"\\textbardblf" t
"\\textquoteleftf" t
"\\textquoterightf" t
"\\quotesinglbasef" t
"\\textquotedblleftf" t
"\\textquotedblrightf" t
"\\quotedblbasef" t
"\\textdaggerf" t
"\\textdaggerdblf" t
"\\textbulletf" t
"\\textellipsisf" t
"\\textperthousandf" t
"\\textpertenthousandf" t
"\\guilsinglleftf" t
"\\guilsinglrightf" t
"\\textreferencemarkf" t
"\\textinterrobangf" t
"\\textfractionsolidusf" t
"\\textasteriskcenteredf" t
"\\textdiscountf" t
"\\textcolonmonetaryf" t
"\\textliraf" t
"\\textnairaf" t
"\\textwonf" t
"\\textdongf" t
"\\texteurof" t
"\\textpesof" t
"\\textcelsiusf" t
"\\textnumerof" t
"\\textcircledPf" t
"\\textrecipef" t
"\\textservicemarkf" t
"\\texttrademarkf" t
"\\textohmf" t
"\\textmhof" t
"\\textestimatedf" t
"\\textleftarrowf" t
"\\textuparrowf" t
"\\textrightarrowf" t
"\\textdownarrowf" t
"\\textlanglef" t
"\\textranglef" t
"\\textblankf" t
"\\textvisiblespacef" t
"\\textopenbulletf" t
"\\textbigcirclef" t
"\\textmusicalnotef" t
"\\`\\if" t
"\\'\\if" t
"\\^\\if" t
"\\^\\jf" t
"\\~\\if" t
"\\=\\if" t
"\\=\\AEf" t
"\\=\\aef" t
"\\\"\\if" t
"\\u \\if" t
"\\u\\if" t
"\\v \\if" t
"\\v \\jf" t
"\\v\\if" t
"\\v\\jf" t
"\\k \\if" t
"\\k\\if" t
"\\nobreakspacef" t
"\\textcompwordmarkf" t
"\\d \\if" t
"\\d\\if" t
"\\textexclamdowng" t
"\\textcentg" t
"\\textsterlingg" t
"\\textcurrencyg" t
"\\textyeng" t
"\\textbrokenbarg" t
"\\textsectiong" t
"\\textasciidieresisg" t
"\\textcopyrightg" t
"\\textordfeminineg" t
"\\guillemetleftg" t
"\\textlnotg" t
"\\textregisteredg" t
"\\textasciimacrong" t
"\\textdegreeg" t
"\\textpmg" t
"\\texttwosuperiorg" t
"\\textthreesuperiorg" t
"\\textasciiacuteg" t
"\\textmug" t
"\\textparagraphg" t
"\\textperiodcenteredg" t
"\\textonesuperiorg" t
"\\textordmasculineg" t
"\\guillemetrightg" t
"\\textonequarterg" t
"\\textonehalfg" t
"\\textthreequartersg" t
"\\textquestiondowng" t
"\\AEg" t
"\\DHg" t
"\\texttimesg" t
"\\Og" t
"\\THg" t
"\\ssg" t
"\\aeg" t
"\\dhg" t
"\\textdivg" t
"\\og" t
"\\thg" t
"\\DJg" t
"\\djg" t
"\\ig" t
"\\IJg" t
"\\ijg" t
"\\Lg" t
"\\lg" t
"\\NGg" t
"\\ngg" t
"\\OEg" t
"\\oeg" t
"\\textfloring" t
"\\jg" t
"\\textasciicarong" t
"\\textasciibreveg" t
"\\textacutedblg" t
"\\textbahtg" t
"\\SSg" t
"\\textendashg" t
"\\textemdashg" t
"\\textbardblg" t
"\\textquoteleftg" t
"\\textquoterightg" t
"\\quotesinglbaseg" t
"\\textquotedblleftg" t
"\\textquotedblrightg" t
"\\quotedblbaseg" t
"\\textdaggerg" t
"\\textdaggerdblg" t
"\\textbulletg" t
"\\textellipsisg" t
"\\textperthousandg" t
"\\textpertenthousandg" t
"\\guilsinglleftg" t
"\\guilsinglrightg" t
"\\textreferencemarkg" t
"\\textinterrobangg" t
"\\textfractionsolidusg" t
"\\textasteriskcenteredg" t
"\\textdiscountg" t
"\\textcolonmonetaryg" t
"\\textlirag" t
"\\textnairag" t
"\\textwong" t
"\\textdongg" t
"\\texteurog" t
"\\textpesog" t
"\\textcelsiusg" t
"\\textnumerog" t
"\\textcircledPg" t
"\\textrecipeg" t
"\\textservicemarkg" t
"\\texttrademarkg" t
"\\textohmg" t
"\\textmhog" t
"\\textestimatedg" t
"\\textleftarrowg" t
"\\textuparrowg" t
"\\textrightarrowg" t
"\\textdownarrowg" t
"\\textlangleg" t
"\\textrangleg" t
"\\textblankg" t
"\\textvisiblespaceg" t
"\\textopenbulletg" t
"\\textbigcircleg" t
"\\textmusicalnoteg" t
"\\`\\ig" t
"\\'\\ig" t
"\\^\\ig" t
"\\^\\jg" t
"\\~\\ig" t
"\\=\\ig" t
"\\=\\AEg" t
"\\=\\aeg" t
"\\\"\\ig" t
"\\u \\ig" t
"\\u\\ig" t
"\\v \\ig" t
"\\v \\jg" t
"\\v\\ig" t
"\\v\\jg" t
"\\k \\ig" t
"\\k\\ig" t
"\\nobreakspaceg" t
"\\textcompwordmarkg" t
"\\d \\ig" t
"\\d\\ig" t
"\\textexclamdownh" t
"\\textcenth" t
"\\textsterlingh" t
"\\textcurrencyh" t
"\\textyenh" t
"\\textbrokenbarh" t
"\\textsectionh" t
"\\textasciidieresish" t
"\\textcopyrighth" t
"\\textordfeminineh" t
"\\guillemetlefth" t
"\\textlnoth" t
"\\textregisteredh" t
"\\textasciimacronh" t
"\\textdegreeh" t
"\\textpmh" t
"\\texttwosuperiorh" t
"\\textthreesuperiorh" t
"\\textasciiacuteh" t
"\\textmuh" t
"\\textparagraphh" t
"\\textperiodcenteredh" t
"\\textonesuperiorh" t
"\\textordmasculineh" t
"\\guillemetrighth" t
"\\textonequarterh" t
"\\textonehalfh" t
"\\textthreequartersh" t
"\\textquestiondownh" t
"\\AEh" t
"\\DHh" t
"\\texttimesh" t
"\\Oh" t
"\\THh" t
"\\ssh" t
"\\aeh" t
"\\dhh" t
"\\textdivh" t
"\\oh" t
"\\thh" t
"\\DJh" t
"\\djh" t
"\\ih" t
"\\IJh" t
"\\ijh" t
"\\Lh" t
"\\lh" t
"\\NGh" t
"\\ngh" t
"\\OEh" t
"\\oeh" t
"\\textflorinh" t
"\\jh" t
"\\textasciicaronh" t
"\\textasciibreveh" t
"\\textacutedblh" t
"\\textbahth" t
"\\SSh" t
"\\textendashh" t
"\\textemdashh" t
"\\textbardblh" t
"\\textquotelefth" t
"\\textquoterighth" t
"\\quotesinglbaseh" t
"\\textquotedbllefth" t
"\\textquotedblrighth" t
"\\quotedblbaseh" t
"\\textdaggerh" t
"\\textdaggerdblh" t
"\\textbulleth" t
"\\textellipsish" t
"\\textperthousandh" t
"\\textpertenthousandh" t
"\\guilsingllefth" t
"\\guilsinglrighth" t
"\\textreferencemarkh" t
"\\textinterrobangh" t
"\\textfractionsolidush" t
"\\textasteriskcenteredh" t
"\\textdiscounth" t
"\\textcolonmonetaryh" t
"\\textlirah" t
"\\textnairah" t
"\\textwonh" t
"\\textdongh" t
"\\texteuroh" t
"\\textpesoh" t
"\\textcelsiush" t
"\\textnumeroh" t
"\\textcircledPh" t
"\\textrecipeh" t
"\\textservicemarkh" t
"\\texttrademarkh" t
"\\textohmh" t
"\\textmhoh" t
"\\textestimatedh" t
"\\textleftarrowh" t
"\\textuparrowh" t
"\\textrightarrowh" t
"\\textdownarrowh" t
"\\textlangleh" t
"\\textrangleh" t
"\\textblankh" t
"\\textvisiblespaceh" t
"\\textopenbulleth" t
"\\textbigcircleh" t
"\\textmusicalnoteh" t
"\\`\\ih" t
"\\'\\ih" t
"\\^\\ih" t
"\\^\\jh" t
"\\~\\ih" t
"\\=\\ih" t
"\\=\\AEh" t
"\\=\\aeh" t
"\\\"\\ih" t
"\\u \\ih" t
"\\u\\ih" t
"\\v \\ih" t
"\\v \\jh" t
"\\v\\ih" t
"\\v\\jh" t
"\\k \\ih" t
"\\k\\ih" t
"\\nobreakspaceh" t
"\\textcompwordmarkh" t
"\\d \\ih" t
"\\d\\ih" t
"\\textexclamdowni" t
"\\textcenti" t
"\\textsterlingi" t
"\\textcurrencyi" t
"\\textyeni" t
"\\textbrokenbari" t
"\\textsectioni" t
"\\textasciidieresisi" t
"\\textcopyrighti" t
"\\textordfemininei" t
"\\guillemetlefti" t
"\\textlnoti" t
"\\textregisteredi" t
"\\textasciimacroni" t
"\\textdegreei" t
"\\textpmi" t
"\\texttwosuperiori" t
"\\textthreesuperiori" t
"\\textasciiacutei" t
"\\textmui" t
"\\textparagraphi" t
"\\textperiodcenteredi" t
"\\textonesuperiori" t
"\\textordmasculinei" t
"\\guillemetrighti" t
"\\textonequarteri" t
"\\textonehalfi" t
"\\textthreequartersi" t
"\\textquestiondowni" t
"\\AEi" t
"\\DHi" t
"\\texttimesi" t
"\\Oi" t
"\\THi" t
"\\ssi" t
"\\aei" t
"\\dhi" t
"\\textdivi" t
"\\oi" t
"\\thi" t
"\\DJi" t
"\\dji" t
"\\ii" t
"\\IJi" t
"\\iji" t
"\\Li" t
"\\li" t
"\\NGi" t
"\\ngi" t
"\\OEi" t
"\\oei" t
"\\textflorini" t
"\\ji" t
"\\textasciicaroni" t
"\\textasciibrevei" t
"\\textacutedbli" t
"\\textbahti" t
"\\SSi" t
"\\textendashi" t
"\\textemdashi" t
"\\textbardbli" t
"\\textquotelefti" t
"\\textquoterighti" t
"\\quotesinglbasei" t
"\\textquotedbllefti" t
"\\textquotedblrighti" t
"\\quotedblbasei" t
"\\textdaggeri" t
"\\textdaggerdbli" t
"\\textbulleti" t
"\\textellipsisi" t
"\\textperthousandi" t
"\\textpertenthousandi" t
"\\guilsingllefti" t
"\\guilsinglrighti" t
"\\textreferencemarki" t
"\\textinterrobangi" t
"\\textfractionsolidusi" t
"\\textasteriskcenteredi" t
"\\textdiscounti" t
"\\textcolonmonetaryi" t
"\\textlirai" t
"\\textnairai" t
"\\textwoni" t
"\\textdongi" t
"\\texteuroi" t
"\\textpesoi" t
"\\textcelsiusi" t
"\\textnumeroi" t
"\\textcircledPi" t
"\\textrecipei" t
"\\textservicemarki" t
"\\texttrademarki" t
"\\textohmi" t
"\\textmhoi" t
"\\textestimatedi" t
"\\textleftarrowi" t
"\\textuparrowi" t
"\\textrightarrowi" t
"\\textdownarrowi" t
"\\textlanglei" t
"\\textranglei" t
"\\textblanki" t
"\\textvisiblespacei" t
"\\textopenbulleti" t
"\\textbigcirclei" t
"\\textmusicalnotei" t
"\\`\\ii" t
"\\'\\ii" t
"\\^\\ii" t
"\\^\\ji" t
"\\~\\ii" t
"\\=\\ii" t
"\\=\\AEi" t
"\\=\\aei" t
"\\\"\\ii" t
"\\u \\ii" t
"\\u\\ii" t
"\\v \\ii" t
"\\v \\ji" t
"\\v\\ii" t
"\\v\\ji" t
"\\k \\ii" t
"\\k\\ii" t
"\\nobreakspacei" t
"\\textcompwordmarki" t
"\\d \\ii" t
"\\d\\ii" t
"\\textexclamdownj" t
"\\textcentj" t
"\\textsterlingj" t
"\\textcurrencyj" t
"\\textyenj" t
"\\textbrokenbarj" t
"\\textsectionj" t
"\\textasciidieresisj" t
"\\textcopyrightj" t
"\\textordfemininej" t
"\\guillemetleftj" t
"\\textlnotj" t
"\\textregisteredj" t
"\\textasciimacronj" t
"\\textdegreej" t
"\\textpmj" t
"\\texttwosuperiorj" t
"\\textthreesuperiorj" t
"\\textasciiacutej" t
"\\textmuj" t
"\\textparagraphj" t
"\\textperiodcenteredj" t
"\\textonesuperiorj" t
"\\textordmasculinej" t
"\\guillemetrightj" t
"\\textonequarterj" t
"\\textonehalfj" t
"\\textthreequartersj" t
"\\textquestiondownj" t
"\\AEj" t
"\\DHj" t
"\\texttimesj" t
"\\Oj" t
"\\THj" t
"\\ssj" t
"\\aej" t
"\\dhj" t
"\\textdivj" t
"\\oj" t
"\\thj" t
"\\DJj" t
"\\djj" t
"\\IJj" t
"\\ijj" t
"\\Lj" t
"\\lj" t
"\\NGj" t
"\\ngj" t
"\\OEj" t
"\\oej" t
"\\textflorinj" t
"\\jj" t
"\\textasciicaronj" t
"\\textasciibrevej" t
"\\textacutedblj" t
"\\textbahtj" t
"\\SSj" t
"\\textendashj" t
"\\textemdashj" t
"\\textbardblj" t
"\\textquoteleftj" t
"\\textquoterightj" t
"\\quotesinglbasej" t
"\\textquotedblleftj" t
"\\textquotedblrightj" t
"\\quotedblbasej" t
"\\textdaggerj" t
"\\textdaggerdblj" t
"\\textbulletj" t
"\\textellipsisj" t
"\\textperthousandj" t
"\\textpertenthousandj" t
"\\guilsinglleftj" t
"\\guilsinglrightj" t
"\\textreferencemarkj" t
"\\textinterrobangj" t
"\\textfractionsolidusj" t
"\\textasteriskcenteredj" t
"\\textdiscountj" t
"\\textcolonmonetaryj" t
"\\textliraj" t
"\\textnairaj" t
"\\textwonj" t
"\\textdongj" t
"\\texteuroj" t
"\\textpesoj" t
"\\textcelsiusj" t
"\\textnumeroj" t
"\\textcircledPj" t
"\\textrecipej" t
"\\textservicemarkj" t
"\\texttrademarkj" t
"\\textohmj" t
"\\textmhoj" t
"\\textestimatedj" t
"\\textleftarrowj" t
"\\textuparrowj" t
"\\textrightarrowj" t
"\\textdownarrowj" t
"\\textlanglej" t
"\\textranglej" t
"\\textblankj" t
"\\textvisiblespacej" t
"\\textopenbulletj" t
"\\textbigcirclej" t
"\\textmusicalnotej" t
"\\`\\ij" t
"\\'\\ij" t
"\\^\\ij" t
"\\^\\jj" t
"\\~\\ij" t
"\\=\\ij" t
"\\=\\AEj" t
"\\=\\aej" t
"\\\"\\ij" t
"\\u \\ij" t
"\\u\\ij" t
"\\v \\ij" t
"\\v \\jj" t
"\\v\\ij" t
"\\v\\jj" t
"\\k \\ij" t
"\\k\\ij" t
"\\nobreakspacej" t
"\\textcompwordmarkj" t
"\\d \\ij" t
"\\d\\ij" t
"\\textexclamdownk" t
"\\textcentk" t
"\\textsterlingk" t
"\\textcurrencyk" t
"\\textyenk" t
"\\textbrokenbark" t
"\\textsectionk" t
"\\textasciidieresisk" t
"\\textcopyrightk" t
"\\textordfemininek" t
"\\guillemetleftk" t
"\\textlnotk" t
"\\textregisteredk" t
"\\textasciimacronk" t
"\\textdegreek" t
"\\textpmk" t
"\\texttwosuperiork" t
"\\textthreesuperiork" t
"\\textasciiacutek" t
"\\textmuk" t
"\\textparagraphk" t
"\\textperiodcenteredk" t
"\\textonesuperiork" t
"\\textordmasculinek" t
"\\guillemetrightk" t
"\\textonequarterk" t
"\\textonehalfk" t
"\\textthreequartersk" t
"\\textquestiondownk" t
"\\AEk" t
"\\DHk" t
"\\texttimesk" t
"\\Ok" t
"\\THk" t
"\\ssk" t
"\\aek" t
"\\dhk" t
"\\textdivk" t
"\\ok" t
"\\thk" t
"\\DJk" t
"\\djk" t
"\\ik" t
"\\IJk" t
"\\ijk" t
"\\Lk" t
"\\lk" t
"\\NGk" t
"\\ngk" t
"\\OEk" t
"\\oek" t
"\\textflorink" t
"\\jk" t
"\\textasciicaronk" t
"\\textasciibrevek" t
"\\textacutedblk" t
"\\textbahtk" t
"\\SSk" t
"\\textendashk" t
"\\textemdashk" t
"\\textbardblk" t
"\\textquoteleftk" t
"\\textquoterightk" t
"\\quotesinglbasek" t
"\\textquotedblleftk" t
"\\textquotedblrightk" t
"\\quotedblbasek" t
"\\textdaggerk" t
"\\textdaggerdblk" t
"\\textbulletk" t
"\\textellipsisk" t
"\\textperthousandk" t
"\\textpertenthousandk" t
"\\guilsinglleftk" t
"\\guilsinglrightk" t
"\\textreferencemarkk" t
"\\textinterrobangk" t
"\\textfractionsolidusk" t
"\\textasteriskcenteredk" t
"\\textdiscountk" t
"\\textcolonmonetaryk" t
"\\textlirak" t
"\\textnairak" t
"\\textwonk" t
"\\textdongk" t
"\\texteurok" t
"\\textpesok" t
"\\textcelsiusk" t
"\\textnumerok" t
"\\textcircledPk" t
"\\textrecipek" t
"\\textservicemarkk" t
"\\texttrademarkk" t
"\\textohmk" t
"\\textmhok" t
"\\textestimatedk" t
"\\textleftarrowk" t
"\\textuparrowk" t
"\\textrightarrowk" t
"\\textdownarrowk" t
"\\textlanglek" t
"\\textranglek" t
"\\textblankk" t
"\\textvisiblespacek" t
"\\textopenbulletk" t
"\\textbigcirclek" t
"\\textmusicalnotek" t
"\\`\\ik" t
"\\'\\ik" t
"\\^\\ik" t
"\\^\\jk" t
"\\~\\ik" t
"\\=\\ik" t
"\\=\\AEk" t
"\\=\\aek" t
"\\\"\\ik" t
"\\u \\ik" t
"\\u\\ik" t
"\\v \\ik" t
"\\v \\jk" t
"\\v\\ik" t
"\\v\\jk" t
"\\k \\ik" t
"\\k\\ik" t
"\\nobreakspacek" t
"\\textcompwordmarkk" t
"\\d \\ik" t
"\\d\\ik" t
"\\textexclamdownl" t
"\\textcentl" t
"\\textsterlingl" t
"\\textcurrencyl" t
"\\textyenl" t
"\\textbrokenbarl" t
"\\textsectionl" t
"\\textasciidieresisl" t
"\\textcopyrightl" t
"\\textordfemininel" t
"\\guillemetleftl" t
"\\textlnotl" t
"\\textregisteredl" t
"\\textasciimacronl" t
"\\textdegreel" t
"\\textpml" t
"\\texttwosuperiorl" t
"\\textthreesuperiorl" t
"\\textasciiacutel" t
"\\textmul" t
"\\textparagraphl" t
"\\textperiodcenteredl" t
"\\textonesuperiorl" t
"\\textordmasculinel" t
"\\guillemetrightl" t
"\\textonequarterl" t
"\\textonehalfl" t
"\\textthreequartersl" t
"\\textquestiondownl" t
"\\AEl" t
"\\DHl" t
"\\texttimesl" t
"\\Ol" t
"\\THl" t
"\\ssl" t
"\\ael" t
"\\dhl" t
"\\textdivl" t
"\\ol" t
"\\thl" t
"\\DJl" t
"\\djl" t
"\\il" t
"\\IJl" t
"\\ijl" t
"\\Ll" t
"\\ll" t
"\\NGl" t
"\\ngl" t
"\\OEl" t
"\\oel" t
"\\textflorinl" t
"\\jl" t
"\\textasciicaronl" t
"\\textasciibrevel" t
"\\textacutedbll" t
"\\textbahtl" t
"\\SSl" t
"\\textendashl" t
"\\textemdashl" t
"\\textbardbll" t
"\\textquoteleftl" t
"\\textquoterightl" t
"\\quotesinglbasel" t
"\\textquotedblleftl" t
"\\textquotedblrightl" t
"\\quotedblbasel" t
"\\textdaggerl" t
"\\textdaggerdbll" t
"\\textbulletl" t
"\\textellipsisl" t
"\\textperthousandl" t
"\\textpertenthousandl" t
"\\guilsinglleftl" t
"\\guilsinglrightl" t
"\\textreferencemarkl" t
"\\textinterrobangl" t
"\\textfractionsolidusl" t
"\\textasteriskcenteredl" t
"\\textdiscountl" t
"\\textcolonmonetaryl" t
"\\textliral" t
"\\textnairal" t
"\\textwonl" t
"\\textdongl" t
"\\texteurol" t
"\\textpesol" t
"\\textcelsiusl" t
"\\textnumerol" t
"\\textcircledPl" t
"\\textrecipel" t
"\\textservicemarkl" t
"\\texttrademarkl" t
"\\textohml" t
"\\textmhol" t
"\\textestimatedl" t
"\\textleftarrowl" t
"\\textuparrowl" t
"\\textrightarrowl" t
"\\textdownarrowl" t
"\\textlanglel" t
"\\textranglel" t
"\\textblankl" t
"\\textvisiblespacel" t
"\\textopenbulletl" t
"\\textbigcirclel" t
"\\textmusicalnotel" t
"\\`\\il" t
"\\'\\il" t
"\\^\\il" t
"\\^\\jl" t
"\\~\\il" t
"\\=\\il" t
"\\=\\AEl" t
"\\=\\ael" t
"\\\"\\il" t
"\\u \\il" t
"\\u\\il" t
"\\v \\il" t
"\\v \\jl" t
"\\v\\il" t
"\\v\\jl" t
"\\k \\il" t
"\\k\\il" t
"\\nobreakspacel" t
"\\textcompwordmarkl" t
"\\d \\il" t
"\\d\\il" t
"\\textexclamdownm" t
"\\textcentm" t
"\\textsterlingm" t
"\\textcurrencym" t
"\\textyenm" t
"\\textbrokenbarm" t
"\\textsectionm" t
"\\textasciidieresism" t
"\\textcopyrightm" t
"\\textordfemininem" t
"\\guillemetleftm" t
"\\textlnotm" t
"\\textregisteredm" t
"\\textasciimacronm" t
"\\textdegreem" t
"\\textpmm" t
"\\texttwosuperiorm" t
"\\textthreesuperiorm" t
"\\textasciiacutem" t
"\\textmum" t
"\\textparagraphm" t
"\\textperiodcenteredm" t
"\\textonesuperiorm" t
"\\textordmasculinem" t
"\\guillemetrightm" t
"\\textonequarterm" t
"\\textonehalfm" t
"\\textthreequartersm" t
"\\textquestiondownm" t
"\\AEm" t
"\\DHm" t
"\\texttimesm" t
"\\Om" t
"\\THm" t
"\\ssm" t
"\\aem" t
"\\dhm" t
"\\textdivm" t
"\\om" t
"\\thm" t
"\\DJm" t
"\\djm" t
"\\im" t
"\\IJm" t
"\\ijm" t
"\\Lm" t
"\\lm" t
"\\NGm" t
"\\ngm" t
"\\OEm" t
"\\oem" t
"\\textflorinm" t
"\\jm" t
"\\textasciicaronm" t
"\\textasciibrevem" t
"\\textacutedblm" t
"\\textbahtm" t
"\\SSm" t
"\\textendashm" t
"\\textemdashm" t
"\\textbardblm" t
"\\textquoteleftm" t
"\\textquoterightm" t
"\\quotesinglbasem" t
"\\textquotedblleftm" t
"\\textquotedblrightm" t
"\\quotedblbasem" t
"\\textdaggerm" t
"\\textdaggerdblm" t
"\\textbulletm" t
"\\textellipsism" t
"\\textperthousandm" t
"\\textpertenthousandm" t
"\\guilsinglleftm" t
"\\guilsinglrightm" t
"\\textreferencemarkm" t
"\\textinterrobangm" t
"\\textfractionsolidusm" t
"\\textasteriskcenteredm" t
"\\textdiscountm" t
"\\textcolonmonetarym" t
"\\textliram" t
"\\textnairam" t
"\\textwonm" t
"\\textdongm" t
"\\texteurom" t
"\\textpesom" t
"\\textcelsiusm" t
"\\textnumerom" t
"\\textcircledPm" t
"\\textrecipem" t
"\\textservicemarkm" t
"\\texttrademarkm" t
"\\textohmm" t
"\\textmhom" t
"\\textestimatedm" t
"\\textleftarrowm" t
"\\textuparrowm" t
"\\textrightarrowm" t
"\\textdownarrowm" t
"\\textlanglem" t
"\\textranglem" t
"\\textblankm" t
"\\textvisiblespacem" t
"\\textopenbulletm" t
"\\textbigcirclem" t
"\\textmusicalnotem" t
"\\`\\im" t
"\\'\\im" t
"\\^\\im" t
"\\^\\jm" t
"\\~\\im" t
"\\=\\im" t
"\\=\\AEm" t
"\\=\\aem" t
"\\\"\\im" t
"\\u \\im" t
"\\u\\im" t
"\\v \\im" t
"\\v \\jm" t
"\\v\\im" t
"\\v\\jm" t
"\\k \\im" t
"\\k\\im" t
"\\nobreakspacem" t
"\\textcompwordmarkm" t
"\\d \\im" t
"\\d\\im" t
"\\textexclamdownn" t
"\\textcentn" t
"\\textsterlingn" t
"\\textcurrencyn" t
"\\textyenn" t
"\\textbrokenbarn" t
"\\textsectionn" t
"\\textasciidieresisn" t
"\\textcopyrightn" t
"\\textordfemininen" t
"\\guillemetleftn" t
"\\textlnotn" t
"\\textregisteredn" t
"\\textasciimacronn" t
"\\textdegreen" t
"\\textpmn" t
"\\texttwosuperiorn" t
"\\textthreesuperiorn" t
"\\textasciiacuten" t
"\\textmun" t
"\\textparagraphn" t
"\\textperiodcenteredn" t
"\\textonesuperiorn" t
"\\textordmasculinen" t
"\\guillemetrightn" t
"\\textonequartern" t
"\\textonehalfn" t
"\\textthreequartersn" t
"\\textquestiondownn" t
"\\AEn" t
"\\DHn" t
"\\texttimesn" t
"\\On" t
"\\THn" t
"\\ssn" t
"\\aen" t
"\\dhn" t
"\\textdivn" t
"\\on" t
"\\thn" t
"\\DJn" t
"\\djn" t
"\\in" t
"\\IJn" t
"\\ijn" t
"\\Ln" t
"\\ln" t
"\\NGn" t
"\\ngn" t
"\\OEn" t
"\\oen" t
"\\textflorinn" t
"\\jn" t
"\\textasciicaronn" t
"\\textasciibreven" t
"\\textacutedbln" t
"\\textbahtn" t
"\\SSn" t
"\\textendashn" t
"\\textemdashn" t
"\\textbardbln" t
"\\textquoteleftn" t
"\\textquoterightn" t
"\\quotesinglbasen" t
"\\textquotedblleftn" t
"\\textquotedblrightn" t
"\\quotedblbasen" t
"\\textdaggern" t
"\\textdaggerdbln" t
"\\textbulletn" t
"\\textellipsisn" t
"\\textperthousandn" t
"\\textpertenthousandn" t
"\\guilsinglleftn" t
"\\guilsinglrightn" t
"\\textreferencemarkn" t
"\\textinterrobangn" t
"\\textfractionsolidusn" t
"\\textasteriskcenteredn" t
"\\textdiscountn" t
"\\textcolonmonetaryn" t
"\\textliran" t
"\\textnairan" t
"\\textwonn" t
"\\textdongn" t
"\\texteuron" t
"\\textpeson" t
"\\textcelsiusn" t
"\\textnumeron" t
"\\textcircledPn" t
"\\textrecipen" t
"\\textservicemarkn" t
"\\texttrademarkn" t
"\\textohmn" t
"\\textmhon" t
"\\textestimatedn" t
"\\textleftarrown" t
"\\textuparrown" t
"\\textrightarrown" t
"\\textdownarrown" t
"\\textlanglen" t
"\\textranglen" t
"\\textblankn" t
"\\textvisiblespacen" t
"\\textopenbulletn" t
"\\textbigcirclen" t
"\\textmusicalnoten" t
"\\`\\in" t
"\\'\\in" t
"\\^\\in" t
"\\^\\jn" t
"\\~\\in" t
"\\=\\in" t
"\\=\\AEn" t
"\\=\\aen" t
"\\\"\\in" t
"\\u \\in" t
"\\u\\in" t
"\\v \\in" t
"\\v \\jn" t
"\\v\\in" t
"\\v\\jn" t
"\\k \\in" t
"\\k\\in" t
"\\nobreakspacen" t
"\\textcompwordmarkn" t
"\\d \\in" t
"\\d\\in" t
"\\textexclamdowno" t
"\\textcento" t
"\\textsterlingo" t
"\\textcurrencyo" t
"\\textyeno" t
"\\textbrokenbaro" t
"\\textsectiono" t
"\\textasciidieresiso" t
"\\textcopyrighto" t
"\\textordfeminineo" t
"\\guillemetlefto" t
"\\textlnoto" t
"\\textregisteredo" t
"\\textasciimacrono" t
"\\textdegreeo" t
"\\textpmo" t
"\\texttwosuperioro" t
"\\textthreesuperioro" t
"\\textasciiacuteo" t
"\\textmuo" t
"\\textparagrapho" t
"\\textperiodcenteredo" t
"\\textonesuperioro" t
"\\textordmasculineo" t
"\\guillemetrighto" t
"\\textonequartero" t
"\\textonehalfo" t
"\\textthreequarterso" t
"\\textquestiondowno" t
"\\AEo" t
"\\DHo" t
"\\texttimeso" t
"\\Oo" t
"\\THo" t
"\\sso" t
"\\aeo" t
"\\dho" t
"\\textdivo" t
"\\oo" t
"\\tho" t
"\\DJo" t
"\\djo" t
"\\io" t
"\\IJo" t
"\\ijo" t
"\\Lo" t
"\\lo" t
"\\NGo" t
"\\ngo" t
"\\OEo" t
"\\oeo" t
"\\textflorino" t
"\\jo" t
"\\textasciicarono" t
"\\textasciibreveo" t
"\\textacutedblo" t
"\\textbahto" t
"\\SSo" t
"\\textendasho" t
"\\textemdasho" t
"\\textbardblo" t
"\\textquotelefto" t
"\\textquoterighto" t
"\\quotesinglbaseo" t
"\\textquotedbllefto" t
"\\textquotedblrighto" t
"\\quotedblbaseo" t
"\\textdaggero" t
"\\textdaggerdblo" t
"\\textbulleto" t
"\\textellipsiso" t
"\\textperthousando" t
"\\textpertenthousando" t
"\\guilsingllefto" t
"\\guilsinglrighto" t
"\\textreferencemarko" t
"\\textinterrobango" t
"\\textfractionsoliduso" t
"\\textasteriskcenteredo" t
"\\textdiscounto" t
"\\textcolonmonetaryo" t
"\\textlirao" t
"\\textnairao" t
"\\textwono" t
"\\textdongo" t
"\\texteuroo" t
"\\textpesoo" t
"\\textcelsiuso" t
"\\textnumeroo" t
"\\textcircledPo" t
"\\textrecipeo" t
"\\textservicemarko" t
"\\texttrademarko" t
"\\textohmo" t
"\\textmhoo" t
"\\textestimatedo" t
"\\textleftarrowo" t
"\\textuparrowo" t
"\\textrightarrowo" t
"\\textdownarrowo" t
"\\textlangleo" t
"\\textrangleo" t
"\\textblanko" t
"\\textvisiblespaceo" t
"\\textopenbulleto" t
"\\textbigcircleo" t
"\\textmusicalnoteo" t
"\\`\\io" t
"\\'\\io" t
"\\^\\io" t
"\\^\\jo" t
"\\~\\io" t
"\\=\\io" t
"\\=\\AEo" t
"\\=\\aeo" t
"\\\"\\io" t
"\\u \\io" t
"\\u\\io" t
"\\v \\io" t
"\\v \\jo" t
"\\v\\io" t
"\\v\\jo" t
"\\k \\io" t
"\\k\\io" t
"\\nobreakspaceo" t
"\\textcompwordmarko" t
"\\d \\io" t
"\\d\\io" t
"\\textexclamdownp" t
"\\textcentp" t
"\\textsterlingp" t
"\\textcurrencyp" t
"\\textyenp" t
"\\textbrokenbarp" t
"\\textsectionp" t
"\\textasciidieresisp" t
"\\textcopyrightp" t
"\\textordfemininep" t
"\\guillemetleftp" t
"\\textlnotp" t
"\\textregisteredp" t
"\\textasciimacronp" t
"\\textdegreep" t
"\\textpmp" t
"\\texttwosuperiorp" t
"\\textthreesuperiorp" t
"\\textasciiacutep" t
"\\textmup" t
"\\textparagraphp" t
"\\textperiodcenteredp" t
"\\textonesuperiorp" t
"\\textordmasculinep" t
"\\guillemetrightp" t
"\\textonequarterp" t
"\\textonehalfp" t
"\\textthreequartersp" t
"\\textquestiondownp" t
"\\AEp" t
"\\DHp" t
"\\texttimesp" t
"\\Op" t
"\\THp" t
"\\ssp" t
"\\aep" t
"\\dhp" t
"\\textdivp" t
"\\op" t
"\\thp" t
"\\DJp" t
"\\djp" t
"\\ip" t
"\\IJp" t
"\\ijp" t
"\\Lp" t
"\\lp" t
"\\NGp" t
"\\ngp" t
"\\OEp" t
"\\oep" t
"\\textflorinp" t
"\\jp" t
"\\textasciicaronp" t
"\\textasciibrevep" t
"\\textacutedblp" t
"\\textbahtp" t
"\\SSp" t
"\\textendashp" t
"\\textemdashp" t
"\\textbardblp" t
"\\textquoteleftp" t
"\\textquoterightp" t
"\\quotesinglbasep" t
"\\textquotedblleftp" t
"\\textquotedblrightp" t
"\\quotedblbasep" t
"\\textdaggerp" t
"\\textdaggerdblp" t
"\\textbulletp" t
"\\textellipsisp" t
"\\textperthousandp" t
"\\textpertenthousandp" t
"\\guilsinglleftp" t
"\\guilsinglrightp" t
"\\textreferencemarkp" t
"\\textinterrobangp" t
"\\textfractionsolidusp" t
"\\textasteriskcenteredp" t
"\\textdiscountp" t
"\\textcolonmonetaryp" t
"\\textlirap" t
"\\textnairap" t
"\\textwonp" t
"\\textdongp" t
"\\texteurop" t
"\\textpesop" t
"\\textcelsiusp" t
"\\textnumerop" t
"\\textcircledPp" t
"\\textrecipep" t
"\\textservicemarkp" t
"\\texttrademarkp" t
"\\textohmp" t
"\\textmhop" t
"\\textestimatedp" t
"\\textleftarrowp" t
"\\textuparrowp" t
"\\textrightarrowp" t
"\\textdownarrowp" t
"\\textlanglep" t
"\\textranglep" t
"\\textblankp" t
"\\textvisiblespacep" t
"\\textopenbulletp" t
"\\textbigcirclep" t
"\\textmusicalnotep" t
"\\`\\ip" t
"\\'\\ip" t
"\\^\\ip" t
"\\^\\jp" t
"\\~\\ip" t
"\\=\\ip" t
"\\=\\AEp" t
"\\=\\aep" t
"\\\"\\ip" t
"\\u \\ip" t
"\\u\\ip" t
"\\v \\ip" t
"\\v \\jp" t
"\\v\\ip" t
"\\v\\jp" t
"\\k \\ip" t
"\\k\\ip" t
"\\nobreakspacep" t
"\\textcompwordmarkp" t
"\\d \\ip" t
"\\d\\ip" t
"\\textexclamdownq" t
"\\textcentq" t
"\\textsterlingq" t
"\\textcurrencyq" t
"\\textyenq" t
"\\textbrokenbarq" t
"\\textsectionq" t
"\\textasciidieresisq" t
"\\textcopyrightq" t
"\\textordfeminineq" t
"\\guillemetleftq" t
"\\textlnotq" t
"\\textregisteredq" t
"\\textasciimacronq" t
"\\textdegreeq" t
"\\textpmq" t
"\\texttwosuperiorq" t
"\\textthreesuperiorq" t
"\\textasciiacuteq" t
"\\textmuq" t
"\\textparagraphq" t
"\\textperiodcenteredq" t
"\\textonesuperiorq" t
"\\textordmasculineq" t
"\\guillemetrightq" t
"\\textonequarterq" t
"\\textonehalfq" t
"\\textthreequartersq" t
"\\textquestiondownq" t
"\\AEq" t
"\\DHq" t
"\\texttimesq" t
"\\Oq" t
"\\THq" t
"\\ssq" t
"\\aeq" t
"\\dhq" t
"\\textdivq" t
"\\oq" t
"\\thq" t
"\\DJq" t
"\\djq" t
"\\iq" t
"\\IJq" t
"\\ijq" t
"\\Lq" t
"\\lq" t
"\\NGq" t
"\\ngq" t
"\\OEq" t
"\\oeq" t
"\\textflorinq" t
"\\jq" t
"\\textasciicaronq" t
"\\textasciibreveq" t
"\\textacutedblq" t
"\\textbahtq" t
"\\SSq" t
"\\textendashq" t
"\\textemdashq" t
"\\textbardblq" t
"\\textquoteleftq" t
"\\textquoterightq" t
"\\quotesinglbaseq" t
"\\textquotedblleftq" t
"\\textquotedblrightq" t
"\\quotedblbaseq" t
"\\textdaggerq" t
"\\textdaggerdblq" t
"\\textbulletq" t
"\\textellipsisq" t
"\\textperthousandq" t
"\\textpertenthousandq" t
"\\guilsinglleftq" t
"\\guilsinglrightq" t
"\\textreferencemarkq" t
"\\textinterrobangq" t
"\\textfractionsolidusq" t
"\\textasteriskcenteredq" t
"\\textdiscountq" t
"\\textcolonmonetaryq" t
"\\textliraq" t
"\\textnairaq" t
"\\textwonq" t
"\\textdongq" t
"\\texteuroq" t
"\\textpesoq" t
"\\textcelsiusq" t
"\\textnumeroq" t
"\\textcircledPq" t
"\\textrecipeq" t
"\\textservicemarkq" t
"\\texttrademarkq" t
"\\textohmq" t
"\\textmhoq" t
"\\textestimatedq" t
"\\textleftarrowq" t
"\\textuparrowq" t
"\\textrightarrowq" t
"\\textdownarrowq" t
"\\textlangleq" t
"\\textrangleq" t
"\\textblankq" t
"\\textvisiblespaceq" t
"\\textopenbulletq" t
"\\textbigcircleq" t
"\\textmusicalnoteq" t
"\\`\\iq" t
"\\'\\iq" t
"\\^\\iq" t
"\\^\\jq" t
"\\~\\iq" t
"\\=\\iq" t
"\\=\\AEq" t
"\\=\\aeq" t
"\\\"\\iq" t
"\\u \\iq" t
"\\u\\iq" t
"\\v \\iq" t
"\\v \\jq" t
"\\v\\iq" t
"\\v\\jq" t
"\\k \\iq" t
"\\k\\iq" t
"\\nobreakspaceq" t
"\\textcompwordmarkq" t
"\\d \\iq" t
"\\d\\iq" t
"\\textexclamdownr" t
"\\textcentr" t
"\\textsterlingr" t
"\\textcurrencyr" t
"\\textyenr" t
"\\textbrokenbarr" t
"\\textsectionr" t
"\\textasciidieresisr" t
"\\textcopyrightr" t
"\\textordfemininer" t
"\\guillemetleftr" t
"\\textlnotr" t
"\\textregisteredr" t
"\\textasciimacronr" t
"\\textdegreer" t
"\\textpmr" t
"\\texttwosuperiorr" t
"\\textthreesuperiorr" t
"\\textasciiacuter" t
"\\textmur" t
"\\textparagraphr" t
"\\textperiodcenteredr" t
"\\textonesuperiorr" t
"\\textordmasculiner" t
"\\guillemetrightr" t
"\\textonequarterr" t
"\\textonehalfr" t
"\\textthreequartersr" t
"\\textquestiondownr" t
"\\AEr" t
"\\DHr" t
"\\texttimesr" t
"\\Or" t
"\\THr" t
"\\ssr" t
"\\aer" t
"\\dhr" t
"\\textdivr" t
"\\or" t
"\\thr" t
"\\DJr" t
"\\djr" t
"\\ir" t
"\\IJr" t
"\\ijr" t
"\\Lr" t
"\\lr" t
"\\NGr" t
"\\ngr" t
"\\OEr" t
"\\oer" t
"\\textflorinr" t
"\\jr" t
"\\textasciicaronr" t
"\\textasciibrever" t
"\\textacutedblr" t
"\\textbahtr" t
"\\SSr" t
"\\textendashr" t
"\\textemdashr" t
"\\textbardblr" t
"\\textquoteleftr" t
"\\textquoterightr" t
"\\quotesinglbaser" t
"\\textquotedblleftr" t
"\\textquotedblrightr" t
"\\quotedblbaser" t
"\\textdaggerr" t
"\\textdaggerdblr" t
"\\textbulletr" t
"\\textellipsisr" t
"\\textperthousandr" t
"\\textpertenthousandr" t
"\\guilsinglleftr" t
"\\guilsinglrightr" t
"\\textreferencemarkr" t
"\\textinterrobangr" t
"\\textfractionsolidusr" t
"\\textasteriskcenteredr" t
"\\textdiscountr" t
"\\textcolonmonetaryr" t
"\\textlirar" t
"\\textnairar" t
"\\textwonr" t
"\\textdongr" t
"\\texteuror" t
"\\textpesor" t
"\\textcelsiusr" t
"\\textnumeror" t
"\\textcircledPr" t
"\\textreciper" t
"\\textservicemarkr" t
"\\texttrademarkr" t
"\\textohmr" t
"\\textmhor" t
"\\textestimatedr" t
"\\textleftarrowr" t
"\\textuparrowr" t
"\\textrightarrowr" t
"\\textdownarrowr" t
"\\textlangler" t
"\\textrangler" t
"\\textblankr" t
"\\textvisiblespacer" t
"\\textopenbulletr" t
"\\textbigcircler" t
"\\textmusicalnoter" t
"\\`\\ir" t
"\\'\\ir" t
"\\^\\ir" t
"\\^\\jr" t
"\\~\\ir" t
"\\=\\ir" t
"\\=\\AEr" t
"\\=\\aer" t
"\\\"\\ir" t
"\\u \\ir" t
"\\u\\ir" t
"\\v \\ir" t
"\\v \\jr" t
"\\v\\ir" t
"\\v\\jr" t
"\\k \\ir" t
"\\k\\ir" t
"\\nobreakspacer" t
"\\textcompwordmarkr" t
"\\d \\ir" t
"\\d\\ir" t
"\\textexclamdowns" t
"\\textcents" t
"\\textsterlings" t
"\\textcurrencys" t
"\\textyens" t
"\\textbrokenbars" t
"\\textsections" t
"\\textasciidieresiss" t
"\\textcopyrights" t
"\\textordfeminines" t
"\\guillemetlefts" t
"\\textlnots" t
"\\textregistereds" t
"\\textasciimacrons" t
"\\textdegrees" t
"\\textpms" t
"\\texttwosuperiors" t
"\\textthreesuperiors" t
"\\textasciiacutes" t
"\\textmus" t
"\\textparagraphs" t
"\\textperiodcentereds" t
"\\textonesuperiors" t
"\\textordmasculines" t
"\\guillemetrights" t
"\\textonequarters" t
"\\textonehalfs" t
"\\textthreequarterss" t
"\\textquestiondowns" t
"\\AEs" t
"\\DHs" t
"\\texttimess" t
"\\Os" t
"\\THs" t
"\\sss" t
"\\aes" t
"\\dhs" t
"\\textdivs" t
"\\os" t
"\\ths" t
"\\DJs" t
"\\djs" t
"\\is" t
"\\IJs" t
"\\ijs" t
"\\Ls" t
"\\ls" t
"\\NGs" t
"\\ngs" t
"\\OEs" t
"\\oes" t
"\\textflorins" t
"\\js" t
"\\textasciicarons" t
"\\textasciibreves" t
"\\textacutedbls" t
"\\textbahts" t
"\\SSs" t
"\\textendashs" t
"\\textemdashs" t
"\\textbardbls" t
"\\textquotelefts" t
"\\textquoterights" t
"\\quotesinglbases" t
"\\textquotedbllefts" t
"\\textquotedblrights" t
"\\quotedblbases" t
"\\textdaggers" t
"\\textdaggerdbls" t
"\\textbullets" t
"\\textellipsiss" t
"\\textperthousands" t
"\\textpertenthousands" t
"\\guilsingllefts" t
"\\guilsinglrights" t
"\\textreferencemarks" t
"\\textinterrobangs" t
"\\textfractionsoliduss" t
"\\textasteriskcentereds" t
"\\textdiscounts" t
"\\textcolonmonetarys" t
"\\textliras" t
"\\textnairas" t
"\\textwons" t
"\\textdongs" t
"\\texteuros" t
"\\textpesos" t
"\\textcelsiuss" t
"\\textnumeros" t
"\\textcircledPs" t
"\\textrecipes" t
"\\textservicemarks" t
"\\texttrademarks" t
"\\textohms" t
"\\textmhos" t
"\\textestimateds" t
"\\textleftarrows" t
"\\textuparrows" t
"\\textrightarrows" t
"\\textdownarrows" t
"\\textlangles" t
"\\textrangles" t
"\\textblanks" t
"\\textvisiblespaces" t
"\\textopenbullets" t
"\\textbigcircles" t
"\\textmusicalnotes" t
"\\`\\is" t
"\\'\\is" t
"\\^\\is" t
"\\^\\js" t
"\\~\\is" t
"\\=\\is" t
"\\=\\AEs" t
"\\=\\aes" t
"\\\"\\is" t
"\\u \\is" t
"\\u\\is" t
"\\v \\is" t
"\\v \\js" t
"\\v\\is" t
"\\v\\js" t
"\\k \\is" t
"\\k\\is" t
"\\nobreakspaces" t
"\\textcompwordmarks" t
"\\d \\is" t
"\\d\\is" t
"\\textexclamdownt" t
"\\textcentt" t
"\\textsterlingt" t
"\\textcurrencyt" t
"\\textyent" t
"\\textbrokenbart" t
"\\textsectiont" t
"\\textasciidieresist" t
"\\textcopyrightt" t
"\\textordfemininet" t
"\\guillemetleftt" t
"\\textlnott" t
"\\textregisteredt" t
"\\textasciimacront" t
"\\textdegreet" t
"\\textpmt" t
"\\texttwosuperiort" t
"\\textthreesuperiort" t
"\\textasciiacutet" t
"\\textmut" t
"\\textparagrapht" t
"\\textperiodcenteredt" t
"\\textonesuperiort" t
"\\textordmasculinet" t
"\\guillemetrightt" t
"\\textonequartert" t
"\\textonehalft" t
"\\textthreequarterst" t
"\\textquestiondownt" t
"\\AEt" t
"\\DHt" t
"\\texttimest" t
"\\Ot" t
"\\THt" t
"\\sst" t
"\\aet" t
"\\dht" t
"\\textdivt" t
"\\ot" t
"\\tht" t
"\\DJt" t
"\\djt" t
"\\it" t
"\\IJt" t
"\\ijt" t
"\\Lt" t
"\\lt" t
"\\NGt" t
"\\ngt" t
"\\OEt" t
"\\oet" t
"\\textflorint" t
"\\jt" t
"\\textasciicaront" t
"\\textasciibrevet" t
"\\textacutedblt" t
"\\textbahtt" t
"\\SSt" t
"\\textendasht" t
"\\textemdasht" t
"\\textbardblt" t
"\\textquoteleftt" t
"\\textquoterightt" t
"\\quotesinglbaset" t
"\\textquotedblleftt" t
"\\textquotedblrightt" t
"\\quotedblbaset" t
"\\textdaggert" t
"\\textdaggerdblt" t
"\\textbullett" t
"\\textellipsist" t
"\\textperthousandt" t
"\\textpertenthousandt" t
"\\guilsinglleftt" t
"\\guilsinglrightt" t
"\\textreferencemarkt" t
"\\textinterrobangt" t
"\\textfractionsolidust" t
"\\textasteriskcenteredt" t
"\\textdiscountt" t
"\\textcolonmonetaryt" t
"\\textlirat" t
"\\textnairat" t
"\\textwont" t
"\\textdongt" t
"\\texteurot" t
"\\textpesot" t
"\\textcelsiust" t
"\\textnumerot" t
"\\textcircledPt" t
"\\textrecipet" t
"\\textservicemarkt" t
"\\texttrademarkt" t
"\\textohmt" t
"\\textmhot" t
"\\textestimatedt" t
"\\textleftarrowt" t
"\\textuparrowt" t
"\\textrightarrowt" t
"\\textdownarrowt" t
"\\textlanglet" t
"\\textranglet" t
"\\textblankt" t
"\\textvisiblespacet" t
"\\textopenbullett" t
"\\textbigcirclet" t
"\\textmusicalnotet" t
"\\`\\it" t
"\\'\\it" t
"\\^\\it" t
"\\^\\jt" t
"\\~\\it" t
"\\=\\it" t
"\\=\\AEt" t
"\\=\\aet" t
"\\\"\\it" t
"\\u \\it" t
"\\u\\it" t
"\\v \\it" t
"\\v \\jt" t
"\\v\\it" t
"\\v\\jt" t
"\\k \\it" t
"\\k\\it" t
"\\nobreakspacet" t
"\\textcompwordmarkt" t
"\\d \\it" t
"\\d\\it" t
"\\textexclamdownu" t
"\\textcentu" t
"\\textsterlingu" t
"\\textcurrencyu" t
"\\textyenu" t
"\\textbrokenbaru" t
"\\textsectionu" t
"\\textasciidieresisu" t
"\\textcopyrightu" t
"\\textordfeminineu" t
"\\guillemetleftu" t
"\\textlnotu" t
"\\textregisteredu" t
"\\textasciimacronu" t
"\\textdegreeu" t
"\\textpmu" t
"\\texttwosuperioru" t
"\\textthreesuperioru" t
"\\textasciiacuteu" t
"\\textmuu" t
"\\textparagraphu" t
"\\textperiodcenteredu" t
"\\textonesuperioru" t
"\\textordmasculineu" t
"\\guillemetrightu" t
"\\textonequarteru" t
"\\textonehalfu" t
"\\textthreequartersu" t
"\\textquestiondownu" t
"\\AEu" t
"\\DHu" t
"\\texttimesu" t
"\\Ou" t
"\\THu" t
"\\ssu" t
"\\aeu" t
"\\dhu" t
"\\textdivu" t
"\\ou" t
"\\thu" t
"\\DJu" t
"\\dju" t
"\\iu" t
"\\IJu" t
"\\iju" t
"\\Lu" t
"\\lu" t
"\\NGu" t
"\\ngu" t
"\\OEu" t
"\\oeu" t
"\\textflorinu" t
"\\ju" t
"\\textasciicaronu" t
"\\textasciibreveu" t
"\\textacutedblu" t
"\\textbahtu" t
"\\SSu" t
"\\textendashu" t
"\\textemdashu" t
"\\textbardblu" t
"\\textquoteleftu" t
"\\textquoterightu" t
"\\quotesinglbaseu" t
"\\textquotedblleftu" t
"\\textquotedblrightu" t
"\\quotedblbaseu" t
"\\textdaggeru" t
"\\textdaggerdblu" t
"\\textbulletu" t
"\\textellipsisu" t
"\\textperthousandu" t
"\\textpertenthousandu" t
"\\guilsinglleftu" t
"\\guilsinglrightu" t
"\\textreferencemarku" t
"\\textinterrobangu" t
"\\textfractionsolidusu" t
"\\textasteriskcenteredu" t
"\\textdiscountu" t
"\\textcolonmonetaryu" t
"\\textlirau" t
"\\textnairau" t
"\\textwonu" t
"\\textdongu" t
"\\texteurou" t
"\\textpesou" t
"\\textcelsiusu" t
"\\textnumerou" t
"\\textcircledPu" t
"\\textrecipeu" t
"\\textservicemarku" t
"\\texttrademarku" t
"\\textohmu" t
"\\textmhou" t
"\\textestimatedu" t
"\\textleftarrowu" t
"\\textuparrowu" t
"\\textrightarrowu" t
"\\textdownarrowu" t
"\\textlangleu" t
"\\textrangleu" t
"\\textblanku" t
"\\textvisiblespaceu" t
"\\textopenbulletu" t
"\\textbigcircleu" t
"\\textmusicalnoteu" t
"\\`\\iu" t
"\\'\\iu" t
"\\^\\iu" t
"\\^\\ju" t
"\\~\\iu" t
"\\=\\iu" t
"\\=\\AEu" t
"\\=\\aeu" t
"\\\"\\iu" t
"\\u \\iu" t
"\\u\\iu" t
"\\v \\iu" t
"\\v \\ju" t
"\\v\\iu" t
"\\v\\ju" t
"\\k \\iu" t
"\\k\\iu" t
"\\nobreakspaceu" t
"\\textcompwordmarku" t
"\\d \\iu" t
"\\d\\iu" t
"\\textexclamdownv" t
"\\textcentv" t
"\\textsterlingv" t
"\\textcurrencyv" t
"\\textyenv" t
"\\textbrokenbarv" t
"\\textsectionv" t
"\\textasciidieresisv" t
"\\textcopyrightv" t
"\\textordfemininev" t
"\\guillemetleftv" t
"\\textlnotv" t
"\\textregisteredv" t
"\\textasciimacronv" t
"\\textdegreev" t
"\\textpmv" t
"\\texttwosuperiorv" t
"\\textthreesuperiorv" t
"\\textasciiacutev" t
"\\textmuv" t
"\\textparagraphv" t
"\\textperiodcenteredv" t
"\\textonesuperiorv" t
"\\textordmasculinev" t
"\\guillemetrightv" t
"\\textonequarterv" t
"\\textonehalfv" t
"\\textthreequartersv" t
"\\textquestiondownv" t
"\\AEv" t
"\\DHv" t
"\\texttimesv" t
"\\Ov" t
"\\THv" t
"\\ssv" t
"\\aev" t
"\\dhv" t
"\\textdivv" t
"\\ov" t
"\\thv" t
"\\DJv" t
"\\djv" t
"\\iv" t
"\\IJv" t
"\\ijv" t
"\\Lv" t
"\\lv" t
"\\NGv" t
"\\ngv" t
"\\OEv" t
"\\oev" t
"\\textflorinv" t
"\\jv" t
"\\textasciicaronv" t
"\\textasciibrevev" t
"\\textacutedblv" t
"\\textbahtv" t
"\\SSv" t
"\\textendashv" t
"\\textemdashv" t
"\\textbardblv" t
"\\textquoteleftv" t
"\\textquoterightv" t
"\\quotesinglbasev" t
"\\textquotedblleftv" t
"\\textquotedblrightv" t
"\\quotedblbasev" t
"\\textdaggerv" t
"\\textdaggerdblv" t
"\\textbulletv" t
"\\textellipsisv" t
"\\textperthousandv" t
"\\textpertenthousandv" t
"\\guilsinglleftv" t
"\\guilsinglrightv" t
"\\textreferencemarkv" t
"\\textinterrobangv" t
"\\textfractionsolidusv" t
"\\textasteriskcenteredv" t
"\\textdiscountv" t
"\\textcolonmonetaryv" t
"\\textlirav" t
"\\textnairav" t
"\\textwonv" t
"\\textdongv" t
"\\texteurov" t
"\\textpesov" t
"\\textcelsiusv" t
"\\textnumerov" t
"\\textcircledPv" t
"\\textrecipev" t
"\\textservicemarkv" t
"\\texttrademarkv" t
"\\textohmv" t
"\\textmhov" t
"\\textestimatedv" t
"\\textleftarrowv" t
"\\textuparrowv" t
"\\textrightarrowv" t
"\\textdownarrowv" t
"\\textlanglev" t
"\\textranglev" t
"\\textblankv" t
"\\textvisiblespacev" t
"\\textopenbulletv" t
"\\textbigcirclev" t
"\\textmusicalnotev" t
"\\`\\iv" t
"\\'\\iv" t
"\\^\\iv" t
"\\^\\jv" t
"\\~\\iv" t
"\\=\\iv" t
"\\=\\AEv" t
"\\=\\aev" t
"\\\"\\iv" t
"\\u \\iv" t
"\\u\\iv" t
"\\v \\iv" t
"\\v \\jv" t
"\\v\\iv" t
"\\v\\jv" t
"\\k \\iv" t
"\\k\\iv" t
"\\nobreakspacev" t
"\\textcompwordmarkv" t
"\\d \\iv" t
"\\d\\iv" t
"\\textexclamdownw" t
"\\textcentw" t
"\\textsterlingw" t
"\\textcurrencyw" t
"\\textyenw" t
"\\textbrokenbarw" t
"\\textsectionw" t
"\\textasciidieresisw" t
"\\textcopyrightw" t
"\\textordfemininew" t
"\\guillemetleftw" t
"\\textlnotw" t
"\\textregisteredw" t
"\\textasciimacronw" t
"\\textdegreew" t
"\\textpmw" t
"\\texttwosuperiorw" t
"\\textthreesuperiorw" t
"\\textasciiacutew" t
"\\textmuw" t
"\\textparagraphw" t
"\\textperiodcenteredw" t
"\\textonesuperiorw" t
"\\textordmasculinew" t
"\\guillemetrightw" t
"\\textonequarterw" t
"\\textonehalfw" t
"\\textthreequartersw" t
"\\textquestiondownw" t
"\\AEw" t
"\\DHw" t
"\\texttimesw" t
"\\Ow" t
"\\THw" t
"\\ssw" t
"\\aew" t
"\\dhw" t
"\\textdivw" t
"\\ow" t
"\\thw" t
"\\DJw" t
"\\djw" t
"\\iw" t
"\\IJw" t
"\\ijw" t
"\\Lw" t
"\\lw" t
"\\NGw" t
"\\ngw" t
"\\OEw" t
"\\oew" t
"\\textflorinw" t
"\\jw" t
"\\textasciicaronw" t
"\\textasciibrevew" t
"\\textacutedblw" t
"\\textbahtw" t
"\\SSw" t
"\\textendashw" t
"\\textemdashw" t
"\\textbardblw" t
"\\textquoteleftw" t
"\\textquoterightw" t
"\\quotesinglbasew" t
"\\textquotedblleftw" t
"\\textquotedblrightw" t
"\\quotedblbasew" t
"\\textdaggerw" t
"\\textdaggerdblw" t
"\\textbulletw" t
"\\textellipsisw" t
"\\textperthousandw" t
"\\textpertenthousandw" t
"\\guilsinglleftw" t
"\\guilsinglrightw" t
"\\textreferencemarkw" t
"\\textinterrobangw" t
"\\textfractionsolidusw" t
"\\textasteriskcenteredw" t
"\\textdiscountw" t
"\\textcolonmonetaryw" t
"\\textliraw" t
"\\textnairaw" t
"\\textwonw" t
"\\textdongw" t
"\\texteurow" t
"\\textpesow" t
"\\textcelsiusw" t
"\\textnumerow" t
"\\textcircledPw" t
"\\textrecipew" t
"\\textservicemarkw" t
"\\texttrademarkw" t
"\\textohmw" t
"\\textmhow" t
"\\textestimatedw" t
"\\textleftarroww" t
"\\textuparroww" t
"\\textrightarroww" t
"\\textdownarroww" t
"\\textlanglew" t
"\\textranglew" t
"\\textblankw" t
"\\textvisiblespacew" t
"\\textopenbulletw" t
"\\textbigcirclew" t
"\\textmusicalnotew" t
"\\`\\iw" t
"\\'\\iw" t
"\\^\\iw" t
"\\^\\jw" t
"\\~\\iw" t
"\\=\\iw" t
"\\=\\AEw" t
"\\=\\aew" t
"\\\"\\iw" t
"\\u \\iw" t
"\\u\\iw" t
"\\v \\iw" t
"\\v \\jw" t
"\\v\\iw" t
"\\v\\jw" t
"\\k \\iw" t
"\\k\\iw" t
"\\nobreakspacew" t
"\\textcompwordmarkw" t
"\\d \\iw" t
"\\d\\iw" t
"\\textexclamdownx" t
"\\textcentx" t
"\\textsterlingx" t
"\\textcurrencyx" t
"\\textyenx" t
"\\textbrokenbarx" t
"\\textsectionx" t
"\\textasciidieresisx" t
"\\textcopyrightx" t
"\\textordfemininex" t
"\\guillemetleftx" t
"\\textlnotx" t
"\\textregisteredx" t
"\\textasciimacronx" t
"\\textdegreex" t
"\\textpmx" t
"\\texttwosuperiorx" t
"\\textthreesuperiorx" t
"\\textasciiacutex" t
"\\textmux" t
"\\textparagraphx" t
"\\textperiodcenteredx" t
"\\textonesuperiorx" t
"\\textordmasculinex" t
"\\guillemetrightx" t
"\\textonequarterx" t
"\\textonehalfx" t
"\\textthreequartersx" t
"\\textquestiondownx" t
"\\AEx" t
"\\DHx" t
"\\texttimesx" t
"\\Ox" t
"\\THx" t
"\\ssx" t
"\\aex" t
"\\dhx" t
"\\textdivx" t
"\\ox" t
"\\thx" t
"\\DJx" t
"\\djx" t
"\\ix" t
"\\IJx" t
"\\ijx" t
"\\Lx" t
"\\lx" t
"\\NGx" t
"\\ngx" t
"\\OEx" t
"\\oex" t
"\\textflorinx" t
"\\jx" t
"\\textasciicaronx" t
"\\textasciibrevex" t
"\\textacutedblx" t
"\\textbahtx" t
"\\SSx" t
"\\textendashx" t
"\\textemdashx" t
"\\textbardblx" t
"\\textquoteleftx" t
"\\textquoterightx" t
"\\quotesinglbasex" t
"\\textquotedblleftx" t
"\\textquotedblrightx" t
"\\quotedblbasex" t
"\\textdaggerx" t
"\\textdaggerdblx" t
"\\textbulletx" t
"\\textellipsisx" t
"\\textperthousandx" t
"\\textpertenthousandx" t
"\\guilsinglleftx" t
"\\guilsinglrightx" t
"\\textreferencemarkx" t
"\\textinterrobangx" t
"\\textfractionsolidusx" t
"\\textasteriskcenteredx" t
"\\textdiscountx" t
"\\textcolonmonetaryx" t
"\\textlirax" t
"\\textnairax" t
"\\textwonx" t
"\\textdongx" t
"\\texteurox" t
"\\textpesox" t
"\\textcelsiusx" t
"\\textnumerox" t
"\\textcircledPx" t
"\\textrecipex" t
"\\textservicemarkx" t
"\\texttrademarkx" t
"\\textohmx" t
"\\textmhox" t
"\\textestimatedx" t
"\\textleftarrowx" t
"\\textuparrowx" t
"\\textrightarrowx" t
"\\textdownarrowx" t
"\\textlanglex" t
"\\textranglex" t
"\\textblankx" t
"\\textvisiblespacex" t
"\\textopenbulletx" t
"\\textbigcirclex" t
"\\textmusicalnotex" t
"\\`\\ix" t
"\\'\\ix" t
"\\^\\ix" t
"\\^\\jx" t
"\\~\\ix" t
"\\=\\ix" t
"\\=\\AEx" t
"\\=\\aex" t
"\\\"\\ix" t
"\\u \\ix" t
"\\u\\ix" t
"\\v \\ix" t
"\\v \\jx" t
"\\v\\ix" t
"\\v\\jx" t
"\\k \\ix" t
"\\k\\ix" t
"\\nobreakspacex" t
"\\textcompwordmarkx" t
"\\d \\ix" t
"\\d\\ix" t
"\\textexclamdowny" t
"\\textcenty" t
"\\textsterlingy" t
"\\textcurrencyy" t
"\\textyeny" t
"\\textbrokenbary" t
"\\textsectiony" t
"\\textasciidieresisy" t
"\\textcopyrighty" t
"\\textordfemininey" t
"\\guillemetlefty" t
"\\textlnoty" t
"\\textregisteredy" t
"\\textasciimacrony" t
"\\textdegreey" t
"\\textpmy" t
"\\texttwosuperiory" t
"\\textthreesuperiory" t
"\\textasciiacutey" t
"\\textmuy" t
"\\textparagraphy" t
"\\textperiodcenteredy" t
"\\textonesuperiory" t
"\\textordmasculiney" t
"\\guillemetrighty" t
"\\textonequartery" t
"\\textonehalfy" t
"\\textthreequartersy" t
"\\textquestiondowny" t
"\\AEy" t
"\\DHy" t
"\\texttimesy" t
"\\Oy" t
"\\THy" t
"\\ssy" t
"\\aey" t
"\\dhy" t
"\\textdivy" t
"\\oy" t
"\\thy" t
"\\DJy" t
"\\djy" t
"\\iy" t
"\\IJy" t
"\\ijy" t
"\\Ly" t
"\\ly" t
"\\NGy" t
"\\ngy" t
"\\OEy" t
"\\oey" t
"\\textfloriny" t
"\\jy" t
"\\textasciicarony" t
"\\textasciibrevey" t
"\\textacutedbly" t
"\\textbahty" t
"\\SSy" t
"\\textendashy" t
"\\textemdashy" t
"\\textbardbly" t
"\\textquotelefty" t
"\\textquoterighty" t
"\\quotesinglbasey" t
"\\textquotedbllefty" t
"\\textquotedblrighty" t
"\\quotedblbasey" t
"\\textdaggery" t
"\\textdaggerdbly" t
"\\textbullety" t
"\\textellipsisy" t
"\\textperthousandy" t
"\\textpertenthousandy" t
"\\guilsingllefty" t
"\\guilsinglrighty" t
"\\textreferencemarky" t
"\\textinterrobangy" t
"\\textfractionsolidusy" t
"\\textasteriskcenteredy" t
"\\textdiscounty" t
"\\textcolonmonetaryy" t
"\\textliray" t
"\\textnairay" t
"\\textwony" t
"\\textdongy" t
"\\texteuroy" t
"\\textpesoy" t
"\\textcelsiusy" t
"\\textnumeroy" t
"\\textcircledPy" t
"\\textrecipey" t
"\\textservicemarky" t
"\\texttrademarky" t
"\\textohmy" t
"\\textmhoy" t
"\\textestimatedy" t
"\\textleftarrowy" t
"\\textuparrowy" t
"\\textrightarrowy" t
"\\textdownarrowy" t
"\\textlangley" t
"\\textrangley" t
"\\textblanky" t
"\\textvisiblespacey" t
"\\textopenbullety" t
"\\textbigcircley" t
"\\textmusicalnotey" t
"\\`\\iy" t
"\\'\\iy" t
"\\^\\iy" t
"\\^\\jy" t
"\\~\\iy" t
"\\=\\iy" t
"\\=\\AEy" t
"\\=\\aey" t
"\\\"\\iy" t
"\\u \\iy" t
"\\u\\iy" t
"\\v \\iy" t
"\\v \\jy" t
"\\v\\iy" t
"\\v\\jy" t
"\\k \\iy" t
"\\k\\iy" t
"\\nobreakspacey" t
"\\textcompwordmarky" t
"\\d \\iy" t
"\\d\\iy" t
"\\textexclamdownz" t
"\\textcentz" t
"\\textsterlingz" t
"\\textcurrencyz" t
"\\textyenz" t
"\\textbrokenbarz" t
"\\textsectionz" t
"\\textasciidieresisz" t
"\\textcopyrightz" t
"\\textordfemininez" t
"\\guillemetleftz" t
"\\textlnotz" t
"\\textregisteredz" t
"\\textasciimacronz" t
"\\textdegreez" t
"\\textpmz" t
"\\texttwosuperiorz" t
"\\textthreesuperiorz" t
"\\textasciiacutez" t
"\\textmuz" t
"\\textparagraphz" t
"\\textperiodcenteredz" t
"\\textonesuperiorz" t
"\\textordmasculinez" t
"\\guillemetrightz" t
"\\textonequarterz" t
"\\textonehalfz" t
"\\textthreequartersz" t
"\\textquestiondownz" t
"\\AEz" t
"\\DHz" t
"\\texttimesz" t
"\\Oz" t
"\\THz" t
"\\ssz" t
"\\aez" t
"\\dhz" t
"\\textdivz" t
"\\oz" t
"\\thz" t
"\\DJz" t
"\\djz" t
"\\iz" t
"\\IJz" t
"\\ijz" t
"\\Lz" t
"\\lz" t
"\\NGz" t
"\\ngz" t
"\\OEz" t
"\\oez" t
"\\textflorinz" t
"\\jz" t
"\\textasciicaronz" t
"\\textasciibrevez" t
"\\textacutedblz" t
"\\textbahtz" t
"\\SSz" t
"\\textendashz" t
"\\textemdashz" t
"\\textbardblz" t
"\\textquoteleftz" t
"\\textquoterightz" t
"\\quotesinglbasez" t
"\\textquotedblleftz" t
"\\textquotedblrightz" t
"\\quotedblbasez" t
"\\textdaggerz" t
"\\textdaggerdblz" t
"\\textbulletz" t
"\\textellipsisz" t
"\\textperthousandz" t
"\\textpertenthousandz" t
"\\guilsinglleftz" t
"\\guilsinglrightz" t
"\\textreferencemarkz" t
"\\textinterrobangz" t
"\\textfractionsolidusz" t
"\\textasteriskcenteredz" t
"\\textdiscountz" t
"\\textcolonmonetaryz" t
"\\textliraz" t
"\\textnairaz" t
"\\textwonz" t
"\\textdongz" t
"\\texteuroz" t
"\\textpesoz" t
"\\textcelsiusz" t
"\\textnumeroz" t
"\\textcircledPz" t
"\\textrecipez" t
"\\textservicemarkz" t
"\\texttrademarkz" t
"\\textohmz" t
"\\textmhoz" t
"\\textestimatedz" t
"\\textleftarrowz" t
"\\textuparrowz" t
"\\textrightarrowz" t
"\\textdownarrowz" t
"\\textlanglez" t
"\\textranglez" t
"\\textblankz" t
"\\textvisiblespacez" t
"\\textopenbulletz" t
"\\textbigcirclez" t
"\\textmusicalnotez" t
"\\`\\iz" t
"\\'\\iz" t
"\\^\\iz" t
"\\^\\jz" t
"\\~\\iz" t
"\\=\\iz" t
"\\=\\AEz" t
"\\=\\aez" t
"\\\"\\iz" t
"\\u \\iz" t
"\\u\\iz" t
"\\v \\iz" t
"\\v \\jz" t
"\\v\\iz" t
"\\v\\jz" t
"\\k \\iz" t
"\\k\\iz" t
"\\nobreakspacez" t
"\\textcompwordmarkz" t
"\\d \\iz" t
"\\d\\iz" t
"\\textexclamdown@" t
"\\textcent@" t
"\\textsterling@" t
"\\textcurrency@" t
"\\textyen@" t
"\\textbrokenbar@" t
"\\textsection@" t
"\\textasciidieresis@" t
"\\textcopyright@" t
"\\textordfeminine@" t
"\\guillemetleft@" t
"\\textlnot@" t
"\\textregistered@" t
"\\textasciimacron@" t
"\\textdegree@" t
"\\textpm@" t
"\\texttwosuperior@" t
"\\textthreesuperior@" t
"\\textasciiacute@" t
"\\textmu@" t
"\\textparagraph@" t
"\\textperiodcentered@" t
"\\textonesuperior@" t
"\\textordmasculine@" t
"\\guillemetright@" t
"\\textonequarter@" t
"\\textonehalf@" t
"\\textthreequarters@" t
"\\textquestiondown@" t
"\\AE@" t
"\\DH@" t
"\\texttimes@" t
"\\O@" t
"\\TH@" t
"\\ss@" t
"\\ae@" t
"\\dh@" t
"\\textdiv@" t
"\\o@" t
"\\th@" t
"\\DJ@" t
"\\dj@" t
"\\i@" t
"\\IJ@" t
"\\ij@" t
"\\L@" t
"\\l@" t
"\\NG@" t
"\\ng@" t
"\\OE@" t
"\\oe@" t
"\\textflorin@" t
"\\j@" t
"\\textasciicaron@" t
"\\textasciibreve@" t
"\\textacutedbl@" t
"\\textbaht@" t
"\\SS@" t
"\\textendash@" t
"\\textemdash@" t
"\\textbardbl@" t
"\\textquoteleft@" t
"\\textquoteright@" t
"\\quotesinglbase@" t
"\\textquotedblleft@" t
"\\textquotedblright@" t
"\\quotedblbase@" t
"\\textdagger@" t
"\\textdaggerdbl@" t
"\\textbullet@" t
"\\textellipsis@" t
"\\textperthousand@" t
"\\textpertenthousand@" t
"\\guilsinglleft@" t
"\\guilsinglright@" t
"\\textreferencemark@" t
"\\textinterrobang@" t
"\\textfractionsolidus@" t
"\\textasteriskcentered@" t
"\\textdiscount@" t
"\\textcolonmonetary@" t
"\\textlira@" t
"\\textnaira@" t
"\\textwon@" t
"\\textdong@" t
"\\texteuro@" t
"\\textpeso@" t
"\\textcelsius@" t
"\\textnumero@" t
"\\textcircledP@" t
"\\textrecipe@" t
"\\textservicemark@" t
"\\texttrademark@" t
"\\textohm@" t
"\\textmho@" t
"\\textestimated@" t
"\\textleftarrow@" t
"\\textuparrow@" t
"\\textrightarrow@" t
"\\textdownarrow@" t
"\\textlangle@" t
"\\textrangle@" t
"\\textblank@" t
"\\textvisiblespace@" t
"\\textopenbullet@" t
"\\textbigcircle@" t
"\\textmusicalnote@" t
"\\`\\i@" t
"\\'\\i@" t
"\\^\\i@" t
"\\^\\j@" t
"\\~\\i@" t
"\\=\\i@" t
"\\=\\AE@" t
"\\=\\ae@" t
"\\\"\\i@" t
"\\u \\i@" t
"\\u\\i@" t
"\\v \\i@" t
"\\v \\j@" t
"\\v\\i@" t
"\\v\\j@" t
"\\k \\i@" t
"\\k\\i@" t
"\\nobreakspace@" t
"\\textcompwordmark@" t
"\\d \\i@" t
"\\d\\i@" t
"\\textexclamdown{}" p "\hC2\hA1"
"\\textcent{}" p "\hC2\hA2"
"\\textsterling{}" p "\hC2\hA3"
"\\textcurrency{}" p "\hC2\hA4"
"\\textyen{}" p "\hC2\hA5"
"\\textbrokenbar{}" p "\hC2\hA6"
"\\textsection{}" p "\hC2\hA7"
"\\textasciidieresis{}" p "\hC2\hA8"
"\\textcopyright{}" p "\hC2\hA9"
"\\textordfeminine{}" p "\hC2\hAA"
"\\guillemetleft{}" p "\hC2\hAB"
"\\textlnot{}" p "\hC2\hAC"
"\\textregistered{}" p "\hC2\hAE"
"\\textasciimacron{}" p "\hC2\hAF"
"\\textdegree{}" p "\hC2\hB0"
"\\textpm{}" p "\hC2\hB1"
"\\texttwosuperior{}" p "\hC2\hB2"
"\\textthreesuperior{}" p "\hC2\hB3"
"\\textasciiacute{}" p "\hC2\hB4"
"\\textmu{}" p "\hC2\hB5"
"\\textparagraph{}" p "\hC2\hB6"
"\\textperiodcentered{}" p "\hC2\hB7"
"\\textonesuperior{}" p "\hC2\hB9"
"\\textordmasculine{}" p "\hC2\hBA"
"\\guillemetright{}" p "\hC2\hBB"
"\\textonequarter{}" p "\hC2\hBC"
"\\textonehalf{}" p "\hC2\hBD"
"\\textthreequarters{}" p "\hC2\hBE"
"\\textquestiondown{}" p "\hC2\hBF"
"\\AE{}" p "\hC3\h86"
"\\DH{}" p "\hC3\h90"
"\\texttimes{}" p "\hC3\h97"
"\\O{}" p "\hC3\h98"
"\\TH{}" p "\hC3\h9E"
"\\ss{}" p "\hC3\h9F"
"\\ae{}" p "\hC3\hA6"
"\\dh{}" p "\hC3\hB0"
"\\textdiv{}" p "\hC3\hB7"
"\\o{}" p "\hC3\hB8"
"\\th{}" p "\hC3\hBE"
"\\DJ{}" p "\hC4\h90"
"\\dj{}" p "\hC4\h91"
"\\i{}" p "\hC4\hB1"
"\\IJ{}" p "\hC4\hB2"
"\\ij{}" p "\hC4\hB3"
"\\L{}" p "\hC5\h81"
"\\l{}" p "\hC5\h82"
"\\NG{}" p "\hC5\h8A"
"\\ng{}" p "\hC5\h8B"
"\\OE{}" p "\hC5\h92"
"\\oe{}" p "\hC5\h93"
"\\textflorin{}" p "\hC6\h92"
"\\j{}" p "\hC8\hB7"
"\\textasciicaron{}" p "\hCB\h87"
"\\textasciibreve{}" p "\hCB\h98"
"\\textacutedbl{}" p "\hCB\h9D"
"\\textbaht{}" p "\hE0\hB8\hBF"
"\\SS{}" p "\hE1\hBA\h9E"
"\\textendash{}" p "\hE2\h80\h93"
"\\textemdash{}" p "\hE2\h80\h94"
"\\textbardbl{}" p "\hE2\h80\h96"
"\\textquoteleft{}" p "\hE2\h80\h98"
"\\textquoteright{}" p "\hE2\h80\h99"
"\\quotesinglbase{}" p "\hE2\h80\h9A"
"\\textquotedblleft{}" p "\hE2\h80\h9C"
"\\textquotedblright{}" p "\hE2\h80\h9D"
"\\quotedblbase{}" p "\hE2\h80\h9E"
"\\textdagger{}" p "\hE2\h80\hA0"
"\\textdaggerdbl{}" p "\hE2\h80\hA1"
"\\textbullet{}" p "\hE2\h80\hA2"
"\\textellipsis{}" p "\hE2\h80\hA6"
"\\textperthousand{}" p "\hE2\h80\hB0"
"\\textpertenthousand{}" p "\hE2\h80\hB1"
"\\guilsinglleft{}" p "\hE2\h80\hB9"
"\\guilsinglright{}" p "\hE2\h80\hBA"
"\\textreferencemark{}" p "\hE2\h80\hBB"
"\\textinterrobang{}" p "\hE2\h80\hBD"
"\\textfractionsolidus{}" p "\hE2\h81\h84"
"\\textasteriskcentered{}" p "\hE2\h81\h8E"
"\\textdiscount{}" p "\hE2\h81\h92"
"\\textcolonmonetary{}" p "\hE2\h82\hA1"
"\\textlira{}" p "\hE2\h82\hA4"
"\\textnaira{}" p "\hE2\h82\hA6"
"\\textwon{}" p "\hE2\h82\hA9"
"\\textdong{}" p "\hE2\h82\hAB"
"\\texteuro{}" p "\hE2\h82\hAC"
"\\textpeso{}" p "\hE2\h82\hB1"
"\\textcelsius{}" p "\hE2\h84\h83"
"\\textnumero{}" p "\hE2\h84\h96"
"\\textcircledP{}" p "\hE2\h84\h97"
"\\textrecipe{}" p "\hE2\h84\h9E"
"\\textservicemark{}" p "\hE2\h84\hA0"
"\\texttrademark{}" p "\hE2\h84\hA2"
"\\textohm{}" p "\hE2\h84\hA6"
"\\textmho{}" p "\hE2\h84\hA7"
"\\textestimated{}" p "\hE2\h84\hAE"
"\\textleftarrow{}" p "\hE2\h86\h90"
"\\textuparrow{}" p "\hE2\h86\h91"
"\\textrightarrow{}" p "\hE2\h86\h92"
"\\textdownarrow{}" p "\hE2\h86\h93"
"\\textlangle{}" p "\hE2\h8C\hA9"
"\\textrangle{}" p "\hE2\h8C\hAA"
"\\textblank{}" p "\hE2\h90\hA2"
"\\textvisiblespace{}" p "\hE2\h90\hA3"
"\\textopenbullet{}" p "\hE2\h97\hA6"
"\\textbigcircle{}" p "\hE2\h97\hAF"
"\\textmusicalnote{}" p "\hE2\h99\hAA"
"\\textexclamdown" p "\hC2\hA1"
"\\textcent" p "\hC2\hA2"
"\\textsterling" p "\hC2\hA3"
"\\textcurrency" p "\hC2\hA4"
"\\textyen" p "\hC2\hA5"
"\\textbrokenbar" p "\hC2\hA6"
"\\textsection" p "\hC2\hA7"
"\\textasciidieresis" p "\hC2\hA8"
"\\textcopyright" p "\hC2\hA9"
"\\textordfeminine" p "\hC2\hAA"
"\\guillemetleft" p "\hC2\hAB"
"\\textlnot" p "\hC2\hAC"
"\\textregistered" p "\hC2\hAE"
"\\textasciimacron" p "\hC2\hAF"
"\\textdegree" p "\hC2\hB0"
"\\textpm" p "\hC2\hB1"
"\\texttwosuperior" p "\hC2\hB2"
"\\textthreesuperior" p "\hC2\hB3"
"\\textasciiacute" p "\hC2\hB4"
"\\textmu" p "\hC2\hB5"
"\\textparagraph" p "\hC2\hB6"
"\\textperiodcentered" p "\hC2\hB7"
"\\textonesuperior" p "\hC2\hB9"
"\\textordmasculine" p "\hC2\hBA"
"\\guillemetright" p "\hC2\hBB"
"\\textonequarter" p "\hC2\hBC"
"\\textonehalf" p "\hC2\hBD"
"\\textthreequarters" p "\hC2\hBE"
"\\textquestiondown" p "\hC2\hBF"
"\\AE" p "\hC3\h86"
"\\DH" p "\hC3\h90"
"\\texttimes" p "\hC3\h97"
"\\O" p "\hC3\h98"
"\\TH" p "\hC3\h9E"
"\\ss" p "\hC3\h9F"
"\\ae" p "\hC3\hA6"
"\\dh" p "\hC3\hB0"
"\\textdiv" p "\hC3\hB7"
"\\o" p "\hC3\hB8"
"\\th" p "\hC3\hBE"
"\\DJ" p "\hC4\h90"
"\\dj" p "\hC4\h91"
"\\i" p "\hC4\hB1"
"\\IJ" p "\hC4\hB2"
"\\ij" p "\hC4\hB3"
"\\L" p "\hC5\h81"
"\\l" p "\hC5\h82"
"\\NG" p "\hC5\h8A"
"\\ng" p "\hC5\h8B"
"\\OE" p "\hC5\h92"
"\\oe" p "\hC5\h93"
"\\textflorin" p "\hC6\h92"
"\\j" p "\hC8\hB7"
"\\textasciicaron" p "\hCB\h87"
"\\textasciibreve" p "\hCB\h98"
"\\textacutedbl" p "\hCB\h9D"
"\\textbaht" p "\hE0\hB8\hBF"
"\\SS" p "\hE1\hBA\h9E"
"\\textendash" p "\hE2\h80\h93"
"\\textemdash" p "\hE2\h80\h94"
"\\textbardbl" p "\hE2\h80\h96"
"\\textquoteleft" p "\hE2\h80\h98"
"\\textquoteright" p "\hE2\h80\h99"
"\\quotesinglbase" p "\hE2\h80\h9A"
"\\textquotedblleft" p "\hE2\h80\h9C"
"\\textquotedblright" p "\hE2\h80\h9D"
"\\quotedblbase" p "\hE2\h80\h9E"
"\\textdagger" p "\hE2\h80\hA0"
"\\textdaggerdbl" p "\hE2\h80\hA1"
"\\textbullet" p "\hE2\h80\hA2"
"\\textellipsis" p "\hE2\h80\hA6"
"\\textperthousand" p "\hE2\h80\hB0"
"\\textpertenthousand" p "\hE2\h80\hB1"
"\\guilsinglleft" p "\hE2\h80\hB9"
"\\guilsinglright" p "\hE2\h80\hBA"
"\\textreferencemark" p "\hE2\h80\hBB"
"\\textinterrobang" p "\hE2\h80\hBD"
"\\textfractionsolidus" p "\hE2\h81\h84"
"\\textasteriskcentered" p "\hE2\h81\h8E"
"\\textdiscount" p "\hE2\h81\h92"
"\\textcolonmonetary" p "\hE2\h82\hA1"
"\\textlira" p "\hE2\h82\hA4"
"\\textnaira" p "\hE2\h82\hA6"
"\\textwon" p "\hE2\h82\hA9"
"\\textdong" p "\hE2\h82\hAB"
"\\texteuro" p "\hE2\h82\hAC"
"\\textpeso" p "\hE2\h82\hB1"
"\\textcelsius" p "\hE2\h84\h83"
"\\textnumero" p "\hE2\h84\h96"
"\\textcircledP" p "\hE2\h84\h97"
"\\textrecipe" p "\hE2\h84\h9E"
"\\textservicemark" p "\hE2\h84\hA0"
"\\texttrademark" p "\hE2\h84\hA2"
"\\textohm" p "\hE2\h84\hA6"
"\\textmho" p "\hE2\h84\hA7"
"\\textestimated" p "\hE2\h84\hAE"
"\\textleftarrow" p "\hE2\h86\h90"
"\\textuparrow" p "\hE2\h86\h91"
"\\textrightarrow" p "\hE2\h86\h92"
"\\textdownarrow" p "\hE2\h86\h93"
"\\textlangle" p "\hE2\h8C\hA9"
"\\textrangle" p "\hE2\h8C\hAA"
"\\textblank" p "\hE2\h90\hA2"
"\\textvisiblespace" p "\hE2\h90\hA3"
"\\textopenbullet" p "\hE2\h97\hA6"
"\\textbigcircle" p "\hE2\h97\hAF"
"\\textmusicalnote" p "\hE2\h99\hAA"
"\\.{}" p "\hCB\h99"
"\\k{}" p "\hCB\h9B"
"\\mbox{-}" p "\hE2\h80\h91"
"\\`A" p "\hC3\h80"
"\\`E" p "\hC3\h88"
"\\`I" p "\hC3\h8C"
"\\`O" p "\hC3\h92"
"\\`U" p "\hC3\h99"
"\\`a" p "\hC3\hA0"
"\\`e" p "\hC3\hA8"
"\\`o" p "\hC3\hB2"
"\\`u" p "\hC3\hB9"
"\\`Y" p "\hE1\hBB\hB2"
"\\`y" p "\hE1\hBB\hB3"
"\\`{A}" p "\hC3\h80"
"\\`{E}" p "\hC3\h88"
"\\`{I}" p "\hC3\h8C"
"\\`{O}" p "\hC3\h92"
"\\`{U}" p "\hC3\h99"
"\\`{a}" p "\hC3\hA0"
"\\`{e}" p "\hC3\hA8"
"\\`{o}" p "\hC3\hB2"
"\\`{u}" p "\hC3\hB9"
"\\`{Y}" p "\hE1\hBB\hB2"
"\\`{y}" p "\hE1\hBB\hB3"
"\\`i" p "\hC3\hAC"
"\\`{i}" p "\hC3\hAC"
"\\`{\\i}" p "\hC3\hAC"
"\\`\\i{}" p "\hC3\hAC"
"\\`\\i" p "\hC3\hAC"
"\\'A" p "\hC3\h81"
"\\'E" p "\hC3\h89"
"\\'I" p "\hC3\h8D"
"\\'O" p "\hC3\h93"
"\\'U" p "\hC3\h9A"
"\\'Y" p "\hC3\h9D"
"\\'a" p "\hC3\hA1"
"\\'e" p "\hC3\hA9"
"\\'o" p "\hC3\hB3"
"\\'u" p "\hC3\hBA"
"\\'y" p "\hC3\hBD"
"\\'C" p "\hC4\h86"
"\\'c" p "\hC4\h87"
"\\'L" p "\hC4\hB9"
"\\'l" p "\hC4\hBA"
"\\'N" p "\hC5\h83"
"\\'n" p "\hC5\h84"
"\\'R" p "\hC5\h94"
"\\'r" p "\hC5\h95"
"\\'S" p "\hC5\h9A"
"\\'s" p "\hC5\h9B"
"\\'Z" p "\hC5\hB9"
"\\'z" p "\hC5\hBA"
"\\'G" p "\hC7\hB4"
"\\'g" p "\hC7\hB5"
"\\'K" p "\hE1\hB8\hB0"
"\\'k" p "\hE1\hB8\hB1"
"\\'{A}" p "\hC3\h81"
"\\'{E}" p "\hC3\h89"
"\\'{I}" p "\hC3\h8D"
"\\'{O}" p "\hC3\h93"
"\\'{U}" p "\hC3\h9A"
"\\'{Y}" p "\hC3\h9D"
"\\'{a}" p "\hC3\hA1"
"\\'{e}" p "\hC3\hA9"
"\\'{o}" p "\hC3\hB3"
"\\'{u}" p "\hC3\hBA"
"\\'{y}" p "\hC3\hBD"
"\\'{C}" p "\hC4\h86"
"\\'{c}" p "\hC4\h87"
"\\'{L}" p "\hC4\hB9"
"\\'{l}" p "\hC4\hBA"
"\\'{N}" p "\hC5\h83"
"\\'{n}" p "\hC5\h84"
"\\'{R}" p "\hC5\h94"
"\\'{r}" p "\hC5\h95"
"\\'{S}" p "\hC5\h9A"
"\\'{s}" p "\hC5\h9B"
"\\'{Z}" p "\hC5\hB9"
"\\'{z}" p "\hC5\hBA"
"\\'{G}" p "\hC7\hB4"
"\\'{g}" p "\hC7\hB5"
"\\'{K}" p "\hE1\hB8\hB0"
"\\'{k}" p "\hE1\hB8\hB1"
"\\'i" p "\hC3\hAD"
"\\'{i}" p "\hC3\hAD"
"\\'{\\i}" p "\hC3\hAD"
"\\'\\i{}" p "\hC3\hAD"
"\\'\\i" p "\hC3\hAD"
"\\^A" p "\hC3\h82"
"\\^E" p "\hC3\h8A"
"\\^I" p "\hC3\h8E"
"\\^O" p "\hC3\h94"
"\\^U" p "\hC3\h9B"
"\\^a" p "\hC3\hA2"
"\\^e" p "\hC3\hAA"
"\\^o" p "\hC3\hB4"
"\\^u" p "\hC3\hBB"
"\\^C" p "\hC4\h88"
"\\^c" p "\hC4\h89"
"\\^G" p "\hC4\h9C"
"\\^g" p "\hC4\h9D"
"\\^H" p "\hC4\hA4"
"\\^h" p "\hC4\hA5"
"\\^J" p "\hC4\hB4"
"\\^S" p "\hC5\h9C"
"\\^s" p "\hC5\h9D"
"\\^W" p "\hC5\hB4"
"\\^w" p "\hC5\hB5"
"\\^Y" p "\hC5\hB6"
"\\^y" p "\hC5\hB7"
"\\^Z" p "\hE1\hBA\h90"
"\\^z" p "\hE1\hBA\h91"
"\\^{A}" p "\hC3\h82"
"\\^{E}" p "\hC3\h8A"
"\\^{I}" p "\hC3\h8E"
"\\^{O}" p "\hC3\h94"
"\\^{U}" p "\hC3\h9B"
"\\^{a}" p "\hC3\hA2"
"\\^{e}" p "\hC3\hAA"
"\\^{o}" p "\hC3\hB4"
"\\^{u}" p "\hC3\hBB"
"\\^{C}" p "\hC4\h88"
"\\^{c}" p "\hC4\h89"
"\\^{G}" p "\hC4\h9C"
"\\^{g}" p "\hC4\h9D"
"\\^{H}" p "\hC4\hA4"
"\\^{h}" p "\hC4\hA5"
"\\^{J}" p "\hC4\hB4"
"\\^{S}" p "\hC5\h9C"
"\\^{s}" p "\hC5\h9D"
"\\^{W}" p "\hC5\hB4"
"\\^{w}" p "\hC5\hB5"
"\\^{Y}" p "\hC5\hB6"
"\\^{y}" p "\hC5\hB7"
"\\^{Z}" p "\hE1\hBA\h90"
"\\^{z}" p "\hE1\hBA\h91"
"\\^i" p "\hC3\hAE"
"\\^j" p "\hC4\hB5"
"\\^{i}" p "\hC3\hAE"
"\\^{j}" p "\hC4\hB5"
"\\^{\\i}" p "\hC3\hAE"
"\\^{\\j}" p "\hC4\hB5"
"\\^\\i{}" p "\hC3\hAE"
"\\^\\j{}" p "\hC4\hB5"
"\\^\\i" p "\hC3\hAE"
"\\^\\j" p "\hC4\hB5"
"\\~A" p "\hC3\h83"
"\\~N" p "\hC3\h91"
"\\~O" p "\hC3\h95"
"\\~a" p "\hC3\hA3"
"\\~n" p "\hC3\hB1"
"\\~o" p "\hC3\hB5"
"\\~I" p "\hC4\hA8"
"\\~U" p "\hC5\hA8"
"\\~u" p "\hC5\hA9"
"\\~{A}" p "\hC3\h83"
"\\~{N}" p "\hC3\h91"
"\\~{O}" p "\hC3\h95"
"\\~{a}" p "\hC3\hA3"
"\\~{n}" p "\hC3\hB1"
"\\~{o}" p "\hC3\hB5"
"\\~{I}" p "\hC4\hA8"
"\\~{U}" p "\hC5\hA8"
"\\~{u}" p "\hC5\hA9"
"\\~i" p "\hC4\hA9"
"\\~{i}" p "\hC4\hA9"
"\\~{\\i}" p "\hC4\hA9"
"\\~\\i{}" p "\hC4\hA9"
"\\~\\i" p "\hC4\hA9"
"\\=A" p "\hC4\h80"
"\\=a" p "\hC4\h81"
"\\=E" p "\hC4\h92"
"\\=e" p "\hC4\h93"
"\\=I" p "\hC4\hAA"
"\\=O" p "\hC5\h8C"
"\\=o" p "\hC5\h8D"
"\\=U" p "\hC5\hAA"
"\\=u" p "\hC5\hAB"
"\\=Y" p "\hC8\hB2"
"\\=y" p "\hC8\hB3"
"\\=G" p "\hE1\hB8\hA0"
"\\=g" p "\hE1\hB8\hA1"
"\\={A}" p "\hC4\h80"
"\\={a}" p "\hC4\h81"
"\\={E}" p "\hC4\h92"
"\\={e}" p "\hC4\h93"
"\\={I}" p "\hC4\hAA"
"\\={O}" p "\hC5\h8C"
"\\={o}" p "\hC5\h8D"
"\\={U}" p "\hC5\hAA"
"\\={u}" p "\hC5\hAB"
"\\={Y}" p "\hC8\hB2"
"\\={y}" p "\hC8\hB3"
"\\={G}" p "\hE1\hB8\hA0"
"\\={g}" p "\hE1\hB8\hA1"
"\\=i" p "\hC4\hAB"
"\\={i}" p "\hC4\hAB"
"\\={\\i}" p "\hC4\hAB"
"\\=\\i{}" p "\hC4\hAB"
"\\=\\i" p "\hC4\hAB"
"\\={\\AE}" p "\hC7\hA2"
"\\={\\ae}" p "\hC7\hA3"
"\\=\\AE{}" p "\hC7\hA2"
"\\=\\ae{}" p "\hC7\hA3"
"\\=\\AE" p "\hC7\hA2"
"\\=\\ae" p "\hC7\hA3"
"\\.C" p "\hC4\h8A"
"\\.c" p "\hC4\h8B"
"\\.E" p "\hC4\h96"
"\\.e" p "\hC4\h97"
"\\.G" p "\hC4\hA0"
"\\.g" p "\hC4\hA1"
"\\.I" p "\hC4\hB0"
"\\.Z" p "\hC5\hBB"
"\\.z" p "\hC5\hBC"
"\\.B" p "\hE1\hB8\h82"
"\\.b" p "\hE1\hB8\h83"
"\\.F" p "\hE1\hB8\h9E"
"\\.f" p "\hE1\hB8\h9F"
"\\.n" p "\hE1\hB9\h85"
"\\.Y" p "\hE1\hBA\h8E"
"\\.y" p "\hE1\hBA\h8F"
"\\.{C}" p "\hC4\h8A"
"\\.{c}" p "\hC4\h8B"
"\\.{E}" p "\hC4\h96"
"\\.{e}" p "\hC4\h97"
"\\.{G}" p "\hC4\hA0"
"\\.{g}" p "\hC4\hA1"
"\\.{I}" p "\hC4\hB0"
"\\.{Z}" p "\hC5\hBB"
"\\.{z}" p "\hC5\hBC"
"\\.{B}" p "\hE1\hB8\h82"
"\\.{b}" p "\hE1\hB8\h83"
"\\.{F}" p "\hE1\hB8\h9E"
"\\.{f}" p "\hE1\hB8\h9F"
"\\.{n}" p "\hE1\hB9\h85"
"\\.{Y}" p "\hE1\hBA\h8E"
"\\.{y}" p "\hE1\hBA\h8F"
"\\\"A" p "\hC3\h84"
"\\\"E" p "\hC3\h8B"
"\\\"I" p "\hC3\h8F"
"\\\"O" p "\hC3\h96"
"\\\"U" p "\hC3\h9C"
"\\\"a" p "\hC3\hA4"
"\\\"e" p "\hC3\hAB"
"\\\"o" p "\hC3\hB6"
"\\\"u" p "\hC3\hBC"
"\\\"y" p "\hC3\hBF"
"\\\"Y" p "\hC5\hB8"
"\\\"{A}" p "\hC3\h84"
"\\\"{E}" p "\hC3\h8B"
"\\\"{I}" p "\hC3\h8F"
"\\\"{O}" p "\hC3\h96"
"\\\"{U}" p "\hC3\h9C"
"\\\"{a}" p "\hC3\hA4"
"\\\"{e}" p "\hC3\hAB"
"\\\"{o}" p "\hC3\hB6"
"\\\"{u}" p "\hC3\hBC"
"\\\"{y}" p "\hC3\hBF"
"\\\"{Y}" p "\hC5\hB8"
"\\\"i" p "\hC3\hAF"
"\\\"{i}" p "\hC3\hAF"
"\\\"{\\i}" p "\hC3\hAF"
"\\\"\\i{}" p "\hC3\hAF"
"\\\"\\i" p "\hC3\hAF"
"\\u{A}" p "\hC4\h82"
"\\u{a}" p "\hC4\h83"
"\\u{E}" p "\hC4\h94"
"\\u{e}" p "\hC4\h95"
"\\u{G}" p "\hC4\h9E"
"\\u{g}" p "\hC4\h9F"
"\\u{I}" p "\hC4\hAC"
"\\u{O}" p "\hC5\h8E"
"\\u{o}" p "\hC5\h8F"
"\\u{U}" p "\hC5\hAC"
"\\u{u}" p "\hC5\hAD"
"\\u A" p "\hC4\h82"
"\\u a" p "\hC4\h83"
"\\u E" p "\hC4\h94"
"\\u e" p "\hC4\h95"
"\\u G" p "\hC4\h9E"
"\\u g" p "\hC4\h9F"
"\\u I" p "\hC4\hAC"
"\\u O" p "\hC5\h8E"
"\\u o" p "\hC5\h8F"
"\\u U" p "\hC5\hAC"
"\\u u" p "\hC5\hAD"
"\\u{i}" p "\hC4\hAD"
"\\u i" p "\hC4\hAD"
"\\u{\\i}" p "\hC4\hAD"
"\\u\\i{}" p "\hC4\hAD"
"\\u \\i" p "\hC4\hAD"
"\\u\\i" p "\hC4\hAD"
"\\v{C}" p "\hC4\h8C"
"\\v{c}" p "\hC4\h8D"
"\\v{D}" p "\hC4\h8E"
"\\v{d}" p "\hC4\h8F"
"\\v{E}" p "\hC4\h9A"
"\\v{e}" p "\hC4\h9B"
"\\v{L}" p "\hC4\hBD"
"\\v{l}" p "\hC4\hBE"
"\\v{N}" p "\hC5\h87"
"\\v{n}" p "\hC5\h88"
"\\v{R}" p "\hC5\h98"
"\\v{r}" p "\hC5\h99"
"\\v{S}" p "\hC5\hA0"
"\\v{s}" p "\hC5\hA1"
"\\v{T}" p "\hC5\hA4"
"\\v{t}" p "\hC5\hA5"
"\\v{Z}" p "\hC5\hBD"
"\\v{z}" p "\hC5\hBE"
"\\v{A}" p "\hC7\h8D"
"\\v{a}" p "\hC7\h8E"
"\\v{I}" p "\hC7\h8F"
"\\v{O}" p "\hC7\h91"
"\\v{o}" p "\hC7\h92"
"\\v{U}" p "\hC7\h93"
"\\v{u}" p "\hC7\h94"
"\\v{G}" p "\hC7\hA6"
"\\v{g}" p "\hC7\hA7"
"\\v{K}" p "\hC7\hA8"
"\\v{k}" p "\hC7\hA9"
"\\v C" p "\hC4\h8C"
"\\v c" p "\hC4\h8D"
"\\v D" p "\hC4\h8E"
"\\v d" p "\hC4\h8F"
"\\v E" p "\hC4\h9A"
"\\v e" p "\hC4\h9B"
"\\v L" p "\hC4\hBD"
"\\v l" p "\hC4\hBE"
"\\v N" p "\hC5\h87"
"\\v n" p "\hC5\h88"
"\\v R" p "\hC5\h98"
"\\v r" p "\hC5\h99"
"\\v S" p "\hC5\hA0"
"\\v s" p "\hC5\hA1"
"\\v T" p "\hC5\hA4"
"\\v t" p "\hC5\hA5"
"\\v Z" p "\hC5\hBD"
"\\v z" p "\hC5\hBE"
"\\v A" p "\hC7\h8D"
"\\v a" p "\hC7\h8E"
"\\v I" p "\hC7\h8F"
"\\v O" p "\hC7\h91"
"\\v o" p "\hC7\h92"
"\\v U" p "\hC7\h93"
"\\v u" p "\hC7\h94"
"\\v G" p "\hC7\hA6"
"\\v g" p "\hC7\hA7"
"\\v K" p "\hC7\hA8"
"\\v k" p "\hC7\hA9"
"\\v{i}" p "\hC7\h90"
"\\v{j}" p "\hC7\hB0"
"\\v i" p "\hC7\h90"
"\\v j" p "\hC7\hB0"
"\\v{\\i}" p "\hC7\h90"
"\\v{\\j}" p "\hC7\hB0"
"\\v\\i{}" p "\hC7\h90"
"\\v\\j{}" p "\hC7\hB0"
"\\v \\i" p "\hC7\h90"
"\\v \\j" p "\hC7\hB0"
"\\v\\i" p "\hC7\h90"
"\\v\\j" p "\hC7\hB0"
"\\r{A}" p "\hC3\h85"
"\\r{a}" p "\hC3\hA5"
"\\r{U}" p "\hC5\hAE"
"\\r{u}" p "\hC5\hAF"
"\\r A" p "\hC3\h85"
"\\r a" p "\hC3\hA5"
"\\r U" p "\hC5\hAE"
"\\r u" p "\hC5\hAF"
"\\H{O}" p "\hC5\h90"
"\\H{o}" p "\hC5\h91"
"\\H{U}" p "\hC5\hB0"
"\\H{u}" p "\hC5\hB1"
"\\H O" p "\hC5\h90"
"\\H o" p "\hC5\h91"
"\\H U" p "\hC5\hB0"
"\\H u" p "\hC5\hB1"
"\\d{d}" p "\hE1\hB8\h8D"
"\\d{h}" p "\hE1\hB8\hA5"
"\\d{l}" p "\hE1\hB8\hB7"
"\\d{m}" p "\hE1\hB9\h83"
"\\d{n}" p "\hE1\hB9\h87"
"\\d{r}" p "\hE1\hB9\h9B"
"\\d{s}" p "\hE1\hB9\hA3"
"\\d{t}" p "\hE1\hB9\hAD"
"\\d d" p "\hE1\hB8\h8D"
"\\d h" p "\hE1\hB8\hA5"
"\\d l" p "\hE1\hB8\hB7"
"\\d m" p "\hE1\hB9\h83"
"\\d n" p "\hE1\hB9\h87"
"\\d r" p "\hE1\hB9\h9B"
"\\d s" p "\hE1\hB9\hA3"
"\\d t" p "\hE1\hB9\hAD"
"\\c{C}" p "\hC3\h87"
"\\c{c}" p "\hC3\hA7"
"\\c{G}" p "\hC4\hA2"
"\\c{g}" p "\hC4\hA3"
"\\c{K}" p "\hC4\hB6"
"\\c{k}" p "\hC4\hB7"
"\\c{L}" p "\hC4\hBB"
"\\c{l}" p "\hC4\hBC"
"\\c{N}" p "\hC5\h85"
"\\c{n}" p "\hC5\h86"
"\\c{R}" p "\hC5\h96"
"\\c{r}" p "\hC5\h97"
"\\c{S}" p "\hC5\h9E"
"\\c{s}" p "\hC5\h9F"
"\\c{T}" p "\hC5\hA2"
"\\c{t}" p "\hC5\hA3"
"\\c C" p "\hC3\h87"
"\\c c" p "\hC3\hA7"
"\\c G" p "\hC4\hA2"
"\\c g" p "\hC4\hA3"
"\\c K" p "\hC4\hB6"
"\\c k" p "\hC4\hB7"
"\\c L" p "\hC4\hBB"
"\\c l" p "\hC4\hBC"
"\\c N" p "\hC5\h85"
"\\c n" p "\hC5\h86"
"\\c R" p "\hC5\h96"
"\\c r" p "\hC5\h97"
"\\c S" p "\hC5\h9E"
"\\c s" p "\hC5\h9F"
"\\c T" p "\hC5\hA2"
"\\c t" p "\hC5\hA3"
"\\k{A}" p "\hC4\h84"
"\\k{a}" p "\hC4\h85"
"\\k{E}" p "\hC4\h98"
"\\k{e}" p "\hC4\h99"
"\\k{I}" p "\hC4\hAE"
"\\k{U}" p "\hC5\hB2"
"\\k{u}" p "\hC5\hB3"
"\\k{O}" p "\hC7\hAA"
"\\k{o}" p "\hC7\hAB"
"\\k A" p "\hC4\h84"
"\\k a" p "\hC4\h85"
"\\k E" p "\hC4\h98"
"\\k e" p "\hC4\h99"
"\\k I" p "\hC4\hAE"
"\\k U" p "\hC5\hB2"
"\\k u" p "\hC5\hB3"
"\\k O" p "\hC7\hAA"
"\\k o" p "\hC7\hAB"
"\\k{i}" p "\hC4\hAF"
"\\k i" p "\hC4\hAF"
"\\k{\\i}" p "\hC4\hAF"
"\\k\\i{}" p "\hC4\hAF"
"\\k \\i" p "\hC4\hAF"
"\\k\\i" p "\hC4\hAF"
"\\textcommabelow{S}" p "\hC8\h98"
"\\textcommabelow{s}" p "\hC8\h99"
"\\textcommabelow{T}" p "\hC8\h9A"
"\\textcommabelow{t}" p "\hC8\h9B"
"\\textcommabelow S" p "\hC8\h98"
"\\textcommabelow s" p "\hC8\h99"
"\\textcommabelow T" p "\hC8\h9A"
"\\textcommabelow t" p "\hC8\h9B"
"\\nobreakspace{}" p "\hC2\hA0"
"\\textcompwordmark{}" p "\hE2\h80\h8C"
"\\nobreakspace" p "\hC2\hA0"
"\\textcompwordmark" p "\hE2\h80\h8C"
"\\-" p "\hC2\hAD"
"\\`N" p "\hC7\hB8"
"\\`n" p "\hC7\hB9"
"\\`W" p "\hE1\hBA\h80"
"\\`w" p "\hE1\hBA\h81"
"\\`{N}" p "\hC7\hB8"
"\\`{n}" p "\hC7\hB9"
"\\`{W}" p "\hE1\hBA\h80"
"\\`{w}" p "\hE1\hBA\h81"
"\\'M" p "\hE1\hB8\hBE"
"\\'m" p "\hE1\hB8\hBF"
"\\'P" p "\hE1\hB9\h94"
"\\'p" p "\hE1\hB9\h95"
"\\'W" p "\hE1\hBA\h82"
"\\'w" p "\hE1\hBA\h83"
"\\'{M}" p "\hE1\hB8\hBE"
"\\'{m}" p "\hE1\hB8\hBF"
"\\'{P}" p "\hE1\hB9\h94"
"\\'{p}" p "\hE1\hB9\h95"
"\\'{W}" p "\hE1\hBA\h82"
"\\'{w}" p "\hE1\hBA\h83"
"\\~V" p "\hE1\hB9\hBC"
"\\~v" p "\hE1\hB9\hBD"
"\\~E" p "\hE1\hBA\hBC"
"\\~e" p "\hE1\hBA\hBD"
"\\~Y" p "\hE1\hBB\hB8"
"\\~y" p "\hE1\hBB\hB9"
"\\~{V}" p "\hE1\hB9\hBC"
"\\~{v}" p "\hE1\hB9\hBD"
"\\~{E}" p "\hE1\hBA\hBC"
"\\~{e}" p "\hE1\hBA\hBD"
"\\~{Y}" p "\hE1\hBB\hB8"
"\\~{y}" p "\hE1\hBB\hB9"
"\\.A" p "\hC8\hA6"
"\\.a" p "\hC8\hA7"
"\\.O" p "\hC8\hAE"
"\\.o" p "\hC8\hAF"
"\\.D" p "\hE1\hB8\h8A"
"\\.d" p "\hE1\hB8\h8B"
"\\.H" p "\hE1\hB8\hA2"
"\\.h" p "\hE1\hB8\hA3"
"\\.M" p "\hE1\hB9\h80"
"\\.m" p "\hE1\hB9\h81"
"\\.N" p "\hE1\hB9\h84"
"\\.P" p "\hE1\hB9\h96"
"\\.p" p "\hE1\hB9\h97"
"\\.R" p "\hE1\hB9\h98"
"\\.r" p "\hE1\hB9\h99"
"\\.S" p "\hE1\hB9\hA0"
"\\.s" p "\hE1\hB9\hA1"
"\\.T" p "\hE1\hB9\hAA"
"\\.t" p "\hE1\hB9\hAB"
"\\.W" p "\hE1\hBA\h86"
"\\.w" p "\hE1\hBA\h87"
"\\.X" p "\hE1\hBA\h8A"
"\\.x" p "\hE1\hBA\h8B"
"\\.{A}" p "\hC8\hA6"
"\\.{a}" p "\hC8\hA7"
"\\.{O}" p "\hC8\hAE"
"\\.{o}" p "\hC8\hAF"
"\\.{D}" p "\hE1\hB8\h8A"
"\\.{d}" p "\hE1\hB8\h8B"
"\\.{H}" p "\hE1\hB8\hA2"
"\\.{h}" p "\hE1\hB8\hA3"
"\\.{M}" p "\hE1\hB9\h80"
"\\.{m}" p "\hE1\hB9\h81"
"\\.{N}" p "\hE1\hB9\h84"
"\\.{P}" p "\hE1\hB9\h96"
"\\.{p}" p "\hE1\hB9\h97"
"\\.{R}" p "\hE1\hB9\h98"
"\\.{r}" p "\hE1\hB9\h99"
"\\.{S}" p "\hE1\hB9\hA0"
"\\.{s}" p "\hE1\hB9\hA1"
"\\.{T}" p "\hE1\hB9\hAA"
"\\.{t}" p "\hE1\hB9\hAB"
"\\.{W}" p "\hE1\hBA\h86"
"\\.{w}" p "\hE1\hBA\h87"
"\\.{X}" p "\hE1\hBA\h8A"
"\\.{x}" p "\hE1\hBA\h8B"
"\\\"H" p "\hE1\hB8\hA6"
"\\\"h" p "\hE1\hB8\hA7"
"\\\"W" p "\hE1\hBA\h84"
"\\\"w" p "\hE1\hBA\h85"
"\\\"X" p "\hE1\hBA\h8C"
"\\\"x" p "\hE1\hBA\h8D"
"\\\"t" p "\hE1\hBA\h97"
"\\\"{H}" p "\hE1\hB8\hA6"
"\\\"{h}" p "\hE1\hB8\hA7"
"\\\"{W}" p "\hE1\hBA\h84"
"\\\"{w}" p "\hE1\hBA\h85"
"\\\"{X}" p "\hE1\hBA\h8C"
"\\\"{x}" p "\hE1\hBA\h8D"
"\\\"{t}" p "\hE1\hBA\h97"
"\\v{H}" p "\hC8\h9E"
"\\v{h}" p "\hC8\h9F"
"\\v H" p "\hC8\h9E"
"\\v h" p "\hC8\h9F"
"\\r{w}" p "\hE1\hBA\h98"
"\\r{y}" p "\hE1\hBA\h99"
"\\r w" p "\hE1\hBA\h98"
"\\r y" p "\hE1\hBA\h99"
"\\d{B}" p "\hE1\hB8\h84"
"\\d{b}" p "\hE1\hB8\h85"
"\\d{D}" p "\hE1\hB8\h8C"
"\\d{H}" p "\hE1\hB8\hA4"
"\\d{K}" p "\hE1\hB8\hB2"
"\\d{k}" p "\hE1\hB8\hB3"
"\\d{L}" p "\hE1\hB8\hB6"
"\\d{M}" p "\hE1\hB9\h82"
"\\d{N}" p "\hE1\hB9\h86"
"\\d{R}" p "\hE1\hB9\h9A"
"\\d{S}" p "\hE1\hB9\hA2"
"\\d{T}" p "\hE1\hB9\hAC"
"\\d{V}" p "\hE1\hB9\hBE"
"\\d{v}" p "\hE1\hB9\hBF"
"\\d{W}" p "\hE1\hBA\h88"
"\\d{w}" p "\hE1\hBA\h89"
"\\d{Z}" p "\hE1\hBA\h92"
"\\d{z}" p "\hE1\hBA\h93"
"\\d{A}" p "\hE1\hBA\hA0"
"\\d{a}" p "\hE1\hBA\hA1"
"\\d{E}" p "\hE1\hBA\hB8"
"\\d{e}" p "\hE1\hBA\hB9"
"\\d{I}" p "\hE1\hBB\h8A"
"\\d{O}" p "\hE1\hBB\h8C"
"\\d{o}" p "\hE1\hBB\h8D"
"\\d{U}" p "\hE1\hBB\hA4"
"\\d{u}" p "\hE1\hBB\hA5"
"\\d{Y}" p "\hE1\hBB\hB4"
"\\d{y}" p "\hE1\hBB\hB5"
"\\d B" p "\hE1\hB8\h84"
"\\d b" p "\hE1\hB8\h85"
"\\d D" p "\hE1\hB8\h8C"
"\\d H" p "\hE1\hB8\hA4"
"\\d K" p "\hE1\hB8\hB2"
"\\d k" p "\hE1\hB8\hB3"
"\\d L" p "\hE1\hB8\hB6"
"\\d M" p "\hE1\hB9\h82"
"\\d N" p "\hE1\hB9\h86"
"\\d R" p "\hE1\hB9\h9A"
"\\d S" p "\hE1\hB9\hA2"
"\\d T" p "\hE1\hB9\hAC"
"\\d V" p "\hE1\hB9\hBE"
"\\d v" p "\hE1\hB9\hBF"
"\\d W" p "\hE1\hBA\h88"
"\\d w" p "\hE1\hBA\h89"
"\\d Z" p "\hE1\hBA\h92"
"\\d z" p "\hE1\hBA\h93"
"\\d A" p "\hE1\hBA\hA0"
"\\d a" p "\hE1\hBA\hA1"
"\\d E" p "\hE1\hBA\hB8"
"\\d e" p "\hE1\hBA\hB9"
"\\d I" p "\hE1\hBB\h8A"
"\\d O" p "\hE1\hBB\h8C"
"\\d o" p "\hE1\hBB\h8D"
"\\d U" p "\hE1\hBB\hA4"
"\\d u" p "\hE1\hBB\hA5"
"\\d Y" p "\hE1\hBB\hB4"
"\\d y" p "\hE1\hBB\hB5"
"\\d{i}" p "\hE1\hBB\h8B"
"\\d i" p "\hE1\hBB\h8B"
"\\d{\\i}" p "\hE1\hBB\h8B"
"\\d\\i{}" p "\hE1\hBB\h8B"
"\\d \\i" p "\hE1\hBB\h8B"
"\\d\\i" p "\hE1\hBB\h8B"
"\\c{E}" p "\hC8\hA8"
"\\c{e}" p "\hC8\hA9"
"\\c{D}" p "\hE1\hB8\h90"
"\\c{d}" p "\hE1\hB8\h91"
"\\c{H}" p "\hE1\hB8\hA8"
"\\c{h}" p "\hE1\hB8\hA9"
"\\c E" p "\hC8\hA8"
"\\c e" p "\hC8\hA9"
"\\c D" p "\hE1\hB8\h90"
"\\c d" p "\hE1\hB8\h91"
"\\c H" p "\hE1\hB8\hA8"
"\\c h" p "\hE1\hB8\hA9"
"\\b{B}" p "\hE1\hB8\h86"
"\\b{b}" p "\hE1\hB8\h87"
"\\b{D}" p "\hE1\hB8\h8E"
"\\b{d}" p "\hE1\hB8\h8F"
"\\b{K}" p "\hE1\hB8\hB4"
"\\b{k}" p "\hE1\hB8\hB5"
"\\b{L}" p "\hE1\hB8\hBA"
"\\b{l}" p "\hE1\hB8\hBB"
"\\b{N}" p "\hE1\hB9\h88"
"\\b{n}" p "\hE1\hB9\h89"
"\\b{R}" p "\hE1\hB9\h9E"
"\\b{r}" p "\hE1\hB9\h9F"
"\\b{T}" p "\hE1\hB9\hAE"
"\\b{t}" p "\hE1\hB9\hAF"
"\\b{Z}" p "\hE1\hBA\h94"
"\\b{z}" p "\hE1\hBA\h95"
"\\b{h}" p "\hE1\hBA\h96"
"\\b B" p "\hE1\hB8\h86"
"\\b b" p "\hE1\hB8\h87"
"\\b D" p "\hE1\hB8\h8E"
"\\b d" p "\hE1\hB8\h8F"
"\\b K" p "\hE1\hB8\hB4"
"\\b k" p "\hE1\hB8\hB5"
"\\b L" p "\hE1\hB8\hBA"
"\\b l" p "\hE1\hB8\hBB"
"\\b N" p "\hE1\hB9\h88"
"\\b n" p "\hE1\hB9\h89"
"\\b R" p "\hE1\hB9\h9E"
"\\b r" p "\hE1\hB9\h9F"
"\\b T" p "\hE1\hB9\hAE"
"\\b t" p "\hE1\hB9\hAF"
"\\b Z" p "\hE1\hBA\h94"
"\\b z" p "\hE1\hBA\h95"
"\\b h" p "\hE1\hBA\h96"
"\\={\\\"U}" p "\hC7\h95"
"\\={\\\"u}" p "\hC7\h96"
"\\'{\\\"U}" p "\hC7\h97"
"\\'{\\\"u}" p "\hC7\h98"
"\\v{\\\"U}" p "\hC7\h99"
"\\v{\\\"u}" p "\hC7\h9A"
"\\`{\\\"U}" p "\hC7\h9B"
"\\`{\\\"u}" p "\hC7\h9C"
"\\={\\\"A}" p "\hC7\h9E"
"\\={\\\"a}" p "\hC7\h9F"
"\\k{\\=O}" p "\hC7\hAC"
"\\k{\\=o}" p "\hC7\hAD"
"\\'{\\r{A}}" p "\hC7\hBA"
"\\'{\\r{a}}" p "\hC7\hBB"
"\\={\\\"O}" p "\hC8\hAA"
"\\={\\\"o}" p "\hC8\hAB"
"\\={\\~O}" p "\hC8\hAC"
"\\={\\~o}" p "\hC8\hAD"
"\\c{\\'C}" p "\hE1\hB8\h88"
"\\c{\\'c}" p "\hE1\hB8\h89"
"\\c{\\u{E}}" p "\hE1\hB8\h9C"
"\\c{\\u{e}}" p "\hE1\hB8\h9D"
"\\'{\\\"I}" p "\hE1\hB8\hAE"
"\\'{\\\"{\\i}}" p "\hE1\hB8\hAF"
"\\d{\\=L}" p "\hE1\hB8\hB8"
"\\d{\\=l}" p "\hE1\hB8\hB9"
"\\'{\\~O}" p "\hE1\hB9\h8C"
"\\'{\\~o}" p "\hE1\hB9\h8D"
"\\\"{\\~O}" p "\hE1\hB9\h8E"
"\\\"{\\~o}" p "\hE1\hB9\h8F"
"\\d{\\=R}" p "\hE1\hB9\h9C"
"\\d{\\=r}" p "\hE1\hB9\h9D"
"\\.{\\'S}" p "\hE1\hB9\hA4"
"\\.{\\'s}" p "\hE1\hB9\hA5"
"\\.{\\v{S}}" p "\hE1\hB9\hA6"
"\\.{\\v{s}}" p "\hE1\hB9\hA7"
"\\d{\\.S}" p "\hE1\hB9\hA8"
"\\d{\\.s}" p "\hE1\hB9\hA9"
"\\'{\\^A}" p "\hE1\hBA\hA4"
"\\'{\\^a}" p "\hE1\hBA\hA5"
"\\`{\\^A}" p "\hE1\hBA\hA6"
"\\`{\\^a}" p "\hE1\hBA\hA7"
"\\~{\\^A}" p "\hE1\hBA\hAA"
"\\~{\\^a}" p "\hE1\hBA\hAB"
"\\d{\\^A}" p "\hE1\hBA\hAC"
"\\d{\\^a}" p "\hE1\hBA\hAD"
"\\'{\\u{A}}" p "\hE1\hBA\hAE"
"\\'{\\u{a}}" p "\hE1\hBA\hAF"
"\\`{\\u{A}}" p "\hE1\hBA\hB0"
"\\`{\\u{a}}" p "\hE1\hBA\hB1"
"\\~{\\u{A}}" p "\hE1\hBA\hB4"
"\\~{\\u{a}}" p "\hE1\hBA\hB5"
"\\d{\\u{A}}" p "\hE1\hBA\hB6"
"\\d{\\u{a}}" p "\hE1\hBA\hB7"
"\\'{\\^E}" p "\hE1\hBA\hBE"
"\\'{\\^e}" p "\hE1\hBA\hBF"
"\\`{\\^E}" p "\hE1\hBB\h80"
"\\`{\\^e}" p "\hE1\hBB\h81"
"\\~{\\^E}" p "\hE1\hBB\h84"
"\\~{\\^e}" p "\hE1\hBB\h85"
"\\d{\\^E}" p "\hE1\hBB\h86"
"\\d{\\^e}" p "\hE1\hBB\h87"
"\\'{\\^O}" p "\hE1\hBB\h90"
"\\'{\\^o}" p "\hE1\hBB\h91"
"\\`{\\^O}" p "\hE1\hBB\h92"
"\\`{\\^o}" p "\hE1\hBB\h93"
"\\~{\\^O}" p "\hE1\hBB\h96"
"\\~{\\^o}" p "\hE1\hBB\h97"
"\\d{\\^O}" p "\hE1\hBB\h98"
"\\d{\\^o}" p "\hE1\hBB\h99"
"\\textcircled{A}" p "\hE2\h92\hB6"
"\\textcircled{B}" p "\hE2\h92\hB7"
"\\textcircled{C}" p "\hE2\h92\hB8"
"\\textcircled{D}" p "\hE2\h92\hB9"
"\\textcircled{E}" p "\hE2\h92\hBA"
"\\textcircled{F}" p "\hE2\h92\hBB"
"\\textcircled{G}" p "\hE2\h92\hBC"
"\\textcircled{H}" p "\hE2\h92\hBD"
"\\textcircled{I}" p "\hE2\h92\hBE"
"\\textcircled{J}" p "\hE2\h92\hBF"
"\\textcircled{K}" p "\hE2\h93\h80"
"\\textcircled{L}" p "\hE2\h93\h81"
"\\textcircled{M}" p "\hE2\h93\h82"
"\\textcircled{N}" p "\hE2\h93\h83"
"\\textcircled{O}" p "\hE2\h93\h84"
"\\textcircled{P}" p "\hE2\h93\h85"
"\\textcircled{Q}" p "\hE2\h93\h86"
"\\textcircled{R}" p "\hE2\h93\h87"
"\\textcircled{S}" p "\hE2\h93\h88"
"\\textcircled{T}" p "\hE2\h93\h89"
"\\textcircled{U}" p "\hE2\h93\h8A"
"\\textcircled{V}" p "\hE2\h93\h8B"
"\\textcircled{W}" p "\hE2\h93\h8C"
"\\textcircled{X}" p "\hE2\h93\h8D"
"\\textcircled{Y}" p "\hE2\h93\h8E"
"\\textcircled{Z}" p "\hE2\h93\h8F"
"\\textcircled{a}" p "\hE2\h93\h90"
"\\textcircled{b}" p "\hE2\h93\h91"
"\\textcircled{c}" p "\hE2\h93\h92"
"\\textcircled{d}" p "\hE2\h93\h93"
"\\textcircled{e}" p "\hE2\h93\h94"
"\\textcircled{f}" p "\hE2\h93\h95"
"\\textcircled{g}" p "\hE2\h93\h96"
"\\textcircled{h}" p "\hE2\h93\h97"
"\\textcircled{i}" p "\hE2\h93\h98"
"\\textcircled{j}" p "\hE2\h93\h99"
"\\textcircled{k}" p "\hE2\h93\h9A"
"\\textcircled{l}" p "\hE2\h93\h9B"
"\\textcircled{m}" p "\hE2\h93\h9C"
"\\textcircled{n}" p "\hE2\h93\h9D"
"\\textcircled{o}" p "\hE2\h93\h9E"
"\\textcircled{p}" p "\hE2\h93\h9F"
"\\textcircled{q}" p "\hE2\h93\hA0"
"\\textcircled{r}" p "\hE2\h93\hA1"
"\\textcircled{s}" p "\hE2\h93\hA2"
"\\textcircled{t}" p "\hE2\h93\hA3"
"\\textcircled{u}" p "\hE2\h93\hA4"
"\\textcircled{v}" p "\hE2\h93\hA5"
"\\textcircled{w}" p "\hE2\h93\hA6"
"\\textcircled{x}" p "\hE2\h93\hA7"
"\\textcircled{y}" p "\hE2\h93\hA8"
"\\textcircled{z}" p "\hE2\h93\hA9"
"\\textexclamdown " p "\hC2\hA1"
"\\textcent " p "\hC2\hA2"
"\\textsterling " p "\hC2\hA3"
"\\textcurrency " p "\hC2\hA4"
"\\textyen " p "\hC2\hA5"
"\\textbrokenbar " p "\hC2\hA6"
"\\textsection " p "\hC2\hA7"
"\\textasciidieresis " p "\hC2\hA8"
"\\textcopyright " p "\hC2\hA9"
"\\textordfeminine " p "\hC2\hAA"
"\\guillemetleft " p "\hC2\hAB"
"\\textlnot " p "\hC2\hAC"
"\\textregistered " p "\hC2\hAE"
"\\textasciimacron " p "\hC2\hAF"
"\\textdegree " p "\hC2\hB0"
"\\textpm " p "\hC2\hB1"
"\\texttwosuperior " p "\hC2\hB2"
"\\textthreesuperior " p "\hC2\hB3"
"\\textasciiacute " p "\hC2\hB4"
"\\textmu " p "\hC2\hB5"
"\\textparagraph " p "\hC2\hB6"
"\\textperiodcentered " p "\hC2\hB7"
"\\textonesuperior " p "\hC2\hB9"
"\\textordmasculine " p "\hC2\hBA"
"\\guillemetright " p "\hC2\hBB"
"\\textonequarter " p "\hC2\hBC"
"\\textonehalf " p "\hC2\hBD"
"\\textthreequarters " p "\hC2\hBE"
"\\textquestiondown " p "\hC2\hBF"
"\\AE " p "\hC3\h86"
"\\DH " p "\hC3\h90"
"\\texttimes " p "\hC3\h97"
"\\O " p "\hC3\h98"
"\\TH " p "\hC3\h9E"
"\\ss " p "\hC3\h9F"
"\\ae " p "\hC3\hA6"
"\\dh " p "\hC3\hB0"
"\\textdiv " p "\hC3\hB7"
"\\o " p "\hC3\hB8"
"\\th " p "\hC3\hBE"
"\\DJ " p "\hC4\h90"
"\\dj " p "\hC4\h91"
"\\i " p "\hC4\hB1"
"\\IJ " p "\hC4\hB2"
"\\ij " p "\hC4\hB3"
"\\L " p "\hC5\h81"
"\\l " p "\hC5\h82"
"\\NG " p "\hC5\h8A"
"\\ng " p "\hC5\h8B"
"\\OE " p "\hC5\h92"
"\\oe " p "\hC5\h93"
"\\textflorin " p "\hC6\h92"
"\\j " p "\hC8\hB7"
"\\textasciicaron " p "\hCB\h87"
"\\textasciibreve " p "\hCB\h98"
"\\textacutedbl " p "\hCB\h9D"
"\\textbaht " p "\hE0\hB8\hBF"
"\\SS " p "\hE1\hBA\h9E"
"\\textendash " p "\hE2\h80\h93"
"\\textemdash " p "\hE2\h80\h94"
"\\textbardbl " p "\hE2\h80\h96"
"\\textquoteleft " p "\hE2\h80\h98"
"\\textquoteright " p "\hE2\h80\h99"
"\\quotesinglbase " p "\hE2\h80\h9A"
"\\textquotedblleft " p "\hE2\h80\h9C"
"\\textquotedblright " p "\hE2\h80\h9D"
"\\quotedblbase " p "\hE2\h80\h9E"
"\\textdagger " p "\hE2\h80\hA0"
"\\textdaggerdbl " p "\hE2\h80\hA1"
"\\textbullet " p "\hE2\h80\hA2"
"\\textellipsis " p "\hE2\h80\hA6"
"\\textperthousand " p "\hE2\h80\hB0"
"\\textpertenthousand " p "\hE2\h80\hB1"
"\\guilsinglleft " p "\hE2\h80\hB9"
"\\guilsinglright " p "\hE2\h80\hBA"
"\\textreferencemark " p "\hE2\h80\hBB"
"\\textinterrobang " p "\hE2\h80\hBD"
"\\textfractionsolidus " p "\hE2\h81\h84"
"\\textasteriskcentered " p "\hE2\h81\h8E"
"\\textdiscount " p "\hE2\h81\h92"
"\\textcolonmonetary " p "\hE2\h82\hA1"
"\\textlira " p "\hE2\h82\hA4"
"\\textnaira " p "\hE2\h82\hA6"
"\\textwon " p "\hE2\h82\hA9"
"\\textdong " p "\hE2\h82\hAB"
"\\texteuro " p "\hE2\h82\hAC"
"\\textpeso " p "\hE2\h82\hB1"
"\\textcelsius " p "\hE2\h84\h83"
"\\textnumero " p "\hE2\h84\h96"
"\\textcircledP " p "\hE2\h84\h97"
"\\textrecipe " p "\hE2\h84\h9E"
"\\textservicemark " p "\hE2\h84\hA0"
"\\texttrademark " p "\hE2\h84\hA2"
"\\textohm " p "\hE2\h84\hA6"
"\\textmho " p "\hE2\h84\hA7"
"\\textestimated " p "\hE2\h84\hAE"
"\\textleftarrow " p "\hE2\h86\h90"
"\\textuparrow " p "\hE2\h86\h91"
"\\textrightarrow " p "\hE2\h86\h92"
"\\textdownarrow " p "\hE2\h86\h93"
"\\textlangle " p "\hE2\h8C\hA9"
"\\textrangle " p "\hE2\h8C\hAA"
"\\textblank " p "\hE2\h90\hA2"
"\\textvisiblespace " p "\hE2\h90\hA3"
"\\textopenbullet " p "\hE2\h97\hA6"
"\\textbigcircle " p "\hE2\h97\hAF"
"\\textmusicalnote " p "\hE2\h99\hAA"
"\\`\\i " p "\hC3\hAC"
"\\'\\i " p "\hC3\hAD"
"\\^\\i " p "\hC3\hAE"
"\\^\\j " p "\hC4\hB5"
"\\~\\i " p "\hC4\hA9"
"\\=\\i " p "\hC4\hAB"
"\\=\\AE " p "\hC7\hA2"
"\\=\\ae " p "\hC7\hA3"
"\\\"\\i " p "\hC3\hAF"
"\\u\\i " p "\hC4\hAD"
"\\v\\i " p "\hC7\h90"
"\\v\\j " p "\hC7\hB0"
"\\k\\i " p "\hC4\hAF"
"\\nobreakspace " p "\hC2\hA0"
"\\textcompwordmark " p "\hE2\h80\h8C"
"\\d\\i " p "\hE1\hBB\h8B"
"{\\textexclamdown{}}" p "\hC2\hA1"
"{\\textcent{}}" p "\hC2\hA2"
"{\\textsterling{}}" p "\hC2\hA3"
"{\\textcurrency{}}" p "\hC2\hA4"
"{\\textyen{}}" p "\hC2\hA5"
"{\\textbrokenbar{}}" p "\hC2\hA6"
"{\\textsection{}}" p "\hC2\hA7"
"{\\textasciidieresis{}}" p "\hC2\hA8"
"{\\textcopyright{}}" p "\hC2\hA9"
"{\\textordfeminine{}}" p "\hC2\hAA"
"{\\guillemetleft{}}" p "\hC2\hAB"
"{\\textlnot{}}" p "\hC2\hAC"
"{\\textregistered{}}" p "\hC2\hAE"
"{\\textasciimacron{}}" p "\hC2\hAF"
"{\\textdegree{}}" p "\hC2\hB0"
"{\\textpm{}}" p "\hC2\hB1"
"{\\texttwosuperior{}}" p "\hC2\hB2"
"{\\textthreesuperior{}}" p "\hC2\hB3"
"{\\textasciiacute{}}" p "\hC2\hB4"
"{\\textmu{}}" p "\hC2\hB5"
"{\\textparagraph{}}" p "\hC2\hB6"
"{\\textperiodcentered{}}" p "\hC2\hB7"
"{\\textonesuperior{}}" p "\hC2\hB9"
"{\\textordmasculine{}}" p "\hC2\hBA"
"{\\guillemetright{}}" p "\hC2\hBB"
"{\\textonequarter{}}" p "\hC2\hBC"
"{\\textonehalf{}}" p "\hC2\hBD"
"{\\textthreequarters{}}" p "\hC2\hBE"
"{\\textquestiondown{}}" p "\hC2\hBF"
"{\\AE{}}" p "\hC3\h86"
"{\\DH{}}" p "\hC3\h90"
"{\\texttimes{}}" p "\hC3\h97"
"{\\O{}}" p "\hC3\h98"
"{\\TH{}}" p "\hC3\h9E"
"{\\ss{}}" p "\hC3\h9F"
"{\\ae{}}" p "\hC3\hA6"
"{\\dh{}}" p "\hC3\hB0"
"{\\textdiv{}}" p "\hC3\hB7"
"{\\o{}}" p "\hC3\hB8"
"{\\th{}}" p "\hC3\hBE"
"{\\DJ{}}" p "\hC4\h90"
"{\\dj{}}" p "\hC4\h91"
"{\\i{}}" p "\hC4\hB1"
"{\\IJ{}}" p "\hC4\hB2"
"{\\ij{}}" p "\hC4\hB3"
"{\\L{}}" p "\hC5\h81"
"{\\l{}}" p "\hC5\h82"
"{\\NG{}}" p "\hC5\h8A"
"{\\ng{}}" p "\hC5\h8B"
"{\\OE{}}" p "\hC5\h92"
"{\\oe{}}" p "\hC5\h93"
"{\\textflorin{}}" p "\hC6\h92"
"{\\j{}}" p "\hC8\hB7"
"{\\textasciicaron{}}" p "\hCB\h87"
"{\\textasciibreve{}}" p "\hCB\h98"
"{\\textacutedbl{}}" p "\hCB\h9D"
"{\\textbaht{}}" p "\hE0\hB8\hBF"
"{\\SS{}}" p "\hE1\hBA\h9E"
"{\\textendash{}}" p "\hE2\h80\h93"
"{\\textemdash{}}" p "\hE2\h80\h94"
"{\\textbardbl{}}" p "\hE2\h80\h96"
"{\\textquoteleft{}}" p "\hE2\h80\h98"
"{\\textquoteright{}}" p "\hE2\h80\h99"
"{\\quotesinglbase{}}" p "\hE2\h80\h9A"
"{\\textquotedblleft{}}" p "\hE2\h80\h9C"
"{\\textquotedblright{}}" p "\hE2\h80\h9D"
"{\\quotedblbase{}}" p "\hE2\h80\h9E"
"{\\textdagger{}}" p "\hE2\h80\hA0"
"{\\textdaggerdbl{}}" p "\hE2\h80\hA1"
"{\\textbullet{}}" p "\hE2\h80\hA2"
"{\\textellipsis{}}" p "\hE2\h80\hA6"
"{\\textperthousand{}}" p "\hE2\h80\hB0"
"{\\textpertenthousand{}}" p "\hE2\h80\hB1"
"{\\guilsinglleft{}}" p "\hE2\h80\hB9"
"{\\guilsinglright{}}" p "\hE2\h80\hBA"
"{\\textreferencemark{}}" p "\hE2\h80\hBB"
"{\\textinterrobang{}}" p "\hE2\h80\hBD"
"{\\textfractionsolidus{}}" p "\hE2\h81\h84"
"{\\textasteriskcentered{}}" p "\hE2\h81\h8E"
"{\\textdiscount{}}" p "\hE2\h81\h92"
"{\\textcolonmonetary{}}" p "\hE2\h82\hA1"
"{\\textlira{}}" p "\hE2\h82\hA4"
"{\\textnaira{}}" p "\hE2\h82\hA6"
"{\\textwon{}}" p "\hE2\h82\hA9"
"{\\textdong{}}" p "\hE2\h82\hAB"
"{\\texteuro{}}" p "\hE2\h82\hAC"
"{\\textpeso{}}" p "\hE2\h82\hB1"
"{\\textcelsius{}}" p "\hE2\h84\h83"
"{\\textnumero{}}" p "\hE2\h84\h96"
"{\\textcircledP{}}" p "\hE2\h84\h97"
"{\\textrecipe{}}" p "\hE2\h84\h9E"
"{\\textservicemark{}}" p "\hE2\h84\hA0"
"{\\texttrademark{}}" p "\hE2\h84\hA2"
"{\\textohm{}}" p "\hE2\h84\hA6"
"{\\textmho{}}" p "\hE2\h84\hA7"
"{\\textestimated{}}" p "\hE2\h84\hAE"
"{\\textleftarrow{}}" p "\hE2\h86\h90"
"{\\textuparrow{}}" p "\hE2\h86\h91"
"{\\textrightarrow{}}" p "\hE2\h86\h92"
"{\\textdownarrow{}}" p "\hE2\h86\h93"
"{\\textlangle{}}" p "\hE2\h8C\hA9"
"{\\textrangle{}}" p "\hE2\h8C\hAA"
"{\\textblank{}}" p "\hE2\h90\hA2"
"{\\textvisiblespace{}}" p "\hE2\h90\hA3"
"{\\textopenbullet{}}" p "\hE2\h97\hA6"
"{\\textbigcircle{}}" p "\hE2\h97\hAF"
"{\\textmusicalnote{}}" p "\hE2\h99\hAA"
"{\\textexclamdown}" p "\hC2\hA1"
"{\\textcent}" p "\hC2\hA2"
"{\\textsterling}" p "\hC2\hA3"
"{\\textcurrency}" p "\hC2\hA4"
"{\\textyen}" p "\hC2\hA5"
"{\\textbrokenbar}" p "\hC2\hA6"
"{\\textsection}" p "\hC2\hA7"
"{\\textasciidieresis}" p "\hC2\hA8"
"{\\textcopyright}" p "\hC2\hA9"
"{\\textordfeminine}" p "\hC2\hAA"
"{\\guillemetleft}" p "\hC2\hAB"
"{\\textlnot}" p "\hC2\hAC"
"{\\textregistered}" p "\hC2\hAE"
"{\\textasciimacron}" p "\hC2\hAF"
"{\\textdegree}" p "\hC2\hB0"
"{\\textpm}" p "\hC2\hB1"
"{\\texttwosuperior}" p "\hC2\hB2"
"{\\textthreesuperior}" p "\hC2\hB3"
"{\\textasciiacute}" p "\hC2\hB4"
"{\\textmu}" p "\hC2\hB5"
"{\\textparagraph}" p "\hC2\hB6"
"{\\textperiodcentered}" p "\hC2\hB7"
"{\\textonesuperior}" p "\hC2\hB9"
"{\\textordmasculine}" p "\hC2\hBA"
"{\\guillemetright}" p "\hC2\hBB"
"{\\textonequarter}" p "\hC2\hBC"
"{\\textonehalf}" p "\hC2\hBD"
"{\\textthreequarters}" p "\hC2\hBE"
"{\\textquestiondown}" p "\hC2\hBF"
"{\\AE}" p "\hC3\h86"
"{\\DH}" p "\hC3\h90"
"{\\texttimes}" p "\hC3\h97"
"{\\O}" p "\hC3\h98"
"{\\TH}" p "\hC3\h9E"
"{\\ss}" p "\hC3\h9F"
"{\\ae}" p "\hC3\hA6"
"{\\dh}" p "\hC3\hB0"
"{\\textdiv}" p "\hC3\hB7"
"{\\o}" p "\hC3\hB8"
"{\\th}" p "\hC3\hBE"
"{\\DJ}" p "\hC4\h90"
"{\\dj}" p "\hC4\h91"
"{\\i}" p "\hC4\hB1"
"{\\IJ}" p "\hC4\hB2"
"{\\ij}" p "\hC4\hB3"
"{\\L}" p "\hC5\h81"
"{\\l}" p "\hC5\h82"
"{\\NG}" p "\hC5\h8A"
"{\\ng}" p "\hC5\h8B"
"{\\OE}" p "\hC5\h92"
"{\\oe}" p "\hC5\h93"
"{\\textflorin}" p "\hC6\h92"
"{\\j}" p "\hC8\hB7"
"{\\textasciicaron}" p "\hCB\h87"
"{\\textasciibreve}" p "\hCB\h98"
"{\\textacutedbl}" p "\hCB\h9D"
"{\\textbaht}" p "\hE0\hB8\hBF"
"{\\SS}" p "\hE1\hBA\h9E"
"{\\textendash}" p "\hE2\h80\h93"
"{\\textemdash}" p "\hE2\h80\h94"
"{\\textbardbl}" p "\hE2\h80\h96"
"{\\textquoteleft}" p "\hE2\h80\h98"
"{\\textquoteright}" p "\hE2\h80\h99"
"{\\quotesinglbase}" p "\hE2\h80\h9A"
"{\\textquotedblleft}" p "\hE2\h80\h9C"
"{\\textquotedblright}" p "\hE2\h80\h9D"
"{\\quotedblbase}" p "\hE2\h80\h9E"
"{\\textdagger}" p "\hE2\h80\hA0"
"{\\textdaggerdbl}" p "\hE2\h80\hA1"
"{\\textbullet}" p "\hE2\h80\hA2"
"{\\textellipsis}" p "\hE2\h80\hA6"
"{\\textperthousand}" p "\hE2\h80\hB0"
"{\\textpertenthousand}" p "\hE2\h80\hB1"
"{\\guilsinglleft}" p "\hE2\h80\hB9"
"{\\guilsinglright}" p "\hE2\h80\hBA"
"{\\textreferencemark}" p "\hE2\h80\hBB"
"{\\textinterrobang}" p "\hE2\h80\hBD"
"{\\textfractionsolidus}" p "\hE2\h81\h84"
"{\\textasteriskcentered}" p "\hE2\h81\h8E"
"{\\textdiscount}" p "\hE2\h81\h92"
"{\\textcolonmonetary}" p "\hE2\h82\hA1"
"{\\textlira}" p "\hE2\h82\hA4"
"{\\textnaira}" p "\hE2\h82\hA6"
"{\\textwon}" p "\hE2\h82\hA9"
"{\\textdong}" p "\hE2\h82\hAB"
"{\\texteuro}" p "\hE2\h82\hAC"
"{\\textpeso}" p "\hE2\h82\hB1"
"{\\textcelsius}" p "\hE2\h84\h83"
"{\\textnumero}" p "\hE2\h84\h96"
"{\\textcircledP}" p "\hE2\h84\h97"
"{\\textrecipe}" p "\hE2\h84\h9E"
"{\\textservicemark}" p "\hE2\h84\hA0"
"{\\texttrademark}" p "\hE2\h84\hA2"
"{\\textohm}" p "\hE2\h84\hA6"
"{\\textmho}" p "\hE2\h84\hA7"
"{\\textestimated}" p "\hE2\h84\hAE"
"{\\textleftarrow}" p "\hE2\h86\h90"
"{\\textuparrow}" p "\hE2\h86\h91"
"{\\textrightarrow}" p "\hE2\h86\h92"
"{\\textdownarrow}" p "\hE2\h86\h93"
"{\\textlangle}" p "\hE2\h8C\hA9"
"{\\textrangle}" p "\hE2\h8C\hAA"
"{\\textblank}" p "\hE2\h90\hA2"
"{\\textvisiblespace}" p "\hE2\h90\hA3"
"{\\textopenbullet}" p "\hE2\h97\hA6"
"{\\textbigcircle}" p "\hE2\h97\hAF"
"{\\textmusicalnote}" p "\hE2\h99\hAA"
"{\\.{}}" p "\hCB\h99"
"{\\k{}}" p "\hCB\h9B"
"{\\mbox{-}}" p "\hE2\h80\h91"
"{\\`A}" p "\hC3\h80"
"{\\`E}" p "\hC3\h88"
"{\\`I}" p "\hC3\h8C"
"{\\`O}" p "\hC3\h92"
"{\\`U}" p "\hC3\h99"
"{\\`a}" p "\hC3\hA0"
"{\\`e}" p "\hC3\hA8"
"{\\`o}" p "\hC3\hB2"
"{\\`u}" p "\hC3\hB9"
"{\\`Y}" p "\hE1\hBB\hB2"
"{\\`y}" p "\hE1\hBB\hB3"
"{\\`{A}}" p "\hC3\h80"
"{\\`{E}}" p "\hC3\h88"
"{\\`{I}}" p "\hC3\h8C"
"{\\`{O}}" p "\hC3\h92"
"{\\`{U}}" p "\hC3\h99"
"{\\`{a}}" p "\hC3\hA0"
"{\\`{e}}" p "\hC3\hA8"
"{\\`{o}}" p "\hC3\hB2"
"{\\`{u}}" p "\hC3\hB9"
"{\\`{Y}}" p "\hE1\hBB\hB2"
"{\\`{y}}" p "\hE1\hBB\hB3"
"{\\`i}" p "\hC3\hAC"
"{\\`{i}}" p "\hC3\hAC"
"{\\`{\\i}}" p "\hC3\hAC"
"{\\`\\i{}}" p "\hC3\hAC"
"{\\`\\i}" p "\hC3\hAC"
"{\\'A}" p "\hC3\h81"
"{\\'E}" p "\hC3\h89"
"{\\'I}" p "\hC3\h8D"
"{\\'O}" p "\hC3\h93"
"{\\'U}" p "\hC3\h9A"
"{\\'Y}" p "\hC3\h9D"
"{\\'a}" p "\hC3\hA1"
"{\\'e}" p "\hC3\hA9"
"{\\'o}" p "\hC3\hB3"
"{\\'u}" p "\hC3\hBA"
"{\\'y}" p "\hC3\hBD"
"{\\'C}" p "\hC4\h86"
"{\\'c}" p "\hC4\h87"
"{\\'L}" p "\hC4\hB9"
"{\\'l}" p "\hC4\hBA"
"{\\'N}" p "\hC5\h83"
"{\\'n}" p "\hC5\h84"
"{\\'R}" p "\hC5\h94"
"{\\'r}" p "\hC5\h95"
"{\\'S}" p "\hC5\h9A"
"{\\'s}" p "\hC5\h9B"
"{\\'Z}" p "\hC5\hB9"
"{\\'z}" p "\hC5\hBA"
"{\\'G}" p "\hC7\hB4"
"{\\'g}" p "\hC7\hB5"
"{\\'K}" p "\hE1\hB8\hB0"
"{\\'k}" p "\hE1\hB8\hB1"
"{\\'{A}}" p "\hC3\h81"
"{\\'{E}}" p "\hC3\h89"
"{\\'{I}}" p "\hC3\h8D"
"{\\'{O}}" p "\hC3\h93"
"{\\'{U}}" p "\hC3\h9A"
"{\\'{Y}}" p "\hC3\h9D"
"{\\'{a}}" p "\hC3\hA1"
"{\\'{e}}" p "\hC3\hA9"
"{\\'{o}}" p "\hC3\hB3"
"{\\'{u}}" p "\hC3\hBA"
"{\\'{y}}" p "\hC3\hBD"
"{\\'{C}}" p "\hC4\h86"
"{\\'{c}}" p "\hC4\h87"
"{\\'{L}}" p "\hC4\hB9"
"{\\'{l}}" p "\hC4\hBA"
"{\\'{N}}" p "\hC5\h83"
"{\\'{n}}" p "\hC5\h84"
"{\\'{R}}" p "\hC5\h94"
"{\\'{r}}" p "\hC5\h95"
"{\\'{S}}" p "\hC5\h9A"
"{\\'{s}}" p "\hC5\h9B"
"{\\'{Z}}" p "\hC5\hB9"
"{\\'{z}}" p "\hC5\hBA"
"{\\'{G}}" p "\hC7\hB4"
"{\\'{g}}" p "\hC7\hB5"
"{\\'{K}}" p "\hE1\hB8\hB0"
"{\\'{k}}" p "\hE1\hB8\hB1"
"{\\'i}" p "\hC3\hAD"
"{\\'{i}}" p "\hC3\hAD"
"{\\'{\\i}}" p "\hC3\hAD"
"{\\'\\i{}}" p "\hC3\hAD"
"{\\'\\i}" p "\hC3\hAD"
"{\\^A}" p "\hC3\h82"
"{\\^E}" p "\hC3\h8A"
"{\\^I}" p "\hC3\h8E"
"{\\^O}" p "\hC3\h94"
"{\\^U}" p "\hC3\h9B"
"{\\^a}" p "\hC3\hA2"
"{\\^e}" p "\hC3\hAA"
"{\\^o}" p "\hC3\hB4"
"{\\^u}" p "\hC3\hBB"
"{\\^C}" p "\hC4\h88"
"{\\^c}" p "\hC4\h89"
"{\\^G}" p "\hC4\h9C"
"{\\^g}" p "\hC4\h9D"
"{\\^H}" p "\hC4\hA4"
"{\\^h}" p "\hC4\hA5"
"{\\^J}" p "\hC4\hB4"
"{\\^S}" p "\hC5\h9C"
"{\\^s}" p "\hC5\h9D"
"{\\^W}" p "\hC5\hB4"
"{\\^w}" p "\hC5\hB5"
"{\\^Y}" p "\hC5\hB6"
"{\\^y}" p "\hC5\hB7"
"{\\^Z}" p "\hE1\hBA\h90"
"{\\^z}" p "\hE1\hBA\h91"
"{\\^{A}}" p "\hC3\h82"
"{\\^{E}}" p "\hC3\h8A"
"{\\^{I}}" p "\hC3\h8E"
"{\\^{O}}" p "\hC3\h94"
"{\\^{U}}" p "\hC3\h9B"
"{\\^{a}}" p "\hC3\hA2"
"{\\^{e}}" p "\hC3\hAA"
"{\\^{o}}" p "\hC3\hB4"
"{\\^{u}}" p "\hC3\hBB"
"{\\^{C}}" p "\hC4\h88"
"{\\^{c}}" p "\hC4\h89"
"{\\^{G}}" p "\hC4\h9C"
"{\\^{g}}" p "\hC4\h9D"
"{\\^{H}}" p "\hC4\hA4"
"{\\^{h}}" p "\hC4\hA5"
"{\\^{J}}" p "\hC4\hB4"
"{\\^{S}}" p "\hC5\h9C"
"{\\^{s}}" p "\hC5\h9D"
"{\\^{W}}" p "\hC5\hB4"
"{\\^{w}}" p "\hC5\hB5"
"{\\^{Y}}" p "\hC5\hB6"
"{\\^{y}}" p "\hC5\hB7"
"{\\^{Z}}" p "\hE1\hBA\h90"
"{\\^{z}}" p "\hE1\hBA\h91"
"{\\^i}" p "\hC3\hAE"
"{\\^j}" p "\hC4\hB5"
"{\\^{i}}" p "\hC3\hAE"
"{\\^{j}}" p "\hC4\hB5"
"{\\^{\\i}}" p "\hC3\hAE"
"{\\^{\\j}}" p "\hC4\hB5"
"{\\^\\i{}}" p "\hC3\hAE"
"{\\^\\j{}}" p "\hC4\hB5"
"{\\^\\i}" p "\hC3\hAE"
"{\\^\\j}" p "\hC4\hB5"
"{\\~A}" p "\hC3\h83"
"{\\~N}" p "\hC3\h91"
"{\\~O}" p "\hC3\h95"
"{\\~a}" p "\hC3\hA3"
"{\\~n}" p "\hC3\hB1"
"{\\~o}" p "\hC3\hB5"
"{\\~I}" p "\hC4\hA8"
"{\\~U}" p "\hC5\hA8"
"{\\~u}" p "\hC5\hA9"
"{\\~{A}}" p "\hC3\h83"
"{\\~{N}}" p "\hC3\h91"
"{\\~{O}}" p "\hC3\h95"
"{\\~{a}}" p "\hC3\hA3"
"{\\~{n}}" p "\hC3\hB1"
"{\\~{o}}" p "\hC3\hB5"
"{\\~{I}}" p "\hC4\hA8"
"{\\~{U}}" p "\hC5\hA8"
"{\\~{u}}" p "\hC5\hA9"
"{\\~i}" p "\hC4\hA9"
"{\\~{i}}" p "\hC4\hA9"
"{\\~{\\i}}" p "\hC4\hA9"
"{\\~\\i{}}" p "\hC4\hA9"
"{\\~\\i}" p "\hC4\hA9"
"{\\=A}" p "\hC4\h80"
"{\\=a}" p "\hC4\h81"
"{\\=E}" p "\hC4\h92"
"{\\=e}" p "\hC4\h93"
"{\\=I}" p "\hC4\hAA"
"{\\=O}" p "\hC5\h8C"
"{\\=o}" p "\hC5\h8D"
"{\\=U}" p "\hC5\hAA"
"{\\=u}" p "\hC5\hAB"
"{\\=Y}" p "\hC8\hB2"
"{\\=y}" p "\hC8\hB3"
"{\\=G}" p "\hE1\hB8\hA0"
"{\\=g}" p "\hE1\hB8\hA1"
"{\\={A}}" p "\hC4\h80"
"{\\={a}}" p "\hC4\h81"
"{\\={E}}" p "\hC4\h92"
"{\\={e}}" p "\hC4\h93"
"{\\={I}}" p "\hC4\hAA"
"{\\={O}}" p "\hC5\h8C"
"{\\={o}}" p "\hC5\h8D"
"{\\={U}}" p "\hC5\hAA"
"{\\={u}}" p "\hC5\hAB"
"{\\={Y}}" p "\hC8\hB2"
"{\\={y}}" p "\hC8\hB3"
"{\\={G}}" p "\hE1\hB8\hA0"
"{\\={g}}" p "\hE1\hB8\hA1"
"{\\=i}" p "\hC4\hAB"
"{\\={i}}" p "\hC4\hAB"
"{\\={\\i}}" p "\hC4\hAB"
"{\\=\\i{}}" p "\hC4\hAB"
"{\\=\\i}" p "\hC4\hAB"
"{\\={\\AE}}" p "\hC7\hA2"
"{\\={\\ae}}" p "\hC7\hA3"
"{\\=\\AE{}}" p "\hC7\hA2"
"{\\=\\ae{}}" p "\hC7\hA3"
"{\\=\\AE}" p "\hC7\hA2"
"{\\=\\ae}" p "\hC7\hA3"
"{\\.C}" p "\hC4\h8A"
"{\\.c}" p "\hC4\h8B"
"{\\.E}" p "\hC4\h96"
"{\\.e}" p "\hC4\h97"
"{\\.G}" p "\hC4\hA0"
"{\\.g}" p "\hC4\hA1"
"{\\.I}" p "\hC4\hB0"
"{\\.Z}" p "\hC5\hBB"
"{\\.z}" p "\hC5\hBC"
"{\\.B}" p "\hE1\hB8\h82"
"{\\.b}" p "\hE1\hB8\h83"
"{\\.F}" p "\hE1\hB8\h9E"
"{\\.f}" p "\hE1\hB8\h9F"
"{\\.n}" p "\hE1\hB9\h85"
"{\\.Y}" p "\hE1\hBA\h8E"
"{\\.y}" p "\hE1\hBA\h8F"
"{\\.{C}}" p "\hC4\h8A"
"{\\.{c}}" p "\hC4\h8B"
"{\\.{E}}" p "\hC4\h96"
"{\\.{e}}" p "\hC4\h97"
"{\\.{G}}" p "\hC4\hA0"
"{\\.{g}}" p "\hC4\hA1"
"{\\.{I}}" p "\hC4\hB0"
"{\\.{Z}}" p "\hC5\hBB"
"{\\.{z}}" p "\hC5\hBC"
"{\\.{B}}" p "\hE1\hB8\h82"
"{\\.{b}}" p "\hE1\hB8\h83"
"{\\.{F}}" p "\hE1\hB8\h9E"
"{\\.{f}}" p "\hE1\hB8\h9F"
"{\\.{n}}" p "\hE1\hB9\h85"
"{\\.{Y}}" p "\hE1\hBA\h8E"
"{\\.{y}}" p "\hE1\hBA\h8F"
"{\\\"A}" p "\hC3\h84"
"{\\\"E}" p "\hC3\h8B"
"{\\\"I}" p "\hC3\h8F"
"{\\\"O}" p "\hC3\h96"
"{\\\"U}" p "\hC3\h9C"
"{\\\"a}" p "\hC3\hA4"
"{\\\"e}" p "\hC3\hAB"
"{\\\"o}" p "\hC3\hB6"
"{\\\"u}" p "\hC3\hBC"
"{\\\"y}" p "\hC3\hBF"
"{\\\"Y}" p "\hC5\hB8"
"{\\\"{A}}" p "\hC3\h84"
"{\\\"{E}}" p "\hC3\h8B"
"{\\\"{I}}" p "\hC3\h8F"
"{\\\"{O}}" p "\hC3\h96"
"{\\\"{U}}" p "\hC3\h9C"
"{\\\"{a}}" p "\hC3\hA4"
"{\\\"{e}}" p "\hC3\hAB"
"{\\\"{o}}" p "\hC3\hB6"
"{\\\"{u}}" p "\hC3\hBC"
"{\\\"{y}}" p "\hC3\hBF"
"{\\\"{Y}}" p "\hC5\hB8"
"{\\\"i}" p "\hC3\hAF"
"{\\\"{i}}" p "\hC3\hAF"
"{\\\"{\\i}}" p "\hC3\hAF"
"{\\\"\\i{}}" p "\hC3\hAF"
"{\\\"\\i}" p "\hC3\hAF"
"{\\u{A}}" p "\hC4\h82"
"{\\u{a}}" p "\hC4\h83"
"{\\u{E}}" p "\hC4\h94"
"{\\u{e}}" p "\hC4\h95"
"{\\u{G}}" p "\hC4\h9E"
"{\\u{g}}" p "\hC4\h9F"
"{\\u{I}}" p "\hC4\hAC"
"{\\u{O}}" p "\hC5\h8E"
"{\\u{o}}" p "\hC5\h8F"
"{\\u{U}}" p "\hC5\hAC"
"{\\u{u}}" p "\hC5\hAD"
"{\\u A}" p "\hC4\h82"
"{\\u a}" p "\hC4\h83"
"{\\u E}" p "\hC4\h94"
"{\\u e}" p "\hC4\h95"
"{\\u G}" p "\hC4\h9E"
"{\\u g}" p "\hC4\h9F"
"{\\u I}" p "\hC4\hAC"
"{\\u O}" p "\hC5\h8E"
"{\\u o}" p "\hC5\h8F"
"{\\u U}" p "\hC5\hAC"
"{\\u u}" p "\hC5\hAD"
"{\\u{i}}" p "\hC4\hAD"
"{\\u i}" p "\hC4\hAD"
"{\\u{\\i}}" p "\hC4\hAD"
"{\\u\\i{}}" p "\hC4\hAD"
"{\\u \\i}" p "\hC4\hAD"
"{\\u\\i}" p "\hC4\hAD"
"{\\v{C}}" p "\hC4\h8C"
"{\\v{c}}" p "\hC4\h8D"
"{\\v{D}}" p "\hC4\h8E"
"{\\v{d}}" p "\hC4\h8F"
"{\\v{E}}" p "\hC4\h9A"
"{\\v{e}}" p "\hC4\h9B"
"{\\v{L}}" p "\hC4\hBD"
"{\\v{l}}" p "\hC4\hBE"
"{\\v{N}}" p "\hC5\h87"
"{\\v{n}}" p "\hC5\h88"
"{\\v{R}}" p "\hC5\h98"
"{\\v{r}}" p "\hC5\h99"
"{\\v{S}}" p "\hC5\hA0"
"{\\v{s}}" p "\hC5\hA1"
"{\\v{T}}" p "\hC5\hA4"
"{\\v{t}}" p "\hC5\hA5"
"{\\v{Z}}" p "\hC5\hBD"
"{\\v{z}}" p "\hC5\hBE"
"{\\v{A}}" p "\hC7\h8D"
"{\\v{a}}" p "\hC7\h8E"
"{\\v{I}}" p "\hC7\h8F"
"{\\v{O}}" p "\hC7\h91"
"{\\v{o}}" p "\hC7\h92"
"{\\v{U}}" p "\hC7\h93"
"{\\v{u}}" p "\hC7\h94"
"{\\v{G}}" p "\hC7\hA6"
"{\\v{g}}" p "\hC7\hA7"
"{\\v{K}}" p "\hC7\hA8"
"{\\v{k}}" p "\hC7\hA9"
"{\\v C}" p "\hC4\h8C"
"{\\v c}" p "\hC4\h8D"
"{\\v D}" p "\hC4\h8E"
"{\\v d}" p "\hC4\h8F"
"{\\v E}" p "\hC4\h9A"
"{\\v e}" p "\hC4\h9B"
"{\\v L}" p "\hC4\hBD"
"{\\v l}" p "\hC4\hBE"
"{\\v N}" p "\hC5\h87"
"{\\v n}" p "\hC5\h88"
"{\\v R}" p "\hC5\h98"
"{\\v r}" p "\hC5\h99"
"{\\v S}" p "\hC5\hA0"
"{\\v s}" p "\hC5\hA1"
"{\\v T}" p "\hC5\hA4"
"{\\v t}" p "\hC5\hA5"
"{\\v Z}" p "\hC5\hBD"
"{\\v z}" p "\hC5\hBE"
"{\\v A}" p "\hC7\h8D"
"{\\v a}" p "\hC7\h8E"
"{\\v I}" p "\hC7\h8F"
"{\\v O}" p "\hC7\h91"
"{\\v o}" p "\hC7\h92"
"{\\v U}" p "\hC7\h93"
"{\\v u}" p "\hC7\h94"
"{\\v G}" p "\hC7\hA6"
"{\\v g}" p "\hC7\hA7"
"{\\v K}" p "\hC7\hA8"
"{\\v k}" p "\hC7\hA9"
"{\\v{i}}" p "\hC7\h90"
"{\\v{j}}" p "\hC7\hB0"
"{\\v i}" p "\hC7\h90"
"{\\v j}" p "\hC7\hB0"
"{\\v{\\i}}" p "\hC7\h90"
"{\\v{\\j}}" p "\hC7\hB0"
"{\\v\\i{}}" p "\hC7\h90"
"{\\v\\j{}}" p "\hC7\hB0"
"{\\v \\i}" p "\hC7\h90"
"{\\v \\j}" p "\hC7\hB0"
"{\\v\\i}" p "\hC7\h90"
"{\\v\\j}" p "\hC7\hB0"
"{\\r{A}}" p "\hC3\h85"
"{\\r{a}}" p "\hC3\hA5"
"{\\r{U}}" p "\hC5\hAE"
"{\\r{u}}" p "\hC5\hAF"
"{\\r A}" p "\hC3\h85"
"{\\r a}" p "\hC3\hA5"
"{\\r U}" p "\hC5\hAE"
"{\\r u}" p "\hC5\hAF"
"{\\H{O}}" p "\hC5\h90"
"{\\H{o}}" p "\hC5\h91"
"{\\H{U}}" p "\hC5\hB0"
"{\\H{u}}" p "\hC5\hB1"
"{\\H O}" p "\hC5\h90"
"{\\H o}" p "\hC5\h91"
"{\\H U}" p "\hC5\hB0"
"{\\H u}" p "\hC5\hB1"
"{\\d{d}}" p "\hE1\hB8\h8D"
"{\\d{h}}" p "\hE1\hB8\hA5"
"{\\d{l}}" p "\hE1\hB8\hB7"
"{\\d{m}}" p "\hE1\hB9\h83"
"{\\d{n}}" p "\hE1\hB9\h87"
"{\\d{r}}" p "\hE1\hB9\h9B"
"{\\d{s}}" p "\hE1\hB9\hA3"
"{\\d{t}}" p "\hE1\hB9\hAD"
"{\\d d}" p "\hE1\hB8\h8D"
"{\\d h}" p "\hE1\hB8\hA5"
"{\\d l}" p "\hE1\hB8\hB7"
"{\\d m}" p "\hE1\hB9\h83"
"{\\d n}" p "\hE1\hB9\h87"
"{\\d r}" p "\hE1\hB9\h9B"
"{\\d s}" p "\hE1\hB9\hA3"
"{\\d t}" p "\hE1\hB9\hAD"
"{\\c{C}}" p "\hC3\h87"
"{\\c{c}}" p "\hC3\hA7"
"{\\c{G}}" p "\hC4\hA2"
"{\\c{g}}" p "\hC4\hA3"
"{\\c{K}}" p "\hC4\hB6"
"{\\c{k}}" p "\hC4\hB7"
"{\\c{L}}" p "\hC4\hBB"
"{\\c{l}}" p "\hC4\hBC"
"{\\c{N}}" p "\hC5\h85"
"{\\c{n}}" p "\hC5\h86"
"{\\c{R}}" p "\hC5\h96"
"{\\c{r}}" p "\hC5\h97"
"{\\c{S}}" p "\hC5\h9E"
"{\\c{s}}" p "\hC5\h9F"
"{\\c{T}}" p "\hC5\hA2"
"{\\c{t}}" p "\hC5\hA3"
"{\\c C}" p "\hC3\h87"
"{\\c c}" p "\hC3\hA7"
"{\\c G}" p "\hC4\hA2"
"{\\c g}" p "\hC4\hA3"
"{\\c K}" p "\hC4\hB6"
"{\\c k}" p "\hC4\hB7"
"{\\c L}" p "\hC4\hBB"
"{\\c l}" p "\hC4\hBC"
"{\\c N}" p "\hC5\h85"
"{\\c n}" p "\hC5\h86"
"{\\c R}" p "\hC5\h96"
"{\\c r}" p "\hC5\h97"
"{\\c S}" p "\hC5\h9E"
"{\\c s}" p "\hC5\h9F"
"{\\c T}" p "\hC5\hA2"
"{\\c t}" p "\hC5\hA3"
"{\\k{A}}" p "\hC4\h84"
"{\\k{a}}" p "\hC4\h85"
"{\\k{E}}" p "\hC4\h98"
"{\\k{e}}" p "\hC4\h99"
"{\\k{I}}" p "\hC4\hAE"
"{\\k{U}}" p "\hC5\hB2"
"{\\k{u}}" p "\hC5\hB3"
"{\\k{O}}" p "\hC7\hAA"
"{\\k{o}}" p "\hC7\hAB"
"{\\k A}" p "\hC4\h84"
"{\\k a}" p "\hC4\h85"
"{\\k E}" p "\hC4\h98"
"{\\k e}" p "\hC4\h99"
"{\\k I}" p "\hC4\hAE"
"{\\k U}" p "\hC5\hB2"
"{\\k u}" p "\hC5\hB3"
"{\\k O}" p "\hC7\hAA"
"{\\k o}" p "\hC7\hAB"
"{\\k{i}}" p "\hC4\hAF"
"{\\k i}" p "\hC4\hAF"
"{\\k{\\i}}" p "\hC4\hAF"
"{\\k\\i{}}" p "\hC4\hAF"
"{\\k \\i}" p "\hC4\hAF"
"{\\k\\i}" p "\hC4\hAF"
"{\\textcommabelow{S}}" p "\hC8\h98"
"{\\textcommabelow{s}}" p "\hC8\h99"
"{\\textcommabelow{T}}" p "\hC8\h9A"
"{\\textcommabelow{t}}" p "\hC8\h9B"
"{\\textcommabelow S}" p "\hC8\h98"
"{\\textcommabelow s}" p "\hC8\h99"
"{\\textcommabelow T}" p "\hC8\h9A"
"{\\textcommabelow t}" p "\hC8\h9B"
"{\\nobreakspace{}}" p "\hC2\hA0"
"{\\textcompwordmark{}}" p "\hE2\h80\h8C"
"{\\nobreakspace}" p "\hC2\hA0"
"{\\textcompwordmark}" p "\hE2\h80\h8C"
"{\\-}" p "\hC2\hAD"
"{\\`N}" p "\hC7\hB8"
"{\\`n}" p "\hC7\hB9"
"{\\`W}" p "\hE1\hBA\h80"
"{\\`w}" p "\hE1\hBA\h81"
"{\\`{N}}" p "\hC7\hB8"
"{\\`{n}}" p "\hC7\hB9"
"{\\`{W}}" p "\hE1\hBA\h80"
"{\\`{w}}" p "\hE1\hBA\h81"
"{\\'M}" p "\hE1\hB8\hBE"
"{\\'m}" p "\hE1\hB8\hBF"
"{\\'P}" p "\hE1\hB9\h94"
"{\\'p}" p "\hE1\hB9\h95"
"{\\'W}" p "\hE1\hBA\h82"
"{\\'w}" p "\hE1\hBA\h83"
"{\\'{M}}" p "\hE1\hB8\hBE"
"{\\'{m}}" p "\hE1\hB8\hBF"
"{\\'{P}}" p "\hE1\hB9\h94"
"{\\'{p}}" p "\hE1\hB9\h95"
"{\\'{W}}" p "\hE1\hBA\h82"
"{\\'{w}}" p "\hE1\hBA\h83"
"{\\~V}" p "\hE1\hB9\hBC"
"{\\~v}" p "\hE1\hB9\hBD"
"{\\~E}" p "\hE1\hBA\hBC"
"{\\~e}" p "\hE1\hBA\hBD"
"{\\~Y}" p "\hE1\hBB\hB8"
"{\\~y}" p "\hE1\hBB\hB9"
"{\\~{V}}" p "\hE1\hB9\hBC"
"{\\~{v}}" p "\hE1\hB9\hBD"
"{\\~{E}}" p "\hE1\hBA\hBC"
"{\\~{e}}" p "\hE1\hBA\hBD"
"{\\~{Y}}" p "\hE1\hBB\hB8"
"{\\~{y}}" p "\hE1\hBB\hB9"
"{\\.A}" p "\hC8\hA6"
"{\\.a}" p "\hC8\hA7"
"{\\.O}" p "\hC8\hAE"
"{\\.o}" p "\hC8\hAF"
"{\\.D}" p "\hE1\hB8\h8A"
"{\\.d}" p "\hE1\hB8\h8B"
"{\\.H}" p "\hE1\hB8\hA2"
"{\\.h}" p "\hE1\hB8\hA3"
"{\\.M}" p "\hE1\hB9\h80"
"{\\.m}" p "\hE1\hB9\h81"
"{\\.N}" p "\hE1\hB9\h84"
"{\\.P}" p "\hE1\hB9\h96"
"{\\.p}" p "\hE1\hB9\h97"
"{\\.R}" p "\hE1\hB9\h98"
"{\\.r}" p "\hE1\hB9\h99"
"{\\.S}" p "\hE1\hB9\hA0"
"{\\.s}" p "\hE1\hB9\hA1"
"{\\.T}" p "\hE1\hB9\hAA"
"{\\.t}" p "\hE1\hB9\hAB"
"{\\.W}" p "\hE1\hBA\h86"
"{\\.w}" p "\hE1\hBA\h87"
"{\\.X}" p "\hE1\hBA\h8A"
"{\\.x}" p "\hE1\hBA\h8B"
"{\\.{A}}" p "\hC8\hA6"
"{\\.{a}}" p "\hC8\hA7"
"{\\.{O}}" p "\hC8\hAE"
"{\\.{o}}" p "\hC8\hAF"
"{\\.{D}}" p "\hE1\hB8\h8A"
"{\\.{d}}" p "\hE1\hB8\h8B"
"{\\.{H}}" p "\hE1\hB8\hA2"
"{\\.{h}}" p "\hE1\hB8\hA3"
"{\\.{M}}" p "\hE1\hB9\h80"
"{\\.{m}}" p "\hE1\hB9\h81"
"{\\.{N}}" p "\hE1\hB9\h84"
"{\\.{P}}" p "\hE1\hB9\h96"
"{\\.{p}}" p "\hE1\hB9\h97"
"{\\.{R}}" p "\hE1\hB9\h98"
"{\\.{r}}" p "\hE1\hB9\h99"
"{\\.{S}}" p "\hE1\hB9\hA0"
"{\\.{s}}" p "\hE1\hB9\hA1"
"{\\.{T}}" p "\hE1\hB9\hAA"
"{\\.{t}}" p "\hE1\hB9\hAB"
"{\\.{W}}" p "\hE1\hBA\h86"
"{\\.{w}}" p "\hE1\hBA\h87"
"{\\.{X}}" p "\hE1\hBA\h8A"
"{\\.{x}}" p "\hE1\hBA\h8B"
"{\\\"H}" p "\hE1\hB8\hA6"
"{\\\"h}" p "\hE1\hB8\hA7"
"{\\\"W}" p "\hE1\hBA\h84"
"{\\\"w}" p "\hE1\hBA\h85"
"{\\\"X}" p "\hE1\hBA\h8C"
"{\\\"x}" p "\hE1\hBA\h8D"
"{\\\"t}" p "\hE1\hBA\h97"
"{\\\"{H}}" p "\hE1\hB8\hA6"
"{\\\"{h}}" p "\hE1\hB8\hA7"
"{\\\"{W}}" p "\hE1\hBA\h84"
"{\\\"{w}}" p "\hE1\hBA\h85"
"{\\\"{X}}" p "\hE1\hBA\h8C"
"{\\\"{x}}" p "\hE1\hBA\h8D"
"{\\\"{t}}" p "\hE1\hBA\h97"
"{\\v{H}}" p "\hC8\h9E"
"{\\v{h}}" p "\hC8\h9F"
"{\\v H}" p "\hC8\h9E"
"{\\v h}" p "\hC8\h9F"
"{\\r{w}}" p "\hE1\hBA\h98"
"{\\r{y}}" p "\hE1\hBA\h99"
"{\\r w}" p "\hE1\hBA\h98"
"{\\r y}" p "\hE1\hBA\h99"
"{\\d{B}}" p "\hE1\hB8\h84"
"{\\d{b}}" p "\hE1\hB8\h85"
"{\\d{D}}" p "\hE1\hB8\h8C"
"{\\d{H}}" p "\hE1\hB8\hA4"
"{\\d{K}}" p "\hE1\hB8\hB2"
"{\\d{k}}" p "\hE1\hB8\hB3"
"{\\d{L}}" p "\hE1\hB8\hB6"
"{\\d{M}}" p "\hE1\hB9\h82"
"{\\d{N}}" p "\hE1\hB9\h86"
"{\\d{R}}" p "\hE1\hB9\h9A"
"{\\d{S}}" p "\hE1\hB9\hA2"
"{\\d{T}}" p "\hE1\hB9\hAC"
"{\\d{V}}" p "\hE1\hB9\hBE"
"{\\d{v}}" p "\hE1\hB9\hBF"
"{\\d{W}}" p "\hE1\hBA\h88"
"{\\d{w}}" p "\hE1\hBA\h89"
"{\\d{Z}}" p "\hE1\hBA\h92"
"{\\d{z}}" p "\hE1\hBA\h93"
"{\\d{A}}" p "\hE1\hBA\hA0"
"{\\d{a}}" p "\hE1\hBA\hA1"
"{\\d{E}}" p "\hE1\hBA\hB8"
"{\\d{e}}" p "\hE1\hBA\hB9"
"{\\d{I}}" p "\hE1\hBB\h8A"
"{\\d{O}}" p "\hE1\hBB\h8C"
"{\\d{o}}" p "\hE1\hBB\h8D"
"{\\d{U}}" p "\hE1\hBB\hA4"
"{\\d{u}}" p "\hE1\hBB\hA5"
"{\\d{Y}}" p "\hE1\hBB\hB4"
"{\\d{y}}" p "\hE1\hBB\hB5"
"{\\d B}" p "\hE1\hB8\h84"
"{\\d b}" p "\hE1\hB8\h85"
"{\\d D}" p "\hE1\hB8\h8C"
"{\\d H}" p "\hE1\hB8\hA4"
"{\\d K}" p "\hE1\hB8\hB2"
"{\\d k}" p "\hE1\hB8\hB3"
"{\\d L}" p "\hE1\hB8\hB6"
"{\\d M}" p "\hE1\hB9\h82"
"{\\d N}" p "\hE1\hB9\h86"
"{\\d R}" p "\hE1\hB9\h9A"
"{\\d S}" p "\hE1\hB9\hA2"
"{\\d T}" p "\hE1\hB9\hAC"
"{\\d V}" p "\hE1\hB9\hBE"
"{\\d v}" p "\hE1\hB9\hBF"
"{\\d W}" p "\hE1\hBA\h88"
"{\\d w}" p "\hE1\hBA\h89"
"{\\d Z}" p "\hE1\hBA\h92"
"{\\d z}" p "\hE1\hBA\h93"
"{\\d A}" p "\hE1\hBA\hA0"
"{\\d a}" p "\hE1\hBA\hA1"
"{\\d E}" p "\hE1\hBA\hB8"
"{\\d e}" p "\hE1\hBA\hB9"
"{\\d I}" p "\hE1\hBB\h8A"
"{\\d O}" p "\hE1\hBB\h8C"
"{\\d o}" p "\hE1\hBB\h8D"
"{\\d U}" p "\hE1\hBB\hA4"
"{\\d u}" p "\hE1\hBB\hA5"
"{\\d Y}" p "\hE1\hBB\hB4"
"{\\d y}" p "\hE1\hBB\hB5"
"{\\d{i}}" p "\hE1\hBB\h8B"
"{\\d i}" p "\hE1\hBB\h8B"
"{\\d{\\i}}" p "\hE1\hBB\h8B"
"{\\d\\i{}}" p "\hE1\hBB\h8B"
"{\\d \\i}" p "\hE1\hBB\h8B"
"{\\d\\i}" p "\hE1\hBB\h8B"
"{\\c{E}}" p "\hC8\hA8"
"{\\c{e}}" p "\hC8\hA9"
"{\\c{D}}" p "\hE1\hB8\h90"
"{\\c{d}}" p "\hE1\hB8\h91"
"{\\c{H}}" p "\hE1\hB8\hA8"
"{\\c{h}}" p "\hE1\hB8\hA9"
"{\\c E}" p "\hC8\hA8"
"{\\c e}" p "\hC8\hA9"
"{\\c D}" p "\hE1\hB8\h90"
"{\\c d}" p "\hE1\hB8\h91"
"{\\c H}" p "\hE1\hB8\hA8"
"{\\c h}" p "\hE1\hB8\hA9"
"{\\b{B}}" p "\hE1\hB8\h86"
"{\\b{b}}" p "\hE1\hB8\h87"
"{\\b{D}}" p "\hE1\hB8\h8E"
"{\\b{d}}" p "\hE1\hB8\h8F"
"{\\b{K}}" p "\hE1\hB8\hB4"
"{\\b{k}}" p "\hE1\hB8\hB5"
"{\\b{L}}" p "\hE1\hB8\hBA"
"{\\b{l}}" p "\hE1\hB8\hBB"
"{\\b{N}}" p "\hE1\hB9\h88"
"{\\b{n}}" p "\hE1\hB9\h89"
"{\\b{R}}" p "\hE1\hB9\h9E"
"{\\b{r}}" p "\hE1\hB9\h9F"
"{\\b{T}}" p "\hE1\hB9\hAE"
"{\\b{t}}" p "\hE1\hB9\hAF"
"{\\b{Z}}" p "\hE1\hBA\h94"
"{\\b{z}}" p "\hE1\hBA\h95"
"{\\b{h}}" p "\hE1\hBA\h96"
"{\\b B}" p "\hE1\hB8\h86"
"{\\b b}" p "\hE1\hB8\h87"
"{\\b D}" p "\hE1\hB8\h8E"
"{\\b d}" p "\hE1\hB8\h8F"
"{\\b K}" p "\hE1\hB8\hB4"
"{\\b k}" p "\hE1\hB8\hB5"
"{\\b L}" p "\hE1\hB8\hBA"
"{\\b l}" p "\hE1\hB8\hBB"
"{\\b N}" p "\hE1\hB9\h88"
"{\\b n}" p "\hE1\hB9\h89"
"{\\b R}" p "\hE1\hB9\h9E"
"{\\b r}" p "\hE1\hB9\h9F"
"{\\b T}" p "\hE1\hB9\hAE"
"{\\b t}" p "\hE1\hB9\hAF"
"{\\b Z}" p "\hE1\hBA\h94"
"{\\b z}" p "\hE1\hBA\h95"
"{\\b h}" p "\hE1\hBA\h96"
"{\\={\\\"U}}" p "\hC7\h95"
"{\\={\\\"u}}" p "\hC7\h96"
"{\\'{\\\"U}}" p "\hC7\h97"
"{\\'{\\\"u}}" p "\hC7\h98"
"{\\v{\\\"U}}" p "\hC7\h99"
"{\\v{\\\"u}}" p "\hC7\h9A"
"{\\`{\\\"U}}" p "\hC7\h9B"
"{\\`{\\\"u}}" p "\hC7\h9C"
"{\\={\\\"A}}" p "\hC7\h9E"
"{\\={\\\"a}}" p "\hC7\h9F"
"{\\k{\\=O}}" p "\hC7\hAC"
"{\\k{\\=o}}" p "\hC7\hAD"
"{\\'{\\r{A}}}" p "\hC7\hBA"
"{\\'{\\r{a}}}" p "\hC7\hBB"
"{\\={\\\"O}}" p "\hC8\hAA"
"{\\={\\\"o}}" p "\hC8\hAB"
"{\\={\\~O}}" p "\hC8\hAC"
"{\\={\\~o}}" p "\hC8\hAD"
"{\\c{\\'C}}" p "\hE1\hB8\h88"
"{\\c{\\'c}}" p "\hE1\hB8\h89"
"{\\c{\\u{E}}}" p "\hE1\hB8\h9C"
"{\\c{\\u{e}}}" p "\hE1\hB8\h9D"
"{\\'{\\\"I}}" p "\hE1\hB8\hAE"
"{\\'{\\\"{\\i}}}" p "\hE1\hB8\hAF"
"{\\d{\\=L}}" p "\hE1\hB8\hB8"
"{\\d{\\=l}}" p "\hE1\hB8\hB9"
"{\\'{\\~O}}" p "\hE1\hB9\h8C"
"{\\'{\\~o}}" p "\hE1\hB9\h8D"
"{\\\"{\\~O}}" p "\hE1\hB9\h8E"
"{\\\"{\\~o}}" p "\hE1\hB9\h8F"
"{\\d{\\=R}}" p "\hE1\hB9\h9C"
"{\\d{\\=r}}" p "\hE1\hB9\h9D"
"{\\.{\\'S}}" p "\hE1\hB9\hA4"
"{\\.{\\'s}}" p "\hE1\hB9\hA5"
"{\\.{\\v{S}}}" p "\hE1\hB9\hA6"
"{\\.{\\v{s}}}" p "\hE1\hB9\hA7"
"{\\d{\\.S}}" p "\hE1\hB9\hA8"
"{\\d{\\.s}}" p "\hE1\hB9\hA9"
"{\\'{\\^A}}" p "\hE1\hBA\hA4"
"{\\'{\\^a}}" p "\hE1\hBA\hA5"
"{\\`{\\^A}}" p "\hE1\hBA\hA6"
"{\\`{\\^a}}" p "\hE1\hBA\hA7"
"{\\~{\\^A}}" p "\hE1\hBA\hAA"
"{\\~{\\^a}}" p "\hE1\hBA\hAB"
"{\\d{\\^A}}" p "\hE1\hBA\hAC"
"{\\d{\\^a}}" p "\hE1\hBA\hAD"
"{\\'{\\u{A}}}" p "\hE1\hBA\hAE"
"{\\'{\\u{a}}}" p "\hE1\hBA\hAF"
"{\\`{\\u{A}}}" p "\hE1\hBA\hB0"
"{\\`{\\u{a}}}" p "\hE1\hBA\hB1"
"{\\~{\\u{A}}}" p "\hE1\hBA\hB4"
"{\\~{\\u{a}}}" p "\hE1\hBA\hB5"
"{\\d{\\u{A}}}" p "\hE1\hBA\hB6"
"{\\d{\\u{a}}}" p "\hE1\hBA\hB7"
"{\\'{\\^E}}" p "\hE1\hBA\hBE"
"{\\'{\\^e}}" p "\hE1\hBA\hBF"
"{\\`{\\^E}}" p "\hE1\hBB\h80"
"{\\`{\\^e}}" p "\hE1\hBB\h81"
"{\\~{\\^E}}" p "\hE1\hBB\h84"
"{\\~{\\^e}}" p "\hE1\hBB\h85"
"{\\d{\\^E}}" p "\hE1\hBB\h86"
"{\\d{\\^e}}" p "\hE1\hBB\h87"
"{\\'{\\^O}}" p "\hE1\hBB\h90"
"{\\'{\\^o}}" p "\hE1\hBB\h91"
"{\\`{\\^O}}" p "\hE1\hBB\h92"
"{\\`{\\^o}}" p "\hE1\hBB\h93"
"{\\~{\\^O}}" p "\hE1\hBB\h96"
"{\\~{\\^o}}" p "\hE1\hBB\h97"
"{\\d{\\^O}}" p "\hE1\hBB\h98"
"{\\d{\\^o}}" p "\hE1\hBB\h99"
"{\\textcircled{A}}" p "\hE2\h92\hB6"
"{\\textcircled{B}}" p "\hE2\h92\hB7"
"{\\textcircled{C}}" p "\hE2\h92\hB8"
"{\\textcircled{D}}" p "\hE2\h92\hB9"
"{\\textcircled{E}}" p "\hE2\h92\hBA"
"{\\textcircled{F}}" p "\hE2\h92\hBB"
"{\\textcircled{G}}" p "\hE2\h92\hBC"
"{\\textcircled{H}}" p "\hE2\h92\hBD"
"{\\textcircled{I}}" p "\hE2\h92\hBE"
"{\\textcircled{J}}" p "\hE2\h92\hBF"
"{\\textcircled{K}}" p "\hE2\h93\h80"
"{\\textcircled{L}}" p "\hE2\h93\h81"
"{\\textcircled{M}}" p "\hE2\h93\h82"
"{\\textcircled{N}}" p "\hE2\h93\h83"
"{\\textcircled{O}}" p "\hE2\h93\h84"
"{\\textcircled{P}}" p "\hE2\h93\h85"
"{\\textcircled{Q}}" p "\hE2\h93\h86"
"{\\textcircled{R}}" p "\hE2\h93\h87"
"{\\textcircled{S}}" p "\hE2\h93\h88"
"{\\textcircled{T}}" p "\hE2\h93\h89"
"{\\textcircled{U}}" p "\hE2\h93\h8A"
"{\\textcircled{V}}" p "\hE2\h93\h8B"
"{\\textcircled{W}}" p "\hE2\h93\h8C"
"{\\textcircled{X}}" p "\hE2\h93\h8D"
"{\\textcircled{Y}}" p "\hE2\h93\h8E"
"{\\textcircled{Z}}" p "\hE2\h93\h8F"
"{\\textcircled{a}}" p "\hE2\h93\h90"
"{\\textcircled{b}}" p "\hE2\h93\h91"
"{\\textcircled{c}}" p "\hE2\h93\h92"
"{\\textcircled{d}}" p "\hE2\h93\h93"
"{\\textcircled{e}}" p "\hE2\h93\h94"
"{\\textcircled{f}}" p "\hE2\h93\h95"
"{\\textcircled{g}}" p "\hE2\h93\h96"
"{\\textcircled{h}}" p "\hE2\h93\h97"
"{\\textcircled{i}}" p "\hE2\h93\h98"
"{\\textcircled{j}}" p "\hE2\h93\h99"
"{\\textcircled{k}}" p "\hE2\h93\h9A"
"{\\textcircled{l}}" p "\hE2\h93\h9B"
"{\\textcircled{m}}" p "\hE2\h93\h9C"
"{\\textcircled{n}}" p "\hE2\h93\h9D"
"{\\textcircled{o}}" p "\hE2\h93\h9E"
"{\\textcircled{p}}" p "\hE2\h93\h9F"
"{\\textcircled{q}}" p "\hE2\h93\hA0"
"{\\textcircled{r}}" p "\hE2\h93\hA1"
"{\\textcircled{s}}" p "\hE2\h93\hA2"
"{\\textcircled{t}}" p "\hE2\h93\hA3"
"{\\textcircled{u}}" p "\hE2\h93\hA4"
"{\\textcircled{v}}" p "\hE2\h93\hA5"
"{\\textcircled{w}}" p "\hE2\h93\hA6"
"{\\textcircled{x}}" p "\hE2\h93\hA7"
"{\\textcircled{y}}" p "\hE2\h93\hA8"
"{\\textcircled{z}}" p "\hE2\h93\hA9"
"\\textexclamdown\\ " p "\hC2\hA1 "
"\\textcent\\ " p "\hC2\hA2 "
"\\textsterling\\ " p "\hC2\hA3 "
"\\textcurrency\\ " p "\hC2\hA4 "
"\\textyen\\ " p "\hC2\hA5 "
"\\textbrokenbar\\ " p "\hC2\hA6 "
"\\textsection\\ " p "\hC2\hA7 "
"\\textasciidieresis\\ " p "\hC2\hA8 "
"\\textcopyright\\ " p "\hC2\hA9 "
"\\textordfeminine\\ " p "\hC2\hAA "
"\\guillemetleft\\ " p "\hC2\hAB "
"\\textlnot\\ " p "\hC2\hAC "
"\\textregistered\\ " p "\hC2\hAE "
"\\textasciimacron\\ " p "\hC2\hAF "
"\\textdegree\\ " p "\hC2\hB0 "
"\\textpm\\ " p "\hC2\hB1 "
"\\texttwosuperior\\ " p "\hC2\hB2 "
"\\textthreesuperior\\ " p "\hC2\hB3 "
"\\textasciiacute\\ " p "\hC2\hB4 "
"\\textmu\\ " p "\hC2\hB5 "
"\\textparagraph\\ " p "\hC2\hB6 "
"\\textperiodcentered\\ " p "\hC2\hB7 "
"\\textonesuperior\\ " p "\hC2\hB9 "
"\\textordmasculine\\ " p "\hC2\hBA "
"\\guillemetright\\ " p "\hC2\hBB "
"\\textonequarter\\ " p "\hC2\hBC "
"\\textonehalf\\ " p "\hC2\hBD "
"\\textthreequarters\\ " p "\hC2\hBE "
"\\textquestiondown\\ " p "\hC2\hBF "
"\\AE\\ " p "\hC3\h86 "
"\\DH\\ " p "\hC3\h90 "
"\\texttimes\\ " p "\hC3\h97 "
"\\O\\ " p "\hC3\h98 "
"\\TH\\ " p "\hC3\h9E "
"\\ss\\ " p "\hC3\h9F "
"\\ae\\ " p "\hC3\hA6 "
"\\dh\\ " p "\hC3\hB0 "
"\\textdiv\\ " p "\hC3\hB7 "
"\\o\\ " p "\hC3\hB8 "
"\\th\\ " p "\hC3\hBE "
"\\DJ\\ " p "\hC4\h90 "
"\\dj\\ " p "\hC4\h91 "
"\\i\\ " p "\hC4\hB1 "
"\\IJ\\ " p "\hC4\hB2 "
"\\ij\\ " p "\hC4\hB3 "
"\\L\\ " p "\hC5\h81 "
"\\l\\ " p "\hC5\h82 "
"\\NG\\ " p "\hC5\h8A "
"\\ng\\ " p "\hC5\h8B "
"\\OE\\ " p "\hC5\h92 "
"\\oe\\ " p "\hC5\h93 "
"\\textflorin\\ " p "\hC6\h92 "
"\\j\\ " p "\hC8\hB7 "
"\\textasciicaron\\ " p "\hCB\h87 "
"\\textasciibreve\\ " p "\hCB\h98 "
"\\textacutedbl\\ " p "\hCB\h9D "
"\\textbaht\\ " p "\hE0\hB8\hBF "
"\\SS\\ " p "\hE1\hBA\h9E "
"\\textendash\\ " p "\hE2\h80\h93 "
"\\textemdash\\ " p "\hE2\h80\h94 "
"\\textbardbl\\ " p "\hE2\h80\h96 "
"\\textquoteleft\\ " p "\hE2\h80\h98 "
"\\textquoteright\\ " p "\hE2\h80\h99 "
"\\quotesinglbase\\ " p "\hE2\h80\h9A "
"\\textquotedblleft\\ " p "\hE2\h80\h9C "
"\\textquotedblright\\ " p "\hE2\h80\h9D "
"\\quotedblbase\\ " p "\hE2\h80\h9E "
"\\textdagger\\ " p "\hE2\h80\hA0 "
"\\textdaggerdbl\\ " p "\hE2\h80\hA1 "
"\\textbullet\\ " p "\hE2\h80\hA2 "
"\\textellipsis\\ " p "\hE2\h80\hA6 "
"\\textperthousand\\ " p "\hE2\h80\hB0 "
"\\textpertenthousand\\ " p "\hE2\h80\hB1 "
"\\guilsinglleft\\ " p "\hE2\h80\hB9 "
"\\guilsinglright\\ " p "\hE2\h80\hBA "
"\\textreferencemark\\ " p "\hE2\h80\hBB "
"\\textinterrobang\\ " p "\hE2\h80\hBD "
"\\textfractionsolidus\\ " p "\hE2\h81\h84 "
"\\textasteriskcentered\\ " p "\hE2\h81\h8E "
"\\textdiscount\\ " p "\hE2\h81\h92 "
"\\textcolonmonetary\\ " p "\hE2\h82\hA1 "
"\\textlira\\ " p "\hE2\h82\hA4 "
"\\textnaira\\ " p "\hE2\h82\hA6 "
"\\textwon\\ " p "\hE2\h82\hA9 "
"\\textdong\\ " p "\hE2\h82\hAB "
"\\texteuro\\ " p "\hE2\h82\hAC "
"\\textpeso\\ " p "\hE2\h82\hB1 "
"\\textcelsius\\ " p "\hE2\h84\h83 "
"\\textnumero\\ " p "\hE2\h84\h96 "
"\\textcircledP\\ " p "\hE2\h84\h97 "
"\\textrecipe\\ " p "\hE2\h84\h9E "
"\\textservicemark\\ " p "\hE2\h84\hA0 "
"\\texttrademark\\ " p "\hE2\h84\hA2 "
"\\textohm\\ " p "\hE2\h84\hA6 "
"\\textmho\\ " p "\hE2\h84\hA7 "
"\\textestimated\\ " p "\hE2\h84\hAE "
"\\textleftarrow\\ " p "\hE2\h86\h90 "
"\\textuparrow\\ " p "\hE2\h86\h91 "
"\\textrightarrow\\ " p "\hE2\h86\h92 "
"\\textdownarrow\\ " p "\hE2\h86\h93 "
"\\textlangle\\ " p "\hE2\h8C\hA9 "
"\\textrangle\\ " p "\hE2\h8C\hAA "
"\\textblank\\ " p "\hE2\h90\hA2 "
"\\textvisiblespace\\ " p "\hE2\h90\hA3 "
"\\textopenbullet\\ " p "\hE2\h97\hA6 "
"\\textbigcircle\\ " p "\hE2\h97\hAF "
"\\textmusicalnote\\ " p "\hE2\h99\hAA "
"\\`\\i\\ " p "\hC3\hAC "
"\\'\\i\\ " p "\hC3\hAD "
"\\^\\i\\ " p "\hC3\hAE "
"\\^\\j\\ " p "\hC4\hB5 "
"\\~\\i\\ " p "\hC4\hA9 "
"\\=\\i\\ " p "\hC4\hAB "
"\\=\\AE\\ " p "\hC7\hA2 "
"\\=\\ae\\ " p "\hC7\hA3 "
"\\\"\\i\\ " p "\hC3\hAF "
"\\u \\i\\ " p "\hC4\hAD "
"\\u\\i\\ " p "\hC4\hAD "
"\\v \\i\\ " p "\hC7\h90 "
"\\v \\j\\ " p "\hC7\hB0 "
"\\v\\i\\ " p "\hC7\h90 "
"\\v\\j\\ " p "\hC7\hB0 "
"\\k \\i\\ " p "\hC4\hAF "
"\\k\\i\\ " p "\hC4\hAF "
"\\nobreakspace\\ " p "\hC2\hA0 "
"\\textcompwordmark\\ " p "\hE2\h80\h8C "
"\\d \\i\\ " p "\hE1\hBB\h8B "
"\\d\\i\\ " p "\hE1\hBB\h8B "

@patterns 2
"\\end{verbatim}" 0 "\\end{verbatim}"
"\\end{verbatim*}" 0 "\\end{verbatim*}"
"\\end{Verbatim}" 0 "\\end{Verbatim}"
"\\end{Verbatim*}" 0 "\\end{Verbatim*}"
"\\end{BVerbatim}" 0 "\\end{BVerbatim}"
"\\end{BVerbatim*}" 0 "\\end{BVerbatim*}"
"\\end{LVerbatim}" 0 "\\end{LVerbatim}"
"\\end{LVerbatim*}" 0 "\\end{LVerbatim*}"
"\\end{SaveVerbatim}" 0 "\\end{SaveVerbatim}"
"\\end{VerbatimOut}" 0 "\\end{VerbatimOut}"
"\\end{lstlisting}" 0 "\\end{lstlisting}"
"\\end{minted}" 0 "\\end{minted}"
"\\end{filecontents}" 0 "\\end{filecontents}"
"\\end{filecontents*}" 0 "\\end{filecontents*}"
"\\end{comment}" 0 "\\end{comment}"

@patterns 3
"\\end{alltt}" 0 "\\end{alltt}"
"\\" t

@patterns 4
"}" 0 "}"
"\\" t

@patterns 5
"|" 0 "|"
"\n" 0 "\n"

@patterns 6
"+" 0 "+"
"\n" 0 "\n"

@patterns 7
"!" 0 "!"
"\n" 0 "\n"

@patterns 8
"\"" 0 "\""
"\n" 0 "\n"

@patterns 9
"\n" 0 "\n"
