// Hot-water heat pumps (air, brine, water, exhaust and cellar air), the exhaust-air heat pump with
// its own backup heater, and combined heat and power for hot water.
#include "calc/Energietraeger.h"
#include "calc/Umrechnungen.h"
#include "calc/systems/Heizerzeuger.h"
#include "calc/systems/Routinen.h"
#include "calc/systems/TWKreise.h"
#include "calc/systems/WPDaten.h"
#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "model/IniList.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

constexpr const char* HeatPumpLabel = "Elektrowärmepumpe TW (Erzeugung) ";

// Finds the unit by the row's SBNr and makes it the current one. Callers use the result without a
// null test, so they rely on ComponentError not returning for a missing unit.
GenerationUnit* RequireUnit(TSystemWalk& walk)
{
    GenerationUnit* unit = walk.systems.FindDHWUnit("unitDHW_" + std::to_string(walk.SBNr));
    if (!unit)
        ComponentError(walk, FehlenderBezugText(fbTWErzeugungseinheit));
    walk.CurrentDHWUnit = unit;
    return unit;
}

bool Flag(const TSystemWalk& walk, const char* field)
{
    return walk.rows.FieldByName(QString::fromLatin1(field)).AsBoolean();
}

// Copies a field into a value and clears its default mark. With a null field the value stays
// untouched, so a preset made before the call survives; HeatPumpRow uses this for the primary
// circuit.
void Given(const TSystemWalk& walk, const char* field, Value<float>& value)
{
    if (walk.IsNull(field))
        return;
    value.Set(float(walk.Float(field)));
    value.isDefault = false;
}

// Enters environmental heat in the variant's result lists, once in general and once for hot water.
// The two heat pump rows call it; the CHP row does not.
void RenewableTW(TSystemWalk& walk)
{
    TPCommonDaten& results = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    AddStringToList(results.strRegEnergieArt, U("Umweltwärme"));
    AddStringToList(results.strRegEnergieArtTW, U("Umweltwärme"));
    AddStringToList(results.strRegEnergieVerwendung, Q("TW"));
}

// Reads UserCode and ObjectID from the generator, so both must be set before this call.
void Record(TSystemWalk& walk, const Generator& g, int etr)
{
    AddXMLWarmwasseranlageDaten(walk.doc, walk.aVar, g.UserCode, QString::fromStdString(g.ObjectID),
                                walk.Integer("Baujahr"), 1, etr, CarrierFactor(etr), 1.0);
}

// One entry per heat pump row type: the registration subtype, the source kind for the kernel type,
// the text for the description and the code stored as UserCode. Subtypes 15 and 16 share source
// and code; the difference between them is made in HeatPumpRow.
struct TWPArt {
    int subTyp;
    int sourceKind;
    const char* text;
    int code;
};
const TWPArt WPArten[] = {
    {12, 0, "Luft-Wasser", 18},           {13, 2, "Sole-Wasser", 20},
    {14, 3, "Wasser-Wasser", 19},         {15, 0, "Abluft-Wasser mit WRG", 21},
    {16, 0, "Abluft-Wasser ohne WRG", 21}, {22, 0, "Kellerluft-Wasser", 33},
};

