/*
 * Turns JSON descriptions of text fragments into report documents and writes each document as rich
 * text and as OpenDocument. GenerateFragments walks the source folder and hands each file's bytes
 * to BuildFragment, which fills one document block by block and passes tables to BuildTable.
 * Paragraph and cell texts both end in MarkupRuns, so the inline markup means the same in either
 * place. A failing step returns false with a message, which travels up unchanged until
 * GenerateFragments puts the file name in front, and the first failure ends the whole run.
 */
#include "report/Fragmente.h"

#include "report/Ausgabe.h"
#include "report/odt/Odt.h"
#include "report/rtf/RtfWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// The runs of one line of fragment text with the inline markup decoded.
QList<TDocRun> MarkupRuns(const QString& text, TDocCharFormat base)
{
    // "CO|D2" becomes two runs, "CO" in the base format and "2" as subscript. The base format is
    // taken by value because a leading "#F" changes it for this text only.
    QList<TDocRun> runs;
    // Neighbouring runs of equal format are merged, so "|D1|D2" gives one subscript run "12".
    auto add = [&runs](const QString& s, const TDocCharFormat& f) {
        if (s.isEmpty()) return;
        if (!runs.isEmpty() && runs.last().fmt == f) {
            runs.last().text += s;
            return;
        }
        TDocRun r;
        r.text = s;
        r.fmt = f;
        runs << r;
    };
    int i = 0;
    if (text.startsWith(QLatin1String("#F"))) {
        base.bold = true;
        i = 2;
    }
    QString plain;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // A marker needs a character after it: a "|D" at the very end, or a bar before another
        // letter, stays as literal text.
        if (c == QLatin1Char('|') && i + 2 < text.size()) {
            const QChar m = text[i + 1];
            if (m == QLatin1Char('D') || m == QLatin1Char('U') || m == QLatin1Char('S')) {
                // The text collected so far goes out in the base format first, otherwise it would
                // land behind the marked character.
                add(plain, base);
                plain.clear();
                TDocCharFormat f = base;
                QChar ch = text[i + 2];
                if (m == QLatin1Char('D')) f.sub = true;
                else if (m == QLatin1Char('U')) f.super = true;
                else ch = SymbolToUnicode(ch);
                add(QString(ch), f);
                // Skips the letter and the marked character; the loop's own step passes the bar.
                i += 2;
                continue;
            }
        }
        plain += c;
    }
    add(plain, base);
    return runs;
}

bool Fail(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

// Callers must test ok, not the value: a wrong shape gives -1, but seven characters with a non-hex
// digit give 0.
int Colour(const QString& hex, bool* ok)
{
    *ok = hex.size() == 7 && hex.startsWith(QLatin1Char('#'));
    return *ok ? hex.mid(1).toInt(ok, 16) : -1;
}

QList<TDocParagraph> CellParagraphs(const QString& text, const TDocCharFormat& fmt, TDocAlign align)
{
    // An empty text still yields one paragraph, without runs. Markup is decoded line by line, so
    // "#F" makes only its own line bold.
    QList<TDocParagraph> paras;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        TDocParagraph p;
        p.align = align;
        p.runs = MarkupRuns(line, fmt);
        paras << p;
    }
    return paras;
}

