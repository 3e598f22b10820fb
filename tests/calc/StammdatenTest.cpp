// The data files a user fills with the values he holds a licence for: templates, the import's
// checks, the user's rows over the shipped ones, reset, the climate factors of the weather service
// and the readers outside the kernel that take the data folder first. Every figure typed here is
// invented for the test and is no standard value.

#include "calc/KernelTabellen.h"
#include "calc/Stammdaten.h"
#include "kernel/Climate.h"
#include "platform/db/CsvStream.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "results/SoWSRechnung.h"
#include "results/Sommer.h"
#include "results/Verbrauch.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs user data files through their whole life: a test writes one into a temporary folder, hands
// it to ImportStammdatei, and checks the result through the state functions and through the code
// that later reads the tables. Accepted copies do not stay in that temporary folder but go to the
// BenutzerPfad of their entry, which the tests share. The list of missed keys is shared as well.
// Each test counts on starting from the shipped state, so the fixture takes both back after it.
QString S(const char* text) { return QString::fromUtf8(text); }

// Creates the parent folder first, so a test can also write straight into the user's data folder.
// An existing file is overwritten, and the bytes are on disk on return because the destructor
// closes the file. A failed ASSERT leaves only this helper; the calling test runs on with the
// failure recorded.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both give an empty array, so where existence matters it has to
// be checked separately.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The name has to be one FindStammdatei knows. It may carry its folder or not:
// "XVZ/randbedingungen.ini" and "randbedingungen.ini" are both used below and lead to the same
// imported state.
const TStammdatei& Datei(const char* name)
{
    const TStammdatei* d = FindStammdatei(S(name));
    EXPECT_NE(d, nullptr) << name;
    return *d;
}

class Stammdaten : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // Resets just the entries that have a user copy, so it can run repeatedly; the test of refused
    // rows also calls it between its cases. The missed keys live outside the fixture and would
    // otherwise turn up in another test's template.
    void TearDown() override
    {
        for (const TStammdatei& d : Stammdateien())
            if (QFileInfo(d.BenutzerPfad()).isFile())
                ResetStammdatei(d);
        ClearFehlendeSchluessel();
    }
    QString File(const char* name) const { return tmp.filePath(S(name)); }
    // Null means the key is not in the table at all; a key that is listed without a figure gives a
    // row whose Value is NaN. The pointer leads into p, so the parameters must outlive its use.
    const k18599::BalanceConstantRow* Constant(const k18599::MethodParameters& p, const char* key) const
    {
        for (const auto& row : p.BalanceConstants)
            if (row.Key == key)
                return &row;
        return nullptr;
    }
    // Loads again at each call, so a test must call it after an import or reset to see the change;
    // parameters fetched earlier keep their old values.
    std::shared_ptr<k18599::MethodParameters> Tables() const
    {
        return LoadKernelTables(KernelTabellenOrdner(), KernelTabellenBenutzerOrdner());
    }
};

