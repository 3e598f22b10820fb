// The evaluation of measured consumption through the project's own row: the worked residential
// case, the checks of the entries, the supplements, the correction factor and its use in the
// economics, and the electricity and comparison values of a non-residential project.
//
// All figures are test data: the carrier values, climate factors and the building types of
// tests/fixtures/verbrauch are invented; the expected values follow from the formulas by hand.

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "results/Oekonomie.h"
#include "results/OekonomieSchritt.h"
#include "results/Verbrauch.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <initializer_list>
#include <map>

namespace {

#define Q(text) QStringLiteral(text)

using TFieldValues = std::initializer_list<std::pair<const char*, QVariant>>;

// Climate factors of the test postcode 10115: 1,0 for every period unless set; the periods asked
// for are recorded.
class TKlimaTest : public IKlimaFaktoren {
public:
    bool HatPostleitzahl(int plz) const override { return plz == 10115; }
    std::optional<double> Faktor(int plz, const QString& yymm) const override
    {
        gefragt << yymm;
        if (plz != 10115 || fehlend.contains(yymm))
            return std::nullopt;
        const auto it = werte.find(yymm);
        return it == werte.end() ? 1.0 : it->second;
    }
    std::map<QString, double> werte{{Q("2301"), 1.10}, {Q("2201"), 1.05}, {Q("2101"), 1.15}};
    QStringList fehlend;
    mutable QStringList gefragt;
};

void LadeGebaeudetypen(TMemTable& t, const QString& file)
{
    t.Close();
    t.SetFields(TReferenzTabellen::Schema(Q("NWGTypTabelleGEG")));
    t.Open();
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    LoadTableFromCsv(t, f.readAll(), CsvFormatReferenceUTF8());
}

struct TVerbrauchProjekt {
    explicit TVerbrauchProjekt(TPrjMode mode = prjWG) : doc(mode, AppPaths().TempDir, QString())
    {
        doc.NewProject();
        saved = Energietraeger();
        TEnergietraegerFeld& e = Energietraeger();
        // Test figures of the carriers: name, unit, fp, Hs/Hi, Hi, CO2.
        e[1] = {Q("Heizöl EL"), {}, Q("l"), 1.1, 1.06, 10.0, 310};
        e[2] = {Q("Erdgas H"), {}, Q("m³"), 1.1, 1.11, 10.0, 240};
        for (int k = 6; k <= 9; ++k)
            e[std::size_t(k)] = {Q("Fernwärme %1").arg(k), {}, Q("kWh"), 0.7, 1.0, 1.0, 180};
        e[10] = {Q("Strom"), {}, Q("kWh"), 1.8, 1.0, 1.0, 560};
        doc.strLawVersionShort = Q("GEG 2024");
        doc.Modus = modeExistingBuilding;
        doc.VariantCarriers[0].fp[1] = 1.1f;
        Projekt({{"PLZ", Q("10115")}, {"AnzWE", 2}});
        basis.An = 150;
        basis.Awohn = 120;
        basis.Qhe = 30000;
        basis.Qtwe = 6000;
        basis.Qp = 40000;
        SetMOutSink([this](int, const QString& line) { messages << line; });
    }
    ~TVerbrauchProjekt()
    {
        SetMOutSink(nullptr);
        Energietraeger() = saved;
    }
    void Projekt(TFieldValues values)
    {
        TMemTable& t = doc.PTabellen->ProjektTabelle;
        TProjektDokument::KbmEdit(t);
        for (const auto& [name, value] : values)
            t.FieldByName(QString::fromLatin1(name)).SetValue(value);
        t.Post();
    }
    TField& Feld(const char* name) { return doc.PTabellen->ProjektTabelle.FieldByName(QString::fromLatin1(name)); }
    // The worked case: oil billed in "Einheiten", 9 000 l over 36 months from 01.2021, the
    // hot-water estimate on.
    void Oel()
    {
        Projekt({{"VETR1", 1}, {"VStart1", QDate(2021, 1, 1)}, {"VModus4Dauer", 36}, {"VGes1", 9000},
                 {"VerbrauchModus", 1}, {"VWWAprox", true}});
    }
    // The economics and the consumption of variant v as the pipeline runs them; the text of the
    // EGUIException, empty when none was raised.
    QString Rechne(int v = 0)
    {
        messages.clear();
        doc.PResultsData[std::size_t(v)] = basis;
        doc.OekoDaten[std::size_t(v)] = TOekoDaten{};
        CalcWirtschaftlichkeit(doc, v);
        TOekoDaten& o = doc.OekoDaten[std::size_t(v)];
        o.ETRHeizung[1] = 36000;  // the demand the correction factor compares with
        if (vorher)
            vorher(o);
        TVerbrauchUmgebung u;
        u.Heute = [this] { return heute; };
        u.Klima = &klima;
        u.Gebaeudetypen = typen.HasStore() ? &typen : nullptr;
        u.KernelFehler = kernelFehler;
        try {
            CalcOekonomie(doc, v, u);
        } catch (const EGUIException& e) {
            return e.Message();
        }
        return {};
    }
    bool Meldung(const QString& line) const { return messages.contains(line); }
    bool MeldungMit(const QString& part) const { return !messages.filter(part).isEmpty(); }
    const TPCommonDaten& R(int v = 0) const { return doc.PResultsData[std::size_t(v)]; }

