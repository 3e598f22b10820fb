/*
 * Lets the user assemble a report by moving blocks from a tree of available modules into a grid of
 * chosen rows. Buttons, context menus, drag and drop and RunCommand lead to the same handlers,
 * which fetch the current document anew through m_u, change its report table inside TryDataAction
 * and then refresh the buttons. BuildBausteinTree fills the tree and the list of saved selections
 * and has to be called again when either may have changed. Tree nodes carry only a caption and a
 * kind, so the details of a block are looked up by caption through GetData when it is edited or
 * formatted.
 */
#include "report/ui/BerichtSeite.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Varianten.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "report/Berichtauswahl.h"
#include "report/ui/BausteinFormat.h"
#include "report/ui/Editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
// GroupRole is true on the headings of the tree and false on the blocks below them; KindRole holds
// the TBausteinIcon value as an int, which AddNode and DropNode cast back.
const int GroupRole = Qt::UserRole + 1;
const int KindRole = Qt::UserRole + 2;

// The report's image list: one picture per kind of block, and the overlay of blocks valid only
// in variants.
QIcon KindIcon(int kind, bool overlay = false)
{
    QStyle* style = QApplication::style();
    QStyle::StandardPixmap p = QStyle::SP_FileIcon;
    switch (kind) {
    case icText: p = QStyle::SP_FileDialogDetailedView; break;
    case icGrafik: p = QStyle::SP_DesktopIcon; break;
    case icTabelle: p = QStyle::SP_FileDialogListView; break;
    case icFormular: p = QStyle::SP_FileDialogContentsView; break;
    case icVariante: p = QStyle::SP_DirIcon; break;
    case icFile: p = QStyle::SP_FileIcon; break;
    default: break;
    }
    QIcon icon = style->standardIcon(p);
    if (!overlay)
        return icon;
    // The overlay is drawn at 8,8 with a size of 8 by 8, so it covers the lower right quarter of
    // the 16 by 16 picture and leaves the kind recognisable.
    QPixmap pix = icon.pixmap(16, 16);
    QPainter painter(&pix);
    painter.drawPixmap(8, 8, style->standardIcon(QStyle::SP_ArrowRight).pixmap(8, 8));
    return QIcon(pix);
}

QString OpenFile(QWidget* parent, const QString& caption, const QString& folder, const QStringList& filters)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setNameFilters(filters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling gives an empty string, which the handlers take as "do nothing".
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
}

}  // namespace

