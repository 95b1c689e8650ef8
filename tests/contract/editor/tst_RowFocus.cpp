// "+" beside a row of a contract-template list gives the keyboard to the row it
// made, and "×" to the row that took the deleted one's place (or the new last
// row), in the program's window: every list a filled template of each form
// shows, its first and its last row. A letter typed at once lands in the new
// row, Space opens no picker of another row, and the saved file differs from
// the one before only in the new entry. The keyboard went to the control after
// the new row: the letter was lost and Space picked a name into another row.
// The founding document's "+" does the same.

#include "ContractEditorTestSupport.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/Uvk4RepeatStripeContainer.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "founding/editor/UVisualLODoc.h"
#include "founding/editor/Uvk4LORepeatStripe.h"
#include "founding/editor/Uvk4LORepeatStripeContainer.h"
#include "founding/editor/Uvk4LO_Altalanos.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "shell/DocumentWindowsTest.h"
#include "support/WindowInput.h"
#include "support/XmlPaths.h"
#include "support/XmlTreeDifference.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <typeinfo>

using namespace szmtest;
using namespace Qt::StringLiterals;

namespace {

struct TRowFormCase
{
    const char *Name;
    TvkSZMType Form; // its filled fixture
};

void PrintTo(const TRowFormCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TRowFormCase CRowFormCases[] = {
    {"Kft", vkSZMKft},
    {"OneMemberKft", vkSZM1szKft},
    {"Bt", vkSZMBt},
    {"Zrt", vkSZMZrt},
};

// The control named for a failure: its class, and its text when it shows one.
std::string Described(const QWidget *W)
{
    if (!W)
        return "nothing";
    std::string Result = typeid(*W).name();
    if (const auto *Button = qobject_cast<const QAbstractButton *>(W))
        Result += " \"" + Button->text().toStdString() + '"';
    return Result;
}

// Whether the keyboard at W is in Row: a control of the row, or the editor an
// address line of the row opened on getting it.
bool InRow(const QWidget *Row, const QWidget *W)
{
    if (!Row || !W)
        return false;
    if (Row->isAncestorOf(W))
        return true;
    for (const TvkSZM_Address_field *Line : Row->findChildren<TvkSZM_Address_field *>())
        if (const QWidget *Editor = Line->Editor(); Editor && (Editor == W || Editor->isAncestorOf(W)))
            return true;
    return false;
}

// The text W shows when the user types into it; null when W takes no typing.
std::optional<QString> TypedText(const QWidget *W)
{
    if (const auto *Edit = qobject_cast<const QLineEdit *>(W); Edit && !Edit->isReadOnly())
        return Edit->text();
    if (const auto *Memo = qobject_cast<const QTextEdit *>(W); Memo && !Memo->isReadOnly())
        return Memo->toPlainText();
    if (const auto *Plain = qobject_cast<const QPlainTextEdit *>(W); Plain && !Plain->isReadOnly())
        return Plain->toPlainText();
    return std::nullopt;
}

// Where an entry's element stands, and the element's name: the same in the
// live document and in the clean copy, which keeps every entry.
struct TEntryPlace
{
    QString ParentPath;
    QString Name;
    int Index = -1; // among its parent's elements of that name
};

TEntryPlace PlaceOf(vk::xml::Node Entry)
{
    TEntryPlace Place{vktest::PathOf(Entry.parentElement()), Entry.localName(), 0};
    for (vk::xml::Node N = Entry.previousSibling(); N; N = N.previousSibling())
        if (N.isElementNamed(Place.Name))
            ++Place.Index;
    return Place;
}

// Element and everything below it without their numbers.
void StripNumbers(vk::xml::Node Element)
{
    Element.removeAttribute(u"sorszám"_s);
    for (vk::xml::Node N = Element.firstChild(); N; N = N.nextSibling())
        if (N.isElement())
            StripNumbers(N);
}

// The entries of the list at Place in Document without their numbers, which
// an entry put in or taken out renews; the one at Place itself taken away
// when Without.
void StripEntries(vk::xml::Document &Document, const TEntryPlace &Place, bool Without)
{
    vk::xml::Node Parent = vktest::NodeAt(Document, Place.ParentPath);
    if (!Parent)
        return;
    int I = 0;
    for (vk::xml::Node N = Parent.firstChild(); N;) {
        const vk::xml::Node Next = N.nextSibling();
        if (N.isElementNamed(Place.Name)) {
            if (Without && I == Place.Index)
                Parent.removeChild(N);
            else
                StripNumbers(N);
            ++I;
        }
        N = Next;
    }
}

// What the user types into W to see it land there: a digit into a number field.
QString KeyFor(const QWidget *W)
{
    return dynamic_cast<const TvkNumEdit *>(W) ? u"7"_s : u"Q"_s;
}

class ContractRowFocusTest : public shelltest::DocumentWindowsTest, public ::testing::WithParamInterface<TRowFormCase>
{
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        RegisterContractEditorStripes();
        ASSERT_TRUE(m_Dir.isValid());
        m_Main = std::make_unique<TForm1>();
        m_Main->resize(1600, 1200);
        m_Main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Main.get()));
        QApplication::setActiveWindow(m_Main.get());
    }
    void TearDown() override
    {
        if (m_Template && m_Template->vkDocument())
            m_Template->StoreCurrentXML();
        m_Main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DocumentWindowsTest::TearDown();
    }

    bool OpenTemplate(TvkSZMType Form)
    {
        Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        m_Main->ActFileOpenAccept(FixturePath(int(Form)));
        QApplication::processEvents();
        TvkVisualDocument *Host = m_Main->VisualDocument();
        if (!Host || !Host->IsSZMDocumentOpen())
            return false;
        m_Template = dynamic_cast<TvkVisualSZMDoc *>(Host->vkVisualSZMDoc()->Widget());
        return m_Template != nullptr;
    }

    // The document saved through the window's Save As, read back.
    vk::xml::DocumentPtr Saved()
    {
        const QString Path = m_Dir.filePath(u"saved-%1.xml"_s.arg(++m_Saves));
        TSaveAnswer Answer(Path);
        if (!m_Template->SaveFileAs())
            return nullptr;
        vk::xml::ParseResult Read = vk::xml::Document::load(Path);
        return Read ? Read.document : nullptr;
    }

    // A click on a row's button, brought into view first, as the user gives it.
    // An address editor the keyboard opened is in front: the click into the
    // document makes the main window active, as the window system does.
    void Click(QToolButton *Button)
    {
        m_Template->Paper()->AutoScrollInView(Button);
        QApplication::processEvents();
        if (!m_Main->isActiveWindow()) {
            QApplication::setActiveWindow(m_Main.get());
            QApplication::processEvents();
        }
        vktest::WindowClick(Button, Button->rect().center());
        QApplication::processEvents();
    }

    // "+" of the row at Index of List: the keyboard is in the new row and in
    // view, a letter lands there, Space opens no picker of another row, and
    // the saved file differs from Before only in the new entry.
    void CheckAdd(TvkRepeatStripeContainer *List, int Index, const vk::xml::Document &Before)
    {
        SCOPED_TRACE(Index == 0 ? "after the first row" : "after the last row");
        const qsizetype Count = List->RepeatStripes().size();
        Click(List->RepeatStripes().at(Index)->btnAdd);
        ASSERT_EQ(List->RepeatStripes().size(), Count + 1);
        TvkRepeatStripe *New = List->RepeatStripes().at(Index + 1);
        QWidget *Focus = QApplication::focusWidget();
        ASSERT_TRUE(InRow(New, Focus)) << "the keyboard is on " << Described(Focus);
        // In view: the control, or the row whose line's editor has the keyboard.
        const QWidget *Seen = New->isAncestorOf(Focus) ? Focus : New;
        const QWidget *Viewport = m_Template->Paper()->viewport();
        EXPECT_TRUE(Viewport->rect().intersects(QRect(Seen->mapTo(Viewport, QPoint()), Seen->size())))
            << Described(Seen) << " out of view";

        const std::optional<QString> Was = TypedText(Focus);
        const QString Key = KeyFor(Focus);
        vktest::WindowType(Focus, Key);
        QApplication::processEvents();
        if (Was) {
            EXPECT_EQ(TypedText(Focus).value_or(QString()), *Was + Key) << Described(Focus);
        }

        QList<QPointer<QWidget>> Openers;
        {
            shelltest::ModalScript Pickers([&Openers](QDialog &) {
                Openers << QApplication::focusWidget();
                return 0;
            });
            vktest::WindowKey(QApplication::focusWidget(), Qt::Key_Space);
            QApplication::processEvents();
        }
        for (const QPointer<QWidget> &Opener : std::as_const(Openers))
            EXPECT_TRUE(InRow(New, Opener)) << "Space opened a window from " << Described(Opener);

        const TEntryPlace Place = PlaceOf(New->AlrovatNode()->GetXMLNode());
        vk::xml::DocumentPtr After = Saved();
        ASSERT_NE(After, nullptr);
        vk::xml::DocumentPtr Old = vk::xml::Document::parse(Before.serialize()).document;
        ASSERT_NE(Old, nullptr);
        StripEntries(*Old, Place, false);
        StripEntries(*After, Place, true);
        EXPECT_EQ(vktest::TreeDifference(Old->documentElement(), After->documentElement()), "");
    }

    // "×" of the row at Index of List: the keyboard goes to the row that took
    // its place, or to the new last row.
    void CheckDelete(TvkRepeatStripeContainer *List, int Index)
    {
        SCOPED_TRACE(Index == 1 && List->RepeatStripes().size() > 2 ? "a middle row deleted" : "the last row deleted");
        const qsizetype Count = List->RepeatStripes().size();
        Click(List->RepeatStripes().at(Index)->btnDelete);
        ASSERT_EQ(List->RepeatStripes().size(), Count - 1);
        TvkRepeatStripe *Next = List->RepeatStripes().at(std::min<int>(Index, static_cast<int>(Count) - 2));
        EXPECT_TRUE(InRow(Next, QApplication::focusWidget()))
            << "the keyboard is on " << Described(QApplication::focusWidget());
    }

    QTemporaryDir m_Dir;
    std::unique_ptr<TForm1> m_Main;
    QPointer<TvkVisualSZMDoc> m_Template;
    int m_Saves = 0;
};

} // namespace

