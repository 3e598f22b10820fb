// A new project as a new user meets it in the real main window, with the shipped catalogue, the
// program's kernel and the window's own project factory: each page it needs opens, its lists are filled, its panels can be
// scrolled to their last field, and a house reaches its first calculation message.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/DatabaseSteps.h"
#include "app/ui/Main.h"
#include "app/ui/MessagePane.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/widgets/DBControls.h"
#include "project/ui/Projekt.h"
#include "platform/os/AppPaths.h"
#include "report/Bausteine.h"
#include "services/ui/EnergieEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMap>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

class NeuesProjekt : public TMainWindowCatalogueTest {
protected:
    TfrmProjekt* New(TPrjMode mode, QSize size = {1366, 768})
    {
        main->resize(size);
        auto* p = dynamic_cast<TfrmProjekt*>(main->NewProjekt(mode));
        QApplication::processEvents();
        return p;
    }
    static TPrjTables2& Set(TfrmProjekt& p)
    {
        return *p.Dokument().PrjTabellen[std::size_t(p.Dokument().AktiveVariante)];
    }
    QStringList Lines() const { return main->MessagePane()->toPlainText().split(QLatin1Char('\n')); }
    // A new zone as the zone page's navigator appends one, named.
    static void NewZone(TfrmProjekt& p, const char* name)
    {
        TMemTable& zonen = Set(p).ZonenTabelle;
        zonen.Append();
        zonen.FieldByName(u("Bezeichnung")).SetAsString(u(name));
        zonen.Post();
    }
    void Walk();
    static void Choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
};

}  // namespace

// A new project starts with the standard report of its kind on its "Bericht" page, and every
// block of it is found in what ships: the forms of the form catalogue, the text modules of the
// seed catalogue with their files.
TEST_F(NeuesProjekt, ANewProjectStartsWithTheStandardReportOfItsKind)
{
    ASSERT_TRUE(AppPaths().InstallTextModules());
    for (TPrjMode mode : {prjWG, prjNWG}) {
        TfrmProjekt* p = New(mode);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->SetActivePage(pgBericht));
        TMemTable& bericht = p->Dokument().PTabellen->CalcBerichtTabelle;
        QMap<int, QString> rows;
        for (const TRowRef& r : bericht.Rows(rsIgnoreFilter))
            rows.insert(r.AsInteger(bericht.FieldIndex(u("SortOrder"))), r.AsString(bericht.FieldIndex(u("Bezeichnung"))));
        const QStringList names = rows.values();
        ASSERT_GE(names.size(), 10) << mode;
        EXPECT_EQ(names.first(), u("Inhaltsverzeichnis"));
        EXPECT_EQ(names.last(), u("Hinweise zu den Eingaben"));
        for (const char* form : {"Vorbemerkung", "Projektdaten", "Kurzergebnisse", "GEG-Nachweis", "Zonenberechnung",
                                 "Übersicht opake Bauteile", "Anlagenberechnung", "Ökonomische Grundlagen"})
            EXPECT_TRUE(names.contains(u(form))) << form;
        EXPECT_EQ(names.contains(u("Nutzenergiebedarf")), mode == prjNWG);
        // The grid shows the selection.
        EXPECT_EQ(p->Dokument().PTabellen->BerichtTabelle.RecordCount(), names.size());

        const TBausteinKontext k = TBausteinKontext::Of(data, &bericht, mode, modeFree, false);
        for (const QString& name : names) {
            TBausteinDaten d;
            EXPECT_TRUE(GetData(k, name, d, 0, false)) << name.toStdString();
        }
    }
}

// A new project has no systems rows: the systems page opens on an empty table, and a first row
// can be begun there.
TEST_F(NeuesProjekt, TheSystemsPageOpensInANewProject)
{
    for (TPrjMode mode : {prjWG, prjNWG}) {
        TfrmProjekt* p = New(mode);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(Set(*p).EnergieTabelle.RecordCount(), 0);
        ASSERT_TRUE(p->SetActivePage(pgTechnik));
        auto* editor = p->findChild<TEnergieEditor*>();
        ASSERT_NE(editor, nullptr);
        TMemTable& energie = Set(*p).EnergieTabelle;
        energie.Append();
        Choose(editor->TypCombo(), editor->TypCombo()->findText(u("H")));
        EXPECT_GE(editor->FunktionCombo()->count(), 1);
        energie.Cancel();
    }
}

// The page "Sondernachweise" shows the mean-U limits of both proofs for a non-residential project
// only.
TEST_F(NeuesProjekt, TheSpecialProofsShowTheMeanULimitsForNonResidentialProjects)
{
    for (TPrjMode mode : {prjWG, prjNWG}) {
        TfrmProjekt* p = New(mode);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->SetActivePage(pgSondernachweise));
        for (int slot = 1; slot <= 2; ++slot) {
            QWidget* limits = p->findChild<QWidget*>(QStringLiteral("pnlSonderMeanU%1").arg(slot));
            QWidget* box = p->findChild<QWidget*>(QStringLiteral("dbcbSonderMeanU%1").arg(slot));
            ASSERT_NE(limits, nullptr);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(!limits->isHidden(), mode == prjNWG) << slot;
            EXPECT_EQ(!box->isHidden(), mode == prjNWG) << slot;
        }
    }
}

