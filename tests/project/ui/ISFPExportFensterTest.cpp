// "iSFP erzeugen" through the real ribbon and project window: the dialog, the recalculation of
// the dirty active variants, the file under the test schema, the hand-over to a stand-in of the
// print application, the saved copy, the undoable level correction and the checks' messages.
// The project's numbers and texts are invented test data.

#include "ProjektFensterSupport.h"

#include "ISFPTestProjekt.h"
#include "model/ProjektDokument.h"
#include "platform/os/Settings.h"
#include "platform/widgets/Ribbon.h"
#include "platform/xml/XmlSchema.h"
#include "roadmap/ui/iSFPAusgabe.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>

using namespace isfptest;

namespace {

class TRecordingCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int variant, TCalcMode, bool, TCalcLCAMode) override { runs << variant; }
    QList<int> runs;
};

class ISFPExportFenster : public TProjektFensterTest {
protected:
    TRecordingCalc calc;
    TfrmProjekt* p = nullptr;
    QString log;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
        ASSERT_NE(p, nullptr);
        QApplication::processEvents();
        p->Dokument().SetCalcNavigator(&calc);
        FillProject(p->Dokument());
        p->Dokument().VarIsDirty.fill(false);
        log = Root() + S("standin.log");
        qputenv("TRV_ISFP_STANDIN_LOG", log.toLocal8Bit());
        Settings().SetValue(eixiSFPDruckanwendung, S(TRV_ISFP_STANDIN));
        SetMOutSink([this](int, const QString& line) { lines << line; });
    }
    void TearDown() override
    {
        Settings().SetValue(eixiSFPDruckanwendung, QString());
        Settings().SetSwitchDebug(false);
        qunsetenv("TRV_ISFP_STANDIN_LOG");
        TProjektFensterTest::TearDown();
    }
    void Export(std::function<void(TfrmiSFP*)> choose)
    {
        WhenModalOf<TfrmiSFP>(choose);
        main->Ribbon()->Action(S("btnAuswertungiSFP"))->trigger();
    }
    // The stand-in's record, once it has written one.
    QString Record()
    {
        QElapsedTimer t;
        t.start();
        QFile f(log);
        while (t.elapsed() < 20000) {
            if (f.exists() && f.size() > 0 && f.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromLocal8Bit(f.readAll());
                f.close();
                if (text.count(QLatin1Char('\n')) >= 2)
                    return text;
            }
            QThread::msleep(20);
        }
        return {};
    }
};

}  // namespace

TEST_F(ISFPExportFenster, ExportStartenHandsTheValidFileToThePrintApplication)
{
    TProjektDokument& doc = p->Dokument();
    doc.VarIsDirty[2] = true;
    Settings().SetSwitchDebug(true);
    QString caption;
    Export([&caption](TfrmiSFP* d) {
        caption = d->windowTitle();
        d->btnOK->click();
    });
    EXPECT_EQ(caption, S("Ausgabe individueller Sanierungsfahrplan"));
    const QString file = p->LastISFPFile();
    ASSERT_FALSE(file.isEmpty()) << prompt.AskedTexts().join(S("|")).toStdString();
    EXPECT_TRUE(file.endsWith(S("/isfp.mSFPprojekt")));
    EXPECT_EQ(calc.runs, QList<int>{2});
    // The path as the one argument of the print application.
    EXPECT_EQ(Record(), S("1\n") + file + S("\n"));
    const TXmlValidation v = ValidateXmlWithSchema(file, S(TRV_FIXTURE_DIR "isfp/iSFPProjekt-test.xsd"), QString());
    EXPECT_TRUE(v.IsValid()) << v.Reason.toStdString();
    // The debug mode's check names the file's kind in the message pane.
    EXPECT_FALSE(lines.filter(S("iSFP-Datei")).isEmpty()) << lines.join(S("|")).toStdString();
    // "Heizung" reached a higher level than stored: corrected, and undone in one step.
    EXPECT_FALSE(lines.filter(S("In der Variante \"Heizung\" wird für den Sanierungsfahrplan")).isEmpty());
    EXPECT_EQ(VarRow(doc, 2).FieldByName(S("iSFPKfWEffHaus")).AsInteger(), 4);
    ASSERT_GT(doc.UndoStack.Count(), 0);
    EXPECT_EQ(doc.UndoStack.Entry(doc.UndoStack.Pointer()).description, S("iSFP: Effizienzhaus-Niveau korrigiert"));
    doc.UndoClick();
    EXPECT_EQ(VarRow(doc, 2).FieldByName(S("iSFPKfWEffHaus")).AsInteger(), 0);
}

TEST_F(ISFPExportFenster, XmlSpeichernSavesACopyAndTheChecksStopTheCommand)
{
    const QString copy = Root() + S("fahrplan.mSFPprojekt");
    prompt.AnswerFile(copy);
    Export([](TfrmiSFP* d) { d->BitBtn1->click(); });
    const QString file = p->LastISFPFile();
    ASSERT_FALSE(file.isEmpty());
    QFile a(file), b(copy);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_FALSE(QFile::exists(log));
    // Abbruch writes nothing.
    Export([](TfrmiSFP* d) { d->btnCancel->click(); });
    EXPECT_TRUE(p->LastISFPFile().isEmpty());
    // Without the print application the user is told.
    Settings().SetValue(eixiSFPDruckanwendung, Root() + S("fehlt"));
    Export([](TfrmiSFP* d) { d->btnOK->click(); });
    ASSERT_FALSE(prompt.AskedTexts().isEmpty());
    EXPECT_EQ(prompt.AskedTexts().last(), S("Die Druckanwendung für den Sanierungsfahrplan ist nicht installiert."));
    // A failed check ends the command before the dialog.
    Set(p->Dokument().PTabellen->ProjektTabelle, "Modus", 1);
    bool shown = false;
    Export([&shown](TfrmiSFP* d) {
        shown = true;
        d->reject();
    });
    EXPECT_FALSE(shown);
    EXPECT_EQ(prompt.AskedTexts().last(),
              S("Der Sanierungsfahrplan kann nur im Berechnungsmodus \"BEG-Effizienzhaus\" erstellt werden."));
}
