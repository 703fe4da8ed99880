"a" p "A"
