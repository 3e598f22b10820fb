/*
 * Turns the last results of the active variant into the bank's confirmation file and leads the
 * user through the export. KfWExport tests the preconditions, asks for a file name and calls
 * KfWConfirmationWriter, which builds the whole document in memory and saves it as its last step.
 * KfWProgramm chooses between the two forms, and that choice steers the root element, the level
 * and the optional blocks. The helpers in the unnamed namespace map codes to the words of the form
 * and format numbers.
 */
#include "exchange/KfWExport.h"

#include "certificate/XmlText.h"
#include "model/PrjTypes.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/xml/XmlWriter.h"
#include "platform/os/Version.h"

#include <QDir>
#include <array>
#include <cmath>
#include <numeric>

const QString KfWNurImModusText = QStringLiteral(
    "Die Exportfunktion für die KfW-Antragsbestätigung steht nur im Berechnungsmodus \"Nachweis "
    "BEG-Effizienzhaus\" zur Verfügung.");
const QString KfWKeineErgebnisseText =
    QStringLiteral("Es liegen noch keine Berechnungsergebnisse für die Online-Bestätigung vor.");
const QString KfWNeubauOhneLCAText =
    QStringLiteral("Die KfW-Antragsbestätigung für einen Neubau ist nur in Verbindung mit einer LCA-Berechnung möglich.");
const QString KfWPruefenText = QStringLiteral(
    "Nach der Übergabe der Daten in die Online-Bestätigung der KfW sind alle Angaben noch mal verantwortlich zu prüfen!");
const QString KfWAusgesetztText = QStringLiteral(
    "Die automatische Übertragung der Daten für die BzA ist von der KfW ab 10.12.2025 ausgesetzt worden. Die Daten "
    "können aus dem Programm oder aus der exportierten XML-Datei entnommen und per Hand in die BzA übertragen werden.");

namespace {

#define Q(text) QStringLiteral(text)

QString Clean(const QString& text) { return QString::fromUtf8(CleanUtf8Text(text)); }

// Leading and trailing blanks and control characters removed.
QString Trimmed(const QString& text)
{
    // Everything up to code 32 counts as blank, so tabs and line breaks go too, while a
    // non-breaking space (160) stays, unlike with QString::trimmed. A text of blanks alone yields
    // an empty string.
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= 32)
        ++b;
    while (e > b && text[e - 1].unicode() <= 32)
        --e;
    return text.mid(b, e - b);
}

QString Num(double value, int decimals) { return FormatFixed(value, decimals); }

// A single-precision value as the double it is, in the general format with up to 15 digits.
QString General(double value)
{
    if (!std::isfinite(value))
        return Q("0");
    return QString::number(value, 'g', 15);
}

// The quotient, or 0 with a warning when the divisor is zero: the bank's portal takes no
// infinite or undefined number.
double Quotient(double a, double b, const QString& divisor)
{
    // The finiteness test is needed because a comparison with NaN is false. Each call warns for
    // itself, so an envelope area of 0 is reported twice for the transmission losses and once more
    // for detailed thermal bridges.
    if (std::fabs(b) < 1e-12 || !std::isfinite(b)) {
        MOut(Q("KfW-Export: %1 ist 0; für den Quotienten wird 0 übergeben.").arg(divisor), moWarning);
        return 0;
    }
    return a / b;
}

TXmlElement Leaf(TXmlElement parent, const QString& name, const QString& text)
{
    TXmlElement e = parent.AddElement(name);
    e.SetText(text);
    return e;
}

// The zone that stands for the building: the first with a static heating system or with a
// ventilation type below 4, else the last.
TKfWZone Representative(const std::vector<TKfWZone>& zones)
{
    // With (StaticSystem, VentilationType) of (0, 5), (0, 2) and (3, 7) the second zone is taken,
    // as its ventilation type is below 4.
    for (const TKfWZone& z : zones)
        if (z.StaticSystem > 0 || z.VentilationType < 4)
            return z;
    // Without zones a default one stands in; its CWMode 0 gives "LEICHT" and its WBZuschlag 0 an
    // empty flat value.
    return zones.empty() ? TKfWZone{} : zones.back();
}

