#include "project/ui/PagePanel.h"

#include "platform/widgets/DBControls.h"
#include "sheet/SheetFields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {

QString U(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

QLabel* captionLabel(QWidget* parent, const TPanelEntry& entry)
{
    auto* label = new QLabel(U(entry.caption), parent);
    if (entry.labelName)
        label->setObjectName(U(entry.labelName));
    return label;
}

}  // namespace

void AddPanelEntries(QFormLayout* form, TDataSource* source, const QVector<TPanelEntry>& entries,
                     const TPanelHooks& hooks)
{
    QWidget* parent = form->parentWidget();
    for (const TPanelEntry& entry : entries) {
        switch (entry.control) {
        case pcSheetEdit: {
            const TSheetQuantity* q = FindSheetQuantity(entry.tag);
            if (!q)
                break;
            auto* label = new TDBBooleanLabel(U(entry.caption), parent);
            label->setObjectName(U(q->label));
            label->SetFalseColor(parent->palette().color(QPalette::WindowText));
            label->Bind(source, U(q->flag));
            auto* edit = new TDBButtonEdit(parent);
            edit->setObjectName(U(q->edit));
            edit->SetTag(q->tag);
            edit->Bind(source, U(q->target));
            if (hooks.sheetClick)
                QObject::connect(edit, &TDBButtonEdit::buttonClicked, edit,
                                 [click = hooks.sheetClick, tag = q->tag] { click(tag); });
            form->addRow(label, edit);
            break;
        }
        case pcCheck: {
            auto* box = new TDBCheckBox(U(entry.caption), parent);
            box->setObjectName(U(entry.name));
            box->SetTag(entry.tag);
            box->Bind(source, U(entry.field));
            form->addRow(box);
            break;
        }
        case pcLookup: {
            auto* combo = new TDBLookupComboBox(parent);
            combo->setObjectName(U(entry.name));
            combo->SetTag(entry.tag);
            combo->Bind(source, U(entry.field));
            form->addRow(captionLabel(parent, entry), combo);
            break;
        }
        case pcCombo: {
            auto* combo = new TDBComboBox(parent);
            combo->setObjectName(U(entry.name));
            combo->SetTag(entry.tag);
            combo->Bind(source, U(entry.field));
            form->addRow(captionLabel(parent, entry), combo);
            break;
        }
        case pcDisplay: {
            auto* display = new QLineEdit(parent);
            display->setObjectName(U(entry.name));
            display->setReadOnly(true);
            form->addRow(captionLabel(parent, entry), display);
            break;
        }
        case pcEdit: {
            auto* edit = new TDBEdit(parent);
            edit->setObjectName(U(entry.name));
            edit->SetTag(entry.tag);
            edit->Bind(source, U(entry.field));
            if (entry.tag != 0 && hooks.modified)
                QObject::connect(edit, &QLineEdit::editingFinished, edit,
                                 [edit, modified = hooks.modified] { modified(edit->Tag(), edit->objectName()); });
            form->addRow(captionLabel(parent, entry), edit);
            break;
        }
        }
    }
}

QWidget* BuildPagePanel(QWidget* parent, TDataSource* source, const QVector<TPanelEntry>& entries,
                        const TPanelHooks& hooks, const QString& objectName)
{
    auto* panel = new QWidget(parent);
    if (!objectName.isEmpty())
        panel->setObjectName(objectName);
    AddPanelEntries(new QFormLayout(panel), source, entries, hooks);
    return panel;
}

void ShowPanelRow(QWidget* root, const QString& name, bool visible)
{
    QWidget* w = root->findChild<QWidget*>(name);
    if (!w)
        return;
    if (auto* form = qobject_cast<QFormLayout*>(w->parentWidget() ? w->parentWidget()->layout() : nullptr))
        form->setRowVisible(w, visible);
    else
        w->setVisible(visible);
}

QLabel* PanelLabelOf(QWidget* root, const QString& name)
{
    QWidget* w = root->findChild<QWidget*>(name);
    auto* form = w && w->parentWidget() ? qobject_cast<QFormLayout*>(w->parentWidget()->layout()) : nullptr;
    return form ? qobject_cast<QLabel*>(form->labelForField(w)) : nullptr;
}

void SetPanelLookup(QWidget* root, const char* name, TDataSource* list, const char* key, const char* field)
{
    if (auto* combo = root->findChild<TDBLookupComboBox*>(U(name))) {
        combo->SetListSource(list);
        combo->SetKeyField(U(key));
        combo->SetListField(U(field));
    }
}
