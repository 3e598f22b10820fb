// The window "Standardwerte und Stammdaten" in the real main window with the program's own kernel
// tables: the sample house stops at the first missing standard value, the message leads to the
// window, the user's row carries the calculation further, and the example rows stamp every output
// and refuse the documents that would pass for a proof. Every figure used here is invented for
// the tests (the fixtures say so) and is no standard value.

#include "../project/ui/ProjektFensterSupport.h"
#include "app/ui/LiveResultsPanel.h"
#include "app/ui/Main.h"
#include "app/ui/MessagePane.h"
#include "app/ui/Stammdaten.h"
#include "calc/Stammdaten.h"
#include "certificate/ControlFileDokument.h"
#include "certificate/EAWAblauf.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Hilfe.h"
#include "project/LiveErgebnisse.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "project/ui/Projekt.h"
#include "report/doc/BerichtDokument.h"
#include "report/rtf/RtfWriter.h"
#include "roadmap/isfp/ISFPExport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kProfilStopp =
    u("Für das Nutzungsprofil \"w01_ResidentialBuilding_EFH\" (Solltemperatur Heizen) fehlen die Standardwerte");

class StammdatenFenster : public TMainWindowTest {
protected:
    TData data;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        ClearFehlendeSchluessel();
        main->StartDatabaseThread(DefaultDatabaseSteps(data));
        main->WaitForDatabase();
        main->SetCatalogue(&data);
        main->InitEngine(nullptr);
        main->WaitForKernel();
        TStartupThread::WaitForAll();
    }
    void TearDown() override
    {
        CloseMainQuietly(main);
        TMainWindowTest::TearDown();
    }
    QString Messages() const { return main->MessagePane()->toPlainText(); }

    // The shipped sample with the wind shielding typed on "Gebäude" (the free mode's own inputs).
    TfrmProjekt* OpenSample()
    {
        const QString file = Root() + u("Einfamilienhaus.prj");
        QFile::remove(file);
        if (!QFile::copy(u(TRV_SOURCE_RESOURCE_DIR "Projekte/Einfamilienhaus.prj"), file))
            return nullptr;
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        if (!p)
            return nullptr;
        TMemTable& variante = p->Dokument().PTabellen->VariantenTabelle;
        variante.Edit();
        variante.FieldByName(u("Ewind")).SetAsFloat(0.07);
        variante.FieldByName(u("Fwind")).SetAsFloat(15);
        variante.Post();
        // The sample's zone carries a profile of its own; here it takes the catalogue's residential
        // profile, whose figures ship empty.
        TMemTable& zonen = p->Dokument().PrjTabellen[0]->ZonenTabelle;
        for (zonen.First(); !zonen.Eof(); zonen.Next()) {
            zonen.Edit();
            zonen.FieldByName(u("UseUserProfile")).SetAsBoolean(false);
            zonen.Post();
        }
        return p;
    }
    void Calculate(TfrmProjekt& p)
    {
        main->ClearMessages();
        p.Dokument().VarIsDirty[0] = true;
        p.Dokument().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    }
    static QString Row(TfrmStammdaten& w, const char* file, const char* field)
    {
        EXPECT_TRUE(w.SelectFile(u(file))) << file;
        return w.Dateien().FieldByName(u(field)).AsString();
    }
};

