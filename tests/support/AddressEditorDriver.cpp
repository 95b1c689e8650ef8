/*
 * Runs one table of user scenarios against an address line's editor and checks after each that the
 * address is as it was opened. CheckAddressEditorKeysAndChoices records the opened state in a
 * TRun, visits the editor once to find a second address, then hands that same TRun to the cases in
 * turn. The cases reach the document only through the hooks of TAddressLine. LineOnPaper fills the
 * hooks for getting in and out of a line, and its caller must add the rest before the checks run.
 */
#include "AddressEditorDriver.h"

#include "FieldListDriver.h"
#include "WindowInput.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "platform/xml/Dom.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>

namespace vktest {

namespace {

// Makes one string of the parts, so that a failed comparison prints the whole address: "a", "b"
// gives "a | b".
std::string Joined(const QStringList &Parts)
{
    return Parts.join(QStringLiteral(" | ")).toStdString();
}

// One line's run: the address as opened and the editor of the case at hand.
struct TRun
{
    // Held by reference, so the caller's line must outlive the run.
    const TAddressLine &Line;
    QStringList Start;
    QString StartLine;
    // A line of another address, offered at the top of the editor.
    QString Other;
    QPointer<QWidget> Editor;
    // Plain pointers into the editor opened last; Take fetches them anew at each opening, because
    // the line may have built another editor.
    TAddressEditorControls C;

