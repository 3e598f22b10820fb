// The certificate workflow on a project document: the checks before a certificate in their
// order, the certificate state a preview and a registration leave, the two archives, and the
// deletion. Project values, results and the postcode rows are test data.

#include "certificate/EAWAblauf.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Converts at run time, so it also takes char pointers from the case tables, which QStringLiteral
// could not. The umlauts in field names and messages depend on the UTF-8 conversion.
#define Q(text) QString::fromUtf8(text)

// A project that passes the checks as it stands. A test breaks one or more values and expects the
// matching message, so a default changed here shifts the starting point of every case below.
struct TProjekt {
    QTemporaryDir temp;
    // Built from temp.path(), so temp has to stay declared above it: members are initialised in
    // declaration order. For the same reason the directory is removed only after the document is
    // gone.
    TProjektDokument doc{prjWG, temp.path() + QLatin1Char('/'), QString()};
    TMemTable plz;

    TProjekt()
    {
        doc.NewProject();
        doc.Modus = modeGEG;
        doc.Optionen.GEGMode = 7;  // no date or renewable-energy rule of a law version
        doc.strLawVersion = Q("GModG 2027");
        TPCommonDaten& r = doc.PResultsData[0];
        // Well above the 0.05 that the "no demand" case uses to be refused.
        r.Qe = 120;
        r.NachweisGEG = true;
        // The legal date lies between the earliest accepted day, 01.01.2017, and the fixed test
        // time. The issue date stays null, so neither the hint about a distant date nor the
        // earliest date of a law version comes into play.
        Set({{"Straße", Q("Chausseestr. 1")}, {"PLZ", Q("10115")}, {"Ort", Q("Berlin")}, {"Baujahr", 1961},
             {"BjAnlage", 2004}, {"EAW_Date_Jur", QDateTime(QDate(2024, 1, 1), QTime())}, {"Anlass", 1}, {"AnzWE", 2},
             {"EAW_Date", QVariant()}});
        plz.SetFields(Q("`Postleitzahl` int; `Bundesland` int"));
        plz.Open();
        // The field is an integer, so postcode 01067 is stored as 1067. The case with the leading
        // zero passes only if the text is looked up by its number.
        for (int code : {10115, 1067}) {
            plz.Append();
            plz.FieldByName(Q("Postleitzahl")).SetAsInteger(code);
            plz.FieldByName(Q("Bundesland")).SetAsInteger(code == 10115 ? 6 : 3);
            plz.Post();
        }
    }
    // Edits and posts in one step, so the table is back in browse state before the code under test
    // runs. Fields not named keep their values, and an empty QVariant makes a field null.
    void Set(std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        TMemTable& t = doc.PTabellen->ProjektTabelle;
        TProjektDokument::KbmEdit(t);
        for (const auto& [name, value] : values)
            t.FieldByName(QString::fromUtf8(name)).SetValue(value);
        t.Post();
    }
    TField& F(const char* name) { return doc.PTabellen->ProjektTabelle.FieldByName(QString::fromUtf8(name)); }
    // The time is a fixed parameter, so the date rules give the same result on whatever day the
    // tests run. The check is not purely reading: it can fill in a null reason, which makes a used
    // project unfit for the next case.
    QString Check(const QDateTime& now = QDateTime(QDate(2027, 3, 1), QTime(12, 0)))
    {
        return CheckEAWPreconditions(doc, &plz, now);
    }
};

