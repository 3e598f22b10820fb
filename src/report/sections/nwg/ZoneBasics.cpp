// The basic data of every zone of a non-residential variant: geometry with the rooms that give
// it, surcharge, heat capacity, usage and hot-water profiles, conditioning and operation, the
// air handling, the ground coupling, the values of the usage profile and the calculation sheets.

#include "report/sections/nwg/ZoneBasics.h"

#include "report/sections/nwg/Auswahllisten.h"
#include "report/sections/nwg/Nutzenergie.h"
#include "report/sections/ProjektFelder.h"
#include "report/sections/zonen/Zonen.h"

#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "report/Ausgabe.h"
#include "report/Rechenblatt.h"
#include "report/sections/zonen/ZonenTabellen.h"

#include <algorithm>

namespace {

using namespace nwgauswahl;

QString Q(const char* text) { return QString::fromUtf8(text); }

// Values go to column 1, beside the captions in column 0. The argument is a double, so the format
// must be a floating-point one; whole numbers such as the storey count are written separately with
// "%d".
void Zahl(TfrmAusgabe& a, int row, const char* format, double v)
{
    a.MoveToCell(1, row);
    a.TAddF(Q(format), {FmtArg(v)});
}
// Program text (with markup) into column 1.
void Text(TfrmAusgabe& a, int row, const QString& text)
{
    // The cursor moves even when the text is empty, so whatever is appended next still lands in
    // this row.
    a.MoveToCell(1, row);
    if (!text.isEmpty())
        a.TAdd(text);
}
// A user's text (a profile name) into column 1: never markup, never a format.
void Klartext(TfrmAusgabe& a, int row, const QString& text)
{
    a.MoveToCell(1, row);
    if (!text.isEmpty())
        a.TAdd2(text);
}

int I(TMemTable& t, const char* f) { return t.FieldIndex(Q(f)) < 0 ? 0 : t.FieldByName(Q(f)).AsInteger(); }
bool B(TMemTable& t, const char* f) { return t.FieldIndex(Q(f)) >= 0 && t.FieldByName(Q(f)).AsBoolean(); }
double D(TMemTable& t, const char* f) { return t.FieldIndex(Q(f)) < 0 ? 0.0 : t.FieldByName(Q(f)).AsFloat(); }
QString S(TMemTable& t, const char* f) { return t.FieldIndex(Q(f)) < 0 ? QString() : t.FieldByName(Q(f)).AsString(); }

// The display name of a catalogue row by its identifier; the identifier itself when the
// catalogue has no such row (never the name of another row).
QString Katalogname(const TMemTable* katalog, const QString& id)
{
    // A missing or inactive catalogue, or one without the identifier column, is treated like an
    // unknown identifier: the reader sees the raw identifier instead of an empty cell.
    if (!katalog || !katalog->Active() || katalog->FieldIndex(Q("strObjectID")) < 0)
        return id;
    const TRowId row = katalog->Lookup(Q("strObjectID"), {id});
    if (row == NoRow)
        return id;
    return katalog->Store().RowRef(row).Value(Q("strName")).toString();
}

// Without project tables the result is an invalid QVariant, which toInt() turns into 0 and
// toBool() into false. Callers that switch on the number then take case 0.
QVariant Projekt(TfrmAusgabe& a, const char* field)
{
    return a.Projekt.PTabellen ? Projektfeld(a.Projekt.PTabellen->ProjektTabelle, Q(field)) : QVariant();
}

// What the table writers share for one zone. Table and report are references and the kernel
// pointers do not own their objects, so a context must not outlive the call that builds it. The
// zone's entries are read from the current row of zt, which must stay on the zone with this id.
struct TZoneKontext {
    TfrmAusgabe& a;
    TMemTable& zt;
    int variante;
    qint64 blockId;
    int id;
    k18599::P0Zone* zone;  // null: the zone row has no kernel zone
    k18599::DIN18599Building* building;
    bool vereinfacht;
};

// Appends to the cell the cursor is in, each line starting with a line break, so it must directly
// follow the call that writes the total. It lists the rooms of this zone that have UseGeometry
// set, with volume or floor area, and moves the cursor of the room table but not that of the zone
// table.
void RaumZeilen(TZoneKontext& k, bool volumen)
{
    TMemTable& rooms = k.a.Tabelle(Q("RoomTabelle"));
    if (!rooms.Active())
        return;
    for (rooms.First(); !rooms.Eof(); rooms.Next()) {
        if (I(rooms, "Zone") != k.id || !B(rooms, "UseGeometry"))
            continue;
        const QString name = S(rooms, "Bauteilname");
        if (volumen)
            k.a.TAddF(Q("\nenthält V|De aus Raum %s: %.1n m³"), {FmtArg(name), FmtArg(D(rooms, "Volumen"))});
        else
            k.a.TAddF(Q("\nenthält A|DN|DG|DF aus Raum %s: %.1n m²"), {FmtArg(name), FmtArg(D(rooms, "Angf"))});
    }
}

// Fills the fragment "zu2". Row numbers are fixed positions in that fragment, so the order of the
// calls is free, except where text is appended to the cell just written. Rows that need kernel
// results are left as the fragment has them when the zone has no kernel object.
void Grundtabelle(TZoneKontext& k)
{
    TfrmAusgabe& a = k.a;
    TMemTable& zt = k.zt;
    const TProjektDokument& doc = a.Projekt;
    FragmentTabelle(a, Q("zu2"), Q("ZU2T0x"), Q("ZU2T0_%1_%2").arg(k.blockId).arg(k.id));
    // geo is null exactly when the zone is, so a test of either covers both.
    k18599::P0Geometry* geo = k.zone ? &k.zone->GetGeometry() : nullptr;
    if (geo) {
        Zahl(a, 2, "%.1n m³", geo->GrossVolume());
        RaumZeilen(k, true);
        Zahl(a, 3, "%.1n m³ (gesonderte Ermittlung)", geo->NetVolume());
        Zahl(a, 4, "%.1n m²", geo->NetFloorArea());
        if (doc.Modus == modeGEG || doc.Modus == modeFree || !doc.Optionen.NWGVereinfacht)
            RaumZeilen(k, false);
    }
    a.MoveToCell(1, 6);
    a.TAdd(WBZuschlag(I(zt, "WBZuschlag")));
    // The test is for null and not for zero, so an external surcharge of 0 is printed as well. It
    // is appended to the surcharge text in row 6 and has to follow it directly.
    const QVariant kfw = Projektfeld(a.Tabelle(Q("VariantenTabelle")), Q("WBKfW"), Q("Nr"), k.variante);
    if (!kfw.isNull())
        a.TAddF(Q(" (Zuschlag %.3f W/(m²K))"), {FmtArg(kfw.toDouble())});
    // The entry counts from 1 and the list from 0: a stored 2 selects index 1.
    Text(a, 7, nwgauswahl::Text(CWMode(), I(zt, "CWMode") - 1));
    if (k.zone) {
        // The height from the law input wins when it is positive; zero or less falls back to the
        // storey height of the geometry.
        const float hoehe = k.zone->GetLawInput().RoomHeight();
        Zahl(a, 12, "%.2n m", hoehe > 0 ? hoehe : geo->StoreyHeight());
    }
    // Usage profile.
    if (B(zt, "UseUserProfile"))
        Klartext(a, 9, S(zt, "UPUserProfile") + Q(" (benutzerdefiniert)"));
    else if (k.zone)
        Klartext(a, 9, Katalogname(a.Katalog ? &a.Katalog->tblUserProfiles : nullptr,
                                   QString::fromStdString(k.zone->GetBoundaryConditions().CatalogueProfileID())));
    // Hot water.
    if (k.vereinfacht) {
        // In the simplified model the hot-water demand follows from the project's kind of use, and
        // the zone's own hot-water profile is ignored. A number outside 0 to 4 writes nothing.
        // Profiltabelle switches on the same field for rows 30 to 32, so a new kind of use has to
        // be added in both places.
        switch (Projekt(a, "NutzungSimple").toInt()) {
        case 0: Text(a, 10, Q("Büro: kein Nutzenergiebedarf Warmwasser")); break;
        case 1: Text(a, 10, Q("Büro und Gewerbe: kein Nutzenergiebedarf Warmwasser")); break;
        case 2: Text(a, 10, Q("Büro mit Gaststätte: 1,5 kWh je Sitzplatz und Tag")); break;
        case 3:
            Text(a, 10, Projekt(a, "bShower").toBool() ? Q("Schule mit Duschen 250 Wh/(m²d)") : Q("Schule ohne Duschen 85 Wh/(m²d)"));
            break;
        case 4: Text(a, 10, Q("Hotel ohne Wellness 250 Wh/(m²d)")); break;
        default: break;
        }
    } else if (B(zt, "UseDHWProfile")) {
        Klartext(a, 10, S(zt, "UPDHWUserProfile") + Q(" (benutzerdefiniert)"));
    } else if (!S(zt, "DHWProfile").isEmpty()) {
        Klartext(a, 10, Katalogname(a.Katalog ? &a.Katalog->tblDHWProfiles : nullptr, S(zt, "DHWProfile")));
    }
    // The simplified model prints fixed choices here: outside, entry 1 of the static systems and
    // entry 0 of the air conditioning list. The zone's entries for these three are not consulted.
    Text(a, 11, k.vereinfacht ? Q("außen") : nwgauswahl::Text(Lage(), I(zt, "Location")));
    Text(a, 16, nwgauswahl::Text(StaticSystem(), k.vereinfacht ? 1 : I(zt, "StaticSystem")));
    Text(a, 17, nwgauswahl::Text(AirConditioning(), k.vereinfacht ? 0 : I(zt, "AirConditioning")));
    Text(a, 20, k.vereinfacht ? Q("(nicht relevant bei Einzonenmodell)")
                              : (B(zt, "CoolingOff") ? Q("abgeschaltet") : Q("eingeschaltet")));
    // In these two modes both operating rows show night setback whatever the zone has entered; in
    // other modes the entries are shown.
    const bool fest = doc.Modus == modeGEG || doc.Modus == modeExistingBuilding;
    Text(a, 18, fest ? Q("Nachtabsenkung") : nwgauswahl::Text(Betriebsmodus(), I(zt, "ModeOpTime")));
    Text(a, 19, fest ? Q("Nachtabsenkung") : nwgauswahl::Text(Betriebsmodus(), I(zt, "ModeNonOpTime")));
    Text(a, 21, BoolToJaNein(B(zt, "CoolingDemandDep")));
    // The summer check is shown in GEG and free mode regardless of the simplified option, and for
    // an existing building only without that option. Other modes print the "not relevant" text.
    const bool sommer = doc.Modus == modeGEG || doc.Modus == modeFree
                        || (doc.Modus == modeExistingBuilding && !doc.Optionen.NWGVereinfacht);
    Text(a, 22, sommer ? BoolToJaNein(B(zt, "SommerWSOK")) : Q("(nicht relevant bei Einzonenmodell)"));
    if (k.zone) {
        const k18599::P0ZoneVentilation& v = k.zone->GetVentilation();
        // Category 0 stands for a measured building, so the n50 value itself is printed; other
        // categories are printed by name.
        if (v.AirtightnessCategory() == 0) {
            a.MoveToCell(1, 23);
            a.TAddF(Q("gemessener Wert der Gebäudedichtheit n|D5|D0 = %.2f h|U-|U1"), {FmtArg(double(v.N50()))});
        } else {
            Text(a, 23, Q("Kategorie ") + Dichtheitskategorie(v.AirtightnessCategory()));
        }
    }
    Text(a, 24, Automationsklasse(I(zt, "AutomationClass")));
    Text(a, 25, nwgauswahl::Text(AdaptiveAbsenkung(), I(zt, "AdaptiveTemperatureSetback")));
    if (k.zone)
        Text(a, 26, BoolToJaNein(k.zone->HasReheatingInformationLink()));
    if (B(zt, "UseGeometry") && geo) {
        static const char* const label[] = {"\rabweichende Geometriedaten der Zone:", "charakteristische Länge",
                                            "charakteristische Breite", "Geschosshöhe", "Anzahl Geschosse"};
        // The five rows are inserted before their values are written, because the cells must exist
        // first. Row 27 carries just the title, so the values start in row 28.
        for (int r = 0; r < 5; ++r) {
            a.InsertRow(27 + r);
            a.MoveToCell(0, 27 + r);
            a.TAdd(Q(label[r]));
        }
        Zahl(a, 28, "%.2n m", geo->Length());
        Zahl(a, 29, "%.2n m", geo->Width());
        Zahl(a, 30, "%.2n m", geo->StoreyHeight());
        a.MoveToCell(1, 31);
        a.TAddF(Q("%d"), {FmtArg(qint64(geo->NumberOfStoreys()))});
    }
    a.GotoTableEnd(true);
}

// The type decides which flows exist: 0 has supply air, 1 has exhaust air and 2 has both. A
// direction the type lacks is reported as absent even if the kernel holds a flow for it. Without a
// kernel zone, rows 4 to 7 are not written.
void Lufttabelle(TZoneKontext& k)
{
    TfrmAusgabe& a = k.a;
    TMemTable& zt = k.zt;
    FragmentTabelle(a, Q("zu2a"), Q("ZU2aT0x"), Q("ZU2aT0_%1_%2").arg(k.blockId).arg(k.id));
    const int typ = I(zt, "VentilationType");
    Text(a, 2, nwgauswahl::Text(VentilationType(), typ));
    Text(a, 3, B(zt, "bIncreasedVolumeFlowforCooling") ? Q("Luftvolumen wird zur Deckung der gesamten Kühlung erhöht")
                                                      : Q("keine Erhöhung des Luftvolumens für Kühlung"));
    if (k.zone) {
        const k18599::AirHandlingUnit& rlt = k.zone->GetVentilation().GetAirHandlingUnit();
        Text(a, 4, BoolToJaNein(rlt.CalculateContribution()));
        if (typ == 0 || typ == 2) {
            // A flow of at most 0.01 m³/h counts as not entered, and the text then refers to the
            // minimum outdoor air of the usage profile. A flow of 500 prints "500 m³/h". The
            // exhaust side follows the same rule.
            if (rlt.SupplyFlow() > 0.01f)
                Zahl(a, 5, "%.0f m³/h", rlt.SupplyFlow());
            else
                Text(a, 5, Q("Mindestaußenluftvolumenstrom Zuluft nach Nutzungsprofil"));
        } else {
            Text(a, 5, Q("keine Zuluft"));
        }
        if (typ == 1 || typ == 2) {
            if (rlt.ExhaustFlow() > 0.01f)
                Zahl(a, 6, "%.0f m³/h", rlt.ExhaustFlow());
            else
                Text(a, 6, Q("Mindestaußenluftvolumenstrom Abluft nach Nutzungsprofil"));
        } else {
            Text(a, 6, Q("keine Abluft"));
        }
        Zahl(a, 7, "%.2f 1/h", rlt.MechanicalAirChange());
    }
    // The kernel keeps whether the zone has demand control, not the sensor kind: the kind is
    // the zone's entry.
    Text(a, 8, Q("Bedarfsregelung: ") + nwgauswahl::Text(Sensortyp(), I(zt, "VentilationDemandSensor")));
    a.GotoTableEnd(true);
}

// Requires a kernel zone: k.zone is dereferenced without a test, which holds because the caller
// gets here only inside its own check. The values come from the profile except where the zone
// overrides them or the kernel does not keep them.
void Profiltabelle(TZoneKontext& k, const k18599::CoP10UserProfile& p)
{
    TfrmAusgabe& a = k.a;
    TMemTable& zt = k.zt;
    FragmentTabelle(a, Q("zu3"), Q("ZU3T0x"), Q("ZU3T0_%1_%2").arg(k.blockId).arg(k.id));
    // Durations are the end hour minus the start hour: 7 to 18 gives 11.0 h/d. Ventilation and
    // heating times below are formed the same way.
    Zahl(a, 2, "%.1f h/d", p.UsageEnd() - p.UsageStart());
    Zahl(a, 3, "%.0n d/a", p.AnnualUsageDays());
    Zahl(a, 4, "%.0n h/a", p.AnnualUsageHoursDay());
    Zahl(a, 5, "%.0n h/a", p.AnnualUsageHoursNight());
    Zahl(a, 6, "%.1f h/d", p.VentilationEnd() - p.VentilationStart());
    Zahl(a, 7, "%.0n d/a", p.AnnualOperatingDaysHVAC());
    Zahl(a, 8, "%.1f h/d", p.HeatingEnd() - p.HeatingStart());
    // With the low-heating alternative set, the heating set point is shown as 17 °C in place of
    // the profile's value. The minimum temperature in row 12 still comes from the profile.
    const bool niedrig = k.zone->GetBoundaryConditions().AlternativeLowHeating();
    Zahl(a, 10, "%.0n °C", niedrig ? 17.0 : double(p.HeatingSetpoint()));
    Zahl(a, 11, "%.0n °C", p.CoolingSetpoint());
    Zahl(a, 12, "%.0n °C", p.HeatingMinimum());
    Zahl(a, 13, "%.0n °C", p.CoolingMaximum());
    Zahl(a, 14, "%.0n K", p.SetbackTemperatureDifference());
    Text(a, 15, Feuchteanforderung(int(p.HumidityRequirement())));
    Zahl(a, 17, "%.2f m³/hm²", p.OutdoorAirRate());
    Zahl(a, 19, "%.0n lx", p.Illuminance());
    Zahl(a, 20, "%.1f m", p.UsagePlaneHeight());
    Zahl(a, 21, "%.2f", p.ReductionFactor());
    Zahl(a, 22, "%.2f", p.AbsenceFactor());
    Zahl(a, 23, "%.2f", p.RoomIndexFactor());
    Zahl(a, 24, "%.2f", p.PartialOperationFactor());
    // The kernel profile keeps no k_VB: the zone's entry.
    Zahl(a, 25, "%.2f", D(zt, "UPkVB"));
    Zahl(a, 27, "%.0n Wh/(m²d)", p.InternalGainsPersons());
    Zahl(a, 28, "%.0n Wh/(m²d)", p.InternalGainsEquipment());
    if (k.vereinfacht) {
        const int art = Projekt(a, "NutzungSimple").toInt();
        const QString leer = Q("0.00 kWh");
        switch (art) {
        case 0:
        case 1: Text(a, 30, Q("0 Wh/m²d")); Text(a, 31, leer); Text(a, 32, Q("-")); break;
        case 2:
            Text(a, 30, Q("0 Wh/m²d"));
            // Each seat counts 1.5 kWh a day, so 40 seats give 60.00 kWh/d. This matches the rate
            // named in the hot-water row of the basic table.
            Zahl(a, 31, "%.2f kWh/d", Projekt(a, "Sitzplaetze").toInt() * 1.5);
            Text(a, 32, Q("-"));
            break;
        case 3:
            Text(a, 30, Projekt(a, "bShower").toBool() ? Q("250 Wh/m²d") : Q("85 Wh/m²d"));
            Text(a, 31, leer);
            Text(a, 32, Q("-"));
            break;
        case 4: Text(a, 30, Q("250 Wh/m²d")); Text(a, 31, leer); Text(a, 32, Q("-")); break;
        default: break;
        }
    } else {
        const k18599::CoP10ApproximateDHWDemandParameter* dhw = nullptr;
        k18599::P0ZoneBoundaryConditions& bc = k.zone->GetBoundaryConditions();
        // The zone's demand is found by name: zone 7 looks for "dhw_7". The loop ends at the first
        // match that yields a parameter object. With no match, no building or no parameter, dhw
        // stays null and the rows say that there is no demand.
        const std::string kennung = "dhw_" + std::to_string(k.id);
        for (int i = 0; i < bc.DHWDemandCount() && !dhw; ++i)
            if (bc.DHWDemandID(i) == kennung && k.building)
                dhw = k.building->GetDHWDemandParameter(bc.GetDHWDemand(i).ParameterID());
        if (dhw) {
            Zahl(a, 30, "%.0n Wh/m²d", dhw->AreaRelatedValue());
            Zahl(a, 31, "%.2f kWh", dhw->UsageRelatedValue());
            a.MoveToCell(1, 32);
            a.TAddF(Q("%d"), {FmtArg(qint64(dhw->Nsp()))});
        } else {
            Text(a, 30, Q("kein Bedarf"));
            Text(a, 31, Q("kein Bedarf"));
            Text(a, 32, Q("-"));
        }
    }
    // The entry is a whole percentage: 30 prints "30 %". Zero, which is also what a missing column
    // gives, prints that there is no heat recovery.
    const int dusche = I(zt, "aShower");
    Text(a, 33, dusche == 0 ? Q("keine WRG Duschwarmwasser") : QString::number(dusche) + Q(" %"));
    // The planning values: the zone's own where it has them, else the profile's.
    const k18599::P0ZoneVentilation& v = k.zone->GetVentilation();
    // One positive kernel value is enough to switch all three rows to the zone's entries, so the
    // set is never mixed. With VaGeb at 2.5 and the other two at 0, the zone's row supplies all
    // three numbers, zeros included. The kernel values serve just for the decision; what is
    // printed comes from the table.
    const bool eigene = v.VaGeb() > 0 || v.CRLT() > 0 || v.FRLT() > 0;
    Zahl(a, 35, "%.2f m³/(m²h)", eigene ? D(zt, "VaGeb") : double(p.OutdoorAirRateBuilding()));
    Zahl(a, 36, "%.2f", eigene ? D(zt, "CRLT") : double(p.CRLT()));
    Zahl(a, 37, "%.2f", eigene ? D(zt, "fRLT") : double(p.FRLT()));
    a.GotoTableEnd(true);
}

// Writes up to three calculation sheets from the current row of k.zt. praefix must hold three
// entries in the order of blaetter: gross volume, air volume, floor area.
void Rechenblaetter(TZoneKontext& k, const char* praefix[3])
{
    struct TBlatt {
        const char *used, *memo, *kopf, *summe, *format;
    };
    static const TBlatt blaetter[] = {
        {"VMemoUsed", "VMemo", "Berechnung beheiztes Volumen V|De:", "Gesamtvolumen", "%.1n m³"},
        {"LMemoUsed", "LMemo", "Berechnung Luftvolumen V:", "Gesamtvolumen", "%.1n m³"},
        {"FMemoUsed", "FMemo", "Berechnung Nettogrundfläche A|DN|DG|DF:", "Gesamtfläche", "%.1n m²"},
    };
    for (int i = 0; i < 3; ++i) {
        const TBlatt& b = blaetter[i];
        // A sheet is written only when its flag is set; a memo whose flag is off stays out of the
        // report.
        if (!B(k.zt, b.used))
            continue;
        // Prefix, block and row ID form the table name, for example ZVE_12_7 for the gross volume
        // of zone 7 in block 12.
        InsertCalcTable(k.a, S(k.zt, b.memo), Q(b.kopf), Q(b.format), Q("%1_%2_%3").arg(Q(praefix[i])).arg(k.blockId).arg(k.id),
                        Q(b.summe));
        k.a.GotoTableEnd(true);
    }
}

}  // namespace

