#include "calc/Validierung.h"

#include "calc/Pipeline.h"
#include "calc/PipelineSchritte.h"
#include "kernel/Objects.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Version.h"

#include <QDate>
#include <array>
#include <cmath>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace validierung {

double Qe(k18599::DIN18599Building& b)
{
    k18599::FinalEnergyByUse& fin = b.GetEnergyResults().GetFinalEnergy().GetByUse();
    k18599::AuxiliaryResults& aux = fin.GetAuxiliary();
    return double(fin.Heating1()) + fin.Heating2() + fin.Heating3() + fin.DHW() + fin.Ventilation() + fin.Cooling() +
           fin.Lighting() + aux.Heating() + aux.DHW() + aux.Ventilation() + aux.Cooling();
}

double Qp(k18599::DIN18599Building& b) { return b.GetPrimaryEnergyResults().Total(); }

double Qc_e(k18599::DIN18599Building& b) { return b.GetEnergyResults().GetFinalEnergy().GetByUse().Cooling(); }

double Qc_he(k18599::DIN18599Building& b)
{
    return b.GetEnergyResults().GetFinalEnergy().GetByUse().GetAuxiliary().Cooling();
}

double Ql(k18599::DIN18599Building& b) { return b.GetNetEnergyResults().Lighting(); }

double Ql_e(k18599::DIN18599Building& b) { return b.GetEnergyResults().GetFinalEnergy().GetByUse().Lighting(); }

double Qh_ac(k18599::DIN18599Building& b) { return b.GetAirHandlingResults().HeatingFinalEnergy(); }

double Qh_ac_aux(k18599::DIN18599Building& b) { return b.GetAirHandlingResults().HeatingAuxiliary(); }

double Qc_ac(k18599::DIN18599Building& b) { return b.GetAirHandlingResults().CoolingFinalEnergy(); }

double Qc_ac_aux(k18599::DIN18599Building& b) { return b.GetAirHandlingResults().CoolingAuxiliary(); }

double Qv_aux(k18599::DIN18599Building& b, bool nwg)
{
    k18599::AuxiliaryResults& aux = b.GetEnergyResults().GetFinalEnergy().GetByUse().GetAuxiliary();
    return nwg ? aux.Ventilation() : aux.Heating3();
}

}  // namespace validierung

QString ValidierungVersion() { return ProgramVersion(); }

namespace {

// The Float columns in table order.
constexpr int ZahlSpalten = 32;
const std::array<const char*, ZahlSpalten> Spalten = {
    "Ve",     "V",      "An",      "AHuelle",  "Aw",       "Af",      "Ht",    "Qi",        "Qs",    "Qt",        "Qv",
    "Qh",     "Qtw",    "Qe",      "Qp",       "Qh_e",     "Qh_he",   "Qtw_e", "Qtw_he",    "Qc",    "Qc_e",      "Qc_he",
    "Qh_outg", "Qtw_outg", "Qc_outg", "Ql",    "Ql_e",     "Qh_ac",   "Qh_ac_aux", "Qc_ac", "Qc_ac_aux", "Qv_aux"};

enum TSpalte {
    sVe, sV, sAn, sAHuelle, sAw, sAf, sHt, sQi, sQs, sQt, sQv, sQh, sQtw, sQe, sQp, sQh_e, sQh_he, sQtw_e, sQtw_he,
    sQc, sQc_e, sQc_he, sQh_outg, sQtw_outg, sQc_outg, sQl, sQl_e, sQh_ac, sQh_ac_aux, sQc_ac, sQc_ac_aux, sQv_aux
};

using TZeile = std::array<double, ZahlSpalten>;

// Reads the kernel columns of one building; a result that is no number is a failed read.
class TKernelLeser {
public:
    TKernelLeser(k18599::DIN18599Building* b, bool reference) : m_b(b), m_reference(reference) {}
    double operator()(const char* spalte, double (*lies)(k18599::DIN18599Building&)) const
    {
        return pruefe(spalte, m_b ? lies(*m_b) : 0.0);
    }
    double Lueftung(bool nwg) const { return pruefe("Qv_aux", m_b ? validierung::Qv_aux(*m_b, nwg) : 0.0); }

private:
    double pruefe(const char* spalte, double value) const
    {
        if (!std::isfinite(value))
            EKernelException::Throw(U("Das Ergebnis ") + QString::fromLatin1(spalte) +
                                    (m_reference ? U(" des Referenzgebäudes") : U(" des Gebäudes")) +
                                    U(" ist keine gültige Zahl."));
        return value;
    }

