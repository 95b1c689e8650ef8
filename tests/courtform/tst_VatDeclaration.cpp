// VAT declaration of a registration request.

#include "CourtFormTestSupport.h"

#include "courtform/model/Uvk4XMLVatDeclaration.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace courtformtest;

namespace {

// One declaration to be checked: the company form, the boxes to fill and the single state and hint
// expected from the whole declaration.
struct TVatCase
{
    const char *name;
    // This ID is one below the form number used in the row names: "form 12" is 11, "form 16" is 15
    // and "form 17" is 16. Keep that offset in mind when adding rows.
    TFirmTypeID cégforma;
    // Boxes ticked, with the value each writes ("a-pont" its code).
    std::vector<std::pair<QString, QString>> ticks;
    TStateHint want;
};

// The hint of several rules: each rule's lines, one after the other.
QString Lines(std::initializer_list<const char16_t *> Messages)
{
    // The separator goes between the messages only, with none after the last, so the result
    // matches a hint exactly.
    QStringList parts;
    for (const char16_t *message : Messages)
        parts << Q(message);
    return parts.join(QStringLiteral("\r\n"));
}

// Runs one row in a fresh document: build the declaration, set the company form, fill the boxes,
// read the state. The want field is not read here; comparing is left to the caller.
TStateHint Check(const TVatCase &Case)
{
    TTestDocument doc(dtRegistration);
    auto *declaration = doc.Build<TÁFANyilatkozat>(QStringLiteral("ÁfaNyilatkozat"));
    declaration->SetCégforma(Case.cégforma);
    for (const auto &[element, value] : Case.ticks) {
        // Build has already created every box as an empty child, so ticking means finding the
        // element by name and not adding one.
        const vk::xml::Node node = declaration->GetXMLNode().findChild(element);
        EXPECT_FALSE(node.isNull()) << element.toStdString();
        // Going through the document's handler lookup lets the table name boxes by their element
        // names instead of by members of the declaration.
        doc.Document->GetHandler(node)->SetXMLNodeText(value);
    }
    return StateOf(declaration);
}

// Element and the code its box writes.
std::pair<QString, QString> T(const char *Element)
{
    const QString name = QString::fromUtf8(Element);
    // Takes the part after the last hyphen: "b-pont-G" writes "G" and "f-pont-penzforgalom" writes
    // "penzforgalom". A name without a code at its end, such as "i-pont", writes "pont".
    return {name, name.section(QLatin1Char('-'), -1)};
}
std::pair<QString, QString> A(const char *Code)
{
    // The exclusion box is a single element that holds one of several codes, so the code cannot be
    // taken from its name and is passed in.
    return {QStringLiteral("a-pont"), QString::fromUtf8(Code)};
}

} // namespace

// The expected order is neither alphabetical nor numeric, for example c-pont-6 stands before
// c-pont-2, so it must be kept as written. The last check ties a member to its element, as a list
// of names alone would not notice members bound to the wrong boxes.
TEST(VatDeclaration, ChildrenInSchemaOrder)
{
    TTestDocument doc(dtRegistration);
    auto *declaration = doc.Build<TÁFANyilatkozat>(QStringLiteral("ÁfaNyilatkozat"));
    EXPECT_EQ(ChildNames(declaration->GetXMLNode()).join(' '),
              "a-pont b-pont-1 b-pont-G b-pont-H b-pont-I b-pont-J b-pont-K b-pont-L b-pont-M b-pont-R b-pont-N "
              "b-pont-S b-pont-T b-pont-V b-pont-P c-pont-6 c-pont-2 c-pont-7 c-pont-8 c-pont-5 e-pont-1 e-pont-8 "
              "e-pont-9 e-pont-7 f-pont-penzforgalom g-pont-1 g-pont-2 i-pont j-pont j-pont-2 k-pont-1 k-pont-2 "
              "m-pont-1 m-pont-2");
    EXPECT_EQ(declaration->m_pont_2->GetXMLNode().localName(), "m-pont-2");
}

