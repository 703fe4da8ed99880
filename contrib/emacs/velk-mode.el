;;; velk-mode.el --- major modes for velk pattern files and table sources  -*- lexical-binding: t -*-

;; Copyright (C) 2026 the velk developers
;; License: Expat (MIT)

;;; Commentary:

;; Highlights the @ commands, the quoted patterns and replacements with their escapes, the
;; action codes and the % comment lines of velk pattern files (*.pat), and sets
;; `compile-command' to velkcheck, whose FILE:LINE:COLUMN: findings `compile' (M-x compile)
;; lists and jumps to.  `velk-source-mode' does the same for the table sources (*.velk) that
;; velkcheck --compile makes pattern files of: statements, arrows, sets, strings with their
;; escapes, % comments and %% notes; velkcheck checks a source at its own lines.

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

(defun velk--check-on-compile ()
  "Let `compile' run velkcheck on the file of the buffer."
  (when buffer-file-name
    (setq-local compile-command
                (concat velk-check-program " -p "
                        (shell-quote-argument (file-name-nondirectory buffer-file-name))))))

;;;###autoload
(define-derived-mode velk-mode prog-mode "velk"
  "Major mode for velk pattern files."
  (setq-local font-lock-defaults '(velk-font-lock-keywords t))
  (setq-local comment-start "% ")
  (setq-local comment-start-skip "^[ \t]*%+[ \t]*")
  (setq-local comment-end "")
  (velk--check-on-compile))

;;;###autoload
(add-to-list 'auto-mode-alist '("\\.pat\\'" . velk-mode))

(defconst velk-source-font-lock-keywords
  `(("^[ \t]*%%.*$" 0 font-lock-doc-face t)
    ("<[[:alnum:]_.-]+>" . font-lock-variable-name-face)
    ("<->\\|->\\|<-" . font-lock-builtin-face)
    (,(concat "^[ \t]*"
              (regexp-opt '("table" "set" "normalize" "case" "include" "option" "if" "else" "end"
                            "name" "description" "from" "to" "example" "variant" "inverse-name"
                            "inverse-description" "inverse-example")
                          'symbols))
     1 font-lock-keyword-face)
    ("^[ \t]*\\_<\\(inverse\\|both\\)\\_>[ \t]*[\"<[]" 1 font-lock-keyword-face)
    (,(regexp-opt '("then" "drop" "copy" "error" "comment" "control" "restrictive" "permissive"
                    "except" "on" "off" "not" "script" "language")
                  'symbols)
     . font-lock-type-face)
    ("\\\\\\(?:[\"\\\\ntrb]\\|h[0-9A-Fa-f]\\{2\\}\\|u[0-9A-Fa-f]\\{4\\}\\|U[0-9A-Fa-f]\\{8\\}\\)"
     0 font-lock-constant-face t))
  "What `velk-source-mode' highlights, beside its strings and comments.")

(defvar velk-source-mode-syntax-table
  (let ((table (make-syntax-table)))
    (modify-syntax-entry ?\" "\"" table)
    (modify-syntax-entry ?\\ "\\" table)
    (modify-syntax-entry ?% "<" table)
    (modify-syntax-entry ?\n ">" table)
    (dolist (c '(?- ?_ ?.)) (modify-syntax-entry c "_" table))
    table)
  "Syntax table of `velk-source-mode': strings, and % comments to their line ends.")

;;;###autoload
(define-derived-mode velk-source-mode prog-mode "velk-source"
  "Major mode for velk table sources (velk-source(5))."
  (setq-local font-lock-defaults '(velk-source-font-lock-keywords))
  (setq-local comment-start "% ")
  (setq-local comment-start-skip "%+[ \t]*")
  (setq-local comment-end "")
  (velk--check-on-compile))

;;;###autoload
(add-to-list 'auto-mode-alist '("\\.velk\\'" . velk-source-mode))

(provide 'velk-mode)
;;; velk-mode.el ends here