    TProjektDokument doc;
    TEnergietraegerFeld saved;
    TPCommonDaten basis;
    TKlimaTest klima;
    TMemTable typen;
    QDate heute{2024, 6, 15};
    bool kernelFehler = false;
    std::function<void(TOekoDaten&)> vorher;
    QStringList messages;
};

TEST(Verbrauch, TheWorkedResidentialCase)
{
    TVerbrauchProjekt p;
    p.Oel();
    ASSERT_EQ(p.Rechne(), QString());
    // V1: 36 × 150 × 20 / 12 = 9 000 kWh of hot water, written as 900 l.
    EXPECT_EQ(p.Feld("VTW1").AsInteger(), 900);
    const TEVerbrauch& ev = p.doc.EVerbrauch;
    EXPECT_EQ(ev.Etr[1], Q("Heizöl EL"));
    EXPECT_EQ(ev.Von[1], Q("01.01.2021"));
    EXPECT_EQ(ev.Bis[1], Q("31.12.2023"));
    // V2: the three periods before the end, mean 1,1.
    EXPECT_EQ(p.klima.gefragt, (QStringList{Q("2301"), Q("2201"), Q("2101")}));
    EXPECT_NEAR(ev.KlimaF[1], 1.1, 1e-6);
    EXPECT_NEAR(ev.NoKEVerbrauchH[1], 81000, 0.01);
    EXPECT_NEAR(ev.EVerbrauchH[1], 89100, 0.05);
    EXPECT_NEAR(ev.EVerbrauchG[1], 98100, 0.05);
    // V3 and V4.
    const TPCommonDaten& r = p.R();
    EXPECT_NEAR(r.EVKH, 198.00, 0.001);
    EXPECT_NEAR(r.EVKWW, 20.00, 0.001);
    EXPECT_NEAR(r.EVK, 218.00, 0.001);
    EXPECT_NEAR(r.EVKP, 239.80, 0.001);
    EXPECT_NEAR(r.EVCO2, 10137, 0.1);
    EXPECT_NEAR(r.EVK_Hs, 218 * 1.06, 0.001);
    EXPECT_NEAR(r.NoKEVKH, 180.00, 0.001);
    EXPECT_NEAR(r.NoKEVK, 200.00, 0.001);
    // Without the correction factor the economics stay unscaled.
    EXPECT_FLOAT_EQ(p.doc.EVFaktor, 1.0f);
    EXPECT_FLOAT_EQ(r.iSFP_fv, 1.0f);

    // The same entries again: the estimate is unchanged and the row is not edited.
    TMemTable& t = p.doc.PTabellen->ProjektTabelle;
    EXPECT_EQ(t.State(), dsEdit);
    t.Post();
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_EQ(t.State(), dsBrowse);

    p.Projekt({{"VWWSolar", true}});
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_EQ(p.Feld("VTW1").AsInteger(), 540);
}

// V5 and the correction applied: gas of 20 000 kWh at 0,134903 €/kWh and 182,30 € a year.
TEST(Verbrauch, TheCorrectionFactorScalesTheEnergyCosts)
{
    TVerbrauchProjekt p;
    p.Oel();
    p.Projekt({{"UseEVFaktor", true}});
    p.vorher = [](TOekoDaten& o) {
        o.ETREndenergie[2] = 20000;
        o.PreisETR[2] = 0.134903f;
        o.GrundpreisETR[2] = 182.30f;
    };
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_NEAR(p.doc.EVFaktor, 0.8333, 1e-4);
    EXPECT_NEAR(p.R().iSFP_fv, 0.8333, 1e-4);
    EXPECT_TRUE(p.Meldung(Q("HINWEIS: Bei der Berechnung der Wirtschaftlichkeit und der Emissionen wird ein Korrekturfaktor Verbrauch/Bedarf = 0,833 angesetzt.")))
        << p.messages.join(Q("\n")).toStdString();
    EXPECT_FALSE(p.MeldungMit(Q("außerhalb sinnvoller Grenzen")));
    const TOekoDaten& o = p.doc.OekoDaten[0];
    // (2 880,36 − 182,30) × 5/6 + 182,30
    EXPECT_NEAR(o.GesamtETR[2], 2430.68, 0.02);
    EXPECT_NEAR(o.Energiekosten, 2430.68, 0.02);
    EXPECT_NEAR(o.GrundETR[2], 182.30, 0.001);

    p.Projekt({{"UseKlimaEVFaktor", true}});
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_NEAR(p.doc.EVFaktor, 0.9083, 1e-4);

    // A factor far from 1 is also a warning; one within 0,001 of 1 no hint at all.
    p.vorher = [](TOekoDaten& o) { o.ETRHeizung[1] = 15000; };
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_NEAR(p.doc.EVFaktor, 2.18, 1e-4);
    EXPECT_TRUE(p.Meldung(Q("WARNUNG: Der Angesetzte Korrekturfaktor Verbrauch/Bedarf liegt außerhalb sinnvoller Grenzen und sollte überprüft werden!")));
    p.vorher = [](TOekoDaten& o) { o.ETRHeizung[1] = 32700 / 1.0005f; };
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_NEAR(p.doc.EVFaktor, 1.0005, 1e-4);
    EXPECT_FALSE(p.MeldungMit(Q("Korrekturfaktor Verbrauch/Bedarf =")));

    // The variant takes the master data's factor.
    p.vorher = [](TOekoDaten& o) {
        o.ETREndenergie[2] = 10000;
        o.PreisETR[2] = 0.1f;
    };
    ASSERT_EQ(p.Rechne(1), QString());
    EXPECT_NEAR(p.doc.OekoDaten[1].Energiekosten, 1000 * 1.0005, 0.01);
}

// V6: vacancy of 10 % in the heating, weighted with the consumption of 198 kWh/(m²a).
TEST(Verbrauch, TheVacancySupplement)
{
    TVerbrauchProjekt p;
    p.Oel();
    p.Projekt({{"VLeerH1", 0.1}});
    ASSERT_EQ(p.Rechne(), QString());
    const TEVerbrauch& ev = p.doc.EVerbrauch;
    EXPECT_NEAR(ev.E_vhb_12mth, 198, 0.001);
    EXPECT_NEAR(ev.f_evhb, 0.3603, 1e-5);
    EXPECT_NEAR(ev.Eleer14H[1], 3210.3, 0.05);
    EXPECT_EQ(ev.Etr[2], Q("Leerstandszuschlag Wärme"));
    EXPECT_EQ(ev.Von[2], Q("01.01.2021"));
    EXPECT_EQ(ev.Bis[2], Q("31.12.2023"));
    EXPECT_NEAR(ev.aEVK[2], 3210.3 / 3 / 150, 0.001);
    EXPECT_NEAR(p.R().EVK, 218 + 3210.3 / 3 / 150, 0.001);
    EXPECT_NEAR(ev.KlimaF[2], 1.1, 1e-5);
}

// The factors are Singles: 0,3001 and 0,0501 as Singles lie just below, 0,0502 and 0,001 just
// above the decimal limits.
TEST(Verbrauch, VacancyFactorsAreComparedAsSingles)
{
    const struct {
        double entered;
        const char* error;  // nullptr: accepted
        float kept;
        bool hint;
    } cases[] = {
        {0.30, nullptr, 0.30f, false},
        {0.3001, nullptr, 0.3001f, false},
        {0.3002, "zu hoher Leerstandsfaktor", 0, false},
        {0.05, nullptr, 0, true},
        {0.0501, nullptr, 0, true},
        {0.0502, nullptr, 0.0502f, false},
        {0.001, nullptr, 0, true},
        {0.0009, nullptr, 0.0009f, false},
    };
    for (const auto& c : cases) {
        TVerbrauchProjekt p;
        p.Oel();
        p.Projekt({{"VLeerH1", c.entered}, {"VLeerTW1", c.entered}});
        const QString error = p.Rechne();
        if (c.error) {
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.error))) << c.entered << " " << error.toStdString();
            EXPECT_EQ(error, Q("Für die angegebene Verbrauchsperiode ab 01.2021 wurde ein zu hoher Leerstandsfaktor ermittelt. (Mehr als 30% Leerstand sind nicht zulässig.)"));
            continue;
        }
        EXPECT_EQ(error, QString()) << c.entered;
        EXPECT_FLOAT_EQ(p.doc.EVerbrauch.fleer[1], c.kept) << c.entered;
        EXPECT_FLOAT_EQ(p.doc.EVerbrauch.fleerTW[1], c.kept) << c.entered;
        EXPECT_EQ(p.Meldung(Q("HINWEIS: Für die angegebene Verbrauchsperiode ab 01.2021 wurde der Leerstand Heizung vernachlässigt (< 5%).")), c.hint)
            << c.entered;
        EXPECT_EQ(p.Meldung(Q("HINWEIS: Für die angegebene Verbrauchsperiode ab 01.2021 wurde der Leerstand TW/K vernachlässigt (< 5%).")), c.hint)
            << c.entered;
    }
    // After a kernel error the limits are not checked.
    TVerbrauchProjekt p;
    p.Oel();
    p.Projekt({{"VLeerH1", 0.4}});
    p.kernelFehler = true;
    EXPECT_EQ(p.Rechne(), QString());
}

