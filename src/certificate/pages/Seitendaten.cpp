#include "certificate/pages/Seitendaten.h"

#include "certificate/ControlFileVerbrauch.h"

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"
#include "model/ProjektHooks.h"

#include <memory>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

QString CarrierListName(const TCertificatePageData& d, int k)
{
    if (k >= 6 && k <= 9 && !d.EAWFernwaerme.isEmpty())
        return d.EAWFernwaerme;
    if (k == 6 || k == 7)
        return Q("Nah-/Fernwärme aus KWK");
    if (k == 8 || k == 9)
        return Q("Nah-/Fernwärme aus Heizwerk");
    return d.CarrierNames[std::size_t(k)];
}

QString CarrierList(const TCertificatePageData& d, const std::array<bool, 23>& used, QString start)
{
    QStringList list;
    if (!start.isEmpty())
        list << start;
    for (int k = 1; k <= 22; ++k)
        if (k != 14 && used[std::size_t(k)])
            list << CarrierListName(d, k);
    return list.join(QStringLiteral(", "));
}

} // namespace

QString HeatingCarrierList(const TCertificatePageData& d)
{
    return CarrierList(d, d.HeatingCarrierUsed, d.Results.strSonderETR);
}

QString HotWaterCarrierList(const TCertificatePageData& d)
{
    QString list = CarrierList(d, d.HotWaterCarrierUsed, QString());
    if (d.IsConsumptionCertificate() && d.VWWDezentral) {
        const int k = d.ETRWWDez == 0 ? 10 : d.ETRWWDez;
        const QString name = k >= 1 && k <= 22 ? d.CarrierNames[std::size_t(k)] : QString();
        list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + name;
    }
    return list;
}

TCertificatePageData CertificatePageDataOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen)
{
    TCertificatePageData d;
    const int v = std::clamp(variant, 0, VariantCount - 1);
    d.LawVersion = doc.Optionen.GEGMode;
    d.Modus = doc.Modus;
    d.EAWBedarf = doc.Optionen.EAWBedarf;
    d.EAWVerbrauch = doc.Optionen.EAWVerbrauch;
    d.Aenderung = doc.Optionen.Aenderung;
    d.Results = doc.PResultsData[std::size_t(v)];
    const TOekoDaten& oeko = doc.OekoDaten[std::size_t(v)];
    for (int k = 1; k <= 22; ++k) {
        d.HeatingCarrierUsed[std::size_t(k)] = oeko.ETRHeizungUsed[std::size_t(k)];
        d.HotWaterCarrierUsed[std::size_t(k)] = oeko.ETRWWUsed[std::size_t(k)];
    }
    d.Consumption = ConsumptionSlotsOf(doc.EVerbrauch);
    d.EVFaktor = doc.EVFaktor;
    d.Empfehlungen = empfehlungen;
    if (!doc.PrjImage[0].isNull() && doc.PrjImage[0].size().width() > 50)
        d.Photo = doc.PrjImage[0].Image();

    if (doc.PTabellen) {
        TMemTable& p = doc.PTabellen->ProjektTabelle;
        if (!p.IsEmpty()) {
            auto s = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsString(); };
            auto i = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsInteger(); };
            auto b = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsBoolean(); };
            const TField& date = p.FieldByName(QStringLiteral("EAW_Date"));
            if (!date.IsNull())
                d.IssueDate = date.AsDate();
            d.RegNr = s("RegNr");
            d.Gebaeudetyp = s("Gebaeudetyp");
            d.Strasse = s("Straße");
            d.Plz = s("PLZ");
            d.Ort = s("Ort");
            d.Gebaeudeteil = s("Gebaeudeteil");
            d.BJGebaeude = s("BJGebaeude");
            d.Baujahr = i("Baujahr");
            d.BjWaermeerzeuger = s("BjWaermeerzeuger");
            d.BjAnlage = i("BjAnlage");
            d.AnzWE = i("AnzWE");
            d.EAWFernwaerme = s("EAW_Fernwaerme");
            d.VWWDezentral = b("VWWDezentral");
            d.ETRWWDez = i("ETRWWDez");
            d.Lueftungskonzept = i("Lueftungskonzept");
            d.Anlass = i("Anlass");
            d.Erhebung = i("Erhebung");
            d.CheckSoWS = b("CheckSoWS");
            d.DENAMode = s("DENAMode");
            d.EAWMemo = s("EAWMemo");
            d.EAWMemo2 = s("EAWMemo2");
            d.AushangpflichtNWG = b("AushangpflichtNWG");
        }
        TMemTable& p2 = doc.PTabellen->ProjektTabelle2;
        if (!p2.IsEmpty()) {
            d.AnzKlima = p2.FieldByName(QStringLiteral("AnzKlima")).AsInteger();
            d.KlimaInspectionDate = p2.FieldByName(QStringLiteral("KlimaInspectionDate")).AsDate();
            d.EAWEEText = p2.FieldByName(QStringLiteral("EAWEEText")).AsString();
        }
    }
    for (int k = 1; k <= EnergietraegerAnzahl; ++k)
        d.CarrierNames[std::size_t(k)] = Energietraeger()[std::size_t(k)].Bezeichung;

    const TSettings& s = Settings();
    d.Issuer.Vorname = s.String(eixAusstellerVorname);
    d.Issuer.Name = s.String(eixAusstellerName);
    d.Issuer.Beruf = s.String(eixAusstellerBeruf);
    d.Issuer.Firma = s.String(eixAusstellerFirma);
    d.Issuer.Strasse = s.String(eixAusstellerStrasse);
    d.Issuer.Plz = s.String(eixAusstellerPLZ);
    d.Issuer.Ort = s.String(eixAusstellerOrt);
    d.Issuer.SignFile = s.String(eixEAWSign);
    d.Issuer.LogoFile = s.String(eixEAWLogo);
    return d;
}

