/*
 * Simulates one room hour by hour over a year and counts how far its operative temperature rises
 * above the summer limits, in degree hours. Semicolon-separated text files become a TRoomInput, a
 * TClimate and a TBoundary; Simulate combines the three into a TResult, which WriteResults turns
 * into a text report and two CSV tables. The readers check the ranges on which Simulate relies for
 * its 1-based indexes and its 8760 climate hours, so they run first. Input the calculation cannot
 * do without is reported by throwing ESimError. The functions share no mutable state; the only
 * memory from hour to hour is the mass and air temperature inside Simulate.
 */
#include "sim/Raumsimulation.h"

#include "platform/os/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Surface resistances in m²K/W. Thermal adds kRsi on the room side and, on the far side,
// kRseOutdoor towards outdoor air, kRsi towards unheated space and nothing towards the ground.
constexpr double kRsi = 0.13;
constexpr double kRseOutdoor = 0.04;
constexpr double kHis = 3.45;  // W/(m²K), surface node to air node
constexpr double kHms = 9.1;   // W/(m²K), mass node to surface node
constexpr double kMassDepth = 0.10;  // m of a layer sequence that take part in the daily cycle
constexpr double kAirCapacity = 0.34;  // Wh/(m³K)

double Rad(double deg) { return deg * kPi / 180.0; }
double Deg(double rad) { return rad * 180.0 / kPi; }

// A missing optional file gives an empty list, which callers take as "use the defaults"; a missing
// required one throws.
QStringList FileLines(const QString& folder, const QString& name, bool required)
{
    QFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::ReadOnly)) {
        if (required)
            throw ESimError(QStringLiteral("Die Eingabedatei \"%1\" fehlt.").arg(name));
        return {};
    }
    QString text = DecodeTextAuto(f.readAll());
    // Without this the last column of a row would keep a trailing carriage return.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'));
}

// The data lines after the heading and the second line, up to the first empty line.
QList<QStringList> DataLines(const QStringList& lines, int first = 2)
{
    QList<QStringList> rows;
    // Starting at index 2 skips both header lines. The empty string after a final line break also
    // ends the block, and text below the first empty line is never parsed.
    for (int i = first; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            break;
        rows.append(lines[i].split(QLatin1Char(';')));
    }
    return rows;
}

// Reads column i as a number with either decimal comma or decimal point. Thousands separators are
// not understood: "1.234,5" becomes "1.234.5" and throws. An empty cell throws as well, so each
// column read through here must be filled.
double Num(const QStringList& row, int i, const QString& file)
{
    if (i >= row.size())
        throw ESimError(QStringLiteral("Die Eingabedatei \"%1\" hat zu wenige Spalten.").arg(file));
    QString s = row[i].trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        throw ESimError(QStringLiteral("Die Eingabedatei \"%1\" enthält den ungültigen Wert \"%2\".").arg(file, row[i]));
    return v;
}

// Rounds instead of truncating, so codes written as "2,0" or "1,9999" both give 2.
int Int(const QStringList& row, int i, const QString& file) { return int(std::lround(Num(row, i, file))); }

}  // namespace

// Each temperature stands for one hour, so the sum is in Kh. With limit 26 the values 25, 27 and
// 28.5 give 0 + 1 + 2.5 = 3.5; hours below the limit do not offset warmer ones.
double DegreeHours(const std::vector<double>& temperatures, double limit)
{
    double sum = 0;
    for (double t : temperatures)
        sum += std::max(0.0, t - limit);
    return sum;
}

// Serves Simulate as the constant temperature behind ground and unheated surfaces. An empty
// climate gives 0 rather than a division by zero.
double TClimate::AnnualMean() const
{
    if (hours.empty())
        return 0;
    double s = 0;
    for (const TClimateHour& h : hours)
        s += h.t;
    return s / double(hours.size());
}

