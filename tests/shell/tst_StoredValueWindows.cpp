// A field shows what the document holds, whatever its input rule: a country
// code, an EUID or a currency stored in lower case, a language code stored in
// upper case and a tax ID or tax number stored with separators stand as they
// are, with the error state their check gives, and the address line and the
// saved file say the same. The rule acts only on what the user puts in: a
// code typed in lower case comes in upper case, and undo brings the stored
// value back. The fields used to show a stored value in their rule's form.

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
#include "platform/xml/Dom.h"
#include "support/InputPaths.h"
#include "support/WindowInput.h"
#include "support/XmlPaths.h"

#include <QFile>
#include <QMap>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A value of a kind of field as the file holds it, in another form than the
// field's rule makes of an input, and an input with what the rule makes of it.
struct TStoredValue
{
    const char16_t *Element;
    const char16_t *Stored;
    const char16_t *Typed;
    const char16_t *Comes;
};

const TStoredValue CStoredValues[] = {
    {u"Ország", u"at", u"de", u"DE"},
    {u"EUID", u"huonrc.0109123456", u"hu", u"HU"},
    {u"Pénznem", u"eur", u"huf", u"HUF"},
    {u"Nyelv", u"EN", u"DE", u"de"},
    {u"AdóazonosítóJel", u"8100-477700", u"81-2", u"812"},
    {u"Adószám", u"1234-5678-2-42", u"12-3", u"123"},
};

const TStoredValue *StoredValueOf(const vk::xml::Node &Element)
{
    for (const TStoredValue &Value : CStoredValues)
        if (!Element.isNull() && Element.localName() == QString::fromUtf16(Value.Element))
            return &Value;
    return nullptr;
}

// Every element below Node of a kind in the table gets its stored value.
void StoreValues(vk::xml::Node Node)
{
    for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
        if (!Child.isElement())
            continue;
        if (const TStoredValue *Value = StoredValueOf(Child); Value && Child.holdsTextValue())
            Child.setText(QString::fromUtf16(Value->Stored));
        else
            StoreValues(Child);
    }
}

// The field shows what its element holds, and Holds is that; then the input
// typed over the whole text comes in the rule's form and undo brings the
// stored value back, in the field and the element. The faults.
QStringList CheckField(TvkEdit *Edit, const QString &Holds, const TStoredValue &Value)
{
    QStringList Faults;
    const QString Name = vktest::PathOf(vktest::BoundElement(Edit));
    const auto Expect = [&](const QString &Step, const QString &Shown) {
        const QString Written = vktest::BoundElement(Edit).peekText();
        if (Edit->GetText() != Shown || Written != Shown)
            Faults << u"%1, %2: shows «%3», the document holds «%4», for «%5»"_s.arg(Name, Step, Edit->GetText(),
                                                                                     Written, Shown);
    };
    Expect(u"as stored"_s, Holds);
    Edit->setFocus(Qt::OtherFocusReason);
    vktest::PutInput(Edit, vktest::ipTyping, QString::fromUtf16(Value.Typed));
    Expect(u"typed"_s, QString::fromUtf16(Value.Comes));
    vktest::UndoInput(Edit, vktest::ipTyping, true);
    Expect(u"undone"_s, Holds);
    return Faults;
}

class StoredValueWindows : public shelltest::EditInputWindowsTest
{
protected:
    // The fields on Paper bound to an element of the table, each checked once
    // per element; Checked gets each element's path and what it holds.
    static QStringList CheckPaper(QAbstractScrollArea &Paper, QMap<QString, QString> &Checked)
    {
        QStringList Faults;
        EveryFieldOnThePaper(
            Paper, [](TvkEdit *Edit) { return Edit->isEnabled() && StoredValueOf(vktest::BoundElement(Edit)); },
            [&](TvkEdit *Edit) {
                const vk::xml::Node Element = vktest::BoundElement(Edit);
                const QString Path = vktest::PathOf(Element);
                if (Checked.contains(Path))
                    return;
                Checked.insert(Path, Element.peekText());
                Faults << CheckField(Edit, Element.peekText(), *StoredValueOf(Element));
            });
        return Faults;
    }

