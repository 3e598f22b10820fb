// Carrier numbers into kernel identities and back: every number by use and by the variant's own
// district-heat factor, the biomass flags of the transferred variant, the CHP references with
// their unit's factor for one variant only, and the carriers weighed end to end in a kernel
// building. The bio share's primary-energy factor is made up for the test: the shipped table
// has none.

#include "RechenSchritteFixture.h"

#include "calc/Energietraeger.h"
#include "calc/KernelGebaeude.h"
#include "kernel/CarrierBalance.h"
#include "kernel/Events.h"
#include "kernel/Systems.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// QStringLiteral accepts only a literal, so text that comes from a table at run time goes through
// QString::fromLatin1 or fromUtf8 instead.
#define Q(text) QStringLiteral(text)

// Each row is run four times: the three uses without an own factor, then the normal use with one.
// Only numbers 6 to 9 change with the own factor, and only 18 to 20 change with the use. Number
// 18, for example, reads id_NaturalGas, id_UserBiomass_BioGasBW and id_UserBiomass_BioGasCoGen
// across the uses.
TEST(GetStrETRID, EveryNumberByUseAndDistrictHeatFactor)
{
    struct TCase {
        int i;
        const char *normal, *bw, *cogen, *own;  // own: entNormal with the variant's district-heat factor
    };
    // Empty strings are expected results: 14, 21 to 23 and -1 have no identifier and return an
    // empty string without an exception. Number 0 behaves differently and has its own test below.
    const TCase cases[] = {
        {1, "id_FuelOil", "id_FuelOil", "id_FuelOil", "id_FuelOil"},
        {2, "id_NaturalGas", "id_NaturalGas", "id_NaturalGas", "id_NaturalGas"},
        {3, "id_LiquidGas", "id_LiquidGas", "id_LiquidGas", "id_LiquidGas"},
        {4, "id_MineralCoal", "id_MineralCoal", "id_MineralCoal", "id_MineralCoal"},
        {5, "id_BrownCoal", "id_BrownCoal", "id_BrownCoal", "id_BrownCoal"},
        {6, "id_CoGen_Fossil", "id_CoGen_Fossil", "id_CoGen_Fossil", "id_UserCoGen_Fossil"},
        {7, "id_CoGen_Renewable", "id_CoGen_Renewable", "id_CoGen_Renewable", "id_UserCoGen_Renewable"},
        {8, "id_HeatPlant_Fossil", "id_HeatPlant_Fossil", "id_HeatPlant_Fossil", "id_UserHeatPlant_Fossil"},
        {9, "id_HeatPlant_Renewable", "id_HeatPlant_Renewable", "id_HeatPlant_Renewable", "id_UserHeatPlant_Renewable"},
        {10, "id_Electrical_EnEV09", "id_Electrical_EnEV09", "id_Electrical_EnEV09", "id_Electrical_EnEV09"},
        {11, "id_Wood", "id_Wood", "id_Wood", "id_Wood"},
        {12, "id_WoodPellets", "id_WoodPellets", "id_WoodPellets", "id_WoodPellets"},
        {13, "id_OwnNaturalGasL", "id_OwnNaturalGasL", "id_OwnNaturalGasL", "id_OwnNaturalGasL"},
        {14, "", "", "", ""},
        {15, "id_FuelOilS", "id_FuelOilS", "id_FuelOilS", "id_FuelOilS"},
        {16, "id_WoodChips", "id_WoodChips", "id_WoodChips", "id_WoodChips"},
        {17, "id_RenewableElectrical", "id_RenewableElectrical", "id_RenewableElectrical", "id_RenewableElectrical"},
        {18, "id_NaturalGas", "id_UserBiomass_BioGasBW", "id_UserBiomass_BioGasCoGen", "id_NaturalGas"},
        {19, "id_FuelOil", "id_UserBiomass_BioOilBW", "id_UserBiomass_BioOilCoGen", "id_FuelOil"},
        {20, "id_LiquidGas", "id_UserBiomass_BioGasLiquidBW", "id_UserBiomass_BioGasLiquidCoGen", "id_LiquidGas"},
        {21, "", "", "", ""},
        {22, "", "", "", ""},
        {23, "", "", "", ""},
        {-1, "", "", "", ""},
    };
    for (const TCase& c : cases) {
        struct TUse {
            TEEnergyType type;
            bool own;
            const char* want;
        };
        for (const TUse& u : {TUse{entNormal, false, c.normal}, TUse{entBW, false, c.bw},
                              TUse{entCoGen, false, c.cogen}, TUse{entNormal, true, c.own}}) {
            SCOPED_TRACE(testing::Message() << "number " << c.i << ", use " << u.type << ", own factor " << u.own);
            // A fresh record for each call, so that a flag set by number 18 or 20 cannot carry
            // over into the check of a later call.
            TPCommonDaten record;
            // Number 10 has no fixed identifier: it returns the electricity identifier handed in
            // here, which is why its row lists id_Electrical_EnEV09.
            const TEnergietraegerKontext k{Q("id_Electrical_EnEV09"), u.own, &record};
            EXPECT_EQ(GetStrETRID(c.i, Q("Kessel"), u.type, k), QString::fromLatin1(u.want));
            // The flags follow the number and not the identifier returned. Number 18 in normal use
            // yields id_NaturalGas and still sets bBioGasUsed, while 19 sets neither of the two
            // flags.
            EXPECT_EQ(record.bBioGasUsed, c.i == 18);
            EXPECT_EQ(record.bBioGasLiquidUsed, c.i == 20);
        }
    }
    // With its own factor, district heat in a condensing appliance is still the user carrier.
    TPCommonDaten record;
    EXPECT_EQ(GetStrETRID(8, Q("Kessel"), entBW, {Q("id_Electrical"), true, &record}), Q("id_UserHeatPlant_Fossil"));
}

