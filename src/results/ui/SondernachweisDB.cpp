#include "results/ui/SondernachweisDB.h"

#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TfrmSondernachweisDB::TfrmSondernachweisDB(QWidget* parent, TData& data)
    : TKatalogFenster(parent, data, data.SondernachweisTabelle, "frmSondernachweisDB", "Sondernachweise")
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_layoutDatei = LayoutFile();
    m_abschnitt = QStringLiteral("SondernachweisDB");
    m_suche = {S("Sondernachweis:"), QStringLiteral("Bezeichnung"), {}, {}, {}, {}};
    m_postenBeimVerlassen = true;
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(NeuerNavigator("DBNavigator1", {TDBNavigator::nbFirst, TDBNavigator::nbPrior, TDBNavigator::nbNext,
                                                   TDBNavigator::nbLast}));
    QPushButton* search = Knopf("btnSuchen", "Suchen");
    search->setToolTip(S("Sondernachweis in der Datenbank suchen"));
    bar->addWidget(search);
    bar->addStretch();
    layout->addLayout(bar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* details = new QWidget(splitter);
    auto* form = new QFormLayout(details);
    Feld(form, "Bezeichnung", "Bezeichnung", "dbedtBezeichnung");
    auto* dateRow = new QWidget(details);
    auto* dl = new QHBoxLayout(dateRow);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(NeuesFeld(dateRow, "Date", "dbdeDatum"), 1);
    auto* today = new QToolButton(dateRow);
    today->setObjectName(S("btnHeute"));
    today->setText(S("Heute"));
    dl->addWidget(today);
    form->addRow(S("Datum"), dateRow);
    Notiz(form, "Comment", "Kommentar", "dbmComment")->setMaximumHeight(60);
    Schalter(form, "SonderNoEnEV", "öffentlich-rechtlichen Nachweis nicht führen (z. B. KfW Denkmal)", "dbcbSonderNoEnEV")
        ->setToolTip(S("Für den Sondernachweis wird der GEG/EnEV-Nachweis nicht vorausgesetzt"));
    Schalter(form, "SonderHt", "Begrenzung Ht'", "dbcbSonderHt");
    Feld(form, "SonderHtMax", "Maximalwert absolut [W/m²K]", "dbedtSonderHtMax", 2);
    Feld(form, "SonderHtEnEV", "max. Anteil an Referenzgebäude [%]", "dbedtSonderHtEnEV");
    Schalter(form, "SonderHtRef", "mit Ht' Referenzgebäude vergleichen", "dbcbSonderHtRef");
    Schalter(form, "SonderQp", "Begrenzung Qp\"", "dbcbSonderQp");
    Feld(form, "SonderQpMax", "Maximalwert absolut [kWh/m²a]", "dbedtSonderQpMax", 1);
    Feld(form, "SonderQpEnEV", "max. Anteil an Referenzgebäude [%]", "dbedtSonderQpEnEV");
    Schalter(form, "SonderUmean", "Begrenzung der mittleren U-Werte (nur NWG)", "dbcbSonderUmean");
    auto* grid = new QWidget(details);
    auto* gl = new QGridLayout(grid);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->addWidget(new QLabel(S("Zonen >= 19°C"), grid), 0, 1);
    gl->addWidget(new QLabel(S("Zonen < 19°C"), grid), 0, 2);
    const char* const rows[] = {"opake Bauteile", "transparente Bauteile", "Vorhangfassaden", "Lichtband, Lichtkuppel"};
    for (int r = 0; r < 4; ++r) {
        gl->addWidget(new QLabel(S(rows[r]), grid), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            const QByteArray field = QStringLiteral("SonderU%1").arg(r + 1 + 4 * c).toUtf8();
            TDBEdit* edit = NeuesFeld(grid, field.constData());
            edit->SetDecimals(2);
            gl->addWidget(edit, r + 1, c + 1);
        }
    }
    form->addRow(grid);
    TDBCheckBox* typ = Schalter(form, "Typ", "Sondernachweis ist für ein Effizienzhaus", "dbcbTyp");
    typ->SetValues(1, 0);
    TDBCheckBox* update = NeueUpdateSperre(details, "DBCheckBox10");
    update->setToolTip(S("Sondernachweis wird bei einem Internet-Update nicht aktualisiert\n(eigene Änderungen bleiben erhalten)"));
    form->addRow(update);

    auto* listBox = new QWidget(splitter);
    auto* ll = new QVBoxLayout(listBox);
    ll->setContentsMargins(0, 0, 0, 0);
    TDBGrid* list = NeueListe(listBox, "cxGridSondernachweisDBTableView",
                              {{S("Bezeichnung"), S("Sondernachweis")},
                               {S("Typ"), S("EH")},
                               {S("SonderHt"), S("Ht'")},
                               {S("SonderQp"), S("Qp\"")},
                               {S("SonderNoEnEV"), S("kein ÖN")},
                               {S("SonderUmean"), S("mittl. U-Wert")}});
    list->setAlternatingRowColors(true);
    ll->addWidget(list, 1);
    ll->addWidget(NeueFusszeile(listBox, "lblFooter", [](int n) {
        return n == 0 ? S("<Keine Sondernachweise vorhanden>") : QString::number(n) + S(" Sondernachweise");
    }));
    splitter->addWidget(details);
    splitter->addWidget(listBox);
    splitter->setStretchFactor(1, 1);
    list->setColumnWidth(0, 240);
    layout->addWidget(splitter, 1);
    ListeWiederherstellen();

    connect(search, &QPushButton::clicked, this, &TfrmSondernachweisDB::btnSuchenClick);
    connect(today, &QToolButton::clicked, this, [this] {
        TryDataAction([this] {
            if (!Bearbeitet())
                m_table.Edit();
            m_table.FieldByName(S("Date")).SetAsDate(m_data.Heute ? m_data.Heute() : QDate::currentDate());
        });
    });
    // The box posts at once; "Update sperren" stores what the user chose.
    connect(typ, &QCheckBox::clicked, this, [this] { TryDataAction([this] { m_table.Post(); }); });
    PlatzWiederherstellen(700, 800);
}

QString TfrmSondernachweisDB::LayoutFile() { return AppPaths().UserConfigPath + S("dbsondernachweis.dat"); }
