// The non-residential certificate form of the law versions before GEG 2024 (form dates
// "08.08.2020" and "28.07.2022"): five pages of 170 mm × 260 mm, the annex when carriers or zones
// overflow page 2, and the two notice pages.

#include "certificate/pages/Energieausweis.h"
#include "certificate/pages/Formtext.h"
#include "certificate/pages/Formularrahmen.h"

#include "platform/os/DateTime.h"
#include "platform/os/MOut.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

// The form texts hold umlauts, ² and § as UTF-8 bytes in plain literals, so they go through this
// helper before they are drawn or joined to a QString.
QString Q(const char* text) { return QString::fromUtf8(text); }

// nearbyint follows the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4. std::round would give 3 for the first, which would move
// arrows and tick values that land on a half.
long long RoundEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

// One energy scale of the form: its picture, tick values, reference arrows and the building's
// arrow with its texts (mm unless said).
struct TScale2 {
    // T is the top of the scale picture, Ty the line of tick values, A the top of the reference
    // arrows, R1 and R2 their two label lines, and B the top of the building's arrow. All are
    // absolute page positions, so moving a scale means shifting every y value by the same amount:
    // DemandPage2 has T = 61 and A = 76, DemandNotice has 135 and 150.
    double T, Ty, A, R1, R2, B;
    TCertificateFont refFont;
    double valueY, noteY, captionY;  // noteY < 0: no note
    double e;                        // right-aligned texts end e mm left of the arrow's x + 20
};
constexpr TScale2 DemandPage2{61, 67.1, 76, 78.5, 82.5, 49.8, LineFont, 56, -1, 51, 4.5};
constexpr TScale2 DemandNotice{135, 141.2, 150, 152.5, 156.5, 123.8, BodyFont, 130, -1, 125, 4.5};
// The consumption scales stack three texts above the bar, caption 46, note 50 and value 53.7,
// where the demand scales have only caption and value. Page 2 prints its advertising note beside
// the final energy figures instead.
constexpr TScale2 HeatPage3{58, 64.1, 73, 75.5, 79.5, 46.8, LineFont, 53.7, 50, 46, 5};
constexpr TScale2 PowerPage3{105, 111.1, 120, 122.5, 126.5, 93.8, LineFont, 100.7, 97, 93, 5};
constexpr TScale2 HeatNotice{131, 137.1, 146, 148.5, 152.5, 119.8, LineFont, 126.7, 123, 119, 5};
constexpr TScale2 PowerNotice{171, 177.1, 186, 188.5, 192.5, 159.8, LineFont, 166.7, 163, 159, 5};

// Draws each page from fixed coordinates: the empty form first, then the values on top. Units
// differ by call: T, Rules, Columns, DrawRule, DrawOutlineLine, Box and the check marks take mm,
// while FillBox, RoundBox, CanvasLine, DrawFormSection and DrawPngImage take tenths of a mm. A
// section starting at 350 therefore begins at 35 mm. Mixing the two puts an element ten times too
// far away or too near.
class TNichtwohnFormular2 : public TFormularRahmen {
public:
    // LawVersion 3 selects the form date "08.08.2020"; any other value gets "28.07.2022". The
    // constructor doesn't check that the law version belongs to this form, so that choice rests
    // with the caller.
    TNichtwohnFormular2(TCertificateRun& run, TCertificatePageData& d)
        : TFormularRahmen(run, d,
                          {"NWG", "für Nichtwohngebäude", 2, d.LawVersion == 3 ? Q("08.08.2020") : Q("28.07.2022"), false})
    {
    }

    // Beginne comes first with the text file of this form, because pages 2 and 3 draw numbered
    // passages from m_text. The five main pages are printed for every certificate type; a part
    // that doesn't apply stays an empty form.
    void Run()
    {
        Beginne(TFormTextFile::NonResidential2);
        for (int n = 1; n <= 5; ++n)
            page(n);
        // page2 sets m_annex while it distributes carriers and zones, so this test has to come
        // after the loop. Testing it earlier would lose the overflow rows.
        if (m_annex)
            page(6);
        // The notices follow only for Anlass 5 or when display is mandatory. The two inner tests
        // are independent, so a certificate that counts as both demand and consumption gets both
        // notice pages.
        if (d.Anlass == 5 || d.AushangpflichtNWG) {
            if (d.IsDemandCertificate())
                page(7);
            if (d.IsConsumptionCertificate())
                page(8);
        }
    }

private:
    // Column heads of several lines: the lines share the centre x and each has its own y, so a
    // head can be moved sideways with one number.
    void CentredHead(double x, std::initializer_list<std::pair<const char*, double>> lines)
    {
        for (const auto& [text, y] : lines)
            T(Q(text), BodyFont, x, y, csfCentre);
    }

    // The page size is passed in hundredths of a mm, a third unit beside the mm and tenths of the
    // drawing calls.
    void page(int n) { Seite(n, 17000, 26000); }

    // Hook through which the base class gets the content of page n. The numbers are the ones Run
    // passes to page, so a new page needs an entry in both places; an unlisted number would draw
    // the consumption notice.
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

    // DrawNonResidential2BuildingSection: kind 1 the page-1 layout, others the notice layout.
    void buildingSection(int kind)
    {
        // The notice pages pass 7 and 8, but only the comparison with 1 counts, so both get the
        // same short layout.
        const bool full = kind == 1;
        GebaeudeFlaechen(545, 1332, full);
        Rules({42}, 1, 169.1);
        // The short rules end at x = 133 because the photo stands to the right of them; below the
        // photo the rules run to 169.1. The photo column ends at 85.5 on page 1 and at 72.5 on the
        // notices.
        if (full) {
            Rules({50.5, 59, 63.5, 72.25, 81}, 1, 133);
            Rules({85.5, 90, 94.5, 103, 111.5, 120, 124.5}, 1, 169.1);
            m_page.DrawRule(55, 42, 55, 132.5);
            m_page.DrawRule(132.9, 42, 132.9, 85.5);
            m_page.DrawRule(83, 120, 83, 124.5);
            m_page.DrawRule(110, 94.5, 110, 103);
        } else {
            Rules({50.5, 59, 63.5, 68}, 1, 133);
            Rules({72.5, 77, 81.5, 90, 98.5}, 1, 169.1);
            m_page.DrawRule(55, 42, 55, 106.6);
            m_page.DrawRule(133, 42, 133, 72.5);
            m_page.DrawRule(110, 81.5, 110, 90);
        }
        TGebaeudezeilen zeilen;
        zeilen.Wohngebaeude = false;
        zeilen.Voll = full;
        // The rows from the lower edge of the photo on lie 13 mm higher on the notices: the rule
        // at 94.5 on page 1 is at 81.5 there, and 103 becomes 90. This offset moves the row texts
        // with their rules, so it has to change whenever the rules above do.
        zeilen.Versatz = full ? 0 : 13;
        zeilen.Marken = full ? TGebaeudezeilen::MarkeAmOrt : TGebaeudezeilen::KeineMarken;
        zeilen.FotoRechts = 168.8;
        zeilen.FotoGeradeRunden = true;
        Gebaeudezeilen(zeilen);
    }

