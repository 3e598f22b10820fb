/*
 * Keeps a fixed list of master-data files, each of which may exist in a shipped form in the
 * resource folder and in a user form at a path of its own. An import parses the text, checks it
 * against the file's descriptor and writes the user form only when nothing was refused; then the
 * origin is recorded, the stand raised and the observer told. Rows edited in the program are
 * turned back into text and take the same way. Climate factors are merged into the stored table
 * instead, and example values fill files the user does not have. Separately, keys missed by a
 * calculation are collected from its messages under a mutex and feed the templates.
 */
#include "calc/Stammdaten.h"

#include "calc/KernelTabellen.h"
#include "model/Referenztabellen.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "platform/os/TextCodec.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <atomic>
#include <cmath>
#include <map>

namespace {

// The literals here hold umlauts and signs such as "°" in UTF-8, so they have to be decoded as
// UTF-8 to compare equal to text read from files.
QString Q(const char* text) { return QString::fromUtf8(text); }

using TUnits = QList<QPair<QString, QString>>;

// The folder "kernel/" becomes part of the name, which also identifies the file in the origin
// record; Dateiname() takes it off again. Ansi is not set here, so it keeps the descriptor's
// default.
TStammdatei Kernel(const char* name, const char* titel, const char* doc, const char* spalten, QStringList keys,
                   TUnits units = {})
{
    TStammdatei d;
    d.Name = QStringLiteral("kernel/") + Q(name);
    d.Titel = Q(titel);
    d.Dokumentiert = Q(doc);
    d.Art = TStammArt::Kernel;
    d.Spalten = Q(spalten);
    d.Schluessel = std::move(keys);
    d.Einheiten = std::move(units);
    return d;
}

// The flag ansi decides two things later: the stream format in which Format() reads and writes the
// table, and whether ParseTextRows may fall back to the Windows code page.
TStammdatei Referenz(const char* name, const char* dataset, const char* titel, const char* doc, QStringList keys,
                     bool ansi)
{
    TStammdatei d;
    d.Name = Q(name);
    d.Titel = Q(titel);
    d.Dokumentiert = Q(doc);
    d.Art = TStammArt::Referenz;
    // The columns are taken from the program's own schema of the dataset, so a column added there
    // is known to the import without a change here.
    d.Spalten = TReferenzTabellen::Schema(Q(dataset));
    d.Schluessel = std::move(keys);
    d.Ansi = ansi;
    return d;
}

// These descriptors have neither columns nor keys, so each function must branch on Art before it
// comes to the general table code. The climate factors do have columns, but take them from
// SchemaKlima().
TStammdatei Text(const char* name, TStammArt art, const char* titel, const char* doc)
{
    TStammdatei d;
    d.Name = Q(name);
    d.Titel = Q(titel);
    d.Dokumentiert = Q(doc);
    d.Art = art;
    return d;
}

QStringList L(std::initializer_list<const char*> names)
{
    QStringList l;
    for (const char* n : names)
        l << Q(n);
    return l;
}

// Builds the column and unit pairs that Einheit() searches; a column left out has no unit, and a
// header that states one for it is refused.
TUnits U(std::initializer_list<std::pair<const char*, const char*>> units)
{
    TUnits l;
    for (const auto& [c, u] : units)
        l.append({Q(c), Q(u)});
    return l;
}

// The units the program writes, and those a key of a unit column must have where it knows them.
const QStringList& KnownUnits()
{
    // CheckTable looks up a unit here after UnitForm has reduced it, so a new entry must be
    // written in the reduced form: no blanks, plain 2 and 3, no multiplication sign. An entry
    // "W/(m²·K)" would match nothing.
    static const QStringList units = L({"-", "h", "1/h", "K", "°C", "W/(m2K)", "Wh/(m2K)", "W/(mK)", "kWh/d", "kWh/(m2a)",
                                        "l", "m", "m2", "m3", "W", "kW", "kWh", "%", "Wh/(m2d)", "W/m2", "m3/h",
                                        "m3/(hm2)", "d", "d/a", "h/a", "kWh/kWh", "W/(m3/h)", "Wh/m3", "Pa", "°",
                                        "m2K/W", "g/kWh", "kWh/(m2K)", "W/K", "kJ/(kgK)", "l/d", "Wh/(m3K)"});
    return units;
}

const QHash<QString, QString>& UnitOfKey()
{
    // A key missing here gives an empty unit, and CheckTable then accepts for it whatever
    // KnownUnits() holds, or no unit. A key listed here must carry exactly its unit.
    static const QHash<QString, QString> units{
        {Q("tau_NA"), Q("h")},          {Q("n_win_min"), Q("1/h")},       {Q("dtheta_iz_min"), Q("K")},
        {Q("tau_C0"), Q("h")},          {Q("tau_H0"), Q("h")},            {Q("dU_WB_ohne"), Q("W/(m2K)")},
        {Q("dU_WB_Innendaemmung"), Q("W/(m2K)")}, {Q("dU_WB_A"), Q("W/(m2K)")}, {Q("dU_WB_B"), Q("W/(m2K)")},
        {Q("n_hyg_Wohnen"), Q("1/h")},  {Q("h_r_eps"), Q("W/(m2K)")},     {Q("dtheta_er"), Q("K")},
        {Q("theta_h_alternativ"), Q("°C")}, {Q("C_wirk_leicht"), Q("Wh/(m2K)")}, {Q("C_wirk_mittel"), Q("Wh/(m2K)")},
        {Q("C_wirk_schwer"), Q("Wh/(m2K)")}, {Q("theta_amb"), Q("°C")},   {Q("U"), Q("W/(mK)")},
    };
    return units;
}

// One form of a unit: "m²" and "m2" are the same, blanks do not count.
QString UnitForm(QString unit)
{
    // Both sides of a comparison have to pass through here. "W / (m²·K)" becomes "W/(m2K)": blanks
    // go, the superscripts turn into digits, and the middle dot or "*" is dropped. Upper and lower
    // case still count, so "w" is not "W".
    unit.remove(QLatin1Char(' '));
    unit.replace(QChar(0xB2), QLatin1Char('2'));
    unit.replace(QChar(0xB3), QLatin1Char('3'));
    unit.replace(QChar(0xB7), QString());
    unit.replace(QLatin1Char('*'), QString());
    return unit;
}

// The readable form of a key, for messages and for finding duplicates within one import; rows of
// two tables are compared by RowKey instead.
QString KeyText(const QStringList& parts) { return parts.join(QStringLiteral(", ")); }

// --- Text rows --------------------------------------------------------------------------------

struct TTextRows {
    // When error is set, header and rows are still empty, so a caller has to look at error first.
    QStringList header;
    // The number counts from 1 in the file as the user sees it, with blank and comment lines
    // included, so a refusal points to the right place.
    QList<QPair<int, QStringList>> rows;  // line number, cells
    QString error;                         // the file as a whole
};

// Walks through one line with the state "inside quotes", in which the separator is an ordinary
// character: a;"b;c";d gives the three cells a, b;c and d. Since the text was cut into lines
// before, a quoted cell cannot run over a line break.
QStringList SplitCsvLine(const QString& line, QChar sep, bool decodePercent)
{
    QStringList cells;
    QString cell;
    bool quoted = false, wasQuoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes inside a quoted cell stand for one, so "a""b" reads as a"b. The
                // second is skipped, or it would end the cell.
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = wasQuoted = true;
        } else if (c == sep) {
            // Percent escapes are resolved only in a quoted cell and only when the caller asks for
            // it. Elsewhere the text "50%20" stays as it is; such cells are trimmed instead.
            cells << (wasQuoted && decodePercent ? QUrl::fromPercentEncoding(cell.toUtf8()) : cell.trimmed());
            cell.clear();
            wasQuoted = false;
        } else {
            cell += c;
        }
    }
    // The last cell has no separator behind it and is closed here. A line that ends in a separator
    // thus yields one more, empty cell.
    cells << (wasQuoted && decodePercent ? QUrl::fromPercentEncoding(cell.toUtf8()) : cell.trimmed());
    return cells;
}

// Valid UTF-8 is taken as such even for a file marked ansi; the Windows code page is tried only
// when the bytes are not valid UTF-8 and the descriptor permits it.
TTextRows ParseTextRows(const QByteArray& bytes, bool ansi)
{
    TTextRows r;
    // A user's file may come from a spreadsheet in the Windows code page.
    QString text = IsValidUtf8(bytes) || !ansi ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
    // A byte order mark left in place would become part of the first column's name, and that
    // column would then be refused as unknown.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    int first = -1;
    // The header is the first line that is neither blank nor a comment. The "#" counts only as the
    // very first character; an indented one is data.
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty() && !lines[i].startsWith(QLatin1Char('#'))) {
            first = i;
            break;
        }
    // A file that holds nothing but comments and blank lines ends here as well and is reported as
    // empty.
    if (first < 0) {
        r.error = QStringLiteral("Die Datei ist leer.");
        return r;
    }
    const QString head = lines[first];
    // The header alone decides the separator for the whole file. With "Kennwert;Wert" as header, a
    // later row "x;0,5" has two cells and its comma is a decimal comma.
    const QChar sep = head.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    // The engine's own stream (comma, quoted texts) escapes characters as %xx.
    const bool engine = sep == QLatin1Char(',');
    for (QString h : SplitCsvLine(head, sep, false)) {
        h = h.trimmed();
        r.header << h;
    }
    for (int i = first + 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty() || lines[i].startsWith(QLatin1Char('#')))
            continue;
        // The index i counts from 0, the reported line from 1. Comment lines were skipped but
        // still counted.
        r.rows.append({i + 1, SplitCsvLine(lines[i], sep, engine)});
    }
    return r;
}

