/*
 * Measures the widgets under a root and reports layout problems as readable lines, an empty list
 * meaning that none was found. The general checks walk VisibleWidgets, turn each widget into text
 * boxes with ReadTextBoxes, estimate the drawn area with InkRect and compare in the root's
 * coordinates through InRoot. Checks of values, text areas and lists look at the controls
 * directly, some by comparing or scanning grabbed pictures. Sizes are read as they stand, so the
 * layout must be settled before a check is called. ValueStartProblems moves carets for a moment
 * and sets them back.
 */
#include "LayoutChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTextBlock>
#include <QTextLayout>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace vktest {

namespace {

// The boxes a user types into or picks from.
bool IsInputBox(const QWidget *Widget)
{
    // Item views count as well, so a list or table is handled as one box and its cells are not
    // walked.
    return qobject_cast<const QLineEdit *>(Widget) || qobject_cast<const QComboBox *>(Widget)
        || qobject_cast<const QAbstractSpinBox *>(Widget) || qobject_cast<const QTextEdit *>(Widget)
        || qobject_cast<const QPlainTextEdit *>(Widget) || qobject_cast<const QAbstractItemView *>(Widget);
}

// Qt's own compound widgets: their inner parts are theirs to place.
bool IsCompound(const QWidget *Widget)
{
    return IsInputBox(Widget) || qobject_cast<const QTabBar *>(Widget) || qobject_cast<const QAbstractButton *>(Widget);
}

bool IsScrollViewport(const QWidget *Widget)
{
    // Accepts null, which lets callers pass a parentWidget() result unchecked.
    const auto *Area = Widget ? qobject_cast<const QAbstractScrollArea *>(Widget->parentWidget()) : nullptr;
    return Area && Area->viewport() == Widget;
}

// The visible widgets under Root (Root excluded), parents before children.
void CollectVisible(QWidget *Root, QWidget *Widget, std::vector<QWidget *> &Out)
{
    // A compound widget is itself in the list, added by the caller's loop; only its inner parts
    // are left out. Root is exempt, so a check can be started on a compound widget.
    if (Widget != Root && IsCompound(Widget))
        return;
    const auto *Area = qobject_cast<QAbstractScrollArea *>(Widget);
    for (QObject *Child : Widget->children()) {
        auto *ChildWidget = qobject_cast<QWidget *>(Child);
        // Child windows such as dialogs have a place of their own on the screen and are left out.
        // Visibility is asked relative to Root, so Root itself may still be hidden.
        if (!ChildWidget || ChildWidget->isWindow() || !ChildWidget->isVisibleTo(Root))
            continue;
        // A scroll area's bars and corner are its own; only its viewport holds content.
        if (Area && ChildWidget != Area->viewport())
            continue;
        Out.push_back(ChildWidget);
        CollectVisible(Root, ChildWidget, Out);
    }
}

std::vector<QWidget *> VisibleWidgets(QWidget *Root)
{
    std::vector<QWidget *> Out;
    CollectVisible(Root, Root, Out);
    return Out;
}

QString ShownText(const QString &Text, int Flags)
{
    // Without the mnemonic flag an ampersand is an ordinary character and must be measured.
    if (!(Flags & Qt::TextShowMnemonic))
        return Text;
    QString Shown;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        // The ampersand is skipped and the character after it kept: "&Open" gives "Open" and "A &&
        // B" gives "A & B". An ampersand at the very end has nothing to mark and stays.
        if (Text[I] == u'&' && I + 1 < Text.size())
            ++I;
        Shown += Text[I];
    }
    return Shown;
}

std::optional<TextBox> ReadLabel(const QLabel *Label)
{
    if (Label->text().isEmpty())
        return std::nullopt;
    TextBox Box;
    Box.Text = Label->text();
    Box.Font = Label->font();
    // The label's margin is not part of contentsRect(), so it is taken off separately on all four
    // sides.
    const int Margin = Label->margin();
    Box.Area = Label->contentsRect().adjusted(Margin, Margin, -Margin, -Margin);
    // The alignment is resolved for the layout direction here, so later code can treat left and
    // right literally. A label reads ampersands as mnemonics only when it has a buddy.
    Box.Flags = int(QStyle::visualAlignment(Label->layoutDirection(), Label->alignment()))
        | (Label->wordWrap() ? int(Qt::TextWordWrap) : 0) | (Label->buddy() ? int(Qt::TextShowMnemonic) : 0);
    // For automatic format, the text is judged by the same Qt test that decides how a label shows
    // it.
    Box.Rich = Label->textFormat() == Qt::RichText
        || (Label->textFormat() == Qt::AutoText && Qt::mightBeRichText(Label->text()));
    return Box;
}

