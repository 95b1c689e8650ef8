#include "Uvk4LOAddressInput.h"

#include "Uvk4LOAddressEdit.h"
#include "Uvk4LOFrameKit.h"

#include "founding/model/Uvk4TCTagoltCim.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/FieldPlacement.h"
#include "framework/widgets/KeyTyping.h"
#include "framework/widgets/PopupOwnership.h"
#include "framework/widgets/ToolWindowKeys.h"
#include "framework/widgets/Uvk4Memo.h"

#include "platform/WindowMessage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace Uvk4LOXML;

namespace {

// Between the editor's frame and the address line.
constexpr int CEditorGap = 3;

} // namespace

TvkLOAddressInput::TvkLOAddressInput(QWidget *Parent) : TvkStripe(Parent)
{
    resize(320, 27);
    setFont(lokit::TimesFont(12));
    vkmemAddress = new TvkMemo(this);
    vkmemAddress->setReadOnly(true);
    vkmemAddress->SetShortHighlighterMenu(true);
    vkmemAddress->setGeometry(0, 0, 320, 27);
    vkmemAddress->SetAutoHeight(true);
    vkmemAddress->installEventFilter(this);
    vkmemAddress->viewport()->installEventFilter(this);
}

TvkLOAddressInput::~TvkLOAddressInput()
{
    ReleaseEditor();
    // A handler freed before the input is no longer watched.
    if (FAddress && GetNodeHandler())
        FAddress->RemoveStateChangeNotification(this);
}

TvkLOAddressEdit *TvkLOAddressInput::Editor() const
{
    return FEditor;
}

void TvkLOAddressInput::resizeEvent(QResizeEvent *Event)
{
    TvkStripe::resizeEvent(Event);
    if (vkmemAddress->width() == width())
        return;
    vkmemAddress->resize(width(), vkmemAddress->height());
    // The address wraps anew at the new width: as many lines as it needs.
    vkmemAddress->AdjustHeight();
}

void TvkLOAddressInput::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    if (Value == GetNodeHandler() && (!Value || FAddress))
        return;
    if (FAddress && GetNodeHandler())
        FAddress->RemoveStateChangeNotification(this);
    TvkStripe::SetNodeHandler(Value);
    FAddress = Value ? dynamic_cast<TTCTagoltCím *>(Value->GetComponent()) : nullptr;
    if (!FAddress)
        return;
    FAddress->StateChangeNotification(this);
    SetVKStateAndHint(FAddress->GetState(), FAddress->GetStateString());
    UpdateMemo();
}

void TvkLOAddressInput::UnassignControls()
{
    ReleaseEditor();
    vkmemAddress->ShowXMLError(false, QString());
    if (FAddress && GetNodeHandler())
        FAddress->RemoveStateChangeNotification(this);
    FAddress = nullptr;
    TvkStripe::UnassignControls();
}

void TvkLOAddressInput::SetVKStateAndHint(TvkState State, const QString &Hint)
{
    if (isDestroying())
        return;
    // The window switches the display off where an empty address is allowed
    // (a lone optional site, a place given by a flag): the line then shows no
    // error, as its chapter shows none.
    const bool Error = State == vksError && FAddress && FAddress->GetDisplaysStatus()
                       && FAddress->GetStatusDisplayEnabled();
    vkmemAddress->ShowXMLError(Error, Error ? Hint : QString());
}

void TvkLOAddressInput::UpdateMemo()
{
    if (!FAddress)
        return;
    TCím Record;
    FAddress->GetCím(Record);
    vkmemAddress->SetText(Record.AsString());
    // The address the editor's "Mégse" puts back is no new entry.
    if (!vkmemAddress->GetText().isEmpty() && FOnMemoFilled && !(FEditor && FEditor->IsCancelling()))
        FOnMemoFilled();
}

void TvkLOAddressInput::SetOnMemoFilled(const std::function<void()> &Handler,
                                        const std::vector<TvkNodeHandler *> &Changes)
{
    FOnMemoFilled = Handler;
    FMemoFilledChanges = Changes;
    if (FEditor)
        FEditor->SetCancelCompanions(Changes);
}

void TvkLOAddressInput::Clear()
{
    if (FAddress)
        FAddress->Clear();
    UpdateMemo();
}

void TvkLOAddressInput::DoEnter()
{
    TvkStripe::DoEnter();
    // The keyboard given back to the line (its document brought to the front)
    // is no request for the editor: a key or a double-click opens it then.
    if (EnteredByTheUser())
        vk::postWindowMessage(this, WM_LO_OPEN_ADDRESS_EDITOR);
}

