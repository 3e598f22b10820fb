/*
 * Builds the consumption dialog in code and binds its controls to columns of the project row
 * through one TDataSource. Control runs in a chain: a new carrier sets the unit text,
 * UpdateEinheit turns mode and unit into labels, and for carrier 1 it goes on to the hot-water
 * estimate, which writes VTW1. The billing mode lives in the row and not in the radio buttons,
 * which are set again from it on each refresh. The caller has to set An and AWohn before the
 * dialog is shown, because showing it runs the whole chain. Nothing here posts the row; the dialog
 * only puts it into edit state.
 */
#include "results/ui/Verbrauch.h"

#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "results/Verbrauch.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// For captions, which contain umlauts and ² and so need UTF-8; object and column names go through
// fromLatin1 instead.
QString S(const char* text) { return QString::fromUtf8(text); }

// The carrier lists: text and carrier number; "Sonstige/Kombination" only in the first.
struct TTraegerEintrag {
    const char* text;
    // The number that is stored and that indexes Energietraeger(); it differs from the position in
    // the list, e.g. "Heizöl S" is item 2 but carrier 15.
    int nr;
    double kWhJeEinheit;  // the estimate's conversion in the unit "Einheiten"
};
// The order is part of the logic: cbETRChange tests the positions 8 to 11 for the KWK and HKW
// entries, and SonstigeIndex names the last one. Inserting or moving an entry means adjusting
// both.
constexpr TTraegerEintrag Traeger[] = {
    {"(keiner)", 0, 1.0},          {"Heizöl EL", 1, 10.0},        {"Heizöl S", 15, 10.9},
    {"Erdgas H", 2, 0.9},          {"Erdgas L", 13, 0.9},         {"Flüssiggas", 3, 7.0},
    {"Steinkohle", 4, 8.0},        {"Braunkohle", 5, 5.5},        {"KWK (fossil)", 6, 1.0},
    {"KWK (regenerativ)", 7, 1.0}, {"HKW (fossil)", 8, 1.0},      {"HKW (regenerativ)", 9, 1.0},
    {"Strom", 10, 1.0},            {"Stückholz", 11, 1900.0},     {"Pellets", 12, 5.0},
    {"Hackschnitzel", 16, 650.0},  {"Bio-Gas", 18, 1.0},          {"Bio-Öl", 19, 1.0},
    {"Bio-Flüssiggas", 20, 1.0},   {"Sonstige/Kombination", 14, 1.0},
};
// Has to remain the index of the last entry, since the list of carrier 2 is filled with everything
// before it.
constexpr int SonstigeIndex = 19;

// The name becomes the object name and the field is the column of the project row; the two often
// differ, e.g. "DBEdit4" edits VGes1.
TDBEdit* Feld(QWidget* parent, TDataSource* source, const char* name, const char* field)
{
    auto* e = new TDBEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->Bind(source, QString::fromLatin1(field));
    return e;
}

