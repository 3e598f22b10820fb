// The sorption gas heat pump and the exhaust-air heat pump of the heating side. (The fuel cell,
// a CHP generator in the kernel, is transferred beside the CHP units.)
#include "calc/Umrechnungen.h"
#include "calc/systems/Heizerzeuger.h"
#include "calc/systems/Routinen.h"
#include "model/IniList.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

QString EmissionText(int i3)
{
    if (i3 == 0)
        return U("Art der Wärmeübergabe:\tRadiatoren");
    if (i3 == 1 || i3 == 2)
        return U("Art der Wärmeübergabe:\tFlächenheizung");
    return {};
}

// The operating points of the sorption data dialog's memo.
void ReadSorptionPoints(const TIniList& ini, k18599::SorptionHeatPumpType& type)
{
    const QString s = Q("SORPTION");
    if (!ini.SectionExists(s))
        return;
    const int n = ini.ReadInteger(s, Q("VCOUNT"), 2);
    for (int i = 1; i <= n; ++i) {
        const std::string id = "heat_" + std::to_string(i);
        type.HeatingPoints.push_back({id, id, float(ini.ReadInteger(s, Q("VL%1").arg(i), 35)),
                                      float(ini.ReadInteger(s, Q("RL%1").arg(i), 28)),
                                      float(ini.ReadFloat(s, Q("ETA%1").arg(i), 1.3)),
                                      float(ini.ReadFloat(s, Q("PB%1").arg(i), 0.012)),
                                      float(ini.ReadInteger(s, Q("PS%1").arg(i), 20) / 1000.0)});
    }
    // Without heating points the hot-water point is the first.
    const std::string id = "dhw_" + std::to_string(std::max(n, 0) + 1);
    type.DHWPoints.push_back({id, id, 55.0f, 55.0f, float(ini.ReadFloat(s, Q("ETADHW"), 1.0)),
                              float(ini.ReadFloat(s, Q("PBDHW"), 0.012)),
                              float(ini.ReadInteger(s, Q("PSDHW"), 20) / 1000.0)});
}

}  // namespace

void TransferSorptionHeatPump(THeizErzeugerZeile& row)
{
    TSystemWalk& walk = row.walk;
    row.FindUnit();
    row.ReadTemperatures(false, true);
    auto* type = row.CreateType<k18599::SorptionHeatPumpType>();
    type->SetSorptionKind(row.I("I1"));
    auto* hp = row.AddGenerator<k18599::SorptionHeatPump>();
    hp->SetFlowTemperature(float(walk.UnitFlowTemperature));
    hp->SetReturnTemperature(float(walk.UnitReturnTemperature));

    const int dhwUnit = LinkHeatPumpDHWUnit(row);
    const bool servesDHW = dhwUnit > 0;
    if (servesDHW)
        hp->SetDHWUnitID("unitDHW_" + std::to_string(dhwUnit));
    // The sorption heat pump always has its hot-water record.
    row.DHWRecord(23, *hp, row.Energie, CarrierFactor(row.Energie));

    if (row.Given("W11")) {
        type->SetNominalPower(row.F("W11"));
        hp->SetNominalPower(row.F("W11"));
    }
    hp->SetType(type->ID());
    hp->EnergyCarrierID = row.Carrier(entNormal).toStdString();
    if (!row.B("UseWPData")) {
        type->SetUseStandardData(true);
    } else {
        type->PerformanceDataPrepare();
        type->SetUseStandardData(false);
        TIniList ini;
        ini.SetText(walk.Text("WPData"));
        ReadSorptionPoints(ini, *type);
    }

    row.Line(U("#FSorptions-Gaswärmepumpe Heizung: ") + walk.Bezeichnung);
    row.Line(U("Energieträger:\t") + CarrierName(row.Energie));
    static const char* const kinds[] = {"Adsorption", "Absorption (Außenluft)", "Absorption (Erdreich)"};
    const int i1 = row.I("I1");
    if (i1 >= 0 && i1 <= 2)
        row.Line(U("Typ der Sorptions-Gaswärmepumpe:\t") + U(kinds[i1]));
    row.EndBlock();

    row.Renewable(U("Umweltwärme"), servesDHW);
    row.HeatingRecord(25, *hp, 0, row.Energie, CarrierFactor(row.Energie), servesDHW);
    row.SetCode(*hp, 25);
}

void TransferExhaustAirHeatPump(THeizErzeugerZeile& row)
{
    TSystemWalk& walk = row.walk;
    row.FindUnit();
    row.ReadTemperatures(false, true);
    auto* type = row.CreateType<k18599::ExhaustAirHeatPumpType>();
    if (!row.B("UseWPData"))
        type->SetUseStandardData(true);
    type->SetHeatPumpTypePreset(1);
    auto* hp = row.AddGenerator<k18599::ExhaustAirHeatPump>();
    hp->SetFlowTemperature(float(walk.UnitFlowTemperature));
    hp->SetReturnTemperature(float(walk.UnitReturnTemperature));
    hp->SetIntegratedBackupHeater(row.B("B1"));
    const int i3 = row.I("I3");
    if (i3 == 0)
        hp->SetEmissionKind(FindSystemsRow(walk, 3, 5, 1, "SBNr", walk.SBNr) != 0 ? 3 : 0);
    else if (i3 == 1 || i3 == 2)
        hp->SetEmissionKind(1);
    if (row.Given("W1"))
        Write18599MonthlyValues(hp->MonthlyValues, Q("W1"), walk.rows);
    walk.doc.PResultsData.at(std::size_t(walk.aVar)).bHasAbluft_WP = true;

    const int dhwUnit = LinkHeatPumpDHWUnit(row);
    const bool servesDHW = dhwUnit > 0;
    if (servesDHW) {
        hp->SetDHWUnitID("unitDHW_" + std::to_string(dhwUnit));
        row.DHWRecord(21, *hp, 10, CarrierFactor(10));
    }
    hp->SetType(type->ID());
    hp->EnergyCarrierID = row.Electricity().toStdString();
    if (!hp->IntegratedBackupHeater() && GeneratorCountIs(walk, walk.SBNr, 1))
        ComponentError(walk, U(": Wenn die Wärmepumpe ohne integrierte Nachheizung konfiguriert wird, dann ist ein "
                               "zweiter Spitzenlasterzeuger einzugeben."));

    row.Line(U("#FElektrowärmepumpe Heizung: ") + walk.Bezeichnung);
    row.Line(U("Energieträger:\tStrom"));
    row.Line(U("Typ:\tAbluft-Wasser"));
    row.Line(U("Integrierte elektrische Nachheizung:\t") + (hp->IntegratedBackupHeater() ? U("Ja") : U("Nein")));
    const QString emission = EmissionText(i3);
    if (!emission.isEmpty())
        row.Line(emission);
    row.EndBlock();

    row.Renewable(U("Umweltwärme"), servesDHW);
    row.HeatingRecord(21, *hp, 0, 10, CarrierFactor(10), servesDHW);
    row.SetCode(*hp, 21);
}
