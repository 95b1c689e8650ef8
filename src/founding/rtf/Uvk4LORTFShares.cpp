// The business share and transfer of shares chapters.

#include "founding/rtf/Uvk4LORTFChapterKit.h"
#include "founding/rtf/Uvk4LORTFChapters.h"
#include "founding/rtf/Uvk4LORTFLegalTexts.h"

#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

#include "framework/model/UTextUtils.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

// Appends the RTF lines for business shares, for their transfer and for the transfer of stock. The
// two AddRtfBusinessShare overloads reduce their members to TOwnShare records, and
// AddBusinessShare prints the own shares and then the joint ones under one running number. The
// transfer chapters are numbered captions followed by a) and b) alternatives marked from the
// model. Text tables of the same structure supply the wording for the Kft and for the executor's
// office. The order of the lines matters, since items without an opening of their own keep the
// indents set before them.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// --- business share

struct TBusinessShareTexts
{
    // Definition is point 1 for forms with several members, OneMember the whole chapter for a
    // single one. The captions label the owner of an own share and the holders of a joint one.
    const char16_t *Definition;
    const char16_t *NameCaption;
    const char16_t *EntitledCaption;
    const char16_t *OneMember;
};

// OneMember repeats the first sentence of Definition word for word, so a correction to one belongs
// in the other as well. The same holds for the office table below.
constexpr TBusinessShareTexts SKftShareTexts = {
    u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész, amely a társaság "
    u"bejegyzésével keletkezik. Egy üzletrésznek több jogosultja is lehet, ezek a személyek a társasággal szemben "
    u"egy tagnak számítanak; jogaikat - ideértve a társasági szerződés megkötését is - csak közös képviselőjük "
    u"útján gyakorolhatják, és a tagot terhelő kötelezettségekért egyetemlegesen kötelesek helytállni. A közös "
    u"képviselőt a jogosultak maguk közül választják meg a tulajdoni hányaduk szerinti szavazati jog gyakorlásával.",
    u"a tag neve (elnevezése)",
    u"üzletrész jogosultjainak neve (elnevezése)",
    u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész, amely a társaság "
    u"bejegyzésével keletkezik.",
};

constexpr TBusinessShareTexts SOfficeShareTexts = {
    u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész, amely a végrehajtói iroda "
    u"bejegyzésével keletkezik. Egy üzletrésznek több jogosultja is lehet, ezek a személyek a végrehajtói irodával "
    u"szemben egy tagnak számítanak; jogaikat - ideértve az alapító okirat megkötését is - csak közös képviselőjük "
    u"útján gyakorolhatják, és a tagot terhelő kötelezettségekért egyetemlegesen kötelesek helytállni. A közös "
    u"képviselőt a jogosultak maguk közül választják meg a tulajdoni hányaduk szerinti szavazati jog gyakorlásával.",
    u"a tag neve",
    u"üzletrész jogosultjainak neve",
    u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész, amely a végrehajtói iroda "
    u"bejegyzésével keletkezik.",
};

constexpr char16_t SMértékIgazodik[] = u"Az üzletrész mértéke a tagok törzsbetétjéhez igazodik.";
// Corrected from the model text's "A üzletrészek" (see LegalErrata).
constexpr char16_t SMegoszlás[] = u"Az üzletrészek megoszlása:";
constexpr char16_t STagÜzletrésze[] = u"A tag üzletrésze";
constexpr char16_t SÖnálló[] = u"Önálló üzletrész esetén:";
constexpr char16_t SKözös[] = u"Közös üzletrész esetén:";
constexpr char16_t SMérték[] = u"üzletrész mértéke";
constexpr char16_t SKépviselőNeve[] = u"közös képviselő neve";
constexpr char16_t SKépviselőLakcíme[] = u"közös képviselő lakcíme.";

// A member's own share and the name it is printed with.
struct TOwnShare
{
    // The pointers are borrowed from the model, which must outlive the record. The builders set
    // one of the two person pointers and pass nullptr for the other, and AddBusinessShare tests
    // Person first.
    TÖnálló *Share;
    TSzemély *Person;              // Kft
    TVHISzemélyAdatok *OfficePerson; // executor's office
};

