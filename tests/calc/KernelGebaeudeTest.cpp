// The kernel building of a variant: its carriers with the project's district-heat and bio data,
// its settings, geometry and ground data, and what the modes without a demand leave out. The
// figures the shipped table lacks (district heat from coal, the bio share) come from the test's
// own rows, whose values are made up for the test.

#include "RechenSchritteFixture.h"

#include "calc/KernelGebaeude.h"
#include "model/Varianten.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs CreateKernelBuilding on small projects built in memory and compares the kernel building it
// leaves behind with the parameter rows it was fed. Every test sets up its own TGebaeudeProjekt,
// writes its entries with Projekt, Variant or directly into doc, and only then triggers the
// creation, because the entries are read at that moment. The result is either a failure text,
// empty on success, or the state read back through Building, Source and doc. Expected carrier
// figures are mostly taken from the same table object the navigator works with, so the tests hold
// when the shipped figures change.
#define Q(text) QStringLiteral(text)

using k18599::EnergySourceRow;
using k18599::P1EnergySource;

// The shipped rows with made-up figures where the shipped table has none.
std::shared_ptr<k18599::MethodParameters> TestTables()
{
    // A copy of the shipped set, so the made-up figures below stay out of the tables that other
    // tests get from ShippedKernelTables.
    auto p = std::make_shared<k18599::MethodParameters>(*ShippedKernelTables());
    for (EnergySourceRow& row : p->EnergySources) {
        // The offset of 111 keeps the coal figure apart from the row's ordinary CO2, so a test can
        // tell which of the two was used. The match is by ID alone, whatever the Kind of the row.
        if (row.ID == "id_UserCoGen_Fossil" || row.ID == "id_UserHeatPlant_Fossil" || row.ID == "id_HeatPlant_Fossil")
            row.CO2Coal = row.CO2 + 111;
        if (row.Kind == "B") {
            const bool cogen = QByteArray::fromStdString(row.ID).endsWith("CoGen");
            // The three bio factors differ from one another, so taking the wrong row type or
            // confusing bought with own gas shows up as a wrong number.
            row.FpBio = cogen ? 0.45f : 0.6f;
            row.FpBioOnSite = 0.25f;
        }
    }
    return p;
}

// Looks a row up by ID and kind; the same carrier can be looked up under different kinds, so both
// are needed. A missing row is reported as a test failure without stopping the test.
const EnergySourceRow& Row(const k18599::MethodParameters& p, const std::string& id, const char* kind)
{
    const EnergySourceRow* row = p.FindEnergySourceRow(id, kind);
    EXPECT_NE(row, nullptr) << id;
    // Static because the function returns a reference: after a failed lookup the caller still
    // reads a live, default-made row instead of a null pointer.
    static const EnergySourceRow none;
    return row ? *row : none;
}

// The project the tests start from: mode GEG with an ID and a name. It keeps the table set it
// hands to the navigator, so expectations can be read from the very rows used in the calculation.
// Later calls of Projekt or Variant override single entries before Create.
struct TGebaeudeProjekt : TRechenProjekt {
    explicit TGebaeudeProjekt(std::shared_ptr<k18599::MethodParameters> tables = TestTables())
        : TRechenProjekt(prjWG), tables(tables)
    {
        navigator->SetMethodParameters(tables);
        Projekt({{"Modus", int(modeGEG)}, {"ID", "P-17"}, {"Projektbezeichnung", "Haus am See"}});
    }
    // Builds variant 0 and gives the failure text, an empty string on success. Tests that go on to
    // read the building assert on it first.
    QString Create()
    {
        return Failure([this] { CreateKernelBuilding(doc, *navigator, gebaeude, 0); });
    }
    // Works only after the creation; an ID the building does not know ends in a KernelError, which
    // some tests below use to show that a carrier is absent or present.
    P1EnergySource& Source(const char* id) { return Building().FindEnergySource(id); }
    std::shared_ptr<k18599::MethodParameters> tables;
};

