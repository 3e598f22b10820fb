// CHP units above 20 kW and micro-CHP units, with the rules for a CHP unit that stands alone in
// its generation unit.
#include "calc/systems/Heizerzeuger.h"
#include "calc/systems/Routinen.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

// Indexed by the credit flag: 0 when the electricity is not credited in the assessment, 1 when it
// is.
const char* const CreditTexts[] = {
    "- Stromproduktion wird aus dem Endenergieaufwand unter Berücksichtigung der Primärenergiefaktoren herausgerechnet",
    "- Stromproduktion der KWK-Anlage wird bei der Anlagenbewertung nach DIN 18599-1 berücksichtigt",
};

}  // namespace

void TransferCHP(THeizErzeugerZeile& row)
{
    TSystemWalk& walk = row.walk;
    // Either the generator's kind or the row's own sub-kind can mark the unit as micro-CHP. This
    // choice decides which fields are read and which of the two rule sets below applies.
    const bool micro = row.art.SubTyp == 24 || row.walk.SubTyp == 24;
    row.FindUnit();
    row.ReadTemperatures(false, false);
    auto* chp = row.AddGenerator<k18599::CHPUnit>();
    row.Place(*chp);

    const int uid = row.I("UID");
    const std::string dhwId = "unitDHW_" + std::to_string(uid);
    // The unit also serves hot water if a DHW unit with the row's UID exists. UID 7 looks for
    // unitDHW_7, and if there is none the CHP unit stays heating only.
    const bool servesDHW = walk.systems.FindDHWUnit(dhwId) != nullptr;
    if (servesDHW)
        chp->SetDHWUnitID(dhwId);
    chp->SetConsiderNetworkToSubstation(row.B("B1"));
    chp->SetCreditElectricityInAssessment(false);
    // Both switches start as false and change below just for a larger unit without a coverage
    // share in W1.
    chp->SetEfficiencyAndFiringPowerGiven(false);
    chp->SetFiringPowerGiven(false);
    chp->EnergyCarrierID = row.Carrier(entCoGen).toStdString();
    chp->SetFlowTemperature(float(walk.UnitFlowTemperature));
    chp->SetReturnTemperature(float(walk.UnitReturnTemperature));
    // Kind 0 stands for the larger units. For micro-CHP the field I1 is shifted by one, so I1 = 0,
    // 1, 2 becomes kind 1, 2, 3, which is also the index into the texts printed below.
    chp->SetMicroCHPKind(0);
    if (micro)
        chp->SetMicroCHPKind(row.I("I1") + 1);

    if (row.Given("W2"))
        chp->SetPowerToHeatRatio(row.F("W2"));
    if (row.Given("W3"))
        chp->SetOverallEfficiency(row.F("W3"));
    if (!micro && row.Given("W4"))
        chp->SetFiringPower(row.F("W4"));
    if (row.Given("W5"))
        chp->SetMicroCHPBufferVolume(row.F("W5"));
    if (row.Given("W6"))
        chp->SetMicroCHPThermalPower(row.F("W6"));
    if (row.Given("W7"))
        chp->SetAdditionalNetworkLosses(row.F("W7"));
    // A given kappa wins. Without it, W3 and W4 together set the first switch and W4 alone sets
    // the second; W3 alone sets neither.
    if (row.Given("W1")) {
        chp->SetCoverageShareKappa(row.F("W1"));
    } else if (!micro) {
        // The kernel derives the coverage share from what else is given.
        if (row.Given("W3") && row.Given("W4"))
            chp->SetEfficiencyAndFiringPowerGiven(true);
        else if (row.Given("W4"))
            chp->SetFiringPowerGiven(true);
    }

    // An empty W1 counts as 0 and so fails like any share below 1. The limit just under 1 lets an
    // entered 1 pass despite float rounding. The heating unit is compared with 1 generator, this
    // one, and the DHW unit with 0.
    if (!micro && (row.Given("W1") ? row.F("W1") : 0.0f) < 0.999999f) {
        if (GeneratorCountIs(walk, walk.SBNr, 1))
            ComponentError(walk, U(": Wenn die KWK der einzige Erzeuger in der Erzeugungseinheit H ist, muss der "
                                   "Belastungsgrad kappa = 1 eingegeben werden."));
        if (servesDHW && GeneratorCountIs(walk, uid, 0))
            ComponentError(walk, U(": Wenn die KWK der einzige Erzeuger in der Erzeugungseinheit TW ist, muss der "
                                   "Belastungsgrad kappa = 1 eingegeben werden."));
    }
    // Micro-CHP needs a peak-load boiler whatever its coverage share, so kappa plays no part in
    // these two checks.
    if (micro) {
        if (GeneratorCountIs(walk, walk.SBNr, 1))
            ComponentError(walk, U(": Bei Mikro-KWK-Systemen muss immer ein Spitzenlastkessel H eingetragen werden."));
        if (servesDHW && GeneratorCountIs(walk, uid, 0))
            ComponentError(walk, U(": Bei Mikro-KWK-Systemen muss immer ein Spitzenlastkessel TW eingetragen werden."));
    }

    row.Heading(U("#FHeizung mit Kraft-Wärme-Kopplung: "));
    static const char* const kinds[] = {
        "- KWK-Anlage > 20 kW",
        "- Mikro-KWK-Anlage <= 20 kW berechnet nach DIN 19599-9:2011 Abs. 5.1.3",
        "- Mikro-KWK-Anlage <= 20 kW mit Standardwerten Verbrennungsmotor",
        "- Mikro-KWK-Anlage <= 20 kW mit Standardwerten Stirlingmotor",
    };
    const int kind = chp->MicroCHPKind();
    if (kind >= 0 && kind <= 3)
        row.Line(U(kinds[kind]));
    row.Line(row.B("B1") ? U("- Berücksichtigung des Heiznetzes zur Übergabestation")
                         : U("- zusätzliches Heiznetz ist vorhanden"));
    // The credit flag was set to false above, so this prints the first text.
    row.Line(U(CreditTexts[chp->CreditElectricityInAssessment() ? 1 : 0]));
    row.EndBlock();

    row.HeatingRecord(17, *chp, 0, row.Energie, CarrierFactor(row.Energie), servesDHW);
    row.SetCode(*chp, 17);
}

