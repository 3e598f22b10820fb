/*
 * Tests the XML job handed to the certificate print program and the result made from that
 * program's run. The job tests build the bytes with BuildPrintJob and read them back through
 * TextAt, so they compare parsed values and not raw text. The run tests use RunStandIn, which puts
 * a script word into the environment and starts a fake print program in place of the real one. Job
 * ties both halves together: its TempDir is the test's own temporary directory, and the run tests
 * look there afterwards for the PDF, the check page and the argument log.
 */
#include "certificate/DruckAuftrag.h"

#include "platform/xml/SafeXmlReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Invented project values (test data).
TPrintJobData Job(const QTemporaryDir& dir, TPrintMode mode = TPrintMode::Preview)
{
    // Returned by value, so a test can change single fields without touching another test's job.
    TPrintJobData d;
    d.Mode = mode;
    d.GEGMode = 5;
    d.IssueDate = QDate(2027, 3, 4);
    d.StateName = QStringLiteral("Bayern");
    d.Plz = QStringLiteral("80331");
    d.Anlass = 1;
    // The slash at the end is needed because file names are appended directly: the import file is
    // expected as TempDir + "EAW.xml".
    d.TempDir = dir.path() + QLatin1Char('/');
    return d;
}

// Parses the whole job again on each call. An absent group, an absent element and an empty element
// all return an empty string; only found tells the empty element from the other two.
QString TextAt(const QByteArray& xml, const QString& group, const QString& name, bool* found = nullptr)
{
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadBytes(xml, QStringLiteral("job"));
    const TXmlReadNode g = doc.Root().FirstChild(group);
    const TXmlReadNode n = g.IsNull() ? TXmlReadNode() : g.FirstChild(name);
    if (found)
        *found = !n.IsNull();
    return n.IsNull() ? QString() : n.Text();
}

// A file that cannot be opened reads as empty bytes, so a comparison with expected content fails
// instead of stopping the test.
QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The variable stays set in the test process after the call, and the next call overwrites it.
// TRV_FAKE_EAW_PRINT has to be a string literal known at compile time, because QStringLiteral
// takes nothing else.
TPrintRunResult RunStandIn(const QTemporaryDir& dir, TPrintMode mode, const char* script, const QString& user = QStringLiteral("user"))
{
    qputenv("TRV_FAKE_EAW_REPLY", script);
    return RunCertificatePrint(Job(dir, mode), QStringLiteral(TRV_FAKE_EAW_PRINT), user, QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
}

}  // namespace

