#include "UPrinting.h"

#include "PrintTarget.h"
#include "UStripeReferenceList.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Windows' MulDiv: A * B / C rounded to the nearest integer.
int MulDiv(int A, int B, int C)
{
    if (C == 0)
        return -1;
    const long long Product = static_cast<long long>(A) * B;
    const long long Half = (C > 0 ? C : -C) / 2;
    const long long Rounded = (Product >= 0) == (C > 0) ? Product + (C > 0 ? Half : -Half)
                                                        : Product - (C > 0 ? Half : -Half);
    return static_cast<int>(Rounded / C);
}

struct DefaultPrinterHolder
{
    std::unique_ptr<QPrinter> Printer;
    std::unique_ptr<vk::PrinterTarget> Target;
};

DefaultPrinterHolder &DefaultHolder()
{
    static DefaultPrinterHolder Holder;
    return Holder;
}

// The platform printer must go while the application still stands.
void FreeDefaultPrinter()
{
    DefaultHolder().Target.reset();
    DefaultHolder().Printer.reset();
}

} // namespace

TvkPrinter::TvkPrinter() = default;

TvkPrinter::~TvkPrinter()
{
    FCurrentCanvas.reset();
    FCurrentPage.reset();
}

QPrinter *TvkPrinter::DefaultPrinter()
{
    DefaultPrinterHolder &Holder = DefaultHolder();
    if (!Holder.Printer) {
        Holder.Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Holder.Target = std::make_unique<vk::PrinterTarget>(Holder.Printer.get());
        qAddPostRoutine(&FreeDefaultPrinter);
    }
    return Holder.Printer.get();
}

vk::PrintTarget *TvkPrinter::Target()
{
    if (FPrintTarget)
        return FPrintTarget;
    DefaultPrinter();
    return DefaultHolder().Target.get();
}

QString TvkPrinter::PageNumberText(int Number)
{
    return QString::fromUtf16(SPageNumberFormat).replace(QLatin1String("%d"), QString::number(Number));
}

QSize TvkPrinter::FitPageToSheet(const QPoint &PageSize, const QSize &Sheet)
{
    if (Sheet.width() > Sheet.height())
        return QSize(MulDiv(PageSize.x(), Sheet.height(), PageSize.y()), Sheet.height());
    return QSize(Sheet.width(), MulDiv(PageSize.y(), Sheet.width(), PageSize.x()));
}

void TvkPrinter::StartPrinting()
{
    FPrintFromPage = 0;
    FPrintToPage = 0;
    FVirtualPagesCounter = 0;
    FActualPageNumber = 0;
    FCurrentCanvas.reset();
    FCurrentPage.reset();
    FForcedCuts.clear();
    if (!FCounting) {
        Target()->beginJob(QString::fromUtf16(SPrintJobTitle));
        FJobBegun = true;
    }
    FFirstPage = true;
    StartPage();
    PrintHeader();
}

void TvkPrinter::StartPage()
{
    ++FVirtualPagesCounter;
    CountActualPage();
    if (!FCounting) {
        FCurrentPage = std::make_unique<QPicture>();
        FCurrentCanvas = std::make_unique<QPainter>(FCurrentPage.get());
        QFont Font(QString::fromUtf16(SPageFontName));
        Font.setPixelSize(16);
        FCurrentCanvas->setFont(Font);
    }
    FUsedHeight = 0;
    FPageEmpty = true;
}

void TvkPrinter::CountActualPage()
{
    if (!RangeSet() || FVirtualPagesCounter <= FPrintToPage)
        ++FActualPageNumber;
}

void TvkPrinter::PrintHeader()
{
    if (!FFejléc)
        return;
    if (!FCounting && FCurrentCanvas)
        FFejléc->DrawFromTo(*FCurrentCanvas, FPageMargins.Left, FPageMargins.Top, 0, FFejléc->height());
    AddHeaderHeight();
}

void TvkPrinter::AddHeaderHeight()
{
    if (!FFejléc)
        return;
    FUsedHeight += FFejléc->height() + (FFejléc->GetAlignWithMargins() ? FFejléc->GetMargins().Bottom : 0);
}

void TvkPrinter::DrawPageNumber(QPainter &Canvas)
{
    const QRect Band(0, FPageSize.y() - FPageMargins.Bottom, FPageSize.x(), FPageMargins.Bottom);
    Canvas.drawText(Band, Qt::AlignCenter | Qt::TextSingleLine, PageNumberText(FActualPageNumber));
}

void TvkPrinter::EndPage()
{
    if (!FCurrentPage)
        return;
    // Taken over here, so the page is gone in every case, also when playing it fails.
    const std::unique_ptr<QPicture> Page = std::move(FCurrentPage);
    if (const std::unique_ptr<QPainter> Canvas = std::move(FCurrentCanvas)) {
        if (FPageNumbering)
            DrawPageNumber(*Canvas);
        Canvas->end();
    }
    // Under a range the open page holds the last page printed so far; one whose
    // number lies outside the range (the range begins past the document's end)
    // makes no sheet.
    if (RangeSet() && (FActualPageNumber < FPrintFromPage || FActualPageNumber > FPrintToPage))
        return;
    vk::PrintTarget *Sheets = Target();
    if (FFirstPage)
        FFirstPage = false;
    else
        Sheets->newSheet();
    const QSize PageSize(FPageSize.x(), FPageSize.y());
    Sheets->drawPage(*Page, PageSize, FitPageToSheet(FPageSize, Sheets->sheetSize()));
}

