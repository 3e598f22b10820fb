/*
 * Starts the room simulation program on a prepared folder, waits for it and turns its text output
 * into degree hours and chart series. CalcSoWSSimulation leads: it copies the user's boundary file
 * in, starts the process, waits through the installed GUI or directly, and then judges the run by
 * "swserg.txt". It reads the chart tables only after that file proved valid, and only with a GUI
 * installed. TSoWSLauf owns the run folder, so it has to outlive both the run and the reading of
 * the files.
 */
#include "results/SoWSRechnung.h"

#include "model/Stammdatenherkunft.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/os/TextCodec.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Not owned: whoever installs the GUI keeps it alive, or sets null again before destroying it.
// Null means a headless run.
ISoWSOberflaeche* gOberflaeche = nullptr;

QStringList TextLines(const QByteArray& bytes)
{
    // A byte-order mark says UTF-8; otherwise the program writes the Windows code page.
    const QString text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : DecodeWindows1252(bytes);
    // A text without CR LF comes back as one single element, which is the sign to split at plain
    // LF instead.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.size() == 1)
        lines = text.split(QLatin1Char('\n'));
    // The line end after the last line leaves an empty element. Only that one is dropped; blank
    // lines further up stay, because the results are found by line number.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Takes the text behind the first tab, at most 99 characters of it. A second tab followed by more
// text makes the conversion fail, and then the line counts as having no value.
bool ValueAfterTab(const QString& line, double& value)
{
    const int tab = int(line.indexOf(QLatin1Char('\t')));
    if (tab < 0)
        return false;
    bool ok = false;
    value = line.mid(tab + 1, 99).trimmed().toDouble(&ok);
    return ok;
}

QStringList TableLines(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        EFileError::Throw(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(fileName)));
    return TextLines(f.readAll());
}

// Empty fields are skipped and not kept as gaps, so a trailing ";" does no harm, but an empty
// field in the middle moves the later values one column to the left: "1;;3" gives two values, 1
// and 3.
QList<double> Columns(QString line, const QString& fileName)
{
    line.remove(QLatin1Char(' '));
    QList<double> values;
    for (const QString& part : line.split(QLatin1Char(';'))) {
        if (part.isEmpty())
            continue;
        bool ok = false;
        const double v = part.toDouble(&ok);
        if (!ok)
            EConvertError::Throw(QStringLiteral("\"%1\" ist kein gültiger Gleitkommawert (Datei \"%2\").").arg(part, fileName));
        values.append(v);
    }
    return values;
}

}  // namespace

TSoWSLauf::TSoWSLauf()
{
    // QTemporaryDir creates only the last folder of its path, so the parent has to exist first.
    QDir().mkpath(AppPaths().TempDir);
    // QTemporaryDir makes the folder readable for its owner only.
    m_dir = std::make_unique<QTemporaryDir>(AppPaths().TempDir + QStringLiteral("sows-XXXXXX"));
    // With the debug switch the files stay for checking by hand.
    if (Settings().SwitchDebug() && m_dir->isValid()) {
        m_dir->setAutoRemove(false);
        MOut(QStringLiteral("Dateien der Raumsimulation: ") + QDir::toNativeSeparators(m_dir->path()), moHint);
    }
}

// Defined here because the header only declares QTemporaryDir, and unique_ptr needs the complete
// type to delete it.
TSoWSLauf::~TSoWSLauf() = default;

QString TSoWSLauf::Folder() const { return m_dir && m_dir->isValid() ? IncludeTrailingSlash(m_dir->path()) : QString(); }

void SetSoWSOberflaeche(ISoWSOberflaeche* gui) { gOberflaeche = gui; }
ISoWSOberflaeche* SoWSOberflaeche() { return gOberflaeche; }

QString SoWSProgramm() { return AppPaths().AppPath + QStringLiteral("XVZ/xvz"); }

bool SoWSRandbedingungenBereitstellen(const QString& folder)
{
    const QString boundary =
        ResolveFileNoCase(StammdatenOrdner() + QStringLiteral("XVZ/"), QStringLiteral("randbedingungen.ini"));
    const QString target = IncludeTrailingSlash(folder) + QStringLiteral("randbedingungen.ini");
    // QFile::copy does not overwrite an existing file, so an older copy has to go first.
    QFile::remove(target);
    return QFileInfo(boundary).isFile() && QFile::copy(boundary, target);
}

QStringList SoWSParameter(const QString& datum, const QString& folder, bool bShowXVZ)
{
    QStringList args{datum, folder};
    if (!bShowXVZ)
        args << QStringLiteral("-v");
    return args;
}

bool ReadSoWSErgebnis(const QString& fileName, double& Svorh, double& Smax)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = TextLines(f.readAll());
    double vorh = 0, max = 0;
    if (lines.size() < 14 || !ValueAfterTab(lines[12], vorh) || !ValueAfterTab(lines[13], max))
        return false;
    Svorh = vorh;
    Smax = max;
    return true;
}