bool BuildTable(const QJsonObject& o, TDocTable& t, QString* error)
{
    // The name is read first because the later messages quote it. On failure t stays partly
    // filled; BuildFragment then drops it with its local block.
    t.name = o.value(QStringLiteral("table")).toString();
    if (t.name.isEmpty())
        return Fail(error, Q("Eine Tabelle des Textbausteins hat keinen Namen."));
    const QJsonArray widths = o.value(QStringLiteral("widths")).toArray();
    const QJsonArray rows = o.value(QStringLiteral("rows")).toArray();
    if (widths.isEmpty() || rows.isEmpty())
        return Fail(error, Q("Die Tabelle \"%1\" hat keine Spalten oder keine Zeilen.").arg(t.name));
    for (const QJsonValue& w : widths) {
        if (!w.isDouble() || w.toDouble() <= 0)
            return Fail(error, Q("Die Tabelle \"%1\" hat eine ungültige Spaltenbreite.").arg(t.name));
        t.widths << TfrmAusgabe::CMtoTWIPS(w.toDouble());
    }
    const int cols = int(t.widths.size());
    for (int r = 0; r < rows.size(); ++r) {
        if (!rows[r].isArray())
            return Fail(error, Q("Zeile %1 der Tabelle \"%2\" ist keine Liste.").arg(r).arg(t.name));
        // The row starts with one default cell per column, so a row with fewer entries is padded
        // with empty cells at its end. The index c counts grid columns, not JSON entries.
        QList<TDocCell> cells(cols);
        int c = 0;
        for (const QJsonValue& v : rows[r].toArray()) {
            if (c >= cols)
                return Fail(error, Q("Zeile %1 der Tabelle \"%2\" hat zu viele Zellen.").arg(r).arg(t.name));
            QString text;
            int span = 1;
            TDocAlign align = daLeft;
            TDocCharFormat fmt;
            if (v.isString()) {
                text = v.toString();
            } else if (v.isObject()) {
                const QJsonObject co = v.toObject();
                text = co.value(QStringLiteral("text")).toString();
                // A missing or non-numeric span counts as 1, while an explicit 0 is kept and
                // refused below.
                span = co.value(QStringLiteral("span")).toInt(1);
                const QString a = co.value(QStringLiteral("align")).toString();
                align = a == QLatin1String("right") ? daRight : a == QLatin1String("center") ? daCenter : daLeft;
                if (co.contains(QStringLiteral("size")))
                    fmt.halfPoints = int(std::lround(co.value(QStringLiteral("size")).toDouble(9) * 2));
            } else {
                return Fail(error, Q("Zeile %1 der Tabelle \"%2\" hat eine ungültige Zelle.").arg(r).arg(t.name));
            }
            // With three columns, a span of 2 starting at column 2 would reach 4 and is refused,
            // which keeps the covered loop inside the row.
            if (span < 1 || c + span > cols)
                return Fail(error, Q("Zeile %1 der Tabelle \"%2\" hat eine ungültige Zellverbindung.").arg(r).arg(t.name));
            // A span of 2 at column 0 puts text and colSpan into cell 0, marks cell 1 as covered
            // and continues at column 2. Covered cells stay in the list, so rows keep equal
            // length.
            cells[c].paras = CellParagraphs(text, fmt, align);
            cells[c].colSpan = span;
            for (int k = c + 1; k < c + span; ++k)
                cells[k].covered = true;
            c += span;
        }
        t.rows << cells;
    }
    // Lines and shading come after the rows because their zero-based row numbers are checked
    // against the finished table.
    const QJsonObject lines = o.value(QStringLiteral("lines")).toObject();
    for (const bool top : {true, false}) {
        for (const QJsonValue& v : lines.value(top ? QStringLiteral("top") : QStringLiteral("bottom")).toArray()) {
            // An entry that is not a number becomes -1 and fails the same range check.
            const int r = v.toInt(-1);
            if (r < 0 || r >= t.rows.size())
                return Fail(error, Q("Die Tabelle \"%1\" hat eine Linie an einer Zeile, die es nicht gibt.").arg(t.name));
            for (TDocCell& cell : t.rows[r])
                if (!cell.covered)
                    (top ? cell.borders.top : cell.borders.bottom) = true;
        }
    }
    const QJsonObject shade = o.value(QStringLiteral("shade")).toObject();
    // JSON keys are strings, so the row number is parsed from the key; ok then carries on to the
    // colour, and one test catches either failure.
    for (auto it = shade.begin(); it != shade.end(); ++it) {
        bool ok = false;
        const int r = it.key().toInt(&ok);
        const int colour = ok ? Colour(it.value().toString(), &ok) : -1;
        if (!ok || r < 0 || r >= t.rows.size())
            return Fail(error, Q("Die Tabelle \"%1\" hat eine ungültige Schattierung.").arg(t.name));
        // Unlike the border lines, the shading also goes to covered cells.
        for (TDocCell& cell : t.rows[r])
            cell.shading = colour;
    }
    return true;
}

} // namespace

