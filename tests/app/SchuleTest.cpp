// The sample school of the tests (tests/fixtures/projects/schule.prj), a new non-residential
// building under GModG 2026, calculated in the real main window with the tests' kernel tables:
// it opens, calculates without a message and gives the figures pinned here; its short results
// show the totals that would hold the lighting as not computed; its demand
// certificate's control file says why it is not written. Its entries are invented for the tests
// (tests/fixtures/projects/schule_eingaben.py says which).

#include "../calc/T1Kernel.h"
#include "../project/ui/ProjektFensterSupport.h"
#include "BeispielKernel.h"
#include "app/ui/Main.h"
#include "app/ui/MessagePane.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/DBCheckControls.h"
#include "platform/widgets/DBControls.h"
#include "project/ui/Projekt.h"
#include "report/doc/BerichtDokument.h"
#include "report/rtf/RtfWriter.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

class Schule : public TMainWindowTest {
protected:
    TData data;
    TBeispielKernelFactory t1;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        main->StartDatabaseThread(DefaultDatabaseSteps(data));
        main->WaitForDatabase();
        main->SetCatalogue(&data);
        main->InitEngine(&t1);
        main->WaitForKernel();
        TStartupThread::WaitForAll();
    }
    void TearDown() override
    {
        CloseMainQuietly(main);  // before the catalogue it was given
        TMainWindowTest::TearDown();
    }
    QString Messages() const { return main->MessagePane()->toPlainText(); }

    TfrmProjekt* Open()
    {
        const QString file = Root() + u("schule.prj");
        QFile::remove(file);
        QFile::copy(u(TRV_FIXTURE_DIR "projects/schule.prj"), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The sample's one material is not in the catalogue: the question to take it over is
        // answered by closing it, which keeps the project's.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        timer.start(20);
        return dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
    }
};

// By hand, from the file's entries: facades 56 + 28 + 21 = 105 m² (26 m² of them windows), flat
// roofs 192 + 48 m², the corridor's slab 48 m²: A = 393 m²;
//   H_T = 0,20 · 79 + 0,12 · 240 + 0,6 · 0,23 · 48 (the slab by its Fx) + 0,86 · 26 + H_WB
//       = 15,80 + 28,80 + 6,62 + 22,36 + 16,69 = 90,27 W/K,
// H_WB as the kernel forms it from the zones' surcharges and the classrooms' bridge of 16 m at
// 0,05 W/(mK). Every draw is direct electricity (f_p 1,8) without hot water: Q_p = 1,8 · Q_f.
TEST_F(Schule, TheSampleSchoolCalculatesWithTheTestsTables)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    EXPECT_EQ(doc.PrjMode, prjNWG);
    main->ClearMessages();
    doc.VarIsDirty[0] = true;
    doc.CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    ASSERT_FALSE(doc.VarIsDirty[0]) << Messages().toStdString();
    EXPECT_FALSE(Messages().contains(u("FEHLER"))) << Messages().toStdString();

    const TPCommonDaten& d = doc.PResultsData[0];
    EXPECT_NEAR(d.AHuelle, 393, 0.01);
    EXPECT_NEAR(d.VolBrut, 1008, 0.01);
    EXPECT_NEAR(d.An, 192 + 48 + 48, 1e-3);
    EXPECT_NEAR(d.A_NGF, 288, 1e-3);
    EXPECT_NEAR(d.HTFenster, 0.86 * 26, 0.01);
    EXPECT_NEAR(d.HTWaermebruecken, 16.69, 0.01);
    EXPECT_NEAR(d.Ht, 90.27, 0.01);
    EXPECT_NEAR(d.Qh, 16021.4, 0.5);
    // The totals would hold the lighting, which has no method here: they are not computed. The
    // kernel's sum without it is the heating's final energy with its auxiliary energy.
    EXPECT_FALSE(IsComputed(d.Qe));
    EXPECT_FALSE(IsComputed(d.Qp));
    EXPECT_NEAR(double(d.Qhe) + d.Qhhe, 17623.5, 0.5);
    EXPECT_NEAR(d.Qhp, 1.8 * 17623.5, 0.5);
    const TOekoDaten& o = doc.OekoDaten[0];
    EXPECT_NEAR(o.ETRHeizung[10], 17623.5, 0.5);
    EXPECT_EQ(o.ETRWW[10], 0);
}