TEST(VatDeclaration, ForeignContentIsRefused)
{
    // The known boxes are deliberately in the wrong order, b-pont-1 before a-pont. As the message
    // must name x-pont, the order of known children is not what gets refused.
    TTestDocument doc(dtRegistration, QStringLiteral("<ÁfaNyilatkozat><b-pont-1>1</b-pont-1><a-pont>1</a-pont>"
                                                     "<x-pont>1</x-pont></ÁfaNyilatkozat>"));
    EXPECT_EQ(RaisedMessage([&] { doc.Build<TÁFANyilatkozat>(QStringLiteral("ÁfaNyilatkozat")); }),
              "Hibás XML elem: <x-pont>");
}

// Each row lists the boxes ticked and the complete hint expected, so a rule that fires in addition
// to the intended one also fails the row.
TEST(VatDeclaration, RulesWithTheirMessages)
{
    // Rows with the text written out pin the wording of a message; rows with a constant only pin
    // which rule fires. Small differences decide the outcome: exclusion 1 with e-pont-8 is valid,
    // but exclusion 2 with the same box is not. The code "x" is not taken as an exclusion, since
    // b-pont-1 beside it stays valid. Exclusion 3 passes for IDs 11 and 16 and fails for 7 and 15.
    const TVatCase cases[] = {
        // Valid declarations.
        {"exclusion 1 with community tax number 8", 7, {A("1"), T("e-pont-8")}, OK()},
        {"general rules with cash accounting", 7, {T("b-pont-1"), T("f-pont-penzforgalom")}, OK()},
        {"exemption 7 alone with G", 7, {T("b-pont-G"), T("c-pont-7")}, OK()},
        {"exclusion 3 for form 17", 16, {A("3")}, OK()},
        {"exclusion 3 for form 12", 11, {A("3")}, OK()},
        {"form 12 with a) only", 11, {A("1")}, OK()},
        {"m boxes count nowhere", 7, {T("b-pont-1"), T("m-pont-1")}, OK()},
        {"i-pont beside exclusion 1", 7, {A("1"), T("i-pont")}, OK()},
        {"code that is no number", 7, {A("x"), T("b-pont-1")}, OK()},

        {"nothing about VAT liability", 7, {T("e-pont-8")},
         Error("Az áfa-alanyiságra, illetve az áfa-adózási módra vonatkozóan legalább egyik nyilatkozat jelölése "
               "kötelező. (Adószám-kérés esetén \"Az áfa-alanyiság kizárása\",vagy \"Az áfa-fizetési kötelezettség "
               "megállapításának módja\" vagy az \"Áfa-mentesség\" rovatok egyikének jelölése kötelező.)")},
        {"exclusion 2 with community tax number 8", 7, {A("2"), T("e-pont-8")},
         Error("Ha \"Az áfaalanyiság kizárása\" rovat bármelyik nyilatkozata jelölt \r\n"
               "(1-es, vagy 2-es, vagy 3-as kód), akkor a következő rovatok nem jelölhetők: \r\n"
               "- \"Bejelentés az Áfa tv. 89/A. §-a vagy 96. §-a alapján\", \r\n"
               "- \"Az áfafizetési kötelezettség megállapításának módja\", \r\n"
               "- \"Áfamentesség\", \r\n"
               "- \"Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján\", \r\n"
               "- \"Közösségi adószám igénylése, illetve bejelentés az Áfa tv. 20. §-a és 257/B. §-a alapján\", \r\n"
               "- \"Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az \r\n"
               "  Áfa tv. 80. § (2) bekezdés b) pontja vagy 80/A. §-a alapján\",\r\n"
               "- \"Pénzforgalmi elszámolás választásával kapcsolatos nyilatkozat\",\r\n"
               "Kivéve: az 1-es kód jelölése (\"Nem minősülünk az általános forgalmi adó alanyának az\r\n"
               "Áfa tv. 5. §-a szerint\") esetén a nem adóalany jogi személy közösségen belüli beszerzésre\r\n"
               "vonatkozóan közösségi adószámot kérhet az Áfa tv. 20. §-a és 257/B. §-a alapján, \r\n"
               "tehát a közösségi adószám megállapítását eredményező nyilatkozatok között \r\n"
               "8-as vagy 9-es kód jelölhető.")},
        {"exclusion 1 with community tax number 1", 7, {A("1"), T("e-pont-1")}, Error(SÁFAKizárásMellettTiltott)},
        {"exclusion 1 with exchange-rate notice", 7, {A("1"), T("k-pont-2")}, Error(SÁFAKizárásMellettTiltott)},
        {"exclusion 3 for a Kft", 7, {A("3")}, Error(SÁFA3asKódCégforma)},
        {"exclusion 3 for form 16", 15, {A("3")}, Error(SÁFA3asKódCégforma)},
        {"special scheme without general rules", 7, {T("b-pont-S")}, Error(SÁFAÁltalánosSzabályokIs)},
        {"I alone needs G, and not code 1", 7, {T("b-pont-I")},
         Error("Az I-kóddal vagy J-kóddal jelölt nyilatkozat esetén a G-kódot is jelölni kell. \r\n"
               "(Az I-kód vagy J-kód jelölése esetén a G-kódot is jelölni kell.)")},
        {"H excludes G", 7, {T("b-pont-1"), T("b-pont-H"), T("b-pont-G")}, Error(SÁFAHKódKizár)},
        {"S and T together", 7, {T("b-pont-1"), T("b-pont-S"), T("b-pont-T")}, Error(SÁFASésTEgyütt)},
        {"V and P together", 7, {T("b-pont-1"), T("b-pont-V"), T("b-pont-P")}, Error(SÁFAVésPEgyütt)},
        {"exemption 8 without 7", 7, {T("c-pont-8")}, Error(SÁFA8asKód7esNélkül)},
        {"exemption 6 with another", 7, {T("c-pont-6"), T("c-pont-2")}, Error(SÁFAMentességÖnmagában)},
        {"exemptions 7 and 8 with G", 7, {T("b-pont-G"), T("c-pont-7"), T("c-pont-8")},
         Error(SÁFAMentességFizetésiMóddal)},
        {"general rules with exemption 2", 7, {T("b-pont-1"), T("c-pont-2")},
         Error("Áfa- mentességre és áfa-fizetési kötelezettségre vonatkozó választás együttesen nem jelölhető. \r\n"
               "(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovatban az 1-es kód önmagában \r\n"
               " vagy más kóddal jelölt, és az S-, T-, V-, P-kódok egyike sem jelölt az 1-es kóddal együtt, \r\n"
               " akkor az \"Áfa-mentesség\" rovatban kizárólag a 7-es kód lehet jelölt.)")},
        {"letting with exemption 6", 7, {T("b-pont-1"), T("b-pont-S"), T("c-pont-6")},
         Error(SÁFAMentességIngatlannal)},
        {"community tax numbers 8 and 9", 7, {T("b-pont-1"), T("e-pont-8"), T("e-pont-9")},
         Error(SÁFAKözösségiAdószám8és9)},
        {"cash accounting with exemption 5", 7, {T("c-pont-5"), T("f-pont-penzforgalom")},
         Error(SÁFAPénzforgalmiMentességgel)},
        {"form 12 with i-pont", 11, {A("1"), T("i-pont")}, Error("A 12-es cégformához csak az a) választható!")},
        {"form 16 with general rules", 15, {T("b-pont-1")}, Error(SÁFACégforma16)},
        {"both codes of 49/A", 7, {T("b-pont-1"), T("j-pont"), T("j-pont-2")}, Error(SÁFA49AKétKód)},
        {"both exchange-rate codes", 7, {T("b-pont-1"), T("k-pont-1"), T("k-pont-2")}, Error(SÁFAÁrfolyamKétKód)},
        {"both foreign-currency codes", 7, {T("b-pont-1"), T("m-pont-1"), T("m-pont-2")}, Error(SÁFADevizaKétKód)},

        // Several rules at once: their lines in rule order, a shared line repeated.
        {"rules 11, 13 and 14 together", 7, {T("b-pont-1"), T("b-pont-N"), T("b-pont-G"), T("b-pont-S"), T("c-pont-6")},
         Error(Lines({SÁFAMentességFizetésiMóddal, SÁFAMentességIngatlannal, SÁFAMentességNKóddal}))},
        {"I without G in form 16", 15, {T("b-pont-I")},
         Error(Lines({SÁFAGKódIs, SÁFACégforma16}))},
        {"exclusion 3 of a Kft with exemption", 7, {A("3"), T("c-pont-8")},
         Error(Lines({SÁFAKizárásMellettTiltott, SÁFA3asKódCégforma, SÁFA8asKód7esNélkül}))},
    };
    for (const TVatCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c), c.want);
    }
}

