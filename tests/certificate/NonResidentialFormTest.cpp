// The non-residential certificate form of 16.10.2023 on invented project data, read from the
// pages' logs: the run and its pages, the scales, the tables that overflow into the annex, the
// consumption page's rows, the recommendations and the notice pages.

#include "certificate/pages/Energieausweis.h"

#include "platform/os/MOut.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>

#include <cmath>

namespace {

const QString Res = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);

QString Q(const char* text) { return QString::fromUtf8(text); }

// The text whose ink starts (or, right-aligned, ends) near x at the reference height y.
const TPageItem* TextAt(const QList<TPageItem>& log, const QString& text, double x = -1, double y = -1)
{
    for (const TPageItem& i : log) {
        if (i.kind != TPageItem::Text || i.text != text)
            continue;
        if (x >= 0 && std::abs(i.rect.left() - x) > 0.05 && std::abs(i.rect.right() - x) > 0.05 &&
            std::abs(i.rect.center().x() - x) > 0.05)
            continue;
        // The ink top lies within a font height below the reference height.
        if (y >= 0 && (i.rect.top() < y - 1.5 || i.rect.top() > y + 4))
            continue;
        return &i;
    }
    return nullptr;
}

int CountText(const QList<TPageItem>& log, const QString& text)
{
    int n = 0;
    for (const TPageItem& i : log)
        n += i.kind == TPageItem::Text && i.text == text;
    return n;
}

// The check square drawn left of the text at that place: "x" when ticked.
bool TickedAt(const QList<TPageItem>& log, const QString& text, double x, double y)
{
    const TPageItem* t = TextAt(log, text, x, y);
    EXPECT_TRUE(t) << text.toStdString();
    if (!t)
        return false;
    for (const TPageItem& i : log)
        if ((i.kind == TPageItem::Box || i.kind == TPageItem::Ellipse) && std::abs(i.rect.top() - t->rect.top()) < 1.5 &&
            i.rect.right() <= t->rect.left() + 0.01 && t->rect.left() - i.rect.right() < 3)
            return i.text == QLatin1String("x");
    ADD_FAILURE() << "no box before " << text.toStdString();
    return false;
}

bool CrossAt(const QList<TPageItem>& log, double x, double y, double size)
{
    for (const TPageItem& i : log)
        if (i.kind == TPageItem::Cross && std::abs(i.rect.left() - (x - size)) < 0.01 && std::abs(i.rect.top() - (y + size / 14)) < 0.01)
            return true;
    return false;
}

const TPageItem* PictureAt(const QList<TPageItem>& log, const QString& name, double left, double top)
{
    for (const TPageItem& i : log)
        if (i.kind == TPageItem::Picture && i.text == name && std::abs(i.rect.left() - left) < 0.01 && std::abs(i.rect.top() - top) < 0.01)
            return &i;
    return nullptr;
}

// The texts at one reference height, left to right.
QStringList TextsAtHeight(const QList<TPageItem>& log, double y, TCertificateFont font)
{
    QList<const TPageItem*> found;
    for (const TPageItem& i : log)
        if (i.kind == TPageItem::Text && i.font == font && i.rect.top() > y - 1 && i.rect.top() < y + 1.5)
            found << &i;
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->rect.left() < b->rect.left(); });
    QStringList out;
    for (const TPageItem* i : found)
        out << i->text;
    return out;
}

struct TPage {
    QString name;
    QList<TPageItem> log;
    int height = 0;
};

class NonResidentialForm : public ::testing::Test {
protected:
    TCertificatePageData d;
    QList<TPage> pages;
    bool draft = false;

    void SetUp() override
    {
        // Test data: an invented office building, its carriers and zones.
        d.LawVersion = 5;
        d.Modus = modeGEG;
        d.IssueDate = QDate(2024, 2, 29);
        d.RegNr = Q("BE-2024-000654321");
        d.Strasse = Q("Amtsplatz 1");
        d.Plz = Q("01067");
        d.Ort = Q("Dresden");
        d.Baujahr = 1975;
        d.LawVersionShort = Q("GEG 2024");
        d.Results.An = 1000;
        d.Results.Qp = 1000 * 180.0f;
        d.Results.Qe = 1000 * 150.0f;
        d.Results.Qbstrom = 1000 * 40.0f;
        d.Results.EmCO = 1000 * 45.0f;
        d.Results.zulQA = 190;
        d.Results.zulQANeubau = 190;
        d.Results.zulQAAltbau = 250;  // scale end 750
        d.Results.strGebaeudetyp = Q("Bürogebäude");
        for (int k = 1; k <= 22; ++k)
            d.CarrierNames[std::size_t(k)] = Q("Träger %1").arg(k);
        d.Zones = {{Q("Büro"), false, 600}, {Q("Flur"), false, 400}};
        d.KernelCarriers = {{Q("gas"), 100000, 90000, 10000, 0, 0, 0}, {Q("el"), 40000, 1000, 0, 30000, 5000, 4000}};
        d.KernelCarrierNames = {Q("Erdgas"), Q("elektrischer Strom")};
    }
    void Draw()
    {
        pages.clear();
        TCertificateRun run;
        run.Page.ResPath = Res;
        run.Page.Dpi = 36;  // the log is what these tests read
        run.Draft = draft;
        run.BeforePage = [this](const QString& name) { pages.append({name, {}, 0}); };
        run.AfterPage = [this](TCertificatePage& p) {
            pages.last().log = p.Log;
            pages.last().height = p.PageHeight();
        };
        WriteCertificateNonResidential3(run, d);
    }
    const QList<TPageItem>& Page(int n) const { return pages.at(n - 1).log; }
    QStringList Names() const
    {
        QStringList out;
        for (const TPage& p : pages)
            out << p.name;
        return out;
    }
};

