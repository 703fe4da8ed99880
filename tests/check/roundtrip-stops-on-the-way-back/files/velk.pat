% Writes a mark after each line, which its reverse does not know.
"a" p "a"
"b" p "b"
"\n" p "\nZ"