TEST_F(Stammdaten, TemplateFilledWithInventedValuesRoundTrips)
{
    const TStammdatei& bilanz = Datei("Bilanzparameter.adb");
    EXPECT_EQ(Zustand(bilanz).Text, S("mitgeliefert"));
    SaveVorlage(bilanz, File("Bilanzparameter.csv"));
    QString text = QString::fromUtf8(Read(File("Bilanzparameter.csv")));
    // The replacements below rely on this column order: the empty second field is the value to
    // fill.
    ASSERT_TRUE(text.startsWith(S("Kennwert;Wert;Einheit;Abschnitt;Quelle\r\n")));
    // The keys are listed with their units, and no figure: not even the shipped ones with a source.
    EXPECT_TRUE(text.contains(S("c_Absenkung;;-;")));
    EXPECT_TRUE(text.contains(S("a_H0;;-;")));
    // Invented figures, comma and point form.
    text.replace(S("c_Absenkung;;-;"), S("c_Absenkung;0,3;-;"));
    // A replace that finds nothing changes nothing, so a different unit in the template would
    // surface as a row count below 2 at the import.
    text.replace(S("tau_NA;;h;"), S("tau_NA;150.5;h;"));
    Write(File("Bilanzparameter.csv"), text.toUtf8());

    const TImportErgebnis r = ImportStammdatei(bilanz, File("Bilanzparameter.csv"), S("erfundene Testwerte"));
    ASSERT_TRUE(r.Uebernommen) << r.Text().toStdString();
    EXPECT_EQ(r.Zeilen, 2);  // unfilled template rows carry nothing
    const TStammZustand z = Zustand(bilanz);
    EXPECT_EQ(z.Text, S("vom Benutzer"));
    EXPECT_EQ(z.Zeilen, 2);
    const auto h = StammHerkunft(bilanz.Name);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Quelle, S("erfundene Testwerte"));
    // The record of origin holds the bare file name, although the import was given the full path.
    EXPECT_EQ(h->Importiert, S("Bilanzparameter.csv"));

    const auto p = Tables();
    ASSERT_NE(Constant(*p, "c_Absenkung"), nullptr);
    EXPECT_FLOAT_EQ(Constant(*p, "c_Absenkung")->Value, 0.3f);
    EXPECT_FLOAT_EQ(Constant(*p, "tau_NA")->Value, 150.5f);
    // The shipped figure with its source stays where the user has no row.
    EXPECT_FLOAT_EQ(Constant(*p, "a_H0")->Value, 1.0f);

    // Saved again as a template, the user's figures are not in it; the edit grid shows them.
    bool shown = false;
    // The figure was typed as 150.5 and comes back as 150,5: the grid shows the decimal comma
    // whichever form the file used.
    for (const QStringList& row : StammZeilen(bilanz))
        shown = shown || (row.value(0) == S("tau_NA") && row.value(1) == S("150,5"));
    EXPECT_TRUE(shown);

    ResetStammdatei(bilanz);
    EXPECT_EQ(Zustand(bilanz).Text, S("mitgeliefert"));
    EXPECT_FALSE(StammHerkunft(bilanz.Name));
    // The shipped table still lists the key, only without a figure, so the row is found and its
    // value is NaN instead of the imported 0.3.
    EXPECT_TRUE(std::isnan(Constant(*Tables(), "c_Absenkung")->Value));
}

TEST_F(Stammdaten, BadRowsAreRefusedWithLineAndReasonAndNothingChanges)
{
    struct Case {
        const char* file;
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"Bilanzparameter.adb", "Kennwert;Wert;Einheit\nc_Absenkung;viel;-\n", 2, "\"viel\" ist keine Zahl"},
        {"Uebergabe.adb",
         "Art;Regelung;Ort;System;Daemmung;Abgleich;eta_L;eta_C;eta_B;f_hydr;f_im;f_rad\n1;3;;;;;0,9;1,5;1;1;1;1\n", 2,
         "0 < η ≤ 1,2"},
        {"Uebergabe.adb", "Art;Regelung;Ort;System;Daemmung;Abgleich;eta_L;eta_C;f_hydr;f_im;f_rad\n1;3;;;;;0,9;1;1;1;1\n",
         1, "Die Spalte \"eta_B\" fehlt."},
        {"Bilanzparameter.adb", "Kennwert;Wert;Einheit\nc_Absenkung;0,3;-\nn_win_min;0,1;1/h\nc_Absenkung;0,4;-\n", 4,
         "kommt doppelt vor (zuerst in Zeile 2)"},
        {"Bilanzparameter.adb", "Kennwert;Wert;Einheit\ntau_NA;3;d\n", 2, "nicht die erwartete Form \"h\""},
        {"Bilanzparameter.adb", "Kennwert;Wert;Einheit\ntheta_h_alternativ;170;°C\n", 2, "nicht zwischen −50 und 100 °C"},
        {"Speicher.adb", "VolumenVon [l];VolumenBis [m3];qB [kWh/d]\n0;1;1\n", 1, "erwartet wird \"l\""},
        {"Speicher.adb", "VolumenVon;VolumenBis;qB\n0;500;-1\n", 2, "außerhalb des zulässigen Bereichs"},
        {"Verteilung.adb", "Kennwert;Fall;Wert;Einheit;Farbe\nU;0;0,2;W/(mK);rot\n", 1, "Die Spalte \"Farbe\" gehört nicht"},
        {"Uebergabe.adb",
         "Art;Regelung;Ort;System;Daemmung;Abgleich;eta_L;eta_C;eta_B;f_hydr;f_im;f_rad\n1,5;3;;;;;0,9;1;1;1;1;1\n", 2,
         "keine ganze Zahl"},
    };
    for (const Case& c : cases) {
        const TStammdatei& d = Datei(c.file);
        // A good earlier import stays as it was.
        Write(File("vorher.csv"), "Kennwert;Wert;Einheit\nn_win_min;0,2;1/h\n");
        // Bilanzparameter gets this import even when the case aims at another file, so a refusal
        // is also shown to leave other entries alone.
        ASSERT_TRUE(ImportStammdatei(Datei("Bilanzparameter.adb"), File("vorher.csv"), S("Test")).Uebernommen);
        const QByteArray before = Read(Datei("Bilanzparameter.adb").BenutzerPfad());
        // True for the Bilanzparameter cases, which have just had an import, and false for the
        // others, such as Uebergabe. A refused import must neither remove a copy nor leave a new
        // one behind.
        const bool hadCopy = QFileInfo(d.BenutzerPfad()).isFile();

        Write(File("fehler.csv"), QByteArray(c.text));
        const TImportErgebnis r = ImportStammdatei(d, File("fehler.csv"), S("Test"));
        EXPECT_FALSE(r.Uebernommen) << c.text;
        // Has to stop the test, since front() must not be called on an empty list.
        ASSERT_FALSE(r.Abgelehnt.isEmpty()) << c.text;
        EXPECT_EQ(r.Abgelehnt.front().Zeile, c.line) << c.text;
        EXPECT_TRUE(r.Abgelehnt.front().Grund.contains(S(c.reason))) << r.Text().toStdString();
        EXPECT_TRUE(r.Text().startsWith(S("Zeile %1: ").arg(c.line)));
        EXPECT_EQ(Read(Datei("Bilanzparameter.adb").BenutzerPfad()), before) << c.text;
        EXPECT_EQ(QFileInfo(d.BenutzerPfad()).isFile(), hadCopy) << c.text;
        // gtest runs TearDown once, after the whole test, so the loop calls it to give the next
        // case the shipped state.
        TearDown();
    }
}

