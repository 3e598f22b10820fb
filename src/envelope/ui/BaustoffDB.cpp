#include "envelope/ui/BaustoffDB.h"

#include "envelope/Fenster.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBNavigator.h"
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
#include <QTabBar>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
QString layoutPath() { return AppPaths().UserConfigPath + QStringLiteral("dbbaustoff.ini"); }
const QString kSection = QStringLiteral("BaustoffDB");

QString editName(const QString& field)
{
    QString name = field;
    name.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return QStringLiteral("dbedt") + name;
}

}  // namespace

void EnableMaterialEdits(QWidget& form, const TBaustoffEingaben& eingaben)
{
    for (TDBEdit* edit : form.findChildren<TDBEdit*>()) {
        const bool open = BaustoffFeldOffen(eingaben, edit->DataField());
        edit->setEnabled(open);
        QWidget* parent = edit->parentWidget();
        auto* layout = parent ? qobject_cast<QFormLayout*>(parent->layout()) : nullptr;
        if (QWidget* label = layout ? layout->labelForField(edit) : nullptr)
            label->setEnabled(open);
    }
}

TfrmBaustoffDB::TfrmBaustoffDB(QWidget* owner, TData& data)
    : QWidget(owner, Qt::Window), m_data(data), m_table(data.BSTTabelle), m_lca(data.BSTLCATabelle)
{
    setObjectName(QStringLiteral("frmBaustoffDB"));
    setWindowTitle(S("Baustoffe"));
    m_source = new TDataSource(&m_table, this);
    m_lcaSource = new TDataSource(&m_lca, this);
    m_qngSource = new TDataSource(&m_data.QNGMaterialTabelle, this);
    const TMemTable& types = m_data.BSTTypTabelle;

    Grid = new TDBGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    TGridColumn kategorie(QStringLiteral("Kategorie"), QStringLiteral("Kategorie"), -1, false);
    kategorie.itemSource = [&types] { return TypItems(types); };
    TGridColumn typ(QStringLiteral("Typ"), QStringLiteral("Typ"), -1, false);
    typ.items = {{0, S("eigener Baustoff")}, {1, S("QIV (alt)")}, {2, S("QIV (2023)")}};
    Grid->SetColumns({TGridColumn(QStringLiteral("Baustoff"), QStringLiteral("Baustoff"), -1, false),
                      TGridColumn(QStringLiteral("Abkuerzung"), S("Abkürzung"), -1, false),
                      TGridColumn(QStringLiteral("Waermeleitfaehigkeit"), S("λ [W/(m*K)]"), -1, false),
                      TGridColumn(QStringLiteral("Dichte"), S("ρ [kg/m³]"), -1, false), kategorie,
                      TGridColumn(QStringLiteral("ThermRelevant"), S("nicht rel."), -1, false),
                      TGridColumn(QStringLiteral("IsImported"), S("Import"), -1, false), typ});
    Grid->SetReadOnly(true);
    Grid->SetDataSource(m_source);
    Grid->RestoreLayout(layoutPath());

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    auto edit = [this, detail, form](const char* field, const char* caption, const char* hint = "") {
        auto* e = new TDBEdit(detail);
        e->setObjectName(editName(S(field)));
        e->Bind(m_source, S(field));
        e->setToolTip(S(hint));
        form->addRow(S(caption), e);
        return e;
    };
    auto check = [this, detail, form](const char* field, const char* caption, const char* name) {
        auto* box = new TDBCheckBox(S(caption), detail);
        box->setObjectName(S(name));
        box->Bind(m_source, S(field));
        form->addRow(box);
        connect(box, &QCheckBox::clicked, this, &TfrmBaustoffDB::UpdateDependentEdits);
        return box;
    };
    auto combo = [this, detail, form](const char* field, const char* caption, const char* name,
                                      const QVector<QPair<QVariant, QString>>& items) {
        auto* c = new TDBComboBox(detail);
        c->setObjectName(S(name));
        for (const auto& [value, text] : items)
            c->AddItem(text, value);
        c->Bind(m_source, S(field));
        form->addRow(S(caption), c);
        return c;
    };
    dbedtBaustoff = edit("Baustoff", "&Baustoff", "Baustoff-Name");
    edit("Abkuerzung", "&Abkürzung", "Abkürzung  für Bauteilnamen");
    edit("Waermeleitfaehigkeit", "λ [W/(m*K)]", "Bemessungswert der Wärmeleitfähigkeit [W/mK]");
    check("LAM verwenden", "R verwenden", "dbcbLAMverwenden");
    edit("Waermewiderstand", "&R [m²K/W]");
    edit("Waermekapazitaet", "&c [kJ/kg*K]");
    edit("Dichte", "ρ [kg/m³]");
    edit("Diffusion min.", "µ min.");
    edit("Diffusion max.", "µ max.");
    check("Sd verwenden", "k&onstantes Sd verwenden", "dbcbSdverwenden");
    edit("Sd (const.)", "S&d [m]");
    check("TWD", "transparente WäDä", "dbcbTWD");
    edit("gTWD", "&g [-]");
    combo("Kategorie", "&Kategorie", "dbcbKategorie", TypItems(types));
    edit("Beschreibung", "Be&schreibung");
    QVector<QPair<QVariant, QString>> hatches;
    for (int i = 0; i <= 8; ++i)
        hatches.append({i, QString::number(i)});
    combo("Schraffur", "Schra&ffur", "dbcbSchraffur", hatches);
    QVector<QPair<QVariant, QString>> norms;
    {
        const TMemTable& normTable = m_data.BSTNormTabelle;
        const int nr = normTable.FieldIndex(QStringLiteral("Nr")), name = normTable.FieldIndex(QStringLiteral("Norm"));
        if (normTable.HasStore() && nr >= 0 && name >= 0)
            for (const TRowRef& r : normTable.Rows(rsAllRows))
                norms.append({r.AsInteger(nr), r.AsString(name)});
    }
    combo("Norm", "&Norm", "dbcbNorm", norms);
    edit("Color", "Farbe");
    edit("Dicke", "&Dicke [mm]", "Standard-Dicke des Baustoffes in Bauteilen\r\n(optional)");
    check("ThermRelevant", "Baustoff thermisch nicht relevant", "dbcbThermRelevant");
    check("NoLCAData", "keine LCA Daten erforderlich", "dbcbNoLCAData");
    check("IsImported", "Baustoff aus Projekt importiert", "dbcbIsImported");
    combo("Typ", "Typ", "dbcbTyp", {{0, S("eigener Baustoff")}, {1, S("QIV (alt)")}, {2, S("QIV (2023)")}});

    // One tab per life-cycle data version; the material's row of that version below it.
    auto* lcaBox = new QWidget(this);
    auto* lcaLayout = new QVBoxLayout(lcaBox);
    lcaLayout->setContentsMargins(0, 0, 0, 0);
    tcVersion = new QTabBar(lcaBox);
    tcVersion->setObjectName(QStringLiteral("tcVersion"));
    for (const QString& name : LCAVersionNamen(m_data.BSTLCAVersionTabelle))
        tcVersion->addTab(name);
    lcaLayout->addWidget(tcVersion);
    auto* lcaPanel = new QWidget(lcaBox);
    lcaPanel->setObjectName(QStringLiteral("pnlLCA"));
    auto* lcaForm = new QFormLayout(lcaPanel);
    auto process = [this, lcaPanel, lcaForm](const char* field, const char* caption, int n) {
        auto* c = new TDBLookupComboBox(lcaPanel);
        c->setObjectName(QStringLiteral("dblcb") + S(field));
        c->SetListSource(m_qngSource);
        c->SetKeyField(QStringLiteral("GUID"));
        c->SetListField(QStringLiteral("Bezeichnung"));
        c->Bind(m_lcaSource, S(field));
        lcaForm->addRow(S(caption), c);
        // After the combo has written the GUID.
        connect(c, &QComboBox::activated, this, [this, n] { ProzessGewaehlt(n); });
        return c;
    };
    auto lcaEdit = [this, lcaPanel, lcaForm](const char* field, const char* caption) {
        auto* e = new TDBEdit(lcaPanel);
        e->setObjectName(QStringLiteral("dbedt") + S(field));
        e->Bind(m_lcaSource, S(field));
        lcaForm->addRow(S(caption), e);
    };
    dblcbLCAUUID = process("LCAUUID", "Verknüpfung mit QNG-Prozess (primärer Prozess)", 1);
    lcaEdit("LCAEinh1", "Einheit");
    lcaEdit("LCAF1", "Umrechnungsfaktor");
    lcaEdit("LCAND1", "Nutzungsdauer [a]");
    dblcbLCAUUID2 = process("LCAUUID2", "Verknüpfung mit QNG-Prozess (sekundärer Prozess)", 2);
    lcaEdit("LCAEinh2", "Einheit");
    lcaEdit("LCAF2", "Umrechnungsfaktor");
    lcaEdit("LCAND2", "Nutzungsdauer [a]");
    lcaEdit("LCAID2Fract", "Vol.-Anteil");
    lcaLayout->addWidget(lcaPanel);
    lcaLayout->addStretch();
    connect(tcVersion, &QTabBar::currentChanged, this, &TfrmBaustoffDB::VersionChange);

    auto* right = new QWidget(this);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(detail);
    rightLayout->addWidget(lcaBox);
    auto* split = new QSplitter(this);
    split->addWidget(Grid);
    split->addWidget(right);
    split->setStretchFactor(0, 2);

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(S(caption), this);
        b->setObjectName(S(name));
        return b;
    };
    btnSuchen = button("btnSuchen", "Suchen");
    btnKopieren = button("btnKopieren", "Kopieren");
    btnDrucken = button("btnDrucken", "Drucken");
    btnSchliessen = button("btnSchliessen", "Schließen");
    connect(btnSuchen, &QPushButton::clicked, this, &TfrmBaustoffDB::SuchenClick);
    connect(btnKopieren, &QPushButton::clicked, this, &TfrmBaustoffDB::KopierenClick);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmBaustoffDB::DruckenClick);
    connect(btnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    Navigator = new TDBNavigator(this);
    Navigator->setObjectName(QStringLiteral("DBNavigator"));
    Navigator->SetDataSource(m_source);
    connect(Navigator, &TDBNavigator::buttonClicked, this, [this](int, int) { dbedtBaustoff->setFocus(); });
    auto* bar = new QHBoxLayout;
    bar->addWidget(Navigator);
    for (QPushButton* b : {btnSuchen, btnKopieren, btnDrucken})
        bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(btnSchliessen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(bar);

    // The catalogue tables' handlers while the window is open.
    m_oldBeforeInsert = m_table.Events.BeforeInsert;
    m_table.Events.BeforeInsert = [this](TMemTable& t) {
        if (m_oldBeforeInsert)
            m_oldBeforeInsert(t);
        dbedtBaustoff->setFocus();
    };
    m_oldAfterPost = m_table.Events.AfterPost;
    m_table.Events.AfterPost = [this](TMemTable& t) { MaterialAfterPost(t); };
    m_oldLCANewRecord = m_lca.Events.OnNewRecord;
    m_lca.Events.OnNewRecord = [this](TMemTable& t) {
        if (m_oldLCANewRecord)
            m_oldLCANewRecord(t);
        if (TField* version = t.FindField(QStringLiteral("VersionID")))
            version->SetAsInteger(m_versionNr);
        // The row belongs to the material the window shows.
        TField* material = t.FindField(QStringLiteral("BSTGUID"));
        const TField* guid = m_table.Active() ? m_table.FindField(QStringLiteral("GUID")) : nullptr;
        if (material && material->IsNull() && guid)
            material->SetAsString(guid->AsString());
    };
    connect(m_source, &TDataSource::dataChanged, this, [this](int) { UpdateDependentEdits(); });

    VersionChange(tcVersion->currentIndex());
    UpdateDependentEdits();
    if (m_table.Active())
        m_table.First();
    resize(1100, 700);
    RestoreFormPlacement(*this, kSection);
}

TfrmBaustoffDB::~TfrmBaustoffDB() { FormClose(); }

void TfrmBaustoffDB::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // FormActivate: the striped rows of the setting.
    const bool striped = Settings().Value(eixStriped).toBool();
    QPalette p = Grid->palette();
    p.setColor(QPalette::AlternateBase, striped ? QColor(0xF0, 0xFB, 0xFF) : QColor(Qt::white));
    Grid->setPalette(p);
    Grid->setAlternatingRowColors(true);
}