// Zero is refused for all three uses, and the label passed by the caller is put in front of the
// message, followed by a colon. The quotation marks belong to the label and must come through
// unchanged.
TEST(GetStrETRID, NoCarrierIsRefusedWithTheComponentLabel)
{
    TPCommonDaten record;
    for (TEEnergyType type : {entNormal, entBW, entCoGen}) {
        try {
            GetStrETRID(0, Q("Heizkessel \"Kessel 1\""), type, {Q("id_Electrical"), false, &record});
            // Reached only when the call returns normally. ADD_FAILURE records the failure without
            // leaving the test, so the remaining uses are still tried.
            ADD_FAILURE() << "no exception";
        } catch (const EGUIException& e) {
            EXPECT_EQ(e.Message(), Q("Heizkessel \"Kessel 1\": Es wurde kein Energieträger ausgewählt!"));
        }
    }
    EXPECT_FALSE(record.bBioGasUsed);
}

// Locate has to come first, because Set receives the table but no row number. ASSERT_TRUE needs a
// void function, and on failure it leaves only this helper: the calling test runs on.
void SetVariant(TProjektDokument& doc, int nr, TFieldValues values)
{
    TMemTable& v = doc.PTabellen->VariantenTabelle;
    ASSERT_TRUE(v.Locate(Q("Nr"), nr));
    TRechenProjekt::Set(v, values);
}

