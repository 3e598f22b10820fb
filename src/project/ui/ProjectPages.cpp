// The project data pages of the project window: project and client data with the place
// look-ups, the basics page's law, mode and option controls, and the building values. The rules
// behind the controls live in project/OptionsPage and project/ProjectKind; here they are read
// from and applied to the widgets.

#include "project/ui/Projekt.h"
#include "certificate/EAWAblauf.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "project/OptionsPage.h"
#include "project/ProjectKind.h"
#include "project/ui/PagePanel.h"
#include "project/ui/SelectName.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "envelope/MoistureClimate.h"
#include "envelope/ui/Klimadaten.h"
#include "results/ProjektKlima.h"
#include "project/Kommandos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Captions and field names in this code contain umlauts and ß, such as "Straße"; decoding the
// literals as UTF-8 keeps them equal to the names the tables are searched with.
QString S(const char* text) { return QString::fromUtf8(text); }

// Keeps the option handler from re-entering while controls are set; cleared on every exit.
class TNoConfigChange {
public:
    // Remembers the value found before setting the flag, so guards may nest: an inner one finds
    // true, puts true back, and the handler stays blocked until the outer one ends.
    explicit TNoConfigChange(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~TNoConfigChange() { m_flag = m_old; }
    // A copied guard would restore the flag a second time, at the end of another scope, so copying
    // is ruled out.
    TNoConfigChange(const TNoConfigChange&) = delete;
    TNoConfigChange& operator=(const TNoConfigChange&) = delete;

private:
    // Held by reference, so the flag must live longer than the guard; here it is a member of the
    // window and the guard a local of one of its methods.
    bool& m_flag;
    bool m_old;
};

// The place of a postcode: the drop-down lists the places of the project's postcode when it
// opens and always keeps the stored place among its items.
class TOrtComboBox : public TDBComboBox {
public:
    // The places come from a callback and not as a list, so the postcode is looked up when the
    // list opens and not when the page is built.
    TOrtComboBox(QWidget* parent, std::function<QStringList()> places) : TDBComboBox(parent), m_places(std::move(places))
    {
        // The stored place must be among the items after a move to another row as well as after a
        // change of the link's state, otherwise the combo could not show it; both signals
        // therefore end in keepStored.
        connect(&m_link, &TFieldDataLink::dataChanged, this, &TOrtComboBox::keepStored);
        connect(&m_link, &TFieldDataLink::stateChanged, this, &TOrtComboBox::keepStored);
    }
    // Rebuilds the items before the base class opens the list. Clearing drops the stored place
    // too, so it is put back after the places of the postcode and still before the popup shows.
    void showPopup() override
    {
        ClearItems();
        for (const QString& place : m_places())
            AddItem(place);
        // Coming after the loop, this adds nothing when the stored place is one of the postcode's
        // own places, so it does not appear twice.
        keepStored();
        QComboBox::showPopup();
    }

private:
    void keepStored()
    {
        // No bound field, a null value or a value already listed leaves the items alone; otherwise
        // the field's text is appended as a further entry.
        TField* field = Field();
        if (!field || field->IsNull() || IndexOfValue(field->Value()) >= 0)
            return;
        AddItem(field->AsString());
    }
    std::function<QStringList()> m_places;
};

// The ten mode buttons with their captions (the five legal ones follow the law).
struct TModusCaption {
    TModusButton button;
    const char* caption;
};
// The order here is the order of the buttons on the page. The legal entries have empty captions
// because applyConfigStates sets their texts later from the rules' mode captions.
const TModusCaption ModusCaptions[] = {
    {mbGEGNeubau, ""}, {mbGEGUmbau, ""}, {mbGEGExisting, ""}, {mbGEGBauteil, ""}, {mbGEGAnbau, ""},
    {mbFree, "freie Berechnung"},
    {mbBEGNeubau, "BEG-Nachweis für einen Neubau mit Ökobilanz/LCA nach QNG"},
    {mbBEGSanierung, "BEG-Nachweis für einen Umbau zum Effizienzhaus"},
    {mbISFP, "individueller Sanierungsfahrplan (iSFP)"},
    {mbBEGEinzel, "BEG-Nachweis für Einzelmaßnahmen"},
};
// Each pair links the law's number, as kept in the page state, to the object name of its button.
// LawCaptions runs parallel by position: position 2 is law 5, button rbLawGEG24, caption "GEG
// 2024". A new law needs an entry at the same position in both.
const std::pair<int, const char*> LawButtons[] = {
    {3, "rbLawGEG20"}, {4, "rbLawGEG23"}, {5, "rbLawGEG24"}, {6, "rbLawGModG26"}, {7, "rbLawGModG27"}};
const char* const LawCaptions[] = {"GEG 2020", "GEG 2023 / BEG-Förderung", "GEG 2024", "GModG 2026", "GModG 2027"};
// Field names in the order of the boxes: entry 0 is bound to dbcbEE1 and entry 8 to dbcbEE9.
// Changing the order would bind a box to another field than its number has now.
const char* const NineBoxes[] = {"bGEG24SolarKeymark",       "bGEG24Biomass",        "bGEG24DistrictHeating",
                                 "bGEG24HybridHeatPump",     "bGEG24HybridSolarThermal", "bGEG24OldElectricHeating",
                                 "bGEG24OldWaterHeating",    "bGEG24OwnerUsed",      "bGEG24HallHeating"};

// The object name matters more than the returned pointer: the option methods find their buttons by
// it and pass it on as the sender of a change.
QRadioButton* radio(QWidget* parent, QLayout* layout, QButtonGroup* group, const QString& name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    layout->addWidget(button);
    // Membership in the group makes the buttons exclude each other. Qt does this by itself only
    // for radio buttons that share a parent.
    if (group)
        group->addButton(button);
    return button;
}

// Makes a plain box without a data binding; its state reaches the project through optionsPageState
// and ReadOptionen. The name given here must be the one used there.
QCheckBox* check(QWidget* parent, QLayout* layout, const char* name, const char* caption)
{
    auto* box = new QCheckBox(S(caption), parent);
    box->setObjectName(S(name));
    layout->addWidget(box);
    return box;
}

}  // namespace

