#include "roadmap/isfp/ISFPGruppen.h"

#include "certificate/XmlText.h"
#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "roadmap/isfp/ISFPCodes.h"
#include "roadmap/isfp/ISFPImage.h"
#include "roadmap/isfp/ISFPProjectWriter.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

QString L(const char* text) { return QString::fromUtf8(text); }
QString N(double value, int decimals) { return FormatFixed(value, decimals); }
void Add(TXmlElement parent, const char* name, const QString& value) { parent.AddElement(L(name)).SetText(value); }
QString Clean(const QString& text) { return QString::fromUtf8(CleanUtf8Text(text)); }

template <std::size_t Size>
const char* Code(const std::array<const char*, Size>& table, qint64 index)
{
    return table[std::size_t(std::clamp<qint64>(index, 0, qint64(Size) - 1))];
}

// One row of the variants, read by its number; an unknown number reads as nulls.
class TVarZeile {
public:
    TVarZeile(const TProjektDokument& doc, int nr)
    {
        const TMemTable& t = doc.PTabellen->VariantenLookup;
        if (!t.Active())
            return;
        for (const TRowRef& row : t.Rows(rsAllRows)) {
            const int i = row.FieldIndex(QStringLiteral("Nr"));
            if (i >= 0 && row.AsInteger(i) == nr) {
                m_row = row;
                break;
            }
        }
    }
    QString S(const QString& f) const { const int i = Index(f); return i < 0 ? QString() : m_row.AsString(i); }
    double F(const QString& f) const { const int i = Index(f); return i < 0 ? 0.0 : m_row.AsFloat(i); }
    qint64 I(const QString& f) const { const int i = Index(f); return i < 0 ? 0 : m_row.AsInteger(i); }
    bool B(const QString& f) const { const int i = Index(f); return i >= 0 && m_row.AsBoolean(i); }
    QByteArray Blob(const QString& f) const
    {
        const int i = Index(f);
        return i < 0 ? QByteArray() : m_row.Value(i).toByteArray();
    }
    QString S(const char* f) const { return S(L(f)); }
    double F(const char* f) const { return F(L(f)); }
    qint64 I(const char* f) const { return I(L(f)); }
    bool B(const char* f) const { return B(L(f)); }

private:
    int Index(const QString& f) const { return m_row.IsValid() ? m_row.FieldIndex(f) : -1; }
    TRowRef m_row;
};

const TMemTable& Projekt(const TISFPKontext& k) { return k.Doc.PTabellen->ProjektTabelle; }
const TMemTable& Projekt2(const TISFPKontext& k) { return k.Doc.PTabellen->ProjektTabelle2; }
QString PText(const TMemTable& t, const char* f)
{
    const TField* field = t.FindField(L(f));
    return field ? field->AsString() : QString();
}
double PFloat(const TMemTable& t, const char* f)
{
    const TField* field = t.FindField(L(f));
    return field ? field->AsFloat() : 0.0;
}
qint64 PInt(const TMemTable& t, const char* f)
{
    const TField* field = t.FindField(L(f));
    return field ? field->AsInteger() : 0;
}
bool PBool(const TMemTable& t, const char* f)
{
    const TField* field = t.FindField(L(f));
    return field && field->AsBoolean();
}

const TPCommonDaten& R(const TISFPKontext& k, int aVar) { return k.Doc.PResultsData.at(std::size_t(aVar)); }
const TOekoDaten& E(const TISFPKontext& k, int aVar) { return k.Doc.OekoDaten.at(std::size_t(aVar)); }

const TEnergietraeger& Carrier(int c)
{
    static const TEnergietraeger none;
    return c >= 1 && c <= EnergietraegerAnzahl ? Energietraeger()[std::size_t(c)] : none;
}

QString Year(qint64 own, qint64 stepYear, bool presentState)
{
    return QString::number(!presentState && stepYear != 0 ? stepYear : own);
}

float Sum(const TfMonthlyValues& v) { return std::accumulate(v.begin(), v.end(), 0.0f); }

}  // namespace

void TISFPKontext::Melde(int level, const QString& text) const
{
    if (Meldung)
        Meldung(level, text);
    else
        MOut(text, level);
}

double TISFPKontext::Quotient(double a, double b, const QString& value)
{
    if (b != 0.0)
        return a / b;
    if (!m_nullGemeldet.contains(value)) {
        m_nullGemeldet.insert(value);
        Melde(moWarning, QStringLiteral("Sanierungsfahrplan (iSFP): \"%1\" ist 0, der davon abhängige Wert wird mit 0 "
                                        "geschrieben.").arg(value));
    }
    return 0.0;
}

