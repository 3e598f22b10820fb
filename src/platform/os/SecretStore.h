#pragma once
// Secrets of the user (the registry login's password) are kept only in the desktop's keyring,
// never in a settings file. The program installs the keyring store at start-up; tests install
// the in-memory one. Without one installed, no keyring is reachable and nothing is stored.

#include <QHash>
#include <QString>
#include <optional>

class ISecretStore {
public:
    virtual ~ISecretStore() = default;
    // Whether a keyring can be reached now.
    virtual bool Available() = 0;
    // The secret of the key; nothing when there is none or no keyring is reachable.
    virtual std::optional<QString> Read(const QString& key) = 0;
    // False when the keyring refused or cannot be reached.
    virtual bool Write(const QString& key, const QString& secret) = 0;
    // True also when there was no such secret.
    virtual bool Remove(const QString& key) = 0;
};

ISecretStore& SecretStore();
// nullptr: no keyring.
void SetSecretStore(ISecretStore* store);

// For the tests: a keyring in memory, reachable or not.
class TMemorySecretStore : public ISecretStore {
public:
    explicit TMemorySecretStore(bool available = true) : m_available(available) {}
    bool Available() override { return m_available; }
    std::optional<QString> Read(const QString& key) override;
    bool Write(const QString& key, const QString& secret) override;
    bool Remove(const QString& key) override;
    void SetAvailable(bool available) { m_available = available; }
    bool Contains(const QString& key) const { return m_secrets.contains(key); }

private:
    bool m_available;
    QHash<QString, QString> m_secrets;
};

class TSecretStoreScope {
public:
    explicit TSecretStoreScope(ISecretStore* store);
    ~TSecretStoreScope();
    TSecretStoreScope(const TSecretStoreScope&) = delete;
    TSecretStoreScope& operator=(const TSecretStoreScope&) = delete;

private:
    ISecretStore* m_previous;
};
