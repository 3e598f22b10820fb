// Generator blocks on fixture kernel objects (all numbers and carrier values are test data).
#include "AusgabeTestSupport.h"
#include "BerichtKernelFixture.h"

#include "model/Referenztabellen.h"
#include "report/blocks/ErzeugerBloecke.h"

#include <functional>

namespace {

// Carrier table entries for a test, restored afterwards.
struct TTestTraeger {
    TEnergietraegerFeld alt = Energietraeger();
    TTestTraeger()
    {
        Energietraeger()[2].Bezeichung = QStringLiteral("Erdgas (Test)");
        Energietraeger()[2].fHsHi = 1.11;
        Energietraeger()[10].Bezeichung = QStringLiteral("Strom (Test)");
        Energietraeger()[10].fHsHi = 1.0;
    }
    ~TTestTraeger() { Energietraeger() = alt; }
};

class ErzeugerBloeckeTest : public TAusgabeProjektTest {
protected:
    std::unique_ptr<TfrmAusgabe> a;
    TBerichtKernelFixture f;
    TTestTraeger traeger;

    void SetUp() override
    {
        TAusgabeProjektTest::SetUp();
        a = std::make_unique<TfrmAusgabe>(amBericht, *doc, QString(), Prefix, outWP, 0);
        a->BausteinVariante = 0;
        doc->OekoDaten[0].ETRfp[2] = 1.1f;
        doc->OekoDaten[0].ETRfp[10] = 1.8f;
        doc->OekoDaten[0].ETRCO2Faktor[2] = 240;
    }
    TBlockKontext Kontext() { return TBlockKontext{*a, f.View(), {}, 2}; }
    QString Dump() const
    {
        QStringList out;
        for (const TDocBlock& b : a->Doc.body.blocks)
            if (!b.isTable && !b.para.Text().isEmpty()) out << b.para.Text();
        return out.join('\n');
    }
};

TEST_F(ErzeugerBloeckeTest, CarrierValuesKnownAndUnknown)
{
    const TErzeugerTraeger gas = ErzeugerTraeger(*a, "id_NaturalGas");
    EXPECT_EQ(gas.Nummer, 2);
    EXPECT_EQ(gas.Name, QStringLiteral("Erdgas (Test)"));
    ASSERT_TRUE(gas.fp && gas.fHsHi && gas.CO2);
    EXPECT_FLOAT_EQ(float(*gas.fp), 1.1f);
    EXPECT_DOUBLE_EQ(*gas.fHsHi, 1.11);
    EXPECT_DOUBLE_EQ(*gas.CO2, 240);
    EXPECT_NEAR(*gas.Primaer(1110), 1100, 0.01);
    EXPECT_NEAR(*gas.Primaer(1000, false), 1100, 0.01);

    // An id the carrier table does not hold: no number, "unbekannt", nothing derived.
    const TErzeugerTraeger fremd = ErzeugerTraeger(*a, "id_GibtEsNicht");
    EXPECT_FALSE(fremd.Bekannt());
    EXPECT_EQ(fremd.Name, QStringLiteral("unbekannt"));
    EXPECT_FALSE(fremd.fp || fremd.fHsHi || fremd.CO2);
    EXPECT_FALSE(fremd.Primaer(1000));
    EXPECT_FALSE(fremd.Primaer(1000, false));
}

// Block × carrier: the lines as printed.
TEST_F(ErzeugerBloeckeTest, ElectricAndFuelFiredLines)
{
    struct Fall {
        const char* name;
        std::function<void(const TBlockKontext&, const TBKObjekt&)> block;
        std::string carrier;
        QStringList erwartet;
    } faelle[] = {
        // Q_outg = 3 000 + 500; Q_f = 3 500 + 200 = 3 700; Q_p = 3 700 · 1,8 = 6 660.
        {"elektrisch",
         [](const TBlockKontext& k, const TBKObjekt& e) { WriteElectricHeatGenerator(k, e); },
         "id_Electrical",
         {QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Qh,outg:\t3.500 kWh/a"),
          QString::fromUtf8("Endenergiebedarf Strom Qf:\t3.700 kWh/a"), QString::fromUtf8("Primärenergiefaktor Strom fp:\t1,80"),
          QString::fromUtf8("Primärenergiebedarf Strom Qp:\t6.660 kWh/a")}},
        {"elektrisch, unbekannter Träger",
         [](const TBlockKontext& k, const TBKObjekt& e) { WriteElectricHeatGenerator(k, e); },
         "id_GibtEsNicht",
         {QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Qh,outg:\t3.500 kWh/a"),
          QString::fromUtf8("Endenergiebedarf Strom Qf:\t3.700 kWh/a"), QString::fromUtf8("Primärenergiefaktor Strom fp:\t-"),
          QString::fromUtf8("Primärenergiebedarf Strom Qp:\t- kWh/a")}},
        // Q_f = 3 700; Q_p = 3 700 · 1,1 / 1,11 = 3 666,7.
        {"brennstoffgespeist",
         [](const TBlockKontext& k, const TBKObjekt& e) { WriteFuelFiredGenerator(k, e); },
         "id_NaturalGas",
         {QString::fromUtf8("Nennwärmeleistung Qn:\t12,5 kW"), QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Qoutg,g:\t3.500 kWh/a"),
          QString::fromUtf8("Erzeugerverluste Qg:\t200 kWh/a"),
          QString::fromUtf8("Endenergiebedarf Erdgas (Test) (brennwertbezogen) Qf:\t3.700 kWh/a"),
          QString::fromUtf8("Primärenergiefaktor Erdgas (Test) fp:\t1,10"),
          QString::fromUtf8("Primärenergiebedarf Erdgas (Test) Qp:\t3.667 kWh/a")}},
        {"brennstoffgespeist, unbekannter Träger",
         [](const TBlockKontext& k, const TBKObjekt& e) { WriteFuelFiredGenerator(k, e); },
         "id_GibtEsNicht",
         {QString::fromUtf8("Nennwärmeleistung Qn:\t12,5 kW"), QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Qoutg,g:\t3.500 kWh/a"),
          QString::fromUtf8("Erzeugerverluste Qg:\t200 kWh/a"),
          QString::fromUtf8("Endenergiebedarf unbekannt (brennwertbezogen) Qf:\t3.700 kWh/a"),
          QString::fromUtf8("Primärenergiefaktor unbekannt fp:\t-"),
          QString::fromUtf8("Primärenergiebedarf unbekannt Qp:\t- kWh/a")}},
    };
    auto& u = f.Heizeinheit(1, "Heizung");
    auto& g = f.Erzeuger(u, 'h', 2, 1, "Erzeuger");
    g.Results.NominalPower = 12.5f, g.Results.HeatingHeat = 3000, g.Results.DHWHeat = 500, g.Results.Losses = 200;
    for (const Fall& c : faelle) {
        a->Doc = TBerichtDokument();
        g.EnergyCarrierID = c.carrier;
        const TBlockKontext k = Kontext();
        c.block(k, k.Gebaeude.Heizeinheit("unitH_1").Erzeuger("hgen2_1"));
        EXPECT_EQ(Dump().toStdString(), c.erwartet.join('\n').toStdString()) << c.name;
    }
}

TEST_F(ErzeugerBloeckeTest, WrongObjectRaises)
{
    f.Heizkreis(7, "Heizkreis");
    const TBlockKontext k = Kontext();
    const TBKObjekt falsch = k.Gebaeude.Heizkreis("circH_7");
    EXPECT_THROW(WriteElectricHeatGenerator(k, falsch), EKernelException);
    EXPECT_THROW(WriteFuelFiredGenerator(k, falsch), EKernelException);
}

}  // namespace
