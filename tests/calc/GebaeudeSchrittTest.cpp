// The envelope of a variant into its kernel building: constructions, elements, windows,
// thermal bridges, the sunspace glazing and the sun protections, with the checks that stop the
// calculation, and changed rows sent again giving the values of a full run.

#include "RechenSchritteFixture.h"

#include "calc/GebaeudeSchritt.h"
#include "calc/KernelIds.h"
#include "model/Referenztabellen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {

using k18599::P0Window;
using k18599::P2ConstructionElement;

// The record fields a test sets on a calculation record.
struct TRecord {
    float flaeche = 10, u = 0.3f, ceffi = 0, ceffa = 0, rwert = 0, gf = 0.6f, gtot = 0, tD65 = 0.7f, f = 0.7f,
          fv = 0.9f, gTWD = 0, abstrahl = 0.9f, z = 1;
};

// A residential or non-residential variant with one conditioned zone, a south wall to outside
// air with a window, and a component-type table of its own: the type numbers the rules name,
// with EnEV09Type 100 + Nr.
struct TEnvelope : TRechenProjekt {
    explicit TEnvelope(TPrjMode mode = prjWG) : TRechenProjekt(mode)
    {
        typen.SetFields(TReferenzTabellen::Schema(QStringLiteral("BauteilTypTabelle")));
        typen.Open();
        const std::pair<int, const char*> types[] = {
            {1, "Außenwand"}, {2, "Außenwand hinterlüftet"}, {3, "Außenwand im Erdreich"}, {4, "Dach gegen Außenluft"},
            {6, "Innenwand"}, {8, "Wand gegen unbeheizt"}, {9, "Dach"}, {10, "Keller-Bodenplatte"},
            {11, "Decke gegen Außenluft unten"}, {15, "Kellerdecke"}, {16, "Decke gegen kalten Dachraum"},
            {17, "Innendecke"}, {19, "Bodenplatte ohne Keller"}, {20, "Wand 20"}, {22, "Kellerwand"},
            {24, "Tür"}, {25, "Bodenplatte aufgeständert"}, {26, "Innentür"}, {27, "Hallentor"}, {99, "ohne"},
        };
        for (const auto& [nr, name] : types) {
            typen.Append();
            typen.FieldByName(QStringLiteral("Nr.")).SetAsInteger(nr);
            typen.FieldByName(QStringLiteral("Bauteiltyp")).SetAsString(QString::fromUtf8(name));
            typen.FieldByName(QStringLiteral("EnEV09Type")).SetAsInteger(100 + nr);
            typen.Post();
        }
        zone = AddZone(QStringLiteral("Wohnen"));
        wandAufbau = AddAufbau("Wand", 1);
        wand = AddElement("Wand", wandAufbau, zone, 0, {{"Neigung", 90.0}, {"Ausrichtung", 1}});
        fAufbau = AddFAufbau("Zweifach", {{"ENEVGlazingType", 0}});
        fenster = AddWindow("Fenster", wand, fAufbau);
    }

    int Append(TMemTable& t, const char* name, TFieldValues values)
    {
        const int id = nextId++;
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        t.FieldByName(t.FindField(QStringLiteral("Bauteilname")) ? QStringLiteral("Bauteilname")
                                                                  : QStringLiteral("Bezeichnung"))
            .SetAsString(QString::fromUtf8(name));
        for (const auto& [field, value] : values)
            t.FieldByName(QString::fromLatin1(field)).SetValue(value);
        t.Post();
        return id;
    }
    void Record(int id, int aufbau, const char* name, const TRecord& r)
    {
        TBTDaten d;
        d.ID = id, d.AufbauID = aufbau, d.Name = QString::fromUtf8(name);
        d.Flaeche = r.flaeche, d.UWert = r.u, d.Ceffi = r.ceffi, d.Ceffa = r.ceffa, d.RWert = r.rwert;
        d.Gf = r.gf, d.gtot = r.gtot, d.tD65 = r.tD65, d.f = r.f, d.Fv = r.fv, d.gTWD = r.gTWD;
        d.Abstrahl = r.abstrahl, d.z = r.z;
        doc.PPersistentData[0].BTRechnung.push_back(d);
    }
    TBTDaten& RecordOf(int id)
    {
        for (TBTDaten& d : doc.PPersistentData[0].BTRechnung)
            if (d.ID == id)
                return d;
        throw std::runtime_error("no record");
    }
    int AddAufbau(const char* name, int typ, TFieldValues values = {})
    {
        const int id = Append(Tables().CalcAufbauTabelle, name, {{"Bauteiltyp", typ}});
        Set(Tables().CalcAufbauTabelle, values);
        return id;
    }
    int AddElement(const char* name, int aufbau, int inner, int outer, TFieldValues values = {}, TRecord r = {})
    {
        // The row holds the gross area, which is never negative; a net area below zero (more
        // deducted than there is) lives in the record alone.
        const int id = Append(Tables().CalcFlaechenTabelle, name,
                              {{"AufbauID", aufbau}, {"Zone innen", inner}, {"Zone aussen", outer},
                               {"Flaeche", std::max(r.flaeche, 0.0f)}, {"Neigung", 0.0}});
        Set(Tables().CalcFlaechenTabelle, values);
        Record(id, aufbau, name, r);
        return id;
    }
    int AddFAufbau(const char* name, TFieldValues values = {})
    {
        const int id = Append(Tables().CalcFAufbauTabelle, name, {{"G", 0.6}, {"tD65", 0.7}});
        Set(Tables().CalcFAufbauTabelle, values);
        return id;
    }
    int AddWindow(const char* name, int element, int aufbau, TFieldValues values = {}, TRecord r = {})
    {
        const int id = Append(Tables().CalcFensterTabelle, name,
                              {{"BauteilNr", element}, {"AufbauID", aufbau}, {"Flaeche", r.flaeche}, {"Uw", 1.0}});
        Set(Tables().CalcFensterTabelle, values);
        Record(id, aufbau, name, r);
        return id;
    }
    int AddBridge(const char* name, int element, int anzahl, double laenge, double psi)
    {
        return Append(Tables().CalcWBrueckenTabelle, name,
                      {{"Zone", element}, {"Anzahl", anzahl}, {"Laenge", laenge}, {"WBVFaktor", psi}});
    }

    TGebaeudeSchritt Step() { return TGebaeudeSchritt(doc, gebaeude, &typen, steps.Modus); }
    // Preparation, zones and the building step; the first failure's text.
    QString RunAll()
    {
        return Failure([this] {
            steps.CalcPreparation(0);
            steps.CalcZones(0);
            Step().CalcBuilding(0);
        });
    }
    P2ConstructionElement* Element(int id) { return Building().GetConstructionElement("b_" + std::to_string(id)); }
    P0Window* Window(int id) { return Building().GetWindow("f_" + std::to_string(id)); }
    TPCommonDaten& Results() { return doc.PResultsData[0]; }
    QString CalcText(const QString& name, const char* text)
    {
        return QStringLiteral("calc: ") + BauteilPrefix(name) + QString::fromUtf8(text);
    }

    TMemTable typen{QStringLiteral("BauteilTypTabelle")};
    int zone = 0, wandAufbau = 0, wand = 0, fAufbau = 0, fenster = 0;
};

// --- Building step -------------------------------------------------------------------------------

