/*
 * Writes the section with the calculation of a building's systems by matching table rows against a
 * dispatch table. The rows are read from the form's table, copied, sorted by kind, role and
 * subtype, and each is matched to an entry that holds a caption, a look-up in the kernel building
 * and a block writer. The look-up returns a list of objects and the block reads them by position,
 * so those two lambdas of an entry must be changed together. The residential table is built once
 * and shared by later calls, while the electricity entries are appended by a separate function so
 * that another table can take them too. The rows must be complete before the walk starts, because
 * it checks references between them before it writes the first one.
 */
#include "report/sections/zonen/Anlagenberechnung.h"

#include "model/ProjektHooks.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/FormatText.h"
#include "platform/os/MOut.h"
#include "report/blocks/ErzeugerBloecke.h"
#include "report/blocks/HeizBloecke.h"
#include "report/blocks/KaelteBloecke.h"
#include "report/blocks/LueftungBloecke.h"
#include "report/blocks/StromBloecke.h"
#include "report/blocks/TWBloecke.h"
#include "report/blocks/WaermepumpenBloecke.h"
#include "report/sections/zonen/AnlagenWertzeilen.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace {

// Captions and messages contain umlauts, so the literals are decoded explicitly as UTF-8 and have
// to reach this function in that encoding.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Makes a caption function that gives the same text for whichever row it gets. An empty text is
// allowed and makes the walk skip the sub-heading line.
std::function<QString(const TAnlagenRechenZeile&)> Fest(const char* titel)
{
    // The text is converted now and captured by value, so the pointer need not outlive the call.
    // The heat pump entries rely on that: they pass the c_str() of a temporary string.
    const QString t = Q(titel);
    return [t](const TAnlagenRechenZeile&) { return t; };
}

// The distribution of a pipe or pump row: every attempt (circuit or unit by SBNr, then its
// distribution) that finds both replaces the one found before; failed attempts are skipped.
TBKObjekt VerteilungTW(const TBKGebaeude& g, const TAnlagenRechenZeile& z)
{
    // Stays empty when neither attempt succeeds. Callers test it before they ask for a pipe or
    // pump.
    TBKObjekt d;
    // With SBNr 3 this asks for circDHW_3 and, inside it, distDHW_3. A circuit without that
    // distribution leaves d as it was.
    if (const TBKObjekt c = g.TWKreis("circDHW_" + z.Sb()))
        if (TBKObjekt v = c.Verteilung("distDHW_" + z.Sb())) d = v;
    // Runs second on purpose of the replacing rule: if SBNr 3 has both distDHW_3 in a circuit and
    // udistDHW_3 in a unit, the unit's distribution is the one returned.
    if (const TBKObjekt u = g.TWEinheit("unitDHW_" + z.Sb()))
        if (TBKObjekt v = u.Verteilung("udistDHW_" + z.Sb())) d = v;
    // An empty object is a normal result here, not an error.
    return d;
}

// Works like VerteilungTW with four places to look. Since a later hit replaces an earlier one, the
// order of the attempts is a ranking: the heating unit wins over the absorption circuit, that over
// the circuit for air handling, and that over the room heating circuit. Reordering the blocks
// changes which distribution a pipe or pump row reports when several share an SBNr.
TBKObjekt VerteilungH(const TBKGebaeude& g, const TAnlagenRechenZeile& z)
{
    TBKObjekt d;
    if (const TBKObjekt c = g.Heizkreis("circH_" + z.Sb()))
        if (TBKObjekt v = c.Verteilung("distH_" + z.Sb())) d = v;
    if (const TBKObjekt c = g.RLTHeizkreis("circHAC_" + z.Sb()))
        if (TBKObjekt v = c.Verteilung("distHAC_" + z.Sb())) d = v;
    if (const TBKObjekt c = g.AbsorptionsHeizkreis("circHC_" + z.Sb()))
        if (TBKObjekt v = c.Verteilung("distHC_" + z.Sb())) d = v;
    if (const TBKObjekt u = g.Heizeinheit("unitH_" + z.Sb()))
        if (TBKObjekt v = u.Verteilung("udistH_" + z.Sb())) d = v;
    return d;
}

// A pipe of a distribution; a missing distribution gives no pipe (its block read raises).
TBKObjekt RohrIn(const TBKObjekt& d, const std::string& id) { return d ? d.Rohr(id) : TBKObjekt(); }

// Stands in for the figures when the walk meets an entry whose Block is empty, so the row still
// shows its caption and a reason for the lack of values.
QString NichtGebaut() { return Q("(Die Berechnungswerte dieser Komponente werden in dieser Ausgabe noch nicht ausgegeben.)\r"); }

