#include "UVisualDocument.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4TabControl.h"

#include <QEvent>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

QWidget *NewPage(TvkPageControl *Control, const char *Name, const char16_t *Caption)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(Name));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    Control->addTab(page, QString::fromUtf16(Caption));
    return page;
}

// The activity section of the open registration request, or null.
Uvk4XMLGenerator::TRovat_09 *RequestActivitySection(IvkDocumentWindow *Window)
{
    TvkDocument *Document = Window ? Window->vkDocument() : nullptr;
    const vk::xml::DocumentPtr Xml = Document ? Document->GetXMLDocument() : nullptr;
    if (!Xml)
        return nullptr;
    const vk::xml::Node Node = Xml->documentElement().findChild(QStringLiteral("CégbejegyzésiKérelem"));
    auto *Request = Node.isNull() ? nullptr
                                  : dynamic_cast<Uvk4XMLGenerator::TCégbejegyzésiKérelem *>(Document->GetHandler(Node));
    return Request && Request->ÁltalánosAdatok ? Request->ÁltalánosAdatok->Rovat_09 : nullptr;
}

} // namespace

TvkVisualDocument::TvkVisualDocument(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("vkVisualDocument"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vkPageControl1 = new TvkPageControl(this);
    vkPageControl1->setObjectName(QStringLiteral("vkPageControl1"));
    vkPageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { height: 30px; min-width: 100px; }"));
    layout->addWidget(vkPageControl1);
    TabSheet1 = NewPage(vkPageControl1, "TabSheet1", u"Kérelem");
    TabSheet2 = NewPage(vkPageControl1, "TabSheet2", u"Szerződésminta");
    TabSheet3 = NewPage(vkPageControl1, "TabSheet3", u"Alapító okirat");
    vkPageControl1->installEventFilter(this);
    QObject::connect(vkPageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (FSettingPage)
            return;
        vk::guarded([this] {
            vkPageControl1Change();
            if (OnChange)
                OnChange();
        });
    });
    UpdateTabs();
    hide(); // shown by the command that opened a document
}

TvkVisualDocument::~TvkVisualDocument()
{
    // The windows go before their pages.
    FvkVisualFirmDoc.reset();
    FvkVisualSZMDoc.reset();
    FvkVisualLODoc.reset();
}

std::unique_ptr<IvkDocumentWindow> &TvkVisualDocument::Slot(TSlot Which)
{
    switch (Which) {
    case slRequest:
        return FvkVisualFirmDoc;
    case slTemplate:
        return FvkVisualSZMDoc;
    case slFounding:
        break;
    }
    return FvkVisualLODoc;
}

QWidget *TvkVisualDocument::PageOf(TSlot Which) const
{
    switch (Which) {
    case slRequest:
        return TabSheet1;
    case slTemplate:
        return TabSheet2;
    case slFounding:
        break;
    }
    return TabSheet3;
}

QWidget *TvkVisualDocument::ActivePage() const
{
    return vkPageControl1->currentWidget();
}

void TvkVisualDocument::SetActivePage(QWidget *Page)
{
    FSettingPage = true;
    vkPageControl1->setCurrentWidget(Page);
    FSettingPage = false;
}

bool TvkVisualDocument::TabShown(QWidget *Page) const
{
    const int index = vkPageControl1->indexOf(Page);
    return !vkPageControl1->tabBar()->isHidden() && vkPageControl1->isTabVisible(index);
}

IvkDocumentWindow *TvkVisualDocument::EnsureWindow(TSlot Which)
{
    std::unique_ptr<IvkDocumentWindow> &slot = Slot(Which);
    if (slot)
        return slot.get();
    static constexpr TDocumentKind kinds[] = {dkKérelem, dkSzerződésminta, dkLétesítőOkirat};
    QWidget *page = PageOf(Which);
    slot = CreateDocumentWindow(kinds[Which], page);
    if (!slot)
        throw vk::Exception(QStringLiteral("Ehhez a dokumentumfajtához nincs ablak."));
    QWidget *window = slot->Widget();
    window->setParent(page);
    page->layout()->addWidget(window);
    window->show();
    return slot.get();
}

