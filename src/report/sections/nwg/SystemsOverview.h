#pragma once
// "Übersicht der Anlagentechnik" of a non-residential variant: the five description lists the
// systems transfer wrote, each component followed by the DIN V 18599 default values it used.

#include <QString>
#include <QtGlobal>
#include <optional>

class TfrmAusgabe;
struct TBerechnungsListen;

// The component ID of a marker line ("@:T;E;003;57"): the text after the third ";", a decimal
// number and nothing else; none when it is not.
std::optional<int> MarkerID(const QString& line);

// The form's body after its heading, from the given lists.
void WriteSystemsOverview(TfrmAusgabe& a, int variante, const TBerechnungsListen& listen);
// The form's body from the lists the project keeps for the variant.
void WriteSystemsOverview(TfrmAusgabe& a, int variante, qint64 uniqueID);
