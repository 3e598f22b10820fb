// The economy record of a project's variants through the project's own tables: the basis from
// the project row, the results against the comparison variant, the efficiency class and the
// comparison with the previous active variant. Settings, tariffs and energies are invented test
// data; the expected values follow from the formulas by hand.

#include "RechenSchritteFixture.h"

#include "calc/Pipeline.h"
#include "calc/PipelineSchritte.h"

#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/os/Errors.h"
#include "model/Varianten.h"
#include "model/VariantenDaten.h"
#include "results/Oekonomie.h"
#include "results/OekonomieSchritt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

#define Q(text) QStringLiteral(text)

struct TOekoProjekt : TRechenProjekt {
    explicit TOekoProjekt(TPrjMode mode = prjWG) : TRechenProjekt(mode)
    {
        saved = Energietraeger();
        Energietraeger()[1].Hi = 10;  // kWh per litre of light oil (test figure)
        Energietraeger()[1].Bezeichung = Q("Heizöl EL");
        Projekt({{"Nutzung1", 20}, {"Nutzung2", 15}, {"Kreditlaufzeit", 10}, {"Kapitalzins", 3.0}, {"KalkZins", 3.0},
                 {"MWEnergie", 2.0}, {"MWWartung", 2.0}, {"MWTechnik", 2.0}, {"Eigenkapital", 10000.0},
                 {"TOel", 1.0}, {"UseSimpleOeko", false}, {"UseISFP", false}});
    }
    ~TOekoProjekt() { Energietraeger() = saved; }
    // Variants 1 to n named A, B, C … in this order.
    void Varianten(int n)
    {
        for (int nr = 1; nr <= n; ++nr) {
            doc.OpenVarianteTables(nr);
            const QString name = QString(QChar('A' + nr - 1));
            doc.ProjektIniFile.WriteString(Q("VARIANTEN"), name, Q("%1/%2").arg(nr).arg(name));
            TMemTable& v = doc.PTabellen->VariantenTabelle;
            v.Locate(Q("Nr"), nr);
            Set(v, {{"Active", true}});
        }
        ReloadVariantenListen(doc);
    }
    void Zeile(int nr, TFieldValues values)
    {
        TMemTable& v = doc.PTabellen->VariantenTabelle;
        ASSERT_TRUE(v.Locate(Q("Nr"), nr));
        Set(v, values);
    }
    // The basis and the results as the pipeline runs them, with the final energy of oil.
    void Rechne(int nr, float qeOel)
    {
        doc.OekoDaten[std::size_t(nr)] = TOekoDaten{};
        doc.OekoDaten[std::size_t(nr)].RefV = 0;
        CalcWirtschaftlichkeit(doc, nr);
        doc.OekoDaten[std::size_t(nr)].ETREndenergie[1] = qeOel;
        doc.PResultsData[std::size_t(nr)].Qe = qeOel;
        CalcOekoErgebnis(doc, nr);
    }
    bool Flag(int nr, const char* field)
    {
        TMemTable& v = doc.PTabellen->VariantenLookup;
        v.Locate(Q("Nr"), nr);
        return v.FieldByName(QString::fromLatin1(field)).AsBoolean();
    }
    TEnergietraegerFeld saved;
};

