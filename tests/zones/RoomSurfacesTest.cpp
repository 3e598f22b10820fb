#include "zones/RoomSurfaces.h"

#include "RoomSketchFixture.h"
#include "model/ProjektDokument.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

constexpr int RoomID = 500;
constexpr int Zone = 7;

class RoomSurfaces : public ::testing::Test {
protected:
    TProjektDokument doc{prjNWG, QDir::tempPath(), QString()};
    TPrjTables2* set = nullptr;
    QList<int> recalculated;

    void SetUp() override
    {
        doc.NewProject();
        set = doc.PrjTabellen[0].get();
        ASSERT_NE(set, nullptr);
        TMemTable& r = set->RoomTabelle;
        r.Append();
        r.FieldByName(QStringLiteral("ID")).SetValue(RoomID);
        r.FieldByName(QStringLiteral("Bauteilname")).SetValue(QStringLiteral("Büro"));
        r.FieldByName(QStringLiteral("Zone")).SetValue(Zone);
        r.FieldByName(QStringLiteral("Geometrie")).SetValue(SampleRoomText());
        r.FieldByName(QStringLiteral("UseConstructions")).SetValue(true);
        r.FieldByName(QStringLiteral("Height")).SetValue(2.5);
        r.FieldByName(QStringLiteral("Faktor")).SetValue(2);
        r.FieldByName(QStringLiteral("CeilingID")).SetValue(200);
        r.FieldByName(QStringLiteral("FloorID")).SetValue(201);
        r.FieldByName(QStringLiteral("CeilingType")).SetValue(12);
        r.FieldByName(QStringLiteral("FloorType")).SetValue(19);
        r.Post();
    }
    void SetRoom(const char* field, const QVariant& value)
    {
        TMemTable& r = set->RoomTabelle;
        ASSERT_TRUE(r.Locate(QStringLiteral("ID"), RoomID));
        r.Edit();
        r.FieldByName(QString::fromLatin1(field)).SetValue(value);
        r.Post();
    }
    void Build()
    {
        BuildRoomSurfacesFromCAD(doc, RoomID, 0, [this](int v) { recalculated.append(v); });
    }
    TMemTable& Elements() { return set->FlaechenTabelle; }
    TMemTable& Windows() { return set->FensterTabelle; }
    static QVariant At(TMemTable& t, int id, const char* field)
    {
        if (!t.Locate(QStringLiteral("ID"), id))
            return QStringLiteral("no row %1").arg(id);
        return t.FieldByName(QString::fromLatin1(field)).Value();
    }
    // A row the user assigned to the room by hand.
    void AddAssigned(TMemTable& t, int id, const char* zoneField)
    {
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetValue(id);
        t.FieldByName(QStringLiteral("Bauteilname")).SetValue(QStringLiteral("von Hand"));
        t.FieldByName(QStringLiteral("Flaeche")).SetValue(3.0);
        t.FieldByName(QStringLiteral("RoomID")).SetValue(RoomID);
        t.FieldByName(QString::fromLatin1(zoneField)).SetValue(3);
        t.Post();
    }
};

