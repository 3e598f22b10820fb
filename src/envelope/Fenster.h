#pragma once
// The window U-value after DIN EN ISO 10077-1 as this program rounds it, the frame and panel
// shares, g_tot with a shading device after the simplified method of EN 13363-1, the refresh of
// the windows of one build-up, the change handlers that keep entered and computed values apart,
// the calculated life-cycle positions of a build-up and the transfers between a build-up and
// the window catalogue. Intermediates are single precision as the stored values are; a
// failure gives 0.

#include <QString>
#include <QStringList>

class TField;
class TMemTable;
class TPrjTables2;
class TProjektDokument;

// Uw of the current row of a window build-up table; the stored Uw while it is not computed.
float CalcUW(TMemTable* fAufbau);
// Uw of the current window, its build-up located by AufbauID in fAufbau (which moves its cursor).
float CalcUW2(TMemTable* fenster, TMemTable* fAufbau);
// Frame and panel share [%] of the current window or build-up row.
float CalcRA(const TMemTable* table);
float CalcPA(const TMemTable* table);
// g_tot of the current build-up row, unrounded.
float Calcgtot(const TMemTable* fAufbau);
// Uw ≥ 1 to one decimal, below to two, ties to the even neighbour.
float RoundUw(float uw);

// The two standard windows of the area choice (CalcFlaechenType 0 and 1).
struct TStandardFenster {
    double Flaeche, BRLaenge, FRLaenge, BBR, BFR, lAF, lg;
};
const TStandardFenster* StandardFenster(int calcFlaechenType);

// --- Steps of the window dialogs, also run by the change handlers without a dialog ----------
// The build-up dialog's Uw step: only while Uw is computed; a result below 0.1 switches the
// computation off and writes 0.
void UFensterUwStep(TMemTable& fAufbau);
// Its refresh: the frame share from the frame lengths, then the Uw step.
void UFensterRefresh(TMemTable& fAufbau);
// The area choice; false when the user kept the sheet data (CalcFlaechenType becomes 2).
bool StandardFlaecheChange(TMemTable& fAufbau);
// The window dialog's Uw step: a result above 0.1 is written with Uw computed, else 0 and off.
void UFenster2UwStep(TMemTable& fenster, TMemTable& fAufbau);
// The g_tot dialog's OK: a result above 0.001 is written with g_tot computed, else 0 and off.
void GtotStep(TMemTable& fAufbau);

// The catalogue category of a glazing kind when stored, and the glazing kind a category gives
// when fetched (-1: leave it).
int FensterTypOfGlazing(int glazingType);
int GlazingOfFensterTyp(int fensterTyp, int current);
// The category names by their number for the catalogue search tree.
QStringList FensterTypRoots(const TMemTable& fensterTypen);

class TFensterRechnung {
public:
    // qngMaterials is the life-cycle material catalogue (may be missing: no position is added).
    TFensterRechnung(TProjektDokument& doc, const TMemTable* qngMaterials);

    // Every window of the variant using the build-up gets its Uw and its record refilled.
    void CalcFenster(int aVar, int aufbauID);

    // Change handlers of the active variant's tables.
    void FAufbauChange(TField& aufbauID);
    void UwChange(TField& uw);
    void Uw2Change(TField& uw);
    void GtotChange(TField& gtot);

    // Replaces the calculated life-cycle positions of the current build-up of the set by those
    // its material slots give now; other positions stay.
    void RegenerateLCAPositions(TPrjTables2& set, TMemTable& fAufbau);
    // One calculated position for the current build-up; false when the material is unknown.
    bool AddQNGFPosition(TPrjTables2& set, TMemTable& fAufbau, const QString& guid, int typ, int nd, int mode,
                         double faktor);

    // "Kopie in Datenbank": the build-up and its positions as a new catalogue window; false when
    // the user declined or the build-up has no name.
    bool FAufbauAblegen(TPrjTables2& set, TMemTable& fAufbau, TMemTable& fenstDB, TMemTable& fensterQNG);
    // "Datenbank": the build-up overwritten with the catalogue window at fenstDB's cursor; its
    // positions replaced when the catalogue window has some. True when positions were copied.
    bool FAufbauHolen(TPrjTables2& set, TMemTable& fAufbau, const TMemTable& fenstDB, TMemTable& fensterQNG);

private:
    TPrjTables2* SetOf(const TMemTable& table) const;

    TProjektDokument& m_doc;
    const TMemTable* m_qng;
};
