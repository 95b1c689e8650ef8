/*
 * Runs the court-form window: it creates, opens, imports, saves and prints a request and shows it
 * as pages on a paper with a list beside it. Each way in makes FvkDocument, fills FHistory, has
 * BuildPages put pages over the document's handlers and ends in ShowDocument. The pages refer to
 * those handlers, so each way out clears the paper before it deletes the document. Saving exports
 * a separate copy and writes the history comment into both. A timer switches the save reminder
 * between two phases, and an application-wide event filter scrolls the paper by key and wheel.
 */
#include "UVisualFirmDoc.h"

#include "framework/widgets/UVisualDocCommon.h"
#include "courtform/editor/PrintChoice.h"
#include "courtform/editor/UCourtFormImport.h"
#include "courtform/editor/UCourtFormUpgrade.h"
#include "courtform/editor/UPageSequence.h"
#include "courtform/editor/Uvk4Adatlap.h"
#include "courtform/editor/Uvk4Fejlec.h"
#include "courtform/editor/Uvk4Nevfogl1.h"
#include "courtform/editor/Uvk4PagePattern.h"
#include "courtform/editor/Uvk4Adatlap6.h"
#include "courtform/editor/Uvk4AltPages1.h"
#include "courtform/editor/Uvk4CegfPages.h"
#include "courtform/editor/Uvk4RovatPage.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/VerString.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/PressFocus.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4Date.h"

#include "platform/widgets/ModalRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QWheelEvent>

using namespace Uvk4XMLGenerator;
using namespace Qt::StringLiterals;

namespace {

constexpr int CRoleReference = Qt::UserRole;
constexpr int CRoleGroup = Qt::UserRole + 1;
constexpr int CRoleHeader = Qt::UserRole + 2;
constexpr int CListWidth = 450;

// Holds a chooser set from outside. While it is empty, AskSaveFileName opens the real file dialog;
// once set, the chooser's answer is used as the file name.
TvkVisualFirmDoc::TSaveFileChooser &SaveFileChooser()
{
    static TvkVisualFirmDoc::TSaveFileChooser Chooser;
    return Chooser;
}

TvkVisualFirmDoc::TPrintChoiceRunner &PrintChoiceRunner()
{
    static TvkVisualFirmDoc::TPrintChoiceRunner Runner;
    return Runner;
}

QString AskSaveFileName(QWidget *Parent, const QString &Suggested)
{
    if (SaveFileChooser())
        return SaveFileChooser()(Parent, Suggested);
    QFileDialog Dialog(Parent);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setDefaultSuffix(u"xml"_s);
    Dialog.setNameFilter(u"XML file-ok (*.xml)"_s);
    Dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!Suggested.isEmpty())
        Dialog.selectFile(Suggested);
    if (vk::runModal(Dialog) != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return QString();
    return Dialog.selectedFiles().first();
}

// The list item keeps the page reference as a plain integer in its user data. An item without that
// data gives 0 and so a null pointer. The item does not own the reference, so items must not be
// used once the paper has dropped its pages.
TStripeReference *ReferenceOf(const QListWidgetItem *Item)
{
    return Item ? reinterpret_cast<TStripeReference *>(Item->data(CRoleReference).value<quintptr>()) : nullptr;
}

QString RequestElementName(TDocumentType Kind)
{
    switch (Kind) {
    case dtRegistration:
        return SCégbejegyzésiKérelem;
    case dtChange:
        return SVáltozásbejegyzésiKérelem;
    case dtReservation:
        return SNévfoglalásiKérelem;
    default:
        return QString();
    }
}

} // namespace

void TvkVisualFirmDoc::SetSaveFileChooser(TSaveFileChooser Chooser)
{
    SaveFileChooser() = std::move(Chooser);
}

void TvkVisualFirmDoc::SetPrintChoiceRunner(TPrintChoiceRunner Runner)
{
    PrintChoiceRunner() = std::move(Runner);
}

// --- creation