    // --- DrawNonResidential2Scale -------------------------------------------------------------
    void scalePicture(const TScale2& s)
    {
        // The picture is 1330 tenths of a mm wide and starts at 200, so the scale covers x = 20 to
        // 153 mm. scaleValues relies on both numbers when it places ticks and arrows.
        m_page.DrawPngImage(Q("BMP/skala1.png"), 1330, 150, 200, int(RoundEven(s.T * 10)), Qt::white);
    }
    // The scale's values. refs: the reference values with their two labels each and whether
    // they are right-aligned; a top value of 0 has no unit: no ticks, no arrows, the value as
    // text beside the scale.
    struct TRef {
        double value;
        QString first, second;
        bool right;
    };
    void scaleValues(const TScale2& s, int k, double reference, QList<TRef> refs, double value, const QString& caption, bool demand)
    {
        // The scale's top value is k times the reference, rounded to a multiple of 10 so that the
        // tick values are whole numbers. With k = 3 and a reference of 200, step is 60 and M is
        // 600, giving ticks 60, 120 and so on up to 540.
        const long long step = RoundEven(k * reference / 10);
        const long long M = 10 * step;
        const QString valueText = FormatN(value, 1) + Q(" kWh/(m²a)");
        // Also keeps M out of the division below when it is 0. A small reference is enough for
        // that: k = 2 with a comparison value of 2 gives RoundEven(0.4) = 0.
        if (M <= 0) {
            T(valueText, ValueFont, 25, s.valueY);
            T(caption, ValueFont, 25, s.captionY);
            return;
        }
        // The ticks stand 12.7 mm apart from x = 20, and the top value, drawn separately, falls on
        // the same grid: 20 + 10 × 12.7 = 147.
        for (int i = 1; i <= 9; ++i)
            T(QString::number(step * i), ValueFont, 20 + 12.7 * i, s.Ty);
        T(QStringLiteral("0"), ValueFont, 20, s.Ty);
        T(QString::number(M), ValueFont, 147, s.Ty);
        // Tenths of a mm per kWh/(m²a). With M = 600, a value of 180 lies 399 tenths from the left
        // end of the scale.
        const double u = 1330.0 / double(M);
        for (const TRef& ref : refs) {
            const long long p = RoundEven(u * ref.value);
            // The arrow is 36 wide, so 182 + 18 = 200 puts its middle exactly on the scale point
            // p. The building's arrow below does the same with its width of 90: 155 + 45 = 200.
            m_page.DrawPngImage(Q("BMP/PO3.png"), 36, 103, int(p) + 182, int(RoundEven(s.A * 10)), Qt::white);
            // On the demand scale the labels keep 2.5 mm from the arrow's middle at p / 10 + 20,
            // one ending to its left and the other starting to its right, so the two don't run
            // into each other. The consumption scale has a single label and rounds its position to
            // whole mm: a comparison value of 100 with M = 200 gives 66.5, rounded to 66, and x =
            // 88.5.
            double x;
            if (demand)
                x = ref.right ? double(p) / 10 + 17.5 : double(p) / 10 + 22.5;
            else
                x = double(RoundEven(133 * ref.value / double(M))) + 22.5;
            const int flags = ref.right ? csfRight : 0;
            T(ref.first, s.refFont, x, s.R1, flags);
            T(ref.second, s.refFont, x, s.R2, flags);
        }
        // A value beyond the top of the scale is pinned at 1300, 3 mm short of the scale's right
        // end, and a negative one at its start. The arrow therefore stays on the scale while the
        // text beside it still prints the real value.
        long long p = RoundEven(u * value);
        if (value > double(M))
            p = 1300;
        if (p < 0)
            p = 0;
        m_page.DrawPngImage(Q("BMP/PU2.png"), 90, 110, int(p) + 155, int(RoundEven(s.B * 10)), Qt::white);
        // From about the middle of the scale (665) the texts change to the left side of the arrow,
        // as they would otherwise run towards the page edge. For p = 399 they start at 64.9 mm;
        // for p = 1000 and e = 5 they end at 115 mm.
        const bool right = p > 649;
        const double x = right ? double(p) / 10 + 20 - s.e : double(p) / 10 + 25;
        const int flags = right ? csfRight : 0;
        T(valueText, ValueFont, x, s.valueY, flags);
        if (s.noteY >= 0)
            T(Q("[Pflichtangabe in Immobilienanzeigen]"), LineFont, x, s.noteY, flags);
        T(caption, ValueFont, x, s.captionY, flags);
    }
    // The top of the scale is three times the value for the modernised old building, which puts
    // that reference about a third of the way along. The building's own value is divided by An
    // here without a test, so callers have to check area() first, as page2 and demandNotice do.
    void demandScale(const TScale2& s)
    {
        scaleValues(s, 3, r().zulQAAltbau,
                    {{r().zulQANeubau, Q("Anforderungswert GEG"), Q("Neubau (Vergleichswert)"), true},
                     {r().zulQAAltbau, Q("Anforderungswert GEG"), Q("modernisierter Altbau (Vergleichswert)"), false}},
                    r().Qp / r().An, Q("Primärenergiebedarf dieses Gebäudes"), true);
    }
    // The top is twice the comparison value, so its arrow stands near the middle. Index 0 of VEVK
    // and VEVKS is the value for the whole building; page3 reads indexes 1 to 3 for the single
    // categories. mark is the footnote sign, which differs between page 3 (²) and the notice (³).
    void consumptionScale(const TScale2& s, bool heat, const QString& mark)
    {
        const double comparison = heat ? r().VEVK[0] : r().VEVKS[0];
        scaleValues(s, 2, comparison,
                    {{comparison, Q("Vergleichswert dieser Gebäudekategorie"),
                      (heat ? Q("für Heizung und Warmwasser") : Q("für Strom")) + mark, false}},
                    heat ? r().EVK : r().EVKS, heat ? Q("Endenergieverbrauch Wärme") : Q("Endenergieverbrauch Strom"), false);
    }

