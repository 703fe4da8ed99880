@patterns 0
"a" p "A"
@end
