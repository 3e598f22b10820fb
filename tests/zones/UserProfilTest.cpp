#include "zones/UserProfil.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

TEST(DayNightSplit, SunPositionCases)
{
    const struct {
        QTime begin, end;
        int days;
        double latitude;
        int day, night;
    } cases[] = {
        // Office hours: the night share is the time before sunrise in winter.
        {QTime(7, 0), QTime(18, 0), 250, 51, 2532, 218},
        // Over midnight: only the hours between sunrise and sunset inside the usage count by day.
        {QTime(22, 0), QTime(6, 0), 365, 51, 244, 2676},
        {QTime(8, 0), QTime(8, 0), 365, 51, 0, 0},
    };
    for (const auto& c : cases) {
        const TDayNightSplit s = DayNightSplit(c.begin, c.end, c.days, c.latitude);
        const std::string what = c.begin.toString().toStdString() + "-" + c.end.toString().toStdString();
        EXPECT_EQ(s.day, c.day) << what;
        EXPECT_EQ(s.night, c.night) << what;
    }
    const TDayNightSplit office = DayNightSplit(QTime(7, 0), QTime(18, 0), 250, 51);
    EXPECT_NEAR(office.dayExact, 2531.57, 0.01);
    EXPECT_NEAR(office.nightExact, 218.43, 0.01);
    // An end at 0:00 is midnight at the end of the day: 18:00 to 24:00 on 365 days are 2190 hours.
    const TDayNightSplit evening = DayNightSplit(QTime(18, 0), QTime(0, 0), 365, 51);
    EXPECT_NEAR(evening.dayExact + evening.nightExact, 2190, 1e-6);
    EXPECT_GT(evening.nightExact, evening.dayExact);
}

TEST(DayNightSplit, BeyondThePolarCirclesTheHoursStayFinite)
{
    // December at 70° north has no sunrise, June no sunset.
    EXPECT_DOUBLE_EQ(SunriseHourAngle(12, 70), 0);
    EXPECT_DOUBLE_EQ(SunriseHourAngle(6, 70), 180);
    const TDayNightSplit s = DayNightSplit(QTime(7, 0), QTime(18, 0), 250, 70);
    EXPECT_TRUE(std::isfinite(s.dayExact));
    EXPECT_TRUE(std::isfinite(s.nightExact));
    EXPECT_NEAR(s.dayExact + s.nightExact, 11.0 * 250, 1e-6);
    EXPECT_GT(s.night, 0);
}

struct TProfilFixture : ::testing::Test {
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    TProjektDokument doc{prjNWG, AppPaths().TempDir, QString()};
    TMemTable catalogue{S("NutzungTabelle")};

    void SetUp() override
    {
        SetMOutSink([](int, const QString&) {});
        doc.NewProject();
        catalogue.SetFields(ColumnListText(saKatalog, S("UP")));
        catalogue.Open();
        // Test data, not figures of a standard.
        AddProfile("Testbüro", "test_office", 1, QTime(6, 30), 222);
        AddProfile("Testlager", "test_store", 1, QTime(9, 0), 111);
        AddProfile("Eigenes", "", 0, QTime(10, 0), 99);
        Zone().Append();
        Zone().FieldByName(S("ID")).SetAsInteger(10);
        Zone().FieldByName(S("Bezeichnung")).SetAsString(S("Büro"));
        Zone().FieldByName(S("UserProfile")).SetAsString(S("test_office"));
        Zone().Post();
    }
    void TearDown() override { SetMOutSink({}); }
    void AddProfile(const char* name, const char* id, int typ, QTime begin, int days)
    {
        catalogue.Append();
        catalogue.FieldByName(S("Bezeichnung")).SetAsString(S(name));
        catalogue.FieldByName(S("strObjectID")).SetAsString(S(id));
        catalogue.FieldByName(S("Typ")).SetAsInteger(typ);
        catalogue.FieldByName(S("UPBeginNutz")).SetAsTime(begin);
        catalogue.FieldByName(S("UPEndNutz")).SetAsTime(QTime(17, 0));
        catalogue.FieldByName(S("UPAnnualOpDays")).SetAsInteger(days);
        catalogue.FieldByName(S("UPEm")).SetAsInteger(days + 1);
        catalogue.Post();
    }
    TMemTable& Zone() { return doc.PrjTabellen[0]->ZonenTabelle; }
    QString Str(const char* field) { return Zone().FieldByName(S(field)).AsString(); }
    int Int(const char* field) { return Zone().FieldByName(S(field)).AsInteger(); }
};

