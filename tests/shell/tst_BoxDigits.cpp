// What is typed into framed boxes is what the document keeps. A window that
// comes and goes (the page-choice dialog of Ctrl+P, the question of Ctrl+S,
// another window) leaves a box field as the user left it: two digits typed
// before and two after make four, on the screen and in the saved file, in
// every kind of box field of a change request (and a registration's activity
// code). Tab away and Shift+Tab back still select the filled boxes. The boxes
// reset their selection on every loss of the focus, a window's too, so the
// next digit replaced the ones typed before. The main window; keys go to its
// window, dialogs run their own event loop and are answered through their own
// window.

#include "DocumentWindowsTest.h"

#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4PartyBlock.h"
#include "courtform/editor/Uvk4PartyPickers.h"
#include "framework/model/Uvk4ZipNoLists.h"
#include "framework/widgets/Uvk4Date.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/Uvk4TEAOR.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"
#include "platform/widgets/MessageBoxPresenter.h"
#include "platform/widgets/ModalRunner.h"
#include "shell/ProgramSettings.h"
#include "support/WindowInput.h"
#include "support/XmlPaths.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <memory>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using namespace shelltest;

// The element or attribute a control is bound to; null when none.
vk::xml::Node BoundNode(const TvkXMLInputControlBase *Control)
{
    const TTextChangeNotificationList &Handlers = Control->GetTextChangeNotificationList();
    for (int I = 0; I < Handlers.Count(); ++I)
        if (const vk::xml::Node Node = Handlers.Items(I)->GetXMLNode();
            !Node.isNull() && (Node.isElement() || Node.isAttribute()))
            return Node;
    return {};
}

// Where a bound node stands: its element's path, "/@" and the name for an attribute.
QString PlaceOf(const vk::xml::Node &Node)
{
    return Node.isAttribute() ? vktest::PathOf(Node.parentElement()) + u"/@"_s + Node.localName()
                              : vktest::PathOf(Node);
}

// The text at such a place in a document; null when missing.
QString TextAt(const vk::xml::Document &Document, const QString &Place)
{
    const qsizetype At = Place.indexOf(u"/@"_s);
    if (At < 0) {
        const vk::xml::Node Node = vktest::NodeAt(Document, Place);
        return Node.isNull() ? QString() : Node.peekText();
    }
    const vk::xml::Node Element = vktest::NodeAt(Document, Place.left(At));
    return Element.isNull() ? QString() : Element.attribute(Place.mid(At + 2));
}

// The digits the boxes hold, in order.
QString DigitsOf(const TFramedBoxes *Boxes)
{
    QString Digits;
    for (int I = 0; I < Boxes->GetColCount(); ++I)
        if (!Boxes->IsFixed(I) && Boxes->GetBoxChar(I).isDigit())
            Digits += Boxes->GetBoxChar(I);
    return Digits;
}

// Whether the boxes' selection runs from the first free box to the last filled one.
bool FilledBoxesSelected(const TFramedBoxes *Boxes)
{
    int Last = Boxes->FirstFreeBox();
    for (int I = 0; I < Boxes->GetColCount(); ++I)
        if (!Boxes->IsFixed(I) && !Boxes->GetBoxChar(I).isNull())
            Last = I;
    return std::min(Boxes->GetSelStart(), Boxes->GetSelEnd()) == Boxes->FirstFreeBox()
           && std::max(Boxes->GetSelStart(), Boxes->GetSelEnd()) == Last;
}

// The program's message boxes as real windows while it lives.
class RealMessageBoxes
{
public:
    RealMessageBoxes() : m_previous(vk::messagePresenter()) { vk::setMessagePresenter(&m_boxes); }
    ~RealMessageBoxes() { vk::setMessagePresenter(m_previous); }

private:
    vk::MessageBoxPresenter m_boxes;
    vk::MessagePresenter *m_previous;
};

// Every modal window the program opens while it lives runs its own event loop,
// as for the user, and is answered by Key given to its own window once that
// window has the keyboard. Titles keeps what was shown.
class AnsweredInTheirWindow
{
public:
    explicit AnsweredInTheirWindow(int Key)
        : m_script([this, Key](QDialog &Dialog) {
              QTimer::singleShot(0, &Dialog, [this, &Dialog, Key] {
                  if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &Dialog; }, 5000))
                      Faults << Dialog.windowTitle() + u" never had the keyboard"_s;
                  Titles << Dialog.windowTitle();
                  vktest::WindowKey(&Dialog, Key);
              });
              return Dialog.exec();
          })
    {
    }
    QStringList Titles;
    QStringList Faults;

private:
    ModalScript m_script;
};

// The paper's page frames are made near the view only: the pages are passed
// through from the top until Take finds a shown control; nil when none.
template <typename T>
T *FindOnThePaper(TvkPaper &Paper, const std::function<bool(T &)> &Take)
{
    TStripeReferenceList &Pages = Paper.GetStripeReferenceList();
    for (int I = 0; I < Pages.Count(); ++I) {
        Paper.verticalScrollBar()->setValue(Pages.Items(I)->GetPosition().y());
        QApplication::processEvents();
        if (TvkStripe *Page = Pages.Items(I)->GetStripe())
            for (QWidget *W : Page->findChildren<QWidget *>())
                if (auto *Control = dynamic_cast<T *>(W); Control && Control->isVisible() && Control->isEnabled()
                                                          && Take(*Control))
                    return Control;
    }
    return nullptr;
}

// A framed-box field of a request of the kind, found by its class and bound node.
struct TBoxField
{
    const char *Name;
    TDocumentType Kind;
    std::function<TFramedBoxes *(TvkPaper &)> Find;
};

