// Electricity made on the site into the kernel: the photovoltaic checks and derived values,
// batteries that count only in a new building's proof, wind turbines, and what the rows add to
// the description and the variant's results.

#include "SystemsFixture.h"

#include "calc/systems/Dump.h"
#include "calc/systems/Strom.h"
#include "kernel/Electricity.h"
#include "platform/os/Numbers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Feeds photovoltaic, battery and wind rows through the registered electricity handlers and
// compares the kernel generators, the results, the description lines and the messages that come
// out. A test first fills the table and sets the options, then calls Failure(1), which runs the
// transfer and returns the stopping message, or an empty string on success. The kernel list, the
// results and the description are read after that call. Table-driven tests build a new project for
// each case, so that nothing is carried from one case into the next.
#define Q(text) QStringLiteral(text)
// Converts at run time, so it also takes a const char* from a case table, such as c.line;
// QStringLiteral accepts nothing but a literal.
#define U(text) QString::fromUtf8(text)

namespace {

// Project with the electricity handlers and one renewable unit, row 1, to which the generator rows
// refer through SBNr 1.
struct TStrom : TSystemProjekt {
    TStrom()
    {
        RegisterStromHandlers(handlers);
        // I1 and I2 differ on purpose in value: they come back as RenewableSetting1 "1" and
        // RenewableSetting2 "2", so swapped fields would show.
        Row(1, 1, 5, 2, 1, Q("Reg-Einheit"), {{"I1", 1}, {"I2", 2}});
    }
    // Ten mono-crystalline modules of 1,7 m², moderately ventilated, facing south at 90°.
    void PV(int id, const QString& name, TSystemFelder more = {})
    {
        // I3 modules of W1 m² give the area, 10 × 1.7 = 17 m². I4 = 5 is south in the description
        // and orientation 1 in the kernel, so the two codes must not be mixed up.
        Row(1, id, 5, 6, 1, name,
            {{"SBNr", 1}, {"I1", 0}, {"I2", 1}, {"I3", 10}, {"I4", 5}, {"I5", 90}, {"W1", 1.7}, {"Baujahr", 2020}});
        TMemTable& t = Tables(1).EnergieTabelle;
        t.Edit();
        // Entries of more overwrite the defaults above or fill further fields. Nothing locates the
        // record before Edit, so this depends on Row leaving the table on the row it has just
        // added.
        for (const auto& [field, value] : more)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
    }
    // The kernel ID is a prefix for the kind plus the row's id, so row 7 is found as "PV_7".
    k18599::PVSystem* Kernel(const char* id) { return systems.Electricity.List.FindAs<k18599::PVSystem>(id); }
    TPCommonDaten& Results() { return doc.PResultsData[1]; }
    // Hints carry a leading "1" in the message text; the anchored pattern drops messages of other
    // classes.
    QStringList Hints() const { return messages.filter(QRegularExpression(Q("^1"))); }
};

}  // namespace

