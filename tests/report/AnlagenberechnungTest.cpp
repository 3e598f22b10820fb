// The system calculation section of the residential report: the walk over the systems table
// with its group headings and sub-headings, the dispatch by kind, role and subtype, and the
// section on a fixture kernel building. Every number and name here is test data.

#include "AusgabeTestSupport.h"
#include "BerichtKernelFixture.h"

#include "calc/systems/Heizerzeuger.h"
#include "kernel/HeatGenerators.h"
#include "model/Projekttabellen2.h"
#include "platform/os/MOut.h"
#include "model/Referenztabellen.h"
#include "report/WohnBaustein.h"
#include "report/sections/zonen/Anlagenberechnung.h"
#include "report/sections/zonen/Zonen.h"

#include <QFile>

namespace {

// Runs the system calculation section at three levels: the walk with a recording table, the
// look-ups of the residential table, and the whole section on the project's systems table. The
// fixture connects the project document, a navigator that hands out the fixture's kernel building,
// and a form whose document collects the output. A test adds kernel objects, describes them by
// rows with matching numbers, writes, and then reads the paragraphs back as plain lines. The
// project's navigator and the global carrier table are changed for the duration of a test and have
// to be put back afterwards.
QString S(const char* text) { return QString::fromUtf8(text); }

// Stands in for the calculation: a run does nothing, and a request for the kernel building gets
// the same prepared object whatever variant is asked for. Building is null until SetUp assigns it.
class TFixtureCalc : public ICalcNavigator {
public:
    std::shared_ptr<k18599::DIN18599Building> Building;
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
    std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int, bool) const override { return Building; }
};

// Carrier table entry of electricity for a test, restored afterwards.
struct TStrom {
    // Member initialisers run before the constructor body, so this copy holds the entry as it was
    // before the name is changed. The destructor writes it back even if an assertion ends the test
    // early.
    TEnergietraeger alt = Energietraeger()[10];
    TStrom() { Energietraeger()[10].Bezeichung = S("Strom (Test)"); }
    ~TStrom() { Energietraeger()[10] = alt; }
};

// Tests change the building through f. The form reaches that building through the document's
// navigator, while Kontext() takes a view straight from f.
class AnlagenberechnungTest : public TAusgabeProjektTest {
protected:
    TBerichtKernelFixture f;
    TFixtureCalc nav;
    TStrom strom;
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        // Shares ownership of the building rather than copying it, so objects a test adds to f
        // later are visible through the navigator too.
        nav.Building = f.Building;
        doc->SetCalcNavigator(&nav);
        doc->OekoDaten[0].ETRfp[10] = 1.8f;
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(*a);
        a->BausteinVariante = 0;
    }
    void TearDown() override
    {
        // The form was built on the document, so it goes first, while the document and its
        // navigator are still in place.
        a.reset();
        // nav is a member of this fixture and dies with it. The document gets the base class's
        // navigator back before the base TearDown runs, so it keeps no pointer to nav.
        doc->SetCalcNavigator(&calc);
        TAusgabeProjektTest::TearDown();
    }
    TBlockKontext Kontext() { return TBlockKontext{*a, f.View(), {}, 0}; }
    // Paragraphs as they read, a bold paragraph marked "**".
    QStringList Zeilen() const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks) {
            if (b.isTable || b.para.Text().isEmpty()) continue;
            // Starts as false for a paragraph without runs; otherwise the loop over no runs would
            // leave it marked as bold.
            bool fett = !b.para.runs.isEmpty();
            for (const auto& r : b.para.runs) fett = fett && r.fmt.bold;
            out << (fett ? S("**") : QString()) + b.para.Text();
        }
        return out;
    }
    // Unlike id, sbnr and uid are optional: they stay 0 for rows that stand for themselves. A
    // cooling pump needs all three, as in Zeile(4, 4, 3, "37", "", 35, 36) with pump 37, circuit
    // 35 and distribution 36.
    static TAnlagenRechenZeile Zeile(int typ, int funktion, int sub, const char* id, const char* name, int sbnr = 0, int uid = 0)
    {
        TAnlagenRechenZeile z;
        z.Typ = typ, z.Funktion = funktion, z.SubTyp = sub, z.SBNr = sbnr, z.UID = uid;
        z.ID = S(id), z.Bezeichnung = S(name);
        return z;
    }
};

