#pragma once
// The components bounding a lighting area: two views of the variant's element table, the
// components of the area's zone not yet given to any area, and the area's own. Moving one sets
// or clears its BeleuchtungID.

#include "platform/db/MemTable.h"

#include <QString>

// Zones below this number are the zone table's fixed pseudo-zones, not a real zone.
constexpr int ErsteEchteZone = 4;

// The German message when the area cannot be given components; empty when it can.
QString LichtZuordnungHindernis(const TMemTable& beleuchtung);

QString LichtFilterVerfuegbar(int zone);
QString LichtFilterZugeordnet(int beleuchtungID);

class TLichtZuordnung {
public:
    // Both views share the rows of flaechen; the area is the current row of beleuchtung.
    TLichtZuordnung(TMemTable& flaechen, const TMemTable& beleuchtung);
    ~TLichtZuordnung();

    TMemTable& Verfuegbar() { return m_links; }
    TMemTable& Zugeordnet() { return m_rechts; }
    int CurrID() const { return m_id; }
    int CurrZone() const { return m_zone; }

    // The current component of the left view goes to the area; false when there is none.
    bool Add();
    // The current component of the right view leaves the area.
    bool Remove();

private:
    void Refresh();
    TMemTable m_links;
    TMemTable m_rechts;
    int m_id = 0;
    int m_zone = 0;
};
