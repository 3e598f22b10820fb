// The systems assistant without its window: page order, enabling, the PV checks, unique names,
// the rows every mode writes, the reference technology and the completion of a run.

#include "AnlagenFixture.h"

#include "model/ProjektDokument.h"
#include "model/Schema.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "services/AnlagenAssistent.h"

#include <gtest/gtest.h>

namespace {

#define S QStringLiteral

// The systems table with the zones of a variant: the four pseudo-zones and real zones from 4.
struct TAssiFixture : TAnlagenFixture {
    TMemTable zonen{S("ZonenTabelle")};
    // Both values are copied into the target when Run() builds its writer, so a test has to set
    // them before the run.
    bool wg = false;
    int anzWE = 1;

    TAssiFixture()
    {
        // The columns come from the schema and are set before the table is opened and filled.
        zonen.SetFields(TableSchema(S("ZonenTabelle")));
        zonen.Open();
        for (int id = 0; id < 4; ++id)
            AddRow(zonen, {{"ID", id}, {"Bezeichnung", S("Pseudo %1").arg(id)}, {"StaticSystem", 1}});
    }
    // Adds a zone that covers its own hot water, since DHWIsCoveredID starts as the zone's own id.
    // The extra values are written in a second step and can overwrite that default, as the
    // reference test does with {"DHWIsCoveredID", 4}.
    void Zone(int id, const QString& name, TWerte more = {})
    {
        AddRow(zonen, {{"ID", id}, {"Bezeichnung", name}, {"DHWIsCoveredID", id}});
        // Moves to the row just added, so that the edit below changes this zone and no other.
        zonen.Locate(S("ID"), id);
        zonen.Edit();
        for (const auto& [field, value] : more)
            zonen.FieldByName(QString::fromUtf8(field)).SetValue(value);
        zonen.Post();
    }
    // The target holds pointers to the fixture's tables and a function that captures the fixture,
    // so the writer must not outlive it.
    TAnlagenSchreiber Schreiber()
    {
        TAssiZiel z;
        z.energie = &energie;
        z.zonen = &zonen;
        z.wohngebaeude = wg;
        z.anzWE = anzWE;
        // Ids come from the fixture's counter, which moves on with each call. A row written later
        // thus gets a higher id.
        z.newId = [this] { return nextId++; };
        return TAnlagenSchreiber(z);
    }
    void Run(const TAnlagenAntworten& a) { Schreiber().Schreibe(a); }

