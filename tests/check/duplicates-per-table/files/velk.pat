"ab" p "1"
@patterns 2
"ab" p "2"
"ab" p "3"
@patterns 0
"a\h62" p "4"