TEST(StromTransfer, TenModulesReachTheKernelWithTheirDescriptionAndTotals)
{
    TStrom p;
    p.PV(7, Q("Dach Süd"));
    ASSERT_EQ(p.Failure(1), QString());
    const k18599::PVSystem* pv = p.Kernel("PV_7");
    ASSERT_TRUE(pv);
    EXPECT_EQ(pv->Kind, k18599::GeneratorKind::Photovoltaics);
    EXPECT_EQ(pv->Orientation, 1);
    EXPECT_FLOAT_EQ(pv->Tilt, 90);
    EXPECT_FLOAT_EQ(pv->ModuleArea, 17);
    EXPECT_EQ(pv->ConstructionYear, 2020);
    EXPECT_FLOAT_EQ(pv->PerformanceFactor, 0.75f);
    EXPECT_TRUE(pv->PeakPower.isDefault);  // crystalline: the kernel's standard
    // 17 m² × 0.182 kW/m² = 3.094 kW. The results record holds the same power in watts, hence 3094
    // below.
    EXPECT_NEAR(pv->NominalPeakPower(), 3.094, 1e-5);
    // No MonthlyValuesList was entered, so there is no yield table at all rather than one of
    // zeros.
    EXPECT_EQ(pv->MonthlyYield(), nullptr);
    EXPECT_EQ(p.systems.Electricity.Properties.at("RenewableSetting1"), "1");
    EXPECT_EQ(p.systems.Electricity.Properties.at("RenewableSetting2"), "2");
    EXPECT_FLOAT_EQ(p.Results().PV_GrossTotalArea, 17);
    EXPECT_NEAR(p.Results().PV_TotalNominalPower, 3094, 1e-3);
    EXPECT_EQ(p.Results().strRegEnergieArt, U("Fotovoltaik"));
    // Properties are printed in alphabetical order, and PeakPower is absent from the line because
    // it still has its default.
    EXPECT_TRUE(DumpSystems(p.systems).contains(
        U("generator PV_7 \"Dach Süd\" CellTechnology=0 ConstructionYear=2020 ModuleArea=17 ModuleType=0 "
          "ModuleVentilation=1 Orientation=1 PerformanceFactor=0.75 Tilt=90\n")))
        << DumpSystems(p.systems).toStdString();
    // The whole list is compared, so an extra or reordered line fails too. The marker follows its
    // row's text and ends with the three-digit subtype and the row id: "001;7" is subtype 1, row
    // 7.
    EXPECT_EQ(p.lists.RBerechnung,
              (QStringList{Q("@:R;g;001;1"), U("#FStrom aus regenerativer Energie - PV-Anlage: Dach Süd"),
                           U("Anzahl Module:\t10"), U("Modulfläche Netto (ohne Randeinfassung):\t1,70 m²"),
                           U("Neigung der Module gegen die Horizontale:\t90°"), U("Himmelsrichtung der Module:\tS"),
                           U("Technologie der PV-Module:"), U("- monokristallines Silizium"),
                           U("Ventilation der Module:"), U("- mäßig belüftet"),
                           U("flächenbezogener Peakleistungskoeffizient K|Dp|Dk:\t0,182"),
                           U("Systemleistungsfaktor f|Dp|De|Dr|Df:\t0,750"), QString(), Q("@:R;E;001;7")}));
}

TEST(StromTransfer, ASecondSystemAddsItsAreaAndPowerAndNamesTheKindOnce)
{
    TStrom p;
    p.PV(7, Q("Süd"));
    // Five modules facing east: 5 × 1.7 = 8.5 m² and 8.5 × 0.182 = 1.547 kW, which add to the
    // first system's 17 m² and 3094 W. Months are numbered from 1 in the list and from 0 in the
    // kernel, so M7 is read as Item(6).
    p.PV(8, Q("Ost"), {{"I4", 3}, {"I3", 5}, {"W3", 1.0}, {"MonthlyValuesList", Q("[W3]\nM1=12\nM7=40\n")}});
    ASSERT_EQ(p.Failure(1), QString());
    EXPECT_FLOAT_EQ(p.Results().PV_GrossTotalArea, 17 + 8.5);
    EXPECT_NEAR(p.Results().PV_TotalNominalPower, 3094 + 1547, 1e-2);
    EXPECT_EQ(p.Results().strRegEnergieArt, U("Fotovoltaik"));
    const k18599::PVSystem* east = p.Kernel("PV_8");
    EXPECT_EQ(east->Orientation, 4);
    ASSERT_NE(east->MonthlyYield(), nullptr);
    EXPECT_FLOAT_EQ(east->MonthlyYield()->Item(0), 12);
    EXPECT_FLOAT_EQ(east->MonthlyYield()->Item(6), 40);
    EXPECT_TRUE(p.lists.RBerechnung.contains(U("Himmelsrichtung der Module:\tO")));
}

