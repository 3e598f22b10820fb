// The residential certificate form in its two editions. Both share the page frame, page 1 and
// the consumption page almost line for line; what differs is written where it differs.

#include "certificate/pages/Energieausweis.h"
#include "certificate/pages/Formtext.h"
#include "certificate/pages/Formularrahmen.h"

#include "platform/os/DateTime.h"

#include <QDate>

#include <cmath>

namespace {

// Decodes the source text as UTF-8, so that umlauts and signs such as ² come out right.
// QStringLiteral appears further down just for plain ASCII text.
QString Q(const char* text) { return QString::fromUtf8(text); }

// The residential efficiency classes: GEG 2020, Anlage 10 (BGBl. I 2020, 1790), with the upper
// end of the scale's last band. The law's limits are upper bounds ("A+ ≤ 30"): a value on a
// limit belongs to the better class, as the class the program names for the value.
struct TClass {
    // Bands in kWh/(m²a). Each band starts where the one before it ends, and classScale relies on
    // that: a gap would leave a value without a class, an overlap would give it two.
    const char* name;
    double lower, upper;
};
// Rising order and nine entries are fixed: classScale loops to 9 and treats index 0 and index 8 as
// special cases. The 270 of the last band is no limit for values, it just sets the place of the
// letter H.
constexpr TClass EnergyClassLimits[] = {
    {"A+", 0, 30}, {"A", 30, 50}, {"B", 50, 75}, {"C", 75, 100}, {"D", 100, 130},
    {"E", 130, 160}, {"F", 160, 200}, {"G", 200, 250}, {"H", 250, 270},
};

// A per-area value: the divisor of a variant without area (or factor) leaves the field empty.
bool PerArea(double value, double divisor, double& out)
{
    // Written as a negated comparison so that a NaN divisor is turned away along with zero and
    // negative ones. out is set to 0 on this path, so the caller never reads an unset value, but
    // the result has to be tested to tell an empty field from a true 0.
    if (!(divisor > 0)) {
        out = 0;
        return false;
    }
    out = value / divisor;
    return true;
}

// Describes the form to the frame. Edition 3 has one fixed law date; edition 2 serves two,
// 08.08.2020 for LawVersion 3 and 28.07.2022 for any other version.
TFormularart Wohnformular(const TCertificatePageData& d, int edition)
{
    return {"WG", "für Wohngebäude", edition,
            edition == 3 ? Q("16.10.2023") : d.LawVersion == 3 ? Q("08.08.2020") : Q("28.07.2022"), true};
}

// Fills the frame for both editions. Run starts the form and asks the base class for one page
// after another; Inhalt is the hook through which the base class comes back for the content of a
// page. Page methods print the fixed form first and the values of the building after it, so a
// certificate without the matching data still gets a complete, blank form. The state carried from
// page to page is m_annex, set on page 2 and read at the end of Run, and the consumption slots,
// which page 3 changes in place.
class TWohnFormular : public TFormularRahmen {
public:
    TWohnFormular(TCertificateRun& run, TCertificatePageData& d, int edition)
        : TFormularRahmen(run, d, Wohnformular(d, edition))
    {
    }

    void Run()
    {
        // Has to come before the first page: the page methods take their long texts from m_text by
        // fixed entry numbers, and these fit the text file of the chosen edition.
        Beginne(ed3() ? TFormTextFile::Residential3 : TFormTextFile::Residential2);
        for (int n = 1; n <= 5; ++n)
            page(n);
        // The test must follow the loop, because page2ed3 raises m_annex only while page 2 is
        // drawn, when it meets a third renewable entry. A text in EAWEEText calls for the annex on
        // its own, even with no entry left over; one made of blanks does not count.
        if (ed3() && (m_annex || !d.EAWEEText.trimmed().isEmpty()))
            page(6);
    }

private:
    double fx() const { return ed3() ? 1.9 : 3.9; }  // x of the footnote marks
    double fnx() const { return ed3() ? 3 : 5; }     // x of the footnote texts

    using TFormularRahmen::Footnote;
    // A footnote whose text stands as far from its mark as on the edition's first page.
    void Footnote(const QString& mark, double x, double y, const QString& text)
    {
        // The gap from mark to text is 1.1 in both editions (3 - 1.9 and 5 - 3.9), so a mark set
        // at 43.8 gets its text at 44.9. The class name in front picks the base version with five
        // arguments.
        TFormularRahmen::Footnote(mark, x, x + (fnx() - fx()), y, text);
    }

    void page(int n) { Seite(n, ed3() ? 17500 : 17000, ed3() ? 26500 : 26000); }

    void Inhalt(int n) override
    {
        // Run asks for pages 1 to 6, so the default branch stands for page 6, the annex, which
        // edition 2 never requests.
        switch (n) {
        case 1: page1(); break;
        case 2: page2(); break;
        case 3: page3(); break;
        case 4: page4(); break;
        case 5: page5(); break;
        default: annex(); break;
        }
    }

