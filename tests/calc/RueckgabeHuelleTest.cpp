// The read-back of the envelope into the result record, the zone records, the loss ranking and
// the elements' calculation records, with the kernel's element results set directly.

#include "RechenSchritteFixture.h"

#include "calc/KernelSchritt.h"
#include "calc/RueckgabeHuelle.h"
#include "kernel/Objects.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "platform/os/Errors.h"

#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace k18599;

// The test climate: every day a usage day at 20 °C inside gives 3 906 Kelvin days, 93,744 kWh
// per W/K over the year.
constexpr std::array<float, 12> Aussen{0, 1, 5, 9, 14, 17, 19, 18, 14, 9, 4, 1};
constexpr int Tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// One Kelvin day at 1 W/K is 24 Wh or 0,024 kWh, so the 3906 Kelvin days give 93,744 kWh.
constexpr double ProWK = 0.024 * 3906;

// A residential project with one heated zone whose kernel results are written by hand. The zone
// has thermal bridges of 3 W/K, and the test supplies the table of element types and a counter for
// the recalculation itself.
struct THuelle : TRechenProjekt {
    THuelle() : TRechenProjekt(prjWG)
    {
        zone = AddZone(Q("Wohnen"));
        // Run comes before everything that touches KernelZone: the results written by Heated
        // belong to the zone this run leaves behind.
        prepared = Run();
        // The fields come from the real schema, the rows from here. The last value weighs the mean
        // U-value of a group, and a type without a row, such as 99, serves as the unknown one.
        typen.SetFields(TReferenzTabellen::Schema(Q("BauteilTypTabelle")));
        typen.Open();
        for (const auto& [nr, name, fk] : {std::tuple{1, "Außenwand", 1.2}, std::tuple{4, "Dach", 1.0},
                                           std::tuple{19, "Bodenplatte", 0.9}, std::tuple{24, "Tür", 1.0}}) {
            typen.Append();
            typen.FieldByName(Q("Nr.")).SetAsInteger(nr);
            typen.FieldByName(Q("Bauteiltyp")).SetAsString(U(name));
            typen.FieldByName(Q("fkSFP")).SetAsFloat(fk);
            typen.Post();
        }
        D().Ta = Aussen;
        Heated(KernelZone(zone), 3);
    }
    TPCommonDaten& D() { return doc.PResultsData[0]; }
    TPPersistentData& P() { return doc.PPersistentData[0]; }
    // Gives the zone a fresh result object, which replaces the one it had. The whole month counts
    // as usage days at 20 °C and no non-usage day is set, so the yearly loss per W/K is ProWK.
    static ZoneResults& Heated(P0Zone& z, float hwb)
    {
        auto made = std::make_unique<ZoneResults>();
        // Taken before the move: the object stays where it is and only its owner changes, so the
        // reference remains valid while the zone keeps these results.
        ZoneResults& r = *made;
        z.SetResults(std::move(made));
        z.GetResultsParameter().SetIsHeated(true);
        r.Zone.GetTransmission().SetHWB(hwb);
        for (int m = 0; m < 12; ++m) {
            z.GetResultsParameter().GetUsageDays().SetMonth(m, float(Tage[m]));
            r.Zone.GetMonthlyBalances()->Item(m).GetUsageDay().SetInsideTemperature(20);
        }
        return r;
    }
    // An element "b_<id>" with InfoText "<id>;<type>" and its calculation record (Qt -1).
    P2ConstructionElement* Element(int id, int type, float area, float u, float fx, float h1, float h2, int kind,
                                   float hwb, bool record = true, int inZone = 0)
    {
        // A zone number of 0 stands for the fixture's own zone.
        P2ConstructionElement* e = KernelZone(inZone ? inZone : zone).AddConstructionElement("b_" + std::to_string(id), "Bauteil " + std::to_string(id));
        e->SetInfoText(std::to_string(id) + ";" + std::to_string(type));
        e->SetArea(area);
        auto r = std::make_unique<ElementResults>();
        r->Parameter.SetU(u);
        r->Parameter.SetFx(fx);
        r->Transmission.SetH1(h1);
        r->Transmission.SetH2(h2);
        r->ThermalBridge.SetKind(kind);
        r->ThermalBridge.SetHWB(hwb);
        e->SetResults(std::move(r));
        if (record) {
            TBTDaten bt;
            bt.ID = id;
            // A value no calculation here gives, so a record the block must leave alone can be
            // told from one it has written.
            bt.Qt = -1;
            P().BTRechnung.push_back(bt);
        }
        return e;
    }
    // A window "f_<id>" of U 1,3 and 2 m² on the element, with its row of that FTyp.
    void Window(P2ConstructionElement& e, int id, int fTyp)
    {
        // The window type is shared by all windows of the building and therefore created only
        // once.
        if (!Building().GetWindowType("wt"))
            Building().AddWindowType("wt", "Zweifach")->SetU(1.3f);
        P0Window* w = e.AddWindow("f_" + std::to_string(id), "Fenster " + std::to_string(id));
        w->SetWindowTypeID("wt");
        w->SetInfoText(std::to_string(id) + ";0");
        w->SetArea(2);
        // The row carries what the kernel window lacks: the FTyp that weighs the window and the
        // build-up 7 with the glass values. A test that needs the glass adds that build-up itself.
        Row(Tables().CalcFensterTabelle, id, {{"Bauteilname", "Fenster"}, {"Flaeche", 2.0}, {"FTyp", fTyp}, {"AufbauID", 7}});
    }
    const TBTDaten& BT(int id)
    {
        for (const TBTDaten& bt : P().BTRechnung)
            if (bt.ID == id)
                return bt;
        // A missing record ends the test with an error instead of comparing against an invented
        // one.
        throw std::runtime_error("no record");
    }
    void Call(int aVar = 0)
    {
        TRueckgabe r{doc, aVar, Building(), nullptr};
        r.bauteilTypen = &typen;
        // Only counts the calls and creates no record, so an element without a record still lacks
        // it afterwards.
        r.calcBauteile = [this](int) { ++recalculated; };
        RueckgabeHuelle(r);
    }

