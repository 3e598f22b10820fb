#include "calc/systems/Dump.h"

#include "calc/systems/Beschreibung.h"
#include "kernel/Cooling.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"

#include <QTextStream>

namespace {

using namespace k18599;

QString Q8(const std::string& text)
{
    return QString::fromStdString(text);
}

void Object(QTextStream& out, int depth, const char* kind, const SystemObject& o)
{
    out << QString(depth * 2, QLatin1Char(' ')) << kind << ' ' << Q8(o.ID()) << " \"" << Q8(o.Name()) << '"';
    if (!o.TypeID().empty())
        out << " type=" << Q8(o.TypeID());
    for (const auto& [name, value] : o.Properties)
        out << ' ' << Q8(name) << '=' << Q8(value);
    out << '\n';
}

void Place(QTextStream& out, int depth, const Location& l)
{
    out << QString(depth * 2, QLatin1Char(' ')) << "location " << l.LocationKind();
    for (const std::string& zone : l.Zones())
        out << ' ' << Q8(zone);
    out << '\n';
}

void Distributions(QTextStream& out, int depth, const SystemList<Distribution>& list)
{
    for (const auto& d : list) {
        Object(out, depth, "distribution", *d);
        if (const auto* c = dynamic_cast<const CoolingDistribution*>(d.get()))
            Place(out, depth + 1, c->GetLocation());
        for (const auto& p : d->Pipes) {
            Object(out, depth + 1, "pipe", *p);
            Place(out, depth + 2, p->GetLocation());
            if (!p->UseStandardGeometry)
                out << QString((depth + 2) * 2, QLatin1Char(' ')) << "geometry " << p->Geometry.L << ' '
                    << p->Geometry.B << ' ' << p->Geometry.hg << ' ' << p->Geometry.ng << ' ' << p->Geometry.Angf
                    << '\n';
        }
        for (const auto& p : d->Pumps)
            Object(out, depth + 1, "pump", *p);
    }
}

void Generators(QTextStream& out, int depth, const SystemList<Generator>& list)
{
    for (const auto& g : list) {
        Object(out, depth, "generator", *g);
        const QString pad((depth + 1) * 2, QLatin1Char(' '));
        out << pad << "carrier " << Q8(g->EnergyCarrierID) << " object " << Q8(g->ObjectID) << " code "
            << g->UserCode << " fp " << g->PrimaryEnergyFactor.Get()
            << (g->PrimaryEnergyFactor.isDefault ? " (standard)" : "") << '\n';
        Place(out, depth + 1, g->GetLocation());
        for (const auto& [mode, points] : g->Modes()) {
            out << pad << "mode " << mode << '\n';
            for (const HeatPumpDataPoint& p : points)
                out << pad << "  " << Q8(p.Name) << ' ' << p.Source << ' ' << p.Sink << ' ' << p.COP << ' ' << p.PHI
                    << ' ' << p.Extra << '\n';
        }
        if (const HeatPumpData14825* d = g->Data14825()) {
            out << pad << "14825 " << d->FlowTemperatureLimit << ' ' << d->RatedOutdoorTemperature << ' '
                << d->LowestOutdoorTemperature << " \"" << Q8(d->Name) << "\"\n";
            for (const auto* points : {&d->LowTemperaturePoints, &d->MediumTemperaturePoints})
                for (const auto& p : *points)
                    out << pad << "  " << Q8(p.Name) << ' ' << p.Power << ' ' << p.FlowTemperature << ' '
                        << p.OutdoorTemperature << ' ' << p.COP << ' ' << p.LoadRatio << '\n';
        }
    }
}

void Units(QTextStream& out, const char* title, const SystemList<GenerationUnit>& list)
{
    for (const auto& u : list) {
        Object(out, 0, title, *u);
        Distributions(out, 1, u->Distributions);
        for (const auto& s : u->Storages)
            Object(out, 1, "storage", *s);
        if (const auto* c = dynamic_cast<const CoolingUnit*>(u.get())) {
            for (const auto& p : c->PrimaryPumps)
                Object(out, 1, "primary pump", *p);
            for (const auto& p : c->RecoolingPumps)
                Object(out, 1, "recooling pump", *p);
            if (c->StorageKind != 0)
                Place(out, 1, c->StorageLocation());
        }
        Generators(out, 1, u->Generators);
    }
}

void Circuits(QTextStream& out, const char* title, const SystemList<Circuit>& list)
{
    for (const auto& c : list) {
        Object(out, 0, title, *c);
        Distributions(out, 1, c->Distributions);
        for (const auto& e : c->Emissions)
            Object(out, 1, "emission", *e);
    }
}

// The variant results the ventilation, cooling and electricity rows write, each line only where
// such rows left something: the credited heat recovery, the cooling kinds, the PV totals and the
// kinds of renewable electricity.
void AirCoolingElectricityResults(QTextStream& out, const TPCommonDaten& r, const BuildingSystems& s)
{
    if (s.VentilationUnits.Count() > 0)
        out << "ventilation Wirkungsgrad_Lueftungsanlage=" << r.Wirkungsgrad_Lueftungsanlage << '\n';
    if (r.bElectricCooling || r.bDistrictCooling || r.bAbsorptionCooling || r.bPassiveCooling)
        out << "cooling" << (r.bElectricCooling ? " bElectricCooling" : "")
            << (r.bDistrictCooling ? " bDistrictCooling" : "") << (r.bAbsorptionCooling ? " bAbsorptionCooling" : "")
            << (r.bPassiveCooling ? " bPassiveCooling" : "") << '\n';
    if (r.PV_GrossTotalArea != 0 || r.PV_TotalNominalPower != 0 || !r.strRegEnergieArt.isEmpty())
        out << "renewable PV_GrossTotalArea=" << r.PV_GrossTotalArea << " PV_TotalNominalPower=" << r.PV_TotalNominalPower
            << " strRegEnergieArt=\"" << r.strRegEnergieArt << "\"\n";
}

}  // namespace

