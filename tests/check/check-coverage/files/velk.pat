"a" p "A"
"ab" p "AB"
"abc" p "ABC"
"zz" f
"a" p "a second time: dead"
@patterns 1
"q" p "table 1 is never entered"