TvkVisualFirmDoc::TvkVisualFirmDoc(QWidget *Parent) : QWidget(Parent)
{
    setVisible(false);
    auto *Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setHandleWidth(10);
    Splitter1->setOpaqueResize(true);
    Layout->addWidget(Splitter1);

    FPaper = new TvkPaper(Splitter1);
    FPaper->SetPaperWidth(900);
    FPaper->SetPadding(TMargins{106, 96, 0, 96});
    ListView1 = new QListWidget(Splitter1);
    ListView1->setMaximumWidth(CListWidth);
    TakeFocusFromItemsOnly(ListView1);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setIconSize(QSize(18, 18));
    ListView1->setMouseTracking(true);
    QFont Font(u"Arial"_s);
    Font.setPixelSize(15);
    ListView1->setFont(Font);
    ListView1->setCursor(Qt::PointingHandCursor);
    Splitter1->addWidget(FPaper);
    Splitter1->addWidget(ListView1);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({600, CListWidth});
    // Both signals are needed: a click on the item that is already current does not change the
    // current item, yet must still bring its page back into view. When a click fires both, the
    // second scroll ends at the same place.
    connect(ListView1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *Item) { vk::guarded([this, Item] { ScrollToItem(Item); }); });
    connect(ListView1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *Item, QListWidgetItem *) {
        vk::guarded([this, Item] { ScrollToItem(Item); });
    });

    FContinuation = std::make_unique<TSectionContinuation>(FPaper);

    TmrSaveTimer = new QTimer(this);
    TmrSaveTimer->setInterval(FQuietMs);
    connect(TmrSaveTimer, &QTimer::timeout, this, [this] {
        vk::guarded([this] {
            if (FOnSaveTimer)
                FOnSaveTimer(nullptr);
            else
                StepSaveWarningState();
        });
    });
    TmrSaveTimer->start();
    HandleEvents(true);
}

TvkVisualFirmDoc::~TvkVisualFirmDoc()
{
    HandleEvents(false);
    // Pages refer to the document's handlers: they go first.
    FIconHandlerList.clear();
    FPaper->Clear();
    delete FvkDocument;
    FvkDocument = nullptr;
}

