// The geometry dialog on a circuit row: no room height, its own net floor area.

#include "zones/ui/CalcGeoDialog.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DataSource.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
// Checks when the geometry dialog may close for a circuit row: the net floor area is required, the
// hidden room height is not, and without an own geometry nothing is. The test changes the table
// row behind the dialog and asks CanClose after each change, reading refusals from a scripted
// prompt.
QString Q(const char* s) { return QString::fromUtf8(s); }
} // namespace

TEST(ZoneGeometry, ACircuitNeedsItsFloorAreaAndNoRoomHeight)
{
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    TMemTable kreis(Q("EnergieTabelle"));
    kreis.SetFields(Q("`UseGeometry` bool = TRUE; `L` float; `B` float; `hg` float; `ng` float; `I1` float; "
                      "`ANGF` float; `GeoMemo` memo; `GeoMemoUsed` bool = FALSE"));
    kreis.Open();
    kreis.Append();
    // The four dimensions are filled and ANGF stays empty, so the first CanClose is refused over
    // the floor area. Once ANGF is 120 it passes.
    for (const char* f : {"L", "B", "hg", "ng"})
        kreis.FieldByName(Q(f)).SetAsFloat(3);
    kreis.Post();
    TDataSource source(&kreis);
    TMemTable projekt(Q("ProjektTabelle"));
    projekt.SetFields(Q("`NG` int; `UseNgForLandB` bool = FALSE"));
    projekt.Open();
    TDataSource projektSource(&projekt);

    TfrmZoneGeometry dialog(nullptr, &source, &projektSource, false, true);
    EXPECT_TRUE(dialog.findChild<QWidget*>(Q("dbedtRaumhoehe"))->isHidden());
    EXPECT_FALSE(dialog.findChild<QWidget*>(Q("dbedtANGF"))->isHidden());
    EXPECT_TRUE(dialog.findChild<QWidget*>(Q("dbedtANGF"))->isEnabled());

    EXPECT_FALSE(dialog.CanClose()) << "the floor area is missing";
    EXPECT_EQ(prompt.AskedTexts(), QStringList{Q("Die Daten müssen vollständig angegeben werden.")});
    EXPECT_EQ(prompt.Asked().first().caption, Q("Fehler"));
    kreis.Edit();
    kreis.FieldByName(Q("ANGF")).SetAsFloat(120);
    kreis.Post();
    EXPECT_TRUE(dialog.CanClose()) << "the room height is not asked for";

    // Without an own geometry nothing is required and the inputs rest.
    kreis.Edit();
    kreis.FieldByName(Q("UseGeometry")).SetAsBoolean(false);
    kreis.FieldByName(Q("L")).Clear();
    kreis.Post();
    // Two clicks end where they began, with the box unticked, but take the dialog through its own
    // switching. L is empty by now, and closing is still allowed.
    dialog.findChild<QCheckBox*>(Q("dbcbUseGeometry"))->click();
    dialog.findChild<QCheckBox*>(Q("dbcbUseGeometry"))->click();
    EXPECT_FALSE(dialog.findChild<QWidget*>(Q("dbedtL"))->isEnabled());
    EXPECT_TRUE(dialog.CanClose());
}
