// The two special proofs of a project and the catalogue: copies in both directions, emptying a
// slot, storing a slot. The proofs are test data.

#include "results/Sondernachweise.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks how a special proof moves between the project's single record and the catalogue table.
// The fixture opens a TData on a temporary folder tree and creates a project document; the tests
// then fill fields, call one of the three functions and compare the current records. Slot 1 uses
// the plain field names and slot 2 adds a "2", but the U-values put the slot digit first:
// SonderU21 is value 1 of slot 2, SonderU15 is value 5 of slot 1. In the catalogue the same values
// are SonderU1 and SonderU5.
#define Q(text) QStringLiteral(text)

// Creates an empty file together with its missing parent folders. As in any helper with an ASSERT,
// a failure here leaves this function, not the calling SetUp.
void WriteFile(const QString& name)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// The members are destroyed in reverse order: first the document, then the data, the prompt scope
// and the prompt, and last the temporary folder whose files they use.
class Sondernachweise : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    std::unique_ptr<TPromptScope> scope;
    std::unique_ptr<TData> data;
    std::unique_ptr<TProjektDokument> doc;

    void SetUp() override
    {
        const QString root = dir.path() + QLatin1Char('/');
        TDataFolders folders;
        folders.DBPath = root + Q("db/");
        folders.StandardPath = root + Q("res/Default/");
        folders.PLZPath = root + Q("res/");
        folders.ArchivPath = root + Q("Archiv/");
        folders.TxtPath = root + Q("txt/");
        folders.SeedFile.clear();
        // Both files exist but are empty before Open is called; the catalogue starts without rows,
        // and the tests count from zero.
        WriteFile(folders.StandardPath + TData::CatalogueFileName);
        WriteFile(folders.PLZPath + TData::PLZFileName);
        QDir().mkpath(folders.TxtPath);
        scope = std::make_unique<TPromptScope>(&prompt);
        data = std::make_unique<TData>();
        data->Open(folders);
        doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
        TMemTable& p = Projekt();
        // The field accessors work on a current record, so one is added if the new document has
        // none.
        if (p.RecordCount() == 0) {
            p.Append();
            p.Post();
        }
    }
    TMemTable& Projekt() { return doc->PTabellen->ProjektTabelle; }
    TMemTable& Katalog() { return data->SondernachweisTabelle; }
    QVariant P(const QString& field) { return Projekt().FieldByName(field).Value(); }
    // Reads the current catalogue row. After a successful copy that is the row just stored, which
    // the checks on "Programm A" and "Programm B" depend on.
    QVariant K(const QString& field) { return Katalog().FieldByName(field).Value(); }

    // A catalogue row of the test's own.
    void KatalogZeile(const QList<QPair<QString, QVariant>>& values)
    {
        Katalog().Append();
        for (const auto& [field, value] : values)
            Katalog().FieldByName(field).SetValue(value);
        Katalog().Post();
    }
};

