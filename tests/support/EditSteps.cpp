/*
 * Drives text widgets by sending keys and clicks to the native window, so focus, shortcuts and
 * menus take part as they do for a user. EditMemo chains the steps: paste at the end, delete back,
 * then highlight and unhighlight through the context menu, with the caller's Check run in between.
 * The pasting steps overwrite the application's clipboard and leave their text in it. PlacesUnder
 * flattens a widget tree into paths and rectangles, and PlaceDifferences pairs two such lists by
 * index, so both must come from the same walk.
 */
#include "EditSteps.h"

#include "WindowInput.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace vktest {

namespace {

// A menu item's caption as the menu shows it: without its mnemonic's "&" and
// the shortcut after a tab (Qt's own menu gives "&Beillesztés\tCtrl+V").
QString ShownCaption(const QString &Text)
{
    return Text.section(u'\t', 0, 0).remove(u'&');
}

// The key goes to the window, not to Target: whichever widget has the focus receives it, so
// callers set the focus first. The window must already have its native handle.
void KeyInWindow(QWidget *Target, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTest::keyClick(Target->window()->windowHandle(), Key, Modifiers);
    QApplication::processEvents();
}

QString ClassNameOf(const QWidget *Widget)
{
    return QString::fromLatin1(Widget->metaObject()->className());
}

void CollectPlaces(const QWidget *Parent, const QString &Path, QList<TPlace> &Places)
{
    // Counts siblings by class name: two labels and an edit become QLabel[0], QLabel[1] and
    // QLineEdit[0]. Skipped widgets take no index.
    QHash<QString, int> Seen;
    for (const QObject *Child : Parent->children()) {
        const auto *Widget = qobject_cast<const QWidget *>(Child);
        // Hidden by the program (not merely inside a parent not shown yet).
        if (!Widget || Widget->isWindow() || (Widget->isHidden() && Widget->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            continue;
        const QString Name = ClassNameOf(Widget);
        const QString ChildPath = QStringLiteral("%1/%2[%3]").arg(Path, Name).arg(Seen[Name]++);
        // A parent is appended before its children, so a comparison meets the outermost moved
        // control first.
        Places.append({ChildPath, Widget->geometry()});
        CollectPlaces(Widget, ChildPath, Places);
    }
}

QString Describe(const QRect &R)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
}

} // namespace

void ScrollIntoView(QWidget *Control)
{
    for (QWidget *Parent = Control->parentWidget(); Parent; Parent = Parent->parentWidget()) {
        auto *Area = qobject_cast<QAbstractScrollArea *>(Parent);
        // A memo's own viewport scrolls within the memo: the paper holds it.
        if (!Area || Area->viewport() == Control || Area->verticalScrollBar()->maximum() == 0)
            continue;
        QWidget *Viewport = Area->viewport();
        // Mapping works because the viewport is an ancestor of Control.
        const QPoint Top = Control->mapTo(Viewport, QPoint(0, 0));
        const int Bottom = Top.y() + Control->height();
        const int Margin = 20;
        int Move = 0;
        // With a view 320 high, a control at 300 of height 40 ends at 340, past 300, so Move is
        // 280 and its top lands at 20. Near the end of the range the scroll bar clamps the value
        // and the control stays lower.
        if (Top.y() < Margin || Bottom > Viewport->height() - Margin)
            Move = Top.y() - Margin; // its top near the view's top
        if (Move != 0) {
            Area->verticalScrollBar()->setValue(Area->verticalScrollBar()->value() + Move);
            QApplication::processEvents();
        }
        return;
    }
}

// The leading blank parts the first word from the text already in the memo. There is no
// punctuation, at which a word step could stop and upset the count in DeleteBackTo.
QString LongWords()
{
    return QStringLiteral(" Lajos és Ferenc herceg a Nagy királyi udvari tanácsos Budapesti Kereskedelmi és "
                          "Iparkamara Dunántúli Kirendeltségének Tiszteletbeli Elnöke");
}

bool ChooseFromContextMenu(QWidget *Target, QPoint At, const QString &Item)
{
    bool Chosen = false;
    bool Answered = false;
    // The chosen action may destroy Target; the result is then false even though the item was
    // clicked.
    QPointer<QWidget> Guard(Target);
    // The menu runs a loop of its own: it is answered from inside it, once it
    // is open (the click may pass the event loop before the menu opens).
    std::function<void(int)> Answer = [&](int Tries) {
        auto *Menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!Menu) {
            // No menu yet: try again on the next turn of the event loop, until the tries run out
            // or the caller has given up.
            if (Tries > 0 && !Answered)
                QTimer::singleShot(0, qApp, [&Answer, Tries] { Answer(Tries - 1); });
            return;
        }
        // Set before the click, since it ends the waiting loop below whether or not the item is
        // found.
        Answered = true;
        for (QAction *Action : Menu->actions())
            if (ShownCaption(Action->text()) == Item && Action->isEnabled()) {
                WindowClick(Menu, Menu->actionGeometry(Action).center());
                Chosen = true;
                return;
            }
        // Without a match the menu has to be closed, or a menu run by exec() would never return to
        // the click that opened it.
        Menu->close();
    };
    // Posted before the click, because a menu run by exec() blocks inside that click and only a
    // timer can then reach it.
    QTimer::singleShot(0, qApp, [&Answer] { Answer(20); });
    // Scrolling moves Target, so it comes before the point is mapped to the window.
    ScrollIntoView(Target);
    QWidget *Top = Target->window();
    const QPoint InTop = Target->mapTo(Top, At);
    QTest::mouseClick(Top->windowHandle(), Qt::RightButton, Qt::NoModifier, InTop);
    // A menu shown with popup() lets the click return at once; these rounds then give the timer
    // its turns.
    for (int I = 0; I < 25 && !Answered; ++I)
        QApplication::processEvents();
    Answered = true; // a timer still pending does nothing more
    // Lets a pending timer fire while the locals it refers to still exist.
    QApplication::processEvents();
    return Chosen && Guard;
}