// Builds the residential entries. The braces fill TAnlagenEintrag by position: kind, role, first
// and last subtype, caption, look-up, block, then the two optional members. No two entries of the
// same kind and role have overlapping subtype ranges, so their order in the table does not affect
// which one a row gets; keep it so when adding one, as the first match wins.
TAnlagenTabelle Wohntabelle()
{
    using Z = TAnlagenRechenZeile;
    using G = TBKGebaeude;
    using O = TAnlagenObjekte;
    using K = TBlockKontext;
    TAnlagenTabelle t;
    // Hot water.
    t.push_back({1, 1, 1, 2,
                 [](const Z& z) { return z.SubTyp == 1 ? Q("#FWarmwasser Kreis zentral: ") : Q("#FWarmwasser Kreis dezentral: "); },
                 [](const G& g, const Z& z) {
                     // A missing circuit must still yield two slots, because the block reads o[0]
                     // and o[1] without checking the size. The empty second object keeps the
                     // positions intact.
                     const TBKObjekt c = g.TWKreis("circDHW_" + z.Id());
                     return O{c, c ? c.Verteilung("distDHW_" + z.Id()) : TBKObjekt()};
                 },
                 [](const K& k, const O& o, const Z&) { WriteDHWCirculation(k, o[0], o[1]); }});
    t.push_back({1, 2, 1, 1, Fest("#FWarmwasser Erzeugungseinheit: "),
                 [](const G& g, const Z& z) { return O{g.TWEinheit("unitDHW_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteDHWUse(k, o[0]); }});
    t.push_back({1, 3, 1, 1, Fest("#FWarmwasser Übergabe: "),
                 [](const G& g, const Z& z) {
                     // The circuit is found by the row's SBNr, the transfer in it by the row's own
                     // ID. A row with SBNr 2 and ID 7 reads emisDHW_7 from circDHW_2.
                     const TBKObjekt c = g.TWKreis("circDHW_" + z.Sb());
                     return O{c ? c.Uebergabe("emisDHW_" + z.Id()) : TBKObjekt()};
                 },
                 [](const K& k, const O& o, const Z&) { WriteDHWTransfer(k, o[0]); }});
    t.push_back({1, 4, 1, 3,
                 [](const Z& z) {
                     // The index is SubTyp - 1, which stays within the three texts only because
                     // the entry takes subtypes 1 to 3. Widening that range means extending this
                     // array and the prefixes in the look-up as well.
                     static const char* titel[] = {"#FWarmwasser Verteilerleitungen: ", "#FWarmwasser Strangleitungen: ",
                                                   "#FWarmwasser Stichleitungen: "};
                     return Q(titel[z.SubTyp - 1]);
                 },
                 [](const G& g, const Z& z) {
                     static const char* prefix[] = {"pipeDHWV_", "pipeDHWS_", "pipeDHWA_"};
                     // The distribution goes along as the second object because the pipe block
                     // takes both. For SubTyp 2 and ID 5 the pipe is pipeDHWS_5.
                     const TBKObjekt d = VerteilungTW(g, z);
                     return O{RohrIn(d, prefix[z.SubTyp - 1] + z.Id()), d};
                 },
                 [](const K& k, const O& o, const Z&) { WriteDHWDistributionPipe(k, o[0], o[1]); }});
    t.push_back({1, 4, 4, 4, Fest("#FWarmwasser Zirkulationspumpe: "),
                 [](const G& g, const Z& z) {
                     // The pump is asked for without an ID: it is the distribution's own pump, and
                     // only the row's SBNr decides which distribution that is.
                     const TBKObjekt d = VerteilungTW(g, z);
                     return O{d ? d.Pumpe() : TBKObjekt()};
                 },
                 [](const K& k, const O& o, const Z&) { WriteDHWCirculationPump(k, o[0]); }});
    t.push_back({1, 5, 1, 4,
                 [](const Z& z) {
                     // Four texts for subtypes 1 to 4, again read at SubTyp - 1. The look-up below
                     // is the same for all four, so the subtype changes only the caption.
                     static const char* titel[] = {"#FWarmwasser indirekt beheizter TW-Speicher: ", "#FWarmwasser bivalenter TW-Speicher: ",
                                                   "#FWarmwasser elektrischer TW-Speicher: ", "#FWarmwasser direkt gasbeheizter Speicher: "};
                     return Q(titel[z.SubTyp - 1]);
                 },
                 [](const G& g, const Z& z) {
                     // The storage itself hangs below the unit given by SBNr, but its type object
                     // is fetched from the building by the row's ID. The type can therefore be
                     // found even if the unit is not.
                     const TBKObjekt u = g.TWEinheit("unitDHW_" + z.Sb());
                     return O{u ? u.Speicher("wstor_" + z.Id()) : TBKObjekt(), g.Typobjekt("wstorType_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteDHWStorage(k, o[0], o[1]); }});
    // Makes the look-up for a hot-water generator: the unit by SBNr, the generator in it by prefix
    // and ID, and the type by its own prefix. Without a type prefix the second object is empty,
    // and the entries that pass nullptr have blocks that read only o[0].
    auto twErzeuger = [](const char* prefix, const char* typPrefix) {
        // The prefixes are copied into strings that the returned lambda owns. The null test has to
        // come first, since a std::string must not be built from a null pointer.
        const std::string p = prefix, tp = typPrefix ? typPrefix : "";
        return [p, tp](const G& g, const Z& z) {
            const TBKObjekt u = g.TWEinheit("unitDHW_" + z.Sb());
            return O{u ? u.Erzeuger(p + z.Id()) : TBKObjekt(), tp.empty() ? TBKObjekt() : g.Typobjekt(tp + z.Id())};
        };
    };
    t.push_back({1, 6, 1, 1, Fest("#FWarmwasser Erzeugung über Heizungs-Erzeuger: "), twErzeuger("wgen1_", nullptr),
                 [](const K& k, const O& o, const Z&) { WriteDHWSharedGenerator(k, o[0]); }});
    t.push_back({1, 6, 2, 2, Fest("#FWarmwasser elektrische TW-Erzeugung: "), twErzeuger("wgen2_", nullptr),
                 [](const K& k, const O& o, const Z&) { WriteDHWElectricGenerator(k, o[0]); }});
    t.push_back({1, 6, 18, 18, Fest("#FFrischwasserstation: "), twErzeuger("wgen18_", "wgen18Type_"),
                 [](const K& k, const O& o, const Z&) { WriteFreshWaterStation(k, o[0], o[1]); }});
    // The solar system: with a UID it is a combined system of the heating unit whose row has that
    // ID; a UID that names no row leaves the row out (it cannot be told which unit is meant).
    t.push_back({1, 6, 4, 4,
                 [](const Z& z) {
                     // The test UID > 0 decides the caption, the look-up, the block and the reason
                     // for leaving the row out. All four must agree, or a block would receive the
                     // objects of the other kind of system.
                     return z.UID > 0 ? Q("#FKombi-Solaranlage Heizung und Warmwasser: ") : Q("#FWarmwasser solare TW-Bereitung: ");
                 },
                 [twErzeuger](const G& g, const Z& z) {
                     // For ID 9 and UID 0 the ordinary look-up gives wgen4_9 from the unit of the
                     // SBNr. With UID 4 the lines below read hgen5_9 from unitH_4 instead, and
                     // SBNr plays no part.
                     if (z.UID <= 0) return twErzeuger("wgen4_", "wgen4Type_")(g, z);
                     const TBKObjekt u = g.Heizeinheit("unitH_" + std::to_string(z.UID));
                     return O{u ? u.Erzeuger("hgen5_" + z.Id()) : TBKObjekt(), g.Typobjekt("hgen5Type_" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z& z) {
                     if (z.UID > 0)
                         WriteSolarHeating(k, o[0], o[1]);
                     else
                         WriteDHWSolar(k, o[0], o[1]);
                 },
                 false,
                 [](const Z& z) {
                     // UIDZeile is filled by WriteAnlagenZeilen before its first row is written. A
                     // row that did not pass through that step keeps the default false and would
                     // be left out here whenever its UID is above 0.
                     return z.UID > 0 && !z.UIDZeile
                                ? Q("Solaranlage \"%1\": die zugeordnete Anlage wurde nicht gefunden.").arg(z.Bezeichnung)
                                : QString();
                 }});
    // Hot-water generators whose lines the section writes itself, and the heat pumps.
    t.push_back({1, 6, 3, 3, Fest("#FWarmwasser direkt gasbeheizter Speicher: "), twErzeuger("wgen3_", "wgen3Type_"),
                 [](const K& k, const O& o, const Z&) { WriteDHWGasStorageLines(k, o[0], o[1]); }});
    // These five subtypes differ only in their caption. Their generators share the prefix wgen5_,
    // so SubTyp 10 with ID 8 is looked up as wgen5_8, not wgen10_8.
    const std::pair<int, const char*> twKessel[] = {
        {5, "#FWarmwasser Standardkessel: "},
        {6, "#FTW Niedertemperaturkessel: "},
        {7, "#FWarmwasser Brennwertkessel: "},
        {10, "#FTW Kombikessel Niedertemperatur: "},
        {11, "#FTW Kombikessel Brennwert: "},
    };
    for (const auto& [sub, titel] : twKessel)
        t.push_back({1, 6, sub, sub, Fest(titel), twErzeuger("wgen5_", nullptr),
                     [](const K& k, const O& o, const Z&) { WriteDHWBoilerLines(k, o[0]); }});
    t.push_back({1, 6, 9, 9, Fest("#FWarmwasser Nah- und Fernwärme: "), twErzeuger("wgen9_", "wgen9Type_"),
                 [](const K& k, const O& o, const Z&) { WriteDHWDistrictHeatingLines(k, o[0], o[1]); }});
    // The hot-water heat pumps have no sub-heading line.
    for (const auto& [von, bis] : {std::pair{12, 16}, std::pair{22, 22}})
        t.push_back({1, 6, von, bis, Fest(""), twErzeuger("wgen6_", "wgen6Type_"),
                     [](const K& k, const O& o, const Z& z) { WriteDHWHeatPumpLines(k, o[0], o[1], z.SubTyp); }});
    // Subtype 17 lies next to the range 12 to 16 above but has its own prefix, caption and block,
    // so that range must not be extended over it.
    t.push_back({1, 6, 17, 17, Fest("#FAbluft-Wasser-Wärmepumpe: "), twErzeuger("wgen17_", "wgen17Type_"),
                 [](const K& k, const O& o, const Z&) { WriteExhaustAirHeatPump(k, o[0], o[1]); }});
    t.push_back({1, 6, 8, 8, Fest("#FWarmwasser über Kraft-Wärme-Kopplung: "), twErzeuger("wgen8_", nullptr),
                 [](const K& k, const O& o, const Z&) { WriteCHPGenerator(k, o[0]); }});

    // Heating.
    t.push_back({3, 1, 1, 1, Fest("#FHeizung Heizkreis Raumheizung: "),
                 [](const G& g, const Z& z) {
                     // The room heating circuit and its distribution both carry the row's own ID,
                     // whereas pipes and pumps reach the same distribution through their SBNr.
                     const TBKObjekt c = g.Heizkreis("circH_" + z.Id());
                     return O{c, c ? c.Verteilung("distH_" + z.Id()) : TBKObjekt()};
                 },
                 [](const K& k, const O& o, const Z&) { WriteHeatingCircuit(k, o[0], o[1]); }});
    t.push_back({3, 1, 2, 2, Fest("#FHeizung Heizkreis für RLT-Erzeugungseinheit: "),
                 [](const G& g, const Z& z) { return O{g.RLTHeizkreis("circHAC_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteHeatingCircuitACLines(k, o[0]); }});
    t.push_back({3, 1, 3, 3, Fest("#FHeizkreis für Absorptionskältemaschine: "),
                 [](const G& g, const Z& z) { return O{g.AbsorptionsHeizkreis("circHC_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteHeatingCircuitAbsorptionLines(k, o[0]); }});
    t.push_back({3, 2, 1, 1, Fest("#FHeizung Erzeugungseinheit: "),
                 [](const G& g, const Z& z) { return O{g.Heizeinheit("unitH_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteHeatingUse(k, o[0]); }});
    // The subtype is part of the look-up name here, so a new kind of transfer needs only a line in
    // this list if its kernel name follows the same pattern and WriteHeatingTransfer can write it.
    const std::pair<int, const char*> uebergaben[] = {
        {1, "#FHeizung Übergabe freie Heizflächen: "},
        {2, "#FHeizung Übergabe bauteilintegrierte Heizflächen: "},
        {3, "#FHeizung Übergabe Elektroheizung: "},
        {10, "#FHeizung Übergabe dezentral brennstoffgespeiste Systeme: "},
        {11, "#FHeizung Übergabe Wärmepumpe Außenluft-Luft: "},
        {13, "#FHeizung Übergabe Warmluftheizung: "},
        {14, "#FHeizung Übergabe thermisch aktivierte Bauteilsysteme (TABS): "},
    };
    for (const auto& [sub, titel] : uebergaben)
        t.push_back({3, 3, sub, sub, Fest(titel),
                     [](const G& g, const Z& z) {
                         // A row with SBNr 2, SubTyp 10 and ID 5 reads emisH10_5 from circH_2.
                         const TBKObjekt c = g.Heizkreis("circH_" + z.Sb());
                         return O{c ? c.Uebergabe("emisH" + std::to_string(z.SubTyp) + "_" + z.Id()) : TBKObjekt()};
                     },
                     [](const K& k, const O& o, const Z&) { WriteHeatingTransfer(k, o[0]); }});
    t.push_back({3, 4, 1, 3,
                 [](const Z& z) {
                     // Subtypes 1 to 3 select the caption here and the pipe prefix in the look-up
                     // at the same index; the two arrays must keep the same order.
                     static const char* titel[] = {"#FHeizung Verteilerleitungen: ", "#FHeizung Strangleitungen: ", "#FHeizung Anbindeleitungen: "};
                     return Q(titel[z.SubTyp - 1]);
                 },
                 [](const G& g, const Z& z) {
                     static const char* prefix[] = {"pipeHV_", "pipeHS_", "pipeHA_"};
                     const TBKObjekt d = VerteilungH(g, z);
                     return O{RohrIn(d, prefix[z.SubTyp - 1] + z.Id()), d};
                 },
                 [](const K& k, const O& o, const Z&) { WriteHeatingDistributionPipe(k, o[0], o[1]); }});
    t.push_back({3, 4, 4, 4, Fest("#FHeizung Heizkreispumpe: "),
                 [](const G& g, const Z& z) {
                     // An empty distribution gives an empty pump instead of a call on an object
                     // that was not found.
                     const TBKObjekt d = VerteilungH(g, z);
                     return O{d ? d.Pumpe() : TBKObjekt()};
                 },
                 [](const K& k, const O& o, const Z&) { WriteHeatingPump(k, o[0]); }});
    t.push_back({3, 5, 1, 1, Fest("#FHeizung Heizkreispufferspeicher: "),
                 [](const G& g, const Z& z) {
                     const TBKObjekt u = g.Heizeinheit("unitH_" + z.Sb());
                     return O{u ? u.Speicher("hstor_" + z.Id()) : TBKObjekt(), g.Typobjekt("hstortype" + z.Id())};
                 },
                 [](const K& k, const O& o, const Z&) { WriteHeatingStorage(k, o[0], o[1]); }});
    // Heating counterpart of twErzeuger, but the prefix comes without its underscore because two
    // names are made from it: "hgen6" with ID 4 gives the generator hgen6_4 and the type
    // hgen6Type_4. A type is looked up in every case.
    auto hErzeuger = [](const std::string& prefix) {
        return [prefix](const G& g, const Z& z) {
            const TBKObjekt u = g.Heizeinheit("unitH_" + z.Sb());
            return O{u ? u.Erzeuger(prefix + "_" + z.Id()) : TBKObjekt(), g.Typobjekt(prefix + "Type_" + z.Id())};
        };
    };
    t.push_back({3, 6, 6, 6, Fest("#FElektro-Heizung: "), hErzeuger("hgen6"),
                 [](const K& k, const O& o, const Z&) { WriteElectricHeatGenerator(k, o[0], o[1]); }});
    t.push_back({3, 6, 12, 12, Fest("#Fhydraulisch eingebundene Biomasse-Einzefeuerstätte Heizung: "), hErzeuger("hgen12"),
                 [](const K& k, const O& o, const Z&) { WriteFuelFiredGenerator(k, o[0], o[1]); }});
    t.push_back({3, 6, 13, 13, Fest("#Fdezentral brennstoffgespeiste Heizung: "), hErzeuger("hgen13"),
                 [](const K& k, const O& o, const Z&) { WriteFuelFiredGenerator(k, o[0], o[1]); }});
    // Heat pumps of the heating side.
    const std::pair<int, const char*> wpQuellen[] = {
        {8, "Außenluft-Wasser"}, {9, "Sole-Wasser"}, {10, "Wasser-Wasser"}, {19, "Kellerluft-Wasser"}};
    // All four heat sources are stored under hgen8, so the subtype shows only in the caption,
    // which is put together from the source's name.
    for (const auto& [sub, quelle] : wpQuellen)
        t.push_back({3, 6, sub, sub, Fest((std::string("#FElektrowärmepumpe Heizung (") + quelle + "): ").c_str()),
                     hErzeuger("hgen8"), [](const K& k, const O& o, const Z&) { WriteHeatPumpBlock(k, o[0], o[1]); }});
    // Shares the hgen8 names with the four sources above but needs an entry of its own, as a
    // different block writes it.
    t.push_back({3, 6, 22, 22, Fest("#FElektrowärmepumpe Heizung (Außenluft-Raumluft): "), hErzeuger("hgen8"),
                 [](const K& k, const O& o, const Z&) { WriteHeatPumpHeatingBlock(k, o[0], o[1]); }});
    // Both subtypes, 15 and 16, are looked up under hgen15.
    t.push_back({3, 6, 15, 16, Fest("#Fgasmotorische Wärmepumpe Heizung: "), hErzeuger("hgen15"),
                 [](const K& k, const O& o, const Z&) { WriteHeatPumpBlock(k, o[0], o[1]); }});
    t.push_back({3, 6, 25, 25, Fest("#FAbluft-Wasser-Wärmepumpe: "), hErzeuger("hgen25"),
                 [](const K& k, const O& o, const Z&) { WriteExhaustAirHeatPump(k, o[0], o[1]); }});
    // Boilers: generator and type carry the row's SubTyp in their prefix.
    const std::pair<int, const char*> kessel[] = {
        {1, "#FHeizung Standardkessel: "},
        {27, "#FHeizung Feststoffkessel: "},
        {2, "#FHeizung Niedertemperaturkessel: "},
        {17, "#FHeizung Kombikessel Niedertemperatur: "},
        {18, "#FHeizung Kombikessel Brennwert: "},
        {3, "#FHeizung Brennwertkessel: "},
        {4, "#FHeizung Biomasekessel: "},
    };
    // The number in the prefix comes from the same list as the caption: SubTyp 27 with ID 3 reads
    // hgen27_3 and hgen27Type_3.
    for (const auto& [sub, titel] : kessel)
        t.push_back({3, 6, sub, sub, Fest(titel), hErzeuger("hgen" + std::to_string(sub)),
                     [](const K& k, const O& o, const Z&) { WriteBoiler(k, o[0], o[1]); }});
    // CHP plants and the fuel cell are all "hgen7_", without a type.
    auto kwk = [](const G& g, const Z& z) {
        // Returns a single object, which is enough because WriteCHPGenerator takes only the
        // generator. The hot-water entry of subtype 8 uses the same block.
        const TBKObjekt u = g.Heizeinheit("unitH_" + z.Sb());
        return O{u ? u.Erzeuger("hgen7_" + z.Id()) : TBKObjekt()};
    };
    const std::pair<int, const char*> kwkTitel[] = {
        {7, "#FHeizung über Kraft-Wärme-Kopplung: "},
        {24, "#FHeizung über Kraft-Wärme-Kopplung: "},
        {26, "#FHeizung über Brennstoffzelle: "},
    };
    for (const auto& [sub, titel] : kwkTitel)
        t.push_back({3, 6, sub, sub, Fest(titel), kwk, [](const K& k, const O& o, const Z&) { WriteCHPGenerator(k, o[0]); }});
    t.push_back({3, 6, 11, 11, Fest("#FHeizung Nah- und Fernwärme: "), hErzeuger("hgen11"),
                 [](const K& k, const O& o, const Z&) { WriteDistrictHeatingStation(k, o[0], o[1]); }});
    t.push_back({3, 6, 23, 23, Fest("#FSorptions-Gaswärmepumpe: "), hErzeuger("hgen23"),
                 [](const K& k, const O& o, const Z&) { WriteSorptionGasHeatPump(k, o[0], o[1]); }});

    // Ventilation: air ducts and heat recovery have no figures of their own.
    auto keine = [](const K& k, const O&, const Z&) { k.Ausgabe.TAdd(Q("(keine weiteren Berechnungen)\r")); };
    t.push_back({2, 1, 1, 1, Fest("#FLüftung Luftkreis: "), [](const G& g, const Z& z) { return O{g.Luftkreis("circACH_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteResidentialAirCircuit(k, o[0]); }});
    // The unit kind ends the caption; a space keeps it apart from the unit's name.
    auto geraet = [](const G& g, const Z& z) { return O{g.Lueftungseinheit("unitAC_" + z.Id())}; };
    // The last argument tells the block which sort of unit it writes: false for combined supply
    // and exhaust air, true for the units with only one of the two in the next entry.
    t.push_back({2, 2, 1, 1, Fest("#FLüftung WLA-Systemeinheit: Zu- und Abluftanlage "), geraet,
                 [](const K& k, const O& o, const Z&) { WriteVentilationUnit(k, o[0], false); }});
    t.push_back({2, 2, 3, 4,
                 [](const Z& z) {
                     return z.SubTyp == 3 ? Q("#FLüftung WLA-Systemeinheit: Abluftanlage ") : Q("#FLüftung WLA-Systemeinheit: Zuluftanlage ");
                 },
                 geraet, [](const K& k, const O& o, const Z&) { WriteVentilationUnit(k, o[0], true); }});
    // Only the type object is read, straight from the building, so neither a circuit nor the SBNr
    // is involved.
    t.push_back({2, 3, 1, 1, Fest("#FLüftung Warmluftübergabe: "),
                 [](const G& g, const Z& z) { return O{g.Typobjekt("emistypeACH_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteWarmAirTransfer(k, o[0]); }});
    // The empty braces leave the look-up unset. The walk then passes an empty list, which is fine
    // only because this block never indexes it.
    t.push_back({2, 4, 1, 1, Fest("#FLüftung Luftkanal: "), {}, keine});
    t.push_back({2, 6, 1, 1, Fest("#FLüftung Wärmerückgewinnung: "), {}, keine});

    // Cooling.
    t.push_back({4, 1, 3, 3, Fest("#FKühlung Kältekreis: "),
                 [](const G& g, const Z& z) { return O{g.Kuehlkreis("circC_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteRoomCoolingCircuit(k, o[0]); }});
    t.push_back({4, 2, 1, 1, Fest("#FKühlung Erzeugungseinheit: "),
                 [](const G& g, const Z& z) { return O{g.Kaelteeinheit("unitC_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteColdCircuits(k, o[0]); }});
    // Subtypes 4 to 6 share one caption and one look-up; the transfer is described by its type
    // object alone.
    t.push_back({4, 3, 4, 6, Fest("#FKühlung Übergabe Wohnungskühlung: "),
                 [](const G& g, const Z& z) { return O{g.Typobjekt("emisCType_" + z.Id())}; },
                 [](const K& k, const O& o, const Z&) { WriteCoolingTransfer(k, o[0]); }});
    t.push_back({4, 4, 1, 1, Fest("#FKühlung Verteilung an RLT-Systemeinheit: "), {}, keine});
    // Reads the circuit by SBNr, unlike the circuit entry above, which uses the row's own ID.
    t.push_back({4, 4, 2, 2, Fest("#FKühlung Verteilung (direkt): "),
                 [](const G& g, const Z& z) { return O{g.Raumkuehlkreis("circC_" + z.Sb())}; },
                 [](const K& k, const O& o, const Z&) { WriteCoolingCircuit(k, o[0]); }});
    // Cooling pumps: the distribution by the row's UID, pump and pump type by its own ID.
    auto kaeltepumpe = [](bool rlt) {
        // Three numbers of the row are needed. With SBNr 2, UID 6 and ID 9 the air handling
        // variant goes circCAC_2, cdistAC_6, cpumpAC_9 and takes the type cpumpACType_9; the
        // direct one goes circC_2, cdist_6, cpump_9 and cpumpType_9. UID is a distribution here,
        // not a row reference as it is for the solar system.
        return [rlt](const G& g, const Z& z) {
            const std::string p = rlt ? "AC" : "";
            const TBKObjekt c = rlt ? g.RLTKuehlkreis("circCAC_" + z.Sb()) : g.Raumkuehlkreis("circC_" + z.Sb());
            const TBKObjekt d = c ? c.Verteilung("cdist" + p + "_" + std::to_string(z.UID)) : TBKObjekt();
            return O{d ? d.Pumpe("cpump" + p + "_" + z.Id()) : TBKObjekt(), g.Typobjekt("cpump" + p + "Type_" + z.Id())};
        };
    };
    t.push_back({4, 4, 3, 3, Fest("#FKühlung Pumpe für RLT-Systemeinheit: "), kaeltepumpe(true),
                 [](const K& k, const O& o, const Z&) { WriteColdDistribution(k, o[0], o[1]); }});
    t.push_back({4, 4, 4, 4, Fest("#FKühlung Pumpe (direkt): "), kaeltepumpe(false),
                 [](const K& k, const O& o, const Z&) { WriteColdDistribution(k, o[0], o[1]); }});
    t.push_back({4, 6, 7, 9,
                 [](const Z& z) {
                     static const char* titel[] = {"#FKühlung Kälteerzeuger Kompressionskältemaschine Wohungskühlung: ",
                                                   "#FKühlung Kälteerzeuger Absorptionskältemaschine Wohungskühlung: ",
                                                   "#Fpassive Wohungskühlung: "};
                     // The range starts at subtype 7, so 7, 8 and 9 map to the indexes 0, 1 and 2.
                     return Q(titel[z.SubTyp - 7]);
                 },
                 [](const G& g, const Z& z) {
                     const TBKObjekt u = g.Kaelteeinheit("unitC_" + z.Sb());
                     // All three subtypes use the cgen7 names. The unit is handed over as a third
                     // object because the block needs it besides generator and type, so it must
                     // stay last in the list.
                     return O{u ? u.Erzeuger("cgen7_" + z.Id()) : TBKObjekt(), g.Typobjekt("cgen7Type_" + z.Id()), u};
                 },
                 [](const K& k, const O& o, const Z&) { WriteRoomCoolingGenerator(k, o[0], o[1], o[2]); }});

    // Comes last, which has no effect on the output: the walk follows the sorted rows, not the
    // order of the entries.
    AddStromZeilen(t);
    return t;
}

}  // namespace

// Appends to the given table and leaves its present entries alone. The trailing true in each entry
// sets OhneObjektNichts, so a row whose object is missing is passed over before its block could
// read an empty object.
void AddStromZeilen(TAnlagenTabelle& t)
{
    using Z = TAnlagenRechenZeile;
    using G = TBKGebaeude;
    using O = TAnlagenObjekte;
    using K = TBlockKontext;
    // A component the kernel does not hold writes nothing.
    t.push_back({5, 5, 1, 1, Fest("#FStrom aus regenerativer Energie - Stromspeicher: "),
                 [](const G& g, const Z&) {
                     // The row is ignored because the electricity generation holds a single
                     // battery that needs no ID.
                     const TBKStromerzeugung s = g.Stromerzeugung();
                     return O{s ? s.Batterie() : TBKObjekt()};
                 },
                 [](const K& k, const O& o, const Z&) { WriteBatteryStorage(k, o[0]); }, true});
    t.push_back({5, 6, 1, 1, Fest("#FStrom aus regenerativer Energie - PV-Anlage: "),
                 [](const G& g, const Z& z) {
                     // The generation object itself may be missing, so it is tested before the
                     // plant is looked up. ID 3 gives PV_3.
                     const TBKStromerzeugung s = g.Stromerzeugung();
                     return O{s ? s.PV("PV_" + z.Id()) : TBKObjekt()};
                 },
                 [](const K& k, const O& o, const Z&) { WritePhotovoltaics(k, o[0]); }, true});
    t.push_back({5, 6, 2, 2, Fest("#FStrom aus regenerativer Energie - Windkraft-Anlage: "),
                 [](const G& g, const Z& z) {
                     const TBKStromerzeugung s = g.Stromerzeugung();
                     return O{s ? s.Wind("Wind_" + z.Id()) : TBKObjekt()};
                 },
                 [](const K& k, const O& o, const Z&) { WriteWindTurbine(k, o[0]); }, true});
}

// The table is a local static: it is built on the first call and the same object is returned from
// then on, so references and entry pointers into it stay valid between calls.
const TAnlagenTabelle& WohnAnlagenTabelle()
{
    static const TAnlagenTabelle t = Wohntabelle();
    return t;
}

// Searches from the front and returns the first entry whose kind and role are equal and whose
// range includes the subtype, both ends counted. A row of kind 1, role 4, SubTyp 2 lands in the
// pipe entry for 1 to 3. The pointer refers into the table, so the table must outlive it and must
// not grow meanwhile.
const TAnlagenEintrag* AnlagenEintrag(const TAnlagenTabelle& tabelle, const TAnlagenRechenZeile& z)
{
    for (const TAnlagenEintrag& e : tabelle)
        if (e.Typ == z.Typ && e.Funktion == z.Funktion && z.SubTyp >= e.SubVon && z.SubTyp <= e.SubBis) return &e;
    return nullptr;
}

// The rows come by value, which lets the walk sort and mark them freely. It takes one row at a
// time: heading, reason to skip, look-up, caption, block, progress.
void WriteAnlagenZeilen(const TBlockKontext& k, std::vector<TAnlagenRechenZeile> zeilen, const TAnlagenTabelle& tabelle)
{
    TfrmAusgabe& a = k.Ausgabe;
    a.SetTabStops({16.0}, {tkRight});
    // The group headings depend on this order, since rows of one kind must stand together. For
    // example (3,1,1), (1,6,5), (1,2,1) becomes (1,2,1), (1,6,5), (3,1,1). Being stable, the sort
    // keeps rows with equal keys, such as two boilers of one subtype, in the order they were read.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const TAnlagenRechenZeile& x, const TAnlagenRechenZeile& y) {
        return std::tie(x.Typ, x.Funktion, x.SubTyp) < std::tie(y.Typ, y.Funktion, y.SubTyp);
    });
    // Indexed by Typ - 1, so the texts must keep the order of the kind numbers; ventilation is
    // kind 2 and comes before heating.
    static const char* gruppen[] = {"Warmwasser\r", "Lüftung\r", "Heizung\r", "Kühlung\r", "Strom aus regenerativer Energie\r"};
    bool offen[5] = {true, true, true, true, true};
    // The lower bound of 1 prevents a division by zero. The division drops the remainder: a
    // BGaugeInc of 30 gives steps of 333.
    const int schritt = 10000 / std::max(1, a.BGaugeInc);
    std::unordered_set<std::string> ids;
    // The IDs are collected in full before a row is marked, because a row may refer to one that
    // comes after it in the sorted order.
    for (const TAnlagenRechenZeile& z : zeilen) ids.insert(z.Id());
    // Compares as text, since ID is a string and UID a number. The IDs of all rows count, whatever
    // their kind.
    for (TAnlagenRechenZeile& z : zeilen) z.UIDZeile = ids.count(std::to_string(z.UID)) > 0;
    for (const TAnlagenRechenZeile& z : zeilen) {
        // The range test guards both arrays; a row of another kind simply gets no heading. The
        // heading is written before the entry is looked up, so it appears even if none of the
        // group's rows goes on to write anything.
        if (z.Typ >= 1 && z.Typ <= 5 && offen[z.Typ - 1]) {
            offen[z.Typ - 1] = false;
            a.TFastAddF(11, afsBold, Q(gruppen[z.Typ - 1]), {});
            a.TAddX();
        }
        // A row without an entry writes no caption and no block, and only moves the progress on.
        if (const TAnlagenEintrag* e = AnlagenEintrag(tabelle, z)) {
            if (e->Auslassen) {
                // Asked before the look-up, so a row that is left out never touches the kernel
                // objects.
                const QString grund = e->Auslassen(z);
                if (!grund.isEmpty()) {
                    // The text itself is what is checked for repetition. The solar reason contains
                    // the system's name, so two systems with different names each give their hint.
                    if (a.ErstesMal(grund)) MOut(grund, moHint);
                    // Has to be done before leaving the loop body early, as the step at its end is
                    // not reached.
                    a.IncGauge(schritt);
                    continue;
                }
            }
            const TAnlagenObjekte objekte = e->Suche ? e->Suche(k.Gebaeude, z) : TAnlagenObjekte{};
            // The test for an empty list must come first, since objekte[0] does not exist then.
            // Entries without the flag go on with an empty object.
            if (e->OhneObjektNichts && (objekte.empty() || !objekte[0])) {
                a.IncGauge(schritt);
                continue;
            }
            const QString titel = e->Titel ? e->Titel(z) : QString();
            if (!titel.isEmpty()) {
                // The caption is markup; the name, an argument, a plain run in the same bold line.
                QString fmt = titel;
                // The caption becomes part of a format string, so a percent sign in it is doubled;
                // otherwise it would be taken for a placeholder. Only the %s appended afterwards
                // is meant as one.
                fmt.replace(QLatin1Char('%'), QStringLiteral("%%"));
                a.TAddF(fmt + QStringLiteral("%s\r"), {z.Bezeichnung});
            }
            if (e->Block)
                e->Block(k, objekte, z);
            else
                a.TAdd(NichtGebaut());
            a.TAddX();
        }
        // Together with the two early exits above, this gives exactly one step for each row,
        // whether it wrote something or not.
        a.IncGauge(schritt);
    }
}

void WriteAnlagenberechnung(TfrmAusgabe& a, int variante, qint64)
{
    // Adds only the choice of table; reading the rows and finding the building are the same for
    // other reports.
    WriteAnlagenberechnungNach(a, variante, WohnAnlagenTabelle());
}

// Collects the rows first, then asks for the kernel building of the variant, prepares the look-up
// of the monthly flags and finally starts the walk. Without a building the walk is not started at
// all, since its look-ups need one.
void WriteAnlagenberechnungNach(TfrmAusgabe& a, int variante, const TAnlagenTabelle& tabelle)
{
    // The rows are read into a list of their own: the form's view keeps its order and position.
    TMemTable& energie = a.Tabelle(QStringLiteral("EnergieTabelle"));
    std::vector<TAnlagenRechenZeile> zeilen;
    std::unordered_map<std::string, bool> monatswerte;
    // An inactive table is treated like an empty one and leaves the list without rows.
    if (energie.Active())
        for (energie.First(); !energie.Eof(); energie.Next()) {
            // A fresh row for each record, so that a column that is not there leaves the default 0
            // instead of the previous record's value.
            TAnlagenRechenZeile z;
            z.Typ = energie.FieldByName(QStringLiteral("Typ")).AsInteger();
            z.Funktion = energie.FieldByName(QStringLiteral("Funktion")).AsInteger();
            z.SubTyp = energie.FieldByName(QStringLiteral("SubTyp")).AsInteger();
            z.SBNr = energie.FieldByName(QStringLiteral("SBNr")).AsInteger();
            z.UID = energie.FieldByName(QStringLiteral("UID")).AsInteger();
            z.ID = energie.FieldByName(QStringLiteral("ID")).AsString();
            z.Bezeichnung = energie.FieldByName(QStringLiteral("Bezeichnung")).AsString();
            z.Monatswerte = energie.FieldByName(QStringLiteral("bMonthlyValues")).AsBoolean();
            // I1 is the one optional column: it is looked up with FindField and tested for null,
            // while the others are expected to exist.
            if (const TField* i1 = energie.FindField(QStringLiteral("I1"))) z.I1 = i1->AsInteger();
            zeilen.push_back(z);
        }
    ICalcNavigator* calc = a.Projekt.CalcNavigator();
    // A missing navigator and a missing building end in the same null and are handled together
    // below.
    auto gebaeude = calc ? calc->KernelBuilding(variante, false) : nullptr;
    if (!gebaeude) {
        // The message appears only if there are rows that could have been reported; a variant
        // without systems leaves the section empty.
        if (!zeilen.empty()) a.TAdd(Q("Die Variante ist nicht berechnet: die Berechnung der Anlage liegt nicht vor.\r"));
        return;
    }
    // The monthly flag of a component by its kernel identity: the identity ends with the row's ID
    // after the last "_".
    std::unordered_map<std::string, bool> nachId;
    // Rows can share an ID, so the flags are joined with "or": ID 5 read once with false and once
    // with true ends as true. The first access creates the entry as false.
    for (const TAnlagenRechenZeile& z : zeilen) nachId[z.Id()] = nachId[z.Id()] || z.Monatswerte;
    TBlockKontext k{a, TBKGebaeude(gebaeude), {}, a.Projekt.AktiveVariante};
    // The map is captured by value, so the function stays usable wherever the context is copied
    // to.
    k.MonatswerteVon = [nachId](const std::string& kernelId) {
        const auto p = kernelId.rfind('_');
        // For "hgen8_12" the key is "12"; a name without an underscore is looked up whole. An ID
        // that no row has gives false, so monthly values are off by default.
        const auto it = nachId.find(p == std::string::npos ? kernelId : kernelId.substr(p + 1));
        return it != nachId.end() && it->second;
    };
    // The rows are moved away here, so whatever needs them, such as the flag map, must be finished
    // before this call.
    WriteAnlagenZeilen(k, std::move(zeilen), tabelle);
}