// Order matters here: materials are read before layer sequences, window types before window lines,
// and both kinds of lines before the surfaces. Each later file refers to the earlier ones by
// 1-based row number, and these references are checked while reading, so Simulate and Thermal can
// index with "number - 1" unchecked.
TRoomInput ReadRoomInput(const QString& folder)
{
    TRoomInput room;
    const QString sws = QStringLiteral("sws1.ein");
    const QList<QStringList> main = DataLines(FileLines(folder, sws, true));
    if (main.isEmpty())
        throw ESimError(QStringLiteral("Die Eingabedatei \"sws1.ein\" enthält keine Raumzeile."));
    const QStringList& r = main.front();
    room.region = Int(r, 1, sws);
    if (room.region < 1 || room.region > 3)
        throw ESimError(QStringLiteral("Die Klimaregion muss A, B oder C (1 bis 3) sein."));
    // A value other than 2 counts as residential, whereas an invalid climate region above is an
    // error, because region - 1 indexes the limits.
    room.buildingKind = Int(r, 2, sws) == 2 ? 2 : 1;
    // Columns 3 to 5 hold one temperature limit for each region A, B and C. The two values after
    // them are the allowed degree hours, residential first, then non-residential; Simulate picks
    // by building kind.
    for (int k = 0; k < 3; ++k)
        room.limits[std::size_t(k)] = Num(r, 3 + k, sws);
    room.maxDegreeHours = {Num(r, 6, sws), Num(r, 7, sws)};
    room.nightClass = std::clamp(Int(r, 10, sws), 1, 3);
    room.increasedDay = Int(r, 11, sws) == 2;
    room.netVolume = Num(r, 13, sws);
    room.floorArea = Num(r, 14, sws);
    if (room.netVolume <= 0 || room.floorArea <= 0)
        throw ESimError(QStringLiteral("Nettovolumen und Nettogrundfläche müssen größer als 0 sein."));

    const QString mat = QStringLiteral("material.ein");
    for (const QStringList& m : DataLines(FileLines(folder, mat, true))) {
        TMaterial material{Num(m, 1, mat), Num(m, 2, mat), Num(m, 3, mat)};
        // Thermal divides layer thickness by lambda, so zero must not get through.
        if (material.lambda <= 0)
            throw ESimError(QStringLiteral("Der Baustoff \"%1\" hat keine Wärmeleitfähigkeit.").arg(m.value(0)));
        room.materials.push_back(material);
    }
    const QString sch = QStringLiteral("schichta.ein");
    for (const QStringList& s : DataLines(FileLines(folder, sch, true))) {
        std::vector<TLayer> layers;
        // A row has nine pairs of material number and thickness in mm. Material 0 marks an unused
        // pair and is skipped, but its thickness is parsed first, so it still needs a number.
        // Layer order is kept, because Thermal takes the last layer as the room side.
        for (int p = 0; p < 9; ++p) {
            const int m = Int(s, 1 + 2 * p, sch);
            const double d = Num(s, 2 + 2 * p, sch) / 1000.0;
            if (m == 0)
                continue;
            if (m < 1 || m > int(room.materials.size()))
                throw ESimError(QStringLiteral("Die Schichtfolge \"%1\" verweist auf einen unbekannten Baustoff.").arg(s.value(0)));
            layers.push_back({m, d});
        }
        room.layerLines.push_back(std::move(layers));
    }
    const QString fen = QStringLiteral("fenster.ein");
    for (const QStringList& w : DataLines(FileLines(folder, fen, true))) {
        TWindowType t;
        t.Ug = Num(w, 1, fen);
        t.Uf = Num(w, 2, fen);
        t.g = Num(w, 3, fen);
        t.Fc = Num(w, 5, fen);
        t.sunProtection = w.value(7).trimmed() == QLatin1String("1");
        room.windowTypes.push_back(t);
    }
    const QString gf = QStringLiteral("geof1.ein");
    for (const QStringList& l : DataLines(FileLines(folder, gf, true))) {
        std::vector<TWindowEntry> entries;
        // The first column says how many groups of three follow: window type, area, frame share in
        // percent. "1;2;4,5;30" is one window of type 2 with 4.5 m² and a frame share of 0.30.
        const int count = Int(l, 0, gf);
        for (int i = 0; i < count; ++i) {
            TWindowEntry e{Int(l, 1 + 3 * i, gf), Num(l, 2 + 3 * i, gf), Num(l, 3 + 3 * i, gf) / 100.0};
            if (e.type < 1 || e.type > int(room.windowTypes.size()))
                throw ESimError(QStringLiteral("Die Eingabedatei \"geof1.ein\" verweist auf ein unbekanntes Fenster."));
            entries.push_back(e);
        }
        room.windowLines.push_back(std::move(entries));
    }
    const QString geo = QStringLiteral("geo_1.ein");
    // Shading rows belong to surfaces by position: row i of this file goes with row i of
    // geo_1.ein. Inserting or removing a surface means doing the same here.
    const QList<QStringList> shades = DataLines(FileLines(folder, QStringLiteral("abscha_1.ein"), true));
    const QList<QStringList> geoLines = DataLines(FileLines(folder, geo, true));
    for (int i = 0; i < geoLines.size(); ++i) {
        const QStringList& g = geoLines[i];
        TSurface s;
        s.name = g.value(0);
        s.layerLine = Int(g, 1, geo);
        // Zero stands for a surface without windows; Simulate then skips the window lookup.
        s.windowLine = std::abs(Int(g, 2, geo));  // written as "-n"
        s.wallKind = Int(g, 5, geo);
        s.area = Num(g, 8, geo);
        s.tilt = Num(g, 11, geo);
        s.azimuth = Num(g, 12, geo);
        s.albedo = Num(g, 13, geo);
        if (s.layerLine < 1 || s.layerLine > int(room.layerLines.size()))
            throw ESimError(QStringLiteral("Die Fläche \"%1\" verweist auf eine unbekannte Schichtfolge.").arg(s.name));
        if (s.windowLine < 0 || s.windowLine > int(room.windowLines.size()))
            throw ESimError(QStringLiteral("Die Fläche \"%1\" verweist auf unbekannte Fenster.").arg(s.name));
        // Column 7 switches the shading on. Without the switch or a row at the same position, the
        // surface keeps its default shading.
        if (Int(g, 7, geo) == 1 && i < shades.size()) {
            const QString ab = QStringLiteral("abscha_1.ein");
            const QStringList& a = shades[i];
            s.shading = {true, Num(a, 1, ab), Num(a, 2, ab), Num(a, 3, ab), Num(a, 4, ab), Int(a, 5, ab) == 1};
        }
        room.surfaces.push_back(s);
    }

    const QStringList par = FileLines(folder, QStringLiteral("swsPar.ein"), false);
    const QList<QStringList> parRows = DataLines(par);
    const QString ps = QStringLiteral("swsPar.ein");
    // The first row applies to residential, the second to non-residential buildings, so both must
    // be present before the file is used at all. With fewer rows the defaults in the else branch
    // apply.
    if (parRows.size() >= 2) {
        const QStringList& p = parRows[room.buildingKind == 2 ? 1 : 0];
        room.dailyGains = Num(p, 0, ps);
        room.baseAirChange = Num(p, 1, ps);
        room.useFrom = Num(p, 3, ps);
        room.useTo = Num(p, 4, ps);
        room.dayAirChange = Num(p, 5, ps);
        // Night class 3 has its own column; classes 1 and 2 share column 6, and class 1 never uses
        // the value, since Simulate ventilates at night only from class 2.
        room.nightAirChange = Num(p, room.nightClass == 3 ? 7 : 6, ps);
    } else {
        // The file's own lines with the minimum air change and the default night air changes.
        if (room.buildingKind == 2) {
            room.dailyGains = 144;
            room.useFrom = 7, room.useTo = 18;
        }
        // With the day air change equal to the base value, the increased day ventilation in
        // Simulate has no effect.
        room.dayAirChange = room.baseAirChange;
        room.nightAirChange = room.nightClass == 3 ? 5.0 : room.nightClass == 2 ? 2.0 : room.baseAirChange;
    }
    const QStringList cool = FileLines(folder, QStringLiteral("khlqiv.ein"), false);
    // This file has no heading: its first line already holds the data. Unless the first column is
    // 1, coolingPower keeps its default.
    if (!cool.isEmpty() && !cool.front().trimmed().isEmpty()) {
        const QStringList c = cool.front().split(QLatin1Char(';'));
        if (Int(c, 0, QStringLiteral("khlqiv.ein")) == 1)
            room.coolingPower = Num(c, 1, QStringLiteral("khlqiv.ein"));
    }
    return room;
}

