#pragma once

// Chapter stripes and rows laid out from one data table each: the table
// lists, in reading order, the point numbers, the fixed text, the inputs with
// the element each is bound to (a path of element names below the stripe's
// handler, "Készpénz/Összeg"), the option captions with their stored values,
// the information-icon texts and the repeated lists. A stripe class gives its
// table and, where fields depend on each other, a few rules; the rules run only
// on changes made after the controls were bound, so loading never erases a
// value.

#include "Uvk4RepeatStripe.h"

#include "framework/widgets/Uvk4Stripe.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <span>

class QWidget;
class TShape;
class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkLabel;
class TvkMemo;
class TvkNumEdit;
class TvkRepeatStripeContainer;
class TvkSZM_Address_field;
class TvkSZM_nev;
class TvkSZM_nev_cim;

namespace szmtab {

enum TKind : std::uint8_t {
    kPoint,    // a point number in the number column, starting a new line (Text)
    kText,     // fixed text in the flow (Text)
    kPara,     // a paragraph on lines of its own (Text)
    kBreak,    // the next item starts a new line
    kHeading,  // a row's bold heading: Text, the entry's number, Value
    kNum,      // numeric edit (Width N, hint Value); Link: the words edit it fills
    kDec,      // numeric edit accepting a decimal point
    kEdit,     // plain edit (Width N, hint Value)
    kMemo,     // auto-height memo (Width N)
    kGroup,    // a check-text group bound to Path; Value: its value for no choice
    kOpt,      // a member of the last group: caption Text, stored value Value; N: the join order
    kAddr,     // address field (Width N) bound to the "TagoltCím" at Path
    kNev,      // name block: Path the name; captions "button|label" in Text
    kNevCim,   // name and address block: Path the name, Value the address; captions "button|label|address"
    kFirm,     // a firm's name: a button (or, with fNoButton, a label) with caption Text and an edit
    kNameMemo, // a member's name: a button and a label with caption Text, and a memo
    kRows,     // a repeated list at Path with rows of RowClass; N: least row count
    kInfo,     // information icon: lines separated by '\n', trailing blanks kept
    kUnder,    // an underline, hidden: under the widget Link (only the word Text of it when given)
};

enum TFlag : unsigned {
    fBreakBefore = 1,   // a printed page may break before this label
    fUnnumbered = 2,    // an option without its letter
    fPrintIfFilled = 4, // this label prints only while the edit Link is not blank
    fToggle = 8,        // clicking this label toggles the option Link
    fExtend = 16,       // a list of one entry is continued to N entries when bound
    fNoButton = 32,     // a firm's name caption is a plain label
    fHiddenLabel = 64,  // a name block shows only its button
    fMemo = 128,        // a firm's name is a memo
};

struct TItem
{
    TKind Kind;
    const char16_t *Text = nullptr;
    const char16_t *Value = nullptr;
    const char16_t *Path = nullptr;
    int Id = 0;
    int N = 0;
    int Link = 0;
    unsigned Flags = 0;
    TvkStripeClass (*RowClass)() = nullptr;
};

// --- table rows, in the words of the tables

constexpr TItem P(const char16_t *No, unsigned Flags = 0, int Id = 0)
{
    return {.Kind = kPoint, .Text = No, .Id = Id, .Flags = Flags};
}
constexpr TItem T(const char16_t *Text, unsigned Flags = 0, int Id = 0, int Link = 0)
{
    return {.Kind = kText, .Text = Text, .Id = Id, .Link = Link, .Flags = Flags};
}
constexpr TItem Para(const char16_t *Text, unsigned Flags = 0) { return {.Kind = kPara, .Text = Text, .Flags = Flags}; }
constexpr TItem Br() { return {.Kind = kBreak}; }
constexpr TItem Heading(const char16_t *Prefix, const char16_t *Suffix, int Id)
{
    return {.Kind = kHeading, .Text = Prefix, .Value = Suffix, .Id = Id};
}
constexpr TItem Num(int Id, const char16_t *Path, int Width, const char16_t *Hint = nullptr, int Words = 0)
{
    return {.Kind = kNum, .Value = Hint, .Path = Path, .Id = Id, .N = Width, .Link = Words};
}
constexpr TItem Dec(int Id, const char16_t *Path, int Width, const char16_t *Hint = u"Százalékos adattal megadva")
{
    return {.Kind = kDec, .Value = Hint, .Path = Path, .Id = Id, .N = Width};
}
constexpr TItem Edit(int Id, const char16_t *Path, int Width, const char16_t *Hint = nullptr)
{
    return {.Kind = kEdit, .Value = Hint, .Path = Path, .Id = Id, .N = Width};
}
constexpr TItem Memo(int Id, const char16_t *Path, int Width) { return {.Kind = kMemo, .Path = Path, .Id = Id, .N = Width}; }
constexpr TItem Group(int Id, const char16_t *Path, const char16_t *NoChoice = nullptr)
{
    return {.Kind = kGroup, .Value = NoChoice, .Path = Path, .Id = Id};
}
constexpr TItem Opt(const char16_t *Caption, const char16_t *Value, int Id = 0, unsigned Flags = 0, int Order = 0)
{
    return {.Kind = kOpt, .Text = Caption, .Value = Value, .Id = Id, .N = Order, .Flags = Flags};
}
constexpr TItem Addr(int Id, const char16_t *Path, int Width) { return {.Kind = kAddr, .Path = Path, .Id = Id, .N = Width}; }
constexpr TItem Nev(int Id, const char16_t *Path, const char16_t *Captions, unsigned Flags = 0)
{
    return {.Kind = kNev, .Text = Captions, .Path = Path, .Id = Id, .Flags = Flags};
}
constexpr TItem NevCim(int Id, const char16_t *NamePath, const char16_t *AddressPath, const char16_t *Captions = nullptr)
{
    return {.Kind = kNevCim, .Text = Captions, .Value = AddressPath, .Path = NamePath, .Id = Id};
}
constexpr TItem Firm(int Id, const char16_t *Caption, const char16_t *Path, unsigned Flags = 0)
{
    return {.Kind = kFirm, .Text = Caption, .Path = Path, .Id = Id, .Flags = Flags};
}
constexpr TItem NameMemo(int Id, const char16_t *Caption, const char16_t *Path)
{
    return {.Kind = kNameMemo, .Text = Caption, .Path = Path, .Id = Id};
}
constexpr TItem Rows(int Id, const char16_t *Path, TvkStripeClass (*Row)(), int Least, unsigned Flags = 0)
{
    return {.Kind = kRows, .Path = Path, .Id = Id, .N = Least, .Flags = Flags, .RowClass = Row};
}
constexpr TItem Info(const char16_t *Lines) { return {.Kind = kInfo, .Text = Lines}; }
constexpr TItem Under(int Id, int Of, const char16_t *Word = nullptr)
{
    return {.Kind = kUnder, .Text = Word, .Id = Id, .Link = Of};
}

template <class T>
TvkStripeClass RowOf()
{
    return StripeClassOf<T>();
}

// The handler at Path below Root ("A/B/C": the first element of each name); null when any step is missing.
IvkXMLHandlerComponent *Resolve(IvkXMLHandlerComponent *Root, const QString &Path);

// The controls made from one table, their binding and the change events.
class TTable
{
public:
    // Lays the table out on Parent from Top down; NumberWidth is the number column. Returns the height.
    int Build(QWidget *Parent, std::span<const TItem> Items, int Width, int NumberWidth, int Top = 0);

