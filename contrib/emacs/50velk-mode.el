;; Lets Emacs open velk pattern files (*.pat) in velk-mode.
(autoload 'velk-mode "velk-mode" "Major mode for velk pattern files." t)
(add-to-list 'auto-mode-alist '("\\.pat\\'" . velk-mode))
