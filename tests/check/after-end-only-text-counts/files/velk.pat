"a" p "b"
@end
% a comment is fine

   
but this is text
and more
