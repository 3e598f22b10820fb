#pragma once
// The selection of the entries a catalogue import offers: one check box per entry under a root
// that checks or clears them all, the replace option and the count.

#include "exchange/CatalogueExchange.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmKatalogAuswahl : public QDialog {
    Q_OBJECT
public:
    // showReplace: the replace option is offered (imports that offer existing entries too).
    TfrmKatalogAuswahl(QWidget* owner, const QString& title, const QList<TImportOffer>& offers, int sourceCount,
                       bool showReplace);

    QTreeWidget* tvImport() const { return m_tree; }
    QCheckBox* cbReplace() const { return m_replace; }
    QLabel* lblInfo() const { return m_info; }
    QTreeWidgetItem* Root() const { return m_root; }
    // Writes the check marks into offers.
    void TakeChoice(QList<TImportOffer>& offers) const;

    // The chooser of an import: this dialog, modal.
    static TImportChooser Chooser(QWidget* owner, const QString& title, bool showReplace);

private:
    QTreeWidget* m_tree;
    QTreeWidgetItem* m_root;
    QCheckBox* m_replace;
    QLabel* m_info;
};
