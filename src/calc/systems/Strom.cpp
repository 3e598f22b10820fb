#include "calc/systems/Strom.h"

#include "calc/Umrechnungen.h"
#include "calc/systems/Routinen.h"
#include "kernel/Electricity.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "model/TabellenHelfer.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <array>
#include <cmath>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

const TPVTechnologie Technologien[] = {
    {0, "- monokristallines Silizium", 0, true, {0.70, 0.75, 0.80}},
    {1, "- polykristallines Silizium", 0, true, {0.70, 0.75, 0.80}},
    {2, "- amorphes Silizium (Single-Junction)", 1, false, {0.75, 0.77, 0.80}},
    {3, "- amorphes Silizium (Mehrfach-Junction)", 1, false, {0.75, 0.77, 0.80}},
    {4, "- CIS/CIGS", 0, false, {0.70, 0.75, 0.80}},
    {5, "- CdTe", 0, false, {0.70, 0.75, 0.80}},
    {6, "- organisch", 3, false, {0.90, 0.89, 0.88}},
};

std::string Std(const QString& text)
{
    return text.toStdString();
}

// What the row set on the kernel object, for the dump of the systems side.
void Put(k18599::SystemObject& object, const char* name, double value)
{
    object.Properties[name] = QString::number(value).toStdString();
}

// The renewable generation unit a generator row names must be a row of the table.
void RequireUnitRow(TSystemWalk& walk, const char* label)
{
    if (!walk.lookup.Locate(Q("ID"), walk.SBNr))
        ECalcException::Throw(U(label) + QLatin1Char(' ') + Quoted(walk.Bezeichnung) +
                              FehlenderBezugText(fbRegErzeugungseinheit));
}

void RenewableUnit(TSystemWalk& walk)
{
    k18599::ElectricityGeneration& generation = walk.systems.Electricity;
    generation.Properties["RenewableSetting1"] = std::to_string(walk.Integer("I1"));
    generation.Properties["RenewableSetting2"] = std::to_string(walk.Integer("I2"));
}

void BatteryRow(TSystemWalk& walk)
{
    walk.ComponentLabel = U("Strom-Speicher ") + Quoted(walk.Bezeichnung);
    // No storage in a change of an existing building, nor one too small to count.
    const bool built = !walk.doc.Optionen.Aenderung && walk.doc.Modus != modeExistingBuilding &&
                       (walk.IsNull("W1") || walk.Float("W1") > 0.01);
    if (!built)
        return;
    k18599::Battery* battery = k18599::CreateBattery(walk.systems.Electricity, Std(U("Bat_") + walk.ID),
                                                     Std(walk.Bezeichnung));
    battery->BatteryTechnology = walk.Integer("I1");
    Put(*battery, "BatteryTechnology", battery->BatteryTechnology);
    if (!walk.IsNull("W1")) {
        battery->StorageCapacity.Set(float(walk.Float("W1")));
        battery->StorageCapacity.isDefault = false;
        Put(*battery, "StorageCapacity", battery->StorageCapacity.Get());
    }
    if (!walk.IsNull("W2")) {
        battery->BatteryValueW2.Set(float(walk.Float("W2")));
        battery->BatteryValueW2.isDefault = false;
        Put(*battery, "BatteryValueW2", battery->BatteryValueW2.Get());
    }
    QStringList& list = walk.lists.RBerechnung;
    list << U("#FStrom-Speicher: ") + walk.Bezeichnung << U("Technologie des Strom-Speichers:");
    static const char* const kinds[] = {"- Lithium-Akku", "- Nickel-Eisen-Akku", "- Blei- oder Bleigel-Akku"};
    if (battery->BatteryTechnology >= 0 && battery->BatteryTechnology <= 2)
        list << U(kinds[battery->BatteryTechnology]);
    list << QString();
}

