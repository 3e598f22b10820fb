#include "project/ProjectKind.h"

#include "project/ProjektSeiten.h"

#include "platform/db/MemTable.h"

#include <QStringList>

int HelpContextOf(int page, TPrjMode kind)
{
    const int context = ProjektPageInfo(page).helpContext;
    // The residential pages have their own help: the same topic a thousand further on.
    const bool byKind = page >= pgProjekt && page <= pgWB && page != pgRoom && page != pgBeleuchtung &&
                        page != pgEnergieausweis;
    return byKind && kind == prjWG ? context + 1000 : context;
}

QString HelpKeyOfContext(int context)
{
    return context != 0 ? QString::number(context) : QStringLiteral("Sondernachweise");
}

QString UsageProfileFilter(TPrjMode kind)
{
    return kind == prjNWG ? QStringLiteral("IsNWG = true") : QStringLiteral("IsNWG = false");
}

TModeControlStates ModeControlStates(const TModeInput& in)
{
    TModeControlStates s;
    const bool nwg = in.kind == prjNWG;
    const bool denaButton = in.denaMode != QLatin1String("2");
    switch (in.modus) {
    case 1:
    case 6:
        s.certificateEvaluation = true;
        s.certificateSheet = in.modus == 1;
        s.dataCollection = in.aenderung;
        s.dataCollectionButton = in.aenderung && denaButton;
        s.componentProof = false;
        s.lampMaintenance = false;
        s.lcaPage = in.qngLCA;
        s.hotWaterSheet = nwg;
        break;
    case 3:
        s.certificateEvaluation = false;
        s.certificateSheet = false;
        s.dataCollection = false;
        s.dataCollectionButton = false;
        s.componentProof = false;
        s.lampMaintenance = true;
        break;
    case 4:
        s.certificateEvaluation = true;
        s.certificateSheet = true;
        s.dataCollection = true;
        s.dataCollectionButton = denaButton;
        s.componentProof = false;
        s.lampMaintenance = false;
        s.hotWaterSheet = nwg && !in.nwgVereinfacht;
        break;
    case 5:
    case 7: {
        const bool geg = in.modus == 5;
        s.componentProofLabel = geg ? QStringLiteral("Angaben zum Bauteilnachweis GEG Anlage 7")
                                    : QStringLiteral("Angaben zum Bauteilnachweis BEG Einzelmaßnahmen");
        s.componentProofHint =
            geg ? QStringLiteral("Auswahl des zutreffenden Falles zum Bauteilnachweis in\r\nbestehenden und umgebauten "
                                 "Gebäuden nach GEG Anlage 7")
                : QStringLiteral("Auswahl des zutreffenden Falles zum Bauteilnachweis\r\nbei Einzelmaßnahmen nach BEG");
        s.componentProofFilter = geg ? QStringLiteral("ID < 100") : QStringLiteral("ID > 100");
        s.componentProofFilterTyp7 = s.componentProofFilter + QStringLiteral(" and Typ = 7");
        s.componentProof = true;
        s.dataCollection = false;
        s.dataCollectionButton = false;
        s.certificateSheet = false;
        break;
    }
    default: break;
    }
    return s;
}

QStringList PlacesOfPostcode(const TMemTable& plzTabelle, const QString& postcode)
{
    QStringList places;
    bool ok = false;
    const int plz = postcode.trimmed().toInt(&ok);
    if (!ok || plz <= 0)
        return places;
    const int plzField = plzTabelle.FieldIndex(QStringLiteral("Postleitzahl"));
    const int ortField = plzTabelle.FieldIndex(QStringLiteral("Ortsname"));
    if (plzField < 0 || ortField < 0)
        return places;
    for (const TRowRef& row : plzTabelle.Rows(rsIgnoreFilter)) {
        bool rowOk = false;
        if (row.Value(plzField).toInt(&rowOk) == plz && rowOk)
            places.append(row.AsString(ortField));
    }
    return places;
}
