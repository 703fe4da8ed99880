"a" p "A"
@end
@bogus
bad line