    // Writes the class letters, band limits and tick numbers onto the scale image whose upper edge
    // is at top. The class of value is set larger and bold. Positions are canvas units: the scale
    // starts at 200 and gives 1230 units to 250 kWh/(m²a), or 4.92 units per kWh.
    void classScale(int top, double value)
    {
        for (int i = 0; i < 9; ++i) {
            const TClass& c = EnergyClassLimits[i];
            // A+ takes in 0, the other bands leave out their lower limit, and H has no upper end.
            // So 50 is still A, 50.1 is B and 300 is H. A negative value or NaN matches no band,
            // and then no letter is highlighted.
            const bool mine = i == 0 ? value >= 0 && value <= c.upper : i == 8 ? value > c.lower
                                                                                : value > c.lower && value <= c.upper;
            // Middle of the band, turned into canvas units. For B that is 62.5, then 62.5 * 1230 /
            // 250 + 200 = 507.5, rounded to 508.
            const int x = int(std::lround(((c.upper - c.lower) / 2 + c.lower) * 1230 / 250 + 200));
            if (mine)
                m_page.CanvasText(Q(c.name), x, ed3() ? top + 63 : top + 49, ed3() ? 110 : 66, true);
            else
                m_page.CanvasText(Q(c.name), x, top + 45, 48, false);
            // A separator stands at the upper limit of a band, for example at 348 for the 30 of
            // A+. H is left out because it is open; its band begins at the line for 250, at 1430.
            if (i < 8) {
                const int bx = int(std::lround(c.upper * 1230 / 250 + 200));
                m_page.CanvasLine(bx, top + 1, bx, top + 50, Qt::black, 3);
            }
        }
        const int tick = ed3() ? 44 : 45;
        // 25 kWh/(m²a) are 25 * 1230 / 250 = 123 units, so the numbers 25 to 225 match the
        // separators above. If the scale factor changes, this 123 and the 1430 of the last label
        // have to change with it.
        for (int k = 1; k <= 9; ++k)
            m_page.CanvasText(QString::number(25 * k), 200 + 123 * k, top + 90, tick, ed3());
        m_page.CanvasText(QStringLiteral("0"), 205, top + 90, tick, ed3());
        m_page.CanvasText(QStringLiteral(">250"), 1430, top + 90, tick, ed3());
    }

    // The arrows of edition 2, drawn by the page itself.
    void arrow2(double value, bool primary, int pngTop, double valueY, double captionY, const QString& caption)
    {
        // Offset from the start of the scale, not a page coordinate. The image is 90 wide and goes
        // to p + 155, which puts its middle on p + 200, the point of the scale that belongs to the
        // value.
        const int p = ScalePosition(value);
        m_page.DrawPngImage(primary ? Q("BMP/PO2.png") : Q("BMP/PU2.png"), 90, 110, p + 155, pngTop, Qt::white);
        // The text goes to the side with more room. Text coordinates are a tenth of canvas units:
        // with p = 400 the arrow covers 555 to 645 and the text starts at 65; with p = 900 it
        // covers 1055 to 1145 and the text ends, right-aligned, at 105.5.
        const bool left = p < 650;
        const double x = left ? p / 10.0 + 25 : p / 10.0 + 15.5;
        const int flags = left ? 0 : csfRight;
        T(FormatN(value, 1) + Q(" kWh/(m²a)"), ValueFont, x, valueY, flags);
        T(caption, ValueFont, x, captionY, flags);
    }

    // --- Page 1 -------------------------------------------------------------------------------
    void page1()
    {
        GebaeudeFlaechen(545, ed3() ? 1333 : 1330, true);
        const double vx = ed3() ? 55.1 : 55;
        m_page.DrawRule(vx, 42, vx, ed3() ? 132.6 : 132.7);
        // These rules cross the whole table, while the next group stops at 133. Together with the
        // vertical rule at 133 this keeps the field on the right, from 42 to 85.5, in one piece.
        for (double y : {42.0, 85.5, 90.0, 94.5, 103.0, 111.5, 120.0, 124.5})
            m_page.DrawRule(1, y, 169.1, y);
        for (double y : {50.5, 59.0, 63.5, 68.0, 76.5, 81.0})
            m_page.DrawRule(1, y, 133, y);
        m_page.DrawRule(133, 42, 133, 85.5);
        m_page.DrawRule(74, 81, 74, 85.5);
        m_page.DrawRule(110, 94.5, 110, 103);
        m_page.DrawRule(83, 120, 83, 124.5);
        TGebaeudezeilen zeilen;
        zeilen.Marken = ed3() ? TGebaeudezeilen::MarkeAmText : TGebaeudezeilen::MarkeAmOrt;
        Gebaeudezeilen(zeilen);

        Hinweisabschnitte();
        Seite1Erhebung(3, 5, 7, 158.9, 158.6, 167.9, 167.6);
        if (ed3()) {
            // notes and ys belong together by index, and the loop below counts to 5 by hand; a
            // further note needs an entry in both lists and a new bound.
            const char* const notes[] = {"Datum des angewendeten GEG, gegebenenfalls des angewendeten Änderungsgesetzes zum GEG",
                                         "nur im Fall des §79 Absatz 2 Satz 2 GEG einzutragen", "Mehrfachangaben möglich",
                                         "bei Wärmenetzen Baujahr der Übergabestation",
                                         "Klimaanlagen oder kombinierte Lüftungs- und Klimaanlagen im Sinne des §74 GEG"};
            const double ys[] = {242.5, 245.8, 249.1, 252.4, 255.7};
            for (int i = 0; i < 5; ++i)
                Footnote(QString::number(i + 1), fx(), ys[i], Q(notes[i]));
        } else {
            Footnote(QStringLiteral("1"), 3.9, 242.5, Q("Datum des angewendeten GEG, gegebenenfalls des angewendeten Änderungsgesetzes"));
            Footnote(QStringLiteral("2"), 3.9, 245.8, Q("nur im Fall des §79 Absatz 2 Satz 2 GEG einzutragen"));
            Footnote(QStringLiteral("3"), 3.9, 249.1, Q("Mehrfachangaben möglich"));
            // Notes 3 and 4 share one line in edition 2, hence the mark at 43.8 and the same
            // height 249.1. Note 5 therefore stands at 252.4, one line higher than in edition 3.
            Footnote(QStringLiteral("4"), 43.8, 249.1, Q("bei Wärmenetzen Baujahr der Übergabestation"));
            Footnote(QStringLiteral("5"), 3.9, 252.4, Q("Klimaanlagen oder kombinierte Lüftungs- und Klimaanlagen im Sinne des §74 GEG"));
        }
    }

