#pragma once
// The kernel building of a non-residential report test: the report fixture's building with
// zones, elements, windows and lighting areas named as the kernel input names them, and results
// set through setters. Every number is test data. Nwg() gives the report's read view of it.
//
//   TNwgKernelFixture f;
//   auto& z = f.Zone(4, "Büro");
//   auto& wand = f.Element(z, 11, "Außenwand");
//   f.Ergebnisse(wand).Parameter.SetU(0.24f);
//   f.Nwg().Element("b_11")

#include "BerichtKernelFixture.h"

#include "kernel/Lighting.h"
#include "kernel/Results.h"
#include "model/ProjektHooks.h"
#include "platform/db/MemTable.h"
#include "report/kernel/NwgResultsView.h"

#include <QList>
#include <utility>

class TNwgKernelFixture : public TBerichtKernelFixture {
public:
    NwgResultsView Nwg() const { return NwgResultsView(Building); }

    // "b_" + id.
    k18599::P2ConstructionElement& Element(k18599::P0Zone& zone, int id, const std::string& name)
    {
        return *zone.AddConstructionElement(KernelId(TKernelIdKind::Element, id), name);
    }
    // "f_" + id.
    k18599::P0Window& Fenster(k18599::P2ConstructionElement& element, int id, const std::string& name,
                              k18599::WindowKind kind = k18599::WindowKind::Window)
    {
        const std::string fid = KernelId(TKernelIdKind::Window, id);
        if (kind == k18599::WindowKind::Rooflight)
            return *element.AddRooflight(fid, name);
        if (kind == k18599::WindowKind::ShedRooflight)
            return *element.AddShedRooflight(fid, name);
        return *element.AddWindow(fid, name);
    }
    // "ld_" + id.
    k18599::P4LightingArea& Beleuchtungsbereich(k18599::P0Zone& zone, int id, const std::string& name)
    {
        return zone.CreateLightingArea(KernelId(TKernelIdKind::LightingDomain, id), name, 0);
    }

    // The results of a calculated zone or element (all 0 until set).
    k18599::ZoneResults& Ergebnisse(k18599::P0Zone& zone)
    {
        auto r = std::make_unique<k18599::ZoneResults>();
        k18599::ZoneResults& out = *r;
        zone.SetResults(std::move(r));
        return out;
    }
    k18599::ElementResults& Ergebnisse(k18599::P2ConstructionElement& element)
    {
        auto r = std::make_unique<k18599::ElementResults>();
        k18599::ElementResults& out = *r;
        element.SetResults(std::move(r));
        return out;
    }
};

// A calculation that hands out the fixture's buildings.
class TNwgFixtureCalc : public ICalcNavigator {
public:
    std::shared_ptr<k18599::DIN18599Building> Building, Reference;
    void CalcProjekt_Navigator(int, TCalcMode, bool, TCalcLCAMode) override {}
    std::shared_ptr<k18599::DIN18599Building> KernelBuilding(int, bool reference) const override
    {
        return reference ? Reference : Building;
    }
};

// Replaces the rows of a zone table by (ID, name) pairs, boundary rows included where given.
inline void NwgZonentabelle(TMemTable& t, const QList<std::pair<int, const char*>>& rows)
{
    t.First();
    while (!t.IsEmpty())
        t.Delete();
    for (const auto& [id, name] : rows) {
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QString::fromUtf8(name));
        t.Post();
    }
}
