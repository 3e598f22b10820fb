#pragma once
// Long work on the GUI thread lets the window's events through now and then, so that the window
// repaints and follows the window system while it works. The work calls LetEventsThrough() between its
// pieces; the check is cheap, and only when the interval has passed since the last turn does it
// run the handler of the innermost open TEventTurns.

#include <QElapsedTimer>
#include <functional>

// Runs the open turns' handler when at least their interval has passed since the last turn;
// nothing without open turns (they open on the GUI thread only), or while the handler runs.
void LetEventsThrough();

class TEventTurns {
public:
    explicit TEventTurns(std::function<void()> handler, int intervalMs = 30);
    ~TEventTurns();
    TEventTurns(const TEventTurns&) = delete;
    TEventTurns& operator=(const TEventTurns&) = delete;

private:
    friend void LetEventsThrough();
    std::function<void()> m_handler;
    int m_interval;
    QElapsedTimer m_since;
    TEventTurns* m_outer;
};

// One turn for long work: the pending events run (repaints, posted events, the window system's
// own), but the user's input, the timers and the socket notifications wait for the next full
// turn of the event loop.
void ProcessEventsWithoutInput();