QString ThisVersion() { return ProgramVersion(); }

QString Bauart(int cwMode) { return cwMode == 4 ? Q("NICHT LEICHT") : Q("LEICHT"); }

QString Gebaeudetyp(int type)
{
    static const std::array<const char*, 3> texts = {"FREISTEHEND", "EINSEITIG ANGEBAUT", "ANDERS GEBAUT"};
    // The range test must come before the cast, since a negative type would turn into a huge
    // index.
    return type >= 0 && type < 3 ? QString::fromLatin1(texts[std::size_t(type)]) : QString();
}

QString Gebaeudekategorie(const QString& anzWE)
{
    bool ok = false;
    // toInt accepts the text only as a whole: "3" gives MEHRFAMILIENHAUS, while "3 WE", an empty
    // text, 0 and 1 all end at EINFAMILIENHAUS.
    const int n = Trimmed(anzWE).toInt(&ok);
    if (ok && n == 2)
        return Q("ZWEIFAMILIENHAUS");
    if (ok && n > 2)
        return Q("MEHRFAMILIENHAUS");
    return Q("EINFAMILIENHAUS");
}

QString Heizkreistemperatur(int maxHKTemp)
{
    static const std::array<const char*, 7> texts = {"HEIZKOERPER_55", "FUSSBODEN_WAND_35_28", "HEIZKOERPER_55",
                                                     "HEIZKOERPER_70", "HEIZKOERPER_70", "HEIZKOERPER_55",
                                                     "HEIZKOERPER_55"};
    return maxHKTemp >= 0 && maxHKTemp < 7 ? QString::fromLatin1(texts[std::size_t(maxHKTemp)]) : QString();
}

QString Pauschalerwert(int wbZuschlag)
{
    static const std::array<const char*, 6> texts = {"0.10", "0.05", "0.00", "0.15", "0.05", "0.03"};
    // The code counts from 1, the array from 0: 1 gives "0.10", 3 gives "0.00" and 6 gives "0.03".
    // Code 0, the default of TKfWZone, lies outside and gives an empty text.
    return wbZuschlag >= 1 && wbZuschlag <= 6 ? QString::fromLatin1(texts[std::size_t(wbZuschlag - 1)]) : QString();
}

double Sum(const TfMonthlyValues& months)
{
    // The start value 0.0 makes the running sum a double; with an integer 0 each partial sum would
    // be cut to a whole number.
    return std::accumulate(months.begin(), months.end(), 0.0, [](double s, float v) { return s + double(v); });
}

