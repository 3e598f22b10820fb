// The systems diagram: its layout geometry, the content the collector gathers per service (on
// small fixtures and on the systems rows and zones of the two sample projects) and the picture.
// Every kernel quantity here is test data set through the kernel's setters.

#include "report/figures/AnlagenDiagramm.h"

#include "BerichtKernelFixture.h"

#include "kernel/Results.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "model/Projekttabellen2.h"
#include "platform/os/Errors.h"
#include "report/Ausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Decodes the literals of this file as UTF-8, so that expected texts with umlauts such as
// "Lüftung" compare equal to the diagram's strings.
QString S(const char* text) { return QString::fromUtf8(text); }

using namespace anlagendiagramm;

// --- Layout ----------------------------------------------------------------------------------

TEST(AnlagenDiagrammLayout, BoxesLineBoxesAndColumnsGrowByTheirPitches)
{
    // An empty box is 180 high and takes 260 of its column, the other 80 being the gap below it. A
    // line box adds 174 to the box and to the column alike, so a box has to pass its growth on to
    // the column that holds it.
    TEntryColumn col(0);
    TEntryBin* a = col.AddEntry(1, S("a"), {}, {}, {});
    EXPECT_EQ(a->Top, 0);
    EXPECT_EQ(a->Height, 180);
    EXPECT_EQ(col.Height, 260);
    for (int i = 0; i < 3; ++i)
        a->AddSubEntry(10 + i, {}, {}, {});
    // 180 + 3 x 174 and 260 + 3 x 174; line boxes at 180, 354, 528.
    EXPECT_EQ(a->Height, 702);
    EXPECT_EQ(col.Height, 782);
    EXPECT_EQ(a->SubEntrys[0]->Top, 180);
    EXPECT_EQ(a->SubEntrys[1]->Top, 354);
    EXPECT_EQ(a->SubEntrys[2]->Top, 528);
    // A new box starts at the column's current height: 702 for the first box plus the gap of 80
    // gives 782. Boxes added after the line boxes therefore never overlap them.
    TEntryBin* b = col.AddEntry(2, {}, {}, {}, {});
    EXPECT_EQ(b->Top, 782);
    EXPECT_EQ(b->Col, 0);
}

