"a" p "A
"c" p "C\
