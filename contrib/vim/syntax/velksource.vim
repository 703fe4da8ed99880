" Vim syntax file for velk table sources (velk-source(5)): statements, rules with their
" arrows and actions, quoted strings with their escapes, sets, and % comments (%% notes).
if exists('b:current_syntax')
  finish
endif

" A string is read before a comment can begin: a % in one is a character.
syntax region velksourceString start=/"/ skip=/\\\\\|\\"/ end=/"\|$/ oneline
      \ contains=velksourceBadEscape,velksourceEscape
syntax match velksourceBadEscape /\\./ contained
syntax match velksourceEscape /\\\(["\\ntrb]\|h\x\x\|u\x\{4}\|U\x\{8}\)/ contained
syntax match velksourceComment /%.*$/
syntax match velksourceNote /^\s*%%.*$/
syntax match velksourceSet /<[[:alnum:]_.-]\+>/
syntax match velksourceArrow /<->\|->\|<-/
syntax match velksourceStatement /^\s*\zs\(table\|set\|normalize\|case\|include\|option\|if\|else\|end\|name\|description\|from\|to\|example\|variant\|inverse-name\|inverse-description\|inverse-example\)\>/
syntax match velksourceStatement /^\s*\zs\(inverse\|both\)\>\ze\s*[\"<\[]/
syntax match velksourceAction /\<\(then\|drop\|copy\|error\|comment\|control\|restrictive\|permissive\|except\|on\|off\|not\|script\|language\)\>/

highlight default link velksourceComment Comment
highlight default link velksourceNote SpecialComment
highlight default link velksourceString String
highlight default link velksourceEscape SpecialChar
highlight default link velksourceBadEscape Error
highlight default link velksourceSet Identifier
highlight default link velksourceArrow Operator
highlight default link velksourceStatement Statement
highlight default link velksourceAction Type

let b:current_syntax = 'velksource'
