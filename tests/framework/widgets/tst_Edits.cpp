/*
 * Drives the edit controls (plain, number, with a list, memo) as a user or a bound document node
 * would, and compares the field's text, the node's text and sometimes the painted pixels. Many
 * tests put a control on a test window, bind it to a node of a small document with
 * SetXMLInputControl, act on it, and read both sides, since typing must reach the node and a
 * node's new text must reach the field. Most tests run a table of cases under SCOPED_TRACE, so a
 * failure names its case. Input that depends on focus needs a shown window with the focus on the
 * field first. Clipboard, focus and popups belong to the whole application, so a case sets up what
 * it needs from them and closes what it opens.
 */
#include "ControlsTestSupport.h"
#include "WidgetTestSupport.h"
#include "support/LayoutChecks.h"
#include "support/EditSteps.h"
#include "support/WindowInput.h"

#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Highlighter.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace controlstest;
using namespace Qt::StringLiterals;

namespace {

// The error text of the mandatory node; the first test expects the control to show it as its
// tooltip while the node is empty.
const QString SNameMissing = u"Adja meg a nevet!"_s;

// Renders the widget anew at each call, so the colour is that of its present state and not of an
// earlier paint. X and Y count from the widget's top left corner, and must lie inside the widget.
QRgb PixelAt(QWidget *Control, int X, int Y)
{
    return Control->grab().toImage().pixel(X, Y);
}

} // namespace

// Takes one binding round the whole circle: an empty mandatory node marks the control, typing
// clears the mark and fills the node, a text set on the node appears in the control, and emptying
// the control brings the error back.
TEST(EditTest, TypingWritesTheNodeErrorsShowOnTheBorderAndTheNodeWritesBack)
{
    TTestWindow Window;
    TTestDocument Doc({u"Név"_s}, true, SNameMissing);
    auto *Edit = new TvkEdit(&Window);
    Edit->setGeometry(10, 10, 200, 26);
    Edit->setToolTip(u"A cég neve"_s);
    Edit->show();
    Doc[0]->SetXMLInputControl(Edit);
    Doc.Document->SetXMLInputErrorsDisplayed(true);

    // Nothing has been typed yet, so the check of the empty node is asked for here. Further down
    // the state is read without another Revalidate: a keystroke has to validate the node by
    // itself.
    ASSERT_EQ(Doc.Revalidate(0), vksError);
    EXPECT_TRUE(Edit->GetXMLErrorShown());
    EXPECT_EQ(Edit->toolTip(), SNameMissing);
    EXPECT_EQ(PixelAt(Edit, 0, 0), qRgb(255, 0, 0));
    // X 1 is the second column and Y 12 about the middle of a field 26 high, so red here means a
    // left edge two pixels wide, not just a coloured corner.
    EXPECT_EQ(PixelAt(Edit, 1, 12), qRgb(255, 0, 0)) << "two pixels wide";

    Edit->setFocus();
    TypeText(Edit, u"Kőrösi Győző Űrhajós"_s);
    EXPECT_EQ(Doc.Text(0), u"Kőrösi Győző Űrhajós"_s);
    EXPECT_EQ(Doc[0]->GetState(), vksOK);
    EXPECT_FALSE(Edit->GetXMLErrorShown());
    // The error text took the place of the control's own tooltip, so the control must keep the old
    // one while the error shows and put it back when the error goes.
    EXPECT_EQ(Edit->toolTip(), u"A cég neve"_s);
    EXPECT_EQ(PixelAt(Edit, 0, 0), qRgb(255, 255, 255));

    static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(u"Új név"_s);
    EXPECT_EQ(Edit->text(), u"Új név"_s);

    // Emptied with keys, as a user does it, so that the change travels from the control to the
    // node and sets off the validation there.
    PressKey(Edit, Qt::Key_A, Qt::ControlModifier);
    PressKey(Edit, Qt::Key_Delete);
    EXPECT_EQ(Doc.Text(0), QString());
    EXPECT_EQ(Doc[0]->GetState(), vksError);
    EXPECT_TRUE(Edit->GetXMLErrorShown()) << "emptied mandatory field shows its error again";
}

// A value longer than its field, shown by its node or set as the field's text
// while the user is elsewhere, shows from its start ("Dr. ...", not "...
// Ferenc"); in a field with the focus the caret stays where it was, so a
// change hook that rewrites the text while the user types (upper case) keeps
// the next key after what was typed.
TEST(EditTest, AValueSetIntoAFieldShowsFromItsStartAndTypingKeepsItsCaret)
{
    const QString Long = u"Dr. Kisfaludy-Wesselényi Ferenc Zsigmond Ödön"_s;
    TTestWindow Window;
    TTestDocument Doc({u"Név"_s}, false, {});
    auto *Edit = new TvkEdit(&Window);
    Edit->setGeometry(10, 10, 140, TvkEdit::CDefaultHeight);
    auto *Other = new TvkEdit(&Window);
    Other->setGeometry(10, 50, 140, TvkEdit::CDefaultHeight);
    Edit->show();
    Other->show();
    Doc[0]->SetXMLInputControl(Edit);
    // The click moves the focus away from Edit. The rule under test holds for a field without the
    // focus; with the focus on Edit its caret would be left alone and the value need not show from
    // its start.
    vktest::WindowClick(Other, Other->rect().center());
    ASSERT_TRUE(Other->hasFocus());

    // The two ways run one after the other on the same field. The second uses another text than
    // the first, so that it is a real change and not the setting of what is already shown.
    const std::pair<const char *, std::function<void()>> Settings[] = {
        {"shown from the node", [&] { static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(Long); }},
        {"set as the text", [&] { Edit->SetText(u"Szentgyörgyvölgyi-Hosszúmezei Kristóf"_s); }},
    };
    for (const auto &[Name, Set] : Settings) {
        SCOPED_TRACE(Name);
        Set();
        ASSERT_GT(Edit->fontMetrics().horizontalAdvance(Edit->text()), Edit->width()) << "the value must not fit";
        const QStringList Problems = vktest::ValueStartProblems(&Window);
        EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
    }

    // Other still has the focus from the click above, which makes it the field whose caret must
    // stay put while the hook rewrites its text.
    auto *Upper = Other;
    Upper->SetOnChange(TNotifyEvent(Upper, [Upper](vk::Object *) {
        // The comparison lets the hook settle: once the text is in upper case nothing is set any
        // more, so a change reported for the hook's own SetText cannot go round without end.
        if (Upper->GetText() != Upper->GetText().toUpper())
            Upper->SetText(Upper->GetText().toUpper());
    }));
    Upper->SetText(Long);
    vktest::WindowKey(Upper, Qt::Key_End);
    // After each key the hook replaces the whole text. If that sent the caret to the start, the
    // letter after K would land in front of "DR." and the text would not end in "KISS".
    for (int Key : {Qt::Key_K, Qt::Key_I, Qt::Key_S, Qt::Key_S})
        vktest::WindowKey(Upper, Key);
    EXPECT_EQ(Upper->GetText().toStdString(), (Long.toUpper() + u"KISS"_s).toStdString());
    EXPECT_EQ(Upper->cursorPosition(), Upper->GetText().size());
}

