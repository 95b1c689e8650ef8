// Building the pages near the view: a court-form paper of 300 pages, each a
// pooled frame with two dozen bound edits, is built (frames only for the
// display window) and scrolled from top to bottom a third of a view at a
// time. Prints the build time, the time per scroll step, how many frames were
// made and the peak memory; never fails on time.

#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4Common.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int CPages = 300;
constexpr int CEditsPerPage = 24;

int g_framesMade = 0;

// A page as the court-form pages are: a tall frame full of edits.
class TBenchPage : public TvkStripe
{
    VK_STRIPE_CLASS(TBenchPage)
public:
    explicit TBenchPage(QWidget *Parent = nullptr) : TvkStripe(Parent)
    {
        ++g_framesMade;
        resize(680, 1060);
        for (int I = 0; I < CEditsPerPage; ++I) {
            auto *Edit = new QLineEdit(this);
            Edit->setGeometry(20 + (I % 2) * 330, 20 + (I / 2) * 80, 300, 26);
            Edit->setFont(DefaultControlFont());
        }
    }
    bool Unassignable() const override { return true; }
};

long PeakResidentKiB()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);

    QString Xml = QStringLiteral("<R>");
    for (int I = 0; I < CPages; ++I)
        Xml += QStringLiteral("<P/>");
    Xml += QStringLiteral("</R>");
    vk::xml::ParseResult Parsed = vk::xml::Document::parseString(Xml);
    if (!Parsed) {
        std::fprintf(stderr, "cannot parse the document\n");
        return 1;
    }
    auto Document = std::make_unique<TvkDocument>(Parsed.document);
    TvkNodeHandler *Root = Document->GetDocumentElementHandler();

    auto *Paper = new TvkPaper();
    Paper->resize(1000, 800);
    Paper->SetPadding({96, 106, 96, 20});
    Paper->show();

    QElapsedTimer Clock;
    Clock.start();
    Paper->DisableUpdate();
    int Position = 0;
    for (int I = 0; I < CPages; ++I) {
        IvkXMLHandlerComponent *Page = Root->AutoChild(QStringLiteral("P"), Position, false, {}, {}, false, {});
        Paper->AppendStripeReferenceOfClass(StripeClassOf<TBenchPage>(), Page, true);
    }
    Paper->EnableUpdate();
    Paper->AutoAdjustPaperSize();
    const double BuildMs = Clock.nsecsElapsed() / 1e6;

    const int Step = std::max(Paper->ClientHeight() / 3, 1);
    std::vector<double> StepMs;
    while (Paper->VertScrollPosition() < Paper->verticalScrollBar()->maximum()) {
        Clock.restart();
        Paper->VertScrollBy(Step);
        App.processEvents(); // the repaint a user would wait for
        StepMs.push_back(Clock.nsecsElapsed() / 1e6);
    }
    std::vector<double> Sorted = StepMs;
    std::sort(Sorted.begin(), Sorted.end());
    double Total = 0;
    for (double Ms : StepMs)
        Total += Ms;
    int Active = 0;
    int Standby = 0;
    Paper->GetStripePool().CountStripes(Active, Standby);

    std::printf("paper_bench: %d pages of %d edits, view %dx%d\n", CPages, CEditsPerPage, Paper->ClientWidth(),
                Paper->ClientHeight());
    std::printf("  build (frames for the display window only): %.1f ms\n", BuildMs);
    if (!StepMs.empty()) {
        std::printf("  scroll steps of %d px: %zu, mean %.3f ms, median %.3f ms, max %.3f ms, total %.1f ms\n", Step,
                    StepMs.size(), Total / StepMs.size(), Sorted[Sorted.size() / 2], Sorted.back(), Total);
    }
    std::printf("  frames made: %d (pool: %d lent, %d on standby)\n", g_framesMade, Active, Standby);
    std::printf("  peak memory (ru_maxrss): %ld KiB\n", PeakResidentKiB());

    delete Paper;
    Document.reset();
    return 0;
}
