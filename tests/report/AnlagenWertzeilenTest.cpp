// The system calculation's rows of heat pumps and of the components whose value lines the
// section writes itself: the look-up identities against the transfer's identity functions, the
// sub-headings (none for the hot-water heat pumps) and the lines of the hot-water store, boiler
// and substation and of the heating circuits of a coil and an absorption chiller. Every number
// and name here is test data.

#include "AusgabeTestSupport.h"
#include "BerichtKernelFixture.h"

#include "calc/systems/Heizerzeuger.h"
#include "kernel/HeatGenerators.h"
#include "model/Referenztabellen.h"
#include "report/sections/zonen/Anlagenberechnung.h"

namespace {

// Puts generators, type objects and circuits into a fixture kernel building and checks how the
// residential systems table treats rows that refer to them. A row's Typ, Funktion and SubTyp
// select the table entry, and the entry's look-up turns the row's numbers into kernel identities.
// The first test calls the look-ups directly and compares identities; the second sends a list of
// rows through WriteAnlagenZeilen and compares the paragraphs left in the form's document. In
// both, a kernel object has to exist in the fixture before its row is looked up or written.
QString S(const char* text) { return QString::fromUtf8(text); }

// GoogleTest builds a new fixture object for each test, so kernel objects and paragraphs of one
// test do not reach the next, and both tests can reuse numbers such as 2, 4 and 31.
class AnlagenWertzeilenTest : public TAusgabeProjektTest {
protected:
    TBerichtKernelFixture f;
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        // The base part runs before the form is built, because the form takes *doc and Prefix.
        TAusgabeProjektTest::SetUp();
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        Prepare(*a);
        // The same variant index 0 goes into the form's constructor and into Kontext(); change all
        // three together.
        a->BausteinVariante = 0;
    }
    TBlockKontext Kontext() { return TBlockKontext{*a, f.View(), {}, 0}; }
    // Reduces the document to comparable text: tables and empty paragraphs are dropped, so a test
    // on these lines says nothing about either.
    QStringList Zeilen() const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks) {
            if (b.isTable || b.para.Text().isEmpty()) continue;
            // A paragraph counts as bold only if it has at least one run and all its runs are
            // bold. One bold run followed by a plain one therefore gets no "**".
            bool fett = !b.para.runs.isEmpty();
            for (const auto& r : b.para.runs) fett = fett && r.fmt.bold;
            out << (fett ? S("**") : QString()) + b.para.Text();
        }
        return out;
    }
    // The numeric id becomes the text the row carries: Zeile(3, 4, 1, 77, "", 32) gives Typ 3,
    // Funktion 4, SubTyp 1, ID "77" and SBNr 32. UID keeps the default of the row type.
    static TAnlagenRechenZeile Zeile(int typ, int funktion, int sub, int id, const char* name, int sbnr = 0)
    {
        TAnlagenRechenZeile z;
        z.Typ = typ, z.Funktion = funktion, z.SubTyp = sub, z.SBNr = sbnr;
        z.ID = QString::number(id), z.Bezeichnung = S(name);
        return z;
    }
};