TEST_F(NonResidentialForm, ExistingBuildingWithNoticeDutyHasAllPagesAnnexAndBothNoticesDemandFirst)
{
    d.Modus = modeExistingBuilding;
    d.EAWBedarf = d.EAWVerbrauch = true;
    d.AushangpflichtNWG = true;
    d.KernelCarriers.append({Q("oil"), 5000, 5000, 0, 0, 0, 0});
    d.KernelCarrierNames << Q("Heizöl");
    for (int z = 3; z <= 7; ++z)
        d.Zones.push_back({Q("Zone %1").arg(z), false, 10});
    d.Zones.insert(d.Zones.begin() + 1, {Q("Keller"), true, 50});
    Draw();
    EXPECT_EQ(Names(), (QStringList{Q("Energieausweis NWG Seite 1"), Q("Energieausweis NWG Seite 2"), Q("Energieausweis NWG Seite 3"),
                                    Q("Energieausweis NWG Seite 4"), Q("Energieausweis NWG Seite 5"), Q("Energieausweis NWG Anlage"),
                                    Q("Energieausweis NWG Aushang 1"), Q("Energieausweis NWG Aushang 2")}));
    ASSERT_EQ(pages.size(), 8);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(pages[n - 1].height, n == 2 ? 27000 : 26500) << n;
    // Both kinds ticked on page 1, and the notice duty.
    EXPECT_TRUE(TickedAt(Page(1), Q("Aushangpflicht"), 138, 126));
    EXPECT_EQ(CountText(Page(1), Q("Gültig bis: 28.02.2034")), 1);
    EXPECT_EQ(CountText(Page(7), Q("Gültig bis: 28.02.2034")), 1);
    // Two carriers on page 2, the third on the annex; electricity is named "Strom".
    EXPECT_TRUE(TextAt(Page(2), Q("Erdgas"), 3, 129));
    EXPECT_TRUE(TextAt(Page(2), Q("Strom"), 3, 133));
    EXPECT_FALSE(TextAt(Page(2), Q("Heizöl")));
    EXPECT_TRUE(TextAt(Page(6), Q("Heizöl"), 3, 110));
    EXPECT_TRUE(TextAt(Page(6), Q("5,0"), 166, 110));  // 5000 kWh on 1000 m²
    EXPECT_TRUE(TickedAt(Page(2), Q("weitere Einträge in Anlage"), 6, 137));
    // Seven conditioned zones: six on page 2, the seventh numbered 7 on the annex.
    EXPECT_TRUE(TextAt(Page(2), Q("Zone 6"), 95, 189.5));
    EXPECT_FALSE(TextAt(Page(2), Q("Keller")));
    EXPECT_TRUE(TextAt(Page(6), Q("Zone 7"), 11, 48.5));
    EXPECT_TRUE(TextAt(Page(6), QStringLiteral("7"), 3, 48.5));
    EXPECT_TRUE(TickedAt(Page(2), Q("weitere Einträge in Anlage"), 91, 194.5));
    // An existing building shows the requirement placeholders.
    EXPECT_TRUE(TextAt(Page(2), Q("Ist-Wert           kWh/(m²a)"), 3, 97.4));
}

TEST_F(NonResidentialForm, CarrierNamesOfTheKernel)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"elektrischer Strom", "", "Strom"},
        {"Elektro-Speicher", "", "Elektro-Speicher"},  // case matters
        {"Nahwärme", "Stadtwärme Süd", "Stadtwärme Süd"},
        {"Fernwärme KWK", "", "Fernwärme"},
        {"Erdgas", "Stadtwärme Süd", "Erdgas"},
    };
    for (const auto& [kernel, fernwaerme, shown] : cases) {
        d.KernelCarriers = {{Q("x"), 1000, 1000, 0, 0, 0, 0}, {Q("y"), 0.0005, 0, 0, 0, 0, 0}};
        d.KernelCarrierNames = {Q(kernel), Q("zu klein")};
        d.EAWFernwaerme = Q(fernwaerme);
        Draw();
        EXPECT_TRUE(TextAt(Page(2), Q(shown), 3, 129)) << kernel;
        EXPECT_FALSE(TextAt(Page(2), Q("zu klein"))) << kernel;
    }
}

TEST_F(NonResidentialForm, DraftHeadsAndRegistrationField)
{
    for (const bool isDraft : {true, false}) {
        draft = isDraft;
        Draw();
        ASSERT_EQ(pages.size(), 5);
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(CountText(Page(n), d.RegNr), isDraft || n == 5 ? 0 : 1) << n;
            EXPECT_EQ(CountText(Page(n), Q("Registriernummer:")), n == 5 ? 0 : 1) << n;
            int marks = 0;
            for (const TPageItem& i : Page(n))
                marks += i.kind == TPageItem::Watermark;
            EXPECT_EQ(marks, isDraft ? 1 : 0) << n;
        }
    }
    // No issue date: today's, valid ten years.
    d.IssueDate = QDate();
    Draw();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(CountText(Page(1), Q("Gültig bis: ") + ValidUntil(today).toString(QStringLiteral("dd.MM.yyyy"))), 1);
}

