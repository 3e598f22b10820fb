#pragma once
// "LCA-XML": the life-cycle results of a variant in the layout of the quality association's
// validation case for DIN V 18599 life-cycle calculations. The operational module B6 carries
// the fixed values of the validation building, not results of the project: the file is compared
// with the case's reference results, the rest of it with those of other tools.

#include <QByteArray>
#include <QString>

struct TLCADaten;
class TMemTable;

// lca and qngMaterials are the variant's results and process list as the last life-cycle
// calculation left them; processes is the QNG process catalogue (GUID, Bezeichnung).
QByteArray LCAValidierungXml(const TLCADaten& lca, const TMemTable& qngMaterials, const TMemTable& processes);
// Written once at the end; an error leaves an existing file as it was.
void LCAValidationWriter(const TLCADaten& lca, const TMemTable& qngMaterials, const TMemTable& processes,
                         const QString& fileName);
