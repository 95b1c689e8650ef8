%% The row fragments of the contract-template deeds. A fragment is body RTF
%% without header or closing brace; "<S>" is its row mark.
[*]
MASTER = fragment.rtf.in
P = "\pard\qj\fi-426\li852\sb60 "
PERSON = =PERSON

[=PERSON]
${P}\tab Lakcím: <Lakcím>\par
${P}\tab Cégnév (név): <CégNév>\par
${P}\tab Cégjegyzékszám (nyilvántartási szám): <Cégjegyzékszám>\par
${P}\tab Székhely: <Székhely>\par
${P}\tab Képviseletre jogosult neve: <KépviseletreJogosultNeve>\par
${P}\tab Lakcím: <KépviseletreJogosultLakcím>\par

[CEGJEGYZES_EGYUTTES_SZM_RTFEXPORT]
BODY = =CEGJEGYZES_EGYUTTES
[=CEGJEGYZES_EGYUTTES]
${P}\i <S>)\i0  <EgyüttesCégjegyzésiJoggalRendelkező1> és <EgyüttesCégjegyzésiJoggalRendelkező2> a céget együttesen jegyzik.\par

[09_KFT_TAG_SZM_RTFEXPORT]
BODY = =KFT_TAG
[=KFT_TAG]
\pard\qj\fi-426\li426\sb120 2.<S>.\tab Név: <Név>\par
${PERSON}

[09_KFT_TAGOK_TORZSBETETJE_SZM_RTFEXPORT]
BODY = =KFT_TORZSBETET
[=KFT_TORZSBETET]
\pard\qj\fi-426\li426\sb120 6.<S>.\tab Név (Cégnév): <Név>\par
${P}\tab A törzsbetét összege: <Összeg> Ft, amelyből\par
${P}\i a)\i0  készpénz: <KészpénzÖsszeg> Ft, amelyből a cégbejegyzési kérelem benyújtásáig szolgáltatandó összeg: <CégbejegyzésigSzolgáltatandóÖsszeg> Ft;\par
${P}\tab a szolgáltatás módja: befizetés a társaság pénzforgalmi számlájára/ a társaság házipénztárába.\par
${P}\tab A pénzbeli hozzájárulás fennmaradó részét a tag <PénzbetétRendelkezésreBocsátásIdeje> napjáig köteles a társaság rendelkezésére bocsátani.\par
${P}\i b)\i0  nem pénzbeli hozzájárulás:\par
\tab <<NemPénzbeliHozzájárulások>>\par
${P}\tab A nem pénzbeli hozzájárulást a tag alapításkor/cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig bocsátja a társaság rendelkezésére.\par

[09_KFT_UZLETRESZ_SZM_RTFEXPORT]
BODY = =KFT_UZLETRESZ
[=KFT_UZLETRESZ]
${P}\tab <S>. üzletrész <Százalék> %, amely több tag közös tulajdonában áll.\par
${P}\tab A közös tulajdonosok:\par
<<ÜzletrészTulajdonosok>>\par
${P}\tab A tulajdonostársak jogaikat közös képviselőjük útján gyakorolják. A közös képviselő neve: <KözösKépviselő>, lakcíme: <KözösKépviselőLakcím>\par

[09_KFT_UGYVEZETO_SZM_RTFEXPORT]
BODY = =KFT_UGYVEZETO
[=KFT_UGYVEZETO]
\pard\qj\fi-426\li426\sb120\tab Név: <Név>\par
${PERSON}
${P}\tab Az ügyvezetői megbízatás\par
${P}\i a) \i0 határozott időre\par
${P}\i b) \i0 határozatlan időre\par
${P}\tab szól. A megbízatás kezdete: <JogviszonyKezdete>, vége: <JogviszonyVége>.\par
${P}\tab A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban  / munkaviszonyban  látja el.\par

[09_KFT_FELUGYELOBIZOTTSAG_SZM_RTFEXPORT]
BODY = =KFT_FB
[=KFT_FB]
\pard\qj\fi-426\li426\sb120\tab Név: <Név>\par
${PERSON}
${P}\tab A felügyelőbizottsági tagság\par
${P}\i a) \i0 határozott időre\par
${P}\i b) \i0 határozatlan időre\par
${P}\tab szól. A megbízatás kezdete: <JogviszonyKezdete>, vége: <JogviszonyVége>.\par

[09_EGYSZ_KFT_UGYVEZETO_SZM_RTFEXPORT]
BODY = =EKFT_UGYVEZETO
[=EKFT_UGYVEZETO]
\pard\qj\fi-426\li426\sb120\tab Név: <Név>\par
${PERSON}
${P}\tab Az ügyvezetői megbízatás\par
${P}\i a) \i0 határozott időre,\par
${P}\i b) \i0 határozatlan időre szól.\par
${P}\tab A megbízatás kezdete: <JogviszonyKezdete>, vége: <JogviszonyVége>.\par
${P}\tab A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban  látja el.\par

[06_BT_BELTAG_SZM_RTFEXPORT]
BODY = =BT_BELTAG
[=BT_BELTAG]
\pard\qj\fi-708\li708\sb120 2.<S>.\tab Név: <Név>\par
${PERSON}

[06_BT_KULTAG_SZM_RTFEXPORT]
BODY = =BT_KULTAG
[=BT_KULTAG]
\pard\qj\fi-708\li708\sb120 3.<S>.\tab Név: <Név>\par
${PERSON}

