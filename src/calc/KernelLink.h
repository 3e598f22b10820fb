#pragma once
// The link to the calculation kernel: the kernel objects the main window holds for the whole
// run, the factory that creates them on the start-up thread, and the boundary where kernel
// texts become QString and kernel errors become EKernelException.

#include "kernel/Navigator.h"
#include "platform/os/Errors.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>

// The calculation kernel as the main window holds it.
class IKernel {
public:
    virtual ~IKernel() = default;
    virtual QString Version() const = 0;
};

// Creates the kernel objects; runs on the kernel thread. Throws on failure.
class IKernelFactory {
public:
    virtual ~IKernelFactory() = default;
    virtual std::unique_ptr<IKernel> CreateKernel() = 0;
};

// The kernel wrappers of one program run; every wrapper reports through m_EventHandling.
class TKernelWrappers : public IKernel {
public:
    QString Version() const override;
    // Ends the engines the main window ends at its close.
    void ExitEngine();

    std::unique_ptr<k18599::TKernelNavigator> m_KernelNavigator;
    std::unique_ptr<k18599::TKernelNavigator2018> m_KernelNavigator2018;
    std::unique_ptr<k18599::TKernelNavigator2025> m_KernelNavigator2025;
    std::unique_ptr<k18599::TKernelGEG20> m_GEG20;
    std::unique_ptr<k18599::TKernelGEG23> m_GEG23;
    std::unique_ptr<k18599::TKernelGEG24> m_GEG24;
    std::unique_ptr<k18599::TKernelLCA> m_BEG23LCA;
    std::unique_ptr<k18599::TCreateOutputGG> m_CreateOutputGG;
    std::shared_ptr<k18599::EventHandling> m_EventHandling;
    std::shared_ptr<k18599::IO> m_IO;
    // Set when the wrappers read the program's own kernel tables: the change stand of the user's
    // data files they were read at, and the folder they came from.
    bool m_ProgramTables = false;
    quint64 m_TablesStand = 0;
    QString m_TablesFolder;
};

// Reads the kernel tables again when the user changed a data file since they were read (wrappers
// with the program's own tables only), so that a change is picked up at the next calculation.
void RefreshKernelTables(TKernelWrappers& kernel);

// Creates the wrappers in the order of the start-up and hands every wrapper the kernel tables of
// tablesFolder (empty: the kernel folder of the resources); trace (tests) hears every step.
class TKernelWrappersFactory : public IKernelFactory {
public:
    using TTrace = std::function<void(const QString& step)>;
    explicit TKernelWrappersFactory(TTrace trace = {}, QString tablesFolder = {})
        : m_trace(std::move(trace)), m_tablesFolder(std::move(tablesFolder))
    {
    }
    std::unique_ptr<IKernel> CreateKernel() override;

private:
    void step(const char* text) const;
    TTrace m_trace;
    QString m_tablesFolder;
};

// The version of the kernel library.
QString KernelLibraryVersion();

inline QString FromKernel(const std::string& text)
{
    return QString::fromStdString(text);
}
inline std::string ToKernel(const QString& text)
{
    return text.toStdString();
}

// Runs a kernel call; a kernel error leaves it as EKernelException with the same text.
template <typename F>
decltype(auto) KernelCall(F&& call)
{
    try {
        return std::forward<F>(call)();
    } catch (const k18599::KernelError& e) {
        EKernelException::Throw(FromKernel(e.Message()));
    }
}
