/*
 * Gathers what the control file needs from the project document and hands it to the writer.
 * WriteControlFileOf is the outer step: it builds the request, refuses while sample values are in
 * use, collects the data and passes both to WriteControlFile. ControlFileDataOf does the
 * collecting, taking shared values from the certificate page data, the rest from the project
 * tables and the variant's results, and the demand group from reads of the kernel building. The
 * helpers in the unnamed namespace each fill one part of that group and take the variant index and
 * the same kernel reads. Exceptions raised while collecting are turned into a message and an
 * unwritten result only in WriteControlFileOf.
 */
#include "certificate/ControlFileDokument.h"

#include "model/Stammdatenherkunft.h"

#include "calc/Energietraeger.h"
#include "calc/Pipeline.h"
#include "calc/PipelineSchritte.h"
#include "certificate/ControlFileNonResidential.h"
#include "certificate/ControlFileResidential.h"
#include "certificate/ControlFileVerbrauch.h"
#include "certificate/KernelReads.h"
#include "certificate/pages/Seitendaten.h"
#include "kernel/Events.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Settings.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

// An empty table has no current row to read, so this and the two helpers below answer with a
// neutral value (empty text, false, 0) instead of touching the field.
QString Text(const TMemTable& t, const char* field)
{
    return t.IsEmpty() ? QString() : t.FieldByName(QString::fromLatin1(field)).AsString();
}
bool Flag(const TMemTable& t, const char* field)
{
    return !t.IsEmpty() && t.FieldByName(QString::fromLatin1(field)).AsBoolean();
}
double Number(const TMemTable& t, const char* field)
{
    return t.IsEmpty() ? 0.0 : t.FieldByName(QString::fromLatin1(field)).AsFloat();
}

// The kernel buildings of the document's calculation pipeline, for the CHP carriers' look-up.
TKernelGebaeude* PipelineBuildings(const TProjektDokument& doc)
{
    // A dynamic_cast of a null pointer yields null, so a document without a navigator ends in the
    // same null result as one whose navigator or steps are of another type.
    if (auto* pipeline = dynamic_cast<TCalcPipeline*>(doc.CalcNavigator()))
        if (auto* steps = dynamic_cast<TPipelineSchritte*>(&pipeline->Steps()))
            return &steps->Gebaeude;
    return nullptr;
}

// The kernel's carriers with the program's carrier numbers and the factors the variant's
// calculation used (the catalogue's factor where the variant has none).
QList<TCarrierDemand> CarrierDemands(const TProjektDokument& doc, int v, const ICertKernelReads& reads, bool lighting)
{
    // The look-up of a CHP carrier sets the variant's factor of it again, to the value the
    // calculation set; nothing else of the document changes.
    TProjektDokument& d = const_cast<TProjektDokument&>(doc);
    TKernelGebaeude* buildings = PipelineBuildings(doc);
    // Built once for the whole list and only when there are buildings to search; otherwise the
    // look-up below gets a null pointer.
    std::optional<TKernelGebaeudeErzeugerSuche> suche;
    if (buildings)
        suche.emplace(*buildings);
    QList<TCarrierDemand> list;
    for (const TKernelCarrier& c : KernelCarriers(reads)) {
        TCarrierDemand e;
        e.KernelId = c.CarrierId;
        e.Carrier = GetIndexOfETR(c.CarrierId, v, d, suche ? &*suche : nullptr);
        // Carrier indexes both the variant's factors and the catalogue, so a number outside 1 to
        // EnergietraegerAnzahl must not get past this test. Such a row still enters the list, with
        // its energies and with fp at its default.
        if (e.Carrier >= 1 && e.Carrier <= EnergietraegerAnzahl) {
            // A factor of 0 or less counts as not set by the variant. With own = 0.7 the row gets
            // 0.7; with own = 0 it gets the catalogue's fp_Netz.
            const float own = doc.VariantCarriers[std::size_t(v)].fp[std::size_t(e.Carrier)];
            e.fp = own > 0 ? own : Energietraeger()[std::size_t(e.Carrier)].fp_Netz;
        }
        e.Heizung = c.Heating;
        e.KuehlungBefeuchtung = c.Cooling;
        e.Trinkwarmwasser = c.DHW;
        // The residential caller passes false and so lists no lighting energy, whatever the kernel
        // holds for the carrier; the non-residential caller passes true.
        e.Beleuchtung = lighting ? c.Lighting : 0.0;
        e.Lueftung = c.Ventilation;
        e.Gesamt = c.Total;
        list.append(e);
    }
    return list;
}

