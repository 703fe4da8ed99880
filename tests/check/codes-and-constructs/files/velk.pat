"x" print "X"
"%x" s
"%" c
"\\" T
"\\a" t
"ab" "X"
"cd" 9
"ef" Q
