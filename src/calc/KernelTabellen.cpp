/*
 * Reads the calculation's standard values from CSV tables into one k18599::MethodParameters
 * object. For each file, Load opens a table with the file's column string, fills it from the
 * shipped folder and merges a user's copy over it by key, after LoadUserCopy has checked that copy
 * completely. The loops in LoadKernelTables then turn rows into kernel structures, with Value
 * marking empty figures as NaN; some tables drop such rows, others pass the mark on. The climate
 * rows go through ReadClimates, which assembles several rows into one zone. Load leaves the cursor
 * on the first row, and the reading loops depend on that.
 */
#include "calc/KernelTabellen.h"

#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/SinglePrecision.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <limits>
#include <map>

// One row layout serves all kinds of climate row. In the temperature and radiation rows M1 to M12
// are months and Jahr is the annual figure; in the rows of kind A, B and C Jahr holds the design
// value and the M columns hold the further design values.
const char* const KlimazonenSpalten =
    "`ID` text 100; `Name` text 100; `Art` text 1; `Fall` int; `Orientierung` int; `Neigung` int; `Jahr` float; "
    "`M1` float; `M2` float; `M3` float; `M4` float; `M5` float; `M6` float; `M7` float; `M8` float; `M9` float; "
    "`M10` float; `M11` float; `M12` float";
// The range in brackets is checked when a user's copy is read: [0..] has a lower bound only,
// [0..1] has both. The names must match those in KeyColumns and in the reading loop, since all
// three look columns up by text.
const char* const FxSpalten =
    "`FxCase` int; `Bezeichnung` text 200; `BMin` float [0..]; `BMax` float [0..]; `RMin` float [0..]; "
    "`RMax` float [0..]; `FxHeizung` float [0..1]; `FxKuehlung` float [0..1]; `Quelle` text 300";
const char* const LuftdichtheitSpalten =
    "`Kategorie` int [1..4]; `Bezeichnung` text 100; `n50` float [0..]; `n50RLT` float [0..]; `Quelle` text 300";
const char* const NutzungsprofileSpalten =
    "`strObjectID` text 100; `Bezeichnung` text 100; `Wohnen` bool; `UPTempHSoll` float; `UPQip` float; "
    "`UPQifac` float; `UPVa` float; `UPAnnualOpDays` float; `UPTempCSoll` float; `UPDeltaTempNA` float; "
    "`UPBeginNutz` float; `UPEndNutz` float; `UPBeginH` float; `UPEndH` float; `UPBeginV` float; `UPEndV` float; `UPHNe` float";

const char* const EnergietraegerSpalten =
    "`ID` text 100; `Name` text 100; `Art` text 1; `Kategorie` int; `ETR` int; `fpGesamt` float; `fpNE` float; "
    "`HsHi` float; `CO2` float; `CO2Kohle` float; `CO2Bio` float; `CO2BioGebaeudenah` float; `fpBio` float; "
    "`fpBioGebaeudenah` float; `Basis` text 100";
const char* const BilanzparameterSpalten =
    "`Kennwert` text 50; `Wert` float [0..]; `Einheit` text 20; `Abschnitt` text 100; `Quelle` text 300";
const char* const SonnenschutzSpalten =
    "`Steuerung` int; `Orientierung` int; `Bilanz` text 1; `a1` float; `a2` float; `a3` float; `a4` float; "
    "`a5` float; `a6` float; `a7` float; `a8` float; `a9` float; `a10` float; `a11` float; `a12` float";
const char* const KaelteSpalten =
    "`Gruppe` text 30; `Schluessel` text 50; `Wert` float [0..]; `Einheit` text 20; `Abschnitt` text 100";
// Shared by the four hot-water files, so a column changed here changes all of them and their keys
// in KeyColumns.
const char* const TWKennwertSpalten =
    "`Kennwert` text 100; `Art` int; `VonV` float; `BisV` float; `Wert` float; `Einheit` text 20; `Abschnitt` text 100";
const char* const LueftungSpalten =
    "`Kennwert` text 50; `Art` int; `Klasse` int; `Wert` float [0..]; `Einheit` text 20; `Abschnitt` text 100";
// LoadKernelTables reads both Lueftung.adb and RLT.adb with LueftungSpalten, so the two files must
// keep the same layout.
const char* const RLTSpalten = LueftungSpalten;
const char* const VerschattungSpalten = "`Art` text 20; `Orientierung` int; `Winkel` float; `Fh` float; `Fc` float";
const char* const UebergabeSpalten =
    "`Art` int; `Regelung` int; `Ort` int; `System` int; `Daemmung` int; `Abgleich` int; `eta_L` float [0..1,2]; "
    "`eta_C` float [0..1,2]; `eta_B` float [0..1,2]; `f_hydr` float [0..]; `f_im` float [0..]; `f_rad` float [0..]; "
    "`Abschnitt` text 100";
const char* const VerteilungSpalten =
    "`Kennwert` text 50; `Fall` text 50; `Wert` float; `Einheit` text 20; `Abschnitt` text 100";
const char* const SpeicherSpalten =
    "`VolumenVon` float [0..]; `VolumenBis` float [0..]; `qB` float [0..]; `Abschnitt` text 100";
const char* const ErzeugerSpalten =
    "`Art` text 50; `Kennwert` text 50; `Fall` text 50; `Wert` float; `Einheit` text 20; `Abschnitt` text 100";
