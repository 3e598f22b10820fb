/*
 * Shows a paged Qt dialog that collects choices for heating, hot water, ventilation, cooling or PV
 * components and then has the matching rows written into the active project variant.
 * RunAnlagenAssistent gathers the zones and the systems table, runs the form modally and, when it
 * ends with "Fertig", passes the collected answers to the writer. Inside the form the widgets
 * themselves are the state: Antworten reads them all into one plain structure, and the rule
 * functions derive from it the enabling, the names and the page that comes next. A toggled choice
 * leads through Freigeben, a page button through Blaettern and Zeige. Antworten dereferences
 * widgets of nearly every page, so it may run only once the constructor has built them all.
 */
#include "services/ui/AnlagenAssistent2.h"

#include "model/ProjektDokument.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "services/KomponentenEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Decodes literals as UTF-8, so this source must stay saved as UTF-8 or the umlauts in the
// captions come out garbled.
QString S(const char* text) { return QString::fromUtf8(text); }

// QButtonGroup reports -1 when no button is checked; the maximum turns that into 0, so a group
// without a choice reads like its first option. A null group gives 0 too.
int Checked(const QButtonGroup* group) { return group ? std::max(0, group->checkedId()) : 0; }

// Returns the IDs that ZonenListe stored under Qt::UserRole, in list order rather than in the
// order of ticking. With nothing ticked the result is empty.
QVector<int> CheckedZones(const QListWidget* list)
{
    QVector<int> ids;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ids << list->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

// Reads the item's data, not its position. An empty list or one without a current item yields an
// invalid QVariant and thus 0, the same value the blank first entry of the lookups carries.
int Chosen(const QComboBox* combo) { return combo->currentData().toInt(); }

// Text that does not parse as a number becomes 0 without a message, so the caller cannot tell a
// typing error from an entered 0.
double Number(const QLineEdit* edit)
{
    double value = 0;
    return TryStrToFloat(edit->text().trimmed(), value) ? value : 0;
}

} // namespace