QString OrientationName(int code)
{
    static const char* const names[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
    return code >= 0 && code <= 9 ? U(names[code]) : QString();
}

void PVRow(TSystemWalk& walk)
{
    RequireUnitRow(walk, "Fotovoltaikanlage");
    walk.ComponentLabel = U("PV-Anlage ") + Quoted(walk.Bezeichnung);
    k18599::PVSystem* pv =
        k18599::CreatePVSystem(walk.systems.Electricity, Std(U("PV_") + walk.ID), Std(walk.Bezeichnung));
    const int i1 = walk.Integer("I1"), i2 = walk.Integer("I2"), i3 = walk.Integer("I3");
    pv->Orientation = SwitchToOri2(walk.Integer("I4"));
    pv->Tilt = float(walk.Integer("I5"));
    pv->CellTechnology = i1;
    pv->ModuleVentilation = i2;
    pv->ConstructionYear = walk.Integer("Baujahr");

    const double w1 = walk.Float("W1");
    if (w1 > 4.0001)
        ComponentError(walk, U(": Die Netto-Fläche des PV-Moduls wurde zu groß eingegeben. (max. 4,0m²)"));
    pv->ModuleArea = float(w1 * i3);

    const TPVTechnologie* tech = PVTechnologie(i1);
    if (!tech)
        ComponentError(walk, U(": Die Technologie der PV-Module ist nicht festgelegt."));
    if (i2 < 0 || i2 > 2)
        ComponentError(walk, U(": Die Ventilation der PV-Module ist nicht festgelegt."));
    pv->ModuleType = tech->ModuleType;
    const bool w2Given = !walk.IsNull("W2");
    const double w2 = walk.Float("W2");
    const double kpk = tech->Kristallin ? k18599::StandardPeakPowerCoefficient(i1, pv->ConstructionYear) : w2;
    const double fperf = tech->fPerf[i2];
    pv->PerformanceFactor = float(fperf);

    const QString rangeText =
        U(": Der Peakleistungskoeffizient (Produktwert) liegt außerhalb sinnvoller Grenzen. (0,10 bis 0,30 kW/m²)");
    if (!tech->Kristallin) {
        if (kpk < 0.0001)
            ComponentError(walk, U(": Beim ausgewählten Zelltyp muss der Peakleistungskoeffizient (Produktwert) "
                                   "eingetragen werden."));
        pv->PeakPower.Set(float(kpk * double(pv->ModuleArea)));
        pv->PeakPower.isDefault = false;
    } else if (w2Given) {
        // The product value counts for the life-cycle assessment only; the proof keeps the
        // standard coefficient.
        if (walk.doc.Optionen.QNG_LCA) {
            if (w2 < 0.1 || w2 > 0.3)
                ComponentError(walk, rangeText);
            MOut(walk.ComponentLabel +
                     U(": Der eingetragene Peakleistungskoeffizient (Produktwert) wird nur für die Berechnung nach "
                       "QNG verwendet. Für die Berechnung nach GEG/BEG werden die Standardwerte aus DIN 18599-9 "
                       "angesetzt."),
                 moHint);
        } else {
            MOut(walk.ComponentLabel +
                     U(": Der eingetragene Peakleistungskoeffizient (Produktwert) wird für eine Berechnung nach "
                       "GEG/BEG nicht verwendet, es werden die Standardwerte aus DIN 18599-9 angesetzt."),
                 moHint);
        }
    }
    if (kpk < 0.1 || kpk > 0.3)
        ComponentError(walk, rangeText);
    if (!walk.IsNull("W3"))
        Write18599MonthlyValues(pv->GetMonthlyYield(), Q("W3"), walk.rows);
    for (const auto& [name, value] : {std::pair<const char*, double>{"Orientation", pv->Orientation},
                                      {"Tilt", pv->Tilt},
                                      {"CellTechnology", pv->CellTechnology},
                                      {"ModuleVentilation", pv->ModuleVentilation},
                                      {"ConstructionYear", pv->ConstructionYear},
                                      {"ModuleArea", pv->ModuleArea},
                                      {"ModuleType", pv->ModuleType},
                                      {"PerformanceFactor", pv->PerformanceFactor}})
        Put(*pv, name, value);
    if (!pv->PeakPower.isDefault)
        Put(*pv, "PeakPower", pv->PeakPower.Get());
    if (const k18599::P0MonthlyValue* yield = pv->MonthlyYield())
        Put(*pv, "MonthlyYield", yield->Total());

    TPCommonDaten& results = walk.doc.PResultsData.at(std::size_t(walk.aVar));
    results.PV_TotalNominalPower += float(w1 * i3 * kpk * 1000);
    results.PV_GrossTotalArea += float(w1 * i3);

    QStringList& list = walk.lists.RBerechnung;
    list << U("#FStrom aus regenerativer Energie - PV-Anlage: ") + walk.Bezeichnung
         << U("Anzahl Module:\t") + QString::number(i3)
         << FormatLine(U("Modulfläche Netto (ohne Randeinfassung):\t%.2n m²"), {w1})
         << U("Neigung der Module gegen die Horizontale:\t") + QString::number(walk.Integer("I5")) + U("°")
         << U("Himmelsrichtung der Module:\t") + OrientationName(pv->Orientation)
         << U("Technologie der PV-Module:") << U(tech->Zeile) << U("Ventilation der Module:");
    static const char* const ventilation[] = {"- direkt im Dach/nicht belüftet", "- mäßig belüftet",
                                              "- gut belüftet/freistehend"};
    list << U(ventilation[pv->ModuleVentilation])
         << FormatLine(U("flächenbezogener Peakleistungskoeffizient K|Dp|Dk:\t%.3f"), {kpk})
         << FormatLine(U("Systemleistungsfaktor f|Dp|De|Dr|Df:\t%.3f"), {double(pv->PerformanceFactor)})
         << QString();
    AddStringToList(results.strRegEnergieArt, U("Fotovoltaik"));
}

void WindRow(TSystemWalk& walk)
{
    RequireUnitRow(walk, "Windkraftanlage");
    walk.ComponentLabel = U("Windkraftanlage ") + Quoted(walk.Bezeichnung);
    k18599::WindTurbine* wind =
        k18599::CreateWindTurbine(walk.systems.Electricity, Std(U("Wind_") + walk.ID), Std(walk.Bezeichnung));
    wind->RotorArea = float(walk.Float("W1"));
    wind->HubHeight = float(walk.Float("W2"));
    Put(*wind, "RotorArea", wind->RotorArea);
    Put(*wind, "HubHeight", wind->HubHeight);
    walk.lists.RBerechnung << U("#FStrom aus regenerativer Energie - Windkraft-Anlage: ") + walk.Bezeichnung
                           << FormatLine(U("Rotorfläche A|DR|Do|Dt|Do|Dr:\t%.1n m²"), {double(wind->RotorArea)})
                           << FormatLine(U("Nabenhöhe:\t%.1n m"), {double(wind->HubHeight)}) << QString();
    AddStringToList(walk.doc.PResultsData.at(std::size_t(walk.aVar)).strRegEnergieArt, U("Windkraft"));
}

}  // namespace

const TPVTechnologie* PVTechnologie(int i1)
{
    for (const TPVTechnologie& t : Technologien)
        if (t.I1 == i1)
            return &t;
    return nullptr;
}

void RegisterStromHandlers(TSystemHandlers& handlers)
{
    handlers.Register(TSystemHandlers::FirstWalk, 5, 2, 1, RenewableUnit);
    handlers.Register(TSystemHandlers::FirstWalk, 5, 5, 1, BatteryRow);
    handlers.Register(TSystemHandlers::FirstWalk, 5, 6, 1, PVRow);
    handlers.Register(TSystemHandlers::FirstWalk, 5, 6, 2, WindRow);
}
