// The option choices of the basics page: reading and writing the options record, the rules
// that keep boxes together or apart, what a changed choice does to the project row, the
// controls of the calculation mode and the help contexts of the building kind.

#include "platform/db/MemTable.h"
#include "project/OptionsPage.h"
#include "project/ProjectKind.h"
#include "project/ProjektSeiten.h"

#include <gtest/gtest.h>

namespace {

// Works on copies and returns the options, so anything written into the project row is lost. A
// test that needs the row calls ReadOptionen directly.
TOptions Read(const TOptionsPage& page, TOptionsProjekt prj = {}, TOptions o = {})
{
    ReadOptionen(page, prj, o);
    return o;
}

}  // namespace

TEST(OptionsPage, ReadingThePageFillsTheProofFlags)
{
    TOptionsPage page;
    page.modus = mbFree;
    page.free2018 = page.free2025 = true;
    // With both law boxes set the newer one decides, giving 1.
    EXPECT_EQ(Read(page).FreeVersion, 1);

    // A new-building funding proof without a life-cycle level keeps no assessment.
    page = {};
    page.modus = mbBEGNeubau;
    // The last member of the project row makes the difference between these two calls: 0 sets the
    // flag and 3 leaves it off, with the same page.
    EXPECT_TRUE(Read(page, {false, 6, false, 0}).QNG_LCA);
    EXPECT_FALSE(Read(page, {false, 6, false, 3}).QNG_LCA);

    page = {};
    page.modus = mbGEGUmbau;
    page.heizungNeu = true;
    // Set although the mode does not use it, to show that a box left over from another mode does
    // not leak into the options.
    page.existingBedarf = true;  // only counts for the certificate of an existing building
    const TOptions umbau = Read(page);
    EXPECT_TRUE(umbau.Aenderung);
    EXPECT_TRUE(umbau.HeizungNeu);
    EXPECT_FALSE(umbau.EAWBedarf);
    EXPECT_FALSE(umbau.Anbau);

    // The simplified method belongs to non-residential projects only.
    page = {};
    page.modus = mbGEGExisting;
    page.nwgVereinfacht = true;
    // The box is ticked in both calls, so the building kind in the first member alone decides.
    EXPECT_FALSE(Read(page, {false}).NWGVereinfacht);
    EXPECT_TRUE(Read(page, {true}).NWGVereinfacht);

    TOptionsProjekt prj;
    page = {};
    page.modus = mbISFP;
    TOptions o;
    // The project row is written too: this mode is stored as a flag there and not in the options,
    // and it also marks the project as an alteration.
    ReadOptionen(page, prj, o);
    EXPECT_TRUE(prj.useISFP);
    EXPECT_TRUE(o.Aenderung);
}