void WriteISFPSystems(TISFPKontext& k, TXmlElement parent, int aVar, bool presentState)
{
    const TVarZeile v(k.Doc, aVar);
    const TPCommonDaten& r = R(k, aVar);
    const TPPersistentData& d = k.Doc.PPersistentData.at(std::size_t(aVar));
    const qint64 stepYear = v.I("iSFPBaujahr");
    if (!presentState)
        Add(parent, "anlagentyp", L("Heizung"));
    TXmlElement heizungen = parent.AddElement(L("heizungen"));
    for (const THeizanlageDaten& h : d.XMLHeizanlagenDaten) {
        TXmlElement item = heizungen.AddElement(L("item"));
        if (presentState)
            Add(item, "baujahr_ergaenzung", ISFPText(25, PText(Projekt2(k), "iSFPBaujahrHeizungErgaenzung"), true));
        Add(item, "isKombi", BoolToTrueFalse(h.IsKombi));
        Add(item, "technik", ISFPHeatingCode(h.Bauweise));
        Add(item, "baujahr", Year(h.Baujahr, stepYear, presentState));
        Add(item, "leistung", N(h.Nennleistung > 0.001 ? h.Nennleistung : double(r.Qn), 1));
        if (h.Bauweise == 38) {
            Add(item, "energietraegerName", L("solare Strahlung"));
            Add(item, "co2_faktor", L("0"));
            Add(item, "primaer_faktor", L("0"));
            Add(item, "kollektorflaeche", N(r.Kollektorflaeche_Solaranlage, 2));
        } else {
            Add(item, "energietraegerName", Clean(Carrier(h.Energietraeger).Bezeichung_iSFP));
            Add(item, "co2_faktor", N(Carrier(h.Energietraeger).Emis_CO2_Netz, 1));
            Add(item, "primaer_faktor", N(h.fp, 1));
            if (h.Bauweise >= 18 && h.Bauweise <= 22) {
                Add(item, "JAZ", L("3.0"));
                const int s35 = h.Bauweise == 18 ? 145 : h.Bauweise == 22 ? 181 : 180;
                const int s55 = h.Bauweise == 18 ? 125 : h.Bauweise == 22 ? 181 : 140;
                Add(item, "ETA_s35", QString::number(s35));
                Add(item, "ETA_s55", QString::number(s55));
            }
        }
        Add(item, "deckung", N(std::min(h.ag, 1.0), 2));
        Add(item, "heizungAnlagenTyp", L("Heizungsanlage"));
    }
    TXmlElement tww = parent.AddElement(L("tww"));
    for (const TWarmwasseranlageDaten& w : d.XMLWarmwasseranlagenDaten) {
        TXmlElement item = tww.AddElement(L("item"));
        Add(item, "technik", ISFPHotWaterCode(w.Bauweise));
        Add(item, "baujahr", Year(w.Baujahr, stepYear, presentState));
        Add(item, "leistung", N(r.Qn, 1));
        if (w.Bauweise == 27) {
            Add(item, "energietraegerName", L("solare Strahlung"));
            Add(item, "co2_faktor", L("0"));
            Add(item, "primaer_faktor", L("0"));
        } else {
            Add(item, "energietraegerName", Clean(Carrier(w.Energietraeger).Bezeichung_iSFP));
            Add(item, "co2_faktor", N(Carrier(w.Energietraeger).Emis_CO2_Netz, 1));
            Add(item, "primaer_faktor", N(w.fp, 1));
        }
        Add(item, "deckung", N(std::min(w.ag, 1.0), 2));
        Add(item, "warmwasserAnlagenTyp", L("Warmwasser"));
    }
    TXmlElement lueftung = parent.AddElement(L("lueftung")).AddElement(L("item"));
    Add(lueftung, "anlagenTyp", L(Code(ISFPLEKCodes, v.I("iSFPLueft_eff_Klasse"))));
    if (k.Doc.PrjMode == prjWG)
        Add(lueftung, "WRG_Grad", N(100.0 * r.Wirkungsgrad_Lueftungsanlage, 0));
}

