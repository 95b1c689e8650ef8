%% The founding papers made from a contract template (Kkt, Bt) or a founding
%% document (Kft, one-member Kft), each a body in the common frame.
[*]
MASTER = frame.rtf.in
P = \pard\widctlpar\sa200\qj
H = \pard\widctlpar\sb240\sa360\qc\b\fs28
SIGNATORY = <cjNeve> (anyja neve: <cjAnyjaNeve>) <cjLakóhelyIrsz> <cjLakóhelyVáros>, <cjLakóhelyKözterületNeve> <cjLakóhelyKözterületJellege> <cjLakóhelyHázszám> <cjLakóhelyÉpület> <cjLakóhelyEmelet> <cjLakóhelyAjtó> szám alatti lakos
LAWYER = <jkNeve> ügyvéd (KASZ: <jkKASZ>, iroda: <jkLakóhelyIrsz> <jkLakóhelyVáros>, <jkLakóhelyKözterületNeve> <jkLakóhelyKözterületJellege> <jkLakóhelyHázszám> <jkLakóhelyÉpület> <jkLakóhelyEmelet> <jkLakóhelyAjtó>)
COUNTERSIGN = \pard\widctlpar\sb480\sa200\qj Ellenjegyzem:\par\pard\widctlpar\sb480\ql ..............................................................\par <jkNeve> ügyvéd\par KASZ: <jkKASZ>\par
KELT = \pard\widctlpar\sb240\sa200\qj Kelt: <CégSzékhelyeHely>, <AlapítóOkiratKelte>\par
MDSIGN = \pard\widctlpar\sb480\ql ..............................................................\par <cjNeve>\par ügyvezető\par

[03ALAKULOJKV]
FORM = közkereseti társaság
CHAIRMAN = <1TagNeve>
STAKES = A társaság vagyona <TársaságVagyona> Ft, amelyet a tagok a következő vagyoni hozzájárulásokkal bocsátanak a társaság rendelkezésére:
BODY = =MINUTES
[06ALAKULOJKV]
FORM = betéti társaság
CHAIRMAN = <BeltagNeve>
STAKES = A társaság vagyona <TársaságVagyona> Ft, amelyet a tagok a következő vagyoni hozzájárulásokkal bocsátanak a társaság rendelkezésére:
BODY = =MINUTES
[09ALAKULOJKV]
FORM = korlátolt felelősségű társaság
CHAIRMAN = <1TagNeve>
STAKES = A társaság törzstőkéje <TársaságVagyona> <TársaságVagyonaPénznem>, amely a tagok következő törzsbetéteiből áll:
BODY = =MINUTES
[091ALAKULOJKV]
BODY = =DECISION
[MEGHAT]
BODY = =WARRANT
[09TAGJEGYZEK]
BODY = =MEMBERS
CHAPTER3 = =TRANSFER
CHAPTER4 = "${P} 4. Pótbefizetés\par\pard\widctlpar\sa200\qj <<PótbefizetésRendelkezések>>\par"
[091SZTAGJEGYZEK]
BODY = =MEMBERS
CHAPTER3 = =TRANSFER1
CHAPTER4 = "${P} 4. Pótbefizetés\par ${P} Az alapító okirat pótbefizetési kötelezettséget nem ír elő; a pótbefizetés elrendeléséről az alapító az alapító okirat módosításával határozhat.\par"
[09APPORTNYIL]
BODY = =APPORT
[09BEFIZNYIL]
BODY = =DEPOSIT
PAID = =PAYMENTS
[091SZBEFIZNYIL]
BODY = =DEPOSIT
PAID = "${P} nyilatkozom, hogy a társaság egyedüli tagja az alapító okiratban vállalt pénzbeli vagyoni hozzájárulását a társaság részére teljes egészében befizette.\par"

