%% The one-member Kft deed: one master; H, B, L are its paragraph styles.
[*]
MASTER = ekft.rtf.in
H = "\pard\cbpat2\keepn\qc\sb360\sa120\b\fs24 "
B = "\pard\cbpat2\qj\fi-426\li426\sb120\tqr\tldot\tx7938 "
L = "\pard\cbpat2\qj\fi-426\li852\sb60 "

[09_EGYSZ_KFT_SZM_RTFEXPORT]
