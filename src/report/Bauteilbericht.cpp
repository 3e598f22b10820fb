/*
 * Prints the construction on which the project's table currently stands: its ID is carried over to
 * the report's own table, the construction is calculated there, and either the full physics
 * section or a short U-value note is written.
 */
#include "report/Bauteilbericht.h"

#include "report/Ausgabe.h"
#include "report/sections/BauteilPhysik.h"
#include "report/sections/Bauteile.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"


void OutputBauteilberechnung(TfrmAusgabe& a)
{
    TProjektDokument& doc = a.Projekt;
    const int v = doc.AktiveVariante;
    // An invalid variant number, a variant without tables and a closed or empty construction table
    // end the call before a label or text is set.
    if (v < 0 || v >= VariantCount || !doc.PrjTabellen[std::size_t(v)])
        return;
    TMemTable& aktuell = doc.PrjTabellen[std::size_t(v)]->AufbauTabelle;
    if (!aktuell.Active() || aktuell.IsEmpty())
        return;
    a.SetLabel(1, QString::fromUtf8("Bauteilberechnung für ") + doc.MeinID);
    a.SetLabel(2, QString());
    a.IncGauge(0);
    // The report's construction table stands on the construction of the project window.
    const int id = aktuell.FieldByName(QStringLiteral("ID")).AsInteger();
    a.AttachVariantTables(v);
    TMemTable& aufbau = a.Tabelle(QStringLiteral("AufbauTabelle"));
    if (!aufbau.Active() || !aufbau.Locate(QStringLiteral("ID"), id))
        return;
    TBTDaten BTD;
    BerechneAufbau(a, BTD, true);
    a.InsertFormHeading(QString::fromUtf8("Bauphysikalische Berechnungen"), v);
    // With UMemoUsed the calculation is printed in full, without it just the name and the entered
    // U-value. Bauteiltyp 99 without UMemoUsed gets the heading and nothing more.
    if (aufbau.FieldByName(QStringLiteral("UMemoUsed")).AsBoolean()) {
        WriteBauteilPhysik(a, BTD, VIndexOf(doc, v), 0, true);
    } else if (aufbau.FieldByName(QStringLiteral("Bauteiltyp")).AsInteger() != 99) {
        a.TFastAddF(11, afsBold, QString::fromUtf8("Bauteil: %s\r"), {FmtArg(BTD.Name)});
        a.TAddX();
        a.TAddF(QString::fromUtf8("pauschal eingetragener U-Wert des Bauteilaufbaus (ohne Berechnung):  %.2f W/(m²K)\r"),
                {FmtArg(double(BTD.UWert))});
        a.TAddX();
        a.TAddX();
    }
}