TEST_F(NonResidentialForm, NoticePagesFollowTheOccasionOrTheDuty)
{
    // Anlass 5 alone: the demand notice of a new building, "Aushangpflicht" ticked.
    d.Anlass = 5;
    Draw();
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(pages.last().name, Q("Energieausweis NWG Aushang 1"));
    EXPECT_TRUE(TickedAt(Page(1), Q("Aushangpflicht"), 138, 126));
    // Neither: no notice page, whatever the kind.
    d.Anlass = 3;
    d.Modus = modeExistingBuilding;
    d.EAWBedarf = d.EAWVerbrauch = true;
    Draw();
    EXPECT_EQ(pages.size(), 5);
    EXPECT_FALSE(TickedAt(Page(1), Q("Aushangpflicht"), 138, 126));
}

TEST_F(NonResidentialForm, PageOneDataCollectionBoxes)
{
    const std::tuple<int, bool, bool> cases[] = {{3, true, true}, {0, false, false}, {1, true, false}, {2, false, true}};
    for (const auto& [erhebung, owner, issuer] : cases) {
        d.Erhebung = erhebung;
        Draw();
        EXPECT_EQ(TickedAt(Page(1), Q("Eigentümer"), 87, 179), owner) << erhebung;
        EXPECT_EQ(TickedAt(Page(1), Q("Aussteller"), 125, 179), issuer) << erhebung;
    }
}

TEST_F(NonResidentialForm, PhotoWiderThan1000PixelsIsReduced)
{
    const std::pair<int, QString> cases[] = {{1200, Q("1000x750")}, {1000, Q("1000x750")}};
    for (const auto& [width, drawn] : cases) {
        d.Photo = QImage(width, width * 3 / 4, QImage::Format_RGB32);
        d.Photo.fill(Qt::gray);
        Draw();
        bool found = false;
        for (const TPageItem& i : Page(1))
            found |= i.kind == TPageItem::Picture && i.text == drawn;
        EXPECT_TRUE(found) << width;
    }
}

// The demand page's scale: the end three times the old-building comparison value, a tenth of it
// per step, labels below 95 % of the end; the building's marker clamped to the scale.
TEST_F(NonResidentialForm, DemandScaleLabelsAndMarker)
{
    struct TCase {
        double altbau;
        QStringList labels;  // at y 67.1, left to right
        double qp;
        int marker;
    };
    const TCase cases[] = {
        {83.34, {Q("0"), Q("25"), Q("50"), Q("75"), Q("100"), Q("125"), Q("150"), Q("175"), Q("200"), Q("225"), Q("250")}, 125, 650},
        {63.34, {Q("0"), Q("19"), Q("38"), Q("57"), Q("76"), Q("95"), Q("114"), Q("133"), Q("152"), Q("171"), Q("190")}, 400, 1300},
        {100, {Q("0"), Q("30"), Q("60"), Q("90"), Q("120"), Q("150"), Q("180"), Q("210"), Q("240"), Q("270"), Q("300")}, -5, 0},
    };
    for (const TCase& c : cases) {
        d.Results.zulQAAltbau = float(c.altbau);
        d.Results.Qp = float(c.qp * 1000);
        Draw();
        EXPECT_EQ(TextsAtHeight(Page(2), 67.1, ValueFont), c.labels) << c.altbau;
        EXPECT_TRUE(PictureAt(Page(2), Q("PO2.png"), (c.marker + 170) / 10.0, (610 + 152) / 10.0)) << c.altbau;
        EXPECT_TRUE(TextAt(Page(2), Q("Anforderungswert GEG"), -1, 80.2)) << c.altbau;
    }
}

// No area or no comparison value: the scale picture and the placeholders, no values.
TEST_F(NonResidentialForm, AreaOrComparisonValueZeroLeavesTheValuesEmpty)
{
    for (const int which : {0, 1}) {
        SetUp();
        if (which == 0)
            d.Results.An = 0;
        else
            d.Results.zulQAAltbau = 0;
        Draw();
        EXPECT_TRUE(PictureAt(Page(2), Q("skala1.png"), 20, 61)) << which;
        EXPECT_TRUE(TextsAtHeight(Page(2), 67.1, ValueFont).isEmpty()) << which;
        int arrows = 0;
        for (const TPageItem& i : Page(2))
            arrows += i.kind == TPageItem::Picture && (i.text == Q("PO2.png") || i.text == Q("PO4.png"));
        EXPECT_EQ(arrows, 0) << which;
        if (which == 0) {
            EXPECT_TRUE(TextAt(Page(2), Q("Ist-Wert           kWh/(m²a)"), 3, 97.4));
            EXPECT_FALSE(TextAt(Page(2), Q("Erdgas")));
        } else {
            EXPECT_TRUE(TextAt(Page(2), Q("Ist-Wert  180,0 kWh/(m²a)"), 3, 97.4));
        }
    }
}

