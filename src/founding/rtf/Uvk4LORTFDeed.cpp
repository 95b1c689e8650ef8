// The deed assembler: the nine chapter-order tables, titles and preambles, the
// fixed chapters, signatures and the frame around them.

#include "founding/rtf/Uvk4LORTFDeed.h"

#include "founding/rtf/Uvk4LORTFAdapters.h"
#include "founding/rtf/Uvk4LORTFChapterKit.h"
#include "founding/rtf/Uvk4LORTFChapters.h"
#include "founding/rtf/Uvk4LORTFGovernance.h"
#include "founding/rtf/Uvk4LORTFLegalTexts.h"

#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

#include <functional>
#include <vector>

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

// Assembles a complete founding deed as a list of RTF lines for the nine company and office forms.
// BuildLODeed picks the BuildDeed function for the root's type, and each of those hands its form,
// its chapter table and a signature callback to Assemble, which writes header, title, preamble,
// chapters, date line, signatures, countersignature and closing in that order. Output goes into
// one caller-supplied QStringList that is only appended to, so call order is document order. The
// chapter tables also feed DeedChapterHeadings, and the title table feeds DeedTitle and
// DeedPreamble, so these queries return the same wording the deed prints.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// The paragraph end that the code appends by hand. It has no trailing space, so text must not
// follow it directly in the same string, or RTF would read the letters as part of the control
// word.
const QString SPar = QStringLiteral("\\par");

// --- titles and preambles

struct TFormTexts
{
    // The lookup key for FormTexts, which returns the first match, so a form must have one row
    // only.
    TLOType Form;
    // Plain Unicode text, not RTF. Assemble escapes it when writing, while DeedTitle returns it as
    // it stands, so no control words belong here.
    const char16_t *Title;
    const char16_t *Preamble;
};

// Titles repeat: three forms share "Társasági szerződés", four share "Alapító okirat" and two
// share "Alapszabály", so a title can't identify a form. The preambles agree in number with the
// signers, "állapítják meg" for several and "állapítja meg" for one. Where a preamble is split
// over two literals the compiler joins them without a gap, so the space at the end of the first
// piece is needed.
constexpr TFormTexts SFormTexts[] = {
    {tlotBtTársaságiSzerződés, u"Társasági szerződés",
     u"Alulírott tagok, a következők szerint állapítják meg az alábbi betéti társaság társasági szerződését:"},
    {tlotKftTársaságiSzerződés, u"Társasági szerződés",
     u"Alulírott tagok, a következők szerint állapítják meg az alábbi korlátolt felelősségű társaság társasági "
     u"szerződését:"},
    {tlotEgyszemélyesKftAlapítóOkirat, u"Alapító okirat",
     u"Alulírott alapító, a következők szerint állapítja meg az alábbi korlátolt felelősségű társaság alapító "
     u"okiratát:"},
    {tlotZrtAlapszabály, u"Alapszabály",
     u"Alulírott részvényesek, a következők szerint állapítják meg az alábbi zártkörűen működő részvénytársaság "
     u"alapszabályát:"},
    {tlotEgyszemélyesZrtAlapszabály, u"Alapszabály",
     u"Alulírott részvényes, a következők szerint állapítja meg az alábbi egyszemélyes zártkörűen működő "
     u"részvénytársaság alapszabályát:"},
    {tlotKKTTársaságiSzerződés, u"Társasági szerződés",
     u"Alulírott tagok, a következők szerint állapítják meg az alábbi közkereseti társaság társasági szerződését:"},
    {tlotEgyéniCégAlapítóOkirat, u"Alapító okirat",
     u"Alulírott tag, a következők szerint állapítja meg az alábbi egyéni cég alapító okiratát:"},
    {tlotVégrehajtóiIrodaAlapítóOkirat, u"Alapító okirat",
     u"Alulírott tagok, a következők szerint állapítják meg az alábbi végrehajtói iroda alapító okiratát:"},
    {tlotEszVégrehajtóiIrodaAlapítóOkirat, u"Alapító okirat",
     u"Alulírott alapító, a következők szerint állapítja meg az alábbi végrehajtói iroda alapító okiratát:"},
};

// Linear search over the nine rows. A form without a row gives nullptr, which DeedTitle and
// DeedPreamble turn into an empty string. Assemble relies on a row being there, so a new form
// needs its row before it gets a BuildDeed function.
const TFormTexts *FormTexts(TLOType Form)
{
    for (const TFormTexts &texts : SFormTexts)
        if (texts.Form == Form)
            return &texts;
    // Reached for a TLOType value outside the nine deed forms.
    return nullptr;
}

// --- the fixed chapters

// A fixed paragraph: a literal, or a passage of the legal-text table.
struct TFixedText
{
    // Takes precedence when set. Null means that the wording comes from the legal-text table
    // through Passage.
    const char16_t *Text = nullptr;
    // Only read when Text is null. The default merely fills the field for entries such as
    // {SLiabilityEnd}, which give a literal alone. An entry with neither value would therefore
    // print the general liability passage.
    TLegalPassage Passage = lpLiabilityGeneral;
};

// One chapter whose wording does not depend on the form's data, so it can be written without a
// form pointer.
struct TFixedChapter
{
    // The key that VK_FIXED and AddRtfFixedChapter use. It is neither the position in the array
    // nor the Roman numeral of the chapter in a deed: number 2 is printed as chapter XVII of the
    // Bt deed and XVI of the Kkt deed.
    int Number;
    // True gives the paragraphs the numbers 1, 2, 3 and so on, taken from their order in Texts.
    // False writes plain paragraphs, which is what the chapters with a single paragraph use.
    bool Numbered;
    std::vector<TFixedText> Texts;
};

// Fifth and last paragraph of fixed chapter 1, after four passages from the legal-text table. It
// speaks of general and limited partners, so it fits the Bt deed only.
constexpr char16_t SLiabilityEnd[] =
    u"Ha valamennyi beltag vagy valamennyi kültag tagsági jogviszonya megszűnik, az ettől számított hat hónapos "
    u"határidőn belül a társaságnak be kell jelentenie a nyilvántartó bíróságnak, hogy a társasági szerződés megfelelő "
    u"módosításával helyreállította a betéti társaságként való működés feltételeit, vagy azt, hogy a betéti "
    u"társaságot közkereseti társasággá alakította át, vagy azt, hogy a társaság átalakulását, egyesülését, jogutód "
    u"nélküli megszüntetését elhatározta.";
constexpr char16_t SMembershipEnds[] =
    u"A tagsági jogviszony a Polgári Törvénykönyvről szóló 2013. évi V. törvényben (a továbbiakban: Ptk.) "
    u"meghatározott esetekben szűnik meg.";
constexpr char16_t SOwnShare[] = u"Az egyszemélyes társaság a saját üzletrészét nem szerezheti meg.";
// Near twin of SEcDecides. This one names the members' meeting ("taggyűlés"), the other the
// supreme body ("legfőbb szerv"), so the two can't be merged without changing a deed's wording.
constexpr char16_t SFounderDecides[] =
    u"A taggyűlés hatáskörébe tartozó kérdésekben a tag írásban határoz és a döntés az ügyvezetéssel való közléssel "
    u"válik hatályossá.";
