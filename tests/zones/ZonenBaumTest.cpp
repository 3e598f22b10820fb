#include "zones/ZonenBaum.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"

#include <QDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using TWerte = std::initializer_list<std::pair<const char*, QVariant>>;

void Add(TMemTable& t, TWerte werte)
{
    t.Append();
    for (const auto& [feld, wert] : werte)
        t.FieldByName(QString::fromUtf8(feld)).SetValue(wert);
    t.Post();
}

QString Q(const char* s) { return QString::fromUtf8(s); }

const TBaumKnoten* Kind(const TBaumKnoten& k, const char* text)
{
    for (const TBaumKnoten& c : k.kinder)
        if (c.texte.value(0) == Q(text))
            return &c;
    return nullptr;
}

QStringList Namen(const std::vector<TBaumKnoten>& knoten)
{
    QStringList namen;
    for (const TBaumKnoten& k : knoten)
        namen.append(k.texte.value(0));
    return namen;
}

class ZonenBaumTest : public ::testing::Test {
protected:
    explicit ZonenBaumTest(TPrjMode mode = prjNWG) : doc(mode, QDir::tempPath(), QString()) {}
    void SetUp() override
    {
        doc.NewProject();
        set = doc.PrjTabellen[0].get();
        ASSERT_NE(set, nullptr);
        q.tabellen = set;
        // A new dwelling project comes with a zone of its own.
        TMemTable& zonen = set->ZonenTabelle;
        while (!zonen.IsEmpty()) {
            zonen.First();
            zonen.Delete();
        }
        q.wohngebaeude = doc.PrjMode == prjWG;
        Add(profile, {{"strObjectID", Q("up01")}, {"strName", Q("Einzelbüro")}});
    }
    TProjektDokument doc;
    TPrjTables2* set = nullptr;
    TZonenBaumQuelle q;
    TMemTable profile{Q("tblUserProfiles")};

    struct TProfilTabelle {
        TProfilTabelle(TMemTable& t)
        {
            t.SetFields(Q("`strObjectID` text 40; `strName` text 80;"));
            t.Open();
        }
    } profilTabelle{profile};
};

class WohnZonenBaumTest : public ZonenBaumTest {
protected:
    WohnZonenBaumTest() : ZonenBaumTest(prjWG) {}
};

TEST_F(ZonenBaumTest, AVariantWithoutZonesGivesAnEmptyTreeAndAFooterOfNoZones)
{
    const auto baum = ZonenBaum(q);
    EXPECT_TRUE(baum.empty());
    const QStringList footer = ZonenBaumFooter(baum);
    EXPECT_EQ(footer[tlBezeichnung], Q("0 Zonen"));
    EXPECT_EQ(footer[tlVe], Q("0,0 m³"));
    EXPECT_EQ(footer[tlAngf], Q("0,0 m²"));
}

TEST_F(WohnZonenBaumTest, AirVolumeFollowsTheStoreysOrTheZonesOwnInput)
{
    Add(set->ZonenTabelle, {{"ID", 4}, {"Bezeichnung", Q("Wohnen")}, {"Volumen", 1000.0}, {"LVolumen", 555.0}});
    const struct {
        int ng;
        bool eigenes;
        const char* v;
    } faelle[] = {{4, false, "800,0"}, {3, false, "760,0"}, {0, false, "760,0"}, {3, true, "555,0"}};
    for (const auto& f : faelle) {
        q.vollgeschosse = f.ng;
        q.luftvolumenEingegeben = f.eigenes;
        const auto baum = ZonenBaum(q);
        ASSERT_EQ(baum.size(), 1u);
        EXPECT_EQ(baum[0].texte[tlV], Q(f.v)) << f.ng << " " << f.eigenes;
        EXPECT_EQ(ZonenBaumFooter(baum)[tlV], Q(f.v) + Q(" m³"));
    }
}