    int zone = 0;
    QString prepared;
    TMemTable typen{Q("BauteilTypTabelle")};
    int recalculated = 0;
};

TEST(RueckgabeHuelle, TheLossOfOneWattPerKelvinOverTheYear)
{
    THuelle p;
    ASSERT_EQ(p.prepared, QString());
    EXPECT_NEAR(100 * VerlustProWK(p.KernelZone(p.zone), Aussen), 9374.4, 1e-3);
    // Non-usage days count with their own inside temperature.
    P0Zone& z = p.KernelZone(p.zone);
    // Ten further days at 15 °C inside and 0 °C outside add 150 Kelvin days, 3,6 kWh per W/K, to
    // the full January of usage days.
    z.GetResultsParameter().GetNonUsageDays().SetMonth(0, 10);
    z.GetResultsZone()->GetMonthlyBalances()->Item(0).GetNonUsageDay().SetInsideTemperature(15);
    EXPECT_NEAR(VerlustProWK(z, Aussen), ProWK + 0.024 * 150, 1e-9);
}

TEST(RueckgabeHuelle, GroupsSumsRankingAndRecordsOfTheElements)
{
    THuelle p;
    ASSERT_EQ(p.prepared, QString());
    p.Row(p.Tables().CalcFAufbauTabelle, 7, {{"Bauteilname", "Zweifach"}, {"Ug", 1.1}, {"G", 0.6}, {"tD65", 0.7}});
    // A façade area to start from: the expected 48 shows that the block takes 2 m² off it.
    p.D().Aw = 50;
    P2ConstructionElement* wand = p.Element(41, 1, 10, 0.5f, 0.8f, 7, 6, 1, 0.5f);
    p.Window(*wand, 42, 2);
    p.Element(43, 24, 2, 2, 1, 5, 4.4f, 1, 0.1f);     // door
    p.Element(44, 4, 20, 0.2f, 1, 5.5f, 4.5f, 1, 0.2f);  // roof
    p.Element(45, 19, 30, 0.3f, 0.6f, 10, 9.5f, 2, 0.3f);
    p.Element(46, 99, 5, 1, 1, 6.5f, 5, 3, 0.4f);     // a type the table lacks
    // Between conditioned zones: skipped with its window, its record untouched.
    P2ConstructionElement* innen = p.Element(47, 1, 8, 1, 1, 50, 50, 0, 9);
    p.Window(*innen, 48, 0);
    p.Call();

    const TPCommonDaten& d = p.D();
    EXPECT_FALSE(p.HasMessage(U("Wärmebrücke")));
    struct Feld {
        const char* name;
        float value, expected;
    };
    // The U fields still hold sums here, not means: the wall gives 10 · 0,5 = 5, weighted with its
    // 1,2 it gives 6. The mean window value joins the door, 2 · 2 = 4, and the window, 2 · 1,3 ·
    // 0,65 for its FTyp 2. The glass is 2 · 1,1 = 2,2.
    for (const Feld& f : {Feld{"AWand", d.AWand, 10}, Feld{"UWand", d.UWand, 5}, Feld{"U_wand_m", d.U_wand_m, 6},
                          Feld{"HTWand", d.HTWand, 4}, Feld{"ADoor", d.ADoor, 2}, Feld{"UDoor", d.UDoor, 4},
                          Feld{"HTFenster", d.HTFenster, 4.4f}, Feld{"ADach", d.ADach, 20},
                          Feld{"UDach", d.UDach, 4}, Feld{"U_dach_m", d.U_dach_m, 4}, Feld{"HTDAch", d.HTDAch, 4.5f},
                          Feld{"ABoden", d.ABoden, 30}, Feld{"UBoden", d.UBoden, 9},
                          Feld{"U_boden_m", d.U_boden_m, 8.1f}, Feld{"HTBoden", d.HTBoden, 5.7f},
                          Feld{"Af", d.Af, 2}, Feld{"UFenster", d.UFenster, 2.6f},
                          Feld{"U_fenster_m", d.U_fenster_m, 4 + 2.6f * 0.65f}, Feld{"U_glas_m", d.U_glas_m, 2.2f},
                          Feld{"gwert_m", d.gwert_m, 1.2f}, Feld{"HTWaermebruecken", d.HTWaermebruecken, 3},
                          Feld{"Aw", d.Aw, 48}}) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(f.value, f.expected, 1e-5);
    }
    const TPZDaten18599& z = p.Record(p.zone);
    // All counted elements, 10 + 2 + 20 + 30 + 5 m², the one of unknown type included. Their own
    // thermal bridges are 0,5 + 0,1 + 0,2 + 0,3 + 0,4 = 1,5 W/K, whatever their kind.
    EXPECT_NEAR(z.Z_AHuelle, 67, 1e-5);
    EXPECT_NEAR(z.Ht_WB, 1.5, 1e-5);

    // The master ranking by H1·Fx; the window comes before its element.
    EXPECT_EQ(std::vector<int>(p.doc.zugID.begin(), p.doc.zugID.begin() + 7), std::vector<int>({46, 45, 41, 44, 43, 42, 0}));
    const TVerlustRang& rang = p.doc.VerlustRang[0];
    EXPECT_NEAR(rang.zugHt[2], 5.6, 1e-5);
    // The order uses H1 but the yearly loss uses H2: 6 · 0,8 = 4,8 W/K for the wall. The window
    // has 2 · 1,3 · 0,8 = 2,08, with the Fx of its wall.
    EXPECT_NEAR(rang.zugHAbs[2], ProWK * 4.8, 1e-2);
    EXPECT_NEAR(rang.zugHt[5], 2.08, 1e-5);
    EXPECT_EQ(p.doc.maxBT[5], Q("Fenster 42"));
    // Type sums by H2·Fx; thermal bridges of the zone and its elements; the unknown type none.
    EXPECT_NEAR(rang.zugHTyp[0], 2.08, 1e-5);
    EXPECT_NEAR(rang.zugHTyp[1], 4.8, 1e-5);
    EXPECT_NEAR(rang.zugHTyp[24], 4.4, 1e-5);
    // Slot 31 collects the thermal bridges: 3 of the zone and 1,5 of its elements.
    EXPECT_NEAR(rang.zugHTyp[31], 4.5, 1e-5);
    EXPECT_NEAR(rang.zugBAbs[31], ProWK * 4.5, 1e-2);
    EXPECT_EQ(p.doc.maxBTypName[1], U("Außenwand"));
    EXPECT_EQ(p.doc.maxBTypName[0], U("Fenster"));
    EXPECT_EQ(p.doc.maxBTypName[31], U("Wärmebrücken"));
    float typen = 0;
    for (float h : rang.zugHTyp)
        typen += h;
    // The sum over all slots has no place for the 5 W/K of the unknown type, so a value booked
    // into a wrong slot would show here.
    EXPECT_NEAR(typen, 2.08 + 4.8 + 4.4 + 4.5 + 5.7 + 4.5, 1e-4);
    // Qt with Fx, Ht without; the unknown type's record as well.
    EXPECT_NEAR(p.BT(41).Qt, ProWK * 4.8, 1e-2);
    EXPECT_FLOAT_EQ(p.BT(41).Ht, 6);
    EXPECT_NEAR(p.BT(46).Qt, ProWK * 5, 1e-2);
    EXPECT_FLOAT_EQ(p.BT(47).Qt, -1);
}

