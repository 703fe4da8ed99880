@rpatterns 0
"a" p "A"
"\n" p "\n"