// The zone's usage list offers the shipped profiles of the building kind; a profile chosen
// there is the zone's, and the calculation passes the profile check.
TEST_F(NeuesProjekt, AUsageProfileIsChosenForANewZoneAndTheCalculationPassesItsCheck)
{
    TfrmProjekt* p = New(prjNWG);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgZonen));
    NewZone(*p, "Büro");
    auto* nutzung = p->findChild<TDBLookupComboBox*>(u("dblcbNutzung"));
    ASSERT_NE(nutzung, nullptr);
    ASSERT_GE(nutzung->count(), 40) << "the non-residential profiles";
    const int office = nutzung->findText(u("Einzelbüro"), Qt::MatchContains);
    ASSERT_GE(office, 0);
    Choose(nutzung, office);
    TMemTable& zonen = Set(*p).ZonenTabelle;
    if (zonen.State() == dsEdit)
        zonen.Post();
    EXPECT_FALSE(zonen.FieldByName(u("UserProfile")).AsString().isEmpty());
    auto* ww = p->findChild<TDBLookupComboBox*>(u("dblcbNutzungWW"));
    ASSERT_NE(ww, nullptr);
    EXPECT_GT(ww->count(), 0);

    main->ClearMessages();
    p->Dokument().VarIsDirty[0] = true;
    p->Dokument().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    EXPECT_TRUE(Lines().contains(u("Berechnung: Stammdaten")));
    EXPECT_FALSE(Lines().join(u("\n")).contains(u("Es wurde kein Nutzungsprofil ausgewählt.")))
        << Lines().join(u("\n")).toStdString();

    // A residential project offers the residential profiles only.
    TfrmProjekt* house = New(prjWG);
    ASSERT_NE(house, nullptr);
    ASSERT_TRUE(house->SetActivePage(pgZonen));
    NewZone(*house, "Wohnen");
    auto* wohnen = house->findChild<TDBLookupComboBox*>(u("dblcbNutzung"));
    ASSERT_NE(wohnen, nullptr);
    EXPECT_GE(wohnen->count(), 1);
    EXPECT_LT(wohnen->count(), 40);
}

// At the smallest screen a consultant uses, the zone panel scrolls to its last field.
TEST_F(NeuesProjekt, TheZonePanelsLastFieldIsReachableOnASmallScreen)
{
    for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        TfrmProjekt* p = New(prjNWG, size);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->SetActivePage(pgZonen));
        NewZone(*p, "Zone");
        QApplication::processEvents();
        auto* box = p->findChild<QScrollArea*>(u("cxScrollBoxZonen"));
        ASSERT_NE(box, nullptr);
        QWidget* last = p->findChild<QWidget*>(u("edtextWBZuschlag"));
        QWidget* wb = p->findChild<QWidget*>(u("dbcbWBZuschlag"));
        ASSERT_NE(wb, nullptr);
        QWidget* target = last && last->isVisibleTo(box) ? last : wb;
        box->ensureWidgetVisible(target);
        const QPoint at = target->mapTo(box->viewport(), QPoint(0, target->height() - 1));
        EXPECT_TRUE(box->viewport()->rect().contains(at))
            << size.width() << "x" << size.height() << ": " << at.y() << " in " << box->viewport()->height();
        p->Dokument().SetModified(false);
        p->parentWidget()->close();
        QApplication::processEvents();
    }
}

// The calculation's mode buttons carry their captions and show the mode of a new project.
TEST_F(NeuesProjekt, TheModeButtonsShowTheirCaptionsAndTheModeOfANewProject)
{
    TfrmProjekt* p = New(prjWG);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    auto* modes = p->findChild<QWidget*>(u("gbModus"));
    ASSERT_NE(modes, nullptr);
    int checked = 0;
    for (QRadioButton* b : modes->findChildren<QRadioButton*>()) {
        EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
        checked += b->isChecked();
    }
    EXPECT_EQ(checked, 1);
    auto* law = p->findChild<QRadioButton*>(u("rbLawGModG26"));
    ASSERT_NE(law, nullptr);
    EXPECT_TRUE(law->isChecked());
    auto* neubau = p->findChild<QRadioButton*>(u("rbModusGEGNeubau"));
    ASSERT_NE(neubau, nullptr);
    EXPECT_TRUE(neubau->text().contains(u("GModG"))) << neubau->text().toStdString();

    // Saved and opened again, the project shows the same choice.
    const QString file = Root() + u("neu.prj");
    p->Dokument().MeinFile = file;
    ASSERT_TRUE(p->Datei().SaveProjektFile());
    QString checkedName;
    for (QRadioButton* b : modes->findChildren<QRadioButton*>())
        if (b->isChecked())
            checkedName = b->objectName();
    p->Dokument().SetModified(false);
    p->parentWidget()->close();  // the window's frame in the main window
    QApplication::processEvents();
    auto* again = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
    ASSERT_NE(again, nullptr) << QFile::exists(file) << prompt.AskedTexts().join(u("|")).toStdString();
    ASSERT_TRUE(again->SetActivePage(pgGrundlagen));
    int checkedAgain = 0;
    for (QRadioButton* b : again->findChild<QWidget*>(u("gbModus"))->findChildren<QRadioButton*>()) {
        EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
        if (b->isChecked()) {
            ++checkedAgain;
            EXPECT_EQ(b->objectName(), checkedName);
        }
    }
    EXPECT_EQ(checkedAgain, 1);
}

