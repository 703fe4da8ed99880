"ab" "X"
