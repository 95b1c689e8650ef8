#pragma once

// The single-line input control bound to XML nodes: it tells its bound handlers
// of every change, shows a handler's error as a blinking red border with the
// error as hint, turns bold while it carries the changed mark, and prints
// itself (text and underline in black, no face colour, no border).

#include "Uvk4Common.h"

#include "framework/model/UTextUtils.h"

#include <QClipboard>
#include <QLineEdit>

#include <optional>

class QContextMenuEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class TPrintable;
class TdmHighlighter;

// What edits and memos share beside their Qt widget: the binding, the
// appearance with its error border, the changed mark shown in bold and the
// highlighter menu that sets it.
class TvkTextControlBase : public TvkXMLInputControlBase,
                           public TvkAppearanceBase,
                           public IChangeTracker,
                           public IPopupExtendable
{
public:
    // The Text property.
    virtual QString GetText() const = 0;
    virtual void SetText(const QString &Value) = 0;

    // IvkXMLInputControl. The undo steps belong to the element the control
    // is bound to: bound to another one (a pooled page showing another entry,
    // a block bound anew), the control starts without any; bound again to
    // the same one (after printing) it keeps them.
    void TextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent) override;
    void RemoveTextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent) override;
    void ShowXMLError(bool Value, const QString &ErrorString) override;
    // The text, without leading and trailing blanks and control characters when TrimXMLText.
    // Bound to a date, the control shows "2027. 01. 01." for the stored "2027-01-01"
    // and stores a date typed either way in the stored form.
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;

    // IChangeTracker: the changed mark makes the text bold and is mirrored by
    // the bound handlers into the node's "Változott" attribute.
    bool GetVáltozott() override { return FVáltozott; }
    void SetVáltozott(bool Value) override;
    void MarkChanged() { SetVáltozott(true); }
    void UnmarkChanged() { SetVáltozott(false); }

    // IPopupExtendable: the context menu with the two marking items.
    bool GetExtendedPopup() override { return FExtendedPopup; }
    void SetExtendedPopup(bool Value) override;
    // The highlighter's menu while the extended popup is on, made on first use:
    // a long document has thousands of such controls, few of them ever
    // right-clicked. Null while the extended popup is off.
    TdmHighlighter *GetHighlighter();

    bool GetTrimXMLText() const { return FTrimXMLText; }
    void SetTrimXMLText(bool Value) { FTrimXMLText = Value; }
    // Fired after the bound handlers heard of a change of the text.
    TNotifyEvent GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent &Value) { FOnChange = Value; }

    TSelType GetSelType() const { return FAppearance.FSelType; }
    bool GetXMLErrorShown() const { return FAppearance.FXMLError; }
    TColor GetCurrentColorBorder() const { return FAppearance.FCurrentColorBorder; }
    // The face colour in use.
    TColor GetFaceColor() const { return FAppearance.FaceColor(); }

protected:
    // Control is the edit or memo deriving from this class.
    explicit TvkTextControlBase(QWidget *Control) : TvkAppearanceBase(Control, afEdit) {}
    ~TvkTextControlBase() override;

    // The text changed, by the user or by code.
    virtual void Change();
    // Drops the undo and redo steps; the text, the caret and the selection stay.
    virtual void ForgetUndoSteps() = 0;
    void notification(vk::Component *AComponent, Operation AOperation) override;
    // A new highlighter menu was made for this control.
    virtual void HighlighterCreated(TdmHighlighter *Highlighter);
    // The changed mark was set or cleared, before the control repaints.
    virtual void DoAfterVáltozott() {}
    // The face colour into the palette's base and window colours.
    void ApplyFaceColor() override;
    // The border is drawn anew after every such event.
    void ApplySelEvent(TSelEvent Event);
    // Shows the highlighter's menu; false when there is none.
    bool ExecHighlighterMenu(QContextMenuEvent *Event);
    // Sets the length of the highlighter's menu, when the control has one
    // (the extended popup is on), made already or not.
    void SetShortMenuOfHighlighter(bool Value);

private:
    bool BoundToDate() const;

    // The handler whose element the undo steps were typed for. Watched while
    // unbound too, so that a freed one is never taken for a new handler made
    // where it stood.
    vk::Component *FUndoOwner = nullptr;
    TdmHighlighter *FHighlighter = nullptr;
    // The menu length asked for before the highlighter was made.
    std::optional<bool> FShortMenuAsked;
    QString FStoredDate; // the stored text of the date shown, and how it is shown
    QString FShownDate;
    bool FExtendedPopup = false;
    bool FVáltozott = false;
    bool FTrimXMLText = true;
    TNotifyEvent FOnChange;
};

// What a field makes of the characters the user puts into it (typed, pasted,
// dropped, composed): the input is filtered before the field takes it, so undo
// brings back the text as it was. A text the program sets (a stored value, a
// choice from a list, a copied party) is shown as it is: the field shows what
// the document holds, and the value's check tells whether it is right.
enum TInputFilter {
    ifNone,
    ifUpperCase, // letters turn to upper case
    ifLowerCase, // letters turn to lower case
    ifNumbersOnly, // only the digits 0 to 9 come in
};

