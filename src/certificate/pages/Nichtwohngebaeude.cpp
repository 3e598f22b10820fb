// The non-residential certificate form dated "16.10.2023": five pages, the annex when a table
// overflows, and the two notice pages of a building that must display its certificate.

#include "certificate/pages/Energieausweis.h"
#include "certificate/pages/Formtext.h"
#include "certificate/pages/Formularrahmen.h"

#include "platform/os/DateTime.h"

#include <QDate>

#include <algorithm>
#include <cmath>

// Where the comparison values of the usage categories are published (footnote 2 of the
// consumption pages): the announcement of 15 April 2021, BAnz AT 03.05.2021 B1.
const char* const ComparisonValuesAddress = "www.bundesanzeiger.de";

namespace {

// The literals carry umlauts, "²" and "§" as UTF-8, so they have to be decoded explicitly; the
// source file must stay saved in that encoding or the printed text changes.
QString Q(const char* text) { return QString::fromUtf8(text); }

// Rounding of the form: halves to the even neighbour.
long long RoundEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

// Pins a pointer position to the scale, counted in tenths of a millimetre from its left end: 1450
// becomes 1300 and a negative position becomes 0, so a value off the scale still shows at its
// edge.
int Clamp1300(long long p) { return int(std::clamp<long long>(p, 0, 1300)); }

// Run decides which pages exist, Seite opens each one and calls back into Inhalt for its body. The
// pages are not independent: page 2 decides through m_annex whether the annex is needed, and page
// 3 sets the hot-water and cooling flags that the consumption notice reads. They therefore have to
// be drawn in ascending order on one object.
class TNichtwohnFormular3 : public TFormularRahmen {
public:
    // The braces fill TFormularart in the order of its fields, so moving a field there silently
    // changes what is passed here. The 3 makes ed3() true for the shared parts.
    TNichtwohnFormular3(TCertificateRun& run, TCertificatePageData& d)
        : TFormularRahmen(run, d, {"NWG", "für Nichtwohngebäude", 3, Q("16.10.2023"), true})
    {
    }

    // Draws the whole certificate once, in page order. The annex flag and the two flags for
    // included hot water and cooling are not reset here, so a second run needs a new object.
    void Run()
    {
        // Must come first: it loads the form text and the issue date, which the pages take from
        // m_text and m_issue.
        Beginne(TFormTextFile::NonResidential3);
        for (int n = 1; n <= 5; ++n)
            page(n);
        // Can be decided only after page 2 has run, because the overflow of its tables sets
        // m_annex. Free explanations that are more than blanks also call for the annex, even when
        // no table overflows.
        if (m_annex || !d.EAWEEText.trimmed().isEmpty())
            page(6);
        // Either condition alone is enough. The inner tests are independent, so a certificate of
        // both kinds gets both notice pages, and one of a single kind gets just its own.
        if (d.Anlass == 5 || d.AushangpflichtNWG) {
            if (d.IsDemandCertificate())
                page(7);
            if (d.IsConsumptionCertificate())
                page(8);
        }
    }

private:
    // Sizes are in hundredths of a millimetre. Page 2 is 270 mm high instead of 265 because its
    // footnotes run down to 266.4 mm and would otherwise fall off the page.
    void page(int n) { Seite(n, 17500, n == 2 ? 27000 : 26500); }

    // Called back by Seite for the body of page n. The numbers must match those Run passes to
    // page(); 8 is the one that reaches the default branch.
    void Inhalt(int n) override
    {
        switch (n) {
        case 1: page1(); break;
        case 2: page2(); break;
        case 3: page3(); break;
        case 4: page4(); break;
        case 5: page5(); break;
        case 6: annex(); break;
        case 7: demandNotice(); break;
        default: consumptionNotice(); break;
        }
    }

    // --- Carrier lists and building section ------------------------------------------------
    // DrawNonResidential3BuildingSection: kind 1 on page 1, 6 and 7 on the notice pages.
    void buildingSection(int kind)
    {
        // Only 1 makes a difference; 6 and 7 give the same short section.
        const bool full = kind == 1;
        GebaeudeFlaechen(544, 1332, full);
        // The rules are set by hand to enclose the rows that Gebaeudezeilen writes below, so a row
        // and its rules must be moved together. The photo column begins at 132.9 mm, which is why
        // some rules stop there and others run on to 169.1 mm.
        if (full) {
            m_page.DrawRule(55.1, 42, 55.1, 132.6);
            m_page.DrawRule(132.9, 42, 132.9, 85.5);
            m_page.DrawRule(83, 120, 83, 124.5);
            m_page.DrawRule(110, 94.5, 110, 103);
            Rules({72.25, 81}, 1, 132.9);
            Rules({85.5, 90, 94.5, 103, 111.5, 120, 124.5}, 1, 169.1);
        } else {
            m_page.DrawRule(55, 42, 55, 106.6);
            m_page.DrawRule(132.9, 42, 132.9, 72.5);
            m_page.DrawRule(110, 98.5, 110, 106.6);
            Rules({68}, 1, 132.9);
            Rules({72.5, 77, 81.5, 90, 98.5}, 1, 169.1);
        }
        Rules({42}, 1, 169.1);
        Rules({50.5, 59, 63.5}, 1, 132.9);

        TGebaeudezeilen zeilen;
        zeilen.Wohngebaeude = false;
        zeilen.Voll = full;
        // On the notice pages the shift is taken off the two positions given before it: renewables
        // land at 113 - 13 = 100 mm, below the rule at 98.5, and ventilation at 96 - 13 = 83 mm,
        // below the rule at 81.5. Cooling follows 8.5 mm lower, at 91.5 mm. So ventilation and
        // cooling stand above renewables there, the reverse of page 1.
        zeilen.Versatz = full ? 0 : 13;
        zeilen.ErneuerbarY = full ? 96 : 113;
        zeilen.LueftungY = full ? 104.5 : 96;
        zeilen.Marken = full ? TGebaeudezeilen::MarkeAmText : TGebaeudezeilen::KeineMarken;
        zeilen.FotoLinks = 132.9;
        zeilen.FotoGeradeRunden = true;
        Gebaeudezeilen(zeilen);
    }