// The master fixes which element stands in which slot, and a variant writes its own values into
// the same slots even if its order would differ. An element the master lacks gets the next free
// slot, where the master holds 0,001.
TEST(RueckgabeHuelle, AVariantFillsTheSlotsOfTheMasterRanking)
{
    THuelle p;
    ASSERT_EQ(p.prepared, QString());
    P2ConstructionElement* wand = p.Element(41, 1, 10, 0.5f, 1, 7, 6, 1, 0);
    p.Element(43, 1, 10, 0.5f, 1, 5, 5, 1, 0);
    p.Call();
    ASSERT_EQ(p.doc.zugID[0], 41);
    // Variant 1 has its own records; a thicker wall and an element the master lacks.
    p.doc.PPersistentData[1] = p.P();
    p.doc.PResultsData[1].Ta = Aussen;
    wand->GetTransmissionResults()->SetH1(4);
    // Added without a record because Element would write it into variant 0; the variant's record
    // is made below from a copy with the number 44.
    p.Element(44, 1, 10, 0.5f, 1, 9, 9, 1, 0, false);
    p.doc.PPersistentData[1].BTRechnung.push_back(p.P().BTRechnung.back());
    p.doc.PPersistentData[1].BTRechnung.back().ID = 44;
    p.Call(1);

    EXPECT_EQ(std::vector<int>(p.doc.zugID.begin(), p.doc.zugID.begin() + 4), std::vector<int>({41, 43, 44, 0}));
    const TVerlustRang& master = p.doc.VerlustRang[0];
    const TVerlustRang& v = p.doc.VerlustRang[1];
    EXPECT_EQ(std::vector<float>(master.zugHt.begin(), master.zugHt.begin() + 3), std::vector<float>({7, 5, 0.001f}));
    EXPECT_EQ(std::vector<float>(v.zugHt.begin(), v.zugHt.begin() + 3), std::vector<float>({4, 5, 9}));
    EXPECT_NEAR(v.zugHAbs[2], ProWK * 9, 1e-2);
    // Only H1 of the wall was changed, so its H2 of 6 still counts in the type sum.
    EXPECT_NEAR(v.zugHTyp[1], 6 + 5 + 9, 1e-5);
    EXPECT_NEAR(p.doc.PPersistentData[1].BTRechnung.back().Qt, ProWK * 9, 1e-2);
}

