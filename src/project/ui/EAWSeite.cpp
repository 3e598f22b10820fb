// The page "Energieausweis" of the project window: the certificate's own data in the order a
// consultant fills a certificate, each field with the message of its failing check beside it.

#include "project/ui/Projekt.h"

#include "certificate/EAWAblauf.h"
#include "certificate/Modernisierung.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBCheckControls.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBTimeEdit.h"
#include "platform/widgets/DataSource.h"
#include "project/ui/PagePanel.h"
#include "project/ui/VariantenKommandos.h"

#include <QCompleter>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The reasons of a certificate, by the value of "Anlass".
const char* const Anlaesse[] = {"(keiner)", "Neubau", "Modernisierung", "Vermietung/Verkauf", "Sonstiges",
                                "Aushang b. öff. Geb."};
// The reasons of the legal basis date, by the value of "EAW_Date_Reason".
const char* const RechtsstandGruende[] = {"Bauantrag", "Bauanzeige", "Baubeginn", "Wunsch des Bauherrn", "Sonstiges"};
// Who collected the data, by the value of "Erhebung" (1 to 3).
const char* const Erhebungen[] = {"Eigentümer", "Aussteller", "Eigentümer und Aussteller"};
// The ventilation kinds of "Lueftungskonzept", bit 0 first.
const char* const Lueftungsarten[][2] = {{"Fensterlüftung", "Fenster"},
                                         {"Schachtlüftung", "Schacht"},
                                         {"Lüftungsanlage ohne Wärmerückgewinnung", "Anlage ohne WRG"},
                                         {"Lüftungsanlage mit Wärmerückgewinnung", "Anlage mit WRG"}};

QGroupBox* Group(QWidget* parent, const char* caption, const char* name, QFormLayout*& form)
{
    auto* box = new QGroupBox(S(caption), parent);
    box->setObjectName(S(name));
    form = new QFormLayout(box);
    return box;
}

TDBDateEdit* DateEdit(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* name)
{
    auto* edit = new TDBDateEdit(form->parentWidget());
    edit->setObjectName(S(name));
    edit->Bind(source, S(field));
    form->addRow(S(caption), edit);
    return edit;
}

TDBComboBox* Combo(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* name)
{
    auto* combo = new TDBComboBox(form->parentWidget());
    combo->setObjectName(S(name));
    combo->Bind(source, S(field));
    form->addRow(S(caption), combo);
    return combo;
}

TDBMemo* Memo(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* name)
{
    auto* memo = new TDBMemo(form->parentWidget());
    memo->setObjectName(S(name));
    memo->Bind(source, S(field));
    memo->setMinimumHeight(60);
    form->addRow(S(caption), memo);
    return memo;
}

}  // namespace

