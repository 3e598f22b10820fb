// Text variables, their formatting, the two placeholder passes, calculation sheets and the
// systems overview, on the sample house. Figures are test data.

#include "AusgabeTestSupport.h"

#include "calc/KernelIds.h"
#include "calc/Standardwerte.h"
#include "calc/systems/Beschreibung.h"
#include "calc/systems/Energie.h"
#include "kernel/Systems.h"
#include "kernel/Navigator.h"
#include "kernel/Objects.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/db/RowStore.h"
#include "report/Rechenblatt.h"
#include "report/Textformeln.h"
#include "report/Textvariablen.h"
#include "report/sections/Anlagenuebersicht.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <iostream>
#include <map>
#include <set>

namespace {

// Decodes the literal as UTF-8, so "m²", "€" and umlauts in the expected texts become single
// characters and compare equal to what the report code produces.
QString S(const char* text) { return QString::fromUtf8(text); }

QString Text(const TVarWert& v) { return VarWertText(v); }

}  // namespace

// Base of the variable tests: a project document with known figures in variant 2 and the master
// data, plus helpers that ask for one variable at a time. The inherited document and message list
// are shared by the helpers, so a test that changes a record changes what later calls of Value in
// that test see.
class TextvariablenTest : public TAusgabeProjektTest {
protected:
    // Handed out by the context's building callback when withBuilding is set. The callback reads
    // both members at the time of the call, so a test may switch the building on or replace it
    // after the context has been made.
    std::shared_ptr<k18599::DIN18599Building> building;
    bool withBuilding = false;
    // Points at the catalogue rather than holding a copy. A test that edits it has to put it back,
    // as the one that appends and deletes number 150 does.
    TReferenzTabellen* refs = &GelieferteKataloge();

    void SetUp() override
    {
        // The base creates the document that the lines below write to, so it has to run first.
        TAusgabeProjektTest::SetUp();
        // Variant 2 of the worked cases and a master data with Qp 20 000 (test data).
        TPCommonDaten& r2 = doc->PResultsData[2];
        // Chosen for short quotients: 15000 / 300 = 50,00 per m² of An, 15000 / 937,5 = 16,00 per
        // m³ of VolBrut and 240 / 600 = 0,40 for Ht over AHuelle. Against the 20000 of the master
        // data the saving is 5000 / 20000 = 25,00 %.
        r2.Qp = 15000;
        r2.An = 300;
        r2.VolBrut = 937.5f;
        r2.AHuelle = 600;
        r2.Ht = 240;
        doc->PResultsData[0].Qp = 20000;
        doc->PResultsData[0].An = 300;
    }

    // Builds what TTextVariablen needs to know about the project. Without an argument the variant
    // table is the document's own, so its cursor is the one the lookups may move. Header lines and
    // both version texts are fixed strings that a test can recognise in the output.
    TTextVariablenKontext Kontext(TMemTable* varianten = nullptr)
    {
        TTextVariablenKontext k;
        k.Dokument = doc;
        k.Varianten = varianten ? varianten : &doc->PTabellen->VariantenTabelle;
        k.Katalog = &refs->VarTabelle;
        // Ignores the variant and the reference flag: building and reference building are the same
        // object here. That is why 600 and 700 give the same figure in the test of the kernel
        // numbers. A test that must tell them apart replaces this callback.
        k.Gebaeude = [this](int, bool) -> std::shared_ptr<const k18599::DIN18599Building> {
            return withBuilding ? building : nullptr;
        };
        k.Kopfzeile = [](int zeile) { return QStringLiteral("Kopf %1").arg(zeile); };
        k.ProgrammVersion = QStringLiteral("1.0");
        k.KernelVersion = QStringLiteral("2.0");
        return k;
    }

    // Fetches one variable and returns its value without the unit. Doubles are printed with two
    // decimals whatever the catalogue says; other kinds go through VarWertText. Unit and precision
    // come back through the pointers, which may be left null.
    QString Value(int nr, int v, QString* unit = nullptr, int* prec = nullptr)
    {
        TTextVariablen vars(Kontext());
        TVarWert value;
        // Recognisable starting values for unit and precision. If "(vorher)" and -7 come back, the
        // lookup did not touch them; an empty unit in their place means that it was set to empty.
        QString einheit = QStringLiteral("(vorher)");
        int precision = -7;
        vars.GetTextVariable(nr, v, value, einheit, precision);
        if (unit)
            *unit = einheit;
        if (prec)
            *prec = precision;
        if (const auto* d = std::get_if<double>(&value))
            return FormatVariableValue(*d, 2, QString());
        return Text(value);
    }

    void SetVariablen(const QString& text)
    {
        TMemTable& p = doc->PTabellen->ProjektTabelle;
        p.Edit();
        p.FieldByName(QStringLiteral("Variablen")).SetAsString(text);
        p.Post();
    }

    // Starts at 1 because 0 stands for the master data. The result 0 therefore means that the
    // project has no valid variant, and the caller has to check for it before using the index.
    int AnyVariant()
    {
        for (int v = 1; v < VariantCount; ++v)
            if (VIsValid(*doc, v))
                return v;
        return 0;
    }
};

// The catalogue ships a row for every number the code knows and no other.
TEST_F(TextvariablenTest, CatalogueAndCodeKnowTheSameNumbers)
{
    // Collects the numbers of both sides as sets, so that comparing them finds a number missing on
    // either side, independent of the order of the rows.
    std::set<int> katalog, code;
    QHash<int, QString> kinds;
    for (const TRowRef& r : refs->VarTabelle.Store().AllRows()) {
        katalog.insert(r.Value(QStringLiteral("INum")).toInt());
        kinds.insert(r.Value(QStringLiteral("INum")).toInt(), r.Value(QStringLiteral("Typ")).toString());
    }
    for (const TVarDef& d : TextVariablenTabelle()) {
        // A set refuses a second insert of the same number, so the flag it returns exposes a
        // number listed twice in the code's table, which the comparison of the sets below would
        // not show.
        EXPECT_TRUE(code.insert(d.Nr).second) << "twice: " << d.Nr;
        // Art holds the kind as a character code, and the catalogue holds the same letter as text.
        // A number without a catalogue row gives an empty string here and so fails as well.
        EXPECT_EQ(kinds.value(d.Nr), QString(QChar::fromLatin1(char(d.Art)))) << d.Nr;
    }
    EXPECT_EQ(katalog, code);
    // The sets would still be equal if a number vanished from both sides at once; the fixed count
    // catches that. It has to be raised together with the catalogue and the code when a variable
    // is added.
    EXPECT_EQ(code.size(), 444u);
}

// Every number from 101 to 991 yields a value for every kind of variant, with or without a
// kernel building, never an infinite one; numbers without meaning yield "--".
TEST_F(TextvariablenTest, EveryNumberYieldsAFiniteValueOrTheDashes)
{
    std::set<int> code;
    for (const TVarDef& d : TextVariablenTabelle())
        code.insert(d.Nr);
    // Made once, before the building is switched on. The second round of the loop still sees the
    // building because the context's callback looks at the members on each call.
    TTextVariablen vars(Kontext());
    for (bool b : {false, true}) {
        withBuilding = b;
        if (b)
            building = std::make_shared<k18599::DIN18599Building>();
        // The master data, the variant with figures from SetUp and a high index that SetUp leaves
        // alone, so quotients are also asked for with nothing prepared to divide by.
        for (int v : {0, 2, 29}) {
            // Runs a little past both ends of the range 101 to 991, so that the numbers just
            // outside are shown to give the dashes too.
            for (int nr = 90; nr <= 995; ++nr) {
                TVarWert value;
                QString einheit;
                int precision = 2;
                vars.GetTextVariable(nr, v, value, einheit, precision);
                // Text, integer and currency values cannot be infinite, so the check applies to
                // doubles alone.
                if (const auto* d = std::get_if<double>(&value))
                    EXPECT_TRUE(std::isfinite(*d)) << nr;
                if (!code.count(nr))
                    EXPECT_EQ(Text(value), QStringLiteral("--")) << nr;
            }
        }
    }
}