// Writes the user's file directly, in the quoted, comma-separated form and without the import, so
// only the merging at load time is tested.
TEST_F(Stammdaten, UserRowWinsAndAnEmptyCellKeepsTheShippedFigure)
{
    // Shipped: a_H0 1 with its source. The user's invented row replaces it.
    Write(KernelTabellenBenutzerOrdner() + S("Bilanzparameter.adb"),
          "\"Kennwert\",\"Wert\",\"Einheit\",\"Quelle\"\r\n\"a_H0\",0.8,\"-\",\"erfunden\"\r\n"
          "\"tau_H0\",,\"h\",\"erfunden, ohne Wert\"\r\n");
    const auto p = Tables();
    EXPECT_FLOAT_EQ(Constant(*p, "a_H0")->Value, 0.8f);
    // The user's row for tau_H0 exists but its value is empty; that must count as no figure, not
    // as 0, and so the shipped 16 remains.
    EXPECT_FLOAT_EQ(Constant(*p, "tau_H0")->Value, 16.0f);
}

TEST_F(Stammdaten, MissedKeysOfAStopAreRememberedAndAMethodStopAsksForNoValues)
{
    // The call does more than classify the message: it also records the missing key under the data
    // file named in brackets. The expectations on FehlendeSchluessel below depend on these calls
    // having run.
    EXPECT_TRUE(IstWerteStopp(S("FEHLER: Für das Nutzungsprofil \"w01_ResidentialBuilding_EFH\" (Solltemperatur "
                                "Heizen) fehlen die Standardwerte (Nutzungsprofile.adb). Eigene Werte können …")));
    EXPECT_TRUE(IstWerteStopp(S("Für c_Absenkung fehlen die Standardwerte (Bilanzparameter.adb).")));
    EXPECT_TRUE(IstWerteStopp(S("Für den Nachweis des sommerlichen Wärmeschutzes fehlt der Kennwert S3 der DIN 4108-2 (SoWS.adb).")));
    // This message reports a calculation the program does not contain and names no data file, so
    // no value the user could enter would help.
    EXPECT_FALSE(IstWerteStopp(S("Die Berechnung von Heizkesseln (\"Kessel\") nach DIN V 18599-5 ist in diesem Programm "
                                 "nicht enthalten.")));
    // The recorded key loses the quotation marks of the message but keeps the addition in
    // brackets.
    EXPECT_EQ(FehlendeSchluessel(Datei("Nutzungsprofile.adb")),
              QStringList{S("w01_ResidentialBuilding_EFH (Solltemperatur Heizen)")});
    EXPECT_EQ(FehlendeSchluessel(Datei("SoWS.adb")), QStringList{S("S3")});
    // A key the calculation missed is offered in the template.
    IstWerteStopp(S("Für f_neu fehlen die Standardwerte (Bilanzparameter.adb)."));
    SaveVorlage(Datei("Bilanzparameter.adb"), File("v.csv"));
    // The leading line break proves that f_neu begins a row of its own, and the two semicolons
    // that its value is left blank.
    EXPECT_TRUE(Read(File("v.csv")).contains("\r\nf_neu;;"));
}

