# Vim loads the pattern file support without an error: it detects the file type, highlights
# the example tables' commands, codes, strings and escapes, and :make runs velkcheck into the
# quickfix list.
set -u
root=$1 velkcheck=$2
command -v vim >/dev/null || { echo "SKIP: vim is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$root/examples/markup.pat" "$scratch/markup.pat"
printf '@patterns 0\n"a" q "b"\n' >"$scratch/broken.pat"
ln -s "$velkcheck" "$scratch/velkcheck"
cd "$scratch" || exit 1
cat >check.vim <<'VIM'
set nocompatible
let &runtimepath = g:contrib . ',' . &runtimepath
filetype plugin on
syntax on
function! Group(line, col)
  return synIDattr(synID(a:line, a:col, 1), 'name')
endfunction
let s:out = []
edit markup.pat
call add(s:out, 'filetype=' . &filetype)
call add(s:out, 'makeprg=' . &makeprg)
" Line 1 of broken.pat is a command, line 2 has an unknown code.
edit broken.pat
call add(s:out, 'command=' . Group(1, 2) . ' string=' . Group(2, 2) . ' badcode=' . Group(2, 5))
silent make
call add(s:out, 'quickfix=' . len(getqflist()) . ' type=' . get(getqflist(), 0, {'type': '-'}).type . ' line=' . get(getqflist(), 0, {'lnum': 0}).lnum)
call writefile(s:out, 'result')
qall!
VIM
PATH=$scratch:$PATH vim -N -u NONE -i NONE -es --cmd "let g:contrib = '$root/contrib/vim'" -S check.vim </dev/null >vim.log 2>&1
expected='filetype=velk
makeprg=velkcheck -p %:S
command=velkCommand string=velkPattern badcode=velkBadCode
quickfix=1 type=e line=2'
if [ "$(cat result 2>/dev/null)" != "$expected" ]; then
  echo "FAIL: vim gave"; cat result vim.log 2>/dev/null; exit 1
fi