// Builds the pages in ascending order, because Seite inserts each one at its own number and the
// stack index later serves as the page number. The handlers that call Freigeben are connected
// after the last page, so the defaults set on the way do not trigger Antworten while later widgets
// are still null.
TfrmAnlagenAssistent2::TfrmAnlagenAssistent2(const TAssiFormQuelle& quelle, QWidget* parent)
    : QDialog(parent), m_q(quelle)
{
    setObjectName(S("frmAnlagenAssistent2"));
    setWindowTitle(S("Assistent für Anlagentechnik DIN V 18599"));
    const bool wg = m_q.wohngebaeude;
    const QString n = wg ? S("WLA") : S("RLT");
    auto* layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(S("PageBook"));
    layout->addWidget(m_pages, 1);

    // 0 "Eintrag"
    {
        QWidget* p = Seite(asEintrag, S("Eintrag"), S("Für welchen Bereich der Anlagentechnik sollen Daten eingetragen werden?"));
        // The position in this list becomes the button ID and, through Antworten, the value of
        // modus. The order therefore has to match the am constants, which also address the cooling
        // button below.
        m_modus = Auswahl(p, "rbModus",
                          {S("Heizung"), S("Trinkwarmwasser"), S("Lüftung"), S("Kühlung"),
                           wg ? S("Heizung, TW und WLA Referenztechnik") : S("Heizung und TW Referenztechnik"),
                           S("PV-Anlage")},
                          amHeizung);
        p->layout()->addWidget(new QLabel(S("(Die bestehende Anlage wird komplett gelöscht!)"), p));
        m_lblNoKAndRLT = new QLabel(S("Kühlung steht nicht zur Verfügung, weil der Berechnungs-\r\nmodus auf "
                                      "\"vereinfachtes Verfahren\" eingestellt wurde."),
                                    p);
        m_lblNoKAndRLT->setObjectName(S("lblNoKAndRLT"));
        p->layout()->addWidget(m_lblNoKAndRLT);
        // The cooling button is hidden in two cases, but the explaining label appears in just one
        // of them. A residential building hides the button without a word; a non-residential one
        // with the simplified procedure hides it and shows the label; a non-residential one
        // without it shows the button alone.
        const bool keineKuehlung = wg || m_q.nwgVereinfacht;
        m_modus->button(amKuehlung)->setVisible(!keineKuehlung);
        m_lblNoKAndRLT->setVisible(!wg && m_q.nwgVereinfacht);
    }
    // 1 "Bestand"
    {
        QWidget* p = Seite(asBestand, S("Bestand"), S("Für diesen Bereich sind bereits Eingaben vorhanden."));
        // The second option, keeping the existing entries, is preselected. Antworten turns ID 0
        // into loeschen, so swapping the two texts would delete data for users who chose to keep
        // it.
        m_bestand = Auswahl(p, "rbBestand",
                            {S("Die bestehenden Eingaben sollen vollständig gelöscht werden."),
                             S("Der Anlagenassistent soll die neuen Daten in einer neuen Erzeugungseinheit und/oder "
                               "Kreis eintragen.")},
                            1);
    }
    // 2 components
    {
        QWidget* p = Seite(asKomponenten, S("Komponenten"), S("Welche Komponenten sollen angelegt werden?"));
        m_einheit = Check(p, "cbEinheit", S("Erzeugungseinheit"));
        m_einheitName = new QLineEdit(p);
        m_einheitName->setObjectName(S("edtEinheit"));
        p->layout()->addWidget(m_einheitName);
        m_kreis = Check(p, "cbKreis", S("Kreis"));
        m_kreisName = new QLineEdit(p);
        m_kreisName->setObjectName(S("edtKreis"));
        p->layout()->addWidget(m_kreisName);
        p->layout()->addWidget(new QLabel(S("Die Komponenten der Erzeugungseinheit liegen in Zone:"), p));
        m_eehZone = new QComboBox(p);
        m_eehZone->setObjectName(S("dblcbEEHZone"));
        p->layout()->addWidget(m_eehZone);
        p->layout()->addWidget(new QLabel(S("Die Verteilleitungen des Kreises liegen in Zone:"), p));
        m_eekZone = new QComboBox(p);
        m_eekZone->setObjectName(S("dblcbEEKZone"));
        p->layout()->addWidget(m_eekZone);
        // Both lists start with a blank entry of value 0 for "no zone chosen". If no places were
        // supplied, the plain zones are offered instead, so the lists stay usable without the
        // external ones.
        for (QComboBox* c : {m_eehZone, m_eekZone}) {
            c->addItem(QString(), 0);
            for (const auto& [id, name] : m_q.orte.isEmpty() ? m_q.zonen : m_q.orte)
                c->addItem(name, id);
        }
        // These two connections are made before the general ones at the end of the constructor. Qt
        // calls slots in the order of connection, so KomponenteGeprueft fills in the name first
        // and Freigeben then has the last word on what is enabled.
        connect(m_einheit, &QCheckBox::toggled, this, [this](bool on) { KomponenteGeprueft(true, on); });
        connect(m_kreis, &QCheckBox::toggled, this, [this](bool on) { KomponenteGeprueft(false, on); });
    }
    // 3 "H Kreis"
    {
        QWidget* p = Seite(asHKreis, S("H Kreis"), S("Auf dieser Seite werden die Angaben für den neuen H-Kreis abgefragt."));
        // The IDs 0 to 3 reach the rules as hKreis. For residential buildings the last button is
        // created and then hidden further down, which leaves the IDs of the others unchanged.
        m_hKreis = Auswahl(p, "rbHKreis",
                           {S("wassergespeister Heizkreis für Raumheizung"), S("elektrisches Heizsystem für Raumheizung"),
                            wg ? S("wassergespeister Heizkreis für WLA-Heizregister")
                               : S("wassergespeister Heizkreis für RLT-Heizregister"),
                            S("wassergespeister Heizkreis für Absorptionskältemaschine")},
                           0);
        m_hFlaechen = Auswahl(p, "rbHFlaechen",
                              {S("freie Heizflächen (Heizkörper, Konvektoren)"),
                               S("integrierte Heizflächen (Boden-, Wand-, Deckenheizung)")},
                              0);
        m_einrohr = Check(p, "cbEinrohr", S("Einrohrheizung"));
        m_hRLTEinheit = Lookup(p, "dblcbHKreisRLT", 220106);
        m_hRLTEinheit->setToolTip(wg ? S("WLA-Erzeugungseinheit, die über diesen H-Kreis mit Wärme versorgt wird")
                                     : S("RLT-Erzeugungseinheit, die über diesen H-Kreis mit Wärme versorgt wird"));
        m_hKEinheit = Lookup(p, "dblcbHKreisK", 420101);
        p->layout()->addWidget(new QLabel(S("Der neue H-Kreis versorgt folgende Zonen: "), p));
        m_hZonen = ZonenListe(p, "lstHZonen");
        if (wg)
            m_hKreis->button(3)->setVisible(false);
    }
    // 4 "H EEH"
    {
        QWidget* p = Seite(asHEEH, S("H EEH"),
                           S("Auf dieser Seite werden die Angaben und Funktionen für die neue H-Erzeugungseinheit festgelegt."));
        // Eight options give the IDs 0 to 7, so the default 7 is the electric heat pump. An option
        // added in the middle would shift both the default and the meaning of hErzeuger.
        m_hErzeuger = Auswahl(p, "rbHErzeuger",
                              {S("Standard-Kessel"), S("Niedertemperaturkessel"), S("Brennwertkessel"),
                               S("Brennwertkessel verbessert"), S("Biomassekessel"), S("Fernwärmeversorgung"),
                               S("elektrische Direktheizung"), S("elektrische Wärmepumpe")},
                              7);
        // Items carry no data here; Antworten passes the index on, so the order of the texts is
        // part of the contract. Index 1, "Erdgas H", is preselected. The event filter adds the
        // keys that jump to the first item.
        m_energietraeger = new QComboBox(p);
        m_energietraeger->setObjectName(S("cbEnergietraeger"));
        m_energietraeger->addItems({S("Heizöl EL"), S("Erdgas H"), S("Flüssiggas")});
        m_energietraeger->setCurrentIndex(1);
        m_energietraeger->installEventFilter(this);
        p->layout()->addWidget(m_energietraeger);
        m_wpArt = new QComboBox(p);
        m_wpArt->setObjectName(S("cbWPArt"));
        m_wpArt->addItems({S("Luft-Wasser-Wärmepumpe"), S("Sole-Wasser-Wärmepumpe"), S("Wasser-Wasser-Wärmepumpe")});
        m_wpArt->setCurrentIndex(1);
        m_wpArt->installEventFilter(this);
        p->layout()->addWidget(m_wpArt);
        m_hybrid = Check(p, "cbHybrid", S("Die Wärmepume ist ein Hybridsystem (mit Kessel) "));
        m_puffer = Check(p, "cbPuffer", S("Es wird ein Heizkreispufferspeicher eingesetzt"));
        m_solar = Check(p, "cbSolarTW", S("Es gibt eine TW-Solaranlage mit Heizungsunterstützung"));
        m_solarTW = Lookup(p, "dblcbSolarTW", 160404);
    }
    // 5 "TW Kreis"
    {
        QWidget* p = Seite(asTWKreis, S("TW Kreis"), S("Auf dieser Seite werden die Angaben für den neuen TW-Kreis abgefragt."));
        m_twKreis = Auswahl(p, "rbTWKreis", {S("Gebäudezentral"), S("Wohnungszentral"), S("Raumzentral")}, 0);
        m_zirkulation = Check(p, "cbZirkulation", S("Die Verteilung erfolgt mit Zirkulationsleitungen"));
        p->layout()->addWidget(new QLabel(S("Der neue TW-Kreis versorgt folgende Zonen: "), p));
        m_twZonen = ZonenListe(p, "lstTWZonen");
    }
    // 6 "TW EEH"
    {
        QWidget* p = Seite(asTWEEH, S("TW EEH"),
                           S("Auf dieser Seite werden die Angaben und Funktionen für die neue TW-Erzeugungseinheit festgelegt."));
        // ID 5, the heat pump option, is tested by number in Antworten to decide which of the two
        // lookups below supplies the generator.
        m_twErzeuger = Auswahl(p, "rbTWErzeuger",
                               {S("indirekt beheizter Speicher, Erzeugung mit Heizungskessel"),
                                S("kleine TW-Solaranlage, Nachheizung mit Heizungskessel"),
                                S("direkt mit Gas beheizter Speicher"), S("elektrisch beheizter Speicher (auch dezentral)"),
                                S("dezentrale elektrische Durchlauferhitzer"),
                                S("indirekt beheizter Speicher, Erzeugung Heizungs-Wärmepumpe")},
                               0);
        m_twKessel = Lookup(p, "dblcbTWKessel", 360104);
        m_twWP = Lookup(p, "dblcbTWWaermepumpe", 360810);
    }
    // 7 "RLT Kreis"
    {
        QWidget* p = Seite(asRLTKreis, S("RLT Kreis"),
                           S("Auf dieser Seite werden die Angaben für den neuen %1-Kreis abgefragt.").arg(n));
        p->layout()->addWidget(new QLabel(S("Der neue %1-Kreis versorgt folgende Zonen: ").arg(n), p));
        m_rltZonen = ZonenListe(p, "lstRLTZonen");
    }
    // 8 "RLT EEH"
    {
        QWidget* p = Seite(asRLTEEH, S("RLT EEH"),
                           S("Auf dieser Seite werden die Angaben und Funktionen für die neue %1-Erzeugungseinheit "
                             "festgelegt.")
                               .arg(n));
        p->layout()->addWidget(new QLabel(S("Der %1-Kreis ist wie folgt konfiguriert:").arg(n), p));
        m_wrg = Check(p, "cbWRG", S("Wärmerückgewinnung"));
        m_befeuchtung = Check(p, "cbBefeuchtung", S("Befeuchtung"));
        m_befeuchtungArt = Auswahl(p, "rbBefeuchtung", {S("Dampfbefeuchtung"), S("Wasserbefeuchtung")}, 0);
        m_dampfArt = new QComboBox(p);
        m_dampfArt->setObjectName(S("dblcbDampfArt"));
        // The loop below stores each text's position as its data, and that number becomes
        // DampfArt. The loop bound is written out as 8, so it has to change together with the
        // table.
        const char* const arten[] = {"elektrische Dampferzeugung",
                                     "gasbefeuerte Dampferzeugung, Erdgas H",
                                     "gasbefeuerte Dampferzeugung, Erdgas L",
                                     "gasbefeuerte Dampferzeugung, Flüssiggas",
                                     "ölbefeuerte Dampferzeugung, Heizöl EL",
                                     "ölbefeuerte Dampferzeugung, Heizöl S",
                                     "Fernwärme ohne Mantelheizung",
                                     "Fernwärme mit Mantelheizung"};
        for (int i = 0; i < 8; ++i)
            m_dampfArt->addItem(S(arten[i]), i);
        p->layout()->addWidget(m_dampfArt);
        m_heizregister = Check(p, "cbHeizregister", S("Heizregister - Wärmeversorgung über Heizkreis"));
        m_rltHKreis = Lookup(p, "dblcbRLTHKreis", 310202);
        m_kuehlregister = Check(p, "cbKuehlregister", S("Kühlregister - Kälteversorgung über Kühlkreis"));
        m_rltKKreis = Lookup(p, "dblcbRLTKKreis", 410202);
        // Residential buildings see just the heating coil part of this page. The other controls
        // still exist, because Antworten and Freigeben access them without a null check; their
        // boxes stay unticked and so read as false.
        if (wg) {
            const QList<QWidget*> hidden{m_wrg, m_befeuchtung, m_befeuchtungArt->button(0), m_befeuchtungArt->button(1),
                                         m_dampfArt, m_kuehlregister, m_rltKKreis};
            for (QWidget* w : hidden)
                w->setVisible(false);
        }
    }
    // 9 "K Kreis"
    {
        QWidget* p = Seite(asKKreis, S("K Kreis"), S("Auf dieser Seite werden die Angaben für den neuen K-Kreis abgefragt."));
        m_kKreis = Auswahl(p, "rbKKreis", {S("Kaltwasserkreis für RLT-Kühlregister"), S("Kaltwasserkreis für Klimageräte")}, 0);
        m_kRLTEinheit = Lookup(p, "dblcbKRLTEinheit", 220106);
        m_kUebergabe = Auswahl(p, "rbKUebergabe", {S("direkte Kälteübergabe"), S("indirekte Kälteübergabe")}, 0);
        m_kDirekt = new QComboBox(p);
        m_kDirekt->setObjectName(S("cbKDirekt"));
        m_kDirekt->addItems({S("Raumklimageräte mit Luftkanälen"), S("Deckenkassetten"), S("Wand- und Brüstungsgeräte")});
        p->layout()->addWidget(m_kDirekt);
        m_kIndirekt = new QComboBox(p);
        m_kIndirekt->setObjectName(S("cbKIndirekt"));
        m_kIndirekt->addItems(
            {S("keine Ventilatoren"), S("Ventilatorkonvektor (Brüstung, Decke)"), S("Deckengeräte mit Luftkanälen")});
        p->layout()->addWidget(m_kIndirekt);
        p->layout()->addWidget(new QLabel(S("Der neue K-Kreis versorgt folgende Zonen: "), p));
        m_kZonen = ZonenListe(p, "lstKZonen");
    }
    // 10 "K EEH"
    {
        QWidget* p = Seite(asKEEH, S("K EEH"),
                           S("Auf dieser Seite werden die Angaben und Funktionen für die neue K-Erzeugungseinheit festgelegt."));
        m_kErzeuger = Auswahl(p, "rbKErzeuger", {S("Kompressionskältemschine"), S("Absorptionskältemschine wassergekühlt")}, 0);
        m_kKompression = new QComboBox(p);
        m_kKompression->setObjectName(S("cbKKompression"));
        m_kKompression->addItems({S("wassergekühlt"), S("luftgekühlt"), S("Raumklimagerät")});
        p->layout()->addWidget(m_kKompression);
    }
    // 11 "PV"
    {
        QWidget* p = Seite(asPV, S("PV"), S("Auf dieser Seite werden die Angaben für die neue PV-Anlage abgefragt."));
        auto* form = new QWidget(p);
        auto* fl = new QVBoxLayout(form);
        fl->addWidget(new QLabel(S("Anzahl der Module"), form));
        m_pvModule = new QSpinBox(form);
        m_pvModule->setObjectName(S("edtPVModule"));
        m_pvModule->setRange(0, 100000);
        fl->addWidget(m_pvModule);
        fl->addWidget(new QLabel(S("Fläche je Modul [m²]"), form));
        m_pvFlaeche = new QLineEdit(form);
        m_pvFlaeche->setObjectName(S("edtPVFlaeche"));
        fl->addWidget(m_pvFlaeche);
        fl->addWidget(new QLabel(S("Ausrichtung"), form));
        m_pvAusrichtung = new QComboBox(form);
        m_pvAusrichtung->setObjectName(S("cbPVAusrichtung"));
        // Directions are stored counting from 1, so "N" is 1 and "hori." is 9. The preselected
        // index 4 is "S" and yields pvAusrichtung 5; index and stored value must not be confused.
        const char* const richtungen[] = {"N", "NO", "O", "SO", "S", "SW", "W", "NW", "hori."};
        for (int i = 0; i < 9; ++i)
            m_pvAusrichtung->addItem(S(richtungen[i]), i + 1);
        m_pvAusrichtung->setCurrentIndex(4);
        fl->addWidget(m_pvAusrichtung);
        fl->addWidget(new QLabel(S("Anstellwinkel"), form));
        // The stored value is the angle itself, so the preselected index 1 yields pvNeigung 30.
        m_pvNeigung = new QComboBox(form);
        m_pvNeigung->setObjectName(S("cbPVNeigung"));
        for (const int w : {0, 30, 45, 60, 90})
            m_pvNeigung->addItem(QString::number(w), w);
        m_pvNeigung->setCurrentIndex(1);
        fl->addWidget(m_pvNeigung);
        p->layout()->addWidget(form);
        m_speicher = Check(p, "cbPVSpeicher", S("Es ist ein Stromspeicher vorhanden"));
        p->layout()->addWidget(new QLabel(S("Nennspeicherkapazität [kWh]"), p));
        m_pvKapazitaet = new QLineEdit(p);
        m_pvKapazitaet->setObjectName(S("edtPVKapazitaet"));
        p->layout()->addWidget(m_pvKapazitaet);
    }
    // 12 "Exit"
    Seite(asExit, S("Exit"),
          S("Der Assistent hat alle Angaben erfasst. Mit \"Fertig\" werden die Komponenten in die Anlagentechnik "
            "eingetragen; die Eingaben können danach auf der Seite Technik ergänzt werden."));

    auto* buttons = new QHBoxLayout;
    m_zurueck = new QPushButton(S("< Zurück"), this);
    m_zurueck->setObjectName(S("btnZurueck"));
    m_weiter = new QPushButton(S("Weiter >"), this);
    m_weiter->setObjectName(S("btnWeiter"));
    m_close = new QPushButton(S("Abbruch"), this);
    m_close->setObjectName(S("btnClose"));
    buttons->addStretch();
    buttons->addWidget(m_zurueck);
    buttons->addWidget(m_weiter);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    connect(m_weiter, &QPushButton::clicked, this, &TfrmAnlagenAssistent2::Weiter);
    connect(m_zurueck, &QPushButton::clicked, this, &TfrmAnlagenAssistent2::Zurueck);
    // One button serves both endings: on the last page it finishes with AssiFertig, on the others
    // with AssiAbbruch. Closing the window bypasses this handler and goes through QDialog's own
    // rejection, which gives 0. RunAnlagenAssistent writes rows for AssiFertig alone.
    connect(m_close, &QPushButton::clicked, this,
            [this] { done(Seite() == asExit ? AssiFertig : AssiAbbruch); });

    // Every choice may change what is enabled.
    for (QButtonGroup* g : findChildren<QButtonGroup*>())
        connect(g, &QButtonGroup::idToggled, this, [this](int, bool) { Freigeben(); });
    // This search also finds the boxes for unit and circuit, which thereby get a second handler.
    // Selecting another radio button reports two toggles, one off and one on, so Freigeben runs
    // twice; that does no harm, as it recomputes everything from the current answers.
    for (QCheckBox* c : findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, [this] { Freigeben(); });
    // Of the lists, these three refresh the enabling. A rule that comes to depend on another list
    // needs that list added here, or its effect shows up only after the next toggle elsewhere.
    for (QComboBox* c : {m_kDirekt, m_kIndirekt, m_kKompression})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { Freigeben(); });
    // Nothing has been toggled since the handlers were connected, so the enabling that fits the
    // defaults has to be set once by hand.
    Freigeben();
    Zeige(asEintrag);
    resize(620, 560);
}

