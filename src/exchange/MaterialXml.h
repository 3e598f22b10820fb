#pragma once
// The material catalogue as the material module the thermal-bridge product Ostravindel imports
// (document element "DBModuleImport"). Numbers are written with the point.

#include <QByteArray>
#include <QString>

class TMemTable;

// The document of the catalogue's rows in their order; rows of transparent insulation and of
// materials given by a thermal resistance or a constant sd value are left out.
QByteArray MaterialModuleXML(const TMemTable& materials);
// The hatch code of the product for a hatch index of the catalogue (0 outside 0 to 8).
int OstravinHatchId(int schraffur);
// The GUID's 32 hexadecimal digits: braces and hyphens removed, letter case kept.
QString OstravinExternalId(const QString& guid);

// The command: asks for the file and writes the module of the catalogue; false when the user
// cancelled. Raises EFileError when the file cannot be written.
bool ExportMaterialModuleXML(const TMemTable& materials);
