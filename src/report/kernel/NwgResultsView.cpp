#include "report/kernel/NwgResultsView.h"

#include "calc/KernelIds.h"
#include "kernel/Lighting.h"
#include "kernel/Property.h"
#include "kernel/Objects.h"
#include "kernel/Results.h"

#include <QString>

namespace {

QString Id(const std::string& id) { return QString::fromStdString(id); }

}  // namespace

const std::string& TNwgElement::ID() const
{
    static const std::string none;
    if (Fenster)
        return Fenster->ID();
    return Bauteil ? Bauteil->ID() : none;
}

NwgResultsView::NwgResultsView(std::shared_ptr<const k18599::DIN18599Building> building) : m_building(std::move(building)) {}

void NwgResultsView::Fehler(const std::string& id, const QString& what)
{
    EKernelReadError::Throw(QString::fromUtf8("Rechenkern: Die Ergebnisse von \"%1\" können nicht gelesen werden. %2")
                                .arg(Id(id), what)
                                .trimmed());
}

const k18599::DIN18599Building& NwgResultsView::building(const std::string& id) const
{
    if (!m_building)
        Fehler(id, QString::fromUtf8("Die Variante wurde nicht berechnet."));
    return *m_building;
}

const k18599::P0Zone* NwgResultsView::Zone(const std::string& id) const
{
    return m_building ? m_building->GetZone(id) : nullptr;
}

const k18599::P0Zone* NwgResultsView::ZoneDerZeile(int zoneId) const { return Zone(ZoneId(zoneId)); }

const k18599::P2ConstructionElement* NwgResultsView::Element(const std::string& id) const
{
    return m_building ? m_building->GetConstructionElement(id) : nullptr;
}

const k18599::P0Window* NwgResultsView::Fenster(const std::string& id) const
{
    return m_building ? m_building->GetWindow(id) : nullptr;
}

const k18599::P4LightingArea* NwgResultsView::Beleuchtungsbereich(const k18599::P0Zone& zone, const std::string& id) const
{
    for (const auto& area : zone.GetLightingAreas())
        if (area->ID() == id)
            return area.get();
    return nullptr;
}

const k18599::CoP10ApproximateDHWDemandParameter* NwgResultsView::TWBedarf(const std::string& id) const
{
    return m_building ? m_building->GetDHWDemandParameter(id) : nullptr;
}

TBKObjekt NwgResultsView::Anlagenobjekt(const std::string& id) const
{
    if (!m_building || !m_building->GetSystems())
        return {};
    const TBKGebaeude g = Anlagen();
    using Suche = TBKObjekt (TBKGebaeude::*)(const std::string&) const;
    for (Suche suche : {&TBKGebaeude::Heizkreis, &TBKGebaeude::TWKreis, &TBKGebaeude::Luftkreis,
                        &TBKGebaeude::Raumkuehlkreis, &TBKGebaeude::Kuehlkreis, &TBKGebaeude::Heizeinheit,
                        &TBKGebaeude::TWEinheit, &TBKGebaeude::Lueftungseinheit, &TBKGebaeude::Kaelteeinheit,
                        &TBKGebaeude::Typobjekt}) {
        TBKObjekt o = (g.*suche)(id);
        if (o)
            return o;
    }
    return {};
}

TBKEnergietraeger NwgResultsView::Energietraeger(const std::string& id) const
{
    return m_building ? Anlagen().Energietraeger(id) : TBKEnergietraeger();
}

std::vector<const k18599::P0Zone*> NwgResultsView::Zonen() const
{
    std::vector<const k18599::P0Zone*> out;
    if (!m_building)
        return out;
    for (const auto& z : m_building->GetZones())
        out.push_back(z.get());
    return out;
}

std::vector<TNwgElement> NwgResultsView::Elemente(const k18599::P0Zone& zone) const
{
    std::vector<TNwgElement> out;
    for (const auto& e : zone.GetConstructionElements()) {
        out.push_back({neOpak, e.get(), nullptr});
        for (const auto& w : e->GetWindows()) {
            const TNwgElementArt art = w->Kind() == k18599::WindowKind::Rooflight       ? neDachfenster
                                       : w->Kind() == k18599::WindowKind::ShedRooflight ? neShedfenster
                                                                                        : neFenster;
            out.push_back({art, e.get(), w.get()});
        }
    }
    return out;
}

TNwgZonenergebnisse NwgResultsView::Zonenergebnisse(const k18599::P0Zone& zone) const
{
    building(zone.ID());
    TNwgZonenergebnisse r{zone.GetResultsZone(),     zone.GetHeatingResults(), zone.GetCoolingResults(),
                          zone.GetLightingResults(), zone.GetDHWResults(),     zone.GetSupplyResults()};
    if (!r.Zone || !r.Heizung || !r.Kuehlung || !r.Beleuchtung || !r.Trinkwasser || !r.Versorgung)
        Fehler(zone.ID(), QString::fromUtf8("Die Zone wurde nicht berechnet."));
    return r;
}

TNwgElementwerte NwgResultsView::Elementwerte(const k18599::P2ConstructionElement& element) const
{
    building(element.ID());
    const auto* p = element.GetResultsParameter();
    const auto* t = element.GetTransmissionResults();
    const auto* wb = element.GetThermalBridgeResults();
    if (!p || !t || !wb)
        Fehler(element.ID(), QString::fromUtf8("Das Bauteil wurde nicht berechnet."));
    TNwgElementwerte w;
    w.U = p->U();
    w.Fx = p->Fx();
    w.H1 = t->H1();
    w.H2 = t->H2();
    w.Seite = wb->Kind();
    w.HWB = wb->HWB();
    return w;
}

TNwgMonate NwgResultsView::Monate(const k18599::MonthlyValues& values)
{
    TNwgMonate m{};
    for (int i = 0; i < 12; ++i)
        m[std::size_t(i)] = values.Month(i);
    return m;
}

TBKGebaeude NwgResultsView::Anlagen() const { return TBKGebaeude(m_building); }