    // --- Page 1 -------------------------------------------------------------------------------
    void page1()
    {
        buildingSection(1);
        Hinweisabschnitte();
        const QString notes[] = {
            Q("Datum des angewendeten GEG, gegebenenfalls des angewendeten Änderungsgesetzes zum GEG"),
            Q("nur im Fall des §79 Absatz 2 Satz 2 GEG einzutragen"),
            Q("Mehrfachangaben möglich"),
            Q("bei Wärmenetzen Baujahr der Übergabestation"),
            Q("Nettogrundfläche ist im Sinne des ") + d.LawVersionShort + Q(" ausschließlich der beheizte/gekühlte Teil der Nettogrundfläche"),
            Q("Klimaanlagen oder kombinierte Lüftungs- und Klimaanlagen im Sinne des §74 GEG"),
        };
        // Positions go with the notes by index, 3.3 mm apart, and the footnote number is the index
        // plus one. A further note needs an entry in both arrays and a higher loop bound.
        const double ys[] = {242.5, 245.8, 249.1, 252.4, 255.7, 259};
        for (int i = 0; i < 6; ++i)
            Footnote(QString::number(i + 1), 1.9, 3, ys[i], notes[i]);
        Seite1Erhebung(2, 6, 8, 155.9, 155.6, 169.8, 169.5);
    }

    // --- Scales -------------------------------------------------------------------------------
    // The tick labels of a scale ending at M: the step is a tenth of the end, labels while they
    // stay below 95 % of it.
    void scaleLabels(long long M, double y)
    {
        // The callers round M to a multiple of ten, so this division leaves no remainder. For M =
        // 440 the labels are 44, 88 and so on up to 396; the next, 440, is not below 0.95 * 440 =
        // 418 and is written separately as the end label. The test for a positive step matters for
        // an M from 1 to 9, where a step of 0 would keep the loop running for ever.
        const long long step = M / 10;
        for (long long j = 1; step > 0 && double(j * step) < 0.95 * double(M); ++j)
            T(QString::number(j * step), ValueFont, 20 + 127.0 * double(j * step) / double(M), y);
        T(QStringLiteral("0"), ValueFont, 20, y);
        T(QString::number(M), ValueFont, 147, y);
    }

    // Page 2 marks the ventilation head with "³" in the text, the annex with the footnote mark "2".
    void carrierHeads(double dy, bool annex)
    {
        // The title does not follow dy: in the annex it stands at 99 mm, whereas the column heads
        // move up by 18 mm from their page 2 places.
        T(Q("Jährlicher Endenergiebedarf in kWh/(m²a) für"), BodyFont, 75, annex ? 99 : 118);
        T(Q("Energieträger"), BodyFont, 9, 123 + dy);
        T(Q("Heizung"), BodyFont, 39.5, 123 + dy);
        T(Q("Warmwasser"), BodyFont, 59, 123 + dy);
        if (annex)
            T(Q("Lüftung"), BodyFont, 107, 123 + dy, 0, false, QStringLiteral("2"));
        else
            T(Q("Lüftung³"), BodyFont, 107, 123 + dy);
        T(Q("Eingebaute"), BodyFont, 83, 121.7 + dy);
        T(Q("Beleuchtung"), BodyFont, 82.3, 124.3 + dy);
        T(Q("Kühlung einschl."), BodyFont, 124.5, 121.7 + dy);
        T(Q("Befeuchtung"), BodyFont, 126, 124.3 + dy);
        T(Q("Gebäude"), BodyBoldFont, 152, 121.7 + dy);
        T(Q("insgesamt"), BodyBoldFont, 151.3, 124.3 + dy);
    }
    // The renewable entries that are listed: not covered by a flat-rate option, used, with a share.
    QList<const TEEDaten*> renewableRows() const
    {
        // The list keeps the order of the results, and page 2 and the annex both build it here.
        // That lets page 2 print entries 0 and 1 and the annex carry on at 2 with no gap or
        // repeat. The flat-rate flag belongs to the building, so when it is set the list is empty.
        // The pointers refer into the results and hold only while EEDaten is unchanged.
        QList<const TEEDaten*> rows;
        for (const TEEDaten& e : r().EEDaten)
            if (!r().b65EEPauschal && e.Used && e.DeckungAnteil_EE > 0.00001f)
                rows << &e;
        return rows;
    }
    // Takes a fraction, not a percentage: 0.65 is printed as 65 with one decimal.
    static QString Percent(double share) { return FormatF(100.0 * share, 1) + Q(" %"); }

