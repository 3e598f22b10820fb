/*
 * Evaluates the measured energy consumption of a project variant and carries it into the economic
 * results. CalcProjekt_OekoVerbrauch takes up to two carriers from the project row, corrects their
 * heating by climate factors, relates them to area and year, adds supplements and derives the
 * factor consumption/demand with which Skaliere rescales costs and emissions. A non-residential
 * project then gets its electricity and comparison values. Results go into the shared document
 * records, and variant 0 has to be calculated first, since the other variants read its factor and
 * results. Totals are added onto the record, which must therefore start at zero.
 */
#include "results/Verbrauch.h"

#include "kernel/Objects.h"
#include "kernel/Results.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "results/Oekonomie.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#define Q(text) QStringLiteral(text)

// --- Climate factors --------------------------------------------------------------------------

const std::map<QString, double>& TKlimaFaktorTabelle::Perioden(int plz) const
{
    const auto it = m_perioden.find(plz);
    if (it != m_perioden.end())
        return it->second;
    // The entry is made before the table is read, so an unknown postcode is remembered as an empty
    // map too. The same happens while the table is closed, so it has to be open before the first
    // query for a postcode.
    std::map<QString, double>& perioden = m_perioden[plz];
    if (m_table && m_table->Active()) {
        const int fPlz = m_table->FieldIndex(Q("PLZ")), fVon = m_table->FieldIndex(Q("VonDatum")),
                  fFaktor = m_table->FieldIndex(Q("Faktor"));
        // Without one of the columns the map stays empty. If a period occurs twice for the
        // postcode, emplace keeps the first row's factor.
        if (fPlz >= 0 && fVon >= 0 && fFaktor >= 0)
            for (const TRowRef& r : m_table->Rows(rsAllRows))
                if (r.AsInteger(fPlz) == plz)
                    perioden.emplace(r.AsString(fVon), r.AsFloat(fFaktor));
    }
    return perioden;
}

bool TKlimaFaktorTabelle::HatPostleitzahl(int plz) const
{
    return !Perioden(plz).empty();
}

std::optional<double> TKlimaFaktorTabelle::Faktor(int plz, const QString& yymm) const
{
    const std::map<QString, double>& perioden = Perioden(plz);
    const auto it = perioden.find(yymm);
    if (it == perioden.end())
        return std::nullopt;
    return it->second;
}

// --- Helpers of the evaluation ----------------------------------------------------------------

float UmweltwaermeAus(const k18599::DIN18599Building* building)
{
    if (!building)
        return 0;
    float e = 0;
    // The loop does not stop at a match, so with several such entries the last one counts and they
    // are not added up; without one the result is 0.
    for (const k18599::DetailCarrierEntry& entry : building->GetDetailResults().Carriers())
        if (entry.CarrierID == "id_Environmental")
            e = entry.Values.Annual();
    return e;
}

// The factor is the reduced demand t divided by qheTwe, hence the early 1 for an area or a demand
// near zero, which would otherwise be divisors. qFuerS only sets s, the demand per m² that decides
// how strong the reduction is, so a caller can count extra heat there without changing the base.
float TypischerVerbrauchsfaktor(double qheTwe, double qFuerS, double an)
{
    if (an <= 0.01 || qheTwe <= 0.01)
        return 1.0f;
    const double s = qFuerS / an;
    double t = 0;
    // s = 66 takes the lower branch.
    if (s >= 66.0001) {
        // 33 of the demand is taken out before the reduction and added back unreduced. The lower
        // limit 0.4 takes effect above s of about 642, where 1.3 / (1 + s / 550) falls below 0.6.
        const double f = std::max(0.4, 1.3 / (1 + s / 550) - 0.2);
        t = (qheTwe - 33) * f * 0.86 + 33;
    } else {
        // Here qheTwe cancels out and the factor depends on s alone: s = 55 gives f = 1.038, (f +
        // 1) / 2 = 1.019 and a factor of 0.876.
        const double f = std::max(0.4, 1.3 / (1 + 0.5 * s / 550) - 0.2);
        t = (f + 1) / 2 * qheTwe * 0.86;
    }
    return float(t / qheTwe);
}

// The pieces meet almost without a step: the power formula gives 1.461 at 500 and 0.712 at 50000,
// and both of these areas still use it. At 1000 it gives about 1.30.
double Groessenfaktor(double an)
{
    if (an > 50000)
        return 0.71;
    if (an >= 500)
        return 4.53 * std::pow(an, -0.215) + 0.27;
    return 1.46;
}

// 36 months, 150 m², solar = 1 and a rate of 20 per m² and year give 36 · 150 · 20 / 12 = 9000
// kWh; with a unit factor of 10 the same estimate is 900 units. A factor of 0 counts as 1.
int WarmwasserSchaetzung(double months, double area, double solar, double rate, double unitFactor)
{
    const double e = months * area * solar * rate / 12.0 / (unitFactor != 0 ? unitFactor : 1.0);
    if (!std::isfinite(e))
        return 0;
    // nearbyint follows the current rounding mode. It is set to nearest for this one call and then
    // restored, so a half goes to the even neighbour, 2.5 to 2, whatever mode is in force
    // elsewhere.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(e);
    std::fesetround(saved);
    return int(r);
}

