// The room simulation program's model: the degree-hour accumulator and the calendar, a physical
// sanity check, its boundary thresholds, and that the same input gives the same bytes.

#include "sim/Raumsimulation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

TEST(Raumsimulation, DegreeHoursAndTheUseCalendar)
{
    EXPECT_DOUBLE_EQ(sim::DegreeHours({24, 25, 25.5, 27, 30}, 25), 7.5);
    int weekdays = 0, useHours = 0;
    for (int d = 0; d < 365; ++d)
        weekdays += sim::IsWeekday(d) ? 1 : 0;
    for (int h = 0; h < sim::kHoursPerYear; ++h)
        useHours += sim::IsUseHour(h) ? 1 : 0;
    EXPECT_EQ(weekdays, 261);
    EXPECT_EQ(useHours, 2871);
    // Monday 7:00 to 18:00 only.
    EXPECT_FALSE(sim::IsUseHour(6));
    EXPECT_TRUE(sim::IsUseHour(7));
    EXPECT_TRUE(sim::IsUseHour(17));
    EXPECT_FALSE(sim::IsUseHour(18));
    EXPECT_FALSE(sim::IsUseHour(5 * 24 + 10));  // Saturday
}

// A closed box without windows and gains (test data): one outer wall, a heavy floor.
sim::TRoomInput Box(int buildingKind)
{
    sim::TRoomInput r;
    r.region = 2;
    r.buildingKind = buildingKind;
    r.netVolume = 50;
    r.floorArea = 20;
    r.dailyGains = 0;
    r.materials = {{0.87, 1000, 1800}, {2.3, 1000, 2400}};
    r.layerLines = {{{1, 0.015}, {2, 0.2}}};
    sim::TSurface wall;
    wall.layerLine = 1, wall.wallKind = 1, wall.area = 12;
    sim::TSurface floor = wall;
    floor.wallKind = -1, floor.area = 20, floor.tilt = 0;
    r.surfaces = {wall, floor};
    return r;
}

sim::TClimate Constant(double t)
{
    sim::TClimate c;
    c.hours.assign(sim::kHoursPerYear, {t, 0, 0});
    return c;
}

TEST(Raumsimulation, ConstantClimateGivesTheDegreeHoursOfTheCalendar)
{
    // 28 °C all year against 26 °C: 2 K in each of the 2 871 use hours, 2 K in all 8 760 hours.
    const sim::TResult nwg = sim::Simulate(Box(2), Constant(28), {});
    EXPECT_NEAR(nwg.existing, 5742, 1e-6);
    EXPECT_DOUBLE_EQ(nwg.allowed, 500);
    const sim::TResult wg = sim::Simulate(Box(1), Constant(28), {});
    EXPECT_NEAR(wg.existing, 17520, 1e-6);
    EXPECT_DOUBLE_EQ(wg.allowed, 1200);
    // Limit 25 °C: 3 K per hour, inside and outside the use time.
    EXPECT_NEAR(wg.cumulative.back()[0], 3 * 2871, 1e-6);
    EXPECT_NEAR(wg.cumulative.back()[1], 3 * (8760 - 2871), 1e-6);
}

TEST(Raumsimulation, ABoxWithoutGainsFollowsTheOutdoorTemperature)
{
    // A step from 20 to 30 °C after ten days. The time constant of the box is C / H: the mass
    // (10 cm of concrete of wall and floor, about 7,7 MJ/K) against the wall and the ventilation
    // (about 52 W/K), some 40 hours. The room lags behind the step and is within 0,05 K of it
    // after 60 days.
    sim::TClimate c = Constant(20);
    for (int h = 240; h < sim::kHoursPerYear; ++h)
        c.hours[std::size_t(h)].t = 30;
    sim::TRoomInput box = Box(1);
    box.baseAirChange = 0.5;
    const sim::TResult r = sim::Simulate(box, c, {});
    EXPECT_NEAR(r.operative[239], 20, 1e-6);
    EXPECT_LT(r.operative[250], 28);
    EXPECT_GT(r.operative[250], 20);
    EXPECT_NEAR(r.operative[240 + 60 * 24], 30, 0.05);
    for (int h = 241; h < 400; ++h)
        EXPECT_GE(r.operative[std::size_t(h)], r.operative[std::size_t(h - 1)] - 1e-9) << h;
}

