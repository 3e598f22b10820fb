// The construction's values on a change of its component type.

#include "envelope/BuildUpTables.h"
#include "envelope/Btcalc.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "project/ui/EnvelopePages.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// One construction row of type 7 and a type table with a single row for that type go through three
// calls: while the row is merely browsed, while it is edited, and with a type that the table
// lacks.
TEST(ComponentType, ATypeChangeWhileEditingTakesTheTypesResistancesAndCalculatesU)
{
    TPrjTables2 set(prjWG);
    TMemTable& aufbau = set.AufbauTabelle;
    aufbau.Append();
    aufbau.FieldByName(u("ID")).SetAsInteger(100);
    aufbau.FieldByName(u("Bauteilname")).SetAsString(u("Wand"));
    aufbau.FieldByName(u("Bauteiltyp")).SetAsInteger(7);
    // The 9 differs from the 2.0 expected later, so a call that leaves the U-value as it was
    // cannot pass.
    aufbau.FieldByName(u("UWert")).SetAsFloat(9);
    // The U-value comes from the layers (here none), not as typed.
    aufbau.FieldByName(u("UMemoUsed")).SetAsBoolean(true);
    aufbau.Post();
    TMemTable typen(u("BauteilTypTabelle"));
    typen.SetFields(TReferenzTabellen::Schema(typen.Name()));
    typen.Open();
    typen.Append();
    typen.FieldByName(u("Nr.")).SetAsInteger(7);
    // The two resistances add up to 0.5, and 1 / 0.5 gives the U-value of 2.0.
    typen.FieldByName(u("Innen")).SetAsFloat(0.25);
    typen.FieldByName(u("Aussen")).SetAsFloat(0.25);
    typen.FieldByName(u("RDIN")).SetAsFloat(1.5);
    typen.Post();
    QStringList changed;
    // The handler goes on after the typed 9 is posted, so the list would catch a change event
    // raised by the calls below. It must stay empty although UWert is rewritten, and the handler
    // must still be attached afterwards.
    aufbau.FieldByName(u("UWert")).OnChange = [&changed](TField& f) { changed << f.FieldName(); };
    TCatalogueMaterials materials(nullptr);
    TBuildUpOptions options;
    options.MoistureChecks = false;

    // Only while the row is being edited.
    EXPECT_FALSE(ApplyComponentType(aufbau, typen, materials, nullptr, options));
    EXPECT_DOUBLE_EQ(aufbau.FieldByName(u("Ai")).AsFloat(), 0.13);

    aufbau.Edit();
    ASSERT_TRUE(ApplyComponentType(aufbau, typen, materials, nullptr, options));
    EXPECT_DOUBLE_EQ(aufbau.FieldByName(u("Ai")).AsFloat(), 0.25);
    EXPECT_DOUBLE_EQ(aufbau.FieldByName(u("Aa")).AsFloat(), 0.25);
    EXPECT_DOUBLE_EQ(aufbau.FieldByName(u("RDIN")).AsFloat(), 1.5);
    // No layers: the surface resistances alone, written in single precision.
    const double uWert = aufbau.FieldByName(u("UWert")).AsFloat();
    EXPECT_NEAR(uWert, 2.0, 1e-6);
    EXPECT_EQ(uWert, double(float(uWert)));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(aufbau.FieldByName(u("UWert")).OnChange);

    // The row is still being edited here, so the refusal comes from type 8 having no row in the
    // type table.
    aufbau.FieldByName(u("Bauteiltyp")).SetAsInteger(8);
    EXPECT_FALSE(ApplyComponentType(aufbau, typen, materials, nullptr, options));
}
