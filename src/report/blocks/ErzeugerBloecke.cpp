#include "report/blocks/ErzeugerBloecke.h"

#include "model/Referenztabellen.h"
#include "model/Rechenstand.h"
#include "model/ProjektDokument.h"

namespace {

// The carrier's name put into a line's "%s"; a "%" of the name stays a character.
QString MitName(const QString& format, const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('%'), QStringLiteral("%%"));
    QString f = format;
    return f.replace(QStringLiteral("%s"), n);
}

}  // namespace

TBlockWert TErzeugerTraeger::Primaer(double endenergie, bool brennwert) const
{
    if (!fp) return std::nullopt;
    if (!brennwert) return endenergie * *fp;
    if (!fHsHi) return std::nullopt;
    return Quotient(endenergie * *fp, *fHsHi);
}

TErzeugerTraeger ErzeugerTraeger(TfrmAusgabe& a, const std::string& carrierId)
{
    const TBlockTraeger t = Traegerwerte(a, carrierId);
    TErzeugerTraeger r;
    if (t.Nummer < 1 || t.Nummer > EnergietraegerAnzahl) {
        r.Name = QStringLiteral("unbekannt");
        return r;
    }
    r.Nummer = t.Nummer;
    r.Name = t.Name;
    r.fp = t.fp;
    const double hshi = Energietraeger()[std::size_t(t.Nummer)].fHsHi;
    if (hshi != 0) r.fHsHi = hshi;
    const auto& oeko = a.Projekt.OekoDaten.at(std::size_t(a.BausteinVariante));
    r.CO2 = oeko.ETRCO2Faktor[std::size_t(t.Nummer)];
    return r;
}

void WriteElectricHeatGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt&)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    const TErzeugerTraeger t = ErzeugerTraeger(a, erzeuger.Energietraeger());
    const double outg = double(w.WaermeHeizung) + double(w.WaermeTW);
    const double qf = double(w.Verluste) + outg;
    TAddWert(a, QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Q|Dh|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), outg);
    TAddWert(a, QStringLiteral("Endenergiebedarf Strom Q|Df:\t%.0n kWh/a\r"), qf);
    TAddWert(a, QString::fromUtf8("Primärenergiefaktor Strom f|Dp:\t%.2f\r"), t.fp);
    TAddWert(a, QString::fromUtf8("Primärenergiebedarf Strom Q|Dp:\t%.0n kWh/a\r"), t.Primaer(qf, false));
}

void WriteFuelFiredGenerator(const TBlockKontext& k, const TBKObjekt& erzeuger, const TBKObjekt&)
{
    TfrmAusgabe& a = k.Ausgabe;
    const TBKErzeugerwerte w = erzeuger.Erzeugerwerte();
    const TErzeugerTraeger t = ErzeugerTraeger(a, erzeuger.Energietraeger());
    const double outg = double(w.WaermeHeizung) + double(w.WaermeTW);
    const double qf = outg + double(w.Verluste);
    TAddWert(a, QString::fromUtf8("Nennwärmeleistung Q|Dn:\t%.1f kW\r"), w.Nennleistung);
    TAddWert(a, QString::fromUtf8("vom Erzeuger gedeckte Wärmeenergie Q|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r"), outg);
    TAddWert(a, QStringLiteral("Erzeugerverluste Q|Dg:\t%.0n kWh/a\r"), w.Verluste);
    TAddWert(a, MitName(QStringLiteral("Endenergiebedarf %s (brennwertbezogen) Q|Df:\t%.0n kWh/a\r"), t.Name), qf);
    TAddWert(a, MitName(QString::fromUtf8("Primärenergiefaktor %s f|Dp:\t%.2f\r"), t.Name), t.fp);
    TAddWert(a, MitName(QString::fromUtf8("Primärenergiebedarf %s Q|Dp:\t%.0n kWh/a\r"), t.Name), t.Primaer(qf));
}
