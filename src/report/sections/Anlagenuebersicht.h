#pragma once
// The overview of the variant's building services ("Übersicht der Anlagentechnik") in both
// reports: the five description groups the systems transfer wrote (hot water, heating,
// ventilation, cooling, renewable electricity), each component followed by the default values
// it used.

#include "model/PrjTypes.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class TfrmAusgabe;
struct TBerechnungsListen;

// The component ID of a marker line ("@:T;E;003;57"): the text after the third ";", a decimal
// number and nothing else; none when it is not.
std::optional<int> Kennungsnummer(const QString& line);

// The section after its heading, from the given lists. A marker that names no component ends
// the residential report with EConvertError; the non-residential one passes it over with a hint.
void WriteAnlagenuebersicht(TfrmAusgabe& a, int variante, const TBerechnungsListen& listen, TPrjMode art = prjWG);
// The section of the report form ofEnertext: the lists of the calculation that the project keeps.
void WriteEnertext(TfrmAusgabe& a, int variante, qint64 uniqueID, TPrjMode art = prjWG);
