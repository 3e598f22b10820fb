// The rooms and room groups of a non-residential variant: whether their walls and windows are
// entered with the components, in which zone their geometry counts, and their calculation sheets.

#include "report/sections/nwg/ZoneBasics.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "report/Ausgabe.h"

#include <algorithm>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }
bool B(TMemTable& t, const char* f) { return t.FieldIndex(Q(f)) >= 0 && t.FieldByName(Q(f)).AsBoolean(); }

const char* const Randzonen[4] = {"Außenluft", "Erdreich", "Unbeheizt (extern)", "Beheizt (extern)"};

}  // namespace

// The name of the zone row with that ID; for a room whose zone is not in the table the name of
// the boundary (IDs 0 to 3) or "-", never the name of another row.
QString NwgZonenname(TMemTable& zonen, int id)
{
    const TRowId row = zonen.Active() ? zonen.Lookup(Q("ID"), {id}) : NoRow;
    if (row != NoRow)
        return zonen.Store().RowRef(row).Value(Q("Bezeichnung")).toString();
    if (id >= 0 && id < 4)
        return Q(Randzonen[id]);
    return Q("-");
}

void WriteRoomsOverview(TfrmAusgabe& a, int variante, qint64 blockId)
{
    a.InsertFormHeading(Q("Übersicht der Räume/Raumgruppen"), variante);
    TMemTable& rooms = a.Tabelle(Q("RoomTabelle"));
    TMemTable& zonen = a.Tabelle(Q("ZonenTabelle"));
    if (rooms.Active()) {
        for (rooms.First(); !rooms.Eof(); rooms.Next()) {
            a.TFastAddF(11, afsBold, Q("Raum: %s\r"), {FmtArg(rooms.FieldByName(Q("Bauteilname")).AsString())});
            a.TAddX();
            if (B(rooms, "UseConstructions"))
                a.TAdd(Q("- die Wände dieses Raumes werden bei den Bauteilen eingetragen\r"));
            if (B(rooms, "UseWindows"))
                a.TAdd(Q("- die Fenster dieses Raumes werden bei den Fenstern eingetragen\r"));
            if (B(rooms, "UseGeometry"))
                a.TAddF(Q("- die Geometrie dieses Raumes wird bei der Zone \"%s\" berücksichtigt.\r"),
                        {FmtArg(NwgZonenname(zonen, rooms.FieldByName(Q("Zone")).AsInteger()))});
            WriteNwgRechenblaetter(a, rooms, blockId, rooms.FieldByName(Q("ID")).AsInteger(), true);
            a.TAddX();
            a.IncGauge(10000 / std::max(1, a.BGaugeInc));
        }
    }
    a.TAddX();
    a.TAddX();
}