// Each row changes a passing project and names the start of the refusal it expects. A row that
// breaks two rules at once fixes which of the two is checked first.
TEST(EAWPreconditions, TheChecksInTheirOrder)
{
    const struct {
        const char* name;
        std::function<void(TProjekt&)> change;
        const char* message;  // the start of the refusal; empty: passes
    } cases[] = {
        {"complete project", [](TProjekt&) {}, ""},
        {"free mode before the address",
         [](TProjekt& p) {
             // Both the mode and the street are wrong here. The mode message has to win, which
             // puts the mode check before the address check.
             p.doc.Modus = modeFree;
             p.Set({{"Straße", QString()}});
         },
         "In der \"freien Berechnung\""},
        {"component proof", [](TProjekt& p) { p.doc.Modus = modeElementsKfW; }, "Im Berechnungsmodus \"Bauteilnachweis\""},
        {"funding mode", [](TProjekt& p) { p.doc.Modus = modeKfW; }, "Im Berechnungsmodus \"BEG-Effizienzhaus\""},
        {"no demand", [](TProjekt& p) { p.doc.PResultsData[0].Qe = 0.05f; }, "Es wurde noch kein Energiebedarf"},
        {"four-digit postcode with a blank", [](TProjekt& p) { p.Set({{"PLZ", Q("1011 ")}}); },
         "Für den Energieausweis muss die Gebäudeadresse"},
        {"five digits with a leading zero, in the table", [](TProjekt& p) { p.Set({{"PLZ", Q("01067")}}); }, ""},
        {"five digits not in the table", [](TProjekt& p) { p.Set({{"PLZ", Q("99999")}}); },
         "Für die Ausstellung des Energieausweises muss eine gültige Zustellpostleitzahl"},
        {"postcode not a number", [](TProjekt& p) { p.Set({{"PLZ", Q("1O115")}}); }, "Für die Ausstellung"},
        {"no years at all", [](TProjekt& p) { p.Set({{"Baujahr", QVariant()}}); }, "Für den Energieausweis muss die Gebäudeadresse"},
        {"year 1150 with a text", [](TProjekt& p) { p.Set({{"Baujahr", 1150}, {"BJGebaeude", Q("um 1150")}}); }, ""},
        {"year 1150 without a text", [](TProjekt& p) { p.Set({{"Baujahr", 1150}}); },
         "Für den Energieausweis muss ein sinnvoller Wert für das Baujahr Gebäude"},
        {"system year 0 with a text", [](TProjekt& p) { p.Set({{"BjAnlage", 0}, {"BjWaermeerzeuger", Q("2004")}}); },
         "Für den Energieausweis muss ein sinnvoller Wert für Baujahr Technik"},
        {"legal date 31.12.2016", [](TProjekt& p) { p.Set({{"EAW_Date_Jur", QDateTime(QDate(2016, 12, 31), QTime())}}); },
         "Das Datum für die \"Rechtsgrundlage\""},
        {"legal date 01.01.2017", [](TProjekt& p) { p.Set({{"EAW_Date_Jur", QDateTime(QDate(2017, 1, 1), QTime())}}); }, ""},
        {"legal date null", [](TProjekt& p) { p.Set({{"EAW_Date_Jur", QVariant()}}); }, "Das Datum für die \"Rechtsgrundlage\""},
        {"existing building under GEG 2024",
         [](TProjekt& p) {
             // The test time, 01.03.2027, is after 29.07.2026, so law version 5 is no longer
             // accepted for an existing building.
             p.doc.Modus = modeExistingBuilding;
             p.doc.Optionen.GEGMode = 5;
         },
         "Ein Energieausweis für bestehende Gebäude muss ab 29.07.2026"},
        {"existing building under GModG 2026 goes on to the reason",
         [](TProjekt& p) {
             // Version 6 gets past the refusal above and stops at the default reason 1. The
             // message still says GModG 2027 because it uses strLawVersion, which a change of
             // GEGMode alone does not touch.
             p.doc.Modus = modeExistingBuilding;
             p.doc.Optionen.GEGMode = 6;
         },
         "Der Energieausweis ohne Nachweis nach GModG 2027 ist nur möglich"},
        {"consumption certificate without values",
         [](TProjekt& p) {
             // Reason 1 is refused for an existing building, as the row above shows. Reason 3
             // takes that refusal out of the way, so the missing consumption values are what
             // remains.
             p.doc.Modus = modeExistingBuilding;
             p.doc.Optionen.EAWVerbrauch = true;
             p.Set({{"Anlass", 3}});
         },
         "Die Daten für den Energieverbrauchsausweis"},
        {"proof not met", [](TProjekt& p) { p.doc.PResultsData[0].NachweisGEG = false; },
         "Die Anzeige des Energieausweis ist nur möglich, wenn der Nachweis nach GModG 2027"},
        {"new building with reason 3", [](TProjekt& p) { p.Set({{"Anlass", 3}}); },
         "Der Energieausweis mit Nachweis nach GModG 2027 für Neubauten"},
        {"alteration with reason 1", [](TProjekt& p) { p.doc.Optionen.Aenderung = true; },
         "Der Energieausweis mit Nachweis nach GModG 2027 für umgebaute Gebäude"},
        {"GModG 2026 issued before 29.07.2026",
         [](TProjekt& p) {
             // One day before the first permitted date. It is also months away from the test time,
             // but that alone gives only a hint and no refusal.
             p.doc.Optionen.GEGMode = 6;
             p.Set({{"EAW_Date", QDateTime(QDate(2026, 7, 28), QTime())}});
         },
         "Der Energieausweis für das GModG 2026 kann nur mit Datum ab dem 29.07.2026"},
        {"GEG 2024 without the 65 % rule met",
         [](TProjekt& p) {
             // The results ask for the 65 % rule and nothing meets it. The next row differs only
             // in the lump-sum flag, which is enough to pass.
             p.doc.Optionen.GEGMode = 5;
             p.doc.PResultsData[0].b65EERequired = true;
         },
         "Der Energieausweis ist nur möglich, wenn der Nachweis der 65 %"},
        {"GEG 2024 with the lump-sum option",
         [](TProjekt& p) {
             p.doc.Optionen.GEGMode = 5;
             p.doc.PResultsData[0].b65EERequired = true;
             p.doc.PResultsData[0].b65EEPauschal = true;
         },
         ""},
        {"law version 7 issued long ago", [](TProjekt& p) { p.Set({{"EAW_Date", QDateTime(QDate(2020, 1, 1), QTime())}}); }, ""},
        {"non-residential without category",
         [](TProjekt& p) {
             p.doc.PrjMode = prjNWG;
             p.Set({{"Gebaeudetyp", QString()}});
         },
         "Für das Nichtwohngebäude muss eine gültige Gebäudekategorie"},
        {"no dwellings", [](TProjekt& p) { p.Set({{"AnzWE", 0}}); }, "Für den Energieausweis muss die Anzahl der Wohneinheiten"},
    };
    for (const auto& c : cases) {
        // A new project for each row, since both the change and the check itself can write to it.
        TProjekt p;
        c.change(p);
        const QString got = p.Check();
        // Each text starts with the empty text, so startsWith would accept any refusal for a
        // passing row. Those rows need the explicit test for an empty result.
        if (QString::fromUtf8(c.message).isEmpty())
            EXPECT_TRUE(got.isEmpty()) << c.name << ": " << got.toStdString();
        else
            EXPECT_TRUE(got.startsWith(Q(c.message))) << c.name << ": " << got.toStdString();
    }
}