    bool Shown() const
    {
        QWidget *E = Line.Editor();
        return E && E->isVisible();
    }
    // On null the old controls stay in C, so a case must stop on false before it touches them.
    bool Take(QWidget *Opened)
    {
        Editor = Opened;
        if (!Opened)
            return false;
        C = Line.Controls(Opened);
        return true;
    }
    bool Enter() { return Take(Line.Enter()); }
    // The paper has to be the active window again before a key is typed into the line.
    bool BringBack()
    {
        Line.BackToPaper();
        return Take(Line.TypeInLine());
    }
    void Key(int Which)
    {
        WindowKey(C.Window, Which);
        Settle();
    }
    void Click(QPushButton *Button)
    {
        WindowClick(Button, Button->rect().center());
        Settle();
    }
    // Text typed at the end of a box, as after a click into it and End.
    void TypeAtEnd(QWidget *Box, const QString &Text)
    {
        WindowClick(Box, Box->rect().center());
        WindowKey(Box, Qt::Key_End);
        WindowType(Box, Text);
        Settle();
    }
    // A click on the row of the known-address list that shows Text.
    void Choose(const QString &Text)
    {
        // An ASSERT that fails in here returns from Choose only; the calling case runs on with the
        // failure recorded.
        const TFieldList Field = FieldListOf(C.Known);
        ASSERT_TRUE(PressToOpen(Field));
        const qsizetype Row = C.Known->GetLines().indexOf(Text);
        ASSERT_GE(Row, 0) << Text.toStdString();
        ClickRow(Field, static_cast<int>(Row));
        Settle();
        ASSERT_FALSE(Field.IsOpen());
    }
    // The address as opened with one part replaced; Start itself stays unchanged. Part must be a
    // valid index, as the list is not extended.
    QStringList StartWith(int Part, const QString &Text) const
    {
        QStringList Parts = Start;
        Parts[Part] = Text;
        return Parts;
    }
};

void ExpectAsOpened(const TRun &R)
{
    EXPECT_EQ(Joined(R.Line.Parts()), Joined(R.Start));
    EXPECT_EQ(R.Line.Line().toStdString(), R.StartLine.toStdString());
    EXPECT_FALSE(R.Line.Modified());
}

// Zero-based places in the list that Parts() returns.
constexpr int CStreet = 4;
constexpr int CPostalCode = 1;

struct TCase
{
    const char *Name;
    std::function<void(TRun &)> Run;
};

// Each case starts with the editor closed and the address as opened, and has to end that way too,
// because the caller checks both after it. That is why cases that change something finish with
// Cancel, or undo the change themselves.
const TCase CCases[] = {
    {"Esc after typing puts back what the address held, as Mégse does",
     [](TRun &R) {
         ASSERT_TRUE(R.Enter());
         R.TypeAtEnd(R.C.Street, QStringLiteral("Q"));
         // What is typed reaches the document at once, before OK or Enter; Esc therefore has
         // something to put back.
         ASSERT_EQ(Joined(R.Line.Parts()), Joined(R.StartWith(CStreet, R.Start[CStreet] + u'Q')));
         ASSERT_TRUE(R.Line.Modified());
         R.Key(Qt::Key_Escape);
         EXPECT_FALSE(R.Shown());
         ExpectAsOpened(R);
         // Shown again, the editor still puts back what the file held.
         ASSERT_TRUE(R.BringBack());
         R.TypeAtEnd(R.C.Street, QStringLiteral("Q"));
         R.Click(R.C.Cancel);
     }},
    {"Enter keeps what was typed, as OK does",
     [](TRun &R) {
         ASSERT_TRUE(R.Enter());
         R.TypeAtEnd(R.C.Street, QStringLiteral("Q"));
         R.Key(Qt::Key_Return);
         EXPECT_FALSE(R.Shown());
         EXPECT_EQ(Joined(R.Line.Parts()), Joined(R.StartWith(CStreet, R.Start[CStreet] + u'Q')));
         EXPECT_TRUE(R.Line.Modified());
         // The letter taken away again by hand.
         ASSERT_TRUE(R.BringBack());
         WindowClick(R.C.Street, R.C.Street->rect().center());
         WindowKey(R.C.Street, Qt::Key_End);
         // Removes the Q kept by the first Enter. The caller's check then expects an unmodified
         // document although nothing was cancelled.
         WindowKey(R.C.Street, Qt::Key_Backspace);
         R.Key(Qt::Key_Enter);
         EXPECT_FALSE(R.Shown());
     }},
    {"Enter on a button reached with Tab presses that button",
     [](TRun &R) {
         ASSERT_TRUE(R.Enter());
         R.TypeAtEnd(R.C.Street, QStringLiteral("Q"));
         // The limit of 20 ends the loop if Tab never reaches the button; the assertion below then
         // reports it.
         for (int Step = 0; Step < 20 && !R.C.Cancel->hasFocus(); ++Step)
             WindowKey(R.C.Window, Qt::Key_Tab);
         ASSERT_TRUE(R.C.Cancel->hasFocus());
         // Either button would hide the editor. Only the caller's check tells them apart: had OK
         // been pressed, the Q would still be in the street.
         R.Key(Qt::Key_Return);
         EXPECT_FALSE(R.Shown());
     }},
    {"Esc in an open list closes only the list",
     [](TRun &R) {
         ASSERT_TRUE(R.Enter());
         for (TvkEditWithList *Edit : {R.C.Known, R.C.Country}) {
             const TFieldList Field = FieldListOf(Edit);
             ASSERT_TRUE(PressToOpen(Field));
             WindowKey(Field.List(), Qt::Key_Escape);
             Settle();
             EXPECT_FALSE(Field.IsOpen());
             EXPECT_TRUE(R.Shown());
             ExpectAsOpened(R);
         }
         // With no list open, the same key now closes the editor itself.
         R.Key(Qt::Key_Escape);
     }},
    {"Enter in the open list chooses its row and the editor stays",
     [](TRun &R) {
         ASSERT_TRUE(R.Enter());
         const TFieldList Field = FieldListOf(R.C.Known);
         ASSERT_TRUE(PressToOpen(Field));
         const int Row = static_cast<int>(R.C.Known->GetLines().indexOf(R.Other));
         auto *List = Field.List();
         // Walks one row per key towards the wanted one: from row 0 to row 2 it sends Down twice.
         // With no current row the index is -1, so it starts with Down.
         for (int Step = 0; List->currentIndex().row() != Row && Step < R.C.Known->GetLines().size(); ++Step)
             WindowKey(List, List->currentIndex().row() < Row ? Qt::Key_Down : Qt::Key_Up);
         ASSERT_EQ(List->currentIndex().row(), Row);
         WindowKey(List, Qt::Key_Return);
         Settle();
         EXPECT_FALSE(Field.IsOpen());
         EXPECT_TRUE(R.Shown());
         EXPECT_EQ(R.Line.Line().toStdString(), R.Other.toStdString());
         R.Click(R.C.Cancel);
     }},
    {"a known address chosen again after Mégse is copied again",
     [](TRun &R) {
         ASSERT_TRUE(R.Enter());
         R.Choose(R.Other);
         EXPECT_EQ(R.Line.Line().toStdString(), R.Other.toStdString());
         R.Click(R.C.Cancel);
         ExpectAsOpened(R);
         ASSERT_TRUE(R.BringBack());
         EXPECT_EQ(R.C.Known->text().toStdString(), "") << "shown again, the top shows no other address";
         R.Choose(R.Other);
         EXPECT_EQ(R.Line.Line().toStdString(), R.Other.toStdString());
         EXPECT_EQ(R.C.Known->text().toStdString(), R.Other.toStdString());
         EXPECT_TRUE(R.Line.Modified());
         R.Click(R.C.Cancel);
     }},
    {"the address's own former line brings back what it held",
     [](TRun &R) {
         ASSERT_TRUE(R.Enter());
         R.TypeAtEnd(R.C.Street, QStringLiteral("Q"));
         // Proves the address did change; otherwise the check after the choice would pass without
         // anything being brought back.
         ASSERT_NE(Joined(R.Line.Parts()), Joined(R.Start));
         R.Choose(R.StartLine);
         EXPECT_TRUE(R.Shown());
         ExpectAsOpened(R);
         // OK, not Cancel, so that only the choice can have restored the address.
         R.Click(R.C.OK);
     }},
    {"a part typed after a choice takes the chosen line off the top",
     [](TRun &R) {
         ASSERT_TRUE(R.Enter());
         R.Choose(R.Other);
         ASSERT_EQ(R.C.Known->text().toStdString(), R.Other.toStdString());
         WindowClick(R.C.PostalCode, R.C.PostalCode->rect().center());
         // Selects the old code so that the digits replace it: "1234" becomes "9999", not
         // "12349999".
         QTest::keyClick(R.C.Window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
         WindowType(R.C.PostalCode, QStringLiteral("9999"));
         Settle();
         EXPECT_EQ(R.Line.Parts().value(CPostalCode).toStdString(), "9999");
         EXPECT_EQ(R.C.Known->text().toStdString(), "");
         R.Click(R.C.Cancel);
     }},
};

} // namespace

void CheckAddressEditorKeysAndChoices(const TAddressLine &Line)
{
    TRun R{Line, Line.Parts(), Line.Line(), QString(), nullptr, {}};
    ASSERT_FALSE(R.StartLine.isEmpty());
    ASSERT_FALSE(Line.Modified());
    // The other address: the first line offered that is not this one.
    ASSERT_TRUE(R.Enter());
    // The first differing line wins, since Other is no longer empty after it; an empty line
    // offered is passed over.
    for (const QString &Offered : R.C.Known->GetLines())
        if (Offered != R.StartLine && R.Other.isEmpty())
            R.Other = Offered;
    ASSERT_FALSE(R.Other.isEmpty()) << "the document offers no other address";
    // One case chooses the address's own line from this list, so it has to be offered.
    ASSERT_TRUE(R.C.Known->GetLines().contains(R.StartLine));
    R.Click(R.C.OK);
    Line.BackToPaper();
    Line.Leave();
    Settle();
    for (const TCase &Case : CCases) {
        SCOPED_TRACE(Case.Name);
        // A failed ASSERT ends only this case; the steps below still run and prepare the line for
        // the next one.
        Case.Run(R);
        Settle();
        EXPECT_FALSE(R.Shown());
        ExpectAsOpened(R);
        Line.BackToPaper();
        Line.Leave();
        Settle();
        // Every case starts from the address as opened.
        if (Line.Parts() != R.Start || Line.Modified())
            Line.PutBack(R.Start);
    }
}

// The returned hooks keep a reference to Window and plain pointers to Memo and Away, so all three
// must outlive them. Controls, Parts, PutBack, Line and Modified are still empty, and calling an
// empty std::function throws.
TAddressLine LineOnPaper(QWidget &Window, const std::function<void(QWidget *)> &ScrollIntoView,
                         QAbstractScrollArea *Memo, const std::function<QWidget *()> &Editor, QWidget *Away)
{
    // The window manager activates an editor that shows.
    const auto Activated = [Editor]() -> QWidget * {
        // Pending events are handled first, so that an editor about to open is visible when asked
        // for.
        Settle();
        QWidget *Shown = Editor();
        if (!Shown || !Shown->isVisible())
            return nullptr;
        QApplication::setActiveWindow(Shown);
        Settle();
        return Shown;
    };
    TAddressLine Line;
    Line.Enter = [ScrollIntoView, Memo, Activated] {
        ScrollIntoView(Memo);
        Settle();
        WindowClick(Memo->viewport(), QPoint(20, Memo->viewport()->height() / 2));
        return Activated();
    };
    Line.TypeInLine = [Memo, Activated] {
        WindowType(Memo, QStringLiteral("x"));
        return Activated();
    };
    Line.Leave = [ScrollIntoView, Away] {
        ScrollIntoView(Away);
        Settle();
        WindowClick(Away, QPoint(4, Away->height() / 2));
    };
    Line.BackToPaper = [&Window] {
        QApplication::setActiveWindow(&Window);
        Settle();
    };
    Line.Editor = Editor;
    return Line;
}

QWidget *PlainEditOutside(QWidget &Window, const std::function<bool(const QWidget *)> &IsAddressLine)
{
    for (TvkEdit *Edit : Window.findChildren<TvkEdit *>()) {
        // findChildren also returns widgets of derived classes; comparing the exact type leaves
        // those out.
        if (!Edit->isVisibleTo(&Window) || !Edit->isEnabled() || Edit->isReadOnly() || typeid(*Edit) != typeid(TvkEdit))
            continue;
        bool InLine = false;
        for (const QWidget *Up = Edit; Up && !InLine; Up = Up->parentWidget())
            InLine = IsAddressLine(Up);
        if (!InLine)
            return Edit;
    }
    // Null when no edit qualifies, so the caller has to check.
    return nullptr;
}

QString ElementPath(const vk::xml::Node &Node)
{
    // Climbs from Node and puts each parent's name in front: c inside b inside a grows from "c" to
    // "b/c" to "a/b/c". It stops at the first node that is not an element, and a null Node gives
    // an empty string.
    QStringList Names;
    for (vk::xml::Node At = Node; !At.isNull() && At.isElement(); At = At.parent())
        Names.prepend(At.localName());
    return Names.join(u'/');
}

} // namespace vktest
