#pragma once
// The exports of the calculation data of a project's active variant: the kernel's building XML
// with its reference and life-cycle companions, its SOAP form, the quality association's INI
// text, the XVZ export of the room simulation and the results after DIN V 18599 supplement 3.
// They read the kernel buildings as the last calculation left them and never recalculate; the
// content of the kernel's files is the kernel's own (docs/kernel-xml.md).

#include "exchange/XvzExport.h"

#include <QString>
#include <QStringList>

namespace k18599 {
class DIN18599Building;
class IO;
class TCreateOutputGG;
}  // namespace k18599

struct TKernelExportQuellen {
    // The buildings of the active variant; nullptr where the calculation made none.
    k18599::DIN18599Building* Building = nullptr;
    k18599::DIN18599Building* RefBuilding = nullptr;
    k18599::DIN18599Building* BuildingLCA = nullptr;
    int GEGMode = 0;
    bool QNG_LCA = false;
    QString MeinPath;  // the project's folder; empty for a project without a file
    // The kernel's writers; nullptr when the kernel is not loaded.
    const k18599::IO* IO = nullptr;
    const k18599::TCreateOutputGG* CreateOutputGG = nullptr;
    TXvzQuellen Xvz;
};

// What the export writes for the extension of the chosen file, in letter case ignored.
enum TKernelExportArt { keNichts, keXML, keSOAP, keINI };
TKernelExportArt KernelExportArt(bool xvz, const QString& fileName);

// The save question of the export (its title and filter by mode); false when the user cancelled.
bool AskKernelExportFile(bool xvz, const QString& meinPath, QString& fileName);

// Writes what the extension selects and returns the files written, in order. The first XML
// write runs with the kernel's messages muted and the second reports them, so each comes
// once. Raises EKernelException when the variant has no kernel building or the kernel is not
// loaded, EFileError when a file cannot be written or read back.
QStringList KernelXMLExport(const TKernelExportQuellen& q, bool xvz, const QString& fileName);

struct TSupplement3Quellen {
    k18599::DIN18599Building* Building = nullptr;
    double Qf = 0;  // final energy of the variant
    double An = 0;  // its reference area
    QString MeinPath;
};

extern const QString Supplement3KeineErgebnisseText;

// The command: refuses a variant without sensible results with a message, hands the building
// to the kernel's supplement-3 mapping, asks for the file and lets the kernel's project write
// it. Returns the file written, empty when nothing was.
QString Supplement3Export(const TSupplement3Quellen& q);