[06_BT_TAGOK_VAGYONI_HOZZAJARULASA_SZM_RTFEXPORT]
BODY = =BT_HOZZAJARULAS
[=BT_HOZZAJARULAS]
\pard\qj\fi-708\li708\sb120 8.<S>.\tab Név (Cégnév): <Név>\par
${P}\tab A vagyoni hozzájárulás összege: <Összeg> Ft, amelyből\par
${P}\i a)\i0  készpénz: <Összetétel> Ft, amelyet a tag <RendelkezésreBocsátásIdeje> napjáig bocsát a társaság rendelkezésére; a befizetés helye: a társaság pénzforgalmi számlájára / a társaság házipénztárába.\par
${P}\i b)\i0  nem pénzbeli hozzájárulás:\par
${P}\tab\tab megnevezése: <NemPénzbeliNév>, értéke: <NemPénzbeliÉrték> Ft, rendelkezésre bocsátásának ideje: <NPRendelkezésreBocsátásIdeje>\par

[06_BT_TAGOK_NYERESEGE_VESZTESEGE_SZM_RTFEXPORT]
BODY = =BT_NYERESEG
[=BT_NYERESEG]
${P}\tab Név (Cégnév): <Név>\par
${P}\tab A nyereség megosztásának aránya: <NyereségMegosztásánakAránya> %\par
${P}\tab A veszteség viselésének aránya: <VeszteségViselésénekAránya> %\par

[06_BT_KORLATOZAS_NELKULI_TAGOK_SZM_RTFEXPORT]
BODY = =BT_KORLATLAN
[=BT_KORLATLAN]
${P}\tab Név: <Név>\par
${P}\tab A jogi személy tag által kijelölt természetes személy neve: <TermészetesSzemélyNeve>, lakcíme: <Lakcím>\par
${P}\tab A jogviszony kezdete: <JogviszonyKezdete>\par
${P}\tab A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban látja el.\par

[06_BT_HATAROZOTT_IDEJU_TAGOK_SZM_RTFEXPORT]
BODY = =BT_HATAROZOTT
[=BT_HATAROZOTT]
${P}\tab Név: <Név>\par
${P}\tab A jogi személy tag által kijelölt természetes személy neve: <TermészetesSzemélyNeve>, lakcíme: <Lakcím>\par
${P}\tab A jogviszony kezdete: <JogviszonyKezdete>, vége: <JogviszonyVége>\par
${P}\tab A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban látja el.\par

[10_ZRT_RESZVENYES_SZM_RTFEXPORT]
BODY = =ZRT_RESZVENYES
[=ZRT_RESZVENYES]
\pard\qj\fi-426\li426\sb120 2.<S>.\tab Név: <Név>\par
${PERSON}

[10_ZRT_TAGOK_TORZSBETETJE_SZM_RTFEXPORT]
BODY = =ZRT_TORZSBETET
[=ZRT_TORZSBETET]
\pard\qj\fi-426\li426\sb120 6.<S>.\tab Név: <Név>\par
${PERSON}
${P}\tab A vagyoni hozzájárulás összege: <VagyoniHozzájárulásÖsszeg> Ft, amelyből\par
${P}\i a)\i0  készpénz: <VagyoniHozzájárulásKészpénz> Ft, amelyből a cégbejegyzési kérelem benyújtásáig szolgáltatandó összeg: <CégbejegyzésigSzolgáltatandóÖsszeg> Ft;\par
${P}\i b)\i0  nem pénzbeli hozzájárulás:\par
\tab <<NemPénzbeliHozzájárulások>>\par
${P}\tab A nem pénzbeli hozzájárulást a részvényes alapításkor/cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig bocsátja a társaság rendelkezésére.\par
${P}\tab A részvényest megillető részvények száma: a pénzbeli hozzájárulás után <RészvényekSzámaPénzbeliHozzájárulásUtán> darab, a nem pénzbeli hozzájárulás után <RészvényekSzámaNemPénzbeliHozzájárulásUtán> darab, összesen <RészvényekSzámaÖsszesen> darab.\par

[10_ZRT_IGAZGATOSAG_TAGJAI_SZM_RTFEXPORT]
BODY = =ZRT_IGAZGATOSAG
[=ZRT_IGAZGATOSAG]
\pard\qj\fi-426\li426\sb120\tab Név: <Név>\par
${P}\tab Lakcím: <Lakcím>\par
${P}\tab A megbízatás\par
${P}\i a) \i0 határozott időre,\par
${P}\i b) \i0 határozatlan időre\par
${P}\tab szól. A megbízatás kezdete: <JogviszonyKezdete>, vége: <JogviszonyVége>.\par
${P}\tab A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban  / munkaviszonyban  látja el.\par

[10_ZRT_FELUGYELOBIZOTTSAG_SZM_RTFEXPORT]
BODY = =ZRT_FB
[=ZRT_FB]
\pard\qj\fi-426\li426\sb120\tab Név: <Név>\par
${PERSON}
${P}\tab A felügyelőbizottsági tagság\par
${P}\i a) \i0 határozott időre\par
${P}\i b) \i0 határozatlan időre\par
${P}\tab szól. A megbízatás kezdete: <JogviszonyKezdete>, vége: <JogviszonyVége>.\par
