%% The Kft deed: one master; H, B, L are its paragraph styles.
[*]
MASTER = kft.rtf.in
H = "\pard\keepn\qc\sb360\sa120\b\fs28 "
B = "\pard\qj\fi-426\li426\sb120\tqr\tldot\tx7938 "
L = "\pard\qj\fi-426\li852\sb60 "

[09_KFT_SZM_RTFEXPORT]