// Collects the inputs of the renewable-energy part for both project kinds; kind is passed on as
// well, so the receiver can tell them apart.
TRenewableInput RenewableOf(const TPCommonDaten& r, TControlFileProjectKind kind, const ICertKernelReads& reads)
{
    TRenewableInput in;
    in.Kind = kind;
    in.EEDaten = r.EEDaten;
    in.NachweisEEG = r.NachweisEEG;
    in.b65EERequired = r.b65EERequired;
    in.b65EEPauschal = r.b65EEPauschal;
    in.Ht = r.Ht;
    in.AHuelle = r.AHuelle;
    in.ErfuellungEE = r.ErfuellungEE;
    // The short-circuit means the kernel is asked about the renovation requirement only for a
    // non-residential building; a residential one gets false.
    in.RenovationMet = kind == TControlFileProjectKind::NonResidential && reads.RenovationRequirementMet();
    return in;
}

// Shared by both demand groups, so the limit values are judged from the same inputs. ProofMode is
// true only in the document mode modeGEG; the reference values come from the variant's own
// results.
TDemandLimitInput LimitsOf(const TProjektDokument& doc, const TPCommonDaten& r)
{
    TDemandLimitInput l;
    l.ProofMode = doc.Modus == modeGEG;
    l.Aenderung = doc.Optionen.Aenderung;
    l.ZulQANeubau = r.zulQANeubau;
    l.RefQe = r.Ref_Qe;
    l.RefEmCO = r.RefEmCO;
    l.An = r.An;
    return l;
}

// Needs doc.PTabellen to be set and v to be a valid variant index, as neither is tested here;
// ControlFileDataOf tests the tables before it calls. The values are copied from results already
// calculated, and only the carriers and the PV rule are asked of the kernel reads.
std::shared_ptr<TResidentialDemand> ResidentialDemandOf(const TProjektDokument& doc, int v, const ICertKernelReads& reads)
{
    const TPCommonDaten& r = doc.PResultsData[std::size_t(v)];
    const TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    const TMemTable& variante = doc.PTabellen->VariantenTabelle;
    auto d = std::make_shared<TResidentialDemand>();
    d->GEGGebaeudeType = doc.Optionen.GEGGebaeudeType;
    d->VolBrut = r.VolBrut;
    d->hg = Number(variante, "hg");
    d->Envelope = ControlFileEnvelopeOf(doc, v);
    // Without a variant row the air tightness falls back to category 2, so the group still gets a
    // text from the code table.
    d->AirTightness = LuftdichtheitText(variante.IsEmpty() ? 2 : variante.FieldByName(QStringLiteral("DKategorie")).AsInteger());
    d->Qt = r.Qt;
    d->Qv = r.Qv;
    d->Qs = r.Qs;
    d->Qi = r.Qi;
    d->Systems = ControlFileSystemsOf(doc, v);
    d->fPufferVolumen = r.fPufferVolumen;
    d->fWWSpeicherVolumen = r.fWWSpeicherVolumen;
    d->MaxHKTemp = r.MaxHKTemp;
    d->bHeizungAussen = r.bHeizungAussen;
    d->bWWZirkulation = r.bWWZirkulation;
    d->DENAMode = Text(projekt, "DENAMode");
    d->Limits = LimitsOf(doc, r);
    d->Ht = r.Ht;
    d->AHuelle = r.AHuelle;
    d->zulHt = r.zulHt;
    d->Qp_pv = r.Qp_pv;
    d->Carriers = CarrierDemands(doc, v, reads, false);
    d->PVReducesAuxiliary = reads.PVCreditReducesAuxiliary();
    d->Qhhe = r.Qhhe;
    d->Qtwhe = r.Qtwhe;
    d->Qvhe = r.Qvhe;
    d->AnteilPV = r.AnteilPV;
    d->Qe = r.Qe;
    d->Qp = r.Qp;
    d->Energieeffizienzklasse = r.strEnergieeffizienzklasse;
    d->NoEEG = Flag(projekt, "NoEEG");
    d->CheckSoWS = Flag(projekt, "CheckSoWS");
    d->Renewable = RenewableOf(r, TControlFileProjectKind::Residential, reads);
    return d;
}

