#include "results/ui/Tarife.h"

#include "model/Rechenstand.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Numbers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "results/Tarife.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// "#0.##": at most two decimals, no trailing zeros.
QString Kurz(double value)
{
    QString text = FormatFloat(value, 2);
    const QChar sep = text.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
    if (text.contains(sep)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(sep))
            text.chop(1);
    }
    return text;
}

struct TBrennstoff {
    const char* Beschriftung;
    const char* Preis;
    const char* Steigerung;
    const char* Grundpreis;  // nullptr: none
    int Nr;                  // the carrier number, the price edit's tag
};

constexpr TBrennstoff Brennstoffe[] = {
    {"Erdgas H [kWh Hs]", "TGas", "PGas", "GGrundpreis", 2},
    {"Erdgas L [kWh Hs]", "TGasL", "PGasL", "GLGrundpreis", 13},
    {"leichtes Heizöl EL [l]", "TOel", "POel", nullptr, 1},
    {"schweres Heizöl [kg]", "TOelS", "POelS", nullptr, 15},
    {"Flüssiggas [l]", "TFGas", "PFGas", "FGGrundpreis", 3},
    {"Koks/Steinkohle [kg]", "TKoks", "PKoks", nullptr, 4},
    {"Braunk.[kg]", "TBraunkohle", "PBraunkohle", nullptr, 5},
    {"Stückholz [m³]", "THolz", "PHolz", nullptr, 11},
    {"Pellets [kg]", "TPellets", "PPellets", nullptr, 12},
    {"Hackschnitzel [SRm]", "TSchnitzel", "PSchnitzel", nullptr, 16},
    {"Bio-Gas [m³]", "TBiomass", "PBiomass", "BGGrundpreis", 18},
    {"Bio-Öl [l]", "TBiooel", "PBiooel", nullptr, 19},
    {"Bio-Flüssiggas [l]", "TBioFGas", "PBioFGas", nullptr, 20},
};

TDBEdit* Feld(QWidget* parent, TDataSource* source, const char* field)
{
    auto* e = new TDBEdit(parent);
    e->setObjectName(S(field) + QStringLiteral("DBEdit"));
    e->SetDataSource(source);
    e->SetDataField(S(field));
    return e;
}

}  // namespace

