#pragma once
// The read-only reference tables of the resource folder: component, window, thermal-bridge and
// material types, cost groups, building-services definitions, report variables and forms,
// orientations, climate factors, building types, component-proof cases, energy carriers, usage
// profiles, sketches, cost benchmarks, life-cycle data, shading factors and heat-pump defaults.
//
// Every file is a CSV stream of the engine in the UTF-8 or the ANSI (Windows-1252) preset and is
// loaded whole into one engine table; the column lists are compiled into the program. The
// database thread calls LoadReferenceTables once at start and then fills the energy-carrier
// array. Nothing writes into the resource folder: the climate-factor table is written into the
// user's data folder, which is read first.

#include "platform/db/MemTable.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class TReferenzTabellen {
public:
    TReferenzTabellen();
    TReferenzTabellen(const TReferenzTabellen&) = delete;
    TReferenzTabellen& operator=(const TReferenzTabellen&) = delete;

    // The compiled column list of a reference table by its dataset name.
    static QString Schema(const QString& datasetName);

    TMemTable BauteilTypTabelle{QStringLiteral("BauteilTypTabelle")};
    TMemTable FensterTypTabelle{QStringLiteral("FensterTypTabelle")};
    TMemTable WBTypTabelle{QStringLiteral("WBTypTabelle")};
    TMemTable BSTTypTabelle{QStringLiteral("BSTTypTabelle")};
    TMemTable BSTNormTabelle{QStringLiteral("BSTNormTabelle")};
    TMemTable BSTLCAVersionTabelle{QStringLiteral("BSTLCAVersionTabelle")};
    TMemTable QNGTypesTabelle{QStringLiteral("QNGTypesTabelle")};
    TMemTable KGTabelle{QStringLiteral("KGTabelle")};
    TMemTable Anlagen2Tabelle{QStringLiteral("Anlagen2Tabelle")};
    TMemTable EnergieInputTabelle2{QStringLiteral("EnergieInputTabelle2")};
    TMemTable AnlagenDetailTabelle{QStringLiteral("AnlagenDetailTabelle")};
    TMemTable VarTabelle{QStringLiteral("VarTabelle")};
    TMemTable FormTabelle{QStringLiteral("FormTabelle")};
    TMemTable GrafikwerteTabelle{QStringLiteral("GrafikwerteTabelle")};
    TMemTable TabellenWerteTabelle{QStringLiteral("TabellenWerteTabelle")};
    TMemTable AusrichtungsTabelle{QStringLiteral("AusrichtungsTabelle")};
    TMemTable AusrichtungsTabelle2{QStringLiteral("AusrichtungsTabelle2")};
    TMemTable KlimaTabelle{QStringLiteral("KlimaTabelle")};
    TMemTable NWGTypTabelleGEG{QStringLiteral("NWGTypTabelleGEG")};
    TMemTable Bauteilnachweis13Tabelle{QStringLiteral("Bauteilnachweis13Tabelle")};
    TMemTable Bauteilnachweis13Tabelle2{QStringLiteral("Bauteilnachweis13Tabelle2")};
    TMemTable BTNachweisLookup{QStringLiteral("BTNachweisLookup")};
    TMemTable ETRTabelle{QStringLiteral("ETRTabelle")};
    TMemTable tblUserProfiles{QStringLiteral("tblUserProfiles")};
    TMemTable tblDHWProfiles{QStringLiteral("tblDHWProfiles")};
    TMemTable PrinzipskizzenTabelle{QStringLiteral("PrinzipskizzenTabelle")};
    TMemTable KostenTabelle{QStringLiteral("KostenTabelle")};
    TMemTable QNGMaterialTabelle{QStringLiteral("QNGMaterialTabelle")};
    TMemTable QNGMaterialLookup{QStringLiteral("QNGMaterialLookup")};
    TMemTable QNGETRTabelle{QStringLiteral("QNGETRTabelle")};
    TMemTable QNGClassTabelle{QStringLiteral("QNGClassTabelle")};
    TMemTable FcTabelle{QStringLiteral("FcTabelle")};
    TMemTable FcLookup{QStringLiteral("FcLookup")};
    TMemTable WPDataDefaultTable{QStringLiteral("WPDataDefaultTable")};
};

