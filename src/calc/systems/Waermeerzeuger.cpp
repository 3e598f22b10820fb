// Direct-electric heating, district-heating substations, stoves and room heaters, hall heaters.
#include "calc/RechenSchritte.h"
#include "calc/systems/Heizerzeuger.h"
#include "calc/systems/Routinen.h"
#include "kernel/DHW.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

// The text of a code from a list of (code, text); empty for a code outside it.
QString TextOf(int code, std::initializer_list<std::pair<int, const char*>> texts)
{
    for (const auto& [c, text] : texts)
        if (c == code)
            return U(text);
    return {};
}

void LineIf(THeizErzeugerZeile& row, const QString& text)
{
    if (!text.isEmpty())
        row.Line(text);
}

}  // namespace

void TransferElectricHeater(THeizErzeugerZeile& row)
{
    row.FindUnit();
    auto* type = row.CreateType<k18599::ElectricHeaterType>();
    type->SetElectricHeaterKind(row.I("I1"));
    auto* heater = row.AddGenerator<k18599::ElectricHeater>();
    row.Place(*heater);
    heater->SetType(type->ID());
    heater->EnergyCarrierID = row.Electricity().toStdString();

    row.Heading(U("#FElektro-Heizung: "), true, U("Strom"));
    const int kind = type->ElectricHeaterKind();
    LineIf(row, TextOf(kind, {{0, "- dezentral"}, {1, "- zentral, Speicher gesondert"},
                              {2, "- zentral, Speicher integriert"}}));
    row.EndBlock();

    const int code = kind == 1 || kind == 2 ? 37 : 36;
    row.HeatingRecord(code, *heater, 0, 10, CarrierFactor(10), false);
    row.SetCode(*heater, code);
}

void TransferDistrictHeating(THeizErzeugerZeile& row)
{
    TSystemWalk& walk = row.walk;
    TPCommonDaten& results = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    results.bDistricHeatingUsed = true;
    row.FindUnit();
    row.ReadTemperatures(false, false);
    auto* type = row.CreateType<k18599::DistrictHeatingType>();
    type->SetHeatTransferMedium(row.I("I1"));
    type->SetInsulationClass(row.I("I2"));
    auto* station = row.AddGenerator<k18599::DistrictHeatingStation>();
    station->SetFlowTemperature(float(walk.UnitFlowTemperature));
    station->SetReturnTemperature(float(walk.UnitReturnTemperature));
    // The hot-water family makes its substations as hot-water generators of their own kind.
    if (auto* dhw = dynamic_cast<k18599::DHWDistrictHeating*>(walk.DistrictHeatingDHWGenerator)) {
        station->SetPartnerStation(dhw->ID());
        dhw->PartnerStation = station->ID();
    }
    row.Place(*station);
    station->SetFlowControlInSubstation(row.B("B1"));
    station->SetType(type->ID());
    station->EnergyCarrierID = row.Carrier(entNormal).toStdString();

    const TMemTable& variant = VariantRow(walk.doc, walk.aVar);
    const TField& fpField = variant.FieldByName(Q("FPDistrictHeating"));
    const bool fpGiven = !fpField.IsNull();
    const double fp = fpField.AsFloat();
    if (fpGiven && fp < 0.1999999)
        ComponentError(walk, U(": Der eingetragene Primärenergiefaktor für Nah-/Fernwärme nach GEG ist zu klein. "
                               "(siehe GEG §22 (3))"));
    if (!fpGiven && row.Energie == 9)
        ComponentError(walk, U(": Für den Energieträger \"Heizwerk (regenerativ)\" muss immer ein "
                               "Primärenergiefaktor eingegeben werden, da dieser in DIN 18599 nicht festgelegt ist."));

    row.Heading(U("#FHeizung Nah- und Fernwärme: "));
    LineIf(row, TextOf(type->HeatTransferMedium(), {{0, "- Wasser, niedrige Temperatur"},
                                                    {1, "- Wasser, hohe Temperatur"},
                                                    {2, "- Dampf, Niederdruck"},
                                                    {3, "- Dampf, Hochdruck"}}));
    row.Line(U("Dämmklasse Sekundär-/Primärseite nach prEN ISO 12 241:"));
    LineIf(row, TextOf(type->InsulationClass(), {{0, "- Klasse 4/5"}, {1, "- Klasse 3/4"}, {2, "- Klasse 2/3"},
                                                 {3, "- Klasse 1/2"}}));
    if (station->FlowControlInSubstation())
        row.Line(U("- Vorlauftemperaturregelung in der Hauszentrale der Hausstation"));
    row.EndBlock();

    if (row.Energie == 7 || row.Energie == 9) {
        row.Renewable(CarrierName(row.Energie));
    } else {
        const int mode = walk.doc.Optionen.GEGMode;
        if ((mode == 5 || mode == 6) &&
            walk.doc.PTabellen->ProjektTabelle2.FieldByName(Q("bGEG24DistrictHeating")).AsBoolean())
            row.Renewable(U("Fernwärme"));
    }
    row.HeatingRecord(16, *station, 0, row.Energie, fp > 0.001 ? fp : CarrierFactor(row.Energie), false);
    row.SetCode(*station, 16);
}

