// Undo and redo of the project window through the real main window: every posted change is one
// step of its own, whichever page it was made on, and Ctrl+Z takes back the last one and only it.

#include "AppTestFolders.h"
#include "MainTestSupport.h"
#include "ProjektFensterSupport.h"
#include "app/ui/Main.h"
#include "model/ModifiedTimer.h"
#include "model/ProjektDatei.h"
#include "model/Varianten.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Ribbon.h"
#include "project/ProjektSeiten.h"
#include "project/ui/Projekt.h"
#include "project/ui/VarDialoge.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>

namespace {

class TStillCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
};

class ProjektUndo : public TMainWindowTest {
protected:
    std::unique_ptr<TProjektFactory> factory;
    TStillCalc calc;
    TfrmProjekt* p = nullptr;

    void SetUp() override
    {
        TMainWindowTest::SetUp();
        factory = std::make_unique<TProjektFactory>(main.get());
        factory->SetCalcNavigator(&calc);
        main->SetProjektFactory(factory.get());
        const QString file = Root() + QStringLiteral("Haus.prj");
        QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
        ASSERT_NE(p, nullptr) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
        main->activateWindow();
        QApplication::setActiveWindow(main.get());
    }

    QAction* Action(const char* name) const { return main->Ribbon()->Action(QString::fromUtf8(name)); }
    QString UndoHint() const { return Action("btnUndo")->statusTip(); }
    TMemTable& Projekt() const { return p->Dokument().PTabellen->ProjektTabelle; }
    TMemTable& Varianten() const { return p->Dokument().PTabellen->VariantenTabelle; }
    TMemTable& Elemente() const
    {
        return p->Dokument().PrjTabellen[std::size_t(p->Dokument().AktiveVariante)]->FlaechenTabelle;
    }
    QString ProjektName() const { return Projekt().FieldByName(QStringLiteral("Projektbezeichnung")).AsString(); }
    QStringList ElementNames() const
    {
        QStringList names;
        for (const TRowRef& row : Elemente().Rows())
            names << row.Value(QStringLiteral("Bauteilname")).toString();
        return names;
    }

