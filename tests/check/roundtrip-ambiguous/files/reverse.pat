% The reverse of velk.pat, written by velkcheck --invert.
@rpatterns 0
"x" p "a"
"D" p "d"
"\\\\'e" p "\hC3\hA9"
