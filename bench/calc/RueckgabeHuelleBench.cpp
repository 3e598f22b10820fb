// The read-back of the systems, the energy carriers and the envelope of a non-residential
// variant with 50 zones, 3 000 elements, 1 000 windows and 200 systems objects. Goal: under 5 ms.

#include "BenchZeilen.h"

#include "calc/KernelSchritt.h"
#include "calc/Pipeline.h"
#include "kernel/DHW.h"
#include "kernel/HeatGenerators.h"
#include "kernel/Heating.h"
#include "kernel/Objects.h"
#include "kernel/Ventilation.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"

#include <benchmark/benchmark.h>

namespace {

using namespace k18599;

std::shared_ptr<BuildingSystems> Systems(TPPersistentData& data)
{
    auto s = std::make_shared<BuildingSystems>();
    // 20 heating units of two generators and a buffer, 20 hot-water units of a generator and a
    // store, 50 heating circuits and 10 hot-water circuits of two pipes and a pump each, and 10
    // ventilation units: 200 objects.
    for (int i = 0; i < 20; ++i) {
        auto* h = s->HeatingUnits.Create<HeatingUnit>("unitH_" + std::to_string(i), "H");
        h->Delivered.fill(100);
        for (int g = 0; g < 2; ++g) {
            const std::string id = "gen_" + std::to_string(i * 2 + g);
            Generator* gen = h->Generators.Create<Boiler>(id, id);
            gen->ObjectID = id;
            gen->Results = {20, 500, 100, 0.5f, 0.5f, "3"};
            THeizanlageDaten rec;
            rec.strObjectID = QString::fromStdString(id);
            data.XMLHeizanlagenDaten.push_back(rec);
        }
        h->Storages.Create<BufferStorage>("buf_" + std::to_string(i), "B")->Results = {1, 300, 1.5f, 100};
        auto* w = s->DHWUnits.Create<DHWUnit>("unitDHW_" + std::to_string(i), "W");
        w->Delivered = 1000;
        const std::string id = "dhw_" + std::to_string(i);
        w->Generators.Create<Generator>(id, id)->Results.DHWHeat = 300;
        TWarmwasseranlageDaten rec;
        rec.strObjectID = QString::fromStdString(id);
        data.XMLWarmwasseranlagenDaten.push_back(rec);
        w->Storages.Create<DHWStorage>("st_" + std::to_string(i), "S")->Results = {1, 500, 2.0f, 80};
    }
    for (int i = 0; i < 60; ++i) {
        const std::string id = std::to_string(i);
        Circuit* c = i < 50 ? static_cast<Circuit*>(s->HeatingCircuits.Create<HeatingCircuit>("hc_" + id, "K"))
                            : s->DHWCircuits.Create("dc_" + id, "K");
        if (auto* hc = dynamic_cast<HeatingCircuit*>(c)) {
            hc->DesignTemperature = 60;
            hc->Weight = 1;
        }
        Distribution* d = c->Distributions.Create("d_" + id, "V");
        d->Pipes.Create("p1_" + id, "R")->Results = {0.8f, 0.2f, 10};
        d->Pipes.Create("p2_" + id, "R")->Results = {0.5f, 0.5f, 10};
        d->Pumps.Create("pu_" + id, "P")->Results = {0.3f, 1};
    }
    for (int i = 0; i < 10; ++i)
        s->AirHandlingUnits.Create<AirHandlingGenerationUnit>("ahu_" + std::to_string(i), "L")->Results = {1, 1, 0, 0};
    return s;
}

void Carriers(DIN18599Building& b)
{
    EnergyResults& e = b.GetEnergyResults();
    for (const char* id : {"id_Electrical", "id_NaturalGas", "id_FuelOil", "id_WoodPellets", "id_HeatPlant_Fossil"}) {
        EnergyCarrierResult* c = e.AddEnergyCarrier(id);
        c->SetCO2Factor(200);
        c->SetPrimaryEnergyFactor(1.1f);
        for (int m = 0; m < 12; ++m)
            c->GetTotals().Total().SetMonth(m, 100);
        c->GetTotals().Total().SetAnnual(1200);
        c->GetByUse().SetTotal(1200);
        c->GetByUse().SetHeatingWithAux(900);
        c->GetByUse().SetHeating(800);
        auto line = std::make_unique<GEGCarrierLine>();
        line->SetCarrierID(id);
        line->SetTotal(1200);
        line->SetHeating(900);
        line->SetLighting(100);
        b.GetResultsGEG().GetNonResidential().CarrierLines().Add(std::move(line));
    }
}

void ReadBackSystemsCarriersEnvelope(benchmark::State& state)
{
    constexpr int zones = 50, elementsPerZone = 60, windowsPerZone = 20;
    TProjektDokument doc(prjNWG, AppPaths().TempDir, QString());
    doc.NewProject();
    doc.Modus = modeGEG;
    TPrjTables2& t = *doc.PrjTabellen[0];
    TPPersistentData& data = doc.PPersistentData[0];
    TMemTable typen{QStringLiteral("BauteilTypTabelle")};
    typen.SetFields(TReferenzTabellen::Schema(QStringLiteral("BauteilTypTabelle")));
    typen.Open();
    Row(typen, {{"Nr.", 1}, {"Bauteiltyp", QStringLiteral("Außenwand")}, {"fkSFP", 1.0}});
    Row(t.CalcFAufbauTabelle, {{"ID", 7}, {"Bauteilname", QStringLiteral("Zweifach")}, {"Ug", 1.1}, {"G", 0.6}, {"tD65", 0.7}});

    DIN18599Building b;
    b.AddWindowType("wt", "Zweifach")->SetU(1.3f);
    b.SetSystems(Systems(data));
    Carriers(b);
    int id = 1000;
    for (int i = 0; i < zones; ++i) {
        const int zoneId = 10 + i;
        TPZDaten18599 record;
        record.ID = zoneId;
        data.ZDaten.push_back(record);
        P0Zone* zone = b.AddZone("z_" + std::to_string(zoneId), "Zone");
        auto results = std::make_unique<ZoneResults>();
        results->Zone.GetTransmission().SetHWB(5);
        for (int m = 0; m < 12; ++m) {
            zone->GetResultsParameter().GetUsageDays().SetMonth(m, 20);
            results->Zone.GetMonthlyBalances()->Item(m).GetUsageDay().SetInsideTemperature(20);
        }
        zone->GetResultsParameter().SetIsHeated(true);
        zone->SetResults(std::move(results));
        for (int e = 0; e < elementsPerZone; ++e) {
            const int elementId = id++;
            P2ConstructionElement* element = zone->AddConstructionElement("b_" + std::to_string(elementId), "Wand");
            element->SetInfoText(std::to_string(elementId) + ";1");
            element->SetArea(10);
            auto r = std::make_unique<ElementResults>();
            r->Parameter.SetU(0.3f);
            r->Parameter.SetFx(1);
            r->Transmission.SetH1(3.5f + 0.001f * float(elementId));
            r->Transmission.SetH2(3);
            r->ThermalBridge.SetKind(1);
            r->ThermalBridge.SetHWB(0.1f);
            element->SetResults(std::move(r));
            TBTDaten bt;
            bt.ID = elementId;
            data.BTRechnung.push_back(bt);
            if (e < windowsPerZone) {
                const int windowId = id++;
                Row(t.CalcFensterTabelle, {{"ID", windowId}, {"Bauteilname", "Fenster"}, {"Flaeche", 2.0}, {"FTyp", 1}, {"AufbauID", 7}});
                P0Window* w = element->AddWindow("f_" + std::to_string(windowId), "Fenster");
                w->SetWindowTypeID("wt");
                w->SetInfoText(std::to_string(windowId) + ";0");
                w->SetArea(2);
            }
        }
    }
    data.ZCount = std::uint16_t(zones);
    const std::size_t heating = data.XMLHeizanlagenDaten.size(), dhw = data.XMLWarmwasseranlagenDaten.size();
    std::string failure;
    float af = 0;
    for (auto _ : state) {
        doc.PResultsData[0] = TPCommonDaten{};
        doc.OekoDaten[0] = TOekoDaten{};
        ClearOrder(doc, 0);
        data.XMLLueftungsanlagenDaten.clear();
        data.XMLHeizanlagenDaten.resize(heating);
        data.XMLWarmwasseranlagenDaten.resize(dhw);
        TRueckgabe r{doc, 0, b, nullptr, nullptr, &typen};
        try {
            RueckgabeAnlagen(r);
            RueckgabeEnergietraeger(r);
            RueckgabeHuelle(r);
        } catch (const std::exception& x) {
            failure = x.what();
        }
        benchmark::DoNotOptimize(&doc.PResultsData[0]);
        benchmark::ClobberMemory();
        af = doc.PResultsData[0].Af;
    }
    if (!failure.empty() || af != 2.0f * zones * windowsPerZone || doc.zugID[20] == 0 ||
        data.XMLLueftungsanlagenDaten.size() != 10)
        state.SkipWithError(("the read-back did not run as set up: " + failure).c_str());
}

}  // namespace

BENCHMARK(ReadBackSystemsCarriersEnvelope)->Unit(benchmark::kMillisecond);
