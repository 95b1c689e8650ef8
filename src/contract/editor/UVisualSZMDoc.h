#pragma once

// The window of one contract template: the opening stripe and one chapter
// frame per chapter of its company form on a long scrolling paper, a list of
// the chapters beside it, and the file's life: a new template, opening with
// the upgrade and the legacy-format notice, saving the clean copy with its
// file history, printing every stripe, closing with the save question, and
// keyboard and wheel paging while the window is in front.

#include "contract/editor/USZMChapters.h"

#include "framework/model/UCounterSigner.h"
#include "framework/model/UDocumentInformation.h"

#include "platform/xml/Dom.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QSplitter;
class TOiletPaper;
class TvkDocument;
class TvkIconHandler;
struct TDocumentSaving;
class TvkStripe;
class TvkSZM_Fejezet;

namespace Uvk4SZM {
class TSzerződésminta;
}

inline constexpr char16_t SÚjSzerződésminta[] = u"Új szerződésminta";
inline constexpr char16_t SSZMMentésHistory[] = u"Mentés: ";
inline constexpr int CSZMListWidth = 450;

class TvkVisualSZMDoc : public QWidget
{
    Q_OBJECT
public:
    // One row of the chapter list.
    struct TChapterItem
    {
        QString Caption;
        // The class the table names, and whether it was registered (else a placeholder stands in).
        QString StripeClass;
        bool Built = false;
        // The chapter stripe (the opening stripe for row 0).
        TvkStripe *Stripe = nullptr;
    };

    explicit TvkVisualSZMDoc(QWidget *Parent = nullptr);
    ~TvkVisualSZMDoc() override;

    void NewEmptyDocument(TvkSZMType Type);
    bool OpenFile(const QString &Path);
    bool SaveFile();
    bool SaveFileAs();
    bool CloseDocument();
    void Print();
    void SetPrintTEAOR(bool PrintTEAOR);
    void StoreCurrentXML();
    void FillCounterSigner(const TCounterSigner &Signer);
    // Left untouched while no document is open.
    void DocumentInformation(TDocumentInformation &Info) const;
    void HandleEvents(bool Enabled);

    TvkDocument *vkDocument() const { return FvkDocument; }
    QString Filename() const { return FFilename; }
    Uvk4SZM::TSzerződésminta *Szerződésminta() const { return FSzerződésminta; }
    const QStringList &History() const { return FHistory; }
    TOiletPaper *Paper() const { return OiletPaper1; }
    QListWidget *ListView1 = nullptr;
    QList<TChapterItem> ChapterItems() const { return FItems; }

    // Chapter-list navigation: the item's stripe comes to the top of the view.
    void ScrollToItem(QListWidgetItem *Item);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool OpenSZMFile(const QString &Path, const TDocumentInformation &Info);
    void LayOut(TvkSZMType Type);
    void WireChapters(TvkSZMType Type);
    TvkStripe *AddOpeningStripe(const TSZMChapterTable &Table);
    TvkStripe *AddChapter(const TSZMChapterDef &Chapter);
    TvkSZM_Fejezet *AddChapterFrame(const QString &Caption, TvkStripe *Stripe);
    QListWidgetItem *AddListItem(const QString &Caption, TvkStripe *Stripe, const QString &Class, bool Built);
    TvkStripe *MakeStripe(const QString &ClassName, const QString &PlaceholderCaption, bool &Built);
    bool WriteDocumentFile();
    // The shared save flow over this window's own writing.
    TDocumentSaving Saving();
    void ReadFileInfo();
    void ShowDocument();
    void NodeTextChanged(vk::Object *Sender);
    void ClearDocument();
    void ScrollFocusedIntoView();
    TvkStripe *ChapterOfClass(const QString &ClassName) const;

    QString FFilename;
    TvkDocument *FvkDocument = nullptr;
    Uvk4SZM::TSzerződésminta *FSzerződésminta = nullptr;
    std::vector<std::unique_ptr<TvkIconHandler>> FIconHandlerList;
    QStringList FHistory;
    vk::xml::Node FFileInfoNode;
    QList<TChapterItem> FItems;
    TOiletPaper *OiletPaper1 = nullptr;
    QSplitter *Splitter1 = nullptr;
    bool FHooked = false;
};