// A recording dispatch table: headings once per kind before its first row (also when the row
// writes nothing), rows in the order kind, role, subtype, the look-ups of each row passed on.
TEST_F(AnlagenberechnungTest, WalkHeadingsOrderAndObjects)
{
    // The entries below write into these lists through references, so the lists must outlive the
    // table.
    QStringList suche, bloecke;
    // Builds an entry for one kind, one role and the SubTyps von to bis, both included: eintrag(1,
    // 1, 1, 2, ...) takes the rows of SubTyp 1 and 2. The title is copied into its function, while
    // the other two functions record the row's ID.
    auto eintrag = [&](int typ, int funktion, int von, int bis, const char* titel) {
        return TAnlagenEintrag{typ, funktion, von, bis, [t = S(titel)](const TAnlagenRechenZeile&) { return t; },
                               [&suche](const TBKGebaeude&, const TAnlagenRechenZeile& z) {
                                   suche << z.ID;
                                   // Finds nothing on purpose. The block is still expected to run,
                                   // so deciding what to do without an object is left to the
                                   // block.
                                   return TAnlagenObjekte{};
                               },
                               [&bloecke](const TBlockKontext& k, const TAnlagenObjekte&, const TAnlagenRechenZeile& z) {
                                   bloecke << z.ID;
                                   // The carriage return ends the paragraph, so each block shows
                                   // up as one line of its own.
                                   k.Ausgabe.TAdd(S("Block ") + z.ID + S("\r"));
                               }};
    };
    // The PV entry has no matching row below. As no PV heading is expected, headings follow the
    // rows and not the table.
    const TAnlagenTabelle tabelle{eintrag(1, 1, 1, 2, "#FKreis: "), eintrag(3, 6, 6, 6, "#FErzeuger: "),
                                  eintrag(5, 6, 1, 1, "#FPV: ")};
    // Deliberately unsorted. Rows 20 and 12 match no entry and write no block, but row 20 still
    // brings up the heading of kind 2, while row 70 of kind 7 brings up nothing. Rows 30 and 31
    // have equal keys and keep their order. The name "E|Db #F" must come out literally, although
    // "#F" at the start of a title is consumed as bold markup.
    const std::vector<TAnlagenRechenZeile> zeilen{
        Zeile(3, 6, 6, "30", "E|Db #F"),   Zeile(1, 1, 2, "11", "Kreis B"), Zeile(2, 1, 2, "20", "ohne Block"),
        Zeile(1, 9, 1, "12", "unbekannt"), Zeile(1, 1, 1, "10", "Kreis A"), Zeile(3, 6, 6, "31", "E2"),
        Zeile(7, 1, 1, "70", "fremd"),
    };
    WriteAnlagenZeilen(Kontext(), zeilen, tabelle);
    const QStringList erwartet{
        S("**Warmwasser"), S("**Kreis: Kreis A"), S("Block 10"), S("**Kreis: Kreis B"), S("Block 11"), S("**Lüftung"),
        S("**Heizung"),    S("**Erzeuger: E|Db #F"), S("Block 30"), S("**Erzeuger: E2"), S("Block 31"),
    };
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
    // Row 11 was passed before row 10 and row 30 before both, so this list shows the sorted order;
    // 12, 20 and 70 are absent because they have no entry.
    EXPECT_EQ(suche, (QStringList{S("10"), S("11"), S("30"), S("31")}));
    EXPECT_EQ(bloecke, suche);

    // No rows: nothing at all.
    a->Doc = TBerichtDokument();
    WriteAnlagenZeilen(Kontext(), {}, tabelle);
    EXPECT_TRUE(Zeilen().isEmpty());
}