// The whole road of a new user: a new house, one zone with its profile, a wall with a window
// and a heating row, then the calculation, which reports on the master data.
TEST_F(NeuesProjekt, ANewHouseReachesItsFirstCalculationMessage)
{
    // A rule that refuses a step shows its message through the prompt and aborts.
    try {
        Walk();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what() << ": " << prompt.AskedTexts().join(u("|")).toStdString();
    }
}
void NeuesProjekt::Walk()
{
    TfrmProjekt* p = New(prjWG);
    ASSERT_NE(p, nullptr);
    TPrjTables2& set = Set(*p);

    ASSERT_TRUE(p->SetActivePage(pgZonen));
    NewZone(*p, "Wohnen");
    auto* nutzung = p->findChild<TDBLookupComboBox*>(u("dblcbNutzung"));
    ASSERT_NE(nutzung, nullptr);
    ASSERT_GE(nutzung->count(), 1);
    Choose(nutzung, 0);
    TMemTable& zonen = set.ZonenTabelle;
    zonen.Edit();
    zonen.FieldByName(u("ANGF")).SetAsFloat(120);
    zonen.FieldByName(u("Volumen")).SetAsFloat(450);
    zonen.Post();
    const int zone = zonen.FieldByName(u("ID")).AsInteger();

    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    TMemTable& aufbau = set.AufbauTabelle;
    aufbau.Append();
    aufbau.FieldByName(u("Bauteilname")).SetAsString(u("Außenwand"));
    aufbau.FieldByName(u("Bauteiltyp")).SetAsInteger(1);
    aufbau.Post();
    TMemTable& flaechen = set.FlaechenTabelle;
    flaechen.Append();
    flaechen.FieldByName(u("Bauteilname")).SetAsString(u("Wand Süd"));
    flaechen.FieldByName(u("AufbauID")).SetAsInteger(aufbau.FieldByName(u("ID")).AsInteger());
    flaechen.FieldByName(u("Zone innen")).SetAsInteger(zone);
    flaechen.FieldByName(u("Flaeche")).SetAsFloat(40);
    flaechen.FieldByName(u("Neigung")).SetAsFloat(90);
    flaechen.Post();

    ASSERT_TRUE(p->SetActivePage(pgFenster));
    TMemTable& fAufbau = set.FAufbauTabelle;
    fAufbau.Append();
    fAufbau.FieldByName(u("Bauteilname")).SetAsString(u("Zweifachverglasung"));
    fAufbau.FieldByName(u("Uw")).SetAsFloat(1.3);
    fAufbau.FieldByName(u("G")).SetAsFloat(0.6);
    fAufbau.Post();
    TMemTable& fenster = set.FensterTabelle;
    fenster.Append();
    fenster.FieldByName(u("AufbauID")).SetAsInteger(fAufbau.FieldByName(u("ID")).AsInteger());
    fenster.FieldByName(u("Bauteilname")).SetAsString(u("Fenster Süd"));
    fenster.FieldByName(u("BauteilNr")).SetAsInteger(flaechen.FieldByName(u("ID")).AsInteger());
    fenster.FieldByName(u("Flaeche")).SetAsFloat(6);
    fenster.Post();

    ASSERT_TRUE(p->SetActivePage(pgTechnik));
    auto* editor = p->findChild<TEnergieEditor*>();
    ASSERT_NE(editor, nullptr);
    set.EnergieTabelle.Append();
    Choose(editor->TypCombo(), editor->TypCombo()->findText(u("H")));
    Choose(editor->FunktionCombo(), editor->FunktionCombo()->findText(u("Erzeugung g")));
    ASSERT_GT(editor->KindList()->count(), 0);
    Choose(editor->KindList(), 0);
    set.EnergieTabelle.Post();
    EXPECT_EQ(set.EnergieTabelle.RecordCount(), 1);

    main->ClearMessages();
    p->Dokument().VarIsDirty[0] = true;
    p->Dokument().CalcProjekt_Navigator(0, calcAll, false, calcLCAAll);
    const QString text = Lines().join(u("\n"));
    EXPECT_TRUE(Lines().contains(u("Berechnung: Stammdaten"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("Es wurde kein Nutzungsprofil ausgewählt."))) << text.toStdString();
    EXPECT_FALSE(p->Dokument().CalcRunning);
}