// Every heat-pump row and every row with the section's own lines finds the objects the transfer
// creates, by the transfer's identity functions; a recipe of another identity fails here.
TEST_F(AnlagenWertzeilenTest, LookUpIdentitiesOfTheTransfer)
{
    // The numbers 2 and 4 come back as SBNr of the rows below: 2 for hot-water cases, 4 for
    // heating cases.
    auto& tw = f.TWEinheit(2, "TW");
    auto& h = f.Heizeinheit(4, "Heizung");
    // The kind number is often not the SubTyp. Hot-water SubTyps 5, 6, 7, 10 and 11 share kind 5
    // and 12 to 16 and 22 share kind 6; heating SubTyps 8, 9, 10, 19 and 22 share kind 8, and 15
    // and 16 share kind 15.
    struct Fall {
        int typ, funktion, sub;
        char gruppe;
        int art;          // the kind number in the generator's identity
        bool mitTyp;      // a type object is looked up
    } faelle[] = {
        {1, 6, 3, 'w', 3, true},   {1, 6, 5, 'w', 5, false},  {1, 6, 6, 'w', 5, false},  {1, 6, 7, 'w', 5, false},
        {1, 6, 10, 'w', 5, false}, {1, 6, 11, 'w', 5, false}, {1, 6, 9, 'w', 9, true},   {1, 6, 12, 'w', 6, true},
        {1, 6, 13, 'w', 6, true},  {1, 6, 14, 'w', 6, true},  {1, 6, 15, 'w', 6, true},  {1, 6, 16, 'w', 6, true},
        {1, 6, 22, 'w', 6, true},  {1, 6, 17, 'w', 17, true}, {3, 6, 8, 'h', 8, true},   {3, 6, 9, 'h', 8, true},
        {3, 6, 10, 'h', 8, true},  {3, 6, 19, 'h', 8, true},  {3, 6, 22, 'h', 8, true},  {3, 6, 15, 'h', 15, true},
        {3, 6, 16, 'h', 15, true}, {3, 6, 25, 'h', 25, true},
    };
    // Raised before use, so the cases get 101, 102 and so on. As several cases share a kind, a
    // repeated number would let a look-up hit the object of an earlier case.
    int id = 100;
    for (const Fall& c : faelle) {
        ++id;
        // The heating generators' kind numbers are the transfer's own.
        if (c.gruppe == 'h') {
            const THeizErzeugerArt* art = HeizErzeugerArt(c.sub);
            ASSERT_TRUE(art) << c.sub;
            EXPECT_EQ(art->Nummer, c.art) << c.sub;
        }
        // The two units have different types, and a conditional expression needs one common type,
        // hence the casts to the base class.
        auto& unit = c.gruppe == 'w' ? static_cast<k18599::GenerationUnit&>(tw) : static_cast<k18599::GenerationUnit&>(h);
        const std::string gen = GeneratorId(c.gruppe, c.art, id);
        f.Erzeuger(unit, c.gruppe, c.art, id);
        // The first argument is the generator's prefix with its underscore, "wgen3_" for the first
        // case, whose id is 101.
        const std::string typ = TypeObjectId(std::string(c.gruppe == 'w' ? "wgen" : "hgen") + std::to_string(c.art) + "_", id);
        if (c.mitTyp) f.Typobjekt(typ);
        const TAnlagenRechenZeile z = Zeile(c.typ, c.funktion, c.sub, id, "", c.gruppe == 'w' ? 2 : 4);
        const TAnlagenEintrag* e = AnlagenEintrag(WohnAnlagenTabelle(), z);
        ASSERT_TRUE(e && e->Suche && e->Block) << gen;
        const TAnlagenObjekte o = e->Suche(f.View(), z);
        // Two entries are required even where no type object was made: the second place is then
        // present, but its content is not checked.
        ASSERT_GE(o.size(), 2u) << gen;
        ASSERT_TRUE(o[0]) << gen;
        EXPECT_EQ(o[0].ID(), gen);
        if (c.mitTyp) {
            ASSERT_TRUE(o[1]) << typ;
            EXPECT_EQ(o[1].ID(), typ);
        }
    }
    // The heating circuits of a dwelling's ventilation unit and of an absorption chiller, and
    // their distributions for a pipe row.
    auto* hac = f.Systems->VentilationHeatingCircuits.Create<k18599::Circuit>("circHAC_31", "Register");
    f.Verteilung<k18599::Distribution>(*hac, "distHAC_31");
    auto* hc = f.Systems->AbsorptionHeatingCircuits.Create<k18599::Circuit>("circHC_32", "AKM");
    // Kept by reference because the pipe of the last look-up is attached to this distribution.
    auto& dhc = f.Verteilung<k18599::Distribution>(*hc, "distHC_32");
    f.Rohr(dhc, "pipeHV_77");
    const TBKGebaeude g = f.View();
    for (const auto& [z, kennung] : {std::pair{Zeile(3, 1, 2, 31, ""), std::string("circHAC_31")},
                                     std::pair{Zeile(3, 1, 3, 32, ""), std::string("circHC_32")}}) {
        const TAnlagenEintrag* e = AnlagenEintrag(WohnAnlagenTabelle(), z);
        ASSERT_TRUE(e && e->Suche && e->Block) << kennung;
        const TAnlagenObjekte o = e->Suche(g, z);
        ASSERT_TRUE(!o.empty() && o[0]) << kennung;
        EXPECT_EQ(o[0].ID(), kennung);
    }
    // The row's own ID names the pipe and SBNr 32 the heating circuit it belongs to; the second
    // object found is the distribution with that circuit's number.
    const TAnlagenRechenZeile rohr = Zeile(3, 4, 1, 77, "", 32);
    const TAnlagenObjekte o = AnlagenEintrag(WohnAnlagenTabelle(), rohr)->Suche(g, rohr);
    ASSERT_TRUE(o.size() == 2 && o[0] && o[1]);
    EXPECT_EQ(o[1].ID(), "distHC_32");
}

