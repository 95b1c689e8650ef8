/*
 * Builds the editing window for one founding document and keeps the paper, the chapter list and
 * the document in step. NewEmptyDocument and OpenLOFile make the document, OpenNewForm adds the
 * stripes and binds them to its handlers, and ShowLODocument reveals the result; ClearLODocument
 * undoes all of it, also after a failure halfway. FItems joins the list to the paper: a list item
 * carries an index into it, so records are appended and later cleared as a whole, never removed
 * singly. Stripes, icons and records point at handlers inside the document, which therefore has to
 * be destroyed after them. Saving writes a separate clean copy and then marks the live document as
 * stored. Keys and wheel reach the paper through an application-wide event filter that
 * HandleEvents switches.
 */
#include "UVisualLODoc.h"

#include "Uvk4LOChapterTables.h"
#include "Uvk4LOStripes.h"
#include "Uvk4LO_Fejezet_cim.h"

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "upgrade/UpgradeLODoc.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/PressFocus.h"
#include "framework/widgets/UStripeRegistry.h"
#include "framework/widgets/UVisualDocCommon.h"
#include "framework/widgets/Uvk4MemoWithList.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>

using namespace Uvk4LOXML;

namespace {

// The data under this role is an index into FItems, not a pointer, so the vector may reallocate
// while the form is being built.
constexpr int CRoleRecord = Qt::UserRole;

// A function-local static is created at first use, so SetUpgrader works however early it is
// called. The one instance serves every window.
TvkVisualLODoc::TUpgrader &Upgrader()
{
    static TvkVisualLODoc::TUpgrader Instance;
    return Instance;
}

bool RunUpgrade(vk::xml::Document &Document)
{
    if (Upgrader())
        return Upgrader()(Document);
    return UpgradeLODocument(Document);
}

// Number × Numerator / Denominator, rounded half away from zero.
int ScaleRounded(int Number, int Numerator, int Denominator)
{
    // The product is widened first, because two large ints could overflow. The denominator has to
    // be positive. With 601 × 3 / 4 the product is 1803 and Half is 2, so 1805 / 4 gives 451 for
    // 450.75; -601 gives -1805 / 4, which truncates to -451.
    const long long Product = static_cast<long long>(Number) * Numerator;
    const long long Half = Denominator / 2;
    return static_cast<int>(Product >= 0 ? (Product + Half) / Denominator : (Product - Half) / Denominator);
}

} // namespace

void TvkVisualLODoc::SetUpgrader(TUpgrader Value)
{
    Upgrader() = std::move(Value);
}

// --- creation

TvkVisualLODoc::TvkVisualLODoc(QWidget *Parent) : QWidget(Parent)
{
    // OpenNewForm and AddLOFrame look stripe classes up by name, so registration comes before any
    // form can be built.
    RegisterFoundingEditorStripes();
    // The window stays hidden until ShowLODocument, when there is a document to show.
    setVisible(false);
    auto *Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    SplitterLO = new QSplitter(Qt::Horizontal, this);
    SplitterLO->setOpaqueResize(true);
    Layout->addWidget(SplitterLO);

    OiletPaperLO = new TOiletPaper(SplitterLO);
    OiletPaperLO->SetPadding(TMargins{60, 60, 60, 60});
    // The paper width includes the padding on both sides: 666 + 2 × 60 = 786 pixels, which leaves
    // 666 between the paddings.
    OiletPaperLO->SetPaperWidth(666 + 2 * 60);
    ListViewLO = new QListWidget(SplitterLO);
    // The list is never wider than its 450 pixels.
    ListViewLO->setMaximumWidth(CLOListWidth);
    TakeFocusFromItemsOnly(ListViewLO);
    ListViewLO->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewLO->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewLO->setIconSize(QSize(16, 18));
    ListViewLO->setMouseTracking(true);
    ListViewLO->setCursor(Qt::PointingHandCursor);
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(15);
    ListViewLO->setFont(Font);
    QPalette Palette = ListViewLO->palette();
    Palette.setColor(QPalette::Base, Qt::white);
    ListViewLO->setPalette(Palette);
    SplitterLO->addWidget(OiletPaperLO);
    SplitterLO->addWidget(ListViewLO);
    // Extra width goes to the paper alone, since the list has stretch factor 0.
    SplitterLO->setStretchFactor(0, 1);
    SplitterLO->setStretchFactor(1, 0);
    SplitterLO->setSizes({600, CLOListWidth});
    // A click on the item that is already current changes no current item, so this signal is
    // needed to scroll back to a chapter after the paper was moved by hand.
    connect(ListViewLO, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *Item) { vk::guarded([this, Item] { ScrollToItem(Item); }); });
    // This one covers moves with the keyboard. The item is null when nothing is current any more,
    // and ScrollToItem then returns at once.
    connect(ListViewLO, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *Item, QListWidgetItem *) {
        vk::guarded([this, Item] { ScrollToItem(Item); });
    });
}

