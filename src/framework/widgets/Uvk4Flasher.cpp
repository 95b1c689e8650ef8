/*
 * Makes subscribed controls flash in step by driving them from one timer and one shared blend
 * value. Each tick turns the time since the cycle start into a blend from 0 to 1, stores it, then
 * calls FlashStep on the subscribers. FlashColor reads the stored blend, so colours asked for
 * between ticks agree. The flasher is created on first need and belongs to the application object.
 */
#include "Uvk4Flasher.h"

#include "EventGuard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t g_flashCycleStart = 0;
float g_flashBlend = 0.0f;
QPointer<Tvk4Flasher> g_theFlasher;

// Milliseconds since the first call, which starts the clock; the cast wraps after about 49.7 days.
std::uint32_t CurrentTickCount()
{
    static QElapsedTimer Clock;
    if (!Clock.isValid())
        Clock.start();
    return static_cast<std::uint32_t>(Clock.elapsed());
}

int Channel(TColor C, int Index)
{
    return static_cast<int>((C >> (8 * Index)) & 0xFF);
}

} // namespace

Tvk4Flasher::Tvk4Flasher(QObject *Parent) : QObject(Parent)
{
    setObjectName(QStringLiteral("vk4Flasher"));
    FErrorFlasherTimer = new QTimer(this);
    FErrorFlasherTimer->setInterval(CTimerInterval);
    connect(FErrorFlasherTimer, &QTimer::timeout, this, [this] { vk::guarded([this] { TimerEvent(); }); });
    FErrorFlasherTimer->start();
}

Tvk4Flasher::~Tvk4Flasher()
{
    FErrorFlasherTimer->stop();
    destroying();
    for (vk::Component *C : FComponentsToUpdate)
        removeFreeNotification(C);
    FComponentsToUpdate.clear();
}

// Duplicates are kept: a control subscribed twice is stepped twice per tick and needs two
// Unsubscribe calls.
bool Tvk4Flasher::Subscribe(vk::Component *Component)
{
    if (!dynamic_cast<IvkAppearance *>(Component))
        return false;
    FComponentsToUpdate.push_back(Component);
    freeNotification(Component);
    return true;
}

void Tvk4Flasher::Unsubscribe(vk::Component *Component)
{
    const auto It = std::find(FComponentsToUpdate.begin(), FComponentsToUpdate.end(), Component);
    if (It == FComponentsToUpdate.end())
        return;
    FComponentsToUpdate.erase(It);
    // The free notification must stay while another entry for the same control remains, or that
    // pointer could dangle.
    if (std::find(FComponentsToUpdate.begin(), FComponentsToUpdate.end(), Component) == FComponentsToUpdate.end())
        removeFreeNotification(Component);
}

void Tvk4Flasher::notification(vk::Component *AComponent, Operation AOperation)
{
    vk::Component::notification(AComponent, AOperation);
    if (AOperation == Operation::Remove)
        std::erase(FComponentsToUpdate, AComponent);
}

void Tvk4Flasher::TimerEvent()
{
    TimerEventAt(CurrentTickCount());
}

void Tvk4Flasher::TimerEventAt(std::uint32_t TickCount)
{
    std::uint32_t Elapsed = TickCount - g_flashCycleStart; // unsigned: survives the wrap
    // The new cycle starts at the current tick, so a late timer shifts it: with start 5000 and
    // tick 6040, Elapsed becomes 1000, the blend 0 and the start 6040.
    if (Elapsed >= 1000) {
        Elapsed = 1000;
        g_flashCycleStart = TickCount;
    }
    g_flashBlend = FlashBlendAt(Elapsed);
    FlashAll();
}

void Tvk4Flasher::FlashAll()
{
    // A step may repaint and so reach code that unsubscribes controls.
    for (size_t I = 0; I < FComponentsToUpdate.size(); ++I) {
        try {
            if (auto *Appearance = dynamic_cast<IvkAppearance *>(FComponentsToUpdate[I]))
                Appearance->FlashStep();
        } catch (...) {
            // One control's failure does not stop the others.
        }
    }
}

Tvk4Flasher *TheFlasher()
{
    if (!g_theFlasher)
        g_theFlasher = new Tvk4Flasher(QCoreApplication::instance());
    return g_theFlasher;
}

bool FlasherSubscribe(vk::Component *Control)
{
    return Control && TheFlasher()->Subscribe(Control);
}

void FlasherUnsubscribe(vk::Component *Control)
{
    // Unsubscribing does not create a flasher, and does nothing once the application has destroyed
    // it.
    if (Control && g_theFlasher)
        g_theFlasher->Unsubscribe(Control);
}

void SetFlashingEnabled(bool Value)
{
    TheFlasher()->SetFlashingEnabled(Value);
}

// Rises until 125 ms, holds 1 until 500, falls until 625, then rests at 0; 550 gives 1 - 50/125 =
// 0.6.
float FlashBlendAt(std::uint32_t Elapsed)
{
    if (Elapsed < 125)
        return static_cast<float>(Elapsed) / 125.0f;
    if (Elapsed < 500)
        return 1.0f;
    if (Elapsed < 625)
        return 1.0f - static_cast<float>(Elapsed - 500) / 125.0f;
    return 0.0f;
}

float FlashBlend()
{
    return g_flashBlend;
}

void SetFlashCycleStart(std::uint32_t TickCount)
{
    g_flashCycleStart = TickCount;
}

TColor FlashColor(TColor A, TColor B)
{
    if (!g_theFlasher || !g_theFlasher->GetFlashingEnabled())
        return B;
    TColor Result = 0;
    // Blends each of the three low bytes from A at blend 0 to B at 1: 200 and 100 at 0.25 give 200
    // - 25 = 175.
    for (int I = 0; I < 3; ++I) {
        const int Ac = Channel(A, I);
        const int Bc = Channel(B, I);
        // nearbyint rounds halves to even in the default rounding mode.
        const int C = Ac - static_cast<int>(std::nearbyint(static_cast<double>(Ac - Bc) * static_cast<double>(g_flashBlend)));
        Result |= static_cast<TColor>(C & 0xFF) << (8 * I);
    }
    return Result;
}