TEST_F(WohnZonenBaumTest, ServiceIconsOfDwellingsFollowHeatingAndTheVentilationSystem)
{
    const struct {
        int statisch, lueftung;
        int h, tw, rlt, k;
    } faelle[] = {
        {0, 4, 0, 0, 0, 0}, {1, 4, 1, 2, 0, 0}, {3, 3, 1, 2, 3, 4}, {2, 0, 0, 0, 3, 0},
    };
    int id = 4;
    for (const auto& f : faelle)
        Add(set->ZonenTabelle, {{"ID", id++}, {"Bezeichnung", Q("Z")}, {"StaticSystem", f.statisch},
                                {"VentilationType", f.lueftung}});
    const auto baum = ZonenBaum(q);
    ASSERT_EQ(baum.size(), std::size(faelle));
    for (std::size_t i = 0; i < baum.size(); ++i) {
        const auto& b = baum[i].bilder;
        EXPECT_EQ(b[tlH], faelle[i].h) << i;
        EXPECT_EQ(b[tlTW], faelle[i].tw) << i;
        EXPECT_EQ(b[tlRLT], faelle[i].rlt) << i;
        EXPECT_EQ(b[tlK], faelle[i].k) << i;
    }
    // Dwellings have no rooms and no lighting areas below their zones.
    EXPECT_EQ(Kind(baum[0], "enthaltene Räume"), nullptr);
    EXPECT_EQ(Kind(baum[0], "Beleuchtungsbereiche"), nullptr);
}

TEST_F(ZonenBaumTest, ServiceIconsOfNonResidentialZones)
{
    const struct {
        int statisch, luft;
        const char* warmwasser;
        bool eigenesProfil;
        bool fremd;
        int h, tw, rlt, k;
    } faelle[] = {
        {0, 0, "dhw00_NoDemand", false, false, 0, 0, 0, 0},
        {0, 0, "dhw00_NoDemand", true, false, 0, 2, 0, 0},
        {1, 0, "dhw01", false, false, 1, 2, 0, 0},
        {2, 1, "dhw01", false, true, 0, 5, 3, 4},
        {0, 2, "dhw00_NoDemand", false, false, 1, 0, 3, 0},
        {3, 3, "dhw01", false, true, 1, 5, 3, 4},
    };
    int id = 4;
    for (const auto& f : faelle) {
        Add(set->ZonenTabelle, {{"ID", id}, {"Bezeichnung", Q("Z")}, {"StaticSystem", f.statisch},
                                {"AirConditioning", f.luft}, {"DHWProfile", Q(f.warmwasser)},
                                {"UseDHWProfile", f.eigenesProfil}, {"DHWIsCoveredID", f.fremd ? 99 : id}});
        ++id;
    }
    const auto baum = ZonenBaum(q);
    ASSERT_EQ(baum.size(), std::size(faelle));
    for (std::size_t i = 0; i < baum.size(); ++i) {
        const auto& b = baum[i].bilder;
        EXPECT_EQ(b[tlH], faelle[i].h) << i;
        EXPECT_EQ(b[tlTW], faelle[i].tw) << i;
        EXPECT_EQ(b[tlRLT], faelle[i].rlt) << i;
        EXPECT_EQ(b[tlK], faelle[i].k) << i;
    }
}

TEST_F(ZonenBaumTest, ProfileNameIsTheUsersOrTheStandardsAndTheSimplifiedModeLeavesProfileAndIconsEmpty)
{
    q.nutzungsprofile = &profile;
    Add(set->ZonenTabelle, {{"ID", 4}, {"Bezeichnung", Q("A")}, {"UserProfile", Q("up01")}, {"StaticSystem", 1}});
    Add(set->ZonenTabelle, {{"ID", 5}, {"Bezeichnung", Q("B")}, {"UseUserProfile", true},
                            {"UPUserProfile", Q("Labor")}, {"UserProfile", Q("up01")}});
    auto baum = ZonenBaum(q);
    ASSERT_EQ(baum.size(), 2u);
    EXPECT_EQ(baum[0].texte[tlUserProfile], Q("Einzelbüro"));
    EXPECT_EQ(baum[1].texte[tlUserProfile], Q("Labor (benutzerdefiniert)"));

    q.nwgVereinfacht = true;
    baum = ZonenBaum(q);
    EXPECT_EQ(baum[0].texte[tlUserProfile], QString());
    EXPECT_EQ(baum[0].bilder[tlH], -1);
    EXPECT_EQ(baum[0].bilder[tlTW], -1);
}