const char* const ReferenzgebaeudeSpalten =
    "`Gesetz` text 20; `Gebaeudeart` text 3; `Temperaturbereich` text 20; `Bauteil` text 30; `Kategorie` int; "
    "`Kennwert` text 20; `Wert` float [0..]; `Einheit` text 30; `Quelle` text 200";
// Faktor has no range here, so a user's copy may hold a negative one; a row without it is dropped
// when the requirements are read.
const char* const AnforderungenSpalten =
    "`Gesetz` text 20; `Art` text 20; `Kennwert` text 20; `Faktor` float; `Quelle` text 200";
const char* const StromSpalten =
    "`Art` text 20; `Kennwert` text 50; `Wert` float; `Einheit` text 20; `Abschnitt` text 100";

namespace {

using k18599::CoP10ClimaticZone;

// NaN keeps a missing figure apart from a real 0. It compares unequal even to itself, so tests for
// it must use std::isnan and not ==.
constexpr float Unset = std::numeric_limits<float>::quiet_NaN();

// The columns that make a row's key in each file: a user's copy replaces the shipped row of the
// same key and adds the others.
const std::map<QString, QStringList>& KeyColumns()
{
    // The names must be spelled exactly as they are passed to Load. A file without an entry would
    // get an empty key list, under which all its rows have the same key, so a new table needs its
    // entry here. The key also sets how finely a user can override: a climate row with Art S and
    // Fall 3 replaces that one radiation case and leaves the zone's other rows alone.
    static const std::map<QString, QStringList> keys = {
        {QStringLiteral("Klimazonen.adb"), {QStringLiteral("ID"), QStringLiteral("Art"), QStringLiteral("Fall")}},
        {QStringLiteral("Fx.adb"),
         {QStringLiteral("FxCase"), QStringLiteral("BMin"), QStringLiteral("BMax"), QStringLiteral("RMin"),
          QStringLiteral("RMax")}},
        {QStringLiteral("Luftdichtheit.adb"), {QStringLiteral("Kategorie")}},
        {QStringLiteral("Nutzungsprofile.adb"), {QStringLiteral("strObjectID")}},
        {QStringLiteral("Energietraeger.adb"), {QStringLiteral("ID"), QStringLiteral("Art")}},
        {QStringLiteral("Bilanzparameter.adb"), {QStringLiteral("Kennwert")}},
        {QStringLiteral("Sonnenschutz.adb"),
         {QStringLiteral("Steuerung"), QStringLiteral("Orientierung"), QStringLiteral("Bilanz")}},
        {QStringLiteral("Verschattung.adb"), {QStringLiteral("Art"), QStringLiteral("Orientierung"), QStringLiteral("Winkel")}},
        {QStringLiteral("Uebergabe.adb"),
         {QStringLiteral("Art"), QStringLiteral("Regelung"), QStringLiteral("Ort"), QStringLiteral("System"),
          QStringLiteral("Daemmung"), QStringLiteral("Abgleich")}},
        {QStringLiteral("Verteilung.adb"), {QStringLiteral("Kennwert"), QStringLiteral("Fall")}},
        {QStringLiteral("Speicher.adb"), {QStringLiteral("VolumenVon"), QStringLiteral("VolumenBis")}},
        {QStringLiteral("Erzeuger.adb"), {QStringLiteral("Art"), QStringLiteral("Kennwert"), QStringLiteral("Fall")}},
        {QStringLiteral("Kaelte.adb"), {QStringLiteral("Gruppe"), QStringLiteral("Schluessel")}},
        {QStringLiteral("Strom.adb"), {QStringLiteral("Art"), QStringLiteral("Kennwert")}},
        {QStringLiteral("Trinkwarmwasser.adb"),
         {QStringLiteral("Kennwert"), QStringLiteral("Art"), QStringLiteral("VonV"), QStringLiteral("BisV")}},
        {QStringLiteral("TWVerteilung.adb"),
         {QStringLiteral("Kennwert"), QStringLiteral("Art"), QStringLiteral("VonV"), QStringLiteral("BisV")}},
        {QStringLiteral("TWSpeicher.adb"),
         {QStringLiteral("Kennwert"), QStringLiteral("Art"), QStringLiteral("VonV"), QStringLiteral("BisV")}},
        {QStringLiteral("TWErzeuger.adb"),
         {QStringLiteral("Kennwert"), QStringLiteral("Art"), QStringLiteral("VonV"), QStringLiteral("BisV")}},
        {QStringLiteral("Lueftung.adb"), {QStringLiteral("Kennwert"), QStringLiteral("Art"), QStringLiteral("Klasse")}},
        {QStringLiteral("RLT.adb"), {QStringLiteral("Kennwert"), QStringLiteral("Art"), QStringLiteral("Klasse")}},
        {QString::fromLatin1(k18599::RequirementsFile),
         {QStringLiteral("Gesetz"), QStringLiteral("Art"), QStringLiteral("Kennwert")}},
        {QString::fromLatin1(k18599::ReferenceBuildingFile),
         {QStringLiteral("Gesetz"), QStringLiteral("Gebaeudeart"), QStringLiteral("Temperaturbereich"),
          QStringLiteral("Bauteil"), QStringLiteral("Kategorie"), QStringLiteral("Kennwert")}},
    };
    return keys;
}

// Joins the key cells with the control character 0x1f, which keeps the borders visible: the pairs
// "ab", "c" and "a", "bc" would be the same text without it. Keys are compared as texts, which
// works because both tables are opened with the same column types.
QString RowKey(const TMemTable& t, const QStringList& columns)
{
    QStringList parts;
    for (const QString& c : columns)
        parts << t.FieldByName(c).AsString();
    return parts.join(QChar(0x1f));
}

// The rows of a user's copy, checked whole: its header names known columns and every key
// column, each value converts and lies in its column's range, no key comes twice. Throws
// ECsvError naming the line and the reason.
void LoadUserCopy(TMemTable& user, const QString& path, const QString& name, const QStringList& keys)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ECsvError::Throw(QStringLiteral("Die Datei kann nicht gelesen werden: %1").arg(file.errorString()));
    // The file is read once, and the same bytes serve the header check here and the parser below,
    // so both see the same content.
    const QByteArray bytes = file.readAll();
    // trimmed also removes the carriage return that a Windows line end leaves before the newline.
    const QString header = QString::fromUtf8(bytes.left(bytes.indexOf('\n'))).trimmed();
    QStringList names;
    // h is a copy so that it can be cut in place. A quoted name such as "ID" with its quotes has
    // four characters, and mid(1, 2) leaves ID; the size test keeps a single quote mark from
    // passing as a pair. Splitting at each comma is enough because no column name contains one.
    for (QString h : header.split(QLatin1Char(','))) {
        h = h.trimmed();
        if (h.startsWith(QLatin1Char('"')) && h.endsWith(QLatin1Char('"')) && h.size() >= 2)
            h = h.mid(1, h.size() - 2);
        names << h;
        if (user.FindField(h) == nullptr)
            ECsvError::Throw(QStringLiteral("Zeile 1: Die Spalte \"%1\" gehört nicht zur Datei %2.").arg(h, name));
    }
    // Without a key column its cell would be empty in every row, and the rows could not be matched
    // to the shipped ones.
    for (const QString& k : keys)
        if (!names.contains(k))
            ECsvError::Throw(QStringLiteral("Zeile 1: Die Schlüsselspalte \"%1\" fehlt.").arg(k));
    // The parser hands its error back in the result; it is thrown again here so that it reaches
    // the catch in Load like the other refusals.
    TCsvRows parsed = ParseCsvRows(user, bytes, CsvFormatReferenceUTF8());
    if (parsed.error)
        std::rethrow_exception(parsed.error);
    // Only the first cell out of range is named, since one is enough to refuse the copy.
    if (!parsed.outOfRange.empty()) {
        const TCsvRangeCell& c = parsed.outOfRange.front();
        const TField& f = user.FieldByName(c.column);
        // The kernel calculates with float, whose largest value is about 3.4e38. A figure such as
        // 1e39 therefore gets its own message, which also covers columns without an upper bound,
        // where a text about the range would explain nothing. In the range message a bound that is
        // not set is printed as a dash.
        if (!FitsSinglePrecision(c.value))
            ECsvError::Throw(QStringLiteral("Zeile %1, Spalte \"%2\": %3 ist zu groß für die Berechnung.")
                                 .arg(QString::number(c.line), c.column, FormatFloat(c.value, 4)));
        ECsvError::Throw(QStringLiteral("Zeile %1, Spalte \"%2\": %3 liegt außerhalb des zulässigen Bereichs %4 bis %5.")
                             .arg(QString::number(c.line), c.column, FormatFloat(c.value, 4),
                                  f.MinValue() ? FormatFloat(*f.MinValue(), 4) : QStringLiteral("–"),
                                  f.MaxValue() ? FormatFloat(*f.MaxValue(), 4) : QStringLiteral("–")));
    }
    // The rows move into the table only after the conversion and range checks; parsed must not be
    // used after this.
    AdoptCsvRows(user, std::move(parsed));
    QSet<QString> seen;
    int line = 1;
    for (user.First(); !user.Eof(); user.Next()) {
        ++line;
        // Two rows with one key would both be applied to the same shipped row, the later over the
        // earlier, so the second is refused. For the message the separator in the key is replaced
        // by a comma.
        const QString key = RowKey(user, keys);
        if (seen.contains(key))
            ECsvError::Throw(QStringLiteral("Zeile %1: Der Schlüssel (%2) kommt doppelt vor.")
                                 .arg(QString::number(line), QString(key).replace(QChar(0x1f), QStringLiteral(", "))));
        seen.insert(key);
    }
}

