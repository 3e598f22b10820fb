/*
 * Lets a test run the rules of TTabellenRegeln without windows or calculation and then look at
 * what they set off. TRegelnProjekt creates a new project, gives the rules the window and service
 * doubles, gives the document the recording navigator, and hooks the rules to the active variant
 * last. Calls from the rules end up in lists and counters of the doubles, while answers the rules
 * ask for come from public fields that the test sets beforehand. Rows are prepared with the table
 * events detached, so preparing them leaves no trace in those records.
 */
#pragma once
// Recording doubles of the window controls, the subsystems and the calculation pipeline that the
// table rules call, and a document with the rules attached to its active variant.

#include "model/ProjektDokument.h"
#include "model/TabellenRegeln.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"

#include <QMap>
#include <QSet>
#include <QStringList>

// The fields serve two purposes: checkedGrids, typFunktion, page00 and sonnenschutz record what
// was called, the others are answers to be set by the test.
class TRecordingTabellenFenster : public ITabellenFenster {
public:
    // A tag without an entry yields an empty list, which means that nothing is selected.
    QList<int> SelectedIDs(int tag) override { return selected.value(tag); }
    void GridCheckFocusedRow(int tag) override { checkedGrids.append(tag); }
    void SetTypFunktionEnabled(bool enabled) override { typFunktion.append(enabled); }
    void ShowTypPage00() override { ++page00; }
    bool AufbauFlaecheVisible() override { return aufbauVisible; }
    QString AufbauFlaecheText() override { return aufbauText; }
    void SonnenschutzChange() override { ++sonnenschutz; }
    int EnergieTab() override { return energieTab; }
    bool AutomaticCircuitFocused() override { return automaticCircuit; }
    bool PageShown(TProjektSeite page) override { return shown.contains(page); }

    QMap<int, QList<int>> selected;
    QList<int> checkedGrids;
    QList<bool> typFunktion;
    int page00 = 0;
    bool aufbauVisible = false;
    QString aufbauText;
    int sonnenschutz = 0;
    int energieTab = 1;
    bool automaticCircuit = false;
    QSet<TProjektSeite> shown;
};

// Recorded calls share one list, so a test can check their order across different services. An
// entry is the method name followed by its arguments, for example "AddBTRechnung 0 7" for variant
// 0 and ID 7.
class TRecordingDienste : public ITabellenDienste {
public:
    void SpreadFlaecheChange(TField& f) override { calls << QStringLiteral("SpreadFlaecheChange ") + f.FieldName(); }
    void UwChange(TField& f) override { calls << QStringLiteral("UwChange ") + f.FieldName(); }
    void FAufbauChange(TField& f) override { calls << QStringLiteral("FAufbauChange ") + f.FieldName(); }
    void Uw2Change(TField& f) override { calls << QStringLiteral("Uw2Change ") + f.FieldName(); }
    void GtotChange(TField& f) override { calls << QStringLiteral("GtotChange ") + f.FieldName(); }
    void PsiChange(TField& f) override { calls << QStringLiteral("PsiChange ") + f.FieldName(); }
    void UChange(TField& f) override { calls << QStringLiteral("UChange ") + f.FieldName(); }
    void WbrueckenTabelleChange(TMemTable& t, TField*) override { calls << QStringLiteral("WbrueckenTabelleChange ") + t.Name(); }
    // This and the next three return preset figures whatever the variant or row, and leave no
    // entry in calls.
    double CalcRA(int, TMemTable&) override { return ra; }
    double CalcPA(int, TMemTable&) override { return pa; }
    double CalcUW2(int, TMemTable&) override { return uw; }
    double Calcgtot(int, TMemTable&) override { return gtot; }
    void AddBTRechnung(int v, int id) override { calls << QStringLiteral("AddBTRechnung %1 %2").arg(v).arg(id); }
    void DeleteBTRechnung(int v, int id) override { calls << QStringLiteral("DeleteBTRechnung %1 %2").arg(v).arg(id); }
    void CalcBauteile(int v) override { calls << QStringLiteral("CalcBauteile %1").arg(v); }
    void CalculateElementBuildUp(int v, TMemTable& e) override
    {
        // The ID comes from the row the table stands on at the time of the call, so the entry also
        // shows where the cursor was.
        calls << QStringLiteral("CalculateElementBuildUp %1 %2").arg(v).arg(e.FieldByName(QStringLiteral("ID")).AsInteger());
    }
    double ReadBTRechnungElement(int v, TMemTable& e) override
    {
        calls << QStringLiteral("ReadBTRechnungElement %1 %2").arg(v).arg(e.FieldByName(QStringLiteral("ID")).AsInteger());
        return area;
    }
    TSyncMode AskSyncMode(bool hideNoChange, std::array<bool, VariantCount>& varSync) override
    {
        calls << QStringLiteral("AskSyncMode %1").arg(hideNoChange);
        // The selection is handed over whatever the answer is, even with the default symNone.
        varSync = syncSelection;
        return syncMode;
    }
    void DeleteRoomElements(int v, int id) override { calls << QStringLiteral("DeleteRoomElements %1 %2").arg(v).arg(id); }
    void BuildZonenTree() override { calls << QStringLiteral("BuildZonenTree"); }
    void BuildBeleuchtungTree() override { calls << QStringLiteral("BuildBeleuchtungTree"); }
    void BuildEnergieTrees() override { calls << QStringLiteral("BuildEnergieTrees"); }
    // Has three outcomes: a refusal text throws, simulationOk = false returns false and leaves
    // exist and max untouched, otherwise fixed results are delivered. The refusal takes
    // precedence, and the call is recorded in each case.
    bool RunRoomSimulation(int v, TMemTable&, double& exist, double& max) override
    {
        calls << QStringLiteral("RunRoomSimulation %1").arg(v);
        if (!simulationRefusal.isEmpty())
            EGUIException::Throw(simulationRefusal);
        if (!simulationOk)
            return false;
        exist = 12.5;
        max = 3;
        return true;
    }
    bool simulationOk = true;
    QString simulationRefusal;  // the room check's refusal, thrown as the input writer does
    QStringList calls;
    double ra = 40, pa = 0, uw = 1.3, gtot = 0.5, area = 10;
    TSyncMode syncMode = symNone;
    std::array<bool, VariantCount> syncSelection{};
};