    // --- Page 2 -------------------------------------------------------------------------------
    void page2()
    {
        // Fills go first, as later drawing covers earlier drawing; the outlines, rules and texts
        // of the section have to end up on top. Whole-number coordinates of boxes and sections are
        // tenths of a millimetre, those of rules and texts are millimetres, so 1400 here belongs
        // with the outline at 140.1.
        m_page.RoundBox(5, 1400, 1695, 1540, FormFill, FormFill);
        m_page.FillBox(5, 1100, 1695, 1165, FormFill);
        m_page.DrawOutlineLine(1, 140.5, 169, 140.5);
        m_page.GreyField(1250, 1403, 1691, 1537);
        m_page.DrawFormSection(5, 350, 1695, 1540, Q("Primärenergiebedarf"));
        T(Q("Endenergiebedarf"), HeadingFont, 3, 112.2);
        m_page.DrawOutlineLine(1, 110.1, 169, 110.1);
        m_page.DrawOutlineLine(1, 140.1, 169, 140.1);
        Rules({146.9, 128, 132, 136}, 1, 169.1);
        Columns({33}, 117.1, 136);
        Columns({55, 77, 102, 121, 146}, 121, 136);
        m_page.DrawFormSection(865, 1570, 1695, 1980, Q("Gebäudezonen"), ValueFont);
        // Seven rules 4 mm apart from 168.5 to 192.5 mm bound the six zone rows, whose texts start
        // 1 mm below their upper rule.
        for (double y = 168.5; y <= 192.5 + 1e-9; y += 4)
            m_page.DrawRule(87.2, y, 169.1, y);
        Columns({93, 137, 154}, 164.1, 192.5);
        m_page.DrawFormSection(865, 2010, 1695, 2380, Q("Erläuterungen zum Berechnungsverfahren"), ValueFont);
        m_page.DrawJustifiedFormText(m_text, 9, 16, BodyFont, 89, 163, 210.7, BodyBoldFont);
        T(Q("Endenergiebedarf Wärme"), ValueFont, 3, 142.2);
        T(Q("Endenergiebedarf Strom"), ValueFont, 3, 148.6);
        T(Q("[Pflichtangabe in Immobilienanzeigen]"), LineFont, 50, 142.6);
        T(Q("[Pflichtangabe in Immobilienanzeigen]"), LineFont, 50, 148);
        const bool demand = d.IsDemandCertificate();
        // When the certificate also covers consumption, the emissions per area are divided by
        // EVFaktor; otherwise the factor is 1. The tests for area and for f above 0 keep both
        // divisions from dividing by zero, and 0 is drawn instead.
        const double f = d.IsConsumptionCertificate() ? d.EVFaktor : 1;
        m_page.DrawGreenhouseGasEmissions(44, demand && area() && f > 0 ? r().EmCO / r().An / f : 0);
        T(Q("Anforderungen gemäß GEG"), BodyBoldFont, 3, 90, csfUnderline);
        T(QStringLiteral("2"), FootnoteFont, 36.2, 89.2);
        T(Q("Primärenergiebedarf"), BodyFont, 3, 93.2, csfUnderline);
        T(Q("Mittlere Wärmedurchgangskoeffizienten"), BodyFont, 3, 101.1, csfUnderline);
        T(Q("Sommerlicher Wärmeschutz (bei Neubau)"), BodyFont, 3, 104.8, csfUnderline);
        T(Q("Für Energiebedarfsberechnungen verwendetes Verfahren"), BodyBoldFont, 88, 90, csfUnderline);
        // The four procedure boxes are drawn empty here for every certificate. The crosses are set
        // further down, in the demand branch, and repeat these coordinates, so both places must be
        // changed together.
        Box(Q("Verfahren nach § 21 GEG"), 90.8, 93.7, false);
        Box(Q("Verfahren nach § 32 GEG (\"Ein-Zonen-Modell\")"), 90.8, 97.4, false);
        Box(Q("Vereinfachungen nach § 50 Absatz 4 GEG"), 90.8, 101.1, false);
        Box(Q("Vereinfachungen nach § 21 Absatz 2 Satz 2 GEG"), 90.8, 104.8, false);
        carrierHeads(0, false);
        T(Q("Nr."), BodyFont, 88.2, 165.5);
        T(Q("Zone"), BodyFont, 95, 165.5);
        T(Q("Fläche [m²]"), BodyFont, 139, 165.5);
        T(Q("Anteil [%]"), BodyFont, 156, 165.5);
        // Draws the block with its labels and footnotes before the values are known; the entries
        // are written over it below.
        renewableFrame();
        m_page.DrawPngImage(Q("BMP/skala1.png"), 1330, 150, 200, 610, Qt::white);

        bool moreCarriers = false, moreZones = false;
        // Both count the listed renewable entries, including those that no longer fit, and decide
        // the box for further entries at the end. The branches exclude each other, so at most one
        // of them leaves 0.
        int t = 0, u = 0;
        // Guards each division by the net floor area r().An on this page. Without a demand
        // certificate or without an area the form is still printed, with its value fields left
        // blank.
        const bool values = demand && area();
        if (values && d.Modus == modeGEG) {
            T(Q("Ist-Wert  %1 kWh/(m²a)").arg(FormatN(r().Qp / r().An, 1)), BodyFont, 3, 97.4);
            T(Q("Anforderungswert  %1 kWh/(m²a)").arg(FormatN(r().zulQA, 1)), BodyFont, 40, 97.4);
            Box(Q("eingehalten"), 60, 101.1, d.MeanUMet);
            Box(Q("eingehalten"), 60, 104.8, d.CheckSoWS);
        } else {
            // Outside modeGEG the same labels are printed with gaps where the numbers would stand,
            // and the two boxes stay uncrossed even if the data has the checks as met.
            T(Q("Ist-Wert           kWh/(m²a)"), BodyFont, 3, 97.4);
            T(Q("Anforderungswert            kWh/(m²a)"), BodyFont, 40, 97.4);
            Box(Q("eingehalten"), 60, 101.1, false);
            Box(Q("eingehalten"), 60, 104.8, false);
        }
        if (demand) {
            // The scale ends at three times the requirement for the old building, rounded to a
            // multiple of ten, which puts that mark about a third of the way along. For 148: 44.4
            // rounds to 44, M is 440, and the mark lies at 1300 / 440 * 148, rounded to 437 tenths
            // of a millimetre.
            const long long M = RoundEven(3.0 * r().zulQAAltbau / 10) * 10;
            if (values && M > 0) {
                scaleLabels(M, 67.1);
                comparisonMark(RoundEven(1300.0 / double(M) * r().zulQANeubau), 197, 740, 21.5, 80.2, true,
                               Q("Neubau (Vergleichswert)"));
                comparisonMark(RoundEven(1300.0 / double(M) * r().zulQAAltbau), 197, 740, 21.5, 80.2, false,
                               Q("modernisierter Altbau (Vergleichswert)"));
                const double qp = r().Qp / r().An;
                // Just the position is clamped; the value handed over for the label stays the real
                // one, even beyond the end of the scale.
                m_page.DrawScaleMarker(Clamp1300(RoundEven(1300.0 / double(M) * qp)), 610, Q("Primärenergiebedarf"), qp, true);
            }
            if (values) {
                // The monthly credit in Qpv_GEG counts only if the results were worked out by
                // month; otherwise pv stays 0.
                double pv = 0;
                if (r().bRegEnergyMonthly)
                    for (float m : r().Qpv_GEG)
                        pv += m;
                // The credit is taken off the electricity figure, and the heat figure is the
                // remainder of Qe after that reduced electricity. With Qe = 100, Qbstrom = 30 and
                // pv = 10 the lines show 80 and 20, each per square metre, which still add up to
                // Qe. Neither line can go below 0.
                T(FormatN(std::max(0.0, (r().Qe - r().Qbstrom + pv) / r().An), 1) + Q(" kWh/(m²a)"), ValueFont, 166, 142.2, csfRight);
                T(FormatN(std::max(0.0, (r().Qbstrom - pv) / r().An), 1) + Q(" kWh/(m²a)"), ValueFont, 166, 148.6, csfRight);
                const QList<TTraegerzeile> rows = Traegerzeilen();
                for (int k = 0; k < rows.size(); ++k) {
                    // The table has room for two carriers, at 129 and 133 mm. A third one crosses
                    // the box for further entries and makes Run add the annex.
                    if (k < 2)
                        Traegerzeile(rows[k], 129 + 4 * k);
                    else if (k <= 13)
                        moreCarriers = m_annex = true;
                }
            }
            // Counts conditioned zones only, so the printed rows have no gaps. The annex repeats
            // the same count to find where to go on; a change to the skipping rule must be made in
            // both loops.
            int z = 0;
            for (const TCertificateZone& zone : d.Zones) {
                if (zone.Unconditioned)
                    continue;
                if (z < 6)
                    Zonenzeile(zone, z, 88.7, 95, 169.5 + 4 * z);
                else if (z <= 19)
                    moreZones = m_annex = true;
                ++z;
            }
            const QList<const TEEDaten*> ee = renewableRows();
            double sum = 0;
            // The upper table is filled only in modeGEG with the 65 % rule required, the lower one
            // whenever the rule is not required. If it is required in another mode, both tables
            // stay empty.
            if (d.Modus == modeGEG && r().b65EERequired) {
                for (const TEEDaten* e : ee) {
                    if (t < 2) {
                        const double y = 218 + 4 * t;
                        T(e->Name_EE, SmallFont, 3.5, y);
                        T(Percent(e->DeckungAnteil), SmallFont, 57, y, csfRight);
                        T(Percent(e->DeckungAnteil_EE), SmallFont, 69, y, csfRight);
                        T(Percent(e->DeckungAnteil_EE), SmallFont, 81, y, csfRight);
                    } else {
                        m_annex = true;
                    }
                    ++t;
                    // Added for each entry, also for those that move to the annex, so the sum on
                    // this page covers both lists. Two entries of 0.3 here and one of 0.1 in the
                    // annex give a sum of 70 %.
                    sum += e->DeckungAnteil_EE;
                }
                if (sum > 0.0001)
                    T(Percent(sum), SmallBoldFont, 81, 226, csfRight);
            } else if (!r().b65EERequired) {
                for (const TEEDaten* e : ee) {
                    if (u < 2) {
                        const double y = 239 + 4 * u;
                        T(e->Name_EE, SmallFont, 3.5, y);
                        T(Percent(e->DeckungAnteil_EE), SmallFont, 81, y, csfRight);
                    } else {
                        m_annex = true;
                    }
                    ++u;
                    sum += e->DeckungAnteil_EE;
                }
                if (sum > 0.0001)
                    T(Percent(sum), SmallBoldFont, 81, 247, csfRight);
            }
            // Exactly one of the first two boxes is crossed for a demand certificate: § 32 if the
            // simplified method is set and the mode is one of these two, § 21 in any other case.
            // The next two crosses are independent of this choice.
            if ((d.Modus == modeGEG || d.Modus == modeExistingBuilding) && d.NWGVereinfacht)
                m_page.DrawCheckCross(90.8, 97.4, 2.6);
            else
                m_page.DrawCheckCross(90.8, 93.7, 2.6);
            if (d.DENAMode == QLatin1String("2"))
                m_page.DrawCheckCross(90.8, 101.1, 2.6);
            if (d.VereinfachungNWG214)
                m_page.DrawCheckCross(90.8, 104.8, 2.6);
        }
        // These boxes are drawn last because their state is known only once the carriers, zones
        // and renewable entries have been gone through.
        Box(Q("weitere Einträge in Anlage"), 6, 137, moreCarriers);
        Box(Q("weitere Einträge in Anlage"), 91, 194.5, moreZones);
        Box(Q("weitere Einträge und Erläuterungen in der Anlage"), 6, 252, t > 2 || u > 2, BodyBoldFont);
    }