template <typename T>
std::function<TFramedBoxes *(TvkPaper &)> BoundTo(const char16_t *Name)
{
    return [Name](TvkPaper &Paper) -> TFramedBoxes * {
        return FindOnThePaper<T>(Paper, [Name](T &Boxes) {
            const vk::xml::Node Node = BoundNode(&Boxes);
            return Node.localName() == QString::fromUtf16(Name);
        });
    };
}

// A change request shows no activity code: a registration's rovat 9 stands in.
const TBoxField CBoxFields[] = {
    // The paper's first registration number: the company's own, "A cég cégjegyzékszáma".
    {"registration number", dtChange,
     [](TvkPaper &Paper) -> TFramedBoxes * { return FindOnThePaper<TvkFirmRegNo>(Paper, [](TvkFirmRegNo &) { return true; }); }},
    {"decision number", dtChange, BoundTo<TvkFirmRegNo>(u"NévfoglalásiHatározat")},
    {"postal code", dtChange, BoundTo<TvkZipNoHandler>(u"Irsz")},
    {"birth date", dtChange, BoundTo<TvkDateSimple>(u"SzületésiIdő")},
    {"change date", dtChange, BoundTo<TvkDate>(u"VáltozásIdőpontja")},
    {"activity code", dtRegistration, BoundTo<TvkTEAOR>(u"TEÁOR25")},
};

// What takes the keyboard away from the main window for a while.
struct TInterruption
{
    const char *Name;
    std::function<void(TForm1 &, QStringList &)> Run; // adds what went wrong
};

// A key whose modal window is answered with Answer through its own window.
std::function<void(TForm1 &, QStringList &)> KeyAnswered(int Key, int Answer, const QString &Title)
{
    return [=](TForm1 &Main, QStringList &Faults) {
        AnsweredInTheirWindow Answering(Answer);
        vktest::WindowKey(&Main, Key, Qt::ControlModifier);
        Faults << Answering.Faults;
        if (!Answering.Titles.contains(Title))
            Faults << u"no window \"%1\" among: %2"_s.arg(Title, Answering.Titles.join(u", "_s));
    };
}

const TInterruption CInterruptions[] = {
    {"Ctrl+P and Esc", KeyAnswered(Qt::Key_P, Qt::Key_Escape, u"Rovatok kiválasztása"_s)},
    {"Ctrl+S and its question answered", KeyAnswered(Qt::Key_S, Qt::Key_Return, u"Vendrik"_s)},
    {"the File menu by Alt+F, left with Esc", [](TForm1 &Main, QStringList &Faults) {
         vktest::WindowKey(&Main, Qt::Key_F, Qt::AltModifier);
         QWidget *Menu = QApplication::activePopupWidget();
         if (!Menu) {
             Faults << u"Alt+F opened no menu"_s;
             return;
         }
         vktest::WindowKey(Menu, Qt::Key_Escape);
         // The first Esc leaves the keyboard on the menu bar, the second gives it back.
         if (auto *Bar = qobject_cast<QMenuBar *>(QApplication::focusWidget()))
             vktest::WindowKey(Bar, Qt::Key_Escape);
     }},
    {"another window", [](TForm1 &, QStringList &Faults) {
         QWidget Other;
         Other.setWindowTitle(u"Másik program"_s);
         Other.resize(300, 200);
         Other.show();
         Other.activateWindow();
         if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &Other; }, 5000))
             Faults << u"the other window never had the keyboard"_s;
         Other.close();
     }},
};

class BoxDigitsTest : public DocumentWindowsManagedTest
{
protected:
    void TearDown() override
    {
        CloseMain();
        DocumentWindowsManagedTest::TearDown();
    }

    // A main window shown and active with the request in File opened through
    // File > Open, the one before closed; its paper, or nil.
    TvkPaper *OpenRequest(const QString &File)
    {
        CloseMain();
        m_Main = std::make_unique<TForm1>();
        // The start-up windows stay away: a dialog answered in its own window
        // would otherwise meet the data-protection notice, a second late.
        HideWelcomeWindow();
        HideDataProtectionNotice();
        m_Main->resize(1280, 900);
        if (!ShowActive(*m_Main))
            return nullptr;
        m_Main->ActFileOpenAccept(File);
        TvkVisualDocument *Host = m_Main->VisualDocument();
        IvkDocumentWindow *Document = Host ? Host->vkVisualFirmDoc() : nullptr;
        if (Document)
            m_Documents << Document;
        return Document ? static_cast<TvkVisualFirmDoc *>(Document->Widget())->GetPaper() : nullptr;
    }

    // The main window closes without the save questions.
    void CloseMain()
    {
        if (!m_Main)
            return;
        for (IvkDocumentWindow *Document : std::exchange(m_Documents, {}))
            Document->StoreCurrentXML();
        m_Main->close();
        m_Main.reset();
    }

    std::unique_ptr<TForm1> m_Main;
    QList<IvkDocumentWindow *> m_Documents;

    // The window in front again, as the window manager gives it back.
    static bool BackInFront(TForm1 &Main)
    {
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &Main; }, 300))
            QApplication::setActiveWindow(&Main);
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &Main; }, 5000);
    }

    // Ctrl+S, its question answered OK through its own window; the file as
    // saved, null when it was not.
    vk::xml::DocumentPtr Save(TForm1 &Main, const QString &File)
    {
        const QByteArray Before = FileBytes(File);
        QStringList Faults;
        const RealMessageBoxes Boxes;
        KeyAnswered(Qt::Key_S, Qt::Key_Return, u"Vendrik"_s)(Main, Faults);
        EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
        BackInFront(Main);
        if (FileBytes(File) == Before)
            return nullptr;
        const vk::xml::ParseResult Saved = vk::xml::Document::load(File);
        return Saved ? Saved.document : nullptr;
    }
};