// The residential table's look-ups use the identities the transfer gives.
TEST_F(AnlagenberechnungTest, ResidentialLookUpIdentities)
{
    auto& tw = f.TWEinheit(2, "TW-Einheit");
    f.Erzeuger(tw, 'w', 2, 55, "Durchlauferhitzer");
    auto& h = f.Heizeinheit(4, "Heizung");
    f.Erzeuger(h, 'h', 6, 812, "Direkt");
    f.Erzeuger(h, 'h', 12, 813, "Ofen");
    // A unit row (role 2) names the unit by its own ID, so "4" leads to unitH_4. A generator row
    // (role 6) names the generator by its ID and carries the unit in SBNr, so "812" with SBNr 4
    // leads to hgen6_812.
    struct Fall {
        TAnlagenRechenZeile zeile;
        std::string id;
    } faelle[] = {
        {Zeile(1, 6, 2, "55", "", 2), "wgen2_55"},
        {Zeile(1, 2, 1, "2", ""), "unitDHW_2"},
        {Zeile(3, 2, 1, "4", ""), "unitH_4"},
        {Zeile(3, 6, 6, "812", "", 4), "hgen6_812"},
        {Zeile(3, 6, 12, "813", "", 4), "hgen12_813"},
    };
    // The cooling generators of SubTyp 7, 8 and 9 all under "cgen7_".
    auto& kaelte = f.Kaelteeinheit(6, "Kälte");
    f.Erzeuger(kaelte, 'c', 7, 61, "Split");
    const Fall kuehlung[] = {{Zeile(4, 6, 7, "61", "", 6), "cgen7_61"}, {Zeile(4, 6, 8, "61", "", 6), "cgen7_61"},
                             {Zeile(4, 6, 9, "61", "", 6), "cgen7_61"}, {Zeile(4, 2, 1, "6", ""), "unitC_6"}};
    // Taken once and used to the end of the test, although generators, circuits and pumps are
    // added after it. The later look-ups succeed only because the view reads the building as it
    // stands and not a copy.
    const TBKGebaeude g = f.View();
    for (const Fall& c : kuehlung) {
        const TAnlagenEintrag* e = AnlagenEintrag(WohnAnlagenTabelle(), c.zeile);
        ASSERT_TRUE(e && e->Suche) << c.id;
        const TAnlagenObjekte o = e->Suche(g, c.zeile);
        // Stops before o[0] is read: an empty list and an empty first object are both failures of
        // the look-up.
        ASSERT_TRUE(!o.empty() && o[0]) << c.id;
        EXPECT_EQ(o[0].ID(), c.id);
    }
    for (const Fall& c : faelle) {
        const TAnlagenEintrag* e = AnlagenEintrag(WohnAnlagenTabelle(), c.zeile);
        ASSERT_TRUE(e && e->Suche) << c.id;
        const TAnlagenObjekte o = e->Suche(g, c.zeile);
        ASSERT_FALSE(o.empty()) << c.id;
        ASSERT_TRUE(o[0]) << c.id;
        EXPECT_EQ(o[0].ID(), c.id);
    }
    // Heating generators: the prefix the transfer gives the generator of each SubTyp.
    for (const int sub : {1, 27, 2, 17, 18, 3, 4, 7, 24, 26, 11, 23}) {
        const THeizErzeugerArt* art = HeizErzeugerArt(sub);
        ASSERT_TRUE(art) << sub;
        // Numbers such as 907 and 926 keep the cases apart. SubTyps 7 and 26 share one kind
        // number, so a common ID would give both the same identity.
        const int id = 900 + sub;
        f.Erzeuger(h, 'h', art->Nummer, id, "Erzeuger");
        // The temporary string lives to the end of this statement, and Zeile has copied its text
        // into the row by then.
        const TAnlagenRechenZeile z = Zeile(3, 6, sub, std::to_string(id).c_str(), "", 4);
        const TAnlagenEintrag* e = AnlagenEintrag(WohnAnlagenTabelle(), z);
        ASSERT_TRUE(e && e->Suche && e->Block) << sub;
        const TAnlagenObjekte o = e->Suche(g, z);
        ASSERT_TRUE(!o.empty() && o[0]) << sub;
        EXPECT_EQ(o[0].ID(), GeneratorId('h', art->Nummer, id)) << sub;
    }
    // Hot-water CHP; a dwelling's ventilation and cooling; cooling pumps by UID and their own ID.
    f.Erzeuger(tw, 'w', 8, 56, "BHKW");
    f.Luftkreis(31, "Luftkreis");
    f.Lueftungseinheit(32, "Gerät");
    f.Typobjekt("emistypeACH_33");
    f.Typobjekt("emisCType_34");
    auto& rlt = f.RLTKuehlkreis(35, "Kühlregister");
    // The three numbers are those of the matching row: circuit 35 is its SBNr, distribution 36 its
    // UID and pump 37 its ID. The names carry "AC" here, whereas the pump of the room cooling
    // circuit below has none.
    f.Pumpe<k18599::CoolingPump>(f.Verteilung<k18599::CoolingDistribution>(rlt, "cdistAC_36"), "cpumpAC_37");
    auto& raum = f.Kuehlkreis(38, "Raumkühlung", false);
    f.Pumpe<k18599::CoolingPump>(f.Verteilung<k18599::CoolingDistribution>(raum, "cdist_39"), "cpump_40");
    // Only pump 40 gets a type object; the check on the second object further down depends on it.
    f.Typobjekt("cpumpType_40");
    const Fall weitere[] = {
        {Zeile(1, 6, 8, "56", "", 2), "wgen8_56"},         {Zeile(2, 1, 1, "31", ""), "circACH_31"},
        {Zeile(2, 2, 1, "32", ""), "unitAC_32"},           {Zeile(2, 2, 3, "32", ""), "unitAC_32"},
        {Zeile(2, 2, 4, "32", ""), "unitAC_32"},           {Zeile(2, 3, 1, "33", ""), "emistypeACH_33"},
        {Zeile(4, 3, 5, "34", ""), "emisCType_34"},        {Zeile(4, 4, 3, "37", "", 35, 36), "cpumpAC_37"},
        {Zeile(4, 4, 4, "40", "", 38, 39), "cpump_40"},
    };
    for (const Fall& c : weitere) {
        const TAnlagenEintrag* e = AnlagenEintrag(WohnAnlagenTabelle(), c.zeile);
        ASSERT_TRUE(e && e->Suche && e->Block) << c.id;
        const TAnlagenObjekte o = e->Suche(g, c.zeile);
        ASSERT_TRUE(!o.empty() && o[0]) << c.id;
        EXPECT_EQ(o[0].ID(), c.id);
    }
    {
        // Index 8 is the cpump_40 row, the last of the list. A row inserted before it shifts the
        // index.
        const TAnlagenObjekte o = AnlagenEintrag(WohnAnlagenTabelle(), weitere[8].zeile)->Suche(g, weitere[8].zeile);
        ASSERT_EQ(o.size(), 2u);
        EXPECT_EQ(o[1].ID(), "cpumpType_40");
    }
    // Rows outside the table.
    for (const TAnlagenRechenZeile& z : {Zeile(1, 6, 19, "1", ""), Zeile(3, 6, 20, "1", ""), Zeile(3, 3, 4, "1", ""), Zeile(9, 1, 1, "1", "")})
        EXPECT_FALSE(AnlagenEintrag(WohnAnlagenTabelle(), z));
}