TEST(EAWPreconditions, NullReasonOfANewBuildingBecomesOne)
{
    TProjekt p;
    p.Set({{"Anlass", QVariant()}});
    EXPECT_TRUE(p.Check().isEmpty());
    EXPECT_EQ(p.F("Anlass").AsInteger(), 1);
    // The reason is written to the project table, and the edit must be posted: a table left in
    // edit state would show here.
    EXPECT_EQ(p.doc.PTabellen->ProjektTabelle.State(), dsBrowse);
    p.doc.Optionen.Aenderung = true;
    // The first check has filled in 1, which is refused for an alteration. The reason has to be
    // null again to see that the default becomes 2.
    p.Set({{"Anlass", QVariant()}});
    EXPECT_TRUE(p.Check().isEmpty());
    EXPECT_EQ(p.F("Anlass").AsInteger(), 2);
}

TEST(EAWPreconditions, IssueDateMoreThanAMonthAwayIsAHint)
{
    QStringList lines;
    // The sink is global and holds a reference to the local lines. It has to be reset at the end
    // of the test, before lines is destroyed.
    SetMOutSink([&](int level, const QString& line) { lines << QString::number(level) + line; });
    const QDateTime now(QDate(2027, 3, 1), QTime(12, 0));
    // Issue dates are at midnight and the test time is noon, so the rows lie about 30.5 and 28.5
    // days ahead and 30.5 and 29.5 days back. That puts them on both sides of 30 days and explains
    // why 31 forwards pairs with 30 backwards.
    const struct {
        int days;
        bool hint;
    } cases[] = {{31, true}, {29, false}, {-30, true}, {-29, false}};
    for (const auto& c : cases) {
        lines.clear();
        TProjekt p;
        p.Set({{"EAW_Date", QDateTime(now.date().addDays(c.days), QTime())}});
        // The hint goes to the output only; the check itself still passes.
        EXPECT_TRUE(p.Check(now).isEmpty()) << c.days;
        // Counts only lines with this text, so other output does not disturb the test, while a
        // hint given twice would fail.
        EXPECT_EQ(lines.filter(Q("weicht mehr als einen Monat")).size(), c.hint ? 1 : 0) << c.days;
    }
    SetMOutSink({});
}