// The school's short results through "Bericht erzeugen": the totals that would hold the lighting
// read "–" and the closing list says why, the heating's final energy is a number.
TEST_F(Schule, ItsShortResultsShowTheTotalsWithoutLightingAsNotComputed)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    doc.VarIsDirty[0] = true;
    TMemTable& bericht = doc.PTabellen->BerichtTabelle;
    bericht.Append();
    bericht.FieldByName(u("ID")).SetAsLargeInt(9001);
    bericht.FieldByName(u("Bezeichnung")).SetAsString(u("Kurzergebnisse"));
    bericht.FieldByName(u("Variante")).SetAsInteger(0);
    bericht.FieldByName(u("SortOrder")).SetAsInteger(1);
    bericht.FieldByName(u("VarFilter")).SetAsInteger(0);
    bericht.Post();
    Settings().SetValue(eixSaveOutput, true);
    main->ClearMessages();
    main->Ribbon()->Action(u("btnAuswertungBericht"))->trigger();
    const QString rtf = p->LastAusgabeFile();
    ASSERT_FALSE(rtf.isEmpty()) << Messages().toStdString();
    TBerichtDokument report;
    ASSERT_TRUE(LoadRtfDocument(rtf, report));
    const QStringList lines = report.PlainText().split(QLatin1Char('\n'));
    const QString dash = NotComputedText();

    const QStringList primary = lines.filter(u("Primärenergiebedarf gesamt Qp\t"));
    ASSERT_FALSE(primary.isEmpty()) << report.PlainText().toStdString();
    EXPECT_TRUE(primary.first().endsWith(u("\t") + dash + u(" kWh/a"))) << primary.first().toStdString();
    const QStringList heating = lines.filter(u("Endenergiebedarf Heizung Qh,f\t"));
    ASSERT_FALSE(heating.isEmpty()) << report.PlainText().toStdString();
    EXPECT_TRUE(heating.first().endsWith(u("\t17.624 kWh/a"))) << heating.first().toStdString();

    const int list = int(lines.indexOf(u("Nicht berechnete Werte")));
    ASSERT_GE(list, 0);
    EXPECT_TRUE(lines.mid(list).contains(u("Primärenergie gesamt: Beleuchtungsenergie nicht berechnet "
                                           "(keine Berechnungsmethode)")))
        << lines.mid(list).join(u("\n")).toStdString();
}

// The control file of the school, its certificate's own data entered on the page
// "Energieausweis" and its results from the real calculation.
class SchulKontrolldatei : public Schule {
protected:
    TfrmProjekt* p = nullptr;

    template <class T>
    T* C(const char* name)
    {
        T* w = p->findChild<T*>(u(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Type(const char* name, const QString& text)
    {
        TDBEdit* e = C<TDBEdit>(name);
        e->setText(text);
        Q_EMIT e->textEdited(text);  // as typing does
        ASSERT_TRUE(e->Commit()) << name;
    }
    void Choose(const char* name, const QVariant& stored)
    {
        TDBComboBox* c = C<TDBComboBox>(name);
        const int i = c->IndexOfValue(stored);
        ASSERT_GE(i, 0) << name << " " << stored.toString().toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    void Tick(const char* name, bool on)
    {
        TDBCheckBox* b = C<TDBCheckBox>(name);
        if (b->isChecked() != on)
            b->click();
    }
    void FillThroughThePage()
    {
        ASSERT_TRUE(p->SetActivePage(pgEnergieausweis));
        Choose("dbcbAnlass", 1);
        Type("dbedtEAWStrasse", u("Chausseestr. 1"));
        Type("dbedtEAWPLZ", u("10115"));
        Type("dbedtEAWOrt", u("Berlin"));
        Type("dbedtEAWBaujahr", u("2026"));
        Type("dbedtEAWBjAnlage", u("2026"));
        Choose("dbcbErhebung", 3);
        Tick("dbcbAushangpflichtNWG", true);
    }
};

// The school's certificate data entered on the page and its demand figures from the real
// calculation: the control file of a non-residential demand certificate must give every zone's
// and the building's lighting energy, which the program has no method for. It is refused with
// the figure and why, and no file is left behind.
TEST_F(SchulKontrolldatei, TheDemandControlFileOfTheSchoolIsRefusedWhileItsLightingIsNotComputed)
{
    p = Open();
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    FillThroughThePage();
    // The category is chosen with "Gebäudetyp" on the page "Gebäude": "21" schools.
    TMemTable& t = doc.PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(t);
    t.FieldByName(u("Gebaeudetyp")).SetAsString(u("21"));
    t.Post();
    doc.VarIsDirty[0] = true;
    doc.CalcProjekt_Navigator(0, calcAll, false, calcLCANone);
    ASSERT_FALSE(doc.VarIsDirty[0]) << Messages().toStdString();
    main->ClearMessages();
    const QString file = p->EAWTempDir() + u("EAW.xml");
    QFile::remove(file);
    EXPECT_FALSE(p->CreateEAWKontrolldatei(u("BY-2026-999999999"), true, true));
    const QStringList lines = Messages().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.filter(u("Die Kontrolldatei wird nicht geschrieben, weil ein Wert nicht berechnet wurde: "
                             "Beleuchtung")).size(), 1)
        << Messages().toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
