// The life-cycle inputs through the real project window: the non-residential and district-heat
// forms from the LCA page and the ribbon, the positions of the LCA page, the window build-up's
// positions, the elements grid's life-cycle figures, the process catalogue window and the
// validation export of the debug mode.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Ribbon.h"
#include "platform/xml/XmlSchema.h"
#include "project/EnvelopeRules.h"
#include "project/ui/Projekt.h"
#include "roadmap/ui/LCAData.h"
#include "roadmap/ui/LCAFWData.h"
#include "roadmap/ui/QNGDB.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class TCountingCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool components, TCalcLCAMode lca) override
    {
        runs.append(QStringLiteral("%1 %2 %3 %4").arg(variant).arg(int(mode)).arg(components).arg(int(lca)));
    }
    QStringList runs;
};

class LCASeite : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    TCountingCalc calc;
    TData data;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        factory->SetCalcNavigator(&calc);
        main->SetProjektFactory(factory.get());
        // Test data in place of the shipped catalogues, which hold no processes yet.
        const auto row = [](TMemTable& t, const char* schema, std::initializer_list<std::pair<const char*, QVariant>> values) {
            if (!t.HasStore())
                t.SetFields(TReferenzTabellen::Schema(QString::fromLatin1(schema)));
            if (!t.Active())
                t.Open();
            const bool readOnly = t.ReadOnly();
            t.SetReadOnly(false);
            t.Append();
            for (const auto& [name, value] : values)
                t.FieldByName(QString::fromLatin1(name)).SetValue(value);
            t.Post();
            t.SetReadOnly(readOnly);
        };
        for (const auto& [guid, code, name, unit, typ] :
             {std::tuple{"{kessel}", "7.1.01", "Gas-Brennwertkessel", "Stück", 33},
              std::tuple{"{r32}", "9.1.01", "R32", "kg", 40},
              std::tuple{"{beton}", "1.4.01", "Beton", "m³", 1}})
            row(data.QNGMaterialTabelle, "QNGMaterialTabelle",
                {{"GUID", QString::fromUtf8(guid)}, {"Code", QString::fromUtf8(code)},
                 {"Bezeichnung", QString::fromUtf8(name)}, {"Einheit", QString::fromUtf8(unit)}, {"ND", 20},
                 {"Typ", typ}});
        for (const auto& [bwz, name, klasse] : {std::tuple{1, "Büro", 2}, std::tuple{2, "Lager", 4}})
            row(data.QNGClassTabelle, "QNGClassTabelle",
                {{"BWZ", bwz}, {"Nutzung", QString::fromUtf8(name)}, {"Klasse", klasse}});
        main->SetCatalogue(&data);
    }
    void TearDown() override
    {
        Settings().SetSwitchDebug(false);
        TMainWindowTest::TearDown();  // closes the main window before the catalogue it was given
    }

    TfrmProjekt* Open(const char* fixture, const QString& name)
    {
        const QString file = Root() + name + QStringLiteral(".prj");
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/") + QString::fromUtf8(fixture), file);
        auto* p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        EXPECT_NE(p, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
        if (p) {
            // The life-cycle page is open with the life-cycle assessment switched on.
            p->Dokument().Optionen.QNG_LCA = true;
            p->SetModusControls();
        }
        calc.runs.clear();
        return p;
    }
    QAction* Action(const char* name) const { return main->Ribbon()->Action(QString::fromUtf8(name)); }
    static TPrjTables2& Set(TfrmProjekt& p) { return *p.Dokument().PrjTabellen[std::size_t(p.Dokument().AktiveVariante)]; }
};