// Creates the type first and the heat pump after it, with some settings written to both. The
// subtype then adjusts the heat source, and given fields replace defaults last.
void HeatPumpRow(TSystemWalk& walk, const TWPArt& art)
{
    walk.ComponentLabel = TWLabel(HeatPumpLabel, walk.Bezeichnung);
    GenerationUnit* unit = RequireUnit(walk);
    const std::string id = walk.ID.toStdString();
    auto* type = walk.systems.TypeObjects.Create<DHWHeatPumpType>("wgen6Type_" + id, walk.Bezeichnung.toStdString());
    type->ControlKind = walk.Integer("I3");

    // The performance data go into the generator once it exists.
    TIniList ini;
    bool loadGrid = false;
    if (Flag(walk, "UseWPData")) {
        type->PerformanceDataPrepare1();
        type->PerformanceDataPrepare2();
        type->RelativeCapacity = !Flag(walk, "bUseAbsoluteWPCapacity");
        type->UseStandardValues = false;
        // For the 2025-09 edition this function does not parse WPData, and loadGrid stays false.
        if (walk.doc.strDINVersion != Q("DIN/TS 18599:2025-09")) {
            ini.SetText(walk.Text("WPData"));
            // A HEATING section marks performance data in the old format. It is not converted: the
            // user gets a warning and the calculation falls back to standard values, overriding
            // the false set above.
            if (ini.SectionExists(Q("HEATING"))) {
                MOut(walk.ComponentLabel + U(": Die eingegebenen COP-Werte aus der DIN 18599:2007 können nicht mehr "
                                             "verwendet werden und müssen überarbeitet werden. Es wird mit "
                                             "Standardwerten gerechnet."),
                     moWarning);
                type->UseStandardValues = true;
            } else {
                loadGrid = true;
            }
        }
    } else {
        type->UseStandardValues = true;
    }
    type->TypeSwitch = false;
    type->SourceKind = art.sourceKind;
    type->ConstructionYear = walk.Integer("Baujahr");

    auto* hp = unit->Generators.Create<DHWHeatPump>("wgen6_" + id, walk.Bezeichnung.toStdString());
    hp->ObjectID = hp->ID();
    hp->UserCode = art.code;
    // Copied from the type, so it must come after the branch above that may change the type's
    // value.
    hp->RelativeCapacity = type->RelativeCapacity;
    // True only if own data are wanted, the edition is not 2025-09 and the text has no HEATING
    // section.
    if (loadGrid)
        LoadHeatPumpModeData(ini, *hp, 5, Q("DHW"));
    hp->GenSwitchA = false;
    hp->GenSwitchB = true;
    hp->GenSwitchC = false;
    hp->GenSwitchD = false;
    hp->DHWUnitID = unit->ID();
    hp->GenSwitchE = false;
    const int backup = walk.Integer("I2");
    // I2 = 1 means backup heating by electricity, 2 backup heating that is not electric; other
    // values mean none.
    hp->BackupHeating = backup == 1 || backup == 2;
    hp->BackupElectric = backup == 1;

    // Temperature level with 60 as fallback. W12 counts only from 30 to 80 inclusive: 55 is taken,
    // while 85 or null leaves 60. Out-of-range input is dropped without a message. Pump and type
    // must carry the same level.
    float level = 60;
    if (!walk.IsNull("W12")) {
        const double w12 = walk.Float("W12");
        if (w12 >= 30 && w12 <= 80)
            level = float(w12);
    }
    hp->TemperatureLevel = level;
    type->TemperatureLevel = level;

    TPCommonDaten& results = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    if (art.subTyp == 15 || art.subTyp == 16) {
        // Exhaust and cellar air clear the switch that was set to true above; outdoor air, brine
        // and water keep it.
        hp->GenSwitchB = false;
        hp->HeatSourceKind = 0;
        results.bHasAbluft_WP = true;
    } else if (art.subTyp == 22) {
        hp->GenSwitchB = false;
        hp->HeatSourceKind = 1;
        hp->SourceSwitch = false;
        // Cellar air is calculated with a constant source value of 15 instead of an input field.
        hp->SourceConstant = 15.0f;
    }
    // Only the variant with heat recovery reads W8. The single value fills all twelve months and
    // the constant, so monthly and constant access give the same result.
    if (art.subTyp == 15) {
        hp->ExhaustAirWithRecovery = true;
        if (!walk.IsNull("W8")) {
            const float w8 = float(walk.Float("W8"));
            for (int m = 0; m < 12; ++m)
                hp->SourceMonthlyValues.SetItem(m, w8);
            hp->SourceConstant = w8;
            hp->SourceMonthlyIsDefault = false;
        }
    }

    AssignLocation(walk, walk.Integer("Zone"), hp->GetLocation(), walk.ComponentLabel);
    hp->SetType(type->ID());
    hp->EnergyCarrierID = walk.doc.strForValidIDElectrical.toStdString();

    type->DefaultSwitchA = true;
    type->DefaultSwitchB = true;
    type->DefaultSwitchC = false;
    type->DefaultSwitchD = false;
    Given(walk, "W1", type->TypeValueW1);
    const bool groundOrWater = art.subTyp == 13 || art.subTyp == 14;
    // For the air-based kinds the primary circuit power is preset to 0 and marked as given, so
    // that no standard value applies. A W2 in the row still replaces the 0 just below.
    if (!groundOrWater) {
        type->PrimaryCircuitPower.Set(0);
        type->PrimaryCircuitPower.isDefault = false;
    }
    // Given tests for null itself; the test here is needed to choose the hint. Brine and water
    // pumps without W2 keep the standard value, and the user is told that it is high.
    if (!walk.IsNull("W2"))
        Given(walk, "W2", type->PrimaryCircuitPower);
    else if (groundOrWater)
        MOut(walk.ComponentLabel + U(": Der Standardwert für die Leistungsaufnahme des Primärkreises ist sehr hoch, "
                                     "bitte ggf. anpassen."),
             moHint);
    Given(walk, "W4", type->TypeValueW4);
    Given(walk, "W6", type->TypeValueW6);
    Given(walk, "W9", hp->GeneratorValueW9);
    Given(walk, "W10", hp->GeneratorValueW10);
    // W11 is needed on both objects, the type and the generator.
    Given(walk, "W11", type->TypeValueW11);
    Given(walk, "W11", hp->GeneratorValueW11);

    TWLine(walk, U("#FElektrowärmepumpe TW: ") + walk.Bezeichnung);
    TWLine(walk, U("Typ ") + U(art.text));
    TWLine(walk, U("Energieträger:\tStrom"));
    TWLine(walk, U("Erzeuger liegt in Zone: ") + walk.ZoneText);
    static const char* const controls[] = {"Regelung:\teinstufig", "Regelung:\tzweistufig",
                                           "Regelung:\tstetig geregelt"};
    // I3 is stored on the type whatever its value; the range test only protects the access to the
    // text table.
    if (type->ControlKind >= 0 && type->ControlKind <= 2)
        TWLine(walk, U(controls[type->ControlKind]));
    TWLine(walk, QString());
    RenewableTW(walk);
    Record(walk, *hp, 10);
}

