// Every field of the program's windows that changes what the user puts in
// (country codes, EUIDs and currencies in upper case, the language code in
// lower case, tax IDs and numbers in digits only, cut to their count) changes
// it on every path before it takes it: the field shows and the document holds
// what the rule makes of the input, and Ctrl+Z or the menu's "Visszavonás"
// brings back the stored text in one step. The fields set their whole text
// anew after the input, which wiped the line edit's undo history, and the
// contract template's address editor left its country code in lower case.

#include "EditInputWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "founding/editor/UVisualLODoc.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/Uvk4Stripe.h"
#include "platform/xml/Dom.h"
#include "support/InputPaths.h"
#include "support/WindowInput.h"
#include "support/XmlPaths.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

// The rule of the fields bound to an element, told by what it makes of an input.
struct TRule
{
    const char16_t *Element;
    // The characters the field takes; 0: its own limit.
    int Count;
    const char16_t *Stored;
    const char16_t *Input;
    // What the rule makes of the whole input, before the count.
    const char16_t *Filtered;
};

const TRule CRules[] = {
    {u"Ország", 0, u"DE", u"atx", u"ATX"},
    {u"EUID", 0, u"HUCG.0109123456", u"hucg.01-09-99", u"HUCG.01-09-99"},
    {u"Pénznem", 3, u"HUF", u"eur", u"EUR"},
    {u"Nyelv", 2, u"en", u"DE", u"de"},
    {u"AdóazonosítóJel", 10, u"8328570181", u"1234-5678-9012-34", u"12345678901234"},
    {u"Adószám", 11, u"12345678242", u"1234-5678-9012-34", u"12345678901234"},
    {u"EgyéniVállalkozóiNyilvántartásiSzám", 19, u"123456", u"98 76-5x4", u"987654"},
};

const TRule *RuleOf(TvkEdit *Edit)
{
    const vk::xml::Node Node = vktest::BoundElement(Edit);
    if (Node.isNull())
        return nullptr;
    for (const TRule &Rule : CRules)
        if (Node.localName() == QString::fromUtf16(Rule.Element))
            return &Rule;
    return nullptr;
}

bool HasRule(TvkEdit *Edit)
{
    return Edit->isEnabled() && RuleOf(Edit);
}

// The kind of a field: the band it stands in and the element it shows.
QString KindOf(TvkEdit *Edit)
{
    QString Band;
    for (QWidget *Up = Edit->parentWidget(); Up && Band.isEmpty(); Up = Up->parentWidget())
        if (auto *Stripe = dynamic_cast<TvkStripe *>(Up))
            Band = QString::fromLatin1(typeid(*Stripe).name());
    return Band + u'/' + vktest::BoundElement(Edit).localName();
}

// Every path into Edit, over its stored value and over an empty one: what it
// shows and the document holds after the input, and after undo. The faults,
// each starting with the element's path.
QStringList CheckRule(TvkEdit *Edit, const TRule &Rule)
{
    QStringList Faults;
    const QString Name = vktest::PathOf(vktest::BoundElement(Edit));
    const QString Filtered = QString::fromUtf16(Rule.Filtered);
    const qsizetype Limit = Rule.Count > 0 ? Rule.Count : Edit->GetMaxLength();
    const auto Expect = [&](const QString &Step, const QString &Shown) {
        const QString Written = vktest::BoundElement(Edit).peekText();
        if (Edit->GetText() != Shown || Written != Shown)
            Faults << u"%1, %2: shows «%3», the document holds «%4», for «%5»"_s.arg(Name, Step, Edit->GetText(),
                                                                                     Written, Shown);
    };
    for (const QString &Stored : {QString::fromUtf16(Rule.Stored), QString()})
        for (const vktest::TInputPathCase &P : vktest::CInputPaths) {
            if (P.Path == vktest::ipCommitReplacing)
                continue;
            const QString Step = u"«%1» into «%2» by %3"_s.arg(QString::fromUtf16(Rule.Input), Stored,
                                                               QString::fromUtf8(P.Name));
            Edit->SetText(Stored);
            Edit->setFocus(Qt::OtherFocusReason);
            // A drop or a middle click goes in where it lands, the rest in place of the whole text.
            const qsizetype At = vktest::ReplacesAll(P.Path) ? 0 : Edit->cursorPositionAt(vktest::LandingPoint(Edit));
            const QString Kept = vktest::ReplacesAll(P.Path) ? QString() : Stored;
            const QString Want =
                Kept.left(At) + Filtered.left(std::max<qsizetype>(0, Limit - Kept.size())) + Kept.mid(At);
            vktest::PutInput(Edit, P.Path, QString::fromUtf16(Rule.Input));
            Expect(Step, Want);
            vktest::UndoInput(Edit, P.Path, Want != Stored);
            Expect(Step + u", then undone"_s, Stored);
        }
    return Faults;
}

