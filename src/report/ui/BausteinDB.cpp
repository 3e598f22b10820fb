/*
 * Maintains the table of text modules, in which each record names a text file in the text folder
 * by its bare file name. The window shows the current record's fields above a list of the modules.
 * Choosing a file, leaving the file name field and opening the editor all lead to the same state:
 * the field holds a name and a file of that name exists, created empty if need be. Editing then
 * posts the record and opens the file in a separate modal editor, while copying duplicates only
 * the record.
 */
#include "report/ui/BausteinDB.h"

#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "report/ui/Editor.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Decides whether a key press may reach the file name field. Keys without text, such as the
// arrows, pass, and so do backspace, tab and return. Otherwise a single letter, digit or one of
// the listed signs is needed: "a" and "ß" pass, while "/" and a space do not, which keeps typed
// folder separators out of the name.
bool BausteinDateiZeichen(const QString& typed)
{
    if (typed.size() != 1)
        return typed.isEmpty();
    const QChar c = typed[0];
    if (c == QLatin1Char('\b') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return true;
    const ushort u = c.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    return S("ÄÖÜäöüß%&'(-._").contains(c);
}

TfrmBausteinDB::TfrmBausteinDB(QWidget* parent, TData& data)
    : TKatalogFenster(parent, data, data.BausteinTabelle, "frmBausteinDB", "Textbausteine")
{
    // The window deletes itself on closing, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    m_layoutDatei = LayoutFile();
    m_abschnitt = QStringLiteral("Baustein");
    m_suche = {S("Textbaustein:"), QStringLiteral("Baustein"), {}, {}, {}, {}};
    m_postenBeimVerlassen = true;
    // A replaceable function, which lets a caller supply the file choice without a dialog; an
    // empty result means cancelled. AnyFile allows a name that doesn't exist yet, and
    // btnDateiClick then creates that file. Folder and name are simply joined, so the folder must
    // end with a slash, as txtPath provides.
    ChooseFile = [this](const QString& folder, const QString& current) {
        QFileDialog dialog(this, S("Textbaustein auswählen"), folder + current);
        dialog.setNameFilters({S("RichTextFormat-Dateien (*.rtf)"), S("Textdateien (*.txt)")});
        dialog.setDefaultSuffix(S("rtf"));
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(NeuerNavigator("DBNavigator1", {TDBNavigator::nbFirst, TDBNavigator::nbPrior, TDBNavigator::nbNext,
                                                   TDBNavigator::nbLast}));
    QPushButton* search = Knopf("btnSuchen", "Suchen");
    bar->addWidget(search);
    QPushButton* copy = Knopf("btnKopieren", "Kopieren");
    copy->setToolTip(S("Textbaustein kopieren"));
    bar->addWidget(copy);
    QPushButton* edit = Knopf("btnBearbeiten", "Bearbeiten");
    bar->addWidget(edit);
    bar->addStretch();
    layout->addLayout(bar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* details = new QWidget(splitter);
    auto* form = new QFormLayout(details);
    // Builds one form row of a data-bound field and, if a tooltip text is given for it, a "..."
    // button. The returned button is null otherwise, as for the table of contents entry.
    auto editRow = [&](const char* field, const char* caption, const char* name, const char* button,
                       const char* buttonName) {
        auto* row = new QWidget(details);
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        TDBEdit* e = NeuesFeld(row, field, name);
        rl->addWidget(e, 1);
        QToolButton* b = nullptr;
        if (button) {
            b = new QToolButton(row);
            b->setObjectName(S(buttonName));
            b->setText(S("..."));
            b->setToolTip(S(button));
            rl->addWidget(b);
        }
        form->addRow(S(caption), row);
        return std::make_pair(e, b);
    };
    auto [name, nameButton] = editRow("Baustein", "Textbaustein Name", "dbedtBaustein", "Textbaustein bearbeiten", "btnEditBaustein");
    auto [datei, dateiButton] = editRow("Filename", "Dateiname", "dbedtFilename", "Dateinamen des Textbausteins auswählen", "btnDatei");
    // Kept as a member because eventFilter compares against it and DateinameExit commits it.
    m_datei = datei;
    editRow("Content", "Eintrag im Inhaltsverzeichnis", "dbedtContent", nullptr, nullptr);
    Notiz(form, "Comment", "Kommentar", "dbmComment")->setMaximumHeight(60);
    Schalter(form, "Newbefore", "Neue Seite &VOR Baustein", "dbcbNewbefore");
    Schalter(form, "Newafter", "Neue Seite &NACH Baustein", "dbcbNewafter");
    Schalter(form, "Linecont", "in Inhaltsverzeichnis aufnehmen", "dbcbLinecont");
    Schalter(form, "SValid", "Baustein gilt für Stammdaten", "dbcbSValid");
    Schalter(form, "VValid", "Baustein gilt für Varianten", "dbcbVValid");
    Schalter(form, "18599Valid", "Baustein gilt für NWG DIN 18599", "dbcb18599Valid");
    Schalter(form, "WG18599Valid", "Baustein gilt für WG DIN 18599", "dbcbWG18599Valid");
    Schalter(form, "TBValid", "Baustein im Editor einfügbar", "dbcbTBValid");
    Schalter(form, "BUseForiSFP", "Baustein für iSFP verwenden", "dbcbBUseForiSFP");
    form->addRow(NeueUpdateSperre(details, "dbcbUpdate"));

    auto* listBox = new QWidget(splitter);
    auto* ll = new QVBoxLayout(listBox);
    ll->setContentsMargins(0, 0, 0, 0);
    TDBGrid* list = NeueListe(listBox, "cxGridBausteinDBTableView",
                              {{S("Baustein"), S("Textbaustein Name")},
                               {S("Content"), S("Eintrag im Inhaltsverzeichnis")},
                               {S("Filename"), S("Dateiname")}});
    list->setAlternatingRowColors(true);
    list->setColumnWidth(0, 240);
    ll->addWidget(list, 1);
    ll->addWidget(NeueFusszeile(listBox, "lblFooter", [](int n) { return QString::number(n) + S(" Textbausteine"); }));
    splitter->addWidget(details);
    splitter->addWidget(listBox);
    // Only the list pane gets a stretch factor, so extra height goes to the list and not to the
    // form.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    ListeWiederherstellen();

    m_datei->installEventFilter(this);
    connect(search, &QPushButton::clicked, this, &TfrmBausteinDB::btnSuchenClick);
    connect(edit, &QPushButton::clicked, this, &TfrmBausteinDB::btnBearbeitenClick);
    connect(copy, &QPushButton::clicked, this, &TfrmBausteinDB::btnKopierenClick);
    // The button beside the name opens the editor, just like "Bearbeiten".
    connect(nameButton, &QToolButton::clicked, this, &TfrmBausteinDB::btnBearbeitenClick);
    connect(dateiButton, &QToolButton::clicked, this, &TfrmBausteinDB::btnDateiClick);
    PlatzWiederherstellen(700, 760);
}

QString TfrmBausteinDB::LayoutFile() { return AppPaths().UserConfigPath + S("dbbaustein.dat"); }

// Adds the closing slash that callers rely on when they append a file name. An empty setting stays
// empty: a slash there would turn it into the root folder.
QString TfrmBausteinDB::txtPath() const
{
    QString path = m_data.Folders().TxtPath;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool TfrmBausteinDB::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows a rejected key before the field sees it. FocusOut is only observed
    // and goes on to the field, which needs it for its own handling.
    if (watched == m_datei) {
        if (event->type() == QEvent::KeyPress && !BausteinDateiZeichen(static_cast<QKeyEvent*>(event)->text()))
            return true;
        if (event->type() == QEvent::FocusOut)
            DateinameExit();
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmBausteinDB::setFilename(const QString& name)
{
    // Edit is called only if the record isn't being edited yet. The change is not posted here;
    // btnBearbeitenClick posts it before the editor opens.
    TryDataAction([&] {
        if (!Bearbeitet())
            m_table.Edit();
        m_table.FieldByName(S("Filename")).SetAsString(name);
    });
}

// True if the file is there or could be created. The folder is made first, since opening a file
// for writing doesn't create missing folders; the new file is empty and closes when f goes out of
// scope.
bool TfrmBausteinDB::ensureFile(const QString& name)
{
    const QString path = txtPath() + name;
    if (QFileInfo::exists(path))
        return true;
    ShowHint(S("Die Datei existiert nicht und wird nun neu erstellt."));
    QDir().mkpath(txtPath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

void TfrmBausteinDB::btnDateiClick()
{
    if (!m_table.Active() || !ChooseFile)
        return;
    const QString chosen = ChooseFile(txtPath(), m_table.FieldByName(S("Filename")).AsString());
    if (chosen.isEmpty())
        return;
    // Both folders are made absolute and cleaned before the comparison, because txtPath ends with
    // a slash and absolutePath does not. Case is ignored. A file in a subfolder is refused as
    // well, since the record would keep only its name and the file would not be found again.
    const QFileInfo info(chosen);
    // A text module is named by its file name alone: it must lie in the text folder itself.
    if (QDir::cleanPath(info.absolutePath()).compare(QDir::cleanPath(QFileInfo(txtPath()).absoluteFilePath()),
                                                      Qt::CaseInsensitive) != 0) {
        ShowError(S("Textbausteine können NUR im TEXT-Verzeichniss gültig sein!"));
        return;
    }
    setFilename(info.fileName());
    if (!info.exists()) {
        QFile f(info.absoluteFilePath());
        f.open(QIODevice::WriteOnly);
    }
}

void TfrmBausteinDB::DateinameExit()
{
    if (!HatZeile())
        return;
    // The typed text must be written to the field first, or the next line would still read the old
    // name.
    m_datei->Commit();
    const QString name = m_table.FieldByName(S("Filename")).AsString();
    if (name.isEmpty()) {
        ShowError(S("Bitte geben Sie eine gültige Datei zum Bearbeiten an."));
        return;
    }
    ensureFile(name);
}

// The steps build on each other: get a name, make sure of the file, post the record, then load the
// editor. A step that fails ends the method, so the editor opens only for a posted record.
void TfrmBausteinDB::btnBearbeitenClick()
{
    // An empty table is let through while a record is being edited, so the first, not yet posted
    // module can be opened too.
    if (!m_table.Active() || (m_table.IsEmpty() && !Bearbeitet()))
        return;
    try {
        if (m_table.FieldByName(S("Filename")).AsString().isEmpty())
            btnDateiClick();
        // Read again because btnDateiClick may have set the field; after a cancelled choice it is
        // still empty.
        const QString name = m_table.FieldByName(S("Filename")).AsString();
        if (name.isEmpty()) {
            ShowError(S("Bitte geben Sie eine gültige Datei zum Bearbeiten an."));
            return;
        }
        if (!ensureFile(name)) {
            ShowError(S("Kann Datei nicht bearbeiten."));
            return;
        }
        if (Bearbeitet() && !TryDataAction([this] { m_table.Post(); }))
            return;
        auto* editor = new TfrmEditor(this, name);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->setWindowModality(Qt::ApplicationModal);
        // A file just created is empty: nothing to read.
        if (QFileInfo(txtPath() + name).size() > 0 && !editor->LoadFromFile(txtPath() + name)) {
            // The editor hasn't been shown, so no close event would delete it; it has to be
            // deleted by hand.
            delete editor;
            ShowError(S("Kann Datei nicht bearbeiten."));
            return;
        }
        editor->SetFileName(txtPath() + name);
        // Cleared after loading and naming, so the editor starts out unmodified. show() returns at
        // once: this method is over while the editor is still open, and the modality set above
        // keeps the user out of this window.
        editor->SetModified(false);
        editor->show();
    } catch (const std::exception&) {
        ShowError(S("Kann Datei nicht bearbeiten."));
    }
}

void TfrmBausteinDB::btnKopierenClick()
{
    if (!HatZeile())
        return;
    // The copy shares the text file until the user gives it one of its own; its name is new.
    TryDataAction([this] {
        // The lines after this rename the current record, so they rely on DoubleRecord leaving the
        // table on the copy. The suffix is added each time: a copy of "Deckblatt (Kopie)" is
        // called "Deckblatt (Kopie) (Kopie)".
        m_data.DoubleRecord(&m_table, false, false);
        m_table.Edit();
        TField& name = m_table.FieldByName(S("Baustein"));
        name.SetAsString(name.AsString() + S(" (Kopie)"));
        m_table.Post();
    });
}
