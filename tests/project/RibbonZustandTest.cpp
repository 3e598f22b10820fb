/*
 * Checks how RibbonZustand turns a plain input record into button states, status panel texts, a
 * caption and a ribbon tab. The first tests fill a TRibbonEingabe through Projekt, change the
 * fields under test and read the buttons back through On, so they need no document. The last test
 * covers the step before that, in which RibbonEingabe fills the record from a real
 * TProjektDokument. Button names are the keys of the enabled map, and a button without an entry is
 * a different result from a disabled one.
 */
#include "project/RibbonZustand.h"

#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"

#include <gtest/gtest.h>

namespace {

// Fields not set here keep the defaults of TRibbonEingabe, so a test states just what it is about.
// The law and standard names are the source of the panel texts expected further down.
TRibbonEingabe Projekt(TPrjMode mode)
{
    TRibbonEingabe in;
    in.hatProjekt = true;
    in.prjMode = mode;
    in.strDINVersion = QStringLiteral("DIN V 18599:2018-09");
    in.strLawVersion = QStringLiteral("GEG 2024");
    return in;
}

// A name without an entry is recorded as a failure, so EXPECT_FALSE(On(...)) cannot pass just
// because the button was given no state. EXPECT does not stop the function, hence the second end
// check before the iterator is read.
bool On(const TRibbonZustand& z, const char* name)
{
    const auto it = z.enabled.constFind(QString::fromLatin1(name));
    EXPECT_NE(it, z.enabled.constEnd()) << name;
    return it != z.enabled.constEnd() && *it;
}

} // namespace

