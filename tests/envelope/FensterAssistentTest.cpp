// The window assistant (equal windows from a window shape) and the window build-up assistant
// (a build-up from the dimensions of a framed window), without their windows.

#include "envelope/FensterAssistent.h"
#include "envelope/FensterAssistent2.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
double value(const TMemTable& t, const char* name) { return t.FieldByName(S(name)).AsFloat(); }
QString text(const TMemTable& t, const char* name) { return t.FieldByName(S(name)).AsString(); }

struct TVariante {
    TVariante() : doc(prjWG, AppPaths().TempDir, QString())
    {
        doc.NewProject();
        SetMOutSink([](int, const QString&) {});
    }
    ~TVariante() { SetMOutSink(nullptr); }
    TPrjTables2& T() { return *doc.PrjTabellen[0]; }
    void Element(int id, const char* name, int ausrichtung)
    {
        TMemTable& f = T().FlaechenTabelle;
        f.Append();
        f.FieldByName(S("ID")).SetAsInteger(id);
        f.FieldByName(S("Bauteilname")).SetAsString(S(name));
        f.FieldByName(S("Ausrichtung")).SetAsInteger(ausrichtung);
        f.FieldByName(S("Flaeche")).SetAsFloat(10);
        f.Post();
    }
    int Undo() const { return doc.UndoStack.Count(); }
    TProjektDokument doc;
};

// The rectangle of the edge case: b 1,2, h1 1,4, area X*Y with X = b and Y = h1.
TFaDaten rechteck()
{
    TFaDaten d;
    d.eingaben[1] = 1.2f;
    d.eingaben[2] = 1.4f;
    TFaFormel f;
    EXPECT_TRUE(ReadFaFormel(5, S("120000 X*Y"), f));
    d.formeln = {f};
    d.fensterName = S("Fenster");
    return d;
}

TEST(FensterAssistent, InsertsOneWindowPerRowWithItsSheetBuildUpAndOneUndoEntry)
{
    TVariante v;
    v.Element(101, "Wand Süd", 1);
    v.Element(102, "Wand Ost", 4);
    TFaDaten d = rechteck();
    d.anzahl = {3, 5, 2, 0};      // row 2 has a count and no element: ignored
    d.bauteilID = {101, 0, 102, 0};
    const int undo = v.Undo();

    EXPECT_EQ(FensterAssiEinfuegen(v.doc, v.T().FensterTabelle, v.T().FlaechenTabelle, v.T().FAufbauTabelle, d), 2);

    TMemTable& f = v.T().FensterTabelle;
    ASSERT_EQ(f.RecordCount(), 2);
    f.First();
    EXPECT_EQ(text(f, "Bauteilname"), S("Fenster S (1)"));
    EXPECT_EQ(f.FieldByName(S("Faktor")).AsInteger(), 3);
    EXPECT_EQ(f.FieldByName(S("BauteilNr")).AsInteger(), 101);
    EXPECT_NEAR(value(f, "Flaeche"), 1.68, 1e-6);
    EXPECT_TRUE(f.FieldByName(S("MemoUsed")).AsBoolean());
    EXPECT_EQ(text(f, "FMemo"), S("1,200;1,400;;;1,680;Fensterfläche 1;X*Y;;;\r\n"));
    EXPECT_NEAR(value(f, "HFe"), 1.4, 1e-6);
    EXPECT_TRUE(f.FieldByName(S("UwMemoUsed")).AsBoolean());
    // No frame formula: the share stays the stored one; Uw from the glazing values of page 3.
    EXPECT_GT(value(f, "Uw"), 0.1);
    f.Next();
    EXPECT_EQ(text(f, "Bauteilname"), S("Fenster O (2)"));
    EXPECT_EQ(f.FieldByName(S("Ausrichtung")).AsInteger(), 4);

    // Each row its own build-up with equal values; the table keeps build-up names unique, and
    // the placeholder of the empty table is gone.
    TMemTable& b = v.T().FAufbauTabelle;
    ASSERT_EQ(b.RecordCount(), 2);
    b.First();
    EXPECT_EQ(text(b, "Bauteilname"), S("Wärmeschutzverglasung"));
    const double ug = value(b, "Ug"), g = value(b, "G");
    b.Next();
    EXPECT_EQ(text(b, "Bauteilname"), S("Wärmeschutzverglasung 1"));
    EXPECT_EQ(value(b, "Ug"), ug);
    EXPECT_EQ(value(b, "G"), g);

    EXPECT_FALSE(v.doc.NoUndoFlag);
    ASSERT_EQ(v.Undo(), undo + 1);
    EXPECT_EQ(v.doc.UndoStack.Entry(v.Undo() - 1).description, S("Fensterassistent: neue Fenster;0"));
}

