/*
 * Checks the rules behind the project pages without opening a window: which buttons, grid, table
 * and entry command belong to a page, and which controls a variant leaves open. The page tests
 * pass a page together with its two sub-pages to lookup functions and compare the answers with
 * tables. The later tests read from a real project document and check that filters and cursors
 * stay where they were. Rows for those reads go straight into the store. Settings are shared by
 * the whole process, so a test that changes one sets it back.
 */
#include "project/ProjektSeiten.h"

#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Numbers.h"
#include "platform/os/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Components and windows each keep their own sub-page, and a page looks at its own one alone. The
// defaults suit every page without sub-pages.
TSeitenLage Lage(int page, int bauteilSub = spAufbau, int fensterSub = spAufbau)
{
    return TSeitenLage{page, bauteilSub, fensterSub};
}

std::unique_ptr<TProjektDokument> NewDocument()
{
    auto doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
    // Creates the project row and the master data as the first entry of the variant list.
    // SetProjekt and the tests below need both.
    doc->NewProject();
    return doc;
}

// A row straight into the store: the test looks at reads only, not at the table rules.
void LoadRow(TMemTable& table, const QList<QPair<QString, QVariant>>& values)
{
    // Starts as one null value per field, so fields not named in the call stay null. The names
    // must exist in the table, because their index is used unchecked.
    QVector<QVariant> row(table.FieldCount());
    for (const auto& [name, value] : values)
        row[table.FieldIndex(name)] = value;
    table.Store().LoadRow(row);
}

void SetProjekt(TProjektDokument& doc, int modus, bool useISFP, bool useSimpleOeko)
{
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    // Field values can be set between Edit and Post, and they apply to the current row, so the
    // document must already have its project row.
    projekt.Edit();
    projekt.FieldByName(QStringLiteral("Modus")).SetAsInteger(modus);
    projekt.FieldByName(QStringLiteral("UseISFP")).SetAsBoolean(useISFP);
    projekt.FieldByName(QStringLiteral("UseSimpleOeko")).SetAsBoolean(useSimpleOeko);
    projekt.Post();
}

} // namespace

TEST(ProjektSeiten, PagesAndPanels)
{
    EXPECT_EQ(ProjektPageInfo(pgProjekt).sheet, QStringLiteral("TPProjekt"));
    EXPECT_EQ(ProjektPageInfo(pgOekonomie).caption, QStringLiteral("Ökonomie"));
    EXPECT_EQ(ProjektPageInfo(pgRoom).helpContext, 2632);
    EXPECT_EQ(ProjektPageInfo(pgBericht).helpContext, 1001);
    EXPECT_TRUE(ProjektPageInfo(pgBericht).buttonPanel.isEmpty());
    const QStringList& panels = ButtonPanelNames();
    // The checks below look up positions in this list, so a wrong size stops the test here.
    ASSERT_EQ(panels.size(), 15);
    EXPECT_TRUE(ProjektPageInfo(pgEnergieausweis).buttonPanel.isEmpty());
    // The report is the last page and, like the certificate, has no button panel. Every page
    // before it must name a panel from the list.
    for (int page = 0; page < pgBericht; ++page)
        if (page != pgEnergieausweis)
            EXPECT_TRUE(panels.contains(ProjektPageInfo(page).buttonPanel)) << page;
    // The components page has two panels, one per sub-page, and they must follow each other in the
    // list.
    EXPECT_EQ(panels.indexOf(QStringLiteral("pnlFlaechenBtns")), panels.indexOf(QStringLiteral("pnlAufbauBtns")) + 1);
    EXPECT_EQ(panels.last(), QStringLiteral("pnlLCABtns"));
    // The count itself is the first invalid page number, so both ends of the range are covered.
    EXPECT_ANY_THROW(ProjektPageInfo(ProjektPageCount));
    EXPECT_ANY_THROW(ProjektPageInfo(-1));
}