// --- Pages ------------------------------------------------------------------------------------

QStringList TfrmProjekt::PlacesOf(const QString& postcode) const
{
    // Without a main window or a loaded catalogue the result is an empty list, so the place combos
    // then offer just the stored place.
    TData* data = m_main ? m_main->Catalogue() : nullptr;
    return data ? PlacesOfPostcode(data->PLZTabelle, postcode) : QStringList();
}

// Rows appear in the order of the calls, which is why the panel entries are split around the place
// combos and the client's button edit. The tags 2 and 3 of the two postcodes travel with
// pageModified to the modified timer.
void TfrmProjekt::buildProjektFields(QFormLayout* form, TDataSource* projekt)
{
    TPanelHooks hooks;
    hooks.modified = [this](int tag, const QString& name) { pageModified(tag, name); };
    QWidget* parent = form->parentWidget();
    // Taken before any field is added, so the loop at the end can tell this method's own edits
    // from those that were already on the same parent and leave the latter alone.
    const QList<QWidget*> earlier = parent->findChildren<QWidget*>();
    AddPanelEntries(form, projekt,
                    {{"ID", "Projektnummer"},
                     {"Projektbezeichnung", "Projektbezeichnung"},
                     {"Bearbeiter", "Bearbeiter"},
                     {"Aktenzeichen", "Aktenzeichen"},
                     {"Straße", "Straße"},
                     {"PLZ", "PLZ", pcEdit, "dbedtPLZBV", 2}},
                    hooks);
    // Used once for the building and once for the client. Each combo is tied to its own postcode
    // field, "PLZ" or "BHPLZ", so the two lists do not mix.
    auto placeCombo = [&](const char* name, const char* field, const char* plzField, const char* caption) {
        auto* combo = new TOrtComboBox(parent, [this, plzField] {
            // Runs when the list opens and not here: the pages are built in the constructor,
            // before Adopt has given the window a document. The postcode is read from the project
            // row.
            const TMemTable& p = m_doc->PTabellen->ProjektTabelle;
            return p.IsEmpty() ? QStringList() : PlacesOf(p.FieldByName(S(plzField)).AsString());
        });
        combo->setObjectName(S(name));
        combo->Bind(projekt, S(field));
        form->addRow(S(caption), combo);
        // The signal activated comes from a choice of the user, not from filling the items or
        // following the row, so loading a project reports no change.
        connect(combo, &QComboBox::activated, this, [this, combo] { pageModified(0, combo->objectName()); });
    };
    placeCombo("cxdbcbOrtBV", "Ort", "PLZ", "Ort");
    AddPanelEntries(form, projekt, {{"Gemarkung", "Gemarkung"}, {"Flurnummer", "Flurnummer"}}, hooks);
    auto* name = new TDBButtonEdit(parent);
    name->setObjectName(S("cxDBButtonEditBHName"));
    name->Bind(projekt, S("BHName"));
    form->addRow(S("Kunde"), name);
    connect(name, &TDBButtonEdit::buttonClicked, this, &TfrmProjekt::CallOutlook);
    AddPanelEntries(form, projekt,
                    {{"BHVorname", "Vorname"},
                     {"BHStraße", "Straße Kunde"},
                     {"BHPLZ", "PLZ Kunde", pcEdit, "dbedtPLZKunde", 3}},
                    hooks);
    placeCombo("cxdbcbKundeOrt", "BHOrt", "BHPLZ", "Ort Kunde");
    AddPanelEntries(form, projekt,
                    {{"BHTelefon", "Telefon"}, {"BHFax", "Fax"}, {"BHEMail", "E-Mail"},
                     {"RegNr", "Registriernummer", pcEdit, "DBEdit6"}},
                    hooks);
    // The plain text fields and the places start no calculation; each finished edit is still
    // posted on its own, so it is one undo step as on the other pages.
    for (TDBEdit* edit : parent->findChildren<TDBEdit*>()) {
        // Edits with a tag, such as the postcodes with 2 and 3, are passed over here: connecting
        // them as well would report them with tag 0.
        if (edit->Tag() != 0 || earlier.contains(edit))
            continue;
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { pageModified(0, edit->objectName()); });
    }
}