// The zone rows of the variant in ascending ID that the kernel regards as heated or cooled, with
// their calculation records and kernel results.
TControlFileZones ZonesOf(const TProjektDokument& doc, int v, const ICertKernelReads& reads, const TMemTable* profiles)
{
    // Maps a usage profile's identifier to its enumGEG number. It stays empty when there is no
    // profile table or one of the two columns is missing, and the zones then keep their default
    // ProfileUse.
    QHash<QString, int> uses;
    if (profiles) {
        const int id = profiles->FieldIndex(QStringLiteral("strObjectID"));
        const int use = profiles->FieldIndex(QStringLiteral("enumGEG"));
        if (id >= 0 && use >= 0)
            for (const TRowRef& row : profiles->Rows(rsIgnoreFilter)) {
                const QString key = row.Value(id).toString();
                if (!uses.contains(key))  // the first row of an identifier, as a search finds it
                    uses.insert(key, row.Value(use).toInt());
            }
    }
    // The variant's hg is set before the tables are tested, so a variant without its own tables
    // still returns it, with an empty zone list.
    TControlFileZones zones;
    zones.VariantHg = Number(doc.PTabellen->VariantenTabelle, "hg");
    const TPrjTables2* tables = doc.PrjTabellen[std::size_t(v)].get();
    if (!tables)
        return zones;
    const TMemTable& t = tables->CalcZonenTabelle;
    const auto field = [&t](const char* name) { return t.FieldIndex(QString::fromLatin1(name)); };
    // The column positions are looked up once here, since the loop below reads them for every row.
    const int fId = field("ID"), fName = field("Bezeichnung"), fArea = field("Wohnflaeche"),
              fProfile = field("UserProfile"), fUser = field("UseUserProfile"), fUserName = field("UPUserProfile"),
              fGeometry = field("UseGeometry"), fHg = field("hg");
    // All rows are gathered and sorted first; the kernel and the calculation records are consulted
    // only afterwards, in ID order.
    QList<TControlFileZone> rows;
    for (const TRowRef& row : t.Rows(rsIgnoreFilter)) {
        TControlFileZone z;
        z.ID = row.Value(fId).toInt();
        z.Bezeichnung = row.Value(fName).toString();
        z.Wohnflaeche = row.Value(fArea).toDouble();
        z.UserProfile = row.Value(fProfile).toString();
        z.UseUserProfile = row.Value(fUser).toBool();
        z.UPUserProfile = row.Value(fUserName).toString();
        z.UseGeometry = row.Value(fGeometry).toBool();
        z.hg = row.Value(fHg).toDouble();
        rows.append(z);
    }
    // The file's zone order thus depends on the ID and not on the order in the table; the stable
    // sort keeps rows with equal IDs in table order.
    std::stable_sort(rows.begin(), rows.end(), [](const TControlFileZone& a, const TControlFileZone& b) { return a.ID < b.ID; });
    for (TControlFileZone& z : rows) {
        z.Kernel = reads.Zone(z.ID);
        // Tested before the calculation record is fetched, so a zone that is neither heated nor
        // cooled needs no record and does not appear in the result.
        if (z.Kernel.NeitherHeatedNorCooled)
            continue;
        // The record's position comes from GetZDatenIndex for the zone's ID. The position in the
        // sorted list must not be used instead, because sorting and skipping shift it.
        const TPZDaten18599& record =
            doc.PPersistentData[std::size_t(v)].ZDaten[std::size_t(doc.GetZDatenIndex(v, z.ID))];
        z.SonnenschutzSystem = record.SonnenschutzSystem;
        z.BeleuchtungsSystem = record.BeleuchtungsSystem;
        z.BeleuchtungsVerteilung = record.BeleuchtungsVerteilung;
        z.PraesenzkontrolleKunstlicht = record.PraesenzkontrolleKunstlicht;
        z.TageslichtabhaengigeKontrollsysteme = record.TageslichtabhaengigeKontrollsysteme;
        // A profile identifier missing from the map is no error: the zone is kept and ProfileUse
        // stays at its default.
        if (const auto it = uses.constFind(z.UserProfile); it != uses.constEnd())
            z.ProfileUse = *it;
        zones.Zones.append(z);
    }
    return zones;
}

