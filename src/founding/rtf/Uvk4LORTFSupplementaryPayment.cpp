// The supplementary payment chapter.

#include "founding/rtf/Uvk4LORTFAdapters.h"
#include "founding/rtf/Uvk4LORTFChapterKit.h"
#include "founding/rtf/Uvk4LORTFChapters.h"

#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

// The literal is copied up to its terminating zero, so each argument must be zero-terminated, as
// the constants below are.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// The sentences whose wording depends on the company form; AddSupplementaryPayment supplies the
// rest of the chapter. The pointers refer to string literals, so nothing has to be freed.
struct TSupplementaryTexts
{
    // Stops before the verb: SMay or SMayNot, printed as alternatives a) and b), completes the
    // sentence, so the wording must fit both endings.
    const char16_t *Body;       // paragraph 1
    const char16_t *Proportion; // paragraph 3
    const char16_t *Once;       // frequency a)
};

constexpr TSupplementaryTexts SBtKktTexts = {
    u"A tagok gyűlése a veszteségek fedezésére a tagok számára",
    u"A pótbefizetési kötelezettség a tagokat vagyoni hozzájárulásuk arányában terheli.",
    u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó tagok gyűlésén írható elő.",
};

constexpr TSupplementaryTexts SKftVhiTexts = {
    u"A taggyűlés a veszteségek fedezésére a tagok számára",
    u"A pótbefizetési kötelezettség a tagokat törzsbetéteik arányában terheli.",
    u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó taggyűlésen írható elő.",
};

// Speaks of shareholders instead of members, but measures their share by contribution, as
// SBtKktTexts does; SKftVhiTexts refers to the capital deposits.
constexpr TSupplementaryTexts SZrtTexts = {
    u"A közgyűlés a veszteségek fedezésére a részvényesek számára",
    u"A pótbefizetési kötelezettség a részvényeseket vagyoni hozzájárulásuk arányában terheli.",
    u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó közgyűlésen írható elő.",
};

constexpr char16_t SMay[] = u"pótbefizetést előírhat.";
constexpr char16_t SMayNot[] = u"pótbefizetést nem írhat elő.";
constexpr char16_t SHighest[] = u"A pótbefizetés legmagasabb összege";
constexpr char16_t SFrequency[] = u"A pótbefizetés gyakorisága:";
constexpr char16_t SAtMost[] = u"A pótbefizetés legfeljebb";
// The trailing space here and the leading one in SPerYearEnd are part of the sentence, because the
// count is inserted between the two without any separator.
constexpr char16_t SPerYearStart[] = u"üzleti évenként ";
constexpr char16_t SPerYearEnd[] = u" alkalommal írható elő.";
constexpr char16_t SOneMember[] = u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja meg.";
constexpr char16_t SOneShareholder[] =
    u"A pótbefizetés esetén annak feltételeit az egyedüli részvényes a határozatában állapítja meg.";

