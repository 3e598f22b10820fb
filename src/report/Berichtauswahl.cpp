/*
 * Keeps the selection of report blocks, held as rows of BerichtTabelle in which VarFilter names
 * the variant whose list a row belongs to and SortOrder its place there. Saving and loading go
 * through the shared staging table LoadBerichtTabelle, which is filtered and corrected before its
 * rows reach the report table. The block tree is built from the catalogues, and a chosen node or
 * text file becomes a new last row. Most row access uses short-lived views, and functions that
 * change the selection on the user's behalf mark the project as modified.
 */
#include "report/Berichtauswahl.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Varianten.h"
#include "platform/db/CsvStream.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/TextCodec.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

const QString kInhalt = QStringLiteral("Inhaltsverzeichnis");

// A view of the report definition of its own, on one variant's rows, so that neither the
// grid's cursor nor the filter the variant switch set moves.
struct TBerichtSicht {
    // Attached to the report table's rows, not a copy of them: a Delete or Post through this view
    // changes the report itself.
    TMemTable t;
    TBerichtSicht(TMemTable& bericht, int varFilter)
    {
        t.AttachTo(bericht);
        t.Open();
        const int field = t.FieldIndex(QStringLiteral("VarFilter"));
        // Both values are captured by copy because the predicate is used long after the
        // constructor's parameters are gone.
        t.SetFilterPredicate([field, varFilter](const TRowRef& row) { return row.AsInteger(field) == varFilter; });
        t.SortOn(QStringLiteral("SortOrder"));
    }
};

// The suffix is what follows the last dot, in lower case: "Brief.RTF" passes, "brief.rtf.bak" does
// not. A folder named "x.txt" fails on isFile.
bool IsInsertableFile(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    return info.exists() && info.isFile() && (suffix == QLatin1String("rtf") || suffix == QLatin1String("txt"));
}

TCsvStreamFormat Format(const TProjektDokument& doc)
{
    // Files of older versions are ANSI: the UTF-8 reading falls back to Windows-1252 for them.
    TCsvStreamFormat f = doc.PTabellen->kbmCSVStreamFormat;
    // Set on a copy, so the project's shared stream format keeps its own setting.
    f.saveFiltered = false;
    return f;
}

// Delete leaves the cursor on the row that followed, so Next is called for kept rows only; calling
// it after a Delete as well would skip the second of two adjacent matches. The table's own cursor
// moves.
void DeleteWhere(TMemTable& t, const std::function<bool(TMemTable&)>& condition)
{
    t.First();
    while (!t.Eof()) {
        if (condition(t))
            t.Delete();
        else
            t.Next();
    }
}

