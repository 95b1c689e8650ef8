/*
 * Filters and orders a dictionary of names while the user types, and turns the state of the edit
 * and the list into one search status. Typing refills the list from FAllItems and FSearchString,
 * then goes through ChooseRow, which settles the edit text, recomputes the status and calls
 * AfterItemChosen. The getters for the name, its type and its recommended person depend on that
 * status, so it must be brought up to date after the list or its selection changes. The delegate
 * draws with the selector's painter and reads the search text and hot row back from the selector.
 */
#include "UNameSelector.h"

#include "USZMMessages.h"

#include "framework/widgets/EventGuard.h"

#include "platform/WindowMessage.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Only a to z change, so "é" stays as it is while "k" becomes "K". The length is kept, so a
// position found in the result also fits the original text.
QString AsciiUpper(const QString &Text)
{
    QString Result = Text;
    for (QChar &C : Result)
        if (C >= u'a' && C <= u'z')
            C = QChar(C.unicode() - 32);
    return Result;
}

// Draws each row with the painter, the searched text highlighted.
class TNameDelegate final : public QStyledItemDelegate
{
public:
    explicit TNameDelegate(TfmeNameSelector *Selector) : QStyledItemDelegate(Selector), FSelector(Selector) {}

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        TvkRTFPainter *P = FSelector->Painter();
        const bool Hot = Index.row() == FSelector->HighlightedIndex();
        const bool Selected = Option.state & QStyle::State_Selected;
        P->BackgroundColor = Selected || Hot ? Option.palette.color(QPalette::Highlight)
                                             : Option.palette.color(QPalette::Base);
        const QString Name = Index.data().toString();
        const QString Search = FSelector->SearchString();
        // A name equal to the search is drawn without highlight.
        P->DrawTextToCanvasRect(*Painter, Name, Option.rect, Name == Search ? QString() : Search);
    }
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        const int Width = FSelector->lbxResults->viewport()->width();
        return QSize(Width, FSelector->Painter()->HeightNeeded(Width, Index.data().toString(), QString()));
        (void)Option;
    }

private:
    TfmeNameSelector *FSelector;
};

} // namespace

QStringList OrderNamesForSearch(const QStringList &Names, const QString &Search)
{
    struct TRow
    {
        QString Name;
        qsizetype Position;
    };
    QList<TRow> Rows;
    const QString Upper = AsciiUpper(Search);
    for (const QString &Name : Names) {
        if (!Search.isEmpty() && !Name.contains(Search, Qt::CaseInsensitive))
            continue;
        // The filter above ignores case for accented letters too, but this position does so only
        // for ASCII ones, so an accepted name can still give -1, which is lifted to 0. In "Kis
        // Éva" the search "va" is found at 5, while "éva" is not found and counts as 0.
        const qsizetype Position = Search.isEmpty() ? 0 : std::max<qsizetype>(0, AsciiUpper(Name).indexOf(Upper));
        Rows.append({Name, Position});
    }
    // With an empty search every position is 0, so the names come out in plain locale order. The
    // stable sort keeps names that compare equal in their dictionary order.
    std::stable_sort(Rows.begin(), Rows.end(), [](const TRow &A, const TRow &B) {
        if (A.Position != B.Position)
            return A.Position < B.Position;
        return QString::localeAwareCompare(A.Name, B.Name) < 0;
    });
    QStringList Result;
    for (const TRow &Row : Rows)
        Result.append(Row.Name);
    return Result;
}

TfmeNameSelector::TfmeNameSelector(QWidget *Parent) : QWidget(Parent), FRTFPainter(std::make_unique<TvkRTFPainter>())
{
    resize(329, 96);
    lblSearch = new QLabel(QString::fromUtf16(SSearchCaptionSearching), this);
    lblSearch->setGeometry(0, 3, 60, 16);
    edtSearch = new QLineEdit(this);
    edtSearch->setGeometry(64, 0, 265, 21);
    lblResults = new QLabel(u"Nevek:"_s, this);
    lblResults->setGeometry(0, 27, 60, 16);
    lbxResults = new QListWidget(this);
    lbxResults->setGeometry(64, 27, 265, 69);
    QFont Font(u"Tahoma"_s);
    Font.setPixelSize(11);
    lbxResults->setFont(Font);
    lbxResults->setMouseTracking(true);
    lbxResults->setItemDelegate(new TNameDelegate(this));
    lbxResults->installEventFilter(this);
    // Focus events arrive at the list itself but mouse moves at its viewport, so both need the
    // filter.
    lbxResults->viewport()->installEventFilter(this);
    FRTFPainter->SetFont(Font);
    FRTFPainter->FoundTextColor = palette().color(QPalette::HighlightedText);
    FRTFPainter->FoundTextBackgroundColor = palette().color(QPalette::Link);
    FAllItems.OnChange = [this] { FillList(); };
    // textEdited fires for the user's typing and not for setText, so the text written by ChooseRow
    // does not start another search.
    connect(edtSearch, &QLineEdit::textEdited, this, [this](const QString &Text) {
        vk::guarded([&] { TypeSearch(Text); });
    });
    connect(lbxResults, &QListWidget::itemClicked, this, [this] {
        vk::guarded([this] {
            SetHighlightedIndex(-1);
            if (lbxResults->currentRow() >= 0)
                ChooseRow(lbxResults->currentRow());
        });
    });
    FSearchStatus = ssSearching;
}

TfmeNameSelector::~TfmeNameSelector()
{
    // The callback captures this, so it is cut before the members are destroyed.
    FAllItems.OnChange = nullptr;
}

