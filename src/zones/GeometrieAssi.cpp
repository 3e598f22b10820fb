/*
 * Builds a building section out of a plan form, a roof form and entered dimensions: the zone's
 * volume and ground values, the envelope elements and their constructions. Catalogue rows carry
 * formula strings, which GeoAssiFormel splits and TGeoLauf evaluates on the inputs. The steps of a
 * run pass data through current rows: BauteilAnlegen selects a kind of element,
 * GeoAssiCreateElement makes an element of it, and addArea writes to that element.
 * TGeoAssiRahmen::Ausfuehren wraps the run with calculation and undo switched off and recalculates
 * afterwards.
 */
#include "zones/GeometrieAssi.h"

#include "envelope/Btcalc.h"
#include "envelope/BuildUpTables.h"
#include "envelope/FensterAssistent.h"
#include "model/ProjektDokument.h"
#include "model/TabellenHelfer.h"
#include "model/datenmodul.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "sheet/EntryRules.h"
#include "sheet/Parser.h"
#include "sheet/ProjektParser.h"
#include "sheet/Spread.h"

#include <QFileInfo>
#include <cmath>
#include <numbers>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

TField& field(TMemTable& t, const char* name) { return t.FieldByName(S(name)); }
// The four readers text, num, integer and flag accept an absent field and give an empty text, 0 or
// false; num and integer treat null as 0 too.
QString text(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(S(name));
    return f ? f->AsString() : QString();
}
double num(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(S(name));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
int integer(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(S(name));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
bool flag(const TMemTable& t, const char* name)
{
    const TField* f = t.FindField(S(name));
    return f && f->AsBoolean();
}

constexpr int NameLength = 60;  // Bauteilname of elements and constructions

// The file is checked before the table is touched, so a missing one leaves the table as it was.
// The table becomes read-only after loading, since the load has to fill it, and the index on Nr
// puts the rows in catalogue order.
void loadCatalogue(TMemTable& table, const QString& path, const QString& columns, const char* what)
{
    if (!QFileInfo::exists(path))
        EFileError::ThrowFmt(S("Die Datei der %1 \"%2\" fehlt."), S(what), path);
    table.Close();
    table.SetFields(columns);
    table.Open();
    try {
        LoadTableFromCsvFile(table, path, CsvFormatProjectTables());
    } catch (const ECsvError& e) {
        EFileError::ThrowFmt(S("Die Datei der %1 \"%2\" kann nicht gelesen werden: %3"), S(what), path, e.Message());
    }
    table.AddIndex(QStringLiteral("Nr"), QStringLiteral("Nr"));
    table.SetIndexName(QStringLiteral("Nr"));
    table.SetReadOnly(true);
    table.First();
}

}  // namespace

// --- Catalogues -------------------------------------------------------------------------------

QString GTypColumns()
{
    // These names are the ones GeoGrundformOf reads: the flags b1 to a3 tell which dimensions the
    // plan form uses, FAG1 to FAG4 hold the formulas of the floor area parts and FA1 to FA4 those
    // of the four façades.
    QString columns = S("`Nr` int; `Name` text 60; `Bild` blob; `Memo` memo");
    for (const char* m : {"b1", "b2", "b3", "a1", "a2", "a3"})
        columns += QStringLiteral("; `%1` bool = False").arg(S(m));
    for (int n = 1; n <= 4; ++n)
        columns += QStringLiteral("; `FAG%1` text 60").arg(n);
    columns += S("; `FA1` text 50; `FA2` text 50; `FA3` text 60; `FA4` text 60");
    return columns;
}

QString GDTypColumns()
{
    QString columns = S("`Nr` int; `GrundNr` int; `Name` text 60; `Bild3d` blob; `Memo` memo; `e` bool = False");
    for (int n = 1; n <= 4; ++n)
        columns += QStringLiteral("; `VD%1` text 60").arg(n);
    // Makes FD1 to FD4 and FU1 to FU4; the fourth of each group is 20 characters long, the others
    // 60.
    for (const char* f : {"FD", "FU"})
        for (int n = 1; n <= 4; ++n)
            columns += QStringLiteral("; `%1%2` text %3").arg(S(f)).arg(n).arg(n == 4 ? 20 : 60);
    columns += S("; `VDachraum` bool = False; `Flachdach` bool = False; `FSpitzboden` bool = False; "
                 "`FDach` bool = False; `Dachgrafik` text 10");
    for (int n = 1; n <= 4; ++n)
        columns += QStringLiteral("; `FG%1` text %2").arg(n).arg(n == 1 ? 60 : 80);
    columns += S("; `FH` text 60");
    return columns;
}

QString GTypDateiPfad() { return ResolveFileNoCase(AppPaths().ResPath, QStringLiteral("gtyp.adb")); }
QString GDTypDateiPfad() { return ResolveFileNoCase(AppPaths().ResPath, QStringLiteral("gdtyp.adb")); }

void LoadGTypTable(TMemTable& table, const QString& path)
{
    loadCatalogue(table, path, GTypColumns(), "Grundrissformen");
}

void LoadGDTypTable(TMemTable& table, const QString& path)
{
    loadCatalogue(table, path, GDTypColumns(), "Dachformen");
}

// Reads the current row of the catalogue; an empty table gives a default form with no flags and no
// formulas.
TGeoGrundform GeoGrundformOf(const TMemTable& t)
{
    TGeoGrundform g;
    if (t.IsEmpty())
        return g;
    g.Nr = integer(t, "Nr");
    g.Name = text(t, "Name");
    // The order is that of the inputs starting at geB1: GeoAssiParameter maps Mass[i] to geB1 + i,
    // so both lists must be changed together.
    const char* mass[] = {"b1", "b2", "b3", "a1", "a2", "a3"};
    for (std::size_t i = 0; i < 6; ++i)
        g.Mass[i] = flag(t, mass[i]);
    for (std::size_t n = 0; n < 4; ++n) {
        g.FAG[n] = t.FieldByName(QStringLiteral("FAG%1").arg(n + 1)).AsString();
        g.FA[n] = t.FieldByName(QStringLiteral("FA%1").arg(n + 1)).AsString();
    }
    return g;
}

TGeoDachform GeoDachformOf(const TMemTable& t)
{
    TGeoDachform d;
    if (t.IsEmpty())
        return d;
    d.Nr = integer(t, "Nr");
    d.GrundNr = integer(t, "GrundNr");
    d.Name = text(t, "Name");
    d.e = flag(t, "e");
    for (std::size_t n = 0; n < 4; ++n) {
        const QString k = QString::number(n + 1);
        d.VD[n] = t.FieldByName(QStringLiteral("VD") + k).AsString();
        d.FD[n] = t.FieldByName(QStringLiteral("FD") + k).AsString();
        d.FU[n] = t.FieldByName(QStringLiteral("FU") + k).AsString();
        d.FG[n] = t.FieldByName(QStringLiteral("FG") + k).AsString();
    }
    d.FH = text(t, "FH");
    d.VDachraum = flag(t, "VDachraum");
    d.Flachdach = flag(t, "Flachdach");
    d.FSpitzboden = flag(t, "FSpitzboden");
    d.FDach = flag(t, "FDach");
    bool ok = false;
    // The roof drawing is stored as text; anything that is not a whole number from 1 to 4 falls
    // back to 1, the flat roof in GeoAssiHoehenSeite.
    const int grafik = text(t, "Dachgrafik").trimmed().toInt(&ok);
    d.Dachgrafik = ok && grafik >= 1 && grafik <= 4 ? grafik : 1;
    return d;
}

// --- Inputs and formulas ----------------------------------------------------------------------

QString GeoAssiEingabeName(int input)
{
    // The position is the input number that the catalogue formulas refer to. h6 stands twice, at 8
    // and at 15, because the roof height is held under two inputs; Setze and the checks keep the
    // two equal.
    static const char* const names[] = {"",   "b1", "b2", "b3", "a1", "a2", "a3", "e",  "h6", "hdg",
                                        "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "DN"};
    return input >= 1 && input <= geAnzahl ? S(names[input]) : QString();
}

// Digits stand for 0 to 9 and lower-case letters go on from there: 'a' is 97 − 87 = 10 (h1), 'g'
// is 16 (h7), 'h' is 17 (h8). Other characters can give numbers outside 1 to geAnzahl, which the
// users of the index skip.
int GeoAssiVarIndex(QChar ch)
{
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
        return ch.unicode() - '0';
    return int(ch.unicode()) - 87;
}

// A field holds six index characters, one separator and the formula text. Example: "14000x X*V"
// with the wall character 'a' and bound 6 gives the indexes 1, 4, 0, 0, 0, 10 and the text "X*V",
// so the sixth variable is h1. Fields that are blank, shorter than eight characters or without a
// formula text give false.
bool GeoAssiFormel(const QString& field, int bound, QChar wallChar, TGeoFormel& formel)
{
    formel = {};
    if (field.trimmed().isEmpty() || field.size() < 8)
        return false;
    for (int k = 0; k < 6; ++k) {
        QChar c = field.at(k);
        if (c == QLatin1Char('x'))
            c = wallChar;
        // Positions from bound on are unused, whatever the catalogue has there. The floor area
        // formulas are read with bound 5, which keeps the sixth variable free for a height.
        formel.index[std::size_t(k)] = k < bound ? GeoAssiVarIndex(c) : 0;
    }
    formel.text = field.mid(7).trimmed();
    return !formel.text.isEmpty();
}

void ParserGetVar(const std::array<int, 6>& index, const TGeoEingaben& inputs, const QString& name,
                  long double& value, bool& found)
{
    FormelVariable(index, inputs, name, value, found);
}

// The parser takes its values as text, here with four decimals. Variables whose index names no
// input are not written.
void GeoAssiSetParserValues(TProjektParser& parser, const std::array<int, 6>& index, const TGeoEingaben& inputs)
{
    for (std::size_t k = 0; k < 6; ++k) {
        const int input = index[k];
        if (input >= 1 && input <= geAnzahl)
            parser.ParserValues[k] = FormatFloat(inputs[std::size_t(input)], 4);
    }
}

// Builds the line that documents one result in an element's or zone's sheet, with either the input
// names or their values in the variable columns. The closing line break is part of it because
// callers simply append lines to a memo.
QString GeoAssiSheetLine(const std::array<int, 6>& index, const TGeoEingaben& inputs, bool names, float result,
                         const QString& description, const QString& formula)
{
    TSpreadRow row;
    for (std::size_t k = 0; k < 6; ++k) {
        const int input = index[k];
        // An input that is practically zero leaves its cell blank, as an unused variable does.
        if (input < 1 || input > geAnzahl || std::fabs(inputs[std::size_t(input)]) <= 1e-5f)
            continue;
        row[std::size_t(scX) + k] = names ? GeoAssiEingabeName(input) : FormatFloat(inputs[std::size_t(input)], 3);
    }
    row[scErgebnis] = FormatFloat(result, 3);
    row[scBezeichnung] = description;
    row[scFormel] = formula;
    return SheetLineText(row) + QStringLiteral("\r\n");
}

// --- Pages ------------------------------------------------------------------------------------

bool GeoAssiHatNeigung(const TGeoDachform& dach) { return !dach.FH.trimmed().isEmpty(); }

namespace {

// The roof height h6 that the roof form's pitch gives over the plan.
bool dachhoehe(const TGeoDachform& dach, const TGeoEingaben& inputs, float& h6)
{
    // Uses a parser of its own that fetches variables straight from the given inputs, so a trial
    // pitch can be tested without touching the project parser. 'x' is replaced by '0', as a height
    // formula has no storey.
    TGeoFormel f;
    if (!GeoAssiFormel(dach.FH, 6, QLatin1Char('0'), f))
        return false;
    TMathParser parser;
    parser.OnGetVar = [&f, &inputs](TMathParser&, const QString& name, long double& value, bool& found) {
        ParserGetVar(f.index, inputs, name, value, found);
    };
    parser.SetParseString(f.text);
    parser.Parse();
    const double value = double(parser.ParseValue());
    // h6 is written only after this check, so on failure the caller's value stays.
    if (parser.ParseError() || !std::isfinite(value))
        return false;
    h6 = float(value);
    return true;
}

QString neigungFalsch()
{
    return S("Die Dachneigung muss zwischen 0° und %1° liegen.\r\nBitte die Werte überprüfen.")
        .arg(FormatFloat(GeoAssiNeigungMax, 0));
}

// The pitch set and h6 following it; the message when either fails.
QString setzeNeigung(TGeoAssiAntworten& a, float neigung, const QString& text)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(neigung >= 0 && neigung <= GeoAssiNeigungMax))
        return neigungFalsch();
    // The pitch is tried on a copy; when no height results, the answers keep their old pitch and
    // height.
    TGeoEingaben in = a.InValues;
    in[geDN] = neigung;
    float h6 = 0;
    if (!dachhoehe(a.Dach, in, h6))
        return S("Die Dachhöhe kann aus der Dachneigung nicht berechnet werden.\r\nBitte die Werte überprüfen.");
    a.InValues[geDN] = neigung;
    a.Texte[geDN] = text;
    a.Setze(geH6, h6);
    // Setze copies the value of h6 to the second roof height input but not its text.
    a.Texte[geH6Dach] = a.Texte[geH6];
    return QString();
}

}  // namespace

