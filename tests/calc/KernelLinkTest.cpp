#include "calc/KernelIds.h"
#include "calc/KernelLink.h"

#include <gtest/gtest.h>

TEST(KernelLink, TheWrappersShareTheNavigatorsEventSourceAndIO)
{
    std::unique_ptr<IKernel> kernel = TKernelWrappersFactory().CreateKernel();
    auto* k = dynamic_cast<TKernelWrappers*>(kernel.get());
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->m_EventHandling, nullptr);
    EXPECT_EQ(k->m_EventHandling, k->m_KernelNavigator->GetEventHandling());
    for (k18599::KernelWrapper* w : std::initializer_list<k18599::KernelWrapper*>{
             k->m_KernelNavigator2018.get(), k->m_KernelNavigator2025.get(), k->m_GEG20.get(), k->m_GEG23.get(),
             k->m_GEG24.get(), k->m_BEG23LCA.get()}) {
        EXPECT_EQ(w->GetEventHandling(), k->m_EventHandling);
        EXPECT_TRUE(w->Connected());
    }
    EXPECT_EQ(k->m_IO, k->m_KernelNavigator->GetIO());
    EXPECT_NE(k->m_CreateOutputGG, nullptr);
    EXPECT_EQ(k->Version(), KernelLibraryVersion());

    k->ExitEngine();
    EXPECT_FALSE(k->m_KernelNavigator->Connected());
    EXPECT_FALSE(k->m_KernelNavigator2018->Connected());
    EXPECT_FALSE(k->m_GEG20->Connected());
}

TEST(KernelLink, AKernelErrorBecomesAnEKernelExceptionWithTheSameText)
{
    try {
        KernelCall([] { throw k18599::KernelError("Das Objekt (z_5) ist bereits vorhanden."); });
        FAIL();
    } catch (const EKernelException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Das Objekt (z_5) ist bereits vorhanden."));
    }
    EXPECT_EQ(KernelCall([] { return 7; }), 7);
}

TEST(KernelIds, IdentitiesArePrefixAndRowID)
{
    EXPECT_EQ(ZoneId(12), "z_12");
    EXPECT_EQ(KernelId(TKernelIdKind::Window, 7), "f_7");
    EXPECT_EQ(KernelId(TKernelIdKind::UserProfileDHW, 4), "UserProfileDHW_4");
    EXPECT_EQ(KernelId(TKernelIdKind::VentilationUnit, 4), "RVDomain_4");
    EXPECT_EQ(VentilationUnitText(QStringLiteral("Wohnen")), "RV_Wohnen");
    for (const TKernelIdPrefix& entry : KernelIdPrefixes)
        EXPECT_EQ(std::string(KernelIdPrefix(entry.Kind)), entry.Prefix);
}