std::optional<TextBox> ReadButton(const QAbstractButton *Button)
{
    if (Button->text().isEmpty())
        return std::nullopt;
    TextBox Box;
    Box.Text = Button->text();
    Box.Font = Button->font();
    // Text and icon are filled in by hand, since initFrom() takes over only the general widget
    // state and the style may need them for its rectangles.
    QStyleOptionButton Option;
    Option.initFrom(Button);
    Option.text = Button->text();
    Option.icon = Button->icon();
    Option.iconSize = Button->iconSize();
    QStyle *Style = Button->style();
    const bool Check = qobject_cast<const QCheckBox *>(Button);
    const bool Radio = qobject_cast<const QRadioButton *>(Button);
    // The indicator goes into Marker, apart from the caption's area, so that OverlapProblems can
    // catch another widget covering the mark alone.
    if (Check || Radio) {
        Box.Area = Style->subElementRect(Check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                         &Option, Button);
        Box.Marker = Style->subElementRect(Check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                                           &Option, Button);
        Box.Flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        if (!Button->icon().isNull())
            Box.Area.setLeft(Box.Area.left() + Button->iconSize().width() + 4);
        return Box;
    }
    // An icon-only tool button may have a text that is never drawn, so it has no box. If its icon
    // is null the text still counts.
    if (const auto *Tool = qobject_cast<const QToolButton *>(Button);
        Tool && Tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !Tool->icon().isNull())
        return std::nullopt;
    Box.Flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (qobject_cast<const QPushButton *>(Button)) {
        Box.Area = Style->subElementRect(QStyle::SE_PushButtonContents, &Option, Button);
        // Half of the style's button margin is taken from either side: a margin of 6 narrows the
        // area by 3 on the left and 3 on the right.
        const int Margin = Style->pixelMetric(QStyle::PM_ButtonMargin, &Option, Button) / 2;
        Box.Area.adjust(Margin, 0, -Margin, 0);
    } else
        Box.Area = Button->rect();
    // The icon and a gap of 4 come off the left: with a 16 px icon the caption's area starts 20 px
    // further in.
    if (!Button->icon().isNull())
        Box.Area.setLeft(Box.Area.left() + Button->iconSize().width() + 4);
    return Box;
}


QString Demangled(const QWidget *Widget)
{
    // Dereferencing gives the type of the actual object, not QWidget; the pointer must not be
    // null.
    const char *Mangled = typeid(*Widget).name();
    int Status = 0;
    // The returned buffer is allocated with malloc and belongs to the caller, hence free(). On
    // failure it is null, which free() accepts, and the mangled name is used instead.
    char *Name = abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status);
    const QString Result = QString::fromLatin1(Status == 0 && Name ? Name : Mangled);
    std::free(Name);
    return Result;
}

// Rect is in Widget's own coordinates. For a widget at (10,20) in a panel at (5,5) of Root, a
// rectangle at (0,0) comes out at (15,25). mapTo() needs the target to be the widget or one of its
// ancestors, which decides the choice of base.
QRect InRoot(const QWidget *Widget, const QWidget *Root, const QRect &Rect)
{
    // A widget outside Root is placed in its window's coordinates.
    const QWidget *Base = Root && (Root == Widget || Root->isAncestorOf(Widget)) ? Root : Widget->window();
    return Rect.translated(Widget->mapTo(Base, QPoint(0, 0)));
}

bool IsAncestor(const QWidget *Ancestor, const QWidget *Widget)
{
    // The walk starts at the parent, so a widget is not its own ancestor.
    for (const QWidget *W = Widget->parentWidget(); W; W = W->parentWidget())
        if (W == Ancestor)
            return true;
    return false;
}

