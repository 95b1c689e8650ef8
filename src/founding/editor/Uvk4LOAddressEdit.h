#pragma once

// The small floating editor of one structured address: eleven fields bound
// directly to the parts of the address (typing writes the document at once),
// a list of the other addresses of the document to copy from, and the
// Hungarian postal-code autofill. Closing only hides it; "Mégse" puts back
// the document as it was when it was shown: the parts, and what the frame
// changed because the address was filled.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QPushButton;
class TvkEdit;
class TvkEditWithList;
class TvkNodeHandler;
class TvkZipNoFiller;
namespace Uvk4LOXML {
class TTCTagoltCím;
class TLétesítőOkirat;
}

class TvkLOAddressEdit : public QWidget
{
    Q_OBJECT
public:
    explicit TvkLOAddressEdit(QWidget *Parent = nullptr);
    ~TvkLOAddressEdit() override;

    Uvk4LOXML::TTCTagoltCím *GetTCTagoltCím() const { return FTCTagoltCím; }
    // Binds the eleven fields and the postal-code filler to the address.
    void SetTCTagoltCím(Uvk4LOXML::TTCTagoltCím *Value);
    void UnsubscribeZipNoFiller();
    // Every field's change runs Handler (the input refreshes its memo).
    void DistributeOnChange(const std::function<void()> &Handler);
    // Run whenever the editor hides.
    void SetOnClose(const std::function<void()> &Handler) { FOnClose = Handler; }
    // The document's addresses, sorted, each text once.
    void FillEditList();
    // Nodes outside the address that the frame changes when the address is
    // filled (a flag the address excludes): "Mégse" puts back their texts as
    // they were when the editor was shown.
    void SetCancelCompanions(const std::vector<TvkNodeHandler *> &Nodes) { FCompanions = Nodes; }
    // True while "Mégse" puts the document back: the address filled again is
    // no new entry, and the frame must not react to it.
    bool IsCancelling() const { return FCancelling; }

    void btnOKClick();
    void btnCancelClick();
    void btnClearClick();
    // Shows the window; a hidden one takes the cancel copy first.
    void ShowEditor();

    // In table order: country to door.
    std::array<TvkEdit *, 11> Fields() const;
    // The addresses offered, in list order.
    QStringList OfferedAddresses() const;

    TvkEditWithList *vkedtwlCimek = nullptr;
    TvkEditWithList *vkedtwlOrszagkod = nullptr;
    TvkEdit *vkedtIrsz = nullptr;
    TvkEditWithList *vkedtwlHelysegnev = nullptr;
    TvkEdit *vkedtKerulet = nullptr;
    TvkEdit *vkedtKozterulet = nullptr;
    TvkEdit *vkedtJelleg = nullptr;
    TvkEdit *vkedtHsz = nullptr;
    TvkEdit *vkedtEp = nullptr;
    TvkEdit *vkedtLph = nullptr;
    TvkEdit *vkedtEm = nullptr;
    TvkEdit *vkedtAj = nullptr;
    QPushButton *btnClear = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    TvkZipNoFiller *vkZipNoFiller1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    // The address list's text changed: a listed line is copied.
    void CimekChange();
    // A row of the address list chosen, whether or not the text changed.
    void CimekChosen();
    // Copies the parts the listed line had when the list was filled.
    void CopyOffered(qsizetype Index);
    // A part changed other than by a copy: the line at the top no longer is the address.
    void PartChanged();
    void HideEditor();
    // The eleven parts of the address, in table order.
    QStringList PartTexts() const;
    // Writes the texts into the parts whole and shows them in the boxes.
    void PutPartTexts(const QStringList &Texts);

    Uvk4LOXML::TTCTagoltCím *FTCTagoltCím = nullptr;
    // The parts as the address held them when the editor was shown, for "Mégse".
    QStringList FCancelCopy;
    std::vector<TvkNodeHandler *> FCompanions;
    // The companions' texts when the editor was shown.
    QStringList FCompanionCopy;
    // Each listed line's eleven parts as read when the list was filled: the
    // line of the address being edited still brings back what it held.
    QList<QStringList> FOffered;
    std::function<void()> FOnClose;
    std::function<void()> FOnChange;
    bool FClearing = false;
    bool FCopying = false;
    bool FEmptyingList = false;
    bool FCancelling = false;
};