    // A comparison value's mark under the scale and its two texts, right of the mark for the
    // new-building value's left-aligned side and left of it otherwise.
    void comparisonMark(long long p, int pngOffset, int pngTop, double textOffset, double textY, bool rightAligned,
                        const QString& second)
    {
        // p and pngOffset are tenths of a millimetre. The offset depends on the scale used by the
        // caller: page 2 passes 197 and the demand notice 182.
        m_page.DrawPngImage(Q("BMP/PO4.png"), 36, 55, int(p) + pngOffset, pngTop, Qt::white);
        // Converts p to millimetres for the text: 437 with an offset of 21.5 gives 65.2 mm. With
        // csfRight the text ends at x and runs to the left of it, otherwise it starts there. The
        // new-building value is passed with csfRight and the old-building value without, which
        // keeps the two captions apart when the first is the lower one.
        const double x = double(p) / 10 + textOffset;
        const int flags = rightAligned ? csfRight : 0;
        T(Q("Anforderungswert GEG"), LineFont, x, textY, flags);
        T(second, LineFont, x, textY + 3.5, flags);
    }


    // The entries that page2 writes at fixed heights have to fit the lines of this block, so the
    // shift of 16 mm cannot be changed alone. The block's marks count from 6 and must agree with
    // notes 6 to 11 listed here.
    void renewableFrame()
    {
        m_page.DrawFormSection(5, 1570, 835, 2550, Q("Angaben zur Nutzung erneuerbarer Energien"), ValueFont);
        EERegelBlock(16, 6, BodyFont);
        const std::tuple<const char*, double, double, double, const char*> notes[] = {
            {"1", 1.9, 3, 256.5, "siehe Fußnote 1 auf Seite 1 des Energieausweises"},
            {"2", 1.9, 3, 259.8, "nur bei Neubau sowie bei Modernisierung im Fall des § 80 Absatz 2 GEG"},
            {"3", 1.9, 3, 263.1, "nur Hilfsenergiebedarf"},
            {"4", 1.9, 3, 266.4, "Mehrfachnennungen möglich"},
            {"5", 88.4, 89.5, 240, "EFH: Einfamilienhaus, MFH:Mehrfamilienhaus"},
            {"6", 88.4, 89.5, 243.3, "Anteil der Einzelanlage an der Wärmebereitstellung aller Anlagen"},
            {"7", 88.4, 89.5, 246.6, "Anteil EE an der Wärmebereitstellung der Einzelanlage/aller Anlagen"},
            {"8", 88.4, 89.5, 249.9, "nur bei einem gemeinsamen Nachweis mit mehreren Anlagen"},
            {"9", 88.4, 89.5, 253.2, "Summe einschließlich gebenenfalls weiterer Einträge in der Anlage"},
            {"10", 88, 89.5, 256.5, "Anlage, die vor dem 1. Januar 2024 zum Zweck der Inbetriebnahme in"},
            {"11", 88, 89.5, 266.4, "Anteil EE an der Wärmebereitstellung oder dem Wärme-/Kälteenergiebedarf"},
        };
        for (const auto& [mark, mx, tx, y, text] : notes)
            Footnote(Q(mark), mx, tx, y, Q(text));
        // Note 10 is too long for one line and continues here at 259.8 and 263.1 mm without a
        // mark. That is why note 11 starts only at 266.4 mm.
        m_page.DrawFormText(Q("einem Gebäude eingebaut oder aufgestellt worden sind oder einer"), BodyFont, QRectF(89.5, 259.8, 163, 10));
        m_page.DrawFormText(Q("Übergangsregelung unterfallen, gemäß Berechnung im Einzelfall"), BodyFont, QRectF(89.5, 263.1, 163, 10));
    }