    TDBEdit* EditOf(const char* field) const
    {
        for (TDBEdit* edit : p->findChildren<TDBEdit*>())
            if (edit->DataField() == QString::fromUtf8(field))
                return edit;
        ADD_FAILURE() << field;
        return nullptr;
    }
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Renames an element in its grid and posts it with the ribbon, as a user does.
    void RenameElement(int row, const QString& name)
    {
        ASSERT_TRUE(p->SetActivePage(pgBauteile));
        ASSERT_TRUE(p->SetSubPage(p->pcBauteil(), spFlaechen));
        TDBGrid* grid = p->Grid(QStringLiteral("gridFlaechenDBTableView"));
        const QModelIndex cell = grid->Model().index(row, grid->Model().ColumnOfField(QStringLiteral("Bauteilname")));
        ASSERT_TRUE(grid->Model().setData(cell, name));
        Action("PrjNavigatorPost")->trigger();
        ASSERT_EQ(Elemente().State(), dsBrowse) << prompt.AskedTexts().join(QLatin1Char('|')).toStdString();
    }
    void Undo() { QTest::keyClick(main.get(), Qt::Key_Z, Qt::ControlModifier); }
    QRadioButton* W(const std::string& name) const
    {
        auto* b = p->findChild<QRadioButton*>(QString::fromStdString(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
};

}  // namespace

TEST_F(ProjektUndo, ThreeSeparateChangesAreThreeStepsAndEachCtrlZTakesBackOne)
{
    const QString name = ProjektName();
    const QStringList elements = ElementNames();
    ASSERT_GE(elements.size(), 2);
    const int base = p->Dokument().UndoStack.Pointer();

    // The project's name on the page "Projekt", posted when the user goes on to the elements.
    ASSERT_TRUE(p->SetActivePage(pgProjekt));
    Type(EditOf("Projektbezeichnung"), QStringLiteral("Neubau Ost"));
    QTest::qWait(3 * TModifiedTimer::IntervalMs);
    ASSERT_TRUE(p->SetActivePage(pgBauteile));
    ASSERT_EQ(ProjektName(), QStringLiteral("Neubau Ost"));
    ASSERT_EQ(Projekt().State(), dsBrowse);
    EXPECT_EQ(UndoHint(), QStringLiteral("Rückgängig: Projektdaten: Projektbezeichnung geändert"));

    // Two elements renamed one right after the other.
    RenameElement(0, QStringLiteral("Wand Nord"));
    RenameElement(1, QStringLiteral("Wand Süd"));
    EXPECT_EQ(p->Dokument().UndoStack.Pointer(), base + 3);
    EXPECT_EQ(UndoHint(), QStringLiteral("Rückgängig: Bauteil \"Wand Süd\" geändert"));

    Undo();
    EXPECT_EQ(ElementNames().mid(0, 2), (QStringList{QStringLiteral("Wand Nord"), elements[1]}));
    EXPECT_EQ(ProjektName(), QStringLiteral("Neubau Ost"));
    EXPECT_EQ(UndoHint(), QStringLiteral("Rückgängig: Bauteil \"Wand Nord\" geändert"));

    Undo();
    EXPECT_EQ(ElementNames(), elements);
    EXPECT_EQ(ProjektName(), QStringLiteral("Neubau Ost"));
    EXPECT_EQ(UndoHint(), QStringLiteral("Rückgängig: Projektdaten: Projektbezeichnung geändert"));

    // The last one shows the page the change was made on.
    Undo();
    EXPECT_EQ(ProjektName(), name);
    EXPECT_EQ(ElementNames(), elements);
    EXPECT_EQ(p->pcProjekt()->currentIndex(), int(pgProjekt));
    EXPECT_EQ(p->Dokument().UndoStack.Pointer(), base);
    EXPECT_FALSE(Action("btnUndo")->isEnabled());
    EXPECT_FALSE(p->Dokument().Modified());

    // Redo brings them back one by one.
    QTest::keyClick(main.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ProjektName(), QStringLiteral("Neubau Ost"));
    EXPECT_EQ(ElementNames(), elements);
}

// Plain text fields of the page "Projekt" start no calculation; each finished edit is still a step
// of its own while the user stays on the page, and each undo takes back one.
TEST_F(ProjektUndo, TwoEditsOnTheProjectPageWithoutLeavingItAreTwoSteps)
{
    ASSERT_TRUE(p->SetActivePage(pgProjekt));
    const int base = p->Dokument().UndoStack.Pointer();
    const QString bearbeiter = Projekt().FieldByName(QStringLiteral("Bearbeiter")).AsString();
    const QString strasse = Projekt().FieldByName(QStringLiteral("BHStraße")).AsString();
    Type(EditOf("Bearbeiter"), QStringLiteral("Lange"));
    QTest::qWait(3 * TModifiedTimer::IntervalMs);
    EXPECT_EQ(Projekt().State(), dsBrowse);
    EXPECT_EQ(p->Dokument().UndoStack.Pointer(), base + 1);
    Type(EditOf("BHStraße"), QStringLiteral("Am Hang 3"));
    QTest::qWait(3 * TModifiedTimer::IntervalMs);
    EXPECT_EQ(p->Dokument().UndoStack.Pointer(), base + 2);

    Undo();
    EXPECT_EQ(Projekt().FieldByName(QStringLiteral("BHStraße")).AsString(), strasse);
    EXPECT_EQ(Projekt().FieldByName(QStringLiteral("Bearbeiter")).AsString(), QStringLiteral("Lange"));
    Undo();
    EXPECT_EQ(Projekt().FieldByName(QStringLiteral("Bearbeiter")).AsString(), bearbeiter);
    EXPECT_EQ(p->Dokument().UndoStack.Pointer(), base);
}

// The project data, the basics with their options and the building values: each posted edit is
// a step named by its page, and undo takes back that one alone and shows its page.
TEST_F(ProjektUndo, EditsOfTheProjectPagesAreStepsOfTheirOwnKind)
{
    TProjektDokument& doc = p->Dokument();
    // The first radio of the group that is not chosen yet, so the click changes the option.
    auto another = [this](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto* b = p->findChild<QRadioButton*>(QString::fromUtf8(name));
            if (b && b->isEnabled() && !b->isChecked())
                return b;
        }
        ADD_FAILURE() << "no radio to choose";
        return static_cast<QRadioButton*>(nullptr);
    };
    auto post = [this](int next) { ASSERT_TRUE(p->SetActivePage(next)); };
    struct TSchritt {
        int page;
        std::function<void()> edit;  // ends with the edit posted
        QString hint;
        std::function<QString()> value;
    };
    const TSchritt schritte[] = {
        {pgProjekt, [&] { Type(EditOf("Bearbeiter"), QStringLiteral("Lange")); post(pgGrundlagen); },
         QStringLiteral("Rückgängig: Projektdaten: Projekt-Bearbeiter geändert"),
         [&] { return Projekt().FieldByName(QStringLiteral("Bearbeiter")).AsString(); }},
        {pgGrundlagen, [&] { another({"rbSync1", "rbSync2", "rbSync3"})->click(); },
         QStringLiteral("Rückgängig: Grundlagen: Übertragung in die Varianten geändert"),
         [&] { return QString::number(doc.Optionen.SyncMode); }},
        {pgGrundlagen, [&] { another({"rbLawGEG24", "rbLawGEG23", "rbLawGEG20"})->click(); },
         QStringLiteral("Rückgängig: Grundlagen: Gesetzesgrundlage/Förderprogramme geändert"),
         [&] { return doc.strLawVersion + QString::number(doc.Optionen.GEGMode); }},
        {pgGebaeude,
         [&] {
             post(pgGebaeude);
             Type(p->findChild<TDBEdit*>(QStringLiteral("dbedtNG")), QStringLiteral("7"));
             QTest::qWait(3 * TModifiedTimer::IntervalMs);
         },
         QStringLiteral("Rückgängig: Variante: Anzahl der beheizten Geschosse geändert"),
         [&] { return Varianten().FieldByName(QStringLiteral("NG")).AsString(); }},
    };
    const int n = int(std::size(schritte));
    QStringList before, after;
    ASSERT_TRUE(p->SetActivePage(pgProjekt));
    for (const TSchritt& s : schritte) {
        before << s.value();
        s.edit();
        after << s.value();
        ASSERT_NE(after.last(), before.last()) << s.hint.toStdString();
        EXPECT_EQ(UndoHint(), s.hint);
    }
    ASSERT_TRUE(p->SetActivePage(pgBauteile));

    for (int i = n - 1; i >= 0; --i) {
        EXPECT_EQ(UndoHint(), schritte[i].hint);
        Undo();
        EXPECT_EQ(schritte[i].value(), before[i]) << schritte[i].hint.toStdString();
        for (int j = 0; j < i; ++j)
            EXPECT_EQ(schritte[j].value(), after[j]) << schritte[i].hint.toStdString();
        EXPECT_EQ(p->pcProjekt()->currentIndex(), schritte[i].page) << schritte[i].hint.toStdString();
    }
    // The option controls show the options taken back.
    EXPECT_EQ(W("rbSync" + before[1].toStdString())->isChecked(), true);
    EXPECT_FALSE(Action("btnUndo")->isEnabled());
}

// Each variant command is an undo step of its own: an edit after it is taken back alone, the
// next undo takes back the command, and selector, caption and registry follow the restore.
TEST_F(ProjektUndo, VariantCommandsAreStepsOfTheirOwnAndTheSelectorFollowsTheirUndo)
{
    TProjektDokument& doc = p->Dokument();
    QComboBox* selector = main->VarNameCombo();
    selector->setCurrentIndex(selector->findText(QStringLiteral("Dach gedämmt")));
    ASSERT_EQ(doc.AktiveVariante, 2);
    auto items = [selector] {
        QStringList names;
        for (int i = 0; i < selector->count(); ++i)
            names << selector->itemText(i);
        return names;
    };
    auto kurztext = [&] { return Varianten().FieldByName(QStringLiteral("KBesch1")).AsString(); };
    auto aktiv = [&] { return QString::number(int(VIsActive(doc, QStringLiteral("Fenster neu")))); };
    auto investitionen = [&] {
        double sum = 0;
        for (const TRowRef& row : Elemente().Rows())
            sum += row.Value(QStringLiteral("Investition")).toDouble();
        return QString::number(sum);
    };
    struct TBefehl {
        const char* action;
        std::function<void(QDialog*)> dialog;  // none: the command asks Yes or No
        QString hint;
        std::function<QString()> state;
    };
    const TBefehl befehle[] = {
        {"btnProjektVarUmbenennen",
         [](QDialog* d) {
             d->findChild<QLineEdit*>(QStringLiteral("edtVarNeu"))->setText(QStringLiteral("Dach neu"));
             d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
         },
         QStringLiteral("Rückgängig: Variante: umbenannt in \"Dach neu\""),
         [&] { return items().join(QLatin1Char('|')) + QLatin1Char('#') + p->windowTitle().section(QLatin1Char('('), -1); }},
        {"btnProjektVarSort",
         [](QDialog* d) {
             static_cast<TfrmVarSort*>(d)->DropAt(1, 0);
             d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
         },
         QStringLiteral("Rückgängig: Variante: Reihenfolge geändert"), [&] { return items().join(QLatin1Char('|')); }},
        {"btnProjektVarAktiv",
         [](QDialog* d) {
             auto* list = d->findChild<QListWidget*>(QStringLiteral("cblbVarAktiv"));
             const auto found = list->findItems(QStringLiteral("Fenster neu"), Qt::MatchExactly);
             found.first()->setCheckState(found.first()->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
             d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
         },
         QStringLiteral("Rückgängig: Variante: Aktivierung geändert"), aktiv},
        {"btnPrjKurztexte",
         [](QDialog* d) {
             auto* edit = d->findChild<TDBEdit*>(QStringLiteral("dbedtKBesch1"));
             edit->selectAll();
             QTest::keyClicks(edit, QStringLiteral("Dach mit 20 cm Dammung"));
             edit->Commit();
             d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
         },
         QStringLiteral("Rückgängig: Variante: Kurztexte geändert"), kurztext},
        {"btnVarDeleteInvest", nullptr, QStringLiteral("Rückgängig: Variante: Investitionen gelöscht"), investitionen},
    };
    for (const TBefehl& b : befehle) {
        const QString before = b.state();
        const QString elements = ElementNames().join(QLatin1Char('|'));
        if (b.dialog)
            WhenModal(b.dialog);
        else
            prompt.Answer(mrYes);
        Action(b.action)->trigger();
        QCoreApplication::processEvents();
        // The keys reach the main window again once the dialog is gone.
        QApplication::setActiveWindow(main.get());
        const QString after = b.state();
        ASSERT_NE(after, before) << b.action;
        EXPECT_EQ(UndoHint(), b.hint);
        EXPECT_TRUE(doc.Modified()) << b.action;

        // The edit after the command is taken back alone.
        RenameElement(0, QStringLiteral("Wand neu"));
        Undo();
        EXPECT_EQ(ElementNames().join(QLatin1Char('|')), elements) << b.action;
        EXPECT_EQ(b.state(), after) << b.action;
        EXPECT_EQ(UndoHint(), b.hint);

        // Then the command, and what shows it follows.
        Undo();
        EXPECT_EQ(b.state(), before) << b.action;
        EXPECT_EQ(doc.AktiveVariante, 2);
        EXPECT_EQ(selector->currentText(), VNameOf(doc, 2)) << b.action;
    }
    EXPECT_EQ(p->windowTitle().section(QLatin1Char('('), -1), QStringLiteral("Dach gedämmt)"));
    EXPECT_EQ(doc.VariantenListe, (QStringList{QStringLiteral("Stammdaten"), QStringLiteral("Dach gedämmt"),
                                               QStringLiteral("Fenster neu")}));
    EXPECT_TRUE(doc.BerichtVarItems.contains({QStringLiteral("Dach gedämmt"), 2}));
}

// A deleted variant stays deleted: the deletion is where the master data's history begins, so
// no undo brings its tables back behind the selector's back, and the saved file lacks it.
TEST_F(ProjektUndo, UndoAfterDeletingAVariantKeepsItDeleted)
{
    TProjektDokument& doc = p->Dokument();
    QComboBox* selector = main->VarNameCombo();
    selector->setCurrentIndex(selector->findText(QStringLiteral("Dach gedämmt")));
    ASSERT_EQ(doc.AktiveVariante, 2);
    prompt.Answer(mrYes);
    Action("btnProjektVarLoeschen")->trigger();
    ASSERT_EQ(doc.AktiveVariante, 0);
    ASSERT_EQ(selector->findText(QStringLiteral("Dach gedämmt")), -1);
    EXPECT_FALSE(Action("btnUndo")->isEnabled());

    RenameElement(0, QStringLiteral("Wand neu"));
    Undo();
    EXPECT_FALSE(Action("btnUndo")->isEnabled());
    EXPECT_EQ(doc.VariantenListe, (QStringList{QStringLiteral("Stammdaten"), QStringLiteral("Fenster neu")}));
    EXPECT_EQ(selector->findText(QStringLiteral("Dach gedämmt")), -1);
    EXPECT_FALSE(doc.PrjTabellen[2]);
    EXPECT_TRUE(doc.Modified());

    Action("btnProjektSave")->trigger();
    TOffenesProjekt saved = ::OpenProjekt(doc.MeinFile);
    ASSERT_TRUE(saved.doc);
    EXPECT_EQ(saved.doc->VariantenListe, (QStringList{QStringLiteral("Stammdaten"), QStringLiteral("Fenster neu")}));
}
