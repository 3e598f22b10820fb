// The two window assistants' page sequences, driven as the user does: the number keys, the
// checks that keep a page, the spin buttons and the build-up assistant's input check.

#include "envelope/FensterAssistent.h"
#include "envelope/ui/FensterAssistentDialog.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

TEST(FensterAssistentDialog, TheNumberKeysOfDimensionsAndCounts)
{
    const struct {
        int tag;
        const char* typed;
        const char* shown;
    } cases[] = {{-2, "1.5", "1,5"}, {-2, "1,5", "1,5"}, {-2, "1a5", "15"},
                 {-1, "1.5", "15"},  {-1, "1,5", "15"},  {0, "1.a", "1.a"}};
    for (const auto& c : cases) {
        QLineEdit edit;
        edit.setProperty("Tag", c.tag);
        for (const QChar ch : S(c.typed)) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            if (!FaNumberKeyFilter(&edit, &key))
                edit.insert(QString(ch));
        }
        EXPECT_EQ(edit.text(), S(c.shown)) << c.tag << ' ' << c.typed;
    }
}

class FensterAssistentSeiten : public ::testing::Test {
protected:
    FensterAssistentSeiten()
    {
        LoadFTypTable(ftyp, QStringLiteral(TRV_FIXTURE_DIR "../../resources/ftyp.adb"));
        elements.SetFields(S("`ID` int; `Bauteilname` text 60; `Ausrichtung` int"));
        elements.Open();
        for (const auto& [id, name] : {std::pair{101, "Wand Süd"}, std::pair{102, "Dach"}}) {
            elements.Append();
            elements.FieldByName(S("ID")).SetAsInteger(id);
            elements.FieldByName(S("Bauteilname")).SetAsString(S(name));
            elements.FieldByName(S("Ausrichtung")).SetAsInteger(1);
            elements.Post();
        }
        buildUps.SetFields(S("`ID` int; `Bauteilname` text 60"));
        buildUps.Open();
        windows.SetFields(S("`ID` int; `Bauteilname` text 60"));
        windows.Open();
    }
    QString Error() const { return prompt.AskedTexts().isEmpty() ? QString() : prompt.AskedTexts().last(); }

    TScriptedPrompt prompt;
    TPromptScope scope{&prompt};
    TMemTable ftyp, elements, buildUps, windows;
};

TEST_F(FensterAssistentSeiten, InputErrorsKeepThePage)
{
    TfrmFensterAssistent a(nullptr, ftyp, elements, buildUps, windows);
    EXPECT_EQ(a.btnEnde->text(), S("Abbruch"));
    a.Weiter();
    ASSERT_EQ(a.Seite(), 2);
    // The rectangle uses b, h1 and d1 to d4; the others stay disabled.
    a.cbForm->setCurrentIndex(0);
    EXPECT_TRUE(a.edtMass[0]->isEnabled());
    EXPECT_FALSE(a.edtMass[2]->isEnabled());
    for (QLineEdit* e : a.edtMass)
        e->setText(S("0,1"));
    a.edtMass[0]->setText(S("1,2,"));
    a.Weiter();
    EXPECT_EQ(a.Seite(), 2);
    EXPECT_EQ(Error(), S("Fehler bei den Eingabedaten! Bitte überprüfen..."));
    a.edtMass[0]->setText(S("1,2"));
    a.Weiter();
    ASSERT_EQ(a.Seite(), 3);
    EXPECT_EQ(a.edtMass[2]->text(), QString());  // a disabled dimension is cleared
    EXPECT_FLOAT_EQ(a.Daten().eingaben[1], 1.2f);
    EXPECT_EQ(a.Daten().eingaben[3], 0.0f);

    // Page 3: empty panel values become 0; an existing build-up must be a real one.
    a.Weiter();
    ASSERT_EQ(a.Seite(), 4);
    EXPECT_EQ(a.verglasung->cbUp->currentText(), S("0"));
    EXPECT_EQ(a.verglasung->edtDU->text(), S("0"));
    EXPECT_FLOAT_EQ(a.Daten().verglasung.Ug, 0.7f);
    a.Zurueck();
    a.rbVorhanden->setChecked(true);
    a.Weiter();
    EXPECT_EQ(a.Seite(), 3);
    EXPECT_EQ(Error(), S("Es muss ein Aufbau ausgewählt werden."));
    a.rbNeu->setChecked(true);
    a.verglasung->edtG->setText(S("x"));
    a.Weiter();
    EXPECT_EQ(a.Seite(), 3);
    a.verglasung->edtG->setText(S("0,6"));
    a.Weiter();
    ASSERT_EQ(a.Seite(), 4);

    // Page 4: a name, and a count for every row with an element.
    a.Weiter();
    EXPECT_EQ(Error(), S("Bitte geben Sie eine Bezeichnung für die Fenster an."));
    a.edtFensterName->setText(S("Fenster"));
    a.cbBauteil[1]->setCurrentIndex(2);
    a.Weiter();
    EXPECT_EQ(Error(), S("Bitte tragen Sie bei \"Anzahl\" mindestens einen Wert größer Null ein."));
    EXPECT_EQ(a.Seite(), 4);
    a.btnDown[1]->click();
    EXPECT_EQ(a.edtAnzahl[1]->text(), S("0"));
    a.btnUp[1]->click();
    a.edtAnzahl[3]->setText(S("4"));  // a count without an element is ignored
    a.Weiter();
    ASSERT_EQ(a.Seite(), 5);
    EXPECT_EQ(a.btnEnde->text(), S("Fertig"));
    EXPECT_EQ(a.Daten().bauteilID[1], 102);
    EXPECT_EQ(a.Daten().anzahl[1], 1);
    EXPECT_EQ(FaFensterNamen(a.Daten(), elements), QStringList{S("Fenster S (1)")});
}