// Returns an empty text when the pitch was accepted, as the other checks here do; then h6 has been
// recomputed as well.
QString GeoAssiPruefeDachneigung(TGeoAssiAntworten& a, const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text.trimmed(), v) || !std::isfinite(v))
        return neigungFalsch();
    return setzeNeigung(a, float(v), text.trimmed());
}

QString GeoAssiPruefeZone(int idz)
{
    // Zone 0 is a valid answer; a negative number means that none was chosen.
    return idz < 0 ? S("Es muss eine Zone für den Gebäudeabschnitt eingegeben werden.") : QString();
}

// The three lists run in parallel, and the shortest one sets the end. Dimensions the plan form
// does not need are cleared, so a value from a previously chosen form cannot reach the formulas.
// The first needed text that does not convert stops the check.
QString GeoAssiPruefeMasse(const QList<bool>& needed, QList<QString>& texts, QList<float>& values)
{
    for (qsizetype i = 0; i < needed.size() && i < texts.size() && i < values.size(); ++i) {
        if (!needed[i]) {
            texts[i].clear();
            values[i] = 0;
            continue;
        }
        double v = 0;
        if (!TryStrToFloat(texts[i].trimmed(), v))
            return S("Die Eingabedaten sind unvollständig.\r\nBitte die Werte überprüfen.");
        values[i] = float(v);
    }
    return QString();
}