TEST(FensterAssistent, AnExistingBuildUpIsUsedAsItIs)
{
    TVariante v;
    v.Element(101, "Dach", 0);
    TMemTable& b = v.T().FAufbauTabelle;
    b.Append();
    b.FieldByName(S("ID")).SetAsInteger(50);
    b.FieldByName(S("Bauteilname")).SetAsString(S("Holzfenster"));
    b.FieldByName(S("G")).SetAsFloat(0.5);
    b.FieldByName(S("tD65")).SetAsFloat(0.7);
    b.Post();
    TFaDaten d = rechteck();
    d.neuerAufbau = false;
    d.aufbauID = 50;
    d.orientierung = false;
    d.anzahl = {1, 0, 0, 0};
    d.bauteilID = {101, 0, 0, 0};
    FensterAssiEinfuegen(v.doc, v.T().FensterTabelle, v.T().FlaechenTabelle, b, d);
    EXPECT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(v.T().FensterTabelle.FieldByName(S("AufbauID")).AsInteger(), 50);
    EXPECT_EQ(text(v.T().FensterTabelle, "Bauteilname"), S("Fenster (1)"));
}

TEST(FensterAssistent, FormulaFieldsAndTheirVariables)
{
    TFaFormel f;
    EXPECT_FALSE(ReadFaFormel(1, QString(), f));
    EXPECT_FALSE(ReadFaFormel(1, S("12x000 X"), f));
    ASSERT_TRUE(ReadFaFormel(7, S("125678 2*((X-Z-T)+(Y-U-V))"), f));
    EXPECT_EQ(f.bindung, (std::array<int, 6>{1, 2, 5, 6, 7, 8}));
    EXPECT_EQ(f.text, S("2*((X-Z-T)+(Y-U-V))"));

    TFaEingaben in{};
    in[1] = 1.5f;
    const std::array<int, 6> bindung{1, 0, 0, 0, 0, 0};
    const struct {
        const char* name;
        bool found;
        long double value;
    } cases[] = {{"x", true, 1.5L}, {"Y", false, 0}, {"PI", true, 3.14159265358979L}, {"W", false, 0}};
    for (const auto& c : cases) {
        long double value = 7;
        bool found = false;
        FaGetVar(bindung, in, S(c.name), value, found);
        EXPECT_EQ(found, c.found) << c.name;
        if (c.found || S(c.name) == S("Y")) {
            EXPECT_NEAR(double(value), double(c.value), 1e-9) << c.name;
        }
    }

    // An unbound variable stops the run before anything is inserted, naming the formula.
    TVariante v;
    v.Element(101, "Wand", 1);
    TFaDaten d = rechteck();
    ASSERT_TRUE(ReadFaFormel(1, S("100000 X*Y"), f));
    d.formeln.append(f);
    d.anzahl = {1, 0, 0, 0};
    d.bauteilID = {101, 0, 0, 0};
    try {
        FensterAssiEinfuegen(v.doc, v.T().FensterTabelle, v.T().FlaechenTabelle, v.T().FAufbauTabelle, d);
        ADD_FAILURE() << "no refusal";
    } catch (const EBaseException& e) {
        EXPECT_TRUE(e.Message().contains(S("F1"))) << e.Message().toStdString();
    }
    EXPECT_TRUE(v.T().FensterTabelle.IsEmpty());
    EXPECT_TRUE(v.T().FAufbauTabelle.IsEmpty());
    EXPECT_FALSE(v.doc.NoUndoFlag);

    EXPECT_NEAR(FaSchraegRahmen(1, 1, 2, 0.1f), 0.1 * std::sqrt(2.0), 1e-6);
    EXPECT_EQ(FaSchraegRahmen(0, 1, 2, 0.1f), 0);
}

TEST(FensterAssistent, RowsAreRefusedWithoutCountOrWithATakenName)
{
    TVariante v;
    v.Element(101, "Wand", 8);
    TFaDaten d = rechteck();
    d.bauteilID = {101, 0, 0, 0};
    d.anzahl = {0, 4, 0, 0};
    EXPECT_EQ(FaZeilenPruefen(d, v.T().FlaechenTabelle, v.T().FensterTabelle),
              S("Bitte tragen Sie bei \"Anzahl\" mindestens einen Wert größer Null ein."));
    d.anzahl = {2, 0, 0, 0};
    EXPECT_EQ(FaZeilenPruefen(d, v.T().FlaechenTabelle, v.T().FensterTabelle), QString());
    FensterAssiEinfuegen(v.doc, v.T().FensterTabelle, v.T().FlaechenTabelle, v.T().FAufbauTabelle, d);
    EXPECT_EQ(text(v.T().FensterTabelle, "Bauteilname"), S("Fenster N (1)"));
    // A second run with the same name would stop half-way at the table's unique names.
    EXPECT_TRUE(FaZeilenPruefen(d, v.T().FlaechenTabelle, v.T().FensterTabelle).contains(S("Fenster N (1)")));
}

