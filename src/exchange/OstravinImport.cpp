/*
 * Reads thermal bridges from an XML file and merges them into the table of the project.
 * ReadWBListe produces the entries; OstravinImport matches them to rows by GUID, lets the callback
 * choose entries and options, and then updates or appends rows. The returned counters feed
 * OstravinImportSummary. The table's rows stay unchanged until the callback has agreed.
 */
#include "exchange/OstravinImport.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "platform/xml/SafeXmlReader.h"

#include <QHash>

#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

QList<TWBEintrag> ReadWBListe(const QString& fileName)
{
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadFile(fileName);
    QList<TWBEintrag> list;
    const QList<TXmlReadNode> entries = doc.Root().Children();
    if (entries.isEmpty())
        return list;
    // The first entry decides for the whole file whether the values are attributes or child
    // elements; the two forms are not mixed within one list.
    const bool attributes = entries.first().HasAttribute(S("name"));
    for (const TXmlReadNode& e : entries) {
        TWBEintrag w;
        if (attributes) {
            w.name = e.Attribute(S("name"));
            w.guid = e.Attribute(S("guid"));
            w.description = e.Attribute(S("description"));
            w.psi = e.NumberAttribute(S("psi"));
            w.length = e.NumberAttribute(S("length"));
        } else {
            w.name = e.FirstChild(S("name")).Text();
            w.guid = e.FirstChild(S("guid")).Text();
            w.description = e.FirstChild(S("description")).Text();
            const TXmlReadNode psi = e.FirstChild(S("psi"));
            const TXmlReadNode length = e.FirstChild(S("length"));
            w.psi = psi.Number();
            w.length = length.Number();
        }
        list.append(w);
    }
    return list;
}

