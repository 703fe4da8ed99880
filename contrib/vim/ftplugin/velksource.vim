" velk table sources: comments begin with %, and :make runs velkcheck on the source, which
" compiles it and checks what it gives, at the source's lines.
if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1
setlocal commentstring=%\ %s comments=:%%,:%
compiler velkcheck
let b:undo_ftplugin = 'setlocal commentstring< comments< makeprg< errorformat<'
