// The checks of a variant's systems before the kernel calculation, each case a small systems
// fixture: which row fails with which text, what only warns, and the kernel-code translations.

#include "calc/Vorpruefung.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <gtest/gtest.h>

namespace {

#define U(text) QString::fromUtf8(text)

// ID, Typ, Funktion, SubTyp, SBNr, UID, UDeckung, Zone, EEH1ID, name.
TAnlagenZeile Row(int id, int typ, int funktion, int subTyp, int sbnr = 0, int uid = 0, int deckung = 0, int zone = 0,
                  int eeh1 = 0, const char* name = "A")
{
    TAnlagenZeile r;
    r.ID = id, r.Typ = typ, r.Funktion = funktion, r.SubTyp = subTyp, r.SBNr = sbnr, r.UID = uid;
    r.UDeckung = deckung, r.Zone = zone, r.EEH[0] = eeh1, r.Bezeichnung = U(name);
    return r;
}

struct TErgebnis {
    QString failure;
    QStringList warnings;
};

TErgebnis Check(const TVorpruefungEingabe& in)
{
    TErgebnis e;
    SetMOutSink([&](int level, const QString& line) {
        if (level == moWarning)
            e.warnings << line;
    });
    try {
        PruefeAnlagen(in);
    } catch (const ECalcException& x) {
        e.failure = x.Message();
    }
    SetMOutSink(nullptr);
    return e;
}

// A ventilation unit 10 of the given kind, its circuit 11 and emitter 12 into zone 1, and
// heating emissions covering it with the shares.
TVorpruefungEingabe Lueftung(bool wohnbau, int unitKind, int airConditioning, int ventilationType,
                             std::vector<int> heatShares = {}, std::vector<int> coldShares = {})
{
    TVorpruefungEingabe in;
    in.Wohnbau = wohnbau;
    in.Zonen.push_back({1, U("Büro"), airConditioning, ventilationType});
    in.Anlagen.push_back(Row(10, 2, 2, unitKind, 0, 0, 0, 0, 0, "L1"));
    in.Anlagen.push_back(Row(11, 2, 1, 1, 0, 0, 0, 0, 10, "LK"));
    in.Anlagen.push_back(Row(12, 2, 3, 2, 11, 0, 0, 1));
    int id = 20;
    for (int share : heatShares)
        in.Anlagen.push_back(Row(id++, 3, 3, 8, 90, 10, share));
    for (int share : coldShares)
        in.Anlagen.push_back(Row(id++, 4, 3, 1, 91, 10, share));
    // The circuits of those emissions.
    in.Anlagen.push_back(Row(90, 3, 1, 1, 0, 0, 0, 0, 0, "HK"));
    in.Anlagen.push_back(Row(91, 4, 1, 1, 0, 0, 0, 0, 0, "KK"));
    if (coldShares.empty())
        in.Anlagen.push_back(Row(95, 4, 3, 2, 91));
    if (heatShares.empty())
        in.Anlagen.push_back(Row(96, 3, 3, 2, 90));
    return in;
}

// A generation unit 30 of the kind with generators (Typ, SubTyp) under it.
TVorpruefungEingabe Einheit(int typ, std::vector<std::pair<int, int>> generators)
{
    TVorpruefungEingabe in;
    in.Anlagen.push_back(Row(30, typ, 2, 1, 0, 0, 0, 0, 0, "E1"));
    int id = 31;
    for (auto [t, s] : generators)
        in.Anlagen.push_back(Row(id++, t, 6, s, 30, 0, 0, 0, 0, "G"));
    return in;
}

}  // namespace

