// The read-back of the systems into the certificate's system records and the roadmap ratings,
// on a project through the zone step whose systems side carries results set directly.

#include "RechenSchritteFixture.h"

#include "calc/KernelSchritt.h"
#include "calc/RueckgabeAnlagen.h"
#include "kernel/DHW.h"
#include "kernel/Heating.h"
#include "kernel/Objects.h"
#include "kernel/Ventilation.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

#define Q(text) QStringLiteral(text)

using namespace k18599;

struct TAnlagen : TRechenProjekt {
    TAnlagen() : TRechenProjekt(prjWG)
    {
        AddZone(Q("Zone 1"));
        prepared = Run();
        Building().SetSystems(systems);
        heating = systems->HeatingUnits.Create<HeatingUnit>("unitH_1", "Heizung");
        dhw = systems->DHWUnits.Create<DHWUnit>("unitDHW_1", "Warmwasser");
        // S_H = 400 and S_W = 800, each with the guard of 0,0001.
        heating->Delivered[0] = 150;
        heating->Delivered[6] = 250;
        dhw->Delivered = 800;
    }
    TPCommonDaten& D() { return doc.PResultsData[0]; }
    TPPersistentData& P() { return doc.PPersistentData[0]; }
    void Heizung(const char* id, int bauweise, double nennleistung = 0, double ag = 0.7)
    {
        THeizanlageDaten h;
        h.strObjectID = QString::fromLatin1(id);
        h.Bauweise = bauweise;
        h.Nennleistung = nennleistung;
        h.ag = ag;
        P().XMLHeizanlagenDaten.push_back(h);
    }
    void Warmwasser(const char* id, int bauweise, double ag = 0.7)
    {
        TWarmwasseranlageDaten w;
        w.strObjectID = QString::fromLatin1(id);
        w.Bauweise = bauweise;
        w.ag = ag;
        P().XMLWarmwasseranlagenDaten.push_back(w);
    }
    template <typename T = Generator>
    T* Erzeuger(GenerationUnit& unit, const char* id, GeneratorKind kind, float heat, float dhwHeat)
    {
        T* g = unit.Generators.Create<T>(id, id);
        g->ObjectID = id;
        g->Kind = kind;
        g->Results.NominalPower = 12;
        g->Results.HeatingHeat = heat;
        g->Results.DHWHeat = dhwHeat;
        return g;
    }
    const THeizanlageDaten& H(int i) { return P().XMLHeizanlagenDaten.at(std::size_t(i)); }
    const TWarmwasseranlageDaten& W(int i) { return P().XMLWarmwasseranlagenDaten.at(std::size_t(i)); }
    void Call()
    {
        TRueckgabe r{doc, 0, Building(), nullptr};
        RueckgabeAnlagen(r);
    }

    QString prepared;
    std::shared_ptr<BuildingSystems> systems = std::make_shared<BuildingSystems>();
    HeatingUnit* heating = nullptr;
    DHWUnit* dhw = nullptr;
};

constexpr double SH = 400.0001, SW = 800.0001;

TEST(RueckgabeAnlagen, NominalPowerAndSharesOfTheHeatingGenerators)
{
    TAnlagen p;
    ASSERT_EQ(p.prepared, QString());
    // Record order: heating 0..4, hot water 0..2 of the same identities.
    p.Heizung("kessel", 1);
    p.Heizung("gesetzt", 1, 0.00002);
    p.Heizung("kombi", 38, 7);
    p.Heizung("wp", 38);
    p.Heizung("andere", 1, 5, 0.3);
    p.Warmwasser("kessel", 1);
    p.Warmwasser("kombi", 38);
    p.Warmwasser("wp", 1);
    p.Erzeuger(*p.heating, "kessel", GeneratorKind::Boiler, 100, 200);
    p.Erzeuger(*p.heating, "gesetzt", GeneratorKind::Boiler, 40, 0);
    Generator* kombi = p.Erzeuger(*p.heating, "kombi", GeneratorKind::Boiler, 100, 200);
    kombi->Results.HeatingShare = 0.6f;
    kombi->Results.DHWShare = 0.5f;
    // A heat pump answers the second interface: no shares, the hot-water record gets its heat.
    Generator* wp = p.Erzeuger(*p.heating, "wp", GeneratorKind::ElectricHeatPump, 100, 200);
    wp->Results.HeatingShare = 0.1f;
    p.Call();

    struct Fall {
        int heizung;
        double nennleistung, ag;
    };
    for (const Fall& f : {Fall{0, 12, 100 / SH}, Fall{1, 0.00002, 40 / SH}, Fall{2, 7, 0.6 * 100 / SH},
                          Fall{3, 12, 100 / SH}, Fall{4, 5, 0.3}}) {
        SCOPED_TRACE(f.heizung);
        EXPECT_NEAR(p.H(f.heizung).Nennleistung, f.nennleistung, 1e-6);
        EXPECT_NEAR(p.H(f.heizung).ag, f.ag, 1e-6);
    }
    // The hot-water record of a plain generator keeps its share; a combined one and the heat
    // pump give theirs.
    EXPECT_DOUBLE_EQ(p.W(0).ag, 0.7);
    EXPECT_NEAR(p.W(1).ag, 0.5 * 200 / SW, 1e-6);
    EXPECT_NEAR(p.W(2).ag, 200 / SW, 1e-6);
}