float GeoAssiRotNormal(float rot)
{
    // Infinity would keep the loops below running for ever, as subtracting 360 does not change it.
    // The result lies between 0 and 360, and 360 itself is kept.
    if (!std::isfinite(rot))
        return 0;
    while (rot < 0)
        rot += 360;
    while (rot > 360)
        rot -= 360;
    return rot;
}

// Example: at 0 degrees the façades lie in sectors 1, 3, 5 and 7, which are N, O, S and W, codes
// 8, 4, 1 and 5. At 90 degrees k is 2 and the first sector 7, which gives W, N, O and S.
std::array<int, 4> GeoAssiOrientierung(float rot)
{
    // Sector 1 is north, counted clockwise in steps of 45 degrees; façades 1 to 4 follow the plan
    // clockwise, so each lies two sectors further.
    static const int codes[] = {0, 8, 7, 4, 2, 1, 3, 5, 6};
    // Half a sector is added so that each direction covers 22.5 degrees to either side; from 337.5
    // on k reaches 8, which is north again.
    int k = int(std::trunc((GeoAssiRotNormal(rot) + 22.5f) / 45.0f));
    if (k >= 8)
        k = 0;
    const int first = k == 0 ? 1 : 9 - k;
    std::array<int, 4> ori{};
    for (int j = 0; j < 4; ++j) {
        int sector = first + 2 * j;
        while (sector > 8)
            sector -= 8;
        ori[std::size_t(j)] = codes[sector];
    }
    return ori;
}

