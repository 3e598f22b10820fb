#include "app/StartupThreads.h"

#include "platform/db/FieldDef.h"
#include "platform/db/Sqlite.h"
#include "platform/os/Errors.h"
#include "platform/os/GuiThread.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMutex>
#include <QPointer>
#include <QSet>

namespace {

QMutex gThreadsMutex;
QSet<TStartupThread*> gThreads;

} // namespace

void Synchronize(const std::function<void()>& fn) { RunOnGuiThread(fn); }

void WaitForFlag(const std::atomic<bool>& flag)
{
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    bool cursorSet = false;
    while (!flag.load(std::memory_order_acquire) && !ProgramEndRequested()) {
        if (gui && !cursorSet && !QGuiApplication::overrideCursor()) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            cursorSet = true;
        }
        QThread::msleep(50);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (cursorSet)
        QGuiApplication::restoreOverrideCursor();
}

// --- TStartupThread ---------------------------------------------------------------------------

TStartupThread::TStartupThread(std::atomic<bool>& flag, QObject* parent) : QThread(parent), m_flag(flag)
{
    {
        QMutexLocker lock(&gThreadsMutex);
        gThreads.insert(this);
    }
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

TStartupThread::~TStartupThread()
{
    QMutexLocker lock(&gThreadsMutex);
    gThreads.remove(this);
}

void TStartupThread::Report()
{
    const QString text = strMessage;
    Synchronize([text] { MOut(text, moPlain); });
}

void TStartupThread::Terminate()
{
    const QString text = strMessage;
    Synchronize([text] { TerminateOut(text); });
}

int TStartupThread::ShowMessage(const TPromptRequest& request)
{
    // Prompt() asks on the GUI thread and waits for the answer.
    return Prompt().Ask(request);
}

void TStartupThread::run()
{
    try {
        Execute();
        return;
    } catch (const std::exception& e) {
        strMessage = UnguardedErrorText(ErrorText(e));
    } catch (...) {
        strMessage = UnguardedErrorText(QStringLiteral("Unbekannter Fehler"));
    }
    // A set flag promises the thread's work; here it only lets a waiting GUI thread go on to
    // the end the terminate procedure has requested.
    try {
        Terminate();
    } catch (...) {
        RequestProgramEnd();
    }
    SetFlag();
}

int TStartupThread::Running()
{
    QMutexLocker lock(&gThreadsMutex);
    return int(gThreads.size());
}

void TStartupThread::WaitForAll()
{
    for (;;) {
        QList<QPointer<TStartupThread>> threads;
        {
            QMutexLocker lock(&gThreadsMutex);
            for (TStartupThread* t : std::as_const(gThreads))
                threads.append(t);
        }
        if (threads.isEmpty())
            return;
        bool running = false;
        for (const QPointer<TStartupThread>& t : threads)
            if (t && !t->isFinished())
                running = true;
        if (!running) {
            // Finished, but their deferred deletion may never run once the event loop is gone.
            for (const QPointer<TStartupThread>& t : threads)
                if (t) {
                    t->wait();
                    delete t.data();
                }
            continue;
        }
        // The threads may wait for a synchronised call of this thread.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(10);
    }
}

// --- TInitDatabase ----------------------------------------------------------------------------

TInitDatabase::TInitDatabase(std::atomic<bool>& flag, std::vector<TDatabaseStep> steps, QObject* parent)
    : TStartupThread(flag, parent), m_steps(std::move(steps))
{
}

void TInitDatabase::Execute()
{
    strMessage.clear();
    SetDecimalSeparator(QLatin1Char(','));
    for (const TDatabaseStep& step : m_steps)
        step(*this);
    SetFlag();
    Report();
}

QString TInitDatabase::UnguardedErrorText(const QString& what) const
{
    return QStringLiteral("Bei der Verbindung zu den Datenbanken ist ein Fehler aufgetreten:\r\n") + what;
}

// --- TInitKernel ------------------------------------------------------------------------------

TInitKernel::TInitKernel(std::atomic<bool>& flag, IKernelFactory& factory,
                         std::function<void(std::unique_ptr<IKernel>)> store, std::function<void()> connect,
                         QObject* parent)
    : TStartupThread(flag, parent), m_factory(factory), m_store(std::move(store)), m_connect(std::move(connect))
{
}

void TInitKernel::Execute()
{
    strMessage.clear();
    SetDecimalSeparator(QLatin1Char(','));
    try {
        std::unique_ptr<IKernel> kernel = m_factory.CreateKernel();
        if (!kernel)
            EKernelException::Throw(QStringLiteral("Der Rechenkern wurde nicht erzeugt."));
        // Created here, used only by the GUI thread from now on.
        IKernel* raw = kernel.release();
        Synchronize([this, raw] {
            std::unique_ptr<IKernel> owned(raw);
            if (m_store)
                m_store(std::move(owned));
        });
        SetFlag();
        if (m_connect)
            Synchronize(m_connect);
    } catch (const std::exception& e) {
        strMessage = UnguardedErrorText(ErrorText(e));
        Terminate();
    }
    Report();
}

QString TInitKernel::UnguardedErrorText(const QString& what) const
{
    return QStringLiteral("Fehler bei InitKernel: ") + what;
}

// --- Error texts ------------------------------------------------------------------------------

QString ErrorText(const std::exception& e)
{
    if (const auto* b = dynamic_cast<const EBaseException*>(&e))
        return b->Message();
    return QString::fromLocal8Bit(e.what());
}

QString ErrorClassName(const std::exception& e)
{
    if (dynamic_cast<const ESqliteError*>(&e))
        return QStringLiteral("ESqliteError");
    if (dynamic_cast<const EFileError*>(&e))
        return QStringLiteral("EFileError");
    if (dynamic_cast<const EDatabaseError*>(&e))
        return QStringLiteral("EDatabaseError");
    if (dynamic_cast<const EInternException*>(&e))
        return QStringLiteral("EInternException");
    return QStringLiteral("Exception");
}