// "UPTempHSoll [°C]" → name and unit.
QPair<QString, QString> HeaderCell(const QString& cell)
{
    // The name must end in a non-blank before the bracket, so "Wert [h]" gives "Wert" and "h",
    // while "[h]" alone stays a name. Of several brackets only the last is taken as the unit.
    static const QRegularExpression withUnit(QStringLiteral("^(.*\\S)\\s*\\[([^\\]]*)\\]$"));
    const QRegularExpressionMatch m = withUnit.match(cell);
    if (m.hasMatch())
        return {m.captured(1), m.captured(2)};
    return {cell, QString()};
}

// A number in the point or the comma form.
bool ParseNumber(QString text, double& value)
{
    text = text.trimmed();
    // With both signs present it is open which one groups thousands, so "1.234,5" is refused
    // instead of guessed. A lone comma is always the decimal sign: "1,234" is 1.234.
    if (text.contains(QLatin1Char(',')) && text.contains(QLatin1Char('.')))
        return false;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Boolean, text and blob columns are not numeric. That matters beyond parsing: only numeric
// columns count as figures in HasValue, in the required columns and in the templates.
bool IsNumeric(TFieldType t) { return t == ftInteger || t == ftSmallint || t == ftLargeint || t == ftFloat; }
bool IsWhole(TFieldType t) { return t == ftInteger || t == ftSmallint || t == ftLargeint; }

// The form of a figure in refusals. CheckTable also builds the text of float keys with it, so two
// keys that round to the same text count as the same key.
QString Num(double v) { return FloatToStrRounded(v, 6); }

// --- Paths ------------------------------------------------------------------------------------

bool Exists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// An unreadable file gives the same empty array as an empty one. Callers that must tell the two
// apart test Exists() or open the file themselves, as ImportStammdatei does.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    // At a first import the user's folder need not exist yet, and QSaveFile does not create it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only in commit(). A write that
    // fails halfway therefore leaves the previous file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden."), path);
}

// --- Change stand and missed keys -------------------------------------------------------------

std::atomic<quint64> gStand{1};
// Returned by reference so that SetStammdatenBeobachter can assign through it; the local static is
// built at the first call, whatever the order in which globals are initialised.
std::function<void(const TStammdatei&)>& Beobachter()
{
    static std::function<void(const TStammdatei&)> b;
    return b;
}

void Geaendert(const TStammdatei& datei)
{
    // The stand rises before the observer runs, so an observer that asks StammdatenStand() already
    // sees the new number. Callers come here only after the files are in their new state.
    ++gStand;
    if (Beobachter())
        Beobachter()(datei);
}

// Shared by IstWerteStopp, FehlendeSchluessel and ClearFehlendeSchluessel, each of which holds the
// mutex while it touches keys. A list keeps the order in which its keys were first missed.
struct TFehlend {
    QMutex mutex;
    std::map<QString, QStringList> keys;  // file name without folder, folded
};
TFehlend& Fehlend()
{
    static TFehlend f;
    return f;
}

// --- Tables -----------------------------------------------------------------------------------

void OpenWith(TMemTable& t, const TStammdatei& datei)
{
    // The table is empty after this but has its columns, so the functions below can rely on the
    // field definitions even when no file is loaded.
    t.SetFields(datei.Spalten);
    t.Open();
}

TCsvStreamFormat Format(const TStammdatei& datei)
{
    // Reading and writing a user file both ask here, so a saved table is read back in the encoding
    // it was written in.
    return datei.Ansi ? CsvFormatReferenceANSI() : CsvFormatReferenceUTF8();
}

// The text by which rows of two tables are matched. Both sides must pass the same key columns in
// the same order.
QString RowKey(const TMemTable& t, const QStringList& keys)
{
    QStringList parts;
    for (const QString& k : keys)
        parts << t.FieldByName(k).AsString();
    // A control character joins the parts, so that ("a", "bc") and ("ab", "c") stay different;
    // joined without a separator both would read "abc".
    return parts.join(QChar(0x1f));
}

bool HasValue(const TMemTable& t, const QStringList& keys)
{
    // Looks for one filled figure outside the key. A zero counts as filled, since only null is
    // empty; a numeric key column such as BMin does not count, because a row without figures has
    // it too.
    const TFieldDefs& fields = t.Store().Fields();
    for (int i = 0; i < fields.Count(); ++i)
        if (IsNumeric(fields[i].type) && !keys.contains(fields[i].name) && !t.FieldByName(fields[i].name).IsNull())
            return true;
    return false;
}

void LoadShipped(TMemTable& t, const TStammdatei& datei)
{
    OpenWith(t, datei);
    // Without a shipped file the table stays open and empty, which the callers treat like a file
    // without rows. An exception of the reader passes through to them.
    const QString path = datei.MitgeliefertPfad();
    if (Exists(path))
        LoadTableFromCsvFile(t, path, Format(datei));
}