TEST(AnlagenDiagrammLayout, PointsAndArrowLabelsOfTheWorkedGeometry)
{
    // Column 0 holds one box 702 high. In column 1 the target lies below another box, so its top
    // is 260. That makes the expected points depend on the box's own top and not just on its
    // height.
    TEntryColumn c0(0), c1(1);
    TEntryBin* quelle = c0.AddEntry(1, {}, {}, {}, {});
    for (int i = 0; i < 3; ++i)
        quelle->AddSubEntry(i, {}, {}, {});
    c1.AddEntry(9, {}, {}, {}, {});  // the target below one box
    TEntryBin* ziel = c1.AddEntry(2, {}, {}, {}, {});
    // Two arrows to the same target: AddOutput also counts them at the receiving box, and that
    // count is what divides its left edge into input points.
    quelle->AddOutput(ziel, S("1"), S("2"));
    quelle->AddOutput(ziel, {}, {});
    EXPECT_EQ(ziel->NumInputs, 2);
    // Point i of n lies at i/(n+1) of the box height, below the title's 140. For the source: 702 /
    // 3 = 234, so 140 + 234 = 374 and 140 + 468 = 608. For the target: 180 / 3 = 60 per step from
    // its top at 260. Outputs leave at x = 510, the right edge of column 0, and inputs arrive at x
    // = 800, the left edge of column 1.
    struct Fall {
        QPoint ist, soll;
    } faelle[] = {
        {quelle->OutputPoint(1, 2), {510, 374}},
        {quelle->OutputPoint(2, 2), {510, 608}},
        {ziel->InputPoint(1, 2), {800, 260 + 140 + 60}},
        {ziel->InputPoint(2, 2), {800, 260 + 140 + 120}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.ist, f.soll);

    // The labels keep clear of the stroke. On a rising arrow the first sits 5 right of and 5 below
    // the start, the second 10 left of and 31 above the end. On a falling arrow the vertical
    // offsets swap: 200 - 31 = 169 at the start and 374 + 5 = 379 at the end.
    struct Label {
        QPoint von, nach;
        QPointF l1, l2;
    } labels[] = {
        {{510, 374}, {800, 200}, {515, 379}, {790, 169}},  // rising: k = +1
        {{510, 200}, {800, 374}, {515, 169}, {790, 379}},  // falling: k = -1
        {{510, 300}, {800, 300}, {515, 305}, {790, 269}},  // level: as rising
    };
    for (const Label& l : labels) {
        const TPfeilBeschriftung p = PfeilBeschriftung(l.von, l.nach);
        EXPECT_EQ(p.Start, l.l1);
        EXPECT_EQ(p.Ende, l.l2);
    }
}

TEST(AnlagenDiagrammLayout, TitlesAndColours)
{
    EXPECT_EQ(DiagrammTitel(dmHeizung), S("Anlagen-Diagramm Heizung"));
    EXPECT_EQ(DiagrammTitel(dmLueftung), S("Anlagen-Diagramm Lüftung"));
    EXPECT_EQ(DiagrammTitel(dmTrinkwasser), S("Anlagen-Diagramm Trinkwassererwärmung"));
    // Colours are written as 0xAARRGGBB with full alpha. The heating value is therefore RGB 255,
    // 120, 120, which the picture test below reads back from a painted box.
    EXPECT_EQ(DiagrammFarbe(dmHeizung), 0xFFFF7878u);
    EXPECT_EQ(DiagrammFarbe(dmTrinkwasser), 0xFF46FF46u);
    EXPECT_EQ(DiagrammFarbe(dmLueftung), 0xFFFFFF14u);
    EXPECT_EQ(DiagrammFarbe(dmKuehlung), 0xFF7878FFu);
}

// --- The structured dump ---------------------------------------------------------------------

QString Dump(const TAnlagenDiagramm& d)
{
    // Writes the diagram in a fixed order: column by column, the boxes from top to bottom, and for
    // each box its texts, line boxes and arrows. The golden files hold this text, so a change to
    // the format or to the order changes them all.
    QStringList out;
    out << S("Modus %1, Höhe %2").arg(d.Modus).arg(d.Bildhoehe());
    for (int c = 0; c < 3; ++c)
        for (const auto& b : d.Spalte(c).Entrys) {
            // The colour appears as eight hex digits padded with zeros, the energies are rounded
            // to whole numbers. Just numbers go through the chained arg() calls here, so no
            // inserted value can be taken for a later placeholder.
            out << S("[%1] %2 top %3 h %4 #%5 in %6 out %7")
                       .arg(c)
                       .arg(b->ID)
                       .arg(b->Top)
                       .arg(b->Height)
                       .arg(b->Color, 8, 16, QLatin1Char('0'))
                       .arg(b->fEnergyInput, 0, 'f', 0)
                       .arg(b->fEnergyOutput, 0, 'f', 0);
            // The texts are appended with + instead of arg(), since a name containing something
            // like "%1" would otherwise be read as a placeholder.
            out << S("    ") + QStringList{b->Text1, b->Text2, b->Text3, b->Text4}.join(S(" | "));
            for (const auto& s : b->SubEntrys)
                out << S("    - %1 @%2: ").arg(s->ID).arg(s->Top) + QStringList{s->Text1, s->Text2, s->Text3}.join(S(" | "));
            // The target is named by column and ID because an ID alone can occur in several
            // columns. The two labels go in with a single arg() call, which fills both places at
            // once and does not look for placeholders inside the first label.
            for (const TEntryOutput& o : b->Outputs)
                out << S("    -> [%1] %2 \"%3\" \"%4\"").arg(o.Bin->Col).arg(o.Bin->ID).arg(o.strOut1, o.strOut2);
        }
    // The closing newline lets the dumps of several diagrams be appended to one another without
    // joining their last and first lines.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// --- Small fixtures --------------------------------------------------------------------------

TDiagrammZeile Zeile(int id, int typ, int funktion, int subTyp, int sbnr, const char* name)
{
    // The tests use Typ for the service (1 hot water, 2 ventilation, 3 heating, 4 cooling) and
    // Funktion for the role of the row (1 circuit, 2 generation unit, 3 transfer, 4 pipe or pump,
    // 5 storage, 6 generator). SBNr is the ID of the row it belongs to, 0 for units and circuits.
    // The coverage starts at 100 percent; zone, unit link and feeding units are set by the test
    // where it needs them.
    TDiagrammZeile z;
    z.ID = id;
    z.Typ = typ;
    z.Funktion = funktion;
    z.SubTyp = subTyp;
    z.SBNr = sbnr;
    z.Bezeichnung = S(name);
    z.UDeckung = 100;
    return z;
}

// Base for the collector tests. A test puts kernel objects into k and the matching rows and zones
// into q, then calls Collect. The two sides meet through the IDs: a row with ID 10 finds its
// kernel object by that number, so an object left out of k is how a test plays a missing result.
class AnlagenDiagrammInhalt : public ::testing::Test {
protected:
    TBerichtKernelFixture k;
    TDiagrammQuelle q;

    // q shares the building with k and does not take a snapshot, so objects that a test adds to k
    // afterwards are still seen by the collector.
    void SetUp() override { q.Gebaeude = k.Building; }

    // Creates a heated zone in the kernel and lists it in q. Energy 0 of the heating results is
    // the heat the room gets from static heating, energy 1 the part that comes with the air; the
    // diagrams for heating and ventilation each show one of them.
    k18599::P0Zone& Zone(int id, const char* name, float qhRaum, float qhLuft = 0, float qw = 0)
    {
        k18599::P0Zone& z = k.Zone(id, name);
        // The result set has to be in place first: the lines below write into the parts they fetch
        // from it.
        z.SetResults(std::make_unique<k18599::ZoneResults>());
        z.GetResultsParameter().SetIsHeated(true);
        z.GetHeatingResults()->GetEnergy(0).SetB(qhRaum);
        z.GetHeatingResults()->GetEnergy(1).SetB(qhLuft);
        z.GetDHWResults()->GetEnergy().SetB(qw);
        // A zone counts as air-conditioned here just when it has air heating, so a call without
        // qhLuft leaves that flag untouched.
        if (qhLuft > 0)
            z.GetVentilation().GetAirHandlingUnit().SetAirConditioning(1);
        // The order of the Zone calls is the order of the zone boxes, on which the index checks of
        // the tests rely.
        q.Zonen.push_back({id, S(name)});
        return z;
    }
    // Enters the row in both lists of the source. A test that wants to start again with other rows
    // has to clear both, as MissingObjects does.
    void Row(const TDiagrammZeile& z)
    {
        q.Anlagen.push_back(z);
        q.Lookup.push_back(z);
    }
    // Reads q as it stands at the time of the call, so a test can add rows and collect again.
    std::unique_ptr<TAnlagenDiagramm> Collect(int modus) { return CollectDiagram(modus, q); }
};

TEST_F(AnlagenDiagrammInhalt, ResidentialAirHeatingShareSplitsTheZoneBetweenTheDiagrams)
{
    // The need of zone 4 is split without overlap: 3 000 appears in the ventilation diagram and 7
    // 000 in the heating diagram, where it is also the box's energy input.
    q.PrjMode = prjWG;
    Zone(4, "Wohnen", 7000, 3000);
    Zone(5, "Keller", 0);  // no air heating: still in the ventilation diagram
    const auto l = Collect(dmLueftung);
    ASSERT_EQ(l->Spalte(2).Entrys.size(), 2u);
    EXPECT_EQ(l->Spalte(2).Entrys[0]->Text3, S("Qh,b = 3.000 kWh/a"));
    EXPECT_EQ(l->Spalte(2).Entrys[0]->Text4, S("(Heizung über WLA)"));
    EXPECT_EQ(l->Spalte(2).Entrys[1]->Text3, S("Qh,b = 0 kWh/a"));
    const auto h = Collect(dmHeizung);
    ASSERT_EQ(h->Spalte(2).Entrys.size(), 2u);
    EXPECT_EQ(h->Spalte(2).Entrys[0]->Text3, S("Qh,b = 7.000 kWh/a"));
    EXPECT_EQ(h->Spalte(2).Entrys[0]->Text4, S("(statische Heizung)"));
    EXPECT_EQ(h->Spalte(2).Entrys[0]->fEnergyInput, 7000);
}

TEST_F(AnlagenDiagrammInhalt, AZoneWithoutHotWaterHasNoBoxInTheHotWaterDiagram)
{
    Zone(4, "Bad", 100, 0, 800);
    // 0.01 is greater than zero and still gives no box, so the limit for leaving a zone out is not
    // a plain comparison with zero.
    Zone(5, "Lager", 100, 0, 0.01f);
    const auto d = Collect(dmTrinkwasser);
    ASSERT_EQ(d->Spalte(2).Entrys.size(), 1u);
    EXPECT_EQ(d->Spalte(2).Entrys[0]->ID, 4);
    EXPECT_EQ(d->Spalte(2).Entrys[0]->Text3, S("Qw,b = 800 kWh/a"));
}

TEST_F(AnlagenDiagrammInhalt, ArrowsCarryTheUnitsShareOfTheCircuitInput)
{
    Zone(4, "Wohnen", 5000);
    auto& einheit = k.Heizeinheit(10, "Kessel");
    k.Verteilung(einheit, "udistH_10");
    auto& kreis = k.Heizkreis(20, "Heizkreis");
    // The circuit's input is the sum of need, emission loss and distribution loss: 4 000 + 500 +
    // 500 = 5 000. The text Qh,in,d shows it, and the arrow from the unit takes its percentage of
    // it.
    k.Jahr(kreis, 0).B = 4000;
    k.Jahr(kreis, 0).Ce = 500;
    k.Jahr(kreis, 0).D = 500;  // Q_h,in,d = 5 000
    // This circuit exists in the kernel but has no energies. It is fed by the same unit, so its
    // arrow is drawn with an input of 0.
    k.Heizkreis(21, "Heizkreis kalt");
    Row(Zeile(10, 3, 2, 0, 0, "Kessel"));
    TDiagrammZeile c = Zeile(20, 3, 1, 0, 0, "Heizkreis");
    // Slot by slot, EEHID names a feeding unit and EEHD its share in percent. An ID of 0 marks an
    // unused slot. Here unit 10 supplies 60 percent.
    c.EEHID = {10, 0, 0};
    c.EEHD = {60, 0, 0};
    Row(c);
    TDiagrammZeile kalt = c;
    kalt.ID = 21;
    kalt.Bezeichnung = S("Heizkreis kalt");
    Row(kalt);
    // SBNr 20 ties the transfer to circuit 20 and Zone 4 gives the arrow its target. A coverage of
    // 50 means that the circuit supplies half of what the zone needs.
    TDiagrammZeile ue = Zeile(30, 3, 3, 1, 20, "Heizkörper");
    ue.Zone = 4;
    ue.UDeckung = 50;
    Row(ue);
    const auto d = Collect(dmHeizung);
    const TEntryBin& u = *d->Spalte(0).Entrys.at(0);
    // One arrow per fed circuit, in the order of the circuit rows. The first carries 60 percent of
    // 5 000 = 3 000. The second stays unlabelled: an input of 0 gives an empty text and not "0".
    ASSERT_EQ(u.Outputs.size(), 2u);
    EXPECT_EQ(u.Outputs[0].strOut1, S("3.000"));
    EXPECT_EQ(u.Outputs[1].strOut1, QString());  // input 0: no label
    const TEntryBin& k20 = *d->Spalte(1).Entrys.at(0);
    EXPECT_EQ(k20.Text3, S("Qh,b = 4.000 kWh/a"));
    EXPECT_EQ(k20.Text4, S("Qh,in,d = 5.000 kWh/a"));
    ASSERT_EQ(k20.Outputs.size(), 1u);
    EXPECT_EQ(k20.Outputs[0].strOut1, S("2.500"));  // 50 % of the zone's 5 000
    // The transfer is a line box of its circuit; the kernel holds no such emission.
    ASSERT_EQ(k20.SubEntrys.size(), 1u);
    EXPECT_EQ(k20.SubEntrys[0]->Text1, S("Übergabe:"));
    EXPECT_EQ(k20.SubEntrys[0]->Text3, QString());
}

TEST_F(AnlagenDiagrammInhalt, AHeatingCircuitFallsBackOnTheAirHeatingCircuit)
{
    // Row 20 is a heating circuit, but the kernel holds no heating circuit 20, just an air heating
    // circuit with that number. The box then takes its need from there, and from year entry 1
    // instead of entry 0, which is why 1 234 is set at index 1.
    auto* hac = k.Systems->AirHeatingCircuits.Create<k18599::Circuit>("circHAC_20", "WLA-Kreis");
    k.Jahr(*hac, 1).B = 1234;
    Row(Zeile(20, 3, 1, 0, 0, "Kreis für RLT"));
    const auto d = Collect(dmHeizung);
    EXPECT_EQ(d->Spalte(1).Entrys.at(0)->Text3, S("Qh,b = 1.234 kWh/a"));
}

TEST_F(AnlagenDiagrammInhalt, MissingObjects)
{
    // A missing circuit leaves its box without values.
    Row(Zeile(20, 3, 1, 0, 0, "Kreis"));
    // The pipe belongs to the missing circuit. Its line box is drawn nevertheless, with an empty
    // value text, so the structure of the plant stays visible.
    TDiagrammZeile pipe = Zeile(21, 3, 4, 1, 20, "Rohr");
    Row(pipe);
    auto d = Collect(dmHeizung);
    ASSERT_EQ(d->Spalte(1).Entrys.size(), 1u);
    EXPECT_EQ(d->Spalte(1).Entrys[0]->Text3, QString());
    EXPECT_EQ(d->Spalte(1).Entrys[0]->SubEntrys.at(0)->Text3, QString());
    // A generation unit the kernel does not hold stops the diagram.
    Row(Zeile(10, 3, 2, 0, 0, "Kessel"));
    // Unlike a circuit, a generation unit has to exist in the kernel. The source is otherwise the
    // one that was collected without an exception a moment ago, so the new row alone causes this
    // one.
    EXPECT_THROW(Collect(dmHeizung), EKernelException);
    // So does a zone.
    q.Anlagen.clear();
    // Without this the row of unit 10 would still be there and could throw first, and the check
    // would say nothing about the zone.
    q.Lookup.clear();
    q.Zonen.push_back({7, S("Unbekannt")});
    EXPECT_THROW(Collect(dmHeizung), EKernelException);
}

TEST_F(AnlagenDiagrammInhalt, AnAirHeatingTransferLeadsToTheAirHandlingUnit)
{
    q.PrjMode = prjNWG;
    // Zone and air-handling unit share the number 8 and both get a box in the last column. If the
    // arrow's target were looked up by the ID alone, it could end at the zone.
    Zone(8, "Zone mit gleicher Nummer", 100);  // a zone ID equal to the unit's row ID
    auto& rlt = k.RLTEinheit(8, "RLT");
    k.Jahr(rlt, 1).B = 900;
    k.Heizkreis(20, "Kreis");
    Row(Zeile(8, 2, 2, 0, 0, "RLT-Gerät"));
    Row(Zeile(20, 3, 1, 0, 0, "Kreis"));
    // A transfer of subtype 8 supplies an air-handling unit instead of a zone. UID names that
    // unit's row; the zone is left unset.
    TDiagrammZeile ue = Zeile(30, 3, 3, 8, 20, "Heizregister");
    ue.UID = 8;
    Row(ue);
    const auto d = Collect(dmHeizung);
    ASSERT_EQ(d->Spalte(2).Entrys.size(), 2u);
    // The zone's box comes first, the unit's after it. The unit keeps the ventilation colour
    // inside the heating diagram.
    const TEntryBin& unit = *d->Spalte(2).Entrys[1];
    EXPECT_EQ(unit.Text1, S("Erzeugungseinheit RLT:"));
    EXPECT_EQ(unit.Text3, S("Qh,b = 900 kWh/a"));
    EXPECT_EQ(unit.Color, DiagrammFarbe(dmLueftung));
    const TEntryBin& kreis = *d->Spalte(1).Entrys.at(0);
    ASSERT_EQ(kreis.Outputs.size(), 1u);
    // Compares the address of the box, since both candidates carry the ID 8 and a comparison of
    // IDs could not tell them apart.
    EXPECT_EQ(kreis.Outputs[0].Bin, &unit);
    // The label is the unit's heating need, 900, at a coverage of 100 percent. The zone's 100
    // would show here if the arrow had taken the wrong box.
    EXPECT_EQ(kreis.Outputs[0].strOut1, S("900"));
}

TEST_F(AnlagenDiagrammInhalt, TheVentilationDiagramHasNoLabels)
{
    q.PrjMode = prjWG;
    Zone(4, "Wohnen", 7000, 3000);
    // The same wiring as in the heating tests: a unit that feeds a circuit, and a transfer to a
    // zone. In heating such arrows carry values, so the empty labels below come from the service
    // and not from missing links.
    Row(Zeile(10, 2, 2, 0, 0, "Lüftungsgerät"));
    TDiagrammZeile c = Zeile(20, 2, 1, 0, 0, "Luftkreis");
    c.EEHID = {10, 0, 0};
    c.EEHD = {100, 0, 0};
    Row(c);
    TDiagrammZeile ue = Zeile(30, 2, 3, 1, 20, "Zuluft");
    ue.Zone = 4;
    Row(ue);
    const auto d = Collect(dmLueftung);
    // These sizes are asserted before the loop, which would otherwise index into empty columns or
    // pass without having looked at an arrow.
    ASSERT_EQ(d->Spalte(0).Entrys.size(), 1u);
    ASSERT_EQ(d->Spalte(1).Entrys.size(), 1u);
    ASSERT_EQ(d->Spalte(0).Entrys[0]->Outputs.size(), 1u);
    ASSERT_EQ(d->Spalte(1).Entrys[0]->Outputs.size(), 1u);
    for (int c = 0; c < 2; ++c)
        for (const TEntryOutput& o : d->Spalte(c).Entrys[0]->Outputs)
            EXPECT_TRUE(o.strOut1.isEmpty() && o.strOut2.isEmpty());
}

TEST_F(AnlagenDiagrammInhalt, UnitComponentsAndGenerators)
{
    // The kernel objects are found by names that end in the row's ID, here pipeHV_11 and hstor_12;
    // the generator is created with its type letter, subtype 8 and ID 13. The losses and the heat
    // differ, so a value shown in the wrong line box would be noticed.
    auto& einheit = k.Heizeinheit(10, "Einheit");
    auto& verteilung = k.Verteilung<k18599::HeatingDistribution>(einheit, "udistH_10");
    k.Rohr<k18599::HeatingPipe>(verteilung, "pipeHV_11").Results.LossEnergy = 321;
    k.Speicher(einheit, "hstor_12").Results.LossEnergy = 45;
    k.Erzeuger(einheit, 'h', 8, 13).Results.HeatingHeat = 12345;
    Row(Zeile(10, 3, 2, 0, 0, "Einheit"));
    Row(Zeile(11, 3, 4, 1, 10, "Verteilleitung"));
    Row(Zeile(12, 3, 5, 1, 10, "Puffer"));
    Row(Zeile(13, 3, 6, 8, 10, "Brennwertkessel"));
    Row(Zeile(14, 3, 6, 8, 10, "Kessel ohne Kernobjekt"));
    const auto d = Collect(dmHeizung);
    const TEntryBin& u = *d->Spalte(0).Entrys.at(0);
    EXPECT_EQ(u.Text1, S("Erzeugungseiheit:"));
    // Four component rows belong to the unit, but there are three line boxes: generator 14 has no
    // kernel object and is left out. A pipe of a missing circuit is treated differently and keeps
    // an empty box, see MissingObjects.
    ASSERT_EQ(u.SubEntrys.size(), 3u);
    EXPECT_EQ(u.SubEntrys[0]->Text1, S("Verteilung"));
    EXPECT_EQ(u.SubEntrys[0]->Text3, S("Qh,d = 321 kWh/a"));
    EXPECT_EQ(u.SubEntrys[1]->Text3, S("Qh,s = 45 kWh/a"));
    EXPECT_EQ(u.SubEntrys[2]->Text3, S("Qh,outg = 12.345 kWh/a"));
}

// A calculation that fills the heating chain but no result sets: the circuit shows the chain's
// year sums and the unit the heat of its generators.
TEST_F(AnlagenDiagrammInhalt, EmptyResultSetsFallBackOnTheHeatingChain)
{
    auto& einheit = k.Heizeinheit(10, "Kessel");
    k.Erzeuger(einheit, 'h', 8, 11).Results.HeatingHeat = 2500;
    k.Erzeuger(einheit, 'h', 5, 12).Results.HeatingHeat = 500;
    auto& kreis = k.Heizkreis(20, "Heizkreis");
    // The monthly arrays stand in for the missing year values. The need is the emission input less
    // the emission loss, 1 200 - 200 = 1 000.
    kreis.EmissionInput[0] = 1200;
    kreis.EmissionLoss[0] = 200;
    // The first and the last month are filled, so the expected 2 000 = 1 300 + 700 comes out right
    // just when the sum runs over the whole year.
    kreis.Demand[0] = 1300;
    kreis.Demand[11] = 700;
    Row(Zeile(10, 3, 2, 0, 0, "Kessel"));
    Row(Zeile(20, 3, 1, 0, 0, "Heizkreis"));
    const auto d = Collect(dmHeizung);
    // The unit has no year result either and shows the heat of its two generators, 2 500 + 500 = 3
    // 000.
    EXPECT_EQ(d->Spalte(0).Entrys.at(0)->Text3, S("Qh,out = 3.000 kWh/a"));
    EXPECT_EQ(d->Spalte(1).Entrys.at(0)->Text3, S("Qh,b = 1.000 kWh/a"));
    EXPECT_EQ(d->Spalte(1).Entrys.at(0)->Text4, S("Qh,in,d = 2.000 kWh/a"));
}

// --- Rendering -------------------------------------------------------------------------------

TEST_F(AnlagenDiagrammInhalt, AnEmptyVariantIsTheTitleAlone)
{
    // Without a building there is nothing to collect, and the picture shrinks to the title strip,
    // 140 pixels high at the full width of 2 100.
    q.Gebaeude.reset();
    const auto d = Collect(dmHeizung);
    const QImage img = RenderDiagram(*d, S("Liberation Sans"));
    EXPECT_EQ(img.size(), QSize(2100, 140));
    // The title's ink lies in the upper middle; the rest is white.
    int ink = 0, aussen = 0;
    // Pixels darker than mid-grey count as ink, so the pale edges of smoothed letters count
    // neither as title nor as stray marks.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                (x > 500 && x < 1500 && y < 80 ? ink : aussen)++;
    EXPECT_GT(ink, 500);
    EXPECT_EQ(aussen, 0);
}

// Mean absolute difference of two pictures per channel (0 to 255); pictures of other sizes
// differ by 255.
double Abstand(const QImage& a, const QImage& b)
{
    // Has to come first, as the loops below walk both pictures with the measurements of the first.
    if (a.size() != b.size())
        return 255;
    // Brings both pictures to 32 bits per pixel, so that a row can be read as QRgb whatever format
    // the picture was painted in or loaded with.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            sum += std::abs(qRed(p[c]) - qRed(q[c])) + std::abs(qGreen(p[c]) - qGreen(q[c])) +
                   std::abs(qBlue(p[c]) - qBlue(q[c]));
    }
    // The mean is taken over three channels per pixel. If red alone were off by 9 everywhere, the
    // result would be 3. The pictures must not be empty, since the divisor is their number of
    // pixels.
    return sum / (3.0 * x.width() * x.height());
}

TEST_F(AnlagenDiagrammInhalt, TheHeatingPictureMatchesTheStoredOne)
{
    Zone(4, "Wohnen", 5000);
    Zone(5, "Bad", 1200);
    auto& einheit = k.Heizeinheit(10, "Gas-Brennwert");
    k.Verteilung<k18599::HeatingDistribution>(einheit, "udistH_10");
    k.Jahr(einheit, 0).B = 6500;
    k.Erzeuger(einheit, 'h', 8, 13).Results.HeatingHeat = 6500;
    auto& kreis = k.Heizkreis(20, "Heizkreis 55/45");
    k.Jahr(kreis, 0).B = 6200;
    k.Jahr(kreis, 0).D = 300;
    Row(Zeile(10, 3, 2, 0, 0, "Gas-Brennwert"));
    Row(Zeile(13, 3, 6, 8, 10, "Brennwertkessel"));
    TDiagrammZeile c = Zeile(20, 3, 1, 0, 0, "Heizkreis 55/45");
    c.EEHID = {10, 0, 0};
    c.EEHD = {100, 0, 0};
    Row(c);
    // One radiator per zone, both on circuit 20, which gives the circuit two line boxes and two
    // arrows.
    for (int z : {4, 5}) {
        TDiagrammZeile ue = Zeile(30 + z, 3, 3, 1, 20, z == 4 ? "Heizkörper Wohnen" : "Heizkörper Bad");
        ue.Zone = z;
        Row(ue);
    }
    const auto d = Collect(dmHeizung);
    const QImage img = RenderDiagram(*d, S("Liberation Sans"));
    // Column 1 holds the circuit with two line boxes: 180 + 2 x 174 + 80, and the title's 140.
    EXPECT_EQ(img.size(), QSize(2100, 140 + 608));
    // A box's fill is the service colour, a line box's the white over it.
    EXPECT_EQ(img.pixel(10 + 250, 140 + 170), qRgb(255, 120, 120));
    const QString file = S(TRV_TEST_SOURCE_DIR "golden/AnlagenDiagrammHeizung.png");
    // With the variable set, the picture is stored first and then read back and compared like any
    // other, so a run that updates it also checks that the file can be loaded.
    if (qEnvironmentVariableIsSet("TRV_UPDATE_GOLDEN"))
        ASSERT_TRUE(img.save(file));
    QImage stored(file);
    ASSERT_FALSE(stored.isNull()) << "TRV_UPDATE_GOLDEN=1 schreibt die Datei";
    // The two pictures may differ by 1.5 of 255 levels on average. The check below shows that this
    // tolerance is still narrow enough to notice a changed colour.
    EXPECT_LT(Abstand(img, stored), 1.5);
    // A picture that differs (another service) is told apart.
    d->Modus = dmKuehlung;
    for (int c2 = 0; c2 < 3; ++c2)
        for (auto& b : d->Spalte(c2).Entrys) {
            // InputCount is put back to 0 before a diagram is painted again, as the arrows should
            // meet the same input points as the first time. The boxes also need their new colour
            // here: they carry their own, and changing Modus does not reach them.
            b->InputCount = 0;
            b->Color = DiagrammFarbe(dmKuehlung);
        }
    EXPECT_GT(Abstand(RenderDiagram(*d, S("Liberation Sans")), stored), 1.5);
}

// Painted in bands of any height, on the worker pool, the picture is the one painted at once,
// byte for byte: the seams cut boxes, texts and the arrows' long slanting strokes.
TEST_F(AnlagenDiagrammInhalt, BandsPaintThePixelsOfOnePass)
{
    for (int z = 1; z <= 6; ++z)
        Zone(z, "Zone", 1000.0f * z);
    // Three units with the IDs 100, 110 and 120. Their names are wider than a box, so clipped text
    // is among the things that the seams cut.
    for (int u = 0; u < 3; ++u) {
        const int id = 100 + 10 * u;
        auto& einheit = k.Heizeinheit(id, "Einheit");
        k.Verteilung<k18599::HeatingDistribution>(einheit, "udistH_" + std::to_string(id));
        k.Jahr(einheit, 0).B = 5000;
        Row(Zeile(id, 3, 2, 0, 0, "Einheit mit einer Bezeichnung, die über den Rand der Box hinausgeht"));
    }
    for (int c = 0; c < 5; ++c) {
        const int id = 500 + 10 * c;
        auto& kreis = k.Heizkreis(id, "Kreis");
        k.Jahr(kreis, 0).B = 3000;
        TDiagrammZeile z = Zeile(id, 3, 1, 0, 0, "Kreis");
        // Each circuit is fed by two different units, at 60 and 40 percent. Circuit 0 takes units
        // 100 and 120, circuit 1 takes 110 and 100, which makes the arrows cross and slant at
        // different angles.
        z.EEHID = {100 + 10 * (c % 3), 100 + 10 * ((c + 2) % 3), 0};
        z.EEHD = {60, 40, 0};
        Row(z);
        for (int t = 0; t < 2; ++t) {
            TDiagrammZeile ue = Zeile(id + 1 + t, 3, 3, 1, id, "Heizkörper");
            // Spreads the two radiators of a circuit over zones that lie three apart: circuit 0
            // reaches zones 1 and 4, circuit 1 zones 3 and 6, circuit 2 zones 5 and 2. All six
            // zones are supplied, and the arrows run up as well as down.
            ue.Zone = 1 + (c * 2 + t * 3) % 6;
            Row(ue);
        }
    }
    const auto d = Collect(dmHeizung);
    // Paints the same diagram with a given band height. InputCount is cleared first, because the
    // runs can match just when each begins from the same state.
    auto malen = [&](int band) {
        for (int c = 0; c < 3; ++c)
            for (auto& b : d->Spalte(c).Entrys)
                b->InputCount = 0;
        return RenderDiagram(*d, S("Liberation Sans"), band);
    };
    // A band as high as the picture is the single pass that serves as reference. The five circuits
    // with two line boxes make the picture 140 + 5 x 608 = 3 180 high, so the band heights below
    // produce several seams each.
    const QImage einmal = malen(d->Bildhoehe());
    ASSERT_GT(einmal.height(), 2000);
    // A band height of 1 puts a seam between all rows. 37, 300 and 512 do not divide 3 180, so the
    // last band is shorter than the others.
    for (int band : {1, 37, 300, 512}) {
        const QImage baender = malen(band);
        ASSERT_EQ(baender.size(), einmal.size()) << band;
        int zeilen = 0;
        // Compares the four bytes per pixel of the visible width, not the row's possible padding.
        // Counting the differing rows tells on failure whether one seam or the whole picture is
        // affected.
        for (int y = 0; y < einmal.height(); ++y)
            zeilen += std::memcmp(einmal.constScanLine(y), baender.constScanLine(y), std::size_t(einmal.width()) * 4) != 0;
        EXPECT_EQ(zeilen, 0) << "Bänder zu " << band << " Zeilen";
    }
    // The arrows have ink: a slanting stroke between the columns.
    int schwarz = 0;
    // x = 655 is the middle of the gap between the columns, which runs from 510 to 800. No box
    // reaches it, so dark pixels there belong to the arrows; without this check, bands that leave
    // the arrows out everywhere would pass.
    for (int y = 0; y < einmal.height(); ++y)
        schwarz += qGray(einmal.pixel(655, y)) < 64;
    EXPECT_GT(schwarz, 0);
}

// A diagram taller than a page's text goes into the report in pieces as high as it, 17 cm wide,
// whose pixels are those of the whole picture: no picture is taller than a page (nor, for it,
// larger than an image reader takes).
TEST_F(AnlagenDiagrammInhalt, ATallDiagramGoesInPiecesAsHighAsThePage)
{
    // Twenty circuits with one line box each are 434 high with their gaps, which gives 20 x 434 +
    // 140 = 8 820 pixels, more than two pages can hold.
    for (int z = 1; z <= 20; ++z)
        Zone(z, "Zone", 1000.0f * z);
    for (int c = 0; c < 20; ++c) {
        const int id = 500 + 10 * c;
        auto& kreis = k.Heizkreis(id, "Kreis");
        k.Jahr(kreis, 0).B = 3000;
        Row(Zeile(id, 3, 1, 0, 0, "Kreis"));
        TDiagrammZeile ue = Zeile(id + 1, 3, 3, 1, id, "Heizkörper");
        ue.Zone = 1 + c;
        Row(ue);
    }
    auto d = Collect(dmHeizung);
    const int hoehe = d->Bildhoehe();
    // Puts the input counters back to 0; needed before each further painting of the same diagram,
    // here before the pieces and before the report.
    auto neu = [&] {
        for (int c = 0; c < 3; ++c)
            for (auto& b : d->Spalte(c).Entrys)
                b->InputCount = 0;
    };
    const QImage ganz = RenderDiagram(*d, S("Liberation Sans"));
    neu();
    const std::vector<QImage> stuecke = RenderDiagramPieces(*d, S("Liberation Sans"), 1000, 300);
    // Rounded up: 8 820 rows in pieces of 1 000 give nine, the last one 820 high.
    ASSERT_EQ(int(stuecke.size()), (hoehe + 999) / 1000);
    int y = 0;
    // y runs on across the pieces while r starts again in each, so a row that is repeated or
    // dropped at a cut shifts all later comparisons and is noticed.
    for (const QImage& st : stuecke) {
        ASSERT_EQ(st.width(), ganz.width());
        for (int r = 0; r < st.height(); ++r, ++y)
            ASSERT_EQ(std::memcmp(st.constScanLine(r), ganz.constScanLine(y), std::size_t(st.width()) * 4), 0) << "Zeile " << y;
    }
    EXPECT_EQ(y, hoehe);

    // In the report: A4 with its margins leaves 14 822 twips of text, some 3 230 pixels of the
    // 2 100 pixels printed 17 cm wide.
    neu();
    TProjektDokument doc(prjWG, QDir::tempPath(), QString());
    TfrmAusgabe a(amBericht, doc, QString(), S("Probe"), outWP, 0);
    // The height of the text area in twips: the page less its upper and lower margins.
    const int seite = a.Doc.page.height - a.Doc.page.top - a.Doc.page.bottom;
    // Converts that height to picture pixels at 2 100 pixels per 17 cm, about 3 230. Twice that is
    // 6 460, less than 8 820, and three times is more, hence the three pictures expected below.
    // Should the page or the layout change, this stops the test before the count misleads.
    ASSERT_GT(hoehe, 2 * seite * 2100 / TfrmAusgabe::CMtoTWIPS(17)) << "the diagram must need three pieces";
    WriteDiagramPictures(a, *d);
    int pixel = 0, bilder = 0;
    for (const TDocBlock& b : a.Doc.body.blocks)
        for (const TDocRun& r : b.para.runs)
            if (r.kind == rkPicture) {
                ++bilder;
                const QImage bild = QImage::fromData(r.picture);
                EXPECT_EQ(bild.width(), 2100);
                EXPECT_EQ(r.picWidth, TfrmAusgabe::CMtoTWIPS(17));
                EXPECT_LE(r.picHeight, seite);
                pixel += bild.height();
            }
    EXPECT_EQ(bilder, 3);
    // The heights of the pictures add up to the diagram's, so the division into pages neither
    // loses rows nor repeats them.
    EXPECT_EQ(pixel, hoehe);
}

// --- The sample projects ---------------------------------------------------------------------

class TSampleCalc : public ICalcNavigator {
public:
    std::shared_ptr<k18599::DIN18599Building> Building;
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
    std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int, bool) const override { return Building; }
};