void WriteISFPBalance(TISFPKontext& k, TXmlElement parent, int aVar, bool presentState)
{
    const TVarZeile v(k.Doc, aVar);
    const TPCommonDaten& r = R(k, aVar);
    const TPCommonDaten& r0 = R(k, 0);
    const qint64 lek = v.I("iSFPLueft_eff_Klasse");
    TXmlElement a = parent.AddElement(L("allgemein"));
    Add(a, "anzahl_WE", Clean(PText(Projekt(k), "AnzWE").trimmed()));
    Add(a, "anzahl_geschosse", Clean(v.S("NG").trimmed()));
    Add(a, "geschossHoehe", N(v.F("hg"), 2));
    Add(a, "A_huelle", N(r.AHuelle, 2));
    Add(a, "AN", N(r.An, 2));
    Add(a, "ANGF", N(r.A_NGF, 2));
    Add(a, "Vi", N(r.VolNet, 2));
    Add(a, "Ve", N(r.VolBrut, 2));
    Add(a, "fensterAnteil", N(double(r.Af) / (double(r.Aw) + r.Af + r.ADoor + 0.000001), 3));
    Add(a, "wbrueckenzuschlag", N(k.Quotient(r.HTWaermebruecken, r.AHuelle, L("Hüllfläche")), 3));
    Add(a, "luftwechselrate", N(r.iSFP_n, 2));
    qint64 dicht = v.I("DKategorie");
    if (dicht == 5)
        dicht = 1;
    if (dicht == 1 && lek == 0)
        dicht = 0;
    Add(a, "luftdichtheitsklasse", L(Code(ISFPLDKCodes, dicht)));
    Add(a, "luftdichtheitverbessert", BoolToTrueFalse(!presentState && r.iSFP_n < r0.iSFP_n - 0.001f));
    Add(a, "selbstgenutztPvVorhanden", BoolToTrueFalse(r.Qp_pv > 0.01f));
    Add(a, "regenerativ_nutzung_heizung", BoolToTrueFalse(r.strRegEnergieVerwendung.contains(QLatin1Char('H'))));
    Add(a, "regenerativ_nutzung_heizung_text", ISFPText(160, r.strRegEnergieArtH, true));
    Add(a, "regenerativ_nutzung_warmwasser", BoolToTrueFalse(r.strRegEnergieVerwendung.contains(L("TW"))));
    Add(a, "regenerativ_nutzung_warmwasser_text", ISFPText(160, r.strRegEnergieArtTW, true));
    QString eh;
    if (presentState) {
        eh = L(r.Qe >= 300.0f || r.strEnergieeffizienzklasse == L("H") ? "EH_WPB" : "EH_NONE");
    } else {
        const qint64 level = v.I("iSFPKfWEffHaus");
        eh = L(Code(ISFPEHCodes, level));
        if (level > 0 && v.B("iSFPEEKLasse"))
            eh += L("_EE");
    }
    Add(a, "kfw_effHaus", eh);
    Add(a, "energieeffizienzklasse", r.strEnergieeffizienzklasse);
    const qint64 grad = v.I("iSFPWaermebereitstellungsgrad");
    Add(a, "waermebereitstellungsgrad", QString::number(grad));
    if (lek > 3 && grad < 30)
        k.Melde(moHint, L("Der einegtragene Wärmebereitstellungsgrad der Lüftungsanlage ist nicht plausibel und sollte "
                          "überprüft werden."));

    TXmlElement e = parent.AddElement(L("energie"));
    if (presentState) {
        Add(e, "Q_interneGewinne", N(r.Qi, 0));
        Add(e, "Q_solareGewinne", N(r.Qs, 0));
    }
    Add(e, "Q_h_b", N(r.Qh, 3));
    Add(e, "H_T", N(r.Ht, 3));
    Add(e, "H_V", N(r.iSFP_Hv, 3));
    Add(e, "Q_w_b", N(double(r.qtw) * r.An, 3));
    Add(e, "Q_HE", N(double(r.Qhhe) + r.Qtwhe + r.Qvhe, 3));
    Add(e, "Q_E", N(double(r.Qhe) + r.Qtwe, 3));
    Add(e, "Q_f", N(r.Qe, 3));
    Add(e, "Q_P", N(r.Qp, 3));
    Add(e, "co2_emission", N(double(r.EmCO) / 1000.0, 3));
    Add(e, "e_P", N(k.Quotient(r.Qp, r.Qges, L("Wärmebedarf")), 3));
    Add(e, "e_E", N(k.Quotient(r.Qe, r.Qges, L("Wärmebedarf")), 3));
    double ee = 0;
    for (const TEEDaten& x : r.EEDaten)
        ee += x.DeckungAnteil_EE;
    Add(e, "anteil_nutzung_erneuerbare_energien", N(100.0 * std::min(1.0, ee), 3));

    TXmlElement b = parent.AddElement(L("bauteile"));
    Add(b, "A_dach", N(r.ADach, 1));
    Add(b, "U_dach", N(r.UDach, 2));
    Add(b, "A_wand", N(r.AWand, 1));
    Add(b, "U_wand", N(r.UWand, 2));
    const double af = double(r.ADoor) + r.Af - r.ADFF;
    Add(b, "A_fenster", N(af, 1));
    Add(b, "U_fenster", N(k.Quotient(double(r.ADoor) * r.UDoor + double(r.Af) * r.UFenster - double(r.ADFF) * r.UDFF, af,
                                     L("Fensterfläche")), 2));
    Add(b, "A_DFF", N(r.ADFF, 1));
    Add(b, "U_DFF", N(r.UDFF, 2));
    Add(b, "A_boden", N(r.ABoden, 1));
    Add(b, "U_boden", N(r.UBoden, 2));

    TXmlElement ref = parent.AddElement(L("enev_ref"));
    const QString nrf = L("Nettoraumfläche AN");
    Add(ref, "qp_spez_neubau", N(k.Quotient(0.55 * r.Ref_Qp, r.An, nrf), 3));
    Add(ref, "qp_spez_bestand", N(k.Quotient(1.4 * r.Ref_Qp, r.An, nrf), 3));
    Add(ref, "HT_spez_neubau", N(r.zulHtNeubau, 3));
    Add(ref, "HT_spez_bestand", N(r.zulHt, 3));
    Add(ref, "qp_spez_ref", N(k.Quotient(r.Ref_Qp, r.An, nrf), 3));
    Add(ref, "HT_spez_ref", N(k.Quotient(r.RefHt, r.AHuelle, L("Hüllfläche")), 3));
}