// E4 and E5: the master data burn 30 000 kWh of oil, the variant 18 000 kWh after an investment
// of 33 651,20 € net of a one-off grant, with 100 €/a of maintenance.
TEST(OekonomieDokument, TheWorkedVariantAgainstTheMasterData)
{
    TOekoProjekt p;
    p.Varianten(1);
    p.Zeile(1, {{"Investition", 43651.20}, {"Zuschuss einmalig", 10000.0}, {"Wartungsanteil", 100.0},
                {"KBesch1", Q("Dach gedämmt")}, {"LText", Q("Beschreibung")}});
    p.Rechne(0, 30000);
    p.Rechne(1, 18000);
    const TOekoDaten& m = p.doc.OekoDaten[0];
    const TOekoDaten& o = p.doc.OekoDaten[1];
    EXPECT_NEAR(m.Energiekosten, 3646.03, 0.01);
    EXPECT_FLOAT_EQ(m.EinsparungKosten, 0);  // the master data are their own comparison
    EXPECT_FLOAT_EQ(m.Amortisation, 0);
    EXPECT_FLOAT_EQ(m.InvestNetto, 0);
    EXPECT_NEAR(o.bEnergie, 1.215343, 1e-5);
    EXPECT_NEAR(o.fReinvest, 1.331400, 1e-5);
    EXPECT_NEAR(o.PreisETR[1], 0.121534, 1e-6);
    EXPECT_NEAR(o.Energiekosten, 2187.62, 0.01);
    EXPECT_NEAR(o.EinsparungKosten, 1458.41, 0.01);
    EXPECT_NEAR(o.EinsparungEnergie, 12000, 0.01);
    EXPECT_NEAR(o.InvestNetto, 33651.20, 0.01);
    EXPECT_NEAR(o.KostenJahr, 2180.01, 0.02);
    EXPECT_NEAR(o.KostenProKWh, 0.18167, 1e-5);
    EXPECT_NEAR(o.Amortisation, 29.90, 0.01);
    EXPECT_EQ(p.doc.PResultsData[1].strKBesch[0], Q("Dach gedämmt"));
    EXPECT_EQ(p.doc.PResultsData[1].strKBesch[8], Q("Beschreibung"));
    EXPECT_FLOAT_EQ(p.doc.PResultsData[1].iSFP_fv, 1.0f);
    EXPECT_EQ(p.doc.PResultsData[1].iSFP_ETR, 1);
    // E10: the project's default factor of oil.
    EXPECT_NEAR(p.doc.PResultsData[1].EmSO, 279.0 * 18000 / 1e6, 1e-4);
    for (float x : {o.KostenJahr, o.KostenProKWh, o.Amortisation, o.EinsparungKosten})
        EXPECT_TRUE(std::isfinite(x));
}

// The carrier factors come from the variant's own carriers: two variants with other bio shares
// keep other factors.
TEST(OekonomieDokument, TheCarrierFactorsAreTheVariantsOwn)
{
    TOekoProjekt p;
    p.Varianten(2);
    p.doc.VariantCarriers[1].co2[18] = 90;
    p.doc.VariantCarriers[2].co2[18] = 140;
    p.doc.VariantCarriers[1].fp[18] = 0.5f;
    p.doc.VariantCarriers[2].fp[18] = 0.9f;
    p.Rechne(1, 1000);
    p.Rechne(2, 1000);
    EXPECT_FLOAT_EQ(p.doc.OekoDaten[1].ETRCO2Faktor[18], 90);
    EXPECT_FLOAT_EQ(p.doc.OekoDaten[2].ETRCO2Faktor[18], 140);
    EXPECT_FLOAT_EQ(p.doc.OekoDaten[1].ETRfp[18], 0.5f);
    EXPECT_FLOAT_EQ(p.doc.OekoDaten[2].ETRfp[18], 0.9f);
}

