/*
 * Joins the catalogue's names with the open project's values; an inactive or empty project table
 * counts as an empty memo, so the names stay listed without values.
 */
#include "sheet/ProjektParameter.h"

#include "model/ProjektDokument.h"

void UpdateParameterList(TProjektDokument& dokument, TProjektParser* parser)
{
    const TMemTable& projekt = dokument.PTabellen->ProjektTabelle;
    const QString memo = projekt.Active() && !projekt.IsEmpty()
                             ? projekt.FieldByName(QStringLiteral("Parameter")).AsString()
                             : QString();
    dokument.ParameterListe = UpdateParameterList(memo);
    if (parser)
        parser->ParameterListe = dokument.ParameterListe;
}
