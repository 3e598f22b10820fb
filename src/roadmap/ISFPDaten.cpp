/*
 * Packs, checks and stores the texts of the renovation roadmap and supplies the fixed lists for
 * its forms. Text files written here are UTF-8 with a byte-order mark and CR LF; on reading,
 * DecodeTextAuto and LinesOf accept other line ends too, and both directions share LinesOf so that
 * a load followed by a save keeps the content. Default texts are looked up first in the user's
 * folder, where the write function puts them, and then among the shipped resources. Failures come
 * back as false or an empty string, in some cases with a German message.
 */
#include "roadmap/ISFPDaten.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Helpers.h"
#include "platform/os/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString Unused = QStringLiteral("unused");
const QString CrLf = QStringLiteral("\r\n");
// Markers are compared as whole lines, case and all, by the reader, so a changed marker makes
// existing files unreadable.
const QString Marker1 = QStringLiteral("@@@1@@@");
const QString Marker2 = QStringLiteral("@@@2@@@");
const QString Marker3 = QStringLiteral("@@@3@@@");

// The lines of a text as a Windows string list reads them: CR LF, LF or CR end a line, and a
// break at the very end starts no further line.
QStringList LinesOf(const QString& text)
{
    // CR LF has to be replaced first; otherwise its CR and LF would count as two breaks.
    // "a\r\n\r\nb" gives "a", "" and "b".
    QString t = text;
    t.replace(CrLf, QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Splitting an empty text would give one empty line instead of none.
    if (t.isEmpty())
        return {};
    // "a\n" splits into "a" and "", and the last entry is dropped; "a\n\n" keeps one empty line
    // after "a".
    QStringList lines = t.split(QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

QByteArray Utf8WithBom(const QString& text) { return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8(); }

QString UserFolder() { return AppPaths().UserConfigPath + QStringLiteral("iSFP/"); }

}  // namespace

// --- The packed general text ---------------------------------------------------------------------

bool ISFPGeneralTextUsed(int position)
{
    // Also false outside 1 to 22, so callers need no range check of their own.
    return position >= 1 && position <= ISFPGeneralTextCount && !(position >= 8 && position <= 13) && position != 21;
}

// The list has 22 entries however short the field is, so callers may index it by position - 1.
// Positions without a form text come through as stored, normally "unused".
QStringList UnpackISFPGeneralText(const QString& packed)
{
    QStringList texts;
    for (int position = 1; position <= ISFPGeneralTextCount; ++position)
        texts << GetSeparatedField(QLatin1Char('|'), packed, position);
    return texts;
}

QString PackISFPGeneralText(const QStringList& texts)
{
    QStringList parts;
    for (int position = 1; position <= ISFPGeneralTextCount; ++position) {
        if (!ISFPGeneralTextUsed(position)) {
            parts << Unused;
            continue;
        }
        // A short list is filled up with empty texts, and entries beyond the 22nd are ignored.
        QString text = position <= texts.size() ? texts[position - 1] : QString();
        // A separator left inside a text would shift each later position by one. The change is not
        // undone on reading: "a|b" comes back as "a:b".
        text.replace(QLatin1Char('|'), QLatin1Char(':'));
        parts << text;
    }
    return parts.join(QLatin1Char('|'));
}

// --- Costs ---------------------------------------------------------------------------------------

TISFPKosten ISFPKosten(double investition, double bau, double technik)
{
    // An investment of 100000 with 40000 for the building and 20000 for services gives 40000 and
    // 15000. The first value turns negative when the two parts exceed the investment.
    return {investition - bau - technik, investition * 0.15};
}

// --- Funding case number -------------------------------------------------------------------------

const QString ISFPBafaNrFehler = QStringLiteral("Die BAFA-Vorgangsnummer muss 6 oder 8 Stellen haben.");

// Only the length is tested; an empty number passes, so the field may be left blank.
bool ISFPBafaNrZulaessig(const QString& text)
{
    const qsizetype n = text.size();
    return n == 0 || n == 6 || n == 8;
}

// --- Component text files ------------------------------------------------------------------------

const QString ISFPKomponentenDateiFehler = QStringLiteral("Die Datei enthält keine Texte für Sanierungskomponenten.");

QByteArray WriteISFPKomponentenDatei(const TISFPKomponentenText& text)
{
    // A memo's own line breaks become lines of the file; the break that ends its last line is
    // no further empty line, so that saving a loaded text writes the same file again.
    QStringList lines{Marker1, text.Name, text.Ausf1, text.Ausf2, text.Ausf3, Marker2};
    lines << LinesOf(text.SoGehtEs);
    lines << Marker3;
    lines << LinesOf(text.ZuBeachten);
    return Utf8WithBom(lines.join(CrLf) + CrLf);
}

// Checks the structure completely before anything is filled in, so a rejected file leaves the
// caller's text alone.
bool ReadISFPKomponentenDatei(const QByteArray& bytes, TISFPKomponentenText& text)
{
    const QStringList lines = LinesOf(DecodeTextAuto(bytes));
    // The size test comes first because it guards the access to lines[5].
    if (lines.size() < 6 || lines[0] != Marker1 || lines[5] != Marker2)
        return false;
    // The first match after the header splits the memos; a later line with the same content stays
    // part of the notes. With exactly six lines the search finds nothing and the file is rejected.
    const qsizetype third = lines.indexOf(Marker3, 6);
    // Without the third marker the notes could not be told from the description.
    if (third < 0)
        return false;
    // Filled from scratch, since the memos are built by appending and would otherwise grow onto
    // what the caller's struct already held.
    TISFPKomponentenText t;
    t.Name = lines[1];
    t.Ausf1 = lines[2];
    t.Ausf2 = lines[3];
    t.Ausf3 = lines[4];
    for (qsizetype i = 6; i < third; ++i)
        t.SoGehtEs += lines[i] + CrLf;
    for (qsizetype i = third + 1; i < lines.size(); ++i)
        t.ZuBeachten += lines[i] + CrLf;
    text = t;
    return true;
}

// --- Default texts -------------------------------------------------------------------------------

QString ISFPStandardDateiName(TISFPStandardText which)
{
    // These names serve for the user's copy and the shipped file alike, so renaming one here cuts
    // off copies users have already saved.
    switch (which) {
    case stdAnschreiben: return QStringLiteral("iSFP_Default_Anschreiben.txt");
    case stdGruss: return QStringLiteral("iSFP_Default_Gruss.txt");
    case stdHeizung: return QStringLiteral("iSFP_Default_Heizung.txt");
    case stdNutzer: return QStringLiteral("iSFP_Default_Nutzer.txt");
    case stdNaechsteSchritte: return QStringLiteral("iSFP_Default_NaechsteSchritte.txt");
    }
    return {};
}

QString ISFPStandardDatei(TISFPStandardText which)
{
    const QString name = ISFPStandardDateiName(which);
    const QString own = UserFolder() + name;
    // isFile instead of a plain existence test, so a folder of that name does not count.
    if (QFileInfo(own).isFile())
        return own;
    const QString shipped = ResolveFileNoCase(AppPaths().ResPath, name);
    return QFileInfo(shipped).isFile() ? shipped : QString();
}

// A missing file, an unreadable one and an empty text all give the same empty string.
QString LeseISFPStandardText(TISFPStandardText which)
{
    const QString file = ISFPStandardDatei(which);
    if (file.isEmpty())
        return {};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Joined without a closing break; the write function adds it again, so saving a loaded text
    // does not lengthen it.
    return LinesOf(DecodeTextAuto(f.readAll())).join(CrLf);
}

bool SchreibeISFPStandardText(TISFPStandardText which, const QString& text, QString* error)
{
    const QString folder = UserFolder();
    const QString file = folder + ISFPStandardDateiName(which);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure at
    // any step leaves the previous default in place.
    QSaveFile f(file);
    const QStringList lines = LinesOf(text);
    // The order matters, as && stops at the first failure: the folder must exist before open can
    // create a file in it. An empty text writes the byte-order mark alone, and that file still
    // takes precedence over the shipped one.
    const bool ok = QDir().mkpath(folder) && f.open(QIODevice::WriteOnly)
                    && f.write(Utf8WithBom(lines.isEmpty() ? QString() : lines.join(CrLf) + CrLf)) >= 0 && f.commit();
    if (!ok && error)
        *error = QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(file));
    return ok;
}

// --- Text modules --------------------------------------------------------------------------------

QString ISFPTextbausteinDatei(const QString& txtPath, const QString& fileName, QString* hint)
{
    const QString path = txtPath + fileName;
    // The catalogue row names a file of the text folder; a name that leads elsewhere is treated
    // like one whose file is missing.
    const bool plain = !fileName.trimmed().isEmpty() && !fileName.contains(QLatin1Char('/'))
                       && !fileName.contains(QLatin1Char('\\')) && !fileName.contains(QStringLiteral(".."));
    // An empty name is kept out as well, as it would lead to the folder itself.
    if (plain) {
        const QString file = ResolveFileNoCase(txtPath, fileName);
        if (QFileInfo(file).isFile())
            return file;
    }
    // hint may be null, and it is left untouched when the file is found.
    if (hint)
        *hint = QStringLiteral("Textbaustein: Datei \"%1\" nicht im Verzeichnis \"..\\Text\" gefunden.").arg(path);
    return {};
}

// --- Lists of the forms --------------------------------------------------------------------------

const QVector<TISFPKomponente>& ISFPKomponenten()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Nr is the index plus one.
    static const QVector<TISFPKomponente> list = {
        {1, "AW", "SK_WAND", "DENAAW", "Außenwände"},
        {2, "DA", "SK_DACH", "DENADach", "Dachflächen"},
        {3, "Fe", "SK_FENSTER", "DENAFenster", "Fenster"},
        {4, "Bo", "SK_BODEN", "DENABoden", "unterer Gebäudeabschluss"},
        {5, "Lüft", "SK_LUEFTUNG", "DENAWLA", "Lüftungsanlage"},
        {6, "WW", "SK_WARMWASSER", "DENAWW", "Warmwasser"},
        {7, "H", "SK_HEIZUNG", "DENAHeizung", "Heizung"},
    };
    return list;
}