TEST(GetStrETRID, TheTransferredVariantDecidesNotTheActiveOne)
{
    TRechenProjekt p(prjWG);
    p.doc.strForValidIDElectrical = Q("id_Electrical");
    // The active variant differs on purpose from the transferred one. If the code read the active
    // variant, number 8 would come back as id_HeatPlant_Fossil, since only variant 2 is given a
    // factor of its own.
    p.doc.AktiveVariante = 0;
    SetVariant(p.doc, 2, {{"FPDistrictHeating", 0.4}});

    const TEnergietraegerKontext transferred = TEnergietraegerKontext::Variante(p.doc, 2);
    EXPECT_EQ(GetStrETRID(8, Q("Fernwärme"), entNormal, transferred), Q("id_UserHeatPlant_Fossil"));
    // The identifiers are ignored here; the two calls are made for their effect on the flags,
    // which must land in the results record of variant 2 and leave that of variant 0 alone.
    GetStrETRID(18, Q("Kessel"), entNormal, transferred);
    GetStrETRID(20, Q("Kessel"), entNormal, transferred);
    EXPECT_TRUE(p.doc.PResultsData[2].bBioGasUsed);
    EXPECT_TRUE(p.doc.PResultsData[2].bBioGasLiquidUsed);
    EXPECT_FALSE(p.doc.PResultsData[0].bBioGasUsed);
    EXPECT_FALSE(p.doc.PResultsData[0].bBioGasLiquidUsed);

    const TEnergietraegerKontext active = TEnergietraegerKontext::Variante(p.doc, 0);
    EXPECT_EQ(GetStrETRID(8, Q("Fernwärme"), entNormal, active), Q("id_HeatPlant_Fossil"));
    // The context takes its electricity identifier from strForValidIDElectrical of the document,
    // so number 10 gives the value set above.
    EXPECT_EQ(GetStrETRID(10, Q("Wärmepumpe"), entNormal, active), Q("id_Electrical"));
}

// The systems side of kernel buildings: units by variant, their generators.
class TErzeugerSuche : public IKernelErzeugerSuche {
public:
    // Keyed by variant number and unit identifier, then by generator identifier. The same unit
    // identifier in another variant is a different entry.
    std::map<std::pair<int, std::string>, std::map<std::string, TKernelErzeuger>> units;
    // Records the units asked for, in order, so that a test can check which unit a reference led
    // to. It is mutable because HasUnit is const.
    mutable std::vector<std::string> asked;
    bool HasUnit(int aVar, const std::string& unitId) const override
    {
        asked.push_back(unitId);
        return units.count({aVar, unitId}) > 0;
    }
    std::optional<TKernelErzeuger> FindGenerator(int aVar, const std::string& unitId,
                                                 const std::string& generatorId) const override
    {
        // at() throws std::out_of_range for an unknown unit, so HasUnit must have returned true
        // for the same pair before this is called. An unknown generator in a known unit gives an
        // empty optional.
        const auto& generators = units.at({aVar, unitId});
        const auto it = generators.find(generatorId);
        return it == generators.end() ? std::nullopt : std::optional(it->second);
    }
};

