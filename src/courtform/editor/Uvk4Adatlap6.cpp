/*
 * Shows the list of documents enclosed with a company-registration request, one entry per
 * document, and keeps that list in step with the XML behind it. Typing in an entry filters
 * resource-based name lists into a drop-down list. Each change is then told to the page, which
 * recounts the filled entries, appends an empty one once the last is filled, and restacks
 * everything by height. Removal goes through a posted window message, so an entry is not deleted
 * inside its own event. An entry is bound to its XML handler before its callbacks are set, and its
 * callbacks are cleared before it is unbound and deleted.
 */
#include "Uvk4Adatlap6.h"

#include "courtform/model/Uvk4XMLRequests.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4MemoWithList.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"
#include "framework/widgets/Uvk4XMLLabel.h"

#include "platform/Resources.h"
#include "platform/WindowMessage.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

using namespace Uvk4XMLGenerator;
using namespace Qt::StringLiterals;

namespace {

// The 24 single languages come first, then Hungarian paired with each of the other 23. A pair
// stands for one document with both texts side by side, which the page's hint counts as a single
// attachment with both languages named, separated by a comma.
const char16_t *const CLanguages[] = {
    u"magyar",         u"angol",          u"bolgár",          u"cseh",           u"dán",
    u"észt",           u"finn",           u"francia",         u"görög",          u"holland",
    u"horvát",         u"ír",             u"lengyel",         u"lett",           u"litván",
    u"máltai",         u"német",          u"olasz",           u"portugál",       u"román",
    u"spanyol",        u"svéd",           u"szlovák",         u"szlovén",        u"magyar, angol",
    u"magyar, bolgár", u"magyar, cseh",   u"magyar, dán",     u"magyar, észt",   u"magyar, finn",
    u"magyar, francia", u"magyar, görög", u"magyar, holland", u"magyar, horvát", u"magyar, ír",
    u"magyar, lengyel", u"magyar, lett",  u"magyar, litván",  u"magyar, máltai", u"magyar, német",
    u"magyar, olasz",  u"magyar, portugál", u"magyar, román", u"magyar, spanyol", u"magyar, svéd",
    u"magyar, szlovák", u"magyar, szlovén"};

// The company forms with a list of their own.
bool HasFirmTypeList(int FirmTypeID)
{
    // The gaps 6, 12, 13 and 21, and every number outside 1 to 22, get just the common names. A
    // number let through here is turned into a resource name by AddFirmTypeAttachments.
    return (FirmTypeID >= 1 && FirmTypeID <= 5) || (FirmTypeID >= 7 && FirmTypeID <= 11) ||
           (FirmTypeID >= 14 && FirmTypeID <= 20) || FirmTypeID == 22;
}

const QColor CListBackground(0xFF, 0xDB, 0x9F);
const QColor CMatchText(0xFF, 0x80, 0x40);
const QColor CMatchBackground(0xFF, 0xEF, 0xD5);
// Widths must add up inside an entry: the memo takes 4 to 636, the arrow 636 to 652 and the delete
// button 656 to 678, which leaves 2 pixels of the 680.
constexpr int CEntryWidth = 680;
constexpr int CEntryHeight = 32;
constexpr int CMemoWidth = 632;
constexpr int CListHeight = 128;

QFont ListFont()
{
    QFont Font(u"Arial"_s);
    Font.setPixelSize(16);
    return Font;
}

// The memo of an entry: tells a value from the XML from the user's typing.
class TAttachmentMemo : public TvkMemoWithList
{
public:
    using TvkMemoWithList::TvkMemoWithList;
    // The flag is raised just for the base call, so that a change reported during it does not open
    // the suggestion list while a document is being loaded. It is lowered on an exception too;
    // otherwise later typing would be taken for loading and bring up no suggestions.
    void SetXMLValue(const QString &Value) override
    {
        FFromXML = true;
        try {
            TvkMemoWithList::SetXMLValue(Value);
        } catch (...) {
            FFromXML = false;
            throw;
        }
        FFromXML = false;
    }
    bool FFromXML = false;
};

// The painted down arrow of the drop-down button.
class TDropDownButton : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter Painter(this);
        Painter.fillRect(rect(), isDown() ? palette().mid() : palette().button());
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(isEnabled() ? palette().buttonText() : palette().mid());
        const QPointF C = QRectF(rect()).center();
        const QPolygonF Arrow{{C.x() - 4, C.y() - 2}, {C.x() + 4, C.y() - 2}, {C.x(), C.y() + 3}};
        Painter.drawPolygon(Arrow);
    }
};

// The delete button: a cross.
class TDeleteButton : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter Painter(this);
        Painter.fillRect(rect(), isDown() ? palette().mid() : palette().button());
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setPen(QPen(isEnabled() ? QColor(Qt::darkRed) : palette().mid().color(), 2));
        const QRectF R = QRectF(rect()).adjusted(5, 5, -5, -5);
        Painter.drawLine(R.topLeft(), R.bottomRight());
        Painter.drawLine(R.topRight(), R.bottomLeft());
    }
};

