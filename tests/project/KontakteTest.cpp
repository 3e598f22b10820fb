#include "project/Kontakte.h"
#include "platform/db/MemTable.h"

#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(VCard, ContactsOfVersion3WithFoldedLinesEscapesAndTheBusinessAddress)
{
    const QByteArray text =
        "BEGIN:VCARD\r\n"
        "VERSION:3.0\r\n"
        "N:Müller;Anna;;Frau;\r\n"
        "FN:Anna Müller\r\n"
        "ORG:Planungsbüro Müller\\, Schmidt & Partner;Energie\r\n"
        "ADR;TYPE=home:;;Gartenweg 1;Kassel;;34117;Deutschland\r\n"
        "item1.ADR;TYPE=work:;;Haupt\r\n"
        " straße 5;Fulda;;36037;\r\n"
        "TEL;TYPE=home,voice:0561 1\r\n"
        "TEL;TYPE=work,voice:0661 2\r\n"
        "TEL;TYPE=work,fax:0661 3\r\n"
        "EMAIL;TYPE=internet:anna@example.org\r\n"
        "END:VCARD\r\n"
        "BEGIN:VCARD\r\n"
        "VERSION:4.0\r\n"
        "FN:Bauamt Fulda\r\n"
        "ORG:Stadt Fulda\r\n"
        "END:VCARD\r\n"
        "BEGIN:VCARD\r\n"
        "VERSION:3.0\r\n"
        "END:VCARD\r\n";
    const QList<TKontakt> list = ReadVCards(text);
    ASSERT_EQ(list.size(), 2); // a card without any name is no contact
    const TKontakt& a = list[0];
    EXPECT_EQ(a.FileAs, QStringLiteral("Müller, Anna"));
    EXPECT_EQ(a.Anrede, QStringLiteral("Frau"));
    EXPECT_EQ(a.Vorname, QStringLiteral("Anna"));
    EXPECT_EQ(a.Name, QStringLiteral("Müller"));
    EXPECT_EQ(a.Buero, QStringLiteral("Planungsbüro Müller, Schmidt & Partner"));
    EXPECT_EQ(a.Strasse, QStringLiteral("Hauptstraße 5"));
    EXPECT_EQ(a.PLZ, QStringLiteral("36037"));
    EXPECT_EQ(a.Ort, QStringLiteral("Fulda"));
    EXPECT_EQ(a.Telefon, QStringLiteral("0661 2"));
    EXPECT_EQ(a.Fax, QStringLiteral("0661 3"));
    EXPECT_EQ(a.EMail, QStringLiteral("anna@example.org"));
    EXPECT_EQ(list[1].FileAs, QStringLiteral("Bauamt Fulda"));
    EXPECT_EQ(list[1].Name, QStringLiteral("Bauamt Fulda"));
}

TEST(VCard, Version21WithQuotedPrintableAndAFileAsOfTheMailClient)
{
    const QByteArray text =
        "BEGIN:VCARD\n"
        "VERSION:2.1\n"
        "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:K=C3=B6hler;J=C3=BC=\n"
        "rgen\n"
        "X-EVOLUTION-FILE-AS:Köhler, Jürgen (Statik)\n"
        "TEL;WORK;FAX:0800 9\n"
        "TEL;CELL:0170 1\n"
        "END:VCARD\n";
    const QList<TKontakt> list = ReadVCards(text);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Name, QStringLiteral("Köhler"));
    EXPECT_EQ(list[0].Vorname, QStringLiteral("Jürgen"));
    EXPECT_EQ(list[0].FileAs, QStringLiteral("Köhler, Jürgen (Statik)"));
    EXPECT_EQ(list[0].Fax, QStringLiteral("0800 9"));
    EXPECT_EQ(list[0].Telefon, QStringLiteral("0170 1"));
}

TEST(VCard, SourceReadsTheChosenFileAndReportsAMissingOne)
{
    QDir().mkpath(AppPaths().TempDir);
    const QString path = AppPaths().TempDir + QStringLiteral("kontakte.vcf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg;Otto\r\nEND:VCARD\r\n");
    file.close();
    TVCardKontaktQuelle quelle(path);
    ASSERT_EQ(quelle.Kontakte().size(), 1);
    EXPECT_EQ(quelle.Kontakte()[0].FileAs, QStringLiteral("Berg, Otto"));

    TVCardKontaktQuelle missing(AppPaths().TempDir + QStringLiteral("fehlt.vcf"));
    try {
        missing.Kontakte();
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Die Kontaktdatei \""))) << e.Message().toStdString();
    }
}

TEST(Kontakte, AContactOverwritesAllNineClientFieldsEmptyOnesToo)
{
    TMemTable projekt;
    projekt.SetFields(QStringLiteral("`BHAnrede` text 20; `BHVorname` text 40; `BHName` text 60; `BHStraße` text 40; "
                                     "`BHPLZ` text 5; `BHOrt` text 50; `BHBüro` text 40; `BHTelefon` text 20; "
                                     "`BHFax` text 20; `BHEMail` text 120"));
    projekt.Open();
    projekt.Append();
    for (const char* field : {"BHAnrede", "BHFax", "BHEMail"})
        projekt.FieldByName(QString::fromUtf8(field)).SetAsString(QStringLiteral("alt"));
    projekt.Post();
    TKontakt k;
    k.Name = QStringLiteral("Muster");
    k.Vorname = QStringLiteral("Erika");
    k.PLZ = QStringLiteral("80331");
    k.Buero = QStringLiteral("Muster GmbH");
    k.EMail = QStringLiteral("neu@example.org");
    KontaktInProjekt(projekt, k);
    projekt.Post();
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("BHName")).AsString(), QStringLiteral("Muster"));
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("BHBüro")).AsString(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("BHPLZ")).AsString(), QStringLiteral("80331"));
    EXPECT_TRUE(projekt.FieldByName(QStringLiteral("BHAnrede")).AsString().isEmpty());
    EXPECT_TRUE(projekt.FieldByName(QStringLiteral("BHFax")).AsString().isEmpty());
    // The e-mail address is not among the fields a contact fills.
    EXPECT_EQ(projekt.FieldByName(QStringLiteral("BHEMail")).AsString(), QStringLiteral("alt"));
}
