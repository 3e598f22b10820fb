// The validation export into the catalogue's validation table: the rows of a version and
// project, the question before replacing them, the columns from the record and the kernel
// results, a failed kernel read, and the rows across a reopen of the catalogue.

#include "calc/Validierung.h"

#include "kernel/Objects.h"
#include "model/CatalogueSeed.h"
#include "model/ProjektDokument.h"
#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/db/Sqlite.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace {

// Exports a project's results into a catalogue in a temporary folder and reads the written rows
// back. The fixture owns the catalogue, a document, two kernel buildings and a scripted prompt
// that answers in place of a user. A test fills the document's result record and the kernel
// buildings, calls Export, then looks up the building row and the reference row by version,
// project and IsRef. Project replaces the document, so it has to run before the record is filled,
// and an answer has to be scripted before the export that asks for it.
#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

// Expected values of one column: in the building row (IsRef false) and in the reference row (IsRef
// true).
struct TSpalte {
    const char* column;
    double building, reference;
};

class Validierung : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last, after the catalogue and document objects that
    // are declared below it.
    QTemporaryDir dir;
    // Kept after SetUp so that a test can open the same catalogue a second time.
    TDataFolders folders;
    TScriptedPrompt prompt;
    // Takes the address of prompt, so it must be declared after it; it is then also destroyed
    // before it.
    TPromptScope scope{&prompt};
    std::unique_ptr<TData> data;
    std::unique_ptr<TProjektDokument> doc;
    k18599::DIN18599Building building, reference;
    QStringList messages;

    void SetUp() override
    {
        folders = StandaloneCatalogueFolders(dir.path() + QLatin1Char('/'));
        data = std::make_unique<TData>();
        data->Open(folders);
        // Each message is stored with its level in front, so a level 0 line begins with "0". The
        // lambda holds this, which is why TearDown removes the sink before the fixture goes away.
        SetMOutSink([this](int level, const QString& line) { messages << QString::number(level) + line; });
        Project(prjWG);
    }
    void TearDown() override { SetMOutSink(nullptr); }

    // Makes a fresh document of the given mode with project ID P-17, the ID that Value searches
    // for. Results set through D() before this call are lost with the old document.
    void Project(TPrjMode mode)
    {
        doc = std::make_unique<TProjektDokument>(mode, AppPaths().TempDir, QString());
        doc->NewProject();
        TMemTable& p = doc->PTabellen->ProjektTabelle;
        TProjektDokument::KbmEdit(p);
        p.FieldByName(Q("ID")).SetAsString(Q("P-17"));
        p.Post();
        // Set here so that a test can see the export clear the flag.
        doc->SetModified(true);
    }

    TMemTable& Table() { return data->tblValidation; }
    TPCommonDaten& D() { return doc->PResultsData[0]; }

    // Passes a null reference building when withReference is false; the building itself is always
    // given.
    void Export(const QString& version = Q("27.0.0"), bool withReference = true)
    {
        ExportValidation(*doc, Table(), &building, withReference ? &reference : nullptr, version);
    }

    // The value of a column in the row of the version and kind.
    QVariant Value(const char* column, bool isRef, const QString& version = Q("27.0.0"))
    {
        // Without a matching row the result is an invalid QVariant, which F turns into 0. An
        // expected 0 alone therefore does not prove that the row exists.
        if (!Table().Locate(Q("Version;ProjektID;IsRef"), {version, Q("P-17"), isRef}))
            return {};
        return Table().FieldByName(QString::fromLatin1(column)).Value();
    }
    double F(const char* column, bool isRef) { return Value(column, isRef).toDouble(); }
    // Counts by walking all rows instead of using Locate, which would stop at the first match and
    // hide a duplicate.
    int Rows(bool isRef, const QString& version = Q("27.0.0"))
    {
        int n = 0;
        const int v = Table().FieldIndex(Q("Version")), r = Table().FieldIndex(Q("IsRef"));
        for (const TRowRef& row : Table().Rows())
            if (row.AsString(v) == version && row.Value(r).toBool() == isRef)
                ++n;
        return n;
    }

    // Distinct kernel values, so that a column reading the wrong quantity shows.
    static void FillKernel(k18599::DIN18599Building& b, float base)
    {
        // Each quantity gets base plus its own offset from 1 to 18. With base 1000, a column
        // showing 1009 was read from the auxiliary energy of the third heating part. Such whole
        // numbers are exact in float, so they can be compared as doubles.
        k18599::FinalEnergyByUse& fin = b.GetEnergyResults().GetFinalEnergy().GetByUse();
        k18599::AuxiliaryResults& aux = fin.GetAuxiliary();
        fin.SetHeating1(base + 1);
        fin.SetHeating2(base + 2);
        fin.SetHeating3(base + 3);
        fin.SetDHW(base + 4);
        fin.SetVentilation(base + 5);
        fin.SetCooling(base + 6);
        fin.SetLighting(base + 7);
        aux.SetHeating(base + 8);
        aux.SetHeating3(base + 9);
        aux.SetDHW(base + 10);
        aux.SetVentilation(base + 11);
        aux.SetCooling(base + 12);
        b.GetNetEnergyResults().SetLighting(base + 13);
        b.GetPrimaryEnergyResults().SetTotal(base + 14);
        k18599::AirHandlingResults& ac = b.GetAirHandlingResults();
        ac.SetHeatingFinalEnergy(base + 15);
        ac.SetHeatingAuxiliary(base + 16);
        ac.SetCoolingFinalEnergy(base + 17);
        ac.SetCoolingAuxiliary(base + 18);
    }

    void ExpectColumns(std::initializer_list<TSpalte> columns)
    {
        for (const TSpalte& c : columns) {
            EXPECT_DOUBLE_EQ(F(c.column, false), c.building) << c.column;
            EXPECT_DOUBLE_EQ(F(c.column, true), c.reference) << c.column;
        }
    }

    // Sets building and reference figures that differ wherever the record has both. Two columns
    // are computed from them: Af is 30 + 2 = 32 with the door area, and Qtw is 12.5 * 160 = 2000
    // for the building and 10 * 160 = 1600 for the reference.
    void FillRecord()
    {
        TPCommonDaten& d = D();
        d.VolBrut = 500, d.VolNet = 400, d.An = 160, d.AHuelle = 420, d.Aw = 210, d.Af = 30, d.ADoor = 2;
        d.Ht = 150, d.RefHt = 120;
        d.Qi = 11, d.Qs = 12, d.Qt = 13, d.Qv = 14, d.Qh = 15;
        d.Ref_Qi = 21, d.Ref_Qs = 22, d.Ref_Qt = 23, d.Ref_Qv = 24, d.Ref_Qh = 25;
        d.qtw = 12.5f, d.Ref_q_tw = 10;
        d.Qhe = 31, d.Qhhe = 32, d.Qtwe = 33, d.Qtwhe = 34;
        d.Ref_Q_h_e = 41, d.Ref_Q_h_he = 42, d.Ref_Q_tw_e = 43, d.Ref_Q_tw_he = 44;
        d.Qc = 51, d.Ref_Qc = 52, d.Qce = 53, d.Ql = 54, d.Qle = 55;
        d.H_Procs.outg = 61, d.DHW_Procs.outg = 62, d.C_Procs.outg = 63;
    }
};