// Investments of the row and of the entries: the thermal bridge whose total costs are below its
// energy-related ones is named, and total costs below building plus systems are a warning.
TEST(OekonomieDokument, InvestmentSumsAndTheirHints)
{
    TOekoProjekt p;
    p.Varianten(1);
    p.Zeile(1, {{"Investition", 1000.0}, {"Investition Technik", 500.0}, {"SanBWInvest", 800.0}});
    TPrjTables2& set = *p.doc.PrjTabellen[1];
    TRechenProjekt::Row(set.CalcWBrueckenTabelle, 5, {{"Bezeichnung", Q("Attika")}, {"Anzahl", 1}, {"Laenge", 10.0}, {"WBVFaktor", 0.1}, {"Investition", 200.0}, {"InvestitionG", 100.0}});
    p.Rechne(0, 30000);
    p.Rechne(1, 18000);
    const TOekoDaten& o = p.doc.OekoDaten[1];
    EXPECT_NEAR(o.InvestBau, 1200, 0.01);
    EXPECT_NEAR(o.InvestTechnik, 500, 0.01);
    EXPECT_NEAR(o.InvestGesamt, 900, 0.01);
    EXPECT_NEAR(o.InvestNetto, 1000 + 200 + 500 * o.fReinvest, 0.01);
    EXPECT_TRUE(p.messages.contains(Q("1HINWEIS: Wärmebrücke \"Attika\": Die eingegebenen Gesamtkosten sind kleiner als die energetischen Kosten, bitte prüfen.")))
        << p.messages.join(Q("\n")).toStdString();
    EXPECT_TRUE(p.messages.contains(Q("2WARNUNG: Variante \"A\": Die eingetragenen Gesamtkosten sind kleiner als die energetischen Mehrkosten Bau und Technik. (negative Sowiesokosten)")))
        << p.messages.join(Q("\n")).toStdString();
}

TEST(OekonomieDokument, ACarrierWithoutPriceIsAWarningOfVariantsOnly)
{
    TOekoProjekt p;
    p.Varianten(1);
    p.Projekt({{"TOel", 0.0}});
    p.Rechne(0, 30000);
    EXPECT_TRUE(p.messages.filter(Q("kein Preis")).isEmpty());
    p.Rechne(1, 18000);
    EXPECT_TRUE(p.messages.contains(Q("2WARNUNG: Der Energieträger \"Heizöl EL\" wird in der Wirtschaftlichkeitsberechnung verwendet, es wurde aber kein Preis für den Energieträger eingegeben.")))
        << p.messages.join(Q("\n")).toStdString();
}

TEST(OekonomieSchritt, ThePreviousVariantIsTheLastActiveOneBefore)
{
    TOekoProjekt p;
    p.Varianten(3);
    p.Zeile(2, {{"Active", false}});
    EXPECT_EQ(VorherigeVariante(p.doc, 3), 1);
    EXPECT_EQ(VorherigeVariante(p.doc, 2), 1);
    EXPECT_EQ(VorherigeVariante(p.doc, 1), 0);
    p.Rechne(0, 30000);
    CalcOekonomie(p.doc, 3);
    EXPECT_EQ(p.doc.PResultsData[3].PrevV, 1);
}