TEST(CreateKernelBuilding, TheFixedCarriersTakeTheFiguresOfTheirRows)
{
    TGebaeudeProjekt p;
    ASSERT_EQ(p.Create(), QString());
    struct TCase {
        const char* id;
        const char* name;
        int category;
    };
    for (const TCase c : {TCase{"id_FuelOilS", "Heizöl schwer", 0}, TCase{"id_OwnNaturalGasL", "Erdgas L", 5},
                          TCase{"id_WoodChips", "Hackschnitzel", 10}, TCase{"id_WoodPellets", "Pellets", 10}}) {
        SCOPED_TRACE(c.id);
        const EnergySourceRow& row = Row(*p.tables, c.id, "U");
        const P1EnergySource& s = p.Source(c.id);
        EXPECT_EQ(QString::fromStdString(s.Name()), QString::fromUtf8(c.name));
        EXPECT_EQ(s.Category(), c.category);
        EXPECT_TRUE(s.UserDefined());
        EXPECT_FLOAT_EQ(s.NonRenewablePrimaryEnergyFactor(), row.NonRenewable);
        EXPECT_FLOAT_EQ(s.HsHi(), row.HsHi);
        EXPECT_FLOAT_EQ(s.CO2EmissionFactor(), row.CO2);
    }
    // The shipped table names a source for every figure it has; the total factors are none of them.
    EXPECT_TRUE(std::isnan(p.Source("id_FuelOilS").TotalPrimaryEnergyFactor()));
    EXPECT_EQ(p.Building().ID(), "P-17");
    EXPECT_EQ(p.Building().Name(), "Haus am See");
    EXPECT_FALSE(p.Building().GetSettings().SettingsFlag());
    EXPECT_EQ(p.Building().GetSettings().ElectricityEnergySourceID(), "id_Electrical");
    EXPECT_EQ(p.doc.strForValidIDElectrical, Q("id_Electrical"));
}

TEST(CreateKernelBuilding, DistrictHeatTakesTheEnteredOrTheCatalogueEmissions)
{
    // An invalid QVariant in entered stands for a field left empty. The last case sets coal as
    // well, to show that the entered 250 wins over the coal figure.
    struct TCase {
        const char* name;
        bool coal;
        QVariant entered;
    };
    for (const TCase& c : {TCase{"catalogue", false, QVariant()}, TCase{"coal", true, QVariant()},
                           TCase{"entered", true, QVariant(250)}}) {
        SCOPED_TRACE(c.name);
        TGebaeudeProjekt p;
        p.Projekt({{"bDistrictHeatingWithCoal", c.coal}, {"EmCOExtern", c.entered}});
        ASSERT_EQ(p.Create(), QString());
        for (const auto& [id, fossil] : {std::pair{"id_UserCoGen_Fossil", true}, std::pair{"id_UserCoGen_Renewable", false},
                                         std::pair{"id_UserHeatPlant_Fossil", true},
                                         std::pair{"id_UserHeatPlant_Renewable", false}}) {
            const EnergySourceRow& row = Row(*p.tables, id, "F");
            // The order of precedence: an entered value applies to all four user carriers, the
            // coal figure only to the fossil ones, and the rest keep the row's CO2. With coal set
            // and nothing entered, id_UserCoGen_Fossil gets CO2 + 111 while id_UserCoGen_Renewable
            // stays at CO2.
            const float want = c.entered.isValid() ? 250.0f : c.coal && fossil ? row.CO2Coal : row.CO2;
            EXPECT_FLOAT_EQ(p.Source(id).CO2EmissionFactor(), want) << id;
        }
        const EnergySourceRow& plant = Row(*p.tables, "id_HeatPlant_Fossil", "K");
        // This carrier follows the coal switch but not the entered value: in the third case it has
        // CO2 + 111, not 250.
        EXPECT_FLOAT_EQ(p.Source("id_HeatPlant_Fossil").CO2EmissionFactor(), c.coal ? plant.CO2Coal : plant.CO2);
    }
    // The shipped table has no figure for district heat from coal.
    TGebaeudeProjekt shipped(ShippedKernelTables());
    shipped.Projekt({{"bDistrictHeatingWithCoal", true}});
    EXPECT_EQ(shipped.Create(), Q("calc: Für die Berechnung fehlt der CO2-Emissionsfaktor der Fernwärme aus Kohle; "
                                  "bitte den extern ermittelten Wert angeben (Energietraeger.adb)."));
}