// Appends the energy block to root. beg must agree with the programme of the root element, because
// it selects the sub-blocks: life-cycle figures for "kfn", renewable shares for "beg". q.R must be
// set.
void Energieeffizienzangaben(TXmlElement root, const TKfWQuellen& q, bool beg, const TKfWZone& zone)
{
    const TPCommonDaten& R = *q.R;
    // Without master data M is the variant itself, and savings measured against it come out as 0.
    const TPCommonDaten& M = q.M ? *q.M : R;
    TXmlElement g = root.AddElementNS(QString(), Q("energieeffizienzangaben"));

    TXmlElement p = g.AddElement(Q("jahresprimaerenergiebedarf"));
    Leaf(p, Q("berechnungsobjekt"), Num(Quotient(R.Qp, R.An, Q("An")), 1));
    Leaf(p, Q("referenzgebaeude"), Num(R.zulQANeubau, 1));

    TXmlElement t = g.AddElement(Q("transmissionswaermeverlust"));
    Leaf(t, Q("berechnungsobjekt"), Num(Quotient(R.Ht, R.AHuelle, Q("Die Hüllfläche (AHuelle)")), 3));
    Leaf(t, Q("referenzgebaeude"), Num(Quotient(R.RefHt, R.AHuelle, Q("Die Hüllfläche (AHuelle)")), 3));

    TXmlElement e = g.AddElement(Q("einsparungen"));
    // A renovation variant is measured against the master data. The master data would save nothing
    // against itself, so it takes the second branch, as a new building does, with a scaled
    // reference building as the yardstick. A variant worse than its yardstick gives negative
    // savings.
    double se, sp, sc;
    if (q.Aenderung && !q.IstStammdaten) {
        se = double(M.Qe) - double(R.Qe);
        sp = double(M.Qp) - double(R.Qp);
        sc = double(M.EmCO) - double(R.EmCO);
    } else {
        // With GEGMode 5, Ref_Qe 20000 and Qe 9000 the saving is 0.55 * 20000 - 9000 = 2000;
        // outside modes 4 to 6 the factor 0.75 would give 6000.
        const double f = q.GEGMode >= 4 && q.GEGMode <= 6 ? 0.55 : 0.75;
        se = f * double(R.Ref_Qe) - double(R.Qe);
        sp = f * double(R.Ref_Qp) - double(R.Qp);
        sc = f * double(R.RefEmCO) - double(R.EmCO);
    }
    Leaf(e, Q("endenergie"), Num(se, 1));
    Leaf(e, Q("primaerenergie"), Num(sp, 1));
    Leaf(e, Q("co2"), Num(sc, 1));

    // The collector data are common to both uses, so the block opens when either yield is above
    // the threshold, and each use is tested again for its own share. A yield of 1200 against a
    // generator output of 4800 gives 0.25.
    if (R.Qsolw > 0.001f || R.Qsolh > 0.001f) {
        TXmlElement s = g.AddElement(Q("solarthermischeanlage"));
        if (R.Qsolw > 0.001f)
            Leaf(s.AddElement(Q("trinkwasserbereitung")), Q("deckungsanteil"),
                 Num(Quotient(R.Qsolw, R.DHW_Procs.outg, Q("Die Erzeugernutzwärme Trinkwasser")), 2));
        if (R.Qsolh > 0.001f)
            Leaf(s.AddElement(Q("heizungsunterstuetzung")), Q("deckungsanteil"),
                 Num(Quotient(R.Qsolh, R.H_Procs.outg, Q("Die Erzeugernutzwärme Heizung")), 2));
        TXmlElement k = s.AddElement(Q("kollektoren"));
        Leaf(k, Q("kollektorenart"), R.SolaranlageFlachkollektor ? Q("FLACHKOLLEKTOREN") : Q("ROEHRENKOLLEKTOREN"));
        Leaf(k, Q("kollektorengroesse"), General(R.Kollektorflaeche_Solaranlage));
        Leaf(s, Q("waermeabgabe"),
             Num(q.Wohngebaeude ? double(R.H_Procs.outg) : Quotient(R.H_Procs.outg, R.An, Q("An")), 0));
        Leaf(s, Q("heizkreistemperatur"), Heizkreistemperatur(R.MaxHKTemp));
    }

    if (!beg) {
        TXmlElement l = g.AddElement(Q("lebenszyklusanalyse"));
        Leaf(l, Q("gwpbun"), General(R.LCADaten.fGWP_Sum));
        Leaf(l, Q("gwpherstellung"), General(double(R.LCADaten.fGWP_A1A3) + double(R.LCADaten.fGWP_Socket)));
        Leaf(l, Q("gwpbetrieb"), General(R.LCADaten.fGWP_B61));
        Leaf(l, Q("nrf"), Num(R.A_NGF_Building, 0));
        Leaf(l, Q("nrfbeheizt"), Num(R.A_NGF, 0));
    }

    TXmlElement w = g.AddElement(Q("waermebrueckenansatz"));
    // The detailed case spreads the bridges' loss over the envelope: 12 over 400 gives 0.030. The
    // flat case takes the code of the representative zone.
    if (R.bDetailedWB)
        Leaf(w, Q("differenzierterwert"), Num(Quotient(R.HTWaermebruecken, R.AHuelle, Q("Die Hüllfläche (AHuelle)")), 3));
    else
        Leaf(w, Q("pauschalerwert"), Pauschalerwert(zone.WBZuschlag));

    const double pv = Sum(R.Qpv_inv), wind = Sum(R.Qwind_inv);
    if (pv > 0.01 || wind > 0.01) {
        TXmlElement a = g.AddElement(Q("anlagenstromerzeugung"));
        if (pv > 0.01) {
            TXmlElement v = a.AddElement(Q("photovoltaikanlage"));
            Leaf(v, Q("jahresertrag"), Num(pv, 0));
            Leaf(v, Q("flaeche"), Num(R.PV_GrossTotalArea, 1));
            Leaf(v, Q("peakleistung"), Num(double(R.PV_TotalNominalPower) / 1000.0, 1));
        }
        if (wind > 0.01)
            Leaf(a.AddElement(Q("windkraftanlage")), Q("jahresertrag"), General(wind));
        Leaf(a, Q("stromspeicherkapazitaet"), Num(R.PV_StorageCapacity, 1));
    }

    if (beg) {
        TXmlElement d = g.AddElement(Q("eedeckungsanteile"));
        // The index points into EEDaten and must fit the element name it is paired with.
        // Deckung_EE decides whether the entry appears, DeckungAnteil_EE is the value it shows.
        const auto entry = [&](const char* name, int index) {
            const TEEDaten& ee = R.EEDaten[std::size_t(index)];
            if (ee.Deckung_EE > 0.01f)
                Leaf(d, QString::fromLatin1(name), Num(ee.DeckungAnteil_EE, 2));
        };
        entry("solarthermie", 0);
        entry("eigenerzeugungstrom", 8);
        entry("umweltwaerme", 2);
        if (R.Anteil_EE_BIO_fest > 0.01f)
            Leaf(d, Q("verfeuerungfesterbiomasse"), Num(R.Anteil_EE_BIO_fest, 2));
        entry("waermerueckgewinnung", 4);
        entry("fernwaerme", 7);
    }

    TXmlElement tech = g.AddElement(Q("anlagentechnik"));
    const auto zeros = [](TXmlElement parent, std::initializer_list<const char*> names) {
        for (const char* n : names)
            Leaf(parent, QString::fromLatin1(n), Q("0"));
    };
    zeros(tech.AddElement(Q("lueftungsanlage")), {"abluftsystem", "waermeuebertrager", "kompaktgeraet", "andere"});
    // Both forms carry brennstoffzellen, but in "kfn" it stands between waermenetz and
    // warmwasserbereitung, so moving it out of the branches would change the element order.
    if (beg) {
        zeros(tech, {"brennstoffzellen"});
    } else {
        zeros(tech.AddElement(Q("waermenetz")), {"primaerenergiefaktor"});
        zeros(tech, {"brennstoffzellen"});
        zeros(tech.AddElement(Q("warmwasserbereitung")), {"zentral", "dezentral"});
    }
    zeros(tech.AddElement(Q("waermepumpe")),
          {"waermepumpeluftelektrischwasser", "waermepumpeerdwaermeelektrischwasser", "waermepumpewasserelektrischwasser",
           "waermepumpesonstigeelektrischwasser", "waermepumpeluft", "waermepumpeandere",
           "waermepumpeautomatisierungsschnittstelle"});
    zeros(tech.AddElement(Q("pufferspeicher")), {"pufferspeichervolumen"});
    zeros(tech, {"edirektheizung", "andereheizung"});
}

}  // namespace