TEST(StromTransfer, PVChecksOfAreaAndPeakPowerCoefficient)
{
    const QString area = U("PV-Anlage \"PV\": Die Netto-Fläche des PV-Moduls wurde zu groß eingegeben. (max. 4,0m²)");
    const QString product = U("PV-Anlage \"PV\": Beim ausgewählten Zelltyp muss der Peakleistungskoeffizient "
                              "(Produktwert) eingetragen werden.");
    const QString range = U("PV-Anlage \"PV\": Der Peakleistungskoeffizient (Produktwert) liegt außerhalb sinnvoller "
                            "Grenzen. (0,10 bis 0,30 kW/m²)");
    const QString notUsed = U("1HINWEIS: PV-Anlage \"PV\": Der eingetragene Peakleistungskoeffizient (Produktwert) "
                              "wird für eine Berechnung nach GEG/BEG nicht verwendet, es werden die Standardwerte aus "
                              "DIN 18599-9 angesetzt.");
    const QString qngOnly = U("1HINWEIS: PV-Anlage \"PV\": Der eingetragene Peakleistungskoeffizient (Produktwert) "
                              "wird nur für die Berechnung nach QNG verwendet. Für die Berechnung nach GEG/BEG werden "
                              "die Standardwerte aus DIN 18599-9 angesetzt.");
    // The cases sit on both sides of each limit. An area of 4.0 m² passes and 4.01 stops; the
    // standard coefficient changes between 2016 and 2017, from 0.135 to 0.182 for I1 = 0 and from
    // 0.125 to 0.166 for I1 = 1. With I1 = 5 a product value is required and range-checked. With
    // I1 = 1 it is range-checked under QNG alone: 0.05 gives a mere hint without it and stops the
    // transfer with it.
    struct TCase {
        int i1;
        double w1;
        // A QVariant can stay empty, which is how "no product value entered" is told apart from a
        // number.
        QVariant w2;
        bool qng;
        int baujahr;
        QString failure, hint;
        const char* kpkLine;
    } cases[] = {
        {0, 4.0, {}, false, 2020, {}, {}, "0,182"},
        {0, 4.01, {}, false, 2020, area, {}, nullptr},
        {0, 1.7, {}, false, 2016, {}, {}, "0,135"},
        {0, 1.7, {}, false, 2017, {}, {}, "0,182"},
        {5, 1.7, {}, false, 2020, product, {}, nullptr},
        {5, 1.7, 0.35, false, 2020, range, {}, nullptr},
        {5, 1.7, 0.15, false, 2020, {}, {}, "0,150"},
        {1, 1.7, 0.2, false, 2020, {}, notUsed, "0,166"},
        {1, 1.7, 0.2, false, 2016, {}, notUsed, "0,125"},
        {1, 1.7, 0.05, false, 2020, {}, notUsed, "0,166"},
        {1, 1.7, 0.05, true, 2020, range, {}, nullptr},
        {1, 1.7, 0.2, true, 2020, {}, qngOnly, "0,166"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i1 << ' ' << c.w1 << ' ' << c.w2.toString().toStdString() << ' '
                                        << c.qng << ' ' << c.baujahr);
        TStrom p;
        p.doc.Optionen.QNG_LCA = c.qng;
        p.PV(7, Q("PV"), {{"I1", c.i1}, {"W1", c.w1}, {"W2", c.w2}, {"Baujahr", c.baujahr}});
        EXPECT_EQ(p.Failure(1), c.failure);
        // The full list is compared, so a stopped case must not leave a hint behind either.
        EXPECT_EQ(p.Hints(), c.hint.isEmpty() ? QStringList() : QStringList{c.hint});
        // A null kpkLine marks a case that is expected to stop; its description and kernel object
        // are not examined.
        if (!c.kpkLine)
            continue;
        EXPECT_TRUE(p.lists.RBerechnung.contains(U("flächenbezogener Peakleistungskoeffizient K|Dp|Dk:\t") +
                                                 U(c.kpkLine)));
        const k18599::PVSystem* pv = p.Kernel("PV_7");
        // The one case that gets here with I1 of 2 or more has W2 = 0.15, giving 0.15 × 1.7 × 10 =
        // 2.55 kW. A further passing case with another W2 needs c.w2 in place of the fixed 0.15.
        if (c.i1 >= 2) {
            EXPECT_FALSE(pv->PeakPower.isDefault);
            EXPECT_NEAR(pv->PeakPower.Get(), 0.15 * c.w1 * 10, 1e-5);
        } else {
            // An entered product value must not reach the kernel here, not even under QNG, where
            // the hint text differs but the standard value stays.
            EXPECT_TRUE(pv->PeakPower.isDefault);
        }
    }
}

