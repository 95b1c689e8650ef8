// The founding-document window verbs of vkbench: the chapter list of a
// document, saving through the window, a picture of the window at a chapter,
// and opening a file and paging to its end. They run offscreen; every message
// the window would show goes to standard error (answered with its default).
// SRC is a founding-document file or "--new FORM" (FORM 1..9, the TLOType).
// See README.md.

#include "VkBench.h"

#include "framework/widgets/UPaperPaging.h"

#include "founding/editor/UVisualLODoc.h"

#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/RectShape.h"

#include "platform/MessagePresenter.h"
#include "platform/widgets/FileDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>

#include <memory>

using namespace vkbench;

namespace {

// Takes over the message presenter for its own lifetime and puts the previous one back at the end.
// The verbs create it before the window: messages raised while opening then arrive here, and since
// locals are destroyed in reverse order, it is still installed while the window is torn down.
class TStderrPresenter final : public vk::MessagePresenter
{
public:
    // FPrevious is initialised before the body runs, so it holds the earlier presenter and not
    // this one.
    TStderrPresenter() : FPrevious(vk::messagePresenter()) { vk::setMessagePresenter(this); }
    ~TStderrPresenter() override { vk::setMessagePresenter(FPrevious); }
    vk::MessageButton present(const vk::MessageRequest &Request) override
    {
        // Fail is called for its printing; its return value is dropped, so a message does not
        // decide the verb's exit code.
        Fail(OneLine(Request.text));
        return Request.defaultButton;
    }

private:
    vk::MessagePresenter *FPrevious;
};

// The window on SRC (its first one or two arguments); null when refused.
// Used counts the arguments taken.
std::unique_ptr<TvkVisualLODoc> OpenSource(const QStringList &Args, int &Used)
{
    auto Window = std::make_unique<TvkVisualLODoc>();
    Window->resize(1400, 900);
    if (Args.value(0) == QLatin1String("--new")) {
        Used = 2;
        bool Ok = false;
        const int Form = Args.value(1).toInt(&Ok);
        // The tests run from left to right, so the number is cast to TLOType only once it is known
        // to be within 1 to 9.
        if (!Ok || Form < 1 || Form > 9 || !Window->NewEmptyDocument(TLOType(Form)))
            return nullptr;
        Window->StoreCurrentXML();
        return Window;
    }
    Used = 1;
    // The emptiness test must come first, as Args[0] needs an element to exist.
    if (Args.isEmpty() || !Window->OpenFile(Args[0]))
        return nullptr;
    return Window;
}

// Takes a trailing "--paged" off Args; true when it was there.
bool TakePaged(QStringList &Args)
{
    // Looks at the last argument alone. Verbs call this before they count arguments, so the flag
    // does not disturb the check against Used.
    if (Args.isEmpty() || Args.last() != QLatin1String("--paged"))
        return false;
    Args.removeLast();
    return true;
}

// Shows the window and pages it down to the end of its paper, as a reader would.
void PageThrough(TvkVisualLODoc &Window)
{
    Window.show();
    // Lets the pending show and layout events run before the paper is scrolled.
    QApplication::processEvents();
    Window.HandleEvents(true);
    PageDownToEnd(*Window.OiletPaperLO);
    Window.HandleEvents(false);
}

int CmdChapters(const QStringList &ArgsGiven)
{
    QStringList Args = ArgsGiven;
    const bool Paged = TakePaged(Args);
    TStderrPresenter Presenter;
    int Used = 0;
    auto Window = OpenSource(Args, Used);
    // "--new" with no form after it is a usage error; other failures to open give 1.
    if (!Window)
        return Args.value(0) == QLatin1String("--new") && Args.size() < 2 ? Usage() : 1;
    if (Args.size() != Used)
        return Usage();
    if (Paged)
        PageThrough(*Window);
    // One tab-separated line per chapter. With --paged the list is read after the paging, so the
    // last column reflects the state the paging left behind.
    for (const TvkVisualLODoc::TChapterListItem &Item : Window->ChapterListItems())
        Out(Item.Caption + QLatin1Char('\t') + QLatin1String(StateName(Item.State)) + QLatin1Char('\t') +
            Item.StripeClass + QLatin1Char('\t') + (Item.Built ? QLatin1String("built") : QLatin1String("placeholder")));
    return 0;
}

int CmdSave(const QStringList &ArgsGiven)
{
    QStringList Args = ArgsGiven;
    const bool Paged = TakePaged(Args);
    TStderrPresenter Presenter;
    int Used = 0;
    auto Window = OpenSource(Args, Used);
    if (!Window)
        return 1;
    // Used is 1 for a file and 2 for "--new FORM", so the target is Args[1] in "a.xml out.xml" and
    // Args[2] in "--new 3 out.xml".
    if (Args.size() != Used + 1)
        return Usage();
    const QString Target = Args[Used];
    // Done before the timer starts, so save-ms does not include it.
    if (Paged)
        PageThrough(*Window);
    // Answers the file dialog that Save As would open. The hook is removed before the result is
    // looked at, so it is cleared after a failed save too.
    vk::setSaveFileHook([Target](const vk::SaveFileRequest &) { return Target; });
    QElapsedTimer Timer;
    Timer.start();
    const bool Saved = Window->SaveFileAs();
    const qint64 Ms = Timer.elapsed();
    vk::setSaveFileHook(nullptr);
    if (!Saved)
        return 1;
    Out(QStringLiteral("saved: %1").arg(Target));
    Out(QStringLiteral("save-ms: %1").arg(Ms));
    return 0;
}

int CmdShot(const QStringList &ArgsGiven)
{
    QStringList Args = ArgsGiven;
    const bool Paged = TakePaged(Args);
    TStderrPresenter Presenter;
    int Used = 0;
    auto Window = OpenSource(Args, Used);
    if (!Window)
        return 1;
    if (Args.size() != Used + 2)
        return Usage();
    bool Ok = false;
    const int Index = Args[Used].toInt(&Ok);
    // The number is a row of the window's list, counted from 0: with 12 rows, 0 to 11 are
    // accepted.
    if (!Ok || Index < 0 || Index >= Window->ListViewLO->count())
        return Fail(QStringLiteral("no list item %1").arg(Args[Used]));
    Window->show();
    QApplication::processEvents();
    if (Paged)
        PageThrough(*Window);
    Window->ListViewLO->setCurrentRow(Index);
    Window->ScrollToItem(Window->ListViewLO->item(Index));
    // The selection and the scrolling have to take effect before the window is grabbed, or the
    // picture could show the earlier position.
    QApplication::processEvents();
    if (!Window->grab().save(Args[Used + 1]))
        return Fail(QStringLiteral("cannot write %1").arg(Args[Used + 1]));
    Out(QStringLiteral("item: %1").arg(Window->ListViewLO->item(Index)->text()));
    const TvkStripe *Stripe = Window->ChapterListItems().value(Index).Stripe;
    // A chapter without a stripe prints -1.
    Out(QStringLiteral("stripe-top: %1").arg(Stripe ? Stripe->y() : -1));
    Out(QStringLiteral("scroll: %1 of %2")
            .arg(Window->OiletPaperLO->VertScrollPosition())
            .arg(Window->OiletPaperLO->verticalScrollBar()->maximum()));
    return 0;
}

int CmdWindow(const QStringList &Args)
{
    if (Args.size() != 1)
        return Usage();
    TStderrPresenter Presenter;
    auto Window = std::make_unique<TvkVisualLODoc>();
    Window->resize(1400, 900);
    // The window is already shown when the timer starts, unlike in OpenSource, so open-ms measures
    // opening the file into a visible window together with the events this queues.
    Window->show();
    QElapsedTimer Timer;
    Timer.start();
    if (!Window->OpenFile(Args[0]))
        return 1;
    QApplication::processEvents();
    const qint64 OpenMs = Timer.elapsed();
    // Read before paging. A peak does not fall again, so the difference from the last printed
    // value is what paging added.
    const qint64 OpenPeak = PeakRssKiB();
    Window->HandleEvents(true);
    TOiletPaper *Paper = Window->OiletPaperLO;
    Timer.restart();
    const int Steps = PageDownToEnd(*Paper);
    const qint64 PagingMs = Timer.elapsed();
    Window->HandleEvents(false);
    Out(QStringLiteral("open-ms: %1").arg(OpenMs));
    Out(QStringLiteral("open-peak-rss-kib: %1").arg(OpenPeak));
    Out(QStringLiteral("stripes: %1").arg(Paper->GetStripes().size()));
    Out(QStringLiteral("steps: %1").arg(Steps));
    Out(QStringLiteral("paper-height: %1").arg(Paper->GetPaper()->height()));
    // The average time of a step: 1500 ms over 40 steps prints 37.50. Without any step it prints
    // 0.00 and avoids a division by zero.
    Out(QStringLiteral("step-ms: %1").arg(Steps > 0 ? double(PagingMs) / Steps : 0.0, 0, 'f', 2));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

} // namespace

VKBENCH_VERB("lo-chapters", "lo-chapters SRC [--paged]  the founding-document window's chapter list: caption, state, stripe class, built or placeholder (SRC: FILE or --new FORM)", CmdChapters);
VKBENCH_VERB("lo-save", "lo-save SRC OUT [--paged]  the founding-document window saves SRC to OUT as Save As does (after paging to the end with --paged)", CmdSave);
VKBENCH_VERB("lo-shot", "lo-shot SRC N OUT.png [--paged]  the founding-document window at list item N (0: the opening), after paging to the end with --paged", CmdShot);
VKBENCH_VERB("lo-window", "lo-window FILE  the founding-document window opens FILE and pages down to its end", CmdWindow);