// An LCA turns even a renovation into "kfn". The word is more than a label: it names the root
// element, ends its namespace address and is compared to choose the branches.
QString KfWProgramm(const TKfWQuellen& q) { return q.Aenderung && !q.QNG_LCA ? Q("beg") : Q("kfn"); }

QString KfWEffizienzhausniveau(const TKfWQuellen& q)
{
    if (KfWProgramm(q) == Q("kfn"))
        return Q("KF_WG");
    const TPCommonDaten& R = *q.R;
    // Remains when no test below passes or a reference is 0.
    QString level = Q("Denkmal");
    // A zero reference would give an infinite or undefined quotient: the tests with it fail,
    // so no level is claimed that the figures do not show.
    const bool pOk = std::fabs(R.zulQp) > 1e-12f;
    const bool hOk = std::fabs(R.RefHt) > 1e-12f;
    if (!pOk)
        MOut(Q("KfW-Export: Der zulässige Primärenergiebedarf (zulQp) ist 0; das Effizienzhaus-Niveau wird nicht bestimmt."),
             moWarning);
    if (!hOk)
        MOut(Q("KfW-Export: Der Transmissionswärmeverlust des Referenzgebäudes (RefHt) ist 0; das Effizienzhaus-Niveau "
               "wird nicht bestimmt."),
             moWarning);
    if (pOk && hOk) {
        const double p = double(R.Qp) / double(R.zulQp);
        const double h = double(R.Ht) / double(R.RefHt);
        // The tests run from loose to strict and each overwrites the level, so their order matters
        // and the last one passed wins. With p = 0.50 and h = 0.65 the first three pass and the
        // fourth fails, leaving EH_55. The extra 0.0001 lets a ratio pass that rounding has pushed
        // just over the limit.
        if (p <= 0.8501 && h <= 1.0001)
            level = Q("EH_85");
        if (p <= 0.7001 && h <= 0.8501)
            level = Q("EH_70");
        if (p <= 0.5501 && h <= 0.7001)
            level = Q("EH_55");
        if (p <= 0.4001 && h <= 0.5501)
            level = Q("EH_40");
    }
    // The suffix goes on whatever level was found, such as EH_55_EE. The bound just under 1
    // absorbs float rounding.
    if (R.ErfuellungEE > 0.999999f && R.EEDaten[4].Used_EE)
        level += Q("_EE");
    return level;
}