// EAWFeldMeldungen runs the same rules but returns a map from field name to message, so one call
// can report several fields. The field in a row is the one a user would correct, which need not be
// the one that was changed.
TEST(EAWPreconditions, EachFailingCheckNamesTheFieldsThatMeetIt)
{
    const struct {
        const char* name;
        std::function<void(TProjekt&)> change;
        const char* field;
        const char* message;  // the start of the field's message
    } cases[] = {
        {"street empty", [](TProjekt& p) { p.Set({{"Straße", QString()}}); }, "Straße", "Für den Energieausweis muss die Gebäudeadresse"},
        {"four-digit postcode", [](TProjekt& p) { p.Set({{"PLZ", Q("1011")}}); }, "PLZ", "Für den Energieausweis muss die Gebäudeadresse"},
        {"postcode unknown", [](TProjekt& p) { p.Set({{"PLZ", Q("99999")}}); }, "PLZ", "Für die Ausstellung des Energieausweises"},
        {"no year of the building, the text names it too", [](TProjekt& p) { p.Set({{"Baujahr", QVariant()}}); },
         "BJGebaeude", "Für den Energieausweis muss die Gebäudeadresse"},
        {"year 1150", [](TProjekt& p) { p.Set({{"Baujahr", 1150}}); }, "Baujahr", "Für den Energieausweis muss ein sinnvoller Wert für das Baujahr"},
        {"system year 1850", [](TProjekt& p) { p.Set({{"BjAnlage", 1850}}); }, "BjAnlage", "Für den Energieausweis muss ein sinnvoller Wert für Baujahr Technik"},
        {"legal date in the future", [](TProjekt& p) { p.Set({{"EAW_Date_Jur", QDateTime(QDate(2027, 6, 1), QTime())}}); },
         "EAW_Date_Jur", "Das Datum für die \"Rechtsgrundlage\""},
        {"issue date a year away is told", [](TProjekt& p) { p.Set({{"EAW_Date", QDateTime(QDate(2026, 3, 1), QTime())}}); },
         "EAW_Date", "Das Ausstellungsdatum des Energieausweises weicht"},
        {"GModG 2026 issued too early",
         [](TProjekt& p) {
             // This date breaks the rule of the law version and is also more than a month from the
             // test time. Both messages belong to EAW_Date, and the refusal has to win over the
             // hint.
             p.doc.Optionen.GEGMode = 6;
             p.Set({{"EAW_Date", QDateTime(QDate(2026, 7, 1), QTime())}});
         },
         "EAW_Date", "Der Energieausweis für das GModG 2026 kann nur"},
        {"new building rented out", [](TProjekt& p) { p.Set({{"Anlass", 4}}); }, "Anlass", "Der Energieausweis mit Nachweis nach GModG 2027 für Neubauten"},
        {"existing building for a new building's reason",
         [](TProjekt& p) {
             // Version 6 keeps the existing building clear of the refusal for older law versions,
             // so the default reason 1 is what gets reported.
             p.doc.Modus = modeExistingBuilding;
             p.doc.Optionen.GEGMode = 6;
         },
         "Anlass", "Der Energieausweis ohne Nachweis nach"},
        {"65 % rule not met",
         [](TProjekt& p) {
             // The failure comes from the calculated results, yet it is reported at the field
             // NoEEG. The issue date equals the test time, so it adds no hint of its own.
             p.doc.Optionen.GEGMode = 5;
             p.Set({{"EAW_Date", QDateTime(QDate(2027, 3, 1), QTime())}});
             p.doc.PResultsData[0].b65EERequired = true;
         },
         "NoEEG", "Der Energieausweis ist nur möglich, wenn der Nachweis der 65 %"},
        {"no dwellings", [](TProjekt& p) { p.Set({{"AnzWE", 0}}); }, "AnzWE", "Für den Energieausweis muss die Anzahl der Wohneinheiten"},
        {"non-residential without category",
         [](TProjekt& p) {
             p.doc.PrjMode = prjNWG;
             p.Set({{"Gebaeudetyp", QString()}});
         },
         "Gebaeudetyp", "Für das Nichtwohngebäude muss eine gültige Gebäudekategorie"},
    };
    const QDateTime now(QDate(2027, 3, 1), QTime(12, 0));
    for (const auto& c : cases) {
        TProjekt p;
        // The unchanged project must give no message at all, so that whatever is found afterwards
        // comes from the change.
        EXPECT_TRUE(EAWFeldMeldungen(p.doc, &p.plz, now).isEmpty()) << c.name;
        c.change(p);
        const QMap<QString, QString> m = EAWFeldMeldungen(p.doc, &p.plz, now);
        // A field without a message gives an empty string from value(), which cannot start with
        // the expected text, so a missing entry fails here.
        EXPECT_TRUE(m.value(Q(c.field)).startsWith(Q(c.message))) << c.name << ": " << m.value(Q(c.field)).toStdString();
    }

    // Several failing checks at once: each field has its own, the command refuses with the first.
    TProjekt p;
    p.Set({{"Straße", QString()}, {"EAW_Date_Jur", QVariant()}, {"AnzWE", 0}});
    const QMap<QString, QString> m = EAWFeldMeldungen(p.doc, &p.plz, now);
    // QMap sorts its keys, so this order is alphabetical and not the order of the checks. The
    // street is last in the map although its check comes first, so the command's message cannot be
    // taken from the first map entry.
    EXPECT_EQ(m.keys(), (QStringList{Q("AnzWE"), Q("EAW_Date_Jur"), Q("Straße")}));
    EXPECT_EQ(p.Check(now), m.value(Q("Straße")));
    // The reason a new building's proof implies is set by the command, not shown as a failure.
    p.Set({{"Straße", Q("Chausseestr. 1")}, {"EAW_Date_Jur", QDateTime(QDate(2024, 1, 1), QTime())}, {"AnzWE", 2},
           {"Anlass", QVariant()}});
    EXPECT_TRUE(EAWFeldMeldungen(p.doc, &p.plz, now).isEmpty());
    // Unlike the check behind the command, collecting the messages leaves the null reason as it
    // is.
    EXPECT_TRUE(p.F("Anlass").IsNull());
}

