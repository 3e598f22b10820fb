// The systems assistant's wizard offscreen: the buttons walk the pages the core gives, the
// PV page keeps its errors, and the project kind hides what it does not offer.

#include "../AnlagenFixture.h"

#include "platform/os/Prompt.h"
#include "services/ui/AnlagenAssistent2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

#define S QStringLiteral

TAssiFormQuelle Quelle(const TMemTable* energie, bool wg = false)
{
    TAssiFormQuelle q;
    q.wohngebaeude = wg;
    q.zonen = {{4, S("Büro")}, {5, S("Lager")}};
    q.energie = energie;
    return q;
}

TEST(AnlagenAssistentForm, HeatingRunWalksComponentsCircuitGeneratorAndExit)
{
    TAnlagenFixture f;
    const int solar = f.System(1, 6, 4, S("Solar TW"));
    f.System(3, 6, 3, S("Kessel"));
    TfrmAnlagenAssistent2 form(Quelle(&f.energie));
    form.show();
    EXPECT_EQ(form.CloseButton()->text(), S("Abbruch"));
    EXPECT_FALSE(form.ZurueckButton()->isEnabled());
    form.WeiterButton()->click();
    EXPECT_EQ(form.Seite(), asKomponenten);  // no heating rows yet
    form.WeiterButton()->click();
    EXPECT_EQ(form.Seite(), asKomponenten);  // nothing chosen: the page stays

    auto* einheit = form.findChild<QCheckBox*>(S("cbEinheit"));
    auto* name = form.findChild<QLineEdit*>(S("edtEinheit"));
    EXPECT_FALSE(name->isEnabled());
    einheit->setChecked(true);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(name->text(), S("H - Erzeugungseinheit"));
    form.findChild<QCheckBox*>(S("cbKreis"))->setChecked(true);
    form.WeiterButton()->click();
    ASSERT_EQ(form.Seite(), asHKreis);
    form.findChild<QListWidget*>(S("lstHZonen"))->item(1)->setCheckState(Qt::Checked);
    form.WeiterButton()->click();
    ASSERT_EQ(form.Seite(), asHEEH);

    // The carrier only for boilers; the heat-pump kind only for the heat pump.
    auto* carrier = form.findChild<QComboBox*>(S("cbEnergietraeger"));
    auto* kind = form.findChild<QComboBox*>(S("cbWPArt"));
    EXPECT_FALSE(carrier->isEnabled());
    EXPECT_TRUE(kind->isEnabled());
    form.findChild<QRadioButton*>(S("rbHErzeuger2"))->setChecked(true);
    EXPECT_TRUE(carrier->isEnabled());
    EXPECT_FALSE(kind->isEnabled());
    // Backspace or "." selects the first carrier.
    carrier->setCurrentIndex(2);
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(carrier, &back);
    EXPECT_EQ(carrier->currentIndex(), 0);
    carrier->setCurrentIndex(1);
    auto* lookup = form.findChild<QComboBox*>(S("dblcbSolarTW"));
    EXPECT_EQ(lookup->count(), 2);  // empty and the hot-water solar system only
    form.findChild<QCheckBox*>(S("cbSolarTW"))->setChecked(true);
    lookup->setCurrentIndex(1);

    form.WeiterButton()->click();
    EXPECT_EQ(form.Seite(), asExit);
    EXPECT_EQ(form.CloseButton()->text(), S("Fertig"));
    const TAnlagenAntworten a = form.Antworten();
    EXPECT_EQ(a.hErzeuger, 2);
    EXPECT_EQ(a.energietraeger, 1);  // "Erdgas H"
    EXPECT_EQ(a.hZonen, QVector<int>{5});
    EXPECT_EQ(a.IDSolarTW, solar);
    EXPECT_FALSE(a.loeschen);
    form.ZurueckButton()->click();
    EXPECT_EQ(form.Seite(), asHEEH);
    form.WeiterButton()->click();
    form.CloseButton()->click();
    EXPECT_EQ(form.result(), AssiFertig);
}

