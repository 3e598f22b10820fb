// The simplified summer proof of a room: the worked cases and the boundaries of its rules, with
// test figures of the fixture (the shipped file has none).

#include "results/Sommer.h"

#include "platform/os/Errors.h"

#include <gtest/gtest.h>

namespace {

#define Q(text) QStringLiteral(text)

const TSommerKennwerte& Beispiele()
{
    static const TSommerKennwerte k = TSommerKennwerte::Load(Q(TRV_FIXTURE_DIR "sommer/SoWS-beispiele.adb"));
    return k;
}

TSommerFenster Fenster(double aw, double g, double fc, double neigung, int ausrichtung)
{
    return {aw, g, fc, neigung, ausrichtung};
}

TSommerRaum Raum(bool wg, int region, int bauart, int nacht, double flaeche, std::vector<TSommerFenster> fenster,
                 bool kuehlung = false)
{
    TSommerRaum r;
    r.Wohngebaeude = wg, r.Klimaregion = region, r.Bauteiltyp = bauart, r.NLuft2 = nacht, r.Flaeche = flaeche;
    r.Fenster = std::move(fenster);
    r.bPassiveCooling = kuehlung;
    return r;
}

TEST(Sommer, WorkedCasesAndBoundaries)
{
    const TSommerFenster sued = Fenster(4, 0.6, 1, 90, 1);
    struct Case {
        const char* name;
        TSommerRaum raum;
        double svorh, smax;
        bool erfuellt;
    };
    const Case cases[] = {
        {"S-1 south window", Raum(true, 1, 2, 0, 20, {sued}), 0.120, 0.0938, false},
        {"S-1 with Fc 0,25", Raum(true, 1, 2, 0, 20, {Fenster(4, 0.6, 0.25, 90, 1)}), 0.030, 0.0938, true},
        {"S-1 with sun-protection glazing", Raum(true, 1, 2, 0, 20, {Fenster(4, 0.4, 1, 90, 1)}), 0.080, 0.1238, true},
        {"g 0,4001 counts as sun-protection glazing", Raum(true, 1, 2, 0, 20, {Fenster(4, 0.4001, 1, 90, 1)}),
         0.08002, 0.1238, true},
        {"g 0,401 does not", Raum(true, 1, 2, 0, 20, {Fenster(4, 0.401, 1, 90, 1)}), 0.0802, 0.0938, true},
        {"S-2 non-residential", Raum(false, 2, 3, 2, 30, {Fenster(6, 0.5, 0.5, 90, 1), Fenster(3, 0.5, 1, 90, 8)}),
         0.100, 0.186833, true},
        {"S-3 roof window and passive cooling",
         Raum(true, 3, 1, 1, 15, {Fenster(2, 0.4, 1, 30, 1), Fenster(3, 0.6, 0.9, 90, 5)}, true), 0.161333, 0.079,
         false},
        // A north roof window at 45° counts only for the tilt: S4 = −0,035, no S5.
        {"north roof window at 45°", Raum(true, 1, 2, 0, 20, {Fenster(4, 0.6, 1, 45, 8)}), 0.120, 0.0588, false},
        {"tilt exactly 60° counts for the tilt", Raum(true, 1, 2, 0, 20, {Fenster(4, 0.6, 1, 60, 8)}), 0.120, 0.0588,
         false},
        {"north wall above 60°", Raum(true, 1, 2, 0, 20, {Fenster(4, 0.6, 1, 61, 8)}), 0.120, 0.1938, true},
        {"no region: S1 left out", Raum(true, 0, 2, 0, 20, {sued}), 0.120, 0.0138, false},
        {"no floor area", Raum(true, 1, 2, 0, 0, {sued}), 0, 0.080, true},
        {"no windows", Raum(true, 1, 2, 0, 20, {}), 0, 0.140, true},
    };
    for (const Case& c : cases) {
        const TSommerErgebnis e = CalcSommer(c.raum, Beispiele());
        EXPECT_NEAR(e.Svorh, c.svorh, 1e-5) << c.name;
        EXPECT_NEAR(e.Smax, c.smax, 1e-5) << c.name;
        EXPECT_EQ(e.Erfuellt(), c.erfuellt) << c.name;
    }
    // Equal values prove the room.
    EXPECT_TRUE((TSommerErgebnis{0.0938, 0.0938}.Erfuellt()));
}

TEST(Sommer, ValuesOutsideTheTablesAreRefused)
{
    for (const auto& [region, nacht] : {std::pair{4, 0}, {-1, 0}, {1, 3}, {2, -1}}) {
        try {
            CalcSommer(Raum(true, region, 2, nacht, 20, {}), Beispiele());
            ADD_FAILURE() << region << " " << nacht;
        } catch (const EGUIException& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Klimaregion bzw. Nachtlüftung ungültig."));
        }
    }
    EXPECT_THROW(CalcSommer(Raum(true, 1, 0, 0, 20, {}), Beispiele()), EGUIException);
}

TEST(Sommer, AMissingFigureStopsWithItsName)
{
    // The fixture has no base value for region A, heavy, without increased night ventilation.
    try {
        CalcSommer(Raum(true, 1, 3, 0, 20, {}), Beispiele());
        ADD_FAILURE();
    } catch (const EGUIException& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Für den Nachweis des sommerlichen Wärmeschutzes fehlt der Kennwert "
                                                 "S1 (Wohngebäude, Klimaregion A, keine erhöhte Nachtlüftung, schwere Bauart) der "
                                                 "DIN 4108-2 (SoWS.adb)."));
    }
    // The shipped file has no figures at all: even a room without windows and region needs S2.
    const TSommerKennwerte shipped = TSommerKennwerte::Load(Q(TRV_SOURCE_RESOURCE_DIR "SoWS.adb"));
    EXPECT_THROW(CalcSommer(Raum(true, 0, 2, 0, 20, {}), shipped), EGUIException);
    // Without a floor area and windows nothing is needed.
    EXPECT_EQ(CalcSommer(Raum(true, 0, 2, 0, 0, {}), shipped).Smax, 0.0);
}

}  // namespace
