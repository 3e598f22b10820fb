/*
 * Builds a dialog whose check boxes come from one constant table and reads them back through the
 * same table into a choice record. The constructor gives each box the object name from its table
 * row, and Choice finds the box by that name and stores its state through the row's member
 * pointer. The folder travels separately, through the read-only line edit.
 */
#include "exchange/ui/Datenimport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Ties a check box, by object name and caption, to the bool of the choice record it fills.
struct TBox {
    const char* name;
    const char* caption;
    bool TDatenimportChoice::*flag;
};

// The row order is the order on screen. A new row is enough to show an option and to read it back,
// but its name must be unique, since the look-up stops at the first match.
const TBox kBoxes[] = {
    {"cbEinstellungen", "Einstellungen, Berichte und Layouts im Programm", &TDatenimportChoice::Einstellungen},
    {"cbBaustoff", "Baustoffe", &TDatenimportChoice::Baustoff},
    {"cbBauteil", "Bauteile", &TDatenimportChoice::Bauteil},
    {"cbFenster", "Fenster", &TDatenimportChoice::Fenster},
    {"cbWBruecken", "Wärmebrücken", &TDatenimportChoice::WBruecken},
    {"cbText", "Textbausteine", &TDatenimportChoice::Text},
    {"cbGrafik", "Grafiken", &TDatenimportChoice::Grafik},
    {"cbTabellen", "Tabellen", &TDatenimportChoice::Tabellen},
    {"cbNutzung", "Nutzungsprofile DIN 18599", &TDatenimportChoice::Nutzung},
    {"cbFormeln", "Formeln", &TDatenimportChoice::Formeln},
    {"cbAnlagen", "Anlagen DIN 18599", &TDatenimportChoice::Anlagen},
};

} // namespace

TfrmDatenimport::TfrmDatenimport(QWidget* owner, const TOlderInstallation& older) : QDialog(owner)
{
    setObjectName(S("frmDatenimport"));
    setWindowTitle(S("Datenübernahme aus der Vorversion"));
    auto* layout = new QVBoxLayout(this);
    m_version = new QLabel(older.Label, this);
    m_version->setObjectName(S("lblVersion"));
    layout->addWidget(m_version);

    auto* row = new QHBoxLayout;
    m_directory = new QLineEdit(older.DBPath, this);
    m_directory->setObjectName(S("DirectoryEdit"));
    // Typing is blocked, so the user can change the folder only through the picker.
    m_directory->setReadOnly(true);
    auto* choose = new QPushButton(S("..."), this);
    choose->setObjectName(S("btnDirectory"));
    connect(choose, &QPushButton::clicked, this, [this] {
        // The picker opens at the folder shown now. Cancelling it returns an empty string, and the
        // old folder then stays.
        const QString folder = QFileDialog::getExistingDirectory(this, S("Auswahl Datenbankverzeichnis"), m_directory->text());
        if (!folder.isEmpty())
            m_directory->setText(folder);
    });
    row->addWidget(new QLabel(S("Datenbankverzeichnis:"), this));
    row->addWidget(m_directory, 1);
    row->addWidget(choose);
    layout->addLayout(row);

    auto* warning = new QLabel(S("Achtung: Baustoffe der Version 2022 oder älter sollten nicht automatisch übernommen "
                                 "werden."),
                               this);
    warning->setWordWrap(true);
    layout->addWidget(warning);

    for (const TBox& b : kBoxes) {
        auto* box = new QCheckBox(S(b.caption), this);
        // The name is the key CheckBox searches by. The box is left unchecked, so nothing is taken
        // over unless it is ticked.
        box->setObjectName(S(b.name));
        layout->addWidget(box);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(S("btnOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Null when the dialog has no check box of that name; Choice passes names from kBoxes only, which
// the constructor has created.
QCheckBox* TfrmDatenimport::CheckBox(const QString& name) const { return findChild<QCheckBox*>(name); }

// Reads the widgets live, so it also works after exec has returned, as long as the dialog object
// exists.
TDatenimportChoice TfrmDatenimport::Choice() const
{
    TDatenimportChoice c;
    for (const TBox& b : kBoxes)
        c.*(b.flag) = CheckBox(S(b.name))->isChecked();
    c.DBPath = m_directory->text();
    return c;
}
