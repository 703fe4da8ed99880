@patterns3