namespace {

// Throws, so the code after a call may rely on the checked condition. Values already written to
// the document records stay there.
[[noreturn]] void Fehler(const QString& text)
{
    EGUIException::Throw(text);
}

QString MonatJahr(const QDate& d)
{
    return d.toString(Q("MM.yyyy"));
}

QString Tag(const QDate& d)
{
    return d.toString(Q("dd.MM.yyyy"));
}

// The project row's fields; a missing field reads as empty.
struct TFelder {
    // Only a reference: each read sees the current row as it is at that moment. The evaluation
    // uses this when it writes the hot-water estimate to "VTW1" and reads the field back a little
    // later.
    const TMemTable& p;
    double F(const char* name) const
    {
        const TField* f = p.FindField(QString::fromLatin1(name));
        return f ? f->AsFloat() : 0.0;
    }
    int I(const char* name) const
    {
        const TField* f = p.FindField(QString::fromLatin1(name));
        return f ? f->AsInteger() : 0;
    }
    bool B(const char* name) const
    {
        const TField* f = p.FindField(QString::fromLatin1(name));
        return f && f->AsBoolean();
    }
    QString S(const char* name) const
    {
        const TField* f = p.FindField(QString::fromLatin1(name));
        return f ? f->AsString() : QString();
    }
    QDate D(const char* name) const
    {
        const TField* f = p.FindField(QString::fromLatin1(name));
        return f ? f->AsDate() : QDate();
    }
    bool Leer(const char* name) const
    {
        const TField* f = p.FindField(QString::fromLatin1(name));
        return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
    }
};

bool IstFernwaerme(int etr)
{
    return etr >= 6 && etr <= 9;
}

constexpr int Strom = 10;
constexpr int SonstigeETR = 14;

// The first stage beside the economic results: the recommendations flag of an existing building
// and the typical-consumption factor.
void TypischerVerbrauch(TProjektDokument& doc, int aVar, const TFelder& p, const TVerbrauchUmgebung& u)
{
    TPCommonDaten& r = doc.PResultsData.at(std::size_t(aVar));
    if (doc.Modus == modeExistingBuilding) {
        bool tipps = false;
        for (int k = 1; k <= 3; ++k) {
            const QString bau = p.S(QStringLiteral("ModBau%1").arg(k).toLatin1().constData()).trimmed();
            const QString besch = p.S(QStringLiteral("ModBesch%1").arg(k).toLatin1().constData()).trimmed();
            if (!bau.isEmpty() && !besch.isEmpty())
                tipps = true;
        }
        // The selectors' "(keine)" is no recommendation: it is what stands until one is chosen.
        for (const char* f : {"VTipp1", "VTipp2", "VTippA", "VTippB", "VTippC", "VTippD", "VTippE"}) {
            const QString tipp = p.S(f).trimmed();
            if (!tipp.isEmpty() && tipp != QStringLiteral("(keine)"))
                tipps = true;
        }
        if (tipps)
            r.bHasModTipps = true;
    }
    const double qheTwe = double(r.Qhe) + r.Qtwe;
    if (doc.PrjMode != prjWG || r.An <= 0.01f || qheTwe <= 0.01) {
        // A non-residential project has no typical consumption: the neutral factor.
        r.iSFP_fv = 1.0f;
        return;
    }
    r.Qe_WP = u.Umweltwaerme;
    // Only s is raised, not the base of the factor. With 4000 kWh demand, 8000 kWh environmental
    // heat and 100 m², s becomes 120 instead of 40. The test reads Qe_WP of variant 0, so that
    // variant has to be calculated before.
    double q = qheTwe;
    if (aVar >= 1 && doc.PResultsData[0].Qe_WP < 0.1f)
        q += u.Umweltwaerme;  // a heat pump new in the variant counts with its environmental heat
    r.iSFP_fv = TypischerVerbrauchsfaktor(qheTwe, q, r.An);
}

// The energy costs of the economy record scaled with f, the savings and their quotients anew.
void Skaliere(TProjektDokument& doc, int aVar, double f)
{
    TOekoDaten& o = doc.OekoDaten.at(std::size_t(aVar));
    TPCommonDaten& r = doc.PResultsData.at(std::size_t(aVar));
    // Only the part above the base charge follows the consumption: costs of 1200 with a base
    // charge of 200 and f = 0.8 become 1000 · 0.8 + 200 = 1000.
    o.Energiekosten = float((double(o.Energiekosten) - o.Grundkosten) * f + o.Grundkosten);
    o.EnergiekostenHeute = float((double(o.EnergiekostenHeute) - o.Grundkosten) * f + o.Grundkosten);
    r.EmSO = float(r.EmSO * f);
    r.EmNO = float(r.EmNO * f);
    for (std::size_t i = 1; i < std::size_t(TOekoDaten::ETRAnzahl); ++i) {
        o.KostenETR[i] = float(o.KostenETR[i] * f);
        o.GesamtETR[i] = o.KostenETR[i] + o.GrundETR[i];
    }
    const int ref = o.RefV >= 0 && o.RefV < VariantCount ? o.RefV : 0;
    oeko::TErgebnis x;
    x.KostenJahr = o.KostenJahr;
    x.EinsparungEnergie = o.EinsparungEnergie;
    // The reference's costs are read as they stand in its record, so it must already have been
    // calculated and scaled; the saving would otherwise compare different bases. The reference
    // itself saves 0.
    x.EinsparungKosten = ref == aVar ? 0.0f : doc.OekoDaten.at(std::size_t(ref)).Energiekosten - o.Energiekosten;
    oeko::Einsparungsquotienten(x, o.Nutzung1);
    o.EinsparungKosten = x.EinsparungKosten;
    o.KostenProKWh = x.KostenProKWh;
    o.Amortisation = x.Amortisation;
}

// The last stage of a non-residential project: the electricity and the comparison values.
void StromUndVergleichswerte(TProjektDokument& doc, int aVar, const TFelder& p, const TVerbrauchUmgebung& u,
                             const QDate& heute)
{
    TPCommonDaten& r = doc.PResultsData.at(std::size_t(aVar));
    TOekoDaten& o = doc.OekoDaten.at(std::size_t(aVar));
    TESVerbrauch& es = doc.ESVerbrauch;
    const double an = r.An;
    // Every value below is per m²: without an area there is nothing to state.
    if (an < 0.0001) {
        MOut(Q("Die Nettogrundfläche ist Null, es kann kein flächenbezogener Verbrauch berechnet werden."), moHint);
        return;
    }
    // The period starts on the first of the month entered; an empty date becomes 1 January 2000,
    // so the month arithmetic below has a valid date to work on.
    const QDate startEingabe = p.D("VStartStrom");
    const QDate start = startEingabe.isValid() ? QDate(startEingabe.year(), startEingabe.month(), 1) : QDate(2000, 1, 1);
    const double vStrom = p.F("VStrom");
    es.ESVerbrauch[1] = float(vStrom);
    es.ESVerbrauchK[1] = float(p.F("VStromCooling"));
    // EVK comes from the carrier loop, so this function has to run after it. A missing electricity
    // amount is an error only when a heat consumption was found.
    if (r.EVK > 0.001f && vStrom < 0.1)
        Fehler(Q("Für die angegebene Verbrauchsperiode ab %1 wurde kein Stromverbrauch eingegeben.").arg(MonatJahr(start)));
    if (p.B("VStromK") || es.ESVerbrauchK[1] > 0.00001f)
        r.bElectricCooling = true;

    const int monate = p.I("VModus4StromDauer");
    if (monate <= 0)
        Fehler(Q("Die Dauer der Verbrauchsabrechnung muss mindestens %1 Monate betragen. (Energieträger Strom)")
                   .arg(VerbrauchGesetz::MindestMonate));
    es.Von[1] = Tag(start);
    es.VonDate[1] = start;
    // ende is the first day after the period: 1 January 2021 and 36 months give 1 January 2024,
    // and the last day stored is 31 December 2023. The age is counted from ende to the first of
    // the current month.
    const QDate ende = start.addMonths(monate);
    const QDate ersterDesMonats(heute.year(), heute.month(), 1);
    if (vStrom > 0.0001 && ende.daysTo(ersterDesMonats) > VerbrauchGesetz::HoechstAlterTage) {
        const QString text = Q("Die eingetragenen Verbrauchsdaten für den Stromverbrauch sind älter als %1 Monate und können daher für den Energieausweis nicht verwendet werden.")
                                 .arg(VerbrauchGesetz::HoechstAlterMonate);
        if (doc.OnVerbrauchExceptionRaise)
            Fehler(text);
        MOut(text, moHint);
    }
    es.Bis[1] = Tag(ende.addDays(-1));
    es.BisDate[1] = ende.addDays(-1);
    const double a = 12.0 / monate;

    if (p.B("VStromH"))
        o.ETRUsed[Strom] = o.ETRHeizungUsed[Strom] = true;
    if (p.B("VStromWW"))
        o.ETRUsed[Strom] = o.ETRWWUsed[Strom] = true;
    if (p.B("VStromK"))
        o.ETRUsed[Strom] = o.ETRKaelteUsed[Strom] = true;

    es.fleers[1] = float(p.F("VLeerStrom"));
    es.fleer14Strom += es.fleers[1];
    const double leer = es.fleers[1];
    // The limits sit slightly above 30% and 5% because the share is a float: 0.3 is stored as
    // 0.30000001 and must still pass, and 0.05 must still count as negligible.
    if (leer > 0.3001)
        Fehler(Q("Für die angegebene Verbrauchsperiode ab %1 wurde ein zu hoher Leerstandsfaktor ermittelt. (Mehr als 30% Leerstand sind nicht zulässig.)")
                   .arg(MonatJahr(start)));
    if (leer > 0.001 && leer < 0.0501) {
        MOut(Q("Für die angegebene Verbrauchsperiode ab %1 wurde der Leerstand vernachlässigt (< 5%).").arg(MonatJahr(start)), moHint);
        // Cleared before the supplement is formed below, so a neglected vacancy adds no
        // electricity, while fleer14Strom keeps the entered share.
        es.fleers[1] = 0;
    }
    es.ESLeer14 += es.ESVerbrauch[1] * es.fleers[1];

    const double fpStrom = Energietraeger()[Strom].fp_Netz;
    constexpr double CO2Strom = 560;  // g/kWh, the factor of electricity consumption
    es.aEVK[1] = float(es.ESVerbrauch[1] / an * a);
    es.aEVKP[1] = float(es.aEVK[1] * fpStrom);
    r.EVCO2 = float(r.EVCO2 + es.aEVK[1] * CO2Strom * an / 1000);
    r.EVKS += es.aEVK[1];
    double primaer = es.aEVKP[1];
    if (es.ESLeer14 > 0.01f) {
        es.Von[2] = es.Von[1];
        es.VonDate[2] = es.VonDate[1];
        es.Bis[2] = es.Bis[1];
        es.BisDate[2] = es.BisDate[1];
        es.ESVerbrauch[2] = es.ESLeer14;
        es.aEVK[2] = float(es.ESLeer14 / an * a);
        es.aEVKP[2] = float(es.aEVK[2] * fpStrom);
        es.fleers[2] = -1;
        r.EVCO2 = float(r.EVCO2 + es.aEVK[2] * CO2Strom * an / 1000);
        r.EVKS += es.aEVK[2];
        primaer += es.aEVKP[2];
    }
    r.EVKP = float(r.EVKP + primaer);

    // The comparison values of the main uses.
    const int anteil1 = p.I("GTypAnteil1"), anteil2 = p.I("GTypAnteil2"), anteil3 = p.I("GTypAnteil3");
    // The weighted means in element 0 below divide by 100 and do not normalise, so shares of 50
    // and 30 would give a mean that is too small.
    if (anteil1 + anteil2 + anteil3 != 100)
        Fehler(Q("Die Summer der Anteile an den Hauptnutzungen ergibt nicht 100%."));
    // Cleared because werte adds into element 0; a second run would otherwise add onto the old
    // mean.
    r.VEVK = {};
    r.VEVKS = {};
    const QString typFehler = Q("Für das Gebäude muss noch ein passender Gebäudetyp ausgewählt werden.");
    struct TTyp {
        int id = 0;
        QString name;
        std::array<double, 8> tek{};  // H, WW, RLT, Lighting, K, K_HE, K_Steam, Div
        bool vollstaendig = true;
    };
    // Empty for a key that is not a number, a table without data and an unknown ID. Only the first
    // type is required: the caller turns an empty result into an error there and simply leaves out
    // a second or third type.
    const auto suche = [&](const QString& key) -> std::optional<TTyp> {
        bool ok = false;
        const int id = key.trimmed().toInt(&ok);
        if (!ok || !u.Gebaeudetypen || !u.Gebaeudetypen->HasStore())
            return std::nullopt;
        const TRowId row = u.Gebaeudetypen->Lookup(Q("ID"), QVariantList{id});
        if (row == NoRow)
            return std::nullopt;
        const TRowRef z = u.Gebaeudetypen->Store().RowRef(row);
        TTyp t;
        t.id = id;
        t.name = z.Value(Q("Bezeichnung")).toString();
        const char* felder[] = {"TEK_H", "TEK_WW", "TEK_RLT", "TEK_Lighting", "TEK_K", "TEK_K_HE", "TEK_K_Steam", "TEK_Div"};
        for (std::size_t k = 0; k < 8; ++k) {
            const QVariant v = z.Value(QString::fromLatin1(felder[k]));
            if (v.isNull())
                t.vollstaendig = false;
            t.tek[k] = v.toDouble();
        }
        return t;
    };
    const auto pruefe = [&](const TTyp& t) {
        // The partial energy values of a category are reference data; without them no figure.
        if (!t.vollstaendig) {
            MOut(Q("Für den Gebäudetyp \"%1\" enthält die Datei \"%2\" keine Teilenergiekennwerte; die Vergleichswerte können nicht berechnet werden.")
                     .arg(t.name, u.GebaeudetypenDatei),
                 moWarning);
            const QString grund = Q("keine Teilenergiekennwerte für den Gebäudetyp \"%1\"").arg(t.name);
            r.VEVK.fill(NotComputed(Q("Vergleichswert Wärme"), grund));
            r.VEVKS.fill(NotComputed(Q("Vergleichswert Strom"), grund));
            return false;
        }
        return true;
    };
    std::optional<TTyp> typ1;
    try {
        typ1 = suche(p.S("Gebaeudetyp"));
    } catch (const std::exception&) {
        Fehler(typFehler);
    }
    if (!typ1)
        Fehler(typFehler);
    if (!pruefe(*typ1))
        return;
    std::optional<TTyp> typ2, typ3;
    if (!p.Leer("Gebaeudetyp2"))
        typ2 = suche(p.S("Gebaeudetyp2"));
    if (!p.Leer("Gebaeudetyp3"))
        typ3 = suche(p.S("Gebaeudetyp3"));
    if ((typ2 && !pruefe(*typ2)) || (typ3 && !pruefe(*typ3)))
        return;

    const double fA = Groessenfaktor(an);
    // w is the share of hot water made centrally: 25% decentral gives 0.75. Without a measured
    // hot-water consumption w is 0 and the whole hot-water figure moves to the electricity side.
    const double w = r.EVKWW > 0.00001f ? 1.0 - p.I("WWDezentralAnteil") / 100.0 : 0.0;
    // t is nonzero when cooling was found in the measured heat consumption; the cooling figure
    // then counts fourfold as heat. It only takes the values 4.0 and 0.0, so the equality test
    // below is exact.
    const double t = (doc.EVerbrauch.EVerbrauchK[1] > 0.0001f || doc.EVerbrauch.EVerbrauchK[2] > 0.0001f) ? 4.0 : 0.0;
    const bool stromK = p.B("VStromK");
    const double c = (stromK || t == 4.0) ? 1.0 : 0.0;
    if (stromK && p.I("KDezentralAnteil") == 0)
        MOut(Q("Für das Gebäude wurde Strombedarf Kälte angegeben aber kein Anteil der stromerzeugten Kälte."), moWarning);
    const double e = stromK ? 1.0 - p.I("KDezentralAnteil") / 100.0 : 1.0;
    const double bad = (typ1->id == 32 && p.B("WWBathIncluded")) ? 90.0 : 0.0;
    const auto x = [&](const char* flag) { return p.B(flag) ? 1.0 : 0.0; };
    // Splits the figures of one type between heat and electricity. With k[0] = 100, fA = 1.3, k[1]
    // = 20, w = 0.75 and no cooling or bath the heat is 130 + 15 = 145, and hot water adds 20 ·
    // 0.9 · 0.25 = 4.5 to the electricity. At a share of 60 the heat adds 87 to the mean in
    // element 0.
    const auto werte = [&](const TTyp& ty, double b, std::size_t n, int anteil) {
        const auto& k = ty.tek;
        const double waerme = k[0] * fA + (k[1] + b) * w + k[4] * t * e;
        double strom = (k[1] * 0.9 + b) * (1 - w) + k[3] + k[2] * x("VStromL") + k[4] * (1 - e) + k[5] * c +
                       k[6] * x("VStromSteam");
        if (p.B("VStromSonst"))
            strom += k[7];
        if (p.B("VStromAufzug"))
            strom += 2;
        r.VEVK[n] = float(waerme);
        r.VEVKS[n] = float(strom);
        r.VEVK[0] = float(r.VEVK[0] + anteil * waerme / 100);
        r.VEVKS[0] = float(r.VEVKS[0] + anteil * strom / 100);
    };
    werte(*typ1, bad, 1, anteil1);
    if (typ2)
        werte(*typ2, 0, 2, anteil2);
    if (typ3)
        werte(*typ3, 0, 3, anteil3);
}

}  // namespace

