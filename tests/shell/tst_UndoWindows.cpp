// What the user types can be taken back, whatever the program does meanwhile.
// The first letters typed into an empty block of a new request (the block's
// element is made on the first key and its fields bound to it) undo to the
// empty field, and the saved file holds nothing of them; a request printed
// through the page-choice dialog (which binds its print frames to the same
// fields) leaves the fields' undo as it was, and undo writes the earlier text
// back into the document. Both set the fields' texts anew, which dropped the
// line edit's and the memo's undo steps.

#include "EditInputWindowsTest.h"

#include "courtform/editor/PrintChoice.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4NaturalPersonBlock.h"
#include "courtform/editor/Uvk4OrganisationBlock.h"
#include "courtform/editor/Uvk4RovatPage.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4Paper.h"
#include "platform/xml/Dom.h"
#include "support/InputPaths.h"
#include "support/WindowInput.h"
#include "support/XmlPaths.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The field's control as bound to its element.
const TvkXMLInputControlBase *ControlOf(QWidget *Field)
{
    return dynamic_cast<const TvkXMLInputControlBase *>(Field);
}

// The first block of a Kft member's page that Take picks, the page brought
// into view as the user brings it (through the page list); nil when none.
template <class TBlock>
TBlock *MemberBlock(TvkVisualFirmDoc &Window, const std::function<bool(TBlock &)> &Take)
{
    for (int I = 0; I < Window.ListView1->count(); ++I) {
        Window.ScrollToItem(Window.ListView1->item(I));
        QApplication::processEvents();
        for (QWidget *Widget : Window.GetPaper()->viewport()->findChildren<QWidget *>()) {
            // The blocks' classes have no meta-object of their own.
            auto *Block = dynamic_cast<TBlock *>(Widget);
            auto *Page = Block ? dynamic_cast<TvkRovatPage *>(Block->parentWidget()) : nullptr;
            IvkXMLHandlerComponent *Entry = Page ? Page->GetNodeHandler() : nullptr;
            if (Entry && Block->isVisible() && Entry->GetXMLNode().parent().localName() == u"KftTagokAdatai"_s
                && Take(*Block))
                return Block;
        }
    }
    return nullptr;
}

// A field of an empty block: where it is found, what is typed and what it shows.
struct TFirstEntryCase
{
    const char *Name;
    std::function<QWidget *(TvkVisualFirmDoc &)> Field;
    const char16_t *Typed;
    const char16_t *Shown;
};

// A member's organisation: its element is made by the first entry.
QWidget *InOrganisation(TvkVisualFirmDoc &Window, QWidget *(*Field)(TvkOrganisationBlock &))
{
    TvkOrganisationBlock *Block = MemberBlock<TvkOrganisationBlock>(
        Window, [](TvkOrganisationBlock &Block) { return Block.WaitsForFirstEntry(); });
    return Block ? Field(*Block) : nullptr;
}

// A member's person, shown empty.
QWidget *InPerson(TvkVisualFirmDoc &Window, QWidget *(*Field)(TvkNaturalPersonBlock &))
{
    TvkNaturalPersonBlock *Block = MemberBlock<TvkNaturalPersonBlock>(
        Window, [](TvkNaturalPersonBlock &Block) { return Block.vkNév->GetText().isEmpty(); });
    return Block ? Field(*Block) : nullptr;
}

