// The thermal-bridge catalogue window in both modes on a small catalogue, with its interpolation
// dialog, and the calculation button on a machine without the thermal-bridge product.

#include "../LayerEditingTest.h"
#include "envelope/ui/WBDB.h"
#include "envelope/Waermebruecken.h"
#include "model/Schema.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/ui/LexTree.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The data module is not opened from files. SetUp gives columns and one row each to the two tables
// the window needs here, the types and the thermal bridges.
class WBDB : public testing::Test {
protected:
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    std::unique_ptr<TData> data = std::make_unique<TData>();

    void SetUp() override
    {
        TMemTable& types = data->WBTypTabelle;
        types.SetFields(QStringLiteral("`Nr` int; `Typ` atext 60"));
        types.Open();
        // The type table is writable just for this one row and is locked again afterwards, so the
        // window meets it read-only.
        types.SetReadOnly(false);
        AddRow(types, {{"Nr", 2}, {"Typ", "Attika"}});
        types.SetReadOnly(true);
        TMemTable& wb = data->WBTabelle;
        wb.SetFields(ColumnListText(saKatalog, QStringLiteral("WB")));
        wb.Open();
        QVariantMap detail{{"Bezeichnung", "Attika 1"}, {"Typ", 2}, {"XText", "Dämmdicke"}, {"YText", "Lambda"},
                           {"X1", 100}, {"X2", 200}, {"X3", 400}, {"Y1", 0.1}, {"Y2", 0.2}, {"Y3", 0.4}};
        const double psi[9] = {0.01, 0.10, 0.20, 0.05, 0.30, 0.50, 0.08, 0.60, 0.90};
        for (int k = 0; k < 9; ++k)
            detail.insert(QStringLiteral("Psi%1%2").arg(k / 3 + 1).arg(k % 3 + 1), psi[k]);
        AddRow(wb, detail);
        wb.First();
    }
};

TEST_F(WBDB, TheCatalogueWindowCopiesSearchesAndHasNoOK)
{
    // Created with new because WA_DeleteOnClose makes the window delete itself. A local object
    // would be destroyed twice, and the pointer must not be used after close().
    auto* window = new TfrmWBDB(nullptr, *data, TfrmWBDB::mdKatalog);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    EXPECT_FALSE(window->btnOK->isVisible());
    EXPECT_FALSE(window->btnAbbruch->isVisible());
    EXPECT_EQ(window->btnInterpol->text(), S("Kopieren"));
    EXPECT_EQ(window->btnInterpol->toolTip(), S("Wärmebrücke in der Datenbank kopieren"));
    window->btnInterpol->click();
    TMemTable& wb = data->WBTabelle;
    EXPECT_EQ(wb.RecordCount(), 2);
    EXPECT_EQ(wb.FieldByName(S("Bezeichnung")).AsString(), S("Attika 1 (Kopie)"));
    EXPECT_FLOAT_EQ(float(wb.FieldByName(S("Psi33")).AsFloat()), 0.9f);

    QStringList roots;
    // Queued before the search starts, because btnSuchenClick blocks in the modal tree. The timer
    // fires inside that dialog's event loop, takes the root names and rejects it, which lets the
    // test go on.
    QTimer::singleShot(0, [&roots] {
        if (auto* tree = qobject_cast<TfrmLexTree*>(QApplication::activeModalWidget())) {
            roots = tree->RootStrings;
            tree->reject();
        }
    });
    window->btnSuchenClick();
    // The position is the type number. Only number 2 has a row, so 0 and 1 appear as "Unbekannt".
    EXPECT_EQ(roots, (QStringList{"Unbekannt", "Unbekannt", "Attika"}));

    // Closing posts the pending edit and gives the table its insert handler back.
    wb.Edit();
    wb.FieldByName(S("Bezeichnung2")).SetAsString(S("neu"));
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(wb.State(), dsBrowse);
    EXPECT_EQ(wb.FieldByName(S("Bezeichnung2")).AsString(), S("neu"));
    EXPECT_FALSE(bool(wb.Events.BeforeInsert));
}

TEST_F(WBDB, WithoutTheProductTheCalculationOnlySaysSo)
{
    TfrmWBDB window(nullptr, *data, TfrmWBDB::mdKatalog);
    window.btnOstravin->click();
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].text, WBServerNichtInstalliertText());
    EXPECT_EQ(prompt.Asked()[0].caption, S("Fehler"));
    // The refused calculation must not leave the row in edit state or mark it as calculated.
    EXPECT_EQ(data->WBTabelle.State(), dsBrowse);
    EXPECT_FALSE(data->WBTabelle.FieldByName(S("WBDataUsed")).AsBoolean());
}

TEST_F(WBDB, TheSelectionHandsOverTheClickedCellOrTheInterpolatedPsi)
{
    {
        TfrmWBDB window(nullptr, *data, TfrmWBDB::mdAuswahl);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        // TakeValue stays 0 until a cell is clicked. The click then sets name and value together
        // and colours that cell, here Psi23 with 0.5.
        EXPECT_EQ(window.TakeValue, 0.0f);  // nothing chosen
        window.PsiCellClick(S("Psi23"));
        EXPECT_EQ(window.TakeField, S("Psi23"));
        EXPECT_FLOAT_EQ(window.TakeValue, 0.5f);
        EXPECT_TRUE(window.PsiCells[S("Psi23")]->styleSheet().contains(S("yellow")));
        EXPECT_TRUE(window.PsiCells[S("Psi11")]->styleSheet().isEmpty());
    }
    TfrmWBDB window(nullptr, *data, TfrmWBDB::mdAuswahl);
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<TfrmInterpol*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = dialog->edtInterpol->text();  // the middle cell at first
        dialog->TrackH->setValue(75);
        dialog->TrackV->setValue(25);
        dialog->accept();
    });
    window.btnInterpolClick();
    // Both sliders start in the middle, on Psi22 = 0.30, shown with three decimals and a comma.
    EXPECT_EQ(shown, S("0,300"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // 75 lies halfway between the second and third column, 25 halfway between the first and second
    // row. The result is the mean of Psi12, Psi13, Psi22 and Psi23: (0.10 + 0.20 + 0.30 + 0.50) /
    // 4 = 0.275. Accepting the interpolation also accepts the selection window.
    EXPECT_FLOAT_EQ(window.TakeValue, 0.275f);
}

TEST(WBSelect, TheFirstEntryIsChosenUnlessAnotherIs)
{
    TfrmWBSelect dialog(nullptr, {S("A"), S("B"), S("C")});
    EXPECT_EQ(dialog.windowTitle(), S("Wärmebrücke auswählen"));
    EXPECT_EQ(dialog.Chosen(), 0);
    dialog.cxListViewWB->clearSelection();
    // An empty selection falls back to the first entry, so Chosen() gives a usable index even
    // then.
    EXPECT_EQ(dialog.Chosen(), 0);
    dialog.cxListViewWB->item(2)->setSelected(true);
    EXPECT_EQ(dialog.Chosen(), 2);
}

}  // namespace
