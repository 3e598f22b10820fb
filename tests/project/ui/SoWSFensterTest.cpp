// The thermal simulation of a room through the real project window: the rooms page's
// "thermische Simulation" opens the room's dialog, "Simulation starten" posts the room, the post
// runs our room simulation program on the room's input files and the page shows the degree hours
// and the verdict; a run without valid results leaves the room "nicht berechnet".

#include "ProjektFensterSupport.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "project/ProjektSeiten.h"
#include "results/ui/SoWSSimulation.h"
#include "results/ui/XVZChart.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

class SoWSFenster : public TProjektFensterTest {
protected:
    TfrmProjekt* p = nullptr;
    TPrjTables2* set = nullptr;
    QString appPath;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        // The program as the build puts it beside the main program.
        appPath = AppPaths().AppPath;
        MutableAppPaths().AppPath = QFileInfo(QStringLiteral(TRV_XVZ_FILE)).absoluteDir().absolutePath() + u("/../");
        p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
        ASSERT_NE(p, nullptr);
        set = p->Dokument().PrjTabellen[std::size_t(p->Dokument().AktiveVariante)].get();
    }
    void TearDown() override
    {
        MutableAppPaths().AppPath = appPath;
        TProjektFensterTest::TearDown();
    }
    QString Text(const char* name) const
    {
        if (auto* l = p->findChild<QLabel*>(u(name)))
            return l->text();
        return p->findChild<QLineEdit*>(u(name))->text();
    }
    static void Row(TMemTable& t, std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        t.Append();
        for (const auto& [f, v] : values)
            t.FieldByName(u(f)).SetValue(v);
        t.Post();
    }
    // A room with a south wall and its window; the wall's construction (no layers: its flat
    // U-value) also serves as ceiling, floor and inner wall (test data).
    void AddRoom()
    {
        Row(set->CalcAufbauTabelle, {{"ID", 100}, {"Bauteilname", u("AW Test")}, {"Bauteiltyp", 1}, {"UWert", 0.3}});
        Row(set->CalcFlaechenTabelle, {{"ID", 10}, {"Bauteilname", u("AW Süd")}, {"AufbauID", 100}, {"Ausrichtung", 1},
                                       {"Neigung", 90.0}, {"Flaeche", 12.0}});
        Row(set->CalcFAufbauTabelle, {{"ID", 200}, {"Bauteilname", u("Test-Verglasung")}, {"Ug", 1.1}, {"Uf", 1.3},
                                      {"g", 0.6}, {"tD65", 0.7}});
        Row(set->CalcFensterTabelle, {{"ID", 20}, {"Bauteilname", u("Fenster Süd")}, {"BauteilNr", 10}, {"AufbauID", 200},
                                      {"Flaeche", 2.0}, {"Rahmenanteil", 30.0}});
        Row(set->RaumTabelle, {{"Bauteilname", u("Kinderzimmer")}, {"Flaeche", 14.0}, {"Height", 2.75}, {"ABrutto", 16.0},
                               {"VNet", 35.0}, {"BID1", 10}, {"A1", 10.0}, {"FID1", 20}, {"Aw1", 2.0},
                               {"CeilingID", 100}, {"FloorID", 100}, {"IW1ID", 100}, {"IW1A", 25.0}});
    }
};

TEST_F(SoWSFenster, PostingASimulatedRoomRunsOurProgramAndShowsTheVerdict)
{
    TSoWSQtOberflaeche gui;
    SetSoWSOberflaeche(&gui);
    TProjektDokument::KbmEdit(p->Dokument().PTabellen->ProjektTabelle);
    p->Dokument().PTabellen->ProjektTabelle.FieldByName(u("Klimaregion")).SetAsInteger(2);
    p->Dokument().PTabellen->ProjektTabelle.Post();
    AddRoom();
    ASSERT_TRUE(p->SetActivePage(pgSoWS));
    ASSERT_TRUE(set->RaumTabelle.Locate(u("Bauteilname"), u("Kinderzimmer")));
    auto* button = p->findChild<QPushButton*>(u("btnsoWSSimulation"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), u("thermische Simulation"));

    bool dialogSeen = false;
    WhenModalOf<TfrmSoWSSimulation>([&](TfrmSoWSSimulation* d) {
        dialogSeen = true;
        EXPECT_EQ(d->windowTitle(), u("thermische Simulation für sommerlichen Wärmeschutz"));
        // "Verschattungen..." shows the four walls' shading over this dialog.
        QString shadows;
        int tabs = 0;
        QTimer::singleShot(0, [&] {
            if (auto* s = qobject_cast<TfrmShadows*>(QApplication::activeModalWidget())) {
                shadows = s->windowTitle();
                tabs = s->findChild<QTabWidget*>()->count();
                s->accept();
            }
        });
        d->findChild<QPushButton*>(u("btnShadowing"))->click();
        EXPECT_EQ(shadows, u("Verschattungen der Wände/Fenster"));
        EXPECT_EQ(tabs, 4);
        auto* start = d->findChild<QPushButton*>(u("btnSimulation"));
        EXPECT_FALSE(start->isEnabled());
        d->findChild<QCheckBox*>(u("cxDBCheckBox2"))->click();
        EXPECT_TRUE(start->isEnabled());
        start->click();
    });
    button->click();
    EXPECT_TRUE(dialogSeen);
    EXPECT_TRUE(prompt.AskedTexts().isEmpty()) << prompt.AskedTexts().join(u("\n")).toStdString();
    TMemTable& raum = set->RaumTabelle;
    EXPECT_EQ(raum.State(), dsBrowse);
    ASSERT_FALSE(raum.FieldByName(u("OverTempExist")).IsNull());
    EXPECT_EQ(raum.FieldByName(u("OverTempMax")).AsFloat(), 1200);
    EXPECT_EQ(Text("lblSoNachweis"), u("Nachweis durch Simulation"));
    EXPECT_EQ(Text("edtSmax"), u("1200"));
    const double exist = raum.FieldByName(u("OverTempExist")).AsFloat();
    EXPECT_EQ(Text("edtSONachweis"), exist <= 1200 ? u("Nachweis erfüllt") : u("Nachweis nicht erfüllt"));
    EXPECT_EQ(Text("lblSoWSRichtwert"), u("Richtwert, keine zertifizierte Simulation nach DIN 4108-2"));
    if (const char* dir = std::getenv("TRV_KEEP_PICTURES"))
        p->findChild<QWidget*>(u("gbSoWSNachweis"))->grab().save(QString::fromLocal8Bit(dir) + u("/sows-panel.png"));

    // Without the program the room is not computed, and the page gives no verdict.
    MutableAppPaths().AppPath = u("/nirgends/");
    prompt.Clear();
    TProjektDokument::KbmEdit(raum);
    raum.FieldByName(u("Aw1")).SetAsFloat(2.5);
    raum.Post();
    EXPECT_EQ(prompt.AskedTexts(), QStringList{u("Die für die Simulation notwendige Applikation wurde nicht gefunden.")});
    EXPECT_TRUE(raum.FieldByName(u("OverTempExist")).IsNull());
    EXPECT_EQ(Text("edtSONachweis"), u("nicht berechnet"));
    EXPECT_EQ(Text("edtSvorh"), QString());
    SetSoWSOberflaeche(nullptr);
}

}  // namespace
