/*
 * Draws the frame and the blocks that the certificate forms have in common: header, building data,
 * survey, recommendations, explanations, renewable energy and consumption rows. Beginne has to run
 * first, because it loads the form text and fixes the issue date that later blocks read. Seite
 * then produces one page at a time: it opens the page, draws the header, lets Inhalt fill the
 * body, closes the page and hands it on. The other methods are building blocks that write to the
 * same page context from the same certificate data. Texts, rules and check boxes are placed in
 * millimetres, while filled boxes, fields and section frames take tenths of a millimetre.
 */
#include "certificate/pages/Formularrahmen.h"

#include "certificate/pages/Energieausweis.h"

#include "platform/os/DateTime.h"

#include <QImage>

#include <cmath>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TFormularRahmen::TFormularRahmen(TCertificateRun& run, TCertificatePageData& daten, TFormularart art)
    : m_run(run), m_page(run.Page), d(daten), m_art(std::move(art))
{
}

// Loads the lines that the justified text blocks pick by index; an error from the loader passes
// through, so no page is begun with a wrong text.
void TFormularRahmen::Beginne(TFormTextFile datei)
{
    m_text = LoadCertificateFormText(m_page.ResPath, datei);
    // The date is settled once, so the validity in the header and the issuer block agree on every
    // page even if the run passes midnight. Without a valid issue date it is today.
    m_issue = d.IssueDate.isValid() ? d.IssueDate : QDate::currentDate();
}

// Runs one page from its name to its handover. Numbers up to 5 are the form's pages, 6 is the
// annex and higher ones are the notice pages, counted anew: 8 gives "Aushang 2". Both callbacks
// may be unset.
void TFormularRahmen::Seite(int n, int breite, int hoehe)
{
    const QString kuerzel = QString::fromLatin1(m_art.Kuerzel);
    const QString name = n == 6  ? Q("Energieausweis %1 Anlage").arg(kuerzel)
                         : n > 6 ? Q("Energieausweis %1 Aushang %2").arg(kuerzel).arg(n - 6)
                                 : Q("Energieausweis %1 Seite %2").arg(kuerzel).arg(n);
    if (m_run.BeforePage)
        m_run.BeforePage(name);
    m_page.BeginCertificatePage(breite, hoehe);
    Kopf(n);
    Inhalt(n);
    // The page has to be closed before AfterPage sees it, since the receiver takes the finished
    // picture. The draft flag goes in here because it concerns the page as a whole.
    m_page.EndCertificatePage(m_run.Draft);
    if (m_run.AfterPage)
        m_run.AfterPage(m_page);
}

double TFormularRahmen::T(const QString& text, TCertificateFont font, double x, double y, int flags, bool checked,
                          const QString& suffix)
{
    return m_page.DrawFormString(text, font, {x, y}, flags, checked, suffix);
}

void TFormularRahmen::Box(const QString& text, double x, double y, bool checked, TCertificateFont font, const QString& suffix)
{
    T(text, font, x, y, csfCheckBox, checked, suffix);
}

// The text gets a field 163 mm wide that starts at textX, apart from the mark at markX. Callers
// that break a footnote by hand draw its further lines themselves with DrawFormText at the same
// textX.
void TFormularRahmen::Footnote(const QString& mark, double markX, double textX, double y, const QString& text)
{
    T(mark, FootnoteFont, markX, y);
    m_page.DrawFormText(text, BodyFont, QRectF(textX, y, 163, 10));
}

void TFormularRahmen::Fussnoten(std::initializer_list<TFussnote> noten)
{
    for (const TFussnote& n : noten)
        Footnote(QString::fromLatin1(n.Marke), n.MarkeX, n.TextX, n.Y, n.Text);
}

// Horizontal lines sharing one span from x1 to x2; Columns is the vertical counterpart with a
// shared height.
void TFormularRahmen::Rules(std::initializer_list<double> ys, double x1, double x2)
{
    for (double y : ys)
        m_page.DrawRule(x1, y, x2, y);
}

void TFormularRahmen::Columns(std::initializer_list<double> xs, double y1, double y2)
{
    for (double x : xs)
        m_page.DrawRule(x, y1, x, y2);
}

// Draws the header by page number. Notice pages, from 7 up, swap the circled page number for a
// wider box reading "Aushang", and their title bar is shorter to make room for it.
void TFormularRahmen::Kopf(int n)
{
    m_page.OutlineRoundBox(5, 5, 1695, 200, Qt::white);
    const bool aushang = n >= 7;
    if (!aushang) {
        m_page.RoundBox(5, 230, 1565, 320, FormFill, FormFill);
        m_page.CircleBox(1605, 230, 1695, 320);
        T(QString::number(n), HeadingFont, 164.2, 25.7);
    } else {
        m_page.RoundBox(5, 230, 1415, 320, FormFill, FormFill);
        m_page.RoundBox(1450, 230, 1695, 320, FormFill, FormFill);
        T(Q("Aushang"), HeadingFont, 148, 25.6);
    }
    T(Q("ENERGIEAUSWEIS"), TitleFont, 5, 5);
    T(Q(m_art.Gebaeudeart), HeadingFont, 112, 10.4);
    if (m_art.GesetzImKopf)
        m_page.DrawLegalBasisLine(m_art.Formdatum, d.LawVersion);
    else
        m_page.DrawLegalBasisLine(m_art.Formdatum);
    // Indexed by the page number. Entry 1 is empty because page 1 prints the validity instead, and
    // pages from 7 up take that branch too, so 6 is the highest index used.
    static const char* const titles[] = {"", "", "Berechneter Energiebedarf des Gebäudes", "Erfasster Energieverbrauch des Gebäudes",
                                         "Empfehlungen des Ausstellers", "Erläuterungen", "Anlage"};
    if (n == 1 || aushang)
        T(Q("Gültig bis: ") + DateToStr(ValidUntil(m_issue)), LineBoldFont, 3, 26.6);
    else
        T(Q(titles[n]), HeadingFont, 3, 25.7);
    // Page 5, the explanations, carries no registration number.
    if (n == 5)
        return;
    if (ed3()) {
        T(Q("Registriernummer:"), LineBoldFont, aushang ? 81.5 : 97, 26.6);
        if (aushang)
            m_page.GreyField(1085, 259, 1395, 296);
        else
            m_page.GreyField(1240, 259, 1550, 296);
        // The number is centred on its grey field: (1240 + 1550) / 2 is 1395 tenths, hence 139.5
        // mm, and 124 mm on a notice page. Moving the field means moving this position too. A
        // draft keeps the label and the empty field.
        if (!m_run.Draft)
            T(d.RegNr, LineFont, aushang ? 124 : 139.5, 26.6, csfCentre);
    } else {
        T(Q("Registriernummer"), LineBoldFont, aushang ? 80 : 95.5, 26.6);
        if (!m_run.Draft)
            T(d.RegNr, LineBoldFont, aushang ? 111 : 126, 26.6);
    }
}