TEST_F(ZonenBaumTest, OnlyRoomsWithGeometryAddToTheirZoneAndTheFooterSumsZoneNodesOnly)
{
    SetThousandSeparator(QLatin1Char('.'));
    Add(set->ZonenTabelle, {{"ID", 4}, {"Bezeichnung", Q("Büro")}, {"Volumen", 1000.0}, {"LVolumen", 800.0},
                            {"ANGF", 300.0}, {"Wohnflaeche", 0.0}});
    Add(set->ZonenTabelle, {{"ID", 5}, {"Bezeichnung", Q("Lager")}, {"Volumen", 200.0}, {"LVolumen", 150.0},
                            {"ANGF", 50.0}});
    Add(set->RoomTabelle, {{"ID", 20}, {"Bauteilname", Q("R1")}, {"Zone", 4}, {"UseGeometry", true},
                           {"Volumen", 250.56}, {"LVolumen", 200.0}, {"ANGF", 80.0}});
    Add(set->RoomTabelle, {{"ID", 21}, {"Bauteilname", Q("R2")}, {"Zone", 4}, {"UseGeometry", false},
                           {"Volumen", 999.0}, {"LVolumen", 999.0}, {"ANGF", 999.0}});
    const auto baum = ZonenBaum(q);
    SetThousandSeparator(QChar());
    ASSERT_EQ(baum.size(), 2u);
    const TBaumKnoten& buero = baum[0];
    EXPECT_EQ(buero.art, 1);
    EXPECT_EQ(buero.wert.toInt(), 4);
    EXPECT_EQ(buero.texte[tlIsZone], Q("1"));
    EXPECT_EQ(buero.texte[tlVe], Q("1.250,6"));
    EXPECT_EQ(buero.texte[tlV], Q("1.000,0"));
    EXPECT_EQ(buero.texte[tlAngf], Q("380,0"));
    const TBaumKnoten* raeume = Kind(buero, "enthaltene Räume");
    ASSERT_NE(raeume, nullptr);
    ASSERT_EQ(raeume->kinder.size(), 2u);
    EXPECT_EQ(raeume->kinder[0].texte[tlVe], Q("250,6"));
    EXPECT_EQ(raeume->kinder[1].texte[tlVe], QString());
    EXPECT_EQ(raeume->art, 0);
    EXPECT_FALSE(raeume->wert.isValid());

    // The room rows below a zone are not counted again.
    const QStringList footer = ZonenBaumFooter(baum);
    EXPECT_EQ(footer[tlBezeichnung], Q("2 Zonen"));
    EXPECT_EQ(footer[tlVe], Q("1450,6") + Q(" m³"));
    EXPECT_EQ(footer[tlV], Q("1150,0 m³"));
    EXPECT_EQ(footer[tlAngf], Q("430,0 m²"));
}

