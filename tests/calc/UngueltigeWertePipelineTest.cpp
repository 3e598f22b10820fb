// Values no building has, through the pipeline of the reference box with the program's steps:
// a zone floor area that is no finite number or beyond any building stops the run naming the
// zone and leaves the variant to be calculated (it once calculated without an error to a floor
// area of NaN and a far too low primary energy); values beyond any building warn, naming their
// row, and the run goes on; values outside their fields' ranges, as a project opened read-only
// with the values of its file holds them, and values no building has stop the run naming row and
// field (they once calculated clean to a wrong primary energy).

#include "BoxPipelineFixture.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cmath>
#include <functional>
#include <limits>

namespace {

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

// The box heated by its direct-electric heater through a radiator circuit.
struct TBoxLauf : TBoxPipeline {
    TBoxLauf()
    {
        Technik(20, 3, 2, 1, "Erzeugungseinheit");
        Technik(57, 3, 6, 6, "Elektroheizung", 20);
        Technik(10, 3, 1, 1, "Heizkreis", 0, {{"EEH1ID", 20}, {"EEH1D", 100.0}});
        Technik(11, 3, 3, 1, "Heizkörper", 10, {{"Zone", zone}, {"UDeckung", 100}});
    }
    QStringList Errors() const { return messages.filter(Q("FEHLER")); }
    std::string Log() const { return messages.join(u'\n').toStdString(); }
    // The row of that name in a table of the box.
    TMemTable& Row(TMemTable& t, const char* name)
    {
        EXPECT_TRUE(t.Locate(Q("Bauteilname"), U(name))) << name;
        return t;
    }
};

}  // namespace

TEST(UngueltigeWertePipeline, AZoneAreaThatIsNoFiniteNumberOrBeyondAnyBuildingStopsTheRunNamingTheZone)
{
    TBoxLauf clean;
    clean.Run();
    ASSERT_FALSE(clean.doc.VarIsDirty[0]) << clean.Log();
    ASSERT_EQ(clean.Errors(), QStringList());

    for (const double angf : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        TBoxLauf p;
        TMemTable& zonen = p.Tables().ZonenTabelle;
        ASSERT_TRUE(zonen.Locate(Q("ID"), p.zone));
        TBoxLauf::Unchecked(zonen, "ANGF", angf);
        p.Run();
        EXPECT_TRUE(p.doc.VarIsDirty[0]) << angf;
        EXPECT_EQ(p.Errors(), QStringList{U("3FEHLER: Zone \"Wohnen\": Die Nettogrundfläche ist ungültig.")})
            << angf << "\n" << p.Log();
        EXPECT_TRUE(std::isfinite(p.doc.PResultsData[0].An)) << angf;
    }
    // A finite value beyond its field's range is named with the range before any step takes it.
    TBoxLauf p;
    TMemTable& zonen = p.Tables().ZonenTabelle;
    ASSERT_TRUE(zonen.Locate(Q("ID"), p.zone));
    TBoxLauf::Unchecked(zonen, "ANGF", 1e308);
    p.Run();
    EXPECT_EQ(p.Errors(), QStringList{U("3FEHLER: Zone \"Wohnen\": Der Wert 1E308 im Feld \"Nettogrundfläche\" liegt "
                                         "außerhalb des erlaubten Bereichs 0 bis 10000000.")})
        << p.Log();
}

TEST(UngueltigeWertePipeline, ValuesBeyondAnyBuildingWarnNamingTheirRowAndTheRunGoesOn)
{
    struct TCase {
        const char* name;
        std::function<void(TBoxLauf&)> change;
        const char* warning;
    };
    const TCase cases[] = {
        {"window factor",
         [](TBoxLauf& p) { TBox::Set(p.Row(p.Tables().CalcFensterTabelle, "Süd"), {{"Faktor", 1001}}); },
         "2WARNUNG: Fenster \"Süd\": Die Anzahl der Fenster (1001) ist ungewöhnlich groß, bitte überprüfen!"},
        {"coverage share", [](TBoxLauf& p) { p.Feld(11, "UDeckung", 150); },
         "2WARNUNG: Übergabe \"Heizkörper\": Der Deckungsanteil von 150% liegt außerhalb von 0 bis 100%, bitte "
         "überprüfen!"},
    };
    for (const TCase& c : cases) {
        TBoxLauf p;
        c.change(p);
        p.Run();
        EXPECT_TRUE(p.messages.contains(U(c.warning))) << c.name << "\n" << p.Log();
        EXPECT_EQ(p.Errors(), QStringList()) << c.name;
        EXPECT_FALSE(p.doc.VarIsDirty[0]) << c.name;
    }
}

