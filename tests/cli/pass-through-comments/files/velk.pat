"%" c ""
"x" p "X"
@patterns 1
"%" s
"<" 0
@patterns 0
">" 1
