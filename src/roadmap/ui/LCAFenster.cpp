/*
 * Edits the positions of a window construction in a read-only grid with bound controls below it.
 * While open, the dialog puts its own handlers on the table and on its GUID and Typ fields: they
 * fill the keys of new rows, take unit and service life from the chosen material, empty both when
 * the type changes and check a row before it is posted. showRow adapts labels and locks to the
 * current row. Whether m_ziel.newID is set decides between positions with ID and AufbauID and
 * catalogue positions keyed by AufbauGUID. The former handlers must be back before the dialog
 * dies, which done() and the destructor see to.
 */
#include "roadmap/ui/LCAFenster.h"

#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBNavigator.h"
#include "platform/widgets/DataSource.h"
#include "roadmap/LCARegeln.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The material row with the GUID, compared without case.
TRowRef materialOf(const TMemTable* materials, const QString& guid)
{
    // A missing table or store, an empty GUID, a missing column and an unknown GUID all end in an
    // invalid row reference, so callers test IsValid() before reading from it.
    if (!materials || !materials->HasStore() || guid.isEmpty())
        return {};
    const int g = materials->FieldIndex(QStringLiteral("GUID"));
    if (g < 0)
        return {};
    for (const TRowRef& r : materials->Rows(rsAllRows))
        if (r.AsString(g).compare(guid, Qt::CaseInsensitive) == 0)
            return r;
    return {};
}

// One list for the grid column and the combo box, so both show the same text for a type number. It
// is built on the first call and kept, so the returned reference stays valid.
const QVector<QPair<QVariant, QString>>& typen()
{
    static const QVector<QPair<QVariant, QString>> items = {
        {22, S("Füllung")}, {23, S("Sonnenschutz")}, {24, S("Rahmen")}, {25, S("Beschläge")},
        {26, S("Einbau/Sonstiges")}};
    return items;
}

}  // namespace

// The handlers found on the table and its two fields when the dialog attached; attach(false) puts
// them back.
struct TfrmLCAFenster::TSaved {
    TDataSetNotify newRecord, beforePost, afterPost;
    std::function<void(TField&)> guid, typ;
};

