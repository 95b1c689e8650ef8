#pragma once

// The tabbed document area of the main window: at most one court-form request
// and, beside it, at most one contract template or founding document. It makes
// and frees their windows, routes the file commands to the window in front,
// shows the page tabs only while two documents are open, warns when the two
// name different company forms, and hands the second document to the court-
// form dual pickers.

#include "UDocumentWindow.h"

#include "framework/widgets/UDocumentHost.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class TvkPageControl;
class TvkStripe;

class TvkVisualDocument : public QWidget, public IvkDocumentHost
{
public:
    explicit TvkVisualDocument(QWidget *Parent = nullptr);
    ~TvkVisualDocument() override;

    bool IsVKDocumentOpen() const { return FvkVisualFirmDoc != nullptr; }
    bool IsSZMDocumentOpen() const { return FvkVisualSZMDoc != nullptr; }
    bool IsLODocumentOpen() const { return FvkVisualLODoc != nullptr; }
    bool IsDocumentOpen() const { return IsVKDocumentOpen() || IsSZMDocumentOpen() || IsLODocumentOpen(); }

    IvkDocumentWindow *vkVisualFirmDoc() const { return FvkVisualFirmDoc.get(); }
    IvkDocumentWindow *vkVisualSZMDoc() const { return FvkVisualSZMDoc.get(); }
    IvkDocumentWindow *vkVisualLODoc() const { return FvkVisualLODoc.get(); }

    // A window that lets an exception escape while opening is freed before the
    // exception goes on to the caller.
    bool OpenKérelem(const QString &Filename);
    void OpenEmptyVKDocument(TDocumentType DocumentType, TFirmTypeID FirmTypeID);
    bool ImportFile(const QString &Filename);
    bool OpenSZM(const QString &Filename);
    void OpenEmptySZMDocument(TvkSZMType SZMType);
    bool OpenLO(const QString &Filename);
    void OpenEmptyLODocument(TLOType LOType);

    // Each false when the user cancelled a save question.
    bool CloseActiveDocument();
    bool CloseAllDocuments();
    bool CloseVKDocument();
    bool CloseSZMDocument();
    bool CloseLODocument();

    bool SaveFile();
    bool SaveFileAs();
    void PrintActiveDocument();
    void SZMSetPrintTEAOR(bool PrintTEAOR);

    // What the activity inputs of the second document ask.
    QWidget *HostWidget() override { return this; }
    bool HasRequestActivities() const override;
    void AddRequestActivities(TTevékenységiKörList &List) const override;
    TvkDocument *FoundingDocument() const override;

    TvkPageControl *PageControl() const { return vkPageControl1; }
    QWidget *TabSheet1 = nullptr; // "Kérelem"
    QWidget *TabSheet2 = nullptr; // "Szerződésminta"
    QWidget *TabSheet3 = nullptr; // "Alapító okirat"
    QWidget *ActivePage() const;
    // Brings a page to the front as the program does (no change event).
    void SetActivePage(QWidget *Page);
    // Whether the page's tab can be seen.
    bool TabShown(QWidget *Page) const;
    // The window of the document in front, or null.
    IvkDocumentWindow *FrontWindow() const;
    // What Tab goes through in the area, in order: the tab bar while it shows,
    // then the page list and the paper of the document in front.
    QList<QWidget *> TabParts() const;
    // The keyboard goes into the document in front: to the field of its paper
    // that last had it, else to its first field, brought into view.
    void FocusFrontDocument();

    // The page control's change: the area's own handler, then this one.
    std::function<void()> OnChange;
    void vkPageControl1Change();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    enum TSlot { slRequest, slTemplate, slFounding };
    std::unique_ptr<IvkDocumentWindow> &Slot(TSlot Which);
    const std::unique_ptr<IvkDocumentWindow> &Slot(TSlot Which) const
    {
        return const_cast<TvkVisualDocument *>(this)->Slot(Which);
    }
    QWidget *PageOf(TSlot Which) const;
    IvkDocumentWindow *EnsureWindow(TSlot Which);
    void FreeWindow(TSlot Which);
    // OpenFile on a slot's window: freed on failure or exception.
    bool OpenInSlot(TSlot Which, const std::function<bool(IvkDocumentWindow &)> &Open);
    bool CloseSlot(TSlot Which);
    void UpdateTabs();
    void WarnOnFirmFormMismatch();
    void vkPageControl1Resize();
    // The slot whose page is in front, holding a document; none when no page is.
    std::optional<TSlot> FrontSlot() const;
    void RememberField(QWidget *Now);
    // A page of the control hidden or shown: the switch between documents.
    void PageHidden(QWidget *Page);
    void PageShown(QWidget *Page);
    // The field that last had the keyboard on the slot's paper, when it still
    // stands where it stood; nil otherwise.
    QWidget *LastField(TSlot Which) const;

    TvkPageControl *vkPageControl1 = nullptr;
    std::unique_ptr<IvkDocumentWindow> FvkVisualFirmDoc;
    std::unique_ptr<IvkDocumentWindow> FvkVisualSZMDoc;
    std::unique_ptr<IvkDocumentWindow> FvkVisualLODoc;
    QWidget *FActiveTab = nullptr;
    bool FSettingPage = false;
    // Per slot, the field of its paper that last had the keyboard, with the
    // frame it stood in and the frame's node handler then: a court-form frame
    // given back to the pool may come back showing another page.
    struct TLastField
    {
        QPointer<QWidget> Field;
        QPointer<TvkStripe> Frame;
        const void *Handler = nullptr;
    };
    TLastField FLastField[3];
};