// Draws the suggestions as rich text; the current one on silver.
class TSuggestionDelegate : public QStyledItemDelegate
{
public:
    // Keeps a pointer to the entry's search text, not a copy, so each painting marks the text
    // searched for at that moment. The string must outlive the delegate.
    TSuggestionDelegate(const QString *SearchText, QObject *Parent)
        : QStyledItemDelegate(Parent), FSearchText(SearchText)
    {
    }

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        Painter->save();
        const auto *List = qobject_cast<const QListWidget *>(Option.widget);
        // The highlight follows the list's current row, which the entry moves along with the mouse
        // pointer, not the selection state passed in Option.
        const bool Current = List && List->currentRow() == Index.row();
        Painter->fillRect(Option.rect, Current ? QColor(Qt::lightGray) : CListBackground);
        Painter->setPen(QColor(Qt::lightGray));
        Painter->drawLine(Option.rect.bottomLeft(), Option.rect.bottomRight());
        QTextDocument Doc;
        Prepare(Doc, Index, Option.rect.width());
        Painter->translate(Option.rect.left() + 3, Option.rect.top() + 3);
        Doc.drawContents(Painter);
        Painter->restore();
    }

    // Rows differ in height because long names wrap. The 6 added pixels are the 3 above and 3
    // below the text that paint leaves by its shift.
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QTextDocument Doc;
        const int Width = Option.widget ? Option.widget->width() : CMemoWidth;
        Prepare(Doc, Index, Width);
        return QSize(Width, static_cast<int>(Doc.size().height()) + 6);
    }

private:
    void Prepare(QTextDocument &Doc, const QModelIndex &Index, int Width) const
    {
        Doc.setDefaultFont(ListFont());
        // Without a margin of its own the document's height is that of the text alone, so the
        // 3-pixel shift in paint is the whole inset.
        Doc.setDocumentMargin(0);
        // Takes off the 3-pixel inset on both sides and the width of a scroll bar; the lower bound
        // of 40 keeps the text width positive in a very narrow list.
        Doc.setTextWidth(std::max(40, Width - 6 - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
        Doc.setHtml(HighlightedAttachment(Index.data().toString(), FSearchText ? *FSearchText : QString()));
    }

    const QString *FSearchText;
};

} // namespace

// Watches the presses of the whole application while a suggestion list shows,
// as they reach their window, before any widget has them or the focus moves.
// The list is no popup (the memo keeps the keyboard while it shows), so
// without this a press that takes no focus from the memo would leave it open,
// and a press on the arrow would close it by the focus it moves, only for the
// click to open it again.
class TvkMellekletBase::TPressWatcher : public QObject
{
public:
    // The entry is also the QObject parent, so the watcher goes when its entry does and FEntry
    // does not outlive its target.
    explicit TPressWatcher(TvkMellekletBase *Entry) : QObject(Entry), FEntry(Entry) {}

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // Qt hands a press first to the QWindow and then to the widget under the pointer; testing
        // for a window handles each press once. The second press of a quick pair arrives as a
        // double click, so both types count.
        if ((Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick)
            && Watched->isWindowType())
            vk::guarded([&] {
                FEntry->PressWhileListShown(static_cast<QWindow *>(Watched),
                                            static_cast<QMouseEvent *>(Event)->globalPosition().toPoint());
            });
        // The press is observed, not consumed: the arrow and the list rows still need it to do
        // their own work.
        return false;
    }

private:
    TvkMellekletBase *FEntry;
};

std::span<const char16_t *const> AttachmentLanguages()
{
    return CLanguages;
}

