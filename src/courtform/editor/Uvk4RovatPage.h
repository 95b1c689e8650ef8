#pragma once

// The numbered rovat pages, laid out and bound from a short description each.
//
// A page's constructor lays its controls out from top to bottom with the
// builder calls below; each bound control is recorded with the path of its
// element under the entry ("Jogviszony/Kezdete"). The standard change rows
// ("A változás időpontja:", "Törölve:", "Folytatás:") follow the page's
// controls, and the page says with its TRovatPageShape what a registration
// keeps of them and when the section gets the "Folytatás:" box.
//
// AssignControls binds in this order: the inherited binding (number, state,
// kept "Törölve" handler), the adaptation to the request kind (once per
// instance; the pool of a paper serves one request), every recorded control
// and embedded stripe to its element, the change rows, the continuation box,
// then the persons' requirements. Pooled pages undo the bindings, last first,
// in UnassignControls.

#include "courtform/editor/Uvk4PagePattern.h"

#include "framework/widgets/Uvk4BSection.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>

class TvkAddress;
class TvkCheckBox;
class TvkDate;
class TvkEdit;
class TvkEditWithList;
class TvkFirmRegNo;
class TvkInfo;
class TvkLabel;
class TvkMemo;
class TvkNumEdit;
class TvkRadioButtonGroup;
class TvkRadioButton;
class TvkTwoBoxes;
class TvkXMLLabel;
class TvkZipNoHandler;

// What a registration does with the standard change rows.
enum class TRegistrationForm {
    // No request-kind handling: the rows the page has are kept and bound in
    // every kind.
    None,
    // "Folytatás:" moves up to the top of the change-date row and the page
    // ends below it; change date and "Törölve:" go.
    MoveContinue,
    // The page ends at the top of the change-date row; change date,
    // "Törölve:" and "Folytatás:" go.
    Cut,
    // The page ends a few pixels below its last control that stays; change
    // date, "Törölve:" and "Folytatás:" go.
    BelowLast,
};

// When the section gets the "Folytatás:" box.
enum class TContinueHanding { Always, ChangeOnly, Never };

struct TRovatPageShape
{
    bool ChangeDate = true;
    bool Deleted = true;
    bool Continue = true;
    TRegistrationForm Registration = TRegistrationForm::MoveContinue;
    TContinueHanding Handing = TContinueHanding::Always;
    // The entry's persons: re-decide their tax identifier and birth date
    // requirements on binding and when "Törölve:" changes.
    bool AdjustTaxId = false;
    bool AdjustBirthdate = false;
    // The page goes back to the stripe pool.
    bool Pooled = false;
    // Pixels below the last kept control (BelowLast).
    int BelowLastGap = 6;
};

class TvkRovatPage : public TvkBSection
{
public:
    // Rovat: the label "13/"; Title: the page title of the layout.
    TvkRovatPage(const QString &Rovat, const QString &Title, QWidget *Parent = nullptr);

    bool Unassignable() const override { return FShape.Pooled; }
    void AssignControls() override;
    // What binding does to the layout before any control is bound, once the
    // request's kind is known: the adaptation (once per instance) and the page's
    // own preparation. What the page's choices offer is settled here, so a frame
    // prepared for a kind offers what a bound page of that kind does.
    void PrepareFor(TDocumentType Kind);
    void UnassignControls() override;

    // The element each recorded control is bound to, in binding order.
    struct TBoundControl
    {
        QString Path;
        QPointer<QWidget> Widget;
        IvkXMLInputControl *Control = nullptr;
        // Only in change requests (a registration destroys it).
        bool ChangeOnly = false;
        // A group of buttons bound as one control.
        QPointer<QObject> Group;
    };
    const QList<TBoundControl> &BoundControls() const { return FBound; }
    // The control bound to Path, nil when none (or destroyed).
    QWidget *ControlOf(const QString &Path) const;
    template <class T>
    T *ControlOf(const QString &Path) const
    {
        return dynamic_cast<T *>(ControlOf(Path));
    }
    // The embedded stripes with their paths.
    const QList<std::pair<QString, QPointer<TvkStripe>>> &EmbeddedStripes() const { return FStripes; }
    // Every info icon of the layout, in layout order.
    QList<TvkInfo *> InfoIcons() const;

    TvkLabel *lblTitle = nullptr;
    TChangeOnlyControls ChangeOnly;
    QPointer<TvkCheckBox> Folytatás;

    // The handler at Path under Parent ("A/B"), each step looked up from
    // position 0; nil when a step is missing.
    static IvkXMLHandlerComponent *HandlerAt(IvkXMLHandlerComponent *Parent, const QString &Path);

protected:
    bool event(QEvent *Event) override;

