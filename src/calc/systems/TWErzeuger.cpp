// Hot-water generators: electric heaters, directly gas-fired stores, boilers and district heating.
#include "calc/Energietraeger.h"
#include "calc/RechenFelder.h"
#include "calc/RechenSchritte.h"
#include "calc/systems/Routinen.h"
#include "calc/systems/TWKreise.h"
#include "kernel/DHW.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

DHWUnit* RequireUnit(TSystemWalk& walk)
{
    auto* unit = dynamic_cast<DHWUnit*>(walk.systems.FindDHWUnit("unitDHW_" + std::to_string(walk.SBNr)));
    if (!unit)
        ComponentError(walk, FehlenderBezugText(fbTWErzeugungseinheit));
    walk.CurrentDHWUnit = unit;
    return unit;
}

template <typename G>
G* AddGenerator(TSystemWalk& walk, GenerationUnit& unit, const std::string& id, GeneratorKind kind)
{
    G* g = unit.Generators.Create<G>(id, walk.Bezeichnung.toStdString());
    g->Kind = kind;
    g->ObjectID = id;
    AssignLocation(walk, walk.Integer("Zone"), g->GetLocation(), walk.ComponentLabel);
    return g;
}

QString CarrierName(int etr)
{
    return etr >= 1 && etr <= EnergietraegerAnzahl ? Energietraeger()[std::size_t(etr)].Bezeichung : QString();
}
double CarrierFactor(int etr)
{
    return etr >= 1 && etr <= EnergietraegerAnzahl ? Energietraeger()[std::size_t(etr)].fp_Netz : 0.0;
}

void Record(TSystemWalk& walk, int typ, const Generator& g, int etr, double f)
{
    // The kernel step finds the records by the generator's kernel identity.
    AddXMLWarmwasseranlageDaten(walk.doc, walk.aVar, typ, QString::fromStdString(g.ObjectID), walk.Integer("Baujahr"),
                                1, etr, f, 1.0);
}

void ElectricHeater(TSystemWalk& walk)
{
    walk.ComponentLabel = TWLabel("elektrische TW-Erzeugung ", walk.Bezeichnung);
    DHWUnit* unit = RequireUnit(walk);
    const std::string id = walk.ID.toStdString();
    auto* type = walk.systems.TypeObjects.Create<ElectricDHWHeaterType>("wgen2Type_" + id, walk.Bezeichnung.toStdString());
    type->ConstructionYear = walk.Integer("Baujahr");
    type->ControlKind = walk.Integer("I1");
    auto* g = AddGenerator<Generator>(walk, *unit, "wgen2_" + id, GeneratorKind::ElectricDHWHeater);
    g->SetType(type->ID());
    g->EnergyCarrierID = walk.doc.strForValidIDElectrical.toStdString();
    if (type->ControlKind == 0)
        if (P0Zone* zone = walk.building.FindZone("z_" + std::to_string(walk.Integer("Zone"))))
            zone->GetBoundaryConditions().SetHydraulicHeaterMark(2);
    TWLine(walk, U("#FWarmwasser elektrische Erzeugung: ") + walk.Bezeichnung);
    TWLine(walk, U("Erzeuger liegt in Zone: ") + walk.ZoneText);
    TWLine(walk, U("Energieträger:\tStrom"));
    if (type->ControlKind == 0)
        TWLine(walk, U("Steuerung:\thydraulisch"));
    else if (type->ControlKind == 1)
        TWLine(walk, U("Steuerung:\telektronisch"));
    TWLine(walk, QString());
    Record(walk, 26, *g, 10, CarrierFactor(10));
}