void TfrmProjekt::buildEAWPage(QWidget* sheet, QVBoxLayout* layout, TDataSource* projekt)
{
    TDataSource* projekt2 = Source(S("Projekt2DataSource"));
    TPanelHooks hooks;
    hooks.modified = [this](int tag, const QString& name) { pageModified(tag, name); };
    auto* content = new QWidget;
    // The calculation modes enable it as a whole (no certificate in the free modes).
    content->setObjectName(S("cxTabSheetEAW"));
    auto* page = new QVBoxLayout(content);
    m_eawMeldungen.clear();
    // The message of a field's check, in the row under the field's control.
    auto meldung = [this](QFormLayout* form, const char* control, const char* field) {
        QWidget* w = form->parentWidget()->findChild<QWidget*>(S(control));
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(w, &row, &role);
        auto* label = new QLabel(form->parentWidget());
        label->setObjectName(S("lblEAWMeldung") + S(field));
        label->setWordWrap(true);
        label->setStyleSheet(S("color: #b00000;"));
        label->setVisible(false);
        form->insertRow(row + 1, QString(), label);
        m_eawMeldungen.insert(S(field), label);
    };

    QFormLayout* f = nullptr;
    // Reason and dates.
    page->addWidget(Group(content, "Angaben zum Energieausweis", "gbEAWAngaben", f));
    TDBComboBox* anlass = Combo(f, projekt, "Anlass", "Ausstellungsanlass", "dbcbAnlass");
    for (int i = 0; i < 6; ++i)
        anlass->AddItem(S(Anlaesse[i]), i);
    meldung(f, "dbcbAnlass", "Anlass");
    DateEdit(f, projekt, "EAW_Date", "Ausstellungsdatum", "dbdeEAWDate");
    meldung(f, "dbdeEAWDate", "EAW_Date");
    DateEdit(f, projekt, "EAW_Date_Jur", "Rechtsstand (Datum der Rechtsgrundlage)", "dbdeEAWDateJur");
    meldung(f, "dbdeEAWDateJur", "EAW_Date_Jur");
    TDBComboBox* grund = Combo(f, projekt, "EAW_Date_Reason", "Grund des Rechtsstands", "dbcbEAWDateReason");
    for (int i = 0; i < 5; ++i)
        grund->AddItem(S(RechtsstandGruende[i]), i);

    // Data collection.
    page->addWidget(Group(content, "Datenerhebung", "gbEAWErhebung", f));
    TDBComboBox* erhebung = Combo(f, projekt, "Erhebung", "Datenerhebung Bedarf/Verbrauch durch", "dbcbErhebung");
    for (int i = 0; i < 3; ++i)
        erhebung->AddItem(S(Erhebungen[i]), i + 1);

    // The building: address, part and years.
    page->addWidget(Group(content, "Gebäude", "gbEAWGebaeude", f));
    AddPanelEntries(f, projekt,
                    {{"Straße", "Straße", pcEdit, "dbedtEAWStrasse"},
                     {"PLZ", "PLZ", pcEdit, "dbedtEAWPLZ"},
                     {"Ort", "Ort", pcEdit, "dbedtEAWOrt"},
                     {"Gebaeudeteil", "Gebäudeteil", pcEdit, "dbedtGebaeudeteil"}},
                    hooks);
    meldung(f, "dbedtEAWStrasse", "Straße");
    meldung(f, "dbedtEAWPLZ", "PLZ");
    meldung(f, "dbedtEAWOrt", "Ort");
    AddPanelEntries(f, projekt2,
                    {{"bPartOfBuilding", "Der Energieausweis gilt für einen Teil des Gebäudes", pcCheck,
                      "dbcbPartOfBuilding"}},
                    hooks);
    AddPanelEntries(f, projekt,
                    {{"Baujahr", "Baujahr Gebäude", pcEdit, "dbedtEAWBaujahr"},
                     {"BJGebaeude", "Baujahr Gebäude (Angabe im Energieausweis)", pcEdit, "dbedtBJGebaeude"},
                     {"BjAnlage", "Baujahr Wärmeerzeuger", pcEdit, "dbedtEAWBjAnlage"},
                     {"BjWaermeerzeuger", "Baujahr Wärmeerzeuger (Angabe im Energieausweis)", pcEdit,
                      "dbedtBjWaermeerzeuger"},
                     {"AnzWE", "Anzahl der Wohneinheiten", pcEdit, "dbedtEAWAnzWE"},
                     {"EAW_Fernwaerme", "Bezeichnung der Fernwärme", pcEdit, "dbedtEAWFernwaerme"},
                     {"UGBeheizt", "beheizter Keller ist vorhanden", pcCheck, "dbcbEAWUGBeheizt"},
                     {"PublicBuilding", "Das Gebäude ist ein öffentliches Gebäude im Sinne GEG", pcCheck,
                      "dbcbPublicBuilding"},
                     {"VereinfachungNWG214", "NWG: Vereinfachung nach DIN 18599-1 Anhang D wurde angewendet", pcCheck,
                      "dbcbVereinfachungNWG214"}},
                    hooks);
    meldung(f, "dbedtEAWBaujahr", "Baujahr");
    meldung(f, "dbedtBJGebaeude", "BJGebaeude");
    meldung(f, "dbedtEAWBjAnlage", "BjAnlage");
    meldung(f, "dbedtBjWaermeerzeuger", "BjWaermeerzeuger");
    meldung(f, "dbedtEAWAnzWE", "AnzWE");
    // The category is chosen with "Gebäudetyp" on the page "Gebäude"; its check shows here.
    meldung(f, "dbcbVereinfachungNWG214", "Gebaeudetyp");

    // Ventilation, cooling and renewable energy.
    page->addWidget(Group(content, "Lüftung, Kühlung, erneuerbare Energien", "gbEAWTechnik", f));
    auto* lueftung = new TDBCheckComboBox(f->parentWidget());
    lueftung->setObjectName(S("dbccLueftungskonzept"));
    lueftung->EmptyText = S("keine Angabe");
    lueftung->Separator = S(", ");
    for (const auto& art : Lueftungsarten)
        lueftung->AddCheckItem(S(art[0]), S(art[1]));
    lueftung->Bind(projekt, S("Lueftungskonzept"));
    f->addRow(S("Lüftungskonzept"), lueftung);
    AddPanelEntries(f, projekt,
                    {{"EAWLueftung", "Angabe zur Lüftung", pcEdit, "dbedtEAWLueftung"},
                     {"CheckSoWS", "Nachweis des sommerlichen Wärmeschutz im Gebäude wurde erfüllt", pcCheck,
                      "dbcbCheckSoWS"},
                     {"EAWErneuerbareEnergie", "Art der erneuerbaren Energie", pcEdit, "dbedtEAWErneuerbareEnergie"},
                     {"EAWErneuerbareVerwendung", "Verwendung der erneuerbaren Energie", pcEdit,
                      "dbedtEAWErneuerbareVerwendung"},
                     {"NoEEG", "Die Anforderung an erneuerbare Energien wird für den Energieausweis nicht geprüft",
                      pcCheck, "dbcbNoEEG"}},
                    hooks);
    meldung(f, "dbcbNoEEG", "NoEEG");
    Memo(f, projekt2, "EAWEEText", "Ergänzende Erläuterungen zur Nutzung erneuerbarer Energien", "dbmEAWEEText");
    AddPanelEntries(f, projekt2, {{"AnzKlima", "Anzahl inspektionspflichtiger Klimaanlagen", pcEdit, "dbedtAnzKlima"}},
                    hooks);
    DateEdit(f, projekt2, "KlimaInspectionDate", "nächstes Inspektionsdatum der inspektionspflichtigen Klimaanlagen",
             "dbdeKlimaInspection");
    DateEdit(f, projekt, "EAWNextInspection", "nächste Inspektion (Angabe des Projekts)", "dbdeEAWNextInspection");

    // Recommendations: the calculated tips, the combinations' members and the free rows.
    auto* tipps = new QGroupBox(S("Modernisierungsempfehlungen"), content);
    tipps->setObjectName(S("gbEAWEmpfehlungen"));
    auto* tl = new QFormLayout(tipps);
    const std::pair<const char*, const char*> tippFields[] = {
        {"dbcbTipp1", "VTipp1"}, {"dbcbTipp2", "VTipp2"}, {"dbcbTippA", "VTippA"}, {"dbcbTippB", "VTippB"},
        {"dbcbTippC", "VTippC"}, {"dbcbTippD", "VTippD"}, {"dbcbTippE", "VTippE"}};
    for (const auto& [name, field] : tippFields) {
        auto* combo = new TDBComboBox(tipps);
        combo->setObjectName(S(name));
        combo->SetDataSource(projekt);
        combo->SetDataField(S(field));
        // The caption comes from the field's description once the project is there.
        auto* label = new QLabel(tipps);
        label->setObjectName(S("lbl") + S(field));
        label->setWordWrap(true);
        label->setProperty("Feld", S(field));
        tl->addRow(label, combo);
        m_tippCombos.append(combo);
        // After the combo has written its field.
        connect(combo, &QComboBox::activated, this, [this, f = S(field)] {
            if (m_varKommandos && !CloseFlag)
                m_varKommandos->VarTippChange(f);
        });
    }
    auto* kombi = new QWidget(tipps);
    auto* kl = new QGridLayout(kombi);
    kl->setContentsMargins(0, 0, 0, 0);
    for (int k = 1; k <= 2; ++k) {
        kl->addWidget(new QLabel(S("Kombination %1 enthält").arg(k), kombi), k - 1, 0);
        for (int i = 0; i < 5; ++i) {
            const QString letter = QString(QChar(u'A' + i));
            auto* box = new TDBCheckBox(letter, kombi);
            box->setObjectName(S("dbcbKombi%1").arg(k) + letter);
            box->setToolTip(S("Modernisierungsvariante ist in Kombivariante %1 enthalten").arg(k));
            box->Bind(projekt, S("Kombi%1").arg(k) + letter);
            kl->addWidget(box, k - 1, i + 1);
        }
    }
    tl->addRow(kombi);
    auto* completer = new QCompleter(ModBauteilNamen(), tipps);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    for (int j = 1; j <= 3; ++j) {
        auto* row = new QWidget(tipps);
        auto* rl = new QGridLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        auto* bau = new TDBEdit(row);
        bau->setObjectName(S("dbedtModBau%1").arg(j));
        bau->Bind(projekt, S("ModBau%1").arg(j));
        bau->setPlaceholderText(S("Bau-/Anlagenteil"));
        bau->setCompleter(completer);
        auto* besch = new TDBEdit(row);
        besch->setObjectName(S("dbedtModBesch%1").arg(j));
        besch->Bind(projekt, S("ModBesch%1").arg(j));
        besch->setPlaceholderText(S("Maßnahmenbeschreibung"));
        auto* mk = new TDBCheckBox(S("in Zusammenhang mit größerer Modernisierung"), row);
        mk->setObjectName(S("dbcbModKombi%1").arg(j));
        mk->Bind(projekt, S("ModKombi%1").arg(j));
        rl->addWidget(bau, 0, 0);
        rl->addWidget(besch, 0, 1);
        rl->addWidget(mk, 1, 1);
        rl->setColumnStretch(1, 2);
        rl->setColumnStretch(0, 1);
        tl->addRow(S("Freie Empfehlung %1").arg(j), row);
    }
    page->addWidget(tipps);

    // Notice duty and the issuer's explanations.
    page->addWidget(Group(content, "Aushang", "gbEAWAushang", f));
    AddPanelEntries(f, projekt,
                    {{"AushangpflichtNWG", "NWG: für den Energieausweis besteht eine Aushangpflicht", pcCheck,
                      "dbcbAushangpflichtNWG"}},
                    hooks);
    page->addWidget(Group(content, "Erläuterungen des Ausstellers", "gbEAWErlaeuterungen", f));
    Memo(f, projekt, "EAWMemo", "Ergänzende Erläuterungen zu den Angaben im Energieausweis", "dbmEAWMemo");
    Memo(f, projekt, "EAWMemo2", "Weitere Hinweise zu den Modernisierungsempfehlungen", "dbmEAWMemo2");
    page->addStretch();

    QScrollArea* box = new QScrollArea(sheet);
    box->setObjectName(S("cxScrollBoxEnergieausweis"));
    box->setWidgetResizable(true);
    content->resize(content->size());
    box->setWidget(content);
    m_scrollBoxes.append(box);
    layout->addWidget(box, 1);
    // The checks follow every change of the project row while the page is shown.
    for (TDataSource* source : {projekt, projekt2})
        connect(source, &TDataSource::dataChanged, this, [this] {
            if (m_currentPage == pgEnergieausweis)
                UpdateEAWMeldungen();
        });
}