// The checked rows of a table file; refused rows in result.
void CheckTable(const TStammdatei& datei, const TTextRows& text, TImportErgebnis& result, TMemTable& out)
{
    // Runs in two stages: the header must be faultless before a row is looked at, then each row is
    // judged alone. Good rows enter the table even if others are refused, so a caller must discard
    // it whenever Abgelehnt is not empty.
    OpenWith(out, datei);
    if (!text.error.isEmpty()) {
        result.Abgelehnt.append({1, text.error});
        return;
    }
    const TFieldDefs& defs = out.Store().Fields();
    QList<int> column;  // field index per header cell
    QStringList named;
    for (const QString& cell : text.header) {
        // The unit in the header is optional but must agree if given: "UPTempHSoll" and
        // "UPTempHSoll [°C]" both pass, "UPTempHSoll [K]" is refused.
        const auto [name, unit] = HeaderCell(cell);
        const int idx = defs.IndexOf(name);
        if (idx < 0) {
            // The loop goes on after an unknown column, so one import names each faulty column;
            // the -1 only keeps the positions aligned until the return below.
            result.Abgelehnt.append({1, QStringLiteral("Die Spalte \"%1\" gehört nicht zur Datei %2.").arg(name, datei.Dateiname())});
            column << -1;
            continue;
        }
        const QString expected = datei.Einheit(defs[idx].name);
        if (!unit.isEmpty() && UnitForm(unit) != UnitForm(expected))
            result.Abgelehnt.append({1, QStringLiteral("Die Spalte \"%1\" hat die Einheit \"%2\"; erwartet wird \"%3\".")
                                            .arg(name, unit, expected.isEmpty() ? QStringLiteral("keine") : expected)});
        column << idx;
        // Noted is the name from the schema, not the user's spelling, so the test for missing
        // columns compares schema names with each other.
        named << defs[idx].name;
    }
    // Required are the keys, each numeric column and the unit. Other texts may be absent: in
    // Strom.adb, Art, Kennwert, Wert and Einheit must be there, Abschnitt need not.
    QStringList required = datei.Schluessel;
    for (const TFieldDef& f : defs)
        if ((IsNumeric(f.type) && !datei.Schluessel.contains(f.name)) || f.name == QLatin1String("Einheit"))
            if (!required.contains(f.name))
                required << f.name;
    for (const QString& r : required)
        if (!named.contains(r, Qt::CaseInsensitive))
            result.Abgelehnt.append({1, QStringLiteral("Die Spalte \"%1\" fehlt.").arg(r)});
    // From here on each entry of column is a valid index, which is what allows defs[column[c]]
    // below without a test for -1.
    if (!result.Abgelehnt.isEmpty())
        return;

    const int unitColumn = defs.IndexOf(QStringLiteral("Einheit"));
    // Maps the text of a key to the line that first used it, so a refused duplicate can name that
    // line.
    QHash<QString, int> seen;
    for (const auto& [line, rowCells] : text.rows) {
        // The line number is copied under a new name because a structured binding cannot be
        // captured directly before C++20.
        const auto refuse = [&, l = line](const QString& why) { result.Abgelehnt.append({l, why}); };
        // A spreadsheet may drop the empty cells at a row's end.
        QStringList cells = rowCells;
        while (cells.size() < text.header.size())
            cells << QString();
        // After the filling up, only a row with too many cells can get here. A typical case is a
        // decimal comma in a comma-separated file: "x,0,5" has three cells where the header
        // "Kennwert,Wert" has two.
        if (cells.size() != text.header.size()) {
            refuse(QStringLiteral("Die Zeile hat %1 statt %2 Spalten.").arg(cells.size()).arg(text.header.size()));
            continue;
        }
        // Indexed by the schema's field, not by the position in the file. An entry that stays
        // invalid means an empty cell and ends up as null, not as zero.
        std::vector<QVariant> values(std::size_t(defs.Count()));
        // ok turns false at a refused cell, yet the loop goes on to report the row's other bad
        // cells. any records whether a figure outside the key was given.
        bool ok = true, any = false;
        QString rowUnit;
        for (int c = 0; c < cells.size(); ++c) {
            const TFieldDef& f = defs[column[c]];
            const QString cell = cells[c].trimmed();
            if (column[c] == unitColumn)
                rowUnit = cell;
            if (cell.isEmpty())
                continue;
            if (IsNumeric(f.type)) {
                double v = 0;
                if (!ParseNumber(cell, v)) {
                    refuse(QStringLiteral("Spalte \"%1\": \"%2\" ist keine Zahl.").arg(f.name, cell));
                    ok = false;
                    continue;
                }
                // Judged by value, not by spelling: "3,0" passes as 3, "3,5" is refused.
                if (IsWhole(f.type) && v != std::floor(v)) {
                    refuse(QStringLiteral("Spalte \"%1\": \"%2\" ist keine ganze Zahl.").arg(f.name, cell));
                    ok = false;
                    continue;
                }
                values[std::size_t(column[c])] = IsWhole(f.type) ? QVariant(qint64(v)) : QVariant(v);
                if (!datei.Schluessel.contains(f.name))
                    any = true;
            } else if (f.type == ftBoolean) {
                // Accepts the English and German words as well as 1 and 0, in either case. A truth
                // value does not set any, so a kernel row that holds nothing else counts as
                // unfilled.
                const QString b = cell.toLower();
                if (b == QLatin1String("true") || b == QLatin1String("wahr") || b == QLatin1String("1") ||
                    b == QLatin1String("ja"))
                    values[std::size_t(column[c])] = true;
                else if (b == QLatin1String("false") || b == QLatin1String("falsch") || b == QLatin1String("0") ||
                         b == QLatin1String("nein"))
                    values[std::size_t(column[c])] = false;
                else {
                    refuse(QStringLiteral("Spalte \"%1\": \"%2\" ist kein Wahrheitswert (True oder False).").arg(f.name, cell));
                    ok = false;
                }
            } else if (f.type == ftBlob) {
                // Binary content is not taken from text; the column stays null.
                continue;
            } else {
                values[std::size_t(column[c])] = cell;
            }
        }
        if (!ok)
            continue;
        // A template row left unfilled carries nothing.
        if (!any && datei.Art == TStammArt::Kernel)
            continue;
        // Only the first key column has to be filled. The others may be empty and then enter the
        // key as empty text, so two rows that are both empty there still collide.
        const QString firstKey = datei.Schluessel.value(0);
        if (!firstKey.isEmpty() && !values[std::size_t(defs.IndexOf(firstKey))].isValid()) {
            refuse(QStringLiteral("Der Schlüssel \"%1\" fehlt.").arg(firstKey));
            continue;
        }
        // The unit in the program's form, and the ranges physics sets.
        QString keyName;
        // In a table without a column Kennwert the name stays empty, no unit is expected, and only
        // the general list of known units applies.
        if (const int k = defs.IndexOf(QStringLiteral("Kennwert")); k >= 0)
            keyName = values[std::size_t(k)].toString();
        if (unitColumn >= 0) {
            // The stricter rule comes first: for tau_NA the row must say "h", and an empty unit is
            // refused too. For a key without a fixed unit an empty cell passes, and a filled one
            // must be in KnownUnits().
            const QString expected = UnitOfKey().value(keyName);
            if (!expected.isEmpty() && UnitForm(rowUnit) != UnitForm(expected)) {
                refuse(QStringLiteral("Die Einheit \"%1\" von %2 hat nicht die erwartete Form \"%3\".").arg(rowUnit, keyName, expected));
                continue;
            }
            if (expected.isEmpty() && !rowUnit.isEmpty() && !KnownUnits().contains(UnitForm(rowUnit))) {
                refuse(QStringLiteral("Die Einheit \"%1\" hat keine Form, die das Programm kennt (z. B. \"W/(m2K)\", \"°C\", \"1/h\").").arg(rowUnit));
                continue;
            }
        }
        // Stops at the first figure out of range, unlike the cell loop above, so a row gets at
        // most one refusal from here.
        for (int i = 0; i < defs.Count() && ok; ++i) {
            const QVariant& v = values[std::size_t(i)];
            if (!v.isValid() || !IsNumeric(defs[i].type))
                continue;
            const double x = v.toDouble();
            const TFieldDef& f = defs[i];
            // In the column Wert the unit differs from row to row and comes from the row itself;
            // other columns have theirs from the descriptor. The temperature range below depends
            // on it and holds for °C only, so a difference in K is not limited by it.
            const QString unit = f.name == QLatin1String("Wert") ? rowUnit : datei.Einheit(f.name);
            // The prefix of the column name marks an efficiency. 0.93 passes, while 93, entered as
            // a percentage, is refused, and so is 0.
            if (f.name.startsWith(QLatin1String("eta")) && !(x > 0 && x <= 1.2)) {
                refuse(QStringLiteral("Spalte \"%1\": Der Nutzungsgrad %2 liegt nicht im Bereich 0 < η ≤ 1,2.").arg(f.name, Num(x)));
                ok = false;
            } else if ((f.minValue && x < *f.minValue) || (f.maxValue && x > *f.maxValue)) {
                // Either bound may be absent in the schema; it is then not tested and appears as a
                // dash in the message.
                refuse(QStringLiteral("Spalte \"%1\": %2 liegt außerhalb des zulässigen Bereichs %3 bis %4.")
                           .arg(f.name, Num(x), f.minValue ? Num(*f.minValue) : QStringLiteral("–"),
                                f.maxValue ? Num(*f.maxValue) : QStringLiteral("–")));
                ok = false;
            } else if (UnitForm(unit) == QStringLiteral("°C") && (x < -50 || x > 100)) {
                refuse(QStringLiteral("Spalte \"%1\": Die Temperatur %2 °C liegt nicht zwischen −50 und 100 °C.").arg(f.name, Num(x)));
                ok = false;
            }
        }
        if (!ok)
            continue;
        QStringList key;
        for (const QString& k : datei.Schluessel) {
            const QVariant& v = values[std::size_t(defs.IndexOf(k))];
            // Float keys are compared by their formatted value, so "0,5" and "0.50" give the same
            // key and are found as duplicates.
            key << (v.isValid() ? (v.typeId() == QMetaType::Double ? Num(v.toDouble()) : v.toString()) : QString());
        }
        const QString keyText = KeyText(key);
        if (seen.contains(keyText)) {
            refuse(QStringLiteral("Der Schlüssel (%1) kommt doppelt vor (zuerst in Zeile %2).").arg(keyText).arg(seen.value(keyText)));
            continue;
        }
        // Entered only after the other checks, so a refused row does not claim its key and a later
        // correct row with that key is still judged on its own.
        seen.insert(keyText, line);
        out.Append();
        // Cells without a value are left out and stay null in the new row; HasValue and the merge
        // in StammZeilen tell null from zero.
        for (int i = 0; i < defs.Count(); ++i)
            if (values[std::size_t(i)].isValid())
                out.FieldByName(defs[i].name).SetValue(values[std::size_t(i)]);
        out.Post();
        ++result.Zeilen;
    }
}

// For a reference table the shipped rows the user's file lacks stay.
void AddShippedRows(const TStammdatei& datei, TMemTable& out)
{
    TMemTable shipped(out.Name());
    LoadShipped(shipped, datei);
    // The user's keys are gathered in a pass of their own, before the appends below move the
    // cursor of the same table.
    QSet<QString> keys;
    for (out.First(); !out.Eof(); out.Next())
        keys.insert(RowKey(out, datei.Schluessel));
    const TFieldDefs& defs = out.Store().Fields();
    for (shipped.First(); !shipped.Eof(); shipped.Next()) {
        if (keys.contains(RowKey(shipped, datei.Schluessel)))
            continue;
        out.Append();
        // Copies the row as a whole, blobs included. The reverse holds too: a row the user
        // supplies replaces the shipped one entirely, with no merge cell by cell.
        for (int i = 0; i < defs.Count(); ++i)
            out.FieldByName(defs[i].name).SetValue(shipped.FieldByName(defs[i].name).Value());
        out.Post();
    }
}

// --- Ini files --------------------------------------------------------------------------------

struct TIniKey {
    QString section, key;
    // Counted from 1, for the refusals.
    int line;
    QString value;
};

// Reads section, key and value in file order and keeps repeated keys, so that ImportIni can find
// them. Keys above the first section header get an empty section name.
QList<TIniKey> IniKeys(const QString& text)
{
    QList<TIniKey> keys;
    QString section;
    const QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            // A line without "=" is kept as a key with an empty value and not dropped silently.
            // ImportIni then refuses it with its line number, unless the text is a key the file
            // knows.
            keys.append({section, line, i + 1, QString()});
            continue;
        }
        // Divided at the first "=", so a value may contain further ones.
        keys.append({section, line.left(eq).trimmed(), i + 1, line.mid(eq + 1).trimmed()});
    }
    return keys;
}