TEST_F(FensterAssistentSeiten, TheCatalogueFillsTheGlazingValues)
{
    TfrmFensterAssistent a(nullptr, ftyp, elements, buildUps, windows);
    a.DatenbankSuchen = [](TFaVerglasung& v) {
        v.name = S("Dreifach");
        v.Ug = 0.5f;
        v.Psig = 0.035f;
        return true;
    };
    a.show();
    EXPECT_TRUE(a.verglasung->btnSuchen->isEnabled());
    a.verglasung->btnSuchen->click();
    EXPECT_EQ(a.verglasung->edtName->text(), S("Dreifach"));
    EXPECT_EQ(a.verglasung->cbUg->currentText(), S("0,50"));
    EXPECT_EQ(a.verglasung->cbPsig->currentText(), S("0,035"));
}

TEST(FensterAssistent2Dialog, TheInputCheckCorrectsTheEditsAndTheSketchFollows)
{
    TfrmFensterAssistent2 a(nullptr);
    EXPECT_EQ(a.edtName->text(), S("Fensteraufbau"));
    const struct {
        QLineEdit* TfrmFensterAssistent2::*edit;
        const char* typed;
        const char* shown;
    } cases[] = {{&TfrmFensterAssistent2::edtBf, "0,5", "1"},
                 {&TfrmFensterAssistent2::edtBbr, "20", "12"},
                 {&TfrmFensterAssistent2::edtW, "10", "25"},
                 {&TfrmFensterAssistent2::edtH, "x", "25"}};
    for (const auto& c : cases) {
        QLineEdit* edit = a.*c.edit;
        const QString before = edit->text();
        edit->setText(S(c.typed));
        Q_EMIT edit->editingFinished();
        EXPECT_EQ(edit->text(), S(c.shown)) << c.typed;
        edit->setText(before);
        Q_EMIT edit->editingFinished();
    }
    // The transom light's height follows its check box at once.
    a.cbOberlicht->setChecked(true);
    EXPECT_EQ(a.edtHOL->text(), S("18"));
    a.seP->setValue(3);
    a.edtW->setText(S("60"));
    Q_EMIT a.edtW->editingFinished();
    EXPECT_EQ(a.edtW->text(), S("94"));

    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    a.SkPaintBox1->render(&image);
    int dark = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 300);

    // Page 3 reads the material values; the end button finishes on page 4.
    a.Weiter();
    a.Weiter();
    ASSERT_EQ(a.Seite(), 3);
    a.verglasung->cbUf->setEditText(S("1,4"));
    a.Weiter();
    ASSERT_EQ(a.Seite(), 4);
    EXPECT_FLOAT_EQ(a.Werte().Uf, 1.4f);
    EXPECT_EQ(a.btnEnde->text(), S("Fertig"));
    EXPECT_EQ(a.Masse().nP, 3);
}

}  // namespace