TWBZaehler OstravinImport(TProjektDokument& doc, TMemTable& wb, const QList<TWBEintrag>& entries,
                          const TSkAuswahl& auswahl)
{
    TWBZaehler z;
    wb.CheckBrowseMode();
    // Index from the lower-case GUID to the row, so letter case does not matter. Rows without a
    // GUID are left out, and of several rows with the same GUID the first one counts.
    QHash<QString, TRowId> rows;
    {
        const int guid = wb.FieldIndex(S("GUID"));
        for (const TRowRef& r : wb.Rows(rsAllRows)) {
            const QString key = r.AsString(guid).toLower();
            if (!key.isEmpty() && !rows.contains(key))
                rows.insert(key, r.Id());
        }
    }
    TSkAngebot angebot;
    for (const TWBEintrag& e : entries) {
        TSkKnoten k;
        k.bezeichnung = e.name;
        k.nutzung = QString::number(e.psi, 'f', 3);
        k.zone = QString::number(e.length, 'f', 2);
        k.guid = e.guid;
        k.exists = !e.guid.isEmpty() && rows.contains(e.guid.toLower());
        angebot.knoten.push_back(k);
    }
    // Every entry starts out selected, and emptying the table starts switched off.
    std::vector<bool> checked(angebot.knoten.size(), true);
    TSkOptionen o;
    o.deleteFaces = false;
    // Without a callback, or when it declines, nothing is written and importiert is not set.
    if (!auswahl || !auswahl(angebot, checked, o))
        return z;
    // The callback may have changed the length of the list; entries without a mark count as not
    // selected.
    checked.resize(angebot.knoten.size(), false);
    z.importiert = true;
    z.replace = o.replace;
    z.deleteAll = o.deleteFaces;
    if (o.deleteFaces) {
        wb.EmptyTable();
        // The index has to go along with the rows, otherwise entries would be treated as existing
        // and point to deleted rows.
        rows.clear();
    }
    // Both sides of the text comparisons below are formatted under the same separator.
    const TDecimalSeparatorScope comma(QLatin1Char(','));
    for (int i = 0; i < entries.size(); ++i) {
        const TWBEintrag& e = entries[i];
        const QString key = e.guid.toLower();
        // Looked up again instead of using the flag from the offer, because the index changes on
        // the way. If a GUID occurs twice in the file, the second entry finds the row that the
        // first one appended: it is skipped without replace and updates that row with it.
        const bool exists = !key.isEmpty() && rows.contains(key);
        if ((exists && !o.replace) || !checked[std::size_t(i)])
            continue;
        const QString psiText = FormatFloat(e.psi, 3);
        const QString lengthText = FormatFloat(e.length, 2);
        TField& psi = wb.FieldByName(S("WBVFaktor"));
        TField& laenge = wb.FieldByName(S("Laenge"));
        TField& anzahl = wb.FieldByName(S("Anzahl"));
        if (exists && wb.GotoBookmark(rows.value(key))) {
            bool changed = false;
            wb.Edit();
            if (wb.FieldByName(S("Bezeichnung")).AsString() != e.name) {
                wb.FieldByName(S("Bezeichnung")).SetAsString(e.name);
                changed = true;
            }
            if (wb.FieldByName(S("Beschreibung")).AsString() != e.description) {
                wb.FieldByName(S("Beschreibung")).SetAsString(e.description);
                changed = true;
            }
            // The stored text against the file's formatted one: 0,05 and 0,050 count as a change.
            if (psi.IsNull() || FloatToStr(psi.AsFloat()) != psiText) {
                // Stored with three decimals, as offered in the selection: 0.0346 becomes 0.035.
                psi.SetAsFloat(std::round(e.psi * 1000) / 1000);
                changed = true;
            }
            // A length of 0 keeps the row's length and its calculation sheet.
            if (e.length > 0.0001 && (laenge.IsNull() || FloatToStr(laenge.AsFloat()) != lengthText)) {
                // A length from the file takes the place of the calculated one, so the sheet is
                // switched off together with the new value.
                wb.FieldByName(S("MemoUsed")).SetAsBoolean(false);
                laenge.SetAsFloat(std::round(e.length * 100) / 100);
                changed = true;
            }
            // The loss below multiplies by the count, so a missing one becomes 1.
            if (anzahl.IsNull()) {
                anzahl.SetAsInteger(1);
                changed = true;
            }
            if (changed)
                ++z.geaendert;
        } else {
            wb.Append();
            wb.FieldByName(S("ID")).SetAsInteger(doc.GetNewID());
            wb.FieldByName(S("GUID")).SetAsString(e.guid);
            wb.FieldByName(S("Bezeichnung")).SetAsString(e.name);
            psi.SetAsFloat(std::round(e.psi * 1000) / 1000);
            if (e.length > 0.0001) {
                wb.FieldByName(S("MemoUsed")).SetAsBoolean(false);
                laenge.SetAsFloat(std::round(e.length * 100) / 100);
            } else if (laenge.IsNull()) {
                laenge.SetAsFloat(0);  // the table needs a length; the user enters it
            }
            if (anzahl.IsNull())
                anzahl.SetAsInteger(1);
            ++z.neu;
        }
        // Computed from the stored, rounded values and refreshed even if nothing else changed:
        // 0.05 times 12.5 times 1 gives 0.625. When the file has no length, the row's own length
        // enters here.
        wb.FieldByName(S("Verlust")).SetAsFloat(psi.AsFloat() * laenge.AsFloat() * anzahl.AsInteger());
        wb.Post();
        // Makes the new row known to later entries with the same GUID; entries without a GUID are
        // appended each time.
        if (!exists && !key.isEmpty())
            rows.insert(key, wb.CurrentRowId());
    }
    return z;
}

QString OstravinImportSummary(const TWBZaehler& z)
{
    // The German verb and noun change with the number, hence separate wordings for none, one and
    // several.
    const QString neu = z.neu == 0   ? S("wurden keine neuen Wärmebrücken")
                        : z.neu == 1 ? S("wurde eine neue Wärmebrücke")
                                     : S("wurden %1 neue Wärmebrücken").arg(z.neu);
    QString text = S("Es ") + neu + S(" angelegt.");
    // Changed rows are mentioned only if replacing was chosen and the table was not emptied first.
    if (z.replace && !z.deleteAll) {
        const QString geaendert = z.geaendert == 0   ? S("wurden keine bestehenden Wärmebrücken")
                                  : z.geaendert == 1 ? S("wurde eine bestehende Wärmebrücke")
                                                     : S("wurden %1 bestehende Wärmebrücken").arg(z.geaendert);
        text += S("\r\nEs ") + geaendert + S(" geändert.");
    }
    return text;
}
