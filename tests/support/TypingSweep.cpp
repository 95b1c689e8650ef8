/*
 * Types numbered texts into the fields and address lines found on a window's paper and looks for
 * them among the element texts of a saved document. Run works through the untouched widgets in
 * rounds; TypeInto and TypeIntoLine do the typing and put it on record in FFields and FLines, with
 * failed steps in FFaults. ShownButNotSaved compares those records with the saved document, so it
 * tells something only after Run.
 */
#include "TypingSweep.h"

#include "FieldListDriver.h"
#include "InputPaths.h"
#include "WindowInput.h"
#include "XmlPaths.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "platform/xml/Dom.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace vktest {

namespace {

QString TextOf(const QWidget *Field)
{
    if (const auto *Memo = dynamic_cast<const TvkMemo *>(Field))
        return Memo->toPlainText();
    if (const auto *Edit = dynamic_cast<const QLineEdit *>(Field))
        return Edit->text();
    return QString();
}

QString ClassName(const QWidget *W)
{
    const char *Mangled = typeid(*W).name();
    int Status = 0;
    // The demangler allocates its result with malloc, so it is released with free. If demangling
    // fails, the mangled name is used.
    const std::unique_ptr<char, void (*)(void *)> Plain(abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status),
                                                        std::free);
    return QString::fromLatin1(Status == 0 && Plain ? Plain.get() : Mangled);
}

// Click focus is required because the sweep reaches a field by clicking it. Widgets other than
// TvkEdit and TvkMemo count as closed.
bool OpenToTyping(const QWidget *W)
{
    if (!W->isEnabled() || !(W->focusPolicy() & Qt::ClickFocus))
        return false;
    if (const auto *Edit = dynamic_cast<const TvkEdit *>(W))
        return !Edit->isReadOnly();
    if (const auto *Memo = dynamic_cast<const TvkMemo *>(W))
        return !Memo->isReadOnly();
    return false;
}

// Every element text of the document, as written and without outer blanks.
void CollectTexts(const vk::xml::Node &Node, QSet<QString> &Texts)
{
    for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
        if (!Child.isElement())
            continue;
        if (Child.holdsTextValue()) {
            const QString Text = Child.peekText();
            Texts.insert(Text);
            Texts.insert(Text.trimmed());
            // A text of several lines may be kept in its Base64 form (a countersignature).
            const auto Decoded = QByteArray::fromBase64Encoding(Text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            // Only a text that decodes without error adds its decoded form, read as Latin-1; the
            // written form is in the set either way.
            if (!Text.isEmpty() && Decoded)
                Texts.insert(QString::fromLatin1(*Decoded).trimmed());
        } else {
            CollectTexts(Child, Texts);
        }
    }
}

} // namespace

TTypingSweep::TTypingSweep(TSweptWindow Window) : FWindow(std::move(Window)) {}

bool TTypingSweep::Shown(const QWidget *W) const
{
    // The paper hides the stripes far from the view: what counts is what the
    // stripe itself shows.
    const QWidget *Stripe = W;
    while (Stripe->parentWidget() && Stripe->parentWidget() != FWindow.Paper->viewport())
        Stripe = Stripe->parentWidget();
    // isVisibleTo leaves out whether the stripe itself is hidden: a field in a hidden stripe
    // counts as shown, one hidden inside its stripe does not.
    return Stripe == W || W->isVisibleTo(Stripe);
}

