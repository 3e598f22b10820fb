#pragma once
// Own usage profiles of a zone and the profile catalogue, without their windows: the annual
// usage hours by day and by night from the sun position, the transfer between a catalogue row
// and a zone row, the residential defaults and the checks the dialogs run before closing.

#include <QString>
#include <QStringList>
#include <QTime>

class TMemTable;

// Sun position of a day of the year (1 to 365), angles in degrees.
double SolarDeclination(int dayOfYear);
// Minutes.
double EquationOfTime(int dayOfYear);
// The hour angle of sunrise in the middle of the month (1 to 12) at the latitude. Beyond the
// polar circles the cosine leaves -1 ... 1: polar night gives 0 (no daylight), midnight sun 180
// (daylight all day).
double SunriseHourAngle(int month, double latitude);

struct TDayNightSplit {
    int day = 0;    // annual usage hours by day
    int night = 0;  // annual usage hours by night
    double dayExact = 0, nightExact = 0;  // before rounding
};
// The annual usage hours of a daily usage time from begin to end on days per year; an end at
// 0:00 is midnight at the end of the day. Rounded to the nearest hour, halves to even.
TDayNightSplit DayNightSplit(const QTime& begin, const QTime& end, int days, double latitude);

// Writes the split of the current row's UPBeginNutz, UPEndNutz, UPAnnualOpDays and UPBreite
// into UPAnnualOpHoursDay and UPAnnualOpHoursNight while the row is edited or inserted. False
// when it wrote nothing.
bool WriteDayNightSplit(TMemTable& table);

// The fields a catalogue profile and a zone's own profile share, in the order they are copied.
const QStringList& UserProfileFields();

// The zone has an own profile: a name and a usage time.
bool HasOwnUserProfile(const TMemTable& zone);
// The catalogue's current row into the zone row (put into edit state): the name and the shared
// fields.
void CopyUserProfileDatabase(const TMemTable& catalogue, TMemTable& zone);
// Before the non-residential dialog opens: unless the zone has an own profile, the catalogue row
// of the zone's standard profile is copied into it. A profile the catalogue lacks copies nothing,
// so the dialog shows the zone's own values. True when it copied.
bool PrepareUserProfile(TMemTable& catalogue, TMemTable& zone);

// "Kopieren": after the question, the zone's profile becomes a new catalogue row under its name.
// False when the user said no or the profile has no name (the user has been told).
bool CopyUserProfileToCatalogue(const TMemTable& zone, TMemTable& catalogue);

// The residential defaults replace the untouched non-residential profile (UPEm 500) and are
// posted. True when they were written.
bool ApplyResidentialDefaults(TMemTable& zone);

enum TUserProfileKind { upkNichtwohngebaeude, upkWohngebaeude };
// Why the dialog may not close; empty when it may.
QString UserProfileCloseError(const TMemTable& zone, TUserProfileKind kind);
// Shown when "Nutzungsprofil verwenden" is ticked.
QString UserProfileNotice(TUserProfileKind kind);

// The catalogue window's tabs "Eigene Profile", "DIN V 18599-10", "Alle Profile": the filter
// each sets (empty: none).
QString CatalogueTabFilter(int tab);
// Sets the tab's filter on the catalogue unless it has it already.
void ApplyCatalogueTabFilter(TMemTable& catalogue, int tab);
