// "Energieausweis (Formular)" in the real main window: the certificate form of the active
// variant is drawn page by page into a report that opens in an editor.

#include "ProjektFensterSupport.h"

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Ribbon.h"
#include "report/rtf/RtfWriter.h"
#include "report/ui/Editor.h"

#include <QAction>
#include <QImage>

namespace {

class ProjektEnergieausweisTest : public TProjektFensterTest {
protected:
    TData data;
    TfrmProjekt* p = nullptr;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        TReferenzMeldungen quiet;
        quiet.Terminate = [](const QString&) {};
        quiet.MessageAndEnd = [](const QString&) {};
        LoadReferenceTables(data, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        main->SetCatalogue(&data);
    }
    void TearDown() override
    {
        CloseMainQuietly(main);  // before the catalogue it was given
        TProjektFensterTest::TearDown();
    }
    QList<QByteArray> Pictures()
    {
        TBerichtDokument d;
        EXPECT_TRUE(LoadRtfDocument(p->LastAusgabeFile(), d)) << p->LastAusgabeFile().toStdString();
        QList<QByteArray> out;
        for (const TDocBlock& b : d.body.blocks)
            for (const TDocRun& r : b.para.runs)
                if (r.kind == rkPicture)
                    out << r.picture;
        return out;
    }
};

TEST_F(ProjektEnergieausweisTest, DraftAndFinalFormOpenAsReportWithOnePicturePerPage)
{
    p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(projekt);
    projekt.FieldByName(QStringLiteral("RegNr")).SetAsString(QStringLiteral("BE-2024-000000001"));
    projekt.Post();
    Settings().SetValue(eixSaveOutput, true);

    QAction* draft = main->Ribbon()->Action(QStringLiteral("btnEAWFormularVorabzug"));
    ASSERT_TRUE(draft);
    ASSERT_TRUE(draft->isEnabled());
    draft->trigger();
    ASSERT_FALSE(p->LastAusgabeFile().isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(p->LastAusgabeFile().endsWith(QStringLiteral("Energieausweis Vorabzug wohnhaus.rtf")));
    const QList<QByteArray> drafts = Pictures();
    ASSERT_GE(drafts.size(), 5);
    EXPECT_LE(drafts.size(), 6);
    const QImage first = QImage::fromData(drafts.first());
    EXPECT_EQ(first.width(), 2067);  // 175 mm at 300 dpi
    ASSERT_EQ(p->EditorList().size(), 1);

    main->Ribbon()->Action(QStringLiteral("btnEAWFormularDrucken"))->trigger();
    EXPECT_TRUE(p->LastAusgabeFile().endsWith(QStringLiteral("Energieausweis wohnhaus.rtf")));
    const QList<QByteArray> finals = Pictures();
    ASSERT_EQ(finals.size(), drafts.size());
    // The draft's watermark and the registration number make every page differ.
    for (int i = 0; i < finals.size(); ++i)
        EXPECT_NE(finals[i], drafts[i]) << i;
    EXPECT_EQ(p->EditorList().size(), 2);
}

TEST_F(ProjektEnergieausweisTest, NonResidentialFormWithNoticeDuty)
{
    p = OpenFixture("schule.prj");  // GModG 2026, a new building
    ASSERT_NE(p, nullptr);
    TMemTable& projekt = p->Dokument().PTabellen->ProjektTabelle;
    TProjektDokument::KbmEdit(projekt);
    projekt.FieldByName(QStringLiteral("AushangpflichtNWG")).SetAsBoolean(true);
    projekt.FieldByName(QStringLiteral("Gebaeudetyp")).SetAsString(QString());
    projekt.Post();
    Settings().SetValue(eixSaveOutput, true);

    QAction* print = main->Ribbon()->Action(QStringLiteral("btnEAWFormularDrucken"));
    ASSERT_TRUE(print);
    ASSERT_TRUE(print->isEnabled());
    print->trigger();
    ASSERT_FALSE(p->LastAusgabeFile().isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(p->LastAusgabeFile().endsWith(QStringLiteral("Energieausweis schule.rtf")));
    // Five pages, perhaps the annex, and the demand notice.
    const QList<QByteArray> pages = Pictures();
    EXPECT_GE(pages.size(), 6);
    EXPECT_LE(pages.size(), 7);
    EXPECT_EQ(QImage::fromData(pages.first()).width(), 2067);
    EXPECT_EQ(p->EditorList().size(), 1);
    // The missing usage category is reported once.
    EXPECT_EQ(lines.filter(QString::fromUtf8("Gebäudekategorie")).size(), 1) << lines.join(QLatin1Char('\n')).toStdString();

    // The same project under GEG 2023 takes the older form, 170 mm wide.
    p->Dokument().Optionen.GEGMode = 4;
    main->Ribbon()->Action(QStringLiteral("btnEAWFormularVorabzug"))->trigger();
    EXPECT_TRUE(p->LastAusgabeFile().endsWith(QStringLiteral("Energieausweis Vorabzug schule.rtf")));
    const QList<QByteArray> older = Pictures();
    EXPECT_GE(older.size(), 6);
    EXPECT_LE(older.size(), 7);
    if (!older.isEmpty())
        EXPECT_EQ(QImage::fromData(older.first()).width(), 2008);
}

// The notice pages and the annex follow the fields a user sets on the page "Energieausweis".
TEST_F(ProjektEnergieausweisTest, NoticePagesAndAnnexFollowTheFieldsOfThePage)
{
    p = OpenFixture("schule.prj");  // GModG 2026, a new building
    ASSERT_NE(p, nullptr);
    Settings().SetValue(eixSaveOutput, true);
    ASSERT_TRUE(p->SetActivePage(pgEnergieausweis));
    bool first = true;
    auto count = [this, &first] {
        // The report of the last draw is still open: it is made anew.
        if (!first)
            prompt.Answer(mrYes);
        first = false;
        main->Ribbon()->Action(QStringLiteral("btnEAWFormularVorabzug"))->trigger();
        return Pictures().size();
    };
    auto* anlass = p->findChild<TDBComboBox*>(QStringLiteral("dbcbAnlass"));
    ASSERT_NE(anlass, nullptr);
    auto choose = [anlass](int value) {
        const int i = anlass->IndexOfValue(value);
        anlass->setCurrentIndex(i);
        Q_EMIT anlass->activated(i);
    };
    choose(1);
    const qsizetype plain = count();
    ASSERT_GE(plain, 5);

    // "Aushang b. öff. Geb.": the notice page comes with the form.
    choose(5);
    EXPECT_EQ(p->Dokument().PTabellen->ProjektTabelle.FieldByName(QStringLiteral("Anlass")).AsInteger(), 5);
    const qsizetype notice = count();
    EXPECT_GT(notice, plain);

    // An explanation on renewable energy: the annex.
    auto* ee = p->findChild<TDBMemo*>(QStringLiteral("dbmEAWEEText"));
    ASSERT_NE(ee, nullptr);
    ee->setPlainText(QStringLiteral("Photovoltaik auf dem Dach der Turnhalle"));
    ASSERT_TRUE(ee->Commit());
    EXPECT_EQ(count(), notice + 1);

    // Back to a new building without notice duty: the notice page goes again.
    choose(1);
    EXPECT_EQ(count(), plain + 1);
}

} // namespace
