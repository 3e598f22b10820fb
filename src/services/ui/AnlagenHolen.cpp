/*
 * Shows one catalogue entry and lets the user fetch an entry for a systems row.
 * TKatalogEintragAnzeige is a passive view: Apply takes a finished TKatalogZustand, rebuilds the
 * inputs and rebinds twelve fixed slots, and a choice in the kind list is reported by a signal for
 * the owner to act on. The fetch dialog filters the shared catalogue table by the type of the
 * systems row, and ShowEntry computes and applies the state of the entry the grid stands on.
 */
#include "services/ui/AnlagenHolen.h"

#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Helpers.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ui/LexTree.h"
#include "services/ui/EnergieEditor.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Positions in this file are design pixels; the four numbers are scaled one by one to the screen's
// resolution.
QRect R(int x, int y, int w, int h) { return QRect(ScaleByDpi(x), ScaleByDpi(y), ScaleByDpi(w), ScaleByDpi(h)); }

} // namespace

// The order matters: the fetch dialog's grid takes the position as the stored code, so a row with
// Typ 3 reads "H".
QStringList KatalogTypRoots() { return {S("unbekannt"), S("TW"), S("RLT"), S("H"), S("K")}; }

// The tree works on the table passed in, not on a copy, and runs modally. An inactive table opens
// no window.
void SearchGeneratorCatalogue(QWidget* parent, TMemTable& katalog)
{
    if (!katalog.Active())
        return;
    TfrmLexTree tree(parent);
    tree.setWindowTitle(S("Erzeuger DIN 18599"));
    tree.RootStrings = KatalogTypRoots();
    tree.InputDataSet = &katalog;
    tree.RootFieldName = S("Typ");
    tree.SearchFieldName = S("Bezeichnung");
    tree.DisplayFieldName = S("Bezeichnung");
    tree.DisplayHeaderName = S("Bezeichnung");
    tree.exec();
}

