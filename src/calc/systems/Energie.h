#pragma once
// The step "Calc Energy" of a variant: it empties the systems side of the variant's kernel
// building and its description lists, walks the systems table twice and hands every row to the
// handler of its component family. The frame checks every row first (a kind chosen, the values
// inside the catalogue's ranges), books its investments and closes it with its anchor line.
//
// The families register their handlers in a dispatch table keyed by the walk, the row's kind,
// role and sub-kind. A row whose combination belongs to a family that has not registered yet
// gets its anchor line only; the step then tells the user once which rows were not transferred.

#include "calc/systems/Beschreibung.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

class TProjektDokument;
class TReferenzTabellen;
class TMemTable;
class TIniList;
namespace k18599 {
class DIN18599Building;
class BuildingSystems;
class Circuit;
class Distribution;
class GenerationUnit;
class Generator;
}  // namespace k18599

// What one run of the step works on and what its handlers share while it runs.
struct TSystemWalk {
    TSystemWalk(TProjektDokument& d, int v, k18599::DIN18599Building& b, k18599::BuildingSystems& s,
                TBerechnungsListen& l);
    ~TSystemWalk();

    TProjektDokument& doc;
    const int aVar;
    k18599::DIN18599Building& building;
    k18599::BuildingSystems& systems;
    TBerechnungsListen& lists;
    TMemTable& rows;      // the walked calc table; its cursor is the current row
    TMemTable& lookup;    // the systems look-up table with a cursor of its own
    TMemTable& zones;     // the calc table of the zones

    // The current row.
    int Typ = 0, Funktion = 0, SubTyp = 0, SBNr = 0;
    QString ID, Bezeichnung;
    QString ComponentLabel;
    QString ZoneText;
    QStringList ZoneIdList;

    // The current objects of a row; emptied at the head of every row of the first walk.
    k18599::Circuit* CurrentDHWCircuit = nullptr;
    k18599::Distribution* CurrentDHWDistribution = nullptr;
    k18599::GenerationUnit* CurrentDHWUnit = nullptr;
    k18599::Distribution* CurrentHeatingDistribution = nullptr;
    k18599::Circuit* CurrentHeatingCircuit = nullptr;
    k18599::Circuit* CurrentAirHeatingCircuit = nullptr;
    k18599::Circuit* CurrentAbsorptionHeatingCircuit = nullptr;
    k18599::GenerationUnit* CurrentHeatingUnit = nullptr;
    k18599::Circuit* CurrentVentilationHeatingCircuit = nullptr;
    k18599::Circuit* CurrentCircuit = nullptr;  // whose own geometry the pipes take over
    void ClearSlots();

    // The flow and return temperature of the current generation unit (°C).
    double UnitFlowTemperature = 70, UnitReturnTemperature = 55;
    int BoilerCounter = 0;
    bool SolarBuilt = false;
    // Kept for the whole run: a later row may use the district heating of an earlier one.
    k18599::Generator* DistrictHeatingDHWGenerator = nullptr;
    // The heat-pump data of the row being read.
    std::unique_ptr<TIniList> WPIni;

    // The variant's name as messages give it.
    QString VariantName() const;
    // The current row's field (of the walked table).
    double Float(const char* field) const;
    bool IsNull(const char* field) const;
    int Integer(const char* field) const;
    QString Text(const char* field) const;
    // The description list of the current row's kind (nullptr outside 1..5).
    QStringList* List();
};

using TSystemHandler = std::function<void(TSystemWalk&)>;

// The dispatch table of both walks.
class TSystemHandlers {
public:
    enum TWalk { FirstWalk = 1, SecondWalk = 2 };
    void Register(TWalk walk, int typ, int funktion, int subTyp, TSystemHandler handler);
    const TSystemHandler* Find(TWalk walk, int typ, int funktion, int subTyp) const;

private:
    std::map<std::tuple<int, int, int, int>, TSystemHandler> m_handlers;
};

// The program's dispatch table, into which the component families register.
TSystemHandlers& SystemHandlers();

class TSystemTransfer {
public:
    // catalogue: the component kinds and their value ranges; nullptr leaves the ranges unchecked.
    TSystemTransfer(TProjektDokument& doc, const TReferenzTabellen* catalogue, const TSystemHandlers& handlers);

    // Raises ECalcException on a refused row; hints and warnings go to the message pane.
    void CalcProjekt_Energie(int aVar, k18599::DIN18599Building& building, k18599::BuildingSystems& systems,
                             TBerechnungsListen& lists);

private:
    void BookInvestment(const TSystemWalk& walk);
    void ReportNotTransferred(const TSystemWalk& walk, const QStringList& names) const;

    TProjektDokument& m_doc;
    const TReferenzTabellen* m_catalogue;
    const TSystemHandlers& m_handlers;
};