TEST_P(ContractRowFocusTest, ANewRowTakesTheKeyboardAndADeletedOneGivesItToItsNeighbour)
{
    ASSERT_TRUE(OpenTemplate(GetParam().Form));
    const vk::xml::DocumentPtr Before = Saved();
    ASSERT_NE(Before, nullptr);

    QList<QPointer<TvkRepeatStripeContainer>> Lists;
    for (TvkRepeatStripeContainer *List : m_Template->findChildren<TvkRepeatStripeContainer *>())
        Lists << List;
    int Tried = 0;
    for (const QPointer<TvkRepeatStripeContainer> &List : std::as_const(Lists)) {
        if (!List || List->RepeatStripes().isEmpty() || !List->RepeatStripes().first()->AlrovatNode())
            continue;
        QToolButton *Add = List->RepeatStripes().first()->btnAdd;
        m_Template->Paper()->AutoScrollInView(Add);
        QApplication::processEvents();
        // Lists the document does not show, or full ones, have no "+" to click.
        if (!Add->isVisible())
            continue;
        SCOPED_TRACE(typeid(*List->RepeatStripes().first()).name());
        ++Tried;
        CheckAdd(List, 0, *Before);
        if (HasFatalFailure())
            return;
        CheckDelete(List, 1);
        if (HasFatalFailure())
            return;
        const int Last = static_cast<int>(List->RepeatStripes().size()) - 1;
        CheckAdd(List, Last, *Before);
        if (HasFatalFailure())
            return;
        CheckDelete(List, Last + 1);
        if (HasFatalFailure())
            return;
        vk::xml::DocumentPtr Again = Saved();
        ASSERT_NE(Again, nullptr);
        EXPECT_EQ(vktest::TreeDifference(Before->documentElement(), Again->documentElement()), "");
    }
    EXPECT_GT(Tried, 2);
}