TEST_F(TProfilFixture, TheStandardProfileIsCopiedOnlyIntoAZoneWithoutOwnProfileAndOnlyWhenTheCatalogueHasIt)
{
    catalogue.Last();  // the table stands on another profile
    EXPECT_TRUE(PrepareUserProfile(catalogue, Zone()));
    Zone().Post();
    EXPECT_EQ(Str("UPUserProfile"), S("Testbüro"));
    EXPECT_EQ(Zone().FieldByName(S("UPBeginNutz")).AsTime(), QTime(6, 30));
    EXPECT_EQ(Int("UPAnnualOpDays"), 222);
    EXPECT_EQ(Int("UPEm"), 223);

    // An own profile stays.
    Zone().Edit();
    Zone().FieldByName(S("UserProfile")).SetAsString(S("test_store"));
    Zone().Post();
    EXPECT_FALSE(PrepareUserProfile(catalogue, Zone()));
    EXPECT_EQ(Int("UPAnnualOpDays"), 222);

    // A standard profile the catalogue lacks copies nothing, not the row the table stands on.
    Zone().Edit();
    Zone().FieldByName(S("UPUserProfile")).SetAsString(QString());
    Zone().FieldByName(S("UserProfile")).SetAsString(S("not_shipped"));
    Zone().Post();
    catalogue.First();
    EXPECT_FALSE(PrepareUserProfile(catalogue, Zone()));
    EXPECT_EQ(Int("UPAnnualOpDays"), 222);
    EXPECT_EQ(Str("UPUserProfile"), QString());
}

TEST_F(TProfilFixture, CopyIntoTheCatalogueAsksRefusesAnEmptyNameAndShowsUnderOwnProfiles)
{
    prompt.Answer(mrYes);
    EXPECT_FALSE(CopyUserProfileToCatalogue(Zone(), catalogue));
    EXPECT_EQ(prompt.AskedTexts(), (QStringList{S("Soll das angegebene Nutzungsprofil\r\nin die Datenbank übernommen werden?"),
                                                S("Das Nutzungsprofil muss einen Namen haben!")}));
    EXPECT_EQ(prompt.Asked()[1].caption, S("Fehler"));
    EXPECT_EQ(catalogue.RecordCount(), 3);

    Zone().Edit();
    Zone().FieldByName(S("UPUserProfile")).SetAsString(S("Mein Profil"));
    Zone().FieldByName(S("UPQifac")).SetAsFloat(7.5);
    Zone().FieldByName(S("UPEndH")).SetAsTime(QTime(20, 15));
    Zone().Post();
    prompt.Clear();
    prompt.Answer(mrNo);
    EXPECT_FALSE(CopyUserProfileToCatalogue(Zone(), catalogue));
    EXPECT_EQ(catalogue.RecordCount(), 3);
    prompt.Answer(mrYes);
    ASSERT_TRUE(CopyUserProfileToCatalogue(Zone(), catalogue));
    ApplyCatalogueTabFilter(catalogue, 0);
    ASSERT_TRUE(catalogue.Locate(S("Bezeichnung"), S("Mein Profil")));
    EXPECT_EQ(UserProfileFields().size(), 29);
    for (const QString& field : UserProfileFields())
        EXPECT_EQ(catalogue.FieldByName(field).AsString(), Zone().FieldByName(field).AsString()) << field.toStdString();
    EXPECT_EQ(catalogue.RecordCount(), 2);  // "Eigenes" and the copy
}

TEST_F(TProfilFixture, TabFiltersShowOwnStandardOrAllProfiles)
{
    const struct {
        int tab;
        const char* filter;
        int rows;
    } cases[] = {{0, "Typ = 0", 1}, {1, "Typ = 1", 2}, {2, "", 3}, {0, "Typ = 0", 1}};
    for (const auto& c : cases) {
        ApplyCatalogueTabFilter(catalogue, c.tab);
        EXPECT_EQ(CatalogueTabFilter(c.tab), S(c.filter));
        EXPECT_EQ(catalogue.RecordCount(), c.rows) << c.tab;
    }
}