// Builds the law, mode, renewable energy and transfer groups. Option controls report through
// clicked or activated with their object name, which ConfigItemChange uses to find the control and
// the rule that applies. Setting a state from code does not send these signals.
void TfrmProjekt::buildGrundlagenOptions(QFormLayout* form, TDataSource* projekt)
{
    QWidget* parent = form->parentWidget();
    auto* year = new TDBEdit(parent);
    year->setObjectName(S("dbedtPrjBaujahr"));
    year->Bind(projekt, S("Baujahr"));
    form->addRow(S("Baujahr des Gebäudes"), year);
    // The building year has its own exit handler because it may fill the two system years before
    // it reports the change.
    connect(year, &QLineEdit::editingFinished, this, &TfrmProjekt::dbedtPrjBaujahrExit);
    AddPanelEntries(form, projekt,
                    {{"BjAnlage", "Baujahr Anlagentechnik Heizung"}, {"BJKlima", "Baujahr Anlagentechnik Kühlung"}}, {});

    auto* law = new QGroupBox(S("Gesetzesgrundlage/Förderprogramme"), parent);
    law->setObjectName(S("gbLaw"));
    auto* ll = new QVBoxLayout(law);
    auto* lawGroup = new QButtonGroup(law);
    // Pairs LawButtons and LawCaptions by position: i = 0 gives rbLawGEG20 with "GEG 2020". The
    // button group keeps one law ticked at a time.
    for (int i = 0; i < 5; ++i) {
        QRadioButton* b = radio(law, ll, lawGroup, S(LawButtons[i].second), S(LawCaptions[i]));
        connect(b, &QRadioButton::clicked, this, [this, n = b->objectName()] { ConfigItemChange(n); });
    }
    // The page is not yet part of the window: its controls are found below the group.
    law->findChild<QRadioButton*>(S("rbLawGModG26"))->setChecked(true);
    // A disabled button cannot be clicked, but showOptionsPage can still tick it when a project's
    // options carry this law.
    law->findChild<QRadioButton*>(S("rbLawGModG27"))->setEnabled(false);
    form->addRow(law);

    auto* modes = new QGroupBox(S("Art der Berechnung"), parent);
    modes->setObjectName(S("gbModus"));
    auto* ml = new QVBoxLayout(modes);
    auto* modeGroup = new QButtonGroup(modes);
    auto connectBox = [this](QAbstractButton* b) {
        connect(b, &QAbstractButton::clicked, this, [this, n = b->objectName()] { ConfigItemChange(n); });
    };
    // The mode radios share one group across the whole table. The boxes that refine a mode are
    // placed directly below its button but stay outside the group, so they can be ticked
    // independently of it.
    for (const TModusCaption& m : ModusCaptions) {
        QRadioButton* b = radio(modes, ml, modeGroup, ModusButtonName(m.button), S(m.caption));
        connectBox(b);
        if (m.button == mbGEGUmbau)
            connectBox(check(modes, ml, "cbHeizungNeu", "Heizung wird erneuert"));
        if (m.button == mbGEGExisting) {
            connectBox(check(modes, ml, "cbModusExistingBedarf", "Bedarfsausweis"));
            connectBox(check(modes, ml, "cbModusExistingVerbrauch", "Verbrauchsausweis"));
        }
        if (m.button == mbFree) {
            // Two boxes that exclude each other, not a group: the rules keep one.
            connectBox(check(modes, ml, "rbModusFree2018", "DIN V 18599:2018-09"));
            connectBox(check(modes, ml, "rbModusFree2025", "DIN/TS 18599:2025-10"));
        }
        if (m.button == mbBEGSanierung) {
            connectBox(check(modes, ml, "cbModusBEGSanierungLCA", "mit Nachhaltigkeitsklasse (NH)"));
            connectBox(check(modes, ml, "cbModusBEGSanierungEE", "mit Erneuerbare-Energien-Klasse (EE)"));
        }
    }
    connectBox(check(modes, ml, "cbNWGVereinfacht", "vereinfachtes Verfahren (Ein-Zonen-Modell)"));
    // The button exists if the command list knows the command. Its click is connected later by
    // wireButtons, which finds it by this object name.
    if (const TKommando* k = FindKommando(S("btnEnEVSimplified"))) {
        auto* simple = new QPushButton(k->Caption, modes);
        simple->setObjectName(k->Name);
        simple->setToolTip(k->Hint);
        ml->addWidget(simple);
    }
    auto* qngLabel = new QLabel(S("Nachweisniveau QNG"), modes);
    qngLabel->setObjectName(S("lblQNGModus"));
    ml->addWidget(qngLabel);
    auto* qng = new TDBComboBox(modes);
    qng->setObjectName(S("dbcbQNGModus"));
    // This combo is bound to its field, unlike the radios and boxes around it; beginOptionStep
    // treats such bound controls differently for that reason.
    qng->Bind(Source(S("Projekt2DataSource")), S("QNGModus"));
    for (const auto& [value, text] : {std::pair{0, "Klimafreundlicher Neubau"}, {1, "QNG PLUS"}, {2, "QNG PREMIUM"}})
        qng->AddItem(S(text), value);
    ml->addWidget(qng);
    connect(qng, &QComboBox::activated, this, [this] { ConfigItemChange(S("dbcbQNGModus")); });
    form->addRow(modes);

    auto* dena = new TDBComboBox(parent);
    dena->setObjectName(S("dbrgDENAMode"));
    dena->Bind(projekt, S("DENAMode"));
    // The stored values are the texts "1" and "2" while the positions are 0 and 1.
    // dbrgDENAModeChanged tests the position, so the order of these two entries must stay.
    dena->AddItem(S("genaue Datenerhebung"), S("1"));
    dena->AddItem(S("vereinfachte Datenerhebung"), S("2"));
    form->addRow(S("Datenerhebung"), dena);
    connect(dena, &QComboBox::activated, this, [this] { dbrgDENAModeChanged(); });
    // Opened through the command list, as every button of the window.
    auto* denaButton = new QPushButton(S("Angaben zur Datenerhebung"), parent);
    denaButton->setObjectName(S("btnDENAKurz"));
    form->addRow(denaButton);
    auto* eawButton = new QPushButton(S("Energieausweis ausstellen"), parent);
    eawButton->setObjectName(S("btnShowEAW2"));
    eawButton->setToolTip(S("Energieausweis erzeugen und registrieren"));
    form->addRow(eawButton);

    TDataSource* projekt2 = Source(S("Projekt2DataSource"));
    auto* ee = new QGroupBox(S("erneuerbare Energie"), parent);
    ee->setObjectName(S("cxTabSheetRegEnergy"));
    auto* el = new QFormLayout(ee);
    AddPanelEntries(el, projekt2,
                    {{"bGEG24HasEEException",
                      "Für den Nachweis der 65%-Nutzung erneuerbarer Energie nach § 71 GEG 2024 gilt eine Außnahme- "
                      "oder Übergangsregelung:",
                      pcCheck, "dbcbEEAusnahme"},
                     {"GEG24Exception", "Ausnahme", pcCombo, "dbcbExcept"}},
                    {});
    auto* except = ee->findChild<TDBComboBox*>(S("dbcbExcept"));
    const char* const exceptions[] = {
        "allgemeine Übergangsfrist § 71 i (Umbau)", "Übergangsfrist Wärmenetz § 71 j",
        "Übergangsfrist Wasserstoff § 71 k", "Übergangsfrist Etagenheizung § 71 l (Umbau)",
        "Übergangsfrist Gemeinde > 100.000 EW § 71 (8)", "Übergangsfrist Gemeinde <= 100.000 EW § 71 (8)",
        "Übergangsfrist Baulücke § 71 (10)", "Übergangsfrist Gasheizung § 71 (9)",
        "Gebäude zur Landes-/Bündnissverteidigung § 71 (7)", "vorliegende Bestellung einer Heizung §71 (12)"};
    // The stored number is the position in the list: entry 3, the rule for flats with their own
    // heating, is saved as 3. A new entry belongs at the end, as one in the middle would give
    // saved projects another meaning.
    for (int i = 0; i < 10; ++i)
        except->AddItem(S(exceptions[i]), i);
    // The boxes are numbered from 1 while the field list starts at 0; dbcbEEAusnahmeClick
    // addresses them by the same names, dbcbEE1 to dbcbEE9.
    for (int i = 0; i < 9; ++i) {
        auto* box = new TDBCheckBox(ee);
        box->setObjectName(S("dbcbEE") + QString::number(i + 1));
        box->Bind(projekt2, S(NineBoxes[i]));
        el->addRow(box);
    }
    auto* eeBox = ee->findChild<QCheckBox*>(S("dbcbEEAusnahme"));
    connect(eeBox, &QCheckBox::clicked, this, [this] {
        // The option's step runs first because its post may change the table and with it the
        // enabled states; setting those first would see them overwritten.
        ConfigItemChange(S("dbcbEEAusnahme"));
        // After the post of the option's step: the boxes take their enabled state from their
        // table whenever it changes.
        dbcbEEAusnahmeClick();
    });
    form->addRow(ee);

    auto* sync = new QGroupBox(S("Übertragung in die Varianten"), parent);
    sync->setObjectName(S("gbSync"));
    auto* sl = new QVBoxLayout(sync);
    auto* syncGroup = new QButtonGroup(sync);
    const char* const syncCaptions[] = {
        "Änderungen werden nicht in die Varianten übertragen",
        "bei Änderungen wird jedesmal nachgefragt, wie die Übertragung erfolgen soll",
        "Änderungen werden immer in die Varianten übertragen"};
    // The buttons rbSync1 to rbSync3 stand for the sync values 1 to 3 that optionsPageState reads
    // back.
    for (int i = 0; i < 3; ++i) {
        QRadioButton* b = radio(sync, sl, syncGroup, S("rbSync") + QString::number(i + 1), S(syncCaptions[i]));
        connect(b, &QRadioButton::clicked, this, [this, n = b->objectName()] {
            // The transfer rule affects no result, so this goes from the pending post straight to
            // ReadOptionen and the undo step, without the calculation that ConfigItemChange
            // starts. A refused post ends it before the options are read.
            if (!m_doc || CloseFlag || !beginOptionStep(n))
                return;
            ReadOptionen();
            pushOptionStep(n);
        });
    }
    form->addRow(sync);
}

