// The photo survey's export as written into the master data of a project.

#include "exchange/FotoImport.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <gtest/gtest.h>

namespace {

// Decodes the literal as UTF-8, so names with umlauts such as Außenwand Nord compare equal to the
// stored text.
QString S(const char* text) { return QString::fromUtf8(text); }

const QString Foto = QStringLiteral(TRV_FIXTURE_DIR "snapvera/foto.xml");

// One fresh project for a test. Each run() imports the same fixture into the same doc, so a second
// run meets the rows the first one left. The sink is set before NewProject and swallows its
// messages; the destructor removes it again.
struct TFotoProjekt {
    TFotoProjekt() : doc(prjWG, AppPaths().TempDir, QString())
    {
        SetMOutSink([](int, const QString&) {});
        doc.NewProject();
    }
    ~TFotoProjekt() { SetMOutSink({}); }
    TFotoZaehler run(bool replace = true)
    {
        // The callback settles the options without a dialog: it sets replace, leaves the selection
        // vector as handed in and returns true.
        return FotoImport(doc, Foto, [replace](const TSkAngebot&, std::vector<bool>&, TSkOptionen& o) {
            o.replace = replace;
            return true;
        });
    }
    QVariant value(TMemTable& t, int id, const char* field)
    {
        if (!t.Locate(S("ID"), id))
            return S("<keine Zeile>");
        return t.FieldByName(S(field)).Value();
    }
    TPrjTables2& set() { return *doc.PrjTabellen[0]; }
    TProjektDokument doc;
};

TEST(FotoImport, ZonesElementsAndWindowsKeepTheFilesIdentitiesAndTheCounterRisesAboveThem)
{
    TFotoProjekt p;
    TMemTable& projekt = p.doc.PTabellen->ProjektTabelle;
    // Named before the import, so that the header check further down can tell a kept value from an
    // imported one.
    projekt.Edit();
    projekt.FieldByName(S("Projektbezeichnung")).SetAsString(S("Schon benannt"));
    projekt.Post();
    const TFotoZaehler z = p.run();
    // Two zones are present afterwards but one counts as new: 1000000 is added, while 5 is not
    // counted and 20 merges into it. The five elements are 100 to 104.
    EXPECT_EQ(FotoImportSummary(z), S("Es wurden 1 neue Zonen, 5 neue Bauteile und 1 neue Fenster angelegt."));

    TMemTable& zonen = p.set().CalcZonenTabelle;
    EXPECT_EQ(p.value(zonen, 5, "Bezeichnung").toString(), S("Erdgeschoss")) << "zone 2 is the residential zone 5";
    EXPECT_EQ(p.value(zonen, 1000000, "Bezeichnung").toString(), S("Keller"));
    EXPECT_FALSE(zonen.Locate(S("ID"), 20)) << "zone 20 has the name of zone 5 and merges into it";
    TMemTable& flaechen = p.set().CalcFlaechenTabelle;
    // Zone references have to follow the zones: these elements point to 5 and 1000000, the
    // identities found in the zone table above.
    EXPECT_EQ(p.value(flaechen, 104, "Zone innen").toInt(), 5);
    EXPECT_EQ(p.value(flaechen, 100, "Zone innen").toInt(), 5);
    EXPECT_EQ(p.value(flaechen, 102, "Zone innen").toInt(), 1000000);
    EXPECT_DOUBLE_EQ(p.value(flaechen, 100, "Flaeche").toDouble(), 12.5);
    // Tilt 90 for none and for a word; orientation by its lower-case text.
    EXPECT_DOUBLE_EQ(p.value(flaechen, 101, "Neigung").toDouble(), 90);
    EXPECT_DOUBLE_EQ(p.value(flaechen, 102, "Neigung").toDouble(), 90);
    EXPECT_DOUBLE_EQ(p.value(flaechen, 103, "Neigung").toDouble(), 87.5);
    EXPECT_EQ(p.value(flaechen, 101, "Ausrichtung").toInt(), 7);
    EXPECT_EQ(p.value(flaechen, 103, "Ausrichtung").toInt(), 7);
    EXPECT_EQ(p.value(flaechen, 102, "Ausrichtung").toInt(), 9);
    EXPECT_EQ(p.value(flaechen, 100, "Ausrichtung").toInt(), 8);

    TMemTable& fenster = p.set().CalcFensterTabelle;
    // The window hangs on element 100 and agrees with it in zone 5 and orientation 8.
    EXPECT_EQ(p.value(fenster, 200, "BauteilNr").toInt(), 100);
    EXPECT_EQ(p.value(fenster, 200, "Zone Von").toInt(), 5);
    EXPECT_EQ(p.value(fenster, 200, "Faktor").toInt(), 2);
    EXPECT_DOUBLE_EQ(p.value(fenster, 200, "Flaeche").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(p.value(fenster, 200, "Uw").toDouble(), 1.3);
    EXPECT_DOUBLE_EQ(p.value(fenster, 200, "Rahmenanteil").toDouble(), 30);
    EXPECT_EQ(p.value(fenster, 200, "Ausrichtung").toInt(), 8);

    // Header data fill empty fields only; a year that is no number is left out.
    EXPECT_EQ(projekt.FieldByName(S("Projektbezeichnung")).AsString(), S("Schon benannt"));
    EXPECT_EQ(projekt.FieldByName(S("ID")).AsString(), S("2026-17"));
    EXPECT_EQ(projekt.FieldByName(S("Ort")).AsString(), S("Musterdorf"));
    EXPECT_TRUE(projekt.FieldByName(S("Baujahr")).IsNull());
    EXPECT_EQ(projekt.FieldByName(S("BHName")).AsString(), S("Muster"));
    TMemTable& varianten = p.doc.PTabellen->VariantenTabelle;
    ASSERT_TRUE(varianten.Locate(S("Nr"), 0));
    EXPECT_DOUBLE_EQ(varianten.FieldByName(S("LK")).AsFloat(), 12.5);

    // New rows of the project never take an imported identity.
    EXPECT_GT(p.doc.GetNewID(), 1000000);
}

TEST(FotoImport, WithoutReplaceExistingRowsStayAndAnExistingBuildingGetsFrameShare40)
{
    TFotoProjekt p;
    // Has to be set before the import, which writes the frame share: 40 here against 30 in the
    // test above.
    p.doc.Optionen.Aenderung = true;
    p.run();
    TMemTable& flaechen = p.set().CalcFlaechenTabelle;
    ASSERT_TRUE(flaechen.Locate(S("ID"), 100));
    // The new name differs from the file's, so the later runs show whether the row was kept or
    // overwritten.
    flaechen.Edit();
    flaechen.FieldByName(S("Bauteilname")).SetAsString(S("Von Hand umbenannt"));
    flaechen.Post();
    EXPECT_DOUBLE_EQ(p.value(p.set().CalcFensterTabelle, 200, "Rahmenanteil").toDouble(), 40);
    // The identities are found again, so nothing counts as new and the renamed row stays.
    const TFotoZaehler again = p.run(false);
    EXPECT_EQ(FotoImportSummary(again), S("Es wurden 0 neue Zonen, 0 neue Bauteile und 0 neue Fenster angelegt."));
    EXPECT_EQ(p.value(flaechen, 100, "Bauteilname").toString(), S("Von Hand umbenannt"));
    p.run(true);
    EXPECT_EQ(p.value(flaechen, 100, "Bauteilname").toString(), S("Außenwand Nord"));
}

}  // namespace