TBerichtSeite::TBerichtSeite(QWidget* parent, TBerichtSeitenUmgebung umgebung) : QWidget(parent), m_u(std::move(umgebung))
{
    setObjectName(S("BerichtSeite"));
    // The three file choosers are replaceable function members; the handlers test them before the
    // call and see nothing but the returned path. The document is fetched when the dialog opens,
    // so the start folder follows the project that is open at that moment.
    ChooseDatei = [this] {
        TProjektDokument* doc = m_u.Dokument();
        return OpenFile(this, S("Textfile in Bericht einfügen"), doc ? QFileInfo(doc->MeinFile).absolutePath() : QString(),
                        {S("Rich Text Format-Dateien (*.rtf)"), S("Textdateien (*.txt)")});
    };
    ChooseLaden = [this] {
        return OpenFile(this, S("Bericht-Auswahl laden"), AppPaths().SelPath, {S("Berichtauswahl (*.sel)")});
    };
    ChooseSpeichern = [this] {
        QFileDialog dialog(this, S("Bericht-Auswahl speichern"), AppPaths().SelPath);
        dialog.setNameFilters({S("Berichtauswahl (*.sel)")});
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    // Connects a button to a member function. EAbort ends the action silently here, because an
    // exception must not travel on through Qt's signal delivery.
    auto button = [&](const char* caption, const char* name, void (TBerichtSeite::*slot)()) {
        auto* b = new QPushButton(S(caption), this);
        b->setObjectName(S(name));
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, slot] {
            try {
                (this->*slot)();
            } catch (const EAbort&) {
            }
        });
        return b;
    };
    m_add = button("Hinzufügen", "btnBerichtAdd", nullptr);
    // The helper has connected the click to a null member pointer. That connection must go before
    // the real handler is attached, or a click would call through the null pointer.
    disconnect(m_add, nullptr, this, nullptr);
    connect(m_add, &QPushButton::clicked, this, [this] { AddNode(srcList->currentItem()); });
    m_remove = button("Entfernen", "btnBerichtDelete", &TBerichtSeite::RemoveSelected);
    button("Format", "btnBerichtFormat", &TBerichtSeite::FormatBerichtBaustein);
    m_clear = button("Löschen", "btnBerichtClear", &TBerichtSeite::ClearAll);
    button("Datei einfügen", "btnBerichtDatei", &TBerichtSeite::AddBerichtDatei);
    m_edit = button("Bearbeiten", "btnBerichtBearbeiten", &TBerichtSeite::EditBerichtBaustein);
    button("Laden", "btnBerichtLoad", &TBerichtSeite::LoadClick);
    button("Speichern", "btnBerichtSave", &TBerichtSeite::SaveClick);
    QPushButton* preview = button("Vorschau", "btnBerichtVorschau", nullptr);
    disconnect(preview, nullptr, this, nullptr);
    connect(preview, &QPushButton::clicked, this, [this] { VorschauClick(srcList->hasFocus()); });
    // "Hilfe" is the window's help command.
    QPushButton* help = button("Hilfe", "btnBerichtHilfe", nullptr);
    disconnect(help, nullptr, this, nullptr);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    srcList = new QTreeWidget(splitter);
    srcList->setObjectName(S("srcList"));
    srcList->setHeaderHidden(true);
    srcList->setDragEnabled(true);
    srcList->setDragDropMode(QAbstractItemView::DragDrop);
    srcList->setDefaultDropAction(Qt::MoveAction);
    // Drag and drop events of an item view arrive at its viewport, so the filter has to sit there
    // and not on the view itself.
    srcList->viewport()->installEventFilter(this);
    srcList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(srcList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { AddNode(item); });
    connect(srcList, &QTreeWidget::currentItemChanged, this, &TBerichtSeite::UpdateBerichtButtons);

    Grid = new TDBGrid(splitter);
    Grid->setObjectName(S("cxGridBericht"));
    Grid->SetMultiSelect(true);
    Grid->SetRowDragEnabled(true);
    // MoveRow and DropNode hand the displayed row order to ReorderRows, so the grid must not show
    // the rows sorted by some other column.
    Grid->SetSortByHeader(false);
    Grid->setAcceptDrops(true);
    Grid->viewport()->installEventFilter(this);
    TGridColumn variante(S("Variante"), S("Variante"));
    // The choices are computed on demand from the current row of the report table, since they
    // depend on the name and variant of that block.
    variante.itemSource = [this]() -> QVector<QPair<QVariant, QString>> {
        TProjektDokument* doc = m_u.Dokument();
        if (!doc)
            return {};
        TMemTable& t = doc->PTabellen->BerichtTabelle;
        if (t.IsEmpty())
            return {};
        return BerichtVariantenItems(*doc, kontext(*doc), t.FieldByName(S("Bezeichnung")).AsString(),
                                     t.FieldByName(S("Variante")).AsInteger());
    };
    // Null shows as "<keine Variante>", 0 as "Stammdaten" and other numbers as the name of the
    // variant. A number for which no name is found, such as that of a deleted variant, falls back
    // to "<keine Variante>".
    variante.displayText = [this](const TRowRef& row) {
        TProjektDokument* doc = m_u.Dokument();
        const QVariant v = row.Value(S("Variante"));
        if (!doc || v.isNull())
            return S("<keine Variante>");
        if (v.toInt() == 0)
            return S("Stammdaten");
        const QString name = VNameOf(*doc, v.toInt());
        return name.isEmpty() ? S("<keine Variante>") : name;
    };
    Grid->SetColumns({{S("Typ"), QString(), -1, false},
                      {S("Bezeichnung"), S("Baustein"), -1, false},
                      variante,
                      {S("ID"), S("ID"), -1, false},
                      {S("SortOrder"), S("SortOrder"), -1, false}});
    // The kind column shows a picture in place of its number. The empty QString for DisplayRole
    // hides the number, whereas the invalid QVariant stands for "no answer from here" for other
    // roles and columns.
    Grid->Model().SetRoleProvider([](const TRowRef& row, int column, int role) -> QVariant {
        if (column != 0)
            return {};
        if (role == Qt::DecorationRole)
            return KindIcon(row.Value(S("Typ")).toInt());
        if (role == Qt::DisplayRole)
            return QString();
        return {};
    });
    Grid->SetDataSource(m_u.Bericht);
    connect(Grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TBerichtSeite::UpdateBerichtButtons);
    connect(m_u.Bericht, &TDataSource::dataSetChanged, this, &TBerichtSeite::UpdateBerichtButtons);
    // These indexes follow the order given to SetColumns: 0 is Typ, 1 Bezeichnung, 2 Variante, 3
    // ID and 4 SortOrder. Inserting a column there means adjusting them here, as well as the
    // column 0 test in the role provider.
    Grid->setColumnHidden(3, true);
    Grid->setColumnHidden(4, true);
    Grid->setColumnWidth(0, 28);
    Grid->setColumnWidth(1, 260);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid, &TDBGrid::rowDropped, this, [this](TRowId dragged, TRowId target) { MoveRow(dragged, target); });
    connect(Grid, &QAbstractItemView::doubleClicked, this, [this] { VorschauClick(false); });
    // The label lies on the grid's viewport and is shown when the data source has no table, a
    // closed one or an empty one.
    auto* empty = new QLabel(S("Kein Bericht ausgewählt"), Grid->viewport());
    empty->setObjectName(S("lblKeinBericht"));
    empty->move(12, 32);
    connect(m_u.Bericht, &TDataSource::dataSetChanged, empty, [this, empty] {
        TMemTable* t = m_u.Bericht ? m_u.Bericht->DataSet() : nullptr;
        empty->setVisible(!t || !t->Active() || t->IsEmpty());
    });
    splitter->addWidget(srcList);
    splitter->addWidget(Grid);
    // Extra width goes to the grid at index 1, while the tree keeps its size when the window
    // grows.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    auto* bottom = new QHBoxLayout;
    auto* firstpage = new TDBEdit(this);
    firstpage->setObjectName(S("dbedtFirstpage"));
    firstpage->Bind(m_u.Projekt, S("Firstpage"));
    firstpage->setMaximumWidth(60);
    bottom->addWidget(new QLabel(S("erste Seitennummer"), this));
    bottom->addWidget(firstpage);
    bottom->addSpacing(24);
    bottom->addWidget(new QLabel(S("gespeicherte Berichte"), this));
    cbAuswahl = new QComboBox(this);
    cbAuswahl->setObjectName(S("cbBerichtAuswahl"));
    cbAuswahl->setMinimumWidth(200);
    bottom->addWidget(cbAuswahl);
    auto* load = new QPushButton(S("Laden"), this);
    load->setObjectName(S("btnAuswahlLaden"));
    bottom->addWidget(load);
    connect(load, &QPushButton::clicked, this, &TBerichtSeite::LoadSavedClick);
    // UpdateBerichtButtons does nothing until this is set, so cbAuswahl has to be created before
    // it.
    m_loadSaved = load;
    cbVorgabe = new QCheckBox(S("als Vorgabe speichern"), this);
    cbVorgabe->setObjectName(S("cbBerichtVorgabe"));
    bottom->addWidget(cbVorgabe);
    bottom->addStretch();
    layout->addLayout(bottom);
    connect(cbVorgabe, &QCheckBox::toggled, this, [this](bool on) {
        if (m_u.Auswahl)
            m_u.Auswahl->VorgabeSpeichern = on;
    });
    if (m_u.Auswahl) {
        // Takes the tick away once the default has been stored. The blocker keeps toggled from
        // firing, so this reset does not write VorgabeSpeichern back into the object that is just
        // calling.
        m_u.Auswahl->VorgabeGespeichert = [this] {
            const QSignalBlocker block(cbVorgabe);
            cbVorgabe->setChecked(false);
        };
        m_u.Auswahl->Geaendert = [this] { UpdateBerichtButtons(); };
    }

    m_gridMenu = new QMenu(this);
    m_gridMenu->setObjectName(S("pmBericht"));
    m_gridMenu->addAction(S("Löschen"), this, &TBerichtSeite::RemoveSelected);
    m_gridMenu->addAction(S("Alles Löschen"), this, &TBerichtSeite::ClearAll);
    m_gridMenu->addAction(S("Format bearbeiten ..."), this, &TBerichtSeite::FormatBerichtBaustein);
    m_gridMenu->addAction(S("Text bearbeiten ..."), this, &TBerichtSeite::EditBerichtBaustein);
    // The menus state the source of the preview outright, whereas the preview button and the
    // command decide it by whether the tree has the focus.
    m_gridMenu->addAction(S("Vorschau ..."), this, [this] { VorschauClick(false); });
    m_treeMenu = new QMenu(this);
    m_treeMenu->setObjectName(S("pmBausteine"));
    m_treeMenu->addAction(S("Vorschau ..."), this, [this] { VorschauClick(true); });
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_gridMenu->popup(Grid->viewport()->mapToGlobal(at)); });
    connect(srcList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_treeMenu->popup(srcList->viewport()->mapToGlobal(at)); });
    UpdateBerichtButtons();
}

