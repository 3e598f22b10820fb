#include "model/LayerJsonReader.h"
#include "model/LayerText.h"

#include <bit>
#include <gtest/gtest.h>

namespace {

// Exact equality, also of the float bits and of null against empty texts.
void expectSameText(const QString& a, const QString& b, const char* what)
{
    EXPECT_EQ(a, b) << what;
    EXPECT_EQ(a.isNull(), b.isNull()) << what;
}

void expectSameLayer(const TLayerData& a, const TLayerData& b)
{
    EXPECT_EQ(a.Typ, b.Typ);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.Dicke), std::bit_cast<std::uint32_t>(b.Dicke));
    EXPECT_EQ(a.Breite, b.Breite);
    EXPECT_EQ(a.Abstand, b.Abstand);
    EXPECT_EQ(a.Versatz, b.Versatz);
    EXPECT_EQ(a.InhomogenOrder, b.InhomogenOrder);
    for (size_t m = 0; m < 2; ++m) {
        const TBSTData& x = a.BSTData[m];
        const TBSTData& y = b.BSTData[m];
        expectSameText(x.GUID, y.GUID, "GUID");
        expectSameText(x.Text2, y.Text2, "Text2");
        expectSameText(x.QNG_GUID1, y.QNG_GUID1, "QNG_GUID1");
        expectSameText(x.QNG_GUID2, y.QNG_GUID2, "QNG_GUID2");
        expectSameText(x.QNG_NDAbweichung, y.QNG_NDAbweichung, "QNG_NDAbweichung");
        EXPECT_EQ(std::bit_cast<std::uint32_t>(x.QNG_F1), std::bit_cast<std::uint32_t>(y.QNG_F1));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(x.QNG_F2), std::bit_cast<std::uint32_t>(y.QNG_F2));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(x.QNG_Fract), std::bit_cast<std::uint32_t>(y.QNG_Fract));
        EXPECT_EQ(x.QNG_ND1, y.QNG_ND1);
        EXPECT_EQ(x.QNG_ND2, y.QNG_ND2);
        EXPECT_EQ(x.QNG_ExistingLayer, y.QNG_ExistingLayer);
        EXPECT_EQ(x.Schraffur, y.Schraffur);
        EXPECT_EQ(x.Color, y.Color);
    }
    ASSERT_EQ(a.VariableInsolation.size(), b.VariableInsolation.size());
    for (size_t k = 0; k < a.VariableInsolation.size(); ++k) {
        EXPECT_EQ(a.VariableInsolation[k].Typ, b.VariableInsolation[k].Typ);
        EXPECT_EQ(a.VariableInsolation[k].D, b.VariableInsolation[k].D);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.VariableInsolation[k].A),
                  std::bit_cast<std::uint64_t>(b.VariableInsolation[k].A));
    }
}

void expectSameResult(const TLayerJsonResult& a, const TLayerJsonResult& b)
{
    EXPECT_EQ(a.hasLayers, b.hasLayers);
    EXPECT_EQ(a.count, b.count);
    ASSERT_EQ(a.layers.size(), b.layers.size());
    for (size_t i = 0; i < a.layers.size(); ++i)
        expectSameLayer(a.layers[i], b.layers[i]);
}

// Where the direct reader takes a text, it must give what the general one gives; the public
// readers must agree with the general one in every case. Returns whether the direct one took it.
bool checkText(const QString& text)
{
    SCOPED_TRACE(text.left(300).toStdString());
    bool direct = true;
    for (int want : {kLayerJsonAll, kLayerJsonNone, 0, 1, 7}) {
        TLayerJsonResult general, fast;
        ReadLayerJsonGeneral(text, want, general);
        if (ReadLayerJsonDirect(text, want, fast))
            expectSameResult(fast, general);
        else
            direct = false;
        if (want == kLayerJsonAll) {
            TLayerJsonResult viaApi;
            viaApi.hasLayers = general.hasLayers;
            viaApi.count = LayersJsonCount(text);
            viaApi.layers = LayersFromJsonAll(text);
            expectSameResult(viaApi, general);
        } else if (want >= 0) {
            TLayerData one;
            LayersFromJson(text, want, one);
            expectSameLayer(one, general.layers.empty() ? TLayerData() : general.layers[0]);
        }
    }
    return direct;
}

TLayerData sample()
{
    TLayerData l;
    l.Typ = ltInhomogenWagrecht;
    l.Dicke = 80.25f;
    l.Breite = 60;
    l.Abstand = 625;
    l.Versatz = -12;
    l.BSTData[0].GUID = QStringLiteral("{mw}");
    l.BSTData[0].QNG_GUID1 = QString::fromUtf8("Ä\"ß\\/\t\n\x01");
    l.BSTData[0].QNG_F1 = 0.1f;
    l.BSTData[0].QNG_F2 = 1e-7f;
    l.BSTData[0].QNG_Fract = 3.4e38f;
    l.BSTData[0].QNG_ND1 = 40;
    l.BSTData[0].QNG_NDAbweichung = QString();
    l.BSTData[1].GUID = QStringLiteral("{nh}");
    l.BSTData[1].QNG_ExistingLayer = true;
    l.VariableInsolation = {{0, 100, 1e20}, {2, -5, 0.000123}};
    return l;
}

} // namespace