// The range of a key of the summer proof's and the simulation's files.
QString CheckIniValue(const QString& section, const QString& key, const QString& value, QString& normal)
{
    // Sections whose name begins with "S1 " hold up to three values in one line, elsewhere one
    // value is the limit. The result is empty if the value is accepted, otherwise the reason;
    // normal is set only in the first case.
    const bool triple = section.startsWith(QLatin1String("S1 "));
    // An empty value has no parts and passes each test, leaving normal empty. That is how a key
    // may be left unfilled.
    const QStringList parts = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (triple && parts.size() > 3)
        return QStringLiteral("Es sind höchstens drei Werte (leicht, mittel, schwer) erlaubt.");
    if (!triple && parts.size() > 1)
        return QStringLiteral("Es ist nur ein Wert erlaubt.");
    QStringList out;
    for (const QString& p : parts) {
        // The dash holds the place of a value that does not exist, so the values after it keep
        // their position: in "- 1 2" the 1 is still the second one.
        if (triple && p == QLatin1String("-")) {
            out << p;
            continue;
        }
        double v = 0;
        if (!ParseNumber(p, v))
            return QStringLiteral("\"%1\" ist keine Zahl.").arg(p);
        // For the climate regions the section decides and each key in it is a temperature; the
        // other rules go by the key's name.
        if (section == QLatin1String("Klimaregionen") || key == QLatin1String("TagluftwechselAb")) {
            if (v < -50 || v > 100)
                return QStringLiteral("Die Temperatur %1 °C liegt nicht zwischen −50 und 100 °C.").arg(Num(v));
        } else if (key == QLatin1String("NachtVon") || key == QLatin1String("NachtBis")) {
            // 24 is allowed besides 0, so a period can end at midnight. 22,5 is refused because it
            // is no full hour.
            if (v != std::floor(v) || v < 0 || v > 24)
                return QStringLiteral("Die Stunde %1 ist keine volle Stunde von 0 bis 24.").arg(Num(v));
        } else if (key == QLatin1String("SonnenschutzAb") && v < 0) {
            return QStringLiteral("Die Bestrahlungsstärke %1 W/m² ist negativ.").arg(Num(v));
        } else if (triple && v < 0) {
            return QStringLiteral("Der Kennwert %1 ist negativ.").arg(Num(v));
        }
        // Written anew from the number rather than copied, so "0,50" and "0.5" come out as the
        // same text.
        out << FloatToStrNeutral(v);
    }
    normal = out.join(QLatin1Char(' '));
    return QString();
}

TImportErgebnis ImportIni(const TStammdatei& datei, const QByteArray& bytes, QByteArray& result)
{
    // The shipped file defines which keys exist and in which section. If it cannot be read, no key
    // is known and each one in the import is refused.
    TImportErgebnis r;
    const QString shipped = QString::fromUtf8(ReadAll(datei.MitgeliefertPfad()));
    QSet<QString> known;
    for (const TIniKey& k : IniKeys(shipped))
        known.insert(k.section + QChar(0x1f) + k.key);
    QHash<QString, QString> values;
    QHash<QString, int> seen;
    for (const TIniKey& k : IniKeys(QString::fromUtf8(bytes))) {
        // Section and key together identify an entry, since the same key may occur in several
        // sections.
        const QString id = k.section + QChar(0x1f) + k.key;
        if (!known.contains(id)) {
            r.Abgelehnt.append({k.line, QStringLiteral("Der Schlüssel \"%1\" gehört nicht zum Abschnitt [%2] der Datei %3.")
                                            .arg(k.key, k.section, datei.Dateiname())});
            continue;
        }
        if (seen.contains(id)) {
            r.Abgelehnt.append({k.line, QStringLiteral("Der Schlüssel \"%1\" kommt doppelt vor (zuerst in Zeile %2).").arg(k.key).arg(seen.value(id))});
            continue;
        }
        // Noted before the value is checked, so a second occurrence is reported as a duplicate
        // even when the first had a bad value.
        seen.insert(id, k.line);
        QString normal;
        const QString why = CheckIniValue(k.section, k.key, k.value, normal);
        if (!why.isEmpty()) {
            r.Abgelehnt.append({k.line, QStringLiteral("%1: %2").arg(k.key, why)});
            continue;
        }
        values.insert(id, normal);
        // Only filled keys count, in line with what CountRows later reports for the stored file.
        if (!normal.isEmpty())
            ++r.Zeilen;
    }
    // The output stays untouched when anything was refused, and the caller must not write it then.
    if (!r.Abgelehnt.isEmpty())
        return r;
    // The shipped file with the user's values: its comments describe the layout.
    QStringList lines = QString(shipped).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    QString section;
    for (QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2).trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.startsWith(QLatin1Char(';')))
            continue;
        const QString id = section + QChar(0x1f) + line.left(eq).trimmed();
        // What stood behind the "=" gives way to the user's value. A key the import did not
        // mention has no entry in values and is written empty, even if the shipped file had a
        // figure there.
        raw = line.left(eq + 1) + values.value(id);
    }
    result = lines.join(QLatin1Char('\n')).toUtf8();
    return r;
}

// --- Form texts -------------------------------------------------------------------------------

int LineCount(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A line break at the end does not open another line: "a\nb\n" and "a\nb" both count 2, and an
    // empty file counts 0.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return int(lines.size());
}

TImportErgebnis CheckFormtext(const TStammdatei& datei, const QByteArray& bytes)
{
    TImportErgebnis r;
    // fromUtf8 would replace invalid bytes without a word; the decoder remembers them. The
    // assignment to a QString makes it run, so hasError() may be asked only after that.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        r.Abgelehnt.append({1, QStringLiteral("Die Datei ist nicht in UTF-8 geschrieben.")});
        return r;
    }
    // The number must match exactly, because a form takes its text by line number: one line too
    // many or too few would shift the text that follows.
    const int expected = LineCount(ReadAll(datei.MitgeliefertPfad()));
    const int got = LineCount(bytes);
    if (got != expected)
        r.Abgelehnt.append({got, QStringLiteral("Die Datei hat %1 Zeilen; das Formular braucht %2 (eine Zeile je Zeile des Formulars).")
                                     .arg(got).arg(expected)});
    // Set even when the count was refused, so the result tells how many lines were read.
    r.Zeilen = got;
    return r;
}

// --- Climate factors --------------------------------------------------------------------------

struct TKlimaZeile {
    int plz;
    // Start of the period as year and month in four digits: a period from 1 March 2023 has "2303".
    QString von;
    double faktor;
};

