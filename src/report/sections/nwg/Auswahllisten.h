#pragma once
// The texts of the coded fields of the non-residential zone and lighting entries: the item lists
// of the entry pages' choice boxes (position = stored code) and the fixed texts of the fields
// that have no choice box. A code outside its list has no text.

#include <QString>
#include <QStringList>

namespace nwgauswahl {

// Choice-box item lists of the zone page.
const QStringList& CWMode();               // dbcbCWirk (position = code - 1)
const QStringList& Lage();                 // dbcbZoneLage
const QStringList& StaticSystem();         // dbcbStaticSystem
const QStringList& AirConditioning();      // dbcbAirConditioning
const QStringList& Betriebsmodus();        // dbcbOpTimeModus, dbcbNonOpTimeModus
const QStringList& AdaptiveAbsenkung();    // dbcbAdaptiveTemperatureSetback
const QStringList& VentilationType();      // dbcbVentilationType
const QStringList& Sensortyp();            // dbcbSensorType
// Choice-box item lists of the lighting page.
const QStringList& Lampenart();            // dbcbLampType
const QStringList& Beleuchtungsart();      // dbcbLightingType
const QStringList& LampeBestand();         // dbcbLampReading
const QStringList& Praesenzkontrolle();    // dbcbPraeCon
const QStringList& Tageslichtkontrolle();  // dbcbDaylightCon
const QStringList& Geometrieverfahren();   // dbcbOperationMode

// The item at the position; empty outside the list.
QString Text(const QStringList& liste, int position);

// Fixed texts by stored code; empty for a code without text.
QString WBZuschlag(int code);
QString Automationsklasse(int code);
QString Dichtheitskategorie(int code);
QString Feuchteanforderung(int code);

}  // namespace nwgauswahl