// Creates a page with a bold title and an explaining text, and gives it the vertical layout that
// the other helpers append to through page->layout(). QStackedWidget appends when the index is
// beyond the end, so a page created out of order would end up under a wrong number.
QWidget* TfrmAnlagenAssistent2::Seite(int nr, const QString& titel, const QString& text)
{
    auto* page = new QWidget(m_pages);
    page->setObjectName(S("Page%1").arg(nr));
    auto* l = new QVBoxLayout(page);
    auto* heading = new QLabel(titel, page);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    l->addWidget(heading);
    auto* info = new QLabel(text, page);
    info->setWordWrap(true);
    l->addWidget(info);
    m_pages->insertWidget(nr, page);
    return page;
}

// Creates one radio button per text, with the position as its ID and as the suffix of its object
// name, for example "rbHKreis0". The group is a child of the page, which is how the constructor's
// search finds it. standard must be a valid position, since the button is fetched without a null
// check.
QButtonGroup* TfrmAnlagenAssistent2::Auswahl(QWidget* page, const char* name, const QStringList& items, int standard)
{
    auto* group = new QButtonGroup(page);
    group->setObjectName(S(name));
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], page);
        radio->setObjectName(S(name) + QString::number(i));
        group->addButton(radio, i);
        page->layout()->addWidget(radio);
    }
    group->button(standard)->setChecked(true);
    return group;
}

