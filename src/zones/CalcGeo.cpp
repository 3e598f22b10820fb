/*
 * Turns the memo of building parts into L and B and keeps an owner row in step with it. The memo
 * text goes through GeoMemoLines and FillGrid into a table of typed cells, and CalcSum adds them
 * up. UebernimmGeo stores a dialog's result, while GeoChange and RecalcGeo start again from the
 * stored memo. The row's "used" flag decides whether L and B belong to the memo or to the user.
 */
#include "zones/CalcGeo.h"

#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"

#include <QRegularExpression>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
} // namespace

QStringList GeoMemoLines(const QString& memo)
{
    if (memo.isEmpty())
        return {};
    QStringList lines = memo.split(QRegularExpression(S("\r\n|\n|\r")));
    // Empty lines at the end are dropped, those in between stay, so that line n still lands in row
    // n of the table.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString GeoMemoText(const QStringList& lines) { return lines.join(S("\r\n")); }

// Example: "Anbau|10|8" has no third bar, so B takes "8" and the factor becomes "1";
// "Anbau|10|8|2" gives the factor "2". Lines beyond GeoZeilen are ignored, and rows without a line
// keep four empty cells.
TGeoTabelle FillGrid(const QStringList& lines)
{
    TGeoTabelle table;
    for (int n = 0; n < std::min<int>(GeoZeilen, int(lines.size())); ++n) {
        const QString& line = lines[n];
        TGeoZeile& row = table[std::size_t(n)];
        // The first three fields end at a bar; the fourth takes the rest of the line.
        int from = 0;
        int column = 0;
        for (; column < gsFaktor; ++column) {
            const int bar = line.indexOf(u'|', from);
            if (bar < 0) {
                row[std::size_t(column)] = line.mid(from);
                // The value -1 marks a line that ended before the factor column.
                from = -1;
                break;
            }
            row[std::size_t(column)] = line.mid(from, bar - from);
            from = bar + 1;
        }
        row[gsFaktor] = from < 0 ? S("1") : line.mid(from);
    }
    return table;
}

// Example: the rows 10 × 8 with factor 1 and 5 × 6 with factor 2 give L = 10 + 10 = 20 and B = (80
// + 60) / 20 = 7. With two storeys and allStoreys set, L becomes 10 and B stays 7.
TGeoErgebnis CalcSum(const TGeoTabelle& table, bool allStoreys, int ng)
{
    TGeoErgebnis r;
    double sumL = 0;
    double sumLB = 0;
    for (const TGeoZeile& row : table) {
        // A row adds what converts up to its first unconvertible cell.
        double l = 0;
        int f = 0;
        double b = 0;
        if (!TryStrToFloat(row[gsL], l) || !TryStrToInt(row[gsFaktor].trimmed(), f))
            continue;
        sumL += l * f;
        if (!TryStrToFloat(row[gsB], b))
            continue;
        sumLB += l * b * f;
        r.lines.append(row[gsBereich] + u'|' + row[gsL] + u'|' + row[gsB] + u'|' + row[gsFaktor]);
    }
    r.L = sumL;
    // B is formed before L is divided by the storeys, from the undivided sum; a sum of 0 or less
    // gives B = 0 instead of a division by zero.
    r.B = sumL > 0 ? sumLB / sumL : 0;
    if (allStoreys && ng > 0)
        r.L /= ng;
    return r;
}

TGeoErgebnis CalcGeoMemo(const QString& memo, bool allStoreys, int ng)
{
    return CalcSum(FillGrid(GeoMemoLines(memo)), allStoreys, ng);
}

void GeoZelleBearbeitet(TGeoTabelle& table, int row, int column)
{
    if (row < 0 || row >= GeoZeilen || column == gsFaktor)
        return;
    // CalcSum skips a row whose factor does not convert, so a newly typed row needs one to count.
    QString& f = table[std::size_t(row)][gsFaktor];
    if (f.isEmpty())
        f = S("1");
}

TGeoFelder ZonenGeoFelder()
{
    TGeoFelder f;
    f.L = S("L");
    f.B = S("B");
    f.question = S("Es sind Daten in die Berechnung von L und B eingetragen.\r\nSollen diese Daten wirklich gelöscht "
                   "werden ?");
    return f;
}

TGeoFelder GebaeudeGeoFelder()
{
    TGeoFelder f;
    f.L = S("LK");
    f.B = S("Bk");
    f.clearMemoOnRelease = true;
    f.question = S("Es sind Daten in die Berechnung von L und B eingetragen.\r\nSollen diese Daten wirklich gelöscht "
                   "werden?");
    return f;
}

namespace {
// Flag and Count read an inactive or empty table or an absent field as false and 0; CalcSum then
// leaves L undivided.
bool Flag(const TMemTable& t, const char* field)
{
    const TField* f = t.Active() && !t.IsEmpty() ? t.FindField(S(field)) : nullptr;
    return f && f->AsBoolean();
}
int Count(const TMemTable& t, const char* field)
{
    const TField* f = t.Active() && !t.IsEmpty() ? t.FindField(S(field)) : nullptr;
    return f ? f->AsInteger() : 0;
}
} // namespace

TGeoGeschosse ZonenGeschosse(const TMemTable& projekt)
{
    return {Flag(projekt, "UseNgForLandB"), Count(projekt, "NG")};
}

TGeoGeschosse GebaeudeGeschosse(const TMemTable& projekt, const TMemTable& variante)
{
    return {Flag(projekt, "UseNgForLandB"), Count(variante, "NG")};
}

void UebernimmGeo(TMemTable& owner, const TGeoFelder& felder, const TGeoErgebnis& result)
{
    // Both guards last to the end of the function, so the writes to L and B are not taken for
    // typed values. The row is left in edit state.
    TDetachedChange l(owner.FieldByName(felder.L));
    TDetachedChange b(owner.FieldByName(felder.B));
    owner.Edit();
    if (felder.clearMemoOnRelease && result.lines.isEmpty()) {
        owner.FieldByName(felder.memo).Clear();
        owner.FieldByName(felder.used).SetAsBoolean(false);
        return;
    }
    owner.FieldByName(felder.memo).SetAsString(GeoMemoText(result.lines));
    owner.FieldByName(felder.L).SetAsFloat(result.L);
    owner.FieldByName(felder.B).SetAsFloat(result.B);
    owner.FieldByName(felder.used).SetAsBoolean(true);
}

namespace {
void Recalc(TMemTable& owner, const TGeoFelder& felder, const TGeoGeschosse& geschosse)
{
    const TGeoErgebnis r = CalcGeoMemo(owner.FieldByName(felder.memo).AsString(), geschosse.allStoreys, geschosse.ng);
    TDetachedChange l(owner.FieldByName(felder.L));
    TDetachedChange b(owner.FieldByName(felder.B));
    owner.Edit();
    owner.FieldByName(felder.L).SetAsFloat(r.L);
    owner.FieldByName(felder.B).SetAsFloat(r.B);
    owner.FieldByName(felder.used).SetAsBoolean(true);
    // Unlike UebernimmGeo, the recalculation finishes the row itself.
    owner.Post();
}
} // namespace

TGeoAenderung GeoChange(TMemTable& owner, const TGeoFelder& felder, const TGeoGeschosse& geschosse)
{
    if (!owner.Active() || owner.IsEmpty() || !owner.FieldByName(felder.used).AsBoolean())
        return gaNichts;
    TPromptRequest q;
    q.caption = S("Bestätigung");
    q.text = felder.question;
    q.type = mtConfirmation;
    q.buttons = mbYesNo;
    // The preset answer is the one that keeps the parts.
    q.defaultAnswer = mrNo;
    if (Prompt().Ask(q) == mrYes) {
        owner.Edit();
        owner.FieldByName(felder.used).SetAsBoolean(false);
        if (felder.clearMemoOnRelease)
            owner.FieldByName(felder.memo).Clear();
        return gaFreigegeben;
    }
    Recalc(owner, felder, geschosse);
    return gaZurueckgesetzt;
}

bool RecalcGeo(TMemTable& owner, const TGeoFelder& felder, const TGeoGeschosse& geschosse)
{
    if (!owner.Active() || owner.IsEmpty() || !owner.FieldByName(felder.used).AsBoolean())
        return false;
    Recalc(owner, felder, geschosse);
    return true;
}