// Collects what the look-ups need to know about the project and the catalogue. It is built afresh
// for each use, so a changed mode or catalogue takes effect at once.
TBausteinKontext TBerichtSeite::kontext(const TProjektDokument& doc) const
{
    TMemTable* bericht = &doc.PTabellen->CalcBerichtTabelle;
    TData* data = m_u.Katalog ? m_u.Katalog() : nullptr;
    // With no catalogue the context holds just the report table and the two modes, and the other
    // members keep their defaults.
    if (!data) {
        TBausteinKontext k;
        k.Bericht = bericht;
        k.PrjMode = doc.PrjMode;
        k.Modus = doc.Modus;
        return k;
    }
    return TBausteinKontext::Of(*data, bericht, doc.PrjMode, doc.Modus, doc.Optionen.EAWBedarf);
}

bool TBerichtSeite::isGroup(const QTreeWidgetItem* node) const { return node && node->data(0, GroupRole).toBool(); }

// A block wins over a group with the same caption; the group is returned only if no block matches,
// and null if nothing does.
QTreeWidgetItem* TBerichtSeite::FindNode(const QString& caption) const
{
    const QList<QTreeWidgetItem*> found = srcList->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : found)
        if (!isGroup(item))
            return item;
    return found.value(0);
}

void TBerichtSeite::BuildBausteinTree()
{
    srcList->clear();
    TProjektDokument* doc = m_u.Dokument();
    // The handler is set again on each rebuild because the document may be a new one with its own
    // table. It asks for the document when it runs instead of capturing the pointer, so it does
    // not hold on to one that has been closed.
    if (doc) {
        // A variant chosen in the grid's column counts as a change of the project.
        doc->PTabellen->BerichtTabelle.FieldByName(S("Variante")).OnChange = [this](TField&) {
            if (TProjektDokument* d = m_u.Dokument())
                d->SetModified(true);
        };
        for (const TBausteinGruppe& g : BausteinBaum(kontext(*doc), doc->AktiveVariante, doc->VariantenListe)) {
            auto* group = new QTreeWidgetItem(srcList, {g.Caption});
            group->setIcon(0, KindIcon(g.Typ));
            group->setData(0, GroupRole, true);
            group->setData(0, KindRole, int(g.Typ));
            for (const TBausteinKnoten& n : g.Kinder) {
                auto* child = new QTreeWidgetItem(group, {n.Caption});
                // The variant-only flag survives in the tree just as overlay and tooltip; it is
                // not stored in a role.
                child->setIcon(0, KindIcon(n.Typ, n.NurVarianten));
                child->setData(0, KindRole, int(n.Typ));
                child->setData(0, GroupRole, false);
                if (n.NurVarianten)
                    child->setToolTip(0, S("Baustein gilt nur für Varianten"));
            }
        }
    }
    // The chosen entry is remembered by its text because clear drops it. If the text is gone,
    // findText gives -1 and max turns that into 0, the first entry; on an empty list setting index
    // 0 has no effect.
    const QString current = cbAuswahl->currentText();
    cbAuswahl->clear();
    cbAuswahl->addItems(GespeicherteAuswahlen(AppPaths().SelPath));
    cbAuswahl->setCurrentIndex(std::max(0, int(cbAuswahl->findText(current))));
    UpdateBerichtButtons();
}

