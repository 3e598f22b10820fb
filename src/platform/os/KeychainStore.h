#pragma once
// The desktop keyring (Secret Service or KWallet) through QtKeychain. There is no fallback into
// a file: where no keyring answers, Available() is false and nothing is stored.

#include "platform/os/SecretStore.h"

class TKeychainSecretStore : public ISecretStore {
public:
    explicit TKeychainSecretStore(const QString& service = QStringLiteral("Trivelmoranda27"));
    bool Available() override;
    std::optional<QString> Read(const QString& key) override;
    bool Write(const QString& key, const QString& secret) override;
    bool Remove(const QString& key) override;

private:
    QString m_service;
};
