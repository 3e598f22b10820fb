/*
 * Builds the dialogs for user-defined usage profiles, with fields bound to the zone's data source.
 * Tables of rows describe the fields, and the Add functions turn them into bound editors, with
 * head and heating rows shared by residential and non-residential profiles. While the dialog is
 * open, a change to one of four inputs triggers a recalculation in the zone row. Closing first
 * commits the open editors, and OK then has the profile checked and can keep the dialog open.
 * Non-residential profiles can also be copied from and to a catalogue table.
 */
#include "zones/ui/UserProfile.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBTimeEdit.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ui/LexSuch.h"
#include "zones/ui/DialogHelfer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// One row of a form: the data field, its caption and the object name of its editor. A time row
// gets a time editor, and readOnly has an effect on ordinary rows only, because AddRow returns
// before looking at it for a time row.
struct TZeile {
    const char* field;
    const char* caption;
    const char* name;
    bool time = false;
    bool readOnly = false;
};

// The rows both kinds show, and those of each kind, in the order of the dialog.
const TZeile KopfZeilen[] = {
    {"UPUserProfile", "Bezeichnung", "dbedtUPUserProfile"},
    {"UPBeginNutz", "tägliche Nutzungszeit von", "dbteUPBeginNutz", true},
    {"UPEndNutz", "tägliche Nutzungszeit bis", "dbteUPEndNutz", true},
    {"UPAnnualOpDays", "jährliche Nutzungstage [d/a]", "dbedtUPAnnualOpDays"},
    {"UPBreite", "geographische Breite [°]", "dbedtUPBreite"},
    {"UPAnnualOpHoursDay", "jährliche Nutzungsstunden zur Tagzeit [h/a]", "dbedtUPAnnualOpHoursDay", false, true},
    {"UPAnnualOpHoursNight", "jährliche Nutzungsstunden zur Nachtzeit [h/a]", "dbedtUPAnnualOpHoursNight", false, true},
};
const TZeile NWGLueftung[] = {
    {"UPBeginV", "tägliche Betriebszeit RLT und Kühlung von", "dbteUPBeginV", true},
    {"UPEndV", "tägliche Betriebszeit RLT und Kühlung bis", "dbteUPEndV", true},
    {"UPAnnualOpDaysHVC", "jährliche Betriebstage RLT, Kühlung und Heizung [d/a]", "dbedtUPAnnualOpDaysHVC"},
};
// The same two fields as in the non-residential table, only with other captions.
const TZeile WGLueftung[] = {
    {"UPBeginV", "tägliche Betriebszeit der WLA von", "dbteUPBeginV", true},
    {"UPEndV", "tägliche Betriebszeit der WLA bis", "dbteUPEndV", true},
};
const TZeile HeizungZeilen[] = {
    {"UPBeginH", "tägliche Betriebszeit Heizung von", "dbteUPBeginH", true},
    {"UPEndH", "tägliche Betriebszeit Heizung bis", "dbteUPEndH", true},
    {"UPTempHSoll", "Raum-Solltemperatur Heizung [°C]", "dbedtUPTempHSoll"},
    {"UPTempCSoll", "Raum-Solltemperatur Kühlung [°C]", "dbedtUPTempCSoll"},
    {"UPTempHMin", "Mindesttemperatur Auslegung Heizung [°C]", "dbedtUPTempHMin"},
    {"UPTempCMax", "Maximaltemperatur Auslegung Kühlung [°C]", "dbedtUPTempCMax"},
    {"UPDeltaTempNA", "Temperaturabsenkung reduzierter Betrieb [K]", "dbedtUPDeltaTempNA"},
};
const TZeile NWGRest[] = {
    {"UPHumiRequ", "Feuchteanforderung", "dbedtUPHumiRequ"},
    {"UPVa", "Mindestaußenluftvolumenstrom [m³/hm²]", "dbedtUPVa"},
    {"UPVaGeb", "Mindestaußenluftvolumenstrom emissionsarmes Gebäude [m³/hm²]", "dbedtUPVaGeb"},
    {"UPFRLT", "Teilbetriebsfaktor RLT [-]", "dbedtUPFRLT"},
    {"UPcRLT", "relative Abwesenheit RLT [-]", "dbedtUPcRLT"},
    {"UPEm", "Wartungswert der Beleuchtungsstärke [lx]", "dbedtUPEm"},
    {"UPHNe", "Höhe der Nutzebene [m]", "dbedtUPHNe"},
    {"UPKa", "Minderungsfaktor kA [-]", "dbedtUPKa"},
    {"UPCam", "relative Abwesenheit CA [-]", "dbedtUPCam"},
    {"UPk", "Raumindex k [-]", "dbedtUPk"},
    {"UPFtn", "Minderungsfaktor Ft [-]", "dbedtUPFtn"},
    {"UPkVB", "Anpassungsfaktor kVB [-]", "dbedtUPkVB"},
    {"UPOccupancy", "Belegungsdichte [m²/Person]", "dbedtUPOccupancy"},
    {"UPQip", "interne Wärmequellen Personen [Wh/m²d]", "dbedtUPQip"},
    {"UPQifac", "interne Wärmequellen Arbeitshilfen [Wh/m²d]", "dbedtUPQifac"},
};
// Residential profiles reuse fields under another meaning and unit. UPQifac is heat from equipment
// in Wh/m²d above but hot water demand in kWh/m²a here, and UPEm is an illuminance there but
// electricity demand here. A stored value can therefore not be read without knowing the kind of
// profile.
const TZeile WGRest[] = {
    {"UPVa", "Mindestluftwechsel nNutz [1/h]", "dbedtUPVa"},
    {"UPEm", "Nutzerstrombedarf [Wh/m²d]", "dbedtUPEm"},
    {"UPQip", "interne Wärmequellen [Wh/m²d]", "dbedtUPQip"},
    {"UPQifac", "Trinkwarmwasserbedarf [kWh/m²a]", "dbedtUPQifac"},
    {"UPAtb", "Anteil mitbeheizter Fläche atb [-]", "dbedtUPAtb"},
};