// The part of Rect (Root's coordinates) that the ancestors of Widget below Root let show.
QRect ClipToAncestors(const QWidget *Widget, const QWidget *Root, QRect Rect)
{
    // Root's own edge is not applied. The walk also ends at the first scroll viewport, so
    // ancestors outside that viewport do not narrow the result further.
    for (const QWidget *W = Widget->parentWidget(); W && W != Root; W = W->parentWidget()) {
        if (IsScrollViewport(W))
            return Rect.intersected(InRoot(W, Root, W->rect()));
        Rect = Rect.intersected(InRoot(W, Root, W->rect()));
    }
    return Rect;
}

} // namespace

std::vector<TextBox> ReadTextBoxes(const QWidget *Widget, const TextBoxReaders &Extra)
{
    // Extra readers come before the built-in ones, and the first that returns a box decides. A
    // reader passes a widget on by returning an empty list.
    for (const TextBoxReader &Reader : Extra)
        if (std::vector<TextBox> Boxes = Reader(Widget); !Boxes.empty())
            return Boxes;
    // An input box gets its whole rectangle and no text: the text checks skip it, but
    // OverlapProblems still sees it as something a caption can run into. Other widgets get no box.
    std::optional<TextBox> Box;
    if (const auto *Label = qobject_cast<const QLabel *>(Widget))
        Box = ReadLabel(Label);
    else if (const auto *Button = qobject_cast<const QAbstractButton *>(Widget))
        Box = ReadButton(Button);
    else if (IsInputBox(Widget))
        Box = TextBox{.Area = Widget->rect()};
    return Box ? std::vector<TextBox>{*Box} : std::vector<TextBox>();
}

QRect InkRect(const TextBox &Box)
{
    // With no text to measure, the whole area stands for what is drawn.
    if (Box.Text.isEmpty())
        return Box.Area;
    if (Box.Rich) {
        QTextDocument Document;
        Document.setDefaultFont(Box.Font);
        // A document has a margin of its own by default, which would make the text look larger
        // than the label draws it.
        Document.setDocumentMargin(0);
        Document.setHtml(Box.Text);
        // A width of -1 lays the text out without wrapping, so a long line shows its full width.
        Document.setTextWidth((Box.Flags & Qt::TextWordWrap) ? Box.Area.width() : -1);
        const QSize Size = Document.size().toSize();
        // Left-to-right is passed because the flags already hold the visual alignment; another
        // direction could mirror it a second time.
        return QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(Box.Flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)), Size, Box.Area);
    }
    const QFontMetrics Metrics(Box.Font);
    // The result may be larger than the area, and TextFitProblems relies on that. With the wrap
    // flag set, lines break at the area's width and the excess shows in the height.
    return Metrics.boundingRect(Box.Area, Box.Flags, ShownText(Box.Text, Box.Flags));
}

QString DescribeControl(const QWidget *Widget, const QWidget *Root)
{
    const QRect R = InRoot(Widget, Root, Widget->rect());
    QString Text;
    if (const auto *Label = qobject_cast<const QLabel *>(Widget))
        Text = Label->text();
    else if (const auto *Button = qobject_cast<const QAbstractButton *>(Widget))
        Text = Button->text();
    Text.replace(u'\n', u' ');
    // A text of 41 characters becomes 37 and three dots, so at most 40 are shown; one of exactly
    // 40 stays whole.
    if (Text.size() > 40)
        Text = Text.left(37) + QStringLiteral("...");
    QString Result = Demangled(Widget);
    if (!Widget->objectName().isEmpty())
        Result += QStringLiteral(" \"%1\"").arg(Widget->objectName());
    if (!Text.isEmpty())
        Result += QStringLiteral(" «%1»").arg(Text);
    return Result + QStringLiteral(" at (%1,%2 %3x%4)").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
}

namespace {

// A widget drawing several captions is named with the one meant.
QString DescribePart(const QWidget *Widget, const QWidget *Root, const TextBox &Box, size_t BoxCount)
{
    QString Result = DescribeControl(Widget, Root);
    // With a single box the description of the control already says enough.
    if (BoxCount > 1) {
        const QRect R = InRoot(Widget, Root, Box.Area);
        Result += QStringLiteral(", its caption «%1» at (%2,%3 %4x%5)")
                      .arg(Box.Text)
                      .arg(R.x())
                      .arg(R.y())
                      .arg(R.width())
                      .arg(R.height());
    }
    return Result;
}

} // namespace

