@rpatterns 0
"a" p "x"
"b" p "x"
"c" f
"d" p "D"
"\hC3\hA9" p "\\\\'e"