TEST_F(StammdatenFenster, TheUsersProfileRowCarriesTheSampleFurtherAndResetBringsTheStopBack)
{
    TfrmProjekt* p = OpenSample();
    ASSERT_NE(p, nullptr);
    Calculate(*p);
    ASSERT_TRUE(Messages().contains(kProfilStopp)) << Messages().toStdString();
    // The stop leads to the window.
    EXPECT_TRUE(Messages().contains(kWerteEintragen));

    TfrmStammdaten w(main.get());
    EXPECT_EQ(Row(w, "Nutzungsprofile.adb", "Zustand"), u("mitgeliefert"));
    EXPECT_EQ(Row(w, "Nutzungsprofile.adb", "Fehlend"), u("w01_ResidentialBuilding_EFH (Solltemperatur Heizen)"));
    EXPECT_EQ(Row(w, "Uebergabe.adb", "Zustand"), u("leer"));
    EXPECT_EQ(Row(w, "Uebergabe.adb", "Zeilen"), u("0"));
    EXPECT_EQ(Row(w, "eawwg2.adb", "Zustand"), u("leer"));

    // Importing the fixture's invented profile row marks every variant dirty.
    p->Dokument().VarIsDirty.fill(false);
    ASSERT_TRUE(w.SelectFile(u("Nutzungsprofile.adb")));
    w.ChooseOpenFile = [](const QString&, const QString&) { return u(TRV_FIXTURE_DIR "kernel/eigene/Nutzungsprofile.adb"); };
    prompt.AnswerText(u("erfundene Testwerte"));
    w.ImportierenClick();
    EXPECT_EQ(Row(w, "Nutzungsprofile.adb", "Zustand"), u("vom Benutzer"));
    EXPECT_EQ(Row(w, "Nutzungsprofile.adb", "Zeilen"), u("1"));
    for (bool dirty : p->Dokument().VarIsDirty)
        EXPECT_TRUE(dirty);

    Calculate(*p);
    EXPECT_FALSE(Messages().contains(kProfilStopp)) << Messages().toStdString();
    // It calculates on to the next missing value, which the window then lists.
    const QString next = Messages();
    ASSERT_TRUE(next.contains(u("fehlen die Standardwerte"))) << next.toStdString();
    w.Refresh();
    bool listed = false;
    for (w.Dateien().First(); !w.Dateien().Eof(); w.Dateien().Next())
        listed = listed || !w.Dateien().FieldByName(u("Fehlend")).AsString().isEmpty();
    EXPECT_TRUE(listed);
    EXPECT_EQ(Row(w, "Nutzungsprofile.adb", "Fehlend"), QString());

    ASSERT_TRUE(w.SelectFile(u("Nutzungsprofile.adb")));
    prompt.Answer(mrYes);
    w.ZuruecksetzenClick();
    EXPECT_EQ(Row(w, "Nutzungsprofile.adb", "Zustand"), u("mitgeliefert"));
    Calculate(*p);
    EXPECT_TRUE(Messages().contains(kProfilStopp)) << Messages().toStdString();
}