    k18599::DIN18599Building* m_b;
    bool m_reference;
};

// The row of the building or of the reference building (isRef).
TZeile Zeile(const TPCommonDaten& d, const TKernelLeser& k, bool nwg, bool isRef)
{
    const auto kernelNWG = [&](const char* spalte, double (*lies)(k18599::DIN18599Building&)) {
        return nwg ? k(spalte, lies) : 0.0;
    };
    TZeile z{};
    z[sVe] = d.VolBrut;
    z[sV] = d.VolNet;
    z[sAn] = d.An;
    z[sAHuelle] = d.AHuelle;
    z[sAw] = d.Aw;
    z[sAf] = double(d.Af) + d.ADoor;
    z[sHt] = isRef ? d.RefHt : d.Ht;
    z[sQi] = isRef ? d.Ref_Qi : d.Qi;
    z[sQs] = isRef ? d.Ref_Qs : d.Qs;
    z[sQt] = isRef ? d.Ref_Qt : d.Qt;
    z[sQv] = isRef ? d.Ref_Qv : d.Qv;
    z[sQh] = isRef ? d.Ref_Qh : d.Qh;
    z[sQtw] = double(isRef ? d.Ref_q_tw : d.qtw) * d.An;
    z[sQe] = k("Qe", validierung::Qe);
    z[sQp] = k("Qp", validierung::Qp);
    z[sQh_e] = isRef ? d.Ref_Q_h_e : d.Qhe;
    z[sQh_he] = isRef ? d.Ref_Q_h_he : d.Qhhe;
    z[sQtw_e] = isRef ? d.Ref_Q_tw_e : d.Qtwe;
    z[sQtw_he] = isRef ? d.Ref_Q_tw_he : d.Qtwhe;
    z[sQc] = isRef ? (nwg ? d.Ref_Qc : 0.0f) : d.Qc;
    // A dwelling's own cooling is the record's; its reference building's is none.
    z[sQc_e] = nwg ? k("Qc_e", validierung::Qc_e) : (isRef ? 0.0f : d.Qce);
    z[sQc_he] = kernelNWG("Qc_he", validierung::Qc_he);
    // The process splits are the building's only.
    z[sQh_outg] = isRef ? 0.0f : d.H_Procs.outg;
    z[sQtw_outg] = isRef ? 0.0f : d.DHW_Procs.outg;
    z[sQc_outg] = isRef ? 0.0f : d.C_Procs.outg;
    z[sQl] = isRef ? kernelNWG("Ql", validierung::Ql) : (nwg ? d.Ql : 0.0f);
    z[sQl_e] = isRef ? kernelNWG("Ql_e", validierung::Ql_e) : (nwg ? d.Qle : 0.0f);
    z[sQh_ac] = k("Qh_ac", validierung::Qh_ac);
    z[sQh_ac_aux] = k("Qh_ac_aux", validierung::Qh_ac_aux);
    z[sQc_ac] = kernelNWG("Qc_ac", validierung::Qc_ac);
    z[sQc_ac_aux] = kernelNWG("Qc_ac_aux", validierung::Qc_ac_aux);
    z[sQv_aux] = k.Lueftung(nwg);
    return z;
}

const QString Schluessel = Q("Version;ProjektID;IsRef");

void Eintragen(TMemTable& table, const QString& version, const QString& projekt, int typ, bool isRef,
               const TZeile& z)
{
    table.Append();
    try {
        table.FieldByName(Q("Version")).SetAsString(version);
        table.FieldByName(Q("ProjektID")).SetAsString(projekt);
        table.FieldByName(Q("Typ")).SetAsInteger(typ);
        table.FieldByName(Q("Datum")).SetAsDate(QDate::currentDate());
        table.FieldByName(Q("IsRef")).SetAsBoolean(isRef);
        for (int i = 0; i < ZahlSpalten; ++i)
            table.FieldByName(QString::fromLatin1(Spalten[std::size_t(i)])).SetAsFloat(z[std::size_t(i)]);
        table.Post();
    } catch (...) {
        // A row that cannot be written is not left half-made in the table.
        table.Cancel();
        throw;
    }
}

}  // namespace

void ExportValidation(TProjektDokument& doc, TMemTable& table, k18599::DIN18599Building* building,
                      k18599::DIN18599Building* reference, const QString& version)
{
    if (!building)
        ECalcException::Throw(U("Die Validierung ist nicht möglich: die Stammdaten wurden noch nicht berechnet."));
    const QString projekt = doc.PTabellen->ProjektTabelle.FieldByName(Q("ID")).AsString();
    const bool nwg = doc.PrjMode == prjNWG;
    const TPCommonDaten& d = doc.PResultsData.at(0);
    const TZeile gebaeude = Zeile(d, TKernelLeser(building, false), nwg, false);
    const TZeile referenz = Zeile(d, TKernelLeser(reference, true), nwg, true);

    // Either row of the key counts: a building row alone would otherwise get a second one
    // beside it, and the key would no longer name one row.
    const auto vorhanden = [&](bool isRef) { return table.Lookup(Schluessel, {version, projekt, isRef}) != NoRow; };
    if (vorhanden(true) || vorhanden(false)) {
        if (AskYesNo(U("Es liegt schon ein Eintrag für Projekt ") + projekt +
                         U(" vor. Sollen die Daten überschrieben werden?"),
                     U("Bestätigung")) != mrYes)
            return;
        for (const bool isRef : {true, false})
            while (table.Locate(Schluessel, {version, projekt, isRef}))
                table.Delete();
    }

    const int typ = int(doc.PrjMode);
    Eintragen(table, version, projekt, typ, false, gebaeude);
    MOut(U("Validierung Gebäude ") + projekt + U(" eingetragen."), moPlain);
    Eintragen(table, version, projekt, typ, true, referenz);
    MOut(U("Validierung Referenzgebäude ") + projekt + U(" eingetragen."), moPlain);
    doc.SetModified(false);
}

void ExportValidation(TProjektDokument& doc, TData& data)
{
    k18599::DIN18599Building* building = nullptr;
    k18599::DIN18599Building* reference = nullptr;
    if (auto* pipeline = dynamic_cast<TCalcPipeline*>(doc.CalcNavigator()))
        if (auto* schritte = dynamic_cast<TPipelineSchritte*>(&pipeline->Steps())) {
            building = schritte->Gebaeude.m_Building[0].get();
            reference = schritte->Gebaeude.m_RefBuilding[0].get();
        }
    ExportValidation(doc, data.tblValidation, building, reference, ValidierungVersion());
}
