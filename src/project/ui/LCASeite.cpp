// The life-cycle page of the project window: the further positions of the active variant with
// their three kinds of input (large devices and single processes, refrigerants, lifts), the
// non-residential and district-heat forms, and the debug export of the validation case.

#include "project/ui/Projekt.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "project/ui/PagePanel.h"
#include "roadmap/LCARegeln.h"
#include "roadmap/LCAValidierung.h"
#include "roadmap/ui/LCAData.h"
#include "roadmap/ui/LCAFWData.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The kinds of further positions, in the order of the type list.
const QVector<QPair<QVariant, QString>>& positionTypen()
{
    static const QVector<QPair<QVariant, QString>> items = {
        {32, S("Tore")},        {33, S("Kessel und Speicher")}, {34, S("Wärmepumpen")},
        {35, S("Solarthermie")}, {36, S("Fotovoltaik")},        {37, S("Lüftung und Kälte")},
        {38, S("Sonstige Technik")}, {40, S("F-Gas")},          {50, S("Einzel-Prozess")},
        {39, S("Aufzug")}};
    return items;
}

// A button of the window; its caption comes from the command list.
QPushButton* Button(QWidget* parent, const char* name)
{
    const TKommando* k = FindKommando(QString::fromUtf8(name));
    auto* button = new QPushButton(k ? k->Caption : QString(), parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

int intOf(const TMemTable* t, const char* field)
{
    const TField* f = t && t->Active() && !(t->IsEmpty() && t->State() == dsBrowse)
                          ? t->FindField(QString::fromLatin1(field))
                          : nullptr;
    return f && !f->IsNull() ? int(f->AsInteger()) : 0;
}

TDBComboBox* combo(QFormLayout* form, const char* name, const char* caption,
                   std::initializer_list<std::pair<int, const char*>> items)
{
    auto* c = new TDBComboBox(form->parentWidget());
    c->setObjectName(S(name));
    for (const auto& [value, text] : items)
        c->AddItem(S(text), value);
    form->addRow(S(caption), c);
    return c;
}

}  // namespace

QWidget* TfrmProjekt::lcaPanel(QWidget* parent)
{
    TDataSource* source = Source(S("QNGPositionsDataSource"));
    auto* panel = new QWidget(parent);
    panel->setObjectName(S("pnlLCADetails"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QFormLayout;
    auto* name = new TDBEdit(panel);
    name->setObjectName(S("dbedtLCABezeichnung"));
    name->SetTag(1);
    name->Bind(source, S("Bezeichnung"));
    top->addRow(S("Bezeichnung"), name);
    auto* typ = new TDBComboBox(panel);
    typ->setObjectName(S("dbcbQNGSonderTyp"));
    typ->SetTag(1);
    for (const auto& [value, text] : positionTypen())
        typ->AddItem(text, value);
    typ->Bind(source, S("Typ"));
    top->addRow(S("Typ"), typ);
    layout->addLayout(top);

    // "Großgeräte": a device or a single process of the catalogue with its quantity.
    auto* sonder = new QGroupBox(S("Großgeräte"), panel);
    sonder->setObjectName(S("gbQNGSonder"));
    auto* sf = new QFormLayout(sonder);
    AddPanelEntries(sf, nullptr,
                    {{"GUID", "Prozess", pcLookup, "dblcbQNGPositionsSonder", 1},
                     {"Einheit", "Einheit", pcEdit, "dbedtQNGEinheit"},
                     {nullptr, "Faktor", pcSheetEdit, nullptr, 39},
                     {"ND", "Nutzungsdauer [a]", pcEdit, "dbedtQNGND", 1}},
                    panelHooks());
    if (auto* unit = sonder->findChild<TDBEdit*>(S("dbedtQNGEinheit")))
        unit->setReadOnly(true);
    layout->addWidget(sonder);

    // "F-Gase": the device kind, the refrigerant and its charge.
    auto* fgas = new QGroupBox(S("F-Gase"), panel);
    fgas->setObjectName(S("gbQNGFGas"));
    auto* ff = new QFormLayout(fgas);
    combo(ff, "dbcbFGeraet", "Gerät",
          {{41, "Splitgeräte"}, {42, "Multisplitgeräte"}, {43, "VRF-Geräte"}, {44, "Turboverdichter"},
           {45, "Chiller"}, {46, "Wärmepumpen"}, {47, "Sonstige Geräte"}})
        ->SetTag(1);
    AddPanelEntries(ff, nullptr,
                    {{"GUID", "Kältemittel", pcLookup, "dbcbFMittel", 1},
                     {"Faktor", "Inhalt [kg]", pcEdit, "dbedtFInhalt", 1}},
                    panelHooks());
    layout->addWidget(fgas);

    // "Aufzug": the lift's dataset is fixed; its figures describe the lift.
    auto* aufzug = new QGroupBox(S("Aufzug"), panel);
    aufzug->setObjectName(S("gbQNGAufzug"));
    auto* af = new QFormLayout(aufzug);
    AddPanelEntries(af, nullptr,
                    {{"Faktor", "Anzahl", pcEdit, "dbedtElevatorCount", 1},
                     {"ElevatorStoreys", "Geschosse pro Aufzug", pcEdit, "dbedtElevatorStoreys", 1},
                     {"ND", "Nutzungsdauer [a]", pcEdit, "dbedtElevatorND", 1}},
                    panelHooks());
    combo(af, "dbcbElevatorCategory", "Kategorie", {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}})->SetTag(1);
    combo(af, "dbcbElevatorEfficiency", "Effizienzklasse", {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}})->SetTag(1);
    combo(af, "dbcbElevatorLoad", "Nennlast", {{1, "gering (630 kg)"}, {2, "hoch (1600 kg)"}})->SetTag(1);
    combo(af, "dbcbElevatorVelocity", "Geschwindigkeit", {{1, "langsam (1,0 m/s)"}, {2, "schnell (1,6 m/s)"}})
        ->SetTag(1);
    layout->addWidget(aufzug);

    // The process lists offer the catalogue's processes of the position's kind: the large
    // devices of their type, a single process any material process, the refrigerant list the
    // refrigerants.
    TDataSource* processes = addSource(S("QNGMaterialDataSource"));
    TDataSource* positions = source;
    if (auto* list = panel->findChild<TDBLookupComboBox*>(S("dblcbQNGPositionsSonder"))) {
        list->SetListSource(processes);
        list->SetKeyField(S("GUID"));
        list->SetListField(S("Bezeichnung"));
        list->SetListFilter([positions](const TRowRef& row) {
            const int t = int(row.Value(QStringLiteral("Typ")).toInt());
            const int typ = intOf(positions->DataSet(), "Typ");
            return typ >= 30 && typ <= 49 ? t == typ : t < 30;
        });
    }
    if (auto* list = panel->findChild<TDBLookupComboBox*>(S("dbcbFMittel"))) {
        list->SetListSource(processes);
        list->SetKeyField(S("GUID"));
        list->SetListField(S("Bezeichnung"));
        list->SetListFilter([](const TRowRef& row) { return row.Value(QStringLiteral("Typ")).toInt() == 40; });
    }

    auto* buttons = new QWidget(panel);
    auto* bl = new QHBoxLayout(buttons);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(Button(buttons, "btnLCAData"));
    bl->addWidget(Button(buttons, "btnLCAFWData"));
    bl->addStretch();
    layout->addWidget(buttons);

    connect(typ, &QComboBox::activated, this, [this] { dbcbQNGSonderTypPropertiesEditValueChanged(); });
    for (auto signal : {&TDataSource::afterScroll, &TDataSource::dataSetChanged, &TDataSource::stateChanged})
        connect(source, signal, this, [this] { dbcbQNGSonderTypPropertiesEditValueChanged(); });
    connect(source, &TDataSource::dataChanged, this, [this, source](int field) {
        TMemTable* t = source->DataSet();
        if (t && field >= 0 && field == t->FieldIndex(QStringLiteral("Typ")))
            dbcbQNGSonderTypPropertiesEditValueChanged();
    });
    return panel;
}

void TfrmProjekt::dbcbQNGSonderTypPropertiesEditValueChanged()
{
    auto* sonder = findChild<QGroupBox*>(S("gbQNGSonder"));
    auto* fgas = findChild<QGroupBox*>(S("gbQNGFGas"));
    auto* aufzug = findChild<QGroupBox*>(S("gbQNGAufzug"));
    if (!sonder || !fgas || !aufzug)
        return;
    TDataSource* source = Source(S("QNGPositionsDataSource"));
    const int typ = intOf(source->DataSet(), "Typ");
    QGroupBox* active = typ == 39 ? aufzug : typ == 40 ? fgas : sonder;
    // Only the group of the position's kind edits it: two groups bind Faktor and GUID, and an
    // unbound group cannot write into a position of another kind.
    for (QGroupBox* group : {sonder, fgas, aufzug}) {
        const bool on = group == active;
        group->setEnabled(on);
        for (QWidget* w : group->findChildren<QWidget*>()) {
            auto* control = dynamic_cast<TDBControl*>(w);
            if (!control)
                continue;
            TDataSource* wanted = on ? source : nullptr;
            if (control->DataSource() != wanted)
                control->SetDataSource(wanted);
        }
    }
    if (auto* list = findChild<TDBLookupComboBox*>(S("dblcbQNGPositionsSonder")))
        list->RefreshList();
}

void TfrmProjekt::bindLCASources()
{
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    TDataSource* processes = Source(S("QNGMaterialDataSource"));
    if (processes && catalogue && catalogue->QNGMaterialTabelle.HasStore() &&
        processes->DataSet() != &catalogue->QNGMaterialTabelle)
        processes->SetDataSet(&catalogue->QNGMaterialTabelle);
    dbcbQNGSonderTypPropertiesEditValueChanged();
}

void TfrmProjekt::btnLCADataClick()
{
    if (!m_doc || CloseFlag)
        return;
    TMemTable& varianten = m_doc->PTabellen->VariantenTabelle;
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    int klasse = 7;
    bool modified = false;
    {
        TfrmLCAData dialog(this, varianten, catalogue ? &catalogue->QNGClassTabelle : nullptr);
        dialog.exec();
        klasse = dialog.iClass;
        modified = dialog.Modified();
    }
    m_doc->PResultsData[std::size_t(m_doc->AktiveVariante)].LCADaten.iQNGClass = klasse;
    if (!modified)
        return;
    TryDataAction([&varianten] {
        if (varianten.State() == dsEdit || varianten.State() == dsInsert)
            varianten.Post();
    });
    m_doc->SetModified(true);
    m_doc->CalcProjekt_Navigator(m_doc->AktiveVariante, calcAll, false, calcLCAPositions);
}

void TfrmProjekt::btnLCAFWDataClick()
{
    if (!m_doc || CloseFlag)
        return;
    TMemTable& varianten = m_doc->PTabellen->VariantenTabelle;
    bool modified = false;
    {
        TfrmLCAFWData dialog(this, varianten);
        dialog.exec();
        modified = dialog.Modified();
    }
    if (!modified)
        return;
    TryDataAction([&varianten] {
        if (varianten.State() == dsEdit || varianten.State() == dsInsert)
            varianten.Post();
    });
    m_doc->SetModified(true);
    m_doc->CalcProjekt_Navigator(m_doc->AktiveVariante, calcLCA, false, calcLCAEnergy);
}

void TfrmProjekt::btnLCAVAlidierungClick() { LCAValidierungExport(); }

void TfrmProjekt::LCAValidierungExport()
{
    if (!m_doc)
        return;
    QFileDialog dialog(this, S("Daten für LCA-Validierung GG18599 als XML-Datei exportieren"), m_doc->MeinPath,
                       S("XML-Export (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(S("xml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().first();
    const int v = m_doc->AktiveVariante;
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    TMemTable none(QStringLiteral("QNGMaterialTabelle"));
    TryDataAction([&] {
        LCAValidationWriter(m_doc->PResultsData[std::size_t(v)].LCADaten, m_doc->PrjTabellen[std::size_t(v)]->QNGMaterials,
                            catalogue ? catalogue->QNGMaterialTabelle : none, file);
    });
}
