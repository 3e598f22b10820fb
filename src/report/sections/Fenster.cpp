/*
 * Writes the windows of a project into the report, in two forms. WriteFenster prints how each
 * U-value comes about: from a standard window's geometry, from the window's own geometry, or as a
 * flat value. WriteFenstertext prints a table with the properties of each window, followed by its
 * area and count sheets. Both walk the tables with JedeZeile, and the small field readers work on
 * whatever row is current. The cursors of FensterTabelle and FAufbauTabelle are therefore shared
 * state, and a build-up must be positioned before it is read.
 */
#include "report/sections/Fenster.h"

#include "report/Ausgabe.h"
#include "report/Rechenblatt.h"
#include "report/sections/BauteilPhysik.h"

#include "envelope/FensterDaten.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"

#include <cmath>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// Gives null for an inactive or empty table, so the readers below test the pointer before using
// it.
const TField* Feld(const TMemTable& t, const char* name)
{
    return t.Active() && !t.IsEmpty() ? t.FindField(Q(name)) : nullptr;
}
// The readers never fail on missing data: no table, no field or a null value gives an empty text,
// 0 or false. A caller cannot tell a stored 0 from a missing one.
QString Text(const TMemTable& t, const char* name)
{
    const TField* f = Feld(t, name);
    return f && !f->IsNull() ? f->AsString() : QString();
}
double Zahl(const TMemTable& t, const char* name)
{
    const TField* f = Feld(t, name);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
// Rounds to the nearest whole number instead of cutting off, so 1.9999 read from a float field
// becomes 2.
int Ganz(const TMemTable& t, const char* name) { return int(std::lround(Zahl(t, name))); }
bool Ja(const TMemTable& t, const char* name)
{
    const TField* f = Feld(t, name);
    return f && !f->IsNull() && f->AsBoolean();
}

void Zelle(TfrmAusgabe& a, int col, int row, const char* format, const TFmtArgs& args)
{
    a.MoveToCell(col, row);
    a.TAddF(Q(format), args);
}
void Kopf(TfrmAusgabe& a, int col, int row, const char* text)
{
    a.MoveToCell(col, row);
    a.TAdd(Q(text));
}

// The position is the stored orientation code, which does not follow the compass: 2 is "SO", 3 is
// "SW", 4 is "O". Codes outside 0 to 9 give an empty text.
const char* const kOrientierung[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
QString Orientierung(int ori) { return ori >= 0 && ori <= 9 ? Q(kOrientierung[ori]) : QString(); }

// One step per window, as a whole-number share of 10000: a BGaugeInc of 8 gives 1250. The lower
// bound of 1 prevents a division by zero.
void Schritt(TfrmAusgabe& a) { a.IncGauge(10000 / std::max(1, a.BGaugeInc)); }

// Collects the row ids first and only then calls f, with the row made current each time. f may
// thus move the cursor of t without rows being skipped or repeated. A return inside f ends just
// that row, not the loop.
template <class F>
void JedeZeile(TMemTable& t, F&& f)
{
    if (!t.Active())
        return;
    QList<TRowId> ids;
    for (t.First(); !t.Eof(); t.Next())
        ids << t.CurrentRowId();
    for (TRowId id : ids) {
        t.GotoBookmark(id);
        f();
    }
}

// Describes one calculation sheet that a window or a build-up may carry. Memo and Flag are field
// names, looked up in the table handed to Blaetter, so the same description serves both tables.
struct TBlatt {
    const char* Memo;
    const char* Flag;
    const char* Caption;
    const char* Format;
    // Start of the report table's name; Blaetter appends the suffix. The prefixes differ so that
    // several sheets of one window do not share a name.
    const char* Prefix;
    const char* Sum;
};

// Prints the sheets in the order of the list, and only those whose flag is set; the memo text
// itself is not checked. With uniqueID 7 and window 12 the frame sheet is named TBTRA_7_12.
void Blaetter(TfrmAusgabe& a, const TMemTable& t, std::initializer_list<TBlatt> sheets, const QString& suffix)
{
    for (const TBlatt& b : sheets)
        if (Ja(t, b.Flag))
            InsertCalcTable(a, Text(t, b.Memo), Q(b.Caption), Q(b.Format), Q(b.Prefix) + suffix, Q(b.Sum));
}

const TBlatt kRA{"RAMemo", "RAMemoUsed", "Flächen-Berechnung Rahmenfläche:", "%.2n m²", "TBTRA_", "Gesamtfläche"};
const TBlatt kBR{"BRMemo", "BRMemoUsed", "Flächen-Berechnung Blendrahmen:", "%.2n m²", "TBTBR_", "Gesamtfläche"};
const TBlatt kFR{"FRMemo", "FRMemoUsed", "Flächen-Berechnung Flügelrahmen:", "%.2n m²", "TBTFR_", "Gesamtfläche"};
const TBlatt kPA{"PAMemo", "PAMemoUsed", "Flächen-Berechnung Paneelfläche:", "%.2n m²", "TBTPA_", "Gesamtfläche"};
const TBlatt kLG{"lgMemo", "lgMemoUsed", "Berechnung der Länge des Glasrandes:", "%.2n m", "TBTLG_", "Gesamtlänge"};
const TBlatt kLP{"lpMemo", "lpMemoUsed", "Berechnung der Länge des Paneelrandes", "%.2n m", "TBTLP_", "Gesamtlänge"};
const TBlatt kAF{"AFMemo", "AFMemoUsed", "Berechnung der Länge der Fensterfuge:", "%.2n m", "TBTAF_", "Gesamtlänge"};

void Pauschal(TfrmAusgabe& a, double uw)
{
    a.TAddF(Q("pauschal eingetragener U-Wert des Fensters (ohne Berechnung):  %.2n W/(m²K)\r"), {FmtArg(uw)});
    a.TAddX();
    a.TAddX();
}

// The current window build-up through the geometry of its standard window.
void WriteStandardfensterUw(TfrmAusgabe& a, qint64 uniqueID)
{
    // Reads the current row of FAufbauTabelle and does not search for it, so the caller must have
    // positioned it.
    TMemTable& fAufbau = a.Tabelle(Q("FAufbauTabelle"));
    TMemTable& fenster = a.Tabelle(Q("FensterTabelle"));
    // Without a calculation there is only the stored value to show, so heading, description and
    // table are left out.
    if (!Ja(fAufbau, "UwMemoUsed")) {
        Pauschal(a, Zahl(fAufbau, "Uw"));
        return;
    }
    a.TFastAddF(11, afsBold, Q("Fenster: %s\r"), {FmtArg(Text(fAufbau, "Bauteilname"))});
    a.TAddX();
    const QString beschreibung = Text(fAufbau, "Description");
    if (!beschreibung.isEmpty()) {
        a.TAdd2(beschreibung);
        a.TAddX();
        a.TAddX();
    }
    TFDaten d;
    GetFData3(fAufbau, d);
    a.TAddB(Q("Berechnung des Wärmedurchgangskoeffizienten Uw aus der Geometrie eines Standardfensters\r"));
    a.TAddX();
    WriteFensterUwTabelle(a, uniqueID, d);
    if (Ganz(fAufbau, "CalcFlaechenType") == 2) {
        // Uses the window's ID, not the build-up's: several windows can share one build-up, and
        // its sheets are then printed once for each of them under different names.
        const QString suffix = QString::number(uniqueID) + Q("_") +
                               (fenster.Active() && !fenster.IsEmpty() ? Text(fenster, "ID") : QString());
        Blaetter(a, fAufbau, {kBR, kFR, kPA, kLG, kLP, kAF}, suffix);
    }
}

} // namespace

// Fills the cells of the template fb1, addressed as column and row, so the positions here must
// match its layout. d has to be filled beforehand; nothing is computed here.
void WriteFensterUwTabelle(TfrmAusgabe& a, qint64 uniqueID, const TFDaten& d)
{
    a.InsertFragment(Q("fb1"));
    a.MoveToTable(Q("FB1vx"), FreierTabellenname(a, Q("FB1_%1_%2").arg(uniqueID).arg(d.ID)));
    // PA is in per cent. At 0.01 or less the window counts as having no panel, and Up, Psip and
    // the panel edge length show a dash instead of a meaningless number.
    const bool paneel = d.PA > 0.01f;
    auto strich = [&a](int col, int row) {
        a.MoveToCell(col, row);
        a.TAdd2(Q("-"));
    };
    Zelle(a, 1, 0, "%.1n W/(m²K)", {FmtArg(double(d.Ug))});
    Zelle(a, 3, 0, "%.3n W/(mK)", {FmtArg(double(d.Psig))});
    if (paneel) {
        Zelle(a, 1, 1, "%.1n W/(m²K)", {FmtArg(double(d.Up))});
        Zelle(a, 3, 1, "%.3n W/(mK)", {FmtArg(double(d.Psip))});
    } else {
        strich(1, 1);
        strich(3, 1);
    }
    Zelle(a, 1, 2, "%.1n W/(m²K)", {FmtArg(double(d.Uf))});
    Zelle(a, 1, 3, "%.0n %%", {FmtArg(double(d.RA))});
    Zelle(a, 3, 3, "%.0n %%", {FmtArg(double(d.PA))});
    Zelle(a, 1, 4, "%.2n m", {FmtArg(double(d.lg))});
    if (paneel)
        Zelle(a, 3, 4, "%.2n m", {FmtArg(double(d.lp))});
    else
        strich(3, 4);
    Zelle(a, 1, 5, "%.2n m²", {FmtArg(double(d.Flaeche))});
    a.MoveToCell(1, 6);
    a.TFastAddF(9, afsBold, Q("%.2n W/(m²K)"), {FmtArg(double(d.Uw))});
    a.GotoTableEnd(true);
    a.TAddX();
}

void WriteFenster(TfrmAusgabe& a, int, qint64 uniqueID)
{
    TMemTable& fenster = a.Tabelle(Q("FensterTabelle"));
    TMemTable& fAufbau = a.Tabelle(Q("FAufbauTabelle"));
    const bool nurBauteile = a.Projekt.Modus == modeGEGElements || a.Projekt.Modus == modeElementsKfW;
    // In the two component modes a project may hold build-ups without any window; then each
    // build-up is printed by itself. As soon as one window exists, the windows lead.
    if (nurBauteile && (!fenster.Active() || fenster.RecordCount() == 0)) {
        JedeZeile(fAufbau, [&] { WriteStandardfensterUw(a, uniqueID); });
    } else {
        JedeZeile(fenster, [&] {
            // Stands before the print check so that windows left out also move the progress on.
            Schritt(a);
            if (!Ja(fenster, "Drucken"))
                return;
            a.TFastAddF(11, afsBold, Q("Fenster: %s\r"), {FmtArg(Text(fenster, "Bauteilname"))});
            a.TAddX();
            // The standard geometry takes precedence: if it is chosen, the window's own
            // calculation and its flat value are ignored.
            if (Ja(fenster, "UseStandardUw")) {
                // Locate makes the window's build-up the current row, which WriteStandardfensterUw
                // relies on.
                if (fAufbau.Active() && fAufbau.Locate(Q("ID"), Ganz(fenster, "AufbauID")))
                    WriteStandardfensterUw(a, uniqueID);
            } else if (Ja(fenster, "UwMemoUsed")) {
                TFDaten d;
                GetFData2(fenster, fAufbau, d);
                a.TAddB(Q("Berechnung des Wärmedurchgangskoeffizienten Uw\r"));
                a.TAddX();
                WriteFensterUwTabelle(a, uniqueID, d);
                Blaetter(a, fenster, {kRA, kPA, kLG, kLP}, QString::number(uniqueID) + Q("_") + Text(fenster, "ID"));
                a.TAddX();
            } else {
                Pauschal(a, Zahl(fenster, "Uw"));
            }
        });
    }
    a.TAddX();
}

void WriteFenstertext(TfrmAusgabe& a, int, qint64 uniqueID)
{
    TMemTable& fenster = a.Tabelle(Q("FensterTabelle"));
    TMemTable& fAufbau = a.Tabelle(Q("FAufbauTabelle"));
    const bool nwg = a.Projekt.PrjMode == prjNWG;
    JedeZeile(fenster, [&] {
        TFDaten d;
        GetFData2(fenster, fAufbau, d);
        // Tells whether the current build-up row really belongs to this window, and so has to come
        // after GetFData2, which is handed both tables. The test for > 0 is needed because a
        // missing ID reads as 0, and two missing IDs would otherwise match.
        const bool aufbau = fAufbau.Active() && !fAufbau.IsEmpty() && Ganz(fAufbau, "ID") == Ganz(fenster, "AufbauID") &&
                            Ganz(fenster, "AufbauID") > 0;
        const QString id = Text(fenster, "ID");
        const QString uid = QString::number(uniqueID);
        a.CreateTable(FreierTabellenname(a, Q("TBT_") + uid + Q("_") + id), 4, 1, {4.0, 4.0, 4.0, 4.0}, false);
        // The title row goes in above the row made by CreateTable, which thereby becomes row 1.
        // That is why row 1 is filled without an insertion, while each later row is inserted
        // first.
        a.InsertRow(0);
        a.MergeRow(0);
        a.MoveToCell(0, 0);
        a.TFastAddF(11, afsBold, Q("Fenster: %s\n"), {FmtArg(d.Fenster.isEmpty() ? Text(fenster, "Bauteilname") : d.Fenster)});
        a.TAddF(Q("Fensteraufbau: %s\n"), {FmtArg(aufbau ? Text(fAufbau, "Bauteilname") : QString())});
        Kopf(a, 0, 1, "Orientierung");
        a.MoveToCell(1, 1);
        a.TAdd2(Orientierung(d.Ori));
        Kopf(a, 2, 1, "Neigung");
        Zelle(a, 3, 1, "%.1n° gegen d. Horizontale", {FmtArg(double(d.Neig))});
        a.InsertRow(2);
        Kopf(a, 0, 2, "Rahmenanteil");
        Zelle(a, 1, 2, "%.1n %%", {FmtArg(double(d.RA))});
        // Without a panel the right half of the row stays empty.
        if (d.PA > 0.0001f) {
            Kopf(a, 2, 2, "Paneelanteil");
            Zelle(a, 3, 2, "%.1n %%", {FmtArg(double(d.PA))});
        }
        a.InsertRow(3);
        Kopf(a, 0, 3, "U|Dg");
        if (d.Ug > 0)
            Zelle(a, 1, 3, "%.2n  W/(m²K)", {FmtArg(double(d.Ug))});
        else
            Kopf(a, 1, 3, "keine Angabe");
        Kopf(a, 2, 3, "U|Dw");
        Zelle(a, 3, 3, "%.2n  W/(m²K)", {FmtArg(double(d.Uw))});
        a.InsertRow(4);
        Kopf(a, 0, 4, "Energiedurchlassgrad g|Df");
        Zelle(a, 1, 4, "%1.2f", {FmtArg(double(d.g))});
        // |D stands before every single character of an index, so a longer index repeats it.
        Kopf(a, 2, 4, "Sonnenschutz g|Dt|Do|Dt");
        // Without a matching build-up the current row may belong to another window, so its
        // SolarProtection must not count.
        if (Zahl(fAufbau, "SolarProtection") < 1 || !aufbau)
            Kopf(a, 3, 4, "kein Sonnenschutz");
        else
            Zelle(a, 3, 4, "%1.2f", {FmtArg(double(d.gtot))});
        a.InsertRow(5);
        Kopf(a, 0, 5, "Verschattung F|Ds|D,|DW|Di|Dn|Dt|De|Dr");
        Zelle(a, 1, 5, "%1.2f", {FmtArg(double(d.z))});
        if (nwg) {
            Kopf(a, 2, 5, "Verschattung F|Ds|D,|DS|Do|Dm|Dm|De|Dr");
            Zelle(a, 3, 5, "%1.2f", {FmtArg(double(d.zSo))});
        }
        a.InsertRow(6);
        Kopf(a, 0, 6, "Abminderungsfaktor F|Dv");
        Zelle(a, 1, 6, "%1.2f", {FmtArg(double(d.f))});
        if (nwg) {
            Kopf(a, 2, 6, "Transmissionsgrad |St|DD|D6|D5");
            Zelle(a, 3, 6, "%1.2f", {FmtArg(double(d.tD65))});
        }
        a.InsertRow(7);
        Kopf(a, 0, 7, "Zone innen");
        a.MoveToCell(1, 7);
        a.TAdd2(ZonenName(a, d.ZoneVon));
        Kopf(a, 2, 7, "Zone außen");
        a.MoveToCell(3, 7);
        a.TAdd2(ZonenName(a, d.ZoneZu));
        // o is the last row filled so far. It becomes 8 when the factor sentence takes a row, and
        // the area row below is placed from it.
        int o = 7;
        const int faktor = Ganz(fenster, "Faktor");
        if (faktor != 1) {
            a.InsertRow(8);
            a.MergeCell(0, 8);
            a.MergeCell(0, 8);
            Zelle(a, 0, 8, "Dieses Fenster wird %d-mal berücksichtigt.", {FmtArg(faktor)});
            o = 8;
        }
        // Only a build-up whose areas were entered as sheets (the same type 2 as in
        // WriteStandardfensterUw) can supply the area sheet; otherwise the window's own is used.
        const bool standard = Ja(fenster, "UseStandardUw") && aufbau && Ganz(fAufbau, "CalcFlaechenType") == 2;
        const TMemTable& blatt = standard ? fAufbau : fenster;
        if (Ja(blatt, "MemoUsed")) {
            // The sheet is a table of its own, so the property table has to be left first.
            a.GotoTableEnd(true);
            InsertCalcTable(a, Text(blatt, "FMemo"), Q("Flächen-Berechnung:"), Q("%.2n m²"), Q("TBTF_") + uid + Q("_") + id,
                            Q("Gesamtfläche"));
        } else {
            // Leaves one empty row before the area: the area is in row 9, or in row 10 if the
            // factor sentence is present.
            a.InsertRow(o + 1);
            a.InsertRow(o + 2);
            Kopf(a, 0, o + 2, "Fläche");
            Zelle(a, 1, o + 2, "%.2n m²", {FmtArg(double(d.Flaeche))});
            a.GotoTableEnd(true);
        }
        // Independent of the area sheet; both branches above have already left the property table.
        if (Ja(fenster, "FaktorMemoUsed"))
            InsertCalcTable(a, Text(fenster, "FaktorMemo"), Q("Berechnung Anzahl Fenster:"), Q("%.0f"),
                            Q("TBTFAnz_") + uid + Q("_") + id, Q("Stück"));
        a.TAddX();
        Schritt(a);
    });
}