// q.R must not be null; KfWExport tests that before, a direct caller has to do it. The file is
// first touched by SaveToFile, so an error while building leaves an existing one as it was.
void KfWConfirmationWriter(const TKfWQuellen& q, const QString& fileName)
{
    const TPCommonDaten& R = *q.R;
    const QString programm = KfWProgramm(q);
    const bool beg = programm == Q("beg");
    const TKfWZone zone = Representative(q.Zonen);
    QString host = q.Bankadresse.isEmpty() ? Settings().String(eixKfWAdresse) : q.Bankadresse;
    // The path appended below starts with a slash, so one left at the end would double it and
    // yield a different namespace.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);

    TXmlWriter doc;
    TXmlElement root = doc.CreateRoot(programm, host + Q("/bestaetigungkreditantrag/external/") + programm, programm);

    if (!beg) {
        TXmlElement v = root.AddElementNS(QString(), Q("verwendungszweckundzertifizierung"));
        Leaf(v, Q("verwendungszweckkosten"), Q("999"));
        Leaf(v, Q("nachhaltigkeitzertifiziert"), Q("false"));
        Leaf(v, Q("qualitaetssiegel"), Q("QNG_PLUS"));
    }

    TXmlElement b = root.AddElementNS(QString(), Q("basisangaben"));
    Leaf(b, Q("berechnungsart"), Q("DIN18599"));
    Leaf(b, Q("softwareprodukt"), Q("QIV Trivelmoranda ") + (q.Softwareversion.isEmpty() ? ThisVersion() : q.Softwareversion));
    Leaf(b, Q("bauart"), Bauart(zone.CWMode));
    Leaf(b, Q("gebauedetyp"), Gebaeudetyp(q.GEGGebaeudeType));
    Leaf(b, Q("gebaeudevolumen"), Num(R.VolBrut, 1));
    Leaf(b, Q("umfassungsflaeche"), Num(R.AHuelle, 1));
    Leaf(b, Q("gebaeudenutzflaeche"), Num(R.An, 1));
    Leaf(b, Q("fensterflaeche"), Num(R.Af, 1));
    Leaf(b, Q("aussentuerflaeche"), Num(R.ADoor, 1));

    TXmlElement a = root.AddElementNS(QString(), Q("antragstellerangaben"));
    const QString anrede = q.BHAnrede.toUpper();
    // FRAU is tested first, so "Herr und Frau" becomes FRAU. "Herrn" counts as HERR, and a
    // salutation with neither word leaves the element out.
    if (anrede.contains(Q("FRAU")))
        Leaf(a, Q("anrede"), Q("FRAU"));
    else if (anrede.contains(Q("HERR")))
        Leaf(a, Q("anrede"), Q("HERR"));
    TXmlElement person = a.AddElement(Q("personendaten"));
    Leaf(person, Q("vorname"), Clean(q.BHVorname));
    Leaf(person, Q("name"), Clean(q.BHName));

    TXmlElement o = root.AddElementNS(QString(), Q("investitionsobjekt"));
    Leaf(o, Q("strasseundhausnummer"), Clean(Trimmed(q.Strasse)));
    Leaf(o, Q("plz"), Clean(Trimmed(q.PLZ)));
    Leaf(o, Q("ort"), Clean(Trimmed(q.Ort)));
    if (beg) {
        Leaf(o, Q("investitionsvorhaben"), Q("SANIERUNG_WOHNGEBAEUDE"));
    } else {
        Leaf(o, Q("gebaeudekategorie"), Gebaeudekategorie(q.AnzWE));
        Leaf(o, Q("investitionsvorhaben"), Q("NEUBAU"));
    }
    TXmlElement we = o.AddElement(Q("wohneinheiten"));
    Leaf(we, Q("gesamtanzahlwohneinheiten"), Clean(Trimmed(q.AnzWE)));
    Leaf(we, Q("foerderfaehigewohneinheiten"), Clean(Trimmed(q.AnzWE)));
    Leaf(we, Q("foerderfaehigewohnflaeche"), Num(R.Awohn, 0));

    root.AddElementNS(QString(), Q("effizienzhausniveau")).SetText(KfWEffizienzhausniveau(q));
    Energieeffizienzangaben(root, q, beg, zone);

    doc.SaveToFile(fileName);
}