// Lists the real zones, not the external places, with nothing ticked at first. The ID travels in
// Qt::UserRole, where CheckedZones picks it up.
QListWidget* TfrmAnlagenAssistent2::ZonenListe(QWidget* page, const char* name)
{
    auto* list = new QListWidget(page);
    list->setObjectName(S(name));
    for (const auto& [id, zone] : m_q.zonen) {
        auto* item = new QListWidgetItem(zone, list);
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is what makes Qt draw the check box at all; the checkable flag alone
        // does not.
        item->setCheckState(Qt::Unchecked);
    }
    page->layout()->addWidget(list);
    return list;
}

// The rows are copied into the list once, while the form is being built, so later changes to the
// table do not appear. The blank entry with value 0 comes first and is the initial choice; without
// a table or its store it remains the sole one.
QComboBox* TfrmAnlagenAssistent2::Lookup(QWidget* page, const char* name, int tag)
{
    auto* combo = new QComboBox(page);
    combo->setObjectName(S(name));
    combo->addItem(QString(), 0);
    // The rows of the systems table the lookup's tag admits, as the systems page filters them.
    if (m_q.energie && m_q.energie->HasStore()) {
        // The tag selects which rows qualify. An empty predicate means no restriction, so it is
        // tested before it is called.
        const TRowPredicate admits = ParentFilter(tag, 0, 0);
        const int id = m_q.energie->FieldIndex(S("ID")), bez = m_q.energie->FieldIndex(S("Bezeichnung"));
        for (const TRowRef& row : m_q.energie->Rows(rsAllRows))
            if (!admits || admits(row))
                combo->addItem(row.AsString(bez), int(row.AsInteger(id)));
    }
    page->layout()->addWidget(combo);
    return combo;
}

