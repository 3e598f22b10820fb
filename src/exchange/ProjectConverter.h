#pragma once
// The converter of old project files: it reads the streams of an old container (LegacyContainer.h)
// and writes a project file of the ZIP format 2500, which the project loader brings to the
// current format when it opens it.
//
// Member order of the written file: "PrjVerInfo.xml", "Options.xml", "Project.ini",
// "Report.csv", "Project2.csv", "Variants.csv", "ProjectEAW.csv", "ProjectBST.csv",
// "Image0.jpg" .. "Image13.jpg"; per variant "ThermalBridges<n>.csv", "Zones<n>.csv",
// "EnergySystems<n>.csv", "SoWSRooms<n>.csv", "Constructions<n>.csv", "Fenestrations<n>.csv",
// "Elements<n>.csv", "Windows<n>.csv", "QNG<n>.csv", "QNGF<n>.csv" and for non-residential
// projects "Rooms<n>.csv", "Lightings<n>.csv"; last "Project1.csv", so that it carries the
// identity counter after every identity the conversion gave.

#include "exchange/LegacyContainer.h"
#include "model/ProjektDateiDienste.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TData;
class IOldMaterialChoice;

extern const QString EnEV2009Text;
extern const QString EnEV2014Text;

// The file format of the converted project (the loader upgrades it).
constexpr int ConvertedFormatVersion = 2500;
// Variant numbers of an old project: 0 (the master data) to 29.
constexpr int LegacyVariantCount = 30;

// What the build-ups of files before the format 1800 are converted with: the material catalogue
// (its component types name the gathered constructions; materials it lacks are taken over or
// replaced) and who is asked about such materials (nobody: they are taken over).
struct TLegacyBuildUpServices {
    TData* catalogue = nullptr;
    IOldMaterialChoice* choice = nullptr;
};

// Converts the container's streams into the bytes of a project file, as a project of the kind
// targetMode (prjNWG or prjWG). Shows the EnEV notices through Prompt(). Throws EFileError with
// a German message (naming the stream where one is concerned) when a stream cannot be read or
// a rule cannot be applied; nothing is written then, and materials taken over into the
// catalogue are rolled back. Without a catalogue, files with build-ups before the format 1800
// are refused.
QByteArray ConvertLegacyProject(const ILegacyContainer& container, TPrjMode targetMode,
                                const TLegacyBuildUpServices& services = {});

// The file flow: converts the old file into "<TempDir>converter.prj" and returns that path; the
// old file is kept by KeepOldOriginal (a copy of the same bytes stays, none is replaced). A
// failure leaves neither the converted file nor a new ".old" copy and throws.
QString ConvertLegacyProjectFile(const QString& fileName, TPrjMode targetMode,
                                 const TLegacyBuildUpServices& services = {});
// Keeps a copy of an old project file before its first save writes the new format over it: in
// the backup folder as "<name>.old", under "<name> (2).old" and so on when a copy of another
// original has that name, beside the original when the backup folder takes none. The copy's
// name; empty (and a warning) when no copy could be made.
QString KeepOldOriginal(const QString& fileName);

// The project opener's service for old containers: probes files of the test container and
// converts them; a failed conversion shows its message and gives an empty name.
class TLegacyProjectService : public IAltProjektContainer {
public:
    bool Probe(const QString& fileName, QByteArray& ver, QByteArray& config) override;
    QString Convert(const QString& fileName, TPrjMode targetMode) override;

    // The loaded material catalogue (may give nullptr) and the question about a material it
    // lacks, set by the program's window layer.
    std::function<TData*()> Catalogue;
    std::function<std::unique_ptr<IOldMaterialChoice>()> MaterialChoice;
};
TLegacyProjectService& LegacyProjectService();