// Expects the air tightness edit dbedtN50 to be on the parent already, as buildPage puts it there
// first. Fields of the variants and of the project alternate, so the entries are added in three
// groups to keep the rows in order.
void TfrmProjekt::buildGebaeudeFields(QFormLayout* form, TDataSource* varianten, TDataSource* projekt)
{
    TPanelHooks hooks;
    hooks.modified = [this](int tag, const QString& name) { pageModified(tag, name); };
    AddPanelEntries(form, varianten,
                    {{"LK", "charakteristische Länge [m]", pcEdit, "dbcePL", 6},
                     {"Bk", "charakteristische Breite [m]", pcEdit, "dbcePB", 6},
                     {"hg", "Geschosshöhe [m]", pcEdit, "dbedtHG", 6},
                     {"NG", "Anzahl Vollgeschosse", pcEdit, "dbedtNG", 6},
                     {"HRoom", "Raumhöhe [m]", pcEdit, "dbedtHRoom", 6}},
                    hooks);
    AddPanelEntries(form, projekt,
                    {{"AnzWE", "Anzahl Wohneinheiten", pcEdit, "dbedtAnzWE", 8},
                     {"WGInsideTemp", "Innentemperatur [°C]", pcEdit, "dbedtWGInsideTemp", 7}},
                    hooks);
    // The entry with a null field is a pure display without a column of its own; the others are
    // bound to the variants table.
    AddPanelEntries(form, varianten,
                    {{"DKategorie", "Luftdichtheit", pcCombo, "dbcbDKategorie", 8, "lblDKategorie"},
                     {"WBKfW", "extern ermittelter Wärmebrückenzuschlag", pcEdit, "dbedtWBKfW", 9},
                     {nullptr, "Wärmebrückenzuschlag", pcDisplay, "edtextWBZuschlag"},
                     {"bUseDIN13370", "unteren Gebäudeabschluss nach DIN EN ISO 13370 berechnen", pcCheck,
                      "dbcbISO13370", 8},
                     {"bUseGroundWater", "Einfluss von fließendem Grundwasser berücksichtigen", pcCheck,
                      "dbcbGroundWater", 8},
                     {"GroundPlateIsolation", "Bodenplatte ohne Keller", pcCombo, "dbrgFloorToGround", 8},
                     {"PerimeterIsolation", "Bauteile zum unbeheizten Keller", pcCombo, "dbrgCellar", 8}},
                    hooks);
    QWidget* parent = form->parentWidget();
    wireGebaeudeGeo(parent);
    auto* kategorie = parent->findChild<TDBComboBox*>(S("dbcbDKategorie"));
    const char* const kategorien[] = {"Kategorie I", "Kategorie II", "Kategorie III", "Kategorie IV",
                                      "Dichtheitsprüfung wurde durchgeführt"};
    // The stored categories count from 1: position 0, "Kategorie I", is saved as 1 and the fifth
    // entry, the completed test, as 5.
    for (int i = 0; i < 5; ++i)
        kategorie->AddItem(S(kategorien[i]), i + 1);
    connect(kategorie, &QComboBox::activated, this, [this] { pageModified(8, S("dbcbDKategorie")); });
    auto* floor = parent->findChild<TDBComboBox*>(S("dbrgFloorToGround"));
    // Items carry explicit values here, so the field holds 0, 1 or 2 whatever the caption says.
    floor->AddItem(S("ohne Randdämmung"), 0);
    floor->AddItem(S("mit waagrechtem Randdämmstreifen (min. 5m breit)"), 1);
    floor->AddItem(S("mit senkrechtem Randdämmstreifen (min. 2m tief)"), 2);
    auto* cellar = parent->findChild<TDBComboBox*>(S("dbrgCellar"));
    cellar->AddItem(S("ohne Perimeterdämmung"), 0);
    cellar->AddItem(S("mit Perimeterdämmung"), 1);
    // The captured combo lets one handler serve both; the object name tells the modified timer
    // which of them was changed.
    for (TDBComboBox* combo : {floor, cellar})
        connect(combo, &QComboBox::activated, this, [this, combo] { pageModified(8, combo->objectName()); });
    for (const char* name : {"dbcbISO13370", "dbcbGroundWater"}) {
        auto* box = parent->findChild<TDBCheckBox*>(S(name));
        connect(box, &QCheckBox::clicked, this, [this, box] { pageModified(8, box->objectName()); });
    }
    // The edit was made by the caller without a tag. It gets the tag 8 and the same report as the
    // other fields of this page that carry 8.
    if (auto* n50 = parent->findChild<TDBEdit*>(S("dbedtN50"))) {
        n50->SetTag(8);
        connect(n50, &QLineEdit::editingFinished, this, [this] { pageModified(8, S("dbedtN50")); });
    }
}

