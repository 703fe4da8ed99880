x = y
"a" p "A"
  trailing  
é
"n" p "N"