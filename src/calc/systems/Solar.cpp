// Solar systems for hot water, alone or combined with heating support.
#include "calc/Umrechnungen.h"
#include "calc/systems/Routinen.h"
#include "calc/systems/TWKreise.h"
#include "kernel/DHW.h"
#include "model/IniList.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

namespace {

// The heating unit row a solar row supports, 0 for hot water only. The row's UID may name the
// heating unit itself or the heating-support row; or a heating-support row names the solar row.
// -1: UID names no row at all.
int SupportedHeatingUnit(TSystemWalk& walk)
{
    TMemTable& t = walk.lookup;
    const int uid = walk.Integer("UID");
    if (uid > 0) {
        // This and the searches below move the shared lookup table, so its position does not
        // survive the call.
        if (!t.Locate(Q("ID"), uid))
            return -1;
        const int typ = int(t.FieldByName(Q("Typ")).AsInteger()), fn = int(t.FieldByName(Q("Funktion")).AsInteger());
        // Typ 3, Funktion 6, SubTyp 5 is a heating-support row, and its SBNr names the unit. If
        // UID 40 is such a row with SBNr 12, the result is 12.
        if (typ == 3 && fn == 6 && t.FieldByName(Q("SubTyp")).AsInteger() == 5)
            return int(t.FieldByName(Q("SBNr")).AsInteger());
        // The row is taken for the heating unit without a check of its kind; Combined refuses it
        // when no unit "unitH_" with this number exists.
        return uid;
    }
    // The opposite direction: the solar row names nothing, but a heating-support row carries the
    // solar row's ID in its UID.
    if (t.Locate(Q("Typ;Funktion;SubTyp;UID"), QVariantList{3, 6, 5, walk.ID.toInt()}))
        return int(t.FieldByName(Q("SBNr")).AsInteger());
    return 0;
}

void OnlyOne(TSystemWalk& walk)
{
    // Both variants call this before they create anything, so a second solar row ends in the error
    // without leaving objects behind.
    if (walk.SolarBuilt)
        ComponentError(walk, U(": Es kann in der Technik nur eine Solaranlage eingetragen werden!"));
    walk.SolarBuilt = true;
}

SolarType* CreateType(TSystemWalk& walk, const std::string& id)
{
    auto* type = walk.systems.TypeObjects.Create<SolarType>(id, walk.Bezeichnung.toStdString());
    type->CollectorKind = walk.Integer("I3");
    type->ConstructionYear = walk.Integer("Baujahr");
    // Starts as true and is cleared by CommonSettings once the row brings its own pump data, so
    // the type must be created before that call.
    type->SolarTypeSwitch = true;
    TPCommonDaten& results = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    // I3 of 0 is the flat-plate collector. The flag is only ever raised here, never taken back, so
    // an earlier true stands.
    results.SolaranlageFlachkollektor = results.SolaranlageFlachkollektor || walk.Integer("I3") == 0;
    return type;
}

// Moves the row's optional entries into the generator and its type. An empty field is skipped, not
// written as 0, so that the kernel's default for it remains.
void CommonSettings(TSystemWalk& walk, SolarGenerator& g, SolarType& type)
{
    g.SolarPresetA = 0;
    g.SolarPresetB = 0;
    g.Orientation = float(walk.Integer("I2"));
    g.SolarPresetC = 0;
    g.Tilt = float(walk.Integer("I1"));
    if (!walk.IsNull("W1")) {
        g.CollectorArea.Set(float(walk.Float("W1")));
        g.CollectorArea.isDefault = false;
    }
    // Pump power and pump hours count only as a pair. With just one of them filled, neither is
    // taken over and the type's switch stays true.
    if (!walk.IsNull("W3") && !walk.IsNull("W4")) {
        g.SolarPumpPower = float(walk.Float("W3"));
        Write18599MonthlyValues(g.SolarPumpHours, Q("W4"), walk.rows);
        type.SolarTypeSwitch = false;
    }
    // The position in this array ties each value to its field: index 0 belongs to W5 and index 3
    // to W8.
    Value<float>* values[] = {&type.SolarTypeValue5, &type.SolarTypeValue6, &type.SolarTypeValue7,
                              &type.SolarTypeValue8};
    for (int i = 0; i < 4; ++i) {
        const QByteArray field = "W" + QByteArray::number(i + 5);
        if (walk.IsNull(field.constData()))
            continue;
        values[i]->Set(float(walk.Float(field.constData())));
        values[i]->isDefault = false;
    }
}

// Replaces the kernel's own yields by those of an outside simulation, kept as INI text in the row.
// Hot water is read from section DHW and heating from section H.
void ExternalYields(TSystemWalk& walk, SolarGenerator& g, bool combined)
{
    if (walk.Integer("UseWPData") == 0)
        return;
    TIniList ini;
    ini.SetText(walk.Text("WPData"));
    for (const QString& section : {Q("DHW"), Q("H")}) {
        // A system for hot water only ignores a heating section even if the text contains one.
        if (section == Q("H") && !combined)
            break;
        if (!ini.SectionExists(section))
            continue;
        // Each section needs a fresh object, since it is moved into the generator at the end of
        // the pass.
        auto values = CoP0MonthlyValue();
        float sum = 0;
        for (int m = 1; m <= 12; ++m) {
            // The keys run from GAIN1 to GAIN12 and are stored at 0 to 11. A missing month counts
            // as 0, and the yearly sum goes into the object's own value: twelve months of 100 give
            // 1200.
            const int gain = ini.ReadInteger(section, Q("GAIN%1").arg(m), 0);
            sum += float(gain);
            values->SetItem(m - 1, float(gain));
        }
        values->SetfValue(sum);
        if (section == Q("DHW"))
            g.SetDHWYields(std::move(values));
        else
            g.SetHeatingYields(std::move(values));
    }
}

QString OrientationLine(const SolarGenerator& g)
{
    return FormatLine(U("Ausrichtung des Kollektorfeldes (Süden = 0°, Osten = -90°)\t%.0f °"), {double(g.Orientation)});
}
QString TiltLine(const SolarGenerator& g)
{
    return FormatLine(U("Neigung des Kollektorfeldes (horizontal = 0°)\t%.0f °"), {double(g.Tilt)});
}
const char* const ExternalLine =
    "Die Solaranlage wird mit monatlichen Energieerträgen aus einer externen Solarsimulation berechnet.";

void Combined(TSystemWalk& walk, int heatingRow)
{
    // Set first, because each error below begins with this label.
    walk.ComponentLabel = TWLabel("Kombi-Solaranlage (Erzeugung) ", walk.Bezeichnung);
    // Catches the -1 of SupportedHeatingUnit, a UID that names no row, before a unit ID is formed
    // from it.
    if (heatingRow < 0)
        ComponentError(walk, U(": Es wurde kein gültiger H-Erzeuger \"Heizungsunterstützung\" eingetragen."));
    GenerationUnit* heating = walk.systems.FindHeatingUnit("unitH_" + std::to_string(heatingRow));
    if (!heating)
        ComponentError(walk, U(": Es wurde beim H-Erzeuger \"Heizungsunterstützung\" keine passende "
                               "H-Erzeugungseinheit zugeordnet!"));
    OnlyOne(walk);
    const std::string id = walk.ID.toStdString();
    SolarType* type = CreateType(walk, "hgen5Type_" + id);
    // The generator belongs to the heating unit; the hot water side is joined only by the IDs of
    // its unit and store set below.
    auto* g = heating->Generators.Create<SolarGenerator>("hgen5_" + id, walk.Bezeichnung.toStdString());
    g->Kind = GeneratorKind::SolarThermal;
    g->ObjectID = g->ID();
    g->SolarSwitchA = true;
    g->SolarHeatingMode = 1;
    g->SolarSwitchB = true;
    // The buffer store of the supported heating unit.
    if (walk.lookup.Locate(Q("Typ;Funktion;SubTyp;SBNr"), QVariantList{3, 5, 1, heatingRow}))
        g->HeatingStorageID = ("hstor_" + walk.lookup.FieldByName(Q("ID")).AsString()).toStdString();
    const std::string unitId = "unitDHW_" + std::to_string(walk.SBNr);
    if (!walk.systems.FindDHWUnit(unitId))
        ComponentError(walk, FehlenderBezugText(fbTWErzeugungseinheit));
    g->DHWUnitID = unitId;
    // Looks for a store of this hot water unit only. None is required here: StorageID then stays
    // empty, whereas HotWaterOnly raises an error.
    if (walk.lookup.Locate(Q("Typ;Funktion;SBNr"), QVariantList{1, 5, walk.SBNr}))
        g->StorageID = ("wstor_" + walk.lookup.FieldByName(Q("ID")).AsString()).toStdString();
    CommonSettings(walk, *g, *type);
    g->SetType(type->ID());
    g->EnergyCarrierID = "id_Environmental";
    ExternalYields(walk, *g, true);

    // The hot water text only refers to the heating section, where the collector is described in
    // full.
    TWLine(walk, U("#FWarmwasser solare TW-Erwärmung: ") + walk.Bezeichnung);
    TWLine(walk, U("(siehe Abschnitt Heizung)"));
    TWLine(walk, Q(" "));
    QStringList& h = walk.lists.HBerechnung;
    h << U("#FSolaranlage mit Heizungsunterstützung: ") + walk.Bezeichnung;
    h << (type->CollectorKind == 0 ? U("- Flachkollektor") : U("- Vakuumröhrenkollektor"));
    h << OrientationLine(*g) << TiltLine(*g);
    if (walk.Integer("UseWPData") != 0)
        h << U(ExternalLine);
    h << QString();
    TPCommonDaten& results = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    for (QString* list : {&results.strRegEnergieArt, &results.strRegEnergieArtTW, &results.strRegEnergieArtH})
        AddStringToList(*list, Q("Solar"));
    AddStringToList(results.strRegEnergieVerwendung, Q("TW"));
    AddStringToList(results.strRegEnergieVerwendung, Q("Heizung"));
    const QString objectId = QString::fromStdString(g->ObjectID);
    // One system gives two certificate records, for heating and for hot water, and both carry the
    // same object ID.
    AddXMLHeizanlageDaten(walk.doc, walk.aVar, 38, objectId, 0.0, walk.Integer("Baujahr"), 1, 50, 0.0, 1.0, 1.0, true);
    AddXMLWarmwasseranlageDaten(walk.doc, walk.aVar, 27, objectId, walk.Integer("Baujahr"), 1, 50, 0.0, 1.0);
    g->UserCode = 38;
}

void HotWaterOnly(TSystemWalk& walk)
{
    walk.ComponentLabel = TWLabel("TW-Solaranlage (Erzeugung) ", walk.Bezeichnung);
    GenerationUnit* unit = walk.systems.FindDHWUnit("unitDHW_" + std::to_string(walk.SBNr));
    // Checked before OnlyOne, so a row without its unit does not mark the solar system as built.
    if (!unit)
        ComponentError(walk, FehlenderBezugText(fbTWErzeugungseinheit));
    OnlyOne(walk);
    const std::string id = walk.ID.toStdString();
    SolarType* type = CreateType(walk, "wgen4Type_" + id);
    auto* g = unit->Generators.Create<SolarGenerator>("wgen4_" + id, walk.Bezeichnung.toStdString());
    g->Kind = GeneratorKind::SolarThermal;
    g->ObjectID = g->ID();
    g->SolarSwitchA = true;
    g->SolarSwitchB = true;
    // The first bivalent store of any unit, overridden by the first indirectly heated one.
    for (int kind : {2, 1})
        if (walk.lookup.Locate(Q("Typ;Funktion;SubTyp"), QVariantList{1, 5, kind}))
            g->StorageID = ("wstor_" + walk.lookup.FieldByName(Q("ID")).AsString()).toStdString();
    // Empty only if the table has a store of neither kind. With a SubTyp 2 store of ID 8 and a
    // SubTyp 1 store of ID 9, the loop ends with "wstor_9".
    if (g->StorageID.empty())
        ComponentError(walk, U(": Es wurde kein gültiger TW-Speicher eingetragen."));
    CommonSettings(walk, *g, *type);
    g->SetType(type->ID());
    g->EnergyCarrierID = "id_Environmental";
    ExternalYields(walk, *g, false);

    TWLine(walk, U("#FWarmwasser solare TW-Erwärmung: ") + walk.Bezeichnung);
    TWLine(walk, type->CollectorKind == 0 ? U("Art des Kollektors:\tFlachkollektor")
                                          : U("Art des Kollektors:\tVakuumröhrenkollektor"));
    TWLine(walk, OrientationLine(*g));
    TWLine(walk, TiltLine(*g));
    // The line follows the switch alone; it appears even when the text held no section to read.
    if (walk.Integer("UseWPData") != 0)
        TWLine(walk, U(ExternalLine));
    TWLine(walk, QString());
    TPCommonDaten& results = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    AddStringToList(results.strRegEnergieArt, Q("Solar"));
    AddStringToList(results.strRegEnergieArtTW, Q("Solar"));
    AddStringToList(results.strRegEnergieVerwendung, Q("TW"));
    AddXMLWarmwasseranlageDaten(walk.doc, walk.aVar, 27, QString::fromStdString(g->ObjectID), walk.Integer("Baujahr"),
                                1, 50, 0.0, 1.0);
}

void SolarRow(TSystemWalk& walk)
{
    const int heatingRow = SupportedHeatingUnit(walk);
    // Any value but 0 goes to Combined, including -1, because the message for a wrong UID is
    // raised there.
    if (heatingRow != 0)
        Combined(walk, heatingRow);
    else
        HotWaterOnly(walk);
}

}  // namespace

void RegisterSolar(TSystemHandlers& table)
{
    // The handlers look their heating and hot water units up by ID, so these must exist before the
    // solar rows are handled in this walk.
    table.Register(TSystemHandlers::SecondWalk, 1, 6, 4, SolarRow);
}