QStringList TextFitProblems(QWidget *Root, const TextBoxReaders &Extra)
{
    QStringList Problems;
    for (QWidget *Widget : VisibleWidgets(Root)) {
        const std::vector<TextBox> Boxes = ReadTextBoxes(Widget, Extra);
        for (const TextBox &Box : Boxes) {
            if (Box.Text.isEmpty())
                continue;
            const QRect Ink = InkRect(Box);
            // Compares sizes only, not positions. Text that fills its area exactly passes: 80 px
            // in 80 is fine, 81 is reported.
            if (Ink.width() > Box.Area.width() || Ink.height() > Box.Area.height())
                Problems << QStringLiteral("%1: its text needs %2x%3 but has %4x%5")
                                .arg(DescribePart(Widget, Root, Box, Boxes.size()))
                                .arg(Ink.width())
                                .arg(Ink.height())
                                .arg(Box.Area.width())
                                .arg(Box.Area.height());
        }
    }
    return Problems;
}

QStringList OverlapProblems(QWidget *Root, const TextBoxReaders &Extra)
{
    // One drawn rectangle, in Root's coordinates and already clipped. A box can give two of them,
    // its ink and its marker, which share the Box index so that they are not compared with each
    // other.
    struct Item
    {
        QWidget *Widget;
        QRect Rect;
        bool Text;
        // Which of the widget's boxes, and its description.
        size_t Box;
        QString Name;
    };
    std::vector<Item> Items;
    for (QWidget *Widget : VisibleWidgets(Root)) {
        const std::vector<TextBox> Boxes = ReadTextBoxes(Widget, Extra);
        for (size_t Index = 0; Index < Boxes.size(); ++Index) {
            const TextBox &Box = Boxes[Index];
            // A picture counts like text: covering it is a problem even when the box has no
            // caption.
            const bool HasText = !Box.Text.isEmpty() || Box.Picture;
            for (const QRect &Part : {InkRect(Box), Box.Marker}) {
                if (Part.isEmpty())
                    continue;
                // Parts scrolled or clipped out of view cannot collide with anything, so they are
                // dropped before the comparison.
                const QRect Shown = ClipToAncestors(Widget, Root, InRoot(Widget, Root, Part));
                if (!Shown.isEmpty())
                    Items.push_back({Widget, Shown, HasText, Index, DescribePart(Widget, Root, Box, Boxes.size())});
            }
        }
    }
    // Sorting by the upper edge lets the inner loop below stop early instead of comparing all
    // pairs.
    std::sort(Items.begin(), Items.end(), [](const Item &A, const Item &B) { return A.Rect.top() < B.Rect.top(); });
    QStringList Problems;
    for (size_t I = 0; I < Items.size(); ++I) {
        // bottom() is the last row still inside the rectangle. An item from row 10 with a height
        // of 20 ends at row 29, so the scan stops at the first item whose top is 30 or more.
        for (size_t J = I + 1; J < Items.size() && Items[J].Rect.top() <= Items[I].Rect.bottom(); ++J) {
            const Item &A = Items[I];
            const Item &B = Items[J];
            // Two input boxes side by side are not a reader's problem; the parts of
            // one box neither (a caption and its check mark), nor a widget's own children.
            if ((!A.Text && !B.Text) || (A.Widget == B.Widget && A.Box == B.Box) || IsAncestor(A.Widget, B.Widget)
                || IsAncestor(B.Widget, A.Widget))
                continue;
            // At least one pixel must be shared; rectangles that merely touch do not intersect.
            if (A.Rect.intersects(B.Rect)) {
                const QRect Common = A.Rect.intersected(B.Rect);
                Problems << QStringLiteral("%1 and %2 overlap in (%3,%4 %5x%6)")
                                .arg(A.Name, B.Name)
                                .arg(Common.x())
                                .arg(Common.y())
                                .arg(Common.width())
                                .arg(Common.height());
            }
        }
    }
    return Problems;
}