bool BuildFragment(const QByteArray& json, TBerichtDokument& doc, QString* name, QString* error)
{
    QJsonParseError parse;
    const QJsonDocument d = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError || !d.isObject())
        return Fail(error, Q("Die Beschreibung des Textbausteins ist kein gültiges JSON: %1").arg(parse.errorString()));
    const QJsonObject root = d.object();
    if (name)
        *name = root.value(QStringLiteral("name")).toString();
    // From here the caller's document is overwritten, and a later failure leaves it with the
    // blocks read so far.
    doc.Clear();
    doc.body.blocks.clear();
    for (const QJsonValue& v : root.value(QStringLiteral("blocks")).toArray()) {
        const QJsonObject o = v.toObject();
        TDocBlock b;
        // A block with both "table" and "text" is taken as a table.
        if (o.contains(QStringLiteral("table"))) {
            b.isTable = true;
            if (!BuildTable(o, b.table, error))
                return false;
            // A table is never the last block: the text after it needs a paragraph.
            doc.body.blocks << b;
            continue;
        }
        if (!o.contains(QStringLiteral("text")))
            return Fail(error, Q("Ein Block des Textbausteins ist weder Text noch Tabelle."));
        TDocCharFormat fmt;
        if (o.contains(QStringLiteral("size")))
            fmt.halfPoints = int(std::lround(o.value(QStringLiteral("size")).toDouble(9) * 2));
        b.para.runs = MarkupRuns(o.value(QStringLiteral("text")).toString(), fmt);
        doc.body.blocks << b;
    }
    // A description without blocks also gets one empty paragraph.
    if (doc.body.blocks.isEmpty() || doc.body.blocks.last().isTable)
        doc.body.blocks << TDocBlock();
    NormaliseDocument(doc);
    return true;
}

bool GenerateFragments(const QString& sourceFolder, const QString& resourceFolder, QStringList* written, QString* error)
{
    const QDir source(sourceFolder);
    const QStringList files = source.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    QDir().mkpath(resourceFolder + QStringLiteral("/WP"));
    QDir().mkpath(resourceFolder + QStringLiteral("/OO"));
    for (const QString& file : files) {
        QFile f(source.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            return Fail(error, Q("Die Datei \"%1\" kann nicht gelesen werden.").arg(f.fileName()));
        TBerichtDokument doc;
        QString name, e;
        if (!BuildFragment(f.readAll(), doc, &name, &e))
            return Fail(error, file + QStringLiteral(": ") + e);
        // Without a name in the description the file name serves, cut at its last dot: "fb1.json"
        // gives "fb1".
        if (name.isEmpty())
            name = QFileInfo(file).completeBaseName();
        // QSaveFile replaces the target only on commit, so a failed or short write leaves an
        // existing file as it was.
        QSaveFile rtf(resourceFolder + QStringLiteral("/WP/") + name + QStringLiteral(".adb"));
        const QByteArray bytes = WriteRtf(doc);
        if (!rtf.open(QIODevice::WriteOnly) || rtf.write(bytes) != bytes.size() || !rtf.commit())
            return Fail(error, Q("Die Datei \"%1\" kann nicht geschrieben werden.").arg(rtf.fileName()));
        // The rich text is already committed here, so a failure leaves the new ".adb" in place and
        // the name out of the written list.
        if (!WriteOdt(doc, resourceFolder + QStringLiteral("/OO/") + name + QStringLiteral(".odt"), false, &e))
            return Fail(error, e);
        if (written)
            *written << name;
    }
    return true;
}
