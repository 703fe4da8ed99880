"$" 1 "\\("
@patterns 1
"$" 0 "\\)"
"x" p "X"
