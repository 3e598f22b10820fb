// The read-back of a calculated variant into its record and its element and window rows, on
// projects through the zone step whose kernel results are set directly (no physics), and the
// reference box through the whole pipeline.

#include "BoxPipelineFixture.h"
#include "RechenSchritteFixture.h"

#include "calc/KernelSchritt.h"
#include "calc/Pipeline.h"
#include "calc/RueckgabeGebaeude.h"
#include "calc/RueckgabeZonen.h"
#include "kernel/Lighting.h"
#include "kernel/Objects.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

// A project through the zone step; results are set on its kernel zones and the blocks are
// called one by one.
struct TRueck : TRechenProjekt {
    explicit TRueck(TPrjMode mode = prjWG, TBerechnungsModus modus = modeFree) : TRechenProjekt(mode)
    {
        zone = AddZone(Q("Zone 1"));
        prepared = Run();
        doc.Modus = modus;
    }
    int Zone2(const QString& name)
    {
        const int id = AddZone(name);
        // The run is made between saving and restoring the mode, so the one chosen in the
        // constructor still holds for the block under test. The tests call this before Results,
        // whose stored pointers are not renewed here.
        const TBerechnungsModus modus = doc.Modus;
        prepared = Run();
        doc.Modus = modus;
        return id;
    }
    // The zone's result objects; the first call gives the zone a construction element.
    k18599::ZoneResults& Results(int id, bool element = true)
    {
        k18599::P0Zone& z = KernelZone(id);
        auto& slot = results[id];
        // The map creates an empty pointer for an unknown zone, which marks the first call.
        if (!slot) {
            auto made = std::make_unique<k18599::ZoneResults>();
            // The zone becomes the owner, the map keeps a plain pointer. It must not be used once
            // the zone has been given other results.
            slot = made.get();
            z.SetResults(std::move(made));
            if (element && z.GetConstructionElements().Count() == 0)
                z.AddConstructionElement("b_" + std::to_string(nextId++), "Wand");
        }
        return *slot;
    }
    void Heated(int id, float ht = 0)
    {
        // A zone counts for the balance only with this flag or the one for cooling. Results below
        // also gives it the element without which a heated zone is refused.
        KernelZone(id).GetResultsParameter().SetIsHeated(true);
        Results(id).Zone.GetTransmission().SetHT(ht);
    }
    TPCommonDaten& D() { return doc.PResultsData[0]; }
    // The reference building is passed as it stands at the moment of the call; a test that needs
    // one sets it before.
    TRueckgabe R() { return TRueckgabe{doc, 0, Building(), reference.get(), nullptr}; }
    // Runs one block and turns an exception into its text, so an empty string means success. The
    // tests assert on that before they compare any number.
    QString Call(void (*block)(TRueckgabe&))
    {
        TRueckgabe r = R();
        return Failure([&] { block(r); });
    }

    int zone = 0;
    QString prepared;
    std::map<int, k18599::ZoneResults*> results;
    std::shared_ptr<k18599::DIN18599Building> reference;
};

// The usage and non-usage day of one month, per day: eta, Q_I, Q_S, Q_S,sink, Q_V, Q_T.
void SetDay(k18599::DayTypeBalance& b, float eta, float qi, float qs, float sink, float qv, float qt)
{
    b.SetUtilisationFactor(eta);
    b.SetInternalSources(qi);
    b.SetSolarSources(qs);
    b.SetSolarSinks(sink);
    b.SetVentilationSinks(qv);
    b.SetTransmissionSinks(qt);
}

void WorkedJanuary(TRueck& p, int id)
{
    // With these days and the values per day, a month sums up as days times value over both kinds
    // of day. The transmission is 22 · 20 + 9 · 18 = 602 and the ventilation 22 · 10 + 9 · 8 =
    // 292.
    k18599::P0ZoneResultsParameter& par = p.KernelZone(id).GetResultsParameter();
    par.GetUsageDays().SetMonth(0, 22);
    par.GetNonUsageDays().SetMonth(0, 9);
    k18599::MonthBalance& jan = p.Results(id).Zone.GetMonthlyBalances()->Item(0);
    SetDay(jan.GetUsageDay(), 0.9f, 5, 3, 0.5f, 10, 20);
    SetDay(jan.GetNonUsageDay(), 0.95f, 2, 3, 0.5f, 8, 18);
}

// The kernel identities read without a text conversion give what the text path gives, and the
// ones it does not take (signs, spaces, hex, too many digits, other characters) go the text way.
TEST(RueckgabeZonen, KernelIdentitiesReadPlainAsByText)
{
    for (const char* id : {"b_1", "f_000123", "b_-42", "b_123456789", "z_1234567890", "b_12345678901",
                           "b_+5", "b_ 7", "b_$1F", "b_12a", "f_\xc3\xa4\xc3\xa4"}) {
        SCOPED_TRACE(id);
        const std::string text(id);
        // An empty value stands for a failed read. Two failures compare as equal, so the plain
        // path must also refuse every identity that the text path refuses.
        std::optional<int> byText, plain;
        try {
            byText = KernelIdNummer(QString::fromStdString(text));
        } catch (const std::exception&) {
        }
        try {
            plain = KernelIdNummer(text);
        } catch (const std::exception&) {
        }
        EXPECT_EQ(plain, byText);
    }
    int value = 0;
    // A leading minus and zeros are taken, so -0012 reads as -12.
    EXPECT_TRUE(PlainInteger("-0012", value));
    EXPECT_EQ(value, -12);
    // Refused texts go to the text path and are not yet an error. The ten digits would still fit
    // an int, but a limit of nine keeps the plain read below 2 147 483 647 without an overflow
    // check.
    for (const char* text : {"", "-", "+1", " 1", "1234567890", "1.5"})
        EXPECT_FALSE(PlainInteger(text, value)) << text;
    // A space and any byte outside ASCII are refused, while the underscore and the semicolon of
    // the kernel's texts are accepted.
    EXPECT_FALSE(PlainAscii("a b"));
    EXPECT_FALSE(PlainAscii("\xc3\xa4"));
    EXPECT_TRUE(PlainAscii("b_12;3"));
}

