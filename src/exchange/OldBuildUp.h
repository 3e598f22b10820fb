#pragma once
// Constructions of older program versions kept their build-up in up to 16 numbered layer
// columns of one row: material name B<i>, thickness D<i> and part width A<i> in cm, and the
// material's data. ImportOldBauteil turns such a row into a construction of the current form
// with the layer text in BSTMemo, and creates the materials the catalogue lacks.

#include "envelope/OldMaterialChoice.h"
#include "model/LayerData.h"

#include <QString>
#include <QStringList>
#include <vector>

class TData;
class TMemTable;

// The line of the replacement list for a material: its name without "=", "=", the GUID.
QString BSTReplaceLine(const QString& materialName, const QString& guid);

// Converts the current row of source and appends one row to dest (posted); with editCurrent
// dest's current row is written over instead (the replace path of an import). With
// alwaysImport unknown materials are taken over without asking; choice nullptr asks no one
// and takes them over. replaceList keeps the decisions over all rows of one import. The name is
// built from the layers when there are layers and the setting asks for it, or always with
// alwaysName (the project converter).
void ImportOldBauteil(TData& data, TMemTable& source, TMemTable& dest, bool alwaysImport, QStringList& replaceList,
                      IOldMaterialChoice* choice, bool editCurrent = false, bool alwaysName = false);

// The layers of an old row as ImportOldBauteil makes them (materials resolved through the
// catalogue and the list); empty with a message when the row cannot be converted.
std::vector<TLayerData> OldBuildUpLayers(TData& data, TMemTable& source, bool alwaysImport, QStringList& replaceList,
                                         IOldMaterialChoice* choice);

// The older ";"-separated layer text of layers, with the decimal comma.
QString OldLayerText(const std::vector<TLayerData>& layers);
