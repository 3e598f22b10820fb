// Thermal bridges: the interpolation on a detail's 3 × 3 table, the loss of a project row and its
// sheet, the guard on a calculated psi, and the transfers with the catalogue.

#include "envelope/Waermebruecken.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// X = 100, 200, 400; Y = 0,1, 0,2, 0,4; psi by [X][Y] with every cell distinct.
TPsiTabelle Fixture()
{
    TPsiTabelle t;
    const float x[3] = {100, 200, 400};
    const float y[3] = {0.1f, 0.2f, 0.4f};
    const float psi[3][3] = {{0.01f, 0.10f, 0.20f}, {0.05f, 0.30f, 0.50f}, {0.08f, 0.60f, 0.90f}};
    for (int i = 0; i < 3; ++i) {
        t.X[i] = x[i];
        t.Y[i] = y[i];
        for (int j = 0; j < 3; ++j)
            t.Psi[i][j] = psi[i][j];
    }
    return t;
}

TEST(WBInterpolation, TrackPositionsGiveTheGridValuesAndTheBilinearMean)
{
    struct Case {
        int h, v;
        float y, x, psi;
        const char *yText, *xText, *psiText;
    };
    const Case cases[] = {
        {50, 50, 0.2f, 200, 0.30f, "0,200", "200", "0,300"},  // Psi22
        {0, 0, 0.1f, 100, 0.01f, "0,100", "100", "0,010"},     // Psi11
        {100, 100, 0.4f, 400, 0.90f, "0,400", "400", "0,900"}, // Psi33
        // Between Psi12, Psi13, Psi22 and Psi23: ((0,10 + 0,20) / 2 + (0,30 + 0,50) / 2) / 2.
        {75, 25, 0.3f, 150, 0.275f, "0,300", "150", "0,275"},
        // The other quadrant: Psi21, Psi22, Psi31, Psi32.
        {25, 75, 0.15f, 300, 0.2575f, "0,150", "300", nullptr},
        // An edge: only Y moves, on the first X row.
        {100, 0, 0.4f, 100, 0.20f, "0,400", "100", "0,200"},
    };
    const TPsiTabelle t = Fixture();
    for (const Case& c : cases) {
        const TInterpolation r = Interpolate(t, c.h, c.v);
        SCOPED_TRACE(testing::Message() << "h " << c.h << " v " << c.v);
        EXPECT_FLOAT_EQ(r.Y, c.y);
        EXPECT_FLOAT_EQ(r.X, c.x);
        EXPECT_FLOAT_EQ(r.Psi, c.psi);
        EXPECT_EQ(r.YText(), S(c.yText));
        EXPECT_EQ(r.XText(), S(c.xText));
        if (c.psiText)
            EXPECT_EQ(r.PsiText(), S(c.psiText));
    }
    // The middle of the table is the stored cell itself, not a sum that comes near it.
    const TInterpolation mid = Interpolate(t, 50, 50);
    EXPECT_EQ(mid.Psi, t.Psi[1][1]);
    EXPECT_EQ(mid.Y, t.Y[1]);
    EXPECT_EQ(mid.X, t.X[1]);
}

struct TWB {
    TWB() : doc(prjWG, AppPaths().TempDir, QString())
    {
        doc.NewProject();
        db.SetFields(QStringLiteral("`Bezeichnung` atext 120; `Bezeichnung2` atext 80; `Psi22` float; "
                                    "`Psi13` float; `Beschreibung` amemo; `Bild` blob; `WBData` blob; "
                                    "`WBDataUsed` bool"));
        db.Open();
    }
    TMemTable& wb() { return doc.PrjTabellen[0]->WbrueckenTabelle; }
    void Row(const QVariantMap& values)
    {
        wb().Append();
        QVariantMap v{{"ID", 1}, {"Bezeichnung", "WB1"}, {"Anzahl", 1}, {"Laenge", 1.0}, {"WBVFaktor", 0.0}};
        v.insert(values);
        for (auto it = v.begin(); it != v.end(); ++it)
            wb().FieldByName(it.key()).SetValue(it.value());
        wb().Post();
    }
    double Value(const char* name) { return wb().FieldByName(S(name)).AsFloat(); }

