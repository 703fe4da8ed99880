"ab p "X"
"cd" p "Y
"\\" t "\
"open
