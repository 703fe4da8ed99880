"a" p "A"
"b" q "B"
"c" p "C"
