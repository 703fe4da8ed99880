;;; velk-mode.el --- major mode for velk pattern files  -*- lexical-binding: t -*-

;; Copyright (C) 2026 the velk developers
;; License: Expat (MIT)

;;; Commentary:

;; Highlights the @ commands, the quoted patterns and replacements with their escapes, the
;; action codes and the % comment lines of velk pattern files (*.pat), and sets
;; `compile-command' to velkcheck, whose FILE:LINE:COLUMN: findings `compile' (M-x compile)
;; lists and jumps to.

;;; Code:

(defgroup velk nil "Editing velk pattern files." :group 'languages)

(defcustom velk-check-program "velkcheck"
  "The program that checks a pattern file."
  :type 'string)

(defconst velk-font-lock-keywords
  `(("^[ \t]*%.*$" . font-lock-comment-face)
    ("^[ \t]*@[ \t]*\\(r?patterns\\)\\>[ \t]*\\([0-9]*\\)"
     (1 font-lock-keyword-face) (2 font-lock-constant-face))
    ("^[ \t]*@[ \t]*\\(end\\)\\>" 1 font-lock-keyword-face)
    ("^[ \t]*@[ \t]*\\([[:alnum:]]*\\)" 1 font-lock-warning-face)
    ;; A pattern line: the pattern, the action code, the replacement.
    ("^[ \t]*\\(\"\\(?:[^\"\\\n]\\|\\\\.\\)*\"?\\)[ \t]*\\([[:alnum:]]*\\)"
     (1 font-lock-string-face)
     (2 (if (let ((case-fold-search nil)) (string-match-p "\\`[pfecstT0-9]" (match-string 2)))
            font-lock-type-face
          font-lock-warning-face)))
    ("^[ \t]*\"\\(?:[^\"\\\n]\\|\\\\.\\)*\"[ \t]*[[:alnum:]]*[ \t]*\\(\"\\(?:[^\"\\\n]\\|\\\\.\\)*\"?\\)"
     1 font-lock-string-face)
    ("\\\\\\(?:h[0-9A-Fa-f]\\{1,2\\}\\|d[0-9]\\{1,3\\}\\|[0-7]\\{1,3\\}\\|.\\)"
     0 font-lock-constant-face t))
  "What `velk-mode' highlights.")

(defvar velk-mode-syntax-table
  (let ((table (make-syntax-table)))
    ;; Quotes and comments are found by the patterns above, which know where they may begin.
    (modify-syntax-entry ?\" "." table)
    (modify-syntax-entry ?% "." table)
    (modify-syntax-entry ?\\ "." table)
    table)
  "Syntax table of `velk-mode'.")

;;;###autoload
(define-derived-mode velk-mode prog-mode "velk"
  "Major mode for velk pattern files."
  (setq-local font-lock-defaults '(velk-font-lock-keywords t))
  (setq-local comment-start "% ")
  (setq-local comment-start-skip "^[ \t]*%+[ \t]*")
  (setq-local comment-end "")
  (when buffer-file-name
    (setq-local compile-command
                (concat velk-check-program " -p "
                        (shell-quote-argument (file-name-nondirectory buffer-file-name))))))

;;;###autoload
(add-to-list 'auto-mode-alist '("\\.pat\\'" . velk-mode))

(provide 'velk-mode)
;;; velk-mode.el ends here
