/*
 * Builds the table that drives the systems calculation of a non-residential variant and hands it
 * to WriteAnlagenberechnungNach. A row built here pairs kind numbers and a range of SubTyp with
 * three functions: one gives the heading, one fetches the kernel objects from the building, one
 * prints their block. The last two are tied by position, since the printing function reads o[0]
 * and o[1] in the order in which the look-up filled them. Look-ups compose object names from a
 * prefix and the row's numbers and throw EKernelException when an object is absent. The table is
 * built once and then shared.
 */
#include "report/sections/nwg/SystemsCalculation.h"

#include "platform/os/Errors.h"
#include "report/Ausgabe.h"
#include "report/blocks/ErzeugerBloecke.h"
#include "report/blocks/HeizBloecke.h"
#include "report/blocks/KaelteBloecke.h"
#include "report/blocks/LueftungBloecke.h"
#include "report/blocks/StromBloecke.h"
#include "report/blocks/TWBloecke.h"
#include "report/blocks/WaermepumpenBloecke.h"
#include "report/sections/zonen/AnlagenWertzeilen.h"

#include <string>

namespace {

using Z = TAnlagenRechenZeile;
using G = TBKGebaeude;
using O = TAnlagenObjekte;
using K = TBlockKontext;

QString Q(const char* s) { return QString::fromUtf8(s); }

std::function<QString(const Z&)> Fest(const std::string& titel)
{
    // The text is converted once and copied into the lambda, so a temporary string, such as the
    // joined heat pump headings, may be passed in.
    const QString t = QString::fromStdString(titel);
    return [t](const Z&) { return t; };
}

// A look-up that must find its object: the kernel building's own error when it does not.
TBKObjekt Muss(const TBKObjekt& o, const std::string& id)
{
    // Returning the object itself lets callers go straight on to a look-up inside it, because an
    // empty one never gets past this point.
    if (!o)
        EKernelException::Throw(Q("Rechenkern: Das Objekt \"%1\" ist nicht vorhanden.").arg(QString::fromStdString(id)));
    return o;
}

// Looks up an object in its owner, which must exist itself.
template <typename F>
TBKObjekt In(const TBKObjekt& owner, const std::string& id, F&& find)
{
    // VerteilungTW and VerteilungH return an empty object instead of throwing; this is where that
    // becomes an error. The wording "Das Objekt für" tells an absent owner from an absent pipe or
    // pump, and find is never called on an empty owner.
    if (!owner) EKernelException::Throw(Q("Rechenkern: Das Objekt für \"%1\" ist nicht vorhanden.").arg(QString::fromStdString(id)));
    return Muss(find(owner), id);
}

// Type objects are looked up in the building itself, not in the circuit or unit that owns the
// component.
TBKObjekt Typ(const G& g, const std::string& id) { return Muss(g.Typobjekt(id), id); }

// The owner of a hot-water pipe or pump: circuit, then unit by SBNr; a later attempt that finds
// the distribution replaces an earlier one, failed attempts leave no trace.
TBKObjekt VerteilungTW(const G& g, const Z& z)
{
    // For Sb 3 this tries distDHW_3 in circDHW_3 and then udistDHW_3 in unitDHW_3; when both
    // exist, the unit's distribution is returned. Each attempt has its own try block, so an error
    // in the first does not stop the second. The result may be empty, which the caller must check,
    // as In does.
    TBKObjekt d;
    try {
        if (const TBKObjekt c = g.TWKreis("circDHW_" + z.Sb()))
            if (TBKObjekt v = c.Verteilung("distDHW_" + z.Sb())) d = v;
    } catch (const EKernelException&) {
    }
    try {
        if (const TBKObjekt u = g.TWEinheit("unitDHW_" + z.Sb()))
            if (TBKObjekt v = u.Verteilung("udistDHW_" + z.Sb())) d = v;
    } catch (const EKernelException&) {
    }
    return d;
}

// The owner of a heating pipe or pump: room heating, air-handling and absorption circuits, then
// the unit, in that order.
TBKObjekt VerteilungH(const G& g, const Z& z)
{
    const std::string sb = z.Sb();
    // The attempts are stored as functions, not as results, so that each runs inside its own try
    // block in the loop below. They capture g and sb by reference, which is fine because the array
    // does not leave this method.
    const std::function<TBKObjekt()> versuche[] = {
        [&] { const TBKObjekt c = g.Heizkreis("circH_" + sb); return c ? c.Verteilung("distH_" + sb) : TBKObjekt(); },
        [&] { const TBKObjekt c = g.RLTHeizkreis("circHAC_" + sb); return c ? c.Verteilung("distHAC_" + sb) : TBKObjekt(); },
        [&] { const TBKObjekt c = g.AbsorptionsHeizkreis("circHC_" + sb); return c ? c.Verteilung("distHC_" + sb) : TBKObjekt(); },
        [&] { const TBKObjekt u = g.Heizeinheit("unitH_" + sb); return u ? u.Verteilung("udistH_" + sb) : TBKObjekt(); },
    };
    TBKObjekt d;
    for (const auto& versuch : versuche) {
        try {
            // Only a distribution that was found replaces d. With distH_4 and distHAC_4 both
            // present and nothing found later, distHAC_4 is returned. Reordering the attempts
            // would therefore change which owner a pipe is printed with.
            if (TBKObjekt v = versuch()) d = v;
        } catch (const EKernelException&) {
        }
    }
    return d;
}

// Fills the second place of the object list for generators whose type is not looked up. The
// printing functions of those rows read o[0] only; one that reads o[1] needs mitTyp set to true.
TBKObjekt Kein() { return {}; }

// Prints only a note, but the look-up of the row still runs before it, so its object has to exist.
void Keine(const K& k, const O&, const Z&) { k.Ausgabe.TAdd(Q("(keine weiteren Berechnungen)\r")); }

// Appends the hot-water rows. Circuits and units are found by the row's own Id, while transfers,
// pipes, storages and generators hang under an owner named by Sb.
void Warmwasser(TAnlagenTabelle& t)
{
    // The first two numbers give the kind of row, the next two the first and last SubTyp it
    // covers. This row serves SubTyp 1 and 2, which differ in the heading only.
    t.push_back({1, 1, 1, 2,
                 [](const Z& z) { return z.SubTyp == 1 ? Q("#FWarmwasser Kreis zentral: ") : Q("#FWarmwasser Kreis dezentral: "); },
                 [](const G& g, const Z& z) {
                     const TBKObjekt c = Muss(g.TWKreis("circDHW_" + z.Id()), "circDHW_" + z.Id());
                     return O{c, Muss(c.Verteilung("distDHW_" + z.Id()), "distDHW_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteDHWCirculation(k, o[0], o[1]); }});
    t.push_back({1, 2, 1, 1, Fest("#FWarmwasser Erzeugungseinheit: "),
                 [](const G& g, const Z& z) { return O{Muss(g.TWEinheit("unitDHW_" + z.Id()), "unitDHW_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteDHWUse(k, o[0]); }});
    t.push_back({1, 3, 1, 1, Fest("#FWarmwasser Übergabe: "),
                 [](const G& g, const Z& z) {
                     // The circuit comes from Sb and the transfer from the row's own Id: a row
                     // with Id 7 and Sb 2 looks for emisDHW_7 in circDHW_2.
                     const TBKObjekt c = Muss(g.TWKreis("circDHW_" + z.Sb()), "circDHW_" + z.Sb());
                     return O{Muss(c.Uebergabe("emisDHW_" + z.Id()), "emisDHW_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteDHWTransfer(k, o[0]); }});
    t.push_back({1, 4, 1, 3,
                 [](const Z& z) {
                     // The index stays inside the array only because the row covers SubTyp 1 to 3.
                     // Widening the range needs a further heading here and a further prefix in the
                     // look-up below.
                     static const char* titel[] = {"#FWarmwasser Verteilerleitungen: ", "#FWarmwasser Strangleitungen: ",
                                                   "#FWarmwasser Stichleitungen: "};
                     return Q(titel[z.SubTyp - 1]);
                 },
                 [](const G& g, const Z& z) {
                     static const char* prefix[] = {"pipeDHWV_", "pipeDHWS_", "pipeDHWA_"};
                     // SubTyp 2 with Id 9 gives pipeDHWS_9.
                     const std::string id = prefix[z.SubTyp - 1] + z.Id();
                     const TBKObjekt d = VerteilungTW(g, z);
                     // The distribution goes along as the second object, since the pipe's block is
                     // printed from both.
                     return O{In(d, id, [&](const TBKObjekt& o) { return o.Rohr(id); }), d};
                 },
                 [](const K& k, const O& o, const Z&) { WriteDHWDistributionPipe(k, o[0], o[1]); }});
    t.push_back({1, 4, 4, 4, Fest("#FWarmwasser Zirkulationspumpe: "),
                 [](const G& g, const Z& z) {
                     const std::string id = "pumpDHW_" + z.Id();
                     const TBKObjekt d = VerteilungTW(g, z);
                     // The pump is searched in the distribution, its type in the building; both
                     // carry the row's own Id.
                     return O{In(d, id, [&](const TBKObjekt& o) { return o.Pumpe(id); }), Typ(g, "pumpDHWType_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteDHWCirculationPump(k, o[0], o[1]); }});
    t.push_back({1, 5, 1, 4,
                 [](const Z& z) {
                     // Four headings for SubTyp 1 to 4; the index relies on that range.
                     static const char* titel[] = {"#FWarmwasser indirekt beheizter TW-Speicher: ", "#FWarmwasser bivalenter TW-Speicher: ",
                                                   "#FWarmwasser elektrischer TW-Speicher: ", "#FWarmwasser direkt gasbeheizter Speicher: "};
                     return Q(titel[z.SubTyp - 1]);
                 },
                 [](const G& g, const Z& z) {
                     const TBKObjekt u = Muss(g.TWEinheit("unitDHW_" + z.Sb()), "unitDHW_" + z.Sb());
                     // All four kinds of storage share the prefixes wstor_ and wstorType_, so
                     // SubTyp has no influence on the look-up.
                     return O{Muss(u.Speicher("wstor_" + z.Id()), "wstor_" + z.Id()), Typ(g, "wstorType_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteDHWStorage(k, o[0], o[1]); }});
    // Generators of the hot-water unit named by SBNr; the type, where one is named, in the building.
    auto erzeuger = [](const std::string& prefix, bool mitTyp) {
        // Returns the look-up function for one prefix. The prefix is captured by value because the
        // rows live on after Warmwasser has returned. With wgen9, Id 4 and Sb 2 the function
        // fetches wgen9_4 from unitDHW_2 and wgen9Type_4 from the building.
        return [prefix, mitTyp](const G& g, const Z& z) {
            const TBKObjekt u = Muss(g.TWEinheit("unitDHW_" + z.Sb()), "unitDHW_" + z.Sb());
            const TBKObjekt e = Muss(u.Erzeuger(prefix + "_" + z.Id()), prefix + "_" + z.Id());
            return O{e, mitTyp ? Typ(g, prefix + "Type_" + z.Id()) : Kein()};
        };
    };
    t.push_back({1, 6, 1, 1, Fest("#FWarmwasser Erzeugung über Heizungs-Erzeuger: "), erzeuger("wgen1", false),
                 [](const K& k, const O& o, const Z&) { WriteDHWSharedGenerator(k, o[0]); }});
    t.push_back({1, 6, 2, 2, Fest("#FWarmwasser elektrische TW-Erzeugung: "), erzeuger("wgen2", false),
                 [](const K& k, const O& o, const Z&) { WriteDHWElectricGenerator(k, o[0]); }});
    // A gas-heated storage also has a heading among the storages above. That row reads the wstor_
    // object, this one the wgen3_ object, so the two are not interchangeable.
    t.push_back({1, 6, 3, 3, Fest("#FWarmwasser direkt gasbeheizter Speicher: "), erzeuger("wgen3", true),
                 [](const K& k, const O& o, const Z&) { WriteDHWGasStorageLines(k, o[0], o[1]); }});
    // Solar: with a UID, the combined system of the heating unit whose row has that ID; a UID
    // that names no row is a failed look-up of that row (another row's unit would be printed).
    t.push_back({1, 6, 4, 4,
                 [](const Z& z) {
                     return z.UID > 0 ? Q("#FKombi-Solaranlage Heizung und Warmwasser: ") : Q("#FWarmwasser solare TW-Bereitung: ");
                 },
                 [erzeuger](const G& g, const Z& z) {
                     // Without a UID the plain generator look-up is built and called on the spot.
                     // With UID 12 and Id 5 the generator is hgen5_5 in unitH_12; Sb is not used
                     // in that case.
                     if (z.UID <= 0) return erzeuger("wgen4", true)(g, z);
                     const std::string unit = "unitH_" + std::to_string(z.UID);
                     const TBKObjekt u = Muss(g.Heizeinheit(unit), unit);
                     return O{Muss(u.Erzeuger("hgen5_" + z.Id()), "hgen5_" + z.Id()), Typ(g, "hgen5Type_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z& z) {
                     // The heading, the look-up and this function all branch on UID > 0. They have
                     // to agree, because the objects are those of a heating generator in one case
                     // and of a hot-water generator in the other.
                     if (z.UID > 0)
                         WriteSolarHeating(k, o[0], o[1]);
                     else
                         WriteDHWSolar(k, o[0], o[1]);
                 },
                 false,
                 [](const Z& z) {
                     // A UID of 0 or below marks a purely hot-water system, which needs no
                     // assigned row and gives an empty text.
                     return z.UID > 0 && !z.UIDZeile ? Q("Solaranlage %1: zugeordnete Erzeugung nicht gefunden.").arg(z.Bezeichnung)
                                                     : QString();
                 }});
    // All boilers are "wgen5_". The typo of the condensing boiler's caption is the program's text.
    const std::pair<int, const char*> kessel[] = {
        {5, "#FWarmwasser Standardkessel: "},       {6, "#FTW Niedertemperaturkessel: "},
        {7, "#FWarmwasser Brennweertkessel: "},     {10, "#FTW Kombikessel Niedertemperatur: "},
        {11, "#FTW Kombikessel Brennwert: "},
    };
    // One row per entry, since SubTyp 5, 6, 7, 10 and 11 do not form one closed range. The SubTyp
    // selects the heading and nothing else.
    for (const auto& [sub, titel] : kessel)
        t.push_back({1, 6, sub, sub, Fest(titel), erzeuger("wgen5", false),
                     [](const K& k, const O& o, const Z&) { WriteDHWBoilerLines(k, o[0]); }});
    t.push_back({1, 6, 8, 8, Fest("#FWarmwasser über Kraft-Wärme-Kopplung: "), erzeuger("wgen8", false),
                 [](const K& k, const O& o, const Z&) { WriteCHPGenerator(k, o[0]); }});
    t.push_back({1, 6, 9, 9, Fest("#FWarmwasser Nah- und Fernwärme: "), erzeuger("wgen9", true),
                 [](const K& k, const O& o, const Z&) { WriteDistrictHeatingStation(k, o[0], o[1]); }});
    // The number in a prefix is not always the SubTyp: 12 to 16 all use wgen6. As heading and
    // objects do not tell these apart, the SubTyp is passed on to the printing function.
    t.push_back({1, 6, 12, 16, Fest("#FElektrowärmepumpe TW: "), erzeuger("wgen6", true),
                 [](const K& k, const O& o, const Z& z) { WriteDHWHeatPumpLines(k, o[0], o[1], z.SubTyp); }});
    t.push_back({1, 6, 18, 18, Fest("#FFrischwasserstation: "), erzeuger("wgen18", true),
                 [](const K& k, const O& o, const Z&) { WriteFreshWaterStation(k, o[0], o[1]); }});
}

// Appends the ventilation rows. Transfers and ducts are reached through the air circuit named by
// Sb, heat recovery and humidifiers through the air-handling unit named by Sb.
void Lueftung(TAnlagenTabelle& t)
{
    t.push_back({2, 1, 1, 1, Fest("#FLüftung Luftkreis: "),
                 [](const G& g, const Z& z) { return O{Muss(g.Luftkreis("circACH_" + z.Id()), "circACH_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteAirHandlingHeating(k, o[0]); }});
    // Three rows instead of one range, because a range from 2 to 6 would also take in SubTyp 3 and
    // 4.
    for (int sub : {2, 5, 6})
        t.push_back({2, 2, sub, sub, Fest("#FLüftung Systemeinheit: "),
                     [](const G& g, const Z& z) { return O{Muss(g.Lueftungseinheit("unitAC_" + z.Id()), "unitAC_" + z.Id())}; },
                     [](const K& k, const O& o, const Z&) { WriteAirHandlingUnit(k, o[0]); }});
    // The air transfer ends with one more empty paragraph.
    t.push_back({2, 3, 1, 1, Fest("#FLüftung Luftübergabe: "),
                 [](const G& g, const Z& z) {
                     const TBKObjekt c = Muss(g.Luftkreis("circACH_" + z.Sb()), "circACH_" + z.Sb());
                     // The type is fetched before the transfer, so when both are absent the error
                     // names the type.
                     const TBKObjekt typ = Typ(g, "emistypeACH_" + z.Id());
                     return O{Muss(c.Uebergabe("emisACH_" + z.Id()), "emisACH_" + z.Id()), typ};
                 },
                 [](const K& k, const O& o, const Z&) {
                     WriteAirTransferLines(k, o[0], o[1]);
                     k.Ausgabe.TAddX();
                 }});
    t.push_back({2, 4, 1, 1, Fest("#FLüftung Warmluftkanal: "),
                 [](const G& g, const Z& z) {
                     const TBKObjekt c = Muss(g.Luftkreis("circACH_" + z.Sb()), "circACH_" + z.Sb());
                     return O{Muss(c.Verteilung("distACH_" + z.Id()), "distACH_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteAirDuctLines(k, o[0]); }});
    // The unit's components have no identity of their own: they are reached through the unit.
    // A unit without the part fails the row like a failed look-up.
    auto einheit = [](const G& g, const Z& z) {
        const TBKObjekt u = Muss(g.Lueftungseinheit("unitAC_" + z.Sb()), "unitAC_" + z.Sb());
        // The SubTyp serves both as the component asked for and, less one, as the index of the
        // message. The three rows that use this look-up pass 1, 2 or 3 only.
        if (!u.HatRLTKomponente(z.SubTyp)) {
            static const char* teil[] = {"keine Wärmerückgewinnung", "keinen Dampfbefeuchter", "keinen Wasserbefeuchter"};
            EKernelException::Throw(Q("Rechenkern: Die Systemeinheit \"%1\" hat %2.").arg(QString::fromStdString(u.ID()), Q(teil[z.SubTyp - 1])));
        }
        return O{u};
    };
    t.push_back({2, 6, 1, 1, Fest("#FLüftung Wärmerückgewinnung: "),
                 [einheit](const G& g, const Z& z) { return z.I1 < 3 ? einheit(g, z) : O{}; },
                 [](const K& k, const O& o, const Z& z) {
                     // Repeats the limit of the look-up above. With I1 of 3 or more o[0] does not
                     // exist and must not be read; a fixed power of 0 W is printed instead.
                     if (z.I1 < 3)
                         WriteHeatRecoveryLines(k, o[0]);
                     else
                         k.Ausgabe.TAddF(Q("elektrische Leistung Wärmetauscher P|De|Dl|D,|Da|Dv:\t%.0n W\r"), {0.0});
                 }});
    t.push_back({2, 6, 2, 2, Fest("#FLüftung Dampfbefeuchtung: "), einheit,
                 [](const K& k, const O& o, const Z&) { WriteSteamHumidifierLines(k, o[0]); }});
    t.push_back({2, 6, 3, 3, Fest("#FLüftung Wasserbefeuchtung: "), einheit,
                 [](const K& k, const O& o, const Z&) { WriteWaterHumidifierLines(k, o[0]); }});
}

// Appends the heating rows. As with hot water, the owner is named by Sb and the component by the
// row's own Id, but a distribution may belong to any of three kinds of circuit or to the unit.
void Heizung(TAnlagenTabelle& t)
{
    t.push_back({3, 1, 1, 1, Fest("#FHeizung Heizkreis Raumheizung: "),
                 [](const G& g, const Z& z) {
                     const TBKObjekt c = Muss(g.Heizkreis("circH_" + z.Id()), "circH_" + z.Id());
                     return O{c, Muss(c.Verteilung("distH_" + z.Id()), "distH_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteHeatingCircuit(k, o[0], o[1]); }});
    t.push_back({3, 1, 2, 2, Fest("#FHeizung Heizkreis für RLT-Erzeugungseinheit: "),
                 [](const G& g, const Z& z) {
                     const TBKObjekt c = Muss(g.RLTHeizkreis("circHAC_" + z.Id()), "circHAC_" + z.Id());
                     return O{c, Muss(c.Verteilung("distHAC_" + z.Id()), "distHAC_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteHeatingCircuitRLT(k, o[0], o[1]); }});
    t.push_back({3, 1, 3, 3, Fest("#FHeizkreis für Absorptionskältemaschine: "),
                 [](const G& g, const Z& z) {
                     const TBKObjekt c = Muss(g.AbsorptionsHeizkreis("circHC_" + z.Id()), "circHC_" + z.Id());
                     // The printing function below reads only the circuit, yet the distribution is
                     // looked up with Muss, so a circuit without distHC_ fails the row.
                     return O{c, Muss(c.Verteilung("distHC_" + z.Id()), "distHC_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteHeatingCircuitAbsorptionLines(k, o[0]); }});
    t.push_back({3, 2, 1, 1, Fest("#FHeizung Erzeugungseinheit: "),
                 [](const G& g, const Z& z) { return O{Muss(g.Heizeinheit("unitH_" + z.Id()), "unitH_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteHeatingUse(k, o[0]); }});
    // Transfers: the type is looked up for every kind, its room height printed for the halls.
    struct Uebergabe { int sub; const char* titel; bool hoehe; };
    const Uebergabe uebergaben[] = {
        {1, "#FHeizung Übergabe freie Heizflächen: ", false},
        {2, "#FHeizung Übergabe bauteilintegrierte Heizflächen: ", false},
        {3, "#FHeizung Übergabe Elektroheizung: ", false},
        {4, "#FHeizung Übergabe Fußbodenheizung Hallen (>4m): ", false},
        {5, "#FHeizung Übergabe dezentrale Strahlungsheizung Hallen (>4m): ", true},
        {6, "#FHeizung Übergabe dezentrale Warmluftheizung Hallen (>4m): ", true},
        {7, "#FHeizung Übergabe zentrale Warmluftheizung Hallen (>4m): ", true},
        {10, "#FHeizung Übergabe dezentral brennstoffgespeiste Systeme: ", false},
        {11, "#FHeizung Übergabe Wärmepumpe Außenluft-Luft: ", false},
        {12, "#FHeizung Übergabe zentrale Strahlungsheizung Hallen (>4m): ", true},
        {13, "#FHeizung Übergabe Warmluftheizung: ", false},
        {14, "#FHeizung Übergabe thermisch aktivierte Bauteilsysteme (TABS): ", false},
    };
    for (const Uebergabe& u : uebergaben) {
        // Copied into a local variable so that the lambda can hold the value itself; the array
        // behind u is gone when the row is used.
        const bool hoehe = u.hoehe;
        t.push_back({3, 3, u.sub, u.sub, Fest(u.titel),
                     [](const G& g, const Z& z) {
                         // Here the SubTyp is part of the object name: SubTyp 14 with Id 3 gives
                         // emisH14_3 and emisH14Type_3. One captureless look-up therefore serves
                         // the whole list.
                         const std::string n = "emisH" + std::to_string(z.SubTyp);
                         const TBKObjekt c = Muss(g.Heizkreis("circH_" + z.Sb()), "circH_" + z.Sb());
                         // Fetched for the kinds without a height line too, so an absent type
                         // fails those rows as well.
                         const TBKObjekt typ = Typ(g, n + "Type_" + z.Id());
                         return O{Muss(c.Uebergabe(n + "_" + z.Id()), n + "_" + z.Id()), typ};
                     },
                     [hoehe](const K& k, const O& o, const Z&) {
                         // The height is taken from the type in o[1] and printed ahead of the
                         // block that the transfers have in common.
                         if (hoehe) k.Ausgabe.TAddF(Q("Raumhöhe h:\t%.1f m\r"), {double(o[1].Raumhoehe())});
                         WriteHeatingTransfer(k, o[0]);
                     }});
    }
    t.push_back({3, 4, 1, 3,
                 [](const Z& z) {
                     // As for the hot-water pipes, headings and prefixes are indexed by SubTyp - 1
                     // and cover exactly 1 to 3.
                     static const char* titel[] = {"#FHeizung Verteilerleitungen: ", "#FHeizung Strangleitungen: ", "#FHeizung Anbindeleitungen: "};
                     return Q(titel[z.SubTyp - 1]);
                 },
                 [](const G& g, const Z& z) {
                     static const char* prefix[] = {"pipeHV_", "pipeHS_", "pipeHA_"};
                     const std::string id = prefix[z.SubTyp - 1] + z.Id();
                     // VerteilungH decides whether the pipe is searched in a room heating,
                     // air-handling or absorption circuit or in the unit, since the row does not
                     // say which one it belongs to.
                     const TBKObjekt d = VerteilungH(g, z);
                     return O{In(d, id, [&](const TBKObjekt& o) { return o.Rohr(id); }), d};
                 },
                 [](const K& k, const O& o, const Z&) { WriteHeatingDistributionPipe(k, o[0], o[1]); }});
    t.push_back({3, 4, 4, 4, Fest("#FHeizung Heizkreispumpe: "),
                 [](const G& g, const Z& z) {
                     const std::string id = "pumpH_" + z.Id();
                     // Unlike the hot-water circulation pump, this one is printed without a type
                     // object.
                     return O{In(VerteilungH(g, z), id, [&](const TBKObjekt& o) { return o.Pumpe(id); })};
                 },
                 [](const K& k, const O& o, const Z&) { WriteHeatingPump(k, o[0]); }});
    t.push_back({3, 5, 1, 1, Fest("#FHeizung Heizkreispufferspeicher: "),
                 [](const G& g, const Z& z) {
                     const TBKObjekt u = Muss(g.Heizeinheit("unitH_" + z.Sb()), "unitH_" + z.Sb());
                     // The name of the type is written in lower case and without an underscore,
                     // for example hstortype7, unlike the generator types such as hgen1Type_7.
                     return O{Muss(u.Speicher("hstor_" + z.Id()), "hstor_" + z.Id()), Typ(g, "hstortype" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteHeatingStorage(k, o[0], o[1]); }});
    // Generators of the heating unit named by SBNr; the prefix is fixed per kind.
    auto erzeuger = [](const std::string& prefix, bool mitTyp) {
        // Works like its hot-water counterpart but searches in the heating unit: hgen11 with Id 4
        // and Sb 2 gives hgen11_4 in unitH_2 and hgen11Type_4 in the building.
        return [prefix, mitTyp](const G& g, const Z& z) {
            const TBKObjekt u = Muss(g.Heizeinheit("unitH_" + z.Sb()), "unitH_" + z.Sb());
            const TBKObjekt e = Muss(u.Erzeuger(prefix + "_" + z.Id()), prefix + "_" + z.Id());
            return O{e, mitTyp ? Typ(g, prefix + "Type_" + z.Id()) : Kein()};
        };
    };
    // One printing function for all seven boiler kinds below; it needs the type in o[1], hence the
    // true passed to erzeuger.
    auto kesselblock = [](const K& k, const O& o, const Z&) { WriteBoiler(k, o[0], o[1]); };
    const std::pair<int, const char*> kessel[] = {
        {1, "#FHeizung Standardkessel: "},          {27, "#FHeizung Feststoffkessel: "},
        {2, "#FHeizung Niedertemperaturkessel: "},  {17, "#FHeizung Kombikessel Niedertemperatur: "},
        {18, "#FHeizung Kombikessel Brennwert: "},  {3, "#FHeizung Brennwertkessel: "},
        {4, "#FHeizung Biomasekessel: "},
    };
    for (const auto& [sub, titel] : kessel)
        t.push_back({3, 6, sub, sub, Fest(titel), erzeuger("hgen" + std::to_string(sub), true), kesselblock});
    t.push_back({3, 6, 6, 6, Fest("#FElektro-Heizung: "), erzeuger("hgen6", true),
                 [](const K& k, const O& o, const Z&) { WriteElectricHeatGenerator(k, o[0], o[1]); }});
    for (const auto& [sub, titel] : {std::pair{7, "#FHeizung über Kraft-Wärme-Kopplung: "}, std::pair{24, "#FHeizung über Kraft-Wärme-Kopplung: "},
                                     std::pair{26, "#FHeizung über Brennstoffzelle: "}})
        t.push_back({3, 6, sub, sub, Fest(titel), erzeuger("hgen7", false),
                     [](const K& k, const O& o, const Z&) { WriteCHPGenerator(k, o[0]); }});
    const std::pair<int, const char*> wp[] = {{8, "Außenluft-Wasser"},          {9, "Sole-Wasser"},
                                              {10, "Wasser-Wasser"},            {19, "Kellerluft-Wasser"},
                                              {20, "Abluft-Wasser mit WRG"},    {21, "Abluft-Wasser ohne WRG"},
                                              {22, "Außenluft-Raumluft"}};
    for (const auto& [sub, art] : wp)
        t.push_back({3, 6, sub, sub, Fest(std::string("#FElektrowärmepumpe Heizung (") + art + "): "), erzeuger("hgen8", true),
                     [](const K& k, const O& o, const Z& z) {
                         // The outdoor-air to room-air pump has a printing function of its own,
                         // the other six share one. A new kind added to the list falls into the
                         // shared branch unless it is tested here.
                         if (z.SubTyp == 22)
                             WriteHeatPumpHeatingBlock(k, o[0], o[1]);
                         else
                             WriteHeatPumpBlock(k, o[0], o[1]);
                     }});
    t.push_back({3, 6, 11, 11, Fest("#FHeizung Nah- und Fernwärme: "), erzeuger("hgen11", true),
                 [](const K& k, const O& o, const Z&) { WriteDistrictHeatingStation(k, o[0], o[1]); }});
    t.push_back({3, 6, 12, 12, Fest("#Fhydraulisch eingebundene Biomasse-Einzelfeuerstätte Heizung: "), erzeuger("hgen12", true),
                 [](const K& k, const O& o, const Z&) { WriteFuelFiredGenerator(k, o[0], o[1]); }});
    // Same printing function as the row before, but with objects of prefix hgen13.
    t.push_back({3, 6, 13, 13, Fest("#Fdezentral brennstoffgespeiste Heizung: "), erzeuger("hgen13", true),
                 [](const K& k, const O& o, const Z&) { WriteFuelFiredGenerator(k, o[0], o[1]); }});
    t.push_back({3, 6, 14, 14, Fest("#Fdezentrale Hallenheizung: "), erzeuger("hgen14", true),
                 [](const K& k, const O& o, const Z&) { WriteHallHeating(k, o[0], o[1]); }});
    // SubTyp 15 and 16 both read hgen15_ objects and share the block of the electric heat pumps.
    t.push_back({3, 6, 15, 16, Fest("#Fgasmotorische Wärmepumpe Heizung: "), erzeuger("hgen15", true),
                 [](const K& k, const O& o, const Z&) { WriteHeatPumpBlock(k, o[0], o[1]); }});
    t.push_back({3, 6, 23, 23, Fest("#FSorptions-Gaswärmepumpe: "), erzeuger("hgen23", true),
                 [](const K& k, const O& o, const Z&) { WriteSorptionGasHeatPump(k, o[0], o[1]); }});
}

// Appends the cooling rows. The rows of circuits, transfers and distributions go through kreis,
// which separates room cooling from cooling for air-handling units.
void Kuehlung(TAnlagenTabelle& t)
{
    auto kreis = [](const G& g, bool rlt, const std::string& nr) {
        // The flag selects both the prefix and the method, which have to match: true with number 4
        // asks RLTKuehlkreis for circCAC_4, false asks Raumkuehlkreis for circC_4. The result is
        // already checked, so callers can search in it directly.
        const std::string id = (rlt ? "circCAC_" : "circC_") + nr;
        return Muss(rlt ? g.RLTKuehlkreis(id) : g.Raumkuehlkreis(id), id);
    };
    t.push_back({4, 1, 1, 1, Fest("#FKühlung Kältekreis: "), [kreis](const G& g, const Z& z) { return O{kreis(g, false, z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteCoolingCircuit(k, o[0]); }});
    t.push_back({4, 1, 2, 2, Fest("#FKühlung Kältekreis für RLT-Systemeinheit: "),
                 [kreis](const G& g, const Z& z) { return O{kreis(g, true, z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteCoolingCircuitRLT(k, o[0]); }});
    t.push_back({4, 2, 1, 1, Fest("#FKühlung Erzeugungseinheit: "),
                 [](const G& g, const Z& z) { return O{Muss(g.Kaelteeinheit("unitC_" + z.Id()), "unitC_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteColdCircuits(k, o[0]); }});
    // Transfers and the distribution to an air-handling unit: looked up, then the note.
    const std::tuple<int, bool, const char*> uebergaben[] = {{1, true, "#FKühlung Übergabe an RLT-Systemeinheit: "},
                                                            {2, false, "#FKühlung Übergabe (direkt): "},
                                                            {3, false, "#FKühlung Übergabe (indirekt): "}};
    for (const auto& [sub, rlt, titel] : uebergaben)
        t.push_back({4, 3, sub, sub, Fest(titel),
                     [kreis, rlt = rlt](const G& g, const Z& z) {
                         // The transfer has the prefix emisC_ in both kinds of circuit; only the
                         // circuit searched differs.
                         return O{Muss(kreis(g, rlt, z.Sb()).Uebergabe("emisC_" + z.Id()), "emisC_" + z.Id())};
                     },
                     Keine});
    t.push_back({4, 4, 1, 1, Fest("#FKühlung Verteilung an RLT-Systemeinheit: "),
                 [kreis](const G& g, const Z& z) { return O{Muss(kreis(g, true, z.Sb()).Verteilung("cdistAC_" + z.Id()), "cdistAC_" + z.Id())}; },
                 Keine});
    // The direct distribution prints its circuit's block.
    t.push_back({4, 4, 2, 2, Fest("#FKühlung Verteilung (direkt): "),
                 [kreis](const G& g, const Z& z) {
                     const TBKObjekt c = kreis(g, false, z.Sb());
                     // The result is not kept. The call makes the row fail when the distribution
                     // does not exist, although only the circuit is printed.
                     Muss(c.Verteilung("cdist_" + z.Id()), "cdist_" + z.Id());
                     return O{c};
                 },
                 [](const K& k, const O& o, const Z&) { WriteCoolingCircuit(k, o[0]); }});
    // Circuit pumps: the distribution by the row's UID, pump and type by its own ID.
    for (const auto& [sub, rlt, titel] : {std::tuple{3, true, "#FKühlung Pumpe für RLT-Systemeinheit: "},
                                          std::tuple{4, false, "#FKühlung Pumpe (direkt): "}})
        t.push_back({4, 4, sub, sub, Fest(titel),
                     [kreis, rlt = rlt](const G& g, const Z& z) {
                         // For an air-handling pump with Sb 2, UID 5 and Id 8 the chain is
                         // circCAC_2, cdistAC_5, cpumpAC_8 and cpumpACType_8. For a direct one the
                         // AC drops out and the circuit is circC_2.
                         const std::string p = rlt ? "AC" : "";
                         const std::string dist = "cdist" + p + "_" + std::to_string(z.UID);
                         const TBKObjekt d = Muss(kreis(g, rlt, z.Sb()).Verteilung(dist), dist);
                         const TBKObjekt pumpe = Muss(d.Pumpe("cpump" + p + "_" + z.Id()), "cpump" + p + "_" + z.Id());
                         return O{pumpe, Typ(g, "cpump" + p + "Type_" + z.Id())};
                     },
                     [](const K& k, const O& o, const Z&) { WriteColdDistribution(k, o[0], o[1]); }});
    for (const auto& [sub, primaer, titel] : {std::tuple{5, true, "#FKühlung Primärkreispumpe: "},
                                              std::tuple{6, false, "#FKühlung Rückkühlkreispumpe: "}})
        t.push_back({4, 4, sub, sub, Fest(titel),
                     [primaer = primaer](const G& g, const Z& z) {
                         // Primary and recooling pumps belong to the cooling unit itself, so
                         // neither a circuit nor the UID is involved.
                         const TBKObjekt u = Muss(g.Kaelteeinheit("unitC_" + z.Sb()), "unitC_" + z.Sb());
                         const std::string art = primaer ? "PRI_" : "RKK_";
                         const TBKObjekt pumpe = primaer ? u.Primaerpumpe("cpumpPRI_" + z.Id()) : u.Rueckkuehlpumpe("cpumpRKK_" + z.Id());
                         // The error text is put together from art and must give the same name as
                         // the look-up above. The type names follow another pattern than those of
                         // the circuit pumps: cpumptypePRI_8 against cpumpType_8.
                         return O{Muss(pumpe, "cpump" + art + z.Id()), Typ(g, "cpumptype" + art + z.Id())};
                     },
                     [](const K& k, const O& o, const Z&) { WriteColdDistribution(k, o[0], o[1]); }});
    const std::pair<int, const char*> erzeuger[] = {
        {1, "#FKühlung Kälteerzeuger Kompressionskältemaschine wassergekühlt: "},
        {2, "#FKühlung Kälteerzeuger Kompressionskältemaschine luftgekühlt: "},
        {3, "#FKühlung Kälteerzeuger Kompressionskältemaschine Raumklimagerät luftgekühlt: "},
        {4, "#FKühlung Kälteerzeuger Absorptionskältemaschine wassergekühlt: "},
        {5, "#FKühlung Kälteerzeuger geothermische Kühlung Grundwasser: "},
        {6, "#FKühlung Kälteerzeuger geothermische Kühlung Erdsondenfeld: "},
        {10, "#FKühlung Kälteerzeuger Kältemaschine gasbetrieben: "},
    };
    for (const auto& [sub, titel] : erzeuger)
        t.push_back({4, 6, sub, sub, Fest(titel),
                     [](const G& g, const Z& z) {
                         // The SubTyp is part of the name again: SubTyp 10 with Id 4 gives
                         // cgen10_4 in the unit and cgen10Type_4 in the building.
                         const std::string p = "cgen" + std::to_string(z.SubTyp);
                         const TBKObjekt u = Muss(g.Kaelteeinheit("unitC_" + z.Sb()), "unitC_" + z.Sb());
                         return O{Muss(u.Erzeuger(p + "_" + z.Id()), p + "_" + z.Id()), Typ(g, p + "Type_" + z.Id())};
                     },
                     [](const K& k, const O& o, const Z& z) {
                         // Only the two geothermal kinds have printing functions of their own.
                         // Compression, absorption and gas-driven machines all go to WriteChiller.
                         if (z.SubTyp == 5)
                             WriteGroundwaterCooling(k, o[0], o[1]);
                         else if (z.SubTyp == 6)
                             WriteGroundProbeCooling(k, o[0], o[1]);
                         else
                             WriteChiller(k, o[0], o[1]);
                     }});
}

TAnlagenTabelle Tabelle()
{
    // Within the four functions above no two rows share both kind numbers and a SubTyp, so a
    // system matches at most one of their rows. A new row has to keep that. The electricity rows
    // come last, from AddStromZeilen.
    TAnlagenTabelle t;
    Warmwasser(t);
    Lueftung(t);
    Heizung(t);
    Kuehlung(t);
    AddStromZeilen(t);
    return t;
}

}  // namespace

const TAnlagenTabelle& NwgAnlagenTabelle()
{
    // Built on the first call and initialised exactly once even if several threads arrive
    // together. The rows written here hold no variant data, since building, row and output come in
    // as arguments, so one table can serve all variants.
    static const TAnlagenTabelle t = Tabelle();
    return t;
}

// The third argument is not passed on; the output is controlled by the variant and the shared
// table.
void WriteSystemsCalculation(TfrmAusgabe& a, int variante, qint64) { WriteAnlagenberechnungNach(a, variante, NwgAnlagenTabelle()); }