QDate ParseDate(const QString& text)
{
    // The forms are tried in turn; they cannot be mistaken for one another, as one has no
    // separators, one has dots and one has hyphens. If none fits, the returned date is invalid.
    for (const char* format : {"yyyyMMdd", "dd.MM.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(text.trimmed(), QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return {};
}

// Only checks and collects; nothing is stored here. The list may be partly filled when rows were
// refused, so the caller has to test Abgelehnt before using it.
TImportErgebnis CheckKlima(const QByteArray& bytes, QList<TKlimaZeile>& rows)
{
    TImportErgebnis r;
    const TTextRows text = ParseTextRows(bytes, true);
    if (!text.error.isEmpty()) {
        r.Abgelehnt.append({1, text.error});
        return r;
    }
    QStringList header;
    for (const QString& h : text.header)
        header << h.trimmed();
    // Unlike the other tables, this one demands exactly these names in this order, since the cells
    // below are read by position.
    if (header != L({"DatAnf", "DatEnd", "PLZ", "KF"})) {
        r.Abgelehnt.append({1, QStringLiteral("Die Kopfzeile muss \"DatAnf;DatEnd;PLZ;KF\" lauten.")});
        return r;
    }
    QHash<QString, int> seen;
    for (const auto& [line, cells] : text.rows) {
        if (cells.size() != 4) {
            r.Abgelehnt.append({line, QStringLiteral("Die Zeile hat %1 statt 4 Spalten.").arg(cells.size())});
            continue;
        }
        const QDate von = ParseDate(cells[0]), bis = ParseDate(cells[1]);
        // The end of the period is checked but not kept; a period of a single day is valid.
        if (!von.isValid() || !bis.isValid() || bis < von) {
            r.Abgelehnt.append({line, QStringLiteral("Der Zeitraum \"%1\" bis \"%2\" ist kein gültiges Datum.").arg(cells[0], cells[1])});
            continue;
        }
        // The weather service writes postcodes as numbers: 1067 is 01067.
        bool ok = false;
        const int plz = cells[2].trimmed().toInt(&ok);
        // Read as a number, "01067" and "1067" are the same postcode. The lower bound of 1000
        // belongs to the codes with a leading zero.
        if (!ok || plz < 1000 || plz > 99999) {
            r.Abgelehnt.append({line, QStringLiteral("\"%1\" ist keine Postleitzahl.").arg(cells[2])});
            continue;
        }
        double kf = 0;
        if (!ParseNumber(cells[3], kf) || kf <= 0 || kf > 5) {
            r.Abgelehnt.append({line, QStringLiteral("Der Klimafaktor \"%1\" ist keine Zahl größer 0 bis 5.").arg(cells[3])});
            continue;
        }
        // Only year and month go into the key: 1067 from 01.01.2023 gives "1067/2301". Two periods
        // of one postcode that begin in the same month therefore collide, and the second is
        // refused.
        const QString vonDatum = von.toString(QStringLiteral("yyMM"));
        const QString key = QString::number(plz) + QLatin1Char('/') + vonDatum;
        if (seen.contains(key)) {
            // Shown with its leading zero again, so 1067 appears as 01067.
            r.Abgelehnt.append({line, QStringLiteral("Die Postleitzahl %1 kommt für denselben Zeitraum doppelt vor (zuerst in Zeile %2).")
                                          .arg(QStringLiteral("%1").arg(plz, 5, 10, QLatin1Char('0')))
                                          .arg(seen.value(key))});
            continue;
        }
        seen.insert(key, line);
        rows.append({plz, vonDatum, kf});
    }
    r.Zeilen = int(rows.size());
    return r;
}

// The one schema for counting, showing and importing the climate factors; it belongs to the table
// of the running program, not to the descriptor.
QString SchemaKlima() { return TReferenzTabellen::Schema(QStringLiteral("KlimaTabelle")); }

int CountRows(const TStammdatei& datei, const QString& path)
{
    // Counts what a file really provides, by its kind. A missing file gives 0, and so does a table
    // the reader throws on, so that asking for a state does not fail.
    if (!Exists(path))
        return 0;
    switch (datei.Art) {
    case TStammArt::Ini: {
        int n = 0;
        for (const TIniKey& k : IniKeys(QString::fromUtf8(ReadAll(path))))
            n += k.value.isEmpty() ? 0 : 1;
        return n;
    }
    case TStammArt::Formtext:
        return LineCount(ReadAll(path));
    case TStammArt::Klimafaktoren: {
        TMemTable t(QStringLiteral("Klima"));
        t.SetFields(SchemaKlima());
        t.Open();
        try {
            LoadTableFromCsvFile(t, path, CsvFormatReferenceUTF8());
        } catch (const EBaseException&) {
            return 0;
        }
        return t.RecordCount();
    }
    default: {
        TMemTable t(QStringLiteral("Stamm"));
        OpenWith(t, datei);
        try {
            LoadTableFromCsvFile(t, path, Format(datei));
        } catch (const EBaseException&) {
            return 0;
        }
        int n = 0;
        // A kernel row that holds only its key and texts provides nothing and is not counted; a
        // reference table counts each row.
        for (t.First(); !t.Eof(); t.Next())
            n += datei.Art == TStammArt::Kernel ? (HasValue(t, datei.Schluessel) ? 1 : 0) : 1;
        return n;
    }
    }
}

// Called after the file has been written, so the origin does not describe a file that failed to be
// stored. Only the form texts pass a digest.
void Record(const TStammdatei& datei, const QString& from, const QString& quelle, bool beispiel, const QString& digest = {})
{
    TStammHerkunft h;
    h.Datei = datei.Name;
    h.Importiert = from;
    h.Datum = QDateTime::currentDateTime();
    h.Quelle = quelle;
    h.Beispiel = beispiel;
    h.Pruefsumme = digest;
    SetStammHerkunft(h);
}

} // namespace

// --- The files --------------------------------------------------------------------------------

QString TStammdatei::Dateiname() const { return QFileInfo(Name).fileName(); }

QString TStammdatei::MitgeliefertPfad() const
{
    const QString res = IncludeTrailingSlash(AppPaths().ResPath);
    // For a name without a folder QFileInfo gives ".", as with "Klima.adb"; "kernel/Fx.adb" gives
    // "kernel". The folder is resolved first and the file within it afterwards.
    const QString folder = QFileInfo(Name).path();
    return ResolveFileNoCase(folder == QLatin1String(".") ? res : ResolveFileNoCase(res, folder), Dateiname());
}

QString TStammdatei::BenutzerPfad() const
{
    // The climate factors stay where the program has always written them.
    if (Art == TStammArt::Klimafaktoren)
        return IncludeTrailingSlash(AppPaths().UserAppDataPath) + Name;
    // Kernel files have a user folder of their own and lie in it without the prefix "kernel/".
    if (Art == TStammArt::Kernel)
        return ResolveFileNoCase(KernelTabellenBenutzerOrdner(), Dateiname());
    const QString folder = QFileInfo(Name).path();
    // The folder of the name is kept below the base, so "XVZ/randbedingungen.ini" lies in a
    // subfolder XVZ. The base must end in a slash, as the folder is appended to it directly.
    const QString base = StammdatenOrdner();
    return ResolveFileNoCase(folder == QLatin1String(".") ? base : base + folder + QLatin1Char('/'), Dateiname());
}

// Empty if the column has no unit. The search ignores case, so it does not depend on how the
// schema spells the column.
QString TStammdatei::Einheit(const QString& column) const
{
    for (const auto& [c, u] : Einheiten)
        if (c.compare(column, Qt::CaseInsensitive) == 0)
            return u;
    return QString();
}

// Searches the schema text with its backticks, so a longer column name that merely contains the
// word does not match.
bool TStammdatei::HatEinheitSpalte() const { return Spalten.contains(QStringLiteral("`Einheit`")); }

// Built once and constant afterwards, so references to entries and the pointers from
// FindStammdatei remain valid while the program runs. A new file needs an entry here before it can
// be imported, reset or shown.
const std::vector<TStammdatei>& Stammdateien()
{
    static const std::vector<TStammdatei> files = [] {
        // The four hot-water tables share one layout and thus the same keys and units.
        const QStringList tw = L({"Kennwert", "Art", "VonV", "BisV"});
        const TUnits twUnits = U({{"VonV", "l"}, {"BisV", "l"}});
        std::vector<TStammdatei> f{
            Kernel("Nutzungsprofile.adb", "Nutzungsprofile (Kennwerte)",
                   "DIN V 18599-10, Tabellen 4 und 5: Solltemperaturen, interne Wärmequellen, Nutzungszeiten",
                   NutzungsprofileSpalten, L({"strObjectID"}),
                   U({{"UPTempHSoll", "°C"}, {"UPQip", "Wh/(m2d)"}, {"UPQifac", "Wh/(m2d)"}, {"UPVa", "m3/(hm2)"},
                      {"UPAnnualOpDays", "d/a"}, {"UPTempCSoll", "°C"}, {"UPDeltaTempNA", "K"}, {"UPBeginNutz", "h"},
                      {"UPEndNutz", "h"}, {"UPBeginH", "h"}, {"UPEndH", "h"}, {"UPBeginV", "h"}, {"UPEndV", "h"},
                      {"UPHNe", "m"}})),
            Kernel("Bilanzparameter.adb", "Bilanzparameter",
                   "DIN V 18599-2: Konstanten der Zonenbilanz (Absenkung, Windschutz, Ausnutzungsgrad, "
                   "Wärmebrückenzuschläge, wirksame Wärmekapazität)",
                   BilanzparameterSpalten, L({"Kennwert"})),
            Kernel("Sonnenschutz.adb", "Sonnenschutz (Aktivierung)",
                   "DIN V 18599-2: monatlicher Aktivierungsanteil beweglichen Sonnenschutzes", SonnenschutzSpalten,
                   L({"Steuerung", "Orientierung", "Bilanz"})),
            Kernel("Verschattung.adb", "Verschattung", "DIN V 18599-2: Teilbestrahlungsfaktoren von Horizont, Überhang und Seitenblenden",
                   VerschattungSpalten, L({"Art", "Orientierung", "Winkel"}), U({{"Winkel", "°"}})),
            Kernel("Uebergabe.adb", "Wärmeübergabe", "DIN V 18599-5: Teilnutzungsgrade der Wärmeübergabe", UebergabeSpalten,
                   L({"Art", "Regelung", "Ort", "System", "Daemmung", "Abgleich"}),
                   U({{"eta_L", "-"}, {"eta_C", "-"}, {"eta_B", "-"}, {"f_hydr", "-"}, {"f_im", "-"}, {"f_rad", "-"}})),
            Kernel("Verteilung.adb", "Wärmeverteilung", "DIN V 18599-5: Wärmedurchgang der Rohre, Umgebungstemperaturen",
                   VerteilungSpalten, L({"Kennwert", "Fall"})),
            Kernel("Speicher.adb", "Pufferspeicher", "DIN V 18599-5: Bereitschaftsverlust von Pufferspeichern", SpeicherSpalten,
                   L({"VolumenVon", "VolumenBis"}), U({{"VolumenVon", "l"}, {"VolumenBis", "l"}, {"qB", "kWh/d"}})),
            Kernel("Erzeuger.adb", "Wärmeerzeuger", "DIN V 18599-5: Kennwerte der Wärmeerzeuger", ErzeugerSpalten,
                   L({"Art", "Kennwert", "Fall"})),
            Kernel("Trinkwarmwasser.adb", "Trinkwarmwasserbedarf", "DIN V 18599-10: Nutzenergiebedarf Trinkwarmwasser",
                   TWKennwertSpalten, tw, twUnits),
            Kernel("TWVerteilung.adb", "Trinkwarmwasser-Verteilung", "DIN V 18599-8: Verteilung und Zirkulation",
                   TWKennwertSpalten, tw, twUnits),
            Kernel("TWSpeicher.adb", "Trinkwarmwasser-Speicher", "DIN V 18599-8: Speicherung", TWKennwertSpalten, tw, twUnits),
            Kernel("TWErzeuger.adb", "Trinkwarmwasser-Erzeuger", "DIN V 18599-8: Erzeugung", TWKennwertSpalten, tw, twUnits),
            Kernel("Lueftung.adb", "Wohnungslüftung", "DIN V 18599-6: Kennwerte der Wohnungslüftung", LueftungSpalten,
                   L({"Kennwert", "Art", "Klasse"})),
            Kernel("RLT.adb", "Raumlufttechnik", "DIN V 18599-3 und -7: Kennwerte raumlufttechnischer Anlagen", RLTSpalten,
                   L({"Kennwert", "Art", "Klasse"})),
            Kernel("Kaelte.adb", "Kälte", "DIN V 18599-7: Kennwerte der Kälteerzeugung, -verteilung und -übergabe",
                   KaelteSpalten, L({"Gruppe", "Schluessel"})),
            Kernel("Strom.adb", "Strom", "DIN V 18599-9: Kennwerte der Stromerzeugung", "`Art` text 20; `Kennwert` text 50; "
                   "`Wert` float; `Einheit` text 20; `Abschnitt` text 100", L({"Art", "Kennwert"})),
            Kernel("Fx.adb", "Temperatur-Korrekturfaktoren", "DIN V 18599-2 / DIN V 4108-6: Fx erdberührter Bauteile",
                   FxSpalten, L({"FxCase", "BMin", "BMax", "RMin", "RMax"}),
                   U({{"BMin", "m"}, {"BMax", "m"}, {"RMin", "m2K/W"}, {"RMax", "m2K/W"}, {"FxHeizung", "-"},
                      {"FxKuehlung", "-"}})),
            Kernel("Luftdichtheit.adb", "Luftdichtheit", "DIN V 18599-2: n50 nach Kategorie", LuftdichtheitSpalten,
                   L({"Kategorie"}), U({{"n50", "1/h"}, {"n50RLT", "1/h"}})),
            Text("SoWS.adb", TStammArt::Ini, "Sommerlicher Wärmeschutz",
                 "DIN 4108-2: Sonneneintragskennwerte S1 bis S6, Bezugswerte der Klimaregionen"),
            Text("XVZ/randbedingungen.ini", TStammArt::Ini, "Randbedingungen der Raumsimulation",
                 "DIN 4108-2, Abschnitt 8.4: Schwellen von Sonnenschutz, Tag- und Nachtlüftung"),
            Referenz("QNGMaterial.adb", "QNGMaterialTabelle", "QNG-Prozessdaten", "ÖKOBAUDAT / QNG: Prozessdaten der Baustoffe",
                     L({"GUID"}), false),
            Referenz("QNGTypes.adb", "QNGTypesTabelle", "QNG-Typen", "QNG: Bezugsgrößen der Prozesse", L({"Typ"}), false),
            Referenz("QNGETR.adb", "QNGETRTabelle", "QNG-Energieträger", "QNG: PENRT und GWP des Betriebs (B6)", L({"GUID"}), true),
            Referenz("QNGClass.adb", "QNGClassTabelle", "QNG-Nutzungsklassen", "QNG: Klassen nach Bauwerkszuordnung",
                     L({"BWZ", "Nutzung"}), true),
            Referenz("BSTLCAVersion.adb", "BSTLCAVersionTabelle", "LCA-Datenversionen", "ÖKOBAUDAT: Versionen der Prozessdaten",
                     L({"Nr"}), false),
            Referenz("prinzipskizzen.adb", "PrinzipskizzenTabelle", "Prinzipskizzen", "iSFP: Prinzipskizzen der Maßnahmen",
                     L({"ID"}), true),
            Text("eawwg2.adb", TStammArt::Formtext, "Formtexte Energieausweis Wohngebäude (Ausgabe 2)",
                 "GEG Anlage 6 und Bekanntmachung der Muster: Wortlaut der Formulare"),
            Text("eawwg3.adb", TStammArt::Formtext, "Formtexte Energieausweis Wohngebäude (Ausgabe 3)",
                 "GEG Anlage 6 und Bekanntmachung der Muster: Wortlaut der Formulare"),
            Text("eawnwg2.adb", TStammArt::Formtext, "Formtexte Energieausweis Nichtwohngebäude (Ausgabe 2)",
                 "GEG Anlage 7 und Bekanntmachung der Muster: Wortlaut der Formulare"),
            Text("eawnwg3.adb", TStammArt::Formtext, "Formtexte Energieausweis Nichtwohngebäude (Ausgabe 3)",
                 "GEG Anlage 7 und Bekanntmachung der Muster: Wortlaut der Formulare"),
            Text("Klima.adb", TStammArt::Klimafaktoren, "Klimafaktoren",
                 "Deutscher Wetterdienst: Klimafaktoren für Energieverbrauchsausweise (KF_<von>_<bis>.csv)"),
        };
        return f;
    }();
    return files;
}

// Finds a file with or without its folder and in any case: "kernel/Fx.adb" and "fx.adb" give the
// same entry. For a bare name the first entry in list order wins; an unknown name gives nullptr.
const TStammdatei* FindStammdatei(const QString& name)
{
    for (const TStammdatei& d : Stammdateien())
        if (d.Name.compare(name, Qt::CaseInsensitive) == 0 || d.Dateiname().compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

// A user's file decides the state as soon as it exists, even with no filled rows; the shipped one
// is looked at only without it.
TStammZustand Zustand(const TStammdatei& datei)
{
    TStammZustand z;
    const QString user = datei.BenutzerPfad();
    if (Exists(user)) {
        z.Benutzer = true;
        z.Zeilen = CountRows(datei, user);
        // The origin may be missing, for a file copied in by hand for example. It then counts as
        // the user's own and not as example values.
        const auto h = StammHerkunft(datei.Name);
        z.Beispiel = h && h->Beispiel;
        z.Text = z.Beispiel ? QStringLiteral("Beispielwerte") : QStringLiteral("vom Benutzer");
        return z;
    }
    // A form text ships as a placeholder of the program; it counts as empty.
    z.Zeilen = datei.Art == TStammArt::Formtext ? 0 : CountRows(datei, datei.MitgeliefertPfad());
    z.Text = z.Zeilen > 0 ? QStringLiteral("mitgeliefert") : QStringLiteral("leer");
    return z;
}

QString TImportErgebnis::Text() const
{
    QStringList lines;
    for (const TAbgelehnteZeile& a : Abgelehnt)
        lines << QStringLiteral("Zeile %1: %2").arg(a.Zeile).arg(a.Grund);
    return lines.join(QLatin1Char('\n'));
}

void SaveVorlage(const TStammdatei& datei, const QString& fileName)
{
    // These two kinds are their own template: the shipped file is written byte for byte.
    if (datei.Art == TStammArt::Ini || datei.Art == TStammArt::Formtext) {
        WriteAll(fileName, ReadAll(datei.MitgeliefertPfad()));
        return;
    }
    if (datei.Art == TStammArt::Klimafaktoren) {
        // Must match the header CheckKlima demands, character by character, or the filled template
        // would be refused.
        WriteAll(fileName, QByteArrayLiteral("DatAnf;DatEnd;PLZ;KF\r\n"));
        return;
    }
    TMemTable t(QStringLiteral("Vorlage"));
    LoadShipped(t, datei);
    const TFieldDefs& defs = t.Store().Fields();
    QStringList header;
    // The fields behind the header cells. Blobs are left out, so the position in a line is not the
    // field index, and the rows below must go by this list.
    QList<int> cols;
    for (int i = 0; i < defs.Count(); ++i) {
        if (defs[i].type == ftBlob)
            continue;
        const QString unit = datei.Einheit(defs[i].name);
        // Writes the form that HeaderCell takes apart again, "UPTempHSoll [°C]", so the template
        // can be imported as it is.
        header << (unit.isEmpty() ? defs[i].name : QStringLiteral("%1 [%2]").arg(defs[i].name, unit));
        cols << i;
    }
    // Quotes only where the text would break the line apart, and doubles inner quotes as
    // SplitCsvLine expects them.
    const auto quote = [](QString s) {
        if (s.contains(QLatin1Char(';')) || s.contains(QLatin1Char('"')))
            s = QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        return s;
    };
    QStringList lines{header.join(QLatin1Char(';'))};
    QSet<QString> written;
    // The keys the program knows, with their descriptive texts and units; the figures stay empty.
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList cells;
        for (int i : cols) {
            const TFieldDef& f = defs[i];
            // Key columns stay even when numeric, because a row without them could not be matched
            // to anything.
            const bool keep = datei.Schluessel.contains(f.name) || !IsNumeric(f.type);
            cells << (keep ? quote(t.FieldByName(f.name).AsString()) : QString());
        }
        written.insert(RowKey(t, datei.Schluessel));
        lines << cells.join(QLatin1Char(';'));
    }
    // A key the last calculation missed that names a Kennwert of its own.
    const int kennwert = defs.IndexOf(QStringLiteral("Kennwert"));
    // Only with a single key column does the text of a missed key name a row completely, and
    // RowKey then equals the bare key, which makes the comparison with written possible.
    if (datei.Schluessel.size() == 1 && kennwert >= 0)
        for (const QString& k : FehlendeSchluessel(datei))
            if (!written.contains(k) && !k.contains(QLatin1Char(' '))) {
                // Such a row carries the key and, if UnitOfKey() has it, the unit, so only the
                // figure is left to enter. Keys with a blank are passed over, since IstWerteStopp
                // also stores keys followed by a description.
                QStringList cells;
                for (int i : cols)
                    cells << (i == kennwert ? k : i == defs.IndexOf(QStringLiteral("Einheit")) ? UnitOfKey().value(k) : QString());
                lines << cells.join(QLatin1Char(';'));
            }
    // UTF-8 also serves the files marked ansi, because ParseTextRows takes valid UTF-8 as such
    // before it thinks of the code page.
    WriteAll(fileName, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// The common way for files and for edits in the program. Each kind is checked first, and a refusal
// returns before anything is written, so the user's previous file stays in force. Herkunft says
// where the text came from, quelle names the source of its figures.
TImportErgebnis ImportStammtext(const TStammdatei& datei, const QByteArray& bytes, const QString& herkunft,
                                const QString& quelle, bool beispiel)
{
    TImportErgebnis r;
    switch (datei.Art) {
    case TStammArt::Ini: {
        QByteArray out;
        r = ImportIni(datei, bytes, out);
        if (!r.Abgelehnt.isEmpty())
            return r;
        WriteAll(datei.BenutzerPfad(), out);
        Record(datei, herkunft, quelle, beispiel);
        break;
    }
    case TStammArt::Formtext: {
        r = CheckFormtext(datei, bytes);
        if (!r.Abgelehnt.isEmpty())
            return r;
        WriteAll(datei.BenutzerPfad(), bytes);
        // The digest covers the bytes exactly as stored, line ends included, so any later change
        // to the form text can be recognised.
        Record(datei, herkunft, quelle, beispiel,
               QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toUpper()));
        break;
    }
    case TStammArt::Klimafaktoren: {
        QList<TKlimaZeile> rows;
        // For this kind the text is only checked and the collected rows are dropped; the return
        // leaves out writing, recording and the raised stand.
        r = CheckKlima(bytes, rows);
        return r;  // through ImportKlimafaktoren
    }
    default: {
        TMemTable out(QStringLiteral("Import"));
        CheckTable(datei, ParseTextRows(bytes, datei.Ansi), r, out);
        if (!r.Abgelehnt.isEmpty())
            return r;
        // The saved reference table is thus complete on its own. A kernel table keeps only the
        // rows imported, and StammZeilen lays them over the shipped ones when reading.
        if (datei.Art == TStammArt::Referenz)
            AddShippedRows(datei, out);
        QDir().mkpath(QFileInfo(datei.BenutzerPfad()).absolutePath());
        SaveTableToCsvFile(out, datei.BenutzerPfad(), Format(datei));
        Record(datei, herkunft, quelle, beispiel);
        break;
    }
    }
    // Reached only when a file has been stored: refusals and the climate factors have returned
    // before.
    r.Uebernommen = true;
    Geaendert(datei);
    return r;
}

TImportErgebnis ImportStammdatei(const TStammdatei& datei, const QString& fileName, const QString& quelle)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        TImportErgebnis r;
        r.Abgelehnt.append({0, QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(fileName)});
        return r;
    }
    if (datei.Art == TStammArt::Klimafaktoren)
        return ImportKlimafaktoren(fileName, nullptr, quelle);
    return ImportStammtext(datei, f.readAll(), QFileInfo(fileName).fileName(), quelle);
}

void ResetStammdatei(const TStammdatei& datei)
{
    const QString path = datei.BenutzerPfad();
    // A user file that does not exist is no error. If removal fails, the exception comes before
    // the origin is deleted, so file and origin still belong together.
    if (Exists(path) && !QFile::remove(path))
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht entfernt werden."), path);
    RemoveStammHerkunft(datei.Name);
    Geaendert(datei);
}

// The first row holds the column names, in the layout that SaveStammZeilen expects back. Ini files
// and form texts come from either the user's or the shipped file; the tables are merged.
QList<QStringList> StammZeilen(const TStammdatei& datei)
{
    QList<QStringList> rows;
    if (datei.Art == TStammArt::Ini) {
        const QString path = Exists(datei.BenutzerPfad()) ? datei.BenutzerPfad() : datei.MitgeliefertPfad();
        rows << L({"Abschnitt", "Schluessel", "Wert"});
        for (const TIniKey& k : IniKeys(QString::fromUtf8(ReadAll(path))))
            rows << QStringList{k.section, k.key, k.value};
        return rows;
    }
    if (datei.Art == TStammArt::Formtext) {
        const QString path = Exists(datei.BenutzerPfad()) ? datei.BenutzerPfad() : datei.MitgeliefertPfad();
        QString text = QString::fromUtf8(ReadAll(path));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList lines = text.split(QLatin1Char('\n'));
        // The same rule as in LineCount, so the number of rows shown is the number the form check
        // compares.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        rows << L({"Zeile", "Text"});
        for (int i = 0; i < lines.size(); ++i)
            rows << QStringList{QString::number(i + 1), lines[i]};
        return rows;
    }
    TMemTable t(QStringLiteral("Stamm"));
    if (datei.Art == TStammArt::Klimafaktoren) {
        t.SetFields(SchemaKlima());
        t.Open();
        // Only the user's factors are shown; without them the result is the header alone.
        if (Exists(datei.BenutzerPfad()))
            LoadTableFromCsvFile(t, datei.BenutzerPfad(), CsvFormatReferenceUTF8());
    } else {
        // Starts from the shipped rows and lays the user's over them, matched by key, so the
        // result has both.
        LoadShipped(t, datei);
        if (Exists(datei.BenutzerPfad())) {
            TMemTable user(QStringLiteral("Benutzer"));
            OpenWith(user, datei);
            LoadTableFromCsvFile(user, datei.BenutzerPfad(), Format(datei));
            const TFieldDefs& defs = t.Store().Fields();
            for (user.First(); !user.Eof(); user.Next()) {
                const QString key = RowKey(user, datei.Schluessel);
                bool found = false;
                for (t.First(); !t.Eof(); t.Next())
                    if (RowKey(t, datei.Schluessel) == key) {
                        found = true;
                        break;
                    }
                // The search left the cursor on the matching row, and Edit() acts on just that
                // one. Without a match a new row is added at the end.
                found ? t.Edit() : t.Append();
                // An empty cell of the user does not hide a shipped figure: shipped 5 and 7 with
                // the user's empty and 8 give 5 and 8. In a new row there is nothing to keep, so
                // each cell is copied.
                for (int i = 0; i < defs.Count(); ++i)
                    if (!user.FieldByName(defs[i].name).IsNull() || !found)
                        t.FieldByName(defs[i].name).SetValue(user.FieldByName(defs[i].name).Value());
                t.Post();
            }
        }
    }
    const TFieldDefs& defs = t.Store().Fields();
    QStringList header;
    for (const TFieldDef& f : defs)
        if (f.type != ftBlob)
            header << f.name;
    rows << header;
    // Leaves out blobs by the same test as the header, so cells and names stay aligned.
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList cells;
        for (const TFieldDef& f : defs)
            if (f.type != ftBlob)
                cells << t.FieldByName(f.name).AsString();
        rows << cells;
    }
    return rows;
}

