// The envelope components of the roadmap file's building. Components, limits and the target
// variant are test data.

#include "roadmap/isfp/ISFPBauteile.h"

#include "model/BTDaten.h"
#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Has the envelope components written to XML, reads them back and compares each item as one line
// of text. The fixture sets up a project document whose variant 1 serves as the target, a table of
// limits for one component type, and a list of component records. Write passes pointers to these
// to the writer and turns the result into lines through Items. One test runs as an ordinary
// building, the other as a listed one, which changes the limits and not the input; the latter also
// checks the code look-ups.
QString S(const char* text) { return QString::fromUtf8(text); }

// Each item as "name=value;..." of its children.
QStringList Items(const TXmlWriter& xml)
{
    QXmlStreamReader r(xml.ToBytes());
    QStringList items, fields;
    // Depth 1 is the root, 2 an item and 3 one of its fields; deeper elements would add no field.
    int depth = 0;
    QString text;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++depth;
            // Drops the indentation read since the last tag, so a field keeps just its own text.
            text.clear();
        } else if (r.isCharacters()) {
            text += r.text();
        } else if (r.isEndElement()) {
            if (depth == 3)
                fields << r.name().toString() + QLatin1Char('=') + text;
            if (depth == 2) {
                items << fields.join(QLatin1Char(';'));
                // Without this the next item would start with the fields of the one before.
                fields.clear();
            }
            // Counted down after the checks, because an end tag still belongs to the depth of its
            // own element.
            --depth;
        }
    }
    return items;
}

// Sets the fields these tests depend on; the others keep the defaults of TBTDaten.
TBTDaten Bauteil(TBTTyp typ, int bttyp, int id, const char* name, float flaeche, float u, float qt)
{
    TBTDaten b;
    b.Typ = typ;
    b.BTTyp = bttyp;
    b.ID = id;
    b.Name = S(name);
    b.Flaeche = flaeche;
    b.UWert = u;
    b.Qt = qt;
    return b;
}

// The row's required fields get test values, so that it can be posted.
void FillRequired(TMemTable& t)
{
    // Fills required fields that are still null and leaves the others alone, so it must run after
    // the test's own values and before Post.
    for (int i = 0; i < t.FieldCount(); ++i) {
        TField& f = t.Fields(i);
        if (!f.Required() || !f.IsNull())
            continue;
        if (f.DataType() == ftString || f.DataType() == ftMemo || f.DataType() == ftWideString || f.DataType() == ftWideMemo)
            f.SetAsString(S("Test"));
        else
            f.SetAsInteger(0);
    }
}

class ISFPBauteileTest : public ::testing::Test {
protected:
    std::unique_ptr<TProjektDokument> doc;
    TMemTable typen{S("BauteilTypTabelle")};
    std::vector<TBTDaten> records;

    void SetUp() override
    {
        doc = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
        doc->NewProject();
        // Opens the tables that are filled below through PrjTabellen[1], so it has to come first.
        doc->OpenVarianteTables(1);
        typen.SetFields(S("`Nr.` int; `fiSFP_EnEV` float; `fiSFP_KfW` float"));
        typen.Open();
        // Type 1 is the one type with limits. Type 7 finds no row here, and its item therefore
        // lacks both limit elements instead of showing zeros.
        typen.Append();
        typen.FieldByName(S("Nr.")).SetAsInteger(1);
        typen.FieldByName(S("fiSFP_EnEV")).SetAsFloat(0.24);
        typen.FieldByName(S("fiSFP_KfW")).SetAsFloat(0.2);
        typen.Post();
        TPrjTables2& ziel = *doc->PrjTabellen[1];
        // The target value is found in two steps: the component's ID 10 leads to the surface,
        // whose AufbauID 30 leads to this construction, and its 0.35 becomes uwert_ziel=0.350.
        ziel.CalcAufbauTabelle.Append();
        ziel.CalcAufbauTabelle.FieldByName(S("ID")).SetAsInteger(30);
        ziel.CalcAufbauTabelle.FieldByName(S("UWert")).SetAsFloat(0.35);
        FillRequired(ziel.CalcAufbauTabelle);
        ziel.CalcAufbauTabelle.Post();
        ziel.CalcFlaechenTabelle.Append();
        ziel.CalcFlaechenTabelle.FieldByName(S("ID")).SetAsInteger(10);
        ziel.CalcFlaechenTabelle.FieldByName(S("AufbauID")).SetAsInteger(30);
        // Written as the explanation of the wall in an ordinary building and left out for a listed
        // one.
        ziel.CalcFlaechenTabelle.FieldByName(S("Comment")).SetAsString(S("Fassade steht unter Schutz"));
        FillRequired(ziel.CalcFlaechenTabelle);
        ziel.CalcFlaechenTabelle.Post();
        // Four records give three items: the inner wall has a Qt of 0 and is left out.
        records = {Bauteil(btOpak, 1, 10, "Außenwand Süd", 42.5f, 1.4f, 120.f),
                   Bauteil(btOpak, 6, 11, "Innenwand", 10.f, 1.f, 0.f),
                   Bauteil(btOpak, 7, 12, "Sonder", 3.f, 0.5f, 2.f),
                   Bauteil(btTransparent, 0, 20, "Fenster Süd", 6.25f, 2.8f, 10.f)};
    }
    QStringList Write(bool denkmal)
    {
        TXmlWriter xml;
        TISFPBauteileEingabe in{&records, &typen, doc->PrjTabellen[1].get(), denkmal};
        WriteISFPEnvelopeComponents(xml.CreateRoot(S("bauteile")), in);
        return Items(xml);
    }
};

}  // namespace

