#pragma once
// The step "Calc Energy" of a variant: it empties the systems side of the variant's kernel
// building and its description lists, walks the systems table twice and hands every row to the
// handler of its component family. The frame checks every row first (a kind chosen, the values
// inside the catalogue's ranges), books its investments and closes it with its anchor line.
//
// The families register their handlers in a dispatch table keyed by the walk, the row's kind,
// role and sub-kind. A row whose combination belongs to a family that has not registered yet
// gets its anchor line only; the step then tells the user once which rows were not transferred.

#include "calc/Energietraeger.h"
#include "calc/systems/Beschreibung.h"
#include "platform/db/RowStore.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

class TProjektDokument;
class TReferenzTabellen;
class TMemTable;
class TField;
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
    bool Boolean(const char* field) const;
    QString Text(const char* field) const;
    // The carrier context of the walked variant; its variant row is read once per run.
    const TEnergietraegerKontext& CarrierContext() const;
    // The description list of the current row's kind (nullptr outside 1..5).
    QStringList* List();
    // Moves the look-up table's cursor to its first row whose integer columns, named in fields
    // (";"-separated), hold the values, as Locate(fields, values) would; false when there is
    // none. The rows are indexed once per run and again only when the rows or their order
    // change.
    bool LocateLookup(const QString& fields, std::initializer_list<int> values) const;
    bool LocateLookup(int id) const;

private:
    // The current row's stored value of a column, or nullopt where the field's own read must
    // decide (a row being edited or inserted). The row is found once per row, not per field.
    std::optional<QVariant> StoredValue(int index) const;
    // The same when it is null or of a number kind the reads convert themselves.
    std::optional<QVariant> StoredNumber(const TField& f) const;
    // The walked table's column of a field name. Every row reads the same few dozen names, so
    // each is resolved once per run; the name is kept, as a caller may build names in a buffer
    // that a later name reuses.
    TField& Field(const char* field) const;
    struct TFieldSlot {
        const char* key = nullptr;
        QByteArray name;
        int index = -1;
    };
    static constexpr std::size_t FieldSlots = 256;  // a power of two, beyond the columns read
    mutable std::vector<TFieldSlot> m_fields;
    // Up to four integers of a key, packed without loss.
    using TLookupKey = std::pair<quint64, quint64>;
    static constexpr std::size_t LookupKeyFields = 4;
    struct TLookupIndex {
        QString fields;
        quint64 generation = 0, order = 0;
        bool built = false, usable = false;
        QHash<TLookupKey, quint64> rows;  // the first row (store identity) of each key
    };
    mutable std::vector<TLookupIndex> m_lookupIndexes;  // one per field list, a handful per run
    mutable std::optional<TEnergietraegerKontext> m_carrierContext;
    // The current row as last read, valid for its row and the store's state.
    struct TCurrentRow {
        quint64 id = 0, generation = 0;
        bool valid = false;
    };
    mutable TCurrentRow m_current;
    mutable TRowRef m_currentRef;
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