// Reads one name per line from a resource. An empty resource name or a resource that can't be read
// gives an empty list, so callers can append the result without a check.
QStringList AttachmentNames(const QString &ResourceName)
{
    if (ResourceName.isEmpty())
        return {};
    const std::optional<QByteArray> Bytes = vk::resourceBytes(ResourceName);
    if (!Bytes)
        return {};
    // Lines must end in CR LF; a lone LF does not split. A closing line break leaves one empty
    // string at the end, which is dropped, as is the single empty string that an empty resource
    // yields.
    QStringList Lines = vk::utf8WithoutBom(*Bytes).split(u"\r\n"_s);
    if (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast();
    return Lines;
}

// Keeps the names containing Text, regardless of case, and puts those where it occurs earliest
// first. With "b" the names "ab", "b", "cb" have their match at 1, 0, 1 and come out as "b", "ab",
// "cb". An empty Text returns the lines in their given order.
QStringList FilterAndSortAttachments(const QStringList &Lines, const QString &Text)
{
    if (Text.isEmpty())
        return Lines;
    QStringList Result;
    for (const QString &Line : Lines)
        if (Line.contains(Text, Qt::CaseInsensitive))
            Result.append(Line);
    const QString Upper = Text.toUpper();
    // A stable sort is needed so that names matching at the same position keep the order of the
    // resource.
    std::stable_sort(Result.begin(), Result.end(), [&Upper](const QString &A, const QString &B) {
        return A.toUpper().indexOf(Upper) < B.toUpper().indexOf(Upper);
    });
    return Result;
}

// Builds rich text for one suggestion, with every non-overlapping occurrence of Text marked
// regardless of case and in the spelling of the line itself.
QString HighlightedAttachment(const QString &Line, const QString &Text)
{
    // An empty Text must leave here: it would be found at every position with length 0, so the
    // loop below would not advance or end.
    if (Text.isEmpty())
        return Line.toHtmlEscaped();
    const QString Open = u"<span style=\"font-weight:bold; color:%1; background-color:%2\">"_s.arg(
        CMatchText.name(), CMatchBackground.name());
    QString Result;
    qsizetype From = 0;
    for (;;) {
        const qsizetype At = Line.indexOf(Text, From, Qt::CaseInsensitive);
        if (At < 0)
            break;
        // The search runs on the raw line and each piece is escaped separately. If the whole line
        // were escaped first, a search for "amp" would hit the inside of an escaped ampersand and
        // break it.
        Result += Line.mid(From, At - From).toHtmlEscaped() + Open + Line.mid(At, Text.size()).toHtmlEscaped() +
                  u"</span>"_s;
        From = At + Text.size();
    }
    return Result + Line.mid(From).toHtmlEscaped();
}

// --- TvkMellekletBase

TvkMellekletBase::TvkMellekletBase(QWidget *Parent) : TvkStripe(Parent)
{
    resize(CEntryWidth, CEntryHeight);
    auto *Memo = new TAttachmentMemo(this);
    vkMemo = Memo;
    vkMemo->setGeometry(4, 2, CMemoWidth, 28);
    vkMemo->SetAutoHeight(true);
    btnDropDown = new TDropDownButton(this);
    btnDropDown->setGeometry(4 + CMemoWidth, 2, 16, 24);
    btnDropDown->setFocusPolicy(Qt::NoFocus);
    btnDelete = new TDeleteButton(this);
    btnDelete->setGeometry(4 + CMemoWidth + 20, 2, 22, 24);
    btnDelete->setToolTip(QString::fromUtf16(SMellékletTörlése));
    btnDelete->setFocusPolicy(Qt::NoFocus);
    // An entry starts as the last, empty one, which can't be deleted. AppendEntry enables the
    // button once another entry follows.
    btnDelete->setEnabled(false);
    lbSuggestions = new QListWidget(this);
    lbSuggestions->setFont(ListFont());
    lbSuggestions->setFocusPolicy(Qt::NoFocus);
    // Without mouse tracking Qt reports itemEntered just while a button is held, and the highlight
    // would not follow the pointer.
    lbSuggestions->setMouseTracking(true);
    lbSuggestions->resize(CMemoWidth, CListHeight);
    lbSuggestions->setItemDelegate(new TSuggestionDelegate(&FSearchText, lbSuggestions));
    lbSuggestions->setUniformItemSizes(false);
    lbSuggestions->setStyleSheet(u"QListWidget { background: %1; }"_s.arg(CListBackground.name()));
    lbSuggestions->hide();

    vkMemo->SetOnChange(TNotifyEvent(this, [this](vk::Object *) { MemoChange(); }));
    // The memo tells by how much it changed; the entry follows its height itself.
    vkMemo->SetOnHeightChanged(THeightChangeEvent(this, [this](vk::Object *, int) { MemoHeightChanged(); }));
    // Both objects are filtered because a text edit gets keys and focus changes itself, while
    // mouse and wheel events go to its viewport.
    vkMemo->installEventFilter(this);
    vkMemo->viewport()->installEventFilter(this);
    // The arrow toggles: its press closes a shown list (PressWhileListShown),
    // and the click that ends that press leaves it closed.
    QObject::connect(btnDropDown, &QAbstractButton::pressed, this,
                     [this] { FArrowClosedList = std::exchange(FArrowClosing, false); });
    // On an open list the window-level press sets FArrowClosing, the button's pressed signal moves
    // it to FArrowClosedList, and this click consumes it and just returns the focus. Each pressed
    // signal overwrites FArrowClosedList, so a press released outside the button leaves nothing
    // behind for a later click.
    QObject::connect(btnDropDown, &QAbstractButton::clicked, this, [this] {
        vk::guarded([this] {
            if (std::exchange(FArrowClosedList, false))
                vkMemo->setFocus();
            else
                DropDownClick();
        });
    });
    QObject::connect(btnDelete, &QAbstractButton::clicked, this, [this] { DeleteClick(); });
    QObject::connect(lbSuggestions, &QListWidget::itemEntered, this, [this](QListWidgetItem *Item) {
        lbSuggestions->setCurrentItem(Item);
        lbSuggestions->viewport()->update();
    });
    // The name is taken on the press, not on the release. The press watcher leaves presses on the
    // list alone, so the list is still open here.
    QObject::connect(lbSuggestions, &QListWidget::itemPressed, this, [this](QListWidgetItem *Item) {
        vk::guarded([this, Item] { TakeSuggestion(lbSuggestions->row(Item)); });
    });
    FitToMemo();
}

TvkMellekletBase::~TvkMellekletBase()
{
    // The list may stand on another widget while it shows.
    if (FPressWatcher)
        QApplication::instance()->removeEventFilter(FPressWatcher);
    // The list's delegate goes with it, before the search text it points to is destroyed with the
    // entry's members.
    delete lbSuggestions;
    destroying();
}

void TvkMellekletBase::LoadBaseAttachments(QStringList &List)
{
    List += AttachmentNames(FBaseListResourceName);
}

// Adds nothing by default; TvkMellekletNyelv supplies the names for a company form.
void TvkMellekletBase::AddFirmTypeAttachments(QStringList &, int) {}

// The names as offered now, after filtering and in the order shown. Hiding the list does not clear
// them.
QStringList TvkMellekletBase::Suggestions() const
{
    QStringList Result;
    for (int I = 0; I < lbSuggestions->count(); ++I)
        Result.append(lbSuggestions->item(I)->text());
    return Result;
}

bool TvkMellekletBase::IsListShown() const
{
    return lbSuggestions && lbSuggestions->isVisible();
}

// Runs on every change of the memo and also when the arrow is clicked. The suggestions are rebuilt
// unless the text comes from the XML or from a suggestion just taken; the data-change callback is
// called in either case, so the page hears of loaded and chosen names too.
void TvkMellekletBase::MemoChange()
{
    auto *Memo = static_cast<TAttachmentMemo *>(vkMemo);
    if (!Memo->FFromXML && !FTaking) {
        QStringList List;
        LoadBaseAttachments(List);
        IvkXMLHandlerComponent *Handler = GetNodeHandler();
        if (Handler) {
            const vk::xml::Node Node = Handler->GetXMLNode();
            // The company form is read from the document each time, so a form changed elsewhere
            // takes effect the next time the list is built. An entry without a handler or node
            // offers just the base list.
            if (const vk::xml::Document *Doc = Node.isNull() ? nullptr : Node.ownerDocument())
                AddFirmTypeAttachments(List, GetFirmTypeID(*Doc));
        }
        const QString Text = vkMemo->GetText();
        List = FilterAndSortAttachments(List, Text);
        // Must be set before the rows are filled and drawn, as the delegate reads it for their
        // highlighting and their heights.
        FSearchText = Text;
        lbSuggestions->clear();
        lbSuggestions->addItems(List);
        if (List.isEmpty())
            HideList();
        else
            ShowList();
    }
    if (FOnDataChange)
        FOnDataChange(this);
}

// The list becomes a child of the window, because inside the entry, usually 32 pixels high, it
// would be clipped. It stands below the memo, or above it when it would pass the bottom of the
// window: with a window height of 600 and a memo of 28 at 500, 528 + 128 is 656, so the list goes
// to 500 - 128 = 372.
void TvkMellekletBase::PlaceList()
{
    QWidget *Host = window();
    if (lbSuggestions->parentWidget() != Host)
        lbSuggestions->setParent(Host);
    const QPoint MemoTop = vkMemo->mapTo(Host, QPoint(0, 0));
    int Y = MemoTop.y() + vkMemo->height();
    if (Y + lbSuggestions->height() > Host->height())
        Y = MemoTop.y() - lbSuggestions->height();
    lbSuggestions->move(MemoTop.x(), Y);
}

void TvkMellekletBase::ShowList()
{
    // Only a shown list watches the presses of the whole application.
    if (!FPressWatcher)
        FPressWatcher = new TPressWatcher(this);
    // This runs again at each keystroke while the list is open. Qt does not install the same
    // filter twice but moves it to the front, so one removal in HideList is enough.
    QApplication::instance()->installEventFilter(FPressWatcher);
    // Placing comes before showing because setParent hides a widget that it moves to another
    // parent.
    PlaceList();
    // No row is current until the mouse enters one, so a freshly filled list shows no highlight
    // left from the previous one.
    lbSuggestions->setCurrentRow(-1);
    lbSuggestions->show();
    lbSuggestions->raise();
    lbSuggestions->update();
    // The window leaves every key to a memo whose list is open.
    vkMemo->setProperty("Tag", 255);
}

// Also called when no list is showing, for instance when the focus leaves the memo. It can run
// from inside the press watcher's own filter call; Qt allows a filter to be removed while it is
// active.
void TvkMellekletBase::HideList()
{
    if (FPressWatcher)
        QApplication::instance()->removeEventFilter(FPressWatcher);
    lbSuggestions->hide();
    vkMemo->setProperty("Tag", 0);
}

// Puts the chosen name into the memo. An index outside the list is ignored.
void TvkMellekletBase::TakeSuggestion(int Index)
{
    if (Index < 0 || Index >= lbSuggestions->count())
        return;
    lbSuggestions->setCurrentRow(Index);
    // Copied before the memo changes, since rebuilding the suggestions would destroy the item.
    const QString Line = lbSuggestions->item(Index)->text();
    HideList();
    // Setting the text reports a change like typing does. Without the flag, MemoChange would
    // filter by the full name and open the list again right after the choice.
    FTaking = true;
    try {
        vkMemo->SetText(Line);
    } catch (...) {
        FTaking = false;
        throw;
    }
    FTaking = false;
    QTextCursor Cursor = vkMemo->textCursor();
    Cursor.movePosition(QTextCursor::End);
    vkMemo->setTextCursor(Cursor);
    vkMemo->setFocus();
}

// Behaves as if the user had typed the present text: an empty memo offers every name, a filled one
// the names containing its text. The data-change callback is called as well although nothing
// changed, so its receiver must cope with that.
void TvkMellekletBase::DropDownClick()
{
    vkMemo->setFocus();
    MemoChange();
}

void TvkMellekletBase::DeleteClick()
{
    // The page removes the entry once the click is over; a second click
    // before that finds the entry gone or out of the list.
    vk::postWindowMessage(parentWidget(), WM_VK_REMOVE_ATTACHMENT, 0, 0, this);
}

void TvkMellekletBase::FitToMemo()
{
    // As much room below the name as above it, and never lower than designed.
    const int Height = std::max(CEntryHeight, vkMemo->y() + vkMemo->height() + vkMemo->y());
    // With the memo at y = 2 and 28 high this gives 2 + 28 + 2 = 32, the designed height; a memo
    // grown to 50 gives 54. An unchanged height causes no resize.
    if (Height != height())
        resize(width(), Height);
}

// The entry takes its new height first, because the page reads that height when it restacks. The
// list is placed last, since both steps can move the memo it hangs from.
void TvkMellekletBase::MemoHeightChanged()
{
    FitToMemo();
    if (FOnHeightChange)
        FOnHeightChange(this);
    if (IsListShown())
        PlaceList();
}

// Decides what a press anywhere in the application means for the open list: on the list or the
// memo nothing happens here, anywhere else closes it. The arrow closes it too, but leaves a mark
// so that the click ending the press does not open it again.
void TvkMellekletBase::PressWhileListShown(const QWindow *Window, const QPoint &Global)
{
    if (!IsListShown())
        return;
    // A press in another window can have the same screen coordinates as the list if that window
    // lies over it, so the position counts just for presses in the list's own window.
    const bool OwnWindow = Window == lbSuggestions->window()->windowHandle();
    const auto Covers = [&](const QWidget *Part) {
        return OwnWindow && Part->isVisible() && QRect(Part->mapToGlobal(QPoint(0, 0)), Part->size()).contains(Global);
    };
    // On the list it chooses; on the memo it closes the list (eventFilter).
    if (Covers(lbSuggestions) || Covers(vkMemo))
        return;
    FArrowClosing = Covers(btnDropDown);
    HideList();
}

bool TvkMellekletBase::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == vkMemo || Watched == vkMemo->viewport()) {
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
            if (IsListShown())
                HideList();
            break;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Escape && IsListShown())
                HideList();
            break;
        case QEvent::FocusOut:
            // Clicking into the list keeps it open.
            if (QApplication::focusWidget() != lbSuggestions)
                HideList();
            break;
        // The wheel over the memo scrolls the open list. The event is reported as handled even
        // with no list open, so the memo's own text does not scroll.
        case QEvent::Wheel:
            if (IsListShown()) {
                QApplication::sendEvent(lbSuggestions->viewport(), Event);
            }
            return true;
        default:
            break;
        }
    }
    return TvkStripe::eventFilter(Watched, Event);
}

