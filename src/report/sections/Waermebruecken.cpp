/*
 * Writes a four-column table for each visible thermal bridge whose inner zone exists, followed by
 * the calculation sheet of its length when the row carries one. One zone lookup serves two ends:
 * it decides which bridges are printed and turns zone IDs into names. A value in the variant's
 * WBKfW field switches the whole list off, and a closing sentence takes its place whenever no
 * bridge was written. The tables are filled by moving the report's cursor from cell to cell, so
 * the cursor has to leave a table before the text after it is added.
 */
#include "report/sections/Waermebruecken.h"

#include "platform/db/MemTable.h"
#include "report/Ausgabe.h"
#include "report/Rechenblatt.h"
#include "report/sections/ProjektFelder.h"

#include <QBuffer>
#include <QImage>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
TFmtArg D(double v) { return FmtArg(v); }

// An inactive table, a null ID and an unknown ID all give an invalid reference, so callers need
// only IsValid() to tell a real zone from everything else.
TRowRef Zone(TMemTable& zonen, const QVariant& id)
{
    if (!zonen.Active() || !zonen.HasStore() || id.isNull())
        return {};
    const TRowId row = zonen.Lookup(QStringLiteral("ID"), {id});
    return row == NoRow ? TRowRef() : zonen.Store().RowRef(row);
}

}  // namespace

QString WBZonenname(TfrmAusgabe& a, const QVariant& zoneID)
{
    const TRowRef z = Zone(a.Tabelle(S("ZonenTabelle")), zoneID);
    if (z.IsValid())
        return z.Value(S("Bezeichnung")).toString();
    // The boundaries the project keeps outside the zones' range.
    static const char* const grenzen[] = {"Außenluft", "Erdreich", "Unbeheizt (extern)", "Beheizt (extern)"};
    // Text that is no number leaves ok false and yields "-", as does a number outside 0 to 3; 1
    // yields "Erdreich". The zone table is asked first, so a zone stored under ID 1 would win over
    // the boundary name.
    bool ok = false;
    const int id = zoneID.toInt(&ok);
    return ok && id >= 0 && id <= 3 ? S(grenzen[id]) : S("-");
}

void WriteWaermebrueckentext(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    a.TAdd(S("Zusätzlich zu den im folgenden aufgeführten Wärmebrücken können bei den Zonen noch pauschale "
             "Wärmebrückenzuschläge in der Berechnung berücksichtigt werden.\r"));
    a.TAddX();
    TMemTable& wb = a.Tabelle(S("WbrueckenTabelle"));
    TMemTable& zonen = a.Tabelle(S("ZonenTabelle"));
    // An external surcharge replaces the detailed bridges.
    const bool extern_ = !Projektfeld(a.Tabelle(S("VariantenTabelle")), S("WBKfW"), S("Nr"), variante).isNull();
    int count = 0;
    if (wb.Active() && !extern_) {
        for (const TRowRef& row : wb.Rows(rsVisible)) {
            // A column the table does not have gives a null value, which the conversions below
            // read as empty text, 0 or false.
            auto value = [&row](const char* f) {
                const int i = row.FieldIndex(QString::fromUtf8(f));
                return i < 0 ? QVariant() : row.Value(i);
            };
            // Skipped bridges are not counted either, so a variant with only such rows still gets
            // the closing sentence.
            if (!Zone(zonen, value("Zone innen")).IsValid())
                continue;
            const QString id = value("ID").toString();
            a.CreateTable(S("OWB_%1_%2").arg(uniqueID).arg(id), 4, 1, {4.0, 4.0, 4.0, 4.0}, false);
            for (int i = 0; i < 3; ++i)
                a.MergeCell(0, 0);
            a.MoveToCell(0, 0);
            a.TFastAddF(11, afsBold, S("Wärmebrücke: %s\n"), {value("Bezeichnung").toString()});
            a.TAdd2(value("Typ1").toString() + S("\n"));
            a.TAdd2(value("Typ2").toString() + S("\n"));
            const double anzahl = value("Anzahl").toDouble(), laenge = value("Laenge").toDouble(),
                         psi = value("WBVFaktor").toDouble();
            a.InsertRow(1);
            a.MoveToCell(0, 1);
            a.TAdd(S("Anzahl"));
            a.MoveToCell(1, 1);
            a.TAddF(S("%.d"), {FmtArg(value("Anzahl").toLongLong())});
            a.MoveToCell(2, 1);
            a.TAdd(S("Länge"));
            a.MoveToCell(3, 1);
            a.TAddF(S("%.2n m"), {D(laenge)});
            a.InsertRow(2);
            a.MoveToCell(0, 2);
            a.TAdd(S("|SY"));
            a.MoveToCell(1, 2);
            a.TAddF(S("%.4n  W/(mK)"), {D(psi)});
            a.MoveToCell(2, 2);
            a.TAdd(S("Verlust"));
            a.MoveToCell(3, 2);
            // Loss is psi times length times count: 0.05 W/(mK), 10 m and 2 pieces give 1.00 W/K.
            a.TAddF(S("%.2n  W/K"), {D(psi * laenge * anzahl)});
            a.InsertRow(3);
            a.MoveToCell(0, 3);
            a.TAdd(S("Zone innen"));
            a.MoveToCell(1, 3);
            a.TAdd2(WBZonenname(a, value("Zone innen")));
            a.MoveToCell(2, 3);
            a.TAdd(S("Zone außen"));
            a.MoveToCell(3, 3);
            a.TAdd2(WBZonenname(a, value("Zone aussen")));
            const QByteArray blob = value("Bild").toByteArray();
            QImage bild;
            if (!blob.isEmpty())
                bild.loadFromData(blob);
            // The picture is decoded and written again as PNG whatever its stored format. A blob
            // that cannot be decoded leaves the image null, and the table then simply has no
            // picture row.
            if (!bild.isNull()) {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                bild.save(&buffer, "PNG");
                a.InsertRow(4);
                a.MergeCell(0, 4);
                a.MoveToCell(0, 4);
                a.TAdd2(S("\n"));
                a.InsertMetafile(S("png"), false, 0, TfrmAusgabe::CMtoTWIPS(6.0), &png);
            }
            a.GotoTableEnd(true);
            if (value("MemoUsed").toBool()) {
                a.TAddX();
                InsertCalcTable(a, value("LMemo").toString(), S("Längen-Berechnung:"), S("%.2n m"),
                                S("TWBL_%1_%2").arg(uniqueID).arg(id), S("Gesamtlänge"));
            }
            a.TAddX();
            ++count;
        }
    }
    if (count == 0) {
        a.TAdd(S("Es wurden keine detaillierten Wärmebrücken für die Berechnung eingetragen.\r"));
        a.TAddX();
    }
}