TEST(CalcBuilding, StopsWithoutElementsOrWindowsAndSendsRowsInNameOrder)
{
    {
        TEnvelope p;
        p.Tables().CalcFlaechenTabelle.First();
        while (p.Tables().CalcFlaechenTabelle.RecordCount() > 0)
            p.Tables().CalcFlaechenTabelle.Delete();
        EXPECT_EQ(p.RunAll(), QStringLiteral("calc: Es wurden noch keine Bauteile eingegeben."));
        EXPECT_EQ(p.Building().GetConstruction("aufbau_" + std::to_string(p.wandAufbau)), nullptr);
    }
    {
        TEnvelope p;
        p.Tables().CalcFensterTabelle.First();
        p.Tables().CalcFensterTabelle.Delete();
        EXPECT_EQ(p.RunAll(), QStringLiteral("calc: Es wurden noch keine Fenster eingegeben."));
        EXPECT_NE(p.Building().GetConstruction("aufbau_" + std::to_string(p.wandAufbau)), nullptr);
        EXPECT_NE(p.Element(p.wand), nullptr);
    }
    // Later identities with earlier names come first; the grid keeps its order.
    TEnvelope p;
    const int c = p.AddElement("C-Wand", p.wandAufbau, p.zone, 0, {{"Neigung", 90.0}, {"Ausrichtung", 2}});
    const int a = p.AddElement("A-Wand", p.wandAufbau, p.zone, 0, {{"Neigung", 90.0}, {"Ausrichtung", 3}});
    const int fz = p.AddWindow("Z-Fenster", p.wand, p.fAufbau);
    const int fa = p.AddWindow("A-Fenster", p.wand, p.fAufbau);
    ASSERT_EQ(p.RunAll(), QString());
    std::vector<std::string> elements, windows;
    for (const auto& e : p.KernelZone(p.zone).GetConstructionElements())
        elements.push_back(e->ID());
    for (const auto& w : p.Element(p.wand)->GetWindows())
        windows.push_back(w->ID());
    auto id = [](const char* prefix, int n) { return prefix + std::to_string(n); };
    EXPECT_EQ(elements, (std::vector<std::string>{id("b_", a), id("b_", c), id("b_", p.wand)}));
    EXPECT_EQ(windows, (std::vector<std::string>{id("f_", fa), id("f_", p.fenster), id("f_", fz)}));
    TMemTable& grid = p.Tables().FlaechenTabelle;
    grid.First();
    EXPECT_EQ(grid.FieldByName(QStringLiteral("ID")).AsInteger(), p.wand);

    // An empty array sends nothing.
    p.RecordOf(p.wand).Flaeche = 77;
    p.Step().CalcChangedBTFlaechen(0, {});
    EXPECT_FLOAT_EQ(p.Element(p.wand)->Area(), 10);
    p.Step().CalcChangedBTFlaechen(0, {p.wand});
    EXPECT_FLOAT_EQ(p.Element(p.wand)->Area(), 77);
}

// The next run sends the rows in name order again, whatever became of the table's order in
// between: a row renamed, the table sorted on another field.
TEST(CalcBuilding, TheNextRunKeepsTheNameOrderAfterARenameOrAnotherOrder)
{
    TEnvelope p;
    const int b = p.AddElement("B-Wand", p.wandAufbau, p.zone, 0, {{"Neigung", 90.0}, {"Ausrichtung", 2}});
    const int c = p.AddElement("C-Wand", p.wandAufbau, p.zone, 0, {{"Neigung", 90.0}, {"Ausrichtung", 3}});
    auto order = [&p] {
        std::vector<std::string> ids;
        for (const auto& e : p.KernelZone(p.zone).GetConstructionElements())
            ids.push_back(e->ID());
        return ids;
    };
    auto id = [](int n) { return "b_" + std::to_string(n); };
    ASSERT_EQ(p.RunAll(), QString());
    EXPECT_EQ(order(), (std::vector<std::string>{id(b), id(c), id(p.wand)}));

    TMemTable& e = p.Tables().CalcFlaechenTabelle;
    ASSERT_TRUE(e.Locate(QStringLiteral("ID"), c));
    e.Edit();
    e.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("A-Wand"));
    e.Post();
    ASSERT_EQ(p.RunAll(), QString());
    EXPECT_EQ(order(), (std::vector<std::string>{id(c), id(b), id(p.wand)}));

    e.SortOn(QStringLiteral("ID"));
    ASSERT_EQ(p.RunAll(), QString());
    EXPECT_EQ(order(), (std::vector<std::string>{id(c), id(b), id(p.wand)}));
}

// --- Constructions -------------------------------------------------------------------------------

// A quantity of an element's or window's record that is no number in single precision stops
// the step naming the row: further on, only the generic message of the results would come.
TEST(CalcBuilding, RecordQuantitiesThatAreNoNumbersStopNamingTheElementOrWindow)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct TCase {
        const char* name;
        bool window;
        TRecord record;
        const char* failure;
    };
    const TCase cases[] = {
        {"element U-value", false, TRecord{.u = inf}, "\tBauteil \"X\": Der U-Wert ist ungültig (keine endliche Zahl)."},
        {"element resistance", false, TRecord{.rwert = nan},
         "\tBauteil \"X\": Der Wärmedurchlasswiderstand ist ungültig (keine endliche Zahl)."},
        {"element heat capacity", false, TRecord{.ceffi = nan},
         "\tBauteil \"X\": Die wirksame Wärmekapazität ist ungültig (keine endliche Zahl)."},
        {"window U-value", true, TRecord{.u = -inf}, "Fenster \"X\": Der U-Wert ist ungültig (keine endliche Zahl)."},
        {"window g-value", true, TRecord{.gf = nan}, "Fenster \"X\": Der g-Wert ist ungültig (keine endliche Zahl)."},
    };
    for (const TCase& c : cases) {
        TEnvelope p;
        if (c.window)
            p.AddWindow("X", p.wand, p.fAufbau, {}, c.record);
        else
            p.AddElement("X", p.wandAufbau, p.zone, 0, {{"Neigung", 90.0}, {"Ausrichtung", 1}}, c.record);
        EXPECT_EQ(p.RunAll(), QStringLiteral("calc: ") + QString::fromUtf8(c.failure)) << c.name;
    }
}

TEST(CalcProjektAufbauten, UnusedConstructionsTypicalValuesAndTransparentInsulation)
{
    TEnvelope p;
    const int unused = p.AddAufbau("Unbenutzt", 1, {{"Utypisch", true}, {"UWert", 0.9}});
    const int typ1 = p.AddAufbau("Typisch alt", 1, {{"Utypisch", true}});
    const int typ2 = p.AddAufbau("Typisch neu", 2, {{"Utypisch", true}});
    const int twd1 = p.AddAufbau("TWD 1", 1);
    const int twd2 = p.AddAufbau("TWD 2", 1, {{"Fri", 0.8}, {"Absorption", 0.5}});
    const TFieldValues wall{{"Neigung", 90.0}, {"Ausrichtung", 1}};
    p.AddElement("E1", typ1, p.zone, 0, wall, TRecord{.u = 0.28f});
    p.AddElement("E2", typ2, p.zone, 0, wall, TRecord{.u = 0.35f});
    p.AddElement("E3", twd1, p.zone, 0, wall, TRecord{.gTWD = 0.00001f});
    p.AddElement("E4", twd2, p.zone, 0, wall, TRecord{.gTWD = 0.00002f});
    ASSERT_EQ(p.RunAll(), QString());
    auto c = [&p](int id) { return p.Building().GetConstruction("aufbau_" + std::to_string(id)); };
    ASSERT_NE(c(unused), nullptr);
    EXPECT_EQ(c(unused)->U(), 0);
    EXPECT_EQ(c(unused)->Name(), "Unbenutzt");
    EXPECT_FLOAT_EQ(p.Results().AWTypisch, 0.35f);
    EXPECT_FALSE(c(twd1)->HasTWD());
    EXPECT_TRUE(c(twd2)->HasTWD());
    EXPECT_FLOAT_EQ(c(twd2)->Fri(), 0.8f);
    EXPECT_FLOAT_EQ(c(twd2)->Absorption(), 0.5f);
    EXPECT_FLOAT_EQ(c(twd2)->Emissivity(), 0.9f);
}

