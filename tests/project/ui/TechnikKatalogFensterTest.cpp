// The heat-pump data and the generator catalogue through the real project window: the systems
// page's buttons open the dialogs the row asks for, store rows into the catalogue and fetch them
// back into the row and both trees.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/IniList.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/TreeModel.h"
#include "project/ui/Projekt.h"
#include "services/WPData.h"
#include "services/ui/AnlagenHolen.h"
#include "services/ui/EnergieEditor.h"
#include "services/ui/WPData.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

class TechnikKatalogFenster : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    std::unique_ptr<TData> data;
    TEnergietraegerFeld carriers;
    TfrmProjekt* p = nullptr;
    TEnergieEditor* editor = nullptr;
    TMemTable* energie = nullptr;
    int unit = 0, heatPump = 0;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        SetMOutSink([](int, const QString&) {});
        factory = std::make_unique<TProjektFactory>(main.get());
        main->SetProjektFactory(factory.get());
        data = std::make_unique<TData>();
        TReferenzMeldungen none{[](const QString&) {}, [](const QString&) {}};
        LoadReferenceTables(*data, TReferenzOrdner{u(TRV_SOURCE_RESOURCE_DIR), QString()}, none);
        data->AnlagenDBTabelle.SetFields(ColumnListText(saKatalog, u("Anlagen")));
        data->AnlagenDBTabelle.Open();
        carriers = Energietraeger();
        FillEnergietraeger(data->ETRTabelle);
        main->SetCatalogue(data.get());

        const QString file = Root() + u("schule.prj");
        QFile::copy(u(TRV_FIXTURE_DIR "projects/schule.prj"), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->SetActivePage(pgTechnik));
        editor = p->findChild<TEnergieEditor*>();
        ASSERT_NE(editor, nullptr);
        energie = &p->Dokument().PrjTabellen[std::size_t(p->Dokument().AktiveVariante)]->EnergieTabelle;
        unit = Row(3, 2, 1, u("H-Einheit WP"));
        heatPump = Row(3, 6, 8, u("Luft-WP"), unit);
        editor->KomponentenChange();
    }
    void TearDown() override
    {
        SetMOutSink({});
        CloseMainQuietly(main);
        Energietraeger() = carriers;
        TMainWindowTest::TearDown();
    }
    int Row(int typ, int funktion, int subTyp, const QString& name, int parent = 0)
    {
        energie->Append();
        energie->FieldByName(u("Typ")).SetAsInteger(typ);
        energie->FieldByName(u("Funktion")).SetAsInteger(funktion);
        energie->FieldByName(u("SubTyp")).SetAsInteger(subTyp);
        energie->FieldByName(u("Bezeichnung")).SetAsString(name);
        if (parent)
            energie->FieldByName(u("SBNr")).SetAsInteger(parent);
        energie->Post();
        return energie->FieldByName(u("ID")).AsInteger();
    }
    QPushButton* Button(const char* name) { return p->findChild<QPushButton*>(u(name)); }
    QString TreeName(const char* tree, int id)
    {
        auto* view = p->findChild<QTreeView*>(u(tree));
        auto* model = view ? qobject_cast<TTreeModel*>(view->model()) : nullptr;
        if (!model)
            return {};
        std::function<QString(const QModelIndex&)> walk = [&](const QModelIndex& parent) -> QString {
            for (int r = 0; r < model->rowCount(parent); ++r) {
                const QModelIndex index = model->index(r, 0, parent);
                if (model->Text(index, tsID) == QString::number(id))
                    return model->Text(index, 0);
                if (QString found = walk(index); !found.isEmpty())
                    return found;
            }
            return {};
        };
        return walk(QModelIndex());
    }
};

}  // namespace

