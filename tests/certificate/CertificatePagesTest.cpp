// The certificate form pages: the drawing primitives on a page's log, the form text files and
// their digest, and the residential form in both editions on invented project data.

#include "model/Stammdatenherkunft.h"
#include "certificate/pages/Energieausweis.h"
#include "certificate/pages/Formtext.h"

#include "model/ProjektDokument.h"
#include "platform/os/Errors.h"
#include "report/Ausgabe.h"

#include "model/Optionen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// File names are appended to this string directly, so its value has to end with a slash. Tests
// that point a run at a temporary folder add the slash by hand for the same reason.
const QString Res = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);

QString Q(const char* text) { return QString::fromUtf8(text); }

// Matches the whole text of an item, not a part of it, and returns the first hit or null. The
// pointer leads into the log itself, so it must not be used after that log is cleared or the pages
// are drawn again.
const TPageItem* FindText(const QList<TPageItem>& log, const QString& text)
{
    for (const TPageItem& i : log)
        if (i.kind == TPageItem::Text && i.text == text)
            return &i;
    return nullptr;
}

// For lines whose end varies or is drawn as a separate item, such as a label followed by a
// subscript.
bool HasTextStarting(const QList<TPageItem>& log, const QString& start)
{
    for (const TPageItem& i : log)
        if (i.kind == TPageItem::Text && i.text.startsWith(start))
            return true;
    return false;
}

// The check square drawn with the text (ticked: "x").
const TPageItem* BoxOf(const QList<TPageItem>& log, const QString& text)
{
    const TPageItem* t = FindText(log, text);
    if (!t)
        return nullptr;
    // The log keeps no link between a box and its label, so the pair is found by position: tops
    // less than 1.5 mm apart, and the box ending less than 3 mm left of the text. A box from 0.5
    // to 2.0 beside a text at 3 leaves a gap of 1 and matches.
    for (const TPageItem& i : log)
        if ((i.kind == TPageItem::Box || i.kind == TPageItem::Ellipse) && std::abs(i.rect.top() - t->rect.top()) < 1.5 &&
            i.rect.right() < t->rect.left() && t->rect.left() - i.rect.right() < 3)
            return &i;
    return nullptr;
}
// A missing label, a label without a box and an empty box all give false, so only a true result
// proves that the label was drawn.
bool Ticked(const QList<TPageItem>& log, const QString& text)
{
    const TPageItem* b = BoxOf(log, text);
    return b && b->text == QLatin1String("x");
}

// Takes the point and size given to the drawing code and converts them to the logged rectangle's
// corner. For x 122, y 44 and size 3.2 that is left 118.8 and top about 44.23.
bool CrossAt(const QList<TPageItem>& log, double x, double y, double size)
{
    for (const TPageItem& i : log)
        if (i.kind == TPageItem::Cross && std::abs(i.rect.left() - (x - size)) < 0.01 && std::abs(i.rect.top() - (y + size / 14)) < 0.01)
            return true;
    return false;
}

int Count(const QList<TPageItem>& log, TPageItem::Kind kind)
{
    int n = 0;
    for (const TPageItem& i : log)
        n += i.kind == kind;
    return n;
}

// Gives each test one open page whose log collects what the drawing calls put on it. The log grows
// over the whole test, so a test that draws twice and wants only the second result has to clear it
// in between.
class PagePrimitives : public ::testing::Test {
protected:
    TCertificatePage page;
    void SetUp() override
    {
        page.ResPath = Res;
        page.Dpi = 72;  // the log is what these tests read
        // The size is in hundredths of a millimetre: 17500 by 26500 is a page of 175 x 265 mm.
        page.BeginCertificatePage(17500, 26500);
    }
    void TearDown() override
    {
        // A test may have closed the page itself to look at the finished picture; only a page that
        // is still open is closed here.
        if (page.IsOpen())
            page.EndCertificatePage(false);
    }
};

TEST_F(PagePrimitives, TextInkStartsOrEndsExactlyAtThePoint)
{
    // "J" and "f" have side bearings of their own; the ink still meets the point.
    for (const QString& text : {Q("Juli"), Q("fünf"), Q("Test 12,3")}) {
        page.DrawFormString(text, BodyFont, {20, 50});
        page.DrawFormString(text, ValueFont, {100, 60}, csfRight);
        page.DrawFormString(text, LineFont, {80, 70}, csfCentre);
    }
    int n = 0;
    for (const TPageItem& i : page.Log) {
        if (i.kind != TPageItem::Text)
            continue;
        // The position in the log tells which alignment an item was drawn with: each text is drawn
        // left, right, then centred. Items of other kinds are skipped before n is raised, so they
        // cannot shift this cycle of three.
        switch (n++ % 3) {
        case 0: EXPECT_NEAR(i.rect.left(), 20, 0.01) << i.text.toStdString(); break;
        case 1: EXPECT_NEAR(i.rect.right(), 100, 0.01) << i.text.toStdString(); break;
        default: EXPECT_NEAR(i.rect.center().x(), 80, 0.01) << i.text.toStdString(); break;
        }
    }
    // Three texts in three alignments. Without this count the loop above would also pass on an
    // empty log.
    EXPECT_EQ(n, 9);
}