void TvkVisualFirmDoc::HandleEvents(bool Enabled)
{
    // Repeated calls with the same value do nothing, and the calls are not counted: one true hooks
    // the filter again however many false calls came before.
    if (Enabled == FHooked)
        return;
    FHooked = Enabled;
    if (Enabled)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

IvkXMLHandlerComponent *TvkVisualFirmDoc::RootHandler() const
{
    if (!FvkDocument)
        return nullptr;
    TvkNodeHandler *Handler = FvkDocument->GetDocumentElementHandler();
    return Handler;
}

// --- new requests

void TvkVisualFirmDoc::NewRequestXML(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    // A name reservation has no company form and is made with 0. Any earlier document must be
    // closed by now, since this pointer owns the document and is overwritten.
    FvkDocument = NewCourtFormRequest(Kind, Kind == dtReservation ? 0 : FirmTypeID);
    FvkDocument->SetNewDocument(true);
    FvkDocument->SetXMLInputErrorsDisplayed(true);
    SetUTF8Encoding(*FvkDocument->GetXMLDocument());
    FFileInfoNode = FindFileInfoNode(*FvkDocument->GetXMLDocument());
}

void TvkVisualFirmDoc::OpenEmptyRegDocument(TFirmTypeID FirmTypeID)
{
    NewRequestXML(dtRegistration, FirmTypeID);
    FDocumentMode = dmRegister;
    FHistory.clear();
    AddCreatedHistory(FHistory);
    BuildPages(dtRegistration, FirmTypeID);
    FvkDocument->SetTitle(QString::fromUtf16(SÚjCégbejegyzésiKérelem));
    ShowDocument();
}

void TvkVisualFirmDoc::OpenEmptyChangeDocument(TFirmTypeID FirmTypeID)
{
    NewRequestXML(dtChange, FirmTypeID);
    FDocumentMode = dmChange;
    FHistory.clear();
    AddCreatedHistory(FHistory);
    BuildPages(dtChange, FirmTypeID);
    FvkDocument->SetTitle(QString::fromUtf16(SÚjVáltozásbejegyzésiKérelem));
    ShowDocument();
}

void TvkVisualFirmDoc::OpenEmptyNameResDocument()
{
    NewRequestXML(dtReservation, 0);
    FDocumentMode = dmReserve;
    FHistory.clear();
    AddCreatedHistory(FHistory);
    BuildPages(dtReservation, 0);
    FvkDocument->SetTitle(QString::fromUtf16(SÚjNévfoglalásiKérelem));
    ShowDocument();
}

void TvkVisualFirmDoc::BuildPages(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    IvkXMLHandlerComponent *Root = RootHandler();
    IvkXMLHandlerComponent *Request = ChildOf(Root, RequestElementName(Kind));
    // Both typed pointers are reset first, so that at most the one for the current kind is set. It
    // stays null when the request element is absent or its component has another type.
    FCégbejegyzésiKérelem = nullptr;
    FVáltozásbejegyzésiKérelem = nullptr;
    switch (Kind) {
    case dtRegistration:
        FCégbejegyzésiKérelem = Request ? dynamic_cast<TCégbejegyzésiKérelem *>(Request->GetComponent()) : nullptr;
        BuildRegistrationRequest(FirmTypeID);
        break;
    case dtChange:
        FVáltozásbejegyzésiKérelem =
            Request ? dynamic_cast<TVáltozásbejegyzésiKérelem *>(Request->GetComponent()) : nullptr;
        BuildChangeRequest(FirmTypeID);
        break;
    case dtReservation:
        BuildNameReservationRequest();
        break;
    default:
        break;
    }
    // A stored value no choice offers warns from opening, seen or not.
    const TStripeReferenceList &Pages = FPaper->GetStripeReferenceList();
    for (int I = 0; I < Pages.Count(); ++I)
        MarkValuesNotOffered(Pages.Items(I)->GetStripeClass(), Pages.Items(I)->GetNodeHandler());
    FPaper->AutoAdjustPaperSize();
}

void TvkVisualFirmDoc::BuildRegistrationRequest(TFirmTypeID FirmTypeID)
{
    FDocumentMode = dmRegister;
    BuildRegDataSheetPages();
    BuildGeneralPages(dtRegistration, FirmTypeID);
    BuildFirmTypePages(dtRegistration, FirmTypeID);
}

void TvkVisualFirmDoc::BuildChangeRequest(TFirmTypeID FirmTypeID)
{
    FDocumentMode = dmChange;
    BuildChangeDataSheetPages();
    BuildGeneralPages(dtChange, FirmTypeID);
    BuildFirmTypePages(dtChange, FirmTypeID);
}

void TvkVisualFirmDoc::BuildNameReservationRequest()
{
    FDocumentMode = dmReserve;
    BuildNameResPages(RootHandler());
}

// --- opening

bool TvkVisualFirmDoc::OpenFile(const QString &Filename)
{
    // The open document is closed before the new file is even read. If the closing is called off,
    // nothing is opened; if the new file is then refused, the window is left without a document.
    if (FvkDocument && !CloseDocument())
        return false;
    // Read once: the kind is told from the same tree that is then opened.
    vk::xml::ParseResult Parsed = vk::xml::Document::load(Filename);
    TDocumentInformation Info;
    if (Parsed) {
        GetDocumentInformation(*Parsed.document, Info);
        Info.FileName = Filename;
    }
    switch (Info.DocumentKind) {
    case dkUnknown:
        ShowFileCorrupt();
        return false;
    case dkKérelem:
        if (Info.VKDocumentType == dtRegistration &&
            (Info.FirmTypeID == 1 || Info.FirmTypeID == 9 || Info.FirmTypeID == 12 || Info.FirmTypeID == 13)) {
            ShowFirmTypeNotRegistrable();
            return false;
        }
        return LoadAndUpgrade(Filename, Parsed.document);
    default:
        return false;
    }
}

bool TvkVisualFirmDoc::LoadAndUpgrade(const QString &Filename, vk::xml::DocumentPtr XML)
{
    try {
        // The pointer is passed by value because the wrapping may put another document in its
        // place; from here on XML is the one to use, and the caller's copy may be outdated.
        WrapLegacyRequest(XML);
        TDocumentInformation Info;
        GetDocumentInformation(*XML, Info);
        // The version is read before the upgrade can change it, because the history line added
        // below names the version the file came with.
        const QString OldVersion = GetDocumentVersion(*XML);
        const bool Upgraded = UpgradeRequest(*XML);

        FvkDocument = new TvkDocument(XML);
        FvkDocument->SetXMLInputErrorsDisplayed(true);
        FFileInfoNode = FindFileInfoNode(*XML);
        ReadHistory();
        if (Upgraded)
            AddUpdatedHistory(OldVersion, FHistory);
        SetUTF8Encoding(*XML);
        {
            // Updating and sorting are held back while many pages are inserted. While updating is
            // off, TSectionContinuation inserts its further pages as unseen ones. TResume switches
            // both back in reverse order, also when binding or building throws, and the block ends
            // before ShowDocument so that the paper is live again by then.
            FPaper->DisableUpdate();
            FPaper->GetStripeReferenceList().DisableSorting();
            struct TResume
            {
                TvkPaper *Paper;
                ~TResume()
                {
                    Paper->GetStripeReferenceList().EnableSorting();
                    Paper->EnableUpdate();
                }
            } Resume{FPaper};
            BindCourtFormRequest(FvkDocument);
            // The company form as the bound request reads it (a migrated "**" included).
            GetDocumentInformation(*XML, Info);
            BuildPages(FvkDocument->GetDocumentType(), Info.FirmTypeID);
        }
        FFilename = Filename;
        FvkDocument->SetFilename(Filename);
        FvkDocument->SetTitle(Filename);
        ShowDocument();
        // An upgraded request no longer equals its file, so its content is not stored as the
        // unchanged state; it still has to be saved.
        if (!Upgraded)
            FvkDocument->StoreCurrentXML();
        return true;
    } catch (const ERequestVersionRefused &) {
        // This handler must stay ahead of the general one: the user has already been told about
        // the version, and the second handler would add the corrupt-file message.
        DropFailedDocument();
        return false;
    } catch (const std::exception &) {
        DropFailedDocument();
        ShowFileCorrupt();
        return false;
    }
}

void TvkVisualFirmDoc::DropFailedDocument()
{
    // The pages refer to the document's handlers: they go before it.
    setVisible(false);
    FIconHandlerList.clear();
    FPaper->Clear();
    ListView1->clear();
    FGroups.clear();
    FCégbejegyzésiKérelem = nullptr;
    FVáltozásbejegyzésiKérelem = nullptr;
    delete FvkDocument;
    FvkDocument = nullptr;
    FFileInfoNode = vk::xml::Node();
    FHistory.clear();
    FFilename.clear();
    FDocumentMode = dmNone;
}

bool TvkVisualFirmDoc::OpenAndConvertFile(const QString &Filename)
{
    FDocumentMode = dmNone;
    TDocumentInformation Info;
    GetFileInformation(Filename, Info);
    if (Info.DocumentKind != dkKiadmány) {
        ShowNotImportable();
        return false;
    }
    // Tells a refusal in the dialog from a real failure. Both leave Converted false and reach the
    // outer handler through the throw below, but after a refusal Cancelled is true and no failure
    // message follows. An exception from the converter or the dialog sets it back to false, so
    // that case is reported.
    bool Cancelled = false;
    try {
        FvkDocument = new TvkDocument(vk::xml::Document::create());
        FvkDocument->SetXMLInputErrorsDisplayed(true);
        vk::xml::Document &Target = *FvkDocument->GetXMLDocument();
        FvkDocument->SetDocumentType(dtChange);
        SetUTF8Encoding(Target);
        // The converter expects the court-form root to exist already, so it is made before the
        // conversion starts.
        CreateCourtFormRootElement(Target);
        FFileInfoNode = FindFileInfoNode(Target);

        bool Converted = false;
        try {
            ICourtFormImport *Import = CourtFormImport();
            vk::xml::ParseResult Extract = vk::xml::Document::load(Filename);
            if (Import && Extract && Import->ConvertExtractToChangeRequest(*Extract.document, Target)) {
                HandleEvents(false);
                struct TRehook
                {
                    TvkVisualFirmDoc *Self;
                    ~TRehook() { Self->HandleEvents(true); }
                } Rehook{this};
                const vk::xml::Node Root = Target.documentElement();
                vk::xml::Node First;
                for (vk::xml::Node Child = FirstChildOf(Root); !Child.isNull(); Child = NextSiblingOf(Child))
                    if (Child.isElement()) {
                        First = Child;
                        break;
                    }
                Converted = Import->ConfirmConversion(First, window());
                Cancelled = !Converted;
            }
        } catch (const std::exception &) {
            Converted = false;
            Cancelled = false;
        }
        if (!Converted)
            throw vk::Exception(u"import"_s);

        TDocumentInformation TargetInfo;
        GetDocumentInformation(Target, TargetInfo);
        {
            FPaper->DisableUpdate();
            FPaper->GetStripeReferenceList().DisableSorting();
            struct TResume
            {
                TvkPaper *Paper;
                ~TResume()
                {
                    Paper->GetStripeReferenceList().EnableSorting();
                    Paper->EnableUpdate();
                }
            } Resume{FPaper};
            BindCourtFormRequest(FvkDocument);
            BuildPages(dtChange, TargetInfo.FirmTypeID);
        }
        // An imported request has no file yet; the empty name makes the first SaveFile ask for
        // one.
        FFilename.clear();
        FvkDocument->SetTitle(QString::fromUtf16(SÚjVáltozásbejegyzésiKérelem));
        FHistory.clear();
        AddCreatedFromOnlineHistory(FHistory);
        ShowDocument();
        return true;
    } catch (const std::exception &) {
        DropFailedDocument();
        if (!Cancelled)
            ShowImportFailed();
        return false;
    }
}

// --- showing, closing

void TvkVisualFirmDoc::ShowDocument()
{
    FvkDocument->SetOnNodeTextChanged(TNotifyEvent(this, &TvkVisualFirmDoc::DocumentTextChanged));
    DocumentTextChanged(nullptr);
    setVisible(true);
}

void TvkVisualFirmDoc::DocumentTextChanged(vk::Object *)
{
    if (IvkXMLHandlerComponent *Root = RootHandler())
        Root->GetState();
}

void TvkVisualFirmDoc::StoreCurrentXML()
{
    if (FvkDocument)
        FvkDocument->StoreCurrentXML();
}

bool TvkVisualFirmDoc::CloseDocument()
{
    // The document is cleared only on a true answer; on false it stays open and OpenFile gives up
    // its new file.
    const bool Result = AskSaveBeforeClose(FvkDocument, [this] { return SaveFile(); });
    if (Result)
        ClearDocument();
    return Result;
}

void TvkVisualFirmDoc::ClearDocument()
{
    // Focus may sit in a control on a page that is about to go, so the window takes it first, if
    // it accepts focus at all.
    if (focusPolicy() != Qt::NoFocus)
        setFocus();
    setVisible(false);
    FIconHandlerList.clear();
    SetDefaultDateHandler(nullptr);
    FPaper->Clear();
    FCégbejegyzésiKérelem = nullptr;
    FVáltozásbejegyzésiKérelem = nullptr;
    delete FvkDocument;
    FvkDocument = nullptr;
    FFileInfoNode = vk::xml::Node();
    FFilename.clear();
    FDocumentMode = dmNone;
}

TDocumentInformation TvkVisualFirmDoc::DocumentInformation() const
{
    TDocumentInformation Info;
    if (FvkDocument)
        GetDocumentInformation(*FvkDocument->GetXMLDocument(), Info);
    return Info;
}

TJogiKépviselőAdatai *TvkVisualFirmDoc::JogiKépviselőAdatai()
{
    try {
        IvkXMLHandlerComponent *Request = ChildOf(RootHandler(), RequestElementName(FvkDocument
                                                                                     ? FvkDocument->GetDocumentType()
                                                                                     : dtNone));
        IvkXMLHandlerComponent *Jogi = ChildOf(ChildOf(Request, QString::fromUtf16(SAdatlap)), u"JogiKépviselőAdatai"_s);
        // Null when the element is absent or of another type, and an exception gives null as well,
        // so callers must test the result; GetSaverText then writes empty values.
        return Jogi ? dynamic_cast<TJogiKépviselőAdatai *>(Jogi->GetComponent()) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// --- saving

bool TvkVisualFirmDoc::RootHasWarningOrError()
{
    IvkXMLHandlerComponent *Root = RootHandler();
    if (!Root)
        return false;
    const TvkState State = Root->GetState();
    return State == vksWarning || State == vksError;
}

bool TvkVisualFirmDoc::SaveFile()
{
    if (!FvkDocument)
        return false;
    // The detour comes before the check for faults because SaveFileAs makes the same check; the
    // user is thus asked once.
    if (FFilename.isEmpty())
        return SaveFileAs();
    if (RootHasWarningOrError() && !ConfirmFaultyDocument())
        return false;
    return WriteDocumentFile();
}

bool TvkVisualFirmDoc::SaveFileAs()
{
    if (!FvkDocument)
        return false;
    if (RootHasWarningOrError() && !ConfirmFaultyDocument())
        return false;
    const QString Chosen = AskSaveFileName(window(), FFilename);
    if (Chosen.isEmpty())
        return false;
    const QString Previous = FFilename;
    FFilename = Chosen;
    if (WriteDocumentFile())
        return true;
    // A name that could not be written is not kept for later silent saves.
    FFilename = Previous;
    return false;
}

// Exports a clean copy, strips its old history comments, adds a save line to FHistory, computes
// the hash, writes the information comment into the working document and a copy of it at the end
// of the export, and then saves the export. Steps that fail raise an exception and meet in the one
// handler, which puts back the history, reports and returns false. FvkDocument must not be null;
// both callers test it.
bool TvkVisualFirmDoc::WriteDocumentFile()
{
    // What a failed save must not leave behind.
    const QStringList OldHistory = FHistory;
    const QString OldComment = FFileInfoNode.isNull() ? QString() : FFileInfoNode.peekText();
    try {
        vk::xml::DocumentPtr Clean;
        if (!ExportCleanCourtForm(*FvkDocument, Clean) || !Clean)
            throw vk::Exception(u"export"_s);
        // The working document's history comment is written anew below.
        for (int I = Clean->topLevelCount() - 1; I >= 0; --I) {
            // The loop runs from the last node to the first, since removing one shifts the nodes
            // behind it: after removing index 2 of 4, index 1 is still the next to look at.
            const vk::xml::Node Node = Clean->topLevelNode(I);
            if (IsFileInfoComment(Node))
                Clean->removeTopLevel(Node);
        }
        AddHistoryLine(QString::fromUtf16(SMentésHistory) + GetFileVersion(), FHistory);
        vk::xml::ParseOptions Options;
        Options.keepWhitespace = true;
        // The hash is taken from the text as it reads after a parse that keeps whitespace, not
        // directly from the export in memory, so that it fits content that has been through a
        // parser. It is computed before the comment is appended, because the comment itself
        // contains the hash.
        const vk::xml::ParseResult Reparsed = vk::xml::Document::parseString(Clean->toString(), Options);
        if (!Reparsed)
            throw vk::Exception(Reparsed.error);
        const QString Hash = SHA1Hex(Reparsed.document->toString());
        QString HistoryText;
        for (const QString &Line : FHistory)
            HistoryText += Line + u"\r\n"_s;
        if (FFileInfoNode.isNull())
            FFileInfoNode = FindFileInfoNode(*FvkDocument->GetXMLDocument());
        WriteFileInfo(Hash, GetSaverText(), Base64EncodeText(HistoryText, true), FFileInfoNode);
        Clean->insertTopLevel(Clean->topLevelCount(), Clean->createComment(FFileInfoNode.peekText()));
        const QString Error = Clean->saveToFile(FFilename);
        if (!Error.isEmpty())
            throw vk::Exception(Error);
        // Only now is the file written, so the present content becomes the stored state and the
        // reminder starts a new quiet phase.
        FvkDocument->StoreCurrentXML();
        HideSaveWarning();
        FvkDocument->SetFilename(FFilename);
        FvkDocument->SetTitle(FFilename);
        return true;
    } catch (const std::exception &) {
        // The save line was added before the file was written; without this a failed try would be
        // listed as a save next time.
        FHistory = OldHistory;
        if (!FFileInfoNode.isNull())
            FFileInfoNode.setText(OldComment);
        ShowCannotSave();
        return false;
    }
}

QString TvkVisualFirmDoc::GetSaverText()
{
    QString Név;
    QString Kamarai;
    if (TJogiKépviselőAdatai *Jogi = JogiKépviselőAdatai()) {
        if (Jogi->Név)
            Név = Jogi->Név->GetXMLNode().peekText();
        if (Jogi->KamaraiAzonosítóSzám)
            Kamarai = Jogi->KamaraiAzonosítóSzám->GetXMLNode().peekText();
    }
    // The layout is fixed: name, line end, empty line, KamaraiAzonosítóSzám, line end. Missing
    // values leave their line empty, so with neither of them the text is three line ends.
    return Base64EncodeText(Név + u"\r\n\r\n"_s + Kamarai + u"\r\n"_s, true);
}

void TvkVisualFirmDoc::ReadHistory()
{
    FHistory.clear();
    if (FFileInfoNode.isNull())
        return;
    const QString Text = FFileInfoNode.peekText();
    if (Text.size() - 2 * SFileInfoMarker.size() <= 24)
        return;
    TFileInfo Info;
    if (!ReadFileInfo(FFileInfoNode, Info) || Info.History.isEmpty())
        return;
    const QString Lines = Base64DecodeText(Info.History, Info.UTF8);
    // Saved lines end in CR LF, so the split leaves an empty piece after the last one; dropping
    // empty pieces keeps it out of the list. Bare LF is accepted as well.
    for (const QString &Line : Lines.split(QRegularExpression(u"\r\n|\n"_s)))
        if (!Line.isEmpty())
            FHistory.append(Line);
}

// --- the save reminder

void TvkVisualFirmDoc::SetSaveWarningIntervals(int QuietMs, int WarningMs)
{
    FQuietMs = QuietMs;
    FWarningMs = WarningMs;
    TmrSaveTimer->setInterval(FShowingSaveWarning ? FWarningMs : FQuietMs);
}

bool TvkVisualFirmDoc::ShouldShowSaveWarning()
{
    // The phase alone does not show the reminder: the timer changes phase even with no document,
    // so an open and modified document is required too.
    return FShowingSaveWarning && FvkDocument && FvkDocument->IsDocumentModified();
}

void TvkVisualFirmDoc::StepSaveWarningState()
{
    if (FShowingSaveWarning)
        HideSaveWarning();
    else
        ShowSaveWarning();
}

void TvkVisualFirmDoc::SaveWarningClicked(vk::Object *)
{
    HideSaveWarning();
}

void TvkVisualFirmDoc::ShowSaveWarning()
{
    TmrSaveTimer->stop();
    FShowingSaveWarning = true;
    TmrSaveTimer->setInterval(FWarningMs);
    TmrSaveTimer->start();
}

void TvkVisualFirmDoc::HideSaveWarning()
{
    // Called by the timer step, by a click and after a save; the restart gives the quiet phase its
    // full length from that moment, even between two ticks.
    TmrSaveTimer->stop();
    FShowingSaveWarning = false;
    TmrSaveTimer->setInterval(FQuietMs);
    TmrSaveTimer->start();
}

// --- printing

void TvkVisualFirmDoc::Print(bool ApehOnly)
{
    if (!FvkDocument)
        return;
    SharedPrinter().SetPageNumbering(false);
    TfrmPrintPageChoice Dialog(FvkDocument, window());
    for (const TPageListItem &Item : PageListItems()) {
        TPrintChoiceItem Copy;
        Copy.Caption = Item.Caption;
        Copy.Group = FDocumentMode == dmReserve ? 3 : Item.Group;
        Copy.ImageIndex = Item.ImageIndex;
        Copy.Reference = Item.Reference;
        Dialog.AddItem(Copy);
    }
    Dialog.AssignSRList(&FPaper->GetStripeReferenceList());
    Dialog.SetCompanyFormTitle(FCompanyFormTitle);
    Dialog.SetPrintingApeh(ApehOnly);
    HandleEvents(false);
    struct TRehook
    {
        TvkVisualFirmDoc *Self;
        ~TRehook() { Self->HandleEvents(true); }
    } Rehook{this};
    if (PrintChoiceRunner()) {
        PrintChoiceRunner()(Dialog, ApehOnly);
        return;
    }
    if (ApehOnly) {
        // Here the user chooses nothing: the dialog is frameless and of no size, and is shown and
        // hidden at once without a modal loop.
        Dialog.setWindowFlag(Qt::FramelessWindowHint);
        Dialog.setMinimumSize(0, 0);
        Dialog.resize(0, 0);
        Dialog.show();
        Dialog.hide();
    } else {
        vk::runModal(Dialog);
    }
}

// --- paging

void TvkVisualFirmDoc::ScrollToItem(QListWidgetItem *Item)
{
    TStripeReference *Reference = ReferenceOf(Item);
    if (!Reference)
        return;
    // VertScrollBy takes a distance, so the current position is subtracted: a page at 2400 with
    // the paper at 900 needs 1500, and one at 300 needs -600.
    FPaper->VertScrollBy(Reference->GetPosition().y() - FPaper->VertScrollPosition());
}

void TvkVisualFirmDoc::ScrollActiveControlInView(QWidget *Active)
{
    if (Active && FPaper->isAncestorOf(Active))
        FPaper->ScrollInView(Active);
}

bool TvkVisualFirmDoc::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type Type = Event->type();
    // The filter sees the events of the whole application, so the cheap test of the type comes
    // first. The tests after it leave alone whatever lies outside this window, and whatever
    // happens under a modal dialog or a popup.
    if (Type != QEvent::KeyRelease && Type != QEvent::KeyPress && Type != QEvent::Wheel)
        return false;
    auto *Target = qobject_cast<QWidget *>(Watched);
    if (!Target || !FvkDocument || !isVisible() || !isAncestorOf(Target))
        return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    QWidget *Active = QApplication::focusWidget();
    if (!Active || !isAncestorOf(Active))
        Active = Target;
    // Combo boxes use these keys and the wheel themselves, so the event passes on; a control with
    // the Tag value 255 is treated the same way.
    if (qobject_cast<QComboBox *>(Active) || Active->property("Tag").toInt() == 255)
        return false;
    bool Handled = false;
    vk::guarded([&] {
        switch (Type) {
        case QEvent::KeyRelease: {
            const auto *Key = static_cast<QKeyEvent *>(Event);
            const bool Ctrl = Key->modifiers() & Qt::ControlModifier;
            const int H = height();
            Handled = true;
            switch (Key->key()) {
            case Qt::Key_PageUp:
                // A page step is three quarters of the window height, so part of the old view
                // stays visible: a height of 800 moves 600.
                FPaper->VertScrollBy(-(H * 3 / 4));
                break;
            case Qt::Key_PageDown:
                FPaper->VertScrollBy(H * 3 / 4);
                break;
            case Qt::Key_End:
            case Qt::Key_Home:
                if (Ctrl) {
                    if (Key->key() == Qt::Key_End)
                        FPaper->VertScrollBy(FPaper->verticalScrollBar()->maximum() - FPaper->VertScrollPosition());
                    else
                        FPaper->VertScrollBy(-FPaper->VertScrollPosition());
                } else {
                    Handled = false;
                    ScrollActiveControlInView(Active);
                }
                break;
            default:
                Handled = false;
                break;
            }
            break;
        }
        case QEvent::KeyPress:
            // Typing scrolls the control into view but is never reported as handled, so the
            // character still reaches it. Keys without text, such as the arrows, do not scroll.
            if (!static_cast<QKeyEvent *>(Event)->text().isEmpty())
                ScrollActiveControlInView(Active);
            break;
        case QEvent::Wheel: {
            const auto *Wheel = static_cast<QWheelEvent *>(Event);
            if (ListView1->isAncestorOf(Target) || Target == ListView1)
                break; // the list scrolls itself
            // Outside the list the wheel event is used up here, so a field under the pointer does
            // not change its value by it; beyond the paper it has no effect.
            Handled = true;
            if (Target == FPaper || FPaper->isAncestorOf(Target)) {
                const QPoint Angle = Wheel->angleDelta();
                // Some wheel turns are reported as horizontal, so x serves when y is 0. A notch of
                // 120 moves by 60 against the sign: turning up gives -60 and the view goes up.
                const int Delta = Angle.y() != 0 ? Angle.y() : Angle.x();
                if (Wheel->modifiers() & Qt::ShiftModifier)
                    FPaper->HorzScrollBy(-(Delta / 2));
                else
                    FPaper->VertScrollBy(-(Delta / 2));
            }
            break;
        }
        default:
            break;
        }
    });
    return Handled;
}
