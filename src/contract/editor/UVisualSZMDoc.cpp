/*
 * Shows one contract template as a scrolling paper of chapter stripes beside a clickable chapter
 * list, and carries it through creating, opening, saving, printing and closing. Creating and
 * opening both set up a TvkDocument, take its root handler and let LayOut make the stripes and
 * list items from the chapter table of the company form; ShowDocument then hooks text changes and
 * makes the widget visible. FItems and the list items hold plain stripe pointers, so ClearDocument
 * empties both before it deletes the stripes, and deletes the stripes before the document whose
 * handlers they use. An application-wide event filter turns paging keys and the wheel into
 * scrolling of the paper.
 */
#include "UVisualSZMDoc.h"

#include "USZMChapterStripes.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"
#include "upgrade/UpgradeSZMDoc.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/VerString.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/PressFocus.h"
#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/UStripeRegistry.h"
#include "framework/widgets/UVisualDocCommon.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4MemoWithList.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>

#include <cmath>

using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// List items carry their stripe under this role as a plain address; AddListItem writes it and
// StripeOf reads it back.
constexpr int CRoleStripe = Qt::UserRole;

// A null item gives null, and so does an item without data, since an unset value reads as address
// 0. The item does not own the stripe: the address holds only while the stripe lives.
TvkStripe *StripeOf(const QListWidgetItem *Item)
{
    return Item ? reinterpret_cast<TvkStripe *>(Item->data(CRoleStripe).value<quintptr>()) : nullptr;
}

} // namespace

// --- creation

TvkVisualSZMDoc::TvkVisualSZMDoc(QWidget *Parent) : QWidget(Parent)
{
    // The widget stays hidden until ShowDocument has a document laid out to show.
    setVisible(false);
    resize(1277, 304);
    auto *Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setHandleWidth(10);
    Splitter1->setOpaqueResize(true);
    Layout->addWidget(Splitter1);

    OiletPaper1 = new TOiletPaper(Splitter1);
    OiletPaper1->SetPadding(TMargins{60, 60, 60, 60});
    ListView1 = new QListWidget(Splitter1);
    // The splitter never lets the chapter list grow beyond its designed width.
    ListView1->setMaximumWidth(CSZMListWidth);
    TakeFocusFromItemsOnly(ListView1);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setIconSize(QSize(18, 18));
    ListView1->setMouseTracking(true);
    ListView1->setStyleSheet(u"QListWidget { background: white; } QListWidget::item:hover { text-decoration: underline; }"_s);
    QFont Font(u"Arial"_s);
    Font.setPixelSize(15);
    ListView1->setFont(Font);
    ListView1->setCursor(Qt::PointingHandCursor);
    // Adding the two widgets again fixes their order: index 0 is the paper, index 1 the list. The
    // stretch factors and sizes below go by these indexes, so only the paper takes up extra width
    // when the window grows.
    Splitter1->addWidget(OiletPaper1);
    Splitter1->addWidget(ListView1);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({600, CSZMListWidth});
    // Both signals are needed. Clicking the chapter that is already current changes no current
    // item, yet must bring the reader back to it; moving through the list by keyboard changes the
    // current item without a click.
    connect(ListView1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *Item) { vk::guarded([this, Item] { ScrollToItem(Item); }); });
    connect(ListView1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *Item, QListWidgetItem *) {
        vk::guarded([this, Item] { ScrollToItem(Item); });
    });
    HandleEvents(true);
}

// The filter comes off first because eventFilter reads FvkDocument and the paper, which are taken
// apart here.
TvkVisualSZMDoc::~TvkVisualSZMDoc()
{
    HandleEvents(false);
    // The stripes refer to the document's handlers: they go first.
    FIconHandlerList.clear();
    for (TvkStripe *Stripe : OiletPaper1->GetStripes())
        delete Stripe;
    delete FvkDocument;
    FvkDocument = nullptr;
}

