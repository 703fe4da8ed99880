"a" p "1"
"ab" p "2"
"abc" p "3"