    // --- Page 2 -------------------------------------------------------------------------------
    void page2()
    {
        if (ed3())
            page2ed3();
        else
            page2ed2();
    }

    // Prints the fixed form with its check boxes empty and sets the crosses later at the same
    // coordinates. Moving a box means moving its cross too: 90.8/108 and 90.8/116 for the method,
    // 7/208 and 7/216 for the measures.
    void page2ed2()
    {
        m_page.DrawFormSection(5, 350, 1695, 1380, Q("Energiebedarf"));
        m_page.RoundBox(5, 1285, 1695, 1380, FormFill, FormFill);
        m_page.CanvasLine(10, 1285, 1690, 1285, FormOutline, 12);
        m_page.DrawFormSection(5, 1410, 835, 2410, Q("Angaben zur Nutzung erneuerbarer Energien"), ValueFont);
        m_page.DrawFormSection(865, 1410, 1695, 2030, Q("Vergleichswerte Endenergie"), ValueFont);
        m_page.DrawFormSection(865, 2060, 1695, 2410, Q("Erläuterungen zum Berechnungsverfahren"), ValueFont);
        m_page.FillBox(5, 1830, 835, 1900, FormFill);
        T(Q("Maßnahmen zur Einsparung"), ValueFont, 3, 185.5);
        m_page.DrawPngImage(Q("BMP/EAWV.png"), 714, 336, 910, 1550, Qt::white);
        // Entries 8 to 14 of the text file. Page 3 goes on with 15 to 23 and 24 to 27, page 5
        // starts at 28, so an entry added to the file shifts the numbers in the pages that follow.
        m_page.DrawJustifiedFormText(m_text, 8, 14, BodyFont, 89.5, 167, 215.7, BodyBoldFont);
        T(Q("Endenergiebedarf dieses Gebäudes"), ValueFont, 3, 130.2);
        T(Q("[Pflichtangabe in Immobilienanzeigen]"), BodyFont, 3, 134.4);
        T(Q("Anforderungen gemäß GEG"), BodyBoldFont, 3, 100, csfUnderline);
        T(QStringLiteral("2"), FootnoteFont, 36.2, 99.4);
        T(Q("Primärenergiebedarf"), BodyFont, 3, 104, csfUnderline);
        T(Q("Energetische Qualität der Gebäudehülle Ht'"), BodyFont, 3, 112, csfUnderline);
        T(Q("Sommerlicher Wärmeschutz (bei Neubau)"), BodyFont, 3, 120, csfUnderline);
        T(Q("Für Energiebedarfsberechnungen verwendetes Verfahren"), BodyBoldFont, 88, 100, csfUnderline);
        Box(Q("Verfahren nach DIN V 4108-6 und DIN V 4701-10"), 90.8, 104, false);
        Box(Q("Verfahren nach DIN 18599"), 90.8, 108, false);
        Box(Q("Regelung nach § 31 GEG (\"Modellgebäudeverfahren\")"), 90.8, 112, false);
        Box(Q("Vereinfachungen nach § 50 Absatz 4 GEG"), 90.8, 116, false);
        // The line breaks and hyphens are set by hand, one piece per position. A changed wording
        // has to be split again to fit the column.
        const std::pair<const char*, QPointF> bold[] = {
            {"Nutzung erneuerbarer Energien zur Deckung des Wärme- und", {3, 149.5}},
            {"Kältebedarfs auf Grund des § 10 Absatz 2 Nummer 3 GEG", {3, 152.5}},
            {"Art:", {3, 161.5}}, {"Deckungs-", {52, 159}}, {"anteil:", {52, 161.5}}, {"Anteil der", {68.5, 156.5}},
            {"Pflichterfül-", {68.5, 159}}, {"lung:", {68.5, 161.5}}, {"Summe:", {3, 179}},
            {"Die Anforderungen zur Nutzung erneuerbarer Energien zur Deck-", {3, 192}},
            {"ung des Wärme- und Kälteenergiebedarfs werden durch eine Maß-", {3, 195}},
            {"nahme nach § 45 GEG oder als Kombination gemäß § 34 Absatz 2", {3, 198}}, {"GEG erfüllt.", {3, 201}},
        };
        for (const auto& [text, at] : bold)
            T(Q(text), BodyBoldFont, at.x(), at.y());
        Box(Q("Die Anforderungen nach § 45 GEG in Verbindung mit"), 7, 208, false);
        T(Q("§ 16 GEG sind eingehalten."), BodyFont, 7, 211);
        Box(Q("Maßnahme nach § 45 GEG in Kombination gemäß § 34 Absatz 2"), 7, 216, false);
        T(QStringLiteral("3"), BodyFont, 79.8, 142.5);
        T(QStringLiteral("3"), BodyFont, 51, 185.2);
        T(QStringLiteral("4"), BodyFont, 137, 142.5);
        Footnote(QStringLiteral("1"), 3.9, 242.5, Q("siehe Fußnote 1 auf Seite 1 des Energieausweises"));
        Footnote(QStringLiteral("2"), 3.9, 245.8, Q("nur bei Neubau sowie Modernisierung im Fall des §80 Abs. 2 GEG"));
        Footnote(QStringLiteral("3"), 3.9, 249.1, Q("nur bei Neubau"));
        Footnote(QStringLiteral("4"), 3.9, 252.4, Q("EFH: Einfamilienhaus, MFH: Mehrfamilienhaus"));
        m_page.DrawPngImage(Q("BMP/skala1.png"), 1330, 150, 200, 650, Qt::white);

        // Placeholders for the two percentages in the sentence at the foot of the page. That
        // sentence is printed in every case, so without figures it shows a gap to be read as a
        // blank field.
        QString U = QStringLiteral("    "), F = QStringLiteral("    ");
        const QString blanks(12, QLatin1Char(' '));
        double qe = 0, qp = 0, em = 0;
        // Both quotients use the same divisor, so they succeed or fail together; area then says
        // whether scale, arrows and requirement values can be shown at all.
        const bool area = PerArea(d.Results.Qe, d.Results.An, qe) && PerArea(d.Results.Qp, d.Results.An, qp);
        // A certificate may be of both kinds at once, as the two questions are asked separately.
        // Only then does EVFaktor enter the emission value; for a pure demand certificate the
        // divisor stays as it is.
        const double f = d.IsConsumptionCertificate() ? d.EVFaktor : 1;
        // The second test is not covered by PerArea: a negative An times a negative factor would
        // give a positive divisor and pass.
        const bool emOk = PerArea(d.Results.EmCO, d.Results.An * f, em) && d.Results.An > 0;
        if (!d.IsDemandCertificate()) {
            m_page.DrawGreenhouseGasEmissions(44, 0);
        } else {
            m_page.DrawGreenhouseGasEmissions(44, emOk ? em : 0);
            if (area) {
                // The class follows from the final energy value, not the primary one. With Qe =
                // 12000 and An = 150 the value is 80, which highlights C.
                classScale(650, qe);
                arrow2(qe, false, 538, 60, 55, Q("Endenergiebedarf dieses Gebäudes"));
                arrow2(qp, true, 800, 88, 83, Q("Primärenergiebedarf dieses Gebäudes"));
                T(FormatN(qe, 1) + Q(" kWh/(m²a)"), ValueFont, 166, 130.2, csfRight);
            }
        }
        // Requirements are stated just for a demand certificate in modeGEG. Otherwise the same
        // four lines appear with blanks in place of the numbers.
        const bool requirements = d.IsDemandCertificate() && d.Modus == modeGEG && area;
        if (requirements) {
            double ht = 0;
            const bool htOk = PerArea(d.Results.Ht, d.Results.AHuelle, ht);
            T(Q("Ist-Wert  %1 kWh/(m²a)").arg(FormatF(qp, 1)), BodyFont, 3, 108);
            T(Q("Anforderungswert  %1 kWh/(m²a)").arg(FormatF(d.Results.zulQA, 1)), BodyFont, 40, 108);
            // If AHuelle is not above zero, an empty string takes the place of %1, so the label
            // and unit remain without a figure.
            T(Q("Ist-Wert  %1 W/(m²K)").arg(htOk ? FormatF(ht, 3) : QString()), BodyFont, 3, 116);
            T(Q("Anforderungswert  %1 W/(m²K)").arg(FormatF(d.Results.zulHt, 3)), BodyFont, 40, 116);
        } else {
            T(Q("Ist-Wert") + blanks + Q("kWh/(m²a)"), BodyFont, 3, 108);
            T(Q("Anforderungswert") + blanks + Q("kWh/(m²a)"), BodyFont, 40, 108);
            T(Q("Ist-Wert") + blanks + Q("W/(m²K)"), BodyFont, 3, 116);
            T(Q("Anforderungswert") + blanks + Q("W/(m²K)"), BodyFont, 40, 116);
        }
        Box(Q("eingehalten"), 62, 120, d.IsDemandCertificate() && d.CheckSoWS);
        if (d.IsDemandCertificate()) {
            // Lands in the DIN 18599 box drawn above at the same position.
            m_page.DrawCheckCross(90.8, 108, 2.6);
            if (d.DENAMode == QLatin1String("2") && (d.Modus == modeExistingBuilding || (d.Modus == modeGEG && d.Aenderung)))
                m_page.DrawCheckCross(90.8, 116, 2.6);
            // The table of renewable shares and the boxes below it concern new buildings only, so
            // a case with Aenderung leaves them blank.
            if (d.Modus == modeGEG && !d.Aenderung) {
                // Index 6 is the entry the loop below passes over as k == 7. It is reported
                // through the two boxes and the closing sentence, not as a table row.
                const TEEDaten& e7 = d.Results.EEDaten[6];
                if (e7.Used) {
                    // With NachweisEEG set, the first box is crossed and U and F stay blank.
                    // Otherwise the second box is crossed and both percentages are filled in; a
                    // Deckung of 0.15 is printed as 15 percent.
                    if (d.Results.NachweisEEG) {
                        m_page.DrawCheckCross(7, 208, 2.6);
                    } else {
                        m_page.DrawCheckCross(7, 216, 2.6);
                        U = FormatF(100.0 * e7.Deckung, 1);
                        F = FormatF(100.0 * e7.Erfuellung, 1);
                    }
                }
                int r = 0;
                double sumD = 0, sumE = 0;
                // k counts from 1, hence the k - 1 in the index. The loop ends after two rows, at
                // 165.5 and 170, since the table has no more lines before the sum at 179; the sums
                // add up the rows printed.
                for (int k = 1; k <= 10 && r < 2; ++k) {
                    if (k == 7)
                        continue;
                    const TEEDaten& e = d.Results.EEDaten[std::size_t(k - 1)];
                    // Skips entries not in use and shares of practically nothing. The negated
                    // comparison also drops a NaN, which would otherwise spoil the sums.
                    if (!e.Used || !(e.DeckungAnteil > 0.00001f))
                        continue;
                    const double y = 165.5 + 4.5 * r;
                    T(k == 9 ? Q("Strom aus erneuerbarer Energie") : e.Name, BodyFont, 3, y);
                    T(FormatF(100.0 * e.DeckungAnteil, 1) + Q(" %"), BodyFont, 63, y, csfRight);
                    T(FormatF(100.0 * e.Erfuellung, 1), BodyFont, 80, y, csfRight);
                    sumD += e.DeckungAnteil;
                    sumE += e.Erfuellung;
                    ++r;
                }
                if (r > 0) {
                    T(FormatF(100.0 * sumD, 1) + Q(" %"), BodyBoldFont, 63, 179, csfRight);
                    T(FormatF(100.0 * sumE, 1) + Q(" %"), BodyBoldFont, 80, 179, csfRight);
                }
            }
        }
        T(Q("GEG: Die Anforderungen nach §16 GEG werden um ") + U + Q(" %"), BodyFont, 7, 219);
        T(Q("unterschritten. Anteil der Pflichterfüllung: ") + F + Q(" %"), BodyFont, 7, 222);
    }