TEST(Vorpruefung, EachFaultStopsAtItsRowWithItsText)
{
    const QString rlt = U("RLT-Erzeugungseinheit \"L1\": ");
    const QString wla = U("WLA-Erzeugungseinheit \"L1\": ");
    struct Case {
        const char* name;
        TVorpruefungEingabe in;
        QString failure;
    };
    TVorpruefungEingabe kombi = Einheit(3, {{3, 5}});
    TVorpruefungEingabe absorption = Einheit(4, {{4, 4}});
    absorption.Anlagen.push_back(Row(40, 3, 3, 9, 90, 30, 80));
    absorption.Anlagen.push_back(Row(90, 3, 1, 1, 0, 0, 0, 0, 0, "HK"));
    TVorpruefungEingabe ohneUebergabe;
    ohneUebergabe.Anlagen.push_back(Row(1, 3, 1, 1, 0, 0, 0, 0, 0, "Heizkreis"));
    TVorpruefungEingabe eeKreis;
    eeKreis.Anlagen.push_back(Row(1, 5, 1, 1, 0, 0, 0, 0, 0, "PV-Kreis"));
    TVorpruefungEingabe wohnzone;
    wohnzone.Wohnbau = true;
    wohnzone.Zonen.push_back({1, U("Wohnen"), 0, 1});
    TVorpruefungEingabe ohneWla = wohnzone;
    ohneWla.Zonen[0].VentilationType = 4;
    TVorpruefungEingabe anbau = ohneUebergabe;
    anbau.Anbau = true;
    TVorpruefungEingabe bio = anbau;
    bio.BioGas = bio.BioGasLiquid = true;
    const Case cases[] = {
        {"non-residential, zone without ventilation", Lueftung(false, 2, 0, 2, {100}), rlt +
             U("Es besteht eine Anbindung an die Zone \"Büro\", in der Zone ist aber keine Konditionierung über RLT "
               "ausgewählt.")},
        {"non-residential supply and exhaust", Lueftung(false, 2, 2, 1, {100}), rlt +
             U("Die RLT ist vom Typ \"Zu-/Abluftanlage\", die Zone \"Büro\" ist aber nicht als Zu-/Abluftanlage "
               "konfiguriert.")},
        {"non-residential exhaust", Lueftung(false, 5, 1, 2), rlt +
             U("Die RLT ist vom Typ \"Abluftanlage\", die Zone \"Büro\" ist aber nicht als Abluftanlage konfiguriert.")},
        {"non-residential supply", Lueftung(false, 6, 1, 2), rlt +
             U("Die RLT ist vom Typ \"Zuluftanlage\", die Zone \"Büro\" ist aber nicht als Zuluftanlage konfiguriert.")},
        {"residential, zone without ventilation", Lueftung(true, 2, 0, 4), wla +
             U("Es besteht eine Anbindung an die Zone \"Büro\", in der Zone ist aber keine Konditionierung über WLA "
               "ausgewählt.")},
        {"residential supply and exhaust", Lueftung(true, 1, 0, 0), wla +
             U("Die WLA ist vom Typ \"Zu-/Abluftanlage\", die Zone \"Büro\" ist aber nicht als Zu-/Abluftanlage "
               "konfiguriert.")},
        {"residential exhaust", Lueftung(true, 3, 0, 1), wla +
             U("Die WLA ist vom Typ \"Abluftanlage\", die Zone \"Büro\" ist aber nicht als Abluftanlage konfiguriert.")},
        {"residential supply", Lueftung(true, 4, 0, 1), wla +
             U("Die WLA ist vom Typ \"Zuluftanlage\", die Zone \"Büro\" ist aber nicht als Zuluftanlage konfiguriert.")},
        {"heating 60 % + 40 %", Lueftung(false, 2, 2, 2, {60, 40}), {}},
        {"heating 60 %", Lueftung(false, 2, 2, 2, {60}), rlt +
             U("Der Heizwärmebedarf aus Heizkreisen wird nicht zu 100% gedeckt! (Deckung derzeit 60%)")},
        {"cooling 50 %", Lueftung(false, 2, 3, 2, {100}, {50}), rlt +
             U("Der Kältebedarf aus Kältekreisen wird nicht zu 100% gedeckt! (Deckung derzeit 50%)")},
        {"circuit without emitter", ohneUebergabe, U("Kreis \"Heizkreis\": Es wurde im Kreis keine Übergabe eingegeben!")},
        {"renewables circuit without emitter", eeKreis, {}},
        {"combined solar only", kombi, U("Erzeugungseinheit \"E1\": Es wurde in der Erzeugungseinheit kein Erzeuger "
                                        "eingegeben! (Die Kombi-Solaranlage ist für die Erzeugung nicht ausreichend.)")},
        {"two heat pumps", Einheit(3, {{3, 8}, {3, 25}}), U("Erzeugungseinheit \"E1\": Es wurden in der "
                                                            "Erzeugungseinheit zwei Wärmepumpen eingegeben, dies ist "
                                                            "nicht zulässig!")},
        {"two instantaneous heaters", Einheit(1, {{1, 3}, {1, 3}}), U("Erzeugungseinheit \"E1\": Es wurden in der "
                                                                      "Erzeugungseinheit zwei elektrische "
                                                                      "TW-Durchlauferhitzer eingegeben, dies ist nicht "
                                                                      "zulässig!")},
        {"two chillers", Einheit(4, {{4, 1}, {4, 2}}), U("Erzeugungseinheit \"E1\": In einer Kälte-Erzeugungseinheit "
                                                         "kann nur ein Erzeuger eingegeben werden!")},
        {"one chiller", Einheit(4, {{4, 1}}), {}},
        {"absorption chiller at 80 %", absorption, U("Absorptions-Kältemaschine \"G\": Der Heizwärmebedarf aus "
                                                     "Heizkreisen wird nicht zu 100% gedeckt! (Deckung derzeit 80%)")},
        {"residential zone without WLA emission", wohnzone, U("Zone \"Wohnen\": Es wurde in der Technik noch keine WLA "
                                                              "angebunden (Kreis WLA, Übergabe WLA).")},
        {"residential zone with no WLA", ohneWla, {}},
        {"extension skips the systems", anbau, {}},
        {"extension still rejects both biogases", bio, U("Es wurden Bio-Gas und Bio-Flüssiggas gleichzeitig verwendet, "
                                                         "dies ist nicht zulässig.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check(c.in).failure, c.failure) << c.name;
}

TEST(Vorpruefung, DemandlessEmissionsOnlyWarn)
{
    // Cooling emissions at a unit whose zone only heats, and heating emissions at a zone without
    // heating by ventilation.
    TErgebnis cold = Check(Lueftung(false, 2, 2, 2, {100}, {30}));
    EXPECT_EQ(cold.failure, QString());
    EXPECT_EQ(cold.warnings, QStringList{U("WARNUNG: RLT-Erzeugungseinheit \"L1\": Es besteht kein Bedarf an Kälte, es "
                                           "wurden aber K-Übergaben eingegeben. (Deckung derzeit 30%)")});
    TErgebnis heat = Check(Lueftung(false, 2, 1, 2, {40}));
    EXPECT_EQ(heat.failure, QString());
    EXPECT_EQ(heat.warnings, QStringList{U("WARNUNG: RLT-Erzeugungseinheit \"L1\": Es besteht kein Bedarf an Heizwärme, "
                                           "es wurden aber H-Übergaben eingegeben. (Deckung derzeit 40%)")});
}

TEST(Vorpruefung, TheFirstFailingRowDecides)
{
    TVorpruefungEingabe in;
    in.Anlagen.push_back(Row(1, 3, 1, 1, 0, 0, 0, 0, 0, "Erster"));
    in.Anlagen.push_back(Row(2, 4, 1, 1, 0, 0, 0, 0, 0, "Zweiter"));
    EXPECT_EQ(Check(in).failure, U("Kreis \"Erster\": Es wurde im Kreis keine Übergabe eingegeben!"));
}

TEST(Vorpruefung, KernelCodesTranslate)
{
    const std::pair<int, int> a[] = {{0, 1}, {6, 1}, {1, 3}, {2, 2}, {3, 5}, {4, 5}, {5, 5}, {7, 7}, {-1, 7}};
    for (auto [code, want] : a)
        EXPECT_EQ(MapKernelCodeA(code), want) << code;
    const std::pair<int, int> b[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4}, {7, 4}, {11, 4},
                                     {8, 5}, {12, 5}, {13, 6}, {14, 6}, {15, 7}};
    for (auto [code, want] : b)
        EXPECT_EQ(MapKernelCodeB(code), want) << code;
    const std::pair<int, int> c[] = {{1, 3}, {2, 2}, {0, 1}, {3, 1}};
    for (auto [code, want] : c)
        EXPECT_EQ(MapKernelCodeC(code), want) << code;
}

TEST(Vorpruefung, MeanUValuesMustUndercutTheAllowedOnesBy15Percent)
{
    k18599::MeanUGroup a;
    for (k18599::MeanUCategory* c : {&a.Opaque, &a.Transparent, &a.CurtainWalls, &a.Rooflights})
        *c = {0.85f, 1.0f};
    k18599::MeanUGroup b = a;
    EXPECT_TRUE(MeanUPassesEEG(a, b));
    // 0,85 × actual ≤ allowed would pass this one, 17 % above the limit.
    b.Rooflights = {0.86f, 1.0f};
    EXPECT_FALSE(MeanUPassesEEG(a, b));
}
