// The auditor chapter and the closing provisions of every form.

#include "founding/rtf/Uvk4LORTFGovernance.h"

#include "founding/rtf/Uvk4LORTFChapterKit.h"
#include "founding/rtf/Uvk4LORTFLegalTexts.h"

#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

// Builds the auditor chapter and the closing paragraphs of the founding deeds as RTF strings
// appended to the caller's list. The auditor functions all end in AddAuditorLines, which prints
// the same fourteen lines whether or not there is data; its callers choose only the opening
// sentence and the firm-name caption. AddRtfClosingProvisions picks paragraphs by form and hands
// forms without a publication notice to AddRtfClosingProvisionsFixed. Order matters throughout:
// many lines carry no paragraph opening and keep the indent set by an earlier line, so none can be
// moved on its own.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// Needed only on lines assembled by hand from RtfEscape; lines made by the caption helpers get
// nothing appended here.
const QString SPar = QStringLiteral("\\par");

// The blank ends any control word that closes Start. Without it the first letters of the caption
// would be read as part of that control word.
QString Item(const QString &Start, const QString &Caption, TvkNodeHandler *Handler)
{
    return Start + QLatin1Char(' ') + RtfCaptioned(Caption, Handler);
}

QString AddressItem(const QString &Start, const QString &Caption, TvkNodeHandler *Address)
{
    return Start + QLatin1Char(' ') + RtfCaptionedAddress(Caption, Address);
}

// The date is formatted before the call even when Date is null, so TextOf and FormatRtfDate both
// have to accept a missing date.
QString DateItem(const QString &Start, const QString &Caption, TvkNodeHandler *Date)
{
    return Start + QLatin1Char(' ') + RtfCaptioned(Caption, Filled(Date), FormatRtfDate(TextOf(Date)));
}

QString L(const char *Letters)
{
    return RtfItemLabel(QLatin1String(Letters));
}