TEST(EAWDefaults, IssueDateTodayAndLegalBasisOfTheLawVersion)
{
    TProjekt p;
    p.doc.Optionen.GEGMode = 6;
    p.Set({{"EAW_Date", QVariant()}, {"EAW_Date_Jur", QVariant()}});
    const QDate today(2027, 3, 1);
    // The return value says whether a date was filled in: true here, false on the second call,
    // when both dates are present.
    EXPECT_TRUE(ApplyEAWVorgaben(p.doc, today));
    EXPECT_EQ(p.F("EAW_Date").AsDate(), today);
    EXPECT_EQ(p.F("EAW_Date_Jur").AsDate(), QDate(2026, 7, 29));
    EXPECT_EQ(p.doc.PTabellen->ProjektTabelle.State(), dsBrowse);
    // Dates that are there stay.
    EXPECT_FALSE(ApplyEAWVorgaben(p.doc, today.addDays(3)));
    // The second call was given a day three days later, so an overwritten date would show.
    EXPECT_EQ(p.F("EAW_Date").AsDate(), today);

    // The legal basis follows a change of the law version while it followed the old one ...
    p.doc.Optionen.GEGMode = 5;
    // The second argument is the previous law version; the new one must already be in the options.
    // The stored 29.07.2026 is the date of version 6, so it counts as following and moves to the
    // date of version 5.
    FollowLawVersion(p.doc, 6);
    EXPECT_EQ(p.F("EAW_Date_Jur").AsDate(), QDate(2024, 1, 1));
    // ... and not once the user gave one of his own.
    p.Set({{"EAW_Date_Jur", QDateTime(QDate(2024, 5, 2), QTime())}});
    p.doc.Optionen.GEGMode = 6;
    // 02.05.2024 is not the 01.01.2024 of version 5, so it is taken as the user's own date and
    // kept.
    FollowLawVersion(p.doc, 5);
    EXPECT_EQ(p.F("EAW_Date_Jur").AsDate(), QDate(2024, 5, 2));

    // A registered certificate keeps its dates as they are.
    p.Set({{"EAW_Date", QVariant()}, {"EAW_Date_Jur", QVariant()}, {"RegNr", Q("BY-2027-000000042")}});
    // Both dates are null and would be filled in otherwise; the registration number alone prevents
    // it.
    EXPECT_FALSE(ApplyEAWVorgaben(p.doc, today));
    FollowLawVersion(p.doc, 5);
    EXPECT_TRUE(p.F("EAW_Date").IsNull());
    EXPECT_TRUE(p.F("EAW_Date_Jur").IsNull());

    // Version 2 has no date here and must give a null QDate, not the date of a neighbouring
    // version.
    const struct {
        int mode;
        QDate date;
    } laws[] = {{3, {2020, 11, 1}}, {4, {2023, 1, 1}}, {5, {2024, 1, 1}}, {6, {2026, 7, 29}}, {7, {2027, 1, 1}}, {2, {}}};
    for (const auto& l : laws)
        EXPECT_EQ(LawInForceDate(l.mode), l.date) << l.mode;
}