TEST_F(ISFPBauteileTest, OpaqueElementsWithHeatLossThenWindowsWithTheirLimitsAndTargets)
{
    const QStringList items = Write(false);
    // Ends the test on a wrong count, since the index accesses below would run past the list.
    ASSERT_EQ(items.size(), 3) << items.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(items[0], S("art=BA_AW;name=Außenwand Süd;flaeche=42.50;uwert_ist=1.400;maxUwert_enev=0.240;"
                          "maxUwert_kfw=0.200;uwert_ziel=0.350;"
                          "erlaeuterung_sanierungsvorschlag_nicht_moeglich=Fassade steht unter Schutz"));
    // A type without a code and without catalogue limits.
    EXPECT_EQ(items[1], S("art=BA_SONSTIGE;name=Sonder;flaeche=3.00;uwert_ist=0.500;uwert_ziel=0.000"));
    // A window missing in the target variant.
    EXPECT_EQ(items[2], S("art=BA_FENSTER;name=Fenster Süd;flaeche=6.25;uwert_ist=2.800;maxUwert_enev=1.300;"
                          "maxUwert_kfw=0.950;uwert_ziel=0.000"));
}

TEST_F(ISFPBauteileTest, AListedBuildingHasNoRegulatoryLimitAndTheMonumentsFundingLimits)
{
    const QStringList items = Write(true);
    ASSERT_EQ(items.size(), 3);
    // The table still says 0.24 and 0.2; the listed flag alone turns them into 0.000 and 0.450.
    EXPECT_TRUE(items[0].contains(S("maxUwert_enev=0.000;maxUwert_kfw=0.450;uwert_ziel=0.350")));
    EXPECT_FALSE(items[0].contains(S("erlaeuterung")));
    EXPECT_TRUE(items[2].contains(S("uwert_ist=2.800;maxUwert_kfw=1.400;uwert_ziel")));
    // For windows the element is missing altogether, while the wall above shows it as 0.000.
    EXPECT_FALSE(items[2].contains(S("maxUwert_enev")));
    const std::pair<int, const char*> codes[] = {{3, "BA_W_ERDE"},  {8, "BA_W_UNBEHEIZT_DACH"}, {19, "BA_BODEN"},
                                                 {23, "BA_BODEN_UNBEHEIZT"}, {25, "BA_BODEN_AUSSENLUFT"},
                                                 {29, "BA_DACH"}, {12, "BA_DACH_ABDICHTUNG"}, {17, "BA_DACH_UNBEHEIZT"},
                                                 {27, "BA_AUSSENTUER"}, {0, "BA_SONSTIGE"}};
    // Type 0 has no code of its own and gets BA_SONSTIGE, as type 7 does in the test above.
    for (const auto& [type, code] : codes)
        EXPECT_STREQ(ISFPOpakCode(type), code) << type;
    EXPECT_STREQ(ISFPFensterCode(1), "BA_DACHFENSTER");
    EXPECT_STREQ(ISFPFensterCode(2), "BA_GLASDACH");
    EXPECT_STREQ(ISFPFensterCode(3), "BA_FENSTER");
}