// Turns the rows back into the text of an import file and hands it to ImportStammtext, so edited
// values meet the same checks as imported ones. Row 0 is the header.
TImportErgebnis SaveStammZeilen(const TStammdatei& datei, const QList<QStringList>& rows, const QString& quelle)
{
    QByteArray bytes;
    if (datei.Art == TStammArt::Ini) {
        QString section;
        QStringList lines;
        for (int i = 1; i < rows.size(); ++i) {
            // A section header is written whenever the section changes from one row to the next,
            // so the rows of a section have to stay together; a section returned to later would
            // simply be opened again.
            if (rows[i].value(0) != section) {
                section = rows[i].value(0);
                lines << QLatin1Char('[') + section + QLatin1Char(']');
            }
            lines << rows[i].value(1) + QLatin1Char('=') + rows[i].value(2);
        }
        bytes = lines.join(QLatin1Char('\n')).toUtf8();
    } else if (datei.Art == TStammArt::Formtext) {
        QStringList lines;
        // Only the text goes into the file; the line number in the first cell is for display, and
        // the order of the rows decides.
        for (int i = 1; i < rows.size(); ++i)
            lines << rows[i].value(1);
        bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    } else {
        // Rows that equal the shipped ones are not the user's.
        QSet<QString> shipped;
        // Only kernel tables leave out unchanged rows. Reference rows are all handed on, changed
        // or not.
        if (datei.Art == TStammArt::Kernel) {
            TMemTable t(QStringLiteral("Stamm"));
            LoadShipped(t, datei);
            const TFieldDefs& defs = t.Store().Fields();
            for (t.First(); !t.Eof(); t.Next()) {
                QStringList cells;
                // Columns and order must be those of StammZeilen, blobs left out, because whole
                // rows are compared as text. A row with one changed cell no longer matches and is
                // kept entirely.
                for (const TFieldDef& f : defs)
                    if (f.type != ftBlob)
                        cells << t.FieldByName(f.name).AsString();
                shipped.insert(cells.join(QChar(0x1f)));
            }
        }
        QStringList lines;
        // Each cell is quoted, needed or not. With the semicolon as separator no percent escapes
        // are resolved on reading, so a "%" in a text survives.
        const auto quote = [](QString s) {
            return QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        };
        for (int i = 0; i < rows.size(); ++i) {
            // The header is exempt from the comparison; without it the import would have no
            // columns.
            if (i > 0 && shipped.contains(rows[i].join(QChar(0x1f))))
                continue;
            QStringList cells;
            for (const QString& c : rows[i])
                cells << quote(c);
            lines << cells.join(QLatin1Char(';'));
        }
        bytes = lines.join(QStringLiteral("\r\n")).toUtf8();
    }
    return ImportStammtext(datei, bytes, QStringLiteral("Bearbeitung im Programm"), quelle);
}