void WriteISFPKeyValuesAndEconomics(TISFPKontext& k, TXmlElement root)
{
    const TPCommonDaten& m = R(k, 0);
    const TPCommonDaten& t = R(k, k.Ziel);
    const TOekoDaten& e0 = E(k, 0);
    const TOekoDaten& et = E(k, k.Ziel);
    const TMemTable& p = Projekt(k);
    const TVarZeile v0(k.Doc, 0);

    TXmlElement kw = root.AddElement(L("kennwerte_sfp"));
    TXmlElement h = kw.AddElement(L("huelle"));
    Add(h, "U_wand_m", N(m.U_wand_m, 2));
    Add(h, "U_dach_m", N(m.U_dach_m, 2));
    Add(h, "U_boden_m", N(m.U_boden_m, 2));
    Add(h, "U_fenster_m", N(m.U_fenster_m, 2));
    Add(h, "U_glas_m", N(m.U_glas_m, 2));
    Add(h, "gwert_m", N(m.gwert_m, 2));
    TXmlElement at = kw.AddElement(L("anlagen_technik"));
    Add(at, "luft_eff_klasse", L(Code(ISFPLEKCodes, v0.I("iSFPLueft_eff_Klasse"))));
    Add(at, "heizung_erzeugereffizienz", N(k.Quotient(m.Qh_p_g, m.H_Procs.outg, L("Erzeugerleistung Heizung")), 2));
    Add(at, "tww_erzeugereffizienz", N(k.Quotient(m.Qtw_p_g, m.DHW_Procs.outg, L("Erzeugerleistung Warmwasser")), 2));
    Add(at, "verteil_effizienz", N(m.e_Vert_SFP, 2));
    double verbrauch = double(m.EVK_Hs) * m.An;
    if (verbrauch < 0.01)
        verbrauch = (double(m.Qhe) + m.Qtwe) * m.iSFP_fv;
    Add(kw, "verbrauch", N(verbrauch, 0));
    Add(kw.AddElement(L("kennwerte")), "co2_emission", N(double(m.EmCO) / 1000.0, 1));

    const QString ehk = L(Code(ISFPEHKCodes, PInt(p, "ArbeitspreisErmittlung")));
    const QString faktor = L("Preissteigerungsfaktor");
    auto heute = [&](TXmlElement item, int c) {
        Add(item, "arbeitspreis", N(k.Quotient(e0.PreisETR[std::size_t(c)], e0.bETR[std::size_t(c)], faktor), 4));
        Add(item, "grundpreis", N(k.Quotient(e0.GrundpreisETR[std::size_t(c)], e0.bETR[std::size_t(c)], faktor), 2));
        Add(item, "arbeitspreisErmittlung", ehk);
    };
    auto zukunft = [&](TXmlElement parent, int c) {
        TXmlElement item = parent.AddElement(L("item"));
        Add(item, "art", L(Code(ISFPEACodes, c)));
        Add(item, "name", Clean(Carrier(c).Bezeichung_iSFP));
        Add(item, "arbeitspreis", N(e0.PreisETR[std::size_t(c)], 4));
        Add(item, "grundpreis", N(e0.GrundpreisETR[std::size_t(c)], 2));
        Add(item, "arbeitspreisErlaeuterung", QString());
        Add(item, "arbeitspreisErmittlung", ehk);
    };
    TXmlElement et0 = root.AddElement(L("energietraeger"));
    TXmlElement stromHeute = et0.AddElement(L("energietraegerStromHeute"));
    Add(stromHeute, "name", L("Strom"));
    heute(stromHeute, 10);
    TXmlElement listeHeute = et0.AddElement(L("energietraegerHeute"));
    int gezaehlt = 0;
    for (int c = 1; c <= EnergietraegerAnzahl && gezaehlt < 3; ++c) {
        if (c == 10 || !(e0.ETREndenergie[std::size_t(c)] > 0.001f))
            continue;
        ++gezaehlt;
        TXmlElement item = listeHeute.AddElement(L("item"));
        Add(item, "name", Clean(Carrier(c).Bezeichung_iSFP));
        heute(item, c);
    }
    TXmlElement stromZukunft = et0.AddElement(L("energietraegerStromZukunft"));
    Add(stromZukunft, "art", L("EA_STROM_NORMAL"));
    Add(stromZukunft, "name", L("Strom"));
    Add(stromZukunft, "arbeitspreis", N(e0.PreisETR[10], 4));
    Add(stromZukunft, "grundpreis", N(e0.GrundpreisETR[10], 2));
    Add(stromZukunft, "arbeitspreisErlaeuterung", QString());
    Add(stromZukunft, "arbeitspreisErmittlung", ehk);
    TXmlElement listeZukunft = et0.AddElement(L("energietraegerZukunft"));
    const int heuteETR = std::clamp(m.iSFP_ETR, 0, EnergietraegerAnzahl);
    const int zielETR = std::clamp(t.iSFP_ETR, 0, EnergietraegerAnzahl);
    if (heuteETR > 0)
        zukunft(listeZukunft, heuteETR);
    if (zielETR > 0 && zielETR != heuteETR) {
        if (zielETR == 10 && TVarZeile(k.Doc, k.Ziel).B("UseStromSondertarif")) {
            TXmlElement item = listeZukunft.AddElement(L("item"));
            Add(item, "art", L("EA_STROM_WP"));
            Add(item, "name", L("Strom WP-Tarif"));
            Add(item, "arbeitspreis", N(PFloat(p, "SonderStrom"), 4));
            Add(item, "grundpreis", N(k.Quotient(e0.GrundpreisETR[10], e0.bETR[10], faktor), 2));
            Add(item, "arbeitspreisErlaeuterung", QString());
            Add(item, "arbeitspreisErmittlung", ehk);
        } else {
            zukunft(listeZukunft, zielETR);
        }
    }

    Add(root, "mitWirtschaftlichkeitAuswahl", L(ISFPWICodes[PBool(p, "SanBWV1") ? 1 : 0]));

    const double s = k.Sowieso, b = PFloat(p, "iSFPBauGesamt"), kt = PFloat(p, "iSFPTechnikGesamt");
    const double f = PFloat(p, "SanBWFoerderung");
    const double aux0 = double(e0.ETRHilfsenergie[10]) * e0.PreisETR[10] * m.iSFP_fv;
    const double auxT = double(et.ETRHilfsenergie[10]) * et.PreisETR[10] * t.iSFP_fv;
    TXmlElement w = root.AddElement(L("wirtschaftlichkeit"));
    Add(w, "energiekosten", N(double(e0.EnergiekostenHeute) - e0.Grundkosten, 0));
    Add(w, "wartungskosten", N(e0.Wartung, 0));
    Add(w, "instandsetzungskosten", N(s, 0));
    Add(w, "baunebenkosten", N(0.15 * s, 0));
    Add(w, "energiebedingteMehrkosten_Gesamtsanierung", N(0.6635 * b + kt, 0));
    Add(w, "foerderbetrag_Gesamtsanierung", N(f, 0));
    Add(w, "wartung_Gesamtsanierung", N(et.Wartung, 0));
    Add(w, "baunebenkosten_Gesamtsanierung", N(0.15 * (0.6635 * b + s + kt), 0));
    Add(w, "investition_Gesamtsanierung_ohneAnu", N(1.15 * (b + s + kt), 0));
    Add(w, "instandsetzungskosten_ohneAnu", N(1.15 * s, 0));
    Add(w, "kosten20_waerme", N(double(e0.Energiekosten) - e0.Grundkosten - aux0, 0));
    Add(w, "kosten20_aux", N(aux0, 0));
    Add(w, "kosten20_waerme_Gesamtsanierung", N(double(et.Energiekosten) - et.Grundkosten - auxT, 0));
    Add(w, "kosten20_aux_Gesamtsanierung", N(auxT, 0));
}