void AddRow(QFormLayout* form, TDataSource* source, const TZeile& z)
{
    if (z.time) {
        AddBoundTime(form, source, z.field, z.caption, z.name);
        return;
    }
    TDBEdit* e = AddBoundEdit(form, source, z.field, z.caption, z.name);
    // Besides refusing input, the field takes no focus, so the Tab key passes over it.
    if (z.readOnly) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
}

// The array is taken by reference so that its length is deduced; a table grows by just adding a
// row to it.
template <std::size_t N>
void AddRows(QFormLayout* form, TDataSource* source, const TZeile (&rows)[N])
{
    for (const TZeile& z : rows)
        AddRow(form, source, z);
}

// Every kind other than residential gets the non-residential rows. Ventilation stands before
// heating and the remaining rows after it, hence the two tests.
void AddKindRows(QFormLayout* form, TDataSource* source, TUserProfileKind kind)
{
    AddRows(form, source, KopfZeilen);
    if (kind == upkWohngebaeude)
        AddRows(form, source, WGLueftung);
    else
        AddRows(form, source, NWGLueftung);
    AddRows(form, source, HeizungZeilen);
    if (kind == upkWohngebaeude)
        AddRows(form, source, WGRest);
    else
        AddRows(form, source, NWGRest);
}

}  // namespace

// Without catalogue these are the zone's non-residential rows. A catalogue keeps the name in
// another field, so the first head row is replaced and the loop starts at 1, adding the remaining
// six of seven. The name must therefore stay the first entry of KopfZeilen.
void AddProfileRows(QFormLayout* form, TDataSource* source, bool catalogue)
{
    if (!catalogue) {
        AddKindRows(form, source, upkNichtwohngebaeude);
        return;
    }
    AddBoundEdit(form, source, "Bezeichnung", "Bezeichnung", "dbedtBezeichnung");
    for (std::size_t i = 1; i < std::size(KopfZeilen); ++i)
        AddRow(form, source, KopfZeilen[i]);
    AddRows(form, source, NWGLueftung);
    AddRows(form, source, HeizungZeilen);
    AddRows(form, source, NWGRest);
}

