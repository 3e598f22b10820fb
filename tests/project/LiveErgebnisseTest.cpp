// The live result display as a value: the toolbar texts and hints, the indicator values, the
// funding classes, the iSFP colours, the special proofs, the free and the no-result paths and the
// economics summary, each from a record and kernel figures set by hand.

#include "model/VariantenDaten.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "project/LiveErgebnisse.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Q builds its string at compile time from a single literal. U decodes narrow UTF-8 text at run
// time and also takes adjacent literals joined over several lines, as the long messages below
// need.
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

// The residential proof of the worked case: 300 m², 15 000 kWh/a against 21 600 of the reference
// building, H_T 240 W/K against 270 on 600 m² of envelope.
struct TLive {
    // The input points into this same object, so a TLive has to stay where it was built. A copy
    // would still refer to the R and S of its source.
    TPCommonDaten R, S;
    TLiveEingabe in;
    TLiveAnzeige vorher;
    TLive()
    {
        // The shown variant and the active one must agree, or the refresh hands back the previous
        // display untouched. Every case that expects new figures relies on this.
        in.aVar = in.AktiveVariante = 1;
        in.PrjMode = prjWG;
        in.Modus = modeGEG;
        in.Optionen.GEGMode = 3;
        in.R = &R;
        in.Stammdaten = &S;
        // The figures are picked so that the quotients come out round: 15000 / 300 = 50 and 16200
        // / 300 = 54 kWh/(m²a), 240 / 600 = 0.40 and 270 / 600 = 0.45 W/(m²K), and 30 / 600 =
        // 0.050 for the thermal bridges.
        R.An = 300;
        R.VolBrut = 937.5f;
        R.AHuelle = 600;
        R.Qp = 15000;
        R.Qe = 18000;
        R.Ht = 240;
        R.RefHt = 270;
        // Kept slightly above the reference value of 0.45, so a check can tell the allowed value
        // from the reference value if the two are mixed up.
        R.zulHt = 0.45001f;
        R.zulQA = 54;
        R.zulQANeubau = 54;
        R.zulQp = 16200;
        R.Ref_Qp = 21600;
        R.NachweisGEG = true;
        R.HTWaermebruecken = 30;
    }
    // The refresh also writes into R, for example the funding level, so a test can look at the
    // record after the call as well as at the returned display.
    TLiveAnzeige Run() { return UpdateLiveResultHints(in, vorher); }
    TSondernachweis& Sonder(int k = 0) { return in.Sonder[std::size_t(k)]; }
};

QString Text(const TLiveAnzeige& a, const char* name)
{
    // An absent field reads as a marker text, so a comparison fails with a readable message
    // instead of an exception ending the test.
    const auto it = a.Texte.find(QString::fromLatin1(name));
    return it == a.Texte.end() ? Q("<none>") : it->second;
}
QString Hint(const TLiveAnzeige& a, const char* name)
{
    const auto it = a.Hinweise.find(QString::fromLatin1(name));
    return it == a.Hinweise.end() ? Q("<none>") : it->second;
}
// Unlike the two helpers above this one throws for an unknown panel, which ends the running test.
QString Panel(const TLiveAnzeige& a, const char* name) { return a.PanelHinweise.at(QString::fromLatin1(name)); }

// Setup changes the worked record before the refresh. Check receives the display and the TLive,
// because some results land in the record and not in the display.
struct TCase {
    const char* name;
    std::function<void(TLive&)> setup;
    std::function<void(const TLiveAnzeige&, TLive&)> check;
};