    // --- layout builders; each row starts at the running top FY
    TvkLabel *Label(const QString &Caption);
    // A label above which a printed sheet may end.
    TvkLabel *BreakLabel(const QString &Caption);
    TvkMemo *Memo(const QString &Path, const QString &Caption = QString(), int MaxLength = 0);
    TvkEdit *Edit(const QString &Path, const QString &Caption, int MaxLength = 0, int Width = 300);
    TvkEdit *UpperEdit(const QString &Path, const QString &Caption, int MaxLength, int Width = 120);
    TvkEdit *DigitsEdit(const QString &Path, const QString &Caption, int MaxLength, int Width = 200);
    TvkNumEdit *NumEdit(const QString &Path, const QString &Caption, bool Decimal, int Width = 200,
                        const QString &After = QString());
    TvkDate *Date(const QString &Path, const QString &Caption);
    TvkCheckBox *YesNo(const QString &Path, const QString &Caption);
    TvkCheckBox *Box(const QString &Path, const QString &Caption, const QString &TxtChecked,
                     const QString &TxtUnchecked = QString());
    // Buttons as (caption, value) pairs; an empty value is the caption.
    TvkRadioButtonGroup *Radio(const QString &Path, const QString &Caption,
                               const QList<std::pair<QString, QString>> &Buttons);
    TvkEditWithList *ReadOnlyList(const QString &Path, const QString &Caption, const QStringList &Lines,
                                  int Width = 300);
    TvkFirmRegNo *FirmRegNo(const QString &Path, const QString &Caption);
    TvkAddress *Address(const QString &Path, const QString &Caption, bool Hungarian);
    TvkXMLLabel *XMLLabel(const QString &Path, const QString &Caption);
    TvkTwoBoxes *TwoBoxes(const QString &Path, const QString &Caption, int Left);
    // An info icon at the right of the row above.
    TvkInfo *Info(const QStringList &Lines);
    // Embeds a stripe (address, office, share row, person, firm or agent block)
    // bound with SetNodeHandler to the handler at Path.
    template <class T>
    T *Embed(const QString &Path)
    {
        auto *Stripe = new T(this);
        PlaceStripe(Path, Stripe);
        return Stripe;
    }
    // Records Control as bound to Path.
    void Record(const QString &Path, QWidget *Widget, IvkXMLInputControl *Control);
    // The rows recorded from now on are change-only (a registration destroys
    // them with their labels), until EndChangeOnly.
    void BeginChangeOnly();
    void EndChangeOnly();
    // Ends the layout: the change rows the shape names, the page's size.
    void Finish(const TRovatPageShape &Shape);
    // Takes Controls, laid out on the page, into Block so that they travel and
    // print with it: they get a band of their own just above the block's first
    // check box and the tab places before it, and the page closes the rows
    // they leave. Called once the layout is finished.
    void IncludeInBlock(TvkStripe *Block, const QList<QWidget *> &Controls);
    // A block that grows or shrinks while the layout is built moves the rows to come.
    void IncreaseHeightBy(int IncreaseBy) override;

    // Check boxes of one group bound through the group (values are the captions).
    TvkRadioButtonGroup *CheckGroup(const QString &Path, const QStringList &Captions);
    // An editable upper-case country field of at most 2 characters, filled with the country codes.
    TvkEditWithList *CountryList(const QString &Path, const QString &Caption);
    TvkZipNoHandler *ZipNo(const QString &Path, const QString &Caption);

    // Hooks around the generic binding: a registration's extra adaptation
    // (after the change-only rows are gone), then what a page does before its
    // controls are bound, then after.
    virtual void AdaptRegistration() {}
    // Everything that changes what a choice offers belongs here, not after binding.
    virtual void BeforeBinding(TDocumentType) {}
    virtual void AfterBinding(IvkXMLHandlerComponent *Entry, TDocumentType Kind);
    virtual void AdjustPersons(bool CallChildNodeChanged);

    // The first row of a page without a title: below the rovat and serial numbers.
    static constexpr int CRowBelowNumber = 36;
    int FY = 44;
    TPageBindings FBindings;
    TRovatPageShape FShape;
    // Widgets of change-only rows (with labels).
    QList<QPointer<QWidget>> FChangeOnlyWidgets;

private:
    void PlaceStripe(const QString &Path, TvkStripe *Stripe);
    void Adapt(TDocumentType Kind);
    QWidget *LastKept() const;

    QList<TBoundControl> FBound;
    QList<std::pair<QString, QPointer<TvkStripe>>> FStripes;
    bool FInChangeOnly = false;
    bool FFinished = false;
    bool FAdapted = false;
    int FMinimumHeight = 0;
};

// The label text of a control's row (caption left of or above the control).
inline constexpr int CRovatPageLabelWidth = 300;

// Tells the handlers of Entry, a page of Class, which of their values none of
// the page's choices (option groups, check boxes) offers in a request of
// Entry's kind: the document warns of such a value from opening, whether the
// page is ever bound or not. Pages of other classes have no such choices.
void MarkValuesNotOffered(TvkStripeClass Class, IvkXMLHandlerComponent *Entry);
