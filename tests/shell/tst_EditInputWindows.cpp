// Every limited field of the program's windows keeps its limit and its undo
// through Qt's own right-click menu and a middle click, on an X server with a
// selection clipboard: the fields of a request's pages, of a founding
// document's paper and its address editor, of a contract template's address
// editor, and the lawyer dialog's chamber ID. Qt's menu is still open when the
// right click's handler has returned; its "Beillesztés" took the clipboard up
// to the old value's length, and the fields had only that menu.

#include "EditInputWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Tisztseg.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "founding/editor/UVisualLODoc.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4Paper.h"
#include "platform/xml/Dom.h"
#include "shell/LawyerHandling.h"
#include "shell/StoredSettings.h"
#include "support/InputPaths.h"
#include "support/WindowInput.h"
#include "support/XmlPaths.h"

#include <QApplication>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The limited fields shown under Root that the user can edit.
QList<TvkEdit *> LimitedFieldsUnder(QWidget *Root)
{
    return shelltest::EditInputWindowsTest::FieldsUnder(
        Root, [](TvkEdit *Edit) { return Edit->GetMaxLength() < TvkEdit::CNoMaxLength; });
}

// A stored value longer than Edit's limit: digits, which every limited field
// (numbers, codes turned to upper case) shows as they are.
QString Overlong(const TvkEdit *Edit)
{
    return u"91"_s + QString(Edit->GetMaxLength() + 1, u'5');
}

// The paths over one bound field holding a longer stored value (set as
// binding sets it); the field is counted by the element it shows.
void CheckBoundField(TvkEdit *Edit, QSet<QString> &Checked, QStringList &Faults)
{
    const vk::xml::Node Node = vktest::BoundElement(Edit);
    if (Node.isNull() || !Edit->isEnabled())
        return;
    const QString Path = vktest::PathOf(Node);
    if (Checked.contains(Path))
        return;
    Checked.insert(Path);
    const QString Long = Overlong(Edit);
    Edit->SetText(Long);
    Faults << vktest::CheckInputPaths(
        Edit, Long, [Edit] { return vktest::BoundElement(Edit).peekText(); }, Path);
}

class EditInputWindows : public shelltest::EditInputWindowsTest
{
protected:
    // Every limited field on the paper, paged through from the top.
    static void EveryFieldOnThePaper(QAbstractScrollArea &Paper, const std::function<void(TvkEdit *)> &Field)
    {
        EditInputWindowsTest::EveryFieldOnThePaper(
            Paper, [](TvkEdit *Edit) { return Edit->GetMaxLength() < TvkEdit::CNoMaxLength; }, Field);
    }

    // The limited fields of the address editor that a click into Memo opens.
    static QStringList CheckAddressEditor(QWidget *Memo, const std::function<QWidget *()> &Editor, QSet<QString> &Checked)
    {
        QWidget *Opened = OpenAddressEditor(Memo, Editor);
        if (!Opened)
            return {u"no address editor opened"_s};
        QStringList Faults;
        for (TvkEdit *Edit : LimitedFieldsUnder(Opened))
            CheckBoundField(Edit, Checked, Faults);
        return Faults;
    }
};

} // namespace

// Every limited field of a Kft registration request's pages, the office's
// "egyéb:" text among them.
TEST_F(EditInputWindows, EveryLimitedFieldOfARequestsPages)
{
    const std::unique_ptr<TvkDocument> Generated = URequestSamples::GenerateRequest(dtRegistration, TFirmTypeID(7), 3, true);
    vk::xml::DocumentPtr Clean;
    const QString File = DataRoot() + u"request.xml"_s;
    ASSERT_TRUE(Generated && Uvk4XMLGenerator::ExportCleanCourtForm(*Generated, Clean) && Clean->saveToFile(File).isEmpty());

    auto *Window = Open<TvkVisualFirmDoc>(File, &TvkVisualDocument::vkVisualFirmDoc);
    ASSERT_NE(Window, nullptr);
    QSet<QString> Checked;
    QSet<QString> Kinds;
    QStringList Faults;
    EveryFieldOnThePaper(*Window->GetPaper(), [&](TvkEdit *Edit) {
        auto *Office = dynamic_cast<TvkTisztseg *>(Edit->parentWidget());
        if (!Office || Edit != Office->edEgyéb1) {
            const qsizetype Before = Checked.size();
            CheckBoundField(Edit, Checked, Faults);
            if (Checked.size() > Before)
                Kinds.insert(vktest::BoundElement(Edit).localName() + u'/' + QString::number(Edit->GetMaxLength()));
            return;
        }
        // The office's own name is typed once "egyéb:" is ticked; the element
        // holds it after "egyéb: ".
        if (!Office->GetTisztség() || !Office->GetTisztség()->VezetőTisztségviselő)
            return;
        const vk::xml::Node Node = Office->GetTisztség()->VezetőTisztségviselő->GetXMLNode();
        const QString Path = vktest::PathOf(Node);
        if (Checked.contains(Path))
            return;
        Checked.insert(Path);
        Kinds.insert(u"egyéb"_s);
        if (!Edit->isEnabled())
            vktest::WindowClick(Office->cbEgyéb1, Office->cbEgyéb1->rect().center());
        const QString Long = Overlong(Edit);
        Edit->SetText(Long);
        Faults << vktest::CheckInputPaths(
            Edit, Long, [Office] { return Office->GetTisztség()->VezetőTisztségviselő->GetXMLNode().peekText(); },
            Path, u"egyéb: "_s);
    });
    // The kinds of limited fields the pages show.
    for (const QString &Kind : {u"Nyelv/2"_s, u"Ország/2"_s, u"Épület/16"_s, u"Irsz/20"_s,
                                u"KülföldiAdóazonosítóJel/40"_s, u"egyéb"_s})
        EXPECT_TRUE(Kinds.contains(Kind)) << Kind.toStdString();
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
}

