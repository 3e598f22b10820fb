// Cooling circuits, cooling generation units and the emission for room cooling.
#include "calc/systems/Kaeltekreise.h"

#include "calc/systems/Routinen.h"
#include "kernel/Cooling.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"

// Turns the cooling rows of group 1 (circuits), 2 (generation units) and 3 (room cooling emission)
// into kernel objects, and writes a text block for each row into the description list. Rows find
// each other only through ids built from a prefix and a row number, so a circuit has to be created
// before the emission that looks it up. A handler sets the message label first, creates its
// objects and then composes its text, taking most settings from the kernel objects. Emissions also
// write back to the document by adding their share to the zone's record.
#define Q(text) QStringLiteral(text)
// Decodes at run time and so also accepts a char pointer, such as a table entry or k.heading; Q
// needs a literal.
#define U(text) QString::fromUtf8(text)

using namespace k18599;
using kaelte::Id;
using kaelte::Label;
using kaelte::Put;

namespace {

// A circuit's coverage lines: the generation units it names, with their shares.
void CoverageLines(TSystemWalk& walk, QStringList& list)
{
    // The row has three fixed slots, EEH1 to EEH3. An ID below 1 marks a slot as empty, and the
    // loop goes on because a later slot may still be filled.
    for (int n = 1; n <= 3; ++n) {
        const QByteArray idField = "EEH" + QByteArray::number(n) + "ID";
        const QByteArray shareField = "EEH" + QByteArray::number(n) + "D";
        const int unit = walk.Integer(idField.constData());
        if (unit < 1)
            continue;
        // An ID with no matching record still gets its line, with an empty name between the
        // quotes.
        const QString name =
            walk.lookup.Locate(Q("ID"), unit) ? walk.lookup.FieldByName(Q("Bezeichnung")).AsString() : QString();
        list << FormatLine(U("Bedarfsdeckung durch Erzeugungseinheit \"%s\":\t%.0f %%"),
                           {name, walk.Float(shareField.constData())});
    }
}

// Only a null field takes the standard value; a stored 0 is kept as a real temperature of 0.
float Or(const TSystemWalk& walk, const char* field, float standard)
{
    return walk.IsNull(field) ? standard : float(walk.Float(field));
}

// Shared by all three kinds of circuit. Row 12 with prefix "circC_" gets the id "circC_12", which
// emissions and distributions rebuild from their own SBNr. The flow and return arguments are used
// only where W1 or W2 is null.
CoolingCircuit* CreateCircuit(TSystemWalk& walk, SystemList<Circuit>& list, const char* prefix,
                              CoolingCircuitKind kind, float flow, float ret)
{
    const std::string name = walk.Bezeichnung.toStdString();
    CoolingCircuit* c = list.Create<CoolingCircuit>(Id(prefix, walk.ID), name);
    c->Kind = kind;
    Put(*c, "CoolingCircuitSwitch", c->CoolingCircuitSwitch, true);
    Put(*c, "FlowTemperature", c->FlowTemperature, Or(walk, "W1", flow));
    Put(*c, "ReturnTemperature", c->ReturnTemperature, Or(walk, "W2", ret));
    return c;
}

// The two chilled-water circuits: for room cooling and for the coils of air-handling units.
struct TKaltwasserkreis {
    const char* art;
    // Pointer to member: it names which list of BuildingSystems to fill, and is applied to the
    // walk's own systems object on use.
    SystemList<Circuit> BuildingSystems::*list;
    // Has to agree with the prefix used by the handlers that look the circuit up, otherwise their
    // rows no longer find it.
    const char* prefix;
    CoolingCircuitKind kind;
    float flow, ret;
    const char* heading;
};

// One body serves both chilled-water circuits; whatever differs between them comes from k, so a
// change here affects both.
void ChilledWaterCircuit(TSystemWalk& walk, const TKaltwasserkreis& k)
{
    // Set before anything is created, so that a message raised further down names this row.
    walk.ComponentLabel = Label(k.art, walk.Bezeichnung);
    CreateCircuit(walk, walk.systems.*k.list, k.prefix, k.kind, k.flow, k.ret);
    QStringList& list = *walk.List();
    list << U(k.heading) + walk.Bezeichnung;
    CoverageLines(walk, list);
    list << QString();
}

// Defaults to 16 flow and 18 return, against 6 and 12 for the coil circuit below.
const TKaltwasserkreis RoomCircuit{"Kaltwasserkreis (direkt)", &BuildingSystems::ChilledWaterCircuits, "circC_",
                                   CoolingCircuitKind::Room, 16, 18,
                                   "#FKühlung Kaltwasserkreis Raumkühlung (direkt): "};
const TKaltwasserkreis CoilCircuit{"Kaltwasserkreis für RLT-Systemeinheit", &BuildingSystems::AirChilledWaterCircuits,
                                   "circCAC_", CoolingCircuitKind::Coil, 6, 12,
                                   "#FKühlung Kaltwasserkreis für RLT-Kühlregister: "};

// Unlike the chilled-water circuits, this row also creates its own distribution, because the fan
// and pump power of the circuit are kept there. Both objects carry the row's ID and differ in
// prefix: row 7 gives "circC_7" and "distC_7".
void ResidentialCircuit(TSystemWalk& walk)
{
    walk.ComponentLabel = Label("Kühlkreis Wohnungskühlung", walk.Bezeichnung);
    CoolingCircuit* c =
        CreateCircuit(walk, walk.systems.DwellingCoolingCircuits, "circC_", CoolingCircuitKind::Residential, 16, 18);
    auto* d = c->Distributions.Create<CoolingDistribution>(Id("distC_", walk.ID), walk.Bezeichnung.toStdString());
    // W3 and W4 are read without a standard value, unlike the two temperatures.
    Put(*d, "FanPower", d->FanPower, float(walk.Float("W3")));
    Put(*d, "PumpPower", d->PumpPower, float(walk.Float("W4")));
    QStringList& list = *walk.List();
    list << U("#FKühlkreis Wohnungskühlung: ") + walk.Bezeichnung;
    CoverageLines(walk, list);
    list << FormatLine(U("Leistungsaufnahme aller Ventilatoren im Kreis:\t%.0f W"), {double(d->FanPower)})
         << FormatLine(U("Leistungsaufnahme aller Pumpen im Kreis:\t%.0f W"), {double(d->PumpPower)}) << QString();
}

// The id "unitC_" plus row ID is the one that unit pumps and cold storage search for, so units
// have to exist before those rows are handled.
void Unit(TSystemWalk& walk)
{
    walk.ComponentLabel = Label("Kälte Erzeugungseinheit", walk.Bezeichnung);
    auto* u = walk.systems.CoolingUnits.Create<CoolingUnit>(Id("unitC_", walk.ID), walk.Bezeichnung.toStdString());
    Put(*u, "CoolingUnitSwitch", u->CoolingUnitSwitch, true);
    Put(*u, "CoolingSystemKind", u->CoolingSystemKind, walk.Integer("I1"));
    // Each of the four temperatures falls back on its own: a row with only W1 set to 8 gets 8/12
    // for chilled water and 27/33 for cooling water.
    Put(*u, "ChilledWaterFlowTemperature", u->ChilledWaterFlowTemperature, Or(walk, "W1", 6));
    Put(*u, "ChilledWaterReturnTemperature", u->ChilledWaterReturnTemperature, Or(walk, "W2", 12));
    Put(*u, "CoolingWaterFlowTemperature", u->CoolingWaterFlowTemperature, Or(walk, "W3", 27));
    Put(*u, "CoolingWaterReturnTemperature", u->CoolingWaterReturnTemperature, Or(walk, "W4", 33));
    QStringList& list = *walk.List();
    list << U("#FKälte Erzeugungseinheit: ") + walk.Bezeichnung;
    // A kind other than 0 or 1 is still stored in the unit but adds no line to the text.
    if (u->CoolingSystemKind == 0)
        list << U("- Kühlsystem Wasserkühlung");
    else if (u->CoolingSystemKind == 1)
        list << U("- Kühlsystem Direktverdampfer");
    list << QString();
}

// The emission's zone with its share, and the share added to the zone's record; the coverage line.
void AssignEmissionZone(TSystemWalk& walk, CoolingEmission& emission, QStringList& list)
{
    const int zone = walk.Integer("Zone");
    const int share = walk.Integer("UDeckung");
    const std::string zoneId = "z_" + std::to_string(zone);
    if (!walk.building.FindZone(zoneId))
        ComponentError(walk, FehlenderBezugText(fbZone));
    // The share is a whole percentage in the row and in the zone's record, but a fraction in the
    // kernel: 40 is passed on as 0.4.
    emission.AddZone(zoneId, float(share) / 100);
    // AddZone is given no property name, so the dump entry is written by hand; zone 3 with 40
    // percent reads "z_3 0.400000".
    emission.Properties["Zone"] = zoneId + " " + std::to_string(float(share) / 100);
    TPZDaten18599& record =
        walk.doc.PPersistentData.at(std::size_t(walk.aVar)).ZDaten.at(std::size_t(walk.doc.GetZDatenIndex(walk.aVar, zone)));
    // Adds up over all emissions of the zone: rows with 60 and 40 raise it by 100. Handling the
    // same row twice would count its share twice.
    record.CoverStaticCooling += share;
    list << FormatLine(U("Deckungsanteil K an Zone \"%s\":\t%.d %%"), {record.Name, share});
}

// Serves subtypes 2 (direct) and 3 (indirect), which differ only in label and heading. Both attach
// to a room circuit, never to a coil circuit.
void RoomEmission(TSystemWalk& walk)
{
    const bool direct = walk.SubTyp == 2;
    walk.ComponentLabel = Label(direct ? "Kälte Übergabe (direkt)" : "Kälte Übergabe (indirekt)", walk.Bezeichnung);
    const std::string circuitId = "circC_" + std::to_string(walk.SBNr);
    Circuit* circuit = RequireSuperior<Circuit>(
        walk, [&] { return walk.systems.ChilledWaterCircuits.FindAs<CoolingCircuit>(circuitId); }, fbKaeltekreis);
    const std::string name = walk.Bezeichnung.toStdString();
    // Type and emission are separate objects joined by id, so the type is created first and its ID
    // handed to SetType.
    auto* type = walk.systems.TypeObjects.Create<CoolingEmissionType>(Id("emisCType_", walk.ID), name);
    Put(*type, "TransferSystem", type->TransferSystem, walk.Integer("I1"));
    auto* emission = circuit->Emissions.Create<CoolingEmission>(Id("emisC_", walk.ID), name);
    emission->SetType(type->ID());
    QStringList& list = *walk.List();
    list << (direct ? U("#FKälte Übergabe (direkt): ") : U("#FKälte Übergabe (indirekt): ")) + walk.Bezeichnung;
    AssignEmissionZone(walk, *emission, list);
    list << QString();
}

// Follows the same steps as RoomEmission, but searches the dwelling circuits and derives the
// transfer kind from the subtype and, for subtype 6, from I1.
void ResidentialEmission(TSystemWalk& walk)
{
    walk.ComponentLabel = Label("Kälte Übergabe Wohnungskühlung", walk.Bezeichnung);
    const std::string circuitId = "circC_" + std::to_string(walk.SBNr);
    Circuit* circuit = RequireSuperior<Circuit>(
        walk, [&] { return walk.systems.DwellingCoolingCircuits.FindAs<CoolingCircuit>(circuitId); }, fbKaeltekreis);
    const std::string name = walk.Bezeichnung.toStdString();
    auto* type = walk.systems.TypeObjects.Create<CoolingEmissionType>(Id("emisCType_", walk.ID), name);
    type->Residential = true;
    const int i1 = walk.Integer("I1");
    // Subtype 4 is fixed to kind 0 and subtype 5 to kind 3. Subtype 6 shifts I1 by one, so 0
    // becomes 1 and 1 becomes 2; with another I1 nothing is put, and the type keeps the value it
    // was created with.
    if (walk.SubTyp == 4)
        Put(*type, "TransferKind", type->TransferKind, 0);
    else if (walk.SubTyp == 5)
        Put(*type, "TransferKind", type->TransferKind, 3);
    else if (i1 == 0 || i1 == 1)
        Put(*type, "TransferKind", type->TransferKind, i1 + 1);
    Put(*type, "FanKind", type->FanKind, walk.Integer("I2"));
    auto* emission = circuit->Emissions.Create<CoolingEmission>(Id("emisC_", walk.ID), name);
    emission->SetType(type->ID());
    QStringList& list = *walk.List();
    list << U("#FKälte Übergabe Wohnungskühlung: ") + walk.Bezeichnung;
    AssignEmissionZone(walk, *emission, list);
    static const char* const waterFans[] = {"- kein Ventilator", "- Büstungs- und Deckengeräte",
                                            "- Deckengeräte mit Luftverteilung über Kanäle",
                                            // Not settled for chilled water: the direct-evaporation line stands.
                                            "- Übergabe-Typ Direktverdampfer-System"};
    static const char* const evaporatorFans[] = {
        "- kein Ventilator", "- Inneneinheiten mit Luftverteilung über Kanäle und individuelle Luftdurchlässe",
        "- Inneneinheiten Deckenkassetten", "- Inneneinheiten Wand- und Brüstungsgeräte"};
    // Read back from the type object, so the text also fits when no transfer kind was put above.
    const int kind = type->TransferKind, fan = type->FanKind;
    if (kind == 0)
        list << U("- Übergabe-Typ Kaltwasser-System");
    else if (kind == 1 || kind == 2)
        list << U("- Übergabe-Typ Zu-/Abluftsystem mit passiver Kühlung");
    else if (kind == 3)
        list << U("- Übergabe-Typ Direktverdampfer-System");
    // FanKind comes unchecked from I2, so this test keeps the index inside the four entries of
    // either table. Kinds 1 and 2 get no fan line.
    if (fan >= 0 && fan <= 3) {
        if (kind == 0)
            list << U(waterFans[fan]);
        else if (kind == 3)
            list << U(evaporatorFans[fan]);
    }
    list << QString();
}

}  // namespace

