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
      \ contains=velkEscape nextgroup=velkBadCode,velkCode skipwhite
" Only the first character of the code counts. Of two items that match at one place, Vim
" takes the one defined last: the valid codes come after the catch-all for bad ones.
syntax match velkBadCode /[[:alnum:]]\+/ contained nextgroup=velkText skipwhite
syntax match velkCode /\C[pfecstT0-9][[:alnum:]]*/ contained nextgroup=velkText skipwhite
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
