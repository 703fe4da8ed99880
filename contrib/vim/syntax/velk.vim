" Vim syntax file for velk pattern files: @ commands, pattern lines of a quoted pattern, an
" action code and a quoted replacement with their escapes, and % comment lines.
if exists('b:current_syntax')
  finish
endif

syntax match velkComment /^\s*%.*$/
syntax match velkCommand /^\s*@\s*\(patterns\|rpatterns\)\>/ nextgroup=velkTable skipwhite
syntax match velkCommand /^\s*@\s*end\>.*$/
syntax match velkBadCommand /^\s*@\s*\(\(patterns\|rpatterns\|end\)\>\)\@![[:alnum:]]*/
syntax match velkTable /\d\+/ contained

syntax match velkEscape /\\\(h\x\{1,2}\|d\d\{1,3}\|\o\{1,3}\|.\)/ contained
syntax region velkPattern start=/^\s*"/ skip=/\\\\\|\\"/ end=/"\|$/ oneline
      \ contains=velkEscape nextgroup=velkCode,velkBadCode skipwhite
syntax match velkCode /[pfecstT0-9][[:alnum:]]*/ contained nextgroup=velkText skipwhite
syntax match velkBadCode /[[:alnum:]]\+/ contained nextgroup=velkText skipwhite
syntax region velkText start=/"/ skip=/\\\\\|\\"/ end=/"\|$/ oneline contained
      \ contains=velkEscape

highlight default link velkComment Comment
highlight default link velkCommand Statement
highlight default link velkBadCommand Error
highlight default link velkTable Number
highlight default link velkEscape SpecialChar
highlight default link velkPattern String
highlight default link velkText String
highlight default link velkCode Type
highlight default link velkBadCode Error

let b:current_syntax = 'velk'
