#include "certificate/ControlFileDokument.h"

#include "certificate/ControlFileVerbrauch.h"
#include "certificate/KernelReads.h"
#include "certificate/pages/Seitendaten.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Settings.h"

#include <QDir>

#include <algorithm>

namespace {

// The main carriers of heating or hot water as the control file lists them: the variant's special
// carrier text first, then the names of the carriers 1 to 22 in use, in their order.
QString CarrierList(const TCertificatePageData& page, const std::array<bool, 23>& used)
{
    QStringList list;
    if (!page.Results.strSonderETR.isEmpty())
        list << page.Results.strSonderETR;
    for (int k = 1; k <= 22; ++k)
        if (used[std::size_t(k)])
            list << page.CarrierNames[std::size_t(k)];
    return list.join(QStringLiteral(", "));
}

}  // namespace

TControlFileData ControlFileDataOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen,
                                   const TControlFileSources& sources)
{
    // The form's data hold most project rows and the carrier lists the control file shares.
    const TCertificatePageData page = CertificatePageDataOf(doc, variant, empfehlungen);
    const TPCommonDaten& r = page.Results;
    TControlFileData d;
    d.LawVersion = doc.Optionen.GEGMode;
    d.LawVersionShort = doc.strLawVersionShort;
    d.Kind = doc.PrjMode == prjNWG ? TControlFileProjectKind::NonResidential
             : doc.PrjMode == prjWG ? TControlFileProjectKind::Residential
                                    : TControlFileProjectKind::Other;
    d.ExistingBuilding = doc.Modus == modeExistingBuilding;
    d.EAWBedarf = doc.Optionen.EAWBedarf;
    d.EAWVerbrauch = doc.Optionen.EAWVerbrauch;
    d.EEAusnahme = doc.Optionen.EEAusnahme;
    d.Aenderung = doc.Optionen.Aenderung;
    d.HeizungNeu = doc.Optionen.HeizungNeu;

    d.Strasse = page.Strasse;
    d.Plz = page.Plz;
    d.Ort = page.Ort;
    d.EAWMemo = page.EAWMemo;
    d.EAWEEText = page.EAWEEText;
    d.CertificateDate = page.IssueDate;
    d.BJGebaeude = page.BJGebaeude;
    d.Baujahr = page.Baujahr;
    d.BjWaermeerzeuger = page.BjWaermeerzeuger;
    d.BjAnlage = page.BjAnlage;
    d.HeatingCarrierList = CarrierList(page, page.HeatingCarrierUsed);
    d.HotWaterCarrierList = CarrierList(page, page.HotWaterCarrierUsed);
    if (doc.PrjMode == prjWG && page.IsConsumptionCertificate() && page.VWWDezentral) {
        const int k = page.ETRWWDez == 0 ? 10 : page.ETRWWDez;
        const QString name = k >= 1 && k <= 22 ? page.CarrierNames[std::size_t(k)] : QString();
        d.HotWaterCarrierList += (d.HotWaterCarrierList.isEmpty() ? QString() : QStringLiteral(", ")) + name;
    }
    d.Lueftungskonzept = page.Lueftungskonzept;
    d.AnzKlima = page.AnzKlima;
    d.KlimaInspectionDate = page.KlimaInspectionDate;
    d.Anlass = page.Anlass;
    d.Erhebung = page.Erhebung;
    d.Gebaeudetyp = page.Gebaeudetyp;
    if (doc.PTabellen) {
        TMemTable& p = doc.PTabellen->ProjektTabelle;
        if (!p.IsEmpty()) {
            d.Id = p.FieldByName(QStringLiteral("ID")).AsString();
            d.Projektbezeichnung = p.FieldByName(QStringLiteral("Projektbezeichnung")).AsString();
            const TField& jur = p.FieldByName(QStringLiteral("EAW_Date_Jur"));
            if (!jur.IsNull())
                d.EAWDateJur = jur.AsDate();
            d.EAWDateReason = p.FieldByName(QStringLiteral("EAW_Date_Reason")).AsInteger();
            const TField& we = p.FieldByName(QStringLiteral("AnzWE"));
            if (!we.IsNull())
                d.AnzWE = we.AsInteger();
        }
        TMemTable& p2 = doc.PTabellen->ProjektTabelle2;
        if (!p2.IsEmpty())
            d.PartOfBuilding = p2.FieldByName(QStringLiteral("bPartOfBuilding")).AsBoolean();
    }
    if (sources.PlzTabelle)
        d.StateName = StateNameOfPostcode(*sources.PlzTabelle, d.Plz.trimmed());

    d.An = r.An;
    d.AHuelle = r.AHuelle;
    d.Qp = r.Qp;
    d.Ht = r.Ht;
    d.EmCO = r.EmCO;
    d.EVCO2 = r.EVCO2;
    d.EVFaktor = doc.EVFaktor;
    d.HasModTipps = r.bHasModTipps;
    d.RegEnergieArt = r.strRegEnergieArt;
    d.RegEnergieVerwendung = r.strRegEnergieVerwendung;
    d.PassiveCooling = r.bPassiveCooling;
    d.ElectricCooling = r.bElectricCooling;
    d.AbsorptionCooling = r.bAbsorptionCooling;
    d.DistrictCooling = r.bDistrictCooling;
    d.EERequired65 = r.b65EERequired;
    d.EEPauschaleFlags = r.i65EEPauschaleErfuellung;
    d.HasEE = r.bHasEE;
    if (sources.Kernel)
        d.Diagram = DiagramValues(*sources.Kernel);

    d.Empfehlungen = empfehlungen;
    d.Issuer = {page.Issuer.Vorname, page.Issuer.Name,    page.Issuer.Beruf, page.Issuer.Firma,
                page.Issuer.Strasse, page.Issuer.Plz, page.Issuer.Ort};
    d.Consumption = ControlFileConsumptionOf(doc, variant);
    return d;
}

TControlFileRequest ControlFileRequestOf(const TProjektDokument& doc, const QString& regNr, bool extData)
{
    TControlFileRequest q;
    q.RegNr = regNr;
    q.ExtData = extData;
    const QString temp = doc.TempDir.isEmpty() ? AppPaths().TempDir : doc.TempDir;
    q.FileName = QDir(temp).filePath(QString::fromLatin1(kControlFileName));
    q.SchemaFolderUri = Settings().String(eixEAWSchemaAdresse);
    return q;
}

TControlFileResult WriteControlFileOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen,
                                      const TControlFileSources& sources, const QString& regNr, bool extData)
{
    return WriteControlFile(ControlFileDataOf(doc, variant, empfehlungen, sources),
                            ControlFileRequestOf(doc, regNr, extData));
}