QStringList OutsideParentProblems(QWidget *Root)
{
    QStringList Problems;
    for (QWidget *Widget : VisibleWidgets(Root)) {
        QWidget *Parent = Widget->parentWidget();
        // Content of a scroll area may be larger than its viewport by design, and the viewport is
        // placed by the area itself.
        if (!Parent || IsScrollViewport(Parent) || IsScrollViewport(Widget))
            continue;
        // geometry() is in the parent's coordinates, so it can be compared with the parent's
        // rectangle without mapping.
        if (!Parent->rect().contains(Widget->geometry()))
            Problems << QStringLiteral("%1 lies outside its parent %2")
                            .arg(DescribeControl(Widget, Root), DescribeControl(Parent, Root));
    }
    return Problems;
}

QStringList TextPastEdgeProblems(QWidget *Root, const TextBoxReaders &Extra)
{
    QStringList Problems;
    for (QWidget *Widget : VisibleWidgets(Root)) {
        const std::vector<TextBox> Boxes = ReadTextBoxes(Widget, Extra);
        for (const TextBox &Box : Boxes) {
            // Blank text draws nothing that could be cut, so spaces alone are skipped too.
            if (Box.Text.trimmed().isEmpty())
                continue;
            // What the control itself lets show of its text; the rest is a fit problem of its own.
            const QRect Ink = InkRect(Box).intersected(Widget->rect());
            if (Ink.isEmpty())
                continue;
            const QRect Drawn = InRoot(Widget, Root, Ink);
            // Goes outwards from the parent and reports the first edge crossed, so a box gives one
            // problem at most. Root's edge is tested before the loop ends there. A scroll viewport
            // ends the walk, since text beyond it can be scrolled to.
            for (const QWidget *W = Widget->parentWidget(); W; W = W->parentWidget()) {
                if (IsScrollViewport(W))
                    break;
                const QRect Edge = InRoot(W, Root, W->rect());
                if (!Edge.contains(Drawn)) {
                    Problems << QStringLiteral("%1: its text, drawn at (%2,%3 %4x%5), reaches past the edge of %6")
                                    .arg(DescribePart(Widget, Root, Box, Boxes.size()))
                                    .arg(Drawn.x())
                                    .arg(Drawn.y())
                                    .arg(Drawn.width())
                                    .arg(Drawn.height())
                                    .arg(DescribeControl(W, Root));
                    break;
                }
                if (W == Root)
                    break;
            }
        }
    }
    return Problems;
}

namespace {

// The width a line edit gives its value.
int ValueRoom(const QLineEdit *Edit)
{
    QStyleOptionFrame Option;
    Option.initFrom(Edit);
    // The style takes the frame's width off the contents, so a frameless edit must pass 0 or it
    // would seem to have less room.
    Option.lineWidth = Edit->hasFrame() ? Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, Edit) : 0;
    // With contents 100 px wide and text margins of 3 and 0, the value has 100 - 3 - 0 - 4 = 93
    // px.
    const QMargins Margins = Edit->textMargins();
    // Qt keeps two pixels clear on either side of the text.
    return Edit->style()->subElementRect(QStyle::SE_LineEditContents, &Option, Edit).width() - Margins.left()
        - Margins.right() - 4;
}

} // namespace

QStringList ValueFitProblems(QWidget *Root)
{
    QStringList Problems;
    const auto Check = [&](QWidget *Control, const QString &Value, int Room) {
        const int Needed = Control->fontMetrics().horizontalAdvance(Value);
        if (!Value.isEmpty() && Needed > Room)
            Problems << QStringLiteral("%1: its value «%2» needs %3 px but has %4")
                            .arg(DescribeControl(Control, Root), Value)
                            .arg(Needed)
                            .arg(Room);
    };
    // findChildren() does not return Root itself, so an edit passed as Root is added by hand.
    QList<QLineEdit *> Edits = Root->findChildren<QLineEdit *>();
    if (auto *Self = qobject_cast<QLineEdit *>(Root))
        Edits.prepend(Self);
    for (QLineEdit *Edit : Edits) {
        if (!Edit->isVisibleTo(Root->window()))
            continue;
        // displayText() is what is painted, such as the dots of a password field, and can differ
        // in width from text().
        Check(Edit, Edit->displayText(), ValueRoom(Edit));
    }
    for (QComboBox *Combo : Root->findChildren<QComboBox *>()) {
        // The line edit inside an editable combo box was already found among the edits above.
        if (!Combo->isVisibleTo(Root->window()) || Combo->isEditable())
            continue;
        QStyleOptionComboBox Option;
        Option.initFrom(Combo);
        Option.editable = false;
        Option.currentText = Combo->currentText();
        // The label is drawn a pixel in from either side of the field.
        Check(Combo, Combo->currentText(),
              Combo->style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, Combo).width()
                  - 2);
    }
    return Problems;
}

