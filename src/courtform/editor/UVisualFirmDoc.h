#pragma once

// The window of one court-form request (registration, change registration or
// name reservation): the request's pages on the court-form paper with a list
// of pages beside it, and the file's life: new request, opening with upgrade,
// import of a register extract, saving the clean copy with its history,
// closing with the save question, the save reminder, page-choice printing and
// keyboard and wheel paging.

#include "courtform/editor/USectionContinuation.h"
#include "courtform/model/Uvk4XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/widgets/UVisualDocCommon.h"
#include "framework/widgets/Uvk4Paper.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QSplitter;
class QTimer;
class TfrmPrintPageChoice;

enum TDocMode : std::uint8_t { dmNone, dmRegister, dmChange, dmReserve };

inline constexpr char16_t SÚjCégbejegyzésiKérelem[] = u"Új cégbejegyzési kérelem";
inline constexpr char16_t SÚjVáltozásbejegyzésiKérelem[] = u"Új változásbejegyzési kérelem";
inline constexpr char16_t SÚjNévfoglalásiKérelem[] = u"Új névfoglalási kérelem";
inline constexpr char16_t SMentésHistory[] = u"Mentés: ";

inline constexpr int CSaveReminderQuietMs = 900000;
inline constexpr int CSaveReminderWarningMs = 7000;

class TvkVisualFirmDoc : public QWidget
{
    Q_OBJECT
public:
    // One row of the page list.
    struct TPageListItem
    {
        QString Caption;
        int Group = -1;
        TStripeReference *Reference = nullptr;
        // The state image shown; -1 for none.
        int ImageIndex = -1;
    };

    // Picks the file to save to; empty for Cancel. The default asks with the
    // platform's dialog (XML files, overwrite prompt).
    using TSaveFileChooser = std::function<QString(QWidget *Parent, const QString &Suggested)>;
    static void SetSaveFileChooser(TSaveFileChooser Chooser);
    // Shows the page-choice dialog (modal, or the invisible VAT-only road);
    // tests replace it to work the dialog themselves.
    using TPrintChoiceRunner = std::function<void(TfrmPrintPageChoice &Dialog, bool ApehOnly)>;
    static void SetPrintChoiceRunner(TPrintChoiceRunner Runner);

    explicit TvkVisualFirmDoc(QWidget *Parent = nullptr);
    ~TvkVisualFirmDoc() override;

    void OpenEmptyRegDocument(TFirmTypeID FirmTypeID);
    void OpenEmptyChangeDocument(TFirmTypeID FirmTypeID);
    void OpenEmptyNameResDocument();
    bool OpenFile(const QString &Filename);
    bool OpenAndConvertFile(const QString &Filename);
    bool SaveFile();
    bool SaveFileAs();
    bool CloseDocument();
    void StoreCurrentXML();
    void Print(bool ApehOnly);
    void PrintApeh() { Print(true); }

    Uvk4XMLGenerator::TJogiKépviselőAdatai *JogiKépviselőAdatai();
    bool IsRegRequest() const { return FDocumentMode == dmRegister; }
    bool IsChangeRequest() const { return FDocumentMode == dmChange; }
    TDocumentInformation DocumentInformation() const;
    void HandleEvents(bool Enabled);

    bool ShouldShowSaveWarning();
    void StepSaveWarningState();
    void SaveWarningClicked(vk::Object *Sender);
    bool ShowingSaveWarning() const { return FShowingSaveWarning; }
    QTimer *GetSaveTimer() const { return TmrSaveTimer; }
    // The quiet and warning phases (tests shorten them).
    void SetSaveWarningIntervals(int QuietMs, int WarningMs);
    // The shell's handler of the reminder's tick; none: the window steps itself.
    void SetOnSaveTimer(const TNotifyEvent &Value) { FOnSaveTimer = Value; }

    QString GetFilename() const { return FFilename; }
    TvkDocument *GetvkDocument() const { return FvkDocument; }
    TDocMode GetDocumentMode() const { return FDocumentMode; }
    TvkPaper *GetPaper() const { return FPaper; }
    const QStringList &GetHistory() const { return FHistory; }
    Uvk4XMLGenerator::TCégbejegyzésiKérelem *CégbejegyzésiKérelem() const { return FCégbejegyzésiKérelem; }
    Uvk4XMLGenerator::TVáltozásbejegyzésiKérelem *VáltozásbejegyzésiKérelem() const
    {
        return FVáltozásbejegyzésiKérelem;
    }