    QWidget *Control(int Id) const { return FControls.value(Id); }
    template <class W>
    W *As(int Id) const
    {
        return dynamic_cast<W *>(Control(Id));
    }
    TvkCheckText *Option(int Id) const;
    TvkEdit *EditOf(int Id) const;
    TvkLabel *LabelOf(int Id) const;
    TvkSZM_Address_field *AddressOf(int Id) const;
    TvkRepeatStripeContainer *RowsOf(int Id) const;
    TvkCheckTextGroup *GroupOf(int Id) const;
    TShape *UnderlineOf(int Id) const;
    QList<TvkCheckText *> Options() const;
    QList<TvkLabel *> Labels() const;

    // Binds the lists first (rows are made for the entries), then the controls.
    void BindLists(IvkXMLHandlerComponent *Root);
    void Bind();
    void Unbind();
    IvkXMLHandlerComponent *Root() const { return FRoot; }
    IvkXMLHandlerComponent *HandlerOf(const char16_t *Path) const;
    // From here on changes are the user's: rules may act.
    bool Assigned() const { return FAssigned; }
    void SetAssigned(bool Value);
    // The labels printed only while their edit holds text.
    void RefreshPrintIfFilled();
    // Forgets every change event: the owner is going.
    void Detach();
    std::span<const TItem> Items() const { return FItems; }