TEST(StromTransfer, EachCellTechnologyHasItsModuleTypeLineAndPerformanceFactors)
{
    struct TCase {
        int i1, moduleType;
        const char* line;
        // Indexed by I2, the ventilation. The factor rises with better ventilation except for the
        // organic type, where it falls from 0.90 to 0.88.
        float fPerf[3];
    } cases[] = {
        {0, 0, "- monokristallines Silizium", {0.70f, 0.75f, 0.80f}},
        {1, 0, "- polykristallines Silizium", {0.70f, 0.75f, 0.80f}},
        {2, 1, "- amorphes Silizium (Single-Junction)", {0.75f, 0.77f, 0.80f}},
        {3, 1, "- amorphes Silizium (Mehrfach-Junction)", {0.75f, 0.77f, 0.80f}},
        {4, 0, "- CIS/CIGS", {0.70f, 0.75f, 0.80f}},
        {5, 0, "- CdTe", {0.70f, 0.75f, 0.80f}},
        {6, 3, "- organisch", {0.90f, 0.89f, 0.88f}},
    };
    static const char* const ventilation[] = {"- direkt im Dach/nicht belüftet", "- mäßig belüftet",
                                              "- gut belüftet/freistehend"};
    for (const TCase& c : cases)
        for (int i2 = 0; i2 < 3; ++i2) {
            SCOPED_TRACE(testing::Message() << c.i1 << '/' << i2);
            TStrom p;
            // W2 is set for all types because I1 = 5 stops without a product value. 0.2 lies
            // within 0.10 to 0.30, and for crystalline types it causes a hint, which Failure does
            // not report.
            p.PV(7, Q("PV"), {{"I1", c.i1}, {"I2", i2}, {"W2", 0.2}});
            ASSERT_EQ(p.Failure(1), QString());
            const k18599::PVSystem* pv = p.Kernel("PV_7");
            EXPECT_EQ(pv->ModuleType, c.moduleType);
            EXPECT_FLOAT_EQ(pv->PerformanceFactor, c.fPerf[i2]);
            // The technology stands one line below this heading and the ventilation three below,
            // after its own heading. If the heading were missing, indexOf would give -1 and the
            // comparisons would fail without reading out of range.
            const int at = p.lists.RBerechnung.indexOf(U("Technologie der PV-Module:"));
            EXPECT_EQ(p.lists.RBerechnung.value(at + 1), U(c.line));
            EXPECT_EQ(p.lists.RBerechnung.value(at + 3), U(ventilation[i2]));
        }
}

TEST(StromTransfer, GeneratorsWithoutTheirRenewableUnitRowStop)
{
    for (int subTyp : {1, 2}) {
        // The plain project is used because TStrom would add the unit row; the handlers therefore
        // have to be registered here.
        TSystemProjekt p;
        RegisterStromHandlers(p.handlers);
        // SBNr 3 matches no row of the table. The same row serves both subtypes, 1 for
        // photovoltaics and 2 for wind, so the message differs by subtype alone.
        p.Row(1, 7, 5, 6, subTyp, Q("Anlage"), {{"SBNr", 3}, {"W1", 1.0}, {"I3", 1}});
        EXPECT_EQ(p.Failure(1), subTyp == 1 ? U("Fotovoltaikanlage \"Anlage\": Es wurde keine passende "
                                                "Reg-Erzeugungseinheit zugeordnet!")
                                            : U("Windkraftanlage \"Anlage\": Es wurde keine passende "
                                                "Reg-Erzeugungseinheit zugeordnet!"));
    }
}