    TProjektDokument doc;
    TMemTable db{QStringLiteral("WBTabelle")};
};

TEST(WBRow, LengthAndCountRecomputeTheLossAndOnlyTheLengthUpdatesItsSheet)
{
    TWB w;
    w.Row({{"WBVFaktor", 0.1}});
    TMemTable& t = w.wb();
    QStringList sheets;
    auto rule = [&t, &sheets](TField& f) {
        WbrueckenTabelleChange(t, &f, [&sheets](TField& g) { sheets << g.FieldName(); });
    };
    t.FieldByName(S("Laenge")).OnChange = rule;
    t.FieldByName(S("Anzahl")).OnChange = rule;
    t.Edit();
    t.FieldByName(S("Laenge")).SetAsFloat(5.0);
    EXPECT_NEAR(w.Value("Verlust"), 0.5, 1e-6);
    t.FieldByName(S("Anzahl")).SetAsInteger(2);
    EXPECT_NEAR(w.Value("Verlust"), 1.0, 1e-6);
    EXPECT_EQ(sheets, QStringList{S("Laenge")});
    // Before a post no field changed: the loss follows psi, no sheet is touched.
    t.FieldByName(S("WBVFaktor")).SetAsFloat(0.2);
    WbrueckenTabelleChange(t, nullptr, [&sheets](TField& g) { sheets << g.FieldName(); });
    EXPECT_NEAR(w.Value("Verlust"), 2.0, 1e-6);
    EXPECT_EQ(sheets.size(), 1);
    t.Post();
}

TEST(WBRow, ChangingACalculatedPsiAsksAndNoRestoresIt)
{
    struct Case {
        bool used;
        TModalResult answer;
        double psi;
        bool stillUsed;
    };
    const Case cases[] = {
        {true, mrYes, 0.25, false},  // the calculation's data go, the typed psi stays
        {true, mrNo, 0.07, true},    // the calculated psi comes back
        {false, mrNone, 0.25, false},  // nothing calculated: no question
    };
    for (const Case& c : cases) {
        TWB w;
        w.Row({{"WBVFaktor", 0.07}, {"Psi2", 0.07}, {"WBDataUsed", c.used}});
        TScriptedPrompt prompt;
        if (c.answer != mrNone)
            prompt.Answer(c.answer);
        TPromptScope scope(&prompt);
        TField& psi = w.wb().FieldByName(S("WBVFaktor"));
        psi.OnChange = [](TField& f) { PsiChange(f); };
        w.wb().Edit();
        psi.SetAsFloat(0.25);
        EXPECT_NEAR(w.Value("WBVFaktor"), c.psi, 1e-6);
        EXPECT_EQ(w.wb().FieldByName(S("WBDataUsed")).AsBoolean(), c.stillUsed);
        EXPECT_EQ(prompt.Asked().size(), c.answer != mrNone ? 1 : 0);
        if (!prompt.Asked().isEmpty())
            EXPECT_EQ(prompt.Asked()[0].text, S("Es sind Daten in die Berechnung von Psi eingetragen.\r\n"
                                                "Sollen diese Daten wirklich gelöscht werden?"));
        // The handler is attached again after its own write.
        EXPECT_TRUE(bool(psi.OnChange));
        w.wb().Post();
    }
}