TEST(OptionsPage, WrittenOptionsReadBackUnchanged)
{
    // The stored mode number does not identify a button by itself, as 1 and 6 each belong to
    // several. The options and the project row decide which one is shown.
    struct TCase {
        const char* name;
        int modus;
        TOptions options;
        bool useISFP;
        bool nwg;
        TModusButton shown;
    };
    TOptions geg24;
    geg24.GEGMode = 5;
    TOptions umbau = geg24;
    umbau.Aenderung = true;
    umbau.HeizungNeu = true;
    TOptions anbau;
    anbau.Anbau = true;
    TOptions bestand;
    bestand.Aenderung = true;
    bestand.EAWVerbrauch = true;
    TOptions free;
    free.FreeVersion = 1;
    TOptions sanierung;
    sanierung.Aenderung = true;
    sanierung.KfW_EE = true;
    TOptions isfp;
    isfp.Aenderung = true;
    // Stored mode 6 shows the renovation plan for a residential building but plain renovation for
    // a non-residential one, even with the flag set. Mode 1 splits into new building, alteration
    // and extension by the two flags in the options.
    const TCase cases[] = {
        {"Neubau GEG 2024", 1, geg24, false, false, mbGEGNeubau},
        {"Umbau", 1, umbau, false, false, mbGEGUmbau},
        {"Anbau", 1, anbau, false, false, mbGEGAnbau},
        {"Bestand", 4, bestand, false, false, mbGEGExisting},
        {"Bauteil", 5, {}, false, false, mbGEGBauteil},
        {"frei 2025", 3, free, false, false, mbFree},
        {"iSFP", 6, isfp, true, false, mbISFP},
        {"iSFP im Nichtwohngebäude", 6, sanierung, true, true, mbBEGSanierung},
        {"Sanierung", 6, sanierung, false, false, mbBEGSanierung},
        {"Einzelmaßnahmen", 7, {}, false, false, mbBEGEinzel},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TOptionsProjekt prj{c.nwg, c.modus, c.useISFP, 0};
        const TOptionsPage page = WriteOptionen(c.options, prj);
        EXPECT_EQ(page.modus, c.shown);
        // The button must lead back to the mode it was chosen for, otherwise opening and saving
        // the page would change the project.
        EXPECT_EQ(ModusOf(page.modus), c.modus);
        // Reading starts from the stored values, as on the real page. The comparison therefore
        // finds fields that the round trip alters.
        TOptionsProjekt back = prj;
        TOptions o = c.options;
        ReadOptionen(page, back, o);
        EXPECT_EQ(o.GEGMode, c.options.GEGMode);
        EXPECT_EQ(o.Aenderung, c.options.Aenderung);
        EXPECT_EQ(o.HeizungNeu, c.options.HeizungNeu);
        EXPECT_EQ(o.Anbau, c.options.Anbau);
        EXPECT_EQ(o.EAWVerbrauch, c.options.EAWVerbrauch);
        EXPECT_EQ(o.FreeVersion, c.options.FreeVersion);
        EXPECT_EQ(o.KfW_EE, c.options.KfW_EE);
        // The flag survives only where the plan is really shown, so the non-residential case comes
        // back with it cleared.
        EXPECT_EQ(back.useISFP, c.shown == mbISFP);
    }
}