QString KfWExport(const TKfWQuellen& q, const QString& meinPath, const std::function<void(const QString&)>& openPortal)
{
    if (q.Modus != modeKfW) {
        ShowError(KfWNurImModusText);
        return {};
    }
    // The null test must stand first, as the others read through R. The test of An also keeps the
    // writer's quotients per area from meeting a zero divisor.
    if (!q.R || q.R->An < 0.01f || q.R->Qh < 0.01f || q.R->Qp < 0.01f) {
        ShowError(KfWKeineErgebnisseText);
        return {};
    }
    // A new building passes with an LCA or with QNGModus 3 and is then written as "kfn"; a
    // renovation is never stopped here.
    if (!q.Aenderung && !q.QNG_LCA && q.QNGModus != 3) {
        ShowError(KfWNeubauOhneLCAText);
        return {};
    }
    TFileRequest request;
    request.caption = Q("Daten für KfW-Online-Bestätigung als XML-Datei exportieren");
    request.filter = Q("XML-Export (*.xml)|*.xml");
    request.folder = meinPath;
    request.defaultSuffix = Q("xml");
    QString fileName;
    if (!Prompt().SaveFileName(request, fileName) || fileName.isEmpty())
        return {};
    KfWConfirmationWriter(q, fileName);
    // Reached only once the file is saved, since an exception from the writer skips the hints and
    // the question.
    ShowHint(KfWPruefenText, Q("Wichtig"));
    ShowHint(KfWAusgesetztText, Q("Hinweis"));
    const QString question = Q("Die Daten für die KfW-Online-Bestätigung sind in der Datei\r\n") +
                             QDir::toNativeSeparators(fileName) +
                             Q("\r\ngespeichert. Soll die KfW-Seite für die Online-Bestätigung geöffnet werden?");
    // An empty openPortal is allowed; the question is then still asked but nothing opens. Whatever
    // the answer, the file name is returned.
    if (AskYesNo(question, Q("Bestätigung"), mrNo) == mrYes && openPortal)
        openPortal(Settings().String(eixKfWPortal));
    return fileName;
}
