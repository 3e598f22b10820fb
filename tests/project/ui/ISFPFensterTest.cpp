// The two roadmap forms through the real project window: the project form from the master data,
// the variant form from a variant, the packed texts, the funding case number, the cost display,
// the default texts in the user's folder, text modules and the component text files.
// Texts, numbers and catalogue rows are invented test data.

#include "ProjektFensterSupport.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/ui/LexSuch.h"
#include "roadmap/ISFPDaten.h"
#include "roadmap/ui/iSFPStamm.h"
#include "roadmap/ui/iSFPVar.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the two roadmap dialogs modally through the main window and checks what reaches the
// project's in-memory tables, the user's folder and the recorded calculation calls. The fixture
// fills its own catalogue tables, hands them to the main window and installs a navigator that only
// takes notes. A test registers its callback with WhenModalOf before it triggers the command,
// because the trigger returns only once the dialog has closed; the flag `ran` proves that the
// callback was executed. Checks inside the callback look at the open form, checks after it at what
// OK or "Abbruch" left in the tables.
QString S(const char* text) { return QString::fromUtf8(text); }

// Takes the place of the calculation: it computes nothing and notes the arguments, so a test can
// tell how often and with what a run was asked for.
class TRecordingCalc : public ICalcNavigator {
public:
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool components, TCalcLCAMode lca) override
    {
        // The bool is printed as 0 or 1, so variant 1 without components reads "1 <mode> 0 <lca>",
        // the form the variant test compares with.
        runs << QStringLiteral("%1 %2 %3 %4").arg(variant).arg(int(mode)).arg(components).arg(int(lca));
    }
    // Grows over the whole test and is not cleared, so a test compares its size with a count taken
    // earlier.
    QStringList runs;
};

class ISFPFenster : public TProjektFensterTest {
protected:
    TRecordingCalc calc;
    // Owned here and passed to the main window as a plain pointer, so it has to outlive that
    // window.
    std::unique_ptr<TData> data;

