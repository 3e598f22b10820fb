#pragma once
// The kernel's own exchange files of a building (docs/kernel-xml.md): the building XML (one
// element per object, its properties as attributes, numbers in the C locale), the same XML in a
// SOAP envelope and the supplement-3 project; IO and TCreateOutputGG (Navigator.h) write them. These are this
// kernel's documented formats, not those of another kernel.

#include "kernel/Objects.h"

#include <memory>
#include <string>

namespace k18599 {

// The building XML as text. Events of the building report a reference to an object the
// building does not hold (a construction, window type or sun protection) as a warning.
std::string BuildingToXml(DIN18599Building& building);
// The building in the SOAP envelope: the body holds the building XML's document element.
std::string BuildingToSoap(DIN18599Building& building);
// Writes text to the file through a temporary file beside it; throws KernelError with a German
// message when that fails (the old file stays).
void WriteKernelFile(const std::string& fileName, const std::string& text);

// The supplement-3 project of a building: its zones and, with the results switch on, the final
// energy, primary energy and the reference area of the last calculation.
class Supplement3Project {
public:
    explicit Supplement3Project(std::string xml, std::string resultsXml)
        : m_xml(std::move(xml)), m_resultsXml(std::move(resultsXml))
    {
    }
    void SetWithResults(bool value) { m_withResults = value; }
    bool WithResults() const { return m_withResults; }
    std::string ToXml() const;
    // Throws KernelError when the file cannot be written.
    void SaveToFile(const std::string& fileName) const;

private:
    std::string m_xml, m_resultsXml;
    bool m_withResults = false;
};

class TDataMappingSupplement3 {
public:
    void Connect() { m_connected = true; }
    // Throws KernelError before Connect.
    std::shared_ptr<Supplement3Project> TransferdataFromDIN18599Building(DIN18599Building& pBuilding);

private:
    bool m_connected = false;
};

}  // namespace k18599