// --- TvkMellekletNyelv

TvkMellekletNyelv::TvkMellekletNyelv(QWidget *Parent) : TvkMellekletBase(Parent)
{
    // The memo gives up width for the language box: arrow at 462 to 478, box at 482 to 652, delete
    // button at 654 to 676. The suggestion list keeps its full width of 632 and so reaches under
    // the language box.
    vkMemo->resize(458, vkMemo->height());
    btnDropDown->move(4 + 458, 2);
    edNyelv = new TvkEditWithList(this);
    QStringList Lines;
    for (const char16_t *Language : CLanguages)
        Lines.append(QString::fromUtf16(Language));
    edNyelv->SetLines(Lines);
    edNyelv->SetReadOnly(true);
    edNyelv->setGeometry(4 + 458 + 20, 2, 170, 26);
    btnDelete->move(edNyelv->x() + edNyelv->width() + 2, 2);
    lbSuggestions->resize(CMemoWidth, CListHeight);
    SetBaseListResourceName(u"att_com"_s);
    // A changed language is reported like a changed name, so the page recounts and checks its
    // entries in both cases.
    edNyelv->SetOnChange(TNotifyEvent(this, [this](vk::Object *) {
        if (FOnDataChange)
            FOnDataChange(this);
    }));
    // The empty entry kept for the next name names no document: its default
    // language alone would stand on paper as a row of its own.
    GetPrintSettings()->SetPrintMethod(TPrintMethod(this, [this](QPainter &Painter, int X, int Y) {
        if (!vkMemo->GetText().trimmed().isEmpty())
            DoPrintTo(Painter, X, Y);
    }));
}