class EditFilterWindows : public shelltest::EditInputWindowsTest
{
protected:
    // Runs the rule over each kind of field on the paper that Checked does not
    // hold yet; Kinds gets the kinds found, Checked those checked.
    static QStringList CheckPaper(QAbstractScrollArea &Paper, QSet<QString> &Kinds, QSet<QString> &Checked)
    {
        QStringList Faults;
        EveryFieldOnThePaper(Paper, HasRule, [&](TvkEdit *Edit) {
            const QString Kind = KindOf(Edit);
            Kinds.insert(Kind);
            if (Checked.contains(Kind))
                return;
            Checked.insert(Kind);
            Faults << CheckRule(Edit, *RuleOf(Edit));
        });
        return Faults;
    }
    static QStringList CheckPaper(QAbstractScrollArea &Paper, QSet<QString> &Kinds)
    {
        QSet<QString> Checked;
        return CheckPaper(Paper, Kinds, Checked);
    }

    // The kinds of request fields checked so far: a request of another form
    // checks only the kinds its pages add.
    static QSet<QString> &RequestKindsChecked()
    {
        static QSet<QString> Checked;
        return Checked;
    }

    // The window of a generated request of Kind and Form with every field filled.
    TvkVisualFirmDoc *OpenRequest(TDocumentType Kind, TFirmTypeID Form)
    {
        const std::unique_ptr<TvkDocument> Generated = URequestSamples::GenerateRequest(Kind, Form, 1, true);
        vk::xml::DocumentPtr Clean;
        const QString File = DataRoot() + u"request.xml"_s;
        if (!Generated || !Uvk4XMLGenerator::ExportCleanCourtForm(*Generated, Clean) || !Clean->saveToFile(File).isEmpty())
            return nullptr;
        return Open<TvkVisualFirmDoc>(File, &TvkVisualDocument::vkVisualFirmDoc);
    }

    // Runs the rule over the fields of the address editor a click into Memo opens.
    static QStringList CheckAddressEditor(QWidget *Memo, const std::function<QWidget *()> &Editor, int &Fields)
    {
        QWidget *Opened = OpenAddressEditor(Memo, Editor);
        if (!Opened)
            return {u"no address editor opened"_s};
        QStringList Faults;
        for (TvkEdit *Edit : FieldsUnder(Opened, HasRule)) {
            ++Fields;
            Faults << CheckRule(Edit, *RuleOf(Edit));
        }
        return Faults;
    }

    // Each kind's element names, to say which elements the fields found show.
    static QSet<QString> ElementsOf(const QSet<QString> &Kinds)
    {
        QSet<QString> Elements;
        for (const QString &Kind : Kinds)
            Elements.insert(Kind.section(u'/', -1));
        return Elements;
    }
};

} // namespace

// The pages of a Kft change request with every field filled: the persons'
// and organisations' country codes, tax IDs and tax numbers, the address
// stripes' country codes, EUIDs, rovat 11's and the pledge's currency, the
// language of the foreign name, a sole trader's number.
TEST_F(EditFilterWindows, EveryFieldOfARequestsPagesThatChangesWhatComesIn)
{
    auto *Window = OpenRequest(dtChange, TFirmTypeID(7));
    ASSERT_NE(Window, nullptr);
    QSet<QString> Kinds;
    const QStringList Faults = CheckPaper(*Window->GetPaper(), Kinds, RequestKindsChecked());
    const QSet<QString> Elements = ElementsOf(Kinds);
    for (const TRule &Rule : CRules)
        EXPECT_TRUE(Elements.contains(QString::fromUtf16(Rule.Element))) << QString::fromUtf16(Rule.Element).toStdString();
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
}

