" Vim compiler file: velkcheck checks a velk pattern file; :make puts its findings in the
" quickfix list (FILE:LINE:COLUMN: error|warning|note: text).
if exists('current_compiler')
  finish
endif
let current_compiler = 'velkcheck'
if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif
CompilerSet makeprg=velkcheck\ -p\ %:S
CompilerSet errorformat=%f:%l:%c:\ %trror:\ %m,%f:%l:%c:\ %tarning:\ %m,%f:%l:%c:\ %tote:\ %m
