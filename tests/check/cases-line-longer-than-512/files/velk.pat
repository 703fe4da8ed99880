@rpatterns 0
"a" p "A"
"b" p "B"
"\n" p "\n"
" " p " "
"!" e "bang"
"<" 1 "["
@patterns 1
">" 0 "]"