namespace {

// Kind, flag of the variant, in the order the components are written.
const std::pair<int, const char*> Komponenten[] = {{1, "DENAAW"},      {2, "DENADach"}, {3, "DENAFenster"},
                                                   {4, "DENABoden"},   {7, "DENAHeizung"}, {6, "DENAWW"},
                                                   {5, "DENAWLA"}};

}  // namespace

void WriteISFPPackages(TISFPKontext& k, TXmlElement packages)
{
    const QStringList& liste = k.Doc.VariantenListe;
    auto active = [&](int position, int& nr) {
        try {
            nr = VNrOf(k.Doc, liste[position]);
        } catch (const EInternException&) {
            return false;
        }
        return nr > 0 && nr < VariantCount && VIsActive(k.Doc, nr);
    };
    if (!PBool(Projekt(k), "SanBWV2")) {
        int n = 0;
        for (int position = 1; position < liste.size(); ++position) {
            int nr = 0;
            if (!active(position, nr))
                continue;
            ++n;
            if (n <= 5) {
                TXmlElement item = packages.AddElement(L("item"));
                WriteISFPPackageValues(k, item, nr);
                TXmlElement komponenten = item.AddElement(L("sanierungskomponenten"));
                const TVarZeile v(k.Doc, nr);
                for (const auto& [kind, flag] : Komponenten)
                    if (v.B(flag))
                        WriteISFPComponent(k, komponenten, nr, kind);
                item.AddElement(L("einzelPositionen"));
            } else if (n == 6) {
                k.Melde(moWarning, L("Im iSFP können maximal 5 Maßnahmenpakete dargestellt werden, im Projekt sind mehr "
                                     "als 5 aktive Varianten vorhanden, diese werde ignoriert!"));
            }
        }
        return;
    }
    TXmlElement item = packages.AddElement(L("item"));
    WriteISFPPackageValues(k, item, k.Ziel);
    TXmlElement komponenten = item.AddElement(L("sanierungskomponenten"));
    int c = 0;
    for (int position = 1; position < liste.size(); ++position) {
        int nr = 0;
        if (!active(position, nr))
            continue;
        const TVarZeile v(k.Doc, nr);
        for (const auto& [kind, flag] : Komponenten)
            if (v.B(flag) && c <= 6) {
                WriteISFPComponent(k, komponenten, nr, kind);
                ++c;
            }
        if (c == 7)
            k.Melde(moWarning, L("Im iSFP können maximal 6 Sanierungsschritte dargestellt werden, im Projekt sind mehr "
                                 "als 6 aktive Varianten vorhanden, diese werde ignoriert!"));
    }
    item.AddElement(L("einzelPositionen"));
}