TEST_F(PagePrimitives, UnderlineAndCheckBoxFollowTheTextsExtent)
{
    page.DrawFormString(Q("Primärenergiebedarf"), BodyFont, {3, 104}, csfUnderline | csfCheckBox, true);
    const TPageItem* text = FindText(page.Log, Q("Primärenergiebedarf"));
    ASSERT_TRUE(text);
    // The line is expected at y = 104 + 2.5 - 0.443 = 106.057, running from the starting point to
    // the right edge of the text's ink. Lines at other heights are ignored, so the flag stays
    // false if none lies there.
    bool underline = false;
    for (const TPageItem& i : page.Log)
        if (i.kind == TPageItem::Line && std::abs(i.line.y1() - (104 + 2.5 - 0.1772 * 2.5)) < 1e-6)
            underline = std::abs(i.line.x1() - 3) < 1e-9 && std::abs(i.line.x2() - text->rect.right()) < 0.01;
    EXPECT_TRUE(underline);
    const TPageItem* box = BoxOf(page.Log, Q("Primärenergiebedarf"));
    ASSERT_TRUE(box);
    // The box hangs to the left of the text's point, from 0.5 to 2.0, so the text itself still
    // starts at 3 whether or not it has a box.
    EXPECT_NEAR(box->rect.left(), 3 - 2.5, 1e-9);
    EXPECT_NEAR(box->rect.width(), 1.5, 1e-9);
    EXPECT_EQ(box->text, QStringLiteral("x"));
}

TEST_F(PagePrimitives, JustifiedLinesFillTheColumnExceptLastAndSingleWords)
{
    const QStringList text{Q("eins   zwei drei"), Q("allein"), Q("vier _fünf"), Q("sechs sieben")};
    page.DrawJustifiedFormText(text, 0, 3, BodyFont, 10, 90, 100, BodyBoldFont);
    // Words are logged one by one in reading order. Indexes 0 to 2 are the first line, 3 is the
    // single word, 4 and 5 the third line, 6 and 7 the last.
    QList<TPageItem> words;
    for (const TPageItem& i : page.Log)
        if (i.kind == TPageItem::Text)
            words << i;
    // Blank runs give one gap: three words on the first line.
    ASSERT_EQ(words.size(), 8);
    EXPECT_EQ(words[0].text, Q("eins"));
    EXPECT_NEAR(words[0].rect.left(), 10, 0.01);
    EXPECT_NEAR(words[2].rect.right(), 90, 0.01);
    // A single word is not stretched; "_" marks a bold word and is not drawn.
    EXPECT_NEAR(words[3].rect.left(), 10, 0.01);
    EXPECT_EQ(words[5].text, Q("fünf"));
    EXPECT_TRUE(words[5].bold);
    EXPECT_NEAR(words[5].rect.right(), 90, 0.01);
    // The last line of the range keeps the fixed gap of a bold "s".
    const double gap = page.MeasureFormString(QStringLiteral("s"), BodyBoldFont).width();
    EXPECT_NEAR(words[7].rect.left() - words[6].rect.right(), gap, 0.01);
    // The column ends at 90; a last line that was stretched would reach it.
    EXPECT_LT(words[7].rect.right(), 80);
}

TEST_F(PagePrimitives, HeadingsAreBoldUnderlinedAndBarHeadingsAddAGap)
{
    const QStringList text{Q("@Kopf eins"), Q("nach at"), Q("|Kopf zwei"), Q("nach bar")};
    page.DrawJustifiedFormText(text, 0, 9, BodyFont, 10, 90, 100, BodyBoldFont);  // 4..9 lie beyond the file
    // A heading is logged as one item with its marker removed, whereas the words of a justified
    // line are separate items.
    const TPageItem* head = FindText(page.Log, Q("Kopf eins"));
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->bold);
    bool underline = false;
    for (const TPageItem& i : page.Log)
        if (i.kind == TPageItem::Line && std::abs(i.line.y1() - 102.5) < 1e-9)
            underline = std::abs(i.line.x1() - 10) < 1e-9 && std::abs(i.line.x2() - head->rect.right()) < 0.01;
    EXPECT_TRUE(underline);
    const double H = 1.16 * 2.5;
    const double a = FindText(page.Log, Q("nach"))->rect.top();
    // The loop runs on to the last "nach", the one below the bar heading, while FindText above
    // stops at the first, below the at heading.
    const TPageItem* second = nullptr;
    for (const TPageItem& i : page.Log)
        if (i.text == Q("nach"))
            second = &i;
    // The two lines are two rows apart, and the bar heading adds 0.4 of a row. With H = 2.9 that
    // is 5.8 + 1.16 = 6.96 mm; an at heading in its place would add nothing.
    EXPECT_NEAR(second->rect.top() - a, 2 * H + 0.4 * H, 0.01);
}

TEST(FormWords, SeparatorRunsGiveNoEmptyWords)
{
    QStringList words;
    // The line break separates words as well, although only a blank is passed as the separator.
    // Leading, doubled and trailing separators yield nothing, so the count equals the size of the
    // list.
    EXPECT_EQ(ExtractFormWords(QStringLiteral(" "), QString(), Q("  a  bb\r\nc  "), words), 3);
    EXPECT_EQ(words, (QStringList{Q("a"), Q("bb"), Q("c")}));
}

// Positions are tenths of a millimetre. At 649 the label starts right of the marker, at 64.9 +
// 21.5 + 5 = 91.4; one step further it ends left of it, at 65 + 21.5 - 4.5 = 82.
TEST_F(PagePrimitives, ScaleMarkerSwitchesSidesBetween649And650)
{
    page.DrawScaleMarker(649, 650, Q("Endenergiebedarf"), 131.9, false);
    const TPageItem* left = FindText(page.Log, Q("Endenergiebedarf dieses Gebäudes"));
    ASSERT_TRUE(left);
    EXPECT_NEAR(left->rect.left(), 64.9 + 21.5 + 5, 0.01);
    // Both calls draw the same label, so the first one has to go before the second can be found.
    // This also ends the life of the pointer taken above.
    page.Log.clear();
    page.DrawScaleMarker(650, 650, Q("Endenergiebedarf"), 132.1, false);
    const TPageItem* right = FindText(page.Log, Q("Endenergiebedarf dieses Gebäudes"));
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->rect.right(), 65 + 21.5 - 4.5, 0.01);
}