TfrmLCAFenster::TfrmLCAFenster(QWidget* owner, TMemTable& positions, TMemTable* materials, TZiel ziel)
    : QDialog(owner), m_table(positions), m_materials(materials), m_ziel(std::move(ziel)),
      m_saved(std::make_unique<TSaved>())
{
    setObjectName(QStringLiteral("frmLCAFenster"));
    setWindowTitle(S("LCA/QNG Fensteraufbau"));
    m_source = new TDataSource(&m_table, this);
    if (m_materials)
        m_materialSource = new TDataSource(m_materials, this);
    auto* layout = new QVBoxLayout(this);

    Grid = new TDBGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    TGridColumn typ(QStringLiteral("Typ"), QStringLiteral("Typ"), -1, false);
    typ.items = typen();
    TGridColumn prozess(QStringLiteral("GUID"), QStringLiteral("Prozess"), -1, false);
    TMemTable* m = m_materials;
    // The row stores the GUID alone, so the name is looked up in the material table for display;
    // an unknown GUID shows an empty cell. The lambda holds the table pointer, not the dialog.
    prozess.displayText = [m](const TRowRef& row) {
        const TRowRef material = materialOf(m, row.Value(QStringLiteral("GUID")).toString());
        return material.IsValid() ? material.Value(QStringLiteral("Bezeichnung")).toString() : QString();
    };
    Grid->SetColumns({typ, prozess, TGridColumn(QStringLiteral("Einheit"), QStringLiteral("Einheit"), -1, false),
                      TGridColumn(QStringLiteral("Faktor"), QStringLiteral("Faktor"), -1, false),
                      TGridColumn(QStringLiteral("ND"), QStringLiteral("ND"), -1, false)});
    // Values are changed through the controls below, where the locks of showRow apply.
    Grid->SetReadOnly(true);
    Grid->SetDataSource(m_source);
    Navigator = new TDBNavigator(this);
    Navigator->setObjectName(QStringLiteral("Navigator"));
    Navigator->SetDataSource(m_source);
    layout->addWidget(Navigator);
    layout->addWidget(Grid, 1);

    auto* form = new QFormLayout;
    // The row identity helps to follow a position through the calculation's messages.
    dbedtID = new TDBEdit(this);
    dbedtID->setObjectName(QStringLiteral("dbedtID"));
    dbedtID->setReadOnly(true);
    // Catalogue positions are keyed by GUID, so without newID the control is left unbound and,
    // through showID, hidden.
    if (m_ziel.newID) {
        dbedtID->SetDataSource(m_source);
        dbedtID->SetDataField(QStringLiteral("ID"));
    }
    form->addRow(QStringLiteral("ID"), dbedtID);
    const bool showID = m_ziel.newID && Settings().SwitchDebug();
    dbedtID->setVisible(showID);
    if (QWidget* label = form->labelForField(dbedtID))
        label->setVisible(showID);
    dbcbTyp = new TDBComboBox(this);
    dbcbTyp->setObjectName(QStringLiteral("dbcbTyp"));
    for (const auto& [value, text] : typen())
        dbcbTyp->AddItem(text, value);
    dbcbTyp->SetDataSource(m_source);
    dbcbTyp->SetDataField(QStringLiteral("Typ"));
    form->addRow(QStringLiteral("Typ"), dbcbTyp);
    dblcbProzess = new TDBLookupComboBox(this);
    dblcbProzess->setObjectName(QStringLiteral("dblcbProzess"));
    if (m_materialSource) {
        dblcbProzess->SetKeyField(QStringLiteral("GUID"));
        dblcbProzess->SetListField(QStringLiteral("Bezeichnung"));
        const int typField = m_materials->FieldIndex(QStringLiteral("Typ"));
        TMemTable& t = m_table;
        // The processes of the position's type.
        if (typField >= 0)
            dblcbProzess->SetListFilter([typField, &t](const TRowRef& row) {
                // Read anew for each material row, so the list follows the position's current
                // type: with Typ 24 it offers just materials whose Typ is 24. The list does not
                // notice a type change itself; QNGFPositionsTypChange refreshes it.
                const TField* f = t.FindField(QStringLiteral("Typ"));
                return f && row.AsInteger(typField) == f->AsInteger();
            });
        dblcbProzess->SetListSource(m_materialSource);
    }
    dblcbProzess->SetDataSource(m_source);
    dblcbProzess->SetDataField(QStringLiteral("GUID"));
    form->addRow(QStringLiteral("Prozess"), dblcbProzess);
    dbedtEinheit = new TDBEdit(this);
    dbedtEinheit->setObjectName(QStringLiteral("dbedtEinheit"));
    dbedtEinheit->SetDataSource(m_source);
    dbedtEinheit->SetDataField(QStringLiteral("Einheit"));
    dbedtEinheit->setReadOnly(true);
    form->addRow(QStringLiteral("Einheit"), dbedtEinheit);
    dbedtFaktor = new TDBEdit(this);
    dbedtFaktor->setObjectName(QStringLiteral("dbedtFaktor"));
    dbedtFaktor->SetDataSource(m_source);
    dbedtFaktor->SetDataField(QStringLiteral("Faktor"));
    dbedtFaktor->SetTag(40);
    lblFaktor = new QLabel(S("Mengenfaktor"), this);
    lblFaktor->setObjectName(QStringLiteral("lblFaktor"));
    auto* faktorLine = new QWidget(this);
    auto* fl = new QHBoxLayout(faktorLine);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addWidget(dbedtFaktor, 1);
    auto* sheet = new QPushButton(QStringLiteral("..."), faktorLine);
    sheet->setObjectName(QStringLiteral("btnFaktorSheet"));
    sheet->setMaximumWidth(28);
    // CallSpreadsheet is optional; while nobody has set it, the button does nothing.
    connect(sheet, &QPushButton::clicked, this, [this] {
        if (CallSpreadsheet)
            CallSpreadsheet(m_table);
    });
    fl->addWidget(sheet);
    form->addRow(lblFaktor, faktorLine);
    lblBezug = new QLabel(this);
    lblBezug->setObjectName(QStringLiteral("lblBezug"));
    form->addRow(QString(), lblBezug);
    dbedtND = new TDBEdit(this);
    dbedtND->setObjectName(QStringLiteral("dbedtND"));
    dbedtND->SetDataSource(m_source);
    dbedtND->SetDataField(QStringLiteral("ND"));
    form->addRow(S("Nutzungsdauer [a]"), dbedtND);
    dbcbMassCalculationMode = new TDBComboBox(this);
    dbcbMassCalculationMode->setObjectName(QStringLiteral("dbcbMassCalculationMode"));
    dbcbMassCalculationMode->AddItem(S("Bezug auf Fensterfläche"), 0);
    dbcbMassCalculationMode->AddItem(S("absolute Massen"), 1);
    dbcbMassCalculationMode->SetDataSource(m_source);
    dbcbMassCalculationMode->SetDataField(QStringLiteral("MassCalculationMode"));
    form->addRow(S("Art der Massenberechnung"), dbcbMassCalculationMode);
    cbExistingLayer = new TDBCheckBox(S("bestehende Bauteilschicht im Umbau"), this);
    cbExistingLayer->setObjectName(QStringLiteral("cbExistingLayer"));
    cbIsCalculated = new TDBCheckBox(S("berechnete Position"), this);
    cbIsCalculated->setObjectName(QStringLiteral("cbIsCalculated"));
    cbIsCalculated->setEnabled(false);
    if (m_ziel.newID) {
        cbExistingLayer->SetDataSource(m_source);
        cbExistingLayer->SetDataField(QStringLiteral("ExistingLayer"));
        cbIsCalculated->SetDataSource(m_source);
        cbIsCalculated->SetDataField(QStringLiteral("IsCalculated"));
    } else {
        // The catalogue positions have neither.
        for (QWidget* w : {static_cast<QWidget*>(cbExistingLayer), static_cast<QWidget*>(cbIsCalculated)}) {
            w->setEnabled(false);
            w->hide();
        }
    }
    form->addRow(cbExistingLayer);
    form->addRow(cbIsCalculated);
    layout->addLayout(form);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);

    // Both signals are needed for the locks and hints: one reports changed data, the other a
    // changed state of the table.
    connect(m_source, &TDataSource::dataChanged, this, [this](int) { showRow(); });
    connect(m_source, &TDataSource::stateChanged, this, [this] { showRow(); });
    // Attached after the controls exist, since the Typ handler uses dblcbProzess; showRow then
    // sets up the first display.
    attach(true);
    showRow();
    resize(700, 500);
}