QCheckBox* TfrmAnlagenAssistent2::Check(QWidget* page, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, page);
    box->setObjectName(S(name));
    page->layout()->addWidget(box);
    return box;
}

// Takes a snapshot of all pages, including those the user never visited and controls that are
// disabled or hidden. An answer can therefore hold values that do not belong to the chosen modus,
// and its reader has to go by modus and the related choices.
TAnlagenAntworten TfrmAnlagenAssistent2::Antworten() const
{
    TAnlagenAntworten a;
    a.modus = Checked(m_modus);
    a.loeschen = Checked(m_bestand) == 0;
    a.einheit = m_einheit->isChecked();
    a.kreis = m_kreis->isChecked();
    a.einheitName = m_einheitName->text();
    a.kreisName = m_kreisName->text();
    a.EEHZone = Chosen(m_eehZone);
    a.EEKZone = Chosen(m_eekZone);
    a.hKreis = Checked(m_hKreis);
    a.hFlaechen = Checked(m_hFlaechen);
    a.einrohr = m_einrohr->isChecked();
    a.hZonen = CheckedZones(m_hZonen);
    a.hErzeuger = Checked(m_hErzeuger);
    a.energietraeger = m_energietraeger->currentIndex();
    a.wpArt = m_wpArt->currentIndex();
    a.hybrid = m_hybrid->isChecked();
    a.puffer = m_puffer->isChecked();
    a.solarHeizung = m_solar->isChecked();
    a.IDSolarTW = Chosen(m_solarTW);
    a.twKreis = Checked(m_twKreis);
    a.zirkulation = m_zirkulation->isChecked();
    a.twZonen = CheckedZones(m_twZonen);
    a.twErzeuger = Checked(m_twErzeuger);
    a.rltZonen = CheckedZones(m_rltZonen);
    a.wrg = m_wrg->isChecked();
    a.befeuchtung = m_befeuchtung->isChecked();
    a.befeuchtungArt = Checked(m_befeuchtungArt);
    a.DampfArt = Chosen(m_dampfArt);
    a.heizregister = m_heizregister->isChecked();
    a.kuehlregister = m_kuehlregister->isChecked();
    a.kKreis = Checked(m_kKreis);
    a.kUebergabe = Checked(m_kUebergabe);
    a.kDirekt = m_kDirekt->currentIndex();
    a.kIndirekt = m_kIndirekt->currentIndex();
    a.kZonen = CheckedZones(m_kZonen);
    a.kErzeuger = Checked(m_kErzeuger);
    a.kKompression = m_kKompression->currentIndex();
    a.pvModule = m_pvModule->value();
    a.pvFlaeche = Number(m_pvFlaeche);
    a.pvAusrichtung = m_pvAusrichtung->currentData().toInt();
    a.pvNeigung = m_pvNeigung->currentData().toInt();
    a.pvSpeicher = m_speicher->isChecked();
    a.pvKapazitaet = Number(m_pvKapazitaet);
    // The one-record table holds one value per field; each page's lookup writes its own.
    switch (a.modus) {
    case amHeizung:
        // The ventilation page fills this same field from m_rltHKreis. Reading both lists
        // regardless of modus would let a leftover choice from one page overwrite the other's.
        a.IDHKreisRLT = Chosen(m_hRLTEinheit);
        a.IDKKreisRLT = Chosen(m_hKEinheit);
        break;
    // Example: with twErzeuger 5 the ID comes from the heat pump list; with 0 to 4 it comes from
    // the boiler list, and is 0 if nothing was chosen there.
    case amTW: a.IDErzeugerTW = a.twErzeuger == 5 ? Chosen(m_twWP) : Chosen(m_twKessel); break;
    case amRLT:
        a.IDHKreisRLT = Chosen(m_rltHKreis);
        a.IDKKreisRLT = Chosen(m_rltKKreis);
        break;
    case amKuehlung: a.IDKKreisRLT = Chosen(m_kRLTEinheit); break;
    default: break;
    }
    return a;
}