void GasStorageHeaterRow(TSystemWalk& walk)
{
    walk.ComponentLabel = TWLabel("direkt gasbeheizter TW-Speicher (Erzeugung) ", walk.Bezeichnung);
    DHWUnit* unit = RequireUnit(walk);
    const std::string id = walk.ID.toStdString();
    auto* type = walk.systems.TypeObjects.Create<GasStorageHeaterType>("wgen3Type_" + id, walk.Bezeichnung.toStdString());
    type->ConstructionYear = walk.Integer("Baujahr");
    if (!walk.IsNull("W1")) {
        type->TypeValue1.Set(float(walk.Float("W1")));
        type->TypeValue1.isDefault = false;
    }
    if (!walk.lookup.Locate(Q("Typ;Funktion;SubTyp;SBNr"), QVariantList{1, 5, 4, walk.SBNr}))
        ComponentError(walk, U(": Es wurde kein gasbeheizter TW-Speicher eingetragen."));
    const QString storeId = walk.lookup.FieldByName(Q("ID")).AsString();
    auto* g = AddGenerator<GasStorageHeater>(walk, *unit, "wgen3_" + id, GeneratorKind::GasStorageHeater);
    g->SetType(type->ID());
    g->LinkDHWStorage(("wstor_" + storeId).toStdString());
    const int etr = walk.Integer("Energie");
    g->EnergyCarrierID =
        GetStrETRID(etr, walk.ComponentLabel, entNormal, walk.CarrierContext())
            .toStdString();
    TWLine(walk, U("#FWarmwasser direkt gasbeheizter Speicher: ") + walk.Bezeichnung);
    TWLine(walk, U("Erzeuger liegt in Zone: ") + walk.ZoneText);
    TWLine(walk, U("Energieträger:\t") + CarrierName(etr));
    TWLine(walk, QString());
    Record(walk, 24, *g, etr, CarrierFactor(etr));
}

struct TKesselArt {
    int subTyp;
    const char* label;
    int category;
    const char* heading;  // "#F…: "
};
const TKesselArt KesselArten[] = {
    {5, "Standardkessel TW (Erzeugung) ", 2, "#FTW Standardkessel: "},
    {6, "TW Niedertemperaturkessel (Erzeugung) ", 3, "#F TW Niedertemperaturkessel: "},
    {7, "Brennwertkessel TW (Erzeugung) ", 4, "#FTW Brennwertkessel: "},
    {10, "TW Kombikessel Niedertemperatur (Erzeugung) ", 6, "#F TW Kombikessel Niedertemperatur: "},
    {11, "TW Kombikessel Brennwert (Erzeugung) ", 7, "#F TW Kombikessel Brennwert: "},
};

bool IsGas(int etr)
{
    return etr == 2 || etr == 3 || etr == 13;
}
bool IsOil(int etr)
{
    return etr == 1 || etr == 15;
}

// The certificate code of a boiler by its sub-kind and its boiler kind 0 to 3.
int BoilerCertificateCode(int subTyp, int variant)
{
    struct TZeile {
        int subTyp;
        int codes[4];
    };
    static const TZeile table[] = {
        {5, {3, 4, 5, 0}}, {6, {8, 12, 13, 0}}, {10, {9, 11, 10, 0}}, {11, {14, 14, 14, 14}}, {7, {14, 15, 14, 15}},
    };
    for (const TZeile& z : table)
        if (z.subTyp == subTyp)
            return variant >= 0 && variant <= 3 ? z.codes[variant] : 14;
    return 0;
}

void UserValue(TSystemWalk& walk, const char* field, float& onType, Value<float>& onGenerator)
{
    if (walk.IsNull(field))
        return;
    onType = float(walk.Float(field));
    onGenerator.Set(onType);
    onGenerator.isDefault = false;
}

