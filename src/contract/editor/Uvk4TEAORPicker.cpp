/*
 * Turns the activities of a court-form request into one-line choices and splits the chosen line
 * back into code and name. Each filling method gathers pairs of line and prefix length, and
 * SetLines sorts them, drops empty and repeated ones and stores the rest in two parallel lists.
 * The edit's change handler looks its text up in those lists, so a filling has to come before a
 * choice. The toolbar is a separate small window that places itself beside a reference control;
 * its button is a public member and is not connected here.
 */
#include "Uvk4TEAORPicker.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/FieldPlacement.h"
#include "framework/widgets/Uvk4EditWithList.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Element children alone, so comments and text between entries are passed over. A null node gives
// an empty list, which lets a failed findChild be passed straight in.
QList<vk::xml::Node> Children(const vk::xml::Node &Node)
{
    QList<vk::xml::Node> Result;
    if (Node.isNull())
        return Result;
    for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling())
        if (Child.isElement())
            Result.append(Child);
    return Result;
}

// A missing element reads as an empty string, so ActivityLine treats it like an element without
// text.
QString Trimmed(const vk::xml::Node &Node)
{
    return Node.isNull() ? QString() : Node.peekText().trimmed();
}

// "code name" with the code's length plus one, the name alone with 0, or the
// code alone with its length plus one. An entry with neither is no activity to
// copy: its line is empty, and an empty line is never offered.
std::pair<QString, int> ActivityLine(const QString &Code, const QString &Name)
{
    const QString C = Code.trimmed();
    const QString N = Name.trimmed();
    // Prefix 0 tells the change handler that the whole line is a name.
    if (C.isEmpty())
        return {N, 0};
    // The one extra character is the blank between the two parts: "1234" with "Pék" gives "1234
    // Pék" and 5. Without a name the line stays "1234", shorter than its prefix 5, and that is how
    // the change handler knows a code standing alone.
    const int Prefix = static_cast<int>(C.size()) + 1;
    return {N.isEmpty() ? C : C + u" "_s + N, Prefix};
}

// The code element is a parameter because the request keeps its code in TEÁOR25 and the template
// in TEÁOR_08, while the name element is the same in both.
std::pair<QString, int> LineOf(const vk::xml::Node &Entry, const QString &CodeElement)
{
    return ActivityLine(Trimmed(Entry.findChild(CodeElement)),
                        Trimmed(Entry.findChild(u"TevékenységiKörMegnevezés"_s)));
}

} // namespace

// --- the toolbar

TvkTEAORToolbar::TvkTEAORToolbar(QWidget *Parent) : QWidget(Parent)
{
    setWindowTitle(u"Bemásolás..."_s);
    setAutoFillBackground(true);
    sbtnLaunchTEAORPicker = new QToolButton(this);
    sbtnLaunchTEAORPicker->setAutoRaise(true);
    sbtnLaunchTEAORPicker->setText(u"Tevékenységi kör bemásolása"_s);
    FitCaption();
}

void TvkTEAORToolbar::FitCaption()
{
    // 166 x 25 at the designed font; a wider font widens the button and the
    // toolbar with it, else the centred caption is cut at both ends.
    const QSize Hint = sbtnLaunchTEAORPicker->sizeHint();
    const int Width = std::max(166, Hint.width());
    const int Height = std::max(25, Hint.height());
    sbtnLaunchTEAORPicker->setGeometry(4, 4, Width, Height);
    setFixedSize(Width + 8, Height + 8);
}

void TvkTEAORToolbar::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    // The button pointer is null until the constructor has made the button, and a change event may
    // arrive before that.
    if (sbtnLaunchTEAORPicker && (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange))
        FitCaption();
}

void TvkTEAORToolbar::AlignToReferenceControl()
{
    AlignNow();
    // Entering the control may scroll the paper once the toolbar is placed:
    // place it again when that is done.
    QTimer::singleShot(0, this, &TvkTEAORToolbar::AlignNow);
}

void TvkTEAORToolbar::AlignNow()
{
    // The QPointer turns null when the control is destroyed, which can also happen between the
    // first placing and the one queued by the timer.
    if (!FReferenceControl)
        return;
    // Hidden while it is moved, then given back its former visibility, so aligning never shows a
    // toolbar that was hidden.
    const bool Visible = isVisible();
    hide();
    PlaceBesideField(this, FReferenceControl, 0);
    setVisible(Visible);
}

// The close is refused and turned into a hide, so the same toolbar can be shown again.
void TvkTEAORToolbar::closeEvent(QCloseEvent *Event)
{
    Event->ignore();
    hide();
}

// --- the picker

TvkTEAORPicker::TvkTEAORPicker(QWidget *Parent) : QDialog(Parent)
{
    setWindowTitle(u"Tevékenység kiválasztása"_s);
    setFixedSize(601, 75);
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Qt::white);
    setPalette(Palette);
    QFont Font(u"Tahoma"_s);
    Font.setPixelSize(11);
    setFont(Font);
    vkEditWithList1 = new TvkEditWithList(this);
    vkEditWithList1->setGeometry(8, 8, 585, 21);
    vkEditWithList1->SetReadOnly(true);
    vkEditWithList1->setCursor(Qt::ArrowCursor);
    Button1 = new QPushButton(u"OK"_s, this);
    Button1->setGeometry(222, 42, 75, 25);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button2 = new QPushButton(u"Mégse"_s, this);
    Button2->setGeometry(303, 42, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    vkEditWithList1->SetOnChange(TNotifyEvent(
        nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { vk::guarded([this] { vkEditWithList1Change(); }); })));
}

