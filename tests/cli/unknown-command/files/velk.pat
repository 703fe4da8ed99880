"a" p "A"
@Patterns 1