// The counterpart of ResidentialDemandOf, with the same preconditions on doc.PTabellen and v. It
// adds the zones, the cooling and automation reads and the lighting energy of the carriers;
// profiles may be null.
std::shared_ptr<TNonResidentialDemand> NonResidentialDemandOf(const TProjektDokument& doc, int v,
                                                              const ICertKernelReads& reads, const TMemTable* profiles)
{
    const TPCommonDaten& r = doc.PResultsData[std::size_t(v)];
    const TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    const TMemTable& variante = doc.PTabellen->VariantenTabelle;
    auto d = std::make_shared<TNonResidentialDemand>();
    d->VolBrut = r.VolBrut;
    d->Envelope = ControlFileEnvelopeOf(doc, v);
    d->NachweisMeanU = r.NachweisMeanU;
    d->Qt = r.Qt;
    d->AirTightness = LuftdichtheitText(variante.IsEmpty() ? 2 : variante.FieldByName(QStringLiteral("DKategorie")).AsInteger());
    d->Zones = ZonesOf(doc, v, reads, profiles);
    d->Systems = ControlFileSystemsOf(doc, v);
    d->fPufferVolumen = r.fPufferVolumen;
    d->fWWSpeicherVolumen = r.fWWSpeicherVolumen;
    d->MaxHKTemp = r.MaxHKTemp;
    d->bHeizungAussen = r.bHeizungAussen;
    d->bWWZirkulation = r.bWWZirkulation;
    d->AirHandlingCooling = reads.AirHandlingCooling();
    d->RoomCooling = reads.RoomCooling();
    d->AutomationClass = reads.AutomationClass();
    d->Qp_pv = r.Qp_pv;
    d->Limits = LimitsOf(doc, r);
    d->Carriers = CarrierDemands(doc, v, reads, true);
    d->Qe = r.Qe;
    d->Qbstrom = r.Qbstrom;
    d->Qp = r.Qp;
    // Sums the entries of Qpv_GEG only when the results are marked as monthly; otherwise
    // CreditedElectricity keeps its default.
    if (r.bRegEnergyMonthly)
        for (const float month : r.Qpv_GEG)
            d->CreditedElectricity += month;
    d->NWGVereinfacht = doc.Optionen.NWGVereinfacht;
    d->DENAMode = Text(projekt, "DENAMode");
    d->NoEEG = Flag(projekt, "NoEEG");
    d->CheckSoWS = Flag(projekt, "CheckSoWS");
    d->Renewable = RenewableOf(r, TControlFileProjectKind::NonResidential, reads);
    return d;
}