TEST(RueckgabeZonen, TheWorkedMonthTheRoadmapAndTheHeatLoadOfTheLastHeatedZone)
{
    TRueck p;
    ASSERT_EQ(p.prepared, QString());
    // The second run comes first, before any result is set on a zone.
    const int cooled = p.Zone2(Q("Kühlzone"));
    p.D().VolNet = 456;
    p.Variant({{"DKategorie", 3}});
    p.Projekt({{"WGInsideTemp", 11}, {"OutsideTemp", -12.0}});
    p.doc.PTabellen->VariantenLookup.Locate(Q("Nr"), 0);
    p.Heated(p.zone, 100.0f);
    WorkedJanuary(p, p.zone);
    // The ventilation coefficient for the roadmap is read from March, index 2, whose day counts
    // stay 0 and add nothing to the balance.
    p.Results(p.zone).Zone.GetMonthlyBalances()->Item(2).GetUsageDay().SetVentilationCoefficient(77.52f);
    // Stored in hours; divided by 24 it gives the heating period of 200 days.
    p.Results(p.zone).Zone.GetMonthlyBalances()->SetHeatingHoursPerYear(24 * 200);
    p.KernelZone(p.zone).GetResultsParameter().SetFacadeArea(40);
    // Cooled only, after the heated zone: façade and H_T, but no month, no heating period.
    k18599::P0ZoneResultsParameter& c = p.KernelZone(cooled).GetResultsParameter();
    c.SetIsCooled(true);
    c.SetFacadeArea(10);
    c.GetUsageDays().SetMonth(0, 31);
    p.Results(cooled).Zone.GetTransmission().SetHT(54.68f);
    // Values of 100 per day over 31 days would change every January sum at once if the cooled zone
    // were counted in the balance.
    SetDay(p.Results(cooled).Zone.GetMonthlyBalances()->Item(0).GetUsageDay(), 1, 100, 100, 0, 100, 100);

    ASSERT_EQ(p.Call(RueckgabeZonen), QString());
    const TPCommonDaten& d = p.D();
    // Internal gains weighted with the utilisation factor: 0,9 · 5 · 22 = 99 and 0,95 · 2 · 9 =
    // 17,1.
    EXPECT_NEAR(d.Qim[0], 116.1, 1e-3);
    // The solar sinks are taken off after the weighting: 0,9 · 3 · 22 + 0,95 · 3 · 9 = 85,05, less
    // 0,5 · 31 = 15,5.
    EXPECT_NEAR(d.Qsm[0], 69.55, 1e-3);
    // The totals leave the utilisation factor out: 5 · 22 + 2 · 9 = 128 here, and 3 · 31 - 15,5 =
    // 77,5 for the sun. Together they are the 205,5 of the monthly figure further down.
    EXPECT_NEAR(d.Qi_tot, 128, 1e-3);
    EXPECT_NEAR(d.Qs_tot, 77.5, 1e-3);
    EXPECT_NEAR(d.Qvm[0], 292, 1e-3);
    EXPECT_NEAR(d.Qtm[0], 602, 1e-3);
    EXPECT_NEAR(d.Qsmn[0], 205.5, 1e-3);
    EXPECT_NEAR(d.Qt, 602, 1e-3);
    EXPECT_FLOAT_EQ(d.Qtm[1], 0);
    // The façades of both zones, 40 + 10, and below the transmission of both, 100 + 54,68.
    EXPECT_FLOAT_EQ(d.Aw, 50);
    EXPECT_NEAR(d.Ht, 154.68, 1e-3);
    EXPECT_NEAR(d.iSFP_Hv, 77.52, 1e-4);
    // The air change follows from the coefficient: 77,52 / (0,34 · 456) = 0,5 per hour.
    EXPECT_NEAR(d.iSFP_n, 0.5, 1e-5);
    EXPECT_FLOAT_EQ(d.thp, 200);
    // With the final H_T, the cooled zone after the last heated one included.
    EXPECT_NEAR(d.Qn, 7.4304, 1e-4);
}

TEST(RueckgabeZonen, TheResidentialHeatLoadByAirtightnessAndInsideTemperature)
{
    // The category sets the air change n: 0,25 for 1 and 2, 0,5 for 3 and 1,0 for 4. With 100 m³
    // that gives 8,5, 17 and 34 W/K beside the 50 of the transmission. Category 5 and an empty
    // field fall back to 0,25.
    struct Case {
        QVariant kategorie;
        int inside;
        double qn;  // (θi + 10) · (0,34 · n · 100 + 50) / 1000
    } const cases[] = {
        {1, 20, 30 * 58.5 / 1000},   {2, 20, 30 * 58.5 / 1000}, {3, 20, 30 * 67.0 / 1000},
        {4, 20, 30 * 84.0 / 1000},   {5, 20, 30 * 58.5 / 1000}, {QVariant(), 20, 30 * 58.5 / 1000},
        {3, 11, 30 * 67.0 / 1000},  // below 12 °C: 20 °C
        {3, 12, 22 * 67.0 / 1000},
    };
    for (const Case& c : cases) {
        TRueck p;
        p.Variant({{"DKategorie", c.kategorie}});
        p.Projekt({{"WGInsideTemp", c.inside}, {"OutsideTemp", -10.0}});
        p.doc.PTabellen->VariantenLookup.Locate(Q("Nr"), 0);
        p.D().VolNet = 100;
        p.Heated(p.zone, 50);
        ASSERT_EQ(p.Call(RueckgabeZonen), QString());
        EXPECT_NEAR(p.D().Qn, c.qn, 1e-5) << c.kategorie.toString().toStdString() << " " << c.inside;
    }
}

// In a non-residential project the heat load comes from the kernel's zone loads and not from
// category and volume. Sums over the zones and a maximum stand side by side here, so the two zones
// have different values in each quantity.
TEST(RueckgabeZonen, NonResidentialLoadsRoadmapWithoutVolumeAndTheHeatingPeriod)
{
    TRueck p(prjNWG);
    const int second = p.Zone2(Q("Zone 2"));
    p.Heated(p.zone, 10);
    p.Heated(second, 20);
    p.Results(p.zone).Zone.GetHeatingLoad().SetLoad1(3);
    p.Results(p.zone).Zone.GetHeatingLoad().SetLoad2(5);
    p.Results(second).Zone.GetHeatingLoad().SetLoad1(7);
    p.Results(second).Zone.GetHeatingLoad().SetLoad2(2);
    p.Results(p.zone).Zone.GetMonthlyBalances()->SetHeatingHoursPerYear(24 * 150);
    p.Results(second).Zone.GetMonthlyBalances()->SetHeatingHoursPerYear(24 * 120);
    p.Results(second).Zone.GetMonthlyBalances()->Item(2).GetUsageDay().SetVentilationCoefficient(30);
    // Without a volume the air change has no divisor: the coefficient of 30 is still kept, the air
    // change becomes 0.
    p.D().VolNet = 0;  // no residential group
    ASSERT_EQ(p.Call(RueckgabeZonen), QString());
    // Each zone adds the larger of its two loads, 5 and 7.
    EXPECT_FLOAT_EQ(p.D().Qn, 12);
    // The longest heating period of the zones, 3600 / 24 = 150 days, and not the sum or the last
    // one.
    EXPECT_FLOAT_EQ(p.D().thp, 150);
    EXPECT_FLOAT_EQ(p.D().iSFP_Hv, 30);
    EXPECT_FLOAT_EQ(p.D().iSFP_n, 0);
    EXPECT_FLOAT_EQ(p.D().Ht, 30);
}

TEST(RueckgabeZonen, ZonesThatCannotBeReadStopWithTheirText)
{
    const QString reference =
        U("calc: Die Berechnung des Referenzgebäudes konnte nicht durchgeführt werden und ist unvollständig.");
    {
        TRueck p;
        p.KernelZone(p.zone).GetResultsParameter().SetIsHeated(true);
        // The zone is heated and has results, but no element. This has to stop the calculation
        // with the zone's name, while a zone that is neither heated nor cooled may have none.
        p.Results(p.zone, false);
        EXPECT_EQ(p.Call(RueckgabeZonen), U("calc: Zone \"Zone 1\": Für die Zone wurden noch keine Bauteile eingegeben."));
    }
    for (TBerechnungsModus modus : {modeGEG, modeExistingBuilding, modeKfW}) {
        // No reference building, then one whose zone has no results.
        TRueck p(prjWG, modus);
        p.Heated(p.zone);
        EXPECT_EQ(p.Call(RueckgabeZonen), reference) << modus;
        // Starts the second attempt from an empty record, since the first was stopped on the way.
        p.D() = TPCommonDaten{};
        // Here the reference building exists, but its zone has no results; both cases must end
        // with the same text.
        p.reference = std::make_shared<k18599::DIN18599Building>(p.Building());
        p.reference->GetZone("z_" + std::to_string(p.zone))->SetResults(nullptr);
        EXPECT_EQ(p.Call(RueckgabeZonen), reference) << modus;
    }
    {
        TRueck p;
        p.Tables().CalcZonenTabelle.Append();
        // The row of the calculation table leads the loop and the kernel zone is looked up by its
        // number. Number 999 has none, and the message takes its name from the row because no
        // kernel object could give one.
        p.Tables().CalcZonenTabelle.FieldByName(Q("ID")).SetAsInteger(999);
        p.Tables().CalcZonenTabelle.FieldByName(Q("Bezeichnung")).SetAsString(Q("Verloren"));
        p.Tables().CalcZonenTabelle.Post();
        EXPECT_EQ(p.Call(RueckgabeZonen), Q("calc: Zone \"Verloren\": Interner Fehler, Zone im Rechenkern nicht vorhanden!"));
    }
}