    // "Typ,Funktion,SubTyp Name" of every row in ID order.
    QStringList Rows() const
    {
        QStringList rows;
        QVector<TRowRef> all = energie.Rows(rsAllRows);
        // Because ids rise with each written row, sorting by ID turns the expected lists into a
        // check of the writing order as well.
        std::sort(all.begin(), all.end(),
                  [](const TRowRef& a, const TRowRef& b) { return a.Value(S("ID")).toInt() < b.Value(S("ID")).toInt(); });
        for (const TRowRef& r : all)
            rows << S("%1,%2,%3 %4")
                        .arg(r.Value(S("Typ")).toInt())
                        .arg(r.Value(S("Funktion")).toInt())
                        .arg(r.Value(S("SubTyp")).toInt())
                        .arg(r.Value(S("Bezeichnung")).toString());
        return rows;
    }
    // Returns the field of the first row with this name. When names repeat, later rows can't be
    // reached this way and a test has to look at Rows() instead.
    QVariant Field(const QString& name, const char* field) const
    {
        for (const TRowRef& r : energie.Rows(rsAllRows))
            if (r.Value(S("Bezeichnung")).toString() == name)
                return r.Value(QString::fromUtf8(field));
        // Marks the test as failed but goes on, which also works in a function that returns a
        // value. The invalid QVariant then reads as 0 or as an empty text, so a missing row can
        // cause follow-up failures.
        ADD_FAILURE() << "no row " << name.toStdString();
        return {};
    }
    int Id(const QString& name) const { return Field(name, "ID").toInt(); }
};

// The usual start for a heating run: unit and circuit both chosen. The generator keeps its
// default, which is written as a 3,6,9 row, as the test with two runs shows.
TAnlagenAntworten Heizung()
{
    TAnlagenAntworten a;
    a.modus = amHeizung;
    a.einheit = a.kreis = true;
    return a;
}

// --- Navigation ----------------------------------------------------------------------------

struct TNavFall {
    int modus;
    bool rowsOfType;  // the type of the mode (or PV) has rows
    bool einheit, kreis;
    int from, next, prior;
};

TEST(AnlagenAssistentNavigation, PagesFollowModeRowsAndComponents)
{
    // Each line checks one page in both directions. The Bestand page appears only if the type
    // already has rows, and the circuit page comes before the unit page. With neither component
    // chosen, the components page leads to itself, so the user can't go on. The reference mode
    // goes from the entry page straight to the exit.
    const TNavFall cases[] = {
        {amHeizung, false, true, true, asEintrag, asKomponenten, asEintrag},
        {amHeizung, true, true, true, asEintrag, asBestand, asEintrag},
        {amHeizung, true, true, true, asBestand, asKomponenten, asEintrag},
        {amHeizung, false, true, true, asKomponenten, asHKreis, asEintrag},
        {amHeizung, true, true, false, asKomponenten, asHEEH, asBestand},
        {amHeizung, false, false, false, asKomponenten, asKomponenten, asEintrag},
        {amHeizung, false, true, true, asHKreis, asHEEH, asKomponenten},
        {amHeizung, false, false, true, asHKreis, asExit, asKomponenten},
        {amHeizung, false, true, true, asHEEH, asExit, asHKreis},
        {amHeizung, false, true, false, asHEEH, asExit, asKomponenten},
        {amHeizung, false, true, true, asExit, asExit, asHEEH},
        {amHeizung, false, false, true, asExit, asExit, asHKreis},
        {amTW, false, true, true, asKomponenten, asTWKreis, asEintrag},
        {amTW, false, true, false, asKomponenten, asTWEEH, asEintrag},
        {amTW, false, true, true, asTWKreis, asTWEEH, asKomponenten},
        {amTW, false, true, true, asTWEEH, asExit, asTWKreis},
        {amTW, false, true, true, asExit, asExit, asTWEEH},
        {amRLT, false, true, true, asKomponenten, asRLTKreis, asEintrag},
        {amRLT, false, false, true, asRLTKreis, asExit, asKomponenten},
        {amRLT, false, true, false, asRLTEEH, asExit, asKomponenten},
        {amRLT, false, false, true, asExit, asExit, asRLTKreis},
        {amKuehlung, false, true, false, asKomponenten, asKEEH, asEintrag},
        {amKuehlung, false, true, true, asKKreis, asKEEH, asKomponenten},
        {amKuehlung, false, true, true, asExit, asExit, asKEEH},
        {amPV, false, false, false, asEintrag, asPV, asEintrag},
        {amPV, true, false, false, asEintrag, asBestand, asEintrag},
        {amPV, true, false, false, asBestand, asPV, asEintrag},
        {amPV, false, false, false, asPV, asExit, asEintrag},
        {amPV, true, false, false, asPV, asExit, asBestand},
        {amPV, true, false, false, asExit, asExit, asPV},
        {amReferenz, false, false, false, asEintrag, asExit, asEintrag},
        {amReferenz, true, false, false, asExit, asExit, asEintrag},
    };
    for (const TNavFall& c : cases) {
        TAnlagenAntworten a;
        a.modus = c.modus;
        a.einheit = c.einheit;
        a.kreis = c.kreis;
        TAnlagenLeer leer;
        const int typ = AssiTyp(c.modus);
        // The flags say "empty", hence the negation. Only the flag of the mode's own type can
        // become false: for heating with rows that is EHIsEmpty, and the other four stay true.
        leer.ETWIsEmpty = !(c.rowsOfType && typ == 1);
        leer.ERLTIsEmpty = !(c.rowsOfType && typ == 2);
        leer.EHIsEmpty = !(c.rowsOfType && typ == 3);
        leer.EKIsEmpty = !(c.rowsOfType && typ == 4);
        leer.EPVIsEmpty = !(c.rowsOfType && typ == 5);
        // Adds mode and page to a failure message, since all cases share the same two
        // expectations.
        SCOPED_TRACE(testing::Message() << "mode " << c.modus << " page " << c.from);
        EXPECT_EQ(AssiNaechsteSeite(c.from, a, leer), c.next);
        EXPECT_EQ(AssiVorherigeSeite(c.from, a, leer), c.prior);
    }
}

// A row counts for its type whatever its function is: here a unit (function 2) marks heating and a
// generator (function 6) marks the renewables as filled.
TEST(AnlagenAssistentNavigation, EmptyFlagsComeFromTheRowsOfEachType)
{
    TAnlagenFixture f;
    f.System(3, 2, 1, S("H"));
    f.System(5, 6, 1, S("PV"));
    const TAnlagenLeer leer = AnlagenLeer(f.energie);
    EXPECT_TRUE(leer.ETWIsEmpty && leer.ERLTIsEmpty && leer.EKIsEmpty);
    EXPECT_FALSE(leer.EHIsEmpty);
    EXPECT_FALSE(leer.EPVIsEmpty);
}

TEST(AnlagenAssistentNavigation, PVPageChecksModulesAndStorage)
{
    const QString module = S("Die Daten für die PV-Anlage sind unvollständig, bitter ergänzen Sie die Eingabe.");
    const QString store = S("Die Daten für den PV-Speicher sind unvollständig, bitter ergänzen Sie die Eingabe.");
    // The limit of 0.0001 is inclusive: an area of 0.00009 is refused and 0.0001 accepted. Modules
    // and area matter only on the way forward, while a chosen store without capacity blocks both
    // directions. Capacity 0 passes as long as no store is chosen.
    struct TFall {
        int modules;
        double area;
        bool storage;
        double capacity;
        bool forward;
        QString message;
    } cases[] = {
        {0, 1.6, false, 0, true, module},
        {10, 0.00009, false, 0, true, module},
        {10, 0.0001, false, 0, true, QString()},
        {0, 0, false, 0, false, QString()},  // backward does not need the modules
        {10, 1.6, true, 0, true, store},
        {0, 0, true, 0, false, store},       // nor does it let an empty store pass
        {10, 1.6, true, 0.0001, true, QString()},
    };
    for (const TFall& c : cases) {
        TAnlagenAntworten a;
        a.pvModule = c.modules;
        a.pvFlaeche = c.area;
        a.pvSpeicher = c.storage;
        a.pvKapazitaet = c.capacity;
        EXPECT_EQ(AssiPVFehler(a, c.forward), c.message) << c.modules << " " << c.area;
    }
}

TEST(AnlagenAssistentFreigaben, ChoicesEnableTheirDependentInputs)
{
    TAnlagenAntworten a;
    // Choice 7 is the heat pump, which opens the pump kind, the hybrid option and the buffer.
    a.hErzeuger = 7;
    a.hKreis = 1;  // electric room heating
    TAssiFreigaben f = AssiFreigaben(a);
    EXPECT_TRUE(f.wpArt && f.hybrid && f.puffer && f.hZonen);
    EXPECT_FALSE(f.energietraeger || f.hFlaechen || f.einrohr || f.hRLTEinheit);
    a.hErzeuger = 6;  // direct electric heating: no buffer
    // Circuit 2 feeds a ventilation unit, so the unit can be picked and the zones can't.
    a.hKreis = 2;
    // AssiFreigaben returns a snapshot, so it has to be called again after each change to the
    // answers.
    f = AssiFreigaben(a);
    EXPECT_FALSE(f.puffer || f.wpArt || f.hZonen);
    EXPECT_TRUE(f.hRLTEinheit);
    a.hErzeuger = 3;
    EXPECT_TRUE(AssiFreigaben(a).energietraeger);

    // Hot water per dwelling has no circulation, and generator 5 is the heat pump, so its choice
    // opens and the boiler's closes.
    a.twKreis = 1;
    a.twErzeuger = 5;
    f = AssiFreigaben(a);
    EXPECT_FALSE(f.zirkulation || f.twKessel);
    EXPECT_TRUE(f.twWaermepumpe);

    // With circuit 1 the zones are served directly, which opens the zones and the transfer kind.
    // Transfer 1 opens the indirect choice and closes the direct one, and generator 1, the
    // absorption chiller, has no compression kind.
    a.kKreis = 1;
    a.kUebergabe = 1;
    a.kErzeuger = 1;
    f = AssiFreigaben(a);
    EXPECT_TRUE(f.kZonen && f.kUebergabe && f.kIndirekt);
    EXPECT_FALSE(f.kDirekt || f.kRLTEinheit || f.kKompression);
}

TEST(AnlagenAssistentFreigaben, CheckingAComponentFillsAnEmptyNameOnly)
{
    TAnlagenAntworten a;
    a.modus = amRLT;
    // The first flag selects the unit (true) or the circuit (false), the second is the new check
    // state and the third tells residential from other projects. Here the circuit gets checked in
    // a residential project, hence the "WLA" prefix.
    EXPECT_TRUE(AssiKomponenteGeprueft(a, false, true, true));
    EXPECT_EQ(a.kreisName, S("WLA - Kreis"));
    a.einheitName = S("Zentralgerät");
    // The name has already been entered and must survive the check. Only an empty name is replaced
    // by the default.
    AssiKomponenteGeprueft(a, true, true, false);
    EXPECT_EQ(a.einheitName, S("Zentralgerät"));
    // Removing the check returns false and clears the unit choice in the answers.
    EXPECT_FALSE(AssiKomponenteGeprueft(a, true, false, false));
    EXPECT_FALSE(a.einheit);
}

// --- Rows ----------------------------------------------------------------------------------

TEST(AnlagenAssistentRows, HeatingChainWithBrineHeatPumpBufferAndFreeSurfaces)
{
    TAssiFixture f;
    f.Zone(4, S("Büro"), {{"StaticSystem", 1}});
    f.Zone(5, S("Lager"), {{"StaticSystem", 1}});
    TAnlagenAntworten a = Heizung();
    a.hErzeuger = 7;
    a.wpArt = 1;
    a.puffer = true;
    // The zone of the unit ends up in the generator row, independent of the zones that get a
    // transfer.
    a.EEHZone = 5;
    a.hZonen = {4, 5};
    f.Run(a);
    // The unit comes first and the circuit before its transfers and pipes, so the id that a row
    // refers to exists when that row is written. Each checked zone gets a transfer of its own,
    // while the pipes are written once for all zones.
    EXPECT_EQ(f.Rows(), (QStringList{S("3,2,1 H - Erzeugungseinheit"), S("3,6,9 H - Erzeuger"), S("3,5,1 H - Speicher"),
                                     S("3,1,1 H - Kreis"), S("3,3,1 H - Übergabe Büro"), S("3,3,1 H - Übergabe Lager"),
                                     S("3,4,1 H - Verteilung V"), S("3,4,2 H - Verteilung S"),
                                     S("3,4,3 H - Verteilung A"), S("3,4,4 H - Heizkreispumpe")}));
    // These two ids tie the chain together. Generator and store name the unit in SBNr, transfers
    // and pipes name the circuit in SBNr, and the circuit itself names the unit in EEH1ID.
    const int t = f.Id(S("H - Erzeugungseinheit"));
    const int c = f.Id(S("H - Kreis"));
    EXPECT_EQ(f.Field(S("H - Erzeuger"), "SBNr").toInt(), t);
    EXPECT_EQ(f.Field(S("H - Erzeuger"), "Zone").toInt(), 5);
    EXPECT_EQ(f.Field(S("H - Speicher"), "SBNr").toInt(), t);
    EXPECT_EQ(f.Field(S("H - Kreis"), "EEH1ID").toInt(), t);
    EXPECT_EQ(f.Field(S("H - Kreis"), "EEH1D").toDouble(), 100);
    EXPECT_EQ(f.Field(S("H - Kreis"), "I1").toInt(), 1);
    EXPECT_EQ(f.Field(S("H - Übergabe Lager"), "Zone").toInt(), 5);
    EXPECT_EQ(f.Field(S("H - Übergabe Lager"), "SBNr").toInt(), c);
    EXPECT_EQ(f.Field(S("H - Übergabe Lager"), "I1").toInt(), 3);
    EXPECT_EQ(f.Field(S("H - Übergabe Lager"), "I2").toInt(), 1);
    // Non-residential: every distribution serves the checked zones.
    for (const char* name : {"H - Verteilung V", "H - Verteilung S", "H - Verteilung A"}) {
        // The list has a semicolon before the first and after the last id, not just between them.
        EXPECT_EQ(f.Field(QString::fromUtf8(name), "ZoneList").toString(), S(";4;5;"));
        EXPECT_EQ(f.Field(QString::fromUtf8(name), "SBNr").toInt(), c);
    }
    EXPECT_TRUE(f.Field(S("H - Heizkreispumpe"), "B2").toBool());
    EXPECT_EQ(f.Field(S("H - Heizkreispumpe"), "I2").toInt(), 1);
}

TEST(AnlagenAssistentRows, HeatingGeneratorsByChoice)
{
    struct TFall {
        int erzeuger;
        bool hybrid;
        QStringList rows;  // after the unit
        int energie;
    } cases[] = {
        {0, false, {S("3,6,1 H - Erzeuger")}, 2},
        {3, false, {S("3,6,3 H - Erzeuger")}, 2},
        {4, false, {S("3,6,4 H - Erzeuger")}, 12},
        {5, false, {S("3,6,11 H - Erzeuger")}, 8},
        {6, false, {S("3,6,6 H - Erzeuger")}, 0},  // and no buffer store
        {7, true, {S("3,6,9 H - Erzeuger"), S("3,6,3 H - Erzeuger 2")}, 0},
    };
    for (const TFall& c : cases) {
        TAssiFixture f;
        TAnlagenAntworten a = Heizung();
        // Without a circuit the run writes just the unit and its generators, so everything after
        // the first row belongs to the choice under test.
        a.kreis = false;
        a.hErzeuger = c.erzeuger;
        a.hybrid = c.hybrid;
        // The buffer is requested just where it must be ignored. If the writer obeyed it for
        // choice 6, an additional 3,5,1 row would show up.
        a.puffer = c.erzeuger == 6;
        f.Run(a);
        // mid(1) drops the unit. In the hybrid case the first generator keeps its plain name and
        // only the second gets a number.
        EXPECT_EQ(f.Rows().mid(1), c.rows) << c.erzeuger;
        EXPECT_EQ(f.Field(S("H - Erzeuger"), "Energie").toInt(), c.energie) << c.erzeuger;
    }
    // Checks the values that belong to the hybrid pair: the heat pump has I1 set to 4, and the
    // second generator has a carrier and a W8 of its own.
    TAssiFixture f;
    TAnlagenAntworten a = Heizung();
    a.kreis = false;
    a.hErzeuger = 7;
    a.hybrid = true;
    f.Run(a);
    EXPECT_EQ(f.Field(S("H - Erzeuger"), "I1").toInt(), 4);
    EXPECT_EQ(f.Field(S("H - Erzeuger 2"), "Energie").toInt(), 2);
    EXPECT_EQ(f.Field(S("H - Erzeuger 2"), "W8").toDouble(), 10);
}

TEST(AnlagenAssistentRows, ResidentialHeatingPipesTakeGeneratorZoneAndHeatedZones)
{
    TAssiFixture f;
    f.wg = true;
    // The three zones differ in StaticSystem. Values 1 and 3 count as heated, 0 does not.
    f.Zone(4, S("EG"), {{"StaticSystem", 1}});
    f.Zone(5, S("Keller"), {{"StaticSystem", 0}});
    f.Zone(6, S("OG"), {{"StaticSystem", 3}});
    TAnlagenAntworten a = Heizung();
    a.hFlaechen = 1;
    a.einrohr = true;
    // Only zone 4 gets a transfer, yet zone 6 must still appear in the pipe list below:
    // residential projects take all heated zones and not the checked ones. The pseudo-zones have
    // StaticSystem 1 too, but stay out of the list.
    a.hZonen = {4};
    f.Run(a);
    EXPECT_EQ(f.Field(S("H - Verteilung V"), "ZoneList").toString(), S(";2;"));  // no generator zone chosen
    EXPECT_EQ(f.Field(S("H - Verteilung S"), "ZoneList").toString(), S(";4;6;"));
    // The surface choice moves the transfer from SubTyp 1 to 2.
    EXPECT_EQ(f.Field(S("H - Übergabe EG"), "SubTyp").toInt(), 2);
    EXPECT_EQ(f.Field(S("H - Übergabe EG"), "I1").toInt(), 4);
    EXPECT_EQ(f.Field(S("H - Übergabe EG"), "I3").toInt(), 1);
    EXPECT_EQ(f.Field(S("H - Kreis"), "I1").toInt(), 0);  // one-pipe heating
}

TEST(AnlagenAssistentRows, HeatingCircuitsForCoilAndAbsorptionChiller)
{
    TAssiFixture f;
    // These two units exist before the runs and take the first two ids, which is why the
    // comparison below starts with mid(2).
    const int rlt = f.System(2, 2, 2, S("Zentralgerät"));
    const int chiller = f.System(4, 2, 1, S("Kälte"));
    TAnlagenAntworten a = Heizung();
    a.einheit = false;
    a.hKreis = 2;
    a.IDHKreisRLT = rlt;
    f.Run(a);
    // The answers are reused, so the ventilation unit of the first run is still set. Only hKreis
    // decides which partner the new circuit gets.
    a.hKreis = 3;
    a.IDKKreisRLT = chiller;
    f.Run(a);
    // The second run renames rows of the first: "H - Verteilung V" becomes "H - Verteilung V 1"
    // when number 2 is written. The two transfers start out with different names and therefore
    // stay without a number.
    EXPECT_EQ(f.Rows().mid(2),
              (QStringList{S("3,1,2 H - Kreis RLT"), S("3,3,8 H - Übergabe RLT"), S("3,4,1 H - Verteilung V 1"),
                           S("3,4,2 H - Verteilung S 1"), S("3,4,3 H - Verteilung A 1"),
                           S("3,4,4 H - Heizkreispumpe 1"), S("3,1,3 Heizkreis für Absorptionskältemaschine"),
                           S("3,3,9 H - Übergabe"), S("3,4,1 H - Verteilung V 2"), S("3,4,2 H - Verteilung S 2"),
                           S("3,4,3 H - Verteilung A 2"), S("3,4,4 H - Heizkreispumpe 2")}));
    // SBNr ties a transfer to its own circuit, while UID points to the partner in the other type:
    // the ventilation unit or the chiller.
    EXPECT_EQ(f.Field(S("H - Übergabe RLT"), "UID").toInt(), rlt);
    EXPECT_EQ(f.Field(S("H - Übergabe"), "UID").toInt(), chiller);
    // With no zones to serve, the field stays null and is not filled with an empty list. The link
    // to a unit is likewise null and not 0.
    EXPECT_TRUE(f.Field(S("H - Verteilung V 1"), "ZoneList").isNull());
    EXPECT_TRUE(f.Field(S("H - Kreis RLT"), "EEH1ID").isNull());
}

TEST(AnlagenAssistentRows, OnlyACircuitHasNoUnitLink)
{
    TAssiFixture f;
    TAnlagenAntworten a = Heizung();
    a.einheit = false;
    // A name entered by the user is written as it is and replaces the default "H - Kreis".
    a.kreisName = S("Heizkreis Nord");
    f.Run(a);
    EXPECT_EQ(f.Rows().first(), S("3,1,1 Heizkreis Nord"));
    EXPECT_TRUE(f.Field(S("Heizkreis Nord"), "EEH1ID").isNull());
    // Matches the rows: without a unit there is no unit page, so the circuit page is the last one.
    EXPECT_EQ(AssiNaechsteSeite(asHKreis, a, {}), asExit);
}

TEST(AnlagenAssistentRows, SecondHeatingRunNumbersTheGenerators)
{
    TAssiFixture f;
    TAnlagenAntworten a = Heizung();
    a.kreis = false;
    f.Run(a);
    // On its own the first run writes plain names. The second finds them in use, gives the old
    // rows the number 1 and takes number 2 for its own.
    f.Run(a);
    EXPECT_EQ(f.Rows(), (QStringList{S("3,2,1 H - Erzeugungseinheit 1"), S("3,6,9 H - Erzeuger 1"),
                                     S("3,2,1 H - Erzeugungseinheit 2"), S("3,6,9 H - Erzeuger 2")}));
    // The link has to follow the id and not the name: the second generator belongs to the second
    // unit, although both units began with the same default name.
    EXPECT_EQ(f.Field(S("H - Erzeuger 2"), "SBNr").toInt(), f.Id(S("H - Erzeugungseinheit 2")));
}

TEST(AnlagenAssistentRows, UniqueNameSkipsNumbersInUse)
{
    TAnlagenFixture f;
    f.System(3, 6, 1, S("Kessel"));
    f.System(3, 6, 1, S("Kessel 2"));
    // Number 2 is taken, so the search goes on to 3. The call also changes the table, as the row
    // named plain "Kessel" becomes "Kessel 1". A name that isn't in use, like "Pumpe", comes back
    // without a number.
    EXPECT_EQ(UniqueAnlagenName(f.energie, S("Kessel")), S("Kessel 3"));
    EXPECT_EQ(UniqueAnlagenName(f.energie, S("Pumpe")), S("Pumpe"));
    // Id 100 is the first one the fixture hands out and thus belongs to the first row.
    f.energie.Locate(S("ID"), 100);
    EXPECT_EQ(f.energie.FieldByName(S("Bezeichnung")).AsString(), S("Kessel 1"));
}

TEST(AnlagenAssistentRows, HotWaterStoreHeatedByTheBoiler)
{
    TAssiFixture f;
    f.Zone(4, S("Büro"), {{"StaticSystem", 1}});
    // The boiler already exists in the heating type. The hot water run writes a generator row that
    // refers to it through UID and doesn't create a second boiler.
    const int boiler = f.System(3, 6, 3, S("Kessel"));
    TAnlagenAntworten a;
    a.modus = amTW;
    a.einheit = a.kreis = true;
    a.zirkulation = true;
    a.twZonen = {4};
    a.IDErzeugerTW = boiler;
    a.EEHZone = 4;
    f.Run(a);
    // mid(1) skips the boiler. The store comes before the generator, and circulation adds the SL
    // pipes and the pump at the end.
    EXPECT_EQ(f.Rows().mid(1),
              (QStringList{S("1,2,1 TW - Erzeugungseinheit"), S("1,5,1 TW - Speicher"), S("1,6,1 TW - Erzeuger (Heizung)"),
                           S("1,1,1 TW - Kreis"), S("1,3,1 TW - Übergabe Büro"), S("1,4,1 TW - Verteilung V"),
                           S("1,4,2 TW - Verteilung S"), S("1,4,3 TW - Verteilung SL"), S("1,4,4 TW - Zirkulationsspumpe")}));
    EXPECT_EQ(f.Field(S("TW - Erzeuger (Heizung)"), "UID").toInt(), boiler);
    // The store takes the zone of the unit, here EEHZone 4.
    EXPECT_EQ(f.Field(S("TW - Speicher"), "Zone").toInt(), 4);
    EXPECT_EQ(f.Field(S("TW - Kreis"), "I1").toInt(), 0);
    EXPECT_EQ(f.Field(S("TW - Kreis"), "EEH1ID").toInt(), f.Id(S("TW - Erzeugungseinheit")));
    EXPECT_EQ(f.Field(S("TW - Verteilung SL"), "ZoneList").toString(), S(";4;"));
}

TEST(AnlagenAssistentRows, HotWaterFromTheHeatingHeatPumpLinksBothWays)
{
    TAssiFixture f;
    const int pump = f.System(3, 6, 9, S("WP"));
    TAnlagenAntworten a;
    a.modus = amTW;
    a.einheit = a.kreis = true;
    a.twKreis = 1;  // "Wohnungszentral"
    a.twErzeuger = 5;
    a.IDErzeugerTW = pump;
    f.Run(a);
    const int t = f.Id(S("TW - Erzeugungseinheit"));
    // The link runs in both directions. The existing heat pump gets the id of the new hot water
    // unit, so this run changes a row it did not write, and the hot water generator points back to
    // the pump.
    EXPECT_EQ(f.Field(S("WP"), "UID").toInt(), t);
    EXPECT_EQ(f.Field(S("TW - Erzeuger (Heizung)"), "SubTyp").toInt(), 19);
    EXPECT_EQ(f.Field(S("TW - Erzeuger (Heizung)"), "UID").toInt(), pump);
    EXPECT_EQ(f.Field(S("TW - Kreis"), "SubTyp").toInt(), 2);
    EXPECT_EQ(f.Field(S("TW - Kreis"), "I1").toInt(), 3);
    // A circuit per dwelling ends with its branch pipes, without the circulation rows of the
    // central one.
    EXPECT_EQ(f.Rows().last(), S("1,4,3 TW - Stichleitungen"));
}

TEST(AnlagenAssistentRows, VentilationWithHeatingCoilForBothProjectKinds)
{
    for (const bool wg : {false, true}) {
        TAssiFixture f;
        f.wg = wg;
        f.Zone(4, S("Halle"), {{"VentilationType", 3}});
        // The coil needs an existing heating circuit, which takes the first id and is skipped by
        // mid(1) below.
        const int circuit = f.System(3, 1, 2, S("H - Kreis RLT"));
        TAnlagenAntworten a;
        a.modus = amRLT;
        a.einheit = a.kreis = true;
        a.wrg = true;
        a.befeuchtung = true;
        a.DampfArt = 4;
        a.heizregister = true;
        a.IDHKreisRLT = circuit;
        a.rltZonen = {4};
        f.Run(a);
        const QString n = wg ? S("WLA") : S("RLT");
        // The same answers give different rows. A residential run writes unit SubTyp 4, coil
        // transfer, circuit and zone transfer. Other projects use unit SubTyp 2 and get two
        // generator rows as well, one for heat recovery and one for humidification.
        const QStringList expected =
            wg ? QStringList{S("2,2,4 WLA - Erzeugungseinheit"), S("3,3,8 H - Übergabe WLA"), S("2,1,1 WLA - Kreis"),
                             S("2,3,2 WLA - Übergabe Halle")}
               : QStringList{S("2,2,2 RLT - Erzeugungseinheit"), S("2,6,1 RLT - Erzeuger 1"), S("2,6,2 RLT - Erzeuger 2"),
                             S("3,3,8 H - Übergabe RLT"), S("2,1,1 RLT - Kreis"), S("2,3,1 RLT - Übergabe Halle")};
        EXPECT_EQ(f.Rows().mid(1), expected) << wg;
        const int t = f.Id(n + S(" - Erzeugungseinheit"));
        // The coil's transfer belongs to the heating circuit through SBNr and names the
        // ventilation unit in UID. It is thus a heating row (type 3) written by a ventilation run.
        EXPECT_EQ(f.Field(S("H - Übergabe ") + n, "SBNr").toInt(), circuit);
        EXPECT_EQ(f.Field(S("H - Übergabe ") + n, "UID").toInt(), t);
        EXPECT_EQ(f.Field(n + S(" - Kreis"), "EEH1ID").toInt(), t);
        if (!wg) {
            // The second generator is the humidifier, whose I1 holds the value chosen as DampfArt.
            EXPECT_EQ(f.Field(S("RLT - Erzeuger 2"), "I1").toInt(), 4);
            EXPECT_EQ(f.Field(S("RLT - Erzeuger 2"), "Energie").toInt(), 6);
        }
    }
}

TEST(AnlagenAssistentRows, CoilLookupsBelowOneHundredAreNoRows)
{
    TAssiFixture f;
    TAnlagenAntworten a;
    a.modus = amRLT;
    a.einheit = true;
    a.heizregister = a.kuehlregister = true;
    // Both coils are chosen, but neither id can belong to a row: 99 is just below the first id and
    // 0 means no choice. The run then writes the unit alone, without a transfer that would point
    // nowhere.
    a.IDHKreisRLT = 99;
    a.IDKKreisRLT = 0;
    f.Run(a);
    EXPECT_EQ(f.Rows(), QStringList{S("2,2,2 RLT - Erzeugungseinheit")});
}

TEST(AnlagenAssistentRows, CoolingGeneratorsCarryTheKindsTheSystemsTransferReads)
{
    // The two choices together pick the generator's SubTyp: 1 to 3 for the compression kinds and 4
    // for absorption. Two pumps are numbered and a single one is not. The absorption chiller also
    // writes a transfer in the heating type, placed between its two pumps.
    struct TFall {
        int erzeuger, kompression;
        QStringList rows;
    } cases[] = {
        {0, 0, {S("4,6,1 K - Erzeuger"), S("4,4,6 K - Pumpe 1"), S("4,4,5 K - Pumpe 2")}},
        {0, 1, {S("4,6,2 K - Erzeuger"), S("4,4,5 K - Pumpe")}},
        {0, 2, {S("4,6,3 K - Erzeuger"), S("4,4,5 K - Pumpe")}},
        {1, 0, {S("4,6,4 K - Erzeuger"), S("4,4,6 K - Pumpe 1"), S("3,3,9 H - Übergabe Absorptionskälte"),
                S("4,4,5 K - Pumpe 2")}},
    };
    for (const TFall& c : cases) {
        TAssiFixture f;
        const int heating = f.System(3, 1, 3, S("Heizkreis AKM"));
        TAnlagenAntworten a;
        a.modus = amKuehlung;
        a.einheit = true;
        a.kErzeuger = c.erzeuger;
        a.kKompression = c.kompression;
        // The heating circuit is set in all four cases, but only the absorption chiller may use
        // it.
        a.IDHKreisRLT = heating;
        f.Run(a);
        // The heating circuit and the cooling unit come first and are the same in each case, so
        // they are left out.
        EXPECT_EQ(f.Rows().mid(2), c.rows) << c.erzeuger << c.kompression;
        // Only the room air conditioner's unit is a direct-evaporation system.
        const bool direkt = c.erzeuger == 0 && c.kompression == 2;
        EXPECT_EQ(f.Field(S("K - Erzeugungseinheit"), "I1").toInt(), direkt ? 1 : 0) << c.erzeuger << c.kompression;
    }
}

TEST(AnlagenAssistentRows, CoolingCircuitsForCoilAndAirConditioners)
{
    TAssiFixture f;
    f.Zone(4, S("Büro"));
    f.Zone(5, S("Server"));
    const int rlt = f.System(2, 2, 2, S("Zentralgerät"));
    TAnlagenAntworten a;
    a.modus = amKuehlung;
    a.kreis = true;
    a.kZonen = {4, 5};
    // The default circuit kind serves the coil of this ventilation unit. The zones go into the
    // distribution's list only, and there is one transfer, linked to the unit by UID, in place of
    // one for each zone.
    a.IDKKreisRLT = rlt;
    f.Run(a);
    EXPECT_EQ(f.Rows().mid(1), (QStringList{S("4,1,2 K - Kreis"), S("4,4,1 K - Verteilung"), S("4,4,3 K - Pumpe"),
                                            S("4,3,1 K - Übergabe")}));
    EXPECT_EQ(f.Field(S("K - Übergabe"), "UID").toInt(), rlt);
    EXPECT_EQ(f.Field(S("K - Verteilung"), "ZoneList").toString(), S(";4;5;"));

    TAssiFixture g;
    g.Zone(4, S("Büro"));
    // Switches the same answers to air conditioners in the zones. The ventilation unit is still
    // set from before and must have no effect, so the transfers now belong to zones.
    a.kKreis = 1;
    a.kUebergabe = 1;
    a.kIndirekt = 2;
    a.kZonen = {4};
    g.Run(a);
    EXPECT_EQ(g.Rows(), (QStringList{S("4,1,1 K - Kreis"), S("4,4,2 K - Verteilung"), S("4,4,4 K - Pumpe"),
                                     S("4,3,3 Übergabe Büro")}));
    // Has to be read before the next run, which adds a second row with the same name. I1 holds the
    // indirect kind chosen above.
    EXPECT_EQ(g.Field(S("Übergabe Büro"), "I1").toInt(), 2);
    a.kUebergabe = 0;
    a.kDirekt = 1;
    g.Run(a);
    // Looks at the last row, because Field() would find the transfer of the first run. The direct
    // kind changes the SubTyp from 3 to 2.
    EXPECT_EQ(g.Rows().last(), S("4,3,2 Übergabe Büro"));  // plain: the same name again
}

TEST(AnlagenAssistentRows, PVRunReusesTheRenewablesUnit)
{
    TAssiFixture f;
    // A unit of this type is already there, so the run must attach its rows to it and not write a
    // second one.
    const int unit = f.System(5, 2, 1, S("Reg - Erzeugungseinheit"));
    TAnlagenAntworten a;
    a.modus = amPV;
    // Each input has a value of its own, so a mix-up between the fields would show: 20 modules go
    // to I3, orientation 6 to I4, tilt 45 to I5 and the area to W1.
    a.pvModule = 20;
    a.pvFlaeche = 1.7;
    a.pvAusrichtung = 6;
    a.pvNeigung = 45;
    a.pvSpeicher = true;
    a.pvKapazitaet = 8.5;
    f.Run(a);
    EXPECT_EQ(f.Rows(), (QStringList{S("5,2,1 Reg - Erzeugungseinheit"), S("5,6,1 Reg - PV"),
                                     S("5,5,1 Reg - Stromspeicher")}));
    EXPECT_EQ(f.Field(S("Reg - PV"), "SBNr").toInt(), unit);
    EXPECT_EQ(f.Field(S("Reg - PV"), "I3").toInt(), 20);
    EXPECT_EQ(f.Field(S("Reg - PV"), "I4").toInt(), 6);
    EXPECT_EQ(f.Field(S("Reg - PV"), "I5").toInt(), 45);
    EXPECT_DOUBLE_EQ(f.Field(S("Reg - PV"), "W1").toDouble(), 1.7);
    // W1 has a different content in each row: area for the modules, capacity for the store.
    EXPECT_DOUBLE_EQ(f.Field(S("Reg - Stromspeicher"), "W1").toDouble(), 8.5);
    EXPECT_EQ(f.Field(S("Reg - Stromspeicher"), "SBNr").toInt(), unit);
}

TEST(AnlagenAssistentRows, DeletingATypeAsksByItsName)
{
    // Each case starts with three rows, two of the mode's type and one of another. After "yes"
    // only the other row is left, after "no" all three are.
    struct TFall {
        int modus;
        QString question;
        TModalResult answer;
        int rowsLeft;
    } cases[] = {
        {amHeizung, S("Sollen alle Einträge des Typs \"Heizung\" wirklich gelöscht werden?"), mrYes, 1},
        {amHeizung, S("Sollen alle Einträge des Typs \"Heizung\" wirklich gelöscht werden?"), mrNo, 3},
        {amTW, S("Sollen alle Einträge des Typs \"Trinkwassererwärmung\" wirklich gelöscht werden?"), mrYes, 1},
        {amPV, S("Sollen alle Einträge des Typs \"regenerative Energie\" wirklich gelöscht werden?"), mrYes, 1},
    };
    for (const TFall& c : cases) {
        TScriptedPrompt prompt;
        TPromptScope scope(&prompt);
        // The answer has to be queued before the run, as the question is asked while the run is
        // writing.
        prompt.Answer(c.answer);
        TAssiFixture f;
        f.System(AssiTyp(c.modus), 2, 1, S("alt 1"));
        f.System(AssiTyp(c.modus), 6, 1, S("alt 2"));
        f.System(2, 2, 2, S("andere Art"));
        TAnlagenAntworten a;
        a.modus = c.modus;
        a.loeschen = true;
        // These two matter for the PV mode only. It writes its rows without a component being
        // chosen, while the other modes add nothing here.
        a.pvModule = 1;
        a.pvFlaeche = 1;
        f.Run(a);  // no components: only the deletion
        // Must be an ASSERT, because first() below needs a list that isn't empty.
        ASSERT_EQ(prompt.Asked().size(), 1);
        EXPECT_EQ(prompt.Asked().first().text, c.question);
        EXPECT_EQ(prompt.Asked().first().caption, S("Warnung"));
        const int written = c.modus == amPV ? 2 : 0;  // a new unit and the PV row
        // For PV the deletion also takes the old unit, so a new one is needed: 3 rows - 2 deleted
        // + 2 written = 3, and without the written ones 1 is left.
        EXPECT_EQ(f.Rows().size() - written, c.rowsLeft) << c.question.toStdString();
    }
    // A type without rows is not asked about.
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    TAssiFixture f;
    TAnlagenAntworten a;
    a.modus = amKuehlung;
    a.loeschen = true;
    f.Run(a);
    EXPECT_TRUE(prompt.Asked().isEmpty());
}

// --- Reference technology --------------------------------------------------------------------

TEST(AnlagenAssistentReferenz, NonResidentialChainEmptiesTheTableAndTakesZoneFour)
{
    TAssiFixture f;
    // This row must be gone afterwards. If it stayed, it would appear in the list, and the new
    // rows would have to share the table with it.
    f.System(3, 2, 1, S("alte Einheit"));
    // The zones cover the cases. Büro is heated and has a hot water profile. Flur has StaticSystem
    // 2 and its hot water is covered by zone 4, so it gets no transfer of either kind. Lager
    // counts through StaticSystem 3 and UseDHWProfile. Technik has neither heating nor a profile.
    f.Zone(4, S("Büro"), {{"StaticSystem", 1}, {"DHWProfile", S("dhw01")}});
    f.Zone(5, S("Flur"), {{"StaticSystem", 2}, {"DHWIsCoveredID", 4}, {"DHWProfile", S("dhw01")}});
    f.Zone(6, S("Lager"), {{"StaticSystem", 3}, {"UseDHWProfile", true}});
    f.Zone(7, S("Technik"), {{"StaticSystem", 0}});
    TAnlagenAntworten a;
    a.modus = amReferenz;
    f.Run(a);
    // The reference mode needs no component choices and writes the heating chain first, then hot
    // water. The order matters because the hot water generator refers to the heating generator.
    EXPECT_EQ(f.Rows(),
              (QStringList{S("3,2,1 H - Erzeugungseinheit"), S("3,6,3 H - Erzeuger"), S("3,1,1 H - Kreis"),
                           S("3,3,1 H - Übergabe Büro"), S("3,3,1 H - Übergabe Lager"), S("3,4,1 H - Verteilung V"),
                           S("3,4,2 H - Verteilung S"), S("3,4,3 H - Verteilung A"), S("3,4,4 H - Heizkreispumpe"),
                           S("1,2,1 TW - Erzeugungseinheit"), S("1,5,2 TW - Speicher"), S("1,6,1 TW - Erzeuger"),
                           S("1,6,4 TW - Solaranlage"), S("1,1,1 TW - Kreis"), S("1,3,1 TW - Übergabe Büro"),
                           S("1,3,1 TW - Übergabe Lager"), S("1,4,1 TW - Verteilung V"), S("1,4,2 TW - Verteilung S"),
                           S("1,4,3 TW - Verteilung SL"), S("1,4,4 TW - Zirkulationsspumpe")}));
    // section() cuts off the numbers before the first space and leaves the name, so the
    // construction year is checked for each written row.
    for (const QString& row : f.Rows())
        EXPECT_EQ(f.Field(row.section(QLatin1Char(' '), 1), "Baujahr").toInt(), 2027) << row.toStdString();
    EXPECT_EQ(f.Field(S("H - Erzeuger"), "Zone").toInt(), 2);
    EXPECT_EQ(f.Field(S("H - Erzeuger"), "Energie").toInt(), 1);
    EXPECT_EQ(f.Field(S("H - Übergabe Büro"), "I2").toInt(), 3);
    // The V pipes lie in the generator's zone, pseudo-zone 2, and the S pipes in the heated zones
    // 4 and 6.
    EXPECT_EQ(f.Field(S("H - Verteilung V"), "ZoneList").toString(), S(";2;"));
    EXPECT_EQ(f.Field(S("H - Verteilung S"), "ZoneList").toString(), S(";4;6;"));
    // Heating and hot water share one generator: the hot water row points to the heating generator
    // by UID.
    EXPECT_EQ(f.Field(S("TW - Erzeuger"), "UID").toInt(), f.Id(S("H - Erzeuger")));
    EXPECT_EQ(f.Field(S("TW - Verteilung V"), "ZoneList").toString(), S(";2;"));
    EXPECT_EQ(f.Field(S("TW - Solaranlage"), "I2").toInt(), -20);
    EXPECT_TRUE(f.Field(S("TW - Zirkulationsspumpe"), "B1").toBool());
    EXPECT_TRUE(f.Field(S("TW - Verteilung SL"), "B1").toBool());
}

TEST(AnlagenAssistentReferenz, ResidentialGeneratorZoneByDwellings)
{
    // Up to two dwellings the generator stands in the first real zone, 4. From three on it moves
    // to pseudo-zone 2.
    struct TFall {
        int anzWE;
        int zone;
    } cases[] = {{1, 4}, {2, 4}, {3, 2}};
    for (const TFall& c : cases) {
        TAssiFixture f;
        f.wg = true;
        f.anzWE = c.anzWE;
        // Both zones are heated and have hot water, but differ in VentilationType. Only type 0
        // gets a ventilation transfer at the end, type 4 does not.
        f.Zone(4, S("Wohnen"), {{"StaticSystem", 1}, {"VentilationType", 0}});
        f.Zone(5, S("Dach"), {{"StaticSystem", 1}, {"VentilationType", 4}});
        TAnlagenAntworten a;
        a.modus = amReferenz;
        f.Run(a);
        EXPECT_EQ(f.Field(S("H - Erzeuger"), "Zone").toInt(), c.zone) << c.anzWE;
        EXPECT_EQ(f.Field(S("TW - Speicher"), "Zone").toInt(), c.zone) << c.anzWE;
        EXPECT_EQ(f.Field(S("H - Übergabe Wohnen"), "I2").toInt(), 1);
        // The V pipes list all heated zones here, whichever zone the generator stands in. The
        // reference chain of other projects uses the generator's zone instead.
        EXPECT_EQ(f.Field(S("H - Verteilung V"), "ZoneList").toString(), S(";4;5;"));
        EXPECT_EQ(f.Field(S("TW - Verteilung V"), "ZoneList").toString(), S(";4;5;"));
        EXPECT_FALSE(f.Field(S("TW - Zirkulationsspumpe"), "B1").toBool());
        const QStringList rows = f.Rows();
        EXPECT_TRUE(rows.contains(S("1,3,1 TW - Übergabe Wohnen")) && rows.contains(S("1,3,1 TW - Übergabe Dach")));
        // The residential reference ends with a ventilation chain, which the non-residential one
        // doesn't have.
        EXPECT_EQ(rows.mid(rows.size() - 3), (QStringList{S("2,2,1 WLA - Erzeugungseinheit"), S("2,1,1 WLA - Kreis"),
                                                          S("2,3,2 WLA - Übergabe Wohnen")}));
        EXPECT_TRUE(f.Field(S("WLA - Erzeugungseinheit"), "B4").toBool());
    }
}

// --- Completion ------------------------------------------------------------------------------

class TRecordingCalc : public ICalcNavigator {
public:
    // Notes the arguments as numbers in the order variant, mode, components, LCA mode and
    // calculates nothing, so a test can see whether and how a calculation was requested.
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool components, TCalcLCAMode lca) override
    {
        runs << QString::number(variant) + S(" ") + QString::number(int(mode)) + S(" ") +
                    QString::number(int(components)) + S(" ") + QString::number(int(lca));
    }
    QStringList runs;
};

