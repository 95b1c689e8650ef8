#pragma once

// The editor of one founding document: the document as one long paper of
// stripes (an opening stripe for the company form, then per chapter a title
// stripe and the chapter's frame), a list of the chapters beside it with live
// state icons that scrolls the paper to a chapter, and the file's life: new
// document, opening with upgrade, saving the clean copy, closing with the
// save question, and keyboard and wheel paging while its tab is in front.

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Intf.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QSplitter;
class TOiletPaper;
class TvkDocument;
class TvkIconHandler;
struct TDocumentSaving;
struct TLOFormDef;
namespace vk::xml {
class Document;
}
namespace Uvk4LOXML {
class TLétesítőOkirat;
}

inline constexpr char16_t SLODokumentumTípusKell[] = u"A dokumentum típusát meg kell adni.";
inline constexpr int CLOListWidth = 450;

class TvkVisualLODoc : public QWidget
{
    Q_OBJECT
public:
    // Brings a loaded document to the current structure; true when it changed
    // it. The default is the founding-document upgrade chain; tests stand in
    // their own (an empty function restores the default).
    using TUpgrader = std::function<bool(vk::xml::Document &Document)>;
    static void SetUpgrader(TUpgrader Upgrader);

    // One item of the chapter list as the tools and tests read it.
    struct TChapterListItem
    {
        QString Caption;
        // The state of the handler behind the item (vksIrrelevant: no icon).
        TvkState State = vksIrrelevant;
        // The image shown: -1 for none, 0 OK, 1 warning, 2 error.
        int ImageIndex = -1;
        // The frame class the chapter table names (the opening stripe's class
        // for the first item).
        QString StripeClass;
        // False: a caption-only stand-in for a frame not built yet.
        bool Built = true;
        // The stripe the item scrolls to (the opening or the chapter title).
        TvkStripe *Stripe = nullptr;
        // The chapter's frame (the opening stripe for the first item).
        TvkStripe *Frame = nullptr;
    };

    explicit TvkVisualLODoc(QWidget *Parent = nullptr);
    ~TvkVisualLODoc() override;

    // False when the document could not be built (tlotUnknown included): the
    // user is told and the window stays empty.
    bool NewEmptyDocument(TLOType LOType);
    bool OpenFile(const QString &Filename);
    bool OpenLOFile(const QString &Filename, const TDocumentInformation &DocumentInformation);
    bool SaveFile();
    bool SaveFileAs();
    bool CloseDocument();
    void StoreCurrentXML();
    TDocumentInformation DocumentInformation() const;
    void HandleEvents(bool Enabled);

    bool DocumentSaved() const;
    TvkState StoredState() const { return FStoredState; }
    TvkDocument *vkDocument() const { return FvkDocument.get(); }
    Uvk4LOXML::TLétesítőOkirat *LétesítőOkirat() const { return FLétesítőOkirat; }
    QString Filename() const { return FFilename; }
    TLOType LOType() const { return FLOType; }

    QList<TChapterListItem> ChapterListItems() const;
    // Scrolls the paper so that the item's stripe comes to the top padding.
    void ScrollToItem(QListWidgetItem *Item);
    void ScrollFocusedControlIntoView();

    TOiletPaper *OiletPaperLO = nullptr;
    QSplitter *SplitterLO = nullptr;
    QListWidget *ListViewLO = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    struct TItemRecord
    {
        QPointer<TvkStripe> Stripe;
        QPointer<TvkStripe> Frame;
        IvkXMLHandlerComponent *Handler = nullptr;
        QString StripeClass;
        bool Built = true;
    };

    TvkStripe *AddLOStripe(TvkStripeClass StripeClass, IvkXMLHandlerComponent *Handler, const QString &Caption);
    TvkStripe *AddLOChapterTitle(IvkXMLHandlerComponent *Handler, const QString &Title);
    // The chapter frame of the named class, or a caption-only stand-in.
    TvkStripe *AddLOFrame(const char *FrameClass, IvkXMLHandlerComponent *Handler);
    void OpenNewForm(const TLOFormDef &Form);
    bool SaveLODocument();
    // The shared save flow over this window's own writing.
    TDocumentSaving Saving();
    void ClearLODocument();
    void ShowLODocument();
    void LODocumentTextChanged(vk::Object *Sender);
    bool HandleAppEvent(QObject *Watched, QEvent *Event);

    QString FFilename;
    std::unique_ptr<TvkDocument> FvkDocument;
    TLOType FLOType = tlotUnknown;
    Uvk4LOXML::TLétesítőOkirat *FLétesítőOkirat = nullptr;
    std::vector<std::unique_ptr<TvkIconHandler>> FIconHandlers;
    std::vector<TItemRecord> FItems;
    TvkState FStoredState = vksIrrelevant;
    bool FHooked = false;
    bool FAligning = false;
};
