// The live chart and table panels in the real main window, on the residential fixture project
// with the shipped standard templates (the fixture's figures are test data).

#include "ProjektFensterSupport.h"

#include "model/CatalogueSeed.h"
#include "model/Schema.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/widgets/Ribbon.h"
#include "results/ui/LiveAnsicht.h"

#include <QComboBox>
#include <QDockWidget>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

class LiveAnsichtFenster : public TProjektFensterTest {
protected:
    TData data;
    TfrmProjekt* p = nullptr;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        TReferenzMeldungen quiet;
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        // The shipped standard charts and tables.
        for (auto [table, sql, file] : {std::tuple{&data.GrafikTabelle, "Grafik", "Grafik.csv"},
                                        std::tuple{&data.TabellenTabelle, "Tabelle", "Tabelle.csv"}}) {
            TMemTable proto(S("proto"));
            proto.SetFields(ColumnListText(saKatalog, S(sql)));
            LoadSeedSource(proto, S(TRV_SOURCE_RESOURCE_DIR "seed/") + S(file), *table);
            table->Open();
        }
        main->SetCatalogue(&data);
    }
    void TearDown() override
    {
        CloseMainQuietly(main);
        TProjektFensterTest::TearDown();
    }
    QComboBox* Combo(const char* name) const
    {
        return qobject_cast<QComboBox*>(main->Ribbon()->Registry().Widget(S(name)));
    }
    static void Choose(QComboBox* c, const QString& name)
    {
        const int i = c->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    QLabel* Image() const { return main->findChild<QLabel*>(S("Image1")); }
    QTextEdit* Tabelle() const { return main->findChild<QTextEdit*>(S("WPRichTextTabelle")); }
    static bool White(const QLabel* image)
    {
        const QImage i = image->pixmap().toImage();
        for (int y = 0; y < i.height(); y += 7)
            for (int x = 0; x < i.width(); x += 7)
                if (i.pixelColor(x, y) != Qt::white)
                    return false;
        return true;
    }
    void ShowPanels(bool chart, bool table)
    {
        main->findChild<QDockWidget*>(S("dpLiveChart"))->setVisible(chart);
        main->findChild<QDockWidget*>(S("dpLiveTab"))->setVisible(table);
    }
};

TEST_F(LiveAnsichtFenster, TheChosenChartAndTableOfTheActiveVariant)
{
    p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    doc.Modus = modeGEG;
    ShowPanels(true, true);
    QComboBox* grafik = Combo("DBLookupComboBoxGrafik");
    QComboBox* tabelle = Combo("DBLookupComboBoxTabelle");
    ASSERT_TRUE(grafik->isEnabled());
    ASSERT_GE(tabelle->findText(S("Variantenvergleich")), 0);

    Choose(grafik, S("Primärenergie aller Varianten"));
    Choose(tabelle, S("Variantenvergleich"));
    TMemTable& row = doc.PTabellen->ProjektTabelle;
    EXPECT_EQ(row.FieldByName(S("GrafikName")).AsString(), S("Primärenergie aller Varianten"));
    EXPECT_EQ(row.FieldByName(S("TabelleName")).AsString(), S("Variantenvergleich"));
    EXPECT_FALSE(White(Image()));
    const QString text = Tabelle()->toPlainText();
    EXPECT_TRUE(text.contains(S("Vergleich der Varianten"))) << text.toStdString();
    EXPECT_TRUE(text.contains(VUeberschrift(doc, 0)));
    for (const char* dock : {"dpLiveChart", "dpLiveTab"}) {
        auto* d = main->findChild<QDockWidget*>(S(dock));
        d->raise();
        d->grab().save(S("/tmp/h93-") + S(dock) + S(".png"));
    }

    // A call for another variant than the active one changes nothing.
    Tabelle()->setPlainText(S("unverändert"));
    main->ShowLiveResults(doc, doc.AktiveVariante + 1);
    EXPECT_EQ(Tabelle()->toPlainText(), S("unverändert"));

    // A hidden chart panel is not drawn; the table still is.
    ShowPanels(false, true);
    main->ShowLiveResults(doc, doc.AktiveVariante);
    EXPECT_TRUE(White(Image()));
    EXPECT_TRUE(Tabelle()->toPlainText().contains(S("Vergleich der Varianten")));

    // Delete clears the choice; a missing template shows the white picture.
    ShowPanels(true, true);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(tabelle, &del);
    EXPECT_EQ(row.FieldByName(S("TabelleName")).AsString(), QString());
    EXPECT_TRUE(Tabelle()->toPlainText().isEmpty());
    row.Edit();
    row.FieldByName(S("GrafikName")).SetAsString(S("   "));
    row.Post();
    main->ShowLiveResults(doc, doc.AktiveVariante);
    EXPECT_TRUE(White(Image()));

    // A mode that does not calculate draws nothing.
    Choose(tabelle, S("Variantenvergleich"));
    EXPECT_FALSE(Tabelle()->toPlainText().isEmpty());
    doc.Modus = modeGEGElements;
    main->ShowLiveResults(doc, doc.AktiveVariante);
    EXPECT_TRUE(Tabelle()->toPlainText().isEmpty());
}

TEST_F(LiveAnsichtFenster, TheFieldsChangeHandlersRedrawUnlessCalculationsAreSuppressed)
{
    p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    doc.Modus = modeGEG;
    ShowPanels(true, true);
    TMemTable& row = doc.PTabellen->ProjektTabelle;
    auto set = [&row](const char* field, const QString& value) {
        row.Edit();
        row.FieldByName(S(field)).SetAsString(value);
        row.Post();
    };

    // Written from elsewhere than the selectors (a script, the undo of a choice): drawn at once.
    set("TabelleName", S("Variantenvergleich"));
    EXPECT_TRUE(Tabelle()->toPlainText().contains(S("Vergleich der Varianten")));
    set("GrafikName", S("Primärenergie aller Varianten"));
    EXPECT_FALSE(White(Image()));

    // While the window suppresses calculations (a project being read) nothing is drawn.
    doc.NoCalcFlag = true;
    Tabelle()->setPlainText(S("unverändert"));
    set("TabelleName", S("Monatswerte"));
    EXPECT_EQ(Tabelle()->toPlainText(), S("unverändert"));
    doc.NoCalcFlag = false;
    set("TabelleName", QString());
    EXPECT_TRUE(Tabelle()->toPlainText().isEmpty());
}

TEST_F(LiveAnsichtFenster, TheCatalogueCommandOpensTheTableWindow)
{
    QAction* a = main->Ribbon()->Action(S("btnDBTabellen"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    a->trigger();
    QWidget* w = main->findChild<QWidget*>(S("frmTabellenDB"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), S("Datenbank Tabellen"));
    w->close();
}

}  // namespace