    // --- Page 1 -------------------------------------------------------------------------------
    void page1()
    {
        buildingSection(1);
        Hinweisabschnitte();
        Footnote(QStringLiteral("1"), 3.9, 5, 242.5, Q("Datum des angewendeten GEG, gegebenenfalls des angewendeten Änderungsgesetzes"));
        Footnote(QStringLiteral("2"), 3.9, 5, 245.8, Q("nur im Fall des §79 Absatz 2 Satz 2 GEG einzutragen"));
        Footnote(QStringLiteral("3"), 3.9, 5, 249.1, Q("Mehrfachangaben möglich"));
        Footnote(QStringLiteral("4"), 43.8, 45, 249.1, Q("bei Wärmenetzen Baujahr der Übergabestation"));
        Footnote(QStringLiteral("5"), 3.9, 5, 252.4,
             Q("Nettogrundfläche ist im Sinne des ") + d.LawVersionShort + Q(" ausschließlich der beheizte/gekühlte Teil der Nettogrundfläche"));
        Footnote(QStringLiteral("6"), 3.9, 5, 255.7, Q("Klimaanlagen oder kombinierte Lüftungs- und Klimaanlagen im Sinne des §74 GEG"));
        Seite1Erhebung(2, 6, 8, 155.9, 155.6, 169.8, 169.5);
    }

    // --- Page 2 and the annex -------------------------------------------------------------------
    QList<const TCertificateZone*> conditionedZones() const
    {
        // The pointers refer to elements of d.Zones, so the list may only be used while that
        // container stays unchanged. Page 2 and the annex each build it anew and depend on getting
        // the same order, since the annex goes on at index 7.
        QList<const TCertificateZone*> zones;
        for (const TCertificateZone& z : d.Zones)
            if (!z.Unconditioned)
                zones << &z;
        return zones;
    }
    void carrierHeads(double y0, double y1, double y2, double y3)
    {
        T(Q("Jährlicher Endenergiebedarf in kWh/(m²a) für"), BodyFont, 75, y0);
        T(Q("Energieträger"), BodyFont, 9, y1);
        T(Q("Heizung"), BodyFont, 39.5, y1);
        T(Q("Warmwasser"), BodyFont, 59, y1);
        // y1 tells the two callers apart: page 2 passes 123 and gets the raised 3 in the text, the
        // annex passes 112 and draws its own footnote mark 5 beside the word. Moving either table
        // across y = 120 would change the mark.
        T(y1 > 120 ? Q("Lüftung ³") : Q("Lüftung"), BodyFont, 107, y1);
        T(Q("Eingebaute"), BodyFont, 83, y2);
        T(Q("Beleuchtung"), BodyFont, 82.3, y3);
        T(Q("Kühlung einschl."), BodyFont, 124.5, y2);
        T(Q("Befeuchtung"), BodyFont, 126, y3);
        T(Q("Gebäude"), BodyBoldFont, 152, y2);
        T(Q("insgesamt"), BodyBoldFont, 151.3, y3);
    }