TDBCheckBox* Box(QWidget* parent, TDataSource* source, const char* name, const char* text, const char* field)
{
    auto* b = new TDBCheckBox(S(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->Bind(source, QString::fromLatin1(field));
    return b;
}

// A whole number of months, limited to 0 to 240, i.e. at most 20 years.
TDBSpinEdit* Monate(QWidget* parent, TDataSource* source, const char* name, const char* field)
{
    auto* s = new TDBSpinEdit(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, 240);
    s->SetDecimals(0);
    s->Bind(source, QString::fromLatin1(field));
    return s;
}

QLabel* Beschriftung(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

// Serves both carrier lists, because the second is the first without its last entry and the
// positions agree. An index outside the table, such as the -1 of a combo box without a selection,
// gives 0, the number of "(keiner)". The list of cbETRWWDez has an order of its own and must not
// be looked up here.
int TfrmVerbrauch::CarrierOfItem(int index)
{
    return index >= 0 && index < int(std::size(Traeger)) ? Traeger[index].nr : 0;
}

// The neutral factor 1.0 is returned for an index outside the table, so that the estimate never
// gets a zero to divide by. Item 1, "Heizöl EL", gives 10.0.
double TfrmVerbrauch::EstimateUnitFactor(int index)
{
    return index >= 0 && index < int(std::size(Traeger)) ? Traeger[index].kWhJeEinheit : 1.0;
}

TfrmVerbrauch::TfrmVerbrauch(QWidget* owner, TMemTable& projekt, bool nwg)
    : QDialog(owner), m_projekt(projekt), m_nwg(nwg)
{
    setObjectName(QStringLiteral("frmVerbrauch"));
    setWindowTitle(S("Gemessener Energieverbrauch des Gebäudes"));
    setModal(true);
    m_source = new TDataSource(&projekt, this);

    auto* heizung = new QGroupBox(S("Verbrauch Heizung und Warmwasser"), this);
    heizung->setObjectName(QStringLiteral("gbHeizung"));
    Tabs = new QTabWidget(heizung);
    auto* hv = new QVBoxLayout(heizung);
    hv->addWidget(Tabs);

    // Carrier 1.
    auto* t1 = new QWidget(Tabs);
    auto* g1 = new QGridLayout(t1);
    cbETR = new TDBComboBox(t1);
    cbETR->setObjectName(QStringLiteral("cbETR"));
    for (const TTraegerEintrag& e : Traeger)
        cbETR->AddItem(S(e.text), e.nr);
    // Bound after the items are added, so the stored carrier number can be matched against a
    // complete list.
    cbETR->Bind(m_source, QStringLiteral("VETR1"));
    cxDateEditVerbrauch = Feld(t1, m_source, "cxDateEditVerbrauch", "VStart1");
    cxSpinEditDauer = Monate(t1, m_source, "cxSpinEditDauer", "VModus4Dauer");
    // Radio buttons exclude each other among the children of one parent, so each carrier has its
    // own group box; with a common parent, choosing the unit of one carrier would clear that of
    // the other.
    auto* modus1 = new QGroupBox(S("Abrechnung in"), t1);
    rbEinheiten = new QRadioButton(S("Einheiten"), modus1);
    rbEinheiten->setObjectName(QStringLiteral("rbEinheiten"));
    rbKWh = new QRadioButton(S("kWh (Heizwert Hi)"), modus1);
    rbKWh->setObjectName(QStringLiteral("rbKWh"));
    auto* m1 = new QHBoxLayout(modus1);
    m1->addWidget(rbEinheiten);
    m1->addWidget(rbKWh);
    DBEdit4 = Feld(t1, m_source, "DBEdit4", "VGes1");
    dbedtVTW1 = Feld(t1, m_source, "dbedtVTW1", "VTW1");
    edtCool1 = Feld(t1, m_source, "edtCool1", "VCooling1");
    DBEdit6 = Feld(t1, m_source, "DBEdit6", "VLeerH1");
    DBEdit7 = Feld(t1, m_source, "DBEdit7", "VLeerTW1");
    lblVerbrauch1 = Beschriftung(t1, "lblVerbrauch1", S("Verbrauch"));
    lblTW1 = Beschriftung(t1, "lblTW1", S("Anteil WW"));
    lblCool1 = Beschriftung(t1, "lblCool1", S("Anteil Kälte"));
    dbcbVWWAprox = Box(t1, m_source, "dbcbVWWAprox", "Warmwasserverbrauch gemäß HeizkostenV schätzen", "VWWAprox");
    dbcbVWWSolar = Box(t1, m_source, "dbcbVWWSolar", "Solaranlage für TW vorhanden", "VWWSolar");
    dbcbWWDezentral = Box(t1, m_source, "dbcbWWDezentral", "Warmwasser dezentral mit Zuschlag 20 kWh/m²a berücksichtigen", "VWWDezentral");
    dbedtAwwdez = Feld(t1, m_source, "dbedtAwwdez", "Awwdez");
    cbETRWWDez = new TDBComboBox(t1);
    cbETRWWDez->setObjectName(QStringLiteral("cbETRWWDez"));
    // A separate short list: the carrier numbers are those of the main list, the positions are
    // not. The prompt to choose stands last and carries the number 0.
    for (const auto& [text, nr] : {std::pair{"Erdgas H", 2}, std::pair{"Erdgas L", 13}, std::pair{"Flüssiggas", 3},
                                   std::pair{"Strom", 10}, std::pair{"Bio-Gas", 18}, std::pair{"Bio-Flüssiggas", 20},
                                   std::pair{"bitte auswählen...", 0}})
        cbETRWWDez->AddItem(S(text), nr);
    cbETRWWDez->Bind(m_source, QStringLiteral("ETRWWDez"));
    dbcbVZuschlagKuehlung = Box(t1, m_source, "dbcbVZuschlagKuehlung", "vorhandene Kühlung mit Zuschlag 6 kWh/m²a berücksichtigen", "VZuschlagKuehlung");
    dbedtAnc = Feld(t1, m_source, "dbedtAnc", "Anc");
    edtWWAnteilDezentral = Feld(t1, m_source, "edtWWAnteilDezentral", "WWDezentralAnteil");
    lblWWAnteilDezentral = Beschriftung(t1, "lblWWAnteilDezentral", S("Anteil WW dezentral [%]"));
    dbedtSonst = Feld(t1, m_source, "dbedtSonst", "sonstETR");
    dbedtfp = Feld(t1, m_source, "dbedtfp", "Sonstfp");
    // One edit for two columns: it starts on EmCOSonst, and cbETRChange binds it to EmCOExtern
    // while a KWK carrier is selected.
    dbedtCOSonst = Feld(t1, m_source, "dbedtCOSonst", "EmCOSonst");
    lblSonst = Beschriftung(t1, "lblSonst", S("sonstiger 1. Energieträger"));
    lblfp = Beschriftung(t1, "lblfp", S("fp"));
    lblCO2 = Beschriftung(t1, "lblCO2", S("CO2 [g/kWh]"));
    auto* lblAwwdez = Beschriftung(t1, "lblAwwdez", S("Fläche WW dezentral [m²]"));
    auto* lblEtrWWDez = Beschriftung(t1, "lblEtrWWDez", S("Energieträger WW dezentral"));
    auto* lblAnc = Beschriftung(t1, "lblAnc", S("gekühlte Fläche [m²]"));
    // The row counter advances with the last cell of each grid row (row++), so a new field has to
    // go before that cell or start a row of its own.
    int row = 0;
    g1->addWidget(new QLabel(S("Energieträger"), t1), row, 0);
    g1->addWidget(cbETR, row++, 1, 1, 3);
    g1->addWidget(lblSonst, row, 0);
    g1->addWidget(dbedtSonst, row, 1);
    g1->addWidget(lblfp, row, 2);
    g1->addWidget(dbedtfp, row++, 3);
    g1->addWidget(lblCO2, row, 2);
    g1->addWidget(dbedtCOSonst, row++, 3);
    g1->addWidget(new QLabel(S("Beginn Abrechnung"), t1), row, 0);
    g1->addWidget(cxDateEditVerbrauch, row, 1);
    g1->addWidget(new QLabel(S("Dauer [Monate]"), t1), row, 2);
    g1->addWidget(cxSpinEditDauer, row++, 3);
    g1->addWidget(modus1, row++, 0, 1, 4);
    g1->addWidget(lblVerbrauch1, row, 0);
    g1->addWidget(DBEdit4, row, 1);
    g1->addWidget(lblTW1, row, 2);
    g1->addWidget(dbedtVTW1, row++, 3);
    g1->addWidget(lblCool1, row, 0);
    g1->addWidget(edtCool1, row++, 1);
    g1->addWidget(new QLabel(S("Leerstand Heizung"), t1), row, 0);
    g1->addWidget(DBEdit6, row, 1);
    g1->addWidget(new QLabel(S("Leerstand TW/Kälte"), t1), row, 2);
    g1->addWidget(DBEdit7, row++, 3);
    g1->addWidget(dbcbVWWAprox, row, 0, 1, 2);
    g1->addWidget(dbcbVWWSolar, row++, 2, 1, 2);
    g1->addWidget(dbcbWWDezentral, row++, 0, 1, 4);
    g1->addWidget(lblAwwdez, row, 0);
    g1->addWidget(dbedtAwwdez, row, 1);
    g1->addWidget(lblEtrWWDez, row, 2);
    g1->addWidget(cbETRWWDez, row++, 3);
    g1->addWidget(lblWWAnteilDezentral, row, 0);
    g1->addWidget(edtWWAnteilDezentral, row++, 1);
    g1->addWidget(dbcbVZuschlagKuehlung, row++, 0, 1, 4);
    g1->addWidget(lblAnc, row, 0);
    g1->addWidget(dbedtAnc, row++, 1);
    Tabs->addTab(t1, S("1. Energieträger"));
    // The labels in this list are local variables, so the list is what allows them to be hidden
    // together with their fields.
    m_nurWG = {dbcbVWWAprox, dbcbVWWSolar, dbcbWWDezentral, dbedtAwwdez, lblAwwdez, cbETRWWDez, lblEtrWWDez,
               dbcbVZuschlagKuehlung, dbedtAnc, lblAnc};

    // Carrier 2.
    auto* t2 = new QWidget(Tabs);
    auto* g2 = new QGridLayout(t2);
    cbETR2 = new TDBComboBox(t2);
    cbETR2->setObjectName(QStringLiteral("cbETR2"));
    // Stops before "Sonstige/Kombination": the name, fp and CO2 fields that entry needs exist for
    // carrier 1 only.
    for (int k = 0; k < SonstigeIndex; ++k)
        cbETR2->AddItem(S(Traeger[k].text), Traeger[k].nr);
    cbETR2->Bind(m_source, QStringLiteral("VETR2"));
    cxDateEditVerbrauch2 = Feld(t2, m_source, "cxDateEditVerbrauch2", "VStart2");
    cxSpinEditDauer2 = Monate(t2, m_source, "cxSpinEditDauer2", "VModus4Dauer2");
    auto* modus2 = new QGroupBox(S("Abrechnung in"), t2);
    rbEinheiten2 = new QRadioButton(S("Einheiten"), modus2);
    rbEinheiten2->setObjectName(QStringLiteral("rbEinheiten2"));
    rbKWh2 = new QRadioButton(S("kWh (Heizwert Hi)"), modus2);
    rbKWh2->setObjectName(QStringLiteral("rbKWh2"));
    auto* m2 = new QHBoxLayout(modus2);
    m2->addWidget(rbEinheiten2);
    m2->addWidget(rbKWh2);
    DBEdit11 = Feld(t2, m_source, "DBEdit11", "VGes2");
    DBEdit13 = Feld(t2, m_source, "DBEdit13", "VTW2");
    edtCool2 = Feld(t2, m_source, "edtCool2", "VCooling2");
    lblVerbrauch2 = Beschriftung(t2, "lblVerbrauch2", S("Verbrauch"));
    lblTW2 = Beschriftung(t2, "lblTW2", S("Anteil WW"));
    lblCool2 = Beschriftung(t2, "lblCool2", S("Anteil Kälte"));
    row = 0;
    g2->addWidget(new QLabel(S("Energieträger"), t2), row, 0);
    g2->addWidget(cbETR2, row++, 1, 1, 3);
    g2->addWidget(new QLabel(S("Beginn Abrechnung"), t2), row, 0);
    g2->addWidget(cxDateEditVerbrauch2, row, 1);
    g2->addWidget(new QLabel(S("Dauer [Monate]"), t2), row, 2);
    g2->addWidget(cxSpinEditDauer2, row++, 3);
    g2->addWidget(modus2, row++, 0, 1, 4);
    g2->addWidget(lblVerbrauch2, row, 0);
    g2->addWidget(DBEdit11, row, 1);
    g2->addWidget(lblTW2, row, 2);
    g2->addWidget(DBEdit13, row++, 3);
    g2->addWidget(lblCool2, row, 0);
    g2->addWidget(edtCool2, row++, 1);
    auto* hinweis = new QLabel(S("Der Leerstand wird beim 1. Energieträger eingetragen und bezieht sich auf beide Energieträger und den Gesamtzeitraum"), t2);
    hinweis->setWordWrap(true);
    g2->addWidget(hinweis, row++, 0, 1, 4);
    // The empty row below the last one takes the spare height and keeps the fields together at the
    // top of the page.
    g2->setRowStretch(row, 1);
    Tabs->addTab(t2, S("2. Energieträger"));

    // Electricity of non-residential buildings.
    gbStrom = new QGroupBox(S("Verbrauch Strom"), this);
    gbStrom->setObjectName(QStringLiteral("gbStrom"));
    auto* gs = new QGridLayout(gbStrom);
    row = 0;
    gs->addWidget(new QLabel(S("Beginn Abrechnung"), gbStrom), row, 0);
    gs->addWidget(Feld(gbStrom, m_source, "cxDateEditStrom", "VStartStrom"), row, 1);
    gs->addWidget(new QLabel(S("Dauer [Monate]"), gbStrom), row, 2);
    gs->addWidget(Monate(gbStrom, m_source, "cxSpinEditStrom", "VModus4StromDauer"), row++, 3);
    gs->addWidget(new QLabel(S("Verbrauch [kWh]"), gbStrom), row, 0);
    gs->addWidget(Feld(gbStrom, m_source, "DBEdit12", "VStrom"), row, 1);
    gs->addWidget(new QLabel(S("Leerstand"), gbStrom), row, 2);
    gs->addWidget(Feld(gbStrom, m_source, "DBEdit14", "VLeerStrom"), row++, 3);
    gs->addWidget(new QLabel(S("Anteil Kälte [kWh]"), gbStrom), row, 0);
    gs->addWidget(Feld(gbStrom, m_source, "edtCool3", "VStromCooling"), row, 1);
    gs->addWidget(new QLabel(S("Anteil Kälte strombetrieben [%]"), gbStrom), row, 2);
    gs->addWidget(Feld(gbStrom, m_source, "DBEdit2", "KDezentralAnteil"), row++, 3);
    auto* enthaelt = new QGroupBox(S("Stromverbrauch enthält"), gbStrom);
    auto* ge = new QGridLayout(enthaelt);
    ge->addWidget(Box(enthaelt, m_source, "dbcbVStromH", "Zusatzheizung", "VStromH"), 0, 0);
    ge->addWidget(Box(enthaelt, m_source, "dbcbVStromWW", "Warmwasser", "VStromWW"), 0, 1);
    ge->addWidget(Box(enthaelt, m_source, "dbcbVStromL", "Lüftung", "VStromL"), 0, 2);
    ge->addWidget(Box(enthaelt, m_source, "dbcbVStromB", "Beleuchtung", "VStromB"), 1, 0);
    ge->addWidget(Box(enthaelt, m_source, "dbcbVStromK", "Kühlung", "VStromK"), 1, 1);
    ge->addWidget(Box(enthaelt, m_source, "dbcbVStromSteam", "Be-/Entfeuchtung", "VStromSteam"), 1, 2);
    ge->addWidget(Box(enthaelt, m_source, "dbcbVStromSonst", "Sonstiges", "VStromSonst"), 2, 0);
    ge->addWidget(Feld(enthaelt, m_source, "dbedtSonstStrom", "sonstStrom"), 2, 1, 1, 2);
    ge->addWidget(Box(enthaelt, m_source, "dbcbVStromAufzug",
                      "Im Stromverbrauch ist der Verbrauch für Aufzüge mit mehr als 3 Vollgeschossen enthalten", "VStromAufzug"),
                  3, 0, 1, 3);
    gs->addWidget(enthaelt, row++, 0, 1, 4);

    btnOK = new QPushButton(S("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    // An edit of zero size that exists to receive the focus. Pressing Enter in a field triggers
    // the default button without moving the focus, so btnCloseClick needs somewhere to send it.
    Dummy = new QLineEdit(this);
    Dummy->setObjectName(QStringLiteral("Dummy"));
    Dummy->setFixedSize(0, 0);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Dummy);
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heizung);
    layout->addWidget(gbStrom);
    layout->addLayout(knoepfe);

    // The groups of the project's kind.
    for (QWidget* w : {static_cast<QWidget*>(lblCool1), static_cast<QWidget*>(edtCool1), static_cast<QWidget*>(lblCool2),
                       static_cast<QWidget*>(edtCool2), static_cast<QWidget*>(lblWWAnteilDezentral),
                       static_cast<QWidget*>(edtWWAnteilDezentral), static_cast<QWidget*>(gbStrom)})
        w->setVisible(nwg);
    // The opposite of the group above: these are the residential supplements, so exactly one of
    // the two sets is visible.
    for (QWidget* w : m_nurWG)
        w->setVisible(!nwg);

    // Connected last, because the handlers use labels and edits from all over the dialog, and
    // binding or filling the lists above must not run them on a half-built window.
    connect(cbETR, &QComboBox::currentIndexChanged, this, [this] { cbETRChange(); });
    connect(cbETRWWDez, &QComboBox::currentIndexChanged, this, [this] { cbETRChange(); });
    connect(cbETR2, &QComboBox::currentIndexChanged, this, [this] { cbETR2Change(); });
    // clicked is emitted for user actions and not for setChecked, so UpdateEinheit can set the
    // buttons without SetModus writing to the row again.
    connect(rbEinheiten, &QRadioButton::clicked, this, [this] { SetModus(1, 1); });
    connect(rbKWh, &QRadioButton::clicked, this, [this] { SetModus(1, 2); });
    connect(rbEinheiten2, &QRadioButton::clicked, this, [this] { SetModus(2, 1); });
    connect(rbKWh2, &QRadioButton::clicked, this, [this] { SetModus(2, 2); });
    // valueChanged also fires when the program sets the value, so the estimate follows the
    // duration however it changes.
    connect(cxSpinEditDauer, &QDoubleSpinBox::valueChanged, this, [this] { dbcbVWWAproxClick(); });
    for (TDBCheckBox* b : {dbcbVWWAprox, dbcbVZuschlagKuehlung, dbcbVWWSolar})
        connect(b, &QCheckBox::clicked, this, [this] { dbcbVWWAproxClick(); });
    // Here too clicked matters: the estimate and the decentral option clear each other's column,
    // and the resulting change of a check box does not start the other handler.
    connect(dbcbWWDezentral, &QCheckBox::clicked, this, [this] { dbcbWWDezentralClick(); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmVerbrauch::btnCloseClick);
}

TfrmVerbrauch::~TfrmVerbrauch()
{
    // The edits write what they hold before the source goes.
    for (TDBEdit* e : findChildren<TDBEdit*>())
        e->Commit();
    for (TDBSpinEdit* e : findChildren<TDBSpinEdit*>())
        e->Commit();
    // The row belongs to the caller and is not deleted here. The child widgets live on until the
    // base class destructor runs, so the source is cut off from the row first; doing this before
    // the commits would lose the pending input.
    m_source->SetDataSet(nullptr);
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. They are skipped, so the row is not recalculated then.
void TfrmVerbrauch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Billing mode of slot 1 or 2: 1 stands for units, 2 for kWh. A row without the column counts as
// units.
int TfrmVerbrauch::Modus(int slot) const
{
    const TField* f = m_projekt.FindField(slot == 1 ? QStringLiteral("VerbrauchModus") : QStringLiteral("VerbrauchModus2"));
    return f ? f->AsInteger() : 1;
}

// Has to precede each direct write to a field. A row already being edited or inserted is left
// alone, so repeated calls are harmless.
void TfrmVerbrauch::Edit()
{
    if (m_projekt.State() != dsEdit && m_projekt.State() != dsInsert)
        m_projekt.Edit();
}

void TfrmVerbrauch::SetModus(int slot, int value)
{
    TryDataAction([&] {
        Edit();
        m_projekt.FieldByName(slot == 1 ? QStringLiteral("VerbrauchModus") : QStringLiteral("VerbrauchModus2")).SetAsInteger(value);
    });
    // Reads the mode back from the row, so buttons and labels show what is stored and not merely
    // what was clicked.
    UpdateEinheit(slot);
}

// Brings the dependent controls in line with the row. This cannot happen in the constructor,
// because the caller sets An and AWohn afterwards. The unit texts are filled by the two carrier
// handlers, which then refresh the labels themselves.
void TfrmVerbrauch::FormShow()
{
    UpdateEinheit(1);
    UpdateEinheit(2);
    cbETRChange();
    cbETR2Change();
    dbcbVWWAproxClick();
}

// Sets the radio buttons and the units in the labels of one carrier from the stored mode. In mode
// 2 the first label reads "Verbrauch [kWh Hi]"; otherwise the brackets hold the unit of the
// selected carrier.
void TfrmVerbrauch::UpdateEinheit(int slot)
{
    const bool kwh = Modus(slot) == 2;
    QRadioButton* einheiten = slot == 1 ? rbEinheiten : rbEinheiten2;
    QRadioButton* kwhButton = slot == 1 ? rbKWh : rbKWh2;
    // Qt does not let the checked button of an exclusive group be unchecked directly, so a call
    // with false may have no effect; checking the partner is what switches the pair.
    einheiten->setChecked(!kwh);
    kwhButton->setChecked(kwh);
    const QString einheit = kwh ? S("kWh Hi") : (slot == 1 ? strETREinheit : strETREinheit2);
    const auto text = [&](const char* was) { return S(was) + QStringLiteral(" [") + einheit + QStringLiteral("]"); };
    (slot == 1 ? lblVerbrauch1 : lblVerbrauch2)->setText(text("Verbrauch"));
    (slot == 1 ? lblTW1 : lblTW2)->setText(text("Anteil WW"));
    (slot == 1 ? lblCool1 : lblCool2)->setText(text("Anteil Kälte"));
    // The estimate is expressed in the billing unit of carrier 1, so a new mode or carrier there
    // changes its result. Carrier 2 has no estimate. dbcbVWWAproxClick does not call back into
    // this method, so the chain ends there.
    if (slot == 1)
        dbcbVWWAproxClick();
}

// Enables the extra fields the first carrier needs, picks the column behind the CO2 edit and looks
// up the billing unit. UpdateEinheit comes last because it uses the new unit text.
void TfrmVerbrauch::cbETRChange()
{
    const int index = cbETR->currentIndex();
    const bool sonstige = index == SonstigeIndex;
    lblSonst->setEnabled(sonstige);
    dbedtSonst->setEnabled(sonstige);
    if (sonstige) {
        lblfp->setEnabled(true);
        dbedtfp->setEnabled(true);
        lblCO2->setEnabled(true);
        dbedtCOSonst->setEnabled(true);
        // Needed again here, since an earlier KWK selection may have left the edit bound to
        // EmCOExtern.
        dbedtCOSonst->Bind(m_source, QStringLiteral("EmCOSonst"));
        dbedtCOSonst->setToolTip(S("CO2-Emissionsfaktor für Energieträger \"Sonstiges\""));
        strETREinheit.clear();
    } else {
        // Positions in Traeger, not carrier numbers. The KWK entries (8 and 9) open both fp and
        // CO2, the HKW entries (10 and 11) open fp only; "Strom" at 12 opens neither.
        const bool fern = index >= 8 && index <= 11;
        const bool kwk = index == 8 || index == 9;
        lblfp->setEnabled(fern);
        dbedtfp->setEnabled(fern);
        lblCO2->setEnabled(kwk);
        dbedtCOSonst->setEnabled(kwk);
        if (kwk) {
            dbedtCOSonst->Bind(m_source, QStringLiteral("EmCOExtern"));
            dbedtCOSonst->setToolTip(S("Optional: CO2-Emissionsfaktor Fernwärme aus KWK, sofern ermittelt (Anlage 9 Nr. 1c)"));
        }
        const int nr = CarrierOfItem(index);
        // Guards the table access: "(keiner)" has number 0 and leaves the unit text as it was.
        // Item 2 leads to entry 15 of Energietraeger().
        if (nr >= 1 && nr <= EnergietraegerAnzahl)
            strETREinheit = Energietraeger()[std::size_t(nr)].Einheit;
    }
    UpdateEinheit(1);
}

// Simpler than cbETRChange because this list has no "Sonstige/Kombination" and the page has no fp
// or CO2 fields.
void TfrmVerbrauch::cbETR2Change()
{
    const int nr = CarrierOfItem(cbETR2->currentIndex());
    if (nr >= 1 && nr <= EnergietraegerAnzahl)
        strETREinheit2 = Energietraeger()[std::size_t(nr)].Einheit;
    UpdateEinheit(2);
}

// Fills VTW1 with an estimate while the box is ticked, and otherwise just opens the field for
// manual input. It runs after a change of carrier, mode, duration or one of the options, so a
// ticked box means VTW1 is overwritten each time.
void TfrmVerbrauch::dbcbVWWAproxClick()
{
    // The conversion applies only when billing is in units: "Pellets" gives 5.0 in mode 1 and 1.0
    // in mode 2, where the result stays in kWh.
    const double c = Modus(1) == 1 ? EstimateUnitFactor(cbETR->currentIndex()) : 1.0;
    // The box is hidden in non-residential projects, so a tick still stored in the row must not
    // overwrite a value that was entered.
    if (m_nwg || !dbcbVWWAprox->isChecked()) {
        dbedtVTW1->setEnabled(true);
        return;
    }
    dbedtVTW1->setEnabled(false);
    const TField* we = m_projekt.FindField(QStringLiteral("AnzWE"));
    // More than two dwellings, so a house with exactly two still uses An and the rate 20. Area and
    // rate belong together and have to be switched as a pair.
    const bool mehrfamilien = we && we->AsInteger() > 2;
    double flaeche = An, rate = 20;
    if (mehrfamilien) {
        flaeche = AWohn;
        rate = 32;
        if (AWohn < 0.0001)
            ShowError(S("Die Wohnfläche ist (noch) nicht angegeben/berechnet, es kann kein Warmwasserverbrauch geschätzt werden."),
                      S("Fehler"));
    }
    // Solar support reduces the estimate to 60 percent. With 3 dwellings, AWohn 200 and solar
    // ticked, the call receives area 200, factor 0.6 and rate 32.
    const double solar = dbcbVWWSolar->isChecked() ? 0.6 : 1.0;
    const int vtw = WarmwasserSchaetzung(cxSpinEditDauer->value(), flaeche, solar, rate, c);
    // The estimate and the decentral supplement exclude each other, so VWWDezentral is cleared
    // along with storing the result; dbcbWWDezentralClick does the reverse.
    TryDataAction([&] {
        Edit();
        m_projekt.FieldByName(QStringLiteral("VWWDezentral")).SetAsBoolean(false);
        m_projekt.FieldByName(QStringLiteral("VTW1")).SetAsInteger(vtw);
    });
}

// Ticking the decentral option ends the estimate. Unticking it changes nothing, and the estimate
// does not come back by itself.
void TfrmVerbrauch::dbcbWWDezentralClick()
{
    if (!dbcbWWDezentral->isChecked())
        return;
    TryDataAction([&] {
        Edit();
        m_projekt.FieldByName(QStringLiteral("VWWAprox")).SetAsBoolean(false);
    });
    // The last estimated figure stays in VTW1 as a starting value; from here on it can be edited.
    dbedtVTW1->setEnabled(true);
}

void TfrmVerbrauch::btnCloseClick()
{
    // The edit that has the focus writes its value when it loses it.
    Dummy->setFocus();
    // Covers the remaining edits too, so their values are passed on before accept() ends the
    // dialog and the caller goes on with the row.
    for (TDBEdit* e : findChildren<TDBEdit*>())
        e->Commit();
    accept();
}