// Works on the caller's table if it is open, so that the running program has the new factors at
// once; otherwise on a copy loaded from the user's file. In both cases the whole table is saved,
// not just the new rows.
TImportErgebnis ImportKlimafaktoren(const QString& fileName, TMemTable* klima, const QString& quelle)
{
    QList<TKlimaZeile> rows;
    TImportErgebnis r = CheckKlima(ReadAll(fileName), rows);
    // Returns before the target is touched, so a refused file changes neither the open table nor
    // the stored one.
    if (!r.Abgelehnt.isEmpty())
        return r;
    // Dereferenced without a test: the entry "Klima.adb" has to remain in Stammdateien().
    const TStammdatei& datei = *FindStammdatei(QStringLiteral("Klima.adb"));
    TMemTable own(QStringLiteral("Klima"));
    TMemTable* target = klima;
    if (!target || !target->Active()) {
        own.SetFields(SchemaKlima());
        own.Open();
        const QString user = datei.BenutzerPfad();
        if (Exists(user))
            LoadTableFromCsvFile(own, user, CsvFormatReferenceUTF8());
        target = &own;
    }
    for (const TKlimaZeile& z : rows) {
        // Postcode and start month identify a factor. A match is overwritten, anything else is
        // added, and factors of other periods stay.
        bool found = false;
        for (target->First(); !target->Eof(); target->Next())
            if (target->FieldByName(QStringLiteral("PLZ")).AsInteger() == z.plz &&
                target->FieldByName(QStringLiteral("VonDatum")).AsString() == z.von) {
                found = true;
                break;
            }
        found ? target->Edit() : target->Append();
        target->FieldByName(QStringLiteral("PLZ")).SetAsInteger(z.plz);
        target->FieldByName(QStringLiteral("VonDatum")).SetAsString(z.von);
        target->FieldByName(QStringLiteral("Faktor")).SetAsFloat(z.faktor);
        target->Post();
    }
    QDir().mkpath(QFileInfo(datei.BenutzerPfad()).absolutePath());
    SaveTableToCsvFile(*target, datei.BenutzerPfad(), CsvFormatReferenceUTF8());
    // The named source is the default when the caller gives none.
    Record(datei, QFileInfo(fileName).fileName(), quelle.isEmpty() ? QStringLiteral("Deutscher Wetterdienst") : quelle, false);
    r.Uebernommen = true;
    Geaendert(datei);
    return r;
}

