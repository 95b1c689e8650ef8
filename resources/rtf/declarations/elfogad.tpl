%% The acceptance declarations: office phrase and word, the election word, the
%% mandate phrase (H: the mandate has an end date), the exclusion and
%% incompatibility paragraph of the office, and for a liquidator one more paragraph.
[*]
MASTER = elfogad.rtf.in
NAME_TAG = <cjNeve>
MOTHER_TAG = <cjAnyjaNeve>
ELECTION = választásomat
MANDATE = =MANDATE_OPEN
EXCLUSION = =EXCL_EXECUTIVE
EXTRA = ""

[=MANDATE_OPEN]
<JogviszonyKezdeteDátum> napjával kezdődő határozatlan időtartamra
[=MANDATE_FIXED]
<JogviszonyKezdeteDátum> napjától <JogviszonyVégeDátum> napjáig terjedő határozott időszakra
[=MANDATE_FIXED_02]
<JogviszonyKezdeteDátum> napjától <JogviszonyVégeDátum> napjáig tartó időszakra

[=EXCL_EXECUTIVE]
Kijelentem továbbá, hogy velem szemben a vezető tisztségviselőkre vonatkozó kizáró és összeférhetetlenségi okok nem állnak fenn: a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:22. §-ában meghatározott kizáró okok egyike sem áll fenn, vezető tisztségviselői tisztség betöltését kizáró jogerős bírósági ítélet vagy hatósági határozat hatálya alatt nem állok, a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. évi V. törvény (Ctv.) 9/A. §-a szerinti eltiltás velem szemben nincs, és a Kft. vezető tisztségviselőjére irányadó versenytilalmi és összeférhetetlenségi szabályokat megismertem és betartom.
[=EXCL_BOARD]
Kijelentem továbbá, hogy velem szemben az igazgatóság (igazgatótanács) tagjaira mint vezető tisztségviselőkre vonatkozó kizáró és összeférhetetlenségi okok nem állnak fenn: a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:22. §-ában meghatározott kizáró okok egyike sem áll fenn, vezető tisztségviselői tisztség betöltését kizáró jogerős bírósági ítélet vagy hatósági határozat hatálya alatt nem állok, a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. évi V. törvény (Ctv.) 9/A. §-a szerinti eltiltás velem szemben nincs, és a részvénytársaság vezető tisztségviselőjére irányadó összeférhetetlenségi szabályokat megismertem és betartom.
[=EXCL_COOP]
Kijelentem továbbá, hogy velem szemben a szövetkezet vezető tisztségviselőire vonatkozó kizáró és összeférhetetlenségi okok nem állnak fenn: a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:22. §-ában meghatározott kizáró okok egyike sem áll fenn, vezető tisztségviselői tisztség betöltését kizáró jogerős bírósági ítélet vagy hatósági határozat hatálya alatt nem állok, és a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. évi V. törvény (Ctv.) 9/A. §-a szerinti eltiltás velem szemben nincs.
[=EXCL_PARTNERSHIP]
Kijelentem továbbá, hogy velem szemben a vezető tisztségviselőkre vonatkozó kizáró és összeférhetetlenségi okok nem állnak fenn: a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:22. §-ában meghatározott kizáró okok egyike sem áll fenn, vezető tisztségviselői tisztség betöltését kizáró jogerős bírósági ítélet vagy hatósági határozat hatálya alatt nem állok, a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. évi V. törvény (Ctv.) 9/A. §-a szerinti eltiltás velem szemben nincs, és a társaság ügyvezetésére irányadó versenytilalmat megismertem és betartom.
[=EXCL_SOLE_FIRM]
Kijelentem továbbá, hogy velem szemben az egyéni cég ügyvezetőjére vonatkozó kizáró és összeférhetetlenségi okok nem állnak fenn: az egyéni vállalkozóról és az egyéni cégről szóló 2009. évi CXV. törvény, valamint a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:22. §-ában meghatározott kizáró okok egyike sem áll fenn, vezető tisztségviselői tisztség betöltését kizáró jogerős bírósági ítélet vagy hatósági határozat hatálya alatt nem állok, és a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. évi V. törvény (Ctv.) 9/A. §-a szerinti eltiltás velem szemben nincs.
[=EXCL_PROCURATOR]
Kijelentem továbbá, hogy velem szemben a cégvezetőre irányadó kizáró és összeférhetetlenségi okok nem állnak fenn: a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:22. §-ában a vezető tisztségviselőkre meghatározott és a cégvezetőre is alkalmazandó kizáró okok egyike sem áll fenn, a tisztség betöltését kizáró jogerős bírósági ítélet vagy hatósági határozat hatálya alatt nem állok, és a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. évi V. törvény (Ctv.) 9/A. §-a szerinti eltiltás velem szemben nincs.
[=EXCL_LIQUIDATOR]
Kijelentem továbbá, hogy velem szemben a végelszámolóra vonatkozó kizáró és összeférhetetlenségi okok nem állnak fenn: a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. évi V. törvény (Ctv.) 98. §-ában meghatározott követelményeknek megfelelek, a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:22. §-ában meghatározott kizáró okok egyike sem áll fenn, és vezető tisztségviselői tisztség betöltését kizáró jogerős bírósági ítélet vagy hatósági határozat hatálya alatt nem állok.
[=EXTRA_LIQUIDATOR]
\pard\widctlpar\sa200\qj Kijelentem, hogy a Ctv. 9/A. §-a szerinti eltiltás, illetve végelszámolói tevékenységtől való eltiltás hatálya alatt nem állok, a céggel, annak tagjaival (részvényeseivel), vezető tisztségviselőivel és felügyelőbizottsági tagjaival szemben nem állok olyan jogviszonyban, amely a végelszámolói feladatok pártatlan ellátását veszélyeztetné, és tudomásul veszem, hogy a végelszámolás ideje alatt a cég vezető tisztségviselőinek jogait és kötelezettségeit én gyakorlom.\par
[=EXCL_SUPERVISOR]
Kijelentem továbbá, hogy velem szemben a felügyelőbizottsági tagokra vonatkozó kizáró és összeférhetetlenségi okok nem állnak fenn: a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:26. §-ában meghatározott, a vezető tisztségviselőkre vonatkozó kizáró okok (Ptk. 3:22. §) alkalmazását is előíró szabályok szerint a tisztség betöltésének akadálya nem áll fenn, a társaság vezető tisztségviselője, illetve annak hozzátartozója nem vagyok, és a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. évi V. törvény (Ctv.) 9/A. §-a szerinti eltiltás velem szemben nincs.
[=EXCL_SUPERVISOR_COOP]
Kijelentem továbbá, hogy velem szemben a szövetkezet felügyelőbizottsági tagjaira vonatkozó kizáró és összeférhetetlenségi okok nem állnak fenn: a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:26. §-ában meghatározott kizáró okok egyike sem áll fenn, a szövetkezet igazgatóságának tagja, ügyvezetője, illetve ezek hozzátartozója nem vagyok, és a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. évi V. törvény (Ctv.) 9/A. §-a szerinti eltiltás velem szemben nincs.

