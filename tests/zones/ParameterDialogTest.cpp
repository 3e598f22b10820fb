/*
 * Checks how project parameters are turned into dialog rows, changed, and carried through to the
 * sheets and the calculation. The fixture builds a project with two variants and replaces the
 * dialog, the sheet recalculation and the calculation with doubles that log their calls. A changed
 * value goes into the project's Parameter field and ParameterListe, then into the sheets of both
 * variants; the dialog path also calculates afterwards, while the assistant's path leaves that
 * out. The last test uses no sheet double and checks the evaluated area itself.
 */
#include "zones/ParameterDialog.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "sheet/ProjektParser.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

TEST(ParameterZeilen, CatalogueLineGivesTextSymbolUnitAndTheValueOfItsLine)
{
    // Values are matched to catalogue lines by position, so the empty second line must count:
    // alpha gets no value and x gets 3. Dropping empty lines would hand the 3 to alpha.
    const QList<TParameterZeile> z = ParameterZeilen(
        {S("Gebäudebreite b1=b1;m"), S("Dachneigung=alpha;°;Grad"), S("ohne Einheit=x")}, S("12,5\r\n\r\n3"));
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].bezeichnung, S("Gebäudebreite b1"));
    EXPECT_EQ(z[0].symbol, S("b1"));
    EXPECT_EQ(z[0].einheit, S("m"));
    EXPECT_EQ(z[0].wert, S("12,5"));
    // The unit is everything after the first ";".
    EXPECT_EQ(z[1].einheit, S("°;Grad"));
    EXPECT_EQ(z[1].wert, QString());
    EXPECT_EQ(z[2].symbol, S("x"));
    EXPECT_EQ(z[2].wert, S("3"));
}

class TRecordingSheets : public ISheetNeuberechnung {
public:
    bool RecalcSpreadsheet(TField& memo, TField& value) override
    {
        // The component name is read from the row that is current during the call, so the log also
        // proves where the cursor stood.
        calls.append(memo.DataSet().Name() + S(".") + memo.FieldName() + S("->") + value.FieldName() + S("=") +
                     value.DataSet().FieldByName(S("Bauteilname")).AsString());
        return true;
    }
    QStringList calls;
};

class TRecordingCalc : public ICalcNavigator {
public:
    explicit TRecordingCalc(TProjektDokument& doc) : m_doc(doc) {}
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool components, TCalcLCAMode lca) override
    {
        // The state of NoCalcFlag is captured at the moment of the call; checking it afterwards
        // could not show whether the calculation ran while locked.
        runs.append(QStringLiteral("%1:%2:%3:%4:%5")
                        .arg(variant)
                        .arg(int(mode))
                        .arg(components)
                        .arg(int(lca))
                        .arg(m_doc.NoCalcFlag ? S("gesperrt") : S("frei")));
    }
    QStringList runs;

private:
    TProjektDokument& m_doc;
};

class TScriptedDialog : public IParameterDialog {
public:
    // Keeps the rows as offered, then applies the edits by symbol. The edits are written even when
    // ok is false, so a cancelled dialog hands back changed rows that the caller has to discard.
    bool Execute(QList<TParameterZeile>& zeilen) override
    {
        ++shown;
        shownRows = zeilen;
        for (auto it = edits.cbegin(); it != edits.cend(); ++it)
            for (TParameterZeile& z : zeilen)
                if (z.symbol == it.key())
                    z.wert = it.value();
        return ok;
    }
    QHash<QString, QString> edits;
    bool ok = true;
    int shown = 0;
    QList<TParameterZeile> shownRows;
};

struct ParameterDialog : ::testing::Test {
    // Declared first so that the decimal comma applies while the other members are built and until
    // they are destroyed; values such as "9,5" rely on it.
    TDecimalSeparatorScope comma{QLatin1Char(',')};
    TProjektDokument doc{prjNWG, AppPaths().TempDir, QString()};
    TRecordingCalc calc{doc};
    TRecordingSheets sheets;
    TScriptedDialog dialog;

    void SetUp() override
    {
        SetMOutSink([](int, const QString&) {});
        doc.NewProject();
        doc.SetCalcNavigator(&calc);
        doc.VariantenListe.append(S("V1"));
        doc.VarIndexListe.append(S("V1=1/V1"));
        // The loop below indexes PrjTabellen[1], so the second variant's tables must be open by
        // then.
        doc.OpenVarianteTables(1);
        // Two elements in each variant, the first with its area from a sheet; the cursor stays
        // on the second.
        for (int v : {0, 1}) {
            TMemTable& f = doc.PrjTabellen[std::size_t(v)]->FlaechenTabelle;
            for (const char* name : {"Wand", "Dach"}) {
                f.Append();
                f.FieldByName(S("ID")).SetAsInteger(doc.GetNewID());
                f.FieldByName(S("Bauteilname")).SetAsString(S(name) + QString::number(v));
                // Both elements carry sheet text, but the flag is set for Wand alone; that is why
                // the tests expect one sheet call per variant.
                f.FieldByName(S("MemoUsed")).SetAsBoolean(QByteArray(name) == "Wand");
                f.FieldByName(S("Flaeche")).SetAsFloat(1);
                f.FieldByName(S("FMemo")).SetAsString(S(";;;;;Wand;b1;;;"));
                f.Post();
            }
        }
        TMemTable& projekt = doc.PTabellen->ProjektTabelle;
        TProjektDokument::KbmEdit(projekt);
        // One value per line in catalogue order: b1 is 10 and b2 is 8.
        projekt.FieldByName(S("Parameter")).SetAsString(S("10\r\n8"));
        projekt.Post();
        // Cleared after filling the tables, so that Modified() reports just what the tested call
        // did.
        doc.SetModified(false);
    }
    void TearDown() override { SetMOutSink({}); }
    QString Parameter() const { return doc.PTabellen->ProjektTabelle.FieldByName(S("Parameter")).AsString(); }
};