void TvkVisualDocument::FreeWindow(TSlot Which)
{
    Slot(Which).reset();
}

bool TvkVisualDocument::OpenInSlot(TSlot Which, const std::function<bool(IvkDocumentWindow &)> &Open)
{
    IvkDocumentWindow *window = EnsureWindow(Which);
    bool result = false;
    try {
        result = Open(*window);
    } catch (...) {
        // A half-made window must not stay in its slot.
        FreeWindow(Which);
        FActiveTab = ActivePage();
        UpdateTabs();
        throw;
    }
    if (result) {
        SetActivePage(PageOf(Which));
        if (Which == slRequest)
            window->FitPaper();
        else
            PublishSecondDocument(window->XMLDocument());
    } else {
        FreeWindow(Which);
    }
    // The page in front was set without its change being announced: its
    // window takes the keys and the wheel however its document was opened.
    vkPageControl1Change();
    UpdateTabs();
    WarnOnFirmFormMismatch();
    return result;
}

bool TvkVisualDocument::OpenKérelem(const QString &Filename)
{
    return OpenInSlot(slRequest, [&](IvkDocumentWindow &w) { return w.OpenFile(Filename); });
}

void TvkVisualDocument::OpenEmptyVKDocument(TDocumentType DocumentType, TFirmTypeID FirmTypeID)
{
    OpenInSlot(slRequest, [&](IvkDocumentWindow &w) {
        w.NewEmptyRequest(DocumentType, FirmTypeID);
        return true;
    });
}

bool TvkVisualDocument::ImportFile(const QString &Filename)
{
    return OpenInSlot(slRequest, [&](IvkDocumentWindow &w) { return w.OpenAndConvertFile(Filename); });
}

bool TvkVisualDocument::OpenSZM(const QString &Filename)
{
    return OpenInSlot(slTemplate, [&](IvkDocumentWindow &w) { return w.OpenFile(Filename); });
}

void TvkVisualDocument::OpenEmptySZMDocument(TvkSZMType SZMType)
{
    OpenInSlot(slTemplate, [&](IvkDocumentWindow &w) { return w.NewEmptyDocument(SZMType); });
}

bool TvkVisualDocument::OpenLO(const QString &Filename)
{
    return OpenInSlot(slFounding, [&](IvkDocumentWindow &w) { return w.OpenFile(Filename); });
}

void TvkVisualDocument::OpenEmptyLODocument(TLOType LOType)
{
    OpenInSlot(slFounding, [&](IvkDocumentWindow &w) { return w.NewEmptyDocument(LOType); });
}

void TvkVisualDocument::UpdateTabs()
{
    const bool two = IsVKDocumentOpen() && (IsSZMDocumentOpen() || IsLODocumentOpen());
    vkPageControl1->tabBar()->setVisible(two);
    QWidget *front = ActivePage();
    FSettingPage = true;
    // With the bar hidden every page stays selectable; the bar shows only the
    // pages that hold a document.
    vkPageControl1->setTabVisible(vkPageControl1->indexOf(TabSheet1), true);
    vkPageControl1->setTabVisible(vkPageControl1->indexOf(TabSheet2), !two || IsSZMDocumentOpen());
    vkPageControl1->setTabVisible(vkPageControl1->indexOf(TabSheet3), !two || IsLODocumentOpen());
    vkPageControl1->setCurrentWidget(front);
    FSettingPage = false;
}

void TvkVisualDocument::WarnOnFirmFormMismatch()
{
    if (!IsVKDocumentOpen())
        return;
    const vk::xml::DocumentPtr request = FvkVisualFirmDoc->XMLDocument();
    // A name reservation names no company form: there is nothing to compare.
    if (!request || GetVKDocumentType(*request) == dtReservation)
        return;
    for (IvkDocumentWindow *other : {FvkVisualSZMDoc.get(), FvkVisualLODoc.get()}) {
        if (!other)
            continue;
        const vk::xml::DocumentPtr document = other->XMLDocument();
        if (document && !IsFirmFormCompatible(*request, *document)) {
            ShowRequestTemplateFirmTypeDiffer();
            return;
        }
    }
}