// --- Elements ------------------------------------------------------------------------------------

struct TElementCase {
    const char* name;
    int typ;
    int outer;  // 0..3, or -1 for a second conditioned zone
    TFieldValues element;
    TRecord record;
    TFieldValues variant;
    TFieldValues aufbau;
    QString failure;  // the text after the prefix; empty: passes
    std::function<void(TEnvelope&, P2ConstructionElement&)> check;
};

template <std::size_t N>
void RunElementCases(TPrjMode mode, const TElementCase (&cases)[N])
{
    for (const TElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEnvelope p(mode);
        const int other = p.AddZone(QStringLiteral("Andere"));
        p.Variant(c.variant);
        const int aufbau = p.AddAufbau("Aufbau", c.typ, c.aufbau);
        const int e = p.AddElement("X", aufbau, p.zone, c.outer < 0 ? other : c.outer, c.element, c.record);
        const QString failure = p.RunAll();
        if (!c.failure.isEmpty()) {
            EXPECT_EQ(failure, QStringLiteral("calc: ") + BauteilPrefix(QStringLiteral("X")) + c.failure);
            continue;
        }
        ASSERT_EQ(failure, QString());
        if (c.check)
            c.check(p, *p.Element(e));
    }
}

QString U8(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(CalcProjektBTFlaechen, ElementChecksAndSettings)
{
    const TFieldValues wall{{"Neigung", 90.0}, {"Ausrichtung", 1}};
    const QString wallTilt = U8("Die Neigung des Wandbauteils weicht mehr als 30° von der Senkrechten ab. Bitte das "
                                "Bauteil als \"Dach\" definieren.");
    const QString noOrientation =
        U8("Außenbauteile mit einer Neigung > 0° brauchen auch eine Orientierung (nicht \"horizontal\").");
    auto fx = [](int value) {
        return [value](TEnvelope&, P2ConstructionElement& e) { EXPECT_EQ(e.GetTemperatureCorrection().FxCase(), value); };
    };
    const TElementCase cases[] = {
        {"negative net area", 1, 0, wall, TRecord{.flaeche = -1}, {}, {},
         U8("Die der Bauteilfläche zugeordnete Abzugsfläche/Fensterfläche ist größer als die Bauteilfläche."), {}},
        {"orientation none", 4, 0, {{"Neigung", 30.0}, {"Ausrichtung", 9}}, {}, {}, {}, {},
         [](TEnvelope&, P2ConstructionElement& e) {
             EXPECT_EQ(e.Orientation(), 8);
             EXPECT_EQ(e.GetElementPosition(), 9);  // the row's code: no wall of a type room
             EXPECT_FLOAT_EQ(e.Absorption(), 0.0001f);
             EXPECT_FLOAT_EQ(e.Emissivity(), 0.0001f);
         }},
        {"tilt 95", 1, 0, {{"Neigung", 95.0}, {"Ausrichtung", 1}}, {}, {}, {}, {},
         [](TEnvelope& p, P2ConstructionElement& e) {
             EXPECT_EQ(e.Tilt(), 90);
             EXPECT_TRUE(e.Vertical());
             EXPECT_TRUE(p.HasMessage(U8("Die Neigung wird auf 90° angepasst.")));
         }},
        {"tilt -5", 4, 0, {{"Neigung", -5.0}}, {}, {}, {}, {},
         [](TEnvelope&, P2ConstructionElement& e) {
             EXPECT_EQ(e.Tilt(), 0);
             EXPECT_FALSE(e.Vertical());
         }},
        {"wall at 59.9", 1, 0, {{"Neigung", 59.9}, {"Ausrichtung", 1}}, {}, {}, {}, wallTilt, {}},
        {"wall at 60", 1, 0, {{"Neigung", 60.0}, {"Ausrichtung", 1}}, {}, {}, {}, {}, {}},
        {"roof at 75", 4, 0, {{"Neigung", 75.0}, {"Ausrichtung", 1}}, {}, {}, {}, {}, {}},
        {"roof at 76", 4, 0, {{"Neigung", 76.0}, {"Ausrichtung", 1}}, {}, {}, {},
         U8("Die Neigung des Bauteils ist steiler als 75°. Bitte das Bauteil als \"Wandbauteil\" definieren."), {}},
        {"tilted outer element without orientation", 4, 0, {{"Neigung", 30.0}}, {}, {}, {}, noOrientation, {}},
        {"tilted inner element without orientation", 16, -1, {{"Neigung", 30.0}}, {}, {}, {}, {}, fx(2)},
        {"B' missing", 10, 1, {}, {}, {}, {}, U8("B' fehlt! Bitte bei der Innenzone oder dem Bauteil einen Wert B' festlegen."), {}},
        {"reference category from the type", 1, 0, wall, {}, {}, {}, {},
         [](TEnvelope& p, P2ConstructionElement& e) {
             EXPECT_EQ(e.ReferenceCategory(), 101);
             EXPECT_EQ(e.InfoText(), std::to_string(p.nextId - 1) + ";1");
             EXPECT_EQ(e.GetTemperatureCorrection().FxCase(), 0);
         }},
        {"UseForRefU", 1, 0, wall, {}, {}, {{"UseForRefU", true}}, {},
         [](TEnvelope& p, P2ConstructionElement& e) {
             EXPECT_EQ(e.ReferenceCategory(), 6);
             EXPECT_TRUE(p.HasMessage(U8("Referenzgebäude als \"nicht definiert\" angegeben wurde.")));
         }},
        {"surcharge of the variant", 1, 0, wall, {}, {{"WBKfW", 0.07}}, {}, {},
         [](TEnvelope& p, P2ConstructionElement& e) {
             EXPECT_EQ(e.ThermalBridgeSurcharge(), 4);
             EXPECT_FLOAT_EQ(e.ThermalBridgeSurchargeValue(), 0.07f);
             EXPECT_TRUE(p.Results().bDetailedWB);
         }},
        {"B' of the element and the construction's resistance", 10, 1, {{"BStrich", 4.5}}, TRecord{.rwert = 2}, {}, {},
         {},
         [](TEnvelope&, P2ConstructionElement& e) {
             EXPECT_FLOAT_EQ(e.GetTemperatureCorrection().BPrime(), 4.5f);
             EXPECT_FLOAT_EQ(e.GetTemperatureCorrection().ThermalResistance(), 2);
             EXPECT_TRUE(e.GetTemperatureCorrection().FxFromTable());
             EXPECT_EQ(e.GetTemperatureCorrection().FxCase(), 8);
         }},
    };
    RunElementCases(prjWG, cases);

    // A construction of type 99 reaches no kernel object.
    TEnvelope p;
    const int aufbau = p.AddAufbau("Ohne", 99);
    const int e = p.AddElement("X", aufbau, p.zone, 0, wall);
    ASSERT_EQ(p.RunAll(), QString());
    EXPECT_EQ(p.Element(e), nullptr);
}

TEST(CalcProjektBTFlaechen, TypeRulesWithTheirMessages)
{
    auto fx = [](int value, int reference = -1) {
        return [value, reference](TEnvelope&, P2ConstructionElement& e) {
            EXPECT_EQ(e.GetTemperatureCorrection().FxCase(), value);
            if (reference >= 0) {
                EXPECT_EQ(e.ReferenceCategory(), reference);
            }
        };
    };
    auto hint = [](const char* text, int value) {
        return [text, value](TEnvelope& p, P2ConstructionElement& e) {
            EXPECT_EQ(e.GetTemperatureCorrection().FxCase(), value);
            EXPECT_TRUE(p.HasMessage(U8(text)));
        };
    };
    const TFieldValues wall{{"Neigung", 90.0}, {"Ausrichtung", 1}};
    const TFieldValues flat{{"BStrich", 5.0}};
    const char* perimeter = "eine Perimeterdämmung angesetzt, obwohle das Bauteil in der Fläche gedämmt ist.";
    const char* edge = "eine Randdämmung angesetzt, obwohle die Bodenplatte in der Fläche gedämmt ist.";
    const TElementCase cases[] = {
        {"Hallentor in a dwelling", 27, 0, wall, {}, {}, {},
         U8("Bauteiltyp \"Hallentor\" kann in Wohngebäuden nicht verwendet werden."), {}},
        {"wall to ground", 1, 1, wall, {}, {}, {}, U8("Bauteiltyp \"Außenwand\" muss an Zone Außenluft grenzen."), {}},
        {"door", 24, 0, wall, {}, {}, {}, {}, fx(0, 4)},
        {"wall in ground to air", 3, 0, wall, {}, {}, {},
         U8("Bauteiltyp \"Außenwand im Erdreich\" muss an Zone Erdreich grenzen."), {}},
        {"wall in ground", 3, 1, wall, {}, {}, {}, {}, fx(9)},
        {"roof to ground", 4, 1, {}, {}, {}, {},
         U8("Bauteiltyp \"Dach gegen Außenluft\" muss an Zone Außenluft grenzen."), {}},
        {"dark roof", 4, 0, {}, {}, {}, {{"Absorption", 0.8}}, {},
         [](TEnvelope&, P2ConstructionElement& e) {
             EXPECT_EQ(e.GetTemperatureCorrection().FxCase(), 1);
             EXPECT_TRUE(e.HighAbsorption());
         }},
        {"light roof", 4, 0, {}, {}, {}, {{"Absorption", 0.7}}, {},
         [](TEnvelope&, P2ConstructionElement& e) { EXPECT_FALSE(e.HighAbsorption()); }},
        {"wall to unheated", 8, 2, wall, {}, {}, {}, {}, fx(3)},
        {"basement slab to air", 10, 0, flat, {}, {}, {},
         U8("Bauteiltyp \"Keller-Bodenplatte\" muss an Zone Erdreich grenzen."), {}},
        {"ceiling to air below, to ground", 11, 1, {}, {}, {}, {},
         U8("Bauteiltyp \"Decke gegen Außenluft unten\" muss an Zone Außenluft grenzen."), {}},
        {"ceiling to air below", 11, 0, {}, {}, {}, {}, {}, fx(0)},
        {"basement ceiling to air", 15, 0, flat, {}, {}, {},
         U8("Kellerdecken/Kellerwände können nicht an Außenluft grenzen."), {}},
        {"basement ceiling to ground", 15, 1, flat, {}, {}, {},
         U8("Kellerdecken/Kellerwände können nicht an Erdreich grenzen."), {}},
        {"basement wall to heated", 22, 3, {{"BStrich", 5.0}, {"Neigung", 90.0}, {"Ausrichtung", 1}}, {}, {}, {},
         U8("Kellerdecken/Kellerwände können nicht an beheizte Zonen grenzen."), {}},
        {"basement ceiling", 15, 2, flat, {}, {}, {}, {}, fx(15)},
        {"basement ceiling with perimeter insulation", 15, 2, flat, TRecord{.rwert = 2}, {{"PerimeterIsolation", 1}},
         {}, {}, hint(perimeter, 14)},
        {"ceiling to cold roof space", 16, 2, {}, {}, {}, {}, {}, fx(2)},
        {"type 20", 20, 0, wall, {}, {}, {}, {}, fx(22)},
        {"inner wall to air", 6, 0, wall, {}, {}, {}, U8("Innenbauteile können nicht an Außenluft grenzen."), {}},
        {"inner ceiling to ground", 17, 1, {}, {}, {}, {}, U8("Innenbauteile können nicht an Erdreich grenzen."), {}},
        {"inner wall to unheated", 6, 2, wall, {}, {}, {}, {}, fx(4, 2)},
        {"inner door to unheated", 26, 2, wall, {}, {}, {}, {}, fx(4, 7)},
        {"inner wall to heated", 6, 3, wall, {}, {}, {}, {}, fx(4, 5)},
        {"inner wall to a zone", 6, -1, wall, {}, {}, {}, {}, fx(4, 2)},
        {"ground plate to air", 19, 0, flat, {}, {}, {},
         U8("Bauteiltyp \"Bodenplatte ohne Keller\" muss an Zone Erdreich grenzen."), {}},
        {"ground plate 0", 19, 1, flat, {}, {{"GroundPlateIsolation", 0}}, {}, {}, fx(10)},
        {"ground plate 1", 19, 1, flat, {}, {{"GroundPlateIsolation", 1}}, {}, {}, fx(12)},
        {"ground plate 2", 19, 1, flat, {}, {{"GroundPlateIsolation", 2}}, {}, {}, fx(12)},
        {"ground plate 3", 19, 1, flat, {}, {{"GroundPlateIsolation", 3}}, {}, {}, fx(0)},
        {"ground water 0", 19, 1, flat, {}, {{"GroundPlateIsolation", 0}, {"bUseGroundWater", true}}, {}, {}, fx(11)},
        {"ground water 1", 19, 1, flat, {}, {{"GroundPlateIsolation", 1}, {"bUseGroundWater", true}}, {}, {}, fx(13)},
        {"ground water 2", 19, 1, flat, {}, {{"GroundPlateIsolation", 2}, {"bUseGroundWater", true}}, {}, {}, fx(19)},
        {"ground plate with edge insulation", 19, 1, flat, TRecord{.rwert = 3}, {{"GroundPlateIsolation", 1}}, {}, {},
         hint(edge, 12)},
        {"elevated floor slab to air", 25, 0, flat, {}, {}, {},
         U8("Bauteiltyp \"Bodenplatte aufgeständert\" muss an Zone Erdreich grenzen."), {}},
        {"elevated floor slab", 25, 1, flat, {}, {}, {}, {}, fx(16)},
    };
    RunElementCases(prjWG, cases);
}

TEST(CalcProjektBTFlaechen, NonResidentialFiveMetreRuleHallDoorAndGeometry)
{
    const TElementCase cases[] = {
        {"5 m share larger than the element", 10, 1, {{"BStrich", 5.0}, {"A5m", 12.0}}, TRecord{.flaeche = 10}, {}, {},
         U8("Abzugsfläche 5m-Regel ist größer als die Bauteilfläche."), {}},
        {"5 m share", 19, 1, {{"BStrich", 5.0}, {"A5m", 4.0}, {"URand", 0.3}}, TRecord{.flaeche = 10}, {}, {}, {},
         [](TEnvelope&, P2ConstructionElement& e) {
             EXPECT_FLOAT_EQ(e.A5m(), 4);
             EXPECT_FLOAT_EQ(e.URand(), 0.3f);
         }},
        {"hall door", 27, 0,
         {{"Neigung", 90.0}, {"Ausrichtung", 1}, {"X1", 0.0}, {"Y1", 0.0}, {"X2", 4.0}, {"Y2", 0.0}, {"HRoom", 3.0},
          {"bConsiderDoorAsRooflight", true}},
         {}, {}, {}, {},
         [](TEnvelope&, P2ConstructionElement& e) {
             EXPECT_EQ(e.ReferenceCategory(), 4);
             EXPECT_TRUE(e.ConsiderDoorAsRooflight());
             // Edges (4, 0, 0) and (0, 0, 3): the normal (0, -1, 0) turned to (0, 1, 0).
             EXPECT_FLOAT_EQ(e.GetEdge2().Z(), 3);
             EXPECT_FLOAT_EQ(e.GetNormal().Y(), 1);
         }},
    };
    RunElementCases(prjNWG, cases);
}

TEST(CalcProjektBTFlaechen, BoundaryTable)
{
    struct TCase {
        const char* name;
        bool innerConditioned;
        int outer;  // 0..3 fixed rows; 10 the inner zone; 11 a conditioned, 12 an unconditioned zone
        int code;
        char zoneA, zoneB;  // 'I' inner, 'C' / 'U' the other zones, '-' none
        bool fxFromTable;
    };
    const TCase cases[] = {
        {"outside air", true, 0, 1, 'I', '-', false},
        {"ground", true, 1, 3, 'I', '-', false},
        {"unheated external", true, 2, 1, 'I', '-', true},
        {"heated external", true, 3, 5, 'I', '-', false},
        {"the same zone", true, 10, 5, 'I', '-', false},
        {"both conditioned", true, 11, 0, 'I', 'C', false},
        {"outer unconditioned", true, 12, 2, 'I', 'U', false},
        {"inner unconditioned", false, 11, 2, 'C', 'I', false},
        {"both unconditioned", false, 12, 4, 'I', 'U', false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEnvelope p;
        p.Variant({{"bUseDIN13370", true}});
        const TFieldValues unconditioned{{"StaticSystem", 0}};
        const int inner = p.AddZone(QStringLiteral("Innen"), c.innerConditioned ? TFieldValues{} : unconditioned);
        const int conditioned = p.AddZone(QStringLiteral("Beheizt"));
        const int cold = p.AddZone(QStringLiteral("Kalt"), unconditioned);
        const int outer = c.outer == 10 ? inner : c.outer == 11 ? conditioned : c.outer == 12 ? cold : c.outer;
        const int aufbau = p.AddAufbau("Decke", 16);
        const int e = p.AddElement("X", aufbau, inner, outer);
        ASSERT_EQ(p.RunAll(), QString());
        const P2ConstructionElement& el = *p.Element(e);
        auto zoneId = [&](char which) -> std::string {
            switch (which) {
            case 'I': return ZoneId(inner);
            case 'C': return ZoneId(conditioned);
            case 'U': return ZoneId(cold);
            default: return {};
            }
        };
        EXPECT_EQ(el.GetBoundary(), c.code);
        EXPECT_EQ(el.BoundaryZoneA(), zoneId(c.zoneA));
        EXPECT_EQ(el.BoundaryZoneB(), zoneId(c.zoneB));
        EXPECT_EQ(p.Element(e)->GetTemperatureCorrection().FxFromTable(), c.fxFromTable);
    }
}

TEST(CalcProjektBTFlaechen, HeatCapacitySurchargeAndTheZoneRow)
{
    TEnvelope p;
    const int other = p.AddZone(QStringLiteral("Nachbar"), {{"WBZuschlag", 3}});
    const int aufbau = p.AddAufbau("Innenwand", 6);
    const TFieldValues wall{{"Neigung", 90.0}, {"Ausrichtung", 1}};
    const int e = p.AddElement("IW", aufbau, other, p.zone, wall, TRecord{.flaeche = 10, .ceffi = 50, .ceffa = 20});
    ASSERT_EQ(p.Run(), QString());
    p.KernelZone(p.zone).SetHeatCapacityMode(1);
    p.Step().CalcBuilding(0);
    // Only the zone whose capacity comes from its elements grows.
    EXPECT_FLOAT_EQ(p.KernelZone(other).HeatCapacity(), 500);
    EXPECT_FLOAT_EQ(p.KernelZone(p.zone).HeatCapacity(), 0);
    EXPECT_EQ(p.Element(e)->ThermalBridgeSurcharge(), 0);
    EXPECT_TRUE(p.Results().bDetailedWB);
    EXPECT_EQ(p.Element(p.wand)->ThermalBridgeSurcharge(), 1);

    // An inner zone without a zone row: no surcharge setting, no B'.
    TEnvelope q;
    q.Zone(q.zone, {{"WBZuschlag", 2}, {"BBoden", 7.0}});
    const int slab = q.AddElement("Platte", q.AddAufbau("Platte", 10), q.zone, 1);
    ASSERT_EQ(q.Run(), QString());
    q.Tables().CalcZonenTabelle.Locate(QStringLiteral("ID"), q.zone);
    TProjektDokument::KbmEdit(q.Tables().CalcZonenTabelle);
    q.Tables().CalcZonenTabelle.FieldByName(QStringLiteral("ID")).SetAsInteger(999);
    q.Tables().CalcZonenTabelle.Post();
    EXPECT_EQ(q.Failure([&] { q.Step().CalcBuilding(0); }),
              q.CalcText(QStringLiteral("Platte"), "B' fehlt! Bitte bei der Innenzone oder dem Bauteil einen Wert B' festlegen."));
    EXPECT_EQ(q.Element(slab)->ThermalBridgeSurcharge(), 0);
}

TEST(CalcProjektBTFlaechen, WallBesideASunspaceByItsGlazing)
{
    struct TCase {
        int glazing;  // -1: the sunspace has no windows
        int fxCase;
    };
    for (const TCase c : {TCase{0, 6}, TCase{1, 7}, TCase{4, 7}, TCase{5, 5}, TCase{-1, 5}}) {
        SCOPED_TRACE(c.glazing);
        TEnvelope p;
        const int sunspace = p.AddZone(QStringLiteral("Wintergarten"), {{"StaticSystem", 0}, {"TypeUnconditioned", 1}});
        const int aufbau = p.AddAufbau("Innenwand", 6);
        const int e = p.AddElement("IW", aufbau, p.zone, sunspace, {{"Neigung", 90.0}, {"Ausrichtung", 1}});
        if (c.glazing >= 0) {
            const int glas = p.AddFAufbau("WG-Glas", {{"ENEVGlazingType", c.glazing}});
            p.AddWindow("WG-Fenster", e, glas, {{"Zone Von", sunspace}, {"Rahmenanteil", 30.0}});
        }
        ASSERT_EQ(p.RunAll(), QString());
        EXPECT_EQ(p.Element(e)->GetTemperatureCorrection().FxCase(), c.fxCase);
        EXPECT_EQ(p.Results().aGlazing, c.glazing);
    }
}

// --- Sunspace glazing and sun protection ---------------------------------------------------------

TEST(CalcProjektWintergarten, CommonGlazingOfTheSunspaces)
{
    {
        TEnvelope p;
        ASSERT_EQ(p.RunAll(), QString());
        EXPECT_EQ(p.Results().afF_F_WiGa, -1);
        EXPECT_EQ(p.Results().afTau_ue_WiGa, -1);
        EXPECT_EQ(p.Results().aGlazing, -1);
    }
    struct TCase {
        double second;
        int type;
        bool passes;
    };
    for (const TCase c : {TCase{30.00005, 1, true}, TCase{31, 1, false}, TCase{31, 0, true}}) {
        SCOPED_TRACE(c.second);
        TEnvelope p;
        const int space = p.AddZone(QStringLiteral("WG"), {{"StaticSystem", 0}, {"TypeUnconditioned", c.type}});
        const int glas = p.AddFAufbau("WG-Glas", {{"ENEVGlazingType", 1}, {"G", 0.5}});
        p.AddWindow("W1", p.wand, glas, {{"Zone Von", space}, {"Rahmenanteil", 30.0}});
        p.AddWindow("W2", p.wand, glas, {{"Zone Von", space}, {"Rahmenanteil", c.second}});
        const QString failure = p.RunAll();
        if (!c.passes) {
            EXPECT_EQ(failure, U8("calc: Fenster \"W2\": Alle Fenster des Wintergartens müssen den gleichen Typ, den "
                                  "gleichen Rahmenanteil und den gleichen g-Wert haben."));
            continue;
        }
        ASSERT_EQ(failure, QString());
        // A zone of type 0 is no sunspace.
        EXPECT_NEAR(p.Results().afF_F_WiGa, c.type == 0 ? -1 : 0.7, 1e-6);
        EXPECT_DOUBLE_EQ(p.Results().afTau_ue_WiGa, c.type == 0 ? -1 : 0.5);
        EXPECT_NEAR(p.Window(p.fenster)->SunspaceFrameFactor(), c.type == 0 ? -1.0f : 0.7f, 1e-6);
    }
}

TEST(CalcProjektFAufbauten, EveryBuildUpGetsItsSunProtection)
{
    TEnvelope p;
    const int unused = p.AddFAufbau("Markise", {{"SolarProtectionType", 3}, {"SolarProtectionControl", 2}});
    ASSERT_EQ(p.RunAll(), QString());
    const k18599::P0SunProtection* s = p.Building().GetSunProtection("shad_" + std::to_string(unused));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Sonnenschutz Markise");
    EXPECT_EQ(s->SolarProtectionType(), 3);
    EXPECT_EQ(s->SolarProtectionControl(), 2);
    EXPECT_NE(p.Building().GetSunProtection("shad_" + std::to_string(p.fAufbau)), nullptr);
    EXPECT_EQ(p.Window(p.fenster)->SunProtectionID(), "shad_" + std::to_string(p.fAufbau));
    // The window factor for non-perpendicular incidence is no input: the kernel takes it from
    // the constants of the balance (which ship it empty).
    EXPECT_EQ(p.Window(p.fenster)->Fw(), 0.0f);
}

// --- Windows -------------------------------------------------------------------------------------

TEST(CalcProjektFenster, WindowTypeKindsAndRooflights)
{
    TEnvelope p(prjNWG);
    const int roof = p.AddElement("Dach", p.AddAufbau("Dach", 4), p.zone, 0, {{"Neigung", 10.0}, {"Ausrichtung", 2}});
    const int single = p.AddWindow("Einfach", p.wand, p.AddFAufbau("Einfach", {{"ENEVGlazingType", 5}}), {},
                                   TRecord{.gf = 0.8f, .tD65 = 0.8f, .f = 0.7f, .fv = 0.9f});
    const TFieldValues geo{{"RoofGeo1", 1.0}, {"RoofGeo2", 2.0}, {"RoofGeo3", 3.0},
                           {"RoofGeo4", 4.0}, {"RoofGeo5", 5.0}, {"RoofGeo6", 6.0}};
    const int dome = p.AddFAufbau("Kuppel", {{"ENEVGlazingType", 3}});
    p.Set(p.Tables().CalcFAufbauTabelle, geo);
    const int shed = p.AddFAufbau("Shed", {{"ENEVGlazingType", 4}});
    p.Set(p.Tables().CalcFAufbauTabelle, geo);
    const int band = p.AddWindow("Band", roof, dome, {{"ENEVFenestrationType", 2}});
    const int shedWindow = p.AddWindow("Shedfenster", roof, shed);
    ASSERT_EQ(p.RunAll(), QString());

    const k18599::P0WindowType& t = *p.Building().GetWindowType("win_" + std::to_string(single));
    EXPECT_EQ(t.GlazingType(), 0);
    EXPECT_EQ(t.GetCategory(), 5);
    EXPECT_EQ(p.Building().GetWindowType("win_" + std::to_string(band))->GetCategory(), 3);
    EXPECT_EQ(p.Building().GetWindowType("win_" + std::to_string(shedWindow))->GetCategory(), 4);
    EXPECT_EQ(p.Element(roof)->GetElementPosition(), 2);
    EXPECT_FLOAT_EQ(t.TauEff(), 0.8f * 0.7f * 0.9f * 0.85f);
    EXPECT_FLOAT_EQ(t.G(), 0.8f);
    EXPECT_FLOAT_EQ(t.K3(), 0.85f);
    EXPECT_EQ(p.Window(single)->Kind(), k18599::WindowKind::Window);
    EXPECT_EQ(p.Window(single)->WindowTypeID(), "win_" + std::to_string(single));

    const P0Window& b = *p.Window(band);
    EXPECT_EQ(b.Kind(), k18599::WindowKind::Rooflight);
    EXPECT_EQ(b.RoofGeo2(), 2);
    EXPECT_EQ(b.RoofGeo6(), 6);
    const P0Window& s = *p.Window(shedWindow);
    EXPECT_EQ(s.Kind(), k18599::WindowKind::ShedRooflight);
    EXPECT_EQ(s.RoofGeo1(), 1);
    EXPECT_EQ(s.RoofGeo2(), 3);
    EXPECT_EQ(s.RoofGeo3(), 2);
    EXPECT_EQ(s.RoofGeo4(), 10);  // the element's tilt and orientation
    EXPECT_EQ(s.RoofGeo5(), 2);
    // The roof became a large horizontal plane.
    EXPECT_FLOAT_EQ(p.Element(roof)->GetOrigin().X(), -50000);
    EXPECT_FLOAT_EQ(p.Element(roof)->GetEdge2().Y(), 100000);
}

TEST(CalcProjektFenster, FenestrationChecksAndReferenceCategories)
{
    struct TCase {
        TPrjMode mode;
        int fenestration, glazing;
        int category;  // -1: refused with the message
        const char* failure;
    };
    const TCase cases[] = {
        {prjWG, 0, 0, 6, nullptr},
        {prjWG, 0, 2, 7, nullptr},
        {prjWG, 1, 0, 3, nullptr},
        {prjWG, 2, 3, 4, nullptr},
        {prjWG, 2, 4, -1, ": der zugeordnete Fensteraufbau ist kein Lichtband."},
        {prjWG, 3, 3, 5, nullptr},
        {prjWG, 3, 0, -1, ": der zugeordnete Fensteraufbau ist keine Lichtkuppel."},
        {prjWG, 4, 0, 8, nullptr},
        {prjWG, 4, 2, 9, nullptr},
        {prjNWG, 5, 0, 1, nullptr},
        {prjNWG, 5, 2, 2, nullptr},
        {prjWG, 5, 2, 7, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.fenestration) + "/" + std::to_string(c.glazing));
        TEnvelope p(c.mode);
        const int w = p.AddWindow("F", p.wand, p.AddFAufbau("Glas", {{"ENEVGlazingType", c.glazing}}),
                                  {{"ENEVFenestrationType", c.fenestration}}, TRecord{.gtot = 0.4f});
        const QString failure = p.RunAll();
        if (c.category < 0) {
            EXPECT_EQ(failure, QStringLiteral("calc: Fenster \"F\"") + U8(c.failure));
            continue;
        }
        ASSERT_EQ(failure, QString());
        EXPECT_EQ(p.Window(w)->ReferenceCategory(), c.category);
    }
}

TEST(CalcProjektFenster, TotalTransmittanceGroundObstructionAndShares)
{
    TEnvelope p;
    const int ground = p.AddElement("Kellerwand", p.AddAufbau("AWE", 3), p.zone, 1,
                                    {{"Neigung", 90.0}, {"Ausrichtung", 1}});
    const int onGround = p.AddWindow("Kellerfenster", ground, p.fAufbau, {}, TRecord{.flaeche = 2, .u = 1.5f});
    const int shaded = p.AddWindow("Verschattet", p.wand, p.fAufbau,
                                   {{"UseObstruction", true}, {"UseGammaHA", true}, {"GammaHA", 20}, {"GammaLV", 30},
                                    {"Utypisch", true}},
                                   TRecord{.flaeche = 3, .u = 1.2f, .gf = 0.6f, .gtot = 0.3f});
    ASSERT_EQ(p.RunAll(), QString());
    // gtot 0 gives the glazing's g on all three.
    const P0Window& plain = *p.Window(p.fenster);
    EXPECT_FLOAT_EQ(plain.GTot(), 0.6f);
    EXPECT_FLOAT_EQ(plain.GTot3(), 0.6f);
    EXPECT_EQ(plain.ObstructionMode(), 1);
    EXPECT_EQ(plain.Obstruction(), nullptr);
    EXPECT_TRUE(p.HasMessage(U8("Fenster \"Kellerfenster\": Das Fenster wurde einem Bauteil gegen Erdreich zugeordnet.")));
    EXPECT_NE(p.Window(onGround), nullptr);
    const P0Window& s = *p.Window(shaded);
    EXPECT_FLOAT_EQ(s.GTot2(), 0.3f);
    EXPECT_EQ(s.ObstructionMode(), 2);
    ASSERT_NE(s.Obstruction(), nullptr);
    EXPECT_EQ(s.Obstruction()->ID(), "obst_" + std::to_string(shaded));
    EXPECT_EQ(s.Obstruction()->Name(), "Verschattung Verschattet");
    EXPECT_EQ(s.Obstruction()->GammaHA(), 20);
    EXPECT_EQ(s.Obstruction()->GammaLV(), 0);
    EXPECT_FLOAT_EQ(p.Results().Ftypisch, 1.2f);
    EXPECT_FLOAT_EQ(p.Results().HTFenster, 10 * 0.3f + 2 * 1.5f + 3 * 1.2f);

    // Sun protection without gtot in a non-residential project.
    TEnvelope n(prjNWG);
    n.Set(n.Tables().CalcFAufbauTabelle, {{"SolarProtection", 1}});
    EXPECT_EQ(n.RunAll(), U8("calc: Fenster \"Fenster\": Bei festem/variablem Sonnenschutz muss ein gtot eingegeben werden."));
}

TEST(CalcProjektFenster, PositionAndSizeInNonResidentialProjects)
{
    TEnvelope p(prjNWG);
    const int room = p.AddWindow("Raum", p.wand, p.fAufbau,
                                 {{"IsOwnedByRoom", true}, {"X1", 1.0}, {"Y1", 2.0}, {"X2", 3.5}, {"Y2", 0.5}});
    const int vertical = p.AddWindow("Senkrecht", p.wand, p.fAufbau,
                                     {{"xFe", 1.0}, {"hBr", 0.8}, {"HFe", 1.5}, {"Flaeche", 3.0}, {"Faktor", 2}});
    const int noHeight = p.AddWindow("Ohne Höhe", p.wand, p.fAufbau, {{"HFe", 0.0}, {"Flaeche", 3.0}});
    const int roof = p.AddElement("Dach", p.AddAufbau("Dach", 4), p.zone, 0, {{"Neigung", 0.0}});
    const int rooflight = p.AddWindow("Kuppel", roof, p.AddFAufbau("Kuppel", {{"ENEVGlazingType", 3}}),
                                      {{"xFe", 2.0}, {"yFe", 4.0}, {"HFe", 1.2}, {"hBr", 0.9}});
    ASSERT_EQ(p.RunAll(), QString());
    P0Window& r = *p.Window(room);
    EXPECT_FLOAT_EQ(r.GetPosition().X(), 1);
    EXPECT_FLOAT_EQ(r.GetPosition().Y(), 2);
    EXPECT_FLOAT_EQ(r.Height(), 1.5f);
    EXPECT_FLOAT_EQ(r.Width(), 2.5f);
    P0Window& v = *p.Window(vertical);
    EXPECT_FLOAT_EQ(v.GetPosition().Y(), 0.8f);
    EXPECT_FLOAT_EQ(v.Height(), 1.5f);
    EXPECT_FLOAT_EQ(v.Width(), 4);
    EXPECT_EQ(p.Window(noHeight)->Width(), 0);
    P0Window& k = *p.Window(rooflight);
    EXPECT_FLOAT_EQ(k.GetPosition().Y(), 4);
    EXPECT_FLOAT_EQ(k.Height(), 1.2f);
    EXPECT_FLOAT_EQ(k.Width(), 0.9f);
    EXPECT_TRUE(r.NonResidential());
}

TEST(CalcProjektFenster, WindowWithoutKernelElementOrZoneIsSkipped)
{
    TEnvelope p;
    const int e = p.AddElement("Ohne", p.AddAufbau("Ohne", 99), p.zone, 0);
    const int w = p.AddWindow("Auf Typ 99", e, p.fAufbau, {}, TRecord{.flaeche = 5, .u = 2});
    ASSERT_EQ(p.RunAll(), QString());
    EXPECT_EQ(p.Window(w), nullptr);
    EXPECT_FLOAT_EQ(p.Results().HTFenster, 10 * 0.3f);

    // The element's inner zone has no kernel object any more.
    p.Tables().CalcFlaechenTabelle.Locate(QStringLiteral("ID"), p.wand);
    p.Set(p.Tables().CalcFlaechenTabelle, {{"Zone innen", 999}});
    p.Step().CalcChangedFenster(0, {p.fenster});
    EXPECT_FLOAT_EQ(p.Results().HTFenster, 0);
}

// --- Thermal bridges -----------------------------------------------------------------------------

TEST(CalcProjektWB, BridgesByTheZoneMode)
{
    {
        // Detailed mode: count × length × ψ into the zone, no object.
        TEnvelope p;
        p.Zone(p.zone, {{"WBZuschlag", 3}});
        const int b = p.AddBridge("Attika", p.wand, 3, 2.5, 0.1);
        ASSERT_EQ(p.RunAll(), QString());
        EXPECT_FLOAT_EQ(p.KernelZone(p.zone).ThermalBridgeLoss(), 0.75f);
        EXPECT_EQ(p.Building().GetLinearThermalBridge("wb_" + std::to_string(b)), nullptr);
    }
    for (TBerechnungsModus modus : {modeGEG, modeFree}) {
        SCOPED_TRACE(int(modus));
        TEnvelope p;
        p.Projekt({{"Modus", int(modus)}});
        p.Variant({{"WBKfW", 0.05}, {"Ewind", 0.07}, {"Fwind", 15.0}});
        const int b = p.AddBridge("Sockel", p.wand, 1, 4.0, 0.2);
        ASSERT_EQ(p.RunAll(), QString());
        const bool skipped = p.HasMessage(U8("Zone \"Wohnen\": Die Wärmebrücke \"Sockel\" wird in der Berechnung nicht "
                                             "berücksichtigt, weil ein externer Zuschlag für Wärmebrücken gewählt wurde!"));
        EXPECT_EQ(skipped, modus != modeFree);
        EXPECT_EQ(p.Building().GetLinearThermalBridge("wb_" + std::to_string(b)) != nullptr, modus == modeFree);
    }
    // Lump-sum mode: attached to the element; running again keeps one object.
    TEnvelope p;
    const int b = p.AddBridge("Fensteranschluss", p.wand, 3, 2.5, 0.04);
    ASSERT_EQ(p.RunAll(), QString());
    p.Step().CalcChangedWB(0, {b});
    const auto& list = p.Element(p.wand)->GetLinearThermalBridges();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0)->ID(), "wb_" + std::to_string(b));
    EXPECT_FLOAT_EQ(list.Item(0)->Length(), 7.5f);
    EXPECT_FLOAT_EQ(list.Item(0)->Psi(), 0.04f);
    EXPECT_EQ(p.Element(p.wand)->ThermalBridgeSurcharge(), 5);
    EXPECT_TRUE(p.KernelZone(p.zone).HasLinearThermalBridges());
    EXPECT_TRUE(p.Results().bDetailedWB);

    // Moved to another element, the bridge leaves the first one.
    const int other = p.AddElement("Ost", p.wandAufbau, p.zone, 0, {{"Neigung", 90.0}, {"Ausrichtung", 4}});
    p.Step().CalcChangedBTFlaechen(0, {other});
    p.Tables().CalcWBrueckenTabelle.Locate(QStringLiteral("ID"), b);
    p.Set(p.Tables().CalcWBrueckenTabelle, {{"Zone", other}});
    p.Step().CalcChangedWB(0, {b});
    EXPECT_EQ(p.Element(p.wand)->GetLinearThermalBridges().Count(), 0);
    EXPECT_EQ(p.Element(other)->GetLinearThermalBridges().Count(), 1);

    // A bridge without element stops.
    p.AddBridge("Lose", 4242, 1, 1.0, 0.1);
    EXPECT_EQ(p.RunAll(), U8("calc: Wärmebrücke \"Lose\": zugeordnetes Bauteil fehlt! Bitte der Wärmebrücke ein "
                             "Bauteil zuordnen."));
}