// Adds the blank that parts the label from its text. It sets no indents, so the first item of a
// level needs RtfOpening before it.
QString Label(const char *Letters)
{
    return RtfItemLabel(QLatin1String(Letters)) + QLatin1Char(' ');
}

// Own and joint shares both use this heading, so the caller has to keep one counter for the two
// kinds.
QString EntryHeading(int Number)
{
    return RtfOpening(-520, 880) + QLatin1Char(' ') + QStringLiteral("3.%1.\\tab ").arg(Number) + RtfEscape(S(STagÜzletrésze))
           + QStringLiteral("\\par");
}

// Measure can be null: for joint shares the text is built as an argument even when the Filled test
// beside it fails.
QString Percent(TvkNodeHandler *Measure)
{
    return FormatRtfNumber(TextOf(Measure)) + QLatin1Char('%');
}

// Start is finished RTF and goes in as it is; just Text is escaped. Passing a label through the
// escape would print its control words as text.
QString Plain(const QString &Start, const char16_t *Text)
{
    return Start + RtfEscape(S(Text)) + QStringLiteral("\\par");
}

// The unfilled half a) of an entry. It goes before a joint share, and into the blank entry, so
// that each entry shows both kinds of share.
void AddEmptyOwn(const TBusinessShareTexts &Texts, QStringList &Lines)
{
    Lines.append(Plain(RtfOpening(-360, 1240) + Label("a"), SÖnálló));
    Lines.append(Plain(RtfOpening(-480, 1720) + Label("aa"), SMérték));
    Lines.append(Plain(Label("ab"), Texts.NameCaption));
}

// The unfilled half b), printed after an own share and in the blank entry. The "b" line returns to
// the outer indents before "ba" steps in again, and "bb" to "bd" keep those of "ba".
void AddEmptyJoint(const TBusinessShareTexts &Texts, QStringList &Lines)
{
    Lines.append(Plain(RtfOpening(-360, 1240) + Label("b"), SKözös));
    Lines.append(Plain(RtfOpening(-480, 1720) + Label("ba"), SMérték));
    Lines.append(Plain(Label("bb"), Texts.EntitledCaption));
    Lines.append(Plain(Label("bc"), SKépviselőNeve));
    Lines.append(Plain(Label("bd"), SKépviselőLakcíme));
}

