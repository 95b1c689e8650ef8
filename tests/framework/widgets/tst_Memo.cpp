/*
 * The memo is driven here as a user would drive it, with keys, pastes and selections, and the
 * results are read from the bound node, the memo's text, its height and a recorded print.
 * MemoFixture sets up a window with one mandatory node, a stripe holding the memo and a widget
 * below it, and a log of height changes. Tests that need no node or neighbours use a bare TvkMemo.
 */
#include "ControlsTestSupport.h"
#include "WidgetTestSupport.h"

#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTextCursor>

#include <functional>

#include <gtest/gtest.h>

using namespace controlstest;
using namespace Qt::StringLiterals;

namespace {

// Members are destroyed in reverse order, so Window, declared first, goes last and takes the
// stripe with the memo and its neighbour along after the document is gone.
struct MemoFixture
{
    TTestWindow Window;
    TTestDocument Doc{{u"Megjegyzés"_s}, true, u"A megjegyzés kötelező."_s};
    widgettest::TTestStripe *Stripe = new widgettest::TTestStripe(&Window);
    TvkMemo *Memo = new TvkMemo(Stripe);
    QWidget *Below = new QWidget(Stripe);
    QList<int> Deltas;

    MemoFixture()
    {
        Stripe->setGeometry(0, 0, 600, 200);
        Memo->setGeometry(10, 10, 300, TvkMemo::CDefaultHeight);
        Below->setGeometry(10, 70, 100, 20);
        Stripe->show();
        Memo->SetOnHeightChanged(THeightChangeEvent(Memo, [this](vk::Object *, int Delta) { Deltas.append(Delta); }));
        Doc[0]->SetXMLInputControl(Memo);
    }
};

} // namespace

