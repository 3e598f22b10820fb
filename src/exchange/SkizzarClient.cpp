#include "exchange/SkizzarClient.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

std::function<std::unique_ptr<ICadClient>()>& factory()
{
    static std::function<std::unique_ptr<ICadClient>()> f;
    return f;
}

}  // namespace

// The CAD product exists only for another platform: without an installed factory there is none.
std::unique_ptr<ICadClient> CreateCadClient() { return factory() ? factory()() : nullptr; }

void SetCadClientFactory(std::function<std::unique_ptr<ICadClient>()> f) { factory() = std::move(f); }

QString CadClientStartFehlerText() { return QStringLiteral("Skizzar konnte nicht gestartet werden."); }

bool WaitForCadReady(ICadClient& client, int timeoutMs, const std::function<void()>& pump)
{
    QElapsedTimer clock;
    clock.start();
    while (client.Status() != 1) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        if (pump)
            pump();
        QThread::msleep(10);
    }
    return true;
}
