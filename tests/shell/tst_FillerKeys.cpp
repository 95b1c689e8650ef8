// A key that only moves changes nothing. An activity whose name has no code
// (a founding document's further activity, a contract template's main
// activity, a court-form request's rovat 9 entry): a click into its empty code
// boxes, then an arrow key, Home, End, Tab, Shift+Tab or a click away leaves
// the name, and the saved file keeps it; a code typed into the boxes still
// fills the name. The code field told its filler of every key it handled, and
// the filler set the name from the empty code: the name went, and the save
// dropped the activity. The postal-code boxes of an address follow the same
// rule: a key that moves leaves the town, a code typed fills it. The program's
// three document windows, opened through File > Open, on an X server under a
// window manager.

#include "EditInputWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Address.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "founding/editor/UVisualLODoc.h"
#include "framework/model/Uvk4TEAORList.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/Uvk4TEAOR.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"
#include "platform/xml/Dom.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"
#include "support/XmlPaths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

enum TWindowKind { wkContract, wkFounding, wkRequest };

struct TActivityCase
{
    const char *Name;
    TWindowKind Kind;
    const char16_t *Fixture; // under tests/fixtures; none: a generated request
    const char16_t *Activity; // the name, held without a code
};

const TActivityCase CActivityCases[] = {
    {"founding Kft further activity", wkFounding, u"founding/kft-full.xml", u"minta szöveg"},
    {"contract Kft main activity", wkContract, u"contract/filled-1.xml", u"Minta TevékenységiKörMegnevezés 389"},
    {"request rovat 9 main activity", wkRequest, nullptr, u"Saját fejlesztésű ügyviteli szolgáltatás"},
};

// The ways out of the code boxes after a click into them.
struct TWay
{
    const char *Name;
    int Key; // 0: a click into the name
    Qt::KeyboardModifiers Modifiers;
};

const TWay CWays[] = {
    {"Right", Qt::Key_Right, Qt::NoModifier}, {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},   {"End", Qt::Key_End, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},     {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"a click away", 0, Qt::NoModifier},
};

// The element a control is bound to; null when none.
vk::xml::Node BoundNode(const TvkXMLInputControlBase *Control)
{
    const TTextChangeNotificationList &Handlers = Control->GetTextChangeNotificationList();
    for (int I = 0; I < Handlers.Count(); ++I)
        if (const vk::xml::Node Node = Handlers.Items(I)->GetXMLNode(); !Node.isNull() && Node.isElement())
            return Node;
    return {};
}

// The activity under Root: the code boxes and the name beside them, the name
// holding Name.
struct TActivityRow
{
    TvkTEAOR *Code = nullptr;
    TvkMemo *Memo = nullptr;
};

// Our controls have no meta-object of their own: found among all widgets by a cast.
template <typename T>
QList<T *> ControlsUnder(QWidget *Root, Qt::FindChildOptions Options = Qt::FindChildrenRecursively)
{
    QList<T *> Found;
    for (QWidget *Child : Root->findChildren<QWidget *>(Options))
        if (auto *Control = dynamic_cast<T *>(Child))
            Found << Control;
    return Found;
}

TActivityRow FindActivity(QWidget *Root, const QString &Name)
{
    for (TvkTEAOR *Code : ControlsUnder<TvkTEAOR>(Root))
        for (TvkMemo *Memo : ControlsUnder<TvkMemo>(Code->parentWidget(), Qt::FindDirectChildrenOnly))
            if (Memo->toPlainText() == Name && Code->isVisible())
                return {Code, Memo};
    return {};
}

// A click into the first code box, as the user gives it.
void ClickIntoTheBoxes(TvkTEAOR *Code)
{
    // Tab or Shift+Tab may have passed an address line, whose editor took
    // the keyboard: the click brings the document's window back first.
    vktest::FrontBeforeAClick(*Code->window());
    vktest::WindowClick(Code, Code->BoxRect(0).center());
    QApplication::processEvents();
}

class FillerKeysTest : public shelltest::EditInputWindowsTest, public testing::WithParamInterface<TActivityCase>
{
protected:
    // A Kft registration request with every field filled, its main activity
    // (rovat 9) named Activity with no code; its path, empty when not written.
    QString RequestWithActivity(const QString &Activity)
    {
        const std::unique_ptr<TvkDocument> Document =
            URequestSamples::GenerateRequest(dtRegistration, TFirmTypeID(7), 2, true);
        vk::xml::DocumentPtr Clean;
        if (!Document || !Uvk4XMLGenerator::ExportCleanCourtForm(*Document, Clean))
            return QString();
        const QString Entry = u"/Nyomtatvány/CégbejegyzésiKérelem/ÁltalánosAdatok/CégTevékenységiKöre/Alrovat1"_s;
        vk::xml::Node Code = vktest::NodeAt(*Clean, Entry + u"/TEÁOR25"_s);
        vk::xml::Node Name = vktest::NodeAt(*Clean, Entry + u"/TevékenységiKörMegnevezés"_s);
        if (Code.isNull() || Name.isNull())
            return QString();
        Code.setText(QString());
        Name.setText(Activity);
        const QString FileName = DataRoot() + u"request.xml"_s;
        return Clean->saveToFile(FileName).isEmpty() ? FileName : QString();
    }