// The stack index equals the page number because the constructor inserted the pages in that order.
int TfrmAnlagenAssistent2::Seite() const { return m_pages->currentIndex(); }

// Page changes go through here so that the buttons keep in step: no way back from the first page,
// no way on from the last, and the closing button renamed where it finishes the run.
void TfrmAnlagenAssistent2::Zeige(int seite)
{
    m_pages->setCurrentIndex(seite);
    m_zurueck->setEnabled(seite != asEintrag);
    m_weiter->setEnabled(seite != asExit);
    m_close->setText(seite == asExit ? S("Fertig") : S("Abbruch"));
}

void TfrmAnlagenAssistent2::Weiter() { Blaettern(true); }

void TfrmAnlagenAssistent2::Zurueck() { Blaettern(false); }

// Leaving the PV page is checked in both directions, with the direction handed to the check; a
// message keeps the user on the page. No history of visited pages is kept: the way back is
// computed from the current answers just like the way forward, so the two rules must mirror each
// other.
void TfrmAnlagenAssistent2::Blaettern(bool vorwaerts)
{
    const TAnlagenAntworten a = Antworten();
    const QString fehler = Seite() == asPV ? AssiPVFehler(a, vorwaerts) : QString();
    if (!fehler.isEmpty()) {
        ShowError(fehler, S("Fehler"));
        return;
    }
    Zeige(vorwaerts ? AssiNaechsteSeite(Seite(), a, m_q.leer) : AssiVorherigeSeite(Seite(), a, m_q.leer));
}

