#pragma once
// The start-up worker threads: the database thread opens the catalogues and loads the
// reference tables, the kernel thread creates the calculation kernel, both while the user
// already works. Each reports completion through one flag that only it sets; whatever it shows
// the user runs on the GUI thread while the worker waits ("synchronise").

#include "calc/KernelLink.h"

#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

struct TPromptRequest;

// Runs fn on the GUI thread and waits until it has run; on the GUI thread it runs at once.
void Synchronize(const std::function<void()>& fn);

// Written once by their thread with release order and read with acquire order: a reader that
// sees a flag set sees everything the thread wrote before.
struct TStartupFlags {
    std::atomic<bool> bDatabaseLoaded{false};
    std::atomic<bool> bKernelLoaded{false};
};

// Polls the flag every 50 ms while processing events, with the hourglass while it waits. Also
// returns once the end of the program is requested: a fatal error of a thread need not come
// with its flag.
void WaitForFlag(const std::atomic<bool>& flag);

// The common frame of the two threads: the message of the report and terminate procedures,
// the completion flag, and the guard that keeps a stray error from leaving the flag unset.
// Each thread deletes itself once it has finished.
class TStartupThread : public QThread {
    Q_OBJECT
public:
    TStartupThread(std::atomic<bool>& flag, QObject* parent = nullptr);
    ~TStartupThread() override;

    QString strMessage;

    // MOut level 0 with strMessage; an empty message shows nothing.
    void Report();
    // "Kritischer Fehler" with strMessage; the program ends when the GUI's event loop runs.
    void Terminate();
    // A message box shown by the GUI thread; the answer.
    int ShowMessage(const TPromptRequest& request);
    void SetFlag() { m_flag.store(true, std::memory_order_release); }

    // Waits, processing events, until every start-up thread has ended; called before the
    // program's state goes away.
    static void WaitForAll();
    static int Running();

protected:
    virtual void Execute() = 0;
    // The text of the fatal error when an error escapes Execute.
    virtual QString UnguardedErrorText(const QString& what) const = 0;

private:
    void run() final;
    std::atomic<bool>& m_flag;
};

class TInitDatabase;
// One step of the database thread, run in the order given: it reports through the thread's
// message, terminate and message-box procedures and goes on with the next step either way.
using TDatabaseStep = std::function<void(TInitDatabase& thread)>;

class TInitDatabase : public TStartupThread {
    Q_OBJECT
public:
    TInitDatabase(std::atomic<bool>& flag, std::vector<TDatabaseStep> steps, QObject* parent = nullptr);

protected:
    void Execute() override;
    QString UnguardedErrorText(const QString& what) const override;

private:
    std::vector<TDatabaseStep> m_steps;
};

class TInitKernel : public TStartupThread {
    Q_OBJECT
public:
    // store takes the kernel on the GUI thread; connect wires its events there afterwards.
    TInitKernel(std::atomic<bool>& flag, IKernelFactory& factory, std::function<void(std::unique_ptr<IKernel>)> store,
                std::function<void()> connect, QObject* parent = nullptr);

protected:
    void Execute() override;
    QString UnguardedErrorText(const QString& what) const override;

private:
    IKernelFactory& m_factory;
    std::function<void(std::unique_ptr<IKernel>)> m_store;
    std::function<void()> m_connect;
};

// The text of an error for the user: its message, or what() for errors of the run time.
QString ErrorText(const std::exception& e);
// The class name of one of the program's errors ("EFileError"), else "Exception".
QString ErrorClassName(const std::exception& e);
