// The summer heat protection proof of a room, by simulation or by the solar input method.

#include "report/Sommerbericht.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "report/Ausgabe.h"
#include "report/Rechenblatt.h"
#include "report/sections/ProjektFelder.h"
#include "results/Sommer.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// The literals hold umlauts and signs such as "²" in UTF-8, so they have to be decoded as such.
QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

// Bauarten and Regionen are indexed with the stored code minus 1, and callers check for 1 to 3
// first. Orientierungen is indexed with the code itself.
const char* const Bauarten[] = {"leichte Bauart", "mittlere Bauart", "schwere Bauart"};
const char* const Regionen[] = {"Klimaregion A", "Klimaregion B", "Klimaregion C"};
const char* const Orientierungen[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
// Positions in Orientierungen; reordering that list means changing these too, or the north sums in
// Fenster go wrong.
constexpr int oNW = 6, oNO = 7, oN = 8;

// A code outside 0 to 9 gives an empty text, so the cell stays blank.
QString Orientierung(int code) { return code >= 0 && code <= 9 ? QString::fromLatin1(Orientierungen[code]) : QString(); }

// Finds a row by its ID without moving the table's current row itself. An inactive table or an
// unknown ID gives an invalid TRowRef, which callers test with IsValid or hand on to Zahl and
// Text.
TRowRef Zeile(TMemTable& table, const QVariant& id)
{
    if (!table.Active() || !table.HasStore())
        return {};
    const TRowId row = table.Lookup(QStringLiteral("ID"), {id});
    return row == NoRow ? TRowRef() : table.Store().RowRef(row);
}

// A missing row or column reads as 0. In Fenster a window whose carrying element is not found
// therefore has tilt 0 and orientation 0: it prints as "hori." and counts as a flat window.
double Zahl(const TRowRef& row, const char* field)
{
    const int i = row.IsValid() ? row.FieldIndex(QLatin1String(field)) : -1;
    return i < 0 ? 0 : row.AsFloat(i);
}

QString Text(const TRowRef& row, const char* field)
{
    const int i = row.IsValid() ? row.FieldIndex(QLatin1String(field)) : -1;
    return i < 0 ? QString() : row.AsString(i);
}

// The room's fields; a field the table lacks reads as null.
struct TRaumFelder {
    // A reference, not a copy: the fields are those of the table's current row, so that row must
    // not change while a room is being printed.
    TMemTable& t;
    const TField* find(const QString& name) const { return t.FindField(name); }
    double f(const QString& name) const
    {
        const TField* x = find(name);
        return x ? x->AsFloat() : 0;
    }
    qint64 i(const QString& name) const
    {
        const TField* x = find(name);
        return x ? x->AsInteger() : 0;
    }
    bool b(const QString& name) const
    {
        const TField* x = find(name);
        return x && x->AsBoolean();
    }
    QString s(const QString& name) const
    {
        const TField* x = find(name);
        return x ? x->AsString() : QString();
    }
    // True for a missing field as well, which lets Fenster tell "nothing entered" from an entered
    // 0.
    bool isNull(const QString& name) const
    {
        const TField* x = find(name);
        return !x || x->IsNull();
    }
};

// Window areas of one room, collected by Fenster. Flach, Nord and Andere split Aw without overlap.
// Nordsektor is a separate view of the steep windows and takes in NW and NO, which Andere holds
// too, so it must not be added to the other three. AwgFc is the sum of area times g times Fc, and
// Zeilen counts the table rows used.
struct TFensterSummen {
    double Aw = 0, Flach = 0, Nord = 0, Andere = 0, Nordsektor = 0;
    double g04 = 0, AwgFc = 0;
    int Zeilen = 0;
};

void Zelle(TfrmAusgabe& a, int col, int row, const QString& fmt, const TFmtArgs& args)
{
    a.MoveToCell(col, row);
    a.TAddF(fmt, args);
}

// Takes finished text, not a format: a percent sign is written once here ("10 %") but doubled in
// the formats given to Zelle.
void ZelleText(TfrmAusgabe& a, int col, int row, const QString& text)
{
    a.MoveToCell(col, row);
    a.TAdd2(text);
}

void ZelleFett(TfrmAusgabe& a, int col, int row, const QString& fmt, const TFmtArgs& args)
{
    a.MoveToCell(col, row);
    a.TFastAddF(9, afsBold, fmt, args);
}

// The text follows the closing quote directly, so callers begin it with their own ": ".
QString Fehler(const QString& raum, const QString& text) { return S("sommerlicher WS Raum \"") + raum + S("\"") + text; }

// The windows i = 1..4 of the room that exist, with the tilt and orientation of the element
// that carries them; the table RF when write.
TFensterSummen Fenster(TfrmAusgabe& a, const TRaumFelder& r, bool write)
{
    TFensterSummen s;
    TMemTable& fenster = a.Tabelle(QStringLiteral("FensterTabelle"));
    TMemTable& flaechen = a.Tabelle(QStringLiteral("FlaechenTabelle"));
    TMemTable& faufbau = a.Tabelle(QStringLiteral("FAufbauTabelle"));
    const TMemTable* fc = a.Katalog ? &a.Katalog->FcTabelle : nullptr;
    // Row 0 is the heading and row 1 is already in the template, so rows are inserted from the
    // second window on. The counter moves only for windows found, so an empty slot between two
    // windows leaves no gap.
    int row = 1;
    for (int n = 1; n <= 4; ++n) {
        const QString i = QString::number(n);
        const qint64 fid = r.i(QStringLiteral("FID") + i);
        if (fid <= 0)
            continue;
        const TRowRef w = Zeile(fenster, fid);
        if (!w.IsValid())
            continue;
        const TRowRef aufbau = Zeile(faufbau, w.Value(QStringLiteral("AufbauID")));
        const QString name = Text(w, "Bauteilname");
        if (write) {
            if (row > 1)
                a.InsertRow(row);
            ZelleText(a, 0, row, name);
        }
        // The g value comes from this Aufbau. Reading it as 0 would lower the solar input and make
        // the proof look better, so the report stops instead.
        if (!aufbau.IsValid())
            EOutputException::Throw(Fehler(r.s(QStringLiteral("Bauteilname")), S(": Fenster ") + name + S(" ist kein Aufbau zugeordnet!")));
        const TRowRef element = Zeile(flaechen, w.Value(QStringLiteral("BauteilNr")));
        const double neigung = Zahl(element, "Neigung");
        const int ori = int(Zahl(element, "Ausrichtung"));
        const double aw = r.f(QStringLiteral("Aw") + i);
        const double g = Zahl(aufbau, "g");
        // Without an entry the factor is 1, meaning no reduction by shading; an entered 0 stays 0
        // and removes the window from AwgFc.
        const double fcWert = r.isNull(QStringLiteral("Fc") + i) ? 1.0 : r.f(QStringLiteral("Fc") + i);
        if (write) {
            Zelle(a, 1, row, S("%.0n"), {D(neigung)});
            ZelleText(a, 2, row, Orientierung(ori));
            Zelle(a, 3, row, S("%.1n"), {D(aw)});
            Zelle(a, 4, row, S("%.2n"), {D(g)});
            if (fc && fc->Active()) {
                const TRowId id = fc->Lookup(QStringLiteral("ID"), {r.i(QStringLiteral("FcTyp") + i)});
                if (id != NoRow)
                    ZelleText(a, 5, row, fc->Store().RowRef(id).Value(QStringLiteral("Sonnenschutz")).toString());
            }
            Zelle(a, 6, row, S("%.2n"), {D(fcWert)});
        }
        s.Aw += aw;
        // A tilt of exactly 60° still counts as flat, whatever the orientation, so a north window
        // at 60° adds nothing to Nord or Nordsektor.
        if (neigung <= 60) {
            s.Flach += aw;
        } else {
            if (ori == oN)
                s.Nord += aw;
            else
                s.Andere += aw;
            if (ori == oNW || ori == oNO || ori == oN)
                s.Nordsektor += aw;
        }
        // The small margin keeps a g of 0.4 in this group when it arrives as 0.40000001, as single
        // precision would give it.
        if (g <= 0.4001)
            s.g04 += aw;
        // A window of 4 m² with g 0.6 and Fc 0.25 adds 4 * 0.6 * 0.25 = 0.6.
        s.AwgFc += aw * g * fcWert;
        ++row;
        ++s.Zeilen;
    }
    return s;
}

// Must run while the window table is still the current one. The total goes below the last window:
// three windows put it in row 4. With none, the template's empty row 1 remains and the total goes
// to row 2.
void FensterSumme(TfrmAusgabe& a, const TFensterSummen& s) { Zelle(a, 3, std::max(1, s.Zeilen) + 1, S("%.1n"), {D(s.Aw)}); }

// The window area shares of the floor area against 10 %, 15 % and 7 %.
void Anteile(TfrmAusgabe& a, const TFensterSummen& s, double ag)
{
    // Without a floor area there is no share to compute, and the cells stay as the template has
    // them.
    if (ag <= 0)
        return;
    const struct {
        double A, Grenze;
        const char* Text;
    } rows[] = {{s.Andere, 0.10, "10 %"}, {s.Nord, 0.15, "15 %"}, {s.Flach, 0.07, "7 %"}};
    for (int r = 0; r < 3; ++r) {
        // The unrounded share is compared, and a share equal to the limit needs no proof. With
        // 10.4 % the cell shows 10 %, yet the text says "Nachweis erforderlich". These texts only
        // inform: nothing here skips the proof.
        const double anteil = rows[r].A / ag;
        Zelle(a, 1, r + 1, S("%.0n %%"), {D(anteil * 100)});
        ZelleText(a, 2, r + 1, S(rows[r].Text));
        ZelleText(a, 3, r + 1, anteil > rows[r].Grenze ? S("  Nachweis erforderlich") : S("  kein Nachweis erforderlich"));
    }
}

// The format for a value that may have either sign: a negative number brings its own minus, others
// need the plus written out.
QString Vorzeichen(double v) { return v >= 0 ? S("+%.3f") : S("%.3f"); }

[[noreturn]] void Fehlt(const QString& what)
{
    EOutputException::ThrowFmt(S("Für den Nachweis des sommerlichen Wärmeschutzes fehlt der Kennwert %1 der DIN 4108-2 (%2)."),
                               what, SommerKennwerteDatei);
}
// A missing figure ends the report with a message naming it. Taking it as 0 would give a wrong
// permitted value without anyone noticing.
double Need(const std::optional<float>& v, const QString& what)
{
    if (!v)
        Fehlt(what);
    return double(*v);
}

// Fills the fragment for the proof by simulation; the results come ready in sim, and nothing is
// simulated here. The fragment has to be inserted before any MoveToTable, since the cells written
// belong to its tables. Each table is addressed by its template name together with a name ending
// in suffix, which keeps rooms apart.
void Simulation(TfrmAusgabe& a, const TRaumFelder& r, const QString& suffix, const TSommerSimulation& sim, int region, bool nwg)
{
    a.InsertFragment(S("naso3"));
    a.MoveToTable(S("RGxy"), S("RG_") + suffix);
    Zelle(a, 1, 1, S("%.1n m²"), {D(r.f(S("ABrutto")))});
    Zelle(a, 1, 2, S("%.2n m"), {D(r.f(S("Height")))});
    Zelle(a, 1, 3, S("%.1n m3"), {D(r.f(S("VNet")))});
    const int typ = int(r.i(S("Bauteiltyp")));
    if (typ >= 1 && typ <= 3)
        ZelleText(a, 1, 4, S(Bauarten[typ - 1]));
    if (region >= 1 && region <= 3)
        ZelleText(a, 1, 5, S(Regionen[region - 1]));
    int k = int(r.i(S("NLuft2")));
    const double nacht = r.f(S("Nachtluftwechsel"));
    // An entered night air change above 0.24 overrides the selected level, so level 2 with 0.8
    // entered prints the planned value 0.80 and not "hohe Nachtlüftung".
    if (nacht > 0.24)
        k = 3;
    switch (k) {
    case 0:
        ZelleText(a, 1, 6, S("keine erhöhte Nachtlüftung"));
        Zelle(a, 2, 6, S("(n = %.2f h|U-|U1)"), {D(nwg ? 0.24 : 0.5)});
        break;
    case 1:
        ZelleText(a, 1, 6, S("erhöhte Nachtlüftung"));
        Zelle(a, 2, 6, S("(n >= 2,0 h|U-|U1)"), {});
        break;
    case 2:
        ZelleText(a, 1, 6, S("hohe Nachtlüftung"));
        Zelle(a, 2, 6, S("(n >= 5,0 h|U-|U1)"), {});
        break;
    case 3:
        ZelleText(a, 1, 6, S("Nachtlüftung Planungswert Lüftungsanlage"));
        Zelle(a, 2, 6, S("(n >= %.2f h|U-|U1)"), {D(nacht)});
        break;
    default: break;
    }
    double minimum = 0.5;
    // For non-residential rooms the minimum is 4 times floor area over net volume, but at least
    // 0.5: 20 m² and 50 m³ give 80 / 50 = 1.6, while 20 m² and 200 m³ give 0.4 and so 0.5. A
    // volume of 0 keeps 0.5 and avoids the division.
    if (nwg && r.f(S("VNet")) > 0)
        minimum = std::max(0.5, 4 * r.f(S("Flaeche")) / r.f(S("VNet")));
    const double tag = r.f(S("Tagluftwechsel"));
    // Both the flag and a rate above the minimum are needed; otherwise the minimum is printed,
    // even if a lower daytime rate was entered.
    if (r.b(S("NLuft")) && tag > minimum) {
        ZelleText(a, 1, 7, S("erhöhte Taglüftung"));
        Zelle(a, 2, 7, S("(n = %.2f h|U-|U1)"), {D(tag)});
    } else {
        ZelleText(a, 1, 7, S("keine erhöhte Taglüftung (Mindestlüftung)"));
        Zelle(a, 2, 7, S("(n = %.2f h|U-|U1)"), {D(minimum)});
    }

    // The boundaries: external walls with their shading, then ceiling, floor and interior walls.
    a.MoveToTable(S("RBxy"), S("RB_") + suffix);
    TMemTable& flaechen = a.Tabelle(S("FlaechenTabelle"));
    TMemTable& aufbauten = a.Tabelle(S("AufbauTabelle"));
    int row = 1;
    // The template brings row 1, so only later walls need a new row.
    auto next = [&] {
        if (row > 1)
            a.InsertRow(row);
    };
    for (int n = 1; n <= 4; ++n) {
        const QString i = QString::number(n);
        const qint64 bid = r.i(S("BID") + i);
        if (bid <= 0)
            continue;
        const TRowRef e = Zeile(flaechen, bid);
        if (!e.IsValid())
            continue;
        next();
        ZelleText(a, 0, row, Text(e, "Bauteilname"));
        Zelle(a, 1, row, S("%.0n"), {D(Zahl(e, "Neigung"))});
        ZelleText(a, 2, row, Orientierung(int(Zahl(e, "Ausrichtung"))));
        Zelle(a, 3, row, S("%.1n"), {D(r.f(S("A") + i))});
        if (r.b(S("UseShadows") + i))
            Zelle(a, 4, row, S("horizontal %d° bis %d° %s vertikal %d° bis %d°"),
                  {FmtArg(r.i(S("AziStart") + i)), FmtArg(r.i(S("AziEnd") + i)),
                   FmtArg(r.b(S("OrShadows") + i) ? S("oder") : S("und zugleich")), FmtArg(r.i(S("HoriStart") + i)),
                   FmtArg(r.i(S("HoriEnd") + i))});
        else
            ZelleText(a, 4, row, S("keine"));
        ++row;
    }
    // These IDs point into AufbauTabelle, not FlaechenTabelle, and a construction has no tilt or
    // orientation of its own, so both are fixed here. Ceiling and floor share the room's floor
    // area; the interior walls have area fields of their own.
    const struct {
        const char* Id;
        int Neigung;
        const char* Ori;
        const char* Flaeche;
    } innen[] = {{"CeilingID", 0, "hori.", "Flaeche"}, {"FloorID", 0, "hori.", "Flaeche"},
                 {"IW1ID", 90, "keine", "IW1A"},       {"IW2ID", 90, "keine", "IW2A"}};
    for (const auto& b : innen) {
        const TRowRef c = Zeile(aufbauten, r.i(S(b.Id)));
        if (!c.IsValid())
            continue;
        // Each of these comes in a row of its own after the walls.
        a.InsertRow(row);
        ZelleText(a, 0, row, Text(c, "Bauteilname"));
        Zelle(a, 1, row, S("%.0n"), {D(b.Neigung)});
        ZelleText(a, 2, row, S(b.Ori));
        Zelle(a, 3, row, S("%.1n"), {D(r.f(S(b.Flaeche)))});
        ++row;
    }

    a.MoveToTable(S("RFxy"), S("RF_") + suffix);
    // Fenster writes into the table made current just above and returns the sums that FensterSumme
    // and Anteile need, so it has to run before both.
    const TFensterSummen s = Fenster(a, r, true);
    FensterSumme(a, s);
    a.MoveToTable(S("RAxy"), S("RA_") + suffix);
    Anteile(a, s, r.f(S("Flaeche")));
    a.MoveToTable(S("RRxy"), S("RR_") + suffix);
    ZelleText(a, 0, 2, S("passive Kühlung"));
    if (r.b(S("bPassiveCooling")))
        Zelle(a, 1, 2, S("Kühlleistung von %.2f kW wurde angesetzt"), {D(r.f(S("Kuehlleistung")))});
    else
        ZelleText(a, 1, 2, S("nicht vorhanden"));
    a.MoveToTable(S("RExy"), S("RE_") + suffix);
    ZelleFett(a, 2, 4, S("%.0n"), {D(sim.Zul)});
    ZelleFett(a, 2, 5, S("%.0n"), {D(sim.Vorh)});
    a.MoveToCell(0, 6);
    // Equal values count as fulfilled; only a Vorh above Zul fails.
    a.TFastAddF(9, afsBold,
                sim.Zul < sim.Vorh ? S("\rDer Nachweis der maximal zulässigen Übertemperaturgradstunden wurde nicht erfüllt! Es "
                                       "sind weitere Sonnenschutzmaßnahmen erforderlich!")
                                   : S("\rDer Nachweis der maximal zulässigen Übertemperaturgradstunden wurde erfüllt. Es sind "
                                       "keine weiteren Sonnenschutzmaßnahmen erforderlich."),
                {});
    const int hoehe = TfrmAusgabe::CMtoTWIPS(16.0);
    // In outWP mode the graphics go into rows 7 and 8 of the result table, so the table is left
    // only afterwards. In other modes it is left first and each graphic follows below it. An empty
    // graphic is skipped in both.
    if (a.OutputMode == outWP) {
        if (!sim.C1.isEmpty()) {
            a.MoveToCell(0, 7);
            a.InsertMetafile(S("png"), false, 0, hoehe, &sim.C1);
        }
        if (!sim.C2.isEmpty()) {
            a.MoveToCell(0, 8);
            a.InsertMetafile(S("png"), false, 0, hoehe, &sim.C2);
        }
        a.GotoTableEnd(true);
    } else {
        a.GotoTableEnd(true);
        for (const QByteArray* c : {&sim.C1, &sim.C2}) {
            if (c->isEmpty())
                continue;
            a.InsertMetafile(S("png"), false, 0, hoehe, c);
            a.TAddX();
        }
    }
}

// Fills the fragment for the solar input method and computes both sides of the proof: the value
// present from the windows, the permitted one as the sum of S1 to S6. Any missing input throws, so
// no verdict is printed on incomplete data; by then part of the fragment may already be written.
void Sonneneintrag(TfrmAusgabe& a, const TRaumFelder& r, const QString& suffix, const TSommerKennwerte& k, int region,
                   bool nwg)
{
    const QString name = r.s(S("Bauteilname"));
    const double ag = r.f(S("Flaeche"));
    // The area divides the window sums further down, so the check comes before anything is
    // written.
    if (ag < 0.001)
        EOutputException::Throw(Fehler(name, S(": Es wurde keine Grundfläche eingetragen.")));
    a.InsertFragment(S("naso2"));
    a.MoveToTable(S("RGxy"), S("RG_") + suffix);
    Zelle(a, 1, 1, S("%.1n m²"), {D(ag)});
    const int typ = int(r.i(S("Bauteiltyp")));
    if (typ >= 1 && typ <= 3)
        ZelleText(a, 1, 2, S(Bauarten[typ - 1]));
    if (region >= 1 && region <= 3)
        ZelleText(a, 1, 3, S(Regionen[region - 1]));
    // Here the selected level alone counts; unlike in Simulation, an entered night air change does
    // not override it.
    const int nacht = int(r.i(S("NLuft2")));
    switch (nacht) {
    case 0: ZelleText(a, 1, 4, S("keine erhöhte Nachtlüftung")); break;
    case 1:
        ZelleText(a, 1, 4, S("erhöhte Nachtlüftung"));
        Zelle(a, 2, 4, S("(n >= 2 h|U-|U1)"), {});
        break;
    case 2:
        ZelleText(a, 1, 4, S("hohe Nachtlüftung"));
        Zelle(a, 2, 4, S("(n >= 5 h|U-|U1)"), {});
        break;
    default: break;
    }
    a.MoveToTable(S("RFxy"), S("RF_") + suffix);
    const TFensterSummen s = Fenster(a, r, true);
    // Possible only after Fenster has summed the areas. It also guards the divisions by s.Aw
    // below.
    if (s.Aw < 0.001)
        EOutputException::Throw(Fehler(name, S(": Es wurden keine Fenster eingetragen.")));
    FensterSumme(a, s);
    // Continuing the 4 m² window above with its 0.6: on 20 m² of floor the value present is 0.6 /
    // 20 = 0.03.
    const double svorh = s.AwgFc / ag;
    a.MoveToTable(S("RAxy"), S("RA_") + suffix);
    Anteile(a, s, ag);
    // The window share refers to the floor area, the other two to the total window area. With 4 m²
    // of windows on 20 m², 1 m² of them flat, fwg is 0.2 and fneig 0.25.
    const double fwg = s.Aw / ag, fneig = s.Flach / s.Aw, fnord = s.Nordsektor / s.Aw;
    a.MoveToTable(S("RRxy"), S("RR_") + suffix);
    int row = 1;
    // The order in the two lists is the order of the template's rows: areas in rows 1 to 4, ratios
    // in rows 5 to 7.
    for (double v : {s.Aw, s.g04, s.Flach, s.Nordsektor})
        Zelle(a, 1, row++, S("%.2n m²"), {D(v)});
    for (double v : {fwg, fneig, fnord})
        Zelle(a, 1, row++, S("%.3n"), {D(v)});

    // The partial values of DIN 4108-2:2013-02; their figures come from the program's table.
    double szul = 0;
    a.MoveToTable(S("RExy"), S("RE_") + suffix);
    if (region >= 1 && region <= 3) {
        // The three codes form the table index below, so any value out of range has to stop here.
        if (nacht < 0 || nacht > 2 || typ < 1 || typ > 3)
            EOutputException::Throw(KlimaregionUngueltigText);
        const auto& table = nwg ? k.S1NWG : k.S1WG;
        // The table runs by region, then night ventilation, then construction type. Region 2,
        // level 1 and type 3 give 9 + 3 + 2 = 14; the checks above keep the index within 0 to 26.
        const double s1 = Need(table[std::size_t(9 * (region - 1) + 3 * nacht + (typ - 1))],
                               S("S1 (%1, Klimaregion %2, %3, %4)")
                                   .arg(nwg ? S("Nichtwohngebäude") : S("Wohngebäude"))
                                   .arg(QLatin1Char(char('A' + region - 1)))
                                   .arg(NachtlueftungName(nacht))
                                   .arg(S(Bauarten[typ - 1])));
        szul += s1;
        Zelle(a, 2, 2, S("+%.3f"), {D(s1)});
    }
    // S2 falls as the window share grows and can turn negative, hence Vorzeichen when it is
    // printed.
    const double s2 = nwg ? Need(k.S2NWGa, S("S2")) - Need(k.S2NWGb, S("S2")) * fwg
                          : Need(k.S2WGa, S("S2")) - Need(k.S2WGb, S("S2")) * fwg;
    // S3 is scaled by the share of windows with g up to 0.4: 1 m² out of 4 m² gives a quarter of
    // the table value. The figure is required even when that share is 0.
    const double s3 = Need(k.S3, S("S3")) * s.g04 / s.Aw;
    const double s4 = Need(k.S4, S("S4")) * fneig;
    const double s5 = Need(k.S5, S("S5")) * fnord;
    double s6 = 0;
    // S6 is looked up only with passive cooling and a valid type, so a missing figure does not
    // stop rooms without cooling.
    if (r.b(S("bPassiveCooling")) && typ >= 1 && typ <= 3)
        s6 = Need(k.S6[std::size_t(typ - 1)], S("S6"));
    szul += s2 + s3 + s4 + s5 + s6;
    Zelle(a, 2, 3, Vorzeichen(s2), {D(s2)});
    Zelle(a, 2, 4, S("+%.3f"), {D(s3)});
    Zelle(a, 2, 5, Vorzeichen(s4), {D(s4)});
    Zelle(a, 2, 6, Vorzeichen(s5), {D(s5)});
    Zelle(a, 2, 7, S("+%.3f"), {D(s6)});
    Zelle(a, 2, 8, Vorzeichen(szul), {D(szul)});
    Zelle(a, 2, 9, S("+%.3f"), {D(svorh)});
    // For the verdict both sides are rounded to six decimals, so floating-point residue cannot
    // fail a tie. The cells show three: 0.0300 permitted against 0.0304 present prints +0.030
    // twice and is not fulfilled.
    a.MoveToCell(0, 10);
    // Compared as printed: equal values fulfil the proof.
    const bool erfuellt = std::round(szul * 1e6) >= std::round(svorh * 1e6);
    a.TFastAddF(9, afsBold,
                erfuellt ? S("\rDer Nachweis des maximal zulässigen Sonneneintragskennwertes wurde erfüllt. Es sind keine "
                             "weiteren Sonnenschutzmaßnahmen erforderlich.")
                         : S("\rDer Nachweis des maximal zulässigen Sonneneintragskennwertes wurde nicht erfüllt! Es sind "
                             "weitere Sonnenschutzmaßnahmen erforderlich!"),
                {});
    a.GotoTableEnd(true);
}

}  // namespace

