#pragma once
// The zone sections of the residential report: the zone calculations, the zone basics with
// the ground coupling per DIN EN ISO 13370, and the calculation of the reference building.

#include <QString>
#include <QtGlobal>
#include <string>

class TfrmAusgabe;
class TWohnBausteinWriter;

// Form "Zonenberechnung": the heading and every zone of the variant.
void WriteZonenberechnung(TfrmAusgabe& a, int variante, qint64 uniqueID);
// Form "Übersicht Zonen" (after its heading).
void WriteZonengrundlagen(TfrmAusgabe& a, int variante, qint64 uniqueID);
// The ground-coupling table of the zone on the current row of the report form's zone table;
// nothing when no element of the kernel zone is ground-coupled.
void WriteGroundCoupling(TfrmAusgabe& a, int variante, qint64 uniqueID, const std::string& kernelZone);
// Form "Referenzgebäude" (after its heading).
void WriteReferenzgebaeude(TfrmAusgabe& a, int variante, qint64 uniqueID);

// Enters the three forms into the residential dispatch.
void RegisterZonenFormulare(TWohnBausteinWriter& writer);

// The note of the systems part while the kernel forms no systems of the reference building.
QString ReferenzAnlagenHinweis();