void TvkTEAORPicker::SetLines(QList<std::pair<QString, int>> Lines)
{
    // Stable, so of several equal lines the first in source order comes first and is the one the
    // loop below keeps, with its prefix length.
    std::stable_sort(Lines.begin(), Lines.end(),
                     [](const auto &A, const auto &B) { return QString::localeAwareCompare(A.first, B.first) < 0; });
    FLines.clear();
    FPrefixLengths.clear();
    for (const auto &Line : Lines) {
        if (Line.first.isEmpty() || FLines.contains(Line.first))
            continue;
        // Both lists grow together; the change handler uses one index for both, so they must stay
        // the same length.
        FLines.append(Line.first);
        FPrefixLengths.append(Line.second);
    }
    vkEditWithList1->SetLines(FLines);
    vkEditWithList1->SetButtonVisible(true);
}

void TvkTEAORPicker::FillListFromTevékenységiKörList(const TTevékenységiKörList &List)
{
    QList<std::pair<QString, int>> Lines;
    for (const TRTevékenységiKör &Entry : List)
        Lines.append(ActivityLine(Entry.TEÁOR, Entry.Megnevezés));
    SetLines(Lines);
}

void TvkTEAORPicker::FillListFromXML(const vk::xml::Node &RequestRoot, const vk::xml::Node &TemplateRoot)
{
    QList<std::pair<QString, int>> Lines;
    // A CégbejegyzésiKérelem wins; the other kind of request is looked for when there is none.
    // With neither, no lines are gathered and the list ends up empty.
    vk::xml::Node Request = RequestRoot.isNull() ? vk::xml::Node() : RequestRoot.findChild(u"CégbejegyzésiKérelem"_s);
    if (Request.isNull() && !RequestRoot.isNull())
        Request = RequestRoot.findChild(u"VáltozásbejegyzésiKérelem"_s);
    if (!Request.isNull()) {
        const vk::xml::Node General = Request.findChild(u"ÁltalánosAdatok"_s);
        const vk::xml::Node Activities = General.isNull() ? vk::xml::Node() : General.findChild(u"CégTevékenységiKöre"_s);
        for (const vk::xml::Node &Entry : Children(Activities)) {
            if (Entry.localName() != u"Alrovat" && Entry.localName() != u"Alrovat1")
                continue;
            // Both spellings of a true XML boolean count as deleted.
            const QString Deleted = Entry.attribute(u"Törölve"_s);
            if (Deleted == u"true" || Deleted == u"1")
                continue;
            if (Entry.findChild(u"TevékenységiKörMegnevezés"_s).isNull())
                continue;
            Lines.append(LineOf(Entry, u"TEÁOR25"_s));
        }
    }
    // What the template holds already is not offered.
    QStringList Held;
    const vk::xml::Node General = TemplateRoot.isNull() ? vk::xml::Node() : TemplateRoot.findChild(u"ÁltalánosAdatok"_s);
    const vk::xml::Node Activities = General.isNull() ? vk::xml::Node() : General.findChild(u"CégTevékenységiKöre"_s);
    if (!Activities.isNull()) {
        QList<vk::xml::Node> Entries;
        const vk::xml::Node Main = Activities.findChild(u"Főtevékenység"_s);
        if (!Main.isNull())
            Entries.append(Main);
        for (const vk::xml::Node &Entry : Children(Activities.findChild(u"Felsorolás"_s)))
            if (Entry.localName() == u"Alrovat")
                Entries.append(Entry);
        for (const vk::xml::Node &Entry : Entries)
            if (!Entry.findChild(u"TevékenységiKörMegnevezés"_s).isNull())
                Held.append(LineOf(Entry, u"TEÁOR_08"_s).first);
    }
    // Compared as whole lines: a held "1234 Pék" removes that line but leaves "1235 Pék" on offer.
    Lines.removeIf([&](const auto &Line) { return Held.contains(Line.first); });
    SetLines(Lines);
}

// Sets the text and nothing more; the split into code and name is the work of
// vkEditWithList1Change.
void TvkTEAORPicker::Choose(const QString &Line)
{
    vkEditWithList1->SetText(Line);
}

void TvkTEAORPicker::vkEditWithList1Change()
{
    const QString Text = vkEditWithList1->GetText();
    const qsizetype Index = FLines.indexOf(Text);
    const int N = Index >= 0 ? FPrefixLengths.at(Index) : 0;
    // "1234 Pék" with N = 5 gives "1234 ", trimmed to the code, and "Pék" as the name.
    if (N > 0 && N < Text.size()) {
        FTEÁOR = Text.left(N).trimmed();
        FMegnevezés = Text.mid(N).trimmed();
    } else if (N > 0) {
        // A code without a name: the code stays a code.
        FTEÁOR = Text.trimmed();
        FMegnevezés.clear();
    } else {
        FTEÁOR.clear();
        FMegnevezés = Text;
    }
    // A text that is not among the offered lines lands in FMegnevezés as it is, but cannot be
    // accepted.
    Button1->setEnabled(Index >= 0);
}