TEST_F(NonResidentialForm, TwentyFiveZonesFillPageTwoAndTheAnnexUpToNumberSeventeen)
{
    d.Zones.clear();
    for (int z = 1; z <= 25; ++z)
        d.Zones.push_back({Q("Z%1").arg(z), false, 40});
    d.Zones.push_back({Q("U1"), true, 10});
    d.Zones.insert(d.Zones.begin(), {Q("U0"), true, 10});
    Draw();
    ASSERT_EQ(pages.size(), 6);
    for (int z = 1; z <= 25; ++z) {
        const bool onTwo = z <= 6, onAnnex = z >= 7 && z <= 17;
        EXPECT_EQ(TextAt(Page(2), Q("Z%1").arg(z)) != nullptr, onTwo) << z;
        EXPECT_EQ(TextAt(Page(6), Q("Z%1").arg(z)) != nullptr, onAnnex) << z;
    }
    EXPECT_TRUE(TextAt(Page(6), Q("Z17"), 11, 48.5 + 40));
    EXPECT_TRUE(TextAt(Page(2), Q("4,0"), 156, 169.5));  // 40 m² of 1000 m²
}

TEST_F(NonResidentialForm, RenewablesFlatRateAndMethodTicks)
{
    d.Results.b65EERequired = true;
    d.Results.b65EEPauschal = true;
    d.Results.i65EEPauschaleErfuellung = (1 << 3) | (1 << 10);
    d.Results.EEDaten[0].Used = true;
    d.Results.EEDaten[0].Name_EE = Q("Umweltwärme");
    d.Results.EEDaten[0].DeckungAnteil_EE = 0.7f;
    d.NWGVereinfacht = true;
    d.VereinfachungNWG214 = true;
    Draw();
    EXPECT_FALSE(TextAt(Page(2), Q("Umweltwärme")));
    EXPECT_TRUE(TickedAt(Page(2), Q("Wärmepumpe (§ 71c)"), 12, 183.5));
    EXPECT_TRUE(TickedAt(Page(2), Q("Heizungsanlage für Biomasse oder Wasserstoff/-derivate (§ 71f,g)"), 12, 191));
    EXPECT_FALSE(TickedAt(Page(2), Q("Stromdirektheizung (§ 71d)"), 12, 186));
    EXPECT_TRUE(TickedAt(Page(2), Q("Erfüllung der 65%-EE-Regel durch pauschale Erfüllungsoptionen"), 9, 174.5));
    EXPECT_TRUE(CrossAt(Page(2), 90.8, 97.4, 2.6));   // one-zone model
    EXPECT_FALSE(CrossAt(Page(2), 90.8, 93.7, 2.6));
    EXPECT_TRUE(CrossAt(Page(2), 90.8, 104.8, 2.6));
    // Without the flat rate: the entry is listed and summed.
    d.Results.b65EEPauschal = false;
    Draw();
    EXPECT_TRUE(TextAt(Page(2), Q("Umweltwärme"), 3.5, 218));
    EXPECT_TRUE(TextAt(Page(2), Q("70,0 %"), 81, 226));
}

class NonResidentialConsumption : public NonResidentialForm {
protected:
    void SetUp() override
    {
        NonResidentialForm::SetUp();
        // Test data: invented bills of an existing building.
        d.Modus = modeExistingBuilding;
        d.EAWVerbrauch = true;
        d.Results.EVK = 130;
        d.Results.EVKS = 30;
        d.Results.EVKP = 170;
        d.Results.EVCO2 = 40000;
        d.Results.VEVK = {120, 110, 80, 0};
        d.Results.VEVKS = {25, 20, 35, 0};
        d.ElectricityFp = 1.8;
        TEVerbrauch& h = d.HeatConsumption;
        h.Etr[1] = Q("Erdgas");
        h.VonDate[1] = QDate(2021, 1, 1);
        h.BisDate[1] = QDate(2023, 12, 31);
        h.EVfp[1] = 1.1f;
        h.NoKEVerbrauchG[1] = 300000;
        h.EVerbrauchWW[1] = 0;
        h.NoKEVerbrauchH[1] = 300000;
        h.KlimaF[1] = 1.12f;
        h.Etr[2] = Q("Leerstandszuschlag Wärme");
        h.NoKEVerbrauchG[2] = 5000;
        h.KlimaF[2] = 1.12f;
        TESVerbrauch& s = d.PowerConsumption;
        s.ESVerbrauch[1] = 90000;
        s.fleers[1] = 0;
        s.ESVerbrauch[2] = 2000;
        s.fleers[2] = -1;
        s.ESVerbrauch[3] = 0.01f;  // not listed
        d.UsageCategories[0] = {true, Q("Bürogebäude"), 100};
    }
};

