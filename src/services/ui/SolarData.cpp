/*
 * Moves monthly solar yields between a text field of the systems row and an editable grid.
 * EditSolarData parses WPData into a local TIniList, the dialog fills its grid from that list, and
 * Accept writes the two value columns back into it. After the dialog closes, the list's text goes
 * into the row. While the grid is open its total row is derived from the month cells, with
 * m_updating keeping the program's own cell changes from triggering another calculation. The
 * checkbox is bound to the row directly and does not pass through the list.
 */
#include "services/ui/SolarData.h"

#include "model/IniList.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "services/SolarData.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Month cells take digits only; cursor keys, Delete, Backspace, Tab and Enter keep working.
class TDigitsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QLineEdit(parent);
        // The pattern has no place for a sign or a separator, so 125 can be typed but the comma of
        // 12,5 is refused. The validator belongs to the edit and is deleted with it.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(S("\\d*")), edit));
        return edit;
    }
};

// Reads months from grid rows 1 to 12, leaving out the heading in row 0 and the total in row 13. A
// cell without an item counts as 0.
TSolarMonate Column(const QTableWidget* grid, int column)
{
    TSolarMonate months{};
    for (int m = 0; m < 12; ++m) {
        const QTableWidgetItem* item = grid->item(m + 1, column);
        months[size_t(m)] = item ? SolarCellValue(item->text()) : 0;
    }
    return months;
}

} // namespace

TfrmSolarData::TfrmSolarData(TDataSource* energie, TIniList& list, QWidget* parent) : QDialog(parent), m_list(list)
{
    setObjectName(S("frmSolarData"));
    setWindowTitle(S("Erträge Solarsimulation"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        S("Es werden für die Berechnug der Solarerträge Qw,sol und Qh,sol die folgenden Monatswerte aus einer "
          "externen Solarsimulation verwendet. Es ist darauf zu achten, dass die Siumlation der Solaranlage mit "
          "zutreffenden Randbedignungen nach EnEV erfolgt, andernfalls sind die Ergebnisse nicht für eine "
          "EnEV-Berechnung geeignet."),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* use = new TDBCheckBox(S("Für die Berechnung der Solaranlage diese Daten verwenden"), this);
    use->setObjectName(S("dbcbUseWPData"));
    use->Bind(energie, S("UseWPData"));
    layout->addWidget(use);
    m_grid = new QTableWidget(14, 3, this);
    m_grid->setObjectName(S("Grid"));
    m_grid->setToolTip(S("Ergebnisse der externen Solarsimulation"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setItemDelegate(new TDigitsDelegate(m_grid));
    const QStringList heads{S("Monat"), S("Ertrag TW [kWh]"), S("Ertrag H [kWh]")};
    const QStringList months{S("Januar"), S("Februar"), S("März"),     S("April"),   S("Mai"),      S("Juni"),
                             S("Juli"),   S("August"),  S("September"), S("Oktober"), S("November"), S("Dezember"),
                             S("Gesamt")};
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 14; ++r) {
            // Row 0 takes the headings, column 0 the month names shifted by one: row 1 is
            // months[0], Januar, and row 13 is months[12], Gesamt. Every cell gets an item here,
            // which the later item(r, c)->setText calls rely on.
            auto* item = new QTableWidgetItem(r == 0 ? heads[c] : c == 0 ? months[r - 1] : QString());
            // Only the month cells of the two value columns can be selected.
            if (r == 0 || r == 13 || c == 0)
                item->setFlags(Qt::ItemIsEnabled);
            m_grid->setItem(r, c, item);
        }
    }
    m_grid->setColumnWidth(1, 132);
    m_grid->setColumnWidth(2, 132);
    // The name column gets what the two value columns of 132 leave, less 2, but at least 60: a
    // viewport of 400 gives 134, one of 300 gives 60.
    m_grid->setColumnWidth(0, std::max(60, m_grid->viewport()->width() - 266));
    m_grid->setMinimumWidth(400);
    m_grid->setMinimumHeight(14 * 24);
    layout->addWidget(m_grid, 1);
    const TSolarErtraege e = ReadSolarData(m_list);
    m_updating = true;
    // A column without stored values stays blank, its total included, until the first Recalc.
    for (int c = 1; c <= 2; ++c) {
        const std::optional<TSolarMonate>& values = c == 1 ? e.dhw : e.h;
        if (!values)
            continue;
        for (int m = 0; m < 12; ++m)
            m_grid->item(m + 1, c)->setText(QString::number((*values)[size_t(m)]));
        m_grid->item(13, c)->setText(QString::number(SolarTotal(*values)));
    }
    m_updating = false;
    // Connected after the fill, so loading the stored values does not run Recalc. A mere move to
    // another cell recalculates as well.
    connect(m_grid, &QTableWidget::itemChanged, this, [this] { Recalc(); });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { Recalc(); });
    auto* buttons = new QHBoxLayout;
    auto* clear = new QPushButton(S("Alle Werte löschen"), this);
    clear->setObjectName(S("btnClear"));
    clear->setToolTip(S("alle Werte aus Tabelle löschen"));
    auto* ok = new QPushButton(S("OK"), this);
    ok->setObjectName(S("btnOK"));
    ok->setToolTip(S("Eingaben übernehmen und Fenster schließen"));
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    // The question is asked here only; ClearAll itself clears without asking.
    connect(clear, &QPushButton::clicked, this, [this] {
        if (AskYesNo(S("Sollen alle Einträge der Solarsimulation gelöscht werden?"), S("Frage")) == mrYes)
            ClearAll();
    });
    connect(ok, &QPushButton::clicked, this, &TfrmSolarData::Accept);
}

QString TfrmSolarData::TotalText(int column) const { return m_grid->item(13, column)->text(); }

void TfrmSolarData::Recalc()
{
    // Writing the totals changes items of the same grid, which emits itemChanged and leads back
    // here. The flag ends that second call.
    if (m_updating)
        return;
    m_updating = true;
    for (int c = 1; c <= 2; ++c)
        m_grid->item(13, c)->setText(QString::number(SolarTotal(Column(m_grid, c))));
    m_updating = false;
}

void TfrmSolarData::ClearAll()
{
    // The list is emptied at once, not on OK, so closing the dialog afterwards by any route no
    // longer brings the old values back. OK then hands the zeros set below to WriteSolarData.
    m_list.Clear();
    m_updating = true;
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 13; ++r)
            m_grid->item(r, c)->setText(S("0"));
    m_updating = false;
}

void TfrmSolarData::Accept()
{
    // The debug copy is taken before WriteSolarData, so it shows the list without the values of
    // this OK.
    if (Settings().SwitchDebug())
        m_list.SaveToFile(AppPaths().TempDir + S("solar.ini"));
    WriteSolarData(m_list, Column(m_grid, 1), Column(m_grid, 2));
    accept();
}

void EditSolarData(TDataSource* energie, QWidget* parent)
{
    TMemTable* table = energie ? energie->DataSet() : nullptr;
    if (!table || !table->Active() || table->IsEmpty())
        return;
    TIniList list;
    list.SetText(table->FieldByName(S("WPData")).AsString());
    TfrmSolarData dialog(energie, list, parent);
    // The result is not needed: grid edits reach the list only through Accept, so after closing
    // without OK and without clearing, the list is as it was loaded.
    dialog.exec();
    TryDataAction([&] {
        // The field can be set only in edit state. No Post follows here, so saving the row is left
        // to later code, as NodeFocused does when the user moves to another node.
        table->Edit();
        table->FieldByName(S("WPData")).SetAsString(list.Text());
    });
}
