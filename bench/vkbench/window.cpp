// The court-form window verbs of vkbench: the page sequence of a request, the
// window opening a file and paging to its end, and page-choice printing to a
// PDF file. They run offscreen; every message the window would show goes to
// standard error (answered OK). See README.md.

#include "VkBench.h"

#include "courtform/editor/PrintChoice.h"
#include "courtform/editor/UPageSequence.h"
#include "courtform/editor/UVisualFirmDoc.h"

#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPaperPaging.h"
#include "framework/widgets/UPrinting.h"

#include "platform/MessagePresenter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <memory>
#include <optional>

using namespace vkbench;

namespace {

// Messages on standard error, each answered with its default button.
class TStderrPresenter final : public vk::MessagePresenter
{
public:
    // Takes over as the presenter for its own lifetime and puts the former one back at the end, so
    // instances must nest. The verbs declare it before the window, which is therefore destroyed
    // while this presenter is still installed.
    TStderrPresenter() : FPrevious(vk::messagePresenter()) { vk::setMessagePresenter(this); }
    ~TStderrPresenter() override { vk::setMessagePresenter(FPrevious); }
    // Prints the text and answers at once, so no box can block a run. With Confirm set, Yes is
    // preferred to OK; a request offering neither, such as one with only Cancel, still gets its
    // default button.
    vk::MessageButton present(const vk::MessageRequest &Request) override
    {
        Fail(OneLine(Request.text));
        ++Shown;
        // A user who goes on: Yes or OK where the question offers it.
        if (Confirm && (Request.buttons & (vk::Yes | vk::Ok)))
            return (Request.buttons & vk::Yes) ? vk::Yes : vk::Ok;
        return Request.defaultButton;
    }
    int Shown = 0;
    bool Confirm = false;

private:
    vk::MessagePresenter *FPrevious;
};

// Counts the sheets it passes on.
class TCountingTarget final : public vk::PrintTarget
{
public:
    // Keeps a reference only, so the inner target must outlive this one.
    explicit TCountingTarget(vk::PrintTarget &Inner) : FInner(Inner) {}
    void beginJob(const QString &Title) override { FInner.beginJob(Title); }
    void newSheet() override { FInner.newSheet(); }
    QSize sheetSize() const override { return FInner.sheetSize(); }
    void drawPage(const QPicture &Page, const QSize &PageSize, const QSize &Size) override
    {
        // The count rises when a page is drawn, not in newSheet, so a sheet begun without a drawn
        // page is not counted.
        ++Sheets;
        FInner.drawPage(Page, PageSize, Size);
    }
    void endJob() override { FInner.endJob(); }
    int Sheets = 0;

private:
    vk::PrintTarget &FInner;
};

// The match is exact and case-sensitive; any other word gives an empty result, which the caller
// turns into the usage text.
std::optional<TDocumentType> ParseKind(const QString &Text)
{
    if (Text == QLatin1String("registration"))
        return dtRegistration;
    if (Text == QLatin1String("change"))
        return dtChange;
    if (Text == QLatin1String("reservation"))
        return dtReservation;
    return std::nullopt;
}

std::unique_ptr<TvkVisualFirmDoc> NewWindow()
{
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1400, 900);
    return Window;
}

