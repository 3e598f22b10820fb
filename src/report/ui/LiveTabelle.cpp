#include "report/ui/LiveTabelle.h"

#include "model/datenmodul.h"
#include "report/Ausgabe.h"
#include "report/Benutzertabelle.h"
#include "report/ui/EditorDokument.h"
#include "results/ui/LiveAnsicht.h"

namespace {

void SchreibeLiveTabelle(TProjektDokument& doc, const TGrafikQuelle& quelle, TData& data, int aVar, const QString& name,
                         QTextDocument& target)
{
    TfrmAusgabe a(amVorschau, doc, QString(), QString(), outWP, aVar);
    // A4 text width between 1 134-twip margins, no top or bottom margin.
    a.Doc.page.left = a.Doc.page.right = 1134;
    a.Doc.page.top = a.Doc.page.bottom = 0;
    // The numbers carry the point as thousands separator whatever the setting says; the
    // separator is an argument, so nothing program-wide changes.
    DrawTabelle(a, quelle, data.TabellenTabelle, data.TabellenWerteTabelle, aVar, 0, 0, name, QLatin1Char('.'),
                &data.BauteilTypTabelle);
    StoryToText(a.Doc, dsBody, target);
}

}  // namespace

void InstallLiveTabelle() { TLiveAnsicht::SetTabellenSchreiber(SchreibeLiveTabelle); }