void AddBusinessShare(const QList<TOwnShare> &Own, TKözösÜzletrész *Joint, const TBusinessShareTexts &Texts,
                      QStringList &Lines)
{
    Lines.append(RtfNumbered(QStringLiteral("1"), S(Texts.Definition), true));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(SMértékIgazodik), false));
    Lines.append(RtfNumbered(QStringLiteral("3"), S(SMegoszlás), false));

    // Counts printed entries, not members. With three members of whom the second has no share,
    // plus one joint share, the entries are 3.1, 3.2 and 3.3.
    int n = 0;
    for (const TOwnShare &own : Own) {
        // A member who holds just a part of a joint share has no own share filled and must not use
        // up a number here.
        if (!Filled(own.Share))
            continue;
        Lines.append(EntryHeading(++n));
        Lines.append(Plain(RtfOpening(-360, 1240) + Label("a"), SÖnálló));
        // \line breaks the line without ending the paragraph, so the percentage stands under its
        // caption with the same indents.
        Lines.append(RtfOpening(-480, 1720) + Label("aa") + RtfEscape(S(SMérték)) + QStringLiteral("\\line\\b\\cf1 ")
                     + RtfEscape(Percent(own.Share->ÜzletrészMértéke)) + QStringLiteral("\\cf0\\b0\\par"));
        // Stays null when no usable name turns up, and the caption line is printed all the same.
        TvkNodeHandler *name = nullptr;
        // As in the profit chapter, a natural person's name goes first and a firm's name steps in
        // when that is blank.
        if (own.Person) {
            TTermészetesSzemély *natural = own.Person->TermészetesSzemély;
            TCégmutató *firm = own.Person->Cégmutató;
            if (natural && Filled(natural->Név))
                name = natural->Név;
            else if (firm && Filled(firm->Elnevezés))
                name = firm->Elnevezés;
        } else if (own.OfficePerson && own.OfficePerson->TermészetesSzemély) {
            // The record of an office member is read for a natural person alone, so there is no
            // firm to fall back on.
            name = own.OfficePerson->TermészetesSzemély->Név;
        }
        Lines.append(Label("ab") + RtfCaptioned(S(Texts.NameCaption), name));
        AddEmptyJoint(Texts, Lines);
    }

    // A missing Joint or a missing sequence inside it gives an empty list, so the loop below needs
    // no null tests of its own.
    const QList<TLOParentedNodeHandler *> joint =
        Joint && Joint->Üzletrész ? Joint->Üzletrész->List() : QList<TLOParentedNodeHandler *>();
    for (TLOParentedNodeHandler *item : joint) {
        auto *share = dynamic_cast<TKözös *>(item);
        if (!share || !Filled(share))
            continue;
        // Goes on from the last own share instead of starting again at 3.1.
        Lines.append(EntryHeading(++n));
        AddEmptyOwn(Texts, Lines);
        Lines.append(Plain(RtfOpening(-360, 1240) + Label("b"), SKözös));
        Lines.append(RtfOpening(-480, 1720) + Label("ba")
                     + RtfCaptioned(S(SMérték), Filled(share->ÜzletrészMértéke), Percent(share->ÜzletrészMértéke)));
        Lines.append(Plain(Label("bb"), Texts.EntitledCaption));
        TLOSequence *names = share->Jogosultak ? share->Jogosultak->TagNév.get() : nullptr;
        // A name list that has not been changed prints nothing, so the blank item that the model
        // may hold does not show up as an empty line.
        if (names && names->Changed()) {
            // One opening serves the whole list of names, as each name line ends with \par and
            // sets no indents.
            Lines.append(RtfOpening(-600, 2320));
            for (int j = 0; j < names->Count(); ++j)
                Lines.append(QStringLiteral("\\i bb") + IntToItemLetters(j + 1) + QStringLiteral(")\\i0\\tab\\b\\cf1 ")
                             + RtfEscape(TextOf(names->Items(j))) + QStringLiteral("\\cf0\\b0\\par"));
        }
        TKözösKépviselő *representative = share->KözösKépviselő;
        // The opening is needed again because the name list may have moved the indent to 2320;
        // without it "bc" and "bd" would line up with the names.
        Lines.append(RtfOpening(-480, 1720) + Label("bc")
                     + RtfCaptioned(S(SKépviselőNeve), representative ? representative->Név : nullptr));
        // Without a representative the name and the address are passed as null, and both captions
        // are still printed.
        Lines.append(Label("bd")
                     + RtfCaptionedAddress(S(SKépviselőLakcíme), representative ? representative->Lakcím : nullptr));
    }

    // Reached with no filled share of either kind. One blank entry 3.1 with both halves keeps the
    // form complete.
    if (n == 0) {
        Lines.append(EntryHeading(1));
        AddEmptyOwn(Texts, Lines);
        AddEmptyJoint(Texts, Lines);
    }
}

// --- transfer of shares

struct TShareTransferTexts
{
    // Free is point 1 of the transfer chapter. OutsiderCaption begins the sentence of point 3, and
    // the two consent texts are the endings offered under a) and b).
    const char16_t *Free;
    const char16_t *OutsiderCaption;
    const char16_t *ConsentNeeded;
    const char16_t *ConsentNotNeeded;
};

constexpr TShareTransferTexts SKftTransferTexts = {
    u"Az üzletrész a társaság tagjaira szabadon átruházható.",
    u"Az üzletrész kívülálló személyre történő átruházásához",
    u"a taggyűlés (a társaság) beleegyezése szükséges.",
    u"a taggyűlés (a társaság) beleegyezése nem szükséges.",
};