TEST(RueckgabeZonen, TheReferenceZoneUsesTheDaysOfTheActualZone)
{
    TRueck p(prjWG, modeExistingBuilding);
    p.Heated(p.zone, 99);
    WorkedJanuary(p, p.zone);
    p.reference = std::make_shared<k18599::DIN18599Building>(p.Building());
    // Found by the same identity as the actual zone; the copy also brings the January of the
    // worked month with it.
    k18599::P0Zone& rz = *p.reference->GetZone("z_" + std::to_string(p.zone));
    rz.GetResultsParameter().GetUsageDays().SetMonth(0, 1);  // not used
    // Only the internal sources differ from the actual zone, 4 instead of 2 on a non-usage day, so
    // Ref_Qi alone must move away from the worked values.
    SetDay(rz.GetResultsZone()->GetMonthlyBalances()->Item(0).GetNonUsageDay(), 0.95f, 4, 3, 0.5f, 8, 18);
    ASSERT_EQ(p.Call(RueckgabeZonen), QString());
    // 99 for the usage days and 34,2 for the others, 133,2 together. With the reference zone's own
    // single usage day the first part would be only 4,5.
    EXPECT_NEAR(p.D().Ref_Qi, 5 * 0.9 * 22 + 4 * 0.95 * 9, 1e-3);
    EXPECT_NEAR(p.D().Ref_Qs, 69.55, 1e-3);
    EXPECT_NEAR(p.D().Ref_Qv, 292, 1e-3);
    EXPECT_NEAR(p.D().Ref_Qt, 602, 1e-3);
    EXPECT_FLOAT_EQ(p.D().Ht, 0);  // filled by the law's result step in these modes
}

// Every quantity of every block gets its own value, so a quantity read from the wrong block or
// summed into the wrong field shows.
void FillProcesses(k18599::ZoneResults& z)
{
    const auto energy = [](k18599::P58ResultsEnergy& e, float base) {
        e.SetF(base + 1), e.SetReg(base + 2), e.SetG(base + 3), e.SetOutg(base + 4);
        e.SetS(base + 5), e.SetD(base + 6), e.SetCe(base + 7), e.SetB(base + 8);
    };
    for (int i = 0; i < 3; ++i) {
        energy(z.Heating.GetEnergy(i), 100.0f * float(i + 1));
        z.Heating.GetAuxiliary(i).SetAux(10.0f * float(i + 1) + 0.5f);
        energy(z.Cooling.GetEnergy(i), 1000.0f * float(i + 1));
    }
    z.Cooling.GetAuxiliary(0).SetAux(1010.5f);
    z.Cooling.GetAuxiliary(1).SetAux(1020.5f);
    energy(z.DHW.GetEnergy(), 5000);
    z.DHW.SetAux(5010.5f);
    z.Lighting.SetFinalEnergy(7001);
    z.Lighting.SetNetEnergy(7002);
    z.Supply.SetVentilationFinalEnergy(8001);
    z.Supply.SetVentilationAuxiliary(8002);
    z.Supply.SetCoolingFinalEnergy(8003);
    z.Supply.SetCoolingAuxiliary(8004);
}

using P = TFinalEnergyProcesses;
// Puts all ten quantities into one text, so a single comparison covers them and a failure shows
// each of them beside the expected one.
std::string Text(const P& p)
{
    return QString(Q("f_total %1 f %2 aux %3 reg %4 g %5 outg %6 s %7 D %8 ce %9 b %10"))
        .arg(p.f_total).arg(p.f).arg(p.aux).arg(p.reg).arg(p.g).arg(p.outg).arg(p.s).arg(p.D).arg(p.ce).arg(p.b)
        .toStdString();
}