// Rows without figures of their own, and on-site electricity the kernel does not hold: an air
// duct says so under its sub-heading; a PV row without a kernel system writes nothing, the walk
// goes on; a ventilation unit of SubTyp 2 writes nothing.
TEST_F(AnlagenberechnungTest, RowsWithoutFiguresAndAbsentElectricity)
{
    // PV is passed first but printed last, as the walk sorts by kind. The ventilation unit comes
    // first within its kind and writes not even a sub-heading, yet the heading "Lüftung" stands,
    // because it is written before the block runs.
    WriteAnlagenZeilen(Kontext(),
                       {Zeile(5, 6, 1, "3", "PV fehlt"), Zeile(2, 4, 1, "7", "Kanal"), Zeile(2, 2, 2, "8", "Gerät"),
                        Zeile(2, 6, 1, "9", "WRG"), Zeile(4, 4, 1, "10", "an RLT")},
                       WohnAnlagenTabelle());
    const QStringList erwartet{
        S("**Lüftung"),       S("**Lüftung Luftkanal: Kanal"),
        S("(keine weiteren Berechnungen)"),
        S("**Lüftung Wärmerückgewinnung: WRG"),
        S("(keine weiteren Berechnungen)"),
        S("**Kühlung"),       S("**Kühlung Verteilung an RLT-Systemeinheit: an RLT"),
        S("(keine weiteren Berechnungen)"),
        S("**Strom aus regenerativer Energie"),
    };
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
}

// The form on the variant's systems table: heating generator rows only give the heating heading,
// their bold sub-headings and blocks, in the order of their SubTyp; the form's view keeps its
// order.
TEST_F(AnlagenberechnungTest, SectionOnTheSystemsTable)
{
    auto& h = f.Heizeinheit(4, "Heizung");
    auto& g = f.Erzeuger(h, 'h', 6, 813, "Direkt", "id_Electrical");
    // Chosen so that the printed figures can be followed: 3000 + 100 gives 3.100 kWh/a final
    // energy, and 3100 times 1.80 gives 5.580 kWh/a primary energy.
    g.Results.HeatingHeat = 3000, g.Results.Losses = 100;
    // The next line dereferences the entry, so a project without tables for variant 0 ends the
    // test here.
    ASSERT_TRUE(doc->PrjTabellen[0]);
    TMemTable& energie = doc->PrjTabellen[0]->EnergieTabelle;
    energie.First();
    // The project may bring rows of its own. They are removed so that the expected lines come from
    // the two rows added below alone.
    while (!energie.IsEmpty())
        energie.Delete();
    // Append opens a new record and Post stores it, so the fields have to be set in between.
    // Columns not named here keep what Append gives them.
    auto row = [&energie](int id, int typ, int funktion, int sub, int sbnr, const char* name) {
        energie.Append();
        energie.FieldByName(S("ID")).SetAsInteger(id);
        energie.FieldByName(S("Typ")).SetAsInteger(typ);
        energie.FieldByName(S("Funktion")).SetAsInteger(funktion);
        energie.FieldByName(S("SubTyp")).SetAsInteger(sub);
        energie.FieldByName(S("SBNr")).SetAsInteger(sbnr);
        energie.FieldByName(S("Bezeichnung")).SetAsString(S(name));
        energie.Post();
    };
    // The worked case: SubTyp 27, ID 812, looked up as "hgen27_812" (its carrier unknown here).
    f.Erzeuger<k18599::Boiler>(h, 'h', 27, 812, "Feststoffkessel", "id_GibtEsNicht").Results.HeatingHeat = 5000;
    // SubTyp 27 is stored before SubTyp 6 although it is printed after it. That makes the sorting
    // visible and leaves ID 812 first in the table for the check at the end.
    row(812, 3, 6, 27, 4, "Kessel");
    row(813, 3, 6, 6, 4, "Elektro-Direktheizung");
    // The form finds the table by name afterwards, so the rows are in place before the tables are
    // attached.
    a->AttachVariantTables(0);
    TMemTable& view = a->Tabelle(S("EnergieTabelle"));
    view.First();
    // Remembered before the section runs. If its sorting were left on the view, First() would then
    // lead to 813 instead of 812.
    const int ersteVorher = view.FieldByName(S("ID")).AsInteger();
    WriteAnlagenberechnung(*a, 0, 42);
    // The sub-headings use the row's name, not the kernel object's: "Elektro-Direktheizung" rather
    // than "Direkt". For the boiler the unknown carrier still allows a final energy of 5.000
    // kWh/a, but its factor and primary energy read "-". The total reads "-" as well, although the
    // electricity part is a plain 0.
    const QStringList erwartet{
        S("**Heizung"),
        S("**Elektro-Heizung: Elektro-Direktheizung"),
        S("vom Erzeuger gedeckte Wärmeenergie Qh,outg:\t3.000 kWh/a"),
        S("Endenergiebedarf Strom Qf:\t3.100 kWh/a"),
        S("Primärenergiefaktor Strom fp:\t1,80"),
        S("Primärenergiebedarf Strom Qp:\t5.580 kWh/a"),
        S("**Heizung Feststoffkessel: Kessel"),
        S("Vorlauftemperatur ϑVA:\t70 °C"),
        S("Rücklauftemperatur ϑRA:\t55 °C"),
        S("Bereitschaftswärmeverlust qB,70:\t0,000"),
        S("Nennwärmeleistung Qn:\t0,0 kW"),
        S("Kesselwirkungsgrad bei Nennleistungηk,Pn:\t0,00"),
        S("Kesselwirkungsgrad bei Teilleistung ηk,Pint:\t0,00"),
        S("tägliche Erzeugungsverluste des Heizkessels Qh,g,v:\t0,0 kWh/d"),
        S("Leistungsaufnahme Hilfsenergie :\t0,000 kW"),
        S("vom Erzeuger gedeckte Wärmeenergie H Qh,outg:\t5.000 kWh/a"),
        S("vom Erzeuger gedeckte Wärmeenergie TW Qw,outg:\t0 kWh/a"),
        S("Erzeugerverluste Qg:\t0 kWh/a"),
        S("Endenergiebedarf unbekannt (brennwertbezogen) Qf:\t5.000 kWh/a"),
        S("Hilfsenergiebedarf Wg:\t0 kWh/a"),
        S("Primärenergiefaktor unbekannt fp:\t-"),
        S("Primärenergiebedarf unbekannt Qp:\t- kWh/a"),
        S("Primärenergiebedarf Strom Qp:\t0 kWh/a"),
        S("Primärenergiebedarf Gesamt Qp:\t- kWh/a"),
    };
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
    view.First();
    EXPECT_EQ(view.FieldByName(S("ID")).AsInteger(), ersteVorher);
}

