#include "platform/widgets/DBNavigator.h"

#include "platform/os/Prompt.h"
#include "platform/widgets/DataSource.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {

struct TButtonInfo {
    TDBNavigator::TButton button;
    const char* text;
    const char* hint;
};
const TButtonInfo Buttons[] = {
    {TDBNavigator::nbFirst, "|<", "Erster Datensatz"},  {TDBNavigator::nbPrior, "<", "Vorheriger Datensatz"},
    {TDBNavigator::nbNext, ">", "Nächster Datensatz"},   {TDBNavigator::nbLast, ">|", "Letzter Datensatz"},
    {TDBNavigator::nbAppend, "+", "Datensatz anfügen"},  {TDBNavigator::nbDelete, "-", "Datensatz löschen"},
    {TDBNavigator::nbPost, "✓", "Speichern"},            {TDBNavigator::nbCancel, "✗", "Abbrechen"},
};

QString objectNameOf(TDBNavigator::TButton button) { return QStringLiteral("nb%1").arg(int(button)); }

}  // namespace

TDBNavigator::TDBNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (const TButtonInfo& info : Buttons) {
        auto* b = new QToolButton(this);
        b->setObjectName(objectNameOf(info.button));
        b->setText(QString::fromUtf8(info.text));
        b->setToolTip(QString::fromUtf8(info.hint));
        connect(b, &QToolButton::clicked, this, [this, button = info.button] { Click(button); });
        layout->addWidget(b);
    }
    layout->addStretch();
    updateButtons();
}

QToolButton* TDBNavigator::Button(TButton button) const { return findChild<QToolButton*>(objectNameOf(button)); }

void TDBNavigator::SetDataSource(TDataSource* source)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        connect(m_source, &TDataSource::dataSetChanged, this, &TDBNavigator::updateButtons);
        connect(m_source, &TDataSource::stateChanged, this, &TDBNavigator::updateButtons);
        connect(m_source, &TDataSource::afterScroll, this, &TDBNavigator::updateButtons);
        connect(m_source, &QObject::destroyed, this, [this] { m_source = nullptr; });
    }
    updateButtons();
}

void TDBNavigator::updateButtons()
{
    TMemTable* table = m_source ? m_source->DataSet() : nullptr;
    const bool active = table && table->Active();
    const bool editing = active && (table->State() == dsEdit || table->State() == dsInsert);
    const bool rows = active && !table->IsEmpty();
    const bool writable = active && m_source->CanModify();
    for (TButton b : {nbFirst, nbPrior, nbNext, nbLast})
        Button(b)->setEnabled(rows);
    Button(nbAppend)->setEnabled(writable);
    Button(nbDelete)->setEnabled(writable && rows);
    Button(nbPost)->setEnabled(editing);
    Button(nbCancel)->setEnabled(editing);
}

void TDBNavigator::Click(TButton button)
{
    TMemTable* table = m_source ? m_source->DataSet() : nullptr;
    if (!table || !table->Active())
        return;
    const bool done = TryDataAction([&] {
        switch (button) {
        case nbFirst: table->First(); break;
        case nbPrior: table->Prior(); break;
        case nbNext: table->Next(); break;
        case nbLast: table->Last(); break;
        case nbAppend: table->Append(); break;
        case nbDelete:
            if (!table->IsEmpty() &&
                AskYesNo(QStringLiteral("Datensatz löschen?"), QStringLiteral("Bestätigung")) == mrYes)
                table->Delete();
            break;
        case nbPost:
            if (table->State() == dsEdit || table->State() == dsInsert)
                table->Post();
            break;
        case nbCancel:
            if (table->State() == dsEdit || table->State() == dsInsert)
                table->Cancel();
            break;
        }
    });
    updateButtons();
    if (done)
        Q_EMIT buttonClicked(int(button), m_pageCode);
}
