"\\a1" t
"1" p "one"
