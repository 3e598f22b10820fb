// Hot water made by the heating side: a heating boiler, heat pump, CHP unit or fuel cell named by
// the row's UID, and the fresh-water station fed from a heating circuit. These rows are read in
// the second walk, when every heating generator, circuit and hot-water unit exists.
#include "calc/Umrechnungen.h"
#include "calc/systems/Heizerzeuger.h"
#include "calc/systems/Routinen.h"
#include "calc/systems/TWKreise.h"
#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"

#include <algorithm>
#include <vector>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

// The heating generator row the UID names; the look-up twin's cursor then stands on it.
bool LocateHeatingRow(TSystemWalk& walk)
{
    const QString uid = walk.Text("UID").trimmed();
    if (uid.isEmpty() || !walk.lookup.Locate(Q("ID"), uid.toInt()))
        ComponentError(walk, FehlenderBezugText(fbHeizungsErzeuger));
    return true;
}

int LookupInt(const TSystemWalk& walk, const char* field)
{
    return int(walk.lookup.FieldByName(QString::fromLatin1(field)).AsInteger());
}

bool OneOf(int value, const std::vector<int>& accepted)
{
    return std::find(accepted.begin(), accepted.end(), value) != accepted.end();
}

GenerationUnit* RequireDHWUnit(TSystemWalk& walk)
{
    GenerationUnit* unit = walk.systems.FindDHWUnit("unitDHW_" + std::to_string(walk.SBNr));
    if (!unit)
        ComponentError(walk, FehlenderBezugText(fbTWErzeugungseinheit));
    walk.CurrentDHWUnit = unit;
    return unit;
}

void HeatingBoiler(TSystemWalk& walk)
{
    walk.ComponentLabel = TWLabel("Heizungs-Kessel für TW-Bereitung ", walk.Bezeichnung);
    LocateHeatingRow(walk);
    const int typ = LookupInt(walk, "Typ"), funktion = LookupInt(walk, "Funktion");
    const int subTyp = LookupInt(walk, "SubTyp"), heatingId = LookupInt(walk, "ID");
    const int heatingUnit = LookupInt(walk, "SBNr"), baujahr = LookupInt(walk, "Baujahr");
    const int etr = LookupInt(walk, "Energie");
    if (typ != 3 || funktion != 6 || !OneOf(subTyp, {1, 2, 3, 4, 17, 18, 27}))
        ComponentError(walk, U(": Es können nur Heizungs-Kessel als Erzeuger zugeordnet werden!"));
    GenerationUnit* unit = RequireDHWUnit(walk);
    GenerationUnit* hUnit = walk.systems.FindHeatingUnit("unitH_" + std::to_string(heatingUnit));
    if (!hUnit)
        ComponentError(walk, FehlenderBezugText(fbHErzeugungseinheit));
    walk.CurrentHeatingUnit = hUnit;

    const std::string id = walk.ID.toStdString();
    const std::string heating = std::to_string(subTyp) + "_" + std::to_string(heatingId);
    auto* g = unit->Generators.Create<DHWFromHeatingBoiler>("wgen1_" + id, walk.Bezeichnung.toStdString());
    g->ObjectID = g->ID();
    g->HeatingGeneratorID = "hgen" + heating;
    g->FlowTemperature = 55.0f;
    g->ReturnTemperature = 45.0f;

    TWLine(walk, U("#FWarmwasser Erzeugung durch Heizungs-Kessel: ") + walk.Bezeichnung);
    TWLine(walk, U("(siehe Abschnitt Heizung)"));
    TWLine(walk, QString());

    const auto* type = walk.systems.TypeObjects.FindAs<BoilerType>("hgen" + std::to_string(subTyp) + "Type_" +
                                                                    std::to_string(heatingId));
    const Generator* boiler = hUnit->Generators.Find("hgen" + heating);
    TPCommonDaten& results = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    if (type) {
        const bool biomass = type->BoilerKind() == 5;
        const bool wood = type->BoilerKind() == 1 && boiler && boiler->EnergyCarrierID == "id_Wood";
        for (bool met : {biomass, wood})
            if (met) {
                AddStringToList(results.strRegEnergieArt, U("Biomasse"));
                AddStringToList(results.strRegEnergieArtTW, U("Biomasse"));
                AddStringToList(results.strRegEnergieVerwendung, Q("TW"));
            }
    }
    // A type that was given no certificate code stands as "other boiler".
    const int code = type && type->Properties.count("UserCode") ? type->UserCode() : 14;
    AddXMLWarmwasseranlageDaten(walk.doc, walk.aVar, code, QString::fromStdString(g->ObjectID), baujahr, 1, etr,
                                CarrierFactor(etr), 1.0);
    if (boiler) {
        const int index = FindXMLHeizanlageDaten(walk.doc, walk.aVar, QString::fromStdString(boiler->ObjectID));
        if (index >= 0)
            walk.doc.PPersistentData[walk.aVar].XMLHeizanlagenDaten[std::size_t(index)].IsKombi = true;
    }
}