const TFirstEntryCase CFirstEntries[] = {
    {"the organisation's EUID",
     [](TvkVisualFirmDoc &W) { return InOrganisation(W, [](TvkOrganisationBlock &B) -> QWidget * { return B.vkEUID; }); },
     u"hucg", u"HUCG"},
    {"the organisation's register number",
     [](TvkVisualFirmDoc &W) {
         return InOrganisation(W, [](TvkOrganisationBlock &B) -> QWidget * { return B.vkNyilvántartásiSzám; });
     },
     u"ab12", u"ab12"},
    {"the organisation's name",
     [](TvkVisualFirmDoc &W) { return InOrganisation(W, [](TvkOrganisationBlock &B) -> QWidget * { return B.vkNév; }); },
     u"Minta Kft", u"Minta Kft"},
    {"the organisation's foreign authority",
     [](TvkVisualFirmDoc &W) {
         return InOrganisation(W,
                               [](TvkOrganisationBlock &B) -> QWidget * { return B.vkKülföldiNyilvántartóHatóságNeve; });
     },
     u"Wien", u"Wien"},
    {"the organisation's tax number",
     [](TvkVisualFirmDoc &W) { return InOrganisation(W, [](TvkOrganisationBlock &B) -> QWidget * { return B.vkAdószám; }); },
     u"12-34", u"1234"},
    {"the organisation's country",
     [](TvkVisualFirmDoc &W) { return InOrganisation(W, [](TvkOrganisationBlock &B) -> QWidget * { return B.vkOrszág; }); },
     u"de", u"DE"},
    {"the organisation's seat's street",
     [](TvkVisualFirmDoc &W) {
         return InOrganisation(W, [](TvkOrganisationBlock &B) -> QWidget * { return B.vkSzékhely->vkTerület; });
     },
     u"Kossuth", u"Kossuth"},
    {"the person's name",
     [](TvkVisualFirmDoc &W) { return InPerson(W, [](TvkNaturalPersonBlock &B) -> QWidget * { return B.vkNév; }); },
     u"Kiss Anna", u"Kiss Anna"},
    {"the person's tax ID",
     [](TvkVisualFirmDoc &W) {
         return InPerson(W, [](TvkNaturalPersonBlock &B) -> QWidget * { return B.vkAdóazonosítóJel; });
     },
     u"8123", u"8123"},
};

// A click into the field's text, clear of a list's button.
void ClickInto(QWidget *Field)
{
    vktest::WindowClick(Field, QPoint(std::min(20, Field->width() / 2), Field->height() / 2));
}

class UndoWindows : public shelltest::EditInputWindowsTest
{
protected:
    // A new Kft registration, made through File > New > "Cégbejegyzési kérelem".
    TvkVisualFirmDoc *NewKftRegistration()
    {
        return Show<TvkVisualFirmDoc>(
            [](TForm1 &Main) {
                if (QAction *Kft = Main.FirmMenuItem(TFirmMenu::Registration, 7))
                    Kft->trigger();
            },
            &TvkVisualDocument::vkVisualFirmDoc);
    }

    // The request saved as File; null when it was not written. A request
    // with errors is saved all the same, as the user may choose.
    static vk::xml::DocumentPtr SaveAs(TvkVisualFirmDoc &Window, const QString &File)
    {
        TvkVisualFirmDoc::SetSaveFileChooser([File](QWidget *, const QString &) { return File; });
        shelltest::RecordingPresenter Answers;
        const bool Saved = Window.SaveFileAs();
        TvkVisualFirmDoc::SetSaveFileChooser({});
        for (const QString &Text : std::as_const(Answers.texts))
            EXPECT_EQ(Text.toStdString(), QString::fromUtf16(SConfirmFaultyDocument).toStdString());
        vk::xml::ParseResult Read = vk::xml::Document::load(File);
        return Saved && Read ? std::move(Read.document) : nullptr;
    }
};

class FirstEntryUndo : public UndoWindows, public testing::WithParamInterface<TFirstEntryCase>
{
};

} // namespace

// Letters typed into a field of an empty block of a new Kft registration, then
// Ctrl+Z: the field is empty again, and so is its element, in the document and
// in the saved file.
TEST_P(FirstEntryUndo, TheFirstLettersTypedIntoAnEmptyBlockUndoToTheEmptyField)
{
    const TFirstEntryCase &Case = GetParam();
    const QString Typed = QString::fromUtf16(Case.Typed);
    const QString Shown = QString::fromUtf16(Case.Shown);
    TvkVisualFirmDoc *Window = NewKftRegistration();
    ASSERT_NE(Window, nullptr);
    QWidget *Field = Case.Field(*Window);
    ASSERT_NE(Field, nullptr) << "no empty block with the field";
    ASSERT_TRUE(shelltest::TextOf(Field).isEmpty());
    Window->GetPaper()->ScrollInView(Field);
    QApplication::processEvents();

    ClickInto(Field);
    ASSERT_TRUE(Field->hasFocus()) << shelltest::FocusName();
    vktest::WindowType(Field, Typed);
    EXPECT_EQ(shelltest::TextOf(Field).toStdString(), Shown.toStdString());
    const vk::xml::Node Element = vktest::BoundElement(ControlOf(Field));
    ASSERT_FALSE(Element.isNull()) << "the entry made no element";
    EXPECT_EQ(Element.peekText().toStdString(), Shown.toStdString());
    const QString Path = vktest::PathOf(Element);

    vktest::WindowKey(Field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shelltest::TextOf(Field).toStdString(), "") << "undone";
    EXPECT_EQ(vktest::BoundElement(ControlOf(Field)).peekText().toStdString(), "") << "undone in the document";
    vktest::WindowKey(Field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shelltest::TextOf(Field).toStdString(), "") << "undone once more";

    const vk::xml::DocumentPtr Saved = SaveAs(*Window, DataRoot() + u"first-entry.xml"_s);
    ASSERT_TRUE(Saved);
    EXPECT_EQ(vktest::NodeAt(*Saved, Path).peekText().toStdString(), "") << Path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fields, FirstEntryUndo, testing::ValuesIn(CFirstEntries),
                         [](const testing::TestParamInfo<TFirstEntryCase> &Info) {
                             return shelltest::CaseName(Info.param.Name);
                         });