TEST(FensterAssistent, TheShippedShapesReadAndGivePlausibleWindows)
{
    TMemTable ftyp;
    LoadFTypTable(ftyp, QStringLiteral(TRV_FIXTURE_DIR "../../resources/ftyp.adb"));
    ASSERT_GE(ftyp.RecordCount(), 4);
    for (ftyp.First(); !ftyp.Eof(); ftyp.Next()) {
        SCOPED_TRACE(text(ftyp, "Name").toStdString());
        EXPECT_FALSE(ftyp.FieldByName(S("Bild")).AsBytes().isEmpty());
        EXPECT_FALSE(text(ftyp, "Memo").isEmpty());
        TFaEingaben in{};
        in[1] = 1.0f;   // b
        in[2] = 1.5f;   // h1
        in[3] = 0.5f;   // h2 (transom light, panel or the high side is taken larger below)
        in[4] = 0;
        for (int k = 5; k <= 8; ++k)
            in[std::size_t(k)] = 0.08f;
        if (ftyp.FieldByName(S("aa")).AsBoolean()) {
            in[3] = 2.0f;
            in[9] = FaSchraegRahmen(in[1], in[2], in[3], in[5]);
        }
        QList<TFaErgebnis> results;
        QString error;
        ASSERT_TRUE(FaBerechnen(FaFormeln(ftyp), in, results, error)) << error.toStdString();
        double area = 0, frame = 0;
        for (const TFaErgebnis& r : results) {
            EXPECT_GT(r.wert, 0) << r.nr;
            if (r.nr == 5 || r.nr == 6)
                area += r.wert;
            if (r.nr <= 4)
                frame += r.wert;
        }
        EXPECT_GT(area, 0);
        EXPECT_GT(frame, 0);
        EXPECT_LT(frame, area);
    }
    EXPECT_THROW(LoadFTypTable(ftyp, QStringLiteral(TRV_FIXTURE_DIR "keine.adb")), EFileError);
}

// --- Build-up assistant -----------------------------------------------------------------------

TEST(FensterAssistent2, DefaultsGiveTheLengthsSharesAndUwOfTheBuildUp)
{
    TVariante v;
    TMemTable& b = v.T().FAufbauTabelle;
    const int undo = v.Undo();
    const int id = Fa2Schreiben(v.doc, b, 0, S("Fensteraufbau"), TFa2Masse{}, TFa2Werte{});
    ASSERT_GT(id, 0);
    ASSERT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(b.State(), dsBrowse);
    EXPECT_NEAR(value(b, "Flaeche"), 2.0, 1e-9);
    EXPECT_NEAR(value(b, "BRLaenge"), 5.6, 1e-9);
    EXPECT_NEAR(value(b, "FRLaenge"), 5.2, 1e-9);
    EXPECT_NEAR(value(b, "lg"), 5.04, 1e-9);
    EXPECT_NEAR(value(b, "lAF"), 5.92, 1e-9);
    EXPECT_NEAR(value(b, "Rahmenanteil"), 33.12, 1e-4);
    EXPECT_NEAR(value(b, "Uw"), 0.97, 1e-6);
    EXPECT_EQ(b.FieldByName(S("CalcFlaechenType")).AsInteger(), 2);
    EXPECT_EQ(text(b, "FMemo"), S("1,000;2,000;;;2,000;Fensterfläche;X*Y;;;\r\n"));
    EXPECT_EQ(text(b, "AFMemo"), S("1,000;2,000;0,020;;5,920;Länge Fensterfuge;2*(X+Y-2*Z);;;\r\n"));
    EXPECT_EQ(text(b, "BRMemo"), S("2,000;1,960;;;3,920;Blendrahmen vertikal;X*Y;;;\r\n"
                                   "2,000;0,960;0,060;;1,680;Blendrahmen horizontal;X*(Y-2*Z);;;"));
    EXPECT_NEAR(value(b, "BBR"), 0.06, 1e-9);
    EXPECT_NEAR(value(b, "BFR"), 0.04, 1e-9);
    ASSERT_EQ(v.Undo(), undo + 1);
    EXPECT_EQ(v.doc.UndoStack.Entry(v.Undo() - 1).description, S("Fensterassistent: neuer Fensteraufbau;0"));

    // Mode 1 reads the build-up back into the inputs.
    QString name;
    TFa2Masse m;
    m.bbr = m.bfr = m.bf = 0;
    TFa2Werte w;
    Fa2Lesen(b, name, m, w);
    EXPECT_EQ(name, S("Fensteraufbau"));
    EXPECT_NEAR(m.bf, 2, 1e-9);
    EXPECT_NEAR(m.bbr, 6, 1e-9);
    EXPECT_NEAR(m.bfr, 4, 1e-9);
    EXPECT_NEAR(w.Ug, 0.7f, 1e-6);
}