TEST_F(LCASeite, TheNonResidentialFormClosesOnlyWithWholeSharesAndCalculatesOnlyAfterAChange)
{
    TfrmProjekt* p = Open("schule.prj", QStringLiteral("Schule"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgLCA));
    auto* button = p->findChild<QPushButton*>(QStringLiteral("btnLCAData"));
    ASSERT_NE(button, nullptr);

    // Closed without a change: nothing to calculate.
    QString title;
    WhenModalOf<TfrmLCAData>([&title](TfrmLCAData* d) {
        title = d->windowTitle();
        d->accept();
    });
    button->click();
    EXPECT_EQ(title, QString::fromUtf8("LCA-Daten Nichtwohngebäude"));
    EXPECT_TRUE(calc.runs.isEmpty());

    // 60 + 39 is refused with the form left open, 60 + 40 closes and calculates once.
    QStringList texts;
    bool stayedOpen = false;
    WhenModalOf<TfrmLCAData>([&](TfrmLCAData* d) {
        d->dblcbUsage[0]->setCurrentIndex(d->dblcbUsage[0]->findText(QString::fromUtf8("Büro")));
        Q_EMIT d->dblcbUsage[0]->activated(d->dblcbUsage[0]->currentIndex());
        d->dbseFraction[0]->stepBy(60);
        d->dbseFraction[1]->stepBy(39);
        texts << d->edtSumme->text() << d->edtClass->text();
        d->accept();
        stayedOpen = d->isVisible();
        d->dbseFraction[1]->stepBy(1);
        texts << d->edtSumme->text();
        d->accept();
    });
    button->click();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("99"), QStringLiteral("Klasse K2-60"), QStringLiteral("100")}));
    ASSERT_FALSE(prompt.AskedTexts().isEmpty());
    EXPECT_EQ(prompt.AskedTexts().last(), QStringLiteral("Die Summe der einzelnen Anteile muss immer 100% betragen!"));
    const int v = p->Dokument().AktiveVariante;
    EXPECT_EQ(calc.runs, QStringList{QStringLiteral("%1 %2 0 %3").arg(v).arg(int(calcAll)).arg(int(calcLCAPositions))});
    EXPECT_EQ(p->Dokument().PResultsData[std::size_t(v)].LCADaten.iQNGClass, 2);
    EXPECT_TRUE(p->Dokument().Modified());
    TMemTable& varianten = p->Dokument().PTabellen->VariantenTabelle;
    EXPECT_EQ(varianten.State(), dsBrowse);
    EXPECT_DOUBLE_EQ(varianten.FieldByName(QStringLiteral("LCAUsage2Fraction")).AsFloat(), 40);

    // The ribbon's "LCA NWG" opens the same form.
    title.clear();
    WhenModal([&title](QDialog* d) {
        title = d->windowTitle();
        d->reject();
    });
    Action("btnPrjLCANWG")->trigger();
    EXPECT_EQ(title, QString::fromUtf8("LCA-Daten Nichtwohngebäude"));
}

TEST_F(LCASeite, TheDistrictHeatFormChecksItsSharesAndCalculatesTheEnergyStep)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgLCA));
    QString title;
    WhenModal([&title](QDialog* d) {
        title = d->windowTitle();
        d->reject();
    });
    Action("btnPrjLCAFW")->trigger();
    EXPECT_EQ(title, QString::fromUtf8("LCA-Daten Fernwärme"));
    EXPECT_TRUE(calc.runs.isEmpty());

    QStringList sums;
    WhenModalOf<TfrmLCAFWData>([&sums](TfrmLCAFWData* d) {
        d->dbseFraction[0]->stepBy(60);
        d->dbseFraction[2]->stepBy(39);
        sums << d->edtSumme->text();
        d->accept();
        d->dbseFraction[2]->stepBy(1);
        sums << d->edtSumme->text();
        d->accept();
    });
    p->findChild<QPushButton*>(QStringLiteral("btnLCAFWData"))->click();
    EXPECT_EQ(sums, (QStringList{QStringLiteral("99,0"), QStringLiteral("100,0")}));
    EXPECT_EQ(prompt.AskedTexts().last(),
              QString::fromUtf8("Die Summe der Energieträger-Anteile muss immer 100% betragen!"));
    const int v = p->Dokument().AktiveVariante;
    EXPECT_EQ(calc.runs, QStringList{QStringLiteral("%1 %2 0 %3").arg(v).arg(int(calcLCA)).arg(int(calcLCAEnergy))});
}