TEST(CreateKernelBuilding, TheRenewableShareOfDistrictHeat)
{
    struct TCase {
        const char* name;
        TBerechnungsModus modus;
        int law, share;
        float fp, s;
    };
    // An entered share is a percentage, so 40 becomes 0.4. With a share of 0 in the funding proof
    // the law decides: 0.65 under law 5, 0 under law 7.
    const TCase cases[] = {
        {"entered share", modeGEG, 5, 40, 0.5f, 0.4f},
        {"funding proof, law 5, no share", modeKfW, 5, 0, 0.3f, 0.65f},
        {"funding proof, law 7, no share", modeKfW, 7, 0, 0.3f, 0.0f},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGebaeudeProjekt p;
        p.Projekt({{"Modus", int(c.modus)}});
        p.doc.Optionen.GEGMode = c.law;
        p.Variant({{"EG_DistrictHeating", c.share}, {"FPDistrictHeating", double(c.fp)}});
        ASSERT_EQ(p.Create(), QString());
        for (const char* id : {"id_UserCoGen_Fossil", "id_UserCoGen_Renewable", "id_UserHeatPlant_Fossil",
                               "id_UserHeatPlant_Renewable"}) {
            EXPECT_FLOAT_EQ(p.Source(id).RenewableShare(), c.s) << id;
            // The one entered factor serves as both the total and the non-renewable factor.
            EXPECT_FLOAT_EQ(p.Source(id).TotalPrimaryEnergyFactor(), c.fp) << id;
            EXPECT_FLOAT_EQ(p.Source(id).NonRenewablePrimaryEnergyFactor(), c.fp) << id;
        }
        // The share also reaches this carrier, which is not among the user carriers above.
        EXPECT_FLOAT_EQ(p.Source("id_CoGen_Renewable").RenewableShare(), c.s);
    }
}

TEST(CreateKernelBuilding, TheBioCarriersMixTheFossilAndTheBioFigures)
{
    struct TCase {
        const char* name;
        double share;
        bool own;
    };
    for (const TCase& c : {TCase{"no bio share", 0, false}, TCase{"all own", 100, true}, TCase{"40 % bought", 40, false}}) {
        SCOPED_TRACE(c.name);
        TGebaeudeProjekt p;
        p.Variant({{"aBiogas", c.share}, {"UseOwnBiogas", c.own}});
        ASSERT_EQ(p.Create(), QString());
        const float b = float(c.share / 100);
        // Goes through the table instead of a list of IDs, so a bio row added later is tested
        // without a change here.
        for (const EnergySourceRow& row : p.tables->EnergySources) {
            if (row.Kind != "B")
                continue;
            SCOPED_TRACE(row.ID);
            const float bio = c.own ? row.FpBioOnSite : row.FpBio;
            // Weighted mean of fossil and bio. For 40 % bought gas a CoGen row gets 0.6 *
            // NonRenewable + 0.4 * 0.45, for 100 % own gas the result is 0.25. The case b == 0 is
            // kept apart because a missing bio figure that is NaN would make the sum NaN even with
            // weight zero.
            const float f = b > 0 ? (1 - b) * row.NonRenewable + b * bio : row.NonRenewable;
            const float co2 = b > 0 ? (1 - b) * row.CO2 + b * (c.own ? row.CO2BioOnSite : row.CO2Bio) : row.CO2;
            const P1EnergySource& s = p.Source(row.ID.c_str());
            EXPECT_FLOAT_EQ(s.TotalPrimaryEnergyFactor(), f);
            EXPECT_FLOAT_EQ(s.NonRenewablePrimaryEnergyFactor(), f);
            EXPECT_NEAR(s.CO2EmissionFactor(), co2, 1e-3);
            EXPECT_FLOAT_EQ(s.RenewableShare(), b);
            EXPECT_EQ(s.BaseEnergySourceID(), row.Base);
            EXPECT_FLOAT_EQ(s.HsHi(), row.HsHi);
        }
        // Without a bio share the bio carriers are their fossil counterparts.
        if (b == 0) {
            EXPECT_FLOAT_EQ(p.Source("id_UserBiomass_BioGasBW").CO2EmissionFactor(),
                            Row(*p.tables, "id_NaturalGas", "K").CO2);
        }
        // The variant's own factors: the emission of the condensing boiler's carrier; the
        // primary-energy factor only for gas made on site.
        const EnergySourceRow& gas = Row(*p.tables, "id_UserBiomass_BioGasBW", "B");
        const TVariantCarriers& v = p.doc.VariantCarriers[0];
        EXPECT_NEAR(v.co2[18], p.Source("id_UserBiomass_BioGasBW").CO2EmissionFactor(), 1e-3);
        if (c.own) {
            // The only case with own gas has a share of 100 %, so the mix equals the pure on-site
            // factor.
            EXPECT_FLOAT_EQ(v.fp[18], gas.FpBioOnSite);
        }
    }
    // With the shipped table the bio share has no primary-energy factor yet.
    TGebaeudeProjekt shipped(ShippedKernelTables());
    shipped.Variant({{"aBiogas", 40.0}});
    EXPECT_EQ(shipped.Create(), Q("calc: Für die Berechnung fehlt der Primärenergiefaktor des Bio-Anteils von "
                                  "\"Biogas (bezogen)\" (Energietraeger.adb)."));
}

