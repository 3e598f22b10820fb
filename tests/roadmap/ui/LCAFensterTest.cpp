// The life-cycle positions dialog of a window build-up in a project and in the catalogue.

#include "roadmap/ui/LCAFenster.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"

#include <gtest/gtest.h>

namespace {

class LCAFenster : public ::testing::Test {
protected:
    LCAFenster() : doc(prjWG, AppPaths().TempDir, QString())
    {
        doc.NewProject();
        qng.SetFields(QStringLiteral("`GUID` atext 50; `Bezeichnung` atext 80; `Einheit` atext 20; `ND` int; `Typ` int"));
        qng.Open();
        qng.Append();
        qng.FieldByName(QStringLiteral("GUID")).SetAsString(QStringLiteral("{Glas}"));
        qng.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Floatglas"));
        qng.FieldByName(QStringLiteral("Einheit")).SetAsString(QStringLiteral("m2"));
        qng.FieldByName(QStringLiteral("ND")).SetAsInteger(30);
        qng.FieldByName(QStringLiteral("Typ")).SetAsInteger(22);
        qng.Post();
    }
    TMemTable& P() { return doc.PrjTabellen[0]->QNGFPositions; }
    TfrmLCAFenster::TZiel Projekt()
    {
        TfrmLCAFenster::TZiel z;
        z.newID = [this] { return ++lastID; };
        z.aufbauID = 10;
        return z;
    }
    static QString text(TMemTable& t, const char* name) { return t.FieldByName(QString::fromLatin1(name)).AsString(); }

    TProjektDokument doc;
    TMemTable qng{QStringLiteral("QNG")};
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    int lastID = 500;
};

TEST_F(LCAFenster, ANewPositionIsCheckedBeforeItIsPosted)
{
    TfrmLCAFenster dialog(nullptr, P(), &qng, Projekt());
    TMemTable& p = P();
    p.Append();
    EXPECT_EQ(p.FieldByName(QStringLiteral("ID")).AsInteger(), 501);
    EXPECT_EQ(p.FieldByName(QStringLiteral("AufbauID")).AsInteger(), 10);
    struct TStep {
        std::function<void()> set;
        const char* refusal;
    };
    const TStep steps[] = {
        {[&] { p.FieldByName(QStringLiteral("Faktor")).SetAsFloat(0); }, "Für den Eintrag muss ein Typ ausgewählt werden."},
        {[&] { p.FieldByName(QStringLiteral("Typ")).SetAsInteger(22); },
         "Für den Eintrag muss ein gültiger Prozess ausgewählt werden."},
        {[&] { p.FieldByName(QStringLiteral("GUID")).SetAsString(QStringLiteral("{glas}")); },
         "Für den Eintrag muss eine Menge > 0 ausgewählt werden."},
    };
    for (const TStep& step : steps) {
        step.set();
        EXPECT_THROW(p.Post(), EAbort);
        EXPECT_EQ(p.State(), dsInsert);
        EXPECT_EQ(prompt.AskedTexts().last(), QString::fromUtf8(step.refusal));
    }
    // The process gave the unit and the service life.
    EXPECT_EQ(text(p, "Einheit"), QStringLiteral("m2"));
    EXPECT_EQ(p.FieldByName(QStringLiteral("ND")).AsInteger(), 30);
    EXPECT_FALSE(dialog.Modified());
    p.FieldByName(QStringLiteral("Faktor")).SetAsFloat(1);
    p.Post();
    EXPECT_TRUE(dialog.Modified());

    // Another type clears what the process gave.
    p.Edit();
    p.FieldByName(QStringLiteral("Typ")).SetAsInteger(23);
    EXPECT_TRUE(text(p, "GUID").isEmpty());
    EXPECT_TRUE(text(p, "Einheit").isEmpty());
    EXPECT_TRUE(p.FieldByName(QStringLiteral("ND")).IsNull());
    p.Cancel();
    dialog.reject();
    EXPECT_FALSE(bool(p.FieldByName(QStringLiteral("Typ")).OnChange));
    EXPECT_FALSE(bool(p.Events.BeforePost));
}

TEST_F(LCAFenster, CalculatedPositionsAreReadOnly)
{
    TMemTable& p = P();
    p.Append();
    p.FieldByName(QStringLiteral("ID")).SetAsInteger(1);
    p.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(10);
    p.FieldByName(QStringLiteral("Typ")).SetAsInteger(25);
    p.FieldByName(QStringLiteral("MassCalculationMode")).SetAsInteger(1);
    p.FieldByName(QStringLiteral("IsCalculated")).SetAsBoolean(true);
    p.Post();
    TfrmLCAFenster dialog(nullptr, p, &qng, Projekt());
    EXPECT_FALSE(dialog.dbcbTyp->isEnabled());
    EXPECT_FALSE(dialog.dblcbProzess->isEnabled());
    EXPECT_TRUE(dialog.dbedtFaktor->isReadOnly());
    EXPECT_EQ(dialog.lblFaktor->text(), QStringLiteral("Menge"));
    EXPECT_EQ(dialog.lblBezug->text(), QString::fromUtf8("(Stück pro Fenster als Faktor eintragen)"));
}

TEST_F(LCAFenster, InTheCatalogueANewPositionBelongsToTheCatalogueWindow)
{
    TMemTable positions(QStringLiteral("FensterQNG"));
    positions.SetFields(QStringLiteral("`AufbauGUID` atext 50; `GUID` atext 50; `Typ` int; `Faktor` float; `ND` int; "
                                       "`Einheit` atext 50; `MassCalculationMode` int = 0; `IsCalculated` bool"));
    positions.Open();
    TfrmLCAFenster::TZiel ziel;
    ziel.aufbauGUID = QStringLiteral("{k1}");
    TfrmLCAFenster dialog(nullptr, positions, &qng, ziel);
    positions.Append();
    EXPECT_EQ(text(positions, "AufbauGUID"), QStringLiteral("{k1}"));
    positions.FieldByName(QStringLiteral("Typ")).SetAsInteger(22);
    positions.FieldByName(QStringLiteral("GUID")).SetAsString(QStringLiteral("{Glas}"));
    positions.FieldByName(QStringLiteral("Faktor")).SetAsFloat(1);
    positions.Post();
    EXPECT_EQ(positions.RecordCount(), 1);
}

}  // namespace