// The source and the catalogue are only pointed to, so both must outlive the dialog. The catalogue
// may be null; its two buttons are then shown disabled.
TfrmUserProfile::TfrmUserProfile(QWidget* parent, TDataSource* zonen, TMemTable* catalogue, TUserProfileKind kind)
    : QDialog(parent), m_zonen(zonen), m_catalogue(catalogue), m_kind(kind)
{
    setObjectName(kind == upkWohngebaeude ? S("frmUserProfileWG") : S("frmUserProfile"));
    setWindowTitle(kind == upkWohngebaeude ? S("Benutzerdefiniertes Nutzungsprofil DIN V 18599 Wohngebäude")
                                           : S("Benutzerdefiniertes Nutzungsprofil DIN V 18599 Nichtwohngebäude"));
    auto* outer = new QVBoxLayout(this);
    auto* box = new QScrollArea(this);
    box->setWidgetResizable(true);
    auto* content = new QWidget(box);
    auto* form = new QFormLayout(content);
    TDBCheckBox* use = AddBoundCheck(form, zonen, "UseUserProfile", "Nutzungsprofil verwenden", "dbcbUseUserProfile");
    // clicked comes from the user and not from setChecked, so the notice appears on ticking the
    // box but not when a zone is loaded with it ticked.
    connect(use, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            ShowHint(UserProfileNotice(m_kind), S("Hinweis"));
    });
    AddKindRows(form, zonen, kind);
    box->setWidget(content);
    outer->addWidget(box, 1);
    auto* buttons = new QHBoxLayout;
    if (kind == upkNichtwohngebaeude) {
        auto* db = new QPushButton(S("Datenbank"), this);
        db->setObjectName(S("btnDatenbank"));
        auto* copy = new QPushButton(S("Kopieren"), this);
        copy->setObjectName(S("btnKopieren"));
        db->setEnabled(catalogue != nullptr);
        copy->setEnabled(catalogue != nullptr);
        connect(db, &QPushButton::clicked, this, &TfrmUserProfile::btnDatenbankClick);
        connect(copy, &QPushButton::clicked, this, &TfrmUserProfile::btnKopierenClick);
        buttons->addWidget(db);
        buttons->addWidget(copy);
    }
    buttons->addStretch();
    auto* ok = new QPushButton(S("OK"), this);
    ok->setObjectName(S("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);
    outer->addLayout(buttons);
    connect(zonen, &TDataSource::dataChanged, this, &TfrmUserProfile::inputChanged);
    resize(560, 640);
}

// A negative index names no single field and is ignored. Otherwise the index is compared with
// those of the four inputs, and the first match recalculates once; changes to other fields end
// here without effect.
void TfrmUserProfile::inputChanged(int field)
{
    TMemTable* zone = m_zonen->DataSet();
    if (!zone || field < 0)
        return;
    static const char* const inputs[] = {"UPBeginNutz", "UPEndNutz", "UPAnnualOpDays", "UPBreite"};
    for (const char* name : inputs)
        if (zone->FieldIndex(S(name)) == field) {
            TryDataAction([zone] { WriteDayNightSplit(*zone); });
            return;
        }
}

// Accepting and rejecting both pass through here. The editors are committed first, since the field
// with the focus may still hold a value the check has to see.
void TfrmUserProfile::done(int result)
{
    CommitBoundEdits(this);
    // "OK" checks the profile; leaving otherwise keeps what is written, as every bound dialog does.
    if (TMemTable* zone = m_zonen->DataSet(); result == Accepted && zone && zone->Active() && !zone->IsEmpty()) {
        const QString error = UserProfileCloseError(*zone, m_kind);
        if (!error.isEmpty()) {
            ShowError(error, S("Fehler"));
            // Returning without calling the base class keeps the dialog open, so the profile can
            // be corrected.
            return;
        }
    }
    QDialog::done(result);
}

void TfrmUserProfile::btnDatenbankClick()
{
    TMemTable* zone = m_zonen->DataSet();
    if (!m_catalogue || !zone)
        return;
    TfrmLexSuch search(this);
    search.LexikonTabelle = m_catalogue;
    search.LexikonFeld = S("Bezeichnung");
    search.EintragLabel->setText(S("Nutzungsprofil:"));
    if (search.exec() != QDialog::Accepted)
        return;
    // No key is handed over, only the table, so the copy relies on the row the search has left
    // current in the catalogue.
    TryDataAction([&] { CopyUserProfileDatabase(*m_catalogue, *zone); });
}

void TfrmUserProfile::btnKopierenClick()
{
    TMemTable* zone = m_zonen->DataSet();
    if (!m_catalogue || !zone)
        return;
    // A value still being typed must be in the zone row before the copy, or the catalogue would
    // get the old one.
    CommitBoundEdits(this);
    TryDataAction([&] { CopyUserProfileToCatalogue(*zone, *m_catalogue); });
}

TfrmUserProfileDHW::TfrmUserProfileDHW(QWidget* parent, TDataSource* zonen) : QDialog(parent)
{
    setObjectName(S("frmUserProfileDHW"));
    setWindowTitle(S("benutzerdefiniertes Nutzungsprofil Warmwasser"));
    auto* form = new QFormLayout(this);
    AddBoundCheck(form, zonen, "UseDHWProfile", "Nutzungsprofil verwenden", "dbcbUseDHWProfile");
    AddBoundEdit(form, zonen, "UPDHWUserProfile", "Bezeichnung", "dbedtUPDHWUserProfile");
    AddBoundEdit(form, zonen, "UPDHWValueArea", "flächenbezogener Nutzenergiebedarf [Wh/m²d]", "dbedtUPDHWValueArea");
    AddBoundEdit(form, zonen, "UPDHWValueUse", "Nutzenergiebedarf je Nutzung [kWh]", "dbedtUPDHWValueUse");
    AddBoundEdit(form, zonen, "UPDHWnsp", "Spitzenzapfungen je Tag", "dbedtUPDHWnsp");
    AddDialogButtons(this, form, false);
}

// Commits on every way out, so cancelling does not discard an open entry. Unlike the larger
// dialog, this one makes no check and always closes.
void TfrmUserProfileDHW::done(int result)
{
    CommitBoundEdits(this);
    QDialog::done(result);
}