// Reads the format that ClimateBytes writes. Numbers need a decimal point here; a line with "12,5"
// is skipped like the column line, and the count check at the end then rejects the file.
TClimate ReadClimate(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw ESimError(QStringLiteral("Die Klimadatei \"%1\" fehlt.").arg(QDir::toNativeSeparators(fileName)));
    TClimate c;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('#'))) {
            if (line.startsWith(QLatin1String("#Lage;"))) {
                const QStringList p = line.split(QLatin1Char(';'));
                c.latitude = p.value(1).toDouble();
                c.longitude = p.value(2).toDouble();
            }
            continue;
        }
        const QStringList p = line.split(QLatin1Char(';'));
        bool ok1 = false, ok2 = false, ok3 = false;
        TClimateHour h{p.value(0).toDouble(&ok1), p.value(1).toDouble(&ok2), p.value(2).toDouble(&ok3)};
        if (!ok1 || !ok2 || !ok3)
            continue;  // the column line
        c.hours.push_back(h);
    }
    // Simulate indexes the hours by hour of the year, so a gap would shift the clock and the sun
    // for the remaining hours.
    if (c.hours.size() != std::size_t(kHoursPerYear))
        throw ESimError(QStringLiteral("Die Klimadatei \"%1\" hat nicht 8760 Stundenwerte.").arg(QDir::toNativeSeparators(fileName)));
    return c;
}

