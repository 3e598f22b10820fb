// The report chart on the test project: the filling by kind of values and variant comparison,
// the messages, and the pictures Qt Charts renders.

#include "../../charts/GrafikTestProjekt.h"

#include "model/Schema.h"
#include "platform/os/Errors.h"
#include "charts/DrawGrafik.h"
#include "report/charts/ui/ChartRenderer.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

class DrawGrafikTest : public TGrafikTestProjekt {
protected:
    TMemTable grafiken{QStringLiteral("GrafikTabelle")};
    TMemTable werte{QStringLiteral("GrafikwerteTabelle")};

    void SetUp() override
    {
        TGrafikTestProjekt::SetUp();
        grafiken.SetFields(ColumnListText(saKatalog, S("Grafik")).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        grafiken.Open();
        werte.SetFields(TReferenzTabellen::Schema(S("GrafikwerteTabelle")));
        werte.Open();
        // Test value list: titles, and a legend for 1003 only.
        for (int code : {1001, 1003, 1100, 3005, 3001, 1060}) {
            werte.Append();
            werte.FieldByName(S("Wert")).SetAsInteger(code);
            werte.FieldByName(S("Titel")).SetAsString(QStringLiteral("Titel %1").arg(code));
            if (code == 1003)
                werte.FieldByName(S("Legende")).SetAsString(S("Primärenergie"));
            werte.Post();
        }
        TChartRenderer::Install();
    }

    // A template with the given number of series; colour of series s is (s, 0, 0), its point 1
    // has (s, 1, 0).
    void Template(const QString& name, int vartyp, int wertetyp, std::initializer_list<int> codes, int series,
                  TReihenfolge order = rfKeine)
    {
        TChartTemplate t;
        for (int s = 0; s < series; ++s) {
            TChartReihe r;
            r.Farbe = QColor(s, 0, 0);
            r.Reihenfolge = s == 0 ? order : rfKeine;
            r.Punkte = {{S("a"), 1, QColor()}, {S("b"), 2, QColor(s, 1, 0)}};
            t.Reihen.push_back(r);
        }
        grafiken.Append();
        grafiken.FieldByName(S("Bezeichnung")).SetAsString(name);
        grafiken.FieldByName(S("Vartyp")).SetAsInteger(vartyp);
        grafiken.FieldByName(S("Wertetyp")).SetAsInteger(wertetyp);
        int n = 1;
        for (int code : codes)
            grafiken.FieldByName(QStringLiteral("Wert%1").arg(n++)).SetAsInteger(code);
        grafiken.FieldByName(S("ChartData")).SetAsBytes(t.ToText().toUtf8());
        grafiken.Post();
    }
    void SetField(const QString& name, const QString& field, const QVariant& value)
    {
        ASSERT_TRUE(grafiken.Locate(S("Bezeichnung"), name));
        grafiken.Edit();
        grafiken.FieldByName(field).SetValue(value);
        grafiken.Post();
    }
    TChartTemplate Fill(const QString& name, int var, int var2 = 0)
    {
        const auto f = FillGrafik(*quelle, grafiken, werte, var, var2, name);
        EXPECT_TRUE(f.has_value()) << messages.join(S("\n")).toStdString();
        return f ? f->Chart : TChartTemplate();
    }
    static QStringList Labels(const TChartReihe& r)
    {
        QStringList l;
        for (const TChartPunkt& p : r.Punkte)
            l << p.Label;
        return l;
    }
    static QList<double> Values(const TChartReihe& r)
    {
        QList<double> l;
        for (const TChartPunkt& p : r.Punkte)
            l << p.Wert;
        return l;
    }
};

TEST_F(DrawGrafikTest, NoComparison)
{
    Template(S("Jahr"), 1, 1, {1001, 1003}, 2);
    TChartTemplate c = Fill(S("Jahr"), 1);
    EXPECT_EQ(c.Untertitel, QStringList{S("Variante \"Variante A\"")});
    ASSERT_EQ(c.Reihen.size(), 2u);
    EXPECT_EQ(Values(c.Reihen[0]), QList<double>{11000});
    EXPECT_EQ(Labels(c.Reihen[1]), QStringList{S("Titel 1003")});
    EXPECT_EQ(c.Reihen[1].Punkte[0].Farbe, QColor(1, 0, 0));
    // One series: both slots in series 0, coloured by slot; the master data have no subtitle.
    SetField(S("Jahr"), S("OneSerie"), true);
    c = Fill(S("Jahr"), 0);
    EXPECT_TRUE(c.Untertitel.isEmpty());
    EXPECT_EQ(Values(c.Reihen[0]), (QList<double>{12000, 18000}));
    EXPECT_EQ(c.Reihen[0].Punkte[1].Farbe, QColor(0, 1, 0));
    EXPECT_TRUE(c.Reihen[1].Punkte.empty());

    Template(S("Monat"), 1, 2, {1100}, 1);
    c = Fill(S("Monat"), 1);
    EXPECT_EQ(c.Reihen[0].Titel, S("Titel 1100"));
    ASSERT_EQ(c.Reihen[0].Punkte.size(), 12u);
    EXPECT_EQ(c.Reihen[0].Punkte[2].Label, S("Mär"));
    EXPECT_EQ(c.Reihen[0].Punkte[2].Wert, 202);
    // Months beyond the template's points take the series' colour; point 22 repeats point 1's.

    // A series with a negative sign flag, sorted descending: the building's own point moves.
    Template(S("Alter"), 1, 3, {3005}, 1, rfAbsteigend);
    SetField(S("Alter"), S("Neg1"), true);
    c = Fill(S("Alter"), 0);
    ASSERT_EQ(c.Reihen[0].Punkte.size(), 8u);
    EXPECT_EQ(c.Reihen[0].Punkte.front().Label, S("ab 2016"));
    EXPECT_EQ(c.Reihen[0].Punkte.front().Wert, -45);
    EXPECT_EQ(c.Reihen[0].Punkte.back().Wert, -200);
    EXPECT_EQ(Labels(c.Reihen[0]).indexOf(S("Ihr Gebäude")), 4);  // -80 between -55 and -105

    Template(S("Nutzung"), 1, 4, {1060}, 1);
    c = Fill(S("Nutzung"), 1);
    EXPECT_EQ(Labels(c.Reihen[0]), (QStringList{S("1"), S("2"), S("3")}));
    EXPECT_NEAR(c.Reihen[0].Punkte[2].Wert, 1248.48, 0.01);
}

TEST_F(DrawGrafikTest, TwoVariants)
{
    Template(S("Paar"), 2, 1, {1003}, 1);
    TChartTemplate c = Fill(S("Paar"), 3, 1);
    EXPECT_EQ(c.Untertitel, QStringList{S("Vergleich der Varianten \"Variante C\" und \"Variante A\"")});
    EXPECT_EQ(c.Reihen[0].Titel, S("Primärenergie"));  // the legend before the title
    EXPECT_EQ(Labels(c.Reihen[0]), (QStringList{S("Variante A"), S("Variante C")}));
    EXPECT_EQ(Values(c.Reihen[0]), (QList<double>{17000, 15000}));
    c = Fill(S("Paar"), 3, 0);
    EXPECT_EQ(c.Untertitel, QStringList{S("Vergleich der Variante \"Variante C\" mit den Stammdaten")});

    Template(S("PaarMonat"), 2, 2, {1100}, 2);
    c = Fill(S("PaarMonat"), 1, 0);
    EXPECT_EQ(c.Reihen[0].Titel, S("Stammdaten"));
    EXPECT_EQ(c.Reihen[1].Titel, S("Variante A"));
    EXPECT_EQ(c.Reihen[0].Punkte[0].Wert, 100);
    EXPECT_EQ(c.Reihen[1].Punkte[0].Wert, 200);

    Template(S("PaarReihe"), 2, 3, {3001}, 2);
    c = Fill(S("PaarReihe"), 1, 0);
    EXPECT_TRUE(c.Reihen[0].Punkte.empty() == false);
    EXPECT_EQ(Values(c.Reihen[1]), (QList<double>{55, 33}));

    // Service life with a comparison: the template's series stay, without points.
    Template(S("PaarNutzung"), 2, 4, {1060}, 2);
    c = Fill(S("PaarNutzung"), 1, 0);
    ASSERT_EQ(c.Reihen.size(), 2u);
    EXPECT_TRUE(c.Reihen[0].Punkte.empty() && c.Reihen[1].Punkte.empty());
}

TEST_F(DrawGrafikTest, AllVariants)
{
    Template(S("Alle"), 3, 1, {1003}, 1);
    TChartTemplate c = Fill(S("Alle"), 0);
    EXPECT_EQ(c.Untertitel, QStringList{S("Vergleich aller Varianten")});
    // B is inactive.
    EXPECT_EQ(Labels(c.Reihen[0]), (QStringList{S("Stammdaten"), S("Variante A"), S("Variante C")}));
    EXPECT_EQ(Values(c.Reihen[0]), (QList<double>{18000, 17000, 15000}));
    EXPECT_EQ(c.Reihen[0].Punkte[2].Farbe, QColor(0, 0, 0));

    Template(S("OhneStamm"), 4, 2, {1100}, 6);
    c = Fill(S("OhneStamm"), 0);
    ASSERT_EQ(c.Reihen.size(), 2u);
    EXPECT_EQ(c.Reihen[1].Titel, S("Variante C"));
    EXPECT_EQ(c.Reihen[1].Punkte[0].Wert, 400);
    EXPECT_EQ(c.Reihen[1].Punkte[1].Farbe, QColor(1, 1, 0));

    // Only the master data active: the chart without master data shows nothing.
    SetActive(1, false);
    SetActive(3, false);
    Template(S("OhneStammJahr"), 4, 1, {1003}, 1);
    c = Fill(S("OhneStammJahr"), 0);
    EXPECT_TRUE(c.Reihen[0].Punkte.empty());
}

TEST_F(DrawGrafikTest, EightVariantsRepeatTheStylesOfSixSeries)
{
    for (int v = 1; v <= 8; ++v)
        doc->ProjektIniFile.WriteString(S("VARIANTEN"), QStringLiteral("V%1").arg(v), QStringLiteral("%1/V%2").arg(10 + v).arg(v));
    ReloadVariantenListen(*doc);
    for (int v = 1; v <= 8; ++v)
        SetActive(10 + v, true);
    Template(S("Acht"), 4, 2, {1100}, 6);
    TChartTemplate c = Fill(S("Acht"), 0);
    ASSERT_GE(c.Reihen.size(), 8u);
    EXPECT_EQ(c.Reihen[6].Farbe, QColor(0, 0, 0));
    EXPECT_EQ(c.Reihen[7].Farbe, QColor(1, 0, 0));
    EXPECT_EQ(c.Reihen[7].Punkte[1].Farbe, QColor(1, 1, 0));
    // Ten variants on a template of two series: variants 3 to 6 and 9 and 10 would repeat
    // series 2 to 5, which the template lacks, so they are left out; 7 and 8 repeat 0 and 1.
    Template(S("Zwei"), 4, 2, {1100}, 2);
    c = Fill(S("Zwei"), 0);
    ASSERT_EQ(c.Reihen.size(), 4u);
    EXPECT_EQ(c.Reihen[2].Titel, S("V5"));
    EXPECT_EQ(c.Reihen[3].Farbe, QColor(1, 0, 0));
}

TEST_F(DrawGrafikTest, HeadingsAndMessages)
{
    Template(S("Paar"), 2, 1, {1003}, 1);
    // Only master data and the setting on: heading 1 is empty.
    doc->VariantenListe = {S("Stammdaten")};
    doc->VarIndexListe = {S("Stammdaten=0/Stammdaten")};
    Settings().SetValue(eixNoStammdaten, true);
    TChartTemplate c = Fill(S("Paar"), 0, 0);
    EXPECT_EQ(c.Untertitel, QStringList{S("Vergleich der Variante \"\" mit den Stammdaten")});
    EXPECT_EQ(c.Reihen[0].Punkte[1].Label, QString());

    struct Case {
        const char* name;
        int var;
        const char* message;
    };
    Template(S("NurVar"), 1, 1, {1001}, 1);
    SetField(S("NurVar"), S("SValid"), false);
    Template(S("NurStamm"), 1, 1, {1001}, 1);
    SetField(S("NurStamm"), S("VValid"), false);
    Template(S("Leer"), 1, 1, {1001}, 0);
    const Case cases[] = {
        {"Fehlt", 0, "WARNUNG: Grafik \"Fehlt\" wurde in der Datenbank nicht gefunden."},
        {"NurVar", 0, "WARNUNG: Grafik \"NurVar\" ist nur in den Varianten möglich."},
        {"NurStamm", 1, "WARNUNG: Grafik \"NurStamm\" ist nur in den Stammdaten möglich."},
        {"Leer", 0, "WARNUNG: Grafik \"Leer\" enthält keine Datenreihe."},
    };
    for (const Case& k : cases) {
        messages.clear();
        QByteArray stream("vorher");
        EXPECT_FALSE(DrawGrafik(*quelle, grafiken, werte, k.var, 0, S(k.name), true, stream)) << k.name;
        EXPECT_EQ(stream, QByteArray("vorher"));
        EXPECT_EQ(messages, QStringList{S(k.message)});
    }
    // A variant passes the master-data test and the other way round; a negative one both.
    messages.clear();
    EXPECT_TRUE(FillGrafik(*quelle, grafiken, werte, -1, 0, S("NurVar")).has_value());
    EXPECT_TRUE(FillGrafik(*quelle, grafiken, werte, -1, 0, S("NurStamm")).has_value());
    // An unknown comparison: emptied series, no subtitle.
    Template(S("Sonderbar"), 7, 1, {1001}, 1);
    c = Fill(S("Sonderbar"), 0);
    EXPECT_TRUE(c.Untertitel.isEmpty());
    EXPECT_TRUE(c.Reihen[0].Punkte.empty());
    // A damaged template text raises the message to the caller.
    SetField(S("Sonderbar"), S("ChartData"), QByteArray("TeeChart object"));
    EXPECT_THROW(FillGrafik(*quelle, grafiken, werte, 0, 0, S("Sonderbar")), EOutputException);
}

TEST_F(DrawGrafikTest, PicturesOfTheRenderer)
{
    Template(S("Jahr"), 3, 1, {1003}, 1);
    SetField(S("Jahr"), S("Hoehe"), 0.44);
    QByteArray png;
    ASSERT_TRUE(DrawGrafik(*quelle, grafiken, werte, 0, 0, S("Jahr"), true, png));
    QImage image = QImage::fromData(png, "PNG");
    EXPECT_EQ(image.size(), QSize(4016, 1767));
    EXPECT_EQ(GrafikHoehe(0.44, 700), 308);
    // The frame pixel is the white fill; the bars are drawn in the series colour (0, 0, 0),
    // so the picture is not all white.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    int dark = 0;
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8)
            dark += qGray(image.pixel(x, y)) < 40 ? 1 : 0;
    EXPECT_GT(dark, 500);
    image.scaledToWidth(1000, Qt::SmoothTransformation).save(S("/tmp/h92-grafik-alle.png"));

