#include "zones/UserProfil.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

constexpr double Rad = std::numbers::pi / 180.0;

// The middle day of each month and the month lengths of a common year.
constexpr int RepresentativeDay[12] = {15, 46, 74, 105, 135, 166, 196, 227, 258, 288, 319, 349};
constexpr int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

double Hours(const QTime& t) { return t.isValid() ? t.msecsSinceStartOfDay() / 3600000.0 : 0.0; }

bool Editing(const TMemTable& t) { return t.State() == dsEdit || t.State() == dsInsert; }

void EditRow(TMemTable& t)
{
    if (!Editing(t))
        t.Edit();
}

bool TimeSet(const TField& f) { return !f.IsNull() && f.AsTime().isValid() && f.AsTime() != QTime(0, 0); }

}  // namespace

double SolarDeclination(int dayOfYear)
{
    const double j = dayOfYear * 360.0 / 365.0;
    return 0.3948 - 23.2559 * std::cos((j + 9.1) * Rad) - 0.3915 * std::cos((2 * j + 5.4) * Rad) -
           0.1764 * std::cos((3 * j + 26.0) * Rad);
}

double EquationOfTime(int dayOfYear)
{
    const double j = dayOfYear * 360.0 / 365.0;
    return 0.0066 + 7.3525 * std::cos((j + 85.9) * Rad) + 9.9359 * std::cos((2 * j + 108.9) * Rad) +
           0.3387 * std::cos((3 * j + 105.2) * Rad);
}

double SunriseHourAngle(int month, double latitude)
{
    const double delta = SolarDeclination(RepresentativeDay[std::clamp(month, 1, 12) - 1]) * Rad;
    const double phi = latitude * Rad;
    const double c = -std::sin(phi) * std::sin(delta) / (std::cos(phi) * std::cos(delta));
    return std::acos(std::clamp(c, -1.0, 1.0)) / Rad;
}

TDayNightSplit DayNightSplit(const QTime& begin, const QTime& end, int days, double latitude)
{
    const double tB = Hours(begin);
    double tE = Hours(end);
    if (tE == 0)
        tE = 24;
    const double f = days / 365.0;
    double day = 0, night = 0;
    if (tE != tB) {
        for (int m = 0; m < 12; ++m) {
            const double omega = SunriseHourAngle(m + 1, latitude);
            const double zgl = EquationOfTime(RepresentativeDay[m]) / 60.0;
            const double sa = 12 - omega / 15 - zgl;
            const double su = 12 + omega / 15 - zgl;
            const double d = MonthDays[m] * f;
            if (tE > tB) {
                const double x = sa > tB ? sa - tB : 0;
                double y = tE > su ? tE - su : 0;
                if (tB > su)
                    y -= tB - su;
                const double a = x + y;  // night hours of one usage day
                day += (tE - tB - a) * d;
                night += a * d;
            } else {
                const double y = tE > sa ? tE - sa : 0;
                const double x = su > tB ? su - tB : 0;
                const double a = x + y;  // day hours of one usage day
                night += (tE + 24 - tB - a) * d;
                day += a * d;
            }
        }
    }
    TDayNightSplit r;
    r.dayExact = day;
    r.nightExact = night;
    // The default rounding mode rounds halves to even.
    r.day = static_cast<int>(std::nearbyint(day));
    r.night = static_cast<int>(std::nearbyint(night));
    return r;
}

bool WriteDayNightSplit(TMemTable& table)
{
    if (!table.Active() || !Editing(table))
        return false;
    const TDayNightSplit s =
        DayNightSplit(table.FieldByName(S("UPBeginNutz")).AsTime(), table.FieldByName(S("UPEndNutz")).AsTime(),
                      table.FieldByName(S("UPAnnualOpDays")).AsInteger(), table.FieldByName(S("UPBreite")).AsFloat());
    TField& day = table.FieldByName(S("UPAnnualOpHoursDay"));
    TField& night = table.FieldByName(S("UPAnnualOpHoursNight"));
    if (day.IsNull() || day.AsInteger() != s.day)
        day.SetAsInteger(s.day);
    if (night.IsNull() || night.AsInteger() != s.night)
        night.SetAsInteger(s.night);
    return true;
}

const QStringList& UserProfileFields()
{
    static const QStringList fields = {
        S("UPBeginNutz"),   S("UPEndNutz"),   S("UPAnnualOpDays"), S("UPAnnualOpHoursDay"), S("UPAnnualOpHoursNight"),
        S("UPBeginV"),      S("UPEndV"),      S("UPAnnualOpDaysHVC"), S("UPBeginH"),        S("UPEndH"),
        S("UPTempHSoll"),   S("UPTempCSoll"), S("UPTempHMin"),     S("UPTempCMax"),         S("UPDeltaTempNA"),
        S("UPHumiRequ"),    S("UPVa"),        S("UPVaGeb"),        S("UPFRLT"),             S("UPcRLT"),
        S("UPEm"),          S("UPHNe"),       S("UPKa"),           S("UPCam"),              S("UPk"),
        S("UPFtn"),         S("UPOccupancy"), S("UPQip"),          S("UPQifac")};
    return fields;
}

bool HasOwnUserProfile(const TMemTable& zone)
{
    return !zone.FieldByName(S("UPUserProfile")).AsString().isEmpty() &&
           (TimeSet(zone.FieldByName(S("UPBeginNutz"))) || TimeSet(zone.FieldByName(S("UPEndNutz"))));
}

