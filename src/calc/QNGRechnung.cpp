#include "calc/QNGRechnung.h"

#include "calc/RechenFelder.h"
#include "calc/RechenSchritte.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/os/Errors.h"

#include <algorithm>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

using namespace rechenfelder;

TQNGKlassen QNGKlassenAus(const TMemTable& t)
{
    // One pass over the table; the first row of a code wins, as a lookup would.
    auto rows = std::make_shared<QHash<int, TQNGKlassenZeile>>();
    if (t.Active())
        for (const TRowRef& row : t.Rows(rsIgnoreFilter)) {
            const int code = row.Value(row.FieldIndex(Q("BWZ"))).toInt();
            if (!rows->contains(code))
                rows->insert(code, {row.Value(row.FieldIndex(Q("BWZ"))).toString(),
                                    row.Value(row.FieldIndex(Q("Nutzung"))).toString(),
                                    row.Value(row.FieldIndex(Q("Klasse"))).toInt()});
        }
    return [rows](int code) -> std::optional<TQNGKlassenZeile> {
        const auto it = rows->constFind(code);
        if (it == rows->constEnd())
            return std::nullopt;
        return *it;
    };
}

void QNGStufe(bool aenderung, int qngModus, TLCADaten& lca)
{
    if (aenderung) {
        if (qngModus == 0 || qngModus == 4)
            ECalcException::Throw(U("Eine \"Komplettsanierung\" nach QNG kann nicht nach KfN oder KNN nachgeweisen "
                                    "werden. Bitte wählen Sie QNG PLUS oder QNG PREMIUM aus."));
        lca.iAmbientLevel = 2;
        lca.fReduction_Factor = qngModus == 1 ? 0.9f : 0.6f;
    } else {
        lca.fReduction_Factor = 0.45f;
        lca.iAmbientLevel = qngModus >= 2 ? 2 : 1;
    }
}

int QNGKlasse(const std::array<TQNGNutzung, 5>& nutzungen, const TQNGKlassen& klassen)
{
    int klasse = 7;
    double largest = 0;
    for (const TQNGNutzung& n : nutzungen) {
        if (n.Anteil > largest) {
            largest = n.Anteil;
            // A code missing from the table takes the share but no class, and the scan goes on.
            if (const auto row = klassen(n.Code)) {
                klasse = row->Klasse;
                if (klasse == 7)
                    break;
            }
        }
    }
    if (klasse < 1 || klasse > 6)
        ECalcException::Throw(U("Eine Berechnung nach QNG ist nicht möglich, da dem Gebäude noch keine QNG-Klasse "
                                "zugewiesen wurde. (Eingabe \"LCA-Daten NWG\" auf Seite \"LCA\")"));
    return klasse;
}

void QNGAnforderungen(TLCADaten& lca, double aNGF, const k18599::LCAReferenceValues& ref, double roofArea,
                      int lowVoltageSystems, double videoArea)
{
    const double peak = roofArea * 0.5 / 5.5;
    lca.fPV_Peak_NWG = float(peak);
    if (aNGF < 0.001)
        ECalcException::Throw(U("Eine Berechnung nach QNG ist nicht möglich, da die Nettogrundfläche des Gebäudes 0 "
                                "ist."));
    const double reduction = lca.fReduction_Factor;
    if (ref.P > 0.001)
        lca.fPVRatio_Reference = float(std::min(0.4 * ref.P, reduction * ref.E + ref.U + ref.W) / ref.P);
    const double ratio = lca.fPVRatio_Reference;
    const double gwpPV = peak * ratio * 81.4 / aNGF;
    const double qpnePV = peak * ratio * 292 / aNGF;
    lca.fRequired_GWP_PV = float(gwpPV);
    lca.fRequired_Qpne_PV = float(qpnePV);
    lca.fFinalEnergy_Gas_Reference = float(ref.G);
    lca.fFinalEnergy_E_Reference = float(ref.E);
    const double b622 = lowVoltageSystems * (aNGF <= 1000 ? 0.95 : 0.7) * aNGF + videoArea * 0.6;
    const double b621 = ref.U - b622;
    lca.fFinalEnergy_B622 = float(b622);
    lca.fFinalEnergy_B621 = float(b621);
    const double gwpAC = gwpPV + double(lca.fRequired_GWP_Building_AC);
    const double qpneAC = qpnePV + double(lca.fRequired_Qpne_Building_AC);
    lca.fRequired_GWP_AC = float(gwpAC);
    lca.fRequired_Qpne_AC = float(qpneAC);
    const double d = (reduction * ref.E + b621 + b622 + ref.W) - ratio * ref.P;
    const double gwpB6 = (reduction * ref.G * 0.23480494 + d * 0.53203) / aNGF;
    const double qpneB6 = (reduction * ref.G * 3.92559015 / 3.6 + d * 6.702035 / 3.6) / aNGF;
    lca.fRequired_GWP_B6 = float(gwpB6);
    lca.fRequired_Qpne_B6 = float(qpneB6);
    lca.fRequired_GWP = float(gwpAC + gwpB6);
    lca.fRequired_Qpne = float(qpneAC + qpneB6);
}

