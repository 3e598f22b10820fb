// Letting events through during long work: the handler runs only after the interval, only while
// turns are open (innermost first), never into itself and never for a worker thread; a turn lets
// posted events through but holds the timers back.

#include "platform/os/EventTurns.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void Wait(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

TEST(EventTurns, TheHandlerRunsAfterTheIntervalOnlyWhileTurnsAreOpen)
{
    int outer = 0, inner = 0;
    LetEventsThrough();  // nothing open: nothing happens
    {
        TEventTurns turns([&] { ++outer; }, 20);
        LetEventsThrough();
        EXPECT_EQ(outer, 0) << "before the interval";
        Wait(25);
        LetEventsThrough();
        LetEventsThrough();
        EXPECT_EQ(outer, 1) << "once, and the interval starts again";
        {
            TEventTurns nested([&] { ++inner; }, 0);
            LetEventsThrough();
            EXPECT_EQ(inner, 1);
            EXPECT_EQ(outer, 1);
        }
        Wait(25);
        LetEventsThrough();
        EXPECT_EQ(outer, 2) << "the outer turns again after the nested ones closed";
    }
    Wait(25);
    LetEventsThrough();
    EXPECT_EQ(outer, 2);
}

TEST(EventTurns, TheHandlerDoesNotRunIntoItselfNorForAWorker)
{
    int runs = 0;
    TEventTurns turns(
        [&] {
            ++runs;
            LetEventsThrough();
        },
        0);
    LetEventsThrough();
    EXPECT_EQ(runs, 1);
    QThread* worker = QThread::create([] { LetEventsThrough(); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_EQ(runs, 1);
}

// Counts the events posted to it.
class TPosted : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++count;
        return true;
    }
    int count = 0;
};

TEST(EventTurns, ATurnLetsPostedEventsThroughAndHoldsTheTimersBack)
{
    TPosted posted;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    QCoreApplication::postEvent(&posted, new QEvent(QEvent::User));
    ProcessEventsWithoutInput();
    EXPECT_EQ(posted.count, 1);
    EXPECT_EQ(ticks, 0);
    QCoreApplication::processEvents();
    EXPECT_GE(ticks, 1) << "the next full turn fires it";
}

}  // namespace
