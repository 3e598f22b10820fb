/*
 * Keeps the catalogue's grid, its entry editor and the current row of the table in step. A move in
 * the table, a choice in the type or function combo and a choice in the kind list all end in
 * Rebuild, which reads the row, has KatalogEintrag compute a TKatalogZustand, writes back the
 * field changes that state carries and applies it to the entry view. The table belongs to the data
 * module and outlives the window, so the two event handlers borrowed from it are saved at
 * construction and put back in Loslassen.
 */
#include "services/ui/AnlagenDB.h"

#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/os/Helpers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "services/WPData.h"
#include "services/ui/AnlagenHolen.h"
#include "services/ui/WPData.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QPushButton>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

} // namespace

TfrmAnlagenDB::TfrmAnlagenDB(QWidget* owner, TData& data)
    : TKatalogFenster(owner, data, data.AnlagenDBTabelle, "frmAnlagenDB", "Erzeuger-Datenbank DIN 18599")
{
    TGridColumn typ(S("Typ"), S("Typ"), -1, false);
    // The code is the position in the list: "keiner" is 0, "TW" 1, "RLT" 2, "H" 3, "K" 4. A name
    // put in between would shift the codes after it away from those stored in the rows.
    int code = 0;
    for (const char* name : {"keiner", "TW", "RLT", "H", "K"})
        typ.items.append({code++, S(name)});
    TGridColumn funktion(S("Funktion"), S("Funktion"), -1, false);
    // Counted from 0 as well, so "keine" is 0 and "Erzeugung" is 6.
    code = 0;
    for (const char* name : {"keine", "Kreis", "Erzeugungseinheit", "Übergabe", "Verteilung", "Speicherung", "Erzeugung"})
        funktion.items.append({code++, S(name)});
    TDBGrid* grid = NeueListe(this, "Grid", {TGridColumn(S("Bezeichnung"), S("Bezeichnung"), -1, false), typ, funktion});

    auto* editor = new QWidget(this);
    auto* form = new QFormLayout(editor);
    // Bound controls enable themselves by their table; the window's rules act on their panels.
    m_kindPanel = new QWidget(editor);
    m_kindPanel->setObjectName(S("pnlTypFunktion"));
    auto* kinds = new QFormLayout(m_kindPanel);
    kinds->setContentsMargins(0, 0, 0, 0);
    // The codes are written out because they do not follow the order of the list: 2 is not offered
    // and 0 comes last.
    m_typ = Auswahl(kinds, "Typ", "Typ", "cbTyp", {{1, S("TW")}, {3, S("H")}, {4, S("K")}, {5, S("Reg")}, {0, S("kein")}});
    QVector<QPair<QVariant, QString>> funktionen;
    // Starts at 1, so "Erzeugung g" gets 6, the code the grid shows as "Erzeugung".
    code = 1;
    for (const char* text : {"Kreis", "Erzeugungseinheit", "Übergabe ce", "Verteilung d", "Speicherung s", "Erzeugung g"})
        funktionen.append({code++, S(text)});
    m_funktion = Auswahl(kinds, "Funktion", "Funktion", "cbFunktion", funktionen);
    form->addRow(m_kindPanel);
    Feld(form, "Bezeichnung", "Bezeichnung");
    auto* baujahr = new TDBSpinEdit(editor);
    baujahr->setObjectName(S("dbedtBaujahr"));
    baujahr->SetDecimals(0);
    baujahr->setRange(1950, 2040);
    baujahr->Bind(&m_source, S("Baujahr"));
    form->addRow(S("Baujahr"), baujahr);
    m_usePanel = new QWidget(editor);
    auto* use = new QVBoxLayout(m_usePanel);
    use->setContentsMargins(0, 0, 0, 0);
    m_useWPData = new TDBCheckBox(S("Verwendung eigener COP-Werte"), m_usePanel);
    m_useWPData->setObjectName(S("dbcbUseWPData"));
    m_useWPData->Bind(&m_source, S("UseWPData"));
    use->addWidget(m_useWPData);
    form->addRow(QString(), m_usePanel);
    m_entry = new TKatalogEintragAnzeige(editor);
    form->addRow(m_entry);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const char* caption, const char* hint) {
        QPushButton* b = Knopf(name, caption);
        b->setToolTip(S(hint));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* search = button("btnSuchen", "Suchen", "Anlage in der Datenbank suchen");
    QPushButton* copy = button("btnKopieren", "Kopieren", "Anlage in der Datenbank kopieren");
    buttons->addWidget(NeuerNavigator(
        "Navigator", {TDBNavigator::nbFirst, TDBNavigator::nbPrior, TDBNavigator::nbNext, TDBNavigator::nbLast}));
    m_cop = button("btnCOP", "COP Wärmepumpe", "Betriebsdaten und COP der Wärmepumpe detailliert bearbeiten");
    buttons->addStretch();
    QPushButton* close = Knopf("btnSchliessen", "Schließen");
    buttons->addWidget(close);
    connect(search, &QPushButton::clicked, this, [this] { SearchGeneratorCatalogue(this, m_table); });
    connect(copy, &QPushButton::clicked, this, &TfrmAnlagenDB::KopierenClick);
    connect(m_cop, &QPushButton::clicked, this, &TfrmAnlagenDB::COPClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(grid, 1);
    top->addWidget(editor);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // While the window is open a new entry may get its type, a posted one keeps it.
    m_oldNewRecord = m_table.Events.OnNewRecord;
    m_oldAfterPost = m_table.Events.AfterPost;
    // The saved handler runs first, so what it puts into the new row is there before the window
    // reacts.
    m_table.Events.OnNewRecord = [this](TMemTable& t) {
        if (m_oldNewRecord)
            m_oldNewRecord(t);
        m_kindPanel->setEnabled(true);
        // The state computed for the previous row is dropped here, so its kind and slots are not
        // shown for the new one.
        m_zustand = TKatalogZustand();
        m_zustand.readOnly = false;
        m_entry->Apply(m_zustand, &m_source);
    };
    m_table.Events.AfterPost = [this](TMemTable& t) {
        if (m_oldAfterPost)
            m_oldAfterPost(t);
        m_kindPanel->setEnabled(false);
    };
    m_kindPanel->setEnabled(false);
    // activated is emitted for a choice by the user, not when the index is set by code, so a move
    // to another row does not come in through these two connections.
    connect(m_typ, &QComboBox::activated, this, [this] { Rebuild(m_typ); });
    connect(m_funktion, &QComboBox::activated, this, [this] { Rebuild(m_funktion); });
    connect(m_entry, &TKatalogEintragAnzeige::kindChosen, this, &TfrmAnlagenDB::KindChosen);
    // After a move or a new view, once the bound controls show the entry.
    connect(&m_source, &TDataSource::dataChanged, this, [this](int field) {
        if (field < 0)
            Rebuild(nullptr);
    });
    resize(1100, 640);
    Rebuild(nullptr);
}

TfrmAnlagenDB::~TfrmAnlagenDB() { FormClose(); }

// Typ and Funktion are both taken as 0 without a current row. For a row with Typ 3 and Funktion 6
// the state is that of an "H" entry with "Erzeugung g".
void TfrmAnlagenDB::Rebuild(QObject* sender)
{
    if (m_rebuilding || Geschlossen())
        return;
    // Writing fields and rebinding controls below can raise dataChanged again; the flag turns such
    // nested calls away until the state is applied.
    m_rebuilding = true;
    TKatalogQuelle q;
    q.tabellen = {&m_data.Anlagen2Tabelle, &m_data.AnlagenDetailTabelle, &m_data.EnergieInputTabelle2};
    q.katalog = &m_table;
    const bool hasEntry = HatZeile();
    // The combos write their choice into the entry before they call; after a move they show the
    // new entry only once the rebuild has run, so the entry's fields are read.
    q.typ = hasEntry ? m_table.FieldByName(S("Typ")).AsInteger() : 0;
    q.funktion = hasEntry ? m_table.FieldByName(S("Funktion")).AsInteger() : 0;
    q.editable = true;
    q.editing = Bearbeitet();
    q.fromKindList = sender == m_entry;
    // The empty name at index 0 lets carrier number k be found at index k.
    q.carrierNames.append(QString());
    for (int k = 1; k <= EnergietraegerAnzahl; ++k)
        q.carrierNames.append(Energietraeger()[std::size_t(k)].Bezeichung);
    m_zustand = KatalogEintrag(q);
    // Changes are written while the row is being edited, so merely moving through the catalogue
    // leaves the rows as they are.
    if (q.editing && !m_zustand.changes.isEmpty())
        TryDataAction([this] {
            for (const auto& [field, value] : m_zustand.changes)
                m_table.FieldByName(field).SetValue(value);
        });
    // Comes after the writes, so the new controls are bound to a row that already holds the
    // changed values.
    m_entry->Apply(m_zustand, &m_source);
    m_cop->setEnabled(m_zustand.copEnabled);
    m_usePanel->setEnabled(m_zustand.copEnabled);
    m_rebuilding = false;
}

// The row is put into edit before SubTyp is written. If either step fails the method stops, and
// the view keeps the state of the last rebuild.
void TfrmAnlagenDB::KindChosen(int subTyp)
{
    if (!m_table.Active() || m_rebuilding)
        return;
    if (!TryDataAction([&] {
            m_table.Edit();
            m_table.FieldByName(S("SubTyp")).SetValue(subTyp);
        }))
        return;
    Rebuild(m_entry);
}

void TfrmAnlagenDB::KopierenClick()
{
    if (HatZeile())
        KopieAnlegen(true, true);
}

// The state of the last rebuild is tested again, so a direct call obeys the same rule as the
// button. The row's SubTyp selects which heat-pump dialog opens.
void TfrmAnlagenDB::COPClick()
{
    if (!m_zustand.copEnabled || !HatZeile())
        return;
    EditWPIniDialog(&m_source, WPKatalogDialogFuer(m_table.FieldByName(S("SubTyp")).AsInteger()), this);
}

// The replaced handlers capture this window, so they must be off the table before the window is
// gone.
void TfrmAnlagenDB::Loslassen()
{
    m_table.Events.OnNewRecord = m_oldNewRecord;
    m_table.Events.AfterPost = m_oldAfterPost;
    Grid()->SetDataSource(nullptr);
}
