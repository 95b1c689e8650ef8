#pragma once

// The page printer: documents are printed as a sequence of stripes cut into
// slices at their breakpoints whenever the rest does not fit on the current
// page. Every page is recorded as a picture of PageSize logical pixels (800 x
// 1122) and then stretched onto the sheet of the print target. A header
// stripe may head every page, a page number sit in the bottom margin, and a
// page range be printed while the pages before it are still counted.
//
// Calling order:
//
//     TvkPrinter &P = SharedPrinter();
//     P.SetPageNumbering(true);         // and SetFejléc(Header) for a header
//     P.StartPrinting();
//     P.SetPrintFromPage(3); P.SetPrintToPage(4);   // when a range is wanted
//     try {
//         for (TvkStripe *S : Stripes)  // visible while printed
//             P.PrintStripe(S);         // or PrintStripeOnNewPage / NewPage
//     } catch (...) { P.FinishPrinting(); throw; }
//     P.FinishPrinting();

#include "Uvk4Stripe.h"

#include <QList>
#include <QPicture>
#include <QPoint>
#include <QPointer>

#include <memory>

class QPainter;
class QPrinter;
class TStripeReferenceList;

namespace vk {
class PrintTarget;
}

inline constexpr char16_t SPrintJobTitle[] = u"Vendrik - Dokumentum";
// An en dash, a blank, the number, a blank, an en dash.
inline constexpr char16_t SPageNumberFormat[] = u"– %d –";
inline constexpr char16_t SPageFontName[] = u"Times New Roman";

struct TPageMargins
{
    int Top = 60;
    int Bottom = 90;
    int Left = 60;
    int Right = 60; // kept, not used in drawing
};

class TvkPrinter
{
public:
    TvkPrinter();
    TvkPrinter(const TvkPrinter &) = delete;
    TvkPrinter &operator=(const TvkPrinter &) = delete;
    ~TvkPrinter();

    // Where the sheets go (not owned); nil: the platform's default printer.
    vk::PrintTarget *GetPrintTarget() const { return FPrintTarget; }
    void SetPrintTarget(vk::PrintTarget *Value) { FPrintTarget = Value; }
    // The platform's printer behind the default target, made on first use.
    QPrinter *DefaultPrinter();

    void StartPrinting();
    void PrintStripe(TvkStripe *Stripe);
    // Starts a new page first unless nothing is printed on the current one.
    void PrintStripeOnNewPage(TvkStripe *Stripe);
    void NewPage();
    void PrintHeader();
    // Prints the open page and ends the job; forgets the header. Run it in every case.
    void FinishPrinting();

    int GetAvailableHSpace() const;
    // The pages printing these stripes one after the other takes, header included.
    int GetNumberOfPages(const QList<TvkStripe *> &Stripes) const;
    int GetNumberOfPages(const TStripeReferenceList &Stripes) const;

    TvkStripe *GetFejléc() const { return FFejléc; }
    void SetFejléc(TvkStripe *Value) { FFejléc = Value; }
    QPoint GetPageSize() const { return FPageSize; }
    void SetPageSize(const QPoint &Value) { FPageSize = Value; }
    const TPageMargins &GetPageMargins() const { return FPageMargins; }
    void SetPageMargins(const TPageMargins &Value) { FPageMargins = Value; }
    int GetPrintFromPage() const { return FPrintFromPage; }
    void SetPrintFromPage(int Value) { FPrintFromPage = Value; }
    int GetPrintToPage() const { return FPrintToPage; }
    void SetPrintToPage(int Value) { FPrintToPage = Value; }
    bool GetPageNumbering() const { return FPageNumbering; }
    void SetPageNumbering(bool Value) { FPageNumbering = Value; }
    bool RangeSet() const { return FPrintFromPage >= 1 && FPrintToPage >= FPrintFromPage; }

    // The pages started in the job (printed or skipped) and the number of the current one.
    int GetVirtualPagesCounter() const { return FVirtualPagesCounter; }
    int GetActualPageNumber() const { return FActualPageNumber; }
    int GetUsedHeight() const { return FUsedHeight; }

    // A stripe band that had to be cut at a sheet's edge because no row of it
    // within a whole sheet may end a page: a fault of that stripe's layout.
    struct TForcedCut
    {
        QString StripeClass;
        int From;
        int Till;
    };
    // The cuts of the current (or last) job.
    const QList<TForcedCut> &GetForcedCuts() const { return FForcedCuts; }

    // The page number text: "– 3 –".
    static QString PageNumberText(int Number);
    // The size a page of PageSize gets on a sheet: the sheet's width on a
    // portrait sheet, its height on a landscape one, proportions kept.
    static QSize FitPageToSheet(const QPoint &PageSize, const QSize &Sheet);

private:
    vk::PrintTarget *Target();
    void StartPage();
    void EndPage();
    void CountActualPage();
    void DrawPageNumber(QPainter &Canvas);
    void AddHeaderHeight();
    void SkipPageVirtually();
    bool NextPageInRange() const;
    bool PageInRange() const;

    QPointer<TvkStripe> FFejléc;
    TPageMargins FPageMargins;
    std::unique_ptr<QPicture> FCurrentPage;
    std::unique_ptr<QPainter> FCurrentCanvas;
    QPoint FPageSize{800, 1122};
    int FUsedHeight = 0;
    bool FFirstPage = true;
    bool FPageEmpty = true;
    int FPrintToPage = 0;
    int FPrintFromPage = 0;
    int FVirtualPagesCounter = 0;
    bool FPageNumbering = false;
    int FActualPageNumber = 0;

    vk::PrintTarget *FPrintTarget = nullptr;
    bool FJobBegun = false;
    // Cuts pages as printing does without drawing anything (the page count).
    bool FCounting = false;
    QList<TForcedCut> FForcedCuts;
};

// The one printer of the program.
TvkPrinter &SharedPrinter();