void FillNonResidentialPageData(const TProjektDokument& doc, int variant, const TMemTable* buildingTypes, TCertificatePageData& d)
{
    const int v = std::clamp(variant, 0, VariantCount - 1);
    d.LawVersionShort = doc.strLawVersionShort;
    d.NWGVereinfacht = doc.Optionen.NWGVereinfacht;
    d.HeatConsumption = doc.EVerbrauch;
    d.PowerConsumption = doc.ESVerbrauch;
    d.EVFaktor = doc.EVFaktor;
    if (EnergietraegerAnzahl >= 10)
        d.ElectricityFp = Energietraeger()[10].fp_Netz;

    const TPPersistentData& persistent = doc.PPersistentData[std::size_t(v)];
    d.Zones.clear();
    for (std::size_t i = 0; i < persistent.ZDaten.size() && i < persistent.ZCount; ++i) {
        const TPZDaten18599& z = persistent.ZDaten[i];
        d.Zones.push_back({z.Name, z.Unconditioned, z.Z_AN});
    }

    QStringList ids;
    std::array<int, 3> shares{};
    if (doc.PTabellen && !doc.PTabellen->ProjektTabelle.IsEmpty()) {
        TMemTable& p = doc.PTabellen->ProjektTabelle;
        auto b = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsBoolean(); };
        d.VStromH = b("VStromH");
        d.VStromWW = b("VStromWW");
        d.VStromL = b("VStromL");
        d.VStromB = b("VStromB");
        d.VStromK = b("VStromK");
        d.VStromSonst = b("VStromSonst");
        d.VereinfachungNWG214 = b("VereinfachungNWG214");
        d.PublicBuilding = b("PublicBuilding");
        for (const char* f : {"Gebaeudetyp", "Gebaeudetyp2", "Gebaeudetyp3"})
            ids << p.FieldByName(QString::fromUtf8(f)).AsString().trimmed();
        for (int c = 0; c < 3; ++c)
            shares[std::size_t(c)] = p.FieldByName(QStringLiteral("GTypAnteil%1").arg(c + 1)).AsInteger();
    }
    // Category 1 is always looked up, the others only when given.
    QStringList missing;
    for (int c = 0; c < ids.size(); ++c) {
        TUsageCategory& u = d.UsageCategories[std::size_t(c)];
        u = TUsageCategory();
        u.Share = shares[std::size_t(c)];
        if (c > 0 && ids[c].isEmpty())
            continue;
        bool ok = false;
        const int id = ids[c].toInt(&ok);
        const TRowId row = ok && buildingTypes && buildingTypes->HasStore() ? buildingTypes->Lookup(QStringLiteral("ID"), QVariantList{id}) : NoRow;
        if (row == NoRow) {
            missing << (ids[c].isEmpty() ? Q("Für das Gebäude ist keine Gebäudekategorie gewählt.")
                                         : Q("Die Gebäudekategorie \"%1\" ist in der Gebäudetyp-Datenbank nicht vorhanden.").arg(ids[c]));
            continue;
        }
        u.Found = true;
        u.Name = buildingTypes->Store().RowRef(row).Value(QStringLiteral("Bezeichnung")).toString();
    }
    if (!missing.isEmpty())
        MOut(missing.join(QLatin1Char(' ')) + Q(" Im Energieausweis bleibt die Zeile dieser Gebäudenutzung leer."), moWarning);

    d.KernelCarriers.clear();
    d.KernelCarrierNames.clear();
    d.MeanUMet = false;
    d.Diagram = {};
    ICalcNavigator* calc = doc.CalcNavigator();
    const std::shared_ptr<k18599::DIN18599Building> building = calc ? calc->KernelBuilding(v, false) : nullptr;
    if (building) {
        const std::unique_ptr<ICertKernelReads> reads = KernelReadsOf(*building);
        d.KernelCarriers = KernelCarriers(*reads);
        for (const TKernelCarrier& c : d.KernelCarriers)
            d.KernelCarrierNames << reads->CarrierName(c.CarrierId);
        d.MeanUMet = reads->MeanUMet();
        d.Diagram = DiagramValues(*reads);
    }
}
