#pragma once
// What the non-residential report reads of a variant's kernel building: zones, their elements
// and windows, lighting areas and hot-water demands, the systems objects and the energy
// carriers, found by the identities the kernel input gave them ("z_" + ID, "ld_" + ID,
// "circDHW_" + ID ...). A look-up that finds nothing gives null; a read that fails (a null
// view, results of an object that was not calculated, a query an object does not offer)
// raises EKernelReadError, whose German text names the identity. Lists carry a kind tag.
//
// The forms read here and nowhere else; each non-residential form adds the getters it needs.
// The systems side is the report's kernel views (calc/BerichtKernel), whose failures come out
// as EKernelReadError through Lesen.

#include "calc/BerichtKernel.h"
#include "platform/os/Errors.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace k18599 {
class CoP10ApproximateDHWDemandParameter;
class P2ConstructionElement;
class P4LightingArea;
class P0Window;
class MonthlyValues;
class P2ResultsZone;
class LightingResults;
class P8Results;
class SupplyResults;
template <int, int>
class ProcessResults;
}  // namespace k18599

// A failed read of the kernel results. It is a kernel error: whatever stops a report on one
// stops it on this.
class EKernelReadError : public EKernelException {
public:
    using EKernelException::EKernelException;
    [[noreturn]] static void Throw(const QString& message) { throw EKernelReadError(message); }
};

// Twelve monthly values, January first.
using TNwgMonate = std::array<float, 12>;

// The kind of an item of a zone's element list.
enum TNwgElementArt { neOpak, neFenster, neDachfenster, neShedfenster };

struct TNwgElement {
    TNwgElementArt Art = neOpak;
    const k18599::P2ConstructionElement* Bauteil = nullptr;  // the opaque element (a window's host)
    const k18599::P0Window* Fenster = nullptr;               // null for an opaque element
    const std::string& ID() const;
};

// The U-value, temperature correction, transmission (H1 loss ranking, H2 sums, W/K) and the
// thermal-bridge part (kind, H_WB) of an element.
struct TNwgElementwerte {
    float U = 0, Fx = 0, H1 = 0, H2 = 0, HWB = 0;
    int Seite = 0;  // 1 outside air or unheated space, 2 unconditioned zone, 3 ground, 0 none
};

// The results of a calculated zone (none of them null). The kernel's result records have no
// const getters; the report only reads them.
struct TNwgZonenergebnisse {
    k18599::P2ResultsZone* Zone = nullptr;
    k18599::ProcessResults<3, 3>* Heizung = nullptr;
    k18599::ProcessResults<3, 2>* Kuehlung = nullptr;
    k18599::LightingResults* Beleuchtung = nullptr;
    k18599::P8Results* Trinkwasser = nullptr;
    k18599::SupplyResults* Versorgung = nullptr;
};

class NwgResultsView {
public:
    NwgResultsView() = default;
    // A null building stands for a variant that was not calculated.
    explicit NwgResultsView(std::shared_ptr<const k18599::DIN18599Building> building);
    explicit operator bool() const { return m_building != nullptr; }

    // --- Find by identity (null when there is no such object) ------------------------------
    const k18599::P0Zone* Zone(const std::string& id) const;
    // The zone of a zone-table row: "z_" + ID.
    const k18599::P0Zone* ZoneDerZeile(int zoneId) const;
    const k18599::P2ConstructionElement* Element(const std::string& id) const;
    const k18599::P0Window* Fenster(const std::string& id) const;
    // A lighting area of the zone ("ld_" + ID).
    const k18599::P4LightingArea* Beleuchtungsbereich(const k18599::P0Zone& zone, const std::string& id) const;
    // A hot-water demand parameter set ("dhw_" + zone ID).
    const k18599::CoP10ApproximateDHWDemandParameter* TWBedarf(const std::string& id) const;
    // A circuit, a generation unit or a type object.
    TBKObjekt Anlagenobjekt(const std::string& id) const;
    TBKEnergietraeger Energietraeger(const std::string& id) const;

    // --- Lists -----------------------------------------------------------------------------
    // The zones in the building's order (unconditioned zones included).
    std::vector<const k18599::P0Zone*> Zonen() const;
    // The zone's opaque elements, each followed by its windows.
    std::vector<TNwgElement> Elemente(const k18599::P0Zone& zone) const;

    // --- Reads that raise EKernelReadError ------------------------------------------------
    TNwgZonenergebnisse Zonenergebnisse(const k18599::P0Zone& zone) const;
    TNwgElementwerte Elementwerte(const k18599::P2ConstructionElement& element) const;
    static TNwgMonate Monate(const k18599::MonthlyValues& values);

    // The report's views of the systems and carriers.
    TBKGebaeude Anlagen() const;

    // A read of the report's kernel views; their kernel error comes out as EKernelReadError
    // naming the identity read.
    template <typename F>
    auto Lesen(const std::string& id, F&& read) const -> decltype(read())
    {
        try {
            return read();
        } catch (const EKernelReadError&) {
            throw;
        } catch (const EKernelException& e) {
            Fehler(id, e.Message());
        }
    }

    // Raises EKernelReadError: "Rechenkern: " + what + " (Objekt \"" + id + "\")".
    [[noreturn]] static void Fehler(const std::string& id, const QString& what);

private:
    const k18599::DIN18599Building& building(const std::string& id) const;
    std::shared_ptr<const k18599::DIN18599Building> m_building;
};