// Rounds temperature to 0.1 and radiation to whole numbers, so writing and reading again may
// change values slightly.
QByteArray ClimateBytes(const TClimate& climate, const QString& comment)
{
    QByteArray out;
    // The space after "#" also keeps a comment line that begins with "Lage;" from being read back
    // as the location line.
    for (const QString& line : comment.split(QLatin1Char('\n')))
        out += "# " + line.toUtf8() + "\n";
    out += "#Lage;" + QByteArray::number(climate.latitude, 'f', 4) + ";" + QByteArray::number(climate.longitude, 'f', 4) + "\n";
    out += "t;B;D\n";
    for (const TClimateHour& h : climate.hours)
        out += QByteArray::number(h.t, 'f', 1) + ";" + QByteArray::number(h.B, 'f', 0) + ";" +
               QByteArray::number(h.D, 'f', 0) + "\n";
    return out;
}

// A missing file, an unknown key or an unreadable number is no error here; the value just stays at
// its default. Simulate decides which values the given room needs and throws for those that are
// unset.
TBoundary ReadBoundary(const QString& fileName)
{
    TBoundary b;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return b;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')) || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        value.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (!ok)
            continue;
        if (key.compare(QLatin1String("SonnenschutzAb"), Qt::CaseInsensitive) == 0)
            b.sunProtectionAbove = v;
        else if (key.compare(QLatin1String("TagluftwechselAb"), Qt::CaseInsensitive) == 0)
            b.dayVentilationAbove = v;
        else if (key.compare(QLatin1String("NachtVon"), Qt::CaseInsensitive) == 0)
            b.nightFrom = int(v);
        else if (key.compare(QLatin1String("NachtBis"), Qt::CaseInsensitive) == 0)
            b.nightTo = int(v);
    }
    return b;
}

// Returns altitude and azimuth in degrees, azimuth 0 at south, negative in the morning and
// positive in the afternoon. SurfaceIrradiance subtracts the surface azimuth, which therefore has
// to use the same convention.
TSunPosition SunPosition(int hourOfYear, double latitude, double longitude)
{
    // Middle of the hour in CET (UTC + 1).
    const int day = hourOfYear / 24;
    const double clock = hourOfYear % 24 + 0.5;
    // Angle of the year in radians, with day counted from 0. The two series below take it to give
    // the declination in radians and the equation of time in minutes.
    const double gamma = 2 * kPi / 365.0 * (day + (clock - 12) / 24.0);
    const double decl = 0.006918 - 0.399912 * std::cos(gamma) + 0.070257 * std::sin(gamma) -
                        0.006758 * std::cos(2 * gamma) + 0.000907 * std::sin(2 * gamma) -
                        0.002697 * std::cos(3 * gamma) + 0.00148 * std::sin(3 * gamma);
    const double eqTime = 229.18 * (0.000075 + 0.001868 * std::cos(gamma) - 0.032077 * std::sin(gamma) -
                                    0.014615 * std::cos(2 * gamma) - 0.040849 * std::sin(2 * gamma));
    // The sun needs 4 minutes per degree of longitude, and CET belongs to 15° east. At longitude 9
    // the correction is 36 - 60 = -24 minutes.
    const double solarTime = clock * 60 + eqTime + 4 * longitude - 60;  // minutes
    // 4 minutes are one degree, so solar noon at 720 minutes gives 180 - 180 = 0 and the morning
    // is negative.
    const double hourAngle = Rad(solarTime / 4 - 180);
    const double phi = Rad(latitude);
    const double sinAlt = std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::cos(hourAngle);
    const double alt = std::asin(std::clamp(sinAlt, -1.0, 1.0));
    double az = 0;
    const double cosAlt = std::cos(alt);
    // With the sun at the zenith the azimuth is undefined and the quotient would divide by zero;
    // it then stays 0. The clamps keep rounding errors out of asin and acos, which would return
    // NaN.
    if (cosAlt > 1e-9) {
        const double cosAz = (std::sin(alt) * std::sin(phi) - std::sin(decl)) / (cosAlt * std::cos(phi));
        az = std::acos(std::clamp(cosAz, -1.0, 1.0));
        if (hourAngle < 0)
            az = -az;  // morning: east of south
    }
    return {Deg(alt), Deg(az)};
}

