#include "calc/CalcPipeline.h"

#include "envelope/BauteilRechnung.h"
#include "model/ProjektDokument.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

TCalcPipeline::TCalcPipeline(TProjektDokument& doc, std::function<TData*()> catalogue)
    : m_doc(doc), m_catalogue(std::move(catalogue))
{
}

void TCalcPipeline::CalcProjekt_Navigator(int variant, TCalcMode mode, bool calcComponents, TCalcLCAMode)
{
    // A post inside the run (PostAllTables, the records written back) must not start another.
    if (m_doc.NoCalcFlag || mode == calcNone || m_doc.CalcRunning)
        return;
    struct TRunEnd {
        TProjektDokument& doc;
        ~TRunEnd()
        {
            doc.ChangedIDs.clear();
            doc.CalcRunning = false;
            doc.EnableTableControls();
        }
    };
    m_doc.CalcRunning = true;
    TRunEnd end{m_doc};
    try {
        m_doc.PostAllTables();
        if (mode == calcAll && calcComponents)
            TBauteilRechnung(m_doc, m_catalogue ? m_catalogue() : nullptr).CalcBauteile(variant);
    } catch (const EAbort&) {
        // A refused post has shown its message.
    } catch (const std::exception& e) {
        MOut(QString::fromUtf8(e.what()), moError);
        if (m_doc.OnCalcExceptionRaise)
            throw;
    }
}
