"n" p "N"