TEST_F(TProfilFixture, CloseChecksOfBothKinds)
{
    const struct {
        const char* name;
        QTime beginV, endV, beginH, endH;
        const char* nwg;
        const char* wg;
    } cases[] = {
        {"", QTime(5, 0), QTime(18, 0), QTime(5, 0), QTime(18, 0),
         "Das eingetragenen Nutzungsprofil muss einen Namen haben.",
         "Das eingetragenen Nutzungsprofil muss einen Namen haben."},
        {"P", QTime(19, 0), QTime(18, 0), QTime(5, 0), QTime(18, 0),
         "Das Ende der eingetragenen Betriebszeit RLT liegt vor dem Anfang.",
         "Das Ende der eingetragenen Betriebszeit der WLA liegt vor dem Anfang."},
        {"P", QTime(5, 0), QTime(18, 0), QTime(19, 0), QTime(6, 0),
         "Das Ende der eingetragenen Betriebszeit Heizung liegt vor dem Anfang.",
         "Das Ende der eingetragenen Betriebszeit der Heizung liegt vor dem Anfang."},
        // An end at 0:00 runs to midnight.
        {"P", QTime(19, 0), QTime(0, 0), QTime(19, 0), QTime(0, 0), "", ""},
    };
    for (const auto& c : cases) {
        Zone().Edit();
        Zone().FieldByName(S("UPUserProfile")).SetAsString(S(c.name));
        Zone().FieldByName(S("UPBeginV")).SetAsTime(c.beginV);
        Zone().FieldByName(S("UPEndV")).SetAsTime(c.endV);
        Zone().FieldByName(S("UPBeginH")).SetAsTime(c.beginH);
        Zone().FieldByName(S("UPEndH")).SetAsTime(c.endH);
        EXPECT_EQ(UserProfileCloseError(Zone(), upkNichtwohngebaeude), S(c.nwg));
        EXPECT_EQ(UserProfileCloseError(Zone(), upkWohngebaeude), S(c.wg));
        Zone().Post();
    }
}

TEST_F(TProfilFixture, ResidentialDefaultsReplaceOnlyTheUntouchedProfile)
{
    Zone().Edit();
    Zone().FieldByName(S("UPEm")).SetAsInteger(499);
    Zone().Post();
    EXPECT_FALSE(ApplyResidentialDefaults(Zone()));
    EXPECT_EQ(Int("UPAnnualOpDays"), 250);

    Zone().Edit();
    Zone().FieldByName(S("UPEm")).SetAsInteger(500);
    Zone().Post();
    EXPECT_TRUE(ApplyResidentialDefaults(Zone()));
    EXPECT_EQ(Zone().State(), dsBrowse);
    EXPECT_EQ(Zone().FieldByName(S("UPEndNutz")).AsTime(), QTime(23, 59));
    EXPECT_EQ(Zone().FieldByName(S("UPEndV")).AsTime(), QTime(23, 59));
    EXPECT_EQ(Zone().FieldByName(S("UPBeginH")).AsTime(), QTime(6, 0));
    EXPECT_EQ(Int("UPAnnualOpDays"), 365);
    EXPECT_EQ(Int("UPEm"), 63);
    EXPECT_DOUBLE_EQ(Zone().FieldByName(S("UPAtb")).AsFloat(), 0.15);
    EXPECT_DOUBLE_EQ(Zone().FieldByName(S("UPVa")).AsFloat(), 0.5);
}

TEST_F(TProfilFixture, TheSplitIsWrittenOnlyWhileTheRowIsEdited)
{
    EXPECT_FALSE(WriteDayNightSplit(Zone()));
    Zone().Edit();
    Zone().FieldByName(S("UPBeginNutz")).SetAsTime(QTime(7, 0));
    Zone().FieldByName(S("UPEndNutz")).SetAsTime(QTime(18, 0));
    Zone().FieldByName(S("UPAnnualOpDays")).SetAsInteger(250);
    Zone().FieldByName(S("UPBreite")).SetAsFloat(51);
    EXPECT_TRUE(WriteDayNightSplit(Zone()));
    EXPECT_EQ(Int("UPAnnualOpHoursDay"), 2532);
    EXPECT_EQ(Int("UPAnnualOpHoursNight"), 218);
}

}  // namespace
