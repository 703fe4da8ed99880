"A" p "a"