void TBerichtSeite::UpdateBerichtButtons()
{
    // The constructor connects this slot to signals before the bottom bar exists, so a call that
    // comes too early must stop here.
    if (!m_add || !m_loadSaved)
        return;
    // The iterator walks through headings and blocks alike, so both are in the count.
    int nodes = 0;
    for (QTreeWidgetItemIterator it(srcList); *it; ++it)
        ++nodes;
    // Only the five groups: nothing to add; a group node adds nothing either.
    m_add->setEnabled(nodes != 5 && srcList->currentItem() && !isGroup(srcList->currentItem()));
    TMemTable* t = m_u.Bericht ? m_u.Bericht->DataSet() : nullptr;
    const bool rows = t && t->Active() && !t->IsEmpty();
    // Removing needs selected rows, while clearing and editing only need the report to have rows.
    m_remove->setEnabled(rows && !Grid->SelectedRowIds().isEmpty());
    m_clear->setEnabled(rows);
    m_edit->setEnabled(rows);
    m_loadSaved->setEnabled(cbAuswahl->count() > 0);
}

void TBerichtSeite::changed()
{
    UpdateBerichtButtons();
}

// Runs a command of the surrounding window by name and returns false for a name it does not know.
// Unlike the page's own buttons, it does not catch EAbort, so that exception reaches the caller.
bool TBerichtSeite::RunCommand(const QString& name)
{
    static const QHash<QString, void (TBerichtSeite::*)()> commands = {
        {S("btnPrjBerichtDelete"), &TBerichtSeite::RemoveSelected},
        {S("btnPrjBerichtClear"), &TBerichtSeite::ClearAll},
        {S("btnPrjBerichtFormat"), &TBerichtSeite::FormatBerichtBaustein},
        {S("btnPrjBerichtBearbeiten"), &TBerichtSeite::EditBerichtBaustein},
        {S("btnPrjBerichtDatei"), &TBerichtSeite::AddBerichtDatei},
        {S("btnPrjBerichtLoad"), &TBerichtSeite::LoadClick},
        {S("btnPrjBerichtSave"), &TBerichtSeite::SaveClick},
    };
    // Adding and previewing take an argument and therefore cannot stand in the table of
    // parameterless member functions.
    if (name == QLatin1String("btnPrjBerichtAdd")) {
        AddNode(srcList->currentItem());
        return true;
    }
    if (name == QLatin1String("btnPrjBerichtVorschau")) {
        VorschauClick(srcList->hasFocus());
        return true;
    }
    const auto it = commands.constFind(name);
    if (it == commands.cend())
        return false;
    (this->*(*it))();
    return true;
}