// Total radiation on a tilted surface; tilt 0 faces up, 90 is vertical. B is the direct part on
// the horizontal, hence the division by the sine of the altitude. For a vertical surface with B =
// 300, D = 100 and albedo 0.2, the sky adds 100 / 2 = 50 and the ground 0.2 * 400 / 2 = 40.
double SurfaceIrradiance(const TClimateHour& hour, const TSunPosition& sun, const TSurface& surface)
{
    const double beta = Rad(surface.tilt);
    double direct = 0;
    if (sun.altitude > 0.5 && hour.B > 0) {
        const double alt = Rad(sun.altitude);
        const double cosInc = std::sin(alt) * std::cos(beta) +
                              std::cos(alt) * std::sin(beta) * std::cos(Rad(sun.azimuth - surface.azimuth));
        // A negative cosine means the sun is behind the surface. The lower bound of 0.05 keeps a
        // very low sun from blowing up the quotient.
        if (cosInc > 0)
            direct = hour.B * cosInc / std::max(std::sin(alt), 0.05);
        if (surface.shading.on) {
            double rel = sun.azimuth - surface.azimuth;
            while (rel > 180) rel -= 360;
            while (rel < -180) rel += 360;
            const bool inAzi = rel >= surface.shading.aziStart && rel <= surface.shading.aziEnd;
            const bool inAlt = sun.altitude >= surface.shading.hoStart && sun.altitude <= surface.shading.hoEnd;
            // Shading removes only the direct part; diffuse and ground-reflected radiation still
            // arrive.
            if (surface.shading.orCondition ? (inAzi || inAlt) : (inAzi && inAlt))
                direct = 0;
        }
    }
    const double diffuse = hour.D * (1 + std::cos(beta)) / 2;
    const double ground = surface.albedo * (hour.B + hour.D) * (1 - std::cos(beta)) / 2;
    return direct + diffuse + ground;
}

namespace {

// Contribution of one surface's opaque part, which Simulate adds up over the room.
struct TSurfaceThermal {
    double H = 0;        // W/K to its boundary temperature
    bool toAnnualMean = false;
    double C = 0;        // J/K
    double kappaA2 = 0;  // Σ A κ²
};

// Derives conductance and usable heat capacity from the layer sequence. A wall kind outside 1 to 4
// counts as interior: H stays 0 and the surface only contributes mass.
TSurfaceThermal Thermal(const TRoomInput& room, const TSurface& s, double opaqueArea)
{
    TSurfaceThermal t;
    const std::vector<TLayer>& layers = room.layerLines[std::size_t(s.layerLine - 1)];
    double R = 0, total = 0;
    for (const TLayer& l : layers) {
        R += l.d / room.materials[std::size_t(l.material - 1)].lambda;
        total += l.d;
    }
    const bool outdoor = s.wallKind == 1 || s.wallKind == 4;
    const bool ground = s.wallKind == 2;
    const bool unheated = s.wallKind == 3;
    if (outdoor || ground || unheated) {
        const double Rse = outdoor ? kRseOutdoor : ground ? 0.0 : kRsi;
        t.H = opaqueArea / (kRsi + R + Rse);
        t.toAnnualMean = !outdoor;
    }
    // The room side is the last layer; an interior surface lends the room half its thickness.
    double depth = std::min(kMassDepth, outdoor || ground || unheated ? total : total / 2);
    double kappa = 0;
    for (auto it = layers.rbegin(); it != layers.rend() && depth > 1e-9; ++it) {
        const TMaterial& m = room.materials[std::size_t(it->material - 1)];
        if (outdoor && m.lambda < 0.1)
            break;  // insulation cuts the mass off from the outside part
        const double d = std::min(depth, it->d);
        kappa += m.rho * m.cp * d;
        depth -= d;
    }
    t.C = kappa * opaqueArea;
    t.kappaA2 = opaqueArea * kappa * kappa;
    return t;
}

}  // namespace