TfrmLCAFenster::~TfrmLCAFenster()
{
    // Does nothing if done() has already detached. If the dialog is destroyed without it, this
    // keeps the table from holding handlers that capture a dead dialog.
    attach(false);
    // The controls let go of the source while they are whole.
    delete m_source;
}

// Swaps the dialog's handlers in or the saved ones back. BeforePost and AfterPost pass on to the
// saved handler, while OnNewRecord and both field handlers replace theirs until the dialog
// detaches.
void TfrmLCAFenster::attach(bool on)
{
    // A second attach(true) would save the dialog's own handlers as the former ones, and AfterPost
    // would then call itself without end. A second attach(false) could overwrite handlers someone
    // installed since.
    if (on == m_attached)
        return;
    TField* guid = m_table.FindField(QStringLiteral("GUID"));
    TField* typ = m_table.FindField(QStringLiteral("Typ"));
    if (on) {
        m_saved->newRecord = m_table.Events.OnNewRecord;
        m_saved->beforePost = m_table.Events.BeforePost;
        m_saved->afterPost = m_table.Events.AfterPost;
        m_table.Events.OnNewRecord = [this](TMemTable& t) { QNGFPositionsNewRecord(t); };
        m_table.Events.BeforePost = [this](TMemTable& t) { QNGFPositionsBeforePost(t); };
        m_table.Events.AfterPost = [this](TMemTable& t) {
            // Set after a successful post, so an edit that was refused does not count as a
            // modification.
            m_modified = true;
            if (m_saved->afterPost)
                m_saved->afterPost(t);
        };
        // Both fields are optional here; a table without one of them simply gets no handler for
        // it.
        if (guid) {
            m_saved->guid = guid->OnChange;
            guid->OnChange = [this](TField& f) { QNGFPositionsGUIDChange(f); };
        }
        if (typ) {
            m_saved->typ = typ->OnChange;
            typ->OnChange = [this](TField& f) { QNGFPositionsTypChange(f); };
        }
    } else {
        m_table.Events.OnNewRecord = m_saved->newRecord;
        m_table.Events.BeforePost = m_saved->beforePost;
        m_table.Events.AfterPost = m_saved->afterPost;
        if (guid)
            guid->OnChange = m_saved->guid;
        if (typ)
            typ->OnChange = m_saved->typ;
    }
    m_attached = on;
}