TKatalogEintragAnzeige::TKatalogEintragAnzeige(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("pnlKatalogEintrag"));
    setMinimumSize(ScaleByDpi(440), ScaleByDpi(360));
    m_heading = new QLabel(this);
    m_heading->setObjectName(S("lblHeading"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_heading->setGeometry(R(8, 0, 426, 18));
    (new QLabel(S("Anlagenart"), this))->setGeometry(R(8, 20, 200, 16));
    m_kinds = new QComboBox(this);
    m_kinds->setObjectName(S("dblcbEH"));
    m_kinds->setGeometry(R(8, 36, 426, 22));
    // The signal carries the SubTyp kept with the item, not its position, because the list differs
    // from entry to entry.
    connect(m_kinds, &QComboBox::activated, this,
            [this](int index) { Q_EMIT kindChosen(m_kinds->itemData(index).toInt()); });
    m_inputHost = new QWidget(this);
    m_inputHost->setGeometry(R(0, 62, 436, 213));
    const int xs[4] = {8, 114, 220, 326};
    const int ys[3] = {280, 321, 361};
    for (int k = 0; k < 12; ++k) {
        auto* panel = new QWidget(this);
        panel->setObjectName(S("pnlPos%1").arg(k + 1));
        // Slots fill four columns row by row: k = 5 gives column 1 and row 1, so x 114 and y 321,
        // and the panel is named pnlPos6.
        panel->setGeometry(R(xs[k % 4], ys[k / 4], 102, 40));
        m_captions[size_t(k)] = new QLabel(panel);
        m_captions[size_t(k)]->setObjectName(S("wplblPos%1").arg(k + 1));
        m_captions[size_t(k)]->setGeometry(R(0, 0, 102, 17));
        m_captions[size_t(k)]->setStyleSheet(S("color: green;"));
        m_values[size_t(k)] = new TDBEdit(panel);
        m_values[size_t(k)]->setObjectName(S("dbedtPos%1").arg(k + 1));
        m_values[size_t(k)]->setGeometry(R(0, 17, 102, 22));
        // Caption and edit are children of the panel, so hiding it hides both until Apply finds
        // the slot in use.
        panel->hide();
        m_panels[size_t(k)] = panel;
    }
    m_info = new QLabel(this);
    m_info->setObjectName(S("lblInfoText"));
    m_info->setWordWrap(true);
    m_info->setGeometry(R(8, 404, 426, 36));
    // Replaces the smaller height set at the start: the info text ends at 404 + 36 = 440.
    setMinimumHeight(ScaleByDpi(444));
}

// May be called again for each entry. The inputs are made anew because their number and sort
// depend on the kind, while the slots stay and just change their binding.
void TKatalogEintragAnzeige::Apply(const TKatalogZustand& z, TDataSource* katalog)
{
    m_heading->setText(TypPageHeading(z.page));
    {
        // Keeps the list's signals quiet while it is emptied and refilled.
        const QSignalBlocker block(m_kinds);
        m_kinds->clear();
        for (const TRowRef& row : z.kindList)
            m_kinds->addItem(row.Value(S("Beschreibung")).toString(), row.Value(S("SubTyp")).toInt());
        // If the kind is not in the list, findData gives -1 and the list shows no choice.
        m_kinds->setCurrentIndex(m_kinds->findData(z.subTyp));
    }
    m_kinds->setVisible(z.kindListVisible);
    m_kinds->setEnabled(!z.readOnly);
    m_info->setText(z.infoText);
    // A bound control of the old panel may be the one whose change led here.
    if (m_inputs) {
        // The old panel is deleted later, from the event loop, since one of its controls may still
        // be running its handler. Detaching it at once leaves the new panel as the one found under
        // the host by its name.
        m_inputs->hide();
        m_inputs->setParent(nullptr);
        m_inputs->deleteLater();
    }
    auto* panel = new QWidget(m_inputHost);
    m_inputs = panel;
    panel->setObjectName(S("EnergieInputPanel"));
    panel->setGeometry(m_inputHost->rect());
    for (const TEingabe& e : z.inputs) {
        // Project and variant fields stay unbound here.
        CreateInputControl(e, e.bindung == ebSystemRow ? katalog : nullptr, panel);
    }
    // Bound choices and switches enable themselves by their table: a read-only entry disables
    // the panel they sit on.
    panel->setEnabled(!z.readOnly);
    panel->show();
    for (size_t k = 0; k < m_panels.size(); ++k) {
        const TSlotPanel& slot = z.slots[k];
        m_captions[k]->setText(slot.visible ? LabelHtml(slot.caption) : slot.caption);
        m_panels[k]->setVisible(slot.visible);
        if (!slot.visible) {
            // Without this a hidden edit would stay bound to the slot field of the entry shown
            // before.
            m_values[k]->Bind(nullptr, QString());
            continue;
        }
        m_values[k]->Bind(katalog, slot.field);
        // The edit sets its own read-only state by the table.
        m_values[k]->setEnabled(!slot.readOnly);
        m_values[k]->setToolTip(slot.hint);
    }
}

// --- Fetch dialog -----------------------------------------------------------------------------

TfrmAnlagenHolen::TfrmAnlagenHolen(TData& data, TDataSource* energie, QWidget* parent)
    : QDialog(parent), m_data(data), m_katalog(data.AnlagenDBTabelle)
{
    setObjectName(S("frmAnlagenHolen"));
    setWindowTitle(S("Erzeuger aus Datenbank holen"));
    m_source = new TDataSource(&m_katalog, this);
    TMemTable* row = energie ? energie->DataSet() : nullptr;
    // Read once, at opening. Without a source, an active table or a row the type is 0.
    m_typ = row && row->Active() && !row->IsEmpty() ? row->FieldByName(S("Typ")).AsInteger() : 0;
    m_grid = new TDBGrid(this);
    m_grid->setObjectName(S("Grid"));
    TGridColumn typ(S("Typ"), S("Typ"), -1, false);
    for (int t = 0; t < KatalogTypRoots().size(); ++t)
        typ.items.append({t, KatalogTypRoots().at(t)});
    m_grid->SetColumns({TGridColumn(S("Bezeichnung"), S("Bezeichnung"), -1, false), typ,
                        TGridColumn(S("Funktion"), S("Funktion"), -1, false)});
    m_grid->SetReadOnly(true);
    m_grid->SetDataSource(m_source);
    m_entry = new TKatalogEintragAnzeige(this);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const char* caption, const char* hint) {
        auto* b = new QPushButton(S(caption), this);
        b->setObjectName(S(name));
        if (hint)
            b->setToolTip(S(hint));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* search = button("btnSuchen", "Suchen", "Anlage in der Datenbank suchen");
    buttons->addStretch();
    QPushButton* ok = button("btnOK", "OK", nullptr);
    QPushButton* cancel = button("btnAbbruch", "Abbruch", "Eingabe abbrechen, keine Werte übernehmen");
    connect(search, &QPushButton::clicked, this, [this] { SearchGeneratorCatalogue(this, m_katalog); });
    // The cancel button's 2 differs from the 0 that QDialog gives when closed with Escape, so a
    // caller should test for 1 to see a confirmed choice.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });

    auto* top = new QHBoxLayout;
    top->addWidget(m_grid, 1);
    top->addWidget(m_entry);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // The entries of the row's type only; the caller turns the filter off again.
    TryDataAction([this] {
        // The filter is off while its text changes, then goes on with, for example, "Typ=3", and
        // First puts the table on the first match.
        m_katalog.SetFiltered(false);
        m_katalog.SetFilterText(S("Typ=%1").arg(m_typ));
        m_katalog.SetFiltered(true);
        m_katalog.First();
    });
    // Connected after the filter is set, so the moves made above do not build the view; the call
    // at the end does it once.
    connect(m_source, &TDataSource::dataChanged, this, [this](int field) {
        if (field < 0 || field == m_katalog.FieldIndex(S("Bezeichnung")))
            ShowEntry();
    });
    resize(900, 520);
    ShowEntry();
}

// Grid and source are both children of the dialog and are deleted after this body, so the grid
// lets go while both exist.
TfrmAnlagenHolen::~TfrmAnlagenHolen() { m_grid->SetDataSource(nullptr); }

// The type comes from the systems row, which the filter has made the same for the listed entries,
// and the function is fixed at 6, "Erzeugung g" in the editors. Changes carried by the state are
// not written here, so looking through entries does not alter them.
void TfrmAnlagenHolen::ShowEntry()
{
    if (m_showing)
        return;
    m_showing = true;
    TKatalogQuelle q;
    q.tabellen = {&m_data.Anlagen2Tabelle, &m_data.AnlagenDetailTabelle, &m_data.EnergieInputTabelle2};
    q.katalog = &m_katalog;
    // When the filter leaves no entry, type 0 is used instead of the row's type.
    q.typ = m_katalog.Active() && !m_katalog.IsEmpty() ? m_typ : 0;
    q.funktion = 6;
    q.carrierNames.append(QString());
    for (int k = 1; k <= EnergietraegerAnzahl; ++k)
        q.carrierNames.append(Energietraeger()[std::size_t(k)].Bezeichung);
    m_zustand = KatalogEintrag(q);
    m_entry->Apply(m_zustand, m_source);
    m_showing = false;
}