    void page2()
    {
        // Filled areas come first so that the frames, rules and texts drawn later lie on top of
        // them; in the opposite order the fill would cover them.
        m_page.RoundBox(5, 1440, 1695, 1580, FormFill, FormFill);
        m_page.FillBox(5, 1100, 1695, 1165, FormFill);
        m_page.CanvasLine(10, 1445, 1690, 1445, FormFill, 12);
        m_page.DrawFormSection(5, 350, 1695, 1580, Q("Primärenergiebedarf"));
        T(Q("Endenergiebedarf"), HeadingFont, 3, 112.2);
        m_page.DrawOutlineLine(1, 110.1, 169, 110.1);
        m_page.DrawOutlineLine(1, 144.1, 169, 144.1);
        // The rules from 128 to 140 make the carrier rows of 4 mm. Four of them fit above the line
        // at 144.1, which is where the limit n < 4 further down comes from.
        Rules({150.9, 128, 132, 136, 140}, 1, 169.1);
        Columns({33}, 117.1, 143.6);
        Columns({55, 77, 102, 121, 146}, 121, 143.6);
        m_page.FillBox(5, 1940, 835, 2000, FormFill);
        m_page.FillBox(5, 2323, 835, 2324, FormFill);
        m_page.DrawFormSection(5, 1610, 835, 2410, Q("Angaben zur Nutzung erneuerbarer Energien"), ValueFont);
        m_page.DrawFormSection(865, 1610, 1695, 2060, Q("Gebäudezonen"), ValueFont);
        m_page.DrawFormSection(865, 2090, 1695, 2410, Q("Erläuterungen zum Berechnungsverfahren"), ValueFont);
        T(Q("Maßnahmen zur Einsparung"), ValueFont, 3, 195.5);
        // Rules from 172.5 to 200.5 give seven zone rows of 4 mm, matching the limit n < 7 and the
        // first row text at 173.5.
        for (int i = 1; i <= 8; ++i)
            m_page.DrawRule(87.3, 168.5 + 4 * i, 169.1, 168.5 + 4 * i);
        Columns({93, 137, 154}, 168.1, 200.5);
        m_page.DrawJustifiedFormText(m_text, 9, 16, BodyFont, 89, 167, 216.7, BodyBoldFont);
        T(Q("Endenergiebedarf Wärme"), ValueFont, 3, 146.2);
        T(Q("[Pflichtangabe in Immobilienanzeigen]"), LineFont, 50, 146.6);
        T(Q("Endenergiebedarf Strom"), ValueFont, 3, 152.6);
        T(Q("[Pflichtangabe in Immobilienanzeigen]"), LineFont, 50, 153);
        T(Q("Anforderungen gemäß GEG"), BodyBoldFont, 3, 90, csfUnderline);
        T(QStringLiteral("2"), FootnoteFont, 36.2, 89.2);
        T(Q("Primärenergiebedarf"), BodyFont, 3, 93.2, csfUnderline);
        T(Q("Mittlere Wärmedurchgangskoeffizienten"), BodyFont, 3, 101.1, csfUnderline);
        T(Q("Sommerlicher Wärmeschutz (bei Neubau)"), BodyFont, 3, 104.8, csfUnderline);
        T(Q("Für Energiebedarfsberechnungen verwendetes Verfahren"), BodyBoldFont, 88, 90, csfUnderline);
        // The four boxes are drawn empty for every certificate. The demand branch below puts its
        // crosses at the same coordinates, so a box and its DrawCheckCross have to be moved
        // together.
        Box(Q("Verfahren nach § 21 GEG"), 90.8, 93.7, false);
        Box(Q("Verfahren nach § 32 GEG (\"Ein-Zonen-Modell\")"), 90.8, 97.4, false);
        Box(Q("Vereinfachungen nach § 50 Absatz 4 GEG"), 90.8, 101.1, false);
        Box(Q("Vereinfachungen nach § 21 Absatz 2 Satz 2 GEG"), 90.8, 104.8, false);
        carrierHeads(118, 123, 121.7, 124.3);
        T(Q("Nr."), BodyFont, 88.2, 169.5);
        T(Q("Zone"), BodyFont, 95, 169.5);
        T(Q("Fläche [m²]"), BodyFont, 139, 169.5);
        T(Q("Anteil [%]"), BodyFont, 156, 169.5);
        T(Q("weitere Zonen in Anlage"), BodyFont, 95, 202.5);
        const std::tuple<const char*, double, double> bold[] = {
            {"Nutzung erneuerbarer Energien zur Deckung des Wärme- und", 3, 169.5},
            {"Kältebedarfs auf Grund des § 10 Absatz 2 Nummer 3 GEG", 3, 172.5},
            {"Art:", 3, 180}, {"Deckungs-", 52, 177.5}, {"anteil:", 52, 180},
            {"Anteil der", 68.5, 175}, {"Pflichterfül-", 68.5, 177.5}, {"lung:", 68.5, 180}, {"Summe:", 3, 190.8},
            {"Die Anforderungen zur Nutzung erneuerbarer Energien zur Deck-", 3, 202},
            {"ung des Wärme- und Kälteenergiebedarfs werden durch eine Maß-", 3, 205},
            {"nahme nach § 45 GEG oder als Kombination gemäß § 34 Absatz 2", 3, 208}, {"GEG erfüllt.", 3, 211},
        };
        for (const auto& [text, x, y] : bold)
            T(Q(text), BodyBoldFont, x, y);
        Box(Q("Die Anforderungen nach § 45 GEG in Verbindung mit § 19 GEG"), 7, 215, false);
        T(Q("sind eingehalten."), BodyFont, 7, 218);
        Box(Q("Maßnahme nach § 45 GEG in Kombination gemäß § 34 Absatz 2"), 7, 223, false);
        Box(Q("Bei grundlegender Renovierung eines öffentlichen Gebäudes:"), 7, 234,
            d.Modus == modeGEG && d.PublicBuilding && d.Aenderung);
        T(Q("Die Anforderungen des § 52 Absatz 1 GEG sind eingehalten."), BodyFont, 7, 237);
        Footnote(QStringLiteral("1"), 3.9, 5, 242.5, Q("siehe Fußnote 1 auf Seite 1 des Energieausweises"));
        Footnote(QStringLiteral("4"), 90.9, 92, 242.5, Q("nur bei Neubau"));
        Footnote(QStringLiteral("2"), 3.9, 5, 245.8, Q("nur bei Neubau sowie bei Modernisierung im Fall des § 80 Absatz 2 GEG"));
        Footnote(QStringLiteral("5"), 90.9, 92, 245.8, Q("nur bei grundlegender Renovierung eines öffentlichen Gebäudes"));
        m_page.DrawFormText(Q("nach § 52 Absatz 1 GEG"), BodyFont, QRectF(92, 249.1, 163, 10));
        Footnote(QStringLiteral("3"), 3.9, 5, 249.1, Q("nur Hilfsenergiebedarf"));
        T(QStringLiteral("4"), BodyFont, 79.8, 162.5);
        T(QStringLiteral("4"), BodyFont, 51, 195.3);
        T(QStringLiteral("5"), FootnoteFont, 74, 236.8);
        // A consumption certificate has its emissions divided by EVFaktor as well as by the area:
        // EmCO 50000, An 1000 and a factor of 1.25 give 40. If the area or the factor isn't
        // usable, 0 is passed on instead of a division by zero.
        const double f = d.IsConsumptionCertificate() ? d.EVFaktor : 1;
        m_page.DrawGreenhouseGasEmissions(44, area() && f > 0 ? r().EmCO / r().An / f : 0);
        scalePicture(DemandPage2);

        // Blanks stand in for the two percentages until renewables replaces them. The sentences
        // using them are drawn at the very end of the page for that reason, and they keep a
        // visible gap when no figures apply.
        QString share1 = QStringLiteral("    "), share2 = QStringLiteral("    ");
        if (d.IsDemandCertificate()) {
            if (area())
                demandScale(DemandPage2);
            // The monthly photovoltaic yield is taken off the electricity share, and the heat
            // share is the rest of Qe. With Qe 100000, Qbstrom 30000, a yield of 5000 and An 1000,
            // heat is 75 and electricity 25, together Qe / An again. If the yield exceeds Qbstrom,
            // electricity is held at 0 rather than printed as negative.
            double pv = 0;
            if (r().bRegEnergyMonthly)
                for (float m : r().Qpv_GEG)
                    pv += m;
            if (area()) {
                T(FormatN(std::max(0.0, (r().Qe - r().Qbstrom + pv) / r().An), 1) + Q(" kWh/(m²a)"), ValueFont, 166, 146.2, csfRight);
                T(FormatN(std::max(0.0, (r().Qbstrom - pv) / r().An), 1) + Q(" kWh/(m²a)"), ValueFont, 166, 152.6, csfRight);
            }
            // Actual and required values are filled in only in GEG mode with a usable area;
            // otherwise the labels appear with gaps and empty boxes. The required value here is
            // zulQA, not one of the two reference values shown on the scale.
            if (d.Modus == modeGEG && area()) {
                T(Q("Ist-Wert  %1 kWh/(m²a)").arg(FormatN(r().Qp / r().An, 1)), BodyFont, 3, 97.4);
                T(Q("Anforderungswert  %1 kWh/(m²a)").arg(FormatN(r().zulQA, 1)), BodyFont, 40, 97.4);
                Box(Q("eingehalten"), 62, 101.1, d.MeanUMet);
                Box(Q("eingehalten"), 62, 104.8, d.CheckSoWS);
                // For an alteration the renewables table, its sums and the two percentages stay
                // blank.
                if (!d.Aenderung)
                    renewables(share1, share2);
            } else {
                placeholders();
            }
            if (area()) {
                const QList<TTraegerzeile> rows = Traegerzeilen();
                // The first four carriers go here at y = 129, 133, 137 and 141. Indexes 4 to 13
                // only request the annex, whose carrier table has ten rows and picks them up from
                // index 4.
                for (int n = 0; n < rows.size(); ++n) {
                    if (n < 4)
                        Traegerzeile(rows[n], 129 + 4 * n);
                    else if (n <= 13)
                        m_annex = true;
                }
            }
            // Seven zones fit here and twelve more in the annex, which makes the nineteen named in
            // the message below. The eighth zone (index 7) is the one that first requests the
            // annex.
            const QList<const TCertificateZone*> zones = conditionedZones();
            for (int n = 0; n < zones.size(); ++n) {
                if (n < 7)
                    Zonenzeile(*zones[n], n, 88.7, 95, 173.5 + 4 * n);
                else if (n <= 19)
                    m_annex = true;
            }
            m_page.DrawCheckBox(zones.size() > 7, 92.2, 202.2, 3.2);
            // The form shows the first nineteen zones (page 2 and the annex); the user is told of the rest.
            if (zones.size() > 19)
                MOut(Q("Das Formular des Energieausweises zeigt %1 der %2 Gebäudezonen nicht, da es nur 19 Zonen aufnimmt.")
                         .arg(zones.size() - 19)
                         .arg(zones.size()),
                     moHint);
            // Exactly one of the two procedures is crossed: the one-zone model when the simplified
            // calculation is set in GEG or existing-building mode, otherwise the § 21 procedure.
            // The two simplification boxes after it are independent of this choice and of each
            // other.
            if ((d.Modus == modeGEG || d.Modus == modeExistingBuilding) && d.NWGVereinfacht)
                m_page.DrawCheckCross(90.8, 97.4, 2.6);
            else
                m_page.DrawCheckCross(90.8, 93.7, 2.6);
            if (d.DENAMode == QLatin1String("2"))
                m_page.DrawCheckCross(90.8, 101.1, 2.6);
            if (d.VereinfachungNWG214)
                m_page.DrawCheckCross(90.8, 104.8, 2.6);
        } else {
            m_page.DrawCheckBox(false, 92.2, 202.2, 3.2);
        }
        T(Q("GEG: Die Anforderungen nach §19 GEG werden um ") + share1 + Q(" %"), BodyFont, 7, 226);
        T(Q("unterschritten. Anteil der Pflichterfüllung: ") + share2 + Q(" %"), BodyFont, 7, 229);
    }

