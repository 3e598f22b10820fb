#pragma once
// The main usages of a non-residential building with their shares, and the own airtightness of
// a zone: the rules of their dialogs without the windows.

#include <QString>

class TMemTable;

// Each empty Gebaeudetyp, Gebaeudetyp2, Gebaeudetyp3 of the project row becomes "0" (the row put
// into edit state). True when one was empty.
bool FillEmptyGebaeudetypen(TMemTable& projekt);
// The sum of GTypAnteil1 to GTypAnteil3 as the dialog shows it.
QString GebaeudetypSumme(const TMemTable& projekt);
// Why the dialog may not close; empty when the shares add up to 100.
QString GebaeudetypCloseError(const QString& summe);

// What the airtightness dialog enables: the category with the check box, the n50 edit only for
// category 5 ("Dichtheitsprüfung wurde durchgeführt").
struct TDichtheitFreigabe {
    bool kategorie = false;
    bool n50 = false;
};
TDichtheitFreigabe DichtheitFreigabe(bool eigeneDichtheit, int kategorie);
