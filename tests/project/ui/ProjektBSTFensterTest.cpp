// The project materials in the running main window: saving carries the catalogue materials the
// constructions use, opening compares them with the catalogue and shows what differs, and both
// "Baustoff ersetzen..." commands open their dialog.

#include "ProjektFensterSupport.h"
#include "envelope/ui/ProjektBSTDialoge.h"
#include "model/LayerText.h"
#include "model/ProjektDokument.h"
#include "model/ProjektZip.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Schema.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/widgets/VerticalGrid.h"
#include "project/ui/Projekt.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

// Only MW is built into the project later. EPS is in the catalogue but unused, so it must not turn
// up in the saved file.
const QString MW = QStringLiteral("{7E1B0C52-0000-4000-8000-000000000001}");
const QString EPS = QStringLiteral("{7E1B0C52-0000-4000-8000-000000000002}");

class ProjektBSTFenster : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    std::unique_ptr<TData> data;
    // Level and text of each program message while the sink is set.
    QList<QPair<int, QString>> lines;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        main->SetProjektFactory(factory.get());
        data = std::make_unique<TData>();
        // The fields have to be defined before the table opens, and the rows have to be there
        // before the window gets the catalogue.
        data->BSTTabelle.SetFields(ColumnListText(saKatalog, QStringLiteral("Baustoff")));
        data->BSTTabelle.Open();
        Material(MW, QStringLiteral("Mineralwolle"), 0.035);
        Material(EPS, QStringLiteral("EPS"), 0.04);
        main->SetCatalogue(data.get());
        SetMOutSink([this](int level, const QString& line) { lines.append({level, line}); });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it is taken away before the teardown goes on.
        // Messages written while the window closes are no longer recorded.
        SetMOutSink({});
        CloseMainQuietly(main);  // before the module it was given
        TMainWindowTest::TearDown();
    }
    // Conductivity is the only physical value that varies between the materials; density is the
    // same for all.
    void Material(const QString& guid, const QString& name, double lambda)
    {
        TMemTable& t = data->BSTTabelle;
        t.Append();
        t.FieldByName(QStringLiteral("GUID")).SetAsString(guid);
        t.FieldByName(QStringLiteral("Baustoff")).SetAsString(name);
        t.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).SetAsFloat(lambda);
        t.FieldByName(QStringLiteral("Dichte")).SetAsFloat(30);
        t.Post();
    }
    // Opens the given file itself, so a test must copy the sample first. If no project comes back,
    // the failure prints the questions the program asked.
    TfrmProjekt* Open(const QString& file)
    {
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        EXPECT_NE(p, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
        return p;
    }
    // A missing member fails the check but does not stop the test: the text comes back empty and
    // the caller's row count fails too.
    static QString MemberText(const QString& file, const QString& member)
    {
        QByteArray bytes;
        TZipReader zip = TZipReader::FromFile(file);
        EXPECT_TRUE(zip.Read(member, bytes));
        return QString::fromUtf8(bytes);
    }
};

// Acts on the next modal dialog; reading a file lets events through before its dialog opens, so
// this waits for the dialog instead of acting at the first turn of the loop.
void WhenDialog(std::function<void(QDialog*)> act)
{
    // Looks for a modal dialog every 5 ms, so it must be called before the command that blocks in
    // the dialog. The timer stops before acting, otherwise it would fire again while the dialog is
    // being handled. It is deleted later because this function object belongs to its connection
    // and is still running.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(5);
}