TQNGEingabe QNGEingabe(TProjektDokument& doc, int aVar)
{
    TQNGEingabe in;
    in.NWG = doc.PrjMode == prjNWG;
    in.Aenderung = doc.Optionen.Aenderung;
    in.QNGModus = I(doc.PTabellen->ProjektTabelle2, Q("QNGModus"));
    const TMemTable& v = VariantRow(doc, aVar);
    for (int i = 0; i < 5; ++i) {
        const QString n = Q("LCAUsage%1").arg(i + 1);
        in.Nutzungen[std::size_t(i)] = {I(v, n), F(v, n + Q("Fraction"))};
    }
    in.RoofHorizontalArea = F(v, Q("LCARoofHorizontalArea"));
    in.LowVoltageSystems = I(v, Q("LCANumLowVoltageSystems"));
    in.VideoSurveilledArea = F(v, Q("LCAVideoSurveilledArea"));
    if (TPrjTables2* set = doc.PrjTabellen.at(std::size_t(aVar)).get()) {
        // The positions table may be filtered for its page; the elevators are read past it.
        const TMemTable& q = set->CalcQNGPositions;
        if (q.Active())
            for (const TRowRef& row : q.Rows(rsIgnoreFilter)) {
                const auto value = [&](const char* name) { return row.Value(row.FieldIndex(QString::fromLatin1(name))); };
                if (value("Typ").toInt() != 39)
                    continue;
                in.Aufzuege.push_back({value("Faktor").toDouble(), value("ElevatorCategory").toInt(),
                                       value("ElevatorVelocity").toInt(), value("ElevatorLoad").toInt(),
                                       value("ElevatorEfficiency").toInt()});
            }
        const TMemTable& e = set->CalcEnergieTabelle;
        if (e.Active())
            for (const TRowRef& row : e.Rows()) {
                const auto value = [&](const char* name) { return row.Value(row.FieldIndex(QString::fromLatin1(name))); };
                if (value("Typ").toInt() != 5 || value("Funktion").toInt() != 6 || value("SubTyp").toInt() != 1)
                    continue;
                const QVariant w2 = value("W2");
                in.PV.push_back({value("ID").toInt(), w2.isNull() ? std::nullopt : std::optional<double>(w2.toDouble())});
            }
    }
    return in;
}

TQNGGebaeude RunQNG(const TQNGEingabe& in, k18599::DIN18599Building& building, const TQNGRechner& rechner,
                    TLCADaten& lca, float& aNGFBuilding)
{
    TQNGGebaeude out;
    const k18599::GeometryResults& geometry = building.GetGeometryResults();
    aNGFBuilding = geometry.NetFloorArea();
    out.BuildingLCA = rechner.Copy(building);
    k18599::DIN18599Building& copy = *out.BuildingLCA;
    k18599::LawData& law = copy.GetEnEVRelatedInput().GetLawData();
    law.LCA.QNG = true;
    law.LCA.LifeCycle = true;
    for (const TQNGPV& pv : in.PV)
        if (pv.W2)
            if (k18599::PVUnit* unit = law.FindPVUnit("PV_" + std::to_string(pv.ID)))
                unit->Scalable = float(double(unit->Scalable) * *pv.W2);
    k18599::LCAInput& input = law.LCA;
    input.Mode = 1;
    input.QNGClass = int16_t(lca.iQNGClass);
    input.NetFloorArea = geometry.ReferenceFloorArea();
    input.SecondArea = geometry.ResidentialArea();
    input.NetFloorArea2 = aNGFBuilding;
    input.GrossVolume = geometry.GrossVolume();
    input.RoofHorizontalArea = float(in.RoofHorizontalArea);
    if (in.NWG) {
        QNGStufe(in.Aenderung, in.QNGModus, lca);
        lca.iQNGClass = QNGKlasse(in.Nutzungen, rechner.Klassen);
        double base[4] = {0, 0, 0, 0};
        for (const TQNGNutzung& n : in.Nutzungen) {
            const auto row = rechner.Klassen(n.Code);
            if (!row)
                continue;
            input.Usages.push_back({row->BWZ.toStdString(), row->Nutzung.toStdString(), row->Klasse,
                                    float(double(aNGFBuilding) * n.Anteil / 100)});
            if (!rechner.Basiswerte)
                ECalcException::Throw(U("Eine Berechnung nach QNG ist nicht möglich, da die Anforderungswerte der "
                                        "Nutzungen für Nichtwohngebäude noch nicht hinterlegt sind."));
            int k = 0;
            for (TQNGBasis b : {TQNGBasis::GWP_AC, TQNGBasis::Qpne_AC, TQNGBasis::GWP_D, TQNGBasis::Qpne_D})
                base[k++] += rechner.Basiswerte(b, lca.iAmbientLevel, row->Klasse) * n.Anteil / 100;
        }
        lca.fRequired_GWP_Building_AC = float(base[0]);
        lca.fRequired_Qpne_Building_AC = float(base[1]);
        lca.fRequired_GWP_Building_D = float(base[2]);
        lca.fRequired_Qpne_Building_D = float(base[3]);
        for (const TQNGAufzug& a : in.Aufzuege)
            for (int i = 0; i + 1 <= int(a.Faktor); ++i)
                input.Elevators.push_back({a.Category, a.Velocity, a.Load, a.Efficiency});
        input.LowVoltageSystems = in.LowVoltageSystems;
        input.VideoSurveilledArea = float(in.VideoSurveilledArea);
    }
    out.RefBuildingLCA = rechner.CalculateForQNG(copy);
    if (in.NWG) {
        if (const auto& ref = copy.Results().Law.LCAReference)
            QNGAnforderungen(lca, aNGFBuilding, *ref, in.RoofHorizontalArea, in.LowVoltageSystems,
                             in.VideoSurveilledArea);
        else
            lca.fPV_Peak_NWG = float(in.RoofHorizontalArea * 0.5 / 5.5);
    }
    return out;
}
