// What the user types can be taken back, whatever the program does meanwhile.
// The first letters typed into an empty block of a new request (the block's
// element is made on the first key and its fields bound to it) undo to the
// empty field, and the saved file holds nothing of them; a request printed
// through the page-choice dialog (which binds its print frames to the same
// fields) leaves the fields' undo as it was, and undo writes the earlier text
// back into the document. Both set the fields' texts anew, which dropped the
// line edit's and the memo's undo steps. And what is typed into one entry
// stays with it: the court form's pooled pages show another entry in the same
// fields, where Ctrl+Z and redo take back nothing typed before.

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
#include "support/XmlTreeDifference.h"
#include "framework/model/Uvk4Document.h"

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
// Row, when given, takes the page's row in the list.
template <class TBlock>
TBlock *MemberBlock(TvkVisualFirmDoc &Window, const std::function<bool(TBlock &)> &Take, int *Row = nullptr)
{
    for (int I = 0; I < Window.ListView1->count(); ++I) {
        if (Row)
            *Row = I;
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

namespace {

// The entry whose page holds Field; null when the page is bound to none.
vk::xml::Node EntryOf(const QWidget *Field)
{
    for (QWidget *W = Field->parentWidget(); W; W = W->parentWidget())
        if (auto *Page = dynamic_cast<TvkRovatPage *>(W))
            return Page->GetNodeHandler() ? Page->GetNodeHandler()->GetXMLNode() : vk::xml::Node();
    return {};
}

// The field that Field picks in the first member's block of its kind, from
// the top, that shows Text; Row takes its page's row in the page list.
template <class TBlock>
QWidget *MemberField(TvkVisualFirmDoc &Window, QWidget *(*Field)(TBlock &), const QString &Text, int &Row)
{
    TBlock *Block = MemberBlock<TBlock>(
        Window,
        [&](TBlock &B) {
            const QWidget *Found = Field(B);
            return Found && Found->isVisible() && shelltest::TextOf(Found) == Text;
        },
        &Row);
    return Block ? Field(*Block) : nullptr;
}

// "x", Backspace, "12", Backspace, Backspace: the field as it was.
void TypeAndTakeAway(QWidget *Field)
{
    vktest::WindowType(Field, u"x"_s);
    vktest::WindowKey(Field, Qt::Key_Backspace);
    vktest::WindowType(Field, u"12"_s);
    vktest::WindowKey(Field, Qt::Key_Backspace);
    vktest::WindowKey(Field, Qt::Key_Backspace);
}

// End, "x", Backspace: the text as it was.
void AddAndTakeAway(QWidget *Field)
{
    vktest::WindowKey(Field, Qt::Key_End);
    vktest::WindowType(Field, u"x"_s);
    vktest::WindowKey(Field, Qt::Key_Backspace);
}

// A field of a member's page, which the pool gives to other members as the
// paper scrolls; the text it shows, and what the user does in it.
struct TReusedFieldCase
{
    const char *Name;
    QWidget *(*Field)(TvkVisualFirmDoc &Window, const QString &Text, int &Row);
    const char16_t *Text;
    void (*Keys)(QWidget *Field);
};

const TReusedFieldCase CReusedFields[] = {
    {"an empty edit",
     [](TvkVisualFirmDoc &W, const QString &T, int &Row) {
         return MemberField<TvkNaturalPersonBlock>(
             W, [](TvkNaturalPersonBlock &B) -> QWidget * { return B.vkKülföldiAdóazonosítóJel; }, T, Row);
     },
     u"", TypeAndTakeAway},
    {"an empty address edit",
     [](TvkVisualFirmDoc &W, const QString &T, int &Row) {
         return MemberField<TvkNaturalPersonBlock>(
             W, [](TvkNaturalPersonBlock &B) -> QWidget * { return B.vkLakóhely ? B.vkLakóhely->vkÉpület : nullptr; },
             T, Row);
     },
     u"", TypeAndTakeAway},
    {"a filled address edit",
     [](TvkVisualFirmDoc &W, const QString &T, int &Row) {
         return MemberField<TvkNaturalPersonBlock>(
             W, [](TvkNaturalPersonBlock &B) -> QWidget * { return B.vkLakóhely ? B.vkLakóhely->vkJelleg : nullptr; },
             T, Row);
     },
     u"utca", AddAndTakeAway},
    // The member's organisation is not made yet: the first key makes it.
    {"the memo of a block not made yet",
     [](TvkVisualFirmDoc &W, const QString &T, int &Row) {
         return MemberField<TvkOrganisationBlock>(
             W, [](TvkOrganisationBlock &B) -> QWidget * { return B.WaitsForFirstEntry() ? B.vkNév : nullptr; }, T, Row);
     },
     u"", TypeAndTakeAway},
};

void PrintTo(const TReusedFieldCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const vktest::TKeyStroke CUndoRedo[] = {
    {"Ctrl+Z", Qt::Key_Z, u"", Qt::ControlModifier},
    {"Ctrl+Z again", Qt::Key_Z, u"", Qt::ControlModifier},
    {"Ctrl+Shift+Z", Qt::Key_Z, u"", Qt::ControlModifier | Qt::ShiftModifier},
    {"Ctrl+Y", Qt::Key_Y, u"", Qt::ControlModifier},
};

class ReusedFieldUndo : public UndoWindows, public testing::WithParamInterface<TReusedFieldCase>
{
};

} // namespace

// The realistic 40-entry Kft registration opened through File > Open: text
// typed into one member's field and taken away again, then, through the page
// list, another member whose page the pool gave the same field showing the
// same text: undo and redo there change nothing, in the field, its element,
// the document and the saved file.
TEST_P(ReusedFieldUndo, UndoInAnotherEntryTakesBackNothingTypedInTheFirst)
{
    const TReusedFieldCase &Case = GetParam();
    const QString Text = QString::fromUtf16(Case.Text);
    const QString File = SavedRequest(dtRegistration, 40, false);
    ASSERT_FALSE(File.isEmpty());
    auto *Window = Open<TvkVisualFirmDoc>(File, &TvkVisualDocument::vkVisualFirmDoc);
    ASSERT_NE(Window, nullptr);
    int Row = -1;
    QWidget *Field = Case.Field(*Window, Text, Row);
    ASSERT_NE(Field, nullptr) << "no member's field shows \"" << Text.toStdString() << '"';
    const vk::xml::Node First = EntryOf(Field);
    ASSERT_FALSE(First.isNull());
    Window->GetPaper()->ScrollInView(Field);
    QApplication::processEvents();

    ClickInto(Field);
    ASSERT_TRUE(Field->hasFocus()) << shelltest::FocusName();
    Case.Keys(Field);
    ASSERT_EQ(shelltest::TextOf(Field).toStdString(), Text.toStdString()) << "left as it was";

    // Page by page on through the page list, from the member's page.
    QListWidget *List = Window->ListView1;
    List->scrollToItem(List->item(Row));
    vktest::WindowClick(List->viewport(), List->visualItemRect(List->item(Row)).center());
    ASSERT_TRUE(List->hasFocus()) << shelltest::FocusName();
    ASSERT_EQ(List->currentRow(), Row);
    bool Reused = false;
    for (int I = Row + 1; I < List->count() && !Reused; ++I) {
        vktest::WindowKey(List, Qt::Key_Down);
        QApplication::processEvents();
        const vk::xml::Node Entry = EntryOf(Field);
        Reused = Field->isVisible() && !Entry.isNull() && Entry != First && shelltest::TextOf(Field) == Text;
    }
    ASSERT_TRUE(Reused) << "no other member's page was given the field";
    const vk::xml::Node Other = EntryOf(Field);
    Window->GetPaper()->ScrollInView(Field);
    QApplication::processEvents();
    ASSERT_TRUE(EntryOf(Field) == Other);
    ASSERT_TRUE(SaveAs(*Window, DataRoot() + u"before.xml"_s));
    TvkDocument *Document = Window->GetvkDocument();
    ASSERT_FALSE(Document->IsDocumentModified());

    ClickInto(Field);
    ASSERT_TRUE(Field->hasFocus()) << shelltest::FocusName();
    for (const vktest::TKeyStroke &Stroke : CUndoRedo) {
        vktest::WindowKeyStroke(Field, Stroke);
        EXPECT_EQ(shelltest::TextOf(Field).toStdString(), Text.toStdString()) << Stroke.Name;
    }
    EXPECT_TRUE(EntryOf(Field) == Other) << "the field still shows the other member";
    if (const vk::xml::Node Element = vktest::BoundElement(ControlOf(Field)); !Element.isNull()) {
        EXPECT_EQ(Element.peekText().toStdString(), Text.toStdString()) << "the other member's element";
    }
    EXPECT_FALSE(Document->IsDocumentModified()) << "undo and redo modified the document";
    ASSERT_TRUE(SaveAs(*Window, DataRoot() + u"after.xml"_s));
    EXPECT_EQ(vktest::FileTreeDifference(DataRoot() + u"before.xml"_s, DataRoot() + u"after.xml"_s), "")
        << "the saved file";
}

INSTANTIATE_TEST_SUITE_P(Pooled, ReusedFieldUndo, testing::ValuesIn(CReusedFields),
                         [](const testing::TestParamInfo<TReusedFieldCase> &Info) {
                             return shelltest::CaseName(Info.param.Name);
                         });