TEST_F(ParameterDialog, ConfirmingWithoutAChangeRecalculatesNothing)
{
    EXPECT_FALSE(ParameterDialogAusfuehren(doc, dialog, sheets));
    EXPECT_EQ(dialog.shown, 1);
    ASSERT_FALSE(dialog.shownRows.isEmpty());
    EXPECT_EQ(dialog.shownRows[0].symbol, S("b1"));
    EXPECT_EQ(dialog.shownRows[0].wert, S("10"));
    EXPECT_TRUE(sheets.calls.isEmpty());
    EXPECT_TRUE(calc.runs.isEmpty());
    EXPECT_FALSE(doc.Modified());

    // "Abbruch" with a typed value keeps the old one.
    dialog.edits.insert(S("b1"), S("12"));
    dialog.ok = false;
    EXPECT_FALSE(ParameterDialogAusfuehren(doc, dialog, sheets));
    EXPECT_EQ(Parameter(), S("10\r\n8"));
}

TEST_F(ParameterDialog, AChangeReevaluatesTheSheetsOfEveryVariantAndCalculatesEachOnce)
{
    dialog.edits.insert(S("b2"), S("9,5"));
    TProjektParser parser;
    ASSERT_TRUE(ParameterDialogAusfuehren(doc, dialog, sheets, &parser));
    // Only the beginning is compared, because the text goes on after the second value.
    EXPECT_TRUE(Parameter().startsWith(S("10\r\n9,5\r\n")));
    EXPECT_TRUE(doc.Modified());
    EXPECT_TRUE(doc.ParameterListe.contains(S("b2=9,5")));
    EXPECT_EQ(parser.ParameterListe, doc.ParameterListe);
    EXPECT_EQ(sheets.calls, (QStringList{S("FlaechenTabelle.FMemo->Flaeche=Wand0"),
                                         S("FlaechenTabelle.FMemo->Flaeche=Wand1")}));
    // Each entry reads variant, mode, components, LCA mode and lock state: variant 0 runs first,
    // then variant 1, both with the flag released.
    EXPECT_EQ(calc.runs, (QStringList{S("0:1:1:1:frei"), S("1:1:1:1:frei")}));
    EXPECT_FALSE(doc.NoCalcFlag);
    // The sheet calls were made on the Wand rows, so finding Dach current shows that the cursor
    // was put back.
    for (int v : {0, 1})
        EXPECT_EQ(doc.PrjTabellen[std::size_t(v)]->FlaechenTabelle.FieldByName(S("Bauteilname")).AsString(),
                  S("Dach") + QString::number(v));
}

TEST_F(ParameterDialog, TheAssistantsValuesTakeNoDialogNoCalculationAndKeepTheFlag)
{
    // Set beforehand because a false flag could not reveal a call that simply resets it to false
    // at the end.
    doc.NoCalcFlag = true;
    // b1 replaces a stored value and h1 had none, while b2 is left out and must keep its 8.
    const TParameterVorgaben vorgaben{{S("b1"), S("11")}, {S("h1"), S("2,75")}};
    ASSERT_TRUE(UebernimmAssistentParameter(doc, vorgaben, sheets));
    EXPECT_EQ(dialog.shown, 0);
    QString b1, b2, h1;
    EXPECT_TRUE(ParameterValue(doc.ParameterListe, S("b1"), b1));
    EXPECT_TRUE(ParameterValue(doc.ParameterListe, S("b2"), b2));
    EXPECT_TRUE(ParameterValue(doc.ParameterListe, S("h1"), h1));
    EXPECT_EQ(b1, S("11"));
    EXPECT_EQ(b2, S("8"));
    EXPECT_EQ(h1, S("2,75"));
    EXPECT_EQ(sheets.calls.size(), 2);
    EXPECT_TRUE(calc.runs.isEmpty());
    EXPECT_TRUE(doc.NoCalcFlag);

    // The same values again change nothing.
    sheets.calls.clear();
    EXPECT_FALSE(UebernimmAssistentParameter(doc, vorgaben, sheets));
    EXPECT_TRUE(sheets.calls.isEmpty());
}

TEST_F(ParameterDialog, TheAssistantsOwnParserEvaluatesTheNewValue)
{
    // The first element's sheet has one row whose formula is the parameter b1.
    TMemTable& f = doc.PrjTabellen[0]->FlaechenTabelle;
    // Without a sheet double the formula is really evaluated. The area starts at 1 and b1 at 10,
    // so a result of 4 can come only from the new value.
    ASSERT_TRUE(UebernimmAssistentParameter(doc, {{S("b1"), S("4")}}));
    // The fixture leaves the cursor on the second element, whose area is not recalculated.
    f.First();
    EXPECT_NEAR(f.FieldByName(S("Flaeche")).AsFloat(), 4, 1e-6);
}

}  // namespace
