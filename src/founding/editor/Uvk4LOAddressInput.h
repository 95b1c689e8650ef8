#pragma once

// A structured address on one line in a read-only memo; entering it opens the
// address editor right above it. The memo shows the address's error while its
// status display is on (warnings are not shown here).

#include "framework/widgets/Uvk4Stripe.h"

#include <QPointer>

#include <functional>
#include <vector>

class TvkLOAddressEdit;
class TvkMemo;
class TvkNodeHandler;
namespace Uvk4LOXML {
class TTCTagoltCím;
}

// Posted to the input when it is entered: the editor opens afterwards.
inline constexpr int WM_LO_OPEN_ADDRESS_EDITOR = 0x81D2;

class TvkLOAddressInput : public TvkStripe, public IStateHandler
{
    VK_STRIPE_CLASS(TvkLOAddressInput)
public:
    explicit TvkLOAddressInput(QWidget *Parent = nullptr);
    ~TvkLOAddressInput() override;

    vk::Component *GetComponent() override { return this; }
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    void SetVKStateAndHint(TvkState State, const QString &Hint) override;
    void DoEnter() override;

    void UpdateMemo();
    // Empties every part of the bound address.
    void Clear();
    Uvk4LOXML::TTCTagoltCím *GetAddress() const { return FAddress; }
    // The open editor; null when none.
    TvkLOAddressEdit *Editor() const;
    // Opens the editor as the posted message does.
    void OpenEditor();
    void ReleaseEditor();

    // Handler runs whenever the line is refreshed and not empty; Changes are
    // the nodes it may change, which "Mégse" of the editor puts back with the
    // address.
    void SetOnMemoFilled(const std::function<void()> &Handler, const std::vector<TvkNodeHandler *> &Changes = {});

    TvkMemo *vkmemAddress = nullptr;

protected:
    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void ShowEditor();
    void ShowOrOpenEditor();
    void FocusChanged(QWidget *Now);

    QPointer<TvkLOAddressEdit> FEditor;
    Uvk4LOXML::TTCTagoltCím *FAddress = nullptr;
    std::function<void()> FOnMemoFilled;
    std::vector<TvkNodeHandler *> FMemoFilledChanges;
    QMetaObject::Connection FFocusWatch;
};
