/*
 * Shows import entries as a check tree with options and hands the user's choice back to the
 * import. The constructor builds the widgets with the options hidden; three factory functions
 * return callables that create a form per call, show the options they support, fill the tree and
 * run it modally. Tree nodes are kept in a vector parallel to the offered entries, which is how
 * check marks find their way back. The callables write to their output arguments only after OK.
 */
#include "exchange/ui/ImportAuswahl.h"

#include "platform/widgets/TreeModel.h"

#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The kind given to nodes whose entry exists already; other nodes get 0. It drives both the red
// text and IsExisting.
constexpr int KindExisting = 1;

}  // namespace

TfrmImportAuswahl::TfrmImportAuswahl(QWidget* owner) : QDialog(owner)
{
    setObjectName(S("TfrmImportAuswahl"));
    setWindowTitle(S("Import Auswahl"));
    setMinimumSize(530, 530);
    resize(514, 556);

    auto* top = new QHBoxLayout;
    auto* knoepfe = new QVBoxLayout;
    btnOK = new QPushButton(S("OK"), this);
    btnOK->setObjectName(S("btnOK"));
    btnOK->setToolTip(S("Eingaben übernehmen und Fenster schließen"));
    btnOK->setDefault(true);
    btnAbbruch = new QPushButton(S("Abbruch"), this);
    btnAbbruch->setObjectName(S("btnAbbruch"));
    btnAbbruch->setToolTip(S("Eingaben verwerfen und Fenster schließen"));
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbruch);
    knoepfe->addStretch();
    auto* optionen = new QVBoxLayout;
    // Creates one option box, hidden and unchecked, and appends it to the options column. A box
    // that is never shown therefore reads as unchecked, and the order on screen is the order of
    // these calls, not the order in which a caller shows them.
    const auto box = [this, optionen](const char* name, const char* caption, const QString& hint) {
        auto* b = new QCheckBox(S(caption), this);
        b->setObjectName(S(name));
        b->setToolTip(hint);
        b->setVisible(false);
        optionen->addWidget(b);
        return b;
    };
    const QString doorHint = S("Außentüren werden bei den Bauteilen importiert\n(standardmäßig werden Türen bei den Fenstern "
                               "importiert)");
    cbReplace = box("cbReplace", "bestehende Einträge durch Importierte ersetzen", QString());
    cbRoomImport = box("cbRoomImport", "Räume importieren", S("Räume werden importiert und Bauteile raumweise zugeordnet"));
    cbLightingImport = box("cbLightingImport", "Beleuchtungsbereiche importieren", S("Beleuchtungsbereiche werden importiert"));
    cbSegmentation = box("cbSegmentation", "Flächenberechnung importieren",
                         S("Zu den Flächen wird die Flächenberechnung importiert"));
    cbInteriorImport = box("cbInteriorImport", "Innenbauteile beheizter Zonen importieren",
                           S("Innenwände und Innendecken zwischen beheizten\nbzw. niedrig beheizten Zonen werden importiert"));
    cbDoorsToWalls = box("cbDoorsToWalls", "Außentüren bei den Bauteilen importieren", doorHint);
    cbUseRefNr = box("cbUseRefNr", "Referenznummern im Namen verwenden", doorHint);
    cbDeleteUnusedFaces = box("cbDeleteUnusedFaces", "bei Reimport nicht mehr vorkommende Flächen und Fenster löschen",
                              S("Bei einem Reimport werden Flächen und zugehörige Fenster, die schon einmal importiert "
                                "wurden\naber nun im Import nicht mehr vorkommen, gelöscht."));
    cbDeleteFaces = box("cbDeleteFaces", "bestehende Bauteile und Fenster komplett löschen ", QString());
    top->addLayout(knoepfe);
    top->addLayout(optionen, 1);

    auto* mitte = new QHBoxLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(S("Label1"));
    Label1->setWordWrap(true);
    Label1->setMinimumHeight(49);
    btnSelectAll = new QPushButton(S("Alle auswählen"), this);
    btnSelectAll->setObjectName(S("btnSelectAll"));
    btnSelectNone = new QPushButton(S("Auswahl löschen"), this);
    btnSelectNone->setObjectName(S("btnSelectNone"));
    btnExpand = new QPushButton(S("+"), this);
    btnExpand->setObjectName(S("btnExpand"));
    btnExpand->setToolTip(S("Ansicht expandieren"));
    btnExpand->setVisible(false);
    btnCollapse = new QPushButton(S("−"), this);
    btnCollapse->setObjectName(S("btnCollapse"));
    btnCollapse->setToolTip(S("Ansicht kollabieren"));
    btnCollapse->setVisible(false);
    mitte->addWidget(Label1, 1);
    for (QPushButton* b : {btnSelectAll, btnSelectNone, btnExpand, btnCollapse})
        mitte->addWidget(b);

    m_model = new TTreeModel(colCount, this);
    m_model->SetCheckable(true);
    // One text per column of TSpalte. Only the first has a fixed caption, since the use of the
    // others depends on the import; SetColumnCaption fills them in.
    m_model->SetHeaders({S("Bezeichnung"), QString(), QString(), QString(), QString(), QString(), QString(), QString()});
    // An invalid QVariant leaves the view's normal text colour in place.
    m_model->SetForeground([](int kind) { return kind == KindExisting ? QVariant(QColor(255, 0, 0)) : QVariant(); });
    cxTreeList1 = new QTreeView(this);
    cxTreeList1->setObjectName(S("cxTreeList1"));
    cxTreeList1->setModel(m_model);
    // The choice lives in the check marks alone, so row highlighting is off to avoid a second,
    // meaningless selection.
    cxTreeList1->setSelectionMode(QAbstractItemView::NoSelection);
    cxTreeList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // These columns stay in the model and are only hidden in the view.
    for (int column : {int(colExists), int(colInterior), int(colType), int(colGUID)})
        cxTreeList1->setColumnHidden(column, true);
    cxTreeList1->setColumnWidth(colBezeichnung, 259);
    cxTreeList1->setColumnWidth(colNutzung, 108);
    cxTreeList1->setColumnWidth(colZone, 110);
    cxTreeList1->setColumnWidth(colRoom, 107);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(mitte);
    layout->addWidget(cxTreeList1, 1);

    // The factories treat 1 as OK and any other result as cancel. That also covers closing the
    // window with Escape, which gives 0.
    connect(btnOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(btnAbbruch, &QPushButton::clicked, this, [this] { done(2); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { ButtonClick(btnSelectAll); });
    connect(btnSelectNone, &QPushButton::clicked, this, [this] { ButtonClick(btnSelectNone); });
    connect(btnExpand, &QPushButton::clicked, cxTreeList1, &QTreeView::expandAll);
    connect(btnCollapse, &QPushButton::clicked, cxTreeList1, &QTreeView::collapseAll);
    // The clicked signal comes from the user's action and not from setChecked, so presetting a box
    // in code does not run these handlers.
    connect(cbDeleteFaces, &QCheckBox::clicked, this, [this] { cbDeleteFacesClick(); });
    // The four boxes share a handler that looks only at cbInteriorImport, so a click on one of the
    // other three just applies the current state again.
    for (QCheckBox* b : {cbInteriorImport, cbDeleteUnusedFaces, cbDoorsToWalls, cbUseRefNr})
        connect(b, &QCheckBox::clicked, this, [this] { cbInteriorImportClick(); });
}

TfrmImportAuswahl::~TfrmImportAuswahl() = default;

// Stores the entry and gives the node the entry's index as its value: the first entry gets 0, the
// third gets 2. cbInteriorImportClick uses that value to get from a node back to its entry, so
// entries must not be removed or reordered while the nodes exist.
QModelIndex TfrmImportAuswahl::AddNode(const QModelIndex& parent, const TEintrag& e)
{
    const int n = m_eintraege.size();
    m_eintraege.append(e);
    // The order must match TSpalte, not the field order of TEintrag: the exists flag comes fourth,
    // before the room. Flags are stored as "1" or an empty text.
    const QStringList texts = {e.bezeichnung, e.nutzung, e.zone, e.exists ? S("1") : QString(), e.room,
                               e.interior ? S("1") : QString(), e.type, e.guid};
    const QModelIndex node = m_model->AddNode(parent, texts, n, e.exists ? KindExisting : 0);
    m_model->SetChecked(node, true);
    if (e.interior)
        m_model->SetNodeEnabled(node, false);
    return node;
}

// Looks at the check state alone and not at whether the node is enabled.
bool TfrmImportAuswahl::IsChecked(const QModelIndex& node) const { return m_model->CheckState(node) == Qt::Checked; }

bool TfrmImportAuswahl::IsExisting(const QModelIndex& node) const { return m_model->Kind(node) == KindExisting; }

// The model takes its headers only as a whole list, so the present captions are read, one is
// replaced and all are set again. The column is used as an index and must be below colCount.
void TfrmImportAuswahl::SetColumnCaption(TSpalte column, const QString& caption)
{
    QStringList headers;
    for (int c = 0; c < colCount; ++c)
        headers << m_model->headerData(c, Qt::Horizontal).toString();
    headers[column] = caption;
    m_model->SetHeaders(headers);
}

// Any sender other than btnSelectAll clears the check marks.
void TfrmImportAuswahl::ButtonClick(QPushButton* sender)
{
    // Disabled interior entries are checked as well; they stay disabled.
    m_model->SetAllChecked(sender == btnSelectAll);
    // Opens collapsed branches too, so the user sees every entry the button has changed.
    cxTreeList1->expandAll();
}

// With everything deleted first, replacing entries or deleting unused ones has no separate
// meaning, so both options are greyed out. Their check marks stay as they are: they return
// unchanged when the option is cleared, and isChecked still reports them on OK.
void TfrmImportAuswahl::cbDeleteFacesClick()
{
    const bool on = cbDeleteFaces->isChecked();
    cbReplace->setEnabled(!on);
    cbDeleteUnusedFaces->setEnabled(!on);
}

// Enables or disables the interior nodes to match the option and leaves the other nodes alone.
void TfrmImportAuswahl::cbInteriorImportClick()
{
    const bool enabled = cbInteriorImport->isChecked();
    m_model->ForEach([this, enabled](const QModelIndex& node) {
        const int n = m_model->Value(node).toInt();
        // The range check skips nodes whose value is no index into m_eintraege.
        if (n >= 0 && n < m_eintraege.size() && m_eintraege[n].interior)
            m_model->SetNodeEnabled(node, enabled);
    });
}

// The returned callable holds only the owner pointer, so the owner must still exist when the
// import calls it. On cancel it returns false and leaves checked and the options as they were.
TSkAuswahl SkizzarAuswahlDialog(QWidget* owner)
{
    return [owner](const TSkAngebot& angebot, std::vector<bool>& checked, TSkOptionen& o) {
        TfrmImportAuswahl form(owner);
        form.Label1->setText(S("Bitte die aus Skizzar zu importierenden Einträge in der Liste auswählen. Bereits "
                               "bestehende Einträge werden in roter Schrift angezeigt."));
        const auto show = [](QCheckBox* b, bool on) {
            b->setVisible(true);
            b->setChecked(on);
        };
        show(form.cbDeleteFaces, o.deleteFaces);
        show(form.cbDeleteUnusedFaces, o.deleteUnusedFaces);
        show(form.cbReplace, o.replace);
        form.btnCollapse->setVisible(true);
        form.btnExpand->setVisible(true);
        show(form.cbSegmentation, o.segmentation);
        show(form.cbInteriorImport, o.interiorImport);
        show(form.cbDoorsToWalls, o.doorsToWalls);
        show(form.cbUseRefNr, o.useRefNr);
        // Without nwg the two boxes stay hidden and unchecked, so after OK roomImport and
        // lightingImport are set to false whatever they were before.
        if (angebot.nwg) {
            show(form.cbRoomImport, o.roomImport);
            show(form.cbLightingImport, o.lightingImport);
        }
        form.SetColumnCaption(TfrmImportAuswahl::colNutzung, S("Nutzung"));
        form.SetColumnCaption(TfrmImportAuswahl::colZone, S("Zone außen"));
        form.SetColumnCaption(TfrmImportAuswahl::colRoom, S("Raum"));
        // Parallel to angebot.knoten: nodes[i] is the tree node of entry i. Both the parent
        // look-up and the reading of the check marks rely on this.
        std::vector<QModelIndex> nodes;
        nodes.reserve(angebot.knoten.size());
        form.Model().BeginUpdate();
        for (const TSkKnoten& k : angebot.knoten) {
            // The parent is an index into the nodes made so far, so a parent must stand before its
            // children in the offer. An entry with parent 0 hangs below the first node; a negative
            // parent means top level.
            const QModelIndex parent = k.parent >= 0 ? nodes[std::size_t(k.parent)] : QModelIndex();
            // Filled by position: six texts, then two flags. Swapping two texts here or in
            // TEintrag still compiles but puts them in the wrong columns.
            nodes.push_back(form.AddNode(parent, {k.bezeichnung, k.nutzung, k.zone, k.raum, k.typ, k.guid, k.exists,
                                                  k.interior}));
        }
        form.Model().EndUpdate();
        // Expanding comes after the last node is in, so that no branch is missed.
        form.cxTreeList1->expandAll();
        if (form.exec() != 1)
            return false;
        checked.assign(angebot.knoten.size(), false);
        // A parent in the mixed state gives false even if some of its children give true. With
        // parent A, children B and C, and C cleared, the result is false, true, false, so a chosen
        // child does not imply a chosen parent.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            checked[i] = form.IsChecked(nodes[i]);
        o.replace = form.cbReplace->isChecked();
        o.roomImport = form.cbRoomImport->isChecked();
        o.interiorImport = form.cbInteriorImport->isChecked();
        o.segmentation = form.cbSegmentation->isChecked();
        o.deleteUnusedFaces = form.cbDeleteUnusedFaces->isChecked();
        o.deleteFaces = form.cbDeleteFaces->isChecked();
        o.lightingImport = form.cbLightingImport->isChecked();
        o.doorsToWalls = form.cbDoorsToWalls->isChecked();
        o.useRefNr = form.cbUseRefNr->isChecked();
        return true;
    };
}

// Uses the same entry list and parent rule as the building-model chooser but reads and writes only
// the replace option; the other fields of the options stay untouched.
TSkAuswahl FotoAuswahlDialog(QWidget* owner)
{
    return [owner](const TSkAngebot& angebot, std::vector<bool>& checked, TSkOptionen& o) {
        TfrmImportAuswahl form(owner);
        form.Label1->setText(S("Bitte die aus dem QIV Snapvera zu importierenden Einträge in der Liste auswählen. "
                               "Bereits bestehende Einträge werden in roter Schrift angezeigt."));
        form.cbReplace->setVisible(true);
        form.cbReplace->setChecked(o.replace);
        form.btnCollapse->setVisible(true);
        form.btnExpand->setVisible(true);
        // Together with the four columns the constructor hides, this leaves only the name column
        // visible.
        for (int column : {int(TfrmImportAuswahl::colZone), int(TfrmImportAuswahl::colRoom),
                           int(TfrmImportAuswahl::colNutzung)})
            form.cxTreeList1->setColumnHidden(column, true);
        std::vector<QModelIndex> nodes;
        nodes.reserve(angebot.knoten.size());
        form.Model().BeginUpdate();
        for (const TSkKnoten& k : angebot.knoten) {
            const QModelIndex parent = k.parent >= 0 ? nodes[std::size_t(k.parent)] : QModelIndex();
            // The interior flag is fixed to false, so no node starts disabled.
            nodes.push_back(form.AddNode(parent, {k.bezeichnung, {}, {}, {}, k.typ, k.guid, k.exists, false}));
        }
        form.Model().EndUpdate();
        form.cxTreeList1->expandAll();
        if (form.exec() != 1)
            return false;
        checked.assign(angebot.knoten.size(), false);
        for (std::size_t i = 0; i < nodes.size(); ++i)
            checked[i] = form.IsChecked(nodes[i]);
        o.replace = form.cbReplace->isChecked();
        return true;
    };
}

// Builds a flat list: the parent of an entry is ignored and each node is placed at the top level.
TSkAuswahl OstravinAuswahlDialog(QWidget* owner)
{
    return [owner](const TSkAngebot& angebot, std::vector<bool>& checked, TSkOptionen& o) {
        TfrmImportAuswahl form(owner);
        form.Label1->setText(S("Bitte die aus den QIV Ostravindel zu importierenden Einträge in der Liste auswählen. "
                               "Bereits bestehende Einträge werden in roter Schrift angezeigt."));
        // The form's own caption speaks of components and windows, which does not fit this list.
        form.cbDeleteFaces->setText(S("Bestehende Wärmebrücken komplett löschen"));
        form.cbDeleteFaces->setVisible(true);
        // Starts cleared whatever the options say, so deleting everything has to be ticked anew in
        // each run.
        form.cbDeleteFaces->setChecked(false);
        form.cbReplace->setVisible(true);
        form.cbReplace->setChecked(o.replace);
        form.btnCollapse->setVisible(true);
        form.btnExpand->setVisible(true);
        // The usage and zone columns are reused here: the entry's nutzung text appears as psi and
        // its zone text as the length.
        form.SetColumnCaption(TfrmImportAuswahl::colNutzung, S("Psi [W/(mK)]"));
        form.SetColumnCaption(TfrmImportAuswahl::colZone, S("l [m]"));
        form.SetColumnCaption(TfrmImportAuswahl::colRoom, QString());
        std::vector<QModelIndex> nodes;
        form.Model().BeginUpdate();
        for (const TSkKnoten& k : angebot.knoten)
            nodes.push_back(form.AddNode({}, {k.bezeichnung, k.nutzung, k.zone, {}, {}, k.guid, k.exists, false}));
        form.Model().EndUpdate();
        if (form.exec() != 1)
            return false;
        checked.assign(angebot.knoten.size(), false);
        for (std::size_t i = 0; i < nodes.size(); ++i)
            checked[i] = form.IsChecked(nodes[i]);
        // Only these two options are written back; the rest keep the values the caller passed in.
        o.replace = form.cbReplace->isChecked();
        o.deleteFaces = form.cbDeleteFaces->isChecked();
        return true;
    };
}