QStringList ValueStartProblems(QWidget *Root)
{
    QStringList Problems;
    QList<QLineEdit *> Edits = Root->findChildren<QLineEdit *>();
    if (auto *Self = qobject_cast<QLineEdit *>(Root))
        Edits.prepend(Self);
    // A blinking caret would make two pictures of the same view differ.
    const int FlashTime = QApplication::cursorFlashTime();
    // This setting belongs to the whole application; it is put back after the loop, so the loop
    // must not return early.
    QApplication::setCursorFlashTime(0);
    for (QLineEdit *Edit : Edits) {
        // A value that fits its box has nothing to scroll.
        if (!Edit->isVisibleTo(Root->window())
            || Edit->fontMetrics().horizontalAdvance(Edit->displayText()) <= ValueRoom(Edit))
            continue;
        // Caret and selection are read before anything moves, because setting the caret below
        // clears the selection.
        const int Caret = Edit->cursorPosition();
        const int SelectionStart = Edit->selectionStart();
        const int SelectionLength = static_cast<int>(Edit->selectedText().size());
        const QImage Shown = Edit->grab().toImage();
        // The view from the start: the caret there, a selection that starts there kept.
        if (SelectionLength > 0 && SelectionStart == 0)
            Edit->setSelection(SelectionLength, -SelectionLength);
        else
            Edit->setCursorPosition(0);
        const QImage Start = Edit->grab().toImage();
        // Back as the user had it: the view follows the caret.
        Edit->end(false);
        // A caret at the selection's start means it was made backwards, and a negative length
        // rebuilds it so: for 3 to 8 with the caret at 3, the call is setSelection(8, -5).
        if (SelectionLength == 0)
            Edit->setCursorPosition(Caret);
        else if (Caret == SelectionStart)
            Edit->setSelection(SelectionStart + SelectionLength, -SelectionLength);
        else
            Edit->setSelection(SelectionStart, SelectionLength);
        // Equal pictures mean that the view already stood at the start of the value.
        if (Shown != Start)
            Problems << QStringLiteral("%1: its value «%2» is not shown from its start (caret at %3 of %4)")
                            .arg(DescribeControl(Edit, Root), Edit->text())
                            .arg(Caret)
                            .arg(Edit->text().size());
    }
    QApplication::setCursorFlashTime(FlashTime);
    return Problems;
}

QStringList TextAreaLineCutProblems(QWidget *Root)
{
    QStringList Problems;
    QList<QTextEdit *> Areas = Root->findChildren<QTextEdit *>();
    if (auto *Self = qobject_cast<QTextEdit *>(Root))
        Areas.prepend(Self);
    for (QTextEdit *Area : Areas) {
        if (!Area->isVisibleTo(Root->window()) || Area->toPlainText().trimmed().isEmpty())
            continue;
        const QString Value = Area->toPlainText().left(40);
        const QImage Image = Area->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Ink: the dark strokes of the letters, not the grey ruling nor a coloured border.
        const auto Inked = [&](int Y) {
            // One dark pixel is enough for a row to count; all three channels must be below 96.
            for (int X = 0; X < Image.width(); ++X) {
                const QRgb Pixel = Image.pixel(X, Y);
                if (qRed(Pixel) < 96 && qGreen(Pixel) < 96 && qBlue(Pixel) < 96)
                    return true;
            }
            return false;
        };
        int Bands = 0;
        bool InBand = false;
        for (int Y = 0; Y < Image.height(); ++Y) {
            const bool Ink = Inked(Y);
            // A band is counted on the step from a clear row to an inked one: clear, ink, ink,
            // clear, ink gives 2.
            Bands += Ink && !InBand;
            InBand = Ink;
        }
        int Lines = 0;
        // Counts lines as laid out, so a paragraph wrapped into three lines adds 3.
        for (QTextBlock Block = Area->document()->begin(); Block.isValid(); Block = Block.next())
            Lines += Block.layout() ? Block.layout()->lineCount() : 0;
        const QString Name = DescribeControl(Area, Root);
        // Ink in the outermost row of the viewport is taken as a letter that continues beyond it.
        if (Image.height() > 0 && Inked(0))
            Problems << QStringLiteral("%1: its value «%2» shows a line cut at its upper edge").arg(Name, Value);
        if (Image.height() > 0 && Inked(Image.height() - 1))
            Problems << QStringLiteral("%1: its value «%2» shows a line cut at its lower edge").arg(Name, Value);
        // Only too few bands are a problem, since a line can give more than one when an accent
        // stands clear of its letter.
        if (Bands < Lines)
            Problems << QStringLiteral("%1: its value «%2» shows %3 of its %4 lines").arg(Name, Value).arg(Bands).arg(Lines);
    }
    return Problems;
}