// V7 to V9: the typical consumption and the size factor.
TEST(Verbrauch, TypicalConsumptionAndSizeFactor)
{
    const struct {
        double q, an, expected;
    } typisch[] = {
        {9000, 150, 0.87409},   // s 60, lower branch
        {30000, 150, 0.64825},  // s 200, upper branch
        {9900, 150, 0.871358},  // s = 66 takes the lower branch: f = 1,3/1,06 − 0,2
        {3000000, 150, (3000000 - 33) * 0.4 * 0.86 / 3000000 + 33 / 3000000.0},  // f raised to 0,4
        {5000, 0.01, 1.0},      // no area
        {0.01, 150, 1.0},       // no demand
    };
    for (const auto& c : typisch)
        EXPECT_NEAR(TypischerVerbrauchsfaktor(c.q, c.q, c.an), c.expected, 1e-5) << c.q;
    // s is taken on Q with a new heat pump's environmental heat (s 99, upper branch).
    EXPECT_NEAR(TypischerVerbrauchsfaktor(9900, 14850, 150), 0.776206, 1e-5);

    const struct {
        double an, fA;
    } groesse[] = {{400, 1.46}, {499.99, 1.46}, {500, 1.46075}, {1000, 1.29588}, {50000, 0.712405}, {60000, 0.71}};
    for (const auto& c : groesse)
        EXPECT_NEAR(Groessenfaktor(c.an), c.fA, 1e-5) << c.an;
}

