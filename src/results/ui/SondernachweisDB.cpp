#include "results/ui/SondernachweisDB.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBNavigator.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/ui/LexSuch.h"

#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

TDBEdit* Edit(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* name,
              int decimals = -1)
{
    auto* edit = new TDBEdit(form->parentWidget());
    edit->setObjectName(S(name));
    edit->Bind(source, S(field));
    if (decimals >= 0)
        edit->SetDecimals(decimals);
    form->addRow(S(caption), edit);
    return edit;
}

TDBCheckBox* Check(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* name)
{
    auto* box = new TDBCheckBox(S(caption), form->parentWidget());
    box->setObjectName(S(name));
    box->Bind(source, S(field));
    form->addRow(box);
    return box;
}

}  // namespace

TfrmSondernachweisDB::TfrmSondernachweisDB(QWidget* parent, TData& data)
    : QWidget(parent, Qt::Window), m_data(data), m_table(data.SondernachweisTabelle), m_source(&data.SondernachweisTabelle)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(S("frmSondernachweisDB"));
    setWindowTitle(S("Sondernachweise"));
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    m_navigator = new TDBNavigator(this);
    m_navigator->setObjectName(S("DBNavigator1"));
    m_navigator->SetDataSource(&m_source);
    for (auto b : {TDBNavigator::nbFirst, TDBNavigator::nbPrior, TDBNavigator::nbNext, TDBNavigator::nbLast})
        if (QToolButton* button = m_navigator->Button(b))
            button->setVisible(false);
    bar->addWidget(m_navigator);
    auto* search = new QPushButton(S("Suchen"), this);
    search->setObjectName(S("btnSuchen"));
    search->setToolTip(S("Sondernachweis in der Datenbank suchen"));
    bar->addWidget(search);
    bar->addStretch();
    layout->addLayout(bar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* details = new QWidget(splitter);
    auto* form = new QFormLayout(details);
    Edit(form, &m_source, "Bezeichnung", "Bezeichnung", "dbedtBezeichnung");
    auto* dateRow = new QWidget(details);
    auto* dl = new QHBoxLayout(dateRow);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* date = new TDBEdit(dateRow);
    date->setObjectName(S("dbdeDatum"));
    date->Bind(&m_source, S("Date"));
    auto* today = new QToolButton(dateRow);
    today->setObjectName(S("btnHeute"));
    today->setText(S("Heute"));
    dl->addWidget(date, 1);
    dl->addWidget(today);
    form->addRow(S("Datum"), dateRow);
    auto* comment = new TDBMemo(details);
    comment->setObjectName(S("dbmComment"));
    comment->Bind(&m_source, S("Comment"));
    comment->setMaximumHeight(60);
    form->addRow(S("Kommentar"), comment);
    auto* noEnEV = Check(form, &m_source, "SonderNoEnEV", "öffentlich-rechtlichen Nachweis nicht führen (z. B. KfW Denkmal)",
                         "dbcbSonderNoEnEV");
    noEnEV->setToolTip(S("Für den Sondernachweis wird der GEG/EnEV-Nachweis nicht vorausgesetzt"));
    Check(form, &m_source, "SonderHt", "Begrenzung Ht'", "dbcbSonderHt");
    Edit(form, &m_source, "SonderHtMax", "Maximalwert absolut [W/m²K]", "dbedtSonderHtMax", 2);
    Edit(form, &m_source, "SonderHtEnEV", "max. Anteil an Referenzgebäude [%]", "dbedtSonderHtEnEV");
    Check(form, &m_source, "SonderHtRef", "mit Ht' Referenzgebäude vergleichen", "dbcbSonderHtRef");
    Check(form, &m_source, "SonderQp", "Begrenzung Qp\"", "dbcbSonderQp");
    Edit(form, &m_source, "SonderQpMax", "Maximalwert absolut [kWh/m²a]", "dbedtSonderQpMax", 1);
    Edit(form, &m_source, "SonderQpEnEV", "max. Anteil an Referenzgebäude [%]", "dbedtSonderQpEnEV");
    Check(form, &m_source, "SonderUmean", "Begrenzung der mittleren U-Werte (nur NWG)", "dbcbSonderUmean");
    auto* grid = new QWidget(details);
    auto* gl = new QGridLayout(grid);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->addWidget(new QLabel(S("Zonen >= 19°C"), grid), 0, 1);
    gl->addWidget(new QLabel(S("Zonen < 19°C"), grid), 0, 2);
    const char* const rows[] = {"opake Bauteile", "transparente Bauteile", "Vorhangfassaden", "Lichtband, Lichtkuppel"};
    for (int r = 0; r < 4; ++r) {
        gl->addWidget(new QLabel(S(rows[r]), grid), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            const int k = r + 1 + 4 * c;
            auto* edit = new TDBEdit(grid);
            edit->setObjectName(QStringLiteral("dbedtSonderU%1").arg(k));
            edit->Bind(&m_source, QStringLiteral("SonderU%1").arg(k));
            edit->SetDecimals(2);
            gl->addWidget(edit, r + 1, c + 1);
        }
    }
    form->addRow(grid);
    m_typ = Check(form, &m_source, "Typ", "Sondernachweis ist für ein Effizienzhaus", "dbcbTyp");
    m_typ->SetValues(1, 0);
    m_update = Check(form, &m_source, "Update", "Update sperren", "DBCheckBox10");
    m_update->SetValues(1, 0);
    m_update->setToolTip(S("Sondernachweis wird bei einem Internet-Update nicht aktualisiert\n(eigene Änderungen bleiben erhalten)"));

    auto* listBox = new QWidget(splitter);
    auto* ll = new QVBoxLayout(listBox);
    ll->setContentsMargins(0, 0, 0, 0);
    m_grid = new TDBGrid(listBox);
    m_grid->setObjectName(S("cxGridSondernachweisDBTableView"));
    m_grid->SetDataSource(&m_source);
    m_grid->SetColumns({{S("Bezeichnung"), S("Sondernachweis")},
                        {S("Typ"), S("EH")},
                        {S("SonderHt"), S("Ht'")},
                        {S("SonderQp"), S("Qp\"")},
                        {S("SonderNoEnEV"), S("kein ÖN")},
                        {S("SonderUmean"), S("mittl. U-Wert")}});
    m_grid->SetReadOnly(true);
    m_grid->setAlternatingRowColors(true);
    ll->addWidget(m_grid, 1);
    m_footer = new QLabel(listBox);
    m_footer->setObjectName(S("lblFooter"));
    ll->addWidget(m_footer);
    splitter->addWidget(details);
    splitter->addWidget(listBox);
    splitter->setStretchFactor(1, 1);
    m_grid->setColumnWidth(0, 240);
    layout->addWidget(splitter, 1);

    // A missing or unreadable layout file leaves the list as it is.
    m_grid->RestoreLayout(LayoutFile());
    RestoreFormPlacement(*this, S("SondernachweisDB"));

    connect(search, &QPushButton::clicked, this, &TfrmSondernachweisDB::btnSuchenClick);
    connect(today, &QToolButton::clicked, this, [this] {
        TryDataAction([this] {
            if (m_table.State() != dsEdit && m_table.State() != dsInsert)
                m_table.Edit();
            m_table.FieldByName(S("Date")).SetAsDate(m_data.Heute ? m_data.Heute() : QDate::currentDate());
        });
    });
    // The two boxes post at once; "Update sperren" stores what the user chose.
    connect(m_typ, &QCheckBox::clicked, this, [this] { TryDataAction([this] { m_table.Post(); }); });
    connect(m_update, &QCheckBox::clicked, this, &TfrmSondernachweisDB::DBCheckBox10Click);
    connect(&m_source, &TDataSource::dataSetChanged, this, &TfrmSondernachweisDB::updateFooter);
    connect(&m_source, &TDataSource::stateChanged, this, &TfrmSondernachweisDB::updateFooter);
    updateFooter();
    resize(700, 800);
}

