// The reference building's systems. The kernel's GEG calculator forms them together with the
// reference building; they are in no project table, so the walk goes through the kernel's lists
// and tells each object's kind by the list it is in and, for generators, by the generator kind.

#include "report/sections/nwg/ReferenceSystems.h"

#include "report/Ausgabe.h"
#include "report/blocks/ErzeugerBloecke.h"
#include "report/blocks/BlockRahmen.h"
#include "report/blocks/HeizBloecke.h"
#include "report/blocks/KaelteBloecke.h"
#include "report/blocks/LueftungBloecke.h"
#include "report/blocks/TWBloecke.h"

#include "kernel/Cooling.h"
#include "kernel/DHW.h"
#include "kernel/Heating.h"
#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"

namespace {

using k18599::GeneratorKind;

// The source literals hold umlauts and units such as m² in UTF-8, so they must be decoded as UTF-8
// before they go into the report.
QString Q(const char* text) { return QString::fromUtf8(text); }

// The kind test of a list item: the kernel class of that kind, or null (the item and all below
// it are passed over).
template <typename T, typename L>
std::vector<const T*> Von(const L& list)
{
    // The result keeps the list's order and holds borrowed pointers, so it may be used only while
    // the building and its lists stay unchanged. An empty slot in the list is dropped too, since
    // dynamic_cast on a null pointer gives null. Objects of a class derived from T are kept.
    std::vector<const T*> out;
    for (const auto& item : list)
        if (const T* t = dynamic_cast<const T*>(item.get()))
            out.push_back(t);
    return out;
}

// What each group function needs to print, passed by const reference through the whole walk. The
// functions can still write, because a is a reference. ref shares ownership of the building, so
// the raw pointers taken from its lists stay valid as long as the walk lives.
struct TWalk {
    TfrmAusgabe& a;
    std::shared_ptr<const k18599::DIN18599Building> ref;
    TBlockKontext k;
    TBKGebaeude gebaeude;

