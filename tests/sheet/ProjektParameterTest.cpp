/*
 * Follows the parameter values from the memo in the project record into the document's list and on
 * to the parser, which then calculates with them. The list is a snapshot: after a change to the
 * memo, UpdateParameterList has to be called again.
 */
#include "sheet/ProjektParameter.h"

#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"

#include <gtest/gtest.h>

TEST(ProjektParameter, ListFromTheProjectRecordReachesDocumentAndParser)
{
    TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
    doc.NewProject();
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    projekt.Edit();
    // Memo lines are matched to the catalogue by place, so the first belongs to b1 and the second
    // to b2.
    projekt.FieldByName(QStringLiteral("Parameter")).SetAsString(QStringLiteral("12,5\r\n8"));
    projekt.Post();

    TProjektParser parser;
    UpdateParameterList(doc, &parser);
    const QStringList catalogue = UpdateParameterList(QString());
    ASSERT_GE(catalogue.size(), 3);
    EXPECT_EQ(doc.ParameterListe.size(), catalogue.size());
    EXPECT_EQ(doc.ParameterListe.value(0), QStringLiteral("b1=12,5"));
    EXPECT_EQ(doc.ParameterListe.value(1), QStringLiteral("b2=8"));
    EXPECT_EQ(doc.ParameterListe.value(2), QStringLiteral("b3="));
    EXPECT_EQ(parser.ParameterListe, doc.ParameterListe);

    long double value = 0;
    // 12.5 * 8 = 100; the comma in the stored text is read as the decimal separator.
    ASSERT_TRUE(parser.Evaluate(QStringLiteral("b1*b2"), value));
    EXPECT_DOUBLE_EQ(static_cast<double>(value), 100.0);

    // A changed memo gives the new values on the next rebuild.
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Parameter")).SetAsString(QString());
    projekt.Post();
    UpdateParameterList(doc, &parser);
    EXPECT_EQ(parser.ParameterListe.value(0), QStringLiteral("b1="));
}