QString DumpSystems(const BuildingSystems& s)
{
    QString text;
    QTextStream out(&text);
    Units(out, "unitH", s.HeatingUnits);
    Units(out, "unitDHW", s.DHWUnits);
    Units(out, "unitRLT", s.AirHandlingUnits);
    Units(out, "unitWLA", s.VentilationUnits);
    Units(out, "unitC", s.CoolingUnits);
    Circuits(out, "circH", s.HeatingCircuits);
    Circuits(out, "circHAC", s.AirHeatingCircuits);
    Circuits(out, "circHC", s.AbsorptionHeatingCircuits);
    Circuits(out, "circHWLA", s.VentilationHeatingCircuits);
    Circuits(out, "circDHW", s.DHWCircuits);
    Circuits(out, "circC", s.ChilledWaterCircuits);
    Circuits(out, "circCAC", s.AirChilledWaterCircuits);
    Circuits(out, "circACH", s.AirCircuits);
    Circuits(out, "circACHWG", s.ResidentialAirCircuits);
    Circuits(out, "circCWG", s.DwellingCoolingCircuits);
    for (const auto& t : s.TypeObjects)
        Object(out, 0, "type", *t);
    for (const UnitCircuitLink& l : s.Links.Links())
        out << "link " << Q8(l.Unit) << " -> " << Q8(l.Circuit) << ' ' << l.Fraction << '\n';
    for (const UnitCircuitLink& l : s.Links.SecondList())
        out << "link2 " << Q8(l.Unit) << " -> " << Q8(l.Circuit) << ' ' << l.Fraction << '\n';
    for (const auto& [name, value] : s.Electricity.Properties)
        out << "electricity " << Q8(name) << '=' << Q8(value) << '\n';
    Generators(out, 0, s.Electricity.List);
    return text;
}

QString DumpSystemTransfer(const TProjektDokument& doc, int aVar, const BuildingSystems& systems,
                           const TBerechnungsListen& lists)
{
    QString text = DumpSystems(systems);
    QTextStream out(&text);
    auto list = [&out](const char* name, const QStringList& lines) {
        out << "[" << name << "]\n";
        for (const QString& line : lines)
            out << line << '\n';
    };
    list("TW", lists.TWBerechnung);
    list("L", lists.LBerechnung);
    list("H", lists.HBerechnung);
    list("K", lists.KBerechnung);
    list("R", lists.RBerechnung);
    const TPPersistentData& p = doc.PPersistentData.at(std::size_t(aVar));
    for (const THeizanlageDaten& d : p.XMLHeizanlagenDaten)
        out << "xmlH " << d.Bauweise << ' ' << d.Nennleistung << ' ' << d.Baujahr << ' ' << d.Anzahl << ' '
            << d.Energietraeger << ' ' << d.fp << ' ' << d.eg << ' ' << d.ag << ' ' << d.strObjectID << ' '
            << d.IsKombi << '\n';
    for (const TWarmwasseranlageDaten& d : p.XMLWarmwasseranlagenDaten)
        out << "xmlTW " << d.Bauweise << ' ' << d.Baujahr << ' ' << d.Anzahl << ' ' << d.Energietraeger << ' '
            << d.fp << ' ' << d.ag << ' ' << d.strObjectID << '\n';
    for (const TKaelteDaten& d : p.XMLKaelteanlagenDaten)
        out << "xmlK " << d.Bauweise << ' ' << d.Regelung << ' ' << d.RueckkuehlungBauweise << ' '
            << d.KaelteverteilungTemperatur << ' ' << d.Nennkaelteleistung << ' ' << d.Baujahr << ' ' << d.Anzahl
            << ' ' << d.Energietraeger << ' ' << d.fp << '\n';
    AirCoolingElectricityResults(out, doc.PResultsData.at(std::size_t(aVar)), systems);
    for (const TPZDaten18599& z : p.ZDaten)
        out << "zone " << z.ID << " cover " << z.CoverStaticHeating << ' ' << z.CoverStaticCooling << ' '
            << z.CoverAir << ' ' << z.CoverWarmWater << '\n';
    const TOekoDaten& o = doc.OekoDaten.at(std::size_t(aVar));
    out << "invest " << o.InvestEnergie << ' ' << o.InvestTechnik << ' ' << o.InvestGesamt << '\n';
    out << "MaxHKTemp " << doc.PResultsData.at(std::size_t(aVar)).MaxHKTemp << '\n';
    return text;
}