TEST(EditTest, TheXMLValueIsTrimmedOfBlanksAndControlCharactersOnly)
{
    struct Case
    {
        const char *Name;
        QString Text;
        bool Trim;
        QString Want;
    };
    // What is trimmed is the blank and the control characters such as tab, carriage return and
    // line feed. The no-break space must survive, which rules out QString::trimmed: it counts
    // U+00A0 as white space and would take it off both ends.
    const Case Cases[] = {
        {"blanks trimmed", u" Pécs "_s, true, u"Pécs"_s},
        {"blanks kept", u" Pécs "_s, false, u" Pécs "_s},
        {"tab and line break trimmed", u"\tPécs\r\n"_s, true, u"Pécs"_s},
        {"no-break space kept", u"\u00A0Pécs\u00A0"_s, true, u"\u00A0Pécs\u00A0"_s},
    };
    TvkEdit Edit;
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Edit.SetTrimXMLText(C.Trim);
        Edit.SetText(C.Text);
        EXPECT_EQ(Edit.GetXMLValue(), C.Want);
    }
}

TEST(EditTest, TheChangedMarkMakesTheTextBoldAndFollowsTheHighlighterMenu)
{
    TvkEdit Edit;
    int Changes = 0;
    Edit.SetOnChange(TNotifyEvent(&Edit, [&](vk::Object *) { ++Changes; }));
    Edit.SetExtendedPopup(true);
    ASSERT_NE(Edit.GetHighlighter(), nullptr);
    // The two items mirror the mark: just one of them is enabled at a time, Mark on an unmarked
    // control and Unmark on a marked one. Triggering either must change the control, its font and
    // both items together.
    QAction *Mark = Edit.GetHighlighter()->Item(TdmHighlighter::miHighlight);
    QAction *Unmark = Edit.GetHighlighter()->Item(TdmHighlighter::miNoHighlight);
    EXPECT_TRUE(Mark->isEnabled());
    EXPECT_FALSE(Unmark->isEnabled());

    Mark->trigger();
    EXPECT_TRUE(Edit.GetVáltozott());
    EXPECT_TRUE(Edit.font().bold());
    EXPECT_FALSE(Mark->isEnabled());
    EXPECT_TRUE(Unmark->isEnabled());

    // Setting a mark that is already there must be without effect, so the font is compared whole
    // and not just for its weight.
    const QFont Before = Edit.font();
    Edit.SetVáltozott(true);
    EXPECT_EQ(Edit.font(), Before);
    Unmark->trigger();
    EXPECT_FALSE(Edit.font().bold());
    EXPECT_EQ(Changes, 0) << "the mark is not a text change";

    // Without the extended popup the control has no highlighter. Mark and Unmark were taken from
    // it, so they must not be used after this line.
    Edit.SetExtendedPopup(false);
    EXPECT_EQ(Edit.GetHighlighter(), nullptr);
}

// The menu is made when first asked for, so it must start from what the control
// was told before: the mark, and for a memo the short menu.
TEST(EditTest, AHighlighterMenuMadeLateStartsFromTheControlsMarkAndMenuLength)
{
    TvkEdit Edit;
    Edit.SetExtendedPopup(true);
    Edit.MarkChanged();
    ASSERT_NE(Edit.GetHighlighter(), nullptr);
    EXPECT_FALSE(Edit.GetHighlighter()->Item(TdmHighlighter::miHighlight)->isEnabled());
    EXPECT_TRUE(Edit.GetHighlighter()->Item(TdmHighlighter::miNoHighlight)->isEnabled());
    EXPECT_EQ(Edit.GetHighlighter()->GetCustomEdit(), &Edit);
    // The link has to work the other way too: a menu made after the mark was set still clears it
    // on the control.
    Edit.GetHighlighter()->Item(TdmHighlighter::miNoHighlight)->trigger();
    EXPECT_FALSE(Edit.GetVáltozott());

    // A memo's menu length counts only while it has the extended popup.
    TvkMemo Short;
    Short.SetShortHighlighterMenu(true);
    EXPECT_EQ(Short.GetHighlighter(), nullptr) << "no menu without the extended popup";
    Short.SetExtendedPopup(true);
    ASSERT_NE(Short.GetHighlighter(), nullptr);
    EXPECT_FALSE(Short.GetHighlighter()->GetShortMenu()) << "asked before it had one: the long menu";

    TvkMemo Told;
    Told.SetExtendedPopup(true);
    Told.SetShortHighlighterMenu(true);
    ASSERT_NE(Told.GetHighlighter(), nullptr);
    EXPECT_TRUE(Told.GetHighlighter()->GetShortMenu());
    Told.SetExtendedPopup(false);
    Told.SetExtendedPopup(true);
    EXPECT_FALSE(Told.GetHighlighter()->GetShortMenu()) << "a new menu starts afresh";
}

