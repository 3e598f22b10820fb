#pragma once
// The window records the report writers receive, the Uw a window effectively has, and the rule
// of the construction's print switch.

#include <QString>
#include <QStringList>
#include <cstdint>

class TMemTable;
class TProjektDokument;

// One window (or window build-up) for the reports. Names are Unicode text of at most 80
// characters.
struct TFDaten {
    QString Fenster;
    std::int32_t ID = 0;
    float Flaeche = 0;  // m²
    float Ug = 0;
    float Uw = 0;
    float Uf = 0;
    float Up = 0;
    float Psig = 0;  // glass edge
    float Psip = 0;  // panel edge
    float lg = 0;
    float lp = 0;
    float g = 0;
    float RA = 0;  // frame share, %
    float PA = 0;  // panel share, %
    std::uint16_t Ori = 0;
    float Neig = 0;  // °
    float z = 0;     // shading factor, winter
    float f = 0;     // Fv
    std::int32_t ZoneVon = 0;
    std::int32_t ZoneZu = 0;
    float dU = 0;
    float zSo = 0;  // shading factor, summer
    float gtot = 0;
    float tD65 = 0;
};

// The record of the current window of the window table and its build-up, which the build-up
// table is positioned on; without a build-up the record stays as it was.
void GetFData2(const TMemTable& fenster, TMemTable& fAufbau, TFDaten& FDaten);
// The record of the current window build-up alone: upright, unshaded, in no zone.
void GetFData3(const TMemTable& fAufbau, TFDaten& FDaten);

// The Uw of the current window of the variant's CalcFensterTabelle: the build-up's when the
// window takes the standard Uw and its build-up is found (CalcFAufbauTabelle is positioned on it).
double GetCurrentFensterUw(TProjektDokument& doc, int variant);

// The construction page's print options: the fields of the check boxes that the construction's
// "Drucken" switch enables when set and disables otherwise; their values stay as they are.
const QStringList& DruckOptionFelder();
bool DruckOptionenEnabled(const TMemTable& aufbau);

// UseObstruction of the window in edit state: set when at least one of its four obstruction
// flags is.
void SetUseObstruction(TMemTable& fenster);
