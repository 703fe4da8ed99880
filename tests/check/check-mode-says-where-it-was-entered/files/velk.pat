% A table left in force is named with the switch that entered it: the last switch into it
% from another table, not one taken inside it.
"<" 1 "["
@patterns 1
">" 0 "]"
"+" 1 "+"