void TfrmProjekt::UpdateEAWMeldungen()
{
    if (!m_doc || !m_doc->PTabellen || m_doc->PTabellen->ProjektTabelle.IsEmpty())
        return;
    const bool nwg = m_doc->PrjMode == prjNWG;
    for (const char* name : {"dbcbAushangpflichtNWG", "dbcbVereinfachungNWG214"})
        ShowPanelRow(this, S(name), nwg);
    if (auto* aushang = findChild<QWidget*>(S("gbEAWAushang")))
        aushang->setVisible(nwg);
    ShowPanelRow(this, S("dbedtEAWAnzWE"), !nwg);
    TData* catalogue = m_main ? m_main->Catalogue() : nullptr;
    const QMap<QString, QString> meldungen =
        EAWFeldMeldungen(*m_doc, catalogue ? &catalogue->PLZTabelle : nullptr, QDateTime::currentDateTime());
    for (auto it = m_eawMeldungen.cbegin(); it != m_eawMeldungen.cend(); ++it) {
        const QString text = meldungen.value(it.key());
        it.value()->setText(text);
        it.value()->setVisible(!text.isEmpty());
    }
}

void TfrmProjekt::EAWSeiteBetreten()
{
    if (!m_doc)
        return;
    ApplyEAWVorgaben(*m_doc, QDate::currentDate());
    UpdateEAWMeldungen();
}
