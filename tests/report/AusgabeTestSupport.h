/*
 * Opens a copy of the sample project in a temporary folder for each test and puts recorders around
 * the report run. SetUp redirects paths, settings, prompts and message lines and makes the fake
 * calculator the document's navigator; TearDown removes the global hooks again. A test edits the
 * tables through the helpers, builds a TfrmAusgabe, passes it to Prepare and calls Initial. The
 * form then calls the writer for steps and blocks and the sink for progress, and the test compares
 * their notes.
 */
#pragma once
// A report run on the sample house opened headless, with a recording block writer, progress
// sink and calculation.

#include "model/ProjektDatei.h"
#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/os/SettingsStore.h"
#include "report/Ausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Notes each block before a hook runs. The during hook adds an action in mid-run and the default
// text still follows, unless write is set, which takes the place of that text.
class TRecordingWriter : public IBausteinWriter {
public:
    QHash<QString, int> steps;  // 1 where not given
    bool failCount = false;
    QStringList calls;          // "name/variant/reference variant"
    QList<int> attached;        // the bound variant at each block
    std::function<void()> during;
    std::function<void(TfrmAusgabe&, const QString&)> write;

    bool BausteinSchritte(const QString& name, int, int& schritte) override
    {
        if (failCount)
            EOutputException::Throw(QStringLiteral("Baustein-Datenbank nicht lesbar"));
        schritte = steps.value(name, 1);
        return true;
    }
    void OutputBaustein(TfrmAusgabe& a, const QString& name, int variante, int referenzVar, qint64) override
    {
        calls << QStringLiteral("%1/%2/%3").arg(name).arg(variante).arg(referenzVar);
        attached << a.AttachedVariant();
        if (during)
            during();
        if (write) {
            write(a, name);
            return;
        }
        a.TAdd(name);
        a.TAddX();
    }
};

class TRecordingSink : public IAusgabeFortschritt {
public:
    QHash<int, QString> labels;
    QList<int> positions;
    void SetLabel(int line, const QString& text) override { labels[line] = text; }
    void SetPosition(int position) override { positions << position; }
};

// The shipped catalogues, loaded once as at start-up.
inline TReferenzTabellen& GelieferteKataloge()
{
    // Never freed, so the reference stays valid until the process ends. Callers share one set, and
    // a change made by one is seen by the others.
    static TReferenzTabellen* refs = [] {
        auto* t = new TReferenzTabellen;
        TReferenzMeldungen quiet{[](const QString&) {}, [](const QString&) {}};
        LoadReferenceTables(*t, TReferenzOrdner{QStringLiteral(TRV_SOURCE_RESOURCE_DIR), QString()}, quiet);
        return t;
    }();
    return *refs;
}

class TFakeCalc : public ICalcNavigator {
public:
    // Keeps a reference to the pointer, not its value: the fixture builds this object while doc is
    // still null, and SetUp fills it in later.
    explicit TFakeCalc(TProjektDokument*& doc) : m_doc(doc) {}
    QList<int> calls;
    bool raisedDuringCall = false;
    void CalcProjekt_Navigator(int variant, TCalcMode, bool, TCalcLCAMode) override
    {
        calls << variant;
        raisedDuringCall = m_doc->OnCalcExceptionRaise;
        m_doc->VarIsDirty[std::size_t(variant)] = false;
    }

private:
    TProjektDokument*& m_doc;
};

class TAusgabeProjektTest : public ::testing::Test {
protected:
    const QString Prefix = QStringLiteral("Trivelmoranda Ausgabe von ");
    QTemporaryDir root;
    TOffenesProjekt open;
    TProjektDokument* doc = nullptr;
    TRecordingWriter writer;
    TRecordingSink sink;
    TFakeCalc calc{doc};
    TScriptedPrompt prompt;
    std::unique_ptr<TPromptScope> scope;
    QStringList lines;
    // Raised before use, so the first row gets 5001. ClearDefinition does not reset it, and rows
    // added within one test never share an ID.
    qint64 nextId = 5000;

    QString Root() const { return root.path(); }

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        InitTestAppPaths(root.path());
        TSettingsStore::SetRootFolder(root.path() + QStringLiteral("/config"));
        Settings().RefreshFolderDefaults();
        Settings().ResetToDefaults();
        AppPaths().CreateUserFolders();
        scope = std::make_unique<TPromptScope>(&prompt);
        const QString file = root.path() + QStringLiteral("/Haus.prj");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRV_FIXTURE_DIR "projects/wohnhaus.prj"), file));
        // QFile::copy takes over the permissions, so a read-only fixture would otherwise give a
        // project file that cannot be written.
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        open = OpenProjekt(file);
        ASSERT_TRUE(open.doc);
        doc = open.doc.get();
        doc->SetCalcNavigator(&calc);
        doc->VarIsDirty.fill(false);
        // Installed last, so lines written while the project opens stay out of the exact
        // comparisons.
        SetMOutSink([this](int, const QString& line) { lines << line; });
    }
    void TearDown() override
    {
        // The sink captures this and must not outlive the fixture.
        SetMOutSink({});
        scope.reset();
        Settings().ResetToDefaults();
    }
    // Belongs between construction and Initial. Only the progress sink starts afresh; writer,
    // lines and prompt keep what earlier runs of the same test added.
    void Prepare(TfrmAusgabe& a)
    {
        sink = TRecordingSink();
        a.SetFortschritt(&sink);
        a.SetWriter(&writer, nullptr);
        TAusgabeOrte orte = TAusgabeOrte::FromAppPaths();
        orte.ResPath = QStringLiteral(TRV_SOURCE_RESOURCE_DIR);
        a.SetOrte(orte);
    }
    void ClearDefinition()
    {
        TMemTable& t = doc->PTabellen->BerichtTabelle;
        t.First();
        while (!t.IsEmpty())
            t.Delete();
    }
    void AddRow(const QString& name, int variante, int sortOrder, int varFilter)
    {
        TMemTable& t = doc->PTabellen->BerichtTabelle;
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsLargeInt(++nextId);
        t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(name);
        t.FieldByName(QStringLiteral("Variante")).SetAsInteger(variante);
        t.FieldByName(QStringLiteral("SortOrder")).SetAsInteger(sortOrder);
        t.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(varFilter);
        t.Post();
    }
    void SetActive(int nr, bool active)
    {
        TMemTable& t = doc->PTabellen->VariantenTabelle;
        // A missing Nr fails the test, but ASSERT leaves only this helper, and the caller goes on.
        ASSERT_TRUE(t.Locate(QStringLiteral("Nr"), nr));
        t.Edit();
        t.FieldByName(QStringLiteral("Active")).SetAsBoolean(active);
        t.Post();
    }
};