QStringList ReadRenameList(const QString& resPath)
{
    // Without a list nothing is renamed: a missing file must not leave a load half done.
    QFile f(ResolveFileNoCase(resPath, QStringLiteral("bchange.adt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Splitting on LF and then chopping a trailing CR copes with both line endings. A CR left in
    // place would become the last character of the new block name.
    QStringList lines = DecodeTextAuto(f.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    lines.removeIf([](const QString& line) { return !line.contains(QLatin1Char('=')); });
    return lines;
}

// A catalogue without the field gives an empty text instead of an access with index -1.
QString Text(const TRowRef& row, const char* field)
{
    const int i = row.FieldIndex(QString::fromLatin1(field));
    return i < 0 ? QString() : row.AsString(i);
}

// A missing field counts as false, so a catalogue without VValid offers nothing to a variant above
// 0.
bool Flag(const TRowRef& row, const char* field)
{
    const int i = row.FieldIndex(QString::fromLatin1(field));
    return i >= 0 && row.AsBoolean(i);
}

}  // namespace

// --- Selection files ---------------------------------------------------------------------------

void SaveBerichtAuswahl(const TProjektDokument& doc, const QString& fileName)
{
    TPrjTables& p = *doc.PTabellen;
    TBerichtSicht sicht(p.BerichtTabelle, doc.AktiveVariante);
    TMemTable& staging = p.LoadBerichtTabelle;
    // Staging is emptied before each use as well as after it, so rows left behind by a save that
    // threw cannot get into the next file.
    staging.EmptyTable();
    staging.CopyRowsFrom(sicht.t, rsVisible);
    staging.SortOn(QStringLiteral("SortOrder"));
    // A variant row refers to a variant of this project by its number, so it stays out of the
    // selection file.
    DeleteWhere(staging, [](TMemTable& t) { return t.FieldByName(QStringLiteral("Typ")).AsInteger() == icVariante; });
    const QString folder = QFileInfo(fileName).absolutePath();
    QDir().mkpath(folder);
    SaveTableToCsvFile(staging, fileName, Format(doc));
    staging.EmptyTable();
}

// Order matters here: read and parse into staging, delete the variant's old rows, correct the
// staged rows, append them, rename. Up to the deletion an error leaves the report rows as they
// were.
void LoadBerichtAuswahl(TProjektDokument& doc, const QString& fileName, int variante)
{
    TPrjTables& p = *doc.PTabellen;
    TMemTable& bericht = p.BerichtTabelle;
    // The rows come with identities and order of their own: no new-record rule for the load,
    // and it comes back whatever happens.
    struct TRestore {
        TMemTable& t;
        TProjektDokument& doc;
        TDataSetNotify rule;
        ~TRestore()
        {
            t.Events.OnNewRecord = std::move(rule);
            doc.SetModified(true);
        }
    } restore{bericht, doc, std::move(bericht.Events.OnNewRecord)};
    // A moved-from std::function has an unspecified state, so the rule is cleared explicitly
    // before any row is appended.
    bericht.Events.OnNewRecord = nullptr;

    // The file is read before anything is deleted: a file that cannot be read keeps the selection.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        EFileError::ThrowFmt(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden."), QDir::toNativeSeparators(fileName));
    const QByteArray bytes = file.readAll();
    TMemTable& staging = p.LoadBerichtTabelle;
    staging.EmptyTable();
    const TCsvStreamFormat format = Format(doc);
    try {
        LoadTableFromCsv(staging, bytes, format);
    } catch (const EBaseException& e) {
        // The half-read rows are dropped and the error is raised again with the file name in front
        // of it.
        staging.EmptyTable();
        EFileError::ThrowFmt(QStringLiteral("\"%1\": %2"), QDir::toNativeSeparators(fileName), e.Message());
    }
    staging.SortOn(QStringLiteral("SortOrder"));

    {
        // Only rows with this VarFilter go; the lists of the other variants stay. The block ends
        // the view before new rows are appended to the table below it.
        TBerichtSicht sicht(bericht, variante);
        while (!sicht.t.IsEmpty()) {
            sicht.t.First();
            sicht.t.Delete();
        }
    }

    staging.First();
    while (!staging.Eof()) {
        const int typ = staging.FieldByName(QStringLiteral("Typ")).AsInteger();
        // A file shared by others names any path: only a rich-text or plain-text file goes into a report.
        if (typ == icFile && !IsInsertableFile(staging.FieldByName(QStringLiteral("Filename")).AsString())) {
            MOut(S("Berichtbaustein \"%1\": Der Baustein wurde nicht gefunden und wird daher nicht ausgegeben.")
                     .arg(staging.FieldByName(QStringLiteral("Bezeichnung")).AsString()),
                 moHint);
            // Delete already brings up the next row, hence continue without Next.
            staging.Delete();
            continue;
        }
        staging.Edit();
        // The file's identities may already be in use, for instance when one file is loaded into
        // two variants. RemoveBerichtRows finds rows by ID, so a duplicate could delete the wrong
        // one.
        staging.FieldByName(QStringLiteral("ID")).SetAsInteger(doc.GetNewID());
        TField& var = staging.FieldByName(QStringLiteral("Variante"));
        TField& filter = staging.FieldByName(QStringLiteral("VarFilter"));
        // Loading into variant 2 turns a row saved with 0/0 into 2/2. Loading into 0 keeps a row's
        // variant if the project has it, otherwise the row falls back to 0/0.
        if (variante > 0) {
            var.SetAsInteger(variante);
            filter.SetAsInteger(variante);
        } else if (!VIsValid(doc, var.AsInteger())) {
            var.SetAsInteger(0);
            filter.SetAsInteger(0);
        }
        staging.Post();
        staging.Next();
    }
    // Only the master data's selection carries the table of contents.
    if (variante > 0)
        DeleteWhere(staging, [](TMemTable& t) { return t.FieldByName(QStringLiteral("Bezeichnung")).AsString() == kInhalt; });

    // Appended through the table stream, as the project file reads its rows.
    const QByteArray rows = SaveTableToCsv(staging, format);
    staging.EmptyTable();
    // The table still holds the other variants' rows, so this load has to add to them. The same
    // format writes and reads the bytes.
    LoadTableFromCsv(bericht, rows, format);
    RenameBerichtBausteine(doc, AppPaths().ResPath);
}

// Lines apply one after another to the current name: with "A=B" before "B=C", A becomes C; in the
// reverse order it stops at B. The match is exact and the split is at the first "=", so only the
// new name can contain one.
QString RenamedBaustein(const QString& name, const QStringList& lines)
{
    QString current = name;
    for (const QString& line : lines) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq >= 0 && line.left(eq) == current)
            current = line.mid(eq + 1);
    }
    return current;
}

void RenameBerichtBausteine(TProjektDokument& doc, const QString& resPath)
{
    const QStringList lines = ReadRenameList(resPath);
    if (lines.isEmpty())
        return;
    TBerichtSicht sicht(doc.PTabellen->BerichtTabelle, doc.AktiveVariante);
    // The edit touches neither VarFilter nor SortOrder, so a posted row keeps its place in the
    // view and the loop meets each row once.
    for (sicht.t.First(); !sicht.t.Eof(); sicht.t.Next()) {
        TField& name = sicht.t.FieldByName(QStringLiteral("Bezeichnung"));
        const QString renamed = RenamedBaustein(name.AsString(), lines);
        if (renamed == name.AsString())
            continue;
        sicht.t.Edit();
        name.SetAsString(renamed);
        sicht.t.Post();
    }
}

// Variant 0 has a default of its own, all other variants share one. The name is joined without a
// separator, so UserConfigPath must end with one.
QString BerichtVorgabeZiel(int aktiveVariante)
{
    return AppPaths().UserConfigPath + (aktiveVariante == 0 ? QStringLiteral("bervor3.sel") : QStringLiteral("bervor2.sel"));
}

QString BerichtVorgabeQuelle(const QString& name)
{
    // The user's own default comes first: the resource folder is the program's, read only.
    const QString own = ResolveFileNoCase(AppPaths().UserConfigPath, name);
    if (QFileInfo(own).isFile())
        return own;
    const QString shipped = ResolveFileNoCase(AppPaths().ResPath, name);
    // Empty when neither folder has the file; callers must test for that before loading.
    return QFileInfo(shipped).isFile() ? shipped : QString();
}

QStringList GespeicherteAuswahlen(const QString& selPath)
{
    QStringList names;
    // QDir takes an empty path as the current directory and would list whatever selections lie
    // there.
    if (selPath.isEmpty())
        return names;
    // completeBaseName cuts only the last suffix: "Haus.Nord.sel" is listed as "Haus.Nord".
    for (const QFileInfo& f : QDir(selPath).entryInfoList({QStringLiteral("*.sel")}, QDir::Files, QDir::Name))
        names << f.completeBaseName();
    return names;
}

void TBerichtauswahl::SaveBerichtVorgabe(TProjektDokument& doc)
{
    // Nothing is written unless a save is pending and the SeiteAktiv callback is set and returns
    // true.
    if (!VorgabeSpeichern || !SeiteAktiv || !SeiteAktiv())
        return;
    // The default is the user's convenience: a folder that cannot be written must not stop the
    // project's own save that calls this.
    try {
        SaveBerichtAuswahl(doc, BerichtVorgabeZiel(doc.AktiveVariante));
    } catch (const EBaseException& e) {
        ShowError(e.Message());
        return;
    }
    // Cleared only after a successful write; after an error the flag stays set and the next
    // project save tries again.
    VorgabeSpeichern = false;
    if (VorgabeGespeichert)
        VorgabeGespeichert();
}

// The leading :: is needed, since inside the class the member hides the free function of the same
// name.
void TBerichtauswahl::RenameBerichtBausteine(TProjektDokument& doc) { ::RenameBerichtBausteine(doc, AppPaths().ResPath); }

void TBerichtauswahl::LoadBerichtAuswahl(TProjektDokument& doc, const QString& fileName)
{
    // Notifies from the destructor, so listeners also hear of a load that threw after the old rows
    // were deleted. Destructors are noexcept: a Geaendert callback that throws would end the
    // program.
    struct TFollow {
        const std::function<void()>& f;
        ~TFollow()
        {
            if (f)
                f();
        }
    } follow{Geaendert};
    ::LoadBerichtAuswahl(doc, fileName, doc.AktiveVariante);
}

// --- Rules of the report page ---------------------------------------------------------------

QVector<TBausteinGruppe> BausteinBaum(const TBausteinKontext& k, int aktiveVariante, const QStringList& variantenListe)
{
    QVector<TBausteinGruppe> groups;
    // A null or storeless catalogue still yields its group, just without children. With formsOnly,
    // a table lacking the Typ field yields none either.
    auto walk = [&](const TMemTable* table, const char* caption, TBausteinIcon typ, const char* nameField, bool formsOnly) {
        TBausteinGruppe g{S(caption), typ, {}};
        if (table && table->HasStore()) {
            const int typField = table->FieldIndex(QStringLiteral("Typ"));
            for (const TRowRef& row : table->Store().AllRows()) {
                if (formsOnly && (typField < 0 || row.AsInteger(typField) != 3))
                    continue;
                if (!IsResult18599Valid(k.PrjMode, row))
                    continue;
                const bool sValid = Flag(row, "SValid");
                const bool vValid = Flag(row, "VValid");
                if (aktiveVariante > 0 && !vValid)
                    continue;
                // With SValid false and VValid true a block is listed for variant 0 with the last
                // member true, and for variant 2 with it false. With both false it is listed
                // unmarked for variant 0 and left out for variant 2.
                g.Kinder.append({Text(row, nameField), typ, aktiveVariante == 0 && !sValid && vValid});
            }
        }
        groups.append(g);
    };
    walk(k.Formulare, "Formulare", icFormular, "Name", true);
    walk(k.Bausteine, "Textbausteine", icText, "Baustein", false);
    walk(k.Grafiken, "Grafiken", icGrafik, "Bezeichnung", false);
    walk(k.Tabellen, "Tabellen", icTabelle, "Bezeichnung", false);
    if (aktiveVariante == 0) {
        TBausteinGruppe g{S("Varianten"), icVariante, {}};
        // Entry 0 of the list is the master data, which is not offered as a variant block.
        for (int i = 1; i < variantenListe.size(); ++i)
            g.Kinder.append({variantenListe[i], icVariante, false});
        groups.append(g);
    }
    // German collation puts "Ä" next to "A" instead of after "Z". The sorts are stable, so equal
    // captions keep their catalogue order.
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    auto less = [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; };
    for (TBausteinGruppe& g : groups)
        std::stable_sort(g.Kinder.begin(), g.Kinder.end(),
                         [&](const TBausteinKnoten& a, const TBausteinKnoten& b) { return less(a.Caption, b.Caption); });
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const TBausteinGruppe& a, const TBausteinGruppe& b) { return less(a.Caption, b.Caption); });
    return groups;
}

