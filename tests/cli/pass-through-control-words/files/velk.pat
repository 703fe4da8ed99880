"\\" t
"a" p "A"
"2" p "two"
@patterns 1
"\\" T
"<" 0
@patterns 0
">" 1