// Shared by fixed chapters 6 and 12, so an edit here changes the EKft, EVhi and Ec deeds together.
constexpr char16_t SFounderIsBody[] = u"A legfőbb szerv hatáskörét a tag gyakorolja.";
// One of four variants of the same sentence on remaining assets. They differ in who receives them
// (founder, shareholder or member) and in what is dissolved (company, sole-proprietor firm or
// office), so a change to the common part has to be made in all four.
constexpr char16_t SRemainsFounder[] =
    u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó vagyon az alapítót "
    u"illeti meg.";
constexpr char16_t SRemainsShareholder[] =
    u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó vagyon a részvényest "
    u"illeti meg.";
constexpr char16_t SLiabilityKkt[] =
    u"A tagok a társaság vagyonával nem fedezett hitelezői követelések kiegyenlítéséért saját vagyonukkal korlátlanul "
    u"és egyetemlegesen állnak helyt.";
constexpr char16_t SEcDecides[] =
    u"A legfőbb szerv hatáskörébe tartozó kérdésekben a tag írásban határoz és a döntés az ügyvezetéssel való "
    u"közléssel válik hatályossá.";
constexpr char16_t SRemainsMember[] =
    u"Az egyéni cég jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó vagyon a tagot "
    u"illeti meg.";
constexpr char16_t SRemainsOfficeFounder[] =
    u"A végrehajtói iroda jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó vagyon az "
    u"alapítót illeti meg.";

// Numbers must stay unique, because AddRtfFixedChapter writes every entry that matches. Some
// entries serve two deeds: 2 and 3 are used by Bt and Kkt, and 6 by EKft and EVhi, so editing them
// alters both. The vectors keep this table from being constexpr, so unlike SFormTexts it is built
// at program start.
const TFixedChapter SFixedChapters[] = {
    {1, true,
     {{nullptr, lpLiabilityGeneral}, {nullptr, lpLiabilityLimited}, {nullptr, lpLiabilityBecomesLimited},
      {nullptr, lpNoGeneralPartner}, {SLiabilityEnd}}},
    {2, false, {{SMembershipEnds}}},
    {3, false, {{nullptr, lpDissolutionPartnership}}},
    {4, false, {{nullptr, lpDissolutionKft}}},
    {5, true, {{SOwnShare}, {nullptr, lpNewMembersOneMemberKft}}},
    {6, true, {{SFounderDecides}, {SFounderIsBody}}},
    {7, false, {{SRemainsFounder}}},
    {8, false, {{nullptr, lpDissolutionZrt}}},
    {9, false, {{nullptr, lpFounderDecisionEZrt}}},
    {10, false, {{SRemainsShareholder}}},
    {11, false, {{SLiabilityKkt}}},
    {12, true, {{SEcDecides}, {SFounderIsBody}}},
    {13, false, {{SRemainsMember}}},
    {14, false, {{nullptr, lpDissolutionOffice}}},
    {15, false, {{SRemainsOfficeFounder}}},
};

// Resolves either kind of paragraph to unescaped text. Escaping is left to the caller, since the
// two branches of AddRtfFixedChapter treat the text differently.
QString TextOf(const TFixedText &Text)
{
    return Text.Text ? S(Text.Text) : LegalText(Text.Passage);
}

// --- chapter tables

template <class TForm>
struct TChapter
{
    // Includes the Roman numeral as literal text. Nothing computes it, so inserting or removing a
    // chapter means renumbering the headings after it by hand.
    const char16_t *Heading;
    // A plain function pointer, so the lambdas in the tables must not capture anything. All they
    // need arrives as the form and the line list.
    void (*Write)(TForm *Form, QStringList &Lines);
};

// Short names for the nine form types. They are handed to Assemble and to writers shared between
// forms, such as AddRtfDuration, AddRtfAuditorOf and AddRtfClosingProvisions, to tell them which
// deed they are writing for. Copying a row to another table means changing this argument too,
// because the compiler accepts any of the nine.
constexpr TLOType Bt = tlotBtTársaságiSzerződés;
constexpr TLOType Kft = tlotKftTársaságiSzerződés;
constexpr TLOType EKft = tlotEgyszemélyesKftAlapítóOkirat;
constexpr TLOType Zrt = tlotZrtAlapszabály;
constexpr TLOType EZrt = tlotEgyszemélyesZrtAlapszabály;
constexpr TLOType Kkt = tlotKKTTársaságiSzerződés;
constexpr TLOType Ec = tlotEgyéniCégAlapítóOkirat;
constexpr TLOType Vhi = tlotVégrehajtóiIrodaAlapítóOkirat;
constexpr TLOType EVhi = tlotEszVégrehajtóiIrodaAlapítóOkirat;

// The auto parameter makes the lambda generic, so it converts to the Write pointer of whichever
// form's table it appears in. N is pasted in as a literal and therefore needs no capture, which
// would prevent that conversion. The form is ignored.
#define VK_FIXED(N) [](auto *, QStringList &L) { AddRtfFixedChapter(N, L); }

using TBt = TBtTársaságiSzerződés;
// Nineteen chapters. General and limited partners are separate lists, so chapters II and III call
// the same writer with "bel" and "kül" to tell them apart, and chapters VIII, X, XI and XII
// receive both lists. The order of rows here, as in the other eight tables, is the printed order.
const TChapter<TBt> SBtChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TBt *F, QStringList &L) { AddRtfGeneralData(F->ÁltalánosAdatok, L); }},
    {u"II. A társaság beltagja(i)", [](TBt *F, QStringList &L) { AddRtfMembersBt(F->Beltagok, L, QStringLiteral("bel")); }},
    {u"III. A társaság kültagja(i)",
     [](TBt *F, QStringList &L) { AddRtfMembersBt(F->Kültagok, L, QStringLiteral(u"kül")); }},
    {u"IV. A társaság tevékenységi köre(i)", [](TBt *F, QStringList &L) { AddRtfActivities(F->TevékenységiKörök, L); }},
    {u"V. A társaság működésének időtartama", [](TBt *F, QStringList &L) { AddRtfDuration(F->MűködésIdőtartama, Bt, L); }},
    {u"VI. A tagok felelőssége", VK_FIXED(1)},
    {u"VII. A társaság vagyona", [](TBt *F, QStringList &L) { AddRtfAssetsBtKkt(F->Vagyon, L); }},
    {u"VIII. Az egyes tagok vagyoni hozzájárulása",
     [](TBt *F, QStringList &L) { AddRtfContributionsBt(F->Beltagok, F->Kültagok, L); }},
    {u"IX. Pótbefizetés", [](TBt *F, QStringList &L) { AddRtfSupplementaryPaymentBt(F->Pótbefizetés, L); }},
    {u"X. A nyereség felosztása, a veszteség viselése",
     [](TBt *F, QStringList &L) { AddRtfProfitDistributionBt(F->Beltagok, F->Kültagok, L); }},
    {u"XI. A tagok gyűlése", [](TBt *F, QStringList &L) { AddRtfSupremeBodyBt(F->Beltagok, F->Kültagok, F->TagokGyűlése, L); }},
    {u"XII. Az ügyvezetés és képviselet",
     [](TBt *F, QStringList &L) { AddRtfManagementBt(F->Beltagok, F->Kültagok, F->ÜgyvezetésKépviselet, L); }},
    {u"XIII. Cégvezető", [](TBt *F, QStringList &L) { AddRtfProcuratorsBt(F->Cégvezetők, L); }},
    {u"XIV. Együttes képviselet", [](TBt *F, QStringList &L) { AddRtfJointRepresentationBt(F->EgyüttesKépviselet, L); }},
    {u"XV. Felügyelőbizottság", [](TBt *F, QStringList &L) { AddRtfSupervisoryBoardBt(F->FelügyelőBizottság, L); }},
    {u"XVI. Könyvvizsgáló", [](TBt *F, QStringList &L) { AddRtfAuditorOf(F->Könyvvizsgáló, Bt, L); }},
    {u"XVII. A tagsági jogviszony megszűnése", VK_FIXED(2)},
    {u"XVIII. A társaság megszűnése", VK_FIXED(3)},
    {u"XIX. Vegyes és záró rendelkezések, nyilatkozatok",
     [](TBt *F, QStringList &L) { AddRtfClosingProvisions(F->KözleményHelye, Bt, L); }},
};

