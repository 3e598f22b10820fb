/*
 * Creates a batch of windows from a window shape and the dimensions entered for it. The shape
 * table is loaded from a text file, FaFormeln splits its formula columns into input bindings and
 * expressions, and FaBerechnen evaluates them into numbers and sheet lines. FensterAssiEinfuegen
 * does this once, then writes the same results into one new window per real element row, with
 * orientation, build-up and Uw. FaZeilenPruefen belongs before the run, because it checks the
 * names and counts that the run takes as given. Undo recording is suspended during the run and one
 * snapshot covers all new windows.
 */
#include "envelope/FensterAssistent.h"

#include "envelope/Fenster.h"
#include "model/ProjektDokument.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "sheet/Parser.h"
#include "sheet/Spread.h"

#include <QFileInfo>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

TField& field(TMemTable& t, const char* name) { return t.FieldByName(S(name)); }
// A missing column and a null value both read as 0, so callers can add to the result without
// checking first.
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

// A bound value worth showing in the sheet: "%.3f", else empty.
QString wertText(int bindung, float wert)
{
    // An unbound variable stays blank even if it has a value. A bound one stays blank up to
    // 0.00001 in size, while 0.0004 is still printed, as zero to three decimals.
    return bindung > 0 && std::fabs(wert) > 0.00001f ? FormatFloat(wert, 3) : QString();
}

// Rows whose element is a real one; identities up to 3 are the pseudo-entries of the lists.
bool mitBauteil(int id) { return id > 3; }

}  // namespace

// --- Window shapes --------------------------------------------------------------------------

QString FTypColumns()
{
    // The names F1 to F16 matter beyond this table: FaFormeln looks the columns up by them, and
    // the number decides in FaZiel which window field receives the result.
    QString columns = S("`Nr` int; `Name` text 60; `Bild` blob; `Memo` memo; `b` bool = True; `h1` bool = True; "
                        "`h2` bool = False; `h3` bool = False; `d1` bool = True; `d2` bool = True; "
                        "`d3` bool = True; `d4` bool = True; `aa` bool = False");
    for (int n = 1; n <= 16; ++n)
        columns += QStringLiteral("; `F%1` text %2").arg(n).arg(n == 3 || n == 11 ? 60 : 80);
    return columns;
}

QString FTypDateiPfad() { return ResolveFileNoCase(AppPaths().ResPath, QStringLiteral("ftyp.adb")); }

void LoadFTypTable(TMemTable& table, const QString& path)
{
    // Checked before the table is closed, so a missing file leaves its present content alone.
    if (!QFileInfo::exists(path))
        EFileError::ThrowFmt(S("Die Datei der Fensterformen \"%1\" fehlt."), path);
    table.Close();
    table.SetFields(FTypColumns());
    table.Open();
    try {
        LoadTableFromCsvFile(table, path, CsvFormatProjectTables());
    } catch (const ECsvError& e) {
        // Turns the reader's error into the same error type as a missing file, so callers handle
        // one type and the message names the path.
        EFileError::ThrowFmt(S("Die Datei der Fensterformen \"%1\" kann nicht gelesen werden: %2"), path, e.Message());
    }
    table.AddIndex(QStringLiteral("Nr"), QStringLiteral("Nr"));
    table.SetIndexName(QStringLiteral("Nr"));
    // Comes last, since the rows and the index have to be in place before the table is locked.
    table.SetReadOnly(true);
    table.First();
}

const std::array<const char*, 8>& FaMassFelder()
{
    static const std::array<const char*, 8> names = {"b", "h1", "h2", "h3", "d1", "d2", "d3", "d4"};
    return names;
}

// Width of a sloping frame member, measured vertically: d1 divided by the cosine of the slope
// between h1 and h2 over the width b. With b = 4, h1 = 1, h2 = 4 and d1 = 0.1 the slope is 0.75,
// its cosine 0.8 and the result 0.125. Equal heights give d1 itself.
float FaSchraegRahmen(float b, float h1, float h2, float d1)
{
    if (b <= 0)
        return 0;
    const double c = std::cos(std::atan((double(h2) - h1) / b));
    // A nearly vertical slope has a cosine close to 0; the limit gives 0 there instead of a huge
    // quotient.
    const double w = c > 1e-9 ? d1 / c : 0.0;
    return std::isfinite(w) ? float(w) : 0.0f;
}