    std::function<void(int Id)> OnChange;
    std::function<void(int Id, bool Checked)> OnOption;
    // A caption button was clicked (the Id of its input).
    std::function<void(int Id)> OnButton;

private:
    void EditChanged(int Id);
    const TItem *ItemOf(int Id) const;

    QWidget *FParent = nullptr;
    std::span<const TItem> FItems;
    QHash<int, QWidget *> FControls;
    QHash<int, TvkCheckTextGroup *> FGroups;
    QList<TvkCheckText *> FOptions;
    QList<TvkLabel *> FLabels;
    // Per item index: the control made for it.
    QList<QObject *> FMade;
    IvkXMLHandlerComponent *FRoot = nullptr;
    bool FAssigned = false;
};

// Which number of the picked firm goes into the number edit: the company
// registration number or, when it has none, another register number (members,
// managers); or the company registration number alone, empty when the firm has
// none (the auditor of a Zrt's capital).
enum class TPickedNumber { CjszOrNysz, CjszOnly };
// Opens the contract-template firm picker and puts the pick into a name
// control, a registration-number edit and a seat field (any may be null).
// Node: any handler of the template, for its persons and firms.
void PickFirm(QWidget *Window, IvkXMLHandlerComponent *Node, QWidget *NameControl, TvkEdit *Number,
              TvkSZM_Address_field *Seat, TPickedNumber Which = TPickedNumber::CjszOrNysz);
// Opens the simple name picker over the template's members; the chosen name replaces the memo's text.
void PickMemberName(QWidget *Window, IvkXMLHandlerComponent *Node, TvkMemo *Memo);

} // namespace szmtab

// A chapter stripe made from a table. Accept tells the handler class the
// stripe binds; any other handler leaves it unbound.
class TvkSZMTableStripe : public TvkStripe
{
    Q_OBJECT
public:
    using TAccept = bool (*)(IvkXMLHandlerComponent *);
    TvkSZMTableStripe(std::span<const szmtab::TItem> Items, int NumberWidth, TAccept Accept, QWidget *Parent);
    ~TvkSZMTableStripe() override;

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    szmtab::TTable Table;

protected:
    // Before the lists are bound: a stripe may add entries here.
    virtual void BeforeBinding(IvkXMLHandlerComponent *) {}
    // After the controls are bound and before the rules are armed.
    virtual void AfterAssign() {}
    virtual void ControlChanged(int) {}
    virtual void OptionChanged(int, bool) {}
    virtual void ButtonClick(int) {}

private:
    TAccept FAccept;
};

// A row made from a table, bound to one entry of its list.
class TvkSZMTableRow : public TvkRepeatStripe
{
    Q_OBJECT
public:
    using TAccept = bool (*)(IvkXMLHandlerComponent *);
    // Width: the designed width; the container stretches the row to its own.
    TvkSZMTableRow(std::span<const szmtab::TItem> Items, TAccept Accept, QWidget *Parent, int Width = 600);
    ~TvkSZMTableRow() override;

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The heading from the entry's number; nothing while the row has no entry.
    void UpdateSorszám() override;

    szmtab::TTable Table;

protected:
    virtual void ControlChanged(int) {}
    virtual void ButtonClick(int) {}

private:
    TAccept FAccept;
};

template <class H>
bool SZMHandlerIs(IvkXMLHandlerComponent *Value)
{
    return Value && dynamic_cast<H *>(Value->GetComponent()) != nullptr;
}
