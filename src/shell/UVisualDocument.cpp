#include "UVisualDocument.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/ScreenTabOrder.h"
#include "framework/widgets/ToolWindowKeys.h"
#include "framework/widgets/Uvk4Common.h"
#include "framework/widgets/Uvk4Stripe.h"
#include "framework/widgets/Uvk4TabControl.h"

#include <QApplication>
#include <QEvent>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The pages in their tab order, court form first, with their captions.
constexpr const char16_t *CPageCaptions[] = {u"Kérelem", u"Szerződésminta", u"Alapító okirat"};

// A page kept out of the page control until a document is opened on it.
QWidget *NewPage(TvkPageControl *Control, const char *Name)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(Name));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    page->setParent(Control);
    page->hide();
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
    TabSheet1 = NewPage(vkPageControl1, "TabSheet1");
    TabSheet2 = NewPage(vkPageControl1, "TabSheet2");
    TabSheet3 = NewPage(vkPageControl1, "TabSheet3");
    vkPageControl1->installEventFilter(this);
    for (QWidget *page : {TabSheet1, TabSheet2, TabSheet3})
        page->installEventFilter(this);
    QObject::connect(vkPageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (FSettingPage)
            return;
        vk::guarded([this] {
            vkPageControl1Change();
            if (OnChange)
                OnChange();
            // The user brought another document to the front (its tab, the
            // tab bar's keys or wheel, Ctrl+Tab): its field takes the keys,
            // wherever the keyboard was.
            FocusFrontDocument();
        });
    });
    // Each document keeps the field the user last worked in, for when it
    // comes to the front again.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Now) { RememberField(Now); });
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
    // A page without a document is not in the page control: it cannot come to the front.
    if (vkPageControl1->indexOf(Page) < 0)
        return;
    FSettingPage = true;
    vkPageControl1->setCurrentWidget(Page);
    FSettingPage = false;
}

bool TvkVisualDocument::TabShown(QWidget *Page) const
{
    const int index = vkPageControl1->indexOf(Page);
    return index >= 0 && !vkPageControl1->tabBar()->isHidden() && vkPageControl1->isTabVisible(index);
}

IvkDocumentWindow *TvkVisualDocument::FrontWindow() const
{
    const std::optional<TSlot> which = FrontSlot();
    return which ? Slot(*which).get() : nullptr;
}

QList<QWidget *> TvkVisualDocument::TabParts() const
{
    QList<QWidget *> parts;
    if (!vkPageControl1->tabBar()->isHidden())
        parts.append(vkPageControl1->tabBar());
    if (IvkDocumentWindow *window = FrontWindow()) {
        QWidget *list = window->DocumentPageList();
        QWidget *paper = window->DocumentPaper();
        if (list)
            parts.append(list);
        if (paper)
            parts.append(paper);
        if (!list && !paper)
            parts.append(window->Widget());
    }
    return parts;
}

std::optional<TvkVisualDocument::TSlot> TvkVisualDocument::FrontSlot() const
{
    QWidget *front = ActivePage();
    for (TSlot which : {slRequest, slTemplate, slFounding})
        if (front && front == PageOf(which) && Slot(which))
            return which;
    return std::nullopt;
}

namespace {

// The outermost stripe on Paper that holds Field; nil when none does.
TvkStripe *FrameOf(const QWidget *Paper, QWidget *Field)
{
    TvkStripe *frame = nullptr;
    for (QWidget *w = Field; w && w != Paper; w = w->parentWidget())
        if (auto *stripe = qobject_cast<TvkStripe *>(w))
            frame = stripe;
    return frame;
}

} // namespace

void TvkVisualDocument::RememberField(QWidget *Now)
{
    if (!Now)
        return;
    for (TSlot which : {slRequest, slTemplate, slFounding}) {
        IvkDocumentWindow *window = Slot(which).get();
        QWidget *paper = window ? window->DocumentPaper() : nullptr;
        if (!paper || !paper->isAncestorOf(Now))
            continue;
        TvkStripe *frame = FrameOf(paper, Now);
        if (frame)
            FLastField[which] = {Now, frame, frame->GetNodeHandler()};
        return;
    }
}

