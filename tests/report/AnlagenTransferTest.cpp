// The system calculation's look-ups against the systems transfer: heating generator rows that the
// program's own handlers transfer are found by the dispatch's recipes, and their blocks read the
// kernel objects the transfer created. Rows and values are test data.

#include "HeizerzeugerFixture.h"

#include "calc/BerichtKernel.h"
#include "calc/KernelIds.h"
#include "report/Ausgabe.h"
#include "report/sections/zonen/Anlagenberechnung.h"

#include <gtest/gtest.h>

namespace {

TEST(AnlagenTransfer, HeatingGeneratorRecipesFindWhatTheTransferCreates)
{
    struct Fall {
        int sub;
        TSystemFelder felder;
    } faelle[] = {
        {1, {{"Energie", 2}}},
        {2, {{"Energie", 2}}},
        {3, {{"Energie", 2}, {"I3", 1}}},
        {4, {{"Energie", 12}, {"I3", 1}}},
        {17, {{"Energie", 2}, {"I1", 1}, {"Baujahr", 2010}}},
        {18, {{"Energie", 2}, {"I1", 1}, {"Baujahr", 2010}}},
        {27, {{"Energie", 11}}},
        {6, {{"Energie", 10}}},
        {7, {{"Energie", 2}, {"W1", 1.0}}},
        {24, {{"Energie", 2}, {"I1", 2}, {"B1", true}}},
        {26, {{"Energie", 2}}},
        {11, {{"Energie", 8}}},
        {23, {{"Energie", 2}}},
    };
    for (const Fall& c : faelle) {
        THeizProjekt p;
        p.Unit(10);
        p.Generator(20, c.sub, c.felder, QStringLiteral("Erzeuger"));
        // A micro-CHP system and a fuel cell need a peak-load boiler.
        if (c.sub == 24 || c.sub == 26) p.Generator(21, 3, {{"Energie", 2}});
        ASSERT_EQ(p.Failure(1), QString()) << c.sub;
        // The report's view of the transferred building (the project owns both).
        auto systems = std::shared_ptr<k18599::BuildingSystems>(&p.systems, [](k18599::BuildingSystems*) {});
        p.building.SetSystems(systems);
        const TBKGebaeude g(std::shared_ptr<const k18599::DIN18599Building>(&p.building, [](const k18599::DIN18599Building*) {}));
        TAnlagenRechenZeile z;
        z.Typ = 3, z.Funktion = 6, z.SubTyp = c.sub, z.SBNr = 10, z.ID = QStringLiteral("20");
        const TAnlagenEintrag* e = AnlagenEintrag(WohnAnlagenTabelle(), z);
        ASSERT_TRUE(e && e->Suche && e->Block) << c.sub;
        const TAnlagenObjekte o = e->Suche(g, z);
        ASSERT_TRUE(!o.empty() && o[0]) << c.sub;
        EXPECT_EQ(o[0].ID(), GeneratorId('h', HeizErzeugerArt(c.sub)->Nummer, 20)) << c.sub;
        TfrmAusgabe a(amBericht, p.doc, QString(), QString(), outWP, 1);
        a.BausteinVariante = 1;
        const TBlockKontext k{a, g, {}, 1};
        EXPECT_NO_THROW(e->Block(k, o, z)) << c.sub;
        EXPECT_FALSE(a.Doc.body.blocks.isEmpty()) << c.sub;
    }
}

}  // namespace
