/*
 * Turns the hot-water circuit and generation-unit rows of the systems table into kernel objects
 * and writes the matching description text. In the first walk a circuit row creates a circuit with
 * one distribution, and a unit row creates a unit with a distribution of its own. Their IDs are a
 * prefix plus the row's ID, and handlers of dependent rows rebuild the same string from SBNr to
 * find them. The second walk links circuits to units, so the links do not depend on the order of
 * the rows. The walk object carries the current circuit, unit and distribution between the steps.
 */
#include "calc/systems/TWKreise.h"

#include "calc/systems/Routinen.h"
#include "kernel/DHW.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"

#define Q(text) QStringLiteral(text)
// Decodes at run time, so unlike Q it also takes a pointer such as kinds[kind]; QStringLiteral
// needs a literal.
#define U(text) QString::fromUtf8(text)

using namespace k18599;

// No separator is added, so the label must bring its own trailing space: "TW-Übergabe " with the
// name Bad gives TW-Übergabe "Bad".
QString TWLabel(const char* text, const QString& name)
{
    return U(text) + QLatin1Char('"') + name + QLatin1Char('"');
}

// The text appears in call order. A component's block opens with a "#F" heading and closes with an
// empty line, so a handler has to write its block in one go.
void TWLine(TSystemWalk& walk, const QString& line)
{
    walk.lists.TWBerechnung.append(line);
}

void RegisterTWHandlers(TSystemHandlers& table)
{
    RegisterTWKreise(table);
    RegisterTWUebergabe(table);
    RegisterTWSpeicher(table);
    RegisterTWErzeuger(table);
    RegisterSolar(table);
    RegisterTWAusHeizung(table);
    RegisterTWWaermepumpen(table);
}

