/*
 * Transfers heating circuits and generation units into kernel objects and writes their description
 * blocks. In the first walk each handler creates its object together with a distribution and
 * stores pointers to them in the walk. The second walk then links circuits to units, when the
 * objects of both exist whatever the order of their rows. The description texts come from
 * value-indexed lists; a value outside its list gives an empty text, which AddLine leaves out.
 */
#include "calc/systems/Heizkreise.h"

#include "calc/systems/Heizuebergabe.h"
#include "calc/systems/Heizverteilung.h"
#include "calc/systems/Routinen.h"
#include "kernel/Heating.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

QString PickText(std::initializer_list<const char*> texts, int value)
{
    // The position in the list is the stored value, so texts may be appended but not reordered.
    // PipeSystemText(1) gives the two-pipe text; -1 or 2 gives a null string.
    if (value < 0 || value >= int(texts.size()))
        return {};
    return QString::fromUtf8(texts.begin()[value]);
}

bool RowFlag(const TSystemWalk& w, const char* field)
{
    return w.rows.FieldByName(QString::fromLatin1(field)).AsBoolean();
}

void AddLine(TSystemWalk& w, const QString& line)
{
    // Because empty texts are dropped here, the blank line that ends a block has to be appended to
    // the list directly.
    if (!line.isEmpty())
        w.List()->append(line);
}

bool SetRowValue(TSystemWalk& w, const char* field, k18599::Value<float>& value, bool switchOff)
{
    // An empty field leaves the kernel value and its isDefault mark as they were. A field that
    // holds 0 counts as given and replaces the value.
    if (w.IsNull(field))
        return false;
    value.Set(float(w.Float(field)));
    if (switchOff)
        value.isDefault = false;
    return true;
}

QString PipeSystemText(int value)
{
    return PickText({"Art der Verteilung:\tEinrohrheizung", "Art der Verteilung:\tZweirohrheizung"}, value);
}

QString NetworkTypeText(int value)
{
    // The order is that of the stored values, not of the Roman numerals: type IIb is value 4 and
    // comes after type IV, which is 3.
    return PickText({"Netztyp I: Etagenring", "Netztyp IIa: Etagenverteiler Heizkörper", "Netztyp III: Steigstrang",
                     "Netztyp IV: Strahlungsheizung/Luftheizung", "Netztyp IIb: Etagenverteiler Fußbodenheizung"},
                    value);
}

QString BuildingGroupText(int value, bool nonResidential)
{
    // Residential projects have a single group, so the value is not looked at.
    if (!nonResidential)
        return U("Gruppe 1: Wohnen");
    return PickText({"Gruppe 1: Wohnen, Büro, Praxen, Hotels, Seminar, Bettenzimmer, Wohnheime, Kindergarten, Pflegeheime",
                     "Gruppe 2: Schulen, Veranstaltungshallen, Flughafenhallen, OP-Gebäude, Laborgebäude, Rechenzentrum, "
                     "Bibliothek, Museum, Theater, Hörsaal",
                     "Gruppe 3: Verkaufsgebäude, Küchen, Restaurants, Kantine, auch Fleischerei, Bäckerei, Frisöre",
                     "Gruppe 4: Schwimmhalle, Turnhalle, Umkleiden, auch Umkleidegebäude von Produktionsstätten",
                     "Gruppe 5: Produktionseinrichtungen, Werkhallen, Werkstätten"},
                    value);
}

QString HydraulicBalancingText(int value)
{
    return PickText({"- kein hydraulischer Abgleich",
                     "- statischer hydraulischer Abgleich oder mehr als 8 Heizkörper/Heizflächen pro "
                     "Volumenstromregler/Differenzdruckregler",
                     "- hydraulischer Abgleich mit max. 8 Heizkörper/Heizflächen pro "
                     "Volumenstromregler/Differenzdruckregler"},
                    value);
}

QString FlowTemperatureAdaptationText(int value)
{
    return PickText({"- keine Vorlauftemperaturadaption", "- unbegrenzte Vorlauftemperaturadaption",
                     "- begrenzte Vorlauftemperaturadaption"},
                    value);
}