// FHooked mirrors whether the filter is installed, so asking twice for the same state does
// nothing. Installed on the application object, the filter sees the events of other windows too,
// and eventFilter has to sort them out itself.
void TvkVisualSZMDoc::HandleEvents(bool Enabled)
{
    if (Enabled == FHooked)
        return;
    FHooked = Enabled;
    if (Enabled)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// --- a new template

void TvkVisualSZMDoc::NewEmptyDocument(TvkSZMType Type)
{
    // Clears without offering to save; unlike OpenFile, this path asks nothing, so a caller who
    // wants the question must run CloseDocument first.
    if (FvkDocument)
        ClearDocument();
    vk::xml::DocumentPtr XML = vk::xml::Document::create();
    SetUTF8Encoding(*XML);
    FvkDocument = new TvkDocument(XML);
    FvkDocument->SetNewDocument(true);
    FSzerződésminta = InitContractTemplateDocument(FvkDocument, SZMFirmFormWord(Type));
    FvkDocument->SetTitle(QString::fromUtf16(SÚjSzerződésminta));
    FFileInfoNode = FindFileInfoNode(*XML);
    FHistory.clear();
    LayOut(Type);
    // A new template follows its edits as an opened one does.
    ShowDocument();
    OiletPaper1->ForceRepairStripePosition();
    // Taken last, so the stored state already includes whatever laying out and showing wrote into
    // the XML, and only later edits differ from it.
    FvkDocument->StoreCurrentXML();
}

// --- opening

bool TvkVisualSZMDoc::OpenFile(const QString &Path)
{
    // The open document is closed before the new file is examined. If the user refuses to close,
    // it stays as it was; if the new file is then rejected, no document is left open.
    if (FvkDocument && !CloseDocument())
        return false;
    TDocumentInformation Info;
    GetFileInformation(Path, Info);
    switch (Info.DocumentKind) {
    case dkUnknown:
        ShowFileCorrupt();
        return false;
    case dkSzerződésminta:
        return OpenSZMFile(Path, Info);
    // Documents of another kind are refused without a message; only an unrecognised file is
    // reported as corrupt.
    default:
        return false;
    }
}

// Loads and upgrades the XML, wraps it in a document, then lays it out and shows it. Any failure
// on the way ends in ClearDocument, so a half-opened template never remains.
bool TvkVisualSZMDoc::OpenSZMFile(const QString &Path, const TDocumentInformation &Info)
{
    bool Upgraded = false;
    try {
        const vk::xml::ParseResult Parsed = vk::xml::Document::load(Path);
        if (!Parsed)
            throw vk::Exception(Parsed.error);
        vk::xml::DocumentPtr XML = Parsed.document;
        // Must be read before the upgrade, as the history line added below names the version the
        // file came with.
        const QString OldVersion = GetDocumentVersion(*XML);
        Upgraded = UpgradeSZMDocument(*XML);

        // Stored in the member at once, so that ClearDocument in the handlers below can free it if
        // a later step throws.
        FvkDocument = new TvkDocument(XML);
        FFileInfoNode = FindFileInfoNode(*XML);
        // Has to precede AddUpdatedHistory: it empties FHistory first and would wipe the upgrade
        // line.
        ReadFileInfo();
        if (Upgraded)
            AddUpdatedHistory(OldVersion, FHistory);
        if (Info.VKDocumentType != dtNone)
            FvkDocument->SetDocumentType(Info.VKDocumentType);
        SetUTF8Encoding(*XML);
        FSzerződésminta = GetContractTemplateRootHandler(FvkDocument);
        // The company form as the upgraded document names it.
        TDocumentInformation Current;
        GetDocumentInformation(*XML, Current);
        // If the upgraded XML names no company form, the one found when the file was first
        // examined decides the chapters.
        LayOut(Current.SZMDocumentType != vkSZMUndefined ? Current.SZMDocumentType : Info.SZMDocumentType);
        FFilename = Path;
        FvkDocument->SetFilename(Path);
        FvkDocument->SetTitle(Path);
        ShowDocument();
        OiletPaper1->ForceRepairStripePosition();
    } catch (const EInvalidDocumentVersion &) {
        // Kept ahead of the general handler so that a version refusal ends without the
        // corrupt-file message.
        ClearDocument();
        return false;
    } catch (const std::exception &) {
        ClearDocument();
        ShowFileCorrupt();
        return false;
    }
    // An upgraded template counts as modified and is offered for saving on close.
    if (!Upgraded)
        FvkDocument->StoreCurrentXML();
    ShowLegacyFormatNotice();
    return true;
}

// Fills FHistory from the file-info comment. The list is emptied first, so each early return
// leaves an empty history and not that of the previous document.
void TvkVisualSZMDoc::ReadFileInfo()
{
    FHistory.clear();
    if (FFileInfoNode.isNull())
        return;
    const QString Text = FFileInfoNode.peekText();
    // Two markers and at most 24 characters between them hold no history.
    if (Text.size() - 2 * SFileInfoMarker.size() <= 24)
        return;
    TFileInfo Info;
    // The leading colons pick the free function; without them the member of the same name would
    // hide it.
    if (!::ReadFileInfo(FFileInfoNode, Info) || Info.History.isEmpty())
        return;
    const QString Lines = Base64DecodeText(Info.History, Info.UTF8);
    // Saving joins the lines with CR LF, but a bare LF is accepted as well. CR LF stands first in
    // the pattern so that no CR stays at a line's end; "a\r\n\r\nb" gives the two entries "a" and
    // "b".
    for (const QString &Line : Lines.split(QRegularExpression(u"\r\n|\n"_s)))
        if (!Line.isEmpty())
            FHistory.append(Line);
}

// --- layout

TvkStripe *TvkVisualSZMDoc::MakeStripe(const QString &ClassName, const QString &PlaceholderCaption, bool &Built)
{
    // A class the registry cannot supply is replaced by a placeholder, so the chapter keeps its
    // place on the paper and in the list. Built tells the caller which of the two it got.
    if (TvkStripeClass Class = RequireStripeClass(ClassName)) {
        Built = true;
        return Class->Create();
    }
    Built = false;
    auto *Placeholder = new TvkSZMPlaceholderStripe();
    Placeholder->SetStandsFor(ClassName);
    Placeholder->SetCaption(PlaceholderCaption);
    return Placeholder;
}

// Constructing the item with the list as parent also appends it. Adding to FItems in the same step
// keeps both in the same order, with the opening stripe at index 0 and the chapters after it.
QListWidgetItem *TvkVisualSZMDoc::AddListItem(const QString &Caption, TvkStripe *Stripe, const QString &Class,
                                               bool Built)
{
    auto *Item = new QListWidgetItem(Caption, ListView1);
    Item->setData(CRoleStripe, QVariant::fromValue(reinterpret_cast<quintptr>(Stripe)));
    FItems.append(TChapterItem{Caption, Class, Built, Stripe});
    return Item;
}

TvkStripe *TvkVisualSZMDoc::AddOpeningStripe(const TSZMChapterTable &Table)
{
    // Whether SetMode is called below depends on the type's position in its enum: vkSZMBt and the
    // values above it get a mode. A new type must be placed there with this in mind.
    bool Built = false;
    TvkStripe *Stripe = MakeStripe(Table.OpeningStripeClass, Table.OpeningCaption, Built);
    Stripe->setObjectName(QString());
    // The shared opening stripe takes its texts by the company form; it has no node handler.
    if (Table.Type >= vkSZMBt)
        if (auto *Opening = dynamic_cast<IvkSZMOpeningStripe *>(Stripe))
            Opening->SetMode(Table.Type);
    OiletPaper1->AddStripe(Stripe);
    AddListItem(Table.OpeningCaption, Stripe, Table.OpeningStripeClass, Built);
    return Stripe;
}

// The paper receives the frame, not the chapter stripe, while FItems and the list item keep the
// inner stripe. Code going through GetStripes therefore meets frames, and ScrollToItem has to add
// the frame's position.
TvkSZM_Fejezet *TvkVisualSZMDoc::AddChapterFrame(const QString &Caption, TvkStripe *Stripe)
{
    auto *Frame = new TvkSZM_Fejezet();
    Frame->setObjectName(QString());
    Frame->vkLabel1->SetCaption(Caption);
    Stripe->setObjectName(QString());
    Frame->SetChapterStripe(Stripe);
    OiletPaper1->AddStripe(Frame);
    return Frame;
}

// Makes, frames, lists and binds one chapter. SetFejezet comes before the handler is set and the
// controls are assigned, so an activity chapter knows its section by the time it binds. Without a
// node in the document the stripe is still shown, but stays unbound.
TvkStripe *TvkVisualSZMDoc::AddChapter(const TSZMChapterDef &Chapter)
{
    bool Built = false;
    TvkStripe *Stripe = MakeStripe(Chapter.StripeClass, QString(), Built);
    AddChapterFrame(Chapter.Caption, Stripe);
    QListWidgetItem *Item = AddListItem(Chapter.Caption, Stripe, Chapter.StripeClass, Built);
    if (!Chapter.Fejezet.isEmpty())
        if (auto *Activity = dynamic_cast<IvkSZMActivityChapter *>(Stripe))
            Activity->SetFejezet(Chapter.Fejezet);
    if (IvkXMLHandlerComponent *Handler = SZMChapterNode(FSzerződésminta, Chapter)) {
        Stripe->SetNodeHandler(Handler);
        // The chapter list shows no states: the icon handler is tied to its
        // item but not subscribed to the chapter's handler.
        auto Icon = std::make_unique<TvkIconHandler>();
        Icon->SetLVListItem(Item);
        // FIconHandlerList owns the icon handlers, which point at list items; it is therefore
        // cleared before the list.
        FIconHandlerList.push_back(std::move(Icon));
        Stripe->AssignControls();
    }
    return Stripe;
}

// Builds the whole paper for one company form: the opening stripe, the chapters in table order,
// then the links between chapters. A form with an empty table lays out nothing.
void TvkVisualSZMDoc::LayOut(TvkSZMType Type)
{
    const TSZMChapterTable &Table = SZMChapterTable(Type);
    if (Table.Chapters.isEmpty())
        return;
    OiletPaper1->DisableAlignment();
    {
        // Alignment is off while stripes are added, and this guard turns it on again even if a
        // chapter throws. The inner block ends before AlignPaper is called, so the paper is
        // aligned once, with alignment enabled.
        struct TAlign
        {
            TOiletPaper *Paper;
            ~TAlign() { Paper->EnableAlignment(); }
        } Align{OiletPaper1};
        AddOpeningStripe(Table);
        // The last chapter needs its index because the Base64 flag must be set before AddChapter:
        // that call binds the controls straight away, and they would otherwise meet the encoded
        // text.
        const qsizetype Last = Table.Chapters.size() - 1;
        for (qsizetype I = 0; I < Table.Chapters.size(); ++I) {
            // The Kft deed's countersignature is kept Base64-encoded.
            if (I == Last && (Type == vkSZMKft || Type == vkSZM1szKft) && FSzerződésminta->ÁltalánosAdatok &&
                FSzerződésminta->ÁltalánosAdatok->ZáróRendelkezések &&
                FSzerződésminta->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte)
                FSzerződésminta->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->SetBase64EncodeText(true);
            AddChapter(Table.Chapters[I]);
        }
        // Only possible once every chapter exists, since the closing chapter it links the members
        // to is the last one.
        WireChapters(Type);
    }
    OiletPaper1->AlignPaper();
}

TvkStripe *TvkVisualSZMDoc::ChapterOfClass(const QString &ClassName) const
{
    // A placeholder is recorded under the name of the class it stands for, so the name alone is
    // not enough; Built keeps placeholders from being returned.
    for (const TChapterItem &Item : FItems)
        if (Item.StripeClass == ClassName && Item.Built)
            return Item.Stripe;
    return nullptr;
}

// Connects the members' chapters to the closing chapter, so that a change among the members
// updates the signers. This relies on the closing chapter being the last entry of FItems.
void TvkVisualSZMDoc::WireChapters(TvkSZMType Type)
{
    // Fewer than two entries means that there is no chapter beside the opening stripe.
    if (FItems.size() < 2 || !FSzerződésminta)
        return;
    auto *Closing = dynamic_cast<IvkSZMClosingChapter *>(FItems.last().Stripe);
    if (!Closing)
        return; // the signatures chapter is not built yet
    QStringList Members;
    switch (Type) {
    case vkSZMKft:
        Members = {u"TvkSZM_tagok_adatai_kft"_s};
        break;
    case vkSZM1szKft:
        Members = {u"TvkSZM_tagok_adatai_egysz_kft"_s};
        // Only this form sets a minimum; for the others the closing chapter keeps its own.
        Closing->SetMinimumSignerCount(1);
        break;
    case vkSZMBt:
        // This form keeps its members in two chapters, and both must report to the closing
        // chapter.
        Members = {u"TvkSZM_tarsasag_beltagja_bt"_s, u"TvkSZM_tarsasag_kultagja_bt"_s};
        break;
    case vkSZMKkt:
        Members = {u"TvkSZM_tagok_adatai_kkt"_s};
        break;
    case vkSZMEc:
        Members = {u"TvkSZM_tag_adatai_ec"_s};
        break;
    case vkSZMZrt:
        Members = {u"TvkSZM_tagok_adatai_zrt"_s};
        break;
    case vkSZM1szZrt:
        Members = {u"TvkSZM_tagok_adatai_egysz_zrt"_s};
        break;
    default:
        return;
    }
    // The closing chapter gets its source of signers before any member chapter fires below. One
    // form hands over a single member's data, the others the whole form-dependent node.
    if (Type == vkSZMEc) {
        if (FSzerződésminta->CégformátólFüggőAdatok)
            Closing->SetEcTagAdatai(FSzerződésminta->CégformátólFüggőAdatok->EcTagAdatai);
    } else {
        Closing->SetSignerNodeHandler(FSzerződésminta->CégformátólFüggőAdatok);
    }
    for (const QString &Class : Members)
        if (auto *Member = dynamic_cast<IvkSZMMemberChapter *>(ChapterOfClass(Class))) {
            Member->SetTagChange(Closing->SignerUpdateEvent());
            // Fired once right after connecting, so that members already in the document reach the
            // signers without waiting for an edit.
            Member->FireTagChange();
        }
}

// --- showing and closing

void TvkVisualSZMDoc::ShowDocument()
{
    FvkDocument->SetOnNodeTextChanged(TNotifyEvent(this, &TvkVisualSZMDoc::NodeTextChanged));
    // Called once by hand to bring the state up to date for the freshly loaded content; the
    // argument is not used, so null will do.
    NodeTextChanged(nullptr);
    // Stripes are aligned while the widget is still hidden, so they do not shift before the user's
    // eyes.
    OiletPaper1->AlignPaper();
    OiletPaper1->MakeAllStripesVisible();
    setVisible(true);
}

void TvkVisualSZMDoc::NodeTextChanged(vk::Object *)
{
    if (FSzerződésminta)
        FSzerződésminta->GetState();
}

void TvkVisualSZMDoc::StoreCurrentXML()
{
    if (FvkDocument)
        FvkDocument->StoreCurrentXML();
}

void TvkVisualSZMDoc::FillCounterSigner(const TCounterSigner &Signer)
{
    if (FSzerződésminta)
        FSzerződésminta->FillCounterSigner(Signer);
}

void TvkVisualSZMDoc::DocumentInformation(TDocumentInformation &Info) const
{
    if (FvkDocument)
        GetDocumentInformation(*FvkDocument->GetXMLDocument(), Info);
}

// Returns false when the user backs out or the save he asked for fails; the document then stays
// open and untouched.
bool TvkVisualSZMDoc::CloseDocument()
{
    const bool Result = AskSaveBeforeClose(FvkDocument, [this] { return SaveFile(); });
    if (Result)
        ClearDocument();
    return Result;
}

void TvkVisualSZMDoc::ClearDocument()
{
    // Focus leaves the stripe's controls while the document still exists, so whatever an edit does
    // on losing focus still finds its handlers.
    if (focusPolicy() != Qt::NoFocus)
        setFocus();
    setVisible(false);
    FIconHandlerList.clear();
    // Items go before the stripes whose addresses they carry, so no list signal can lead to a
    // deleted stripe.
    ListView1->clear();
    FItems.clear();
    // The loop runs over its own list, from the last stripe to the first, so changes to the
    // paper's list during deletion do not disturb it.
    const QList<TvkStripe *> Stripes = OiletPaper1->GetStripes();
    for (qsizetype I = Stripes.size() - 1; I >= 0; --I)
        delete Stripes[I];
    FSzerződésminta = nullptr;
    // Opening can fail before a document was made; deleting null does nothing, so ClearDocument
    // may be called in that state too.
    delete FvkDocument;
    FvkDocument = nullptr;
    FFileInfoNode = vk::xml::Node();
    FHistory.clear();
    FFilename.clear();
}

// --- saving

TDocumentSaving TvkVisualSZMDoc::Saving()
{
    // Gathers what the shared saving steps need. They decide when to write and call
    // WriteDocumentFile back for the writing itself, which goes to FFilename.
    return TDocumentSaving{this, FvkDocument, FFilename, [this] { return WriteDocumentFile(); }};
}

bool TvkVisualSZMDoc::SaveFile()
{
    return Saving().Save();
}

bool TvkVisualSZMDoc::SaveFileAs()
{
    return Saving().SaveAs();
}

// Writes a cleaned export and not the working document. The old file-info comment is taken out,
// the rest is hashed, and a new comment with hash and history is put at the end. FHistory, the
// stored state, the file name and the title change only after the file is written.
bool TvkVisualSZMDoc::WriteDocumentFile()
{
    // What a failed save must not leave behind: the history and the comment.
    const QString OldComment = FFileInfoNode.isNull() ? QString() : FFileInfoNode.peekText();
    bool Result = false;
    try {
        vk::xml::DocumentPtr Output = vk::xml::Document::create();
        if (!ExportCleanContractTemplate(*FvkDocument, *Output))
            throw vk::Exception(u"export"_s);
        // The working document's history comment is written anew below.
        for (int I = Output->topLevelCount() - 1; I >= 0; --I) {
            // Indexes run downwards because removing a node shifts those after it; the nodes still
            // to be visited keep their places.
            const vk::xml::Node Node = Output->topLevelNode(I);
            if (IsFileInfoComment(Node))
                Output->removeTopLevel(Node);
        }
        // The history line joins FHistory only once the file is written.
        QStringList History = FHistory;
        AddHistoryLine(QString::fromUtf16(SSZMMentésHistory) + GetFileVersion(), History);
        // The hash covers the output without any file-info comment. It has to be taken after the
        // old one is removed and before the new one is inserted, because the new comment contains
        // the hash.
        const QString Hash = SHA1Hex(Output->toString());
        if (FFileInfoNode.isNull())
            FFileInfoNode = FindFileInfoNode(*FvkDocument->GetXMLDocument());
        WriteFileInfo(Hash, QString(), Base64EncodeText(History.join(u"\r\n"_s), true), FFileInfoNode);
        Output->insertTopLevel(Output->topLevelCount(), Output->createComment(FFileInfoNode.peekText()));
        const QString Error = Output->saveToFile(FFilename);
        if (!Error.isEmpty())
            throw vk::Exception(Error);
        FHistory = History;
        // From here the written state is the reference, so closing right after a save finds
        // nothing changed.
        FvkDocument->StoreCurrentXML();
        Result = true;
    } catch (const std::exception &) {
        Result = false;
    }
    if (Result) {
        FvkDocument->SetFilename(FFilename);
        FvkDocument->SetTitle(FFilename);
    } else {
        if (!FFileInfoNode.isNull())
            FFileInfoNode.setText(OldComment);
        ShowCannotSave();
    }
    return Result;
}

// --- printing

void TvkVisualSZMDoc::Print()
{
    if (!FvkDocument)
        return;
    TvkPrinter &Printer = SharedPrinter();
    Printer.SetPageNumbering(true);
    const QList<TvkStripe *> Stripes = OiletPaper1->GetStripes();
    vk::PrintDialogRequest Request;
    // With a print target already set, the dialog is given no printer; otherwise it starts from
    // the default one.
    Request.printer = Printer.GetPrintTarget() ? nullptr : Printer.DefaultPrinter();
    Request.parent = window();
    Request.minPage = 1;
    // At least one page is offered even if the count comes out as zero, so the range never ends
    // before it begins.
    Request.maxPage = std::max(1, Printer.GetNumberOfPages(Stripes));
    Request.fromPage = 1;
    Request.toPage = Request.maxPage;
    HandleEvents(false);
    struct TRehook
    {
        TvkVisualSZMDoc *Self;
        bool Was;
        ~TRehook() { Self->HandleEvents(Was); }
    } Rehook{this, FHooked};
    // Cancelling leaves before StartPrinting, so no print job is begun.
    if (!vk::execPrintDialog(Request))
        return;
    Printer.StartPrinting();
    // Ends the job on every way out once it has started, including an exception from a stripe.
    struct TFinish
    {
        TvkPrinter &P;
        ~TFinish() { P.FinishPrinting(); }
    } Finish{Printer};
    // A range such as 3 to 2, or one starting at 0, is not passed on, and the printer's own range
    // stays in force.
    if (Request.fromPage > 0 && Request.toPage >= Request.fromPage) {
        Printer.SetPrintFromPage(Request.fromPage);
        Printer.SetPrintToPage(Request.toPage);
    }
    // Hidden stripes are printed too.
    for (TvkStripe *Stripe : Stripes) {
        const bool Visible = Stripe->isVisible();
        Stripe->setVisible(true);
        // Declared inside the loop, so each stripe gets its visibility back before the next one is
        // printed.
        struct TRestore
        {
            TvkStripe *S;
            bool V;
            ~TRestore() { S->setVisible(V); }
        } Restore{Stripe, Visible};
        Printer.PrintStripe(Stripe);
    }
}

void TvkVisualSZMDoc::SetPrintTEAOR(bool PrintTEAOR)
{
    // Reaches only the chapters laid out now and keeps no copy of the setting; after another
    // template is created or opened it has to be set again.
    for (const TChapterItem &Item : FItems)
        if (auto *Activity = dynamic_cast<IvkSZMActivityChapter *>(Item.Stripe))
            Activity->SetPrintTEAOR(PrintTEAOR);
}

// --- paging

void TvkVisualSZMDoc::ScrollToItem(QListWidgetItem *Item)
{
    // A null item gives a null stripe, so the selection test after it never touches a missing
    // item.
    TvkStripe *Stripe = StripeOf(Item);
    if (!Stripe || !Item->isSelected())
        return;
    // The stripe's logical top on the paper: its frame's place plus its own within the frame.
    int Top = Stripe->GetTag();
    // The opening stripe lies directly on the paper and uses its own tag; a chapter lies in a
    // frame. With a frame at 2000 and the stripe 40 below its top, Top is 2040.
    if (auto *Frame = qobject_cast<TvkSZM_Fejezet *>(Stripe->parentWidget()))
        Top = Frame->GetTag() + Stripe->y();
    // Subtracting the padding leaves the paper's margin in view above the stripe: 2040 less 60
    // scrolls to 1980. The scroll bar clamps a negative result to its minimum.
    OiletPaper1->verticalScrollBar()->setValue(Top - OiletPaper1->GetPadding().Top);
    OiletPaper1->ForceRepairStripePosition();
}

void TvkVisualSZMDoc::ScrollFocusedIntoView()
{
    // Focus in another part of the program is ignored, so typing there does not move the paper.
    QWidget *Focused = QApplication::focusWidget();
    if (Focused && isAncestorOf(Focused))
        OiletPaper1->AutoScrollInView(Focused);
}

// Runs for each event in the application while installed, so the cheap type test comes first.
// Returning true stops the event before its target sees it; false lets it go on as usual.
bool TvkVisualSZMDoc::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type Type = Event->type();
    if (Type != QEvent::KeyRelease && Type != QEvent::KeyPress && Type != QEvent::Wheel)
        return false;
    // Qt delivers keys and wheel turns to the native window object before the widget. Letting
    // non-widgets pass keeps one key or wheel turn from scrolling twice.
    auto *Target = qobject_cast<QWidget *>(Watched);
    if (!Target || !FvkDocument || !isVisible())
        return false;
    // Only while the main window is in front: no dialog, no popup.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    QWidget *Focused = QApplication::focusWidget();
    // While one of these has the focus nothing is intercepted, so keys and wheel keep working on
    // its own list.
    if (Focused && (qobject_cast<QComboBox *>(Focused) || dynamic_cast<TvkMemoWithList *>(Focused)))
        return false;
    bool Handled = false;
    vk::guarded([&] {
        switch (Type) {
        case QEvent::KeyRelease: {
            // If no widget has the focus, the event's receiver decides whether the key belongs to
            // this document.
            QWidget *Inside = Focused ? Focused : Target;
            if (!isAncestorOf(Inside))
                return;
            const auto *Key = static_cast<QKeyEvent *>(Event);
            const bool Ctrl = Key->modifiers() & Qt::ControlModifier;
            // A page step is three quarters of the widget's height, so part of the old view stays
            // visible: 304 high gives 228, and Page Down from 500 goes to 728.
            const int Step = static_cast<int>(std::lround(height() * 3.0 / 4.0));
            const int Position = OiletPaper1->VertScrollPosition();
            switch (Key->key()) {
            case Qt::Key_PageUp:
                Handled = true;
                OiletPaper1->SetVScrollPos(Position - Step);
                break;
            case Qt::Key_PageDown:
                Handled = true;
                OiletPaper1->SetVScrollPos(Position + Step);
                break;
            case Qt::Key_End:
            case Qt::Key_Home:
                // Without Ctrl the key is left to the control, which moves its caret; the paper
                // only follows the focus. With Ctrl it goes to either end of the paper.
                if (Ctrl) {
                    Handled = true;
                    OiletPaper1->SetVScrollPos(Key->key() == Qt::Key_End
                                                   ? OiletPaper1->verticalScrollBar()->maximum()
                                                   : 0);
                } else {
                    ScrollFocusedIntoView();
                }
                break;
            default:
                break;
            }
            break;
        }
        case QEvent::KeyPress:
            // A typed character brings the focused control into view and goes on.
            if (!static_cast<QKeyEvent *>(Event)->text().isEmpty() && Focused && isAncestorOf(Focused))
                ScrollFocusedIntoView();
            break;
        case QEvent::Wheel: {
            if (Target == ListView1 || ListView1->isAncestorOf(Target))
                return; // the list scrolls itself
            if (Target != OiletPaper1 && !OiletPaper1->isAncestorOf(Target))
                return;
            // Claimed before scrolling, so an input under the pointer does not also react to the
            // wheel.
            Handled = true;
            const auto *Wheel = static_cast<QWheelEvent *>(Event);
            const QPoint Angle = Wheel->angleDelta();
            // A wheel reporting only sideways motion is used as well. The position moves by twice
            // the angle against its sign: a delta of -120 scrolls 240 further down, or to the
            // right with Shift.
            const int Delta = Angle.y() != 0 ? Angle.y() : Angle.x();
            if (Wheel->modifiers() & Qt::ShiftModifier)
                OiletPaper1->horizontalScrollBar()->setValue(OiletPaper1->HorzScrollPosition() - 2 * Delta);
            else
                OiletPaper1->SetVScrollPos(OiletPaper1->VertScrollPosition() - 2 * Delta);
            break;
        }
        default:
            break;
        }
    });
    return Handled;
}