TEST(FensterAssistent2, ClampsKeepEveryGlassField)
{
    const struct {
        const char* what;
        TFa2Masse in;
        double TFa2Masse::*field;
        double expected;
    } cases[] = {
        {"joint below 1", {.bf = 0.5}, &TFa2Masse::bf, 1},
        {"outer frame above 12", {.bbr = 20}, &TFa2Masse::bbr, 12},
        {"three mullions on 60 cm", {.W = 60, .bfr = 4, .bPf = 6, .nP = 3}, &TFa2Masse::W, 94},
        {"width at the minimum has a glass field", {.W = 10}, &TFa2Masse::W, 25},
        {"height at the minimum has a glass field", {.H = 10}, &TFa2Masse::H, 25},
        {"transom light height", {.hOL = 3, .oberlicht = true}, &TFa2Masse::hOL, 18},
    };
    for (const auto& c : cases) {
        TFa2Masse m = c.in;
        EXPECT_TRUE(Fa2Klemmen(m)) << c.what;
        EXPECT_NEAR(m.*c.field, c.expected, 1e-9) << c.what;
    }
    TFa2Masse defaults;
    EXPECT_FALSE(Fa2Klemmen(defaults));

    // At the smallest opening every sash and glass edge stays positive, whatever the layout.
    for (int nP = 0; nP <= 3; ++nP)
        for (int nR = 0; nR <= 2; ++nR)
            for (const bool light : {false, true})
                for (const bool posts : {false, true}) {
                    TFa2Masse m;
                    m.W = m.H = 1;
                    m.nP = nP;
                    m.nR = nR;
                    m.oberlicht = light;
                    m.hOL = light ? 1 : 0;
                    m.festePfosten = posts;
                    m.bfr = 12;
                    Fa2Klemmen(m);
                    const TFa2Geometrie g = Fa2Geometrie(m);
                    for (const QString& row : g.lgMemo.split(S("\r\n"))) {
                        const QStringList cells = row.split(QLatin1Char(';'));
                        for (int k = 0; k < 5; ++k)
                            EXPECT_FALSE(cells.value(k).startsWith(QLatin1Char('-')))
                                << nP << ' ' << nR << ' ' << light << ' ' << posts << ' ' << row.toStdString();
                    }
                }
}

TEST(FensterAssistent2, TransomLightRowsOnlyWhileChecked)
{
    TFa2Masse m;
    m.nP = 1;
    m.oberlicht = true;
    m.hOL = 40;
    Fa2Klemmen(m);
    const TFa2Geometrie with = Fa2Geometrie(m);
    const QStringList rows = with.brMemo.split(S("\r\n"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[3], S("1,000;0,000;1,960;0,060;1,380;Pfosten vertikal;X*(Z-V-2*T-(1+Y)*U);0,060;0,400;"));
    EXPECT_TRUE(with.frMemo.contains(S("Flügelrahmen Oberlicht")));
    EXPECT_TRUE(with.lgMemo.contains(S("Glasleiste Oberlicht")));

    // Unchecked, the height left in its edit counts nowhere.
    m.oberlicht = false;
    TFa2Masse never;
    never.nP = 1;
    Fa2Klemmen(m);
    Fa2Klemmen(never);
    const TFa2Geometrie a = Fa2Geometrie(m), b = Fa2Geometrie(never);
    EXPECT_EQ(a.brMemo, b.brMemo);
    EXPECT_EQ(a.frMemo, b.frMemo);
    EXPECT_EQ(a.lgMemo, b.lgMemo);
    EXPECT_DOUBLE_EQ(a.frLaenge, b.frLaenge);
}

TEST(FensterAssistent2, ModeOneKeepsItsNameAndAvoidsAnothers)
{
    TVariante v;
    TMemTable& b = v.T().FAufbauTabelle;
    Fa2Schreiben(v.doc, b, 0, S("Holz"), TFa2Masse{}, TFa2Werte{});
    Fa2Schreiben(v.doc, b, 0, S("Kunststoff"), TFa2Masse{}, TFa2Werte{});
    b.Last();
    ASSERT_EQ(text(b, "Bauteilname"), S("Kunststoff"));
    Fa2Schreiben(v.doc, b, 1, S("Kunststoff"), TFa2Masse{}, TFa2Werte{});
    EXPECT_EQ(text(b, "Bauteilname"), S("Kunststoff"));
    EXPECT_EQ(b.State(), dsEdit);  // left for the calling dialog
    Fa2Schreiben(v.doc, b, 1, S("Holz"), TFa2Masse{}, TFa2Werte{});
    EXPECT_EQ(text(b, "Bauteilname"), S("Holz 1"));
    b.Post();
    EXPECT_EQ(b.RecordCount(), 2);
}

}  // namespace
