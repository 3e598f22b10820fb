// The zone basics of the residential report: per zone its geometry, thermal-bridge surcharge,
// usage, conditioning and ventilation, its ground coupling per DIN EN ISO 13370, the values of
// its usage profile and the calculation sheets of its volumes and areas.

#include "report/sections/zonen/Zonen.h"
#include "report/sections/zonen/ZonenTabellen.h"

#include "report/Ausgabe.h"
#include "report/Rechenblatt.h"
#include "report/blocks/BlockRahmen.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Helpers.h"
#include "platform/os/Numbers.h"

namespace {

// The literals hold umlauts and signs such as m³ and °C, so they are read as UTF-8; a Latin-1
// conversion would garble them.
QString Q(const char* text) { return QString::fromUtf8(text); }

void Zahl(TfrmAusgabe& a, int row, const char* format, double v)
{
    a.MoveToCell(1, row);
    a.TAddF(Q(format), {FmtArg(v)});
}
void Text(TfrmAusgabe& a, int col, int row, const QString& text)
{
    a.MoveToCell(col, row);
    a.TAdd(text);
}

// Reads the record the table currently stands on, so the zone's record must be current when this
// is called.
int Feld(TMemTable& t, const char* name) { return t.FieldByName(Q(name)).AsInteger(); }

// The one row of a project table by its field; 0 for a missing row or field.
QVariant Wert(TMemTable& t, const QString& field, const QString& keyField = {}, int key = 0)
{
    // A closed table or an unknown field gives a null QVariant. Callers that use toInt() then get
    // 0, while the caller for WBKfW tests isNull() and so can tell a missing value from a stored
    // 0.
    if (!t.Active() || t.FieldIndex(field) < 0)
        return {};
    TRowId id = NoRow;
    // Without a key field the first row is taken, which suits a table that holds one row of
    // settings; otherwise Lookup finds the row whose key field equals key.
    if (keyField.isEmpty()) {
        const auto rows = t.Rows(rsAllRows);
        if (rows.isEmpty())
            return {};
        id = rows.first().Id();
    } else {
        id = t.Lookup(keyField, {key});
    }
    return id == NoRow ? QVariant() : t.Store().RowRef(id).Value(field);
}

// The zone record's A_N; a record that holds none (the zone step has not run) reads as not computed.
float ZonenAN(const TProjektDokument& doc, int variante, int id)
{
    // The variant is checked before the lookup because it also indexes PPersistentData. Out of
    // range or without a record, i is -1 and A_N counts as 0, which ends in NotComputed just as a
    // stored 0 does.
    const int i = variante >= 0 && variante < VariantCount ? doc.FindZDatenIndex(variante, id) : -1;
    const float an = i < 0 ? 0.0f : doc.PPersistentData[std::size_t(variante)].ZDaten[std::size_t(i)].Z_AN;
    return an > 0 ? an : NotComputed(Q("Bezugsfläche A_N der Zone"), Q("der Zonendatensatz der Variante enthält sie nicht"));
}

// Fills the fragment by fixed row numbers, so the rows here and in the fragment must be changed
// together. Where no branch matches a code, nothing is written to that cell.
void Grundlagentabelle(TfrmAusgabe& a, const TBKZonendaten& z, TMemTable& zt, int variante, qint64 uid, int id)
{
    TProjektDokument& doc = a.Projekt;
    FragmentTabelle(a, Q("zu2wg"), Q("ZU2T0x"), Q("ZU2T0_%1_%2").arg(uid).arg(id));
    Zahl(a, 2, "%.1n m³", z.Ve);
    // 0 selects the approximation and is also the result without project tables. With V_e = 500
    // m³, NG = 3 prints 380.0 m³ and NG = 4 prints 400.0 m³. Codes 1 and 2 print the same z.V and
    // differ only in the stated source. For 3 nothing is written here; Rechenblaetter can print
    // the sheet of the air volume instead.
    const int luft = doc.PTabellen ? Wert(doc.PTabellen->ProjektTabelle2, QStringLiteral("CalcBuildingAirVolume")).toInt() : 0;
    const int ng = Wert(a.Tabelle(QStringLiteral("VariantenTabelle")), QStringLiteral("NG"), QStringLiteral("Nr"), variante).toInt();
    if (luft == 0 && ng < 4)
        Zahl(a, 3, "%.1n m³ (näherungsweise 0,76 * V|De)", z.Ve * 0.76);
    else if (luft == 0)
        Zahl(a, 3, "%.1n m³ (näherungsweise 0,80 * V|De)", z.Ve * 0.80);
    else if (luft == 1)
        Zahl(a, 3, "%.1n m³ (gesonderte Ermittlung)", z.V);
    else if (luft == 2)
        Zahl(a, 3, "%.1n m³ (berechnet)", z.V);
    // The zone record forms A_N in every mode (from V_e and the storey height).
    Zahl(a, 4, "%.1n m²", ZonenAN(doc, variante, id));
    Zahl(a, 5, "%.1n m²", z.Wohnflaeche);
    Text(a, 0, 6, Q("Nettogrundfläche A|DN|DG|DF"));
    Zahl(a, 6, "%.1n m²", z.ANGF);
    Zahl(a, 7, "%.1n m", z.Laenge);
    Zahl(a, 8, "%.1n m", z.Breite);
    Zahl(a, 9, "%.2n m", z.Geschosshoehe);
    a.MoveToCell(1, 10);
    a.TAddF(Q("%d"), {FmtArg(z.Geschosse)});
    a.MoveToCell(1, 11);
    a.TAddF(Q("%d"), {FmtArg(z.Bauteile)});
    Zahl(a, 12, "%.1n m²", z.Fassade);
    // The stored WBZuschlag is the index, so the order of the entries is fixed: 2 is the category
    // A text, 6 the category B text. A new code needs an entry here and a wider range check below.
    static const char* const wb[] = {"", "0,10 W/m²K", "0,05 W/m²K (Kat. A)", "detaillierte Berechnung",
                                     "0,15 W/m²K (Innendämmung)", "", "0,03 W/m²K (Kat. B)"};
    const int zuschlag = Feld(zt, "WBZuschlag");
    // A surcharge stored with the variant is added in the same cell, after the text of the zone's
    // own code. The null test lets a stored 0 print too.
    const QVariant kfw = Wert(a.Tabelle(QStringLiteral("VariantenTabelle")), QStringLiteral("WBKfW"), QStringLiteral("Nr"), variante);
    a.MoveToCell(1, 14);
    if (zuschlag >= 0 && zuschlag <= 6)
        a.TAdd(Q(wb[zuschlag]));
    if (!kfw.isNull())
        a.TAddF(Q("extern ermittelter WB-Zuschlag (Zuschlag %.3f W/(m²K))"), {FmtArg(kfw.toDouble())});
    const QString profil = zt.FieldByName(Q("UserProfile")).AsString();
    if (profil == QLatin1String("w01_ResidentialBuilding_EFH"))
        Text(a, 1, 17, Q("Einfamilienhaus"));
    else if (profil == QLatin1String("w02_ResidentialBuilding_MFH"))
        Text(a, 1, 17, Q("Mehrfamilienhaus"));
    a.MoveToCell(1, 18);
    // Relates the yearly demand to the net floor area, while Nutzungstabelle prints the same Qw as
    // a total: 2500 kWh/a on 200 m² is 12.50 kWh/(m²a) here.
    TAddWert(a, Q("%.2f kWh/(m²a)"), Quotient(z.Qw, z.ANGF));
    Text(a, 1, 19, Q("außen"));
    const int statisch = Feld(zt, "StaticSystem");
    if (statisch == 1)
        Text(a, 1, 23, Q("Zone wird beheizt"));
    else if (statisch == 3)
        Text(a, 1, 23, Q("Zone wird beheizt und gekühlt"));
    static const char* const lueftung[] = {"reine Abluftanlage", "Zu-/Abluftanlage ohne Heizfunktion",
                                           "Zu-/Abluftanlage mit Heizfunktion", "reine Zuluftanlage", "keine WLA vorhanden"};
    // 4 stands for no ventilation system; it gets its text here, and the same value makes
    // WriteZonengrundlagen leave out the ventilation table.
    const int typ = Feld(zt, "VentilationType");
    if (typ >= 0 && typ <= 4)
        Text(a, 1, 24, Q(lueftung[typ]));
    static const char* const betrieb[] = {"durchgehender Betrieb", "Nachtabsenkung", "Nachtabschaltung"};
    const int modus = Feld(zt, "ModeOpTime");
    // In these two modes night setback is printed whatever ModeOpTime holds; the stored mode
    // counts only in the others.
    if (doc.Modus == modeGEG || doc.Modus == modeExistingBuilding)
        Text(a, 1, 25, Q("Nachtabsenkung"));
    else if (modus >= 0 && modus <= 2)
        Text(a, 1, 25, Q(betrieb[modus]));
    // The row exists for cooled zones alone. It is inserted after the fixed rows have been
    // written, so none of the row numbers above has to shift.
    if (z.Gekuehlt) {
        a.InsertRow(26);
        Text(a, 0, 26, Q("gekühlte Fläche der Zone"));
        Zahl(a, 26, "%.1f m²", z.GekuehlteFlaeche);
    }
    a.GotoTableEnd(true);
}

void Lueftungstabelle(TfrmAusgabe& a, const TBKZonendaten& z, qint64 uid, int id)
{
    FragmentTabelle(a, Q("zu2awg"), Q("ZU2awgT0x"), Q("ZU2awgT0_%1_%2").arg(uid).arg(id));
    Zahl(a, 2, "%.2f 1/h", z.LuftwechselMech);
    Zahl(a, 3, "%.2f 1/h", z.N50);
    Zahl(a, 4, "%.2f", z.WRG);
    Text(a, 1, 5, BoolToJaNein(z.Bedarfsgefuehrt));
    a.GotoTableEnd(true);
}

// Draws on two sources: p is the usage profile, z holds the zone's own results. Rows 7, 11 and 14
// of the fragment are not written here, hence the gaps in the numbering.
void Nutzungstabelle(TfrmAusgabe& a, const TBKZonendaten& z, qint64 uid, int id)
{
    FragmentTabelle(a, Q("zu3wg"), Q("ZU3T0x"), Q("ZU3T0_%1_%2").arg(uid).arg(id));
    const TBKProfil& p = z.Profil;
    Zahl(a, 2, "%.1f h/d", p.Nutzungsstunden);
    Zahl(a, 3, "%.0n d/a", p.Nutzungstage);
    Zahl(a, 4, "%.1f h/d", p.Lueftungsstunden);
    Zahl(a, 5, "%.0n d/a", p.Betriebstage);
    Zahl(a, 6, "%.1f h/d", p.Heizstunden);
    Zahl(a, 8, "%.0n °C", p.Heizsollwert);
    Zahl(a, 9, "%.0n K", p.Absenkung);
    Text(a, 1, 10, Q("ohne Anforderung"));
    Zahl(a, 12, "%.0n Wh/(m²d)", p.InterneGewinne);
    // The kernel keeps whether the zone is heated through its ventilation system, not the share.
    Text(a, 1, 13, z.LuftHeizung ? Q("Beheizung über WLA") : Q("keine Beheizung über WLA"));
    Zahl(a, 15, "%.2f", p.Teilbeheizung);
    Zahl(a, 16, "%.0n kWh/a", p.TWWert);
    Zahl(a, 17, "%.0n kWh/a", z.Qw);
    // The 65 % is a constant of this table and not a value of the zone data; the doubled percent
    // sign in the format prints one.
    if (z.WRGDusche)
        Zahl(a, 18, "%.0f %%", 65.0);
    else
        Text(a, 1, 18, Q("keine WRG Duschwarmwasser"));
    a.GotoTableEnd(true);
}

void Rechenblaetter(TfrmAusgabe& a, TMemTable& zt, qint64 uid, int id)
{
    // Prints one sheet if its flag is set in the current zone record. Name, uid and zone id form
    // the table's name, for example ZVE_12_3 for uid 12 and zone 3, which keeps the sheets of
    // several zones apart.
    auto blatt = [&](const char* used, const char* memo, const char* c1, const char* c2, const char* name, const char* format) {
        if (!zt.FieldByName(Q(used)).AsBoolean())
            return;
        InsertCalcTable(a, zt.FieldByName(Q(memo)).AsString(), Q(c1), Q(format), Q("%1_%2_%3").arg(Q(name)).arg(uid).arg(id), Q(c2));
        a.GotoTableEnd(true);
    };
    blatt("VMemoUsed", "VMemo", "Berechnung beheiztes Volumen V|De:", "Gesamtvolumen", "ZVE", "%.1n m³");
    const int luft = a.Projekt.PTabellen
                         ? Wert(a.Projekt.PTabellen->ProjektTabelle2, QStringLiteral("CalcBuildingAirVolume")).toInt()
                         : 0;
    // The air volume sheet needs both the project setting 3 and its own flag, so a sheet still
    // stored in the zone is not printed under another setting.
    if (luft == 3)
        blatt("LMemoUsed", "LMemo", "Berechnung Luftvolumen V:", "Gesamtvolumen", "ZVL", "%.1n m³");
    blatt("FMemoUsed", "FMemo", "Berechnung Wohnfläche A|Dw|Do|Dh|Dn:", "Gesamtfläche", "ZAN", "%.1n m²");
    blatt("ANGFMemoUsed", "ANGFMemo", "Berechnung Nettogrundfläche A|DN|DG|DF:", "Gesamtfläche", "ZANGF", "%.1n m²");
}

}  // namespace

