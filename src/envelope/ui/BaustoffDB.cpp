#include "envelope/ui/BaustoffDB.h"

#include "envelope/Fenster.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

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
    : TKatalogFenster(owner, data, data.BSTTabelle, "frmBaustoffDB", "Baustoffe"), m_lca(data.BSTLCATabelle)
{
    m_layoutDatei = AppPaths().UserConfigPath + QStringLiteral("dbbaustoff.ini");
    m_abschnitt = QStringLiteral("BaustoffDB");
    m_druckTitel = S("Baustoff-Datenbank");
    m_lcaSource = new TDataSource(&m_lca, this);
    m_qngSource = new TDataSource(&m_data.QNGMaterialTabelle, this);
    const TMemTable& types = m_data.BSTTypTabelle;
    m_suche = {S("Baustoff"), QStringLiteral("Baustoff"), [&types] { return FensterTypRoots(types); },
               QStringLiteral("Kategorie"), QStringLiteral("Waermeleitfaehigkeit"), QString()};

    TGridColumn kategorie(QStringLiteral("Kategorie"), QStringLiteral("Kategorie"), -1, false);
    kategorie.itemSource = [&types] { return TypItems(types); };
    TGridColumn typ(QStringLiteral("Typ"), QStringLiteral("Typ"), -1, false);
    typ.items = {{0, S("eigener Baustoff")}, {1, S("QIV (alt)")}, {2, S("QIV (2023)")}};
    TDBGrid* grid = NeueListe(this, "Grid", {TGridColumn(QStringLiteral("Baustoff"), QStringLiteral("Baustoff"), -1, false),
                                             TGridColumn(QStringLiteral("Abkuerzung"), S("Abkürzung"), -1, false),
                                             TGridColumn(QStringLiteral("Waermeleitfaehigkeit"), S("λ [W/(m*K)]"), -1, false),
                                             TGridColumn(QStringLiteral("Dichte"), S("ρ [kg/m³]"), -1, false), kategorie,
                                             TGridColumn(QStringLiteral("ThermRelevant"), S("nicht rel."), -1, false),
                                             TGridColumn(QStringLiteral("IsImported"), S("Import"), -1, false), typ});
    ListeWiederherstellen();

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    auto edit = [this, form](const char* field, const char* caption, const char* hint = "") {
        TDBEdit* e = Feld(form, field, caption);
        e->setToolTip(S(hint));
        return e;
    };
    auto check = [this, form](const char* field, const char* caption, const char* name) {
        TDBCheckBox* box = Schalter(form, field, caption, name);
        connect(box, &QCheckBox::clicked, this, &TfrmBaustoffDB::UpdateDependentEdits);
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
    Auswahl(form, "Kategorie", "&Kategorie", "dbcbKategorie", TypItems(types));
    edit("Beschreibung", "Be&schreibung");
    QVector<QPair<QVariant, QString>> hatches;
    for (int i = 0; i <= 8; ++i)
        hatches.append({i, QString::number(i)});
    Auswahl(form, "Schraffur", "Schra&ffur", "dbcbSchraffur", hatches);
    QVector<QPair<QVariant, QString>> norms;
    {
        const TMemTable& normTable = m_data.BSTNormTabelle;
        const int nr = normTable.FieldIndex(QStringLiteral("Nr")), name = normTable.FieldIndex(QStringLiteral("Norm"));
        if (normTable.HasStore() && nr >= 0 && name >= 0)
            for (const TRowRef& r : normTable.Rows(rsAllRows))
                norms.append({r.AsInteger(nr), r.AsString(name)});
    }
    Auswahl(form, "Norm", "&Norm", "dbcbNorm", norms);
    edit("Color", "Farbe");
    edit("Dicke", "&Dicke [mm]", "Standard-Dicke des Baustoffes in Bauteilen\r\n(optional)");
    check("ThermRelevant", "Baustoff thermisch nicht relevant", "dbcbThermRelevant");
    check("NoLCAData", "keine LCA Daten erforderlich", "dbcbNoLCAData");
    check("IsImported", "Baustoff aus Projekt importiert", "dbcbIsImported");
    Auswahl(form, "Typ", "Typ", "dbcbTyp", {{0, S("eigener Baustoff")}, {1, S("QIV (alt)")}, {2, S("QIV (2023)")}});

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
    split->addWidget(grid);
    split->addWidget(right);
    split->setStretchFactor(0, 2);

    btnSuchen = Knopf("btnSuchen", "Suchen");
    btnKopieren = Knopf("btnKopieren", "Kopieren");
    btnDrucken = Knopf("btnDrucken", "Drucken");
    btnSchliessen = Knopf("btnSchliessen", "Schließen");
    connect(btnSuchen, &QPushButton::clicked, this, &TfrmBaustoffDB::btnSuchenClick);
    connect(btnKopieren, &QPushButton::clicked, this, &TfrmBaustoffDB::KopierenClick);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmBaustoffDB::btnDruckenClick);
    connect(btnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    TDBNavigator* navigator = NeuerNavigator("DBNavigator");
    connect(navigator, &TDBNavigator::buttonClicked, this, [this](int, int) { dbedtBaustoff->setFocus(); });
    auto* bar = new QHBoxLayout;
    bar->addWidget(navigator);
    for (QPushButton* b : {btnSuchen, btnKopieren, btnDrucken})
        bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(btnSchliessen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(bar);

    // The catalogue tables' handlers while the window is open.
    FokusBeimEinfuegen(dbedtBaustoff);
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
    connect(&m_source, &TDataSource::dataChanged, this, [this](int) { UpdateDependentEdits(); });

    VersionChange(tcVersion->currentIndex());
    UpdateDependentEdits();
    if (m_table.Active())
        m_table.First();
    PlatzWiederherstellen(1100, 700);
}

TfrmBaustoffDB::~TfrmBaustoffDB() { FormClose(); }

void TfrmBaustoffDB::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // FormActivate: the striped rows of the setting.
    const bool striped = Settings().Value(eixStriped).toBool();
    QPalette p = Grid()->palette();
    p.setColor(QPalette::AlternateBase, striped ? QColor(0xF0, 0xFB, 0xFF) : QColor(Qt::white));
    Grid()->setPalette(p);
    Grid()->setAlternatingRowColors(true);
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

void TfrmBaustoffDB::KopierenClick()
{
    if (!m_table.Active() || (m_table.IsEmpty() && m_table.State() == dsBrowse))
        return;
    KopieAnlegen(true, true, QStringLiteral("Baustoff"));
}

void TfrmBaustoffDB::AenderungenUebernehmen()
{
    // An edit still in the controls goes into its field first.
    for (TDBEdit* e : findChildren<TDBEdit*>())
        if (e->hasFocus())
            e->Commit();
    if (m_lca.Modified())
        TryDataAction([this] { m_lca.Post(); });
    if (m_table.Modified())
        TryDataAction([this] { m_table.Post(); });
    else if (Bearbeitet())
        m_table.Cancel();
}

void TfrmBaustoffDB::Loslassen()
{
    m_table.Events.AfterPost = m_oldAfterPost;
    m_lca.Events.OnNewRecord = m_oldLCANewRecord;
    if (m_lca.HasStore())
        m_lca.SetFilterPredicate({});
}