    // What the saved File holds at each path that differs from Checked.
    static QStringList SavedDifferently(const QString &File, const QMap<QString, QString> &Checked)
    {
        const vk::xml::ParseResult Saved = vk::xml::Document::load(File);
        if (!Saved)
            return {Saved.error};
        QStringList Faults;
        for (auto It = Checked.begin(); It != Checked.end(); ++It)
            if (const QString Text = vktest::NodeAt(*Saved.document, It.key()).peekText(); Text != It.value())
                Faults << u"%1: saved «%2», held «%3»"_s.arg(It.key(), Text, It.value());
        return Faults;
    }

    // The editor's country box, its address line and the element they show:
    // the stored code in both, a typed code in upper case in both, and the
    // stored code again after undo. The faults.
    static QStringList CheckCountryCode(TvkEdit *Box, const std::function<QString()> &Line, const QString &Stored)
    {
        QStringList Faults;
        const auto Expect = [&](const QString &Step, const QString &Code) {
            const QString Held = vktest::BoundElement(Box).peekText();
            if (Box->GetText() != Code || Held != Code || !Line().startsWith(Code + u'-'))
                Faults << u"%1: the box shows «%2», the line «%3», the document holds «%4», for «%5»"_s.arg(
                    Step, Box->GetText(), Line(), Held, Code);
        };
        Expect(u"as stored"_s, Stored);
        Box->setFocus(Qt::OtherFocusReason);
        vktest::PutInput(Box, vktest::ipTyping, u"de"_s);
        Expect(u"typed"_s, u"DE"_s);
        vktest::UndoInput(Box, vktest::ipTyping, true);
        Expect(u"undone"_s, Stored);
        return Faults;
    }
};

} // namespace

// A Kft change request whose codes are stored in another case than their
// fields' rules make (countries "at", EUIDs and currencies in lower case, the
// language in upper case) and whose tax IDs and numbers hold separators.
TEST_F(StoredValueWindows, ARequestsFieldsShowWhatTheFileHolds)
{
    const std::unique_ptr<TvkDocument> Generated = URequestSamples::GenerateRequest(dtChange, TFirmTypeID(7), 1, true);
    vk::xml::DocumentPtr Clean;
    const QString File = DataRoot() + u"request.xml"_s;
    ASSERT_TRUE(Generated);
    StoreValues(Generated->GetXMLDocument()->documentElement());
    ASSERT_TRUE(Uvk4XMLGenerator::ExportCleanCourtForm(*Generated, Clean));
    ASSERT_TRUE(Clean->saveToFile(File).isEmpty());
    auto *Window = Open<TvkVisualFirmDoc>(File, &TvkVisualDocument::vkVisualFirmDoc);
    ASSERT_NE(Window, nullptr);

    QMap<QString, QString> Checked;
    const QStringList Faults = CheckPaper(*Window->GetPaper(), Checked);
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
    for (const TStoredValue &Value : CStoredValues) {
        const QString Stored = QString::fromUtf16(Value.Stored);
        EXPECT_TRUE(std::find(Checked.begin(), Checked.end(), Stored) != Checked.end())
            << "no field holding " << Stored.toStdString();
    }

    // Saved although its codes are faulty, as the user may choose.
    Messages.expect(QString::fromUtf16(SConfirmFaultyDocument), vk::Ok);
    ASSERT_TRUE(Window->SaveFile());
    const QStringList Saved = SavedDifferently(File, Checked);
    EXPECT_TRUE(Saved.isEmpty()) << Saved.join(u'\n').toStdString();
}

