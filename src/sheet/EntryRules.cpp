#include "sheet/EntryRules.h"

#include "model/TabellenHelfer.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/Numbers.h"

#include <cmath>

namespace {

int elementNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        EConvertError::Throw(QStringLiteral("'") + text + QStringLiteral("' ist kein gültiger Integerwert"));
    return value;
}

}  // namespace

int GetElementID(const QString& strInfo)
{
    const qsizetype p = strInfo.indexOf(QLatin1Char(';'));
    return elementNumber(p < 0 ? QString() : strInfo.left(p));
}

int GetElementType(const QString& strInfo)
{
    const qsizetype p = strInfo.indexOf(QLatin1Char(';'));
    return elementNumber(p < 0 ? QString() : strInfo.mid(p + 1, 255));
}

bool GroundSlabB(double aBoden, double pBoden, double minimum, double& bBoden)
{
    if (!(aBoden > minimum && pBoden > minimum))
        return false;
    bBoden = aBoden / (0.5 * pBoden);
    return true;
}

QString NmechDefaultText(bool demandControlled)
{
    return FormatFloat(demandControlled ? 0.35 : 0.40, 2);
}

const QString DinVersion2025 = QStringLiteral("DIN/TS 18599:2025-09");

bool AtbDefaultText(const QString& dinVersion, double angf, int dwellings, QString& text)
{
    if (dinVersion != DinVersion2025) {
        text = FormatFloat(0.25, 2);
        return true;
    }
    if (dwellings == 0)
        return false;
    text = FormatFloat(0.25 + 0.2 * std::atan((angf / dwellings - 100.0) / 50.0), 2);
    return true;
}

QString NetAirVolumeText(bool residential, int calcBuildingAirVolume, double volumen, int fullStoreys)
{
    if (!residential || calcBuildingAirVolume != 0)
        return {};
    return FormatFloat(volumen * (fullStoreys < 4 ? 0.76 : 0.8), 1);
}

QString ShadingFactorColumn(int glazingType, double g)
{
    const int column = 1 + (glazingType != 1 ? 1 : 0) + (g > 0.40001 ? 2 : 0);
    return QStringLiteral("Fc") + QString::number(column);
}

TDaylightLayout DaylightLayout(int operationMode)
{
    TDaylightLayout layout;
    layout.depthAndArea = operationMode < 3;
    layout.roomHeight = operationMode == 1 || operationMode == 2;
    layout.parapetAndLintel = operationMode == 0;
    layout.byRoom = operationMode > 2;
    return layout;
}

bool ArtificialLightingLayout(int position, TArtificialLightingLayout& layout)
{
    layout = {};
    switch (position) {
    case 0: layout.lampTypes = true; return true;
    case 1:
        layout.power = true;
        layout.powerSuffix = QStringLiteral("ext");
        layout.powerHint = QStringLiteral("spezifische elektrischen Bewertungsleistung [W/m²]");
        return true;
    case 2:
        layout.power = true;
        layout.existingLuminaires = true;
        layout.powerSuffix = QStringLiteral("ist");
        layout.powerHint = QStringLiteral("spezifische Lampenleistung im Bestand [W/m²]");
        return true;
    default: return false;
    }
}

bool ApplyShadingFactor(TMemTable& raum, int n, const TMemTable& fcLookup, const TMemTable& calcFenster,
                        const TMemTable& calcFAufbau)
{
    if (raum.State() != dsEdit && raum.State() != dsInsert)
        return false;
    const QString slot = QString::number(n);
    const TField* typ = raum.FindField(QStringLiteral("FcTyp") + slot);
    const TField* fid = raum.FindField(QStringLiteral("FID") + slot);
    TField* fc = raum.FindField(QStringLiteral("Fc") + slot);
    if (!typ || !fid || !fc || typ->IsNull() || typ->AsInteger() == 2 || fid->IsNull())
        return false;
    try {
        const TRowRef shading = RowWithID(fcLookup, typ->AsInteger());
        const TRowRef window = RowWithID(calcFenster, fid->AsInteger());
        if (!shading.IsValid() || !window.IsValid())
            return false;
        const TRowRef buildUp = RowWithID(calcFAufbau, window.Value(QStringLiteral("AufbauID")).toInt());
        if (!buildUp.IsValid())
            return false;
        const QString column = ShadingFactorColumn(buildUp.Value(QStringLiteral("ENEVGlazingType")).toInt(),
                                                   buildUp.Value(QStringLiteral("G")).toDouble());
        fc->SetAsFloat(shading.Value(column).toDouble());
        return true;
    } catch (const EBaseException&) {
        // The room keeps its previous value.
        return false;
    }
}

TLichtBaumDoppelklick LichtBaumDoppelklick(int nodeKind, int panelWidth)
{
    if (panelWidth < ScaleByDpi(446))
        return lbdOpenPanel;
    return nodeKind == 1 ? lbdAssign : lbdNone;
}