// Binds the memo and the language box to the two child handlers of one attachment. With null just
// the base class is told. Position is carried from the first lookup to the second, so the name
// must be asked for before the language.
void TvkMellekletNyelv::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkMellekletBase::SetNodeHandler(Value);
    if (!Value)
        return;
    int Position = 0;
    if (IvkXMLHandlerComponent *Name = Value->GetChild(u"Megnevezés"_s, Position))
        Name->SetXMLInputControl(vkMemo);
    if (IvkXMLHandlerComponent *Language = Value->GetChild(u"Nyelv"_s, Position))
        Language->SetXMLInputControl(edNyelv);
}

void TvkMellekletNyelv::AddFirmTypeAttachments(QStringList &List, int FirmTypeID)
{
    // The number is padded to two digits: form 7 reads att_07, form 14 att_14. These names are
    // added after the common ones.
    if (HasFirmTypeList(FirmTypeID))
        List += AttachmentNames(u"att_%1"_s.arg(FirmTypeID, 2, 10, QLatin1Char('0')));
}

// --- TvkAdatlap6

namespace {

const QStringList SHint{
    u"Sorolja fel a cégbejegyzési kérelemhez benyújtott mellékleteket fajtánként részletezve!"_s,
    u"A cégbejegyzési kérelemhez csatolható a cégiratoknak az Európai Unió bármely hivatalos"_s,
    u"nyelvén készült hiteles fordítása. Ebben az esetben jelölje a csatolt melléklet nyelvét is."_s,
    u"A magyar nyelvű cégiratoknál nem szükséges feltüntetni a nyelvet. Amennyiben olyan"_s,
    u"okiratot csatol, amelyben egymás mellett szerepel a magyar nyelvű szöveg, valamint"_s,
    u"annak fordítása (tükörfordítás), akkor az ilyen okiratot egy okiratnak kell tekinteni, de"_s,
    u"nyelvként meg kell jelölni – vesszővel elválasztva – a magyar nyelvet és az idegen"_s,
    u"nyelvet is. Az Európai Unió hivatalos nyelvei (a magyaron kívül):"_s,
    u"angol, bolgár, cseh, dán, észt, finn, francia, görög, holland, ír, lengyel, lett, litván,"_s,
    u"máltai, német, olasz, portugál, román, spanyol, svéd, szlovák, szlovén."_s};

// The label belongs to Parent, so callers need not keep the pointer.
TvkLabel *PanelLabel(QWidget *Parent, const QString &Caption, const QRect &Geometry, bool WordWrap = false)
{
    auto *Label = new TvkLabel(Caption, Parent);
    Label->setWordWrap(WordWrap);
    Label->setGeometry(Geometry);
    return Label;
}

} // namespace

