/*
 * Turns a residential ventilation row into a kernel unit, the credited heat-recovery efficiency of
 * the variant, and a block of description lines. Small functions without side effects translate
 * the row's codes and decide on the airtightness limit, and TransferWohnungslueftung applies their
 * answers. The efficiency is settled in stages, each overwriting the one before: a default, then
 * the entered W5, then 0 if the building's airtightness does not allow the credit. The description
 * comes last because it reads several values back from the finished unit, including those replaced
 * on the way.
 */
#include "calc/systems/Wohnungslueftung.h"

#include "calc/RechenSchritte.h"
#include "calc/systems/Routinen.h"
#include "kernel/Ventilation.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

double DichtheitsGrenzwert(double volNet, bool kfwAenderung)
{
    // The KfW case is tested first, so the volume plays no part in it. Otherwise exactly 1500 m³
    // already gets the higher limit.
    if (kfwAenderung)
        return 3.00001;
    return volNet >= 1500 ? 2.50001 : 1.50001;
}

bool WRGAngerechnet(int dKategorie, double n50, double grenzwert)
{
    if (dKategorie >= 2 && dKategorie <= 4)
        return false;
    // The comparison is strict and the limit carries a small margin, so with 1.50001 a measured
    // 1.5 is credited and 1.6 is not. For categories other than 5 the n50 has no influence.
    return !(dKategorie == 5 && n50 > grenzwert);
}

std::optional<TVorheizung> Vorheizung(int i7, bool sommerBypass)
{
    // The bypass matters only for I7 = 1 and 4, where it raises the source by one: I7 = 1 gives
    // source 1 without and 2 with it, I7 = 4 gives 3 and 4. Source 5 belongs to I7 = 3 alone, so
    // the numbers do not collide.
    const int bypass = sommerBypass ? 1 : 0;
    switch (i7) {
    case 0: return TVorheizung{1, 0};
    case 1: return TVorheizung{2, 1 + bypass};
    case 2: return TVorheizung{3, 0};
    case 3: return TVorheizung{2, 5};
    case 4: return TVorheizung{2, 3 + bypass};
    default: return std::nullopt;
    }
}

std::optional<int> LuftdichtheitsKlasse(int i4)
{
    if (i4 == 0)
        return 3;
    if (i4 == 1)
        return 2;
    return std::nullopt;
}

std::optional<int> WaermeverlustKlasse(int i5)
{
    // The numbering runs the other way: 0, 1 and 2 become 4, 3 and 2. For an empty result the
    // caller leaves the unit's class as it is.
    if (i5 >= 0 && i5 <= 2)
        return 4 - i5;
    return std::nullopt;
}

const char* FrostschutzZeile(int mode)
{
    switch (mode) {
    case 2: return "- Abschaltung Zuluft bei Außentemperatur > -6°C";
    case 3: return "- Abschaltung Zuluft bei Außentemperatur < -6°C";
    case 4: return "- Abschaltung Zuluft bei Außentemperatur < -9°C";
    case 5: return "- Abschaltung Zuluft bei Außentemperatur < -12°C";
    default: return nullptr;
    }
}