TEST(RueckgabeHuelle, WindowTypesWeighTheMeanWindowValue)
{
    // FTyp 0 to 3, and a value outside them as a plain window.
    for (const auto& [fTyp, factor] : {std::pair{0, 1.0}, std::pair{1, 0.93}, std::pair{2, 0.65}, std::pair{3, 1.0},
                                       std::pair{7, 1.0}, std::pair{-1, 1.0}}) {
        SCOPED_TRACE(fTyp);
        THuelle p;
        p.Window(*p.Element(41, 1, 10, 0.5f, 1, 5, 5, 1, 0), 42, fTyp);
        p.Call();
        // Window area 2 times U 1,3 times the factor of the FTyp; for FTyp 1 that is 2,6 · 0,93 =
        // 2,418.
        EXPECT_NEAR(p.D().U_fenster_m, 2.6 * factor, 1e-5);
        EXPECT_FLOAT_EQ(p.D().U_glas_m, 0);  // the window row names no build-up the table has
    }
}

TEST(RueckgabeHuelle, WarningsSkippedZonesAndMissingRecords)
{
    THuelle p;
    ASSERT_EQ(p.prepared, QString());
    // Thermal bridges entered one by one, none entered: a warning, and the step goes on.
    p.KernelZone(p.zone).SetThermalBridgeMode(5);
    p.Heated(p.KernelZone(p.zone), 0);
    const int cooled = p.AddZone(Q("Kühlen"));
    ASSERT_EQ(p.Run(), QString());
    // The zone's values are set again after the second run, so the test does not depend on their
    // surviving it.
    p.Heated(p.KernelZone(p.zone), 0);
    p.KernelZone(p.zone).SetThermalBridgeMode(5);
    P0Zone& kalt = p.KernelZone(cooled);
    THuelle::Heated(kalt, 7);
    // A zone that is only cooled is left out: neither its 30 m² of wall nor its thermal bridges
    // may appear in the sums below.
    kalt.GetResultsParameter().SetIsHeated(false);
    kalt.GetResultsParameter().SetIsCooled(true);
    p.Element(60, 1, 30, 0.5f, 1, 5, 5, 1, 1, true, cooled);
    p.Element(41, 1, 10, 0.5f, 1, 5, 5, 1, 0);
    p.Call();
    EXPECT_TRUE(p.HasMessage(U("Zone \"Wohnen\": Es ist keine Wärmebrücke eingetragen, obwohl kein pauschaler "
                               "Zuschlag für Wärmebrücken gewählt wurde!")));
    EXPECT_FLOAT_EQ(p.D().HTWaermebruecken, 0);
    EXPECT_FLOAT_EQ(p.D().AWand, 10);
    EXPECT_EQ(p.recalculated, 0);

    // An element without its calculation record: the records are recalculated, then the step ends.
    THuelle q;
    q.Element(41, 1, 10, 0.5f, 1, 5, 5, 1, 0, false);
    // The recalculation is asked for once, and the step ends with an exception even so: it does
    // not go on with the records in the same call.
    EXPECT_THROW(q.Call(), EInternException);
    EXPECT_EQ(q.recalculated, 1);
}

}  // namespace
