// "Import Auswahl": the check tree and its options.

#include "exchange/ui/ImportAuswahl.h"

#include "platform/widgets/TreeModel.h"

#include <QCheckBox>
#include <QColor>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

struct TBaum {
    TfrmImportAuswahl form{nullptr};
    QModelIndex zone, wall, window, inner;
    TBaum()
    {
        zone = form.AddNode({}, {S("Zone: Wohnen"), S("Wohnen"), {}, {}, {}, S("z-1"), true, false});
        wall = form.AddNode(zone, {S("Bauteil: Außenwand S"), {}, S("Außenluft"), {}, S("AW"), S("k-1"), false, false});
        window = form.AddNode(wall, {S("Fenster: Küche"), {}, {}, {}, {}, S("k-2"), false, false});
        inner = form.AddNode(zone, {S("Innenbauteil: IW"), {}, {}, {}, {}, S("u-1"), false, true});
        for (QCheckBox* b : {form.cbInteriorImport, form.cbReplace, form.cbDeleteUnusedFaces, form.cbDeleteFaces,
                             form.cbUseRefNr})
            b->setVisible(true);
    }
};

TEST(ImportAuswahl, AMixedParentReadsAsNotCheckedAndExistingEntriesAreRed)
{
    TBaum t;
    EXPECT_TRUE(t.form.IsChecked(t.zone));
    t.form.Model().setData(t.window, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(t.form.Model().CheckState(t.zone), Qt::PartiallyChecked);
    EXPECT_FALSE(t.form.IsChecked(t.zone));
    EXPECT_FALSE(t.form.IsChecked(t.wall)) << "its only window is unchecked";
    EXPECT_TRUE(t.form.IsChecked(t.inner));
    // Checking a parent checks its whole group.
    t.form.Model().setData(t.zone, Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(t.form.IsChecked(t.window));
    EXPECT_EQ(t.form.Model().data(t.zone, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(t.form.Model().data(t.wall, Qt::ForegroundRole).isValid());
}

TEST(ImportAuswahl, SelectAllChecksDisabledInteriorEntriesWhichStayDisabled)
{
    TBaum t;
    EXPECT_FALSE(t.form.Model().NodeEnabled(t.inner));
    t.form.btnSelectNone->click();
    EXPECT_EQ(t.form.Model().CheckState(t.zone), Qt::Unchecked);
    t.form.btnSelectAll->click();
    EXPECT_TRUE(t.form.IsChecked(t.inner));
    EXPECT_FALSE(t.form.Model().NodeEnabled(t.inner));
    EXPECT_TRUE(t.form.Model().NodeEnabled(t.wall));
}

TEST(ImportAuswahl, DeleteFacesGreysTheReplaceOptionsAndTheInteriorOptionFreesInteriorEntries)
{
    TBaum t;
    t.form.cbReplace->setChecked(false);
    t.form.cbDeleteUnusedFaces->setChecked(true);
    t.form.cbDeleteFaces->click();
    EXPECT_FALSE(t.form.cbReplace->isEnabled());
    EXPECT_FALSE(t.form.cbDeleteUnusedFaces->isEnabled());
    t.form.cbDeleteFaces->click();
    EXPECT_TRUE(t.form.cbReplace->isEnabled());
    EXPECT_FALSE(t.form.cbReplace->isChecked());
    EXPECT_TRUE(t.form.cbDeleteUnusedFaces->isChecked());

    t.form.cbInteriorImport->click();
    EXPECT_TRUE(t.form.Model().NodeEnabled(t.inner));
    // The reference-number option re-applies the interior option and nothing else.
    t.form.cbInteriorImport->setChecked(false);
    t.form.cbUseRefNr->click();
    EXPECT_FALSE(t.form.Model().NodeEnabled(t.inner));
    EXPECT_TRUE(t.form.IsChecked(t.zone));
}

}  // namespace
