#include "platform/widgets/DBControls.h"

#include "platform/os/Prompt.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

struct TControlsFixture : ::testing::Test {
    TMemTable table{QStringLiteral("FlaechenTabelle")};
    TMemTable kinds{QStringLiteral("TypLookup")};
    std::unique_ptr<TDataSource> source;
    std::unique_ptr<TDataSource> kindSource;
    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};

    void SetUp() override
    {
        table.SetFields(QStringLiteral(
            "`Bezeichnung` text 20; `Flaeche` float [0..1000]; `FlaecheMemo` memo; `FlaecheMemoUsed` bool = FALSE; "
            "`Anzahl` int; `Typ` int; `Notiz` memo"));
        table.Open();
        table.Append();
        table.SetFieldValue(QStringLiteral("Bezeichnung"), QStringLiteral("Wand Nord"));
        table.SetFieldValue(QStringLiteral("Flaeche"), 12.5);
        table.SetFieldValue(QStringLiteral("Typ"), 2);
        table.Post();
        table.Append();
        table.SetFieldValue(QStringLiteral("Bezeichnung"), QStringLiteral("Wand Süd"));
        table.SetFieldValue(QStringLiteral("FlaecheMemoUsed"), true);
        table.Post();
        table.First();
        source = std::make_unique<TDataSource>(&table);

        kinds.SetFields(QStringLiteral("`Nr` int; `Name` text 40; `Aktiv` bool"));
        kinds.Open();
        const QStringList names{QStringLiteral("Außenwand"), QStringLiteral("Dach"), QStringLiteral("Fenster")};
        for (int i = 0; i < names.size(); ++i) {
            kinds.Append();
            kinds.SetFieldValue(QStringLiteral("Nr"), i + 1);
            kinds.SetFieldValue(QStringLiteral("Name"), names[i]);
            kinds.SetFieldValue(QStringLiteral("Aktiv"), i != 1);
            kinds.Post();
        }
        kindSource = std::make_unique<TDataSource>(&kinds);
    }

    void TearDown() override
    {
        source->SetDataSet(nullptr);
        kindSource->SetDataSet(nullptr);
    }

    // The kinds by number, chosen into the element's Typ.
    void BindKindLookup(TDBLookupComboBox& lookup)
    {
        lookup.SetListSource(kindSource.get());
        lookup.SetKeyField(QStringLiteral("Nr"));
        lookup.SetListField(QStringLiteral("Name"));
        lookup.Bind(source.get(), QStringLiteral("Typ"));
    }

    static void Type(QLineEdit& edit, const QString& text)
    {
        edit.setText(text);
        Q_EMIT edit.textEdited(text);  // as typing
    }

    static void Leave(QWidget& widget)
    {
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&widget, &event);
    }
};

}  // namespace

TEST_F(TControlsFixture, EditShowsGermanNumbersAndWritesOnLeaving)
{
    TDBEdit edit;
    edit.SetTag(40);
    edit.Bind(source.get(), QStringLiteral("Flaeche"));
    EXPECT_EQ(edit.Tag(), 40);
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));

    Type(edit, QStringLiteral("20,25"));
    EXPECT_EQ(table.State(), dsEdit);
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("Flaeche")).AsFloat(), 12.5);
    Leave(edit);
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("Flaeche")).AsFloat(), 20.25);
    EXPECT_EQ(edit.text(), QStringLiteral("20,25"));

    edit.SetDecimals(2);
    table.Post();
    table.Next();
    EXPECT_EQ(edit.text(), QString());
    table.Prior();
    EXPECT_EQ(edit.text(), QStringLiteral("20,25"));
}

TEST_F(TControlsFixture, RefusedValueShowsTheMessageAndRestoresTheField)
{
    TDBEdit edit;
    edit.Bind(source.get(), QStringLiteral("Flaeche"));
    Type(edit, QStringLiteral("5000"));
    EXPECT_FALSE(edit.Commit());
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));

    Type(edit, QStringLiteral("zwölf"));
    EXPECT_FALSE(edit.Commit());
    EXPECT_EQ(prompt.Asked().size(), 2);
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));

    // Escape drops typed text without asking.
    Type(edit, QStringLiteral("7"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&edit, &escape);
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));
    EXPECT_TRUE(edit.Commit());
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("Flaeche")).AsFloat(), 12.5);
}