    // Edition 3 keeps labels and numbers apart: the units are always printed around a gap, and the
    // values are placed into grey fields over that gap.
    void page2ed3()
    {
        // The fills are laid down before the section frame, so that the frame is painted over
        // their edges and stays visible.
        m_page.RoundBox(5, 1315, 1695, 1380, FormFill, FormFill);
        m_page.GreyField(1250, 1318, 1691, 1376);
        m_page.DrawFormSection(5, 350, 1695, 1380, Q("Energiebedarf"));
        m_page.DrawOutlineLine(1, 131.5, 169, 131.5);
        m_page.DrawFormSection(5, 1410, 835, 2390, Q("Angaben zur Nutzung erneuerbarer Energien"), ValueFont);
        m_page.DrawFormSection(865, 1410, 1695, 2030, Q("Vergleichswerte Endenergie"), ValueFont);
        m_page.DrawFormSection(865, 2060, 1695, 2390, Q("Erläuterungen zum Berechnungsverfahren"), ValueFont);
        m_page.DrawPngImage(Q("BMP/EAWV.png"), 714, 336, 910, 1550, Qt::white);
        T(Q("Endenergiebedarf dieses Gebäudes"), ValueFont, 3, 133.2);
        T(Q("[Pflichtangabe in Immobilienanzeigen]"), BodyFont, 65.5, 133.7);
        T(Q("Anforderungen gemäß GEG"), BodyBoldFont, 3, 100, csfUnderline, false, QStringLiteral("2"));
        T(Q("Primärenergiebedarf"), BodyFont, 3, 104, csfUnderline);
        T(Q("Energetische Qualität der Gebäudehülle H '"), BodyFont, 3, 112, csfUnderline);
        T(QStringLiteral("T"), FootnoteFont, 49.7, 115.9);
        T(Q("Sommerlicher Wärmeschutz (bei Neubau)"), BodyFont, 3, 126, csfUnderline);
        T(Q("Für Energiebedarfsberechnungen verwendetes Verfahren"), BodyBoldFont, 88, 100, csfUnderline);
        Box(Q("Verfahren nach DIN 18599"), 90.8, 104, false);
        Box(Q("Regelung nach § 31 GEG (\"Modellgebäudeverfahren\")"), 90.8, 108, false);
        Box(Q("Vereinfachungen nach § 50 Absatz 4 GEG"), 90.8, 112, false);
        const QString blanks(14, QLatin1Char(' '));
        T(Q("Ist-Wert") + blanks + Q("kWh/(m²a)"), BodyFont, 3, 108);
        T(Q("Anforderungswert") + blanks + Q("kWh/(m²a)"), BodyFont, 40, 108);
        T(Q("Ist-Wert") + blanks + Q("W/(m²K)"), BodyFont, 3, 116);
        T(Q("Anforderungswert") + blanks + Q("W/(m²K)"), BodyFont, 40, 116);
        T(QStringLiteral("4"), BodyFont, 137, 142.5);
        // The grey fields lie over the gaps left by blanks: 120 to 205 is 12 to 20.5 in text
        // coordinates. The numbers end at 20 and 68.3, just inside, and must be drawn after the
        // fields, which would cover them.
        m_page.GreyField(120, 1075, 205, 1105);
        m_page.GreyField(120, 1155, 205, 1185);
        m_page.GreyField(603, 1075, 688, 1105);
        m_page.GreyField(603, 1155, 688, 1185);
        m_page.DrawCheckCross(90.8, 104, 2.6);

        const TPCommonDaten& r = d.Results;
        EERegelBlock(0, 5, BodyBoldFont);
        m_page.DrawJustifiedFormText(m_text, 8, 14, BodyFont, 89.5, 167, 215.7, BodyBoldFont);
        // Mark, its x and y, and the text. The marks stand in two columns; 10 begins a little
        // further left, at 88, because it has two digits.
        const std::tuple<const char*, double, double, const char*> notes[] = {
            {"1", 1.9, 240.5, "siehe Fußnote 1 auf Seite 1 des Energieausweises"},
            {"2", 1.9, 243.8, "nur bei Neubau sowie Modernisierung im Fall des §80 Abs. 2 GEG"},
            {"3", 1.9, 247.1, "Mehrfachnennungen möglich"},
            {"4", 1.9, 250.4, "EFH: Einfamilienhaus, MFH: Mehrfamilienhaus"},
            {"5", 1.9, 253.7, "Anteil der Einzelanlage an der Wärmebereitstellung aller Anlagen"},
            {"6", 1.9, 257, "Anteil EE an der Wärmebereitstellung der Einzelanlage/aller Anlagen"},
            {"7", 88.4, 240.5, "nur bei einem gemeinsamen Nachweis mit mehreren Anlagen"},
            {"8", 88.4, 243.8, "Summe einschließlich gegebenenfalls weiterer Einträge in der Anlage"},
            {"9", 88.4, 247.1, "Anlagen, die vor dem 1. Januar 2024 zum Zweck der Inbetriebnahme in"},
            {"10", 88, 257, "Anteil EE an der Wärmebereitstellung oder dem Wärme-/Kälteenergiebedarf"},
        };
        for (const auto& [mark, x, y, text] : notes) {
            T(Q(mark), FootnoteFont, x, y);
            // The text position follows from the column of the mark: 3 for the left one, 89.5 for
            // the right one.
            m_page.DrawFormText(Q(text), BodyFont, QRectF(x < 50 ? 3 : 89.5, y, 163, 10));
        }
        // Note 9 runs over three lines. These two fill the heights 250.4 and 253.7 that the list
        // leaves free between notes 9 and 10.
        m_page.DrawFormText(Q("einem Gebäude eingebaut oder aufgestellt worden sind oder einer Über-"), BodyFont, QRectF(89.5, 250.4, 163, 10));
        m_page.DrawFormText(Q("gangsregelung unterfallen, gemäß Berechnung im Einzelfall"), BodyFont, QRectF(89.5, 253.7, 163, 10));
        m_page.DrawPngImage(Q("BMP/skala1.png"), 1330, 150, 200, 650, Qt::white);

        // Declared outside the branch because the box at the foot of the page needs it in either
        // case; it stays 0 when no demand was calculated.
        int counted = 0;
        if (d.IsDemandCertificate()) {
            const double f = d.IsConsumptionCertificate() ? d.EVFaktor : 1;
            double em = 0, qe = 0, qp = 0;
            // An is tested first, so em is read only after PerArea has set it; in the other cases
            // 0 is shown.
            m_page.DrawGreenhouseGasEmissions(44, r.An > 0 && PerArea(r.EmCO, r.An * f, em) ? em : 0);
            if (PerArea(r.Qe, r.An, qe) && PerArea(r.Qp, r.An, qp)) {
                m_page.DrawScaleMarker(ScalePosition(qe), 650, Q("Endenergiebedarf"), qe, false);
                m_page.DrawScaleMarker(ScalePosition(qp), 650, Q("Primärenergiebedarf"), qp, true);
                classScale(650, qe);
                T(FormatN(qe, 1) + Q(" kWh/(m²a)"), ValueFont, 166, 133.2, csfRight);
                if (d.Modus == modeGEG) {
                    double ht = 0;
                    T(FormatF(qp, 1), BodyFont, 20, 108, csfRight);
                    T(FormatF(r.zulQA, 1), BodyFont, 68.3, 108, csfRight);
                    if (PerArea(r.Ht, r.AHuelle, ht))
                        T(FormatF(ht, 3), BodyFont, 20, 116, csfRight);
                    T(FormatF(r.zulHt, 3), BodyFont, 68.3, 116, csfRight);
                }
            }
            Box(Q("eingehalten"), 62, 126, d.CheckSoWS);
            if (d.DENAMode == QLatin1String("2") && (d.Modus == modeExistingBuilding || (d.Modus == modeGEG && d.Aenderung)))
                m_page.DrawCheckCross(90.8, 112, 2.6);
            const bool rule = r.b65EERequired;
            // Comes down to this: entries are left out only when b65EERequired is set and the mode
            // is not modeGEG. The annex applies the same condition to its rows.
            if ((d.Modus == modeGEG && rule) || !rule) {
                double sum = 0;
                for (int k = 0; k < 10; ++k) {
                    const TEEDaten& e = r.EEDaten[std::size_t(k)];
                    // b65EEPauschal suppresses the whole list, as it is tested for each entry. The
                    // annex repeats this filter and counts by it, so both have to be changed
                    // together.
                    if (r.b65EEPauschal || !e.Used || !(e.DeckungAnteil_EE > 0.00001f))
                        continue;
                    // Added before the check for space, so the total also includes entries that
                    // are moved to the annex.
                    sum += e.DeckungAnteil_EE;
                    if (counted < 2) {
                        // Two rows fit into either block: 202 and 206 with the total at 210, or
                        // 223 and 227 with the total at 231.
                        const double y = (rule ? 202 : 223) + 4.0 * counted;
                        T(e.Name_EE, SmallFont, 3.5, y);
                        if (rule) {
                            T(FormatF(100.0 * e.DeckungAnteil, 1) + Q(" %"), SmallFont, 57, y, csfRight);
                            T(FormatF(100.0 * e.DeckungAnteil_EE, 1) + Q(" %"), SmallFont, 69, y, csfRight);
                        }
                        T(FormatF(100.0 * e.DeckungAnteil_EE, 1) + Q(" %"), SmallFont, 81, y, csfRight);
                    } else {
                        // A third entry has no room here. It sets the flag that makes Run add page
                        // 6, and raises counted to 3, which crosses the box below.
                        m_annex = true;
                    }
                    ++counted;
                }
                if (sum > 0.0001)
                    T(FormatF(100.0 * sum, 1) + Q(" %"), SmallBoldFont, 81, rule ? 210 : 231, csfRight);
            }
        } else {
            m_page.DrawGreenhouseGasEmissions(44, 0);
            Box(Q("eingehalten"), 62, 126, false);
        }
        Box(Q("weitere Einträge und Erläuterungen in der Anlage"), 6, 236, counted > 2, BodyBoldFont);
    }

