"ab"p"1"
"cd" print "2" ignored
  "ef"   p   "3"
"gh" p
"ij" p X
"" p "never"
"kl" p "first"
"kl" p "second"
"mn" p "a\0b"
