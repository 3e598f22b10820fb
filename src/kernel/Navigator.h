#pragma once
// The entry wrappers of the kernel: thin façades over one engine, configured by the edition
// of DIN V 18599 and the law version they calculate for. Every Calculate… writes its results
// into the building it is given. The law calculations (GEG, BEG, QNG) return the reference
// building of their law version, formed from the reference values of the method parameters
// ("Referenzgebaeude.adb", see ReferenceBuilding.h): the zones under the same identities with
// the reference envelope; while a value is missing they throw KernelError before anything is
// calculated. The calculations after an edition of the standard return a copy of the building.

#include "kernel/Climate.h"
#include "kernel/Objects.h"

#include <memory>

namespace k18599 {

// The version of this kernel library.
const char* LibraryVersion();

enum class Edition { DIN18599_2018, DIN18599_2025 };
enum class Procedure {
    Plain, DIN18599Ver2018, DIN18599Ver2025,
    GEG20, GEG20AndUseOfRenewables, BEG21,
    GEG23, GEG23AndUseOfRenewables, BEG23,
    GEG24, QNG,
};

// Building export and copies.
class IO {
public:
    // A deep copy: every object under its identity, results included.
    std::shared_ptr<DIN18599Building> Copy(const DIN18599Building& building) const;
    // The building XML and its SOAP form (docs/kernel-xml.md) to the file; KernelError when the
    // file cannot be written.
    void SaveBuildingToXML(const std::string& fileName, DIN18599Building& building) const;
    void SaveBuildingToSOAP(const std::string& fileName, DIN18599Building& building) const;
};

class KernelWrapper {
public:
    virtual ~KernelWrapper() = default;
    KernelWrapper(const KernelWrapper&) = delete;
    KernelWrapper& operator=(const KernelWrapper&) = delete;

    // Readies the wrapper for calculations.
    void Connect();
    bool Connected() const { return m_connected; }
    // Reports through events from now on (the event source of another wrapper).
    void ReplaceEventHandler(std::shared_ptr<EventHandling> events);
    const std::shared_ptr<EventHandling>& GetEventHandling() const { return m_events; }
    Edition GetEdition() const { return m_edition; }
    // The tables the calculation works with (climates, Fx, airtightness, usage profiles); the
    // program hands one set to every wrapper at start-up.
    const std::shared_ptr<MethodParameters>& GetMethodParameters() const { return m_parameters; }
    void SetMethodParameters(std::shared_ptr<MethodParameters> parameters);

