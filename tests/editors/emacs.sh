# Emacs loads velk-mode without an error, opens an example table in it through the site-start
# file, highlights a command and a string, and sets compile-command to velkcheck.
set -u
root=$1
command -v emacs >/dev/null || { echo "SKIP: emacs is not installed"; exit 77; }
result=$(ROOT=$root emacs --batch -Q -L "$root/contrib/emacs" -l "$root/contrib/emacs/50velk-mode.el" \
  --eval '(progn
    (setq debug-on-error t)
    (find-file (expand-file-name "examples/markup.pat" (getenv "ROOT")))
    (font-lock-ensure)
    (goto-char (point-min))
    (re-search-forward "^@\\(patterns\\)")
    (let ((command (get-text-property (match-beginning 1) (quote face))))
      (re-search-forward "^\"")
      (princ (format "%s %s %s %s\n" major-mode command
                     (get-text-property (match-beginning 0) (quote face)) compile-command))))' \
  2>&1)
status=$?
expected='velk-mode font-lock-keyword-face font-lock-string-face velkcheck -p markup.pat'
if [ "$status" != 0 ] || [ "$(printf '%s\n' "$result" | tail -n 1)" != "$expected" ]; then
  echo "FAIL: emacs gave (status $status)"; printf '%s\n' "$result"; exit 1
fi