// Appends the block of a tree node to the report. Null and group nodes are ignored, so a double
// click on a heading adds nothing.
void TBerichtSeite::AddNode(QTreeWidgetItem* node)
{
    TProjektDokument* doc = m_u.Dokument();
    if (!doc || !node || isGroup(node))
        return;
    TryDataAction([&] {
        AddBerichtBaustein(*doc, {node->text(0), TBausteinIcon(node->data(0, KindRole).toInt()), false});
    });
    changed();
}

// Adds the block first and then moves the new row to the drop position. With the IDs 11, 12, 13
// and a drop on the row of 12, the new row 14 is added and ReorderRows gets the list 11, 12, 13,
// 14, the moved ID 14 and the position 1.
void TBerichtSeite::DropNode(QTreeWidgetItem* node, quint64 target)
{
    TProjektDokument* doc = m_u.Dokument();
    TMemTable* t = m_u.Bericht ? m_u.Bericht->DataSet() : nullptr;
    if (!doc || !t || !node || isGroup(node))
        return;
    // The first visible row is noted before the change so that the list can be scrolled back to
    // it; it is -1 when the grid is empty.
    const int top = Grid->rowAt(0);
    bool added = false;
    TryDataAction([&] {
        added = AddBerichtBaustein(*doc, {node->text(0), TBausteinIcon(node->data(0, KindRole).toInt()), false});
    });
    // A drop below the last row arrives as NoRow, and the new row then stays where it was added.
    if (added && target != NoRow) {
        TTableModel& model = Grid->Model();
        // The model has to reread the table first, or the new row would be missing from the IDs
        // and ids.last() would name an older one.
        model.Refresh();
        const int drop = model.RowOf(target);
        QList<qint64> ids;
        for (int row = 0; row < model.rowCount(); ++row)
            ids.append(model.Record(row).Value(S("ID")).toLongLong());
        if (drop >= 0 && !ids.isEmpty())
            TryDataAction([&] { doc->ReorderRows(tagBericht, ids, ids.last(), drop); });
    }
    if (top >= 0)
        Grid->scrollTo(Grid->Model().index(top, 1), QAbstractItemView::PositionAtTop);
    changed();
}

