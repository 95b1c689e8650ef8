#include "USZMStripeKit.h"

#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QFontMetrics>

using namespace Qt::StringLiterals;

namespace szmkit {

QString S(const char16_t *Text)
{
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
    const int H = Wrap && Width > 0 ? Metrics.boundingRect(QRect(0, 0, Width, 1000), Qt::TextWordWrap, Text).height()
                                    : Metrics.height();
    L->setGeometry(Left, Top, W, std::max(H, Metrics.height()));
    L->GetPrintSettings()->SetPrintable(true);
    return L;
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