TEST_F(RoomSurfaces, TheSketchBecomesWallCeilingFloorAndWindowRowsWithAreasAndOrientations)
{
    Build();
    EXPECT_EQ(Elements().RecordCount(), 6);
    EXPECT_EQ(recalculated, QList<int>{0});
    // The south wall, stored from its end to its start with the room on its left.
    EXPECT_DOUBLE_EQ(At(Elements(), 103, "Flaeche").toDouble(), 20.0);
    EXPECT_EQ(At(Elements(), 103, "Ausrichtung").toInt(), 1);
    EXPECT_DOUBLE_EQ(At(Elements(), 103, "X1").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(At(Elements(), 103, "Y1").toDouble(), -4.0);
    EXPECT_DOUBLE_EQ(At(Elements(), 103, "X2").toDouble(), 5.0);
    EXPECT_EQ(At(Elements(), 103, "RoomSortOrder").toInt(), 4);
    EXPECT_EQ(At(Elements(), 103, "Bauteiltyp").toInt(), 1);
    EXPECT_EQ(At(Elements(), 103, "Bauteilname").toString(), QStringLiteral("Raum Büro Wand 3"));
    EXPECT_DOUBLE_EQ(At(Elements(), 103, "HRoom").toDouble(), 2.5);
    // North, east, west.
    EXPECT_EQ(At(Elements(), 101, "Ausrichtung").toInt(), 8);
    EXPECT_EQ(At(Elements(), 102, "Ausrichtung").toInt(), 4);
    EXPECT_DOUBLE_EQ(At(Elements(), 104, "Flaeche").toDouble(), 15.0);
    EXPECT_EQ(At(Elements(), 104, "Ausrichtung").toInt(), 5);
    EXPECT_EQ(At(Elements(), 101, "RoomSortOrder").toInt(), 6);
    for (int id : {200, 201}) {
        EXPECT_DOUBLE_EQ(At(Elements(), id, "Flaeche").toDouble(), 24.0);
        EXPECT_EQ(At(Elements(), id, "Neigung").toInt(), 0);
        EXPECT_EQ(At(Elements(), id, "Zone innen").toInt(), Zone);
        EXPECT_TRUE(At(Elements(), id, "IsOwnedByRoom").toBool());
    }
    EXPECT_EQ(At(Elements(), 200, "Bauteiltyp").toInt(), 12);
    EXPECT_EQ(At(Elements(), 201, "Bauteiltyp").toInt(), 19);
    EXPECT_EQ(At(Elements(), 200, "Bauteilname").toString(), QStringLiteral("Raum Büro Decke"));
    EXPECT_EQ(At(Elements(), 201, "Bauteilname").toString(), QStringLiteral("Raum Büro Boden"));

    ASSERT_EQ(Windows().RecordCount(), 1);
    EXPECT_DOUBLE_EQ(At(Windows(), 300, "X1").toDouble(), 0.5);
    EXPECT_NEAR(At(Windows(), 300, "Y1").toDouble(), 0.7, 1e-9);
    EXPECT_NEAR(At(Windows(), 300, "hBr").toDouble(), 0.7, 1e-9);
    EXPECT_NEAR(At(Windows(), 300, "X2").toDouble(), 1.7, 1e-9);
    EXPECT_NEAR(At(Windows(), 300, "Y2").toDouble(), 1.7, 1e-9);
    EXPECT_DOUBLE_EQ(At(Windows(), 300, "HFe").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(At(Windows(), 300, "xFe").toDouble(), 0.5);
    EXPECT_TRUE(At(Windows(), 300, "yFe").isNull());
    EXPECT_EQ(At(Windows(), 300, "BauteilNr").toInt(), 103);
    EXPECT_EQ(At(Windows(), 300, "Faktor").toInt(), 2);
    EXPECT_DOUBLE_EQ(At(Windows(), 300, "Uw").toDouble(), 1.5);
    EXPECT_EQ(At(Windows(), 300, "Zone Von").toInt(), Zone);
    EXPECT_EQ(At(Windows(), 300, "Bauteilname").toString(), QStringLiteral("Raum Büro Fenster 1"));
}

TEST_F(RoomSurfaces, ALaterRunUpdatesRowsInPlaceKeepsWhatTheUserSetAndDeletesWhatTheSketchLost)
{
    Build();
    ASSERT_TRUE(Elements().Locate(QStringLiteral("ID"), 103));
    Elements().Edit();
    Elements().FieldByName(QStringLiteral("Zone aussen")).SetValue(2);
    Elements().Post();
    ASSERT_TRUE(Windows().Locate(QStringLiteral("ID"), 300));
    Windows().Edit();
    Windows().FieldByName(QStringLiteral("Uw")).SetValue(1.1);
    Windows().Post();

    SetRoom("Height", 3.0);
    Build();
    EXPECT_EQ(Elements().RecordCount(), 6);
    EXPECT_DOUBLE_EQ(At(Elements(), 103, "Flaeche").toDouble(), 24.0);
    EXPECT_EQ(At(Elements(), 103, "Zone aussen").toInt(), 2);
    // The user's U-value survives; only a new window starts at 1,5.
    EXPECT_DOUBLE_EQ(At(Windows(), 300, "Uw").toDouble(), 1.1);

    SetRoom("Geometrie", SampleRoomText(false));
    Build();
    EXPECT_EQ(Windows().RecordCount(), 0);
    EXPECT_EQ(Elements().RecordCount(), 6);
}

TEST_F(RoomSurfaces, WithoutConstructionsOrSketchTheOwnedRowsGoAndAssignedRowsFollowTheZone)
{
    Build();
    AddAssigned(Elements(), 900, "Zone innen");
    AddAssigned(Windows(), 901, "Zone Von");

    SetRoom("UseConstructions", false);
    Build();
    EXPECT_EQ(Elements().RecordCount(), 1);
    EXPECT_EQ(At(Elements(), 900, "Zone innen").toInt(), Zone);
    EXPECT_EQ(Windows().RecordCount(), 1);
    EXPECT_EQ(At(Windows(), 901, "Zone Von").toInt(), Zone);

    SetRoom("UseConstructions", true);
    Build();
    EXPECT_EQ(Elements().RecordCount(), 7);
    SetRoom("Geometrie", QVariant());
    Build();
    EXPECT_EQ(Elements().RecordCount(), 1);
    EXPECT_EQ(Windows().RecordCount(), 1);
}

TEST_F(RoomSurfaces, AnUnreadableTextRaisesBeforeAnyRowIsTouched)
{
    Build();
    SetRoom("Geometrie", QStringLiteral("[Room]\r\nHeight=2,5\r\n"));
    EXPECT_THROW(Build(), EConvertError);
    EXPECT_EQ(Elements().RecordCount(), 6);
    EXPECT_EQ(Windows().RecordCount(), 1);
}

TEST_F(RoomSurfaces, NamesComeFromTheNotesOrFitTheFieldAndInnerWallsAreType6)
{
    TQorCadBox box;
    DrawSampleRoom(box);
    TQorPolygon* poly = box.ScrollBox().Polygon(0);
    poly->GetLineByIdx(0)->SetNotes(QStringLiteral("  Flurwand  "));
    poly->GetLineByIdx(1)->SetIsOuterWall(false);
    SetRoom("Geometrie", box.Text());
    const QString longName = QString(60, QLatin1Char('x'));
    SetRoom("Bauteilname", longName);
    SetRoom("CeilingName", QStringLiteral(" Flachdach "));
    Build();
    EXPECT_EQ(At(Elements(), 101, "Bauteilname").toString(), QStringLiteral("Flurwand"));
    EXPECT_EQ(At(Elements(), 102, "Bauteiltyp").toInt(), 6);
    EXPECT_EQ(At(Elements(), 200, "Bauteilname").toString(), QStringLiteral("Flachdach"));
    const QString wall3 = At(Elements(), 103, "Bauteilname").toString();
    const QString wall4 = At(Elements(), 104, "Bauteilname").toString();
    EXPECT_EQ(wall3.size(), 60);
    EXPECT_TRUE(wall3.endsWith(QStringLiteral(" Wand 3")));
    EXPECT_TRUE(wall4.endsWith(QStringLiteral(" Wand 4")));
}

TEST_F(RoomSurfaces, DeletingTheRoomDeletesOwnedRowsAndReleasesAssignedOnes)
{
    Build();
    AddAssigned(Elements(), 900, "Zone innen");
    AddAssigned(Windows(), 901, "Zone Von");
    DeleteRoomElements(doc, RoomID, 0);
    EXPECT_EQ(Elements().RecordCount(), 1);
    EXPECT_TRUE(At(Elements(), 900, "RoomID").isNull());
    EXPECT_EQ(Windows().RecordCount(), 1);
    EXPECT_TRUE(At(Windows(), 901, "RoomID").isNull());
}

TEST(RoomWallOrientation, EachEighthOfTheCircleNamesItsCompassCode)
{
    const struct {
        double dx, dy;
        int code;
    } cases[] = {{1, 0, 1},  {1, 1, 2},  {0, 1, 4},  {-1, 1, 7}, {-1, 0, 8},
                 {-1, -1, 6}, {0, -1, 5}, {1, -1, 3}, {1, 0.4142, 1}, {1, 0.4143, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(RoomWallOrientation(0, 0, c.dx, c.dy), c.code) << c.dx << " " << c.dy;
}

}  // namespace