// A null Handler, or one lacking the person or the firm, still yields the full set of lines: null
// nodes go to the caption helpers and the form keeps its blank fields. Both the a) and b) blocks
// are printed, with no choice between person and firm.
void AddAuditorLines(TKönyvvizsgáló *Handler, QStringList &Lines, const QString &Opening, const QString &FirmNameCaption)
{
    TKönyvvizsgálóTermészetesSzemély *person = Handler ? Handler->TermészetesSzemély : nullptr;
    TKönyvvizsgálóCégmutató *firm = Handler ? Handler->Cégmutató : nullptr;
    // Reached through the firm, so a missing firm also empties bd), be) and bf).
    TKönyvvizsgálóTermészetesSzemély *responsible = firm ? firm->FelelősSzemély : nullptr;
    Lines.append(RtfPlainOpening() + RtfEscape(Opening) + SPar);
    Lines.append(RtfOpening(-360, 360) + L("a") + QLatin1Char(' ')
                 + RtfEscape(QStringLiteral(u"Természetes személy könyvvizsgáló adatai:")) + SPar);
    Lines.append(Item(RtfOpening(-480, 840) + L("aa"), QStringLiteral(u"Név"), person ? person->Név : nullptr));
    // No opening here: RTF keeps paragraph settings until they are changed, so ab) and ac) share
    // the indent set by aa).
    Lines.append(AddressItem(L("ab"), QStringLiteral(u"Lakcím"), person ? person->Lakcím : nullptr));
    Lines.append(Item(L("ac"), QStringLiteral(u"Kamarai nyilvántartási száma"),
                      person ? person->KamaraiNyilvántartásiSzám : nullptr));
    // Back to the outer indent after the aa) to ac) lines; without this opening b) would be
    // printed as one more sub-item.
    Lines.append(RtfOpening(-360, 360) + L("b") + QLatin1Char(' ')
                 + RtfEscape(QStringLiteral(u"Könyvvizsgáló szervezet adatai:")) + SPar);
    Lines.append(Item(RtfOpening(-480, 840) + L("ba"), FirmNameCaption, firm ? firm->Elnevezés : nullptr));
    Lines.append(Item(L("bb"), QStringLiteral(u"Cég esetén cégjegyzékszám"), firm ? firm->Cégjegyzékszám : nullptr));
    Lines.append(AddressItem(L("bc"), QStringLiteral(u"Székhely"), firm ? firm->Székhely : nullptr));
    Lines.append(Item(L("bd"),
                      QStringLiteral(u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy neve"),
                      responsible ? responsible->Név : nullptr));
    Lines.append(AddressItem(L("be"),
                             QStringLiteral(u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy "
                                            u"lakcíme"),
                             responsible ? responsible->Lakcím : nullptr));
    Lines.append(Item(L("bf"),
                      QStringLiteral(u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy kamarai "
                                     u"nyilvántartási száma"),
                      responsible ? responsible->KamaraiNyilvántartásiSzám : nullptr));
    // The dates belong to the appointment itself, so they are read from Handler and not from the
    // person or the firm. The opening returns to the outer level, and d) inherits it.
    Lines.append(DateItem(RtfOpening(-360, 360) + L("c"), QStringLiteral(u"A megbízatás kezdő időpontja"),
                          Handler ? Handler->MegbízatásKezdete : nullptr));
    Lines.append(DateItem(L("d"), QStringLiteral(u"A megbízatás megszűnésének időpontja"),
                          Handler ? Handler->MegbízatásVége : nullptr));
}

// --- closing provisions

constexpr char16_t SNoticePtk[] =
    u"Azokban az esetekben, amikor a Ptk. a társaságot kötelezi arra, hogy közleményt tegyen közzé, a társaság e "
    u"kötelezettségének";
// Names the Act in full and introduces the short form "Ptk.", which the later paragraphs of the
// two Kft deeds use without explanation. The other forms with a notice take the short sentence
// above.
constexpr char16_t SNoticeCode[] =
    u"Azokban az esetekben, amikor a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) a társaságot kötelezi "
    u"arra, hogy közleményt tegyen közzé, a társaság e kötelezettségének";
// This and the next text finish the sentence that the notice leaves open at "kötelezettségének",
// so a change of wording has to be checked against both notice variants.
constexpr char16_t SGazette[] = u"a Cégközlönyben tesz eleget.";
constexpr char16_t SWebsite[] = u"a társaság honlapján tesz eleget.";
// The Bt text speaks of the general partners ("beltag") separately, because only they declare that
// they bear no unlimited liability elsewhere; the Kkt text puts that declaration on all its
// natural-person members.
constexpr char16_t SDeclarationsBt[] =
    u"A természetes személy tagok kijelentik, hogy nagykorúak, továbbá a beltag(ok) kijelenti(k), hogy nem tagja(i) "
    u"olyan más gazdasági társaságnak, ahol felelőssége (felelősségük) korlátlan, és nem egyéni vállalkozó(k). A tagok "
    u"kijelentik továbbá, hogy eltiltás hatálya alatt nem állnak.";
constexpr char16_t SDeclarationsKkt[] =
    u"A természetes személy tagok kijelentik, hogy nagykorúak, továbbá nem tagjai olyan más gazdasági társaságnak, "
    u"ahol felelősségük korlátlan, és nem egyéni vállalkozók. Kijelentik továbbá, hogy eltiltás hatálya alatt nem "
    u"állnak.";
constexpr char16_t SManagersDeclare[] =
    u"Az ügyvezetésre és a képviseletre jogosult tagok kijelentik, hogy nem összeférhetetlenek, és nem állnak "
    u"eltiltás hatálya alatt.";
// The three law clauses differ in the name of the document: contract, deed or articles. Pick the
// one that matches the title of the form.
constexpr char16_t SLawContract[] =
    u"A jelen társasági szerződésben nem szabályozott kérdésekben a Ptk. rendelkezéseit kell alkalmazni.";
constexpr char16_t SLawDeed[] = u"A jelen alapító okiratban nem szabályozott kérdésekben a Ptk. rendelkezéseit kell alkalmazni.";
constexpr char16_t SLawArticles[] =
    u"A jelen alapszabályban nem szabályozott kérdésekben a Ptk. rendelkezéseit kell alkalmazni.";
constexpr char16_t SLiabilityEc[] =
    u"Az egyéni cég kötelezettségeiért elsősorban az egyéni cég felel vagyonával. Ha az egyéni cég vagyona a "
    u"követelést nem fedezi, a tag saját vagyonával korlátlanul felel.";
// "alapítói okiratban" of the model text corrected (see LegalErrata).
constexpr char16_t SLawOffice[] =
    u"A jelen alapító okiratban nem szabályozott kérdésekben a Polgári Törvénykönyvről szóló 2013. évi V. törvénynek a "
    u"korlátolt felelősségű társaságra és a bírósági végrehajtásról szóló 1994. évi LIII. törvénynek a végrehajtói "
    u"irodára vonatkozó rendelkezéseit kell alkalmazni.";

// Reset is true for the first paragraph of a chapter and for one that follows the indented notice
// places; it is false directly after another numbered paragraph, whose layout still holds.
QString Numbered(int Number, const QString &Text, bool Reset)
{
    return RtfNumbered(QString::number(Number), Text, Reset);
}

// The notice sentence as paragraph Number and its two places.
void AddNotice(int Number, bool Reset, const char16_t *Sentence, TKözleményHelye *Place, QStringList &Lines)
{
    Lines.append(Numbered(Number, S(Sentence), Reset));
    // With Place null neither alternative is marked as chosen, yet both are printed. The opening
    // changes the indent, which is why the paragraph after a notice must be added with Reset true.
    Lines.append(RtfAlternative(RtfOpening(-360, 720) + L("a"), S(SGazette), Place && Place->IsCégközlöny()));
    Lines.append(RtfAlternative(L("b"), S(SWebsite), Place && Place->IsSajátHonlap()));
}

} // namespace