// A roadmap without bills: the master data's typical consumption is the factor, and a variant
// is scaled with its own.
TEST(Verbrauch, ARoadmapWithoutBillsUsesTheTypicalConsumption)
{
    TVerbrauchProjekt p;
    p.basis.Qhe = 8000;
    p.basis.Qtwe = 1000;  // 9 000 kWh on 150 m²: 0,87409
    p.Projekt({{"UseISFP", true}});
    p.vorher = [](TOekoDaten& o) {
        o.ETREndenergie[1] = 9000;
        o.PreisETR[1] = 0.1f;
    };
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_NEAR(p.R().iSFP_fv, 0.87409, 1e-5);
    EXPECT_NEAR(p.doc.EVFaktor, 0.87409, 1e-5);
    EXPECT_TRUE(p.Meldung(Q("WARNUNG: Es wurden keine Verbrauchswerte eingegeben, daher wird der \"typische Verbrauch\" nach dem Verfahren iSFP/IWU berechnet. Der Korrekturfaktor für den Istzustand beträgt 0,874.")))
        << p.messages.join(Q("\n")).toStdString();
    EXPECT_NEAR(p.doc.OekoDaten[0].Energiekosten, 900 * 0.87409, 0.01);

    p.basis.Qhe = 29000;  // 30 000 kWh: 0,64825
    ASSERT_EQ(p.Rechne(1), QString());
    EXPECT_NEAR(p.R(1).iSFP_fv, 0.64825, 1e-5);
    EXPECT_NEAR(p.doc.OekoDaten[1].Energiekosten, 900 * 0.64825, 0.01);
}

// V10 and the checks of the entries, each with its German text.
TEST(Verbrauch, TheChecksOfTheEntries)
{
    const auto ab = [](const char* start, int months, QDate heute = QDate(2024, 6, 15)) {
        return [=](TVerbrauchProjekt& p) {
            p.heute = heute;
            p.Projekt({{"VStart1", QDate::fromString(QString::fromLatin1(start), Q("dd.MM.yyyy"))}, {"VModus4Dauer", months}});
        };
    };
    const struct {
        const char* name;
        std::function<void(TVerbrauchProjekt&)> setup;
        const char* error;  // "" accepted
    } cases[] = {
        {"35 months", ab("01.01.2021", 35), "Die Dauer der Verbrauchsabrechnung muss mindestens 36 Monate betragen. (Energieträger Heizöl EL)"},
        {"36 months", ab("01.01.2021", 36), ""},
        {"start January 2008", ab("15.01.2008", 36),
         "Ab 1. Mai 2014 werden die Klimafaktoren des GEG 2024 (Referenzklima Potsdam) verwendet. Diese stehen erst für Verbrauchsabrechnungen ab 1. Februar 2008 zur Verfügung."},
        {"start February 2008", ab("01.02.2008", 36), ""},
        {"postcode", [](TVerbrauchProjekt& p) { p.Projekt({{"PLZ", Q("1O115")}}); }, "Die eingegebene Postleitzahl ist ungültig."},
        {"no amount", [](TVerbrauchProjekt& p) { p.Projekt({{"VGes1", 0}}); p.Projekt({{"UseEVFaktor", true}}); },
         "Energieträger 1: Für die angegebene Verbrauchsperiode ab 01.2021 wurde kein Energieverbrauch eingegeben."},
        {"second without first",
         [](TVerbrauchProjekt& p) { p.Projekt({{"VETR1", 0}, {"VETR2", 2}, {"VGes2", 3000}}); },
         "Verbrauch: Es kann kein 2. Energieträger verwendet werden, wenn die Daten für den 1. Energieträger nicht vollständig sind."},
        {"heating below zero", [](TVerbrauchProjekt& p) { p.Projekt({{"VWWAprox", false}, {"VTW1", 9500}}); },
         "Die eingetragenen Verbrauchswerte (Energieträger Heizöl EL) sind nicht sinnvoll (Verbrauch Heizung < 0)."},
        {"no living area for the estimate", [](TVerbrauchProjekt& p) { p.basis.Awohn = 0; },
         "Die Wohnfläche ist nicht angegeben, es kann kein Warmwasserverbrauch geschätzt werden."},
        {"missing climate factor", [](TVerbrauchProjekt& p) { p.klima.fehlend << Q("2201"); },
         "Für die angegebene Verbrauchsperiode ab 01.2022 kann kein Klimakorrekturfaktor gefunden werden."},
        {"user carrier without name", [](TVerbrauchProjekt& p) { p.Projekt({{"VETR1", 14}, {"VerbrauchModus", 2}, {"sonstETR", Q("  ")}}); },
         "Für den Energieträger \"Sonstige/Kombination\" bei den Verbrauchsdaten muss eine Bezeichnung eingegeben werden."},
        {"user carrier in units, which has no heating value",
         [](TVerbrauchProjekt& p) { p.Projekt({{"VETR1", 14}, {"VerbrauchModus", 1}, {"sonstETR", Q("Holz und Öl")}}); },
         "Verbrauch: Für den Energieträger \"Holz und Öl\" ist kein Heizwert bekannt, die Verbrauchsmengen können nicht "
         "in \"Einheiten\" angegeben werden. Bitte geben Sie die Verbrauchswerte in \"kWh (Heizwert Hi)\" ein."},
        {"district heating fp below 0,2", [](TVerbrauchProjekt& p) { p.Projekt({{"VETR1", 8}, {"Sonstfp", 0.15}}); },
         "Verbrauch: Der eingetragene Primärenergiefaktor für \"Nah-/Fernwärme\" ist zu klein. Der kleinste mögliche Wert nach GEG §22 ist fp = 0,2."},
        {"renewable heating plant without fp", [](TVerbrauchProjekt& p) { p.Projekt({{"VETR1", 9}}); },
         "Verbrauch: Für den Energieträger \"Heizwerk regenerativ\" steht kein Standardwert fp zur Verfügung, der Wert fp muss immer eingegeben werden."},
        {"cooled area missing", [](TVerbrauchProjekt& p) { p.Projekt({{"VZuschlagKuehlung", true}}); },
         "Die gekühlte Fläche des Gebäudes für die Verbrauchsberechnung wurde nicht angegeben."},
        {"old data as an error", [](TVerbrauchProjekt& p) { p.doc.OnVerbrauchExceptionRaise = true; p.heute = QDate(2026, 1, 5); },
         "Die eingetragenen Verbrauchsdaten (Energieträger Heizöl EL) sind älter als 18 Monate und können daher für den Energieausweis/iSFP nicht verwendet werden."},
    };
    for (const auto& c : cases) {
        TVerbrauchProjekt p;
        p.Oel();
        c.setup(p);
        EXPECT_EQ(p.Rechne(), QString::fromUtf8(c.error)) << c.name;
    }
}