const QVector<QPair<int, QString>>& ISFPEffizienzhausStufen()
{
    // The values have a gap, 1 being followed by 4, so the list index is not the value: index 2
    // holds level 4. Search by the first element of the pair.
    static const QVector<QPair<int, QString>> list = {
        {0, QStringLiteral("kein KfW-Effizienzhaus")},  {1, QStringLiteral("Effizienzhaus 160 (Denkmal)")},
        {4, QStringLiteral("Effizienzhaus 85")},        {5, QStringLiteral("Effizienzhaus 70")},
        {6, QStringLiteral("Effizienzhaus 55")},        {7, QStringLiteral("Effizienzhaus 40")},
    };
    return list;
}

const QStringList& ISFPLueftungsklassen()
{
    // The index is the class number, so the order must stay as it is.
    static const QStringList list = {
        QStringLiteral("normale Fensterlüftung ggf. ergänzt durch Bad/WC-Lüfter"),
        QStringLiteral("ungeregelte Abluftanlage"),
        QStringLiteral("zeitgesteuerte Abluftanlage"),
        QStringLiteral("bedarfsgeführte Abluftanlage"),
        QStringLiteral("mäßig effiziente WRG-Lüftungsanlage ohne wetere Anforderungen (WRG=50%; SFP=0,45)"),
        QStringLiteral("effiziente WRG-Lüftungsanlage mit Bedarfsregelung (WRG=75%; SFP=0,45)"),
        QStringLiteral("sehr effiziente WRG-Lüftungsanlage mit sensorgestützter Bedarfsregelung (WRG=80%; SFP=0,45)"),
        QStringLiteral("passivhaustaugliche Lüftungsanlage mit sensorgestüzter Bedarfsregelung (WRG=85%; SFP=0,45)"),
    };
    return list;
}
