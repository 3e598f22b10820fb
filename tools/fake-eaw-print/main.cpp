// Test stand-in for the external certificate print application. It reads the job file, writes
// a one-page PDF into "Ausgabepfad" and the reply elements back into the job file. The reply is
// chosen by the environment variable TRV_FAKE_EAW_REPLY:
//   ok (default), regfalse, nocheck, checkfalse, noprotocol, exit3, nopdf, regnr:<number>
// It also writes "fake-args.txt" beside the job: the number of arguments and the user name.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// Plays the print application for one job: it notes its arguments, reads the job file, prints a
// page, and appends reply elements before the closing root tag of the same file. The environment
// variable decides which parts are left out or report failure. The exit code is 2 when the job is
// not given, readable or writable, 3 for exit3 and otherwise 0.
QString Text(const QString& xml, const QString& name)
{
    // Finds the first element of that name holding plain text without child elements. A missing
    // element and an empty one both give an empty string, and entities are not decoded.
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QRegularExpression::escape(name)));
    const auto m = re.match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The inner text goes in unescaped so that calls can be nested. Plain text with special characters
// has to be escaped by the caller.
QString El(const QString& name, const QString& inner) { return QStringLiteral("<%1>%2</%1>").arg(name, inner); }

}  // namespace

int main(int argc, char** argv)
{
    // Must happen before the application object exists, since that loads the platform plugin. A
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString jobFile = args.at(0);
    {
        // Written before the job is opened, so the arguments are on record even when reading it
        // fails.
        QFile f(QFileInfo(jobFile).absolutePath() + QStringLiteral("/fake-args.txt"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(QByteArray::number(args.size()) + "\n");
            f.write((args.size() > 1 ? args.at(1) : QString()).toUtf8() + "\n");
        }
    }
    QFile in(jobFile);
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    QString xml = QString::fromUtf8(in.readAll());
    in.close();
    // The default applies to an unset variable. An unknown word matches no case below and so acts
    // like ok.
    const QString script = qEnvironmentVariable("TRV_FAKE_EAW_REPLY", QStringLiteral("ok"));
    const QString outDir = Text(xml, QStringLiteral("Ausgabepfad"));
    const QString outName = Text(xml, QStringLiteral("Ausgabedatei"));
    const bool registration = Text(xml, QStringLiteral("Methode")) == QStringLiteral("Energieausweis-Komplett");
    if (script != QLatin1String("nopdf")) {
        // Folder and file name are joined without a separator, so Ausgabepfad has to end with one.
        // The block ends painter and writer, which completes the PDF before the reply is written.
        QPdfWriter pdf(outDir + outName);
        QPainter p(&pdf);
        p.drawText(QPointF(200, 400), QStringLiteral("Energieausweis (Testausdruck)"));
    }
    QString reply;
    if (script != QLatin1String("noprotocol"))
        reply += El(QStringLiteral("Ergebnisprotokoll"),
                    El(QStringLiteral("Ergebnisprotokoll-Base64"), QString::fromLatin1(QByteArray("<html>Pruefung OK</html>").toBase64())));
    QString number = QStringLiteral("BY-2027-000000042");
    // Cuts off the six characters of the prefix: "regnr:AB-1" gives "AB-1".
    if (script.startsWith(QLatin1String("regnr:")))
        number = script.mid(6);
    if (registration) {
        // Removes the job's own registration element, across line breaks, so that the reply's
        // element of the same name takes its place.
        xml.remove(QRegularExpression(QStringLiteral("<Datenregistratur>.*</Datenregistratur>"),
                                      QRegularExpression::DotMatchesEverythingOption));
        if (script == QLatin1String("regfalse")) {
            reply += El(QStringLiteral("Datenregistratur"),
                        El(QStringLiteral("Datenregistratur-Ergebnis"), QStringLiteral("false"))
                            + El(QStringLiteral("Datenregistratur-Fehlerliste"), El(QStringLiteral("Fehler"), QStringLiteral("Kontingent erschöpft"))));
        } else {
            reply += El(QStringLiteral("Datenregistratur"),
                        El(QStringLiteral("Datenregistratur-Ergebnis"), QStringLiteral("true"))
                            + El(QStringLiteral("Registriernummer"), number.toHtmlEscaped())
                            + El(QStringLiteral("Restkontingent"), QStringLiteral("7")));
            QFile k(outDir + QStringLiteral("eaw_kontrolldatei_") + number + QStringLiteral(".xml"));
            if (k.open(QIODevice::WriteOnly))
                k.write("<Kontrolldatei/>\n");
        }
    }
    if (script != QLatin1String("nocheck")) {
        const bool ok = script != QLatin1String("checkfalse");
        QString inner = El(QStringLiteral("KontrolldateiPruefen-Ergebnis"), ok ? QStringLiteral("true") : QStringLiteral("false"));
        if (!ok)
            inner += El(QStringLiteral("KontrolldateiPruefen-Fehlerliste-Fehlerliste"),
                        QStringLiteral("<Fehler Kurztext=\"Pflichtfeld fehlt\"/>"));
        reply += El(QStringLiteral("KontrolldateiPruefen"), inner);
    }
    xml.replace(QStringLiteral("</root>"), reply + QStringLiteral("</root>"));
    QFile out(jobFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    out.write(xml.toUtf8());
    // With exit3 the PDF and the reply are complete, and just the exit status differs.
    return script == QLatin1String("exit3") ? 3 : 0;
}
