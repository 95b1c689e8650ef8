%% The fragments of the founding papers: member rows of the members lists and
%% the supplementary-payment paragraphs. Each is inserted into a paragraph of its
%% paper, so none has a header of its own.
[*]
MASTER = fragment.rtf.in

[09TAGJEGYZEKTAG]
BODY = =MEMBER
[091SZTAGJEGYZEKEKFT]
BODY = =FOUNDER
[09TJPBFKFTA]
BODY = =SUPPLEMENTARY

[=MEMBER]
\par 2.<Sorszám>.\tab Név / cégnév: <TagNeve>\par
\tab Lakóhely / székhely: <TagLakcíme>\par
\tab Anyja neve: <TagAnyjaNeve>\par
\tab Törzsbetét: <TagTörzsbetétje> <TagTörzsbetétjePénznem>, üzletrész: <SzavazatMegosztásaArány>%, szavazatok száma: <SzavazatMegosztásaSzavazatSzám>\par
\tab A tag mellékszolgáltatás teljesítésére nem köteles.
[=FOUNDER]
\par Név / cégnév: <TagNeve>\par
Lakóhely / székhely: <TagLakcíme>\par
Anyja neve: <TagAnyjaNeve>\par
Törzsbetét: <TagTörzsbetétje> <TagTörzsbetétjePénznem>, üzletrész: 100%\par
A tag mellékszolgáltatás teljesítésére nem köteles.
[=SUPPLEMENTARY]
\par 4.1. A taggyűlés a saját tőke veszteségek miatti csökkenésének fedezésére a tagok részére <VeszteségFedezetÉrték>\par
4.2. A pótbefizetés tagonkénti legmagasabb összege: <Összeg> <TagPénznem>.\par
4.3. A pótbefizetés gyakorisága: <GyakoriságÉrték>\par
4.4. A tagok a pótbefizetést törzsbetéteik arányában teljesítik. A pótbefizetés a törzstőkét nem növeli; a befizetett összeget a tagoknak vissza kell téríteni, ha az a veszteség fedezéséhez már nem szükséges.
