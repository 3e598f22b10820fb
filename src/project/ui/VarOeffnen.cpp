#include "project/ui/VarOeffnen.h"

#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/os/Errors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmVarOeffnen::TfrmVarOeffnen(int aktiveVariante, const TProjektDokument& doc, QWidget* parent)
    : QDialog(parent), AktiveVariante(aktiveVariante), m_doc(doc)
{
    setWindowTitle(QStringLiteral("Varianten"));
    lblVariante = new QLabel(QStringLiteral("Variante wählen:"), this);
    VarListBox = new QListWidget(this);
    lblVariante->setBuddy(VarListBox);
    VarListBox->addItems(doc.VariantenListe);
    if (VarListBox->count() > 0)
        VarListBox->setCurrentRow(0);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Abbruch"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblVariante);
    layout->addWidget(VarListBox, 1);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(VarListBox, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        VarListBox->setCurrentItem(item);
        accept();
    });
    resize(300, 360);
}

void TfrmVarOeffnen::done(int result)
{
    Variante = 0;
    if (const QListWidgetItem* item = VarListBox->currentItem()) {
        try {
            Variante = VNrOf(m_doc, item->text());
        } catch (const EInternException&) {
            // The registry line holds no number.
        }
    }
    QDialog::done(result);
}