// From the catalogue into slot 2: every field of the correspondence, null stays null, the name
// cut to the project's 40 characters, the percentages rounded half to even, "Typ" 1 ⇔ KfW;
// "SonderEE2" and slot 1 untouched.
TEST_F(Sondernachweise, TakingAProofFromTheCatalogueFillsTheSlotByTheCorrespondence)
{
    // 22 characters six times give 132, far more than the 40 that fit into the project field.
    const QString langerName = QString(Q("Kommunale Anforderung ")).repeated(6);
    KatalogZeile({{Q("Bezeichnung"), langerName},
                  {Q("SonderHt"), true},
                  {Q("SonderHtMax"), 0.35},
                  {Q("SonderHtEnEV"), 72.5},
                  {Q("SonderQp"), true},
                  {Q("SonderQpEnEV"), 55.5},
                  {Q("SonderHtRef"), true},
                  {Q("SonderNoEnEV"), true},
                  {Q("SonderUmean"), true},
                  {Q("SonderU1"), 0.28},
                  {Q("SonderU8"), 2.5},
                  {Q("Typ"), 1},
                  {Q("Comment"), Q("nicht übernommen")}});
    Projekt().Edit();
    Projekt().FieldByName(Q("SonderEE2")).SetAsBoolean(true);
    // The catalogue row has no SonderQpMax, so this 99 must be replaced by null. Without a value
    // set beforehand, a copy that skips null fields would pass unnoticed.
    Projekt().FieldByName(Q("SonderQpMax2")).SetAsFloat(99);
    Projekt().FieldByName(Q("SonderBezeichnung")).SetAsString(Q("Nachweis eins"));
    // The caller opens the record with Edit and posts it afterwards; the function fills the fields
    // in between.
    SondernachweisAusKatalog(Katalog(), Projekt(), 2);
    Projekt().Post();

    EXPECT_EQ(P(Q("SonderBezeichnung2")).toString(), langerName.left(40));
    EXPECT_TRUE(P(Q("SonderHt2")).toBool());
    EXPECT_DOUBLE_EQ(P(Q("SonderHtMax2")).toDouble(), 0.35);
    EXPECT_EQ(P(Q("SonderHtEnEV2")).toInt(), 72);  // 72,5 to the even neighbour
    EXPECT_EQ(P(Q("SonderQpEnEV2")).toInt(), 56);  // 55,5 likewise
    EXPECT_TRUE(P(Q("SonderQpMax2")).isNull());    // null stays null
    EXPECT_TRUE(P(Q("SonderHtRef2")).toBool());
    EXPECT_TRUE(P(Q("SonderNoEnEV2")).toBool());
    EXPECT_TRUE(P(Q("SonderUmean2")).toBool());
    EXPECT_TRUE(P(Q("SonderKfW2")).toBool());
    EXPECT_DOUBLE_EQ(P(Q("SonderU21")).toDouble(), 0.28);
    EXPECT_DOUBLE_EQ(P(Q("SonderU28")).toDouble(), 2.5);
    EXPECT_TRUE(P(Q("SonderU22")).isNull());
    EXPECT_TRUE(P(Q("SonderEE2")).toBool());
    EXPECT_EQ(P(Q("SonderBezeichnung")).toString(), Q("Nachweis eins"));
    // Value 1 of slot 1, which would be filled if slot and value digits were mixed up.
    EXPECT_TRUE(P(Q("SonderU11")).isNull());

    // "Typ" 2 or null is not an efficiency-house proof.
    for (const QVariant& typ : {QVariant(2), QVariant()}) {
        // Each pass appends another row, which becomes the current one and is then copied into
        // slot 1.
        KatalogZeile({{Q("Bezeichnung"), Q("anderer")}, {Q("Typ"), typ}});
        Projekt().Edit();
        SondernachweisAusKatalog(Katalog(), Projekt(), 1);
        Projekt().Post();
        EXPECT_FALSE(P(Q("SonderKfW")).toBool());
    }
}

// Into the catalogue: the slot's fields by the correspondence, "Typ" 1 or 0 from KfW, the comment
// and "SonderEE" not stored; "Kopieren" asks and refuses a slot without a name.
TEST_F(Sondernachweise, StoringASlotInTheCatalogue)
{
    Projekt().Edit();
    Projekt().FieldByName(Q("SonderBezeichnung")).SetAsString(Q("Programm A"));
    Projekt().FieldByName(Q("SonderKfW")).SetAsBoolean(true);
    Projekt().FieldByName(Q("SonderQp")).SetAsBoolean(true);
    Projekt().FieldByName(Q("SonderQpEnEV")).SetAsInteger(55);
    // Value 5 of slot 1; it must arrive in the catalogue as SonderU5, without the slot digit.
    Projekt().FieldByName(Q("SonderU15")).SetAsFloat(0.4);
    Projekt().FieldByName(Q("SonderEE")).SetAsBoolean(true);
    Projekt().FieldByName(Q("SonderBezeichnung2")).SetAsString(Q("Programm B"));
    Projekt().Post();

    // The answer is laid down before the call that asks. A "no" makes the function return false
    // and adds no row.
    prompt.Answer(mrNo);
    EXPECT_FALSE(SondernachweisKopieren(Projekt(), 1, Katalog()));
    EXPECT_EQ(Katalog().RecordCount(), 0);

    prompt.Answer(mrYes);
    ASSERT_TRUE(SondernachweisKopieren(Projekt(), 1, Katalog()));
    ASSERT_EQ(Katalog().RecordCount(), 1);
    EXPECT_EQ(K(Q("Bezeichnung")).toString(), Q("Programm A"));
    EXPECT_EQ(K(Q("Typ")).toInt(), 1);
    EXPECT_TRUE(K(Q("SonderQp")).toBool());
    EXPECT_DOUBLE_EQ(K(Q("SonderQpEnEV")).toDouble(), 55);
    EXPECT_DOUBLE_EQ(K(Q("SonderU5")).toDouble(), 0.4);
    EXPECT_TRUE(K(Q("SonderU1")).isNull());
    EXPECT_TRUE(K(Q("Comment")).isNull());
    // Tests the lowest bit alone, so other bits in this field do not matter.
    EXPECT_EQ(K(Q("Update")).toInt() & 1, 1);  // the catalogue's own rule

    prompt.Answer(mrYes);
    ASSERT_TRUE(SondernachweisKopieren(Projekt(), 2, Katalog()));
    EXPECT_EQ(K(Q("Bezeichnung")).toString(), Q("Programm B"));
    // Slot 2 never had its KfW flag set; the catalogue still gets a 0 and the slot's own name, not
    // those of slot 1.
    EXPECT_EQ(K(Q("Typ")).toInt(), 0);

    Projekt().Edit();
    Projekt().FieldByName(Q("SonderBezeichnung2")).Clear();
    Projekt().Post();
    // The answer is "yes", so the refusal that follows comes from the missing name and not from
    // the user. The row count stays at 2.
    prompt.Answer(mrYes);
    EXPECT_FALSE(SondernachweisKopieren(Projekt(), 2, Katalog()));
    EXPECT_EQ(Katalog().RecordCount(), 2);
    // The texts are joined because the message may stand beside other prompts asked during this
    // test.
    EXPECT_TRUE(prompt.AskedTexts().join(Q("|")).contains(Q("Der Sondernachweis muss einen Namen haben!")))
        << prompt.AskedTexts().join(Q("|")).toStdString();
}