    void SetUp() override
    {
        // The base class has to run first: the factory, the main window and the root folder used
        // below come from it.
        TProjektFensterTest::SetUp();
        factory->SetCalcNavigator(&calc);
        // Test rows of the text-module catalogue: two for the roadmap, one not.
        data = std::make_unique<TData>();
        TMemTable& b = data->BausteinTabelle;
        b.SetFields(S("`Baustein` atext 100; `Filename` atext 255; `BUseForiSFP` bool"));
        b.Open();
        // One usable row, one that carries the flag but whose path climbs out of the text folder,
        // and one without the flag. A roadmap selection must therefore offer two of the three.
        const std::tuple<const char*, const char*, bool> rows[] = {
            {"Hinweise", "Hinweise.rtf", true}, {"Ausserhalb", "../geheim.txt", true}, {"Bericht", "Bericht.rtf", false}};
        for (const auto& [name, file, isfp] : rows) {
            b.Append();
            b.FieldByName(S("Baustein")).SetAsString(S(name));
            b.FieldByName(S("Filename")).SetAsString(S(file));
            b.FieldByName(S("BUseForiSFP")).SetAsBoolean(isfp);
            b.Post();
        }
        QDir().mkpath(AppPaths().TxtPath);
        // In this RTF \'fc stands for "ü" and \par for a line break, so the plain text to expect
        // is "Richtig lüften." and "Zweite Zeile" on two lines.
        WriteFile(AppPaths().TxtPath + S("Hinweise.rtf"), "{\\rtf1\\ansi Richtig l\\'fcften.\\par Zweite Zeile}");
        // Written so that the refusal of "../geheim.txt" does not merely come from a missing file;
        // that holds as long as the text folder lies directly below Root().
        WriteFile(Root() + S("geheim.txt"), "geheim");
        // Test rows of the sketch catalogue: an own picture and one sketch with its picture.
        TMemTable& k = data->PrinzipskizzenTabelle;
        k.SetFields(S("`ID` int; `Bezeichnung` atext 120; `Beschreibung` atext 80; `Text` amemo; `Bild` blob"));
        k.Open();
        // Write protection is lifted just for filling and set again after the loop, so the forms
        // work with a read-only catalogue.
        k.SetReadOnly(false);
        // The size of 40 by 20 differs from the 30 by 30 own picture of the variant test, which
        // lets that test tell by size which one was stored.
        QImage bild(40, 20, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        bild.save(&buffer, "PNG");
        // The variant row stores this ID. 0 means the own picture and is a real value, not the
        // same as null, which means no sketch at all.
        const std::tuple<int, const char*, const char*> sketches[] = {{0, "eigene Skizze", ""},
                                                                      {5, "Dämmung Außenwand", "Wärmedämmverbundsystem"}};
        for (const auto& [id, name, text] : sketches) {
            k.Append();
            k.FieldByName(S("ID")).SetAsInteger(id);
            k.FieldByName(S("Bezeichnung")).SetAsString(S(name));
            k.FieldByName(S("Text")).SetAsString(S(text));
            if (id > 0)
                k.FieldByName(S("Bild")).SetAsBytes(png);
            k.Post();
        }
        k.SetReadOnly(true);
        main->SetCatalogue(data.get());
    }
    void TearDown() override
    {
        // The window goes first, while the navigator and the catalogue it was given still exist;
        // the catalogue is released last.
        CloseMainQuietly(main);
        TProjektFensterTest::TearDown();
        data.reset();
    }
    QAction* Action(const char* name) const { return main->Ribbon()->Action(S(name)); }
    // Names a missing child in the failure and still returns the pointer, because a fatal ASSERT
    // cannot be used in a function that returns a value.
    template <class T>
    static T* Child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(S(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Enters a value as a user would. setText alone does not emit textEdited, so the signal is
    // sent by hand, and Commit then brings the text into the bound field.
    static void Type(TDBEdit* edit, const QString& text)
    {
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
        edit->Commit();
    }
};

}  // namespace

// Opens the form twice: first with OK, which is refused once and then accepted, then with
// "Abbruch". The second pass relies on the values the first one stored.
TEST_F(ISFPFenster, TheMasterDataOpenTheProjectFormWhichPacksTheTextsChecksTheNumberAndStoresDefaults)
{
    TfrmProjekt* p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    TMemTable& p1 = doc.PTabellen->ProjektTabelle;
    TMemTable& p2 = doc.PTabellen->ProjektTabelle2;
    // A user default of the closing formula fills the empty field when the form opens.
    TryDataAction([&] {
        p1.Edit();
        p1.FieldByName(S("SanBWAnlage")).SetAsString(QString());
        p1.Post();
    });
    // Has to exist before the form opens. The file ends with a line break while the field is
    // expected without one, so loading drops the trailing break.
    WriteFile(AppPaths().UserConfigPath + S("iSFP/iSFP_Default_Gruss.txt"), "Mit freundlichen Grüßen\r\n");

    bool ran = false;
    WhenModalOf<TfrmiSFPStamm>([&](TfrmiSFPStamm* f) {
        ran = true;
        EXPECT_EQ(f->windowTitle(), S("Daten und Texte iSFP"));
        EXPECT_EQ(p1.FieldByName(S("SanBWAnlage")).AsString(), S("Mit freundlichen Grüßen"));
        QComboBox* ziel = f->cbZielVariante;
        ASSERT_EQ(ziel->count(), 3);
        EXPECT_EQ(ziel->itemText(0), S("(keine)"));
        EXPECT_EQ(ziel->itemText(2), S("Fenster neu"));
        // Changing the index in code does not emit activated, which Qt reserves for a choice by
        // the user, so it is emitted separately.
        ziel->setCurrentIndex(2);
        Q_EMIT ziel->activated(2);
        // The bar does not survive storing: "20 °C|21 °C" comes back as "20 °C:21 °C", both in the
        // unpacked list and when the form is opened again.
        f->GeneralTextEdit(1)->setText(S("20 °C|21 °C"));
        f->GeneralTextEdit(22)->setText(S("unbeheizt"));
        // Edits are numbered from 1, the unpacked list from 0. Number 8 has no edit, yet its slot
        // texts[7] is kept as "unused", so number 22 still lands in texts[21].
        EXPECT_EQ(f->GeneralTextEdit(8), nullptr);
        // The cost display of the complete renovation in one go.
        Type(Child<TDBEdit>(f, "dbedtiSFPInstandIst"), S("24000"));
        Type(Child<TDBEdit>(f, "dbedtiSFPBauGesamt"), S("9000"));
        Type(Child<TDBEdit>(f, "dbedtiSFPTechnikGesamt"), S("5000"));
        // The figures fit 24000 - 9000 - 5000 = 10000 here and 15 percent of 24000 = 3600 in the
        // next line.
        EXPECT_EQ(f->edtSowiesokosten->text(), S("10000"));
        EXPECT_EQ(f->edtBaunebenkosten->text(), S("3600"));
        // Seven digits are refused and the form stays open.
        f->edtBAFANr->setText(S("1234567"));
        f->btnOK->click();
        // value(0) gives an empty entry when nothing was asked, so a missing message fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(prompt.AskedTexts().value(0), ISFPBafaNrFehler);
        EXPECT_EQ(prompt.Asked().value(0).caption, S("Fehler"));
        EXPECT_TRUE(f->isVisible());
        // Eight digits pass. The same open form is used again, so the entries made before the
        // refusal must still be there for the second OK.
        f->edtBAFANr->setText(S("12345678"));
        // The cover letter as the user's default.
        f->SetMemoText(Child<TDBMemo>(f, "dbmemoiSFPAnschreiben"), S("Sehr geehrte Damen und Herren,\nanbei."));
        // The tick makes OK write the letter to the user's folder as well; the default is read
        // back with "\r\n" although the memo was given "\n".
        f->cbStdAnschreiben->setChecked(true);
        f->btnOK->click();
    });
    Action("btnPrjiSFP")->trigger();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(doc.Modified());
    // OK has to post the row; an edit left open would still show another state here.
    EXPECT_EQ(p1.State(), dsBrowse);
    const QStringList texts = UnpackISFPGeneralText(p2.FieldByName(S("iSFPGeneralText")).AsString());
    EXPECT_EQ(texts[0], S("20 °C:21 °C"));
    EXPECT_EQ(texts[21], S("unbeheizt"));
    EXPECT_EQ(texts[7], S("unused"));
    EXPECT_EQ(p1.FieldByName(S("BAFANr")).AsInteger(), 12345678);
    EXPECT_EQ(p1.FieldByName(S("SanBWZielV")).AsString(), S("Fenster neu"));
    EXPECT_EQ(p1.FieldByName(S("iSFPInstandIst")).AsInteger(), 24000);
    EXPECT_EQ(LeseISFPStandardText(stdAnschreiben), S("Sehr geehrte Damen und Herren,\r\nanbei."));
    EXPECT_TRUE(QFile::exists(AppPaths().UserConfigPath + S("iSFP/iSFP_Default_Anschreiben.txt")));
    // Defaults belong to the user's configuration folder; the program's resource folder must stay
    // untouched.
    EXPECT_FALSE(QFile::exists(AppPaths().ResPath + S("iSFP_Default_Anschreiben.txt")));

    // The basics page's button opens it again with the texts as stored; "Abbruch" keeps them.
    prompt.Clear();
    // Without this reset the true of the first pass would hide a second form that never opened.
    ran = false;
    WhenModalOf<TfrmiSFPStamm>([&](TfrmiSFPStamm* f) {
        ran = true;
        EXPECT_EQ(f->GeneralTextEdit(1)->text(), S("20 °C:21 °C"));
        EXPECT_EQ(f->edtBAFANr->text(), S("12345678"));
        EXPECT_EQ(f->cbZielVariante->currentText(), S("Fenster neu"));
        f->GeneralTextEdit(1)->setText(S("verworfen"));
        // This value is committed to the bound field before "Abbruch", so cancelling has to take
        // back a real change of the row and not just close the window; 24000 is expected
        // afterwards.
        Type(Child<TDBEdit>(f, "dbedtiSFPInstandIst"), S("1"));
        f->btnCancel->click();
    });
    // The page has to be in front first, because a button on a hidden page does not count as
    // visible.
    ASSERT_TRUE(p->SetActivePage(pgGrundlagen));
    auto* button = p->findChild<QPushButton*>(S("btniSFPDaten1"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    button->click();
    ASSERT_TRUE(ran);
    EXPECT_EQ(UnpackISFPGeneralText(p2.FieldByName(S("iSFPGeneralText")).AsString())[0], S("20 °C:21 °C"));
    EXPECT_EQ(p1.FieldByName(S("iSFPInstandIst")).AsInteger(), 24000);
    // Holds only because the prompt was cleared after the first pass, which had asked about the
    // number.
    EXPECT_TRUE(prompt.AskedTexts().isEmpty());
}

// Loads two modules one after the other into the same memo; the second is refused, so the text of
// the first must still be there.
TEST_F(ISFPFenster, MemosLoadTextModulesOfTheTextFolderOnly)
{
    TfrmProjekt* p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    TMemTable& p2 = p->Dokument().PTabellen->ProjektTabelle2;
    bool ran = false;
    WhenModalOf<TfrmiSFPStamm>([&](TfrmiSFPStamm* f) {
        ran = true;
        TDBMemo* memo = Child<TDBMemo>(f, "dbmemoiSFPNutzerHinweise");
        auto choose = [&](const char* entry) {
            // Starts at -1, so a selection window that never opens fails the comparison with 2
            // instead of passing unnoticed.
            int offered = -1;
            WhenModalOf<TfrmLexSuch>([&, entry](TfrmLexSuch* lex) {
                EXPECT_EQ(lex->EintragLabel->text(), S("Textbaustein einfügen:"));
                offered = lex->LookupTable.RecordCount();
                // Locate puts the selection's table on the wanted row; OK then takes the row it
                // stands on.
                lex->LookupTable.Locate(S("Baustein"), S(entry));
                lex->btnOK->click();
            });
            f->LoadMemoFromCatalogue(memo);
            EXPECT_EQ(offered, 2);
        };
        choose("Hinweise");
        EXPECT_EQ(p2.FieldByName(S("iSFPNutzerHinweise")).AsString(), S("Richtig lüften.\nZweite Zeile"));
        EXPECT_TRUE(prompt.AskedTexts().isEmpty());
        // A catalogue row that names a file outside the text folder loads nothing.
        choose("Ausserhalb");
        EXPECT_EQ(p2.FieldByName(S("iSFPNutzerHinweise")).AsString(), S("Richtig lüften.\nZweite Zeile"));
        // Fatal, because the next line reads element 0. One message in total also shows that the
        // first module loaded without any.
        ASSERT_EQ(prompt.AskedTexts().size(), 1);
        EXPECT_TRUE(prompt.AskedTexts()[0].startsWith(S("Textbaustein: Datei \"")));
        // The catalogue is shared through the main window, so the filter behind the two offered
        // rows must be gone once the selection closes.
        EXPECT_FALSE(data->BausteinTabelle.Filtered());
        f->btnOK->click();
    });
    // The same command serves both forms: here no variant has been chosen and the project form
    // opens, while in the next test an active variant leads to the variant form.
    Action("btnDateniSFP")->trigger();
    ASSERT_TRUE(ran);
}

// Carries component texts from page 3 through a file to page 1, then takes sketch 1 through its
// states, and at the end checks that OK calculates once and "Abbruch" not at all.
TEST_F(ISFPFenster, AVariantOpensTheVariantFormWhoseComponentTextsTravelThroughFiles)
{
    TfrmProjekt* p = OpenFixture("wohnhaus.prj");
    ASSERT_NE(p, nullptr);
    TProjektDokument& doc = p->Dokument();
    // The position in the list is not the variant number: index 2 makes variant 1 active.
    main->VarNameCombo()->setCurrentIndex(2);
    ASSERT_EQ(doc.AktiveVariante, 1);
    TMemTable& v = doc.PTabellen->VariantenTabelle;
    TryDataAction([&] {
        v.Locate(S("Nr"), 1);
        v.Edit();
        // These flags decide which component pages are shown: DENAAW page 1, DENADach page 2 and
        // DENAFenster page 3, so page 2 is expected to be hidden.
        v.FieldByName(S("DENAFenster")).SetAsBoolean(true);
        v.FieldByName(S("DENAAW")).SetAsBoolean(true);
        v.FieldByName(S("DENADach")).SetAsBoolean(false);
        v.Post();
    });
    // Opening the project and choosing the variant may already have calculated, so only the
    // difference to this count is checked.
    const int runsBefore = int(calc.runs.size());
    const QString file = Root() + S("fenster.txt");
    const QString bad = Root() + S("kaputt.txt");
    // Holds a first line and a name but no complete component; the word "Name" must not reach the
    // variant's row.
    WriteFile(bad, "@@@1@@@\r\nName\r\n");
    bool ran = false;
    WhenModalOf<TfrmiSFPVar>([&](TfrmiSFPVar* f) {
        ran = true;
        EXPECT_EQ(f->windowTitle(), S("iSFP Informationen zur Variante"));
        QTabWidget* pc = f->PageControl;
        EXPECT_TRUE(pc->isTabVisible(pc->indexOf(f->KomponentenSeite(1))));
        EXPECT_FALSE(pc->isTabVisible(pc->indexOf(f->KomponentenSeite(2))));
        EXPECT_TRUE(pc->isTabVisible(pc->indexOf(f->KomponentenSeite(3))));
        EXPECT_EQ(pc->tabText(pc->indexOf(f->KomponentenSeite(3))), S("Fe"));
        // Saving works on the page in front, so the button is off when the form opens and on once
        // component page 3 is current.
        EXPECT_FALSE(f->btnSpeichern->isEnabled());
        // Component 3 saved ...
        pc->setCurrentWidget(f->KomponentenSeite(3));
        EXPECT_TRUE(f->btnSpeichern->isEnabled());
        Type(Child<TDBEdit>(f, "dbedtName_3"), S("Fenstertausch"));
        Type(Child<TDBEdit>(f, "dbedtAusf1_3"), S("3-fach verglast"));
        f->SetMemoText(Child<TDBMemo>(f, "dbmemoSoGehtEs_3"), S("alte Fenster ausbauen\nneue einsetzen"));
        f->SetMemoText(Child<TDBMemo>(f, "dbmemoZuBeachten_3"), S("Laibung dämmen"));
        // Replaces the file dialog, which would otherwise wait for a user; it has to be set before
        // the click.
        f->SaveFileName = [&](const QString&, const QString&) { return file; };
        f->btnSpeichern->click();
        ASSERT_TRUE(QFile::exists(file));
        // ... and loaded into component 1.
        pc->setCurrentWidget(f->KomponentenSeite(1));
        f->OpenFileName = [&](const QString&, const QString&) { return file; };
        f->btnLaden->click();
        EXPECT_EQ(v.FieldByName(S("Name_1")).AsString(), S("Fenstertausch"));
        EXPECT_EQ(v.FieldByName(S("Ausf1_1")).AsString(), S("3-fach verglast"));
        // Every memo line comes back closed by "\r\n", the last one too, though the memo was
        // filled with "\n" between the lines only.
        EXPECT_EQ(v.FieldByName(S("SoGehtEs_1")).AsString(), S("alte Fenster ausbauen\r\nneue einsetzen\r\n"));
        EXPECT_EQ(v.FieldByName(S("ZuBeachten_1")).AsString(), S("Laibung dämmen\r\n"));
        // A file without the markers changes nothing.
        f->OpenFileName = [&](const QString&, const QString&) { return bad; };
        // Differs both from the loaded "Fenstertausch" and from the "Name" in the bad file, so any
        // overwriting would show.
        Type(Child<TDBEdit>(f, "dbedtName_1"), S("eigener Name"));
        f->btnLaden->click();
        // Comparing the whole list also proves that the successful save and load before it asked
        // nothing.
        EXPECT_EQ(prompt.AskedTexts(), QStringList{ISFPKomponentenDateiFehler});
        EXPECT_EQ(v.FieldByName(S("Name_1")).AsString(), S("eigener Name"));

        // Sketch 1: an own picture, then a catalogue sketch in its place, then none.
        TDBLookupComboBox* liste = f->SkizzenListe(1);
        auto choose = [&](const char* name) {
            const int i = liste->findText(S(name));
            ASSERT_GE(i, 0) << name;
            liste->setCurrentIndex(i);
            Q_EMIT liste->activated(i);
        };
        TDBMemo* info = Child<TDBMemo>(f, "dbmemoiSFPSkizze1Text");
        choose("eigene Skizze");
        EXPECT_EQ(v.FieldByName(S("Prinzipskizze1")).AsInteger(), 0);
        EXPECT_EQ(v.FieldByName(S("iSFPSkizze1Text")).AsString(),
                  S("benutzerdefinierte Prinzipskizze (Laden mit rechter Maustaste...)"));
        // The text may be edited for an own picture only; with a catalogue sketch it comes from
        // the catalogue and is locked.
        EXPECT_FALSE(info->isReadOnly());
        QImage own(30, 30, QImage::Format_ARGB32);
        own.fill(Qt::red);
        f->SetOwnPicture(1, own);
        const QByteArray ownJpeg = v.FieldByName(S("iSFPSkizze1")).AsBytes();
        // FF D8 is the start of a JPEG file. The picture is stored in that format, and so is the
        // PNG of the catalogue further down.
        EXPECT_TRUE(ownJpeg.startsWith("\xFF\xD8"));
        EXPECT_FALSE(f->SkizzenBild(1)->pixmap().isNull());
        choose("Dämmung Außenwand");
        EXPECT_EQ(v.FieldByName(S("Prinzipskizze1")).AsInteger(), 5);
        EXPECT_EQ(v.FieldByName(S("iSFPSkizze1Text")).AsString(), S("Wärmedämmverbundsystem"));
        EXPECT_TRUE(info->isReadOnly());
        const QByteArray sketch = v.FieldByName(S("iSFPSkizze1")).AsBytes();
        EXPECT_TRUE(sketch.startsWith("\xFF\xD8"));
        EXPECT_NE(sketch, ownJpeg);
        // 40 by 20 is the size of the catalogue picture, so the 30 by 30 own picture has really
        // been replaced.
        EXPECT_EQ(QImage::fromData(sketch).size(), QSize(40, 20));
        // An own picture is refused while a catalogue sketch is chosen.
        f->SetOwnPicture(1, own);
        EXPECT_EQ(v.FieldByName(S("iSFPSkizze1")).AsBytes(), sketch);
        liste->setFocus();
        // The Delete key clears the choice, and number, text and picture have to go together; the
        // number becomes null, not 0, since 0 would mean an own picture.
        QTest::keyClick(liste, Qt::Key_Delete);
        EXPECT_TRUE(v.FieldByName(S("Prinzipskizze1")).IsNull());
        EXPECT_EQ(v.FieldByName(S("iSFPSkizze1Text")).AsString(), QString());
        EXPECT_TRUE(v.FieldByName(S("iSFPSkizze1")).AsBytes().isEmpty());
        f->btnOK->click();
    });
    Action("btnDateniSFP")->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(v.State(), dsBrowse);
    EXPECT_EQ(v.FieldByName(S("Nr")).AsInteger(), 1);
    EXPECT_EQ(v.FieldByName(S("Name_1")).AsString(), S("eigener Name"));
    EXPECT_EQ(v.FieldByName(S("ZuBeachten_1")).AsString(), S("Laibung dämmen\r\n"));
    EXPECT_TRUE(doc.Modified());
    // Exactly one run for the whole dialog, however many fields, files and sketches were changed
    // in it.
    ASSERT_EQ(int(calc.runs.size()), runsBefore + 1);
    EXPECT_EQ(calc.runs.last(), QStringLiteral("1 %1 0 %2").arg(int(calcAll)).arg(int(calcLCANone)));

    // The building page's button of a variant opens the variant form too; "Abbruch" keeps the row.
    const QString zeitraum = v.FieldByName(S("SanBWZeitraum")).AsString();
    ran = false;
    WhenModalOf<TfrmiSFPVar>([&](TfrmiSFPVar* f) {
        ran = true;
        Type(Child<TDBEdit>(f, "dbedtSanBWZeitraum"), S("2030"));
        f->btnCancel->click();
    });
    ASSERT_TRUE(p->SetActivePage(pgGebaeude));
    p->findChild<QPushButton*>(S("btniSFPDaten2"))->click();
    ASSERT_TRUE(ran);
    EXPECT_EQ(v.FieldByName(S("SanBWZeitraum")).AsString(), zeitraum);
    // "Abbruch" must not start a calculation, although a field had been committed.
    EXPECT_EQ(int(calc.runs.size()), runsBefore + 1);
}