// Kernel objects for every zone and systems row of the sample, named as the kernel input names
// them, with invented quantities drawn from the IDs.
void Kernelobjekte(TBerichtKernelFixture& k, const TDiagrammQuelle& q, bool wohnbau)
{
    // The pattern by ID gives mixed cases: odd zones are air-conditioned and get air heating, even
    // ones are cooled, and those divisible by three have no hot water. Zone 5 gets 5 000 of room
    // heat, 1 250 by air, 1 500 for hot water and no cooling.
    for (const TDiagrammZone& z : q.Zonen) {
        k18599::P0Zone& zone = k.Zone(z.ID, z.Bezeichnung.toStdString());
        zone.SetResults(std::make_unique<k18599::ZoneResults>());
        zone.GetResultsParameter().SetIsHeated(true);
        zone.GetHeatingResults()->GetEnergy(0).SetB(1000.0f * z.ID);
        zone.GetHeatingResults()->GetEnergy(1).SetB(z.ID % 2 ? 250.0f * z.ID : 0.0f);
        zone.GetDHWResults()->GetEnergy().SetB(z.ID % 3 ? 300.0f * z.ID : 0.0f);
        zone.GetCoolingResults()->GetEnergy(0).SetB(z.ID % 2 ? 0.0f : 120.0f * z.ID);
        if (z.ID % 2)
            zone.GetVentilation().GetAirHandlingUnit().SetAirConditioning(1);
        if (z.ID % 2 == 0)
            zone.GetResultsParameter().SetIsCooled(true);
    }
    // Different for each ID and part, so that a value taken from the wrong row or process shows in
    // the dump: ID 9001, part 2 gives 900 100 + 20 = 900 120.
    auto wert = [](int id, int teil) { return float(100 * id + 10 * teil); };
    // Filled in the first pass and used in the second, because a component can only be attached
    // once its unit or circuit exists, and the order of the rows does not promise that. The
    // pointers do not own anything; the objects belong to the kernel data in k.
    std::map<int, k18599::GenerationUnit*> units;
    std::map<int, k18599::Circuit*> kreise;
    for (const TDiagrammZeile& r : q.Lookup) {
        const std::string nr = std::to_string(r.ID);
        k18599::GenerationUnit* u = nullptr;
        k18599::Circuit* c = nullptr;
        if (r.Funktion == 2) {
            switch (r.Typ) {
            // Hot water and heating units also get a distribution, to which the second pass
            // attaches pipes and pumps. Ventilation and cooling units get none here.
            case 1: u = &k.TWEinheit(r.ID, {}); k.Verteilung(*u, "udistDHW_" + nr); break;
            // Residential and non-residential buildings use different kernel classes for the
            // ventilation unit. The cast gives both branches of the conditional the common base
            // type.
            case 2: u = wohnbau ? static_cast<k18599::GenerationUnit*>(&k.Lueftungseinheit(r.ID, {})) : &k.RLTEinheit(r.ID, {}); break;
            case 3: u = &k.Heizeinheit(r.ID, {}); k.Verteilung(*u, "udistH_" + nr); break;
            case 4: u = &k.Kaelteeinheit(r.ID, {}); break;
            default: break;
            }
            if (u) {
                for (int p = 0; p < 3; ++p) {
                    k.Jahr(*u, p).B = wert(r.ID, p);
                    // Five more than the need, so that the dump tells which of the two values a
                    // text was taken from.
                    k.Jahr(*u, p).Outg = wert(r.ID, p) + 5;
                }
                units[r.ID] = u;
            }
        } else if (r.Funktion == 1) {
            switch (r.Typ) {
            case 1: c = &k.TWKreis(r.ID, {}); k.Verteilung(*c, "distDHW_" + nr); break;
            case 2: c = wohnbau ? static_cast<k18599::Circuit*>(&k.Luftkreis(r.ID, {})) : &k.RLTLuftkreis(r.ID, {}); break;
            case 3: c = &k.Heizkreis(r.ID, {}); k.Verteilung(*c, "distH_" + nr); break;
            case 4: c = &k.Kuehlkreis(r.ID, {}, wohnbau); break;
            default: break;
            }
            if (c) {
                for (int p = 0; p < 3; ++p) {
                    k.Jahr(*c, p).B = wert(r.ID, p);
                    k.Jahr(*c, p).D = 50;
                }
                kreise[r.ID] = c;
            }
        }
    }
    for (const TDiagrammZeile& r : q.Lookup) {
        const std::string nr = std::to_string(r.ID);
        // SBNr is looked up among the units first and then among the circuits. Units and circuits
        // themselves have an SBNr of 0 in the added rows and match neither.
        if (auto it = units.find(r.SBNr); it != units.end()) {
            k18599::GenerationUnit& u = *it->second;
            if (r.Funktion == 6 && r.Typ == 4) {
                // Cooling generators are a class of their own and hold their output directly,
                // while the others keep heating and hot-water heat in Results.
                k.Erzeuger<k18599::CoolingGenerator>(u, 'c', r.SubTyp, r.ID).ColdOutput = wert(r.ID, 1);
            } else if (r.Funktion == 6) {
                k18599::Generator& g = k.Erzeuger(u, r.Typ == 1 ? 'w' : 'h', r.SubTyp, r.ID);
                g.Results.HeatingHeat = wert(r.ID, 1);
                g.Results.DHWHeat = wert(r.ID, 2);
            } else if (r.Funktion == 5) {
                k.Speicher(u, (r.Typ == 1 ? "wstor_" : "hstor_") + nr).Results.LossEnergy = 77;
            } else if (r.Funktion == 4 && u.Distributions.Count() > 0) {
                k18599::Distribution& d = *u.Distributions.Item(0);
                // SubTyp 1 to 3 selects the pipe name, so the index is SubTyp - 1 and the range
                // check must stay in front of it. A heating pipe of subtype 1 with ID 9004 becomes
                // pipeHV_9004. Subtype 4 is a pump.
                static const char* const tw[] = {"pipeDHWV_", "pipeDHWS_", "pipeDHWA_"};
                static const char* const h[] = {"pipeHV_", "pipeHS_", "pipeHA_"};
                if (r.SubTyp >= 1 && r.SubTyp <= 3)
                    k.Rohr(d, (r.Typ == 1 ? tw : h)[r.SubTyp - 1] + nr).Results.LossEnergy = 33;
                else if (r.SubTyp == 4)
                    k.Pumpe(d, (r.Typ == 1 ? "pumpDHW_" : "pumpH_") + nr);
            }
        } else if (auto ct = kreise.find(r.SBNr); ct != kreise.end()) {
            k18599::Circuit& c = *ct->second;
            if (r.Funktion == 3 && r.Typ == 3)
                k.Uebergabe(c, "emisH" + std::to_string(r.SubTyp) + "_" + nr);
            else if (r.Funktion == 3 && r.Typ == 4)
                k.Uebergabe(c, "emisC_" + nr);
            else if (r.Funktion == 4 && c.Distributions.Count() > 0) {
                k18599::Distribution& d = *c.Distributions.Item(0);
                static const char* const tw[] = {"pipeDHWV_", "pipeDHWS_", "pipeDHWA_"};
                static const char* const h[] = {"pipeHV_", "pipeHS_", "pipeHA_"};
                // Circuits get pipes but no pump objects here, and their pipe loss of 22 differs
                // from the 33 of the units' pipes.
                if (r.SubTyp >= 1 && r.SubTyp <= 3)
                    k.Rohr(d, (r.Typ == 1 ? tw : h)[r.SubTyp - 1] + nr).Results.LossEnergy = 22;
            }
        }
    }
}