void Boiler(TSystemWalk& walk, const TKesselArt& art)
{
    walk.ComponentLabel = TWLabel(art.label, walk.Bezeichnung);
    DHWUnit* unit = RequireUnit(walk);
    const std::string id = walk.ID.toStdString();
    auto* type = walk.systems.TypeObjects.Create<DHWBoilerType>("wgen5Type_" + id, walk.Bezeichnung.toStdString());
    type->BoilerKind = art.category;
    const int i1 = walk.Integer("I1"), etr = walk.Integer("Energie");
    if ((art.subTyp == 10 || art.subTyp == 11) && walk.Integer("Baujahr") > 1994 && i1 == 0)
        ComponentError(walk, U(": Umlaufwasserheizer sind nur bis zum Baujahr 1994 zulässig."));
    if (art.subTyp == 7) {
        type->BurnerKind = walk.Integer("I3");
        if (IsGas(etr))
            type->BoilerVariant = i1 != 0 ? 1 : 0;
        else if (IsOil(etr))
            type->BoilerVariant = i1 != 0 ? 3 : 2;
    } else {
        type->BoilerVariant = i1;
    }
    type->ElectricBoilerControl = walk.Integer("B2") != 0;
    type->ConstructionYear = walk.Integer("Baujahr");
    auto* g = AddGenerator<DHWBoiler>(walk, *unit, "wgen5_" + id, GeneratorKind::Boiler);
    g->SetType(type->ID());
    const bool condensing = art.subTyp == 7 || art.subTyp == 11;
    g->EnergyCarrierID = GetStrETRID(etr, walk.ComponentLabel, condensing ? entBW : entNormal,
                                     walk.CarrierContext())
                             .toStdString();
    UserValue(walk, "W1", type->StandbyLossQB70, g->StandbyLossQB70);
    UserValue(walk, "W4", type->EfficiencyNominalLoad, g->EfficiencyNominalLoad);
    UserValue(walk, "W5", type->BoilerValue5, g->BoilerValue5);
    UserValue(walk, "W7", type->BoilerValue7, g->BoilerValue7);
    UserValue(walk, "W8", type->NominalPower, g->NominalPower);

    TWLine(walk, U(art.heading) + walk.Bezeichnung);
    TWLine(walk, U("Erzeuger liegt in Zone: ") + walk.ZoneText);
    TWLine(walk, U("Energieträger:\t") + CarrierName(etr));
    const int v = type->BoilerVariant;
    if (art.subTyp == 5 || art.subTyp == 6) {
        static const char* const t[] = {"Gas-Spezial-Kessel", "Gebläsekessel", "Gebläsekessel (mit Brennertausch)"};
        if (v >= 0 && v <= 2)
            TWLine(walk, U("Kesseltyp:\t") + U(t[v]));
    } else if (art.subTyp == 10 || art.subTyp == 11) {
        static const char* const t[] = {"Umlaufwasserheizter/Kombikessel 11, 18 und 24 kW",
                                        "Trinkwassererwärmung Durchlaufprinzip Wärmeaustauscher aVar< 2l",
                                        "Trinkwassererwärmung Durchlaufprinzip mit Kleinspeicher 2 < aVar < 10 l"};
        if (v >= 0 && v <= 2)
            TWLine(walk, U("Kesseltyp:\t") + U(t[v]));
    } else {
        static const char* const t[] = {"Brennwertkessel Gas", "Brennwertkessel Gas, verbessert", "Brennwertkessel Öl",
                                        "Brennwertkessel Öl, verbessert"};
        if (v >= 0 && v <= 3)
            TWLine(walk, U("Kesseltyp:\t") + U(t[v]));
        if (type->BurnerKind == 0)
            TWLine(walk, U("Brennertyp:\tGebläsebrenner"));
        else if (type->BurnerKind == 1)
            TWLine(walk, U("Brennertyp:\tatmosphärischer Brenner"));
    }
    if (type->ElectricBoilerControl)
        TWLine(walk, U("Art der Steuerung:\telektrische Kesselsteuerung"));
    TWLine(walk, QString());
    Record(walk, BoilerCertificateCode(art.subTyp, v), *g, etr, CarrierFactor(etr));
}

