# Emacs loads velk-mode without an error, opens an example table in it through the site-start
# file, highlights a command and a string, colours every valid action code as a code and an
# invalid one as a warning, and sets compile-command to velkcheck; opens a table source in
# velk-source-mode and highlights its statement, string, escape, set, arrow, action and comment.
set -u
root=$1
command -v emacs >/dev/null || { echo "SKIP: emacs is not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# One line for each valid code (only its first character counts: "print" is p) and for codes
# that are not (case matters); the code stands in column 5 of each.
valid='p 0 1 5 9 f e c s t T print 1x'
invalid='P F E C S x q'
for code in $valid $invalid; do printf '"a" %s "b"\n' "$code"; done >"$scratch/codes.pat"
printf 'table 0 text\n"a" <vowel> -> "\\u00e9" then 1 %% a note\n' >"$scratch/t.velk"
result=$(ROOT=$root SCRATCH=$scratch emacs --batch -Q -L "$root/contrib/emacs" \
  -l "$root/contrib/emacs/50velk-mode.el" \
  --eval '(progn
    (setq debug-on-error t)
    (find-file (expand-file-name "examples/markup.pat" (getenv "ROOT")))
    (font-lock-ensure)
    (goto-char (point-min))
    (re-search-forward "^@\\(patterns\\)")
    (let ((command (get-text-property (match-beginning 1) (quote face))))
      (re-search-forward "^\"")
      (princ (format "%s %s %s %s\n" major-mode command
                     (get-text-property (match-beginning 0) (quote face)) compile-command)))
    (find-file (expand-file-name "codes.pat" (getenv "SCRATCH")))
    (font-lock-ensure)
    (goto-char (point-min))
    (while (not (eobp))
      (princ (format "%s=%s\n" (save-excursion (forward-char 4) (current-word))
                     (get-text-property (+ (point) 4) (quote face))))
      (forward-line 1))
    (find-file (expand-file-name "t.velk" (getenv "SCRATCH")))
    (font-lock-ensure)
    (princ (format "%s %s\n" major-mode compile-command))
    (dolist (at (list 1 14 18 26 30 38 47))
      (princ (format "%s " (get-text-property at (quote face)))))
    (princ "\n"))' 2>&1)
status=$?
expected="velk-mode font-lock-keyword-face font-lock-string-face velkcheck -p markup.pat
$(for code in $valid; do echo "$code=font-lock-type-face"; done)
$(for code in $invalid; do echo "$code=font-lock-warning-face"; done)
velk-source-mode velkcheck -p t.velk
font-lock-keyword-face font-lock-string-face font-lock-variable-name-face font-lock-builtin-face font-lock-constant-face font-lock-type-face font-lock-comment-face "
if [ "$status" != 0 ] || [ "$(printf '%s\n' "$result" | tail -n 23)" != "$expected" ]; then
  echo "FAIL: emacs gave (status $status)"; printf '%s\n' "$result"; exit 1
fi