// The rows of a file in a table of its columns; none when the file is absent. A copy of the
// file in userFolder replaces its rows key by key; a copy with a bad row is refused whole and
// said so in the message pane.
void Load(TMemTable& table, const QString& folder, const QString& name, const char* columns,
          const QString& userFolder = QString())
{
    table.SetFields(QString::fromLatin1(columns));
    table.Open();
    // The name is looked up without regard to case. A missing file is no error: the table stays
    // empty and the calculation has to cope with the absent values.
    const QString path = ResolveFileNoCase(folder, name);
    if (QFileInfo::exists(path))
        LoadTableFromCsvFile(table, path, CsvFormatReferenceUTF8());
    // An empty userFolder gives an empty path, which switches the merge off. The isFile test also
    // passes over a folder that happens to have the file's name.
    const QString userPath = userFolder.isEmpty() ? QString() : ResolveFileNoCase(userFolder, name);
    if (!userPath.isEmpty() && QFileInfo(userPath).isFile()) {
        const auto k = KeyColumns().find(name);
        const QStringList keys = k == KeyColumns().end() ? QStringList() : k->second;
        // The copy is read into a table of its own, so a fault in its last row still leaves the
        // shipped rows untouched.
        TMemTable user(table.Name());
        user.SetFields(QString::fromLatin1(columns));
        user.Open();
        try {
            LoadUserCopy(user, userPath, name, keys);
        } catch (const std::exception& e) {
            // The failure ends here as a message and the shipped values are used, so a bad user
            // file does not stop the load.
            MOut(QStringLiteral("Die eigene Datei \"%1\" wird nicht verwendet: %2").arg(userPath, QString::fromUtf8(e.what())),
                 moError);
            // The early return has to set the cursor too, as the callers start reading without
            // calling First.
            table.First();
            return;
        }
        const TFieldDefs& fields = table.Store().Fields();
        // Each user row searches the table from the top. Rows appended earlier in this loop are
        // searched as well, but they cannot match, because LoadUserCopy has refused repeated keys.
        for (user.First(); !user.Eof(); user.Next()) {
            const QString key = RowKey(user, keys);
            bool found = false;
            for (table.First(); !table.Eof(); table.Next())
                if (RowKey(table, keys) == key) {
                    found = true;
                    // Leaving the loop here keeps the cursor on the matching row, and that is the
                    // row Edit changes below. If the loop runs to the end, found stays false and a
                    // row is appended.
                    break;
                }
            if (found)
                table.Edit();
            else
                table.Append();
            // A cell the user left empty keeps the shipped figure of the row.
            for (int i = 0; i < fields.Count(); ++i)
                if (!found || !user.FieldByName(fields[i].name).IsNull())
                    table.FieldByName(fields[i].name).SetValue(user.FieldByName(fields[i].name).Value());
            // For an existing row with the figures 2 and 5, a user row with an empty cell and 7
            // gives 2 and 7. A shipped figure can thus be replaced but not cleared. An appended
            // row takes its empty cells over as empty, and Value later reads them as Unset.
            table.Post();
        }
        MOut(QStringLiteral("Eigene Werte aus \"%1\" verwendet.").arg(userPath), moHint);
    }
    // Puts the cursor back to the start after the merge, which leaves it at some other row.
    table.First();
}