QList<QWidget *> TTypingSweep::Untouched() const
{
    QList<QWidget *> Found;
    QWidget *Viewport = FWindow.Paper->viewport();
    for (QWidget *W : Viewport->findChildren<QWidget *>()) {
        // findChildren also returns widgets that are windows of their own or lie inside one; the
        // window() test drops them.
        if (W->window() != FWindow.Window || !Shown(W) || FTouched.contains(W))
            continue;
        if (FWindow.IsAddressLine(W)) {
            Found << W;
            continue;
        }
        if (!OpenToTyping(W))
            continue;
        // A text box inside an address line is left out, since the line itself is listed and typed
        // into through its editor.
        bool InLine = false;
        for (const QWidget *Up = W->parentWidget(); Up && Up != Viewport && !InLine; Up = Up->parentWidget())
            InLine = FWindow.IsAddressLine(Up);
        if (!InLine)
            Found << W;
    }
    // Orders by height first, then from the left: a widget at 40,10 comes before one at 5,30.
    // Widgets at the same point keep the order findChildren gave.
    std::stable_sort(Found.begin(), Found.end(), [Viewport](QWidget *A, QWidget *B) {
        const QPoint PA = A->mapTo(Viewport, QPoint());
        const QPoint PB = B->mapTo(Viewport, QPoint());
        return PA.y() != PB.y() ? PA.y() < PB.y() : PA.x() < PB.x();
    });
    return Found;
}

QString TTypingSweep::NextText(const QWidget *Field)
{
    // The count is shared with TypeIntoLine, so no two typed texts are alike: a first field gets
    // Qx001, or 7001 if it takes numbers. The leading 7 keeps the zeros from being leading ones.
    ++FCount;
    // Short enough for a percentage's five characters; a number field takes digits only.
    if (dynamic_cast<const TvkNumEdit *>(Field))
        return u"7%1"_s.arg(FCount, 3, 10, QChar(u'0'));
    return u"Qx%1"_s.arg(FCount, 3, 10, QChar(u'0'));
}

QString TTypingSweep::Name(const QWidget *W) const
{
    QStringList Chain;
    for (const QWidget *Up = W; Up && Up != FWindow.Paper->viewport(); Up = Up->parentWidget())
        Chain.prepend(ClassName(Up));
    const QPoint At = W->mapTo(FWindow.Paper->viewport(), QPoint());
    // Adding the scroll position gives the height from the top of the paper: a widget 40 below the
    // view's edge with the paper scrolled by 300 is named at 340.
    return Chain.join(u'>') + u" at %1,%2"_s.arg(At.x()).arg(At.y() + FWindow.Paper->verticalScrollBar()->value());
}

void TTypingSweep::TypeInto(QWidget *Field)
{
    const QString Text = NextText(Field);
    FWindow.ScrollIntoView(Field);
    Settle();
    QWidget *Target = Field;
    // A text edit takes mouse presses on its viewport, but the keyboard focus belongs to the edit
    // itself, which is why the check below asks for Field.
    if (auto *Memo = dynamic_cast<QTextEdit *>(Field))
        Target = Memo->viewport();
    // Clicks 8 pixels from the left edge, or in the middle of a field narrower than 16.
    WindowClick(Target, QPoint(std::min(8, Target->width() / 2), Target->height() / 2));
    Settle();
    // Keys go to the window and from there to the focused widget, so typing on would change some
    // other field. The field is not recorded and thus not compared later.
    if (QApplication::focusWidget() != Field) {
        FFaults << Name(Field) + u": a click does not give it the keyboard"_s;
        return;
    }
    WindowKey(Field, Qt::Key_A, Qt::ControlModifier);
    WindowType(Field, Text);
    Settle();
    FFields.append({Field, Text});
}

void TTypingSweep::TypeIntoLine(QWidget *LineWidget)
{
    const TAddressLine Line = FWindow.LineOf(LineWidget);
    const QString Text = u"Zu%1"_s.arg(++FCount, 3, 10, QChar(u'0'));
    QWidget *Editor = Line.Enter();
    if (!Editor) {
        FFaults << Name(LineWidget) + u": a click into the line opens no editor"_s;
        return;
    }
    const TAddressEditorControls C = Line.Controls(Editor);
    WindowClick(C.Street, C.Street->rect().center());
    WindowKey(C.Street, Qt::Key_A, Qt::ControlModifier);
    WindowType(C.Street, Text);
    WindowKey(C.Window, Qt::Key_Return);
    Settle();
    // The editor had the keyboard; the document window is made active again before the next field
    // is clicked.
    QApplication::setActiveWindow(FWindow.Window);
    Settle();
    // The line is recorded even after this fault; ShownButNotSaved passes over it while it does
    // not show the street.
    if (!Line.Line().contains(Text))
        FFaults << Name(LineWidget) + u": the line shows «%1» after «%2» was typed as its street"_s.arg(Line.Line(), Text);
    FLines.append({LineWidget, Line.Line, Text});
}

