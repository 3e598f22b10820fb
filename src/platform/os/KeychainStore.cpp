#include "platform/os/KeychainStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// The jobs report asynchronously; the login dialog waits for the answer in a local loop.
void RunJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    // Never the library's plain-text fallback: a secret goes into a keyring or nowhere.
    job.setInsecureFallback(false);
    bool done = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    job.start();
    if (!done)
        loop.exec();
}

bool Reachable(QKeychain::Error e)
{
    return e == QKeychain::NoError || e == QKeychain::EntryNotFound;
}

}  // namespace

TKeychainSecretStore::TKeychainSecretStore(const QString& service) : m_service(service) {}

bool TKeychainSecretStore::Available()
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(QStringLiteral("keyring-probe"));
    RunJob(job);
    return Reachable(job.error());
}

std::optional<QString> TKeychainSecretStore::Read(const QString& key)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    RunJob(job);
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

bool TKeychainSecretStore::Write(const QString& key, const QString& secret)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(secret);
    RunJob(job);
    return job.error() == QKeychain::NoError;
}

bool TKeychainSecretStore::Remove(const QString& key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    RunJob(job);
    return Reachable(job.error());
}
