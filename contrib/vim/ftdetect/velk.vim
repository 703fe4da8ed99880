" velk pattern files
autocmd BufRead,BufNewFile *.pat setfiletype velk