    // --- Page 3 -------------------------------------------------------------------------------
    void consumptionScale(double comparison, double value, int top, double labelY, int markTop, double textY, const QString& forWhat,
                          const QString& caption)
    {
        // The scale ends at twice the comparison value, so that value's mark sits near the middle.
        // For 87: 17.4 rounds to 17, M is 170, and the mark is at 1300 / 170 * 87, rounded to 665,
        // plus 182.
        const long long M = RoundEven(2.0 * comparison / 10) * 10;
        // A comparison value of 0, or one as small as 2.5 (0.5 rounds to the even 0), gives no
        // scale. The labels, the comparison mark and the pointer are then left out, while the
        // coloured strip drawn by page3 remains.
        if (M <= 0)
            return;
        scaleLabels(M, labelY);
        m_page.DrawPngImage(Q("BMP/PO4.png"), 36, 55, int(RoundEven(1300.0 / double(M) * comparison)) + 182, markTop, Qt::white);
        const double x = double(RoundEven(130.0 / double(M) * comparison)) + 22.5;
        T(Q("Vergleichswert dieser Gebäudekategorie"), LineFont, x, textY);
        T(forWhat, LineFont, x, textY + 3.5);
        m_page.DrawAdvertScaleMarker(Clamp1300(RoundEven(1300.0 / double(M) * value)), top, caption, value);
    }

    // DrawHeatConsumptionRow



    void electricityUses(double labelY, double boxY, bool tick)
    {
        // tick switches the crosses off as a whole: page 3 is also printed for a pure demand
        // certificate and then shows the boxes empty, whatever the flags say. The notice page
        // passes true, since Run draws it only for a consumption certificate.
        T(Q("Der Wert enthält den Stromverbrauch für"), LineBoldFont, 3, labelY);
        const std::tuple<const char*, double, bool> uses[] = {
            {"Zusatzheizung", 6.2, d.VStromH}, {"Warmwasser", 38, d.VStromWW}, {"Lüftung", 67, d.VStromL},
            {"eingebaute Beleuchtung", 88, d.VStromB}, {"Kühlung", 132, d.VStromK}, {"Sonstiges", 152, d.VStromSonst},
        };
        for (const auto& [text, x, on] : uses)
            Box(Q(text), x, boxY, tick && on, LineFont);
    }

