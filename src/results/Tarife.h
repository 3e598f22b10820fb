#pragma once
// The rules behind the tariffs window: copying a tariff set of the catalogue into the project,
// and the electricity weighting between low and high tariff as the scroll bar shows it.

#include <QStringList>

class TMemTable;

// The fields a tariff set of the catalogue gives the project, in their order. The increases of
// electricity and district heat, the weighting, the special and the feed-in tariff are the
// project's own and not among them.
const QStringList& TarifKopierFelder();

// Copies the fields above from the catalogue's current row into the project row (which must be
// in edit or insert state), each only where the catalogue holds a value.
void KopiereTarif(const TMemTable& katalog, TMemTable& projekt);

// The scroll bar position for a low-tariff share w (0 to 1): the high-tariff share in percent,
// truncated. The share read back from a position p is 1 - p/100.
int GewichtungPosition(double w);
