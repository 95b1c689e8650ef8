%% The Bt deed: one master; H, B, L are its paragraph styles.
[*]
MASTER = bt.rtf.in
H = "\pard\keepn\qc\sb360\sa120\b\fs28 "
B = "\pard\fi-708\li708\sb120\qj\tqr\tldot\tx7938 "
L = "\pard\fi-708\li1416\sb60\qj "

[06_BT_SZM_RTFEXPORT]