using TKft = TKftTársaságiSzerződés;
// Eighteen chapters. The one member list F->Tagok feeds chapters II, VI, VIII, X and XI, so those
// chapters all draw on the same entries. Chapter XVII is the only one with fixed wording.
const TChapter<TKft> SKftChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TKft *F, QStringList &L) { AddRtfGeneralData(F->ÁltalánosAdatok, L); }},
    {u"II. A társaság tagjai", [](TKft *F, QStringList &L) { AddRtfMembersKft(F->Tagok, L); }},
    {u"III. A társaság tevékenységi köre(i)", [](TKft *F, QStringList &L) { AddRtfActivities(F->TevékenységiKörök, L); }},
    {u"IV. A társaság működésének időtartama",
     [](TKft *F, QStringList &L) { AddRtfDuration(F->MűködésIdőtartama, Kft, L); }},
    {u"V. A társaság törzstőkéje", [](TKft *F, QStringList &L) { AddRtfCapitalKft(F->TörzsTőke, L); }},
    {u"VI. Az egyes tagok törzsbetétje", [](TKft *F, QStringList &L) { AddRtfContributionsKft(F->Tagok, L); }},
    {u"VII. Pótbefizetés", [](TKft *F, QStringList &L) { AddRtfSupplementaryPaymentKft(F->Pótbefizetés, L); }},
    {u"VIII. Üzletrész", [](TKft *F, QStringList &L) { AddRtfBusinessShare(F->Tagok, F->KözösÜzletrész, L); }},
    {u"IX. Az üzletrészek átruházása, felosztása",
     [](TKft *F, QStringList &L) { AddRtfShareTransfer(F->ÜzletrészÁtruházás, Kft, L); }},
    {u"X. A nyereség felosztása",
     [](TKft *F, QStringList &L) { AddRtfProfitDistributionKft(F->Tagok, F->NyereségFelosztás, L); }},
    {u"XI. A társaság taggyűlése", [](TKft *F, QStringList &L) { AddRtfSupremeBodyKft(F->Tagok, F->Taggyűlés, L); }},
    {u"XII. Az ügyvezetés és képviselet", [](TKft *F, QStringList &L) { AddRtfManagementKft(F->ÜgyvezetésKépviselet, L); }},
    {u"XIII. Cégvezető", [](TKft *F, QStringList &L) { AddRtfProcuratorsKft(F->Cégvezetők, L); }},
    {u"XIV. Együttes képviselet", [](TKft *F, QStringList &L) { AddRtfJointRepresentationKft(F->EgyüttesKépviselet, L); }},
    {u"XV. Felügyelőbizottság", [](TKft *F, QStringList &L) { AddRtfSupervisoryBoardKft(F->FelügyelőBizottság, L); }},
    {u"XVI. Könyvvizsgáló", [](TKft *F, QStringList &L) { AddRtfAuditorOf(F->Könyvvizsgáló, Kft, L); }},
    {u"XVII. A társaság megszűnése", VK_FIXED(4)},
    {u"XVIII. Egyéb rendelkezések", [](TKft *F, QStringList &L) { AddRtfClosingProvisions(F->KözleményHelye, Kft, L); }},
};

using TEKft = TEgyszemélyesKftAlapítóOkirat;
// Follows the Kft layout chapter by chapter, with the founder in place of the member list.
// Chapters VII and VIII ignore the form because their writers take no form data, and chapters IX,
// XI and XVII come from the fixed table, where Kft has share transfer, members' meeting and a
// different dissolution text.
const TChapter<TEKft> SEKftChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TEKft *F, QStringList &L) { AddRtfGeneralData(F->ÁltalánosAdatok, L); }},
    {u"II. A társaság alapítója", [](TEKft *F, QStringList &L) { AddRtfFounderEKft(F->Alapító, L); }},
    {u"III. A társaság tevékenységi köre(i)", [](TEKft *F, QStringList &L) { AddRtfActivities(F->TevékenységiKörök, L); }},
    {u"IV. A társaság működésének időtartama",
     [](TEKft *F, QStringList &L) { AddRtfDuration(F->MűködésIdőtartama, EKft, L); }},
    {u"V. A társaság törzstőkéje", [](TEKft *F, QStringList &L) { AddRtfCapitalEKft(F->TörzsTőke, L); }},
    {u"VI. A tag törzsbetétje", [](TEKft *F, QStringList &L) { AddRtfContributionsEKft(F->Alapító, L); }},
    {u"VII. A pótbefizetés", [](TEKft *, QStringList &L) { AddRtfSupplementaryPaymentEKft(L); }},
    {u"VIII. Üzletrész", [](TEKft *, QStringList &L) { AddRtfBusinessShareOneMember(EKft, L); }},
    {u"IX. Az egyszemélyes társaság működése", VK_FIXED(5)},
    {u"X. A nyereség felosztása", [](TEKft *F, QStringList &L) { AddRtfProfitDistributionEKft(F->NyereségFelosztás, L); }},
    {u"XI. Az alapítói határozat", VK_FIXED(6)},
    {u"XII. Az ügyvezetés és képviselet",
     [](TEKft *F, QStringList &L) { AddRtfManagementEKft(F->ÜgyvezetésKépviselet, L); }},
    {u"XIII. Cégvezető", [](TEKft *F, QStringList &L) { AddRtfProcuratorsEKft(F->Cégvezetők, L); }},
    {u"XIV. Együttes képviselet",
     [](TEKft *F, QStringList &L) { AddRtfJointRepresentationEKft(F->EgyüttesKépviselet, L); }},
    {u"XV. Felügyelőbizottság", [](TEKft *F, QStringList &L) { AddRtfSupervisoryBoardEKft(F->FelügyelőBizottság, L); }},
    {u"XVI. Könyvvizsgáló", [](TEKft *F, QStringList &L) { AddRtfAuditorOf(F->Könyvvizsgáló, EKft, L); }},
    {u"XVII. A társaság megszűnése", VK_FIXED(7)},
    {u"XVIII. Egyéb rendelkezések", [](TEKft *F, QStringList &L) { AddRtfClosingProvisions(F->KözleményHelye, EKft, L); }},
};

