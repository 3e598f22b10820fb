// The psi button of the thermal-bridge page through the real project window: the hosting window
// with a fake thermal-bridge server, the hand-over of the working files, the values taken back,
// the deleted calculation, the locked project and the product that is not installed.

#include "../../project/ui/ProjektFensterSupport.h"

#include "exchange/Ostravindel.h"
#include "envelope/Waermebruecken.h"
#include "envelope/ui/WBDB.h"
#include "exchange/ui/Ostravin.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "project/ProjektSeiten.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

QByteArray Bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// What the fake server was asked, shared with the test after the server is gone.
struct TServerLog {
    int Bruecken = 1;     // how many bridges the project holds
    bool Status = true;   // whether the project can be taken over
    QStringList Calls;
    QByteArray LoadedBytes;  // the content of the file the project was loaded from
};

class TFakeBruecke : public IWBBruecke {
public:
    TFakeBruecke(const QString& name, double psi) : m_name(name), m_psi(psi) {}
    QString Name() const override { return m_name; }
    QString Beschreibung() const override { return m_name + S(", gedämmt"); }
    double Psi() const override { return m_psi; }

private:
    QString m_name;
    double m_psi;
};

class TFakeProjekt : public IWBProjekt {
public:
    explicit TFakeProjekt(TServerLog& log) : m_log(log) {}
    void ShowAll() override { m_log.Calls << S("ShowAll"); }
    bool Status() override { return m_log.Status; }
    bool ExportPicture(const QString& fileName, int width, int height) override
    {
        m_log.Calls << S("ExportPicture %1x%2").arg(width).arg(height);
        WriteBytes(fileName, QByteArrayLiteral("PNG-Testbild"));
        return true;
    }
    int BrueckenCount() override { return m_log.Bruecken; }
    const IWBBruecke* Bruecke(int index) override
    {
        return index >= 0 && index < m_log.Bruecken ? &m_bruecken[std::size_t(index)] : nullptr;
    }
    bool SaveToFile(const QString& fileName) override
    {
        m_log.Calls << S("SaveToFile");
        WriteBytes(fileName, QByteArrayLiteral("neue Berechnung"));
        return true;
    }

private:
    TServerLog& m_log;
    std::vector<TFakeBruecke> m_bruecken{{S("Attika"), 0.085}, {S("Sockel"), 0.12}, {S("Fensteranschluss"), 0.03}};
};

class TFakeServer : public IWBServer {
public:
    explicit TFakeServer(TServerLog& log) : m_log(log), m_project(log) {}
    bool Connect() override
    {
        m_log.Calls << S("Connect");
        return true;
    }
    void Embed(quintptr parent) override { m_log.Calls << (parent ? S("Embed") : S("Embed 0")); }
    void BringToFront() override {}
    void Maximize() override {}
    void FitTo(int, int) override {}
    void Hide() override { m_log.Calls << S("Hide"); }
    IWBProjekt* LoadProject(const QString& fileName) override
    {
        m_log.Calls << S("LoadProject ") + QFileInfo(fileName).fileName();
        m_log.LoadedBytes = Bytes(fileName);
        return &m_project;
    }
    IWBProjekt* CurrentProject() override
    {
        m_log.Calls << S("CurrentProject");
        return nullptr;
    }
    void CloseProject() override { m_log.Calls << S("CloseProject"); }

private:
    TServerLog& m_log;
    TFakeProjekt m_project;
};