// The residential report's dispatch reaches the section.
TEST_F(AnlagenberechnungTest, RegisteredForTheForm)
{
    // The look-up of a form needs no project data, so an empty context is enough here.
    TWohnBausteinWriter wg([] { return TBausteinKontext{}; });
    RegisterZonenFormulare(wg);
    const TWohnFormular* form = wg.Formular(ofEnergie);
    ASSERT_TRUE(form);
    // Only the presence of a writer is checked; it is not called.
    EXPECT_TRUE(bool(form->Write));
    EXPECT_FALSE(form->Heading.isEmpty());
}

// The solar row by its UID: 0 the hot-water solar block; the ID of a heating unit's row the
// combined block of that unit; a UID that names no row leaves the row out with a hint, once.
TEST_F(AnlagenberechnungTest, SolarRowByUID)
{
    // Filled by the sink through a reference, so the sink has to be removed before this list goes
    // out of scope.
    QStringList hinweise;
    SetMOutSink([&hinweise](int level, const QString& line) {
        // Messages of other levels pass unrecorded and cannot disturb the comparison with a single
        // hint.
        if (level == moHint) hinweise << line;
    });
    auto& tw = f.TWEinheit(2, "TW");
    f.Erzeuger<k18599::SolarGenerator>(tw, 'w', 4, 20, "Solar TW").AnnualDHWYield = 900;
    auto& h = f.Heizeinheit(4, "Heizung");
    // The combined system lies under the heating unit as kind 5 of group 'h', although its row is
    // a hot-water row of SubTyp 4. The row's UID 4 is what leads from one to the other.
    f.Erzeuger<k18599::SolarGenerator>(h, 'h', 5, 21, "Solar Kombi").AnnualHeatingYield = 700;
    // The last row is needed by the second: UID 4 is resolved through the row of the heating unit
    // with ID "4". UIDs 99 and 98 name no row, so the two orphaned rows differ in ID and UID and
    // share only their name.
    WriteAnlagenZeilen(Kontext(),
                       {Zeile(1, 6, 4, "20", "Solar TW", 2), Zeile(1, 6, 4, "21", "Solar Kombi", 2, 4),
                        Zeile(1, 6, 4, "22", "Solar verwaist", 2, 99), Zeile(1, 6, 4, "23", "Solar verwaist", 2, 98),
                        Zeile(3, 2, 1, "4", "Heizung")},
                       WohnAnlagenTabelle());
    // Ends the capture as soon as the walk is done, before the expectations, so that the sink no
    // longer refers to the local list.
    SetMOutSink({});
    const QStringList z = Zeilen();
    EXPECT_TRUE(z.contains(S("**Warmwasser solare TW-Bereitung: Solar TW")));
    EXPECT_TRUE(z.contains(S("Jahresenergieeintrag Solaranlage für Trinkwassererwärmung Qw,sol:\t900 kWh/a")));
    EXPECT_TRUE(z.contains(S("**Kombi-Solaranlage Heizung und Warmwasser: Solar Kombi")));
    EXPECT_TRUE(z.contains(S("Jahresenergieeintrag Solaranlage für Heizung Qh,sol:\t700 kWh/a")));
    // The left-out rows must leave no trace in the text, not even a sub-heading.
    EXPECT_FALSE(z.join('\n').contains(S("verwaist")));
    // Two rows of one name and no unit: one hint.
    EXPECT_EQ(hinweise, QStringList{S("HINWEIS: Solaranlage \"Solar verwaist\": die zugeordnete Anlage wurde nicht gefunden.")});
}

