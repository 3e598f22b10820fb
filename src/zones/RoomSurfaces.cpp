#include "zones/RoomSurfaces.h"

#include "model/ProjektDokument.h"
#include "model/TabellenHelfer.h"
#include "platform/os/Numbers.h"
#include "zones/cad/QorCadBox.h"

#include <QSet>
#include <cmath>

namespace {

constexpr int NameLength = 60;  // the element and window name fields

const QString kID = QStringLiteral("ID");
const QString kRoomID = QStringLiteral("RoomID");
const QString kOwned = QStringLiteral("IsOwnedByRoom");

double round2(double v) { return std::round(v * 100.0) / 100.0; }

void set(TMemTable& t, const QString& field, const QVariant& value) { t.FieldByName(field).SetValue(value); }

bool ownRow(const TMemTable& t, int roomID)
{
    const TField& r = t.FieldByName(kRoomID);
    return !r.IsNull() && r.AsInteger() == roomID;
}

// Edits the row with the identity, or appends it; true for a new row.
bool editOrAppend(TMemTable& t, int id)
{
    if (id > 0 && t.Locate(kID, id)) {
        t.Edit();
        return false;
    }
    t.Append();
    set(t, kID, id);
    return true;
}

// Deletes the room's owned rows whose identity is not kept; with keep empty all of them.
void deleteStale(TMemTable& t, int roomID, const QSet<int>& keep)
{
    t.First();
    while (!t.Eof()) {
        if (ownRow(t, roomID) && t.FieldByName(kOwned).AsBoolean() && !keep.contains(IntOf(t, kID))) {
            t.Delete();
            t.First();
        } else {
            t.Next();
        }
    }
}

// Rows assigned to the room by hand follow its zone.
void followZone(TMemTable& t, int roomID, const QString& zoneField, const QVariant& zone)
{
    for (t.First(); !t.Eof(); t.Next()) {
        if (!ownRow(t, roomID) || t.FieldByName(kOwned).AsBoolean())
            continue;
        if (t.FieldByName(zoneField).Value() != zone) {
            t.Edit();
            set(t, zoneField, zone);
            t.Post();
        }
    }
}

QString nameOr(const QString& notes, const QString& roomName, const QString& what)
{
    const QString n = notes.trimmed();
    return n.isEmpty() ? RoomElementName(roomName, what) : n.left(NameLength);
}

}  // namespace

QString RoomElementName(const QString& roomName, const QString& what)
{
    const QString head = QStringLiteral("Raum ");
    const int room = std::max(0, NameLength - int(head.size()) - int(what.size()));
    return head + roomName.left(room) + what;
}

int RoomWallOrientation(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0)
        dx = 0.000001;
    const double a = std::atan2(dy, dx);
    const double e = M_PI / 8;
    if (a > -e && a < e)
        return 1;
    if (a >= e && a < 3 * e)
        return 2;
    if (a >= 3 * e && a < 5 * e)
        return 4;
    if (a >= 5 * e && a < 7 * e)
        return 7;
    if (a >= 7 * e || a <= -7 * e)
        return 8;
    if (a > -7 * e && a <= -5 * e)
        return 6;
    if (a > -5 * e && a <= -3 * e)
        return 5;
    return 3;
}