    void placeholders()
    {
        // The blanks keep room between label and unit. The positions are those page2 uses for the
        // filled-in version, so both have to be changed together.
        const QString blanks(12, QLatin1Char(' '));
        T(Q("Ist-Wert") + blanks + Q("kWh/(m²a)"), BodyFont, 3, 97.4);
        T(Q("Anforderungswert") + blanks + Q("kWh/(m²a)"), BodyFont, 40, 97.4);
        Box(Q("eingehalten"), 62, 101.1, false);
        Box(Q("eingehalten"), 62, 104.8, false);
    }

    void renewables(QString& share1, QString& share2)
    {
        // Entry 7 (index 6) isn't listed in the table; it decides which of the two statements
        // about § 45 is crossed. Only the combined measure fills in the percentages: a Deckung of
        // 0.15 becomes 15 with one decimal.
        const TEEDaten& e7 = r().EEDaten[6];
        if (e7.Used) {
            if (r().NachweisEEG) {
                m_page.DrawCheckCross(7, 215, 2.6);
            } else {
                m_page.DrawCheckCross(7, 223, 2.6);
                share1 = FormatF(100.0 * e7.Deckung, 1);
                share2 = FormatF(100.0 * e7.Erfuellung, 1);
            }
        }
        int n = 0;
        double sumD = 0, sumE = 0;
        // i counts from 1 while the array starts at 0, so i == 7 skips the entry handled above.
        // The table has room for two sources, at y = 183.3 and 186.6, and the first two that
        // qualify are taken. The negated comparison also skips a share that is not a number.
        for (int i = 1; i <= 10; ++i) {
            const TEEDaten& e = r().EEDaten[std::size_t(i - 1)];
            if (i == 7 || !e.Used || n >= 2 || !(e.DeckungAnteil > 0.00001f))
                continue;
            const double y = 183.3 + 3.3 * n;
            T(i == 9 ? Q("Strom aus erneuerbarer Energie") : e.Name, BodyFont, 3, y);
            T(FormatF(100.0 * e.Erfuellung, 1) + Q(" %"), BodyFont, 80, y, csfRight);
            T(FormatF(100.0 * e.DeckungAnteil, 1) + Q(" %"), BodyFont, 63, y, csfRight);
            // Added only for rows that are printed, so the sum line agrees with the lines above
            // it. When no source qualifies, it shows zero.
            sumD += e.DeckungAnteil;
            sumE += e.Erfuellung;
            ++n;
        }
        T(FormatF(100.0 * sumE, 1) + Q(" %"), BodyBoldFont, 80, 190.8, csfRight);
        T(FormatF(100.0 * sumD, 1) + Q(" %"), BodyBoldFont, 63, 190.8, csfRight);
    }

