/*
 * Adds air emissions, ducts and fans to the circuits that were created earlier in the walk. Each
 * handler sets the message label, finds its parent through the superior number, creates the kernel
 * objects under the row's own number and then writes the description. Emission rows hang directly
 * on a circuit, and residential ducts and fans on the distribution inside a residential circuit.
 * Emission rows also add their share to the zone's running total, so handling a row twice would
 * count it twice.
 */
#include "calc/systems/Luftverteilung.h"

#include "calc/systems/Luftkreise.h"
#include "calc/systems/Routinen.h"
#include "kernel/Objects.h"
#include "kernel/Ventilation.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

// Keys for objects the row creates itself. Superior, below, uses the parent's number instead;
// mixing up the two would search for or create objects under the wrong row.
std::string Own(const char* prefix, const TSystemWalk& walk)
{
    return prefix + walk.ID.toStdString();
}

std::string Superior(const char* prefix, const TSystemWalk& walk)
{
    return prefix + std::to_string(walk.SBNr);
}

// The share of the zone's air in percent; 100 when not given.
int Deckung(const TSystemWalk& walk)
{
    // Only an empty field means full coverage; an entered 0 stays 0. The result is a whole
    // percentage, which callers divide by 100 for the kernel.
    return walk.IsNull("UDeckung") ? 100 : walk.Integer("UDeckung");
}

// The zone of the row in the kernel building; the component's message when it has none.
std::string LinkedZone(TSystemWalk& walk)
{
    const std::string zone = "z_" + std::to_string(walk.Integer("Zone"));
    // The zone found is not used; the call is there for its check, so that an emission is not tied
    // to a key without a zone. Callers receive the key, for example "z_4" for zone 4.
    RequireSuperior<P0Zone>(walk, [&] { return walk.building.FindZone(zone); }, fbZone);
    return zone;
}

// The coverage line, and the share added to the zone's record.
void CoverageLine(TSystemWalk& walk, QStringList& list)
{
    const int zone = walk.Integer("Zone"), share = Deckung(walk);
    TPPersistentData& data = walk.doc.PPersistentData.at(std::size_t(walk.aVar));
    // A negative index means that the variant has no record for this zone. The line is then
    // written with an empty name and no share is added.
    const int index = walk.doc.FindZDatenIndex(walk.aVar, zone);
    const QString name = index >= 0 ? data.ZDaten[std::size_t(index)].Name : QString();
    list << FormatLine(U("Deckungsanteil Luft an Zone \"%s\":\t%.d %%"), {name, share});
    // Adds to what is already there, so several emission rows can serve one zone: shares of 60 and
    // 40 raise the total by 100.
    if (index >= 0)
        data.ZDaten[std::size_t(index)].CoverAir += share;
}

// The distribution of a central residential unit's circuit; both causes in one message.
ResidentialAirDistribution& ResidentialDistribution(TSystemWalk& walk)
{
    return *RequireSuperior<ResidentialAirDistribution>(
        walk,
        [&]() -> ResidentialAirDistribution* {
            // Circuit and distribution carry the same row number, as TransferLuftkreis creates
            // both. The result is null if the circuit is missing or if it has no distribution
            // because its first unit is decentral, and the one message has to cover both.
            auto* circuit = walk.systems.ResidentialAirCircuits.FindAs<ResidentialAirCircuit>(Superior("circACH_", walk));
            return circuit ? circuit->Distributions.FindAs<ResidentialAirDistribution>(Superior("distACH_", walk))
                           : nullptr;
        },
        fbLuftkreisOderDezentral);
}

}  // namespace

void TransferLuftuebergabe(TSystemWalk& walk)
{
    LuftLabel(walk, "Luftübergabe");
    AirCircuit& circuit = *RequireSuperior<AirCircuit>(
        walk, [&] { return walk.systems.AirCircuits.FindAs<AirCircuit>(Superior("circACH_", walk)); }, fbLuftkreis);
    auto* type = walk.systems.TypeObjects.Create<AirEmissionType>(Own("emistypeACH_", walk), walk.Bezeichnung.toStdString());
    // W1 belongs to the emission type and W2, below, to the emission itself. Empty fields are not
    // passed on, so the kernel's values stay in place.
    if (!walk.IsNull("W1"))
        SetOwnValue(*type, type->TypeValue, "TypeValue", float(walk.Float("W1")));
    auto* emission = circuit.Emissions.Create<AirEmission>(Own("emisACH_", walk), walk.Bezeichnung.toStdString());
    emission->SetType(type->ID());
    if (!walk.IsNull("W2"))
        SetOwnValue(*emission, emission->EmissionValue, "EmissionValue", float(walk.Float("W2")));
    // LinkedZone checks the zone before it is attached. The share goes in as a fraction, so 60
    // percent becomes 0.6.
    emission->AddZone(LinkedZone(walk), float(Deckung(walk)) / 100);
    QStringList& list = *walk.List();
    list << U("#FLuft-Übergabe: ") + walk.Bezeichnung;
    CoverageLine(walk, list);
    list << QString();
}

