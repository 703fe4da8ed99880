% a comment

   	
   % indented comment
"a" p "A"
% last