TEST(LayerJsonReader, TakesWhatTheProgramWritesAndReadsItAsTheGeneralReader)
{
    TLayerData tapered;
    tapered.Typ = ltVariabel;
    tapered.BSTData[0].QNG_NDAbweichung = QString::fromUtf8("Herstellerangabe \"Ø 30 Jahre\" (ca. 1/2)");
    tapered.VariableInsolation = {{1, 20, 2.5}};
    QString text;
    LayersToJson({sample(), tapered, TLayerData()}, 2, text);
    EXPECT_TRUE(checkText(text));
    LayersToJson({sample()}, -1, text);
    EXPECT_TRUE(checkText(text));
}

TEST(LayerJsonReader, ValueKindsNumbersAndUnknownMembers)
{
    // Members in any order, unknown members with nested values, every value kind where a
    // plain value belongs, numbers with exponents, numbers as text and integers beyond 32 bits.
    const char* const texts[] = {
        R"({"x":[1,{"y":null}],"Layers":[{"V":"7","D":1.25e1,"Typ":3,"B":"12.7","A":" 9 ","z":{"a":[]},)"
        R"("BSTDATA":[{"QNGDATA":{"QNG_F1":1.5E-1,"QNG_F2":"2e0","QNG_ND1":40.0,"QNG_ND2":4e1,"QNG_Fract":"0.5",)"
        R"("QNG_NDAbweichung":12.5,"QNG_ExistingLayer":"TRUE","QNGBST":[{"QNG_GUID2":true,"QNG_GUID1":null}]},"GUID":7},)"
        R"({"GUID":"","QNGDATA":{"QNG_ND1":3000000000,"QNG_ND2":"3000000000","QNG_F1":null,"QNG_NDAbweichung":null,)"
        R"("QNG_ExistingLayer":false,"QNGBST":[]}},{"GUID":"third"}],"VARIABLEISOLATION":[{"A":"1,5"},{"Typ":"$1F","D":-3,"A":2}]}]})",
        R"({"Layers":[{"Typ":"9","D":"x","B":true,"A":[1],"V":{"a":1},"BSTDATA":{},"VARIABLEISOLATION":null},)"
        R"({"Typ":-1,"B":2147483647,"A":-2147483648,"V":2147483648,"D":"1e400","BSTDATA":[{"QNGDATA":[]}]},)"
        R"({"Typ":"+2","B":"-0","A":"0012","V":" -7","D":-0.5,"BSTDATA":[{"QNGDATA":{"QNG_ExistingLayer":"True "}}]},)"
        R"({"B":12345678901234567890,"A":1.5,"V":0.0,"D":123456789012345678901234567890}]})",
        " \r\n\t{ \"Layers\" : [ { } , { \"D\" : \"\" } ] } \n",
        R"({"Layers":[{"BSTDATA":[{"GUID":"\u00e4\u0041\u0000\"\\\/\b\f\n\r\tx"}]}]})",
        R"({"Layers":[]})",
        R"({"layers":[{}]})",
        R"({"Layers":"12"})",
    };
    for (const char* t : texts)
        EXPECT_TRUE(checkText(QString::fromUtf8(t)));
}

TEST(LayerJsonReader, TextsLeftToTheGeneralReaderGiveTheSameRecords)
{
    // Escapes the direct reader does not read, characters beyond U+D7FF, repeated members,
    // negative zero, subnormal numbers, invalid JSON and shapes other than the written form.
    const QString texts[] = {
        QString::fromUtf8(R"({"Layers":[{"BSTDATA":[{"GUID":"\ud83d\ude00"}]}]})"),
        QString::fromUtf8(R"({"Layers":[{"BSTDATA":[{"GUID":"a😀b"}]}]})"),
        QStringLiteral(R"({"Layers":[{"BSTDATA":[{"GUID":"a)") + QChar(0xD800) + QStringLiteral(R"("}]}]})"),
        QString(QChar(0xFEFF)) + QStringLiteral(R"({"Layers":[{"B":1}]})"),
        QStringLiteral(R"({"Layers":[{"B":1,"B":2}]})"),
        QStringLiteral(R"({"Layers":[{"B":1}],"Layers":[{},{}]})"),
        QStringLiteral(R"({"Layers":[{"D":-0.0,"A":-0,"V":1e-310}]})"),
        QStringLiteral(R"({"Layers":[{"D":1e400}]})"),
        QStringLiteral(R"({"Layers":[{"D":01}]})"),
        QStringLiteral(R"({"Layers":[{"D":"a\qb"}]})"),
        QStringLiteral(R"({"Layers":[1,"x",{}]})"),
        QStringLiteral(R"({"Layers":[{"BSTDATA":[1,{"GUID":"g"}],"VARIABLEISOLATION":[null]}]})"),
        QStringLiteral(R"({"Layers":[{}]} x)"),
        QStringLiteral(R"({"Layers":[{},]})"),
        QStringLiteral(R"([{"Layers":[]}])"),
        QStringLiteral("0;0;{g};;20"),
        QString(),
        QString(200, QLatin1Char('[')) + QString(200, QLatin1Char(']')),
    };
    for (const QString& t : texts)
        checkText(t);
}

TEST(LayerJsonReader, DamagedTextsGiveTheSameRecords)
{
    // Cut or with one character replaced at every place, the text either still reads exactly
    // as before or is left to the general reader.
    QString text;
    LayersToJson({sample()}, 0, text);
    text.replace(QStringLiteral("    "), QStringLiteral(" "));
    for (qsizetype i = 0; i < text.size(); ++i) {
        checkText(text.left(i));
        for (QChar c : {QLatin1Char('"'), QLatin1Char('}'), QLatin1Char('0'), QLatin1Char('-'), QLatin1Char('e'),
                        QLatin1Char(','), QLatin1Char('\\')}) {
            QString t = text;
            t[i] = c;
            checkText(t);
        }
        if (HasFailure())
            return;
    }
}
