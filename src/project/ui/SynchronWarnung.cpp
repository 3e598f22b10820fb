#include "project/ui/SynchronWarnung.h"

#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>
#include <new>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
}  // namespace

TfrmSynchronWarnung::TfrmSynchronWarnung(const QStringList& variants, bool hideNoChange, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_hideNoChange(hideNoChange)
{
    setObjectName(S("frmSynchronWarnung"));
    setWindowTitle(S("Synchronisation mit den Varianten"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(S("Es existieren Varianten in diesem Projekt. Eine Veränderung der Stammdaten ohne "
                              "Synchronisation mit den Varianten ergibt u.U. keine vergleichbaren Ergebnisse."),
                            this);
    text->setObjectName(S("Label1"));
    text->setWordWrap(true);
    layout->addWidget(text);
    const char* captions[3] = {
        "Die Änderungen in den Stammdaten werden nicht in die Varianten übertragen.",
        "Die Änderungen in den Stammdaten werden in alle Varianten übertragen.",
        "Die Änderungen in den Stammdaten werden nur in die ausgewählten Varianten übertragen.",
    };
    for (int i = 0; i < 3; ++i) {
        m_radio[i] = new QRadioButton(S(captions[i]), this);
        m_radio[i]->setObjectName(S("RadioButton") + QString::number(i + 1));
        layout->addWidget(m_radio[i]);
        connect(m_radio[i], &QRadioButton::clicked, this, &TfrmSynchronWarnung::radioClicked);
    }
    m_radio[1]->setChecked(true);
    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(S("VarListBox"));
    for (const QString& name : variants) {
        auto* item = new QListWidgetItem(name, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    row->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    m_allOn = new QPushButton(S("Alle an"), this);
    m_allOn->setObjectName(S("BitBtn1"));
    m_allOff = new QPushButton(S("Alle aus"), this);
    m_allOff->setObjectName(S("BitBtn2"));
    buttons->addWidget(m_allOn);
    buttons->addWidget(m_allOff);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    auto tickAll = [this](Qt::CheckState state) {
        for (int i = 0; i < m_list->count(); ++i)
            m_list->item(i)->setCheckState(state);
    };
    connect(m_allOn, &QPushButton::clicked, this, [tickAll] { tickAll(Qt::Checked); });
    connect(m_allOff, &QPushButton::clicked, this, [tickAll] { tickAll(Qt::Unchecked); });
    m_unchanged = new QCheckBox(S("Nur Datenfelder übertragen, die in der Variante noch nicht geändert wurden."), this);
    m_unchanged->setObjectName(S("cbSyncUnchangedFields"));
    m_unchanged->setChecked(true);
    m_unchanged->setVisible(!hideNoChange);
    layout->addWidget(m_unchanged);
    m_asDefault = new QCheckBox(S("Als Vorgabe übernehmen und nicht mehr nachfragen..."), this);
    m_asDefault->setObjectName(S("CheckBox1"));
    layout->addWidget(m_asDefault);
    auto* ok = new QPushButton(S("OK"), this);
    ok->setObjectName(S("btnSync"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    radioClicked();
}

void TfrmSynchronWarnung::radioClicked()
{
    const bool list = m_radio[2]->isChecked();
    m_list->setEnabled(list);
    m_allOn->setEnabled(list);
    m_allOff->setEnabled(list);
    m_asDefault->setEnabled(!list);
    m_unchanged->setEnabled(!m_radio[0]->isChecked());
}

TSyncAnswer TfrmSynchronWarnung::Answer() const
{
    TSyncAnswer answer;
    answer.radio = m_radio[0]->isChecked() ? 1 : m_radio[2]->isChecked() ? 3 : 2;
    answer.unchangedFields = m_unchanged->isChecked();
    answer.unchangedFieldsShown = !m_hideNoChange;
    answer.asDefault = m_asDefault->isEnabled() && m_asDefault->isChecked();
    for (int i = 0; i < m_list->count(); ++i)
        answer.ticks.append(m_list->item(i)->checkState() == Qt::Checked);
    return answer;
}

bool TSynchronWarnungFrage::AskSync(const QStringList& variants, bool hideNoChange, TSyncAnswer& answer)
{
    // The dialog lives on the GUI thread; a question from another thread waits for its answer.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        bool asked = false;
        QMetaObject::invokeMethod(
            app, [&] { asked = AskSync(variants, hideNoChange, answer); }, Qt::BlockingQueuedConnection);
        return asked;
    }
    try {
        TfrmSynchronWarnung dialog(variants, hideNoChange, m_owner);
        // The post that asks runs under the wait cursor; the question is not busy.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        dialog.exec();
        QApplication::restoreOverrideCursor();
        answer = dialog.Answer();
        return true;
    } catch (const std::bad_alloc&) {
        ShowError(NoWindowMemoryText());
        return false;
    }
}