// Reads a figure in the kernel's single precision and turns an empty cell into Unset. The callers
// decide what that means: a default, a dropped row, or a NaN handed to the kernel.
float Value(const TMemTable& t, const QString& field)
{
    const TField& f = t.FieldByName(field);
    return f.IsNull() ? Unset : float(f.AsFloat());
}

// Turns an index from 0 into the column name: 0 gives M1 and 11 gives M12.
QString Month(int m)
{
    return QStringLiteral("M%1").arg(m + 1);
}

// Works in two passes. The first collects the rows by zone ID, so the rows of a zone need not
// stand together and may come in any order; the second tests each zone for completeness and hands
// it over. Testing earlier would reject zones whose rows are still to come.
void ReadClimates(TMemTable& t, k18599::ClimateData& data)
{
    struct Collected {
        CoP10ClimaticZone zone;
        bool hasTemperature = false;
    };
    std::map<std::string, Collected> zones;
    // The map sorts by ID, so the order of first appearance is kept separately and the zones are
    // handed over in that order.
    std::vector<std::string> order;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string id = t.FieldByName(QStringLiteral("ID")).AsString().toStdString();
        // try_emplace returns the existing entry when the ID is known. ID and name are thus set
        // from the zone's first row, and a different name in a later row has no effect.
        auto [it, added] = zones.try_emplace(id);
        Collected& c = it->second;
        if (added) {
            order.push_back(id);
            c.zone.SetID(id);
            c.zone.SetName(t.FieldByName(QStringLiteral("Name")).AsString().toStdString());
        }
        const QString art = t.FieldByName(QStringLiteral("Art")).AsString();
        if (art == QLatin1String("T")) {
            for (int m = 0; m < k18599::MonthCount; ++m)
                c.zone.GetTemperature().SetMonth(m, Value(t, Month(m)));
            c.zone.GetTemperature().SetAnnual(Value(t, QStringLiteral("Jahr")));
            c.hasTemperature = true;
        } else if (art == QLatin1String("S")) {
            // One object per radiation case, owned by the zone's list once it has been moved
            // there. Fall becomes the index that the completeness test searches for.
            auto r = std::make_unique<k18599::CoP10IntensityOfRadiation>();
            const int index = t.FieldByName(QStringLiteral("Fall")).AsInteger();
            std::array<float, k18599::MonthCount> values{};
            for (int m = 0; m < k18599::MonthCount; ++m)
                values[std::size_t(m)] = Value(t, Month(m));
            r->SetMonthlyValues(values);
            r->SetAnnualValue(Value(t, QStringLiteral("Jahr")));
            r->SetIndex(index);
            r->SetOrientation(t.FieldByName(QStringLiteral("Orientierung")).AsInteger());
            r->SetInclination(t.FieldByName(QStringLiteral("Neigung")).AsInteger());
            c.zone.GetIntensitiesOfRadiation().Add(std::move(r));
        } else if (art == QLatin1String("A") || art == QLatin1String("B") || art == QLatin1String("C")) {
            // The three kinds differ only in their target. p refers to the parameter inside the
            // zone, so the setters below change the zone itself and not a copy.
            k18599::P10DimensioningParameter& p = art == QLatin1String("A")   ? c.zone.GetDimensioningParameterA()
                                                  : art == QLatin1String("B") ? c.zone.GetDimensioningParameterB()
                                                                              : c.zone.GetDimensioningParameterC();
            p.SetDesignValue(Value(t, QStringLiteral("Jahr")));
            std::array<float, k18599::DesignValueCount> values{};
            for (int i = 0; i < k18599::DesignValueCount; ++i)
                values[std::size_t(i)] = Value(t, Month(i));
            p.SetDesignValues(values);
        } else {
            // An unknown kind stops the whole load instead of being skipped, so a mistyped letter
            // cannot silently remove values from a zone.
            EInternException::ThrowFmt(QStringLiteral("Die Klimazone \"%1\" hat eine Zeile der unbekannten Art \"%2\"."),
                                       QString::fromStdString(id), art);
        }
    }
    for (const std::string& id : order) {
        Collected& c = zones[id];
        const QString name = QString::fromStdString(id);
        if (!c.hasTemperature)
            EInternException::ThrowFmt(QStringLiteral("Der Klimazone \"%1\" fehlen die Außentemperaturen."), name);
        // Every case from 0 to IrradianceCaseCount - 1 must be there, with the orientation and
        // inclination the kernel expects for its number. This also catches a row with a valid
        // number but the values of another direction. The design values of kinds A, B and C are
        // not tested here.
        for (int i = 0; i < k18599::IrradianceCaseCount; ++i) {
            const k18599::CoP10IntensityOfRadiation* r = c.zone.GetIntensitiesOfRadiation().FindCase(i);
            if (!r || r->Orientation() != k18599::CaseOrientation(i) || r->Inclination() != k18599::CaseInclination(i))
                EInternException::ThrowFmt(
                    QStringLiteral("Der Klimazone \"%1\" fehlen die Strahlungswerte des Falls %2 oder sie sind falsch "
                                   "zugeordnet."),
                    name, QString::number(i));
        }
        // The zone is moved out, so its entry in zones is used up; each ID stands in order once,
        // so no entry is visited again.
        data.Add(std::move(c.zone));
    }
}

}  // namespace