// "Löschen" on slot 2 empties it and leaves slot 1 and "SonderEE2" as they were.
TEST_F(Sondernachweise, EmptyingSlotTwoKeepsSlotOneAndTheRenewableProof)
{
    Projekt().Edit();
    // The list mixes flags of slot 2 with SonderHt of slot 1 and with SonderEE2, the two that must
    // survive the emptying.
    for (const QString& f : {Q("SonderHt"), Q("SonderHt2"), Q("SonderKfW2"), Q("SonderUmean2"), Q("SonderEE2"),
                             Q("SonderNoEnEV2"), Q("SonderHtRef2"), Q("SonderQp2")})
        Projekt().FieldByName(f).SetAsBoolean(true);
    // SonderU11 belongs to slot 1 despite its second digit, so it must keep its 1.5 while
    // SonderU21 and SonderU28 are emptied.
    for (const QString& f : {Q("SonderHtMax2"), Q("SonderQpMax2"), Q("SonderU21"), Q("SonderU28"), Q("SonderU11")})
        Projekt().FieldByName(f).SetAsFloat(1.5);
    Projekt().FieldByName(Q("SonderHtEnEV2")).SetAsInteger(80);
    Projekt().FieldByName(Q("SonderBezeichnung2")).SetAsString(Q("weg"));
    Projekt().FieldByName(Q("SonderBezeichnung")).SetAsString(Q("bleibt"));
    Projekt().Post();

    SondernachweisLoeschen(Projekt(), 2);
    // The record was posted before the call, so the function itself switches it to edit state. It
    // leaves the posting to the caller; until then the change is not stored.
    EXPECT_EQ(Projekt().State(), dsEdit);
    Projekt().Post();
    for (const QString& f : {Q("SonderBezeichnung2"), Q("SonderHtMax2"), Q("SonderQpMax2"), Q("SonderHtEnEV2"),
                             Q("SonderU21"), Q("SonderU28")})
        EXPECT_TRUE(P(f).isNull()) << f.toStdString();
    // Names, numbers and U-values become null, while for the flags it is enough that they read as
    // not set.
    for (const QString& f : {Q("SonderHt2"), Q("SonderKfW2"), Q("SonderUmean2"), Q("SonderNoEnEV2"),
                             Q("SonderHtRef2"), Q("SonderQp2")})
        EXPECT_FALSE(P(f).toBool()) << f.toStdString();
    EXPECT_TRUE(P(Q("SonderEE2")).toBool());
    EXPECT_TRUE(P(Q("SonderHt")).toBool());
    EXPECT_DOUBLE_EQ(P(Q("SonderU11")).toDouble(), 1.5);
    EXPECT_EQ(P(Q("SonderBezeichnung")).toString(), Q("bleibt"));
}

}  // namespace