constexpr TShareTransferTexts SOfficeTransferTexts = {
    u"Az üzletrész a végrehajtói iroda tagjaira szabadon átruházható.",
    u"Az üzletrész kívülálló végrehajtóra történő átruházásához",
    u"a taggyűlés (a végrehajtói iroda) beleegyezése szükséges.",
    u"a taggyűlés (a végrehajtói iroda) beleegyezése nem szükséges.",
};

// This text and the next continue the sentence on pre-emption from LegalTextPreEmption, so they
// have to fit its ending.
constexpr char16_t SPreEmptionInOrder[] = u"jogosultság a fenti sorrendben illeti meg.";
constexpr char16_t SPreEmptionNone[] = u"jogosultság nem illeti meg.";
constexpr char16_t SOtherGrounds[] = u"Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen";
constexpr char16_t SOtherTransferable[] = u"az üzletrész átruházható.";
constexpr char16_t SOtherNotTransferable[] = u"az üzletrész nem ruházható át.";
constexpr char16_t SDivision[] = u"Az üzletrész felosztásához a taggyűlés hozzájárulása szükséges.";

constexpr char16_t SStockCaption[] = u"A részvények átruházásához";
constexpr char16_t SStockNoConsent[] = u"a részvénytársaság beleegyezésére nincs szükség.";
constexpr char16_t SStockConsent[] =
    u"a részvénytársaság beleegyezésére van szükség a Polgári Törvénykönyvről szóló 2013. évi V. törvény (a "
    u"továbbiakban: Ptk.) 3:220 §-ában meghatározott módon.";
constexpr char16_t SRefusalCaption[] = u"A társasági beleegyezés megtagadásának oka(i):";

constexpr char16_t SOfficeOwnShare[] = u"Az egyszemélyes végrehajtói iroda a saját üzletrészét nem szerezheti meg.";
constexpr char16_t SOfficeNewMembers[] =
    u"Ha az egyszemélyes végrehajtói iroda az üzletrész felosztása vagy a törzstőke felemelése folytán új tagokkal "
    u"egészül ki és így többszemélyessé válik, a tagok kötelesek az alapító okiratot módosítani.";

// Carries the indents for the a) and b) pair. It has to come first, since b) is printed with a
// bare label.
QString FirstAlternative()
{
    return RtfOpening(-360, 720) + RtfItemLabel(QStringLiteral("a"));
}

// Marks a) for "true", b) for "false", neither for an empty element.
void AddBooleanAlternatives(TLOXMLBoolean *Value, const QString &True, const QString &False, QStringList &Lines)
{
    Lines.append(RtfAlternative(FirstAlternative(), True, Value && Value->IsTrue()));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")), False, Value && Value->IsFalse()));
}

} // namespace

// Collects an entry for each Kft member, with or without a share; leaving out the empty ones is up
// to AddBusinessShare. Null members still lead to a full chapter, from the joint shares or the
// blank entry.
void AddRtfBusinessShare(TKFTTagok *Members, TKözösÜzletrész *Joint, QStringList &Lines)
{
    QList<TOwnShare> own;
    if (Members && Members->Tag)
        for (TLOParentedNodeHandler *item : Members->Tag->List())
            if (auto *member = dynamic_cast<TKFTTag *>(item))
                own.append({member->Üzletrész, member->SzemélyAdatok, nullptr});
    AddBusinessShare(own, Joint, SKftShareTexts, Lines);
}

// Differs from the Kft overload in filling OfficePerson instead of Person, because the office's
// member data has its own type.
void AddRtfBusinessShare(TVHITagok *Members, TKözösÜzletrész *Joint, QStringList &Lines)
{
    QList<TOwnShare> own;
    if (Members && Members->Tag)
        for (TLOParentedNodeHandler *item : Members->Tag->List())
            if (auto *member = dynamic_cast<TVHITag *>(item))
                own.append({member->Üzletrész, nullptr, member->SzemélyAdatok});
    AddBusinessShare(own, Joint, SOfficeShareTexts, Lines);
}