void WriteZonengrundlagen(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    TZonenLauf l{a, variante, uniqueID, ZonenDesGebaeudes(a, variante, false), a.Tabelle(QStringLiteral("ZonenTabelle")), false};
    if (!l.Zonen) {
        a.TAdd(Q("Die Variante ist nicht berechnet: die Grundlagen der Zonen liegen nicht vor.\r"));
        return;
    }
    FuerJedeZone(l.ZonenTabelle, [&](int id, const QString& name) {
        a.TFastAddF(11, afsBold, Q("Zone: %s\r"), {FmtArg(name)});
        // The computed zones are keyed by text: the zone with ID 7 is found as "z_7".
        const std::string kid = "z_" + std::to_string(id);
        // A zone can be in the table without being among the computed ones. It gets a note, and
        // ZonenEnde still closes its block. The return leaves only the lambda, so the loop can go
        // on to the next zone.
        if (!l.Zonen.Hat(kid)) {
            a.TAdd(Q("Die Zone wurde noch nicht berechnet.\r"));
            ZonenEnde(a);
            return;
        }
        const TBKZonendaten z = l.Zonen.Daten(kid);
        Grundlagentabelle(a, z, l.ZonenTabelle, variante, uniqueID, id);
        if (Feld(l.ZonenTabelle, "VentilationType") < 4)
            Lueftungstabelle(a, z, uniqueID, id);
        WriteGroundCoupling(a, variante, uniqueID, kid);
        if (z.Beheizt)
            Nutzungstabelle(a, z, uniqueID, id);
        Rechenblaetter(a, l.ZonenTabelle, uniqueID, id);
        ZonenEnde(a);
    });
}