// Prints the room on which RaumTabelle currently stands, so the caller has to position the table
// first. uniqueID and the room's ID form the suffix of the table names; 5 and 12 give "RG_5_12".
void OutputSommerRaeume(TfrmAusgabe& a, qint64 uniqueID, const TSommerSimulation& sim, const TSommerKennwerte& kennwerte)
{
    TRaumFelder r{a.Tabelle(QStringLiteral("RaumTabelle"))};
    const QString name = r.s(S("Bauteilname"));
    const QString suffix = QStringLiteral("%1_%2").arg(uniqueID).arg(r.i(S("ID")));
    const bool nwg = a.Projekt.PrjMode == prjNWG;
    // Without project tables the region is 0, which both proofs treat as no region.
    const int region = a.Projekt.PTabellen ? Projektfeld(a.Projekt.PTabellen->ProjektTabelle, S("Klimaregion")).toInt() : 0;
    a.TFastAddF(11, afsBold, S("Raum: %s\r"), {name});
    a.TAddX();
    const QString comment = r.s(S("Comment")).trimmed();
    if (!comment.isEmpty()) {
        a.TAdd2(comment);
        a.TAddX();
        a.TAddX();
    }
    // The sheet only shows how the floor area came about. The proofs read the field Flaeche and do
    // not use the sheet's total.
    if (r.b(S("FMemoUsed"))) {
        InsertCalcTable(a, r.s(S("FMemo")), S("Berechnung der Grundfläche Ag:"), S("%.1n m²"), S("RAG_") + suffix,
                        S("Grundfläche"));
        a.TAddX();
    }
    if (r.b(S("bUseSimulation")))
        Simulation(a, r, suffix, sim, region, nwg);
    else
        Sonneneintrag(a, r, suffix, kennwerte, region, nwg);
    a.TAddX();
}