TvkAdatlap6::TvkAdatlap6(QWidget *Parent) : TvkSection(Parent)
{
    pnlHeader = new QWidget(this);
    pnlHeader->setGeometry(0, 0, CEntryWidth, 92);
    PanelLabel(pnlHeader, u"A mellékletek száma fajtánként és nyelvenként részletezve"_s, QRect(8, 8, 520, 20));
    vkInfo = new TvkInfo(pnlHeader);
    vkInfo->SetFormattedHint(SHint);
    vkInfo->move(536, 6);
    PanelLabel(pnlHeader, u"A mellékletek száma összesen:"_s, QRect(8, 36, 228, 20));
    lblCount = new TvkXMLLabel(pnlHeader);
    lblCount->setGeometry(240, 36, 60, 20);
    PanelLabel(pnlHeader, u"db"_s, QRect(304, 36, 30, 20));
    vkStatusThumbnail = new TvkStatusThumbnail(pnlHeader);
    vkStatusThumbnail->move(CEntryWidth - vkStatusThumbnail->width() - 4, 4);
    PanelLabel(pnlHeader, u"A melléklet megnevezése"_s, QRect(8, 68, 300, 20));
    PanelLabel(pnlHeader, u"nyelv"_s, QRect(486, 68, 100, 20));

    // The page has one entry from the start, and AssignControls binds the first attachment to it
    // instead of creating another. Until then it has no callbacks and its changes don't reach the
    // page.
    auto *Designed = new TvkMellekletNyelv(this);
    Designed->move(0, pnlHeader->height());
    FMellékletLista.append(Designed);

    pnlFooter = new QWidget(this);
    pnlFooter->resize(CEntryWidth, 52);
    PanelLabel(pnlFooter,
               u"A jogi képviselő kijelenti, hogy a kérelemhez csatolt okiratok (mellékletek) törvényességi "
               u"szempontú vizsgálatát elvégezte."_s,
               QRect(8, 6, 664, 40), true);
    UpdateHeight();
}

// The entries are child widgets and are destroyed after the page's own members. Clearing their
// callbacks keeps a late change from calling MellekletChange on a page already half gone.
TvkAdatlap6::~TvkAdatlap6()
{
    for (const QPointer<TvkMellekletNyelv> &Entry : FMellékletLista)
        if (Entry)
            Entry->SetOnDataChange(TNotifyEvent());
}

