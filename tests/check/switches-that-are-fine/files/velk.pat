"<" 1
">" 2
"!" 3
@rpatterns 2
@patterns 3
"a" p "b"
@patterns 0
"ab" p "1"
@patterns 1
"ab" p "2"
