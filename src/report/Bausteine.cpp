// The block look-up of the report run, the report page and the progress count.

#include "report/Bausteine.h"

#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// The row of the table whose key field equals the name; invalid when there is none.
TRowRef Find(const TMemTable* table, const QString& field, const QString& name)
{
    // A missing catalogue, a closed one or one without the field looks the same as a name that was
    // not found, so GetData simply goes on to the next catalogue.
    if (!table || !table->Active() || table->FieldIndex(field) < 0)
        return {};
    const TRowId id = table->Lookup(field, {name});
    if (id == NoRow)
        return {};
    return table->Store().RowRef(id);
}

// A column the catalogue does not have reads as false. For the validity flags this means that a
// row without the column is refused.
bool Flag(const TRowRef& row, const char* field)
{
    const int i = row.FieldIndex(QString::fromLatin1(field));
    return i >= 0 && row.AsBoolean(i);
}

QString Text(const TRowRef& row, const char* field)
{
    const int i = row.FieldIndex(QString::fromLatin1(field));
    return i >= 0 ? row.AsString(i) : QString();
}

// The fallback covers both a missing column and a null value, while a stored 0 stays 0. GNum, for
// example, is read with fallback 1: null gives 1, a stored 0 gives 0.
int Integer(const TRowRef& row, const char* field, int fallback = 0)
{
    const int i = row.FieldIndex(QString::fromLatin1(field));
    return i >= 0 && !row.IsNull(i) ? int(row.AsInteger(i)) : fallback;
}

// Text modules and external files are rich-text or plain-text files; anything else (a folder,
// a device, a file of another kind) is not inserted into a report.
bool IsInsertableFile(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    return info.exists() && info.isFile() && (suffix == QLatin1String("rtf") || suffix == QLatin1String("txt"));
}

// Returns false in every case, so that a check can end with "return Refuse(...)". The text goes to
// the list when there is one and otherwise to a hint; without showMessages it is dropped.
bool Refuse(bool showMessages, const QString& text, QStringList* collected = nullptr)
{
    if (showMessages && collected)
        collected->append(text);
    else if (showMessages)
        MOut(text, moHint);
    return false;
}

bool ComponentProofMode(TBerechnungsModus m) { return m == modeGEGElements || m == modeElementsKfW; }

} // namespace

TBausteinKontext TBausteinKontext::Of(TData& data, const TMemTable* bericht, TPrjMode prjMode,
                                      TBerechnungsModus modus, bool eawBedarf)
{
    TBausteinKontext k;
    k.Bausteine = &data.BausteinTabelle;
    k.Grafiken = &data.GrafikTabelle;
    k.Grafikwerte = &data.GrafikwerteTabelle;
    k.Tabellen = &data.TabellenTabelle;
    k.Tabellenwerte = &data.TabellenWerteTabelle;
    k.BauteilTypen = &data.BauteilTypTabelle;
    k.Formulare = &data.FormTabelle;
    k.Bericht = bericht;
    k.Referenz = &data;
    k.Materialien = &data.BSTLookup;
    k.TxtPath = data.Folders().TxtPath;
    // GetData joins folder and file name without a separator, so the slash has to be there. An
    // empty path stays empty, because a lone "/" would turn the file name into a path from the
    // root.
    if (!k.TxtPath.isEmpty() && !k.TxtPath.endsWith(QLatin1Char('/')))
        k.TxtPath += QLatin1Char('/');
    k.PrjMode = prjMode;
    k.Modus = modus;
    k.EAWBedarf = eawBedarf;
    return k;
}

// A row with Pagenum and Headline set gives 0x01 | 0x04 = 0x05.
quint16 BausteinFormat(const TRowRef& row)
{
    quint16 f = 0;
    if (Flag(row, "Pagenum")) f |= bfPagenum;
    if (Flag(row, "Pagecount")) f |= bfPagecount;
    if (Flag(row, "Headline")) f |= bfHeadline;
    if (Flag(row, "Linecont")) f |= bfLinecont;
    if (Flag(row, "Newbefore")) f |= bfNewbefore;
    if (Flag(row, "Newafter")) f |= bfNewafter;
    return f;
}

// The two project kinds read different columns of the same row; for a kind other than these two
// the answer is no.
bool IsResult18599Valid(TPrjMode prjMode, const TRowRef& row)
{
    if (prjMode == prjNWG)
        return Flag(row, "18599Valid");
    if (prjMode == prjWG)
        return Flag(row, "WG18599Valid");
    return false;
}