// Separate kernel class for the exhaust-air pump with an optional built-in backup heater. Unlike
// HeatPumpRow, it does not read the performance data text and takes W1 as monthly values.
void ExhaustAirHeatPumpRow(TSystemWalk& walk)
{
    walk.ComponentLabel = TWLabel(HeatPumpLabel, walk.Bezeichnung);
    GenerationUnit* unit = RequireUnit(walk);
    const std::string id = walk.ID.toStdString();
    auto* type = walk.systems.TypeObjects.Create<ExhaustAirDHWHeatPumpType>("wgen17Type_" + id,
                                                                           walk.Bezeichnung.toStdString());
    // With UseWPData set, the member keeps the value it was constructed with.
    if (!Flag(walk, "UseWPData"))
        type->UseStandardValues = true;
    type->ExhaustAirTypeSetting = 1;
    type->ConstructionYear = walk.Integer("Baujahr");

    auto* hp = unit->Generators.Create<ExhaustAirDHWHeatPump>("wgen17_" + id, walk.Bezeichnung.toStdString());
    hp->ObjectID = hp->ID();
    hp->UserCode = 21;
    hp->IntegratedBackupHeater = Flag(walk, "B1");
    AssignLocation(walk, walk.Integer("Zone"), hp->GetLocation(), walk.ComponentLabel);
    // Set before the checks below: the variant has an exhaust-air heat pump even if the row stops.
    walk.doc.PResultsData.at(std::size_t(walk.aVar)).bHasAbluft_WP = true;
    if (!walk.IsNull("W1"))
        Write18599MonthlyValues(hp->MonthlyValues, Q("W1"), walk.rows);
    hp->SetType(type->ID());
    hp->EnergyCarrierID = walk.doc.strForValidIDElectrical.toStdString();
    // Without the built-in heater the pump cannot be the only generator of its unit. The row then
    // stops here, before the description, the renewable-energy entries and the record are written.
    if (!hp->IntegratedBackupHeater && GeneratorCountIs(walk, walk.SBNr, 1))
        ComponentError(walk, U(": Wenn die Wärmepumpe ohne integrierte Nachheizung konfiguriert wird, dann ist ein "
                               "zweiter Spitzenlasterzeuger einzugeben."));

    TWLine(walk, U("#FElektrowärmepumpe TW: ") + walk.Bezeichnung);
    TWLine(walk, U("Energieträger:\tStrom"));
    TWLine(walk, U("Typ:\tAbluft-Wasser"));
    TWLine(walk, U("Integrierte elektrische Nachheizung:\t") + (hp->IntegratedBackupHeater ? U("Ja") : U("Nein")));
    TWLine(walk, QString());
    RenewableTW(walk);
    Record(walk, *hp, 10);
}