TEST_F(NonResidentialConsumption, RowsOfThePeriodTableAndTheirMarks)
{
    Draw();
    const QList<TPageItem>& p = Page(3);
    EXPECT_TRUE(TextAt(p, Q("Erdgas"), 32.5, 163));
    EXPECT_TRUE(TextAt(p, Q("1,12"), -1, 163));
    // The vacancy row takes two lines and has no climate factor, here and in the record.
    EXPECT_TRUE(TextAt(p, Q("Leerstandszuschlag Wärme"), 32.5, 167));
    EXPECT_TRUE(TextAt(p, Q("(witterungsbereinigt)"), 32.5, 171));
    EXPECT_EQ(CountText(p, Q("1,12")), 1);
    EXPECT_EQ(d.HeatConsumption.KlimaF[2], 0.0f);
    // Electricity: the measured row and its vacancy supplement; 0,01 kWh is no row.
    EXPECT_TRUE(TextAt(p, Q("Strom"), 32.5, 175));
    EXPECT_TRUE(TextAt(p, Q("Leerstandszuschlag Strom"), 32.5, 179));
    EXPECT_TRUE(TextAt(p, Q("1,80"), -1, 175));
    EXPECT_TRUE(TextAt(p, Q("90.000"), -1, 175));
    EXPECT_EQ(CountText(p, Q("0")), 2);  // the two scales' zero, no third electricity row
    // No hot-water share: the box stays unticked; no cooling either.
    EXPECT_FALSE(CrossAt(p, 6.2, 75.5, 3.2));
    EXPECT_FALSE(CrossAt(p, 6.2, 79.5, 3.2));
    d.HeatConsumption.EVerbrauchWW[1] = 40000;
    Draw();
    EXPECT_TRUE(CrossAt(Page(3), 6.2, 75.5, 3.2));
    EXPECT_TRUE(TextAt(Page(3), Q("40.000"), -1, 163));
}

TEST_F(NonResidentialConsumption, ScalesCategoriesAndValues)
{
    Draw();
    const QList<TPageItem>& p = Page(3);
    // Heat: comparison value 120 gives the end 240 and steps of 24; electricity 25 gives 50 and 5.
    EXPECT_EQ(TextsAtHeight(p, 64.1, ValueFont),
              (QStringList{Q("0"), Q("24"), Q("48"), Q("72"), Q("96"), Q("120"), Q("144"), Q("168"), Q("192"), Q("216"), Q("240")}));
    EXPECT_EQ(TextsAtHeight(p, 111.1, ValueFont),
              (QStringList{Q("0"), Q("5"), Q("10"), Q("15"), Q("20"), Q("25"), Q("30"), Q("35"), Q("40"), Q("45"), Q("50")}));
    EXPECT_TRUE(TextAt(p, Q("Endenergieverbrauch Wärme")));
    EXPECT_TRUE(TextAt(p, Q("Endenergieverbrauch Strom")));
    EXPECT_TRUE(TextAt(p, Q("170,0 kWh/(m²a)"), 166, 192.1));
    EXPECT_TRUE(TextAt(p, Q("40,0 kg/(m²a)"), 166, 198.5));
    // Only the first category; its comparison values.
    EXPECT_TRUE(TextAt(p, Q("100 %"), 60, 225.5));
    EXPECT_TRUE(TextAt(p, Q("110,0"), 72, 225.5));
    EXPECT_TRUE(TextAt(p, Q("20,0"), 84, 225.5));
    EXPECT_FALSE(TextAt(p, Q("80,0")));
    // A category not in the table leaves its row empty.
    d.UsageCategories[0].Found = false;
    Draw();
    EXPECT_FALSE(TextAt(Page(3), Q("100 %")));
    // A demand-only certificate: texts, no values, the six empty table lines.
    d.EAWVerbrauch = false;
    d.EAWBedarf = true;
    Draw();
    EXPECT_TRUE(TextsAtHeight(Page(3), 64.1, ValueFont).isEmpty());
    EXPECT_FALSE(TextAt(Page(3), Q("Erdgas")));
    int rules = 0;
    for (const TPageItem& i : Page(3))
        rules += i.kind == TPageItem::Line && i.line.x1() == 1 && i.line.x2() == 169.1 && i.line.y1() > 162 && i.line.y1() < 187;
    EXPECT_EQ(rules, 7);  // the head rule and six lines
}

TEST_F(NonResidentialConsumption, ConsumptionNoticeTakesTheMarksOfPageThree)
{
    d.AushangpflichtNWG = true;
    d.HeatConsumption.EVerbrauchK[1] = 1000;
    d.VStromB = true;
    Draw();
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(pages.last().name, Q("Energieausweis NWG Aushang 2"));
    const QList<TPageItem>& p = Page(6);
    EXPECT_FALSE(TickedAt(p, Q("Warmwasser enthalten"), 6.2, 148.5));
    EXPECT_TRUE(TickedAt(p, Q("Kühlung enthalten"), 6.2, 152.5));
    EXPECT_TRUE(TickedAt(p, Q("eingebaute Beleuchtung"), 88, 202));
    EXPECT_TRUE(TickedAt(Page(1), Q("Kühlung aus Wärme"), 100, 116.5));
    EXPECT_EQ(TextsAtHeight(p, 137.1, ValueFont),
              (QStringList{Q("0"), Q("24"), Q("48"), Q("72"), Q("96"), Q("120"), Q("144"), Q("168"), Q("192"), Q("216"), Q("240")}));
}

TEST_F(NonResidentialForm, RecommendationRowsAndTheQuestion)
{
    for (int i = 0; i < 7; ++i) {
        TModZeile z;
        z.Bauteil = Q("Bauteil %1").arg(i + 1);
        z.Beschreibung = Q("Maßnahme");
        d.Empfehlungen << z;
    }
    d.Modus = modeExistingBuilding;
    d.EAWBedarf = true;
    Draw();
    EXPECT_TRUE(TextAt(Page(4), Q("Bauteil 5")));
    EXPECT_FALSE(TextAt(Page(4), Q("Bauteil 6")));
    EXPECT_TRUE(CrossAt(Page(4), 122, 44, 3.2));
    EXPECT_FALSE(TickedAt(Page(4), Q("weitere Einträge in Anlage"), 9, 163.5));
    // Not an existing building: no rows, still "möglich".
    d.Modus = modeGEG;
    Draw();
    EXPECT_FALSE(TextAt(Page(4), Q("Bauteil 1")));
    EXPECT_TRUE(CrossAt(Page(4), 122, 44, 3.2));
    d.Empfehlungen.clear();
    Draw();
    EXPECT_TRUE(CrossAt(Page(4), 149, 44, 3.2));
}

