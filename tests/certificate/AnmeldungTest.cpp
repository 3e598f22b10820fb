// The registry login: the e-mail check, the digest for the print application, the scrambler of
// the stored user name, and where the password goes (the keyring, never the settings file).

#include "certificate/Anmeldung.h"
#include "platform/os/SecretStore.h"
#include "platform/os/SettingsStore.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

namespace {

#define Q(text) QString::fromUtf8(text)

TEST(IsValidEmail, StateMachineCases)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", false},
        {"anna@example.de", true},
        {"anna.berg@mail.example.de", true},
        {"anna@example", false},           // no dot in the domain
        {"anna@example-.de", false},       // no label ends with a hyphen
        {"anna@example.de-", false},
        {"anna..berg@example.de", false},  // two dots in the local part
        {"anna@.example.de", false},       // dot right after the at sign
        {"anna berg@example.de", false},   // blank outside quotes
        {"\"anna berg\"@example.de", true},
        {"\"an\\\"na\"@example.de", true},  // an escaped quote inside the quotes
        {"\"anna\"x@example.de", false},    // only the at sign or a dot after the closing quote
        {"\"anna\".berg@example.de", true},
        {"anna@1und1.de", true},            // a label may begin with a digit
        {"anna@-example.de", false},        // but not with a hyphen
        {"anna@ex--am-ple.de", true},
        {"anna@exam_ple.de", false},
        {"anna@example.de.", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidEmail(Q(c.text)), c.valid) << c.text;
}

TEST(Md5Hex, UpperCaseDigestOfTheWindows1252Bytes)
{
    EXPECT_EQ(Md5Hex(QString()), Q("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(Md5Hex(Q("abc")), Q("900150983CD24FB0D6963F7D28E17F72"));
    // "ü" is one byte (0xFC) in Windows-1252, not the two of UTF-8.
    EXPECT_EQ(Md5Hex(Q("ü")), Md5Hex(QString::fromLatin1("\xFC")));
    EXPECT_NE(Md5Hex(Q("ü")), QString::fromLatin1(QCryptographicHash::hash("\xC3\xBC", QCryptographicHash::Md5).toHex()).toUpper());
}

TEST(StringScrambler, LengthsAndRoundTrip)
{
    const TScramblerKey key = ScramblerKeyFromSettings();
    ASSERT_TRUE(key.Valid());
    EXPECT_EQ(ScrambleText(QString(), key), QString());
    EXPECT_EQ(ScrambleText(Q("abcdefg"), key).size(), 10);  // 7 bytes: 4 * 2 + 2
    EXPECT_EQ(ScrambleText(Q("abcdef"), key).size(), 8);
    EXPECT_EQ(ScrambleText(Q("abcde"), key).size(), 7);
    for (const QString& text : {Q("anna@example.de"), Q("Ärger über Öl"), Q("x")}) {
        const QString s = ScrambleText(text, key);
        EXPECT_NE(s, text);
        for (QChar c : s)
            EXPECT_TRUE(key.Alphabet.contains(char(c.unicode())));
        EXPECT_EQ(UnscrambleText(s, key), text);
    }
    TScramblerKey other = key;
    other.StartKey = quint16(key.StartKey + 1);
    EXPECT_NE(UnscrambleText(ScrambleText(Q("anna@example.de"), key), other), Q("anna@example.de"));
    TScramblerKey broken = key;
    broken.Alphabet[1] = broken.Alphabet[0];
    EXPECT_FALSE(broken.Valid());
}

class DibtLoginTest : public ::testing::Test {
protected:
    TSettingsStore store;
    void SetUp() override
    {
        store.CreateKey();
        store.DeleteValue(QString(), kDibtUserValue);
        store.DeleteValue(QString(), kDibtPasswordValue);
    }
    QByteArray SettingsFile() const
    {
        QFile f(store.FileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(DibtLoginTest, PasswordOnlyInTheKeyringAndUntickingRemovesIt)
{
    TMemorySecretStore keyring;
    const QString secret = Q("Geheim-4711");
    ASSERT_TRUE(StoreDibtLogin(keyring, Q("anna@example.de"), secret, true));
    EXPECT_TRUE(keyring.Contains(kDibtSecretKey));
    EXPECT_FALSE(SettingsFile().contains(secret.toUtf8()));
    EXPECT_FALSE(SettingsFile().contains("anna@example.de"));  // scrambled

    TDibtLogin l = LoadDibtLogin(keyring);
    EXPECT_EQ(l.User, Q("anna@example.de"));
    EXPECT_EQ(l.Password, secret);
    EXPECT_TRUE(l.SavePassword);
    EXPECT_TRUE(l.KeyringAvailable);

    ASSERT_TRUE(StoreDibtLogin(keyring, Q("anna@example.de"), secret, false));
    EXPECT_FALSE(keyring.Contains(kDibtSecretKey));
    l = LoadDibtLogin(keyring);
    EXPECT_TRUE(l.Password.isEmpty());
    EXPECT_FALSE(l.SavePassword);
    EXPECT_FALSE(SettingsFile().contains(secret.toUtf8()));
}

TEST_F(DibtLoginTest, WithoutKeyringNothingIsStoredAndTheLegacyValueGoes)
{
    TMemorySecretStore none(false);
    const TScramblerKey key = ScramblerKeyFromSettings();
    // An older installation's scrambled password is read once ...
    store.WriteString(QString(), kDibtPasswordValue, ScrambleText(Q("alt-Passwort"), key));
    TDibtLogin l = LoadDibtLogin(none);
    EXPECT_EQ(l.Password, Q("alt-Passwort"));
    EXPECT_TRUE(l.LegacyPassword);
    EXPECT_FALSE(l.SavePassword);  // cannot be kept without a keyring
    EXPECT_FALSE(l.KeyringAvailable);
    // ... and deleted at the next confirmed login, also when it cannot move to a keyring.
    StoreDibtLogin(none, Q("anna@example.de"), Q("alt-Passwort"), true);
    EXPECT_FALSE(store.ValueExists(QString(), kDibtPasswordValue));
    EXPECT_TRUE(LoadDibtLogin(none).Password.isEmpty());

    // With a keyring the legacy password moves there.
    TMemorySecretStore keyring;
    store.WriteString(QString(), kDibtPasswordValue, ScrambleText(Q("alt-Passwort"), key));
    l = LoadDibtLogin(keyring);
    EXPECT_TRUE(l.SavePassword);
    StoreDibtLogin(keyring, Q("anna@example.de"), l.Password, l.SavePassword);
    EXPECT_FALSE(store.ValueExists(QString(), kDibtPasswordValue));
    EXPECT_EQ(keyring.Read(kDibtSecretKey).value_or(QString()), Q("alt-Passwort"));
}

}  // namespace
