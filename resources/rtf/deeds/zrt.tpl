%% The Zrt deed: one master; H, B, L are its paragraph styles.
[*]
MASTER = zrt.rtf.in
H = "\pard\cbpat2\keepn\qc\sb360\sa120\b\fs28 "
B = "\pard\cbpat2\widctlpar\fi-426\li426\sb120\tqr\tldot\tx8505 "
L = "\pard\cbpat2\widctlpar\fi-426\li852\sb60\qj "

[10_ZRT_SZM_RTFEXPORT]