// Lays the shaded areas and the frame under the building data. It belongs before Gebaeudezeilen,
// whose texts the fills would otherwise cover. The short variant ends at 107 mm instead of 133 mm,
// matching the rows that Gebaeudezeilen leaves out when Voll is not set.
void TFormularRahmen::GebaeudeFlaechen(int spalteX, int fuellungX, bool voll)
{
    m_page.RoundBox(5, 350, spalteX, voll ? 1324 : 1064, FormFill, FormFill);
    m_page.CanvasLine(spalteX, 355, spalteX, voll ? 1322 : 1062, FormFill, 12);
    m_page.FillBox(fuellungX, 420, 1695, voll ? 850 : 720, FormFill);
    m_page.DrawFormSection(5, 350, 1695, voll ? 1330 : 1070, Q("Gebäude"));
}

// Writes the building block for both kinds of building and both editions. The form's differences
// come in through g: which rows exist, where the movable ones stand and how footnote marks are
// set. Labels start at 3 mm and most values at 57 mm.
void TFormularRahmen::Gebaeudezeilen(const TGebaeudezeilen& g)
{
    // Moves up the carrier, renewable energy, ventilation and cooling rows, the net floor area and
    // one limit of the photo area. The address and year rows and the residential rows for
    // dwellings and usable area stay where they are.
    const double s = g.Versatz;
    const bool wg = g.Wohngebaeude;
    // The label; its footnote mark after it or, on edition 2, at the form's place (none at 0).
    auto label = [&](const QString& text, double y, const char* mark, double markX) {
        if (g.Marken == TGebaeudezeilen::MarkeAmText) {
            T(text, BodyFont, 3, y, 0, false, Q(mark));
        } else {
            T(text, BodyFont, 3, y);
            if (g.Marken == TGebaeudezeilen::MarkeAmOrt && *mark && markX > 0)
                T(Q(mark), FootnoteFont, markX, y);
        }
    };

    T(Q("Gebäudefoto"), BodyFont, 144, 60);
    T(Q("(freiwillig)"), BodyFont, 146, 64);
    QImage photo = d.Photo;
    if (!photo.isNull() && photo.width() > 1000) {
        const double h = photo.height() / (photo.width() / 1000.0);
        // A photo wider than 1000 pixels is reduced to that width in proportion: 1600 x 1200
        // becomes 1000 x 750. The two roundings differ at a half: 2000 x 1001 gives 500.5, which
        // nearbyint takes to the even 500 in the default rounding mode and lround to 501.
        const int hoehe = g.FotoGeradeRunden ? int(static_cast<long long>(std::nearbyint(h))) : int(std::lround(h));
        photo = photo.scaled(1000, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_page.DrawPhoto(photo, 42, 85.5 - s, g.FotoLinks, g.FotoRechts);

    if (wg) {
        label(Q("Gebäudetyp"), 43.5, "", 0);
        T(d.Gebaeudetyp, BodyFont, 57, 43.5);
    } else {
        label(Q("Hauptnutzung/Gebäudekategorie"), 43.5, "", 0);
        m_page.DrawFormText(r().strGebaeudetyp, BodyFont, QRectF(57, 43, 74, 8));
    }
    label(Q("Adresse"), 52, "", 0);
    T(d.Strasse, BodyFont, 57, 52);
    T(d.Plz + QLatin1Char(' ') + d.Ort, BodyFont, 57, 55.5);
    label(Q("Gebäudeteil"), 60.5, "2", 17);
    T(d.Gebaeudeteil, BodyFont, 57, 60.5);
    label(Q("Baujahr Gebäude"), 65, "3", 22.7);
    // A year entered as text goes before the number, so that entries such as a range of years can
    // be printed; a text of blanks counts as not entered.
    T(d.BJGebaeude.trimmed().isEmpty() ? QString::number(d.Baujahr) : d.BJGebaeude.trimmed(), BodyFont, 57, 65);
    // On a non-residential form without the full block the row for the heat generator's year is
    // left out.
    if (wg || g.Voll) {
        const double y = wg ? 69.5 : 74.25;
        label(Q("Baujahr Wärmeerzeuger"), y, "3, 4", 30.5);
        T(d.BjWaermeerzeuger.trimmed().isEmpty() ? QString::number(d.BjAnlage) : d.BjWaermeerzeuger.trimmed(), BodyFont, 57, y);
    }
    if (wg) {
        label(ed3() ? Q("Anzahl der Wohnungen") : Q("Anzahl Wohnungen"), 78, "", 0);
        T(QString::number(d.AnzWE), BodyFont, 57, 78);
        label(Q("Gebäudenutzfläche (An)"), 82.5, "", 0);
        T(FormatN(r().An, 0) + Q(" m²"), BodyFont, 57, 82.5);
        Box(Q("nach § 82 GEG aus Wohnfläche ermittelt"), 79, 82.5, r().bANausAwohn);
    } else {
        label(Q("Nettogrundfläche"), 82.5 - s, "5", 22);
        T(FormatN(r().An, 0) + Q(" m²"), BodyFont, 57, 82.5 - s);
    }
    label(Q("Wesentliche Energieträger für Heizung"), 87 - s, "3", 46.2);
    T(HeatingCarrierList(d), BodyFont, 57, 87 - s);
    label(Q("Wesentliche Energieträger für Warmwasser"), 91.5 - s, "3", 51.5);
    if (wg) {
        T(HotWaterCarrierList(d), BodyFont, 57, 91.5 - s);
    } else {
        // The non-residential list knows no decentral electricity entry.
        TCertificatePageData ohneDezentral = d;
        // Cleared on a copy, so the certificate data that later pages read keeps its setting.
        ohneDezentral.VWWDezentral = false;
        T(HotWaterCarrierList(ohneDezentral), BodyFont, 57, 91.5 - s);
    }
    const double E = g.ErneuerbarY - s;
    // Mark position 0 means that a form placing its marks separately shows none here, while one
    // setting marks after the label still prints the 3.
    label(Q("Erneuerbare Energien"), E, "3", 0);
    T(Q("Art: "), BodyFont, 57, E);
    T(r().strRegEnergieArt, BodyFont, 57, E + 3.5);
    T(Q("Verwendung: "), BodyFont, 112, E);
    T(r().strRegEnergieVerwendung, BodyFont, 112, E + 3.5);
    const double L = g.LueftungY - s;
    label(Q("Art der Lüftung"), L, "3", 19.7);
    // The ventilation concept is a set of bits, so several boxes can be ticked at once: 9 is 8 + 1
    // and ticks window ventilation and the system with heat recovery. Note that bit 8 stands above
    // bit 4 on the form.
    Box(Q("Fensterlüftung"), 60, L, d.Lueftungskonzept & 1);
    Box(Q("Schachtlüftung"), 60, L + 3.5, d.Lueftungskonzept & 2);
    Box(Q("Lüftungsanlage mit Wärmerückgewinnung"), 100, L, d.Lueftungskonzept & 8);
    Box(Q("Lüftungsanlage ohne Wärmerückgewinnung"), 100, L + 3.5, d.Lueftungskonzept & 4);
    label(Q("Art der Kühlung"), L + 8.5, "3", 20.6);
    Box(Q("Passive Kühlung"), 60, L + 8.5, r().bPassiveCooling);
    Box(Q("Gelieferte Kälte"), 60, L + 12, r().bDistrictCooling);
    // A non-residential consumption certificate also names the cooling its consumption shows.
    Box(Q("Kühlung aus Strom"), 100, L + 8.5, r().bElectricCooling || (!wg && d.VStromK));
    // Besides the calculated cooling, a non-residential building gets this tick from a cooling
    // share in consumption row 1 or 2; other rows are not looked at. The threshold leaves tiny
    // remainders without effect.
    Box(Q("Kühlung aus Wärme"), 100, L + 12,
        r().bAbsorptionCooling ||
            (!wg && (d.HeatConsumption.EVerbrauchK[1] > 0.001f || d.HeatConsumption.EVerbrauchK[2] > 0.001f)));
    // The short block ends with the cooling rows, in line with the lower frame of
    // GebaeudeFlaechen.
    if (!g.Voll)
        return;
    label(Q("Inspektionspflichtige Klimaanlagen"), 121.5, wg ? "5" : "6", 41.4);
    // A count of zero or less reads "keine", and the inspection date beside it then stays blank
    // whatever the data holds.
    T(Q("Anzahl: ") + (d.AnzKlima > 0 ? QString::number(d.AnzKlima) : Q("keine")), BodyFont, 57, 121.5);
    T(Q("Nächstes Fälligkeitsdatum der Inspektion: ") + (d.AnzKlima > 0 ? DateToStr(d.KlimaInspectionDate) : QString()),
      BodyFont, 85, 121.5);
    T(Q("Anlass der Ausstellung"), BodyFont, 3, 126);
    T(Q("des Energieausweises"), BodyFont, 3, 129.5);
    // The reason is a single number, so one box is ticked for 1 to 4.
    Box(Q("Neubau"), 60, 126, d.Anlass == 1);
    Box(Q("Vermietung/Verkauf"), 60, 129.5, d.Anlass == 3);
    Box(Q("Modernisierung"), 100, 126, d.Anlass == 2);
    T(Q("(Änderung/Erweiterung)"), BodyFont, 100, 129.5);
    if (wg) {
        Box(Q("Sonstiges (freiwillig)"), 138, 126, d.Anlass == 4);
    } else {
        // This box also follows the display duty itself, so it can be ticked next to another
        // reason: reason 3 with the duty set ticks both sale or letting and display.
        Box(Q("Aushangpflicht"), 138, 126, d.Anlass == 5 || d.AushangpflichtNWG);
        Box(Q("Sonstiges (freiwillig)"), 138, 129.5, d.Anlass == 4);
    }
}

// Only the two frames with their headings; the texts inside them are drawn by Seite1Erhebung.
void TFormularRahmen::Hinweisabschnitte()
{
    m_page.DrawFormSection(5, 1360, 1695, 1900, Q("Hinweise zu den Angaben über die energetische Qualität des Gebäudes"));
    m_page.DrawFormSection(5, 1930, 1695, 2130, Q("Hinweise zur Verwendung des Energieausweises"));
}

void TFormularRahmen::Seite1Erhebung(int ende1, int ende2, int ende3, double kasten1, double text1, double kasten2, double text2)
{
    m_page.DrawJustifiedFormText(m_text, 0, ende1, BodyFont, 3, 166, 145, BodyBoldFont);
    m_page.DrawCheckBox(d.IsDemandCertificate(), 6.1, kasten1, 2.6);
    m_page.DrawJustifiedFormText(m_text, ende1 + 1, ende2, BodyFont, 6, 166, text1, BodyBoldFont);
    m_page.DrawCheckBox(d.IsConsumptionCertificate(), 6.1, kasten2, 2.6);
    m_page.DrawJustifiedFormText(m_text, ende2 + 1, ende3, BodyFont, 6, 166, text2, BodyBoldFont);
    T(Q("Datenerhebung Bedarf/Verbrauch durch"), BodyFont, 3, 179);
    // The value 3 stands for both and ticks owner and issuer.
    Box(Q("Eigentümer"), 87, 179, d.Erhebung == 1 || d.Erhebung == 3);
    Box(Q("Aussteller"), 125, 179, d.Erhebung == 2 || d.Erhebung == 3);
    Box(Q("Dem Energieausweis sind zusätzliche Informationen zur energetischen Qualität beigefügt (freiwillige Angabe)."), 6,
        184.5, false);
    m_page.DrawFormText(Q("Energieausweise dienen ausschließlich der Information. Die Angaben im Energieausweis beziehen sich auf das "
                          "gesamte Gebäude oder den oben bezeichneten Gebäudeteil. Der Energieausweis ist lediglich dafür gedacht, "
                          "einen überschlägigen Vergleich von Gebäuden zu ermöglichen."),
                        BodyFont, QRectF(3, 202, 162, 14));
    // Uses the same date from which Kopf works out the validity.
    m_page.DrawIssuerBlock(false, m_issue, d.Issuer);
}

// Draws the recommendations page: first the empty table with its headings and boxes, then the
// notes and free texts, and last the entries and the cross for possible or not possible on top.
void TFormularRahmen::Empfehlungsseite(const TEmpfehlungsseite& e)
{
    // Edition 3 has five rows of 16 mm, edition 2 eight of 10 mm.
    const int rows = ed3() ? 5 : 8;
    // Both editions fill the same height, 5 x 16 = 8 x 10 = 80 mm, so the table ends at 161 mm and
    // the column lines need no distinction. A change of row count or height has to keep that
    // product.
    const double rowHeight = ed3() ? 16 : 10;
    m_page.FillBox(5, 485, 1695, 805, FormFill);
    m_page.DrawFormSection(5, 350, 1695, 1880, Q("Empfehlungen zur kostengünstigen Modernisierung"));
    Rules({42, 48, 54, 81, 168, 175}, 1, 169.1);
    Columns({8, 39, 106, 136}, 54, 161);
    // These two lines start lower than the others because the headings "empfohlen" and
    // "(freiwillige Angaben)" each span two columns above them.
    Columns({121, 152}, 59, 161);
    Columns({72}, 175, e.SpalteBis);
    for (int n = 1; n <= rows; ++n) {
        m_page.DrawRule(1, 81 + rowHeight * n, 169.1, 81 + rowHeight * n);
        // Puts the boxes 2 mm below the top of row n, counted from 1: row 1 starts at 81 and both
        // formulas give 83; row 2 of edition 3 starts at 97 and gets 99.
        const double by = ed3() ? 67 + 16 * n : 73 + 10 * n;
        // Each row gets its two empty boxes, whether or not a recommendation fills it later.
        m_page.DrawCheckBox(false, 116, by, 3.2);
        m_page.DrawCheckBox(false, 130.5, by, 3.2);
    }
    T(Q("Maßnahmen zur kostengünstigen Verbesserung der Energieeffizienz sind"), LineFont, 3, 44);
    Box(Q("möglich"), 122, 44, false, LineFont);
    Box(Q("nicht möglich"), 149, 44, false, LineFont);
    T(Q("Empfohlene Modernisierungsmaßnahmen"), LineFont, 3, 50);
    T(Q("Nr."), BodyFont, 3, 65);
    // The line breaks and hyphens are set by hand to suit the narrow columns; a changed wording
    // needs new breaks.
    const std::pair<const char*, QRectF> heads[] = {
        {"Bau- oder\nAnlagenteile", {10, 63, 28, 8}},
        {"Maßnahmenbeschreibung in\neinzelnen Schritten", {40, 63, 65, 8}},
        {"empfohlen", {107, 55, 28, 4}},
        {"(freiwillige Angaben)", {137, 55, 31, 4}},
        {"in Zu-\nsammen-\nhang mit\ngrößerer\nModerni-\nsierung", {107, 61, 13, 20}},
        {"als\nEinzel-\nmaß-\nnahme", {122, 61, 13, 20}},
        {"geschätzte\nAmortisa-\ntionszeit", {137, 61, 14, 20}},
        {"geschätzte\nKosten pro\neingesparte\nKilowatt-\nstunde\nEndenergie", {153, 61, 15, 20}},
    };
    for (const auto& [text, rect] : heads)
        m_page.DrawFormText(Q(text), BodyFont, rect, Qt::AlignHCenter);
    if (ed3()) {
        Box(Q("weitere Einträge in Anlage"), 9, 163.5, false);
        T(Q("Hinweis:"), BodyBoldFont, 3, 170.5);
        T(Q("Modernisierungsempfehlungen für das Gebäude dienen lediglich der Information."), BodyFont, 17, 169);
        T(Q("Sie sind nur kurz gefasste Hinweise und kein Ersatz für eine Energieberatung."), BodyFont, 17, 172);
        T(Q("Genauere Angaben zu den Empfehlungen sind"), BodyFont, 3, 178.5);
        T(Q("erhältlich bei/unter:"), BodyFont, 3, 181.5);
    } else {
        m_page.DrawCheckBox(false, 6, 163.5, 3.2);
        T(Q("weitere Einträge in Anlage"), LineFont, 11, 163.5);
        T(Q("Hinweis:"), BodyFont, 3, 169);
        T(Q("Modernisierungsempfehlungen für das Gebäude dienen lediglich der Information."), BodyFont, 19, 169);
        T(Q("Sie sind nur kurz gefasste Hinweise und kein Ersatz für eine Energieberatung."), BodyFont, 19, 172);
        T(Q("Genauere Angaben zu den Empfehlungen sind"), LineFont, 3, 177.5);
        T(Q("erhältlich bei/unter:"), LineFont, 3, 181.5);
    }
    m_page.DrawFormText(d.EAWMemo2.trimmed(), BodyFont, QRectF(74, 176, 96, 19));
    m_page.DrawFormSection(5, 1910, 1695, 2410, Q("Ergänzende Erläuterungen zu den Angaben im Energieausweis"));
    T(Q("(Angaben freiwillig)"), BodyFont, 141, 194.5);
    m_page.DrawFormText(d.EAWMemo.trimmed(), BodyFont, QRectF(3, 200, 163, 39));
    Footnote(QStringLiteral("1"), ed3() ? 1.9 : 3.9, ed3() ? 3 : 5, 242.5, Q("siehe Fußnote 1 auf Seite 1 des Energieausweises"));

    // Entries are printed for an existing building only. The bound by rows keeps them inside the
    // table, so edition 3 shows at most the first five here.
    if (d.Modus == modeExistingBuilding) {
        for (int i = 0; i < d.Empfehlungen.size() && i < rows; ++i) {
            const TModZeile& z = d.Empfehlungen[i];
            m_page.DrawRecommendationRow(i + 1, z.Bauteil, z.Beschreibung, RecommendationYearsText(z.Amortisation),
                                         RecommendationCostText(z.Kosten), z.Kombi, rowHeight);
        }
    }
    // Crosses one of the two boxes drawn empty above, at the same x positions: 149 for "nicht
    // möglich" when there are no recommendations, otherwise 122 for "möglich". With KreuzImmer
    // this also happens for a building that is not an existing one.
    if (e.KreuzImmer || d.Modus == modeExistingBuilding)
        m_page.DrawCheckCross(d.Empfehlungen.isEmpty() ? 149 : 122, 44, 3.2);
}

// Sets the explanations in two columns, 3 to 83 mm and 86 to 167 mm. The text does not flow from
// one to the other: the caller decides by line numbers of the form text where the second column
// begins, and has to balance them.
void TFormularRahmen::Erlaeuterungsseite(int von1, int bis1, int von2, int bis2)
{
    m_page.OutlineRoundBox(5, 350, 1695, 2410, Qt::white);
    const TCertificateFont schrift = ed3() ? CondensedBodyFont : CondensedFont;
    const TCertificateFont fett = ed3() ? CondensedBodyBoldFont : CondensedBoldFont;
    const double oben = ed3() ? 37 : 39;
    m_page.DrawJustifiedFormText(m_text, von1, bis1, schrift, 3, 83, oben, fett);
    m_page.DrawJustifiedFormText(m_text, von2, bis2, schrift, 86, 167, oben, fett);
    Footnote(QStringLiteral("1"), ed3() ? 1.9 : 3.9, ed3() ? 3 : 5, 242.5, Q("siehe Fußnote 1 auf Seite 1 des Energieausweises"));
}

// Draws two ruled tables with headings and no entries, moved as a whole by dy. The flags tick the
// box above each table.
void TFormularRahmen::EETabellen(double dy, bool regel, bool ohneRegel)
{
    Box(Q("Erfüllung der 65%-EE-Regel auf Grundlage einer Berechnung im Einzelfall nach § 71 Absatz 2 GEG:"), 6, 44 + dy, regel);
    Box(Q("Nutzung bei Anlagen, für die die 65%-EE-Regel nicht gilt:"), 6, 81 + dy, ohneRegel, BodyFont, QStringLiteral("6"));
    m_page.DrawRule(3, 47 + dy, 166, 47 + dy);
    // Seven lines bound six rows of 4 mm: they run from 55 to 79, which is where the column lines
    // end. The second table does the same from 90 to 114.
    for (int k = 0; k <= 6; ++k)
        m_page.DrawRule(3, 55 + 4 * k + dy, 166, 55 + 4 * k + dy);
    for (double x : {3.0, 62.0, 121.0, 136.0, 151.0, 166.0})
        m_page.DrawRule(x, 47 + dy, x, 79 + dy);
    T(Q("Art der Anlage"), BodyFont, 5, 47.5 + dy);
    T(Q("Art der erneuerbaren Energie"), BodyFont, 64, 47.5 + dy);
    T(Q("Anteil Wär-"), BodyFont, 123, 47.5 + dy);
    T(Q("mebereit-"), BodyFont, 123, 50 + dy);
    T(Q("stellung"), BodyFont, 123, 52.5 + dy, 0, false, QStringLiteral("3"));
    T(Q("Anteil EE"), BodyFont, 138, 47.5 + dy, 0, false, QStringLiteral("4"));
    T(Q("der Einzel-"), BodyFont, 138, 50 + dy);
    T(Q("anlage"), BodyFont, 138, 52.5 + dy);
    T(Q("Anteil EE"), BodyFont, 153, 47.5 + dy, 0, false, QStringLiteral("4"));
    T(Q("aller"), BodyFont, 153, 50 + dy);
    T(Q("Anlagen"), BodyFont, 153, 52.5 + dy, 0, false, QStringLiteral("5"));
    m_page.DrawRule(3, 84 + dy, 136, 84 + dy);
    for (int k = 0; k <= 6; ++k)
        m_page.DrawRule(3, 90 + 4 * k + dy, 136, 90 + 4 * k + dy);
    for (double x : {3.0, 62.0, 121.0, 136.0})
        m_page.DrawRule(x, 84 + dy, x, 114 + dy);
    T(Q("Art der Anlage"), BodyFont, 5, 84.5 + dy);
    T(Q("Art der erneuerbaren Energie"), BodyFont, 64, 84.5 + dy);
    T(Q("Anteil EE"), BodyFont, 123, 84.5 + dy, 0, false, QStringLiteral("7"));
}

// Draws the block on the 65 percent rule, moved as a whole by dy. The footnote numbers depend on
// what the page has used before: they count up from ersteMarke, so with 4 the block shows 4 to 9,
// some of them twice.
void TFormularRahmen::EERegelBlock(double dy, int ersteMarke, TCertificateFont verbindungSchrift)
{
    const TPCommonDaten& res = r();
    // Upper case makes the search below independent of the spelling in the data; a text naming
    // both "Heizung" and "TW" ticks both circles.
    const QString verwendung = res.strRegEnergieVerwendung.toUpper();
    auto marke = [ersteMarke](int k) { return QString::number(ersteMarke + k); };
    T(Q("Nutzung erneuerbarer Energien³:"), BodyBoldFont, 3, 149.5 + dy);
    T(Q("für Heizung"), BodyFont, 46, 149.5 + dy, csfCheckCircle, verwendung.contains(QLatin1String("HEIZUNG")));
    T(Q("für Warmwasser"), BodyFont, 63, 149.5 + dy, csfCheckCircle, verwendung.contains(QLatin1String("TW")));
    // The boxes exclude each other by the data: if the rule applies, a non-zero option mask ticks
    // the flat-rate options and zero ticks the individual calculation further down. If it does not
    // apply, the last box is ticked, provided a use of renewable energy is named.
    T(Q("Nutzung zur Erfüllung der 65%-EE-Regel gemäß § 71 Absatz 1 in"), BodyBoldFont, 6, 152.5 + dy, csfCheckBox,
      res.b65EERequired);
    T(Q("Verbindung mit Absatz 2 oder 3 GEG"), verbindungSchrift, 6, 155.5 + dy);
    T(Q("Erfüllung der 65%-EE-Regel durch pauschale Erfüllungsoptionen"), BodyFont, 9, 158.5 + dy, csfCheckBox | csfUnderline,
      res.b65EERequired && res.i65EEPauschaleErfuellung != 0);
    T(Q("nach § 71 Absatz 1,3,4 und 5 in Verbindung mit § 71b bis h GEG³"), BodyFont, 9, 161.5 + dy, csfUnderline);
    // Each option is tested against its bits in the mask, so several can be ticked. Biomass and
    // hydrogen share one line on the form and therefore two bits: 64 or 1024 alone is enough to
    // tick it.
    const std::pair<const char*, int> options[] = {
        {"Hausübergabestation (Wärmenetz) (§ 71b)", 1 << 2}, {"Wärmepumpe (§ 71c)", 1 << 3},
        {"Stromdirektheizung (§ 71d)", 1 << 4}, {"Solarthermische Anlage (§ 71e)", 1 << 5},
        {"Heizungsanlage für Biomasse oder Wasserstoff/-derivate (§ 71f,g)", (1 << 6) | (1 << 10)},
        {"Wärmepumpen-Hybridheizung (§ 71h)", 1 << 7}, {"Solarthermie-Hybridheizung (§ 71h)", 1 << 8},
        {"Dezentrale, elektrische Warmwasserbereitung (§ 71 Absatz 5)", 1 << 9},
    };
    for (int i = 0; i < 8; ++i)
        T(Q(options[i].first), SmallFont, 12, 165 + dy + 2.5 * i, csfCheckCircle,
          (res.i65EEPauschaleErfuellung & options[i].second) != 0);
    T(Q("Erfüllung der 65%-EE-Regel auf Grundlage einer Berechnung im"), BodyFont, 9, 186.5 + dy, csfCheckBox | csfUnderline,
      res.b65EERequired && res.i65EEPauschaleErfuellung == 0);
    T(Q("Einzelfall nach § 71 Absatz 2 GEG:"), BodyFont, 9, 189.5 + dy, csfUnderline);
    T(Q("Art der erneuerbaren Energie:"), SmallBoldFont, 9, 197.5 + dy);
    T(Q("Anteil Wär-"), SmallBoldFont, 46.5, 192.5 + dy);
    T(Q("mebereit-"), SmallBoldFont, 46.5, 195 + dy);
    T(Q("stellung:"), SmallBoldFont, 46.5, 197.5 + dy, 0, false, marke(0));
    T(Q("Anteil EE"), SmallBoldFont, 58.5, 192.5 + dy, 0, false, marke(1));
    T(Q("der Einzel-"), SmallBoldFont, 58.5, 195 + dy);
    T(Q("anlage:"), SmallBoldFont, 58.5, 197.5 + dy);
    T(Q("Anteil EE"), SmallBoldFont, 70.5, 192.5 + dy, 0, false, marke(1));
    T(Q("aller"), SmallBoldFont, 70.5, 195 + dy);
    T(Q("Anlagen:"), SmallBoldFont, 70.5, 197.5 + dy, 0, false, marke(2));
    T(Q("Summe:"), SmallBoldFont, 58.5, 210 + dy, 0, false, marke(3));
    T(Q("Nutzung bei Anlagen, für die die 65%-EE-Regel nicht gilt:"), BodyBoldFont, 6, 215 + dy, csfCheckBox,
      !res.b65EERequired && !res.strRegEnergieVerwendung.isEmpty(), marke(4));
    T(Q("Art der erneuerbaren Energie:"), SmallBoldFont, 6, 218.5 + dy);
    T(Q("Anteil EE:"), SmallBoldFont, 70.5, 218.5 + dy, 0, false, marke(5));
    T(Q("Summe:"), SmallBoldFont, 58.5, 231 + dy, 0, false, marke(3));
    // The fields take tenths of a millimetre, so the shift is converted once and added to each of
    // them; a dy of 2.5 becomes 25. Rounding avoids losing a tenth to an inexact product.
    const int d10 = int(std::lround(dy * 10));
    m_page.LightField(30, 2000 + d10, 455, 2080 + d10);
    m_page.LightField(465, 2000 + d10, 575, 2080 + d10);
    m_page.LightField(585, 2000 + d10, 695, 2080 + d10);
    // The last column is one row taller than its neighbours. That extra row holds the sum, whose
    // label stands to its left at 210 mm.
    m_page.LightField(705, 2000 + d10, 815, 2120 + d10);
    m_page.LightField(30, 2210 + d10, 695, 2290 + d10);
    m_page.LightField(705, 2210 + d10, 815, 2330 + d10);
    // Writing lines for two rows in each field; the sum columns get a third line in the loops
    // after this one. They have to follow the fields, or the fill would cover them.
    for (int y : {2040, 2080}) {
        m_page.CanvasLine(30, y + d10, 455, y + d10, Qt::black, 1);
        m_page.CanvasLine(465, y + d10, 575, y + d10, Qt::black, 1);
        m_page.CanvasLine(585, y + d10, 695, y + d10, Qt::black, 1);
    }
    for (int y : {2040, 2080, 2120})
        m_page.CanvasLine(705, y + d10, 815, y + d10, Qt::black, 1);
    for (int y : {2250, 2290})
        m_page.CanvasLine(30, y + d10, 695, y + d10, Qt::black, 1);
    for (int y : {2250, 2290, 2330})
        m_page.CanvasLine(705, y + d10, 815, y + d10, Qt::black, 1);
}

// The section's top comes from the caller while its bottom is fixed at 241 mm, just above the
// footnotes. The text field has to be chosen to fit between them.
void TFormularRahmen::EEErlaeuterungen(int abschnittOben, double hinweisY, const QRectF& textFeld)
{
    m_page.DrawFormSection(5, abschnittOben, 1695, 2410, Q("Ergänzende Erläuterungen zur Nutzung erneuerbarer Energien"));
    T(Q("(Angaben freiwillig)"), BodyFont, 141, hinweisY);
    m_page.DrawFormText(d.EAWEEText.trimmed(), BodyFont, textFeld);
    Fussnoten({
        {"1", 1.9, 3, 242.5, Q("siehe Fußnote 1 auf Seite 1 des Energieausweises")},
        {"2", 1.9, 3, 245.8, Q("nur Hilfsenergiebedarf")},
        {"3", 1.9, 3, 249.2, Q("Anteil der Einzelanlage an der Wärmebereitstellung aller Anlagen")},
        {"4", 1.9, 3, 252.5, Q("Anteil EE an der Wärmebereitstellung der Einzelanlage/aller Anlagen")},
        {"5", 1.9, 3, 255.8, Q("nur bei eimen gemeinsamen Nachweis mit mehreren Anlagen")},
        {"6", 88.4, 89.5, 242.5, Q("Anlage, die vor dem 1. Januar 2024 zum Zweck der Inbetriebnahme in")},
        {"7", 88.4, 89.5, 252.5, Q("Anteil EE an der Wärmebereitstellung oder dem Wärme-/Kälteenergiebedarf")},
    });
    // These two lines continue footnote 6, filling the gap left between its first line at 242.5
    // and footnote 7 at 252.5.
    m_page.DrawFormText(Q("einem Gebäude eingebaut oder aufgestellt worden sind oder einer"), BodyFont, QRectF(89.5, 245.8, 163, 10));
    m_page.DrawFormText(Q("Übergangsregelung unterfallen, gemäß Berechnung im Einzelfall"), BodyFont, QRectF(89.5, 249.2, 163, 10));
}

// Collects the carriers worth a row, with the name the form uses. Electricity and heat networks
// get a common wording and other names are passed on as they are.
QList<TFormularRahmen::TTraegerzeile> TFormularRahmen::Traegerzeilen() const
{
    QList<TTraegerzeile> rows;
    for (int i = 0; i < d.KernelCarriers.size(); ++i) {
        const TKernelCarrier& c = d.KernelCarriers[i];
        // Written as a negated comparison so that a total that is not a number is skipped as well.
        if (!(c.Total > 0.001))
            continue;
        // Names belong to carriers by position in the full list, so skipped carriers do not shift
        // them; a list of names that is too short gives an empty name.
        QString name = i < d.KernelCarrierNames.size() ? d.KernelCarrierNames[i] : QString();
        // Case matters: a kernel name "Elekt…" keeps its own text.
        if (name.startsWith(QLatin1String("elekt")))
            name = Q("Strom");
        else if (name.startsWith(QLatin1String("Nah")) || name.startsWith(QLatin1String("Fern")))
            name = d.EAWFernwaerme.isEmpty() ? Q("Fernwärme") : d.EAWFernwaerme;
        rows.append({name, c});
    }
    return rows;
}

// Prints one carrier per square metre of reference area, which must not be zero: 12000 on 150 m²
// gives 80.0. The order of the values has to match the column positions below, with the total
// last.
void TFormularRahmen::Traegerzeile(const TTraegerzeile& zeile, double y)
{
    const double an = r().An;
    T(zeile.Name, BodyFont, 3, y);
    const TKernelCarrier& c = zeile.Traeger;
    const double values[] = {c.Heating, c.DHW, c.Lighting, c.Ventilation, c.Cooling, c.Total};
    const double xs[] = {53, 75, 100, 119, 144, 166};
    for (int k = 0; k < 6; ++k)
        T(FormatN(values[k] / an, 1), BodyFont, xs[k], y, csfRight);
}

// The index z counts from 0 and is printed from 1. The share of the total area is shown only when
// area() holds: 50 of 200 m² gives 25.0.
void TFormularRahmen::Zonenzeile(const TCertificateZone& zone, int z, double nummerX, double nameX, double y)
{
    T(QString::number(z + 1), BodyFont, nummerX, y);
    T(zone.Name, BodyFont, nameX, y);
    T(FormatF(zone.Area, 1), BodyFont, 139, y);
    if (area())
        T(FormatF(zone.Area / r().An * 100, 1), BodyFont, 156, y);
}

// The colours and their order, cooling on top and heating at the bottom, repeat those of
// Aufteilungsbalken; a change there has to be made here too. Boxes and texts both advance by 9 mm
// per entry.
void TFormularRahmen::Aufteilungslegende()
{
    const std::pair<const char*, QColor> legend[] = {
        {"Kühlung einschließlich Befeuchtung", QColor(0, 204, 255)}, {"Lüftung", QColor(210, 210, 210)},
        {"Eingebaute Beleuchtung", QColor(255, 255, 0)}, {"Warmwasser", QColor(204, 204, 255)}, {"Heizung", QColor(255, 51, 0)},
    };
    for (int i = 0; i < 5; ++i) {
        const int top = 1740 + 90 * i;
        m_page.ColourBox(1040, top, 1640, top + 70, legend[i].second, 10);
        T(Q(legend[i].first), BodyFont, 134, 177 + 9 * i, csfCentre);
    }
}

void TFormularRahmen::Aufteilungsbalken(int mitteX, double top, const double* v)
{
    // The full scale is 40 mm high, so top has to be positive and at least as large as the sum if
    // the bar is to stay within the chart.
    const double h = 400.0 / top;
    const double sums[] = {v[0] + v[1] + v[2] + v[3] + v[4], v[0] + v[1] + v[2] + v[3], v[0] + v[1] + v[2], v[0] + v[1], v[0]};
    static const QColor colours[] = {QColor(0, 204, 255), QColor(210, 210, 210), QColor(255, 255, 0), QColor(204, 204, 255),
                                     QColor(255, 51, 0)};
    for (int i = 0; i < 5; ++i) {
        if (!(sums[i] > 0))
            continue;  // an empty segment has no height
        m_page.ColourBox(mitteX - 50, int(static_cast<long long>(std::nearbyint(2160 - h * sums[i]))), mitteX + 50, 2160,
                         colours[i]);
    }
}

// Writes row i of the heat consumption, taking the same index from each of the parallel arrays.
// Shares and factors at or below 0.001 leave their cell blank instead of printing a zero, and an
// invalid date gives an empty cell.
void TFormularRahmen::Waermeverbrauchszeile(int i, double y)
{
    const TEVerbrauch& e = d.HeatConsumption;
    const std::size_t k = std::size_t(i);
    auto cell = [this, y](const QString& text, double x, double w) {
        m_page.DrawFormText(text, BodyFont, QRectF(x, y, w, 3), Qt::AlignHCenter);
    };
    // Cut to 60 characters because the column is only 33 mm wide.
    m_page.DrawFormText(e.Etr[k].left(60), BodyFont, QRectF(32.5, y, 33, 3));
    cell(e.VonDate[k].toString(QStringLiteral("dd.MM.yyyy")), 0, 16);
    cell(e.BisDate[k].toString(QStringLiteral("dd.MM.yyyy")), 16, 16);
    cell(FormatN(e.EVfp[k], 2), 65, 10);
    if (e.NoKEVerbrauchG[k] > 0.001f)
        cell(FormatN(e.NoKEVerbrauchG[k], 0), 75, 17);
    if (e.EVerbrauchWW[k] > 0.001f) {
        cell(FormatN(e.EVerbrauchWW[k], 0), 92, 17);
        // The flag, like the one for cooling below, is set here and not cleared, so after several
        // rows it tells whether any of them had such a share.
        m_warmwasserEnthalten = true;
    }
    if (e.EVerbrauchK[k] > 0.001f) {
        cell(FormatN(e.EVerbrauchK[k], 0), 109, 17);
        m_kuehlungEnthalten = true;
    }
    if (e.NoKEVerbrauchH[k] > 0.001f)
        cell(FormatN(e.NoKEVerbrauchH[k], 0), 126, 17);
    if (e.KlimaF[k] > 0.001f)
        cell(FormatF(e.KlimaF[k], 2), 143, 10);
}

// Writes row j of the electricity consumption into the same date, name, factor and cooling columns
// as the heat rows. The primary energy factor is one value for all rows, and the consumption
// itself is printed even when it is zero.
void TFormularRahmen::Stromverbrauchszeile(int j, double y)
{
    const TESVerbrauch& e = d.PowerConsumption;
    const std::size_t k = std::size_t(j);
    auto cell = [this, y](const QString& text, double x, double w) {
        m_page.DrawFormText(text, BodyFont, QRectF(x, y, w, 3), Qt::AlignHCenter);
    };
    // A negative vacancy value marks the row as the vacancy surcharge and not as a metered
    // consumption.
    m_page.DrawFormText(e.fleers[k] >= 0 ? Q("Strom") : Q("Leerstandszuschlag Strom"), BodyFont, QRectF(32.5, y, 33, 3));
    cell(e.VonDate[k].toString(QStringLiteral("dd.MM.yyyy")), 0, 16);
    cell(e.BisDate[k].toString(QStringLiteral("dd.MM.yyyy")), 16, 16);
    cell(FormatN(d.ElectricityFp, 2), 65, 10);
    if (e.ESVerbrauchK[k] > 0)
        cell(FormatN(e.ESVerbrauchK[k], 0), 109, 17);
    cell(FormatN(e.ESVerbrauch[k], 0), 153, 17);
}

void TFormularRahmen::Vergleichswertfussnote(double markX, double textX, double y)
{
    Footnote(QStringLiteral("2"), markX, textX, y,
             Q("Gemeinsam vom Bundesministerium für Wirtschaft und Energie und vom Bundesministerium des Innern, für Bau und Heimat "
               "bekanntgemacht im"));
    m_page.DrawFormText(Q("Bundesanzeiger (§ 85 Absatz 3 Nummer 6 GEG); veröffentlicht auch unter ") + Q(ComparisonValuesAddress),
                        BodyFont, QRectF(textX, y + 3.3, 163, 10));
}
