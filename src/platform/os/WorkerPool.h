#pragma once
// The program's one pool of worker threads, for work that splits over the cores (writing,
// deflating and converting the members of project files and undo states).
//
// The calling thread always takes part in the work. Helpers are started only where a pool
// thread is free at once; one that cannot be had is left out and its share falls to the
// threads that run, the calling thread last of all, so the work is done even without a single
// helper, and a thread that fails to start never ends the program.

#include <QThreadPool>
#include <cstddef>
#include <functional>
#include <memory>

// At most one thread per core.
QThreadPool& WorkerPool();

// Helpers running work on the pool beside the calling thread. work must return as soon as
// nothing is left to take, and the caller must take what is left itself (usually by running
// work too) before it joins: a helper that did not start will never take anything.
class TPoolHelpers {
public:
    // Starts up to count helpers, each running work once.
    TPoolHelpers(std::size_t count, std::function<void()> work);
    // Joins; an error of a helper is dropped.
    ~TPoolHelpers();
    TPoolHelpers(const TPoolHelpers&) = delete;
    TPoolHelpers& operator=(const TPoolHelpers&) = delete;

    // Waits for the helpers that have begun and keeps the others from beginning; rethrows the
    // first error that escaped work on a helper.
    void Join();
    // Helpers a pool thread was reserved for.
    std::size_t Started() const { return m_started; }

    struct TShared;

private:
    std::shared_ptr<TShared> m_shared;
    std::size_t m_started = 0;
};

// Runs work on the calling thread and on up to helpers pool threads at once and returns when
// every run has returned; the first error of a helper is rethrown. work takes its items from a
// shared counter and returns when none is left.
void RunOnWorkerPool(std::size_t helpers, const std::function<void()>& work);

// Helpers worth starting for count items beside the calling thread: one per further core.
std::size_t WorkerPoolHelpers(std::size_t count);