TEST_F(Stammdaten, ClimateFactorsOfTheWeatherService)
{
    const TStammdatei& klima = Datei("Klima.adb");
    // Invented factors in the layout of the weather service's file.
    Write(File("KF_20230101_20231231.csv"), "DatAnf;DatEnd;PLZ;KF\n20230101;20231231;1067;1,12\n20230101;20231231;14467;0.98\n");
    // Must be read before the import, as the check is that the number has grown.
    const quint64 stand = StammdatenStand();
    TImportErgebnis r = ImportStammdatei(klima, File("KF_20230101_20231231.csv"), QString());
    ASSERT_TRUE(r.Uebernommen) << r.Text().toStdString();
    EXPECT_GT(StammdatenStand(), stand);
    EXPECT_EQ(Zustand(klima).Zeilen, 2);
    TMemTable t(S("KlimaTabelle"));
    t.SetFields(TReferenzTabellen::Schema(S("KlimaTabelle")));
    t.Open();
    // Reads through the path lookup of the reference tables instead of the import's own functions,
    // which shows that this reader finds the user's copy.
    LoadTableFromCsvFile(t, ReferenzDateiPfad(TReferenzOrdner::FromAppPaths(), S("Klima.adb")), CsvFormatReferenceUTF8());
    const TKlimaFaktorTabelle faktoren(&t);
    // 1067 is the postcode 01067.
    ASSERT_TRUE(faktoren.Faktor(S("01067").toInt(), S("2301")));
    EXPECT_DOUBLE_EQ(*faktoren.Faktor(S("01067").toInt(), S("2301")), 1.12);
    EXPECT_DOUBLE_EQ(*faktoren.Faktor(14467, S("2301")), 0.98);

    Write(File("KF_falsch.csv"), "Von;Bis;PLZ;KF\n20230101;20231231;1067;1,1\n");
    r = ImportStammdatei(klima, File("KF_falsch.csv"), QString());
    EXPECT_FALSE(r.Uebernommen);
    // value(0) gives a default entry if nothing was refused, so the test then fails on the number
    // instead of reading past the list.
    EXPECT_EQ(r.Abgelehnt.value(0).Zeile, 1);
    Write(File("KF_falsch.csv"), "DatAnf;DatEnd;PLZ;KF\n20230101;20231231;1067;x\n");
    EXPECT_EQ(ImportStammdatei(klima, File("KF_falsch.csv"), QString()).Abgelehnt.value(0).Zeile, 2);
}