// Three rules whose messages begin with the same line fire at once, and that line must appear
// three times. Merging equal lines in the hint would bring the count down to one.
TEST(VatDeclaration, SharedFirstLineStandsOncePerRule)
{
    // The OK here is only a filler for the want field, which Check does not use.
    const TStateHint hint = Check({"rules 11, 13 and 14", 7,
                                   {T("b-pont-1"), T("b-pont-N"), T("b-pont-G"), T("b-pont-S"), T("c-pont-6")}, OK()});
    // The text is matched literally, including the blank before the line break.
    EXPECT_EQ(hint.Hint.count(QStringLiteral("Áfa-mentességre és áfa-fizetési kötelezettségre vonatkozó választás "
                                             "együttesen nem jelölhető. \r\n")),
              3);
}

// An empty declaration must not trigger the rule that some VAT statement is required. If optional
// it is irrelevant, and if mandatory it gives the message it was created with.
TEST(VatDeclaration, UnfilledDeclarationIsLeftToTheMandatoryCheck)
{
    TTestDocument doc(dtRegistration);
    // Built under another element name, so that it stays apart from the mandatory declaration in
    // the same document.
    auto *optional = doc.Build<TÁFANyilatkozat>(QStringLiteral("Választható"));
    EXPECT_EQ(StateOf(optional), Irrelevant());
    auto *mandatory = TvkParentedNodeHandler::CreateAsMandatory<TÁFANyilatkozat>(
        doc.Root(), QStringLiteral("ÁfaNyilatkozat"), doc.Position, QStringLiteral("Az ÁFA nyilatkozat kitöltése kötelező."));
    EXPECT_EQ(StateOf(mandatory), Error(QStringLiteral("Az ÁFA nyilatkozat kitöltése kötelező.")));
    // One valid box is enough to clear the mandatory error, even though no company form has been
    // set.
    mandatory->b_pont_1->SetXMLNodeText(QStringLiteral("1"));
    EXPECT_EQ(StateOf(mandatory), OK());
}

// The same ticked box is valid for one company form and wrong for another, so changing the form
// alone has to change the result.
TEST(VatDeclaration, CompanyFormChangeIsCheckedAgain)
{
    TTestDocument doc(dtRegistration);
    auto *declaration = doc.Build<TÁFANyilatkozat>(QStringLiteral("ÁfaNyilatkozat"));
    declaration->SetCégforma(16);
    declaration->a_pont->SetXMLNodeText(QStringLiteral("3"));
    // Reading the state before the change matters: a result remembered from this call would show
    // up in the second check.
    EXPECT_EQ(StateOf(declaration), OK());
    // No box is touched after this, so the new error can only come from the changed form.
    declaration->SetCégforma(7);
    EXPECT_EQ(StateOf(declaration), Error(SÁFA3asKódCégforma));
}
