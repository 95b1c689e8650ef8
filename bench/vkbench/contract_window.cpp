// The contract-template window verbs of vkbench: a new template's chapter
// list, the window opening a file and paging to its end, printing every
// stripe to a PDF file, and saving through the window. They run offscreen;
// every message box prints "box: " and its text on one line and is answered
// with its default button. See README.md.

#include "VkBench.h"

#include "framework/widgets/UPaperPaging.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/UVisualSZMDoc.h"

#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include "platform/MessagePresenter.h"
#include "platform/widgets/FileDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>

#include <memory>

using namespace vkbench;

namespace {

// Active for exactly as long as the object lives: the constructor takes over the presenter and the
// destructor restores the earlier one. The verbs create it before the window, so it outlives the
// window and also answers boxes raised on closing.
class TBoxPresenter final : public vk::MessagePresenter
{
public:
    TBoxPresenter() : FPrevious(vk::messagePresenter()) { vk::setMessagePresenter(this); }
    ~TBoxPresenter() override { vk::setMessagePresenter(FPrevious); }
    vk::MessageButton present(const vk::MessageRequest &Request) override
    {
        // OneLine keeps a text of several lines on a single output line, so a script can read one
        // box per line.
        Out(QStringLiteral("box: ") + OneLine(Request.text));
        return Request.defaultButton;
    }

private:
    vk::MessagePresenter *FPrevious;
};

// Passes every call on to Inner and counts on the way. It holds only a reference, so Inner must
// live longer than this object.
class TCountingTarget final : public vk::PrintTarget
{
public:
    explicit TCountingTarget(vk::PrintTarget &Inner) : FInner(Inner) {}
    void beginJob(const QString &Title) override { FInner.beginJob(Title); }
    void newSheet() override { FInner.newSheet(); }
    QSize sheetSize() const override { return FInner.sheetSize(); }
    void drawPage(const QPicture &Page, const QSize &PageSize, const QSize &Size) override
    {
        // Counts drawn pages, not newSheet calls; this is the number that ct-print shows as
        // sheets.
        ++Sheets;
        FInner.drawPage(Page, PageSize, Size);
    }
    void endJob() override { FInner.endJob(); }
    int Sheets = 0;

private:
    vk::PrintTarget &FInner;
};

// The stripe classes are registered before the window is constructed. The window is returned
// hidden; OpenTimed shows it.
std::unique_ptr<TvkVisualSZMDoc> NewWindow()
{
    RegisterContractEditorStripes();
    auto Window = std::make_unique<TvkVisualSZMDoc>();
    Window->resize(1277, 900);
    return Window;
}

// The window is never shown here: the list comes from ChapterItems right after the empty document
// is made.
int CmdChapters(const QStringList &Args)
{
    bool Ok = false;
    const int Form = Args.size() == 1 ? Args[0].toInt(&Ok) : 0;
    if (!Ok || Form < vkSZMKft || Form > vkSZM1szZrt)
        return Usage();
    TBoxPresenter Presenter;
    auto Window = NewWindow();
    Window->NewEmptyDocument(static_cast<TvkSZMType>(Form));
    const auto Items = Window->ChapterItems();
    // The three texts are passed in one arg call, which replaces their markers in a single pass; a
    // percent sign followed by a digit inside a caption is therefore not taken for a marker.
    for (qsizetype I = 0; I < Items.size(); ++I)
        Out(QStringLiteral("%1\t%2\t%3\t%4")
                .arg(I)
                .arg(Items[I].Caption, Items[I].StripeClass,
                     Items[I].Built ? QStringLiteral("built") : QStringLiteral("placeholder")));
    return 0;
}

// Opens the file in a shown window; false when refused.
bool OpenTimed(TvkVisualSZMDoc &Window, const QString &Path, qint64 &Ms)
{
    // Showing the window happens before the clock starts. Processing events happens before it is
    // read, so work the opening has queued, such as painting, is part of the time. On refusal Ms
    // keeps its old value.
    Window.show();
    QElapsedTimer Timer;
    Timer.start();
    if (!Window.OpenFile(Path))
        return false;
    QApplication::processEvents();
    Ms = Timer.elapsed();
    return true;
}

int CmdWindow(const QStringList &Args)
{
    if (Args.size() != 1)
        return Usage();
    TBoxPresenter Presenter;
    auto Window = NewWindow();
    qint64 OpenMs = 0;
    // Returns 1 without a text of its own; boxes raised by the window have already been printed by
    // the presenter.
    if (!OpenTimed(*Window, Args[0], OpenMs))
        return 1;
    TOiletPaper *Paper = Window->Paper();
    QElapsedTimer Timer;
    Timer.start();
    // The whole way to the end is timed at once, and the mean per step is worked out below.
    const int Steps = PageDownToEnd(*Paper);
    const qint64 PagingMs = Timer.elapsed();
    Out(QStringLiteral("open-ms: %1").arg(OpenMs));
    Out(QStringLiteral("chapters: %1").arg(Window->ChapterItems().size()));
    Out(QStringLiteral("steps: %1").arg(Steps));
    // A document that needs no paging gives zero steps, so the division is guarded and 0.00 is
    // printed.
    Out(QStringLiteral("step-ms: %1").arg(Steps > 0 ? double(PagingMs) / Steps : 0.0, 0, 'f', 2));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

int CmdPrint(const QStringList &Args)
{
    // The range is all or nothing: with three arguments it would have a start but no end.
    if (Args.size() != 2 && Args.size() != 4)
        return Usage();
    // Both stay 0 when no range is given, and the dialog hook passes them on like that. A given
    // range must start at 1 or later and not run backwards: 3 5 is accepted, 5 3 shows the usage.
    int From = 0;
    int To = 0;
    if (Args.size() == 4) {
        bool OkFrom = false;
        bool OkTo = false;
        From = Args[2].toInt(&OkFrom);
        To = Args[3].toInt(&OkTo);
        if (!OkFrom || !OkTo || From < 1 || To < From)
            return Usage();
    }
    TBoxPresenter Presenter;
    auto Window = NewWindow();
    qint64 OpenMs = 0;
    if (!OpenTimed(*Window, Args[0], OpenMs))
        return 1;
    // Pages go from the shared printer to the counter and on to the PDF file. Declared in this
    // order, the counter is destroyed before the target it refers to.
    vk::PdfFileTarget Pdf(Args[1]);
    TCountingTarget Target(Pdf);
    SharedPrinter().SetPrintTarget(&Target);
    // Takes the place of the print dialog: it fills in the page range and returns true to go
    // ahead.
    vk::setPrintDialogHook([From, To](vk::PrintDialogRequest &Request) {
        Request.fromPage = From;
        Request.toPage = To;
        return true;
    });
    QElapsedTimer Timer;
    Timer.start();
    Window->Print();
    const qint64 Ms = Timer.elapsed();
    vk::setPrintDialogHook({});
    // The shared printer outlives this function while Target is a local, so the pointer must be
    // taken back before returning.
    SharedPrinter().SetPrintTarget(nullptr);
    Out(QStringLiteral("sheets: %1").arg(Target.Sheets));
    Out(QStringLiteral("ms: %1").arg(Ms));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

int CmdSave(const QStringList &Args)
{
    if (Args.size() != 2)
        return Usage();
    TBoxPresenter Presenter;
    auto Window = NewWindow();
    qint64 OpenMs = 0;
    if (!OpenTimed(*Window, Args[0], OpenMs))
        return 1;
    // The trailing underscore keeps the variable from hiding the function Out, which is called
    // further down.
    const QString Out_ = Args[1];
    vk::setSaveFileHook([Out_](const vk::SaveFileRequest &) { return Out_; });
    const bool Saved = Window->SaveFileAs();
    // The hook is removed before the result is tested, so it does not stay installed when the save
    // fails.
    vk::setSaveFileHook({});
    if (!Saved)
        return 1;
    // The history is read after the save and printed one entry per line.
    for (const QString &Line : Window->History())
        Out(QStringLiteral("history: ") + Line);
    return 0;
}

} // namespace

// Fields are separated by tabs, and N counts from 0.
VKBENCH_VERB("ct-chapters", "ct-chapters FORM  a new contract template's chapter list: N, caption, stripe class, built or placeholder", CmdChapters);
VKBENCH_VERB("ct-window", "ct-window FILE  the contract-template window opens FILE and pages down to its end", CmdWindow);
VKBENCH_VERB("ct-print", "ct-print FILE OUT.pdf [FROM TO]  every stripe of a contract template (or a page range) to a PDF file", CmdPrint);
VKBENCH_VERB("ct-save", "ct-save FILE OUT  the window opens FILE and saves it to OUT; prints the file history", CmdSave);