TEST(AnlagenAssistentForm, PVPageKeepsIncompleteInputAndAbbruchGivesThree)
{
    TScriptedPrompt prompt;
    TPromptScope scope(&prompt);
    TAnlagenFixture f;
    TfrmAnlagenAssistent2 form(Quelle(&f.energie));
    form.findChild<QRadioButton*>(S("rbModus5"))->setChecked(true);
    form.Weiter();
    ASSERT_EQ(form.Seite(), asPV);
    prompt.Answer(mrOk);
    form.Weiter();
    EXPECT_EQ(form.Seite(), asPV);
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked().first().caption, S("Fehler"));
    form.findChild<QSpinBox*>(S("edtPVModule"))->setValue(12);
    form.findChild<QLineEdit*>(S("edtPVFlaeche"))->setText(S("1,7"));
    form.findChild<QCheckBox*>(S("cbPVSpeicher"))->setChecked(true);
    prompt.Answer(mrOk);
    form.Zurueck();  // the empty store holds the page in either direction
    EXPECT_EQ(form.Seite(), asPV);
    EXPECT_TRUE(prompt.Asked().last().text.contains(S("PV-Speicher")));
    form.findChild<QLineEdit*>(S("edtPVKapazitaet"))->setText(S("5"));
    form.Weiter();
    EXPECT_EQ(form.Seite(), asExit);
    EXPECT_DOUBLE_EQ(form.Antworten().pvFlaeche, 1.7);
    EXPECT_EQ(form.Antworten().pvAusrichtung, 5);
    EXPECT_EQ(form.Antworten().pvNeigung, 30);
    form.Zurueck();
    form.CloseButton()->click();
    EXPECT_EQ(form.result(), AssiAbbruch);
}

TEST(AnlagenAssistentForm, ProjectKindHidesCoolingAndRenamesVentilation)
{
    TAnlagenFixture f;
    TfrmAnlagenAssistent2 wg(Quelle(&f.energie, true));
    EXPECT_TRUE(wg.findChild<QRadioButton*>(S("rbModus3"))->isHidden());
    EXPECT_EQ(wg.findChild<QRadioButton*>(S("rbModus4"))->text(), S("Heizung, TW und WLA Referenztechnik"));
    EXPECT_EQ(wg.findChild<QRadioButton*>(S("rbHKreis2"))->text(), S("wassergespeister Heizkreis für WLA-Heizregister"));
    EXPECT_TRUE(wg.findChild<QCheckBox*>(S("cbWRG"))->isHidden());
    EXPECT_TRUE(wg.findChild<QCheckBox*>(S("cbKuehlregister"))->isHidden());
    EXPECT_FALSE(wg.findChild<QCheckBox*>(S("cbHeizregister"))->isHidden());
    EXPECT_FALSE(wg.findChild<QLabel*>(S("lblNoKAndRLT"))->isVisibleTo(&wg));

    TAssiFormQuelle q = Quelle(&f.energie);
    q.nwgVereinfacht = true;
    TfrmAnlagenAssistent2 simple(q);
    EXPECT_TRUE(simple.findChild<QRadioButton*>(S("rbModus3"))->isHidden());
    EXPECT_TRUE(simple.findChild<QLabel*>(S("lblNoKAndRLT"))->isVisibleTo(&simple));
    TfrmAnlagenAssistent2 full(Quelle(&f.energie));
    EXPECT_FALSE(full.findChild<QRadioButton*>(S("rbModus3"))->isHidden());
    EXPECT_TRUE(full.findChild<QLabel*>(S("lblNoKAndRLT"))->isHidden());

    // The reference technology goes straight to "Exit".
    full.findChild<QRadioButton*>(S("rbModus4"))->setChecked(true);
    full.Weiter();
    EXPECT_EQ(full.Seite(), asExit);
}

} // namespace
