/*
 * Runs the simulation for one room: it picks the variant's tables, wraps the construction
 * calculation in a callback, has the input files written into the run folder and then starts the
 * program on that same folder. The callback moves the cursor of the variant's construction table,
 * so the position is saved beforehand and put back on every way out. Invalid input leaves as an
 * exception, while the outcome of the run itself is the return value.
 */
#include "results/SoWSRaum.h"

#include "envelope/BauteilRechnung.h"
#include "envelope/BuildUpTables.h"
#include "envelope/Btcalc.h"
#include "model/ProjektDokument.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Settings.h"
#include "results/SoWSEingabe.h"
#include "results/SoWSRechnung.h"

bool RunSoWSRoom(TProjektDokument& doc, TData* catalogue, int variant, const TMemTable& raum, double& overTempExist,
                 double& overTempMax, bool createGraph, bool showGraph, TSoWSLauf* lauf)
{
    if (variant < 0 || variant >= VariantCount || !doc.PrjTabellen[std::size_t(variant)])
        EInternException::Throw(QStringLiteral("Interner Fehler: Variante %1 ist nicht geöffnet!").arg(variant));
    TPrjTables2& set = *doc.PrjTabellen[std::size_t(variant)];
    const int region = doc.PTabellen ? int(doc.PTabellen->ProjektTabelle.FieldByName(QStringLiteral("Klimaregion")).AsInteger()) : 0;
    const bool nwg = doc.PrjMode == prjNWG;

    TSoWSLauf own;
    TSoWSLauf& run = lauf ? *lauf : own;
    if (run.Folder().isEmpty())
        EFileError::Throw(QStringLiteral("Der Ordner für die Simulation konnte im temporären Ordner nicht angelegt werden."));

    TBauteilRechnung rechnung(doc, catalogue);
    TBuildUpOptions options = rechnung.ProjectOptions();
    options.MoistureChecks = false;
    TCatalogueMaterials materials(catalogue ? &catalogue->BSTLookup : nullptr);
    TMemTable& aufbau = set.CalcAufbauTabelle;
    const TBookmark mark = aufbau.GetBookmark();
    // ID 0 stands for no construction. Captures by reference, so it must not be kept beyond this
    // call.
    const TSoWSAufbauRechnung calc = [&](int id, TBTDaten& btd) {
        if (id == 0 || !aufbau.Locate(QStringLiteral("ID"), id))
            return false;
        BuildUpCalculation(TConstructionRow(aufbau), btd, TBuildUpCatalogue{materials, nullptr}, options);
        return true;
    };
    // Restoring in a destructor also covers the exceptions thrown below.
    struct TRestore {
        TMemTable& t;
        TBookmark b;
        ~TRestore() { t.GotoBookmark(b); }
    } restore{aufbau, mark};
    PrepareSoWSSimulation({raum, set.CalcFlaechenTabelle, set.CalcFensterTabelle, set.CalcFAufbauTabelle, aufbau},
                          {region, nwg, Settings().SwitchDebug()}, calc, run.Folder());
    // The first false keeps the program's window hidden; the empty last field selects the
    // installed program.
    return CalcSoWSSimulation(overTempExist, overTempMax, false, createGraph, showGraph, {run.Folder(), region, nwg, {}});
}