using TZrt = TZrtAlapszabály;
// Share-company counterpart of the Kft table. Shareholders feed chapters II, VII and X. The
// writers for chapters XIII to XV are also used by the EZrt table, so changes to them show up in
// both deeds.
const TChapter<TZrt> SZrtChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TZrt *F, QStringList &L) { AddRtfGeneralData(F->ÁltalánosAdatok, L); }},
    {u"II. A társaság részvényesei", [](TZrt *F, QStringList &L) { AddRtfShareholdersZrt(F->Részvényesek, L); }},
    {u"III. A társaság tevékenységi köre(i)", [](TZrt *F, QStringList &L) { AddRtfActivities(F->TevékenységiKörök, L); }},
    {u"IV. A társaság működésének időtartama",
     [](TZrt *F, QStringList &L) { AddRtfDuration(F->MűködésIdőtartama, Zrt, L); }},
    {u"V. A társaság alaptőkéje", [](TZrt *F, QStringList &L) { AddRtfCapitalZrt(F->AlapTőke, L); }},
    {u"VI. A társaság részvényei", [](TZrt *F, QStringList &L) { AddRtfSharesZrt(F->Részvény, L); }},
    {u"VII. Az alaptőke rendelkezésre bocsátása, a részvényeknek a részvényesek közötti megoszlása",
     [](TZrt *F, QStringList &L) { AddRtfContributionsZrt(F->Részvényesek, L); }},
    {u"VIII. Pótbefizetés", [](TZrt *F, QStringList &L) { AddRtfSupplementaryPaymentZrt(F->Pótbefizetés, L); }},
    {u"IX. A részvény átruházásának korlátozása",
     [](TZrt *F, QStringList &L) { AddRtfStockTransfer(F->RészvényÁtruházás, L); }},
    {u"X. A nyereség felosztása",
     [](TZrt *F, QStringList &L) { AddRtfProfitDistributionZrt(F->Részvényesek, F->NyereségFelosztás, L); }},
    {u"XI. Közgyűlés", [](TZrt *F, QStringList &L) { AddRtfSupremeBodyZrt(F->Közgyűlés, L); }},
    {u"XII. Az ügyvezetés és képviselet", [](TZrt *F, QStringList &L) { AddRtfManagementZrt(F->ÜgyvezetésKépviselet, L); }},
    {u"XIII. Cégvezető", [](TZrt *F, QStringList &L) { AddRtfProcuratorsZrt(F->Cégvezetők, L); }},
    {u"XIV. Együttes képviselet", [](TZrt *F, QStringList &L) { AddRtfJointRepresentationZrt(F->EgyüttesKépviselet, L); }},
    {u"XV. Felügyelőbizottság", [](TZrt *F, QStringList &L) { AddRtfSupervisoryBoardZrt(F->FelügyelőBizottság, L); }},
    {u"XVI. Könyvvizsgáló", [](TZrt *F, QStringList &L) { AddRtfAuditorOf(F->Könyvvizsgáló, Zrt, L); }},
    {u"XVII. A társaság megszűnése", VK_FIXED(8)},
    {u"XVIII. Egyéb rendelkezések", [](TZrt *F, QStringList &L) { AddRtfClosingProvisions(F->KözleményHelye, Zrt, L); }},
};

using TEZrt = TEgyszemélyesZrtAlapszabály;
// Sixteen chapters against the eighteen of Zrt: capital and its provision are merged into chapter
// V, and there is no chapter on restricting share transfer. Numerals therefore drift apart from
// the Zrt table: supplementary payment is VII here and VIII there, and the auditor is XIV here and
// XVI there.
const TChapter<TEZrt> SEZrtChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TEZrt *F, QStringList &L) { AddRtfGeneralData(F->ÁltalánosAdatok, L); }},
    {u"II. A társaság részvényese", [](TEZrt *F, QStringList &L) { AddRtfShareholderEZrt(F->Részvényes, L); }},
    {u"III. A társaság tevékenységi köre(i)", [](TEZrt *F, QStringList &L) { AddRtfActivities(F->TevékenységiKörök, L); }},
    {u"IV. A társaság működésének időtartama",
     [](TEZrt *F, QStringList &L) { AddRtfDuration(F->MűködésIdőtartama, EZrt, L); }},
    {u"V. A társaság alaptőkéje, az alaptőke rendelkezésre bocsátása",
     [](TEZrt *F, QStringList &L) { AddRtfCapitalEZrt(F->AlapTőke, L); }},
    {u"VI. A társaság részvényei", [](TEZrt *F, QStringList &L) { AddRtfSharesEZrt(F->Részvény, L); }},
    {u"VII. Pótbefizetés", [](TEZrt *, QStringList &L) { AddRtfSupplementaryPaymentEZrt(L); }},
    {u"VIII. A nyereség felosztása",
     [](TEZrt *F, QStringList &L) { AddRtfProfitDistributionEZrt(F->NyereségFelosztás, L); }},
    {u"IX. Az alapítói (részvényesi) határozat", VK_FIXED(9)},
    {u"X. Az ügyvezetés és képviselet",
     [](TEZrt *F, QStringList &L) { AddRtfManagementEZrt(F->ÜgyvezetésKépviselet, L); }},
    {u"XI. Cégvezető", [](TEZrt *F, QStringList &L) { AddRtfProcuratorsZrt(F->Cégvezetők, L); }},
    {u"XII. Együttes képviselet",
     [](TEZrt *F, QStringList &L) { AddRtfJointRepresentationZrt(F->EgyüttesKépviselet, L); }},
    {u"XIII. Felügyelőbizottság", [](TEZrt *F, QStringList &L) { AddRtfSupervisoryBoardZrt(F->FelügyelőBizottság, L); }},
    {u"XIV. Könyvvizsgáló", [](TEZrt *F, QStringList &L) { AddRtfAuditorOf(F->Könyvvizsgáló, EZrt, L); }},
    {u"XV. A társaság megszűnése", VK_FIXED(10)},
    {u"XVI. Egyéb rendelkezések", [](TEZrt *F, QStringList &L) { AddRtfClosingProvisions(F->KözleményHelye, EZrt, L); }},
};