QStringList TfmeNameSelector::Rows() const
{
    QStringList Result;
    for (int I = 0; I < lbxResults->count(); ++I)
        Result.append(lbxResults->item(I)->text());
    return Result;
}

// Leaves FSearchStatus alone: a caller that changes the dictionary has to follow with Reset or
// UpdateSearchStatus.
void TfmeNameSelector::FillList()
{
    const QSignalBlocker Blocker(lbxResults);
    lbxResults->setUpdatesEnabled(false);
    lbxResults->clear();
    lbxResults->addItems(OrderNamesForSearch(FAllItems.Names(), FSearchString));
    lbxResults->setUpdatesEnabled(true);
}

void TfmeNameSelector::TypeSearch(const QString &Text)
{
    // The text is already equal when the call comes from typing; setting it again would move the
    // cursor to the end.
    if (edtSearch->text() != Text)
        edtSearch->setText(Text);
    FSearchString = Text;
    FillList();
    // A single row equal to the typed text is selected at once. Otherwise the refilled list has no
    // current row and ChooseRow gets -1.
    if (lbxResults->count() == 1 && lbxResults->item(0)->text() == FSearchString)
        lbxResults->setCurrentRow(0);
    ChooseRow(lbxResults->currentRow());
}

// An index out of range leaves the edit and the selection alone but still updates the status and
// calls AfterItemChosen. TypeSearch relies on this when nothing matches.
void TfmeNameSelector::ChooseRow(int Index)
{
    if (Index >= 0 && Index < lbxResults->count()) {
        if (lbxResults->currentRow() != Index)
            lbxResults->setCurrentRow(Index);
        // FSearchString keeps what was typed, so the list stays filtered by it although the edit
        // now shows the full name.
        edtSearch->setText(lbxResults->item(Index)->text());
        edtSearch->selectAll();
    }
    UpdateSearchStatus();
    if (AfterItemChosen)
        AfterItemChosen();
}

void TfmeNameSelector::UpdateSearchStatus()
{
    if (lbxResults->count() == 0)
        FSearchStatus = ssNewData;
    else if (lbxResults->currentRow() < 0 || lbxResults->selectedItems().isEmpty())
        FSearchStatus = ssSearching;
    else
        FSearchStatus = ssFoundOnList;
    lblSearch->setText(QString::fromUtf16(FSearchStatus == ssSearching ? SSearchCaptionSearching : SSearchCaptionSelect));
}

void TfmeNameSelector::Reset()
{
    // Must be cleared before FillList, which filters by it; the list then shows the whole
    // dictionary.
    FSearchString.clear();
    edtSearch->clear();
    FHighlightedIndex = -1;
    FillList();
    lbxResults->setCurrentRow(-1);
    UpdateSearchStatus();
}

// Moves only the selection. The edit and the status stay as they were, so UpdateSearchStatus has
// to follow before the getters answer for the new row.
void TfmeNameSelector::SelectName(const QString &Name)
{
    for (int I = 0; I < lbxResults->count(); ++I)
        if (lbxResults->item(I)->text() == Name) {
            lbxResults->setCurrentRow(I);
            return;
        }
    lbxResults->setCurrentRow(-1);
    lbxResults->clearSelection();
}

QString TfmeNameSelector::GetSelectedName() const
{
    if (FSearchStatus == ssFoundOnList && lbxResults->currentItem())
        return lbxResults->currentItem()->text();
    if (FSearchStatus == ssNewData)
        return edtSearch->text().trimmed();
    return QString();
}

TLegalPersonNameType TfmeNameSelector::GetSelectedType() const
{
    return FAllItems.GetTypeByName(GetSelectedName());
}

QString TfmeNameSelector::GetSelectedRecommendedPerson() const
{
    return FAllItems.GetRecommendedPersonByName(GetSelectedName());
}

void TfmeNameSelector::SetHighlightedIndex(int Value)
{
    if (Value == FHighlightedIndex)
        return;
    FHighlightedIndex = Value;
    lbxResults->viewport()->update();
}

void TfmeNameSelector::ListEntered()
{
    SetHighlightedIndex(-1);
    if (lbxResults->currentRow() >= 0)
        UpdateSearchStatus();
    else if (lbxResults->count() > 0)
        ChooseRow(0);
}

bool TfmeNameSelector::event(QEvent *Event)
{
    if (vk::WindowMessage *Message = vk::asWindowMessage(Event))
        if (Message->msg() == CM_NAME_LIST_ENTERED) {
            vk::guarded([this] { ListEntered(); });
            return true;
        }
    return QWidget::event(Event);
}

bool TfmeNameSelector::eventFilter(QObject *Watched, QEvent *Event)
{
    // Posted rather than called, so that ListEntered runs after the list has handled the focus
    // event itself.
    if (Watched == lbxResults && Event->type() == QEvent::FocusIn)
        vk::postWindowMessage(this, CM_NAME_LIST_ENTERED);
    else if (Watched == lbxResults->viewport()) {
        if (Event->type() == QEvent::MouseMove && edtSearch->hasFocus()) {
            const auto *Mouse = static_cast<QMouseEvent *>(Event);
            // Below the last row indexAt gives an invalid index whose row is -1, which clears the
            // highlight.
            SetHighlightedIndex(lbxResults->indexAt(Mouse->position().toPoint()).row());
        } else if (Event->type() == QEvent::Leave) {
            SetHighlightedIndex(-1);
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
