#pragma once
// The thermal envelope of a demand certificate's control file: every opaque element, window and
// roof of the variant's component calculation with its area, U-value and orientation, and the
// thermal-bridge surcharge after them. The list comes from the calculation records, so it shows
// the areas and U-values the calculation used.

#include "certificate/ControlFile.h"

#include <QList>
#include <QString>

class TProjektDokument;

struct TControlFileComponent {
    bool Transparent = false;  // a window; otherwise an opaque element
    int BTTyp = 0;             // the component type number of the catalogue
    QString Name;
    double Flaeche = 0, UWert = 0, Gf = 0;
    int Ori = 0;
    // A window whose build-up is sun-protection glass, a roof light or a shed roof light; false
    // when the build-up row is not found.
    bool RoofLight = false;
};

struct TControlFileEnvelope {
    QList<TControlFileComponent> Components;  // in the order of the calculation records
    double HTWaermebruecken = 0, AHuelle = 0;
};

// The orientation code of an orientation number: 0 "HOR", 1 "S" … 7 "NO", any other "N".
QString AusrichtungText(int ori);

// Appends "Bauteil-Opak", "Bauteil-Transparent" and "Bauteil-Dach" elements in three passes, then
// "Waermebrueckenzuschlag". The GEG 2024 edition writes the types 28 and 29 as roofs, the
// earlier editions not at all. The caller has made sure AHuelle is at least 0.001.
void AddBauteile(TXmlElement parent, const TControlFileEdition& edition, const TControlFileEnvelope& envelope);

// The components of the variant's calculation records and its result record.
TControlFileEnvelope ControlFileEnvelopeOf(const TProjektDokument& doc, int variant);