// Reads from the rows being walked, not from the lookup table that CoverageLines searches.
bool kaelte::Flag(const TSystemWalk& walk, const char* field)
{
    return walk.rows.FieldByName(QString::fromLatin1(field)).AsBoolean();
}

// The last number is the subtype that handlers compare with walk.SubTyp, so renumbering here means
// changing those tests too. The lambdas bind the circuit description, since a handler takes
// nothing but the walk.
void RegisterKaeltekreise(TSystemHandlers& table)
{
    using W = TSystemHandlers;
    table.Register(W::FirstWalk, 4, 1, 1, [](TSystemWalk& w) { ChilledWaterCircuit(w, RoomCircuit); });
    table.Register(W::FirstWalk, 4, 1, 2, [](TSystemWalk& w) { ChilledWaterCircuit(w, CoilCircuit); });
    table.Register(W::FirstWalk, 4, 1, 3, ResidentialCircuit);
    table.Register(W::FirstWalk, 4, 2, 1, Unit);
    for (int s : {2, 3})
        table.Register(W::FirstWalk, 4, 3, s, RoomEmission);
    for (int s : {4, 5, 6})
        table.Register(W::FirstWalk, 4, 3, s, ResidentialEmission);
}

// Entry point for the whole family; a part not called here leaves its rows without a handler.
void RegisterKaelteHandlers(TSystemHandlers& table)
{
    RegisterKaeltekreise(table);
    RegisterKaelteverteilung(table);
    RegisterKaelteerzeuger(table);
}