// The systems rows the test adds to a sample (test data): per service a generation unit with
// its components, a circuit fed by it and transfers to every zone; heating has a second unit
// that shares the circuit, the boiler also heats the water, and the school's air-handling unit
// takes a heating register and a cooling coil.
void AnlagenZeilen(TProjektDokument& doc, const std::vector<TDiagrammZone>& zonen, bool nwg)
{
    TMemTable& t = doc.PrjTabellen[0]->EnergieTabelle;
    // Appends one row and posts it. The fields in extra are set between Append and Post, because
    // Post completes the record.
    auto add = [&t](int id, int typ, int funktion, int subTyp, int sbnr, const char* name,
                    std::initializer_list<std::pair<const char*, QVariant>> extra = {}) {
        t.Append();
        t.FieldByName(S("ID")).SetAsInteger(id);
        t.FieldByName(S("Typ")).SetAsInteger(typ);
        t.FieldByName(S("Funktion")).SetAsInteger(funktion);
        t.FieldByName(S("SubTyp")).SetAsInteger(subTyp);
        t.FieldByName(S("SBNr")).SetAsInteger(sbnr);
        t.FieldByName(S("Bezeichnung")).SetAsString(S(name));
        for (const auto& [f, v] : extra)
            t.FieldByName(S(f)).SetValue(v);
        t.Post();
    };
    add(9001, 3, 2, 0, 0, "Wärmeerzeugung");
    // UID 9040 links the boiler to the hot-water unit that is added further down; the link is a
    // number, so the order of the rows does not matter.
    add(9002, 3, 6, 8, 9001, "Brennwertkessel", {{"UID", 9040}});
    add(9003, 3, 5, 1, 9001, "Pufferspeicher");
    add(9004, 3, 4, 1, 9001, "Verteilung Erzeuger");
    add(9005, 3, 4, 4, 9001, "Pumpe Erzeuger");
    // The shares of the two units add up to 100 percent: 70 from 9001 and 30 from 9020.
    add(9010, 3, 1, 0, 0, "Heizkreis", {{"EEH1ID", 9001}, {"EEH1D", 70.0}, {"EEH2ID", 9020}, {"EEH2D", 30.0}});
    add(9011, 3, 4, 1, 9010, "Verteilleitung");
    add(9012, 3, 4, 4, 9010, "Heizungspumpe");
    add(9020, 3, 2, 0, 0, "Wärmepumpe");
    add(9021, 3, 6, 24, 9020, "Luft/Wasser-Wärmepumpe");
    add(9040, 1, 2, 0, 0, "Trinkwassererwärmung");
    add(9041, 1, 6, 5, 9040, "Elektro-Durchlauferhitzer");
    add(9042, 1, 5, 1, 9040, "Trinkwasserspeicher");
    add(9043, 1, 4, 1, 9040, "Verteilung TW-Erzeuger");
    add(9050, 1, 1, 0, 0, "TW-Kreis", {{"EEH1ID", 9040}, {"EEH1D", 100.0}});
    add(9051, 1, 4, 2, 9050, "Steigleitung");
    add(9060, 2, 2, 0, 0, nwg ? "RLT-Anlage" : "Lüftungsgerät");
    add(9061, 2, 1, 0, 0, "Luftkreis", {{"EEH1ID", 9060}, {"EEH1D", 100.0}});
    add(9070, 4, 2, 0, 0, "Kälteerzeugung");
    add(9071, 4, 6, 1, 9070, "Kompressionskälte");
    add(9072, 4, 1, 0, 0, "Kaltwasserkreis", {{"EEH1ID", 9070}, {"EEH1D", 100.0}});
    // Incremented before use, so the first zone gets the rows 9101 to 9104 and the next one 9105
    // to 9108.
    int id = 9100;
    for (const TDiagrammZone& z : zonen) {
        add(++id, 3, 3, 1, 9010, "Heizkörper", {{"Zone", z.ID}, {"UDeckung", 100}});
        add(++id, 1, 3, 1, 9050, "Zapfstelle", {{"Zone", z.ID}});
        add(++id, 2, 3, 1, 9061, "Zuluft", {{"Zone", z.ID}});
        // The cooled ceiling covers half of the zone's need, so the cooling diagram also shows a
        // coverage below 100.
        add(++id, 4, 3, 2, 9072, "Kühldecke", {{"Zone", z.ID}, {"UDeckung", 50}});
    }
    if (nwg) {
        // These two transfers name the air-handling unit 9060 through UID and have no zone; they
        // exist for the non-residential project alone.
        add(++id, 3, 3, 8, 9010, "Heizregister", {{"UID", 9060}});
        add(++id, 4, 3, 1, 9072, "Kühlregister", {{"UID", 9060}});
    }
}

