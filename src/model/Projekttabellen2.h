#pragma once
// The tables of one variant: a master table per kind of entry, with the twins that calculations
// (Calc…) and look-up lists (…Lookup) work on, so a calculation never moves a grid's cursor.
// Variant 0 is the master data; every variant has the same set.

#include "model/PrjTypes.h"
#include "platform/db/ChangeLog.h"
#include "platform/db/MemTable.h"

#include <QList>
#include <memory>
#include <vector>

// Table tags; they key the look-ups by tag, the grid sort state and the table rules.
enum TPrjTableTag {
    tagZonen = 1,
    tagFlaechen = 2,
    tagFenster = 3,
    tagEnergie = 4,
    tagWbruecken = 5,
    tagRaum = 6,
    tagBeleuchtung = 7,
    tagAufbau = 8,
    tagRoom = 9,
    tagFAufbau = 10,
    tagBericht = 11,
    tagQNGPositions = 12,
    tagQNGFPositions = 13,
};

// Zone identities 0..3 are boundaries an element can face, not zones of the building.
constexpr int FirstRealZoneID = 4;
constexpr int LastZoneID = 10000000;

class TPrjTables2 {
public:
    // Builds every table from its column list and opens it. A non-residential project gives
    // new windows the soiling factor 0,9 and requires the light transmission of window build-ups.
    explicit TPrjTables2(TPrjMode mode);
    TPrjTables2(const TPrjTables2&) = delete;
    TPrjTables2& operator=(const TPrjTables2&) = delete;

    // The kind of the project decides the soiling factor of new windows (1,0 residential, 0,9
    // otherwise) and whether window build-ups need their light transmission.
    void ApplyPrjMode(TPrjMode mode);
    // Closes and reopens every group, which empties all rows; pseudo-zones are not appended here.
    void Reopen(TPrjMode mode);
    // The orders the entry pages and calculations expect: "ZI", "ID", "Idx1", "UUID".
    void SelectIndexes();

    TMemTable ZonenTabelle{QStringLiteral("ZonenTabelle")};
    TMemTable CalcZonenTabelle{QStringLiteral("CalcZonenTabelle")};
    TMemTable ZonenLookup1{QStringLiteral("ZonenLookup1")};  // real zones
    TMemTable ZonenLookup2{QStringLiteral("ZonenLookup2")};  // every row, pseudo-zones included
    TMemTable ZonenLookup3{QStringLiteral("ZonenLookup3")};  // real zones and the two external ones

    TMemTable FlaechenTabelle{QStringLiteral("FlaechenTabelle")};
    TMemTable CalcFlaechenTabelle{QStringLiteral("CalcFlaechenTabelle")};
    TMemTable FlaechenLookup{QStringLiteral("FlaechenLookup")};

    TMemTable FensterTabelle{QStringLiteral("FensterTabelle")};
    TMemTable CalcFensterTabelle{QStringLiteral("CalcFensterTabelle")};
    TMemTable FensterLookup{QStringLiteral("FensterLookup")};

    TMemTable EnergieTabelle{QStringLiteral("EnergieTabelle")};
    TMemTable CalcEnergieTabelle{QStringLiteral("CalcEnergieTabelle")};
    TMemTable EnergieLookup{QStringLiteral("EnergieLookup")};

    TMemTable WbrueckenTabelle{QStringLiteral("WbrueckenTabelle")};
    TMemTable CalcWBrueckenTabelle{QStringLiteral("CalcWBrueckenTabelle")};

    TMemTable RaumTabelle{QStringLiteral("RaumTabelle")};
    TMemTable CalcRaumTabelle{QStringLiteral("CalcRaumTabelle")};

    TMemTable BeleuchtungTabelle{QStringLiteral("BeleuchtungTabelle")};
    TMemTable CalcBeleuchtungTabelle{QStringLiteral("CalcBeleuchtungTabelle")};
    TMemTable BeleuchtungLookup{QStringLiteral("BeleuchtungLookup")};

    TMemTable AufbauTabelle{QStringLiteral("AufbauTabelle")};
    TMemTable CalcAufbauTabelle{QStringLiteral("CalcAufbauTabelle")};
    TMemTable AufbauLookupTabelle{QStringLiteral("AufbauLookupTabelle")};  // read-only

    TMemTable RoomTabelle{QStringLiteral("RoomTabelle")};
    TMemTable CalcRoomTabelle{QStringLiteral("CalcRoomTabelle")};
    TMemTable RoomLookup{QStringLiteral("RoomLookup")};

    TMemTable FAufbauTabelle{QStringLiteral("FAufbauTabelle")};
    TMemTable CalcFAufbauTabelle{QStringLiteral("CalcFAufbauTabelle")};
    TMemTable FAufbauLookupTabelle{QStringLiteral("FAufbauLookupTabelle")};

    TMemTable QNGPositions{QStringLiteral("QNGPositions")};
    TMemTable CalcQNGPositions{QStringLiteral("CalcQNGPositions")};

    TMemTable QNGFPositions{QStringLiteral("QNGFPositions")};
    TMemTable QNGMaterials{QStringLiteral("QNGMaterials")};  // work table, never saved

    // The ID of the current construction and of the current summer-proof room (0 without one):
    // the construction and the room that the component and the summer reports write.
    int AufbauTabelleID() const;
    int RaumTabelleID() const;

    // The master table of a tag (1..10, 12, 13); nullptr for any other value.
    TMemTable* TableByTag(int tag);
    // The eleven entry tables in the order the project's bulk services treat them.
    QList<TMemTable*> EntryTables();
    // Every master table (its twins share its rows).
    QList<TMemTable*> MasterTables();

    // The row versions of a master table of Tags 1..13 (for its twins too); nullptr for the
    // life-cycle material work table.
    TChangeLog* ChangeLogOf(const TMemTable& table) const;
    // The change-list handler a table's log is resolved with; not owned.
    void SetDeltaHandler(const TMemTable& table, TCustomDeltaHandler* handler);
    TCustomDeltaHandler* DeltaHandlerOf(const TMemTable& table) const;

private:
    struct TGroup {
        TMemTable* master;
        std::vector<TMemTable*> twins;
        std::unique_ptr<TChangeLog> log;
        TCustomDeltaHandler* deltaHandler = nullptr;
    };

    const TGroup* GroupOf(const TMemTable& table) const;
    TGroup* GroupOf(const TMemTable& table);

    void OpenGroups();
    void CloseGroups();
    void SetLightTransmissionRequired(TPrjMode mode);

    // After the tables, so the change logs go before the stores they listen to.
    std::vector<TGroup> m_groups;
};