// The section's own lines under their sub-headings; the hot-water heat pump has no sub-heading
// line; the heat pumps of the heating side print their source kind.
TEST_F(AnlagenWertzeilenTest, ValueLinesUnderTheirSubHeadings)
{
    auto& tw = f.TWEinheit(2, "TW");
    auto& gas = f.Erzeuger<k18599::GasStorageHeater>(tw, 'w', 3, 11, "Gasspeicher", "id_NaturalGas");
    gas.HeatUpDailyLoss = 1.3f, gas.Results.NominalPower = 8, gas.Results.DHWHeat = 2400;
    // The first efficiency line comes from this type object, not from the generator: 0.86 is
    // printed as "0,86".
    auto& gasTyp = f.Typobjekt<k18599::GasStorageHeaterType>("wgen3Type_11");
    gasTyp.TypeValue1.Set(0.86f), gasTyp.TypeValue1.isDefault = false;
    auto& kessel = f.Erzeuger<k18599::DHWBoiler>(tw, 'w', 5, 12, "Kessel", "id_NaturalGas");
    kessel.StandbyLossQB70.Set(0.012f), kessel.StandbyLossQB70.isDefault = false;
    // Large enough to need a thousands separator: 1800 has to appear as "1.800,0 kW".
    kessel.NominalPower.Set(1800), kessel.NominalPower.isDefault = false;
    kessel.EfficiencyNominalLoad.Set(0.91f), kessel.EfficiencyNominalLoad.isDefault = false;
    kessel.StandbyLossPower = 0.5f, kessel.DailyGenerationLoss = 1.75f, kessel.AuxiliaryPower = 0.1f;
    kessel.Results.DHWHeat = 3100;
    auto& fw = f.Erzeuger<k18599::DHWDistrictHeating>(tw, 'w', 9, 13, "Station", "id_DistrictHeating");
    fw.CoefficientH = 0.4f, fw.Results.NominalPower = 30, fw.Results.DHWHeat = 2900;
    auto& fwTyp = f.Typobjekt<k18599::DHWDistrictHeatingType>("wgen9Type_13");
    fwTyp.CoefficientD = 4.5f, fwTyp.CoefficientB = 0.25f, fwTyp.PrimaryMeanTemperature = 95;
    auto& wp = f.Erzeuger<k18599::DHWHeatPump>(tw, 'w', 6, 14, "TW-WP", "id_Electrical");
    // The only figure given to this heat pump, so it is the only one of its lines above the
    // primary energy factor that shows a number.
    wp.TemperatureLevel = 55;
    f.Typobjekt<k18599::DHWHeatPumpType>("wgen6Type_14");
    auto* hac = f.Systems->VentilationHeatingCircuits.Create<k18599::Circuit>("circHAC_31", "Register");
    f.Jahr(*hac, 1).B = 4200;
    f.Hilfsenergie(*hac, -1, 1, 35);
    auto* hc = f.Systems->AbsorptionHeatingCircuits.Create<k18599::Circuit>("circHC_32", "AKM");
    f.Jahr(*hc, 2).B = 5100;
    f.Hilfsenergie(*hc, -1, 2, 45);
    auto& h = f.Heizeinheit(4, "Heizung");
    f.Erzeuger<k18599::HeatPump>(h, 'h', 8, 41, "Sole-WP", "id_Electrical");
    f.Typobjekt<k18599::HeatPumpType>("hgen8Type_41").SetHeatSourceKind(1);
    // The second argument is what the blocks print as primary energy factor: 1.1 becomes "1,10",
    // 0.7 "0,70" and 1.8 "1,80". The identities must match those handed to the generators above.
    f.Energietraeger("id_NaturalGas", 1.1f, 240);
    f.Energietraeger("id_DistrictHeating", 0.7f, 200);
    f.Energietraeger("id_Electrical", 1.8f, 560);

    // The hot-water rows are passed as SubTyp 3, 10, 9, 16 but expected as 3, 9, 10, 16, so the
    // list also shows that the walk sorts.
    WriteAnlagenZeilen(Kontext(),
                       {Zeile(1, 6, 3, 11, "Gasspeicher", 2), Zeile(1, 6, 10, 12, "Kombi", 2), Zeile(1, 6, 9, 13, "Fernwärme", 2),
                        Zeile(1, 6, 16, 14, "Abluft-WP", 2), Zeile(3, 1, 2, 31, "Register"), Zeile(3, 1, 3, 32, "AKM"),
                        Zeile(3, 6, 9, 41, "Sole-WP", 4)},
                       WohnAnlagenTabelle());
    // The heat pump's lines follow directly on the boiler's last line, since no sub-heading
    // separates them.
    const QStringList erwartet{
        S("**Warmwasser"),
        S("**Warmwasser direkt gasbeheizter Speicher: Gasspeicher"),
        S("Kesselwirkungsgrad bei Nennleistung ηk,100\t0,86"),
        S("Tageswärmeverlust direkt beheizter Speicher im Aufheizbetrieb Qw,g,100\t1,3 kWh"),
        S("Nennwärmeleistung Qn:\t8,0 kW"),
        S("vom Erzeuger gedeckte Nutzenergie Qoutg,g:\t2.400 kWh/a"),
        S("Primärenergiefaktor fp\t1,10"),
        S("**Warmwasser Nah- und Fernwärme: Fernwärme"),
        S("Koeffizient DDS:\t4,50"),
        S("Koeffizient BDS:\t0,25"),
        S("Koeffizient HDS:\t0,40"),
        S("mittlere Temperatur Primärseite ϑprim,DS:\t95,0 °C"),
        S("Nennleistung Fernwärme-Hausstation ΦDS:\t30,0 kW"),
        S("vom Erzeuger gedeckte Nutzenergie Qoutg,g:\t2.900 kWh/a"),
        S("Primärenergiefaktor fp\t0,70"),
        S("**TW Kombikessel Niedertemperatur: Kombi"),
        S("Bereitschaftswärmeverlust qB,70:\t0,012"),
        S("Nennwärmeleistung Qn:\t1.800,0 kW"),
        S("Kesselwirkungsgrad bei Nennleistungηk,Pn:\t0,91"),
        S("Verlustleistung Kessel im Stillstand QBw:\t0,50 kWh/d"),
        S("tägliche Erzeugungsverluste des Heizkessels Qh,g,v:\t1,75 kWh/d"),
        S("Leistungsaufnahme Hilfsenergie :\t0,1 kW"),
        S("vom Erzeuger gedeckte Nutzenergie Qoutg,g:\t3.100 kWh/a"),
        S("Primärenergiefaktor fp\t1,10"),
        S("max. Vorlauftemperatur der Wärmepumpe ϑVL,max,HP:\t55 °C"),
        // No stage formed the heat pump's operation: its figures read "–".
        S("Erzeugernutzwärmeabgabe Gesamt TW Qw,outg:\t– kWh/a"),
        S("Erzeugernutzwärmeabgabe Wärmepumpe TW Qw,outg,g:\t– kWh/a"),
        S("Erzeugernutzwärmeabgabe Zusatzheizung TW Qw,outg,BU:\t– kWh/a"),
        S("Jahresarbeitszahl der Wärmepumpe - TW SPFw:\t–"),
        S("Primärenergiefaktor fp\t1,80"),
        S("**Heizung"),
        S("**Heizung Heizkreis für RLT-Erzeugungseinheit: Register"),
        // The kernel forms no air-handling coil's circuit: its design temperatures read "–".
        S("Vorlauftemperatur Heizmedium bei Auslegungsbedingungen ϑVA:\t– °C"),
        S("Rücklauftemperatur Heizmedium bei Auslegungsbedingungen ϑRA:\t– °C"),
        S("Nutzenergiebedarf Qh,b:\t4.200 kWh/a"),
        S("Hilfsenergiebedarf Wh:\t35 kWh/a"),
        S("**Heizkreis für Absorptionskältemaschine: AKM"),
        S("Nutzenergiebedarf Qh,b:\t5.100 kWh/a"),
        S("Hilfsenergiebedarf Wh:\t45 kWh/a"),
        S("**Elektrowärmepumpe Heizung (Sole-Wasser): Sole-WP"),
    };
    const QStringList z = Zeilen();
    // Only the leading part is compared, because the block of the last heat pump goes on after its
    // sub-heading. Joined standard strings let a failure show the texts themselves.
    EXPECT_EQ(z.mid(0, erwartet.size()).join('\n').toStdString(), erwartet.join('\n').toStdString());
    // Stops the test here if nothing follows, since the next line reads the element at exactly
    // this index.
    ASSERT_GT(z.size(), erwartet.size());
    EXPECT_TRUE(z[erwartet.size()].startsWith(S("Temperaturdifferenz bei der Prüfstandsmessung")));
}

}  // namespace
