// The systems step in the pipeline of the reference box: a variant without systems rows is
// refused and stays dirty; with rows the step empties and rebuilds the systems side and its
// description, tells the user which rows are not yet transferred and the kernel calculates.

#include "BoxPipelineFixture.h"

#include <gtest/gtest.h>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

using TBoxMitTechnik = TBoxPipeline;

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
        EXPECT_EQ(lists.HBerechnung, (QStringList{Q("@:H;k;001;10"), Q("@:H;U;001;11"), Q("@:H;E;003;57")}));
        EXPECT_EQ(lists.TWBerechnung, (QStringList{Q("@:T;k;001;12"), Q("@:T;U;001;13")}));
        EXPECT_EQ(p.doc.PResultsData[0].MaxHKTemp, 1);
    }
    EXPECT_GT(p.steps->Gebaeude.Building(0).GetNetEnergyResults().Heating().Annual(), 0);
}
