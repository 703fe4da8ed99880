"!" e "here"