// Goes through the whole store, past any filter, so a table of contents in any variant's list
// counts.
bool HatInhaltsverzeichnis(const TProjektDokument& doc)
{
    const TMemTable& bericht = doc.PTabellen->BerichtTabelle;
    const int field = bericht.FieldIndex(QStringLiteral("Bezeichnung"));
    for (const TRowRef& row : bericht.Store().AllRows())
        if (row.AsString(field) == kInhalt)
            return true;
    return false;
}

namespace {

// fill runs between Append and Post, after ID and SortOrder are set, so it only needs to supply
// the remaining fields.
void AppendRow(TProjektDokument& doc, const std::function<void(TMemTable&)>& fill)
{
    TMemTable& t = doc.PTabellen->BerichtTabelle;
    // Last place: after the highest SortOrder, which after removals can exceed the row count.
    int last = -1;
    {
        TBerichtSicht sicht(t, doc.AktiveVariante);
        const int field = sicht.t.FieldIndex(QStringLiteral("SortOrder"));
        // Counted within the active variant's list: orders 0, 1 and 5 give 6 for the new row, an
        // empty list gives 0.
        for (const TRowRef& row : sicht.t.Rows())
            last = std::max(last, int(row.AsInteger(field)));
    }
    t.Append();
    // The table's new-record rule gives the identity; without it (a detached rule) the row gets
    // one here.
    if (t.FieldByName(QStringLiteral("ID")).IsNull())
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(doc.GetNewID());
    t.FieldByName(QStringLiteral("SortOrder")).SetAsInteger(last + 1);
    fill(t);
    t.Post();
}

}  // namespace