    void page3()
    {
        // The page belongs to every run. Without a consumption certificate only the blank form is
        // drawn, with the row rules supplied at the end.
        const bool consumption = d.IsConsumptionCertificate();
        m_page.RoundBox(5, 1900, 1695, 2040, FormFill, FormFill);
        m_page.FillBox(5, 1430, 1695, 1495, FormFill);
        m_page.DrawOutlineLine(1, 197.5, 169, 197.5);
        m_page.GreyField(1250, 1903, 1691, 2037);
        m_page.DrawFormSection(5, 350, 1695, 2040, Q("Endenergieverbrauch"));
        m_page.DrawRule(1, 196.9, 169.1, 196.9);
        T(Q("Verbrauchserfassung"), HeadingFont, 3, 145.3);
        T(Q("Primärenergieverbrauch dieses Gebäudes"), ValueFont, 3, 192.1);
        T(Q("Treibhausgasemission dieses Gebäudes"), ValueFont, 3, 198.5);
        // The gap after "CO" leaves room for the lowered 2, which is a separate text on the next
        // line. Moving one means moving both.
        T(Q("(in CO  -Äquivalent)"), LineFont, 74, 198.5);
        T(QStringLiteral("2"), BodyFont, 82.4, 199.5);
        Box(Q("weitere Einträge in Anlage"), 6, 187, false);
        m_page.DrawRule(1, 162.1, 169.1, 162.1);
        Columns({16}, 160, 186.1);
        Columns({32, 65, 75, 92, 109, 126, 143, 153}, 150, 186.1);
        m_page.DrawFormSection(5, 2070, 920, 2450, Q("Gebäudenutzung"));
        Rules({224.5, 228.5, 232.5, 236.5, 240.5}, 1, 91.5);
        Columns({54, 66}, 214.1, 240.6);
        Columns({78}, 219.2, 240.6);
        Box(Q("weitere Einträge in Anlage"), 6, 241.5, false);
        m_page.DrawFormSection(950, 2070, 1695, 2450, Q("Erläuterungen zum Verfahren"));
        m_page.DrawJustifiedFormText(m_text, 17, 23, BodyFont, 97.5, 167, 214.7, BodyBoldFont);
        m_page.DrawOutlineLine(1, 143, 169, 143);
        m_page.DrawOutlineLine(1, 190, 169, 190);
        // Drawn empty at first, because whether hot water or cooling is included comes out only
        // while the heat rows are written. The crosses follow after the rows, at these same
        // coordinates.
        Box(Q("Warmwasser enthalten"), 6.2, 75.5, false, LineFont);
        Box(Q("Kühlung enthalten"), 6.2, 79.5, false, LineFont);
        electricityUses(133.5, 138, consumption);
        // x is the middle of a column, not its left edge: 48.5 lies midway between the rules at 32
        // and 65 mm. New column rules need new centres here.
        auto head = [this](double x, std::initializer_list<std::pair<const char*, double>> lines) {
            for (const auto& [text, y] : lines)
                T(Q(text), BodyFont, x, y, csfCentre);
        };
        head(16, {{"Zeitraum", 152}});
        head(8, {{"von", 158.5}});
        head(24, {{"bis", 158.5}});
        head(48.5, {{"Energieträger³", 155}});
        head(70, {{"Primär-", 152}, {"energie-", 155}, {"faktor", 158}});
        head(83.5, {{"Energie-", 150.5}, {"verbrauch", 153.5}, {"Wärme", 156.5}, {"[kWh]", 159.5}});
        head(100.5, {{"Anteil", 152}, {"Warmwasser", 155}, {"[kWh]", 158}});
        head(117.5, {{"Anteil", 152}, {"Kälte", 155}, {"[kWh]", 158}});
        head(134, {{"Anteil", 152}, {"Heizung", 155}, {"[kWh]", 158}});
        head(148, {{"Klima-", 153.5}, {"faktor", 156.5}});
        head(161.5, {{"Energie-", 150.5}, {"verbrauch", 153.5}, {"Strom", 156.5}, {"[kWh]", 159.5}});
        head(27, {{"Gebäudekategorie/", 217.5}, {"Nutzung", 220.5}});
        head(60, {{"Flächen-", 217.5}, {"anteil [%]", 220.5}});
        head(78, {{"Vergleichswerte²", 216}});
        head(72, {{"Wärme", 220.5}});
        head(84, {{"Strom", 220.5}});
        Footnote(QStringLiteral("1"), 1.9, 3, 246.5, Q("siehe Fußnote 1 auf Seite 1 des Energieausweises"));
        Vergleichswertfussnote(1.9, 3, 249.8);
        Footnote(QStringLiteral("3"), 1.9, 3, 256.4, Q("gegebenenfalls auch Leerstandszuschläge in kWh"));
        m_page.DrawPngImage(Q("BMP/skala1.png"), 1330, 150, 200, 580, Qt::white);
        m_page.DrawPngImage(Q("BMP/skala1.png"), 1330, 150, 200, 1050, Qt::white);

        // Counts the used lines of the one table that heat and electricity share; it has six
        // lines, and electricity begins directly below the last heat line.
        int rows = 0;
        if (consumption) {
            const TPCommonDaten& res = r();
            // Index 0 holds the comparison value for the whole building; indices 1 to 3 hold those
            // of the usage categories, hence the c + 1 in the loop below.
            consumptionScale(res.VEVK[0], res.EVK, 580, 64.1, 730, 75.5, Q("für Heizung und Warmwasser²"), Q("Endenergieverbrauch Wärme"));
            consumptionScale(res.VEVKS[0], res.EVKS, 1050, 111.1, 1200, 122.5, Q("für Strom²"), Q("Endenergieverbrauch Strom"));
            for (int c = 0; c < 3; ++c) {
                const TUsageCategory& u = d.UsageCategories[std::size_t(c)];
                // A category that was not found leaves its line empty; the later ones do not move
                // up, as y depends on c and not on a count of printed lines.
                if (!u.Found)
                    continue;
                const double y = 221.5 + 4 * (c + 1);
                m_page.DrawFormText(u.Name, BodyFont, QRectF(2, 221 + 4 * (c + 1), 51, 4));
                T(QString::number(u.Share, 'f', 0) + Q(" %"), BodyFont, 60, y, csfCentre);
                T(FormatF(res.VEVK[std::size_t(c + 1)], 1), BodyFont, 72, y, csfCentre);
                T(FormatF(res.VEVKS[std::size_t(c + 1)], 1), BodyFont, 84, y, csfCentre);
            }
            const QString vacancy = Q("Leerstandszuschlag Wärme");
            for (int i = 1; i <= 7; ++i) {
                if (d.HeatConsumption.Etr[std::size_t(i)].isEmpty())
                    continue;
                if (rows < 6) {
                    // The climate factor is cleared before the row is drawn, as
                    // Waermeverbrauchszeile gets just the index and reads the entry itself. This
                    // writes to the caller's page data, so the factor stays 0 after the page is
                    // done.
                    const bool isVacancy = d.HeatConsumption.Etr[std::size_t(i)] == vacancy;
                    if (isVacancy)
                        d.HeatConsumption.KlimaF[std::size_t(i)] = 0;
                    Waermeverbrauchszeile(i, 163 + 4 * rows);
                    // A vacancy entry takes two lines: the second holds the addition in brackets.
                    // Counting it here moves the closing rule below both, so no rule cuts through
                    // the entry. An entry starting at rows = 2 is written at 171 and 175 mm and
                    // its rule is drawn at 178.1 mm.
                    if (isVacancy) {
                        ++rows;
                        m_page.DrawFormText(Q("(witterungsbereinigt)"), BodyFont, QRectF(32.5, 163 + 4 * rows, 33, 3));
                    }
                    m_page.DrawRule(1, 162.1 + 4 * (rows + 1), 169.1, 162.1 + 4 * (rows + 1));
                }
                ++rows;
            }
            for (int j = 1; j <= 7; ++j) {
                // Entries without a noticeable consumption take no line. Written as a negated
                // comparison, the test also skips a value that is not a number.
                if (!(d.PowerConsumption.ESVerbrauch[std::size_t(j)] > 0.01f))
                    continue;
                if (rows < 6) {
                    Stromverbrauchszeile(j, 163 + 4 * rows);
                    m_page.DrawRule(1, 162.1 + 4 * (rows + 1), 169.1, 162.1 + 4 * (rows + 1));
                }
                ++rows;
            }
            // EVKP is printed as it is, already per square metre, while EVCO2 is a total and still
            // has to be divided by the area; without an area 0 is shown.
            T(FormatN(res.EVKP, 1) + Q(" kWh/(m²a)"), ValueFont, 166, 192.1, csfRight);
            T(FormatN(area() ? res.EVCO2 / res.An : 0, 1) + Q(" kg/(m²a)"), ValueFont, 166, 198.5, csfRight);
            if (m_warmwasserEnthalten)
                m_page.DrawCheckCross(6.2, 75.5, 3.2);
            if (m_kuehlungEnthalten)
                m_page.DrawCheckCross(6.2, 79.5, 3.2);
        }
        for (int i = rows + 1; i <= 6; ++i)
            m_page.DrawRule(1, 162.1 + 4 * i, 169.1, 162.1 + 4 * i);
    }

    // --- Pages 4 and 5 ------------------------------------------------------------------------
    // The question is answered by the list's length whatever the mode.
    void page4() { Empfehlungsseite({187.6, true}); }

    void page5() { Erlaeuterungsseite(24, 89, 90, 150); }