// The demand notice's bar chart: its top from the largest of the three per-area sums.
TEST_F(NonResidentialForm, DemandNoticeChartTopAndGrid)
{
    d.AushangpflichtNWG = true;
    const std::pair<double, QStringList> cases[] = {
        {119.4, {Q("0"), Q("20"), Q("40"), Q("60"), Q("80"), Q("100")}},
        {119.6, {Q("0"), Q("40"), Q("80"), Q("120"), Q("160"), Q("200")}},
    };
    for (const auto& [largest, grid] : cases) {
        d.Diagram = {};
        d.Diagram[0] = 50000;                 // useful heating
        d.Diagram[3] = 99999;                 // a ventilation part of useful energy is never drawn
        d.Diagram[10] = largest * 1000 - 20000;  // primary heating
        d.Diagram[13] = 20000;                // primary ventilation
        Draw();
        ASSERT_EQ(pages.last().name, Q("Energieausweis NWG Aushang 1"));
        const QList<TPageItem>& p = pages.last().log;
        QStringList labels;
        for (int i = 0; i <= 5; ++i) {
            const TPageItem* t = nullptr;
            for (const TPageItem& item : p)
                if (item.kind == TPageItem::Text && item.font == BodyFont && std::abs(item.rect.right() - 8) < 0.05 &&
                    item.rect.top() > 215.2 - 8 * i - 1 && item.rect.top() < 215.2 - 8 * i + 1.5)
                    t = &item;
            labels << (t ? t->text : QString());
        }
        EXPECT_EQ(labels, grid) << largest;
        // The grey ventilation segment: none visible in the useful-energy bar (its box ends where
        // the heating box ends), 20 kWh/(m²a) over the heating in the primary-energy bar.
        auto top = [&p](double centre, const QColor& c) {
            for (const TPageItem& item : p)
                if (item.kind == TPageItem::Box && item.colour == c && std::abs(item.rect.center().x() - centre) < 0.01 &&
                    std::abs(item.rect.bottom() - 216) < 0.01)
                    return item.rect.top();
            return -1.0;
        };
        const QColor grey(210, 210, 210), heating(255, 51, 0);
        EXPECT_NEAR(top(24, grey), top(24, heating), 0.01);
        const double unit = 40.0 / (largest < 119.5 ? 100 : 200);
        EXPECT_NEAR(top(80, heating) - top(80, grey), 20 * unit, 0.1);
    }
}

TEST_F(NonResidentialConsumption, PagesAreWrittenForALook)
{
    // One PNG of each page, demand and consumption with both notices, for a person to look at
    // (kept with TRV_KEEP_LOOK set), in a folder of this test's; the pages carry the building's
    // fields.
    d.EAWBedarf = true;
    d.AushangpflichtNWG = true;
    d.Diagram = {90000, 10000, 20000, 0, 5000, 110000, 12000, 25000, 8000, 6000, 130000, 14000, 45000, 14000, 11000};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("TRV_KEEP_LOOK"));
    const QString folder = dir.path();
    for (const int edition : {3, 2}) {
        d.LawVersion = edition == 3 ? 5 : 4;
        TCertificateRun run;
        run.Page.ResPath = Res;
        QList<QList<TPageItem>> logs;
        run.AfterPage = [&](TCertificatePage& p) {
            logs << p.Log;
            QFile f(QStringLiteral("%1/nwg%2-seite%3.png").arg(folder).arg(edition).arg(logs.size()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.ReportGraphicStream);
            EXPECT_EQ(QImage::fromData(p.ReportGraphicStream).width(), edition == 3 ? 2067 : 2008);
        };
        if (edition == 3)
            WriteCertificateNonResidential3(run, d);
        else
            WriteCertificateNonResidential2(run, d);
        ASSERT_EQ(logs.size(), 7);
        EXPECT_TRUE(TextAt(logs[0], edition == 3 ? Q("16.10.2023") : Q("28.07.2022"))) << edition;
        EXPECT_TRUE(TextAt(logs[0], QString::number(d.Baujahr))) << edition;
    }
}

// --- The form of the law versions before GEG 2024 -------------------------------------------

class NonResidentialForm2 : public NonResidentialForm {
protected:
    void SetUp() override
    {
        NonResidentialForm::SetUp();
        d.LawVersion = 4;
        d.IssueDate = QDate(2023, 2, 28);
        d.Results.zulQAAltbau = 250;  // steps of 75, top value 750
    }
    void Draw2()
    {
        pages.clear();
        TCertificateRun run;
        run.Page.ResPath = Res;
        run.Page.Dpi = 36;
        run.Draft = draft;
        run.BeforePage = [this](const QString& name) { pages.append({name, {}, 0}); };
        run.AfterPage = [this](TCertificatePage& p) {
            pages.last().log = p.Log;
            pages.last().height = p.PageHeight();
        };
        WriteCertificateNonResidential2(run, d);
    }
    void Carriers(int count)
    {
        d.KernelCarriers.clear();
        d.KernelCarrierNames.clear();
        for (int i = 1; i <= count; ++i) {
            d.KernelCarriers.append({Q("c%1").arg(i), 1000.0 * i, 1000.0 * i, 0, 0, 0, 0});
            d.KernelCarrierNames << Q("Träger %1").arg(i);
        }
    }
    void ConditionedZones(int count)
    {
        d.Zones = {{Q("Keller"), true, 10}};
        for (int z = 1; z <= count; ++z)
            d.Zones.push_back({Q("Zone %1").arg(z), false, 10});
    }
};