IvkXMLHandlerComponent *TvkAdatlap6::Mellékletek()
{
    return FMellékletek.Get();
}

// A changed name or language leads to the recount and to adding or removing entries, a changed
// height just to restacking. Call this after SetNodeHandler, so that values loaded while binding
// are not treated as the user's edits.
void TvkAdatlap6::HookEntry(TvkMellekletNyelv *Entry)
{
    Entry->SetOnDataChange(TNotifyEvent(this, [this](vk::Object *Sender) { MellekletChange(Sender); }));
    Entry->SetOnHeightChange(TNotifyEvent(this, [this](vk::Object *) { UpdateHeight(); }));
}

// Binds the page to the model: the count label first, then the existing entry to the first
// attachment, then a new entry for each further attachment in the XML. Without a handler or an
// attachment list it stops early and leaves the entries unbound.
void TvkAdatlap6::AssignControls()
{
    TvkSection::AssignControls();
    IvkXMLHandlerComponent *Adatlap = GetNodeHandler();
    if (!Adatlap)
        return;
    int P = 0;
    IvkXMLHandlerComponent *List = Adatlap->GetChild(u"Mellékletek"_s, P);
    FMellékletek.Set(List);
    if (!List)
        return;
    int Q = 0;
    IvkXMLHandlerComponent *Count = List->GetChild(u"MellékletekSzáma"_s, Q);
    FMellékletekSzáma.Set(Count);
    if (Count)
        Count->SetXMLInputControl(lblCount);
    IvkXMLHandlerComponent *First = List->GetChild(u"Melléklet"_s, Q);
    if (TvkMellekletNyelv *Designed = FMellékletLista.value(0)) {
        Designed->SetNodeHandler(First);
        HookEntry(Designed);
    }
    while (HasUnexpectedNode(List->GetXMLNode(), Q)) {
        const int Before = Q;
        IvkXMLHandlerComponent *Next = List->GetChild(u"Melléklet"_s, Q);
        // The position has to move on with each attachment; if it stood still, the loop would add
        // entries without end.
        if (!Next || Q <= Before)
            break;
        AppendEntry(Next);
    }
    // Binding shows the count and writes nothing: the model took the recount
    // over when the file was read, so the label and the node agree.
    if (Count)
        lblCount->SetXMLValue(QString::number(CountFilledAttachments()));
    SetSectionNodeHandler(List);
    List->StateChangeNotification(vkStatusThumbnail);
    UpdateHeight();
}

// An attachment counts when its handler reports Changed, so the empty entry kept at the end is
// left out: two filled entries and the empty one give 2. Without a list the result is 0.
int TvkAdatlap6::CountFilledAttachments()
{
    IvkXMLHandlerComponent *List = Mellékletek();
    if (!List)
        return 0;
    int Result = 0;
    int Position = 0;
    for (;;) {
        const int Before = Position;
        IvkXMLHandlerComponent *Attachment = List->GetChild(u"Melléklet"_s, Position);
        if (!Attachment || Position <= Before)
            break;
        if (Attachment->Changed())
            ++Result;
    }
    return Result;
}

void TvkAdatlap6::UpdateHeight()
{
    // Stacked from the parts as they stand, never moved by a change told
    // along: a growth counts once and a shrink gives back what it took.
    int Y = pnlHeader->height();
    for (const QPointer<TvkMellekletNyelv> &Entry : FMellékletLista)
        if (Entry) {
            // The entry keeps the height it chose from its memo; just its position and width are
            // set. A header of 92 with entries of 32 and 54 puts the footer at 178 and makes the
            // page 178 + 52 = 230 high.
            Entry->setGeometry(0, Y, CEntryWidth, Entry->height());
            Y += Entry->height();
        }
    pnlFooter->move(0, Y);
    resize(CEntryWidth, Y + pnlFooter->height());
    AlignPage();
}

// Adds an entry at the end and binds it to Handler. The entry that was last until now becomes
// mandatory and can be deleted from here on; the new one takes over as the open end of the list.
TvkMellekletNyelv *TvkAdatlap6::AppendEntry(IvkXMLHandlerComponent *Handler)
{
    if (TvkMellekletNyelv *Last = FMellékletLista.isEmpty() ? nullptr : FMellékletLista.last().data()) {
        if (IvkXMLHandlerComponent *LastHandler = Last->GetNodeHandler())
            LastHandler->SetMandatory(true);
        Last->btnDelete->setEnabled(true);
    }
    auto *Entry = new TvkMellekletNyelv(this);
    FMellékletLista.append(Entry);
    Entry->SetNodeHandler(Handler);
    HookEntry(Entry);
    // Qt does not show a child by itself when it is added to a parent that is already visible.
    Entry->show();
    UpdateHeight();
    return Entry;
}

// Creates the model side of a new attachment under the list's handler, or gives null when the page
// is not bound. The page keeps no pointer of its own; RemoveEntry later finds the handler through
// its entry.
IvkXMLHandlerComponent *TvkAdatlap6::CreateAttachmentHandler()
{
    IvkXMLHandlerComponent *List = Mellékletek();
    if (!List)
        return nullptr;
    int Position = -1;
    auto *Attachment = new TMellékletNyelv(List, u"Melléklet"_s, Position);
    return Attachment;
}

