// Hot-water emission into the zones, the pipes of a circuit or unit and the circulation pump.
#include "calc/systems/Routinen.h"
#include "calc/systems/TWKreise.h"
#include "kernel/DHW.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"

#include <cmath>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

// Connects a circuit to a zone with a coverage share. The share goes to two places: as a fraction
// to the kernel emission, and as whole percent to the project's zone record.
void EmissionRow(TSystemWalk& walk)
{
    walk.ComponentLabel = TWLabel("TW-Übergabe ", walk.Bezeichnung);
    Circuit* circuit = walk.systems.FindDHWCircuit(("circDHW_" + QString::number(walk.SBNr)).toStdString());
    // Emissions hang on circuits only, so the lookup does not fall back to a generation unit as
    // the pipe and pump rows do.
    if (!circuit)
        ComponentError(walk, FehlenderBezugText(fbTWKreis));
    const std::string id = walk.ID.toStdString(), name = walk.Bezeichnung.toStdString();
    // The type is a plain SystemObject without settings of its own; it exists so that the emission
    // has a type ID to point to.
    walk.systems.TypeObjects.Create<SystemObject>("emisDHWType_" + id, name);
    auto* emission = circuit->Emissions.Create<DHWEmission>("emisDHW_" + id, name);
    emission->SetType("emisDHWType_" + id);
    const int zone = walk.Integer("Zone");
    const std::string zoneId = "z_" + std::to_string(zone);
    const double cover = walk.Float("UDeckung");
    P0Zone* kernelZone = walk.building.FindZone(zoneId);
    if (!kernelZone)
        ComponentError(walk, FehlenderBezugText(fbZone));
    // UDeckung is in percent and the kernel gets a fraction: 40 becomes 0.4.
    emission->Zones.push_back({zoneId, float(cover / 100)});
    // The mark is only set, never cleared, so one emission row with B1 is enough for the zone.
    if (walk.Integer("B1") != 0)
        kernelZone->GetBoundaryConditions().SetHydraulicHeaterMark(1);
    TPPersistentData& data = walk.doc.PPersistentData.at(std::size_t(walk.aVar));
    // at() throws if the index for this zone lies outside ZDaten; a negative index turns into a
    // huge one through the cast and is caught as well.
    TPZDaten18599& record = data.ZDaten.at(std::size_t(walk.doc.GetZDatenIndex(walk.aVar, zone)));
    // Adds up over all emission rows of the zone, each rounded by itself: two rows of 33.4 give 33
    // + 33 = 66, not 67.
    record.CoverWarmWater += int(std::lround(cover));
    TWLine(walk, U("#FWarmwasser Übergabe: ") + walk.Bezeichnung);
    TWLine(walk, FormatLine(U("Deckungsanteil TW an Zone \"%s\":\t%.d %%"), {record.Name, cover}));
    TWLine(walk, QString());
}

// Valid standards are 0 to 6. Other values give an empty string, which PipeRow takes as a sign to
// leave the line out.
QString InsulationLine(int standard)
{
    static const char* const texts[] = {
        "Standard nach 1995",
        "Standard 1980-1995",
        "Standard vor 1980",
        "keine Isolation",
        "keine Isolation, in der ungedämmten Außenwand",
        "keine Isolation, in der gedämmten Außenwand",
        "keine Isolation, Außenwand U=0,4 W/(m²K)",
    };
    return standard >= 0 && standard <= 6 ? U("Isolierung der Leitung:\t") + U(texts[standard]) : QString();
}

// Serves three pipe kinds: 0 distribution pipe, 1 riser, 2 branch pipe. The kind indexes the three
// text tables unchecked, so it must stay within 0 to 2, as the registration loop ensures.
void PipeRow(TSystemWalk& walk, int kind)
{
    static const char* const labels[] = {"TW-Verteilerleitung (Verteilung) ", "TW-Strangleitung (Verteilung) ",
                                         "TW-Strangleitung (Verteilung) "};
    static const char* const prefixes[] = {"pipeDHWV_", "pipeDHWS_", "pipeDHWA_"};
    static const char* const headings[] = {"#FWarmwasser Verteilerleitung: ", "#FWarmwasser Strangleitung: ",
                                           "#FWarmwasser Stichleitung: "};
    walk.ComponentLabel = TWLabel(labels[kind], walk.Bezeichnung);
    FindDHWCircuitOrUnit(walk, QString::number(walk.SBNr));
    // The distribution is taken from the walk right after the lookup by SBNr. Keep the two lines
    // together, because other handlers set the same member.
    auto* dist = dynamic_cast<DHWDistribution*>(walk.CurrentDHWDistribution);
    if (!dist)
        ComponentError(walk, FehlenderBezugText(fbHeizkreis));
    const std::string id = walk.ID.toStdString(), name = walk.Bezeichnung.toStdString();
    auto* type = walk.systems.TypeObjects.Create<DHWPipeType>("pipeDHWType_" + id, name);
    type->InsulationStandard = walk.Integer("I1");
    auto* pipe = dist->Pipes.Create<DHWPipe>(prefixes[kind] + id, name);
    pipe->PipeKind = kind;
    AssignDistributionLocation(walk, pipe->GetLocation(), walk.ComponentLabel);
    pipe->SetType(type->ID());
    CopyCircuitGeometry(walk, pipe);
    if (!walk.IsNull("W1")) {
        pipe->Length.Set(float(walk.Float("W1")));
        pipe->Length.isDefault = false;
    }
    // A given U-value goes to the type and to the pipe. Clearing the pipe's default mark also
    // decides the insulation text further down.
    if (!walk.IsNull("W2")) {
        type->UValue = float(walk.Float("W2"));
        pipe->UValue.Set(float(walk.Float("W2")));
        pipe->UValue.isDefault = false;
    }
    // Set to 1 by DecentralCircuit. Such a circuit accepts branch pipes alone, so kinds 0 and 1
    // end in an error.
    if (dist->DecentralSupply == 1) {
        if (kind == 0)
            ComponentError(walk, U(": Bei dezentralem TW-Kreis kann keine Verteilerleitung verwendet werden!"));
        if (kind == 1)
            ComponentError(walk, U(": Bei dezentralem TW-Kreis kann keine Strangleitung verwendet werden!"));
        // I1 is read here from the circuit's row, found by SBNr, and not from the pipe's own row,
        // whose I1 is the insulation standard. If the row is not found, the setting stays as it
        // was.
        if (walk.lookup.Locate(Q("ID"), walk.SBNr))
            pipe->DecentralSetting = int32_t(walk.lookup.FieldByName(Q("I1")).AsInteger());
        if (!walk.IsNull("W3")) {
            // The device count is stored as a floating-point number and rounded to the nearest
            // whole one: 2.6 becomes 3.
            pipe->DecentralDeviceCount.Set(int32_t(std::lround(walk.Float("W3"))));
            pipe->DecentralDeviceCount.isDefault = false;
        }
    }
    TWLine(walk, U(headings[kind]) + walk.Bezeichnung);
    TWLine(walk, walk.ZoneText);
    // A U-value entered by the user takes precedence over the insulation standard in the text: W2
    // = 0.2 prints "U = 0.20" even if I1 names a standard.
    const QString insulation =
        !pipe->UValue.isDefault
            ? FormatLine(U("Isolierung der Leitung:\texterne Ermitlung (U = %.2f W/(mK))"), {double(pipe->UValue.Get())})
            : InsulationLine(type->InsulationStandard);
    if (!insulation.isEmpty())
        TWLine(walk, insulation);
    TWLine(walk, QString());
}