    // --- Annex --------------------------------------------------------------------------------
    void annex()
    {
        // Draws the frames and heads of all three tables whichever of them overflowed, then fills
        // in what page 2 had no room for.
        Columns({9, 137, 154}, 42, 87.8);
        for (double y = 47.5; y <= 83.5 + 1e-9; y += 4)
            m_page.DrawRule(1, y, 169.1, y);
        m_page.DrawFormSection(5, 350, 1695, 880, Q("weitere Gebäudezonen"));
        T(Q("Nr."), BodyFont, 3, 44.5);
        T(Q("Zone"), BodyFont, 11, 44.5);
        T(Q("Fläche [m²]"), BodyFont, 139, 44.5);
        T(Q("Anteil [%]"), BodyFont, 156, 44.5);
        Columns({33}, 98, 124.8);
        Columns({55, 77, 102, 121, 146}, 102, 124.8);
        Rules({109, 113, 117, 121}, 1, 169.1);
        m_page.DrawFormSection(5, 910, 1695, 1250, Q("Endenergiebedarf"));
        carrierHeads(-18, true);
        m_page.DrawFormSection(5, 1280, 1695, 2090, Q("Angaben zur Nutzung erneuerbarer Energien"));
        EETabellen(93, false, false);
        EEErlaeuterungen(2120, 215.5, QRectF(3, 221, 163, 22));

        // Carries on with the third carrier. The four rows from 110 mm match the rules at 109,
        // 113, 117 and 121 mm; the condition on the area is needed because a row shows demands per
        // square metre.
        if ((d.Modus == modeGEG || d.Modus == modeFree || (d.Modus == modeExistingBuilding && d.EAWBedarf)) && area()) {
            const QList<TTraegerzeile> rows = Traegerzeilen();
            for (int k = 2; k <= 5 && k < rows.size(); ++k)
                Traegerzeile(rows[k], 110 + 4 * (k - 2));
        }
        // Counts from the first conditioned zone again, since page 2 keeps no position. The
        // seventh zone has z = 6 and takes the first line, at 48.5 mm.
        int z = 0;
        for (const TCertificateZone& zone : d.Zones) {
            if (zone.Unconditioned)
                continue;
            if (z >= 6 && z <= 16)
                Zonenzeile(zone, z, 3, 11, 48.5 + 4 * (z - 6));
            ++z;
        }
        // Only the rows the annex tables hold: six in each.
        const QList<const TEEDaten*> ee = renewableRows();
        if (d.Modus == modeGEG && r().b65EERequired) {
            // Starts at 2, behind the entries on page 2, and the offset takes that into account: t
            // = 2 gives 149.5 mm for the first line. The lower table does the same and begins at
            // 184.5 mm. No sum is printed here, as the one on page 2 already includes these
            // entries.
            for (int t = 2; t < ee.size() && t <= 7; ++t) {
                const double y = 141.5 + 4 * t;
                T(ee[t]->Name, SmallFont, 5, y);
                T(ee[t]->Name_EE, SmallFont, 64, y);
                T(Percent(ee[t]->DeckungAnteil), SmallFont, 134, y, csfRight);
                T(Percent(ee[t]->DeckungAnteil_EE), SmallFont, 149, y, csfRight);
                T(Percent(ee[t]->DeckungAnteil_EE), SmallFont, 164, y, csfRight);
            }
        } else if (!r().b65EERequired) {
            for (int u = 2; u < ee.size() && u <= 7; ++u) {
                const double y = 176.5 + 4 * u;
                T(ee[u]->Name, SmallFont, 5, y);
                T(ee[u]->Name_EE, SmallFont, 64, y);
                T(Percent(ee[u]->DeckungAnteil_EE), SmallFont, 134, y, csfRight);
            }
        }
    }

    // --- Notice pages -------------------------------------------------------------------------
    void demandNotice()
    {
        buildingSection(6);
        m_page.FillBox(5, 1610, 1695, 1680, FormFill);
        m_page.DrawOutlineLine(1, 161, 169, 161);
        m_page.DrawFormSection(5, 1100, 1695, 2210, Q("Primärenergiebedarf"));
        T(Q("Aufteilung Energiebedarf"), HeadingFont, 3, 163);
        const bool values = area();
        // On a certificate of both kinds the emissions are divided by EVFaktor; a factor of 0 or
        // less is replaced by 1, so the division cannot fail.
        m_page.DrawGreenhouseGasEmissions(119, values ? r().EmCO / r().An / (d.IsConsumptionCertificate() && d.EVFaktor > 0 ? d.EVFaktor : 1) : 0);
        m_page.DrawPngImage(Q("BMP/skala1.png"), 1330, 150, 200, 1350, Qt::white);
        Aufteilungslegende();
        Footnote(QStringLiteral("1"), 3.9, 5, 250.5, Q("Datum des angewendeten GEG, gegebenenfalls des angewendeten Änderungsgesetzes zum GEG"));
        m_page.DrawIssuerBlock(true, m_issue, d.Issuer);

        // The same scale end as on page 2. Being a multiple of ten, it makes the step a whole
        // number and T10 equal to M. A result of 0 or less gives no positive step, and the scale
        // is left unlabelled and without marks.
        const long long M = RoundEven(3.0 * r().zulQAAltbau / 10) * 10;
        const long long step = RoundEven((double(M) + 0.001) / 10);
        if (values && step > 0) {
            const long long T10 = 10 * step;
            // Here the marks are spread over 1330 tenths of a millimetre, not 1300 as on page 2,
            // and start from 182 instead of 197. For M = 440 the value 148 gives 447 + 182 = 629,
            // against 437 + 197 = 634 on page 2.
            const double k = 1330.0 / double(T10);
            for (int j = 1; j <= 9; ++j)
                T(QString::number(j * step), ValueFont, 20 + 12.7 * j, 141.2);
            T(QStringLiteral("0"), ValueFont, 20, 141.2);
            T(QString::number(T10), ValueFont, 147, 141.2);
            comparisonMark(RoundEven(k * r().zulQANeubau), 182, 1480, 20, 154.2, true, Q("Neubau (Vergleichswert)"));
            comparisonMark(RoundEven(k * r().zulQAAltbau), 182, 1480, 20, 154.2, false, Q("modernisierter Altbau (Vergleichswert)"));
            const double qp = r().Qp / r().An;
            // Values above the scale end go straight to 1300. Values just below it can also come
            // out above 1300, as the factor reaches 1330, and are held by the clamp.
            const int p = qp > double(T10) ? 1300 : Clamp1300(RoundEven(k * qp));
            m_page.DrawScaleMarker(p, 1350, Q("Primärenergiebedarf"), qp, true);
        }

        // The bar chart of the demand split per area.
        double v[15] = {};
        // The fifteen values are three groups of five services: useful, final and primary energy.
        // Without an area they all stay 0, and the chart shows its axes with empty bars.
        if (values)
            for (int i = 0; i < 15; ++i)
                v[i] = d.Diagram[std::size_t(i)] / r().An;
        // Has to happen before the sums, otherwise the part would still count towards the height
        // that decides the axis.
        v[3] = 0;  // useful energy has no ventilation part
        double sums[3] = {};
        for (int b = 0; b < 3; ++b)
            for (int i = 0; i < 5; ++i)
                sums[b] += v[5 * b + i];
        // The tallest bar, rounded and raised by one, selects the axis. Up to an N of 3000 a bar
        // may rise a fifth above the top label: a sum of 118.6 gives N = 120 and an axis to 100,
        // so the bar is about 47 mm high instead of 40. That still ends below the heading band,
        // whose lower edge is at 168 mm.
        const long long N = RoundEven(std::max({sums[0], sums[1], sums[2]})) + 1;
        const double top = N <= 120 ? 100 : N <= 240 ? 200 : N <= 600 ? 500 : N <= 1200 ? 1000 : N <= 3000 ? 2500 : 5000;
        for (int i = 0; i <= 5; ++i) {
            m_page.DrawRule(9, 216.2 - 8 * i, 96, 216.2 - 8 * i);
            T(QString::number(i * (top / 5), 'f', 0), BodyFont, 8, 215.2 - 8 * i, csfRight);
        }
        m_page.DrawRule(9, 172, 9, 216.2);
        T(Q("Nutzenergie"), BodyFont, 24, 217, csfCentre);
        T(Q("Endenergie"), BodyFont, 51, 217, csfCentre);
        T(Q("Primärenergie"), BodyFont, 80, 217, csfCentre);
        // The pointer offsets select the groups of five. The middles are in tenths of a millimetre
        // and match the captions above at 24, 51 and 80 mm.
        Aufteilungsbalken(240, top, v);
        Aufteilungsbalken(510, top, v + 5);
        Aufteilungsbalken(800, top, v + 10);
    }

