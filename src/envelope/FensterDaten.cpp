#include "envelope/FensterDaten.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"

namespace {

constexpr int kNameLength = 80;

QVariant valueOf(const TMemTable& t, const QString& name)
{
    const TField* f = t.FindField(name);
    return f ? f->Value() : QVariant();
}
float floatOf(const TMemTable& t, const QString& name) { return valueOf(t, name).toFloat(); }

// The values of a window build-up both records take.
void fromBuildUp(const TMemTable& a, TFDaten& d)
{
    d.Ug = floatOf(a, QStringLiteral("Ug"));
    d.Uf = floatOf(a, QStringLiteral("Uf"));
    d.Up = floatOf(a, QStringLiteral("Up"));
    d.dU = floatOf(a, QStringLiteral("dU"));
    d.Psig = floatOf(a, QStringLiteral("Psig"));
    d.Psip = floatOf(a, QStringLiteral("Psip"));
    d.g = floatOf(a, QStringLiteral("G"));
    d.gtot = floatOf(a, QStringLiteral("gtot"));
    d.tD65 = floatOf(a, QStringLiteral("tD65"));
}

// Name, identity, area, Uw and the frame and panel values, which window and build-up rows both carry.
void fromRow(const TMemTable& t, TFDaten& d)
{
    d.Fenster = valueOf(t, QStringLiteral("Bauteilname")).toString().left(kNameLength);
    d.ID = valueOf(t, QStringLiteral("ID")).toInt();
    d.Flaeche = floatOf(t, QStringLiteral("Flaeche"));
    d.Uw = floatOf(t, QStringLiteral("Uw"));
    d.lg = floatOf(t, QStringLiteral("lg"));
    d.lp = floatOf(t, QStringLiteral("lp"));
    d.RA = floatOf(t, QStringLiteral("Rahmenanteil"));
    d.PA = floatOf(t, QStringLiteral("Paneelanteil"));
}

}  // namespace

void GetFData2(const TMemTable& fenster, TMemTable& fAufbau, TFDaten& d)
{
    const int aufbauID = valueOf(fenster, QStringLiteral("AufbauID")).toInt();
    if (aufbauID <= 0 || !fAufbau.Locate(QStringLiteral("ID"), aufbauID))
        return;
    fromRow(fenster, d);
    d.Ori = static_cast<std::uint16_t>(valueOf(fenster, QStringLiteral("Ausrichtung")).toInt());
    d.Neig = floatOf(fenster, QStringLiteral("Neigung"));
    d.z = floatOf(fenster, QStringLiteral("Z"));
    d.zSo = floatOf(fenster, QStringLiteral("zSo"));
    d.f = floatOf(fenster, QStringLiteral("Fv"));
    d.ZoneVon = valueOf(fenster, QStringLiteral("Zone Von")).toInt();
    d.ZoneZu = valueOf(fenster, QStringLiteral("Zone Zu")).toInt();
    fromBuildUp(fAufbau, d);
    if (valueOf(fenster, QStringLiteral("UseStandardUw")).toBool()) {
        d.Uw = floatOf(fAufbau, QStringLiteral("Uw"));
        if (valueOf(fAufbau, QStringLiteral("CalcFlaechenType")).toInt() == 2) {
            d.Flaeche = floatOf(fAufbau, QStringLiteral("Flaeche"));
            d.RA = floatOf(fAufbau, QStringLiteral("Rahmenanteil"));
            d.PA = floatOf(fAufbau, QStringLiteral("Paneelanteil"));
            d.lg = floatOf(fAufbau, QStringLiteral("lg"));
            d.lp = floatOf(fAufbau, QStringLiteral("lp"));
        }
    }
}

void GetFData3(const TMemTable& a, TFDaten& d)
{
    fromRow(a, d);
    fromBuildUp(a, d);
    d.Ori = 0;
    d.Neig = 90;
    d.z = 0;
    d.zSo = 0;
    d.f = 0;
    d.ZoneVon = 0;
    d.ZoneZu = 0;
}

double GetCurrentFensterUw(TProjektDokument& doc, int variant)
{
    if (variant < 0 || variant >= VariantCount || !doc.PrjTabellen[std::size_t(variant)])
        return 0;
    TPrjTables2& set = *doc.PrjTabellen[std::size_t(variant)];
    const TMemTable& fenster = set.CalcFensterTabelle;
    double uw = valueOf(fenster, QStringLiteral("Uw")).toDouble();
    const int aufbauID = valueOf(fenster, QStringLiteral("AufbauID")).toInt();
    if (aufbauID > 0 && set.CalcFAufbauTabelle.Locate(QStringLiteral("ID"), aufbauID) &&
        valueOf(fenster, QStringLiteral("UseStandardUw")).toBool())
        uw = valueOf(set.CalcFAufbauTabelle, QStringLiteral("Uw")).toDouble();
    return uw;
}

const QStringList& DruckOptionFelder()
{
    static const QStringList fields = {QStringLiteral("Feuchte"), QStringLiteral("Feuchte13788"),
                                       QStringLiteral("DruckRmin"), QStringLiteral("DruckTAV")};
    return fields;
}

bool DruckOptionenEnabled(const TMemTable& aufbau) { return valueOf(aufbau, QStringLiteral("Drucken")).toBool(); }

void SetUseObstruction(TMemTable& fenster)
{
    bool any = false;
    for (const QString& flag : {QStringLiteral("UseGammaHA"), QStringLiteral("UseGammaLeft"),
                                QStringLiteral("UseGammaRight"), QStringLiteral("UseGammaLV")})
        any = any || valueOf(fenster, flag).toBool();
    TProjektDokument::KbmEdit(fenster);
    fenster.FieldByName(QStringLiteral("UseObstruction")).SetAsBoolean(any);
}
