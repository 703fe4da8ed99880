;; Lets Emacs open velk pattern files (*.pat) in velk-mode, table sources (*.velk) in
;; velk-source-mode.
(autoload 'velk-mode "velk-mode" "Major mode for velk pattern files." t)
(add-to-list 'auto-mode-alist '("\\.pat\\'" . velk-mode))
(autoload 'velk-source-mode "velk-mode" "Major mode for velk table sources." t)
(add-to-list 'auto-mode-alist '("\\.velk\\'" . velk-source-mode))