    // A monthly balance of two stacked series, one of them negative, to look at.
    TChartTemplate stapel;
    stapel.Titel = S("Monatliche Heizwärmebilanz");
    stapel.Links.Titel = S("kWh");
    for (int s = 0; s < 2; ++s) {
        TChartReihe r;
        r.Typ = rtStapel;
        r.Farbe = s == 0 ? QColor(0x4f, 0x81, 0xbd) : QColor(0xf7, 0x96, 0x46);
        stapel.Reihen.push_back(r);
    }
    grafiken.Append();
    grafiken.FieldByName(S("Bezeichnung")).SetAsString(S("Bilanz"));
    grafiken.FieldByName(S("Vartyp")).SetAsInteger(1);
    grafiken.FieldByName(S("Wertetyp")).SetAsInteger(2);
    grafiken.FieldByName(S("Wert1")).SetAsInteger(1100);
    grafiken.FieldByName(S("Wert2")).SetAsInteger(1100);
    grafiken.FieldByName(S("Neg2")).SetAsBoolean(true);
    grafiken.FieldByName(S("ChartData")).SetAsBytes(stapel.ToText().toUtf8());
    grafiken.Post();
    QByteArray balance;
    ASSERT_TRUE(DrawGrafik(*quelle, grafiken, werte, 1, 0, S("Bilanz"), true, balance));
    const QImage bilanz = QImage::fromData(balance, "PNG");
    bilanz.scaledToWidth(1000, Qt::SmoothTransformation).save(S("/tmp/h92-grafik-bilanz.png"));
    // The series colours arrive exactly as the template gives them.
    int blue = 0, orange = 0;
    for (int y = 0; y < bilanz.height(); y += 4)
        for (int x = 0; x < bilanz.width(); x += 4) {
            const QRgb p = bilanz.pixel(x, y) & 0xFFFFFF;
            blue += p == 0x4f81bd ? 1 : 0;
            orange += p == 0xf79646 ? 1 : 0;
        }
    EXPECT_GT(blue, 1000);
    EXPECT_GT(orange, 1000);

    QByteArray svg;
    ASSERT_TRUE(DrawGrafik(*quelle, grafiken, werte, 0, 0, S("Jahr"), false, svg));
    QSvgRenderer reader(svg);
    ASSERT_TRUE(reader.isValid());
    EXPECT_EQ(reader.viewBox(), QRect(0, 0, 700, 308));
}

}  // namespace