// Moves a row to the place of another. TRowId identifies a row for the model, while ReorderRows
// works with values of the ID field, so both row ids are first turned into positions. With the IDs
// 5, 7, 9, dragging 9 onto 5 passes the whole list, the ID 9 and the position 0.
void TBerichtSeite::MoveRow(quint64 dragged, quint64 target)
{
    TProjektDokument* doc = m_u.Dokument();
    if (!doc || dragged == target)
        return;
    TTableModel& model = Grid->Model();
    const int drop = model.RowOf(target);
    const int from = model.RowOf(dragged);
    // A negative position means that the model no longer shows the row, and ids[from] would then
    // be out of range.
    if (drop < 0 || from < 0)
        return;
    QList<qint64> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.Record(row).Value(S("ID")).toLongLong());
    TryDataAction([&] { doc->ReorderRows(tagBericht, ids, ids[from], drop); });
    changed();
}

QList<qint64> TBerichtSeite::selectedIds() const
{
    QList<qint64> ids;
    // Model() cannot be called on a const grid; the cast serves reading only.
    TTableModel& model = const_cast<TDBGrid*>(Grid)->Model();
    for (TRowId row : Grid->SelectedRowIds()) {
        const int r = model.RowOf(row);
        // Selected rows that the model does not show are left out, so the result can be shorter
        // than the selection.
        if (r >= 0)
            ids.append(model.Record(r).Value(S("ID")).toLongLong());
    }
    return ids;
}

// Serves the button, the menu, the command and rows dropped onto the tree. The IDs are collected
// before anything is deleted, because deleting changes the rows the selection refers to.
void TBerichtSeite::RemoveSelected()
{
    TProjektDokument* doc = m_u.Dokument();
    if (!doc)
        return;
    const QList<qint64> ids = selectedIds();
    TryDataAction([&] { RemoveBerichtRows(*doc, ids); });
    Grid->clearSelection();
    changed();
}

void TBerichtSeite::ClearAll()
{
    TProjektDokument* doc = m_u.Dokument();
    if (!doc)
        return;
    // Any answer other than yes, closing the question included, leaves the report as it is.
    if (AskYesNo(S("Soll die ganze Berichtauswahl wirklich gelöscht werden?"), S("Bestätigung"), mrNo) != mrYes)
        return;
    TryDataAction([&] { ClearBerichtVariante(*doc); });
    changed();
}

void TBerichtSeite::AddBerichtDatei()
{
    TProjektDokument* doc = m_u.Dokument();
    if (!doc || !ChooseDatei)
        return;
    const QString file = ChooseDatei();
    if (file.isEmpty())
        return;
    QString error;
    // The "::" is needed: inside the class the plain name means this method, which takes no
    // arguments. The message is kept in a variable and shown after the data action has ended.
    TryDataAction([&] { error = ::AddBerichtDatei(*doc, file); });
    if (!error.isEmpty())
        ShowError(error);
    changed();
}

