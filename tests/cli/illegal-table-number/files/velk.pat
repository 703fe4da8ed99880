@patterns 10