TEST(Verbrauch, PeriodsYearsAndAge)
{
    // (m + 6) div 12 climate years, counted back from the end.
    const struct {
        int months;
        QStringList perioden;
    } jahre[] = {
        {36, {Q("2301"), Q("2201"), Q("2101")}},
        {41, {Q("2306"), Q("2206"), Q("2106")}},
        {42, {Q("2307"), Q("2207"), Q("2107"), Q("2007")}},
    };
    for (const auto& c : jahre) {
        TVerbrauchProjekt p;
        p.Oel();
        p.Projekt({{"VModus4Dauer", c.months}});
        ASSERT_EQ(p.Rechne(), QString()) << c.months;
        EXPECT_EQ(p.klima.gefragt, c.perioden) << c.months;
        EXPECT_EQ(p.doc.EVerbrauch.EVMonth[1], c.months);
    }
    // An end 549 days before the first of the current month is still recent, 550 is too old.
    const QString alt = Q("HINWEIS: Die eingetragenen Verbrauchsdaten (Energieträger Heizöl EL) sind älter als 18 Monate und können daher für den Energieausweis/iSFP nicht verwendet werden.");
    const struct {
        QDate start, heute;
        bool zuAlt;
    } alter[] = {
        {QDate(2012, 4, 1), QDate(2016, 10, 20), false},  // end 01.04.2015, 549 days
        {QDate(2012, 3, 1), QDate(2016, 9, 20), true},    // end 01.03.2015, 550 days
    };
    for (const auto& c : alter) {
        TVerbrauchProjekt p;
        p.Oel();
        p.Projekt({{"VStart1", c.start}});
        p.heute = c.heute;
        ASSERT_EQ(p.Rechne(), QString());
        EXPECT_EQ(p.Meldung(alt), c.zuAlt) << c.start.toString().toStdString();
    }
}

TEST(Verbrauch, CarriersOfTheirOwnAndTheSecondCarrier)
{
    {
        // District heating from CHP with the factors determined for the network.
        TVerbrauchProjekt p;
        p.Oel();
        p.Projekt({{"VETR1", 6}, {"VerbrauchModus", 2}, {"VGes1", 90000}, {"VWWAprox", false}, {"VTW1", 9000},
                   {"Sonstfp", 0.5}, {"EmCOExtern", 150}});
        ASSERT_EQ(p.Rechne(), QString());
        EXPECT_EQ(p.doc.EVerbrauch.Etr[1], Q("Nah-/Fernwärme"));
        EXPECT_FLOAT_EQ(p.doc.EVerbrauch.EVfp[1], 0.5f);
        EXPECT_FLOAT_EQ(p.doc.EVerbrauch.aEVCO2[1], 150);
        EXPECT_NEAR(p.R().EVKP, 218 * 0.5, 0.001);
    }
    {
        // "Sonstige/Kombination" with its own name and small factors: two warnings.
        TVerbrauchProjekt p;
        p.Oel();
        p.Projekt({{"VETR1", 14}, {"VerbrauchModus", 2}, {"VGes1", 90000}, {"VWWAprox", false}, {"VTW1", 9000},
                   {"sonstETR", Q(" Holz/Gas ")}, {"Sonstfp", 0.1}, {"EmCOSonst", 5}});
        ASSERT_EQ(p.Rechne(), QString());
        EXPECT_EQ(p.doc.EVerbrauch.Etr[1], Q("Holz/Gas"));
        EXPECT_EQ(p.R().strSonderETR, Q(" Holz/Gas "));
        EXPECT_TRUE(p.MeldungMit(Q("WARNUNG: Der in den Verbrauchswerten eingegebene Primärenergiefaktor")));
        EXPECT_TRUE(p.MeldungMit(Q("WARNUNG: Der in den Verbrauchswerten eingegebene CO2-Emissionsfaktor")));
    }
    {
        // A second carrier in kWh beside the first: both entries add up; the first's vacancy
        // applies to both.
        TVerbrauchProjekt p;
        p.Oel();
        p.Projekt({{"VETR2", 2}, {"VStart2", QDate(2021, 1, 1)}, {"VModus4Dauer2", 36}, {"VerbrauchModus2", 2},
                   {"VGes2", 45000}, {"VTW2", 0}, {"VLeerH1", 0.2}});
        ASSERT_EQ(p.Rechne(), QString());
        const TEVerbrauch& ev = p.doc.EVerbrauch;
        EXPECT_EQ(ev.EtrNr[2], 2);
        EXPECT_NEAR(ev.EVerbrauchH[2], 45000 * 1.1, 0.05);
        EXPECT_FLOAT_EQ(ev.fleer[2], 0.2f);
        EXPECT_NEAR(p.R().EVKH, 198 + 45000 * 1.1 / 3 / 150, 0.001);
        EXPECT_EQ(ev.Etr[3], Q("Leerstandszuschlag Wärme"));
    }
}