TEST_F(TControlsFixture, EditThatTheTableRefusesRestoresTheControl)
{
    table.Events.BeforeEdit = [](TMemTable&) {
        ShowError(QStringLiteral("DIN-Nutzungsprofile können nicht geändert werden."));
        Abort();
    };
    TDBEdit edit;
    edit.Bind(source.get(), QStringLiteral("Bezeichnung"));
    Type(edit, QStringLiteral("Neu"));
    EXPECT_EQ(edit.text(), QStringLiteral("Wand Nord"));
    EXPECT_EQ(table.State(), dsBrowse);
    EXPECT_EQ(prompt.AskedTexts(), QStringList{QStringLiteral("DIN-Nutzungsprofile können nicht geändert werden.")});
}

TEST_F(TControlsFixture, BooleanLabelFollowsItsField)
{
    TDBBooleanLabel label(QStringLiteral("Fläche"));
    label.SetFalseColor(Qt::black);
    QVector<bool> changes;
    QObject::connect(&label, &TDBBooleanLabel::boolChange, [&](bool value) { changes.push_back(value); });
    label.Bind(source.get(), QStringLiteral("FlaecheMemoUsed"));
    EXPECT_EQ(label.FontColor(), QColor(Qt::black));
    table.Next();
    EXPECT_EQ(label.FontColor(), QColor(Qt::blue));
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_TRUE(changes.last());

    table.Edit();
    table.SetFieldValue(QStringLiteral("FlaecheMemoUsed"), false);
    EXPECT_EQ(label.FontColor(), QColor(Qt::black));
    table.Cancel();
    EXPECT_EQ(label.FontColor(), QColor(Qt::blue));

    label.SetDataField(QStringLiteral("GibtEsNicht"));
    EXPECT_EQ(label.FontColor(), QColor(Qt::black));
}

