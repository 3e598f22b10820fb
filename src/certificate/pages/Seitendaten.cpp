/*
 * Gathers the contents of a project into one page-data record and builds the carrier lists from
 * it. CertificatePageDataOf copies the options, one variant's results, the project rows, the
 * carrier names and the issuer settings into a fresh record. The two list functions then read only
 * that record, so it has to be filled first: they combine its usage flags with its carrier names
 * and the project's own district-heating name.
 */
#include "certificate/pages/Seitendaten.h"

#include "certificate/ControlFileVerbrauch.h"

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// Carriers 6 to 9 are district heating and get a form wording instead of their table name. The
// project's own name is tested first because it replaces both fixed wordings below.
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

// A non-empty start text leads the list and the used carriers follow in number order; 14 is left
// out even when flagged. With start "A" and flags 3 and 14 the result is "A, " plus the name of
// carrier 3.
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
    // Decentralised hot water has its own carrier number outside the usage flags, so it is
    // appended here, for consumption certificates only. A stored 0 counts as carrier 10, and the
    // range check keeps other numbers from indexing past the names.
    if (d.IsConsumptionCertificate() && d.VWWDezentral) {
        const int k = d.ETRWWDez == 0 ? 10 : d.ETRWWDez;
        const QString name = k >= 1 && k <= 22 ? d.CarrierNames[std::size_t(k)] : QString();
        list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + name;
    }
    return list;
}

// Fields without a source here keep their defaults, among them the non-residential ones, which
// FillNonResidentialPageData takes care of.
TCertificatePageData CertificatePageDataOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen)
{
    TCertificatePageData d;
    // An out-of-range variant is pulled to the nearest valid one, so -1 reads variant 0. Results
    // and carrier flags both use v and therefore belong to the same variant.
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
    // A picture 50 pixels wide or less counts as none and leaves Photo null.
    if (!doc.PrjImage[0].isNull() && doc.PrjImage[0].size().width() > 50)
        d.Photo = doc.PrjImage[0].Image();

    if (doc.PTabellen) {
        TMemTable& p = doc.PTabellen->ProjektTabelle;
        // Without a project row the record's defaults stand, such as "Fernwärme" as
        // district-heating name and 10 as decentralised carrier.
        if (!p.IsEmpty()) {
            auto s = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsString(); };
            auto i = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsInteger(); };
            auto b = [&p](const char* f) { return p.FieldByName(QString::fromUtf8(f)).AsBoolean(); };
            const TField& date = p.FieldByName(QStringLiteral("EAW_Date"));
            // A null date leaves IssueDate null, which the record defines as today.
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
    // Carrier numbers are the indices and slot 0 stays empty, so the table may hold at most 22
    // carriers for the 23 slots.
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
