# Vim loads the pattern file support without an error: it detects the file type, highlights
# the example tables' commands, codes, strings and escapes, and :make runs velkcheck into the
# quickfix list; the same for a table source, whose errors :make finds at the source's lines.
set -u
root=$1 velkcheck=$2
command -v vim >/dev/null || { echo "SKIP: vim is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$root/examples/markup.pat" "$scratch/markup.pat"
# Line 1 is a command, line 2 has an unknown code; then one line for each valid code (only
# its first character counts: "print" is p) and for codes that are not (case matters).
valid='p 0 1 5 9 f e c s t T print 1x'
invalid='P F E C S x q'
{ printf '@patterns 0\n"a" q "b"\n'
  patterns=(A B C D E F G H I J K L M N O P Q R S T U V W X Y Z)
  i=0
  for code in $valid $invalid; do printf '"%s" %s "b"\n' "${patterns[i++]}" "$code"; done
} >"$scratch/broken.pat"
# A source: a statement, a rule with a set, an arrow, a string with an escape (a good one and
# a bad one, on line 3), a comment; line 3 is its error.
printf 'table 0 text\n"a" <vowel> -> "\\u00e9" then 1 %% note\n"b\\q" drop\n' >"$scratch/t.velk"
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
for s:line in range(3, line('$'))
  call add(s:out, matchstr(getline(s:line), '^"." \zs\S*') . '=' . Group(s:line, 5))
endfor
silent make
call add(s:out, 'errors=' . len(filter(getqflist(), 'v:val.type ==# "e"')) . ' type=' . get(getqflist(), 0, {'type': '-'}).type . ' line=' . get(getqflist(), 0, {'lnum': 0}).lnum)
edit t.velk
call add(s:out, 'source=' . &filetype . ' ' . Group(1, 1) . ' ' . Group(2, 2) . ' ' . Group(2, 5) . ' ' . Group(2, 13) . ' ' . Group(2, 17) . ' ' . Group(2, 25) . ' ' . Group(2, 32) . ' ' . Group(3, 3))
silent make
call add(s:out, 'source errors=' . len(filter(getqflist(), 'v:val.type ==# "e"')) . ' line=' . get(getqflist(), 0, {'lnum': 0}).lnum)
call writefile(s:out, 'result')
qall!
VIM
PATH=$scratch:$PATH vim -N -u NONE -i NONE -es --cmd "let g:contrib = '$root/contrib/vim'" -S check.vim </dev/null >vim.log 2>&1
expected="filetype=velk
makeprg=velkcheck -p %:S
command=velkCommand string=velkPattern badcode=velkBadCode
$(for code in $valid; do echo "$code=velkCode"; done)
$(for code in $invalid; do echo "$code=velkBadCode"; done)
errors=$(($(wc -w <<<"$invalid") + 1)) type=e line=2
source=velksource velksourceStatement velksourceString velksourceSet velksourceArrow velksourceEscape velksourceAction velksourceComment velksourceBadEscape
source errors=2 line=2"
if [ "$(cat result 2>/dev/null)" != "$expected" ]; then
  echo "FAIL: vim gave"; cat result vim.log 2>/dev/null; exit 1
fi