void TTypingSweep::Run()
{
    // A field another one enables or shows gets its turn in the next round.
    for (int Round = 0; Round < 3; ++Round) {
        // The list is taken anew each round, so later rounds hold only widgets not tried before.
        // The sweep ends when none is left, or after the third round.
        const QList<QWidget *> Fields = Untouched();
        if (Fields.isEmpty())
            break;
        for (QWidget *W : Fields) {
            const QPointer<QWidget> Alive = W;
            // Marked before typing, so a widget that fails its turn is not tried again.
            FTouched << Alive;
            if (!Alive || !Shown(W))
                continue;
            if (FWindow.IsAddressLine(W))
                TypeIntoLine(W);
            else if (OpenToTyping(W))
                TypeInto(W);
        }
    }
}

// Judges by what a field shows now, not by what was typed, since a field may reformat its text.
// Fields that are gone, hidden or blank are passed over.
QStringList TTypingSweep::ShownButNotSaved(const vk::xml::Document &Saved) const
{
    QSet<QString> Texts;
    CollectTexts(Saved.documentElement(), Texts);
    QStringList Lost;
    for (const TField &F : FFields) {
        if (!F.Field || !Shown(F.Field))
            continue;
        const QString Text = TextOf(F.Field);
        if (Text.trimmed().isEmpty() || Texts.contains(Text) || Texts.contains(Text.trimmed()))
            continue;
        // The binding only explains the loss in the message; it has no part in deciding whether
        // the text is lost.
        const auto *Control = dynamic_cast<const TvkXMLInputControlBase *>(F.Field.data());
        const vk::xml::Node Bound = Control ? BoundElement(Control) : vk::xml::Node();
        const QString Where = Bound.isNull() ? u"bound to nothing"_s
                                             : u"bound to %1 holding «%2»"_s.arg(PathOf(Bound), Bound.peekText());
        // The arguments go in with one arg call, so a percent sign in a shown text is not taken
        // for a placeholder.
        Lost << Name(F.Field) + u": shows «%1» (typed «%2»), %3; the saved file holds it nowhere"_s.arg(Text, F.Typed,
                                                                                                        Where);
    }
    for (const TLine &L : FLines) {
        if (!L.Line || !Shown(L.Line))
            continue;
        // The street must be the whole text of some element: Zu005 inside a longer text does not
        // count as saved.
        if (L.Shown().contains(L.Typed) && !Texts.contains(L.Typed))
            Lost << Name(L.Line) + u": the line shows «%1», the saved file holds the street «%2» nowhere"_s.arg(
                                       L.Shown(), L.Typed);
    }
    return Lost;
}

void CheckEveryTypedTextIsSaved(TSweptWindow Window, const std::function<vk::xml::DocumentPtr()> &Save)
{
    TTypingSweep Sweep(std::move(Window));
    Sweep.Run();
    // These checks do not stop the test, so the lost texts are still reported after a failed step.
    EXPECT_TRUE(Sweep.Faults().isEmpty()) << Sweep.Faults().join(u'\n').toStdString();
    // Every chapter has fields: far more than a few were reached.
    EXPECT_GT(Sweep.Fields(), 20);
    EXPECT_GT(Sweep.Lines(), 0);
    const vk::xml::DocumentPtr Saved = Save();
    // Returns here when saving failed, before the null document would be dereferenced below.
    ASSERT_NE(Saved, nullptr);
    const QStringList Lost = Sweep.ShownButNotSaved(*Saved);
    EXPECT_TRUE(Lost.isEmpty()) << Lost.size() << " lost:\n" << Lost.join(u'\n').toStdString();
}

} // namespace vktest