// Two digits, a window that comes and goes, two more digits: the boxes and
// the saved file hold all four; Tab away and Shift+Tab back select them.
TEST_F(BoxDigitsTest, DigitsTypedBeforeAndAfterAWindowCameAndWentAreAllKept)
{
    // The change request the issue was seen in, and a registration for its activity code.
    for (const auto &[Kind, Count, AllFields] : {std::tuple{dtChange, 40, false}, std::tuple{dtRegistration, 2, true}}) {
        SCOPED_TRACE(Kind == dtChange ? "change request" : "registration");
        const std::unique_ptr<TvkDocument> Generated = URequestSamples::GenerateRequest(Kind, TFirmTypeID(7), Count, AllFields);
        vk::xml::DocumentPtr Clean;
        ASSERT_TRUE(Generated && Uvk4XMLGenerator::ExportCleanCourtForm(*Generated, Clean));
        const QString File = DataRoot() + u"request.xml"_s;
        ASSERT_TRUE(Clean->saveToFile(File).isEmpty());
        TvkPaper *Opened = OpenRequest(File);
        ASSERT_NE(Opened, nullptr);
        TForm1 &Main = *m_Main;
        TvkPaper &Paper = *Opened;

        for (const TInterruption &Interruption : CInterruptions) {
            SCOPED_TRACE(Interruption.Name);
            QHash<QString, QString> Typed; // where the field's node stands -> the four digits
            for (const TBoxField &Field : CBoxFields) {
                if (Field.Kind != Kind)
                    continue;
                SCOPED_TRACE(Field.Name);
                TFramedBoxes *Boxes = Field.Find(Paper);
                ASSERT_NE(Boxes, nullptr) << "the request shows no such field";
                Paper.ScrollInView(Boxes);
                const QString Place = PlaceOf(BoundNode(Boxes));
                // The whole field taken: a click into its first box, Shift+End.
                vktest::WindowClick(Boxes, Boxes->BoxRect(Boxes->FirstFreeBox()).center());
                ASSERT_TRUE(Boxes->hasFocus()) << FocusName();
                vktest::WindowKey(&Main, Qt::Key_End, Qt::ShiftModifier);
                vktest::WindowType(&Main, u"01"_s);
                QStringList Faults;
                {
                    const RealMessageBoxes Boxes;
                    Interruption.Run(Main, Faults);
                }
                EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
                ASSERT_TRUE(BackInFront(Main));
                ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes->hasFocus(); }, 2000))
                    << "the keyboard came back to " << FocusName();
                vktest::WindowType(&Main, u"09"_s);
                EXPECT_EQ(DigitsOf(Boxes).toStdString(), "0109");
                Typed.insert(Place, u"0109"_s);

                vktest::WindowKey(&Main, Qt::Key_Tab);
                ASSERT_FALSE(Boxes->hasFocus()) << "Tab left the field";
                vktest::WindowKey(&Main, Qt::Key_Backtab, Qt::ShiftModifier);
                ASSERT_TRUE(Boxes->hasFocus()) << "Shift+Tab came back to " << FocusName();
                EXPECT_TRUE(FilledBoxesSelected(Boxes))
                    << "selected " << Boxes->GetSelStart() << ".." << Boxes->GetSelEnd();
                EXPECT_EQ(DigitsOf(Boxes).toStdString(), "0109");
            }
            const vk::xml::DocumentPtr Saved = Save(Main, File);
            ASSERT_TRUE(Saved) << "Ctrl+S saved nothing";
            for (auto It = Typed.cbegin(); It != Typed.cend(); ++It) {
                QString Text = TextAt(*Saved, It.key());
                Text.remove(u'-');
                EXPECT_TRUE(Text.startsWith(It.value()))
                    << It.key().toStdString() << " holds \"" << Text.toStdString() << '"';
            }
        }
    }
}

// A code typed into the seat's postal-code boxes of a registration stored at
// 9021 Győr, Baross Gábor út, entered at once after opening: by Tab through
// the fields before them from the one the document opened in, or by Shift+Tab
// from the town after them.
struct TSeatCase
{
    const char *Code;
    bool Backwards; // Shift+Tab from the town, else Tab from the first field
};

void PrintTo(const TSeatCase &Case, std::ostream *Out)
{
    *Out << Case.Code << (Case.Backwards ? " after Shift+Tab" : " after Tab");
}

class SeatCodeTest : public BoxDigitsTest, public testing::WithParamInterface<TSeatCase>
{
};