TEST(UngueltigeWertePipeline, ValuesOutsideTheirRangeOrNoBuildingHasStopTheRunNamingRowAndField)
{
    struct TCase {
        const char* name;
        std::function<void(TBoxLauf&)> change;
        const char* error;
    };
    const auto unchecked = [](TBoxLauf& p, TMemTable& t, const char* row, const char* field, const QVariant& v) {
        TBoxLauf::Unchecked(p.Row(t, row), field, v);
    };
    const TCase cases[] = {
        {"thermal-bridge count",
         [](TBoxLauf& p) {
             TMemTable& wb = p.Tables().CalcWBrueckenTabelle;
             ASSERT_TRUE(p.Tables().CalcFlaechenTabelle.Locate(Q("Bauteilname"), U("Süd")));
             TBox::Row(wb, p.nextId++,
                       {{"Bezeichnung", Q("Sockel")}, {"Anzahl", 1}, {"Laenge", 10.0}, {"WBVFaktor", 0.05},
                        {"Zone", p.Tables().CalcFlaechenTabelle.FieldByName(Q("ID")).AsInteger()}});
             TBoxLauf::Unchecked(wb, "Anzahl", -2);
         },
         "3FEHLER: Wärmebrücke \"Sockel\": Der Wert -2 im Feld \"Anzahl Wärmebrücken\" liegt außerhalb des "
         "erlaubten Bereichs 0 bis 1000000."},
        {"window count",
         [&](TBoxLauf& p) { unchecked(p, p.Tables().CalcFensterTabelle, "Süd", "Faktor", 1000000000); },
         "3FEHLER: Fenster \"Süd\": Der Wert 1000000000 im Feld \"Anzahl der Fenster\" liegt außerhalb des "
         "erlaubten Bereichs 0 bis 10000."},
        {"element orientation",
         [&](TBoxLauf& p) { unchecked(p, p.Tables().CalcFlaechenTabelle, "Ost", "Ausrichtung", 99); },
         "3FEHLER: Bauteil \"Ost\": Der Wert 99 im Feld \"Himmelsrichtung des Bauteils und der zugeordneten "
         "Fenster\" liegt außerhalb des erlaubten Bereichs 0 bis 9."},
        {"storey height", [](TBoxLauf& p) { p.VariantUnchecked({{"hg", 0.0}}); },
         "3FEHLER: Variante \"Stammdaten\": Der Wert 0 im Feld \"Geschosshöhe hg\" liegt außerhalb des erlaubten "
         "Bereichs 1 bis 50."},
        {"window U-value of a read-only file",
         [&](TBoxLauf& p) { unchecked(p, p.Tables().CalcFensterTabelle, "Nord", "Uw", -1.3); },
         "3FEHLER: Fenster \"Nord\": Der Wert -1,3 im Feld \"Uw [W/m²K]\" liegt außerhalb des erlaubten Bereichs "
         "0 bis 7."},
        {"air volume above the gross volume", [](TBoxLauf& p) { p.Zone(p.zone, {{"LVolumen", 700.0}}); },
         "3FEHLER: Zone \"Wohnen\": Das Luftvolumen ist größer als das Bruttovolumen."},
        {"window on an element that does not exist",
         [&](TBoxLauf& p) { unchecked(p, p.Tables().CalcFensterTabelle, "West", "BauteilNr", 99999); },
         "3FEHLER: Fenster \"West\": Das zugeordnete Bauteil existiert nicht, bitte wählen Sie für das Fenster ein "
         "zugehöriges Bauteil aus!"},
        // Building values without a range beyond the calculation's single precision: they once
        // stopped only as a balance of no numbers that named no row nor field.
        {"airtightness beyond single precision", [](TBoxLauf& p) { p.VariantUnchecked({{"n50", 1e39}}); },
         "3FEHLER: Variante \"Stammdaten\": Der Wert 1E39 im Feld \"n50\" ist zu groß für die Berechnung."},
        {"thermal-bridge surcharge beyond single precision", [](TBoxLauf& p) { p.VariantUnchecked({{"WBKfW", 1e300}}); },
         "3FEHLER: Variante \"Stammdaten\": Der Wert 1E300 im Feld \"extern ermittelter Wärmebrückenzuschlag\" ist "
         "zu groß für die Berechnung."},
        {"window U-value 0 without its build-up's data",
         [](TBoxLauf& p) {
             for (TBTDaten& d : p.doc.PPersistentData[0].BTRechnung)
                 if (d.Name == U("Ost") && d.Gf > 0)
                     d.UWert = 0;
         },
         "3FEHLER: Fenster \"Ost\": Der U-Wert Uw des Fensters ist 0, bitte geben Sie ihn ein oder verwenden Sie "
         "die Fensterdaten des Aufbaus!"},
    };
    for (const TCase& c : cases) {
        TBoxLauf p;
        c.change(p);
        p.Run();
        EXPECT_EQ(p.Errors(), QStringList{U(c.error)}) << c.name << "\n" << p.Log();
        EXPECT_TRUE(p.doc.VarIsDirty[0]) << c.name;
    }
}

// Bills entered with a postcode the consumption refuses: the consumption's figures stay out with
// their reason, the demand calculates (the refusal once stopped the whole calculation).
TEST(UngueltigeWertePipeline, ARefusedConsumptionLeavesTheDemandCalculated)
{
    TBoxLauf p;
    p.Projekt({{"VETR1", 1}, {"VStart1", QDate(2021, 1, 1)}, {"VModus4Dauer", 36}, {"VGes1", 9000},
               {"VerbrauchModus", 2}, {"PLZ", Q("1O115")}});
    p.Run();
    EXPECT_FALSE(p.doc.VarIsDirty[0]) << p.Log();
    EXPECT_EQ(p.Errors(),
              QStringList{U("3FEHLER: Die Verbrauchswerte werden nicht ausgewertet: Die eingegebene Postleitzahl ist ungültig.")});
    EXPECT_GT(p.doc.PResultsData[0].Qp, 0);
}