// Appends the whole chapter whether or not there is data, as eight entries in printing order. A
// null Handler gives the same paragraphs with no amount or count and with "may not" chosen in
// paragraph 1.
void AddSupplementaryPayment(TPótbefizetés *Handler, const TSupplementaryTexts &Texts, QStringList &Lines)
{
    // A null at one level makes the levels below it null as well, so these pointers reach Filled
    // and TLORtfMoney unchecked, and both have to accept null.
    TMoneyType *highest = Handler ? Handler->LegmagasabbÖsszeg : nullptr;
    TLOGyakoriság *frequency = Handler ? Handler->Gyakoriság : nullptr;
    TTrueBoolean *once = frequency ? frequency->EgyAlkalommal : nullptr;
    TvkNodeHandler *perYear = frequency ? frequency->ÜzletiÉvenként : nullptr;
    // Without data the deed states that none may be required.
    const bool may = Filled(highest) || Filled(frequency);

    Lines.append(RtfNumbered(QStringLiteral("1"), S(Texts.Body), true));
    // Passing may and its negation guarantees that exactly one ending is chosen. Only a) carries
    // the paragraph opening; b) relies on following it directly, which is why both sit in one
    // entry.
    Lines.append(RtfAlternative(RtfOpening(-360, 720) + RtfItemLabel(QStringLiteral("a")), S(SMay), may)
                 + QStringLiteral("\r\n") + RtfAlternative(RtfItemLabel(QStringLiteral("b")), S(SMayNot), !may));
    const TLORtfMoney amount(highest);
    Lines.append(RtfNumberStart(QStringLiteral("2"), true)
                 + RtfCaptioned(S(SHighest), Filled(highest), FormatRtfMoney(amount)));
    Lines.append(RtfNumbered(QStringLiteral("3"), S(Texts.Proportion), false));
    // The \line control word breaks the line inside paragraph 4, and the \par of the next entry
    // ends it. Control words are added after escaping, so that their backslash stays RTF syntax.
    Lines.append(RtfNumberStart(QStringLiteral("4"), false) + RtfEscape(S(SFrequency)) + QStringLiteral("\\line"));
    Lines.append(RtfEscape(S(SAtMost)) + QStringLiteral("\\par"));
    // Unlike the pair in paragraph 1, a) and b) here take their flags from separate fields;
    // without a frequency neither is chosen. This entry opens the indented paragraph that b)
    // continues, so the two must stay adjacent.
    Lines.append(RtfAlternative(RtfOpening(-360, 720) + RtfItemLabel(QStringLiteral("a")), S(Texts.Once),
                                once && once->IsTrue()));
    const bool counted = Filled(perYear);
    // Without a count the sentence keeps a placeholder, "üzleti évenként ... alkalommal írható
    // elő.", and the same flag leaves the alternative unchosen.
    const QString count = counted ? FormatRtfNumber(TextOf(perYear)) : QStringLiteral("...");
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")), S(SPerYearStart) + count + S(SPerYearEnd), counted));
}

// Chapter for the forms with a single member or shareholder: one unnumbered paragraph that depends
// on no document data, hence no handler parameter.
void AddOneMember(const char16_t *Sentence, QStringList &Lines)
{
    Lines.append(RtfPlainOpening() + RtfEscape(S(Sentence)) + QStringLiteral("\\par"));
}

} // namespace

void AddRtfSupplementaryPaymentBtKkt(TPótbefizetés *Handler, QStringList &Lines)
{
    AddSupplementaryPayment(Handler, SBtKktTexts, Lines);
}

void AddRtfSupplementaryPaymentKftVhi(TPótbefizetés *Handler, QStringList &Lines)
{
    AddSupplementaryPayment(Handler, SKftVhiTexts, Lines);
}

// Goes through the shared function, so a wording change in SBtKktTexts reaches this form and Kkt
// together.
void AddRtfSupplementaryPaymentBt(TPótbefizetés *Handler, QStringList &Lines)
{
    AddRtfSupplementaryPaymentBtKkt(Handler, Lines);
}

void AddRtfSupplementaryPaymentKkt(TPótbefizetés *Handler, QStringList &Lines)
{
    AddRtfSupplementaryPaymentBtKkt(Handler, Lines);
}

// Shares its wording with Vhi through SKftVhiTexts; a text meant for one of them alone needs a
// table of its own.
void AddRtfSupplementaryPaymentKft(TPótbefizetés *Handler, QStringList &Lines)
{
    AddRtfSupplementaryPaymentKftVhi(Handler, Lines);
}

void AddRtfSupplementaryPaymentVhi(TPótbefizetés *Handler, QStringList &Lines)
{
    AddRtfSupplementaryPaymentKftVhi(Handler, Lines);
}

void AddRtfSupplementaryPaymentZrt(TPótbefizetés *Handler, QStringList &Lines)
{
    AddSupplementaryPayment(Handler, SZrtTexts, Lines);
}

void AddRtfSupplementaryPaymentEKft(QStringList &Lines)
{
    AddOneMember(SOneMember, Lines);
}

// The one single-owner form that uses the shareholder sentence; the other three use SOneMember.
void AddRtfSupplementaryPaymentEZrt(QStringList &Lines)
{
    AddOneMember(SOneShareholder, Lines);
}

void AddRtfSupplementaryPaymentEc(QStringList &Lines)
{
    AddOneMember(SOneMember, Lines);
}

void AddRtfSupplementaryPaymentEVhi(QStringList &Lines)
{
    AddOneMember(SOneMember, Lines);
}

} // namespace Uvk4LORTF