// Needs results.VolNet of the variant to be calculated beforehand, since the airtightness limit
// depends on it. An invalid variant index throws before a unit is created.
void TransferWohnungslueftung(TSystemWalk& walk)
{
    TPCommonDaten& results = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    auto* unit = walk.systems.VentilationUnits.Create<ResidentialVentilationUnit>("unitAC_" + walk.ID.toStdString(),
                                                                                 walk.Bezeichnung.toStdString());
    const bool both = walk.SubTyp == 1;
    unit->SetUnitKind(walk.SubTyp);
    unit->SetResidentialUnitSwitch(true);
    unit->SetConstructionYear(walk.Integer("Baujahr"));
    // 1999 itself still counts as old; for later years the flag is left alone.
    if (unit->ConstructionYear() <= 1999)
        unit->SetOldUnit(true);
    unit->SetFanMotorKind(walk.Integer("I2"));
    if (const auto c = LuftdichtheitsKlasse(walk.Integer("I4")))
        unit->SetUnitAirtightnessClass(*c);
    if (const auto c = WaermeverlustKlasse(walk.Integer("I5")))
        unit->SetUnitHeatLossClass(*c);
    if (const auto v = Vorheizung(walk.Integer("I7"), walk.Integer("B3") != 0)) {
        unit->SetPreheatingKind(v->Kind);
        unit->SetPreheatingSource(v->Source);
    }
    // Units with only one air stream have no preheating, whatever I7 says. The values equal those
    // for I7 = 0 and must be set after the general case.
    if (walk.SubTyp == 3 || walk.SubTyp == 4) {
        unit->SetPreheatingKind(1);
        unit->SetPreheatingSource(0);
    }
    // The stored choice starts at 0 and the modes at 2, so I6 = 1 gives mode 3. Kind 3 is then set
    // to mode 1, for which FrostschutzZeile returns nullptr and no line is written.
    unit->SetFrostProtectionMode(walk.Integer("I6") + 2);
    if (walk.SubTyp == 3)
        unit->SetFrostProtectionMode(1);
    unit->SetUnitSwitchC(true);
    unit->SetUnitSwitchD(true);
    unit->SetElectricPreheating(walk.Integer("B1") != 0);
    unit->SetImprovedRecoveryDefault(walk.Integer("B2") != 0);
    unit->SetSummerBypass(walk.Integer("B3") != 0);
    unit->SetYearRoundOperation(walk.Integer("B4") != 0 ? 2 : 1);
    unit->SetInUnheatedArea(walk.Integer("B5") != 0);
    unit->SetHeatRecoveryOn(walk.Integer("B6") != 0);
    // A first value for the results, 0.8 with the improved default and 0.6 without. An entered W5
    // replaces it below.
    if (unit->HeatRecoveryOn())
        results.Wirkungsgrad_Lueftungsanlage = walk.Integer("B2") != 0 ? 0.8f : 0.6f;
    // I3 selects steps of 10 K from 35 °C: 0, 1 and 2 give 35, 45 and 55 °C.
    unit->SetSupplyDesignTemperature(float(35 + 10 * walk.Integer("I3")));
    unit->SetFrostProtectionTemperature(float(walk.Float("W4")));
    // An empty field keeps the unit's own default, so null has to be told apart from an entered 0.
    if (!walk.IsNull("W1"))
        SetOwnValue(*unit, unit->UnitValueW1, "UnitValueW1", float(walk.Float("W1")));
    if (!walk.IsNull("W2"))
        SetOwnValue(*unit, unit->UnitValueW2, "UnitValueW2", float(walk.Float("W2")));
    if (!walk.IsNull("W3"))
        unit->SetUnitValueW3(float(walk.Float("W3")));
    if (unit->HeatRecoveryOn() && !walk.IsNull("W5")) {
        SetOwnValue(*unit, unit->HeatRecoveryEfficiency, "HeatRecoveryEfficiency", float(walk.Float("W5")));
        results.Wirkungsgrad_Lueftungsanlage = float(walk.Float("W5"));
    }

    // The building's airtightness, from the calculated variant's own row.
    const TMemTable& variant = VariantRow(walk.doc, walk.aVar);
    const TField& category = variant.FieldByName(Q("DKategorie"));
    // A missing category counts as 2, which is never credited, so the credit needs an explicit
    // entry.
    const int dKategorie = category.IsNull() ? 2 : int(category.AsInteger());
    const double n50 = variant.FieldByName(Q("n50")).AsFloat();
    const double limit = DichtheitsGrenzwert(results.VolNet, walk.doc.Modus == modeKfW && walk.doc.Optionen.Aenderung);
    if (!WRGAngerechnet(dKategorie, n50, limit)) {
        // This must stay behind the W5 step, which would otherwise restore the efficiency. Unit
        // and results are both set to 0 so that they agree.
        SetOwnValue(*unit, unit->HeatRecoveryEfficiency, "HeatRecoveryEfficiency", 0);
        results.Wirkungsgrad_Lueftungsanlage = 0;
        MOut(U("Die Wärmerückgewinnung der WLA wird nicht angesetzt, da kein Nachweis der Dichtheit gemäß GEG §26 bzw "
               "KfW FAQ durchgeführt wurde. (Dichtheits-Kategorie Gebäude)"),
             moWarning);
    }
    unit->SetUnitSwitchE(true);
    unit->SetUnitSwitchF(true);

    QStringList& list = *walk.List();
    list << U("#FErzeugungseinheit Wohnungslüftungsanlage: ") + walk.Bezeichnung;
    // Every kind other than 1 and 3 is described as a supply-air unit.
    list << (both ? U("Zu- und Abluftanlage") : walk.SubTyp == 3 ? U("Abluftanlage") : U("Zuluftanlage"));
    const int i1 = walk.Integer("I1"), i2 = walk.Integer("I2");
    if (i1 == 0 || i1 == 1)
        list << (i1 == 0 ? U("Art der Lüftungsanlage\tzentral") : U("Art der Lüftungsanlage\tdezentral"));
    if (i2 == 0 || i2 == 1)
        list << (i2 == 0 ? U("Ventilatortyp\tWechselstrom (AC)") : U("Ventilatortyp\tGleichstrom (DC)"));
    if (walk.Integer("B4") != 0)
        list << U("- WLA wird ganzjährig betrieben");
    if (const char* frost = FrostschutzZeile(unit->FrostProtectionMode()))
        list << U(frost);
    if (both) {
        const bool b6 = walk.Integer("B6") != 0, b2 = walk.Integer("B2") != 0;
        if (b6)
            list << U("- WLA wird mit Wärmerückgewinnung betrieben");
        // The improved default is mentioned only while the efficiency is still marked as default,
        // as an own value would make the line untrue.
        if (b6 && b2 && unit->HeatRecoveryEfficiency.isDefault)
            list << U("- verbesserter Standardwert WRG");
        if (walk.Integer("B1") != 0)
            list << U("- mit elektrischer Vorerwärmung");
        if (walk.Integer("B3") != 0)
            list << U("- Sommer-Bypass vorhanden");
        if (walk.Integer("B5") != 0)
            list << U("- WLA-Gerät liegt im unbeheizten Bereich");
        if (unit->UnitAirtightnessClass() == 0)
            list << U("- geringere Luftdichtheit - Leckage < 5% * V´mech,m bei Über-/Unterdruck von 100 Pa");
        else if (unit->UnitAirtightnessClass() == 1)
            list << U("- hohe Luftdichtheit - Leckage < 2,5% * V´mech,m bei Über-/Unterdruck von 100 Pa");
        static const char* const losses[] = {
            "- geringe Wärmeverluste - Aufstellung im beheizten Bereich",
            "- mittlere Wärmeverluste - Aufstellung im unbeheizten Bereich mit R >= 0,5 m2K/W",
            "- hohe Wärmeverluste - Aufstellung im unbeheizten Bereich mit R < 0,5 m2K/W"};
        if (unit->UnitHeatLossClass() >= 0 && unit->UnitHeatLossClass() <= 2)
            list << U(losses[unit->UnitHeatLossClass()]);
        static const char* const preheating[] = {"- Abschaltung Zuluft", "- Vorheizung mit Erdreich-Zuluft-WÜT",
                                                 "- Vorheizung mit Heizregister",
                                                 "- Vorheizung mit Erdreich-Sole-Zuluft-WÜT",
                                                 "- Vorheizung mit Solar-Zuluft-Kollektoren"};
        // The texts are ordered by I7, like the cases of Vorheizung, and the range check protects
        // the array of five.
        const int i7 = walk.Integer("I7");
        if (i7 >= 0 && i7 <= 4)
            list << U(preheating[i7]);
        list << U("  (R = Wärmeleitwiderstand des Gehäuses des Lüftungsgerätes)");
        list << FormatLine(U("Auslegungstemperatur Zuluft (bei Heizung über WLA):\t%.0f °C"),
                           {unit->SupplyDesignTemperature()});
        list << FormatLine(U("Temperatur für Aktivierung des Frostschutzbetriebs:\t%.0f °C"),
                           {unit->FrostProtectionTemperature()});
    }
    list << QString();
}