// Runs when the unit or circuit box is toggled. The rule function works on a copy of the answers,
// and just the name of the toggled component is written back; whatever else changes in the copy is
// dropped. The edit is enabled before it gets the focus, because a disabled widget cannot take it.
void TfrmAnlagenAssistent2::KomponenteGeprueft(bool einheit, bool checked)
{
    TAnlagenAntworten a = Antworten();
    const bool focus = AssiKomponenteGeprueft(a, einheit, checked, m_q.wohngebaeude);
    QLineEdit* edit = einheit ? m_einheitName : m_kreisName;
    edit->setText(einheit ? a.einheitName : a.kreisName);
    edit->setEnabled(checked);
    if (focus)
        edit->setFocus();
}

// Applies the enabling rules to the controls of all pages, not merely the visible one, so a page
// is already correct when it is shown. Disabling a control does not clear it, and Antworten goes
// on reading its value. Enabling emits no toggle signal, so this does not call itself again.
void TfrmAnlagenAssistent2::Freigeben()
{
    const TAssiFreigaben f = AssiFreigaben(Antworten());
    m_einheitName->setEnabled(f.einheitName);
    m_kreisName->setEnabled(f.kreisName);
    m_hZonen->setEnabled(f.hZonen);
    // A QButtonGroup is not a widget and has no enabled state of its own, so the buttons are
    // switched one by one.
    for (QAbstractButton* b : m_hFlaechen->buttons())
        b->setEnabled(f.hFlaechen);
    m_einrohr->setEnabled(f.einrohr);
    m_hRLTEinheit->setEnabled(f.hRLTEinheit);
    m_hKEinheit->setEnabled(f.hKEinheit);
    m_energietraeger->setEnabled(f.energietraeger);
    m_puffer->setEnabled(f.puffer);
    m_wpArt->setEnabled(f.wpArt);
    m_hybrid->setEnabled(f.hybrid);
    m_solarTW->setEnabled(f.solarTW);
    m_zirkulation->setEnabled(f.zirkulation);
    m_twKessel->setEnabled(f.twKessel);
    m_twWP->setEnabled(f.twWaermepumpe);
    for (QAbstractButton* b : m_befeuchtungArt->buttons())
        b->setEnabled(f.befeuchtungsArt);
    m_dampfArt->setEnabled(f.dampfArt);
    m_rltHKreis->setEnabled(f.heizregisterKreis);
    m_rltKKreis->setEnabled(f.kuehlregisterKreis);
    for (QAbstractButton* b : m_kUebergabe->buttons())
        b->setEnabled(f.kUebergabe);
    m_kDirekt->setEnabled(f.kDirekt);
    m_kIndirekt->setEnabled(f.kIndirekt);
    m_kZonen->setEnabled(f.kZonen);
    m_kRLTEinheit->setEnabled(f.kRLTEinheit);
    m_kKompression->setEnabled(f.kKompression);
}

