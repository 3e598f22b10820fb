#include "zones/ui/DialogHelfer.h"

#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBTimeEdit.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

template <class T>
T* Bound(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* name)
{
    auto* w = new T(form->parentWidget());
    w->setObjectName(S(name));
    w->Bind(source, S(field));
    form->addRow(S(caption), w);
    return w;
}

}  // namespace

TDBEdit* AddBoundEdit(QFormLayout* form, TDataSource* source, const char* field, const char* caption,
                      const char* name)
{
    return Bound<TDBEdit>(form, source, field, caption, name);
}

TDBTimeEdit* AddBoundTime(QFormLayout* form, TDataSource* source, const char* field, const char* caption,
                          const char* name)
{
    return Bound<TDBTimeEdit>(form, source, field, caption, name);
}

TDBCheckBox* AddBoundCheck(QFormLayout* form, TDataSource* source, const char* field, const char* caption,
                           const char* name)
{
    auto* w = new TDBCheckBox(S(caption), form->parentWidget());
    w->setObjectName(S(name));
    w->Bind(source, S(field));
    form->addRow(w);
    return w;
}

TDBComboBox* AddBoundCombo(QFormLayout* form, TDataSource* source, const char* field, const char* caption,
                           const char* name, const QVector<std::pair<const char*, QVariant>>& items)
{
    auto* w = new TDBComboBox(form->parentWidget());
    w->setObjectName(S(name));
    for (const auto& [text, value] : items)
        w->AddItem(S(text), value);
    w->Bind(source, S(field));
    form->addRow(S(caption), w);
    return w;
}

QPushButton* AddDialogButtons(QDialog* dialog, QFormLayout* form, bool cancel)
{
    auto* row = new QWidget(form->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    auto* ok = new QPushButton(S("OK"), row);
    ok->setObjectName(S("btnOK"));
    ok->setDefault(true);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    if (cancel) {
        auto* abort = new QPushButton(S("Abbruch"), row);
        abort->setObjectName(S("btnCancel"));
        layout->addWidget(abort);
        QObject::connect(abort, &QPushButton::clicked, dialog, &QDialog::reject);
    }
    form->addRow(row);
    return ok;
}

void CommitBoundEdits(QWidget* root)
{
    for (TDBEdit* e : root->findChildren<TDBEdit*>())
        e->Commit();
    for (TDBSpinEdit* e : root->findChildren<TDBSpinEdit*>())
        e->Commit();
    for (TDBTimeEdit* e : root->findChildren<TDBTimeEdit*>())
        e->Commit();
}
