/*
 * Shows the offered catalogue entries as check items under one root and copies the check marks
 * back into the same list. Items and offers are matched by position alone, from the constructor
 * that creates them to TakeChoice that reads them. Chooser wraps this in a callable that runs the
 * dialog modally and changes its arguments only when the user accepts.
 */
#include "exchange/ui/KatalogAuswahl.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
}

TfrmKatalogAuswahl::TfrmKatalogAuswahl(QWidget* owner, const QString& title, const QList<TImportOffer>& offers,
                                       int sourceCount, bool showReplace)
    : QDialog(owner)
{
    setObjectName(S("frmImportAuswahl"));
    setWindowTitle(title);
    resize(520, 480);
    auto* layout = new QVBoxLayout(this);
    m_info = new QLabel(S("Die zu importierende Datenbank enthält %1 neue Einträge. (von insgesamt %2 vorhandenen "
                          "Einträgen)\r\nBitte wählen Sie die zu importierenden Daten aus.")
                            .arg(offers.size())
                            .arg(sourceCount),
                        this);
    m_info->setObjectName(S("lblInfo"));
    m_info->setWordWrap(true);
    layout->addWidget(m_info);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(S("tvImport"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({S("Bezeichnung"), S("vorhanden")});
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->setRootIsDecorated(false);
    m_root = new QTreeWidgetItem(m_tree, {title});
    // Auto-tristate derives the root's state from its children and passes a click on the root down
    // to all of them.
    m_root->setFlags(m_root->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    // Has to come before the children are added: on an auto-tristate item, setting the state later
    // would overwrite the check marks of the children.
    m_root->setCheckState(0, Qt::Unchecked);
    // Items are created in the order of offers, and TakeChoice depends on it; sorting the tree
    // would assign the marks to the wrong entries.
    for (const TImportOffer& o : offers) {
        auto* item = new QTreeWidgetItem(m_root, {o.Key, o.Exists ? S("ja") : QString()});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is also what makes the check box appear; the flag alone shows none.
        item->setCheckState(0, o.Checked ? Qt::Checked : Qt::Unchecked);
    }
    m_root->setExpanded(true);
    layout->addWidget(m_tree, 1);

    m_replace = new QCheckBox(S("Vorhandene Einträge ersetzen"), this);
    m_replace->setObjectName(S("cbReplace"));
    m_replace->setVisible(showReplace);
    layout->addWidget(m_replace);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(S("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(S("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The loop ends at the shorter of the two lists, so pass the list the dialog was built from, in
// unchanged order.
void TfrmKatalogAuswahl::TakeChoice(QList<TImportOffer>& offers) const
{
    for (int i = 0; i < offers.size() && i < m_root->childCount(); ++i)
        offers[i].Checked = m_root->child(i)->checkState(0) == Qt::Checked;
}

// Captures the owner as a bare pointer, so the owner must outlive the returned chooser's last
// call.
TImportChooser TfrmKatalogAuswahl::Chooser(QWidget* owner, const QString& title, bool showReplace)
{
    return [owner, title, showReplace](QList<TImportOffer>& offers, int sourceCount, bool& replace) {
        TfrmKatalogAuswahl dialog(owner, title, offers, sourceCount, showReplace);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        dialog.TakeChoice(offers);
        // When the option was not offered, replace is set to false and does not keep its old
        // value.
        replace = showReplace && dialog.cbReplace()->isChecked();
        return true;
    };
}
