// The reference box of the kernel's balance tests as a residential variant with its records
// written directly, through the zone step, the building step and the kernel's calculation:
// what the steps hand over must give the balance worked by hand. And the same box under the
// shipped reference climate.

#include "BoxFixture.h"

#include "../kernel/TestKlimaT1.h"
#include "calc/GebaeudeSchritt.h"
#include "calc/KernelKlima.h"
#include "calc/KernelTabellen.h"
#include "kernel/Balance.h"
#include "model/Referenztabellen.h"

#include <gtest/gtest.h>

namespace {

// The text of the kernel error the call raised; empty when none.
QString Text(const std::function<void()>& call)
{
    try {
        call();
    } catch (const k18599::KernelError& e) {
        return QString::fromStdString(e.Message());
    } catch (const EKernelException& e) {
        return e.Message();
    }
    return {};
}

// The kernel's calculation of the box's building with the given tables; its stop text.
QString Calculate(TBox& box, std::shared_ptr<k18599::MethodParameters> parameters)
{
    auto kernel = k18599::TKernelNavigator2018::Create();
    kernel->Connect();
    kernel->SetMethodParameters(std::move(parameters));
    return Text([&] { kernel->CalculateForDIN18599Ver2018(box.Building()); });
}

}  // namespace

TEST(BoxDurchrechnung, TheStepsHandTheKernelTheReferenceBox)
{
    TBox box;
    ASSERT_EQ(box.Steps(), QString());
    k18599::P0Zone& z = box.KernelZone(box.zone);
    EXPECT_FLOAT_EQ(z.HeatCapacity(), 14400.0f);
    box.Building().SetClimaticZone(t1::ClimateT1());
    ASSERT_EQ(Calculate(box, t1::Parameters()), QString());

    k18599::P2ResultsZone& r = *z.GetResultsZone();
    // The slab's bridges weigh by its Fx 0,60 as its transmission does (worked again from 22 W/K).
    EXPECT_NEAR(r.GetTransmission().HT(), 152.68, 1e-3);
    EXPECT_NEAR(r.GetTransmission().HWB(), 20.00, 1e-3);
    EXPECT_NEAR(r.GetMonthlyBalances()->Item(0).GetUsageDay().VentilationCoefficient(), 77.52, 1e-3);
    EXPECT_NEAR(r.GetHeatingLoad().Load1(), 7.3664, 1e-5);  // kW
    double year = 0;
    for (int m = 0; m < k18599::MonthCount; ++m) {
        const t1::MonthTotals got = t1::TotalsOf(z, m);
        const t1::MonthTotals& want = t1::ReferenceMonths()[std::size_t(m)];
        EXPECT_NEAR(got.QT, want.QT, 0.02) << m;
        EXPECT_NEAR(got.QV, want.QV, 0.02) << m;
        EXPECT_NEAR(got.QSsink, want.QSsink, 0.02) << m;
        EXPECT_NEAR(got.QS, want.QS, 0.02) << m;
        EXPECT_NEAR(got.QI, want.QI, 0.02) << m;
        EXPECT_NEAR(got.eta, want.eta, 1e-5) << m;
        EXPECT_NEAR(got.Qhb, want.Qhb, 0.02) << m;
        year += got.Qhb;
    }
    EXPECT_NEAR(year, 15821.35, 0.1);
    EXPECT_NEAR(box.AnnualDemand(), 15821.35, 0.1);
}

TEST(BoxDurchrechnung, TheProjectsOwnClimateReachesTheKernelInFreeMode)
{
    // T1 typed in as the project's user-defined climate: the kernel must give the same balance.
    TBox box;
    ASSERT_EQ(box.Steps(), QString());
    const k18599::CoP10ClimaticZone t1 = t1::ClimateT1();
    TKlimadaten& kdat = box.doc.KDat;
    kdat.KName = QStringLiteral("T1");
    for (int m = 0; m < k18599::MonthCount; ++m)
        kdat.Temp[std::size_t(m)] = t1.GetTemperature().Month(m);
    for (int i = 0; i < k18599::IrradianceCaseCount; ++i)
        for (int m = 0; m < k18599::MonthCount; ++m)
            kdat.Daten[std::size_t(i)][std::size_t(m)] =
                uint16_t(t1.GetIntensitiesOfRadiation().FindCase(i)->MonthlyValues()[std::size_t(m)]);
    box.Projekt({{"Klima", QStringLiteral("Eigenes Klima")}});
    auto kernel = k18599::TKernelNavigator::Create();
    ASSERT_EQ(Text([&] { SetKernelKlima(box.doc, box.Building(), QStringLiteral("benutzerdefiniertes Klima"), *kernel,
                                        *kernel); }),
              QString());
    ASSERT_EQ(box.Building().GetClimaticZone()->ID(), "c_RefClimate_Dtl_T1");
    ASSERT_EQ(Calculate(box, t1::Parameters()), QString());
    EXPECT_NEAR(box.AnnualDemand(), 15821.35, 0.1);  // the reference balance
}

TEST(BoxDurchrechnung, TheReferenceClimateGivesAPlausibleDemand)
{
    // The shipped rows; the slab's Fx comes from the test's own row, as the shipped Fx table
    // holds no figures for its case. The residential profile ships without set point and gains,
    // and some constants of the balance without a value: with the shipped rows alone the
    // calculation stops there by name.
    auto parameters = LoadKernelTables(QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/"));
    parameters->Fx.push_back(t1::GroundRowT1());
    auto kernel = k18599::TKernelNavigator::Create();
    kernel->SetMethodParameters(parameters);
    {
        TBox box(0.28f);
        ASSERT_EQ(box.Steps(), QString());
        ASSERT_EQ(Text([&] { SetKernelKlima(box.Building(), QStringLiteral("Referenzklima"), QString(), {}, *kernel,
                                            *kernel); }),
                  QString());
        EXPECT_EQ(Calculate(box, parameters), QStringLiteral("Für das Nutzungsprofil \"w01_ResidentialBuilding_EFH\" "
                                                             "(Solltemperatur Heizen) fehlen die Standardwerte "
                                                             "(Nutzungsprofile.adb)."));
    }
    // With the test's own figures for them (invented test data, not the standard's) the balance runs.
    testkonstanten::Add(parameters->BalanceConstants);
    for (k18599::UsageProfileRow& row : parameters->Profiles)
        if (row.Key == "w01_ResidentialBuilding_EFH")
            row.HeatingSetpoint = 20.0f, row.InternalGains = 45.0f;

    const auto demand = [&](float wallU) {
        TBox box(wallU);
        EXPECT_EQ(box.Steps(), QString());
        EXPECT_EQ(Text([&] { SetKernelKlima(box.Building(), QStringLiteral("Referenzklima"), QString(), {}, *kernel,
                                            *kernel); }),
                  QString());
        EXPECT_EQ(Calculate(box, parameters), QString());
        // The reference climate ships no design value A: the balance runs, the heating load stays 0.
        k18599::P2ResultsZone* r = box.KernelZone(box.zone).GetResultsZone();
        EXPECT_NE(r, nullptr);
        if (r) {
            EXPECT_FLOAT_EQ(r->GetHeatingLoad().Load1(), 0.0f);
        }
        return box.AnnualDemand() / 160.0;  // kWh/(m²a)
    };
    const double plain = demand(0.28f);
    EXPECT_GT(plain, 40.0);
    EXPECT_LT(plain, 200.0);
    EXPECT_GT(plain, demand(0.14f));
}
