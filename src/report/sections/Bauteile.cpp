/*
 * Prints the forms for opaque components by walking the report's tables row by row and filling
 * named tables cell by cell. The constructions come from the cursor of the report's AufbauTabelle:
 * BerechneAufbau reads the row there, runs the calculation and hands the result back in a
 * TBTDaten, from which the writers take names, IDs and values. That cursor is shared state, so a
 * row must be current before a helper that reads it is called. The element form works on two sets
 * of tables, the report's for the texts and the variant's calculation tables for the values, and
 * brings both to the same element first. RegisterBauteilFormulare connects the writers to the
 * report's dispatch.
 */
#include "report/sections/Bauteile.h"

#include "report/Ausgabe.h"
#include "report/Rechenblatt.h"
#include "report/WohnBaustein.h"
#include "report/figures/GlaserDiagramm.h"
#include "report/sections/BauteilPhysik.h"
#include "report/sections/Fenster.h"

#include "envelope/BauteilRechnung.h"
#include "envelope/BuildUpTables.h"
#include "envelope/Btcalc.h"
#include "envelope/Figure.h"
#include "model/LayerText.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"

#include <QImage>

#include <memory>
#include <optional>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// Gives nullptr for a closed table. Text, Zahl and Ja test the pointer as well as the null flag,
// so a value that is not there reads as an empty string, 0 or false.
const TField* Feld(const TMemTable& t, const char* name) { return t.Active() ? t.FindField(Q(name)) : nullptr; }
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
// Goes through the floating-point reader and rounds to the nearest integer. A null field becomes
// 0, so a construction without a Bauteiltyp is not taken for type 99.
int Ganz(const TMemTable& t, const char* name) { return int(std::lround(Zahl(t, name))); }
bool Ja(const TMemTable& t, const char* name)
{
    const TField* f = Feld(t, name);
    return f && !f->IsNull() && f->AsBoolean();
}

// Takes a format with its arguments, while Zelle2 takes finished text. Names typed by the user go
// through Zelle2 or in as arguments, so that a percent sign in them is not read as a conversion.
void Zelle(TfrmAusgabe& a, int col, int row, const QString& format, const TFmtArgs& args)
{
    a.MoveToCell(col, row);
    a.TAddF(format, args);
}
void Zelle2(TfrmAusgabe& a, int col, int row, const QString& text)
{
    a.MoveToCell(col, row);
    a.TAdd2(text);
}
// A caption with the report's markup.
void Kopf(TfrmAusgabe& a, int col, int row, const char* text)
{
    a.MoveToCell(col, row);
    a.TAdd(Q(text));
}

// The position in the array is the orientation code, 0 for "hori." up to 9 for "keine". The upper
// bound in Orientierung must grow together with the list; a code outside it gives an empty text.
const char* const kOrientierung[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
QString Orientierung(int ori) { return ori >= 0 && ori <= 9 ? Q(kOrientierung[ori]) : QString(); }

// One row's share of a gauge of 10000 units: with BGaugeInc at 40 each row adds 250. The lower
// bound of 1 avoids a division by zero.
void Schritt(TfrmAusgabe& a) { a.IncGauge(10000 / std::max(1, a.BGaugeInc)); }

// The rows of a report table in its order; the cursor is positioned on each in turn.
template <class F>
void JedeZeile(TMemTable& t, F&& f)
{
    // A closed table counts as one without rows, so the callback is not called.
    if (!t.Active())
        return;
    // The row IDs are collected before the first callback, so a callback may move the cursor of
    // this table without rows being skipped or visited twice. A return inside a callback only ends
    // the current row.
    QList<TRowId> ids;
    for (t.First(); !t.Eof(); t.Next())
        ids << t.CurrentRowId();
    for (TRowId id : ids) {
        t.GotoBookmark(id);
        f();
    }
}

// In these two modes WriteBauteil tells WriteBauteilPhysik to leave out the heat capacity.
bool ModusOhneWaermekapazitaet(const TProjektDokument& doc)
{
    return doc.Modus == modeGEGElements || doc.Modus == modeElementsKfW;
}

// Keeps the catalogue readers alive for the length of a calculation. Catalogue() hands out a
// pointer to the LifeCycle member, so this object has to outlive the catalogue made from it.
struct TKatalogQuellen {
    TCatalogueMaterials Materialien;
    std::optional<TQNGMaterialTable> LifeCycle;
    explicit TKatalogQuellen(TfrmAusgabe& a) : Materialien(a.Materialien)
    {
        if (a.Katalog && a.Katalog->QNGMaterialTabelle.HasStore())
            LifeCycle.emplace(a.Katalog->QNGMaterialTabelle);
    }
    // Without a stored life-cycle table the pointer is null, which stands for a calculation
    // without that source.
    TBuildUpCatalogue Catalogue() { return TBuildUpCatalogue{Materialien, LifeCycle ? &*LifeCycle : nullptr}; }
};

// Looks up the drawing direction flag of a component type in the catalogue. A missing catalogue,
// store or column, as well as an unknown type, gives false.
bool DrawUp(TfrmAusgabe& a, int typ)
{
    if (!a.Katalog)
        return false;
    const TMemTable& typen = a.Katalog->BauteilTypTabelle;
    if (!typen.HasStore() || typen.FieldIndex(Q("DrawUp")) < 0)
        return false;
    const TRowId id = typen.Lookup(Q("Nr."), {typ});
    // The test against NoRow must come first, since RowRef needs an existing row.
    return id != NoRow && typen.Store().RowRef(id).Value(Q("DrawUp")).toBool();
}

// Locate positions the reader and Current then reads from that position, so the order of the &&
// terms matters. An empty or unknown GUID gives an empty name.
QString Baustoffname(TCatalogueMaterials& m, const QString& guid)
{
    return !guid.trimmed().isEmpty() && m.Locate(guid) ? m.Current().Baustoff : QString();
}

} // namespace