// The envelope flags follow the mean U-values, the ventilation flag a changed ventilated area,
// the systems flags rows that differ in more than their investments.
TEST(OekonomieSchritt, TheChangeFlagsAgainstThePreviousVariant)
{
    TOekoProjekt p;
    p.Varianten(2);
    p.doc.PResultsData[1].UWand = 0.30f;
    p.doc.PResultsData[2].UWand = 0.20f;
    p.doc.PResultsData[1].UDoor = 1.8f;
    p.doc.PResultsData[2].UDoor = 1.3f;
    p.doc.PResultsData[1].UDach = p.doc.PResultsData[2].UDach = 0.2f;
    for (int nr : {1, 2}) {
        TPrjTables2& set = *p.doc.PrjTabellen[std::size_t(nr)];
        TRechenProjekt::Row(set.CalcZonenTabelle, 7, {{"Bezeichnung", Q("Wohnen")}, {"Ak", nr == 1 ? 100.0 : 100.0005}});
        TRechenProjekt::Row(set.EnergieTabelle, 40, {{"Typ", 3}, {"Funktion", 1}, {"Bezeichnung", Q("Kessel")}, {"Investition", nr * 1000.0}});
        TRechenProjekt::Row(set.EnergieTabelle, 41, {{"Typ", 1}, {"Funktion", 1}, {"Bezeichnung", Q("Speicher")}, {"Investition", 5.0}});
    }
    TMemTable& ww = p.doc.PrjTabellen[2]->EnergieTabelle;
    ww.Locate(Q("ID"), 41);
    TRechenProjekt::Set(ww, {{"Bezeichnung", Q("Speicher neu")}});
    CalcOekonomie(p.doc, 2);
    EXPECT_TRUE(p.Flag(2, "DENAAW"));
    EXPECT_FALSE(p.Flag(2, "DENADach"));
    EXPECT_TRUE(p.Flag(2, "DENAFenster"));  // a better door
    EXPECT_FALSE(p.Flag(2, "DENAHeizung"));  // only the investment differs
    EXPECT_TRUE(p.Flag(2, "DENAWW"));
    EXPECT_FALSE(p.Flag(2, "DENAWLA"));  // 0,0005 m² is no change
    EXPECT_TRUE(p.messages.filter(Q("in der Technik")).isEmpty());  // no roadmap: flags only

    TMemTable& zone = p.doc.PrjTabellen[2]->CalcZonenTabelle;
    zone.Locate(Q("ID"), 7);
    TRechenProjekt::Set(zone, {{"Ak", 80.0}});
    TRechenProjekt::Row(p.doc.PrjTabellen[2]->EnergieTabelle, 42, {{"Typ", 3}, {"Funktion", 1}, {"Bezeichnung", Q("Wärmepumpe")}});
    // A roadmap evaluates consumption (or the typical one), which needs a valid postcode.
    p.Projekt({{"UseISFP", true}, {"PLZ", Q("10115")}});
    CalcOekonomie(p.doc, 2);
    EXPECT_TRUE(p.Flag(2, "DENAWLA"));
    EXPECT_TRUE(p.Flag(2, "DENAHeizung"));
    EXPECT_TRUE(p.messages.contains(Q("1HINWEIS: Variante: \"B\": Der Eintrag \"Wärmepumpe\" in der Technik ist in der vorhergehenden Variante nicht vorhanden und führt zu einer Änderung \"Heizung\".")))
        << p.messages.join(Q("\n")).toStdString();
    EXPECT_TRUE(p.messages.contains(Q("1HINWEIS: Variante: \"B\": Der Eintrag \"Speicher neu\" in der Technik führt zu einer Änderung \"Warmwasser\" gegenüber der vorhergehenden Variante.")))
        << p.messages.join(Q("\n")).toStdString();
}

TEST(OekonomieSchritt, TheEfficiencyClassOfAResidentialDemand)
{
    TOekoProjekt p;
    p.doc.Modus = modeGEG;
    p.doc.PResultsData[0].An = 100;
    p.doc.PResultsData[0].Qe = 3001;
    CalcOekonomie(p.doc, 0);
    EXPECT_EQ(p.doc.PResultsData[0].strEnergieeffizienzklasse, Q("A"));
    p.doc.Modus = modeFree;  // no class in the free calculation: the class stays
    p.doc.PResultsData[0].Qe = 30000;
    CalcOekonomie(p.doc, 0);
    EXPECT_EQ(p.doc.PResultsData[0].strEnergieeffizienzklasse, Q("A"));

    TOekoProjekt nwg(prjNWG);
    nwg.doc.Modus = modeGEG;
    nwg.doc.PResultsData[0].An = 100;
    nwg.doc.PResultsData[0].Qe = 3001;
    CalcOekonomie(nwg.doc, 0);
    EXPECT_TRUE(nwg.doc.PResultsData[0].strEnergieeffizienzklasse.isEmpty());
}

}  // namespace

