#include "calc/systems/Verknuepfungen.h"

#include "calc/systems/Routinen.h"
#include "kernel/Cooling.h"
#include "kernel/Electricity.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/TabellenHelfer.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"

#include <optional>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

using k18599::BuildingSystems;
using k18599::Circuit;
using k18599::UnitEmission;

std::string Std(const QString& text)
{
    return text.toStdString();
}

// The supply links of a circuit row.
struct TKreisVerknuepfung {
    int typ, subTyp;
    const char* label;
    const char* unitPrefix;
    const char* circuitPrefix;
};
const TKreisVerknuepfung KreisVerknuepfungen[] = {
    // Heating circuits link with the heating family's circuit rows.
    {2, 1, "Luftkreis", "unitAC_", "circACH_"},
    {4, 1, "Kaltwasserkreis (direkt)", "unitC_", "circC_"},
    {4, 2, "Kaltwasserkreis für RLT-Systemeinheit", "unitC_", "circCAC_"},
    {4, 3, "Kaltwasserkreis (direkt)", "unitC_", "circC_"},
};

// An emission that supplies a unit: how its circuit is found, its ids, the unit link and texts.
struct TEinheitUebergabe {
    const char* label;
    const char* heading;
    const char* shareLine;
    Circuit* (*findCircuit)(const BuildingSystems&, const std::string&);
    const char* circuitPrefix;
    TFehlenderBezug missingCircuit;
    const char* typePrefix;
    k18599::SystemObject* (*createType)(BuildingSystems&, const std::string&, const std::string&);
    const char* emissionPrefix;
    const char* unitPrefix;
    void (UnitEmission::*assign)(const BuildingSystems&, const std::string&, float);
    TFehlenderBezug missingUnit;
};

template <typename T>
k18599::SystemObject* CreateType(BuildingSystems& s, const std::string& id, const std::string& name)
{
    return s.TypeObjects.Create<T>(id, name);
}

Circuit* VentilationHeatingCircuit(const BuildingSystems& s, const std::string& id)
{
    return s.FindVentilationHeatingCircuit(id);
}
Circuit* AirHeatingCircuit(const BuildingSystems& s, const std::string& id)
{
    return s.FindAirHeatingCircuit(id);
}
Circuit* AbsorptionHeatingCircuit(const BuildingSystems& s, const std::string& id)
{
    return s.FindAbsorptionHeatingCircuit(id);
}
Circuit* CoilCoolingCircuit(const BuildingSystems& s, const std::string& id)
{
    return s.AirChilledWaterCircuits.Find(id);
}

const TEinheitUebergabe WLAHeizregister{"Wärmeübergabe an WLA-Heizregister",
                                        "#FHeizung Übergabe an WLA-Heizregister: ",
                                        "Deckungsanteil H an WLA-Heizregister:\t%.d %%",
                                        VentilationHeatingCircuit,
                                        "circHAC_",
                                        fbHeizkreis,
                                        "emisH8Type_",
                                        CreateType<k18599::CoilEmissionType>,
                                        "emisH8_",
                                        "unitAC_",
                                        &UnitEmission::AssignVentilationUnit,
                                        fbWLASystemeinheit};
const TEinheitUebergabe RLTHeizregister{"Wärmeübergabe an RLT-Heizregister",
                                        "#FHeizung Übergabe an RLT-Heizregister: ",
                                        "Deckungsanteil H an Heizregister:\t%.d %%",
                                        AirHeatingCircuit,
                                        "circHAC_",
                                        fbHeizkreis,
                                        "emisH8Type_",
                                        CreateType<k18599::CoilEmissionType>,
                                        "emisH8_",
                                        "unitAC_",
                                        &UnitEmission::AssignAirHandlingUnit,
                                        fbRLTSystemeinheit};
const TEinheitUebergabe Kaeltemaschine{"Wärmeübergabe an Kältemaschine",
                                       "#FHeizung Übergabe an Kältemaschine: ",
                                       "Deckungsanteil H an Kältemaschine:\t%.d %%",
                                       AbsorptionHeatingCircuit,
                                       "circHC_",
                                       fbHeizkreis,
                                       "emisH9Type_",
                                       CreateType<k18599::ChillerEmissionType>,
                                       "emisH9_",
                                       "unitC_",
                                       &UnitEmission::AssignChiller,
                                       fbKaelteErzeugungseinheit};
const TEinheitUebergabe RLTKaelte{"Kälte Übergabe an RLT-Systemeinheit",
                                  "#FKälte Übergabe an RLT-Systemeinheit: ",
                                  "Deckungsanteil K an RLT-Systemeinheit:\t%.d %%",
                                  CoilCoolingCircuit,
                                  "circCAC_",
                                  fbKaeltekreis,
                                  "emisCACType_",
                                  CreateType<k18599::CoilCoolingEmissionType>,
                                  "emisC_",
                                  "unitAC_",
                                  &UnitEmission::AssignAirHandlingUnit,
                                  fbRLTEinheit};