TEST(EditTest, AppearanceFollowsFocusAndMouse)
{
    TTestWindow Window;
    auto *Edit = new TvkEdit(&Window);
    auto *Other = new TvkEdit(&Window);
    Other->move(0, 40);
    Edit->show();
    Other->show();
    Edit->setFocus();
    EXPECT_EQ(Edit->GetSelType(), stFocused);
    EXPECT_EQ(Edit->palette().color(QPalette::Base), QColor(255, 219, 159));
    // The focus is handed to another field, so Edit passes through its normal look first. It is
    // then disabled without the focus, which keeps the disabled colour from being mixed up with
    // the focused one.
    Other->setFocus();
    EXPECT_EQ(Edit->GetSelType(), stNormal);
    EXPECT_EQ(Edit->palette().color(QPalette::Base), QColor(238, 238, 238));
    Edit->setEnabled(false);
    EXPECT_EQ(Edit->GetSelType(), stDisabled);
    EXPECT_EQ(Edit->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST(EditTest, PrintsTextAndUnderlineInBlackWithoutFaceOrBorder)
{
    TvkEdit Edit;
    Edit.resize(200, 26);
    Edit.SetText(u"Győr"_s);
    // The error is switched on so that there is a red border to leave out. Without it the check
    // for red rectangles below would pass whatever PrintTo does.
    Edit.ShowXMLError(true, u"hiba"_s);
    widgettest::RecordingDevice Device;
    {
        // The inner block ends the painter before the recording is read, and well before the
        // device it paints on goes away.
        QPainter Painter(&Device);
        SupportsPrintable(&Edit)->PrintTo(Painter, 100, 50);
    }
    ASSERT_EQ(Device.TextStrings(), QStringList{u"Győr"_s});
    // PrintTo gets the place of the field's top left corner, so the text must start at or right of
    // 100 and its position must lie above 50 + 26, the bottom edge of the field.
    EXPECT_GE(Device.Texts().first().Position.x(), 100);
    EXPECT_LT(Device.Texts().first().Position.y(), 50 + 26);
    EXPECT_TRUE(Device.RectsOf(QColor(238, 238, 238)).isEmpty());
    EXPECT_TRUE(Device.RectsOf(QColor(255, 0, 0)).isEmpty());
    Edit.ShowXMLError(false, {});
}

// A value longer than its field scrolls on screen; on paper it ran over the
// caption after the field ("3000000alkalommal"). It prints whole and inside
// the field: a long number smaller on its line, words on more lines.
TEST(EditTest, AValueLongerThanItsFieldPrintsWholeInsideTheField)
{
    const struct
    {
        const char *Name;
        QString Value;
        Qt::Alignment Align;
    } Cases[] = {
        {"one long number", u"300000000000000"_s, Qt::AlignLeft},
        {"words", u"Minta Pénzbeli Hozzájárulás Határidő 1003"_s, Qt::AlignLeft},
        {"words of a right-aligned field", u"háromszázezer forint egy részletben"_s, Qt::AlignRight},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TvkEdit Edit;
        Edit.setAlignment(Case.Align);
        Edit.SetText(Case.Value);
        // Half the width of the text forces the issue: on one line at its normal size the value
        // would run out of the field at about twice its width. The width comes from the font's own
        // metrics, so this holds for whatever font the machine has.
        Edit.resize(Edit.fontMetrics().horizontalAdvance(Case.Value) / 2, 26);
        const QRect Field(10, 10, Edit.width(), Edit.height());

        widgettest::RecordingDevice Device;
        {
            QPainter Painter(&Device);
            SupportsPrintable(&Edit)->PrintTo(Painter, Field.x(), Field.y());
        }
        // Blanks are dropped on both sides because a line break may swallow the blank it stands
        // for. All other characters must come out once and in order, whether as one string or as
        // several lines.
        EXPECT_EQ(Device.TextStrings().join(QString()).remove(u' '), QString(Case.Value).remove(u' '));

        // The recording tells which texts were drawn but not how far their glyphs reach, so the
        // same field is printed again onto a white image. The field starts at 10, 10, which leaves
        // room to see ink that strays left of it or above it.
        QImage Sheet(400, 100, QImage::Format_RGB32);
        Sheet.fill(Qt::white);
        {
            QPainter Painter(&Sheet);
            SupportsPrintable(&Edit)->PrintTo(Painter, Field.x(), Field.y());
        }
        // Starts as a null rectangle and grows by one pixel at a time, so it ends as the bounding
        // box of what is darker than grey 160; paler smoothing at the edges of letters is left
        // out. If nothing was printed it stays null, and QRect::contains is false for a null
        // rectangle, so a blank print fails as well.
        QRect Ink;
        for (int Y = 0; Y < Sheet.height(); ++Y)
            for (int X = 0; X < Sheet.width(); ++X)
                if (qGray(Sheet.pixel(X, Y)) < 160)
                    Ink |= QRect(X, Y, 1, 1);
        EXPECT_TRUE(Field.contains(Ink)) << "ink " << Ink.x() << "," << Ink.y() << " " << Ink.width() << "x"
                                         << Ink.height() << " outside the field " << Field.width() << "x" << Field.height();
    }
}

// --- number field

namespace {

// One typing case: Typed goes into a field that holds Start, with the caret at its end.
// MaxFracDigits 0 means no limit for typed digits, as the case "no limit" shows, where 1,2345
// takes a fifth fraction digit.
struct KeyCase
{
    const char *Name;
    bool DecimalPointAllowed;
    int MaxFracDigits;
    QString Start;
    QString Typed; // "\b" is Backspace
    QString Want;
};

// Sends the characters one at a time, so that each key is judged against the text the keys before
// it left. A refused key is just lost and the next one still counts: ",5" typed into an empty
// field gives "5".
void TypeInto(TvkNumEdit &Edit, const QString &Typed)
{
    for (const QChar Ch : Typed) {
        if (Ch == u'\b')
            PressKey(&Edit, Qt::Key_Backspace, Qt::NoModifier, u"\b"_s);
        else
            TypeText(&Edit, QString(Ch));
    }
}

} // namespace

TEST(NumEditTest, KeystrokesPassOnlyWhileTheTextStaysANumberOfTheAllowedShape)
{
    // The separator is the comma of the Hungarian locale, needs decimals to be allowed, and is
    // refused as the first character or a second time. With a limit of 2, typing at the end of
    // 1,23 refuses a 4, which would change the value, but takes a 0, since 1,230 is worth the
    // same.
    const KeyCase Cases[] = {
        {"digits", false, 0, {}, u"1250"_s, u"1250"_s},
        {"separator refused without decimals", false, 0, u"12"_s, u","_s, u"12"_s},
        {"separator first refused", true, 0, {}, u",5"_s, u"5"_s},
        {"fraction typed", true, 0, u"12"_s, u",5"_s, u"12,5"_s},
        {"second separator refused", true, 0, u"1,2"_s, u","_s, u"1,2"_s},
        {"point is not the local separator", true, 0, u"12"_s, u"."_s, u"12"_s},
        {"trailing zero within the limit", true, 2, u"1,23"_s, u"0"_s, u"1,230"_s},
        {"digit beyond the limit", true, 2, u"1,23"_s, u"4"_s, u"1,23"_s},
        {"no limit", true, 0, u"1,2345"_s, u"6"_s, u"1,23456"_s},
        {"letters refused", false, 0, u"12"_s, u"aő"_s, u"12"_s},
        {"backspace to empty", false, 0, u"5"_s, u"\b"_s, QString()},
    };
    for (const KeyCase &C : Cases) {
        SCOPED_TRACE(C.Name);
        TvkNumEdit Edit;
        Edit.setLocale(Hungarian());
        Edit.SetDecimalPointAllowed(C.DecimalPointAllowed);
        Edit.SetMaxFracDigits(C.MaxFracDigits);
        Edit.SetText(C.Start);
        // SetText can leave the caret of a field without the focus at the start. The keys are
        // meant to continue the number: in the case "fraction typed" the comma has to follow 12,
        // not come before it.
        Edit.setCursorPosition(static_cast<int>(C.Start.size()));
        TypeInto(Edit, C.Typed);
        EXPECT_EQ(Edit.text(), C.Want);
    }
}

TEST(NumEditTest, TypingReplacesTheSelectionLikeThePlainEdit)
{
    TvkNumEdit Edit;
    Edit.setLocale(Hungarian());
    Edit.SetText(u"1234"_s);
    // Selects "23" of "1234". The 9 takes its place and gives "194", with the caret at 2, right
    // behind the typed digit. The number check therefore has to judge the text without the
    // selected part.
    Edit.setSelection(1, 2);
    TypeText(&Edit, u"9"_s);
    EXPECT_EQ(Edit.text(), u"194"_s);
    EXPECT_EQ(Edit.cursorPosition(), 2);
}

TEST(NumEditTest, PastedNumbersAreCutAndRoundedToTheFractionLimit)
{
    struct Case
    {
        const char *Name;
        int MaxFracDigits;
        QString Clipboard;
        QString Want;
    };
    // Rounding has to work on the decimal digits: 2,675 has no exact binary form and as a double
    // lies a little below, which would round to 2,67 instead of 2,68. Zeros that fit the limit
    // stay, so 12,50 does not shrink to 12,5, and a clipboard that is no number is refused whole.
    const Case Cases[] = {
        {"zeros kept", 2, u"12,50"_s, u"12,50"_s},
        {"rounded half away from zero", 2, u"12,456"_s, u"12,46"_s},
        {"decimal rounding", 2, u"2,675"_s, u"2,68"_s},
        {"zero fraction kept", 2, u"12,0"_s, u"12,0"_s},
        {"separator alone without limit", 0, u"12,0"_s, u"12,"_s},
        {"blanks around", 0, u" 42 "_s, u"42"_s},
        {"not a number", 2, u"12a"_s, u"7"_s},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        TvkNumEdit Edit;
        Edit.setLocale(Hungarian());
        Edit.SetDecimalPointAllowed(true);
        Edit.SetMaxFracDigits(C.MaxFracDigits);
        Edit.SetText(u"7"_s);
        // With the old 7 selected, an accepted paste replaces it and a refused one leaves it, so
        // the text tells at once which of the two happened.
        Edit.selectAll();
        QGuiApplication::clipboard()->setText(C.Clipboard);
        PressKey(&Edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Edit.text(), C.Want);
    }
}

TEST(NumEditTest, TheMenusPasteGoesThroughTheNumberCheck)
{
    TvkNumEdit Edit;
    Edit.setLocale(Hungarian());
    Edit.SetDecimalPointAllowed(true);
    Edit.SetMaxFracDigits(1);
    Edit.SetExtendedPopup(true);
    QAction *Paste = Edit.GetHighlighter()->Item(TdmHighlighter::miPaste);
    QGuiApplication::clipboard()->setText(u"12a"_s);
    // The refused text must leave nothing behind, not even its leading 12. The field is then still
    // empty for the second paste, where 4,56 is rounded to the one allowed digit, 4,6.
    Paste->trigger();
    EXPECT_EQ(Edit.text(), QString());
    QGuiApplication::clipboard()->setText(u"4,56"_s);
    Paste->trigger();
    EXPECT_EQ(Edit.text(), u"4,6"_s);
}

TEST(NumEditTest, TheNodeHoldsAPointAndTheFieldTheLocalSeparator)
{
    TTestDocument Doc({u"Összeg"_s});
    static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(u"3.75"_s);
    TvkNumEdit Edit;
    Edit.setLocale(Hungarian());
    Edit.SetDecimalPointAllowed(true);
    Doc[0]->SetXMLInputControl(&Edit);
    EXPECT_EQ(Edit.text(), u"3,75"_s);
    // Position 4 is the end of "3,75". The typed 1 makes it 3,751 in the field, and the node must
    // get it with a point, 3.751.
    Edit.setCursorPosition(4);
    TypeText(&Edit, u"1"_s);
    EXPECT_EQ(Doc.Text(0), u"3.751"_s);

    struct Case
    {
        const char *Name;
        bool DecimalPointAllowed;
        QString Xml;
        QString Want;
    };
    const Case Cases[] = {
        {"point to comma", true, u"12.5"_s, u"12,5"_s},
        {"point refused without decimals", false, u"12.5"_s, u"7"_s},
        {"letter refused", true, u"1a"_s, u"7"_s},
        {"empty", false, QString(), QString()},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        TvkNumEdit Field;
        Field.setLocale(Hungarian());
        // The 7 stands for what the field held before. A value that does not fit the field's rules
        // leaves it there, while an empty value is valid and clears it.
        Field.SetText(u"7"_s);
        Field.SetDecimalPointAllowed(C.DecimalPointAllowed);
        Field.SetXMLValue(C.Xml);
        EXPECT_EQ(Field.text(), C.Want);
    }
}

TEST(NumEditTest, NumberWordsAreGivenOnlyForWholeNumbers)
{
    struct Case
    {
        const char *Name;
        QString Typed;
        QString Number;
        QString Amount;
    };
    const Case Cases[] = {
        {"empty", QString(), QString(), QString()},
        {"zero", u"0"_s, u"nulla"_s, QString()},
        {"whole", u"150000"_s, u"egyszázötvenezer"_s, u"egyszázötvenezer forint"_s},
        {"fraction has no words", u"12,5"_s, QString(), QString()},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        TvkNumEdit Source;
        Source.setLocale(Hungarian());
        Source.SetDecimalPointAllowed(true);
        Source.SetText(C.Typed);
        TvkEdit Words;
        // An old text in the target shows that a number without words empties the field and does
        // not just skip it. The same field then serves the amount, so for 0 the word "nulla" of
        // the first call has to go again: zero has a number word but no amount.
        Words.SetText(u"régi"_s);
        FillNumberInWords(&Source, &Words);
        EXPECT_EQ(Words.text(), C.Number);
        FillAmountInWords(&Source, &Words);
        EXPECT_EQ(Words.text(), C.Amount);
    }
}

// --- edit with a list

TEST(EditWithListTest, TheButtonShowsForMoreThanOneOfferedText)
{
    TvkEditWithList Edit;
    Edit.resize(150, 26);
    Edit.SetLines({u"Budapest"_s});
    EXPECT_FALSE(Edit.GetButtonVisible());
    Edit.AddLine(u"Pécs"_s);
    EXPECT_TRUE(Edit.GetButtonVisible());
    // The right text margin is the button's width and 2 pixels more, so it has to be set whenever
    // the button appears.
    EXPECT_EQ(Edit.textMargins().right(), 2 + Edit.GetButtonWidth()) << "text never runs under the button";
    Edit.ClearLines();
    EXPECT_FALSE(Edit.GetButtonVisible());
}

TEST(EditWithListTest, ChoosingAnOfferedTextWritesItsValueOrTheTextItself)
{
    TTestWindow Window;
    TTestDocument Doc({u"Ország"_s});
    auto *Edit = new TvkEditWithList(&Window);
    Edit->setGeometry(10, 10, 150, 26);
    Edit->show();
    Doc[0]->SetXMLInputControl(Edit);
    // Lines and values belong together by position, and there may be fewer values than lines. Row
    // 1 gives its value AT; row 2 has none, so its own text "Egyéb" is what gets stored.
    Edit->SetLines({u"HU - Magyarország"_s, u"AT - Ausztria"_s, u"Egyéb"_s});
    Edit->SetValueLines({u"HU"_s, u"AT"_s});

    struct Case
    {
        const char *Name;
        int Row;
        QString Want;
    };
    const Case Cases[] = {{"value of the line", 1, u"AT"_s}, {"no value: the line", 2, u"Egyéb"_s}};
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        QTest::mouseClick(Edit, Qt::LeftButton, {}, Edit->ButtonRect().center());
        ASSERT_TRUE(Edit->IsListOpen());
        QListWidget *List = Edit->GetDropList();
        ASSERT_TRUE(List && List->isVisible());
        EXPECT_EQ(List->count(), 3);
        EXPECT_EQ(List->width(), 150);
        // visualItemRect counts in the coordinates of the viewport, which is also the widget that
        // takes the rows' clicks, so the click goes there and not to the list itself.
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, List->visualItemRect(List->item(C.Row)).center());
        EXPECT_FALSE(Edit->IsListOpen());
        EXPECT_EQ(Edit->text(), C.Want);
        EXPECT_EQ(Doc.Text(0), C.Want);
        QCoreApplication::processEvents();
        // The closed list is deleted later and not at once, because it is still handling the click
        // that closed it. Outside a running event loop processEvents alone does not carry out such
        // deletions, so they are sent by name here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Edit->GetDropList(), nullptr) << "the list goes after the closing event";
    }
}