void DistrictHeating(TSystemWalk& walk)
{
    walk.ComponentLabel = TWLabel("Warmwasser Nah- und Fernwärme (Erzeugung) ", walk.Bezeichnung);
    TPCommonDaten& results = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    results.bDistricHeatingUsed = true;
    DHWUnit* unit = RequireUnit(walk);
    if (!walk.lookup.Locate(Q("ID"), walk.Integer("UID")))
        ComponentError(walk, FehlenderBezugText(fbFernwaermeHeizung));
    const TMemTable& linked = walk.lookup;
    const std::string id = walk.ID.toStdString();
    auto* type = walk.systems.TypeObjects.Create<DHWDistrictHeatingType>("wgen9Type_" + id, walk.Bezeichnung.toStdString());
    type->HeatTransferMedium = int32_t(linked.FieldByName(Q("I1")).AsInteger());
    type->InsulationClass = int32_t(linked.FieldByName(Q("I2")).AsInteger());
    type->ConstructionYear = int32_t(linked.FieldByName(Q("Baujahr")).AsInteger());
    const bool flowControl = linked.FieldByName(Q("B1")).AsInteger() != 0;
    const int etr = int(linked.FieldByName(Q("Energie")).AsInteger());
    auto* g = AddGenerator<DHWDistrictHeating>(walk, *unit, "wgen9_" + id, GeneratorKind::DistrictHeating);
    if (!walk.DistrictHeatingDHWGenerator)
        walk.DistrictHeatingDHWGenerator = g;
    g->FlowControlInSubstation = flowControl;
    g->SetType(type->ID());
    g->EnergyCarrierID =
        GetStrETRID(etr, walk.ComponentLabel, entNormal, walk.CarrierContext())
            .toStdString();
    // The factor of the calculated variant's own row.
    const TMemTable& variant = VariantRow(walk.doc, walk.aVar);
    if (rechenfelder::IsSet(variant, Q("FPDistrictHeating"))) {
        if (rechenfelder::F(variant, Q("FPDistrictHeating")) < 0.1999999)
            ComponentError(walk, U(": Der eingetragene Primärenergiefaktor für Nah-/Fernwärme nach GEG ist zu klein. "
                                   "(siehe GEG §22 (3))"));
    } else if (etr == 9) {
        ComponentError(walk, U(": Für den Energieträger \"Heizwerk (regenerativ)\" muss immer ein "
                               "Primärenergiefaktor eingegeben werden, da dieser in DIN 18599 nicht festgelegt ist."));
    }
    TWLine(walk, U("#FWarmwasser Nah- und Fernwärme: ") + walk.Bezeichnung);
    TWLine(walk, U("Erzeuger liegt in Zone: ") + walk.ZoneText);
    TWLine(walk, U("Energieträger:\t") + CarrierName(etr));
    static const char* const media[] = {"- Wasser, niedrige Temperatur", "- Wasser, hohe Temperatur",
                                        "- Dampf, Niederdruck", "- Dampf, Hochdruck"};
    if (type->HeatTransferMedium >= 0 && type->HeatTransferMedium <= 3)
        TWLine(walk, U(media[type->HeatTransferMedium]));
    TWLine(walk, U("Dämmklasse Sekundär-/Primärseite nach prEN ISO 12 241:"));
    static const char* const classes[] = {"- Klasse 4/5", "- Klasse 3/4", "- Klasse 2/3", "- Klasse 1/2"};
    if (type->InsulationClass >= 0 && type->InsulationClass <= 3)
        TWLine(walk, U(classes[type->InsulationClass]));
    if (g->FlowControlInSubstation)
        TWLine(walk, U("- Vorlauftemperaturregelung in der Hauszentrale der Hausstation"));
    TWLine(walk, QString());
    if (etr == 7 || etr == 9) {
        AddStringToList(results.strRegEnergieArt, CarrierName(etr));
        AddStringToList(results.strRegEnergieArtTW, CarrierName(etr));
        AddStringToList(results.strRegEnergieVerwendung, Q("TW"));
    } else if ((walk.doc.Optionen.GEGMode == 5 || walk.doc.Optionen.GEGMode == 6) &&
               rechenfelder::B(walk.doc.PTabellen->ProjektTabelle2, Q("bGEG24DistrictHeating"))) {
        AddStringToList(results.strRegEnergieArt, U("Fernwärme"));
        AddStringToList(results.strRegEnergieArtTW, U("Fernwärme"));
        AddStringToList(results.strRegEnergieVerwendung, Q("TW"));
    }
    Record(walk, 16, *g, etr, CarrierFactor(etr));
}

}  // namespace

void RegisterTWErzeuger(TSystemHandlers& table)
{
    table.Register(TSystemHandlers::FirstWalk, 1, 6, 2, ElectricHeater);
    table.Register(TSystemHandlers::FirstWalk, 1, 6, 3, GasStorageHeaterRow);
    for (const TKesselArt& art : KesselArten)
        table.Register(TSystemHandlers::FirstWalk, 1, 6, art.subTyp, [&art](TSystemWalk& walk) { Boiler(walk, art); });
    table.Register(TSystemHandlers::FirstWalk, 1, 6, 9, DistrictHeating);
}