// Combined heat and power has no type object; all values go to the unit itself through setters.
// How the calculation is to proceed follows from which of W1, W3 and W4 are filled.
void CHPRow(TSystemWalk& walk)
{
    walk.ComponentLabel = TWLabel("Blockheizkraftwerk (Erzeugung) ", walk.Bezeichnung);
    GenerationUnit* unit = RequireUnit(walk);
    auto* chp = unit->Generators.Create<CHPUnit>("wgen8_" + walk.ID.toStdString(), walk.Bezeichnung.toStdString());
    chp->ObjectID = chp->ID();
    chp->UserCode = 17;
    chp->GetLocation().SetLocationKind(2);
    AssignLocation(walk, walk.Integer("Zone"), chp->GetLocation(), walk.ComponentLabel);
    chp->SetConsiderNetworkToSubstation(Flag(walk, "B1"));
    chp->SetCreditElectricityInAssessment(false);
    // Both flags start false and at most one is raised below, once it is known which fields are
    // given.
    chp->SetEfficiencyAndFiringPowerGiven(false);
    chp->SetFiringPowerGiven(false);
    const int etr = walk.Integer("Energie");
    chp->EnergyCarrierID =
        GetStrETRID(etr, walk.ComponentLabel, entCoGen, walk.CarrierContext())
            .toStdString();
    if (!walk.IsNull("W2"))
        chp->SetPowerToHeatRatio(float(walk.Float("W2")));
    if (!walk.IsNull("W3"))
        chp->SetOverallEfficiency(float(walk.Float("W3")));
    if (!walk.IsNull("W4"))
        chp->SetFiringPower(float(walk.Float("W4")));
    // W1, the coverage share, takes precedence. Without it, W3 and W4 together raise the first
    // flag, and W4 alone raises the second. W3 alone raises neither, though its efficiency has
    // been stored.
    if (!walk.IsNull("W1")) {
        chp->SetCoverageShareKappa(float(walk.Float("W1")));
    } else if (!walk.IsNull("W3") && !walk.IsNull("W4")) {
        chp->SetEfficiencyAndFiringPowerGiven(true);
    } else if (!walk.IsNull("W4")) {
        chp->SetFiringPowerGiven(true);
    }
    const double kappa = walk.IsNull("W1") ? 0.0 : walk.Float("W1");
    // A missing W1 counts as 0. As the only generator the CHP must cover everything, so 0.6 or an
    // empty field stops the row; with a second generator both pass. The bound just below 1 lets a
    // stored 1 with a small rounding error through.
    if (kappa < 0.999999 && GeneratorCountIs(walk, walk.SBNr, 1))
        ComponentError(walk, U(": Wenn die KWK der einzige Erzeuger in der Erzeugungseinheit TW ist, muss der "
                               "Belastungsgrad kappa = 1 eingegeben werden."));

    TWLine(walk, U("#FWarmwasser mit Kraft-Wärme-Kopplung: ") + walk.Bezeichnung);
    TWLine(walk, U("Erzeuger liegt in Zone: ") + walk.ZoneText);
    TWLine(walk, U("Energieträger:\t") + CarrierName(etr));
    TWLine(walk, chp->ConsiderNetworkToSubstation() ? U("- Berücksichtigung des Heiznetzes zur Übergabestation")
                                                    : U("- zusätzliches Heiznetz ist vorhanden"));
    TWLine(walk, chp->CreditElectricityInAssessment()
                     ? U("- Stromproduktion der KWK-Anlage wird bei der Anlagenbewertung nach DIN 18599-1 "
                         "berücksichtigt")
                     : U("- Stromproduktion wird aus dem Endenergieaufwand unter Berücksichtigung der "
                         "Primärenergiefaktoren herausgerechnet"));
    TWLine(walk, QString());
    // Unlike the heat pumps, which pass a fixed carrier number, the CHP records the carrier chosen
    // in the row.
    Record(walk, *chp, etr);
}

}  // namespace

void RegisterTWWaermepumpen(TSystemHandlers& table)
{
    // The handlers hold references into WPArten, which lives as long as the program. Subtypes 17
    // and 8 have handlers of their own below and so must not appear in that table.
    for (const TWPArt& art : WPArten)
        table.Register(TSystemHandlers::FirstWalk, 1, 6, art.subTyp,
                       [&art](TSystemWalk& walk) { HeatPumpRow(walk, art); });
    table.Register(TSystemHandlers::FirstWalk, 1, 6, 17, ExhaustAirHeatPumpRow);
    table.Register(TSystemHandlers::FirstWalk, 1, 6, 8, CHPRow);
}