using TKkt = TKKTTársaságiSzerződés;
// Close to the Bt table, but with a single member list, so contributions, profit, meeting and
// management take F->Tagok alone. It shares AddRtfAssetsBtKkt and fixed chapters 2 and 3 with Bt,
// while the liability chapter has its own fixed text, number 11.
const TChapter<TKkt> SKktChapters[] = {
    {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TKkt *F, QStringList &L) { AddRtfGeneralData(F->ÁltalánosAdatok, L); }},
    {u"II. A társaság tagjai", [](TKkt *F, QStringList &L) { AddRtfMembersKkt(F->Tagok, L); }},
    {u"III. A társaság tevékenységi köre(i)", [](TKkt *F, QStringList &L) { AddRtfActivities(F->TevékenységiKörök, L); }},
    {u"IV. A társaság működésének időtartama",
     [](TKkt *F, QStringList &L) { AddRtfDuration(F->MűködésIdőtartama, Kkt, L); }},
    {u"V. A tagok felelőssége", VK_FIXED(11)},
    {u"VI. A társaság vagyona", [](TKkt *F, QStringList &L) { AddRtfAssetsBtKkt(F->Vagyon, L); }},
    {u"VII. Az egyes tagok vagyoni hozzájárulása", [](TKkt *F, QStringList &L) { AddRtfContributionsKkt(F->Tagok, L); }},
    {u"VIII. Pótbefizetés", [](TKkt *F, QStringList &L) { AddRtfSupplementaryPaymentKkt(F->Pótbefizetés, L); }},
    {u"IX. A nyereség felosztása, a veszteség viselése",
     [](TKkt *F, QStringList &L) { AddRtfProfitDistributionKkt(F->Tagok, L); }},
    {u"X. A tagok gyűlése", [](TKkt *F, QStringList &L) { AddRtfSupremeBodyKkt(F->Tagok, F->TagokGyűlése, L); }},
    {u"XI. Az ügyvezetés és képviselet",
     [](TKkt *F, QStringList &L) { AddRtfManagementKkt(F->Tagok, F->ÜgyvezetésKépviselet, L); }},
    {u"XII. Cégvezető", [](TKkt *F, QStringList &L) { AddRtfProcuratorsKkt(F->Cégvezetők, L); }},
    {u"XIII. Együttes képviselet", [](TKkt *F, QStringList &L) { AddRtfJointRepresentationKkt(F->EgyüttesKépviselet, L); }},
    {u"XIV. Felügyelőbizottság", [](TKkt *F, QStringList &L) { AddRtfSupervisoryBoardKkt(F->FelügyelőBizottság, L); }},
    {u"XV. Könyvvizsgáló", [](TKkt *F, QStringList &L) { AddRtfAuditorOf(F->Könyvvizsgáló, Kkt, L); }},
    {u"XVI. A tagsági jogviszony megszűnése", VK_FIXED(2)},
    {u"XVII. A társaság megszűnése", VK_FIXED(3)},
    {u"XVIII. Vegyes és záró rendelkezések, nyilatkozatok",
     [](TKkt *F, QStringList &L) { AddRtfClosingProvisions(F->KözleményHelye, Kkt, L); }},
};