// The fixed article "A " suits an EntityWord such as "társaság", giving "A társaság
// könyvvizsgálója:". A word that needs "Az" cannot go through here, so the sole-trader company
// passes its whole opening itself.
void AddRtfAuditor(TKönyvvizsgáló *Handler, QStringList &Lines, const QString &FirmNameCaption, const QString &EntityWord)
{
    AddAuditorLines(Handler, Lines, QStringLiteral("A ") + EntityWord + QStringLiteral(u" könyvvizsgálója:"),
                    FirmNameCaption);
}

// For example, tlotZrtAlapszabály gives "Elnevezése" and "társaság", while
// tlotVégrehajtóiIrodaAlapítóOkirat gives "Elnevezés" and "végrehajtói iroda". A form named in
// none of the tests gets "Elnevezés" and "társaság".
void AddRtfAuditorOf(TKönyvvizsgáló *Handler, TLOType Form, QStringList &Lines)
{
    if (Form == tlotEgyéniCégAlapítóOkirat) {
        AddRtfAuditorEc(Handler, Lines);
        return;
    }
    const bool longCaption = Form == tlotKftTársaságiSzerződés || Form == tlotEgyszemélyesKftAlapítóOkirat
                             || Form == tlotZrtAlapszabály;
    const bool office = Form == tlotVégrehajtóiIrodaAlapítóOkirat || Form == tlotEszVégrehajtóiIrodaAlapítóOkirat;
    AddRtfAuditor(Handler, Lines, longCaption ? QStringLiteral(u"Elnevezése") : QStringLiteral(u"Elnevezés"),
                  office ? QStringLiteral(u"végrehajtói iroda") : QStringLiteral(u"társaság"));
}

void AddRtfAuditorEc(TKönyvvizsgáló *Handler, QStringList &Lines)
{
    AddAuditorLines(Handler, Lines, QStringLiteral(u"Az egyéni cég könyvvizsgálója:"), QStringLiteral(u"Elnevezés"));
}

// Handler matters only to forms with a notice. Paragraph numbers are written out by hand in each
// case, so adding a paragraph means renumbering those after it.
void AddRtfClosingProvisions(TKözleményHelye *Handler, TLOType Form, QStringList &Lines)
{
    switch (Form) {
    case tlotBtTársaságiSzerződés:
    case tlotKKTTársaságiSzerződés:
        Lines.append(Numbered(1, S(Form == tlotBtTársaságiSzerződés ? SDeclarationsBt : SDeclarationsKkt), true));
        Lines.append(Numbered(2, S(SManagersDeclare), false));
        AddNotice(3, false, SNoticePtk, Handler, Lines);
        // The a) and b) places of the notice come just before, hence true; paragraphs 2 and 3
        // follow numbered ones and pass false.
        Lines.append(Numbered(4, S(SLawContract), true));
        break;
    case tlotKftTársaságiSzerződés:
        AddNotice(1, true, SNoticeCode, Handler, Lines);
        // The clause on becoming a one-member company takes number 2 and pushes the law clause to
        // 3; the one-member deed below has no such clause, so its law clause is 2.
        Lines.append(Numbered(2, LegalText(lpOneMemberKft), true));
        Lines.append(Numbered(3, S(SLawContract), false));
        break;
    case tlotEgyszemélyesKftAlapítóOkirat:
        AddNotice(1, true, SNoticeCode, Handler, Lines);
        Lines.append(Numbered(2, S(SLawDeed), true));
        break;
    case tlotZrtAlapszabály:
    case tlotEgyszemélyesZrtAlapszabály:
        AddNotice(1, true, SNoticePtk, Handler, Lines);
        Lines.append(Numbered(2, S(SLawArticles), true));
        break;
    default:
        AddRtfClosingProvisionsFixed(Form, Lines);
        break;
    }
}

// Can also be called directly, without a notice handler. A form not listed here, such as a Kft,
// leaves Lines unchanged.
void AddRtfClosingProvisionsFixed(TLOType Form, QStringList &Lines)
{
    switch (Form) {
    case tlotEgyéniCégAlapítóOkirat:
        Lines.append(Numbered(1, S(SLiabilityEc), true));
        Lines.append(Numbered(2, LegalText(lpLawEc), false));
        break;
    case tlotVégrehajtóiIrodaAlapítóOkirat:
        Lines.append(Numbered(1, LegalText(lpOneMemberOffice), true));
        Lines.append(Numbered(2, S(SLawOffice), false));
        break;
    case tlotEszVégrehajtóiIrodaAlapítóOkirat:
        // The only closing paragraph of this form, so it carries no number; the office with
        // several members prints the same text as paragraph 2.
        Lines.append(RtfPlainOpening() + RtfEscape(S(SLawOffice)) + SPar);
        break;
    default:
        break;
    }
}

} // namespace Uvk4LORTF