TEST(ProjektSeiten, RibbonButtonsFollowPageAndSubPage)
{
    // The pages (and sub-pages) on which each button is enabled; "A" build-ups, "F" areas.
    struct Case {
        const char* button;
        // The complete list for a button: on every page not named here it has to be disabled.
        QList<TSeitenLage> on;
    };
    const QList<Case> cases = {
        {"btnPrjEintragKopieren", {Lage(pgRoom), Lage(pgBeleuchtung), Lage(pgBauteile, spAufbau), Lage(pgBauteile, spFlaechen),
                                   Lage(pgFenster, 0, spAufbau), Lage(pgFenster, 0, spFlaechen), Lage(pgSoWS)}},
        {"btnPrjEintragZuordnen", {Lage(pgBeleuchtung), Lage(pgBauteile, spFlaechen)}},
        {"btnPrjEintragAusDatenbank", {Lage(pgWB), Lage(pgTechnik), Lage(pgFenster, 0, spAufbau)}},
        {"btnPrjEintragInDatenbank", {Lage(pgWB), Lage(pgTechnik), Lage(pgFenster, 0, spAufbau)}},
        {"btnPrjEintragKommentar", {Lage(pgBauteile, spAufbau), Lage(pgFenster, 0, spAufbau)}},
        {"btnPrjEintragListe", {Lage(pgWB), Lage(pgZonen), Lage(pgBauteile, spAufbau), Lage(pgBauteile, spFlaechen),
                                Lage(pgFenster, 0, spAufbau), Lage(pgFenster, 0, spFlaechen), Lage(pgRoom)}},
        {"btnPrjAssistent", {Lage(pgZonen), Lage(pgFenster, 0, spAufbau), Lage(pgFenster, 0, spFlaechen), Lage(pgTechnik),
                             Lage(pgBauteile, spFlaechen)}},
        {"btnPrjGeometrie", {Lage(pgZonen), Lage(pgRoom), Lage(pgTechnik)}},
        {"btnPrjCOP", {Lage(pgTechnik)}},
        {"btnPrjSolarSimulation", {Lage(pgTechnik)}},
        {"btnPrjLCAFW", {Lage(pgLCA)}},
        {"btnPrjLCANWG", {Lage(pgLCA)}},
        {"btnPrjDaten13370", {Lage(pgZonen)}},
        {"btnPrjDichtheitZone", {Lage(pgZonen)}},
        {"btnPrjBerichtVorschau", {Lage(pgBericht)}},
        {"btnPrjBerichtSave", {Lage(pgBericht)}},
    };
    // Compares the sub-page only on the two pages that have one. Elsewhere it must not influence a
    // button, so both settings count as the same place.
    auto same = [](const TSeitenLage& a, const TSeitenLage& b) {
        return a.page == b.page && (a.page != pgBauteile || a.bauteilSub == b.bauteilSub) &&
               (a.page != pgFenster || a.fensterSub == b.fensterSub);
    };
    QList<TSeitenLage> all;
    // Every page is tried with both sub-page settings, even where they mean nothing, to show that
    // they are ignored there.
    for (int page = 0; page < ProjektPageCount; ++page)
        for (int sub : {spAufbau, spFlaechen})
            all.append(Lage(page, sub, sub));
    for (const Case& c : cases) {
        for (const TSeitenLage& lage : all) {
            bool expected = false;
            for (const TSeitenLage& on : c.on)
                expected = expected || same(lage, on);
            const QMap<QString, bool> buttons = SeitenButtons(lage, prjNWG);
            const QString name = QString::fromLatin1(c.button);
            // Looking up an unknown name in the map gives false, which would pass as a disabled
            // button. The name has to be present before its value means anything.
            ASSERT_TRUE(buttons.contains(name)) << c.button;
            EXPECT_EQ(buttons.value(name), expected) << c.button << " page " << lage.page << " sub " << lage.bauteilSub;
        }
    }
    // The full set of buttons on every page: the nine report buttons included.
    EXPECT_EQ(SeitenButtons(Lage(pgProjekt), prjNWG).size(), 23);
    // Of the two life-cycle buttons one is tied to non-residential projects, while the other stays
    // available for both kinds.
    EXPECT_FALSE(SeitenButtons(Lage(pgLCA), prjWG).value(QStringLiteral("btnPrjLCANWG")));
    EXPECT_TRUE(SeitenButtons(Lage(pgLCA), prjWG).value(QStringLiteral("btnPrjLCAFW")));
}