TEST_F(LCASeite, APositionsKindChoosesItsGroupAndALiftGetsItsPlaceholderDataset)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgLCA));
    TMemTable& positions = Set(*p).QNGPositions;
    positions.Append();
    positions.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Kessel"));
    auto* typ = p->findChild<TDBComboBox*>(QStringLiteral("dbcbQNGSonderTyp"));
    ASSERT_NE(typ, nullptr);
    const auto choose = [typ](int value) {
        typ->setCurrentIndex(typ->IndexOfValue(value));
        Q_EMIT typ->activated(typ->currentIndex());
    };
    auto* sonder = p->findChild<QGroupBox*>(QStringLiteral("gbQNGSonder"));
    auto* fgas = p->findChild<QGroupBox*>(QStringLiteral("gbQNGFGas"));
    auto* aufzug = p->findChild<QGroupBox*>(QStringLiteral("gbQNGAufzug"));
    ASSERT_TRUE(sonder && fgas && aufzug);

    // A boiler: the large devices' group, whose list offers the boilers only.
    choose(33);
    EXPECT_TRUE(sonder->isEnabled());
    EXPECT_FALSE(fgas->isEnabled());
    EXPECT_FALSE(aufzug->isEnabled());
    auto* prozess = p->findChild<TDBLookupComboBox*>(QStringLiteral("dblcbQNGPositionsSonder"));
    ASSERT_NE(prozess, nullptr);
    prozess->RefreshList();
    QStringList offered;
    for (int i = 0; i < prozess->count(); ++i)
        offered << prozess->itemText(i);
    offered.removeAll(QString());
    EXPECT_EQ(offered, QStringList{QStringLiteral("Gas-Brennwertkessel")});
    // The refrigerant's group edits the same factor, but only while it is the position's kind.
    EXPECT_EQ(p->findChild<TDBEdit*>(QStringLiteral("dbedtFInhalt"))->DataSource(), nullptr);

    // A lift: its placeholder dataset, no factor, its own group.
    positions.FieldByName(QStringLiteral("Faktor")).SetAsFloat(3);
    choose(39);
    EXPECT_EQ(positions.FieldByName(QStringLiteral("Typ")).AsInteger(), 39);
    EXPECT_EQ(positions.FieldByName(QStringLiteral("GUID")).AsString(),
              QStringLiteral("cf245137-445d-4a3c-c922-34c2f1ac106f"));
    EXPECT_TRUE(positions.FieldByName(QStringLiteral("Faktor")).IsNull());
    EXPECT_TRUE(aufzug->isEnabled());
    EXPECT_FALSE(sonder->isEnabled());
    EXPECT_NE(p->findChild<TDBEdit*>(QStringLiteral("dbedtElevatorCount"))->DataSource(), nullptr);
    positions.Cancel();
}

TEST_F(LCASeite, TheWindowPositionsOpenOnlyWithABuildUpAndSyncDeletesOnlyThatBuildUpsPositions)
{
    auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(prjWG));
    ASSERT_NE(p, nullptr);
    calc.runs.clear();
    ASSERT_TRUE(p->SetActivePage(pgFenster));
    ASSERT_TRUE(p->SetSubPage(p->pcFenster(), spAufbau));
    TPrjTables2& set = Set(*p);
    ASSERT_TRUE(set.FAufbauTabelle.IsEmpty());
    // No build-up: nothing opens.
    const QString title =
        ModalTitle([p] { p->findChild<QPushButton*>(QStringLiteral("btnLCAFenster"))->click(); });
    EXPECT_TRUE(title.isEmpty());
    EXPECT_TRUE(calc.runs.isEmpty());

    // Positions of two build-ups in the master data; synchronising build-up 7 with no source
    // deletes its positions and leaves those of build-up 8.
    TMemTable& positions = set.QNGFPositions;
    for (const auto& [id, aufbau] : {std::pair{101, 7}, std::pair{102, 7}, std::pair{103, 8}}) {
        positions.Append();
        positions.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        positions.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(aufbau);
        positions.FieldByName(QStringLiteral("Typ")).SetAsInteger(22);
        positions.Post();
    }
    p->Regeln().SyncQNGFPositions(-1, p->Dokument().AktiveVariante, 7);
    ASSERT_EQ(positions.RecordCount(), 1);
    positions.First();
    EXPECT_EQ(positions.FieldByName(QStringLiteral("AufbauID")).AsInteger(), 8);
}