TEST(CreateKernelBuilding, TheGeometryChecksInTheirOrder)
{
    const QString length = Q("gui: Die charakteristische Länge L des Gebäudes muss angegeben werden.");
    const QString width = Q("gui: Die charakteristische Breite B des Gebäudes muss angegeben werden.");
    const QString height = Q("gui: Die Geschosshöhe hg muss auf der \"Gebäude\"-Seite (sinnvoll) eingegeben werden.");
    const QString storeys = Q("gui: Die Anzahl der Geschosse des Gebäudes muss angegeben werden.");
    struct TCase {
        TFieldValues values;
        QString failure;
    };
    // The storey height may lie from 2 to 50, both ends included. The rows with two bad values
    // show which message comes first: length before height, and width and height before the number
    // of storeys.
    const TCase cases[] = {
        {{{"hg", 2.0}}, {}},
        {{{"hg", 50.0}}, {}},
        {{{"hg", 1.99}}, height},
        {{{"hg", 50.01}}, height},
        {{{"LK", 0.99}, {"hg", 0.0}}, length},
        {{{"Bk", 0.0}, {"NG", 0}}, width},
        {{{"hg", 0.0}, {"NG", 0}}, height},
        {{{"NG", 0}}, storeys},
    };
    for (const TCase& c : cases) {
        TGebaeudeProjekt p;
        p.VariantUnchecked(c.values);
        EXPECT_EQ(p.Create(), c.failure);
        if (c.failure.isEmpty()) {
            // The rows that succeed set only hg, so 20, 10 and 2 are what the fixture's variant
            // already holds.
            EXPECT_FLOAT_EQ(p.Building().GetGeometry().Length(), 20.0f);
            EXPECT_FLOAT_EQ(p.Building().GetGeometry().Width(), 10.0f);
            EXPECT_EQ(p.Building().GetGeometry().NumberOfStoreys(), 2);
        } else {
            // The building is there with its carriers, without geometry.
            EXPECT_NO_THROW(p.Source("id_UserBiomass_BioOilCoGen"));
            EXPECT_FLOAT_EQ(p.Building().GetGeometry().Length(), 0.0f);
        }
    }
}