TEST(Raumsimulation, SunPositionAtNoonInSummer)
{
    // 21 June at solar noon in Potsdam (52,4° N): altitude 90 − 52,4 + 23,44 ≈ 61 °, due south.
    const int h = (31 + 28 + 31 + 30 + 31 + 20) * 24 + 12;  // the hour 12:00–13:00 CET
    const sim::TSunPosition s = sim::SunPosition(h, 52.4, 13.07);
    EXPECT_NEAR(s.altitude, 61.0, 1.0);
    EXPECT_NEAR(s.azimuth, 0, 15);
    const sim::TSunPosition night = sim::SunPosition(h + 12, 52.4, 13.07);
    EXPECT_LT(night.altitude, 0);
}

TEST(Raumsimulation, MissingThresholdsStopTheRoomsThatNeedThem)
{
    sim::TRoomInput r = Box(1);
    r.windowTypes = {{1.1, 1.3, 0.6, 0.25, true}};
    r.windowLines = {{{1, 2, 0.3}}};
    r.surfaces[0].windowLine = 1;
    EXPECT_THROW(sim::Simulate(r, Constant(20), {}), sim::ESimError);
    sim::TBoundary b;
    b.sunProtectionAbove = 1;  // test value
    EXPECT_NO_THROW(sim::Simulate(r, Constant(20), b));
    r.nightClass = 2;
    EXPECT_THROW(sim::Simulate(r, Constant(20), b), sim::ESimError);
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Raumsimulation, TheSampleRoomRunsAndGivesTheSameBytesTwice)
{
    const QString fixture = Q(TRV_FIXTURE_DIR "sows/wohnraum/");
    const sim::TClimate climate = sim::ReadClimate(Q(TRV_SOURCE_DIR "resources/XVZ/klima_B.csv"));
    QByteArray first[3];
    for (int run = 0; run < 2; ++run) {
        QTemporaryDir dir;
        for (const QString& name : QDir(fixture).entryList(QDir::Files))
            QFile::copy(fixture + name, dir.filePath(name));
        const sim::TRoomInput room = sim::ReadRoomInput(dir.path());
        EXPECT_EQ(room.surfaces.size(), 4u);
        const sim::TResult r = sim::Simulate(room, climate, {});
        sim::WriteResults(dir.path(), room, r, Q("010726"));
        const QString names[] = {Q("swserg.txt"), Q("grafik1.csv"), Q("grafik2.csv")};
        for (int i = 0; i < 3; ++i) {
            const QByteArray bytes = Read(dir.filePath(names[i]));
            if (run == 0)
                first[i] = bytes;
            else
                EXPECT_EQ(bytes, first[i]) << names[i].toStdString();
        }
        const QList<QByteArray> lines = first[0].split('\n');
        ASSERT_GE(lines.size(), 14);
        EXPECT_EQ(lines[0], QByteArray(sim::kRichtwertText) + "\r");
        EXPECT_TRUE(lines[12].contains('\t'));
        EXPECT_EQ(lines[13], "zul\xe4ssige \xdc" "bertemperaturgradstunden\t1200\r");
        EXPECT_GT(r.existing, 0);
        // A summer's room in region B stays within plausible bounds.
        double hi = -100;
        for (double t : r.operative)
            hi = std::max(hi, t);
        EXPECT_GT(hi, 24);
        EXPECT_LT(hi, 45);
    }
    EXPECT_EQ(first[1].count('\n'), 8761);
}

}  // namespace