namespace {

// The kinds of circuit: heading, label of the supply links, circuit and distribution prefix.
struct TCircuitKind {
    int subTyp;
    const char* heading;
    const char* label;
    const char* prefix;
    const char* distribution;
};
// Has to stay in the order of subTyp without gaps, because KindOf uses subTyp - 1 as the index.
const TCircuitKind CircuitKinds[] = {
    {1, "#FHeizung Heizkreis für Raumheizung: ", "H-Kreis", "circH_", "distH_"},
    {2, "#FHeizung Heizkreis für RLT-Heizregister: ", "H-Kreis für RLT-Systemeinheit", "circHAC_", "distHAC_"},
    {3, "#FHeizung Heizkreis für Absorptionskältemaschine: ", "H-Kreis für Absorptionskältemaschine", "circHC_",
     "distHC_"},
};

const TCircuitKind& KindOf(int subTyp)
{
    // There is no range check: callers pass 1 or the sub-kind of a row whose handler is registered
    // for 1 to 3.
    return CircuitKinds[subTyp - 1];
}

void HeadingAndCoverage(TSystemWalk& w, const TCircuitKind& kind)
{
    AddLine(w, U(kind.heading) + w.Bezeichnung);
    for (int i = 1; i <= 3; ++i) {
        // A circuit names up to three units in EEH1ID to EEH3ID, with their shares in percent in
        // EEH1D to EEH3D. With EEH2ID = 7 and EEH2D = 60, the second pass prints the name of row 7
        // and 60 %.
        const QByteArray idField = "EEH" + QByteArray::number(i) + "ID";
        const QByteArray shareField = "EEH" + QByteArray::number(i) + "D";
        const int unit = w.Integer(idField.constData());
        // Unused slots and IDs without a row are skipped silently. Otherwise Locate has moved the
        // look-up cursor to the unit, from which the name is read next.
        if (unit < 1 || !w.lookup.Locate(Q("ID"), unit))
            continue;
        AddLine(w, FormatLine(U("Bedarfsdeckung durch Erzeugungseinheit \"%s\":\t%.0f %%"),
                          {w.lookup.FieldByName(Q("Bezeichnung")).AsString(), w.Float(shareField.constData())}));
    }
}

void RoomHeatingCircuit(TSystemWalk& w)
{
    const std::string id = w.ID.toStdString(), name = w.Bezeichnung.toStdString();
    // The emission handler finds this circuit as "circH_" plus its SBNr and the distribution as
    // "distH_" plus the same number, so both prefixes must match there.
    auto* c = w.systems.HeatingCircuits.Create<k18599::HeatingCircuit>("circH_" + id, name);
    // The temperatures count only as a pair; with one of them empty, neither is taken over.
    if (!w.IsNull("W1") && !w.IsNull("W2")) {
        c->UserTemperatures = true;
        c->FlowTemperature = float(w.Float("W1"));
        c->ReturnTemperature = float(w.Float("W2"));
        // The negated comparison also rejects equal temperatures and NaN: 70/55 passes, 55/55
        // throws.
        if (!(c->FlowTemperature > c->ReturnTemperature))
            ECalcException::Throw(U("Heizkreis \"") + w.Bezeichnung +
                                  U("\": die Vorlauftemperatur muss größer sein als die Rücklauftemperatur."));
    }
    const bool ownGeometry = RowFlag(w, "UseGeometry");
    if (ownGeometry) {
        c->Geometry.L = float(w.Float("L"));
        c->Geometry.B = float(w.Float("B"));
        c->Geometry.hg = float(w.Float("hg"));
        c->Geometry.ng = int16_t(w.Integer("ng"));
        c->Geometry.Angf = float(w.Float("Angf"));
        c->UseStandardGeometry = false;
    } else {
        c->UseStandardGeometry = true;
    }
    auto* d = c->Distributions.Create<k18599::HeatingDistribution>("distH_" + id, name);
    // The circuit's collection holds the distribution; the walk keeps plain pointers to both as
    // the current objects.
    w.CurrentHeatingDistribution = d;
    w.CurrentHeatingCircuit = c;
    const bool nonResidential = w.doc.PrjMode == prjNWG;
    d->PipeSystem = int16_t(w.Integer("I1"));
    d->NetworkType = int16_t(w.Integer("I2"));
    // Residential projects store 0 whatever I3 holds, which is the position of group 1 in the text
    // list.
    d->BuildingGroup = int16_t(nonResidential ? w.Integer("I3") : 0);
    // The field numbers cross over here: I5 holds the balancing and I4 the flow temperature
    // adaptation.
    d->HydraulicBalancing = int16_t(w.Integer("I5"));
    d->FlowTemperatureAdaptation = int16_t(w.Integer("I4"));
    d->ReturnTemperatureLimitation = RowFlag(w, "B1") ? 1 : 0;
    d->OverflowValve = RowFlag(w, "B2");

    HeadingAndCoverage(w, KindOf(1));
    // The texts are taken from the distribution just filled, so they describe the values handed to
    // the kernel.
    AddLine(w, PipeSystemText(d->PipeSystem));
    AddLine(w, NetworkTypeText(d->NetworkType));
    AddLine(w, BuildingGroupText(d->BuildingGroup, nonResidential));
    AddLine(w, HydraulicBalancingText(d->HydraulicBalancing));
    AddLine(w, FlowTemperatureAdaptationText(d->FlowTemperatureAdaptation));
    if (d->ReturnTemperatureLimitation == 1)
        AddLine(w, U("- es ist ein Rücklauftemperaturbegrenzung vorhanden"));
    if (d->OverflowValve)
        AddLine(w, U("- es ist ein Überströmventil oder eine gleichwertige Einrichtung vorhanden"));
    if (ownGeometry) {
        const k18599::SystemGeometry& g = c->Geometry;
        AddLine(w, U("vom Gebäude abweichende geometrische Daten:"));
        AddLine(w, FormatLine(U("charakteristische Länge L:\t%.2f m"), {double(g.L)}));
        AddLine(w, FormatLine(U("charakteristische Breite B:\t%.2f m"), {double(g.B)}));
        AddLine(w, FormatLine(U("Geschosshöhe h|Dg:\t%.2f m"), {double(g.hg)}));
        AddLine(w, FormatLine(U("Anzahl Geschosse n|Dg:\t%d"), {int(g.ng)}));
        AddLine(w, FormatLine(U("Nettogrundfläche A|DN|DG|DF:\t%.2f m²"), {double(g.Angf)}));
    }
    w.List()->append(QString());
}

// Heating-coil and absorption-chiller circuits: no temperatures, geometry or settings.
void OtherCircuit(TSystemWalk& w)
{
    const TCircuitKind& kind = KindOf(w.SubTyp);
    const std::string id = w.ID.toStdString(), name = w.Bezeichnung.toStdString();
    k18599::Circuit* c = nullptr;
    // Absorption circuits go into one collection in every project. For the heating coils of
    // sub-kind 2 the project mode picks the collection, while the identity prefix "circHAC_" is
    // the same in both.
    if (w.SubTyp == 3)
        c = w.systems.AbsorptionHeatingCircuits.Create<k18599::Circuit>(kind.prefix + id, name);
    else if (w.doc.PrjMode == prjNWG)
        c = w.systems.AirHeatingCircuits.Create<k18599::Circuit>(kind.prefix + id, name);
    else
        c = w.systems.VentilationHeatingCircuits.Create<k18599::Circuit>(kind.prefix + id, name);
    c->UseStandardGeometry = true;
    // Sets the current distribution only; the walk's CurrentHeatingCircuit keeps its previous
    // value.
    w.CurrentHeatingDistribution = c->Distributions.Create<k18599::HeatingDistribution>(kind.distribution + id, name);
    HeadingAndCoverage(w, kind);
    w.List()->append(QString());
}

void HeatingUnit(TSystemWalk& w)
{
    const std::string id = w.ID.toStdString(), name = w.Bezeichnung.toStdString();
    // Generators later look the unit up as "unitH_" plus their SBNr, so the identity must be built
    // from this row's ID.
    auto* unit = w.systems.HeatingUnits.Create<k18599::HeatingUnit>("unitH_" + id, name);
    unit->UnitFlag = true;
    bool ok = false;
    const int number = w.ID.toInt(&ok);
    // An ID that is not a number is passed on as 0.
    ReadUnitTemperatures(w, ok ? number : 0, false, false);
    w.CurrentHeatingUnit = unit;
    // The prefix differs from "distH_", so a unit and a circuit with related IDs have distinct
    // distribution identities.
    w.CurrentHeatingDistribution = unit->Distributions.Create<k18599::HeatingDistribution>("udistH_" + id, name);
    AddLine(w, U("#FHeizung Erzeugungseinheit: ") + w.Bezeichnung);
    w.List()->append(QString());
}

void LinkCircuit(TSystemWalk& w)
{
    const TCircuitKind& kind = KindOf(w.SubTyp);
    // The prefixes passed have to equal those used at creation in the first walk, since the
    // objects are identified by them.
    LinkCircuitGenerationUnits(w, U(kind.label), U("unitH_"), U(kind.prefix));
}

}  // namespace

void RegisterHeizkreisHandlers(TSystemHandlers& table)
{
    table.Register(TSystemHandlers::FirstWalk, 3, 1, 1, RoomHeatingCircuit);
    // Both sub-kinds share one handler, which tells them apart by SubTyp.
    table.Register(TSystemHandlers::FirstWalk, 3, 1, 2, OtherCircuit);
    table.Register(TSystemHandlers::FirstWalk, 3, 1, 3, OtherCircuit);
    for (int subTyp : {1, 2, 3})
        table.Register(TSystemHandlers::SecondWalk, 3, 1, subTyp, LinkCircuit);
    table.Register(TSystemHandlers::FirstWalk, 3, 2, 1, HeatingUnit);
    RegisterHeizuebergabeHandlers(table);
    RegisterHeizverteilungHandlers(table);
}