// A Kft founding document whose currencies read "eur" and whose seat's
// country reads "at": the currency fields show "eur" in their error frame,
// the seat's line and its editor's country box "at".
TEST_F(StoredValueWindows, AFoundingDocumentsCurrencyAndSeatShowWhatTheFileHolds)
{
    QFile Fixture(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-kft.xml"));
    ASSERT_TRUE(Fixture.open(QIODevice::ReadOnly));
    QString Xml = QString::fromUtf8(Fixture.readAll());
    Xml.replace(u">HUF</pn:Pénznem>"_s, u">eur</pn:Pénznem>"_s);
    // The seat comes first in the file.
    const qsizetype Seat = Xml.indexOf(u"<orszag:Ország>HU</orszag:Ország>"_s);
    ASSERT_GE(Seat, 0);
    Xml.replace(Seat, 33, u"<orszag:Ország>at</orszag:Ország>"_s);
    const QString File = DataRoot() + u"founding.xml"_s;
    shelltest::WriteFile(File, Xml.toUtf8());
    auto *Window = Open<TvkVisualLODoc>(File, &TvkVisualDocument::vkVisualLODoc);
    ASSERT_NE(Window, nullptr);

    QMap<QString, QString> Checked;
    QStringList Faults;
    int Currencies = 0;
    EveryFieldOnThePaper(
        *Window->OiletPaperLO,
        [](TvkEdit *Edit) { return vktest::BoundElement(Edit).localName() == u"Pénznem"_s; },
        [&](TvkEdit *Edit) {
            const QString Path = vktest::PathOf(vktest::BoundElement(Edit));
            ++Currencies;
            if (Edit->GetText() != u"eur"_s || !Edit->GetXMLErrorShown())
                Faults << u"%1 shows «%2», error frame %3"_s.arg(Path, Edit->GetText()).arg(Edit->GetXMLErrorShown());
            Checked.insert(Path, u"eur"_s);
        });
    EXPECT_GT(Currencies, 0);

    TvkLOAddressInput *SeatInput = FirstOf<TvkLOAddressInput>(Window, [](TvkLOAddressInput &Input) {
        return Input.GetAddress() && Input.vkmemAddress->GetText().startsWith(u"at-7621 Pécs"_s);
    });
    ASSERT_NE(SeatInput, nullptr) << "no address line reads the seat as stored";
    Window->OiletPaperLO->AutoScrollInView(SeatInput);
    QApplication::processEvents();
    ASSERT_TRUE(SeatInput->isVisibleTo(Window));
    ASSERT_NE(OpenAddressEditor(SeatInput->vkmemAddress, [SeatInput]() -> QWidget * { return SeatInput->Editor(); }),
              nullptr);
    TvkEdit *Box = SeatInput->Editor()->vkedtwlOrszagkod;
    Checked.insert(vktest::PathOf(vktest::BoundElement(Box)), u"at"_s);
    Faults << CheckCountryCode(Box, [SeatInput] { return SeatInput->vkmemAddress->GetText(); }, u"at"_s);
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();

    ASSERT_TRUE(Window->SaveFile());
    const QStringList Saved = SavedDifferently(File, Checked);
    EXPECT_TRUE(Saved.isEmpty()) << Saved.join(u'\n').toStdString();
}

// A Kft contract template whose seat's country reads "at": its line and its
// editor's country box show "at".
TEST_F(StoredValueWindows, AContractTemplatesSeatShowsWhatTheFileHolds)
{
    Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    QFile Fixture(QStringLiteral(VK_FIXTURES_DIR "/contract/filled-1.xml"));
    ASSERT_TRUE(Fixture.open(QIODevice::ReadOnly));
    QString Xml = QString::fromUtf8(Fixture.readAll());
    const QString SeatStart = u"<CégSzékhelye><Alrovat sorszám=\"1\"><TagoltCím>"_s;
    ASSERT_TRUE(Xml.contains(SeatStart));
    Xml.replace(SeatStart, SeatStart + u"<Ország>at</Ország>"_s);
    const QString File = DataRoot() + u"template.xml"_s;
    shelltest::WriteFile(File, Xml.toUtf8());
    auto *Window = Open<TvkVisualSZMDoc>(File, &TvkVisualDocument::vkVisualSZMDoc);
    ASSERT_NE(Window, nullptr);

    TvkSZM_Address_field *Seat = FirstOf<TvkSZM_Address_field>(
        Window, [Window](TvkSZM_Address_field &Field) { return Field.isVisibleTo(Window); });
    ASSERT_NE(Seat, nullptr);
    Window->Paper()->AutoScrollInView(Seat);
    EXPECT_TRUE(Seat->vkMemo1->GetText().startsWith(u"at-1011 Budapest"_s)) << Seat->vkMemo1->GetText().toStdString();
    ASSERT_NE(OpenAddressEditor(Seat->vkMemo1, [Seat]() -> QWidget * { return Seat->Editor(); }), nullptr);
    TvkEdit *Box = Seat->Editor()->vkEditWithList1;
    const QString Path = vktest::PathOf(vktest::BoundElement(Box));
    const QStringList Faults = CheckCountryCode(Box, [Seat] { return Seat->vkMemo1->GetText(); }, u"at"_s);
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();

    ASSERT_TRUE(Window->SaveFile());
    const QStringList Saved = SavedDifferently(File, {{Path, u"at"_s}});
    EXPECT_TRUE(Saved.isEmpty()) << Saved.join(u'\n').toStdString();
}
