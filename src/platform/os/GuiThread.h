#pragma once
// Handing work to the GUI thread. Worker threads never build windows themselves: what they
// show the user runs on the GUI thread while they wait for it.
//
// A handed-over call is queued and runs on the GUI thread the next time it processes events
// (the event loop, a modal dialog, or a wait that polls a flag while processing events). A GUI
// thread that must block on a worker which may ask the user waits by polling and serving the
// queue (ServeGuiCalls), never by a plain join.

#include <functional>

// True on the thread of the application object, and always while there is none.
bool OnGuiThread();

// Runs fn on the GUI thread and waits until it has run; on the GUI thread it runs at once. An
// exception of fn is rethrown in the caller. Returns false, without running fn, when the
// application ends before the GUI thread could take the call, so a worker never waits for a
// GUI thread that is gone.
bool RunOnGuiThread(const std::function<void()>& fn);

// On the GUI thread: runs the calls workers have handed over so far. Elsewhere nothing.
void ServeGuiCalls();