TEST(AnlagenAssistentLauf, CompletionRestoresTheTableAndCalculatesOnlyAfterFertig)
{
    for (const int result : {AssiFertig, AssiAbbruch}) {
        TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
        doc.NewProject();
        TRecordingCalc calc;
        doc.SetCalcNavigator(&calc);
        TMemTable& energie = doc.PrjTabellen[0]->EnergieTabelle;
        QStringList events;
        // Both handlers are set before the run starts, so the test can tell that they are silent
        // during the run and back afterwards.
        energie.Events.BeforePost = [&events](TMemTable&) { events << S("before"); };
        energie.Events.AfterPost = [&events](TMemTable&) { events << S("after"); };
        // Leaves a filter active that would hide the heating rows, since those have type 3.
        energie.SetFilterText(S("Typ=1"));
        energie.SetFiltered(true);
        int rebuilt = 0;
        {
            // The inner block limits the life of the run, and the checks on completion come after
            // it, when the object has been destroyed.
            TAnlagenAssistentLauf lauf(doc, [&rebuilt] { ++rebuilt; });
            EXPECT_TRUE(energie.ControlsDisabled());
            EXPECT_TRUE(lauf.Leer().EHIsEmpty);
            TAnlagenAntworten a = Heizung();
            a.kreis = false;
            // Writes in both passes, also in the one that is cancelled. The result decides only
            // what happens at the end.
            TAnlagenSchreiber(lauf.Ziel()).Schreibe(a);
            EXPECT_TRUE(events.isEmpty());  // the appends run without the post handlers
            lauf.SetErgebnis(result);
        }
        // The filter is off after the run although it was on before, so callers can't count on
        // getting their old filter back.
        EXPECT_FALSE(energie.Filtered());
        EXPECT_FALSE(energie.ControlsDisabled());
        // Edits a row by hand to show that the handlers work again. Exactly one pair of events
        // proves that the run's own appends added none.
        energie.First();
        energie.Edit();
        energie.Post();
        EXPECT_EQ(events, (QStringList{S("before"), S("after")}));
        if (result == AssiFertig) {
            EXPECT_EQ(rebuilt, 1);
            // One calculation for variant 0 with the components flag false. A second call or
            // another mode would change the list.
            EXPECT_EQ(calc.runs, QStringList{S("0 %1 0 %2").arg(int(calcEnergieChange)).arg(int(calcLCAEnergy))});
            EXPECT_TRUE(doc.Modified());
        } else {
            // After a cancel neither the rebuild function nor the calculation may be called.
            EXPECT_EQ(rebuilt, 0);
            EXPECT_TRUE(calc.runs.isEmpty());
        }
    }
}

} // namespace