namespace {

class PrintUndo : public UndoWindows, public testing::WithParamInterface<bool>
{
};

} // namespace

// A request's field (an edit, a memo) holding its stored text, "xy" typed at
// its end, the request printed to PDF through Ctrl+P and the page-choice
// dialog: Ctrl+Z brings the stored text back, in the field and the document.
TEST_P(PrintUndo, UndoAfterPrintingBringsBackTheEarlierText)
{
    const bool Memo = GetParam();
    const QString File = SavedRequest();
    ASSERT_FALSE(File.isEmpty());
    auto *Window = Open<TvkVisualFirmDoc>(File, &TvkVisualDocument::vkVisualFirmDoc);
    ASSERT_NE(Window, nullptr);
    QWidget *Field = shelltest::FieldInView(*Window->GetPaper(), Memo, true);
    ASSERT_NE(Field, nullptr);
    const QString Stored = shelltest::TextOf(Field);

    ClickInto(Field);
    ASSERT_TRUE(Field->hasFocus()) << shelltest::FocusName();
    // To the end of the text, a memo's last line too.
    vktest::WindowKey(Field, Qt::Key_End, Memo ? Qt::ControlModifier : Qt::NoModifier);
    vktest::WindowType(Field, u"xy"_s);
    ASSERT_EQ(shelltest::TextOf(Field).toStdString(), (Stored + u"xy"_s).toStdString());
    const QString Path = vktest::PathOf(vktest::BoundElement(ControlOf(Field)));

    const QString Pdf = DataRoot() + u"printed.pdf"_s;
    {
        vk::PdfFileTarget Sheets(Pdf, 150);
        SharedPrinter().SetPrintTarget(&Sheets);
        vk::setPrintDialogHook([](vk::PrintDialogRequest &) { return true; });
        bool Printed = false;
        // The page-choice dialog shown, its first page ticked alone, "Nyomtatás..." clicked.
        shelltest::ModalScript Choice([&Printed](QDialog &Dialog) {
            auto *Pages = dynamic_cast<TfrmPrintPageChoice *>(&Dialog);
            if (!Pages)
                return 0;
            Pages->show();
            if (!QTest::qWaitForWindowExposed(Pages))
                return 0;
            Pages->BitBtn2Click();
            Pages->SetChecked(0, true);
            vktest::WindowClick(Pages->Button3, Pages->Button3->rect().center());
            Printed = Pages->result() == QDialog::Accepted;
            Pages->hide();
            return Pages->result();
        });
        vktest::WindowKey(Field, Qt::Key_P, Qt::ControlModifier);
        vk::setPrintDialogHook({});
        SharedPrinter().SetPrintTarget(nullptr);
        ASSERT_TRUE(Printed);
    }
    EXPECT_GT(QFileInfo(Pdf).size(), 0);
    QApplication::setActiveWindow(Main());
    Field->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(Field->hasFocus()) << shelltest::FocusName();
    EXPECT_EQ(shelltest::TextOf(Field).toStdString(), (Stored + u"xy"_s).toStdString()) << "printing changed nothing";

    vktest::WindowKey(Field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shelltest::TextOf(Field).toStdString(), Stored.toStdString()) << "undone";
    EXPECT_EQ(vktest::BoundElement(ControlOf(Field)).peekText().toStdString(), Stored.toStdString())
        << "undone in the document";
    const vk::xml::DocumentPtr Saved = SaveAs(*Window, DataRoot() + u"printed.xml"_s);
    ASSERT_TRUE(Saved);
    EXPECT_EQ(vktest::NodeAt(*Saved, Path).peekText().toStdString(), Stored.toStdString()) << Path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrintUndo, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &Info) { return Info.param ? "Memo" : "Edit"; });
