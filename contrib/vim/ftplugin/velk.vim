" velk pattern files: comments begin with %, and :make runs velkcheck on the file.
if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1
setlocal commentstring=%\ %s comments=:%
compiler velkcheck
let b:undo_ftplugin = 'setlocal commentstring< comments< makeprg< errorformat<'