    void annex()
    {
        // The annex continues the zone and carrier tables of page 2. It has its own coordinates
        // but has to start exactly where page 2 stops: zones at index 7, carriers at index 4.
        Columns({9, 137, 154}, 42, 95.8);
        for (int i = 1; i <= 12; ++i)
            m_page.DrawRule(1, 43.5 + 4 * i, 169.1, 43.5 + 4 * i);
        m_page.DrawFormSection(5, 350, 1695, 960, Q("weitere Gebäudezonen"));
        T(Q("Nr."), BodyFont, 3, 44.5);
        T(Q("Zone"), BodyFont, 11, 44.5);
        T(Q("Fläche [m²]"), BodyFont, 139, 44.5);
        T(Q("Anteil [%]"), BodyFont, 156, 44.5);
        Columns({33}, 106, 156.8);
        Columns({55, 77, 102, 121, 146}, 110, 156.8);
        for (int i = 0; i <= 9; ++i)
            m_page.DrawRule(1, 117 + 4 * i, 169.1, 117 + 4 * i);
        m_page.DrawFormSection(5, 990, 1695, 1570, Q("Endenergiebedarf"));
        carrierHeads(107, 112, 110.7, 113.3);
        Columns({17}, 177, 241);
        Columns({34, 58, 72, 100, 117, 134, 148}, 167, 241);
        for (int i = 0; i <= 13; ++i)
            m_page.DrawRule(1, 183.1 + 4 * i, 169.1, 183.1 + 4 * i);
        m_page.DrawFormSection(5, 1600, 1695, 2410, Q("Verbrauchserfassung"));
        const std::tuple<const char*, double, double> heads[] = {
            {"Zeitraum", 12, 171}, {"von", 6, 180}, {"bis", 23, 180}, {"Energieträger", 39, 175}, {"Primär-", 61, 171.5},
            {"energie-", 60.5, 175}, {"faktor", 61.5, 178.5}, {"Energieverbrauch", 76, 171.1}, {"Wärme", 82, 175},
            {"[kWh]", 82.5, 178.5}, {"Anteil", 105, 171.5}, {"Warmwasser", 101, 175}, {"[kWh]", 105, 178.5},
            {"Anteil", 122, 171.5}, {"Heizung", 121, 175}, {"[kWh]", 122, 178.5}, {"Klima-", 137.5, 173.5},
            {"faktor", 137.5, 177}, {"Energie-", 154, 169}, {"-verbrauch", 152.5, 172.5}, {"Strom", 155, 176}, {"[kWh]", 155, 179.5},
        };
        for (const auto& [text, x, y] : heads)
            T(Q(text), BodyFont, x, y);
        Footnote(QStringLiteral("1"), 3.9, 5, 242.5, Q("siehe Fußnote 1 auf Seite 1 des Energieausweises"));
        Footnote(QStringLiteral("2"), 67.9, 69, 242.5, Q("siehe Fußnote 2 auf Seite 1 des Energieausweises"));
        Footnote(QStringLiteral("5"), 138.9, 140, 242.5, Q("nur Hilfsenergiebedarf"));
        Footnote(QStringLiteral("4"), 3.9, 5, 245.8, Q("gegebenenfalls auch Leerstandszuschläge in kWh"));
        T(QStringLiteral("4"), FootnoteFont, 54, 174.9);
        T(QStringLiteral("5"), FootnoteFont, 115.5, 111.8);
        if (area()) {
            // The rows are worked out again rather than kept from page 2. Index 4 lands at y = 118
            // and index 13 at 154, the first and last of the ten rows.
            const QList<TTraegerzeile> rows = Traegerzeilen();
            for (int n = 4; n <= 13 && n < rows.size(); ++n)
                Traegerzeile(rows[n], 118 + 4 * (n - 4));
        }
        const QList<const TCertificateZone*> zones = conditionedZones();
        // Index 7 stands at y = 48.5 and index 18 at 92.5. Only the position starts again at the
        // top; n itself is passed on unshifted, as on page 2.
        for (int n = 7; n <= 18 && n < zones.size(); ++n)
            Zonenzeile(*zones[n], n, 3, 11, 48.5 + 4 * (n - 7));
    }

    // --- Page 3 -------------------------------------------------------------------------------
    void electricityUses(double labelY, double boxY)
    {
        // Draws the boxes without crosses, because page 3 shows them on demand certificates too.
        // electricityCrosses repeats the six x positions, and its y has to equal boxY: 138 on page
        // 3 and 202 on the notice.
        T(Q("Der Wert enthält den Stromverbrauch für"), LineBoldFont, 3, labelY);
        const std::pair<const char*, double> uses[] = {{"Zusatzheizung", 6.2}, {"Warmwasser", 38}, {"Lüftung", 67},
                                                       {"eingebaute Beleuchtung", 88}, {"Kühlung", 132}, {"Sonstiges", 152}};
        for (const auto& [text, x] : uses)
            Box(Q(text), x, boxY, false, LineFont);
    }
    void electricityCrosses(double y)
    {
        // Pairs each flag with the x of its box in electricityUses; the order and positions of the
        // two lists have to stay the same, or a cross lands on the wrong use.
        const std::pair<bool, double> uses[] = {{d.VStromH, 6.2}, {d.VStromWW, 38}, {d.VStromL, 67},
                                                {d.VStromB, 88},  {d.VStromK, 132}, {d.VStromSonst, 152}};
        for (const auto& [on, x] : uses)
            if (on)
                m_page.DrawCheckCross(x, y, 3.2);
    }

