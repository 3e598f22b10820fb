#include "services/ui/WPData14825.h"

#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "services/WPData.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

const char* const kPoints[] = {"A", "B", "C", "E", "F", "WTOL", "Prated"};
const char* const kColumns[] = {"Quellentemperatur [°C]", "Vorlauftemperatur [°C]", "Teillastverhältnis [%]",
                                "Leistungszahl (COP) [-]", "Heizleistung [kW]"};

// The field of a cell; empty where the test point has none.
QString CellField(const QString& point, int column, const QString& level)
{
    if (point == S("E"))
        return column == 0 ? S("Theta_e_tlc") : QString();
    if (point == S("WTOL"))
        return column == 1 ? S("Theta_VL_WTOL") : QString();
    if (point == S("Prated"))
        return column == 0 ? S("Theta_e_rated_nTn") : column == 4 ? S("P_rated") + level : QString();
    // The outdoor temperature and the load ratio are shared by both levels except at F.
    const QString shared = point == S("F") ? S("F") + level : point;
    switch (column) {
    case 0: return S("Theta_e_") + shared;
    case 1: return S("Theta_VL_") + point + level;
    case 2: return S("Phi_Geb_") + shared;
    case 3: return S("COP_") + point + level;
    case 4: return S("P_") + point + level;
    default: return QString();
    }
}

} // namespace