void FreshWater(TSystemWalk& walk)
{
    walk.ComponentLabel = TWLabel("Frischwasserstation TW (Erzeugung) ", walk.Bezeichnung);
    GenerationUnit* unit = RequireDHWUnit(walk);
    const std::string circuitId = "circH_" + std::to_string(walk.Integer("EEH1ID"));
    Circuit* circuit = RequireSuperior<Circuit>(
        walk, [&] { return walk.systems.FindHeatingCircuit(circuitId); }, fbHKreisFrischwasser);
    walk.CurrentHeatingCircuit = circuit;

    const std::string id = walk.ID.toStdString();
    auto* type = walk.systems.TypeObjects.Create<FreshWaterStationType>(
        "wgen18Type_" + id, ("Typ Frischwasserstation TW" + walk.Bezeichnung).toStdString());
    type->ConstructionYear = walk.Integer("Baujahr");
    type->IntegratedBackupHeater = walk.Integer("B1") != 0;
    auto* station = unit->Generators.Create<FreshWaterStation>("wgen18_" + id, walk.Bezeichnung.toStdString());
    station->ObjectID = station->ID();
    station->SetType(type->ID());
    station->HeatingCircuitID = circuit->ID();
    station->ConnectionKind = walk.Integer("I1");
    if (!walk.IsNull("W1")) {
        type->StationValueW1.Set(float(walk.Float("W1")));
        type->StationValueW1.isDefault = false;
    }

    TWLine(walk, U("#FFrischwasserstation TW: ") + walk.Bezeichnung);
    static const char* const kinds[] = {
        "- direkt angeschlossener Heizkreis mit Regelung der primärseitigen Rücklauftemperatur",
        "- direkt angeschlossener Heizkreis ohne Regelung der primärseitigen Rücklauftemperatur",
        "- Wohnungsstationen mit sekundärseitig gemischtem Heizkreis",
    };
    if (station->ConnectionKind >= 0 && station->ConnectionKind <= 2)
        TWLine(walk, U(kinds[station->ConnectionKind]));
    TWLine(walk, U("Integrierte elektrische Nachheizung:\t") + (type->IntegratedBackupHeater ? U("Ja") : U("Nein")));
    TWLine(walk, QString());
}

// Heat pumps, CHP units and fuel cells of the heating side link themselves to the hot-water unit
// in the first walk; the row here only checks its reference and describes it.
struct THeizungsArt {
    int subTyp;
    const char* label;
    const char* refusal;
    const char* heading;
    std::vector<int> accepted;
};
const THeizungsArt HeizungsArten[] = {
    {19, "Heizungs-Wärmepumpe für TW-Bereitung ", ": Es können nur Heizungs-Wärmepumpen als Erzeuger zugeordnet werden!",
     "#FWarmwasser Erzeugung durch Heizungs-Wärmepumpe: ", {8, 9, 10, 15, 16, 19, 20, 21, 23, 25}},
    {20, "Heizungs-KWK für TW-Bereitung ", ": Es können nur Heizungs-KWK als Erzeuger zugeordnet werden!",
     "#FWarmwasser Erzeugung durch Heizungs-KWK: ", {7, 24}},
    {21, "Heizungs-Brennstoffzelle für TW-Bereitung ",
     ": Es können nur Heizungs-Brennstoffzellen als Erzeuger zugeordnet werden!",
     "#FWarmwasser Erzeugung durch Heizungs-Brennstoffzelle: ", {26}},
};

void LinkedHeatingGenerator(TSystemWalk& walk, const THeizungsArt& art)
{
    walk.ComponentLabel = TWLabel(art.label, walk.Bezeichnung);
    LocateHeatingRow(walk);
    if (!OneOf(LookupInt(walk, "SubTyp"), art.accepted))
        ComponentError(walk, U(art.refusal));
    TWLine(walk, U(art.heading) + walk.Bezeichnung);
    TWLine(walk, U("(siehe Abschnitt Heizung)"));
    TWLine(walk, QString());
}

}  // namespace

void RegisterTWAusHeizung(TSystemHandlers& table)
{
    table.Register(TSystemHandlers::SecondWalk, 1, 6, 1, HeatingBoiler);
    table.Register(TSystemHandlers::SecondWalk, 1, 6, 18, FreshWater);
    for (const THeizungsArt& art : HeizungsArten)
        table.Register(TSystemHandlers::SecondWalk, 1, 6, art.subTyp,
                       [&art](TSystemWalk& walk) { LinkedHeatingGenerator(walk, art); });
}