    void page3()
    {
        m_page.RoundBox(5, 1900, 1695, 2040, FormFill, FormFill);
        m_page.FillBox(5, 1430, 1695, 1495, FormFill);
        m_page.CanvasLine(10, 1975, 1690, 1975, FormFill, 12);
        m_page.DrawFormSection(5, 350, 1695, 2040, Q("Endenergieverbrauch"));
        Rules({196.9, 166.1}, 1, 169.1);
        Columns({16}, 160, 190);
        Columns({32, 65, 75, 92, 109, 126, 143, 153}, 150, 190);
        m_page.DrawFormSection(5, 2070, 920, 2410, Q("Gebäudenutzung"));
        Rules({228.5, 232.5, 236.5}, 1, 91.6);
        Columns({60, 70}, 214.2, 240.5);
        Columns({80}, 223.2, 240.5);
        m_page.DrawFormSection(950, 2070, 1695, 2410, Q("Erläuterungen zum Verfahren"));
        m_page.DrawJustifiedFormText(m_text, 17, 23, BodyFont, 97.5, 167, 214.7, BodyBoldFont);
        m_page.DrawOutlineLine(1, 143, 169, 143);
        m_page.DrawOutlineLine(1, 190, 169, 190);
        T(Q("Verbrauchserfassung"), HeadingFont, 3, 145.3);
        T(Q("Primärenergieverbrauch dieses Gebäudes"), ValueFont, 3, 192.1);
        T(Q("Treibhausgasemission dieses Gebäudes"), ValueFont, 3, 198.5);
        T(Q("(in CO  -Äquivalent)"), LineFont, 74, 198.5);
        T(QStringLiteral("2"), BodyFont, 82.4, 199.5);
        Box(Q("Warmwasser enthalten"), 6.2, 75.5, false, LineFont);
        Box(Q("Kühlung enthalten"), 6.2, 79.5, false, LineFont);
        electricityUses(133.5, 138);
        CentredHead(16, {{"Zeitraum", 154.5}});
        CentredHead(8, {{"von", 163}});
        CentredHead(24, {{"bis", 163}});
        CentredHead(48.5, {{"Energieträger³", 158}});
        CentredHead(70, {{"Primär-", 154.5}, {"energie-", 158}, {"faktor", 161.5}});
        CentredHead(83.5, {{"Energie-", 152}, {"verbrauch", 155.5}, {"Wärme", 159}, {"[kWh]", 162.5}});
        CentredHead(100.5, {{"Anteil", 154.5}, {"Warmwasser", 158}, {"[kWh]", 161.5}});
        CentredHead(117.5, {{"Anteil", 154.5}, {"Kälte", 158}, {"[kWh]", 161.5}});
        CentredHead(134, {{"Anteil", 154.5}, {"Heizung", 158}, {"[kWh]", 161.5}});
        CentredHead(148, {{"Klima-", 156.5}, {"faktor", 160}});
        CentredHead(161.5, {{"Energie-", 152}, {"verbrauch", 155.5}, {"Strom", 159}, {"[kWh]", 162.5}});
        CentredHead(30, {{"Gebäudekategorie/", 218.5}, {"Nutzung", 222}});
        CentredHead(65, {{"Flächen", 218.5}, {"-anteil", 222}});
        CentredHead(80, {{"Vergleichswerte²", 216}, {"[kWh/m²]", 219.5}});
        CentredHead(75, {{"Wärme", 224}});
        CentredHead(85, {{"Strom", 224}});
        Footnote(QStringLiteral("1"), 3.9, 5, 242.5, Q("siehe Fußnote 1 auf Seite 1 des Energieausweises"));
        Vergleichswertfussnote(3.9, 5, 245.8);
        Footnote(QStringLiteral("3"), 3.9, 5, 252.4, Q("gegebenenfalls auch Leerstandszuschläge in kWh"));
        scalePicture(HeatPage3);
        scalePicture(PowerPage3);
        // Up to here the page is the empty form with both scale pictures. A certificate without
        // consumption data ends here, so whatever reads measured values belongs below this line.
        if (!d.IsConsumptionCertificate())
            return;
        consumptionScale(HeatPage3, true, Q("²"));
        consumptionScale(PowerPage3, false, Q("²"));
        for (int c = 0; c < 3; ++c) {
            const TUsageCategory& u = d.UsageCategories[std::size_t(c)];
            if (!u.Found)
                continue;
            // The row follows the category's own index, so a category that wasn't found leaves its
            // line empty and the others don't move up. The comparison values are offset by one
            // because index 0 holds the building's total.
            const double y = 229 + 4 * c;
            m_page.DrawFormText(u.Name, CondensedBodyFont, QRectF(2, y, 56, 4));
            T(QString::number(u.Share, 'f', 0) + Q(" %"), BodyFont, 65, y + 0.5, csfCentre);
            T(FormatF(r().VEVK[std::size_t(c + 1)], 1), BodyFont, 75, y + 0.5, csfCentre);
            T(FormatF(r().VEVKS[std::size_t(c + 1)], 1), BodyFont, 85, y + 0.5, csfCentre);
        }
        // n counts table rows across both loops, so electricity continues directly below heat. The
        // table has six rows, from y = 166.6 to 186.6; n keeps counting beyond that, but nothing
        // more is drawn.
        int n = 0;
        const QString vacancy = Q("Leerstandszuschlag Wärme");
        for (int k = 1; k <= 7; ++k) {
            if (d.HeatConsumption.Etr[std::size_t(k)].isEmpty())
                continue;
            if (n < 6) {
                // The vacancy supplement carries no climate factor. Waermeverbrauchszeile receives
                // only the index k, so the zero has to be in the data before the call.
                const bool isVacancy = d.HeatConsumption.Etr[std::size_t(k)] == vacancy;
                if (isVacancy)
                    d.HeatConsumption.KlimaF[std::size_t(k)] = 0;
                Waermeverbrauchszeile(k, 166.6 + 4 * n);
                // The supplement takes two rows, with its addition in the second. Starting at n =
                // 2, the entry stands at y = 174.6 and the addition at 178.6; the rule follows at
                // 182.1, below both, and the next entry starts at n = 4.
                if (isVacancy) {
                    ++n;
                    m_page.DrawFormText(Q("(witterungsbereinigt)"), BodyFont, QRectF(32.5, 166.6 + 4 * n, 33, 3));
                }
                m_page.DrawRule(1, 166.1 + 4 * (n + 1), 169.1, 166.1 + 4 * (n + 1));
            }
            ++n;
        }
        for (int k = 1; k <= 7; ++k) {
            if (!(d.PowerConsumption.ESVerbrauch[std::size_t(k)] > 0.01f))
                continue;
            if (n < 6) {
                Stromverbrauchszeile(k, 166.6 + 4 * n);
                // No rule after the sixth row: it would fall at 190.1, where the outline at 190
                // already closes the table.
                if (n < 5)
                    m_page.DrawRule(1, 166.1 + 4 * (n + 1), 169.1, 166.1 + 4 * (n + 1));
            }
            ++n;
        }
        // Rules off the unused rows so that the grid looks the same however many entries there
        // are. With two rows filled, rules follow at 178.1, 182.1 and 186.1.
        for (int j = n + 1; j <= 5; ++j)
            m_page.DrawRule(1, 166.1 + 4 * j, 169.1, 166.1 + 4 * j);
        // EVKP is printed as it stands and needs no area, whereas EVCO2 is a total that has to be
        // divided by An and so is left out without a usable area.
        T(FormatN(r().EVKP, 1) + Q(" kWh/(m²a)"), ValueFont, 166, 192.1, csfRight);
        if (area())
            T(FormatN(r().EVCO2 / r().An, 1) + Q(" kg/(m²a)"), ValueFont, 166, 198.5, csfRight);
        electricityCrosses(138);
        // This class only reads the two flags; consumptionNotice uses them again for its own pair
        // of boxes.
        if (m_warmwasserEnthalten)
            m_page.DrawCheckCross(6.2, 75.5, 3.2);
        if (m_kuehlungEnthalten)
            m_page.DrawCheckCross(6.2, 79.5, 3.2);
    }