// The calculation sheets of a row of a zone or room table (shared with the rooms overview).
void WriteNwgRechenblaetter(TfrmAusgabe& a, TMemTable& t, qint64 blockId, int id, bool raum)
{
    // Zones and rooms have separate prefixes because their IDs may coincide within a block:
    // ZVE_12_3 and RVE_12_3 stay distinct.
    static const char* zone[3] = {"ZVE", "ZVL", "ZAN"};
    static const char* room[3] = {"RVE", "RVL", "RAN"};
    // Rechenblaetter uses just the report, the table, the block and the ID, so the variant is 0
    // and the kernel pointers are null. Code added there must not rely on them. The caller has to
    // position t on the row with this id.
    TZoneKontext k{a, t, 0, blockId, id, nullptr, nullptr, false};
    Rechenblaetter(k, raum ? room : zone);
}

void WriteZoneBasicsOverview(TfrmAusgabe& a, int variante, qint64 blockId)
{
    a.InsertFormHeading(Q("Übersicht der Grundlagen der Zonen"), variante);
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    // This shared pointer keeps the building alive while the contexts below hold raw pointers into
    // it. Without a navigator it is empty, and the zones are still listed from their entries.
    const std::shared_ptr<k18599::DIN18599Building> building = calc ? calc->KernelBuilding(variante, false) : nullptr;
    TMemTable& zt = a.Tabelle(Q("ZonenTabelle"));
    // The callback reads the zone's fields from the current row of zt, so nothing called inside it
    // may move that table's cursor.
    FuerJedeNwgZone(zt, [&](int id, const QString& name) {
        a.TFastAddF(11, afsBold, Q("Zone: %s\r"), {FmtArg(name)});
        // The kernel knows a zone as "z_" plus its table ID, so zone 7 is "z_7". The ground
        // coupling below uses the same key.
        TZoneKontext k{a, zt, variante, blockId, id, building ? building->GetZone("z_" + std::to_string(id)) : nullptr,
                       building.get(), a.Projekt.Optionen.NWGVereinfacht};
        // A zone without results raises a warning but does not end the report; the parts that
        // depend on the kernel are then skipped.
        if (!k.zone)
            MOut(Q("Zone %1: keine Berechnungsergebnisse vorhanden.").arg(name), moWarning);
        Grundtabelle(k);
        if (I(zt, "AirConditioning") > 0)
            Lufttabelle(k);
        if (k.zone) {
            WriteGroundCoupling(a, variante, blockId, "z_" + std::to_string(id));
            k18599::P0ZoneBoundaryConditions& bc = k.zone->GetBoundaryConditions();
            // The profile assigned to the zone is tried first, then the catalogue profile. If the
            // building has neither, the profile table is left out.
            k18599::CoP10UserProfile* p = building->GetUserProfile(bc.ProfileID());
            if (!p)
                p = building->GetUserProfile(bc.CatalogueProfileID());
            if (p)
                Profiltabelle(k, *p);
        }
        static const char* zone[3] = {"ZVE", "ZVL", "ZAN"};
        // The sheets depend on the zone's entries alone, so they are written even without a kernel
        // zone.
        Rechenblaetter(k, zone);
        ZonenEnde(a);
    });
}