// Splits a formula text into six binding digits, one separator and the expression. "130000 X*Y"
// binds X to input 1 and Y to input 3, leaves the other four letters unbound and gives "X*Y". A
// return of false can leave formel partly filled, so use it only after true.
bool ReadFaFormel(int nr, const QString& text, TFaFormel& formel)
{
    // Six digits, the separator and at least one character of expression make 8 the shortest
    // usable text.
    if (text.trimmed().isEmpty() || text.size() < 8)
        return false;
    formel.nr = nr;
    for (int k = 0; k < 6; ++k) {
        const QChar c = text.at(k);
        if (!c.isDigit() || c.digitValue() > 9)
            return false;
        formel.bindung[std::size_t(k)] = c.digitValue();
    }
    // Position 6 is skipped unchecked, so any single character can act as the separator.
    formel.text = text.mid(7).trimmed();
    return !formel.text.isEmpty();
}

// The result runs in ascending column order, and unusable columns are left out. Each entry carries
// its own column number, because its list position no longer tells it once a column has been
// skipped.
QList<TFaFormel> FaFormeln(const TMemTable& ftyp)
{
    QList<TFaFormel> formeln;
    for (int n = 1; n <= 16; ++n) {
        const TField* f = ftyp.FindField(QStringLiteral("F%1").arg(n));
        TFaFormel formel;
        if (f && ReadFaFormel(n, f->AsString(), formel))
            formeln.append(formel);
    }
    return formeln;
}

// Resolves a name in two steps: the letter's place in XYZTUV selects a binding digit, and that
// digit selects the input. With the bindings 1,3,0,0,0,0 the name "y" has place 1, digit 3 and
// reads eingaben[3]. Case does not matter.
void FormelVariable(const std::array<int, 6>& bindung, std::span<const float> eingaben, const QString& name,
                    long double& value, bool& found)
{
    static const QString letters = QStringLiteral("XYZTUV");
    const QString upper = name.toUpper();
    if (upper == QLatin1String("PI")) {
        value = std::numbers::pi_v<long double>;
        found = true;
        return;
    }
    const int k = upper.size() == 1 ? int(letters.indexOf(upper.at(0))) : -1;
    // An unknown name leaves value and found as the caller passed them.
    if (k < 0)
        return;
    const int input = bindung[std::size_t(k)];
    // Digit 0 means unbound, so eingaben[0] can never be reached by a formula. A digit beyond the
    // inputs is treated the same way.
    if (input <= 0 || input >= int(eingaben.size())) {
        value = 0;
        found = false;
        return;
    }
    value = eingaben[std::size_t(input)];
    found = true;
}

void FaGetVar(const std::array<int, 6>& bindung, const TFaEingaben& eingaben, const QString& name, long double& value,
              bool& found)
{
    FormelVariable(bindung, eingaben, name, value, found);
}

// Maps a formula number to the window fields it feeds and to its number within that group. Formula
// 6 is the second window area, formula 12 the second lp length. Several formulas share one target,
// so a caller has to add their results up rather than overwrite.
TFaZiel FaZiel(int nr)
{
    if (nr <= 4)
        return {"RAFlaeche", "RAMemo", "RAMemoUsed", "Rahmenfläche", nr};
    if (nr <= 6)
        return {"Flaeche", "FMemo", "MemoUsed", "Fensterfläche", nr - 4};
    if (nr <= 10)
        return {"lg", "lgMemo", "lgMemoUsed", "Länge", nr - 6};
    if (nr <= 14)
        return {"lp", "lpMemo", "lpMemoUsed", "Länge", nr - 10};
    return {"PAFlaeche", "PAMemo", "PAMemoUsed", "Paneelfläche", nr - 14};
}