QStringList TextAreaFitProblems(QWidget *Root)
{
    QStringList Problems;
    QList<QTextEdit *> Areas = Root->findChildren<QTextEdit *>();
    if (auto *Self = qobject_cast<QTextEdit *>(Root))
        Areas.prepend(Self);
    for (QTextEdit *Area : Areas) {
        if (!Area->isVisibleTo(Root->window()) || Area->toPlainText().isEmpty())
            continue;
        const QString Value = Area->toPlainText().left(40);
        const QWidget *Viewport = Area->viewport();
        // Laid out as the area lays it out: at its viewport's width when it wraps.
        std::unique_ptr<QTextDocument> Text(Area->document()->clone());
        Text->setTextWidth(Area->lineWrapMode() == QTextEdit::NoWrap ? -1 : Viewport->width());
        const QSizeF Needed = Text->size();
        // One pixel of rounding is forgiven: 60.2 px rounds up to 61 and passes in a viewport of
        // 60, while 61.5 becomes 62 and is reported.
        if (std::ceil(Needed.height()) > Viewport->height() + 1)
            Problems << QStringLiteral("%1: its value «%2» needs %3 px high but has %4")
                            .arg(DescribeControl(Area, Root), Value)
                            .arg(std::ceil(Needed.height()))
                            .arg(Viewport->height());
        // Only unwrapped text is tested for width; wrapped text shows its excess in the height.
        if (Area->lineWrapMode() == QTextEdit::NoWrap && std::ceil(Text->idealWidth()) > Viewport->width() + 1)
            Problems << QStringLiteral("%1: its value «%2» needs %3 px wide but has %4")
                            .arg(DescribeControl(Area, Root), Value)
                            .arg(std::ceil(Text->idealWidth()))
                            .arg(Viewport->width());
        // The text may fit the area while a parent hides part of the area, so the area itself is
        // tested as well.
        const QRect Whole = InRoot(Area, Root, Area->rect());
        const QRect Shown = ClipToAncestors(Area, Root, Whole);
        if (Shown != Whole)
            Problems << QStringLiteral("%1: its value «%2» is cut by its parents to %3x%4")
                            .arg(DescribeControl(Area, Root), Value)
                            .arg(Shown.width())
                            .arg(Shown.height());
    }
    return Problems;
}

QStringList ScrollBarProblems(QWidget *Root)
{
    QStringList Problems;
    QList<QAbstractScrollArea *> Areas = Root->findChildren<QAbstractScrollArea *>();
    if (auto *Self = qobject_cast<QAbstractScrollArea *>(Root))
        Areas.prepend(Self);
    // A vertical bar is not a problem here, and neither is a horizontal one that is hidden.
    for (QAbstractScrollArea *Area : Areas)
        if (Area->isVisibleTo(Root->window()) && Area->horizontalScrollBar()->isVisibleTo(Area))
            Problems << QStringLiteral("%1 shows a horizontal scroll bar").arg(DescribeControl(Area, Root));
    return Problems;
}