namespace {

// The index is zero-based while the texts count from one: group 4 yields "Gruppe 5: ...". An index
// outside 0 to 7 yields an empty string.
QString GroupText(int group)
{
    static const char* const texts[] = {
        "Gruppe 1: Wohnen, Bettenzimmer, Hotels, Kindergarten, OP-Gebäude, Pflegeheime, Wohnheime",
        "Gruppe 2: Büro, Praxen, Seminargebäude, Labor, Verkaufseinrichtungen, Restaurants und Küchen, Kantinen, "
        "Werkstätten, auch Fleischerei, Bäckerei, Frisöre",
        "Gruppe 3: Hörsaal, Museum, Schule, Theater, Veranstaltungshallen, Bibliotheken, Flughafengebäude",
        "Gruppe 4: Schwimmhalle, Turnhalle, Umkleiden, auch Umkleidegebäude von Produktionsstätten",
        "Gruppe 5: Wohnen, Bettenzimmer, Hotels, Kindergarten, OP-Gebäude, Pflegeheime, Wohnheime",
        "Gruppe 6: Büro, Labor, Praxen, Verkaufsstätten",
        "Gruppe 7: Schule, Seminar, Theater, Bibliothek, Flughafen, Hörsaal, Museum, Veranstaltungshalle",
        "Gruppe 8: Werkstätten, Restaurant und Küche, Kantine, auch Fleischerei, Frisör",
    };
    return group >= 0 && group < 8 ? U(texts[group]) : QString();
}

// The coverage lines of the units named in EEH1ID to EEH3ID.
void CoverageLines(TSystemWalk& walk)
{
    for (int i = 1; i <= 3; ++i) {
        const QByteArray idField = "EEH" + QByteArray::number(i) + "ID";
        const QByteArray shareField = "EEH" + QByteArray::number(i) + "D";
        const int unit = walk.Integer(idField.constData());
        // An ID of zero or below marks an unused slot; the later slots are still looked at.
        if (unit <= 0)
            continue;
        // If the unit's row is not found, the line is still written, with an empty name between
        // the quotes.
        const QString name = walk.lookup.Locate(Q("ID"), unit) ? walk.lookup.FieldByName(Q("Bezeichnung")).AsString()
                                                               : QString();
        TWLine(walk, U("Bedarfsdeckung durch Erzeugungseinheit ") + QLatin1Char('"') + name + U("\":\t") +
                         FormatLine(Q("%.0f"), {walk.Float(shareField.constData())}) + U(" %"));
    }
}

// Shared start of both circuit kinds. It makes the new circuit current under both walk members,
// and UseStandardGeometry records whether the row brought its own dimensions, which GeometryBlock
// relies on later.
Circuit* CreateCircuit(TSystemWalk& walk)
{
    Circuit* circuit = walk.systems.DHWCircuits.Create<Circuit>(("circDHW_" + walk.ID).toStdString(),
                                                                  walk.Bezeichnung.toStdString());
    walk.CurrentDHWCircuit = circuit;
    walk.CurrentCircuit = circuit;
    if (walk.Integer("UseGeometry") != 0) {
        circuit->Geometry.L = float(walk.Float("L"));
        circuit->Geometry.B = float(walk.Float("B"));
        circuit->Geometry.hg = float(walk.Float("hg"));
        circuit->Geometry.ng = walk.Integer("ng");
        circuit->Geometry.Angf = float(walk.Float("Angf"));
        circuit->UseStandardGeometry = false;
    } else {
        circuit->UseStandardGeometry = true;
    }
    return circuit;
}

void GeometryBlock(TSystemWalk& walk, const Circuit& circuit)
{
    if (circuit.UseStandardGeometry)
        return;
    const SystemGeometry& g = circuit.Geometry;
    TWLine(walk, U("vom Gebäude abweichende geometrische Daten:"));
    TWLine(walk, FormatLine(U("charakteristische Länge L:\t%.2f m"), {double(g.L)}));
    TWLine(walk, FormatLine(U("charakteristische Breite B:\t%.2f m"), {double(g.B)}));
    TWLine(walk, FormatLine(U("Geschosshöhe h|Dg:\t%.2f m"), {double(g.hg)}));
    TWLine(walk, FormatLine(U("Anzahl Geschosse n|Dg:\t%d"), {int(g.ng)}));
    TWLine(walk, FormatLine(U("Nettogrundfläche A|DN|DG|DF:\t%.2f m²"), {double(g.Angf)}));
}

void CentralCircuit(TSystemWalk& walk)
{
    Circuit* circuit = CreateCircuit(walk);
    auto* dist = circuit->Distributions.Create<DHWDistribution>(("distDHW_" + walk.ID).toStdString(),
                                                               walk.Bezeichnung.toStdString());
    walk.CurrentDHWDistribution = dist;
    // Any project mode other than prjNWG counts as residential here.
    const bool residential = walk.doc.PrjMode != prjNWG;
    const int kind = walk.Integer("I1");
    dist->CirculationKind = kind;
    dist->DecentralSupply = 0;
    dist->CirculationPumpFlag = 0;
    dist->NetworkType = walk.Integer("I2");
    // Central distributions use groups 0 to 3, decentral ones 4 to 7. Residential projects ignore
    // I3 and take the first group of the range.
    dist->UsageGroup = residential ? 0 : walk.Integer("I3");
    // A null W1 leaves the running time and its default mark as constructed.
    if (!walk.IsNull("W1")) {
        dist->RunningTime.Set(float(walk.Float("W1")));
        dist->RunningTime.isDefault = false;
    }
    TWLine(walk, U("#FWarmwasser Kreis für zentrale TW-Verteilung: ") + walk.Bezeichnung);
    CoverageLines(walk);
    static const char* const kinds[] = {"Verteilung mit Zirkulationsleitungen", "Verteilung ohne Zirkulationsleitungen",
                                        "Verteilung mit Rohrbegleitheizung"};
    if (kind >= 0 && kind <= 2)
        TWLine(walk, U(kinds[kind]));
    if (dist->NetworkType == 0)
        TWLine(walk, U("Netztyp I: Steigstrangtyp"));
    else if (dist->NetworkType == 1)
        TWLine(walk, U("Netztyp II: Ebenentyp"));
    if (residential)
        TWLine(walk, U("Gruppe 1: Wohnen"));
    else if (dist->UsageGroup >= 0 && dist->UsageGroup <= 3)
        TWLine(walk, GroupText(dist->UsageGroup));
    GeometryBlock(walk, *circuit);
    TWLine(walk, QString());
    // The flag belongs to the whole variant and is only ever raised here, so one circuit with
    // circulation is enough and a later one without it does not clear it.
    if (kind == 0)
        walk.doc.PResultsData.at(std::size_t(walk.aVar)).bWWZirkulation = true;
}

// Circulation kind and network type are fixed instead of read from I1 and I2. DecentralSupply = 1
// is what PipeRow tests later to refuse distribution and riser pipes.
void DecentralCircuit(TSystemWalk& walk)
{
    Circuit* circuit = CreateCircuit(walk);
    auto* dist = circuit->Distributions.Create<DHWDistribution>(("distDHW_" + walk.ID).toStdString(),
                                                               walk.Bezeichnung.toStdString());
    walk.CurrentDHWDistribution = dist;
    const bool residential = walk.doc.PrjMode != prjNWG;
    dist->DecentralSupply = 1;
    dist->CirculationPumpFlag = 0;
    dist->CirculationKind = 1;
    dist->NetworkType = 2;
    dist->UsageGroup = residential ? 4 : walk.Integer("I3");
    TWLine(walk, U("#FWarmwasser Kreis für dezentrale TW-Verteilung: ") + walk.Bezeichnung);
    CoverageLines(walk);
    TWLine(walk, U("Netztyp III: dezentrale Versorgung"));
    if (residential)
        TWLine(walk, U("Gruppe 1: Wohnen"));
    else if (dist->UsageGroup >= 4 && dist->UsageGroup <= 7)
        TWLine(walk, GroupText(dist->UsageGroup));
    GeometryBlock(walk, *circuit);
    TWLine(walk, QString());
}

void Unit(TSystemWalk& walk)
{
    auto* unit = walk.systems.DHWUnits.Create<DHWUnit>(("unitDHW_" + walk.ID).toStdString(),
                                                       walk.Bezeichnung.toStdString());
    unit->Enabled = true;
    walk.CurrentDHWUnit = unit;
    // The unit's own distribution has the prefix "udistDHW_", which keeps its ID apart from a
    // circuit's "distDHW_" with the same number. Store looks it up by this name and stops the row
    // without it.
    walk.CurrentDHWDistribution = unit->Distributions.Create<DHWDistribution>(
        ("udistDHW_" + walk.ID).toStdString(), walk.Bezeichnung.toStdString());
    TWLine(walk, U("#FWarmwasser Erzeugungseinheit: ") + walk.Bezeichnung);
    TWLine(walk, QString());
}

// The two prefixes must match the IDs given in Unit and CreateCircuit; change them together.
void LinkUnits(TSystemWalk& walk)
{
    LinkCircuitGenerationUnits(walk, Q("TW-Kreis"), Q("unitDHW_"), Q("circDHW_"));
}

}  // namespace

void RegisterTWKreise(TSystemHandlers& table)
{
    table.Register(TSystemHandlers::FirstWalk, 1, 1, 1, CentralCircuit);
    table.Register(TSystemHandlers::FirstWalk, 1, 1, 2, DecentralCircuit);
    table.Register(TSystemHandlers::FirstWalk, 1, 2, 1, Unit);
    // Both circuit kinds share one link handler, since their circuits carry the same "circDHW_"
    // prefix.
    table.Register(TSystemHandlers::SecondWalk, 1, 1, 1, LinkUnits);
    table.Register(TSystemHandlers::SecondWalk, 1, 1, 2, LinkUnits);
}