class TRecordingCalc : public ICalcNavigator {
public:
    struct TRun {
        int variant;
        TCalcMode mode;
        bool components;
        TCalcLCAMode lca;
    };
    // Only notes the request; no results are written, so a test sees which calculation was asked
    // for but never its figures.
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool components, TCalcLCAMode lca) override
    {
        runs.append({variant, mode, components, lca});
    }
    QList<TRun> runs;
};

// A residential project (master data with zone 5) whose active variant carries the rules.
struct TRegelnProjekt {
    TRegelnProjekt(TPrjMode mode = prjWG)
        : doc(mode, AppPaths().TempDir, QString()), prompts(&prompt)
    {
        doc.NewProject();
        doc.SetCalcNavigator(&calc);
        regeln = std::make_unique<TTabellenRegeln>(doc, fenster, dienste);
        // Hooked after NewProject, so that filling the new project does not run the rules.
        regeln->HookActiveVariant(true);
    }

    // Adds variants 1..count to the lists and opens their sets (copies of nothing).
    void AddVariants(int count)
    {
        // Numbering starts at 1, and the index entry reads "Variante 1=1/Variante". A second call
        // would start at 1 again and enter the same names twice. The active variant stays as it
        // is.
        for (int nr = 1; nr <= count; ++nr) {
            const QString name = QStringLiteral("Variante %1").arg(nr);
            doc.VariantenListe.append(name);
            doc.VarIndexListe.append(name + QStringLiteral("=%1/Variante").arg(nr));
            doc.OpenVarianteTables(nr);
        }
    }

    // Makes a variant the active one, with the rules moved to its tables.
    void Activate(int variant)
    {
        // The rules have to be released before AktiveVariante changes, because the call names no
        // variant and works on the active one. The tables of the new variant must already be open,
        // see AddVariants.
        regeln->HookActiveVariant(false);
        doc.AktiveVariante = variant;
        regeln->HookActiveVariant(true);
    }

    // The descriptions of the undo entries pushed so far.
    QStringList Undo() const
    {
        QStringList result;
        for (int i = 0; i < doc.UndoStack.Count(); ++i)
            result << doc.UndoStack.Entry(i).description;
        return result;
    }

    // A negative number, the default, stands for the active variant; other numbers index
    // PrjTabellen directly.
    TPrjTables2& T(int variant = -1) { return *doc.PrjTabellen[std::size_t(variant < 0 ? doc.AktiveVariante : variant)]; }

    // A row written without the rules, with the change log check-pointed afterwards.
    static void Add(TPrjTables2& set, TMemTable& table, const QVariantMap& values)
    {
        {
            // The inner block ends the detachment before the check point is set, so the events are
            // back once the row is posted.
            TDetachedEvents quiet(table);
            table.Append();
            // A QVariantMap runs in the order of its keys, so the columns are set alphabetically
            // and not in the order the test lists them.
            for (auto it = values.begin(); it != values.end(); ++it)
                table.FieldByName(it.key()).SetValue(it.value());
            // Required columns the case does not care about get a plain value.
            for (int i = 0; i < table.FieldCount(); ++i) {
                TField& field = table.Fields(i);
                // Fills only required columns that are still null, so values given by the test
                // stay. Text becomes "Zeile 7" for ID 7, which keeps rows with different IDs
                // apart; floats become 0 and other types 1.
                if (!field.Required() || !field.IsNull())
                    continue;
                if (IsTextType(field.DataType()))
                    field.SetAsString(QStringLiteral("Zeile %1").arg(table.FieldByName(QStringLiteral("ID")).AsInteger()));
                else
                    field.SetAsInteger(field.DataType() == ftFloat ? 0 : 1);
            }
            table.Post();
        }
        // A table without a change log is passed over. For the others the check point makes the
        // new row part of the starting state instead of a pending change.
        if (TChangeLog* log = set.ChangeLogOf(table))
            log->CheckPoint();
    }
    // Looks for the change log in the active variant's set, so a table of another variant has to
    // go through the version that takes the set.
    void Add(TMemTable& table, const QVariantMap& values) { Add(T(), table, values); }

    // The order of these members matters: they are destroyed from the bottom up, so the rules go
    // first, while the document and the doubles they refer to still exist.
    TRecordingTabellenFenster fenster;
    TRecordingDienste dienste;
    TRecordingCalc calc;
    TScriptedPrompt prompt;
    TProjektDokument doc;
    TPromptScope prompts;
    std::unique_ptr<TTabellenRegeln> regeln;
};
