// The general data and activities chapters.

#include "founding/rtf/Uvk4LORTFChapterKit.h"
#include "founding/rtf/Uvk4LORTFChapters.h"

#include "rtf/Uvk4LORTFEscape.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

// Captions of the general-data paragraphs, per wording.
struct TGeneralDataTexts
{
    // The three caption sets below fill these fields by position, so a field that is added or
    // moved has to change in the struct and in the sets together.
    const char16_t *Cégnév;
    // Null in the office set, as is IdegenRövidNév, because the office chapter has no short-name
    // paragraphs. AddGeneralData reads both, so it needs a set with all eight captions.
    const char16_t *RövidNév;
    const char16_t *IdegenNév;
    const char16_t *IdegenRövidNév;
    // Used twice in a chapter: as the caption of the seat's address, and as the lead-in of the
    // next paragraph, whose items a) and b) finish the sentence.
    const char16_t *Székhely;
    const char16_t *KözpontiÜgyintézés;
    const char16_t *Telephelyek;
    const char16_t *Fióktelepek;
};

constexpr TGeneralDataTexts SCompanyTexts = {
    u"A társaság cégneve",
    u"A társaság rövidített cégneve",
    u"A társaság idegen nyelvű cégneve",
    u"A társaság idegen nyelvű rövidített cégneve",
    u"A társaság székhelye",
    u"A központi ügyintézés helye",
    u"A társaság telephelye(i)",
    u"A társaság fióktelepe(i)",
};

constexpr TGeneralDataTexts SEcTexts = {
    u"Az egyéni cég cégneve",
    u"Az egyéni cég rövidített cégneve",
    u"Az egyéni cég idegen nyelvű cégneve",
    u"Az egyéni cég idegen nyelvű rövidített cégneve",
    u"Az egyéni cég székhelye",
    u"A központi ügyintézés helye",
    u"Az egyéni cég telephelye(i)",
    u"Az egyéni cég fióktelepe(i)",
};

constexpr TGeneralDataTexts SOfficeTexts = {
    u"Az iroda cégneve",
    nullptr,
    u"Az iroda idegen nyelvű cégneve",
    nullptr,
    u"Az iroda székhelye",
    u"A központi ügyintézés helye",
    u"Az iroda telephelye(i)",
    u"Az iroda fióktelepe(i)",
};

constexpr char16_t SAtTheSeat[] = u"egyben a központi ügyintézés helye is.";
constexpr char16_t SNotAtTheSeat[] = u"nem azonos a központi ügyintézés helyével.";

constexpr char16_t SFőtevékenység[] = u"Főtevékenység";
constexpr char16_t STovábbiTevékenységek[] = u"További tevékenységi kör(ök)";

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// The first item of a level-2 run: "\pard...\li720...\qj\i a)\i0\tab".
QString FirstItemStart()
{
    // Only item a) carries the \pard opening. RTF keeps paragraph formatting until the next \pard,
    // so item b) is appended with its label alone and has to follow directly.
    return RtfOpening(-360, 720) + RtfItemLabel(QStringLiteral("a"));
}

