/*
 * Turns the type tables of the process catalogue into a list of category names addressed by type
 * number, and shows the catalogue in a window with a search tree over it. QNGProzessRoots computes
 * the list, PrepareQNGProzessTree hands it to a tree together with the table and the field names,
 * and the window's constructor registers that preparation for its search. Either type table may
 * lack a store; the names it would give are then replaced by placeholders.
 */
#include "roadmap/ui/QNGDB.h"

#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/ui/LexTree.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Exclusive upper bound: type numbers 0 to 99 are accepted, and the list is padded to at least 100
// entries.
constexpr int kLastRoot = 100;

}  // namespace

QStringList QNGProzessRoots(const TData& data)
{
    QStringList roots;
    const TMemTable& materialTypes = data.BSTTypTabelle;
    if (materialTypes.HasStore()) {
        const int nr = materialTypes.FieldIndex(S("Nr"));
        const int name = materialTypes.FieldIndex(S("Typ"));
        if (nr >= 0 && name >= 0) {
            QVector<TRowRef> rows;
            for (const TRowRef& r : materialTypes.Rows(rsAllRows))
                rows.append(r);
            // The names are appended by rank, not placed at their number: numbers 3, 1 and 7 end
            // up at indices 1, 0 and 2. Rows with equal numbers keep their table order.
            std::stable_sort(rows.begin(), rows.end(),
                             [nr](const TRowRef& a, const TRowRef& b) { return a.AsInteger(nr) < b.AsInteger(nr); });
            for (const TRowRef& r : rows)
                roots.append(r.AsString(name));
        }
    }
    const TMemTable& types = data.QNGTypesTabelle;
    if (types.HasStore()) {
        const int typ = types.FieldIndex(S("Typ"));
        const int name = types.FieldIndex(S("Bezeichnung"));
        if (typ >= 0 && name >= 0) {
            bool first = true;
            for (const TRowRef& r : types.Rows(rsAllRows)) {
                // The first row is the material type, whose names came above.
                if (std::exchange(first, false))
                    continue;
                const int n = int(r.AsInteger(typ));
                if (n < 0 || n >= kLastRoot)
                    continue;
                // The index must exist before it is assigned: with 12 names and n = 15, indices 12
                // to 15 are filled and 15 is then overwritten. A number below the current size
                // replaces the name already there.
                while (roots.size() <= n)
                    roots.append(S("Unbekannt"));
                roots[n] = r.AsString(name);
            }
        }
    }
    while (roots.size() < kLastRoot)
        roots.append(S("Unbekannt"));
    return roots;
}

void PrepareQNGProzessTree(TfrmLexTree& tree, TData& data)
{
    tree.setWindowTitle(S("QNG-Prozess"));
    tree.RootStrings = QNGProzessRoots(data);
    tree.InputDataSet = &data.QNGMaterialTabelle;
    tree.RootFieldName = S("Typ");
    tree.SearchFieldName = S("Bezeichnung");
    tree.DisplayFieldName = S("Code");
}

TfrmQNGDB::TfrmQNGDB(QWidget* owner, TData& data)
    : TKatalogFenster(owner, data, data.QNGMaterialTabelle, "frmQNGDB", "QNG Prozess-Datenbank")
{
    // Stored here and run later, so the categories are read from the tables as they are when a
    // tree is prepared.
    m_suche.Baum = [this](TfrmLexTree& tree) { PrepareQNGProzessTree(tree, m_data); };
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    btnSuchen = Knopf("btnSuchen", "Suchen");
    btnSpeichern = Knopf("btnSpeichern", "Speichern");
    // The catalogue is the shipped one; there is nothing of the user's to store.
    btnSpeichern->setEnabled(false);
    buttons->addWidget(btnSuchen);
    buttons->addWidget(btnSpeichern);
    buttons->addStretch();
    layout->addLayout(buttons);

    QVector<TGridColumn> columns;
    // Without a store there are no fields to check, so all 17 columns are created; with one, a
    // column whose field is missing is dropped.
    for (const auto& [field, caption] :
         {std::pair{"Code", "Code"}, std::pair{"Bezeichnung", "Bezeichnung"}, std::pair{"Einheit", "Einheit"},
          std::pair{"Masse", "Masse"}, std::pair{"Dichte", "Dichte"}, std::pair{"Flaechengewicht", "Flächengewicht"},
          std::pair{"Laengengewicht", "Längengewicht"}, std::pair{"Faktor", "Faktor"}, std::pair{"ND", "Nutzungsd."},
          std::pair{"PENRT_A1-A3", "PENRT A1-A3"}, std::pair{"GWP_A1-A3", "GWP A1-A3"},
          std::pair{"PENRT_C3", "PENRT C3"}, std::pair{"GWP_C3", "GWP C3"}, std::pair{"PENRT_C4", "PENRT C4"},
          std::pair{"GWP_C4", "GWP C4"}, std::pair{"PENRT_D1", "PENRT D1"}, std::pair{"GWP_D1", "GWP D1"}})
        if (!m_table.HasStore() || m_table.FieldIndex(S(field)) >= 0)
            columns.append(TGridColumn(S(field), S(caption), -1, false));
    layout->addWidget(NeueListe(this, "cxGridQNGDB", columns), 1);
    connect(btnSuchen, &QPushButton::clicked, this, &TfrmQNGDB::btnSuchenClick);
    resize(1000, 600);
}
