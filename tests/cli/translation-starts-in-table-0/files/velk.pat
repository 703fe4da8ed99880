"a" p "0"
@patterns 4
"a" p "4"