TSoWSChartDaten ReadSoWSChartDaten(const QString& folder, int imaxU, int klimaregion, bool nwg)
{
    TSoWSChartDaten d;
    d.imaxU = imaxU, d.Klimaregion = klimaregion, d.NWG = nwg;
    const QString f2 = folder + QStringLiteral("grafik2.csv");
    const QStringList t2 = TableLines(f2);
    // Row 0 is the heading and is not parsed.
    for (int i = 1; i < t2.size(); ++i) {
        if (t2[i].trimmed().isEmpty())
            continue;
        const QList<double> c = Columns(t2[i], f2);
        if (c.isEmpty())
            continue;
        d.MaxUebertemperatur.append({c[0], double(imaxU)});
        // With another region, such as 0 for none, only the line of the allowed hours is filled.
        if (klimaregion >= 1 && klimaregion <= 3) {
            // Each region has two neighbouring columns behind the x value: region 1 has 1 and 2,
            // region 2 has 3 and 4, region 3 has 5 and 6. Non-residential takes the first,
            // residential the sum of both. For region 3 (a = 5) a row therefore needs at least 6
            // values or 7 values respectively.
            const int a = 2 * klimaregion - 1;
            if (c.size() <= a + (nwg ? 0 : 1))
                EConvertError::Throw(QStringLiteral("Die Datei \"%1\" hat zu wenige Spalten.").arg(f2));
            d.VorhUebertemperatur.append({c[0], nwg ? c[a] : c[a] + c[a + 1]});
        }
    }
    const QString f1 = folder + QStringLiteral("grafik1.csv");
    const QStringList t1 = TableLines(f1);
    for (int i = 1; i < t1.size(); ++i) {
        if (t1[i].trimmed().isEmpty())
            continue;
        const QList<double> c = Columns(t1[i], f1);
        if (c.size() < 2)
            EConvertError::Throw(QStringLiteral("Die Datei \"%1\" hat zu wenige Spalten.").arg(f1));
        d.Raumtemperatur.append({c[0], c[1]});
        // The limit is a horizontal line at 25, 26 or 27 for regions 1, 2 and 3.
        if (klimaregion >= 1 && klimaregion <= 3)
            d.Temperaturgrenze.append({c[0], 24.0 + klimaregion});
    }
    return d;
}

bool CalcSoWSSimulation(double& Svorh, double& Smax, bool bShowXVZ, bool bCreateGraph, bool bShowGraph,
                        const TSoWSAufruf& aufruf)
{
    const QString program = aufruf.Program.isEmpty() ? SoWSProgramm() : aufruf.Program;
    const QFileInfo info(program);
    if (!info.isFile()) {
        ShowError(SoWSProgrammFehlt);
        return false;
    }
    // The result is ignored on purpose of the fallback: without a user file the simulation reads
    // its own thresholds.
    SoWSRandbedingungenBereitstellen(aufruf.Folder);
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments(SoWSParameter(QDate::currentDate().toString(QStringLiteral("ddMMyy")), aufruf.Folder, bShowXVZ));
    // The program runs in its own folder, so the run folder reaches it only as an argument.
    process.setWorkingDirectory(info.absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted()) {
        ShowError(SoWSStartFehler);
        return false;
    }
    bool finished = true;
    if (gOberflaeche) {
        finished = gOberflaeche->Warten(process);
    } else {
        // -1 switches off the 30 second default limit of waitForFinished; a headless run waits as
        // long as the program needs.
        process.waitForFinished(-1);
    }
    if (!finished) {
        // Cancelled: the dialog ended the process; nothing was computed.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(2000);
        }
        return false;
    }
    // The exit code is not consulted; a run counts as successful when the result file holds both
    // values.
    double vorh = 0, max = 0;
    const QString result = aufruf.Folder + QStringLiteral("swserg.txt");
    if (!ReadSoWSErgebnis(result, vorh, max)) {
        // Our program names what it refused in a line "Fehler", tab, text.
        QString reason;
        QFile f(result);
        // Reads at most 64 KB and shows at most 500 characters of the reason, which bounds the
        // message whatever the file holds. mid(7) skips "Fehler" and the tab; with several such
        // lines the last one wins.
        if (f.open(QIODevice::ReadOnly))
            for (const QString& line : TextLines(f.read(64 * 1024)))
                if (line.startsWith(QStringLiteral("Fehler\t")))
                    reason = line.mid(7).left(500);
        ShowError(reason.isEmpty() ? SoWSKeineErgebnisse : SoWSKeineErgebnisse + QLatin1Char('\n') + reason);
        return false;
    }
    Svorh = vorh;
    Smax = max;
    const int imaxU = aufruf.NWG ? 500 : 1200;
    // Start has to come before Zeigen, since it fills the charts that the window then shows. A
    // faulty chart table raises an exception here, when Svorh and Smax are already set.
    if (bCreateGraph && gOberflaeche)
        gOberflaeche->Start(ReadSoWSChartDaten(aufruf.Folder, imaxU, aufruf.Klimaregion, aufruf.NWG), aufruf.Folder);
    if (bShowGraph && gOberflaeche)
        gOberflaeche->Zeigen();
    return true;
}