// The company and sole-trader variants differ in their captions only.
void AddGeneralData(TÁltalánosAdatok *Handler, const TGeneralDataTexts &Texts, QStringList &Lines)
{
    // Each step down the tree is guarded: a missing Handler or inner node passes null on, and the
    // nine numbered paragraphs are appended all the same.
    TKözpontiÜgyintézésHelye *central = Handler ? Handler->KözpontiÜgyintézésHelye : nullptr;
    TvkNodeHandler *flag = central ? central->MegegyezikASzekhellyel : nullptr;
    TvkNodeHandler *address = central ? central->Cím : nullptr;

    Lines.append(RtfNumberStart(QStringLiteral("1"), true) + RtfCaptioned(S(Texts.Cégnév), Handler ? Handler->Cégnév : nullptr));
    Lines.append(RtfNumberStart(QStringLiteral("2"), false)
                 + RtfCaptioned(S(Texts.RövidNév), Handler ? Handler->CégRövidNeve : nullptr));
    Lines.append(RtfNumberStart(QStringLiteral("3"), false)
                 + RtfCaptioned(S(Texts.IdegenNév), Handler ? Handler->CégIdegenNeve : nullptr));
    Lines.append(RtfNumberStart(QStringLiteral("4"), false)
                 + RtfCaptioned(S(Texts.IdegenRövidNév), Handler ? Handler->CégIdegenRövidNeve : nullptr));
    Lines.append(RtfNumberStart(QStringLiteral("5"), false)
                 + RtfCaptionedAddress(S(Texts.Székhely), Handler ? Handler->Székhely : nullptr));
    Lines.append(RtfNumbered(QStringLiteral("6"), S(Texts.Székhely), false));
    // Both marks when both are filled: the deed shows what the document holds.
    Lines.append(RtfAlternative(FirstItemStart(), S(SAtTheSeat), Filled(flag)));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")), S(SNotAtTheSeat), Filled(address)));
    // The flag is true for paragraphs 1, 7 and 9: the start of the chapter and the two places that
    // follow a run with its own 720 indent (the a)/b) items and the list of sites).
    Lines.append(RtfNumberStart(QStringLiteral("7"), true) + RtfCaptionedAddress(S(Texts.KözpontiÜgyintézés), address));
    Lines.append(RtfNumbered(QStringLiteral("8"), S(Texts.Telephelyek), false));
    AddRtfSites(Handler ? Handler->CégTelephelyek : nullptr, Lines);
    Lines.append(RtfNumbered(QStringLiteral("9"), S(Texts.Fióktelepek), true));
    AddRtfBranches(Handler ? Handler->CégFióktelepek : nullptr, Lines);
}

} // namespace

void AddRtfGeneralData(TÁltalánosAdatok *Handler, QStringList &Lines)
{
    AddGeneralData(Handler, SCompanyTexts, Lines);
}

void AddRtfGeneralDataEc(TÁltalánosAdatok *Handler, QStringList &Lines)
{
    AddGeneralData(Handler, SEcTexts, Lines);
}

void AddRtfGeneralDataOffice(TVHIÁltalánosAdatok *Handler, QStringList &Lines)
{
    // Runs parallel to AddGeneralData for another handler type. Without the two short-name
    // paragraphs the foreign name is 2, the seat 3, and the branches end the chapter at 7 instead
    // of 9.
    const TGeneralDataTexts &texts = SOfficeTexts;
    TKözpontiÜgyintézésHelye *central = Handler ? Handler->KözpontiÜgyintézésHelye : nullptr;
    TTrueBoolean *flag = central ? central->MegegyezikASzekhellyel : nullptr;
    TvkNodeHandler *address = central ? central->Cím : nullptr;
    // Here a) and b) exclude each other: a true flag marks a) and keeps b) unmarked even when an
    // address is filled. With neither flag nor address no item is marked. Paragraph 5 takes the
    // address in either case.
    const bool atTheSeat = flag && flag->IsTrue();

    Lines.append(RtfNumberStart(QStringLiteral("1"), true) + RtfCaptioned(S(texts.Cégnév), Handler ? Handler->Cégnév : nullptr));
    Lines.append(RtfNumberStart(QStringLiteral("2"), false)
                 + RtfCaptioned(S(texts.IdegenNév), Handler ? Handler->CégIdegenNeve : nullptr));
    Lines.append(RtfNumberStart(QStringLiteral("3"), false)
                 + RtfCaptionedAddress(S(texts.Székhely), Handler ? Handler->Székhely : nullptr));
    Lines.append(RtfNumbered(QStringLiteral("4"), S(texts.Székhely), false));
    Lines.append(RtfAlternative(FirstItemStart(), S(SAtTheSeat), atTheSeat));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")), S(SNotAtTheSeat), !atTheSeat && Filled(address)));
    Lines.append(RtfNumberStart(QStringLiteral("5"), true) + RtfCaptionedAddress(S(texts.KözpontiÜgyintézés), address));
    Lines.append(RtfNumbered(QStringLiteral("6"), S(texts.Telephelyek), false));
    AddRtfSites(Handler ? Handler->CégTelephelyek : nullptr, Lines);
    Lines.append(RtfNumbered(QStringLiteral("7"), S(texts.Fióktelepek), true));
    AddRtfBranches(Handler ? Handler->CégFióktelepek : nullptr, Lines);
}

