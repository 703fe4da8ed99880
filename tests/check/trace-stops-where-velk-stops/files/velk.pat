"a" p "A"
not a pattern
@bogus