void TransferFuelCell(THeizErzeugerZeile& row)
{
    TSystemWalk& walk = row.walk;
    row.FindUnit();
    row.ReadTemperatures(false, false);
    auto* cell = row.AddGenerator<k18599::CHPUnit>();
    // A fuel cell is created as a CHPUnit and told apart by this kind, together with the micro-CHP
    // kind 4 set below, which lies outside the kinds 0 to 3 of TransferCHP.
    cell->Kind = k18599::GeneratorKind::FuelCell;
    row.Place(*cell);

    const std::string dhwId = "unitDHW_" + std::to_string(row.I("UID"));
    const bool servesDHW = walk.systems.FindDHWUnit(dhwId) != nullptr;
    if (servesDHW) {
        cell->SetDHWUnitID(dhwId);
        row.DHWRecord(34, *cell, row.Energie, CarrierFactor(row.Energie));
    }
    cell->SetCreditElectricityInAssessment(false);
    cell->EnergyCarrierID = row.Carrier(entNormal).toStdString();
    cell->SetFlowTemperature(float(walk.UnitFlowTemperature));
    cell->SetReturnTemperature(float(walk.UnitReturnTemperature));
    cell->SetMicroCHPKind(4);
    // A fuel cell may not be the single generator of its heating unit, as a peak-load boiler has
    // to cover the rest. There is no kappa that lifts this rule.
    if (GeneratorCountIs(walk, walk.SBNr, 1))
        ComponentError(walk, U(": Für die vollständige Bedarfsdeckung ist noch einen Spitzenlastkessel einzutragen."));

    // The first group is always written, an empty field as 0.
    for (int i : {2, 1, 3, 4, 5, 6, 7})
        cell->SetFuelCellValue(i, row.F(("W" + std::to_string(i)).c_str()));
    // These three fields are also written without a check for an empty field. W13 goes to the
    // buffer volume, while W14 and W15 keep their number as the index.
    cell->SetMicroCHPBufferVolume(row.F("W13"));
    cell->SetFuelCellValue(14, row.F("W14"));
    cell->SetFuelCellValue(15, row.F("W15"));
    // The number is both field and index, so W8 becomes value 8. Empty fields are skipped here and
    // leave the kernel's value untouched. W10 is left out of the list because it goes to the
    // network losses.
    for (int i : {8, 9, 11, 12})
        if (row.Given(("W" + std::to_string(i)).c_str()))
            cell->SetFuelCellValue(i, row.F(("W" + std::to_string(i)).c_str()));
    if (row.Given("W10"))
        cell->SetAdditionalNetworkLosses(row.F("W10"));
    // Modulating operation has no field of its own: an entry in W15 switches it on.
    cell->SetModulatingOperation(row.Given("W15"));
    // Set when the unit modulates and at least one of W11, W12 and W14 is empty. With W15, W11 and
    // W12 given but W14 empty it is true; with all four given it is false.
    cell->SetModulationFlag2(cell->ModulatingOperation() &&
                             (!row.Given("W11") || !row.Given("W12") || !row.Given("W14")));

    row.Heading(U("#FHeizung mit Brennstoffzelle: "));
    if (cell->ModulatingOperation())
        row.Line(U("- Brennstoffzelle wird modulierend betrieben"));
    if (cell->ModulationFlag2())
        row.Line(U("- Brennstoffzelle wird modulierend betrieben"));
    row.Line(U(CreditTexts[cell->CreditElectricityInAssessment() ? 1 : 0]));
    row.EndBlock();

    row.HeatingRecord(40, *cell, 0, row.Energie, CarrierFactor(row.Energie), servesDHW);
    row.SetCode(*cell, 40);
}