QString GeoAssiOrientierungsName(int code)
{
    static const char* const names[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
    return code >= 0 && code <= 9 ? S(names[code]) : QString();
}

QString GeoAssiGradText(float rot) { return FormatFloat(rot, 1); }

// Meant for checking while the user types: an empty text or a lone minus sign may still become a
// number, so it gives false without a replacement. Any other unreadable text is answered with the
// last accepted angle, and rot stays unchanged.
bool GeoAssiGradEingabe(const QString& t, float& rot, QString& replacement)
{
    replacement.clear();
    double v = 0;
    if (TryStrToFloat(t.trimmed(), v) && std::isfinite(v)) {
        rot = float(v);
        return true;
    }
    if (t.trimmed().isEmpty() || t.trimmed() == QLatin1String("-"))
        return false;
    replacement = GeoAssiGradText(rot);
    return false;
}

// The number is the zone on the outer side of the element: 1 for the ground, as for the basement
// walls in BauteilAnlegen, and the given unheated zone under a basement ceiling.
TGeoAbschluss GeoAssiUnterAbschluss(TGeoUnten unten, int idUKeller)
{
    switch (unten) {
    case guBeheizt: return {S("Bodenplatte"), S("Keller-Bodenplatte"), 1};
    case guUnbeheizt: return {S("Kellerdecke"), S("Kellerdecke"), idUKeller};
    default: return {S("Bodenplatte"), S("Bodenplatte ohne Keller"), 1};
    }
}

// Decides from the roof drawing and the basement which heights the page asks for, which sketches
// it shows and what the top closure is. In the closures 0 stands for outdoor air and idUDach for
// the cold roof space.
TGeoHoehenSeite GeoAssiHoehenSeite(int dachgrafik, TGeoUnten unten, int idUDach, bool neigung)
{
    TGeoHoehenSeite s;
    const QString kalt = S("Decke gegen kalten Dachraum");
    switch (dachgrafik) {
    case 2:
        s.decke = true;
        s.oben = {kalt, kalt, idUDach};
        break;
    case 3:
        s.h6 = s.hDG = s.decke = s.giebel = true;
        s.oben = {kalt, kalt, idUDach};
        break;
    case 4:
        s.h6 = s.giebel = true;
        s.oben = {S("Dummy"), S("Außenwand"), 0};
        break;
    default:
        // An unknown drawing number becomes 1 so that the sketch file name built from it fits the
        // flat roof chosen here.
        dachgrafik = 1;
        s.decke = true;
        s.oben = {S("Flachdach"), S("Decke gegen Außenluft oben"), 0};
        break;
    }
    // With a pitch formula h6 is a result of the pitch and no longer an entry of its own.
    s.h6Neigung = s.h6 && neigung;
    s.dachSkizze = QStringLiteral("BMP/D%1.gif").arg(dachgrafik);
    switch (unten) {
    case guUnbeheizt:
        s.kellerSkizze = QStringLiteral("BMP/K1.gif");
        s.untenLabel = S("Kellerdecke");
        break;
    case guBeheizt:
        s.kellerSkizze = QStringLiteral("BMP/K2.gif");
        s.h7h8 = true;
        s.untenLabel = S("Bodenplatte");
        break;
    default:
        s.kellerSkizze = QStringLiteral("BMP/K3.gif");
        s.untenLabel = S("Bodenplatte");
        break;
    }
    return s;
}

// The texts are h1 to h8 followed by hDG. A text that does not convert leaves the earlier value in
// place, and the checks then judge the values, not the texts. Required heights must reach 0.01 m;
// values already taken over stay in the inputs when a check fails.
QString GeoAssiPruefeHoehen(const TGeoHoehenSeite& seite, const std::array<QString, 9>& texts, TGeoEingaben& in)
{
    for (std::size_t i = 0; i < 9; ++i) {
        double v = 0;
        if (!TryStrToFloat(texts[i].trimmed(), v))
            continue;
        // Relies on geH1 to geH8 being consecutive.
        const int input = i < 8 ? geH1 + int(i) : geHDG;
        // The height computed from the pitch must not be replaced by what the field shows.
        if (input == geH6 && seite.h6Neigung)
            continue;
        in[std::size_t(input)] = float(v);
        if (input == geH6)
            in[geH6Dach] = float(v);
    }
    const auto fehlt = [](const char* name) {
        return S("Die Höhe %1 muss angegeben werden.\r\nBitte die Werte überprüfen.").arg(S(name));
    };
    if (in[geH1] < 0.01f)
        return fehlt("h1");
    if (seite.h6 && !seite.h6Neigung && in[geH6] < 0.01f)
        return fehlt("h6");
    if (seite.h7h8 && in[geH7] < 0.01f)
        return fehlt("h7");
    if (seite.hDG && in[geHDG] < 0.01f)
        return fehlt("hDG");
    // Equal heights are refused too: the ceiling of the loft has to lie below the ridge.
    if (seite.hDG && !(in[geHDG] < in[geH6]))
        return S("Die Höhe des Dachgeschosses muss kleiner sein als die Dachhöhe.\r\nBitte die Werte überprüfen.");
    return QString();
}

// Fields with a tag of 0 or more take every key. A negative tag marks a number field: a point is
// turned into a comma, and the comma is accepted unless the tag is -1, which leaves whole numbers.
// Digits, the minus sign and backspace (8) pass.
bool GeoAssiTaste(int tag, QChar key, QChar& out)
{
    out = key;
    if (tag >= 0)
        return true;
    if (key == QLatin1Char('.'))
        out = QLatin1Char(',');
    if (out == QLatin1Char(','))
        return tag != -1;
    return out.isDigit() || out == QLatin1Char('-') || out == QChar(8);
}

// --- The answers --------------------------------------------------------------------------------

void TGeoAssiAntworten::Setze(int input, float value)
{
    // Numbers outside the inputs are ignored, so index 0, the mark of an unused variable, is never
    // filled from here.
    if (input < 1 || input > geAnzahl)
        return;
    InValues[std::size_t(input)] = value;
    // The text as typed: the single-precision value with its own digits.
    Texte[std::size_t(input)] = FloatToStr(QString::number(value, 'g', 7).toDouble());
    // Formulas may refer to the roof height by either of its two numbers, so both must hold the
    // same value.
    if (input == geH6)
        InValues[geH6Dach] = value;
}

// Lists the dimensions the chosen forms use, with their texts as entered. Optional heights appear
// only when ticked, and those of the roof space or basement only when the section has one.
QList<QPair<QString, QString>> GeoAssiParameter(const TGeoAssiAntworten& a)
{
    QList<QPair<QString, QString>> list;
    const auto add = [&](const char* symbol, int input) {
        list.append({S(symbol), a.Texte[std::size_t(input)]});
    };
    const char* mass[] = {"b1", "b2", "b3", "a1", "a2", "a3"};
    for (int i = 0; i < 6; ++i)
        if (a.Grundform.Mass[std::size_t(i)])
            add(mass[i], geB1 + i);
    if (a.Dach.e)
        add("e", geE);
    if (GeoAssiHatNeigung(a.Dach))
        add("DN", geDN);
    add("h1", geH1);
    for (int h = geH2; h <= geH4; ++h)
        if (a.Haken[std::size_t(h)])
            add(h == geH2 ? "h2" : h == geH3 ? "h3" : "h4", h);
    if (a.Dach.VDachraum && a.Haken[geH5])
        add("h5", geH5);
    if (a.Dach.VDachraum)
        add("h6", geH6);
    if (a.Unten == guBeheizt)
        add("h7", geH7);
    if (a.Unten == guBeheizt && a.Haken[geH8])
        add("h8", geH8);
    if (a.Dach.FSpitzboden)
        add("hDG", geHDG);
    return list;
}

std::shared_ptr<TMemTable> GeoAssiBauteilTabelle(const TProjektDokument& doc)
{
    // The table joins the fields of constructions and elements, because one row describes a kind
    // of element together with the construction it will get.
    const TPrjTables2& set = *doc.PrjTabellen[0];
    TFieldDefs defs;
    for (const TMemTable* t : {&set.AufbauTabelle, &set.FlaechenTabelle})
        for (int i = 0; i < t->FieldCount(); ++i) {
            TFieldDef def = t->Fields(i).Def();
            // The kinds are told apart by their whole names: a long section name cut to the 60
            // characters of the tables would give two kinds one row.
            if (def.name == QLatin1String("Bauteilname"))
                def.size = 200;
            // For a field that both tables have, the first definition, that of AufbauTabelle,
            // counts. Calculated fields are left out.
            if (defs.IndexOf(def.name) < 0 && !def.calculated)
                defs.Add(def);
        }
    auto table = std::make_shared<TMemTable>(QStringLiteral("FlaechenTabelle"));
    table->SetFields(defs);
    table->Open();
    return table;
}

// Numbers 4 to 7 are the walls of the storeys h1 to h4 and 8 is the knee wall of h5. Example: the
// section "Haus" and number 5 give "Haus Außenwand 2". Unknown numbers give an empty name, on
// which BauteilAnlegen does nothing.
QString GeoAssiBauteilName(const TGeoAssiAntworten& a, int nr)
{
    QString suffix;
    switch (nr) {
    case 1: suffix = QLatin1Char(' ') + a.UAbschluss.Bez; break;
    case 2: suffix = S(" Kellerwände"); break;
    case 3: suffix = S(" Gebäudesockel"); break;
    case 4: case 5: case 6: case 7: suffix = S(" Außenwand %1").arg(nr - 3); break;
    case 8: suffix = S(" Kniestock"); break;
    case 9: suffix = S(" Dachfläche"); break;
    case 10: suffix = QLatin1Char(' ') + a.OAbschluss.Bez; break;
    case 11: suffix = S(" Giebelwand"); break;
    default: return QString();
    }
    return (a.Abschnitt + suffix).trimmed();
}

void BauteilAnlegen(TMemTable& bauteile, int nr, const TGeoAssiAntworten& a, const TMemTable& types)
{
    const QString name = GeoAssiBauteilName(a, nr);
    if (name.isEmpty())
        return;
    // Locate makes an existing kind the current row, so its construction is used again and no
    // second row appears. After either path the kind asked for is the current row, which
    // GeoAssiCreateElement relies on.
    if (bauteile.Locate(QStringLiteral("Bauteilname"), name))
        return;
    QString typ;
    int aussen = 0;
    switch (nr) {
    case 1: typ = a.UAbschluss.Typ; aussen = a.UAbschluss.Za; break;
    case 2: typ = S("Außenwand im Erdreich"); aussen = 1; break;
    case 9: typ = S("Dach gegen Außenluft"); break;
    case 10: typ = a.OAbschluss.Typ; aussen = a.OAbschluss.Za; break;
    default: typ = S("Außenwand"); break;
    }
    TRowRef found;
    const int typField = types.FieldIndex(QStringLiteral("Bauteiltyp"));
    if (typField >= 0 && types.HasStore())
        for (const TRowRef& r : types.Rows(rsAllRows))
            if (!found.IsValid() && r.AsString(typField) == typ)
                found = r;
    // Raised before the row is appended, so an unknown type leaves no half-filled row behind.
    if (!found.IsValid())
        EGUIException::ThrowFmt(S("Der Bauteiltyp \"%1\" ist in der Bauteil-Typ-Datenbank nicht vorhanden."), typ);
    const auto value = [&](const char* f) {
        const int i = types.FieldIndex(S(f));
        return i >= 0 ? found.Value(i) : QVariant();
    };
    const double rsi = value("Innen").toDouble(), rse = value("Aussen").toDouble();
    bauteile.Append();
    field(bauteile, "Bauteilname").SetAsString(name);
    field(bauteile, "Flaeche").SetAsFloat(0);
    field(bauteile, "Zone innen").SetAsInteger(a.IDZ);
    field(bauteile, "Zone aussen").SetAsInteger(aussen);
    field(bauteile, "Bauteiltyp").SetAsInteger(value("Nr.").toInt());
    field(bauteile, "Name").SetAsString(value("Abkuerzung").toString());
    // With no layers known yet, the U-value rests on the surface resistances alone: 0.13 and 0.04
    // give 1 / 0.17 = 5.88. Two resistances of zero give 0 instead of a division by zero.
    field(bauteile, "UWert").SetAsFloat(rsi + rse > 1e-9 ? 1 / (rsi + rse) : 0);
    field(bauteile, "Feuchte").SetAsBoolean(false);
    field(bauteile, "DruckTAV").SetAsBoolean(false);
    bauteile.Post();
}

// Tries the plain base first and then numbers counting up from first. The base gives way to the
// suffix: for 60 characters and " (2)" the first 56 are kept, so the number is never cut off.
QString GeoAssiFreierName(const TMemTable& table, const QString& base, int first,
                          const std::function<QString(int)>& suffix)
{
    const int nameField = table.FieldIndex(QStringLiteral("Bauteilname"));
    const auto taken = [&](const QString& candidate) {
        // Without a name column or stored rows every name is free.
        if (nameField < 0 || !table.HasStore())
            return false;
        for (const TRowRef& r : table.Rows(rsAllRows))
            if (r.AsString(nameField) == candidate)
                return true;
        return false;
    };
    const QString whole = base.left(NameLength);
    if (!taken(whole))
        return whole;
    // Ends at the first free number; the table has a finite number of rows, so one is always
    // reached.
    for (int k = first;; ++k) {
        const QString s = suffix(k);
        const QString candidate = base.left(NameLength - s.size()).trimmed() + s;
        if (!taken(candidate))
            return candidate;
    }
}

// --- The run ------------------------------------------------------------------------------------

namespace {

// A construction equal to the wizard row for the user, U-value aside.
int gleicherAufbau(TMemTable& aufbau, TMemTable& bauteile)
{
    if (aufbau.IsEmpty())
        return 0;
    // The U-value is left out of the comparison: the wizard row keeps its surface-resistance
    // value while the construction holds the calculated one.
    TFieldDefs defs;
    for (int i = 0; i < bauteile.FieldCount(); ++i) {
        TFieldDef def = bauteile.Fields(i).Def();
        if (def.name == QLatin1String("UWert"))
            def.tag = -1;
        defs.Add(def);
    }
    TMemTable probe(QStringLiteral("GeoAssiVergleich"));
    probe.SetFields(defs);
    probe.Open();
    // The kind's row is copied into a one-row table with the changed field definitions, which
    // leaves the kinds table itself as it is.
    CopyRecord(&bauteile, &probe, false, QStringLiteral("A"));
    const TBookmark keep = aufbau.GetBookmark();
    // On a match the cursor stays on the construction found; without one it returns to where it
    // was and 0 tells the caller to create a new construction.
    for (aufbau.First(); !aufbau.Eof(); aufbau.Next())
        if (AufbauIsEqual(&aufbau, &probe))
            return integer(aufbau, "ID");
    aufbau.GotoBookmark(keep);
    return 0;
}

int neuerAufbau(TProjektDokument& doc, TMemTable& aufbau, TMemTable& bauteile, TGeoAssiUmgebung& env)
{
    // The name is made free before the row is appended, so the new row cannot collide with itself.
    // A taken name is numbered from " 1" on.
    const QString name = GeoAssiFreierName(aufbau, S("Aufbau ") + text(bauteile, "Bauteilname"), 1,
                                           [](int k) { return QLatin1Char(' ') + QString::number(k); });
    const int typ = integer(bauteile, "Bauteiltyp");
    // Until the function returns, the writes to the U-value and the posts trigger no handlers; the
    // row is incomplete at the first post.
    TDetachedChange uChange(field(aufbau, "UWert"));
    TDetachedEvent<TDataSetNotify> afterPost(aufbau.Events.AfterPost);

    aufbau.Append();
    const int id = doc.GetNewID();
    field(aufbau, "ID").SetAsInteger(id);
    field(aufbau, "Bauteilname").SetAsString(name);
    field(aufbau, "Bauteiltyp").SetAsInteger(typ);
    // A provisional value for the first post, replaced by the calculated one below.
    field(aufbau, "UWert").SetAsFloat(0.3);
    aufbau.Post();
    CopyRecord(&bauteile, &aufbau, false, QStringLiteral("E"));
    aufbau.Edit();
    // The kind's row has a name and a type of its own, so the free name and the type are set again
    // after copying. The ID is restored further down for the same reason.
    field(aufbau, "Bauteilname").SetAsString(name);
    field(aufbau, "Bauteiltyp").SetAsInteger(typ);
    field(aufbau, "UMemoUsed").SetAsBoolean(true);

    // Stands in when no material catalogue is given. The build-up calculation can then still run
    // on the copied row.
    TCatalogueMaterials none(nullptr);
    TBuildUpCatalogue catalogue{env.materials ? *env.materials : none, env.lifeCycle};
    TBuildUpOptions options;
    options.DiffKlima = doc.DiffKlima;
    options.DiffKlima2 = doc.DiffKlima2;
    options.Bestand = doc.Optionen.Aenderung;
    options.LCAVersion = doc.LCAVersion;
    TBTDaten BTD;
    const double u = BuildUpCalculation(TConstructionRow(aufbau), BTD, catalogue, options);
    field(aufbau, "UWert").SetAsFloat(u);
    field(aufbau, "kkorr").SetAsFloat(BTD.Kkor);
    field(aufbau, "ID").SetAsInteger(id);
    bool layers = false;
    // A single group with layers is enough to keep the calculated value.
    for (auto n : BTD.BSTAnz)
        layers = layers || n > 0;
    if (!layers && num(aufbau, "RWert pauschal") < 1e-4) {
        // Without layers the construction stands for its type's reference value.
        field(aufbau, "UMemoUsed").SetAsBoolean(false);
        const TMemTable& types = *env.bauteilTypen;
        const int nrField = types.FieldIndex(QStringLiteral("Nr."));
        const int refField = types.FieldIndex(QStringLiteral("RefUWert"));
        if (nrField >= 0 && refField >= 0 && types.HasStore())
            for (const TRowRef& r : types.Rows(rsAllRows))
                if (r.AsInteger(nrField) == typ) {
                    // When the type has no matching row or the table no reference column, the
                    // calculated U-value stays.
                    field(aufbau, "UWert").SetAsFloat(r.AsFloat(refField));
                    break;
                }
    }
    aufbau.Post();
    return id;
}

}  // namespace

// Makes one element of the kind in the current row of bauteile. Its construction is the one
// already noted in the kind, else an equal one in the project, else a new one. The new element is
// left as the current row of FlaechenTabelle with area 0, ready for addArea. Returns the name it
// was given.
QString GeoAssiCreateElement(TProjektDokument& doc, TMemTable& bauteile, const QString& orientierung,
                             TGeoAssiUmgebung& env)
{
    TPrjTables2& set = *doc.PrjTabellen[0];
    TMemTable& aufbau = set.CalcAufbauTabelle;
    TMemTable& flaechen = set.FlaechenTabelle;
    int aufbauID = integer(bauteile, "AufbauID");
    if (aufbauID < 1)
        aufbauID = gleicherAufbau(aufbau, bauteile);
    if (aufbauID < 1)
        aufbauID = neuerAufbau(doc, aufbau, bauteile, env);

    QString base = text(bauteile, "Bauteilname");
    if (!orientierung.trimmed().isEmpty())
        base += QLatin1Char(' ') + orientierung.trimmed();
    // Numbered with the smallest free " (k)" from 2 on, the base shortened so that the suffix
    // fits: two elements never end up with one name.
    const QString name = GeoAssiFreierName(flaechen, base, 2, [](int k) { return QStringLiteral(" (%1)").arg(k); });

    flaechen.Append();
    // A number the row already received on appending is kept.
    if (flaechen.FieldByName(QStringLiteral("ID")).IsNull())
        field(flaechen, "ID").SetAsInteger(doc.GetNewID());
    field(flaechen, "Flaeche").SetAsFloat(0);
    field(flaechen, "Bauteilname").SetAsString(name);
    field(flaechen, "AufbauID").SetAsInteger(aufbauID);
    field(flaechen, "Zone innen").SetAsInteger(integer(bauteile, "Zone innen"));
    field(flaechen, "Zone aussen").SetAsInteger(integer(bauteile, "Zone aussen"));
    flaechen.Post();
    const int elementID = integer(flaechen, "ID");

    bauteile.Edit();
    field(bauteile, "ID").SetAsInteger(elementID);
    // Noting the construction in the kind makes its next elements share it: the four façades of a
    // storey get one construction, not four. The ID is that of the latest element.
    field(bauteile, "AufbauID").SetAsInteger(aufbauID);
    bauteile.Post();
    return name;
}

namespace {

// One run of the assistant on the tables of PrjTabellen[0]. It holds references only, so document,
// answers and environment must outlive it. The order of calls is fixed: anlegen selects the kind,
// element creates a row of it, addArea fills that row.
class TGeoLauf {
public:
    TGeoLauf(TProjektDokument& doc, TGeoAssiAntworten& a, TGeoAssiUmgebung& env)
        : m_doc(doc), m_a(a), m_env(env), m_set(*doc.PrjTabellen[0])
    {
    }

    void Run();

private:
    // Evaluates one catalogue formula on the inputs; false for an empty string.
    bool rechne(const QString& fieldText, int bound, QChar wallChar, int vInput, bool appendV,
                const TGeoEingaben& inputs, TGeoFormel& f, QString& formula, float& result);
    // The same on the entered inputs, with its sheet line.
    bool eval(const QString& fieldText, int bound, QChar wallChar, int vInput, bool appendV, float& result,
              QString& line, const QString& description);
    // The section's exposed perimeter: the developed lengths of its four façades.
    float umfang();
    void anlegen(int nr)
    {
        BauteilAnlegen(*m_a.Bauteile, nr, m_a, *m_env.bauteilTypen);
    }
    void element(const QString& orientierung = QString())
    {
        GeoAssiCreateElement(m_doc, *m_a.Bauteile, orientierung, m_env);
    }
    // Adds a result and its line to the current element; an orientation and a tilt of 0 or more
    // are written too.
    void addArea(float result, const QString& line, bool assign, int ausrichtung = -1, double neigung = -1);

    TProjektDokument& m_doc;
    TGeoAssiAntworten& m_a;
    TGeoAssiUmgebung& m_env;
    TPrjTables2& m_set;
};

// Splits the field, fills the parser and evaluates. An empty field is normal, since a form may
// have fewer than four parts, and gives false with result unchanged; a formula that cannot be
// evaluated or is not finite ends the run with an exception.
bool TGeoLauf::rechne(const QString& fieldText, int bound, QChar wallChar, int vInput, bool appendV,
                      const TGeoEingaben& inputs, TGeoFormel& f, QString& formula, float& result)
{
    if (!GeoAssiFormel(fieldText, bound, wallChar, f))
        return false;
    // Puts the given height into the sixth variable, V, whatever the field names there. Together
    // with the appended "*V" a floor area becomes a volume: 80 m² at 2.5 m give 200 m³.
    if (vInput > 0)
        f.index[5] = vInput;
    formula = appendV ? f.text + QStringLiteral("*V") : f.text;
    TProjektParser& parser = *m_env.parser;
    GeoAssiSetParserValues(parser, f.index, inputs);
    long double value = 0;
    if (!parser.Evaluate(formula, value) || !std::isfinite(double(value)))
        EGUIException::ThrowFmt(S("Die Formel \"%1\" des Geometrieassistenten kann nicht berechnet werden."), formula);
    result = float(value);
    return true;
}

bool TGeoLauf::eval(const QString& fieldText, int bound, QChar wallChar, int vInput, bool appendV, float& result,
                    QString& line, const QString& description)
{
    TGeoFormel f;
    QString formula;
    if (!rechne(fieldText, bound, wallChar, vInput, appendV, m_a.InValues, f, formula, result))
        return false;
    line = GeoAssiSheetLine(f.index, m_a.InValues, m_a.UseParameter, result, description, formula);
    return true;
}

// Example: façades of 10, 8, 10 and 8 m give 36 m. The heights are changed in a copy, and the
// sheet gets no lines from this.
float TGeoLauf::umfang()
{
    // A façade formula is its developed length times the storey height "x": at a height of 1 m it
    // gives the length itself.
    TGeoEingaben eineHoehe = m_a.InValues;
    eineHoehe[geH1] = 1;
    float sum = 0;
    for (const QString& fa : m_a.Grundform.FA) {
        TGeoFormel f;
        QString formula;
        float length = 0;
        if (rechne(fa, 6, QLatin1Char('a'), 0, false, eineHoehe, f, formula, length))
            sum += length;
    }
    return sum;
}

// Writes to the current row of FlaechenTabelle, the element made last. With assign the result
// replaces the area, otherwise it is added; the sheet line is appended in both cases. A negative
// orientation or tilt leaves that field alone.
void TGeoLauf::addArea(float result, const QString& line, bool assign, int ausrichtung, double neigung)
{
    TMemTable& f = m_set.FlaechenTabelle;
    f.Edit();
    // Summed in single precision, as the sheet shows the parts.
    const float area = assign ? result : float(num(f, "Flaeche")) + result;
    field(f, "Flaeche").SetAsFloat(double(area));
    TField& memo = field(f, "FMemo");
    memo.SetAsString(memo.AsString() + line);
    field(f, "MemoUsed").SetAsBoolean(true);
    if (ausrichtung >= 0)
        field(f, "Ausrichtung").SetAsInteger(ausrichtung);
    if (neigung >= 0)
        field(f, "Neigung").SetAsFloat(neigung);
    f.Post();
}

void TGeoLauf::Run()
{
    // A table supplied with the answers is used further, so kinds and their constructions carry
    // over from an earlier section.
    if (!m_a.Bauteile)
        m_a.Bauteile = GeoAssiBauteilTabelle(m_doc);
    const QString abschnitt = m_a.Abschnitt;
    const TGeoDachform& dach = m_a.Dach;
    const TGeoGrundform& form = m_a.Grundform;
    const bool beheizt = m_a.Unten == guBeheizt;
    // Reads the answers at each call, so it sees the h6 that the pitch sets below.
    const auto h = [&](int input) { return m_a.InValues[std::size_t(input)]; };
    float result = 0;
    QString line;

    // The roof height follows the pitch, whoever filled in the answers.
    if (GeoAssiHatNeigung(dach)) {
        // Checked before anything is written to the project tables.
        const QString message = setzeNeigung(m_a, h(geDN), m_a.Texte[geDN]);
        if (!message.isEmpty())
            EGUIException::Throw(message);
    }

    // 1 Parameters.
    if (m_a.UseParameter && m_env.ParameterUebernahme)
        m_env.ParameterUebernahme(GeoAssiParameter(m_a));

    // 2 to 4 The zone's volume.
    TMemTable& zonen = m_set.ZonenTabelle;
    // Marks the zone's row, so that later steps can return to it wherever the cursor has moved.
    TBookmark zone{};
    // A zone whose volume is already a sheet (an earlier section, the user's own lines) gets the
    // section added; a volume typed by hand gives way to the section's, or the zone would count
    // the building twice.
    bool abschnittDazu = false;
    {
        TDetachedChange volumeChange(field(zonen, "Volumen"));
        QString zoneName;
        for (const TRowRef& r : zonen.Rows(rsAllRows))
            if (r.AsInteger(zonen.FieldIndex(QStringLiteral("ID"))) == m_a.IDZ)
                zoneName = r.AsString(zonen.FieldIndex(QStringLiteral("Bezeichnung")));
        if (zoneName.isEmpty() || !zonen.Locate(QStringLiteral("Bezeichnung"), zoneName))
            EGUIException::Throw(S("Die Zone des Gebäudeabschnitts ist nicht vorhanden."));
        zone = zonen.GetBookmark();
        // Read before the first volume is added, because addVolume sets this very flag. The ground
        // area and perimeter further down follow the same decision.
        abschnittDazu = flag(zonen, "VMemoUsed");
        const double grossBefore = num(zonen, "Volumen"), airBefore = num(zonen, "LVolumen");
        // Only an air volume above 0 that does not come from its own sheet counts as typed.
        const bool airTyped = !flag(zonen, "LMemoUsed") && airBefore > 0;
        // The typed volume and an unused sheet text go with the section's first line only, so a
        // section without a volume leaves them.
        bool ersetzen = !abschnittDazu;
        // Example: with 500 m³ typed by hand, parts of 216 and 60 m³ lead to 216 and then 276.
        // With 500 m³ from a sheet they lead to 716 and 776.
        const auto addVolume = [&](float v, const QString& l) {
            zonen.Edit();
            const float before = ersetzen ? 0.0f : float(num(zonen, "Volumen"));
            field(zonen, "Volumen").SetAsFloat(double(before + v));
            TField& memo = field(zonen, "VMemo");
            memo.SetAsString((ersetzen ? QString() : memo.AsString()) + l);
            field(zonen, "VMemoUsed").SetAsBoolean(true);
            zonen.Post();
            ersetzen = false;
        };
        // Every height that lies over the whole floor plan: the storeys, the knee wall when there
        // is a roof space, and basement and plinth when the basement is heated. Each is combined
        // with each part of the plan, so a sheet line holds one part at one height.
        QList<int> heights{geH1, geH2, geH3, geH4};
        if (dach.VDachraum)
            heights << geH5;
        if (beheizt)
            heights << geH7 << geH8;
        for (int n = 0; n < 4; ++n)
            for (int height : heights)
                if (h(height) > 0.01f &&
                    eval(form.FAG[std::size_t(n)], 5, QLatin1Char('0'), height, true, result, line,
                         S("Volumen %1 Höhe %2 %3").arg(abschnitt, GeoAssiEingabeName(height)).arg(n + 1)))
                    addVolume(result, line);
        // The roof-space description keeps its trailing blank before the number.
        if (dach.VDachraum)
            for (int n = 0; n < 4; ++n)
                if (eval(dach.VD[std::size_t(n)], 6, QLatin1Char('0'), 0, false, result, line,
                         S("Volumen %1 Dachraum  %2").arg(abschnitt).arg(n + 1)))
                    addVolume(result, line);
        // An air volume typed by hand lies inside the gross volume it was typed for: it follows the
        // new gross volume in the share the user gave it, or it would stand for the old building
        // (and stop the calculation once it is above the new gross volume).
        if (!zonen.GotoBookmark(zone))
            EGUIException::Throw(S("Die Zone des Gebäudeabschnitts ist nicht vorhanden."));
        const double grossAfter = num(zonen, "Volumen");
        if (airTyped && grossBefore > 0.01 && std::abs(grossAfter - grossBefore) > 1e-6) {
            // Example: 400 m³ of air in 500 m³ gross becomes 600 m³ at 750 m³ gross. The condition
            // above rules out a division by zero and leaves the air volume alone when the gross
            // volume has not changed.
            const double air = airBefore * grossAfter / grossBefore;
            zonen.Edit();
            field(zonen, "LVolumen").SetAsFloat(air);
            zonen.Post();
            MOut(S("Geometrieassistent: Das Luftvolumen der Zone \"%1\" folgt dem neuen Bruttovolumen im bisherigen "
                   "Verhältnis: %2 m³ statt %3 m³.")
                     .arg(zoneName, FormatFloat(air, 1), FormatFloat(airBefore, 1)),
                 moHint);
        }
        // The section's faces are outer dimensions: the net floor area inside the walls is not
        // among what the assistant knows, so the user is told where it is still missing.
        if (num(zonen, "ANGF") <= 0.01)
            MOut(S("Geometrieassistent: Die Nettogrundfläche der Zone \"%1\" ist nicht eingegeben; der Assistent "
                   "ermittelt sie nicht aus den Außenmaßen. Bitte auf der Seite \"Zonen\" eingeben.")
                     .arg(zoneName),
                 moHint);
    }

    // Stays in force to the end of the run, so none of the area writes below sets off the handler
    // for typed areas.
    TDetachedChange areaChange(field(m_set.FlaechenTabelle, "Flaeche"));
    const auto numbered = [](const QString& text, int n) { return text + QLatin1Char(' ') + QString::number(n); };
    const auto ori = [&](int j) { return m_a.Ori2[std::size_t(j)]; };
    const auto oriName = [&](int j) { return GeoAssiOrientierungsName(ori(j)); };

    // 6 Lower closure.
    anlegen(1);
    // A single element collects all parts of the floor plan: the parts add up, the tilt is set to
    // 0 and no orientation is written.
    element();
    for (int n = 0; n < 4; ++n)
        if (eval(form.FAG[std::size_t(n)], 5, QLatin1Char('0'), 0, false, result, line,
                 numbered(S("Grundfläche ") + abschnitt, n + 1)))
            addArea(result, line, false, -1, 0);
    // The zone's B' for the ground after DIN EN ISO 13370 from this slab's area and the section's
    // perimeter, which the calculation needs for every lower closure the assistant makes. Like the
    // volume, a section added to a zone adds its slab to the zone's.
    {
        // The slab is still the current row of FlaechenTabelle here, so this has to come before
        // the next element is made.
        const float slab = float(num(m_set.FlaechenTabelle, "Flaeche"));
        const float perimeter = umfang();
        if (!zonen.GotoBookmark(zone))
            EGUIException::Throw(S("Die Zone des Gebäudeabschnitts ist nicht vorhanden."));
        const float aBoden = abschnittDazu ? float(num(zonen, "ABoden")) + slab : slab;
        const float pBoden = abschnittDazu ? float(num(zonen, "PBoden")) + perimeter : perimeter;
        zonen.Edit();
        field(zonen, "ABoden").SetAsFloat(double(aBoden));
        field(zonen, "PBoden").SetAsFloat(double(pBoden));
        double b = 0;
        // BBoden is written only when GroundSlabB yields a width; otherwise the zone keeps its old
        // value.
        if (GroundSlabB(aBoden, pBoden, 1, b))
            field(zonen, "BBoden").SetAsFloat(b);
        zonen.Post();
    }

    // 7 Basement walls and plinth.
    if (beheizt) {
        anlegen(2);
        // The basement walls form one element without orientation, to which each façade adds its
        // part. The wall character 'g' puts h7 in the place of 'x'.
        element();
        for (int n = 0; n < 4; ++n)
            if (eval(form.FA[std::size_t(n)], 6, QLatin1Char('g'), 0, false, result, line,
                     numbered(S("Abwicklung Kellerwände ") + abschnitt, n + 1)))
                addArea(result, line, false);
        if (m_a.Haken[geH8]) {
            anlegen(3);
            for (int j = 0; j < 4; ++j) {
                // The plinth faces outdoors and is split by orientation, so every façade gets its
                // own element; 'h' stands for h8.
                element(oriName(j));
                if (eval(form.FA[std::size_t(j)], 6, QLatin1Char('h'), 0, false, result, line,
                         numbered(S("Ansicht Gebäudesockel ") + abschnitt + QLatin1Char(' ') + oriName(j), j + 1)))
                    addArea(result, line, true, ori(j));
            }
        }
    }

    // 8 Storey walls.
    QList<int> walls{geH1, geH2, geH3, geH4};
    if (dach.VDachraum)
        walls << geH5;
    for (int height : walls) {
        if (h(height) <= 0.01f)
            continue;
        // Height, kind and wall character run in step. Example: h3 gives storey 2, kind 6
        // ("Außenwand 3") and the character 'c', which GeoAssiVarIndex turns into 12, the input h3
        // again. h5 gives kind 8, the knee wall.
        const int storey = height - geH1;  // 0 … 4
        anlegen(4 + storey);
        const QChar wallChar = QLatin1Char(char('a' + storey));
        for (int j = 0; j < 4; ++j) {
            element(oriName(j));
            if (eval(form.FA[std::size_t(j)], 6, wallChar, 0, false, result, line,
                     numbered(S("Ansicht Fassade ") + abschnitt + QLatin1Char(' ') + oriName(j), j + 1)))
                addArea(result, line, true, ori(j));
        }
    }

    // 9 Gable walls.
    if (dach.VDachraum) {
        anlegen(11);
        for (int j = 0; j < 4; ++j) {
            // Tests whether this side has a gable at all before an element is made. As the
            // evaluation below splits the same field in the same way, it cannot return false, and
            // result and line are fresh.
            TGeoFormel probe;
            if (!GeoAssiFormel(dach.FG[std::size_t(j)], 6, QLatin1Char('0'), probe))
                continue;
            element(oriName(j));
            eval(dach.FG[std::size_t(j)], 6, QLatin1Char('0'), 0, false, result, line,
                 numbered(S("Giebelwand ") + abschnitt + QLatin1Char(' ') + oriName(j), j + 1));
            addArea(result, line, true, ori(j));
        }
    }

    // 10 Sloped roof: one element per plane, tilted by the pitch and facing the façade below
    // its eaves. A plane without pitch is horizontal and has no orientation.
    if (dach.FDach) {
        anlegen(9);
        // Read after the pitch was checked at the start of the run; a roof form without a pitch
        // formula counts as horizontal.
        const float neigung = GeoAssiHatNeigung(dach) ? h(geDN) : 0.0f;
        for (int j = 0; j < 4; ++j) {
            TGeoFormel probe;
            if (!GeoAssiFormel(dach.FD[std::size_t(j)], 6, QLatin1Char('0'), probe))
                continue;
            // Code 0 is "hori."; it is written to the element too, since addArea skips only
            // negative codes.
            const int code = neigung > 0 ? ori(j) : 0;
            const QString name = GeoAssiOrientierungsName(code);
            element(name);
            eval(dach.FD[std::size_t(j)], 6, QLatin1Char('0'), 0, false, result, line,
                 numbered(S("Dachfläche ") + abschnitt + QLatin1Char(' ') + name, j + 1));
            addArea(result, line, true, code, double(neigung));
        }
    }

    // 11 Top closure over the whole floor area.
    if (dach.Flachdach) {
        // Uses the floor area formulas of the plan, like the lower closure, and so gets the same
        // area.
        anlegen(10);
        element();
        for (int n = 0; n < 4; ++n)
            if (eval(form.FAG[std::size_t(n)], 5, QLatin1Char('0'), 0, false, result, line,
                     numbered(S("Grundfläche Flachdach") + abschnitt, n + 1)))
                addArea(result, line, false, -1, 0);
    }

    // 12 Ceiling to the collar-beam loft.
    if (dach.FSpitzboden) {
        // The same kind as for the flat roof. Should a roof form set both flags, the second call
        // finds the existing row and the elements share a construction.
        anlegen(10);
        element();
        for (int n = 0; n < 4; ++n)
            if (eval(dach.FU[std::size_t(n)], 6, QLatin1Char('0'), 0, false, result, line,
                     numbered(S("Grundfläche Spitzboden") + abschnitt, n + 1)))
                addArea(result, line, false, -1, 0);
    }
}

}  // namespace

// Runs without any dialog, so the answers may also be filled in by code. An exception from the run
// skips the undo entry.
void GeoAssiRun(TProjektDokument& doc, TGeoAssiAntworten& a, TGeoAssiUmgebung& env)
{
    if (!env.parser || !env.bauteilTypen)
        EGUIException::Throw(S("Der Geometrieassistent ist nicht vollständig eingerichtet."));
    // Undo is allowed again only after the run; with the flag still set by Ausfuehren the snapshot
    // would be held back. Ausfuehren restores the caller's setting later.
    TGeoLauf(doc, a, env).Run();
    // 13 One undo entry for the whole run.
    doc.NoUndoFlag = false;
    doc.PushUndoSnapshot(S("Geometrieassistent: neue Bauteile und Volumina;0"));
}

// True only when the wizard was finished and the run went through. A locked project returns false
// without a message, while a project with variants explains itself.
bool TGeoAssiRahmen::Ausfuehren()
{
    const TMemTable& projekt = m_doc.PTabellen->ProjektTabelle;
    if (projekt.Active() && !projekt.IsEmpty() && flag(projekt, "EAWLocked"))
        return false;
    // The run writes to the tables of PrjTabellen[0] alone, so further variants would not receive
    // the new elements.
    if (m_doc.AktiveVariante != 0 || m_doc.VariantenListe.size() > 1) {
        ShowError(S("Es existieren Varianten in diesem Projekt.\r\nDer Assistent kann deshalb nicht mehr angewendet "
                    "werden."));
        return false;
    }
    // Kept so that the flags return to the caller's state and not simply to false.
    const bool noCalc = m_doc.NoCalcFlag;
    const bool noUndo = m_doc.NoUndoFlag;
    bool done = false;
    // Open edits are completed first, before the controls are detached and the run moves the
    // cursors.
    m_doc.PostAllTables();
    m_doc.DisableTableControls();
    m_doc.NoCalcFlag = true;
    m_doc.NoUndoFlag = true;
    try {
        TGeoAssiAntworten answers;
        answers.UseParameterEnabled = true;
        // Taking the dimensions over as parameters is offered only while no parameter has a value:
        // an entry such as "h1=2,8" rules it out, "h1=" does not.
        for (const QString& entry : m_doc.ParameterListe) {
            const qsizetype eq = entry.indexOf(QLatin1Char('='));
            if (eq >= 0 && !entry.mid(eq + 1).trimmed().isEmpty())
                answers.UseParameterEnabled = false;
        }
        // Without a wizard, or when it is cancelled, nothing is written, and the steps after the
        // try block still run.
        if (Wizard && Wizard(answers)) {
            // The wizard's choice is overruled when the parameters are already in use.
            if (!answers.UseParameterEnabled)
                answers.UseParameter = false;
            GeoAssiRun(m_doc, answers, m_env);
            done = true;
        }
    } catch (const EAbort&) {
    } catch (const EBaseException& e) {
        // A failure is shown and not passed on, so that the controls and flags below are restored
        // on every path.
        ShowError(e.Message());
    } catch (const std::exception& e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    }
    // Whatever happened: controls back, the flags as they were, one calculation.
    m_doc.EnableTableControls();
    m_doc.NoCalcFlag = noCalc;
    m_doc.NoUndoFlag = noUndo;
    try {
        // Comes after the flags are restored, as NoCalcFlag was set for the run. An error here is
        // reported, but the return value still tells whether the section was built.
        m_doc.CalcProjekt_Navigator(m_doc.AktiveVariante, calcAll, false, calcLCAAll);
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
    return done;
}