TEST(RueckgabeAnlagen, SolarSystemsHotWaterGeneratorsAndDecentralUnits)
{
    TAnlagen p;
    ASSERT_EQ(p.prepared, QString());
    const auto solar = [](GenerationUnit& unit, const char* id, float month, float area) {
        auto* s = unit.Generators.Create<SolarGenerator>(id, id);
        s->TotalYield.fill(month);
        s->HeatingYield.fill(month / 2);
        s->DHWYield.fill(month / 4);
        s->AnnualHeatingYield = 10 * month;
        s->AnnualDHWYield = 20 * month;
        s->CollectorArea.Set(area);
        s->CollectorArea.isDefault = false;
    };
    solar(*p.heating, "sol1", 100, 5);
    solar(*p.heating, "sol2", 40, 3);
    solar(*p.dhw, "sol3", 8, 2);
    p.Warmwasser("sol3", 1);
    p.Warmwasser("tw", 1);
    p.Warmwasser("tw27", 27, 0.9);
    p.Erzeuger(*p.dhw, "tw", GeneratorKind::ElectricDHWHeater, 0, 400);
    p.Erzeuger(*p.dhw, "tw27", GeneratorKind::ElectricDHWHeater, 0, 400);

    // A decentral unit: its generators name their systems rows after the first "_". The object
    // that holds them is no hot-water system of its own.
    auto* einheit = p.dhw->Generators.Create<Generator>("dez", "dezentral");
    einheit->DecentralUnitID = "unitDHW_dez";
    GenerationUnit* dez = p.systems->DHWUnits.Create<GenerationUnit>("unitDHW_dez", "dezentral");
    const auto gen = [&](const char* id, const char* code) {
        dez->Generators.Create<Generator>(id, id)->Results.TypeCode = code;
    };
    gen("dhw_101", "12");   // row of SubTyp 8: electricity
    gen("dhw_102", "12");   // row without carrier: electricity
    gen("dhw_103", "x");    // gas; a type code that is no number
    gen("dhw_abc", "12");   // no number: no row
    gen("dhw_999", "12");   // no such row
    const auto row = [&](int id, int subTyp, int energie) {
        TMemTable& t = p.Tables().EnergieTabelle;
        t.Append();
        t.FieldByName(Q("ID")).SetAsInteger(id);
        t.FieldByName(Q("Typ")).SetAsInteger(2);
        t.FieldByName(Q("Funktion")).SetAsInteger(6);
        t.FieldByName(Q("Bezeichnung")).SetAsString(Q("Durchlauferhitzer"));
        t.FieldByName(Q("SubTyp")).SetAsInteger(subTyp);
        t.FieldByName(Q("Energie")).SetAsInteger(energie);
        t.FieldByName(Q("Baujahr")).SetAsInteger(1990 + id % 100);
        t.Post();
    };
    row(101, 8, 3);
    row(102, 2, 0);
    row(103, 2, 3);
    p.Call();

    const TPCommonDaten& d = p.D();
    // The months of the last system walked, the sums of all.
    EXPECT_FLOAT_EQ(d.QKsol[3], 8);
    EXPECT_FLOAT_EQ(d.Qhsol[3], 20);
    EXPECT_FLOAT_EQ(d.Qwsol[3], 2);
    EXPECT_FLOAT_EQ(d.Qsolh, 1400);
    EXPECT_FLOAT_EQ(d.Qsolw, 2960);
    EXPECT_FLOAT_EQ(d.Kollektorflaeche_Solaranlage, 10);
    EXPECT_NEAR(p.W(0).ag, 160 / SW, 1e-6);
    EXPECT_NEAR(p.W(1).ag, 400 / SW, 1e-6);
    EXPECT_DOUBLE_EQ(p.W(2).ag, 0.9);

    ASSERT_EQ(p.P().XMLWarmwasseranlagenDaten.size(), 6u);
    struct Fall {
        const char* id;
        int bauweise, etr, baujahr;
    };
    for (const Fall& f : {Fall{"dhw_101", 12, 10, 1991}, Fall{"dhw_102", 12, 10, 1992}, Fall{"dhw_103", 14, 3, 1993}}) {
        SCOPED_TRACE(f.id);
        const auto& list = p.P().XMLWarmwasseranlagenDaten;
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const TWarmwasseranlageDaten& w) { return w.strObjectID == QString::fromLatin1(f.id); });
        ASSERT_NE(it, list.end());
        EXPECT_EQ(it->Bauweise, f.bauweise);
        EXPECT_EQ(it->Energietraeger, f.etr);
        EXPECT_EQ(it->Baujahr, f.baujahr);
        EXPECT_EQ(it->Anzahl, 1);
        EXPECT_DOUBLE_EQ(it->ag, 1.0);
    }
}