TfrmTarife::TfrmTarife(QWidget* owner, TMemTable& projekt, const TOekoDaten& oeko, TData* catalogue)
    : QDialog(owner), m_projekt(projekt), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("frmTarife"));
    setWindowTitle(S("Energieträger - Daten"));
    m_source = new TDataSource(&projekt, this);
    WaehleTarif = [](TfrmTarife& self, TData& data) {
        TfrmTarifDB db(&self, data, TfrmTarifDB::mdAuswahl);
        return db.exec() == QDialog::Accepted;
    };

    auto* fossil = new QGroupBox(S("fossile und regenerative Energieträger"), this);
    auto* fg = new QGridLayout(fossil);
    fg->addWidget(new QLabel(S("Energiepreis\n[€/E]"), fossil), 0, 1);
    fg->addWidget(new QLabel(S("Preissteigerung\n[%]"), fossil), 0, 2);
    fg->addWidget(new QLabel(S("Grundpreis\n[€/a]"), fossil), 0, 3);
    const TEnergietraegerFeld& etr = Energietraeger();
    int row = 1;
    for (const TBrennstoff& b : Brennstoffe) {
        fg->addWidget(new QLabel(S(b.Beschriftung), fossil), row, 0);
        TDBEdit* preis = Feld(fossil, m_source, b.Preis);
        preis->setProperty("Tag", b.Nr);
        // The hint names the carrier's calorific values and its CO2 factor of the last calculation.
        const TEnergietraeger& e = etr[std::size_t(b.Nr)];
        preis->setToolTip(S(b.Beschriftung) + QLatin1Char('\n') +
                          S("Heizwert %1 kWh/%2").arg(FormatFloat(e.Hi, 1), e.Einheit) + QLatin1Char('\n') +
                          S("Brennwert %1 kWh/%2").arg(FormatFloat(e.fHsHi * e.Hi, 1), e.Einheit) + QLatin1Char('\n') +
                          S("CO2-Faktor %1 g/kWh").arg(FormatFloat(oeko.ETRCO2Faktor[std::size_t(b.Nr)], 0)));
        fg->addWidget(preis, row, 1);
        fg->addWidget(Feld(fossil, m_source, b.Steigerung), row, 2);
        if (b.Grundpreis)
            fg->addWidget(Feld(fossil, m_source, b.Grundpreis), row, 3);
        ++row;
    }

    auto* strom = new QGroupBox(S("Strom"), this);
    auto* sg = new QGridLayout(strom);
    sg->addWidget(new QLabel(S("NT"), strom), 0, 1);
    sg->addWidget(new QLabel(S("HT"), strom), 0, 2);
    const struct { const char* caption; const char* nt; const char* ht; } stromZeilen[] = {
        {"Grundpreis [€/a]", "SGrundpNT", "SGrundpHT"},
        {"Leistungsp. [€/a]", "SLeistungspNT", "SLeistungspHT"},
        {"Arbeitsp. [€/kWh]", "SArbeitspNT", "SArbeitspHT"},
    };
    row = 1;
    for (const auto& z : stromZeilen) {
        sg->addWidget(new QLabel(S(z.caption), strom), row, 0);
        sg->addWidget(Feld(strom, m_source, z.nt), row, 1);
        sg->addWidget(Feld(strom, m_source, z.ht), row, 2);
        ++row;
    }
    sg->addWidget(new QLabel(S("Preissteigerung [%]"), strom), row, 0);
    sg->addWidget(Feld(strom, m_source, "PStrom"), row++, 1);
    sg->addWidget(new QLabel(S("Gewichtung NT/HT"), strom), row, 0);
    GewichtungNTDBEdit = Feld(strom, m_source, "SGewichtung");
    GewichtungNTDBEdit->setObjectName(QStringLiteral("GewichtungNTDBEdit"));
    GewichtungHTEdit = new QLineEdit(strom);
    GewichtungHTEdit->setObjectName(QStringLiteral("GewichtungHTEdit"));
    GewichtungHTEdit->setReadOnly(true);
    sg->addWidget(GewichtungNTDBEdit, row, 1);
    sg->addWidget(GewichtungHTEdit, row++, 2);
    GewichtungScrollBar = new QScrollBar(Qt::Horizontal, strom);
    GewichtungScrollBar->setObjectName(QStringLiteral("GewichtungScrollBar"));
    GewichtungScrollBar->setRange(0, 100);
    sg->addWidget(GewichtungScrollBar, row++, 1, 1, 2);
    sg->addWidget(new QLabel(S("Sondertarif Erzeuger"), strom), row, 0);
    sg->addWidget(Feld(strom, m_source, "SonderStrom"), row++, 1);
    sg->addWidget(new QLabel(S("Einspeisevergütung PV [€/kWh]"), strom), row, 0);
    sg->addWidget(Feld(strom, m_source, "SEinspeiseV"), row++, 1);
    connect(GewichtungScrollBar, &QScrollBar::valueChanged, this, &TfrmTarife::GewichtungScrollBarChange);
    connect(GewichtungNTDBEdit, &QLineEdit::editingFinished, this, &TfrmTarife::GewichtungExit);

    auto* kwk = new QGroupBox(S("Heizkraftwerk / Kraft-Wärme-Kopplung"), this);
    auto* kf = new QFormLayout(kwk);
    kf->addRow(S("Grundpreis [€/a]"), Feld(kwk, m_source, "FGrundpreis"));
    kf->addRow(S("Arbeitspreis [€/kWh]"), Feld(kwk, m_source, "FArbeitspreis"));
    kf->addRow(S("Preissteigerung [%]"), Feld(kwk, m_source, "PFern"));

    auto* ermittlung = new TDBComboBox(this);
    ermittlung->setObjectName(QStringLiteral("dbcbArbeitspreisErmittlung"));
    ermittlung->AddItem(S("keine Angabe"), 0);
    ermittlung->AddItem(S("Die Energiepreise wurden aus Abrechnungen des derzeitigen Energieversorgers übernommen"), 1);
    ermittlung->AddItem(S("Die Energiepreise wurden aus Vergleichsportalen entnommen"), 2);
    ermittlung->AddItem(S("Die Energiepreise wurden frei gewählt und mit dem Beratungsempfänger abgestimmt"), 3);
    ermittlung->Bind(m_source, QStringLiteral("ArbeitspreisErmittlung"));

    HoleWerteEnergieBitBtn = new QPushButton(S(" Werte aus &Datenbank holen"), this);
    HoleWerteEnergieBitBtn->setObjectName(QStringLiteral("HoleWerteEnergieBitBtn"));
    connect(HoleWerteEnergieBitBtn, &QPushButton::clicked, this, &TfrmTarife::HoleWerteEnergieBitBtnClick);
    btnOK = new QPushButton(S("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(strom);
    rechts->addWidget(kwk);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(fossil);
    oben->addLayout(rechts);
    auto* erm = new QFormLayout;
    erm->addRow(S("Ermittlung der Energietarife (Angabe für iSFP)"), ermittlung);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(HoleWerteEnergieBitBtn);
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(erm);
    layout->addLayout(knoepfe);
}

TfrmTarife::~TfrmTarife()
{
    // The edits write what they hold before the source goes.
    for (TDBEdit* e : findChildren<TDBEdit*>())
        e->Commit();
    m_source->SetDataSet(nullptr);
}

void TfrmTarife::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const TField* w = m_projekt.FindField(QStringLiteral("SGewichtung"));
    const QSignalBlocker block(GewichtungScrollBar);
    GewichtungScrollBar->setValue(GewichtungPosition(w ? w->AsFloat() : 0.0));
    GewichtungHTEdit->setText(Kurz(GewichtungScrollBar->value() / 100.0));
}

