#pragma once

// The incremental name search of the name pickers: a search edit over a list
// of the dictionary's names that contain the typed text, the earliest match
// first, each row drawn with the matches highlighted.

#include "Uvk4RTFPainter.h"
#include "Uvk4SZM_NamePickerCommon.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

enum TSearchStatus : std::uint8_t { ssNotSet, ssSearching, ssFoundOnList, ssNewData };

inline constexpr char16_t SSearchCaptionSearching[] = u"Keresés:";
inline constexpr char16_t SSearchCaptionSelect[] = u"Név:";

class TfmeNameSelector : public QWidget
{
    Q_OBJECT
public:
    explicit TfmeNameSelector(QWidget *Parent = nullptr);
    ~TfmeNameSelector() override;

    TLegalPersonDictionary &AllItems() { return FAllItems; }
    TSearchStatus SearchStatus() const { return FSearchStatus; }
    QString SearchString() const { return FSearchString; }
    // The shown names in their order.
    QStringList Rows() const;

    void Reset();
    void UpdateSearchStatus();
    // The selected row, or the typed text when it is a new name; else empty.
    QString GetSelectedName() const;
    TLegalPersonNameType GetSelectedType() const;
    QString GetSelectedRecommendedPerson() const;
    // Selects the row of that name (none when it is not listed).
    void SelectName(const QString &Name);
    // Chooses a row as the user's choice does.
    void ChooseRow(int Index);
    // What typing does: the search string becomes Text.
    void TypeSearch(const QString &Text);

    std::function<void()> AfterItemChosen;

    QLabel *lblSearch = nullptr;
    QLineEdit *edtSearch = nullptr;
    QLabel *lblResults = nullptr;
    QListWidget *lbxResults = nullptr;
    TvkRTFPainter *Painter() const { return FRTFPainter.get(); }
    int HighlightedIndex() const { return FHighlightedIndex; }
    void SetHighlightedIndex(int Value);

protected:
    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void FillList();
    void ListEntered();

    std::unique_ptr<TvkRTFPainter> FRTFPainter;
    int FHighlightedIndex = -1;
    TLegalPersonDictionary FAllItems;
    QString FSearchString;
    TSearchStatus FSearchStatus = ssNotSet;
};

// Orders names for a search: by the position of the search in the name
// (ASCII letters compared without case, a name matching only otherwise at 0),
// equal positions in locale order.
QStringList OrderNamesForSearch(const QStringList &Names, const QString &Search);
