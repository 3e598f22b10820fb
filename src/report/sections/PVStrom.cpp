/*
 * Explains in the report how much photovoltaic electricity is credited to the building. The flag
 * bRegEnergyMonthly of the variant's result record decides the path twice: first for the
 * description of the method, with a monthly table on the monthly path, then for the closing
 * figures. The flat-rate path prints the limits of the credit instead of a balance. Nothing is
 * credited here: the amount Qp_pv is read from the record, and the lines before it show where it
 * comes from.
 */
#include "report/sections/PVStrom.h"

#include "calc/GEGErgebnisse.h"
#include "model/ProjektDokument.h"
#include "model/VariantenDaten.h"
#include "platform/os/MOut.h"
#include "report/Ausgabe.h"
#include "report/sections/ProjektFelder.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

const char* const Norm = "2018-09";

double Jahr(const TfMonthlyValues& m)
{
    double s = 0;
    for (float v : m)
        s += double(v);
    return s;
}

}  // namespace

// The empty result stands for a number of storeys of zero or less and spares the division by it.
// With 300 m² and 2 storeys the minimum is 0.03 * 300 / 2 = 4.5 kW.
std::optional<double> PVMindestleistungWG(double an, int geschosse)
{
    if (geschosse <= 0)
        return std::nullopt;
    return 0.03 * an / geschosse;
}