// Keeps the count right and one empty entry at the end. A filled last entry gets a successor; an
// emptied last but one is removed, so that two empty entries don't follow each other. A null
// Sender asks for the recount alone, as after a removal.
void TvkAdatlap6::MellekletChange(vk::Object *Sender)
{
    const QString Filled = QString::number(CountFilledAttachments());
    lblCount->SetXMLValue(Filled);
    // The count is written through the label, so this happens just while the label is still the
    // input control of the count's handler.
    if (IvkXMLHandlerComponent *Count = FMellékletekSzáma.Get())
        if (Count->GetXMLInputControl() == static_cast<IvkXMLInputControl *>(lblCount)) {
            // Only a count that changed is written: opening a name's list (or
            // any change that adds or removes no name) leaves the document as
            // it was, also an empty count that stands for its default 0.
            const QString Stored = TrimSpacesAndControls(Count->GetXMLNode().peekText());
            // A stored 2 with 3 names filled is written; a stored 2 with 2 filled is not, nor is
            // an empty count while no name is filled.
            if (Stored != Filled && !(Stored.isEmpty() && Filled == Count->GetDefaultValue()))
                Count->XMLInputChanged();
        }
    if (!Sender)
        return;
    const qsizetype N = FMellékletLista.size();
    TvkMellekletNyelv *Last = N ? FMellékletLista.last().data() : nullptr;
    if (Sender == static_cast<vk::Object *>(Last)) {
        // Remembered before the new entry is built and shown, and given back afterwards, so that
        // the user can go on typing in the same memo.
        QPointer<QWidget> Focused = Last->vkMemo->hasFocus() ? Last->vkMemo : nullptr;
        IvkXMLHandlerComponent *Handler = Last->GetNodeHandler();
        if (Handler && Handler->Changed())
            AppendEntry(CreateAttachmentHandler());
        if (Focused && Focused->isEnabled() && Focused->isVisible())
            Focused->setFocus();
    } else if (N >= 2 && Sender == static_cast<vk::Object *>(FMellékletLista.at(N - 2).data())) {
        TvkMellekletNyelv *Entry = FMellékletLista.at(N - 2).data();
        IvkXMLHandlerComponent *Handler = Entry->GetNodeHandler();
        // The removal is posted, because this runs inside the change callback of the very entry
        // that is to go. With A, B and an empty entry, clearing B removes B; clearing A leaves its
        // empty row standing until its delete button is used.
        if (Handler && !Handler->Changed())
            Entry->DeleteClick();
    }
}

// Takes an entry off the page together with its attachment in the model. An entry not in the list
// is ignored. The count is not updated here; the caller does that afterwards.
void TvkAdatlap6::RemoveEntry(TvkMellekletNyelv *Entry)
{
    const qsizetype Index = FMellékletLista.indexOf(Entry);
    if (!Entry || Index < 0)
        return;
    // Silenced first, so that unbinding and deleting the entry can't start a recount or a
    // restacking halfway through.
    Entry->SetOnDataChange(TNotifyEvent());
    Entry->SetOnHeightChange(TNotifyEvent());
    IvkXMLHandlerComponent *Handler = Entry->GetNodeHandler();
    // Handler and parent are fetched while the entry is still bound. The handler leaves the model
    // last, after the widget that used it is gone.
    IvkXMLHandlerComponent *Parent = Handler ? Handler->ParentNode() : nullptr;
    FMellékletLista.removeAt(Index);
    Entry->SetNodeHandler(nullptr);
    delete Entry;
    if (Parent && Handler)
        Parent->RemoveChild(Handler);
    UpdateHeight();
    // After the removal Index names the entry that moved up, so the focus goes to the one that
    // followed. Removing the second of three leads to the former third.
    if (TvkMellekletNyelv *Next = FMellékletLista.value(Index).data())
        if (Next->vkMemo->isEnabled() && Next->vkMemo->isVisible())
            Next->vkMemo->setFocus();
}

// Receives the removal request posted by DeleteClick; other events go on to the base class.
bool TvkAdatlap6::event(QEvent *Event)
{
    vk::WindowMessage *Message = vk::asWindowMessage(Event);
    if (!Message || Message->msg() != WM_VK_REMOVE_ATTACHMENT)
        return TvkSection::event(Event);
    vk::guarded([this, Message] {
        // An entry removed already (or never ours) is left alone.
        auto *Entry = dynamic_cast<TvkMellekletNyelv *>(Message->object.data());
        if (!Entry || !FMellékletLista.contains(Entry))
            return;
        RemoveEntry(Entry);
        // The recount has to follow the removal, or the deleted attachment would still be counted.
        // With a null sender no entry is added or removed by it. The list's handler is told last,
        // when the entries and the count agree again.
        MellekletChange(nullptr);
        if (IvkXMLHandlerComponent *List = Mellékletek())
            List->ChildNodeChanged();
    });
    return true;
}