// Works in three steps: the row's name, ID and switches go into BTD, the calculation runs on it,
// and the row's own values are put back. Returns the U-value the calculation reports.
double BerechneAufbau(TfrmAusgabe& a, TBTDaten& BTD, bool moisture, QImage* picture)
{
    TMemTable& aufbau = a.Tabelle(Q("AufbauTabelle"));
    BTD = TBTDaten();
    BTD.Name = Text(aufbau, "Bauteilname").left(80);
    BTD.ID = Ganz(aufbau, "ID");
    // Without moisture the four switches keep the values of a fresh TBTDaten, whatever the row
    // says.
    if (moisture) {
        BTD.Feuchte = Ja(aufbau, "Feuchte");
        BTD.Feuchte2 = Ja(aufbau, "Feuchte13788");
        BTD.DruckRmin = Ja(aufbau, "DruckRmin");
        BTD.DruckTAV = Ja(aufbau, "DruckTAV");
    }
    TKatalogQuellen quellen(a);
    TBuildUpOptions options;
    options.DiffKlima = a.Projekt.DiffKlima;
    options.DiffKlima2 = a.Projekt.DiffKlima2;
    options.LCAVersion = a.Projekt.LCAVersion;
    options.Bestand = a.Projekt.Optionen.Aenderung;
    options.Feuchte = BTD.Feuchte;
    options.Feuchte13788 = BTD.Feuchte2;
    options.MoistureChecks = moisture;
    // Declared outside the if block because options holds only a raw pointer to the canvas, which
    // must still exist when the calculation draws.
    std::unique_ptr<TImageCanvas> canvas;
    if (picture) {
        canvas = std::make_unique<TImageCanvas>(picture);
        options.Canvas = canvas.get();
        options.Width = picture->width();
        options.Height = picture->height();
        options.DrawUp = DrawUp(a, Ganz(aufbau, "Bauteiltyp"));
        options.DrawAllLayers = a.Projekt.Optionen.QNG_LCA;
    }
    // The calculation gets BTD by reference and may overwrite it, so a copy is taken now to
    // restore from.
    const TBTDaten vorher = BTD;
    const double u = BuildUpCalculation(TConstructionRow(aufbau), BTD, quellen.Catalogue(), options);
    // The row's name and print switches are the record's, whatever the calculation left.
    BTD.Name = vorher.Name;
    BTD.ID = vorher.ID;
    // A moisture proof stays on only if the row asked for it and the calculation left it on. The
    // calculation can therefore withdraw a proof but not add one.
    BTD.Feuchte = vorher.Feuchte && BTD.Feuchte;
    BTD.Feuchte2 = vorher.Feuchte2 && BTD.Feuchte2;
    BTD.DruckRmin = vorher.DruckRmin;
    BTD.DruckTAV = vorher.DruckTAV;
    return u;
}