// --- Handlers ---------------------------------------------------------------------------------

void TfrmProjekt::pageModified(int tag, const QString& name)
{
    // There is no timer until Adopt has run, and CloseFlag is set while a project is being taken
    // over. Changes the program itself makes to the fields in that time must not count as edits.
    if (!m_modifiedTimer || CloseFlag)
        return;
    // The sender is a local handed over by address, so it is valid during the call and not
    // afterwards.
    const TModifiedSender sender{tag, name};
    m_modifiedTimer->ModifiedEvent(&sender);
}

// Fills the two system years from the building year where they are empty. With the year 1985, an
// empty BjAnlage becomes 1985 while a BJKlima of 2004 stays.
void TfrmProjekt::dbedtPrjBaujahrExit()
{
    if (!m_doc || CloseFlag)
        return;
    auto* year = findChild<TDBEdit*>(S("dbedtPrjBaujahr"));
    const QString text = year->text().trimmed();
    TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    // An emptied building year is not carried over, so clearing it leaves the system years as they
    // are.
    if (!text.isEmpty() && !p.IsEmpty()) {
        for (const char* field : {"BjAnlage", "BJKlima"}) {
            TField& f = p.FieldByName(S(field));
            if (!f.IsNull() && !f.AsString().trimmed().isEmpty())
                continue;
            // The row goes into edit state when the first empty field is found; if both years are
            // filled, this method does not touch the row.
            if (p.State() != dsEdit && p.State() != dsInsert)
                p.Edit();
            f.SetAsString(text);
        }
    }
    // Reported in either case, because the edited building year itself still has to be posted.
    pageModified(0, year->objectName());
}

void TfrmProjekt::CallOutlook()
{
    // The contact look-up can be switched off in the settings; the button then does nothing.
    if (!m_doc || !Settings().Bool(eixOutlook))
        return;
    std::unique_ptr<IKontaktQuelle> quelle;
    // A source set from outside takes precedence. Otherwise the user picks a contact file, and a
    // cancelled choice leaves the pointer empty, which ends the method below without a message.
    if (KontaktQuelle) {
        quelle = KontaktQuelle();
    } else {
        const QString file = ChooseContactFile(this);
        if (!file.isEmpty())
            quelle = std::make_unique<TVCardKontaktQuelle>(file);
    }
    if (!quelle)
        return;
    TfrmSelectOutlookName chooser(*quelle, this);
    // The list is read before the dialog opens, so a failing source or an empty list is reported
    // by a message instead of an empty window.
    try {
        chooser.btnRefreshClick();
    } catch (const EBaseException&) {
        ShowError(S("Beim Öffnen von Outlook ist ein Fehler aufgetreten."), S("Fehler"));
        return;
    }
    if (chooser.ListBox->count() == 0) {
        ShowHint(S("In den Kontakten wurde keine Adresse gefunden."));
        return;
    }
    if (chooser.exec() != QDialog::Accepted)
        return;
    // OK without a chosen entry leaves the client as it was.
    const TKontakt* kontakt = chooser.SelectedKontakt();
    if (!kontakt)
        return;
    // Marks the project as changed first, then copies the contact into the client fields of the
    // project row.
    m_doc->SetModified(true);
    KontaktInProjekt(m_doc->PTabellen->ProjektTabelle, *kontakt);
}

