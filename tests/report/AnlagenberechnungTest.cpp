// The system calculation section of the residential report: the walk over the systems table
// with its group headings and sub-headings, the dispatch by kind, role and subtype, and the
// section on a fixture kernel building. Every number and name here is test data.

#include "AusgabeTestSupport.h"
#include "BerichtKernelFixture.h"

#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "report/WohnBaustein.h"
#include "report/sections/zonen/Anlagenberechnung.h"
#include "report/sections/zonen/Zonen.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

class TFixtureCalc : public ICalcNavigator {
public:
    std::shared_ptr<k18599::DIN18599Building> Building;
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
    std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int, bool) const override { return Building; }
};

// Carrier table entry of electricity for a test, restored afterwards.
struct TStrom {
    TEnergietraeger alt = Energietraeger()[10];
    TStrom() { Energietraeger()[10].Bezeichung = S("Strom (Test)"); }
    ~TStrom() { Energietraeger()[10] = alt; }
};

class AnlagenberechnungTest : public TAusgabeProjektTest {
protected:
    TBerichtKernelFixture f;
    TFixtureCalc nav;
    TStrom strom;
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        nav.Building = f.Building;
        doc->SetCalcNavigator(&nav);
        doc->OekoDaten[0].ETRfp[10] = 1.8f;
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(*a);
        a->BausteinVariante = 0;
    }
    void TearDown() override
    {
        a.reset();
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
            bool fett = !b.para.runs.isEmpty();
            for (const auto& r : b.para.runs) fett = fett && r.fmt.bold;
            out << (fett ? S("**") : QString()) + b.para.Text();
        }
        return out;
    }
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
    QStringList suche, bloecke;
    auto eintrag = [&](int typ, int funktion, int von, int bis, const char* titel) {
        return TAnlagenEintrag{typ, funktion, von, bis, [t = S(titel)](const TAnlagenRechenZeile&) { return t; },
                               [&suche](const TBKGebaeude&, const TAnlagenRechenZeile& z) {
                                   suche << z.ID;
                                   return TAnlagenObjekte{};
                               },
                               [&bloecke](const TBlockKontext& k, const TAnlagenObjekte&, const TAnlagenRechenZeile& z) {
                                   bloecke << z.ID;
                                   k.Ausgabe.TAdd(S("Block ") + z.ID + S("\r"));
                               }};
    };
    const TAnlagenTabelle tabelle{eintrag(1, 1, 1, 2, "#FKreis: "), eintrag(3, 6, 6, 6, "#FErzeuger: "),
                                  eintrag(5, 6, 1, 1, "#FPV: ")};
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
    const TBKGebaeude g = f.View();
    for (const Fall& c : kuehlung) {
        const TAnlagenEintrag* e = AnlagenEintrag(WohnAnlagenTabelle(), c.zeile);
        ASSERT_TRUE(e && e->Suche) << c.id;
        const TAnlagenObjekte o = e->Suche(g, c.zeile);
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
    // Rows outside the table.
    for (const TAnlagenRechenZeile& z : {Zeile(1, 6, 19, "1", ""), Zeile(3, 6, 20, "1", ""), Zeile(3, 3, 4, "1", ""), Zeile(9, 1, 1, "1", "")})
        EXPECT_FALSE(AnlagenEintrag(WohnAnlagenTabelle(), z));
}

// Rows without figures of their own, and on-site electricity the kernel does not hold: an air
// duct says so under its sub-heading; a PV row without a kernel system writes nothing, the walk
// goes on; a ventilation unit of SubTyp 2 writes nothing.
TEST_F(AnlagenberechnungTest, RowsWithoutFiguresAndAbsentElectricity)
{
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

// The form on the variant's systems table: a heating generator row only gives the heating
// heading, its bold sub-heading and the block; a boiler not written yet says so; the form's view
// keeps its order.
TEST_F(AnlagenberechnungTest, SectionOnTheSystemsTable)
{
    auto& h = f.Heizeinheit(4, "Heizung");
    auto& g = f.Erzeuger(h, 'h', 6, 812, "Direkt", "id_Electrical");
    g.Results.HeatingHeat = 3000, g.Results.Losses = 100;
    ASSERT_TRUE(doc->PrjTabellen[0]);
    TMemTable& energie = doc->PrjTabellen[0]->EnergieTabelle;
    energie.First();
    while (!energie.IsEmpty())
        energie.Delete();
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
    row(900, 3, 6, 1, 4, "Kessel");
    row(812, 3, 6, 6, 4, "Elektro-Direktheizung");
    a->AttachVariantTables(0);
    TMemTable& view = a->Tabelle(S("EnergieTabelle"));
    view.First();
    const int ersteVorher = view.FieldByName(S("ID")).AsInteger();
    WriteAnlagenberechnung(*a, 0, 42);
    const QStringList erwartet{
        S("**Heizung"),
        S("**Heizung Standardkessel: Kessel"),
        S("(Die Berechnungswerte dieser Komponente werden in dieser Ausgabe noch nicht ausgegeben.)"),
        S("**Elektro-Heizung: Elektro-Direktheizung"),
        S("vom Erzeuger gedeckte Wärmeenergie Qh,outg:\t3.000 kWh/a"),
        S("Endenergiebedarf Strom Qf:\t3.100 kWh/a"),
        S("Primärenergiefaktor Strom fp:\t1,80"),
        S("Primärenergiebedarf Strom Qp:\t5.580 kWh/a"),
    };
    EXPECT_EQ(Zeilen().join('\n').toStdString(), erwartet.join('\n').toStdString());
    view.First();
    EXPECT_EQ(view.FieldByName(S("ID")).AsInteger(), ersteVorher);
}

// The residential report's dispatch reaches the section.
TEST_F(AnlagenberechnungTest, RegisteredForTheForm)
{
    TWohnBausteinWriter wg([] { return TBausteinKontext{}; });
    RegisterZonenFormulare(wg);
    const TWohnFormular* form = wg.Formular(ofEnergie);
    ASSERT_TRUE(form);
    EXPECT_TRUE(bool(form->Write));
    EXPECT_FALSE(form->Heading.isEmpty());
}

}  // namespace