    void CalculateHeatTransferToGroundDIN13370(DIN18599Building& building);
    void CalculateHeatTransferCoefficientForExtensionOfBuilding(DIN18599Building& building, bool pWithOverrulingForKfW);
    // The calculation of the procedure on the building in place, for a caller that keeps nothing
    // of what the Calculate… functions return: a free calculation makes no copy of the building
    // then; a law procedure's reference building is dropped.
    void CalculateInPlace(DIN18599Building& building, Procedure procedure);
    // Ends the engine; later calls throw.
    void ExitEngine();

protected:
    explicit KernelWrapper(Edition edition);
    std::shared_ptr<DIN18599Building> calculate(DIN18599Building& building, Procedure procedure);

private:
    void requireReady() const;
    Edition m_edition;
    bool m_connected = false;
    bool m_exited = false;
    std::shared_ptr<EventHandling> m_events;
    std::shared_ptr<MethodParameters> m_parameters;
};

class TKernelNavigator : public KernelWrapper {
public:
    static std::unique_ptr<TKernelNavigator> Create();
    std::shared_ptr<IO> GetIO() const { return m_io; }
    // A new empty building that reports through this navigator's event source.
    std::shared_ptr<DIN18599Building> NewBuilding() const;
    std::shared_ptr<DIN18599Building> StartCalculationAccordingDINV18599(DIN18599Building& b)
    {
        return calculate(b, Procedure::Plain);
    }

private:
    TKernelNavigator();
    std::shared_ptr<IO> m_io;
};

class TKernelNavigator2018 : public KernelWrapper {
public:
    static std::unique_ptr<TKernelNavigator2018> Create();
    std::shared_ptr<DIN18599Building> CalculateForDIN18599Ver2018(DIN18599Building& b)
    {
        return calculate(b, Procedure::DIN18599Ver2018);
    }

private:
    TKernelNavigator2018() : KernelWrapper(Edition::DIN18599_2018) {}
};

class TKernelNavigator2025 : public KernelWrapper {
public:
    static std::unique_ptr<TKernelNavigator2025> Create();
    std::shared_ptr<DIN18599Building> CalculateForDIN18599Ver2025(DIN18599Building& b)
    {
        return calculate(b, Procedure::DIN18599Ver2025);
    }

private:
    TKernelNavigator2025() : KernelWrapper(Edition::DIN18599_2025) {}
};

class TKernelGEG20 : public KernelWrapper {
public:
    static std::unique_ptr<TKernelGEG20> Create();
    std::shared_ptr<DIN18599Building> CalculateForGEG20(DIN18599Building& b) { return calculate(b, Procedure::GEG20); }
    std::shared_ptr<DIN18599Building> CalculateForGEG20AndUseOfRenewables(DIN18599Building& b)
    {
        return calculate(b, Procedure::GEG20AndUseOfRenewables);
    }
    std::shared_ptr<DIN18599Building> CalculateForBEG21(DIN18599Building& b) { return calculate(b, Procedure::BEG21); }

private:
    TKernelGEG20() : KernelWrapper(Edition::DIN18599_2018) {}
};

class TKernelGEG23 : public KernelWrapper {
public:
    static std::unique_ptr<TKernelGEG23> Create();
    std::shared_ptr<DIN18599Building> CalculateForGEG23(DIN18599Building& b) { return calculate(b, Procedure::GEG23); }
    std::shared_ptr<DIN18599Building> CalculateForGEG23AndUseOfRenewables(DIN18599Building& b)
    {
        return calculate(b, Procedure::GEG23AndUseOfRenewables);
    }
    std::shared_ptr<DIN18599Building> CalculateForBEG23(DIN18599Building& b) { return calculate(b, Procedure::BEG23); }

private:
    TKernelGEG23() : KernelWrapper(Edition::DIN18599_2018) {}
};

class TKernelGEG24 : public KernelWrapper {
public:
    static std::unique_ptr<TKernelGEG24> Create();
    std::shared_ptr<DIN18599Building> CalculateForGEG24(DIN18599Building& b) { return calculate(b, Procedure::GEG24); }

private:
    TKernelGEG24() : KernelWrapper(Edition::DIN18599_2018) {}
};

class TKernelLCA : public KernelWrapper {
public:
    static std::unique_ptr<TKernelLCA> Create();
    std::shared_ptr<DIN18599Building> CalculateForQNG(DIN18599Building& b) { return calculate(b, Procedure::QNG); }

private:
    TKernelLCA() : KernelWrapper(Edition::DIN18599_2018) {}
};

// The INI output of a building; created at start-up.
class TCreateOutputGG {
public:
    static std::unique_ptr<TCreateOutputGG> Create() { return std::make_unique<TCreateOutputGG>(); }
    // The INI text of the building for the quality association (docs/kernel-xml.md).
    std::string CreateOutputForGuetegemeinschaft(DIN18599Building& pBuildingGEG, const std::string& pSoftware,
                                                 const std::string& pHersteller, const std::string& pBearbeiter) const;
};

// The identity of the warning for a conditioned zone without elements.
constexpr const char* CalculatorWarningCategory = "P2_Calculator_Warning";
constexpr int ZoneWithoutElementsWarning = 1;
constexpr int HeatingLoadWithoutDesignValueWarning = 2;

}  // namespace k18599