// Uses the program's own table of figures; the overload above lets a caller supply another.
void OutputSommerRaeume(TfrmAusgabe& a, qint64 uniqueID, const TSommerSimulation& sim)
{
    OutputSommerRaeume(a, uniqueID, sim, ProgrammSommerKennwerte());
}

// last goes in and out, so a caller can pass one result along from room to room. If the room does
// not use simulation or no simulator is given, it is printed and returned unchanged.
void OutputSommerRaum(TfrmAusgabe& a, qint64 uniqueID, const TSommerSimulator& simulator, TSommerSimulation& last)
{
    TMemTable& raum = a.Tabelle(QStringLiteral("RaumTabelle"));
    const TField* sim = raum.FindField(S("bUseSimulation"));
    if (sim && sim->AsBoolean() && simulator) {
        // The simulator works on a copy, so a failed run cannot leave last half overwritten. The
        // graphics are cleared first, so that those of an earlier run do not appear under this
        // room.
        TSommerSimulation e = last;
        e.C1.clear();
        e.C2.clear();
        if (simulator(raum, e))
            last = e;
        else
            last.C1.clear(), last.C2.clear();
    }
    OutputSommerRaeume(a, uniqueID, last);
}

void OutputSommerNachweis(TfrmAusgabe& a, int raumID, const TSommerSimulator& simulator)
{
    // Has to come first: the room table read below belongs to the variant attached here.
    a.AttachVariantTables(a.OutputVariante);
    a.InsertFormHeading(S("Nachweis des sommerlichen Wärmeschutzes"), a.OutputVariante);
    a.TAddB(S("Berechnung nach DIN 4108-2:2013-02 "));
    a.TAddB(a.Projekt.PrjMode == prjNWG ? S("für Nichtwohngebäude\r") : S("für Wohngebäude\r"));
    a.TAddX();
    TMemTable& raum = a.Tabelle(QStringLiteral("RaumTabelle"));
    // Locate also makes the room the current row, on which all later field reads depend. The
    // heading is already written when an unknown room throws.
    if (!raum.Active() || !raum.Locate(S("ID"), raumID))
        EOutputException::Throw(S("Der Raum für den Nachweis des sommerlichen Wärmeschutzes wurde nicht gefunden."));
    TSommerSimulation last;
    OutputSommerRaum(a, 9999999, simulator, last);
}
