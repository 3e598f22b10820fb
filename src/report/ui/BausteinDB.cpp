#include "report/ui/BausteinDB.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBNavigator.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/ui/LexSuch.h"
#include "report/ui/Editor.h"

#include <QCloseEvent>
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

TDBCheckBox* Check(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* name)
{
    auto* box = new TDBCheckBox(S(caption), form->parentWidget());
    box->setObjectName(S(name));
    box->Bind(source, S(field));
    form->addRow(box);
    return box;
}

bool Editing(const TMemTable& t) { return t.State() == dsEdit || t.State() == dsInsert; }

}  // namespace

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
    : QWidget(parent, Qt::Window), m_data(data), m_table(data.BausteinTabelle), m_source(&data.BausteinTabelle)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(S("frmBausteinDB"));
    setWindowTitle(S("Textbausteine"));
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
    m_navigator = new TDBNavigator(this);
    m_navigator->setObjectName(S("DBNavigator1"));
    m_navigator->SetDataSource(&m_source);
    for (auto b : {TDBNavigator::nbFirst, TDBNavigator::nbPrior, TDBNavigator::nbNext, TDBNavigator::nbLast})
        if (QToolButton* button = m_navigator->Button(b))
            button->setVisible(false);
    bar->addWidget(m_navigator);
    auto* search = new QPushButton(S("Suchen"), this);
    search->setObjectName(S("btnSuchen"));
    bar->addWidget(search);
    auto* copy = new QPushButton(S("Kopieren"), this);
    copy->setObjectName(S("btnKopieren"));
    copy->setToolTip(S("Textbaustein kopieren"));
    bar->addWidget(copy);
    auto* edit = new QPushButton(S("Bearbeiten"), this);
    edit->setObjectName(S("btnBearbeiten"));
    bar->addWidget(edit);
    bar->addStretch();
    layout->addLayout(bar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* details = new QWidget(splitter);
    auto* form = new QFormLayout(details);
    auto editRow = [&](const char* field, const char* caption, const char* name, const char* button,
                       const char* buttonName) {
        auto* row = new QWidget(details);
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        auto* e = new TDBEdit(row);
        e->setObjectName(S(name));
        e->Bind(&m_source, S(field));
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
    m_datei = datei;
    editRow("Content", "Eintrag im Inhaltsverzeichnis", "dbedtContent", nullptr, nullptr);
    auto* comment = new TDBMemo(details);
    comment->setObjectName(S("dbmComment"));
    comment->Bind(&m_source, S("Comment"));
    comment->setMaximumHeight(60);
    form->addRow(S("Kommentar"), comment);
    Check(form, &m_source, "Newbefore", "Neue Seite &VOR Baustein", "dbcbNewbefore");
    Check(form, &m_source, "Newafter", "Neue Seite &NACH Baustein", "dbcbNewafter");
    Check(form, &m_source, "Linecont", "in Inhaltsverzeichnis aufnehmen", "dbcbLinecont");
    Check(form, &m_source, "SValid", "Baustein gilt für Stammdaten", "dbcbSValid");
    Check(form, &m_source, "VValid", "Baustein gilt für Varianten", "dbcbVValid");
    Check(form, &m_source, "18599Valid", "Baustein gilt für NWG DIN 18599", "dbcb18599Valid");
    Check(form, &m_source, "WG18599Valid", "Baustein gilt für WG DIN 18599", "dbcbWG18599Valid");
    Check(form, &m_source, "TBValid", "Baustein im Editor einfügbar", "dbcbTBValid");
    Check(form, &m_source, "BUseForiSFP", "Baustein für iSFP verwenden", "dbcbBUseForiSFP");
    m_update = Check(form, &m_source, "Update", "Update sperren", "dbcbUpdate");
    m_update->SetValues(1, 0);

    auto* listBox = new QWidget(splitter);
    auto* ll = new QVBoxLayout(listBox);
    ll->setContentsMargins(0, 0, 0, 0);
    m_grid = new TDBGrid(listBox);
    m_grid->setObjectName(S("cxGridBausteinDBTableView"));
    m_grid->SetDataSource(&m_source);
    m_grid->SetColumns({{S("Baustein"), S("Textbaustein Name")},
                        {S("Content"), S("Eintrag im Inhaltsverzeichnis")},
                        {S("Filename"), S("Dateiname")}});
    m_grid->SetReadOnly(true);
    m_grid->setAlternatingRowColors(true);
    m_grid->setColumnWidth(0, 240);
    ll->addWidget(m_grid, 1);
    m_footer = new QLabel(listBox);
    m_footer->setObjectName(S("lblFooter"));
    ll->addWidget(m_footer);
    splitter->addWidget(details);
    splitter->addWidget(listBox);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    m_grid->RestoreLayout(LayoutFile());
    RestoreFormPlacement(*this, S("Baustein"));

    m_datei->installEventFilter(this);
    connect(search, &QPushButton::clicked, this, &TfrmBausteinDB::btnSuchenClick);
    connect(edit, &QPushButton::clicked, this, &TfrmBausteinDB::btnBearbeitenClick);
    connect(copy, &QPushButton::clicked, this, &TfrmBausteinDB::btnKopierenClick);
    connect(nameButton, &QToolButton::clicked, this, &TfrmBausteinDB::btnBearbeitenClick);
    connect(dateiButton, &QToolButton::clicked, this, &TfrmBausteinDB::btnDateiClick);
    connect(m_update, &QCheckBox::clicked, this, &TfrmBausteinDB::cbUpdateClick);
    connect(&m_source, &TDataSource::dataSetChanged, this, &TfrmBausteinDB::updateFooter);
    connect(&m_source, &TDataSource::stateChanged, this, &TfrmBausteinDB::updateFooter);
    updateFooter();
    resize(700, 760);
}

TfrmBausteinDB::~TfrmBausteinDB() = default;

QString TfrmBausteinDB::LayoutFile() { return AppPaths().UserConfigPath + S("dbbaustein.dat"); }

QString TfrmBausteinDB::txtPath() const
{
    QString path = m_data.Folders().TxtPath;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

void TfrmBausteinDB::updateFooter()
{
    const int n = m_table.Active() ? m_table.RecordCount() : 0;
    m_footer->setText(QString::number(n) + S(" Textbausteine"));
}

bool TfrmBausteinDB::eventFilter(QObject* watched, QEvent* event)
{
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
    TryDataAction([&] {
        if (!Editing(m_table))
            m_table.Edit();
        m_table.FieldByName(S("Filename")).SetAsString(name);
    });
}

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
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    m_datei->Commit();
    const QString name = m_table.FieldByName(S("Filename")).AsString();
    if (name.isEmpty()) {
        ShowError(S("Bitte geben Sie eine gültige Datei zum Bearbeiten an."));
        return;
    }
    ensureFile(name);
}

void TfrmBausteinDB::btnBearbeitenClick()
{
    if (!m_table.Active() || (m_table.IsEmpty() && !Editing(m_table)))
        return;
    try {
        if (m_table.FieldByName(S("Filename")).AsString().isEmpty())
            btnDateiClick();
        const QString name = m_table.FieldByName(S("Filename")).AsString();
        if (name.isEmpty()) {
            ShowError(S("Bitte geben Sie eine gültige Datei zum Bearbeiten an."));
            return;
        }
        if (!ensureFile(name)) {
            ShowError(S("Kann Datei nicht bearbeiten."));
            return;
        }
        if (Editing(m_table) && !TryDataAction([this] { m_table.Post(); }))
            return;
        auto* editor = new TfrmEditor(this, name);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->setWindowModality(Qt::ApplicationModal);
        // A file just created is empty: nothing to read.
        if (QFileInfo(txtPath() + name).size() > 0 && !editor->LoadFromFile(txtPath() + name)) {
            delete editor;
            ShowError(S("Kann Datei nicht bearbeiten."));
            return;
        }
        editor->SetFileName(txtPath() + name);
        editor->SetModified(false);
        editor->show();
    } catch (const std::exception&) {
        ShowError(S("Kann Datei nicht bearbeiten."));
    }
}

void TfrmBausteinDB::btnKopierenClick()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    // The copy shares the text file until the user gives it one of its own; its name is new.
    TryDataAction([this] {
        m_data.DoubleRecord(&m_table, false, false);
        m_table.Edit();
        TField& name = m_table.FieldByName(S("Baustein"));
        name.SetAsString(name.AsString() + S(" (Kopie)"));
        m_table.Post();
    });
}

void TfrmBausteinDB::btnSuchenClick()
{
    TfrmLexSuch search(this);
    search.LexikonTabelle = &m_table;
    search.LexikonFeld = S("Baustein");
    search.EintragLabel->setText(S("Textbaustein:"));
    search.exec();
}

void TfrmBausteinDB::cbUpdateClick()
{
    TryDataAction([this] {
        if (!Editing(m_table))
            return;
        m_data.DetachBeforePost(m_table);
        m_table.Post();
    });
}

void TfrmBausteinDB::FormDeactivate()
{
    TryDataAction([this] {
        if (Editing(m_table))
            m_table.Post();
    });
}

void TfrmBausteinDB::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
    QWidget::changeEvent(event);
}

void TfrmBausteinDB::closeEvent(QCloseEvent* event)
{
    FormDeactivate();
    m_grid->SaveLayout(LayoutFile());
    SaveFormPlacement(*this, S("Baustein"));
    QWidget::closeEvent(event);
}