// All or nothing: the first formula that fails clears the results, sets fehler and returns false.
// An empty formula list succeeds with no results.
bool FaBerechnen(const QList<TFaFormel>& formeln, const TFaEingaben& eingaben, QList<TFaErgebnis>& ergebnisse,
                 QString& fehler)
{
    ergebnisse.clear();
    for (const TFaFormel& formel : formeln) {
        TMathParser parser;
        // The bindings belong to the formula, so the same letter can stand for different inputs in
        // two formulas; hence a parser and callback for each one.
        parser.OnGetVar = [&formel, &eingaben](TMathParser&, const QString& name, long double& value, bool& found) {
            FaGetVar(formel.bindung, eingaben, name, value, found);
        };
        parser.SetParseString(formel.text);
        parser.Parse();
        const long double result = parser.ParseValue();
        // The limit of 3.0e38 lies just below the largest float, about 3.4e38, so the narrowing to
        // float below cannot overflow.
        if (parser.ParseError() || !std::isfinite(double(result)) || std::fabs(double(result)) > 3.0e38) {
            fehler = S("Die Formel F%1 \"%2\" der Fensterform kann mit den eingegebenen Maßen nicht berechnet "
                       "werden.")
                         .arg(formel.nr)
                         .arg(formel.text);
            ergebnisse.clear();
            return false;
        }
        TFaErgebnis e;
        e.nr = formel.nr;
        e.wert = float(result);
        std::array<float, 6> werte{};
        for (int k = 0; k < 6; ++k) {
            const int input = formel.bindung[std::size_t(k)];
            werte[std::size_t(k)] = input > 0 && input < int(eingaben.size()) ? eingaben[std::size_t(input)] : 0.0f;
        }
        const TFaZiel ziel = FaZiel(formel.nr);
        TSpreadRow row;
        for (int k = 0; k < 6; ++k)
            row[std::size_t(scX + k)] = wertText(formel.bindung[std::size_t(k)], werte[std::size_t(k)]);
        row[scErgebnis] = FormatFloat(e.wert, 3);
        row[scBezeichnung] = S(ziel.label) + QLatin1Char(' ') + QString::number(ziel.nummer);
        row[scFormel] = formel.text;
        // The line break is part of the line, so the run can join the lines of several formulas in
        // one memo by plain appending.
        e.zeile = SheetLineText(row) + QStringLiteral("\r\n");
        ergebnisse.append(e);
    }
    return true;
}

// --- The run ----------------------------------------------------------------------------------