// The pages other company forms add: a private company limited by shares'
// share rows and their currency, and a foreign company's commercial
// representation with its country list and EUID.
TEST_F(EditFilterWindows, TheFieldsOtherCompanyFormsAddThatChangeWhatComesIn)
{
    struct TForm
    {
        TDocumentType Kind;
        TFirmTypeID Form;
        const char16_t *Added; // a kind of field its pages add
    };
    for (const TForm &Form : {TForm{dtChange, TFirmTypeID(8), u"TvkReszveny/Pénznem"},
                              TForm{dtRegistration, TFirmTypeID(11), u"TvkCegf12_1/Ország"}}) {
        SCOPED_TRACE(QString::fromUtf16(Form.Added).toStdString());
        auto *Window = OpenRequest(Form.Kind, Form.Form);
        ASSERT_NE(Window, nullptr);
        QSet<QString> Kinds;
        const QStringList Faults = CheckPaper(*Window->GetPaper(), Kinds, RequestKindsChecked());
        const QString Added = QString::fromUtf16(Form.Added);
        EXPECT_TRUE(std::any_of(Kinds.begin(), Kinds.end(), [&](const QString &Kind) { return Kind.endsWith(Added); }))
            << QStringList(Kinds.values()).join(u' ').toStdString();
        EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
        CloseDocument();
    }
}

// A Kft founding document's currencies, and the country code of its seat's
// address editor.
TEST_F(EditFilterWindows, EveryFieldOfAFoundingDocumentThatChangesWhatComesIn)
{
    auto *Window = Open<TvkVisualLODoc>(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-kft.xml"),
                                        &TvkVisualDocument::vkVisualLODoc);
    ASSERT_NE(Window, nullptr);
    QSet<QString> Kinds;
    QStringList Faults = CheckPaper(*Window->OiletPaperLO, Kinds);
    EXPECT_TRUE(ElementsOf(Kinds).contains(u"Pénznem"_s));

    TvkLOAddressInput *Seat = FirstOf<TvkLOAddressInput>(
        Window, [Window](TvkLOAddressInput &Input) { return Input.GetAddress() && Input.isVisibleTo(Window); });
    ASSERT_NE(Seat, nullptr);
    Window->OiletPaperLO->AutoScrollInView(Seat);
    int Fields = 0;
    Faults << CheckAddressEditor(Seat->vkmemAddress, [Seat]() -> QWidget * { return Seat->Editor(); }, Fields);
    EXPECT_EQ(Fields, 1) << "the country code";
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
}

// The country code of a Kft contract template's seat: every path, then "at"
// typed shows "AT" in the box and on the address line, and the saved template
// holds it so.
TEST_F(EditFilterWindows, AContractTemplatesAddressEditorTakesItsCountryCodeInUpperCase)
{
    Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    const QString File = DataRoot() + u"template.xml"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/contract/filled-1.xml"), File));
    QFile::setPermissions(File, QFile::ReadOwner | QFile::WriteOwner);
    auto *Window = Open<TvkVisualSZMDoc>(File, &TvkVisualDocument::vkVisualSZMDoc);
    ASSERT_NE(Window, nullptr);
    TvkSZM_Address_field *Seat = FirstOf<TvkSZM_Address_field>(
        Window, [Window](TvkSZM_Address_field &Field) { return Field.isVisibleTo(Window); });
    ASSERT_NE(Seat, nullptr);
    Window->Paper()->AutoScrollInView(Seat);
    int Fields = 0;
    const QStringList Faults =
        CheckAddressEditor(Seat->vkMemo1, [Seat]() -> QWidget * { return Seat->Editor(); }, Fields);
    EXPECT_EQ(Fields, 1) << "the country code";
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();

    ASSERT_NE(Seat->Editor(), nullptr);
    TvkEdit *Country = Seat->Editor()->vkEditWithList1;
    Country->setFocus(Qt::OtherFocusReason);
    vktest::WindowKey(Country, Qt::Key_A, Qt::ControlModifier);
    vktest::WindowType(Country, u"at"_s);
    EXPECT_EQ(Country->GetText(), u"AT"_s);
    EXPECT_TRUE(Seat->vkMemo1->GetText().startsWith(u"AT-"_s)) << Seat->vkMemo1->GetText().toStdString();
    const vk::xml::Node Node = vktest::BoundElement(Country);
    const QString Path = vktest::PathOf(Node);
    EXPECT_EQ(Node.peekText(), u"AT"_s);

    ASSERT_TRUE(Window->SaveFile());
    const vk::xml::ParseResult Saved = vk::xml::Document::load(File);
    ASSERT_TRUE(Saved) << Saved.error.toStdString();
    EXPECT_EQ(vktest::NodeAt(*Saved.document, Path).peekText(), u"AT"_s) << Path.toStdString();
}
