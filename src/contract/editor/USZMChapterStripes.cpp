/*
 * Lays out one contract chapter as a title with a chapter stripe below it and keeps the frame as
 * high as the two together. A height change of the inner stripe reaches the frame as a resize
 * event or through IncreaseHeightBy; both end in ChapterResized, which sets the height and has the
 * paper stack its stripes again.
 */
#include "USZMChapterStripes.h"

#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include <QEvent>

using namespace Qt::StringLiterals;

TvkSZM_Fejezet::TvkSZM_Fejezet(QWidget *Parent) : TvkStripe(Parent)
{
    resize(CSZMChapterWidth, CSZMChapterTitleHeight);
    setAutoFillBackground(false);
    vkLabel1 = new TvkLabel(this);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(16);
    Font.setBold(true);
    vkLabel1->setFont(Font);
    vkLabel1->setAlignment(Qt::AlignCenter);
    vkLabel1->setWordWrap(true);
    vkLabel1->setGeometry((CSZMChapterWidth - 650) / 2, 0, 650, CSZMChapterTitleHeight);
    vkLabel1->GetPrintSettings()->SetPrintable(true);
    // A page may end between the title and its chapter only where the chapter allows it.
    GetPrintSettings()->SetMightBreakAfter(true);
}

// Takes effect once: a second stripe or a null is ignored. A stripe 200 high makes the frame 50 +
// 200 = 250 high.
void TvkSZM_Fejezet::SetChapterStripe(TvkStripe *Stripe)
{
    if (FChapterStripe || !Stripe)
        return;
    FChapterStripe = Stripe;
    Stripe->setParent(this);
    Stripe->move(0, CSZMChapterTitleHeight);
    resize(width(), CSZMChapterTitleHeight + Stripe->height());
    Stripe->show();
    Stripe->installEventFilter(this);
}

bool TvkSZM_Fejezet::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FChapterStripe && Event->type() == QEvent::Resize)
        ChapterResized();
    return TvkStripe::eventFilter(Watched, Event);
}

void TvkSZM_Fejezet::IncreaseHeightBy(int)
{
    // The chapter stripe has grown already and its resize may have been heard
    // here: adding the growth again would leave blank room, and a shrink
    // taken twice would cut the chapter's last line.
    ChapterResized();
    if (TOiletPaper *Paper = TOiletPaper::PaperOfStripeParent(parentWidget())) {
        Paper->AlignPaper();
        Paper->ForceRepairStripePosition();
    }
}

void TvkSZM_Fejezet::ChapterResized()
{
    if (!FChapterStripe)
        return;
    const int Wanted = CSZMChapterTitleHeight + FChapterStripe->height();
    // A growth heard by both routes is taken once, because the second call finds the height
    // already right.
    if (height() == Wanted)
        return;
    resize(width(), Wanted);
    if (TOiletPaper *Paper = TOiletPaper::PaperOfStripeParent(parentWidget()))
        Paper->AlignPaper();
}

TvkSZMPlaceholderStripe::TvkSZMPlaceholderStripe(QWidget *Parent) : TvkStripe(Parent)
{
    resize(CSZMChapterWidth, 24);
    GetPrintSettings()->SetMightBreakAfter(true);
}

void TvkSZMPlaceholderStripe::SetCaption(const QString &Caption)
{
    if (Caption.isEmpty())
        return;
    // The label is made with the first caption that is not empty, and the stripe grows from 24 to
    // 50 to hold it; later captions only change the text.
    if (!FCaption) {
        FCaption = new TvkLabel(this);
        QFont Font(u"Times New Roman"_s);
        Font.setPixelSize(19);
        Font.setBold(true);
        FCaption->setFont(Font);
        FCaption->setAlignment(Qt::AlignCenter);
        FCaption->setGeometry(0, 10, CSZMChapterWidth, 30);
        FCaption->GetPrintSettings()->SetPrintable(true);
        resize(CSZMChapterWidth, 50);
    }
    FCaption->SetCaption(Caption);
}
