/*
 * Transfers the heat-generator rows of the systems table into kernel objects during the first
 * walk. Registration binds one callback to each entry of the kind table; the callback wraps the
 * walk in a THeizErzeugerZeile and passes it to the transfer function chosen for the sub-kind.
 * That function calls the row's helpers, which write to the kernel, to the description list and to
 * the records of the current variant. FindUnit has to run before AddGenerator, because the
 * generator is created inside the unit that FindUnit stores.
 */
#include "calc/systems/Heizerzeuger.h"

#include "calc/systems/Routinen.h"
#include "kernel/HeatGenerators.h"
#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

const std::vector<THeizErzeugerArt>& HeizErzeugerArten()
{
    // Built on the first call and constant afterwards, so pointers and references to its rows stay
    // valid for the rest of the run. Sub-kinds may share a Nummer: 8, 9, 10 and 19 to 22 all carry
    // 8, and the row ID alone then keeps their kernel identities apart.
    static const std::vector<THeizErzeugerArt> arten = {
        {1, "H-Standardkessel", 1},
        {27, "H-Feststoffkessel", 27},
        {2, "Niedertemperaturkessel", 2},
        {17, "Kombikessel Niedertemperatur", 17},
        {18, "Kombikessel Brennwert", 18},
        {3, "H-Brennwertkessel", 3},
        {4, "H-Biomassekessel", 4},
        {5, "Kombi-Solaranlage (Erzeugung)", 0},  // transferred with the hot-water systems
        {6, "Elektroheizung (Erzeugung)", 6},
        {11, "Heizung Nah- und Fernwärme (Erzeugung)", 11},
        {12, "Heizung hydraulisch eingebundener Biomasse-Kessel", 12},
        {13, "dezentral brennstoffgespeiste Heizung (Erzeugung)", 13},
        {14, "dezentrale Hallenheizung (Erzeugung)", 14},
        {7, "Blockheizkraftwerk (Erzeugung)", 7},
        {24, "Blockheizkraftwerk (Erzeugung)", 7},
        {8, "Elektrowärmepumpe Heizung (Erzeugung)", 8},
        {9, "Elektrowärmepumpe Heizung (Erzeugung)", 8},
        {10, "Elektrowärmepumpe Heizung (Erzeugung)", 8},
        {19, "Elektrowärmepumpe Heizung (Erzeugung)", 8},
        {20, "Elektrowärmepumpe Heizung (Erzeugung)", 8},
        {21, "Elektrowärmepumpe Heizung (Erzeugung)", 8},
        {22, "Elektrowärmepumpe Heizung (Erzeugung)", 8},
        {15, "gasmotorische Wärmepumpe Heizung (Erzeugung)", 15},
        {16, "gasmotorische Wärmepumpe Heizung (Erzeugung)", 15},
        {23, "Sorptions-Gaswärmepumpe Heizung (Erzeugung)", 23},
        {25, "Elektrowärmepumpe Heizung (Erzeugung)", 25},
        {26, "Brennstoffzelle (Erzeugung)", 7},  // a CHP generator in the kernel
    };
    return arten;
}

const THeizErzeugerArt* HeizErzeugerArt(int subTyp)
{
    for (const THeizErzeugerArt& art : HeizErzeugerArten())
        if (art.SubTyp == subTyp)
            return &art;
    return nullptr;
}

double CarrierFactor(int etr)
{
    // Carrier numbers index the table directly and start at 1. A number outside the range yields
    // the factor 0 instead of reading past the table.
    return etr >= 1 && etr <= EnergietraegerAnzahl ? Energietraeger()[std::size_t(etr)].fp_Netz : 0.0;
}

QString CarrierName(int etr)
{
    // Outside the range the result is a null string, so the carrier line of Heading ends after its
    // tab.
    return etr >= 1 && etr <= EnergietraegerAnzahl ? Energietraeger()[std::size_t(etr)].Bezeichung : QString();
}

int FindSystemsRow(const TSystemWalk& walk, int typ, int funktion, int subTyp, const char* key, int value)
{
    // The values follow the order of the field names, with key as the fourth field; both lists
    // have to change together. The ID is read from the row on which LocateLookup leaves the
    // cursor.
    if (!walk.LocateLookup(Q("Typ;Funktion;SubTyp;") + QString::fromLatin1(key), {typ, funktion, subTyp, value}))
        return 0;
    return walk.lookup.FieldByName(Q("ID")).AsInteger();
}

namespace {

THeizErzeugerArt const& ArtOf(const TSystemWalk& walk)
{
    // Runs in the constructor's initialiser list, where the reference member needs an existing
    // table row. An unknown sub-kind therefore ends the transfer before the label or any field is
    // set.
    const THeizErzeugerArt* art = HeizErzeugerArt(walk.SubTyp);
    if (!art)
        EInternException::Throw(Q("Interner Fehler! Unbekannte Art des Wärmeerzeugers %1.").arg(walk.SubTyp));
    return *art;
}

}  // namespace

THeizErzeugerZeile::THeizErzeugerZeile(TSystemWalk& w) : walk(w), art(ArtOf(w))
{
    // The label is set first because Place and Carrier pass it on. Sub-kind 3 with the name Keller
    // gives: H-Brennwertkessel "Keller".
    walk.ComponentLabel = U(art.Label) + Q(" \"") + walk.Bezeichnung + QLatin1Char('"');
    Energie = walk.Integer("Energie");
    Baujahr = walk.Integer("Baujahr");
}

std::string THeizErzeugerZeile::TypeId() const
{
    // Sub-kind 24 with ID 12 gives "hgen7Type_12", while its generator is "hgen7_12"; the infix
    // separates the two objects of one row.
    return "hgen" + std::to_string(art.Nummer) + "Type_" + walk.ID.toStdString();
}

