% As utf8-latex.pat does: a UTF-8 character it does not map is reported at its lead byte,
% and its other bytes dropped.
"\hC3\hA9" p "\\'e"
"\hE2" e "unmapped UTF-8 character"
"\hF0" e "unmapped UTF-8 character"
"\h80" f
"\h83" f
"\h98" f
"\h9F" f
"%%" e "two percent signs"