// An open list goes away without a choice the ways a popup does, through the
// window system as the user's keys and presses arrive: the field keeps its text
// and the document stays untouched. Return and a click on a row still choose.
TEST(EditWithListTest, AnOpenListClosesWithoutAChoiceOrChoosesAsAPopupDoes)
{
    enum class TAct { Esc, PressWindow, PressOtherField, PressArrow, PressReadOnlyField, Return, Up, ClickRow };
    struct Case
    {
        const char *Name;
        TAct Act;
        bool ReadOnly;
        QString Want;
    };
    const Case Cases[] = {
        {"Esc", TAct::Esc, false, u"AT"_s},
        {"press on the window's empty part", TAct::PressWindow, false, u"AT"_s},
        {"press on another field", TAct::PressOtherField, false, u"AT"_s},
        {"press on the arrow", TAct::PressArrow, false, u"AT"_s},
        {"press on a read-only field", TAct::PressReadOnlyField, true, u"AT"_s},
        {"Esc, read-only field", TAct::Esc, true, u"AT"_s},
        {"Down from the field's value, Return chooses the row below", TAct::Return, false, u"Egyéb"_s},
        {"Up from the field's value, Return chooses the row above", TAct::Up, false, u"HU"_s},
        {"click on a row chooses it", TAct::ClickRow, false, u"HU"_s},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        TTestWindow Window;
        TTestDocument Doc({u"Ország"_s});
        auto *Edit = new TvkEditWithList(&Window);
        Edit->setGeometry(10, 10, 150, 26);
        auto *Other = new TvkEdit(&Window);
        // Far below the list field, so that a press on this field falls outside the open list.
        Other->setGeometry(10, 300, 150, 26);
        Edit->show();
        Other->show();
        Doc[0]->SetXMLInputControl(Edit);
        Edit->SetLines({u"HU - Magyarország"_s, u"AT - Ausztria"_s, u"Egyéb"_s});
        Edit->SetValueLines({u"HU"_s, u"AT"_s});
        // The field holds the stored value AT, not the offered line "AT - Ausztria". To find the
        // row to start from, the list has to match the text with the values, which gives row 1.
        Edit->SetText(u"AT"_s);
        Edit->SetReadOnly(C.ReadOnly);
        ASSERT_EQ(Doc.Text(0), u"AT"_s);

        vktest::WindowClick(Edit, Edit->ButtonRect().center());
        ASSERT_TRUE(Edit->IsListOpen());
        QListWidget *List = Edit->GetDropList();
        ASSERT_TRUE(List && List->isVisible());
        ASSERT_EQ(QApplication::activePopupWidget(), List);
        // No row is current when the list opens, although the field's value has one. That is why
        // the keyboard cases need two arrow keys to reach a neighbouring row.
        EXPECT_FALSE(List->currentIndex().isValid()) << "the list opens with row " << List->currentRow() << " chosen";

        switch (C.Act) {
        case TAct::Esc:
            vktest::WindowKey(Edit, Qt::Key_Escape);
            break;
        case TAct::PressWindow:
            vktest::WindowClick(&Window, QPoint(500, 400));
            break;
        case TAct::PressOtherField:
            vktest::WindowClick(Other, QPoint(20, 10));
            break;
        case TAct::PressArrow:
            // The same press would open a closed list. Here it may only close the open one, which
            // the checks after the switch look at twice, before and after the waiting events have
            // run.
            vktest::WindowClick(Edit, Edit->ButtonRect().center());
            break;
        case TAct::PressReadOnlyField:
            vktest::WindowClick(Edit, QPoint(20, 10));
            break;
        case TAct::Return:
            // The first arrow key lands on the field's value, the next moves on.
            vktest::WindowKey(Edit, Qt::Key_Down);
            vktest::WindowKey(Edit, Qt::Key_Down);
            vktest::WindowKey(Edit, Qt::Key_Return);
            break;
        case TAct::Up:
            // The first Up lands on row 1, the field's own value, and the second on row 0, so
            // Return stores HU. Down goes the same way to row 2.
            vktest::WindowKey(Edit, Qt::Key_Up);
            vktest::WindowKey(Edit, Qt::Key_Up);
            vktest::WindowKey(Edit, Qt::Key_Return);
            break;
        case TAct::ClickRow: {
            // The row's centre goes from the viewport to the list, which may have a frame around
            // the viewport, then to the screen and from there into the window's coordinates, the
            // ones WindowClick gets.
            const QPoint Row = List->viewport()->mapTo(List, List->visualItemRect(List->item(0)).center());
            // The row under the pointer, as the main window's system sees it.
            vktest::WindowClick(&Window, Window.mapFromGlobal(List->mapToGlobal(Row)));
            break;
        }
        }
        EXPECT_FALSE(Edit->IsListOpen());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Edit->text(), C.Want);
        EXPECT_EQ(Doc.Text(0), C.Want);
        // A press passed on after the close never opens the list again.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Edit->IsListOpen()) << "closed, not closed and opened again";
        EXPECT_EQ(Edit->GetDropList(), nullptr) << "the list goes after the closing event";
        EXPECT_TRUE(Window.isVisible());
        // The field opens its list again on the next click.
        vktest::WindowClick(Edit, Edit->ButtonRect().center());
        EXPECT_TRUE(Edit->IsListOpen());
        // -1 is no row, so the list closes without a choice, and no popup is left open to catch
        // the input of the next case.
        Edit->CloseList(-1);
        QCoreApplication::processEvents();
    }
}