// The result can differ from Text, since a line edit applies its maximum length, mask and
// validator to what is pasted.
QString PasteOverAll(QLineEdit *Edit, const QString &Text)
{
    Edit->setFocus(Qt::OtherFocusReason);
    KeyInWindow(Edit, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(Text);
    KeyInWindow(Edit, Qt::Key_V, Qt::ControlModifier);
    return Edit->text();
}

QString PasteAtEnd(QTextEdit *Area, const QString &Text)
{
    ScrollIntoView(Area);
    QWidget *Viewport = Area->viewport();
    // The click gives the focus; where it puts the caret does not matter, as Ctrl+End follows. In
    // a view 10 high it lands at 5 instead of 8.
    WindowClick(Viewport, QPoint(Viewport->width() / 2, std::min(8, Viewport->height() / 2)));
    QApplication::processEvents();
    KeyInWindow(Area, Qt::Key_End, Qt::ControlModifier);
    QApplication::clipboard()->setText(Text);
    KeyInWindow(Area, Qt::Key_V, Qt::ControlModifier);
    return Area->toPlainText();
}

bool DeleteBackTo(QTextEdit *Area, const QString &Original)
{
    const QString Now = Area->toPlainText();
    if (!Now.startsWith(Original))
        return false;
    // If "Abc" has become "Abc x y", the rest splits into 2 words; two word steps select "x y",
    // one Backspace removes them, and the loop below takes the blank.
    const int Words = Now.mid(Original.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    KeyInWindow(Area, Qt::Key_End, Qt::ControlModifier);
    for (int I = 0; I < Words; ++I)
        KeyInWindow(Area, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    KeyInWindow(Area, Qt::Key_Backspace);
    // The blank before the first word is left alone by the word steps.
    for (int I = 0; I < 3 && Area->toPlainText().size() > Original.size(); ++I)
        KeyInWindow(Area, Qt::Key_Backspace);
    // An exact comparison, so deleting too much fails as well as deleting too little.
    return Area->toPlainText() == Original;
}

TMemoSteps EditMemo(QTextEdit *Memo, bool Highlight, const std::function<void(const QString &Step)> &Check)
{
    TMemoSteps Result;
    if (!Memo->isReadOnly()) {
        const QString Original = Memo->toPlainText();
        // Typed tells that the text changed, not that all of it arrived.
        Result.Typed = PasteAtEnd(Memo, LongWords()) != Original;
        Check(QStringLiteral("long text typed"));
        // A failure is recorded and the steps go on, so Check still sees the layout after it.
        if (!DeleteBackTo(Memo, Original))
            Result.Faults << QStringLiteral("Backspace did not give back «%1» but «%2»").arg(Original, Memo->toPlainText());
        Check(QStringLiteral("long text deleted"));
    }
    if (!Highlight)
        return Result;
    QWidget *Viewport = Memo->viewport();
    const QPoint At(Viewport->width() / 2, Viewport->height() / 2);
    // The viewport is the target, as it is the widget under the pointer. Captions are compared
    // whole, so "Kiemelés" does not match the longer "Kiemelés megszüntetése".
    Result.Highlighted = ChooseFromContextMenu(Viewport, At, QStringLiteral("Kiemelés"));
    if (!Result.Highlighted) {
        Result.Faults << QStringLiteral("its menu offers no «Kiemelés»");
        return Result;
    }
    Check(QStringLiteral("highlighted"));
    // A failure here leaves Highlighted true; it shows in Faults alone.
    if (ChooseFromContextMenu(Viewport, At, QStringLiteral("Kiemelés megszüntetése")))
        Check(QStringLiteral("unhighlighted"));
    else
        Result.Faults << QStringLiteral("its menu offers no «Kiemelés megszüntetése»");
    return Result;
}

QList<TPlace> PlacesUnder(const QWidget *Root)
{
    QList<TPlace> Places;
    CollectPlaces(Root, QString(), Places);
    return Places;
}

QStringList PlaceDifferences(const QList<TPlace> &Now, const QList<TPlace> &Fresh, int Max)
{
    QStringList Lines;
    const qsizetype Count = std::min(Now.size(), Fresh.size());
    for (qsizetype I = 0; I < Count && Lines.size() < Max; ++I) {
        if (Now[I].Path != Fresh[I].Path) {
            Lines << QStringLiteral("%1 stands where the fresh layout has %2").arg(Now[I].Path, Fresh[I].Path);
            return Lines; // the trees part here: what follows cannot be paired
        }
        if (Now[I].Geometry != Fresh[I].Geometry)
            Lines << QStringLiteral("%1 at %2, fresh at %3")
                         .arg(Now[I].Path, Describe(Now[I].Geometry), Describe(Fresh[I].Geometry));
    }
    // Reached with a differing size when the common part has the same paths: 10 controls against
    // 12 adds one line for the two extra.
    if (Lines.size() < Max && Now.size() != Fresh.size())
        Lines << QStringLiteral("%1 controls shown, %2 in the fresh layout").arg(Now.size()).arg(Fresh.size());
    return Lines;
}

} // namespace vktest