void CopyUserProfileDatabase(const TMemTable& catalogue, TMemTable& zone)
{
    EditRow(zone);
    zone.FieldByName(S("UPUserProfile")).SetAsString(catalogue.FieldByName(S("Bezeichnung")).AsString());
    for (const QString& name : UserProfileFields())
        zone.FieldByName(name).SetValue(catalogue.FieldByName(name).Value());
}

bool PrepareUserProfile(TMemTable& catalogue, TMemTable& zone)
{
    if (HasOwnUserProfile(zone) || !catalogue.Active())
        return false;
    const QString profile = zone.FieldByName(S("UserProfile")).AsString();
    if (profile.isEmpty() || !catalogue.Locate(S("strObjectID"), profile))
        return false;
    CopyUserProfileDatabase(catalogue, zone);
    return true;
}

bool CopyUserProfileToCatalogue(const TMemTable& zone, TMemTable& catalogue)
{
    if (AskYesNo(S("Soll das angegebene Nutzungsprofil\r\nin die Datenbank übernommen werden?"), S("Bestätigung")) !=
        mrYes)
        return false;
    const QString name = zone.FieldByName(S("UPUserProfile")).AsString();
    if (name.isEmpty()) {
        ShowError(S("Das Nutzungsprofil muss einen Namen haben!"), S("Fehler"));
        return false;
    }
    catalogue.Insert();
    try {
        catalogue.FieldByName(S("Bezeichnung")).SetAsString(name);
        for (const QString& field : UserProfileFields())
            catalogue.FieldByName(field).SetValue(zone.FieldByName(field).Value());
        catalogue.Post();
    } catch (...) {
        catalogue.Cancel();
        throw;
    }
    return true;
}

bool ApplyResidentialDefaults(TMemTable& zone)
{
    if (std::lround(zone.FieldByName(S("UPEm")).AsFloat()) != 500)
        return false;
    EditRow(zone);
    // Just before midnight is 23:59.
    const QTime midnight(0, 0), lastMinute(23, 59);
    const std::pair<const char*, QVariant> values[] = {
        {"UPBeginNutz", midnight},  {"UPEndNutz", lastMinute}, {"UPEndV", lastMinute}, {"UPAnnualOpDays", 365},
        {"UPBeginV", midnight},     {"UPBeginH", QTime(6, 0)}, {"UPEndH", QTime(23, 0)}, {"UPTempHSoll", 20},
        {"UPTempCSoll", 25},        {"UPTempHMin", 20},        {"UPTempCMax", 26},     {"UPDeltaTempNA", 4},
        {"UPQip", 45.0},            {"UPEm", 63},              {"UPQifac", 11.0},      {"UPAtb", 0.15},
        {"UPVa", 0.5}};
    for (const auto& [name, value] : values)
        zone.FieldByName(S(name)).SetValue(value);
    zone.Post();
    return true;
}

QString UserProfileCloseError(const TMemTable& zone, TUserProfileKind kind)
{
    if (zone.FieldByName(S("UPUserProfile")).AsString().isEmpty())
        return S("Das eingetragenen Nutzungsprofil muss einen Namen haben.");
    auto endBeforeBegin = [&zone](const char* begin, const char* end) {
        const double b = Hours(zone.FieldByName(S(begin)).AsTime());
        const double e = Hours(zone.FieldByName(S(end)).AsTime());
        return b > e && e > 0;
    };
    const bool wg = kind == upkWohngebaeude;
    if (endBeforeBegin("UPBeginV", "UPEndV"))
        return wg ? S("Das Ende der eingetragenen Betriebszeit der WLA liegt vor dem Anfang.")
                  : S("Das Ende der eingetragenen Betriebszeit RLT liegt vor dem Anfang.");
    if (endBeforeBegin("UPBeginH", "UPEndH"))
        return wg ? S("Das Ende der eingetragenen Betriebszeit der Heizung liegt vor dem Anfang.")
                  : S("Das Ende der eingetragenen Betriebszeit Heizung liegt vor dem Anfang.");
    return {};
}

QString UserProfileNotice(TUserProfileKind kind)
{
    if (kind == upkWohngebaeude)
        return S("Die Verwendung eigener Nutzungsprofile erfordert besondere Sorgfalt bei der Festlegung der "
                 "Nutzungsparameter.");
    return S("Eigene Nutzungsprofile können nur verwendet werden, wenn in der DIN 18599 keine passende Nutzung "
             "vorhanden ist\r\nund das eingegebene Nutzungsprofil nach EnEV unter Anwendung gesicherten allgemeinen "
             "Wissensstandes ermittelt wurde.");
}

QString CatalogueTabFilter(int tab)
{
    if (tab == 0 || tab == 1)
        return S("Typ = ") + QString::number(tab);
    return {};
}

void ApplyCatalogueTabFilter(TMemTable& catalogue, int tab)
{
    const QString filter = CatalogueTabFilter(tab);
    if (filter.isEmpty()) {
        if (catalogue.Filtered())
            catalogue.SetFiltered(false);
        return;
    }
    if (catalogue.Filtered() && catalogue.FilterText() == filter)
        return;
    catalogue.SetFilterText(filter);
    catalogue.SetFiltered(true);
}