TEST(LiveErgebnisse, TheRefreshShowsTheActiveVariantAsItsRulesSay)
{
    const TCase cases[] = {
        {"the worked residential proof", [](TLive&) {},
         [](const TLiveAnzeige& a, TLive&) {
             EXPECT_TRUE(a.Geaendert);
             // Areas and H_T carry one decimal with a comma, energies none but a dot for the
             // thousands.
             EXPECT_EQ(Text(a, "tooledtAn"), Q("300,0"));
             EXPECT_EQ(Text(a, "tooledtVe"), Q("937,5"));
             EXPECT_EQ(Text(a, "tooledtQp"), Q("15.000"));
             // The percentage is the deviation from the reference: 15000 / 21600 = 0.694, so -30.6
             // %. For H_T below, 240 / 270 = 0.889 gives -11.1 %.
             EXPECT_EQ(Hint(a, "tooledtQp"),
                       U("Primärenergiebedarf Qp [kWh/a]\r\nReferenzgebäude 21.600 [kWh/a] (-30,6 %)"));
             EXPECT_EQ(Text(a, "tooledtHt"), Q("240,0"));
             EXPECT_EQ(Hint(a, "tooledtHt"),
                       U("Transmissionswärmeverlust Ht [W/K]\r\nReferenzgebäude 270,0 [W/K] (-11,1 %)"));
             EXPECT_EQ(Text(a, "tooledtHTWB"), Q("0,050"));
             EXPECT_EQ(a.lblResultsAngf, Q("A[SUB]N[/SUB] [m²]"));
             EXPECT_EQ(Hint(a, "tooledtAn"), U("Gebäudenutzfläche Wohngebäude nach DIN 18599 An [m²]"));
             const TLiveIndikatoren& i = a.Indikatoren;
             EXPECT_DOUBLE_EQ(i.toolQp, 50);
             EXPECT_DOUBLE_EQ(i.toolZulQp, 54);
             EXPECT_EQ(i.PrefixZulQp, Q("zul."));
             EXPECT_DOUBLE_EQ(i.toolHt, 0.4);
             EXPECT_DOUBLE_EQ(i.toolRefHt, 0.45);
             // The allowed value comes from a float, and 0.45001f widened to double is not the
             // double 0.45001. Comparing as float avoids a false failure.
             EXPECT_FLOAT_EQ(float(i.toolZulHt), 0.45001f);
             EXPECT_TRUE(i.toolEnEV);
             EXPECT_FALSE(i.toolKfW);
             // -1 stands for a building to which the non-residential class does not apply, while 0
             // is the answer for a non-residential building that reaches no class.
             EXPECT_EQ(i.toolKfWNWGStatus, -1);
             EXPECT_EQ(Panel(a, "pnlQp"), U("Vergleich Qp und zul. Qp (Referenzgebäude)"));
             EXPECT_EQ(Panel(a, "pnlHt"), U("Vergleich Ht´ und zul. Ht´"));
             // The display must fill as many texts as there are live fields, so a field added to
             // the list without a text shows up here.
             EXPECT_EQ(a.Texte.size(), LiveFelder().size());
         }},
        {"a change of an existing building names the surcharge",
         [](TLive& t) { t.in.Optionen.Aenderung = true; },
         [](const TLiveAnzeige& a, TLive&) {
             // The suffix belongs to the comparisons with an allowed value, on the panel and on
             // its bar alike. The reference panel shows an unraised value and must stay without
             // it.
             const QString end = Q("\r\n(mit 40% Zuschlag für bestehende Gebäude)");
             for (const char* p : {"pnlQp", "pbVorhQp", "pnlHt", "pbVorhHt"})
                 EXPECT_TRUE(Panel(a, p).endsWith(end)) << p;
             EXPECT_FALSE(Panel(a, "pnlRefHt").endsWith(end));
         }},
        {"a useful area of 0,001 has no specific values",
         [](TLive& t) {
             // Dividing 15000 by 0.001 would show 15 million. The renewable share and the
             // flat-rate flag are set as well, so the zeros below prove that these indicators are
             // suppressed and not just empty.
             t.R.An = 0.001f;
             t.R.b65EEPauschal = true;
             t.R.ErfuellungEE = 1;
             t.in.Modus = modeKfW;
         },
         [](const TLiveAnzeige& a, TLive&) {
             EXPECT_EQ(a.Indikatoren.toolQp, 0);
             EXPECT_EQ(a.Indikatoren.toolZulQp, 0);
             EXPECT_EQ(a.Indikatoren.toolEEWG, 0);
             EXPECT_FALSE(a.Indikatoren.toolEE_Pausch);
             // Funding mode normally switches the prefix to "Ref", as a later case shows. Without
             // a usable area it stays at its default.
             EXPECT_EQ(a.Indikatoren.PrefixZulQp, Q("zul."));
             EXPECT_EQ(Text(a, "tooledtAn"), Q("0,0"));
         }},
        {"a reference below 0,001 gives no percentage, equal values +0,0 %",
         [](TLive& t) {
             // A tiny reference would blow the percentage up, so the hint stops after the
             // reference value, here rounded to 0. The H_T reference equals the actual 240, which
             // must still print a signed +0,0 %.
             t.R.Ref_Qp = 0.0005f;
             t.R.RefHt = 240;
         },
         [](const TLiveAnzeige& a, TLive&) {
             EXPECT_EQ(Hint(a, "tooledtQp"), U("Primärenergiebedarf Qp [kWh/a]\r\nReferenzgebäude 0 [kWh/a]"));
             EXPECT_EQ(Hint(a, "tooledtHt"),
                       U("Transmissionswärmeverlust Ht [W/K]\r\nReferenzgebäude 240,0 [W/K] (+0,0 %)"));
         }},
        {"funding mode: q 0,60 and h 0,90 reach level 2",
         [](TLive& t) {
             t.in.Modus = modeKfW;
             // The primary-energy ratio is taken against the allowed 16200 (9720 / 16200 = 0.60)
             // and the heat-loss ratio against the reference 270 (243 / 270 = 0.90). Both together
             // give level 2, which is written into the record.
             t.R.Qp = 0.60f * 16200;
             t.R.Ht = 0.90f * 270;
         },
         [](const TLiveAnzeige& a, TLive& t) {
             EXPECT_EQ(t.R.KfWFulfillmentLevelWG, 2);
             EXPECT_EQ(a.Indikatoren.PrefixZulQp, Q("Ref"));
             EXPECT_TRUE(a.Indikatoren.toolKfW);
             EXPECT_EQ(Panel(a, "pnlQp"), U("Vergleich Qp und Qp Referenzgebäude (Sondernachweis KfW)"));
         }},
        {"funding mode without an allowed value reaches no level",
         [](TLive& t) {
             t.in.Modus = modeKfW;
             // With an allowed value of 0 there is no ratio to form, and the level must stay at 0
             // instead of counting as a perfect result.
             t.R.zulQp = 0;
         },
         [](const TLiveAnzeige&, TLive& t) { EXPECT_EQ(t.R.KfWFulfillmentLevelWG, 0); }},
        {"the level is only ever raised",
         [](TLive& t) {
             t.in.Modus = modeKfW;
             // The refresh never lowers a level already in the record. Whoever wants a fresh one
             // has to reset the field before the call.
             t.R.KfWFulfillmentLevelWG = 4;
         },
         [](const TLiveAnzeige&, TLive& t) { EXPECT_EQ(t.R.KfWFulfillmentLevelWG, 4); }},
        {"a window of U 0,75 and g 0,45 is class 2, the master data show no house class",
         [](TLive& t) {
             t.in.Modus = modeKfW;
             t.in.UseISFP = true;
             // U divided by g is 0.75 / 0.45 = 1.67, above the bound of 1.6, so the window falls
             // into class 2. The next case keeps U but leaves g unset and gets class 1.
             t.R.U_fenster_m = 0.75f;
             t.R.gwert_m = 0.45f;
             // Both numbers go to 0 together, so the refresh still runs, now for the master data.
             // The ventilation class is given on purpose: it must be ignored here, although the
             // same value 3 yields colour 5 for a variant.
             t.in.AktiveVariante = t.in.aVar = 0;
             t.in.iSFPLueft_eff_Klasse = 3;
         },
         [](const TLiveAnzeige& a, TLive&) {
             EXPECT_EQ(a.Indikatoren.FiSFPEColors[2], 2);
             EXPECT_EQ(a.Indikatoren.FiSFPEColors[7], 0);  // ventilation of the master data
             EXPECT_EQ(a.Indikatoren.FiSFPEColors[11], 2);  // 50 kWh/(m²a)
             EXPECT_EQ(a.Indikatoren.FiSFPEH, Q("--"));
             // The master data have no costs to show, so the total is an empty text, while the
             // correction factor is still printed as a number.
             EXPECT_EQ(a.Oeko.at(Q("edtGesamtkosten")), QString());
             EXPECT_EQ(a.Oeko.at(Q("edtKorrekturfaktor")), Q("0,000"));
         }},
        {"without g the window ratio is not above 1,6",
         [](TLive& t) {
             t.in.Modus = modeKfW;
             t.in.UseISFP = true;
             t.R.U_fenster_m = 0.75f;
             // This is a position in the list of house classes and not the class itself: 6 reads
             // as "EH 55".
             t.in.iSFPKfWEffHaus = 6;
             t.in.iSFPEEKLasse = true;
             t.in.iSFPLueft_eff_Klasse = 3;
         },
         [](const TLiveAnzeige& a, TLive&) {
             EXPECT_EQ(a.Indikatoren.FiSFPEColors[2], 1);
             EXPECT_EQ(a.Indikatoren.FiSFPEColors[7], 5);
             EXPECT_EQ(a.Indikatoren.FiSFPEH, Q("EH 55"));
             EXPECT_EQ(a.Indikatoren.FiSFPEE, Q("EE"));
         }},
        {"no envelope: the thermal-bridge ratio shows --",
         [](TLive& t) { t.R.AHuelle = 0; },
         [](const TLiveAnzeige& a, TLive&) {
             // An envelope of 0 leaves the 30 W/K without a divisor. The text field says so with
             // "--", while the numeric indicator falls back to 0.
             EXPECT_EQ(Text(a, "tooledtHTWB"), Q("--"));
             EXPECT_EQ(a.Indikatoren.toolHt, 0);
         }},
        {"the free mode shows the kernel's own figures, A_N the law's of the record",
         [](TLive& t) {
             t.in.Modus = modeFree;
             // The kernel's reference area of 200 differs from the record's 300, so the checks can
             // tell which one is used: 12000 / 300 = 40, where 12000 / 200 would give 60.
             t.in.Kernel.Bezugsflaeche = 200;
             t.in.Kernel.Bruttovolumen = 640;
             t.in.Kernel.Huellflaeche = 480;
             t.in.Kernel.B.Primaerenergie = 12000;
         },
         [](const TLiveAnzeige& a, TLive&) {
             EXPECT_EQ(Text(a, "tooledtAn"), Q("300,0"));
             EXPECT_EQ(Text(a, "tooledtQp"), Q("12.000"));
             EXPECT_EQ(Text(a, "tooledtA"), Q("480,0"));
             EXPECT_EQ(Hint(a, "tooledtQp"), U("Primärenergiebedarf Qp [kWh/a]"));
             EXPECT_DOUBLE_EQ(a.Indikatoren.toolQp, 40);
             // H_T still comes from the record but is divided by the kernel's envelope: 240 / 480
             // = 0.5, not 240 / 600 = 0.4.
             EXPECT_DOUBLE_EQ(a.Indikatoren.toolHt, 0.5);
             EXPECT_EQ(a.Indikatoren.toolZulQp, 0);
             EXPECT_FALSE(a.Indikatoren.toolEnEV);
             EXPECT_EQ(Panel(a, "pnlQp"), Q("vorh Qp des Gebäudes (kein Grenzwert!)"));
         }},
        {"a figure not computed reads as the dash, never as 0",
         [](TLive& t) {
             // The marker sits in the ordinary number field, so the display has to recognise it
             // before formatting. Q_p is a real 0 in the same case and must print as "0".
             t.R.Ht = NotComputed(Q("H_T"), Q("keine Berechnung"));
             t.R.Qp = 0;
         },
         [](const TLiveAnzeige& a, TLive&) {
             EXPECT_EQ(Text(a, "tooledtHt"), NotComputedText());
             EXPECT_EQ(Text(a, "tooledtQp"), Q("0"));
         }},
        {"the free mode without area divides by nothing",
         [](TLive& t) { t.in.Modus = modeFree; },
         [](const TLiveAnzeige& a, TLive&) {
             // The kernel figures were left unset, so H_T has no envelope to be divided by. The
             // indicators must come out as plain zeros.
             EXPECT_EQ(a.Indikatoren.toolQp, 0);
             EXPECT_EQ(a.Indikatoren.toolHt, 0);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh TLive for each case keeps values written into the record by one refresh from
        // reaching the next case.
        TLive t;
        c.setup(t);
        const TLiveAnzeige a = t.Run();
        c.check(a, t);
    }
}

TEST(LiveErgebnisse, AnotherVariantThanTheActiveOneChangesNothing)
{
    TLive t;
    // The first refresh supplies the display that the second must return unchanged. Q_p is then
    // set to 1, so a refresh that ran by mistake would alter the texts.
    t.vorher = t.Run();
    t.in.aVar = 2;
    t.R.Qp = 1;
    const TLiveAnzeige a = t.Run();
    EXPECT_FALSE(a.Geaendert);
    EXPECT_EQ(a.Texte, t.vorher.Texte);
    EXPECT_EQ(t.R.KfWFulfillmentLevelWG, 0);
}

TEST(LiveErgebnisse, NonResidentialFundingClassesByTheMeanUValues)
{
    // Returns the class written into the record and the limits put on display. The element counts
    // stay unset: the class follows from the mean values alone, unlike the mean-U limits of the
    // special proofs.
    const auto run = [](const std::array<double, 4>& above19, const std::array<double, 4>& below19) {
        TLive t;
        t.in.PrjMode = prjNWG;
        t.in.Modus = modeKfW;
        t.in.Kernel.MittelU[0].Mittel = above19;
        t.in.Kernel.MittelU[1].Mittel = below19;
        const TLiveAnzeige a = t.Run();
        EXPECT_EQ(a.Indikatoren.toolKfWNWGStatus, t.R.KfWNWGStatus);
        return std::pair{t.R.KfWNWGStatus, a.Indikatoren.FMaxUValues};
    };
    // Class 2 but not 3: the opaque elements at 0,20.
    const auto [two, limits] = run({0.20, 1.0, 1.0, 1.5}, {0.2, 1.2, 1.2, 1.9});
    EXPECT_EQ(two, 2);
    // The limits shown are those of the class reached, and the table counts from 0, so class 2 is
    // row 1.
    EXPECT_EQ(limits, BEGKlassenNWG()[1]);
    // One mean value that is too high costs the class: only the first figure differs from the run
    // above, 0.30 instead of 0.20.
    EXPECT_EQ(run({0.30, 1.0, 1.0, 1.5}, {0.2, 1.2, 1.2, 1.9}).first, 0);
    // At a limit plus less than 0,00001 the class holds.
    EXPECT_EQ(run({0.18, 1.0, 1.0, 1.6}, {0.24, 1.3, 1.3, 2.0}).first, 3);
}

TEST(LiveErgebnisse, SpecialProofs)
{
    struct Case {
        const char* name;
        std::function<void(TLive&)> setup;
        TSonderStatus status;
    };
    // Names the proof and switches its H_T' test on without setting a limit. The cases add the
    // limit, so a case that adds none tests the other conditions alone.
    const auto ht = [](TLive& t) {
        t.Sonder().Bezeichnung = Q("Sonder");
        t.Sonder().Ht = true;
    };
    const auto qp = [](TLive& t) {
        t.Sonder().Bezeichnung = Q("Sonder");
        t.Sonder().Qp = true;
    };
    // The actual values are 0.40 W/(m²K) and 50 kWh/(m²a), and a value equal to its limit holds.
    // In percent, 88 % of 0.45 is 0.396 and fails, 90 % is 0.405 and holds, and 92 % of 54 is
    // 49.68 and fails. HtRef chooses the reference value as the base, otherwise the allowed value
    // is taken. A failed legal proof sinks the special proof unless NoEnEV is set.
    const Case cases[] = {
        {"blank name", [](TLive&) {}, sostNone},
        {"a name without a limit", [](TLive& t) { t.Sonder().Bezeichnung = Q("Sonder"); }, sostNone},
        {"limits that hold", [&](TLive& t) { ht(t), qp(t), t.Sonder().HtMax = 0.45, t.Sonder().QpMax = 50; }, sostOK},
        {"absolute H_T' limit", [&](TLive& t) { ht(t), t.Sonder().HtMax = 0.39; }, sostNotOK},
        {"H_T' in percent of the reference", [&](TLive& t) { ht(t), t.Sonder().HtEnEV = 88, t.Sonder().HtRef = true; },
         sostNotOK},
        {"H_T' in percent of the allowed value", [&](TLive& t) { ht(t), t.Sonder().HtEnEV = 88; }, sostNotOK},
        {"H_T' in percent that holds", [&](TLive& t) { ht(t), t.Sonder().HtEnEV = 90; }, sostOK},
        {"absolute primary-energy limit", [&](TLive& t) { qp(t), t.Sonder().QpMax = 49.9; }, sostNotOK},
        {"primary energy in percent", [&](TLive& t) { qp(t), t.Sonder().QpEnEV = 92; }, sostNotOK},
        {"the legal proof failed", [&](TLive& t) { qp(t), t.R.NachweisGEG = false; }, sostNotOK},
        {"the special proof stands without the legal one",
         [&](TLive& t) { qp(t), t.R.NachweisGEG = false, t.Sonder().NoEnEV = true; }, sostOK},
        {"a mean-U limit of a non-residential building",
         [&](TLive& t) {
             ht(t);
             t.in.PrjMode = prjNWG;
             t.Sonder().Umean = true;
             // Limit and mean value are matched by position: 1.21 exceeds 1.2 at index 1. The
             // count of 3 makes the row take part.
             t.Sonder().U[1] = 1.2;
             t.in.Kernel.MittelU[0].Anzahl = 3;
             t.in.Kernel.MittelU[0].Mittel = {0.2, 1.21, 0, 0};
         },
         sostNotOK},
        {"a mean-U row without elements is not tested",
         [&](TLive& t) {
             ht(t);
             t.in.PrjMode = prjNWG;
             t.Sonder().Umean = true;
             t.Sonder().U[1] = 1.2;
             // The same excess as before, but the row has no count, so its mean value says nothing
             // and the proof holds.
             t.in.Kernel.MittelU[0].Mittel = {0.2, 1.21, 0, 0};
         },
         sostOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLive t;
        c.setup(t);
        const TLiveAnzeige a = t.Run();
        EXPECT_EQ(a.Indikatoren.SonderStatus[0], c.status);
        // The second slot has no name and must stay empty whatever the first one yields.
        EXPECT_EQ(a.Indikatoren.SonderStatus[1], sostNone);
        EXPECT_TRUE(a.Meldungen.empty());
        // Label and hint are filled for a proof that was evaluated, whether it holds or not. The
        // hint gives specific values: 50 against 54 is -7.4 %.
        if (c.status == sostOK || c.status == sostNotOK) {
            EXPECT_EQ(a.Indikatoren.SonderLabel[0], Q("Sonder"));
            EXPECT_EQ(a.Indikatoren.SonderHint[0],
                      U("Ht': 0,400 W/(m²K); Referenzgebäude Ht': 0,450 W/(m²K) (-11,1 %)\r\n"
                        "Qp\": 50,0 kWh/(m²a); Referenzgebäude Qp\": 54,0 kWh/(m²a) (-7,4 %)"));
        }
    }

    // A funding proof under the plain legal mode is not evaluated. It turns inactive, shows its
    // bare name as label and hint, and adds a message asking for the other calculation mode.
    TLive kfw;
    kfw.Sonder(1).Bezeichnung = Q("EH 40");
    kfw.Sonder(1).Qp = true;
    kfw.Sonder(1).KfW = true;
    const TLiveAnzeige a = kfw.Run();
    EXPECT_EQ(a.Indikatoren.SonderStatus[1], sostINactive);
    EXPECT_EQ(a.Indikatoren.SonderLabel[1], Q("EH 40"));
    EXPECT_EQ(a.Indikatoren.SonderHint[1], Q("EH 40"));
    ASSERT_EQ(a.Meldungen.size(), 1u);
    EXPECT_EQ(a.Meldungen[0].first, U("Sondernachweis EH 40: Für einen Sondernachweis BEG-Effizienzhaus muss auch der "
                                      "Berechnungsmodus auf BEG-Effizienzhaus umgestellt werden."));
    EXPECT_EQ(a.Meldungen[0].second, 2);

    // In funding mode both slots carry the funding comparison, even though neither has a name.
    TLive beg;
    beg.in.Modus = modeKfW;
    const TLiveAnzeige b = beg.Run();
    EXPECT_EQ(b.Indikatoren.SonderStatus[0], sostKfW);
    EXPECT_EQ(b.Indikatoren.SonderStatus[1], sostKfW);
    EXPECT_TRUE(b.Indikatoren.SonderHint[1].startsWith(U("Ht': 0,400")));
}

TEST(LiveErgebnisse, AnExistingBuildingWithoutDemandTakesItsAreasFromTheZones)
{
    // Every zone gets a volume of 300, so the building's total shows how many zones were counted.
    const auto zone = [](const char* name, float an, float awohn, bool unconditioned = false) {
        TPZDaten18599 z;
        z.Name = QString::fromLatin1(name);
        z.Z_AN = an;
        z.Z_Awohn = awohn;
        z.VolBrut = 300;
        z.Unconditioned = unconditioned;
        return z;
    };
    // The caller passes its own TLive in, because the areas derived from the zones are written
    // into the record and checked there.
    const auto run = [](std::vector<TPZDaten18599> zonen, int anzWE, bool keller, TLive& t) {
        t.in.Modus = modeExistingBuilding;
        t.in.Zonen = std::move(zonen);
        t.in.AnzWE = anzWE;
        t.in.UGBeheizt = keller;
        return t.Run();
    };
    {
        TLive t;
        const TLiveAnzeige a = run({zone("EG", 0, 100), zone("Keller", 50, 0, true)}, 2, true, t);
        // The zone has no useful area of its own, so it is derived from the living area: two
        // dwellings with a heated cellar give 100 * 1.35 = 135. The unheated zone adds neither its
        // 50 m² nor its volume, which stays at 300 and not 600.
        EXPECT_FLOAT_EQ(t.R.An, 135);
        EXPECT_TRUE(t.R.bANausAwohn);
        EXPECT_FLOAT_EQ(t.R.VolBrut, 300);
        EXPECT_EQ(Text(a, "tooledtAn"), Q("135,0"));
        ASSERT_EQ(a.Meldungen.size(), 1u);
        EXPECT_EQ(a.Meldungen[0].first, Q("Die Gebäudenutzfläche An wird wie folgt ermittelt: An = Awohn * 1.35"));
        // The record still holds an H_T of 240 and an envelope of 600. Without a computed demand
        // they must not appear as a result.
        EXPECT_EQ(a.Indikatoren.toolHt, 0);
        EXPECT_EQ(a.Indikatoren.SonderStatus[0], sostNone);
    }
    {
        TLive t;
        const TLiveAnzeige a = run({zone("EG", 0, 100)}, 3, true, t);
        // With three dwellings the factor drops to 1.20, although the cellar is heated here too:
        // 100 * 1.20 = 120.
        EXPECT_FLOAT_EQ(t.R.An, 120);
        EXPECT_EQ(a.Meldungen.at(0).first, Q("Die Gebäudenutzfläche An wird wie folgt ermittelt: An = Awohn * 1.20"));
    }
    // Each entry breaks one precondition of the area rule: a heated zone, a number of dwellings
    // and a living area. The text names the zone where one is at fault.
    const struct {
        std::vector<TPZDaten18599> zonen;
        int anzWE;
        QString text;
    } faults[] = {
        {{zone("Keller", 0, 0, true)}, 1, U("Es muss eine beheizte Zone eingegeben werden!")},
        {{zone("EG", 0, 100)}, 0,
         U("Zone \"EG\": Wenn kein Volumen und/oder keine Geschosshöhe angegeben werden, dann muss die Anzahl der "
           "Wohneinheiten auf der Projekt-Seite angegeben werden!")},
        {{zone("EG", 0, 0)}, 1,
         U("Zone \"EG\": Wenn kein Volumen und/oder keine Geschosshöhe angegeben werden, dann muss die Wohnfläche der "
           "Zone angegeben werden!")},
    };
    for (const auto& f : faults) {
        TLive t;
        try {
            run(f.zonen, f.anzWE, false, t);
            // Reached when no exception came, which is itself the failure. An exception of another
            // type leaves the loop and fails the test.
            ADD_FAILURE() << f.text.toStdString();
        } catch (const EGUIException& e) {
            EXPECT_EQ(e.Message(), f.text);
        }
    }
}

TEST(LiveErgebnisse, HintsAndColourClasses)
{
    // The arguments after the unit are the decimals, the reference and the actual value: (9000 -
    // 12000) / 12000 = -25 %. Swapping the last two would give +33.3 %.
    EXPECT_EQ(FormatHint(U("Primärenergiebedarf Qp"), Q("[kWh/a]"), 0, 12000, 9000),
              U("Primärenergiebedarf Qp [kWh/a]\r\nReferenzgebäude 12.000 [kWh/a] (-25,0 %)"));
    EXPECT_EQ(FormatHint(Q("CO2-Emission"), Q("[kg/a]"), 0, 1000, 1500),
              U("CO2-Emission [kg/a]\r\nReferenzgebäude 1.000 [kg/a] (+50,0 %)"));
    const std::vector<std::pair<double, int>> table{{0.5, 1}, {1.0, 4}};
    // Each row is an inclusive upper bound and the first one that fits wins: 0.5 gives 1, 0.7 goes
    // on to the bound 1.0 and gives 4. A value above the last bound gives 9.
    EXPECT_EQ(GetiSFPColorIndex(table, 0.5), 1);
    EXPECT_EQ(GetiSFPColorIndex(table, 0.7), 4);
    EXPECT_EQ(GetiSFPColorIndex(table, 2.0), 9);
    std::array<int, 12> colours;
    // Filled with 7 so that the zeros checked below must have been written by the call. The list
    // starts at index 1, and places after its end are cleared.
    colours.fill(7);
    AssigniSFPColors(colours, {1, 2, 3});
    EXPECT_EQ(colours[1], 1);
    EXPECT_EQ(colours[3], 3);
    EXPECT_EQ(colours[4], 0);
    EXPECT_EQ(colours[11], 0);
}

TEST(LiveErgebnisse, TheEconomicsSummaryOfAVariant)
{
    TLive t;
    t.in.Oeko.InvestGesamt = 50000;
    t.in.Oeko.InvestNetto = 30000;
    t.in.Oeko.Zuschuss = 5000;
    t.in.Oeko.InvestBau = 20000;
    t.in.Oeko.InvestTechnik = 10000;
    t.R.iSFP_fv = 1;
    const TLiveAnzeige a = t.Run();
    EXPECT_EQ(a.Oeko.at(Q("edtGesamtkosten")), Q("50.000"));
    // The net investment and the grant together: 30000 + 5000 = 35000. The costs due anyway are
    // the remainder of the total, 50000 - 35000 = 15000.
    EXPECT_EQ(a.Oeko.at(Q("edtInvestSumme")), Q("35.000"));
    EXPECT_EQ(a.Oeko.at(Q("edtSowiesoiSFP")), Q("15.000"));
    EXPECT_EQ(a.Oeko.at(Q("edtKorrekturfaktor")), Q("1,000"));
    EXPECT_EQ(Text(a, "tooledtInvest"), Q("30.000"));
}

}  // namespace