void TfrmBaustoffDB::VersionChange(int tabIndex)
{
    m_versionNr = LCAVersionNr(m_data.BSTLCAVersionTabelle, tabIndex);
    if (!m_lca.HasStore())
        return;
    if (m_lca.State() == dsEdit || m_lca.State() == dsInsert)
        TryDataAction([this] { m_lca.CheckBrowseMode(); });
    LCAVersionFiltern(m_lca, m_versionNr);
}

void TfrmBaustoffDB::ProzessGewaehlt(int prozess)
{
    TDBLookupComboBox* combo = prozess == 1 ? dblcbLCAUUID : dblcbLCAUUID2;
    const QVariant key = combo->KeyValue();
    if (key.isNull())
        return;
    TryDataAction([&] { QNGProzessGewaehlt(m_lca, prozess, key.toString(), m_data.QNGMaterialTabelle); });
}

void TfrmBaustoffDB::UpdateDependentEdits()
{
    EnableMaterialEdits(*this, BaustoffEingaben(m_table));
}

void TfrmBaustoffDB::MaterialAfterPost(TMemTable& table)
{
    // The module's own after-post first: it stamps the next post and goes back to the row.
    if (m_oldAfterPost)
        m_oldAfterPost(table);
    // The construction editor's material list reads the in-memory copy.
    TMemTable& copy = m_data.BSTLookup3;
    if (!copy.Active())
        return;
    copy.EmptyTable();
    copy.CopyRowsFrom(table, rsAllRows);
    copy.First();
    for (TMemTable* twin : {&m_data.BSTLookup4, &m_data.BSTLookup5})
        if (!twin->Active())
            twin->Open();
}