void TransferWohnungsLuftuebergabe(TSystemWalk& walk)
{
    LuftLabel(walk, "Luftübergabe");
    ResidentialAirCircuit& circuit = *RequireSuperior<ResidentialAirCircuit>(
        walk,
        [&] { return walk.systems.ResidentialAirCircuits.FindAs<ResidentialAirCircuit>(Superior("circACH_", walk)); },
        fbLuftkreis);
    auto* type =
        walk.systems.TypeObjects.Create<AirEmissionType>(Own("emistypeACH_", walk), walk.Bezeichnung.toStdString());
    auto* emission = circuit.Emissions.Create<AirEmission>(Own("emisACH_", walk), walk.Bezeichnung.toStdString());
    emission->SetType(type->ID());
    // Both choices go to the kernel as entered. The range tests further down protect only the
    // description, where an unknown value leaves just the subheading.
    const int outlets = walk.Integer("I1"), control = walk.Integer("I2");
    type->SetOutletPosition(outlets);
    type->SetTemperatureControl(control);
    const int zone = walk.Integer("Zone");
    // Unlike the non-residential emission, this one is tied to a zone and to a domain within it.
    // Both keys come from the same zone number: zone 4 gives "z_4" and "RVDomain_4".
    emission->AddZoneDomain(LinkedZone(walk), "RVDomain_" + std::to_string(zone), float(Deckung(walk)) / 100);
    // Window ventilation and exhaust-only zones leave the emission's own control out.
    if (walk.zones.Locate(Q("ID"), zone)) {
        // Kinds 0 and 1 switch the emission type off; for other kinds, or when the zone is not in
        // the table, the switch keeps the kernel's value.
        const int ventilation = int(walk.zones.FieldByName(Q("VentilationType")).AsInteger());
        if (ventilation == 0 || ventilation == 1)
            type->SetEmissionTypeSwitch(false);
    }
    QStringList& list = *walk.List();
    list << U("#FLuft-Übergabe: ") + walk.Bezeichnung;
    CoverageLine(walk, list);
    list << U("Lage der Luftauslässe");
    if (outlets == 0 || outlets == 1)
        list << (outlets == 0 ? U("- Außenwand-Luftauslässe") : U("- Innenwand-Luftauslässe"));
    list << U("Art der Temperaturregelung");
    static const char* const controls[] = {
        "- Einzelraumregelung PI-Regler (mit Optimierungsfunktion)",
        "- Einzelraumregelung P-Regler (1 K)",
        "- Zonenregelung P-Regler (1 K)",
        "- Abluft-Zuluft-WP ohne Einzelraumregelung (mit zentraler Vorregelung und Pilotraumregelung)\r\n"
        "   einschließlich Ergänzungsheizung mit Einzelraumregelung P-Regler (1 K)",
        "- Abluft-Zuluft-WP ohne Einzelraumregelung (mit zentraler Vorregelung und Pilotraumregelung) nur für den "
        "WP-Anteil",
        "- Abluft-Zuluft-WP ohne Einzelraumregelung (ohne zentrale Vorregelung) nur für den WP-Anteil"};
    // The bound 5 is the last index of the six texts above and has to grow with them.
    if (control >= 0 && control <= 5)
        list << U(controls[control]);
    list << QString();
}

void TransferRLTLuftkanal(TSystemWalk& walk)
{
    LuftLabel(walk, "RLT Luftkanal (Verteilung)");
    // The duct hangs on the circuit directly, unlike the residential ducts, which need a
    // distribution object first.
    AirCircuit& circuit = *RequireSuperior<AirCircuit>(
        walk, [&] { return walk.systems.AirCircuits.FindAs<AirCircuit>(Superior("circACH_", walk)); }, fbLuftkreis);
    auto* duct =
        circuit.Distributions.Create<AirHandlingDistribution>(Own("distACH_", walk), walk.Bezeichnung.toStdString());
    AssignDistributionZones(walk, duct->GetLocation(), walk.ComponentLabel);
    if (!walk.IsNull("W1"))
        duct->SetDistributionValue(float(walk.Float("W1")));
    *walk.List() << U("#FRLT-Erzeugungseinheit Luftkanal (Verteilung): ") + walk.Bezeichnung << walk.ZoneText
                 << QString();
}

