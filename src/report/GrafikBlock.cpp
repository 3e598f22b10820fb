#include "report/GrafikBlock.h"

#include "report/Ausgabe.h"
#include "charts/DrawGrafik.h"
#include "charts/Grafikwerte.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"

bool InsertGrafik(TfrmAusgabe& a, const TMemTable* grafiken, const TMemTable* werte, const QString& name, int var,
                  int var2)
{
    static const TMemTable none(QStringLiteral("GrafikLeer"));
    TGrafikQuelle quelle(a.Projekt);
    // The correction factor consumption/demand of the last consumption evaluation (1 unless
    // the project asks for it).
    TProjektDokument& doc = a.Projekt;
    quelle.EVFaktor = [&doc] { return double(doc.EVFaktor); };
    QByteArray picture;
    // The document keeps raster pictures only: a vector picture would be rasterised at the
    // chart's own small size, so the report takes the sharp PNG whatever the setting says.
    if (!DrawGrafik(quelle, grafiken ? *grafiken : none, werte ? *werte : none, var, var2, name, true, picture))
        return false;
    a.InsertMetafile(QStringLiteral("png"), false, TfrmAusgabe::CMtoTWIPS(17), 0, &picture);
    return true;
}