TEST(Verbrauch, DecentralHotWaterAndCoolingSupplements)
{
    const struct {
        double awwdez, area;
        bool ownArea, small;
    } cases[] = {{50, 50, true, true}, {120, 120, true, false}, {0, 150, false, false}, {200, 150, false, false}};
    for (const auto& c : cases) {
        TVerbrauchProjekt p;
        p.Oel();
        p.Projekt({{"VWWAprox", false}, {"VTW1", 900}, {"VWWDezentral", true}, {"Awwdez", c.awwdez}});
        ASSERT_EQ(p.Rechne(), QString()) << c.awwdez;
        const TEVerbrauch& ev = p.doc.EVerbrauch;
        EXPECT_EQ(ev.Etr[2], Q("Warmwasserzuschlag"));
        EXPECT_NEAR(ev.EVerbrauchWW[2], c.area * 20 * 36 / 12, 0.01) << c.awwdez;
        EXPECT_NEAR(ev.aEVKWW[2], c.area * 20 / 150, 1e-4);
        EXPECT_NEAR(p.R().EVKWW, 20 + c.area * 20 / 150, 1e-3);
        EXPECT_FLOAT_EQ(ev.EVfp[2], 1.1f);  // of the dominant carrier
        EXPECT_EQ(p.MeldungMit(Q("es wird die beim Verbrauch eingegebene Fläche")), c.ownArea) << c.awwdez;
        EXPECT_EQ(p.MeldungMit(Q("ist relativ klein")), c.small) << c.awwdez;
        EXPECT_EQ(p.MeldungMit(Q("es wird die gesamte Gebäudenutzfläche An")), !c.ownArea) << c.awwdez;
    }
    TVerbrauchProjekt p;
    p.Oel();
    p.Projekt({{"VZuschlagKuehlung", true}, {"Anc", 75.0}});
    ASSERT_EQ(p.Rechne(), QString());
    const TEVerbrauch& ev = p.doc.EVerbrauch;
    EXPECT_EQ(ev.Etr[2], Q("Kühlungszuschlag"));
    EXPECT_NEAR(ev.EVerbrauchK[2], 75 * 6 * 3, 0.01);
    EXPECT_NEAR(ev.aEVK[2], 3.0, 1e-4);
    EXPECT_NEAR(p.R().EVKP, 239.8 + 3.0 * 1.8, 1e-3);
    EXPECT_TRUE(p.R().bElectricCooling);
}

TEST(Verbrauch, ClimateFactorTableIsAskedOncePerPeriod)
{
    TMemTable t;
    t.SetFields(TReferenzTabellen::Schema(Q("KlimaTabelle")));
    t.Open();
    t.Append();
    t.FieldByName(Q("PLZ")).SetAsInteger(10115);
    t.FieldByName(Q("VonDatum")).SetAsString(Q("2301"));
    t.FieldByName(Q("Faktor")).SetAsFloat(1.1);
    t.Post();
    const TKlimaFaktorTabelle k(&t);
    EXPECT_TRUE(k.HatPostleitzahl(10115));
    EXPECT_FALSE(k.HatPostleitzahl(10117));
    EXPECT_DOUBLE_EQ(k.Faktor(10115, Q("2301")).value_or(0), 1.1);
    EXPECT_FALSE(k.Faktor(10115, Q("2201")).has_value());
    t.First();
    t.Delete();
    EXPECT_DOUBLE_EQ(k.Faktor(10115, Q("2301")).value_or(0), 1.1);  // kept for the run
    EXPECT_FALSE(TKlimaFaktorTabelle(nullptr).HatPostleitzahl(10115));
}

TEST(Verbrauch, APostcodeWithoutFactorsIsAHint)
{
    TVerbrauchProjekt p;
    p.Oel();
    p.Projekt({{"PLZ", Q("99999")}});
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_TRUE(p.Meldung(Q("HINWEIS: Für die angegebene Postleitzahl existieren keine Klimafaktoren, es können keine Verbrauchswerte verwendet werden.")));
    EXPECT_FLOAT_EQ(p.R().EVK, 0);
    EXPECT_FLOAT_EQ(p.doc.EVFaktor, 1.0f);
}

// --- Non-residential ----------------------------------------------------------------------

struct TNWGProjekt : TVerbrauchProjekt {
    TNWGProjekt() : TVerbrauchProjekt(prjNWG)
    {
        LadeGebaeudetypen(typen, Q(TRV_FIXTURE_DIR "verbrauch/NWGTypTest.adb"));
        basis.An = 1000;
        doc.VariantCarriers[0].fp[2] = 1.1f;
        Projekt({{"VETR1", 2}, {"VStart1", QDate(2021, 1, 1)}, {"VModus4Dauer", 36}, {"VerbrauchModus", 2},
                 {"VGes1", 300000}, {"VTW1", 30000}, {"VCooling1", 0}, {"VStartStrom", QDate(2021, 1, 1)},
                 {"VModus4StromDauer", 36}, {"VStrom", 100000}, {"Gebaeudetyp", Q("7")}, {"GTypAnteil1", 100},
                 {"WWDezentralAnteil", 0}});
    }
};

