/*
 * Turns a form text file into the numbered paragraph lines that the page builders address by
 * index. LoadCertificateFormText prefers the user's imported copy and falls back to the file in
 * the resource folder. Either way the digest is taken from the raw bytes before anything is
 * decoded, so a changed line end or byte order mark already counts as a change.
 */
#include "certificate/pages/Formtext.h"

#include "certificate/pages/FormtextDigests.h"
#include "model/Stammdatenherkunft.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

QString FormTextFileName(TFormTextFile file)
{
    switch (file) {
    case TFormTextFile::Residential2: return QStringLiteral("eawwg2.adb");
    case TFormTextFile::Residential3: return QStringLiteral("eawwg3.adb");
    case TFormTextFile::NonResidential2: return QStringLiteral("eawnwg2.adb");
    case TFormTextFile::NonResidential3: return QStringLiteral("eawnwg3.adb");
    }
    return QString();
}

QString ExpectedFormTextDigest(TFormTextFile file)
{
    switch (file) {
    case TFormTextFile::Residential2: return QStringLiteral(TRV_DIGEST_EAWWG2);
    case TFormTextFile::Residential3: return QStringLiteral(TRV_DIGEST_EAWWG3);
    case TFormTextFile::NonResidential2: return QStringLiteral(TRV_DIGEST_EAWNWG2);
    case TFormTextFile::NonResidential3: return QStringLiteral(TRV_DIGEST_EAWNWG3);
    }
    // Only a value outside the enumeration gets here; its empty digest makes
    // LoadCertificateFormText raise the error.
    return QString();
}

QString FormTextDigest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toUpper());
}

QStringList LoadCertificateFormText(const QString& resPath, TFormTextFile file)
{
    const QString name = FormTextFileName(file);
    QByteArray bytes;
    // A user's copy of the official wording is checked against the digest recorded at its import.
    const QString own = ResolveFileNoCase(StammdatenOrdner(), name);
    // A copy that is missing, not a plain file or cannot be opened leads to the shipped file
    // without a message.
    if (QFile g(own); QFileInfo(own).isFile() && g.open(QIODevice::ReadOnly)) {
        bytes = g.readAll();
        const auto herkunft = StammHerkunft(name);
        // A copy without an import record is refused like an altered one, with no fallback to the
        // shipped file.
        if (!herkunft || herkunft->Pruefsumme.isEmpty() || FormTextDigest(bytes) != herkunft->Pruefsumme)
            EGUIException::Throw(QStringLiteral("Die eigene Datei \"%1\" wurde nach ihrem Import verändert. Importieren Sie "
                                                "sie erneut (\"Standardwerte und Stammdaten\").")
                                     .arg(own));
    } else {
        QFile f(ResolveFileNoCase(resPath, name));
        const QString expected = ExpectedFormTextDigest(file);
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
        // An unopened file leaves bytes empty, so the open state is tested as well as the digest.
        if (expected.isEmpty() || !f.isOpen() || FormTextDigest(bytes) != expected)
            EInternException::Throw(QStringLiteral("Interner Fehler! Hash von \"%1\" ist nicht korrekt!").arg(name));
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // "A\nB\n" splits into "A", "B" and ""; just that last entry goes, so blank lines inside the
    // text keep their index.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the line end of the last line
    return lines;
}
