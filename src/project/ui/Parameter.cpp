#include "project/ui/Parameter.h"

#include "platform/os/SettingsStore.h"
#include "sheet/ProjektParser.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QValidator>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

constexpr int WertColumn = 3;
constexpr int DefaultWidths[4] = {150, 150, 50, 50};

// ";" and "=" would break the line format of the stored values.
class TWertValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input.replace(QLatin1Char('.'), QLatin1Char(','));
        return input.contains(QLatin1Char(';')) || input.contains(QLatin1Char('=')) ? Invalid : Acceptable;
    }
};

class TWertDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setObjectName(S("edtWert"));
            line->setValidator(new TWertValidator(line));
        }
        return editor;
    }
};

}  // namespace

TfrmParameter::TfrmParameter(QWidget* parent) : QDialog(parent)
{
    setObjectName(S("frmParameter"));
    setWindowTitle(S("Projektparameter"));
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(0, 5, this);
    m_grid->setObjectName(S("cxGridParameter"));
    m_grid->setHorizontalHeaderLabels({S("Nummer"), S("Bezeichnung"), S("Parameter"), S("Wert"), S("Einheit")});
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setItemDelegateForColumn(WertColumn, new TWertDelegate(m_grid));
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    layout->addWidget(m_grid, 1);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(S("Memo"));
    Memo->setVisible(false);
    layout->addWidget(Memo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(S("OK"), this);
    ok->setObjectName(S("btnOK"));
    auto* cancel = new QPushButton(S("Abbruch"), this);
    cancel->setObjectName(S("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        // A cell still being typed in counts.
        if (QWidget* editor = m_grid->findChild<QLineEdit*>(S("edtWert")))
            QMetaObject::invokeMethod(m_grid, "commitData", Q_ARG(QWidget*, editor));
        done(1);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    RestoreColumnWidths();
    resize(560, 420);
}

TfrmParameter::~TfrmParameter() { SaveColumnWidths(); }

void TfrmParameter::SetZeilen(const QList<TParameterZeile>& zeilen)
{
    m_zeilen = zeilen;
    m_grid->setRowCount(int(zeilen.size()));
    for (int r = 0; r < zeilen.size(); ++r) {
        const TParameterZeile& z = zeilen[r];
        const QString texts[] = {QString::number(r + 1), z.bezeichnung, z.symbol, z.wert, z.einheit};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (c != WertColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(r, c, item);
        }
    }
}

QList<TParameterZeile> TfrmParameter::Zeilen() const
{
    QList<TParameterZeile> zeilen = m_zeilen;
    for (int r = 0; r < zeilen.size() && r < m_grid->rowCount(); ++r)
        if (const QTableWidgetItem* item = m_grid->item(r, WertColumn))
            zeilen[r].wert = item->text();
    return zeilen;
}

void TfrmParameter::RestoreColumnWidths()
{
    const TSettingsStore store;
    for (int i = 0; i < 4; ++i)
        m_grid->setColumnWidth(i + 1, store.ReadInteger(S("Parameter"), S("ColW") + QString::number(i + 1),
                                                        DefaultWidths[i]));
}

void TfrmParameter::SaveColumnWidths() const
{
    TSettingsStore store;
    store.BeginUpdate();
    for (int i = 0; i < 4; ++i)
        store.WriteInteger(S("Parameter"), S("ColW") + QString::number(i + 1), m_grid->columnWidth(i + 1));
    store.EndUpdate();
}

bool TParameterDialogFenster::Execute(QList<TParameterZeile>& zeilen)
{
    TfrmParameter dialog(m_parent);
    QStringList katalog;
    ReadParameterCatalogue(katalog);
    dialog.Memo->setPlainText(katalog.join(QLatin1Char('\n')));
    dialog.SetZeilen(zeilen);
    if (dialog.exec() != 1)
        return false;
    zeilen = dialog.Zeilen();
    return true;
}