TEST_F(StammdatenFenster, ExampleValuesStampTheResultsAndRefuseTheProofDocuments)
{
    TfrmProjekt* p = OpenSample();
    ASSERT_NE(p, nullptr);
    TLiveResultsPanel* live = main->findChild<TLiveResultsPanel*>();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(CheckEAWPreconditions(p->Dokument(), nullptr, QDateTime::currentDateTime()) !=
                BeispielwerteVerweigerung(u("Der Energieausweis")));

    TfrmStammdaten w(main.get());
    prompt.Answer(mrYes);
    w.BeispielwerteLadenClick();
    EXPECT_EQ(Row(w, "Nutzungsprofile.adb", "Zustand"), u("Beispielwerte"));
    EXPECT_EQ(Row(w, "Uebergabe.adb", "Zustand"), u("Beispielwerte"));
    ASSERT_TRUE(BeispielwerteInVerwendung());
    // The shipped rows with a source keep their figures: no invented row covers them.
    const auto h = StammHerkunft(u("kernel/Bilanzparameter.adb"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Quelle, kBeispielHerkunft);

    Calculate(*p);
    EXPECT_FALSE(Messages().contains(kProfilStopp)) << Messages().toStdString();
    // With the example rows the sample calculates through in the free mode.
    EXPECT_FALSE(Messages().contains(u("FEHLER"))) << Messages().toStdString();
    EXPECT_FALSE(p->Dokument().VarIsDirty[0]);
    live->Apply(TLiveAnzeige{});
    EXPECT_FALSE(live->BeispielStempel()->isHidden());
    EXPECT_EQ(live->BeispielStempel()->text(), kBeispielStempel);

    TProjektDokument& doc = p->Dokument();
    EXPECT_EQ(CheckEAWPreconditions(doc, nullptr, QDateTime::currentDateTime()),
              BeispielwerteVerweigerung(u("Der Energieausweis")));
    EXPECT_EQ(ISFPExportHindernis(doc), BeispielwerteVerweigerung(u("Die iSFP-Datei")));
    main->ClearMessages();
    EXPECT_FALSE(WriteControlFileOf(doc, 0, {}, {}, u("XX-2026-000000001")).Written);
    EXPECT_TRUE(Messages().contains(BeispielwerteVerweigerung(u("Die Kontrolldatei")))) << Messages().toStdString();

    // "Zurücksetzen" removes them, file by file.
    for (const TStammdatei& d : Stammdateien())
        if (Zustand(d).Beispiel) {
            ASSERT_TRUE(w.SelectFile(d.Name));
            prompt.Answer(mrYes);
            w.ZuruecksetzenClick();
        }
    EXPECT_FALSE(BeispielwerteInVerwendung());
    live->Apply(TLiveAnzeige{});
    EXPECT_TRUE(live->BeispielStempel()->isHidden());
    EXPECT_NE(ISFPExportHindernis(doc), BeispielwerteVerweigerung(u("Die iSFP-Datei")));
}

TEST_F(StammdatenFenster, ReachedFromTheSettingsAndEditedInTheGridWithUnitsInTheHeaders)
{
    // The edit grid saves through the import's checks: a bad cell keeps everything as it was.
    const TStammdatei& speicher = *FindStammdatei(u("Speicher.adb"));
    {
        TfrmStammdatenBearbeiten edit(speicher);
        TDBGrid* grid = edit.findChild<TDBGrid*>(u("grdZeilen"));
        ASSERT_NE(grid, nullptr);
        QStringList headers;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            headers << grid->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(headers, (QStringList{u("VolumenVon [l]"), u("VolumenBis [l]"), u("qB [kWh/d]"), u("Abschnitt")}));
        TMemTable& rows = edit.Zeilen();
        rows.Append();
        rows.FieldByName(u("C0")).SetAsString(u("0"));
        rows.FieldByName(u("C1")).SetAsString(u("1000"));
        rows.FieldByName(u("C2")).SetAsString(u("zwei"));
        rows.Post();
        EXPECT_FALSE(edit.Speichern());
        EXPECT_TRUE(prompt.AskedTexts().last().contains(u("Zeile 2: Spalte \"qB\": \"zwei\" ist keine Zahl.")))
            << prompt.AskedTexts().join(u("\n")).toStdString();
        EXPECT_FALSE(Zustand(speicher).Benutzer);
        rows.Edit();
        rows.FieldByName(u("C2")).SetAsString(u("1,5"));  // invented
        rows.Post();
        EXPECT_TRUE(edit.Speichern());
    }
    EXPECT_EQ(Zustand(speicher).Text, u("vom Benutzer"));
    EXPECT_EQ(Zustand(speicher).Zeilen, 1);
    ResetStammdatei(speicher);

    // The settings offer the window.
    main->CreateSettingsForm();
    auto* settings = main->findChild<QDialog*>(u("frmEinstellungen"));
    ASSERT_NE(settings, nullptr);
    auto* button = settings->findChild<QPushButton*>(u("btnStammdaten"));
    ASSERT_NE(button, nullptr);
    QString helpKey;
    QTimer::singleShot(0, [&helpKey] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u("frmStammdaten") && w->isVisible()) {
                helpKey = HelpKeyOf(w);
                static_cast<QDialog*>(w)->accept();
            }
    });
    button->click();
    EXPECT_EQ(helpKey, u("Standardwerte"));  // F1 opens the window's own help page
    // The stop message's link opens it too.
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u("frmStammdaten") && w->isVisible()) {
                opened = true;
                static_cast<QDialog*>(w)->accept();
            }
    });
    Q_EMIT main->MessagePane()->WerteEintragen();
    EXPECT_TRUE(opened);
}