// nwgGrenze has an effect when the project is non-residential and the flat-rate path is taken;
// otherwise it is ignored. A variant number out of range reads an empty result record.
void WritePVStrom(TfrmAusgabe& a, int variante, qint64 uniqueID, std::optional<double> nwgGrenze)
{
    const TProjektDokument& p = a.Projekt;
    const TPCommonDaten& R = Ergebnisdaten(p, variante);
    const bool nwg = p.PrjMode == prjNWG;
    // Values end at 15 cm, their units start at 15,15 cm.
    a.SetTabStops({15.0, 15.15}, {tkRight, tkLeft});

    // The nominal power is held in watts and divided by 1000 wherever kW are printed. Without any
    // power a warning goes out, yet the demand and credit lines further down are still written.
    if (R.PV_TotalNominalPower > 0.01f) {
        if (R.bRegEnergyMonthly) {
            a.TAddB(S("Stromertrag aus Berechnung nach DIN 18599-9:") + S(Norm) + S("\r"));
            a.TAddX();
            if (p.Modus == modeFree) {
                a.TAddF(S("Die Berechnung erfolgt nach DIN 18599-9:%s. Für die solare Einstrahlung wird die Strahlungsstärke der "
                          "Klimadaten %s unter Verwendung von Neigung und Ausrichtung angesetzt.\r"),
                        {S(Norm), p.KDat.Ort});
            } else {
                a.TAdd(S("Die Berechnung erfolgt nach DIN 18599-9:") + S(Norm)
                       + S(". Für die solare Einstrahlung wird die Strahlungsstärke des Referenzklimas Potsdam unter Verwendung "
                           "von Neigung und Ausrichtung angesetzt. Der Peakleistungskoeffizienten der PV-Module wird (sofern "
                           "vorhanden) nach DIN 18599-9 Anhang B Tabelle B.2 angesetzt.\r"));
                if (p.Modus == modeKfW)
                    a.TAdd(S("Für einen Nachweis nach BEG ist immer das detaillierte Verfahren nach GEG §23 (4) anzuwenden. Für "
                             "den Nachweis der EE-Klasse kann die Hilfsenergie nicht herangezogen werden.\r"));
            }
            a.TAddX();
        } else {
            a.TAddB(S("Stromertrag aus Berechnung nach GEG 2020 § 23\r"));
            a.TAddX();
            a.TAdd(S("Die Berechnung erfolgt nach den pauschalen Ansätzen des GEG § 23.\r"));
            if (R.bRegEnergyStorageIsConsidered)
                a.TAddF(S("Es wurde ein Stromspeicher mit einer Nennkapazität von %.1f kWh bei der Berechnung berücksichtigt.\r"),
                        {D(R.PV_StorageCapacity)});
            if (R.BRegEnergyIsExceedingMinimumRequirements) {
                if (nwg) {
                    a.TAddF(S("Die Nennleistung der PV-Anlage übersteigt 0,01kW * A|DN|DG|DF = %.2f kW. (GEG §23 Abs. 3)"),
                            {D(0.01 * R.An)});
                } else if (const auto minimum = PVMindestleistungWG(R.An, R.nG)) {
                    a.TAddF(S("Die Nennleistung der PV-Anlage übersteigt 0,03kW * A|Dn / n|Dg = %.2f kW. (GEG §23 Abs. 2)"),
                            {D(*minimum)});
                } else {
                    // Without storeys there is no minimum to name.
                    a.TAdd(S("Die Nennleistung der PV-Anlage übersteigt 0,03kW * A|Dn / n|Dg. (GEG §23 Abs. 2)"));
                    MOut(S("PV-Strom: die Anzahl der Vollgeschosse ist nicht angegeben; die Mindestleistung kann nicht "
                           "berechnet werden."),
                         moWarning);
                }
            }
            a.TAdd(S("\r\r"));
        }
        a.TAddF(S("gesamte Peakleistung/Nennleistung der PV-Anlagen\t%.2n\tkW\r"), {D(double(R.PV_TotalNominalPower) / 1000.0)});
        a.TAddX();
        if (R.bRegEnergyMonthly) {
            a.InsertFragment(S("pvt2"));
            a.MoveToTable(S("PVT2x"), S("PVT2_") + QString::number(uniqueID));
            double sum[4] = {0, 0, 0, 0};
            for (int m = 0; m < 12; ++m) {
                // Column order of the table: PV yield, the Qstrom_WK part of the demand, the
                // remaining demand, credited yield. The second and third add up to Qstrom. Months
                // fill rows 3 to 14 and the sums row 15, so the fragment needs at least 16 rows
                // and 5 columns.
                const double w[4] = {R.Qpv_inv[std::size_t(m)], R.Qstrom_WK[std::size_t(m)],
                                     double(R.Qstrom[std::size_t(m)]) - double(R.Qstrom_WK[std::size_t(m)]),
                                     R.Qpv_GEG[std::size_t(m)]};
                for (int c = 0; c < 4; ++c) {
                    a.MoveToCell(c + 1, m + 3);
                    a.TAddF(S("%.0n"), {D(w[c])});
                    sum[c] += w[c];
                }
            }
            for (int c = 0; c < 4; ++c) {
                a.MoveToCell(c + 1, 15);
                // The sum adds the unrounded months and can therefore differ slightly from the sum
                // of the printed whole numbers.
                a.TAddF(S("%.0n"), {D(sum[c])});
            }
            a.GotoTableEnd(true);
        }
    } else {
        MOut(S("Für die Anrechnung von regenerativ erzeugtem Strom liegt keine gültige Berechnung vor."), moWarning);
    }

    a.SetTabStops({15.0, 15.15}, {tkRight, tkLeft});
    a.TAddF(S("gesamter Strombedarf (Endenergie/Hilfsenergie) des Gebäudes:\t%.0n\tkWh/a\r"), {D(R.Qbstrom)});
    if (R.bRegEnergyMonthly) {
        // Qp_pv is primary energy; dividing by the primary energy factor of electricity turns it
        // back into the final energy that was covered.
        a.TAddF(S("durch regenerativ erzeugten Strom gedeckter Bedarf (Endenergie):\t%.0n\tkWh/a\r"),
                {D(double(R.Qp_pv) / GEGPrimaerfaktorStrom)});
        a.TAddF(S("Deckungsanteil regenerativer Strom am gesamten Strombedarf:\t%.1n\t%%\r"), {D(double(R.AnteilPV) * 100.0)});
        // What is fed into the grid is the yearly yield less its credited part, the same as the
        // sum of the table's first column minus that of the last.
        a.TAddF(S("ins Netz eingespeister Strom:\t%.0n\tkWh/a\r"), {D(Jahr(R.Qpv_inv) - Jahr(R.Qpv_GEG))});
    } else {
        const bool speicher = R.bRegEnergyStorageIsConsidered;
        // A storage raises both the amount per kW and the cap. A system of 8000 W gets 150 * 8 =
        // 1200 kWh/a without storage and 200 * 8 = 1600 kWh/a with it.
        const double basis = speicher ? 200.0 : 150.0;
        const double anteil = speicher ? 0.45 : 0.30;
        a.TAddF(S("anrechenbarer Grundanteil von %.0f kWh Primärenergie/a je kW-Peak PV-Anlage:\t%.0n\tkWh/a\r"),
                {D(basis), D(basis * double(R.PV_TotalNominalPower) / 1000.0)});
        if (R.BRegEnergyIsExceedingMinimumRequirements) {
            const double f = speicher ? 1.0 : 0.7;
            a.TAddF(S("anrechenbarer Anteil (%.2f) des Strombedarfes (als Primärenergie):\t%.0n\tkWh/a\r"),
                    {D(f), D(f * double(R.Qbstrom))});
        }
        // The cap is taken from the reference building reduced to 75 %: for 20000 kWh/a it is 0.30
        // * 20000 * 0.75 = 4500 without storage and 0.45 * 20000 * 0.75 = 6750 with it.
        a.TAddF(S("Maximalwert der Anrechnung aus %.0f%% der Primärenergie des Referenzgebäudes:\t%.0n\tkWh/a\r"),
                {D(100.0 * anteil), D(anteil * double(R.Ref_Qp) * 0.75)});
        if (nwg && nwgGrenze)
            a.TAddF(S("Maximalwert der Anrechnung aus dem 1,8-fachen des Ertrages der PV-Anlage:\t%.0n\tkWh/a\r"), {D(*nwgGrenze)});
    }
    a.TAddF(S("gesamte angerechnete Primärenergie aus regenerativ erzeugtem Strom:\t%.0n\tkWh/a\r"), {D(R.Qp_pv)});
    a.TAddX();
}
