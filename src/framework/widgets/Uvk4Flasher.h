#pragma once

// The error flasher: one hidden object with a 20 ms timer that computes one
// blend factor for every control showing an error and asks each subscribed
// control to repaint its border in the blended colour (a pulse of about a
// second). With flashing off the error border stays in the error colour.

#include "framework/model/Uvk4Intf.h"

#include "platform/Component.h"

#include <QObject>

#include <cstdint>
#include <vector>

class QTimer;

class Tvk4Flasher : public QObject, public vk::Component
{
    Q_OBJECT
public:
    static constexpr int CTimerInterval = 20;

    explicit Tvk4Flasher(QObject *Parent = nullptr);
    ~Tvk4Flasher() override;

    // A component that supports IvkAppearance is appended (true); any other is ignored.
    bool Subscribe(vk::Component *Component);
    // Removes the first occurrence.
    void Unsubscribe(vk::Component *Component);
    int SubscriberCount() const { return static_cast<int>(FComponentsToUpdate.size()); }

    bool GetFlashingEnabled() const { return FFlashingEnabled; }
    void SetFlashingEnabled(bool Value) { FFlashingEnabled = Value; }

    // One tick at the given tick count (milliseconds, wrapping like the system's).
    void TimerEventAt(std::uint32_t TickCount);
    // Calls FlashStep of every subscriber in list order; one that raises does not stop the others.
    void FlashAll();

    QTimer *GetErrorFlasherTimer() const { return FErrorFlasherTimer; }

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    void TimerEvent();

    QTimer *FErrorFlasherTimer = nullptr;
    std::vector<vk::Component *> FComponentsToUpdate;
    bool FFlashingEnabled = false;
};

// The one flasher, made on first use and freed with the application.
Tvk4Flasher *TheFlasher();

bool FlasherSubscribe(vk::Component *Control);
void FlasherUnsubscribe(vk::Component *Control);
void SetFlashingEnabled(bool Value);

// Blend of A towards B by the current blend factor, channel by channel (halves
// round to even); B itself while flashing is off.
TColor FlashColor(TColor A, TColor B);

// The blend of the current cycle: 0 gives the normal colour, 1 the error colour.
float FlashBlend();
// The blend at E milliseconds into a cycle.
float FlashBlendAt(std::uint32_t Elapsed);
// Starts the cycle anew at the given tick count.
void SetFlashCycleStart(std::uint32_t TickCount);