TEST_F(Validierung, TheFirstExportWritesBothRowsWithoutAQuestion)
{
    Export();
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_EQ(messages, (QStringList{U("0Validierung Gebäude P-17 eingetragen."),
                                     U("0Validierung Referenzgebäude P-17 eingetragen.")}));
    // Project had set the flag, so the export itself cleared it.
    EXPECT_FALSE(doc->Modified());
    ASSERT_EQ(Table().RecordCount(), 2);
    EXPECT_EQ(Rows(false), 1);
    EXPECT_EQ(Rows(true), 1);
    for (const bool isRef : {false, true}) {
        EXPECT_EQ(Value("Typ", isRef).toInt(), int(prjWG));
        EXPECT_EQ(Value("Datum", isRef).toDate(), QDate::currentDate());
    }
}

TEST_F(Validierung, ASecondExportOfTheVersionAsksAndReplacesBothRowsOnlyOnYes)
{
    D().Qh = 100;
    Export();
    D().Qh = 200;
    messages.clear();

    // One question covers both rows. After No, Qh still reads 100 although the record already
    // holds 200, and no message is written.
    prompt.Answer(mrNo);
    Export();
    ASSERT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(prompt.Asked()[0].caption, U("Bestätigung"));
    EXPECT_EQ(prompt.Asked()[0].text,
              U("Es liegt schon ein Eintrag für Projekt P-17 vor. Sollen die Daten überschrieben werden?"));
    EXPECT_EQ(Table().RecordCount(), 2);
    EXPECT_EQ(F("Qh", false), 100);
    EXPECT_TRUE(messages.isEmpty());

    prompt.Answer(mrYes);
    Export();
    EXPECT_EQ(Table().RecordCount(), 2);
    EXPECT_EQ(F("Qh", false), 200);

    // Another version keeps the rows of this one.
    prompt.Clear();
    Export(Q("27.1.0"));
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_EQ(Table().RecordCount(), 4);
    EXPECT_EQ(Rows(false, Q("27.1.0")) + Rows(true, Q("27.1.0")), 2);
}