    // --- Pages 4 and 5 ------------------------------------------------------------------------
    void page4() { Empfehlungsseite({187.6, true}); }

    void page5() { Erlaeuterungsseite(24, 84, 85, 142); }

    // --- Notice pages -------------------------------------------------------------------------

    void demandNotice()
    {
        buildingSection(7);
        m_page.FillBox(5, 1610, 1695, 1680, FormFill);
        m_page.DrawOutlineLine(1, 161, 169, 161);
        m_page.DrawFormSection(5, 1100, 1695, 2210, Q("Primärenergiebedarf"));
        T(Q("Aufteilung Energiebedarf"), HeadingFont, 3, 163);
        const double f = d.IsConsumptionCertificate() ? d.EVFaktor : 1;
        m_page.DrawGreenhouseGasEmissions(119, area() && f > 0 ? r().EmCO / r().An / f : 0);
        scalePicture(DemandNotice);
        Aufteilungslegende();
        Footnote(QStringLiteral("1"), 3.9, 5, 250.5, Q("Datum des angewendeten GEG, gegebenenfalls des angewendeten Änderungsgesetzes zum GEG"));
        m_page.DrawIssuerBlock(true, m_issue, d.Issuer);
        if (area())
            demandScale(DemandNotice);

        // Three groups of five parts, for useful, final and primary energy: part i of bar b is at
        // 5 * b + i. Without a usable area all stay 0, and the chart is drawn with an axis up to
        // 100.
        double v[15] = {};
        if (area())
            for (int i = 0; i < 15; ++i)
                v[i] = d.Diagram[std::size_t(i)] / r().An;
        // Cleared before the sums are taken, so the part is missing both from the bar and from the
        // choice of the axis.
        v[3] = 0;  // useful energy has no ventilation part
        double sums[3] = {};
        for (int b = 0; b < 3; ++b)
            for (int i = 0; i < 5; ++i)
                sums[b] += v[5 * b + i];
        const int top = ChartTop(std::max({sums[0], sums[1], sums[2]}));
        for (int i = 0; i <= 5; ++i) {
            m_page.DrawRule(9, 216.2 - 8 * i, 96, 216.2 - 8 * i);
            T(QString::number(i * (top / 5)), BodyFont, 8, 215.2 - 8 * i, csfRight);
        }
        m_page.DrawRule(9, 172, 9, 216.2);
        T(Q("Nutzenergie"), BodyFont, 24, 217, csfCentre);
        T(Q("Endenergie"), BodyFont, 51, 217, csfCentre);
        T(Q("Primärenergie"), BodyFont, 80, 217, csfCentre);
        // Each call gets a pointer to the five parts of its bar. The positions 240, 510 and 800
        // are tenths of a mm and correspond to the centres 24, 51 and 80 of the captions above.
        Aufteilungsbalken(240, top, v);
        Aufteilungsbalken(510, top, v + 5);
        Aufteilungsbalken(800, top, v + 10);
    }

    void consumptionNotice()
    {
        // Run requests this page only for consumption certificates, so the values are drawn here
        // without the test that page3 needs.
        buildingSection(8);
        m_page.RoundBox(5, 2070, 1695, 2210, FormFill, FormFill);
        m_page.CanvasLine(10, 2145, 1690, 2145, FormFill, 12);
        m_page.CanvasLine(10, 2070, 1690, 2070, FormOutline, 12);
        T(Q("Primärenergieverbrauch dieses Gebäudes"), ValueFont, 3, 209.1);
        T(Q("Treibhausgasemission dieses Gebäudes"), ValueFont, 3, 215.5);
        T(Q("(in CO  -Äquivalent)"), LineFont, 74, 215.5);
        T(QStringLiteral("2"), BodyFont, 82.4, 216.8);
        T(FormatN(r().EVKP, 1) + Q(" kWh/(m²a)"), ValueFont, 166, 209.1, csfRight);
        if (area())
            T(FormatN(r().EVCO2 / r().An, 1) + Q(" kg/(m²a)"), ValueFont, 166, 215.5, csfRight);
        m_page.DrawRule(1, 213.9, 169.1, 213.9);
        m_page.DrawFormSection(5, 1100, 1695, 2210, Q("Endenergieverbrauch"));
        Box(Q("Warmwasser enthalten"), 6.2, 148.5, false, LineFont);
        Box(Q("Kühlung enthalten"), 6.2, 152.5, false, LineFont);
        electricityUses(197.5, 202);
        scalePicture(HeatNotice);
        scalePicture(PowerNotice);
        consumptionScale(HeatNotice, true, Q("³"));
        consumptionScale(PowerNotice, false, Q("³"));
        Footnote(QStringLiteral("1"), 3.9, 5, 250.5, Q("Datum des angewendeten GEG, gegebenenfalls des angewendeten Änderungsgesetzes zum GEG"));
        m_page.DrawIssuerBlock(true, m_issue, d.Issuer);
        electricityCrosses(202);
        if (m_warmwasserEnthalten)
            m_page.DrawCheckCross(6.2, 148.5, 3.2);
        if (m_kuehlungEnthalten)
            m_page.DrawCheckCross(6.2, 152.5, 3.2);
    }
};

} // namespace

// Chooses the axis end so that the largest sum exceeds it by no more than about a fifth: each
// limit is 1.2 times its result. A sum of 119 gives u = 120 and an axis to 100, while 120 gives
// 121 and already 200. Everything above the last limit gets 5000, however large it is. The
// function stands outside the unnamed namespace, so other source files can use it too.
int ChartTop(double largestSum)
{
    const long long u = RoundEven(largestSum) + 1;
    return u <= 120 ? 100 : u <= 240 ? 200 : u <= 600 ? 500 : u <= 1200 ? 1000 : u <= 3000 ? 2500 : 5000;
}

// Entry point for this form. The form object exists only for this one call, so run and data need
// to stay valid no longer than until it returns.
void WriteCertificateNonResidential2(TCertificateRun& run, TCertificatePageData& data)
{
    TNichtwohnFormular2(run, data).Run();
}