int ISFPReachedLevel(const TPCommonDaten& r, bool listed)
{
    // Without a usable area or envelope no level can be told.
    if (!(r.An > 0.0f) || !(r.AHuelle > 0.0f))
        return 0;
    const double qp = double(r.Qp) / r.An, qpref = double(r.Ref_Qp) / r.An;
    const double ht = double(r.Ht) / r.AHuelle, htref = double(r.RefHt) / r.AHuelle;
    int level = 0;
    if (listed && qp <= 1.6 * qpref + 0.001)
        level = 1;
    for (int s = 2; s <= 5; ++s)
        if (qp <= (1.15 - 0.15 * s) * qpref + 0.0001 && ht <= (1.3 - 0.15 * s) * htref + 0.0001)
            level = s + 2;
    return level;
}

QString ISFPLevelText(int level)
{
    static const char* const texte[] = {"kein BEG-Effizienzhaus",    "BEG-Effizienzhaus Denkmal", "BEG-Effizienzhaus 115",
                                        "BEG-Effizienzhaus 100",     "BEG-Effizienzhaus 85",      "BEG-Effizienzhaus 70",
                                        "BEG-Effizienzhaus 55",      "BEG-Effizienzhaus 40",      "BEG-Effizienzhaus 40 Plus"};
    return L(texte[std::clamp(level, 0, 8)]);
}

namespace {

// Stores the level in the variant's row.
void StoreLevel(TISFPKontext& k, int aVar, int level)
{
    TMemTable& t = k.Doc.PTabellen->VariantenTabelle;
    if (!t.Active())
        return;
    const qint64 before = t.IsEmpty() ? -1 : t.FieldByName(L("Nr")).AsInteger();
    if (!t.Locate(L("Nr"), aVar))
        return;
    if (k.Korrekturen++ == 0 && k.VorKorrektur)
        k.VorKorrektur();
    t.Edit();
    t.FieldByName(L("iSFPKfWEffHaus")).SetAsInteger(level);
    t.Post();
    if (before >= 0)
        t.Locate(L("Nr"), before);
}

}  // namespace