void CalcProjekt_OekoVerbrauch(TProjektDokument& doc, int aVar, const TVerbrauchUmgebung& u)
{
    // Has to come first: Skaliere at the end multiplies the costs it finds, so without fresh
    // economic results a second run would apply the factor twice.
    CalcOekoErgebnis(doc, aVar);
    if (!doc.PTabellen)
        return;
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    const TFelder p{projekt};
    TypischerVerbrauch(doc, aVar, p, u);

    const auto i = std::size_t(aVar);
    TPCommonDaten& r = doc.PResultsData.at(i);
    TPCommonDaten& r0 = doc.PResultsData[0];
    TOekoDaten& o = doc.OekoDaten.at(i);
    TEVerbrauch& ev = doc.EVerbrauch;
    const bool wg = doc.PrjMode == prjWG;
    const bool isfp = p.B("UseISFP");
    const bool useFaktor = p.B("UseEVFaktor");
    const QDate heute = u.Heute ? u.Heute() : QDate::currentDate();

    // With measured consumption only variant 0 derives the factor; the other variants take over
    // what it left in the document.
    if (aVar == 0)
        doc.EVFaktor = 1.0f;
    const double ges[3] = {0, p.F("VGes1"), p.F("VGes2")};
    const int etr[3] = {0, p.I("VETR1"), p.I("VETR2")};
    // Nothing asks for consumption values: factor 1, and the run ends before postcode and periods
    // are checked, so a project without consumption needs neither.
    if (!doc.Optionen.EAWVerbrauch && !useFaktor && !isfp && ges[1] <= 0.01 && ges[2] <= 0.01) {
        doc.EVFaktor = 1.0f;
        r.iSFP_fv = 1.0f;
        return;
    }
    bool plzOk = false;
    const int plz = p.S("PLZ").trimmed().toInt(&plzOk);
    if (!plzOk)
        Fehler(Q("Die eingegebene Postleitzahl ist ungültig."));
    const QDate startEingabe[3] = {QDate(), p.D("VStart1"), p.D("VStart2")};
    for (int s = 1; s <= 2; ++s)
        if (etr[s] >= 1 && ges[s] < 0.01)
            Fehler(Q("Energieträger %1: Für die angegebene Verbrauchsperiode ab %2 wurde kein Energieverbrauch eingegeben.")
                       .arg(s)
                       .arg(MonatJahr(startEingabe[s])));
    o.KostenVerbrauch = 0;

    // Without climate factors the heating cannot be corrected, so the run ends here and costs and
    // emissions stay unscaled. Electricity needs no climate factor and is still evaluated.
    if (!u.Klima || !u.Klima->HatPostleitzahl(plz)) {
        MOut(Q("Für die angegebene Postleitzahl existieren keine Klimafaktoren, es können keine Verbrauchswerte verwendet werden."),
             moHint);
        if (!wg)
            StromUndVergleichswerte(doc, aVar, p, u, heute);
        return;
    }
    // Entries are numbered by the carriers in use, so a second carrier alone would take the place
    // of entry 1.
    if (etr[2] >= 1 && ges[2] > 0.01 && (etr[1] == 0 || ges[1] < 0.01))
        Fehler(Q("Verbrauch: Es kann kein 2. Energieträger verwendet werden, wenn die Daten für den 1. Energieträger nicht vollständig sind."));

    const TEnergietraegerFeld& kat = Energietraeger();
    const auto katalog = [&](int c) -> const TEnergietraeger& {
        static const TEnergietraeger leer;
        return c >= 1 && c <= EnergietraegerAnzahl ? kat[std::size_t(c)] : leer;
    };
    const double an = r.An;
    int k = 0;
    for (int s = 1; s <= 2; ++s) {
        if (etr[s] < 1 || ges[s] <= 0.01)
            continue;
        const int c = etr[s];
        // Entries 1 to k are filled without gaps, which the loops over the measured carriers and
        // the supplements rely on.
        const auto n = std::size_t(++k);
        ev.EtrNr[n] = c;
        ev.Etr[n] = katalog(c).Bezeichung.left(60);
        ev.EVfp[n] = c < TOekoDaten::ETRAnzahl ? o.ETRfp[std::size_t(c)] : 0.0f;
        ev.aEVCO2[n] = float(katalog(c).Emis_CO2_Netz);
        if (IstFernwaerme(c)) {
            ev.Etr[n] = Q("Nah-/Fernwärme");
            const double fp = p.F("Sonstfp");
            // An entered factor replaces the preset one. The limit lies a hair under 0.2 so that
            // an entered 0.2 passes in spite of binary rounding. Without an entry the preset
            // stays, except for code 9, which has none.
            if (fp > 0.001) {
                ev.EVfp[n] = float(fp);
                if (fp < 0.1999999)
                    Fehler(Q("Verbrauch: Der eingetragene Primärenergiefaktor für \"Nah-/Fernwärme\" ist zu klein. Der kleinste mögliche Wert nach GEG §22 ist fp = 0,2."));
            } else if (c == 9) {
                Fehler(Q("Verbrauch: Für den Energieträger \"Heizwerk regenerativ\" steht kein Standardwert fp zur Verfügung, der Wert fp muss immer eingegeben werden."));
            }
            // Codes 6 and 7 accept an external emission factor, and a typed 0 counts as well,
            // since the test is for an empty field.
            if ((c == 6 || c == 7) && !p.Leer("EmCOExtern"))
                ev.aEVCO2[n] = float(p.F("EmCOExtern"));
        } else if (c == SonstigeETR) {
            if (p.F("Sonstfp") < 0.1999999)
                MOut(Q("Der in den Verbrauchswerten eingegebene Primärenergiefaktor für den selbst definierten Energieträger ist sehr klein (<0,20)."),
                     moWarning);
            if (p.F("EmCOSonst") < 10)
                MOut(Q("Der in den Verbrauchswerten eingegebene CO2-Emissionsfaktor für den selbst definierten Energieträger ist sehr klein (<10 g/kWh)."),
                     moWarning);
            const QString name = p.S("SonstETR").trimmed();
            if (name.isEmpty())
                Fehler(Q("Für den Energieträger \"Sonstige/Kombination\" bei den Verbrauchsdaten muss eine Bezeichnung eingegeben werden."));
            ev.Etr[n] = name.left(60);
            ev.EVfp[n] = float(p.F("Sonstfp"));
            ev.aEVCO2[n] = float(p.F("EmCOSonst"));
            r.strSonderETR = p.S("SonstETR");
        }

        const QDate start = startEingabe[s].isValid() ? QDate(startEingabe[s].year(), startEingabe[s].month(), 1) : QDate();
        if (!start.isValid() || start < QDate(2008, 2, 1))
            Fehler(Q("Ab 1. Mai 2014 werden die Klimafaktoren des %1 (Referenzklima Potsdam) verwendet. Diese stehen erst für Verbrauchsabrechnungen ab 1. Februar 2008 zur Verfügung.")
                       .arg(doc.strLawVersionShort));
        ev.Von[n] = Tag(start);
        ev.VonDate[n] = start;

        const int monate = s == 1 ? p.I("VModus4Dauer") : p.I("VModus4Dauer2");
        const bool einheiten = (s == 1 ? p.I("VerbrauchModus") : p.I("VerbrauchModus2")) == 1;
        // Amounts in units need the carrier's heating value; without one they would become 0 kWh.
        if (einheiten && !(katalog(c).Hi > 0))
            Fehler(Q("Verbrauch: Für den Energieträger \"%1\" ist kein Heizwert bekannt, die Verbrauchsmengen können nicht "
                     "in \"Einheiten\" angegeben werden. Bitte geben Sie die Verbrauchswerte in \"kWh (Heizwert Hi)\" ein.")
                       .arg(ev.Etr[n]));
        // The estimate has to be stored before "VTW1" is read below. It is divided by the heating
        // value and the reading multiplies by it again, so both entry modes lead to the same kWh,
        // apart from rounding. From three dwellings on, the living area counts with 32, below that
        // An with 20.
        if (wg && s == 1 && p.B("VWWAprox")) {
            if (r.Awohn < 0.0001f)
                Fehler(Q("Die Wohnfläche ist nicht angegeben, es kann kein Warmwasserverbrauch geschätzt werden."));
            double flaeche = r.Awohn, rate = 32;
            if (p.I("AnzWE") < 3) {
                flaeche = r.An;
                rate = 20;
            }
            const double solar = p.B("VWWSolar") ? 0.6 : 1.0;
            const double hi = einheiten ? katalog(c).Hi : 1.0;
            // Only a changed estimate edits the row, so a calculation leaves an unchanged project
            // unmodified.
            const int vtw = WarmwasserSchaetzung(monate, flaeche, solar, rate, hi);
            TField& feld = projekt.FieldByName(Q("VTW1"));
            if (feld.IsNull() || feld.AsInteger() != vtw) {
                TProjektDokument::KbmEdit(projekt);
                feld.SetAsInteger(vtw);
            }
        }
        const double faktor = einheiten ? katalog(c).Hi : 1.0;
        ev.EVerbrauchG[n] = float(ges[s] * faktor);
        ev.EVerbrauchWW[n] = float(p.F(s == 1 ? "VTW1" : "VTW2") * faktor);
        if (!wg) {
            ev.EVerbrauchK[n] = float(p.F(s == 1 ? "VCooling1" : "VCooling2") * faktor);
            if (ev.EVerbrauchK[n] > 0.00001f) {
                if (IstFernwaerme(c))
                    r.bDistrictCooling = true;
                else if (c == Strom)
                    r.bElectricCooling = true;
                else
                    r.bAbsorptionCooling = true;
            }
        }
        ev.NoKEVerbrauchG[n] = ev.EVerbrauchG[n];
        // Heating is what remains: 30000 kWh in total less 6000 for hot water and no cooling
        // leaves 24000. The NoKE fields keep the amounts before the climate correction.
        ev.EVerbrauchH[n] = ev.EVerbrauchG[n] - ev.EVerbrauchWW[n] - ev.EVerbrauchK[n];
        ev.NoKEVerbrauchH[n] = ev.EVerbrauchH[n];
        if (ev.EVerbrauchH[n] < 0)
            Fehler(Q("Die eingetragenen Verbrauchswerte (Energieträger %1) sind nicht sinnvoll (Verbrauch Heizung < 0).").arg(ev.Etr[n]));
        if (ev.EVerbrauchH[n] < ev.EVerbrauchWW[n])
            MOut(Q("Der eingetragenen Verbrauch für Heizung (Energieträger %1) ist kleiner als der Warmwasserverbrauch, bitte die Eingaben prüfen.")
                     .arg(ev.Etr[n]),
                 moWarning);
        if (wg && s == 1 && ev.EVerbrauchWW[n] < 0.1f)
            MOut(Q("Der eingetragenen Verbrauch für Warmwasser (Energieträger %1) ist Null, bitte die Eingaben prüfen.").arg(ev.Etr[n]),
                 moWarning);

        if (monate < VerbrauchGesetz::MindestMonate)
            Fehler(Q("Die Dauer der Verbrauchsabrechnung muss mindestens %1 Monate betragen. (Energieträger %2)")
                       .arg(VerbrauchGesetz::MindestMonate)
                       .arg(ev.Etr[n]));
        const QDate ende = start.addMonths(monate);
        // Rounded to whole years, half a year counting up: 41 months give 3, 42 give 4.
        const int jahre = (monate + 6) / 12;
        const double a = 12.0 / monate;
        const QDate ersterDesMonats(heute.year(), heute.month(), 1);
        if (ende.daysTo(ersterDesMonats) > VerbrauchGesetz::HoechstAlterTage) {
            const QString text = Q("Die eingetragenen Verbrauchsdaten (Energieträger %1) sind älter als %2 Monate und können daher für den Energieausweis/iSFP nicht verwendet werden.")
                                     .arg(ev.Etr[n])
                                     .arg(VerbrauchGesetz::HoechstAlterMonate);
            if (doc.OnVerbrauchExceptionRaise)
                Fehler(text);
            MOut(text, moHint);
        }
        ev.Bis[n] = Tag(ende.addDays(-1));
        ev.BisDate[n] = ende.addDays(-1);
        ev.EVMonth[n] = monate;

        double summe = 0;
        for (int j = 1; j <= jahre; ++j) {
            // Walks back from the end in steps of twelve months and looks up each by its first
            // month. A period from January 2021 to December 2023 needs "2301", "2201" and "2101";
            // one missing factor stops the run.
            const QDate d = ende.addMonths(-12 * j);
            const std::optional<double> f = u.Klima->Faktor(plz, d.toString(Q("yyMM")));
            if (!f)
                Fehler(Q("Für die angegebene Verbrauchsperiode ab %1 kann kein Klimakorrekturfaktor gefunden werden.").arg(MonatJahr(d)));
            summe += *f;
        }
        ev.KlimaF[n] = float(summe / jahre);
        // Only heating depends on the weather; hot water stays as measured. With a mean factor of
        // 1.1, 24000 kWh become 26400, and the total is formed anew as 26400 + 6000 = 32400.
        // Cooling is not part of this total.
        ev.EVerbrauchH[n] = ev.EVerbrauchH[n] * ev.KlimaF[n];
        ev.EVerbrauchG[n] = ev.EVerbrauchH[n] + ev.EVerbrauchWW[n];

        // The factors are Singles and are compared as such with the limits.
        ev.fleer[n] = float(p.F("VLeerH1"));
        ev.fleerTW[n] = float(p.F("VLeerTW1"));
        ev.fleer14[n] = ev.fleer[n];
        ev.fleer14TW[n] = ev.fleerTW[n];
        if (!u.KernelFehler) {
            const QString ab = MonatJahr(start);
            if (double(ev.fleer[n]) > 0.3001 || double(ev.fleerTW[n]) > 0.3001)
                Fehler(Q("Für die angegebene Verbrauchsperiode ab %1 wurde ein zu hoher Leerstandsfaktor ermittelt. (Mehr als 30% Leerstand sind nicht zulässig.)")
                           .arg(ab));
            if (double(ev.fleer[n]) > 0.001 && double(ev.fleer[n]) < 0.0501) {
                MOut(Q("Für die angegebene Verbrauchsperiode ab %1 wurde der Leerstand Heizung vernachlässigt (< 5%).").arg(ab), moHint);
                ev.fleer[n] = 0;
            }
            if (double(ev.fleerTW[n]) > 0.001 && double(ev.fleerTW[n]) < 0.0501) {
                MOut(Q("Für die angegebene Verbrauchsperiode ab %1 wurde der Leerstand TW/K vernachlässigt (< 5%).").arg(ab), moHint);
                ev.fleerTW[n] = 0;
            }
            if (an < 0.0001)
                Fehler(Q("Die Nettogrundfläche ist Null, es kann kein flächenbezogener Verbrauch berechnet werden."));
        }
        // Without an area (after a kernel error) the specific values stay 0 rather than INF.
        const double jeFlaeche = an >= 0.0001 ? a / an : 0.0;
        // a / an turns the period's kWh into kWh per m² and year: 26400 kWh in 36 months on 200 m²
        // give 44, and 6000 kWh of hot water give 10.
        ev.aEVKH[n] = float(ev.EVerbrauchH[n] * jeFlaeche);
        ev.aEVKWW[n] = float(ev.EVerbrauchWW[n] * jeFlaeche);
        ev.aEVK[n] = ev.aEVKH[n] + ev.aEVKWW[n];
        ev.aEVKHP[n] = ev.aEVKH[n] * ev.EVfp[n];
        ev.aEVKWWP[n] = ev.aEVKWW[n] * ev.EVfp[n];
        ev.aEVKP[n] = ev.aEVK[n] * ev.EVfp[n];
        r.EVKH += ev.aEVKH[n];
        r.EVKWW += ev.aEVKWW[n];
        r.EVK += ev.aEVK[n];
        r.EVKHP += ev.aEVKHP[n];
        r.EVKWWP += ev.aEVKWWP[n];
        r.EVKP += ev.aEVKP[n];
        r.EVK_Hs = float(r.EVK_Hs + ev.aEVK[n] * katalog(c).fHsHi);
        r.EVCO2 = float(r.EVCO2 + double(ev.aEVK[n]) * ev.aEVCO2[n] * an / 1000);
        r.NoKEVKH = float(r.NoKEVKH + ev.NoKEVerbrauchH[n] * jeFlaeche);
        r.NoKEVKWW = float(r.NoKEVKWW + ev.EVerbrauchWW[n] * jeFlaeche);
        r.NoKEVK = float(r.NoKEVK + (double(ev.NoKEVerbrauchH[n]) + ev.EVerbrauchWW[n]) * jeFlaeche);

        if (c < TOekoDaten::ETRAnzahl) {
            o.KostenVerbrauch = float(o.KostenVerbrauch + ev.EVerbrauchG[n] * o.PreisETR[std::size_t(c)] * a);
            if (doc.Modus == modeExistingBuilding && doc.Optionen.EAWVerbrauch) {
                o.ETRUsed[std::size_t(c)] = o.ETRHeizungUsed[std::size_t(c)] = true;
                if (ev.EVerbrauchWW[n] > 0.001f)
                    o.ETRWWUsed[std::size_t(c)] = true;
            }
        }
    }
    // k goes on counting with the supplements, so the number of measured carriers is kept apart
    // for the loops below.
    const int gemessen = k;

    if (gemessen == 0) {
        if (isfp) {
            // The typical factor of variant 0 takes the place of a measured one. For a later
            // variant the ratio further down then yields the variant's own typical factor.
            doc.EVFaktor = r0.iSFP_fv;
            if (aVar == 0)
                MOut(Q("Es wurden keine Verbrauchswerte eingegeben, daher wird der \"typische Verbrauch\" nach dem Verfahren iSFP/IWU berechnet. Der Korrekturfaktor für den Istzustand beträgt %1.")
                         .arg(FormatFloat(doc.EVFaktor, 3)),
                     moWarning);
        } else {
            doc.EVFaktor = 1.0f;
            r.iSFP_fv = 1.0f;
        }
    } else {
        // Vacancy: the weighting of the heating by the consumption per m² and year.
        const auto jahresH = [&](std::size_t n) {
            return ev.EVerbrauchH[n] > 0.1f && ev.EVMonth[n] >= 1 ? double(ev.EVerbrauchH[n]) * 12 / ev.EVMonth[n] : -1.0;
        };
        if (jahresH(1) >= 0 && an >= 0.0001)
            ev.E_vhb_12mth = float((jahresH(1) + std::max(0.0, jahresH(2))) / an);
        // A residential 100 kWh/m² gives -0.28 + 0.9147 = 0.6347; 250 would give 0.2147 and is
        // held at 0.25. A non-residential 20 would give 1.2322 and is held at 1.
        const double fv = wg ? -0.0028 * ev.E_vhb_12mth + 0.9147 : -0.0083 * ev.E_vhb_12mth + 1.3982;
        ev.f_evhb = float(std::clamp(fv, 0.25, 1.0));
        for (int n = 1; n <= gemessen; ++n) {
            const auto m = std::size_t(n);
            if (!(double(ev.fleer[m]) > 0.05 || double(ev.fleerTW[m]) > 0.05))
                continue;
            // The missing consumption of empty space is collected in element 1 over the carriers.
            // Heating is damped by f_evhb, hot water and cooling are not: 26400 kWh with 20%
            // vacancy and 0.6347 give about 3351 kWh, 6000 kWh of hot water give 1200.
            ev.Eleer14H[1] = float(ev.Eleer14H[1] + double(ev.EVerbrauchH[m]) * ev.fleer[m] * ev.f_evhb);
            ev.NoKELeer14H[1] = float(ev.NoKELeer14H[1] + double(ev.NoKEVerbrauchH[m]) * ev.fleer[m] * ev.f_evhb);
            ev.Eleer14WW[1] = float(ev.Eleer14WW[1] + double(ev.EVerbrauchWW[m]) * ev.fleerTW[m]);
            ev.Eleer14K[1] = float(ev.Eleer14K[1] + double(ev.EVerbrauchK[m]) * ev.fleerTW[m]);
        }
        const auto letzte = std::size_t(gemessen);
        const QDate periodeVon = ev.VonDate[1], periodeBis = ev.BisDate[letzte];
        const int m = ev.EVMonth[letzte];

        // The dominant carrier gives the supplements their factors.
        double fpD = ev.EVfp[1], co2D = ev.aEVCO2[1], hsHiD = katalog(ev.EtrNr[1]).fHsHi;
        if (r.EVK > 0.01f) {
            double groesster = -1;
            for (int n = 1; n <= gemessen; ++n) {
                const auto q = std::size_t(n);
                const double anteil = ev.aEVK[q] / r.EVK;
                if (anteil > groesster) {
                    groesster = anteil;
                    fpD = ev.EVfp[q];
                    co2D = ev.aEVCO2[q];
                    hsHiD = katalog(ev.EtrNr[q]).fHsHi;
                }
            }
        }
        const double jahrFlaeche = an >= 0.0001 && m > 0 ? m * an / 12.0 : 0.0;
        const auto proJahr = [&](double kWh) { return jahrFlaeche > 0 ? kWh / jahrFlaeche : 0.0; };
        // Opens the next entry with the common period and the dominant carrier's factors; the
        // caller fills in the amounts. Two carriers and three supplements reach index 5, which the
        // arrays must be able to hold.
        const auto zuschlag = [&](const QString& name) -> std::size_t {
            const auto z = std::size_t(++k);
            ev.Etr[z] = name;
            ev.Von[z] = Tag(periodeVon);
            ev.VonDate[z] = periodeVon;
            ev.Bis[z] = Tag(periodeBis);
            ev.BisDate[z] = periodeBis;
            ev.EVMonth[z] = m;
            ev.EVfp[z] = float(fpD);
            ev.aEVCO2[z] = float(co2D);
            return z;
        };
        if (ev.Eleer14H[1] > 0.1f || ev.Eleer14WW[1] > 0.1f || ev.Eleer14K[1] > 0.1f) {
            const std::size_t z = zuschlag(Q("Leerstandszuschlag Wärme"));
            ev.fleer[z] = ev.fleer14[1];
            ev.fleerTW[z] = ev.fleer14TW[1];
            ev.EVerbrauchH[z] = ev.Eleer14H[1];
            ev.EVerbrauchWW[z] = ev.Eleer14WW[1];
            ev.EVerbrauchK[z] = ev.Eleer14K[1];
            ev.EVerbrauchG[z] = ev.Eleer14H[1] + ev.Eleer14WW[1] + ev.Eleer14K[1];
            ev.NoKEVerbrauchH[z] = ev.Eleer14H[1];
            ev.NoKEVerbrauchG[z] = ev.EVerbrauchG[z];
            // The supplement's climate factor is the mean of the carriers' factors, weighted by
            // their vacancy heat; with next to no vacancy heat the first carrier's factor stands
            // in and a division by zero is avoided.
            ev.KlimaF[z] = ev.NoKELeer14H[1] > 0.1f ? ev.Eleer14H[1] / ev.NoKELeer14H[1] : ev.KlimaF[1];
            ev.aEVK[z] = float(proJahr(ev.EVerbrauchG[z]));
            ev.aEVKP[z] = float(ev.aEVK[z] * fpD);
            // Only the overall totals grow: EVKH and EVKWW get nothing from the vacancy, so EVK is
            // then larger than their sum.
            r.EVK += ev.aEVK[z];
            r.EVKP += ev.aEVKP[z];
            r.EVK_Hs = float(r.EVK_Hs + ev.aEVK[z] * hsHiD);
            r.NoKEVK = float(r.NoKEVK + proJahr(ev.NoKEVerbrauchG[z]));
            r.EVCO2 = float(r.EVCO2 + ev.aEVK[z] * co2D * an / 1000);
        }
        if (p.B("VWWDezentral")) {
            const double awwdez = p.F("Awwdez");
            double flaeche = an;
            if (awwdez >= 0.01 && awwdez <= an) {
                flaeche = awwdez;
                MOut(Q("Verbrauch WW dezentral: es wird die beim Verbrauch eingegebene Fläche (%1 m²) für die Berechnung des WW-Verbrauchs angesetzt.")
                         .arg(FormatFloat(awwdez, 1)),
                     moHint);
                if (0.7 * an > awwdez)
                    MOut(Q("Verbrauch WW dezentral: die eingegebene Fläche für den dezentral anfallenden WW-Verbrauch ist relativ klein. Ggf. muss der Verbrauch WW zentral noch gesondert beim Verbrauch eingegeben werden!"),
                         moHint);
            } else {
                MOut(Q("Verbrauch WW dezentral: es wird die gesamte Gebäudenutzfläche An für die Berechnung des WW-Verbrauchs angesetzt."),
                     moHint);
            }
            const std::size_t z = zuschlag(Q("Warmwasserzuschlag"));
            ev.KlimaF[z] = 1;
            ev.EVerbrauchWW[z] = ev.EVerbrauchG[z] = float(flaeche * VerbrauchGesetz::WarmwasserPauschale * m / 12);
            ev.NoKEVerbrauchG[z] = ev.EVerbrauchG[z];
            // Divided by the whole building's area, not by flaeche: 80 of 200 m² give 40% of the
            // flat rate.
            ev.aEVKWW[z] = ev.aEVK[z] = an >= 0.0001 ? float(flaeche * VerbrauchGesetz::WarmwasserPauschale / an) : 0.0f;
            ev.aEVKWWP[z] = ev.aEVKP[z] = float(ev.aEVK[z] * fpD);
            r.EVKWW += ev.aEVKWW[z];
            r.EVK += ev.aEVK[z];
            r.EVKWWP += ev.aEVKWWP[z];
            r.EVKP += ev.aEVKP[z];
            r.NoKEVKWW += ev.aEVKWW[z];
            r.NoKEVK += ev.aEVK[z];
            r.EVK_Hs = float(r.EVK_Hs + ev.aEVKWW[z] * hsHiD);
            r.EVCO2 = float(r.EVCO2 + ev.aEVK[z] * co2D * an / 1000);
        }
        if (p.B("VZuschlagKuehlung")) {
            const double anc = p.F("Anc");
            if (anc < 0.0001)
                Fehler(Q("Die gekühlte Fläche des Gebäudes für die Verbrauchsberechnung wurde nicht angegeben."));
            const double fpStrom = katalog(Strom).fp_Netz, co2Strom = katalog(Strom).Emis_CO2_Netz;
            const std::size_t z = zuschlag(Q("Kühlungszuschlag"));
            // Cooling counts as electric whatever the dominant carrier is, so the factors zuschlag
            // has just set are replaced, which has to happen after the call.
            ev.EVfp[z] = float(fpStrom);
            ev.aEVCO2[z] = float(co2Strom);
            ev.EVerbrauchK[z] = ev.EVerbrauchG[z] = float(anc * VerbrauchGesetz::KuehlungPauschale * m / 12);
            ev.NoKEVerbrauchG[z] = ev.EVerbrauchG[z];
            ev.aEVK[z] = float(proJahr(ev.EVerbrauchG[z]));
            ev.aEVKP[z] = float(ev.aEVK[z] * fpStrom);
            r.EVK += ev.aEVK[z];
            r.EVK_Hs += ev.aEVK[z];
            r.NoKEVK += ev.aEVK[z];
            r.EVKP += ev.aEVKP[z];
            r.EVCO2 = float(r.EVCO2 + ev.aEVK[z] * co2Strom * an / 1000);
            r.bElectricCooling = true;
        }

        // The correction factor consumption/demand of the project, from the master data.
        if (aVar == 0 && (useFaktor || isfp) && r.Qhe > 0 && r.EVK > 0) {
            // Demand is summed over the carriers, with hot water only if the measured consumption
            // contains some, so that both sides of the quotient cover the same uses.
            double bedarf = 0;
            for (std::size_t c = 1; c < std::size_t(TOekoDaten::ETRAnzahl); ++c) {
                bedarf += o.ETRHeizung[c];
                if (r.NoKEVKWW > 0)
                    bedarf += o.ETRWW[c];
            }
            const double verbrauch = (!p.B("UseKlimaEVFaktor") && !isfp) ? r.NoKEVK : r.EVK;
            // Without a demand per carrier the factor would be infinite: it stays 1.
            if (bedarf > 0.001) {
                // 54 kWh per m² on 200 m² against a demand of 13500 kWh give 10800 / 13500 = 0.8.
                // The supplements are already in EVK and NoKEVK, so this has to follow them.
                doc.EVFaktor = float(an * verbrauch / bedarf);
                if (r.Qp > 0.01f && std::fabs(doc.EVFaktor - 1.0) > 0.001) {
                    MOut(Q("Bei der Berechnung der Wirtschaftlichkeit und der Emissionen wird ein Korrekturfaktor Verbrauch/Bedarf = %1 angesetzt.")
                             .arg(FormatFloat(doc.EVFaktor, 3)),
                         moHint);
                    if (doc.EVFaktor < 0.5f || doc.EVFaktor > 2.0f)
                        MOut(Q("Der Angesetzte Korrekturfaktor Verbrauch/Bedarf liegt außerhalb sinnvoller Grenzen und sollte überprüft werden!"),
                             moWarning);
                }
            }
        }
    }

    // Applying the factor to the economics.
    double f = doc.EVFaktor;
    // Variant 0 of an iSFP run takes neither branch: its iSFP_fv must keep the typical factor,
    // because the later variants divide by it.
    if (!isfp) {
        r.iSFP_fv = doc.EVFaktor;
    } else if (aVar >= 1) {
        // The measured factor is moved by the ratio of the typical ones: 0.72 with 0.9 for variant
        // 0 and 0.8 for this variant gives 0.72 / 0.9 · 0.8 = 0.64.
        if (r0.iSFP_fv > 0.000001f)
            f = double(doc.EVFaktor) / r0.iSFP_fv * r.iSFP_fv;
        r.iSFP_fv = float(f);
        MOut(Q("Der Korrekturfaktor Verbrauch/Bedarf für die Variante \"%1\" beträgt %2.").arg(VNameOf(doc, aVar), FormatFloat(f, 3)),
             moHint);
    }
    Skaliere(doc, aVar, f);

    // Comes last because it reads EVK, EVKWW and the cooling amounts of the carrier loop; its
    // primary energy is added to EVKP after the factor has been derived.
    if (!wg)
        StromUndVergleichswerte(doc, aVar, p, u, heute);
}
