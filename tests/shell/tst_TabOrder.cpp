// Tab and Shift+Tab in the program's three document windows go from field to
// field in the order the fields stand on the screen: down the rows of a
// chapter or page, left to right within a row, and on into the next one. Keys
// go to the main window with a field focused; the focus that Qt moves is what
// is checked. The founding document's general data took the short-name rows
// after every other row of the frame (the frame that adds them made them
// last), so a short name typed after Tab went into the foreign name. The walk
// goes on into the chapters and pages the paper does not show at the moment,
// and out of the document and round the window into it again at its first
// field (Shift+Tab: its last); it used to come in at the first field shown.

#include "DocumentWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/editor/Uvk4RepeatStripeContainer.h"
#include "contract/editor/Uvk4SZM_reszvenyek_megoszlasa.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4Tisztseg.h"
#include "founding/editor/UVisualLODoc.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/Uvk4LORepeatStripe.h"
#include "founding/editor/Uvk4LORepeatStripeContainer.h"
#include "founding/editor/Uvk4LO_Altalanos.h"
#include "founding/model/Uvk4LOXML.Altalanos.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Intf.h"
#include "framework/widgets/Uvk4FramedBoxes.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4Paper.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/WindowInput.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

// --- what the user sees

// A widget that Tab stops at (Qt passes over one whose focus goes to a proxy).
bool IsStop(const QWidget *W)
{
    return (W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !W->focusProxy();
}

// The fields that Tab can reach on a stripe, whether the paper shows the
// stripe or not: those that would show with it, enabled, and not the inner
// part of another field.
QList<QWidget *> FieldsOn(QWidget *Stripe)
{
    QList<QWidget *> Found;
    for (QWidget *W : Stripe->findChildren<QWidget *>()) {
        if (W->isWindow() || !IsStop(W) || !W->isVisibleTo(Stripe) || !W->isEnabled())
            continue;
        bool Inner = false;
        for (QWidget *P = W->parentWidget(); P && P != Stripe && !Inner; P = P->parentWidget())
            Inner = IsStop(P);
        if (!Inner)
            Found << W;
    }
    return Found;
}

// The fields of Frame that Tab can reach now: shown, enabled, and not the
// inner part of another field.
QList<QWidget *> ReachableFields(QWidget *Frame)
{
    QList<QWidget *> Found = FieldsOn(Frame);
    Found.removeIf([](const QWidget *W) { return !W->isVisible(); });
    return Found;
}

// The fields in the order a reader takes them, by where they stand in the
// window: a line begins with the topmost field left, whatever starts in the
// upper half of that field stands in its line, and a line is read from the
// left.
QList<QWidget *> AsTheyStand(QList<QWidget *> Fields)
{
    const auto Rect = [](const QWidget *W) { return QRect(W->mapTo(W->window(), QPoint()), W->size()); };
    std::stable_sort(Fields.begin(), Fields.end(), [&](const QWidget *A, const QWidget *B) {
        return Rect(A).top() != Rect(B).top() ? Rect(A).top() < Rect(B).top() : Rect(A).left() < Rect(B).left();
    });
    QList<QWidget *> Result;
    while (!Fields.isEmpty()) {
        const QRect First = Rect(Fields.first());
        QList<QWidget *> Line;
        while (!Fields.isEmpty() && Rect(Fields.first()).top() < First.top() + std::max(First.height(), 1) / 2)
            Line << Fields.takeFirst();
        std::stable_sort(Line.begin(), Line.end(),
                         [&](const QWidget *A, const QWidget *B) { return Rect(A).left() < Rect(B).left(); });
        Result += Line;
    }
    return Result;
}

// The office stripe of a representative lists the executive offices and the
// other offices in two columns, and its description names the first list,
// then the second: Tab goes down one column, then down the other.
QList<QWidget *> OfficeColumns(QList<QWidget *> Fields)
{
    QHash<TvkTisztseg *, QList<qsizetype>> Places;
    for (qsizetype I = 0; I < Fields.size(); ++I)
        for (QWidget *P = Fields.at(I)->parentWidget(); P; P = P->parentWidget())
            if (auto *Office = dynamic_cast<TvkTisztseg *>(P)) {
                Places[Office] << I;
                break;
            }
    for (auto It = Places.cbegin(); It != Places.cend(); ++It) {
        TvkTisztseg *Office = It.key();
        QList<QWidget *> Own;
        for (const qsizetype I : It.value())
            Own << Fields.at(I);
        // Each column keeps its rows in the order they stand.
        std::stable_partition(Own.begin(), Own.end(), [Office](const QWidget *W) {
            return W->mapTo(Office, QPoint()).x() < Office->rbEgyéb2->x();
        });
        for (qsizetype J = 0; J < Own.size(); ++J)
            Fields[It.value().at(J)] = Own.at(J);
    }
    return Fields;
}

// A field named for a failure: its class, the frame it lies on and its place there.
std::string Describe(const QWidget *W, const QWidget *Frame = nullptr)
{
    if (!W)
        return "nothing";
    std::string Text = typeid(*W).name();
    if (Frame && Frame->isAncestorOf(W)) {
        const QPoint At = W->mapTo(Frame, QPoint());
        Text += " at " + std::to_string(At.x()) + "," + std::to_string(At.y()) + " of " + typeid(*Frame).name();
    }
    if (Frame && W->window() != Frame->window())
        Text += std::string(" in the window ") + typeid(*W->window()).name();
    if (const auto *Memo = dynamic_cast<const TvkMemo *>(W); Memo && !Memo->toPlainText().isEmpty())
        Text += " \"" + Memo->toPlainText().left(30).toStdString() + '"';
    return Text;
}

// Tab (Shift+Tab, which arrives as Backtab) pressed and released in Field's
// window, as the window system hands the keys to it. Unlike QTest's keys it
// runs no posted events afterwards: an address field that Tab reaches opens
// its editor from a posted event, and the editor takes the focus; where the
// key itself put the focus is what counts here.
void Tab(QWidget *Field, bool Forward)
{
    QWindow *Window = Field->window()->windowHandle();
    const int Key = Forward ? Qt::Key_Tab : Qt::Key_Backtab;
    const Qt::KeyboardModifiers Modifiers = Forward ? Qt::NoModifier : Qt::ShiftModifier;
    const QString Text = Forward ? u"\t"_s : QString();
    qt_handleKeyEvent(Window, QEvent::KeyPress, Key, Modifiers, Text);
    qt_handleKeyEvent(Window, QEvent::KeyRelease, Key, Modifiers, Text);
}

// Gives the focus to Field as a fresh start: what the fields reached so far
// posted runs now (an editor that opened beside one closes as the focus
// moves on), and the document's window is the active one again.
bool FocusAfresh(QWidget *Field)
{
    QApplication::processEvents();
    if (QApplication::activeWindow() != Field->window())
        QApplication::setActiveWindow(Field->window());
    Field->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget() == Field;
}

// Tab through Fields from the first, then Shift+Tab back from the last: each
// key must take the focus from one field to the next (previous). After a
// wrong step the walk goes on from the field it should have reached. The
// faults found.
QStringList CheckTabs(const QList<QWidget *> &Fields, QWidget *Frame, const std::string &Where)
{
    QStringList Faults;
    for (const bool Forward : {true, false}) {
        QList<QWidget *> Walk = Fields;
        if (!Forward)
            std::reverse(Walk.begin(), Walk.end());
        for (qsizetype I = 0; I + 1 < Walk.size(); ++I) {
            QWidget *From = Walk.at(I);
            QWidget *To = Walk.at(I + 1);
            if (!From->isVisible() || !To->isVisible())
                continue; // the paper moved it out of the band it shows
            if (QApplication::focusWidget() != From && !FocusAfresh(From)) {
                Faults << QString::fromStdString(Where + ": " + Describe(From, Frame) + " takes no focus");
                continue;
            }
            Tab(From, Forward);
            if (QApplication::focusWidget() != To)
                Faults << QString::fromStdString(Where + (Forward ? ": Tab from " : ": Shift+Tab from ") +
                                                 Describe(From, Frame) + " went to " +
                                                 Describe(QApplication::focusWidget(), Frame) + ", not to " +
                                                 Describe(To, Frame));
        }
    }
    return Faults;
}

// The main window with the three document windows registered.
class TabOrderTest : public shelltest::DocumentWindowsTest
{
protected:
    bool ShowMain()
    {
        m_Main.resize(1280, 900);
        m_Main.show();
        if (!QTest::qWaitForWindowExposed(&m_Main))
            return false;
        QApplication::setActiveWindow(&m_Main);
        return true;
    }

    // The window of the file opened through File > Open; nil when it did not open.
    template <class W>
    W *Open(const QString &File, IvkDocumentWindow *(TvkVisualDocument::*Window)() const)
    {
        if (!ShowMain())
            return nullptr;
        m_Main.ActFileOpenAccept(File);
        TvkVisualDocument *Host = m_Main.VisualDocument();
        IvkDocumentWindow *Opened = Host && Host->IsDocumentOpen() ? (Host->*Window)() : nullptr;
        return Opened ? static_cast<W *>(Opened->Widget()) : nullptr;
    }

    // A new founding document of the form made through the menu.
    TvkVisualLODoc *NewFoundingDocument(TLOType Form)
    {
        if (!ShowMain())
            return nullptr;
        m_Main.ÚjLétesítőOkirat(Form);
        TvkVisualDocument *Host = m_Main.VisualDocument();
        IvkDocumentWindow *Made = Host ? Host->vkVisualLODoc() : nullptr;
        return Made ? static_cast<TvkVisualLODoc *>(Made->Widget()) : nullptr;
    }

    void TearDown() override
    {
        if (TvkVisualDocument *Host = m_Main.VisualDocument())
            for (IvkDocumentWindow *Window : {Host->vkVisualFirmDoc(), Host->vkVisualSZMDoc(), Host->vkVisualLODoc()})
                if (Window)
                    Window->StoreCurrentXML(); // closed without the save question
        m_Main.close();
        shelltest::DocumentWindowsTest::TearDown();
    }

    TForm1 m_Main;
};

// --- the founding document's general data

struct TFormCase
{
    const char *Name;
    TLOType Form;
    bool ShortNames;
};

const TFormCase CFormCases[] = {
    {"Bt", tlotBtTársaságiSzerződés, true},
    {"Kft", tlotKftTársaságiSzerződés, true},
    {"OneMemberKft", tlotEgyszemélyesKftAlapítóOkirat, true},
    {"Zrt", tlotZrtAlapszabály, true},
    {"OneMemberZrt", tlotEgyszemélyesZrtAlapszabály, true},
    {"Kkt", tlotKKTTársaságiSzerződés, true},
    {"SoleTrader", tlotEgyéniCégAlapítóOkirat, true},
    {"ExecutorsOffice", tlotVégrehajtóiIrodaAlapítóOkirat, false},
    {"OneMemberExecutorsOffice", tlotEszVégrehajtóiIrodaAlapítóOkirat, false},
};

class GeneralDataTabTest : public TabOrderTest, public testing::WithParamInterface<TFormCase>
{
};

template <class T>
T *FindOn(QWidget *Root)
{
    for (QWidget *W : Root->findChildren<QWidget *>())
        if (auto *Found = dynamic_cast<T *>(W))
            return Found;
    return nullptr;
}

// The user types the name, Tab, the short name, Tab, the foreign short name,
// Tab, the foreign name, each into its own row, and Shift+Tab goes back up.
TEST_P(GeneralDataTabTest, TabGoesDownTheNameRowsAndShiftTabBackUp)
{
    const TFormCase &C = GetParam();
    TvkVisualLODoc *Window = NewFoundingDocument(C.Form);
    ASSERT_NE(Window, nullptr);
    auto *Frame = FindOn<TvkLOAltalanosVHIAltalanosAdatok>(Window);
    ASSERT_NE(Frame, nullptr);
    auto *Data = dynamic_cast<Uvk4LOXML::TVHIÁltalánosAdatok *>(Frame->GetNodeHandler()->GetComponent());
    ASSERT_NE(Data, nullptr);
    auto *Full = dynamic_cast<TvkLOAltalanosAltalanosAdatok *>(Frame);
    ASSERT_EQ(Full != nullptr, C.ShortNames);

    QList<QWidget *> Rows{Frame->vkmemName};
    QList<QString> Typed{u"Tisza"_s};
    QList<TvkNodeHandler *> Nodes{Data->Cégnév};
    if (Full) {
        auto *Names = dynamic_cast<Uvk4LOXML::TÁltalánosAdatok *>(Data);
        ASSERT_NE(Names, nullptr);
        Rows << Full->vkmemShortName << Full->vkmemForeignShortName;
        Typed << u"Tisza Kkt."_s << u"Tisza Ltd."_s;
        Nodes << Names->CégRövidNeve << Names->CégIdegenRövidNeve;
    }
    Rows << Frame->vkmemForeignName;
    Typed << u"Tisza Limited Partnership"_s;
    Nodes << Data->CégIdegenNeve;

    Window->OiletPaperLO->AutoScrollInView(Frame->vkmemName);
    vktest::WindowClick(Frame->vkmemName, QPoint(10, Frame->vkmemName->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), Frame->vkmemName) << Describe(QApplication::focusWidget());
    for (qsizetype I = 0; I < Rows.size(); ++I) {
        SCOPED_TRACE(I);
        if (I > 0)
            Tab(Rows.at(I - 1), true);
        ASSERT_EQ(QApplication::focusWidget(), Rows.at(I)) << Describe(QApplication::focusWidget(), Frame);
        vktest::WindowType(Rows.at(I), Typed.at(I));
    }
    QApplication::processEvents();
    for (qsizetype I = 0; I < Rows.size(); ++I)
        EXPECT_EQ(Nodes.at(I)->GetXMLNode().peekText(), Typed.at(I)) << I;

    // On to the seat, and back up row by row.
    Tab(Rows.last(), true);
    EXPECT_EQ(QApplication::focusWidget(), Frame->vkloaiSzekhely->vkmemAddress)
        << Describe(QApplication::focusWidget(), Frame);
    for (qsizetype I = Rows.size() - 1; I >= 0; --I) {
        SCOPED_TRACE(I);
        Tab(QApplication::focusWidget(), false);
        EXPECT_EQ(QApplication::focusWidget(), Rows.at(I)) << Describe(QApplication::focusWidget(), Frame);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, GeneralDataTabTest, testing::ValuesIn(CFormCases),
                         [](const testing::TestParamInfo<TFormCase> &Info) { return std::string(Info.param.Name); });

// Sites added by the user come into the frame where they are inserted, after
// every other control was made; a site deleted leaves the others in order.
TEST_F(TabOrderTest, SitesAddedAndDeletedTakeTheirPlacesInTheOrder)
{
    TvkVisualLODoc *Window = NewFoundingDocument(tlotKftTársaságiSzerződés);
    ASSERT_NE(Window, nullptr);
    auto *Frame = FindOn<TvkLOAltalanosAltalanosAdatok>(Window);
    ASSERT_NE(Frame, nullptr);
    TvkLORepeatStripeContainer *Sites = Frame->vkLORSCTelephely;
    const auto Site = [&](int I) { return static_cast<TvkLORSAltalanosTelephely *>(Sites->Row(I))->vkLOAddressInput; };
    const auto AddAfter = [&](int I) {
        QToolButton *Add = Sites->Row(I)->btnAdd;
        Window->OiletPaperLO->AutoScrollInView(Add);
        QApplication::processEvents();
        ASSERT_TRUE(Add->isVisible());
        vktest::WindowClick(Add, Add->rect().center());
        QApplication::processEvents();
    };
    // Three sites, the last two made in the opposite order to where they stand.
    AddAfter(0);
    AddAfter(0);
    ASSERT_EQ(Sites->RowCount(), 3);
    const auto Check = [&](const char *When) {
        SCOPED_TRACE(When);
        QApplication::processEvents();
        const QList<QWidget *> Fields = AsTheyStand(ReachableFields(Frame));
        ASSERT_TRUE(Fields.contains(Site(0)->vkmemAddress) && Fields.contains(Frame->vkLORSFioktelep->vkmemFioktelepNeve));
        const QStringList Faults = CheckTabs(Fields, Frame, When);
        EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
    };
    Check("three sites");
    const qsizetype Before = Sites->RowCount();
    QToolButton *Delete = Sites->Row(1)->btnDelete;
    ASSERT_TRUE(Delete->isVisible());
    vktest::WindowClick(Delete, Delete->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(Sites->RowCount(), Before - 1);
    Check("a site deleted");
    AddAfter(1);
    Check("a site added at the end");
}


// --- every chapter and page of the three windows

enum TWindowKind { wkContract, wkFounding, wkRequest };

struct TWindowCase
{
    const char *Name;
    TWindowKind Kind;
    const char16_t *Fixture; // a contract template under tests/fixtures
    TLOType Form;            // of a generated founding document
    TDocumentType Request = dtRegistration; // of a generated request
};

const TWindowCase CWindowCases[] = {
    {"KftTemplate", wkContract, u"contract/filled-1.xml", tlotUnknown},
    {"OneMemberKftTemplate", wkContract, u"contract/filled-2.xml", tlotUnknown},
    {"BtTemplate", wkContract, u"contract/filled-3.xml", tlotUnknown},
    {"KktTemplate", wkContract, u"contract/filled-4.xml", tlotUnknown},
    {"SoleTraderTemplate", wkContract, u"contract/filled-5.xml", tlotUnknown},
    {"ZrtTemplate", wkContract, u"contract/filled-6.xml", tlotUnknown},
    {"OneMemberZrtTemplate", wkContract, u"contract/filled-7.xml", tlotUnknown},
    {"BtFoundingDocument", wkFounding, nullptr, tlotBtTársaságiSzerződés},
    {"KftFoundingDocument", wkFounding, nullptr, tlotKftTársaságiSzerződés},
    {"OneMemberKftFoundingDocument", wkFounding, nullptr, tlotEgyszemélyesKftAlapítóOkirat},
    {"ZrtFoundingDocument", wkFounding, nullptr, tlotZrtAlapszabály},
    {"OneMemberZrtFoundingDocument", wkFounding, nullptr, tlotEgyszemélyesZrtAlapszabály},
    {"KktFoundingDocument", wkFounding, nullptr, tlotKKTTársaságiSzerződés},
    {"SoleTraderFoundingDocument", wkFounding, nullptr, tlotEgyéniCégAlapítóOkirat},
    {"ExecutorsOfficeFoundingDocument", wkFounding, nullptr, tlotVégrehajtóiIrodaAlapítóOkirat},
    {"OneMemberExecutorsOfficeFoundingDocument", wkFounding, nullptr, tlotEszVégrehajtóiIrodaAlapítóOkirat},
    {"KftRegistrationRequest", wkRequest, nullptr, tlotUnknown, dtRegistration},
    {"KftChangeRequest", wkRequest, nullptr, tlotUnknown, dtChange},
};

class ChapterTabTest : public TabOrderTest, public testing::WithParamInterface<TWindowCase>
{
protected:
    // A Kft request of the kind with every field filled; its path, empty
    // when it could not be written.
    QString SavedRequest(TDocumentType Kind)
    {
        const std::unique_ptr<TvkDocument> Document = URequestSamples::GenerateRequest(Kind, TFirmTypeID(7), 2, true);
        vk::xml::DocumentPtr Clean;
        const QString FileName = DataRoot() + u"request.xml"_s;
        if (!Document || !Uvk4XMLGenerator::ExportCleanCourtForm(*Document, Clean) || !Clean->saveToFile(FileName).isEmpty())
            return QString();
        return FileName;
    }

    // Each frame with fields, and the first field of the frame after it: Tab
    // goes on from a frame's last field into the next one.
    QStringList CheckFrame(QWidget *Frame, QWidget *Next, const std::string &Where)
    {
        QList<QWidget *> Fields = OfficeColumns(AsTheyStand(ReachableFields(Frame)));
        if (Fields.isEmpty())
            return {};
        ++m_Frames;
        m_Fields += Fields.size();
        if (Next)
            if (const QList<QWidget *> After = AsTheyStand(ReachableFields(Next)); !After.isEmpty())
                Fields << After.first();
        return CheckTabs(Fields, Frame, Where);
    }

    // The chapters of a contract template or founding document, each scrolled into view.
    QStringList CheckChapters(TOiletPaper &Paper)
    {
        QStringList Faults;
        const QList<TvkStripe *> Stripes = Paper.GetStripes();
        for (qsizetype I = 0; I < Stripes.size(); ++I) {
            Paper.SetVScrollPos(std::max(Stripes.at(I)->GetTag() - Paper.GetPadding().Top, 0));
            QApplication::processEvents();
            QWidget *Next = nullptr;
            for (qsizetype J = I + 1; J < Stripes.size() && !Next; ++J)
                if (!ReachableFields(Stripes.at(J)).isEmpty())
                    Next = Stripes.at(J);
            Faults << CheckFrame(Stripes.at(I), Next, "chapter " + std::to_string(I));
        }
        return Faults;
    }

    // The pages of a request, each scrolled to the top of the view in turn: the
    // paper gives frames to the pages near the view only. A page of a kind
    // already walked (a second member, a second site) is passed over.
    QStringList CheckPages(TvkPaper &Paper)
    {
        QStringList Faults;
        QSet<TvkStripeClass> Walked;
        TStripeReferenceList &Pages = Paper.GetStripeReferenceList();
        for (int I = 0; I < Pages.Count(); ++I) {
            TStripeReference *Page = Pages.Items(I);
            if (Walked.contains(Page->GetStripeClass()))
                continue;
            Walked.insert(Page->GetStripeClass());
            Paper.verticalScrollBar()->setValue(Page->GetPosition().y());
            QApplication::processEvents();
            TvkStripe *Frame = Page->GetStripe();
            if (!Frame)
                continue;
            TvkStripe *Next = I + 1 < Pages.Count() ? Pages.Items(I + 1)->GetStripe() : nullptr;
            Faults << CheckFrame(Frame, Next, "page " + std::to_string(I) + " (" + typeid(*Frame).name() + ")");
        }
        return Faults;
    }

    int m_Frames = 0;
    qsizetype m_Fields = 0;
};

TEST_P(ChapterTabTest, TabAndShiftTabFollowTheFieldsAsTheyStand)
{
    const TWindowCase &C = GetParam();
    QStringList Faults;
    switch (C.Kind) {
    case wkContract: {
        Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        auto *Window = Open<TvkVisualSZMDoc>(QStringLiteral(VK_FIXTURES_DIR "/") + QString::fromUtf16(C.Fixture),
                                             &TvkVisualDocument::vkVisualSZMDoc);
        ASSERT_NE(Window, nullptr);
        Faults = CheckChapters(*Window->Paper());
        break;
    }
    case wkFounding: {
        const QString File = SavedFoundingDocument(C.Form, 2);
        ASSERT_FALSE(File.isEmpty());
        auto *Window = Open<TvkVisualLODoc>(File, &TvkVisualDocument::vkVisualLODoc);
        ASSERT_NE(Window, nullptr);
        Faults = CheckChapters(*Window->OiletPaperLO);
        break;
    }
    case wkRequest: {
        const QString File = SavedRequest(C.Request);
        ASSERT_FALSE(File.isEmpty());
        auto *Window = Open<TvkVisualFirmDoc>(File, &TvkVisualDocument::vkVisualFirmDoc);
        ASSERT_NE(Window, nullptr);
        Faults = CheckPages(*Window->GetPaper());
        break;
    }
    }
    EXPECT_GT(m_Frames, 1);
    EXPECT_TRUE(Faults.isEmpty()) << Faults.size() << " of " << 2 * m_Fields << " steps\n"
                                  << Faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ChapterTabTest, testing::ValuesIn(CWindowCases),
                         [](const testing::TestParamInfo<TWindowCase> &Info) { return std::string(Info.param.Name); });

// --- the whole document: every field of every stripe, shown or not, and round again

// A field named by where it stands: the stripe (the request's page) of the
// paper it lies on, its place on that stripe and its class. A request's page
// may get another pooled frame each time it comes near the view; its place
// names the same field.
struct TPlace
{
    int Stripe = -1;
    QPoint At;
    std::string Class;
    // The field itself where the stripe keeps its frame: a stripe shown for
    // the first time may lay its rows out anew.
    const QWidget *Field = nullptr;
    bool operator==(const TPlace &Other) const
    {
        return Stripe == Other.Stripe && Class == Other.Class && Field == Other.Field && (Field || At == Other.At);
    }
};

std::string Describe(const TPlace &Place)
{
    return Place.Stripe < 0 ? "a control off the paper"
                            : Place.Class + " at " + std::to_string(Place.At.x()) + "," +
            std::to_string(Place.At.y()) + " of stripe " + std::to_string(Place.Stripe);
}

// The stripes of a document's paper: a contract template's or founding
// document's chapters, all of which keep their frames (hidden far from the
// view), or a request's pages, of which only those near the view have one.
class TPaperStripes
{
public:
    explicit TPaperStripes(TOiletPaper &Paper) : m_Oilet(&Paper) {}
    explicit TPaperStripes(TvkPaper &Paper) : m_Court(&Paper) {}

    QAbstractScrollArea *Paper() const
    {
        return m_Oilet ? static_cast<QAbstractScrollArea *>(m_Oilet) : static_cast<QAbstractScrollArea *>(m_Court);
    }
    int Count() const
    {
        return m_Oilet ? static_cast<int>(m_Oilet->GetStripes().size()) : m_Court->GetStripeReferenceList().Count();
    }
    // Stripe I as it stands, scrolled to the top of the view where the paper
    // hides it (a page for its frame).
    QWidget *Stripe(int I) const
    {
        if (m_Oilet) {
            TvkStripe *Stripe = m_Oilet->GetStripes().at(I);
            if (Stripe->isHidden()) {
                m_Oilet->SetVScrollPos(std::max(Stripe->GetTag() - m_Oilet->GetPadding().Top, 0));
                QApplication::processEvents();
            }
            return Stripe;
        }
        TStripeReference *Page = m_Court->GetStripeReferenceList().Items(I);
        if (!Page->GetStripe() || Page->GetStripe()->isHidden()) {
            m_Court->verticalScrollBar()->setValue(Page->GetPosition().y());
            QApplication::processEvents();
        }
        return Page->GetStripe();
    }
    TPlace PlaceOf(const QWidget *W) const
    {
        if (!W || !Paper()->viewport()->isAncestorOf(W))
            return {};
        const QWidget *Frame = W;
        while (Frame->parentWidget() != Paper()->viewport())
            Frame = Frame->parentWidget();
        int Index = -1;
        if (m_Oilet)
            Index = static_cast<int>(m_Oilet->GetStripes().indexOf(qobject_cast<TvkStripe *>(const_cast<QWidget *>(Frame))));
        else if (const auto *Stripe = qobject_cast<const TvkStripe *>(Frame))
            m_Court->GetStripeReferenceList().StripeReferenceOf(Stripe, Index);
        return {Index, W->mapTo(Frame, QPoint()), typeid(*W).name(), m_Oilet ? W : nullptr};
    }
    // The fields of every stripe in the order Tab takes them.
    QList<TPlace> AllFields() const
    {
        QList<TPlace> Places;
        for (int I = 0; I < Count(); ++I)
            for (QWidget *Field : OfficeColumns(AsTheyStand(FieldsOn(Stripe(I)))))
                Places << PlaceOf(Field);
        return Places;
    }
    // The field standing at Place, its stripe brought near; nil when none stands there.
    QWidget *FieldAt(const TPlace &Place) const
    {
        QWidget *Frame = Stripe(Place.Stripe);
        if (!Frame)
            return nullptr;
        for (QWidget *Field : FieldsOn(Frame))
            if (PlaceOf(Field) == Place)
                return Field;
        return nullptr;
    }

private:
    TOiletPaper *m_Oilet = nullptr;
    TvkPaper *m_Court = nullptr;
};

enum TDocumentKind { dkNoDocument, dkRequestDocument, dkTemplateDocument, dkFoundingDocument };

struct TLapCase
{
    const char *Name;
    TDocumentKind Front;  // the document walked
    TDocumentKind Behind; // opened before it, on the other tab, if any
};

const TLapCase CLapCases[] = {
    {"RequestWithTemplateBehind", dkRequestDocument, dkTemplateDocument},
    {"FoundingDocumentWithRequestBehind", dkFoundingDocument, dkRequestDocument},
    {"TemplateWithRequestBehind", dkTemplateDocument, dkRequestDocument},
    // Alone, the document area shows no tabs: the way round passes only the toolbar.
    {"RequestAlone", dkRequestDocument, dkNoDocument},
    {"FoundingDocumentAlone", dkFoundingDocument, dkNoDocument},
    {"TemplateAlone", dkTemplateDocument, dkNoDocument},
};

class DocumentLapTest : public TabOrderTest, public testing::WithParamInterface<TLapCase>
{
protected:
    // A Kft registration request of a few entries, as a user would type it:
    // its pages run over many screens. Its path, empty when not written.
    QString SmallRequest()
    {
        const std::unique_ptr<TvkDocument> Document =
            URequestSamples::GenerateRequest(dtRegistration, TFirmTypeID(7), 2);
        vk::xml::DocumentPtr Clean;
        const QString FileName = DataRoot() + u"request.xml"_s;
        if (!Document || !Uvk4XMLGenerator::ExportCleanCourtForm(*Document, Clean) || !Clean->saveToFile(FileName).isEmpty())
            return QString();
        return FileName;
    }

    // Opens a document of the kind through File > Open; its window, or nil.
    QWidget *OpenKind(TDocumentKind Kind)
    {
        switch (Kind) {
        case dkNoDocument:
            return nullptr;
        case dkRequestDocument: {
            const QString File = SmallRequest();
            return File.isEmpty() ? nullptr : Open<QWidget>(File, &TvkVisualDocument::vkVisualFirmDoc);
        }
        case dkTemplateDocument:
            Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
            return Open<QWidget>(QStringLiteral(VK_FIXTURES_DIR "/contract/filled-1.xml"),
                                 &TvkVisualDocument::vkVisualSZMDoc);
        case dkFoundingDocument: {
            const QString File = SavedFoundingDocument(tlotKftTársaságiSzerződés, 2);
            return File.isEmpty() ? nullptr : Open<QWidget>(File, &TvkVisualDocument::vkVisualLODoc);
        }
        }
        return nullptr;
    }

    // Presses Tab (Shift+Tab) until the focus comes back onto the paper, at
    // most Presses times; the faults of the way round.
    QStringList ComeRound(const TPaperStripes &Paper, bool Forward, int Presses = 40)
    {
        for (int I = 0; I < Presses; ++I) {
            QWidget *From = QApplication::focusWidget();
            if (!From)
                return {u"no control has the focus"_s};
            Tab(From, Forward);
            QWidget *To = QApplication::focusWidget();
            if (To == From)
                return {QString::fromStdString((Forward ? "Tab stays on " : "Shift+Tab stays on ") + Describe(From))};
            if (Paper.PlaceOf(To).Stripe >= 0)
                return {};
        }
        return {QString::fromStdString("the focus does not come back to the document within " +
                                       std::to_string(Presses) + " presses")};
    }

    // Tab (Shift+Tab) from the field that has the focus through Fields, each
    // key to the next one; after a wrong step the walk goes on from the field
    // it should have reached. The faults, and the count of fields reached.
    QStringList WalkThrough(const TPaperStripes &Paper, QList<TPlace> Fields, bool Forward, qsizetype &Reached)
    {
        if (!Forward)
            std::reverse(Fields.begin(), Fields.end());
        QStringList Faults;
        Reached = Fields.isEmpty() ? 0 : 1;
        for (qsizetype I = 1; I < Fields.size(); ++I) {
            Tab(QApplication::focusWidget(), Forward);
            const TPlace Now = Paper.PlaceOf(QApplication::focusWidget());
            if (Now == Fields.at(I)) {
                ++Reached;
                continue;
            }
            if (Faults.size() < 20)
                Faults << QString::fromStdString(std::string(Forward ? "Tab" : "Shift+Tab") + " from " +
                                                 Describe(Fields.at(I - 1)) + " went to " +
                                                 (Now.Stripe >= 0 ? Describe(Now) : Describe(QApplication::focusWidget())) +
                                                 ", not to " + Describe(Fields.at(I)));
            QWidget *Field = Paper.FieldAt(Fields.at(I));
            if (!Field || !FocusAfresh(Field)) {
                Faults << QString::fromStdString(Describe(Fields.at(I)) + " takes no focus");
                break;
            }
        }
        return Faults;
    }
};

// From the document's first field Tab goes over every field of every stripe,
// shown or not, out of the document at its last field, round the window and
// into the document again at its first field; Shift+Tab then goes out of it
// backwards, round, into its last field and back over every field to its first.
TEST_P(DocumentLapTest, TabGoesOverEveryFieldAndRoundAgainAndShiftTabRetracesIt)
{
    const TLapCase &C = GetParam();
    if (C.Behind != dkNoDocument)
        ASSERT_NE(OpenKind(C.Behind), nullptr);
    QWidget *Window = OpenKind(C.Front);
    ASSERT_NE(Window, nullptr);
    std::unique_ptr<TPaperStripes> Paper;
    if (auto *Request = dynamic_cast<TvkVisualFirmDoc *>(Window))
        Paper = std::make_unique<TPaperStripes>(*Request->GetPaper());
    else if (auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Window))
        Paper = std::make_unique<TPaperStripes>(*Template->Paper());
    else
        Paper = std::make_unique<TPaperStripes>(*static_cast<TvkVisualLODoc *>(Window)->OiletPaperLO);

    const QList<TPlace> Fields = Paper->AllFields();
    ASSERT_GT(Fields.size(), 20);
    QWidget *First = Paper->FieldAt(Fields.first());
    ASSERT_NE(First, nullptr);
    ASSERT_TRUE(FocusAfresh(First)) << Describe(QApplication::focusWidget());

    qsizetype Reached = 0;
    QStringList Faults = WalkThrough(*Paper, Fields, true, Reached);
    EXPECT_TRUE(Faults.isEmpty()) << "first lap: " << Reached << " of " << Fields.size() << " fields\n"
                                  << Faults.join(u'\n').toStdString();

    // Goes on from Place: where a wrong step left the focus elsewhere, it is
    // given there afresh.
    const auto StartAt = [&](const TPlace &Place) {
        if (Paper->PlaceOf(QApplication::focusWidget()) == Place)
            return true;
        QWidget *Field = Paper->FieldAt(Place);
        return Field && FocusAfresh(Field);
    };
    // Out of the document at From and round the window: in again at To.
    const auto Round = [&](const TPlace &From, const TPlace &To, bool Forward) {
        ASSERT_TRUE(StartAt(From));
        const QStringList Way = ComeRound(*Paper, Forward);
        ASSERT_TRUE(Way.isEmpty()) << Way.join(u'\n').toStdString();
        EXPECT_EQ(Describe(Paper->PlaceOf(QApplication::focusWidget())), Describe(To))
            << (Forward ? "the second lap of Tab comes in elsewhere" : "Shift+Tab comes in elsewhere");
    };
    Round(Fields.last(), Fields.first(), true);
    Round(Fields.first(), Fields.last(), false);
    ASSERT_TRUE(StartAt(Fields.last()));
    Faults = WalkThrough(*Paper, Fields, false, Reached);
    EXPECT_TRUE(Faults.isEmpty()) << "Shift+Tab back: " << Reached << " of " << Fields.size() << " fields\n"
                                  << Faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pairs, DocumentLapTest, testing::ValuesIn(CLapCases),
                         [](const testing::TestParamInfo<TLapCase> &Info) { return std::string(Info.param.Name); });

// The Zrt template with a row added to each list of chapter 6 through its add
// buttons: chapter 6 is then the tallest stripe, and with chapter 7 at the top
// of the view the paper hides it although its last rows stand just above the
// view. Shift+Tab from chapter 7's first field goes to chapter 6's last field.
TEST_F(TabOrderTest, ShiftTabFromAChaptersFirstFieldReachesTheLastFieldOfTheChapterAbove)
{
    Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    auto *Window = Open<TvkVisualSZMDoc>(QStringLiteral(VK_FIXTURES_DIR "/contract/filled-6.xml"),
                                         &TvkVisualDocument::vkVisualSZMDoc);
    ASSERT_NE(Window, nullptr);
    TOiletPaper &Paper = *Window->Paper();
    const QList<TvkStripe *> Stripes = Paper.GetStripes();
    qsizetype Six = -1;
    for (qsizetype I = 0; I < Stripes.size() && Six < 0; ++I)
        if (Stripes.at(I)->findChild<TvkSZM_reszvenyek_megoszlasa_zrt *>())
            Six = I;
    ASSERT_GE(Six, 0);
    ASSERT_LT(Six + 1, Stripes.size());
    TvkStripe *Chapter6 = Stripes.at(Six);
    TvkStripe *Chapter7 = Stripes.at(Six + 1);

    // A row after the last one of each list, each added with its own button.
    const QList<TvkRepeatStripeContainer *> Lists = Chapter6->findChildren<TvkRepeatStripeContainer *>();
    ASSERT_FALSE(Lists.isEmpty());
    for (TvkRepeatStripeContainer *List : Lists) {
        const qsizetype Rows = List->RepeatStripes().size();
        ASSERT_GT(Rows, 0);
        QToolButton *Add = List->LastChild()->btnAdd;
        Paper.AutoScrollInView(Add);
        QApplication::processEvents();
        ASSERT_TRUE(Add->isVisible() && Add->isEnabled());
        vktest::WindowClick(Add, Add->rect().center());
        QApplication::processEvents();
        ASSERT_EQ(List->RepeatStripes().size(), Rows + 1);
    }

    const QList<QWidget *> Sixth = AsTheyStand(FieldsOn(Chapter6));
    const QList<QWidget *> Seventh = AsTheyStand(FieldsOn(Chapter7));
    ASSERT_FALSE(Sixth.isEmpty());
    ASSERT_FALSE(Seventh.isEmpty());
    // Chapter 6 just beyond the band the paper shows above the view, chapter
    // 7's first field in view and focused.
    Paper.SetVScrollPos(Chapter6->GetTag() + Paper.GetMaxStripeHeight() + 1);
    QApplication::processEvents();
    QWidget *First = Seventh.first();
    ASSERT_TRUE(FocusAfresh(First));
    Paper.ForceRepairStripePosition();
    ASSERT_TRUE(Chapter6->isHidden()) << "the paper shows chapter 6: the case needs it hidden";
    const QRect Seen(First->mapTo(Paper.viewport(), QPoint()), First->size());
    ASSERT_TRUE(First->isVisible() && Paper.viewport()->rect().contains(Seen)) << Seen.y();
    // Its last field stands just above the view.
    ASSERT_LT(Sixth.last()->mapTo(Chapter6, QPoint()).y() + Chapter6->GetTag() - Paper.VertScrollPosition(), 0);

    Tab(First, false);
    EXPECT_EQ(QApplication::focusWidget(), Sixth.last()) << Describe(QApplication::focusWidget(), Chapter6);
    EXPECT_TRUE(Sixth.last()->isVisible());
    // And back down.
    Tab(QApplication::focusWidget(), true);
    EXPECT_EQ(QApplication::focusWidget(), First) << Describe(QApplication::focusWidget(), Chapter7);
}


// --- the court form's stops: each shows the focus, and takes what is typed there

// A stop the user sees as one: a field, a box or a button drawn as a button.
// A flat button reads as the caption whose place it takes.
bool LooksLikeAStop(const QWidget *W)
{
    if (const auto *Button = qobject_cast<const QPushButton *>(W))
        return !Button->isFlat();
    if (const auto *Button = qobject_cast<const QToolButton *>(W))
        return !Button->autoRaise();
    return true;
}

// A stop that a typed digit goes into: an editable line or memo, or boxes.
bool TakesText(const QWidget *W)
{
    if (const auto *Line = qobject_cast<const QLineEdit *>(W))
        return !Line->isReadOnly();
    if (const auto *Memo = qobject_cast<const QTextEdit *>(W))
        return !Memo->isReadOnly();
    if (const auto *Memo = qobject_cast<const QPlainTextEdit *>(W))
        return !Memo->isReadOnly();
    return dynamic_cast<const TFramedBoxes *>(W) != nullptr;
}

// What a stop holds: the text shown, or the value it gives its element.
QString HeldBy(QWidget *W)
{
    if (const auto *Line = qobject_cast<const QLineEdit *>(W))
        return Line->text();
    if (const auto *Memo = qobject_cast<const QTextEdit *>(W))
        return Memo->toPlainText();
    if (const auto *Memo = qobject_cast<const QPlainTextEdit *>(W))
        return Memo->toPlainText();
    if (auto *Control = dynamic_cast<IvkXMLInputControl *>(W))
        return Control->GetXMLValue();
    return QString();
}

struct TMarkCase
{
    const char *Name;
    TDocumentType Kind;
};

const TMarkCase CMarkCases[] = {{"ChangeRequest", dtChange}, {"Registration", dtRegistration}};

class FocusMarkTest : public TabOrderTest, public testing::WithParamInterface<TMarkCase>
{
};

// The address frame a widget lies on; nil when none.
const TvkAddress *AddressOf(const QWidget *W)
{
    for (; W; W = W->parentWidget())
        if (const auto *Address = dynamic_cast<const TvkAddress *>(W))
            return Address;
    return nullptr;
}

// A user tabs through the start of a request and types into each stop,
// counting the stops by what the paper shows. Tab goes over every stop the
// user sees, in the order they stand, and over nothing else: a digit typed
// after each Tab lands in the field Tab reached (a box or button takes nothing
// and changes nothing). Each stop is drawn differently while it has the focus
// than after Tab has left it. The caption of an address frame used to be a
// stop drawn the same either way: what was typed there vanished, and the
// input of the fields after it landed one field off. The first stops of the
// lap pass the firm's name, several address frames, check boxes and buttons;
// the whole lap is walked by the lap test above (every key repaints the
// window, too slow to type through hundreds of stops).
TEST_P(FocusMarkTest, EveryStopShowsTheFocusAndWhatIsTypedAfterATabLandsThere)
{
    constexpr qsizetype CStops = 100;
    const QString File = SavedRequest(GetParam().Kind, 1, false);
    ASSERT_FALSE(File.isEmpty());
    auto *Window = Open<TvkVisualFirmDoc>(File, &TvkVisualDocument::vkVisualFirmDoc);
    ASSERT_NE(Window, nullptr);
    const TPaperStripes Paper(*Window->GetPaper());
    QList<TPlace> Seen;
    for (int I = 0; I < Paper.Count() && Seen.size() < CStops; ++I)
        for (QWidget *Field : OfficeColumns(AsTheyStand(FieldsOn(Paper.Stripe(I)))))
            if (LooksLikeAStop(Field))
                Seen << Paper.PlaceOf(Field);
    Seen.resize(std::min(Seen.size(), CStops));
    ASSERT_EQ(Seen.size(), CStops);
    Paper.Paper()->verticalScrollBar()->setValue(0);
    // A steady caret: a text field's mark is its caret, which a blink would
    // take away just when the focused field is grabbed.
    const int FlashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto Restore = qScopeGuard([FlashTime] { QApplication::setCursorFlashTime(FlashTime); });
    ASSERT_TRUE(FocusAfresh(Paper.Paper()));

    QStringList Faults;
    const auto Fault = [&Faults](const std::string &Text) {
        if (Faults.size() < 30)
            Faults << QString::fromStdString(Text);
    };
    qsizetype Next = 0; // the stop the user expects the next Tab to reach
    int Typed = 0;
    int Compared = 0;
    QSet<const TvkAddress *> Addresses; // the address frames whose fields were typed into
    QPointer<QWidget> Left;
    QImage LeftFocused;
    // At most this many keys: every stop, and as many invisible ones between.
    for (qsizetype Key = 0; Key < 2 * CStops && Next < CStops; ++Key) {
        Tab(Paper.Paper(), true);
        QApplication::processEvents();
        QWidget *Stop = QApplication::focusWidget();
        if (Left && Left != Stop && Left->isVisible()) {
            ++Compared;
            if (Left->grab().toImage() == LeftFocused)
                Fault(Describe(Paper.PlaceOf(Left)) + " looks the same with the focus as without it");
        }
        const TPlace At = Paper.PlaceOf(Stop);
        if (At.Stripe < 0) {
            Fault("Tab went off the paper to " + Describe(Stop) + " before " + Describe(Seen.at(Next)));
            break;
        }
        const std::string Meant = "the digit typed for " + Describe(Seen.at(Next));
        if (!(At == Seen.at(Next))) {
            Fault(Meant + " went to " + Describe(At) + (LooksLikeAStop(Stop) ? "" : ", which looks like no stop"));
            // The user goes on from where the focus is.
            const qsizetype Found = Seen.indexOf(At, Next);
            if (Found >= 0)
                Next = Found;
        }
        const QString Before = HeldBy(Stop);
        vktest::WindowType(Stop, u"7"_s);
        QApplication::processEvents();
        if (QApplication::focusWidget() != Stop)
            Fault("typing into " + Describe(At) + " moved the focus to " + Describe(QApplication::focusWidget()));
        if (TakesText(Stop)) {
            ++Typed;
            if (!HeldBy(Stop).contains(u'7'))
                Fault(Meant + " is not in " + Describe(At) + ", which holds \"" + HeldBy(Stop).toStdString() + '"');
            if (const TvkAddress *Address = AddressOf(Stop))
                Addresses << Address;
            // Taken back (as far as a masked field lets it), so that a list
            // that grows a row for what is typed keeps the stops counted.
            const QPointer<QWidget> Typed = Stop;
            vktest::WindowKey(Stop, Qt::Key_Backspace);
            QApplication::processEvents();
            if (!Typed) { // the list dropped the row emptied again, as it does
                Left = nullptr;
                ++Next;
                continue;
            }
        } else if (HeldBy(Stop) != Before)
            Fault("the digit changed " + Describe(At) + " from \"" + Before.toStdString() + "\" to \"" +
                  HeldBy(Stop).toStdString() + '"');
        Left = Stop;
        LeftFocused = Stop->grab().toImage();
        if (At == Seen.at(Next))
            ++Next;
    }
    EXPECT_EQ(Next, CStops) << "the lap stopped short of the stops counted";
    EXPECT_GT(Typed, 20);
    EXPECT_GE(Addresses.size(), 2) << "the stops walked pass too few address frames";
    EXPECT_GT(Compared, CStops / 2) << "too few stops were seen after Tab left them";
    EXPECT_TRUE(Faults.isEmpty()) << Next << " of " << CStops << " stops reached in order\n"
                                  << Faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Requests, FocusMarkTest, testing::ValuesIn(CMarkCases),
                         [](const testing::TestParamInfo<TMarkCase> &Info) { return std::string(Info.param.Name); });

// --- the template's and the founding document's stops, the address lines with the keyboard back on them

// The address line (a read-only memo whose editor opens above it) that holds
// W; nil when W lies in none.
QWidget *AddressLineHolding(const QWidget *W)
{
    for (; W; W = W->parentWidget()) {
        if (const auto *Field = dynamic_cast<const TvkSZM_Address_field *>(W))
            return Field->vkMemo1;
        if (const auto *Input = dynamic_cast<const TvkLOAddressInput *>(W))
            return Input->vkmemAddress;
    }
    return nullptr;
}

// The editor the line opened, shown or not; nil while none exists.
QWidget *EditorOf(const QWidget *Line)
{
    for (const QWidget *W = Line; W; W = W->parentWidget()) {
        if (const auto *Field = dynamic_cast<const TvkSZM_Address_field *>(W))
            return Field->Editor();
        if (const auto *Input = dynamic_cast<const TvkLOAddressInput *>(W))
            return Input->Editor();
    }
    return nullptr;
}

// A key pressed and released in the window that has the keyboard, as the
// window system hands it on, and what it posted run; false when no window
// has the keyboard.
bool KeyToKeyboard(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, const QString &Text = QString())
{
    QWindow *Window = QGuiApplication::focusWindow();
    if (!Window)
        return false;
    qt_handleKeyEvent(Window, QEvent::KeyPress, Key, Modifiers, Text);
    qt_handleKeyEvent(Window, QEvent::KeyRelease, Key, Modifiers, Text);
    // The editor opens from a message the line posts, and the window system
    // tells of its activation afterwards.
    for (int Turn = 0; Turn < 3; ++Turn)
        QApplication::processEvents();
    return true;
}

// Where the keyboard is, named for a failure.
std::string KeyboardPlace()
{
    QWindow *Window = QGuiApplication::focusWindow();
    return "window " + (Window ? '"' + Window->title().toStdString() + '"' : std::string("none")) + ", control "
           + Describe(QApplication::focusWidget());
}

struct TPaperLapCase
{
    const char *Name;
    const char16_t *Fixture; // empty: a new Kft founding document
};

const TPaperLapCase CPaperLapCases[] = {
    {"FoundingDocumentKftFull", u"/founding/kft-full.xml"},
    {"NewKftFoundingDocument", u""},
    {"TemplateFilled1", u"/contract/filled-1.xml"},
};

void PrintTo(const TPaperLapCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class AddressFocusMarkTest : public TabOrderTest, public testing::WithParamInterface<TPaperLapCase>
{
};

// A keyboard user tabs through a whole template or founding document, every
// key given to the window that has the keyboard. An address line that Tab
// reaches opens its editor, which takes the keyboard; Esc closes it and gives
// the keyboard back to the line. Each stop, the address lines with the
// keyboard back on them too, is drawn differently while it has the keyboard
// than after Tab has left it, and after every key a shown window of the
// program has the keyboard. The lines used to look the same either way, and
// the first Tab after an editor went left no window active.
TEST_P(AddressFocusMarkTest, EveryStopShowsTheKeyboardAndAKeyAlwaysFindsAWindow)
{
    const TPaperLapCase &C = GetParam();
    const QString Fixture = QString::fromUtf16(C.Fixture);
    QWidget *Window = nullptr;
    if (Fixture.isEmpty()) {
        Window = NewFoundingDocument(tlotKftTársaságiSzerződés);
    } else if (Fixture.startsWith(u"/contract/")) {
        Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        Window = Open<QWidget>(QStringLiteral(VK_FIXTURES_DIR) + Fixture, &TvkVisualDocument::vkVisualSZMDoc);
    } else {
        Window = Open<QWidget>(QStringLiteral(VK_FIXTURES_DIR) + Fixture, &TvkVisualDocument::vkVisualLODoc);
    }
    ASSERT_NE(Window, nullptr);
    TOiletPaper *Oilet = nullptr;
    if (auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Window))
        Oilet = Template->Paper();
    else
        Oilet = static_cast<TvkVisualLODoc *>(Window)->OiletPaperLO;
    const TPaperStripes Paper(*Oilet);
    const QList<TPlace> Fields = Paper.AllFields();
    ASSERT_GT(Fields.size(), 50);
    QWidget *First = Paper.FieldAt(Fields.first());
    ASSERT_NE(First, nullptr);
    // A steady caret: a text field's mark is its caret.
    const int FlashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto Restore = qScopeGuard([FlashTime] { QApplication::setCursorFlashTime(FlashTime); });
    ASSERT_TRUE(FocusAfresh(First)) << Describe(QApplication::focusWidget());
    for (int Turn = 0; Turn < 3; ++Turn)
        QApplication::processEvents();

    QStringList Faults;
    const auto Fault = [&Faults](const std::string &Text) {
        if (Faults.size() < 30)
            Faults << QString::fromStdString(Text);
    };
    int Lines = 0;    // address lines compared with the keyboard back on them
    int Compared = 0; // stops compared
    bool End = false; // Tab went on out of the document
    QPointer<QWidget> Left;
    QImage LeftFocused;
    for (qsizetype Key = 0; Key < 2 * Fields.size() && !End; ++Key) {
        // The main window's own focus: the line while its editor has the keyboard.
        QWidget *Stop = m_Main.focusWidget();
        const std::string From = Describe(Paper.PlaceOf(Stop));
        if (QWidget *Line = AddressLineHolding(Stop)) {
            // The line's editor took the keyboard: Esc gives it back to the line.
            QWidget *Editor = EditorOf(Line);
            if (!Editor || !Editor->isVisible() || QApplication::activeWindow() != Editor) {
                Fault("the editor of " + From + " did not take the keyboard: " + KeyboardPlace());
            } else if (!KeyToKeyboard(Qt::Key_Escape)) {
                Fault("Esc in the editor of " + From + " found no window with the keyboard");
            }
            Stop = QApplication::focusWidget();
            if (QApplication::activeWindow() != Line->window() || !AddressLineHolding(Stop)) {
                Fault("after Esc in the editor of " + From + " the keyboard is not back on the line: "
                      + KeyboardPlace());
                break;
            }
            ++Lines;
        }
        Left = Stop;
        LeftFocused = Stop->grab().toImage();
        if (!KeyToKeyboard(Qt::Key_Tab, Qt::NoModifier, u"\t"_s)) {
            Fault("Tab from " + From + ": no window had the keyboard");
            break;
        }
        if (!QApplication::activeWindow() || !QApplication::focusWidget() || !QGuiApplication::focusWindow()
            || !QGuiApplication::focusWindow()->isVisible()) {
            Fault("after Tab from " + From + " no shown window has the keyboard: " + KeyboardPlace());
            break;
        }
        QWidget *Now = m_Main.focusWidget();
        End = Paper.PlaceOf(Now).Stripe < 0;
        if (Left && Left != Now && Left->isVisible()) {
            ++Compared;
            if (Left->grab().toImage() == LeftFocused)
                Fault(From + " looks the same with the keyboard as without it");
        }
    }
    EXPECT_TRUE(End) << "the lap did not reach the document's end: " << KeyboardPlace();
    EXPECT_GT(Compared, Fields.size() / 2);
    EXPECT_GE(Lines, 5) << "the lap passed too few address lines";
    EXPECT_TRUE(Faults.isEmpty()) << Compared << " stops compared, " << Lines << " of them address lines\n"
                                  << Faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Papers, AddressFocusMarkTest, testing::ValuesIn(CPaperLapCases),
                         [](const testing::TestParamInfo<TPaperLapCase> &Info) { return std::string(Info.param.Name); });

} // namespace