    // The page list without its group rows, top to bottom.
    QList<TPageListItem> PageListItems() const;
    // The group headers, by GroupID.
    QStringList PageListGroups() const { return FGroups; }
    QListWidget *ListView1 = nullptr;

    // Page-list clicks: the page comes to the top of the view.
    void ScrollToItem(QListWidgetItem *Item);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void NewRequestXML(TDocumentType Kind, TFirmTypeID FirmTypeID);
    bool LoadAndUpgrade(const QString &Filename, vk::xml::DocumentPtr XML);
    void BuildPages(TDocumentType Kind, TFirmTypeID FirmTypeID);
    void BuildRegistrationRequest(TFirmTypeID FirmTypeID);
    void BuildChangeRequest(TFirmTypeID FirmTypeID);
    void BuildNameReservationRequest();
    bool WriteDocumentFile();
    QString GetSaverText();
    void ReadHistory();
    void ShowDocument();
    void DocumentTextChanged(vk::Object *Sender);
    void ClearDocument();
    // A failed load or import: pages, list and document go.
    void DropFailedDocument();
    bool RootHasWarningOrError();
    void ShowSaveWarning();
    void HideSaveWarning();
    void ScrollActiveControlInView(QWidget *Active);
    IvkXMLHandlerComponent *RootHandler() const;

    // The page sequence.
    void BuildRegDataSheetPages();
    void BuildChangeDataSheetPages();
    void BuildGeneralPages(TDocumentType Kind, TFirmTypeID FirmTypeID);
    void BuildFirmTypePages(TDocumentType Kind, TFirmTypeID FirmTypeID);
    void BuildNameResPages(IvkXMLHandlerComponent *RootHandler);
    TvkStripe *AppendPageStripe(TvkStripeClass StripeClass, IvkXMLHandlerComponent *NodeHandler, int ListIndex);
    TStripeReference *AppendSectionPage(TvkStripeClass StripeClass, IvkXMLHandlerComponent *NodeHandler,
                                        int GroupID, const QString &Caption);
    TStripeReference *AppendRovatPages(TvkStripeClass StripeClass, TRovat *Rovat, int GroupID,
                                       const QString &Caption);
    void AppendHeader(TvkStripeClass StripeClass, TDocumentType Kind, const QString &Subtitle = QString());
    int AddListGroup(const QString &Header);
    QListWidgetItem *AddListItemToGroup(const QString &Caption, int GroupID);
    int AddListItem(const QString &Caption, int GroupID);
    void SetItemReference(QListWidgetItem *Item, TStripeReference *Reference);
    void CreateListIconHandler(QListWidgetItem *Item, IvkXMLHandlerComponent *SectionNodeHandler);
    TvkIconHandler *IconHandlerOfItem(const QListWidgetItem *Item) const;

    QString FFilename;
    std::vector<std::unique_ptr<TvkIconHandler>> FIconHandlerList;
    QStringList FHistory;
    vk::xml::Node FFileInfoNode;
    TvkDocument *FvkDocument = nullptr;
    TDocMode FDocumentMode = dmNone;
    bool FShowingSaveWarning = false;
    TvkPaper *FPaper = nullptr;
    QSplitter *Splitter1 = nullptr;
    QTimer *TmrSaveTimer = nullptr;
    TNotifyEvent FOnSaveTimer;
    int FQuietMs = CSaveReminderQuietMs;
    int FWarningMs = CSaveReminderWarningMs;
    bool FHooked = false;
    Uvk4XMLGenerator::TCégbejegyzésiKérelem *FCégbejegyzésiKérelem = nullptr;
    Uvk4XMLGenerator::TVáltozásbejegyzésiKérelem *FVáltozásbejegyzésiKérelem = nullptr;
    std::unique_ptr<TSectionContinuation> FContinuation;
    QStringList FGroups;
    QString FCompanyFormTitle;
};