TEST_F(TControlsFixture, CheckBoxComboAndMemoWriteTheBuffer)
{
    TDBCheckBox check(QStringLiteral("aus Tabelle"));
    check.Bind(source.get(), QStringLiteral("FlaecheMemoUsed"));
    EXPECT_FALSE(check.isChecked());
    check.click();
    EXPECT_EQ(table.State(), dsEdit);
    EXPECT_TRUE(table.FieldByName(QStringLiteral("FlaecheMemoUsed")).AsBoolean());

    TDBImageComboBox combo;
    combo.AddImageItem(QStringLiteral("Rechteck"), 0);
    combo.AddImageItem(QStringLiteral("Dreieck Spitze dick"), 1);
    combo.AddImageItem(QStringLiteral("Dreieck Basis dick"), 2);
    combo.Bind(source.get(), QStringLiteral("Typ"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Dreieck Basis dick"));
    Q_EMIT combo.activated(1);
    EXPECT_EQ(table.FieldByName(QStringLiteral("Typ")).AsInteger(), 1);
    EXPECT_EQ(combo.currentIndex(), 1);

    TDBMemo memo;
    memo.Bind(source.get(), QStringLiteral("Notiz"));
    memo.setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
    Leave(memo);
    EXPECT_EQ(table.FieldByName(QStringLiteral("Notiz")).AsString(), QStringLiteral("Zeile 1\nZeile 2"));
    table.Post();

    table.Next();
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

TEST_F(TControlsFixture, SpinEditStepsAndTypedText)
{
    TDBSpinEdit spin;
    spin.Bind(source.get(), QStringLiteral("Anzahl"));
    spin.stepBy(3);
    EXPECT_EQ(table.FieldByName(QStringLiteral("Anzahl")).AsInteger(), 3);
    auto* line = spin.findChild<QLineEdit*>();
    ASSERT_TRUE(line);
    line->setText(QStringLiteral("8"));
    Q_EMIT line->textEdited(QStringLiteral("8"));
    EXPECT_TRUE(spin.Commit());
    EXPECT_EQ(table.FieldByName(QStringLiteral("Anzahl")).AsInteger(), 8);

    TDBSpinEdit area;
    area.Bind(source.get(), QStringLiteral("Flaeche"));
    EXPECT_EQ(area.text(), QStringLiteral("12,5"));
    EXPECT_EQ(area.maximum(), 1000);
    area.SetDecimals(2);
    EXPECT_EQ(area.text(), QStringLiteral("12,50"));
}

TEST_F(TControlsFixture, LookupComboStoresTheKeyAndListsFilteredRows)
{
    TDBLookupComboBox lookup;
    BindKindLookup(lookup);
    ASSERT_EQ(lookup.count(), 3);
    EXPECT_EQ(lookup.currentText(), QStringLiteral("Dach"));

    Q_EMIT lookup.activated(2);
    EXPECT_EQ(table.FieldByName(QStringLiteral("Typ")).AsInteger(), 3);

    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&lookup, &del);
    EXPECT_TRUE(table.FieldByName(QStringLiteral("Typ")).IsNull());
    EXPECT_EQ(lookup.currentIndex(), -1);

    const int aktiv = kinds.FieldIndex(QStringLiteral("Aktiv"));
    lookup.SetListFilter([aktiv](const TRowRef& row) { return row.AsBoolean(aktiv); });
    ASSERT_EQ(lookup.count(), 2);
    EXPECT_EQ(lookup.itemText(1), QStringLiteral("Fenster"));

    // A renamed list row shows at once.
    kinds.Last();
    kinds.Edit();
    kinds.SetFieldValue(QStringLiteral("Name"), QStringLiteral("Fenstertür"));
    kinds.Post();
    EXPECT_EQ(lookup.itemText(1), QStringLiteral("Fenstertür"));
}

// A calculation posting row after row into the list table refills the list once per turn of
// the event loop, not once per post; after the turn it shows the last values.
TEST_F(TControlsFixture, LookupComboRefillsOncePerTurnWhileRowsArePostedInABurst)
{
    TDBLookupComboBox lookup;
    BindKindLookup(lookup);
    QCoreApplication::processEvents();
    int inserted = 0;
    QObject::connect(lookup.model(), &QAbstractItemModel::rowsInserted,
                     [&inserted](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    for (int n = 0; n < 50; ++n) {
        kinds.First();
        kinds.Edit();
        kinds.SetFieldValue(QStringLiteral("Name"), QStringLiteral("Außenwand %1").arg(n));
        kinds.Post();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(lookup.itemText(0), QStringLiteral("Außenwand 49"));
    EXPECT_EQ(lookup.currentText(), QStringLiteral("Dach"));
    EXPECT_LE(inserted, 2 * kinds.RecordCount());  // the first post's refill and the turn's

    // The next post, in a later turn, shows at once again.
    kinds.First();
    kinds.Edit();
    kinds.SetFieldValue(QStringLiteral("Name"), QStringLiteral("Innenwand"));
    kinds.Post();
    EXPECT_EQ(lookup.itemText(0), QStringLiteral("Innenwand"));
}

// Posts that leave the list's keys and names alone (a calculation writing its results into the
// list table) keep the items; a changed key alone is a changed list.
TEST_F(TControlsFixture, LookupComboKeepsItsItemsUnlessKeysOrNamesChange)
{
    TDBLookupComboBox lookup;
    BindKindLookup(lookup);
    QCoreApplication::processEvents();
    int removed = 0;
    QObject::connect(lookup.model(), &QAbstractItemModel::rowsRemoved, [&removed] { ++removed; });
    for (kinds.First(); !kinds.Eof(); kinds.Next()) {
        kinds.Edit();
        kinds.SetFieldValue(QStringLiteral("Aktiv"), true);
        kinds.Post();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(removed, 0);
    ASSERT_EQ(lookup.count(), 3);
    EXPECT_EQ(lookup.currentText(), QStringLiteral("Dach"));

    kinds.Last();
    kinds.Edit();
    kinds.SetFieldValue(QStringLiteral("Nr"), 7);
    kinds.Post();
    EXPECT_EQ(lookup.itemText(2), QStringLiteral("Fenster"));
    Q_EMIT lookup.activated(2);
    EXPECT_EQ(table.FieldByName(QStringLiteral("Typ")).AsInteger(), 7);
}

TEST_F(TControlsFixture, EditorsStayStillUnderDisabledControlsAndCatchUpAfterwards)
{
    TDBEdit edit;
    edit.Bind(source.get(), QStringLiteral("Bezeichnung"));
    {
        TControlsDisabled disabled(table);
        table.Next();
        EXPECT_EQ(edit.text(), QStringLiteral("Wand Nord"));
    }
    EXPECT_EQ(edit.text(), QStringLiteral("Wand Süd"));
}
