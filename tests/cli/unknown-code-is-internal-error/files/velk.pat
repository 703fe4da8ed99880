"b" q "X"
"a" p "A"
