"a" p "A"
"c" x "C"