// The main carriers of heating or hot water as the control file lists them: the variant's special
// carrier text first, then the names of the carriers 1 to 22 in use, in their order.
QString CarrierList(const TCertificatePageData& page, const std::array<bool, 23>& used)
{
    // With a special text "X" and the carriers 1 and 3 in use the result is "X, " followed by the
    // names of 1 and 3, separated by a comma; with nothing in use it is empty. Index 0 of the
    // array is never looked at.
    QStringList list;
    if (!page.Results.strSonderETR.isEmpty())
        list << page.Results.strSonderETR;
    for (int k = 1; k <= 22; ++k)
        if (used[std::size_t(k)])
            list << page.CarrierNames[std::size_t(k)];
    return list.join(QStringLiteral(", "));
}

}  // namespace

// Fills the data without writing anything. It may throw, from the document's tables or from the
// kernel, so a caller other than WriteControlFileOf has to handle that itself.
TControlFileData ControlFileDataOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen,
                                   const TControlFileSources& sources)
{
    // The form's data hold most project rows and the carrier lists the control file shares.
    const TCertificatePageData page = CertificatePageDataOf(doc, variant, empfehlungen);
    // A reference into page, so page must stay alive until the last use of r below.
    const TPCommonDaten& r = page.Results;
    TControlFileData d;
    d.LawVersion = doc.Optionen.GEGMode;
    d.LawVersionShort = doc.strLawVersionShort;
    // A project mode that is neither prjNWG nor prjWG becomes Other, for which neither a diagram
    // nor a demand group is filled below.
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
    // Decentral hot water is added only for a residential consumption certificate, after the
    // carriers CarrierList found.
    if (doc.PrjMode == prjWG && page.IsConsumptionCertificate() && page.VWWDezentral) {
        // A stored number 0 stands for carrier 10: with ETRWWDez = 0 and an empty list so far, the
        // hot water list becomes just CarrierNames[10]. The range test on the next line keeps the
        // index within 1 to 22.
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
            // A null field leaves EAWDateJur a null date, which the writer tells apart from an
            // entered one.
            const TField& jur = p.FieldByName(QStringLiteral("EAW_Date_Jur"));
            if (!jur.IsNull())
                d.EAWDateJur = jur.AsDate();
            d.EAWDateReason = p.FieldByName(QStringLiteral("EAW_Date_Reason")).AsInteger();
            // AnzWE stays without a value when the field is null, so that a missing number of
            // dwellings is not mistaken for 0.
            const TField& we = p.FieldByName(QStringLiteral("AnzWE"));
            if (!we.IsNull())
                d.AnzWE = we.AsInteger();
        }
        TMemTable& p2 = doc.PTabellen->ProjektTabelle2;
        if (!p2.IsEmpty())
            d.PartOfBuilding = p2.FieldByName(QStringLiteral("bPartOfBuilding")).AsBoolean();
    }
    // Spaces are trimmed for the look-up only; d.Plz keeps the postcode as the project has it.
    // Without a postcode table StateName stays empty, meaning unknown.
    if (sources.PlzTabelle)
        d.StateName = StateNameOfPostcode(*sources.PlzTabelle, d.Plz.trimmed());

    d.An = r.An;
    d.AHuelle = r.AHuelle;
    d.Qp = r.Qp;
    d.Ht = r.Ht;
    d.EmCO = r.EmCO;
    d.EVCO2 = r.EVCO2;
    // This factor belongs to the document, not to the variant's results, and is therefore the same
    // for every variant.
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
    // The kernel building the variant's calculation left, unless the caller hands its own reads.
    std::shared_ptr<k18599::DIN18599Building> building;
    // Declared after building and so destroyed before it: reads made from *building must not
    // outlive the building they were made from. Keep this order.
    std::unique_ptr<ICertKernelReads> own;
    // Reads handed in by the caller take precedence and the navigator is then not asked. With
    // neither, reads stays null and everything taken from the kernel is left out.
    const ICertKernelReads* reads = sources.Kernel;
    if (!reads)
        if (ICalcNavigator* calc = doc.CalcNavigator())
            if ((building = calc->KernelBuilding(variant, false))) {
                own = KernelReadsOf(*building);
                reads = own.get();
            }
    // Depends on the project kind only, so a non-residential consumption certificate gets its
    // diagram too when reads are available.
    if (reads && d.Kind == TControlFileProjectKind::NonResidential)
        d.Diagram = DiagramValues(*reads);
    // Only a pure consumption certificate goes without a demand group; an existing building with
    // both demand and consumption asked for is DemandWithConsumption and still gets one.
    const TCertificateKind kind = CertificateKindOf(d.ExistingBuilding, d.EAWBedarf, d.EAWVerbrauch);
    // Without a kernel building the demand group stays empty and the writer refuses the file.
    if (reads && doc.PTabellen && kind != TCertificateKind::Consumption) {
        // At most one of the two demand pointers is set, matching d.Kind; the other stays null.
        if (d.Kind == TControlFileProjectKind::Residential)
            d.ResidentialDemand = ResidentialDemandOf(doc, variant, *reads);
        else if (d.Kind == TControlFileProjectKind::NonResidential)
            d.NonResidentialDemand = NonResidentialDemandOf(doc, variant, *reads, sources.UserProfiles);
    }

    d.Empfehlungen = empfehlungen;
    d.Issuer = {page.Issuer.Vorname, page.Issuer.Name,    page.Issuer.Beruf, page.Issuer.Firma,
                page.Issuer.Strasse, page.Issuer.Plz, page.Issuer.Ort};
    // Filled for every kind of certificate, not only when consumption was asked for.
    d.Consumption = ControlFileConsumptionOf(doc, variant);
    return d;
}

