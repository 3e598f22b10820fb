/*
 * Prints the temperatures, envelope, air volume and air change of a residential variant, then its
 * building heating load. The load is read from the result record, not worked out from the lines
 * above it, so changing one of those lines does not change the printed load.
 */
#include "report/sections/Heizlast.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/VariantenDaten.h"
#include "report/Ausgabe.h"
#include "report/sections/ProjektFelder.h"

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }
}  // namespace

void WriteHeizlast(TfrmAusgabe& a, int variante, qint64)
{
    const TProjektDokument& p = a.Projekt;
    // A variant out of range prints from this empty record, which keeps the reference r valid
    // without a copy.
    static const TPCommonDaten empty;
    const TPCommonDaten& r = variante >= 0 && variante < VariantCount ? p.PResultsData[std::size_t(variante)] : empty;
    auto prj = [&](const char* f) { return p.PTabellen ? Projektfeld(p.PTabellen->ProjektTabelle, S(f)) : QVariant(); };
    const int innen = HeizlastInnentemperatur(prj("WGInsideTemp").toInt());
    const int kategorie = Projektfeld(a.Tabelle(S("VariantenTabelle")), S("DKategorie"), S("Nr"), variante).toInt();
    const double n = HeizlastLuftwechsel(kategorie);
    a.SetTabStops({14.0}, {tkLeft});
    a.TAddX();
    a.TAddF(S("Maßgebenden Außentemperatur\t%.1n °C\r"), {D(prj("OutsideTemp").toDouble())});
    a.TAddF(S("Innenraumtemperatur\t+%d °C\r"), {FmtArg(innen)});
    // Ht is the total loss and is divided by the envelope area: 180 W/K over 450 m² gives 0.400.
    // Without an area it prints as 0.
    a.TAddF(S("spezifischer Transmissionswärmeverlust H|DT´\t%.3n W/(m²K)\r"),
            {D(r.AHuelle > 0 ? double(r.Ht) / r.AHuelle : 0.0)});
    a.TAddF(S("wärmeübertragende Fläche A\t%.1n m²\r"), {D(r.AHuelle)});
    a.TAddF(S("beheiztes Luftvolumen V\t%.1n m³\r"), {D(r.VolNet)});
    a.TAddF(S("Gebäudeluftwechsel bei Normaußentemperatur n|DG|De|Db\t%.2n h|U-|U1\r"), {D(n)});
    a.TAdd(S("(Gebäudedichtheit Kategorie ") + QString::number(kategorie) + S(")"));
    a.TAddX();
    a.TAddF(S("Luftvolumen V\t%.1n m³\r"), {D(r.VolNet)});
    a.TAddX();
    a.TFastAddF(9, afsBold, S("Gebäudeheizlast gemäß DIN EN 12831-1:2017-09 Abs. 8\t%.1n kW\r"), {D(r.Qn)});
}