// Several identifiers may share a number: id_CoGen_Fossil and id_UserCoGen_Fossil both give 6.
// None of these needs the generator look-up, hence the null pointer, and anything unrecognised
// gives 0 instead of an exception.
TEST(GetIndexOfETR, EveryRecognisedIdentifierGivesItsNumber)
{
    TRechenProjekt p(prjWG);
    struct TCase {
        const char* id;
        int nr;
    };
    const TCase cases[] = {
        {"id_FuelOil", 1}, {"id_NaturalGas", 2}, {"id_LiquidGas", 3}, {"id_MineralCoal", 4}, {"id_BrownCoal", 5},
        {"id_CoGen_Fossil", 6}, {"id_UserCoGen_Fossil", 6}, {"id_CoGen_Renewable", 7}, {"id_UserCoGen_Renewable", 7},
        {"id_HeatPlant_Fossil", 8}, {"id_UserHeatPlant_Fossil", 8}, {"id_HeatPlant_Renewable", 9},
        {"id_UserHeatPlant_Renewable", 9}, {"id_Electrical", 10}, {"id_Electrical_EnEV09", 10}, {"id_Wood", 11},
        {"id_WoodPellets", 12}, {"id_OwnNaturalGasL", 13}, {"id_FuelOilS", 15}, {"id_WoodChips", 16},
        {"id_RenewableElectrical", 17}, {"id_RenewableElectricalProduced", 17},
        {"id_UserBiomass_BioGasBW", 18}, {"id_UserBiomass_BioGasCoGen", 18}, {"id_Biomass_BioOil", 19},
        {"id_UserBiomass_BioOilBW", 19}, {"id_UserBiomass_BioOilCoGen", 19}, {"id_UserBiomass_BioGasLiquidBW", 20},
        {"id_UserBiomass_BioGasLiquidCoGen", 20},
        // Letter case counts, and what the table does not list is no carrier.
        {"id_fueloil", 0}, {"ID_FUELOIL", 0}, {"id_FuelOil ", 0}, {"id_BioMass_Gaseous", 0}, {"", 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GetIndexOfETR(QString::fromLatin1(c.id), 0, p.doc, nullptr), c.nr) << c.id;
}

// Runs numbers 1 to 20 through every use, with and without an own factor. Number 14 drops out
// because its identifier is empty.
TEST(GetIndexOfETR, WrittenIdentifiersReadBackAsTheirNumber)
{
    TRechenProjekt p(prjWG);
    TPCommonDaten record;
    for (int i = 1; i <= 20; ++i)
        for (TEEnergyType type : {entNormal, entBW, entCoGen})
            for (bool own : {false, true}) {
                const QString id = GetStrETRID(i, Q("Kessel"), type, {Q("id_Electrical"), own, &record});
                // Biomass in a plain appliance is written as the fossil fuel it replaces.
                const bool fossilStandIn = i >= 18 && type == entNormal;
                // Number 18 in normal use is written as id_NaturalGas, which reads back as 2, so
                // the round trip cannot hold for 18 to 20 in that use.
                if (!id.isEmpty() && !fossilStandIn) {
                    EXPECT_EQ(GetIndexOfETR(id, 0, p.doc, nullptr), i) << id.toStdString();
                }
            }
}

// Supplies both halves of a CHP look-up: table rows that lead from a generator number to its unit
// number, and the units with their generators. Rows 12 and 13 lead to unit 7, row 31 to unit 4.
struct TKwkProjekt : TRechenProjekt {
    TKwkProjekt() : TRechenProjekt(prjWG)
    {
        AddRow(12, 7);
        AddRow(13, 7);
        AddRow(31, 4);
        suche.units[{0, "unitH_7"}] = {{"hgen7_12", {"id_NaturalGas", 0.7f}}, {"hgen7_13", {"id_WoodPellets", 0.3f}}};
        suche.units[{0, "unitDHW_4"}] = {{"wgen8_31", {"id_UserBiomass_BioGasCoGen", 0.45f}}};
        // 9 differs from every generator factor above, so an entry that still holds 9 was not
        // written. Variant 1 gets the same start value to reveal a write into the wrong variant.
        doc.VariantCarriers[0].fp[21] = doc.VariantCarriers[0].fp[22] = 9;
        doc.OpenVarianteTables(1);
        doc.VariantCarriers[1].fp[21] = doc.VariantCarriers[1].fp[22] = 9;
    }
    void AddRow(int id, int sbnr)
    {
        TMemTable& t = Tables().EnergieTabelle;
        t.Append();
        t.FieldByName(Q("ID")).SetAsInteger(id);
        t.FieldByName(Q("SBNr")).SetAsInteger(sbnr);
        t.FieldByName(Q("Funktion")).SetAsInteger(6);
        t.FieldByName(Q("Bezeichnung")).SetAsString(Q("BHKW"));
        t.Post();
    }
    int Index(const char* s) { return GetIndexOfETR(QString::fromLatin1(s), 0, doc, &suche); }
    // An empty result means that nothing was thrown. Only KernelError is caught; another exception
    // type escapes and fails the test.
    QString Error(const char* s)
    {
        try {
            Index(s);
        } catch (const k18599::KernelError& e) {
            return QString::fromStdString(e.Message());
        }
        return {};
    }
    TErzeugerSuche suche;
};

// The unit number comes from the table row, not from the digit inside the reference.
// "cogen_wgen8_31" takes 31, finds SBNr 4 in that row, and wgen makes it unitDHW_4. The
// generator's carrier then picks the number: natural gas gives 21, wood pellets and biogas give
// 22, and the factor goes into the fp entry of that number.
TEST(GetIndexOfETR, ChpHeatTakesTheUnitsFactorForItsVariantOnly)
{
    struct TCase {
        const char* s;
        int nr;
        float fp21, fp22;
        const char* unit;
    };
    const TCase cases[] = {
        {"cogen_hgen7_12", 21, 0.7f, 9, "unitH_7"},
        {"COGEN_hgen7_12", 21, 0.7f, 9, "unitH_7"},
        {"cogen_hgen7_13", 22, 9, 0.3f, "unitH_7"},
        {"CoGen_wgen8_31", 22, 9, 0.45f, "unitDHW_4"},
        // Neither a heating nor a hot-water generator: nothing is read.
        {"cogen_xgen9_12", 21, 9, 9, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.s);
        // Index writes into the fp entries, so each case starts from a new project.
        TKwkProjekt p;
        EXPECT_EQ(p.Index(c.s), c.nr);
        EXPECT_FLOAT_EQ(p.doc.VariantCarriers[0].fp[21], c.fp21);
        EXPECT_FLOAT_EQ(p.doc.VariantCarriers[0].fp[22], c.fp22);
        EXPECT_FLOAT_EQ(p.doc.VariantCarriers[1].fp[21], 9);
        EXPECT_FLOAT_EQ(p.doc.VariantCarriers[1].fp[22], 9);
        // The unit is asked for exactly once, and not at all for the xgen reference, which still
        // yields 21 but leaves both factors at 9.
        EXPECT_EQ(p.suche.asked, c.unit ? std::vector<std::string>{c.unit} : std::vector<std::string>{});
    }
}

// The look-up can fail at three stages, each with its own message: no table row for the number
// (99, or nothing after the underscore), a row whose unit is absent (31 leads to unitH_4, but only
// unitDHW_4 exists), and a unit without that generator (hgen5_12 in unitH_7).
TEST(GetIndexOfETR, AChpReferenceThatCannotBeFoundRaises)
{
    struct TCase {
        const char* s;
        const char* error;
    };
    const TCase cases[] = {
        {"cogen_hgen7_99", "Die Anlage zum KWK-Erzeuger \"cogen_hgen7_99\" ist in der Variante 0 nicht vorhanden."},
        {"cogen_hgen7_", "Die Anlage zum KWK-Erzeuger \"cogen_hgen7_\" ist in der Variante 0 nicht vorhanden."},
        {"cogen_hgen4_31", "Die Erzeugungseinheit \"unitH_4\" ist im Rechenkern nicht vorhanden."},
        {"cogen_wgen8_12", "Die Erzeugungseinheit \"unitDHW_7\" ist im Rechenkern nicht vorhanden."},
        {"cogen_hgen5_12", "Der Erzeuger \"hgen5_12\" ist in der Erzeugungseinheit \"unitH_7\" nicht vorhanden."},
    };
    for (const TCase& c : cases) {
        TKwkProjekt p;
        EXPECT_EQ(p.Error(c.s), QString::fromUtf8(c.error)) << c.s;
        // A failed look-up must leave the factor untouched.
        EXPECT_FLOAT_EQ(p.doc.VariantCarriers[0].fp[21], 9) << c.s;
    }
    // Without the systems side of the kernel building no unit is found.
    TKwkProjekt p;
    EXPECT_THROW(GetIndexOfETR(Q("cogen_hgen7_12"), 0, p.doc, nullptr), k18599::KernelError);
    EXPECT_EQ(CogenReference(Q("hgen7_12")), Q("cogen_hgen7_12"));
}

// The look-up the systems step hands over reads the units and generators of the variant's kernel
// building: a CHP generator in a heating unit of variant 0 is found there and not in variant 1.
TEST(GetIndexOfETR, TheKernelBuildingsSystemsSideAnswersTheChpLookUp)
{
    TKwkProjekt p;
    TKernelGebaeude gebaeude;
    k18599::GenerationUnit* unit = gebaeude.Systems(0).HeatingUnits.Create("unitH_7", "BHKW");
    k18599::Generator* chp = unit->Generators.Create("hgen7_12", "BHKW");
    chp->EnergyCarrierID = "id_NaturalGas";
    // This standard value is what the look-up has to deliver as the factor in fp[21].
    chp->PrimaryEnergyFactor.SetStandard(0.7f);
    const TKernelGebaeudeErzeugerSuche suche(gebaeude);
    EXPECT_EQ(GetIndexOfETR(Q("cogen_hgen7_12"), 0, p.doc, &suche), 21);
    EXPECT_FLOAT_EQ(p.doc.VariantCarriers[0].fp[21], 0.7f);
    EXPECT_TRUE(suche.HasUnit(0, "unitH_7"));
    EXPECT_FALSE(suche.HasUnit(1, "unitH_7"));
    // Row 13 exists in the table, but this building was given only hgen7_12, so the result is
    // empty.
    EXPECT_FALSE(suche.FindGenerator(0, "unitH_7", "hgen7_13").has_value());
}

// A kernel building of the pipeline whose bought-in bio share has a primary-energy factor.
std::shared_ptr<k18599::MethodParameters> BioTables()
{
    // Works on a copy, so the shipped tables stay unchanged for other tests.
    auto p = std::make_shared<k18599::MethodParameters>(*ShippedKernelTables());
    for (k18599::EnergySourceRow& row : p->EnergySources)
        if (row.Kind == "B")
            row.FpBio = 0.7f;
    return p;
}

TEST(EnergyCarriers, ACondensingBoilerOnBoughtBiogasEndToEnd)
{
    struct TCase {
        TEEnergyType type;
        const char* carrier;
        float primary, co2;
    };
    // 40 % bought-in bio share: f_p = 0,6·1,1 + 0,4·0,7 = 0,94 and c = 0,6·240 + 0,4·140 = 200 g/kWh.
    for (const TCase& c : {TCase{entBW, "id_UserBiomass_BioGasBW", 9400, 2000},
                           TCase{entNormal, "id_NaturalGas", 11000, 2400}}) {
        SCOPED_TRACE(c.carrier);
        TRechenProjekt p(prjWG);
        // The tables are set before CreateKernelBuilding runs, so the building is made with the
        // bio factor in place.
        p.navigator->SetMethodParameters(BioTables());
        p.Projekt({{"Modus", int(modeGEG)}});
        p.Variant({{"aBiogas", 40.0}});
        // Failure returns the message of an exception as text, so an empty string means the
        // building was created. ASSERT stops here because everything below needs it.
        ASSERT_EQ(TRechenProjekt::Failure([&] { CreateKernelBuilding(p.doc, *p.navigator, p.gebaeude, 0); }), QString());

        const TEnergietraegerKontext k = TEnergietraegerKontext::Variante(p.doc, 0);
        const QString id = GetStrETRID(18, Q("Brennwertkessel \"Kessel\""), c.type, k);
        EXPECT_EQ(id, QString::fromLatin1(c.carrier));
        EXPECT_TRUE(p.doc.PResultsData[0].bBioGasUsed);

        k18599::DIN18599Building& b = p.Building();
        // The two entries with the same identifier must be added up to 10000, and the 500 without
        // a carrier must count nowhere: neither in the totals nor as a second carrier result.
        k18599::SumEnergyCarriers(b, {{id.toStdString(), 6000}, {"", 500}, {id.toStdString(), 4000}});
        EXPECT_NEAR(b.GetPrimaryEnergyResults().Total(), c.primary, 0.5);
        EXPECT_NEAR(b.GetEmissionResults().CO2(), c.co2, 0.05);
        ASSERT_EQ(b.GetEnergyResults().GetEnergyCarriers().Count(), 1);
        k18599::EnergyCarrierResult* r = b.GetEnergyResults().GetEnergyCarrier(id.toStdString());
        ASSERT_NE(r, nullptr);
        EXPECT_FLOAT_EQ(r->GetTotals().Total().Annual(), 10000);
        // In normal use the bio origin cannot be recovered from the identifier: id_NaturalGas
        // reads back as 2, although number 18 went in.
        EXPECT_EQ(GetIndexOfETR(QString::fromStdString(r->ID()), 0, p.doc, nullptr), c.type == entBW ? 18 : 2);
    }
}

}  // namespace