    // Ties a kernel object to its building and to the kind the caller names. The kind comes from
    // the list in which the object was found, so each loop must pass the one that fits its list.
    TBKObjekt O(const k18599::SystemObject* o, TBKArt art) const { return TBKObjekt(ref, o, art); }
    // A component's heading: the kernel's name as a bold line (the name is never markup).
    void Kopf(const std::string& name) const { a.TFastAddF(9, afsBold, Q("%s\r"), {FmtArg(QString::fromStdString(name))}); }
    // Looks up the type behind an object by its TypeID. The result can be empty, and Lueftung
    // tests for that before it takes the name.
    TBKObjekt Typ(const k18599::SystemObject& o) const { return gebaeude.Typobjekt(o.TypeID()); }
    // The title itself serves as the format string with no arguments. It therefore has to bring
    // its own \r and must not contain a percent placeholder.
    void Gruppe(const char* titel) const
    {
        a.TFastAddF(11, afsBold, Q(titel), {});
        a.TAddX();
    }
};

// Prints the circuits first, each with its distributions and then its transfers, and after them
// the generation units with generators and storages. Every block follows the same pattern of name
// line, block and blank line.
void Trinkwasser(const TWalk& w, const k18599::BuildingSystems& s)
{
    w.Gruppe("Trinkwasser-Bereitung\r");
    for (const k18599::Circuit* c : Von<k18599::Circuit>(s.DHWCircuits)) {
        const TBKObjekt kreis = w.O(c, bkTWKreis);
        for (const k18599::DHWDistribution* d : Von<k18599::DHWDistribution>(c->Distributions)) {
            const TBKObjekt verteilung = w.O(d, bkVerteilung);
            // The circuit's name heads each distribution, not the circuit as a whole. A circuit
            // with two distributions shows its name twice, and one without any shows only its
            // transfers.
            w.Kopf(c->Name());
            WriteDHWCirculation(w.k, kreis, verteilung);
            w.a.TAddX();
            for (const k18599::Pipe* p : Von<k18599::Pipe>(d->Pipes)) {
                w.Kopf(p->Name());
                WriteDHWDistributionPipe(w.k, w.O(p, bkRohr), verteilung);
                w.a.TAddX();
            }
            for (const k18599::Pump* p : Von<k18599::Pump>(d->Pumps)) {
                w.Kopf(p->Name());
                WriteDHWCirculationPump(w.k, w.O(p, bkPumpe));
                w.a.TAddX();
            }
        }
        for (const k18599::DHWEmission* e : Von<k18599::DHWEmission>(c->Emissions)) {
            w.Kopf(e->Name());
            WriteDHWTransfer(w.k, w.O(e, bkUebergabe));
            w.a.TAddX();
        }
    }
    for (const k18599::GenerationUnit* u : Von<k18599::GenerationUnit>(s.DHWUnits)) {
        w.Kopf(u->Name());
        WriteDHWUse(w.k, w.O(u, bkTWEinheit));
        w.a.TAddX();
        for (const k18599::Generator* g : Von<k18599::Generator>(u->Generators)) {
            w.Kopf(g->Name());
            // The two class tests come before the test of Kind, so a solar generator goes to the
            // solar block whatever its Kind says. A generator that passes none of the three tests
            // keeps its name line and the blank line.
            const TBKObjekt erzeuger = w.O(g, bkErzeuger);
            // The direct-electric hot-water heaters go to the electric generator's block.
            if (dynamic_cast<const k18599::SolarGenerator*>(g))
                WriteDHWSolar(w.k, erzeuger);
            else if (dynamic_cast<const k18599::DHWFromHeatingBoiler*>(g))
                WriteDHWSharedGenerator(w.k, erzeuger);
            else if (g->Kind == GeneratorKind::ElectricDHWHeater)
                WriteDHWElectricGenerator(w.k, erzeuger);
            w.a.TAddX();
        }
        for (const k18599::Storage* st : Von<k18599::Storage>(u->Storages)) {
            // The storage block takes the type as a further object beside the storage itself, so
            // it is looked up before the block is written.
            const TBKObjekt typ = w.Typ(*st);
            w.Kopf(st->Name());
            WriteDHWStorage(w.k, w.O(st, bkSpeicher), typ);
            w.a.TAddX();
        }
    }
}

// Serves both lists of Heizung. The flag rlt picks the circuit block and decides whether pumps
// bring their type along; pipes and transfers are printed alike in both cases, and the object's
// kind is bkHeizkreis in both.
void Heizkreis(const TWalk& w, const k18599::Circuit& c, bool rlt)
{
    const TBKObjekt kreis = w.O(&c, bkHeizkreis);
    w.Kopf(c.Name());
    if (rlt)
        WriteHeatingCircuitRLT(w.k, kreis);
    else
        WriteHeatingCircuit(w.k, kreis);
    w.a.TAddX();
    for (const k18599::HeatingDistribution* d : Von<k18599::HeatingDistribution>(c.Distributions)) {
        const TBKObjekt verteilung = w.O(d, bkVerteilung);
        for (const k18599::Pipe* p : Von<k18599::Pipe>(d->Pipes)) {
            w.Kopf(p->Name());
            WriteHeatingDistributionPipe(w.k, w.O(p, bkRohr), verteilung);
            w.a.TAddX();
        }
        for (const k18599::Pump* p : Von<k18599::Pump>(d->Pumps)) {
            // Only pumps of air heating circuits get their type looked up. Pumps of the other
            // heating circuits pass an empty object in its place.
            const TBKObjekt typ = rlt ? w.Typ(*p) : TBKObjekt();
            w.Kopf(p->Name());
            WriteHeatingPump(w.k, w.O(p, bkPumpe), typ);
            w.a.TAddX();
        }
    }
    for (const k18599::HeatEmission* e : Von<k18599::HeatEmission>(c.Emissions)) {
        w.Kopf(e->Name());
        WriteHeatingTransfer(w.k, w.O(e, bkUebergabe));
        w.a.TAddX();
    }
}

void Heizung(const TWalk& w, const k18599::BuildingSystems& s)
{
    w.Gruppe("Heizung\r");
    for (const k18599::HeatingCircuit* c : Von<k18599::HeatingCircuit>(s.HeatingCircuits))
        Heizkreis(w, *c, false);
    // This list is filtered by the general class Circuit, while the one above lets only
    // HeatingCircuit objects through. Both fit Heizkreis, which needs no more than a Circuit.
    for (const k18599::Circuit* c : Von<k18599::Circuit>(s.AirHeatingCircuits))
        Heizkreis(w, *c, true);
    for (const k18599::HeatingUnit* u : Von<k18599::HeatingUnit>(s.HeatingUnits)) {
        w.Kopf(u->Name());
        WriteHeatingUse(w.k, w.O(u, bkHeizeinheit));
        w.a.TAddX();
        // Boilers and hall heaters have their blocks (without a type: no power-control factor);
        // other generators their heading only.
        for (const k18599::Generator* g : Von<k18599::Generator>(u->Generators)) {
            w.Kopf(g->Name());
            if (g->Kind == GeneratorKind::Boiler)
                WriteBoiler(w.k, w.O(g, bkErzeuger));
            else if (g->Kind == GeneratorKind::HallHeater)
                WriteHallHeating(w.k, w.O(g, bkErzeuger));
            w.a.TAddX();
        }
        for (const k18599::Storage* st : Von<k18599::Storage>(u->Storages)) {
            w.Kopf(st->Name());
            WriteHeatingStorage(w.k, w.O(st, bkSpeicher));
            w.a.TAddX();
        }
    }
}

// The two value lines of an air or cold transfer. The kernel keeps no efficiency or fan-energy
// factor of transfers yet: they read 0.
void Uebergabezeilen(const TWalk& w, const char* nutzungsgrad)
{
    // The caller's text is used as the format string, so it must hold exactly one floating-point
    // placeholder for the value passed here.
    w.a.TAddF(Q(nutzungsgrad), {FmtArg(0.0)});
    w.a.TAddF(Q("Faktor für spez. Energiebedarf der Übergabe (Ventilatoren) f|Dc|D,|Dc|De|D,|Da|Du|Dx:\t%.3f kWh/kWh\r"),
              {FmtArg(0.0)});
    w.a.TAddX();
}

// Prints the air circuits with their transfers, then the air handling units. Unlike circuits and
// units, a transfer has no block writer here and gets the two lines of Uebergabezeilen.
void Lueftung(const TWalk& w, const k18599::BuildingSystems& s)
{
    w.Gruppe("Lüftung\r");
    for (const k18599::Circuit* c : Von<k18599::Circuit>(s.AirCircuits)) {
        w.Kopf(c->Name());
        WriteAirHandlingHeating(w.k, w.O(c, bkLuftkreis));
        w.a.TAddX();
        for (const k18599::Emission* e : Von<k18599::Emission>(c->Emissions)) {
            // The heading names the transfer's type.
            const TBKObjekt typ = w.Typ(*e);
            // When the type lookup finds nothing, the kernel's own name of the transfer stands in,
            // so the heading still names the transfer.
            w.Kopf(typ ? typ.Name() : e->Name());
            Uebergabezeilen(w, "Nutzungsgrad Übergabe Wärme an den Raum - Luftführung Heizen |Sh|Dv|Dh|D,|Dc|De:\t%.2f\r");
        }
    }
    for (const k18599::GenerationUnit* u : Von<k18599::GenerationUnit>(s.AirHandlingUnits)) {
        w.Kopf(u->Name());
        WriteAirHandlingUnit(w.k, w.O(u, bkRLTEinheit));
        w.a.TAddX();
    }
}

// Here rlt changes the object's kind as well as the block: bkKuehlkreis goes with the air circuits
// and bkRaumkuehlkreis with the room circuits. The two choices must stay in step.
void Kaeltekreis(const TWalk& w, const k18599::Circuit& c, bool rlt)
{
    const TBKObjekt kreis = w.O(&c, rlt ? bkKuehlkreis : bkRaumkuehlkreis);
    w.Kopf(c.Name());
    if (rlt)
        WriteCoolingCircuitRLT(w.k, kreis);
    else
        WriteCoolingCircuit(w.k, kreis);
    w.a.TAddX();
    // A distribution has no heading or block of its own in the cooling group; only its pumps show.
    // One without pumps leaves no trace in the report.
    for (const k18599::CoolingDistribution* d : Von<k18599::CoolingDistribution>(c.Distributions)) {
        for (const k18599::CoolingPump* p : Von<k18599::CoolingPump>(d->Pumps)) {
            const TBKObjekt typ = w.Typ(*p);
            w.Kopf(p->Name());
            WriteColdDistribution(w.k, w.O(p, bkPumpe), typ);
            w.a.TAddX();
        }
    }
    for (const k18599::Emission* e : Von<k18599::Emission>(c.Emissions)) {
        w.Kopf(e->Name());
        Uebergabezeilen(w, "Nutzungsgrad Übergabe Kälte an den Raum |Sh|Dz|D,|Dc|De:\t%.2f\r");
    }
}

// Takes the room circuits, then the air circuits, then the cooling units with their chillers.
void Kuehlung(const TWalk& w, const k18599::BuildingSystems& s)
{
    w.Gruppe("Kühlung\r");
    for (const k18599::CoolingCircuit* c : Von<k18599::CoolingCircuit>(s.ChilledWaterCircuits))
        Kaeltekreis(w, *c, false);
    for (const k18599::CoolingCircuit* c : Von<k18599::CoolingCircuit>(s.AirChilledWaterCircuits))
        Kaeltekreis(w, *c, true);
    for (const k18599::CoolingUnit* u : Von<k18599::CoolingUnit>(s.CoolingUnits)) {
        w.Kopf(u->Name());
        WriteColdCircuits(w.k, w.O(u, bkKaelteeinheit));
        w.a.TAddX();
        // Generators of another class are passed over without a name line here. In the heating
        // group the filter is the general Generator class, so there a generator without a block
        // still prints its name.
        for (const k18599::CoolingGenerator* g : Von<k18599::CoolingGenerator>(u->Generators)) {
            const TBKObjekt typ = w.Typ(*g);
            w.Kopf(g->Name());
            WriteChiller(w.k, w.O(g, bkErzeuger), typ);
            w.a.TAddX();
        }
    }
}

}  // namespace

// Accepts a null building, for instance when the caller has no calculation, and then prints the
// title and the four group headings only.
void WriteReferenceSystems(TfrmAusgabe& a, const std::shared_ptr<const k18599::DIN18599Building>& ref)
{
    a.TFastAddF(11, afsBold, Q("Berechnungen Anlage Referenzgebäude:\r"), {});
    a.TAddX();
    // The value lines separate label and number by a tab, so the stop has to be set before the
    // first group is written.
    a.SetTabStops({14.0}, {tkLeft});
    const TBKGebaeude gebaeude(ref);
    // TWalk is filled by position, so the values must follow the order of its members: report,
    // building, block context, building wrapper.
    const TWalk w{a, ref, TBlockKontext{a, gebaeude, {}, a.Projekt.AktiveVariante}, gebaeude};
    static const k18599::BuildingSystems leer;
    // Without a building, or with one that has no systems, s refers to the empty object. The group
    // functions then loop over empty lists and need no null test of their own.
    const k18599::BuildingSystems& s = ref && ref->GetSystems() ? *ref->GetSystems() : leer;
    Trinkwasser(w, s);
    Heizung(w, s);
    Lueftung(w, s);
    Kuehlung(w, s);
}
