"a" p "A"
@end of tables
"n" p "N"