// The catalogues are searched in a fixed order and the first one that knows the name decides. If
// its row is refused, the search ends there, so a name used by both a text module and a form
// stands for the text module. After such a refusal out keeps the fields filled so far, and callers
// must go by the return value.
bool GetData(const TBausteinKontext& k, const QString& entry, TBausteinDaten& out, int vari, bool showMessages)
{
    out = TBausteinDaten();
    // Hides the function of the same name, so that the refusals below reach the run's list without
    // passing it each time.
    const auto Refuse = [&k](bool show, const QString& text) { return ::Refuse(show, text, k.Abgelehnt); };

    // 1. Text modules.
    if (const TRowRef row = Find(k.Bausteine, QStringLiteral("Baustein"), entry); row.IsValid()) {
        out.Typ = icText;
        out.Filename = k.TxtPath + Text(row, "Filename");
        out.Headline = Text(row, "Content");
        out.Format = BausteinFormat(row);
        if (!IsInsertableFile(out.Filename))
            return Refuse(showMessages, Q("Textbaustein: Datei \"%1\" nicht im Verzeichnis \"..\\Text\" gefunden.")
                                            .arg(QDir::toNativeSeparators(out.Filename)));
        if (vari == 0 && !Flag(row, "SValid"))
            return Refuse(showMessages, Q("Textbaustein \"%1\": Der Textbaustein ist in den Stammdaten nicht gültig und "
                                          "wird nicht ausgegeben.").arg(out.Headline));
        if (vari > 0 && !Flag(row, "VValid"))
            return Refuse(showMessages, Q("Textbaustein \"%1\": Der Textbaustein ist in Varianten nicht gültig und wird "
                                          "nicht ausgegeben.").arg(out.Headline));
        return true;
    }

    // 2. and 3. Chart and table templates.
    const struct {
        const TMemTable* table;
        TBausteinIcon typ;
        const char* kind;     // "Grafik"
        const char* article;  // "Die Grafik"
    } templates[] = {{k.Grafiken, icGrafik, "Grafik", "Die Grafik"}, {k.Tabellen, icTabelle, "Tabelle", "Die Tabelle"}};
    for (const auto& t : templates) {
        const TRowRef row = Find(t.table, QStringLiteral("Bezeichnung"), entry);
        if (!row.IsValid())
            continue;
        out.Typ = t.typ;
        out.Headline = Text(row, "Ueberschrift");
        out.Filename = out.Headline;
        // Here the Headline column becomes bfLinecont, not bfHeadline as in BausteinFormat, and
        // the other format columns are not read.
        out.Format = Flag(row, "Headline") ? bfLinecont : 0;
        const QString head = Q("%1 \"%2\": %3 ist ").arg(Q(t.kind), out.Headline, Q(t.article));
        if (vari == 0 && !Flag(row, "SValid"))
            return Refuse(showMessages, head + Q("in den Stammdaten nicht gültig und wird nicht ausgegeben."));
        if (vari > 0 && !Flag(row, "VValid"))
            return Refuse(showMessages, head + Q("in Varianten nicht gültig und wird nicht ausgegeben."));
        // Charts and tables have no flag for the component proof, so both of its modes refuse them
        // outright. Forms decide the same case by their Modus5 column.
        if (ComponentProofMode(k.Modus))
            return Refuse(showMessages,
                          head + Q("im Berechnungsmodus \"Bauteilnachweis\" nicht gültig und wird nicht ausgegeben."));
        return true;
    }

    // 4. Forms.
    if (const TRowRef row = Find(k.Formulare, QStringLiteral("Name"), entry); row.IsValid()) {
        const int typ = Integer(row, "Typ");
        // The clamp keeps the cast inside the enum: a stored 9 becomes 5 and -1 becomes 0.
        out.Typ = TBausteinIcon(std::clamp(typ, 0, 5));
        out.Headline = Text(row, "Inhalt");
        // Compares the stored number and not the clamped one. Forms of another type get an empty
        // Filename.
        out.Filename = typ == icFormular ? out.Headline : QString();
        out.Format = BausteinFormat(row);
        out.OutputFlag = TOutputFlag(std::clamp(Integer(row, "OutputFlag"), 0, int(ofLCARequirement)));
        out.GNum = Integer(row, "GNum", 1);
        const QString head = Q("Formular \"%1\": Das Formular ist ").arg(out.Headline);
        const QString tail = Q(" nicht gültig und wird nicht ausgegeben.");
        auto mode = [&](const char* name) { return head + Q("im Berechnungsmodus \"%1\"").arg(Q(name)) + tail; };
        if (vari == 0 && !Flag(row, "SValid"))
            return Refuse(showMessages, head + Q("in den Stammdaten") + tail);
        if (vari > 0 && !Flag(row, "VValid"))
            return Refuse(showMessages, head + Q("in Varianten") + tail);
        // At most one of the mode checks applies, as k.Modus has one value. An existing building
        // is checked only when EAWBedarf is set; without it no mode flag is asked for.
        if (k.Modus == modeGEG && !Flag(row, "Modus1"))
            return Refuse(showMessages, mode("GEG Neubau"));
        if (k.Modus == modeFree && !Flag(row, "Modus3"))
            return Refuse(showMessages, mode("freie Berechnung"));
        if (k.Modus == modeExistingBuilding && k.EAWBedarf && !Flag(row, "Modus4"))
            return Refuse(showMessages, mode("Energieausweis im Bestand"));
        if (ComponentProofMode(k.Modus) && !Flag(row, "Modus5"))
            return Refuse(showMessages, mode("Bauteilnachweis"));
        if (k.Modus == modeKfW && !Flag(row, "Modus6"))
            return Refuse(showMessages, mode("BEG-Effizienzhaus"));
        return true;
    }

    // 5. An external file named by the report definition row itself.
    if (const TRowRef row = Find(k.Bericht, QStringLiteral("Bezeichnung"), entry); row.IsValid()) {
        const QString file = Text(row, "Filename");
        // A row without a usable file is no refusal of its own. It falls through to the "not
        // found" text at the end.
        if (!file.isEmpty() && IsInsertableFile(file)) {
            out.Typ = icFile;
            out.Filename = file;
            // The heading comes from the entry name, not from the file, and loses only the last
            // suffix: "Plan.v2.rtf" gives "Plan.v2".
            out.Headline = QFileInfo(entry).completeBaseName();
            out.Format = 0;
            return true;
        }
    }
    out = TBausteinDaten();
    return Refuse(showMessages,
                  Q("Berichtbaustein \"%1\": Der Baustein wurde nicht gefunden und wird daher nicht ausgegeben.").arg(entry));
}