// Opens an empty request and walks the paper's own page references, looking up each one's caption
// in the page list. The output is one tab-separated line for each reference: class, group,
// caption.
int CmdPages(const QStringList &Args)
{
    if (Args.size() != 2)
        return Usage();
    bool Ok = false;
    // toInt returns 0 for text that is no number, and 0 is an accepted form, so Ok must be tested
    // as well. The range test keeps the casts to TFirmTypeID below within 0 to MaxFirmTypeID.
    const int Form = Args[0].toInt(&Ok);
    const std::optional<TDocumentType> Kind = ParseKind(Args[1]);
    if (!Ok || Form < 0 || Form > MaxFirmTypeID || !Kind)
        return Usage();
    TStderrPresenter Presenter;
    auto Window = NewWindow();
    switch (*Kind) {
    case dtRegistration:
        Window->OpenEmptyRegDocument(static_cast<TFirmTypeID>(Form));
        break;
    case dtChange:
        Window->OpenEmptyChangeDocument(static_cast<TFirmTypeID>(Form));
        break;
    // ParseKind leaves only the reservation for this case. FORM must still be valid then, but it
    // is not used.
    default:
        Window->OpenEmptyNameResDocument();
        break;
    }
    const QList<TvkVisualFirmDoc::TPageListItem> Items = Window->PageListItems();
    const QStringList Groups = Window->PageListGroups();
    const TStripeReferenceList &List = Window->GetPaper()->GetStripeReferenceList();
    // Carried from one reference to the next, so that a page without an item inherits the group of
    // the page before it. It stays -1, printed as "-", until an item or a header sets it.
    int Group = -1;
    for (int I = 0; I < List.Count(); ++I) {
        TStripeReference *Reference = List.Items(I);
        QString Caption = QStringLiteral("-");
        for (const auto &Item : Items)
            if (Item.Reference == Reference) {
                Caption = Item.Caption;
                Group = Item.Group;
            }
        // A part's header opens the next group; the pages without an item belong to it.
        const QString ClassName = Reference->GetStripeClass()->Name;
        // These tests come after the item lookup, so a header's class overrides the group its item
        // gave.
        if (ClassName == QLatin1String("TvkFejlec") && !Groups.isEmpty())
            Group = 0;
        else if (ClassName == QLatin1String("TvkFejlecAlt"))
            Group = 1;
        else if (ClassName == QLatin1String("TvkFejlecCegf"))
            Group = 2;
        // The bounds test covers headers whose group is not in the list: with two groups, group 2
        // prints "-".
        const QString GroupName = Group >= 0 && Group < Groups.size() ? Groups[Group] : QStringLiteral("-");
        Out(ClassName + QLatin1Char('\t') + GroupName + QLatin1Char('\t') + Caption);
    }
    return 0;
}