void TfrmBaustoffDB::SuchenClick()
{
    if (!m_table.Active())
        return;
    TfrmLexTree tree(this);
    tree.setWindowTitle(S("Baustoff"));
    tree.RootStrings = FensterTypRoots(m_data.BSTTypTabelle);
    tree.InputDataSet = &m_table;
    tree.RootFieldName = QStringLiteral("Kategorie");
    tree.SearchFieldName = QStringLiteral("Baustoff");
    tree.DisplayFieldName = QStringLiteral("Waermeleitfaehigkeit");
    tree.exec();
}

void TfrmBaustoffDB::KopierenClick()
{
    if (!m_table.Active() || (m_table.IsEmpty() && m_table.State() == dsBrowse))
        return;
    const QString name = m_table.FieldByName(QStringLiteral("Baustoff")).AsString() + QStringLiteral(" (Kopie)");
    if (TryDataAction([this] { m_data.DoubleRecord(&m_table, true, true); }))
        m_table.Locate(QStringLiteral("Baustoff"), name);
    else if (m_table.State() == dsInsert)
        m_table.Cancel();
}

void TfrmBaustoffDB::DruckenClick() { ShowPrintPreview(this, *Grid, S("Baustoff-Datenbank")); }

void TfrmBaustoffDB::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    // An edit still in the controls goes into its field first.
    for (TDBEdit* e : findChildren<TDBEdit*>())
        if (e->hasFocus())
            e->Commit();
    if (m_lca.Modified())
        TryDataAction([this] { m_lca.Post(); });
    if (m_table.Modified())
        TryDataAction([this] { m_table.Post(); });
    else if (m_table.State() == dsEdit || m_table.State() == dsInsert)
        m_table.Cancel();
    m_table.Events.BeforeInsert = m_oldBeforeInsert;
    m_table.Events.AfterPost = m_oldAfterPost;
    m_lca.Events.OnNewRecord = m_oldLCANewRecord;
    if (m_lca.HasStore()) {
        m_lca.SetFilterPredicate({});
    }
    Grid->SaveLayout(layoutPath());
    SaveFormPlacement(*this, kSection);
}

void TfrmBaustoffDB::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}
