bad line
"a" p "A"