// Follows one certificate through preview, registration, archiving and deletion. The steps build
// on each other and on the files in the directory, so their order cannot be changed freely.
TEST(EAWRegistration, ArchiveRowsPerNumberAndTheDeletion)
{
    TProjekt p;
    const QString temp = p.temp.path() + QLatin1Char('/');
    // ASSERT_TRUE returns only from this lambda, which must therefore return void. The test itself
    // goes on, and a file that was not written shows in the archive checks below.
    auto write = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The PDF has the same name for each certificate, while the control file carries the
    // registration number in its name.
    write(temp + Q("eaw.pdf"), "%PDF-1");
    write(temp + Q("eaw_kontrolldatei_BY-2027-000000042.xml"), "<x/>");
    MarkPreview(p.doc);
    // A preview alone never makes a valid certificate. Validity is expected only after the number
    // is stored and the PDF is in the project archive.
    EXPECT_FALSE(EAWStillValid(p.doc));
    StoreRegistration(p.doc, Q("BY-2027-000000042"));
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_TRUE(ArchiveInProject(p.doc, Q("BY-2027-000000042"), temp, now));
    EXPECT_TRUE(EAWStillValid(p.doc));
    EXPECT_TRUE(p.F("EAWLocked").AsBoolean());
    TMemTable& a = p.doc.PTabellen->EAWArchivTabelle;
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.FieldByName(Q("KontrollXML")).AsString(), Q("<x/>"));
    EXPECT_EQ(a.FieldByName(Q("ArchivPDF")).AsBytes(), QByteArray("%PDF-1"));

    // The same number replaces its row; another one adds a row, here without PDF and control file.
    EXPECT_TRUE(ArchiveInProject(p.doc, Q("BY-2027-000000042"), temp, now.addSecs(5)));
    EXPECT_EQ(a.RecordCount(), 1);
    QFile::remove(temp + Q("eaw.pdf"));
    MarkPreview(p.doc);
    StoreRegistration(p.doc, Q("BY-2027-000000043"));
    // False reports that the PDF could not be archived. The row is added all the same, so the
    // number is not lost, as the count of 2 shows.
    EXPECT_FALSE(ArchiveInProject(p.doc, Q("BY-2027-000000043"), temp, now.addSecs(10)));
    EXPECT_EQ(a.RecordCount(), 2);
    EXPECT_FALSE(EAWStillValid(p.doc));  // no PDF archived

    // The program-wide archive.
    TMemTable archiv;
    archiv.SetFields(Q("`PrjNr` text 50; `PrjName` text 100; `PrjStrasse` text 100; `PrjPLZ` text 6; `PrjOrt` text 100; "
                       "`RegNr` text 50; `Datum` datetime; `EAW_PDF` blob; `EAW_XML` blob; `QIV_Version` text 50; "
                       "`PrjMode` int; `EAWControl` bool"));
    ArchiveInProgram(archiv, p.doc, Q("BY-2027-000000042"), temp, now, Q("27.1.0"));
    // Archiving the same number again must replace the row here as well, which keeps the count at
    // 1.
    ArchiveInProgram(archiv, p.doc, Q("BY-2027-000000042"), temp, now, Q("27.1.0"));
    ASSERT_EQ(archiv.RecordCount(), 1);
    EXPECT_EQ(archiv.FieldByName(Q("PrjOrt")).AsString(), Q("Berlin"));
    // The PDF was removed further up, so only the control file of this number is left to compare.
    EXPECT_EQ(archiv.FieldByName(Q("EAW_XML")).AsBytes(), QByteArray("<x/>"));
    EXPECT_EQ(archiv.FieldByName(Q("PrjMode")).AsInteger(), int(prjWG));

    // Cleared first, so that the modified flag tested below can only come from the deletion.
    p.doc.SetModified(false);
    DeleteEAW(p.doc);
    // The number goes back to this fixed text and not to null or an empty string.
    EXPECT_EQ(p.F("RegNr").AsString(), Q("noch nicht beantragt"));
    EXPECT_FALSE(p.F("EAWValid").AsBoolean());
    EXPECT_FALSE(p.F("EAWLocked").AsBoolean());
    // Both rows of the project archive go, those of 42 and 43. The program-wide archive keeps its
    // row, as the last line of the test shows.
    EXPECT_EQ(a.RecordCount(), 0);
    EXPECT_TRUE(p.doc.Modified());
    EXPECT_EQ(archiv.RecordCount(), 1);
}

TEST(EAWRegistration, NumbersInFileNames)
{
    EXPECT_EQ(RegisteredControlFile(Q("/t/"), Q("BY-2027-1")), Q("/t/eaw_kontrolldatei_BY-2027-1.xml"));
    // Two dots and a slash become three underscores. With the one already in the file name that
    // makes four, and the path stays inside the given directory.
    EXPECT_EQ(RegisteredControlFile(Q("/t/"), Q("../x")), Q("/t/eaw_kontrolldatei____x.xml"));
}

}  // namespace
