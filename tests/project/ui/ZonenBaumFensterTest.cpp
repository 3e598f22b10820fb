// The zone tree and the lighting tree through the real project window.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/widgets/TreeModel.h"
#include "project/ui/Projekt.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTreeView>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

class ZonenBaumFenster : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        SetMOutSink([](int, const QString&) {});
        factory = std::make_unique<TProjektFactory>(main.get());
        main->SetProjektFactory(factory.get());
    }
    void TearDown() override
    {
        SetMOutSink({});
        TMainWindowTest::TearDown();
    }
    TfrmProjekt* Open()
    {
        const QString file = Root() + u("schule.prj");
        QFile::copy(u(TRV_FIXTURE_DIR "projects/schule.prj"), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
    }
    static TPrjTables2& Set(TfrmProjekt& p)
    {
        return *p.Dokument().PrjTabellen[std::size_t(p.Dokument().AktiveVariante)];
    }
    static TTreeModel* Model(QTreeView* view) { return qobject_cast<TTreeModel*>(view->model()); }
};

}  // namespace

TEST_F(ZonenBaumFenster, TheZonePageShowsItsZonesAndAFocusedZoneMovesTheZoneTable)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    auto* view = p->findChild<QTreeView*>(u("cxTreeListZonen"));
    ASSERT_NE(view, nullptr);
    TTreeModel* model = Model(view);
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgZonen));

    TMemTable& zonen = Set(*p).ZonenTabelle;
    const int count = zonen.RecordCount();
    ASSERT_GE(count, 2) << "the fixture needs two zones";
    ASSERT_EQ(model->rowCount(), count);
    auto* footer = p->findChild<QLabel*>(u("lblZonenFooter"));
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->text().startsWith(QString::number(count) + u(" Zonen"))) << footer->text().toStdString();

    auto* expand = p->findChild<QAction*>(u("btnExpandZonen"));
    ASSERT_NE(expand, nullptr);
    expand->trigger();
    EXPECT_TRUE(view->isExpanded(model->index(0, 0)));
    p->findChild<QAction*>(u("btnCollapseZonen"))->trigger();
    EXPECT_FALSE(view->isExpanded(model->index(0, 0)));

    // Focusing the last zone moves the table there; a child node leaves it.
    zonen.First();
    const QModelIndex last = model->index(count - 1, 0);
    view->setCurrentIndex(last);
    EXPECT_EQ(zonen.FieldByName(u("ID")).Value(), model->Value(last));
    const QVariant id = zonen.FieldByName(u("ID")).Value();
    view->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
    EXPECT_EQ(zonen.FieldByName(u("ID")).Value(), id);

    // A posted zone row rebuilds the tree.
    zonen.Append();
    zonen.FieldByName(u("Bezeichnung")).SetValue(u("Neue Zone"));
    zonen.Post();
    ASSERT_EQ(model->rowCount(), count + 1);
    EXPECT_EQ(model->Text(model->index(count, 0)), u("Neue Zone"));
    EXPECT_TRUE(footer->text().startsWith(QString::number(count + 1) + u(" Zonen")));
}

TEST_F(ZonenBaumFenster, TheLightingTreeGroupsTheAreasAndTheZoneFilterNarrowsIt)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TPrjTables2& set = Set(*p);
    // One area in each of two zones, whatever the fixture holds.
    TMemTable& zonen = set.ZonenTabelle;
    ASSERT_GE(zonen.RecordCount(), 2);
    zonen.First();
    const int zone1 = zonen.FieldByName(u("ID")).AsInteger();
    const QString name1 = zonen.FieldByName(u("Bezeichnung")).AsString();
    zonen.Next();
    const int zone2 = zonen.FieldByName(u("ID")).AsInteger();
    TMemTable& bereiche = set.BeleuchtungTabelle;
    for (const auto& [name, zone] : {std::pair{u("Bereich Eins"), zone1}, std::pair{u("Bereich Zwei"), zone2}}) {
        bereiche.Append();
        bereiche.FieldByName(u("Bezeichnung")).SetValue(name);
        bereiche.FieldByName(u("Zone")).SetValue(zone);
        bereiche.FieldByName(u("Flaeche")).SetValue(10.0);
        bereiche.Post();
    }
    ASSERT_TRUE(p->SetActivePage(pgBeleuchtung));
    auto* view = p->findChild<QTreeView*>(u("treeBeleuchtung"));
    ASSERT_NE(view, nullptr);
    TTreeModel* model = Model(view);
    auto zonesShown = [model] {
        QSet<int> ids;
        for (int r = 0; r < model->rowCount(); ++r)
            ids.insert(model->Value(model->index(r, 0)).toInt());
        return ids;
    };
    EXPECT_TRUE(zonesShown().contains(zone1));
    EXPECT_TRUE(zonesShown().contains(zone2));
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEnabled);

    auto* filter = p->findChild<QComboBox*>(u("cbFilterBeleuchtung"));
    ASSERT_NE(filter, nullptr);
    filter->showPopup();
    filter->hidePopup();
    ASSERT_GE(filter->findText(name1), 1);
    filter->setCurrentIndex(filter->findText(name1));
    EXPECT_EQ(zonesShown(), QSet<int>{zone1});
    EXPECT_EQ(bereiche.FilterText(), u("Zone=") + QString::number(zone1));

    filter->setCurrentIndex(0);
    EXPECT_TRUE(zonesShown().contains(zone2));
    EXPECT_FALSE(bereiche.Filtered());
}