TEST(RibbonZustand, EnableRulesFollowKindSaveStateVariantAndCopySetting)
{
    // The members from mode to copyBT are inputs, the last four are expected states. In these rows
    // kfw is true just for prjWG, save equals modified, and masterOnly is true just for variant 0.
    struct Case {
        const char* what;
        TPrjMode mode;
        bool modified;
        int variant;
        int entries;
        bool copyBT;
        bool kfw, save, masterOnly, kopieren;
    };
    // Copying needs the master data to be active and either a single entry or copyBT. Variant 0
    // with 1 entry gives true, with 2 entries and copyBT off false, and with 2 entries and copyBT
    // on true.
    const Case cases[] = {
        {"Nichtwohngebäude, Stammdaten", prjNWG, false, 0, 1, false, false, false, true, true},
        {"Wohngebäude, geändert", prjWG, true, 0, 1, false, true, true, true, true},
        {"Variante 3 aktiv", prjWG, false, 3, 4, false, true, false, false, false},
        {"Varianten, Kopieren erlaubt", prjNWG, true, 0, 2, true, false, true, true, true},
        {"Stammdaten mit Varianten", prjNWG, false, 0, 2, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRibbonEingabe in = Projekt(c.mode);
        in.modified = c.modified;
        in.aktiveVariante = c.variant;
        in.varianten = c.entries;
        in.copyBT = c.copyBT;
        const TRibbonZustand z = RibbonZustand(in);
        EXPECT_EQ(On(z, "btnExportKfW"), c.kfw);
        EXPECT_EQ(On(z, "btnAuswertungiSFP"), c.kfw);
        EXPECT_EQ(On(z, "btnProjektSave"), c.save);
        EXPECT_EQ(On(z, "btnProjektSave2"), c.save);
        for (const char* name : {"btnPrjTarife", "btnPrjKlima13788", "btnPrjEintragZuordnen"})
            EXPECT_EQ(On(z, name), c.masterOnly) << name;
        EXPECT_EQ(On(z, "btnPrjEintragKopieren"), c.kopieren);
        for (const char* name : {"btnProjektSaveAs", "btnProjektVarEin", "btnAuswertungBericht", "btnPrjKurztexte"})
            EXPECT_TRUE(On(z, name)) << name;
        EXPECT_EQ(z.panel1, c.modified ? QStringLiteral("M") : QString());
        EXPECT_EQ(z.panel3, c.mode == prjWG ? QStringLiteral("Wohngebäude") : QStringLiteral("Nichtwohngebäude"));
        EXPECT_TRUE(z.varNameEnabled);
        EXPECT_EQ(z.tab, QStringLiteral("Start"));
        // Owned by the undo history and the project pages.
        for (const char* name : {"btnUndo", "btnRedo", "btnExportXVZ", "btnPrjAssistent", "btnPrjBerichtVorschau"})
            EXPECT_FALSE(z.enabled.contains(QString::fromLatin1(name))) << name;
    }
}

TEST(RibbonZustand, CertificateFormForEveryProjectKind)
{
    for (const TPrjMode mode : {prjWG, prjNWG}) {
        const TRibbonZustand z = RibbonZustand(Projekt(mode));
        for (const char* name : {"btnEAWFormular", "btnEAWFormularVorabzug", "btnEAWFormularDrucken"})
            EXPECT_TRUE(On(z, name)) << name << " " << int(mode);
    }
}

TEST(RibbonZustand, LawDisplayByCalculationMode)
{
    struct Case {
        int modus;
        bool qng;
        QString panel5, caption;
    };
    // The qngLca flag counts only in modeKfW: there it turns BEG into BEG/KFN and adds "mit KFN"
    // to the caption, while both modeGEG rows are alike. The caption starts with the law name in
    // each row, but panel5 shows that name just for modeGEG.
    const Case cases[] = {
        {modeGEG, false, QStringLiteral("GEG 2024"), QStringLiteral("GEG 2024")},
        {modeGEG, true, QStringLiteral("GEG 2024"), QStringLiteral("GEG 2024")},
        {modeKfW, false, QStringLiteral("BEG"), QStringLiteral("GEG 2024/BEG-Effizienzhaus")},
        {modeKfW, true, QStringLiteral("BEG/KFN"), QStringLiteral("GEG 2024/BEG-Effizienzhaus mit KFN")},
    };
    for (const Case& c : cases) {
        TRibbonEingabe in = Projekt(prjWG);
        in.modus = c.modus;
        in.qngLca = c.qng;
        const TRibbonZustand z = RibbonZustand(in);
        EXPECT_EQ(z.panel5, c.panel5) << c.modus << c.qng;
        EXPECT_EQ(z.nachweiseCaption, c.caption) << c.modus << c.qng;
        EXPECT_EQ(z.panel4, QStringLiteral("DIN V 18599:2018-09"));
    }
}

TEST(RibbonZustand, WithoutProjectEveryProjectCommandIsOff)
{
    TRibbonEingabe last = Projekt(prjWG);
    last.modified = true;
    // The names to check come from the result for an open project, so a button added there is
    // covered here without a list to maintain.
    const TRibbonZustand before = RibbonZustand(last);
    const TRibbonZustand z = RibbonZustand(TRibbonEingabe{});
    for (auto it = before.enabled.cbegin(); it != before.enabled.cend(); ++it) {
        if (it.key() == QStringLiteral("btnProjektClose") || it.key() == QStringLiteral("btnProjektClose2"))
            continue;
        EXPECT_FALSE(On(z, it.key().toLatin1().constData())) << it.key().toStdString();
    }
    // With a project open the map has no entry for this button, but without one it must have an
    // entry set to false, because On also fails on a missing key.
    EXPECT_FALSE(On(z, "btnUndo"));
    EXPECT_FALSE(On(z, "btnExportGG18599"));
    EXPECT_FALSE(z.varNameEnabled);
    EXPECT_TRUE(z.panel1.isEmpty());
    EXPECT_TRUE(z.panel3.isEmpty());
    EXPECT_TRUE(z.panel4.isEmpty());
    EXPECT_EQ(z.panel5, QStringLiteral("GEG"));
    EXPECT_EQ(z.nachweiseCaption, QStringLiteral("GEG"));
    EXPECT_EQ(z.tab, QStringLiteral("Datei"));
}

TEST(RibbonZustand, InputIsReadFromTheDocument)
{
    TProjektDokument doc(prjWG, AppPaths().TempDir, QString());
    doc.NewProject();
    doc.SetModified(true);
    const TRibbonEingabe in = RibbonEingabe(&doc);
    EXPECT_TRUE(in.hatProjekt);
    EXPECT_EQ(in.prjMode, prjWG);
    EXPECT_EQ(in.modus, int(modeGEG));
    EXPECT_TRUE(in.modified);
    EXPECT_EQ(in.aktiveVariante, 0);
    // A new project already counts one entry, the master data, so "no variants" is 1 and not 0.
    EXPECT_EQ(in.varianten, 1);
    EXPECT_EQ(in.strDINVersion, QStringLiteral("DIN V 18599:2018-09"));
    // A null document is valid input and gives a record without a project.
    EXPECT_FALSE(RibbonEingabe(nullptr).hatProjekt);
}
