/*
 * Makes labels, icons and memos as children of a given parent, with their geometry already set,
 * and refits a label when its weight changes. ShowBold sets the font of any control and passes a
 * label on to FitLabel, which measures the text again, shifts its neighbours on the line and calls
 * GrowInParent for the change in height. The size a label had before its first refit is kept as a
 * property on the label itself, and later refits shrink back to it.
 */
#include "USZMStripeKit.h"

#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <QFontMetrics>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace szmkit {

QString S(const char16_t *Text)
{
    // A null text gives an empty string, so optional table fields can be passed without a test.
    return Text ? QString::fromUtf16(Text) : QString();
}

TvkLabel *Label(QWidget *Parent, const QString &Text, int Left, int Top, int Width, bool Bold, bool Wrap)
{
    auto *L = new TvkLabel(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    Font.setBold(Bold);
    L->setFont(Font);
    QPalette Palette = L->palette();
    Palette.setColor(QPalette::WindowText, Qt::black);
    L->setPalette(Palette);
    L->SetCaption(Text);
    L->setWordWrap(Wrap);
    L->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics Metrics(Font);
    const int W = Width > 0 ? Width : Metrics.horizontalAdvance(Text) + 2;
    // The wrapped height is measured only when a width is given; a label sized to its text stays
    // one line high.
    const int H = Wrap && Width > 0 ? Metrics.boundingRect(QRect(0, 0, Width, 1000), Qt::TextWordWrap, Text).height()
                                    : Metrics.height();
    L->setGeometry(Left, Top, W, std::max(H, Metrics.height()));
    L->GetPrintSettings()->SetPrintable(true);
    return L;
}

namespace {

// The size a label was laid out with, kept while bold may widen it.
constexpr char CLaidOutSize[] = "vkLaidOutSize";

// The label as wide as its text in its present weight where its line has room
// (what stands beside it moves right, a rule under it widens with it), and as
// high as the text wrapped at that width; never smaller than it was laid out,
// so showing a label that is not highlighted moves nothing.
void FitLabel(TvkLabel *Label)
{
    // The first call records the size, so the label must have its final layout before its weight
    // is first changed.
    QVariant Stored = Label->property(CLaidOutSize);
    if (!Stored.isValid()) {
        Stored = Label->size();
        Label->setProperty(CLaidOutSize, Stored);
    }
    const QSize LaidOut = Stored.toSize();
    const QFontMetrics Metrics(Label->font());
    QString Text = Label->text();
    while (!Text.isEmpty() && Text.back().isSpace())
        Text.chop(1);
    const int Wanted = std::max(LaidOut.width(), Metrics.horizontalAdvance(Text) + 2);
    QWidget *Parent = Label->parentWidget();
    QList<QWidget *> Beside;
    QList<QWidget *> Rules;
    int LineEnd = Label->x() + Label->width();
    // Siblings count as being on the same line when their vertical span overlaps the label's; one
    // that starts exactly at its bottom edge does not.
    for (QObject *Child : Parent->children()) {
        auto *Other = qobject_cast<QWidget *>(Child);
        if (!Other || Other == Label || Other->y() >= Label->y() + Label->height()
            || Other->y() + Other->height() <= Label->y())
            continue;
        if (Other->x() >= Label->x() + Label->width()) {
            Beside << Other;
            LineEnd = std::max(LineEnd, Other->x() + Other->width());
        } else if (Other->x() == Label->x() && Other->width() == Label->width() && Other->height() <= 2) {
            Rules << Other;
        }
    }
    const int Room = Parent->width() - 10 - LineEnd;
    // Widening is limited by the free room, shrinking is not. With a label of 100, a wanted width
    // of 112 and 7 left on the line, Delta is 7 and the text wraps at 107; back in normal weight
    // Delta is -7 and the neighbours return.
    const int Delta = Wanted > Label->width() ? std::min(Wanted - Label->width(), std::max(Room, 0)) : Wanted - Label->width();
    for (QWidget *Other : std::as_const(Beside))
        Other->move(Other->x() + Delta, Other->y());
    const int Width = Label->width() + Delta;
    for (QWidget *Rule : std::as_const(Rules))
        Rule->resize(Width, Rule->height());
    Label->setWordWrap(true);
    const int Height = std::max({LaidOut.height(), Metrics.height(),
                                 Metrics.boundingRect(QRect(0, 0, Width, 100000), Qt::TextWordWrap, Label->text()).height()});
    // The difference is taken while the label still has its old height, so this has to come before
    // the resize; it is negative when the label shrinks.
    GrowInParent(Label, Height - Label->height());
    Label->resize(Width, Height);
}

} // namespace

void ShowBold(QWidget *Control, bool Bold)
{
    if (!Control)
        return;
    QFont Font = Control->font();
    Font.setBold(Bold);
    Control->setFont(Font);
    if (auto *L = dynamic_cast<TvkLabel *>(Control))
        FitLabel(L);
}

TvkInfo *Info(QWidget *Parent, const QStringList &Lines, int Left, int Top)
{
    auto *I = new TvkInfo(Parent);
    I->setGeometry(Left, Top, 16, 16);
    I->SetFormattedHint(Lines);
    return I;
}

TvkMemo *Memo(QWidget *Parent, int Left, int Top, int Width)
{
    auto *M = new TvkMemo(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    M->setFont(Font);
    M->setGeometry(Left, Top, Width, 27);
    M->SetAutoHeight(true);
    return M;
}

void Bind(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control)
{
    if (Handler)
        Handler->SetXMLInputControl(Control);
}

} // namespace szmkit
