"!" e "bang"
"?" e ""