TEST(MemoTest, TypingWritesTheNodeAndCtrlEnterBreaksTheLine)
{
    MemoFixture F;
    // The error display is turned on before the node is validated; the red pixel on the memo's
    // left edge is checked after both.
    F.Doc.Document->SetXMLInputErrorsDisplayed(true);
    ASSERT_EQ(F.Doc.Revalidate(0), vksError);
    EXPECT_TRUE(F.Memo->GetXMLErrorShown());
    EXPECT_EQ(F.Memo->grab().toImage().pixel(0, 20), qRgb(255, 0, 0));

    F.Memo->setFocus();
    TypeText(F.Memo, u"Első sor"_s);
    PressKey(F.Memo, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    EXPECT_EQ(F.Doc.Text(0), u"Első sor"_s) << "Enter alone breaks no line";
    PressKey(F.Memo, Qt::Key_Return, Qt::ControlModifier, u"\r"_s);
    TypeText(F.Memo, u"űrlap vége "_s);
    EXPECT_EQ(F.Doc.Text(0), u"Első sor\nűrlap vége"_s) << "trailing blank trimmed";
    EXPECT_EQ(F.Doc[0]->GetState(), vksOK);
    EXPECT_FALSE(F.Memo->GetXMLErrorShown());

    F.Memo->SetWantReturns(true);
    PressKey(F.Memo, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    // The blank after "vége" was trimmed from the node's text but is still in the memo, so
    // trimming does not take characters away from someone who is still typing.
    EXPECT_EQ(F.Memo->toPlainText(), u"Első sor\nűrlap vége \n"_s);
}

TEST(MemoTest, TheNodesLinesBecomeMemoLines)
{
    struct Case
    {
        const char *Name;
        QString Xml;
        int Lines;
        QString Back;
    };
    // In the second case each CR LF pair makes one break and the last one adds no empty third
    // line, so the value comes back without it.
    const Case Cases[] = {
        {"line feeds", u"a\nb"_s, 2, u"a\nb"_s},
        {"carriage returns and line feeds", u"a\r\nb\r\n"_s, 2, u"a\nb"_s},
        {"one line", u"egy"_s, 1, u"egy"_s},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        TvkMemo Memo;
        Memo.SetXMLValue(C.Xml);
        EXPECT_EQ(Memo.document()->blockCount(), C.Lines);
        EXPECT_EQ(Memo.GetXMLValue(), C.Back);
    }
}

TEST(MemoTest, AutoHeightGrowsAndShrinksWithTheTextPushingItsStripeAndNeighbours)
{
    MemoFixture F;
    // The line height depends on the font, so the expected heights are built from it. With a line
    // of 16, one line makes 24 and two make 40.
    const int Line = F.Memo->LineHeight();
    F.Memo->SetAutoHeight(true);
    EXPECT_EQ(F.Memo->height(), Line + 8) << "an empty memo keeps one line";
    // Turning auto height on already reports one change, from the default height to one line. The
    // stripe and the neighbour are measured after it, so the later sums start from the adjusted
    // layout.
    const int Shrink = Line + 8 - TvkMemo::CDefaultHeight;
    const int StripeHeight = F.Stripe->height();
    const int BelowTop = F.Below->y();

    F.Memo->setFocus();
    TypeText(F.Memo, u"egy"_s);
    PressKey(F.Memo, Qt::Key_Return, Qt::ControlModifier, u"\r"_s);
    // The new second line is still empty but counts in full.
    EXPECT_EQ(F.Memo->height(), 2 * Line + 8);
    EXPECT_EQ(F.Stripe->height(), StripeHeight + Line);
    EXPECT_EQ(F.Below->y(), BelowTop + Line);
    EXPECT_TRUE(F.Memo->hasFocus());

    PressKey(F.Memo, Qt::Key_Backspace, Qt::NoModifier, u"\b"_s);
    EXPECT_EQ(F.Memo->height(), Line + 8);
    EXPECT_EQ(F.Stripe->height(), StripeHeight);
    EXPECT_EQ(F.Below->y(), BelowTop);
    // Exactly three changes are logged: typing "egy" stayed on one line and reported nothing.
    EXPECT_EQ(F.Deltas, (QList<int>{Shrink, Line, -Line}));
}

TEST(MemoTest, PrintsRulingAndTextInBlack)
{
    TvkMemo Memo;
    Memo.resize(300, 60);
    Memo.SetXMLValue(u"Győr\nPécs"_s);
    widgettest::RecordingDevice Device;
    {
        // The inner scope ends the painter before the recording is read.
        QPainter Painter(&Device);
        SupportsPrintable(&Memo)->PrintTo(Painter, 20, 30);
    }
    EXPECT_EQ(Device.TextStrings().join(u'|'), u"Győr|Pécs"_s);
    EXPECT_TRUE(Device.RectsOf(QColor(238, 238, 238)).isEmpty()) << "no face colour on paper";
}

TEST(MemoTest, MaxLengthStopsTypingPastingAndLineBreaksButShowsALongerNodeWhole)
{
    // One character short of the limit of 255 that the cases set.
    const QString Full = QString(254, u'x');
    struct Case
    {
        const char *Name;
        QString Before;
        // Selected before the input: the last N characters.
        int Selected;
        std::function<void(TvkMemo *)> Input;
        QString After;
    };
    const auto Paste = [](const QString &Text) {
        // Text is captured by value because the returned function runs long after Paste and its
        // argument are gone.
        return [Text](TvkMemo *Memo) {
            QApplication::clipboard()->setText(Text);
            Memo->paste();
        };
    };
    // The paste cases turn on the room left. 250 characters leave 5, so "01234" goes in. 252 leave
    // 3, used up by "a", the line break and "b". With 4 of 255 selected, 251 remain and "ABCD"
    // fits.
    const Case Cases[] = {
        {"the 255th typed character goes in", Full, 0, [](TvkMemo *M) { TypeText(M, u"ab"_s); }, Full + u"a"_s},
        {"nothing typed at the limit", Full + u"y"_s, 0, [](TvkMemo *M) { TypeText(M, u"é"_s); }, Full + u"y"_s},
        {"Ctrl+Enter at the limit breaks no line", Full + u"y"_s, 0,
         [](TvkMemo *M) { PressKey(M, Qt::Key_Return, Qt::ControlModifier, u"\r"_s); }, Full + u"y"_s},
        {"typing over a selection replaces it", Full + u"y"_s, 1, [](TvkMemo *M) { TypeText(M, u"z"_s); },
         Full + u"z"_s},
        {"a paste is cut at the limit", QString(250, u'x'), 0, Paste(u"0123456789"_s),
         QString(250, u'x') + u"01234"_s},
        {"a pasted CR LF counts as one character", QString(252, u'x'), 0, Paste(u"a\r\nbc"_s),
         QString(252, u'x') + u"a\nb"_s},
        {"a paste over a selection has the selection's room", Full + u"y"_s, 4, Paste(u"ABCDEFG"_s),
         QString(251, u'x') + u"ABCD"_s},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case gets a new memo and node, so neither text nor selection carries over.
        MemoFixture F;
        F.Memo->SetMaxLength(255);
        F.Memo->SetText(C.Before);
        F.Memo->setFocus();
        QTextCursor Cursor = F.Memo->textCursor();
        Cursor.movePosition(QTextCursor::End);
        // Moving left with the anchor kept selects the last characters. With 0 the cursor just
        // stays at the end.
        Cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, C.Selected);
        F.Memo->setTextCursor(Cursor);
        C.Input(F.Memo);
        EXPECT_EQ(F.Memo->toPlainText(), C.After);
    }
    TvkMemo Memo;
    Memo.SetMaxLength(255);
    // The limit holds for input, not for a value set from the document: all 300 characters come
    // back.
    Memo.SetXMLValue(QString(300, u'v'));
    EXPECT_EQ(Memo.GetXMLValue(), QString(300, u'v')) << "the document's value is shown whole";
}