// The pointer comparison also makes the cast to QComboBox below valid. Returning true swallows the
// key, so the list does not process it as well; other events go on to QDialog.
bool TfrmAnlagenAssistent2::eventFilter(QObject* watched, QEvent* event)
{
    // Backspace or "." in the carrier or heat-pump list selects its first item.
    if ((watched == m_energietraeger || watched == m_wpArt) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Period) {
            static_cast<QComboBox*>(watched)->setCurrentIndex(0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Runs modally and returns the form's result. A variant without loaded tables gives 0 before the
// run object exists, so no form appears in that case.
int RunAnlagenAssistent(QWidget* parent, TProjektDokument& doc, std::function<void()> rebuildTrees)
{
    TPrjTables2* set = doc.PrjTabellen[std::size_t(doc.AktiveVariante)].get();
    if (!set)
        return 0;
    // Created before the form, because the form needs its Leer() result to choose pages, and alive
    // until the function returns, so it outlasts the form. The callback is moved in and must not
    // be used here afterwards.
    TAnlagenAssistentLauf lauf(doc, std::move(rebuildTrees));
    TAssiFormQuelle q;
    q.wohngebaeude = doc.PrjMode == prjWG;
    q.nwgVereinfacht = doc.Optionen.NWGVereinfacht;
    q.leer = lauf.Leer();
    q.energie = &set->EnergieTabelle;
    const int id = set->ZonenTabelle.FieldIndex(S("ID")), name = set->ZonenTabelle.FieldIndex(S("Bezeichnung"));
    for (const TRowRef& row : set->ZonenTabelle.Rows(rsAllRows)) {
        const int zone = int(row.AsInteger(id));
        // The two tests are independent, so a zone that meets both limits enters both lists: orte
        // for the places of components, zonen for the zones a circuit supplies. IDs below 2 are
        // not offered as places.
        if (zone >= 2)
            q.orte.append({zone, row.AsString(name)});
        if (zone >= FirstRealZoneID)
            q.zonen.append({zone, row.AsString(name)});
    }
    // The pairs compare by ID first, so the lists follow the zone numbers rather than the names or
    // the order of the table.
    std::sort(q.zonen.begin(), q.zonen.end());
    std::sort(q.orte.begin(), q.orte.end());
    int result = 0;
    {
        // The inner block destroys the form before the run object goes. The answers are read after
        // exec() has returned, which works because the closed dialog still owns its widgets.
        TfrmAnlagenAssistent2 form(q, parent);
        result = form.exec();
        if (result == AssiFertig) {
            // The rows written so far stay and are shown and calculated, whatever stops the rest.
            lauf.SetErgebnis(AssiFertig);
            // A program error is reported to the user, while EAbort ends the writing silently;
            // other exception types pass through to the caller. In both handled cases the function
            // still returns AssiFertig, so that result does not prove that all rows were written.
            try {
                TAnlagenSchreiber(lauf.Ziel()).Schreibe(form.Antworten());
            } catch (const EBaseException& e) {
                ShowError(e.Message());
            } catch (const EAbort&) {
            }
        }
    }
    return result;
}