QString KernelTabellenOrdner()
{
    return IncludeTrailingSlash(AppPaths().ResPath) + QStringLiteral("kernel/");
}

QString KernelTabellenBenutzerOrdner()
{
    return IncludeTrailingSlash(AppPaths().MachineAppDataPath) + QStringLiteral("kernel/");
}

QString MitEigenenWerten(const QString& message)
{
    // Matches a message that ends with the sentence naming one .adb file in brackets. The pattern
    // depends on this exact German wording, so a change to that text must be made here too.
    static const QRegularExpression missing(QStringLiteral("fehlen die Standardwerte \\(([^()]+\\.adb)\\)\\.$"));
    const QRegularExpressionMatch m = missing.match(message);
    if (!m.hasMatch())
        return message;
    // A message ending in "fehlen die Standardwerte (Strom.adb)." gets a sentence with the user
    // folder followed by Strom.adb. Both texts go into one arg call, so a percent sign in the path
    // is not taken for a placeholder.
    return message + QStringLiteral(" Eigene Werte können als %1%2 hinterlegt werden.")
                         .arg(KernelTabellenBenutzerOrdner(), m.captured(1));
}

// Fills a new object from the tables of folder, with the copies in userFolder laid over them; an
// empty userFolder means shipped values only. Missing files leave their lists empty, while an
// incomplete climate zone or an unknown row kind leaves as an exception and no object is returned.
std::shared_ptr<k18599::MethodParameters> LoadKernelTables(const QString& folder, const QString& userFolder)
{
    auto p = std::make_shared<k18599::MethodParameters>();
    const QString dir = IncludeTrailingSlash(folder);
    // An empty name must stay empty, because that is how Load recognises that there is no user
    // folder.
    const QString user = userFolder.isEmpty() ? QString() : IncludeTrailingSlash(userFolder);

    TMemTable klima(QStringLiteral("Klimazonen"));
    Load(klima, dir, QStringLiteral("Klimazonen.adb"), KlimazonenSpalten, user);
    ReadClimates(klima, p->GetClimateData());

    TMemTable fx(QStringLiteral("Fx"));
    Load(fx, dir, QStringLiteral("Fx.adb"), FxSpalten, user);
    // Starts without First because Load has already set the cursor. Empty bounds and factors stay
    // NaN in the row.
    for (; !fx.Eof(); fx.Next()) {
        k18599::FxRow row;
        row.FxCase = fx.FieldByName(QStringLiteral("FxCase")).AsInteger();
        row.BMin = Value(fx, QStringLiteral("BMin"));
        row.BMax = Value(fx, QStringLiteral("BMax"));
        row.RMin = Value(fx, QStringLiteral("RMin"));
        row.RMax = Value(fx, QStringLiteral("RMax"));
        row.FxHeating = Value(fx, QStringLiteral("FxHeizung"));
        row.FxCooling = Value(fx, QStringLiteral("FxKuehlung"));
        p->Fx.push_back(row);
    }

    TMemTable dicht(QStringLiteral("Luftdichtheit"));
    Load(dicht, dir, QStringLiteral("Luftdichtheit.adb"), LuftdichtheitSpalten, user);
    for (; !dicht.Eof(); dicht.Next())
        p->Airtightness.push_back({dicht.FieldByName(QStringLiteral("Kategorie")).AsInteger(),
                                   Value(dicht, QStringLiteral("n50")), Value(dicht, QStringLiteral("n50RLT"))});

    TMemTable profile(QStringLiteral("Nutzungsprofile"));
    Load(profile, dir, QStringLiteral("Nutzungsprofile.adb"), NutzungsprofileSpalten, user);
    for (; !profile.Eof(); profile.Next()) {
        k18599::UsageProfileRow row;
        row.Key = profile.FieldByName(QStringLiteral("strObjectID")).AsString().toStdString();
        row.Name = profile.FieldByName(QStringLiteral("Bezeichnung")).AsString().toStdString();
        row.Residential = profile.FieldByName(QStringLiteral("Wohnen")).AsBoolean();
        // For gains and air rates a missing figure means none. The setpoints for heating and
        // cooling and the height of the usage plane get no such default and stay NaN, so their
        // absence remains visible.
        const auto zeroIfUnset = [](float v) { return std::isnan(v) ? 0.0f : v; };
        row.HeatingSetpoint = Value(profile, QStringLiteral("UPTempHSoll"));
        // Residential rows give all gains in one figure; without it the kernel stops.
        row.InternalGains = row.Residential ? Value(profile, QStringLiteral("UPQip"))
                                            : zeroIfUnset(Value(profile, QStringLiteral("UPQip")));
        row.EquipmentGains = zeroIfUnset(Value(profile, QStringLiteral("UPQifac")));
        row.OutdoorAirRate = zeroIfUnset(Value(profile, QStringLiteral("UPVa")));
        const float days = Value(profile, QStringLiteral("UPAnnualOpDays"));
        // A profile without operating days counts as used throughout the year.
        row.UsageDaysPerYear = std::isnan(days) ? 365.0f : days;
        // The operation of the day (hours of the day, an end at midnight is 24); a row without
        // it is used, heated and ventilated all day.
        const auto orDefault = [](float v, float d) { return std::isnan(v) ? d : v; };
        row.CoolingSetpoint = Value(profile, QStringLiteral("UPTempCSoll"));
        row.SetbackLimit = zeroIfUnset(Value(profile, QStringLiteral("UPDeltaTempNA")));
        // Start and end default separately: a row with only a start of 7 is used from 7 to 24, one
        // with only an end of 18 from 0 to 18.
        row.UsageStart = orDefault(Value(profile, QStringLiteral("UPBeginNutz")), 0);
        row.UsageEnd = orDefault(Value(profile, QStringLiteral("UPEndNutz")), 24);
        row.HeatingStart = orDefault(Value(profile, QStringLiteral("UPBeginH")), 0);
        row.HeatingEnd = orDefault(Value(profile, QStringLiteral("UPEndH")), 24);
        row.VentilationStart = orDefault(Value(profile, QStringLiteral("UPBeginV")), 0);
        row.VentilationEnd = orDefault(Value(profile, QStringLiteral("UPEndV")), 24);
        row.UsagePlaneHeight = Value(profile, QStringLiteral("UPHNe"));
        p->Profiles.push_back(row);
    }

    TMemTable etr(QStringLiteral("Energietraeger"));
    Load(etr, dir, QStringLiteral("Energietraeger.adb"), EnergietraegerSpalten, user);
    for (; !etr.Eof(); etr.Next()) {
        k18599::EnergySourceRow row;
        const auto text = [&etr](const char* name) {
            return etr.FieldByName(QString::fromLatin1(name)).AsString().toStdString();
        };
        row.ID = text("ID");
        row.Name = text("Name");
        row.Kind = text("Art");
        row.Base = text("Basis");
        row.Category = int(etr.FieldByName(QStringLiteral("Kategorie")).AsInteger());
        row.Number = int(etr.FieldByName(QStringLiteral("ETR")).AsInteger());
        // From here on the figures of a carrier are taken over even when empty, so a factor not
        // given reaches the kernel as NaN and not as 0.
        row.Total = Value(etr, QStringLiteral("fpGesamt"));
        row.NonRenewable = Value(etr, QStringLiteral("fpNE"));
        row.HsHi = Value(etr, QStringLiteral("HsHi"));
        row.CO2 = Value(etr, QStringLiteral("CO2"));
        row.CO2Coal = Value(etr, QStringLiteral("CO2Kohle"));
        row.CO2Bio = Value(etr, QStringLiteral("CO2Bio"));
        row.CO2BioOnSite = Value(etr, QStringLiteral("CO2BioGebaeudenah"));
        row.FpBio = Value(etr, QStringLiteral("fpBio"));
        row.FpBioOnSite = Value(etr, QStringLiteral("fpBioGebaeudenah"));
        p->EnergySources.push_back(row);
    }

    TMemTable konst(QStringLiteral("Bilanzparameter"));
    Load(konst, dir, QStringLiteral("Bilanzparameter.adb"), BilanzparameterSpalten, user);
    // Rows with an empty value are kept here as NaN, unlike in the heating tables below.
    for (; !konst.Eof(); konst.Next())
        p->BalanceConstants.push_back({konst.FieldByName(QStringLiteral("Kennwert")).AsString().toStdString(),
                                       Value(konst, QStringLiteral("Wert")),
                                       konst.FieldByName(QStringLiteral("Einheit")).AsString().toStdString(),
                                       konst.FieldByName(QStringLiteral("Abschnitt")).AsString().toStdString()});

    TMemTable schutz(QStringLiteral("Sonnenschutz"));
    Load(schutz, dir, QStringLiteral("Sonnenschutz.adb"), SonnenschutzSpalten, user);
    for (; !schutz.Eof(); schutz.Next()) {
        k18599::SunProtectionRow row;
        row.Control = schutz.FieldByName(QStringLiteral("Steuerung")).AsInteger();
        row.Orientation = schutz.FieldByName(QStringLiteral("Orientierung")).AsInteger();
        // Only a lower-case c marks a cooling row; any other text makes it a heating row.
        row.Cooling = schutz.FieldByName(QStringLiteral("Bilanz")).AsString() == QStringLiteral("c");
        // The columns count from a1 and the array from 0, so a1 goes to Share[0] and a12 to
        // Share[11].
        for (int m = 0; m < k18599::MonthCount; ++m)
            row.Share[std::size_t(m)] = Value(schutz, QStringLiteral("a%1").arg(m + 1));
        p->SunProtection.push_back(row);
    }

    // The obstruction kinds by the names of the window's angles.
    TMemTable schatten(QStringLiteral("Verschattung"));
    Load(schatten, dir, QStringLiteral("Verschattung.adb"), VerschattungSpalten, user);
    for (; !schatten.Eof(); schatten.Next()) {
        const QString art = schatten.FieldByName(QStringLiteral("Art")).AsString();
        using K = k18599::ObstructionKind;
        // The value 0 marks a name that is not known, so no real obstruction kind may have the
        // value 0 or its rows would be refused below.
        const K kind = art == QStringLiteral("GammaLV")     ? K::Horizon
                       : art == QStringLiteral("GammaHA")   ? K::Overhang
                       : art == QStringLiteral("GammaLeft") ? K::FinLeft
                       : art == QStringLiteral("GammaRight") ? K::FinRight
                                                             : K(0);
        // Stopping is deliberate: a dropped row would leave a shading angle without its factors
        // and no hint of the cause.
        if (kind == K(0))
            EInternException::ThrowFmt(QStringLiteral("Unbekannte Verschattungsart \"%1\" in Verschattung.adb."), art);
        k18599::ShadingRow row;
        row.Kind = int32_t(kind);
        row.Orientation = schatten.FieldByName(QStringLiteral("Orientierung")).AsInteger();
        row.Angle = Value(schatten, QStringLiteral("Winkel"));
        row.Heating = Value(schatten, QStringLiteral("Fh"));
        row.Cooling = Value(schatten, QStringLiteral("Fc"));
        p->Shading.push_back(row);
    }

    // The heating chain. A row with an empty figure is no row: the calculation then names what it
    // lacks.
    auto key = [](const TMemTable& t, const char* field) {
        // An empty key cell becomes -1, which keeps it apart from a real key 0.
        const TField& f = t.FieldByName(QString::fromLatin1(field));
        return f.IsNull() ? -1 : int32_t(f.AsInteger());
    };
    auto text = [](const TMemTable& t, const char* field) {
        return t.FieldByName(QString::fromLatin1(field)).AsString().toStdString();
    };
    TMemTable uebergabe(QStringLiteral("Uebergabe"));
    Load(uebergabe, dir, QStringLiteral("Uebergabe.adb"), UebergabeSpalten, user);
    for (; !uebergabe.Eof(); uebergabe.Next()) {
        k18599::EmissionStandardRow row;
        row.Kind = key(uebergabe, "Art");
        row.ControlType = key(uebergabe, "Regelung");
        row.Location = key(uebergabe, "Ort");
        row.System = key(uebergabe, "System");
        row.Insulation = key(uebergabe, "Daemmung");
        row.HydraulicBalancing = key(uebergabe, "Abgleich");
        // The two arrays run in parallel, so the pointer and the column name at each position must
        // belong together, and the loop's limit of 6 must follow when a figure is added.
        float* figures[] = {&row.EtaL, &row.EtaC, &row.EtaB, &row.FHydr, &row.FIm, &row.FRad};
        const char* names[] = {"eta_L", "eta_C", "eta_B", "f_hydr", "f_im", "f_rad"};
        bool complete = true;
        for (int i = 0; i < 6; ++i) {
            *figures[i] = Value(uebergabe, QString::fromLatin1(names[i]));
            complete = complete && !std::isnan(*figures[i]);
        }
        // One missing figure drops the row: with five of the six given, nothing is added.
        if (complete)
            p->Heating.Emission.push_back(row);
    }
    TMemTable verteilung(QStringLiteral("Verteilung"));
    Load(verteilung, dir, QStringLiteral("Verteilung.adb"), VerteilungSpalten, user);
    for (; !verteilung.Eof(); verteilung.Next())
        if (const float v = Value(verteilung, QStringLiteral("Wert")); !std::isnan(v))
            p->Heating.Distribution.push_back({text(verteilung, "Kennwert"), text(verteilung, "Fall"), v});
    TMemTable speicher(QStringLiteral("Speicher"));
    Load(speicher, dir, QStringLiteral("Speicher.adb"), SpeicherSpalten, user);
    for (; !speicher.Eof(); speicher.Next()) {
        // A storage row needs both volume limits and the figure. An open upper limit therefore has
        // to be written as a large number, as an empty cell drops the row.
        const float from = Value(speicher, QStringLiteral("VolumenVon")), to = Value(speicher, QStringLiteral("VolumenBis")),
                    q = Value(speicher, QStringLiteral("qB"));
        if (!std::isnan(from) && !std::isnan(to) && !std::isnan(q))
            p->Heating.Storage.push_back({from, to, q});
    }
    TMemTable erzeuger(QStringLiteral("Erzeuger"));
    Load(erzeuger, dir, QStringLiteral("Erzeuger.adb"), ErzeugerSpalten, user);
    for (; !erzeuger.Eof(); erzeuger.Next())
        if (const float v = Value(erzeuger, QStringLiteral("Wert")); !std::isnan(v))
            p->Heating.Generator.push_back({text(erzeuger, "Art"), text(erzeuger, "Kennwert"), text(erzeuger, "Fall"), v});
    TMemTable kaelte(QStringLiteral("Kaelte"));
    Load(kaelte, dir, QStringLiteral("Kaelte.adb"), KaelteSpalten, user);
    // Rows are kept with an empty value as NaN. The unit and section columns serve the reader of
    // the file and are not handed over.
    for (; !kaelte.Eof(); kaelte.Next())
        p->Cooling.push_back({kaelte.FieldByName(QStringLiteral("Gruppe")).AsString().toStdString(),
                              kaelte.FieldByName(QStringLiteral("Schluessel")).AsString().toStdString(),
                              Value(kaelte, QStringLiteral("Wert"))});
    TMemTable strom(QStringLiteral("Strom"));
    Load(strom, dir, QStringLiteral("Strom.adb"), StromSpalten, user);
    for (; !strom.Eof(); strom.Next())
        p->Electricity.push_back({strom.FieldByName(QStringLiteral("Art")).AsString().toStdString(),
                                  strom.FieldByName(QStringLiteral("Kennwert")).AsString().toStdString(),
                                  Value(strom, QStringLiteral("Wert")),
                                  strom.FieldByName(QStringLiteral("Einheit")).AsString().toStdString(),
                                  strom.FieldByName(QStringLiteral("Abschnitt")).AsString().toStdString()});
    // The hot-water chain's tables share one layout: a figure by key, kind and volume range.
    const std::pair<const char*, std::vector<k18599::DHWStandardRow>*> warmwasser[] = {
        {"Trinkwarmwasser.adb", &p->DHWDemand},
        {"TWVerteilung.adb", &p->DHWDistribution},
        {"TWSpeicher.adb", &p->DHWStorage},
        {"TWErzeuger.adb", &p->DHWGenerators},
    };
    // Each file goes into the list paired with it, through a fresh table per round so that no rows
    // carry over from the file before.
    for (const auto& [file, target] : warmwasser) {
        TMemTable tw(QStringLiteral("TW"));
        Load(tw, dir, QString::fromLatin1(file), TWKennwertSpalten, user);
        for (; !tw.Eof(); tw.Next()) {
            k18599::DHWStandardRow row;
            row.Key = tw.FieldByName(QStringLiteral("Kennwert")).AsString().toStdString();
            const TField& art = tw.FieldByName(QStringLiteral("Art"));
            // An empty kind becomes -1, as in the heating tables. Empty volume limits and values
            // stay NaN and the row is kept.
            row.Kind = art.IsNull() ? -1 : int32_t(art.AsInteger());
            row.VolumeFrom = Value(tw, QStringLiteral("VonV"));
            row.VolumeTo = Value(tw, QStringLiteral("BisV"));
            row.Value = Value(tw, QStringLiteral("Wert"));
            target->push_back(row);
        }
    }
    // Both lists must have the same row type, since one loop body fills them. The file name also
    // serves as the name of the table.
    for (const auto& [name, target] : {std::pair{QStringLiteral("Lueftung.adb"), &p->VentilationStandards},
                                       std::pair{QStringLiteral("RLT.adb"), &p->AirHandlingStandards}}) {
        TMemTable t(name);
        Load(t, dir, name, LueftungSpalten, user);
        for (; !t.Eof(); t.Next())
            target->push_back({t.FieldByName(QStringLiteral("Kennwert")).AsString().toStdString(),
                               int32_t(t.FieldByName(QStringLiteral("Art")).AsInteger()),
                               int32_t(t.FieldByName(QStringLiteral("Klasse")).AsInteger()),
                               Value(t, QStringLiteral("Wert"))});
    }
    TMemTable referenz(QStringLiteral("Referenzgebaeude"));
    Load(referenz, dir, QString::fromLatin1(k18599::ReferenceBuildingFile), ReferenzgebaeudeSpalten, user);
    for (; !referenz.Eof(); referenz.Next()) {
        // A row without its value serves nothing: the calculation then names the value missing.
        const float v = Value(referenz, QStringLiteral("Wert"));
        if (std::isnan(v))
            continue;
        const auto text = [&](const char* field) {
            return referenz.FieldByName(QString::fromLatin1(field)).AsString().toStdString();
        };
        // The values are assigned by position, and the temperature range comes last here although
        // it is the third column of the file. A new member must be added in the order of the
        // kernel structure, not in that of the columns.
        p->ReferenceBuilding.push_back({text("Gesetz"), text("Gebaeudeart"), text("Bauteil"),
                                        int(referenz.FieldByName(QStringLiteral("Kategorie")).AsInteger()),
                                        text("Kennwert"), v, text("Einheit"), text("Quelle"),
                                        text("Temperaturbereich")});
    }
    TMemTable anforderungen(QStringLiteral("Anforderungen"));
    Load(anforderungen, dir, QString::fromLatin1(k18599::RequirementsFile), AnforderungenSpalten, user);
    // Read like the reference values: a row without its factor is left out, so an empty cell does
    // not reach the kernel as a requirement of NaN.
    for (; !anforderungen.Eof(); anforderungen.Next()) {
        const float f = Value(anforderungen, QStringLiteral("Faktor"));
        if (std::isnan(f))
            continue;
        const auto text = [&](const char* field) {
            return anforderungen.FieldByName(QString::fromLatin1(field)).AsString().toStdString();
        };
        p->Requirements.push_back({text("Gesetz"), text("Art"), text("Kennwert"), f, text("Quelle")});
    }
    // The tables used for reading end with this function; the kernel rows hold their own copies of
    // texts and figures.
    return p;
}