QStringList ListRowProblems(QAbstractItemView *List)
{
    // A null list is accepted and reported like a closed one.
    if (!List || !List->isVisible())
        return {QStringLiteral("the list is not open")};
    QStringList Problems;
    const QString Name = DescribeControl(List, List);
    const QRect View = List->viewport()->rect();
    // The available area leaves out space the desktop reserves, such as panels.
    const QRect Screen = List->screen()->availableGeometry();
    const QFontMetrics Metrics(List->font());
    // Item text stands this far in from either side of its row.
    const int Margin = List->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List) + 1;
    const auto *ListView = qobject_cast<const QListView *>(List);
    const int Column = ListView ? ListView->modelColumn() : 0;
    const QAbstractItemModel *Model = List->model();
    // In a list that scrolls, a row cut at the edge is normal; without a vertical bar its hidden
    // part cannot be reached.
    const bool ScrollsDown = List->verticalScrollBar()->isVisible();
    int Whole = 0;
    int Widest = 0;
    const int Rows = Model ? Model->rowCount(List->rootIndex()) : 0;
    for (int Row = 0; Row < Rows; ++Row) {
        const QModelIndex Index = Model->index(Row, Column, List->rootIndex());
        const QString Text = Index.data(Qt::DisplayRole).toString();
        const QRect Rect = List->visualRect(Index);
        // A text 90 px wide with a margin of 3 needs 96.
        const int Needed = Metrics.horizontalAdvance(Text) + 2 * Margin;
        Widest = std::max(Widest, Needed);
        // Tested before the visibility test below, so rows scrolled out of view are checked for
        // height too.
        if (Rect.height() < Metrics.height())
            Problems << QStringLiteral("%1: row %2 «%3» is %4 px tall, its text needs %5")
                            .arg(Name)
                            .arg(Row)
                            .arg(Text)
                            .arg(Rect.height())
                            .arg(Metrics.height());
        if (!Rect.intersects(View))
            continue;
        if (Rect.top() >= View.top() && Rect.bottom() <= View.bottom())
            ++Whole;
        else if (!ScrollsDown)
            Problems << QStringLiteral("%1: row %2 «%3» shows only %4 of its %5 px")
                            .arg(Name)
                            .arg(Row)
                            .arg(Text)
                            .arg(Rect.intersected(View).height())
                            .arg(Rect.height());
        // A row wider than the screen could not be shown whole in any case, so it is exempt here;
        // the same limit applies to the scroll bar below.
        if (Needed <= Screen.width() && Rect.left() + Needed > View.width())
            Problems << QStringLiteral("%1: row %2 «%3» needs %4 px but has %5")
                            .arg(Name)
                            .arg(Row)
                            .arg(Text)
                            .arg(Needed)
                            .arg(View.width() - Rect.left());
    }
    // An empty list is no problem, but one with rows must show at least one of them in full.
    if (Rows > 0 && Whole == 0)
        Problems << QStringLiteral("%1 shows no row whole (%2 px high)").arg(Name).arg(View.height());
    if (Widest <= Screen.width() && List->horizontalScrollBar()->isVisible())
        Problems << QStringLiteral("%1 shows a horizontal scroll bar").arg(Name);
    // The popup that holds the list (the list itself when it is the popup).
    const QRect Popup = List->window()->frameGeometry();
    if (!Screen.contains(Popup))
        Problems << QStringLiteral("%1 at (%2,%3 %4×%5) reaches past the screen")
                        .arg(Name)
                        .arg(Popup.x())
                        .arg(Popup.y())
                        .arg(Popup.width())
                        .arg(Popup.height());
    return Problems;
}

// Blank means one colour throughout, whatever that colour is. A null image counts as blank and
// must be caught first, as it has no pixel to read.
bool IsBlank(const QImage &Image)
{
    if (Image.isNull())
        return true;
    const QRgb First = Image.pixel(0, 0);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) != First)
                return false;
    return true;
}

// Joins the three checks that suit any window; the others, including TextPastEdgeProblems, must be
// called by themselves. A widget can appear in more than one of the joined lists.
QStringList LayoutProblems(QWidget *Root, const TextBoxReaders &Extra)
{
    return TextFitProblems(Root, Extra) + OverlapProblems(Root, Extra) + OutsideParentProblems(Root);
}

} // namespace vktest