TEST_F(ZonenBaumTest, ElementsWindowsLightingAreasAndSystemsHangBelowTheirZone)
{
    Add(set->ZonenTabelle, {{"ID", 4}, {"Bezeichnung", Q("Büro")}});
    Add(set->ZonenTabelle, {{"ID", 5}, {"Bezeichnung", Q("Lager")}});
    Add(set->FlaechenTabelle, {{"ID", 30}, {"Bauteilname", Q("AW Süd")}, {"Flaeche", 20.456}, {"Zone innen", 4},
                               {"BeleuchtungID", 60}});
    Add(set->FlaechenTabelle, {{"ID", 31}, {"Bauteilname", Q("AW Lager")}, {"Flaeche", 5.0}, {"Zone innen", 5}});
    Add(set->FensterTabelle, {{"ID", 40}, {"Bauteilname", Q("F1")}, {"Flaeche", 2.5}, {"BauteilNr", 30}});
    Add(set->BeleuchtungTabelle, {{"ID", 60}, {"Bezeichnung", Q("Bereich 1")}, {"Flaeche", 12.0}, {"Zone", 4}});
    Add(set->EnergieTabelle, {{"ID", 70}, {"Typ", 3}, {"Funktion", 3}, {"Zone", 4}, {"Bezeichnung", Q("HK 1")},
                              {"UDeckung", 60}});
    Add(set->EnergieTabelle, {{"ID", 71}, {"Typ", 3}, {"Funktion", 3}, {"Zone", 4}, {"Bezeichnung", Q("HK 2")},
                              {"UDeckung", 40}});
    Add(set->EnergieTabelle, {{"ID", 72}, {"Typ", 3}, {"Funktion", 1}, {"Zone", 4}, {"Bezeichnung", Q("Kessel")},
                              {"UDeckung", 100}});
    const auto baum = ZonenBaum(q);
    ASSERT_EQ(baum.size(), 2u);
    const TBaumKnoten& buero = baum[0];
    EXPECT_EQ(Namen(buero.kinder),
              QStringList({Q("enthaltene Räume"), Q("Bauteile und Fenster"), Q("Beleuchtungsbereiche"), Q("Technik")}));
    const TBaumKnoten* bauteile = Kind(buero, "Bauteile und Fenster");
    EXPECT_EQ(bauteile->texte[tlInfo], Q("A [m²]"));
    ASSERT_EQ(bauteile->kinder.size(), 1u);
    EXPECT_EQ(bauteile->kinder[0].texte[tlInfo], Q("20,46"));
    ASSERT_EQ(bauteile->kinder[0].kinder.size(), 1u);
    EXPECT_EQ(bauteile->kinder[0].kinder[0].texte[0], Q("F1"));
    EXPECT_EQ(bauteile->kinder[0].kinder[0].texte[tlInfo], Q("2,50"));

    const TBaumKnoten* licht = Kind(buero, "Beleuchtungsbereiche");
    ASSERT_EQ(licht->kinder.size(), 1u);
    EXPECT_EQ(licht->kinder[0].texte[tlInfo], Q("12,00"));
    EXPECT_EQ(Namen(licht->kinder[0].kinder), QStringList{Q("AW Süd")});

    const TBaumKnoten* technik = Kind(buero, "Technik");
    EXPECT_EQ(technik->texte[tlInfo], Q("Deckung [%]"));
    EXPECT_EQ(Namen(technik->kinder),
              QStringList({Q("Trinkwassererwärmung"), Q("Lüftung"), Q("Heizung"), Q("Kälte")}));
    const TBaumKnoten& heizung = technik->kinder[2];
    EXPECT_EQ(heizung.texte[tlInfo], Q("100 %"));
    EXPECT_EQ(Namen(heizung.kinder), QStringList({Q("HK 1"), Q("HK 2")}));
    EXPECT_EQ(heizung.kinder[0].texte[tlInfo], Q("60 %"));
    EXPECT_EQ(technik->kinder[0].texte[tlInfo], Q("0 %"));

    EXPECT_EQ(Namen(Kind(baum[1], "Bauteile und Fenster")->kinder), QStringList{Q("AW Lager")});
}

// --- Lighting tree ---------------------------------------------------------------------------

class BeleuchtungBaumTest : public ZonenBaumTest {
protected:
    void SetUp() override
    {
        ZonenBaumTest::SetUp();
        Add(set->ZonenTabelle, {{"ID", 4}, {"Bezeichnung", Q("Büro")}});
        Add(set->ZonenTabelle, {{"ID", 5}, {"Bezeichnung", Q("Büro")}});
        Add(set->ZonenTabelle, {{"ID", 6}, {"Bezeichnung", Q("Halle")}});
        Add(set->RoomTabelle, {{"ID", 20}, {"Bauteilname", Q("R1")}, {"Zone", 4}, {"ANGF", 12.5}});
        Add(set->BeleuchtungTabelle, {{"ID", 50}, {"Bezeichnung", Q("Nord")}, {"Zone", 4}, {"Flaeche", 30.0}});
        Add(set->BeleuchtungTabelle, {{"ID", 51}, {"Bezeichnung", Q("Flur")}, {"Zone", 4}, {"OperationMode", 3},
                                      {"RoomID", 20}, {"Flaeche", 99.0}});
        Add(set->BeleuchtungTabelle, {{"ID", 52}, {"Bezeichnung", Q("Ecke")}, {"Zone", 5}, {"OperationMode", 3},
                                      {"RoomID", 77}});
        Add(set->BeleuchtungTabelle, {{"ID", 53}, {"Bezeichnung", Q("Alt")}, {"Zone", 42}, {"Flaeche", 1.0}});
        Add(set->FlaechenTabelle, {{"ID", 30}, {"Bauteilname", Q("AW")}, {"Flaeche", 1.0}, {"Ausrichtung", 2}, {"BeleuchtungID", 50}});
        Add(set->FlaechenTabelle, {{"ID", 31}, {"Bauteilname", Q("Dach")}, {"Flaeche", 1.0}, {"Ausrichtung", 0}, {"BeleuchtungID", 50}});
    }
};