// Opens whatever fits the kind of the block: the text editor, the catalogue window or the format
// dialog. It works on the current record of the report table, not on the grid's selection.
void TBerichtSeite::EditBerichtBaustein()
{
    TProjektDokument* doc = m_u.Dokument();
    TMemTable* t = m_u.Bericht ? m_u.Bericht->DataSet() : nullptr;
    if (!doc || !t || t->IsEmpty())
        return;
    TBausteinDaten d;
    // A block no catalogue knows (a variant row, a deleted entry) opens nothing; the hint says why.
    if (!GetData(kontext(*doc), t->FieldByName(S("Bezeichnung")).AsString(), d, -1, true))
        return;
    switch (d.Typ) {
    case icText:
    case icFile: {
        // The editor frees itself when it is closed. It is modal, yet show returns at once, so
        // code placed after it would not wait for the user.
        auto* editor = new TfrmEditor(this, d.Filename);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->setWindowModality(Qt::ApplicationModal);
        // An empty or missing file has size 0 and skips loading, which opens a blank editor. After
        // a failed load the editor was never shown and so would never be closed, hence the
        // explicit delete.
        if (QFileInfo(d.Filename).size() > 0 && !editor->LoadFromFile(d.Filename)) {
            delete editor;
            return;
        }
        editor->SetFileName(d.Filename);
        // Marking the text as unmodified comes after loading and naming, so that neither step
        // counts as a change by the user.
        editor->SetModified(false);
        editor->show();
        break;
    }
    // The first argument tells the catalogue window whether a chart (true) or a table (false) is
    // meant.
    case icGrafik:
    case icTabelle:
        if (m_u.KatalogFenster)
            m_u.KatalogFenster(d.Typ == icGrafik, t->FieldByName(S("Bezeichnung")).AsString());
        break;
    // A form has no text to open here, so editing it means its format; that path in turn insists
    // on exactly one selected row.
    case icFormular: FormatBerichtBaustein(); break;
    default: break;
    }
}

void TBerichtSeite::FormatBerichtBaustein()
{
    TProjektDokument* doc = m_u.Dokument();
    TMemTable* t = m_u.Bericht ? m_u.Bericht->DataSet() : nullptr;
    if (!doc || !t)
        return;
    if (Grid->SelectedRowIds().size() != 1) {
        ShowError(S("Es muss genau ein Baustein\r\nzum Bearbeiten selektiert sein!"));
        return;
    }
    // The row id is kept across the dialog, because the current record may move while the dialog
    // is open; the write below returns to the same row with it.
    const TRowId row = Grid->SelectedRowIds().first();
    if (!t->GotoBookmark(row))
        return;
    TBausteinDaten d;
    // This look-up passes false where editing passes true, as the method shows its own message on
    // failure.
    if (!GetData(kontext(*doc), t->FieldByName(S("Bezeichnung")).AsString(), d, -1, false)) {
        ShowError(S("Zum Formatieren des Varianten-Berichtes bitte die Variante öffnen."));
        return;
    }
    if (d.Typ == icVariante) {
        ShowError(S("Ein Format kann nur Texten, Formularen,\n\r Grafiken und Tabellen zugewiesen werden."));
        return;
    }
    TData* data = m_u.Katalog ? m_u.Katalog() : nullptr;
    // The dialog starts from the row's stored format together with the block's default. Without a
    // catalogue it gets a null table and cannot store a default.
    TfrmBausteinFormat dialog(this, d.Filename, d.Typ, StartFormat(t->FieldByName(S("Format")).Value(), d.Format),
                              data ? &data->BausteinTabelle : nullptr);
    // A default ticked in the dialog has been written by now; what follows concerns only this
    // report row.
    if (dialog.exec() != QDialog::Accepted)
        return;
    doc->SetModified(true);
    TryDataAction([&] {
        if (!t->GotoBookmark(row))
            return;
        t->Edit();
        t->FieldByName(S("Format")).SetAsInteger(dialog.Format);
        t->Post();
    });
}