TEST(RueckgabeAnlagen, StoreAndPipeClassesAtTheirLimits)
{
    // Heating buffer of 300 l: class-1 limit 1,2145, class-3 limit 2,8250.
    EXPECT_EQ(PufferKlasse(300, 1.0), 1);
    EXPECT_EQ(PufferKlasse(300, 2.0), 3);
    EXPECT_EQ(PufferKlasse(300, 3.0), 5);
    // A hot-water store of 1000 l still has the small store's limit 4,8836, 1001 l the other 4,8775.
    EXPECT_EQ(WWSpeicherKlasse(1000, 4.88), 3);
    EXPECT_EQ(WWSpeicherKlasse(1001, 4.88), 5);
    // The class-1 test comes last: a loss under both limits is class 1.
    EXPECT_EQ(WWSpeicherKlasse(200, 0.1), 1);

    struct Rohr {
        double a1, a2;
        int heizung, ww;
    };
    for (const Rohr& r : {Rohr{0.7499, 0.2501, 3, 1}, Rohr{0.7498, 0.2501, 5, 1}, Rohr{0.7499, 0.2502, 5, 1},
                          Rohr{0.8999, 0.1001, 1, 1}, Rohr{0.8998, 0.1001, 3, 1}, Rohr{0.5001, 0.9401, 5, 3},
                          Rohr{0.5002, 0.9401, 5, 5}, Rohr{0.5001, 0.9402, 5, 5}, Rohr{0.4999, 0.6301, 5, 1},
                          Rohr{0.4998, 0.6301, 5, 3}, Rohr{0.6, 0.6302, 5, 5}}) {
        SCOPED_TRACE(testing::Message() << r.a1 << " / " << r.a2);
        EXPECT_EQ(HeizRohrKlasse(r.a1, r.a2), r.heizung);
        EXPECT_EQ(WWRohrKlasse(r.a1, r.a2), r.ww);
    }
    EXPECT_DOUBLE_EQ(KlassenWert(1), 1);
    EXPECT_DOUBLE_EQ(KlassenWert(3), 4);
    EXPECT_DOUBLE_EQ(KlassenWert(5), 7);
}

TEST(RueckgabeAnlagen, StoresPipesPumpsAndCircuitsIntoTheRatings)
{
    TAnlagen p;
    ASSERT_EQ(p.prepared, QString());
    p.doc.Modus = modeFree;
    // Two buffers of 300 l (class 1), one hot-water store of 1000 l (class 3).
    Storage* puffer = p.heating->Storages.Create<BufferStorage>("puffer", "Puffer");
    puffer->Results = {2, 300, 1.0f, 50};
    Storage* ww = p.dhw->Storages.Create<DHWStorage>("ww", "Speicher");
    ww->Results = {1, 1000, 4.88f, 30};
    // Two circuits at 55 and 75 °C weigh 1:1 (mean 65: class 3); two pipe sections of classes
    // 1 and 5; two pumps by weight (mean 0,25: class 2).
    auto* kreis = p.systems->HeatingCircuits.Create<HeatingCircuit>("hk1", "Heizkreis");
    kreis->DesignTemperature = 55;
    kreis->Weight = 1;
    auto* kreis2 = p.systems->HeatingCircuits.Create<HeatingCircuit>("hk2", "Heizkreis 2");
    kreis2->DesignTemperature = 75;
    kreis2->Weight = 1;
    Distribution* verteilung = kreis->Distributions.Create<HeatingDistribution>("v1", "Verteilung");
    verteilung->Pipes.Create<HeatingPipe>("r1", "Rohr")->Results = {0.9f, 0.1f, 20};
    verteilung->Pipes.Create<HeatingPipe>("r2", "Rohr")->Results = {0.1f, 0.1f, 20};
    verteilung->Pumps.Create<HeatingPump>("p1", "Pumpe")->Results = {0.2f, 3};
    verteilung->Pumps.Create<HeatingPump>("p2", "Pumpe")->Results = {0.4f, 1};
    Circuit* twKreis = p.systems->DHWCircuits.Create("tk", "TW-Kreis");
    Distribution* twVerteilung = twKreis->Distributions.Create<DHWDistribution>("tv", "TW-Verteilung");
    twVerteilung->Pipes.Create<DHWPipe>("t1", "Rohr")->Results = {0.5f, 0.6f, 15};
    twVerteilung->Pumps.Create<DHWPump>("tp", "Pumpe")->Results = {0.5f, 2};
    // A circuit of another kind in the heating list is skipped.
    p.systems->HeatingCircuits.Create("fremd", "fremd");
    p.Call();

    const TPCommonDaten& d = p.D();
    EXPECT_FLOAT_EQ(d.fPufferVolumen, 600);
    EXPECT_FLOAT_EQ(d.fWWSpeicherVolumen, 1000);
    // The free mode starts at 0: the losses leave the generator heat negative.
    EXPECT_FLOAT_EQ(d.Qh_p_g, -90);
    EXPECT_FLOAT_EQ(d.Qtw_p_g, -45);
    // Stores and pipes keep sum and count; circuits and pumps are re-rated with count 1.
    const std::vector<float> x(d.e_Vert_x.begin() + 1, d.e_Vert_x.end());
    const std::vector<float> n(d.e_Vert_n.begin() + 1, d.e_Vert_n.end());
    EXPECT_EQ(x, std::vector<float>({4, 1, 2, 4, 8, 0, 2.5f, 7}));
    EXPECT_EQ(n, std::vector<float>({1, 1, 2, 1, 2, 0, 1, 1}));
    EXPECT_FLOAT_EQ(d.e_Vert_SFP, (4 + 1 + 1 + 4 + 4 + 2.5f + 7) / 7);
}

