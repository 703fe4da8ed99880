% table 0 maps bytes: a run keeps up, its files are not cut
"a" p "A"
"b" p "B"
@patterns 1
"x" p "XY"
"y" f
@patterns 2
"ab" p "<ab>"
"b" p "B"
"%" c
@rpatterns 3