TEST(WBTransfer, ARowFromTheProductAsksBeforeItIsOverwritten)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        TWB w;
        w.Row({{"GUID", "{imported}"}});
        TScriptedPrompt prompt;
        prompt.Answer(answer);
        TPromptScope scope(&prompt);
        EXPECT_EQ(WBUeberschreibenErlaubt(w.wb()), answer == mrYes);
        ASSERT_EQ(prompt.Asked().size(), 1);
        EXPECT_EQ(prompt.Asked()[0].caption, S("Bestätigung"));
    }
    TWB w;
    w.Row({});
    TScriptedPrompt prompt;  // a question would throw
    TPromptScope scope(&prompt);
    EXPECT_TRUE(WBUeberschreibenErlaubt(w.wb()));
}

TEST(WBTransfer, TakingADetailCopiesItsNamesPictureAndTextAndClearsTheProductLink)
{
    TWB w;
    w.Row({{"GUID", "{imported}"}, {"WBVFaktor", 0.4}, {"Typ1", "alt"}});
    w.db.Append();
    w.db.FieldByName(S("Bezeichnung")).SetAsString(S("Attika"));
    w.db.FieldByName(S("Bezeichnung2")).SetAsString(S("gedämmt"));
    w.db.FieldByName(S("Beschreibung")).SetAsString(S("Text"));
    w.db.FieldByName(S("Bild")).SetValue(QByteArray("png"));
    w.db.Post();
    // Nothing clicked or interpolated: the hand-over value is 0.
    WBHolen(w.wb(), w.db, 0.0f);
    w.wb().Post();
    EXPECT_EQ(w.Value("WBVFaktor"), 0.0);
    EXPECT_EQ(w.wb().FieldByName(S("Typ1")).AsString(), S("Attika"));
    EXPECT_EQ(w.wb().FieldByName(S("Typ2")).AsString(), S("gedämmt"));
    EXPECT_EQ(w.wb().FieldByName(S("Beschreibung")).AsString(), S("Text"));
    EXPECT_EQ(w.wb().FieldByName(S("Bild")).AsBytes(), QByteArray("png"));
    EXPECT_TRUE(w.wb().FieldByName(S("GUID")).AsString().isEmpty());
}

TEST(WBTransfer, CopyingIntoTheCatalogueNeedsTheFirstNamePart)
{
    {
        TWB w;
        w.Row({{"Typ1", "  "}, {"WBVFaktor", 0.12}});
        TScriptedPrompt prompt;
        prompt.Answer(mrYes);
        TPromptScope scope(&prompt);
        EXPECT_FALSE(WBAblegen(w.wb(), w.db));
        EXPECT_EQ(w.db.RecordCount(), 0);
        EXPECT_TRUE(prompt.AskedTexts().contains(S("Die Wärmebrücke muss einen Eintrag unter \"Beschreibung\" haben!")));
    }
    {
        TWB w;
        w.Row({{"Typ1", "Sockel"}, {"Typ2", "innen"}, {"WBVFaktor", 0.12}, {"WBDataUsed", true},
               {"WBData", QByteArray("wbc")}});
        TScriptedPrompt prompt;
        prompt.Answer(mrNo);
        TPromptScope scope(&prompt);
        EXPECT_FALSE(WBAblegen(w.wb(), w.db));  // declined
        prompt.Answer(mrYes);
        EXPECT_TRUE(WBAblegen(w.wb(), w.db));
        ASSERT_EQ(w.db.RecordCount(), 1);
        EXPECT_FLOAT_EQ(float(w.db.FieldByName(S("Psi22")).AsFloat()), 0.12f);
        EXPECT_TRUE(w.db.FieldByName(S("Psi13")).IsNull());
        EXPECT_EQ(w.db.FieldByName(S("Bezeichnung")).AsString(), S("Sockel"));
        EXPECT_EQ(w.db.FieldByName(S("Bezeichnung2")).AsString(), S("innen"));
        EXPECT_EQ(w.db.FieldByName(S("WBData")).AsBytes(), QByteArray("wbc"));
        EXPECT_TRUE(w.db.FieldByName(S("WBDataUsed")).AsBoolean());
    }
}

}  // namespace
