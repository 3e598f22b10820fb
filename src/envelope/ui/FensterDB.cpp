#include "envelope/Baustoffe.h"
#include "envelope/ui/FensterDB.h"

#include "envelope/Fenster.h"
#include "envelope/ui/LCAPanels.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/ui/LexTree.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
QString layoutPath() { return AppPaths().UserConfigPath + QStringLiteral("dbfenster.dat"); }
const QString kSection = QStringLiteral("Fenster");

}  // namespace

TfrmFensterDB::TfrmFensterDB(QWidget* owner, TData& data)
    : QWidget(owner, Qt::Window), m_data(data), m_table(data.FenstDBTabelle)
{
    setObjectName(QStringLiteral("frmFensterDB"));
    setWindowTitle(S("Fenster-Datenbank"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_source = new TDataSource(&m_table, this);

    Grid = new TDBGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    TGridColumn typ(QStringLiteral("Typ"), QStringLiteral("Kategorie"), -1, false);
    const TMemTable& types = m_data.FensterTypTabelle;
    typ.itemSource = [&types] { return TypItems(types); };
    Grid->SetColumns({TGridColumn(QStringLiteral("Fenster"), QStringLiteral("Fenster"), -1, false), typ,
                      TGridColumn(QStringLiteral("Ug"), QStringLiteral("Ug"), -1, false),
                      TGridColumn(QStringLiteral("g"), QStringLiteral("g"), -1, false),
                      TGridColumn(QStringLiteral("Psig"), S("Ψg"), -1, false),
                      TGridColumn(QStringLiteral("Up"), QStringLiteral("Up"), -1, false),
                      TGridColumn(QStringLiteral("Psip"), S("Ψp"), -1, false),
                      TGridColumn(QStringLiteral("Uf"), QStringLiteral("Uf"), -1, false),
                      TGridColumn(QStringLiteral("dU"), S("ΔU"), -1, false),
                      TGridColumn(QStringLiteral("tD65"), S("τD65"), -1, false)});
    Grid->SetReadOnly(true);
    Grid->SetDataSource(m_source);
    // The layout of the last use; a missing or unreadable file leaves the default.
    Grid->RestoreLayout(layoutPath());
    lblAnzahl = new QLabel(this);
    lblAnzahl->setObjectName(QStringLiteral("lblAnzahl"));

    auto* left = new QWidget(this);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(Grid, 1);
    ll->addWidget(lblAnzahl);

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    auto edit = [this, detail, form](const char* field, const QString& caption) {
        auto* e = new TDBEdit(detail);
        e->setObjectName(QStringLiteral("dbedt") + S(field));
        e->SetDataSource(m_source);
        e->SetDataField(S(field));
        form->addRow(caption, e);
    };
    edit("Fenster", S("Name"));
    auto* kategorie = new TDBComboBox(detail);
    kategorie->setObjectName(QStringLiteral("dbcbTyp"));
    for (const auto& [value, text] : TypItems(types))
        kategorie->AddItem(text, value);
    kategorie->SetDataSource(m_source);
    kategorie->SetDataField(QStringLiteral("Typ"));
    form->addRow(S("Kategorie"), kategorie);
    edit("Ug", S("Ug [W/(m²K)]"));
    edit("g", S("g"));
    edit("Psig", S("Ψg [W/(mK)]"));
    edit("Up", S("Up [W/(m²K)]"));
    edit("Psip", S("Ψp [W/(mK)]"));
    edit("Uf", S("Uf [W/(m²K)]"));
    edit("dU", S("ΔU [W/(m²K)]"));
    edit("tD65", S("τD65"));

    auto* split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(detail);
    split->setStretchFactor(0, 3);

    auto* bar = new QHBoxLayout;
    btnSuchen = new QPushButton(S("Suchen"), this);
    btnSuchen->setObjectName(QStringLiteral("btnSuchen"));
    btnKopieren = new QPushButton(S("Kopieren"), this);
    btnKopieren->setObjectName(QStringLiteral("btnKopieren"));
    btnLCAFenster = new QPushButton(S("LCA-Daten..."), this);
    btnLCAFenster->setObjectName(QStringLiteral("btnLCAFenster"));
    connect(btnLCAFenster, &QPushButton::clicked, this, &TfrmFensterDB::btnLCAFensterClick);
    btnDrucken = new QPushButton(S("Drucken"), this);
    btnDrucken->setObjectName(QStringLiteral("btnDrucken"));
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmFensterDB::btnDruckenClick);
    auto* schliessen = new QPushButton(S("Schließen"), this);
    connect(btnSuchen, &QPushButton::clicked, this, &TfrmFensterDB::btnSuchenClick);
    connect(btnKopieren, &QPushButton::clicked, this, &TfrmFensterDB::btnKopierenClick);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(btnSuchen);
    bar->addWidget(btnKopieren);
    bar->addWidget(btnLCAFenster);
    bar->addWidget(btnDrucken);
    bar->addStretch();
    bar->addWidget(schliessen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(bar);
    connect(m_source, &TDataSource::dataChanged, this, [this](int field) {
        if (field < 0)
            FensterDataSourceDataChange();
    });
    resize(1000, 600);
    RestoreFormPlacement(*this, kSection);
    FensterDataSourceDataChange();
}

TfrmFensterDB::~TfrmFensterDB()
{
    FormClose();
    // The controls let go of the source while they are whole.
    delete m_source;
}

void TfrmFensterDB::FensterDataSourceDataChange()
{
    lblAnzahl->setText(QStringLiteral("%1 Einträge").arg(m_table.Active() ? m_table.RecordCount() : 0));
    btnLCAFenster->setStyleSheet(HasPositions() ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
}

bool TfrmFensterDB::HasPositions() const
{
    const TMemTable& positions = m_data.FensterQNGTabelle;
    const int link = positions.FieldIndex(QStringLiteral("AufbauGUID"));
    const TField* guid = m_table.FindField(QStringLiteral("GUID"));
    if (!positions.HasStore() || link < 0 || !guid || !m_table.Active() || m_table.IsEmpty())
        return false;
    const QString key = guid->AsString();
    for (const TRowRef& r : positions.Rows(rsAllRows))
        if (r.AsString(link) == key)
            return true;
    return false;
}

void TfrmFensterDB::btnLCAFensterClick()
{
    if (!m_table.Active() || m_table.IsEmpty() || !m_data.FensterQNGTabelle.Active())
        return;
    ILCAPanels* panels = LCAPanels();
    if (!panels)
        return;
    panels->FensterLCA(this, m_data.FensterQNGTabelle, &m_data.QNGMaterialTabelle,
                       m_table.FieldByName(QStringLiteral("GUID")).AsString());
    FensterDataSourceDataChange();
}

void TfrmFensterDB::btnSuchenClick()
{
    if (!m_table.Active())
        return;
    TfrmLexTree tree(this);
    tree.setWindowTitle(S("Fenster"));
    tree.RootStrings = FensterTypRoots(m_data.FensterTypTabelle);
    tree.InputDataSet = &m_table;
    tree.RootFieldName = QStringLiteral("Typ");
    tree.SearchFieldName = QStringLiteral("Fenster");
    tree.DisplayFieldName = QStringLiteral("Ug");
    tree.DisplayHeaderName = QStringLiteral("Ug");
    tree.exec();
}

void TfrmFensterDB::btnDruckenClick() { ShowPrintPreview(this, *Grid, S("Fenster-Datenbank")); }

void TfrmFensterDB::btnKopierenClick()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    if (!TryDataAction([this] { m_data.DoubleRecord(&m_table, true, true); }) && m_table.State() == dsInsert)
        m_table.Cancel();
}

void TfrmFensterDB::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_table.State() == dsEdit || m_table.State() == dsInsert)
        TryDataAction([this] { m_table.Post(); });
    Grid->SaveLayout(layoutPath());
    SaveFormPlacement(*this, kSection);
}

void TfrmFensterDB::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}