// Opens a copy of a sample project, adds the test's systems rows, fills the kernel for them and
// compares the dump of all four diagrams with the stored text.
void Golden(const char* projekt, const char* golden)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.path() + S("/Probe.prj");
    ASSERT_TRUE(QFile::copy(S(TRV_FIXTURE_DIR "projects/") + S(projekt), file));
    // The copy takes over the permissions of the fixture, which may be read-only, so write access
    // is set explicitly before the project is opened.
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TOffenesProjekt open = OpenProjekt(file);
    ASSERT_TRUE(open.doc);
    TProjektDokument& doc = *open.doc;
    TSampleCalc calc;
    TBerichtKernelFixture k;
    calc.Building = k.Building;
    // Has to be set before the source is read, which takes its building from the navigator; the
    // comparison with k.Building below checks that.
    doc.SetCalcNavigator(&calc);
    // The source is read once for the zones alone, as the added transfers need their IDs, and
    // again afterwards so that it includes the new rows.
    AnlagenZeilen(doc, DiagrammQuelle(doc, 0).Zonen, doc.PrjMode == prjNWG);
    TDiagrammQuelle q = DiagrammQuelle(doc, 0);
    ASSERT_GT(q.Anlagen.size(), 20u) << projekt;
    ASSERT_FALSE(q.Zonen.empty()) << projekt;
    ASSERT_EQ(q.Gebaeude, k.Building);
    // The kernel objects must be complete before the first diagram is collected, since a unit or
    // zone without one throws.
    Kernelobjekte(k, q, doc.PrjMode != prjNWG);
    QString dump;
    // The order of the services is part of the stored file.
    for (int modus : {dmTrinkwasser, dmLueftung, dmHeizung, dmKuehlung}) {
        const auto d = CollectDiagram(modus, doc, 0);
        dump += Dump(*d);
        // Every diagram of the sample draws.
        EXPECT_EQ(RenderDiagram(*d, S("Liberation Sans")).height(), d->Bildhoehe());
    }
    // The navigator is a local object that is destroyed before the document, so the document must
    // let go of it first.
    doc.SetCalcNavigator(nullptr);
    const QString goldenFile = S(TRV_TEST_SOURCE_DIR "golden/") + S(golden);
    if (qEnvironmentVariableIsSet("TRV_UPDATE_GOLDEN")) {
        // This file object lives in the inner block, so the file is closed and written out before
        // it is opened again for reading below.
        QFile g(goldenFile);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(dump.toUtf8());
    }
    QFile g(goldenFile);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << "TRV_UPDATE_GOLDEN=1 schreibt die Datei";
    EXPECT_EQ(dump, QString::fromUtf8(g.readAll()));
}