TEST_F(LCASeite, TheElementsGridShowsEachElementsLifeCycleFiguresAndTheirSums)
{
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), 1));
    TPrjTables2& set = Set(*p);
    // Test figures per m² and year on every construction.
    TMemTable& aufbau = set.CalcAufbauTabelle;
    double gwp = 1.5;
    for (aufbau.First(); !aufbau.Eof(); aufbau.Next()) {
        aufbau.Edit();
        aufbau.FieldByName(QStringLiteral("GWP")).SetAsFloat(gwp);
        aufbau.FieldByName(QStringLiteral("PENRT")).SetAsFloat(gwp * 10);
        aufbau.Post();
        gwp += 1;
    }
    // The footer sums once more at the end of the turn in which the rows were posted.
    QApplication::processEvents();
    double sumGWP = 0, sumPENRT = 0;
    const TMemTable& elements = set.FlaechenTabelle;
    for (const TRowRef& row : elements.Rows(rsVisible)) {
        const TRowRef c = [&] {
            for (const TRowRef& a : aufbau.Rows(rsAllRows))
                if (a.Value(QStringLiteral("ID")).toInt() == row.Value(QStringLiteral("AufbauID")).toInt())
                    return a;
            return TRowRef();
        }();
        if (!c.IsValid())
            continue;
        sumGWP += row.Value(QStringLiteral("Anetto")).toDouble() * c.Value(QStringLiteral("GWP")).toDouble();
        sumPENRT += row.Value(QStringLiteral("Anetto")).toDouble() * c.Value(QStringLiteral("PENRT")).toDouble();
    }
    ASSERT_GT(sumGWP, 0);
    EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("lblFlaechenGWP"))->text(), FormatFloatGrouped(sumGWP, 1) + QStringLiteral(" kg/a"));
    EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("lblFlaechenPENRT"))->text(),
              FormatFloatGrouped(sumPENRT, 1) + QStringLiteral(" kWh/a"));
    // A cell: the element's net area times its construction's figure, one decimal.
    TDBGrid* grid = p->Grid(QStringLiteral("gridFlaechenDBTableView"));
    ASSERT_NE(grid, nullptr);
    const int column = grid->Model().columnCount() - 2;
    EXPECT_EQ(grid->Model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("GWP [kg/a]"));
    const TRowRef first = *elements.Rows(rsVisible).begin();
    EXPECT_EQ(grid->Model().data(grid->Model().index(0, column), Qt::DisplayRole).toString(),
              ElementLCAText(first, aufbau, elGWP));
}

TEST_F(LCASeite, TheProcessCatalogueOpensBesideTheProjectWindows)
{
    Action("btnQNGDatenbank")->trigger();
    QApplication::processEvents();
    TfrmQNGDB* db = main->findChild<TfrmQNGDB*>();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->windowTitle(), QStringLiteral("QNG Prozess-Datenbank"));
    EXPECT_TRUE(db->isWindow());
    EXPECT_EQ(db->Grid()->Model().rowCount(), 3);
    // A second click shows the same window.
    Action("btnQNGDatenbank")->trigger();
    EXPECT_EQ(main->findChildren<TfrmQNGDB*>().size(), 1);
    db->close();
}

TEST_F(LCASeite, TheValidationExportOfTheDebugModeWritesTheFixedValuesOfAVariantWithoutResults)
{
    Settings().SetSwitchDebug(true);
    TfrmProjekt* p = Open("wohnhaus.prj", QStringLiteral("Haus"));
    ASSERT_NE(p, nullptr);
    auto* button = p->findChild<QPushButton*>(QStringLiteral("btnLCAVAlidierung"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgProjekt));
    EXPECT_TRUE(button->isVisibleTo(p));
    const QString file = Root() + QStringLiteral("lca.xml");
    QString title;
    bool confirms = false;
    WhenModal([&](QDialog* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    button->click();
    EXPECT_EQ(title, QString::fromUtf8("Daten für LCA-Validierung GG18599 als XML-Datei exportieren"));
    EXPECT_TRUE(confirms);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    EXPECT_TRUE(xml.contains("<umweltwirkung_B6_Eigen>\n    <pene>-20964.3</pene>\n    <gwp>-5991.2</gwp>"));
    EXPECT_TRUE(xml.contains("<umweltwirkung_D>\n    <pene>-9214.1</pene>\n    <gwp>-2724.6</gwp>"));
    const TXmlValidation v =
        ValidateXmlWithSchema(file, QStringLiteral(TRV_FIXTURE_DIR "lca/LCAQsGebaeude.xsd"), QString());
    EXPECT_TRUE(v.IsValid()) << v.Reason.toStdString();
    // Without the debug switch the button stays hidden.
    Settings().SetSwitchDebug(false);
}

}  // namespace
