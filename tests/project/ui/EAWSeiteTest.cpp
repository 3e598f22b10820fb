// The page "Energieausweis" in the real main window: every control writes its field, the page
// keeps it through saving and opening again, a refused certificate leads to the page with the
// check's message beside the field, and a project filled only through the page gets its preview
// from the print program's stand-in. Results, postcodes and the project's entries are test data.

#include "KontrolldateiPruefung.h"
#include "ProjektFensterSupport.h"

#include "certificate/ui/EAW.h"
#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBCheckControls.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBTimeEdit.h"
#include "platform/widgets/Ribbon.h"
#include "report/rtf/RtfWriter.h"

#include <QAction>
#include <QLabel>
#include <QPdfDocument>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Takes string literals as well as const char* variables such as the field names in the loops
// below. Being a macro, it is not confined to the namespace.
#define Q(text) QString::fromUtf8(text)

// The calculation leaves results that let a consumption certificate through (test data).
class TErgebnisCalc : public ICalcNavigator {
public:
    // Null means that a calculation leaves everything untouched. It must point to the document of
    // the open window and be reset before or right after that window closes.
    TProjektDokument* Doc = nullptr;
    void CalcProjekt_Navigator(int variant, TCalcMode, bool, TCalcLCAMode) override
    {
        if (!Doc)
            return;
        // Fills the result slot of the requested variant and ignores the mode arguments. variant
        // is used as an index unchecked, so it must be a valid one.
        TPCommonDaten& r = Doc->PResultsData[std::size_t(variant)];
        r.Qe = 100;
        r.An = 150;
        r.AHuelle = 300;
        r.Qp = 12000;
        r.Ht = 90;
        r.NachweisGEG = true;
        r.ErfuellungEE = 1;
        r.EVK = 120;
        // Marks the variant as calculated, so the results just set count as current.
        Doc->VarIsDirty[std::size_t(variant)] = false;
    }
};

// Opens a sample project stripped of its certificate data and fills it through the page's
// controls, so a passing certificate owes its data to the page. The catalogue, the calculation and
// the print program are replaced for the whole fixture.
class EAWSeiteTest : public TProjektFensterTest {
protected:
    TData data;
    TErgebnisCalc calc;
    TfrmProjekt* p = nullptr;