// The four diagrams of the sample house's and the sample school's own systems rows and zones
// over the tests' kernel data, against the dumps that were read and frozen. The school's dump was
// frozen again when its master data got real entries (direct-electric heating of its three zones
// instead of synthetic rows), so that it calculates.
TEST(AnlagenDiagrammProben, GoldenDumpOfTheSampleHouse) { Golden("wohnhaus.prj", "AnlagenDiagrammWohnhaus.txt"); }
TEST(AnlagenDiagrammProben, GoldenDumpOfTheSampleSchool) { Golden("schule.prj", "AnlagenDiagrammSchule.txt"); }

// The form: the picture 17 cm wide, or the note when the variant was not calculated.
TEST(AnlagenDiagrammFormular, InsertsThePictureOrSaysTheVariantIsNotCalculated)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.path() + S("/Probe.prj");
    ASSERT_TRUE(QFile::copy(S(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file));
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TOffenesProjekt open = OpenProjekt(file);
    ASSERT_TRUE(open.doc);
    TProjektDokument& doc = *open.doc;
    {
        // No navigator is set yet, so there is no kernel building, and the form writes the
        // sentence instead of a picture.
        TfrmAusgabe a(amBericht, doc, QString(), S("Probe"), outWP, 0);
        WriteTechChart(a, dmHeizung, 0);
        EXPECT_TRUE(a.Doc.PlainText().contains(S("Die Variante ist nicht berechnet: das Anlagen-Diagramm liegt nicht vor.")));
    }
    TSampleCalc calc;
    TBerichtKernelFixture k;
    calc.Building = k.Building;
    doc.SetCalcNavigator(&calc);
    // The sample's own rows are used as they are, without the added ones. The last argument is
    // true because the sample is a residential building.
    Kernelobjekte(k, DiagrammQuelle(doc, 0), true);
    // A new output, so that the picture count does not include anything from the first call.
    TfrmAusgabe a(amBericht, doc, QString(), S("Probe"), outWP, 0);
    WriteTechChart(a, dmHeizung, 0);
    doc.SetCalcNavigator(nullptr);
    int bilder = 0;
    for (const TDocBlock& b : a.Doc.body.blocks)
        for (const TDocRun& r : b.para.runs)
            if (r.kind == rkPicture) {
                ++bilder;
                EXPECT_EQ(r.picWidth, TfrmAusgabe::CMtoTWIPS(17));
                EXPECT_EQ(QImage::fromData(r.picture).width(), 2100);
            }
    // One picture: this diagram fits on a page and is not divided.
    EXPECT_EQ(bilder, 1);
}

}  // namespace