TEST_F(PagePrimitives, IssuerLogoReplacesTheAddressOnlyAsLowerCasePng)
{
    QTemporaryDir dir;
    QImage logo(200, 40, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QString png = dir.filePath(QStringLiteral("logo.png")), capitals = dir.filePath(QStringLiteral("LOGO.PNG"));
    // Both files hold the same image, so only the spelling of the path can make the difference
    // between logo and address.
    ASSERT_TRUE(logo.save(png, "PNG"));
    ASSERT_TRUE(logo.save(capitals, "PNG"));
    TCertificatePage::TIssuer issuer{Q("Erika"), Q("Muster"), Q("Dipl.-Ing."), QString(), Q("Weg 1"), Q("12345"), Q("Ort"), QString(), QString()};
    issuer.LogoFile = png;
    page.DrawIssuerBlock(false, QDate(2024, 3, 15), issuer);
    // With a logo the name is left out, but the date of issue is still drawn.
    EXPECT_FALSE(FindText(page.Log, Q("Erika Muster")));
    EXPECT_EQ(Count(page.Log, TPageItem::Picture), 1);
    EXPECT_TRUE(FindText(page.Log, Q("Ausstellungsdatum   15.03.2024")));

    page.Log.clear();
    issuer.LogoFile = capitals;
    page.DrawIssuerBlock(true, QDate(2024, 3, 15), issuer);
    EXPECT_EQ(Count(page.Log, TPageItem::Picture), 0);
    const TPageItem* name = FindText(page.Log, Q("Erika Muster"));
    ASSERT_TRUE(name);
    EXPECT_TRUE(FindText(page.Log, Q("Dipl.-Ing.")));
    EXPECT_FALSE(FindText(page.Log, QString()));  // the empty firm gives no line
    EXPECT_TRUE(FindText(page.Log, Q("12345 Ort")));
}

TEST_F(PagePrimitives, GreenhouseGasLineShowsNoNumberForZero)
{
    page.DrawGreenhouseGasEmissions(44, 0);
    EXPECT_TRUE(HasTextStarting(page.Log, Q("Treibhausgasemissionen")));
    EXPECT_EQ(Count(page.Log, TPageItem::Text), 2);  // the label and its subscript
    // The log is not cleared here: the earlier count has shown that the call with zero added no
    // number, so the figure found below comes from this call. 1234.56 is rounded to one decimal
    // and grouped in the German way.
    page.DrawGreenhouseGasEmissions(44, 1234.56);
    EXPECT_TRUE(FindText(page.Log, Q("1.234,6")));
}

TEST_F(PagePrimitives, DraftPageCarriesTheWatermarkAndTheClosedPageIsAPng)
{
    // Closing the page with true adds the draft watermark and leaves the finished PNG in
    // ReportGraphicStream, which is why the stream is read only after this call.
    page.EndCertificatePage(true);
    EXPECT_EQ(Count(page.Log, TPageItem::Watermark), 1);
    const QImage png = QImage::fromData(page.ReportGraphicStream, "PNG");
    EXPECT_EQ(png.size(), QSize(496, 751));  // 175 x 265 mm at 72 dpi
}

TEST(CertificateFigures, DatesPositionsAndRecommendationTexts)
{
    // Ten years on, 2038 is not a leap year, so the 29th of February becomes the 28th.
    EXPECT_EQ(ValidUntil(QDate(2028, 2, 29)), QDate(2038, 2, 28));
    EXPECT_EQ(ValidUntil(QDate(2024, 3, 15)), QDate(2034, 3, 15));
    // Negative values stay at the start of the scale. The samples up to 250 fit 4.92 steps per
    // unit: 131.9 * 4.92 is about 648.9, so 649. Values of 255 and more stop at the end, 1280.
    const std::pair<double, int> positions[] = {{0, 0}, {-3, 0}, {131.9, 649}, {250, 1230}, {255, 1280}, {260, 1280}};
    for (const auto& [v, pos] : positions)
        EXPECT_EQ(ScalePosition(v), pos) << v;
    // Up to 0.1 counts as not given and yields an empty text. Anything above is rounded to whole
    // years, so 0.2 still prints "0 Jahre".
    const std::pair<float, const char*> years[] = {{0.05f, ""}, {0.1f, ""}, {0.2f, "0 Jahre"}, {12.4f, "12 Jahre"}, {12.6f, "13 Jahre"}};
    for (const auto& [a, text] : years)
        EXPECT_EQ(RecommendationYearsText(a), Q(text)) << a;
    // The factor is turned into whole cents: 0.0849 is 8.49, printed as 8. A negative value keeps
    // its sign, while one as small as 0.0005 counts as not given.
    const std::pair<float, const char*> costs[] = {{0.0849f, "8 Ct/kWh"}, {-0.05f, "-5 Ct/kWh"}, {0.0005f, ""}, {0.084f, "8 Ct/kWh"}};
    for (const auto& [k, text] : costs)
        EXPECT_EQ(RecommendationCostText(k), Q(text)) << k;
}

TEST(FormTextFiles, ShippedFilesMatchTheirDigestAndChangedOnesAreRefused)
{
    const QStringList wg3 = LoadCertificateFormText(Res, TFormTextFile::Residential3);
    EXPECT_GE(wg3.size(), 151);
    EXPECT_GE(LoadCertificateFormText(Res, TFormTextFile::Residential2).size(), 144);

    QTemporaryDir dir;
    QFile source(Res + QStringLiteral("eawwg3.adb"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // The replacement has the same length, so neither the file's size nor its number of lines
    // gives the change away; the digest has to catch it.
    bytes.replace("Zeile 3]", "Zeile 4]");
    QFile changed(dir.filePath(QStringLiteral("eawwg3.adb")));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write(bytes);
    changed.close();
    // Caught by hand instead of with EXPECT_THROW because the wording of the message is checked
    // too.
    try {
        LoadCertificateFormText(dir.path() + QLatin1Char('/'), TFormTextFile::Residential3);
        ADD_FAILURE() << "a changed form text was accepted";
    } catch (const EInternException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), Q("Interner Fehler! Hash von \"eawwg3.adb\" ist nicht korrekt!"));
    }
    // The form of a run with that folder draws no page.
    TCertificateRun run;
    run.Page.ResPath = dir.path() + QLatin1Char('/');
    int pages = 0;
    // Counts the pages begun. The count has to stay at zero, which means the form text is loaded
    // and checked before the first page is announced, and no partly written certificate results.
    run.BeforePage = [&pages](const QString&) { ++pages; };
    TCertificatePageData data;
    EXPECT_THROW(WriteCertificateResidential3(run, data), EInternException);
    EXPECT_EQ(pages, 0);
}

TEST(FormTextFiles, AUsersCopyIsReadWithTheChecksumRecordedAtItsImport)
{
    QFile source(Res + QStringLiteral("eawwg3.adb"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // Stands for the official wording the user holds.
    bytes.replace("[Formtext Zeile 3]", "[Wortlaut des Benutzers, Zeile 3]");
    // A file of this name in the user's data folder is preferred to the shipped one, although the
    // calls below still pass the shipped folder.
    const QString own = StammdatenOrdner() + QStringLiteral("eawwg3.adb");
    QDir().mkpath(StammdatenOrdner());
    {
        // The inner block closes the file, so the bytes are on disk before the loader opens it.
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    TStammHerkunft h;
    h.Datei = QStringLiteral("eawwg3.adb");
    // The checksum is taken from the very bytes written above. The loader compares the user's copy
    // with this record, so file and record have to be set together.
    h.Pruefsumme = FormTextDigest(bytes);
    SetStammHerkunft(h);
    EXPECT_TRUE(LoadCertificateFormText(Res, TFormTextFile::Residential3).join(QLatin1Char('\n')).contains(
        QStringLiteral("[Wortlaut des Benutzers, Zeile 3]")));
    // Changed after its import: refused with what to do, not as an internal error.
    {
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("x");
    }
    try {
        LoadCertificateFormText(Res, TFormTextFile::Residential3);
        ADD_FAILURE() << "a copy changed after its import was accepted";
    } catch (const EGUIException& e) {
        // The type of exception matters as much as the text: the user can mend this case with a
        // new import, so it is an EGUIException, unlike the EInternException for a changed shipped
        // file.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Importieren Sie sie erneut")));
    }
    // Both the file and its record have to go, since they lie outside any temporary folder and the
    // other tests load the same form text.
    QFile::remove(own);
    RemoveStammHerkunft(h.Datei);
    // The shipped placeholder keeps its compiled check.
    EXPECT_GE(LoadCertificateFormText(Res, TFormTextFile::Residential3).size(), 151);
}

// --- The residential forms -----------------------------------------------------------------

struct TPage {
    // The name arrives before a page is drawn, the log after it.
    QString name;
    QList<TPageItem> log;
};

// Tests change the sample data in d, call Draw and then look into the logs. The same data serve
// both editions, and settings stay in place between two draws of one test.
class ResidentialForm : public ::testing::Test {
protected:
    TCertificatePageData d;
    QList<TPage> pages;
    bool draft = false;

    void SetUp() override
    {
        // Test data: an invented house and invented carrier names.
        d.LawVersion = 5;
        d.Modus = modeExistingBuilding;
        d.EAWBedarf = true;
        d.IssueDate = QDate(2024, 2, 29);
        d.RegNr = Q("BE-2024-000123456");
        d.Gebaeudetyp = Q("Einfamilienhaus");
        d.Strasse = Q("Musterweg 5");
        d.Plz = Q("10115");
        d.Ort = Q("Berlin");
        d.Baujahr = 1965;
        d.BjAnlage = 1998;
        d.AnzWE = 1;
        // The results are totals for the building, and the form prints them per square metre. With
        // an area of 200 the demand of 200 * 131.9 reads 131.9 on the page and the emissions read
        // 35.0.
        d.Results.An = 200;
        d.Results.Qe = 200 * 131.9f;
        d.Results.Qp = 200 * 150.0f;
        d.Results.EmCO = 200 * 35.0f;
        d.Results.AHuelle = 400;
        d.Results.Ht = 200;
        for (int k = 1; k <= 22; ++k)
            d.CarrierNames[std::size_t(k)] = Q("Träger %1").arg(k);
        d.CarrierNames[10] = Q("Strom");
    }
    void Draw(int edition)
    {
        pages.clear();
        TCertificateRun run;
        run.Page.ResPath = Res;
        run.Page.Dpi = 72;
        run.Draft = draft;
        // Fills in the entry that BeforePage appended, so it relies on BeforePage running first
        // for every page. The log is copied, so it outlives the run, which ends with this
        // function.
        run.AfterPage = [this](TCertificatePage& p) { pages.last().log = p.Log; };
        run.BeforePage = [this](const QString& name) { pages.append({name, {}}); };
        if (edition == 3)
            WriteCertificateResidential3(run, d);
        else
            WriteCertificateResidential2(run, d);
    }
    // Counts from 1 like the printed pages. The reference is only good until the next Draw, which
    // empties the list.
    const QList<TPageItem>& Page(int n) const { return pages.at(n - 1).log; }
};

TEST_F(ResidentialForm, Edition3HasFivePagesAndDraftHeadsWithoutRegistration)
{
    draft = true;
    Draw(3);
    ASSERT_EQ(pages.size(), 5);
    EXPECT_EQ(pages.first().name, Q("Energieausweis WG Seite 1"));
    for (const TPage& p : pages) {
        EXPECT_EQ(Count(p.log, TPageItem::Watermark), 1) << p.name.toStdString();
        EXPECT_FALSE(FindText(p.log, d.RegNr)) << p.name.toStdString();
    }
    // The certificate is issued on 29.02.2024, so this also covers the leap day on the printed
    // form.
    EXPECT_TRUE(FindText(Page(1), Q("Gültig bis: 28.02.2034")));
    EXPECT_TRUE(FindText(Page(1), Q("Registriernummer:")));
    EXPECT_FALSE(FindText(Page(5), Q("Registriernummer:")));
    EXPECT_TRUE(FindText(Page(1), Q("16.10.2023")));

    draft = false;
    Draw(3);
    for (int n : {1, 2, 3, 4})
        EXPECT_TRUE(FindText(Page(n), d.RegNr)) << n;
    EXPECT_EQ(Count(Page(1), TPageItem::Watermark), 0);
}

// A project under the building modernisation act names that act and its date on the law line.
TEST_F(ResidentialForm, TheLawLineNamesTheProjectsLawVersion)
{
    d.LawVersion = 6;
    Draw(3);
    EXPECT_TRUE(FindText(Page(1), Q("gemäß dem Gebäudemodernisierungsgesetz (GModG) vom")));
    EXPECT_TRUE(FindText(Page(1), LawTextsOf(6)->strLawDate));
    EXPECT_FALSE(FindText(Page(1), Q("16.10.2023")));
    d.LawVersion = 5;
    Draw(3);
    EXPECT_TRUE(FindText(Page(1), Q("gemäß den §§ 79 ff. des Gebäudeenergiegesetz (GEG) vom")));
    EXPECT_TRUE(FindText(Page(1), Q("16.10.2023")));
}

TEST_F(ResidentialForm, CarrierListsOfPageOne)
{
    // Three flags give only two entries here. While EAWFernwaerme keeps its default both read
    // "Fernwärme"; once it is cleared the two kinds get their own names. A text in strSonderETR
    // goes in front.
    d.HeatingCarrierUsed[6] = d.HeatingCarrierUsed[9] = d.HeatingCarrierUsed[14] = true;
    EXPECT_EQ(HeatingCarrierList(d), Q("Fernwärme, Fernwärme"));
    d.EAWFernwaerme.clear();
    EXPECT_EQ(HeatingCarrierList(d), Q("Nah-/Fernwärme aus KWK, Nah-/Fernwärme aus Heizwerk"));
    d.Results.strSonderETR = Q("Holzgas");
    EXPECT_EQ(HeatingCarrierList(d), Q("Holzgas, Nah-/Fernwärme aus KWK, Nah-/Fernwärme aus Heizwerk"));

    d.HotWaterCarrierUsed[3] = true;
    d.EAWVerbrauch = true;
    d.VWWDezentral = true;
    // The decentralised hot water adds "Strom" only while the consumption certificate is switched
    // on; the same flags without it leave just carrier 3.
    d.ETRWWDez = 0;
    EXPECT_EQ(HotWaterCarrierList(d), Q("Träger 3, Strom"));
    d.EAWVerbrauch = false;
    EXPECT_EQ(HotWaterCarrierList(d), Q("Träger 3"));

    Draw(3);
    EXPECT_TRUE(FindText(Page(1), Q("Holzgas, Nah-/Fernwärme aus KWK, Nah-/Fernwärme aus Heizwerk")));
    EXPECT_TRUE(FindText(Page(1), Q("Anzahl: keine")));
    EXPECT_TRUE(FindText(Page(1), Q("Nächstes Fälligkeitsdatum der Inspektion: ")));
}

TEST_F(ResidentialForm, Edition3ClassesAndArrowsOfTheDemandPage)
{
    // Value, class and arrow position. The upper limit belongs to the better class: 30.0 is still
    // A+, 30.01 is A, and 50.0 is still A. A negative value highlights no class and leaves the
    // arrow at the start.
    const std::tuple<double, const char*, int> cases[] = {{30.0, "A+", 148}, {30.01, "A", 148}, {50.0, "A", 246}, {255, "H", 1280}, {-3, "", 0}};
    for (const auto& [value, klasse, pos] : cases) {
        d.Results.Qe = float(value * 200);
        Draw(3);
        QString highlighted;
        for (const TPageItem& i : Page(2))
            if (i.kind == TPageItem::Text && i.font < 0 && i.bold && std::abs(i.size - 11) < 1e-9)
                highlighted = i.text;
        EXPECT_EQ(highlighted, Q(klasse)) << value;
        bool arrow = false;
        // The left edge is the scale position plus 170, in tenths of a millimetre: position 148
        // gives 31.8.
        for (const TPageItem& i : Page(2))
            if (i.kind == TPageItem::Picture && i.text == Q("PU2.png"))
                arrow = std::abs(i.rect.left() - (pos + 170) / 10.0) < 1e-9;
        EXPECT_TRUE(arrow) << value;
    }
}

TEST_F(ResidentialForm, RenewableEntriesBeyondTwoGoToTheAnnex)
{
    d.Modus = modeGEG;
    d.Results.b65EERequired = true;
    for (int k = 0; k < 4; ++k) {
        TEEDaten& e = d.Results.EEDaten[std::size_t(k)];
        e.Used = true;
        e.Name = Q("Anlage %1").arg(k + 1);
        e.Name_EE = Q("Quelle %1").arg(k + 1);
        e.DeckungAnteil = 0.25f;
        e.DeckungAnteil_EE = 0.2f;
    }
    d.Results.EEDaten[3].Used = false;  // three entries first
    Draw(3);
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(pages.last().name, Q("Energieausweis WG Anlage"));
    EXPECT_TRUE(FindText(Page(2), Q("Quelle 2")));
    EXPECT_FALSE(FindText(Page(2), Q("Quelle 3")));
    // Three entries of 0.2 each. The sum includes the third, though its row is only in the annex.
    EXPECT_TRUE(FindText(Page(2), Q("60,0 %")));  // the sum of all three
    EXPECT_TRUE(Ticked(Page(2), Q("weitere Einträge und Erläuterungen in der Anlage")));
    EXPECT_TRUE(FindText(Page(6), QStringLiteral("6")));  // the page number

    d.Results.EEDaten[3].Used = true;
    Draw(3);
    const TPageItem* third = FindText(Page(6), Q("Anlage 3"));
    const TPageItem* fourth = FindText(Page(6), Q("Anlage 4"));
    ASSERT_TRUE(third && fourth);
    const double q = 0.1772 * 2.2;
    EXPECT_NEAR(third->rect.top(), 56.5 - q, 1.0);
    EXPECT_NEAR(fourth->rect.top() - third->rect.top(), 4.0, 0.01);
    EXPECT_FALSE(FindText(Page(6), Q("Anlage 2")));

    // Only the explanation text still asks for the annex, without rows.
    d.Results = TPCommonDaten{};
    // The line above also reset the area, which the per-area values need. With the renewable
    // entries gone too, only the explanation text is left to call for the annex.
    d.Results.An = 100;
    d.EAWEEText = Q("Erläuterung");
    Draw(3);
    ASSERT_EQ(pages.size(), 6);
    EXPECT_TRUE(FindText(Page(6), Q("Erläuterung")));
}

TEST_F(ResidentialForm, ConsumptionOnlyCertificate)
{
    d.EAWBedarf = false;
    d.EAWVerbrauch = true;
    d.Results.EVK = 120;
    d.Results.EVKP = 130;
    d.Results.EVCO2 = 200 * 30.0f;
    // Bit 10 of this mask ticks the box for biomass or hydrogen heating that is checked on page 2.
    d.Results.i65EEPauschaleErfuellung = 1 << 10;
    d.Results.b65EERequired = true;
    TConsumptionSlot& s1 = d.Consumption[0];
    s1.Etr = Q("Erdgas");
    s1.VonDate = QDate(2021, 1, 1);
    s1.BisDate = QDate(2021, 12, 31);
    s1.NoKEVerbrauchG = 12000;
    s1.EVerbrauchWW = 2000;
    s1.EVfp = 1.2;
    s1.KlimaF = 1.05;
    // The second slot stays empty on purpose: the row must appear two rows of 4 mm below the
    // first, at 129.1 + 8, and not move up.
    TConsumptionSlot& s3 = d.Consumption[2];
    s3.Etr = Q("Leerstandszuschlag Wärme");
    s3.NoKEVerbrauchG = 500;
    s3.KlimaF = 1.1;
    Draw(3);
    // Page 2 has no demand values.
    const QList<TPageItem>& p2 = Page(2);
    EXPECT_TRUE(HasTextStarting(p2, Q("Treibhausgasemissionen")));
    EXPECT_FALSE(FindText(p2, Q("Endenergiebedarf dieses Gebäudes")) && FindText(p2, Q("131,9 kWh/(m²a)")));
    EXPECT_FALSE(Ticked(p2, Q("eingehalten")));
    EXPECT_TRUE(Ticked(p2, Q("Heizungsanlage für Biomasse oder Wasserstoff/-derivate (§ 71f,g)")));
    // Page 3: rows stay in their slots, with grouped numbers.
    const QList<TPageItem>& p3 = Page(3);
    EXPECT_TRUE(FindText(p3, Q("120,0 kWh/(m²a)")));
    EXPECT_TRUE(FindText(p3, Q("30,0")));
    // 10.000 is set nowhere above; it is the total of 12000 less the 2000 for hot water.
    for (const char* text : {"12.000", "2.000", "10.000", "1,05", "01.01.2021"})
        EXPECT_TRUE(FindText(p3, Q(text))) << text;
    const TPageItem* vacancy = FindText(p3, Q("Leerstandszuschlag (witterungsbereinigt)"));
    ASSERT_TRUE(vacancy);
    EXPECT_NEAR(vacancy->rect.top(), 129.1 + 8, 1e-9);
    // The climate factor of 1.1 is set for this slot but must not be printed, as the row is
    // already weather-adjusted.
    EXPECT_FALSE(FindText(p3, Q("1,10")));
    EXPECT_NEAR(FindText(p3, Q("Erdgas"))->rect.top(), 129.1, 1e-9);
    // Drawn again, the renamed row reads the same.
    Draw(3);
    EXPECT_TRUE(FindText(Page(3), Q("Leerstandszuschlag (witterungsbereinigt)")));
}

TEST_F(ResidentialForm, RecommendationRowsAndTheQuestion)
{
    // Seven entries against room for five on this edition's page. Even indexes belong to a larger
    // modernisation, so the crosses alternate between the two columns, starting with the first.
    for (int i = 0; i < 7; ++i)
        d.Empfehlungen.append(TModZeile{Q("Bauteil %1").arg(i + 1), Q("Maßnahme"), i % 2 == 0, 12.6f, 0.0849f, QString()});
    Draw(3);
    const QList<TPageItem>& p4 = Page(4);
    EXPECT_TRUE(FindText(p4, Q("Bauteil 5")));
    EXPECT_FALSE(FindText(p4, Q("Bauteil 6")));
    EXPECT_TRUE(FindText(p4, Q("13 Jahre")));
    EXPECT_TRUE(FindText(p4, Q("8 Ct/kWh")));
    EXPECT_TRUE(CrossAt(p4, 122, 44, 3.2));
    EXPECT_FALSE(CrossAt(p4, 149, 44, 3.2));
    EXPECT_TRUE(CrossAt(p4, 116, 82 + 1, 3.2));        // row 1 with a larger modernisation
    EXPECT_TRUE(CrossAt(p4, 130.5, 82 + 16 + 1, 3.2));  // row 2 on its own

    d.Modus = modeGEG;
    Draw(3);
    // In this mode neither answer to the question is crossed, and the rows are left out although
    // the list is still filled.
    EXPECT_FALSE(CrossAt(Page(4), 122, 44, 3.2));
    EXPECT_FALSE(CrossAt(Page(4), 149, 44, 3.2));
    EXPECT_FALSE(FindText(Page(4), Q("Bauteil 1")));
}

TEST_F(ResidentialForm, LargePhotosAreReducedAndTinyOnesLeftOut)
{
    auto photoOnPageOne = [this](QSize size) {
        d.Photo = QImage(size, QImage::Format_RGB32);
        d.Photo.fill(Qt::darkGreen);
        Draw(3);
        for (const TPageItem& i : Page(1))
            if (i.kind == TPageItem::Picture)
                return i.text;
        return QString();
    };
    // The log gives a picture's size in pixels. 2000 x 1500 is halved with its proportions kept,
    // 800 x 600 passes unchanged, and a width of 48 is too small to be drawn.
    EXPECT_EQ(photoOnPageOne({2000, 1500}), Q("1000x750"));
    EXPECT_EQ(photoOnPageOne({800, 600}), Q("800x600"));
    EXPECT_EQ(photoOnPageOne({48, 300}), QString());
}

TEST_F(ResidentialForm, AreaOfZeroLeavesPerAreaValuesEmpty)
{
    d.Results.An = 0;
    Draw(3);
    EXPECT_FALSE(HasTextStarting(Page(2), Q("Endenergiebedarf dieses")) && HasTextStarting(Page(2), Q("inf")));
    // No figure with the unit may appear, neither a number nor the result of dividing by zero. The
    // unit is tested first, so front() is never called on an empty text.
    for (const TPageItem& i : Page(2))
        EXPECT_FALSE(i.text.contains(Q("kWh/(m²a)")) && i.text.front().isDigit()) << i.text.toStdString();
}

TEST_F(ResidentialForm, Edition2FormDatesClassesAndRows)
{
    d.LawVersion = 3;
    Draw(2);
    ASSERT_EQ(pages.size(), 5);
    EXPECT_TRUE(FindText(Page(1), Q("08.08.2020")));
    // Edition 2 marks only some labels, each at its own place.
    for (const TPageItem& i : Page(1))
        EXPECT_FALSE(i.kind == TPageItem::Text && i.font == FootnoteFont && i.rect.left() < 1) << i.text.toStdString();
    d.LawVersion = 4;
    // 260 lies beyond the scale, so the arrow stops at 1280. This edition adds 155 instead of 170,
    // which puts its left edge at 143.5.
    d.Results.Qe = 200 * 260.0f;
    d.HeatingCarrierUsed[6] = d.HeatingCarrierUsed[8] = d.HeatingCarrierUsed[14] = true;
    d.EAWFernwaerme.clear();
    for (int i = 0; i < 10; ++i)
        d.Empfehlungen.append(TModZeile{Q("Teil %1").arg(i + 1), QString(), false, 0, 0, QString()});
    Draw(2);
    EXPECT_TRUE(FindText(Page(1), Q("28.07.2022")));
    EXPECT_TRUE(FindText(Page(1), Q("Nah-/Fernwärme aus KWK, Nah-/Fernwärme aus Heizwerk")));
    QString highlighted;
    bool arrow = false;
    for (const TPageItem& i : Page(2)) {
        if (i.kind == TPageItem::Text && i.font < 0 && i.bold && std::abs(i.size - 6.6) < 1e-9)
            highlighted = i.text;
        if (i.kind == TPageItem::Picture && i.text == Q("PU2.png"))
            arrow = std::abs(i.rect.left() - (1280 + 155) / 10.0) < 1e-9;
    }
    EXPECT_EQ(highlighted, Q("H"));
    EXPECT_TRUE(arrow);
    // This edition has room for eight rows, where the other one shows five.
    EXPECT_TRUE(FindText(Page(4), Q("Teil 8")));
    EXPECT_FALSE(FindText(Page(4), Q("Teil 9")));
    EXPECT_TRUE(CrossAt(Page(4), 122, 44, 3.2));
}

TEST_F(ResidentialForm, Edition2RenewableRowsAndConsumptionCertificate)
{
    d.LawVersion = 4;
    d.Modus = modeGEG;
    for (int k : {0, 1, 2}) {
        TEEDaten& e = d.Results.EEDaten[std::size_t(k)];
        e.Used = true;
        e.Name = Q("Quelle %1").arg(k + 1);
        e.DeckungAnteil = 0.1f;
        e.Erfuellung = 0.3f;
    }
    Draw(2);
    EXPECT_TRUE(FindText(Page(2), Q("Quelle 2")));
    EXPECT_FALSE(FindText(Page(2), Q("Quelle 3")));
    EXPECT_TRUE(FindText(Page(2), Q("20,0 %")));  // the two shown rows only

    d.Modus = modeExistingBuilding;
    d.EAWBedarf = false;
    d.EAWVerbrauch = true;
    Draw(2);
    EXPECT_FALSE(FindText(Page(2), Q("131,9 kWh/(m²a)")));
    EXPECT_FALSE(FindText(Page(2), Q("35,0")));
    EXPECT_TRUE(FindText(Page(2), Q("Ist-Wert            kWh/(m²a)")));
}

TEST_F(ResidentialForm, TheReportTakesThePagesAsVectorsWhoseRastersAreThePagePngs)
{
    TProjektDokument project(prjWG, QDir::tempPath(), QString());
    TfrmAusgabe report(amEnergieausweis14, project, QString(), QString(), outWP, 0);
    // The pages' PNGs as the page context makes them on its own.
    QList<QByteArray> own;
    TCertificateRun run;
    run.Page.ResPath = Res;
    run.Draft = report.bVA;
    run.AfterPage = [&own](TCertificatePage& p) { own << p.ReportGraphicStream; };
    // Each of the two runs gets its own copy of the sample data, so nothing one run changes can
    // reach the other and the pictures stay comparable.
    TCertificatePageData data = d;
    WriteCertificateResidential3(run, data);

    data = d;
    WriteCertificatePages(report, data);
    QList<TDocRun> pictures;
    report.Doc.ForEachRun([&pictures](const TDocRun& r) {
        if (r.kind == rkPicture)
            pictures << r;
    });
    ASSERT_EQ(pictures.size(), 5);
    ASSERT_EQ(own.size(), 5);
    for (const TDocRun& r : pictures) {
        EXPECT_TRUE(r.IsVector());
        EXPECT_FALSE(r.vector.HasPng());  // no raster yet
        EXPECT_EQ(r.vector.SizeMm(), QSizeF(175, 265));
        EXPECT_EQ(r.picWidth, TfrmAusgabe::CMtoTWIPS(17));
        // The height follows from the page's proportions: 17 cm * 265 / 175 is about 25.7 cm.
        EXPECT_EQ(r.picHeight, int(std::lround(TfrmAusgabe::CMtoTWIPS(17) * 265.0 / 175.0)));
    }
    MakeRasters(report.Doc);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pictures[i].Raster(), own[i]) << "page " << i + 1;

    // Not compared: the first page as SVG for a person to look at, in a folder of this test's.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("TRV_KEEP_LOOK"));
    const QString folder = dir.path();
    QFile f(folder + QStringLiteral("/wg3-seite1.svg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pictures[0].vector.Svg());
}

TEST_F(ResidentialForm, PagesAreWrittenForALook)
{
    // One PNG of each page of both editions for a person to look at (kept with TRV_KEEP_LOOK set),
    // in a folder of this test's; the pages carry the building's fields and the bill's values.
    d.EAWVerbrauch = true;
    d.Results.EVK = 95;
    d.Results.EVKP = 110;
    d.Consumption[0] = TConsumptionSlot{Q("Erdgas"), 1, QDate(2021, 1, 1), QDate(2021, 12, 31), 12000, 10000, 2000, 0, 1.05, 1.1, 0, 0, 0};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("TRV_KEEP_LOOK"));
    const QString folder = dir.path();
    for (int edition : {2, 3}) {
        draft = edition == 2;
        TCertificateRun run;
        run.Page.ResPath = Res;
        run.Draft = draft;
        QList<QList<TPageItem>> logs;
        run.AfterPage = [&](TCertificatePage& p) {
            // Appended first, so that the size of the list is already the page number, counted
            // from 1, when the file name is built.
            logs << p.Log;
            QFile f(QStringLiteral("%1/wg%2-seite%3.png").arg(folder).arg(edition).arg(logs.size()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.ReportGraphicStream);
            // The resolution keeps its default here: 175 mm at 300 dpi are 2067 pixels, and 2008
            // pixels correspond to a page 170 mm wide.
            EXPECT_EQ(QImage::fromData(p.ReportGraphicStream).width(), edition == 3 ? 2067 : 2008);
        };
        if (edition == 3)
            WriteCertificateResidential3(run, d);
        else
            WriteCertificateResidential2(run, d);
        ASSERT_EQ(logs.size(), 5);
        EXPECT_TRUE(FindText(logs[0], d.Gebaeudetyp)) << edition;
        EXPECT_TRUE(FindText(logs[0], QString::number(d.Baujahr))) << edition;
        // Edition 2 is drawn as a draft and must not show the number; edition 3 is final and must.
        EXPECT_EQ(FindText(logs[0], d.RegNr) != nullptr, !draft) << edition;
        EXPECT_TRUE(FindText(logs[0], edition == 3 ? Q("16.10.2023") : Q("28.07.2022")) || edition == 2) << edition;
        EXPECT_TRUE(FindText(logs[2], Q("Erdgas"))) << edition;
    }
}

} // namespace
