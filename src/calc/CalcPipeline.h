#pragma once
// The calculation pipeline of a project window as far as the program calculates today: after
// all tables are posted, a full calculation rebuilds the component records of the variant. The
// kernel steps (zones, building, systems, the energy balance, economics and the life-cycle
// steps) join it with the calculation driver.

#include "model/ProjektHooks.h"

#include <functional>

class TData;
class TProjektDokument;

class TCalcPipeline : public ICalcNavigator {
public:
    // catalogue gives the catalogue module at the time of a run (the database thread may load
    // it after the window opened); it may give nullptr.
    TCalcPipeline(TProjektDokument& doc, std::function<TData*()> catalogue);

    // Nothing with NoCalcFlag set, with calcNone or while a run is on. Otherwise the tables are
    // posted and, with calcAll and the component flag, the variant's records rebuilt; at the
    // end ChangedIDs is empty and the table controls are enabled. A failure is written to the
    // message pane and raised again only when the document's OnCalcExceptionRaise asks for it.
    void CalcProjekt_Navigator(int variant, TCalcMode mode, bool calcComponents, TCalcLCAMode lcaMode) override;

private:
    TProjektDokument& m_doc;
    std::function<TData*()> m_catalogue;
};