// A failing kernel read ends the block with the lines written so far and leaves the walk.
TEST_F(AnlagenberechnungTest, FailingReadEndsTheBlockAndTheWalk)
{
    auto& h = f.Heizeinheit(4, "Heizung");
    auto& solar = f.Erzeuger<k18599::SolarGenerator>(h, 'h', 5, 21, "Solar Kombi");
    // Gives the block one line to print before it comes to the type object, so the test can tell
    // lines already written from lines lost.
    solar.CollectorArea.Set(8), solar.CollectorArea.isDefault = false;
    f.Typobjekt<k18599::BoilerType>("hgen5Type_21");  // not a solar type: its pump flag cannot be read
    EXPECT_THROW(WriteAnlagenZeilen(Kontext(),
                                    {Zeile(1, 6, 4, "21", "Solar Kombi", 2, 4), Zeile(3, 2, 1, "4", "Heizung")},
                                    WohnAnlagenTabelle()),
                 EKernelException);
    // The heading "Heizung" is missing although a heating row follows: the exception leaves the
    // walk and no further row is handled. What was written before it stays in the document.
    const QStringList erwartet{S("**Warmwasser"), S("**Kombi-Solaranlage Heizung und Warmwasser: Solar Kombi"),
                               S("Kollektorfläche (Aperturfläche) Ac:\t8,0 m²")};
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
}

// Ventilation and cooling rows with their sub-headings and lines: the unit kinds 1, 3 and 4, the
// warm-air transfer, the cold transfer and a cooling pump found through its UID.
TEST_F(AnlagenberechnungTest, VentilationAndCoolingRows)
{
    // The figures differ from row to row, so a line read from the wrong object shows up in the
    // comparison.
    f.Jahr(f.Luftkreis(31, "Luftkreis"), 1).B = 1500;
    f.Lueftungseinheit(32, "Gerät").Figures.ControlAuxiliary = 12;
    f.Lueftungseinheit(33, "Abluft").Figures.FanAuxiliary = 80;
    f.Typobjekt<k18599::AirEmissionType>("emistypeACH_34").OverallEfficiency = 0.9f;
    f.Typobjekt<k18599::CoolingEmissionType>("emisCType_35").TransferEfficiency = 0.95f;
    auto& raum = f.Kuehlkreis(38, "Raumkühlung", false);
    f.Pumpe<k18599::CoolingPump>(f.Verteilung<k18599::CoolingDistribution>(raum, "cdist_39"), "cpump_40");
    WriteAnlagenZeilen(Kontext(),
                       {Zeile(2, 1, 1, "31", "LK"), Zeile(2, 2, 1, "32", "Zentralgerät"), Zeile(2, 2, 3, "33", "Abluftgerät"),
                        Zeile(2, 3, 1, "34", "Warmluft"), Zeile(4, 3, 5, "35", "Flächenkühlung"), Zeile(4, 1, 1, "36", "Kreis 1"),
                        Zeile(4, 4, 4, "40", "Pumpe", 38, 39)},
                       WohnAnlagenTabelle());
    const QStringList z = Zeilen();
    // Returns the first line below a heading, which is enough to show that the right block ran. A
    // missing heading, or one at the very end, gives an empty string and so fails the comparison.
    auto nach = [&z](const char* kopf) {
        const int i = int(z.indexOf(S(kopf)));
        return i < 0 || i + 1 >= z.size() ? QString() : z[i + 1];
    };
    EXPECT_EQ(nach("**Lüftung Luftkreis: LK"), S("Nutzenergiebedarf Heizen Qrv:\t1.500 kWh/a"));
    EXPECT_EQ(nach("**Lüftung WLA-Systemeinheit: Zu- und Abluftanlage Zentralgerät"),
              S("Zuschlag für Erdreich-Zuluft-Wärmeübertrager fEWÜT:\t0,00"));
    // Reads 0 because only the fan figure of this unit was set; the 80 kWh/a follow in the next
    // line.
    EXPECT_EQ(nach("**Lüftung WLA-Systemeinheit: Abluftanlage Abluftgerät"), S("Hilfsenergiebedarf der Regelung Wrv,Reg:\t0 kWh/a"));
    EXPECT_EQ(nach("**Lüftung Warmluftübergabe: Warmluft"), S("Gesamtnutzungsgrad für die Übergabe im Raum ηrv,ce:\t0,90"));
    EXPECT_EQ(nach("**Kühlung Übergabe Wohnungskühlung: Flächenkühlung"), S("Nutzungsgrad für die Übergabe Kälte im Raum ηrc,ce:\t0,95"));
    EXPECT_TRUE(z.contains(S("**Kühlung Pumpe (direkt): Pumpe")));
    // The exhaust-air unit writes two lines, the central unit eight; a circuit of SubTyp 1 nothing.
    const int abluft = int(z.indexOf(S("**Lüftung WLA-Systemeinheit: Abluftanlage Abluftgerät")));
    EXPECT_EQ(z[abluft + 2], S("Hilfsenergiebedarf der Ventilatoren Wrv:\t80 kWh/a"));
    // Finding the next sub-heading exactly three places on pins the number of the unit's lines to
    // two.
    EXPECT_EQ(z[abluft + 3], S("**Lüftung Warmluftübergabe: Warmluft"));
    EXPECT_FALSE(z.join('\n').contains(S("Kreis 1")));
}