QString FaOrientierungsName(int ausrichtung)
{
    static const char* const names[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
    return ausrichtung >= 0 && ausrichtung <= 9 ? S(names[ausrichtung]) : QString();
}

namespace {

// No value means that no row has this ID; a table without the orientation column gives 0 instead.
// Callers turn the missing row into 9, "keine".
std::optional<int> ausrichtungOf(const TMemTable& flaechen, int id)
{
    const TRowId row = flaechen.Lookup(QStringLiteral("ID"), QVariantList{id});
    if (row == NoRow)
        return std::nullopt;
    const int index = flaechen.FieldIndex(QStringLiteral("Ausrichtung"));
    for (const TRowRef& r : flaechen.Rows(rsAllRows))
        if (r.Id() == row)
            return index >= 0 ? int(r.AsInteger(index)) : 0;
    return std::nullopt;
}

}  // namespace

// One name for each real element row, numbered without gaps. The IDs 5, 0, 9 give two names ending
// in (1) and (2). The run picks them by its count of inserted windows, so both must skip the same
// rows.
QStringList FaFensterNamen(const TFaDaten& d, const TMemTable& flaechen)
{
    QStringList names;
    int n = 0;
    for (std::size_t i = 0; i < d.bauteilID.size(); ++i) {
        if (!mitBauteil(d.bauteilID[i]))
            continue;
        ++n;
        const QString number = QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
        if (d.orientierung)
            names << d.fensterName + QLatin1Char(' ') +
                         FaOrientierungsName(ausrichtungOf(flaechen, d.bauteilID[i]).value_or(9)) + number;
        else
            names << d.fensterName + number;
    }
    return names;
}

// An empty text means the input is acceptable. Every real row needs a count above zero; rows
// without a real element are not looked at, whatever their count.
QString FaZeilenPruefen(const TFaDaten& d, const TMemTable& flaechen, const TMemTable& fenster)
{
    for (std::size_t i = 0; i < d.bauteilID.size(); ++i)
        if (mitBauteil(d.bauteilID[i]) && d.anzahl[i] <= 0)
            return S("Bitte tragen Sie bei \"Anzahl\" mindestens einen Wert größer Null ein.");
    // The table keeps window names unique; a taken one would stop the run half-way.
    const int nameField = fenster.FieldIndex(QStringLiteral("Bauteilname"));
    if (nameField >= 0 && fenster.HasStore())
        for (const QString& name : FaFensterNamen(d, flaechen))
            for (const TRowRef& r : fenster.Rows(rsAllRows))
                if (r.AsString(nameField) == name)
                    return S("Es gibt bereits ein Fenster mit der Bezeichnung \"%1\". Bitte geben Sie eine andere "
                             "Bezeichnung für die Fenster an.")
                        .arg(name);
    return QString();
}

// Tied to the object's lifetime so that the flag is also cleared when an exception leaves the run.
TFaNoUndo::TFaNoUndo(TProjektDokument& doc) : m_doc(doc) { doc.NoUndoFlag = true; }
TFaNoUndo::~TFaNoUndo() { m_doc.NoUndoFlag = false; }

// Returns the name itself if free, otherwise the first free one of "name 1", "name 2" and so on.
// The row with ownID does not count as taken, so an existing build-up can keep its name; -1 is
// passed for a new one.
QString FaFreierAufbauName(const TMemTable& aufbau, const QString& name, int ownID)
{
    const int nameField = aufbau.FieldIndex(QStringLiteral("Bauteilname"));
    const int idField = aufbau.FieldIndex(QStringLiteral("ID"));
    const auto taken = [&](const QString& candidate) {
        if (nameField < 0 || !aufbau.HasStore())
            return false;
        for (const TRowRef& r : aufbau.Rows(rsAllRows))
            if (r.AsString(nameField) == candidate && (idField < 0 || r.AsInteger(idField) != ownID))
                return true;
        return false;
    };
    QString candidate = name;
    for (int n = 1; taken(candidate); ++n)
        candidate = name + QLatin1Char(' ') + QString::number(n);
    return candidate;
}

// Writes into the current row without posting, so the caller must have it in insert or edit state
// and post it.
void FaMaterialwerteSchreiben(TMemTable& aufbau, const TFaVerglasung& v)
{
    field(aufbau, "G").SetAsFloat(v.g);
    field(aufbau, "Ug").SetAsFloat(v.Ug);
    field(aufbau, "Uf").SetAsFloat(v.Uf);
    field(aufbau, "Psig").SetAsFloat(v.Psig);
    field(aufbau, "Up").SetAsFloat(v.Up);
    field(aufbau, "Psip").SetAsFloat(v.Psip);
    field(aufbau, "dU").SetAsFloat(v.dU);
    field(aufbau, "tD65").SetAsFloat(v.tD65);
    field(aufbau, "ENEVGlazingType").SetAsInteger(0);
}

namespace {

// Leaves the new row current; the callers read its ID from there directly afterwards.
void appendAufbau(TProjektDokument& doc, TMemTable& aufbau, const QString& name, const TFaVerglasung& v)
{
    aufbau.Append();
    field(aufbau, "ID").SetAsInteger(doc.GetNewID());
    field(aufbau, "Bauteilname").SetAsString(name);
    FaMaterialwerteSchreiben(aufbau, v);
    aufbau.Post();
}

// The handlers of the fields the run writes, put aside for one window and back on every exit.
class TFensterQuiet {
public:
    explicit TFensterQuiet(TMemTable& fenster)
    {
        for (const char* name : {"Flaeche", "Uw", "Rahmenanteil", "Paneelanteil", "lg", "lp", "AufbauID"})
            m_quiet.emplace_back(std::make_unique<TDetachedChange>(fenster.FieldByName(S(name))));
    }

private:
    std::vector<std::unique_ptr<TDetachedChange>> m_quiet;
};

}  // namespace

// Returns the number of windows inserted. It throws before touching a table if a formula fails;
// later errors are passed on after the open inserts are cancelled. The cursors of fenster and
// aufbau move.
int FensterAssiEinfuegen(TProjektDokument& doc, TMemTable& fenster, TMemTable& flaechen, TMemTable& aufbau,
                         const TFaDaten& d)
{
    QList<TFaErgebnis> ergebnisse;
    QString fehler;
    // The values are the same for every row: a formula that fails stops the run before it starts.
    if (!FaBerechnen(d.formeln, d.eingaben, ergebnisse, fehler))
        EGUIException::Throw(fehler);
    const QStringList names = FaFensterNamen(d, flaechen);
    int inserted = 0;
    int placeholder = 0;
    {
        TFaNoUndo noUndo(doc);
        const auto removePlaceholder = [&] {
            if (placeholder > 0 && aufbau.Locate(QStringLiteral("ID"), QVariantList{placeholder}))
                aufbau.Delete();
            placeholder = 0;
        };
        try {
            for (std::size_t i = 0; i < d.bauteilID.size(); ++i) {
                const int element = d.bauteilID[i];
                if (!mitBauteil(element))
                    continue;
                // Gives the build-up table a temporary row so that it is not empty when the window
                // is appended. Its ID is kept because the row is deleted again at the end, on
                // success as well as on failure.
                if (aufbau.IsEmpty()) {
                    TFaVerglasung standard;
                    standard.g = 0.6f;
                    standard.Ug = 1.1f;
                    standard.Uf = 1.1f;
                    standard.Psig = 0.04f;
                    standard.tD65 = 0.78f;
                    appendAufbau(doc, aufbau, FaFreierAufbauName(aufbau, S("Standardaufbau"), -1), standard);
                    placeholder = integer(aufbau, "ID");
                }
                const int ausrichtung = ausrichtungOf(flaechen, element).value_or(9);
                fenster.Append();
                // Append may already have supplied an ID, which is then kept.
                if (fenster.FieldByName(QStringLiteral("ID")).IsNull())
                    field(fenster, "ID").SetAsInteger(doc.GetNewID());
                field(fenster, "Bauteilname").SetAsString(names.value(inserted));
                field(fenster, "Ausrichtung").SetAsInteger(ausrichtung);
                field(fenster, "Faktor").SetAsInteger(d.anzahl[i]);
                field(fenster, "BauteilNr").SetAsInteger(element);
                {
                    // Covers only the block of writes that depend on each other; the handlers are
                    // back before the window is posted.
                    TFensterQuiet quiet(fenster);
                    if (d.neuerAufbau) {
                        appendAufbau(doc, aufbau, FaFreierAufbauName(aufbau, d.verglasung.name, -1), d.verglasung);
                        field(fenster, "AufbauID").SetAsInteger(integer(aufbau, "ID"));
                    } else {
                        field(fenster, "AufbauID").SetAsInteger(d.aufbauID);
                    }
                    for (const TFaErgebnis& e : ergebnisse) {
                        const TFaZiel ziel = FaZiel(e.nr);
                        field(fenster, ziel.used).SetAsBoolean(true);
                        // Adds up because several formulas feed one field: results of 0.5 and 0.25
                        // from F1 and F2 raise RAFlaeche by 0.75, and its memo gains both lines.
                        // The sum is formed in single precision, like the stored values.
                        field(fenster, ziel.feld).SetAsFloat(double(float(num(fenster, ziel.feld)) + e.wert));
                        TField& memo = field(fenster, ziel.memo);
                        memo.SetAsString(memo.AsString() + e.zeile);
                    }
                    // The shares and Uw are computed from the window row itself, so they follow
                    // the areas, the lengths and AufbauID. CalcUW2 finds the build-up through that
                    // ID.
                    field(fenster, "Paneelanteil").SetAsFloat(CalcPA(&fenster));
                    field(fenster, "Rahmenanteil").SetAsFloat(CalcRA(&fenster));
                    field(fenster, "UwMemoUsed").SetAsBoolean(true);
                    field(fenster, "Uw").SetAsFloat(CalcUW2(&fenster, &aufbau));
                    field(fenster, "HFe").SetAsFloat(d.eingaben[2]);
                }
                fenster.Post();
                ++inserted;
            }
        } catch (...) {
            // Unfinished rows are dropped first, because removing the placeholder moves the
            // build-up cursor.
            if (fenster.State() == dsInsert)
                fenster.Cancel();
            if (aufbau.State() == dsInsert)
                aufbau.Cancel();
            removePlaceholder();
            throw;
        }
        removePlaceholder();
    }
    // Placed after the block so that the undo flag is already cleared. The whole run becomes a
    // single undo step, and a run without windows adds none.
    if (inserted > 0)
        doc.PushUndoSnapshot(QStringLiteral("Fensterassistent: neue Fenster;0"));
    return inserted;
}