TEST(CreateKernelBuilding, GroundDataAndTheGroundTypeOfTheFreeMode)
{
    for (const TBerechnungsModus modus : {modeFree, modeGEG}) {
        TGebaeudeProjekt p;
        p.Projekt({{"Modus", int(modus)}, {"GroundType", 3}, {"GroundLamda", 2.0}, {"GroundRho", 2000.0},
                   {"GroundV", 5.0}, {"GroundZw", 1.5}, {"GroundGw", 0.25}, {"GroundLocation", 2}});
        p.Variant({{"bUseGroundWater", true}});
        ASSERT_EQ(p.Create(), QString());
        const k18599::DIN13370GroundProperties& g = p.Building().GetGroundProperties();
        // The entered type 3 counts only in the free mode; otherwise type 1 is used, while the
        // other ground values are taken over in both modes.
        EXPECT_EQ(g.GroundType(), modus == modeFree ? 3 : 1);
        EXPECT_FLOAT_EQ(g.Lambda(), 2.0f);
        EXPECT_FLOAT_EQ(g.Rho(), 2000.0f);
        EXPECT_FLOAT_EQ(g.V(), 5.0f);
        EXPECT_FLOAT_EQ(g.Zw(), 1.5f);
        EXPECT_FLOAT_EQ(g.Gw(), 0.25f);
        EXPECT_EQ(g.Location(), 2);
        EXPECT_TRUE(g.UseGroundWater());
    }
}

// Consumption certificate without a demand: the building with its identity and the emptied
// record, but no carriers of the program, no geometry check and no ground data.
TEST(CreateKernelBuilding, AModeWithoutDemandMakesTheBuildingOnly)
{
    TGebaeudeProjekt p;
    p.Projekt({{"Modus", int(modeExistingBuilding)}, {"GroundType", 3}});
    // A length of 0 would stop the creation in a mode with a demand, so the success below shows
    // that the geometry check is skipped.
    p.Variant({{"LK", 0.0}});
    // Filled beforehand to tell what is emptied from what is kept: the number AnzWE and the list
    // of heating systems are cleared, the value in LCADaten survives.
    p.doc.PResultsData[0].AnzWE = 3;
    p.doc.PResultsData[0].LCADaten.fGWP_D = 7;
    p.doc.PPersistentData[0].XMLHeizanlagenDaten.resize(2);
    ASSERT_EQ(p.Create(), QString());
    EXPECT_EQ(p.Building().Name(), "Haus am See");
    EXPECT_THROW(p.Source("id_UserCoGen_Fossil"), k18599::KernelError);
    EXPECT_NO_THROW(p.Source("id_CoGen_Fossil"));  // the kernel's own
    EXPECT_EQ(p.Building().GetGroundProperties().GroundType(), 1);
    EXPECT_EQ(p.doc.PResultsData[0].AnzWE, 0);
    EXPECT_EQ(p.doc.PResultsData[0].LCADaten.fGWP_D, 7.0f);
    EXPECT_TRUE(p.doc.PPersistentData[0].XMLHeizanlagenDaten.empty());
    EXPECT_EQ(p.doc.Modus, modeExistingBuilding);
}

TEST(CreateKernelBuilding, TheReferenceVariantNumber)
{
    // The reference is found by the variant's name; an unknown or empty name gives number 0.
    for (const auto& [ref, nr] : {std::pair{"V1", 1}, std::pair{"unbekannt", 0}, std::pair{"", 0}}) {
        TGebaeudeProjekt p;
        p.doc.OpenVarianteTables(1);
        p.doc.OpenVarianteTables(2);
        for (int n : {1, 2})
            p.doc.ProjektIniFile.WriteString(Q("VARIANTEN"), Q("V%1").arg(n), Q("%1/V%1").arg(n));
        // Reads the lists anew after the entries above, which arg expands to "1/V1" and "2/V2",
        // have been written.
        ReloadVariantenListen(p.doc);
        TMemTable& v = p.doc.PTabellen->VariantenTabelle;
        // Moves to the record of variant 2 first, since Set fills the current record. The geometry
        // values are needed there to pass the checks of mode GEG.
        v.Locate(Q("Nr"), 2);
        p.Set(v, {{"VReferenz", QString::fromLatin1(ref)}, {"hg", 2.75}, {"LK", 20.0}, {"Bk", 10.0}, {"NG", 2}});
        // Calls the function directly because Create is tied to variant 0.
        EXPECT_EQ(p.Failure([&] { CreateKernelBuilding(p.doc, *p.navigator, p.gebaeude, 2); }), QString()) << ref;
        EXPECT_EQ(p.doc.OekoDaten[2].RefV, nr) << ref;
        EXPECT_EQ(p.doc.PResultsData[2].VarCount, 2) << ref;
    }
}

}  // namespace