int CmdWindow(const QStringList &Args)
{
    if (Args.size() != 1)
        return Usage();
    TStderrPresenter Presenter;
    auto Window = NewWindow();
    Window->show();
    QElapsedTimer Timer;
    Timer.start();
    if (!Window->OpenFile(Args[0]))
        return 1;
    // Handles the events that opening has queued, so that their cost counts in open-ms and not in
    // the first paging step.
    QApplication::processEvents();
    const qint64 OpenMs = Timer.elapsed();
    TvkPaper *Paper = Window->GetPaper();
    // A step's time runs from one call to the next: the first call comes
    // before the first press.
    QList<qint64> StepNs;
    QElapsedTimer StepTimer;
    Timer.restart();
    // The callback records the time since its previous call, so n calls give n - 1 intervals.
    // Calls at 0, 5 and 12 ms record 5 and 7 ms.
    const int Steps = PageDownToEnd(*Paper, [&](QWidget *) {
        if (StepTimer.isValid())
            StepNs.append(StepTimer.nsecsElapsed());
        StepTimer.start();
    });
    const qint64 PagingMs = Timer.elapsed();
    std::sort(StepNs.begin(), StepNs.end());
    // Takes the middle of the sorted times, or the upper of the two middle ones: four values use
    // index 2. Dividing by 1e6 turns nanoseconds into milliseconds.
    const double MedianMs = StepNs.isEmpty() ? 0.0 : StepNs[StepNs.size() / 2] / 1e6;
    Out(QStringLiteral("open-ms: %1").arg(OpenMs));
    Out(QStringLiteral("pages: %1").arg(Paper->GetStripeReferenceList().Count()));
    Out(QStringLiteral("steps: %1").arg(Steps));
    // This mean spreads the whole paging time over the steps, so one slow step raises it while the
    // median hardly moves. Without steps it prints 0.00 instead of dividing by zero.
    Out(QStringLiteral("step-ms: %1").arg(Steps > 0 ? double(PagingMs) / Steps : 0.0, 0, 'f', 2));
    Out(QStringLiteral("step-median-ms: %1").arg(MedianMs, 0, 'f', 2));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

// Opens FILE, pages through it as a user would and saves it through Save As
// to OUT, confirming the question about a faulty document.
int CmdSave(const QStringList &Args)
{
    if (Args.size() != 2)
        return Usage();
    TStderrPresenter Presenter;
    Presenter.Confirm = true;
    auto Window = NewWindow();
    Window->show();
    if (!Window->OpenFile(Args[0]))
        return 1;
    // Paging is done before the timer starts, so save-ms covers the saving alone.
    const int Steps = PageDownToEnd(*Window->GetPaper());
    const QString Target = Args[1];
    // The chooser belongs to the class, not to this window. It replaces the file dialog with the
    // fixed path, held by copy, and is cleared before the result is tested so that a failed save
    // does not leave it installed.
    TvkVisualFirmDoc::SetSaveFileChooser([Target](QWidget *, const QString &) { return Target; });
    QElapsedTimer Timer;
    Timer.start();
    const bool Saved = Window->SaveFileAs();
    const qint64 Ms = Timer.elapsed();
    TvkVisualFirmDoc::SetSaveFileChooser({});
    if (!Saved)
        return 1;
    Out(QStringLiteral("saved: %1").arg(Target));
    Out(QStringLiteral("steps: %1").arg(Steps));
    Out(QStringLiteral("save-ms: %1").arg(Ms));
    for (const QString &Line : Window->GetHistory())
        Out(QStringLiteral("history: %1").arg(OneLine(Line)));
    return 0;
}

int CmdPrint(const QStringList &Args)
{
    if (Args.size() < 2 || Args.size() > 3 || (Args.size() == 3 && Args[2] != QLatin1String("--vat-only")))
        return Usage();
    const bool VatOnly = Args.size() == 3;
    TStderrPresenter Presenter;
    auto Window = NewWindow();
    if (!Window->OpenFile(Args[0]))
        return 1;
    // Tested before the hooks and the print target are installed, so that this return has nothing
    // to undo.
    if (VatOnly && !Window->IsRegRequest())
        return Fail(QStringLiteral("--vat-only needs a registration request"));
    vk::PdfFileTarget Pdf(Args[1]);
    // The counter wraps the PDF target and is declared after it, so it is destroyed first and its
    // reference stays valid.
    TCountingTarget Target(Pdf);
    // The shared printer now points at a local object. The pointer must be reset before this
    // function returns, or later printing would use a dead target.
    SharedPrinter().SetPrintTarget(&Target);
    // Accepts the print dialog unseen, as a user pressing OK would.
    vk::setPrintDialogHook([](vk::PrintDialogRequest &) { return true; });
    // Works the page-choice dialog in place of a user: FormShow alone for the VAT declaration,
    // otherwise the two button handlers in this order.
    TvkVisualFirmDoc::SetPrintChoiceRunner([](TfrmPrintPageChoice &Dialog, bool ApehOnly) {
        if (ApehOnly) {
            Dialog.FormShow();
            return;
        }
        Dialog.BitBtn1Click();
        Dialog.Button3Click();
    });
    QElapsedTimer Timer;
    Timer.start();
    if (VatOnly)
        Window->PrintApeh();
    else
        Window->Print(false);
    const qint64 Ms = Timer.elapsed();
    // Both hooks are process-wide, so they are cleared together with the print target once the job
    // is done.
    TvkVisualFirmDoc::SetPrintChoiceRunner({});
    vk::setPrintDialogHook({});
    SharedPrinter().SetPrintTarget(nullptr);
    Out(QStringLiteral("sheets: %1").arg(Target.Sheets));
    Out(QStringLiteral("ms: %1").arg(Ms));
    return 0;
}

} // namespace

VKBENCH_VERB("pages", "pages FORM KIND  a new request's pages in paper order: class, group, item caption", CmdPages);
VKBENCH_VERB("window", "window FILE  the court-form window opens FILE and pages down to its end", CmdWindow);
VKBENCH_VERB("save", "save FILE OUT  the court-form window opens FILE, pages through it and saves it to OUT as Save As does; prints the file history", CmdSave);
VKBENCH_VERB("print", "print FILE OUT.pdf [--vat-only]  every page (or the VAT declaration) to a PDF file", CmdPrint);
