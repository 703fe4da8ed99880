@patterns 12abc