void WriteISFPPackageValues(TISFPKontext& k, TXmlElement item, int aVar)
{
    const TPCommonDaten& r = R(k, aVar);
    const TOekoDaten& e = E(k, aVar);
    const TMemTable& p = Projekt(k);
    const int reached = ISFPReachedLevel(r, PInt(p, "Baudenkmal") > 0);
    {
        int index = -1;
        try {
            index = VIndexOf(k.Doc, aVar);
        } catch (const EInternException&) {
        }
        const QString name = index >= 0 && index < k.Doc.VariantenListe.size() ? k.Doc.VariantenListe[index] : QString();
        if (TVarZeile(k.Doc, aVar).I("iSFPKfWEffHaus") > reached) {
            k.Melde(moHint, L("Das unter \"Info\" ausgewählte Effizienzhaus-Niveau im Sanierungsfahrplan (iSFP) wird in der "
                              "Variante \"%1\" nicht erreicht. Der Eintrag wird auf \"%2\" korrigiert.")
                                .arg(name, ISFPLevelText(reached)));
            StoreLevel(k, aVar, reached);
        }
        if (reached > 0 && TVarZeile(k.Doc, aVar).I("iSFPKfWEffHaus") < reached) {
            k.Melde(moHint, L("In der Variante \"%1\" wird für den Sanierungsfahrplan (iSFP) ein höheres "
                              "Effizienzhausniveau als ausgewählt erreicht. Der Eintrag in \"Info\" wird auf \"%2\" "
                              "korrigiert.")
                                .arg(name, ISFPLevelText(reached)));
            StoreLevel(k, aVar, reached);
        }
    }
    const TVarZeile v(k.Doc, aVar);

    WriteISFPSystems(k, item.AddElement(L("anlagen")), aVar, false);
    WriteISFPBalance(k, item.AddElement(L("bilanz")), aVar, false);
    TXmlElement kw = item.AddElement(L("kennwerte_sfp"));
    TXmlElement h = kw.AddElement(L("huelle"));
    Add(h, "U_wand_m", N(r.U_wand_m, 2));
    Add(h, "U_dach_m", N(r.U_dach_m, 2));
    Add(h, "U_boden_m", N(r.U_boden_m, 2));
    Add(h, "U_fenster_m", N(r.U_fenster_m, 2));
    Add(h, "U_glas_m", N(r.U_glas_m, 2));
    Add(h, "gwert_m", N(r.gwert_m, 2));
    TXmlElement at = kw.AddElement(L("anlagen_technik"));
    Add(at, "luft_eff_klasse", L(Code(ISFPLEKCodes, v.I("iSFPLueft_eff_Klasse"))));
    Add(at, "heizung_erzeugereffizienz", N(double(r.Qh_p_g) / (double(r.H_Procs.outg) + 0.0001), 2));
    Add(at, "tww_erzeugereffizienz", N(double(r.Qtw_p_g) / (double(r.DHW_Procs.outg) + 0.0001), 2));
    Add(at, "verteil_effizienz", N(r.e_Vert_SFP, 2));
    Add(kw, "verbrauch", N((double(r.Qhe) + r.Qtwe) * r.iSFP_fv, 0));

    QStringList vorteile;
    for (const char* f : {"iSFPVort1", "iSFPVort2", "iSFPVort3"}) {
        const QString line = v.S(f);
        vorteile << (line.trimmed().isEmpty() ? QString() : ISFPText(55, line));
    }
    Add(item, "das_bringt_es", vorteile.join(L("\r\n")));
    Add(item, "anlassFahrplan", ISFPText(40, v.S("SanBWZeitraum")));

    TXmlElement w = item.AddElement(L("wirtschaftlichkeit"));
    Add(w, "energiekosten", N(double(e.Energiekosten) - e.Grundkosten, 0));
    Add(w, "instandsetzungskosten", N(double(e.InvestGesamt) - (double(e.InvestNetto) + e.Zuschuss), 0));
    Add(w, "investition", N(e.InvestGesamt, 0));
    Add(w, "foerderungMoeglich", BoolToTrueFalse(e.Zuschuss > 0.01f));
    const double einspeisung = double(Sum(r.Qpv_inv)) - Sum(r.Qpv_GEG);
    const double verguetung = PFloat(p, "SEinspeiseV");
    Add(w, "erloesPVAnlage", N(verguetung * einspeisung, 0));
    Add(w, "foerderbetrag", N(e.Zuschuss, 0));
    if (verguetung < 0.0001 && einspeisung > 0.1)
        k.Melde(moHint, L("Bei den Energietarifen wurde keine Einspeisevergütung angegeben, deswegen wird der Ertrag durch "
                          "Strom-Einspeisung nicht angesetzt."));

    TXmlElement komfort = item.AddElement(L("komfort"));
    const std::pair<const char*, const char*> komfortFelder[] = {
        {"komfort_Thermik", "Komfort_Thermisch"},       {"komfort_Hitzeschutz", "Komfort_Hitze"},
        {"komfort_Schallschutz", "Komfort_Schall"},     {"komfort_Wohngesundheit", "Komfort_Gesundheit"},
        {"komfort_Immobilienwert", "Komfort_Wert"},     {"komfort_Sicherheit", "Komfort_Sicherheit"},
        {"komfort_Architektonik", "Komfort_Arch"},      {"komfort_Barrierefreiheit", "Komfort_Barriere"}};
    for (const auto& [name, field] : komfortFelder)
        Add(komfort, name, BoolToTrueFalse(v.B(field)));
    TXmlElement fp = item.AddElement(L("foerderProgramm"));
    Add(fp, "name", ISFPText(140, v.S("iSFPFoerderName"), true));
    Add(fp, "beschreibung", ISFPText(45, v.S("iSFPFoerderBesch"), true));
    TXmlElement fp2 = item.AddElement(L("foerderProgrammZusatz"));
    Add(fp2, "name", ISFPText(140, v.S("iSFPFoerderName2"), true));
    Add(fp2, "beschreibung", ISFPText(45, v.S("iSFPFoerderBesch2"), true));
    QStringList opti;
    for (const char* f : {"iSFPHOpti1", "iSFPHOpti2", "iSFPHOpti3"})
        if (const QString line = v.S(f).trimmed(); !line.isEmpty())
            opti << line;
    Add(item, "heizung_optimierung_verwenden", BoolToTrueFalse(!opti.isEmpty()));
    if (!opti.isEmpty()) {
        TXmlElement a = item.AddElement(L("heizung_optimierung_ausfuehrung"));
        for (const QString& line : opti)
            Add(a, "item", ISFPText(52, line));
    }
}

