#pragma once
// The summer heat protection proof of DIN 4108-2:2013-02 of one room: by the room simulation
// (excess-temperature degree hours against their permitted maximum) or by the solar input
// coefficient method (S vorh against S zul built from the partial values S1 to S6).

#include <QByteArray>
#include <QString>
#include <functional>

class TfrmAusgabe;
class TMemTable;
struct TSommerKennwerte;

// What one room simulation gives the report: the degree hours and the two chart pictures of
// the run's own folder (empty when the run drew none).
struct TSommerSimulation {
    double Vorh = 0;  // existing excess-temperature degree hours
    double Zul = 0;   // permitted maximum
    QByteArray C1, C2;
};
// Runs the simulation of the room at the cursor of raum; false (values unchanged) when the
// program is missing, failed or was cancelled. Raises for room data it cannot use.
using TSommerSimulator = std::function<bool(const TMemTable& raum, TSommerSimulation& ergebnis)>;

// The report of one room at the cursor of the report's RaumTabelle; sim's numbers and pictures
// are used only when the room is proven by simulation. The figures of the solar input method
// come from kennwerte; a missing one stops the run with its message.
void OutputSommerRaeume(TfrmAusgabe& a, qint64 uniqueID, const TSommerSimulation& sim, const TSommerKennwerte& kennwerte);
void OutputSommerRaeume(TfrmAusgabe& a, qint64 uniqueID, const TSommerSimulation& sim);

// The report kind "Sommerlicher Wärmeschutz": heading, the simulation of the project window's
// current room when it asks for one, and its proof. raumID is the room current in the window.
void OutputSommerNachweis(TfrmAusgabe& a, int raumID, const TSommerSimulator& simulator);

// The room at the cursor of the report's RaumTabelle with its simulation when it asks for one:
// last keeps the values of the last simulated room, which a room without simulation is handed.
void OutputSommerRaum(TfrmAusgabe& a, qint64 uniqueID, const TSommerSimulator& simulator, TSommerSimulation& last);
