"x" c
"y" T
