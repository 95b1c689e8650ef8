%% The nine Gt23 declarations: office phrase after the company name, office word under the signature.
[*]
MASTER = gt23.rtf.in
BEFORE_DECLARE = ""

[GT23NYILC]
OFFICE_PHRASE = cégvezetőjeként
OFFICE_WORD = cégvezető

[02_GT23NYIL]
OFFICE_PHRASE = igazgatósági tagjaként
OFFICE_WORD = igazgatósági tag

[02_GT23NYILE]
OFFICE_PHRASE = igazgató elnökeként
OFFICE_WORD = igazgató elnök

[03_GT23NYIL]
OFFICE_PHRASE = ügyvezetőjeként
OFFICE_WORD = ügyvezető

[06_GT23NYIL]
OFFICE_PHRASE = ügyvezetőjeként
OFFICE_WORD = ügyvezető

[09_GT23NYIL]
OFFICE_PHRASE = ügyvezetőjeként
OFFICE_WORD = ügyvezető

[10_GT23NYIL]
OFFICE_PHRASE = igazgatóságának tagjaként
OFFICE_WORD = igazgatósági tag

[10B_GT23NYIL]
OFFICE_PHRASE = vezérigazgatójaként
OFFICE_WORD = vezérigazgató

[11_GT23NYIL]
OFFICE_PHRASE = ügyvezetőjeként
OFFICE_WORD = ügyvezető
BEFORE_DECLARE = "az egyéni vállalkozóról és az egyéni cégről szóló 2009. évi CXV. törvény rendelkezéseire is figyelemmel "