// Expects room and climate as the readers deliver them. The loop carries the mass and air
// temperature forward, so the hours must be run in order.
TResult Simulate(const TRoomInput& room, const TClimate& climate, const TBoundary& boundary)
{
    // The same condition sets TGlass::protection below, which is why the threshold can be
    // dereferenced in the hourly loop. The two checks that follow do the same for the day and
    // night ventilation values; change a condition here and its use there together.
    const bool anySunProtection = std::any_of(room.windowTypes.begin(), room.windowTypes.end(),
                                              [](const TWindowType& w) { return w.sunProtection && w.Fc < 1; });
    if (anySunProtection && !boundary.sunProtectionAbove)
        throw ESimError(QStringLiteral("Randbedingung \"SonnenschutzAb\" (Bestrahlungsstärke, ab der der Sonnenschutz "
                                       "aktiviert wird) fehlt in \"randbedingungen.ini\"; sie ist DIN 4108-2 zu entnehmen."));
    if (room.increasedDay && !boundary.dayVentilationAbove)
        throw ESimError(QStringLiteral("Randbedingung \"TagluftwechselAb\" (Raumtemperatur, ab der der erhöhte "
                                       "Tagluftwechsel angesetzt wird) fehlt in \"randbedingungen.ini\"; sie ist DIN "
                                       "4108-2 zu entnehmen."));
    if (room.nightClass >= 2 && (!boundary.nightFrom || !boundary.nightTo))
        throw ESimError(QStringLiteral("Randbedingung \"NachtVon\"/\"NachtBis\" (Stunden der Nachtlüftung) fehlt in "
                                       "\"randbedingungen.ini\"; sie ist DIN 4108-2 zu entnehmen."));

    const double annualMean = climate.AnnualMean();
    double Hout = 0, Hmean = 0, Cm = 0, kappaA2 = 0, At = 0, Hw = 0;
    struct TGlass {
        // Points into room.surfaces, which stays unchanged for the whole run.
        const TSurface* surface;
        double area;  // glazed area, m²
        double g, Fc;
        bool protection;
    };
    std::vector<TGlass> glass;
    for (const TSurface& s : room.surfaces) {
        double windows = 0;
        if (s.windowLine > 0)
            for (const TWindowEntry& e : room.windowLines[std::size_t(s.windowLine - 1)]) {
                const TWindowType& w = room.windowTypes[std::size_t(e.type - 1)];
                windows += e.area;
                Hw += e.area * ((1 - e.frame) * w.Ug + e.frame * w.Uf);
                glass.push_back({&s, e.area * (1 - e.frame), w.g, w.Fc, w.sunProtection && w.Fc < 1});
            }
        // Windows larger than their surface leave an opaque area of 0 instead of a negative
        // conductance.
        const double opaque = std::max(0.0, s.area - windows);
        const TSurfaceThermal t = Thermal(room, s, opaque);
        (t.toAnnualMean ? Hmean : Hout) += t.H;
        Cm += t.C;
        kappaA2 += t.kappaA2;
        At += s.area;
    }
    At = std::max(At, 1.0);
    // Without any mass the network still needs a node: the air's own heat capacity.
    Cm = std::max(Cm, 1200.0 * room.netVolume);
    // Effective mass area: 10 m² with κ = 100000 J/(m²K) and 10 m² without mass give Cm = 1e6 and
    // Σ A κ² = 1e11, so 1e12 / 1e11 = 10 m². The cap at At keeps the gain shares Am / At at or
    // below 1, also when Cm was raised above.
    const double Am = kappaA2 > 0 ? std::min(At, Cm * Cm / kappaA2) : At;
    const double His = kHis * At;
    const double Hms = kHms * Am;
    // The unheated and ground surfaces act on the mass node like the outdoor opaque surfaces,
    // each against its own temperature.
    const double Hem = Hout + Hmean;

    TResult res;
    res.operative.resize(kHoursPerYear);
    res.air.resize(kHoursPerYear);
    res.cumulative.resize(kHoursPerYear);
    std::array<double, 6> cum{};
    // Mass and air start at the outdoor temperature of the first hour, so the first results still
    // depend on this choice.
    double thetaM = climate.hours.front().t;
    double thetaAirPrev = thetaM;
    const double useHours = std::max(1.0, room.useTo - room.useFrom);
    const bool nwg = room.buildingKind == 2;

    for (int h = 0; h < kHoursPerYear; ++h) {
        const TClimateHour& c = climate.hours[std::size_t(h)];
        const int clock = h % 24;
        const bool inUseWindow = clock >= room.useFrom && clock < room.useTo && (!nwg || IsWeekday(h / 24));
        // Spreads the daily gains per m² evenly over the hours of use. With 144 Wh/m², 20 m² and
        // use from 7 to 18, hours 7 to 17 get 144 * 20 / 11 = 262 W each.
        const double phiInt = inUseWindow ? room.dailyGains * room.floorArea / useHours : 0.0;

        const TSunPosition sun = SunPosition(h, climate.latitude, climate.longitude);
        double phiSol = 0;
        for (const TGlass& g : glass) {
            const double I = SurfaceIrradiance(c, sun, *g.surface);
            // The threshold is compared with the total radiation on the window's surface, not with
            // the direct part alone.
            const double fc = g.protection && I > *boundary.sunProtectionAbove ? g.Fc : 1.0;
            phiSol += I * g.area * g.g * fc;
        }

        double n = room.baseAirChange;
        // A window such as 23 to 6 runs past midnight and needs "or"; one such as 1 to 5 needs
        // "and". The end hour itself is excluded.
        const bool night = room.nightClass >= 2 && (*boundary.nightFrom > *boundary.nightTo
                                                        ? (clock >= *boundary.nightFrom || clock < *boundary.nightTo)
                                                        : (clock >= *boundary.nightFrom && clock < *boundary.nightTo));
        // Ventilation is raised only when outdoor air is cooler than the room. The air temperature
        // of the previous hour decides, since this hour's depends on the air change being chosen.
        if (night && thetaAirPrev > c.t)
            n = std::max(n, room.nightAirChange);
        else if (room.increasedDay && inUseWindow && thetaAirPrev > *boundary.dayVentilationAbove && thetaAirPrev > c.t)
            n = std::max(n, room.dayAirChange);
        // With 2 air changes and 50 m³ this is 34 W/K. The lower bound keeps the divisions by Hve
        // valid at an air change of 0.
        const double Hve = std::max(kAirCapacity * n * room.netVolume, 1e-6);

        // One Crank–Nicolson step of the network with a heat flow phiHC into the air node.
        const double Htr1 = 1.0 / (1.0 / Hve + 1.0 / His);
        const double Htr2 = Htr1 + Hw;
        const double Htr3 = 1.0 / (1.0 / Htr2 + 1.0 / Hms);
        const double thetaSup = c.t;
        // Boundary of the mass node: outdoor and annual-mean surfaces lumped by their conductances.
        const double thetaEm = Hem > 0 ? (Hout * c.t + Hmean * annualMean) / Hem : c.t;
        // Starts from thetaM but does not change it, so it can be run several times for the same
        // hour with different heat flows. Negative phiHC cools.
        auto step = [&](double phiHC, double& air, double& op, double& mass) {
            const double phiIa = 0.5 * phiInt + phiHC;
            // Half of the internal gains goes to the air; the other half and the solar gains are
            // split between mass and surface node. The surface share is held at 0 or above when
            // large windows would push it negative.
            const double phiM = Am / At * (0.5 * phiInt + phiSol);
            const double phiSt = std::max(0.0, 1 - Am / At - Hw / (kHms * At)) * (0.5 * phiInt + phiSol);
            const double phiMtot =
                phiM + Hem * thetaEm + Htr3 * (phiSt + Hw * c.t + Htr1 * (phiIa / Hve + thetaSup)) / Htr2;
            // Converts J/K to Wh/K, which fits the time step of one hour.
            const double cm = Cm / 3600.0;
            const double tm = (thetaM * (cm - 0.5 * (Htr3 + Hem)) + phiMtot) / (cm + 0.5 * (Htr3 + Hem));
            // Surface and air use the mean mass temperature of the hour, while the end value is
            // what the next hour starts from.
            const double tmMean = 0.5 * (tm + thetaM);
            const double ts = (Hms * tmMean + phiSt + Hw * c.t + Htr1 * (thetaSup + phiIa / Hve)) / (Hms + Hw + Htr1);
            air = (His * ts + Hve * thetaSup + phiIa) / (His + Hve);
            op = 0.3 * air + 0.7 * ts;
            mass = tm;
        };
        double air = 0, op = 0, mass = 0;
        step(0, air, op, mass);
        if (room.coolingPower && *room.coolingPower > 0) {
            const double limit = room.limits[std::size_t(room.region - 1)];
            if (air > limit) {
                // The air temperature is linear in the cooling flow: the flow that holds the
                // limit, at most the available power.
                double air10 = 0, op10 = 0, mass10 = 0;
                step(-10.0, air10, op10, mass10);
                // If the air is at 28 °C with limit 26 and a 10 W trial lowers it to 27.95, the
                // need is 10 * 2 / 0.05 = 400 W. With 0.3 kW available, 300 W are applied and the
                // air stays above the limit.
                const double need = 10.0 * (air - limit) / std::max(air - air10, 1e-12);
                step(-std::min(need, *room.coolingPower * 1000.0), air, op, mass);
            }
        }
        // Only here does the state move on, after the trial steps are done.
        thetaM = mass;
        thetaAirPrev = air;
        res.air[std::size_t(h)] = air;
        res.operative[std::size_t(h)] = op;
        const int side = IsUseHour(h) ? 0 : 1;
        // Degree hours are kept for all three region limits at once: slot 2k for use hours and 2k
        // + 1 for the others. Region B (k = 1) has slots 2 and 3.
        for (int k = 0; k < 3; ++k)
            cum[std::size_t(2 * k + side)] += std::max(0.0, op - room.limits[std::size_t(k)]);
        // Stores the running totals, so the last entry holds the sums for the year.
        res.cumulative[std::size_t(h)] = cum;
    }
    const int k = room.region - 1;
    // Non-residential buildings are judged by their use hours only, residential ones by the whole
    // year.
    res.existing = nwg ? cum[std::size_t(2 * k)] : cum[std::size_t(2 * k)] + cum[std::size_t(2 * k + 1)];
    res.allowed = room.maxDegreeHours[nwg ? 1 : 0];
    return res;
}