void AddRtfBusinessShareOneMember(TLOType Form, QStringList &Lines)
{
    // Just the one-member office form selects the office wording; each other value of Form falls
    // back to the Kft text.
    const TBusinessShareTexts &texts =
        Form == tlotEszVégrehajtóiIrodaAlapítóOkirat ? SOfficeShareTexts : SKftShareTexts;
    Lines.append(RtfPlainOpening() + RtfEscape(S(texts.OneMember)) + QStringLiteral("\\par"));
}

void AddRtfShareTransfer(TÜzletrészÁtruházás *Handler, TLOType Form, QStringList &Lines)
{
    // Tests the office form with several members, not the one-member form tested above. The flag
    // picks the text table and the variant of the pre-emption text together, so points 1 to 3 use
    // the same wording.
    const bool office = Form == tlotVégrehajtóiIrodaAlapítóOkirat;
    const TShareTransferTexts &texts = office ? SOfficeTransferTexts : SKftTransferTexts;

    Lines.append(RtfNumbered(QStringLiteral("1"), S(texts.Free), true));
    Lines.append(RtfNumbered(QStringLiteral("2"), LegalTextPreEmption(office), false));
    // A missing handler is passed on as a null flag, which leaves both endings unmarked. The
    // points on consent and on other grounds follow the same pattern.
    AddBooleanAlternatives(Handler ? Handler->ElővásárlásiJog : nullptr, S(SPreEmptionInOrder), S(SPreEmptionNone),
                           Lines);
    Lines.append(RtfNumbered(QStringLiteral("3"), S(texts.OutsiderCaption), true));
    AddBooleanAlternatives(Handler ? Handler->KívülállóraÁtruházáshozBelegyezésSzükséges : nullptr,
                           S(texts.ConsentNeeded), S(texts.ConsentNotNeeded), Lines);
    Lines.append(RtfNumbered(QStringLiteral("4"), S(SOtherGrounds), true));
    AddBooleanAlternatives(Handler ? Handler->EgyébJogcímenÁtruházható : nullptr, S(SOtherTransferable),
                           S(SOtherNotTransferable), Lines);
    Lines.append(RtfNumbered(QStringLiteral("5"), S(SDivision), true));
}

void AddRtfStockTransfer(TRészvényÁtruházás *Handler, QStringList &Lines)
{
    TTrueBoolean *noConsent = Handler ? Handler->KívülállóraÁtruházáshozBelegyezésNemSzükséges : nullptr;
    // Unlike the business share flags, this one has two outcomes: a missing handler or flag counts
    // as consent being needed. One of a) and b) is therefore marked in each case.
    const bool free = noConsent && noConsent->IsTrue();
    Lines.append(RtfNumbered(QStringLiteral("1"), S(SStockCaption), true));
    Lines.append(RtfAlternative(FirstAlternative(), S(SStockNoConsent), free));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")), S(SStockConsent), !free));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(SRefusalCaption), true));
    // Sets the indents for the list of reasons and is appended even if none follows.
    Lines.append(RtfOpening(-360, 720));
    // The model keeps one empty reason at least: with nothing filled the caption stands alone.
    TLOSequence *reasons = Handler ? Handler->MegtagadásOka.get() : nullptr;
    if (reasons && reasons->Changed())
        for (int i = 0; i < reasons->Count(); ++i)
            Lines.append(RtfEntryLabel(i + 1) + QLatin1Char(' ') + RtfEscape(TextOf(reasons->Items(i)))
                         + QStringLiteral("\\par"));
}

// Both points are fixed text, so this chapter reads nothing from the model and comes out the same
// for each document.
void AddRtfOfficeOperationOneMember(QStringList &Lines)
{
    Lines.append(RtfNumbered(QStringLiteral("1"), S(SOfficeOwnShare), true));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(SOfficeNewMembers), false));
}

} // namespace Uvk4LORTF