// The boxes hold the typed code, the town is its town (its list drops down
// when it has several), the district and the street get none of its digits,
// and Ctrl+S saves the typed code. The first entry by the keyboard selected
// nothing, so the digits were typed box by box over the stored code: the
// first known code on the way was taken and the rest went into the district.
TEST_P(SeatCodeTest, ACodeTypedOnEnteringTheSeatByTheKeyboardIsTheCodeSaved)
{
    const TSeatCase &Case = GetParam();
    const QString Typed = QString::fromLatin1(Case.Code);
    const QString File = DataRoot() + u"seat.xml"_s;
    QFile::remove(File);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/declarations/kft-registration.xml"), File));
    QFile::setPermissions(File, QFile::ReadOwner | QFile::WriteOwner);
    TvkPaper *Opened = OpenRequest(File);
    ASSERT_NE(Opened, nullptr);
    TForm1 &Main = *m_Main;
    TvkPaper &Paper = *Opened;
    QWidget *First = QApplication::focusWidget();

    TvkZipNoHandler *Zip = FindOnThePaper<TvkZipNoHandler>(Paper, [](TvkZipNoHandler &Boxes) {
        return PlaceOf(BoundNode(&Boxes)).contains(u"CégSzékhelye"_s);
    });
    ASSERT_NE(Zip, nullptr) << "the request shows no seat";
    TvkAddress *Seat = nullptr;
    for (QWidget *W = Zip->parentWidget(); W && !Seat; W = W->parentWidget())
        Seat = dynamic_cast<TvkAddress *>(W);
    ASSERT_NE(Seat, nullptr);
    ASSERT_EQ(Zip->GetXMLValue(), u"9021"_s);
    ASSERT_EQ(Seat->vkTerület->text(), u"Baross Gábor"_s);
    ASSERT_FALSE(Zip->hasFocus());
    const QString Place = PlaceOf(BoundNode(Zip));

    if (Case.Backwards) {
        Paper.ScrollInView(Seat->vkHely);
        vktest::WindowClick(Seat->vkHely, Seat->vkHely->rect().center());
        ASSERT_TRUE(Seat->vkHely->hasFocus()) << FocusName();
    } else {
        // The field the document opened with; Tab goes on from there.
        ASSERT_TRUE(First && First->hasFocus()) << FocusName();
    }
    QWidget *Before = nullptr;
    for (int I = 0; I < 80 && !Zip->hasFocus(); ++I) {
        Before = QApplication::focusWidget();
        if (Case.Backwards)
            vktest::WindowKey(&Main, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            vktest::WindowKey(&Main, Qt::Key_Tab);
    }
    ASSERT_TRUE(Zip->hasFocus()) << "the keyboard went round to " << FocusName();
    ASSERT_TRUE(!Case.Backwards || Before == Seat->vkHely) << "Shift+Tab came from another field than the town";

    vktest::WindowType(&Main, Typed);
    QApplication::processEvents();
    EXPECT_EQ(Zip->GetXMLValue().toStdString(), Case.Code);
    const QStringList Towns = TZipNoLists::CitiesOfZipNo(Typed);
    ASSERT_FALSE(Towns.isEmpty());
    if (Towns.size() == 1) {
        EXPECT_EQ(Seat->vkHely->text().toStdString(), Towns.first().toStdString());
    } else {
        EXPECT_TRUE(Seat->vkHely->IsListOpen()) << "the towns of the code do not drop down";
        vktest::WindowKey(&Main, Qt::Key_Escape);
    }
    EXPECT_EQ(Seat->vkKerület->text().toStdString(), TZipNoLists::DistrictOfZipNo(Typed).toStdString());
    EXPECT_EQ(Seat->vkTerület->text().toStdString(), "Baross Gábor");

    const vk::xml::DocumentPtr Saved = Save(Main, File);
    ASSERT_TRUE(Saved) << "Ctrl+S saved nothing";
    EXPECT_EQ(TextAt(*Saved, Place).toStdString(), Case.Code);
}

// The stored code itself among them.
const TSeatCase CSeatCases[] = {
    {"6720", false}, {"7621", false}, {"8000", false}, {"9021", false}, {"1011", false}, {"9400", false},
    {"6720", true},  {"7621", true},  {"8000", true},  {"9021", true},  {"1011", true},  {"9400", true},
};

INSTANTIATE_TEST_SUITE_P(SeatCodes, SeatCodeTest, testing::ValuesIn(CSeatCases),
                         [](const testing::TestParamInfo<TSeatCase> &Info) {
                             return std::string(Info.param.Code) + (Info.param.Backwards ? "ShiftTab" : "Tab");
                         });

// How the document is saved while the postal code's boxes keep the keyboard.
enum TSaveRoad { srCtrlS, srToolbar, srCloseAnsweredSave };

const char *NameOf(TSaveRoad Road)
{
    switch (Road) {
    case srCtrlS:
        return "CtrlS";
    case srToolbar:
        return "Toolbar";
    case srCloseAnsweredSave:
        return "Close";
    }
    return "";
}

// The small change request with its seat and its representative's residence
// at Stored and its town (the requests hold no district there); the paper
// opened. Extra runs on the document before it is saved.
class AddressFileTest : public BoxDigitsTest
{
protected:
    static QString Request() { return u"/Nyomtatvány/VáltozásbejegyzésiKérelem/ÁltalánosAdatok/"_s; }

    TvkPaper *OpenWithCodes(const QString &Stored, const std::function<void(vk::xml::Document &)> &Extra = {})
    {
        const vk::xml::ParseResult Fixture =
            vk::xml::Document::load(QStringLiteral(VK_FIXTURES_DIR "/declarations/kft-change.xml"));
        EXPECT_TRUE(Fixture) << Fixture.error.toStdString();
        if (!Fixture)
            return nullptr;
        for (const QString &Path :
             {Request() + u"CégSzékhelye/Alrovat/TagoltCím"_s,
              Request() + u"KépviseletreJogosultak/Alrovat/TermészetesSzemély/Személymutató/Lakóhely/TagoltCím"_s}) {
            vk::xml::Node Address = vktest::NodeAt(*Fixture.document, Path);
            EXPECT_FALSE(Address.isNull()) << Path.toStdString();
            if (Address.isNull())
                return nullptr;
            Address.childOrCreate(u"Irsz"_s).setText(Stored);
            Address.childOrCreate(u"Hely"_s).setText(TZipNoLists::CitiesOfZipNo(Stored).value(0));
        }
        if (Extra)
            Extra(*Fixture.document);
        m_File = DataRoot() + u"codes.xml"_s;
        QFile::remove(m_File);
        EXPECT_TRUE(Fixture.document->saveToFile(m_File).isEmpty());
        return OpenRequest(m_File);
    }

    // The boxes of the seat ("seat") or of the residence shown first ("residence").
    static TvkZipNoHandler *BoxesOf(TvkPaper &Paper, const char *Place)
    {
        const bool Seat = std::string(Place) == "seat";
        return FindOnThePaper<TvkZipNoHandler>(Paper, [Seat](TvkZipNoHandler &Boxes) {
            const QString At = PlaceOf(BoundNode(&Boxes));
            return Seat ? At.contains(u"/CégSzékhelye"_s)
                        : At.contains(u"/KépviseletreJogosultak"_s) && At.contains(u"/Lakóhely"_s);
        });
    }

    static TvkAddress *StripeOf(QWidget *Control)
    {
        for (QWidget *W = Control->parentWidget(); W; W = W->parentWidget())
            if (auto *Address = dynamic_cast<TvkAddress *>(W))
                return Address;
        return nullptr;
    }

    // The document saved by Road, its questions answered through their own
    // windows; the file as saved, null when it was not.
    vk::xml::DocumentPtr SaveBy(TSaveRoad Road)
    {
        TForm1 &Main = *m_Main;
        if (Road == srCtrlS)
            return Save(Main, m_File);
        const QByteArray Before = FileBytes(m_File);
        QStringList Faults;
        {
            const RealMessageBoxes Boxes;
            AnsweredInTheirWindow Answering(Qt::Key_Return);
            if (Road == srToolbar) {
                QToolButton *Button = nullptr;
                for (QToolButton *B : Main.findChildren<QToolButton *>())
                    if (B->defaultAction() == Main.Action(ActFileSave) && B->isVisible())
                        Button = B;
                EXPECT_NE(Button, nullptr) << "the toolbar shows no save button";
                if (Button)
                    vktest::WindowClick(Button, Button->rect().center());
            } else {
                // The document goes with its window: nothing is left to store at the end.
                m_Documents.clear();
                vktest::WindowKey(&Main, Qt::Key_F4, Qt::ControlModifier);
            }
            Faults << Answering.Faults;
            if (Answering.Titles.isEmpty())
                Faults << u"no question was asked"_s;
        }
        EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
        BackInFront(Main);
        if (Road == srCloseAnsweredSave)
            EXPECT_EQ(Main.VisualDocument(), nullptr) << "the document stayed open";
        if (FileBytes(m_File) == Before)
            return nullptr;
        const vk::xml::ParseResult Saved = vk::xml::Document::load(m_File);
        return Saved ? Saved.document : nullptr;
    }

    QString m_File;
};

// A postal code retyped over the one a change request stores, at its seat and
// at a representative's residence: a click into one of its boxes (or, as
// before, into empty boxes, or Shift+Tab from the town) and the digits typed.
struct TRetypeCase
{
    const char *Stored; // "": no code and no town
    int Box;            // the box clicked into; -1: entered by Shift+Tab from the town
    const char *Typed;
    bool ThenTab = false; // the field left by Tab after the digits
};

// What the boxes hold after the digits: each digit replaces the box under the
// caret, from the box clicked on; a code entered whole is replaced whole.
QString CodeTyped(const TRetypeCase &Case)
{
    const QString Stored = QString::fromLatin1(Case.Stored);
    const QString Typed = QString::fromLatin1(Case.Typed);
    if (Stored.isEmpty() || Case.Box < 0)
        return Typed;
    return Stored.left(Case.Box) + Typed + Stored.mid(Case.Box + Typed.size());
}

void PrintTo(const TRetypeCase &Case, std::ostream *Out)
{
    *Out << '"' << Case.Typed << "\" over \"" << Case.Stored << '"'
         << (Case.Box < 0 ? std::string(" after Shift+Tab") : " from box " + std::to_string(Case.Box + 1))
         << (Case.ThenTab ? ", then Tab" : "");
}

class RetypedCodeTest : public AddressFileTest, public testing::WithParamInterface<TRetypeCase>
{
};

// The code saved is the one typed, with its town (or its towns offered in the
// town's list), its district or none, the street as it was, and the keyboard
// moved on. Each digit replaced one box, and whenever the four boxes made a
// listed code on the way the filler took it: its town, the keyboard moved on,
// and the rest of the digits went into the district, the town's list or the street.
TEST_P(RetypedCodeTest, ACodeRetypedOverAStoredOneIsTheCodeSavedWithItsTown)
{
    const TRetypeCase &Case = GetParam();
    const QString Stored = QString::fromLatin1(Case.Stored);
    const QString Code = CodeTyped(Case);
    const QStringList Towns = TZipNoLists::CitiesOfZipNo(Code);
    ASSERT_FALSE(Towns.isEmpty()) << Code.toStdString() << " is no listed code";
    const QString District = TZipNoLists::DistrictOfZipNo(Code);

    TvkPaper *Opened = OpenWithCodes(Stored);
    ASSERT_NE(Opened, nullptr);
    TForm1 &Main = *m_Main;
    TvkPaper &Paper = *Opened;

    QHash<QString, QString> Streets; // the address's place -> its street
    for (const char *Place : {"seat", "residence"}) {
        SCOPED_TRACE(Place);
        TvkZipNoHandler *Zip = BoxesOf(Paper, Place);
        ASSERT_NE(Zip, nullptr) << "the request shows no such address";
        TvkAddress *Address = StripeOf(Zip);
        ASSERT_NE(Address, nullptr);
        ASSERT_TRUE(Address->vkKerület->text().isEmpty()) << "the stored addresses have no district";
        ASSERT_EQ(Zip->GetXMLValue(), Stored);
        const QString Street = Address->vkTerület->text();
        ASSERT_FALSE(Street.isEmpty());
        Paper.ScrollInView(Zip);
        if (Case.Box >= 0) {
            vktest::WindowClick(Zip, Zip->BoxRect(Case.Box).center());
        } else {
            vktest::WindowClick(Address->vkHely, Address->vkHely->rect().center());
            ASSERT_TRUE(Address->vkHely->hasFocus()) << FocusName();
            vktest::WindowKey(&Main, Qt::Key_Backtab, Qt::ShiftModifier);
        }
        ASSERT_TRUE(Zip->hasFocus()) << FocusName();

        vktest::WindowType(&Main, QString::fromLatin1(Case.Typed));
        if (Case.ThenTab)
            vktest::WindowKey(&Main, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(Zip->GetXMLValue().toStdString(), Code.toStdString());
        EXPECT_FALSE(Zip->hasFocus()) << "the keyboard stayed in the boxes";
        if (Towns.size() == 1) {
            EXPECT_EQ(Address->vkHely->text().toStdString(), Towns.first().toStdString());
        } else {
            EXPECT_TRUE(Address->vkHely->IsListOpen()) << "the towns of the code do not drop down";
            EXPECT_EQ(Address->vkHely->GetLines(), Towns);
            vktest::WindowKey(&Main, Qt::Key_Escape);
        }
        EXPECT_EQ(Address->vkKerület->text().toStdString(), District.toStdString());
        EXPECT_EQ(Address->vkTerület->text().toStdString(), Street.toStdString());
        const QString Place = PlaceOf(BoundNode(Zip));
        Streets.insert(Place.left(Place.lastIndexOf(u'/')), Street);
    }
    ASSERT_EQ(Streets.size(), 2);

    const vk::xml::DocumentPtr Saved = Save(Main, m_File);
    ASSERT_TRUE(Saved) << "Ctrl+S saved nothing";
    for (auto It = Streets.cbegin(); It != Streets.cend(); ++It) {
        SCOPED_TRACE(It.key().toStdString());
        EXPECT_EQ(TextAt(*Saved, It.key() + u"/Irsz"_s).toStdString(), Code.toStdString());
        if (Towns.size() == 1) {
            EXPECT_EQ(TextAt(*Saved, It.key() + u"/Hely"_s).toStdString(), Towns.first().toStdString());
        }
        EXPECT_EQ(TextAt(*Saved, It.key() + u"/Ker"_s).toStdString(), District.toStdString());
        EXPECT_EQ(TextAt(*Saved, It.key() + u"/Terület"_s).toStdString(), It.value().toStdString());
    }
}

const TRetypeCase CRetypeCases[] = {
    // A click into the first box, a whole code typed.
    {"7621", 0, "6720"}, {"7621", 0, "1011"}, {"4025", 0, "6720"}, {"3300", 0, "8200"},
    {"9021", 0, "1052"}, {"1011", 0, "1063"}, {"2000", 0, "7838"},
    // The first digit alone makes the code typed: the last three leave it as it is.
    {"7621", 0, "6621"},
    // A click into the second box, the last three digits typed.
    {"1011", 1, "052"}, {"9071", 1, "345"}, {"3652", 1, "526"}, {"8244", 1, "452"},
    // As before: empty boxes, a code entered whole by the keyboard, the last
    // digit changed, a code changed in its first box and left by Tab.
    {"", 0, "6720"}, {"7621", -1, "6720"}, {"2000", 3, "9"}, {"7621", 0, "6", true},
};

INSTANTIATE_TEST_SUITE_P(RetypedCodes, RetypedCodeTest, testing::ValuesIn(CRetypeCases),
                         [](const testing::TestParamInfo<TRetypeCase> &Info) {
                             const TRetypeCase &C = Info.param;
                             return (*C.Stored ? std::string(C.Stored) : std::string("Empty"))
                                    + (C.Box < 0 ? std::string("ShiftTab") : "Box" + std::to_string(C.Box + 1))
                                    + C.Typed + (C.ThenTab ? "Tab" : "");
                         });

// One digit of a stored code changed after a click into its box, and the
// document saved at once, the keyboard still in the boxes.
struct TDigitCase
{
    const char *Stored;
    int Box;
    char Digit;
    const char *Place; // "seat" or "residence"
    TSaveRoad Road;
};

QString CodeOf(const TDigitCase &Case)
{
    QString Code = QString::fromLatin1(Case.Stored);
    Code[Case.Box] = QChar::fromLatin1(Case.Digit);
    return Code;
}

void PrintTo(const TDigitCase &Case, std::ostream *Out)
{
    *Out << Case.Stored << " -> " << CodeOf(Case).toStdString() << " at the " << Case.Place << ", saved by "
         << NameOf(Case.Road);
}

class ChangedDigitTest : public AddressFileTest, public testing::WithParamInterface<TDigitCase>
{
};

// The file holds the code shown with its own town and district: a code of one
// town that town, a Budapest code its district, a code of several towns none
// of the old town (its towns offered in the town's list), and the street as
// it was; the keyboard stays in the boxes, the digit typed went into no other
// field. The town followed the code only when its last box was typed or the
// boxes were left, so every save before that took the old town.
TEST_P(ChangedDigitTest, ACodeChangedInOneBoxIsSavedWithItsOwnTownAndDistrict)
{
    const TDigitCase &Case = GetParam();
    const QString Stored = QString::fromLatin1(Case.Stored);
    const QString Code = CodeOf(Case);
    const QStringList Towns = TZipNoLists::CitiesOfZipNo(Code);
    ASSERT_FALSE(Towns.isEmpty()) << Code.toStdString() << " is no listed code";
    const QString Town = Towns.size() == 1 ? Towns.first() : QString();
    const QString District = Towns.size() == 1 ? TZipNoLists::DistrictOfZipNo(Code) : QString();

    TvkPaper *Opened = OpenWithCodes(Stored);
    ASSERT_NE(Opened, nullptr);
    TForm1 &Main = *m_Main;
    TvkZipNoHandler *Zip = BoxesOf(*Opened, Case.Place);
    ASSERT_NE(Zip, nullptr) << "the request shows no " << Case.Place;
    TvkAddress *Address = StripeOf(Zip);
    ASSERT_NE(Address, nullptr);
    ASSERT_EQ(Zip->GetXMLValue(), Stored);
    const QString Street = Address->vkTerület->text();
    const QString Here = PlaceOf(BoundNode(Zip));
    const QString At = Here.left(Here.lastIndexOf(u'/'));
    Opened->ScrollInView(Zip);
    vktest::WindowClick(Zip, Zip->BoxRect(Case.Box).center());
    ASSERT_TRUE(Zip->hasFocus()) << FocusName();

    vktest::WindowType(&Main, QString(QChar::fromLatin1(Case.Digit)));
    QApplication::processEvents();
    EXPECT_EQ(Zip->GetXMLValue().toStdString(), Code.toStdString());
    ASSERT_TRUE(Zip->hasFocus()) << "the keyboard went on to " << FocusName();
    EXPECT_EQ(Address->vkHely->text().toStdString(), Town.toStdString());
    EXPECT_EQ(Address->vkHely->GetLines(), Towns);
    EXPECT_FALSE(Address->vkHely->IsListOpen()) << "the towns dropped down before the code was typed to its end";
    EXPECT_EQ(Address->vkKerület->text().toStdString(), District.toStdString());

    const vk::xml::DocumentPtr Saved = SaveBy(Case.Road);
    ASSERT_TRUE(Saved) << "nothing was saved";
    EXPECT_EQ(TextAt(*Saved, At + u"/Irsz"_s).toStdString(), Code.toStdString());
    EXPECT_EQ(TextAt(*Saved, At + u"/Hely"_s).toStdString(), Town.toStdString());
    EXPECT_EQ(TextAt(*Saved, At + u"/Ker"_s).toStdString(), District.toStdString());
    EXPECT_EQ(TextAt(*Saved, At + u"/Terület"_s).toStdString(), Street.toStdString());
}

const TDigitCase CDigitCases[] = {
    // The one-digit changes of 9021 Győr.
    {"9021", 0, '2', "seat", srCtrlS},       {"9021", 1, '1', "residence", srToolbar},
    {"9021", 2, '6', "seat", srCloseAnsweredSave}, {"9021", 2, '7', "residence", srCtrlS},
    {"9021", 2, '8', "seat", srToolbar},     {"9021", 2, '9', "residence", srCloseAnsweredSave},
    {"9021", 0, '1', "seat", srToolbar},     {"9021", 0, '3', "residence", srCtrlS},
    {"9021", 0, '1', "residence", srCloseAnsweredSave},
    // Other towns: Szerencs, Csécse (no district V. left), a code of several towns.
    {"3700", 1, '9', "residence", srCtrlS},  {"1052", 0, '3', "seat", srCloseAnsweredSave},
    {"3700", 2, '8', "seat", srToolbar},
};

INSTANTIATE_TEST_SUITE_P(ChangedDigits, ChangedDigitTest, testing::ValuesIn(CDigitCases),
                         [](const testing::TestParamInfo<TDigitCase> &Info) {
                             const TDigitCase &C = Info.param;
                             return std::string(C.Stored) + "Box" + std::to_string(C.Box + 1) + C.Digit + C.Place
                                    + NameOf(C.Road);
                         });

// A picker copies an address in after a digit was typed into the boxes.
enum TPicker { pkAddress, pkPerson };

struct TPickCase
{
    const char *Name;
    TPicker Picker;
    const char *Place; // where the digit is typed and the address copied in
    const char *Irsz, *Hely, *Ker, *Terület; // the address picked
};

void PrintTo(const TPickCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class PickedAddressTest : public AddressFileTest, public testing::WithParamInterface<TPickCase>
{
protected:
    // Picks the only offered line naming Terület in the picker, then OK, all through its window.
    static ModalScript Picking(const QString &Terület, QStringList &Faults)
    {
        return ModalScript([&Faults, Terület](QDialog &Dialog) {
            QTimer::singleShot(0, &Dialog, [&Dialog, &Faults, Terület] {
                if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &Dialog; }, 5000))
                    Faults << Dialog.windowTitle() + u" never had the keyboard"_s;
                TvkEditWithList *List = nullptr;
                QPushButton *OK = nullptr;
                std::function<void(TvkEditWithList *, const QString &)> Choose;
                if (auto *Picker = dynamic_cast<TvkAddressPicker *>(&Dialog)) {
                    List = Picker->vkList;
                    OK = Picker->btnOK;
                    Choose = [Picker](TvkEditWithList *L, const QString &Line) { Picker->ChooseFrom(L, Line); };
                } else if (auto *Party = dynamic_cast<TvkPartyPickerBase *>(&Dialog)) {
                    List = Party->vkEditWithList1;
                    OK = Party->btnOK;
                    Choose = [Party](TvkEditWithList *L, const QString &Line) { Party->ChooseFrom(L, Line); };
                }
                QString Line;
                if (List)
                    for (const QString &L : List->GetLines())
                        if (L.contains(Terület) || L.contains(u"Zöld Zoltán"_s))
                            Line = L;
                if (Line.isEmpty()) {
                    Faults << u"%1 offers nothing to pick"_s.arg(Dialog.windowTitle());
                    Dialog.reject();
                    return;
                }
                Choose(List, Line);
                if (!OK->isEnabled())
                    Faults << u"OK stays disabled after %1"_s.arg(Line);
                vktest::WindowClick(OK, OK->rect().center());
            });
            return Dialog.exec();
        });
    }
};