TEST_F(Stammdaten, SummerProofBoundaryFileAndLifeCycleDataAreReadFromTheDataFolder)
{
    // The summer proof: the test's invented figures.
    EXPECT_FALSE(ProgrammSommerKennwerte().S3);
    TImportErgebnis r = ImportStammdatei(Datei("SoWS.adb"), S(TRV_FIXTURE_DIR "sommer/SoWS-beispiele.adb"), S("Test"));
    ASSERT_TRUE(r.Uebernommen) << r.Text().toStdString();
    ASSERT_TRUE(ProgrammSommerKennwerte().S3);
    EXPECT_FLOAT_EQ(*ProgrammSommerKennwerte().S3, 0.03f);
    Write(File("sows.adb"), "[Faktoren]\nS3=0,03\nS9=1\n[Klimaregionen]\nA=120\n");
    r = ImportStammdatei(Datei("SoWS.adb"), File("sows.adb"), S("Test"));
    ASSERT_EQ(r.Abgelehnt.size(), 2);
    EXPECT_EQ(r.Abgelehnt[0].Zeile, 3);
    EXPECT_EQ(r.Abgelehnt[1].Zeile, 5);

    // The room simulation's thresholds go into the run folder, where the simulation reads them.
    EXPECT_FALSE(SoWSRandbedingungenBereitstellen(tmp.path()));
    // Saved as rb.ini on purpose: a randbedingungen.ini found in the same folder later can then
    // only come from SoWSRandbedingungenBereitstellen. The 23,5 typed here has to arrive there as
    // 23.5.
    Write(File("rb.ini"), "[Randbedingungen]\nSonnenschutzAb=200\nTagluftwechselAb=23,5\nNachtVon=22\nNachtBis=6\n");
    ASSERT_TRUE(ImportStammdatei(Datei("XVZ/randbedingungen.ini"), File("rb.ini"), S("Test")).Uebernommen);
    ASSERT_TRUE(SoWSRandbedingungenBereitstellen(tmp.path()));
    EXPECT_EQ(Zustand(Datei("randbedingungen.ini")).Zeilen, 4);
    EXPECT_TRUE(Read(File("randbedingungen.ini")).contains("TagluftwechselAb=23.5"));

    // A form text: the user's wording is taken with its own checksum, if it has the form's lines.
    const TStammdatei& form = Datei("eawnwg2.adb");
    // Starts from the shipped text and changes words within a line, so the number of lines the
    // form requires is kept.
    QByteArray wording = Read(form.MitgeliefertPfad());
    wording.replace("[Formtext Zeile 1]", "[Wortlaut des Benutzers]");
    Write(File("eawnwg2.adb"), wording);
    ASSERT_TRUE(ImportStammdatei(form, File("eawnwg2.adb"), S("Test")).Uebernommen);
    // The checksum is the SHA-256 of the user's exact bytes in upper-case hex, so the import must
    // not alter line ends or encoding.
    EXPECT_EQ(StammHerkunft(form.Name)->Pruefsumme,
              QString::fromLatin1(QCryptographicHash::hash(wording, QCryptographicHash::Sha256).toHex().toUpper()));
    EXPECT_EQ(Zustand(form).Text, S("vom Benutzer"));
    Write(File("kurz.adb"), "eine Zeile\r\n");
    r = ImportStammdatei(form, File("kurz.adb"), S("Test"));
    EXPECT_FALSE(r.Uebernommen);
    EXPECT_TRUE(r.Text().contains(S("das Formular braucht"))) << r.Text().toStdString();
    // The refused short text leaves the wording imported before it in place, byte for byte.
    EXPECT_EQ(Read(form.BenutzerPfad()), wording);

    // One life-cycle file: the reference tables take the user's copy.
    const TReferenzOrdner ordner = TReferenzOrdner::FromAppPaths();
    EXPECT_TRUE(ReferenzDateiPfad(ordner, S("QNGTypes.adb")).startsWith(AppPaths().ResPath));
    Write(File("typen.csv"), "Typ;Bezeichnung;Bezug;AbsBezug\nT1;Testtyp (erfunden);m2;Fläche\n");
    ASSERT_TRUE(ImportStammdatei(Datei("QNGTypes.adb"), File("typen.csv"), S("Test")).Uebernommen);
    // The same folder object gave the shipped path before the import, so the user's copy is looked
    // for at each call and not when the object is made.
    EXPECT_EQ(ReferenzDateiPfad(ordner, S("QNGTypes.adb")), Datei("QNGTypes.adb").BenutzerPfad());
    TReferenzTabellen tables;
    LoadReferenceTables(tables, ordner, {[](const QString&) {}, [](const QString&) {}});
    EXPECT_TRUE(tables.QNGTypesTabelle.Locate(S("Typ"), S("T1")));
    // The sketch catalogue ships the consultant's own picture and keeps it beside a user's rows.
    EXPECT_TRUE(tables.PrinzipskizzenTabelle.Locate(S("Bezeichnung"), S("eigenes Bild")));
    // Reads the record the Locate above has moved to, so the two checks have to stay in this
    // order.
    EXPECT_EQ(tables.PrinzipskizzenTabelle.FieldByName(S("ID")).AsInteger(), 0);
}

} // namespace
