// Cooling distribution, its pumps, the pumps of a unit's primary and recooling circuit, and the
// cold storage of a unit.
#include "calc/systems/Kaeltekreise.h"

#include "calc/systems/Routinen.h"
#include "kernel/Cooling.h"
#include "model/ProjektDokument.h"

// Attaches distributions, pumps and cold storage to circuits and generation units that must
// already exist when these rows are handled. Each handler rebuilds the id of its superior object
// from SBNr and searches the matching list, and a circuit pump goes one level deeper to a
// distribution through UID. All pumps share two steps: a type object for medium and characteristic
// values, then the pump's own settings with a reference to that type. Storage creates no object
// and sets properties of its unit instead.
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;
using kaelte::Id;
using kaelte::Label;
using kaelte::Put;

namespace {

// The flag selects prefix and list together, since coil circuits are kept apart from room
// circuits: SBNr 4 means "circCAC_4" in one list and "circC_4" in the other.
CoolingCircuit* FindCircuit(TSystemWalk& walk, bool coil)
{
    const std::string id = (coil ? "circCAC_" : "circC_") + std::to_string(walk.SBNr);
    const SystemList<Circuit>& list = coil ? walk.systems.AirChilledWaterCircuits : walk.systems.ChilledWaterCircuits;
    return RequireSuperior<CoolingCircuit>(walk, [&] { return list.FindAs<CoolingCircuit>(id); }, fbKaeltekreis);
}

// The caller chooses the reference text for a missing unit, because pumps and storage report it
// differently.
CoolingUnit* FindUnit(TSystemWalk& walk, TFehlenderBezug missing)
{
    const std::string id = "unitC_" + std::to_string(walk.SBNr);
    return RequireSuperior<CoolingUnit>(
        walk, [&] { return walk.systems.CoolingUnits.FindAs<CoolingUnit>(id); }, missing);
}

// Subtype 1 feeds air-handling units, subtype 2 is the direct case. The id prefixes have to stay
// the same as in CircuitPump, which finds the distribution by them.
void DistributionRow(TSystemWalk& walk)
{
    const bool coil = walk.SubTyp == 1;
    walk.ComponentLabel =
        Label(coil ? "Kälte Verteilung an RLT-Systemeinheit" : "Kälte Verteilung (direkt)", walk.Bezeichnung);
    CoolingCircuit* circuit = FindCircuit(walk, coil);
    auto* d = circuit->Distributions.Create<CoolingDistribution>(Id(coil ? "cdistAC_" : "cdist_", walk.ID),
                                                                 walk.Bezeichnung.toStdString());
    // The direct case leaves the distribution type as created and records no property for it.
    if (coil)
        Put(*d, "DistributionType", d->DistributionType, walk.Integer("I1"));
    // Comes before the text is composed, because the block prints walk.ZoneText.
    AssignDistributionZones(walk, d->GetLocation(), walk.ComponentLabel);
    QStringList& list = *walk.List();
    list << (coil ? U("#FKälte Verteilung an RLT Systemeinheit: ") : U("#FKälte Verteilung (direkt): ")) +
                walk.Bezeichnung
         << walk.ZoneText << QString();
}

// The pump's type object and the pump's settings, the same for all four kinds of pump.
CoolingPumpType* CreatePumpType(TSystemWalk& walk, const char* prefix)
{
    auto* t = walk.systems.TypeObjects.Create<CoolingPumpType>(Id(prefix, walk.ID), walk.Bezeichnung.toStdString());
    // I2 equal to 0 selects 4.18, 1000 and 1.0; any other value selects 3.5, 1070 and 4.4. The
    // three figures belong together and have to switch as a set.
    const bool water = walk.Integer("I2") == 0;
    Put(*t, "MediumHeatCapacity", t->MediumHeatCapacity, water ? 4.18f : 3.5f);
    Put(*t, "MediumDensity", t->MediumDensity, water ? 1000.f : 1070.f);
    Put(*t, "MediumFactor", t->MediumFactor, water ? 1.0f : 4.4f);
    // Fixed for every pump: presets 1 and 4 are 1, the others 0. The array counts from 0 and the
    // property names from 1.
    static const int presets[7] = {1, 0, 0, 1, 0, 0, 0};
    for (int n = 0; n < 7; ++n) {
        const std::string name = "PumpTypePreset" + std::to_string(n + 1);
        Put(*t, name.c_str(), t->PumpTypePreset[std::size_t(n)], presets[n]);
    }
    // W1 to W9 map to array places 0 to 8, so W3 fills PumpTypeValue[2] and is recorded as
    // PumpTypeValue3.
    for (int n = 1; n <= 9; ++n) {
        const QByteArray field = "W" + QByteArray::number(n);
        // A null field leaves the value as created, and neither of its two properties is recorded.
        if (walk.IsNull(field.constData()))
            continue;
        Value<float>& v = t->PumpTypeValue[std::size_t(n - 1)];
        v.Set(float(walk.Float(field.constData())));
        // Marks the value as entered by the user; the UseStandardValue property below says the
        // same in the dump.
        v.isDefault = false;
        t->Properties["PumpTypeValue" + std::to_string(n)] = std::to_string(v.Get());
        t->Properties["UseStandardValue" + std::to_string(n)] = "false";
    }
    return t;
}

// Needs a type that already has its ID, as the pump keeps a reference by id. The row's values are
// split: W1 to W9 belong to the type, W10 and W11 to the pump itself.
void SetPump(TSystemWalk& walk, CoolingPump& p, const CoolingPumpType& type, CoolingPumpRole role)
{
    p.Role = role;
    p.SetType(type.ID());
    Put(p, "CoolingPumpSwitch", p.CoolingPumpSwitch, true);
    Put(p, "OperationMode", p.OperationMode, walk.Integer("I1"));
    Put(p, "HydraulicDecoupling", p.HydraulicDecoupling, kaelte::Flag(walk, "B1"));
    Put(p, "HydraulicallyBalanced", p.HydraulicallyBalanced, kaelte::Flag(walk, "B2"));
    Put(p, "ElectronicallyAdapted", p.ElectronicallyAdapted, kaelte::Flag(walk, "B3"));
    Put(p, "DemandControlledSwitching", p.DemandControlledSwitching, kaelte::Flag(walk, "B4"));
    Put(p, "OverflowValve", p.OverflowValve, kaelte::Flag(walk, "B5"));
    // The one setting that comes from the document's options and not from the row, so it is the
    // same for all pumps of a project.
    Put(p, "ChangeOfExistingBuilding", p.ChangeOfExistingBuilding, walk.doc.Optionen.Aenderung);
    Put(p, "PumpValue10", p.PumpValue10, float(walk.Float("W10")));
    Put(p, "PumpValue11", p.PumpValue11, float(walk.Float("W11")));
}

// Two references have to resolve: SBNr names the circuit and UID the distribution within it. A
// coil row with SBNr 4 and UID 9 looks for "circCAC_4" and in it "cdistAC_9".
void CircuitPump(TSystemWalk& walk)
{
    const bool coil = walk.SubTyp == 3;
    walk.ComponentLabel =
        Label(coil ? "Kälte Verteilerpumpe für RLT-Anbindung" : "Kälte Verteilerpumpe (direkt)", walk.Bezeichnung);
    CoolingCircuit* circuit = FindCircuit(walk, coil);
    k18599::Distribution* d =
        circuit->FindDistribution(Id(coil ? "cdistAC_" : "cdist_", walk.Text("UID")));
    if (!d) {
        // The message for a direct pump uses the shorter label without "(direkt)", so the label is
        // replaced before the error is raised.
        if (!coil)
            walk.ComponentLabel = Label("Kälte Verteilerpumpe", walk.Bezeichnung);
        ComponentError(walk, FehlenderBezugText(fbKaelteverteilung));
    }
    // Created only after the distribution lookup, and before the pump that refers to it.
    const CoolingPumpType* type = CreatePumpType(walk, coil ? "cpumpACType_" : "cpumpType_");
    auto* p = d->Pumps.Create<CoolingPump>(Id(coil ? "cpumpAC_" : "cpump_", walk.ID), walk.Bezeichnung.toStdString());
    SetPump(walk, *p, *type, CoolingPumpRole::Distribution);

    QStringList& list = *walk.List();
    list << (coil ? U("#FKälte Verteilerpumpe für RLT-Anbindung: ") : U("#FKälte Verteilerpumpe (direkt): ")) +
                walk.Bezeichnung;
    static const char* const modes[] = {"- voll-automatisierter, bedarfsgesteuerter Betrieb",
                                        "- saisonale sowie Nacht- und Wochenendabschaltung",
                                        "- saisonale Abschaltung in Monaten ohne Kühlbedarf",
                                        "- ganzjähriger Betrieb der Pumpe"};
    // The mode is stored unchecked from I1, so a value outside 0 to 3 is skipped here and not used
    // as an index.
    if (p->OperationMode >= 0 && p->OperationMode <= 3)
        list << U(modes[p->OperationMode]);
    // Taken from the pump after SetPump, so the text shows what the kernel holds. The order of the
    // entries is the order of the lines.
    const std::pair<bool, const char*> flags[] = {
        {p->HydraulicDecoupling,
         "- hydraulische Entkopplung über eine hydraulische Weiche oder einen parallel geschalteten Speicher"},
        {p->HydraulicallyBalanced, "- hydraulisch abgeglichene Pumpe"},
        {p->ElectronicallyAdapted, "- elektronisch adaptierte Pumpe"},
        {p->DemandControlledSwitching,
         "- bedarfgesteuerte An- und Abschaltung einzelner Pumpen (geregelter Parallelbetrieb)"},
        {p->OverflowValve, "- Überströmventil vorhanden"},
    };
    for (const auto& [set, text] : flags)
        if (set)
            list << U(text);
    list << QString();
}

// Subtype 5 is the primary circuit, subtype 6 the recooling circuit. These pumps hang directly on
// the unit, without a distribution between them.
void UnitPump(TSystemWalk& walk)
{
    const bool primary = walk.SubTyp == 5;
    walk.ComponentLabel = Label(primary ? "Kälte Pumpe Primärkreis" : "Kälte Pumpe Rückkühlkreis", walk.Bezeichnung);
    CoolingUnit* unit = FindUnit(walk, fbErzeugungseinheit);
    const CoolingPumpType* type = CreatePumpType(walk, primary ? "cpumptypePRI_" : "cpumptypeRKK_");
    // Has to be a reference, so that Create adds the pump to the unit's own list.
    SystemList<Pump>& pumps = primary ? unit->PrimaryPumps : unit->RecoolingPumps;
    auto* p = pumps.Create<CoolingPump>(Id(primary ? "cpumpPRI_" : "cpumpRKK_", walk.ID), walk.Bezeichnung.toStdString());
    SetPump(walk, *p, *type, primary ? CoolingPumpRole::Primary : CoolingPumpRole::Recooling);
    *walk.List() << (primary ? U("#FKälte Pumpe Primärkreis: ") : U("#FKälte Pumpe Rückkühlkreis: ")) + walk.Bezeichnung
                 << QString();
}

// The unit has one storage kind, so a second storage row for the same unit replaces the value of
// the first.
void StorageRow(TSystemWalk& walk)
{
    walk.ComponentLabel = Label("Kältespeicher", walk.Bezeichnung);
    CoolingUnit* unit = FindUnit(walk, fbKaelteErzeugungseinheit);
    Put(*unit, "StorageKind", unit->StorageKind, walk.Integer("I1"));
    AssignZone(walk, walk.Integer("Zone"), unit->StorageLocation(), walk.ComponentLabel);
    // The empty first entry lets the stored kind serve as index without an offset: 2 gives the ice
    // storage with weather forecast control.
    static const char* const kinds[] = {"",
                                        "Wasserspeicher mit Wetterprognoseregelung",
                                        "Eisspeicher mit Wetterprognoseregelung",
                                        "Wasserspeicher mit Speicherentladung am Folgetag",
                                        "Eisspeicher mit Speicherentladung am Folgetag",
                                        "Wasserspeicher als Spitzenlastspeicher",
                                        "Eisspeicher als Spitzenlastspeicher",
                                        "Wasserspeicher als Redundanzspeicher",
                                        "Eisspeicher als Redundanzspeicher"};
    // A kind outside 1 to 8 falls back to the empty text, so the line is still written but holds
    // just the dash.
    const int kind = unit->StorageKind;
    *walk.List() << U("#FKältespeicher: ") + walk.Bezeichnung << U("Speicher liegt in Zone: ") + walk.ZoneText
                 << Q("- ") + U(kind >= 1 && kind <= 8 ? kinds[kind] : "") << QString();
}

}  // namespace

// Subtypes go in pairs per handler, and the first of each pair is the one its handler tests for: 1
// and 3 for the coil side, 5 for the primary circuit. Storage is a group of its own with a single
// subtype.
void RegisterKaelteverteilung(TSystemHandlers& table)
{
    using W = TSystemHandlers;
    for (int s : {1, 2})
        table.Register(W::FirstWalk, 4, 4, s, DistributionRow);
    for (int s : {3, 4})
        table.Register(W::FirstWalk, 4, 4, s, CircuitPump);
    for (int s : {5, 6})
        table.Register(W::FirstWalk, 4, 4, s, UnitPump);
    table.Register(W::FirstWalk, 4, 5, 1, StorageRow);
}
