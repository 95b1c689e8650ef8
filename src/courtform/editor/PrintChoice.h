#pragma once

// Page-choice printing of a court-form request: the pages are listed with
// check boxes, the chosen ones print in the request's order through the
// shared page printer, with the part headers on top and some pages on a
// sheet of their own. Printing uses frames of the dialog's own pool.

#include "framework/model/Uvk4Document.h"
#include "framework/widgets/UStripePool.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class TStripeReference;
class TStripeReferenceList;
class TvkStripe;

inline constexpr char16_t SPrintChoiceCaption[] = u"Rovatok kiválasztása";

// One line of the dialog's list: a copy of a page-list item of the window.
struct TPrintChoiceItem
{
    QString Caption;
    // 0 data sheet, 1 general data, 2 company-form data, 3 name reservation.
    int Group = 0;
    // The state image the item shows; -1 for none.
    int ImageIndex = -1;
    TStripeReference *Reference = nullptr;
};

class TfrmPrintPageChoice : public QDialog
{
    Q_OBJECT
public:
    TfrmPrintPageChoice(TvkDocument *Document, QWidget *Parent = nullptr);
    ~TfrmPrintPageChoice() override;

    TvkDocument *GetvkDocument() const { return FvkDocument; }
    bool GetPrintingApeh() const { return FPrintingApeh; }
    void SetPrintingApeh(bool Value) { FPrintingApeh = Value; }
    // The subtitle the company-form header prints with.
    void SetCompanyFormTitle(const QString &Value) { FCompanyFormTitle = Value; }

    // Adds an item; it starts ticked when it shows a state.
    void AddItem(const TPrintChoiceItem &Item);
    void AssignSRList(TStripeReferenceList *SourceStripeReferenceList);

    int ItemCount() const;
    TPrintChoiceItem Item(int Index) const;
    bool IsChecked(int Index) const;
    void SetChecked(int Index, bool Value);

    int CountPagesToPrint() const;
    // The pages of the last print, in order, each with the page the printer
    // stood on before and after it (headers included).
    struct TPrintedPage
    {
        QString Class;
        int Before = 0;
        int After = 0;
    };
    const QList<TPrintedPage> &PrintLog() const { return FPrintLog; }
    // Told of every page frame right after it printed, while it is still
    // bound: what a print check compares the sheets with.
    using TOnFramePrinted = std::function<void(TvkStripe &Frame, const TPrintedPage &Page)>;
    void SetOnFramePrinted(TOnFramePrinted Value) { FOnFramePrinted = std::move(Value); }
    void DoPrintPages();

    void FormShow();
    void Button3Click();
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    QListWidget *ListView1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button1 = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void ListView1ItemChecked();
    QListWidgetItem *ListItem(int Index) const;
    TStripeReference *FirstReferenceOf(TvkStripeClass Class) const;
    TvkStripe *MaterializePrintFrame(TStripeReference *Reference);
    void ReleasePrintFrame(TvkStripe *Frame);
    void PrintSectionRun(TStripeReference *Reference, bool NewPageFirst);
    void SwitchHeader(TvkStripeClass HeaderClass);
    void PrintItemRun(int Index, bool NewPageFirst);
    void PrintFirstOfClass(TvkStripeClass Class, bool NewPageFirst);
    void PrintDataSheetByPosition();
    void PrintDataSheetByClass();
    void PrintGroup(int Group);
    bool AnyChecked(int Group) const;

    TvkDocument *FvkDocument;
    TStripePool FStripePool;
    TStripeReferenceList *FStripeReferenceList = nullptr;
    bool FPrintingApeh = false;
    QString FCompanyFormTitle;
    TvkStripe *FHeaderFrame = nullptr;
    bool FHeaderPrinted = false;
    QList<TPrintedPage> FPrintLog;
    TOnFramePrinted FOnFramePrinted;
};