TEST(VerbrauchNWG, ElectricityAndItsVacancy)
{
    TNWGProjekt p;
    p.Projekt({{"VLeerStrom", 0.2}, {"VStromH", true}});
    ASSERT_EQ(p.Rechne(), QString());
    const TESVerbrauch& es = p.doc.ESVerbrauch;
    EXPECT_EQ(es.Von[1], Q("01.01.2021"));
    EXPECT_EQ(es.Bis[1], Q("31.12.2023"));
    EXPECT_FLOAT_EQ(es.ESVerbrauch[2], 20000);
    EXPECT_FLOAT_EQ(es.fleers[2], -1);
    EXPECT_NEAR(p.R().EVKS, 120000.0 / 1000 / 3, 1e-4);
    EXPECT_NEAR(p.R().EVKP, (270000 * 1.1 + 30000) / 1000.0 / 3 * 1.1 + 40 * 1.8, 1e-3);
    EXPECT_TRUE(p.doc.OekoDaten[0].ETRHeizungUsed[10]);
    EXPECT_FLOAT_EQ(p.R().iSFP_fv, 1.0f);

    p.Projekt({{"VStrom", 0}});
    EXPECT_EQ(p.Rechne(), Q("Für die angegebene Verbrauchsperiode ab 01.2021 wurde kein Stromverbrauch eingegeben."));
    p.Projekt({{"VStrom", 100000}, {"VLeerStrom", 0.3002}});
    EXPECT_EQ(p.Rechne(), Q("Für die angegebene Verbrauchsperiode ab 01.2021 wurde ein zu hoher Leerstandsfaktor ermittelt. (Mehr als 30% Leerstand sind nicht zulässig.)"));
    p.Projekt({{"VLeerStrom", 0.0501}});
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_TRUE(p.Meldung(Q("HINWEIS: Für die angegebene Verbrauchsperiode ab 01.2021 wurde der Leerstand vernachlässigt (< 5%).")));
    EXPECT_FLOAT_EQ(p.doc.ESVerbrauch.fleers[1], 0);
}

TEST(VerbrauchNWG, TheComparisonValuesOfTheMainUses)
{
    TNWGProjekt p;
    p.Projekt({{"Gebaeudetyp2", Q("21")}, {"Gebaeudetyp3", Q("32")}, {"GTypAnteil1", 60}, {"GTypAnteil2", 30},
               {"GTypAnteil3", 10}, {"VStromL", true}, {"VStromSonst", true}, {"VStromAufzug", true},
               {"WWDezentralAnteil", 20}, {"WWBathIncluded", true}});
    ASSERT_EQ(p.Rechne(), QString());
    const double fA = 1.295884, w = 0.8;
    // heat: H·fA + WW·w (no cooling); electricity: WW·0,9·(1 − w) + light + ventilation + other + lift
    const double w1 = 100 * fA + 10 * w, s1 = 10 * 0.9 * 0.2 + 20 + 5 + 15 + 2;
    const double w2 = 80 * fA + 5 * w, s2 = 5 * 0.9 * 0.2 + 10 + 2 + 6 + 2;
    const double w3 = 300 * fA + 50 * w, s3 = 50 * 0.9 * 0.2 + 25 + 30 + 20 + 2;  // no bath as third use
    const TPCommonDaten& r = p.R();
    EXPECT_NEAR(r.VEVK[1], w1, 1e-3);
    EXPECT_NEAR(r.VEVKS[1], s1, 1e-3);
    EXPECT_NEAR(r.VEVK[3], w3, 1e-3);
    EXPECT_NEAR(r.VEVKS[3], s3, 1e-3);
    EXPECT_NEAR(r.VEVK[0], 0.6 * w1 + 0.3 * w2 + 0.1 * w3, 1e-3);
    EXPECT_NEAR(r.VEVKS[0], 0.6 * s1 + 0.3 * s2 + 0.1 * s3, 1e-3);

    // The swimming bath as first use gets the bath supplement; electric cooling without its share.
    p.Projekt({{"Gebaeudetyp", Q("32")}, {"Gebaeudetyp2", Q("")}, {"Gebaeudetyp3", Q("")}, {"GTypAnteil1", 100},
               {"GTypAnteil2", 0}, {"GTypAnteil3", 0}, {"VStromK", true}, {"KDezentralAnteil", 0}});
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_NEAR(p.R().VEVK[1], 300 * fA + (50 + 90) * w + 0, 1e-3);
    EXPECT_NEAR(p.R().VEVKS[1], (50 * 0.9 + 90) * 0.2 + 25 + 30 + 0 + 3 + 20 + 2, 1e-3);
    EXPECT_TRUE(p.Meldung(Q("WARNUNG: Für das Gebäude wurde Strombedarf Kälte angegeben aber kein Anteil der stromerzeugten Kälte.")));

    p.Projekt({{"GTypAnteil1", 60}, {"Gebaeudetyp2", Q("21")}, {"GTypAnteil2", 30}});
    EXPECT_EQ(p.Rechne(), Q("Die Summer der Anteile an den Hauptnutzungen ergibt nicht 100%."));
    p.Projekt({{"GTypAnteil1", 100}, {"GTypAnteil2", 0}, {"Gebaeudetyp", Q("99")}});
    EXPECT_EQ(p.Rechne(), Q("Für das Gebäude muss noch ein passender Gebäudetyp ausgewählt werden."));
}

