#include "zones/ui/UserProfilesDB.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "zones/UserProfil.h"
#include "zones/ui/UserProfile.h"

#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TfrmUserProfilesDB::TfrmUserProfilesDB(QWidget* parent, TData& data)
    : TKatalogFenster(parent, data, data.NutzungTabelle, "frmUserProfilesDB", "Nutzungsprofile DIN V 18599")
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_layoutDatei = LayoutFile();
    m_suche = {S("Nutzungsprofil:"), S("Bezeichnung"), {}, {}, {}, {}};
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(S("tcProfile"));
    for (const char* caption : {"Eigene Profile", "DIN V 18599-10", "Alle Profile"})
        m_tabs->addTab(S(caption));
    layout->addWidget(m_tabs);

    auto* bar = new QHBoxLayout;
    TDBNavigator* navigator = NeuerNavigator("DBNavigator");
    bar->addWidget(navigator);
    QPushButton* search = Knopf("btnSuchen", "Suchen");
    QPushButton* copy = Knopf("btnKopieren", "Kopieren");
    bar->addWidget(search);
    bar->addWidget(copy);
    bar->addStretch();
    layout->addLayout(bar);

    auto* splitter = new QSplitter(this);
    TDBGrid* grid = NeueListe(splitter, "cxGridUserProfilesDBTableView", {{S("Bezeichnung"), S("Bezeichnung")}});
    const QColor striped = Settings().Bool(eixStriped) ? QColor(240, 251, 255) : QColor(Qt::white);
    grid->Model().SetRoleProvider([striped](const TRowRef&, int, int role) -> QVariant {
        if (role == Qt::BackgroundRole)
            return striped;
        return {};
    });
    auto* box = new QScrollArea(splitter);
    box->setWidgetResizable(true);
    auto* details = new QWidget(box);
    auto* form = new QFormLayout(details);
    AddProfileRows(form, &m_source, true);
    m_name = details->findChild<TDBEdit*>(S("dbedtBezeichnung"));
    box->setWidget(details);
    splitter->addWidget(grid);
    splitter->addWidget(box);
    layout->addWidget(splitter, 1);
    ListeWiederherstellen();

    // The window's rules join those of the catalogue until it closes.
    m_previous = m_table.Events;
    m_table.Events.BeforeInsert = [this](TMemTable& t) {
        if (m_previous.BeforeInsert)
            m_previous.BeforeInsert(t);
        t.SetFiltered(false);
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(0);
    };
    m_table.Events.AfterPost = [this](TMemTable& t) {
        if (m_previous.AfterPost)
            m_previous.AfterPost(t);
        t.SetFiltered(false);
        ApplyCatalogueTabFilter(t, m_tabs->currentIndex());
    };
    m_table.Events.AfterCancel = [this](TMemTable& t) {
        if (m_previous.AfterCancel)
            m_previous.AfterCancel(t);
        ApplyCatalogueTabFilter(t, m_tabs->currentIndex());
    };

    connect(m_tabs, &QTabBar::currentChanged, this, &TfrmUserProfilesDB::tabChanged);
    connect(&m_source, &TDataSource::dataChanged, this, &TfrmUserProfilesDB::fieldChanged);
    connect(navigator, &TDBNavigator::buttonClicked, this, [this] { focusName(); });
    connect(search, &QPushButton::clicked, this, &TfrmUserProfilesDB::btnSuchenClick);
    connect(copy, &QPushButton::clicked, this, &TfrmUserProfilesDB::btnKopierenClick);
    ApplyCatalogueTabFilter(m_table, 0);
    resize(900, 600);
}

TfrmUserProfilesDB::~TfrmUserProfilesDB() { FormClose(); }

QString TfrmUserProfilesDB::LayoutFile() { return AppPaths().UserConfigPath + S("dbnutzung.ini"); }

void TfrmUserProfilesDB::tabChanged(int tab)
{
    TryDataAction([&] {
        m_table.CheckBrowseMode();
        ApplyCatalogueTabFilter(m_table, tab);
    });
}

void TfrmUserProfilesDB::fieldChanged(int field)
{
    if (field < 0 || (field != m_table.FieldIndex(S("UPBeginNutz")) && field != m_table.FieldIndex(S("UPEndNutz"))))
        return;
    // A split that cannot be computed leaves the hours as they are.
    try {
        WriteDayNightSplit(m_table);
    } catch (...) {
    }
}

void TfrmUserProfilesDB::focusName()
{
    if (m_name)
        m_name->setFocus();
}

void TfrmUserProfilesDB::btnKopierenClick()
{
    if (!m_table.IsEmpty())
        KopieAnlegen(true, true, S("Bezeichnung"));
}

void TfrmUserProfilesDB::Loslassen()
{
    m_table.Events = m_previous;
    TryDataAction([&] {
        m_table.SetFiltered(false);
        if (m_table.Modified())
            m_table.Post();
        else
            m_table.CheckBrowseMode();
    });
}