// --- Changed rows against a full run -------------------------------------------------------------

struct TSums {
    std::vector<float> capacity, loss;
    float htFenster, ftypisch, aw, awe, df, dou, kd, bopla, iw;
    bool detailed;
    bool operator==(const TSums&) const = default;
};

// A variant whose rows add to every sum: two zones with heat capacity from their elements, a
// detailed-mode zone with a bridge, typical constructions and windows.
struct TSumProjekt : TEnvelope {
    TSumProjekt()
    {
        detailed = AddZone(QStringLiteral("Detailliert"), {{"WBZuschlag", 3}});
        const TFieldValues wall{{"Neigung", 90.0}, {"Ausrichtung", 1}};
        Tables().CalcAufbauTabelle.Locate(QStringLiteral("ID"), wandAufbau);
        Set(Tables().CalcAufbauTabelle, {{"Utypisch", true}});
        const int roofAufbau = AddAufbau("Dach", 4, {{"Utypisch", true}});
        const int innerAufbau = AddAufbau("Innenwand", 6, {{"Utypisch", true}});
        RecordOf(wand).Ceffi = 40;
        element = AddElement("Dach", roofAufbau, zone, 0, {}, TRecord{.flaeche = 40, .u = 0.2f, .ceffi = 30});
        AddElement("Innen", innerAufbau, zone, detailed, wall, TRecord{.flaeche = 12, .u = 1.1f, .ceffi = 20, .ceffa = 15});
        const int detailWall = AddElement("D-Wand", wandAufbau, detailed, 0, wall, TRecord{.flaeche = 25, .ceffi = 35});
        window = AddWindow("Typisch", wand, fAufbau, {{"Utypisch", true}}, TRecord{.flaeche = 2, .u = 1.3f});
        AddWindow("D-Fenster", detailWall, fAufbau, {}, TRecord{.flaeche = 4, .u = 0.9f});
        bridge = AddBridge("Sockel", detailWall, 2, 5.0, 0.08);
        AddBridge("Ecke", detailWall, 1, 3.0, 0.05);
    }
    TSums Sums()
    {
        const TPCommonDaten& r = Results();
        TSums s{{}, {}, r.HTFenster, r.Ftypisch, r.AWTypisch, r.AWETypisch, r.DFtypisch, r.DoUtypisch, r.KDtypisch,
                r.BoPlaTypisch, r.IWTypisch, r.bDetailedWB};
        for (const auto& z : Building().GetZones())
            s.capacity.push_back(z->HeatCapacity()), s.loss.push_back(z->ThermalBridgeLoss());
        return s;
    }
    // The record as the scoped reset of the pipeline leaves it.
    void ResetRecord() { Results() = TPCommonDaten{}; }
    std::vector<int> Ids(TMemTable& t)
    {
        std::vector<int> ids;
        for (t.First(); !t.Eof(); t.Next())
            ids.push_back(t.FieldByName(QStringLiteral("ID")).AsInteger());
        return ids;
    }
    int detailed = 0, element = 0, window = 0, bridge = 0;
};

