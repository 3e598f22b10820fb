#pragma once
// The heat generators of the heating side (kind 3, role 6): one dispatch over the sub-kind, and
// the steps every generator kind takes in the same way: its label, the generation unit it
// belongs to, its placement, its carrier, the head of its description block, the renewable
// texts of the variant, its certificate record and its user code. The kinds add their own
// settings between these steps.

#include "calc/Energietraeger.h"
#include "calc/systems/Energie.h"
#include "kernel/HeatGenerators.h"

#include <QString>
#include <vector>

// The families' kinds of heat generator, one row per sub-kind.
struct THeizErzeugerArt {
    int SubTyp;
    const char* Label;  // the component label's text before the name
    int Nummer;         // the number of the kernel identities ("hgen" + Nummer + "_" + ID); 0 none
};
const std::vector<THeizErzeugerArt>& HeizErzeugerArten();
// The row of a sub-kind; nullptr for 0, 28 and above.
const THeizErzeugerArt* HeizErzeugerArt(int subTyp);

// Registers the heat generators for the first walk.
void RegisterHeizerzeugerHandlers(TSystemHandlers& table);

// What the kinds' transfers share for the row being transferred.
struct THeizErzeugerZeile {
    explicit THeizErzeugerZeile(TSystemWalk& w);

    TSystemWalk& walk;
    const THeizErzeugerArt& art;
    k18599::GenerationUnit* unit = nullptr;
    int Energie = 0, Baujahr = 0;

    // "hgen<Nummer>Type_<ID>" and "hgen<Nummer>_<ID>".
    std::string TypeId() const;
    std::string GeneratorId() const;

    // Steps of every kind.
    void FindUnit();                                   // the unit of SBNr, else the component message
    void ReadTemperatures(bool condensing, bool heatPump);
    void Place(k18599::Generator& generator);          // the row's Zone
    QString Carrier(TEEnergyType use) const;           // the kernel carrier of Energie
    QString Electricity() const;                       // the project's electricity carrier
    // "#F…" heading + name, the zone line (unless left out) and the carrier line.
    void Heading(const QString& heading, bool zoneLine = true, const QString& carrierName = QString());
    void Line(const QString& text);
    void EndBlock();
    // Adds the renewable kind to both kind texts and "Heizung" to the use text.
    void Renewable(const QString& kind, bool dhw = false);
    void HeatingRecord(int code, const k18599::Generator& generator, double nennleistung, int etr, double fp,
                       bool kombi);
    void DHWRecord(int code, const k18599::Generator& generator, int etr, double fp);
    void SetCode(k18599::HydronicGenerator& generator, int code);

    // The kind's type object on the building and its generator in the unit; the generator's
    // ObjectID is its identity as the kernel reports it.
    template <typename T>
    T* CreateType()
    {
        T* type = walk.systems.TypeObjects.Create<T>(TypeId(), walk.Bezeichnung.toStdString());
        type->SetConstructionYear(Baujahr);
        return type;
    }
    template <typename G>
    G* AddGenerator()
    {
        G* generator = unit->Generators.Create<G>(GeneratorId(), walk.Bezeichnung.toStdString());
        generator->ObjectID = generator->ID();
        return generator;
    }

    // The field as written, or nothing when empty.
    bool Given(const char* field) const { return !walk.IsNull(field); }
    float F(const char* field) const { return float(walk.Float(field)); }
    int I(const char* field) const { return walk.Integer(field); }
    bool B(const char* field) const;
};

// The ID of the first row of the systems look-up with that kind, role and sub-kind whose field
// key holds the value; 0 when there is none. The look-up's cursor is then on that row.
int FindSystemsRow(const TSystemWalk& walk, int typ, int funktion, int subTyp, const char* key, int value);

// The program-wide primary-energy factor and display name of a carrier number.
double CarrierFactor(int etr);
QString CarrierName(int etr);

// The certificate code of a boiler from its sub-kind and the variant and biomass kind the kernel
// reports (39 the condensing pellet boiler, whose user code is 6).
int BoilerCertificateCode(int subTyp, int variant, int biomassKind);

// The kinds, each in its own source.
void TransferBoiler(THeizErzeugerZeile& row);
void TransferElectricHeater(THeizErzeugerZeile& row);
void TransferDistrictHeating(THeizErzeugerZeile& row);
void TransferStove(THeizErzeugerZeile& row);
void TransferHallHeater(THeizErzeugerZeile& row);
void TransferCHP(THeizErzeugerZeile& row);
void TransferElectricHeatPump(THeizErzeugerZeile& row);
void TransferGasHeatPump(THeizErzeugerZeile& row);
void TransferSorptionHeatPump(THeizErzeugerZeile& row);
void TransferExhaustAirHeatPump(THeizErzeugerZeile& row);
void TransferFuelCell(THeizErzeugerZeile& row);

// The hot-water unit a heat pump serves: the row's UID, else the unit of the hot-water row that
// names this heat pump as its source, whose number is then written back into the row through
// the look-up twin (no table rule, undo entry or modified mark follows). Every failure inside
// is swallowed: the heat pump then heats only. Returns the unit's number, 0 for none.
int LinkHeatPumpDHWUnit(THeizErzeugerZeile& row);
