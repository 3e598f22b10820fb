#pragma once
// A circuit's own characteristic geometry on the systems page: the zone geometry dialog on the
// systems row, with the net floor area and without the room height (the circuit row uses I1 for
// its own choice).

class TDataSource;
class QWidget;

// The systems page's geometry button: a row is appended when the table is empty, then the
// dialog edits the current row; projekt carries the storey count and option of the calculator.
void EditKreisGeometrie(TDataSource* energie, TDataSource* projekt, QWidget* parent);