TEST(ProjektSeiten, GridAndNavigatorTableOfPage)
{
    // The expected tables are addresses inside this set, so the lookup has to return the very
    // table and not one with the same content.
    TPrjTables2 set(prjNWG);
    struct Case {
        TSeitenLage lage;
        const char* grid;
        TMemTable* table;
    };
    // The two window rows give the component sub-page the opposite value, so reading the wrong one
    // would pick the wrong table. Several pages have a table for the navigator but no entry grid,
    // for example the zones.
    const Case cases[] = {
        {Lage(pgProjekt), "", nullptr},
        {Lage(pgGrundlagen), "", nullptr},
        {Lage(pgGebaeude), "", nullptr},
        {Lage(pgZonen), "", &set.ZonenTabelle},
        {Lage(pgRoom), "GridRoomDBTableView", &set.RoomTabelle},
        {Lage(pgBeleuchtung), "", &set.BeleuchtungTabelle},
        {Lage(pgBauteile, spAufbau), "GridAufbauDBTableView", &set.AufbauTabelle},
        {Lage(pgBauteile, spFlaechen), "gridFlaechenDBTableView", &set.FlaechenTabelle},
        {Lage(pgFenster, spFlaechen, spAufbau), "GridFAufbauDBTableView", &set.FAufbauTabelle},
        {Lage(pgFenster, spAufbau, spFlaechen), "GridFensterDBTableView", &set.FensterTabelle},
        {Lage(pgTechnik), "", &set.EnergieTabelle},
        {Lage(pgWB), "GridWBDBTableView", &set.WbrueckenTabelle},
        {Lage(pgOekonomie), "", nullptr},
        {Lage(pgSoWS), "GridRaumDBTableView", &set.RaumTabelle},
        {Lage(pgLCA), "", &set.QNGPositions},
        {Lage(pgBericht), "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lage.page);
        EXPECT_EQ(ActiveDatasetOf(c.lage, &set), c.table);
        // Without a set of tables every page answers null instead of reaching into it.
        EXPECT_EQ(ActiveDatasetOf(c.lage, nullptr), nullptr);
        const TGridBinding grid = GridOfPage(c.lage);
        EXPECT_EQ(grid.grid, QString::fromLatin1(c.grid));
        if (!grid.grid.isEmpty()) {
            // The grid's data source edits the same table the navigator gets.
            EXPECT_EQ(set.TableByTag(grid.tag), c.table);
            EXPECT_TRUE(EntryGrids().contains(grid));
        } else {
            // A page without a grid must return the default binding as a whole, with no leftover
            // tag or data source.
            EXPECT_EQ(grid, TGridBinding{});
        }
    }
    // The same number as the rows with a grid in the table above, so no grid is listed without a
    // page.
    EXPECT_EQ(EntryGrids().size(), 7);
    EXPECT_EQ(GridOfPage(Lage(pgWB)).dataSource, QStringLiteral("WBrueckenDataSource"));
}

TEST(ProjektSeiten, EntryCommandsByPage)
{
    struct Case {
        TNavigatorOp op;
        TSeitenLage lage;
        TNavigatorAction action;
    };
    // Short names for the four places with a sub-page: b for components and f for windows, A for
    // build-ups and F for areas.
    const TSeitenLage bA = Lage(pgBauteile, spAufbau), bF = Lage(pgBauteile, spFlaechen);
    const TSeitenLage fA = Lage(pgFenster, 0, spAufbau), fF = Lage(pgFenster, 0, spFlaechen);
    // One command means different things depending on the page, and naNone where it has no meaning
    // there. Having a grid is not what decides about printing: the zones print without an entry
    // grid, and pgSoWS does not print although it has one.
    const Case cases[] = {
        {navAssistent, Lage(pgZonen), naGeometryAssistant},
        {navAssistent, bF, naGeometryAssistant},
        {navAssistent, fA, naFAufbauAssistant},
        {navAssistent, fF, naFensterAssistant},
        {navAssistent, Lage(pgTechnik), naSystemsAssistant},
        {navAssistent, Lage(pgRoom), naNone},
        {navCopyEntry, Lage(pgRoom), naCopyEntries},
        {navCopyEntry, Lage(pgZonen), naNone},
        {navEntryFromDB, fA, naFAufbauFromCatalogue},
        {navEntryFromDB, fF, naNone},
        {navEntryFromDB, Lage(pgTechnik), naGeneratorFromCatalogue},
        {navEntryFromDB, Lage(pgWB), naWBFromCatalogue},
        {navEntryToDB, fA, naFAufbauToCatalogue},
        {navEntryToDB, Lage(pgTechnik), naGeneratorToCatalogue},
        {navEntryToDB, Lage(pgWB), naWBToCatalogue},
        {navEntryToDB, bA, naNone},
        {navGeometrie, Lage(pgZonen), naZoneGeometry},
        {navGeometrie, Lage(pgRoom), naRoomSketch},
        {navGeometrie, Lage(pgTechnik), naCircuitGeometry},
        {navGeometrie, Lage(pgBeleuchtung), naNone},
        {navPrintGrid, Lage(pgZonen), naPrintGrid},
        {navPrintGrid, Lage(pgRoom), naPrintGrid},
        {navPrintGrid, bA, naPrintGrid},
        {navPrintGrid, fF, naPrintGrid},
        {navPrintGrid, Lage(pgWB), naPrintGrid},
        {navPrintGrid, Lage(pgSoWS), naNone},
        {navZuordnung, Lage(pgBeleuchtung), naLightingAssignment},
        {navZuordnung, bF, naWindowAssignment},
        {navZuordnung, bA, naNone},
        {navDescription, fA, naFAufbauDescription},
        {navDescription, bA, naAufbauDescription},
        {navDescription, fF, naNone},
        {navDescription, bF, naNone},
        {navDescription, Lage(pgBericht), naNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NavigatorAction(c.op, c.lage), c.action) << "op " << c.op << " page " << c.lage.page;

    // The kinds 1 to 7 belong to the seven places where the copy button is enabled in the ribbon
    // test. 0 means that there is nothing to copy.
    const QList<QPair<TSeitenLage, int>> kinds = {
        {bF, 1}, {bA, 5}, {fF, 2}, {fA, 7}, {Lage(pgBeleuchtung), 4}, {Lage(pgSoWS), 3}, {Lage(pgRoom), 6},
        {Lage(pgZonen), 0}, {Lage(pgWB), 0}, {Lage(pgBericht), 0},
    };
    for (const auto& [lage, kind] : kinds)
        EXPECT_EQ(NavigatorCopyKind(lage), kind) << lage.page;
}

TEST(ProjektSeiten, MasterDataAndVariantControls)
{
    struct Case {
        const char* what;
        int variant, entries;
        bool copyBT;
        int modus;
        bool iSFP, simpleOeko;
        // The expected answers that depend on more than the variant number. The controls that
        // follow from the number alone are checked in the loop.
        bool wla, copy, multi, oekoStamm, oekoKorr;
    };
    // Copying is open in the master data while they are the only entry, and everywhere once the
    // setting allows it. Multiple selection is blocked in the master data as soon as variants
    // exist, whatever the setting says. The efficiency field needs the funding mode and the iSFP
    // together. That pair also closes both groups of economic inputs in the master data, while the
    // simplified method closes one and leaves the corrections open.
    const Case cases[] = {
        {"Stammdaten ohne Varianten", 0, 1, false, modeGEG, false, false, false, true, true, true, true},
        {"Stammdaten mit Varianten", 0, 3, false, modeGEG, false, false, false, false, false, true, true},
        {"Stammdaten mit Varianten, Kopieren erlaubt", 0, 3, true, modeGEG, false, false, false, true, false, true, true},
        {"Variante", 2, 3, false, modeGEG, false, false, false, false, true, false, false},
        {"Variante, KfW mit iSFP", 2, 3, false, modeKfW, true, false, true, false, true, false, false},
        {"Variante, KfW ohne iSFP", 2, 3, true, modeKfW, false, false, false, true, true, false, false},
        {"Variante, iSFP ohne KfW", 2, 3, false, modeGEG, true, false, false, false, true, false, false},
        {"Stammdaten, KfW mit iSFP", 0, 1, false, modeKfW, true, false, false, true, true, false, false},
        {"Stammdaten, vereinfachte Wirtschaftlichkeit", 0, 1, false, modeGEG, false, true, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TVariantControlsEingabe in;
        in.aktiveVariante = c.variant;
        in.varianten = c.entries;
        in.copyBT = c.copyBT;
        in.modus = c.modus;
        in.useISFP = c.iSFP;
        in.useSimpleOeko = c.simpleOeko;
        const TVariantControls v = VariantControls(in);
        // Variant 0 is the master data. These controls split into two groups that are always
        // opposite: one for the master data, one for a variant.
        const bool stamm = c.variant == 0;
        EXPECT_EQ(v.stammdaten, stamm);
        EXPECT_EQ(v.diffKlimaEnabled, stamm);
        EXPECT_EQ(v.masterOnlyEnabled, stamm);
        EXPECT_EQ(v.variPanelsVisible, !stamm);
        EXPECT_EQ(v.varKurzTextEnabled, !stamm);
        EXPECT_EQ(v.referenzEnabled, !stamm);
        EXPECT_EQ(v.oekoVarianteEnabled, !stamm);
        EXPECT_EQ(v.wlaEffizienzVisible, c.wla);
        EXPECT_EQ(v.copyButtonsEnabled, c.copy);
        EXPECT_EQ(v.multiSelect, c.multi);
        EXPECT_EQ(v.oekoStammdatenEnabled, c.oekoStamm);
        EXPECT_EQ(v.oekoKorrekturEnabled, c.oekoKorr);
        EXPECT_TRUE(v.gebaeudeHinweis.contains(stamm ? QStringLiteral("gelten für die Stammdaten")
                                                     : QStringLiteral("gelten für diese Variante")));
    }
    EXPECT_EQ(VariantPanelNames().size(), 10);
    EXPECT_EQ(CopyButtonNames().size(), 7);
    EXPECT_EQ(OekoKorrekturNames().size(), 6);
}

TEST(ProjektSeiten, VariantControlsInputFromDocument)
{
    auto doc = NewDocument();
    // The setting is read once by the next call and reset directly afterwards. The second read
    // below expects it to be off again.
    Settings().SetValue(eixCopyBT, true);
    TVariantControlsEingabe in = VariantControlsEingabe(*doc);
    Settings().SetValue(eixCopyBT, false);
    EXPECT_EQ(in.aktiveVariante, 0);
    EXPECT_EQ(in.varianten, 1);
    EXPECT_TRUE(in.copyBT);
    EXPECT_EQ(in.modus, modeGEG);
    EXPECT_FALSE(in.useISFP);

    SetProjekt(*doc, modeKfW, true, true);
    // The list already holds the master data, so this makes two entries and the new one has index
    // 1.
    doc->VariantenListe << QStringLiteral("Sanierung");
    doc->AktiveVariante = 1;
    in = VariantControlsEingabe(*doc);
    EXPECT_EQ(in.aktiveVariante, 1);
    EXPECT_EQ(in.varianten, 2);
    EXPECT_FALSE(in.copyBT);
    EXPECT_EQ(in.modus, modeKfW);
    EXPECT_TRUE(in.useISFP);
    EXPECT_TRUE(in.useSimpleOeko);

    // A project without its project row answers the defaults.
    doc->PTabellen->ProjektTabelle.EmptyTable();
    in = VariantControlsEingabe(*doc);
    // The mode was KfW and both flags were set a moment ago, so these values can only come from
    // the defaults and not from a row read earlier.
    EXPECT_EQ(in.modus, modeGEG);
    EXPECT_FALSE(in.useISFP);
    EXPECT_FALSE(in.useSimpleOeko);
}

TEST(ProjektSeiten, SharedHandlers)
{
    for (QChar c : QStringLiteral("%\\"))
        EXPECT_TRUE(DiscardedChar(c)) << int(c.unicode());
    // The ampersand and the slash are kept: just the percent sign and the backslash are discarded.
    for (QChar c : QStringLiteral("a0&/ "))
        EXPECT_FALSE(DiscardedChar(c)) << int(c.unicode());

    // Besides the digits the control codes 8, 9 and 13 pass, and so do the four characters with
    // the codes 37 to 40. The closing bracket with code 41 is already refused below.
    for (QChar c : QStringLiteral("\b\t\r%&'(0123456789"))
        EXPECT_TRUE(PLZCharAccepted(c)) << int(c.unicode());
    // The last character is a digit by Unicode rules, so a general digit test would let it in.
    // Just 0 to 9 may pass. The line feed is refused although the carriage return is accepted.
    for (QChar c : QStringLiteral("aZ )-/.,\\\n") + QChar(0x0663))  // an Arabic-Indic three too
        EXPECT_FALSE(PLZCharAccepted(c)) << int(c.unicode());

    EXPECT_TRUE(SplitterSizeAccepted(441));
    // The default is one exact size and not a minimum or maximum, so its direct neighbours fail as
    // well.
    for (int size : {0, 440, 442, -441})
        EXPECT_FALSE(SplitterSizeAccepted(size)) << size;
    // The second argument replaces the default of 441.
    EXPECT_TRUE(SplitterSizeAccepted(300, 300));

    // The first entry, the master data, gives way to "(keine)", and the variants follow in their
    // order. An empty list still offers that one choice.
    EXPECT_EQ(TippItems({QStringLiteral("Stammdaten"), QStringLiteral("V1"), QStringLiteral("V2")}),
              (QStringList{QStringLiteral("(keine)"), QStringLiteral("V1"), QStringLiteral("V2")}));
    EXPECT_EQ(TippItems({}), QStringList{QStringLiteral("(keine)")});

    EXPECT_FALSE(BackupOnPageChange(QStringLiteral("keine Sicherung")));
    // Runs over the choices the setting really offers, leaving out the first, so a choice added
    // later is covered too.
    for (const QString& choice : Settings().Row(eixBackup).choices.mid(1))
        EXPECT_TRUE(BackupOnPageChange(choice)) << choice.toStdString();

    // True lifts the lower limit altogether, false asks for at least 950 by 590.
    EXPECT_EQ(ProjektMinSize(true).width, 0);
    EXPECT_EQ(ProjektMinSize(true).height, 0);
    EXPECT_EQ(ProjektMinSize(false).width, 950);
    EXPECT_EQ(ProjektMinSize(false).height, 590);
}

TEST(ProjektSeiten, BerichtDefaultSelection)
{
    EXPECT_EQ(BerichtVorgabeDatei(0), AppPaths().ResPath + QStringLiteral("bervor3.sel"));
    EXPECT_EQ(BerichtVorgabeDatei(4), AppPaths().ResPath + QStringLiteral("bervor2.sel"));
    // The building kind changes the file for 0 but not for 4, where both kinds share one.
    EXPECT_EQ(BerichtVorgabeDatei(0, prjWG), AppPaths().ResPath + QStringLiteral("bervor5.sel"));
    EXPECT_EQ(BerichtVorgabeDatei(4, prjWG), AppPaths().ResPath + QStringLiteral("bervor2.sel"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bervor3.sel"));
    {
        // The inner block closes the file, so its content is on disk before the document checks
        // for it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    auto doc = NewDocument();
    TMemTable& bericht = doc->PTabellen->BerichtTabelle;
    // The default selection is loaded when the file exists and the active variant has no report
    // rows yet. A path to a directory does not count as a file.
    EXPECT_TRUE(LoadsBerichtVorgabe(*doc, file));
    EXPECT_FALSE(LoadsBerichtVorgabe(*doc, dir.filePath(QStringLiteral("fehlt.sel"))));
    EXPECT_FALSE(LoadsBerichtVorgabe(*doc, dir.path()));

    // Rows of another variant do not count; the table's filter and cursor stay as they are.
    LoadRow(bericht, {{QStringLiteral("ID"), 1}, {QStringLiteral("VarFilter"), 2}, {QStringLiteral("SortOrder"), 1}});
    LoadRow(bericht, {{QStringLiteral("ID"), 2}, {QStringLiteral("VarFilter"), 2}, {QStringLiteral("SortOrder"), 2}});
    const QString filter = bericht.FilterText();
    // The table's own filter hides the rows of variant 2 from the active variant 0. The table
    // looks empty although the store now has two rows.
    EXPECT_TRUE(bericht.IsEmpty());
    EXPECT_TRUE(LoadsBerichtVorgabe(*doc, file));
    EXPECT_EQ(bericht.FilterText(), filter);
    EXPECT_TRUE(bericht.Filtered());
    EXPECT_TRUE(bericht.IsEmpty());

    doc->AktiveVariante = 2;
    bericht.SetFilterText(QStringLiteral("VarFilter=2"));
    // The cursor is moved off the first row on purpose: a check that walked through the table and
    // failed to restore its place would show up below.
    bericht.Last();
    const TRowId cursor = bericht.CurrentRowId();
    // The rows now belong to the active variant, so its selection must not be replaced by the
    // default one.
    EXPECT_FALSE(LoadsBerichtVorgabe(*doc, file));
    EXPECT_EQ(bericht.CurrentRowId(), cursor);
    EXPECT_EQ(bericht.FilterText(), QStringLiteral("VarFilter=2"));
}

TEST(ProjektSeiten, WindowAreaColumn)
{
    // The expected texts use a decimal comma. The guard sets it for this test and puts the
    // previous separator back at the end.
    TDecimalSeparatorScope comma(QLatin1Char(','));
    auto doc = NewDocument();
    TPrjTables2& set = *doc->PrjTabellen[0];
    // Type 2 makes the build-up supply the area, and 2.346 is shown rounded as 2,35. The second
    // build-up has type 0, so its 9.0 must never appear and the window's own 1.5 is used instead.
    LoadRow(set.FAufbauTabelle, {{QStringLiteral("ID"), 10}, {QStringLiteral("Flaeche"), 2.346},
                                 {QStringLiteral("CalcFlaechenType"), 2}});
    LoadRow(set.FAufbauTabelle, {{QStringLiteral("ID"), 11}, {QStringLiteral("Flaeche"), 9.0},
                                 {QStringLiteral("CalcFlaechenType"), 0}});
    struct Case {
        const char* what;
        bool standardUw;
        QVariant aufbau;
        QVariant flaeche;
        const char* text;
    };
    // With the standard U value the build-up is looked up first, and if it cannot be found the
    // text stays empty, even though the window has an area of its own. With its own data the
    // window does not ask the build-up at all: 3,25 is shown although build-up 10 would give 2,35.
    const Case cases[] = {
        {"Standard-Uw, Fläche aus dem Aufbau", true, 10, 1.5, "2,35"},
        {"Standard-Uw, Aufbau ohne Flächentyp 2", true, 11, 1.5, "1,50"},
        {"Standard-Uw, Aufbau fehlt", true, 99, 1.5, ""},
        {"Standard-Uw ohne Aufbau", true, QVariant(), 1.5, ""},
        {"eigene Daten", false, 10, 3.25, "3,25"},
        {"eigene Daten ohne Fläche", false, 10, QVariant(), ""},
    };
    TMemTable& fenster = set.FensterTabelle;
    // The build-ups were loaded into the other table and are found through this one. It has its
    // own cursor, so a lookup need not move the table the user sees.
    TMemTable& calc = set.CalcFAufbauTabelle;
    set.FAufbauTabelle.First();
    const TRowId aufbauCursor = set.FAufbauTabelle.CurrentRowId();
    const TRowId calcCursor = calc.CurrentRowId();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fenster.EmptyTable();
        LoadRow(fenster, {{QStringLiteral("ID"), 20}, {QStringLiteral("UseStandardUw"), c.standardUw},
                          {QStringLiteral("AufbauID"), c.aufbau}, {QStringLiteral("Flaeche"), c.flaeche}});
        // The text is taken from the current row. Loading into the store does not move the cursor,
        // so the new row is made current first.
        fenster.First();
        EXPECT_EQ(FensterFlaecheText(fenster, calc), QString::fromUtf8(c.text));
    }
    // The column is computed while a grid is drawn, so neither table may have moved after all
    // these lookups.
    EXPECT_EQ(set.FAufbauTabelle.CurrentRowId(), aufbauCursor);
    EXPECT_EQ(calc.CurrentRowId(), calcCursor);

    fenster.EmptyTable();
    // With no current window the answer is an empty text and not 0,00.
    EXPECT_EQ(FensterFlaecheText(fenster, calc), QString());
}