bool TvkPrinter::NextPageInRange() const
{
    return !RangeSet() || (FVirtualPagesCounter >= FPrintFromPage && FVirtualPagesCounter <= FPrintToPage - 1);
}

bool TvkPrinter::PageInRange() const
{
    return !RangeSet() || (FVirtualPagesCounter >= FPrintFromPage && FVirtualPagesCounter <= FPrintToPage);
}

void TvkPrinter::SkipPageVirtually()
{
    // The open picture stays and receives the next page that is printed.
    ++FVirtualPagesCounter;
    CountActualPage();
    FUsedHeight = 0;
    AddHeaderHeight();
    FPageEmpty = true;
}

void TvkPrinter::NewPage()
{
    // A page outside the range is only counted, wherever the new page is asked
    // for, so that no sheet leaves the range.
    if (!NextPageInRange()) {
        SkipPageVirtually();
        return;
    }
    EndPage();
    StartPage();
    PrintHeader();
}

int TvkPrinter::GetAvailableHSpace() const
{
    return FPageSize.y() - FPageMargins.Top - FPageMargins.Bottom - FUsedHeight;
}

void TvkPrinter::PrintStripe(TvkStripe *Stripe)
{
    // A stripe without height has nothing to print and takes no page.
    if (!Stripe || Stripe->height() <= 0)
        return;
    FPageEmpty = false;
    Stripe->FillBreakpointsList();
    const int Height = Stripe->height();
    int From = 0;
    int Till = 0;
    do {
        bool Cut = false;
        Till = Stripe->NextBreakpoint(From, GetAvailableHSpace());
        if (Till == 0) {
            NewPage();
            Till = Stripe->NextBreakpoint(From, GetAvailableHSpace());
            if (Till == 0 && From + GetAvailableHSpace() < Height) {
                // No row of the stripe may end the page: it is cut at the
                // sheet's edge and goes on, from the next row, on a new sheet,
                // so nothing is drawn past the printable area or dropped.
                Till = From + std::max(1, GetAvailableHSpace());
                Cut = true;
                FForcedCuts.append({Stripe->ClassType() ? Stripe->ClassType()->Name : QString(), From, Till});
            } else if (Till == 0) {
                Till = Height;
            }
        }
        Till = std::min(Till, Height);
        FPageEmpty = false;
        if (!FCounting && FCurrentCanvas && PageInRange()) {
            const int Top = FPageMargins.Top + FUsedHeight + (Stripe->GetAlignWithMargins() ? Stripe->GetMargins().Top : 0);
            Stripe->DrawFromTo(*FCurrentCanvas, FPageMargins.Left, Top, From, Till);
        }
        FUsedHeight += Till - From;
        // A slice ends at a breakpoint and the next starts a row below it; a
        // cut loses no row. When no row is left, no further (empty) slice
        // starts a page.
        From = Cut ? Till : Till + 1;
    } while (Till < Height && From < Height);
    if (Stripe->GetAlignWithMargins())
        FUsedHeight += Stripe->GetMargins().Top + Stripe->GetMargins().Bottom;
}

void TvkPrinter::PrintStripeOnNewPage(TvkStripe *Stripe)
{
    if (!FPageEmpty)
        NewPage();
    PrintStripe(Stripe);
}

void TvkPrinter::FinishPrinting()
{
    try {
        EndPage();
    } catch (...) {
        FCurrentCanvas.reset();
        FCurrentPage.reset();
        FFejléc = nullptr;
        if (FJobBegun) {
            FJobBegun = false;
            Target()->endJob();
        }
        throw;
    }
    FFejléc = nullptr;
    if (FJobBegun) {
        FJobBegun = false;
        Target()->endJob();
    }
}

int TvkPrinter::GetNumberOfPages(const QList<TvkStripe *> &Stripes) const
{
    TvkPrinter Counter;
    Counter.FCounting = true;
    Counter.FPageSize = FPageSize;
    Counter.FPageMargins = FPageMargins;
    Counter.FFejléc = FFejléc;
    Counter.StartPrinting();
    for (TvkStripe *Stripe : Stripes)
        Counter.PrintStripe(Stripe);
    Counter.FinishPrinting();
    return Counter.FVirtualPagesCounter;
}

int TvkPrinter::GetNumberOfPages(const TStripeReferenceList &Stripes) const
{
    QList<TvkStripe *> Frames;
    for (int I = 0; I < Stripes.Count(); ++I)
        if (TvkStripe *Stripe = Stripes.Items(I)->GetStripe())
            Frames.append(Stripe);
    return GetNumberOfPages(Frames);
}

TvkPrinter &SharedPrinter()
{
    static TvkPrinter Printer;
    return Printer;
}