void TfrmProjekt::btnDiffKlimaClick()
{
    if (!m_doc)
        return;
    // "Außentemperaturen aus den Klimadaten verwenden" takes them from the climate table.
    EditDiffKlima(this, *m_doc, m_doc->DiffKlima, m_doc->DiffKlima2, KlimaTemperaturen(m_klimaTabelle));
}

void TfrmProjekt::dbrgDENAModeChanged()
{
    if (auto* button = findChild<QWidget*>(S("btnDENAKurz")))
        button->setEnabled(findChild<TDBComboBox*>(S("dbrgDENAMode"))->currentIndex() != 1);
}

// The choice of an exception and the nine boxes for the ways of compliance exclude each other: one
// side is enabled exactly when the other is not.
void TfrmProjekt::dbcbEEAusnahmeClick()
{
    const bool exception = findChild<QCheckBox*>(S("dbcbEEAusnahme"))->isChecked();
    findChild<QWidget*>(S("dbcbExcept"))->setEnabled(exception);
    for (int i = 1; i <= 9; ++i)
        findChild<QWidget*>(S("dbcbEE") + QString::number(i))->setEnabled(!exception);
}

void TfrmProjekt::UnlockClearsValidity()
{
    TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    // Does nothing while the lock is still set or the certificate is not valid anyway. So a
    // project that is unlocked and marked valid loses the mark, and a second call changes nothing.
    if (p.IsEmpty() || p.FieldByName(S("EAWLocked")).AsBoolean() || !p.FieldByName(S("EAWValid")).AsBoolean())
        return;
    if (p.State() != dsEdit && p.State() != dsInsert)
        p.Edit();
    p.FieldByName(S("EAWValid")).SetAsBoolean(false);
}

// --- Options ----------------------------------------------------------------------------------

TOptionsPage TfrmProjekt::optionsPageState() const
{
    // A control that does not exist counts as not ticked, so the page state can be read even if a
    // button is absent.
    auto on = [this](const char* name) {
        auto* b = findChild<QAbstractButton*>(S(name));
        return b && b->isChecked();
    };
    TOptionsPage page;
    // If no button is ticked the page keeps its default value; the group allows one tick, so the
    // loop has at most one hit.
    for (int i = 1; i <= 3; ++i)
        if (on(("rbSync" + std::to_string(i)).c_str()))
            page.sync = i;
    for (const auto& [mode, name] : LawButtons)
        if (on(name))
            page.law = mode;
    // The button numbers count from 1 and the stored value from 0: rbGebaeude2 gives 1.
    for (int i = 1; i <= 3; ++i)
        if (on(("rbGebaeude" + std::to_string(i)).c_str()))
            page.gebaeude = i - 1;
    for (const TModusCaption& m : ModusCaptions)
        if (on(ModusButtonName(m.button).toLatin1().constData()))
            page.modus = m.button;
    page.existingBedarf = on("cbModusExistingBedarf");
    page.existingVerbrauch = on("cbModusExistingVerbrauch");
    page.sanierungLCA = on("cbModusBEGSanierungLCA");
    page.sanierungEE = on("cbModusBEGSanierungEE");
    page.heizungNeu = on("cbHeizungNeu");
    page.nwgVereinfacht = on("cbNWGVereinfacht");
    page.free2018 = on("rbModusFree2018");
    page.free2025 = on("rbModusFree2025");
    page.eeAusnahme = on("dbcbEEAusnahme");
    return page;
}

// The counterpart of optionsPageState, for the controls without a data binding. The exception box
// for renewable energy is not set here, since it follows its own field.
void TfrmProjekt::showOptionsPage(const TOptionsPage& page)
{
    auto set = [this](const QString& name, bool checked) {
        // Signals are held back while a state is set, so that showing a project's options does not
        // look like a change of them.
        if (auto* b = findChild<QAbstractButton*>(name)) {
            const QSignalBlocker block(b);
            // A radio button of a group is not unticked directly: ticking another one does.
            if (checked || !qobject_cast<QRadioButton*>(b))
                b->setChecked(checked);
        }
    };
    // With law 5 the button rbLawGEG24 is ticked and the group releases the earlier one. A law
    // that matches no button leaves the earlier tick in place, because radios are not unticked
    // from here.
    for (const auto& [mode, name] : LawButtons)
        set(S(name), page.law == mode);
    for (const TModusCaption& m : ModusCaptions)
        set(ModusButtonName(m.button), page.modus == m.button);
    for (int i = 1; i <= 3; ++i)
        set(S("rbSync") + QString::number(i), page.sync == i);
    set(S("cbModusExistingBedarf"), page.existingBedarf);
    set(S("cbModusExistingVerbrauch"), page.existingVerbrauch);
    set(S("cbModusBEGSanierungLCA"), page.sanierungLCA);
    set(S("cbModusBEGSanierungEE"), page.sanierungEE);
    set(S("cbHeizungNeu"), page.heizungNeu);
    set(S("cbNWGVereinfacht"), page.nwgVereinfacht);
    set(S("rbModusFree2018"), page.free2018);
    set(S("rbModusFree2025"), page.free2025);
}

TOptionsProjekt TfrmProjekt::optionsProjekt() const
{
    // An empty project table leaves the defaults of the structure, so the rules can run before
    // there is a row.
    TOptionsProjekt prj;
    prj.nwg = m_doc->PrjMode == prjNWG;
    const TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    const TMemTable& p2 = m_doc->PTabellen->ProjektTabelle2;
    if (!p.IsEmpty()) {
        prj.modus = p.FieldByName(S("Modus")).AsInteger();
        prj.useISFP = p.FieldByName(S("UseISFP")).AsBoolean();
    }
    if (!p2.IsEmpty())
        prj.qngModus = p2.FieldByName(S("QNGModus")).AsInteger();
    return prj;
}