    // --- Page 3 -------------------------------------------------------------------------------
    void page3()
    {
        // As on page 2, fills come before the section frame, so that they do not paint over it.
        if (ed3()) {
            m_page.FillBox(5, 990, 1695, 1120, FormFill);
            m_page.GreyField(1250, 991, 1691, 1050);
        } else {
            m_page.FillBox(5, 960, 1695, 1120, FormFill);
        }
        m_page.DrawFormSection(5, 350, 1695, 1600, Q("Energieverbrauch"));
        if (ed3()) {
            m_page.DrawOutlineLine(1, 98.5, 169, 98.5);
            m_page.DrawOutlineLine(1, 105.5, 169, 105.5);
            T(Q("Endenergieverbrauch dieses Gebäudes"), ValueFont, 3, 100.2);
            T(Q("[Pflichtangabe in Immobilienanzeigen]"), BodyFont, 72, 100.7);
        } else {
            m_page.CanvasLine(10, 955, 1690, 955, FormOutline, 12);
            m_page.CanvasLine(10, 1055, 1690, 1055, FormOutline, 12);
            T(Q("Endenergieverbrauch dieses Gebäudes"), ValueFont, 3, 97.2);
            T(Q("[Pflichtangabe in Immobilienanzeigen]"), BodyFont, 3, 101.4);
        }
        T(Q("Verbrauchserfassung - Heizung und Warmwasser"), HeadingFont, 3, 107.5);
        // The eight rules from 128.6 to 156.6 enclose seven rows, one for each consumption slot
        // printed below. Edition 2 draws the columns on to 159.5, while edition 3 stops at the
        // last rule and uses the space for a check box.
        const double bottom = ed3() ? 156.5 : 159.5;
        for (int k = 0; k <= 7; ++k)
            m_page.DrawRule(1, 128.6 + 4 * k, 169.1, 128.6 + 4 * k);
        // Starts lower than the other column lines because the heading "Zeitraum" spans both date
        // columns; only "von" and "bis" are divided.
        m_page.DrawRule(16, 122.5, 16, bottom);
        for (double x : {32.0, 87.0, 101.0, 119.0, 137.0, 155.0})
            m_page.DrawRule(x, 112.5, x, bottom);
        if (ed3())
            Box(Q("weitere Einträge in Anlage"), 6, 157.3, false);
        // Sets a heading of several lines centred on x, the middle of its column: 94 lies between
        // the rules at 87 and 101.
        auto head = [this](double x, std::initializer_list<std::pair<const char*, double>> lines) {
            for (const auto& [text, y] : lines)
                T(Q(text), BodyFont, x, y, csfCentre);
        };
        head(16, {{"Zeitraum", 117}});
        head(8, {{"von", 125.5}});
        head(24, {{"bis", 125.5}});
        T(Q("Energieträger"), BodyFont, 59.5, 120.5, csfCentre, false, QStringLiteral("2"));
        head(94, {{"Primär-", 117}, {"energie-", 120.5}, {"faktor", 124}});
        head(110, {{"Energie-", 117}, {"verbrauch", 120.5}, {"[kWh]", 124}});
        head(128, {{"Anteil", 117}, {"Warmwasser", 120.5}, {"[kWh]", 124}});
        head(146, {{"Anteil", 117}, {"Heizung", 120.5}, {"[kWh]", 124}});
        head(162, {{"Klima-", 119}, {"faktor", 122.5}});
        m_page.DrawFormSection(5, 1630, 1695, 2150, Q("Vergleichswerte Endenergie"));
        m_page.DrawJustifiedFormText(m_text, 15, 23, BodyFont, 98, 167, 173.5, BodyBoldFont);
        m_page.DrawPngImage(Q("BMP/EAWV.png"), 850, 400, 50, 1730, Qt::white);
        m_page.DrawFormSection(5, 2180, 1695, 2410, Q("Erläuterungen zum Verfahren"));
        m_page.DrawJustifiedFormText(m_text, 24, 27, BodyFont, 3, 167, 226.2, BodyBoldFont);
        Footnote(QStringLiteral("1"), fx(), 242.5, Q("siehe Fußnote 1 auf Seite 1 des Energieausweises"));
        Footnote(QStringLiteral("2"), fx(), 245.8, Q("gegebenenfalls auch Leerstandszuschläge, Warmwasser- oder Kühlpauschale in kWh"));
        Footnote(QStringLiteral("3"), fx(), 249.1, Q("EFH: Einfamilienhaus, MFH: Mehrfamilienhaus"));
        T(QStringLiteral("3"), ed3() ? BodyFont : FootnoteFont, 63, ed3() ? 164.5 : 163);
        if (ed3())
            T(QStringLiteral("N"), FootnoteFont, 48.4, 230.6);
        m_page.DrawPngImage(Q("BMP/skala1.png"), 1330, 150, 200, 610, Qt::white);

        // Without consumption data the page ends here as a blank form, with the emission scale at
        // 0 and the table rows empty.
        if (!d.IsConsumptionCertificate()) {
            m_page.DrawGreenhouseGasEmissions(44, 0);
            return;
        }
        const TPCommonDaten& r = d.Results;
        double co2 = 0;
        // Only the emissions are divided here. EVK and EVKP are used as they are, as values in
        // kWh/(m²a).
        m_page.DrawGreenhouseGasEmissions(44, PerArea(r.EVCO2, r.An, co2) ? co2 : 0);
        if (ed3()) {
            m_page.DrawScaleMarker(ScalePosition(r.EVK), 610, Q("Endenergieverbrauch"), r.EVK, false);
            m_page.DrawScaleMarker(ScalePosition(r.EVKP), 610, Q("Primärenergieverbrauch"), r.EVKP, true);
            classScale(610, r.EVK);
            T(FormatN(r.EVK, 1) + Q(" kWh/(m²a)"), ValueFont, 166, 100.2, csfRight);
        } else {
            classScale(610, r.EVK);
            arrow2(r.EVK, false, 498, 56, 51, Q("Endenergieverbrauch dieses Gebäudes"));
            arrow2(r.EVKP, true, 760, 84, 79, Q("Primärenergieverbrauch dieses Gebäudes"));
            T(FormatN(r.EVK, 1) + Q(" kWh/(m²a)"), ValueFont, 166, 97.2, csfRight);
        }
        for (int k = 0; k < 7; ++k) {
            // A reference, not a copy: the change of name and factor below is written back into
            // the page data and is still there after the form is finished. A second run finds the
            // new name and prints the same row.
            TConsumptionSlot& s = d.Consumption[std::size_t(k)];
            // An unused slot leaves its row blank instead of moving the next one up, since the
            // height depends on k and not on a count of rows.
            if (s.Etr.isEmpty())
                continue;
            if (s.Etr == Q("Leerstandszuschlag Wärme")) {
                s.Etr = Q("Leerstandszuschlag (witterungsbereinigt)");
                // A zero factor makes the test at the end of the row leave the climate column
                // empty, in keeping with the new name, which says the value is already
                // weather-adjusted.
                s.KlimaF = 0;
            }
            // Half a unit below the rule of the row: 129.1 for the first slot, 153.1 for the
            // seventh.
            const double y = 129.1 + 4 * k;
            // Centres a text in a column given by its left rule and width, for example 87 and 14
            // for the column that ends at 101.
            auto cell = [this, y](const QString& text, double x, double w) {
                m_page.DrawFormText(text, BodyFont, QRectF(x, y, w, 3), Qt::AlignHCenter);
            };
            m_page.DrawFormText(s.Etr, BodyFont, QRectF(33, y, 56, 3));
            cell(s.VonDate.toString(QStringLiteral("dd.MM.yyyy")), 0, 16);
            cell(s.BisDate.toString(QStringLiteral("dd.MM.yyyy")), 16, 16);
            cell(FormatN(s.EVfp, 2), 87, 14);
            if (s.NoKEVerbrauchG > 0.001)
                cell(FormatN(s.NoKEVerbrauchG, 0), 101, 18);
            if (s.EVerbrauchWW > 0.001)
                cell(FormatN(s.EVerbrauchWW, 0), 119, 18);
            // Heating is what remains of the total after hot water and cooling: 20000 - 4000 -
            // 1000 gives 15000 kWh.
            const double heating = s.NoKEVerbrauchG - s.EVerbrauchWW - s.EVerbrauchK;
            // Edition 3 also prints a negative remainder, such as -500; edition 2 leaves the cell
            // empty. The margin of 0.001 keeps rounding residue from showing up as a 0.
            if (ed3() ? std::fabs(heating) > 0.001 : heating > 0.001)
                cell(FormatN(heating, 0), 137, 18);
            if (s.KlimaF > 0.001)
                cell(FormatF(s.KlimaF, 2), 155, 14);
        }
    }

