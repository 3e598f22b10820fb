// The thermal bridges entered in detail for a non-residential variant: one small table per
// bridge with its name and types, count, length, psi, loss, the zones on both sides, its
// picture and the length's calculation sheet.

#include "report/sections/nwg/ZoneBasics.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "report/Ausgabe.h"
#include "report/Rechenblatt.h"
#include "report/sections/ProjektFelder.h"

#include <QBuffer>
#include <QImage>

namespace {

// Decodes the literals as UTF-8, which the umlauts in captions and column names need. The two
// readers below return empty text or 0.0 for a column the table lacks, while the fields read
// directly through FieldByName have no such fallback.
QString Q(const char* text) { return QString::fromUtf8(text); }
QString S(TMemTable& t, const char* f) { return t.FieldIndex(Q(f)) < 0 ? QString() : t.FieldByName(Q(f)).AsString(); }
double D(TMemTable& t, const char* f) { return t.FieldIndex(Q(f)) < 0 ? 0.0 : t.FieldByName(Q(f)).AsFloat(); }

// For program text: TAdd interprets markup, which captions such as "|SY" rely on. Text typed by a
// user goes through Klar instead.
void Zelle(TfrmAusgabe& a, int col, int row, const QString& text)
{
    a.MoveToCell(col, row);
    a.TAdd(text);
}
// A user's text in a cell: no markup, no format.
void Klar(TfrmAusgabe& a, int col, int row, const QString& text)
{
    a.MoveToCell(col, row);
    a.TAdd2(text);
}

// The picture of the bridge as PNG; empty without one.
QByteArray Png(TMemTable& wb)
{
    // The column is tested before its value is read, so a table without a picture column gives the
    // same empty result as a null picture.
    if (wb.FieldIndex(Q("Bild")) < 0 || wb.FieldByName(Q("Bild")).IsNull())
        return {};
    // The image format is detected from the bytes themselves. Bytes that cannot be decoded give a
    // null image, and the bridge is then listed without a picture.
    const QImage image = QImage::fromData(wb.FieldByName(Q("Bild")).AsBytes());
    if (image.isNull())
        return {};
    // Encoding again as PNG lets the caller announce "png" whatever format the field holds.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace

void WriteThermalBridgesOverview(TfrmAusgabe& a, int variante, qint64 blockId)
{
    a.InsertFormHeading(Q("Übersicht der Wärmebrücken"), variante);
    a.TAdd(Q("Zusätzlich zu den im folgenden aufgeführten Wärmebrücken können bei den Zonen noch pauschale "
             "Wärmebrückenzuschläge in der Berechnung berücksichtigt werden.\r"));
    a.TAddX();
    TMemTable& wb = a.Tabelle(Q("WbrueckenTabelle"));
    TMemTable& zonen = a.Tabelle(Q("ZonenTabelle"));
    // An externally determined surcharge (0 included) stands for all bridges.
    const bool extern_ = !Projektfeld(a.Tabelle(Q("VariantenTabelle")), Q("WBKfW"), Q("Nr"), variante).isNull();
    // Counts the bridges really written, not the rows of the table. It stays 0 for an inactive
    // table, an external surcharge or rows that are all skipped, and each of these leads to the
    // closing sentence.
    int gelistet = 0;
    if (wb.Active() && !extern_) {
        for (wb.First(); !wb.Eof(); wb.Next()) {
            const int innen = wb.FieldByName(Q("Zone innen")).AsInteger();
            // A bridge whose inner zone is not found is left out and not counted. The row found
            // here also supplies the inner zone's name further down.
            const TRowId zi = zonen.Active() ? zonen.Lookup(Q("ID"), {innen}) : NoRow;
            if (zi == NoRow)
                continue;
            const int id = wb.FieldByName(Q("ID")).AsInteger();
            // Block and bridge ID together keep the table name distinct: block 12 and bridge 5
            // give OWB_12_5.
            a.CreateTable(Q("OWB_%1_%2").arg(blockId).arg(id), 4, 1, {4.0, 4.0, 4.0, 4.0}, false);
            // The new row goes above the one the table was created with, so the title becomes row
            // 0 and the count and length land in row 1. Joining four columns into the title cell
            // takes three merges.
            a.InsertRow(0);
            for (int i = 0; i < 3; ++i)
                a.MergeCell(0, 0);
            a.MoveToCell(0, 0);
            a.TFastAddF(11, afsBold, Q("Wärmebrücke: %s\n"), {FmtArg(S(wb, "Bezeichnung"))});
            a.TAddF(Q("%s\n%s\n"), {FmtArg(S(wb, "Typ1")), FmtArg(S(wb, "Typ2"))});
            const int anzahl = wb.FieldByName(Q("Anzahl")).AsInteger();
            const double laenge = D(wb, "Laenge"), psi = D(wb, "WBVFaktor");
            Zelle(a, 0, 1, Q("Anzahl"));
            a.MoveToCell(1, 1);
            a.TAddF(Q("%.d"), {FmtArg(qint64(anzahl))});
            Zelle(a, 2, 1, Q("Länge"));
            a.MoveToCell(3, 1);
            a.TAddF(Q("%.2n m"), {FmtArg(laenge)});
            a.InsertRow(2);
            Zelle(a, 0, 2, Q("|SY"));
            a.MoveToCell(1, 2);
            a.TAddF(Q("%.4n  W/(mK)"), {FmtArg(psi)});
            Zelle(a, 2, 2, Q("Verlust"));
            a.MoveToCell(3, 2);
            // Loss is psi times length times count: 0.05 W/(mK) over 10 m, present twice, prints
            // 1.00 W/K. The unrounded values are multiplied, so the result can differ slightly
            // from the printed factors.
            a.TAddF(Q("%.2n  W/K"), {FmtArg(psi * laenge * anzahl)});
            a.InsertRow(3);
            Zelle(a, 0, 3, Q("Zone innen"));
            Klar(a, 1, 3, zonen.Store().RowRef(zi).Value(Q("Bezeichnung")).toString());
            Zelle(a, 2, 3, Q("Zone außen"));
            Klar(a, 3, 3, NwgZonenname(zonen, wb.FieldByName(Q("Zone aussen")).AsInteger()));
            const QByteArray png = Png(wb);
            if (!png.isEmpty()) {
                // Row 4 exists only for a bridge with a picture. The width of 6 cm is passed in
                // twips, about 3402.
                a.InsertRow(4);
                a.MergeCell(0, 4);
                a.MoveToCell(0, 4);
                a.TAdd(Q("\n"));
                a.InsertMetafile(Q("png"), false, TfrmAusgabe::CMtoTWIPS(6), 0, &png);
            }
            // The cursor has to leave the table first, otherwise the calculation sheet and the
            // blank lines would be written into its last cell.
            a.GotoTableEnd(true);
            if (wb.FieldIndex(Q("MemoUsed")) >= 0 && wb.FieldByName(Q("MemoUsed")).AsBoolean()) {
                a.TAddX();
                InsertCalcTable(a, S(wb, "LMemo"), Q("Längen-Berechnung:"), Q("%.2n m"), Q("TWBL_%1_%2").arg(blockId).arg(id),
                                Q("Gesamtlänge"));
            }
            a.TAddX();
            ++gelistet;
        }
    }
    if (gelistet == 0) {
        a.TAdd(Q("Es wurden keine detaillierten Wärmebrücken für die Berechnung eingetragen.\r"));
        a.TAddX();
    }
}