// Takes the page into the document's options. The leading :: calls the rule function of the same
// name, which has no access to the widgets and therefore gets the page state and the project
// values as arguments.
void TfrmProjekt::ReadOptionen()
{
    if (!m_doc)
        return;
    TOptionsProjekt prj = optionsProjekt();
    const bool useISFP = prj.useISFP;
    ::ReadOptionen(optionsPageState(), prj, m_doc->Optionen);
    TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    // The row is put into edit state when the flag really changed; otherwise every click on an
    // option would leave a pending edit behind.
    if (prj.useISFP != useISFP && !p.IsEmpty()) {
        if (p.State() != dsEdit && p.State() != dsInsert)
            p.Edit();
        p.FieldByName(S("UseISFP")).SetAsBoolean(prj.useISFP);
    }
    // Both calls read the options just written, so they have to come after them.
    m_doc->ApplyLawTexts();
    SetModusControls();
}

// The opposite direction of ReadOptionen: shows the document's options on the page. The dependent
// states come afterwards, since they are worked out from what the page shows by then.
void TfrmProjekt::WriteOptionen()
{
    if (!m_doc)
        return;
    {
        const TNoConfigChange guard(m_noConfigChange);
        showOptionsPage(::WriteOptionen(m_doc->Optionen, optionsProjekt()));
    }
    // obNone says that no box was clicked, so the rules settle the page without favouring a box
    // just changed.
    applyConfigStates(obNone);
    SetModusControls();
}

// Reads the page, lets the rules settle it for the box just changed, shows it again and then sets
// the enabled states. Showing it again is what carries the settled ticks to the widgets.
void TfrmProjekt::applyConfigStates(TOptionBox changed)
{
    const TNoConfigChange guard(m_noConfigChange);
    TOptionsPage page = optionsPageState();
    const TMemTable& p2 = m_doc->PTabellen->ProjektTabelle2;
    const int airVolume = p2.IsEmpty() ? 0 : p2.FieldByName(S("CalcBuildingAirVolume")).AsInteger();
    // Whether the simplified method can be chosen is an input of the rules and is taken from the
    // box itself; a box that is absent counts as disabled.
    auto* simplified = findChild<QWidget*>(S("cbNWGVereinfacht"));
    const TConfigStates s =
        ConfigDependentStates(page, changed, m_doc->PrjMode, airVolume, simplified && simplified->isEnabled());
    showOptionsPage(page);
    auto enable = [this](const char* name, bool on) {
        if (auto* w = findChild<QWidget*>(S(name)))
            w->setEnabled(on);
    };
    enable("cbHeizungNeu", s.heizungNeu);
    enable("cbModusExistingBedarf", s.existingBoxes);
    enable("cbModusExistingVerbrauch", s.existingBoxes);
    enable("cbModusBEGSanierungLCA", s.sanierungBoxes);
    enable("cbModusBEGSanierungEE", s.sanierungBoxes);
    enable("lblQNGModus", s.qngModus);
    enable("dbcbQNGModus", s.qngModus);
    enable("rbModusFree2018", s.freeEditions);
    enable("rbModusFree2025", s.freeEditions);
    enable("dbceZoneLVolumen", s.zoneAirVolume);
    // The two volume controls take turns: cbedtV is hidden while dbceZoneLVolumen is enabled for
    // the zone air volume.
    if (auto* v = findChild<QWidget*>(S("cbedtV")))
        v->setVisible(!s.zoneAirVolume);
    enable("btnEnEVSimplified", s.enevSimplified);
    if (auto* ee = findChild<QTabWidget*>(S("PageControlEE")))
        ee->setCurrentIndex(s.eePage);
    enable("cxTabSheetRegEnergy", s.regEnergySheet);
    // The order must match the captions the rules return: position 0 is the new building and
    // position 4 the extension. A caption that is absent gives an empty text.
    const TModusButton legal[] = {mbGEGNeubau, mbGEGUmbau, mbGEGExisting, mbGEGBauteil, mbGEGAnbau};
    for (int i = 0; i < 5; ++i)
        if (auto* b = findChild<QAbstractButton*>(ModusButtonName(legal[i])))
            b->setText(s.modeCaptions.value(i));
}

bool TfrmProjekt::beginOptionStep(const QString& sender)
{
    QWidget* control = findChild<QWidget*>(sender);
    // A bound combo or box already has its new value in the project row. Posting now would close
    // that edit before the option's step; pushOptionStep posts it inside the step instead.
    if (qobject_cast<TDBComboBox*>(control) || qobject_cast<TDBCheckBox*>(control))
        return true;
    // For the other controls, earlier edits are posted first, so they do not end up in the
    // option's undo step. A refused post returns false and the caller stops.
    return TryDataAction([this] { m_doc->PostProjectRows(); });
}

void TfrmProjekt::pushOptionStep(const QString& sender)
{
    // The option is named by its group on the page.
    QString group;
    // Climbs from the control to the nearest group box with a title; rbLawGEG24 thus gives
    // "Gesetzesgrundlage/Förderprogramme".
    for (QWidget* w = findChild<QWidget*>(sender); w && group.isEmpty(); w = w->parentWidget())
        if (auto* box = qobject_cast<QGroupBox*>(w))
            group = box->title();
    // The project rows the option set are part of its step.
    const TProjektDokument::TUndoStep step(*m_doc);
    // If the rows are refused, no snapshot is pushed, so the undo list gets no entry for a step
    // that did not go through.
    if (!TryDataAction([this] { m_doc->PostProjectRows(); }))
        return;
    m_doc->SetModified(true);
    // A control outside any titled group is named by its object name.
    m_doc->PushUndoSnapshot(TProjektdatenUndo::Description(upGrundlagen, {group.isEmpty() ? sender : group}));
}