// What Filter lets into a field of Text: the text in the filter's case, or its
// digits; an input of which nothing is left brings nothing.
QString FilteredInput(const QString &Text, TInputFilter Filter);

// What an input may put into a field limited to Limit characters, in place of
// Replaced characters of its text of Length characters: Text cut so that the
// text it makes is no longer than Limit. Into a text that stays longer than
// Limit without the replaced part (a longer stored value), it puts nothing.
QString LimitedInput(const QString &Text, qsizetype Length, qsizetype Replaced, int Limit);

// Whether a key press types its text into a line edit, as the line edit decides it.
bool IsTypedText(const QKeyEvent &Event);
// How many characters of Edit's text a commit of Event replaces, as the line
// edit applies it: the selection and the replacement range within the text.
qsizetype ReplacedByCommit(const QLineEdit &Edit, const QInputMethodEvent &Event);

class TvkEdit : public QLineEdit, public TvkTextControlBase
{
public:
    static constexpr int CDefaultHeight = 26;
    // The line edit's own default limit: none worth the name.
    static constexpr int CNoMaxLength = 32767;

    explicit TvkEdit(QWidget *Parent = nullptr);
    ~TvkEdit() override;

    // The Text property. Setting it always tells the bound handlers, also when
    // the text stays the same. Set while the field has no focus, a new text
    // longer than the field shows from its start.
    QString GetText() const override { return text(); }
    void SetText(const QString &Value) override;
    // The line edit's own setter cuts a text at its limit; called through this
    // class, a text is kept whole, as SetText keeps it. Setting the text the
    // field shows changes nothing: the line edit would drop its undo steps,
    // its caret and its selection (binding the field again, as printing does,
    // or binding a block on its first entry, sets the same text).
    void setText(const QString &Value);

    // Text put in as the user's input puts it: through the field's filter, in
    // place of the selection, cut at the field's limit, as one undo step.
    // Nothing in a read-only field; nothing when the filter leaves nothing of
    // a text (the selection stays).
    void InsertInput(const QString &Text);
    // The clipboard's text (or, with QClipboard::Selection, the text selected
    // on the desktop) pasted as the user's input: its own undo step, which
    // brings back the text as it was before, cut or not.
    virtual void PasteFrom(QClipboard::Mode Mode);

    // The field's character rule, applied to every input before the field
    // takes it; a text the program sets, and the text shown, stay as they are.
    TInputFilter GetInputFilter() const { return FInputFilter; }
    void SetInputFilter(TInputFilter Value) { FInputFilter = Value; }

    // The most characters the user may type, paste, drop or compose into the
    // field. It limits input only: a longer text the program sets (a stored
    // value) is shown, printed and kept whole, and lowering the limit cuts
    // nothing. Input never makes such a text longer than it is.
    int GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    // The line edit's own pair would cut a text longer than the limit: these
    // stand in for it, so that a call made through this class keeps the text.
    int maxLength() const { return GetMaxLength(); }
    void setMaxLength(int Value) { SetMaxLength(Value); }

    // The plain look: no underline, no own border.
    bool GetDefaultLook() const { return FDefaultLook; }
    void SetDefaultLook(bool Value);

    TPrintable *GetPrintSettings() const { return FPrintSettings; }
    // How wide a text may be to show whole on screen; a wider one scrolls.
    int TextRoom() const { return TextRect().width(); }

    // Draws text and underline in black with the top-left corner at (X, Y).
    void DoPrintTo(QPainter &Painter, int X, int Y);

protected:
    void SetFreezeSelType(bool Value) { FAppearance.FFreezeSelType = Value; }
    // Top of the text line and the underline's row, in widget coordinates.
    int TextTop() const;
    int UnderlineY() const;
    // The area the text is drawn into, in widget coordinates.
    QRect TextRect() const;

    void paintEvent(QPaintEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    // Every way the user puts text in goes through the field's filter and
    // limit before the line edit takes it, so the line edit's undo step holds
    // the input as it went in: keys, Ctrl+V and Shift+Insert, either
    // right-click menu's paste (Qt's own menu is still open when the handler
    // has returned, so its paste item is the field's own), an input method's
    // commit, a drop and a middle click's paste of the desktop's selection.
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void HighlighterCreated(TdmHighlighter *Highlighter) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void inputMethodEvent(QInputMethodEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void ForgetUndoSteps() override;

    // The text made NewText by an edit of the part that differs, as the user
    // makes it: an undo step (its own with OwnStep) brings the text back.
    void ReplaceAsInput(const QString &NewText, bool OwnStep);
    // What the line edit adds next starts an undo step of its own.
    void StartUndoStep();

private:
    void UpdateLook();
    // Sets the line edit's own limit to the field's limit or the text's
    // length, whichever is greater, when the program sets either: nothing set
    // is cut. Input leaves it be, as setting it drops the undo steps; input
    // is cut at the field's limit before the line edit takes it.
    void FitInputLimit();
    // Gives the line edit the limit Value, which sets its text anew: caret,
    // selection and modified flag are put back as they were, its undo steps go.
    void SetLineEditLimit(int Value);


    TPrintable *FPrintSettings = nullptr;
    bool FDefaultLook = false;
    int FMaxLength = CNoMaxLength;
    TInputFilter FInputFilter = ifNone;
};

