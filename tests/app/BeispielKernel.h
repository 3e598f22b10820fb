#pragma once
// The kernel of the sample projects' tests: the tests' tables (T1) with the hot-water rows and
// balance constants of the tests' fixture folder and the shipped non-residential usage profiles.

#include "../calc/T1Kernel.h"
#include "calc/KernelLink.h"
#include "calc/KernelTabellen.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

class TBeispielKernelFactory : public IKernelFactory {
public:
    std::unique_ptr<IKernel> CreateKernel() override
    {
        std::unique_ptr<IKernel> made = TKernelWrappersFactory().CreateKernel();
        auto* k = static_cast<TKernelWrappers*>(made.get());
        const auto p = T1AlsReferenzklima();
        const auto dhw = LoadKernelTables(QStringLiteral(TRV_FIXTURE_DIR "kernel/tww/"));
        p->DHWDemand = dhw->DHWDemand;
        p->DHWStorage = dhw->DHWStorage;
        // The balance constants of the tests' fixture tables that T1 lacks (those of
        // non-residential zones among them).
        const auto fixture = LoadKernelTables(QStringLiteral(TRV_FIXTURE_DIR "kernel/"));
        for (const k18599::BalanceConstantRow& row : fixture->BalanceConstants)
            if (std::none_of(p->BalanceConstants.begin(), p->BalanceConstants.end(),
                             [&row](const k18599::BalanceConstantRow& have) { return have.Key == row.Key; }))
                p->BalanceConstants.push_back(row);
        // The shipped non-residential usage profiles (IWU) beside the tests' residential row.
        const auto shipped = LoadKernelTables(QStringLiteral(TRV_SOURCE_RESOURCE_DIR "kernel/"));
        for (const k18599::UsageProfileRow& row : shipped->Profiles)
            if (!row.Residential)
                p->Profiles.push_back(row);
        for (k18599::KernelWrapper* w : std::initializer_list<k18599::KernelWrapper*>{
                 k->m_KernelNavigator.get(), k->m_KernelNavigator2018.get(), k->m_KernelNavigator2025.get(),
                 k->m_GEG20.get(), k->m_GEG23.get(), k->m_GEG24.get(), k->m_BEG23LCA.get()})
            if (w)
                w->SetMethodParameters(p);
        return made;
    }
};