TEST(CalcChanged, ChangedRowsGiveTheValuesOfAFullRun)
{
    using TWrapper = void (TGebaeudeSchritt::*)(int, std::vector<int>);
    struct TCase {
        const char* name;
        TWrapper wrapper;
        TMemTable TPrjTables2::*table;
    };
    const TCase cases[] = {
        {"elements", &TGebaeudeSchritt::CalcChangedBTFlaechen, &TPrjTables2::CalcFlaechenTabelle},
        {"bridges", &TGebaeudeSchritt::CalcChangedWB, &TPrjTables2::CalcWBrueckenTabelle},
        {"windows", &TGebaeudeSchritt::CalcChangedFenster, &TPrjTables2::CalcFensterTabelle},
        {"constructions", &TGebaeudeSchritt::CalcChangedAufbauten, &TPrjTables2::CalcAufbauTabelle},
    };
    TSumProjekt p;
    ASSERT_EQ(p.RunAll(), QString());
    const TSums full = p.Sums();
    ASSERT_GT(full.capacity.at(0), 0);
    ASSERT_GT(full.loss.at(1), 0);
    ASSERT_TRUE(full.detailed);
    // Every kind of row sent again, unchanged, after the record was reset.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        p.ResetRecord();
        TGebaeudeSchritt step = p.Step();
        (step.*c.wrapper)(0, p.Ids(p.Tables().*c.table));
        EXPECT_TRUE(p.Sums() == full);
    }

    // One element's area, one bridge's ψ and one window's U changed: the changed rows give what
    // a fresh full run of the changed variant gives.
    p.RecordOf(p.element).Flaeche = 55;
    p.Tables().CalcWBrueckenTabelle.Locate(QStringLiteral("ID"), p.bridge);
    p.Set(p.Tables().CalcWBrueckenTabelle, {{"WBVFaktor", 0.11}});
    p.RecordOf(p.window).UWert = 1.7f;
    p.ResetRecord();
    TGebaeudeSchritt step = p.Step();
    step.CalcChangedBTFlaechen(0, {p.element});
    step.CalcChangedWB(0, {p.bridge});
    step.CalcChangedFenster(0, {p.window});
    const TSums scoped = p.Sums();
    ASSERT_EQ(p.RunAll(), QString());
    EXPECT_TRUE(scoped == p.Sums());
    EXPECT_FALSE(scoped == full);
    EXPECT_FLOAT_EQ(p.Results().Ftypisch, 1.7f);
}

}  // namespace