// The path of an option from click to result: pending rows posted, page settled by the rules,
// project fields adjusted, options read, variant calculated, undo step pushed. The snapshot comes
// last so that it holds all of these effects.
void TfrmProjekt::ConfigItemChange(const QString& sender)
{
    if (m_noConfigChange || !m_doc || CloseFlag || !activeSet() || !beginOptionStep(sender))
        return;
    const TProjektDokument::TUndoStep step(*m_doc);
    // Must come before the page state is read below, as the rules may tick or clear further boxes
    // for the one just clicked.
    applyConfigStates(OptionBoxOf(sender));
    m_doc->SetModified(true);
    TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    // Mode and law are remembered here because ReadOptionen overwrites the law; the comparison
    // further down needs the value from before.
    const int oldModus = p.IsEmpty() ? 0 : p.FieldByName(S("Modus")).AsInteger();
    const int oldGEG = m_doc->Optionen.GEGMode;
    const TOptionsPage page = optionsPageState();
    // The mode fields are worked out anew when mode or law differ from before. Clicks on the other
    // boxes leave Modus, Anlass and EAW_Date_Reason alone.
    if (!p.IsEmpty() && ConfigChoiceChanged(oldModus, oldGEG, page)) {
        TModusFelder f{oldModus, p.FieldByName(S("Anlass")).AsInteger(),
                       p.FieldByName(S("EAW_Date_Reason")).AsInteger()};
        const TModusFelder neu = ApplyModusChoice(page.modus, f);
        // An unchanged triple does not put the row into edit state.
        if (!(neu == f)) {
            if (p.State() != dsEdit && p.State() != dsInsert)
                p.Edit();
            p.FieldByName(S("Modus")).SetAsInteger(neu.modus);
            p.FieldByName(S("Anlass")).SetAsInteger(neu.anlass);
            p.FieldByName(S("EAW_Date_Reason")).SetAsInteger(neu.eawDateReason);
        }
    }
    ReadOptionen();
    // Compares with the law remembered above; the follow-up for a new law version needs to know
    // the old one.
    if (m_doc->Optionen.GEGMode != oldGEG)
        FollowLawVersion(*m_doc, oldGEG);
    EnableOekoControls(m_doc->AktiveVariante == 0);
    // The active variant is marked as out of date before the calculation that brings it up to
    // date.
    m_doc->VarIsDirty[m_doc->AktiveVariante] = true;
    m_doc->CalcProjekt_Navigator(m_doc->AktiveVariante, calcAll, false, calcLCAAll);
    pushOptionStep(sender);
    if (m_main && isActiveProject())
        m_main->SetButtonLinks(this);
}

// Gathers mode, kind, data collection and options into one input, and lets the rules decide what
// can be used. It follows both ReadOptionen and WriteOptionen, so the controls fit the options in
// either direction.
void TfrmProjekt::SetModusControls()
{
    if (!m_doc)
        return;
    TModeInput in;
    const TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    // Without a project row the mode counts as 0 and the data collection as an empty text.
    in.modus = p.IsEmpty() ? 0 : p.FieldByName(S("Modus")).AsInteger();
    in.kind = m_doc->PrjMode;
    in.aenderung = m_doc->Optionen.Aenderung;
    in.denaMode = p.IsEmpty() ? QString() : p.FieldByName(S("DENAMode")).AsString();
    in.qngLCA = m_doc->Optionen.QNG_LCA;
    in.nwgVereinfacht = m_doc->Optionen.NWGVereinfacht;
    const TModeControlStates s = ModeControlStates(in);
    // An empty optional means the rules have no say on this control; its state is then left as it
    // is, not switched off.
    auto apply = [this](const char* name, const std::optional<bool>& on) {
        if (!on)
            return;
        if (auto* w = findChild<QWidget*>(S(name)))
            w->setEnabled(*on);
    };
    apply("cxTabSheetEAW", s.certificateSheet);
    apply("dbrgDENAMode", s.dataCollection);
    apply("btnDENAKurz", s.dataCollectionButton);
    apply("dbcbWF", s.lampMaintenance);
    // The construction's component-proof case, only in the modes of the component proof.
    if (s.componentProof)
        ShowPanelRow(this, S("dblcbBTNachweis"), *s.componentProof);
    // An empty label text leaves caption and hint as they were. The label belongs to the panel row
    // and is therefore looked up through its control.
    if (!s.componentProofLabel.isEmpty()) {
        if (QLabel* label = PanelLabelOf(this, S("dblcbBTNachweis")))
            label->setText(s.componentProofLabel);
        if (auto* selector = findChild<QWidget*>(S("dblcbBTNachweis")))
            selector->setToolTip(s.componentProofHint);
    }
    if (s.lcaPage)
        m_pcProjekt->setTabEnabled(pgLCA, *s.lcaPage);
}

// The help topic depends on the building kind, so this runs again after each change of kind. The
// buttons read their Tag when clicked, which makes a changed number effective without a new
// connection.
void TfrmProjekt::applyKindHelp()
{
    if (!m_doc)
        return;
    for (int page = 0; page < ProjektPageCount; ++page) {
        const int context = HelpContextOf(page, m_doc->PrjMode);
        const TProjektPageInfo& info = ProjektPageInfo(page);
        if (QWidget* sheet = m_pcProjekt->widget(page))
            for (QToolButton* help : sheet->findChildren<QToolButton*>())
                if (help->objectName().startsWith(S("btnHelp")))
                    help->setProperty("Tag", context);
        // The window's own help context follows the page currently shown.
        if (page == m_pcProjekt->currentIndex())
            m_helpContext = context;
        (void)info;
    }
}