// Every number on one fixture whose sources all hold distinct values (test data): the value
// with the catalogue's unit and decimals as the report prints it. The expected texts were
// worked out from the tables of the variables' meanings, not from this code.
TEST_F(TextvariablenTest, EveryNumberPrintsItsValueWithUnitAndDecimals)
{
    TPCommonDaten& r = doc->PResultsData[2];
    // Most values rise in steps of 11 and end in a quarter, which a float holds exactly. Reading a
    // neighbouring field by mistake gives a visibly different text, such as 1.066,25 in place of
    // 1.055,25. The few small values serve as factors or ratios: qtw 12,5 times An 1022,25 is
    // 12778,125 and prints as 12.778,13 for 211.
    const std::pair<float TPCommonDaten::*, float> rWerte[] = {
        {&TPCommonDaten::VolNet, 1000.25f}, {&TPCommonDaten::VolBrut, 1011.25f}, {&TPCommonDaten::An, 1022.25f},
        {&TPCommonDaten::AHuelle, 1033.25f}, {&TPCommonDaten::Qges, 1044.25f}, {&TPCommonDaten::Qh, 1055.25f},
        {&TPCommonDaten::Qt, 1066.25f}, {&TPCommonDaten::Qv, 1077.25f}, {&TPCommonDaten::Qs, 1088.25f},
        {&TPCommonDaten::Qi, 1099.25f}, {&TPCommonDaten::qtw, 12.5f}, {&TPCommonDaten::Af, 1121.25f},
        {&TPCommonDaten::Ht, 1132.25f}, {&TPCommonDaten::Qn, 1143.25f}, {&TPCommonDaten::Qe, 1154.25f},
        {&TPCommonDaten::Qp, 1165.25f}, {&TPCommonDaten::Aw, 1176.25f}, {&TPCommonDaten::ADoor, 1187.25f},
        {&TPCommonDaten::A_NGF, 1198.25f}, {&TPCommonDaten::EmCO, 1209.25f}, {&TPCommonDaten::EmSO, 1220.25f},
        {&TPCommonDaten::EmNO, 1231.25f}, {&TPCommonDaten::Qhhe, 1242.25f}, {&TPCommonDaten::Qtwhe, 1253.25f},
        {&TPCommonDaten::Qvhe, 1264.25f}, {&TPCommonDaten::Qhe, 1275.25f}, {&TPCommonDaten::Qtwe, 1286.25f},
        {&TPCommonDaten::Qve, 1297.25f}, {&TPCommonDaten::thp, 1308.25f}, {&TPCommonDaten::Awohn, 1319.25f},
        {&TPCommonDaten::Qhp, 1330.25f}, {&TPCommonDaten::Qtwp, 1341.25f}, {&TPCommonDaten::EVK, 1352.25f},
        {&TPCommonDaten::iSFP_fv, 1.25f}, {&TPCommonDaten::zulQA, 0.75f}, {&TPCommonDaten::zulQV, 0.5f},
        {&TPCommonDaten::zulHt, 0.375f}, {&TPCommonDaten::Qa, 1407.25f}, {&TPCommonDaten::Qha, 1418.25f},
        {&TPCommonDaten::Qtwa, 1429.25f}, {&TPCommonDaten::Qereg, 1440.25f}, {&TPCommonDaten::Qhereg, 1451.25f},
        {&TPCommonDaten::Qtwereg, 1462.25f}, {&TPCommonDaten::Qenv, 1473.25f}, {&TPCommonDaten::Qhenv, 1484.25f},
        {&TPCommonDaten::Qtwenv, 1495.25f}, {&TPCommonDaten::Qprim, 1506.25f}, {&TPCommonDaten::Qhprim, 1517.25f},
        {&TPCommonDaten::Qtwprim, 1528.25f}, {&TPCommonDaten::RefHt, 1539.25f}, {&TPCommonDaten::HTDAch, 1550.25f},
        {&TPCommonDaten::HTWand, 1561.25f}, {&TPCommonDaten::HTFenster, 1572.25f},
        {&TPCommonDaten::HTBoden, 1583.25f}, {&TPCommonDaten::HTWaermebruecken, 1594.25f},
        {&TPCommonDaten::Qsolh, 1605.25f}, {&TPCommonDaten::Qsolw, 1616.25f}, {&TPCommonDaten::Qp_pv, 1627.25f},
        {&TPCommonDaten::Qbstrom, 1638.25f}, {&TPCommonDaten::AnteilPV, 0.25f},
        {&TPCommonDaten::PV_GrossTotalArea, 1660.25f}, {&TPCommonDaten::PV_TotalNominalPower, 1671.25f},
        {&TPCommonDaten::ADach, 1682.25f}, {&TPCommonDaten::AWand, 1693.25f}, {&TPCommonDaten::ABoden, 1704.25f},
        {&TPCommonDaten::RefEmCO, 1715.25f}, {&TPCommonDaten::zulQANeubau, 1726.25f},
        {&TPCommonDaten::zulHtNeubau, 1737.25f}, {&TPCommonDaten::zulQAAltbau, 1748.25f},
        {&TPCommonDaten::Ref_Qp, 1759.25f}, {&TPCommonDaten::Ref_Qe, 1770.25f}, {&TPCommonDaten::hG, 1781.25f},
        {&TPCommonDaten::AWTypisch, 1792.25f}, {&TPCommonDaten::DoUtypisch, 1803.25f},
        {&TPCommonDaten::KDtypisch, 1814.25f}, {&TPCommonDaten::DFtypisch, 1825.25f},
        {&TPCommonDaten::Ftypisch, 1836.25f}, {&TPCommonDaten::AWETypisch, 1847.25f},
        {&TPCommonDaten::BoPlaTypisch, 1858.25f}, {&TPCommonDaten::IWTypisch, 1869.25f},
    };
    // The table pairs a pointer to member with a figure, so one loop fills the record and a new
    // field needs one more entry.
    for (const auto& [f, w] : rWerte)
        r.*f = w;
    // The master data get their own series in steps of 7 ending in a half. Numbers 111 to 127 must
    // show these even though variant 2 is asked for, and differences between both records become
    // traceable: EmCO 633,5 - 1209,25 = -575,75 for number 246.
    const std::pair<float TPCommonDaten::*, float> r0Werte[] = {
        {&TPCommonDaten::VolNet, 500.5f}, {&TPCommonDaten::VolBrut, 507.5f}, {&TPCommonDaten::An, 514.5f},
        {&TPCommonDaten::AHuelle, 521.5f}, {&TPCommonDaten::Qges, 528.5f}, {&TPCommonDaten::Qh, 535.5f},
        {&TPCommonDaten::Qt, 542.5f}, {&TPCommonDaten::Qv, 549.5f}, {&TPCommonDaten::Qs, 556.5f},
        {&TPCommonDaten::Qi, 563.5f}, {&TPCommonDaten::qtw, 15.0f}, {&TPCommonDaten::Af, 577.5f},
        {&TPCommonDaten::Ht, 584.5f}, {&TPCommonDaten::Qn, 591.5f}, {&TPCommonDaten::Qe, 598.5f},
        {&TPCommonDaten::Qp, 605.5f}, {&TPCommonDaten::Aw, 612.5f}, {&TPCommonDaten::ADoor, 619.5f},
        {&TPCommonDaten::A_NGF, 626.5f}, {&TPCommonDaten::EmCO, 633.5f}, {&TPCommonDaten::EmSO, 640.5f},
        {&TPCommonDaten::EmNO, 647.5f},
    };
    // A third series, in steps of 3, for the life cycle figures. It stays below the two others, so
    // a value from the wrong record stands out.
    const std::pair<float TLCADaten::*, float> lcaWerte[] = {
        {&TLCADaten::fNRF, 300.5f}, {&TLCADaten::fBGF, 303.5f}, {&TLCADaten::fQpne_Sum, 306.5f},
        {&TLCADaten::fGWP_Sum, 309.5f}, {&TLCADaten::fQpne_Construction_New, 312.5f},
        {&TLCADaten::fGWP_Construction_New, 315.5f}, {&TLCADaten::fQpne_Construction_Exist, 318.5f},
        {&TLCADaten::fGWP_Construction_Exist, 321.5f}, {&TLCADaten::fQpne_Positions, 324.5f},
        {&TLCADaten::fGWP_Positions, 327.5f}, {&TLCADaten::fQpne_PositionRegEnergy, 330.5f},
        {&TLCADaten::fGWP_PositionRegEnergy, 333.5f}, {&TLCADaten::fQpne_Socket, 336.5f},
        {&TLCADaten::fGWP_Socket, 339.5f}, {&TLCADaten::fQpne_B61, 342.5f}, {&TLCADaten::fGWP_B61, 345.5f},
        {&TLCADaten::fQpne_B63, 348.5f}, {&TLCADaten::fGWP_B63, 351.5f}, {&TLCADaten::fQpne_UsedRegEnergy, 354.5f},
        {&TLCADaten::fGWP_UsedRegEnergy, 357.5f}, {&TLCADaten::fQpne_A1A3, 360.5f},
        {&TLCADaten::fGWP_A1A3, 363.5f}, {&TLCADaten::fQpne_B4, 366.5f}, {&TLCADaten::fGWP_B4, 369.5f},
        {&TLCADaten::fQpne_C3C4, 372.5f}, {&TLCADaten::fGWP_C3C4, 375.5f}, {&TLCADaten::fQpne_D, 378.5f},
        {&TLCADaten::fGWP_D, 381.5f}, {&TLCADaten::fQpne_Socket_D, 384.5f}, {&TLCADaten::fGWP_Socket_D, 387.5f},
        {&TLCADaten::fGWP_B1, 390.5f}, {&TLCADaten::fQpne_B62, 393.5f}, {&TLCADaten::fGWP_B62, 396.5f},
        {&TLCADaten::fBuildingMass, 399.5f}, {&TLCADaten::fRenewableBuildingMass, 402.5f},
    };
    // Steps of 17 from 2000,5, with Amortisation kept small because it is a number of years. Sums
    // can be followed back: InvestNetto 2000,5 + Zuschuss 2017,5 = 4.018,00 for number 214.
    const std::pair<float TOekoDaten::*, float> eWerte[] = {
        {&TOekoDaten::InvestNetto, 2000.5f}, {&TOekoDaten::Zuschuss, 2017.5f}, {&TOekoDaten::KostenJahr, 2034.5f},
        {&TOekoDaten::Wartung, 2051.5f}, {&TOekoDaten::Energiekosten, 2068.5f},
        {&TOekoDaten::EinsparungEnergie, 2085.5f}, {&TOekoDaten::EinsparungKosten, 2102.5f},
        {&TOekoDaten::KostenProKWh, 2119.5f}, {&TOekoDaten::Amortisation, 12.5f},
        {&TOekoDaten::fReinvest, 2153.5f}, {&TOekoDaten::EnergiekostenHeute, 2170.5f},
        {&TOekoDaten::InvestBau, 2187.5f}, {&TOekoDaten::InvestGesamt, 2204.5f}, {&TOekoDaten::bEnergie, 2221.5f},
        {&TOekoDaten::bWartung, 2238.5f}, {&TOekoDaten::MWEnergie, 2255.5f}, {&TOekoDaten::MWWartung, 2272.5f},
        {&TOekoDaten::MWTechnik, 2289.5f},
    };
    for (const auto& [f, w] : r0Werte)
        doc->PResultsData[0].*f = w;
    for (const auto& [f, w] : lcaWerte)
        r.LCADaten.*f = w;
    r.H_Procs.outg = 2100.5f;
    r.DHW_Procs.outg = 2200.5f;
    r.C_Procs.outg = 2300.5f;
    // Monthly yields that differ from month to month, so a month left out changes the sum. Wind
    // adds up to 12 * 10,5 + 66 = 192 and the second series to 12 * 20,25 + 2 * 66 = 375; together
    // they are the 567,00 expected for 414.
    for (int m = 0; m < 12; ++m) {
        r.Qwind_inv[std::size_t(m)] = 10.5f + float(m);
        r.Qpv_inv[std::size_t(m)] = 20.25f + 2.0f * float(m);
    }
    // The slots count from 0 and the texts from 1: slot 0 holds "Kurz 1" for number 951 and slot 7
    // "Kurz 8" for 958. Slot 8 holds the free text of 959.
    for (int i = 0; i < 8; ++i)
        r.strKBesch[std::size_t(i)] = QStringLiteral("Kurz %1").arg(i + 1);
    r.strKBesch[8] = S("Freitext");
    // Whole days are followed by the time of day as a fraction. The fraction is not zero on
    // purpose here: number 930 has to print the date without it.
    r.BTime = 46000.75;  // 9 December 2025, 18:00
    r.VarCount = 7;
    r.AnzWE = 3;
    r.NachweisGEG = true;

    TOekoDaten& e = doc->OekoDaten[2];
    for (const auto& [f, w] : eWerte)
        e.*f = w;
    // With a payback of 12,5 years, shorter than these 20, the sentence of number 963 must say
    // that the measure pays off.
    e.Nutzung1 = 20;
    e.Nutzung2 = 25;
    e.Kreditlaufzeit = 10;
    // Steps of an eighth from 1,0. The odd ones lie exactly between two printed figures, 1,125 for
    // index 1 for instance, and are expected rounded away from zero as 1,13.
    for (int k = 0; k < TOekoDaten::ETRAnzahl; ++k)
        e.bETR[std::size_t(k)] = 1.0f + float(k) / 8.0f;
    // Numbers 128, 237 and 310 take their costs from the master data even when variant 2 is asked
    // for. The variant's own 2170,5 and 2068,5 belong to 239 and 219, so the two records must
    // differ.
    TOekoDaten& e0 = doc->OekoDaten[0];
    e0.EnergiekostenHeute = 3100.5f;
    e0.Energiekosten = 3200.5f;
    e0.KostenVerbrauch = 3300.5f;

    TMemTable& p = doc->PTabellen->ProjektTabelle;
    p.Edit();
    // The position in this list fixes the price: the first name gets 0,0625 and each following one
    // 0,125 more, up to 4,9375 for the last. Inserting a name in the middle shifts the expected
    // texts of the names after it, so a new one belongs at the end.
    const char* tarife[] = {"TGas", "TFGas", "TOel", "THolz", "TPellets", "TKoks", "TBraunkohle", "TOelS", "TGasL",
                            "TSchnitzel", "GGrundpreis", "FGGrundpreis", "GLGrundpreis", "TBiomass", "TBiooel",
                            "TBioFGas", "BGGrundpreis", "POelS", "SGrundpNT", "SLeistungspNT", "SArbeitspNT",
                            "SGrundpHT", "SLeistungspHT", "SArbeitspHT", "FGrundpreis", "FArbeitspreis", "PGasL",
                            "PGas", "PFGas", "POel", "PHolz", "PPellets", "PKoks", "PBraunkohle", "PStrom", "PFern",
                            "PSchnitzel", "PBiomass", "PBiooel", "PBioFGas"};
    for (int i = 0; i < int(std::size(tarife)); ++i)
        p.FieldByName(S(tarife[i])).SetAsFloat(0.0625 + 0.125 * i);
    p.FieldByName(S("SGewichtung")).SetAsFloat(0.5);
    p.FieldByName(S("OutsideTemp")).SetAsFloat(-12.5);
    p.FieldByName(S("Eigenkapital")).SetAsFloat(45000.25);
    p.FieldByName(S("Kapitalzins")).SetAsFloat(3.5);
    p.FieldByName(S("KalkZins")).SetAsFloat(2.25);
    // No two texts are alike, which makes two swapped fields show up, such as the address of the
    // project and that of the client.
    const std::pair<const char*, const char*> texte[] = {
        {"ID", "P-17"}, {"Projektbezeichnung", "Testhaus"}, {"Straße", "Hauptstraße 1"}, {"PLZ", "12345"},
        {"Ort", "Musterstadt"}, {"Bearbeiter", "Frau Muster"}, {"Gemarkung", "Mitte"}, {"Flurnummer", "7/3"},
        {"BHName", "Müller"}, {"BHVorname", "Anna"}, {"BHAnrede", "Frau"}, {"BHBüro", "Büro M"},
        {"BHStraße", "Nebenweg 2"}, {"BHPLZ", "54321"}, {"BHOrt", "Beispielort"}, {"BHTelefon", "0123 456"},
        {"BHFax", "0123 457"}, {"Aktenzeichen", "AZ 9"}, {"Gebaeudeteil", "Nordflügel"},
        {"BHEMail", "anna@example.org"},
    };
    for (const auto& [f, t] : texte)
        p.FieldByName(S(f)).SetAsString(S(t));
    p.FieldByName(S("Baujahr")).SetAsInteger(1975);
    p.FieldByName(S("BjAnlage")).SetAsInteger(1998);
    p.FieldByName(S("AnzVG")).SetAsInteger(3);
    p.FieldByName(S("Ers_Datum")).SetAsDateTime(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    // Carries a time of day, unlike the date above, to show that number 936 prints nothing but the
    // day.
    p.FieldByName(S("EAW_Date_Jur")).SetAsDateTime(QDateTime(QDate(2025, 6, 1), QTime(10, 30)));
    p.FieldByName(S("Variablen"))
        .SetAsString(S("Dicke=12,5;cm\r\nName=Haus A;\r\nohne Semikolon\r\n\r\nx;vor=gleich\r\nWert=7;kWh/a\r\n\r\n\r\n\r\n"
                       "Zehn=10;m\r\nElf=11;m²\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nZwanzig=20;t"));
    p.Post();
    TMemTable& p2 = doc->PTabellen->ProjektTabelle2;
    p2.Edit();
    p2.FieldByName(S("Foerder_Datum")).SetAsDateTime(QDateTime(QDate(2025, 1, 31), QTime(0, 0)));
    // An empty date is expected as the zero date 30.12.1899 for number 982, not as empty text or
    // dashes.
    p2.FieldByName(S("Umsetzung_Datum")).Clear();
    p2.FieldByName(S("Foerder_AZ")).SetAsString(S("4711"));
    p2.Post();
    TMemTable& vt = doc->PTabellen->VariantenTabelle;
    // Writes go to the current row, so the table has to stand on variant 2 before the edit. The
    // second Locate, after Post, moves it to the master data on purpose: the variables must find
    // row 2 by themselves and come back to row 0.
    ASSERT_TRUE(vt.Locate(S("Nr"), 2));
    vt.Edit();
    vt.FieldByName(S("Wartungsanteil")).SetAsFloat(60.5);
    vt.FieldByName(S("Zuschuss einmalig")).SetAsFloat(1500.25);
    vt.FieldByName(S("Zuschuss jaehrlich")).SetAsFloat(120.5);
    vt.FieldByName(S("Zuschuss Laufzeit")).SetAsInteger(8);
    vt.FieldByName(S("Anc")).SetAsFloat(44.5);
    vt.Post();
    ASSERT_TRUE(vt.Locate(S("Nr"), 0));

    // The carriers are not part of the document, so the changes below would be seen by later
    // tests. The copy taken here is written back after the loop over the cases.
    const TEnergietraegerFeld carriers = Energietraeger();
    // The carriers count from 1, and slot 0 is left as it is. The heating value rises by a quarter
    // for each: carrier 2 gets 5,50 and carrier 16 gets 9,00.
    for (int k = 1; k <= EnergietraegerAnzahl; ++k)
        Energietraeger()[std::size_t(k)].Hi = 5.0 + k / 4.0;
    doc->strLawVersion = S("GEG 2024");
    doc->strLawDate = S("1. Januar 2024");
    doc->strDINVersion = S("DIN V 18599:2018-09");
    doc->strLawVersionLong = S("Gebäudeenergiegesetz (GEG 2024)");
    doc->MeinFile = S("Haus.prj");

    // The kernel buildings: every balance and use its own annual value, the reference a quarter
    // above the building.
    auto gebaeude = std::make_shared<k18599::DIN18599Building>();
    auto referenz = std::make_shared<k18599::DIN18599Building>();
    for (int bal = 0; bal < k18599::DetailBalanceCount; ++bal)
        for (int use = 0; use < k18599::DetailUseCount; ++use) {
            // The figure spells out its own origin: ten thousands for the balance, hundreds for
            // the use. 10.800,25 is the first balance with the eighth use, and 20.800,25 is the
            // second balance with the same use. Sums remain readable too: 10.500,25 + 10.600,25 +
            // 10.700,25 = 31.800,75 for number 601.
            const float w = float(10000 * (1 + bal) + 100 * (1 + use));
            gebaeude->GetDetailResults().Of(k18599::DetailBalance(bal), k18599::DetailUse(use)).SetAnnual(w + 0.25f);
            // Half instead of a quarter marks the reference building, so the 7xx numbers differ
            // from their 6xx partners in the decimals alone, 10.800,50 against 10.800,25.
            referenz->GetDetailResults().Of(k18599::DetailBalance(bal), k18599::DetailUse(use)).SetAnnual(w + 0.5f);
        }
    TTextVariablenKontext k = Kontext();
    // Replaces the callback of the fixture so that building and reference differ. Other variants
    // get no building. The two pointers are captured by reference, so the context must not outlive
    // this test.
    k.Gebaeude = [&](int v, bool ref) -> std::shared_ptr<const k18599::DIN18599Building> {
        return v == 2 ? (ref ? referenz : gebaeude) : nullptr;
    };
    TTextVariablen vars(k);

    // One expected text per number, in German notation with the unit as printed. "0" and "0,00
    // kWh/a" are different results: the first comes without decimals and unit, as for 619, the
    // second is a calculated zero, as for 633.
    struct TCase {
        int nr;
        const char* expected;
    } cases[] = {
        {101, "12,5 cm"}, {102, "Haus A"}, {103, " ohne Semikolon"}, {104, ""}, {105, " vor=gleich"}, {106, "7 kWh/a"},
        {107, ""}, {108, ""}, {109, ""}, {110, "10 m"}, {111, "500,50 m³"}, {112, "507,50 m³"}, {113, "514,50 m²"},
        {114, "521,50 m²"}, {115, "528,50 kWh/a"}, {116, "535,50 kWh/a"}, {117, "542,50 kWh/a"}, {118, "549,50 kWh/a"},
        {119, "556,50 kWh/a"}, {120, "563,50 kWh/a"}, {121, "7.717,50 kWh/a"}, {122, "577,50 m²"}, {123, "584,50 W/K"},
        {124, "591,50 kW"}, {125, "598,50 kWh/a"}, {126, "605,50 kWh/a"}, {127, "612,50 m²"}, {128, "3.100,50 €/a"},
        {129, "619,50 m²"}, {130, "626,50 m²"}, {131, "11 m²"}, {132, ""}, {133, ""}, {134, ""}, {135, ""}, {136, ""},
        {137, ""}, {138, ""}, {139, ""}, {140, "20 t"}, {198, "0"}, {199, "0"}, {200, "1.187,25 m²"},
        {201, "1.000,25 m³"}, {202, "1.011,25 m³"}, {203, "1.022,25 m²"}, {204, "1.033,25 m²"},
        {205, "1.044,25 kWh/a"}, {206, "1.055,25 kWh/a"}, {207, "1.066,25 kWh/a"}, {208, "1.077,25 kWh/a"},
        {209, "1.088,25 kWh/a"}, {210, "1.099,25 kWh/a"}, {211, "12.778,13 kWh/a"}, {212, "1.121,25 m²"},
        {213, "1.132,25 W/K"}, {214, "4.018,00 €"}, {215, "2.000,50 €"}, {216, "2.034,50 €/a"}, {217, "2.051,50 €/a"},
        {218, "20 a"}, {219, "2.068,50 €/a"}, {220, "1.209,25 kg/a"}, {221, "1,18 kg/(m²a)"}, {222, "1.220,25 kg/a"},
        {223, "1,19 kg/(m²a)"}, {224, "1,03 kWh/(m³a)"}, {225, "1,02 kWh/(m²a)"}, {226, "1,04 kWh/(m³a)"},
        {227, "1,03 kWh/(m²a)"}, {228, "12,64 kWh/(m³a)"}, {229, "12,50 kWh/(m²a)"}, {230, "2.085,50 kWh/a"},
        {231, "2.102,50 €/a"}, {232, "2.119,50 €/kWh"}, {233, "12,50 a"}, {234, "25 a"}, {235, "2.153,50"}, {236, "0"},
        {237, "3.200,50 €/a"}, {238, "1.143,25 kW"}, {239, "2.170,50 €/a"}, {240, "2.143,50 kWh/a"},
        {241, "2.187,50 kWh/a"}, {242, "-92,44 %"}, {243, "-92,86 %"}, {244, "-97,06 %"}, {245, "-90,88 %"},
        {246, "-575,75 kg/a"}, {247, "1.154,25 kWh/a"}, {248, "3.759,75 kWh/a"}, {249, "3.858,75 kWh/a"},
        {250, "1.165,25 kWh/a"}, {251, "1,15 kWh/(m³a)"}, {252, "1,14 kWh/(m²a)"}, {253, "1,12 W/(m³K)"},
        {254, "1,10 W/(m²K)"}, {255, "1.198,25 m²"}, {256, "1,12"}, {257, "1.308,25 d"}, {258, "0"},
        {259, "1.319,25 m²"}, {260, "1.275,25 kWh/a"}, {261, "1.242,25 kWh/a"}, {262, "1.330,25 kWh/a"},
        {263, "1.286,25 kWh/a"}, {264, "1.253,25 kWh/a"}, {265, "1.341,25 kWh/a"}, {266, "1.231,25 kg/a"},
        {267, "1,20 kg/(m²a)"}, {268, "1.352,25 kWh/(m²a)"}, {269, "1,25"}, {270, "0,75 kWh/(m²a)"},
        {271, "0,50 kWh/(m³a)"}, {272, "0,38 W/(m²K)"}, {273, "2,92"}, {274, "1,52"}, {275, "2,30"}, {276, "192,22 %"},
        {277, "51,99 %"}, {278, "130,46 %"}, {279, "1.176,25 m²"}, {280, "1.407,25 kWh/a"}, {281, "1.418,25 kWh/a"},
        {282, "1.429,25 kWh/a"}, {283, "1.440,25 kWh/a"}, {284, "1.451,25 kWh/a"}, {285, "1.462,25 kWh/a"},
        {286, "1.473,25 kWh/a"}, {287, "1.484,25 kWh/a"}, {288, "1.495,25 kWh/a"}, {289, "1.506,25 kWh/a"},
        {290, "1.517,25 kWh/a"}, {291, "1.528,25 kWh/a"}, {292, "1,49 W/(m²K)"}, {293, "-583,75 kg/a"},
        {294, "-579,75 kg/a"}, {295, "1.550,25 W/K"}, {296, "1.561,25 W/K"}, {297, "1.572,25 W/K"},
        {298, "1.583,25 W/K"}, {299, "1.594,25 W/K"}, {300, "3,02 %"}, {301, "1.500,25 €"}, {302, "120,50 €/a"},
        {303, "8 a"}, {308, "2.017,50 €"}, {310, "3.300,50 €/a"}, {320, "Dach gedämmt"}, {321, "Dach gedämmt"},
        {330, "2.187,50 €"}, {331, "-187,00 €"}, {332, "2.204,50 €"}, {400, "2.100,50 kWh/a"}, {401, "2.200,50 kWh/a"},
        {402, "2.300,50 kWh/a"}, {403, "1.605,25 kWh/a"}, {404, "1.616,25 kWh/a"}, {405, "0,49"},
        {410, "1.627,25 kWh/a"}, {411, "1.638,25 kWh/a"}, {412, "25,00 %"}, {413, "-12,50 °C"}, {414, "567,00 kWh/a"},
        {415, "1.660,25 m²"}, {416, "1,67 kWp"}, {450, "1.682,25 m²"}, {451, "1.693,25 m²"}, {452, "2.308,50 m²"},
        {453, "1.704,25 m²"}, {500, "5,50 kWh"}, {501, "5,75 kWh"}, {502, "5,25 kWh"}, {503, "7,75 kWh"},
        {504, "8,00 kWh"}, {505, "6,00 kWh"}, {506, "6,25 kWh"}, {507, "8,75 kWh"}, {508, "8,25 kWh"},
        {509, "9,00 kWh"}, {510, "0,06"}, {511, "0,19"}, {512, "0,31"}, {513, "0,44"}, {514, "0,56"}, {515, "0,69"},
        {516, "0,81"}, {517, "0,94"}, {518, "1,06"}, {519, "1,19"}, {520, "1,31"}, {521, "1,44"}, {522, "1,56"},
        {523, "1,69"}, {524, "1,81"}, {525, "1,94"}, {526, "2,06"}, {529, "2,19"}, {530, "0,5"}, {531, "2,31"},
        {532, "2,44"}, {533, "2,56"}, {534, "2,69"}, {535, "2,81"}, {536, "2,94"}, {537, "3,06"}, {538, "3,19"},
        {539, "3,31"}, {540, "3,44"}, {541, "3,56"}, {542, "3,69"}, {543, "3,81"}, {544, "3,94"}, {545, "4,06"},
        {546, "4,19"}, {547, "4,31"}, {548, "4,44"}, {549, "4,56"}, {550, "1,13"}, {551, "1,25"}, {552, "1,38"},
        {553, "1,50"}, {554, "1,63"}, {555, "1,75"}, {556, "2,25"}, {557, "2,38"}, {558, "2,50"}, {559, "2,63"},
        {560, "2,88"}, {561, "3,00"}, {562, "3,25"}, {563, "3,38"}, {564, "3,50"}, {570, "4,69"}, {571, "4,81"},
        {572, "4,94"}, {600, "10.800,25 kWh/a"}, {601, "31.800,75 kWh/a"}, {602, "10.500,25 kWh/a"},
        {603, "10.600,25 kWh/a"}, {604, "10.700,25 kWh/a"}, {605, "10.100,25 kWh/a"}, {606, "10.200,25 kWh/a"},
        {607, "20.300,50 kWh/a"}, {608, "10.300,25 kWh/a"}, {610, "20.800,25 kWh/a"}, {611, "61.800,75 kWh/a"},
        {612, "20.500,25 kWh/a"}, {613, "20.600,25 kWh/a"}, {614, "20.700,25 kWh/a"}, {615, "20.100,25 kWh/a"},
        {616, "20.200,25 kWh/a"}, {617, "40.300,50 kWh/a"}, {618, "20.300,25 kWh/a"}, {619, "0"},
        {620, "40.800,25 kWh/a"}, {621, "121.800,75 kWh/a"}, {622, "40.500,25 kWh/a"}, {623, "40.600,25 kWh/a"},
        {624, "40.700,25 kWh/a"}, {625, "40.100,25 kWh/a"}, {626, "40.200,25 kWh/a"}, {627, "80.300,50 kWh/a"},
        {628, "40.300,25 kWh/a"}, {629, "0"}, {630, "41.900,50 kWh/a"}, {631, "21.300,25 kWh/a"},
        {632, "21.400,25 kWh/a"}, {633, "0,00 kWh/a"}, {634, "0,00 kWh/a"}, {635, "21.100,25 kWh/a"},
        {636, "0,00 kWh/a"}, {637, "20.400,25 kWh/a"}, {640, "81.900,50 kWh/a"}, {641, "41.300,25 kWh/a"},
        {642, "41.400,25 kWh/a"}, {643, "0,00 kWh/a"}, {644, "0,00 kWh/a"}, {645, "41.100,25 kWh/a"},
        {646, "0,00 kWh/a"}, {647, "40.400,25 kWh/a"}, {700, "10.800,50 kWh/a"}, {701, "31.801,50 kWh/a"},
        {702, "10.500,50 kWh/a"}, {703, "10.600,50 kWh/a"}, {704, "10.700,50 kWh/a"}, {705, "10.100,50 kWh/a"},
        {706, "10.200,50 kWh/a"}, {707, "20.301,00 kWh/a"}, {708, "10.300,50 kWh/a"}, {710, "20.800,50 kWh/a"},
        {711, "61.801,50 kWh/a"}, {712, "20.500,50 kWh/a"}, {713, "20.600,50 kWh/a"}, {714, "20.700,50 kWh/a"},
        {715, "20.100,50 kWh/a"}, {716, "20.200,50 kWh/a"}, {717, "40.301,00 kWh/a"}, {718, "20.300,50 kWh/a"},
        {719, "0"}, {720, "40.800,50 kWh/a"}, {721, "121.801,50 kWh/a"}, {722, "40.500,50 kWh/a"},
        {723, "40.600,50 kWh/a"}, {724, "40.700,50 kWh/a"}, {725, "40.100,50 kWh/a"}, {726, "40.200,50 kWh/a"},
        {727, "80.301,00 kWh/a"}, {728, "40.300,50 kWh/a"}, {729, "0"}, {730, "41.901,00 kWh/a"},
        {731, "21.300,50 kWh/a"}, {732, "21.400,50 kWh/a"}, {733, "0,00 kWh/a"}, {734, "0,00 kWh/a"},
        {735, "21.100,50 kWh/a"}, {736, "0,00 kWh/a"}, {737, "20.400,50 kWh/a"}, {740, "81.901,00 kWh/a"},
        {741, "41.300,50 kWh/a"}, {742, "41.400,50 kWh/a"}, {743, "0,00 kWh/a"}, {744, "0,00 kWh/a"},
        {745, "41.100,50 kWh/a"}, {746, "0,00 kWh/a"}, {747, "40.400,50 kWh/a"}, {750, "1.715,25 kg/a"},
        {751, "1.726,25 kWh/(m²a)"}, {752, "1.737,25 W/(m²K)"}, {753, "1.748,25 kWh/(m²a)"}, {754, "1.759,25 kWh/a"},
        {755, "1.770,25 kWh/a"}, {800, "300,50 m²"}, {801, "303,50 m²"}, {802, "306,50 kWh"},
        {803, "309,50 kg CO2-Äq."}, {804, "312,50 kWh"}, {805, "315,50 kg CO2-Äq."}, {806, "318,50 kWh"},
        {807, "321,50 kg CO2-Äq."}, {808, "324,50 kWh"}, {809, "327,50 kg CO2-Äq."}, {810, "330,50 kWh"},
        {811, "333,50 kg CO2-Äq."}, {812, "336,50 kWh"}, {813, "339,50 kg CO2-Äq."}, {814, "342,50 kWh"},
        {815, "345,50 kg CO2-Äq."}, {816, "348,50 kWh"}, {817, "351,50 kg CO2-Äq."}, {818, "354,50 kWh"},
        {819, "-357,50 kg CO2-Äq."}, {820, "-360,50 kWh"}, {821, "363,50 kg CO2-Äq."}, {822, "366,50 kWh"},
        {823, "369,50 kg CO2-Äq."}, {824, "372,50 kWh"}, {825, "375,50 kg CO2-Äq."}, {826, "378,50 kWh"},
        {827, "381,50 kg CO2-Äq."}, {828, "384,50 kWh"}, {829, "387,50 kg CO2-Äq."}, {830, "390,50 kg CO2-Äq."},
        {831, "393,50 kWh"}, {832, "396,50 kg CO2-Äq."}, {840, "399,50 kg"}, {841, "402,50 kg"}, {900, "1975"},
        {901, "P-17"}, {902, "Testhaus"}, {903, "Hauptstraße 1"}, {904, "12345"}, {905, "Musterstadt"},
        {906, "Frau Muster"}, {907, "Mitte"}, {908, "7/3"}, {909, "15.03.2024"}, {910, "Müller"}, {911, "Anna"},
        {912, "Frau"}, {913, "Büro M"}, {914, "Nebenweg 2"}, {915, "54321"}, {916, "Beispielort"}, {917, "0123 456"},
        {918, "0123 457"}, {919, "AZ 9"}, {920, "3,5 %"}, {921, "2,25 %"}, {922, "2.221,50"}, {923, "2.238,50"},
        {924, "45.000,25 €"}, {925, "2.255,50 €/a"}, {926, "2.272,50 €/a"}, {927, "2.289,50 €/a"}, {928, "1998"},
        {929, "10 a"}, {930, "09.12.2025"}, {931, "7"}, {932, "0"}, {933, "Nordflügel"}, {934, "anna@example.org"},
        {935, "3"}, {936, "01.06.2025"}, {940, "Kopf 1"}, {941, "Kopf 2"}, {942, "Kopf 3"}, {943, "Kopf 4"},
        {944, "Kopf 5"}, {945, "Kopf 6"}, {950, "3"}, {951, "Kurz 1"}, {952, "Kurz 2"}, {953, "Kurz 3"},
        {954, "Kurz 4"}, {955, "Kurz 5"}, {956, "Kurz 6"}, {957, "Kurz 7"}, {958, "Kurz 8"}, {959, "Freitext"},
        {960, "1.319,25 m²"}, {961, "1.781,25 m"}, {962, "44,50 m²"},
        {963, "Die Maßnahme \"Dach gedämmt\" ist unter den angegebenen Randbedingungen wirtschaftlich."},
        {964, "eingehalten"}, {965, "GEG 2024"}, {966, "1. Januar 2024"}, {967, "DIN V 18599:2018-09"},
        {968, "Wohngebäude"}, {969, "Gebäudeenergiegesetz (GEG 2024)"}, {970, "1.792,25 W/(m²K)"},
        {971, "1.803,25 W/(m²K)"}, {972, "1.814,25 W/(m²K)"}, {973, "1.825,25 W/(m²K)"}, {974, "1.836,25 W/(m²K)"},
        {975, "1.847,25 W/(m²K)"}, {976, "1.858,25 W/(m²K)"}, {977, "1.869,25 W/(m²K)"}, {980, "Haus.prj"},
        {981, "31.01.2025"}, {982, "30.12.1899"}, {983, "4711"}, {990, "1.0"}, {991, "2.0"},
    };
    std::set<int> numbers;
    for (const TCase& c : cases) {
        TVarWert value;
        // Set anew for each case, so that a unit or precision the lookup failed to set cannot be
        // hidden by the one from the case before.
        QString einheit = S("(vorher)");
        int precision = -7;
        vars.GetTextVariable(c.nr, 2, value, einheit, precision);
        EXPECT_EQ(FormatVariableValue(value, precision, einheit).toStdString(), std::string(c.expected)) << "#V" << c.nr;
        numbers.insert(c.nr);
    }
    // The lookups above read row 2 of the variant table, yet the cursor has to stand on row 0
    // again, where it was put before they began.
    EXPECT_EQ(vt.FieldByName(S("Nr")).AsInteger(), 0);
    Energietraeger() = carriers;
    std::set<int> code;
    for (const TVarDef& d : TextVariablenTabelle())
        code.insert(d.Nr);
    // Makes the table of cases complete: a number added to the code without a case here fails, and
    // so does a case for a number the code does not know.
    EXPECT_EQ(numbers, code);
}

// Checks the quotients with figures that can be worked out in the head, and the points where a
// quotient has no meaning and the dashes must appear.
TEST_F(TextvariablenTest, WorkedValuesOfTheVariantAndTheMasterData)
{
    struct TCase {
        int nr, v;
        const char* expected;
    } cases[] = {
        {252, 2, "50,00"}, {251, 2, "16,00"}, {254, 2, "0,40"}, {242, 2, "25,00"}, {242, 0, "0,00"},
        {126, 2, "20.000,00"},  // master data whatever the variant
        {225, 5, "--"},         // An 0
        {224, 5, "--"},         // VolBrut 0
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Value(c.nr, c.v), S(c.expected)) << c.nr << "/" << c.v;
    // A volume of 0,01 counts as none. Dividing by it would print 100 / 0,01 = 10.000,00, which
    // looks like a real result.
    doc->PResultsData[3].VolBrut = 0.01f;
    doc->PResultsData[3].Qges = 100;
    EXPECT_EQ(Value(224, 3), QStringLiteral("--"));
    // The saving is a share of the master data's Qp, so with 0 there is no base and the dashes
    // appear. This comes after the table of cases because those still need the 20000.
    doc->PResultsData[0].Qp = 0;
    EXPECT_EQ(Value(242, 2), QStringLiteral("--"));
    // Number 819 turns the sign round: a stored 12,5 is printed as -12,50.
    doc->PResultsData[2].LCADaten.fGWP_UsedRegEnergy = 12.5f;
    EXPECT_EQ(Value(819, 2), QStringLiteral("-12,50"));
    // Number 269 has two sources: for the master data it is the factor of the document, for a
    // variant the factor in its own results.
    doc->EVFaktor = 0.8f;
    doc->PResultsData[3].iSFP_fv = 1.25f;
    EXPECT_EQ(Value(269, 0), QStringLiteral("0,80"));
    EXPECT_EQ(Value(269, 3), QStringLiteral("1,25"));
    EXPECT_EQ(Value(940, 2), QStringLiteral("Kopf 1"));
    EXPECT_EQ(Value(991, 2), QStringLiteral("2.0"));
}

TEST_F(TextvariablenTest, PaybackSentenceAndUnknownVariants)
{
    const int v = AnyVariant();
    ASSERT_GT(v, 0);
    TOekoDaten& e = doc->OekoDaten[std::size_t(v)];
    e.Nutzung1 = 20;
    // Against a useful life of 20 years, 8 pays off and 25 does not. A payback of 0 and one that
    // is not a number both count as not paying off, although 0 is below 20 and a comparison with
    // NaN is false either way.
    for (const auto& [payback, nicht] : {std::pair{8.0f, false}, {25.0f, true}, {0.0f, true}, {std::nanf(""), true}}) {
        e.Amortisation = payback;
        const QString s = Value(963, v);
        EXPECT_TRUE(s.startsWith(S("Die Maßnahme \""))) << s.toStdString();
        EXPECT_EQ(s.endsWith(S("nicht wirtschaftlich.")), nicht) << payback << s.toStdString();
    }
    // Looks for the first index without a valid variant. The texts that need the variant's title
    // must then give the dashes instead of a sentence with an empty name.
    int unknown = 1;
    while (VIsValid(*doc, unknown))
        ++unknown;
    for (int nr : {320, 321, 963})
        EXPECT_EQ(Value(nr, unknown), QStringLiteral("--")) << nr;
}

TEST_F(TextvariablenTest, UserVariablesByLine)
{
    QString unit;
    SetVariablen(S("Dicke=12,5;cm"));
    EXPECT_EQ(Value(101, 0, &unit), S("12,5"));
    EXPECT_EQ(unit, S("cm"));
    // Without a semicolon nothing is split off: the value is empty and the complete line, name
    // included, becomes the unit.
    SetVariablen(S("Dicke=12,5"));
    EXPECT_EQ(Value(101, 0, &unit), QString());
    EXPECT_EQ(unit, S("Dicke=12,5"));
    // Three lines, so number 105 asks for a line that is not there. Value and unit both come back
    // empty, and the "(vorher)" given in has been overwritten.
    SetVariablen(S("a=1;m\nb=2;m\nc=3;m"));
    EXPECT_EQ(Value(105, 0, &unit), QString());
    EXPECT_EQ(unit, QString());
    QStringList lines;
    for (int i = 1; i <= 11; ++i)
        lines << QStringLiteral("v%1=%1;u%1").arg(i);
    SetVariablen(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(Value(131, 0, &unit), S("11"));
    EXPECT_EQ(unit, S("u11"));
}

TEST_F(TextvariablenTest, CatalogueRulesKernelNumbersAndTheTableRow)
{
    QString unit;
    int prec = 0;
    // Not in the catalogue: the caller's unit and precision come back.
    EXPECT_EQ(Value(150, 2, &unit, &prec), S("--"));
    EXPECT_EQ(unit, S("(vorher)"));
    EXPECT_EQ(prec, -7);
    // In the catalogue without a meaning: the catalogue's unit.
    TMemTable& kat = refs->VarTabelle;
    // The catalogue is read-only in normal use. The lock is lifted to add number 150, which the
    // code gives no meaning, and set again once the row has been removed, so that other tests find
    // the catalogue unchanged.
    kat.SetReadOnly(false);
    kat.Append();
    kat.FieldByName(QStringLiteral("INum")).SetAsInteger(150);
    kat.FieldByName(QStringLiteral("Name")).SetAsString(S("Testzeile"));
    kat.FieldByName(QStringLiteral("Einheit")).SetAsString(S("m²"));
    kat.Post();
    EXPECT_EQ(Value(150, 2, &unit, &prec), S("--"));
    EXPECT_EQ(unit, S("m²"));
    // Deletes the current row. The appended one must still be current, which means that the
    // lookups between Post and this line may not move the catalogue's cursor.
    kat.Delete();
    kat.SetReadOnly(true);
    // Called for unit and precision alone; both must come from the catalogue's row and replace the
    // starting values.
    Value(252, 2, &unit, &prec);
    EXPECT_EQ(unit, S("kWh/(m²a)"));
    EXPECT_EQ(prec, 2);

    // Kernel numbers need the building; 619 is a zero only with it.
    EXPECT_EQ(Value(600, 2), S("--"));
    EXPECT_EQ(Value(619, 2), S("--"));
    building = std::make_shared<k18599::DIN18599Building>();
    building->GetDetailResults().Of(k18599::dbUseful, k18599::duLighting).SetAnnual(1234.5f);
    withBuilding = true;
    EXPECT_EQ(Value(600, 2), S("1.234,50"));
    EXPECT_EQ(Value(619, 2), S("0"));
    EXPECT_EQ(Value(700, 2), S("1.234,50"));

    // The variant table stands on its row after every call, also a failing one.
    TMemTable& vt = doc->PTabellen->VariantenTabelle;
    // Puts the cursor on a known row. The numbers asked for below read the variant table or the
    // variant's title for variant 28, and whether they succeed or not, the cursor has to be back
    // here.
    ASSERT_TRUE(vt.Locate(QStringLiteral("Nr"), 0));
    const QVariant before = vt.FieldByName(QStringLiteral("Nr")).Value();
    for (int nr : {300, 301, 962, 963, 320})
        Value(nr, 28);
    EXPECT_EQ(vt.FieldByName(QStringLiteral("Nr")).Value(), before);

    // Empty fields: 0, empty text, the zero date.
    TMemTable& p2 = doc->PTabellen->ProjektTabelle2;
    p2.Edit();
    p2.FieldByName(QStringLiteral("Foerder_Datum")).Clear();
    p2.FieldByName(QStringLiteral("Foerder_AZ")).SetAsString(S("4711"));
    p2.Post();
    EXPECT_EQ(Value(981, 2), S("30.12.1899"));
    EXPECT_EQ(Value(983, 2), S("4711"));
    p2.Edit();
    // Number 983 accepts digits alone: "4711" is printed as it is, without a thousands separator,
    // and the letter in "47A1" turns the result into the dashes.
    p2.FieldByName(QStringLiteral("Foerder_AZ")).SetAsString(S("47A1"));
    p2.Post();
    EXPECT_EQ(Value(983, 2), S("--"));
}

TEST(FormatVariableValue, TheWorkedFormats)
{
    // The separators are German regardless of the machine: a dot for thousands, a comma for
    // decimals.
    EXPECT_EQ(FormatVariableValue(1234.5, 2, S("kWh/a")), S("1.234,50 kWh/a"));
    EXPECT_EQ(FormatVariableValue(1234.6, 0, QString()), S("1.235"));
    EXPECT_EQ(FormatVariableValue(0.004, 2, QString()), S("0,00"));
    EXPECT_EQ(FormatVariableValue(-12.5, 1, QString()), S("-12,5"));
    // The unit is added to text as well, also to the dashes. An empty unit leaves no trailing
    // blank.
    EXPECT_EQ(FormatVariableValue(S("--"), 2, S("m²")), S("-- m²"));
    EXPECT_EQ(FormatVariableValue(S("--"), 2, QString()), S("--"));
    // The precision is for doubles. Integers and the currency zero ignore it and are printed
    // without decimals.
    EXPECT_EQ(FormatVariableValue(qint64(3), 2, QString()), S("3"));
    EXPECT_EQ(FormatVariableValue(TWaehrungNull{}, 2, QString()), S("0"));
    EXPECT_EQ(FormatVariableValue(1234.5, 5, QString()), S("1.234,50000"));
    // Single-precision values round as they were stored.
    EXPECT_EQ(FormatVariableValue(double(0.125f), 2, QString()), S("0,13"));
    EXPECT_THROW(FormatVariableValue(1.0, -1, QString()), EConvertError);
}

// --- The passes --------------------------------------------------------------------------

class TextformelnTest : public TextvariablenTest {
protected:
    std::unique_ptr<TfrmAusgabe> a;

    void SetUp() override
    {
        // The form below is built on the document and its figures, so the fixture of the variables
        // has to be set up before it.
        TextvariablenTest::SetUp();
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), QString(), outWP, 0);
        Prepare(*a);
        a->Katalog = refs;
        a->AttachVariantTables(0);
        // Parameters are "name=value" with a decimal comma. In a formula b1*h1 becomes 10,5 * 2,75
        // = 28,875, printed as 28,88.
        doc->ParameterListe = QStringList{S("b1=10,5"), S("h1=2,75")};
    }

    // The text as one inserted fragment, resolved by both passes for the variant.
    QString Resolve(const QString& text, int v)
    {
        a->Doc.Clear();
        // The fragment is given by block index, so the first line must be block 0 and no earlier
        // block may remain in front of it.
        a->Doc.body.blocks.clear();
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            TDocBlock b;
            TDocRun r;
            r.text = line;
            b.para.runs << r;
            a->Doc.body.blocks << b;
        }
        // The passes work on this range alone. Without it the placeholders would stay in the text.
        // Splitting an empty text still gives one line, so the last index is at least 0.
        a->SetFragmentBlocks(0, int(a->Doc.body.blocks.size()) - 1);
        a->Doc.GotoDocEnd();
        a->ReplaceTextObjects(v, 1);
        a->ReplaceTextFormulas(v, S("Test"));
        return a->Doc.PlainText();
    }
};