TEST(RueckgabeZonen, TheProcessQuantitiesOfEachKindOfProject)
{
    // Non-residential projects add the first two blocks: f of heating is 101 + 201 = 302 and its
    // auxiliary energy 10,5 + 20,5 = 31. Residential ones take heating from the first block,
    // except for outg, to which the third adds its 304. Their cooling joins the supply's 8003 and
    // 8004 with the third cooling block, and the third heating block gives the ventilation.
    struct Case {
        TPrjMode mode;
        P h, c, l, dhw, rlt;
    } const cases[] = {
        {prjNWG,
         {101 + 10.5f + 201 + 20.5f, 302, 31, 304, 306, 308, 310, 312, 314, 316},
         {1001 + 1010.5f + 2001 + 1020.5f, 3002, 2031, 3004, 0, 3008, 3010, 3012, 3014, 3016},
         {7001, 7001, 0, 0, 0, 7001, 0, 0, 0, 7002},
         {5001 + 5010.5f, 5001, 5010.5f, 5002, 5003, 5004, 5005, 5006, 5007, 5008},
         {8001 + 8002, 0, 8002, 0, 0, 0, 0, 0, 0, 0}},
        {prjWG,
         {101 + 10.5f, 101, 10.5f, 102, 103, 104 + 304, 105, 106, 107, 108},
         {8003 + 8004, 8003, 8004, 3002, 0, 3004, 3005, 3006, 3007, 3008},
         {},
         {5001 + 5010.5f, 5001, 5010.5f, 5002, 5003, 5004, 5005, 5006, 5007, 5008},
         {301 + 30.5f, 0, 30.5f, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Neither heated nor cooled: no elements needed, only the processes count.
        TRueck p(c.mode);
        FillProcesses(p.Results(p.zone, false));
        ASSERT_EQ(p.Call(RueckgabeZonen), QString());
        const TPCommonDaten& d = p.D();
        EXPECT_EQ(Text(d.H_Procs), Text(c.h)) << c.mode;
        EXPECT_EQ(Text(d.C_Procs), Text(c.c)) << c.mode;
        EXPECT_EQ(Text(d.L_Procs), Text(c.l)) << c.mode;
        EXPECT_EQ(Text(d.DHW_Procs), Text(c.dhw)) << c.mode;
        EXPECT_EQ(Text(d.RLT_Procs), Text(c.rlt)) << c.mode;
        EXPECT_FLOAT_EQ(d.Aw, 0);
        EXPECT_FLOAT_EQ(d.Qn, 0);
    }
}

// --- Free mode, proof flags, on-site electricity ----------------------------------------------

TEST(RueckgabeZonen, TheFreeModeTakesTheBuildingFigures)
{
    TRueck p;
    k18599::GeometryResults& g = p.Building().GetGeometryResults();
    g.SetReferenceFloorArea(180), g.SetNetFloorArea(200), g.SetGrossVolume(700);
    g.SetResidentialGrossVolume(600), g.SetResidentialNetVolume(456), g.SetResidentialLivingArea(150);
    p.Building().GetResultsBuilding().SetEnvelopeArea(420);
    p.Building().GetPrimaryEnergyResults().SetTotal(32000);
    p.Building().GetEnergyResults().GetFinalEnergy().SetTotal(17000);
    // The limits start with a value so that the block's clearing of them shows: the free mode has
    // no law to prove against.
    p.D().zulQA = 5, p.D().zulHt = 5, p.D().zulQV = 5, p.D().zulHtNeubau = 5, p.D().zulQANeubau = 5;
    ASSERT_EQ(p.Call(RueckgabeFreierModus), QString());
    const TPCommonDaten& d = p.D();
    // A_N is the law's of the residential project's zone records, A_NGF the kernel's area.
    EXPECT_EQ(std::vector<float>({d.An, d.A_NGF, d.A_NGF_Building, d.BRI_Building, d.VolBrut, d.VolNet, d.AHuelle,
                                  d.Awohn, d.Qp, d.Qe}),
              std::vector<float>({160, 180, 200, 700, 600, 456, 420, 150, 32000, 17000}));
    EXPECT_EQ(std::vector<float>({d.zulQA, d.zulHt, d.zulQV, d.zulHtNeubau, d.zulQANeubau}), std::vector<float>(5, 0));
}

TEST(RueckgabeZonen, TheResidentialProofFlagsAtTheirBoundaries)
{
    // Every case has a limit of 10 · 100 = 1000 for the primary energy and of 1 for the
    // transmission per envelope area. The first row lies exactly on both boundaries, which still
    // count as met: Qp = 1000 and 85 / 100 = 0,85.
    struct Case {
        TBerechnungsModus modus;
        float qp, ahuelle, ht;
        bool geg, eeg;
    } const cases[] = {
        {modeGEG, 1000, 100, 85, true, true},     // zulQA·An = Qp, H_T' = 0,85 zulHt
        {modeKfW, 1000.5f, 100, 85, false, true},  // Qp above
        {modeGEG, 1000, 100, 85.5f, true, false},  // H_T' above 0,85 zulHt
        {modeGEG, 1000, 100, 100.5f, false, false},
        {modeGEG, 0, 0, 0, false, false},  // no envelope
        {modeFree, 0, 100, 0, false, false},
        {modeExistingBuilding, 0, 100, 0, false, false},
    };
    // The two flags are independent. GEG needs the primary energy and a transmission within the
    // full limit, EEG only a transmission within 0,85 of it. So 1000,5 loses GEG alone, 0,855
    // loses EEG alone and 1,005 loses both.
    for (const Case& c : cases) {
        TRueck p(prjWG, c.modus);
        TPCommonDaten& d = p.D();
        d.zulQA = 10, d.An = 100, d.Qp = c.qp, d.AHuelle = c.ahuelle, d.Ht = c.ht, d.zulHt = 1;
        ASSERT_EQ(p.Call(RueckgabeNachweise), QString());
        EXPECT_EQ(d.NachweisGEG, c.geg) << c.modus << " " << c.qp << " " << c.ht;
        EXPECT_EQ(d.NachweisEEG, c.eeg) << c.modus << " " << c.qp << " " << c.ht;
    }
    // Set flags stay set.
    TRueck p(prjWG, modeGEG);
    p.D().NachweisGEG = p.D().NachweisEEG = true;
    ASSERT_EQ(p.Call(RueckgabeNachweise), QString());
    EXPECT_TRUE(p.D().NachweisGEG && p.D().NachweisEEG);
}

TEST(RueckgabeZonen, TheNonResidentialProofFlags)
{
    TRueck p(prjNWG, modeGEG);
    k18599::LawResults& law = p.Building().Results().Law;
    // Puts all eight categories, four in each group, exactly on 0,85 of their allowed value, which
    // still counts as met.
    for (k18599::MeanUGroup* g : {&law.MeanUGroupA, &law.MeanUGroupB})
        for (k18599::MeanUCategory* c : {&g->Opaque, &g->Transparent, &g->CurtainWalls, &g->Rooflights})
            c->MeanU = 0.85f, c->MeanUAllowed = 1;
    // Equal to the limit, so the primary energy is met and only the mean U-values decide about
    // NachweisGEG.
    p.D().Qp = 10, p.D().zulQp = 10;
    ASSERT_EQ(p.Call(RueckgabeNachweise), QString());
    EXPECT_TRUE(p.D().NachweisEEGMeanU);
    EXPECT_TRUE(p.D().NachweisEEG);
    EXPECT_FALSE(p.D().NachweisGEG);  // the mean U-values of the proof are not met
    p.D().NachweisMeanU = true;
    // One category now lies above 0,85 of its limit. The EEG flag of the first call stays set all
    // the same, and NachweisGEG follows from the NachweisMeanU given above.
    law.MeanUGroupB.Rooflights.MeanU = 0.9f;
    ASSERT_EQ(p.Call(RueckgabeNachweise), QString());
    EXPECT_TRUE(p.D().NachweisGEG);
    EXPECT_TRUE(p.D().NachweisEEGMeanU);
}

TEST(RueckgabeZonen, OnSiteElectricityPerMonthAndTheStorage)
{
    for (TBerechnungsModus modus : {modeFree, modeGEG}) {
        for (TPrjMode mode : {prjWG, prjNWG}) {
            TRueck p(mode, modus);
            k18599::EnergyResults& e = p.Building().GetEnergyResults();
            for (int j = 0; j < 12; ++j) {
                // Months, sources and places all have different values, so a credited amount taken
                // from the wrong one shows. Photovoltaics also grow by 1 each month, which catches
                // a shifted index.
                e.GetProducedCredited().Photovoltaic().SetMonth(j, 10.0f + j);
                e.GetProducedCredited().Wind().SetMonth(j, 1);
                e.GetProducedTotal().Photovoltaic().SetMonth(j, 20.0f + j);
                e.GetProducedTotal().Wind().SetMonth(j, 2);
                p.Building().GetResultsGEG().GetResidential().CreditedElectricity().SetMonth(j, 3);
                p.Building().GetResultsGEG().GetNonResidential().CreditedElectricity().SetMonth(j, 4);
            }
            k18599::RenewablesResults& store = p.Building().GetRenewables();
            store.SetHasElectricityStorage(true);
            // Below the limit of 0,0001 the usable capacity counts as not given, and the nominal
            // one of 8 takes its place.
            store.SetUsableCapacity(0.00005f);
            store.SetNominalCapacity(8);
            ASSERT_EQ(p.Call(RueckgabeStrom), QString());
            const TPCommonDaten& d = p.D();
            // The free mode adds the credited photovoltaics and wind of June, 15 + 1 = 16; the law
            // modes take the law's own credited electricity of the project's kind.
            const float credited = modus == modeFree ? 10.0f + 5 + 1 : mode == prjWG ? 3.0f : 4.0f;
            EXPECT_FLOAT_EQ(d.Qpv_GEG[5], credited) << modus << mode;
            // The totals produced do not depend on the mode: photovoltaics 20 + 5 and wind 2, kept
            // apart.
            EXPECT_FLOAT_EQ(d.Qpv_inv[5], 25);
            EXPECT_FLOAT_EQ(d.Qwind_inv[5], 2);
            EXPECT_EQ(d.bRegEnergyMonthly, modus == modeFree);
            // The credited electricity of the year is 12 · (10 + 1) + (0 + 1 + ... + 11) = 198,
            // and times 1,8 it is 356,4. In the law modes this figure stays 0.
            EXPECT_NEAR(d.Qp_pv, modus == modeFree ? (12 * 11 + 66) * 1.8 : 0, 1e-3);
            EXPECT_FLOAT_EQ(d.PV_StorageCapacity, 8);
        }
    }
    TRueck p;
    p.Building().GetRenewables().SetHasElectricityStorage(true);
    // Exactly on the limit the usable capacity is taken, although the nominal one is larger.
    p.Building().GetRenewables().SetUsableCapacity(0.0001f);
    p.Building().GetRenewables().SetNominalCapacity(8);
    ASSERT_EQ(p.Call(RueckgabeStrom), QString());
    EXPECT_FLOAT_EQ(p.D().PV_StorageCapacity, 0.0001f);
}

// --- Temperature-correction and shading factors ------------------------------------------------

// One element row and one window row in the calculation twins, and their kernel objects.
struct TFaktoren : TRueck {
    TFaktoren()
    {
        TPrjTables2& t = Tables();
        Row(t.CalcFlaechenTabelle, 41, {{"Bauteilname", "Wand Nord"}, {"Flaeche", 10.0}, {"Fx", 0.5}});
        Row(t.CalcFensterTabelle, 42, {{"Bauteilname", "Fenster Nord"}, {"Flaeche", 2.0}, {"Z", 0.9}, {"zSo", 0.9}});
        element = KernelZone(zone).AddConstructionElement("b_41", "Wand Nord");
        window = element->AddWindow("f_42", "Fenster Nord");
        // The counters are attached after the rows have been written, so the posts of the setup
        // are not counted. Wall and window share one counter.
        t.CalcFlaechenTabelle.Events.AfterPost = [this](TMemTable&) { ++posts; };
        t.CalcFensterTabelle.Events.AfterPost = [this](TMemTable&) { ++posts; };
        // Gives the table a scroll handler of its own, so that a test can see whether the block
        // puts it back.
        t.FensterTabelle.Events.AfterScroll = [this](TMemTable&) { ++scrolls; };
    }
    double Field(TMemTable& t, int id, const char* name)
    {
        // Moves the table to the row first; the fields always belong to the current row.
        t.Locate(Q("ID"), id);
        return t.FieldByName(QString::fromLatin1(name)).AsFloat();
    }
    k18599::P2ConstructionElement* element = nullptr;
    k18599::P0Window* window = nullptr;
    int posts = 0, scrolls = 0;
};

TEST(RueckgabeZonen, FactorsArePostedOnlyWhenTheyChange)
{
    // A difference of 0,00009 is too small to be written. A shading factor outside 0 to 1 is
    // replaced by 0,9, which the row already has, so nothing is posted either. The last row
    // changes both window factors with a single post and shows that 1,0 is still valid.
    struct Case {
        float fx, z, zSo;
        int posts;
        double rowFx, rowZ, rowZSo;
    } const cases[] = {
        {0.50009f, 0.90009f, 0.9f, 0, 0.5, 0.9, 0.9},
        {0.6f, 0.9f, 0.9f, 1, 0.6, 0.9, 0.9},
        {0.5f, 1.3f, -0.1f, 0, 0.5, 0.9, 0.9},  // outside 0 to 1: 0,9
        {0.5f, 0.7f, 1.0f, 1, 0.5, 0.7, 1.0},
    };
    for (const Case& c : cases) {
        TFaktoren p;
        p.element->GetTemperatureCorrection().SetFactor(c.fx);
        p.window->GetShading().GetPart1().SetFactor(c.z);
        p.window->GetShading().GetPart2().SetFactor(c.zSo);
        ASSERT_EQ(p.Call(RueckgabeZonenschleife), QString());
        EXPECT_EQ(p.posts, c.posts) << c.fx << " " << c.z;
        EXPECT_NEAR(p.Field(p.Tables().CalcFlaechenTabelle, 41, "Fx"), c.rowFx, 1e-6);
        EXPECT_NEAR(p.Field(p.Tables().CalcFensterTabelle, 42, "Z"), c.rowZ, 1e-6);
        EXPECT_NEAR(p.Field(p.Tables().CalcFensterTabelle, 42, "zSo"), c.rowZSo, 1e-6);
    }
}

TEST(RueckgabeZonen, ABadIdentityEndsTheLoopAndTheTablesComeBack)
{
    {
        TFaktoren p;
        p.element->SetName("Wand Ost");
        // An identity of blanks names no row. The message therefore gives the element's name, and
        // the window below is treated in the same way.
        k18599::P2ConstructionElement* bad = p.KernelZone(p.zone).AddConstructionElement("  ", "Wand Ost");
        (void)bad;
        EXPECT_EQ(p.Call(RueckgabeZonenschleife), U("calc: Bauteil \"Wand Ost\": Interner Fehler, ID nicht vorhanden!"));
    }
    {
        TFaktoren p;
        p.element->AddWindow(" ", "Fenster Ost");
        EXPECT_EQ(p.Call(RueckgabeZonenschleife), U("calc: Fenster \"Fenster Ost\": Interner Fehler, ID nicht vorhanden!"));
    }
    TFaktoren p;
    // This identity is not blank but its number cannot be converted, which raises a different
    // exception from the two cases above.
    p.KernelZone(p.zone).AddConstructionElement("b_12x", "Wand West");
    // Called directly and not through Call, because the type of the exception matters here and
    // Call would give back only its text.
    TRueckgabe r = p.R();
    EXPECT_THROW(RueckgabeZonenschleife(r), EConvertError);
    // The handler is back, the controls are enabled and the rows written before stay.
    TMemTable& fenster = p.Tables().FensterTabelle;
    // The loop works on the tables with handlers and controls switched off. If the exception left
    // them so, later edits would run without their handler and the display would stay frozen.
    ASSERT_TRUE(fenster.Events.AfterScroll);
    EXPECT_FALSE(fenster.ControlsDisabled());
    EXPECT_FALSE(p.Tables().FlaechenTabelle.ControlsDisabled());
}

// One lighting area of the zone: kind, lamp, distribution and type codes, area and count, and
// the presence and daylight values of its control.
struct TLicht {
    int kind, lamp, distribution, type;
    float area;
    int count, presence, daylight;
};

void AddLighting(TRueck& p, int n, const TLicht& l)
{
    k18599::DIN18599Building& lighting = p.Building();
    // The number makes the identities of area, lighting and control unique, so each call in a
    // project needs another one.
    const std::string id = std::to_string(n);
    k18599::P4LightingArea& area = p.KernelZone(p.zone).CreateLightingArea("lb_" + id, "Bereich " + id, 0);
    k18599::P4ArtificialLighting& artificial = lighting.CreateArtificialLighting("al_" + id, "Kunstlicht");
    artificial.SetMode(l.kind), artificial.SetLamp(l.lamp), artificial.SetLighting(l.distribution);
    artificial.SetLampType(l.type);
    k18599::P4LightingControl& control = lighting.CreateLightingControl("lc_" + id, "Kontrolle");
    control.SetPresenceControl(l.presence), control.SetDaylightControl(l.daylight);
    // The area refers to its lighting and control only by their identities; both objects belong to
    // the building and not to the zone.
    area.SetArtificialLighting(artificial.ID());
    area.SetLightingControl(control.ID());
    area.SetArea(l.area);
    // The size that decides about the dominant area is area times this count: 5 m² twice weighs as
    // much as 10 m² once.
    area.SetFactor(l.count);
}

TEST(RueckgabeZonen, TheLightingOfNonResidentialZones)
{
    // In the first case 10 · 2 = 20 is bad by its lamp and 30 by its distribution, together 50;
    // the third area of 5 is neither. The area of 30 dominates and gives system, distribution and
    // control. 65535 reads as -1 and 65536 as 0, and neither switches a control on. A zone without
    // any area gets system 8 and distribution 4.
    struct Case {
        std::vector<TLicht> areas;
        float bad;
        int system, distribution;
        bool presence, daylight;
    } const cases[] = {
        // Kind 1: lamp code below 2 or distribution 2 count as bad; the larger area dominates.
        {{{1, 1, 0, 0, 10, 2, 1, 0}, {1, 4, 2, 0, 30, 1, 0, 1}, {1, 4, 1, 0, 5, 1, 0, 0}}, 50, 3, 2, false, true},
        {{{1, 2, 1, 0, 10, 1, 1, 1}}, 0, 2, 3, true, true},
        // Equal sizes: the first stays dominant.
        {{{0, 0, 0, 0, 10, 1, 0, 0}, {3, 0, 0, 2, 5, 2, 1, 1}}, 0, 7, 1, false, false},
        {{{3, 0, 0, 2, 5, 2, 1, 1}, {0, 0, 0, 0, 10, 1, 0, 0}}, 0, 2, 1, true, true},
        // Control values read as signed 16-bit numbers.
        {{{3, 0, 0, 1, 5, 1, 65535, 65536}}, 0, 3, 1, false, false},
        {{}, 0, 8, 4, false, false},
    };
    for (const Case& c : cases) {
        TRueck p(prjNWG);
        int n = 0;
        for (const TLicht& l : c.areas)
            AddLighting(p, ++n, l);
        ASSERT_EQ(p.Call(RueckgabeZonenschleife), QString());
        const TPZDaten18599& z = p.Record(p.zone);
        EXPECT_FLOAT_EQ(p.D().ABadLighting, c.bad) << n;
        EXPECT_EQ(z.BeleuchtungsSystem, c.system) << n;
        EXPECT_EQ(z.BeleuchtungsVerteilung, c.distribution) << n;
        EXPECT_EQ(z.PraesenzkontrolleKunstlicht, c.presence) << n;
        EXPECT_EQ(z.TageslichtabhaengigeKontrollsysteme, c.daylight) << n;
    }
    // A residential zone keeps what the zone step wrote.
    TRueck p(prjWG);
    // In a non-residential zone this lamp would count as bad, so the 0 expected below shows that
    // the area was not looked at.
    AddLighting(p, 1, {1, 1, 0, 0, 10, 1, 1, 1});
    // A copy and not a reference, so it still holds the values from before the call.
    const TPZDaten18599 before = p.Record(p.zone);
    ASSERT_EQ(p.Call(RueckgabeZonenschleife), QString());
    EXPECT_EQ(p.Record(p.zone).BeleuchtungsSystem, before.BeleuchtungsSystem);
    EXPECT_EQ(p.Record(p.zone).PraesenzkontrolleKunstlicht, before.PraesenzkontrolleKunstlicht);
    EXPECT_FLOAT_EQ(p.D().ABadLighting, 0);
}

// --- Building results ---------------------------------------------------------------------------

TEST(RueckgabeGebaeude, TheBuildingFiguresOfEachKindOfProject)
{
    for (TPrjMode mode : {prjNWG, prjWG}) {
        TRueck p(mode);
        k18599::DIN18599Building& b = p.Building();
        b.GetGeometryData().SetStoreyHeight(2.75f);
        b.GetGeometryData().SetNumberOfStoreys(3);
        k18599::NetEnergyResults& net = b.GetNetEnergyResults();
        net.Heating().SetAnnual(1000);
        net.SetHeatingSecond(50);
        net.SetDHW(200);
        net.SetLighting(300);
        // The cooling terms are 1, 2, 4 and 8, so a sum tells which of them went in: 15 is all
        // four, 7 the first three and 1 the first alone.
        for (int i = 0; i < 4; ++i)
            net.Cooling(i).SetAnnual(float(1 << i));
        for (int m = 0; m < 12; ++m) {
            net.Heating().SetMonth(m, float(m));
            for (int i = 0; i < 4; ++i)
                net.Cooling(i).SetMonth(m, float(1 << i));
            b.GetResultsBuilding().GetClimate().OutsideTemperature().SetMonth(m, float(m) - 2);
        }
        k18599::FinalEnergyByUse& fin = b.GetEnergyResults().GetFinalEnergy().GetByUse();
        fin.SetHeating1(10), fin.SetHeating2(20), fin.SetHeating3(40), fin.SetDHW(11), fin.SetCooling(12);
        fin.SetLighting(13), fin.SetVentilation(14);
        k18599::AuxiliaryResults& aux = fin.GetAuxiliary();
        aux.SetHeating(9), aux.SetHeating3(2), aux.SetDHW(3), aux.SetVentilation(4), aux.SetCooling(5);
        k18599::PrimaryEnergyByUse& prim = b.GetPrimaryEnergyResults().GetByUse();
        prim.SetHeating(21), prim.SetDHW(22), prim.SetCooling(23), prim.SetLighting(24), prim.SetVentilation(25);
        b.GetEmissionResults().SetCO2(777);
        TPCommonDaten& d = p.D();
        d.An = 0;  // no division by zero in the specific hot-water demand
        // The environmental energy is the sum of the three reg values, 350, and the electricity of
        // the year 12 · 10 = 120.
        d.Qe = 600, d.H_Procs.reg = 100, d.DHW_Procs.reg = 200, d.C_Procs.reg = 50;
        d.Qpv_GEG.fill(10);
        ASSERT_EQ(p.Call(RueckgabeGebaeude), QString());
        EXPECT_FLOAT_EQ(d.hG, 2.75f);
        EXPECT_EQ(d.nG, 3);
        // The two heating demands, 1000 + 50.
        EXPECT_FLOAT_EQ(d.Qges, 1050);
        EXPECT_FLOAT_EQ(d.Qereg, 120);
        EXPECT_FLOAT_EQ(d.Qenv, 350);
        // What is left of the energies put in after the heating demand: 600 + 350 + 120 - 1050 =
        // 20.
        EXPECT_FLOAT_EQ(d.Qa, 20);
        // An area of 0 is replaced by 0,00001, so the specific demand becomes very large but stays
        // finite.
        EXPECT_NEAR(d.qtw, 200 / 0.00001, 1);
        EXPECT_EQ(std::vector<float>({d.Qtwe, d.Qtwhe, d.Qtwp, d.Qce, d.Qcp, d.Qhp, d.EmCO}),
                  std::vector<float>({11, 3, 22, 12, 23, 21, 777}));
        EXPECT_FLOAT_EQ(d.Qhm[5], 5);
        EXPECT_FLOAT_EQ(d.Qcm[5], 15);  // all four cooling terms in both kinds
        EXPECT_FLOAT_EQ(d.Ta[0], -2);
        // The final energy for heating is 10 + 20 in a non-residential project and 10 + 40 in a
        // residential one. There the third auxiliary part of 2 belongs to the ventilation, which
        // leaves 9 - 2 = 7 for heating, and lighting is not booked at all.
        if (mode == prjNWG)
            EXPECT_EQ(std::vector<float>({d.Qhe, d.Qhhe, d.Qve, d.Qvhe, d.Qvp, d.Qc, d.Ql, d.Qle, d.Qlp}),
                      std::vector<float>({30, 9, 14, 4, 25, 7, 300, 13, 24}));
        else
            EXPECT_EQ(std::vector<float>({d.Qhe, d.Qhhe, d.Qve, d.Qvhe, d.Qvp, d.Qc, d.Ql, d.Qle, d.Qlp}),
                      std::vector<float>({50, 7, 0, 2, 0, 1, 0, 0, 0}));
    }
    TRueck p;
    // The remainder 10 - 100 is negative and is held at 0.
    p.D().Qe = 10;
    p.Building().GetNetEnergyResults().Heating().SetAnnual(100);
    ASSERT_EQ(p.Call(RueckgabeGebaeude), QString());
    EXPECT_FLOAT_EQ(p.D().Qa, 0);
}

TEST(RueckgabeGebaeude, TheReferenceBuildingOnlyInTheGEGAndFundingModes)
{
    for (TBerechnungsModus modus : {modeGEG, modeKfW, modeExistingBuilding, modeFree}) {
        TRueck p(prjWG, modus);
        p.reference = std::make_shared<k18599::DIN18599Building>();
        k18599::DIN18599Building& ref = *p.reference;
        ref.GetEmissionResults().SetCO2(500);
        ref.GetNetEnergyResults().Heating().SetAnnual(900);
        ref.GetNetEnergyResults().SetDHW(100);
        for (int i = 0; i < 4; ++i)
            ref.GetNetEnergyResults().Cooling(i).SetAnnual(float(1 << i));
        ref.Results().ReferenceFinalEnergy = 1200;
        k18599::FinalEnergyByUse& fin = ref.GetEnergyResults().GetFinalEnergy().GetByUse();
        fin.SetHeating1(1), fin.SetHeating2(2), fin.SetHeating3(4), fin.SetDHW(8);
        k18599::AuxiliaryResults& aux = fin.GetAuxiliary();
        // The total of 99 must not be read: the reference figure is the sum of the three parts, 1
        // + 2 + 4 = 7.
        aux.SetHeating(99), aux.SetHeating1(1), aux.SetHeating2(2), aux.SetHeating3(4), aux.SetDHW(16);
        aux.SetCooling(32);
        p.D().An = 100;
        // A value from an earlier calculation, which has to be gone afterwards in every mode.
        p.D().RefEmCO = 3;
        ASSERT_EQ(p.Call(RueckgabeReferenz), QString());
        const TPCommonDaten& d = p.D();
        // In the other two modes all reference figures are 0, even though a reference building is
        // at hand.
        const bool read = modus == modeGEG || modus == modeKfW;
        EXPECT_EQ(std::vector<float>({d.RefEmCO, d.Ref_Qh, d.Ref_Qe, d.Ref_Q_h_e, d.Ref_Q_h_he, d.Ref_Q_tw_e,
                                      d.Ref_Q_tw_he, d.Ref_Qc, d.Ref_Q_c_e}),
                  read ? std::vector<float>({500, 900, 1200, 7, 7, 8, 16, 15, 32}) : std::vector<float>(9, 0))
            << modus;
        // The hot water of 100 over the A_N of 100.
        EXPECT_NEAR(d.Ref_q_tw, read ? 1.0 : 0.0, 1e-6);
    }
    // A funding or law mode without a reference building is no error in this block: the old figure
    // is cleared and nothing is read.
    TRueck p(prjWG, modeGEG);
    p.D().RefEmCO = 3;
    ASSERT_EQ(p.Call(RueckgabeReferenz), QString());
    EXPECT_FLOAT_EQ(p.D().RefEmCO, 0);
}

// --- End checks and averages ----------------------------------------------------------------------

TEST(RueckgabeGebaeude, TheEndChecksInTheirOrder)
{
    const QString incomplete = U("Die Berechnung ist noch unvollständig, bitte ergänzen/korrigieren Sie die Eingaben.");
    const QString envelope = U("Die wärmeübertragende Fläche A ist Null! Bitte geben Sie Bauteile und Fenster ein.");
    const QString window = U("Die Fensterfläche Aw ist Null! Bitte geben Sie mindestens ein Fenster zu Außenluft ein.");
    const QString facade = U("Die Fassadenfläche Aaw ist Null! Bitte geben Sie mindestens ein Bauteil zu Außenluft ein.");
    struct Case {
        float an, qe, qv, ahuelle, af, aw;
        QString text;
    } const cases[] = {
        {0, 1, 1, 0, 0, 0, incomplete}, {1, 0, 1, 1, 1, 1, incomplete}, {1, 1, 0, 1, 1, 1, incomplete},
        {1, 1, 1, 0, 0, 0, envelope},   {1, 1, 1, 1, 0, 0, window},     {1, 1, 1, 1, 0, 10, window},
        {1, 1, 1, 1, 10, 0, facade},    {1, 1, 1, 1, 10, 10, {}},
    };
    for (const Case& c : cases) {
        TPCommonDaten d;
        d.An = c.an, d.Qe = c.qe, d.Qv = c.qv, d.AHuelle = c.ahuelle, d.Af = c.af, d.Aw = c.aw;
        // Works on a record alone, without a project, so each row needs nothing but its six
        // values.
        const QString failure = TRechenProjekt::Failure([&] { PruefeErgebnis(d); });
        EXPECT_EQ(failure, c.text.isEmpty() ? QString() : Q("calc: ") + c.text);
    }
}

TEST(RueckgabeGebaeude, TheSmallWindowShareWarnsAndAnExtensionIsNotChecked)
{
    TRueck p;
    TPCommonDaten& d = p.D();
    d.An = d.Qe = d.Qv = d.AHuelle = 1;
    // 3 of 100 is a share of 3 %, which warns but does not stop; with 6 below no message is left.
    d.Af = 3, d.Aw = 100;
    p.messages.clear();
    ASSERT_EQ(p.Call(Endpruefungen), QString());
    EXPECT_EQ(p.messages, QStringList{U("2WARNUNG: Der Fensterflächenanteil in der Außenwand ist ungewöhnlich gering. (3%)")});
    p.messages.clear();
    d.Af = 6;
    ASSERT_EQ(p.Call(Endpruefungen), QString());
    EXPECT_EQ(p.messages, QStringList());
    // An empty record would fail the first check. With the option for an extension set, the checks
    // are left out and the call succeeds.
    d = TPCommonDaten{};
    p.doc.Optionen.Anbau = true;
    EXPECT_EQ(p.Call(Endpruefungen), QString());
}

// The fields come in as sums of U times area and leave as means: the wall becomes 3 / 10 and the
// slab 2 / 5. Door and roof have no area, so their 7 and 6 stay as they are instead of being
// divided by zero.
TEST(RueckgabeGebaeude, TheAveragesLeaveZeroAreasUndivided)
{
    TPCommonDaten d;
    d.Af = 4, d.ADoor = 0, d.AWand = 10, d.ADach = 0, d.ABoden = 5;
    d.UFenster = 4, d.U_glas_m = 2, d.gwert_m = 2, d.UDoor = 7, d.U_fenster_m = 8;
    d.UWand = 3, d.U_wand_m = 5, d.UDach = 6, d.U_dach_m = 6, d.UBoden = 2, d.U_boden_m = 1;
    MittleUWerte(d);
    EXPECT_EQ(std::vector<float>({d.UFenster, d.U_glas_m, d.gwert_m, d.UDoor, d.U_fenster_m, d.UWand, d.U_wand_m,
                                  d.UDach, d.U_dach_m, d.UBoden, d.U_boden_m}),
              std::vector<float>({1, 0.5f, 0.5f, 7, 2, 0.3f, 0.5f, 6, 6, 0.4f, 0.2f}));
    // The mean window value is divided by windows and doors together, so with doors alone it is 4
    // / 2, although Af is 0.
    TPCommonDaten doors;
    doors.ADoor = 2, doors.UDoor = 3, doors.U_fenster_m = 4;
    MittleUWerte(doors);
    EXPECT_FLOAT_EQ(doors.UDoor, 1.5f);
    EXPECT_FLOAT_EQ(doors.U_fenster_m, 2);
}

// --- The reference box through the pipeline ---------------------------------------------------------

// A heating row of the systems table with its values.
void HeizungsZeile(TBoxPipeline& p, int id, int funktion, int subTyp, const char* name, int sbNr, TFieldValues values)
{
    TMemTable& t = p.Tables().EnergieTabelle;
    p.Technik(id, 3, funktion, subTyp, name, sbNr);
    // The values go into the current row, so the new row has to be found first.
    t.Locate(Q("ID"), id);
    TBox::Set(t, values);
}

TEST(Rueckgabe, TheBoxReadsItsBalanceBackIntoTheRecord)
{
    // The heated box of the heating case: two emissions 60/40 on one circuit, two units with one
    // direct-electric heater each.
    TBoxPipeline p;
    const auto row = [&](int id, int funktion, int subTyp, const char* name, int sbNr, TFieldValues values) {
        HeizungsZeile(p, id, funktion, subTyp, name, sbNr, values);
    };
    row(2, 2, 1, "Einheit A", 0, {});
    row(3, 2, 1, "Einheit B", 0, {});
    row(4, 6, 6, "Elektroheizung A", 2, {{"I1", 1}});
    row(5, 6, 6, "Elektroheizung B", 3, {{"I1", 1}});
    // The two units share the heating 70 to 30, and the two emissions below cover 60 and 40
    // percent of the zone; each pair makes up 100.
    row(10, 1, 1, "Raumheizung", 0,
        {{"W1", 55.0}, {"W2", 45.0}, {"I5", 2}, {"EEH1ID", 2}, {"EEH1D", 70.0}, {"EEH2ID", 3}, {"EEH2D", 30.0}});
    row(11, 3, 1, "Heizkörper", 10, {{"Zone", p.zone}, {"UDeckung", 60}, {"I1", 3}, {"I2", 1}});
    row(12, 3, 2, "Fußbodenheizung", 10, {{"Zone", p.zone}, {"UDeckung", 40}, {"I1", 4}, {"I2", 0}, {"I3", 1}});
    p.Run();
    // The variant stays marked as to be calculated when the run stops early. Without this check
    // every comparison below would fail on an empty record and hide the cause, which the messages
    // name.
    ASSERT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
    const TPCommonDaten& d = p.doc.PResultsData[0];
    // The box with the slab's thermal bridges weighted by its Fx, as the kernel's reference balance.
    EXPECT_NEAR(d.Qt, 14312.83, 0.1);
    EXPECT_NEAR(d.Qv, 7267.03, 0.1);
    EXPECT_NEAR(d.Qh, 15821.35, 0.1);
    EXPECT_NEAR(d.Qp, 31668.00, 0.1);
    double qt = 0, qv = 0, qhm = 0;
    for (int m = 0; m < 12; ++m)
        qt += d.Qtm[std::size_t(m)], qv += d.Qvm[std::size_t(m)], qhm += d.Qhm[std::size_t(m)];
    // The months are added in double and compared with the yearly figure, which the record holds
    // on its own; the small tolerance covers the rounding of the twelve float values.
    EXPECT_NEAR(qt, d.Qt, 0.02);
    EXPECT_NEAR(qv, d.Qv, 0.02);
    EXPECT_NEAR(qhm, d.Qh, 0.1);
    EXPECT_GT(d.Aw, 0);
    EXPECT_GT(d.Ht, 0);
    EXPECT_GT(d.thp, 0);
    EXPECT_GT(d.EmCO, 0);

    // What the end checks read: the kernel's areas and volumes of the zone (net volume 0,76·Ve
    // of two storeys), the envelope of walls, windows, roof and slab, the window and facade
    // areas, and the final energy of the carriers.
    struct Field {
        const char* name;
        float value, expected;
    } const fields[] = {
        // A_N is the law's, 0,32 · V_e of the zone record, beside the net floor area.
        {"An", d.An, 0.32f * 600},  {"A_NGF", d.A_NGF, 160},   {"A_NGF_Building", d.A_NGF_Building, 160},
        {"BRI_Building", d.BRI_Building, 600}, {"VolBrut", d.VolBrut, 600}, {"VolNet", d.VolNet, 456},
        {"AHuelle", d.AHuelle, 440}, {"Af", d.Af, 24},        {"Aw", d.Aw, 216},
    };
    for (const Field& f : fields)
        EXPECT_NEAR(f.value, f.expected, 1e-3) << f.name;
    double carriers = 0;
    // Reads the kernel building of variant 0 itself, so the final energy of the record is checked
    // against its source and not against a fixed number.
    for (const auto& carrier : p.steps->Gebaeude.m_Building[0]->GetEnergyResults().GetEnergyCarriers())
        carriers += carrier->GetTotals().Total().Annual();
    EXPECT_GT(d.Qe, d.Qh);
    EXPECT_NEAR(d.Qe, carriers, 0.01);
}

// A box whose zone has no volume has no usable area and no ventilation: the end checks stop the
// calculation with their message, and the variant stays to be calculated.
TEST(Rueckgabe, ABoxWithoutUsableAreaStopsAtTheEndChecks)
{
    TBoxPipeline p;
    p.Technik(2, 3, 2, 1, "Einheit");
    p.Technik(4, 3, 6, 6, "Elektroheizung", 2, {{"I1", 1}});
    p.Technik(10, 3, 1, 1, "Raumheizung", 0,
              {{"W1", 55.0}, {"W2", 45.0}, {"I5", 2}, {"EEH1ID", 2}, {"EEH1D", 100.0}});
    p.Technik(11, 3, 3, 1, "Heizkörper", 10, {{"Zone", p.zone}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});
    TMemTable& zonen = p.Tables().ZonenTabelle;
    ASSERT_TRUE(zonen.Locate(Q("ID"), p.zone));
    // Changed in the project's own zone table before the run, so that the zero passes through all
    // steps. The two areas are cleared with the volume and cannot stand in for it.
    TBox::Set(zonen, {{"Volumen", 0.0}, {"ANGF", 0.0}, {"Wohnflaeche", 0.0}});
    p.Run();
    EXPECT_TRUE(p.messages.contains(
        U("3FEHLER: Die Berechnung ist noch unvollständig, bitte ergänzen/korrigieren Sie die Eingaben.")))
        << p.messages.join(Q("\n")).toStdString();
    // The failed run must not mark the variant as calculated, or its incomplete figures would pass
    // for results.
    EXPECT_TRUE(p.doc.VarIsDirty[0]);
}

TEST(Rueckgabe, TheBoxFillsTheCarrierFactorsAndTheLossTypesAfterARun)
{
    // The heated box with one direct-electric heater: its electricity is the only carrier.
    TBoxPipeline p;
    const auto row = [&](int id, int funktion, int subTyp, const char* name, int sbNr, TFieldValues values) {
        HeizungsZeile(p, id, funktion, subTyp, name, sbNr, values);
    };
    row(2, 2, 1, "Einheit", 0, {});
    row(4, 6, 6, "Elektroheizung", 2, {{"I1", 1}});
    row(10, 1, 1, "Raumheizung", 0, {{"W1", 55.0}, {"W2", 45.0}, {"I5", 2}, {"EEH1ID", 2}, {"EEH1D", 100.0}});
    row(11, 3, 1, "Heizkörper", 10, {{"Zone", p.zone}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}});
    p.Run();
    ASSERT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
    const TOekoDaten& o = p.doc.OekoDaten[0];
    // Slot 10 is the one for electricity. The factors come from the kernel's carrier during the
    // run, and only their being filled is checked here, not their size.
    EXPECT_GT(o.ETRfp[10], 0);
    EXPECT_GT(o.ETRCO2Faktor[10], 0);
    // The zone's thermal bridges are a loss type of their own.
    EXPECT_TRUE(p.doc.TypUsed[31]);
    EXPECT_EQ(p.doc.maxBTypName[31], U("Wärmebrücken"));
    EXPECT_GT(p.doc.VerlustRang[0].zugHTyp[31], 0);
    EXPECT_GT(p.doc.VerlustRang[0].zugBAbs[31], 0);
    // The slot holds the thermal bridges of the zone and of its elements, the record only those of
    // the zone. The two are equal here because the elements of the box add none of their own.
    EXPECT_FLOAT_EQ(p.doc.PResultsData[0].HTWaermebruecken, p.doc.VerlustRang[0].zugHTyp[31]);
}

}  // namespace
