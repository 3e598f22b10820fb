/*
 * Checks e-mail addresses, computes an MD5 digest, scrambles text reversibly, and loads and stores
 * a login. Scrambling takes the text as Windows-1252 bytes through XorRunningKey and then
 * EncodeSixBit; unscrambling takes the same steps backwards, so both need the same TScramblerKey.
 * LoadDibtLogin and StoreDibtLogin share the settings key and the ISecretStore passed in: the user
 * name goes scrambled into the settings, the password into the keyring. A password still found in
 * the settings is read by LoadDibtLogin and deleted by the next StoreDibtLogin.
 */
#include "certificate/Anmeldung.h"

#include "platform/os/SecretStore.h"
#include "platform/os/Settings.h"
#include "platform/os/SettingsStore.h"
#include "platform/os/TextCodec.h"

#include <QCryptographicHash>

const QString kDibtUserValue = QStringLiteral("DIBTUSR");
const QString kDibtPasswordValue = QStringLiteral("DIBTPWD");
// Same text as the settings value above, but it names an entry in the keyring. Changing it would
// leave passwords already stored there unfound.
const QString kDibtSecretKey = QStringLiteral("DIBTPWD");

namespace {

bool IsAtom(char16_t c)
{
    if (c < 33 || c > 255 || c == 127)
        return false;
    switch (c) {
    case u'(': case u')': case u'<': case u'>': case u'@': case u',': case u';': case u':':
    case u'\\': case u'/': case u'"': case u'.': case u'[': case u']':
        return false;
    default:
        return true;
    }
}

bool IsLetterOrDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

// A state machine: 0 start, 1 in an atom, 2 in a quoted part, 3 after a backslash there, 4 after
// the closing quote, 5 after a dot, 6 at the start of a domain label, 7 in a label, 8 after a
// hyphen. "a.b@x-1.de" runs through 1 5 1 6 7 8 7 6 7 7 and is accepted with two labels.
bool IsValidEmail(const QString& text)
{
    int state = 0;
    int labels = 1;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        switch (state) {
        case 0:
            if (IsAtom(c)) state = 1;
            else if (c == u'"') state = 2;
            else return false;
            break;
        case 1:
            if (c == u'@') state = 6;
            else if (c == u'.') state = 5;
            else if (IsAtom(c)) state = 1;
            else return false;
            break;
        case 2:
            if (c == u'\\') state = 3;
            else if (c == u'"') state = 4;
            else if (c <= 255 && c != 13) state = 2;
            else return false;
            break;
        case 3:
            state = 2;
            break;
        case 4:
            if (c == u'@') state = 6;
            else if (c == u'.') state = 5;
            else return false;
            break;
        case 5:
            if (IsAtom(c)) state = 1;
            else if (c == u'"') state = 2;
            else return false;
            break;
        case 6:
            if (IsLetterOrDigit(c)) state = 7;
            else return false;
            break;
        case 7:
            if (c == u'.') {
                state = 6;
                ++labels;
            } else if (c == u'-') state = 8;
            else if (IsLetterOrDigit(c)) state = 7;
            else return false;
            break;
        case 8:
            if (c == u'-') state = 8;
            else if (IsLetterOrDigit(c)) state = 7;
            else return false;
            break;
        default:
            return false;
        }
    }
    // Any other final state is an unfinished address: "a@x." stops in 6. "a@host" ends in 7 but
    // has only one label and fails too.
    return state == 7 && labels >= 2;
}

QString Md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(EncodeWindows1252(text), QCryptographicHash::Md5).toHex())
        .toUpper();
}

bool TScramblerKey::Valid() const
{
    if (Alphabet.size() != 64)
        return false;
    bool seen[128] = {};
    for (char ch : Alphabet) {
        const int c = static_cast<unsigned char>(ch);
        // The range is tested before seen[c] is read, which keeps the index inside the array.
        // Duplicates are refused because DecodeSixBit has to invert the alphabet.
        if (c < 33 || c > 126 || seen[c])
            return false;
        seen[c] = true;
    }
    return true;
}

TScramblerKey ScramblerKeyFromSettings()
{
    TScramblerKey k;
    // A setting that is no number becomes 0, and a larger one keeps its low 16 bits, so 65537
    // becomes 1. The alphabet is checked later, by Valid in ScrambleText and UnscrambleText.
    k.StartKey = static_cast<quint16>(Settings().String(eixScramblerStartKey).toUInt());
    k.M = static_cast<quint16>(Settings().String(eixScramblerM).toUInt());
    k.A = static_cast<quint16>(Settings().String(eixScramblerA).toUInt());
    k.Alphabet = Settings().String(eixScramblerAlphabet).toLatin1();
    return k;
}