namespace {

// The economics alone, as an edit of an economy field runs them, twice in a row: the entries'
// investments are counted once, and the basis follows the edited settings.
TEST(OekonomieSchritt, TheEconomicsAloneCountTheInvestmentsOnce)
{
    TOekoProjekt p;
    p.Varianten(1);
    p.Zeile(1, {{"Investition", 1000.0}});
    TRechenProjekt::Row(p.doc.PrjTabellen[1]->CalcWBrueckenTabelle, 5,
                        {{"Bezeichnung", Q("Attika")}, {"Anzahl", 1}, {"Laenge", 10.0}, {"WBVFaktor", 0.1},
                         {"Investition", 200.0}, {"InvestitionG", 300.0}});
    TPipelineSchritte steps(p.doc, {}, {});
    TCalcPipeline pipeline(p.doc, steps, nullptr);
    for (int run = 0; run < 2; ++run) {
        p.doc.VarIsDirty[1] = true;
        pipeline.CalcProjekt_Navigator(1, calcOeko, false, calcLCANone);
        EXPECT_NEAR(p.doc.OekoDaten[1].InvestBau, 1200, 0.01) << run;
        EXPECT_NEAR(p.doc.OekoDaten[1].InvestGesamt, 300, 0.01) << run;
    }
    p.Projekt({{"Kapitalzins", 4.0}});
    p.doc.VarIsDirty[1] = true;
    pipeline.CalcProjekt_Navigator(1, calcOeko, false, calcLCANone);
    EXPECT_FLOAT_EQ(p.doc.OekoDaten[1].Kapitalzins, 4.0f);
}

}  // namespace

namespace {

// The pipeline's economics step takes the climate factors from the catalogue: a bill of the last
// three years is corrected with the postcode's factors, and a factor imported later is seen by
// the next step. Postcode, bill and factors are test data.
TEST(OekonomieSchritt, TheStepReadsTheCatalogueClimateFactors)
{
    TOekoProjekt p;
    TData data;
    TMemTable& klima = data.KlimaTabelle;
    klima.SetFields(TReferenzTabellen::Schema(Q("KlimaTabelle")));
    klima.Open();
    klima.SetReadOnly(false);  // as the climate-factor import writes it
    const QDate heute = QDate::currentDate();
    const QDate start = QDate(heute.year(), heute.month(), 1).addMonths(-40);
    const QDate ende = start.addMonths(36);
    const auto faktor = [&](const QDate& von, double f) {
        klima.Append();
        klima.FieldByName(Q("PLZ")).SetAsInteger(10115);
        klima.FieldByName(Q("VonDatum")).SetAsString(von.toString(Q("yyMM")));
        klima.FieldByName(Q("Faktor")).SetAsFloat(f);
        klima.Post();
    };
    faktor(ende.addMonths(-12), 1.2);
    faktor(ende.addMonths(-24), 1.2);
    p.Projekt({{"PLZ", Q("10115")}, {"VETR1", 1}, {"VStart1", start}, {"VModus4Dauer", 36}, {"VerbrauchModus", 2},
               {"VGes1", 45000}, {"VTW1", 0}});
    p.doc.PResultsData[0].An = 100;
    TPipelineSchritte steps(p.doc, [&] { return &data; }, {});
    p.Rechne(0, 30000);
    // The third period has no factor yet: the consumption says so, the step goes on without it.
    EXPECT_NO_THROW(steps.CalcOekonomie(0));
    EXPECT_EQ(p.messages.filter(Q("Die Verbrauchswerte werden nicht ausgewertet: ")).size(), 1)
        << p.messages.join(Q("\n")).toStdString();
    EXPECT_EQ(p.doc.EVerbrauch.KlimaF[1], 0);
    faktor(ende.addMonths(-36), 1.2);
    p.messages.clear();
    steps.CalcOekonomie(0);
    EXPECT_NEAR(p.doc.EVerbrauch.KlimaF[1], 1.2, 1e-6);
    EXPECT_NEAR(p.doc.PResultsData[0].EVK, 45000 * 1.2 / 3 / 100, 1e-3);
    EXPECT_TRUE(p.messages.filter(Q("älter als 18 Monate")).isEmpty()) << p.messages.join(Q("\n")).toStdString();
}

}  // namespace
