#include "project/ui/BBer.h"

#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "sheet/EntryRules.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

TfrmBBer::TfrmBBer(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmBBer"));
    setWindowTitle(QStringLiteral("Berechnung B´"));
    auto* form = new QFormLayout(this);
    edtABoden = new TDBEdit(this);
    edtABoden->setObjectName(QStringLiteral("edtABoden"));
    edtPBoden = new TDBEdit(this);
    edtPBoden->setObjectName(QStringLiteral("edtPBoden"));
    form->addRow(QStringLiteral("Grundfläche Bodenplatte [m²]"), edtABoden);
    form->addRow(QStringLiteral("Perimeter Bodenplatte [m]"), edtPBoden);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // The typed values reach the row before the dialog goes.
        if (edtABoden->Commit() && edtPBoden->Commit())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TfrmBBer::Bind(TDataSource* source)
{
    edtABoden->Bind(source, source ? QStringLiteral("ABoden") : QString());
    edtPBoden->Bind(source, source ? QStringLiteral("PBoden") : QString());
}

bool RunBBer(QWidget* owner, TDataSource* source, const QString& target, double minimum)
{
    TMemTable* table = source ? source->DataSet() : nullptr;
    if (!table || !table->Active() || table->IsEmpty())
        return false;
    TfrmBBer dialog(owner);
    dialog.Bind(source);
    const bool ok = dialog.exec() == QDialog::Accepted;
    dialog.Bind(nullptr);
    if (!ok)
        return false;
    double b = 0;
    if (!GroundSlabB(table->FieldByName(QStringLiteral("ABoden")).AsFloat(),
                     table->FieldByName(QStringLiteral("PBoden")).AsFloat(), minimum, b))
        return false;
    return TryDataAction([&] {
        if (table->State() != dsEdit && table->State() != dsInsert)
            table->Edit();
        table->FieldByName(target).SetAsFloat(b);
    });
}