TEST_F(ProjektBSTFenster, SavingCarriesTheUsedMaterialsAndOpeningShowsWhatDiffers)
{
    const QString file = Root() + QStringLiteral("Haus.prj");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file));
    TfrmProjekt* p = Open(file);
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    TMemTable& aufbau = doc.PrjTabellen[std::size_t(doc.AktiveVariante)]->AufbauTabelle;
    ASSERT_FALSE(aufbau.IsEmpty());
    TLayerData layer;
    layer.Dicke = 160;
    // One material is known to the catalogue and one is not. The layer goes into the memo twice,
    // so MW is also used twice.
    layer.BSTData[0].GUID = MW;
    layer.BSTData[1].GUID = QStringLiteral("{nicht im Katalog}");
    QString memo;
    LayersToJson({layer, layer}, 1, memo);
    aufbau.First();
    aufbau.Edit();
    aufbau.FieldByName(QStringLiteral("BSTMemo")).SetAsString(memo);
    aufbau.FieldByName(QStringLiteral("UMemoUsed")).SetAsBoolean(true);
    aufbau.Post();

    ASSERT_TRUE(p->RunCommand(QStringLiteral("btnProjektSave")));
    const QStringList rows = MemberText(file, QStringLiteral("ProjectBST.csv")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two lines are the heading and a single material: MW appears once in spite of its two layers,
    // and both the unknown GUID and the unused EPS are left out.
    ASSERT_EQ(rows.size(), 2) << rows.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(rows[1].contains(MW));

    // The catalogue of this installation has another conductivity: opening shows both, marked.
    ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("GUID"), MW));
    // The saved project keeps 0.035 while the catalogue now says 0.04, which is the difference the
    // comparison has to find.
    data->BSTTabelle.Edit();
    data->BSTTabelle.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).SetAsFloat(0.04);
    data->BSTTabelle.Post();
    // The first project is still open, so the comparison is triggered by opening a copy under
    // another name.
    const QString copy = Root() + QStringLiteral("Kopie.prj");
    ASSERT_TRUE(QFile::copy(file, copy));
    QString title;
    QList<bool> boldRed;
    QStringList values;
    WhenDialog([&](QDialog* dialog) {
        title = dialog->windowTitle();
        // The order matters for the values: entry 0 comes from the project, entry 1 from the
        // catalogue.
        for (const char* name : {"GridProjekt", "GridDB"}) {
            auto* grid = dialog->findChild<TVerticalGrid*>(QString::fromLatin1(name));
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->Caption(0), QStringLiteral("Mineralwolle"));
            for (int row = 1; row < grid->rowCount(); ++row)
                if (grid->Caption(row) == QString::fromUtf8("Wärmeleitfähigkeit λ [W/(m*K)]")) {
                    // True needs both bold and red. Any other bold row adds a false, so the
                    // expected list of two trues also proves that conductivity is the only marked
                    // row in each grid.
                    boldRed << (grid->IsBold(row) && grid->Color(row) == QColor(Qt::red));
                    values << grid->Value(row);
                } else if (grid->IsBold(row)) {
                    boldRed << false;
                }
        }
        // Chooses the catalogue's side and closes the dialog, which lets the blocked Open return.
        dialog->findChild<QPushButton*>(QStringLiteral("btnDB"))->click();
    });
    ASSERT_NE(Open(copy), nullptr);
    EXPECT_EQ(title, QStringLiteral("Baustoffe vergleichen"));
    EXPECT_EQ(boldRed, (QList<bool>{true, true}));
    EXPECT_EQ(values.size(), 2);
    EXPECT_NE(values.value(0), values.value(1));
    ASSERT_TRUE(data->BSTTabelle.Locate(QStringLiteral("GUID"), MW));
    // The catalogue still has its own 0.04, not the project's 0.035.
    EXPECT_DOUBLE_EQ(data->BSTTabelle.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).AsFloat(), 0.04);
}

TEST_F(ProjektBSTFenster, BothReplaceCommandsOpenTheirDialog)
{
    const QString file = Root() + QStringLiteral("Haus.prj");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file));
    TfrmProjekt* p = Open(file);
    ASSERT_NE(p, nullptr);
    for (const auto& [command, label] :
         {std::pair{"btnChangeBSTPrj", "Baustoff, der im gesamten Projekt ersetzt werden soll:"},
          std::pair{"btnChangeBSTVar", "Baustoff, der in der Variante ersetzt werden soll:"}}) {
        // Cleared for each command, so a message from the first cannot fail the second.
        lines.clear();
        QString title, shown;
        // Stays -1 if the dialog has no such list, which keeps a missing list apart from an empty
        // one.
        int catalogueItems = -1;
        WhenDialog([&](QDialog* dialog) {
            title = dialog->windowTitle();
            if (auto* lbl = dialog->findChild<QLabel*>(QStringLiteral("lblA")))
                shown = lbl->text();
            if (auto* lb = dialog->findChild<QComboBox*>(QStringLiteral("lbBST")))
                catalogueItems = lb->count();
            // The test only looks at the dialog; cancelling must leave no message behind.
            dialog->findChild<QPushButton*>(QStringLiteral("btnAbbruch"))->click();
        });
        EXPECT_TRUE(p->RunCommand(QString::fromLatin1(command)));
        EXPECT_EQ(title, QStringLiteral("Baustoff ersetzen")) << command;
        EXPECT_EQ(shown, QString::fromUtf8(label));
        // MW and EPS, the whole test catalogue, and not just the materials the project uses.
        EXPECT_EQ(catalogueItems, 2);
        EXPECT_TRUE(lines.isEmpty()) << command << " " << lines.value(0).second.toStdString();
    }
}

} // namespace