    void consumptionNotice()
    {
        buildingSection(7);
        m_page.RoundBox(5, 2070, 1695, 2210, FormFill, FormFill);
        m_page.CanvasLine(10, 2145, 1690, 2145, FormFill, 12);
        m_page.GreyField(1250, 2073, 1691, 2207);
        m_page.CanvasLine(10, 2070, 1690, 2070, FormOutline, 12);
        T(Q("Primärenergieverbrauch dieses Gebäudes"), ValueFont, 3, 209.1);
        T(Q("Treibhausgasemission dieses Gebäudes"), ValueFont, 3, 215.5);
        T(Q("(in CO  -Äquivalent)"), LineFont, 74, 215.5);
        T(QStringLiteral("2"), BodyFont, 82.4, 216.8);
        T(FormatN(r().EVKP, 1) + Q(" kWh/(m²a)"), ValueFont, 166, 209.1, csfRight);
        T(FormatN(area() ? r().EVCO2 / r().An : 0, 1) + Q(" kg/(m²a)"), ValueFont, 166, 215.5, csfRight);
        m_page.DrawRule(1, 213.9, 169.1, 213.9);
        m_page.DrawFormSection(5, 1100, 1695, 2210, Q("Endenergieverbrauch"));
        // Both flags were set by the heat rows of page 3. Drawn before that page, or without it,
        // these boxes would stay empty.
        Box(Q("Warmwasser enthalten"), 6.2, 148.5, m_warmwasserEnthalten, LineFont);
        Box(Q("Kühlung enthalten"), 6.2, 152.5, m_kuehlungEnthalten, LineFont);
        electricityUses(197.5, 202, true);
        m_page.DrawPngImage(Q("BMP/skala1.png"), 1330, 150, 200, 1310, Qt::white);
        m_page.DrawPngImage(Q("BMP/skala1.png"), 1330, 150, 200, 1710, Qt::white);
        Footnote(QStringLiteral("1"), 1.9, 3, 250.5, Q("Datum des angewendeten GEG, gegebenenfalls des angewendeten Änderungsgesetzes zum GEG"));
        Vergleichswertfussnote(1.9, 3, 253.8);
        m_page.DrawIssuerBlock(true, m_issue, d.Issuer);

        noticeConsumptionScale(r().VEVK[0], r().EVK, 1310, 137.1, 1460, 148.5, Q("für Heizung und Warmwasser²"),
                               Q("Endenergieverbrauch Wärme"));
        noticeConsumptionScale(r().VEVKS[0], r().EVKS, 1710, 177.1, 1860, 188.5, Q("für Strom²"), Q("Endenergieverbrauch Strom"));
    }

    void noticeConsumptionScale(double comparison, double value, int top, double labelY, int markTop, double textY,
                                const QString& forWhat, const QString& caption)
    {
        // Rounded as on page 3, but with a length of 1330 instead of 1300. For a comparison value
        // of 87, M is 170, the labels go up in steps of 17, and the mark lies at 1330 / 170 * 87,
        // rounded to 681, plus 182.
        const long long M = RoundEven(2.0 * comparison / 10) * 10;
        const long long step = RoundEven(double(M) / 10);
        if (M <= 0 || step <= 0)
            return;
        for (int j = 1; j <= 9; ++j)
            T(QString::number(j * step), ValueFont, 20 + 12.7 * j, labelY);
        T(QStringLiteral("0"), ValueFont, 20, labelY);
        T(QString::number(10 * step), ValueFont, 147, labelY);
        m_page.DrawPngImage(Q("BMP/PO4.png"), 36, 55, int(RoundEven(1330.0 / double(M) * comparison)) + 182, markTop, Qt::white);
        const double x = double(RoundEven(133.0 / double(M) * comparison)) + 22.5;
        T(Q("Vergleichswert dieser Gebäudekategorie"), LineFont, x, textY);
        T(forWhat, LineFont, x, textY + 3.5);
        // A value beyond the last label is pinned to 1300, and the clamp does the same for one
        // close to it, where the factor would give up to 1330. The marker still receives the true
        // value for its text.
        const int p = value > double(10 * step) ? 1300 : Clamp1300(RoundEven(1330.0 / double(M) * value));
        m_page.DrawAdvertScaleMarker(p, top, caption, value);
    }
};

} // namespace

// The form object lives only for this call, so its flags start fresh for every certificate. data
// is not const for a reason: page 3 clears the climate factor of vacancy entries in it.
void WriteCertificateNonResidential3(TCertificateRun& run, TCertificatePageData& data)
{
    TNichtwohnFormular3(run, data).Run();
}