TEST(PrintJob, GroupsAndValues)
{
    QTemporaryDir dir;
    TPrintJobData d = Job(dir);
    // Starts as true so that the EXPECT_FALSE below can only hold if TextAt has written to it.
    bool found = true;
    QByteArray xml = BuildPrintJob(d);
    EXPECT_EQ(TextAt(xml, QStringLiteral("Daten"), QStringLiteral("Methode")), QStringLiteral("Energieausweis-Vorschau"));
    // Day 4 and month 3 differ, so swapped parts would show up as 03.04.2027.
    EXPECT_EQ(TextAt(xml, QStringLiteral("Daten"), QStringLiteral("Ausstellungsdatum")), QStringLiteral("04.03.2027"));
    EXPECT_EQ(TextAt(xml, QStringLiteral("Daten"), QStringLiteral("Importdatei")), d.TempDir + QStringLiteral("EAW.xml"));
    TextAt(xml, QStringLiteral("Datenregistratur"), QStringLiteral("Registriernummer"), &found);
    EXPECT_FALSE(found) << "preview writes no registration group";
    EXPECT_EQ(TextAt(xml, QStringLiteral("Steuerung"), QStringLiteral("Sandbox")), QStringLiteral("false"));

    // The same job now becomes a registration. Five fields change together, so the expectations
    // below belong to the combination and not to one field.
    d.Mode = TPrintMode::Registration;
    d.Sandbox = true;
    d.Anlass = 2;
    d.StateName.clear();  // postcode not in the table
    d.GEGMode = 2;
    xml = BuildPrintJob(d);
    // A registration gets its number from the run, so the job can only carry the placeholder
    // constant here.
    EXPECT_EQ(TextAt(xml, QStringLiteral("Datenregistratur"), QStringLiteral("Registriernummer")), PlaceholderRegNr);
    EXPECT_EQ(TextAt(xml, QStringLiteral("Steuerung"), QStringLiteral("Sandbox")), QStringLiteral("true"));
    // This flag is written with a capital letter while Sandbox above is "true" in lower case. One
    // shared conversion for both would break one of the two expectations.
    EXPECT_EQ(TextAt(xml, QStringLiteral("Steuerung"), QStringLiteral("Anwendung-minimieren")), QStringLiteral("True"));
    EXPECT_EQ(TextAt(xml, QStringLiteral("Daten"), QStringLiteral("Neubau")), QStringLiteral("0"));
    EXPECT_EQ(TextAt(xml, QStringLiteral("Daten"), QStringLiteral("Gesetzesgrundlage")), QStringLiteral("ENEV-2016"));
    TextAt(xml, QStringLiteral("Daten"), QStringLiteral("Bundesland"), &found);
    EXPECT_TRUE(found) << "an unknown postcode still writes an empty state";
    // Law version 1 maps to the same code that the job above shows for version 2.
    EXPECT_EQ(CertificateLawCode(1), QStringLiteral("ENEV-2016"));
}

TEST(PrintJob, IssuerPicturesOnlyForExistingPng)
{
    QTemporaryDir dir;
    const QString upper = dir.filePath(QStringLiteral("logo.PNG"));
    const QString lower = dir.filePath(QStringLiteral("sign.png"));
    for (const QString& f : {upper, lower}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One letter is no real PNG, so the picture is accepted by name and existence and not by
        // content.
        file.write("x");
    }
    // The first file exists and is still left out: the suffix comparison is case-sensitive, so
    // logo.PNG fails where sign.png passes.
    struct TCase { QString logo; bool expected; } cases[] = {
        {upper, false}, {dir.filePath(QStringLiteral("fehlt.png")), false}, {lower, true}, {QString(), false}};
    for (const TCase& c : cases) {
        TPrintJobData d = Job(dir);
        d.LogoFile = c.logo;
        bool found = false;
        TextAt(BuildPrintJob(d), QStringLiteral("Daten"), QStringLiteral("Bild-Aussteller"), &found);
        EXPECT_EQ(found, c.expected) << c.logo.toStdString();
    }
}

TEST(PrintJob, RegNrCheckAndFileNames)
{
    EXPECT_TRUE(IsValidRegNr(QStringLiteral("BY-2027-000000042")));
    EXPECT_FALSE(IsValidRegNr(QString()));
    EXPECT_FALSE(IsValidRegNr(QStringLiteral("../etc")));
    // Forty-one letters contain no dot, slash or blank, so this refusal does not depend on a path
    // character as the one above may.
    EXPECT_FALSE(IsValidRegNr(QString(41, QLatin1Char('A'))));
    // Slash, backslash, blank and each dot become one underscore apiece. Runs are not merged, so
    // the two dots give two underscores.
    EXPECT_EQ(RegNrForFileName(QStringLiteral("a/b\\c d..e")), QStringLiteral("a_b_c_d__e"));
}