class OstravinFenster : public TProjektFensterTest {
protected:
    TServerLog log;
    TfrmProjekt* p = nullptr;
    bool windowShown = false;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        ReleaseWBServer();
        SetWBServerFactory([this] { return std::make_unique<TFakeServer>(log); });
        p = OpenFixture("schule.prj");
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->SetActivePage(pgWB));
        Post();
    }
    void TearDown() override
    {
        ReleaseWBServer();
        SetWBServerFactory({});
        TProjektFensterTest::TearDown();
    }
    TMemTable& WB() { return p->Dokument().PrjTabellen[std::size_t(p->Dokument().AktiveVariante)]->WbrueckenTabelle; }
    QByteArray Field(const char* name) { return WB().FieldByName(S(name)).AsBytes(); }
    // Test data: a thermal bridge with a stored calculation whose psi came from it.
    void Post()
    {
        TPrjTables2& set = *p->Dokument().PrjTabellen[std::size_t(p->Dokument().AktiveVariante)];
        set.FlaechenTabelle.First();
        TMemTable& wb = set.WbrueckenTabelle;
        wb.Append();
        wb.FieldByName(S("Bezeichnung")).SetAsString(S("Testbrücke"));
        wb.FieldByName(S("Zone")).SetAsInteger(set.FlaechenTabelle.FieldByName(S("ID")).AsInteger());
        wb.FieldByName(S("Laenge")).SetAsFloat(5.0);
        wb.FieldByName(S("Anzahl")).SetAsInteger(2);
        wb.FieldByName(S("WBVFaktor")).SetAsFloat(0.1);
        wb.FieldByName(S("WBData")).SetAsBytes(QByteArrayLiteral("alte Berechnung"));
        wb.FieldByName(S("WBDataUsed")).SetAsBoolean(true);
        wb.Post();
    }
    // Clicks the psi button; act sees the hosting window once it is shown.
    void Psi(std::function<void(TfrmOstravin*)> act)
    {
        windowShown = false;
        WhenModalOf<TfrmOstravin>([this, act](TfrmOstravin* w) {
            windowShown = true;
            act(w);
        });
        auto* action = p->findChild<QAction*>(S("actPsi"));
        ASSERT_NE(action, nullptr);
        action->trigger();
        QCoreApplication::processEvents();
    }
};

TEST_F(OstravinFenster, ThePsiButtonTakesTheCalculatedBridgeBack)
{
    Psi([](TfrmOstravin* w) {
        EXPECT_EQ(w->windowTitle(), S("Ostravindel"));
        w->btnBild->click();
        w->btnOK->click();
    });
    ASSERT_TRUE(windowShown) << prompt.AskedTexts().join(S("|")).toStdString();
    // The stored calculation went to the server through the working file.
    EXPECT_EQ(log.LoadedBytes, QByteArrayLiteral("alte Berechnung"));
    EXPECT_EQ(log.Calls, (QStringList{S("Connect"), S("Embed"), S("LoadProject wb.wbc"), S("ShowAll"),
                                      S("ExportPicture 400x400"), S("SaveToFile"), S("CloseProject"), S("Hide"),
                                      S("Embed 0")}));
    // The row takes psi, names, calculation and picture; no question about dropping the
    // calculation is asked for the psi that comes from it.
    TMemTable& wb = WB();
    EXPECT_EQ(wb.State(), dsEdit);
    EXPECT_FLOAT_EQ(float(wb.FieldByName(S("WBVFaktor")).AsFloat()), 0.085f);
    EXPECT_FLOAT_EQ(float(wb.FieldByName(S("Psi2")).AsFloat()), 0.085f);
    EXPECT_EQ(wb.FieldByName(S("Typ1")).AsString(), S("Attika"));
    EXPECT_EQ(wb.FieldByName(S("Beschreibung")).AsString(), S("Attika, gedämmt"));
    EXPECT_TRUE(wb.FieldByName(S("WBDataUsed")).AsBoolean());
    EXPECT_EQ(Field("WBData"), QByteArrayLiteral("neue Berechnung"));
    EXPECT_EQ(Field("Bild"), QByteArrayLiteral("PNG-Testbild"));
    EXPECT_FALSE(QFile::exists(AppPaths().TempDir + S("wb.png")));
    EXPECT_TRUE(prompt.Asked().isEmpty()) << prompt.AskedTexts().join(S("|")).toStdString();
    wb.Post();
    EXPECT_NEAR(wb.FieldByName(S("Verlust")).AsFloat(), 5.0 * 2 * 0.085, 1e-4);

    // The server is kept for the run; a bridge without calculation hands over no working file.
    wb.Edit();
    wb.FieldByName(S("WBData")).Clear();
    wb.Post();
    log = {};
    Psi([](TfrmOstravin* w) { w->btnAbbruch->click(); });
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(log.Calls.contains(S("Connect")));
    EXPECT_TRUE(log.Calls.contains(S("CurrentProject")));
    EXPECT_EQ(WB().State(), dsBrowse);
}

