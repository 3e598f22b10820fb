// The window assignment dialog and the obstruction dialog on a variant's window table.

#include "envelope/ui/Obstruction.h"
#include "envelope/ui/ZuordnungFenster.h"

#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class FensterDialoge : public ::testing::Test {
protected:
    FensterDialoge() : doc(prjWG, AppPaths().TempDir, QString()) { doc.NewProject(); }

    TMemTable& Fenster() { return doc.PrjTabellen[0]->FensterTabelle; }
    void Add(int id, const char* name, int host)
    {
        TMemTable& t = Fenster();
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        t.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QString::fromUtf8(name));
        t.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(2);
        if (host > 0)
            t.FieldByName(QStringLiteral("BauteilNr")).SetAsInteger(host);
        for (int i = 0; i < t.FieldCount(); ++i)
            if (t.Fields(i).Required() && t.Fields(i).IsNull())
                t.Fields(i).SetValue(1);
        t.Post();
    }
    static QStringList Names(TMemTable& t)
    {
        QStringList names;
        for (const TRowRef& r : t.Rows())
            names << r.Value(QStringLiteral("Bauteilname")).toString();
        return names;
    }
    int HostOf(int id)
    {
        EXPECT_TRUE(Fenster().Locate(QStringLiteral("ID"), id));
        return Fenster().FieldByName(QStringLiteral("BauteilNr")).AsInteger();
    }
    static void Focus(QWidget* w)
    {
        w->window()->activateWindow();
        w->setFocus();
        QApplication::processEvents();
    }

    TProjektDokument doc;
};

TEST_F(FensterDialoge, WindowsMoveBetweenTheListsOnlyFromTheFocusedList)
{
    Add(300, "frei", 0);
    Add(301, "hier", 200);
    Add(302, "anderswo", 201);
    TfrmZuordnungFenster dialog(nullptr, Fenster(), 200);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zum Bauteil zugeordnete Fenster"));
    // A window assigned to another element is offered in neither list.
    EXPECT_EQ(Names(dialog.Verfuegbar()), QStringList{"frei"});
    EXPECT_EQ(Names(dialog.Zugeordnet()), QStringList{"hier"});

    // Add with the focus in the assigned list does nothing.
    Focus(dialog.ZugeordnetGrid());
    dialog.AddButton()->click();
    EXPECT_EQ(Names(dialog.Verfuegbar()), QStringList{"frei"});
    EXPECT_FALSE(dialog.Changed());

    Focus(dialog.VerfuegbarGrid());
    ASSERT_TRUE(dialog.VerfuegbarGrid()->hasFocus());
    dialog.AddButton()->click();
    EXPECT_TRUE(dialog.Verfuegbar().IsEmpty());
    EXPECT_EQ(Names(dialog.Zugeordnet()), (QStringList{"frei", "hier"}));
    EXPECT_EQ(HostOf(300), 200);

    Focus(dialog.ZugeordnetGrid());
    dialog.Zugeordnet().Locate(QStringLiteral("ID"), 301);
    dialog.RemoveButton()->click();
    EXPECT_EQ(Names(dialog.Verfuegbar()), QStringList{"hier"});
    EXPECT_TRUE(Fenster().Locate(QStringLiteral("ID"), 301));
    EXPECT_TRUE(Fenster().FieldByName(QStringLiteral("BauteilNr")).IsNull());
    EXPECT_EQ(HostOf(302), 201);
    EXPECT_TRUE(dialog.Changed());
    dialog.OKButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(FensterDialoge, ObstructionOkSetsUseObstructionFromTheFlagsAlone)
{
    Add(300, "F", 0);
    TMemTable& t = Fenster();
    t.Edit();
    t.FieldByName(QStringLiteral("UseObstruction")).SetAsBoolean(true);
    t.FieldByName(QStringLiteral("GammaLV")).SetAsInteger(40);
    {
        TfrmObstruction dialog(nullptr, t);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Verschattung und Verbauung"));
        EXPECT_DOUBLE_EQ(dialog.Angle(0)->value(), 40);
        EXPECT_DOUBLE_EQ(dialog.Angle(0)->maximum(), 60);
        dialog.OKButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(t.FieldByName(QStringLiteral("UseObstruction")).AsBoolean());
    EXPECT_EQ(t.FieldByName(QStringLiteral("GammaLV")).AsInteger(), 40);
    {
        TfrmObstruction dialog(nullptr, t);
        dialog.Flag(3)->click();  // "Winkel horizontaler Überhang"
        EXPECT_TRUE(t.FieldByName(QStringLiteral("UseGammaHA")).AsBoolean());
        dialog.OKButton()->click();
    }
    EXPECT_TRUE(t.FieldByName(QStringLiteral("UseObstruction")).AsBoolean());
    t.Post();
}

} // namespace