void BuildRoomSurfacesFromCAD(TProjektDokument& doc, int roomID, int variant,
                              const std::function<void(int)>& recalc)
{
    if (variant < 0 || variant >= VariantCount || !doc.PrjTabellen[variant])
        return;
    TPrjTables2& set2 = *doc.PrjTabellen[variant];
    const TRowRef roomRow = RowWithID(set2.RoomTabelle, roomID);
    if (!roomRow.IsValid())
        return;
    auto value = [&](const char* field) { return roomRow.Value(QString::fromLatin1(field)); };
    const QString roomName = value("Bauteilname").toString();
    const QVariant zone = value("Zone");
    const QString text = value("Geometrie").toString().trimmed();
    const bool useConstructions = value("UseConstructions").toBool();
    const double height = value("Height").toDouble();
    const int faktor = value("Faktor").isNull() ? 1 : value("Faktor").toInt();
    const int ceilingID = value("CeilingID").toInt();
    const int floorID = value("FloorID").toInt();

    // Reading comes first: a text that cannot give a room leaves every row as it was.
    TQorCadBox box;
    TRoom room;
    bool clockwise = true;
    const bool sketched = useConstructions && !text.isEmpty();
    if (sketched) {
        box.SetText(text);
        room = box.Room();
        if (box.ScrollBox().PolygonCount() > 0)
            clockwise = box.ScrollBox().Polygon(0)->IsClockwise();
    }

    TMemTable& elements = set2.CalcFlaechenTabelle;
    TMemTable& windows = set2.CalcFensterTabelle;
    QSet<int> keep;
    if (sketched) {
        const int count = room.Walls.size();
        for (int i = 0; i < count; ++i) {
            const TWall& w = room.Walls[i];
            const int id = w.Nr > 0 ? w.ID : w.Nr == 0 ? ceilingID : floorID;
            editOrAppend(elements, id);
            keep.insert(IntOf(elements, kID));
            set(elements, QStringLiteral("Zone innen"), zone);
            set(elements, kRoomID, roomID);
            set(elements, kOwned, true);
            if (w.Nr > 0) {
                set(elements, QStringLiteral("Flaeche"), height * w.Length * faktor);
                set(elements, QStringLiteral("HRoom"), room.Height);
                set(elements, QStringLiteral("Bauteiltyp"), w.Typ == 1 ? 6 : 1);
                set(elements, QStringLiteral("Bauteilname"),
                    nameOr(w.Notes, roomName, QStringLiteral(" Wand %1").arg(w.Nr)));
                // Plan coordinates have north up; the room lies left of the stored segment.
                const TDPoint a = w.Points.value(0), b = w.Points.value(1);
                const TDPoint from = clockwise ? b : a, to = clockwise ? a : b;
                const double x1 = from.X, y1 = -from.Y, x2 = to.X, y2 = -to.Y;
                set(elements, QStringLiteral("X1"), x1);
                set(elements, QStringLiteral("Y1"), y1);
                set(elements, QStringLiteral("X2"), x2);
                set(elements, QStringLiteral("Y2"), y2);
                set(elements, QStringLiteral("RoomSortOrder"), clockwise ? count - i : i + 1);
                set(elements, QStringLiteral("Ausrichtung"), RoomWallOrientation(x1, y1, x2, y2));
            } else {
                const bool ceiling = w.Nr == 0;
                set(elements, QStringLiteral("Flaeche"), faktor * round2(w.Area));
                set(elements, QStringLiteral("Bauteiltyp"), value(ceiling ? "CeilingType" : "FloorType"));
                set(elements, QStringLiteral("Neigung"), 0);
                set(elements, QStringLiteral("Bauteilname"),
                    nameOr(value(ceiling ? "CeilingName" : "FloorName").toString(), roomName,
                           ceiling ? QStringLiteral(" Decke") : QStringLiteral(" Boden")));
            }
            elements.Post();
        }
    } else if (!useConstructions) {
        followZone(elements, roomID, QStringLiteral("Zone innen"), zone);
    }
    deleteStale(elements, roomID, keep);

    keep.clear();
    if (sketched) {
        const double H = room.Height;
        for (const TFenestration& f : room.Fenestration) {
            const bool fresh = editOrAppend(windows, f.ID);
            keep.insert(IntOf(windows, kID));
            set(windows, QStringLiteral("Zone Von"), zone);
            set(windows, kRoomID, roomID);
            set(windows, kOwned, true);
            set(windows, QStringLiteral("Flaeche"), f.Area);
            set(windows, QStringLiteral("Faktor"), faktor);
            // Only a new window gets the starting U-value; a later run keeps the user's.
            if (fresh)
                set(windows, QStringLiteral("Uw"), 1.5);
            set(windows, QStringLiteral("Bauteilname"),
                nameOr(f.Notes, roomName, QStringLiteral(" Fenster %1").arg(f.Nr)));
            if (f.Wall > 0) {
                int host = 0;
                for (const TWall& w : room.Walls)
                    if (w.Nr == f.Wall)
                        host = w.ID;
                set(windows, QStringLiteral("BauteilNr"), host);
                set(windows, QStringLiteral("X1"), f.Point2.X);
                set(windows, QStringLiteral("Y1"), H - f.Point2.Y);
                set(windows, QStringLiteral("X2"), f.Point2.X + f.Width);
                set(windows, QStringLiteral("Y2"), H - f.Point2.Y + f.Height);
                set(windows, QStringLiteral("hBr"), H - f.Point2.Y);
                set(windows, QStringLiteral("HFe"), f.Height);
                set(windows, QStringLiteral("xFe"), f.Point1.X);
                set(windows, QStringLiteral("yFe"), QVariant());
            } else {
                set(windows, QStringLiteral("BauteilNr"), ceilingID);
                set(windows, QStringLiteral("X1"), 50000 + f.Point4.X);
                set(windows, QStringLiteral("Y1"), 50000 - f.Point4.Y);
                set(windows, QStringLiteral("X2"), 50000 + f.Point2.X);
                set(windows, QStringLiteral("Y2"), 50000 - f.Point2.Y);
                set(windows, QStringLiteral("hBr"), f.Point2.X - f.Point4.X);
                set(windows, QStringLiteral("HFe"), f.Point4.Y - f.Point2.Y);
                set(windows, QStringLiteral("xFe"), f.Point4.X);
                set(windows, QStringLiteral("yFe"), f.Point4.Y);
            }
            windows.Post();
        }
    } else if (!useConstructions) {
        followZone(windows, roomID, QStringLiteral("Zone Von"), zone);
    }
    deleteStale(windows, roomID, keep);

    // The display tables share the rows of these cursors and show the change themselves.
    if (recalc)
        recalc(variant);
}

void DeleteRoomElements(TProjektDokument& doc, int roomID, int variant)
{
    if (variant < 0 || variant >= VariantCount || !doc.PrjTabellen[variant])
        return;
    TPrjTables2& set2 = *doc.PrjTabellen[variant];
    for (TMemTable* t : {&set2.CalcFlaechenTabelle, &set2.CalcFensterTabelle}) {
        t->First();
        while (!t->Eof()) {
            if (!ownRow(*t, roomID)) {
                t->Next();
            } else if (t->FieldByName(kOwned).AsBoolean()) {
                t->Delete();
                t->First();
            } else {
                t->Edit();
                t->FieldByName(kRoomID).Clear();
                t->Post();
                t->Next();
            }
        }
    }
}
