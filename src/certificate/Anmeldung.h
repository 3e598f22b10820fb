#pragma once
// The login at the registry authority (DIBt): the syntax check of the e-mail address, the digest
// the print application receives, the scrambler that keeps the user name unreadable at a glance
// in the settings, and the stored login. The password is kept only in the keyring
// (ISecretStore); the scrambler is no protection for a secret and is not used for one.

#include <QByteArray>
#include <QString>

class ISecretStore;

bool IsValidEmail(const QString& text);

// MD5 of the text's Windows-1252 bytes as 32 upper-case hexadecimal digits.
QString Md5Hex(const QString& text);

// The scrambler's values: start key, M, A and the alphabet of 64 printable characters; the
// shipped values are settings rows.
struct TScramblerKey {
    quint16 StartKey = 0;
    quint16 M = 0;
    quint16 A = 0;
    QByteArray Alphabet;  // 64 distinct characters of the codes 33 to 126
    bool Valid() const;
};
TScramblerKey ScramblerKeyFromSettings();

QString ScrambleText(const QString& text, const TScramblerKey& key);
QString UnscrambleText(const QString& text, const TScramblerKey& key);

// The registry values of the login in the user's settings key.
extern const QString kDibtUserValue;      // "DIBTUSR"
extern const QString kDibtPasswordValue;  // "DIBTPWD": a legacy value only; read once, then deleted
extern const QString kDibtSecretKey;      // the keyring entry of the password

struct TDibtLogin {
    QString User;
    QString Password;
    bool SavePassword = false;     // a stored password was found
    bool KeyringAvailable = false;
    bool LegacyPassword = false;   // the password came from the older scrambled settings value
};

// What the dialog shows when it opens.
TDibtLogin LoadDibtLogin(ISecretStore& secrets);

// Stores the confirmed login: the scrambled user name in the settings, the password in the
// keyring when savePassword is set and a keyring is reachable, else it is removed from there. The
// legacy settings value is deleted in any case. False with a German message when the keyring
// refused to store the password.
bool StoreDibtLogin(ISecretStore& secrets, const QString& user, const QString& password, bool savePassword,
                    QString* message = nullptr);
