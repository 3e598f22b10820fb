#include "calc/KernelKlima.h"

#include "platform/os/Errors.h"

#include <gtest/gtest.h>

using namespace k18599;

namespace {

CoP10ClimaticZone NamedZone(const std::string& id)
{
    CoP10ClimaticZone zone;
    zone.SetID(id);
    zone.SetName(id);
    return zone;
}

struct Kernel {
    std::unique_ptr<TKernelNavigator> navigator = TKernelNavigator::Create();
    std::unique_ptr<TKernelNavigator2018> nav2018 = TKernelNavigator2018::Create();
    std::unique_ptr<DIN18599Building> owned = std::make_unique<DIN18599Building>();
    DIN18599Building& building = *owned;
    TKlimadaten kdat;

    void Set(const QString& projektKlima, const QString& klimaName)
    {
        SetKernelKlima(building, projektKlima, klimaName, kdat, *navigator, *nav2018);
    }
};

QString KernelText(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EKernelException& e) {
        return e.Message();
    }
    return QString();
}

}  // namespace

TEST(KernelKlima, TheReferenceClimateIsTakenWheneverTheProjectNamesIt)
{
    Kernel k;
    const QString missing = KernelText([&] { k.Set(QStringLiteral("Referenzklima Potsdam"), QStringLiteral("Bremen")); });
    EXPECT_EQ(missing, QStringLiteral("Das Referenzklima (DIN V 18599-10) ist nicht vorhanden."));
    EXPECT_EQ(k.building.GetClimaticZone(), nullptr);

    k.navigator->GetMethodParameters()->GetClimateData().Add(NamedZone(ReferenceClimateID));
    k.nav2018->GetMethodParameters()->GetClimateData().Add(NamedZone("c_Bremen"));
    k.Set(QStringLiteral("Das Referenzklima Deutschland"), QStringLiteral("Bremen"));
    ASSERT_NE(k.building.GetClimaticZone(), nullptr);
    EXPECT_EQ(k.building.GetClimaticZone()->ID(), ReferenceClimateID);
}

TEST(KernelKlima, TheUserClimateIsBuiltFromTheProjectsRecord)
{
    Kernel k;
    k.kdat.KName = QStringLiteral("Eigenes");
    for (int m = 0; m < MonthCount; ++m)
        k.kdat.Temp[std::size_t(m)] = float(m) - 2.0f;
    k.kdat.AnnualAverage = 3.5f;
    for (int i = 0; i < IrradianceCaseCount; ++i) {
        for (int m = 0; m < MonthCount; ++m)
            k.kdat.Daten[std::size_t(i)][std::size_t(m)] = uint16_t(10 * i + m);
        k.kdat.Annual[std::size_t(i)] = float(i);
    }
    for (const char* name : {"benutzerdefiniertes Klima", "benutzerdefiniertes-Klima", "benutzerdefiniertesKlima"}) {
        k.building.SetClimaticZone(CoP10ClimaticZone());
        k.Set(QStringLiteral("Eigenes"), QString::fromUtf8(name));
        const CoP10ClimaticZone* z = k.building.GetClimaticZone();
        ASSERT_NE(z, nullptr) << name;
        EXPECT_EQ(z->ID(), "c_RefClimate_Dtl_Eigenes");
        EXPECT_EQ(z->Name(), "Eigenes");
        EXPECT_FLOAT_EQ(z->GetDimensioningParameterA().DesignValue(), -12.0f);
        EXPECT_FLOAT_EQ(z->GetDimensioningParameterB().DesignValue(), 25.0f);
        EXPECT_EQ(z->GetDimensioningParameterB().DesignValues(),
                  (std::array<float, DesignValueCount>{927, 605, 690, 690, 739, 739, 533, 533, 164}));
        EXPECT_FLOAT_EQ(z->GetDimensioningParameterC().DesignValue(), 20.3f);
        EXPECT_EQ(z->GetDimensioningParameterC().DesignValues(),
                  (std::array<float, DesignValueCount>{709, 783, 785, 791, 645, 651, 321, 306, 132}));
        EXPECT_FLOAT_EQ(z->GetTemperature().Month(11), 9.0f);
        EXPECT_FLOAT_EQ(z->GetTemperature().Annual(), 3.5f);
        const IntensitiesOfRadiation& r = z->GetIntensitiesOfRadiation();
        ASSERT_EQ(r.Count(), IrradianceCaseCount);
        // (0, 0), (1, 1), (1, 2), (1, 3), (1, 4), (2, 1) … (8, 4)
        for (int i = 0; i < IrradianceCaseCount; ++i) {
            EXPECT_EQ(r.Item(i)->Index(), i);
            EXPECT_EQ(r.Item(i)->Orientation(), i == 0 ? 0 : (i - 1) / 4 + 1) << i;
            EXPECT_EQ(r.Item(i)->Inclination(), i == 0 ? 0 : (i - 1) % 4 + 1) << i;
        }
        // The calculation reads it: south at 90° is case 4.
        EXPECT_FLOAT_EQ(Irradiance(*z, 1, 90.0f, 3), 43.0f);
    }
}

TEST(KernelKlima, AnEmptyUserClimatePassesZeros)
{
    Kernel k;
    k.Set(QString(), QStringLiteral("benutzerdefiniertes Klima"));
    const CoP10ClimaticZone* z = k.building.GetClimaticZone();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->ID(), "c_RefClimate_Dtl_");
    EXPECT_FLOAT_EQ(z->GetTemperature().Annual(), 0.0f);
    ASSERT_EQ(z->GetIntensitiesOfRadiation().Count(), IrradianceCaseCount);
    for (int i = 0; i < IrradianceCaseCount; ++i) {
        EXPECT_FLOAT_EQ(z->GetIntensitiesOfRadiation().Item(i)->AnnualValue(), 0.0f);
        for (float v : z->GetIntensitiesOfRadiation().Item(i)->MonthlyValues())
            EXPECT_FLOAT_EQ(v, 0.0f);
    }
}

TEST(KernelKlima, ANamedLocationIsLookedUpNormalisedInTheDinNavigator)
{
    EXPECT_EQ(NormalisedKlimaName(QStringLiteral("Hof - Möhren Nord")), QStringLiteral("HofMoehrenNord"));
    EXPECT_EQ(NormalisedKlimaName(QStringLiteral("Bad Kötzting-Nord")), QStringLiteral("BadKoetztingNord"));
    Kernel k;
    k.nav2018->GetMethodParameters()->GetClimateData().Add(NamedZone("c_HofMoehrenNord"));
    k.Set(QStringLiteral("Hof"), QStringLiteral("Hof - Möhren Nord"));
    ASSERT_NE(k.building.GetClimaticZone(), nullptr);
    EXPECT_EQ(k.building.GetClimaticZone()->ID(), "c_HofMoehrenNord");

    // The main navigator's climates are not searched; a capital first letter is a location name.
    k.navigator->GetMethodParameters()->GetClimateData().Add(NamedZone("c_Bremen"));
    EXPECT_EQ(KernelText([&] { k.Set(QStringLiteral("Bremen"), QStringLiteral("Bremen")); }),
              QStringLiteral("Die Klimazone \"c_Bremen\" ist nicht vorhanden."));
    EXPECT_EQ(KernelText([&] { k.Set(QStringLiteral("x"), QStringLiteral("Benutzerdefiniertes Klima")); }),
              QStringLiteral("Die Klimazone \"c_BenutzerdefiniertesKlima\" ist nicht vorhanden."));
}
