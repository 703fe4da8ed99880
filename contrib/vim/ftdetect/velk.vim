" velk pattern files, and the table sources velkcheck compiles into them
autocmd BufRead,BufNewFile *.pat setfiletype velk
autocmd BufRead,BufNewFile *.velk setfiletype velksource
