#include "platform/os/EventTurns.h"

#include "platform/os/GuiThread.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// Per thread, so that work on a worker thread never sees the GUI thread's turns.
thread_local TEventTurns* gTurns = nullptr;
thread_local bool gInTurn = false;

}  // namespace

TEventTurns::TEventTurns(std::function<void()> handler, int intervalMs)
    : m_handler(std::move(handler)), m_interval(intervalMs), m_outer(gTurns)
{
    m_since.start();
    // Only the GUI thread has events to let through.
    if (OnGuiThread())
        gTurns = this;
}

TEventTurns::~TEventTurns()
{
    if (gTurns == this)
        gTurns = m_outer;
}

void LetEventsThrough()
{
    TEventTurns* turns = gTurns;
    if (!turns || gInTurn || turns->m_since.elapsed() < turns->m_interval)
        return;
    gInTurn = true;
    struct TEnd {
        TEventTurns& t;
        ~TEnd()
        {
            gInTurn = false;
            t.m_since.start();
        }
    } end{*turns};
    if (turns->m_handler)
        turns->m_handler();
}

void ProcessEventsWithoutInput()
{
    // Timers wait too: what they start (a calculation, a list refilled per turn, files dropped
    // on the window) belongs between the runs, not into the middle of a step.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}