TEST_F(OstravinFenster, DeletingTheCalculationPutsTheRowIntoEditFirst)
{
    ASSERT_EQ(WB().State(), dsBrowse);
    prompt.Answer(mrYes);
    Psi([](TfrmOstravin* w) { w->btnLoeschen->click(); });
    ASSERT_TRUE(windowShown);
    EXPECT_EQ(prompt.AskedTexts(), QStringList{S("Soll die eingegebene Wärmebrückenberechnung gelöscht werden?")});
    TMemTable& wb = WB();
    EXPECT_EQ(wb.State(), dsEdit);
    EXPECT_TRUE(wb.FieldByName(S("WBData")).IsNull());
    EXPECT_FALSE(wb.FieldByName(S("WBDataUsed")).AsBoolean());
    wb.Post();
    EXPECT_TRUE(wb.FieldByName(S("WBData")).IsNull());
    EXPECT_FLOAT_EQ(float(wb.FieldByName(S("WBVFaktor")).AsFloat()), 0.1f);
}

TEST_F(OstravinFenster, ALockedProjectAndAMissingProductOpenNoWindow)
{
    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    projekt.Edit();
    projekt.FieldByName(S("EAWLocked")).SetAsBoolean(true);
    projekt.Post();
    Psi([](TfrmOstravin* w) { w->reject(); });
    EXPECT_FALSE(windowShown);
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_TRUE(log.Calls.isEmpty());

    projekt.Edit();
    projekt.FieldByName(S("EAWLocked")).SetAsBoolean(false);
    projekt.Post();
    SetWBServerFactory({});
    Psi([](TfrmOstravin* w) { w->reject(); });
    EXPECT_FALSE(windowShown);
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].text, WBServerNichtInstalliertText());
    EXPECT_EQ(prompt.Asked()[0].caption, S("Fehler"));
    EXPECT_EQ(Field("WBData"), QByteArrayLiteral("alte Berechnung"));
}

TEST_F(OstravinFenster, TheHostingWindowLetsTheUserChooseAmongSeveralBridges)
{
    log.Bruecken = 3;
    TfrmOstravin w(p);
    ASSERT_FALSE(w.CloseFlag);
    w.show();
    QStringList names;
    WhenModalOf<TfrmWBSelect>([&names](TfrmWBSelect* select) {
        for (int i = 0; i < select->cxListViewWB->count(); ++i)
            names << select->cxListViewWB->item(i)->text();
        select->cxListViewWB->item(0)->setSelected(false);
        select->cxListViewWB->item(1)->setSelected(true);
        select->accept();
    });
    w.btnOKClick();
    EXPECT_EQ(names, (QStringList{S("Attika"), S("Sockel"), S("Fensteranschluss")}));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.sName, S("Sockel"));
    EXPECT_DOUBLE_EQ(w.fPsi, 0.12);
    EXPECT_EQ(Bytes(w.WbcFile()), QByteArrayLiteral("neue Berechnung"));

    // A project the server does not release closes the window as cancelled.
    log.Status = false;
    TfrmOstravin cancelled(p);
    cancelled.show();
    cancelled.btnOKClick();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_TRUE(cancelled.sName.isEmpty());
}

}  // namespace