[02_ELFOGADNYIL]
OFFICE_PHRASE = igazgatósági tagjává
OFFICE_WORD = igazgatósági tag
EXCLUSION = =EXCL_COOP
[02_ELFOGADNYILH]
OFFICE_PHRASE = igazgatósági tagjává
OFFICE_WORD = igazgatósági tag
EXCLUSION = =EXCL_COOP
MANDATE = =MANDATE_FIXED_02
[02_ELFOGADNYILE]
OFFICE_PHRASE = igazgató elnökévé
OFFICE_WORD = igazgató elnök
EXCLUSION = =EXCL_COOP
[02_ELFOGADNYILEH]
OFFICE_PHRASE = igazgató elnökévé
OFFICE_WORD = igazgató elnök
EXCLUSION = =EXCL_COOP
MANDATE = =MANDATE_FIXED_02

[03_ELFOGADNYIL]
OFFICE_PHRASE = ügyvezetőjévé
OFFICE_WORD = ügyvezető
EXCLUSION = =EXCL_PARTNERSHIP
[03_ELFOGADNYILH]
OFFICE_PHRASE = ügyvezetőjévé
OFFICE_WORD = ügyvezető
EXCLUSION = =EXCL_PARTNERSHIP
MANDATE = =MANDATE_FIXED
[06_ELFOGADNYIL]
OFFICE_PHRASE = ügyvezetőjévé
OFFICE_WORD = ügyvezető
EXCLUSION = =EXCL_PARTNERSHIP
[06_ELFOGADNYILH]
OFFICE_PHRASE = ügyvezetőjévé
OFFICE_WORD = ügyvezető
EXCLUSION = =EXCL_PARTNERSHIP
MANDATE = =MANDATE_FIXED

[09_ELFOGADNYIL]
OFFICE_PHRASE = ügyvezetőjévé
OFFICE_WORD = ügyvezető
[09_ELFOGADNYILH]
OFFICE_PHRASE = ügyvezetőjévé
OFFICE_WORD = ügyvezető
MANDATE = =MANDATE_FIXED