// Reads the layers from the row's BSTMemo, picks those to list, and writes one table row for each.
// The U-value in the title comes from BTD, so BerechneAufbau must have run for the same row
// before.
void WriteAufbauSchichten(TfrmAusgabe& a, qint64 uniqueID, TLayerData& layer, bool alleSchichten, const TBTDaten& BTD)
{
    TMemTable& aufbau = a.Tabelle(Q("AufbauTabelle"));
    a.InsertFragment(Q("bta"));
    a.MoveToTable(Q("BTAvxs"), FreierTabellenname(a, Q("BTA_%1_%2").arg(uniqueID).arg(BTD.ID)));
    a.MoveToCell(0, 0);
    a.TFastAddF(11, afsBold, Q("Bauteil: %s"), {FmtArg(BTD.Name)});
    if (Ganz(aufbau, "Bauteiltyp") == 99)
        a.TFastAddF(11, 0, Q("  (thermisch nicht relevant)"), {});
    else
        a.TFastAddF(11, 0, Q("  (U = %.2f W/(m²K))"), {FmtArg(double(BTD.UWert))});

    const QString memo = Text(aufbau, "BSTMemo").trimmed();
    const int count = LayersJsonCount(memo);
    // A negative count is raised to 0 for the vector size, and the loop below then does not run.
    std::vector<TLayerData> all(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        LayersFromJson(memo, i, all[std::size_t(i)]);
    // Holds pointers into all, which must therefore not be resized from here on.
    std::vector<const TLayerData*> listed;
    int marker = 0;
    for (const TLayerData& l : all)
        marker += l.Typ == ltThermischeGrenze ? 1 : 0;
    int seen = 0;
    // Without alleSchichten only the layers between the first and the second thermal boundary are
    // listed. For A, boundary, B, C, boundary, D these are B and C. With a single boundary the
    // list runs from there to the last layer, and without one it takes every layer.
    for (const TLayerData& l : all) {
        if (alleSchichten || marker == 0) {
            listed.push_back(&l);
            continue;
        }
        if (l.Typ == ltThermischeGrenze) {
            ++seen;
            continue;
        }
        if (seen == 1)
            listed.push_back(&l);
    }
    TCatalogueMaterials materialien(a.Materialien);
    // Layer rows start at table row 3, below the title and caption rows, hence the running number
    // row - 2: row 3 shows 1.
    int row = 3;
    bool captions = false;
    for (const TLayerData* l : listed) {
        a.InsertRow(row);
        Zelle(a, 0, row, Q("%d"), {FmtArg(row - 2)});
        // Reached only with alleSchichten, as a list cut at the boundaries leaves them out. The
        // boundary line takes a running number of its own.
        if (l->Typ == ltThermischeGrenze) {
            Zelle2(a, 2, row, Q("────── thermische Grenze ───────"));
        } else {
            // Lengths are held in tenths of the printed unit: a Dicke of 125 prints as 12.50.
            Zelle(a, 1, row, Q("%1.2f"), {FmtArg(l->Dicke / 10.0)});
            QString name = Baustoffname(materialien, l->BSTData[0].GUID);
            if (l->Typ == ltVariabel)
                name += Q("\n(Mindestdicke der keilförmigen Schicht)");
            // A layer of two materials puts two lines into its cells, the first for BSTData[0] and
            // the second for BSTData[1]. With Abstand 625 and Breite 80 the widths read 54.50 and
            // 8.00, and the spacing 62.50 stands on the second line.
            if (l->Typ == ltInhomogenSenkrecht || l->Typ == ltInhomogenWagrecht) {
                name += Q("\n") + Baustoffname(materialien, l->BSTData[1].GUID);
                Zelle(a, 3, row, Q("%1.2f\n%1.2f"), {FmtArg((l->Abstand - l->Breite) / 10.0), FmtArg(l->Breite / 10.0)});
                Zelle(a, 4, row, Q("\n%1.2f"), {FmtArg(l->Abstand / 10.0)});
                Zelle(a, 5, row, Q("\n%1.2f"), {FmtArg(l->Versatz / 10.0)});
                // The captions of these three columns are written once, with the first such layer.
                // A construction without one leaves those cells untouched.
                if (!captions) {
                    Kopf(a, 3, 1, "#FBreite\n[cm]");
                    Kopf(a, 4, 1, "#FAbstand\n[cm]");
                    Kopf(a, 5, 1, "#FVersatz\n[cm]");
                    captions = true;
                }
            }
            Zelle2(a, 2, row, name);
        }
        // The wedge table shows the parts of the tapered layer, wherever it stands in the list.
        if (layer.VariableInsolation.empty() || !l->VariableInsolation.empty())
            layer = *l;
        ++row;
    }
    // The flat supplement follows the last listed layer and continues its numbering: after four
    // layers it stands in row 7 with number 5.
    if (BTD.hasPausch) {
        const int k = int(listed.size());
        a.InsertRow(k + 3);
        Zelle(a, 0, k + 3, Q("%d"), {FmtArg(k + 1)});
        a.MoveToCell(2, k + 3);
        a.TAdd(BTD.Bst[0][0]);
    }
    a.GotoTableEnd(false);
}

// Calculates every printable row, then takes one of two shapes: the full layer table with wedge
// parts and figure if layers are entered, or a short table with the entered U-value.
void WriteBauteilaufbau(TfrmAusgabe& a, int, qint64 uniqueID)
{
    TMemTable& aufbau = a.Tabelle(Q("AufbauTabelle"));
    const bool alle = a.Projekt.Optionen.QNG_LCA;
    JedeZeile(aufbau, [&] {
        Schritt(a);
        if (!Ja(aufbau, "Drucken"))
            return;
        QImage bild(1200, 500, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so the background has to be painted before the figure
        // is drawn.
        bild.fill(Qt::white);
        TBTDaten BTD;
        // Runs for rows without layers as well, because the short table below takes its name and
        // ID from BTD.
        BerechneAufbau(a, BTD, false, &bild);
        if (Ja(aufbau, "UMemoUsed")) {
            TLayerData layer;
            WriteAufbauSchichten(a, uniqueID, layer, alle, BTD);
            if (!layer.VariableInsolation.empty()) {
                a.InsertFragment(Q("btak"));
                a.MoveToTable(Q("BTAKvxs"), FreierTabellenname(a, Q("BTAK_%1_%2").arg(uniqueID).arg(BTD.ID)));
                int i = 0;
                for (const TBSTKeil& k : layer.VariableInsolation) {
                    const int row = i + 3;
                    a.InsertRow(row);
                    Zelle(a, 0, row, Q("%d"), {FmtArg(i + 1)});
                    // Any type other than 0 and 1 is printed as the triangle with the thick base.
                    Zelle2(a, 1, row, k.Typ == 0 ? Q("Rechteck") : k.Typ == 1 ? Q("Dreieck, Spitze Dick") : Q("Dreieck, Basis Dick"));
                    Zelle(a, 2, row, Q("%1.2n"), {FmtArg(k.D / 10.0)});
                    // A value of 0.0001 or less prints as dashes instead of 0.00.
                    if (k.A > 0.0001)
                        Zelle(a, 3, row, Q("%1.2n"), {FmtArg(k.A)});
                    else
                        Zelle2(a, 3, row, Q("---"));
                    ++i;
                }
                // Removes the row left below the last part: three parts fill rows 3 to 5, i is
                // then 3, and row 6 goes.
                a.DeleteRow(i + 3);
                a.GotoTableEnd(false);
                a.TAddX();
                a.SetTabStops({10.0}, {tkLeft});
                a.TAddF(Q("äquivalente Dicke aller keilförmigen Bereiche:\t%1.2n cm\r"), {FmtArg(BTD.d_aqui / 10.0)});
                a.TAddF(Q("mittlere geometrische Dicke aller keilförmigen Bereiche:\t%1.2n cm\r"), {FmtArg(BTD.D_mean / 10.0)});
            }
            if (BTD.HasPNG) {
                // The figure stands below the tables on every back-end.
                const QByteArray png = PngBytes(bild);
                a.GotoTableEnd(true);
                a.InsertMetafile(Q("png"), false, TfrmAusgabe::CMtoTWIPS(8.0), 0, &png);
                a.TAddX();
            } else {
                a.GotoTableEnd(true);
            }
        } else if (Ganz(aufbau, "Bauteiltyp") != 99) {
            a.InsertFragment(Q("btap"));
            a.MoveToTable(Q("BTAPvx"), FreierTabellenname(a, Q("BTAP_%1_%2").arg(uniqueID).arg(BTD.ID)));
            a.MoveToCell(0, 0);
            a.TFastAddF(11, afsBold, Q("Bauteil: %s  "), {FmtArg(BTD.Name)});
            // Printed from the row and not from BTD, since this U-value was entered and not
            // calculated.
            a.TAddF(Q("(U = %.2f W/(m²K))\r"), {FmtArg(Zahl(aufbau, "UWert"))});
            a.MoveToCell(0, 1);
            a.TAdd(Q("(pauschal eingetragener U-Wert des Bauteilaufbaus, es sind keine Baustoffe eingetragen)"));
            a.GotoTableEnd(true);
        }
    });
}

void WriteBauteil(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    TMemTable& aufbau = a.Tabelle(Q("AufbauTabelle"));
    // With the setting on, a page break follows each calculated construction, but not the short
    // tables for an entered U-value. The two blank lines at the end are added only when the
    // setting is off.
    const bool neueSeite = Settings().Bool(eixBTNewPage);
    const bool kapazitaet = !ModusOhneWaermekapazitaet(a.Projekt);
    JedeZeile(aufbau, [&] {
        Schritt(a);
        // Type 99 is skipped here even when it has layers, unlike in the build-up overview, which
        // prints it with a remark.
        if (Ganz(aufbau, "Bauteiltyp") == 99 || !Ja(aufbau, "Drucken"))
            return;
        TBTDaten BTD;
        if (Ja(aufbau, "UMemoUsed")) {
            BerechneAufbau(a, BTD, true);
            WriteBauteilPhysik(a, BTD, variante, uniqueID, kapazitaet);
            if (neueSeite) {
                a.InsertPageBreak();
                a.LastPageBreak = true;
            }
            return;
        }
        // No calculation runs for an entered U-value, so name and ID are read here, with the same
        // cut to 80 characters as in BerechneAufbau. The table prefix BTBP keeps these tables
        // apart from the overview's BTAP ones, which use the same fragment.
        BTD.Name = Text(aufbau, "Bauteilname").left(80);
        BTD.ID = Ganz(aufbau, "ID");
        a.InsertFragment(Q("btap"));
        a.MoveToTable(Q("BTAPvx"), FreierTabellenname(a, Q("BTBP_%1_%2").arg(uniqueID).arg(BTD.ID)));
        a.MoveToCell(0, 0);
        a.TFastAddF(11, afsBold, Q("Bauteilaufbau: %s\r"), {FmtArg(BTD.Name)});
        a.MoveToCell(0, 1);
        a.TAddF(Q("pauschal eingetragener U-Wert des Bauteilaufbaus (ohne Berechnung):  %.2f W/(m²K)"),
                {FmtArg(Zahl(aufbau, "UWert"))});
        a.GotoTableEnd(true);
    });
    if (!neueSeite) {
        a.TAddX();
        a.TAddX();
    }
}

void WriteBautext(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    TMemTable& flaechen = a.Tabelle(Q("FlaechenTabelle"));
    TMemTable& aufbau = a.Tabelle(Q("AufbauTabelle"));
    // The range test has to precede the array access. A variant without tables prints nothing.
    if (variante < 0 || variante >= VariantCount || !a.Projekt.PrjTabellen[std::size_t(variante)])
        return;
    TPrjTables2& set = *a.Projekt.PrjTabellen[std::size_t(variante)];
    TKatalogQuellen quellen(a);
    TBuildUpOptions options;
    options.DiffKlima = a.Projekt.DiffKlima;
    options.DiffKlima2 = a.Projekt.DiffKlima2;
    options.LCAVersion = a.Projekt.LCAVersion;
    options.Bestand = a.Projekt.Optionen.Aenderung;
    options.MoistureChecks = false;  // the overview prints thermal values only
    const QString uid = QString::number(uniqueID);
    // The block only reads the tables: the deductions of all elements are gathered once.
    const TDeductions deductions = CollectDeductions(set);
    JedeZeile(flaechen, [&] {
        Schritt(a);
        const int id = Ganz(flaechen, "ID");
        const int aufbauID = Ganz(flaechen, "AufbauID");
        // Leaves the report's cursor on the element's construction for the reads below. They check
        // gefunden first, because after a failed search the cursor may stand on another
        // construction.
        const bool gefunden = aufbau.Active() && aufbau.Locate(Q("ID"), aufbauID);
        // The calculation tables have cursors of their own. Both must stand on this element and
        // its construction before CalculateElementBuildUp runs, and the FMemo field passed to it
        // is read from the same row.
        TProjektDokument::LocateByID(id, set.CalcFlaechenTabelle);
        TProjektDokument::LocateByID(aufbauID, set.CalcAufbauTabelle);
        TBTDaten BTD;
        CalculateElementBuildUp(set, BTD, quellen.Catalogue(), options, set.CalcFlaechenTabelle.FindField(Q("FMemo")),
                                &a.Projekt.ParameterListe, nullptr, &deductions);
        const bool irrelevant = gefunden && Ganz(aufbau, "Bauteiltyp") == 99;
        const QString name = Q("OBT_") + uid + Q("_%1").arg(id);
        // An irrelevant construction has only a name and a remark to show, so two columns do
        // instead of four.
        a.CreateTable(FreierTabellenname(a, name), irrelevant ? 2 : 4, 1, irrelevant ? QList<double>{4.0, 4.0}
                                                                               : QList<double>{4.0, 4.0, 4.0, 4.0},
                      false);
        // The title row goes in above the row the table was created with and pushes it to index 1.
        // That is why row 1 is filled below without an insert, while rows 2 to 6 need one each.
        a.InsertRow(0);
        a.MergeRow(0);
        a.MoveToCell(0, 0);
        a.TFastAddF(11, afsBold, Q("Bauteil: %s\n"), {FmtArg(Text(flaechen, "Bauteilname"))});
        a.TAddF(Q("Bauteilaufbau: %s\n"), {FmtArg(gefunden ? Text(aufbau, "Bauteilname") : QString())});
        // Always the last row in use; the area and deduction rows below are counted on from it.
        int row = 1;
        if (irrelevant) {
            a.MoveToCell(0, 1);
            a.TAdd(Q("(thermisch nicht relevant)"));
        } else {
            // Writes two caption and value pairs into one row, captions in columns 0 and 2 and
            // values in 1 and 3. The row must already exist.
            auto paar = [&a](int r, const char* c1, const QString& f1, const TFmtArgs& v1, const char* c2, const QString& f2,
                             const TFmtArgs& v2) {
                Kopf(a, 0, r, c1);
                Zelle(a, 1, r, f1, v1);
                Kopf(a, 2, r, c2);
                Zelle(a, 3, r, f2, v2);
            };
            paar(1, "U-Wert", Q("%.2n W/(m²K)"), {FmtArg(double(BTD.UWert))}, "Verschattungsfaktor", Q("%.2n"),
                 {FmtArg(Zahl(flaechen, "Z"))});
            a.InsertRow(2);
            paar(2, "C|Di", Q("%.2n  Wh/(m²K)"), {FmtArg(double(BTD.Ceffi))}, "C|Da", Q("%.2n  Wh/K"), {FmtArg(double(BTD.Ceffa))});
            a.InsertRow(3);
            paar(3, "Absorption |Sa", Q("%.1n %%"), {FmtArg(BTD.Absorp * 100.0)}, "Abstrahlung |Se", Q("%.1n %%"),
                 {FmtArg(BTD.Abstrahl * 100.0)});
            a.InsertRow(4);
            paar(4, "R|Ds|Di", Q("%.2n  m²K/W"), {FmtArg(double(BTD.Ai))}, "R|Ds|De", Q("%.2n  m²K/W"), {FmtArg(double(BTD.Aa))});
            a.InsertRow(5);
            paar(5, "Orientierung", Q("%s"), {FmtArg(Orientierung(BTD.Ori))}, "Neigung", Q("%.1n° gegen d. Horizontale"),
                 {FmtArg(double(BTD.Neig))});
            a.InsertRow(6);
            paar(6, "Zone innen", Q("%s"), {FmtArg(ZonenName(a, BTD.ZoneVon))}, "Zone außen", Q("%s"),
                 {FmtArg(ZonenName(a, BTD.ZoneZu))});
            row = 6;
        }
        // TAnz is the index of the last line of the area calculation, and -1 means that there is
        // none. The area then appears here, after a blank row: from row 6 two rows are added and
        // the value stands in row 8.
        if (BTD.TAnz == -1) {
            a.InsertRow(row + 1);
            a.InsertRow(row + 2);
            row += 2;
            Kopf(a, 0, row, "Fläche");
            Zelle(a, 1, row, Q("%.1n m²"), {FmtArg(double(BTD.Flaeche))});
        }
        // Only a deduction entered as a plain number is shown here; one with a calculation sheet
        // gets its own table further down.
        if (Zahl(flaechen, "A5m") > 0.001 && !Ja(flaechen, "A5mMemoUsed")) {
            if (irrelevant) {
                // Two columns only: the deduction gets a row of its own.
                a.InsertRow(row + 1);
                ++row;
                Kopf(a, 0, row, "Abzug 5m-Regel");
                Zelle(a, 1, row, Q("%.1n m²"), {FmtArg(Zahl(flaechen, "A5m"))});
            } else {
                // At row 6 no area row was written, so the blank row and the deduction row are
                // still to be added. Otherwise the deduction goes to the right of the area in the
                // same row.
                if (row == 6) {
                    a.InsertRow(row + 1);
                    a.InsertRow(row + 2);
                    row += 2;
                }
                Kopf(a, 2, row, "Abzug 5m-Regel");
                Zelle(a, 3, row, Q("%.1n m²"), {FmtArg(Zahl(flaechen, "A5m"))});
            }
        }
        a.GotoTableEnd(true);
        if (BTD.TAnz >= 0) {
            a.CreateTable(FreierTabellenname(a, Q("OBTF_") + uid + Q("_%1").arg(id)), 3, 1, {5.0, 9.0, 3.0}, false);
            a.InsertRow(0);
            a.MoveToCell(0, 0);
            a.TAdd(Q("Flächen-Berechnung:\n"));
            // The upper bound is included, as TAnz is an index: a value of 2 means three lines.
            for (int r = 0; r <= BTD.TAnz; ++r) {
                // A single line uses the row the table was created with. With more lines each one
                // is inserted above that row, which ends up free for the total: for TAnz 2 the
                // lines fill rows 1 to 3 and the total stands in row 4.
                if (BTD.TAnz > 0)
                    a.InsertRow(r + 1);
                Zelle2(a, 0, r + 1, BTD.TBez[std::size_t(r)]);
                Zelle2(a, 1, r + 1, BTD.TFormel[std::size_t(r)]);
                QString wert = BTD.TWerte[4][std::size_t(r)];
                wert.replace(QLatin1Char(','), QLatin1Char('.'));
                bool ok = false;
                const double v = wert.trimmed().toDouble(&ok);
                if (ok)
                    Zelle(a, 2, r + 1, Q("%.2n m²"), {FmtArg(v)});
            }
            if (BTD.TAnz > 0) {
                const int last = BTD.TAnz + 2;
                a.SetTableRowTopLine(last, false);
                Kopf(a, 0, last, "Gesamtfläche");
                Zelle(a, 2, last, Q("%.2n m²"), {FmtArg(double(BTD.Flaeche))});
            }
            a.GotoTableEnd(true);
        }
        if (Ja(flaechen, "A5mMemoUsed"))
            InsertCalcTable(a, Text(flaechen, "A5mMemo"), Q("Berechnung Abzugsfläche 5m-Regel:"), Q("%.1n m²"),
                            Q("FAB5M_") + uid + Q("_%1").arg(id), Q("Abzugsfläche"));
        a.TAddX();
    });
}

void RegisterBauteilFormulare(TWohnBausteinWriter& writer)
{
    // Matches the writer's forms by their flag and leaves forms with other flags as they are.
    for (TWohnFormular& f : writer.Formulare()) {
        if (f.Flag == ofBauteilaufbau)
            f.Write = WriteBauteilaufbau;
        else if (f.Flag == ofBauteil)
            f.Write = WriteBauteil;
        else if (f.Flag == ofBautext)
            f.Write = WriteBautext;
        else if (f.Flag == ofFenster)
            f.Write = WriteFenster;
        else if (f.Flag == ofFenstertext)
            f.Write = WriteFenstertext;
    }
}
