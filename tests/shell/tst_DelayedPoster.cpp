/*
 * Checks a queue that sends window messages to Qt objects one per tick and keeps a message until
 * its target answers 0. Most tests call Tick() directly, so they need no waiting; the last one
 * lets the real timer do the work. Target plays the receiver: its answer decides whether the
 * message at the head leaves the queue, and its two lists tell attempts from successes. Nothing is
 * sent before the poster is enabled.
 */
#include "platform/WindowMessage.h"
#include "shell/UDelayedPoster.h"

#include <QObject>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window that answers its messages as told and records every delivery.
class Target : public QObject
{
    Q_OBJECT
public:
    // Zero means handled; any other value means busy, and the poster has to try again.
    qintptr answer = 0;
    QList<int> delivered;        // every send, answered or not
    QList<int> handled;          // the sends answered 0
    std::function<void(int)> onDelivery;

    bool event(QEvent *e) override
    {
        if (vk::WindowMessage *m = vk::asWindowMessage(e)) {
            delivered << m->msg();
            // Runs before the result is set, so a callback that calls back into the poster does so
            // while this message is still unanswered.
            if (onDelivery)
                onDelivery(m->msg());
            m->result = answer;
            if (answer == 0) {
                handled << m->msg();
                emit handledMessage(m->msg());
            }
            return true;
        }
        return QObject::event(e);
    }

signals:
    void handledMessage(int msg);
};

// The larger number is posted first, so the expected order can come only from posting, not from
// sorting.
constexpr int First = 0x8365;
constexpr int Second = 0x8364;

} // namespace

TEST(DelayedPoster, BusyTargetKeepsTheQueueAndReadyMessagesLeaveOnePerTick)
{
    Target target;
    TDelayedPoster poster;
    poster.SetEnabled(true);
    poster.PostMessage(&target, First, 0, 0);
    poster.PostMessage(&target, Second, 0, 0);

    // Two ticks while busy deliver First twice and Second not at all.
    target.answer = 170;
    poster.Tick();
    poster.Tick();
    EXPECT_EQ(target.delivered, (QList<int>{First, First})) << "a busy head holds back everything behind it";
    EXPECT_TRUE(target.handled.isEmpty());

    target.answer = 0;
    poster.Tick();
    EXPECT_EQ(target.handled, QList<int>{First});
    poster.Tick();
    EXPECT_EQ(target.handled, (QList<int>{First, Second}));
    poster.Tick();
    EXPECT_EQ(target.handled, (QList<int>{First, Second})) << "nothing is delivered twice";
}

TEST(DelayedPoster, TimerRunsExactlyWhileEnabledAndQueueingRestartsTheWait)
{
    Target target;
    TDelayedPoster poster;
    EXPECT_FALSE(poster.Timer().isActive());
    EXPECT_EQ(poster.Timer().interval(), 1000);

    poster.PostMessage(&target, First, 0, 0);
    EXPECT_FALSE(poster.Timer().isActive()) << "a message posted while disabled waits for Enabled";

    poster.SetEnabled(true);
    EXPECT_TRUE(poster.Timer().isActive());
    // Called by hand, so the timer's state can be checked without waiting out the interval.
    poster.Tick();
    EXPECT_TRUE(poster.Timer().isActive()) << "the tick switches the timer back on";

    poster.SetEnabled(false);
    EXPECT_FALSE(poster.Timer().isActive());
    poster.PostMessage(&target, Second, 0, 0);
    EXPECT_FALSE(poster.Timer().isActive());
}

TEST(DelayedPoster, DestroyingThePosterDropsWhatIsQueued)
{
    Target target;
    {
        TDelayedPoster poster;
        poster.SetEnabled(true);
        poster.PostMessage(&target, First, 0, 0);
    }
    // Gives anything still pending in the event loop a chance to arrive before the list is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(target.delivered.isEmpty());
}

TEST(DelayedPoster, MessageForAVanishedTargetIsDropped)
{
    auto gone = std::make_unique<Target>();
    Target stays;
    TDelayedPoster poster;
    poster.SetEnabled(true);
    poster.PostMessage(gone.get(), First, 0, 0);
    poster.PostMessage(&stays, Second, 0, 0);
    // The target dies while its message is at the head. The poster must notice this without
    // touching the object, and the dead entry must not block Second.
    gone.reset();
    poster.Tick();
    // Two ticks leave room for one to be spent on discarding the dead entry.
    poster.Tick();
    EXPECT_EQ(stays.handled, QList<int>{Second});
}

TEST(DelayedPoster, MessageQueuedDuringADeliveryIsNotMistakenForTheHead)
{
    Target target;
    TDelayedPoster poster;
    poster.SetEnabled(true);
    poster.PostMessage(&target, First, 0, 0);
    bool queuedOnce = false;
    target.onDelivery = [&](int) {
        // Second's own delivery calls this again; without the flag each delivery would queue
        // another message.
        if (!queuedOnce) {
            queuedOnce = true;
            poster.PostMessage(&target, Second, 0, 0);
            poster.Tick(); // a nested tick (a modal window spins the loop) does nothing
            EXPECT_FALSE(poster.Timer().isActive()) << "no tick may start inside a tick";
        }
    };
    poster.Tick();
    // Second joined the queue during First's delivery, yet only First may be removed; the next
    // tick then sends Second.
    EXPECT_EQ(target.handled, QList<int>{First});
    poster.Tick();
    EXPECT_EQ(target.handled, (QList<int>{First, Second}));
}

TEST(DelayedPoster, TheTimerDeliversOnItsOwn)
{
    Target target;
    TDelayedPoster poster;
    QSignalSpy spy(&target, &Target::handledMessage);
    poster.PostMessage(&target, First, 0, 0);
    poster.SetEnabled(true);
    // Allows five times the 1000 ms interval and returns false on timeout, so a timer that never
    // fires fails the test instead of hanging it.
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(target.handled, QList<int>{First});
}

#include "tst_DelayedPoster.moc"