    // --- Page 4 -------------------------------------------------------------------------------
    // Edition 2 crosses the question for every mode; edition 3 only for an existing building.
    void page4() { Empfehlungsseite({187.8, !ed3()}); }

    // --- Page 5 -------------------------------------------------------------------------------
    void page5()
    {
        // The entries carry on after 27, where page 3 ends. The limits differ because each edition
        // has its own text file.
        if (ed3())
            Erlaeuterungsseite(28, 93, 94, 150);
        else
            Erlaeuterungsseite(28, 83, 84, 143);
    }

    // --- Annex (edition 3) --------------------------------------------------------------------
    void annex()
    {
        const TPCommonDaten& r = d.Results;
        m_page.DrawFormSection(5, 350, 1695, 1160, Q("Angaben zur Nutzung erneuerbarer Energien"));
        EETabellen(0, r.b65EERequired, !r.b65EERequired && !r.strRegEnergieVerwendung.isEmpty());
        EEErlaeuterungen(1190, 122.5, QRectF(3, 128, 163, 21));

        // Counts the entries in the same order and by the same filter as page2ed3, so that the
        // first two, already shown there, can be passed over. With a different filter an entry
        // would be missing or appear twice.
        int n = 0;
        for (int k = 0; k < 10; ++k) {
            const TEEDaten& e = r.EEDaten[std::size_t(k)];
            if (r.b65EEPauschal || !e.Used || !(e.DeckungAnteil_EE > 0.00001f))
                continue;
            if (n >= 2) {
                // With the rule in force but a mode other than modeGEG, neither branch applies and
                // no row is written, as on page 2.
                if (d.Modus == modeGEG && r.b65EERequired) {
                    // n is at least 2 here, so the first row is at 48.5 + 8 = 56.5; in the other
                    // table it is at 83.5 + 8 = 91.5. The offsets already allow for the two
                    // entries passed over.
                    const double y = 48.5 + 4.0 * n;
                    T(e.Name, SmallFont, 5, y);
                    T(e.Name_EE, SmallFont, 64, y);
                    T(FormatF(100.0 * e.DeckungAnteil, 1) + Q(" %"), SmallFont, 134, y, csfRight);
                    T(FormatF(100.0 * e.DeckungAnteil_EE, 1) + Q(" %"), SmallFont, 149, y, csfRight);
                    T(FormatF(100.0 * e.DeckungAnteil_EE, 1) + Q(" %"), SmallFont, 164, y, csfRight);
                } else if (!r.b65EERequired) {
                    const double y = 83.5 + 4.0 * n;
                    T(e.Name, SmallFont, 5, y);
                    T(e.Name_EE, SmallFont, 64, y);
                    T(FormatF(100.0 * e.DeckungAnteil_EE, 1) + Q(" %"), SmallFont, 134, y, csfRight);
                }
            }
            // Counts the passed-over entries too, and so must stay outside the test for n >= 2.
            ++n;
        }
    }
};

} // namespace

// Writes the complete form with a temporary object that lives for this one call. data is not const
// because page 3 may rename a consumption slot and clear its climate factor.
void WriteCertificateResidential2(TCertificateRun& run, TCertificatePageData& data)
{
    TWohnFormular(run, data, 2).Run();
}

// Same course as for edition 2, with up to six pages. Changes that page 3 makes to data remain for
// the caller here as well.
void WriteCertificateResidential3(TCertificateRun& run, TCertificatePageData& data)
{
    TWohnFormular(run, data, 3).Run();
}
