@rpatterns 0
"a" p "a"
"\n" p "\n"