void AddRtfSites(TCégTelephelyek *Handler, QStringList &Lines)
{
    // With no sites nothing is appended, not even the opening, so the caller's heading stands
    // alone and the next paragraph follows it directly.
    if (!Handler || !Handler->Telephely || !Handler->Telephely->Changed())
        return;
    Lines.append(RtfOpening(-360, 720));
    const auto &sites = Handler->Telephely->List();
    // Entries share the opening above and are numbered from 1. Bold and colour are switched off
    // before \par, since RTF character formatting would otherwise run on into the next paragraph.
    for (int i = 0; i < sites.size(); ++i)
        Lines.append(RtfEntryLabel(i + 1) + QStringLiteral("\\b\\cf1 ") + RtfEscape(AddressTextOf(sites[i]))
                     + QStringLiteral("\\cf0\\b0\\par"));
}

void AddRtfBranches(TCégFióktelepek *Handler, QStringList &Lines)
{
    if (!Handler || !Handler->Fióktelep || !Handler->Fióktelep->Changed())
        return;
    Lines.append(RtfOpening(-360, 720));
    const auto &branches = Handler->Fióktelep->List();
    for (int i = 0; i < branches.size(); ++i) {
        // The list holds a base type, hence the cast. An item that is no TFióktelep still takes
        // its number, so the entries after it keep their places.
        auto *branch = dynamic_cast<TFióktelep *>(branches[i]);
        TvkNodeHandler *name = branch ? branch->Név : nullptr;
        QString line = RtfEntryLabel(i + 1) + QStringLiteral("\\b\\cf1 ");
        // The optional name stands above the address. \line breaks the line without ending the
        // paragraph, so both stay under one entry number.
        if (Filled(name))
            line += RtfEscape(TextOf(name)) + QStringLiteral("\\line ");
        line += RtfEscape(AddressTextOf(branch ? branch->Cím : nullptr)) + QStringLiteral("\\cf0\\b0\\par");
        Lines.append(line);
    }
}

void AddRtfActivities(TTevékenységiKörök *Handler, QStringList &Lines)
{
    Lines.append(RtfNumberStart(QStringLiteral("1"), true)
                 + RtfCaptioned(S(SFőtevékenység), Handler ? Handler->Főtevékenység : nullptr));
    // The heading of paragraph 2 is written before the check below, so the deed shows it even when
    // there are no further activities.
    Lines.append(RtfNumbered(QStringLiteral("2"), S(STovábbiTevékenységek), false));
    if (!Handler || !Handler->TovábbiTevékenység || !Handler->TovábbiTevékenység->Changed())
        return;
    Lines.append(RtfOpening(-490, 850));
    const auto &activities = Handler->TovábbiTevékenység->List();
    // The second activity gets the label "2.2". The number is put in by arg() before the activity
    // text is joined on, so a "%1" inside that text would stay as it is.
    for (int i = 0; i < activities.size(); ++i)
        Lines.append(QStringLiteral("2.%1\\tab\\b\\cf1 ").arg(i + 1) + RtfEscape(TextOf(activities[i]))
                     + QStringLiteral("\\cf0\\b0\\par"));
}

void AddRtfMainActivity(TTevékenység *Handler, QStringList &Lines)
{
    // Writes paragraph 1 alone, for a chapter that has a single activity node and no list of
    // further ones.
    Lines.append(RtfNumberStart(QStringLiteral("1"), true) + RtfCaptioned(S(SFőtevékenység), Handler));
}

} // namespace Uvk4LORTF
