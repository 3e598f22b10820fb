#pragma once
// "Übersicht der Wärmebrücken": every thermal bridge of the variant that enters the
// calculation, each as a small table with its data and picture, and the calculation sheet of
// its length where the length is computed.

#include <QString>
#include <QtGlobal>

class TfrmAusgabe;

void WriteWaermebrueckentext(TfrmAusgabe& a, int variante, qint64 uniqueID);
// The name of a zone ID of a bridge: the zone's, the boundary's for 0 to 3, else "-".
QString WBZonenname(TfrmAusgabe& a, const QVariant& zoneID);