// Validate stays true, and SchemaFile and ProgramVersion stay empty, which selects the defaults
// described at TControlFileRequest.
TControlFileRequest ControlFileRequestOf(const TProjektDokument& doc, const QString& regNr, bool extData)
{
    TControlFileRequest q;
    q.RegNr = regNr;
    q.ExtData = extData;
    // The document's own temporary folder comes first; the application's is used only when the
    // document names none.
    const QString temp = doc.TempDir.isEmpty() ? AppPaths().TempDir : doc.TempDir;
    q.FileName = QDir(temp).filePath(QString::fromLatin1(kControlFileName));
    q.SchemaFolderUri = Settings().String(eixEAWSchemaAdresse);
    return q;
}

// Refusals found here and those of WriteControlFile look alike to the caller: a message through
// MOut and a result with Written false.
TControlFileResult WriteControlFileOf(const TProjektDokument& doc, int variant, const QList<TModZeile>& empfehlungen,
                                      const TControlFileSources& sources, const QString& regNr, bool extData)
{
    // Built before any check, because each refusal below needs the file name to delete the file of
    // an earlier run.
    const TControlFileRequest request = ControlFileRequestOf(doc, regNr, extData);
    // Tested before the data are collected, so no calculation result is read for a file that will
    // be refused. The old file is removed here because WriteControlFile, which normally does it,
    // is not reached.
    if (BeispielwerteInVerwendung()) {
        QFile::remove(request.FileName);
        MOut(BeispielwerteVerweigerung(QStringLiteral("Die Kontrolldatei")), moError);
        return {};
    }
    TControlFileData data;
    // Only the two exception types below become a refusal; any other passes through to the caller.
    try {
        data = ControlFileDataOf(doc, variant, empfehlungen, sources);
    } catch (const EBaseException& e) {
        QFile::remove(request.FileName);
        MOut(e.Message());
        return {};
    } catch (const k18599::KernelError& e) {
        // The kernel's errors are a type of their own, hence the second handler with the same
        // steps. Their text is a plain char string and is decoded as UTF-8 for the message.
        QFile::remove(request.FileName);
        MOut(QString::fromUtf8(e.what()));
        return {};
    }
    // Refusals over the content, such as a law version without a schema or a missing demand group,
    // are left to this call.
    return WriteControlFile(data, request);
}