// Splits the row between a pump type and a pump: dimensioning and W3 go to the type, control, W2
// and W4 to the pump, and the power W1 to both. A null field keeps the default in each case.
void CirculationPump(TSystemWalk& walk)
{
    walk.ComponentLabel = TWLabel("TW-Zirkulationspumpe (Verteilung) ", walk.Bezeichnung);
    FindDHWCircuitOrUnit(walk, QString::number(walk.SBNr));
    auto* dist = dynamic_cast<DHWDistribution*>(walk.CurrentDHWDistribution);
    if (!dist)
        ComponentError(walk, FehlenderBezugText(fbHeizkreis));
    // The flag sits on the distribution, which CentralCircuit and DecentralCircuit start at 0. It
    // is never lowered here, so with several pumps one with B1 is enough.
    if (walk.Integer("B1") != 0)
        dist->CirculationPumpFlag = 1;
    const std::string id = walk.ID.toStdString(), name = walk.Bezeichnung.toStdString();
    auto* type = walk.systems.TypeObjects.Create<DHWPumpType>("pumpDHWType_" + id, name);
    type->Dimensioning = walk.Integer("I1");
    if (!walk.IsNull("W3")) {
        type->PumpTypeValue3.Set(float(walk.Float("W3")));
        type->PumpTypeValue3.isDefault = false;
    }
    auto* pump = dist->Pumps.Create<DHWPump>("pumpDHW_" + id, name);
    pump->SetType(type->ID());
    pump->Enabled = true;
    pump->PumpControl = walk.Integer("I2");
    if (!walk.IsNull("W1")) {
        pump->PumpPower = float(walk.Float("W1"));
        type->PumpPower.Set(float(walk.Float("W1")));
        type->PumpPower.isDefault = false;
    }
    if (!walk.IsNull("W2")) {
        pump->HeaterPressureDrop.Set(float(walk.Float("W2")));
        pump->HeaterPressureDrop.isDefault = false;
    }
    if (!walk.IsNull("W4")) {
        pump->MaxPipeLength.Set(float(walk.Float("W4")));
        pump->MaxPipeLength.isDefault = false;
    }
    TWLine(walk, U("#FWarmwasser Zirkulationspumpe: ") + walk.Bezeichnung);
    // Values other than 0 and 1 write no line, here and for the control below.
    if (type->Dimensioning == 0)
        TWLine(walk, U("Dimensionierung der Zirkulationspumpe\tüberdimensioniert"));
    else if (type->Dimensioning == 1)
        TWLine(walk, U("Dimensionierung der Zirkulationspumpe\toptimiert"));
    if (pump->PumpControl == 0)
        TWLine(walk, U("Regelung der Zirkulationspumpe\tungeregelt"));
    else if (pump->PumpControl == 1)
        TWLine(walk, U("Regelung der Zirkulationspumpe\tgeregelt"));
    TWLine(walk, QString());
}

}  // namespace

void RegisterTWUebergabe(TSystemHandlers& table)
{
    table.Register(TSystemHandlers::FirstWalk, 1, 3, 1, EmissionRow);
    // The kind is captured by value, since the loop variable is gone when the handler runs.
    // Subtypes 1 to 3 map to kinds 0 to 2; subtype 4 is the circulation pump.
    for (int kind = 0; kind < 3; ++kind)
        table.Register(TSystemHandlers::FirstWalk, 1, 4, kind + 1, [kind](TSystemWalk& walk) { PipeRow(walk, kind); });
    table.Register(TSystemHandlers::FirstWalk, 1, 4, 4, CirculationPump);
}
