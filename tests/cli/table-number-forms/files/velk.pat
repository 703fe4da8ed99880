"<" 9
@patterns 09x
">" 0
"a" p "9"
@patterns:3
"a" p "A"
@ patterns -3
"b" p "B"
@patterns
"n" p "N"