INSTANTIATE_TEST_SUITE_P(Forms, ContractRowFocusTest, ::testing::ValuesIn(CRowFormCases),
                         [](const ::testing::TestParamInfo<TRowFormCase> &Info) { return std::string(Info.param.Name); });

// The founding document's "+" beside a branch gives the keyboard to the new
// branch's name: a letter typed at once is its first.
TEST_F(ContractRowFocusTest, TheFoundingDocumentsNewBranchTakesTheKeyboard)
{
    m_Main->ActFileOpenAccept(QStringLiteral(VK_FIXTURES_DIR "/founding/kft-full.xml"));
    QApplication::processEvents();
    TvkVisualDocument *Host = m_Main->VisualDocument();
    ASSERT_TRUE(Host && Host->vkVisualLODoc());
    auto *Window = dynamic_cast<TvkVisualLODoc *>(Host->vkVisualLODoc()->Widget());
    ASSERT_NE(Window, nullptr);
    const auto Closed = qScopeGuard([Window] { Window->StoreCurrentXML(); });
    TvkLOAltalanosAltalanosAdatok *Frame = nullptr;
    for (QWidget *W : Window->findChildren<QWidget *>())
        if ((Frame = dynamic_cast<TvkLOAltalanosAltalanosAdatok *>(W)))
            break;
    ASSERT_NE(Frame, nullptr);
    TvkLORepeatStripeContainer *Branches = Frame->vkLORSCFioktelep;
    const int Count = Branches->RowCount();
    QToolButton *Add = Branches->Row(0)->btnAdd;
    Window->OiletPaperLO->AutoScrollInView(Add);
    QApplication::processEvents();
    ASSERT_TRUE(Add->isVisible());
    vktest::WindowClick(Add, Add->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(Branches->RowCount(), Count + 1);
    auto *New = dynamic_cast<TvkLORSAltalanosFioktelep *>(Branches->Row(1));
    ASSERT_NE(New, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), New->vkmemFioktelepNeve) << Described(QApplication::focusWidget());
    vktest::WindowType(m_Main.get(), u"Q"_s);
    EXPECT_EQ(New->vkmemFioktelepNeve->toPlainText(), u"Q"_s);
}