// Every limited field of a Kft founding document's paper (percentages,
// currencies) and of the address editor of its seat.
TEST_F(EditInputWindows, EveryLimitedFieldOfAFoundingDocumentAndItsAddressEditor)
{
    auto *Window = Open<TvkVisualLODoc>(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-kft.xml"),
                                        &TvkVisualDocument::vkVisualLODoc);
    ASSERT_NE(Window, nullptr);
    QSet<QString> Checked;
    QSet<int> Limits;
    QStringList Faults;
    EveryFieldOnThePaper(*Window->OiletPaperLO, [&](TvkEdit *Edit) {
        Limits.insert(Edit->GetMaxLength());
        CheckBoundField(Edit, Checked, Faults);
    });
    EXPECT_TRUE(Limits.contains(5) && Limits.contains(3)) << "percentages and currencies";

    TvkLOAddressInput *Seat = nullptr;
    for (QWidget *Child : Window->findChildren<QWidget *>())
        if (auto *Input = dynamic_cast<TvkLOAddressInput *>(Child);
            !Seat && Input && Input->GetAddress() && Input->isVisibleTo(Window))
            Seat = Input;
    ASSERT_NE(Seat, nullptr);
    Window->OiletPaperLO->AutoScrollInView(Seat);
    const qsizetype OnPaper = Checked.size();
    Faults << CheckAddressEditor(Seat->vkmemAddress, [Seat]() -> QWidget * { return Seat->Editor(); }, Checked);
    EXPECT_EQ(Checked.size() - OnPaper, 11) << "the address editor's limited fields: all but the known addresses";
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
}

// Every limited field of the address editor of a Kft contract template's seat.
TEST_F(EditInputWindows, EveryLimitedFieldOfAContractTemplatesAddressEditor)
{
    Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    auto *Window = Open<TvkVisualSZMDoc>(QStringLiteral(VK_FIXTURES_DIR "/contract/filled-1.xml"),
                                         &TvkVisualDocument::vkVisualSZMDoc);
    ASSERT_NE(Window, nullptr);
    TvkSZM_Address_field *Seat = nullptr;
    for (QWidget *Child : Window->findChildren<QWidget *>())
        if (auto *Field = dynamic_cast<TvkSZM_Address_field *>(Child); !Seat && Field && Field->isVisibleTo(Window))
            Seat = Field;
    ASSERT_NE(Seat, nullptr);
    Window->Paper()->AutoScrollInView(Seat);
    QSet<QString> Checked;
    const QStringList Faults =
        CheckAddressEditor(Seat->vkMemo1, [Seat]() -> QWidget * { return Seat->Editor(); }, Checked);
    EXPECT_EQ(Checked.size(), 11) << "the address editor's limited fields: all but the known addresses";
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
}

// The lawyer dialog's chamber ID, the one limited field of its record, while
// the record is edited.
TEST_F(EditInputWindows, TheLawyerDialogsChamberID)
{
    LoadStoredSettings();
    TFrmLawyerHandling Dialog;
    Dialog.SetMode(fmAdd);
    Dialog.show();
    QApplication::setActiveWindow(&Dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    const QList<TvkEdit *> Limited = LimitedFieldsUnder(&Dialog);
    ASSERT_EQ(Limited.size(), 1);
    ASSERT_EQ(Limited.first(), Dialog.EdtKASZ);
    const QString Long = Overlong(Dialog.EdtKASZ);
    Dialog.EdtKASZ->SetText(Long);
    const QStringList Faults = vktest::CheckInputPaths(
        Dialog.EdtKASZ, Long, [&Dialog] { return Dialog.Data().KASZ; }, u"EdtKASZ"_s);
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
    Dialog.reject();
}