TEST(PrintRun, AgainstStandIn)
{
    // Ok and registered are separate results: a registration can fail its check and still have
    // used up a number. QString::contains finds an empty text in every string, so rows without a
    // message leave the message open.
    struct TCase {
        const char* script;
        TPrintMode mode;
        bool ok;
        bool registered;
        const char* message;  // part of the message, empty for none
    } cases[] = {
        {"ok", TPrintMode::Preview, true, false, ""},
        {"noprotocol", TPrintMode::Preview, true, false, ""},
        {"nocheck", TPrintMode::Preview, false, false, "KontrolldateiPruefen-Ergebnis"},
        {"checkfalse", TPrintMode::Preview, false, false, ""},
        {"exit3", TPrintMode::Preview, false, false, "Fehler bei der Ausführunf der Druckapplikation."},
        {"ok", TPrintMode::Registration, true, true, ""},
        {"regfalse", TPrintMode::Registration, false, false, ""},
        // The number is assigned: it is kept although the check element is missing.
        {"nocheck", TPrintMode::Registration, false, true, "KontrolldateiPruefen"},
        {"regnr:../../x", TPrintMode::Registration, false, false, "ungültige Registriernummer"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.script);
        // A new directory for each row, otherwise the PDF of an earlier row could satisfy the
        // existence check below.
        QTemporaryDir dir;
        const TPrintRunResult r = RunStandIn(dir, c.mode, c.script);
        // Started only says that the process was launched, so it is true for the exit3 row as
        // well.
        EXPECT_TRUE(r.Started);
        EXPECT_EQ(r.Ok, c.ok);
        EXPECT_EQ(r.Registered, c.registered);
        if (c.registered) {
            EXPECT_EQ(r.RegNr, QStringLiteral("BY-2027-000000042"));
        }
        EXPECT_TRUE(r.Message.contains(QString::fromUtf8(c.message))) << r.Message.toStdString();
        // Holds for the failing rows too: a failed run leaves the PDF in the directory.
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("eaw.pdf"))));
        // The script is a char pointer, so == would compare addresses and not the words.
        if (qstrcmp(c.script, "regfalse") == 0) {
            EXPECT_EQ(r.Errors, QStringList{QStringLiteral("Kontingent erschöpft")});
        }
        if (qstrcmp(c.script, "ok") == 0) {
            EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("kontrolle.html"))), QByteArray("<html>Pruefung OK</html>"));
        }
    }
}

TEST(PrintRun, ArgumentListWithoutShell)
{
    QTemporaryDir dir;
    // A quoted e-mail local part with blanks and quotes stays one argument.
    const QString user = QStringLiteral("\"a\" \"--x\" $(touch b)\"@example.test");
    const TPrintRunResult r = RunStandIn(dir, TPrintMode::Preview, "ok", user);
    EXPECT_TRUE(r.Ok);
    // The user has to arrive byte for byte on one line of the log. Splitting at the blanks or
    // removing the quotes would change it.
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("fake-args.txt"))), QByteArray("3\n") + user.toUtf8() + "\n");
    // A shell would have run the $(touch b) part and left a file named b in the working directory.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("b"))));
}

TEST(PrintRun, MissingOrUnstartableProgram)
{
    QTemporaryDir dir;
    TPrintRunResult r = RunCertificatePrint(Job(dir), dir.filePath(QStringLiteral("Drucktool/fehlt")), QStringLiteral("u"), QStringLiteral("d"));
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Message.startsWith(QStringLiteral("Die Druckapplikation für Energieausweise ist nicht installiert (")));

    // A file that is there but cannot be run: its own result, no reply read.
    const QString notExecutable = dir.filePath(QStringLiteral("druck"));
    QFile f(notExecutable);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Programm");
    f.close();
    // Read and write without the execute permission: the file passes an existence check but the
    // process cannot start, which leads to a different message than the missing file above.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    r = RunCertificatePrint(Job(dir), notExecutable, QStringLiteral("u"), QStringLiteral("d"));
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Started);
    EXPECT_EQ(r.Message, QStringLiteral("Die Druckapplikation konnte nicht gestartet werden."));
    // With an empty first argument the path is built from the second one, the directory, plus a
    // fixed subfolder and program name.
    EXPECT_EQ(PrintApplicationPath(QString(), QStringLiteral("/opt/p")), QStringLiteral("/opt/p/Drucktool/Zazezazireroreve2026"));
}