bool TvkLOAddressInput::event(QEvent *Event)
{
    if (vk::WindowMessage *Message = vk::asWindowMessage(Event);
        Message && Message->msg() == WM_LO_OPEN_ADDRESS_EDITOR) {
        // Left before the message came (a click elsewhere at once): no editor.
        if (!FocusWentOnFrom(this))
            vk::guarded([this] { OpenEditor(); });
        return true;
    }
    return TvkStripe::event(Event);
}

void TvkLOAddressInput::OpenEditor()
{
    if (!FAddress)
        return;
    if (!FEditor) {
        FEditor = new TvkLOAddressEdit(nullptr);
        FEditor->SetTCTagoltCím(FAddress);
        FEditor->SetCancelCompanions(FMemoFilledChanges);
        FEditor->DistributeOnChange([this] { UpdateMemo(); });
        // Focus moving anywhere but into the editor or this input releases it.
        FFocusWatch = QObject::connect(qApp, &QApplication::focusChanged, this,
                                       [this](QWidget *, QWidget *Now) { FocusChanged(Now); });
        KeepAboveWindowOf(FEditor, this);
        ReleaseWhenFocusWentOn(FEditor, this, [this, Editor = FEditor] {
            if (FEditor == Editor)
                ReleaseEditor();
        });
    }
    ShowEditor();
    UpdateMemo();
}

void TvkLOAddressInput::ShowEditor()
{
    if (!FEditor)
        return;
    FEditor->FillEditList();
    FEditor->SetOnClose([this] { UpdateMemo(); });
    // Beside the line where it stands now: the paper may have moved since.
    PlaceBesideField(FEditor, this, CEditorGap);
    FEditor->ShowEditor();
}

void TvkLOAddressInput::ShowOrOpenEditor()
{
    // The line with the keyboard always has an editor to show: one released
    // while the line kept the keyboard is made anew.
    if (FEditor)
        ShowEditor();
    else if (vkmemAddress->hasFocus())
        OpenEditor();
}

void TvkLOAddressInput::FocusChanged(QWidget *Now)
{
    if (!FEditor || !Now)
        return;
    // The editor's own lists are popups of their own: working them does not
    // leave the editor.
    if (vk::belongsTo(Now, FEditor) || vk::belongsTo(Now, this))
        return;
    // Only another control of the input's own window leaves the input. A
    // window that comes and goes (a dialog, a question, a menu) gives the
    // keyboard back to the line, which still shows its editor on a key.
    if (Now->window() != window() || vk::isMenuBar(Now))
        return;
    ReleaseEditor();
}

void TvkLOAddressInput::ReleaseEditor()
{
    QObject::disconnect(FFocusWatch);
    if (!FEditor)
        return;
    TvkLOAddressEdit *Editor = FEditor;
    FEditor = nullptr;
    Editor->UnsubscribeZipNoFiller();
    Editor->SetTCTagoltCím(nullptr);
    Editor->SetOnClose({});
    Editor->DistributeOnChange({});
    HideToolWindow(Editor);
    // The editor may hold the widget whose focus change is being told.
    Editor->deleteLater();
}

bool TvkLOAddressInput::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == vkmemAddress || Watched == vkmemAddress->viewport()) {
        if (Event->type() == QEvent::MouseButtonDblClick) {
            vk::guarded([this] { ShowOrOpenEditor(); });
            return false;
        }
        // The editor closed by "Mégse", Esc or its close box leaves the focus
        // here, so no entry follows: a click brings it back, and one on the
        // line while it shows behind gives it the keyboard again. A click that
        // brings the focus is the entry, which opens it.
        if (Event->type() == QEvent::MouseButtonPress && vkmemAddress->hasFocus()
            && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
            vk::guarded([this] {
                if (!FEditor)
                    OpenEditor();
                else if (!FEditor->isVisible())
                    ShowEditor();
                else
                    ShowToolWindow(FEditor);
            });
            return false;
        }
        if (Event->type() == QEvent::KeyPress && Watched == vkmemAddress) {
            const auto *Key = static_cast<QKeyEvent *>(Event);
            if (Key->key() == Qt::Key_Escape) {
                if (FEditor)
                    HideToolWindow(FEditor);
            } else if (KeyTypesText(*Key)) {
                vk::guarded([this] { ShowOrOpenEditor(); });
            }
        }
    }
    return TvkStripe::eventFilter(Watched, Event);
}