TEST_F(TechnikKatalogFenster, TheCOPButtonOpensTheTableOfSixModesAndStoresItAfterOk)
{
    ASSERT_TRUE(Button("btnCOP")->isEnabled());
    QStringList tabs;
    QTimer::singleShot(0, [&tabs] {
        auto* d = qobject_cast<TfrmWPData*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < d->Tabs()->count(); ++i) {
            d->Tabs()->setCurrentIndex(i);
            tabs.append(d->Tabs()->tabText(d->Tabs()->currentIndex()));
        }
        d->Ok();
    });
    Button("btnCOP")->click();
    EXPECT_EQ(tabs.size(), 6);
    EXPECT_EQ(tabs.value(1), u("H einstufig"));
    if (energie->State() != dsBrowse)
        energie->Post();
    TIniList stored;
    stored.SetText(energie->FieldByName(u("WPData")).AsString());
    for (const QString& mode : WPModusSektionen())
        EXPECT_TRUE(stored.SectionExists(WPPaarSektion(mode, 3, 5))) << mode.toStdString();

    // After a calculation with the 2025 edition the same text would be replaced by a test record:
    // answered No, nothing opens and the text stays.
    const QString text = energie->FieldByName(u("WPData")).AsString();
    p->Dokument().strDINVersion = u("DIN/TS 18599:2025-09");
    prompt.Answer(mrNo);
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = w->windowTitle();
            w->close();
        }
    });
    Button("btnCOP")->click();
    EXPECT_TRUE(prompt.AskedTexts().contains(WPFormFrageText));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(energie->FieldByName(u("WPData")).AsString(), text);
}

TEST_F(TechnikKatalogFenster, AGeneratorGoesIntoTheCatalogueAndAnEntryOfItsTypeComesBack)
{
    TMemTable& katalog = data->AnlagenDBTabelle;
    ASSERT_TRUE(Button("btnGeneratorStore")->isEnabled());
    EXPECT_EQ(Button("btnGeneratorStore")->text(), u("Kopie in Datenbank"));
    energie->Edit();
    energie->FieldByName(u("W2")).SetAsFloat(8.5);
    energie->Post();
    prompt.Answer(mrYes);
    Button("btnGeneratorStore")->click();
    ASSERT_EQ(katalog.RecordCount(), 1);
    EXPECT_EQ(katalog.FieldByName(u("Bezeichnung")).AsString(), u("Luft-WP"));

    // A hot-water entry is not offered to a heating generator.
    katalog.Append();
    katalog.FieldByName(u("Bezeichnung")).SetAsString(u("TW-WP"));
    katalog.FieldByName(u("Typ")).SetAsInteger(1);
    katalog.Post();
    katalog.Locate(u("Bezeichnung"), u("Luft-WP"));
    katalog.Edit();
    katalog.FieldByName(u("Bezeichnung")).SetAsString(u("Katalog-WP"));
    katalog.FieldByName(u("W2")).SetAsFloat(9.5);
    katalog.Post();

    int listed = -1;
    QTimer::singleShot(0, [&listed] {
        auto* d = qobject_cast<TfrmAnlagenHolen*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        listed = d->Grid()->model()->rowCount();
        EXPECT_TRUE(d->Entry()->SlotPanel(0)->isVisibleTo(d) || !d->Zustand().slots[0].visible);
        d->findChild<QPushButton*>(u("btnOK"))->click();
    });
    Button("btnGeneratorFetch")->click();
    EXPECT_EQ(listed, 1);
    EXPECT_FALSE(katalog.Filtered());
    EXPECT_EQ(TreeName("cxTreeListErzeuger", heatPump), u("Katalog-WP"));  // before any post
    if (energie->State() != dsBrowse)
        energie->Post();
    EXPECT_EQ(energie->FieldByName(u("Bezeichnung")).AsString(), u("Katalog-WP"));
    EXPECT_DOUBLE_EQ(energie->FieldByName(u("W2")).AsFloat(), 9.5);

    // "Abbruch" takes nothing.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<TfrmAnlagenHolen*>(QApplication::activeModalWidget()))
            d->findChild<QPushButton*>(u("btnAbbruch"))->click();
    });
    energie->Edit();
    energie->FieldByName(u("Bezeichnung")).SetAsString(u("eigene WP"));
    energie->Post();
    Button("btnGeneratorFetch")->click();
    EXPECT_EQ(energie->FieldByName(u("Bezeichnung")).AsString(), u("eigene WP"));
}

TEST_F(TechnikKatalogFenster, AfterThe2025EditionTheButtonOpensTheTestPoints)
{
    p->Dokument().strDINVersion = u("DIN/TS 18599:2025-09");
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = w->windowTitle();
            if (auto* ok = w->findChild<QPushButton*>(u("btnOK")))
                ok->click();
        }
    });
    Button("btnCOP")->click();
    EXPECT_EQ(opened, u("Betriebsdaten Wärmepumpe DIN EN 14825"));
    EXPECT_EQ(WPDatenForm(energie->FieldByName(u("WPData")).AsString()), wf14825);
}