TEST_F(TextformelnTest, FormulasAndVariablesAsACaseTable)
{
    // The parts of a formula are expression, variant and format, separated by semicolons. #V252 is
    // 50 for variant 2 and 20000 / 300 = 66,67 for "Stammdaten". A formula that fails leaves its
    // error text and one message, a variable that cannot be read leaves its error text without a
    // message.
    struct TCase {
        const char* text;
        const char* expected;
        int messages;
    } cases[] = {
        {"[[#V252*0,75;;%.1n]]", "37,5", 0},
        {"[[1+1]]", "2,00", 0},
        {"[[#V252;;%s]]", "50,00000", 0},
        {"[[12,5]]", "12,50", 0},
        {"Der Wert #V252.", "Der Wert 50,00 kWh/(m²a).", 0},
        {"[[#V252;Variante X]]", "[Fehler Formel]", 1},
        {"[[#V2x5]]", "[Fehler Variable]", 0},
        {"[[b1*h1]]", "28,88", 0},
        {"[[1/0]]", "[Fehler Formel]", 1},
        {"[[#V252;VARIANTE]] [[#V252;Stammdaten]]", "50,00 66,67", 0},
        {"[[2;;%n]]", "[Fehler Formel]", 1},
        {"[[2;;%s%s]]", "[Fehler Formel]", 1},
        {"[[2+1;;ca. %.0f m]]", "ca. 3 m", 0},
        {"#Vabc", "[Fehler Variable]", 0},
        // Two placeholders in one paragraph stay two (shortest match).
        {"[[1+1]] und [[2+2]]", "2,00 und 4,00", 0},
    };
    for (const TCase& c : cases) {
        // The messages pile up from case to case, so they are emptied first; otherwise the count
        // would include those of earlier cases.
        lines.clear();
        EXPECT_EQ(Resolve(S(c.text), 2), S(c.expected)) << c.text;
        EXPECT_EQ(int(lines.size()), c.messages) << c.text << " " << lines.join(QLatin1Char('|')).toStdString();
    }
    // The program's file version and the kernel library's version.
    EXPECT_TRUE(QRegularExpression(S("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(Resolve(S("#V990"), 2)).hasMatch())
        << Resolve(S("#V990"), 2).toStdString();
    EXPECT_EQ(Resolve(S("#V991"), 2), QString::fromLatin1(k18599::LibraryVersion()));
    EXPECT_FALSE(Resolve(S("#V991"), 2).isEmpty());
    // A variable of 1 234,6 alone: through the expression with the separators converted.
    doc->PResultsData[2].Qp = 1234.6f * 300;
    EXPECT_EQ(Resolve(S("[[#V252]]"), 2), S("1.234,60"));
}

// A value holding "#V" is not read again (the search goes on after it), and only the inserted
// range is resolved: a placeholder in text written before stays as it is.
TEST_F(TextformelnTest, ValuesAreNotReReadAndOnlyTheInsertedTextIsResolved)
{
    // The variable's value is its own placeholder. If the search went back to the start of the
    // inserted value it would find the same text again and not come to an end.
    SetVariablen(S("x=#V101;"));
    EXPECT_EQ(Resolve(S("#V101"), 2), S("#V101"));
    a->Doc.Clear();
    a->Doc.body.blocks.clear();
    for (const char* t : {"Projekt #V252", "Neu #V252"}) {
        TDocBlock b;
        TDocRun r;
        r.text = S(t);
        b.para.runs << r;
        a->Doc.body.blocks << b;
    }
    // Marks the second block alone as inserted. The first holds the same placeholder and must come
    // out unchanged.
    a->SetFragmentBlocks(1, 1);
    a->Doc.GotoDocEnd();
    a->ReplaceTextFormulas(2, S("Test"));
    EXPECT_EQ(a->Doc.PlainText(), S("Projekt #V252\nNeu 50,00 kWh/(m²a)"));
}

TEST_F(TextformelnTest, ObjectPlaceholders)
{
    QStringList drawn;
    // Swaps the drawing of charts for a stub that notes name and variant. The hook outlives the
    // test while the stub refers to the local list, so it is emptied again after the check.
    DrawGrafikNaht() = [&drawn](TfrmAusgabe& au, const QString& name, int v, qint64) {
        drawn << QStringLiteral("%1/%2").arg(name).arg(v);
        au.TAdd2(QStringLiteral("<Grafik>"));
    };
    // The chart takes the block's variant and the text around it stays.
    EXPECT_EQ(Resolve(S("vor {{#G\"Energiebilanz\"}} nach {{#G\"Zwei\";Stammdaten}}"), 2), S("vor <Grafik> nach <Grafik>"));
    EXPECT_EQ(drawn, (QStringList{S("Energiebilanz/2"), S("Zwei/0")}));
    DrawGrafikNaht() = {};

    // Forms: written by the project kind's writer with the variant as reference, "Bild 1" as
    // "Bild 01", unknown forms and variants reported once.
    writer.calls.clear();
    // The stub writes the form's name in brackets, so the result shows which name reached the
    // writer after "Bild 1" had been turned into "Bild 01".
    writer.write = [](TfrmAusgabe& au, const QString& name) { au.TAdd2(QStringLiteral("[") + name + QStringLiteral("]")); };
    lines.clear();
    EXPECT_EQ(Resolve(S("{{#F\"Bild 1\";VARIANTE}}"), 2), S("[Bild 01]"));
    EXPECT_EQ(writer.calls, QStringList{S("Bild 01/2/2")});
    EXPECT_TRUE(lines.isEmpty());
    // The placeholder of an unknown form disappears, the text beside it stays, and the user gets a
    // single message.
    EXPECT_EQ(Resolve(S("{{#F\"Gibt es nicht\"}}x"), 2), S("x"));
    EXPECT_EQ(lines.size(), 1);
    lines.clear();
    EXPECT_EQ(Resolve(S("{{#F\"Bild 02\";Variante X}}"), 2), QString());
    EXPECT_EQ(lines.size(), 1);

    // A form whose text module holds the same form again is skipped with a hint.
    lines.clear();
    writer.calls.clear();
    // Acts as a form whose text contains its own placeholder: it writes the placeholder, marks
    // that block as the fragment and starts the object pass from inside the running one. Without a
    // guard this would call the writer again and again.
    writer.write = [this](TfrmAusgabe& au, const QString& name) {
        au.TAdd2(name);
        au.TAdd2(S(" {{#F\"Bild 01\"}}"));
        const int block = au.Doc.Pos().block;
        au.SetFragmentBlocks(block, block);
        au.ReplaceTextObjects(2, 1);
    };
    Resolve(S("{{#F\"Bild 01\"}}"), 2);
    EXPECT_EQ(writer.calls.size(), 1);
    EXPECT_TRUE(lines.join(QString()).contains(S("ist verschachtelt"))) << lines.join(QLatin1Char('|')).toStdString();
    // The flag that marks a running insert has to be cleared at the end, even though the inner
    // pass was refused; a later insert would otherwise count as nested.
    EXPECT_FALSE(a->bInsertGTF);
}

// --- Calculation sheets, default values and the overview ----------------------------------

TEST(Rechenblatt, FieldsAndThePrintedFormula)
{
    const QStringList params{S("b=3"), S("Breite=4")};
    struct TCase {
        // Shows how a line becomes a printed formula. Without a formula the first four fields are
        // multiplied, and empty ones appear as "()". Parameters are replaced by their values:
        // b;Breite gives 3*4. Names are case-sensitive, so the "B" of an upper-cased last formula
        // no longer matches the parameter b and stays. An expression as a field value is put in
        // brackets.
        const char* line;
        const char* formula;
    } cases[] = {
        {"2,5;4;;;10;Wand Nord", "2,5*4*()*()"},
        {"10,5;2,75;;;28,875;Wand;X*Y", "10,5*2,75"},
        {"Breite;2;;;8;Fläche;x*y", "4*2"},
        {"-1;;;;1;Wurzel;SQRT(X)", "SQRT(-1)"},
        {"b;Breite;;;12;Param;X*Y+b;", "3*4+3"},
        {"b;Breite;;;12;Param;X*Y+b", "3*4+B"},  // a last formula is taken in upper case
        {"a+1;;;;5;Ausdruck;X;7", "(a+1)"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RechenblattFormel(ParseRechenblattZeile(S(c.line)), params), S(c.formula)) << c.line;
    // The fields after the formula are the extra operands U and V. As the formula is followed by a
    // semicolon here, it keeps its lower case; the line below on "x*y" shows the same field at the
    // end of a line turned into upper case.
    const TRechenblattZeile z = ParseRechenblattZeile(S("1;2;3;4;5;L;x*u;6;7"));
    EXPECT_EQ(z.U, S("6"));
    EXPECT_EQ(z.V, S("7"));
    EXPECT_EQ(z.Formel, S("x*u"));
    EXPECT_EQ(ParseRechenblattZeile(S("1;2")).Y, QString());  // a field without ";" after it is not taken
    EXPECT_EQ(ParseRechenblattZeile(S("1;2;3;4;5;L;x*y")).Formel, S("X*Y"));
}

TEST_F(TextformelnTest, CalcTableWithTotalAndWithout)
{
    a->Doc.Clear();
    // Three lines, with both kinds of line break. The one with the result 0 is left out, so
    // header, two lines and total make four rows. The deduction counts with its sign: 28,875 -
    // 2,01 = 26,865, printed as 26,87.
    InsertCalcTable(*a, S("10,5;2,75;;;28,875;Wand;X*Y\r\n;;;;0;Null\n-1;2,01;;;-2,01;Tür abziehen;X*Y"), S("Fläche"),
                    S("%.2n m²"), S("Blatt"), S("Summe"));
    const int t = a->Doc.FindTable(S("Blatt"));
    // Stops the test when the table was not found, because the index is used for access right
    // after.
    ASSERT_GE(t, 0);
    const TDocTable& table = a->Doc.body.blocks[t].table;
    ASSERT_EQ(table.rows.size(), 4);
    // Text of one cell, with its paragraphs joined by "/", so that an unexpected second paragraph
    // in a cell would be noticed.
    auto cell = [&table](int r, int c) {
        QStringList p;
        for (const TDocParagraph& para : table.rows[r][c].paras)
            p << para.Text();
        return p.join(QLatin1Char('/'));
    };
    EXPECT_EQ(cell(1, 0), S("Wand"));
    EXPECT_EQ(cell(1, 1), S("10,5*2,75"));
    EXPECT_EQ(cell(1, 2), S("28,88 m²"));
    EXPECT_EQ(cell(2, 0), S("Tür abziehen"));
    EXPECT_EQ(cell(2, 2), S("-2,01 m²"));
    EXPECT_EQ(cell(3, 0), S("Summe"));
    EXPECT_EQ(cell(3, 2), S("26,87 m²"));
    EXPECT_TRUE(table.rows[3][0].borders.top);

    // A single line needs no total, although a caption for it is passed: the header and the line
    // itself remain.
    InsertCalcTable(*a, S("2,5;4;;;10;Wand Nord"), S("Fläche"), S("%.2n m²"), S("Einzeln"), S("Summe"));
    const int t2 = a->Doc.FindTable(S("Einzeln"));
    ASSERT_GE(t2, 0);
    // Goes through the document again instead of using the reference taken above, since inserting
    // another table may have moved the blocks in memory.
    EXPECT_EQ(a->Doc.body.blocks[t2].table.rows.size(), 2);
}

TEST_F(TextformelnTest, SystemsOverviewGroups)
{
    TBerechnungsListen listen;
    // Three kinds of entries: "#F" starts a heading and is not printed, a tab separates name and
    // value, and "@:" names a component whose default values are to be listed. No row has the
    // identity 999999, so that entry must leave no trace, not even its marker.
    listen.HBerechnung << S("#FHeizung Kreis") << S("Vorlauf:\t55 °C") << S("@:H;E;003;999999");
    a->Doc.Clear();
    a->Doc.GotoDocEnd();
    WriteAnlagenuebersicht(*a, 0, listen);
    const QString text = a->Doc.PlainText();
    EXPECT_TRUE(text.contains(S("Alle mit (*) gekennzeichneten Werte sind Standardwerte gemäß"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Warmwasser\n\nKeine Eintragungen!\n\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Heizung\n\nHeizung Kreis\nVorlauf:\t55 °C\n\nLüftung"))) << text.toStdString();
    EXPECT_FALSE(text.contains(S("@:")));
    EXPECT_TRUE(text.contains(S("Strom aus regenerativer Energie\n\nKeine Eintragungen!")));
    // The part after the third semicolon has to be a number. Text there ends the overview with a
    // conversion error instead of being skipped.
    listen.HBerechnung << S("@:H;E;003;kein");
    EXPECT_THROW(WriteAnlagenuebersicht(*a, 0, listen), EConvertError);
}

namespace {
// The kernel's values of a systems row (test data).
class TDefaultCalc : public TFakeCalc {
public:
    using TFakeCalc::TFakeCalc;
    std::array<float, 12> values{};
    std::optional<std::array<float, 12>> DefaultValues(const TMemTable&, int) override { return values; }
};
}  // namespace

// A heating circuit row (test data): values of 0 and -1 are not listed, a value the user entered
// has no asterisk, a kernel default has a superscript one; a kind the catalogue does not know
// writes nothing.
TEST_F(TextformelnTest, DefaultValueListOfASystemsRow)
{
    // Lives on the stack while the document keeps its address, so the fixture's own calculator has
    // to be registered again before the test ends.
    TDefaultCalc kernel{doc};
    doc->SetCalcNavigator(&kernel);
    TMemTable& energie = a->Tabelle(QStringLiteral("EnergieTabelle"));
    energie.Append();
    energie.FieldByName(QStringLiteral("ID")).SetAsInteger(990001);
    energie.FieldByName(QStringLiteral("Typ")).SetAsInteger(3);
    energie.FieldByName(QStringLiteral("Funktion")).SetAsInteger(1);
    energie.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(1);
    // W2 is the user's entry and W1 is left empty. That is what separates the two lines expected
    // below: 55,0 comes from the kernel and gets the asterisk, 45,0 was entered and gets none.
    energie.FieldByName(QStringLiteral("W2")).SetAsFloat(45);
    energie.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(S("Heizkreis Test"));
    energie.Post();
    struct TCase {
        float w1, w2;
        const char* expected;
    } cases[] = {
        {55, 45, "Auslegungsvorlauftemperatur θV:\t55,0 °C*\nAuslegungsrücklauftemperatur θR:\t45,0 °C"},
        {-1, 45, "Auslegungsrücklauftemperatur θR:\t45,0 °C"},
        {0, 0, ""},
    };
    for (const TCase& c : cases) {
        // Clears what the previous case left, so that the ten positions not named in the case
        // count as zero and are not listed.
        kernel.values.fill(0);
        kernel.values[0] = c.w1;
        kernel.values[1] = c.w2;
        a->Doc.Clear();
        a->Doc.GotoDocEnd();
        InsertStandardwerte18599(*a, 0, 3, 1, 1);
        EXPECT_EQ(a->Doc.PlainText().trimmed(), S(c.expected)) << c.w1;
    }
    bool super = false;
    kernel.values[0] = 55;
    a->Doc.Clear();
    a->Doc.GotoDocEnd();
    InsertStandardwerte18599(*a, 0, 3, 1, 1);
    // Looks for the asterisk as a run of its own. The flag starts as false, so a missing asterisk
    // fails just as one in normal type does.
    for (const TDocBlock& b : a->Doc.body.blocks)
        for (const TDocRun& r : b.para.runs)
            if (r.text == QStringLiteral("*"))
                super = r.fmt.super;
    EXPECT_TRUE(super);
    a->Doc.Clear();
    a->Doc.GotoDocEnd();
    InsertStandardwerte18599(*a, 0, 3, 1, 9999);
    EXPECT_EQ(a->Doc.PlainText().trimmed(), QString());

    // The overview takes the identity after the third ";": a component of a family without a
    // role code is one character shorter, and its eleventh character on would name this row.
    TBerechnungsListen listen;
    // Cut from the eleventh character, this entry would read 990001 and list the heating circuit
    // under hot water. Taken after the third semicolon it is 1990001, which has no row, so that
    // group stays empty.
    listen.TWBerechnung << S("@:T;;014;1990001");
    listen.HBerechnung << S("@:H;k;001;990001");
    a->Doc.Clear();
    a->Doc.GotoDocEnd();
    WriteAnlagenuebersicht(*a, 0, listen);
    const QString text = a->Doc.PlainText();
    EXPECT_TRUE(text.contains(S("Warmwasser\n\n\nHeizung\n\nAuslegungsvorlauftemperatur"))) << text.toStdString();
    energie.Delete();
    doc->SetCalcNavigator(&calc);
}

// --- The systems overview of the sample projects -------------------------------------------

namespace {

// The program's systems transfer on a project's systems tables, its lists and default values
// kept per variant as the pipeline keeps them. The kernel building holds the variant's zones.
class TTransferCalc : public ICalcNavigator {
public:
    explicit TTransferCalc(TProjektDokument& doc) : m_doc(doc) {}
    // Does nothing, as the overview needs the transfer's lists and no calculated results.
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}

    // The transfer's refusal, empty when it went through.
    QString Transfer(int v, const TReferenzTabellen& catalogue)
    {
        k18599::DIN18599Building building;
        TPPersistentData& data = m_doc.PPersistentData[std::size_t(v)];
        // Emptied first, since the loop appends: a second transfer of the same variant would
        // otherwise list its zones twice.
        data.ZDaten.clear();
        TMemTable& zonen = m_doc.PrjTabellen[std::size_t(v)]->ZonenTabelle;
        for (const TRowRef& r : zonen.Rows(rsAllRows)) {
            TPZDaten18599 record;
            record.ID = r.Value(QStringLiteral("ID")).toInt();
            record.Name = r.Value(QStringLiteral("Bezeichnung")).toString();
            // The record and the kernel's zone get the same identity, through which systems can be
            // assigned to their zones.
            building.AddZone(ZoneId(record.ID), record.Name.toStdString());
            data.ZDaten.push_back(record);
        }
        // The count is kept beside the list and must match it, so it is set after the loop.
        data.ZCount = std::uint16_t(data.ZDaten.size());
        // Created before the transfer and kept when it is refused, so that default values can
        // still be asked for what was transferred up to that point.
        m_systems[v] = std::make_unique<k18599::BuildingSystems>();
        try {
            TSystemTransfer(m_doc, &catalogue, SystemHandlers()).CalcProjekt_Energie(v, building, *m_systems[v], m_lists[v]);
        } catch (const ECalcException& e) {
            return e.Message();
        }
        return {};
    }
    std::optional<std::array<float, 12>> DefaultValues(const TMemTable& table, int v) override
    {
        const auto it = m_systems.find(v);
        // No value at all, as distinct from twelve zeros, for a variant without a transfer.
        if (it == m_systems.end())
            return std::nullopt;
        return GetEDefaultValues18599(table, *it->second, m_doc.PrjMode == prjWG);
    }
    const TBerechnungsListen* BerechnungsListen(int v) const override
    {
        const auto it = m_lists.find(v);
        // Null when the variant has had no transfer. Otherwise the pointer leads into the map,
        // whose entries stay where they are when further variants are added.
        return it == m_lists.end() ? nullptr : &it->second;
    }

private:
    // The document is referenced, not owned, and must outlive this object. The document in turn
    // keeps the address of the navigator until it is given another.
    TProjektDokument& m_doc;
    std::map<int, std::unique_ptr<k18599::BuildingSystems>> m_systems;
    std::map<int, TBerechnungsListen> m_lists;
};

// The body's paragraphs and table cells; bold runs in "**", superscript ones in "^()".
QString OverviewDump(const TBerichtDokument& d)
{
    auto para = [](const TDocParagraph& p) {
        QString line;
        for (const TDocRun& r : p.runs) {
            QString t = r.kind == rkTab ? QStringLiteral("\t") : r.text;
            // Superscript is marked before bold, so a run with both always comes out nested the
            // same way, as "**^(*)**". Blank runs get no bold marks because nothing of it would be
            // seen on the page.
            if (r.fmt.super)
                t = QStringLiteral("^(") + t + QStringLiteral(")");
            if (r.fmt.bold && !t.trimmed().isEmpty())
                t = QStringLiteral("**") + t + QStringLiteral("**");
            line += t;
        }
        return line;
    };
    QStringList out;
    for (const TDocBlock& b : d.body.blocks) {
        if (!b.isTable) {
            out << para(b.para);
            continue;
        }
        // A table row becomes one line with "|" between the cells and "/" between the paragraphs
        // of a cell, so rows and cells can be told apart from ordinary paragraphs.
        for (const QList<TDocCell>& row : b.table.rows) {
            QStringList cells;
            for (const TDocCell& c : row) {
                QStringList ps;
                for (const TDocParagraph& p : c.paras)
                    ps << para(p);
                cells << ps.join(QLatin1Char('/'));
            }
            out << QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
        }
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Compares the text with the stored copy or, when asked to, writes the copy. In write mode nothing
// is compared and the test passes, so the new file has to be read before it is kept.
void ExpectFixtureText(const QString& text, const QString& file)
{
    const QString path = QStringLiteral(TRV_FIXTURE_DIR) + file;
    // It is enough that the variable exists; its value is not looked at, so setting it to 0 writes
    // as well.
    if (qEnvironmentVariableIsSet("TRV_WRITE_FIXTURES")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(text.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    // Compared as standard strings, which the test framework prints as readable text when they
    // differ.
    EXPECT_EQ(text.toStdString(), QString::fromUtf8(in.readAll()).toStdString());
}

}  // namespace

// The overview of every variant of the two sample projects as the program's systems transfer
// describes their systems, against its reviewed copy in the fixtures (TRV_WRITE_FIXTURES=1
// writes the copy). The transfer's refusals and messages head each variant's part.
TEST_F(TextvariablenTest, SystemsOverviewOfTheSampleProjects)
{
    // The carriers as the start-up fills them from the shipped catalogue.
    const TEnergietraegerFeld carriers = Energietraeger();
    FillEnergietraeger(refs->ETRTabelle);
    for (const char* name : {"wohnhaus", "schule"}) {
        SCOPED_TRACE(name);
        const QString file = Root() + QStringLiteral("/%1.prj").arg(QLatin1String(name));
        // Works on a copy in the test's own folder, because opening and editing must not touch the
        // fixture.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/%1.prj").arg(QLatin1String(name)), file));
        // The copy takes over the permissions of its source. If the fixtures are read-only, the
        // project could not be opened for writing without this.
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TOffenesProjekt projekt = OpenProjekt(file);
        ASSERT_TRUE(projekt.doc);
        TProjektDokument& d = *projekt.doc;
        TTransferCalc transfer(d);
        // The document now points to a local object. It is set back to null at the end of the loop
        // body, before that object is destroyed.
        d.SetCalcNavigator(&transfer);
        d.strDINVersion = S("DIN V 18599:2018-09");
        // The master data get a plant (test data) on their first zone, hot water through the heating
        // boiler for the house; the school's own direct-electric heating of its three zones (the
        // entries it was given so that it calculates) stays beside it, so its part of the copy
        // describes both.
        ASSERT_TRUE(d.PrjTabellen[0]);
        TMemTable& energie = d.PrjTabellen[0]->EnergieTabelle;
        // Appends one row of the systems table. The four identifying columns and the name are
        // fixed parameters, further columns come as pairs of name and value; columns not named
        // keep what Append gives them.
        auto row = [&energie](int id, int typ, int funktion, int subTyp, const char* bezeichnung,
                              const QList<std::pair<const char*, QVariant>>& more) {
            energie.Append();
            energie.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
            energie.FieldByName(QStringLiteral("Typ")).SetAsInteger(typ);
            energie.FieldByName(QStringLiteral("Funktion")).SetAsInteger(funktion);
            energie.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(subTyp);
            energie.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(S(bezeichnung));
            for (const auto& [field, value] : more)
                energie.FieldByName(QString::fromLatin1(field)).SetValue(value);
            energie.Post();
        };
        TMemTable& zonen = d.PrjTabellen[0]->ZonenTabelle;
        zonen.First();
        const int zone = int(zonen.FieldByName(QStringLiteral("ID")).AsInteger());
        // The identity is enclosed in semicolons on both sides, as a list with one entry.
        const QString zoneList = QStringLiteral(";%1;").arg(zone);
        // The rows refer to each other by identity, so the numbers cannot be changed one by one:
        // this circuit names the plant 20 in EEH1ID, the boiler 60 names the same plant in SBNr,
        // and radiator, pipes and pump name circuit 1.
        row(1, 3, 1, 1, "Heizkreis", {{"W1", 55.0}, {"W2", 45.0}, {"EEH1ID", 20}, {"EEH1D", 100.0}});
        row(20, 3, 2, 1, "Kesselanlage", {{"W1", 55.0}, {"W2", 45.0}});
        row(30, 3, 3, 1, "Heizkörper", {{"SBNr", 1}, {"Zone", zone}, {"UDeckung", 100}, {"I1", 2}});
        row(40, 3, 4, 1, "Verteilleitung", {{"SBNr", 1}, {"I1", 0}, {"W1", 35.0}, {"ZoneList", zoneList}});
        row(42, 3, 4, 4, "Heizkreispumpe", {{"SBNr", 1}, {"I1", 1}, {"B1", true}});
        row(60, 3, 6, 3, "Brennwertkessel", {{"SBNr", 20}, {"Energie", 2}, {"Zone", 3}, {"Baujahr", 2018}, {"W8", 24.0}});
        if (QLatin1String(name) == QLatin1String("wohnhaus")) {
            row(2, 1, 1, 1, "TW-Kreis", {{"I3", 1}, {"EEH1ID", 10}, {"EEH1D", 100.0}});
            row(10, 1, 2, 1, "TW-Erzeugung", {});
            row(21, 1, 3, 1, "Zapfstellen", {{"SBNr", 2}, {"Zone", zone}, {"UDeckung", 100}});
            row(31, 1, 4, 1, "TW-Verteilung", {{"SBNr", 2}, {"I1", 0}, {"W1", 20.0}, {"ZoneList", zoneList}});
            row(41, 1, 5, 1, "Speicher", {{"SBNr", 10}, {"Zone", 3}, {"Baujahr", 2018}, {"W1", 300.0}});
            // Ties hot water to the heating boiler: UID 60 is the identity of the boiler row added
            // above, so that row has to exist as well.
            row(50, 1, 6, 1, "TW über Heizkessel", {{"SBNr", 10}, {"UID", 60}});
        }
        QString dump;
        // The master data come first although they are no variant, followed by the valid variants
        // in ascending order. The stored copy depends on this order.
        QList<int> variants{0};
        for (int v = 1; v < VariantCount; ++v)
            if (VIsValid(d, v))
                variants << v;
        for (int v : variants) {
            // Drops the messages of the previous variant, so that those printed below belong to
            // this one.
            lines.clear();
            ASSERT_TRUE(d.PrjTabellen[std::size_t(v)]);
            // Has to run before WriteEnertext, which gets its lists and default values from what
            // the transfer has kept. The messages it raises are caught in the same list as those
            // of the report.
            const QString refusal = transfer.Transfer(v, *refs);
            // A new form for each variant, so the dump of one does not contain the paragraphs of
            // the one before.
            TfrmAusgabe a(amBericht, d, QString(), QString(), outWP, v);
            Prepare(a);
            a.Katalog = refs;
            a.AttachVariantTables(v);
            WriteEnertext(a, v, 1);
            dump += QStringLiteral("=== Variante %1 (%2)\n").arg(v).arg(v == 0 ? S("Stammdaten") : VUeberschrift(d, v));
            // A refused transfer does not fail the test at once. It becomes part of the text and
            // is right or wrong by comparison with the stored copy.
            if (!refusal.isEmpty())
                dump += S("[Abbruch] ") + refusal + QLatin1Char('\n');
            for (const QString& line : lines)
                dump += S("[Meldung] ") + line + QLatin1Char('\n');
            dump += OverviewDump(a.Doc);
        }
        d.SetCalcNavigator(nullptr);
        ExpectFixtureText(dump, QStringLiteral("report/anlagenuebersicht-%1.txt").arg(QLatin1String(name)));
    }
    Energietraeger() = carriers;
}