TEST(EditWithListTest, DropDownWidthFollowsTheWidthUntilSetApart)
{
    TvkEditWithList Edit;
    Edit.resize(120, 26);
    EXPECT_EQ(Edit.GetDropDownWidth(), 120);
    Edit.resize(160, 26);
    EXPECT_EQ(Edit.GetDropDownWidth(), 160);
    // A width set by hand ends the following for good: the resize to 200 after it leaves the 300
    // alone.
    Edit.SetDropDownWidth(300);
    Edit.resize(200, 26);
    EXPECT_EQ(Edit.GetDropDownWidth(), 300);
}

TEST(EditWithListTest, TheCountryListOffersCodeAndNameAndStoresTheCode)
{
    TvkEditWithList Edit;
    FillCountryCodeList(&Edit);
    const int Index = static_cast<int>(Edit.GetLines().indexOf(u"HU - Magyarország"_s));
    // indexOf gives -1 for a missing line, so the test must stop here before at() is called with
    // it.
    ASSERT_GE(Index, 0);
    EXPECT_EQ(Edit.GetValueLines().at(Index), u"HU"_s);
    EXPECT_EQ(Edit.GetLines().size(), Edit.GetValueLines().size());
}

// Binding only shows. A text the control would write in its own form (without
// its blanks, cut to its length) stays as the file has it, and so does its
// highlight mark: showing the mark made the control report a change, and the
// handler wrote the control's form of the value back.
TEST(EditTest, BindingAMarkedValueOnlyShowsIt)
{
    // Two trailing blanks, which the control would trim when it writes. Overlong is longer than
    // the 20 characters the edit gets as its limit. Both would look different in the document if
    // binding wrote them back.
    const QString Padded = u"Minta utca  "_s;
    const QString Overlong = u"Hosszú érték, amely a mező hosszánál hosszabb"_s;
    struct Case
    {
        const char *Name;
        QString Mark;
        QString Value;
        bool Memo;
    };
    const Case Cases[] = {
        {"marked, trailing blanks, edit", u"1"_s, Padded, false},
        {"marked, over-long, edit", u"1"_s, Overlong, false},
        {"marked, trailing blanks, memo", u"1"_s, Padded, true},
        {"unmarked, trailing blanks, edit", QString(), Padded, false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString Mark = C.Mark.isEmpty() ? QString() : u" Változott=\"%1\""_s.arg(C.Mark);
        // Both places are filled in one arg call, so a percent sign in the value could not be
        // taken for a place to fill. The value is escaped to keep the XML well formed.
        auto Document = widgettest::LoadDocument(u"<R><N%1>%2</N></R>"_s.arg(Mark, C.Value.toHtmlEscaped()));
        ASSERT_TRUE(Document);
        int Position = 0;
        auto *Input = TvkParentedNodeHandler::Create<TvkParentedInputNH>(Document->GetDocumentElementHandler(),
                                                                         u"N"_s, Position);
        // As a window does: the opened document as bound is the baseline.
        Document->StoreCurrentXML();
        TvkEdit Edit;
        Edit.SetMaxLength(20);
        TvkMemo Memo;
        // The control is needed through two of its bases, the text control for its mark and the
        // input control for binding. The cast on the memo gives the ?: one common type, to which
        // the edit's pointer then converts.
        TvkTextControlBase *Control = C.Memo ? static_cast<TvkTextControlBase *>(&Memo) : &Edit;
        Input->SetXMLInputControl(C.Memo ? static_cast<IvkXMLInputControl *>(&Memo) : &Edit);
        EXPECT_EQ(Control->GetVáltozott(), !C.Mark.isEmpty());
        // The nodes are read directly and not through the control, whose own form of the value is
        // just what must not have been written.
        EXPECT_EQ(Input->GetXMLNode().peekText(), C.Value);
        EXPECT_EQ(Input->Változott->GetXMLNode().peekText(), C.Mark);
        EXPECT_FALSE(Document->IsDocumentModified());
        // The controls are declared after the document and so go away before it; unbinding first
        // keeps the input from being left with a control that is gone.
        Input->SetXMLInputControl(nullptr);
    }
}

namespace {

// A list of languages that stores their codes, as the foreign name's language.
TvkEdit *LanguageList(QWidget *Parent)
{
    auto *Edit = new TvkEditWithList(Parent);
    Edit->SetLines({u"angol [en]"_s, u"német [de]"_s});
    Edit->SetValueLines({u"en"_s, u"de"_s});
    return Edit;
}

// The locale is fixed, so that the separator does not depend on the machine. The field is returned
// as a plain edit to fit the Make member of the case tables, and belongs to Parent.
TvkEdit *NumberField(QWidget *Parent)
{
    auto *Edit = new TvkNumEdit(Parent);
    Edit->setLocale(Hungarian());
    return Edit;
}

} // namespace

// A field's maximum length limits what the user puts in: keys, paste, drop and
// input-method commits stop at it. A stored value longer than the limit is
// shown, printed and kept whole (the line edit cut it at the limit, so the
// language "angol" of a two-letter field showed as "an"); lowering the limit
// cuts nothing; and input never makes such a value longer than it is.
TEST(EditTest, TheMaximumLengthLimitsInputOnlyAndALongerStoredValueStaysWhole)
{
    struct Case
    {
        const char *Name;
        std::function<TvkEdit *(QWidget *)> Make;
        int Limit;
        QString Stored;   // longer than the limit
        QString Typed;    // longer than the limit
        bool TakesDrops;  // the number field takes text through its own checks only
    };
    const Case Cases[] = {
        {"edit", [](QWidget *P) { return new TvkEdit(P); }, 2, u"angol"_s, u"német"_s, true},
        {"edit with list", LanguageList, 2, u"angol"_s, u"német"_s, true},
        {"number field", NumberField, 3, u"123456"_s, u"98765"_s, false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        TTestWindow Window;
        TTestDocument Doc({u"N"_s});
        // Stored in the node before any control is bound, so it is the binding that has to show
        // the value, past the field's limit.
        static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(C.Stored);
        TvkEdit *Edit = C.Make(&Window);
        Edit->setGeometry(10, 10, 200, 26);
        Edit->SetMaxLength(C.Limit);
        Edit->show();
        Doc[0]->SetXMLInputControl(Edit);
        EXPECT_EQ(Edit->GetText(), C.Stored) << "shown whole";
        EXPECT_EQ(Edit->GetMaxLength(), C.Limit);
        EXPECT_TRUE(vktest::ValueStartProblems(Edit).isEmpty());
        Edit->SetMaxLength(1);
        EXPECT_EQ(Edit->GetText(), C.Stored) << "a lower limit cuts nothing";
        Edit->SetMaxLength(C.Limit);
        {
            widgettest::RecordingDevice Device;
            QPainter Painter(&Device);
            SupportsPrintable(Edit)->PrintTo(Painter, 10, 10);
            Painter.end();
            EXPECT_EQ(Device.TextStrings().join(QString()), C.Stored) << "printed whole";
        }
        EXPECT_EQ(Doc.Text(0), C.Stored) << "binding never writes";

        // Typing at the end of the longer value, or over part of it, never lengthens it.
        Edit->setFocus();
        Edit->end(false);
        vktest::WindowType(Edit, C.Typed);
        EXPECT_EQ(Edit->GetText(), C.Stored);
        // Selects two characters in the middle. Without them "angol" is still 3 long with a limit
        // of 2, and "123456" still 4 with a limit of 3, so the field has no room for new text.
        // Only the upper bound is asked for here, and that the node agrees with the field.
        Edit->setSelection(1, 2);
        vktest::WindowType(Edit, C.Typed);
        EXPECT_LE(Edit->GetText().size(), C.Stored.size());
        EXPECT_EQ(Doc.Text(0), Edit->GetText()) << "what the user typed is written";
        vktest::WindowType(Edit, C.Typed);
        EXPECT_LE(Edit->GetText().size(), C.Stored.size());

        // Emptied, the field takes keys up to its limit. Its undo steps bring
        // back what it held, and typing after them still stops at the limit.
        Edit->selectAll();
        PressKey(Edit, Qt::Key_Delete);
        ASSERT_EQ(Edit->GetText(), QString());
        vktest::WindowType(Edit, C.Typed);
        EXPECT_EQ(Edit->GetText(), C.Typed.left(C.Limit)) << "typing stops at the limit";
        EXPECT_EQ(Doc.Text(0), C.Typed.left(C.Limit));
        for (int I = 0; I < 4; ++I)
            PressKey(Edit, Qt::Key_Z, Qt::ControlModifier);
        // How far four undo steps lead back is not laid down, so the next check starts from
        // whatever the field now holds.
        const QString Undone = Edit->GetText();
        Edit->end(false);
        vktest::WindowType(Edit, C.Typed);
        // What may still be added is the limit less the present length, but at least 0. After an
        // undo to "angol" that would be 2 - 5 = -3, and left() with a negative number returns the
        // whole string, hence the max. From an empty field the same sum gives "né".
        EXPECT_EQ(Edit->GetText(), Undone + C.Typed.left(std::max<qsizetype>(0, C.Limit - Undone.size())))
            << "after undo";

        // A paste is cut at the limit.
        Edit->selectAll();
        PressKey(Edit, Qt::Key_Delete);
        QGuiApplication::clipboard()->setText(C.Stored + C.Stored);
        PressKey(Edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Edit->GetText(), C.Stored.left(C.Limit)) << "pasted";

        // So are a drop and an input method's commit.
        if (C.TakesDrops) {
            Edit->selectAll();
            PressKey(Edit, Qt::Key_Delete);
            QMimeData Dragged;
            Dragged.setText(C.Typed);
            // The event only points to Dragged, so that must live until the drop is handled. The
            // point lies inside the field, at half its height, and the copy action is one that a
            // text drop offers.
            QDropEvent Drop(QPointF(20, 13), Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
            // Straight to the field: the application hands a drop only to the
            // target of a drag it runs itself.
            static_cast<QObject *>(Edit)->event(&Drop);
            EXPECT_EQ(Edit->GetText(), C.Typed.left(C.Limit)) << "dropped";
            Edit->selectAll();
            PressKey(Edit, Qt::Key_Delete);
            QInputMethodEvent Commit;
            Commit.setCommitString(C.Stored);
            QApplication::sendEvent(Edit, &Commit);
            EXPECT_EQ(Edit->GetText(), C.Stored.left(C.Limit)) << "composed";
        }
        Doc[0]->SetXMLInputControl(nullptr);
    }
}

// A stored value longer than the field's limit, selected whole and replaced by
// a longer text however the user puts it in (Ctrl+V, Shift+Insert, the
// right-click menu's paste, an input method's commit), gives the new text cut
// at the field's limit, and that is what the node gets. The line edit's own
// limit stood at the old value's length, so "angol" pasted over with "magyar"
// in a two-letter field gave "magya".
TEST(EditTest, ReplacingALongerStoredValueGivesTheNewTextCutAtTheLimit)
{
    // One field and its texts. Inserted is longer than Stored and Stored longer than Limit, so a
    // cut at the old value's length gives another result than a cut at the limit.
    struct Kind
    {
        const char *Name;
        std::function<TvkEdit *(QWidget *)> Make;
        int Limit;
        QString Stored;   // longer than the limit
        QString Inserted; // longer than the stored value
    };
    const Kind Kinds[] = {
        {"edit", [](QWidget *P) { return new TvkEdit(P); }, 2, u"angol"_s, u"magyarul"_s},
        {"edit with list", LanguageList, 2, u"angol"_s, u"magyarul"_s},
        {"edit, limit 16", [](QWidget *P) { return new TvkEdit(P); }, 16, u"Épület B szárny hátsó"_s,
         u"Épület C-szárny, első emelet"_s},
        {"number field", NumberField, 3, u"123456"_s, u"98765432"_s},
    };
    using Replace = std::function<void(TvkEdit *, const QString &)>;
    // Each way puts Text in at the selection. The two key ways send their key to the window and
    // not to the field, so it reaches whichever widget has the focus, as a real key does; the
    // window must be shown, or it has no handle. The input method's commit goes straight to the
    // field and leaves the clipboard alone.
    const std::pair<const char *, Replace> Ways[] = {
        {"Ctrl+V",
         [](TvkEdit *E, const QString &Text) {
             QGuiApplication::clipboard()->setText(Text);
             QTest::keyClick(E->window()->windowHandle(), Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [](TvkEdit *E, const QString &Text) {
             QGuiApplication::clipboard()->setText(Text);
             QTest::keyClick(E->window()->windowHandle(), Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"menu",
         [](TvkEdit *E, const QString &Text) {
             QGuiApplication::clipboard()->setText(Text);
             EXPECT_TRUE(vktest::ChooseFromContextMenu(E, QPoint(10, E->height() / 2), QString::fromUtf16(SmiPaste)));
         }},
        {"input method",
         [](TvkEdit *E, const QString &Text) {
             QInputMethodEvent Commit;
             Commit.setCommitString(Text);
             QApplication::sendEvent(E, &Commit);
         }},
    };
    for (const Kind &K : Kinds)
        for (const auto &[Way, Put] : Ways) {
            SCOPED_TRACE(std::string(K.Name) + ", " + Way);
            TTestWindow Window;
            TTestDocument Doc({u"N"_s});
            static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(K.Stored);
            TvkEdit *Edit = K.Make(&Window);
            Edit->setGeometry(10, 10, 300, 26);
            Edit->SetMaxLength(K.Limit);
            Edit->SetExtendedPopup(true); // the menu with "Beillesztés"
            Edit->show();
            // The keys sent to the window and the focus set below need an active window, so
            // nothing is put in before it is one.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
            Doc[0]->SetXMLInputControl(Edit);
            ASSERT_EQ(Edit->GetText(), K.Stored);
            Edit->setFocus();
            Edit->selectAll();
            Put(Edit, K.Inserted);
            EXPECT_EQ(Edit->GetText(), K.Inserted.left(K.Limit));
            EXPECT_EQ(Doc.Text(0), K.Inserted.left(K.Limit)) << "written";

            // Part of the value replaced: what is left of it takes nothing
            // more while it is still longer than the limit.
            static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(K.Stored);
            // The program sets the long value again, which the limit does not touch, so the second
            // half starts from the full stored text and not from the cut one.
            Edit->SetText(K.Stored);
            Edit->setSelection(1, 2);
            Put(Edit, K.Inserted);
            const QString Left = K.Stored.left(1) + K.Stored.mid(3);
            // Left is the value without its second and third characters. In the table above it is
            // always still at or over the limit ("aol" is 3 with a limit of 2, "1456" is 4 with 3,
            // the address 19 with 16), so the selected part goes and nothing comes in. A shorter
            // rest would take as much of the new text as the limit leaves, right behind its first
            // character, where the selection began.
            const QString Want = Left.size() >= K.Limit ? Left : Left.left(1) + K.Inserted.left(K.Limit - Left.size()) + Left.mid(1);
            EXPECT_EQ(Edit->GetText(), Want) << "part replaced";
            Doc[0]->SetXMLInputControl(nullptr);
        }
}