void TBerichtSeite::LoadClick()
{
    TProjektDokument* doc = m_u.Dokument();
    if (!doc || !ChooseLaden || !m_u.Auswahl)
        return;
    const QString file = ChooseLaden();
    if (file.isEmpty())
        return;
    // A failed load ends in a message instead of leaving the click handler as an exception.
    try {
        m_u.Auswahl->LoadBerichtAuswahl(*doc, file);
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
}

void TBerichtSeite::SaveClick()
{
    TProjektDokument* doc = m_u.Dokument();
    if (!doc || !ChooseSpeichern)
        return;
    QString file = ChooseSpeichern();
    if (file.isEmpty())
        return;
    // A name typed without an ending gets one: "Bericht" becomes "Bericht.sel", while
    // "Bericht.sel" stays as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += S(".sel");
    try {
        SaveBerichtAuswahl(*doc, file);
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
    // The rebuild rereads the folder, so a newly saved selection appears in the list of saved
    // reports.
    BuildBausteinTree();
}

void TBerichtSeite::LoadSavedClick()
{
    TProjektDokument* doc = m_u.Dokument();
    const QString name = cbAuswahl->currentText();
    if (!doc || !m_u.Auswahl || name.isEmpty())
        return;
    // The path is joined without a separator, so SelPath has to end with one. The list may be
    // older than the folder, and an entry whose file has gone is skipped silently.
    const QString file = AppPaths().SelPath + name + S(".sel");
    if (!QFileInfo(file).isFile())
        return;
    TMemTable* t = m_u.Bericht ? m_u.Bericht->DataSet() : nullptr;
    // The question is asked only if the report already has rows; an empty one is loaded straight
    // away.
    if (t && !t->IsEmpty()
        && AskYesNo(S("Berichtauswahl \"%1\" laden?").arg(name), S("Bestätigung"), mrYes) != mrYes)
        return;
    try {
        m_u.Auswahl->LoadBerichtAuswahl(*doc, file);
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
}

// Previews one block, either from the tree or from the grid. A tree block is shown for the active
// variant, a grid row for the variant stored in that row. The table of contents is recognised by
// its caption and refused in both cases.
void TBerichtSeite::VorschauClick(bool fromTree)
{
    TProjektDokument* doc = m_u.Dokument();
    if (!doc || !m_u.Vorschau)
        return;
    const QString inhalt = S("Inhaltsverzeichnis");
    if (fromTree) {
        QTreeWidgetItem* node = srcList->currentItem();
        if (!node || isGroup(node))
            return;
        if (node->text(0) == inhalt) {
            ShowHint(S("Dieser Baustein kann nicht als Vorschau angezeigt werden."));
            return;
        }
        m_u.Vorschau(node->text(0), doc->AktiveVariante);
        return;
    }
    TMemTable* t = m_u.Bericht ? m_u.Bericht->DataSet() : nullptr;
    if (!t || Grid->SelectedRowIds().size() != 1) {
        ShowError(S("Es muss genau ein Baustein\r\nfür die Vorschau selektiert sein!"));
        return;
    }
    // Fields are read from the current record, so the table must first be moved to the selected
    // row.
    if (!t->GotoBookmark(Grid->SelectedRowIds().first()))
        return;
    const QString name = t->FieldByName(S("Bezeichnung")).AsString();
    if (name == inhalt) {
        ShowHint(S("Dieser Baustein kann nicht als Vorschau angezeigt werden."));
        return;
    }
    m_u.Vorschau(name, t->FieldByName(S("Variante")).AsInteger());
}

// Handles drags between tree and grid; returning true keeps the views' own drop code from running
// as well. Rows dragged within the grid match neither case and go on to the grid, whose rowDropped
// signal leads to MoveRow.
bool TBerichtSeite::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QWidget::eventFilter(watched, event);
    // The cast holds for all three types, since QDragEnterEvent and QDragMoveEvent derive from
    // QDropEvent.
    auto* drop = static_cast<QDropEvent*>(event);
    if (watched == Grid->viewport() && drop->source() == srcList) {
        QTreeWidgetItem* node = srcList->currentItem();
        if (!node || isGroup(node)) {
            drop->ignore();
            return true;
        }
        // The tree's default is a move, after which Qt would remove the dragged node from the
        // tree; as a copy the block stays available.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) {
            // Below the last row rowAt gives a negative value, which is passed on as NoRow.
            const int row = Grid->rowAt(drop->position().toPoint().y());
            DropNode(node, row >= 0 ? Grid->Model().RowId(row) : NoRow);
        }
        return true;
    }
    if (watched == srcList->viewport()) {
        // Rows dragged back onto the tree leave the selection; the tree itself is not reordered.
        if (drop->source() == Grid) {
            drop->setDropAction(Qt::MoveAction);
            drop->accept();
            if (type == QEvent::Drop)
                RemoveSelected();
        } else {
            drop->ignore();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
