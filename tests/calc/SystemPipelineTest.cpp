// The systems step in the pipeline of the reference box: a variant without systems rows is
// refused and stays dirty; with rows the step empties and rebuilds the systems side and its
// description, tells the user which rows are not yet transferred and the kernel calculates.

#include "BoxFixture.h"
#include "T1Kernel.h"

#include "calc/EventHandler.h"
#include "calc/KernelTabellen.h"
#include "calc/PipelineSchritte.h"

#include <gtest/gtest.h>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

struct TBoxMitTechnik : TBox {
    TBoxMitTechnik() : kernel(T1Kernel())
    {
        auto made = std::make_unique<TPipelineSchritte>(
            doc, [] { return nullptr; }, [this] { return kernel.get(); }, [this] { return &events; });
        made->BauteilTypen = &typen;
        steps = made.get();
        pipeline = std::make_unique<TCalcPipeline>(doc, std::move(made));
        doc.SetCalcNavigator(pipeline.get());
        token = kernel->m_EventHandling->Connect(events);
        // No family fills the zones' coverage yet; the box's zone counts as supplied.
        steps->VorKernelrechnung = [this](int aVar) { CoverDemands(doc, aVar); };
        // The tests give the box their own systems rows.
        TMemTable& t = Tables().EnergieTabelle;
        t.First();
        while (!t.IsEmpty())
            t.Delete();
    }
    ~TBoxMitTechnik() { kernel->m_EventHandling->Disconnect(token); }

    void Run()
    {
        messages.clear();
        doc.VarIsDirty[0] = true;
        pipeline->CalcProjekt_Navigator(0, calcAll, false, calcLCANone);
    }
    void Technik(int id, int typ, int funktion, int subTyp, const char* name, int sbNr = 0)
    {
        TMemTable& t = Tables().EnergieTabelle;
        t.Append();
        t.FieldByName(Q("ID")).SetAsInteger(id);
        if (sbNr)
            t.FieldByName(Q("SBNr")).SetAsInteger(sbNr);
        t.FieldByName(Q("Typ")).SetAsInteger(typ);
        t.FieldByName(Q("Funktion")).SetAsInteger(funktion);
        t.FieldByName(Q("SubTyp")).SetAsInteger(subTyp);
        t.FieldByName(Q("Bezeichnung")).SetAsString(U(name));
        t.Post();
    }

    std::unique_ptr<TKernelWrappers> kernel;
    TEventHandler events;
    TPipelineSchritte* steps = nullptr;
    std::unique_ptr<TCalcPipeline> pipeline;
    int32_t token = 0;
};

}  // namespace

TEST(SystemPipeline, AVariantWithoutSystemsIsRefusedAndStaysDirty)
{
    TBoxMitTechnik p;
    p.Run();
    EXPECT_TRUE(p.doc.VarIsDirty[0]);
    EXPECT_TRUE(p.messages.contains(Q("3FEHLER: Es wurde noch keine Technik eingegeben."))) << p.messages.join(Q("\n")).toStdString();
}

TEST(SystemPipeline, AFullRunRebuildsTheSystemsDescriptionAndCalculates)
{
    TBoxMitTechnik p;
    p.Technik(57, 3, 6, 3, "Brennwertkessel");
    p.Technik(10, 3, 1, 1, "Heizkreis");
    // Every circuit has its emitter, or the checks before the kernel stop the run.
    p.Technik(11, 3, 3, 1, "Heizkörper", 10);
    for (int run = 0; run < 2; ++run) {
        p.Run();
        EXPECT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
        EXPECT_EQ(p.messages.filter(Q("FEHLER")), QStringList());
        EXPECT_EQ(p.messages.filter(Q("noch nicht in die Berechnung")).size(), 1);
        const TBerechnungsListen& lists = p.steps->Beschreibung[0];
        EXPECT_EQ(lists.HBerechnung, (QStringList{Q("@:H;k;001;10"), Q("@:H;U;001;11"), Q("@:H;E;003;57")}));
        EXPECT_EQ(lists.TWBerechnung, QStringList());
        EXPECT_EQ(p.doc.PResultsData[0].MaxHKTemp, 1);
    }
    EXPECT_GT(p.steps->Gebaeude.Building(0).GetNetEnergyResults().Heating().Annual(), 0);
}

TEST(SystemPipeline, TheHotWaterOfTheBoxFromItsRowsToPrimaryEnergy)
{
    // Fixture rows: 12 kWh/(m²a) of hot water in dwellings, the store at 60 °C in a 20 °C room.
    const char* const gains =
        "[DHW]\nGAIN1=100\nGAIN2=100\nGAIN3=100\nGAIN4=100\nGAIN5=100\nGAIN6=100\nGAIN7=%1\nGAIN8=100\n"
        "GAIN9=100\nGAIN10=100\nGAIN11=100\nGAIN12=100\n";
    for (const auto& [july, primary] : {std::pair{100, 2433.6}, std::pair{250, 2230.80}}) {
        TBoxMitTechnik p;
        const auto tables = LoadKernelTables(QStringLiteral(TRV_FIXTURE_DIR "kernel/tww/"));
        k18599::MethodParameters& parameters = *p.kernel->m_KernelNavigator->GetMethodParameters();
        parameters.DHWDemand = tables->DHWDemand;
        parameters.DHWStorage = tables->DHWStorage;
        TMemTable& t = p.Tables().EnergieTabelle;
        const auto row = [&](int id, int typ, int funktion, int subTyp, const char* name, TFieldValues values) {
            p.Technik(id, typ, funktion, subTyp, name);
            t.Locate(Q("ID"), id);
            TBox::Set(t, values);
        };
        row(2, 1, 2, 1, "Einheit", {});
        row(10, 1, 1, 1, "Kreis", {{"I1", 1}, {"EEH1ID", 2}, {"EEH1D", 100.0}});
        row(11, 1, 3, 1, "Zapfstellen", {{"SBNr", 10}, {"Zone", p.zone}, {"UDeckung", 100.0}});
        row(12, 1, 5, 2, "Speicher", {{"SBNr", 2}, {"W1", 300.0}, {"W4", 200.0}, {"W2", 1.8}, {"Zone", 3}});
        row(13, 1, 6, 2, "Durchlauferhitzer", {{"SBNr", 2}, {"I1", 1}, {"Zone", 3}});
        QString pumpHours;
        for (int m = 1; m <= 12; ++m)
            pumpHours += Q("M%1=100\n").arg(m);
        row(14, 1, 6, 4, "Solar",
            {{"SBNr", 2}, {"UseWPData", true}, {"WPData", QString::fromLatin1(gains).arg(july)}, {"W3", 40.0},
             {"W4", 1.0}, {"MonthlyValuesList", Q("[W4]\n") + pumpHours}});
        p.Run();
        EXPECT_EQ(p.messages.filter(Q("FEHLER")), QStringList());
        EXPECT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
        EXPECT_NEAR(p.steps->Gebaeude.Building(0).GetPrimaryEnergyResults().Total(), primary, 0.1);
    }
}