TEST(StromTransfer, ABatteryCountsOnlyInANewBuildingsProofAndWhenNotTooSmall)
{
    // A battery is built when the mode is modeGEG, Aenderung is off and the capacity is not too
    // small. An empty W1 is not the same as a small one: it builds the battery with the kernel's
    // default capacity, whereas 0.01 builds none.
    struct TCase {
        QVariant w1;
        bool aenderung;
        TBerechnungsModus modus;
        bool built;
    } cases[] = {
        {5.0, false, modeGEG, true},
        {{}, false, modeGEG, true},
        {0.01, false, modeGEG, false},
        {5.0, true, modeGEG, false},
        {5.0, false, modeExistingBuilding, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w1.toString().toStdString() << ' ' << c.aenderung << ' ' << c.modus);
        TStrom p;
        p.doc.Optionen.Aenderung = c.aenderung;
        p.doc.Modus = c.modus;
        // The row has no SBNr: unlike the photovoltaic and wind rows, a battery is transferred
        // without a renewable unit.
        p.Row(1, 9, 5, 5, 1, Q("Akku"), {{"I1", 2}, {"W1", c.w1}, {"W2", 0.9}});
        // Leaving a battery out is no error, so this must hold for the cases that build none as
        // well.
        ASSERT_EQ(p.Failure(1), QString());
        const auto* battery = p.systems.Electricity.List.FindAs<k18599::Battery>("Bat_9");
        ASSERT_EQ(battery != nullptr, c.built);
        const QStringList block{U("#FStrom-Speicher: Akku"), U("Technologie des Strom-Speichers:"),
                                U("- Blei- oder Bleigel-Akku"), QString()};
        // The row's marker is written even when the battery is left out; just the text block
        // before it disappears.
        EXPECT_EQ(p.lists.RBerechnung,
                  QStringList{Q("@:R;g;001;1")} + (c.built ? block : QStringList()) + QStringList{Q("@:R;S;001;9")});
        if (!battery)
            continue;
        EXPECT_EQ(battery->Kind, k18599::GeneratorKind::Battery);
        EXPECT_EQ(battery->BatteryTechnology, 2);
        EXPECT_EQ(battery->StorageCapacity.isDefault, c.w1.isNull());
        if (!c.w1.isNull())
            EXPECT_FLOAT_EQ(battery->StorageCapacity.Get(), 5);
        EXPECT_FLOAT_EQ(battery->BatteryValueW2.Get(), 0.9f);
    }
}

TEST(StromTransfer, AWindTurbineWithItsDescriptionAndKind)
{
    // The separator is shared beyond this project, so it is saved and put back. It must be set
    // while Failure formats "1.250,0", and the result is kept in a variable so that the separator
    // is restored before an ASSERT can leave the test.
    const QChar thousands = ThousandSeparator();
    SetThousandSeparator(QLatin1Char('.'));
    TStrom p;
    p.PV(7, Q("PV"));
    p.Row(1, 31, 5, 6, 2, Q("Rotor"), {{"SBNr", 1}, {"W1", 1250.0}, {"W2", 30.0}});
    const QString failure = p.Failure(1);
    SetThousandSeparator(thousands);
    ASSERT_EQ(failure, QString());
    const auto* wind = p.systems.Electricity.List.FindAs<k18599::WindTurbine>("Wind_31");
    ASSERT_TRUE(wind);
    EXPECT_EQ(wind->Kind, k18599::GeneratorKind::WindTurbine);
    EXPECT_FLOAT_EQ(wind->HubHeight, 30);
    const QStringList& r = p.lists.RBerechnung;
    // The photovoltaic row writes its block first, so the turbine's text is the last five entries,
    // closing marker included.
    EXPECT_EQ(r.mid(r.size() - 5),
              (QStringList{U("#FStrom aus regenerativer Energie - Windkraft-Anlage: Rotor"),
                           U("Rotorfläche A|DR|Do|Dt|Do|Dr:\t1.250,0 m²"), U("Nabenhöhe:\t30,0 m"), QString(),
                           Q("@:R;E;002;31")}));
    // A new kind is appended after a comma, while a second system of a known kind adds nothing.
    EXPECT_EQ(p.Results().strRegEnergieArt, U("Fotovoltaik, Windkraft"));
}