[10_ELFOGADNYIL]
OFFICE_PHRASE = igazgatósági tagjává
OFFICE_WORD = igazgatósági tag
EXCLUSION = =EXCL_BOARD
[10_ELFOGADNYILH]
OFFICE_PHRASE = igazgatósági tagjává
OFFICE_WORD = igazgatósági tag
EXCLUSION = =EXCL_BOARD
MANDATE = =MANDATE_FIXED
[10B_ELFOGADNYIL]
OFFICE_PHRASE = vezérigazgatójává
OFFICE_WORD = vezérigazgató
EXCLUSION = =EXCL_BOARD
[10B_ELFOGADNYILH]
OFFICE_PHRASE = vezérigazgatójává
OFFICE_WORD = vezérigazgató
EXCLUSION = =EXCL_BOARD
MANDATE = =MANDATE_FIXED
[10C_ELFOGADNYIL]
OFFICE_PHRASE = igazgatótanácsi tagjává
OFFICE_WORD = igazgatótanácsi tag
EXCLUSION = =EXCL_BOARD
[10C_ELFOGADNYILH]
OFFICE_PHRASE = igazgatótanácsi tagjává
OFFICE_WORD = igazgatótanácsi tag
EXCLUSION = =EXCL_BOARD
MANDATE = =MANDATE_FIXED

[11_ELFOGADNYIL]
OFFICE_PHRASE = ügyvezetőjévé
OFFICE_WORD = ügyvezető
EXCLUSION = =EXCL_SOLE_FIRM
[11_ELFOGADNYILH]
OFFICE_PHRASE = ügyvezetőjévé
OFFICE_WORD = ügyvezető
EXCLUSION = =EXCL_SOLE_FIRM
MANDATE = =MANDATE_FIXED

[ELFOGADNYILC]
OFFICE_PHRASE = cégvezetőjévé
OFFICE_WORD = cégvezető
EXCLUSION = =EXCL_PROCURATOR

[ELFOGADNYILV]
OFFICE_PHRASE = végelszámolójává
OFFICE_WORD = végelszámoló
ELECTION = történő megválasztásomat
EXCLUSION = =EXCL_LIQUIDATOR
EXTRA = =EXTRA_LIQUIDATOR
[ELFOGADNYILVH]
OFFICE_PHRASE = végelszámolójává
OFFICE_WORD = végelszámoló
ELECTION = történő megválasztásomat
EXCLUSION = =EXCL_LIQUIDATOR
EXTRA = =EXTRA_LIQUIDATOR
MANDATE = <JogviszonyKezdeteDátum> napjától a végelszámolás lezárásáig, de legkésőbb <JogviszonyVégeDátum> napjáig terjedő határozott időszakra

[02_ELFOGADNYILFB]
NAME_TAG = <FBtagNeve>
MOTHER_TAG = <FBtagAnyjaNeve>
OFFICE_PHRASE = felügyelőbizottsági tagjává
OFFICE_WORD = felügyelőbizottsági tag
EXCLUSION = =EXCL_SUPERVISOR_COOP
MANDATE = <JogviszonyKezdeteDátum> napjával kezdődően határozatlan időtartamra
[02_ELFOGADNYILFBH]
NAME_TAG = <FBtagNeve>
MOTHER_TAG = <FBtagAnyjaNeve>
OFFICE_PHRASE = felügyelőbizottsági tagjává
OFFICE_WORD = felügyelőbizottsági tag
EXCLUSION = =EXCL_SUPERVISOR_COOP
MANDATE = <JogviszonyKezdeteDátum> napjától <JogviszonyVégeDátum> napjáig tartó határozott időszakra
[ELFOGADNYIL-FB]
NAME_TAG = <FBtagNeve>
MOTHER_TAG = <FBtagAnyjaNeve>
OFFICE_PHRASE = felügyelőbizottsági tagjává
OFFICE_WORD = felügyelőbizottsági tag
EXCLUSION = =EXCL_SUPERVISOR
MANDATE = <JogviszonyKezdeteDátum> napjától határozatlan időtartamra
[ELFOGADNYIL-FBH]
NAME_TAG = <FBtagNeve>
MOTHER_TAG = <FBtagAnyjaNeve>
OFFICE_PHRASE = felügyelőbizottsági tagjává
OFFICE_WORD = felügyelőbizottsági tag
EXCLUSION = =EXCL_SUPERVISOR
MANDATE = =MANDATE_FIXED
