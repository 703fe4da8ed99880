"a" p "1"
"ab" p "2"
"%" c
"\\" T
"!" e "bang"
"<" 1 "["
@rpatterns 1
">" 0 "]"