void TfrmLCAFenster::QNGFPositionsNewRecord(TMemTable& t)
{
    // Ties the new row to its construction. With newID the row takes a fresh ID and the numeric
    // AufbauID; otherwise it carries the construction's GUID and no ID is assigned.
    if (m_ziel.newID) {
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(m_ziel.newID());
        t.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(m_ziel.aufbauID);
    } else {
        t.FieldByName(QStringLiteral("AufbauGUID")).SetAsString(m_ziel.aufbauGUID);
    }
}

void TfrmLCAFenster::QNGFPositionsBeforePost(TMemTable& t)
{
    const TField& typ = t.FieldByName(QStringLiteral("Typ"));
    // A null type is passed as nullopt, so the rule can tell "not chosen" from a number. The
    // second argument says whether the GUID leads to a material row, so a GUID missing from the
    // catalogue counts like none.
    const QString fehler = LCAFPositionFehler(typ.IsNull() ? std::nullopt : std::optional<int>(int(typ.AsInteger())),
                                              materialOf(m_materials, t.FieldByName(QStringLiteral("GUID")).AsString()).IsValid(),
                                              t.FieldByName(QStringLiteral("Faktor")).AsFloat());
    if (!fehler.isEmpty()) {
        ShowError(fehler);
        // Ends the post before the former handler sees the faulty row. The row stays in its edit
        // state, by which done() recognises the refusal.
        Abort();
    }
    if (m_saved->beforePost)
        m_saved->beforePost(t);
}

void TfrmLCAFenster::QNGFPositionsGUIDChange(TField& f)
{
    const TRowRef material = materialOf(m_materials, f.AsString());
    // An empty or unknown GUID leaves unit and service life untouched.
    if (!material.IsValid())
        return;
    TMemTable& t = f.DataSet();
    // Both are copied into the position, so the service life can be changed there afterwards;
    // choosing another process overwrites it.
    t.FieldByName(QStringLiteral("Einheit")).SetValue(material.Value(QStringLiteral("Einheit")));
    t.FieldByName(QStringLiteral("ND")).SetValue(material.Value(QStringLiteral("ND")));
}

// A process belongs to one type, so after a change of type the old choice and the values taken
// from it no longer fit and are emptied together.
void TfrmLCAFenster::QNGFPositionsTypChange(TField& f)
{
    TMemTable& t = f.DataSet();
    TField& guid = t.FieldByName(QStringLiteral("GUID"));
    // Declared ahead of guid.Clear() and alive to the end of the method, so it covers the
    // clearing.
    TDetachedChange quiet(guid);
    t.FieldByName(QStringLiteral("Einheit")).Clear();
    t.FieldByName(QStringLiteral("ND")).Clear();
    guid.Clear();
    // The list filter compares with the position's Typ, which has just changed; without this the
    // processes of the former type would still be on offer.
    dblcbProzess->RefreshList();
}