TfrmWPData14825::TfrmWPData14825(TDataSource* row, TMemTable& wpTable, TMemTable* defaults, QWidget* parent)
    : QDialog(parent), m_table(wpTable), m_defaults(defaults)
{
    setObjectName(S("frmWPData14825"));
    setWindowTitle(S("Betriebsdaten Wärmepumpe DIN EN 14825"));
    m_source = new TDataSource(&m_table, this);
    auto* layout = new QVBoxLayout(this);
    auto* head = new QFormLayout;
    auto* name = new TDBEdit(this);
    name->setObjectName(S("dbedtName"));
    name->Bind(m_source, S("strName"));
    head->addRow(S("Bezeichnung des Datensatzes"), name);
    layout->addLayout(head);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(S("pcLevels"));
    const QString levels[2] = {S("_nTn"), S("_mTn")};
    const QString titles[2] = {S("niedriges Temperaturniveau"), S("mittleres Temperaturniveau")};
    for (int page = 0; page < 2; ++page) {
        auto* sheet = new QWidget;
        auto* grid = new QGridLayout(sheet);
        for (int c = 0; c < 5; ++c)
            grid->addWidget(new QLabel(S(kColumns[c]), sheet), 0, c + 1);
        int r = 1;
        for (const char* point : kPoints) {
            const QString p = S(point);
            grid->addWidget(new QLabel(p == S("F") ? S("F (biv)") : p, sheet), r, 0);
            for (int c = 0; c < 5; ++c) {
                const QString field = CellField(p, c, levels[page]);
                if (field.isEmpty())
                    continue;
                auto* edit = new TDBEdit(sheet);
                edit->setObjectName(S("dbedt%1_%2").arg(field).arg(page));
                edit->Bind(m_source, field);
                m_edits[page].insert(field, edit);
                grid->addWidget(edit, r, c + 1);
            }
            ++r;
        }
        m_pages->addTab(sheet, titles[page]);
    }
    layout->addWidget(m_pages, 1);
    auto* use = new TDBCheckBox(S("Für die Berechnung der Wärmepumpe diesen Datensatz verwenden"), this);
    use->setObjectName(S("dbcbUseWPData"));
    use->Bind(row, S("UseWPData"));
    layout->addWidget(use);

    // The maintenance of the default sets, for the program's makers only.
    auto* debug = new QWidget(this);
    debug->setObjectName(S("pnlDebug"));
    auto* dl = new QHBoxLayout(debug);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* type = new TDBEdit(debug);
    type->setObjectName(S("dbedtWPType"));
    type->Bind(m_source, S("WPType"));
    m_defaultList = new QComboBox(debug);
    m_defaultList->setObjectName(S("cbWPDefault"));
    m_store = new QPushButton(S("Datensatz ablegen"), debug);
    m_store->setObjectName(S("btnStoreDefault"));
    m_load = new QPushButton(S("Datensatz laden"), debug);
    m_load->setObjectName(S("btnLoadDefault"));
    dl->addWidget(new QLabel(S("WPType"), debug));
    dl->addWidget(type);
    dl->addWidget(m_defaultList, 1);
    dl->addWidget(m_load);
    dl->addWidget(m_store);
    debug->setVisible(Settings().SwitchDebug());
    layout->addWidget(debug);
    connect(m_store, &QPushButton::clicked, this, &TfrmWPData14825::StoreDefault);
    connect(m_load, &QPushButton::clicked, this, &TfrmWPData14825::LoadDefault);
    connect(m_defaultList, &QComboBox::activated, this, [this](int index) {
        if (m_defaults && m_defaults->Active())
            m_defaults->GotoBookmark(m_defaultList->itemData(index).value<TBookmark>());
    });
    FillDefaultList();

    auto* buttons = new QHBoxLayout;
    auto* clear = new QPushButton(S("Alle Werte löschen"), this);
    clear->setObjectName(S("btnClear"));
    auto* ok = new QPushButton(S("OK"), this);
    ok->setObjectName(S("btnOK"));
    auto* cancel = new QPushButton(S("Abbruch"), this);
    cancel->setObjectName(S("btnCancel"));
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(clear, &QPushButton::clicked, this, [this] {
        if (AskYesNo(S("Sollen alle Eingaben gelöscht werden?"), S("Bestätigung"), mrNo) == mrYes)
            ClearAll();
    });
    connect(ok, &QPushButton::clicked, this, &TfrmWPData14825::Ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TDBEdit* TfrmWPData14825::Edit(int page, const QString& field) const
{
    return page < 0 || page > 1 ? nullptr : m_edits[page].value(field);
}

void TfrmWPData14825::FillDefaultList()
{
    m_defaultList->clear();
    if (!m_defaults || !m_defaults->Active())
        return;
    const int name = m_defaults->FieldIndex(S("strName"));
    for (const TRowRef& r : m_defaults->Rows())
        m_defaultList->addItem(name >= 0 ? r.AsString(name) : QString(), QVariant::fromValue(TBookmark(r.Id())));
    m_defaultList->setCurrentIndex(m_defaultList->findData(QVariant::fromValue(m_defaults->GetBookmark())));
}

void TfrmWPData14825::ClearAll()
{
    TryDataAction([this] {
        m_table.Cancel();
        m_table.EmptyTable();
        m_table.Append();
    });
}

void TfrmWPData14825::Ok()
{
    for (const auto& edits : m_edits)
        for (TDBEdit* edit : edits)
            edit->Commit();
    if (!TryDataAction([this] {
            if (m_table.State() == dsEdit || m_table.State() == dsInsert)
                m_table.Post();
        }))
        return;
    accept();
}

void TfrmWPData14825::StoreDefault()
{
    if (!m_defaults || !m_defaults->Active())
        return;
    TryDataAction([this] {
        if (m_table.State() == dsEdit || m_table.State() == dsInsert)
            m_table.Post();
        CopyRecord(&m_table, m_defaults, false, S("A"));
    });
    FillDefaultList();
    // A file that cannot be written is reported; the dialog goes on.
    TryDataAction(
        [this] { SaveUserReferenzTabelle(*m_defaults, TReferenzOrdner::FromAppPaths(), S("WPDefault.adb")); });
}

void TfrmWPData14825::LoadDefault()
{
    if (!m_defaults || !m_defaults->Active() || m_defaults->IsEmpty())
        return;
    TryDataAction([this] {
        m_table.Cancel();
        m_table.EmptyTable();
        CopyRecord(m_defaults, &m_table, false, S("A"));
    });
}

bool EditWP14825Dialog(TDataSource* row, TMemTable& wpTable, TMemTable* defaults, QWidget* parent)
{
    TMemTable* table = row ? row->DataSet() : nullptr;
    if (!table || !table->Active() || table->IsEmpty())
        return false;
    bool stored = false;
    TryDataAction([&] {
        stored = EditWP14825Text(*table, wpTable, [&] {
            TfrmWPData14825 form(row, wpTable, defaults, parent);
            return form.exec() == QDialog::Accepted;
        });
    });
    return stored;
}
