/*
 * Builds the set of kernel wrappers the program calculates with and keeps their parameter tables
 * current. The factory creates the main navigator first, connects the other wrappers to its event
 * handling, and then gives all of them one shared set of tables. RefreshKernelTables later swaps
 * that set when the master data have changed.
 */
#include "calc/KernelLink.h"

#include "calc/Stammdaten.h"

#include "calc/KernelTabellen.h"

QString KernelLibraryVersion()
{
    return QString::fromLatin1(k18599::LibraryVersion());
}

QString TKernelWrappers::Version() const
{
    return KernelLibraryVersion();
}

void TKernelWrappers::ExitEngine()
{
    // Each pointer is tested, so a set that is only partly filled can be shut down too.
    if (m_KernelNavigator)
        m_KernelNavigator->ExitEngine();
    if (m_KernelNavigator2018)
        m_KernelNavigator2018->ExitEngine();
    if (m_GEG20)
        m_GEG20->ExitEngine();
}

void TKernelWrappersFactory::step(const char* text) const
{
    // Tracing is optional; without a callback the steps leave no record.
    if (m_trace)
        m_trace(QString::fromLatin1(text));
}

std::unique_ptr<IKernel> TKernelWrappersFactory::CreateKernel()
{
    // The set is owned locally until it is returned, so an exception in any step destroys what has
    // been created so far.
    auto k = std::make_unique<TKernelWrappers>();
    KernelCall([&] {
        // The new set starts without wrappers, event source and IO object.
        step("Reset");
        k->m_KernelNavigator.reset();
        k->m_GEG20.reset();
        k->m_GEG23.reset();
        k->m_GEG24.reset();
        k->m_EventHandling.reset();
        k->m_IO.reset();

        step("Create TKernelNavigator");
        // Must come before the other wrappers, because its event handling is the one they are all
        // switched to.
        k->m_KernelNavigator = k18599::TKernelNavigator::Create();
        step("Connect TKernelNavigator");
        k->m_KernelNavigator->Connect();
        step("GetEventHandling");
        k->m_EventHandling = k->m_KernelNavigator->GetEventHandling();

        // Connects first and replaces the handler second. From then on the wrapper reports to the
        // navigator's event handling, so messages from all of them arrive in one place.
        const auto join = [&](k18599::KernelWrapper& wrapper, const char* name) {
            step((std::string("Connect ") + name).c_str());
            wrapper.Connect();
            step((std::string("ReplaceEventHandler ") + name).c_str());
            wrapper.ReplaceEventHandler(k->m_EventHandling);
        };
        step("Create TKernelNavigator2018");
        k->m_KernelNavigator2018 = k18599::TKernelNavigator2018::Create();
        join(*k->m_KernelNavigator2018, "TKernelNavigator2018");
        step("Create TKernelNavigator2025");
        k->m_KernelNavigator2025 = k18599::TKernelNavigator2025::Create();
        join(*k->m_KernelNavigator2025, "TKernelNavigator2025");

        step("GetIO");
        k->m_IO = k->m_KernelNavigator->GetIO();

        step("Create TKernelGEG20");
        k->m_GEG20 = k18599::TKernelGEG20::Create();
        join(*k->m_GEG20, "TKernelGEG20");
        step("Create TKernelGEG23");
        k->m_GEG23 = k18599::TKernelGEG23::Create();
        join(*k->m_GEG23, "TKernelGEG23");
        step("Create TKernelGEG24");
        k->m_GEG24 = k18599::TKernelGEG24::Create();
        join(*k->m_GEG24, "TKernelGEG24");
        step("Create TKernelLCA");
        k->m_BEG23LCA = k18599::TKernelLCA::Create();
        join(*k->m_BEG23LCA, "TKernelLCA");

        step("Create TCreateOutputGG");
        // The output object is neither joined to the event handling nor given tables.
        k->m_CreateOutputGG = k18599::TCreateOutputGG::Create();
    });
    // One set of tables for every wrapper.
    k->m_ProgramTables = true;
    k->m_TablesFolder = m_tablesFolder.isEmpty() ? KernelTabellenOrdner() : m_tablesFolder;
    // Taken before loading, so master data that change in the meantime show a different stamp and
    // the next refresh loads again.
    k->m_TablesStand = StammdatenStand();
    const auto tables = LoadKernelTables(k->m_TablesFolder, KernelTabellenBenutzerOrdner());
    KernelCall([&] {
        // No null test is needed, since every wrapper in the list was created and connected above.
        // A new wrapper has to be added here and in RefreshKernelTables, or it misses the tables.
        for (k18599::KernelWrapper* w : std::initializer_list<k18599::KernelWrapper*>{
                 k->m_KernelNavigator.get(), k->m_KernelNavigator2018.get(), k->m_KernelNavigator2025.get(),
                 k->m_GEG20.get(), k->m_GEG23.get(), k->m_GEG24.get(), k->m_BEG23LCA.get()})
            w->SetMethodParameters(tables);
    });
    return k;
}

void RefreshKernelTables(TKernelWrappers& k)
{
    const quint64 stand = StammdatenStand();
    // With an unchanged stamp the call costs only this comparison, so it can be made before each
    // calculation.
    if (!k.m_ProgramTables || k.m_TablesStand == stand)
        return;
    k.m_TablesStand = stand;
    // Reads from the folder remembered at creation, so a folder set on the factory stays in force.
    const auto tables = LoadKernelTables(k.m_TablesFolder, KernelTabellenBenutzerOrdner());
    KernelCall([&] {
        for (k18599::KernelWrapper* w : std::initializer_list<k18599::KernelWrapper*>{
                 k.m_KernelNavigator.get(), k.m_KernelNavigator2018.get(), k.m_KernelNavigator2025.get(),
                 k.m_GEG20.get(), k.m_GEG23.get(), k.m_GEG24.get(), k.m_BEG23LCA.get()})
            if (w)
                w->SetMethodParameters(tables);
    });
}