TvkVisualLODoc::~TvkVisualLODoc()
{
    // The teardown is done by hand because the language would do it in the wrong order: members,
    // the document among them, are destroyed before QWidget deletes the child widgets, so the
    // stripes would outlive the handlers they are bound to.
    HandleEvents(false);
    ClearLODocument();
}

void TvkVisualLODoc::HandleEvents(bool Enabled)
{
    // Repeated calls with the same value do nothing, so installing and removing the filter stay
    // paired.
    if (Enabled == FHooked)
        return;
    FHooked = Enabled;
    if (Enabled)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// --- the stripes

TvkStripe *TvkVisualLODoc::AddLOStripe(TvkStripeClass StripeClass, IvkXMLHandlerComponent *Handler,
                                       const QString &Caption)
{
    TvkStripe *Stripe = StripeClass->Create();
    Stripe->setObjectName(QString());
    OiletPaperLO->AddStripe(Stripe);
    // The stripe's own resize events have to reach eventFilter even while the application-wide
    // filter is off.
    Stripe->installEventFilter(this);
    QListWidgetItem *Item = nullptr;
    if (!Caption.isEmpty()) {
        Item = new QListWidgetItem(Caption, ListViewLO);
        // Frame starts as the stripe itself. That stays true for the opening stripe, while
        // AddLOFrame replaces it for a chapter.
        FItems.push_back(TItemRecord{Stripe, Stripe, Handler, StripeClass->Name, true});
        Item->setData(CRoleRecord, static_cast<int>(FItems.size() - 1));
    }
    if (Handler) {
        Stripe->SetNodeHandler(Handler);
        if (Item) {
            auto IconHandler = std::make_unique<TvkIconHandler>();
            IconHandler->SetLVListItem(Item);
            // The handler is given a raw pointer; the icon object itself is owned by
            // FIconHandlers.
            Handler->StateChangeNotification(IconHandler.get());
            FIconHandlers.push_back(std::move(IconHandler));
        }
    }
    Stripe->AssignControls();
    return Stripe;
}

// Title serves both as the list caption and as the text on the stripe. It must not be empty:
// without a caption no record is appended, and the AddLOFrame call that follows would overwrite
// the previous chapter's record.
TvkStripe *TvkVisualLODoc::AddLOChapterTitle(IvkXMLHandlerComponent *Handler, const QString &Title)
{
    TvkStripe *Stripe = AddLOStripe(StripeClassOf<TvkLOFejezetCim>(), Handler, Title);
    static_cast<TvkLOFejezetCim *>(Stripe)->SetTitle(Title);
    return Stripe;
}

// Completes the last record in FItems, so it has to be called directly after the AddLOChapterTitle
// of the same chapter.
TvkStripe *TvkVisualLODoc::AddLOFrame(const char *FrameClass, IvkXMLHandlerComponent *Handler)
{
    const QString Name = QString::fromLatin1(FrameClass);
    TvkStripe *Frame = nullptr;
    bool Built = true;
    // A class name that yields no class does not stop the form: a placeholder showing the name
    // takes the frame's place, bound to the same handler.
    if (TvkStripeClass Class = RequireStripeClass(Name)) {
        Frame = AddLOStripe(Class, Handler, QString());
    } else {
        Built = false;
        Frame = AddLOStripe(StripeClassOf<TvkLOPlaceholder>(), Handler, QString());
        static_cast<TvkLOPlaceholder *>(Frame)->SetFrameClassName(Name);
    }
    if (!FItems.empty()) {
        FItems.back().Frame = Frame;
        FItems.back().StripeClass = Name;
        FItems.back().Built = Built;
    }
    return Frame;
}

// Turns one form table into stripes. Without a handler for the company form it throws, and the
// catch blocks of NewEmptyDocument and OpenLOFile then clear whatever was built.
void TvkVisualLODoc::OpenNewForm(const TLOFormDef &Form)
{
    TLOParentedNodeHandler *FormHandler = Form.Form(FLétesítőOkirat);
    if (!FormHandler)
        throw vk::Exception(QString::fromUtf16(SLODokumentumTípusKell));
    const QString OpeningName = QString::fromLatin1(Form.OpeningClass);
    TvkStripeClass Opening = RequireStripeClass(OpeningName);
    // The caption has to be non-empty here too, because it makes AddLOStripe append the record
    // that FItems.back() changes below.
    TvkStripe *OpeningStripe = AddLOStripe(Opening ? Opening : StripeClassOf<TvkLOPlaceholder>(), FormHandler,
                                           QString::fromUtf16(Form.OpeningCaption));
    // The list records what the table names, and whether a stand-in took its place.
    FItems.back().StripeClass = OpeningName;
    FItems.back().Built = Opening != nullptr;
    if (!Opening)
        static_cast<TvkLOPlaceholder *>(OpeningStripe)->SetFrameClassName(OpeningName);
    // Title and frame share one handler and are added in pairs, title first; the table's order
    // becomes the order on the paper and in the list.
    for (const TLOChapterDef &Chapter : Form.Chapters) {
        TvkNodeHandler *Handler = Chapter.Handler(FormHandler);
        AddLOChapterTitle(Handler, QString::fromUtf16(Chapter.Caption));
        AddLOFrame(Chapter.FrameClass, Handler);
    }
}

// --- new documents

bool TvkVisualLODoc::NewEmptyDocument(TLOType LOType)
{
    FLOType = LOType;
    try {
        const TLOFormDef *Form = LOFormDef(LOType);
        if (!Form)
            throw vk::Exception(QString::fromUtf16(SLODokumentumTípusKell));
        FvkDocument = NewLODocument(LOType);
        FvkDocument->SetNewDocument(true);
        SetUTF8Encoding(*FvkDocument->GetXMLDocument());
        FLétesítőOkirat = LODocumentRoot(*FvkDocument);
        FvkDocument->SetTitle(QString::fromUtf16(Form->NewTitle));
        // The stripes are added with alignment off and the paper is aligned once at the end. The
        // catch block switches alignment on again if building the form throws.
        OiletPaperLO->DisableAlignment();
        OpenNewForm(*Form);
        OiletPaperLO->EnableAlignment();
        OiletPaperLO->AlignPaper();
        OiletPaperLO->ForceRepairStripePosition();
        ShowLODocument();
        return true;
    } catch (const std::exception &E) {
        // Unlike a silent failure this leaves no empty window behind: the
        // host frees the window on false.
        OiletPaperLO->EnableAlignment();
        ClearLODocument();
        // For an unknown type the user reads the request to give one, whatever was thrown;
        // otherwise the exception's own text is shown.
        ShowErrorMessage(LOType == tlotUnknown ? QString::fromUtf16(SLODokumentumTípusKell) : vk::exceptionText(E));
        return false;
    }
}

// --- opening

bool TvkVisualLODoc::OpenFile(const QString &Filename)
{
    // The open document has to be closed first. If the user backs out of the save question, it
    // stays as it was and the new file is not touched.
    if (FvkDocument && !CloseDocument())
        return false;
    TDocumentInformation Info;
    GetFileInformation(Filename, Info);
    switch (Info.DocumentKind) {
    case dkUnknown:
        ShowFileCorrupt();
        return false;
    case dkLétesítőOkirat:
        return OpenLOFile(Filename, Info);
    // A recognised document of another kind is turned down without a message; the caller has only
    // the false to go by.
    default:
        return false;
    }
}

bool TvkVisualLODoc::OpenLOFile(const QString &Filename, const TDocumentInformation &DocumentInformation)
{
    try {
        vk::xml::ParseResult Parsed = vk::xml::Document::load(Filename);
        if (!Parsed)
            throw vk::Exception(Parsed.error);
        // The upgrade works on the bare XML before BindLODocument, so the handlers are created
        // over the current structure.
        const bool Upgraded = RunUpgrade(*Parsed.document);
        SetUTF8Encoding(*Parsed.document);
        FvkDocument = BindLODocument(Parsed.document);
        // With dtNone the file information names no type, and the bound document keeps the one it
        // has.
        if (DocumentInformation.VKDocumentType != dtNone)
            FvkDocument->SetDocumentType(DocumentInformation.VKDocumentType);
        FLétesítőOkirat = LODocumentRoot(*FvkDocument);
        FLOType = FLétesítőOkirat ? FLétesítőOkirat->GetLOType() : tlotUnknown;
        OiletPaperLO->DisableAlignment();
        // Unlike in NewEmptyDocument, a type without a form is no error here: no stripes are added
        // and opening goes on.
        if (const TLOFormDef *Form = LOFormDef(FLOType))
            OpenNewForm(*Form);
        OiletPaperLO->EnableAlignment();
        OiletPaperLO->AlignPaper();
        FFilename = Filename;
        FvkDocument->SetFilename(Filename);
        FvkDocument->SetTitle(Filename);
        ShowLODocument();
        OiletPaperLO->ForceRepairStripePosition();
        // An upgraded document keeps counting as modified, and so does one
        // that got a derived value as it was read (the Zrt's consent flag):
        // the file does not hold what the window shows, so closing asks to
        // save and the PDF request asks for a save before it uploads.
        if (!Upgraded && !(FLétesítőOkirat && FLétesítőOkirat->DerivedValuesAdded()))
            StoreCurrentXML();
        return true;
    } catch (const EInvalidDocumentVersion &) {
        // This exception is not reported as a corrupt file; apart from that message the two
        // handlers do the same.
        OiletPaperLO->EnableAlignment();
        ClearLODocument();
        return false;
    } catch (const std::exception &) {
        OiletPaperLO->EnableAlignment();
        ClearLODocument();
        ShowFileCorrupt();
        return false;
    }
}

// --- showing, closing

void TvkVisualLODoc::ShowLODocument()
{
    FvkDocument->SetXMLInputErrorsDisplayed(true);
    FvkDocument->SetOnNodeTextChanged(TNotifyEvent(this, &TvkVisualLODoc::LODocumentTextChanged));
    // Called once by hand, so the root's state has been asked for before the first edit.
    LODocumentTextChanged(nullptr);
    OiletPaperLO->AlignPaper();
    for (TvkStripe *Stripe : OiletPaperLO->GetStripes())
        Stripe->setVisible(true);
    OiletPaperLO->ForceRepairStripePosition();
    setVisible(true);
}

// The returned state is dropped; the call is made so that the root evaluates itself after each
// text change.
void TvkVisualLODoc::LODocumentTextChanged(vk::Object *)
{
    if (FLétesítőOkirat)
        FLétesítőOkirat->GetState();
}

// Makes the present content the reference for "modified" and records the root's state at that
// moment. StoredState() therefore lags behind the live state while the user edits.
void TvkVisualLODoc::StoreCurrentXML()
{
    if (!FvkDocument)
        return;
    FvkDocument->StoreCurrentXML();
    FStoredState = FLétesítőOkirat ? FLétesítőOkirat->GetState() : vksIrrelevant;
}

// A new document has no file name yet, so it counts as unsaved even when nothing in it was
// modified.
bool TvkVisualLODoc::DocumentSaved() const
{
    return !FFilename.isEmpty() && FvkDocument && !FvkDocument->IsDocumentModified();
}

bool TvkVisualLODoc::CloseDocument()
{
    // The document is cleared only on true. On false it stays open with everything the user
    // entered.
    const bool Result = AskSaveBeforeClose(FvkDocument.get(), [this] { return SaveFile(); });
    if (Result)
        ClearLODocument();
    return Result;
}

void TvkVisualLODoc::ClearLODocument()
{
    // The window takes the focus while the stripes still exist, so that no control about to be
    // deleted holds it.
    if (focusPolicy() != Qt::NoFocus && isVisible())
        setFocus();
    setVisible(false);
    // The list's pictures and the stripes refer to the document's handlers:
    // they go before the document.
    FIconHandlers.clear();
    // The records go before the list items: if clearing the list still signals a change of item,
    // ScrollToItem finds its index out of range and returns.
    FItems.clear();
    ListViewLO->clear();
    // The loop runs over its own copy of the list, last stripe first, because ExtractStripe takes
    // stripes off the paper meanwhile. Each stripe lets go of its controls before it is deleted,
    // while the handlers are still alive.
    const QList<TvkStripe *> Stripes = OiletPaperLO->GetStripes();
    for (qsizetype I = Stripes.size() - 1; I >= 0; --I) {
        TvkStripe *Stripe = Stripes[I];
        OiletPaperLO->ExtractStripe(Stripe);
        Stripe->UnassignControls();
        delete Stripe;
    }
    // The root belongs to the document, so its pointer is cleared before the document goes.
    // FLOType and FStoredState are not reset here and keep their last values.
    FLétesítőOkirat = nullptr;
    FvkDocument.reset();
    FFilename.clear();
}

TDocumentInformation TvkVisualLODoc::DocumentInformation() const
{
    TDocumentInformation Info;
    if (FvkDocument && FvkDocument->GetXMLDocument())
        GetDocumentInformation(*FvkDocument->GetXMLDocument(), Info);
    return Info;
}

// --- saving

TDocumentSaving TvkVisualLODoc::Saving()
{
    // The shared flow comes back to SaveLODocument for the writing, and that takes its target from
    // FFilename.
    return TDocumentSaving{this, FvkDocument.get(), FFilename, [this] { return SaveLODocument(); }};
}

bool TvkVisualLODoc::SaveFile()
{
    return Saving().Save();
}

bool TvkVisualLODoc::SaveFileAs()
{
    return Saving().SaveAs();
}

bool TvkVisualLODoc::SaveLODocument()
{
    try {
        vk::xml::DocumentPtr Clean;
        // Fills the form-filler data of the live document, makes the clean
        // copy and puts the version comment before its root.
        if (!ExportCleanLODocument(*FvkDocument, Clean) || !Clean)
            throw vk::Exception(QStringLiteral("export"));
        // The clean copy is what reaches the disk; the live document stays bound to the stripes.
        const QString Error = Clean->saveToFile(FFilename);
        if (!Error.isEmpty())
            throw vk::Exception(Error);
        // Reached only after the file was written. A failure above leaves the document modified,
        // so closing it still asks to save.
        StoreCurrentXML();
        FvkDocument->SetFilename(FFilename);
        FvkDocument->SetTitle(FFilename);
        return true;
    } catch (const std::exception &) {
        ShowCannotSave();
        return false;
    }
}

// --- navigation

QList<TvkVisualLODoc::TChapterListItem> TvkVisualLODoc::ChapterListItems() const
{
    QList<TChapterListItem> Result;
    for (int I = 0; I < ListViewLO->count(); ++I) {
        const QListWidgetItem *Item = ListViewLO->item(I);
        const int Index = Item->data(CRoleRecord).toInt();
        if (Index < 0 || Index >= static_cast<int>(FItems.size()))
            continue;
        const TItemRecord &Record = FItems[static_cast<size_t>(Index)];
        TChapterListItem Row;
        Row.Caption = Item->text();
        Row.State = Record.Handler ? Record.Handler->GetState() : vksIrrelevant;
        Row.ImageIndex = -1;
        // Items without a handler have no icon object, so their index stays -1.
        for (const auto &Icon : FIconHandlers)
            if (Icon->GetLVListItem() == Item)
                Row.ImageIndex = Icon->GetImageIndex();
        Row.StripeClass = Record.StripeClass;
        Row.Built = Record.Built;
        Row.Stripe = Record.Stripe;
        Row.Frame = Record.Frame;
        Result.append(Row);
    }
    return Result;
}

// Example: a stripe with Tag 900 and a top padding of 60 sets the scroll position to 840, so the
// stripe appears 60 pixels below the upper edge.
void TvkVisualLODoc::ScrollToItem(QListWidgetItem *Item)
{
    if (!Item)
        return;
    const int Index = Item->data(CRoleRecord).toInt();
    if (Index < 0 || Index >= static_cast<int>(FItems.size()))
        return;
    // The record holds a QPointer, which turns null by itself when the stripe is deleted.
    TvkStripe *Stripe = FItems[static_cast<size_t>(Index)].Stripe;
    if (!Stripe)
        return;
    // The stripe's logical top (its Tag) is its top in the paper's client
    // coordinates plus the scroll position.
    OiletPaperLO->SetVScrollPos(Stripe->GetTag() - OiletPaperLO->GetPadding().Top);
    OiletPaperLO->ForceRepairStripePosition();
}

void TvkVisualLODoc::ScrollFocusedControlIntoView()
{
    QWidget *Focused = QApplication::focusWidget();
    if (Focused && isAncestorOf(Focused))
        OiletPaperLO->AutoScrollInView(Focused);
}

// Serves two installations: one on each stripe, for its resizing, and one on the application, for
// keys and wheel. The resize branch returns false, so the stripe still handles its own event.
bool TvkVisualLODoc::eventFilter(QObject *Watched, QEvent *Event)
{
    // AlignPaper may resize stripes itself; FAligning keeps those events from starting another
    // alignment.
    if (Event->type() == QEvent::Resize && !FAligning) {
        auto *Stripe = qobject_cast<TvkStripe *>(Watched);
        if (Stripe && Stripe->parentWidget() == OiletPaperLO->viewport()) {
            // A stripe changed its height: the paper realigns.
            FAligning = true;
            vk::guarded([this] { OiletPaperLO->AlignPaper(); });
            FAligning = false;
            return false;
        }
    }
    // Stripes send their events here with the hook off as well, so the flag is checked before any
    // paging.
    if (!FHooked)
        return false;
    bool Handled = false;
    vk::guarded([&] { Handled = HandleAppEvent(Watched, Event); });
    return Handled;
}

// Returns true to swallow the event and false to let it travel on to its receiver.
bool TvkVisualLODoc::HandleAppEvent(QObject *Watched, QEvent *Event)
{
    const QEvent::Type Type = Event->type();
    // The filter sees every event of the application, so the cheap type test comes before the
    // widget checks.
    if (Type != QEvent::KeyRelease && Type != QEvent::KeyPress && Type != QEvent::Wheel)
        return false;
    auto *Target = qobject_cast<QWidget *>(Watched);
    if (!Target || !FvkDocument || !isVisible() || !isAncestorOf(Target))
        return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    // When the focus is outside this window, the event's receiver stands in for the focused
    // control.
    QWidget *Focused = QApplication::focusWidget();
    if (!Focused || !isAncestorOf(Focused))
        Focused = Target;
    // A drop-down list keeps its keys and wheel.
    if (qobject_cast<QComboBox *>(Focused) || dynamic_cast<TvkMemoWithList *>(Focused))
        return false;
    switch (Type) {
    case QEvent::KeyRelease: {
        const auto *Key = static_cast<QKeyEvent *>(Event);
        const bool Ctrl = Key->modifiers() & Qt::ControlModifier;
        // A page is three quarters of the window's height, so part of the previous view stays in
        // sight: 800 pixels give a step of 600.
        const int Step = ScaleRounded(height(), 3, 4);
        const int Position = OiletPaperLO->VertScrollPosition();
        switch (Key->key()) {
        case Qt::Key_PageUp:
            OiletPaperLO->SetVScrollPos(Position - Step);
            return true;
        case Qt::Key_PageDown:
            OiletPaperLO->SetVScrollPos(Position + Step);
            return true;
        case Qt::Key_End:
        case Qt::Key_Home:
            // With Ctrl the keys go to the ends of the paper. Without it they belong to the
            // focused control, which is merely brought into view.
            if (Ctrl) {
                OiletPaperLO->SetVScrollPos(Key->key() == Qt::Key_End ? OiletPaperLO->verticalScrollBar()->maximum()
                                                                      : 0);
                return true;
            }
            ScrollFocusedControlIntoView();
            return false;
        default:
            return false;
        }
    }
    case QEvent::KeyPress:
        // A key that carries text is about to change the focused control, so that control is
        // scrolled into view first; the key itself passes on.
        if (!static_cast<QKeyEvent *>(Event)->text().isEmpty())
            ScrollFocusedControlIntoView();
        return false;
    case QEvent::Wheel: {
        if (Target == ListViewLO || ListViewLO->isAncestorOf(Target))
            return false; // the list scrolls itself
        if (Target != OiletPaperLO && !OiletPaperLO->isAncestorOf(Target))
            return true;
        const auto *Wheel = static_cast<QWheelEvent *>(Event);
        const QPoint Angle = Wheel->angleDelta();
        // The horizontal angle is used when the vertical one is zero. An ordinary wheel notch is
        // 120, so the paper moves 240 pixels, upwards for a positive angle.
        const int Delta = Angle.y() != 0 ? Angle.y() : Angle.x();
        if (Wheel->modifiers() & Qt::ShiftModifier)
            OiletPaperLO->horizontalScrollBar()->setValue(OiletPaperLO->HorzScrollPosition() - 2 * Delta);
        else
            OiletPaperLO->SetVScrollPos(OiletPaperLO->VertScrollPosition() - 2 * Delta);
        // Swallowing the event keeps the control under the pointer from reacting to the same wheel
        // turn.
        return true;
    }
    default:
        return false;
    }
}
