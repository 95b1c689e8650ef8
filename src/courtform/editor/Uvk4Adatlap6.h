#pragma once

// The attachments page: one entry per attachment, always one empty entry at
// the end. Typing into the last entry adds the next one, emptying an entry
// removes it, each filled entry has a delete button. Each entry offers the
// court's standard attachment names for the request's company form, the
// typed text highlighted in every suggestion.

#include "framework/widgets/Uvk4Section.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QStringList>

#include <span>

class QAbstractButton;
class QLabel;
class QWindow;
class TvkEditWithList;
class TvkLabel;
class TvkMemoWithList;
class TvkStatusThumbnail;
class TvkXMLLabel;

// The private message an entry's delete button posts to its page; the entry
// travels in the message's object slot.
inline constexpr int WM_VK_REMOVE_ATTACHMENT = 0x81D1;

inline constexpr char16_t SMellékletTörlése[] = u"Melléklet törlése a listából";

// The attachment languages an entry offers.
std::span<const char16_t *const> AttachmentLanguages();
// The lines of an attachment-name resource ("att_com", "att_07"); empty when there is none.
QStringList AttachmentNames(const QString &ResourceName);
// The suggestions for Text: the lines containing it (letter case aside), those
// where it stands earlier first; all lines when Text is empty.
QStringList FilterAndSortAttachments(const QStringList &Lines, const QString &Text);
// A suggestion as rich text, every occurrence of Text bold and orange on a light background.
QString HighlightedAttachment(const QString &Line, const QString &Text);

// One attachment entry with its name, drop-down and delete button.
class TvkMellekletBase : public TvkStripe
{
    VK_STRIPE_CLASS(TvkMellekletBase)
public:
    explicit TvkMellekletBase(QWidget *Parent = nullptr);
    ~TvkMellekletBase() override;

    TNotifyEvent GetOnDataChange() const { return FOnDataChange; }
    void SetOnDataChange(const TNotifyEvent &Value) { FOnDataChange = Value; }
    TNotifyEvent GetOnHeightChange() const { return FOnHeightChange; }
    void SetOnHeightChange(const TNotifyEvent &Value) { FOnHeightChange = Value; }
    QString GetBaseListResourceName() const { return FBaseListResourceName; }
    void SetBaseListResourceName(const QString &Value) { FBaseListResourceName = Value; }

    virtual void ShowList();
    virtual void HideList();
    virtual void AddFirmTypeAttachments(QStringList &List, int FirmTypeID);
    virtual void LoadBaseAttachments(QStringList &List);

    // The suggestions offered now (in the list, in order).
    QStringList Suggestions() const;
    bool IsListShown() const;
    // Takes suggestion Index into the name, as a click on it does.
    void TakeSuggestion(int Index);
    // The drop-down button's click.
    void DropDownClick();
    // The delete button's click.
    void DeleteClick();

    TvkMemoWithList *vkMemo = nullptr;
    QAbstractButton *btnDropDown = nullptr;
    QAbstractButton *btnDelete = nullptr;
    QListWidget *lbSuggestions = nullptr;

protected:
    class TPressWatcher;

    bool eventFilter(QObject *Watched, QEvent *Event) override;
    // A press at Global (screen) while the list shows, before anything else
    // has it: anywhere but on the list and the memo it closes the list.
    void PressWhileListShown(const QWindow *Window, const QPoint &Global);
    void MemoChange();
    void MemoHeightChanged();
    // The entry's height from its name box's: the box whole, the designed height at least.
    void FitToMemo();
    void PlaceList();

    TNotifyEvent FOnDataChange;
    TNotifyEvent FOnHeightChange;
    QString FBaseListResourceName;
    QString FSearchText;
    bool FTaking = false;
    // A press on the arrow is closing the shown list; the arrow's click then
    // leaves it closed.
    bool FArrowClosing = false;
    bool FArrowClosedList = false;
    QObject *FPressWatcher = nullptr;
};

class TvkMellekletNyelv : public TvkMellekletBase
{
    VK_STRIPE_CLASS(TvkMellekletNyelv)
public:
    explicit TvkMellekletNyelv(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AddFirmTypeAttachments(QStringList &List, int FirmTypeID) override;

    TvkEditWithList *edNyelv = nullptr;
};

class TvkAdatlap6 : public TvkSection
{
    VK_STRIPE_CLASS(TvkAdatlap6)
public:
    explicit TvkAdatlap6(QWidget *Parent = nullptr);
    ~TvkAdatlap6() override;

    void AssignControls() override;
    void MellekletChange(vk::Object *Sender);

    const QList<QPointer<TvkMellekletNyelv>> &Entries() const { return FMellékletLista; }
    int CountFilledAttachments();
    IvkXMLHandlerComponent *GetMellékletekSzáma() const { return FMellékletekSzáma.Get(); }

    QWidget *pnlHeader = nullptr;
    QWidget *pnlFooter = nullptr;
    TvkXMLLabel *lblCount = nullptr;
    TvkStatusThumbnail *vkStatusThumbnail = nullptr;
    class TvkInfo *vkInfo = nullptr;

protected:
    bool event(QEvent *Event) override;

private:
    IvkXMLHandlerComponent *Mellékletek();
    void UpdateHeight();
    TvkMellekletNyelv *AppendEntry(IvkXMLHandlerComponent *Handler);
    IvkXMLHandlerComponent *CreateAttachmentHandler();
    void RemoveEntry(TvkMellekletNyelv *Entry);
    void HookEntry(TvkMellekletNyelv *Entry);

    QList<QPointer<TvkMellekletNyelv>> FMellékletLista;
    TComponentLink<IvkXMLHandlerComponent> FMellékletekSzáma;
    TComponentLink<IvkXMLHandlerComponent> FMellékletek;
};
