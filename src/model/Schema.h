#pragma once
// The column lists of the project and variant tables, compiled into the program.

#include "platform/db/FieldDef.h"

#include <QString>

// Where the program carries column lists: the project and variant tables, the reference
// tables, the catalogue tables.
enum TSchemaArt { saProjekt, saReferenz, saKatalog };

// The column list of a table by its name; throws EInternException when the program carries
// none of that name.
QString ColumnListText(TSchemaArt art, const QString& tableName);
// The column list of a project or variant table by its master table's name ("FensterTabelle").
inline QString TableSchema(const QString& tableName) { return ColumnListText(saProjekt, tableName); }
// The upper entry bounds of the areas (m²): an element or window, and a zone's floor area.
// The largest roofs and halls stay below 1 km² per element, the largest buildings below 10 km²
// of floor area; a value beyond is a slip of the keyboard (a stray exponent), not a building.
constexpr double ElementAreaMax = 1e6;
constexpr double ZoneFloorAreaMax = 1e7;
// More identical windows in one row, or thermal bridges of one kind, than any building holds.
constexpr double WindowCountMax = 10000;
constexpr double ThermalBridgeCountMax = 1e6;
// The orientation codes of elements and windows: 0 horizontal, 1 to 8 the compass points, 9 none.
constexpr double OrientationCodeMax = 9;
// A storey lower than a crawl space or higher than the tallest halls is a slip, not a storey (m).
constexpr double StoreyHeightMin = 1;
constexpr double StoreyHeightMax = 50;
// The same list parsed into column definitions, with the entry bounds above (areas from 0 up to
// a bound no building reaches, counts, orientation codes, storey heights). Every variant builds the same tables, so
// each list is parsed once per run and the definitions are shared afterwards (safe from any thread).
TFieldDefs TableFields(const QString& tableName);