TEST(RueckgabeAnlagen, TheCircuitTemperatureAndTheMeanOfTheRatings)
{
    struct Fall {
        float temperatur;
        float wert;
    };
    for (const Fall& f : {Fall{55, 1}, Fall{60, 4}, Fall{70, 4}, Fall{75, 7}}) {
        SCOPED_TRACE(f.temperatur);
        TAnlagen p;
        auto* kreis = p.systems->HeatingCircuits.Create<HeatingCircuit>("hk", "Heizkreis");
        kreis->DesignTemperature = f.temperatur;
        kreis->Weight = 2;
        p.Call();
        EXPECT_FLOAT_EQ(p.D().e_Vert_x[4], f.wert);
        EXPECT_FLOAT_EQ(p.D().e_Vert_n[4], 1);
        // One rated index gives no mean.
        EXPECT_FLOAT_EQ(p.D().e_Vert_SFP, 0);
    }
    // Two rated indices of 1 and 4 give 2,5.
    TAnlagen p;
    auto* kreis = p.systems->HeatingCircuits.Create<HeatingCircuit>("hk", "Heizkreis");
    kreis->DesignTemperature = 55;
    kreis->Weight = 1;
    p.heating->Storages.Create<BufferStorage>("puffer", "Puffer")->Results = {1, 300, 2.0f, 0};
    p.Call();
    EXPECT_FLOAT_EQ(p.D().e_Vert_SFP, 2.5f);
}

TEST(RueckgabeAnlagen, VentilationUnitsBecomeCertificateRecords)
{
    TAnlagen p;
    p.Projekt({{"BJKlima", 2015}});
    auto* rlt = p.systems->AirHandlingUnits.Create<AirHandlingGenerationUnit>("rlt", "RLT");
    rlt->Results = {80, 0.02f, 0.01f, 0.5f};
    auto* wohnung = p.systems->VentilationUnits.Create<ResidentialVentilationUnit>("rv", "Wohnung");
    wohnung->Results = {0, 0, 0.011f, 0};
    p.Call();

    const auto& list = p.P().XMLLueftungsanlagenDaten;
    ASSERT_EQ(list.size(), 2u);
    const TLueftungsanlageDaten& a = list[0];
    EXPECT_TRUE(a.FunktionZuluft && a.FunktionAbluft);
    EXPECT_FALSE(a.FunktionUmluft || a.FunktionWasserbefeuchter);
    EXPECT_TRUE(a.FunktionHeizregister);
    EXPECT_FALSE(a.FunktionKuehlregister);  // 0,01 is not above the limit
    EXPECT_TRUE(a.FunktionDampfbefeuchter);
    EXPECT_DOUBLE_EQ(a.Rueckwaermzahl, 50);
    EXPECT_EQ(a.Baujahr, 2015);
    EXPECT_EQ(a.Anzahl, 1);
    EXPECT_EQ(a.EnergietraegerBefeuchtung, 10);
    EXPECT_DOUBLE_EQ(a.Nennvolumenstrom, 0);
    EXPECT_DOUBLE_EQ(list[1].Rueckwaermzahl, 0);
    EXPECT_TRUE(list[1].FunktionKuehlregister);
}

}  // namespace