// The shipped categories: an office with the invented consumption of the test project (1 000 m²,
// gas 300 000 kWh with 30 000 kWh hot water and 100 000 kWh electricity over 36 months) against
// the comparison values of category 7, "Bürogebäude" (heating 49,0, hot water 8,1, ventilation 4,7,
// lighting 12,9, cooling 2,9, its auxiliary energy 2,2, humidification 0, other 2,8 kWh/(m²·a)).
TEST(VerbrauchNWG, AnOfficeAgainstTheComparisonValuesOfItsCategory)
{
    TNWGProjekt p;
    LadeGebaeudetypen(p.typen, Q(TRV_SOURCE_RESOURCE_DIR "NWGTyp2.adb"));
    // Every electricity part counts: ventilation, other uses and electric cooling (all of it
    // compression cooling, so no cooling joins the heat value).
    p.Projekt({{"VStromL", true}, {"VStromSonst", true}, {"VStromK", true}, {"KDezentralAnteil", 100}});
    ASSERT_EQ(p.Rechne(), QString()) << p.messages.join(Q("\n")).toStdString();
    const double fA = 4.53 * std::pow(1000.0, -0.215) + 0.27;
    const TPCommonDaten& r = p.R();
    EXPECT_NEAR(r.VEVK[0], 49.0 * fA + 8.1, 1e-3);                    // central hot water: w = 1
    EXPECT_NEAR(r.VEVKS[0], 12.9 + 4.7 + 2.9 + 2.2 + 2.8, 1e-3);       // 25,5
    EXPECT_NEAR(r.EVKS, 100000.0 / 1000 / 3, 1e-4);                  // measured: 33,3 kWh/(m²·a)
    EXPECT_GT(r.EVKS, r.VEVKS[0]);
    EXPECT_FALSE(p.MeldungMit(Q("Teilenergiekennwerte"))) << p.messages.join(Q("\n")).toStdString();

    // "Sonstiges" has no partial values: the evaluation says so and forms no comparison value.
    p.Projekt({{"Gebaeudetyp", Q("53")}});
    ASSERT_EQ(p.Rechne(), QString());
    EXPECT_TRUE(p.MeldungMit(Q("WARNUNG: Für den Gebäudetyp \"Sonstiges\" enthält die Datei \"NWGTyp2.adb\" keine Teilenergiekennwerte")))
        << p.messages.join(Q("\n")).toStdString();
    EXPECT_TRUE(IsNotComputedMark(p.R().VEVK[0]));  // not a comparison value of 0
    EXPECT_TRUE(IsNotComputedMark(p.R().VEVKS[0]));
    EXPECT_NEAR(p.R().EVKS, 100000.0 / 1000 / 3, 1e-4);  // the electricity is still evaluated
}

// The two faults of the non-residential stage that are mended: a period of 0 months and an area
// of 0 after a postcode without factors no longer give infinite values.
TEST(VerbrauchNWG, NoInfiniteValuesFromAZeroPeriodOrArea)
{
    TNWGProjekt p;
    p.Projekt({{"VModus4StromDauer", 0}});
    EXPECT_EQ(p.Rechne(), Q("Die Dauer der Verbrauchsabrechnung muss mindestens 36 Monate betragen. (Energieträger Strom)"));

    TNWGProjekt q;
    q.Projekt({{"PLZ", Q("99999")}});
    q.basis.An = 0;
    ASSERT_EQ(q.Rechne(), QString());
    EXPECT_TRUE(q.Meldung(Q("HINWEIS: Die Nettogrundfläche ist Null, es kann kein flächenbezogener Verbrauch berechnet werden.")));
    for (float x : {q.R().EVKS, q.R().EVKP, q.R().EVCO2, q.R().VEVK[0]})
        EXPECT_TRUE(std::isfinite(x));
    EXPECT_FLOAT_EQ(q.R().EVKS, 0);

    // Without climate factors the typical-consumption factor of a non-residential building is
    // the neutral 1, not 1 / (Q_he + Q_twe).
    TNWGProjekt n;
    n.Projekt({{"PLZ", Q("99999")}});
    ASSERT_EQ(n.Rechne(), QString());
    EXPECT_FLOAT_EQ(n.R().iSFP_fv, 1.0f);
}

}  // namespace

namespace {

// The recommendations flag of an existing building counts chosen recommendations: the selectors'
// "(keine)", which stands until one is chosen, is none.
TEST(Verbrauch, TheRecommendationsFlagIgnoresTheSelectorsNone)
{
    struct TFall {
        const char* tipp;
        bool flag;
    } faelle[] = {{"(keine)", false}, {"", false}, {"Variante 1", true}};
    for (const TFall& f : faelle) {
        TVerbrauchProjekt p;
        p.Oel();
        p.doc.Modus = modeExistingBuilding;
        p.basis.bHasModTipps = false;
        for (const char* field : {"VTipp1", "VTipp2", "VTippA", "VTippB", "VTippC", "VTippD", "VTippE"})
            p.Projekt({{field, Q("(keine)")}});
        p.Projekt({{"VTippB", QString::fromUtf8(f.tipp)}});
        p.Rechne();
        EXPECT_EQ(p.R().bHasModTipps, f.flag) << f.tipp;
    }
}

}  // namespace