void TransferStove(THeizErzeugerZeile& row)
{
    const bool integrated = row.art.SubTyp == 12;
    row.FindUnit();
    auto* type = row.CreateType<k18599::StoveType>();
    type->SetStoveKind(row.I("I1"));
    auto* stove = row.AddGenerator<k18599::Stove>();
    if (!integrated)
        stove->Kind = k18599::GeneratorKind::FuelHeater;
    row.Place(*stove);
    stove->SetType(type->ID());
    stove->EnergyCarrierID = row.Carrier(entNormal).toStdString();
    if (integrated) {
        if (row.Given("W1"))
            type->SetStoveValue1(row.F("W1"));
        if (row.Given("W2"))
            type->SetStoveValue2(row.F("W2"));
    }

    row.Heading(integrated ? U("#Fhydraulisch eingebundener Biomasse-Kessel Heizung (Erzeugung): ")
                           : U("#Fdezentral brennstoffgespeiste Heizung (Erzeugung): "));
    const QString kind =
        TextOf(type->StoveKind(),
               {{5, "Hydraulisch eingebundene Einzelfeuerstätte, mit Stückholz"},
                {6, "Hydraulisch eingebundene Einzelfeuerstätte, mit Pellets"},
                {7, "mit Biomasse beschickte Einzelfeuerstätten, die zusätzlich zur Zentralheizung betrieben werden"},
                {0, "Gasraumheizer mit Schornstein"},
                {1, "Gasraumheizer mit Außenwandauslass"},
                {2, "Ölbefeuerter Einzelofen mit Verdampfungsbrenner"},
                {3, "Kachelofen"},
                {4, "Kohlebefeuerter eiserner Ofen"}});
    if (!kind.isEmpty())
        row.Line(Q("- ") + kind);
    row.EndBlock();

    if (row.Energie == 11 || row.Energie == 12 || row.Energie == 16 || row.Energie == 18)
        row.Renewable(Q("Biomasse"));
    const int code = integrated ? 42 : 26 + type->StoveKind();
    row.HeatingRecord(code, *stove, 0, row.Energie, CarrierFactor(row.Energie), false);
    row.SetCode(*stove, code);
}

namespace {

struct TLeistungsregelung {
    bool bright;  // I1 1
    int i2, i3;   // -1: any
    int control;
    const char* text;
};

const TLeistungsregelung Leistungsregelungen[] = {
    {true, -1, 0, 4, "einstufig oder mehrstufig/ modulierend ohne Anpassung der Verbrennungsluftmenge"},
    {true, -1, 1, 5, "mehrstufig/ modulierend mit Anpassung der Verbrennungsluftmenge"},
    {false, 0, 0, 0,
     "einstufig oder mehrstufig/modulierend ohne Anpassung der Verbrennungsluftmenge\r\n- nicht kondensierend"},
    {false, 0, 1, 1, "mehrstufig/modulierend mit Anpassung der Verbrennungsluftmenge\r\n- nicht kondensierend"},
    {false, 1, 0, 2,
     "einstufig oder mehrstufig/modulierend ohne Anpassung der Verbrennungsluftmenge\r\n- kondensierend"},
    {false, 1, 1, 3, "mehrstufig/modulierend mit Anpassung der Verbrennungsluftmenge\r\n- kondensierend"},
};

}  // namespace

void TransferHallHeater(THeizErzeugerZeile& row)
{
    row.FindUnit();
    auto* type = row.CreateType<k18599::HallHeaterType>();
    const int i1 = row.I("I1"), i2 = row.I("I2"), i3 = row.I("I3");
    // The bright radiant heater with direct flue is computed as the one with indirect flue.
    type->SetHallHeaterKind(i1 == 3 ? 1 : i1);
    QString controlText;
    for (const TLeistungsregelung& r : Leistungsregelungen)
        if (r.bright == (i1 == 1) && (r.i2 < 0 || r.i2 == i2) && r.i3 == i3) {
            type->SetPowerControl(r.control);
            controlText = U(r.text);
            break;
        }
    auto* heater = row.AddGenerator<k18599::HallHeater>();
    row.Place(*heater);
    heater->SetType(type->ID());
    heater->EnergyCarrierID = row.Carrier(entNormal).toStdString();
    if (row.Given("W1")) {
        type->SetNominalPower(row.F("W1"));
        heater->SetNominalPower(row.F("W1"));
    }

    row.Heading(U("#Fdezentrale Hallenheizung (Erzeugung): "));
    const QString kind = TextOf(i1, {{0, "Dunkelstrahler"}, {1, "Hellstrahler indirekte Abgasführung"},
                                     {2, "dezentrale Warmluftheizung"}, {3, "Hellstrahler direkte Abgasführung"}});
    if (!kind.isEmpty())
        row.Line(Q("- ") + kind);
    row.Line(U("- Leistungsregelung: ") + controlText);
    row.EndBlock();

    const int codes[] = {33, 31, 34, 32};
    const int code = i1 >= 0 && i1 <= 3 ? codes[i1] : 0;
    row.HeatingRecord(code, *heater, 0, row.Energie, CarrierFactor(row.Energie), false);
    row.SetCode(*heater, code);
}
