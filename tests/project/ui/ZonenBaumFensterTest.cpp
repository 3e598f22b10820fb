// The zone tree and the lighting tree through the real project window.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "platform/widgets/TreeModel.h"
#include "project/ui/Projekt.h"
#include "zones/ZonenBaum.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QBrush>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QMouseEvent>
#include <QTreeView>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

class TCountingNavigator : public ICalcNavigator {
public:
    int runs = 0;
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override { ++runs; }
};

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

TEST_F(ZonenBaumFenster, TheLightingTreeGreysItsGroupsPositionsTheAreasAndActsOnADoubleClick)
{
    TfrmProjekt* p = Open();
    ASSERT_NE(p, nullptr);
    TCountingNavigator navigator;
    p->Dokument().SetCalcNavigator(&navigator);
    TPrjTables2& set = Set(*p);
    TMemTable& zonen = set.ZonenTabelle;
    zonen.First();
    const int zone = zonen.FieldByName(u("ID")).AsInteger();
    TMemTable& bereiche = set.BeleuchtungTabelle;
    QList<int> areas;
    for (const QString& name : {u("Bereich Eins"), u("Bereich Zwei")}) {
        bereiche.Append();
        bereiche.FieldByName(u("Bezeichnung")).SetValue(name);
        bereiche.FieldByName(u("Zone")).SetValue(zone);
        bereiche.FieldByName(u("Flaeche")).SetValue(10.0);
        bereiche.Post();
        areas.append(bereiche.FieldByName(u("ID")).AsInteger());
    }
    // One element under the first area.
    TMemTable& flaechen = set.FlaechenTabelle;
    ASSERT_GT(flaechen.RecordCount(), 0);
    flaechen.First();
    const int element = flaechen.FieldByName(u("ID")).AsInteger();
    flaechen.Edit();
    flaechen.FieldByName(u("BeleuchtungID")).SetValue(areas[0]);
    flaechen.Post();

    ASSERT_TRUE(p->SetActivePage(pgBeleuchtung));
    auto* view = p->findChild<QTreeView*>(u("treeBeleuchtung"));
    ASSERT_NE(view, nullptr);
    TTreeModel* model = Model(view);
    const QModelIndex zoneNode = model->Find(0, zone);
    const QModelIndex area1 = model->Find(1, areas[0]), area2 = model->Find(1, areas[1]);
    const QModelIndex elementNode = model->Find(2, element);
    ASSERT_TRUE(zoneNode.isValid() && area1.isValid() && area2.isValid() && elementNode.isValid());

    // Zones and areas in grey text in every column; the element in the view's own colour.
    const QBrush grey = QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(model->data(zoneNode, Qt::ForegroundRole).value<QBrush>(), grey);
    EXPECT_EQ(model->data(area1.siblingAtColumn(tlLightFlaeche), Qt::ForegroundRole).value<QBrush>(), grey);
    EXPECT_FALSE(model->data(elementNode, Qt::ForegroundRole).isValid());

    // Focusing an area positions the lighting table; an element leaves it where it is.
    view->setCurrentIndex(area2);
    EXPECT_EQ(bereiche.FieldByName(u("ID")).AsInteger(), areas[1]);
    view->setCurrentIndex(area1.siblingAtColumn(tlLightFlaeche));
    EXPECT_EQ(bereiche.FieldByName(u("ID")).AsInteger(), areas[0]);
    view->setCurrentIndex(elementNode);
    EXPECT_EQ(bereiche.FieldByName(u("ID")).AsInteger(), areas[0]);

    p->resize(1600, 900);
    QCoreApplication::processEvents();
    auto* splitter = p->findChild<QSplitter*>(u("cxSplitter4"));
    auto* box = p->findChild<QScrollArea*>(u("cxScrollBoxBeleuchtung"));
    ASSERT_TRUE(splitter && box);
    const int boundary = ScaleByDpi(446);
    auto panelWidth = [&](int width) {
        splitter->setSizes({std::max(0, splitter->width() - width), width});
        QCoreApplication::processEvents();
        return box->width();
    };
    auto doubleClick = [&](const QModelIndex& node) {
        // The focused node decides; a greyed zone node takes no focus.
        view->setCurrentIndex(node);
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), view->viewport()->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &click);
        QCoreApplication::processEvents();
    };

    // Wide: the greyed zone node takes no focus and opens nothing, nor does an element; an area
    // opens its element assignment.
    ASSERT_GE(panelWidth(splitter->width() - 300), boundary);
    view->setCurrentIndex(QModelIndex());
    const int before = navigator.runs;
    EXPECT_TRUE(ModalTitle([&] { doubleClick(zoneNode); }).isEmpty());
    EXPECT_TRUE(ModalTitle([&] { doubleClick(elementNode); }).isEmpty());
    EXPECT_EQ(navigator.runs, before);
    EXPECT_EQ(ModalTitle([&] { doubleClick(area2); }), u("Zum Beleuchtungsbereich zugeordnete Bauteile"));
    EXPECT_EQ(navigator.runs, before + 1);
    const int afterAssignment = navigator.runs;
    EXPECT_GE(box->width(), boundary);

    // Narrow: any node, also the zone's, opens the detail panel instead. The assignment has
    // rebuilt the tree.
    const QModelIndex rebuiltZone = model->Find(0, zone);
    ASSERT_TRUE(rebuiltZone.isValid());
    view->setCurrentIndex(QModelIndex());
    ASSERT_LT(panelWidth(boundary - 100), boundary);
    EXPECT_TRUE(ModalTitle([&] { doubleClick(rebuiltZone); }).isEmpty());
    EXPECT_GE(box->width(), boundary);
    EXPECT_EQ(navigator.runs, afterAssignment);
}
