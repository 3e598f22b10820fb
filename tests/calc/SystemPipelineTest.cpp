// The systems step in the pipeline of the reference box: a variant without systems rows is
// refused and stays dirty; with rows the step empties and rebuilds the systems side and its
// description, tells the user which rows are not yet transferred and the kernel calculates.

#include "BoxFixture.h"
#include "T1Kernel.h"

#include "calc/EventHandler.h"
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
    p.Technik(56, 3, 2, 1, "Erzeugungseinheit");
    p.Technik(57, 3, 6, 6, "Elektroheizung", 56);
    p.Technik(10, 3, 1, 1, "Heizkreis");
    p.Technik(12, 1, 1, 1, "TW-Kreis");
    // Every circuit has its emitter, or the checks before the kernel stop the run.
    p.Technik(11, 3, 3, 1, "Heizkörper", 10);
    p.Technik(13, 1, 3, 1, "Zapfstelle", 12);
    for (int run = 0; run < 2; ++run) {
        p.Run();
        EXPECT_FALSE(p.doc.VarIsDirty[0]) << p.messages.join(Q("\n")).toStdString();
        EXPECT_EQ(p.messages.filter(Q("FEHLER")), QStringList());
        EXPECT_EQ(p.messages.filter(Q("noch nicht in die Berechnung")).size(), 1);
        const TBerechnungsListen& lists = p.steps->Beschreibung[0];
        EXPECT_EQ(lists.HBerechnung,
                  (QStringList{Q("@:H;k;001;10"), Q("@:H;g;001;56"), Q("@:H;U;001;11"), U("#FElektro-Heizung: Elektroheizung"),
                               Q("Erzeuger liegt in Zone: "), U("Energieträger:\tStrom"), Q("- dezentral"), QString(),
                               Q("@:H;E;006;57")}));
        EXPECT_EQ(lists.TWBerechnung, (QStringList{Q("@:T;k;001;12"), Q("@:T;U;001;13")}));
        EXPECT_EQ(p.doc.PResultsData[0].MaxHKTemp, 1);
    }
    EXPECT_GT(p.steps->Gebaeude.Building(0).GetNetEnergyResults().Heating().Annual(), 0);
}