QString BeispielwerteOrdner()
{
    // Ends in a slash because callers append the subfolder directly.
    return ResolveFileNoCase(AppPaths().ResPath, QStringLiteral("Beispielwerte_erfunden")) + QLatin1Char('/');
}

// Returns the number of files filled. A file the user already has is skipped, so a second call
// does not overwrite values entered in between.
int LadeBeispielwerte()
{
    int filled = 0;
    const QDir dir(BeispielwerteOrdner() + QStringLiteral("kernel"));
    for (const QString& name : dir.entryList({QStringLiteral("*.adb")}, QDir::Files, QDir::Name)) {
        const TStammdatei* datei = FindStammdatei(QStringLiteral("kernel/") + name);
        if (!datei || Exists(datei->BenutzerPfad()))
            continue;
        TMemTable example(QStringLiteral("Beispiel"));
        OpenWith(example, *datei);
        LoadTableFromCsvFile(example, dir.filePath(name), CsvFormatReferenceUTF8());
        // A shipped figure with its source is never covered by an invented one: the example
        // row leaves that cell empty, and the reader keeps the shipped figure there.
        TMemTable shipped(QStringLiteral("Stamm"));
        LoadShipped(shipped, *datei);
        const TFieldDefs& defs = example.Store().Fields();
        // The step forward is missing from the loop head on purpose: after Delete() the cursor
        // stands on the following row, and a Next() would skip it.
        for (example.First(); !example.Eof();) {
            const QString key = RowKey(example, datei->Schluessel);
            bool found = false;
            for (shipped.First(); !shipped.Eof(); shipped.Next())
                if (RowKey(shipped, datei->Schluessel) == key) {
                    found = true;
                    break;
                }
            // Clears just the figures for which the shipped row has one; figures the shipped row
            // lacks remain as examples.
            if (found) {
                example.Edit();
                for (const TFieldDef& f : defs)
                    if (IsNumeric(f.type) && !datei->Schluessel.contains(f.name) &&
                        !shipped.FieldByName(f.name).IsNull())
                        example.FieldByName(f.name).Clear();
                example.Post();
            }
            // A row that has lost its last figure in this way would say nothing and is removed.
            if (HasValue(example, datei->Schluessel))
                example.Next();
            else
                example.Delete();
        }
        // If the shipped figures cover the whole example, no user file is created and the state
        // remains "mitgeliefert".
        if (example.RecordCount() == 0)
            continue;
        QDir().mkpath(QFileInfo(datei->BenutzerPfad()).absolutePath());
        SaveTableToCsvFile(example, datei->BenutzerPfad(), CsvFormatReferenceUTF8());
        // The flag true is what Zustand reads to show the file as example values rather than the
        // user's.
        Record(*datei, dir.filePath(name), kBeispielHerkunft, true);
        ++filled;
        Geaendert(*datei);
    }
    return filled;
}

// Returns a copy made while the lock is held, so the caller can go through it without a lock of
// its own.
QStringList FehlendeSchluessel(const TStammdatei& datei)
{
    TFehlend& f = Fehlend();
    QMutexLocker lock(&f.mutex);
    // The same folded name, without folder, under which IstWerteStopp files the keys.
    const auto it = f.keys.find(datei.Dateiname().toLower());
    return it == f.keys.end() ? QStringList() : it->second;
}

void ClearFehlendeSchluessel()
{
    TFehlend& f = Fehlend();
    QMutexLocker lock(&f.mutex);
    f.keys.clear();
}

// Tells whether a message reports missing values and, as a side effect, notes the missed key under
// its file. Other messages give false and leave no trace.
bool IstWerteStopp(const QString& message)
{
    // The patterns follow the wording of the messages: the first group is the key, the second the
    // file. A changed message needs its pattern changed with it, or the key is no longer noticed.
    static const QRegularExpression standard(QStringLiteral("Für (.+?) fehlen die Standardwerte \\(([^()]+\\.adb)\\)"));
    static const QRegularExpression summer(QStringLiteral("fehlt der Kennwert (.+?) der DIN 4108-2 \\((SoWS\\.adb)\\)"));
    static const QRegularExpression boundary(QStringLiteral("Randbedingung \"([^\"]+)\".*fehlt in \"(randbedingungen\\.ini)\""));
    for (const QRegularExpression* re : {&standard, &summer, &boundary}) {
        const QRegularExpressionMatch m = re->match(message);
        if (!m.hasMatch())
            continue;
        QString key = m.captured(1);
        // "das Nutzungsprofil "w01_…" (Solltemperatur Heizen)": the quoted key and what it lacks.
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\"(.*)$"));
        // From das Nutzungsprofil "w01" (Solltemperatur Heizen) this makes w01 (Solltemperatur
        // Heizen). A key without quotes is kept as captured.
        if (const QRegularExpressionMatch q = quoted.match(key); q.hasMatch())
            key = (q.captured(1) + q.captured(2)).trimmed();
        TFehlend& f = Fehlend();
        QMutexLocker lock(&f.mutex);
        // The list is created at the first miss for a file; a key missed several times is entered
        // once.
        QStringList& keys = f.keys[m.captured(2).toLower()];
        if (!keys.contains(key))
            keys << key;
        return true;
    }
    return false;
}

// Grows with each change, so whoever holds values derived from the files can compare it with the
// number noted at reading. It starts at 1, which leaves 0 free for "not read yet".
quint64 StammdatenStand() { return gStand.load(); }

void SetStammdatenBeobachter(std::function<void(const TStammdatei&)> beobachter)
{
    // Replaces the previous observer, as there is just one. An empty function switches the notice
    // off, which Geaendert tests before the call.
    Beobachter() = std::move(beobachter);
}