using TEc = TEgyéniCégAlapítóOkirat;
// Fifteen chapters. General data and the auditor go through writers of their own,
// AddRtfGeneralDataEc and AddRtfAuditorEc, instead of the shared ones used by the company tables.
// The closing chapter passes only the form type, where the company deeds also pass
// F->KözleményHelye.
const TChapter<TEc> SEcChapters[] = {
    {u"I. Az egyéni cég cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TEc *F, QStringList &L) { AddRtfGeneralDataEc(F->ÁltalánosAdatok, L); }},
    {u"II. Az egyéni cég tagja", [](TEc *F, QStringList &L) { AddRtfMemberEc(F->Tag, L); }},
    {u"III. Az egyéni cég tevékenységi köre(i)", [](TEc *F, QStringList &L) { AddRtfActivities(F->TevékenységiKörök, L); }},
    {u"IV. Az egyéni cég működésének időtartama",
     [](TEc *F, QStringList &L) { AddRtfDuration(F->MűködésIdőtartama, Ec, L); }},
    {u"V. Az egyéni cég jegyzett tőkéje, a tag vagyoni betétjének összege, a jegyzett tőke rendelkezésre bocsátása",
     [](TEc *F, QStringList &L) { AddRtfCapitalEc(F->Tőke, L); }},
    {u"VI. A pótbefizetés", [](TEc *, QStringList &L) { AddRtfSupplementaryPaymentEc(L); }},
    {u"VII. A nyereség felosztása", [](TEc *F, QStringList &L) { AddRtfProfitDistributionEc(F->NyereségFelosztás, L); }},
    {u"VIII. Az alapítói határozat", VK_FIXED(12)},
    {u"IX. Az ügyvezetés és képviselet", [](TEc *F, QStringList &L) { AddRtfManagementEc(F->ÜgyvezetésKépviselet, L); }},
    {u"X. Cégvezető", [](TEc *F, QStringList &L) { AddRtfProcuratorsEc(F->Cégvezetők, L); }},
    {u"XI. Együttes képviselet", [](TEc *F, QStringList &L) { AddRtfJointRepresentationEc(F->EgyüttesKépviselet, L); }},
    {u"XII. Felügyelőbizottság", [](TEc *F, QStringList &L) { AddRtfSupervisoryBoardEc(F->FelügyelőBizottság, L); }},
    {u"XIII. Könyvvizsgáló", [](TEc *F, QStringList &L) { AddRtfAuditorEc(F->Könyvvizsgáló, L); }},
    {u"XIV. Az egyéni cég megszűnése", VK_FIXED(13)},
    {u"XV. Egyéb rendelkezések", [](TEc *, QStringList &L) { AddRtfClosingProvisionsFixed(Ec, L); }},
};

using TVhi = TVégrehajtóiIrodaAlapítóOkirat;
// Modelled on Kft, sharing AddRtfBusinessShare and AddRtfShareTransfer with it, but with one main
// activity instead of an activity list and a duration chapter that takes no form data. The meeting
// field is spelled TagGyűlés here and Taggyűlés in the Kft form, which matters when copying rows.
const TChapter<TVhi> SVhiChapters[] = {
    {u"I. Az iroda cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TVhi *F, QStringList &L) { AddRtfGeneralDataOffice(F->ÁltalánosAdatok, L); }},
    {u"II. Az iroda tagjai", [](TVhi *F, QStringList &L) { AddRtfMembersVhi(F->Tagok, L); }},
    {u"III. Az iroda tevékenységi köre", [](TVhi *F, QStringList &L) { AddRtfMainActivity(F->Főtevékenység, L); }},
    {u"IV. Az iroda működésének időtartama", [](TVhi *, QStringList &L) { AddRtfDurationOffice(L); }},
    {u"V. Az iroda törzstőkéje", [](TVhi *F, QStringList &L) { AddRtfCapitalVhi(F->TörzsTőke, L); }},
    {u"VI. Az egyes tagok törzsbetétje", [](TVhi *F, QStringList &L) { AddRtfContributionsVhi(F->Tagok, L); }},
    {u"VII. Pótbefizetés", [](TVhi *F, QStringList &L) { AddRtfSupplementaryPaymentVhi(F->Pótbefizetés, L); }},
    {u"VIII. Üzletrész", [](TVhi *F, QStringList &L) { AddRtfBusinessShare(F->Tagok, F->KözösÜzletrész, L); }},
    {u"IX. Az üzletrészek átruházása, felosztása",
     [](TVhi *F, QStringList &L) { AddRtfShareTransfer(F->ÜzletrészÁtruházás, Vhi, L); }},
    {u"X. A nyereség felosztása",
     [](TVhi *F, QStringList &L) { AddRtfProfitDistributionVhi(F->Tagok, F->NyereségFelosztás, L); }},
    {u"XI. Az iroda taggyűlése", [](TVhi *F, QStringList &L) { AddRtfSupremeBodyVhi(F->Tagok, F->TagGyűlés, L); }},
    {u"XII. Az irodavezető", [](TVhi *F, QStringList &L) { AddRtfManagementVhi(F->ÜgyvezetésKépviselet, L); }},
    {u"XIII. Cégvezető", [](TVhi *F, QStringList &L) { AddRtfProcuratorsVhi(F->Cégvezetők, L); }},
    {u"XIV. Együttes képviselet", [](TVhi *F, QStringList &L) { AddRtfJointRepresentationVhi(F->EgyüttesKépviselet, L); }},
    {u"XV. Felügyelőbizottság", [](TVhi *F, QStringList &L) { AddRtfSupervisoryBoardVhi(F->FelügyelőBizottság, L); }},
    {u"XVI. Könyvvizsgáló", [](TVhi *F, QStringList &L) { AddRtfAuditorOf(F->Könyvvizsgáló, Vhi, L); }},
    {u"XVII. Az iroda megszűnése", VK_FIXED(14)},
    {u"XVIII. Egyéb rendelkezések", [](TVhi *, QStringList &L) { AddRtfClosingProvisionsFixed(Vhi, L); }},
};

using TEVhi = TEszVégrehajtóiIrodaAlapítóOkirat;
// Seventeen chapters, one fewer than Vhi, because there is no joint representation chapter.
// Supervisory board, auditor and the later chapters therefore carry a numeral one lower than in
// Vhi. Chapter XI reuses fixed chapter 6 from EKft, while chapter IX has its own writer and not a
// fixed text.
const TChapter<TEVhi> SEVhiChapters[] = {
    {u"I. Az iroda cégneve, székhelye, telephelye(i), fióktelepe(i)",
     [](TEVhi *F, QStringList &L) { AddRtfGeneralDataOffice(F->ÁltalánosAdatok, L); }},
    {u"II. Az iroda alapítója", [](TEVhi *F, QStringList &L) { AddRtfFounderEVhi(F->Alapító, L); }},
    {u"III. Az iroda tevékenységi köre", [](TEVhi *F, QStringList &L) { AddRtfMainActivity(F->Főtevékenység, L); }},
    {u"IV. Az iroda működésének időtartama", [](TEVhi *, QStringList &L) { AddRtfDurationOffice(L); }},
    {u"V. Az iroda törzstőkéje", [](TEVhi *F, QStringList &L) { AddRtfCapitalEVhi(F->TörzsTőke, L); }},
    {u"VI. A tag törzsbetétje", [](TEVhi *F, QStringList &L) { AddRtfContributionsEVhi(F->Alapító, L); }},
    {u"VII. A pótbefizetés", [](TEVhi *, QStringList &L) { AddRtfSupplementaryPaymentEVhi(L); }},
    {u"VIII. Üzletrész", [](TEVhi *, QStringList &L) { AddRtfBusinessShareOneMember(EVhi, L); }},
    {u"IX. Az iroda működése", [](TEVhi *, QStringList &L) { AddRtfOfficeOperationOneMember(L); }},
    {u"X. A nyereség felosztása",
     [](TEVhi *F, QStringList &L) { AddRtfProfitDistributionEVhi(F->NyereségFelosztás, L); }},
    {u"XI. Az alapítói határozat", VK_FIXED(6)},
    {u"XII. Az irodavezető és képviselet",
     [](TEVhi *F, QStringList &L) { AddRtfManagementEVhi(F->ÜgyvezetésKépviselet, L); }},
    {u"XIII. Cégvezető", [](TEVhi *F, QStringList &L) { AddRtfProcuratorsVhi(F->Cégvezetők, L); }},
    {u"XIV. Felügyelőbizottság", [](TEVhi *F, QStringList &L) { AddRtfSupervisoryBoardVhi(F->FelügyelőBizottság, L); }},
    {u"XV. Könyvvizsgáló", [](TEVhi *F, QStringList &L) { AddRtfAuditorOf(F->Könyvvizsgáló, EVhi, L); }},
    {u"XVI. Az iroda megszűnése", VK_FIXED(15)},
    {u"XVII. Egyéb rendelkezések", [](TEVhi *, QStringList &L) { AddRtfClosingProvisionsFixed(EVhi, L); }},
};

#undef VK_FIXED

// Taking the array by reference keeps its length, so N is deduced and the loop covers the whole
// table. Only the headings are read and no chapter writer runs, so no form is needed.
template <class TForm, std::size_t N>
QStringList HeadingsOf(const TChapter<TForm> (&Chapters)[N])
{
    QStringList headings;
    for (const TChapter<TForm> &chapter : Chapters)
        headings << S(chapter.Heading);
    return headings;
}

// --- the frame

const QString SCentred = QStringLiteral("\\pard\\widctlpar\\sl405\\slmult0\\qc");

// Writes the frame that all nine deeds share. The compiler makes sure that Form and Chapters
// belong to the same form class, but Type is a plain value that selects title, preamble and the Bt
// branch below, so the caller has to pair it with the right table.
template <class TForm, std::size_t N>
void Assemble(TLOType Type, TForm *Form, const TChapter<TForm> (&Chapters)[N], const std::function<void(QStringList &)> &Signatures,
              QStringList &Lines)
{
    // Used below without a null check, which holds because the nine BuildDeed functions pass only
    // types that have a row in SFormTexts.
    const TFormTexts *texts = FormTexts(Type);
    // Has to be the first output, since an RTF document begins with its header.
    AddRtfHeader(Lines);
    // RTF gives font size in half-points, so \fs32 is 16 pt. The space after \b ends the control
    // word; without it the first letters of the title would be read as part of the command. The
    // text is escaped, the control words around it are not.
    Lines.append(QStringLiteral("\\pard\\widctlpar\\sb100\\sa75\\qc\\fs32\\b ") + RtfEscape(S(texts->Title)) + SPar);
    // \pard resets paragraph settings only, so bold and the 16 pt size would carry over from the
    // title. Hence the explicit \b0 and \fs27, which is 13.5 pt.
    Lines.append(QStringLiteral("\\pard\\widctlpar\\sb100\\sl405\\slmult0\\qj\\b0\\fs27 ") + RtfEscape(S(texts->Preamble))
                 + SPar);
    // The heading goes out before the body, and Write appends straight to the same list. A writer
    // that adds nothing would leave its heading standing alone.
    for (const TChapter<TForm> &chapter : Chapters) {
        AddRtfTitle(S(chapter.Heading), Lines);
        chapter.Write(Form, Lines);
    }
    Lines.append(SPar);
    // The adapter wraps the form's own Kelt node, so the writer can serve all nine form classes,
    // which have no common base visible to this template.
    AddRtfKeltLine(TLORtfKelt(Form ? Form->Kelt : nullptr), Lines);
    Lines.append(QStringLiteral("\\par\\par"));
    // AddRtfSignaturesBt, unlike the other eight signature functions, does not switch to centred
    // paragraphs itself, so it is done here. Moving this out of the condition would give the other
    // deeds the centring line and empty paragraph twice.
    if (Type == tlotBtTársaságiSzerződés) {
        Lines.append(SCentred);
        Lines.append(SPar);
    }
    // Runs at once, inside this call, so the form pointer captured by the BuildDeed lambdas only
    // has to live as long as the build.
    Signatures(Lines);
    AddRtfCountersignBlock(TLORtfNode(Form ? Form->Ellenjegyzés : nullptr), Lines);
    Lines.append(SPar);
    // Ends the document, so nothing may be appended after it.
    AddRtfClosing(Lines);
}

// One signature: the dotted line, the name lines, an empty paragraph.
void AddSignature(TTermészetesSzemély *Natural, TCégmutató *Firm, const QString &Dots, QStringList &Lines)
{
    Lines.append(Dots + SPar);
    if (Filled(Natural))
        AddRtfPersonNameLine(TLORtfPerson(Natural), Lines);
    else if (Filled(Firm))
        AddRtfFirmLines(TLORtfFirm(Firm), Lines);
    else
        Lines.append(RtfEscape(QStringLiteral(u"Név:")) + SPar);
    // The empty paragraph that separates this block from the next signature or from the
    // countersignature.
    Lines.append(SPar);
}

// Splits a TSzemély into its natural-person and firm halves. A null person gives two null pointers
// and so ends in the blank "Név:" block instead of being skipped.
void AddPersonSignature(TSzemély *Person, const QString &Dots, QStringList &Lines)
{
    AddSignature(Person ? Person->TermészetesSzemély : nullptr, Person ? Person->Cégmutató : nullptr, Dots, Lines);
}

// Four dots are used for the list-based signatures, Vhi and EZrt; three dots for EKft, Ec and
// EVhi. The split does not follow the number of signers, since EZrt has a single one.
const QString SFourDots = QStringLiteral("....");
const QString SThreeDots = QStringLiteral("...");

// TMember is the element class expected in the sequence. The person's data is reached through that
// class, so each caller names its own.
template <class TMember>
void AddListSignatures(TLOSequence *Members, QStringList &Lines)
{
    // The null test sits in the loop condition, so a missing list simply yields no signatures.
    for (int i = 0; Members && i < Members->Count(); ++i) {
        // An item of another class makes the cast return null. It still gets a blank block, so the
        // number of blocks equals Count().
        auto *member = dynamic_cast<TMember *>(Members->Items(i));
        AddPersonSignature(member ? member->SzemélyAdatok : nullptr, SFourDots, Lines);
    }
}

} // namespace

// Returns the unescaped title, ready for display outside RTF. A form without a row gives an empty
// string.
QString DeedTitle(TLOType Form)
{
    const TFormTexts *texts = FormTexts(Form);
    return texts ? S(texts->Title) : QString();
}

QString DeedPreamble(TLOType Form)
{
    const TFormTexts *texts = FormTexts(Form);
    return texts ? S(texts->Preamble) : QString();
}

// A switch is needed because each table is a different TChapter type and can't be held in one
// lookup array. A new form has to be added here as well as in BuildLODeed. Unknown types give an
// empty list.
QStringList DeedChapterHeadings(TLOType Form)
{
    switch (Form) {
    case tlotBtTársaságiSzerződés: return HeadingsOf(SBtChapters);
    case tlotKftTársaságiSzerződés: return HeadingsOf(SKftChapters);
    case tlotEgyszemélyesKftAlapítóOkirat: return HeadingsOf(SEKftChapters);
    case tlotZrtAlapszabály: return HeadingsOf(SZrtChapters);
    case tlotEgyszemélyesZrtAlapszabály: return HeadingsOf(SEZrtChapters);
    case tlotKKTTársaságiSzerződés: return HeadingsOf(SKktChapters);
    case tlotEgyéniCégAlapítóOkirat: return HeadingsOf(SEcChapters);
    case tlotVégrehajtóiIrodaAlapítóOkirat: return HeadingsOf(SVhiChapters);
    case tlotEszVégrehajtóiIrodaAlapítóOkirat: return HeadingsOf(SEVhiChapters);
    default: return {};
    }
}

// Public entry to the fixed table, also used by the VK_FIXED rows. A number that isn't in the
// table adds nothing. It writes the body only, because the heading belongs to the deed's own
// chapter table.
void AddRtfFixedChapter(int Number, QStringList &Lines)
{
    for (const TFixedChapter &chapter : SFixedChapters) {
        if (chapter.Number != Number)
            continue;
        // Counts from 1 in each chapter. Fixed chapter 1 has five texts and so gets the numbers 1
        // to 5, and fixed chapter 5 gets 1 and 2.
        int paragraph = 0;
        for (const TFixedText &text : chapter.Texts) {
            ++paragraph;
            // RtfNumbered is given the raw text, along with a flag that is true for the first
            // paragraph only. The plain branch escapes the text and adds the paragraph end itself.
            if (chapter.Numbered)
                Lines.append(RtfNumbered(QString::number(paragraph), TextOf(text), paragraph == 1));
            else
                Lines.append(RtfPlainOpening() + RtfEscape(TextOf(text)) + SPar);
        }
    }
}

// --- signatures

void AddRtfSignaturesBt(TBTTagok *GeneralPartners, TBTTagok *LimitedPartners, QStringList &Lines)
{
    AddListSignatures<TBTTag>(GeneralPartners ? GeneralPartners->Tag.get() : nullptr, Lines);
    AddListSignatures<TBTTag>(LimitedPartners ? LimitedPartners->Tag.get() : nullptr, Lines);
}

// Opens with the centred paragraph settings and an empty paragraph, which then apply to the blocks
// that follow. With no members just these two lines are written.
void AddRtfSignaturesKft(TKFTTagok *Members, QStringList &Lines)
{
    Lines << SCentred << SPar;
    AddListSignatures<TKFTTag>(Members ? Members->Tag.get() : nullptr, Lines);
}

// The sole founder always gets one block, blank if Founder is null, whereas an empty member list
// in the Kft deed gives none.
void AddRtfSignaturesEKft(TEKFTTag *Founder, QStringList &Lines)
{
    Lines << SCentred << SPar;
    AddPersonSignature(Founder ? Founder->SzemélyAdatok : nullptr, SThreeDots, Lines);
}

// Same scheme as Kft, but the sequence is held in Részvényes and its items are TZRTTag.
void AddRtfSignaturesZrt(TZRTTagok *Shareholders, QStringList &Lines)
{
    Lines << SCentred << SPar;
    AddListSignatures<TZRTTag>(Shareholders ? Shareholders->Részvényes.get() : nullptr, Lines);
}

// One block even without a shareholder, with four dots as in the list-based deeds.
void AddRtfSignaturesEZrt(TEZRTTag *Shareholder, QStringList &Lines)
{
    Lines << SCentred << SPar;
    AddPersonSignature(Shareholder ? Shareholder->SzemélyAdatok : nullptr, SFourDots, Lines);
}

void AddRtfSignaturesKkt(TKKTTagok *Members, QStringList &Lines)
{
    Lines << SCentred << SPar;
    AddListSignatures<TKKTTag>(Members ? Members->Tag.get() : nullptr, Lines);
}

// Goes to AddSignature directly, since the data here is a TSzemélyAdatok and not the TSzemély that
// AddPersonSignature expects. The null firm means that only a natural person's name can be
// printed.
void AddRtfSignaturesEc(TECTag *Member, QStringList &Lines)
{
    Lines << SCentred << SPar;
    TSzemélyAdatok *person = Member ? Member->SzemélyAdatok : nullptr;
    AddSignature(person ? person->TermészetesSzemély : nullptr, nullptr, SThreeDots, Lines);
}

// Has its own loop because AddListSignatures needs a TSzemély, and these members carry a
// TVHISzemélyAdatok. The behaviour is otherwise the same: a null list writes no blocks, and an
// item of another class gets a blank one.
void AddRtfSignaturesVhi(TVHITagok *Members, QStringList &Lines)
{
    Lines << SCentred << SPar;
    for (int i = 0; Members && Members->Tag && i < Members->Tag->Count(); ++i) {
        auto *member = dynamic_cast<TVHITag *>(Members->Tag->Items(i));
        TVHISzemélyAdatok *person = member ? member->SzemélyAdatok : nullptr;
        AddSignature(person ? person->TermészetesSzemély : nullptr, nullptr, SFourDots, Lines);
    }
}

// Single-founder version of the Vhi signatures: one block, natural person only, with three dots.
void AddRtfSignaturesEVhi(TEVHITag *Founder, QStringList &Lines)
{
    Lines << SCentred << SPar;
    TVHISzemélyAdatok *person = Founder ? Founder->SzemélyAdatok : nullptr;
    AddSignature(person ? person->TermészetesSzemély : nullptr, nullptr, SThreeDots, Lines);
}

// --- the nine deeds

void BuildDeedBt(TBtTársaságiSzerződés *Form, QStringList &Lines)
{
    Assemble(Bt, Form, SBtChapters,
             [Form](QStringList &L) { AddRtfSignaturesBt(Form ? Form->Beltagok : nullptr, Form ? Form->Kültagok : nullptr, L); },
             Lines);
}

void BuildDeedKft(TKftTársaságiSzerződés *Form, QStringList &Lines)
{
    Assemble(Kft, Form, SKftChapters, [Form](QStringList &L) { AddRtfSignaturesKft(Form ? Form->Tagok : nullptr, L); },
             Lines);
}

// Type, table and signature function all have to be the EKft ones. The compiler checks the table
// and the Alapító field against the form class, but not the EKft type value.
void BuildDeedEKft(TEgyszemélyesKftAlapítóOkirat *Form, QStringList &Lines)
{
    Assemble(EKft, Form, SEKftChapters,
             [Form](QStringList &L) { AddRtfSignaturesEKft(Form ? Form->Alapító : nullptr, L); }, Lines);
}

void BuildDeedZrt(TZrtAlapszabály *Form, QStringList &Lines)
{
    Assemble(Zrt, Form, SZrtChapters,
             [Form](QStringList &L) { AddRtfSignaturesZrt(Form ? Form->Részvényesek : nullptr, L); }, Lines);
}

void BuildDeedEZrt(TEgyszemélyesZrtAlapszabály *Form, QStringList &Lines)
{
    Assemble(EZrt, Form, SEZrtChapters,
             [Form](QStringList &L) { AddRtfSignaturesEZrt(Form ? Form->Részvényes : nullptr, L); }, Lines);
}

void BuildDeedKkt(TKKTTársaságiSzerződés *Form, QStringList &Lines)
{
    Assemble(Kkt, Form, SKktChapters, [Form](QStringList &L) { AddRtfSignaturesKkt(Form ? Form->Tagok : nullptr, L); },
             Lines);
}

void BuildDeedEc(TEgyéniCégAlapítóOkirat *Form, QStringList &Lines)
{
    Assemble(Ec, Form, SEcChapters, [Form](QStringList &L) { AddRtfSignaturesEc(Form ? Form->Tag : nullptr, L); }, Lines);
}

void BuildDeedVhi(TVégrehajtóiIrodaAlapítóOkirat *Form, QStringList &Lines)
{
    Assemble(Vhi, Form, SVhiChapters, [Form](QStringList &L) { AddRtfSignaturesVhi(Form ? Form->Tagok : nullptr, L); },
             Lines);
}

// Uses the EVhi signature function, which takes a single founder, although several chapters of
// this deed share their writers with Vhi.
void BuildDeedEVhi(TEszVégrehajtóiIrodaAlapítóOkirat *Form, QStringList &Lines)
{
    Assemble(EVhi, Form, SEVhiChapters,
             [Form](QStringList &L) { AddRtfSignaturesEVhi(Form ? Form->Alapító : nullptr, L); }, Lines);
}

// Main entry. The type reported by the root decides which one of its nine sub-forms is read, and
// the others are ignored. A null root or a type outside the nine gives an empty list without even
// an RTF header, so callers can tell from emptiness that no deed was produced. The sub-forms are
// only read, and ownership stays where it was.
QStringList BuildLODeed(TLétesítőOkirat *Root)
{
    QStringList lines;
    if (!Root)
        return lines;
    // Each case must pair the type with the sub-form of the same kind. The field names don't all
    // mirror the enumerators, as with ESzKftAlapítóOkirat for tlotEgyszemélyesKftAlapítóOkirat,
    // but a wrong field would fail to compile because each BuildDeed function takes its own class.
    switch (Root->GetLOType()) {
    case tlotBtTársaságiSzerződés: BuildDeedBt(Root->BtTársaságiSzerződés, lines); break;
    case tlotKftTársaságiSzerződés: BuildDeedKft(Root->KftTársaságiSzerződés, lines); break;
    case tlotEgyszemélyesKftAlapítóOkirat: BuildDeedEKft(Root->ESzKftAlapítóOkirat, lines); break;
    case tlotZrtAlapszabály: BuildDeedZrt(Root->ZrtAlapszabály, lines); break;
    case tlotEgyszemélyesZrtAlapszabály: BuildDeedEZrt(Root->EgyszemélyesZrtAlapszabály, lines); break;
    case tlotKKTTársaságiSzerződés: BuildDeedKkt(Root->KKTTársaságiSzerződés, lines); break;
    case tlotEgyéniCégAlapítóOkirat: BuildDeedEc(Root->EgyéniCégAlapítóOkirat, lines); break;
    case tlotVégrehajtóiIrodaAlapítóOkirat: BuildDeedVhi(Root->VégrehajtóiIrodaAlapítóOkirat, lines); break;
    case tlotEszVégrehajtóiIrodaAlapítóOkirat: BuildDeedEVhi(Root->EszVégrehajtóiIrodaAlapítóOkirat, lines); break;
    default: break;
    }
    return lines;
}

} // namespace Uvk4LORTF
