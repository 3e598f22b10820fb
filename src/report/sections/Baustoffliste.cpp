#include "report/sections/Baustoffliste.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "report/Ausgabe.h"

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
}  // namespace

void WriteBaustoffliste(TfrmAusgabe& a, int, qint64 uniqueID, const TMemTable* materialien)
{
    a.InsertFragment(S("bst"));
    a.MoveToTable(S("BSTvx"), S("BST_%1").arg(uniqueID));
    int n = 0;
    if (materialien && materialien->Active() && materialien->HasStore()) {
        for (const QString& guid : a.Projekt.UsedBaustoffe) {
            const TRowId id = materialien->Lookup(S("GUID"), {guid}, loCaseInsensitive);
            if (id == NoRow)
                continue;  // a material deleted from the catalogue
            const TRowRef r = materialien->Store().RowRef(id);
            a.MoveToCell(0, 3 + n);
            a.TAdd2(r.Value(S("Baustoff")).toString());
            a.MoveToCell(1, 3 + n);
            a.TAddF(S("%.3f"), {FmtArg(r.Value(S("Waermeleitfaehigkeit")).toDouble())});
            a.MoveToCell(2, 3 + n);
            a.TAddF(S("%.0f"), {FmtArg(r.Value(S("Dichte")).toDouble())});
            a.InsertRow(4 + n);
            ++n;
        }
    }
    a.GotoTableEnd(true);
}