bool AddBerichtBaustein(TProjektDokument& doc, const TBausteinKnoten& knoten)
{
    if (knoten.Caption == kInhalt && HatInhaltsverzeichnis(doc))
        return false;
    int variante = doc.AktiveVariante;
    // A variant block stores the number of the variant it stands for, while VarFilter still names
    // the list it appears in. VNrOf can throw for a name without a number, so it runs before
    // anything is changed.
    if (knoten.Typ == icVariante)
        variante = VNrOf(doc, knoten.Caption);
    doc.SetModified(true);
    AppendRow(doc, [&](TMemTable& t) {
        t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(knoten.Caption);
        t.FieldByName(QStringLiteral("Typ")).SetAsInteger(knoten.Typ);
        t.FieldByName(QStringLiteral("Variante")).SetAsInteger(variante);
        t.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(doc.AktiveVariante);
    });
    return true;
}

// Returns the message to show, or an empty string once the row is added. The path is stored
// absolute, so it does not depend on the working directory.
QString AddBerichtDatei(TProjektDokument& doc, const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (suffix != QLatin1String("rtf") && suffix != QLatin1String("txt"))
        return S("Nur Textfiles (*.txt) oder RTF-Dateien (*.rtf) sind zugelassen!");
    if (!info.isFile())
        return S("Textdatei existiert nicht!");
    doc.SetModified(true);
    AppendRow(doc, [&](TMemTable& t) {
        t.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(info.fileName());
        t.FieldByName(QStringLiteral("Filename")).SetAsString(info.absoluteFilePath());
        t.FieldByName(QStringLiteral("Typ")).SetAsInteger(icFile);
        t.FieldByName(QStringLiteral("Variante")).SetAsInteger(doc.AktiveVariante);
        t.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(doc.AktiveVariante);
    });
    return {};
}

