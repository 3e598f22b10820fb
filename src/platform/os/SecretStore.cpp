/*
 * Keeps one process-wide pointer to the installed secret store and hands out a fallback that
 * stores nothing while the pointer is null, so callers always get a usable reference.
 */
#include "platform/os/SecretStore.h"

#include <atomic>

namespace {

class TNoSecretStore : public ISecretStore {
public:
    bool Available() override { return false; }
    std::optional<QString> Read(const QString&) override { return std::nullopt; }
    bool Write(const QString&, const QString&) override { return false; }
    bool Remove(const QString&) override { return true; }
};

TNoSecretStore gNone;
// Atomic, so a store can be swapped while other threads ask; the pointer is not owned.
std::atomic<ISecretStore*> gStore{nullptr};

}  // namespace

ISecretStore& SecretStore()
{
    ISecretStore* s = gStore.load();
    return s ? *s : gNone;
}

void SetSecretStore(ISecretStore* store) { gStore.store(store); }

std::optional<QString> TMemorySecretStore::Read(const QString& key)
{
    if (!m_available || !m_secrets.contains(key))
        return std::nullopt;
    return m_secrets.value(key);
}

bool TMemorySecretStore::Write(const QString& key, const QString& secret)
{
    if (!m_available)
        return false;
    m_secrets.insert(key, secret);
    return true;
}

bool TMemorySecretStore::Remove(const QString& key)
{
    if (!m_available)
        return false;
    m_secrets.remove(key);
    return true;
}

// The initialiser saves the old store before the body installs the new one; nested scopes have to
// end in reverse order.
TSecretStoreScope::TSecretStoreScope(ISecretStore* store) : m_previous(gStore.load()) { SetSecretStore(store); }

TSecretStoreScope::~TSecretStoreScope() { SetSecretStore(m_previous); }