// A building row without its reference row is found too: the export does not add a second
// building row of the same key.
TEST_F(Validierung, ABuildingRowAloneIsAskedForAndReplaced)
{
    Export();
    ASSERT_TRUE(Table().Locate(Q("Version;ProjektID;IsRef"), {Q("27.0.0"), Q("P-17"), true}));
    // Deletes the row that Locate has just selected, the reference row, and leaves the building
    // row alone.
    Table().Delete();
    prompt.Answer(mrYes);
    Export();
    EXPECT_EQ(prompt.Asked().size(), 1);
    EXPECT_EQ(Rows(false), 1);
    EXPECT_EQ(Rows(true), 1);
}

// Base 1000 on the building, 2000 on the reference building (see FillKernel).
TEST_F(Validierung, AResidentialProjectWritesTheRecordAndZeroForTheNonResidentialColumns)
{
    FillRecord();
    FillKernel(building, 1000);
    FillKernel(reference, 2000);
    Export();
    // Eleven kernel values add up to Qe: the seven final energies and the auxiliary energies 8,
    // 10, 11 and 12. The offsets sum to 69, giving 11069 for the building and 22069 for the
    // reference. Offset 9, the third heating auxiliary part, is not in the sum; it appears in
    // Qv_aux.
    const double qe = 11 * 1000 + (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 10 + 11 + 12);
    ExpectColumns({
        {"Ve", 500, 500},         {"V", 400, 400},        {"An", 160, 160},       {"AHuelle", 420, 420},
        {"Aw", 210, 210},         {"Af", 32, 32},         {"Ht", 150, 120},       {"Qi", 11, 21},
        {"Qs", 12, 22},           {"Qt", 13, 23},         {"Qv", 14, 24},         {"Qh", 15, 25},
        {"Qtw", 2000, 1600},      {"Qe", qe, qe + 11000}, {"Qp", 1014, 2014},     {"Qh_e", 31, 41},
        {"Qh_he", 32, 42},        {"Qtw_e", 33, 43},      {"Qtw_he", 34, 44},     {"Qc", 51, 0},
        {"Qc_e", 53, 0},          {"Qc_he", 0, 0},        {"Qh_outg", 61, 0},     {"Qtw_outg", 62, 0},
        {"Qc_outg", 63, 0},       {"Ql", 0, 0},           {"Ql_e", 0, 0},         {"Qh_ac", 1015, 2015},
        {"Qh_ac_aux", 1016, 2016}, {"Qc_ac", 0, 0},        {"Qc_ac_aux", 0, 0},
        // A dwelling's ventilation auxiliary energy is the heating's third part.
        {"Qv_aux", 1009, 2009},
    });
}

TEST_F(Validierung, ANonResidentialProjectWritesItsRecordAndKernelValues)
{
    // Comes before FillRecord, because the record belongs to the document that is replaced here.
    Project(prjNWG);
    FillRecord();
    FillKernel(building, 1000);
    FillKernel(reference, 2000);
    Export();
    EXPECT_EQ(Value("Typ", false).toInt(), int(prjNWG));
    // Sources differ by row and column: Ql and Ql_e come from the record for the building (54, 55)
    // but from the kernel for the reference (2013, 2007). Qc_e is the kernel's 1006, not the
    // record's 53. Qv_aux is now the ventilation auxiliary energy, offset 11.
    ExpectColumns({
        {"Qc", 51, 52},          {"Qc_e", 1006, 2006},      {"Qc_he", 1012, 2012},  {"Ql", 54, 2013},
        {"Ql_e", 55, 2007},      {"Qc_ac", 1017, 2017},     {"Qc_ac_aux", 1018, 2018},
        {"Qv_aux", 1011, 2011},  {"Qh_ac", 1015, 2015},     {"Qh_outg", 61, 0},
    });
}