// The file holds the address as picked: its code, town, district and street.
// The filler, still counting the digit typed before, filled the town and the
// district from the lists over the picked ones when the boxes were left.
TEST_P(PickedAddressTest, AnAddressPickedAfterADigitIsSavedAsPicked)
{
    const TPickCase &Case = GetParam();
    const QString Irsz = QString::fromLatin1(Case.Irsz);
    const QString Hely = QString::fromUtf8(Case.Hely), Ker = QString::fromUtf8(Case.Ker),
                  Terület = QString::fromUtf8(Case.Terület);
    // The supervisory board member lives at the address to pick.
    TvkPaper *Opened = OpenWithCodes(u"9021"_s, [&](vk::xml::Document &Document) {
        vk::xml::Node Address = vktest::NodeAt(
            Document, Request() + u"FelügyelőbizottságiTagok/Alrovat/TermészetesSzemély/Személymutató/Lakóhely/TagoltCím"_s);
        ASSERT_FALSE(Address.isNull());
        Address.childOrCreate(u"Irsz"_s).setText(Irsz);
        Address.childOrCreate(u"Hely"_s).setText(Hely);
        Address.childOrCreate(u"Ker"_s).setText(Ker);
        Address.childOrCreate(u"Terület"_s).setText(Terület);
    });
    ASSERT_NE(Opened, nullptr);
    ASSERT_NE(TZipNoLists::DistrictOfZipNo(Irsz), Ker) << "the list would give the district picked";
    TForm1 &Main = *m_Main;
    TvkZipNoHandler *Zip = BoxesOf(*Opened, Case.Place);
    ASSERT_NE(Zip, nullptr);
    TvkAddress *Address = StripeOf(Zip);
    ASSERT_NE(Address, nullptr);
    const QString Here = PlaceOf(BoundNode(Zip));
    const QString At = Here.left(Here.lastIndexOf(u'/'));
    Opened->ScrollInView(Zip);
    vktest::WindowClick(Zip, Zip->BoxRect(0).center());
    ASSERT_TRUE(Zip->hasFocus()) << FocusName();
    vktest::WindowType(&Main, u"2"_s); // 2021 Tahitótfalu
    ASSERT_EQ(Zip->GetXMLValue(), u"2021"_s);

    QStringList Faults;
    {
        const ModalScript Script = Picking(Terület, Faults);
        if (Case.Picker == pkAddress) {
            vktest::WindowClick(Address->btnPicker, Address->btnPicker->rect().center());
        } else {
            TvkPartyBlock *Block = nullptr;
            for (QWidget *W = Address->parentWidget(); W && !Block; W = W->parentWidget())
                Block = dynamic_cast<TvkPartyBlock *>(W);
            ASSERT_NE(Block, nullptr);
            ASSERT_NE(Block->Button1, nullptr);
            vktest::WindowClick(Block->Button1, Block->Button1->rect().center());
            auto *Menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(Menu, nullptr) << "the block's tools button opened no menu";
            vktest::WindowClick(Menu, Menu->actionGeometry(Block->Személykiválasztása1).center());
        }
    }
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
    ASSERT_TRUE(BackInFront(Main));
    QApplication::processEvents();
    ASSERT_EQ(Zip->GetXMLValue(), Irsz) << "nothing was picked";
    EXPECT_EQ(Address->vkKerület->text(), Ker);
    // The keyboard goes on from where the pick left it.
    vktest::WindowKey(&Main, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(Address->vkHely->text().toStdString(), Hely.toStdString());
    EXPECT_EQ(Address->vkKerület->text().toStdString(), Ker.toStdString());

    const vk::xml::DocumentPtr Saved = SaveBy(srCtrlS);
    ASSERT_TRUE(Saved) << "nothing was saved";
    EXPECT_EQ(TextAt(*Saved, At + u"/Irsz"_s).toStdString(), Irsz.toStdString());
    EXPECT_EQ(TextAt(*Saved, At + u"/Hely"_s).toStdString(), Hely.toStdString());
    EXPECT_EQ(TextAt(*Saved, At + u"/Ker"_s).toStdString(), Ker.toStdString());
    EXPECT_EQ(TextAt(*Saved, At + u"/Terület"_s).toStdString(), Terület.toStdString());
}

const TPickCase CPickCases[] = {
    {"MargitszigetIntoTheSeat", pkAddress, "seat", "1007", "Budapest", "XIII.", "Margitsziget"},
    {"MargitszigetIntoTheResidence", pkAddress, "residence", "1007", "Budapest", "XIII.", "Margitsziget"},
    {"ADistrictWrittenAnotherWayByThePersonPicker", pkPerson, "residence", "1011", "Budapest", "Teszt Ker 4", "Fő"},
    {"ATownWithADistrictByThePersonPicker", pkPerson, "residence", "6720", "Szeged", "Belváros", "Tisza Lajos"},
};

INSTANTIATE_TEST_SUITE_P(PickedAddresses, PickedAddressTest, testing::ValuesIn(CPickCases),
                         [](const testing::TestParamInfo<TPickCase> &Info) { return std::string(Info.param.Name); });

} // namespace