// What a file that cannot be loaded does to the start.
enum TReferenzFehlerFolge {
    rfTerminate,     // "Kritischer Fehler" and the end of the program
    rfMessageAndEnd, // a plain message box, then the end of the program
    rfReportAtEnd,   // the program goes on; the message goes to the message pane at the end
};

struct TReferenzDatei {
    QString FileName;
    TMemTable TReferenzTabellen::*Table;
    bool Ansi;
    QString Message;
    TReferenzFehlerFolge Folge;
};

// The reference files in their loading order.
const std::vector<TReferenzDatei>& ReferenzDateien();

// How the loader tells the user; the database thread runs each through the GUI thread. An empty
// member does what Standard() does.
struct TReferenzMeldungen {
    std::function<void(const QString&)> Terminate;      // TerminateOut
    std::function<void(const QString&)> MessageAndEnd;  // plain message box, then the end request
    // TerminateOut, and a box with the program's name as caption followed by RequestProgramEnd.
    static TReferenzMeldungen Standard();
};

// The program-wide energy-carrier table: entries 1 to 22, keyed by the carrier's ID.
struct TEnergietraeger {
    QString Bezeichung;
    QString Bezeichung_iSFP;
    QString Einheit;
    double fp_Netz = 0;
    double fHsHi = 0;
    double Hi = 0;
    int Emis_CO2_Netz = 0;
};

constexpr int EnergietraegerAnzahl = 22;
using TEnergietraegerFeld = std::array<TEnergietraeger, EnergietraegerAnzahl + 1>;  // [0] unused

TEnergietraegerFeld& Energietraeger();
// Fills entry ID from the row with that ID for each ID from 1 to 22; an ID the table lacks
// leaves its entry empty.
void FillEnergietraeger(const TMemTable& etrTabelle, TEnergietraegerFeld& feld = Energietraeger());

// The folders the reference files are read from.
struct TReferenzOrdner {
    QString ResPath;
    QString UserAppDataPath;  // the climate factors written back by the import are read first
    // The program's data folder: the user's own copies of the life-cycle data and the sketch
    // catalogue are read from there first.
    QString DatenPath = {};
    static TReferenzOrdner FromAppPaths();
};

// Loads every reference file into its table, in the order of ReferenzDateien, and sets up the
// indexes, twins and detail links. A file that cannot be loaded leaves its table empty, sets the
// message and runs its consequence; loading goes on with the next file either way. Returns the
// last message set (empty when every file loaded), which the thread reports at its end.
QString LoadReferenceTables(TReferenzTabellen& tables, const TReferenzOrdner& folders,
                            const TReferenzMeldungen& meldungen);

// Steps of the database thread after the catalogues: the reference tables, then the
// energy-carrier array from ETRTabelle. Returns the message for the thread's final report.
QString InitReferenzdaten(TReferenzTabellen& tables, const TReferenzOrdner& folders,
                          const TReferenzMeldungen& meldungen, TEnergietraegerFeld& feld);

// Where a reference file is read from: for the tables the program writes back (climate factors,
// cost benchmarks, heat-pump default sets) the user's copy when there is one, else the shipped
// file; names are matched without regard to case.
QString ReferenzDateiPfad(const TReferenzOrdner& folders, const QString& fileName);
// The climate-factor file: the user's copy when there is one, else the shipped one.
QString KlimaDateiPfad(const TReferenzOrdner& folders);
// Writes the climate-factor table into the user's data folder (temporary file and rename).
// Throws EFileError with a German message when it cannot be written.
void SaveKlimaTabelle(const TMemTable& klima, const TReferenzOrdner& folders);
// Writes a table the program writes back ("WPDefault.adb", ...) into the user's data folder,
// where the loader looks first. Throws EFileError with a German message when it cannot.
void SaveUserReferenzTabelle(const TMemTable& table, const TReferenzOrdner& folders, const QString& fileName);