bool TvkVisualDocument::CloseSlot(TSlot Which)
{
    bool result = true;
    if (std::unique_ptr<IvkDocumentWindow> &slot = Slot(Which)) {
        result = slot->CloseDocument();
        if (result) {
            FreeWindow(Which);
            if (Which != slRequest)
                PublishSecondDocument(nullptr);
            UpdateTabs();
        }
    }
    if (Which == slRequest) {
        for (IvkDocumentWindow *other : {FvkVisualSZMDoc.get(), FvkVisualLODoc.get()})
            if (other)
                other->HandleEvents(true);
    } else if (FvkVisualFirmDoc) {
        FvkVisualFirmDoc->HandleEvents(true);
    }
    return result;
}

bool TvkVisualDocument::CloseVKDocument()
{
    return CloseSlot(slRequest);
}

bool TvkVisualDocument::CloseSZMDocument()
{
    return CloseSlot(slTemplate);
}

bool TvkVisualDocument::CloseLODocument()
{
    return CloseSlot(slFounding);
}

bool TvkVisualDocument::CloseActiveDocument()
{
    QWidget *front = ActivePage();
    bool result = false;
    if (front == TabSheet1)
        result = CloseVKDocument();
    else if (front == TabSheet2)
        result = CloseSZMDocument();
    else if (front == TabSheet3)
        result = CloseLODocument();
    if (result) {
        if (IsVKDocumentOpen())
            SetActivePage(TabSheet1);
        else if (IsSZMDocumentOpen())
            SetActivePage(TabSheet2);
        else if (IsLODocumentOpen())
            SetActivePage(TabSheet3);
    }
    FActiveTab = ActivePage();
    return result;
}

bool TvkVisualDocument::CloseAllDocuments()
{
    bool result = CloseActiveDocument();
    if (result && IsDocumentOpen())
        result = CloseActiveDocument();
    return result;
}

bool TvkVisualDocument::SaveFile()
{
    QWidget *front = ActivePage();
    for (TSlot which : {slRequest, slTemplate, slFounding})
        if (front == PageOf(which) && Slot(which))
            return Slot(which)->SaveFile();
    return false;
}

bool TvkVisualDocument::SaveFileAs()
{
    QWidget *front = ActivePage();
    for (TSlot which : {slRequest, slTemplate, slFounding})
        if (front == PageOf(which) && Slot(which))
            return Slot(which)->SaveFileAs();
    return false;
}

void TvkVisualDocument::PrintActiveDocument()
{
    QWidget *front = ActivePage();
    if (front == TabSheet1 && FvkVisualFirmDoc)
        FvkVisualFirmDoc->Print();
    else if (front == TabSheet2 && FvkVisualSZMDoc)
        FvkVisualSZMDoc->Print();
}

void TvkVisualDocument::SZMSetPrintTEAOR(bool PrintTEAOR)
{
    if (FvkVisualSZMDoc)
        FvkVisualSZMDoc->SetPrintTEAOR(PrintTEAOR);
}

void TvkVisualDocument::vkPageControl1Change()
{
    FActiveTab = ActivePage();
    for (TSlot which : {slRequest, slTemplate, slFounding})
        if (Slot(which))
            Slot(which)->HandleEvents(PageOf(which) == FActiveTab);
}

void TvkVisualDocument::vkPageControl1Resize()
{
    if (FActiveTab && FActiveTab != ActivePage())
        SetActivePage(FActiveTab);
}

bool TvkVisualDocument::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == vkPageControl1 && Event->type() == QEvent::Resize)
        vkPageControl1Resize();
    return QWidget::eventFilter(Watched, Event);
}

bool TvkVisualDocument::HasRequestActivities() const
{
    return RequestActivitySection(FvkVisualFirmDoc.get()) != nullptr;
}

void TvkVisualDocument::AddRequestActivities(TTevékenységiKörList &List) const
{
    if (auto *Section = RequestActivitySection(FvkVisualFirmDoc.get()))
        Section->AddToTevékenységiKörList(List);
}

TvkDocument *TvkVisualDocument::FoundingDocument() const
{
    return FvkVisualLODoc ? FvkVisualLODoc->vkDocument() : nullptr;
}
