#pragma once
// The run of the room simulation program and the read-back of its results: the program
// "XVZ/xvz" beside the main program, started directly with an argument list (no shell) in its
// own folder on the input files of one run folder; the existing and the allowed
// over-temperature degree hours from "swserg.txt"; the two chart tables "grafik1.csv" and
// "grafik2.csv" as series.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>

class QProcess;
class QTemporaryDir;

inline const QString SoWSProgrammFehlt = QStringLiteral("Die für die Simulation notwendige Applikation wurde nicht gefunden.");
inline const QString SoWSStartFehler =
    QStringLiteral("Die für die Simulation notwendige Applikation konnte nicht gestartet werden.");
inline const QString SoWSKeineErgebnisse = QStringLiteral("Die Simulation hat keine gültigen Ergebnisse zurückgeliefert.");

// The folder of one simulation run: a fresh sub-folder of the temporary folder (user-only),
// removed with the object (kept with the debug switch). Nothing else in the temporary folder is
// touched.
class TSoWSLauf {
public:
    TSoWSLauf();
    ~TSoWSLauf();
    TSoWSLauf(const TSoWSLauf&) = delete;
    TSoWSLauf& operator=(const TSoWSLauf&) = delete;
    // Ends with "/"; empty when the folder could not be made.
    QString Folder() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The series of the result window.
struct TSoWSChartDaten {
    QList<QPointF> Raumtemperatur, Temperaturgrenze;        // chart 1
    QList<QPointF> MaxUebertemperatur, VorhUebertemperatur;  // chart 2
    int imaxU = 1200;      // allowed degree hours of the building kind
    int Klimaregion = 0;   // 1 A, 2 B, 3 C
    bool NWG = false;
};

// What the GUI gives the run: the wait for the running program behind a modal progress dialog,
// and the result window.
class ISoWSOberflaeche {
public:
    virtual ~ISoWSOberflaeche() = default;
    // Returns once the process has finished (true) or the user cancelled and the process was
    // ended (false).
    virtual bool Warten(QProcess& process) = 0;
    // Fills the result window's charts and writes the pictures into the run folder.
    virtual void Start(const TSoWSChartDaten& daten, const QString& folder) = 0;
    // Shows the result window modally.
    virtual void Zeigen() = 0;
};
// The installed GUI; without one the run waits headless and draws nothing.
void SetSoWSOberflaeche(ISoWSOberflaeche* gui);
ISoWSOberflaeche* SoWSOberflaeche();

struct TSoWSAufruf {
    QString Folder;       // run folder with the input files
    int Klimaregion = 0;  // 1 A, 2 B, 3 C
    bool NWG = false;
    QString Program;      // empty: AppPath + "XVZ/xvz"
};

// The program of the installation.
QString SoWSProgramm();
// Command-line arguments: the date "ddmmyy", the folder, and "-v" when the window stays hidden.
// The user's boundary thresholds of the data folder ("XVZ/randbedingungen.ini") go into the run
// folder, where the simulation reads them before its own; false when the user has none.
bool SoWSRandbedingungenBereitstellen(const QString& folder);
QStringList SoWSParameter(const QString& datum, const QString& folder, bool bShowXVZ);

// Reads lines 13 and 14 of "swserg.txt"; false (values unchanged) for a missing or short file or
// one whose values are no numbers.
bool ReadSoWSErgebnis(const QString& fileName, double& Svorh, double& Smax);

// The series from the two chart tables; a missing table or a value that is no number raises
// EFileError or EConvertError.
TSoWSChartDaten ReadSoWSChartDaten(const QString& folder, int imaxU, int klimaregion, bool nwg);

// Runs the program and reads its results. True with Svorh and Smax when the program returned
// valid results; false after its message (missing, not started, no valid results) or when the
// user cancelled; Svorh and Smax are then unchanged.
bool CalcSoWSSimulation(double& Svorh, double& Smax, bool bShowXVZ, bool bCreateGraph, bool bShowGraph,
                        const TSoWSAufruf& aufruf);