void TfrmLCAFenster::showRow()
{
    // Gives 0 without a current row or field. As 0 is none of the types 22 to 26, the hint then
    // stays empty, and mode 0 gives the caption "Mengenfaktor".
    const auto intOf = [this](const char* name) {
        const TField* f = m_table.FindField(QString::fromLatin1(name));
        return f && m_table.Active() && !m_table.IsEmpty() ? f->AsInteger() : 0;
    };
    // The FindField test has to come before FieldByName, because catalogue positions have no
    // IsCalculated column; they count as not calculated.
    const bool calculated = m_table.Active() && !m_table.IsEmpty() && m_table.FindField(QStringLiteral("IsCalculated")) &&
                            m_table.FieldByName(QStringLiteral("IsCalculated")).AsBoolean();
    // A calculated position is locked against changes by hand: choices are disabled, while factor
    // and service life become read-only and can still be read and copied.
    for (QWidget* w : {static_cast<QWidget*>(dbcbTyp), static_cast<QWidget*>(dblcbProzess),
                       static_cast<QWidget*>(dbcbMassCalculationMode)})
        w->setEnabled(!calculated);
    dbedtFaktor->setReadOnly(calculated);
    // For catalogue positions the constructor disabled and hid this box; setting it here
    // regardless would enable it again.
    if (m_ziel.newID)
        cbExistingLayer->setEnabled(!calculated);
    dbedtND->setReadOnly(calculated);
    const int mode = intOf("MassCalculationMode");
    const int typ = intOf("Typ");
    lblFaktor->setText(mode == 1 ? S("Menge") : S("Mengenfaktor"));
    QString bezug;
    // Type 25 comes first because its pieces per window apply in both modes. For the other types
    // absolute masses go before the hints per area: Typ 24 with mode 1 asks for a quantity in the
    // given unit, with mode 0 for a length per m².
    if (typ == 25)
        bezug = S("(Stück pro Fenster als Faktor eintragen)");
    else if (mode == 1 && typ >= 22 && typ <= 26)
        bezug = S("(Menge/Faktor entspricht der angegebenen Einheit)");
    else if (typ == 22)
        bezug = S("(bezogen auf Fensterfläche ohne Rahmen; Faktor üblicherweise 1,0)");
    else if (typ == 23)
        bezug = S("(bezogen auf gesamte Fensterfläche; Faktor üblicherweise 1,0)");
    else if (typ == 24)
        bezug = S("(Länge pro m² Fensterfläche als Faktor eintragen)");
    else if (typ == 26)
        bezug = S("(kg pro m² Fensterfläche als Faktor eintragen)");
    lblBezug->setText(bezug);
}

// OK and Escape both end here, so a pending row is posted or refused in either case, not
// discarded.
void TfrmLCAFenster::done(int result)
{
    // A pending edit is posted; a refused one keeps the dialog open.
    if (m_table.State() == dsEdit || m_table.State() == dsInsert) {
        // Input still sitting in an edit has to reach its field before Post, or the row would be
        // checked and stored with the former value.
        for (TDBEdit* e : findChildren<TDBEdit*>())
            e->Commit();
        TryDataAction([this] { m_table.Post(); });
        // The table's state tells whether the post went through: a row still in edit or insert was
        // refused, and the handlers stay attached for the next try.
        if (m_table.State() == dsEdit || m_table.State() == dsInsert)
            return;
    }
    // From here on the table works with its former handlers again, even if the dialog object lives
    // on for a while. They are attached in the constructor alone.
    attach(false);
    QDialog::done(result);
}