void TransferWLAKanal(TSystemWalk& walk)
{
    // What sets the four residential duct kinds apart; everything else in this handler is shared.
    struct TKanal {
        int subTyp;
        const char *label, *prefix, *heading;
        int section, exhaust;
    };
    // Supply ducts are told apart by section, 1 for the riser and 2 for the connecting duct. The
    // exhaust duct has section 0 and the exhaust mark, the distributor duct 0 for both. The id
    // prefixes differ by kind, whereas the type objects created below share one prefix.
    static const TKanal kanaele[] = {
        {2, "WLA Strangkanal (Verteilung)", "pipeWLAS_", "#FWLA Strangkanäle: ", 1, 0},
        {3, "WLA Anbindekanal (Verteilung)", "pipeWLAA_", "#FWLA Anbindekanäle: ", 2, 0},
        {4, "WLA Abluftkanal (Verteilung)", "pipeWLAAb_", "#FWLA Abluftkanäle: ", 0, 1},
        {6, "WLA Verteilerkanal (Verteilung)", "pipeWLAV_", "#FWLA Verteilerkanäle: ", 0, 0},
    };
    const TKanal* kanal = nullptr;
    for (const TKanal& k : kanaele)
        if (k.subTyp == walk.SubTyp)
            kanal = &k;
    // Leaves before the label is changed or an object created, so an unlisted sub-type has no
    // effect.
    if (!kanal)
        return;
    LuftLabel(walk, kanal->label);
    // Comes before the objects are created, because the duct is created inside this distribution.
    ResidentialAirDistribution& distribution = ResidentialDistribution(walk);
    auto* type = walk.systems.TypeObjects.Create<AirDuctType>(Own("pipeWLAType_", walk), walk.Bezeichnung.toStdString());
    auto* duct = distribution.Pipes.Create<AirDuct>(Own(kanal->prefix, walk), walk.Bezeichnung.toStdString());
    duct->SetDuctSection(kanal->section);
    duct->SetExhaustDuct(kanal->exhaust);
    duct->GetLocation().SetLocationKind(2);
    AssignDistributionLocation(walk, duct->GetLocation(), walk.ComponentLabel);
    duct->SetType(type->ID());
    duct->SetComponentSwitch(true);
    if (!walk.IsNull("W1"))
        SetOwnValue(*duct, duct->DuctValue, "DuctValue", float(walk.Float("W1")));
    // W2 is stored on the type and again on the duct; a change that touches only one of them would
    // make the two disagree.
    if (!walk.IsNull("W2")) {
        SetOwnValue(*type, type->TypeValue, "TypeValue", float(walk.Float("W2")));
        SetOwnValue(*duct, duct->DuctValueW2, "DuctValueW2", float(walk.Float("W2")));
    }
    *walk.List() << U(kanal->heading) + walk.Bezeichnung << walk.ZoneText << QString();
}

void TransferWLAVentilatoren(TSystemWalk& walk)
{
    LuftLabel(walk, "WLA Ventilatoren (Verteilung)");
    ResidentialAirDistribution& distribution = ResidentialDistribution(walk);
    auto* type = walk.systems.TypeObjects.Create<FanType>(Own("pumpWLAType_", walk), walk.Bezeichnung.toStdString());
    auto* fans = distribution.Pumps.Create<ResidentialFans>(Own("pumpWLA_", walk), walk.Bezeichnung.toStdString());
    fans->SetFanSwitch(true);
    const int motor = walk.Integer("I1");
    fans->SetMotorKind(motor);
    // Marks the fan power as a default before W1 is looked at. Moved below the W1 step, this line
    // would mark an entered power as a default too.
    fans->FanPower.isDefault = true;
    fans->SetFanCount(walk.Integer("I2"));
    fans->SetType(type->ID());
    fans->SetComponentSwitch(true);
    if (!walk.IsNull("W1"))
        SetOwnValue(*fans, fans->FanPower, "FanPower", float(walk.Float("W1")));
    QStringList& list = *walk.List();
    list << U("#FWLA Ventilatoren: ") + walk.Bezeichnung << U("Art der Ventilatormotoren");
    // Any other motor code is still handed to the kernel but leaves the subheading without a line
    // under it.
    if (motor == 0 || motor == 1)
        list << (motor == 0 ? U("- Wechselstrom (AC)") : U("- Gleichstrom (DC)"));
    list << U("Anzahl der Ventilatoren:\t") + QString::number(fans->FanCount()) << QString();
}
