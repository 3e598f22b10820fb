/*
 * Checks how building components are assigned to a lighting area through TLichtZuordnung, and when
 * an area is refused. The fixture fills the element and area tables of a fresh project directly;
 * the tests then work on the area row that SetUp posted and left current. Both lists are read back
 * through Names, which runs the cursor to the end, so Goto has to place it again before Add or
 * Remove moves a component.
 */
#include "zones/LichtZuordnung.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

QStringList Names(TMemTable& t)
{
    QStringList names;
    for (t.First(); !t.Eof(); t.Next())
        names << t.FieldByName(Q("Bauteilname")).AsString();
    return names;
}

// On a match the cursor stays on that row, ready for the caller's next step; on a miss it ends at
// Eof.
bool Goto(TMemTable& t, const char* name)
{
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(Q("Bauteilname")).AsString() == Q(name))
            return true;
    return false;
}

class LichtZuordnungTest : public ::testing::Test {
protected:
    TProjektDokument doc{prjNWG, QDir::tempPath(), QString()};
    TPrjTables2* set = nullptr;

    void SetUp() override
    {
        doc.NewProject();
        set = doc.PrjTabellen[0].get();
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to use a
        // null set.
        ASSERT_NE(set, nullptr);
        TMemTable& f = set->FlaechenTabelle;
        // Zone 5 has a free wall, a wall of area 8 and a roof of this area 7; zone 6 a free wall.
        Element(f, "Wand Nord", 5, QVariant());
        Element(f, "Wand Ost", 5, 8);
        Element(f, "Dach", 5, 7);
        Element(f, "Wand Zone 6", 6, QVariant());
        Area(7, 5);
    }
    static void Element(TMemTable& f, const char* name, int zone, const QVariant& area)
    {
        f.Append();
        f.FieldByName(Q("Bauteilname")).SetAsString(Q(name));
        f.FieldByName(Q("Zone innen")).SetAsInteger(zone);
        f.FieldByName(Q("Flaeche")).SetAsFloat(10);
        // An empty QVariant leaves the component without an area, which is what makes it free.
        f.FieldByName(Q("BeleuchtungID")).SetValue(area);
        f.Post();
    }
    void Area(int id, int zone)
    {
        TMemTable& b = set->BeleuchtungTabelle;
        b.Append();
        b.FieldByName(Q("ID")).SetAsInteger(id);
        b.FieldByName(Q("Bezeichnung")).SetAsString(Q("Bereich"));
        b.FieldByName(Q("Zone")).SetAsInteger(zone);
        b.Post();
    }
};

} // namespace

TEST_F(LichtZuordnungTest, AnAreaWithoutARealZoneIsRefused)
{
    TMemTable& b = set->BeleuchtungTabelle;
    EXPECT_TRUE(LichtZuordnungHindernis(b).isEmpty());
    b.Edit();
    // One below the first real zone is the nearest value that has to be refused.
    b.FieldByName(Q("Zone")).SetAsInteger(ErsteEchteZone - 1);
    b.Post();
    EXPECT_EQ(LichtZuordnungHindernis(b), Q("Bitte dem Beleuchtungsbereich zuerst eine Zone zuordnen!"));
}

TEST_F(LichtZuordnungTest, ListsHoldTheZonesFreeComponentsAndTheAreasOwn)
{
    TLichtZuordnung z(set->FlaechenTabelle, set->BeleuchtungTabelle);
    // "Wand Ost" bounds another area, "Wand Zone 6" lies in another zone: in neither list.
    EXPECT_EQ(Names(z.Verfuegbar()), QStringList{Q("Wand Nord")});
    EXPECT_EQ(Names(z.Zugeordnet()), QStringList{Q("Dach")});

    ASSERT_TRUE(Goto(z.Verfuegbar(), "Wand Nord"));
    EXPECT_TRUE(z.Add());
    EXPECT_TRUE(Names(z.Verfuegbar()).isEmpty());
    // Wand Nord comes first although it was added later: the expected order is that of the element
    // table, not of assignment.
    EXPECT_EQ(Names(z.Zugeordnet()), (QStringList{Q("Wand Nord"), Q("Dach")}));
    EXPECT_FALSE(z.Add()) << "nothing left to add";

    // Removing both leaves the area without components; they are free again.
    ASSERT_TRUE(Goto(z.Zugeordnet(), "Dach"));
    EXPECT_TRUE(z.Remove());
    ASSERT_TRUE(Goto(z.Zugeordnet(), "Wand Nord"));
    EXPECT_TRUE(z.Remove());
    EXPECT_TRUE(Names(z.Zugeordnet()).isEmpty());
    EXPECT_EQ(Names(z.Verfuegbar()).size(), 2);
    EXPECT_FALSE(z.Remove());

    // The element table itself carries the change.
    TMemTable& f = set->FlaechenTabelle;
    ASSERT_TRUE(Goto(f, "Dach"));
    EXPECT_TRUE(f.FieldByName(Q("BeleuchtungID")).IsNull());
}