    void SetUp() override
    {
        TProjektFensterTest::SetUp();
        // The postcode table holds a single row, 10115 with state 6. That makes 10115 the one
        // known postcode here and 99999 an unknown one.
        data.PLZTabelle.SetFields(Q("`Postleitzahl` int; `Bundesland` int"));
        data.PLZTabelle.Open();
        data.PLZTabelle.Append();
        data.PLZTabelle.FieldByName(Q("Postleitzahl")).SetAsInteger(10115);
        data.PLZTabelle.FieldByName(Q("Bundesland")).SetAsInteger(6);
        data.PLZTabelle.Post();
        main->SetCatalogue(&data);
        // main and factory receive plain addresses of members of this class, so both objects have
        // to outlive the window.
        factory->SetCalcNavigator(&calc);
        Settings().SetValue(eixEAWDruckanwendung, Q(TRV_FAKE_EAW_PRINT));
        qputenv("TRV_FAKE_EAW_REPLY", "ok");
    }
    void TearDown() override
    {
        // Settings and environment belong to the process and not to the test, so both are put back
        // for the tests that follow.
        Settings().SetValue(eixEAWDruckanwendung, QString());
        qunsetenv("TRV_FAKE_EAW_REPLY");
        CloseMainQuietly(main);  // before the catalogue it was given
        TProjektFensterTest::TearDown();
    }
    // A sample project as an existing building's consumption certificate under GModG 2026, with
    // none of the certificate's own data.
    void Open(const char* fixture = "wohnhaus.prj")
    {
        calc.Doc = nullptr;  // an earlier window's document may be gone
        p = OpenFixture(fixture);
        ASSERT_NE(p, nullptr);
        TProjektDokument& doc = p->Dokument();
        // From here on a calculation started by the window writes into this document.
        calc.Doc = &doc;
        doc.Modus = modeExistingBuilding;
        doc.Optionen.GEGMode = 6;
        doc.Optionen.Aenderung = false;
        doc.Optionen.EAWBedarf = false;
        doc.Optionen.EAWVerbrauch = true;
        TMemTable& t = doc.PTabellen->ProjektTabelle;
        // The table has to be in edit mode before its fields are written, and Post closes the
        // edit.
        TProjektDokument::KbmEdit(t);
        // Cleared fields are what the tests build on: the page can fill in its default dates, and
        // the checks have something to refuse.
        for (const char* f : {"Straße", "PLZ", "Ort", "Baujahr", "BJGebaeude", "BjAnlage", "BjWaermeerzeuger",
                              "EAW_Date", "EAW_Date_Jur", "Anlass"})
            t.FieldByName(Q(f)).Clear();
        t.FieldByName(Q("RegNr")).SetAsString(Q("noch nicht beantragt"));
        t.FieldByName(Q("EAWValid")).SetAsBoolean(false);
        t.FieldByName(Q("EAWLocked")).SetAsBoolean(false);
        t.Post();
    }
    // findChild matches class and object name together, so T has to be the control's class or a
    // base of it. EXPECT is used because ASSERT cannot leave a function that returns a value.
    template <class T>
    T* C(const char* name)
    {
        T* w = p->findChild<T*>(Q(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // setText does not emit textEdited in Qt, so the signal is sent by hand. Commit then writes
    // the text into the field, and a refused value ends the helper with the control's name.
    void Type(const char* name, const QString& text)
    {
        TDBEdit* e = C<TDBEdit>(name);
        e->setText(text);
        Q_EMIT e->textEdited(text);  // as typing does
        ASSERT_TRUE(e->Commit()) << name;
    }
    // Selects by the value stored in the field, not by the caption: 4 picks the entry shown as
    // "Sonstiges". setCurrentIndex does not emit activated, the signal for a user's choice, so it
    // is emitted afterwards.
    void Choose(const char* name, const QVariant& stored)
    {
        TDBComboBox* c = C<TDBComboBox>(name);
        const int i = c->IndexOfValue(stored);
        ASSERT_GE(i, 0) << name << " " << stored.toString().toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // Clicks when the state differs and does nothing otherwise, so a box that is already right is
    // not toggled away and its field is not written.
    void Tick(const char* name, bool on)
    {
        TDBCheckBox* b = C<TDBCheckBox>(name);
        if (b->isChecked() != on)
            b->click();
    }
    // Has no commit step, unlike Type and Write: setting the date must by itself reach the field.
    void Date(const char* name, const QDate& d) { C<TDBDateEdit>(name)->setDate(d); }
    void Write(const char* name, const QString& text)
    {
        TDBMemo* m = C<TDBMemo>(name);
        m->setPlainText(text);
        ASSERT_TRUE(m->Commit()) << name;
    }
    // The label's name is the prefix plus the field name, for example "lblEAWMeldungPLZ". A
    // missing or hidden label gives an empty text. isHidden is asked instead of isVisible, because
    // isVisible is also false while a parent is not shown.
    QString Meldung(const char* field)
    {
        auto* l = p->findChild<QLabel*>(Q("lblEAWMeldung") + Q(field));
        return l && !l->isHidden() ? l->text() : QString();
    }
    // Looks the field up through p on every call, so after a project has been opened again F and
    // F2 read from the new document.
    TField& F(const char* name) { return p->Dokument().PTabellen->ProjektTabelle.FieldByName(Q(name)); }
    TField& F2(const char* name) { return p->Dokument().PTabellen->ProjektTabelle2.FieldByName(Q(name)); }
    // Everything the preconditions ask, through the page's controls.
    void FillThroughThePage()
    {
        // Activating the page comes first; it also supplies the two dates that Open has cleared,
        // which is why no date is entered here.
        ASSERT_TRUE(p->SetActivePage(pgEnergieausweis));
        Choose("dbcbAnlass", 4);
        Type("dbedtEAWStrasse", Q("Chausseestr. 1"));
        Type("dbedtEAWPLZ", Q("10115"));
        Type("dbedtEAWOrt", Q("Berlin"));
        Type("dbedtEAWBaujahr", Q("1961"));
        Type("dbedtEAWBjAnlage", Q("2004"));
        // The number of dwellings is entered for residential projects and left alone for the
        // others.
        if (p->Dokument().PrjMode == prjWG)
            Type("dbedtEAWAnzWE", Q("2"));
    }
};

// Works through a table of controls twice, right after each entry and again once the project has
// been saved, closed and reopened.
TEST_F(EAWSeiteTest, EveryControlWritesItsFieldAndKeepsItAfterSaveAndReopen)
{
    Open();
    const QStringList captions = [this] {
        QStringList c;
        for (int i = 0; i < p->pcProjekt()->count(); ++i)
            c << p->pcProjekt()->tabText(i);
        return c;
    }();
    // A missing "Energieausweis" tab gives index -1, which cannot equal the other index plus one.
    EXPECT_EQ(captions.indexOf(Q("Energieausweis")), captions.indexOf(Q("Grundlagen")) + 1);
    ASSERT_TRUE(p->SetActivePage(pgEnergieausweis));
    // Entering the page gives the dates their defaults: today and the law's day of GModG 2026.
    EXPECT_EQ(F("EAW_Date").AsDate(), QDate::currentDate());
    // Open has cleared this field, so the value can come from nowhere but entering the page.
    EXPECT_EQ(F("EAW_Date_Jur").AsDate(), QDate(2026, 7, 29));
    EXPECT_EQ(C<TDBDateEdit>("dbdeEAWDateJur")->date(), QDate(2026, 7, 29));

    // The reasons 4 and 5 are there to choose, with their captions.
    TDBComboBox* anlass = C<TDBComboBox>("dbcbAnlass");
    EXPECT_EQ(anlass->itemText(anlass->IndexOfValue(4)), Q("Sonstiges"));
    EXPECT_EQ(anlass->itemText(anlass->IndexOfValue(5)), Q("Aushang b. öff. Geb."));

    // The type of value decides how the field is compared. "PLZ" is given as text and "Baujahr" as
    // a number, although both are typed into an edit.
    struct Case {
        const char* field;
        bool second;  // in the second project table
        QVariant value;
        std::function<void()> enter;
    };
    const QList<Case> cases = {
        {"Anlass", false, 5, [&] { Choose("dbcbAnlass", 5); }},
        {"EAW_Date", false, QDate(2026, 12, 1), [&] { Date("dbdeEAWDate", QDate(2026, 12, 1)); }},
        {"EAW_Date_Jur", false, QDate(2026, 8, 3), [&] { Date("dbdeEAWDateJur", QDate(2026, 8, 3)); }},
        {"EAW_Date_Reason", false, 4, [&] { Choose("dbcbEAWDateReason", 4); }},
        {"Erhebung", false, 3, [&] { Choose("dbcbErhebung", 3); }},
        {"Straße", false, Q("Chausseestr. 1"), [&] { Type("dbedtEAWStrasse", Q("Chausseestr. 1")); }},
        {"PLZ", false, Q("10115"), [&] { Type("dbedtEAWPLZ", Q("10115")); }},
        {"Ort", false, Q("Berlin"), [&] { Type("dbedtEAWOrt", Q("Berlin")); }},
        {"Gebaeudeteil", false, Q("Vorderhaus"), [&] { Type("dbedtGebaeudeteil", Q("Vorderhaus")); }},
        {"bPartOfBuilding", true, true, [&] { Tick("dbcbPartOfBuilding", true); }},
        {"Baujahr", false, 1961, [&] { Type("dbedtEAWBaujahr", Q("1961")); }},
        {"BJGebaeude", false, Q("1961, Anbau 1994"), [&] { Type("dbedtBJGebaeude", Q("1961, Anbau 1994")); }},
        {"BjAnlage", false, 2004, [&] { Type("dbedtEAWBjAnlage", Q("2004")); }},
        {"BjWaermeerzeuger", false, Q("2004, 2019"), [&] { Type("dbedtBjWaermeerzeuger", Q("2004, 2019")); }},
        {"AnzWE", false, 3, [&] { Type("dbedtEAWAnzWE", Q("3")); }},
        {"EAW_Fernwaerme", false, Q("Stadtwärme"), [&] { Type("dbedtEAWFernwaerme", Q("Stadtwärme")); }},
        {"UGBeheizt", false, true, [&] { Tick("dbcbEAWUGBeheizt", true); }},
        {"PublicBuilding", false, true, [&] { Tick("dbcbPublicBuilding", true); }},
        {"Lueftungskonzept", false, 9, [&] {
             // Ticking entries 0 and 3 sets the bits 1 and 8, which gives the stored 9. After
             // reopening, the same 9 has to show as "Fenster, Anlage mit WRG".
             auto* l = C<TDBCheckComboBox>("dbccLueftungskonzept");
             l->ToggleItem(0);
             l->ToggleItem(3);
         }},
        {"EAWLueftung", false, Q("Abluftanlage im Bad"), [&] { Type("dbedtEAWLueftung", Q("Abluftanlage im Bad")); }},
        {"CheckSoWS", false, true, [&] { Tick("dbcbCheckSoWS", true); }},
        {"EAWErneuerbareEnergie", false, Q("Solarthermie"), [&] { Type("dbedtEAWErneuerbareEnergie", Q("Solarthermie")); }},
        {"EAWErneuerbareVerwendung", false, Q("Warmwasser"), [&] { Type("dbedtEAWErneuerbareVerwendung", Q("Warmwasser")); }},
        {"NoEEG", false, true, [&] { Tick("dbcbNoEEG", true); }},
        {"EAWEEText", true, Q("Kollektoren auf dem Garagendach"), [&] { Write("dbmEAWEEText", Q("Kollektoren auf dem Garagendach")); }},
        {"AnzKlima", true, 1, [&] { Type("dbedtAnzKlima", Q("1")); }},
        {"KlimaInspectionDate", true, QDate(2028, 5, 1), [&] { Date("dbdeKlimaInspection", QDate(2028, 5, 1)); }},
        {"EAWNextInspection", false, QDate(2028, 6, 1), [&] { Date("dbdeEAWNextInspection", QDate(2028, 6, 1)); }},
        {"Kombi1C", false, true, [&] { Tick("dbcbKombi1C", true); }},
        {"ModBau1", false, Q("Fenster"), [&] { Type("dbedtModBau1", Q("Fenster")); }},
        {"ModBesch1", false, Q("Dreifachverglasung"), [&] { Type("dbedtModBesch1", Q("Dreifachverglasung")); }},
        {"ModKombi1", false, true, [&] { Tick("dbcbModKombi1", true); }},
        {"ModBau3", false, Q("Dach"), [&] { Type("dbedtModBau3", Q("Dach")); }},
        {"ModBesch3", false, Q("Zwischensparrendämmung"), [&] { Type("dbedtModBesch3", Q("Zwischensparrendämmung")); }},
        {"EAWMemo", false, Q("Aufnahme vor Ort am 3. Mai"), [&] { Write("dbmEAWMemo", Q("Aufnahme vor Ort am 3. Mai")); }},
        {"EAWMemo2", false, Q("Beim Aussteller erhältlich"), [&] { Write("dbmEAWMemo2", Q("Beim Aussteller erhältlich")); }},
    };
    // Dates, booleans and integers are compared as such; all other values are compared as text.
    auto same = [](const TField& f, const QVariant& v) {
        if (v.typeId() == QMetaType::QDate)
            return f.AsDate() == v.toDate();
        if (v.typeId() == QMetaType::Bool)
            return f.AsBoolean() == v.toBool();
        if (v.typeId() == QMetaType::Int)
            return f.AsInteger() == v.toInt();
        return f.AsString() == v.toString();
    };
    // Checks a field straight after its own entry. A later control that overwrites an earlier
    // field goes unnoticed here and shows in the second pass after reopening.
    for (const Case& c : cases) {
        c.enter();
        const TField& f = c.second ? F2(c.field) : F(c.field);
        EXPECT_TRUE(same(f, c.value)) << c.field << ": " << f.AsString().toStdString();
    }

    // Saved and opened again: the fields and the page show them.
    p->Dokument().PostAllTables();
    // Pending edits have just been posted to the tables, so the last entry is part of what gets
    // written.
    ASSERT_TRUE(p->Datei().SaveProjektFile());
    // The file name is copied before the window closes, because the document it comes from goes
    // with the window.
    const QString file = p->Dokument().MeinFile;
    // With the flag reset, closing has no changes to ask about.
    p->Dokument().SetModified(false);
    p->parentWidget()->close();
    // Lets the closing finish before the same file is opened again.
    QApplication::processEvents();
    calc.Doc = nullptr;  // the closed window's document is gone
    p = dynamic_cast<TfrmProjekt*>(main->OpenProjekt(file));
    ASSERT_NE(p, nullptr);
    calc.Doc = &p->Dokument();
    for (const Case& c : cases) {
        const TField& f = c.second ? F2(c.field) : F(c.field);
        EXPECT_TRUE(same(f, c.value)) << c.field << " after reopening: " << f.AsString().toStdString();
    }
    // The fields have been checked above; what follows checks that the controls show the stored
    // values as well.
    ASSERT_TRUE(p->SetActivePage(pgEnergieausweis));
    EXPECT_EQ(C<TDBComboBox>("dbcbAnlass")->currentText(), Q("Aushang b. öff. Geb."));
    EXPECT_EQ(C<TDBDateEdit>("dbdeEAWDate")->date(), QDate(2026, 12, 1));
    EXPECT_EQ(C<TDBCheckComboBox>("dbccLueftungskonzept")->DisplayText(), Q("Fenster, Anlage mit WRG"));
}

// Starts with an empty certificate, follows the refusal to the page, breaks and mends single
// fields, and ends with the preview once the messages are gone.
TEST_F(EAWSeiteTest, ARefusalLeadsToThePageAndEveryCheckCanBeMetThere)
{
    Open();
    ASSERT_TRUE(p->SetActivePage(pgProjekt));
    // The project page's button: refused, and the page shows what is missing.
    p->findChild<QPushButton*>(Q("btnShowEAW1"))->click();
    // An ASSERT, because last() must not be called on an empty list.
    ASSERT_FALSE(prompt.AskedTexts().isEmpty());
    EXPECT_TRUE(prompt.AskedTexts().last().startsWith(Q("Für den Energieausweis muss die Gebäudeadresse")))
        << prompt.AskedTexts().last().toStdString();
    // The click was made on the project page, so the changed index shows that the refusal switched
    // pages.
    EXPECT_EQ(p->pcProjekt()->currentIndex(), int(pgEnergieausweis));
    // Open has cleared these five fields, and the one message about the building's address and
    // years stands beside each of them.
    for (const char* field : {"Straße", "PLZ", "Ort", "Baujahr", "BjAnlage"})
        EXPECT_TRUE(Meldung(field).startsWith(Q("Für den Energieausweis muss die Gebäudeadresse"))) << field;
    // A new building's reason is refused for an existing building, beside the reason.
    EXPECT_TRUE(Meldung("Anlass").startsWith(Q("Der Energieausweis ohne Nachweis nach"))) << Meldung("Anlass").toStdString();

    // The messages go as the fields are filled, and come as they are emptied or wrong.
    Type("dbedtEAWStrasse", Q("Chausseestr. 1"));
    EXPECT_TRUE(Meldung("Straße").isEmpty());
    // This number is missing from the one-row postcode table. It stays in the field until
    // FillThroughThePage replaces it with 10115.
    Type("dbedtEAWPLZ", Q("99999"));
    EXPECT_TRUE(Meldung("PLZ").startsWith(Q("Für die Ausstellung des Energieausweises muss eine gültige"))) << Meldung("PLZ").toStdString();
    // The end of 2016 is refused and 1 August 2026 is accepted; the exact limit between them is
    // not tested here.
    Date("dbdeEAWDateJur", QDate(2016, 12, 31));
    EXPECT_TRUE(Meldung("EAW_Date_Jur").startsWith(Q("Das Datum für die \"Rechtsgrundlage\"")));
    Date("dbdeEAWDateJur", QDate(2026, 8, 1));
    EXPECT_TRUE(Meldung("EAW_Date_Jur").isEmpty());
    // Zero dwellings are refused. The value is left standing as well, so the filling below has to
    // clear this message with its 2.
    Type("dbedtEAWAnzWE", Q("0"));
    EXPECT_TRUE(Meldung("AnzWE").startsWith(Q("Für den Energieausweis muss die Anzahl der Wohneinheiten")));

    FillThroughThePage();
    // Covers the fields entered by the helper and the two dates, whose values come from entering
    // the page and from the correction above.
    for (const char* field : {"Straße", "PLZ", "Ort", "Baujahr", "BjAnlage", "Anlass", "AnzWE", "EAW_Date", "EAW_Date_Jur"})
        EXPECT_TRUE(Meldung(field).isEmpty()) << field << ": " << Meldung(field).toStdString();

    // All met through the page: the preview is drawn.
    int pages = -1;
    // Registered before the action is triggered, since the preview is modal. pages stays -1 if the
    // preview never opens, which sets that case apart from an empty document; reject closes the
    // window again.
    WhenModalOf<TfrmEAW>([&](TfrmEAW* w) {
        pages = w->Document()->pageCount();
        w->reject();
    });
    main->Ribbon()->Action(Q("btnAuswertungEAW"))->trigger();
    // On failure the collected messages and prompts are printed, as they tell why no preview came.
    EXPECT_EQ(pages, 1) << lines.join(Q("\n")).toStdString() << prompt.AskedTexts().join(Q("\n")).toStdString();
}

// The residential house and the non-residential school, each filled through the page: their
// control files carry the default schema folder's namespace and are valid.
TEST_F(EAWSeiteTest, BothControlFilesOfProjectsFilledThroughThePageValidate)
{
    // The namespace expected below is built on this default, so a changed setting is reported here
    // first.
    EXPECT_EQ(Settings().String(eixEAWSchemaAdresse), Q("https://energieausweis.dibt.de/schema/"));
    // Both building types run through the same steps, with a fresh window for each fixture.
    for (const char* fixture : {"wohnhaus.prj", "schule.prj"}) {
        Open(fixture);
        const bool nwg = p->Dokument().PrjMode == prjNWG;
        FillThroughThePage();
        // These entries go beyond what FillThroughThePage enters: the origin of the data and one
        // recommended measure with its part and description.
        Choose("dbcbErhebung", 3);
        Type("dbedtModBau2", Q("Heizung"));
        Type("dbedtModBesch2", Q("Brennwertkessel durch Wärmepumpe ersetzen"));
        if (nwg) {
            Tick("dbcbAushangpflichtNWG", true);
            // The category is chosen with "Gebäudetyp" on the page "Gebäude": "21" schools.
            TMemTable& t = p->Dokument().PTabellen->ProjektTabelle;
            // Written straight into the table, because the control for it lies on a different
            // page.
            TProjektDokument::KbmEdit(t);
            t.FieldByName(Q("Gebaeudetyp")).SetAsString(Q("21"));
            t.Post();
        }
        lines.clear();
        // Called directly so that variant 0 has results and is no longer marked as changed before
        // the control file is made.
        p->Dokument().CalcProjekt_Navigator(0, calcAll, false, calcLCANone);
        // An ASSERT, because reading and validating the file make sense only if it was written;
        // the messages since the clear above are printed with the fixture's name.
        ASSERT_TRUE(p->CreateEAWKontrolldatei(Q("BY-2026-999999999"), true, true))
            << fixture << lines.join(Q("\n")).toStdString();
        const QString file = p->EAWTempDir() + Q("EAW.xml");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray xml = f.readAll();
        EXPECT_TRUE(xml.contains("xmlns=\"https://energieausweis.dibt.de/schema/Kontrollsystem-GEG-2024_V1_0.xsd\""));
        // The element has to match the kind of project, so a school written as a residential
        // building fails even if the file is valid.
        EXPECT_TRUE(xml.contains(nwg ? "<Nichtwohngebaeude>" : "<Wohngebaeude>")) << fixture;
        const TXmlValidation v = ValidateControlFileWithDefaultFolder(file, Root());
        EXPECT_TRUE(v.IsValid()) << fixture << ": " << v.Reason.toStdString();
        // The project was changed, so closing asks about saving. The No is set before the close
        // and keeps the test's entries out of the sample file.
        prompt.Answer(mrNo);  // not saved
        p->parentWidget()->close();
        QApplication::processEvents();
        // Starts the next fixture without the questions and answers of this one.
        prompt.Clear();
    }
}

}  // namespace