// kernelZone selects the computed components, while the ID and the floor values come from the
// current record of ZonenTabelle. Both must mean the same zone, so the call belongs inside the
// loop over the zones.
void WriteGroundCoupling(TfrmAusgabe& a, int variante, qint64 uniqueID, const std::string& kernelZone)
{
    const TBKZonen zonen = ZonenDesGebaeudes(a, variante, false);
    const TBKZonendaten z = zonen.Daten(kernelZone);
    // One component in contact with the ground is enough. Without one the method returns before
    // the fragment is inserted, so no empty table appears.
    bool erdreich = false;
    for (const TBKBauteil& e : z.Bauteile_)
        erdreich = erdreich || e.Erdreich;
    if (!erdreich)
        return;
    TMemTable& zt = a.Tabelle(QStringLiteral("ZonenTabelle"));
    const int id = zt.FieldByName(Q("ID")).AsInteger();
    FragmentTabelle(a, Q("zu4"), Q("ZU4T0x"), Q("ZU4T0_%1_%2").arg(uniqueID).arg(id));
    auto f = [&zt](const char* name) { return zt.FieldByName(Q(name)).AsFloat(); };
    auto leer = [&zt](const char* name) { return zt.FieldByName(Q(name)).IsNull(); };
    // Counts the rows inserted for insulation; row numbers below them are the fragment's own plus
    // s. With both kinds of insulation s is 6: the basement ceiling moves from rows 10 and 11 to
    // 16 and 17, the elevated floor from 15 to 20 to 21 to 26.
    int s = 0;
    // A null perimeter, not 0, marks a missing slab; the basement ceiling and the elevated floor
    // below are tested in the same way.
    if (leer("PFloorToGround")) {
        Text(a, 1, 4, Q("keine Bodenplatte im Erdreich"));
    } else {
        Zahl(a, 4, "%.2f m", f("PFloorToGround"));
        Zahl(a, 5, "%.2f m", f("WFloorToGround"));
        // Fills three rows starting at row, labels included, since inserted rows bring none.
        // Thickness and width are multiplied by 100 for the output in cm: 0.08 prints as 8.0 cm.
        auto daemmung = [&](int row, const char* art, const char* d, const char* b, const char* r) {
            const QString w = Q(art);
            Text(a, 0, row, Q("Dicke der %1 Dämmung dn").arg(w));
            Zahl(a, row, "%.1f cm", f(d) * 100.0);
            Text(a, 0, row + 1, Q("Breite der %1 Dämmung D").arg(w));
            Zahl(a, row + 1, "%.1f cm", f(b) * 100.0);
            Text(a, 0, row + 2, Q("Wärmedurchlaßwiderstand der %1 Dämmung Rn").arg(w));
            Zahl(a, row + 2, "%.3f (m²K)/W", f(r));
        };
        // Inserting n times at row 7 pushes the later rows down by n. It must run before daemmung,
        // which would otherwise write over the rows that follow in the fragment.
        auto einfuegen = [&a](int n) {
            for (int i = 0; i < n; ++i)
                a.InsertRow(7);
        };
        switch (zt.FieldByName(Q("FloorToGroundAddInsulation")).AsInteger()) {
        case 0: Text(a, 1, 6, Q("keine horizontale oder vertikale Dämmung")); break;
        case 1:
            Text(a, 1, 6, Q("horizontale Dämmung"));
            einfuegen(3);
            daemmung(7, "horizontalen", "DHorz", "BHorz", "RHorz");
            s = 3;
            break;
        case 2:
            Text(a, 1, 6, Q("vertikale Dämmung"));
            einfuegen(3);
            daemmung(7, "vertikalen", "DVert", "BVert", "RVert");
            s = 3;
            break;
        case 3:
            Text(a, 1, 6, Q("horizontale und vertikale Dämmung"));
            einfuegen(6);
            daemmung(7, "horizontalen", "DHorz", "BHorz", "RHorz");
            // The horizontal insulation takes rows 7 to 9, so the vertical one starts at 10.
            daemmung(10, "vertikalen", "DVert", "BVert", "RVert");
            s = 6;
            break;
        // An unknown code inserts nothing and leaves s at 0, so the rows below are still addressed
        // correctly.
        default: break;
        }
    }
    if (leer("PBasement")) {
        Text(a, 1, 10 + s, Q("keine Kellerdecke zum unbeheizten Keller"));
    } else {
        Zahl(a, 10 + s, "%.2f m", f("PBasement"));
        Zahl(a, 11 + s, "%.2f m", f("WBasement"));
    }
    if (leer("PElevatedFloor")) {
        Text(a, 1, 15 + s, Q("keine aufgeständerte Bodenplatte"));
    } else {
        Zahl(a, 15 + s, "%.2f m", f("PElevatedFloor"));
        Zahl(a, 16 + s, "%.2f m", f("WElevatedFloor"));
        Zahl(a, 17 + s, "%.3f (m²K)/W", f("RElevatedFloor"));
        Zahl(a, 18 + s, "%.2f W/(m²K)", f("UElevatedFloor"));
        Zahl(a, 19 + s, "%.2f m", f("hElevatedFloor"));
        Zahl(a, 20 + s, "%.1f m²/m", f("eElevatedFloor"));
    }
    a.GotoTableEnd(true);
}