// Each sample on a fresh machine: it opens without a message, "Beispielwerte laden" fills the
// empty data files in one step, it calculates in the free mode with the program's own kernel and
// writes its default report, whose every page carries the stamp. The envelope figures are the
// entries' (as with the tests' tables); the balance is the shipped climate's with the example
// rows, pinned as it is. The office's lighting has no method here: the report shows it as not
// computed and names it in the closing list.
TEST_F(StammdatenFenster, EachSampleCalculatesOnTheExampleValuesAndItsDefaultReportIsStamped)
{
    struct Sample {
        const char* file;
        const char* description;
        double area, volume, an, ht, qh, qe;
        bool office;
    };
    const Sample samples[] = {
        {"Einfamilienhaus.prj", "Beispielprojekt des Programms: ein freistehendes Einfamilienhaus", 392.12, 517.35,
         0.32 * 517.35, 97.66, 9595.0, 12378.5, false},
        {"Bürogebäude.prj", "Beispielprojekt des Programms: ein eingeschossiges Bürogebäude", 402, 288 + 108, 86 + 30, 94.30,
         7265.3, 8421.8, true},
    };
    ASSERT_TRUE(AppPaths().InstallTextModules());
    Settings().SetValue(eixSaveOutput, true);
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.file);
        const QString file = Root() + u(s.file);
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(u(TRV_SOURCE_RESOURCE_DIR "Projekte/") + u(s.file), file));
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        main->ClearMessages();
        prompt.Clear();
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(prompt.AskedTexts(), QStringList());
        EXPECT_FALSE(Messages().contains(u("Projekt öffnen"))) << Messages().toStdString();
        EXPECT_EQ(p->Dokument().Modus, modeFree);

        if (!BeispielwerteInVerwendung()) {
            // The calculation that follows the opening stops at the first value the shipped data
            // lack and leads to the values window, which loads the example values in one step.
            EXPECT_TRUE(QTest::qWaitFor([this] { return Messages().contains(kWerteEintragen); }, 5000))
                << Messages().toStdString();
            TfrmStammdaten w(main.get());
            prompt.Answer(mrYes);
            w.BeispielwerteLadenClick();
            ASSERT_TRUE(BeispielwerteInVerwendung());
        }
        Calculate(*p);
        ASSERT_FALSE(p->Dokument().VarIsDirty[0]) << Messages().toStdString();
        EXPECT_FALSE(Messages().contains(u("FEHLER"))) << Messages().toStdString();
        const TPCommonDaten& d = p->Dokument().PResultsData[0];
        EXPECT_NEAR(d.AHuelle, s.area, 0.01);
        EXPECT_NEAR(d.VolBrut, s.volume, 0.01);
        EXPECT_NEAR(d.An, s.an, 0.01);
        EXPECT_NEAR(d.Ht, s.ht, 0.01);
        EXPECT_NEAR(d.Qh, s.qh, 0.5);
        if (s.office) {
            // The office's totals would hold its lighting, which has no method here: they are not
            // computed. The kernel's sum without it is that of heating, hot water and ventilation.
            EXPECT_FALSE(IsComputed(d.Qe));
            EXPECT_FALSE(IsComputed(d.Qp));
            EXPECT_NEAR(double(d.Qhe) + d.Qhhe + d.Qtwe + d.Qtwhe + d.Qve + d.Qvhe, s.qe, 0.5);
            EXPECT_NEAR(double(d.Qhp) + d.Qtwp + d.Qvp, 1.8 * s.qe, 0.5);
        } else {
            EXPECT_NEAR(d.Qe, s.qe, 0.5);
            EXPECT_NEAR(d.Qp, 1.8 * d.Qe, 0.5);
        }

        // "Bericht erzeugen" writes the default selection without a question, stamped on every page.
        ASSERT_GE(p->Dokument().PTabellen->CalcBerichtTabelle.RecordCount(), 5);
        main->ClearMessages();
        const qsizetype asked = prompt.AskedTexts().size();
        main->Ribbon()->Action(u("btnAuswertungBericht"))->trigger();
        const QString rtf = p->LastAusgabeFile();
        ASSERT_FALSE(rtf.isEmpty()) << Messages().toStdString();
        EXPECT_EQ(prompt.AskedTexts().size(), asked) << prompt.AskedTexts().join(u("\n")).toStdString();
        TBerichtDokument report;
        ASSERT_TRUE(LoadRtfDocument(rtf, report));
        EXPECT_TRUE(report.PlainText(dsHeader).contains(kBeispielStempel)) << report.PlainText(dsHeader).toStdString();
        const QString text = report.PlainText();
        EXPECT_TRUE(text.contains(u(s.description)));
        if (s.office) {
            const QString dash = NotComputedText();
            for (const char* line : {"Endenergiebedarf Beleuchtung Ql,f\t", "Primärenergiebedarf Beleuchtung Ql,p\t",
                                     "Nutzenergiebedarf Beleuchtung Ql,b\t"})
                EXPECT_TRUE(text.contains(u(line) + dash + u(" kWh/a"))) << line;
            EXPECT_TRUE(text.contains(u("Büro|5.163|0|430|") + dash)) << text.toStdString();
            // The free calculation's volumes are the conditioned zones' (not the residential 0).
            EXPECT_TRUE(text.contains(u("\tkonditioniertes Volumen Ve\t396 m³"))) << text.toStdString();
            EXPECT_TRUE(text.contains(u("\tLuftvolumen V\t319 m³"))) << text.toStdString();
            const QStringList lines = text.split(QLatin1Char('\n'));
            const int list = int(lines.indexOf(u("Nicht berechnete Werte")));
            ASSERT_GE(list, 0);
            for (const char* entry :
                 {"Beleuchtung (Nutz-, End- und Primärenergie): keine Berechnungsmethode für die Beleuchtung",
                  "Beleuchtung der Zone \"Büro\": keine Berechnungsmethode für die Beleuchtung",
                  "Beleuchtung der Zone \"Flur\": keine Berechnungsmethode für die Beleuchtung"})
                EXPECT_TRUE(lines.mid(list).contains(u(entry))) << entry;
        }
        p->Dokument().SetModified(false);
        p->parentWidget()->close();
        QApplication::processEvents();
    }
}

} // namespace
