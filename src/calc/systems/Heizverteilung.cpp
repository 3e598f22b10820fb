/*
 * Turns one table row for a heating pipe, a circuit pump or a buffer store into kernel objects and
 * a block of description text. Each handler sets the message label, finds the distribution the row
 * belongs to, creates a type object and the component under ids built from the row's ID, copies
 * the row's fields and then writes its lines. The handlers share the walk object, which carries
 * the row, the current circuit and distribution, and the output list. The distribution has to be
 * found first because the components are created inside it or its unit.
 */
#include "calc/systems/Heizverteilung.h"

#include "calc/systems/Heizkreise.h"
#include "calc/systems/Routinen.h"
#include "kernel/Heating.h"
#include "platform/db/MemTable.h"

#define Q(text) QStringLiteral(text)
// Needed for texts that come from a table as const char*, since QStringLiteral accepts just a
// literal.
#define U(text) QString::fromUtf8(text)

namespace {

// One row per pipe sub-kind: the label goes into messages, the prefix into the pipe's id and the
// heading in front of the row's name in the description.
struct TPipeKind {
    int subTyp;
    const char* label;
    const char* prefix;
    const char* heading;
};
// HeatingPipe picks the row by position, SubTyp - 1, and does not search for subTyp, so the rows
// have to stay in the order 1, 2, 3 without gaps.
const TPipeKind PipeKinds[] = {
    {1, "H-Verteilerleitungen (Verteilung)", "pipeHV_", "#FHeizung Verteilerleitung: "},
    {2, "H-Verteilerleitungen (Verteilung)", "pipeHS_", "#FHeizung Strangleitung: "},
    {3, "H-Anbindeleitungen (Verteilung)", "pipeHA_", "#FHeizung Anbindeleitung: "},
};

// The handlers call this before any lookup so that errors can name the row. A connection pipe
// called Nord gets the label H-Anbindeleitungen (Verteilung) "Nord".
void SetLabel(TSystemWalk& w, const char* label)
{
    w.ComponentLabel = U(label) + U(" \"") + w.Bezeichnung + U("\"");
}

// The lookup leaves its result in CurrentHeatingDistribution, and a null there is reported as a
// missing heating circuit. The dereference at the end relies on ComponentError not returning.
k18599::Distribution& RequireDistribution(TSystemWalk& w)
{
    FindHeatingCircuitOrUnit(w, QString::number(w.SBNr));
    if (!w.CurrentHeatingDistribution)
        ComponentError(w, FehlenderBezugText(fbHeizkreis));
    return *w.CurrentHeatingDistribution;
}

void HeatingPipe(TSystemWalk& w)
{
    const TPipeKind& kind = PipeKinds[w.SubTyp - 1];
    SetLabel(w, kind.label);
    k18599::Distribution& d = RequireDistribution(w);
    const std::string id = w.ID.toStdString(), name = w.Bezeichnung.toStdString();
    // Type and pipe share the row's ID under different prefixes. For ID 12 and sub-kind 2 they are
    // pipeHType_12 and pipeHS_12, and SetType links the two by the first id.
    const std::string typeId = "pipeHType_" + id;
    auto* type = w.systems.TypeObjects.Create<k18599::HeatingPipeType>(typeId, name);
    type->InsulationClass = int16_t(w.Integer("I1"));
    auto* pipe = d.Pipes.Create<k18599::HeatingPipe>(kind.prefix + id, name);
    // The kernel kind counts from zero, so sub-kinds 1, 2 and 3 are stored as 0, 1 and 2.
    pipe->PipeKind = int16_t(w.SubTyp - 1);
    pipe->GetLocation().SetLocationKind(2);
    pipe->Setting = 1;
    AssignDistributionLocation(w, pipe->GetLocation(), w.ComponentLabel);
    pipe->SetType(typeId);
    CopyCircuitGeometry(w, pipe);
    SetRowValue(w, "W1", pipe->Length);
    // A given U value goes to both the type and the pipe. An empty field leaves both at their
    // defaults, and the insulation class then supplies the description line.
    if (!w.IsNull("W2")) {
        type->U = float(w.Float("W2"));
        SetRowValue(w, "W2", pipe->U);
    }
    AddLine(w, U(kind.heading) + w.Bezeichnung);
    AddLine(w, w.ZoneText);
    if (pipe->U.isDefault)
        AddLine(w, PipeInsulationText(type->InsulationClass));
    else
        AddLine(w, FormatLine(U("Isolierung der Leitung:\texterne Ermitlung (U = %.2f W/(mK))"), {double(pipe->U.Get())}));
    w.List()->append(QString());
}

void CircuitPump(TSystemWalk& w)
{
    SetLabel(w, "Heizung Heizkreispumpe (Verteilung)");
    k18599::Distribution& d = RequireDistribution(w);
    const std::string id = w.ID.toStdString(), name = w.Bezeichnung.toStdString();
    const std::string typeId = "pumpHType_" + id;
    auto* type = w.systems.TypeObjects.Create<k18599::HeatingPumpType>(typeId, name);
    type->Sizing = int16_t(w.Integer("I1"));
    auto* pump = d.Pumps.Create<k18599::HeatingPump>("pumpH_" + id, name);
    pump->Control = int16_t(w.Integer("I2"));
    pump->SetType(typeId);
    // Standard geometry is the starting point, replaced just when the circuit has geometry of its
    // own. The circuit may be null here although a distribution was found, hence the check before
    // it is read.
    pump->UseStandardGeometry = true;
    if (w.CurrentHeatingCircuit && !w.CurrentHeatingCircuit->UseStandardGeometry) {
        pump->Geometry = w.CurrentHeatingCircuit->Geometry;
        pump->UseStandardGeometry = false;
    }
    pump->IntermittentOperation = RowFlag(w, "B1");
    // Set without reading a field, so the line on hydraulic balancing below is printed for each
    // pump.
    pump->HydraulicBalancing = true;
    pump->OverflowValves = RowFlag(w, "B3");
    // The first value is the type's: its switch is the one that selects the user's figure.
    if (SetRowValue(w, "W1", pump->Value1, false)) {
        type->Value1.Set(pump->Value1.UserValue());
        type->Value1.isDefault = false;
    }
    SetRowValue(w, "W2", pump->Value2);
    SetRowValue(w, "W3", pump->Value3, false);
    SetRowValue(w, "W5", pump->Value5);
    // The ratio is optional in general but required with overflow valves, so an empty W6 is an
    // error when B3 is set and is skipped otherwise.
    if (!w.IsNull("W6"))
        SetRowValue(w, "W6", pump->Ratio);
    else if (pump->OverflowValves)
        ComponentError(w, U(": Bei Überströmventilen muss der Verhältniswert Vmin/aVar angegeben werden."));
    SetRowValue(w, "W7", pump->Value7);
    SetRowValue(w, "W8", pump->Value8);

    AddLine(w, U("#FHeizung Heizkreispumpe: ") + w.Bezeichnung);
    if (pump->IntermittentOperation)
        AddLine(w, U("- intermittierender Betrieb"));
    if (pump->HydraulicBalancing)
        AddLine(w, U("- hydraulischer Abgleich erfolgt"));
    if (pump->OverflowValves)
        AddLine(w, U("- Überströmventile vorhanden"));
    AddLine(w, PickText({"Dimensionierung der Heizkreispumpe\tüberdimensioniert", "Dimensionierung der Heizkreispumpe\toptimiert"},
                type->Sizing));
    AddLine(w, PickText({"Regelung der Heizkreispumpe\tungeregelt", "Regelung der Heizkreispumpe\t|SDp konstant",
                 "Regelung der Heizkreispumpe\t|SDp variabel"},
                pump->Control));
    w.List()->append(QString());
}

void BufferStorage(TSystemWalk& w)
{
    SetLabel(w, "Heizkreis-Pufferspeicher");
    const std::string sb = std::to_string(w.SBNr), id = w.ID.toStdString(), name = w.Bezeichnung.toStdString();
    k18599::GenerationUnit* unit = w.systems.FindHeatingUnit("unitH_" + sb);
    // A missing unit also gives a null distribution, so the one check below covers both cases and
    // unit can be used after it. For SBNr 5 the ids are unitH_5 and udistH_5.
    k18599::Distribution* d = unit ? unit->FindDistribution("udistH_" + sb) : nullptr;
    if (!d)
        ComponentError(w, FehlenderBezugText(fbHErzeugungseinheit));
    w.CurrentHeatingDistribution = d;
    const std::string typeId = "hstortype" + id;
    auto* type = w.systems.TypeObjects.Create<k18599::BufferStorageType>(typeId, name);
    type->ConstructionYear = w.Integer("Baujahr");
    auto* storage = unit->Storages.Create<k18599::BufferStorage>("hstor_" + id, name);
    // Reflects the pipes and pumps present at this moment; ones added to the distribution later do
    // not change it.
    storage->NoDistribution = !(d->Pipes.Count() > 0 || d->Pumps.Count() > 0);
    AssignLocation(w, w.Integer("Zone"), storage->GetLocation(), w.ComponentLabel);
    storage->SetType(typeId);
    storage->Arrangement = int16_t(w.Integer("I1"));
    storage->Flag = true;
    type->Flag = false;
    // The && is a condition: the type receives the value just when the first call has taken it for
    // the store. The next two lines work the same way.
    SetRowValue(w, "W1", storage->Value1) && SetRowValue(w, "W1", type->Value1, false);
    SetRowValue(w, "W2", storage->Value2) && SetRowValue(w, "W2", type->Value2, false);
    SetRowValue(w, "W3", storage->Value3) && SetRowValue(w, "W3", type->Value3, false);
    type->AdditionalChargingPump = RowFlag(w, "B1");

    AddLine(w, U("#FHeizung Pufferspeicher: ") + w.Bezeichnung);
    AddLine(w, U("Speicher liegt in Zone: ") + w.ZoneText);
    AddLine(w, PickText({"Aufstellung des Speichers\tvertikal", "Aufstellung des Speichers\thorizontal"}, storage->Arrangement));
    AddLine(w, type->AdditionalChargingPump ? U("zusätzliche Ladepumpe\tvorhanden") : U("zusätzliche Ladepumpe\tnicht vorhanden"));
    w.List()->append(QString());
}

}  // namespace

QString PipeInsulationText(int insulationClass)
{
    return PickText({"Isolierung der Leitung:\tStandard nach 1995", "Isolierung der Leitung:\tStandard 1980-1995",
                     "Isolierung der Leitung:\tStandard vor 1980", "Isolierung der Leitung:\tkeine Isolation",
                     "Isolierung der Leitung:\tkeine Isolation, in der ungedämmten Außenwand",
                     "Isolierung der Leitung:\tkeine Isolation, in der gedämmten Außenwand",
                     "Isolierung der Leitung:\tkeine Isolation, Außenwand U=0,4 W/(m²K)"},
                    insulationClass);
}

void RegisterHeizverteilungHandlers(TSystemHandlers& table)
{
    // HeatingPipe indexes PipeKinds by sub-kind, so a further number here also needs a row in that
    // table.
    for (int subTyp : {1, 2, 3})
        table.Register(TSystemHandlers::FirstWalk, 3, 4, subTyp, HeatingPipe);
    table.Register(TSystemHandlers::FirstWalk, 3, 4, 4, CircuitPump);
    table.Register(TSystemHandlers::FirstWalk, 3, 5, 1, BufferStorage);
}
