// The non-residential report's read view of the kernel building, on a fixture building whose
// numbers are test data.

#include "NwgKernelFixture.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The German text of the read error, or empty when the read did not raise it.
template <typename F>
QString ReadError(F&& read)
{
    try {
        read();
    } catch (const EKernelReadError& e) {
        return e.Message();
    }
    return {};
}

TEST(NwgResultsView, FindsByIdentityAndGivesNullForAnUnknownOne)
{
    TNwgKernelFixture f;
    auto& buero = f.Zone(4, "Büro", 120);
    f.Zone(5, "Flur");
    auto& wand = f.Element(buero, 11, "Außenwand Süd");
    f.Fenster(wand, 21, "Fenster Süd");
    f.Fenster(wand, 22, "Oberlicht", k18599::WindowKind::Rooflight);
    auto& dach = f.Element(buero, 12, "Dach");
    f.Fenster(dach, 23, "Shed", k18599::WindowKind::ShedRooflight);
    f.Beleuchtungsbereich(buero, 31, "Arbeitsplätze");
    f.Heizkreis(7, "Heizkreis Süd");
    f.TWEinheit(8, "Speicher");

    const NwgResultsView v = f.Nwg();
    ASSERT_TRUE(v);
    ASSERT_NE(v.ZoneDerZeile(4), nullptr);
    EXPECT_EQ(v.Zone("z_4"), v.ZoneDerZeile(4));
    EXPECT_EQ(v.Zone("z_4")->Name(), "Büro");
    EXPECT_EQ(v.Zone("z_99"), nullptr);
    EXPECT_EQ(v.Element("b_11")->Name(), "Außenwand Süd");
    EXPECT_EQ(v.Element("b_99"), nullptr);
    EXPECT_EQ(v.Fenster("f_22")->Name(), "Oberlicht");
    EXPECT_EQ(v.Fenster("f_99"), nullptr);
    ASSERT_NE(v.Beleuchtungsbereich(buero, "ld_31"), nullptr);
    EXPECT_EQ(v.Beleuchtungsbereich(buero, "ld_32"), nullptr);
    EXPECT_EQ(v.Anlagenobjekt("circH_7").Art(), bkHeizkreis);
    EXPECT_EQ(v.Anlagenobjekt("unitDHW_8").Art(), bkTWEinheit);
    EXPECT_FALSE(v.Anlagenobjekt("circH_99"));
    EXPECT_FALSE(v.Energietraeger("Strom"));

    // Lists carry the kind: each element followed by its windows.
    EXPECT_EQ(v.Zonen().size(), 2u);
    std::vector<std::pair<std::string, TNwgElementArt>> items;
    for (const TNwgElement& e : v.Elemente(buero))
        items.emplace_back(e.ID(), e.Art);
    const std::vector<std::pair<std::string, TNwgElementArt>> expected = {
        {"b_11", neOpak}, {"f_21", neFenster}, {"f_22", neDachfenster}, {"b_12", neOpak}, {"f_23", neShedfenster}};
    EXPECT_EQ(items, expected);

    // A variant that was not calculated: every look-up finds nothing.
    const NwgResultsView none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Zone("z_4"), nullptr);
    EXPECT_FALSE(none.Anlagenobjekt("circH_7"));
    EXPECT_TRUE(none.Zonen().empty());
}

TEST(NwgResultsView, AFailedReadRaisesOneErrorNamingTheIdentity)
{
    TNwgKernelFixture f;
    auto& z = f.Zone(4, "Büro");
    auto& wand = f.Element(z, 11, "Außenwand");
    const NwgResultsView v = f.Nwg();

    // Not calculated yet.
    EXPECT_TRUE(ReadError([&] { v.Zonenergebnisse(z); }).contains(S("\"z_4\""))) << ReadError([&] { v.Zonenergebnisse(z); }).toStdString();
    EXPECT_TRUE(ReadError([&] { v.Elementwerte(wand); }).contains(S("\"b_11\"")));

    // Calculated: the values come through.
    f.Ergebnisse(z).Lighting.SetFinalEnergy(1234.5f);
    auto& r = f.Ergebnisse(wand);
    r.Parameter.SetU(0.24f);
    r.Transmission.SetH2(12.5f);
    r.ThermalBridge.SetKind(3);
    EXPECT_FLOAT_EQ(v.Zonenergebnisse(z).Beleuchtung->FinalEnergy(), 1234.5f);
    const TNwgElementwerte w = v.Elementwerte(wand);
    EXPECT_FLOAT_EQ(w.U, 0.24f);
    EXPECT_FLOAT_EQ(w.H2, 12.5f);
    EXPECT_EQ(w.Seite, 3);

    // A read of the systems views: their kernel error comes out as the read error, and a
    // report that stops on kernel errors stops on it.
    f.Heizkreis(7, "Heizkreis");
    const TBKObjekt kreis = v.Anlagenobjekt("circH_7");
    const QString text = ReadError([&] { v.Lesen(kreis.ID(), [&] { return kreis.Rohrwerte(); }); });
    EXPECT_TRUE(text.startsWith(S("Rechenkern: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("\"circH_7\""))) << text.toStdString();
    EXPECT_THROW(v.Lesen("circH_7", [&] { return kreis.Rohrwerte(); }), EKernelException);

    // The monthly values, January first.
    k18599::MonthlyValues m;
    for (int i = 0; i < 12; ++i)
        m.SetMonth(i, float(i + 1));
    const TNwgMonate monate = NwgResultsView::Monate(m);
    EXPECT_FLOAT_EQ(monate[0], 1.f);
    EXPECT_FLOAT_EQ(monate[11], 12.f);
}

}  // namespace