std::string THeizErzeugerZeile::GeneratorId() const
{
    return "hgen" + std::to_string(art.Nummer) + "_" + walk.ID.toStdString();
}

bool THeizErzeugerZeile::B(const char* field) const
{
    return walk.Boolean(field);
}

void THeizErzeugerZeile::FindUnit()
{
    // SBNr is the ID of the unit's own row, since the unit handler names its object "unitH_" plus
    // that ID. The unit must therefore have been transferred before its generators.
    const std::string id = "unitH_" + std::to_string(walk.SBNr);
    unit = RequireSuperior<k18599::GenerationUnit>(
        walk, [&] { return walk.systems.FindHeatingUnit(id); }, fbHErzeugungseinheit);
    walk.CurrentHeatingUnit = unit;
}

void THeizErzeugerZeile::ReadTemperatures(bool condensing, bool heatPump)
{
    // The walk is shared by the rows, so both temperatures are preset on each call and no figure
    // of an earlier generator carries over.
    walk.UnitFlowTemperature = 70;
    walk.UnitReturnTemperature = 55;
    ReadUnitTemperatures(walk, walk.SBNr, condensing, heatPump);
}

void THeizErzeugerZeile::Place(k18599::Generator& generator)
{
    AssignLocation(walk, walk.Integer("Zone"), generator.GetLocation(), walk.ComponentLabel);
}

QString THeizErzeugerZeile::Carrier(TEEnergyType use) const
{
    return GetStrETRID(Energie, walk.ComponentLabel, use, walk.CarrierContext());
}

QString THeizErzeugerZeile::Electricity() const
{
    return walk.doc.strForValidIDElectrical;
}

void THeizErzeugerZeile::Heading(const QString& heading, bool zoneLine, const QString& carrierName)
{
    Line(heading + walk.Bezeichnung);
    if (zoneLine)
        Line(U("Erzeuger liegt in Zone: ") + walk.ZoneText);
    // The test is for null, not for empty: leaving the argument out takes the name from Energie,
    // while an empty but non-null string prints the line without a name.
    Line(U("Energieträger:\t") + (carrierName.isNull() ? CarrierName(Energie) : carrierName));
}

void THeizErzeugerZeile::Line(const QString& text)
{
    walk.lists.HBerechnung << text;
}

void THeizErzeugerZeile::EndBlock()
{
    Line(QString());
}

void THeizErzeugerZeile::Renewable(const QString& kind, bool dhw)
{
    TPCommonDaten& r = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    AddStringToList(r.strRegEnergieArt, kind);
    AddStringToList(r.strRegEnergieArtH, kind);
    AddStringToList(r.strRegEnergieVerwendung, Q("Heizung"));
    // A generator that also serves hot water is entered under both uses, and its kind additionally
    // goes into the hot-water kind text.
    if (dhw) {
        AddStringToList(r.strRegEnergieVerwendung, Q("TW"));
        AddStringToList(r.strRegEnergieArtTW, kind);
    }
}

void THeizErzeugerZeile::HeatingRecord(int code, const k18599::Generator& generator, double nennleistung, int etr,
                                       double fp, bool kombi)
{
    // The record refers to the generator by ObjectID, which AddGenerator fills, so the generator
    // has to be created that way first.
    AddXMLHeizanlageDaten(walk.doc, walk.aVar, code, QString::fromStdString(generator.ObjectID), nennleistung, Baujahr,
                          1, etr, fp, 1.0, 1.0, kombi);
}

void THeizErzeugerZeile::DHWRecord(int code, const k18599::Generator& generator, int etr, double fp)
{
    AddXMLWarmwasseranlageDaten(walk.doc, walk.aVar, code, QString::fromStdString(generator.ObjectID), Baujahr, 1,
                                etr, fp, 1.0);
}

void THeizErzeugerZeile::SetCode(k18599::HydronicGenerator& generator, int code)
{
    generator.SetCode(code);
}

namespace {

using TKindTransfer = void (*)(THeizErzeugerZeile&);

TKindTransfer TransferOf(int subTyp)
{
    // The grouping is independent of Nummer: 26 shares number 7 with 7 and 24 but has its own
    // transfer. Sub-kind 5 reaches the default and gets none.
    switch (subTyp) {
    case 1: case 2: case 3: case 4: case 17: case 18: case 27: return &TransferBoiler;
    case 6: return &TransferElectricHeater;
    case 11: return &TransferDistrictHeating;
    case 12: case 13: return &TransferStove;
    case 14: return &TransferHallHeater;
    case 7: case 24: return &TransferCHP;
    case 8: case 9: case 10: case 19: case 20: case 21: case 22: return &TransferElectricHeatPump;
    case 15: case 16: return &TransferGasHeatPump;
    case 23: return &TransferSorptionHeatPump;
    case 25: return &TransferExhaustAirHeatPump;
    case 26: return &TransferFuelCell;
    default: return nullptr;
    }
}

}  // namespace

void RegisterHeizerzeugerHandlers(TSystemHandlers& table)
{
    for (const THeizErzeugerArt& art : HeizErzeugerArten()) {
        // Resolved once per sub-kind at registration and captured by value, so the switch is not
        // repeated for each row.
        const TKindTransfer transfer = TransferOf(art.SubTyp);
        table.Register(TSystemHandlers::FirstWalk, 3, 6, art.SubTyp, [transfer](TSystemWalk& walk) {
            // The row object is built even without a transfer; a sub-kind 5 row thus still sets
            // the component label but creates no generator here.
            THeizErzeugerZeile row(walk);
            if (transfer)
                transfer(row);
        });
    }
}