void TfrmTarife::GewichtungScrollBarChange(int position)
{
    const double nt = 1.0 - position / 100.0;
    TryDataAction([&] {
        if (m_projekt.State() == dsBrowse)
            m_projekt.Edit();
        m_projekt.FieldByName(QStringLiteral("SGewichtung")).SetAsFloat(nt);
    });
    GewichtungNTDBEdit->setText(Kurz(nt));
    GewichtungHTEdit->setText(Kurz(position / 100.0));
}

void TfrmTarife::GewichtungExit()
{
    double w = 0;
    if (!TryStrToFloat(GewichtungNTDBEdit->text(), w))
        return;  // not a number: the scroll bar stays
    const QSignalBlocker block(GewichtungScrollBar);
    GewichtungScrollBar->setValue(GewichtungPosition(w));
    GewichtungHTEdit->setText(Kurz(GewichtungScrollBar->value() / 100.0));
}

void TfrmTarife::HoleWerteEnergieBitBtnClick()
{
    if (!m_catalogue || !WaehleTarif || !WaehleTarif(*this, *m_catalogue))
        return;
    TryDataAction([&] {
        if (m_projekt.State() != dsEdit && m_projekt.State() != dsInsert)
            m_projekt.Edit();
        KopiereTarif(m_catalogue->TarifTabelle, m_projekt);
    });
}

// --- The tariff catalogue --------------------------------------------------------------------

TfrmTarifDB::TfrmTarifDB(QWidget* owner, TData& data, TMode mode)
    : TKatalogFenster(owner, data, data.TarifTabelle, "frmTarifDB",
                      mode == mdKatalog ? "Datenbank Energietarife" : "Energietarife übernehmen"),
      Mode(mode)
{
    m_layoutDatei = AppPaths().UserConfigPath + QStringLiteral("dbtarif.dat");
    m_abschnitt = QStringLiteral("TarifDB");
    m_suche = {S("Energietarife:"), QStringLiteral("Bezeichnung"), {}, {}, {}, {}};
    if (Mode == mdAuswahl)
        setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    m_readOnlyBefore = m_table.ReadOnly();
    m_table.SetReadOnly(Mode == mdAuswahl);

    TDBGrid* grid = NeueListe(this, "Grid", {TGridColumn(QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"), -1, false),
                                             TGridColumn(QStringLiteral("Datum"), S("Gültigkeitsdatum"), -1, false)});
    ListeWiederherstellen();

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    // The edits are named as those of the project's prices ("<field>DBEdit").
    const auto feld = [this, detail](const char* field) { return ::Feld(detail, &m_source, field); };
    dbedtBezeichnung = feld("Bezeichnung");
    dbedtBezeichnung->setObjectName(QStringLiteral("dbedtBezeichnung"));
    form->addRow(S("Bezeichnung"), dbedtBezeichnung);
    form->addRow(S("Gültigkeitsdatum"), feld("Datum"));
    for (const TBrennstoff& b : Brennstoffe) {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(feld(b.Preis));
        zeile->addWidget(feld(b.Steigerung));
        if (b.Grundpreis)
            zeile->addWidget(feld(b.Grundpreis));
        form->addRow(S(b.Beschriftung), zeile);
    }
    for (const auto& [caption, nt, ht] : {std::tuple{"Strom Grundpreis [€/a]", "SGrundpNT", "SGrundpHT"},
                                          std::tuple{"Strom Leistungsp. [€/a]", "SLeistungspNT", "SLeistungspHT"},
                                          std::tuple{"Strom Arbeitsp. [€/kWh]", "SArbeitspNT", "SArbeitspHT"}}) {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(feld(nt));
        zeile->addWidget(feld(ht));
        form->addRow(S(caption), zeile);
    }
    form->addRow(S("Strom Preissteigerung [%]"), feld("PStrom"));
    form->addRow(S("Fernwärme Grundpreis [€/a]"), feld("FGrundpreis"));
    form->addRow(S("Fernwärme Arbeitspreis [€/kWh]"), feld("FArbeitspreis"));
    form->addRow(S("Fernwärme Preissteigerung [%]"), feld("PFern"));

    auto* split = new QSplitter(this);
    split->addWidget(grid);
    split->addWidget(detail);
    split->setStretchFactor(1, 2);

    btnSuchen = Knopf("btnSuchen", "Suchen");
    btnOK = Knopf("btnOK", "OK");
    btnAbbruch = Knopf("btnAbbruch", "Abbruch");
    connect(btnSuchen, &QPushButton::clicked, this, &TfrmTarifDB::btnSuchenClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    auto* bar = new QHBoxLayout;
    bar->addWidget(btnSuchen);
    Schlussknoepfe(bar, btnOK, btnAbbruch, Mode == mdAuswahl);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(bar);
    PlatzWiederherstellen(900, 600);
}

TfrmTarifDB::~TfrmTarifDB() { FormClose(); }

void TfrmTarifDB::btnSuchenClick()
{
    TKatalogFenster::btnSuchenClick();
    dbedtBezeichnung->setFocus();
}

void TfrmTarifDB::Loslassen() { m_table.SetReadOnly(m_readOnlyBefore); }

void TfrmTarifDB::done(int result)
{
    FormDeactivate();
    QDialog::done(result);
}
