/*
 * Opens the modal zone geometry dialog on the current systems row, first appending one to an empty
 * table, and does nothing without an active table.
 */
#include "services/ui/KreisGeometrie.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DataSource.h"
#include "zones/ui/CalcGeoDialog.h"

void EditKreisGeometrie(TDataSource* energie, TDataSource* projekt, QWidget* parent)
{
    TMemTable* table = energie ? energie->DataSet() : nullptr;
    if (!table || !table->Active())
        return;
    if (table->IsEmpty())
        TryDataAction([&] { table->Append(); });
    TfrmZoneGeometry dialog(parent, energie, projekt, false, true);
    dialog.exec();
}