TEST_F(Validierung, WithoutAReferenceBuildingTheReferenceRowsKernelColumnsAreZero)
{
    Project(prjNWG);
    FillRecord();
    FillKernel(building, 1000);
    Export(Q("27.0.0"), false);
    for (const char* column : {"Qe", "Qp", "Qc_e", "Qc_he", "Ql", "Ql_e", "Qh_ac", "Qh_ac_aux", "Qc_ac", "Qc_ac_aux",
                               "Qv_aux"})
        EXPECT_EQ(F(column, true), 0) << column;
    // Record columns keep their reference values without a kernel reference. The 25 also shows
    // that the reference row exists, so the zeros above were really read from it.
    EXPECT_EQ(F("Qh", true), 25);
    EXPECT_EQ(F("Qp", false), 1014);
}

// Every value is read before the table changes: a failed read replaces nothing, asks nothing
// and leaves no half-made row.
TEST_F(Validierung, AFailedKernelReadLeavesTheTableAsItWas)
{
    Export();
    ASSERT_EQ(Table().RecordCount(), 2);
    messages.clear();
    // The first export cleared the flag. Setting it again lets the end of the test show that a
    // failed export leaves it alone.
    doc->SetModified(true);
    reference.GetPrimaryEnergyResults().SetTotal(std::numeric_limits<float>::quiet_NaN());
    // Yes is scripted so that an export which asked in spite of the failure would go on to replace
    // the rows; the checks below would then fail.
    prompt.Answer(mrYes);
    try {
        Export();
        FAIL() << "no exception";
    } catch (const EKernelException& e) {
        EXPECT_EQ(e.Message(), U("Das Ergebnis Qp des Referenzgebäudes ist keine gültige Zahl."));
    }
    EXPECT_TRUE(prompt.Asked().isEmpty());
    EXPECT_EQ(Table().RecordCount(), 2);
    // Browse state means no insert or edit was left pending.
    EXPECT_EQ(Table().State(), dsBrowse);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(doc->Modified());
}

TEST_F(Validierung, WithoutACalculatedBuildingNothingIsWritten)
{
    // This overload takes the whole catalogue and no kernel buildings; the document has not been
    // calculated, so it throws before adding a row.
    EXPECT_THROW(ExportValidation(*doc, *data), ECalcException);
    EXPECT_EQ(Table().RecordCount(), 0);
}

TEST_F(Validierung, TheRowsSurviveClosingAndReopeningTheCatalogue)
{
    FillRecord();
    FillKernel(building, 1000);
    Export();
    data->Close();
    // Table() goes through data on each call, so the checks below read the newly opened catalogue.
    data = std::make_unique<TData>();
    data->Open(folders);
    ASSERT_EQ(Table().RecordCount(), 2);
    EXPECT_EQ(Value("Version", true).toString(), Q("27.0.0"));
    EXPECT_EQ(Value("Datum", false).toDate(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(F("Qtw", false), 2000);
    EXPECT_DOUBLE_EQ(F("Qh_ac", false), 1015);
}

// A catalogue of the schema before the validation table gets it on open, with its other rows.
TEST_F(Validierung, ACatalogueOfTheEarlierSchemaGetsTheTableOnOpen)
{
    // This reference ends with the TData object replaced below, so the later count goes through
    // data again.
    TMemTable& tarife = data->TarifTabelle;
    tarife.Append();
    tarife.FieldByName(Q("Bezeichnung")).SetAsString(Q("Hausstrom"));
    tarife.Post();
    data->Close();
    {
        // The catalogue is closed before the file is changed directly, and the block ends this
        // connection before the catalogue is opened again.
        TSqliteDatabase raw(folders.DBPath + TData::CatalogueFileName, TSqliteDatabase::omReadWriteCreate);
        raw.Exec(Q("DROP TABLE \"Validierung\""));
        // The version number goes back together with the table, so the file presents itself as the
        // earlier schema on open.
        raw.Exec(Q("UPDATE \"SchemaVersion\" SET \"Version\" = 1"));
    }
    data = std::make_unique<TData>();
    data->Open(folders);
    EXPECT_EQ(data->TarifTabelle.RecordCount(), 1);
    Export();
    // Closing and opening once more shows that the rows reached the file, not just the table in
    // memory.
    data->Close();
    data = std::make_unique<TData>();
    data->Open(folders);
    EXPECT_EQ(Table().RecordCount(), 2);
}

}  // namespace