namespace {

// XORs each byte with the high byte of the running key. With StartKey 0x1234, M 3 and A 5,
// encrypting 0x41 gives 0x53 and moves the key to (0x1234 + 0x53) * 3 + 5 = 0x379A, so the next
// byte meets 0x37.
QByteArray XorRunningKey(const QByteArray& in, const TScramblerKey& key, bool encrypt)
{
    QByteArray out(in.size(), '\0');
    quint16 running = key.StartKey;
    for (int i = 0; i < in.size(); ++i) {
        const quint8 b = static_cast<quint8>(in[i]);
        const quint8 o = b ^ static_cast<quint8>(running >> 8);
        out[i] = static_cast<char>(o);
        // Both directions advance the key with the scrambled byte.
        const quint8 c = encrypt ? o : b;
        running = static_cast<quint16>((static_cast<quint32>(running + c) * key.M + key.A) & 0xFFFF);
    }
    return out;
}

// Packs three bytes, the first in the lowest bits, into four characters; a rest of n bytes gives n
// + 1 characters without padding. The single byte 0x41 is 65 and gives the indices 65 & 63 = 1 and
// 65 >> 6 = 1.
QByteArray EncodeSixBit(const QByteArray& bytes, const QByteArray& alphabet)
{
    QByteArray out;
    for (int i = 0; i < bytes.size(); i += 3) {
        const int n = std::min<int>(3, bytes.size() - i);
        quint32 v = 0;
        for (int j = 0; j < n; ++j)
            v |= quint32(static_cast<quint8>(bytes[i + j])) << (8 * j);
        for (int j = 0; j < n + 1; ++j)
            out += alphabet[(v >> (6 * j)) & 63];
    }
    return out;
}

QByteArray DecodeSixBit(const QByteArray& text, const QByteArray& alphabet)
{
    int inverse[256];
    std::fill(std::begin(inverse), std::end(inverse), 0);
    for (int i = 0; i < alphabet.size(); ++i)
        inverse[static_cast<quint8>(alphabet[i])] = i;
    QByteArray out;
    for (int i = 0; i < text.size(); i += 4) {
        const int n = std::min<int>(4, text.size() - i);
        // A single leftover character holds six bits, too few for a byte, and is dropped. Seven
        // characters give 3 + 2 = 5 bytes.
        if (n < 2)
            break;
        quint32 v = 0;
        for (int j = 0; j < n; ++j)
            v |= quint32(inverse[static_cast<quint8>(text[i + j])]) << (6 * j);
        for (int j = 0; j < n - 1; ++j)
            out += static_cast<char>((v >> (8 * j)) & 0xFF);
    }
    return out;
}

}  // namespace

QString ScrambleText(const QString& text, const TScramblerKey& key)
{
    if (!key.Valid())
        return QString();
    return QString::fromLatin1(EncodeSixBit(XorRunningKey(EncodeWindows1252(text), key, true), key.Alphabet));
}

QString UnscrambleText(const QString& text, const TScramblerKey& key)
{
    if (!key.Valid())
        return QString();
    return DecodeWindows1252(XorRunningKey(DecodeSixBit(text.toLatin1(), key.Alphabet), key, false));
}

TDibtLogin LoadDibtLogin(ISecretStore& secrets)
{
    TDibtLogin l;
    // Set before the early return, so the caller learns about the keyring even when there is no
    // settings key.
    l.KeyringAvailable = secrets.Available();
    TSettingsStore store;
    if (!store.KeyExists())
        return l;
    const TScramblerKey key = ScramblerKeyFromSettings();
    if (store.ValueExists(QString(), kDibtUserValue))
        l.User = UnscrambleText(store.ReadString(QString(), kDibtUserValue), key);
    if (l.KeyringAvailable) {
        if (const std::optional<QString> p = secrets.Read(kDibtSecretKey)) {
            l.Password = *p;
            l.SavePassword = true;
        }
    }
    // SavePassword is still false only if the keyring gave nothing, so a keyring password wins
    // over the settings value.
    if (!l.SavePassword && store.ValueExists(QString(), kDibtPasswordValue)) {
        l.Password = UnscrambleText(store.ReadString(QString(), kDibtPasswordValue), key);
        l.SavePassword = l.KeyringAvailable;
        l.LegacyPassword = true;
    }
    return l;
}

bool StoreDibtLogin(ISecretStore& secrets, const QString& user, const QString& password, bool savePassword,
                    QString* message)
{
    TSettingsStore store;
    if (!store.KeyExists())
        return true;
    store.WriteString(QString(), kDibtUserValue, ScrambleText(user, ScramblerKeyFromSettings()));
    // An older installation kept the password scrambled in the settings: it never stays there.
    if (store.ValueExists(QString(), kDibtPasswordValue))
        store.DeleteValue(QString(), kDibtPasswordValue);
    bool ok = true;
    if (savePassword && secrets.Available()) {
        ok = secrets.Write(kDibtSecretKey, password);
        if (!ok && message)
            *message = QStringLiteral("Das Passwort konnte nicht im Schlüsselbund gespeichert werden; es wird bei der "
                                      "nächsten Registrierung erneut abgefragt.");
    } else {
        secrets.Remove(kDibtSecretKey);
    }
    return ok;
}