// The section over a systems fixture with a row of every generator block of this file's kinds
// and the dwelling's ventilation and cooling rows, paragraphs and tables, against the dump that
// was read and frozen. TRV_UPDATE_GOLDEN=1 writes the dump anew.
TEST_F(AnlagenberechnungTest, GoldenDumpOfAGeneratorFixture)
{
    // Set in the document's data for variant 0, separately from the carrier table entries changed
    // below.
    doc->OekoDaten[0].ETRfp[2] = 1.1f;
    doc->OekoDaten[0].ETRCO2Faktor[2] = 240;
    // Carriers 2 and 10 of the carrier table for this test, restored afterwards.
    struct TGas {
        // Both entries are copied before the constructor body changes them. Entry 10 already
        // carries the test name from the fixture's TStrom at this point. The local object is
        // destroyed before the fixture, so the two restorations run in reverse order and the
        // original entry comes back last.
        TEnergietraeger alt = Energietraeger()[2], altStrom = Energietraeger()[10];
        TGas()
        {
            Energietraeger()[2].Bezeichung = S("Erdgas (Test)"), Energietraeger()[2].fHsHi = 1.11;
            Energietraeger()[10].fp_Netz = 1.8;
        }
        ~TGas() { Energietraeger()[2] = alt, Energietraeger()[10] = altStrom; }
    } gas;
    auto& h = f.Heizeinheit(4, "Heizung");
    auto& kessel = f.Erzeuger<k18599::Boiler>(h, 'h', 3, 41, "Brennwertkessel", "id_NaturalGas");
    kessel.SetFlowTemperature(55), kessel.SetReturnTemperature(45), kessel.SetStandbyLossQB70(0.011f);
    kessel.SetEfficiencyNominalLoad(0.96f), kessel.SetEfficiencyPartLoad(1.02f);
    kessel.Operation.MeanTemperature = 38.4f, kessel.Operation.DailyLosses = 0.9f, kessel.Operation.AuxiliaryPower = 0.03f;
    kessel.Operation.HeatingHours.fill(500), kessel.Operation.LoadFactor.fill(0.2f), kessel.Operation.InteriorTemperature.fill(19);
    kessel.Results.NominalPower = 14, kessel.Results.HeatingHeat = 9600, kessel.Results.DHWHeat = 2400;
    kessel.Results.Losses = 600, kessel.Results.Auxiliary = 96;
    // Twelve equal months that add up to the annual figures above: 800 to 9600, 200 to 2400, 50 to
    // 600 and 8 to 96. Change both places together to keep tables and totals consistent.
    for (std::size_t m = 0; m < 12; ++m) {
        kessel.Results.MonthlyHeatingHeat[m] = 800, kessel.Results.MonthlyDHWHeat[m] = 200;
        kessel.Results.MonthlyLosses[m] = 50, kessel.Results.MonthlyAuxiliary[m] = 8, kessel.Results.MonthlyRecoverableLosses[m] = 5;
    }
    auto& bhkw = f.Erzeuger<k18599::CHPUnit>(h, 'h', 7, 42, "BHKW", "id_NaturalGas");
    bhkw.SetCoverageShareKappa(0.7f), bhkw.SetPowerToHeatRatio(0.45f), bhkw.SetOverallEfficiency(0.88f), bhkw.SetMicroCHPKind(1);
    bhkw.SetMicroCHPThermalPower(6), bhkw.SetFiringPower(12.5f);
    bhkw.Operation.NetworkEfficiency = 1, bhkw.Operation.Electricity = 5400, bhkw.Operation.PrimaryEnergyFactor = 0.71f;
    bhkw.Operation.GrossToNet = 1.11f;
    bhkw.Operation.HeatingHeat.fill(800), bhkw.Operation.DHWHeat.fill(200);
    // A fuel cell is kept under kind 7 like the CHP unit; its row has SubTyp 26, so its identity
    // is hgen7_43.
    auto& zelle = f.Erzeuger<k18599::CHPUnit>(h, 'h', 7, 43, "Brennstoffzelle", "id_NaturalGas");
    zelle.SetMicroCHPKind(4), zelle.Operation.HeatingHeat.fill(100), zelle.Operation.PrimaryEnergyFactor = 0.9f;
    auto& station = f.Erzeuger<k18599::DistrictHeatingStation>(h, 'h', 11, 44, "Fernwärme", "id_NaturalGas");
    // Filled by position, so a change in the order of the structure's members shifts the values
    // without a message as long as the types convert. The last two members stay empty.
    station.Operation = {0.4f, 0.1f, 0.25f, 90, {}, {}};
    station.Results.NominalPower = 30, station.Results.HeatingHeat = 12000;
    auto& solar = f.Erzeuger<k18599::SolarGenerator>(h, 'h', 5, 45, "Kombi-Solar");
    solar.AnnualHeatingYield = 450, solar.AnnualDHWYield = 1300, solar.AnnualDHWCoverage = 0.6f;
    solar.AnnualHeatingCoverage = 0.05f, solar.CollectorArea.Set(10), solar.CollectorArea.isDefault = false;
    f.Typobjekt<k18599::SolarType>("hgen5Type_45").SolarTypeSwitch = true;
    auto& gwp = f.Erzeuger<k18599::SorptionHeatPump>(h, 'h', 23, 46, "Gaswärmepumpe", "id_NaturalGas");
    // Also filled by position, as are the ventilation unit's figures further down.
    gwp.Operation = {1.3f, 1.15f, 0.01f, 0.2f, 5000, 90, 1000, 20};
    gwp.Results.NominalPower = 11, gwp.Results.HeatingHeat = 6500, gwp.Results.DHWHeat = 1150;
    auto& tw = f.TWEinheit(2, "TW");
    f.Erzeuger<k18599::CHPUnit>(tw, 'w', 8, 47, "TW-BHKW", "id_NaturalGas").Operation.DHWHeat.fill(300);
    f.Jahr(f.Luftkreis(48, "Luftkreis"), 1).B = 1800;
    f.Lueftungseinheit(49, "Zentralgerät").Figures = {1, 0.97f, 1.05f, 1.01f, 8765.4f, 15, 210, 30};
    f.Typobjekt<k18599::CoolingEmissionType>("emisCType_50").TransferEfficiency = 0.93f;
    auto& raum = f.Kuehlkreis(51, "Raumkühlung", false);
    f.Pumpe<k18599::CoolingPump>(f.Verteilung<k18599::CoolingDistribution>(raum, "cdist_52"), "cpump_53")
        .Distribution.DesignCapacity = 4;
    // The row of heating unit 4 stands last but is needed by the combined solar row, whose UID 4
    // refers to it.
    std::vector<TAnlagenRechenZeile> zeilen{
        Zeile(3, 6, 3, "41", "Brennwertkessel", 4),       Zeile(3, 6, 7, "42", "BHKW", 4),
        Zeile(3, 6, 26, "43", "Brennstoffzelle", 4),      Zeile(3, 6, 11, "44", "Fernwärme", 4),
        Zeile(1, 6, 4, "45", "Kombi-Solar", 2, 4),        Zeile(3, 6, 23, "46", "Gaswärmepumpe", 4),
        Zeile(1, 6, 8, "47", "TW-BHKW", 2),               Zeile(2, 1, 1, "48", "Luftkreis"),
        Zeile(2, 2, 1, "49", "Zentralgerät"),             Zeile(4, 3, 6, "50", "Wohnungskühlung"),
        Zeile(4, 4, 4, "53", "Kühlpumpe", 51, 52),        Zeile(3, 2, 1, "4", "Heizung"),
    };
    // The three rows flagged here are the ones named by kernel identity in the function below, for
    // instance "41" as hgen3_41. A generator added to one list belongs in the other too.
    for (TAnlagenRechenZeile& z : zeilen) z.Monatswerte = z.ID == S("41") || z.ID == S("42") || z.ID == S("43");
    TBlockKontext k = Kontext();
    k.MonatswerteVon = [](const std::string& id) { return id == "hgen3_41" || id == "hgen7_42" || id == "hgen7_43"; };
    WriteAnlagenZeilen(k, zeilen, WohnAnlagenTabelle());
    // The dump keeps the order of paragraphs and tables in the document, so a table that moves to
    // another block shows up as a difference.
    QStringList out;
    for (const TDocBlock& b : a->Doc.body.blocks) {
        if (!b.isTable) {
            if (b.para.Text().isEmpty()) continue;
            bool fett = !b.para.runs.isEmpty();
            for (const auto& r : b.para.runs) fett = fett && r.fmt.bold;
            out << (fett ? S("**") : QString()) + b.para.Text();
            continue;
        }
        // The table's name without its random suffix, then its rows.
        out << S("[Tabelle %1, %2 Spalten]").arg(b.table.name.left(b.table.name.lastIndexOf(QLatin1Char('_')))).arg(b.table.ColumnCount());
        // One line per table row: cells are separated by " | " and several paragraphs within a
        // cell by " / ", so the cell structure stays readable in the text file.
        for (const auto& row : b.table.rows) {
            QStringList zellen;
            for (const TDocCell& c : row) {
                QStringList ps;
                for (const TDocParagraph& p : c.paras) ps << p.Text();
                zellen << ps.join(S(" / "));
            }
            out << S("| ") + zellen.join(S(" | "));
        }
    }
    // The final line break is part of the comparison, so an editor that strips it from the golden
    // file makes the test fail.
    const QString dump = out.join(QLatin1Char('\n')) + QLatin1Char('\n');
    const QString goldenFile = QStringLiteral(TRV_TEST_SOURCE_DIR "golden/AnlagenErzeuger.txt");
    // After writing, the test goes on to compare with the file just written, so an update run
    // shows only that writing and reading work. The new dump has to be read by a person before it
    // counts as expected output.
    if (qEnvironmentVariableIsSet("TRV_UPDATE_GOLDEN")) {
        // Limited to this block on purpose: its destructor closes the file and flushes the data
        // before the file is opened again for reading.
        QFile g(goldenFile);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(dump.toUtf8());
    }
    QFile g(goldenFile);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << "TRV_UPDATE_GOLDEN=1 schreibt die Datei";
    // The file was written as raw UTF-8 bytes without text mode, so it is read the same way and
    // line ends are compared as they stand.
    EXPECT_EQ(dump.toStdString(), QString::fromUtf8(g.readAll()).toStdString());
}

}  // namespace