TEST_F(NonResidentialForm2, PagesHeadsAndLegalDate)
{
    d.Modus = modeExistingBuilding;
    d.EAWBedarf = d.EAWVerbrauch = true;
    d.AushangpflichtNWG = true;
    Carriers(4);
    ConditionedZones(7);
    draft = true;
    Draw2();
    EXPECT_EQ(Names(), (QStringList{Q("Energieausweis NWG Seite 1"), Q("Energieausweis NWG Seite 2"), Q("Energieausweis NWG Seite 3"),
                                    Q("Energieausweis NWG Seite 4"), Q("Energieausweis NWG Seite 5"),
                                    Q("Energieausweis NWG Aushang 1"), Q("Energieausweis NWG Aushang 2")}));
    for (const TPage& p : pages) {
        EXPECT_EQ(p.height, 26000);
        EXPECT_EQ(CountText(p.log, d.RegNr), 0) << p.name.toStdString();
        EXPECT_EQ(CountText(p.log, Q("Registriernummer")), p.name.endsWith(QLatin1String("Seite 5")) ? 0 : 1) << p.name.toStdString();
    }
    EXPECT_EQ(CountText(Page(1), Q("Gültig bis: 28.02.2033")), 1);
    EXPECT_EQ(CountText(Page(1), Q("28.07.2022")), 1);
    EXPECT_TRUE(CrossAt(Page(1), 6.1, 155.9, 2.6));
    EXPECT_TRUE(CrossAt(Page(1), 6.1, 169.8, 2.6));
    EXPECT_TRUE(TextAt(Page(2), Q("Träger 4"), 3, 141));
    EXPECT_TRUE(TextAt(Page(2), Q("Zone 7"), 95, 197.5));
    EXPECT_FALSE(CrossAt(Page(2), 92.2, 202.2, 3.2));

    d.LawVersion = 3;
    draft = false;
    Draw2();
    EXPECT_EQ(CountText(Page(1), Q("08.08.2020")), 1);
    EXPECT_TRUE(TextAt(Page(1), d.RegNr, 126, 26.6));
    EXPECT_EQ(CountText(Page(5), d.RegNr), 0);
}