QWidget *TvkVisualDocument::LastField(TSlot Which) const
{
    const TLastField &last = FLastField[Which];
    if (!last.Field || !last.Frame || !last.Frame->isAncestorOf(last.Field) ||
        last.Frame->GetNodeHandler() != last.Handler)
        return nullptr;
    return last.Field;
}

void TvkVisualDocument::FocusFrontDocument()
{
    const std::optional<TSlot> front = FrontSlot();
    if (!front)
        return;
    const TSlot which = *front;
    IvkDocumentWindow *window = Slot(which).get();
    QWidget *paper = window->DocumentPaper();
    // The paper itself takes no text: a letter typed at once goes into the field.
    auto *walk = dynamic_cast<vk::TStripeTabWalk *>(paper);
    QWidget *field = walk ? walk->FocusField(LastField(which)) : nullptr;
    if (!field) {
        (paper ? paper : window->Widget())->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Brought into view also where the window is not yet active again (after
    // a message box), when the focus change itself scrolls nothing.
    if (auto *host = dynamic_cast<IAutoScrollHost *>(paper))
        vk::guarded([&] { host->AutoScrollInView(field); });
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
    FLastField[Which] = {};
    Slot(Which).reset();
    UpdateTabs();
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
        // A document just loaded is entered at its first field.
        FLastField[Which] = {};
        UpdateTabs();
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
    // Only a page whose slot holds a window is in the page control: a click,
    // the wheel, the keys of the tab bar or any other road of the tab widget
    // can bring up nothing but a document. The page in front stays in front
    // while it holds one.
    QWidget *front = ActivePage();
    FSettingPage = true;
    int index = 0;
    for (TSlot which : {slRequest, slTemplate, slFounding}) {
        QWidget *page = PageOf(which);
        const bool holds = Slot(which) != nullptr;
        const int at = vkPageControl1->indexOf(page);
        if (holds && at < 0)
            vkPageControl1->insertTab(index, page, QString::fromUtf16(CPageCaptions[which]));
        else if (!holds && at >= 0)
            vkPageControl1->removeTab(at);
        if (holds)
            ++index;
    }
    if (vkPageControl1->indexOf(front) >= 0)
        vkPageControl1->setCurrentWidget(front);
    vkPageControl1->tabBar()->setVisible(IsVKDocumentOpen() && (IsSZMDocumentOpen() || IsLODocumentOpen()));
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

// Qt's page switch hides the page in front, shows the other one and gives the
// focus back to the control that last had it on that page. On a court-form
// paper that control may since have been lent to another entry by the pool, so
// the focus is put where FocusFrontDocument puts it before Qt looks. Nothing is
// kept between the two events: a close hides its page after the next one shows,
// and a page may be hidden with no switch at all.
void TvkVisualDocument::PageHidden(QWidget *Page)
{
    if (!vkPageControl1->isVisible())
        return; // the whole area goes, not one page
    // A minimised window hides its pages too, but none of them went behind:
    // the program is only put away and comes back as the user left it. Only
    // a page the area itself took out of sight is hidden in its own right.
    if (!Page->isHidden())
        return;
    // Parked on the area, so that hiding the page does not pass the focus on
    // along the window's Tab order. The window's own focus, also while one of
    // its tool windows or a message box has the keyboard: given back then, the
    // window must not find it on the hidden page.
    if (QWidget *focus = window()->focusWidget(); focus && Page->isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    // An address editor of the document going behind goes with it, as by its
    // close box: it would stand over the document in front and take its keys.
    CloseToolWindowsOf(Page);
}

void TvkVisualDocument::PageShown(QWidget *Page)
{
    if (Page != ActivePage() || !vkPageControl1->isVisible())
        return;
    // The window's own focus, also while a message box has the keyboard: in
    // the area but not on this page, it was parked for the switch or is on
    // the page going behind.
    QWidget *focus = window()->focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)) && !Page->isAncestorOf(focus))
        FocusFrontDocument();
}

bool TvkVisualDocument::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == vkPageControl1 && Event->type() == QEvent::Resize)
        vkPageControl1Resize();
    else if (Watched == TabSheet1 || Watched == TabSheet2 || Watched == TabSheet3) {
        if (Event->type() == QEvent::Hide)
            vk::guarded([&] { PageHidden(static_cast<QWidget *>(Watched)); });
        else if (Event->type() == QEvent::Show)
            vk::guarded([&] { PageShown(static_cast<QWidget *>(Watched)); });
    }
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