void BuildUnitEmission(TSystemWalk& walk, const TEinheitUebergabe& kind)
{
    walk.ComponentLabel = U(kind.label) + QLatin1Char(' ') + Quoted(walk.Bezeichnung);
    const std::string circuitId = Std(U(kind.circuitPrefix) + QString::number(walk.SBNr));
    Circuit* circuit = RequireSuperior<Circuit>(
        walk, [&] { return kind.findCircuit(walk.systems, circuitId); }, kind.missingCircuit);
    const std::string typeId = Std(U(kind.typePrefix) + walk.ID);
    kind.createType(walk.systems, typeId, Std(walk.Bezeichnung));
    auto* emission = circuit->Emissions.Create<UnitEmission>(Std(U(kind.emissionPrefix) + walk.ID),
                                                             Std(walk.Bezeichnung));
    emission->SetType(typeId);
    const int share = walk.Integer("UDeckung");
    const std::string unitId = Std(U(kind.unitPrefix) + walk.Text("UID"));
    try {
        (emission->*kind.assign)(walk.systems, unitId, float(share / 100.0));
    } catch (const std::exception&) {
        ComponentError(walk, FehlenderBezugText(kind.missingUnit));
    }
    emission->Properties["Unit"] = unitId;
    emission->Properties["Fraction"] = QString::number(emission->Fraction()).toStdString();
    QStringList* list = walk.List();
    *list << U(kind.heading) + walk.Bezeichnung << FormatLine(U(kind.shareLine), {share}) << QString();
}

void HeatToCoil(TSystemWalk& walk)
{
    BuildUnitEmission(walk, walk.doc.PrjMode == prjNWG ? RLTHeizregister : WLAHeizregister);
}

void HeatToChiller(TSystemWalk& walk)
{
    BuildUnitEmission(walk, Kaeltemaschine);
}

void ColdToAirHandlingUnit(TSystemWalk& walk)
{
    BuildUnitEmission(walk, RLTKaelte);
}

// The kind of a cooling unit (0 chilled water, 1 direct evaporation) as its row set it; none
// when the building lacks the unit.
std::optional<int> CoolingSystemKind(const BuildingSystems& systems, const std::string& unitId)
{
    const auto* unit = systems.CoolingUnits.FindAs<k18599::CoolingUnit>(unitId);
    if (!unit)
        return std::nullopt;
    return unit->CoolingSystemKind;
}

void CheckCoolingUnitKinds(TSystemWalk& walk)
{
    TMemTable& circuit = walk.lookup;
    if (!circuit.Locate(Q("ID"), walk.SBNr))
        return;
    const bool direct = walk.SubTyp == 2;
    for (int n = 1; n <= 3; ++n) {
        const int unit = circuit.FieldByName(QStringLiteral("EEH%1ID").arg(n)).AsInteger();
        if (unit < 1)
            continue;
        // A unit the building does not have is the circuit link's to report, not this check's.
        const std::optional<int> kind = CoolingSystemKind(walk.systems, "unitC_" + std::to_string(unit));
        if (!kind)
            continue;
        if (direct && *kind == 0)
            ECalcException::Throw(U("Kälte Übergabe (direkt) ") + Quoted(walk.Bezeichnung) + U(": Die zugeordnete ") +
                                  QString::number(n) + U(". Erzeugungseinheit ist nicht vom Typ \"Direktverdampfer\"!"));
        if (!direct && *kind == 1)
            ECalcException::Throw(U("Kälte Übergabe (indirekt) ") + Quoted(walk.Bezeichnung) + U(": Die zugeordnete ") +
                                  QString::number(n) + U(". Erzeugungseinheit ist nicht vom Typ \"Kaltwasser\"!"));
    }
}

}  // namespace

void RegisterVerknuepfungenHandlers(TSystemHandlers& handlers)
{
    for (const TKreisVerknuepfung& link : KreisVerknuepfungen)
        handlers.Register(TSystemHandlers::SecondWalk, link.typ, 1, link.subTyp, [link](TSystemWalk& walk) {
            walk.ComponentLabel = U(link.label) + QLatin1Char(' ') + Quoted(walk.Bezeichnung);
            LinkCircuitGenerationUnits(walk, U(link.label), U(link.unitPrefix), U(link.circuitPrefix));
        });
    handlers.Register(TSystemHandlers::SecondWalk, 3, 3, 8, HeatToCoil);
    handlers.Register(TSystemHandlers::SecondWalk, 3, 3, 9, HeatToChiller);
    handlers.Register(TSystemHandlers::SecondWalk, 4, 3, 1, ColdToAirHandlingUnit);
    handlers.Register(TSystemHandlers::SecondWalk, 4, 3, 2, CheckCoolingUnitKinds);
    handlers.Register(TSystemHandlers::SecondWalk, 4, 3, 3, CheckCoolingUnitKinds);
}