void RemoveBerichtRows(TProjektDokument& doc, const QList<qint64>& ids)
{
    // An unfiltered view: the ids may belong to any variant, and ids that are not found are
    // skipped.
    TMemTable sicht;
    sicht.AttachTo(doc.PTabellen->BerichtTabelle);
    sicht.Open();
    for (qint64 id : ids)
        if (sicht.Locate(QStringLiteral("ID"), id))
            sicht.Delete();
    doc.SetModified(true);
}

void ClearBerichtVariante(TProjektDokument& doc)
{
    TBerichtSicht sicht(doc.PTabellen->BerichtTabelle, doc.AktiveVariante);
    while (!sicht.t.IsEmpty()) {
        sicht.t.First();
        sicht.t.Delete();
    }
    doc.SetModified(true);
}

QVector<QPair<QVariant, QString>> BerichtVariantenItems(const TProjektDokument& doc, const TBausteinKontext& k,
                                                        const QString& baustein, int variante)
{
    TBausteinDaten d;
    const bool stamm = GetData(k, baustein, d, 0, false);
    const bool varianten = GetData(k, baustein, d, 1, false);
    const QStringList& list = doc.VariantenListe;
    int first = 0;
    // With a list of three entries, a block valid for both gets 0 to 2, for master data only 0 to
    // 0, for variants only 1 to 2. An empty list makes last -1 and the loop does not run.
    int last = varianten ? int(list.size()) - 1 : std::min<int>(0, int(list.size()) - 1);
    if (!stamm)
        first = 1;
    QVector<QPair<QVariant, QString>> items;
    auto add = [&](const QString& name) {
        try {
            items.append({VNrOf(doc, name), name});
        } catch (const EInternException&) {
            // A registry line without a number offers nothing.
        }
    };
    // Also reached by a block valid for variants only when the list has just the master entry:
    // first is 1, last is 0.
    if (!stamm && last < first) {
        // Neither valid block: only the row's own variant is offered.
        int pos = -1;
        try {
            pos = VIndexOf(doc, variante);
        } catch (const EInternException&) {
        }
        if (pos >= 0 && pos < list.size())
            add(list[pos]);
        return items;
    }
    for (int i = first; i <= last && i < list.size(); ++i)
        add(list[i]);
    return items;
}

// Only null falls back to the catalogue. A stored 0 is a choice of its own, with every option off,
// and FormatErgebnis returns exactly that when nothing is ticked.
quint16 StartFormat(const QVariant& rowFormat, quint16 katalogFormat)
{
    return rowFormat.isNull() ? katalogFormat : quint16(rowFormat.toInt());
}

quint16 FormatErgebnis(bool inhalt, bool neuVor, bool neuNach, bool ueberschrift)
{
    quint16 f = 0;
    if (inhalt) f |= bfLinecont;
    if (neuVor) f |= bfNewbefore;
    if (neuNach) f |= bfNewafter;
    if (ueberschrift) f |= bfHeadline;
    return f;
}