[=MINUTES]
${H} JEGYZŐKÖNYV\b0\fs24\par
${P} amely a(z) <CégTeljesNeve> (a továbbiakban: Társaság) alakuló taggyűlésén készült <CégSzékhelyeHely>, <AlapítóOkiratKelte> napján.\par
${P} Jelen vannak:<<TagokNeveinekListája>>
${P} A taggyűlést a jelenlévő tagok egyhangú döntésével ${CHAIRMAN} tag vezeti le, aki megállapítja, hogy a taggyűlésen valamennyi alapító tag jelen van, a taggyűlés határozatképes.\par
${P} A levezető elnök ismerteti a napirendet, amelyet a tagok egyhangúlag elfogadnak:\par
\pard\widctlpar\li720\sa120\qj 1. A ${FORM} megalapítása.\par
2. A társaság ügyvezetőjének megválasztása.\par
3. A társasági szerződés elfogadása.\par
${P}\b 1/<AlapítóOkiratKelte> számú határozat\b0\par
${P} A tagok egyhangúlag elhatározzák, hogy <CégTeljesNeve> cégnéven, <CégRövidNeve> rövidített cégnéven ${FORM}ot alapítanak. A társaság székhelye: <CégSzékhelye>; főtevékenysége: <CégFőTevékenységiKöre>. A társaság további tevékenységi körei:\par
\pard\widctlpar\li1416\sa120\qj <<CégTevékenységiKöreinekListája>>
${P} ${STAKES}\par
\pard\widctlpar\li1416\sa120\qj <<TagokTörzsbetétjeinekListája>>
${P}\b 2/<AlapítóOkiratKelte> számú határozat\b0\par
${P} A tagok egyhangúlag a társaság ügyvezetőjévé választják ${SIGNATORY} személyt, aki a megbízatást elfogadja, és kijelenti, hogy vele szemben vezető tisztségviselővé választását kizáró ok nem áll fenn.\par
${P}\b 3/<AlapítóOkiratKelte> számú határozat\b0\par
${P} A tagok a társasági szerződést, amelynek szövegét a levezető elnök ismertette, egyhangúlag elfogadják, és azt ügyvédi ellenjegyzéssel ellátott okiratba foglalva aláírják.\par
${P} Más napirendi pont nem lévén, a levezető elnök a taggyűlést bezárja. A jegyzőkönyvet a jelenlévő tagok elolvasás után, mint akaratukkal mindenben egyezőt, aláírják.\par
${KELT}
\pard\widctlpar\sb240\ql <<TagokAláírásánakListája>>
[=DECISION]
${H} ALAPÍTÓI HATÁROZAT\b0\fs24\par
${P} Alulírott <1TagNeve> mint a(z) <CégTeljesNeve> (a továbbiakban: Társaság) egyedüli alapítója a Társaság alapításával összefüggésben a következő határozatokat hozom:\par
${P}\b 1. A Társaság megalapítása\b0\par
${P} Elhatározom, hogy <CégTeljesNeve> cégnéven, <CégRövidNeve> rövidített cégnéven egyszemélyes korlátolt felelősségű társaságot alapítok. A Társaság székhelye: <CégSzékhelye>; főtevékenysége: <CégFőTevékenységiKöre>. A Társaság további tevékenységi körei:\par
\pard\widctlpar\li1416\sa120\qj <<CégTevékenységiKöreinekListája>>
${P} A Társaság törzstőkéje <TársaságVagyona> <TársaságVagyonaPénznem>, amelyet egyedüli tagként teljes egészében én bocsátok a Társaság rendelkezésére.\par
${P}\b 2. Az ügyvezető megválasztása\b0\par
${P} A Társaság ügyvezetőjévé ${SIGNATORY} személyt jelölöm ki, aki a megbízatást elfogadja, és kijelenti, hogy vele szemben vezető tisztségviselővé választását kizáró ok nem áll fenn.\par
${P}\b 3. Az alapító okirat elfogadása\b0\par
${P} A Társaság alapító okiratát elfogadom, és azt ügyvédi ellenjegyzéssel ellátott okiratba foglalva aláírom.\par
${KELT}
\pard\widctlpar\sb240\ql <<TagokAláírásánakListája>>
\pard\widctlpar\ql alapító\par
[=WARRANT]
${H} Meghatalmazás\b0\fs24\par
${P} Alulírott ${SIGNATORY} mint a(z) <CégTeljesNeve> (a továbbiakban: Társaság) cégjegyzésre jogosult képviselője meghatalmazom ${LAWYER}, hogy a Társaság alapításával és cégbejegyzésével kapcsolatos eljárásban a Társaságot a cégbíróság és más hatóságok előtt teljes jogkörrel képviselje, a létesítő okiratot ellenjegyezze, a cégbejegyzési kérelmet és mellékleteit elektronikus úton benyújtsa, és az eljárásban keletkező iratokat átvegye.\par
${P} A meghatalmazás a cégbejegyzési eljárás jogerős befejezéséig érvényes.\par
${KELT}
\pard\widctlpar\sb480\ql ..............................................................\par <CégRövidNeve>\par képviseletében: <cjNeve>\par
\pard\widctlpar\sb480\sa200\qj A meghatalmazást elfogadom:\par
\pard\widctlpar\sb480\ql ..............................................................\par <jkNeve> ügyvéd\par
[=MEMBERS]
${H} A(z) <CégTeljesNeve> TAGJEGYZÉKE\b0\fs24\par
${P} A társaság székhelye: <CégSzékhelye>\par
${P} 1. A társaság törzstőkéje: <TársaságVagyona> <TársaságVagyonaPénznem>, azaz <TársaságVagyonaBetűvel> <TársaságVagyonaPénznemMagyar>.\par
${P} 2. A társaság tagjai:<<TagokAdataiListája>>\par
${CHAPTER3}
${CHAPTER4}
${KELT}
${MDSIGN}
[=TRANSFER]
${P} 3. Az üzletrész átruházása\par
${P} 3.1. A tag üzletrészét a társaság másik tagjára szabadon átruházhatja.\par
${P} 3.2. Ha a tag üzletrészét kívülálló személyre ruházza át, a tagokat, a társaságot, illetve a taggyűlés által kijelölt személyt elővásárlási <ElővásárlásiJog>\par
${P} 3.3. Az üzletrész kívülálló személyre történő átruházásához <SzemélyreÁtruházás>\par
${P} 3.4. Adásvételen kívüli más jogcímen történő átruházás esetén <AdásvételKívüliJogcím>\par
${P} 3.5. Az üzletrész átruházása a társasággal szemben akkor hatályos, ha az átruházást a társaságnak bejelentették, és az új tag írásban nyilatkozott arról, hogy a társasági szerződést magára nézve kötelezőnek ismeri el.\par
[=TRANSFER1]
${P} 3. Az üzletrész átruházása\par
${P} Az egyedüli tag üzletrészét szabadon átruházhatja. Az átruházás a társasággal szemben akkor hatályos, ha azt a társaságnak bejelentették, és az új tag írásban nyilatkozott arról, hogy az alapító okiratot magára nézve kötelezőnek ismeri el.\par
[=APPORT]
${H} NYILATKOZAT\b0\fs24\par
${P} Alulírott <cjNeve> <cjLakóhelyIrsz> <cjLakóhelyVáros>, <cjLakóhelyKözterületNeve> <cjLakóhelyKözterületJellege> <cjLakóhelyHázszám> <cjLakóhelyÉpület> <cjLakóhelyEmelet> <cjLakóhelyAjtó> szám alatti lakos mint a(z) <CégTeljesNeve> (a továbbiakban: Társaság) ügyvezetője nyilatkozom, hogy a Társaság tagjai a létesítő okiratban vállalt nem pénzbeli vagyoni hozzájárulásukat a Társaság rendelkezésére bocsátották az alábbiak szerint:\par
\pard{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'B7}}\widctlpar\fi-360\li720\sa120\qj <<BefizetésekListája>>
${P} A nem pénzbeli vagyoni hozzájárulást szolgáltató tagok nyilatkozata:\par
${P} <<ElfogadásokListája>>
${KELT}
${MDSIGN}
\pard\widctlpar\ql <<TagokAláírásánakListája>>
${COUNTERSIGN}
[=DEPOSIT]
${H} NYILATKOZAT\b0\fs24\par
${P} Alulírott ${SIGNATORY} mint a(z) <CégTeljesNeve> (a továbbiakban: Társaság) ügyvezetője\par
${PAID}
${P} Tudomásul veszem, hogy a valótlan tartalmú nyilatkozattal okozott kárért a tagokkal egyetemlegesen felelek.\par
${KELT}
${MDSIGN}
${COUNTERSIGN}
[=PAYMENTS]
${P} nyilatkozom, hogy a Társaság tagjai a létesítő okiratban vállalt pénzbeli vagyoni hozzájárulásukat az alábbiak szerint befizették:\par
<<BefizetésekListája>>
\pard\widctlpar\sa200\qj\par