TEST_F(NonResidentialForm2, AnnexByCarriersAndZones)
{
    Carriers(5);
    ConditionedZones(6);
    Draw2();
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(pages.last().name, Q("Energieausweis NWG Anlage"));
    EXPECT_TRUE(TextAt(Page(6), Q("Träger 5"), 3, 118));
    EXPECT_FALSE(TextAt(Page(2), Q("Träger 5")));

    Carriers(4);
    ConditionedZones(8);
    Draw2();
    ASSERT_EQ(pages.size(), 6);
    EXPECT_TRUE(TextAt(Page(6), Q("Zone 8"), 11, 48.5));
    EXPECT_TRUE(TextAt(Page(6), QStringLiteral("8"), 3, 48.5));
    EXPECT_TRUE(CrossAt(Page(2), 92.2, 202.2, 3.2));

    // Twenty zones: the twentieth is shown nowhere, and the user is told.
    QStringList messages;
    SetMOutSink([&messages](int, const QString& line) { messages << line; });
    ConditionedZones(20);
    Draw2();
    SetMOutSink({});
    EXPECT_TRUE(TextAt(Page(6), Q("Zone 19"), 11, 48.5 + 44));
    EXPECT_FALSE(TextAt(Page(6), Q("Zone 20")));
    EXPECT_EQ(messages.filter(Q("1 der 20 Gebäudezonen")).size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(NonResidentialForm2, DemandScaleBeyondTheTopAndWithoutATopValue)
{
    // 250 × 3 / 10 = 75 per step, top 750; 800 lies beyond it.
    d.Results.Qp = 800 * 1000;
    Draw2();
    EXPECT_EQ(TextsAtHeight(Page(2), 67.1, ValueFont),
              (QStringList{Q("0"), Q("75"), Q("150"), Q("225"), Q("300"), Q("375"), Q("450"), Q("525"), Q("600"), Q("675"), Q("750")}));
    EXPECT_TRUE(PictureAt(Page(2), Q("PU2.png"), (1300 + 155) / 10.0, 49.8));
    const TPageItem* value = TextAt(Page(2), Q("800,0 kWh/(m²a)"), 130 + 20 - 4.5, 56);
    ASSERT_TRUE(value);
    EXPECT_NEAR(value->rect.right(), 145.5, 0.05);

    // A reference value of 1 gives no top value: no ticks, no arrows, the value beside the scale.
    d.Results.zulQAAltbau = 1;
    Draw2();
    EXPECT_TRUE(TextsAtHeight(Page(2), 67.1, ValueFont).isEmpty());
    int arrows = 0;
    for (const TPageItem& i : Page(2))
        arrows += i.kind == TPageItem::Picture && (i.text == Q("PU2.png") || i.text == Q("PO3.png"));
    EXPECT_EQ(arrows, 0);
    EXPECT_TRUE(TextAt(Page(2), Q("800,0 kWh/(m²a)"), 25, 56));
    EXPECT_TRUE(PictureAt(Page(2), Q("skala1.png"), 20, 61));
}

TEST_F(NonResidentialForm2, ConsumptionRowsLeaveNoRoomBeyondSix)
{
    d.Modus = modeExistingBuilding;
    d.EAWVerbrauch = true;
    d.Results.VEVK = {120, 110, 0, 0};
    d.Results.VEVKS = {25, 20, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        d.HeatConsumption.Etr[std::size_t(k)] = Q("Erdgas %1").arg(k);
        d.HeatConsumption.NoKEVerbrauchG[std::size_t(k)] = 1000;
    }
    d.HeatConsumption.EVerbrauchWW[6] = 100;
    d.PowerConsumption.ESVerbrauch[1] = 5000;
    Draw2();
    const QList<TPageItem>& p = Page(3);
    EXPECT_TRUE(TextAt(p, Q("Erdgas 6"), 32.5, 186.6));
    EXPECT_FALSE(TextAt(p, Q("Strom"), 32.5));
    EXPECT_TRUE(CrossAt(p, 6.2, 75.5, 3.2));
    // The vacancy surcharge of the heat takes two lines and loses its climate factor.
    d.HeatConsumption = TEVerbrauch();
    d.HeatConsumption.Etr[1] = Q("Leerstandszuschlag Wärme");
    d.HeatConsumption.KlimaF[1] = 1.2f;
    Draw2();
    EXPECT_TRUE(TextAt(Page(3), Q("(witterungsbereinigt)"), 32.5, 170.6));
    EXPECT_TRUE(TextAt(Page(3), Q("Strom"), 32.5, 174.6));
    EXPECT_FALSE(TextAt(Page(3), Q("1,20")));
    EXPECT_FALSE(CrossAt(Page(3), 6.2, 75.5, 3.2));
}

TEST_F(NonResidentialForm2, RecommendationsUpToEightWithTheirCrossColumn)
{
    d.Modus = modeExistingBuilding;
    d.EAWBedarf = true;
    for (int i = 0; i < 9; ++i) {
        TModZeile z;
        z.Bauteil = Q("Bauteil %1").arg(i + 1);
        z.Kombi = i == 0;
        d.Empfehlungen << z;
    }
    Draw2();
    EXPECT_TRUE(TextAt(Page(4), Q("Bauteil 8")));
    EXPECT_FALSE(TextAt(Page(4), Q("Bauteil 9")));
    EXPECT_TRUE(CrossAt(Page(4), 116, 83, 3.2));
    EXPECT_TRUE(CrossAt(Page(4), 130.5, 93, 3.2));
    EXPECT_TRUE(CrossAt(Page(4), 122, 44, 3.2));
    for (const TBerechnungsModus mode : {modeGEG, modeExistingBuilding}) {
        d.Modus = mode;
        d.Empfehlungen.clear();
        Draw2();
        EXPECT_TRUE(CrossAt(Page(4), 149, 44, 3.2)) << int(mode);
    }
}

TEST(NoticeChart, TopValueFromTheLargestSum)
{
    const std::pair<double, int> cases[] = {{119.4, 100}, {119.6, 200}, {59.4, 100}, {239.4, 200}, {599.6, 1000}, {2000, 2500}, {3000, 5000}};
    for (const auto& [sum, top] : cases)
        EXPECT_EQ(ChartTop(sum), top) << sum;
}

TEST_F(NonResidentialForm2, NoticeViaOccasionWithGridLabelsAndNoVentilationInTheUsefulBar)
{
    d.Anlass = 5;
    d.Diagram = {};
    d.Diagram[0] = 1000000;   // useful heating, 1000 kWh/(m²a) on 1000 m²
    d.Diagram[3] = 50000;     // never drawn: useful energy has no ventilation part
    d.Diagram[10] = 2000000;  // primary heating: top value 2500
    Draw2();
    ASSERT_EQ(pages.last().name, Q("Energieausweis NWG Aushang 1"));
    const QList<TPageItem>& p = pages.last().log;
    QStringList labels;
    for (const TPageItem& item : p)
        if (item.kind == TPageItem::Text && item.font == BodyFont && std::abs(item.rect.right() - 8) < 0.05)
            labels.prepend(item.text);
    EXPECT_EQ(labels, (QStringList{Q("2500"), Q("2000"), Q("1500"), Q("1000"), Q("500"), Q("0")}));
    double heatingTop = -1, greyTop = -2;
    for (const TPageItem& item : p) {
        if (item.kind != TPageItem::Box || std::abs(item.rect.center().x() - 24) > 0.01)
            continue;
        if (item.colour == QColor(255, 51, 0))
            heatingTop = item.rect.top();
        if (item.colour == QColor(210, 210, 210))
            greyTop = item.rect.top();
    }
    EXPECT_NEAR(greyTop, heatingTop, 0.01);
    EXPECT_TRUE(TickedAt(Page(1), Q("Aushangpflicht"), 138, 126));
}

} // namespace