namespace {

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an earlier result file intact.
void Save(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QSaveFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw ESimError(QStringLiteral("Die Ergebnisdatei \"%1\" konnte nicht geschrieben werden.").arg(name));
}

QByteArray Fixed(double v, int decimals) { return QByteArray::number(v, 'f', decimals); }

}  // namespace

// Needs a result with kHoursPerYear entries, as Simulate returns it, and a region from 1 to 3 for
// the letter and the limit.
void WriteResults(const QString& folder, const TRoomInput& room, const TResult& result, const QString& date)
{
    const char* regions = "ABC";
    const double limit = room.limits[std::size_t(room.region - 1)];
    double maxOp = -1e9;
    for (double t : result.operative)
        maxOp = std::max(maxOp, t);
    QStringList lines;
    lines << QString::fromLatin1(kRichtwertText)
          << QStringLiteral("Raumsimulation XVZ (stündliches Einzonenmodell EN ISO 13790)")
          << QStringLiteral("Datum\t%1").arg(date)
          << QStringLiteral("Sommerklimaregion\t%1").arg(QLatin1Char(regions[room.region - 1]))
          << QStringLiteral("Gebäudeart\t%1").arg(room.buildingKind == 2 ? QStringLiteral("Nichtwohngebäude")
                                                                        : QStringLiteral("Wohngebäude"))
          << QStringLiteral("Bezugstemperatur\t%1").arg(limit, 0, 'f', 1)
          << QStringLiteral("Nettogrundfläche\t%1").arg(room.floorArea, 0, 'f', 1)
          << QStringLiteral("Nettovolumen\t%1").arg(room.netVolume, 0, 'f', 1)
          << QStringLiteral("Flächen\t%1").arg(room.surfaces.size())
          << QStringLiteral("max. operative Temperatur\t%1").arg(maxOp, 0, 'f', 2)
          << QStringLiteral("Stunden\t%1").arg(kHoursPerYear)
          << QString()
          << QStringLiteral("vorhandene Übertemperaturgradstunden\t%1").arg(result.existing, 0, 'f', 1)
          << QStringLiteral("zulässige Übertemperaturgradstunden\t%1").arg(result.allowed, 0, 'f', 0);
    Save(folder, QStringLiteral("swserg.txt"), EncodeWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

    QByteArray g1 = "Tag;Raumtemperatur\r\n";
    // Columns c1 to c6 follow the slots of the cumulative array: use hours and other hours for
    // region A, then B, then C.
    QByteArray g2 = "Tag;c1;c2;c3;c4;c5;c6\r\n";
    g1.reserve(kHoursPerYear * 20);
    g2.reserve(kHoursPerYear * 60);
    for (int h = 0; h < kHoursPerYear; ++h) {
        // Time in days from the start of the year: hour 36 is written as 1.500.
        const QByteArray day = Fixed(h / 24.0, 3);
        g1 += day + ";" + Fixed(result.operative[std::size_t(h)], 2) + "\r\n";
        g2 += day;
        for (double v : result.cumulative[std::size_t(h)])
            g2 += ";" + Fixed(v, 1);
        g2 += "\r\n";
    }
    Save(folder, QStringLiteral("grafik1.csv"), g1);
    Save(folder, QStringLiteral("grafik2.csv"), g2);
}

}  // namespace sim