void WriteISFPComponent(TISFPKontext& k, TXmlElement parent, int aVar, int kind)
{
    const TVarZeile v(k.Doc, aVar);
    const QString n = QString::number(kind);
    const QString sk = L(ISFPSKCodes[std::size_t(std::clamp(kind, 1, 7) - 1)]);
    auto text = [&](const QString& field) {
        QString t = v.S(field);
        if (k.LineBreaks)
            t.replace(L("\r\n"), L("<br>")).replace(QLatin1Char('\n'), L("<br>"));
        return t;
    };
    TXmlElement item = parent.AddElement(L("item"));
    Add(item, "art", sk);
    Add(item, "name", ISFPText(40, v.S(L("Name_") + n)));
    TXmlElement kurz = item.AddElement(L("ausFuehrungKurzbeschreibung"));
    for (int i = 1; i <= 3; ++i)
        Add(kurz, "item", ISFPText(52, v.S(L("Ausf%1_").arg(i) + n), true));
    Add(item, "ausfuehrung2", L(" false"));
    Add(item, "ausfuehrung3", L(" false"));
    TXmlElement a = item.AddElement(L("ausfuehrung")).AddElement(L("item"));
    Add(a, "beschreibung", ISFPText(2290, text(L("SoGehtEs_") + n)));
    Add(a, "zu_beachten", ISFPText(2290, text(L("ZuBeachten_") + n)));
    TXmlElement skizzen = a.AddElement(L("prinzipskizzen"));
    for (int i = 1; i <= 3; ++i) {
        if (v.S(L("PrinzipSchritt%1").arg(i)) != sk)
            continue;
        const qint64 id = v.I(L("Prinzipskizze%1").arg(i));
        QString beschreibung;
        if (id < 1) {
            beschreibung = v.S(L("iSFPSkizze%1Text").arg(i));
        } else {
            bool found = false;
            if (k.Prinzipskizzen && k.Prinzipskizzen->Active())
                for (const TRowRef& row : k.Prinzipskizzen->Rows(rsAllRows)) {
                    const int idField = row.FieldIndex(L("ID"));
                    if (idField >= 0 && row.AsInteger(idField) == id) {
                        const int b = row.FieldIndex(L("Beschreibung"));
                        beschreibung = b < 0 ? QString() : row.AsString(b);
                        found = true;
                        break;
                    }
                }
            if (!found)
                continue;
        }
        const QByteArray bild = v.Blob(L("iSFPSkizze%1").arg(i));
        if (bild.isEmpty())
            continue;
        TISFPImageText t;
        t.Title = L("-");
        t.WithTitle = true;
        t.Description = beschreibung;
        t.WithDescription = true;
        t.DescriptionLimit = 120;
        WriteISFPImage(skizzen.AddElement(L("item")), bild, t, false);
    }
}