TfrmSondernachweisDB::~TfrmSondernachweisDB() = default;

QString TfrmSondernachweisDB::LayoutFile() { return AppPaths().UserConfigPath + S("dbsondernachweis.dat"); }

void TfrmSondernachweisDB::updateFooter()
{
    const int n = m_table.Active() ? m_table.RecordCount() : 0;
    m_footer->setText(n == 0 ? S("<Keine Sondernachweise vorhanden>") : QString::number(n) + S(" Sondernachweise"));
}

void TfrmSondernachweisDB::btnSuchenClick()
{
    TfrmLexSuch search(this);
    search.LexikonTabelle = &m_table;
    search.LexikonFeld = S("Bezeichnung");
    search.EintragLabel->setText(S("Sondernachweis:"));
    search.exec();
}

void TfrmSondernachweisDB::DBCheckBox10Click()
{
    TryDataAction([this] {
        if (m_table.State() != dsEdit && m_table.State() != dsInsert)
            return;
        m_data.DetachBeforePost(m_table);
        m_table.Post();
    });
}

void TfrmSondernachweisDB::FormDeactivate()
{
    TryDataAction([this] {
        if (m_table.State() == dsEdit || m_table.State() == dsInsert)
            m_table.Post();
    });
}

void TfrmSondernachweisDB::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
    QWidget::changeEvent(event);
}

void TfrmSondernachweisDB::closeEvent(QCloseEvent* event)
{
    FormDeactivate();
    m_grid->SaveLayout(LayoutFile());
    SaveFormPlacement(*this, S("SondernachweisDB"));
    QWidget::closeEvent(event);
}