    // The case's document opened through File > Open, its activity row in
    // view; the file it saves to. Fails the test when the row is not found.
    TActivityRow OpenActivity(const TActivityCase &C, QString &File)
    {
        const QString Name = QString::fromUtf16(C.Activity);
        if (C.Fixture) {
            File = DataRoot() + u"document.xml"_s;
            if (!QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/") + QString::fromUtf16(C.Fixture), File))
                return {};
            QFile::setPermissions(File, QFile::ReadOwner | QFile::WriteOwner);
        } else {
            File = RequestWithActivity(Name);
        }
        if (File.isEmpty())
            return {};
        switch (C.Kind) {
        case wkContract: {
            Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
            auto *Window = Open<TvkVisualSZMDoc>(File, &TvkVisualDocument::vkVisualSZMDoc);
            const TActivityRow Row = Window ? FindActivity(Window, Name) : TActivityRow();
            if (Row.Code)
                Window->Paper()->AutoScrollInView(Row.Code);
            return Row;
        }
        case wkFounding: {
            auto *Window = Open<TvkVisualLODoc>(File, &TvkVisualDocument::vkVisualLODoc);
            const TActivityRow Row = Window ? FindActivity(Window, Name) : TActivityRow();
            if (Row.Code)
                Window->OiletPaperLO->AutoScrollInView(Row.Code);
            return Row;
        }
        case wkRequest: {
            auto *Window = Open<TvkVisualFirmDoc>(File, &TvkVisualDocument::vkVisualFirmDoc);
            if (!Window)
                return {};
            // The paper makes the frames of the pages near the view only.
            TvkPaper &Paper = *Window->GetPaper();
            TStripeReferenceList &Pages = Paper.GetStripeReferenceList();
            for (int I = 0; I < Pages.Count(); ++I) {
                Paper.verticalScrollBar()->setValue(Pages.Items(I)->GetPosition().y());
                QApplication::processEvents();
                if (TvkStripe *Page = Pages.Items(I)->GetStripe())
                    if (const TActivityRow Row = FindActivity(Page, Name); Row.Code)
                        return Row;
            }
            return {};
        }
        }
        return {};
    }

    // Ctrl+S to the main window, then the text of the element at Path in the
    // file as saved; a null text when the file lacks the element. A request
    // that its checks find faulty asks first whether to save it.
    QString SaveAndRead(const TActivityCase &C, const QString &File, const QString &Path)
    {
        if (C.Kind == wkRequest)
            Messages.expect(QString::fromUtf16(SConfirmFaultyDocument), vk::Ok);
        const QByteArray Before = shelltest::FileBytes(File);
        vktest::WindowKey(Main(), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        if (shelltest::FileBytes(File) == Before)
            return u"(not saved)"_s;
        const vk::xml::ParseResult Saved = vk::xml::Document::load(File);
        if (!Saved)
            return u"(unreadable: %1)"_s.arg(Saved.error);
        const vk::xml::Node Node = vktest::NodeAt(*Saved.document, Path);
        return Node.isNull() ? QString() : Node.peekText();
    }
};

// Each way out of the empty code boxes leaves the name on the screen and in the
// document; the saved file keeps the activity. Then a code typed into the
// boxes fills the name from the list, and the saved file holds it.
TEST_P(FillerKeysTest, AKeyThatOnlyMovesLeavesTheActivitysName)
{
    const TActivityCase &C = GetParam();
    const QString Name = QString::fromUtf16(C.Activity);
    ASSERT_TRUE(TTEAORList::TEAORFromText(Name).isEmpty()) << "the name must have no code";
    QString File;
    const TActivityRow Row = OpenActivity(C, File);
    ASSERT_NE(Row.Code, nullptr) << "no activity row holding the name";
    const vk::xml::Node Element = BoundNode(Row.Memo);
    ASSERT_FALSE(Element.isNull());
    const QString Path = vktest::PathOf(Element);
    ASSERT_EQ(Element.peekText(), Name);
    ASSERT_TRUE(Row.Code->GetXMLValue().trimmed().isEmpty()) << "the code boxes must be empty";

    for (const TWay &Way : CWays) {
        SCOPED_TRACE(Way.Name);
        ClickIntoTheBoxes(Row.Code);
        ASSERT_TRUE(Row.Code->hasFocus()) << shelltest::FocusName();
        if (Way.Key)
            vktest::WindowKey(Row.Code, Way.Key, Way.Modifiers);
        else
            vktest::WindowClick(Row.Memo->viewport(), Row.Memo->viewport()->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(Row.Memo->toPlainText().toStdString(), Name.toStdString());
        EXPECT_EQ(Element.peekText().toStdString(), Name.toStdString()) << Path.toStdString();
        EXPECT_TRUE(Row.Code->GetXMLValue().trimmed().isEmpty());
        // The next way starts from the name as the file held it.
        if (Row.Memo->toPlainText() != Name) {
            Row.Memo->SetXMLValue(Name);
            ASSERT_EQ(Element.peekText(), Name);
        }
    }
    EXPECT_EQ(SaveAndRead(C, File, Path).toStdString(), Name.toStdString()) << Path.toStdString();

    // A code typed still gives the name.
    const QString Described = TTEAORList::TextFromTEAOR(u"6210"_s);
    ASSERT_FALSE(Described.isEmpty());
    ClickIntoTheBoxes(Row.Code);
    ASSERT_TRUE(Row.Code->hasFocus()) << shelltest::FocusName();
    vktest::WindowType(Row.Code, u"6210"_s);
    QApplication::processEvents();
    EXPECT_EQ(Row.Memo->toPlainText().toStdString(), Described.toStdString());
    EXPECT_EQ(SaveAndRead(C, File, Path).toStdString(), Described.toStdString()) << Path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, FillerKeysTest, testing::ValuesIn(CActivityCases),
                         [](const testing::TestParamInfo<TActivityCase> &Info) {
                             return shelltest::CaseName(Info.param.Name);
                         });

using ZipKeysTest = shelltest::EditInputWindowsTest;

// An address of a court-form request: a town typed with no postal code stays
// through every way out of the empty code boxes, and a code typed fills the
// town of that code.
TEST_F(ZipKeysTest, AKeyThatOnlyMovesLeavesTheTownAndATypedCodeFillsIt)
{
    const QString File = SavedRequest();
    ASSERT_FALSE(File.isEmpty());
    auto *Window = Open<TvkVisualFirmDoc>(File, &TvkVisualDocument::vkVisualFirmDoc);
    ASSERT_NE(Window, nullptr);
    TvkPaper &Paper = *Window->GetPaper();
    TvkAddress *Seat = nullptr;
    TStripeReferenceList &Pages = Paper.GetStripeReferenceList();
    for (int I = 0; I < Pages.Count() && !Seat; ++I) {
        Paper.verticalScrollBar()->setValue(Pages.Items(I)->GetPosition().y());
        QApplication::processEvents();
        if (TvkStripe *Page = Pages.Items(I)->GetStripe())
            for (TvkAddress *Address : ControlsUnder<TvkAddress>(Page))
                if (!Seat && Address->vkIrszBoxes->isVisible() && Address->vkIrszBoxes->isEnabled())
                    Seat = Address;
    }
    ASSERT_NE(Seat, nullptr) << "no address with postal-code boxes";
    TvkZipNoHandler *Zip = Seat->vkIrszBoxes;
    TvkEdit *Town = Seat->vkHely;
    const vk::xml::Node ZipNode = BoundNode(Zip);
    const vk::xml::Node TownNode = BoundNode(Town);
    ASSERT_FALSE(ZipNode.isNull());
    ASSERT_FALSE(TownNode.isNull());

    // No code, and a town of the user's own.
    vktest::WindowClick(Zip, Zip->BoxRect(3).center());
    for (int I = 0; I < 4; ++I)
        vktest::WindowKey(Zip, Qt::Key_Backspace);
    const QString Own = u"Kistelek-tanya"_s;
    vktest::WindowClick(Town, Town->rect().center());
    vktest::WindowKey(Town, Qt::Key_A, Qt::ControlModifier);
    vktest::WindowType(Town, Own);
    QApplication::processEvents();
    ASSERT_TRUE(Zip->GetXMLValue().trimmed().isEmpty());
    ASSERT_EQ(TownNode.peekText(), Own);

    for (const TWay &Way : CWays) {
        SCOPED_TRACE(Way.Name);
        vktest::WindowClick(Zip, Zip->BoxRect(0).center());
        ASSERT_TRUE(Zip->hasFocus()) << shelltest::FocusName();
        if (Way.Key)
            vktest::WindowKey(Zip, Way.Key, Way.Modifiers);
        else
            vktest::WindowClick(Town, Town->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(Town->text().toStdString(), Own.toStdString());
        EXPECT_EQ(TownNode.peekText().toStdString(), Own.toStdString());
    }

    vktest::WindowClick(Zip, Zip->BoxRect(0).center());
    vktest::WindowType(Zip, u"2000"_s);
    QApplication::processEvents();
    EXPECT_EQ(ZipNode.peekText(), u"2000"_s);
    EXPECT_EQ(Town->text(), u"Szentendre"_s);
    EXPECT_EQ(TownNode.peekText(), u"Szentendre"_s);
}

} // namespace