TEST_F(BeleuchtungBaumTest, AreasGroupByZoneIDSortedByNameWithTheirElements)
{
    const auto baum = BeleuchtungBaum(*set, std::nullopt);
    // Zones in the order of their first area by name: "Alt" (no zone), "Ecke" (5), "Flur" (4).
    ASSERT_EQ(Namen(baum), QStringList({Q("Zone (kein)"), Q("Zone Büro"), Q("Zone Büro")}));
    const TBaumKnoten& zone4 = baum[2];
    EXPECT_EQ(zone4.wert.toInt(), 4);
    EXPECT_EQ(zone4.art, 0);
    EXPECT_FALSE(zone4.aktiv);
    EXPECT_EQ(baum[1].wert.toInt(), 5);
    EXPECT_EQ(Namen(baum[1].kinder), QStringList{Q("Ecke")});
    EXPECT_EQ(baum[0].kinder[0].texte[tlLightFlaeche], Q("1,00"));

    ASSERT_EQ(Namen(zone4.kinder), QStringList({Q("Flur"), Q("Nord")}));
    const TBaumKnoten& flur = zone4.kinder[0];
    EXPECT_EQ(flur.texte[tlLightFlaeche], Q("12,50"));  // the room's net floor area
    EXPECT_EQ(flur.art, 1);
    EXPECT_TRUE(flur.aktiv);
    EXPECT_EQ(flur.texte[tlLightID], Q("51"));
    EXPECT_EQ(baum[1].kinder[0].texte[tlLightFlaeche], Q("0,00"));  // its room is gone

    const TBaumKnoten& nord = zone4.kinder[1];
    ASSERT_EQ(nord.kinder.size(), 2u);
    EXPECT_EQ(nord.kinder[0].texte, QStringList({Q("AW"), Q("SO"), QString(), Q("30"), Q("2")}));
    EXPECT_EQ(nord.kinder[1].texte[tlLightOri], Q("hori."));
    EXPECT_FALSE(nord.kinder[0].aktiv);
    EXPECT_EQ(nord.kinder[0].wert.toInt(), 30);
}

TEST_F(BeleuchtungBaumTest, TheZoneFilterNamesAZoneOrNone)
{
    const TMemTable& lookup = set->ZonenLookup1;
    EXPECT_EQ(ZFilterItems(lookup), QStringList({Q("(kein)"), Q("Büro"), Q("Büro"), Q("Halle")}));
    EXPECT_EQ(ZFilterZone(Q("(kein)"), lookup), std::nullopt);
    EXPECT_EQ(ZFilterZone(QString(), lookup), std::nullopt);
    EXPECT_EQ(ZFilterZone(Q("Halle"), lookup), 6);
    EXPECT_EQ(ZFilterZone(Q("Gelöscht"), lookup), std::nullopt);

    const auto halle = BeleuchtungBaum(*set, 6);
    EXPECT_TRUE(halle.empty());
    const auto buero = BeleuchtungBaum(*set, 4);
    ASSERT_EQ(buero.size(), 1u);
    EXPECT_EQ(Namen(buero[0].kinder), QStringList({Q("Flur"), Q("Nord")}));
}

TEST(AusrichtungKurz, TheTenCodesAndOutside)
{
    QStringList texte;
    for (int code = -1; code <= 10; ++code)
        texte.append(AusrichtungKurz(code));
    EXPECT_EQ(texte, QStringList({QString(), Q("hori."), Q("S"), Q("SO"), Q("SW"), Q("O"), Q("W"), Q("NW"), Q("NO"),
                                  Q("N"), Q("keine"), QString()}));
}

}  // namespace