TEST(OptionsPage, DependentBoxesStayTogetherOrApart)
{
    struct TCase {
        const char* name;
        TOptionsPage page;
        // The box the user has just touched. It keeps its state, and its partner is adjusted to
        // it.
        TOptionBox changed;
        TOptionsPage expected;
    };
    // Sets the boxes that depend on each other, in the order demand, consumption, sustainability,
    // renewables, 2018, 2025. The rest keeps its defaults so that whole pages can be compared.
    auto pg = [](TModusButton m, bool a, bool b, bool lca, bool ee, bool f18, bool f25) {
        TOptionsPage p;
        p.modus = m;
        p.existingBedarf = a;
        p.existingVerbrauch = b;
        p.sanierungLCA = lca;
        p.sanierungEE = ee;
        p.free2018 = f18;
        p.free2025 = f25;
        return p;
    };
    // Each page is given as it looks right after the click, before the rules run. Clearing the
    // demand box leaves both certificate kinds off, so consumption is switched on, since one of
    // them has to stay chosen. The other pairs exclude each other, so both are on and the
    // untouched one goes off. In another mode the empty pair is left alone.
    const TCase cases[] = {
        {"Bedarf abgewählt", pg(mbGEGExisting, false, false, false, false, false, false), obExistingBedarf,
         pg(mbGEGExisting, false, true, false, false, false, false)},
        {"Verbrauch abgewählt", pg(mbGEGExisting, false, false, false, false, false, false), obExistingVerbrauch,
         pg(mbGEGExisting, true, false, false, false, false, false)},
        {"NH verdrängt EE", pg(mbBEGSanierung, false, false, true, true, false, false), obSanierungLCA,
         pg(mbBEGSanierung, false, false, true, false, false, false)},
        {"EE verdrängt NH", pg(mbBEGSanierung, false, false, true, true, false, false), obSanierungEE,
         pg(mbBEGSanierung, false, false, false, true, false, false)},
        {"2018 verdrängt 2025", pg(mbFree, false, false, false, false, true, true), obFree2018,
         pg(mbFree, false, false, false, false, true, false)},
        {"2025 verdrängt 2018", pg(mbFree, false, false, false, false, true, true), obFree2025,
         pg(mbFree, false, false, false, false, false, true)},
        {"anderer Modus lässt Ausweisart leer", pg(mbGEGNeubau, false, false, false, false, false, false), obNone,
         pg(mbGEGNeubau, false, false, false, false, false, false)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TOptionsPage page = c.page;
        // The page is corrected in place, while the returned control states are of no interest
        // here.
        ConfigDependentStates(page, c.changed, prjWG, 0, false);
        EXPECT_EQ(page, c.expected);
    }
}

TEST(OptionsPage, DependentStatesFollowLawModeAndKind)
{
    TOptionsPage page;
    page.modus = mbGEGUmbau;
    page.law = 5;
    // A residential alteration under law 5 offers the choice of a new heating. The variations
    // below each take away one of the conditions.
    TConfigStates s = ConfigDependentStates(page, obNone, prjWG, 0, false);
    EXPECT_TRUE(s.heizungNeu);
    EXPECT_EQ(s.eePage, 1);
    EXPECT_TRUE(s.regEnergySheet);
    EXPECT_EQ(s.modeCaptions.value(0), QStringLiteral("GEG-Nachweis/Energieausweis für einen Neubau nach §10 GEG"));
    EXPECT_FALSE(s.zoneAirVolume);

    page.law = 6;
    s = ConfigDependentStates(page, obNone, prjNWG, 0, true);
    EXPECT_FALSE(s.heizungNeu);
    EXPECT_FALSE(s.regEnergySheet);
    EXPECT_EQ(s.eePage, 0);
    // Asserted, not just expected, because the next line reads the fifth caption.
    ASSERT_EQ(s.modeCaptions.size(), 5);
    // The captions follow the chosen law: the same list speaks of the GEG under law 5 and of the
    // GModG under law 6.
    EXPECT_EQ(s.modeCaptions[4], QStringLiteral("GModG-Nachweis für einen Anbau/Erweiterung nach §39 GModG"));
    EXPECT_TRUE(s.zoneAirVolume);
    EXPECT_FALSE(s.enevSimplified);
    page.nwgVereinfacht = true;
    // The simplified method needs the box as well as the building kind. The call just before had
    // the kind but not the box.
    EXPECT_TRUE(ConfigDependentStates(page, obNone, prjNWG, 0, true).enevSimplified);

    page.modus = mbGEGNeubau;
    page.law = 5;
    // Same law and kind as in the first call, but a new building has no heating exchange to
    // choose.
    EXPECT_FALSE(ConfigDependentStates(page, obNone, prjWG, 0, false).heizungNeu);
    // The fourth argument opens the air volume of the zones for a residential building too, where
    // 0 left it closed.
    EXPECT_TRUE(ConfigDependentStates(page, obNone, prjWG, 1, false).zoneAirVolume);
}

TEST(OptionsPage, AChangedChoiceIsTheStoredModeOrLawNoLongerShown)
{
    struct TCase {
        // The values stored in the project, against which the page's mode and law are compared.
        int oldModus, oldGEG;
        TModusButton modus;
        int law;
        bool changed;
    };
    // Comparing mode numbers is not enough. An extension is stored as mode 1 like a new building
    // and still counts as a change, and so does the renovation plan against plain renovation under
    // mode 6. An alteration in place of a new building does not.
    const TCase cases[] = {
        {1, 5, mbGEGNeubau, 5, false}, {1, 5, mbGEGUmbau, 5, false}, {1, 5, mbGEGAnbau, 5, true},
        {1, 5, mbGEGNeubau, 6, true},  {4, 5, mbGEGExisting, 5, false}, {4, 5, mbGEGNeubau, 5, true},
        {6, 6, mbBEGSanierung, 6, false}, {6, 6, mbISFP, 6, true},    {3, 6, mbFree, 6, false},
        {7, 6, mbBEGEinzel, 6, false}, {5, 6, mbBEGEinzel, 6, true},
        // The former law versions count as shown whatever the page says.
        {1, 2, mbGEGNeubau, 6, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oldModus << "/" << c.oldGEG << " -> " << c.modus << "/" << c.law);
        TOptionsPage page;
        page.modus = c.modus;
        page.law = c.law;
        EXPECT_EQ(ConfigChoiceChanged(c.oldModus, c.oldGEG, page), c.changed);
    }
}

TEST(OptionsPage, ChoosingAModeSetsTheReasonsOfTheProofAndTheCertificate)
{
    // An existing building after a new one: reason 3, certificate reason raised from 0 to 3.
    TModusFelder f = ApplyModusChoice(mbGEGExisting, {1, 1, 0});
    EXPECT_EQ(f, (TModusFelder{4, 3, 3}));
    // Back to a new building: reason 1, the certificate reason 3 cleared.
    f = ApplyModusChoice(mbGEGNeubau, f);
    EXPECT_EQ(f, (TModusFelder{1, 1, 0}));
    // An alteration sets reason 2 and clears a certificate reason of 4.
    EXPECT_EQ(ApplyModusChoice(mbGEGUmbau, {1, 1, 4}), (TModusFelder{1, 2, 0}));
    // A higher reason stays.
    EXPECT_EQ(ApplyModusChoice(mbGEGExisting, {1, 5, 6}), (TModusFelder{4, 5, 6}));
    // Reason 3 belongs to the existing building and falls back to 1, but a certificate reason of 5
    // is not tied to it and stays.
    EXPECT_EQ(ApplyModusChoice(mbGEGNeubau, {4, 3, 5}), (TModusFelder{1, 1, 5}));
    // Single measures change the mode and leave both reasons as they were.
    EXPECT_EQ(ApplyModusChoice(mbBEGEinzel, {1, 1, 3}), (TModusFelder{7, 1, 3}));
}

TEST(ProjectKind, ModeControlsOverModesAndKinds)
{
    struct TCase {
        int modus;
        TPrjMode kind;
        // An empty optional means that the mode gives no answer for this control, which is
        // different from switching it off.
        std::optional<bool> certificateSheet, dataCollection, componentProof, lampMaintenance, hotWater;
        const char* filter;
    };
    // The component proof is on for modes 5 and 7, and only there is a filter set. It splits the
    // list by building kind: IDs below 100 for residential, above 100 for non-residential.
    const TCase cases[] = {
        {1, prjWG, true, false, false, false, false, ""},
        {1, prjNWG, true, false, false, false, true, ""},
        {6, prjNWG, false, false, false, false, true, ""},
        {3, prjWG, false, false, false, true, std::nullopt, ""},
        {4, prjNWG, true, true, false, false, true, ""},
        {5, prjWG, false, false, true, std::nullopt, std::nullopt, "ID < 100"},
        {7, prjNWG, false, false, true, std::nullopt, std::nullopt, "ID > 100"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "Modus " << c.modus << " Art " << c.kind);
        TModeInput in;
        in.modus = c.modus;
        in.kind = c.kind;
        const TModeControlStates s = ModeControlStates(in);
        EXPECT_EQ(s.certificateSheet, c.certificateSheet);
        EXPECT_EQ(s.dataCollection, c.dataCollection);
        EXPECT_EQ(s.componentProof, c.componentProof);
        EXPECT_EQ(s.lampMaintenance, c.lampMaintenance);
        EXPECT_EQ(s.hotWaterSheet, c.hotWater);
        EXPECT_EQ(s.componentProofFilter, QString::fromUtf8(c.filter));
    }
    // One input is changed step by step from here on, so each check also carries the flags set
    // before it.
    TModeInput in;
    in.modus = 5;
    // The kind was not set, so the filter shows that the default is a residential building. The
    // second filter narrows the first by the type.
    EXPECT_EQ(ModeControlStates(in).componentProofFilterTyp7, QStringLiteral("ID < 100 and Typ = 7"));
    EXPECT_EQ(ModeControlStates(in).componentProofLabel, QStringLiteral("Angaben zum Bauteilnachweis GEG Anlage 7"));
    // The data collection of an alteration, its button unless the simplified collection is chosen.
    in.modus = 1;
    in.aenderung = true;
    in.denaMode = QStringLiteral("1");
    // Compared as an optional: no answer at all would also fail here, not just false.
    EXPECT_EQ(ModeControlStates(in).dataCollectionButton, true);
    in.denaMode = QStringLiteral("2");
    EXPECT_EQ(ModeControlStates(in).dataCollectionButton, false);
    in.qngLCA = true;
    EXPECT_EQ(ModeControlStates(in).lcaPage, true);
    in.modus = 4;
    in.kind = prjNWG;
    in.nwgVereinfacht = true;
    // A non-residential existing building shows the hot-water sheet in the table above. The
    // simplified method takes it away.
    EXPECT_EQ(ModeControlStates(in).hotWaterSheet, false);
    in.modus = 2;
    // For mode 2 no control gets an answer, although the input still has several options switched
    // on.
    EXPECT_EQ(ModeControlStates(in), TModeControlStates{});
}

TEST(ProjectKind, HelpContextsFollowTheKind)
{
    // The contexts of the two kinds run in parallel, 1000 apart for the zones. The report has one
    // topic shared by both.
    EXPECT_EQ(HelpContextOf(pgZonen, prjNWG), 2014);
    EXPECT_EQ(HelpContextOf(pgZonen, prjWG), 3014);
    EXPECT_EQ(HelpContextOf(pgProjekt, prjWG), 3010);
    EXPECT_EQ(HelpContextOf(pgWB, prjWG), 3013);
    EXPECT_EQ(HelpContextOf(pgBericht, prjWG), HelpContextOf(pgBericht, prjNWG));
}

TEST(ProjectKind, PlacesAreLookedUpByThePostcodeAsANumber)
{
    TMemTable plz(QStringLiteral("PLZTabelle"));
    plz.SetFields(QStringLiteral("`Postleitzahl` int; `Ortsname` atext 60"));
    plz.Open();
    // Postcodes are stored as integers, so the leading zero of 01067 is gone and the row holds
    // 1067. Two places share 80331 to show that all matches are returned.
    for (const auto& [code, place] : {std::pair{80331, "München"}, {1067, "Dresden"}, {80331, "München Altstadt"}}) {
        plz.Append();
        plz.FieldByName(QStringLiteral("Postleitzahl")).SetAsInteger(code);
        plz.FieldByName(QStringLiteral("Ortsname")).SetAsString(QString::fromUtf8(place));
        plz.Post();
    }
    // A filter the view carries does not hide places.
    plz.SetFilterPredicate([](const TRowRef&) { return false; });
    // Every row is now hidden from ordinary navigation, so a lookup that walked the visible rows
    // would find nothing.
    plz.SetFiltered(true);
    // The places come in the order in which they were entered.
    EXPECT_EQ(PlacesOfPostcode(plz, QStringLiteral("80331")),
              (QStringList{QStringLiteral("München"), QStringLiteral("München Altstadt")}));
    // The text is turned into a number before comparing, so "01067" finds the row stored as 1067.
    EXPECT_EQ(PlacesOfPostcode(plz, QStringLiteral("01067")), QStringList{QStringLiteral("Dresden")});
    // Text that is not a number as a whole gives an empty list and no error. The third one begins
    // with an existing postcode, so reading just the leading digits would not be enough.
    for (const char* text : {"1'(", "", "80331' or '1'='1", "abc"})
        EXPECT_TRUE(PlacesOfPostcode(plz, QString::fromUtf8(text)).isEmpty()) << text;
}
