/*
 * Resolves the placeholders in report text directly on the document's paragraphs and runs.
 * ReplaceTextObjects takes an object placeholder out, cuts the paragraph there, lets the chart,
 * table or form be written, and joins the rest on again; ReplaceTextFormulas then calculates the
 * "[[...]]" formulas and fills in free-standing "#V" numbers. Both passes take their range from
 * Bereiche, search a flat text built from the runs, and change paragraphs through ReplaceRange.
 * The object pass has to run first, because it extends the fragment range that the formula pass
 * reads. Variable values come from TTextVariablen, project parameters from ParameterListe.
 */
#include "report/Textformeln.h"

#include "report/Benutzertabelle.h"
#include "report/GrafikBlock.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Referenztabellen.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/FormatText.h"
#include "platform/os/MOut.h"
#include "sheet/Parser.h"
#include "report/Ausgabe.h"
#include "report/Bausteine.h"
#include "report/Textvariablen.h"

#include <QRegularExpression>

#include <cmath>

#include <vector>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
// It holds the place of one character, so that offsets in the search text still match the runs. It
// also ends a "#V" word in StandaloneVariables, which keeps a field or picture behind a variable
// from being swallowed.
const QChar kObjekt(0xFFFC);  // a run that is no text (field, picture) in a paragraph's search text

// --- Paragraph text ----------------------------------------------------------------------

int RunLen(const TDocRun& r) { return r.kind == rkText ? int(r.text.size()) : 1; }

// The length of this text must agree run by run with RunLen, because ReplaceRange and CutTail turn
// its offsets back into runs. A run kind that added two characters here would shift every later
// replacement in the paragraph.
QString SearchText(const TDocParagraph& p)
{
    QString s;
    for (const TDocRun& r : p.runs) {
        if (r.kind == rkText)
            s += r.text;
        else if (r.kind == rkTab)
            s += QLatin1Char('\t');
        else if (r.kind == rkLineBreak)
            s += QLatin1Char('\n');
        else
            s += kObjekt;
    }
    return s;
}

// Replaces [start, start + len) of the paragraph's search text by text in the format of the run
// where the range starts (characters of 8, which no document format can hold, are dropped).
void ReplaceRange(TDocParagraph& p, int start, int len, const QString& text)
{
    // Example: runs "ab" and "cd", start 1, len 2, text "X". The first run leaves the head "a" and
    // takes "X" in its format, the second leaves the tail "d", so the paragraph reads "aXd".
    QString clean = text;
    clean.remove(QChar(8));
    QList<TDocRun> out;
    int pos = 0;
    bool inserted = false;
    const int end = start + len;
    for (const TDocRun& r : p.runs) {
        const int n = RunLen(r);
        const int a = pos, b = pos + n;
        pos = b;
        // Runs wholly before or behind the range are kept. The first one behind it takes the
        // insertion in front if nothing has been inserted yet, which happens when len is 0 and
        // start lies on a run border.
        if (b <= start || a >= end) {
            if (!inserted && a >= end) {
                TDocRun ins;
                ins.fmt = r.fmt;
                ins.text = clean;
                if (!clean.isEmpty())
                    out << ins;
                inserted = true;
            }
            out << r;
            continue;
        }
        // The run overlaps the range.
        if (r.kind == rkText) {
            if (a < start) {
                TDocRun head = r;
                head.text = r.text.left(start - a);
                out << head;
            }
            // The flag makes a range that spans several runs receive the text once, in the format
            // of the first run it touches.
            if (!inserted) {
                TDocRun ins = r;
                ins.text = clean;
                if (!clean.isEmpty())
                    out << ins;
                inserted = true;
            }
            if (b > end) {
                TDocRun tail = r;
                tail.text = r.text.mid(end - a);
                out << tail;
            }
        } else if (!inserted) {
            TDocRun ins;
            ins.fmt = r.fmt;
            ins.text = clean;
            if (!clean.isEmpty())
                out << ins;
            inserted = true;
        }
    }
    // Reached when the range starts at the end of the text or the paragraph has no runs; the text
    // then goes last, in the last run's format if there is one.
    if (!inserted && !clean.isEmpty()) {
        TDocRun ins;
        if (!p.runs.isEmpty())
            ins.fmt = p.runs.last().fmt;
        ins.text = clean;
        out << ins;
    }
    p.runs = out;
    NormaliseRuns(p.runs);
}

// The runs after the search-text offset, taken out of the paragraph.
QList<TDocRun> CutTail(TDocParagraph& p, int offset)
{
    QList<TDocRun> head, tail;
    int pos = 0;
    for (const TDocRun& r : p.runs) {
        const int n = RunLen(r);
        if (pos + n <= offset)
            head << r;
        else if (pos >= offset)
            tail << r;
        else {
            // Only a text run can get here, since a run of length 1 cannot lie on both sides of
            // the offset. With runs "ab" and "cdef" and offset 3, the second splits into "c" and
            // "def".
            TDocRun a = r, b = r;
            a.text = r.text.left(offset - pos);
            b.text = r.text.mid(offset - pos);
            head << a;
            tail << b;
        }
        pos += n;
    }
    p.runs = head;
    return tail;
}

// --- The range a pass works on ------------------------------------------------------------

struct TBereich {
    TDocStoryKind story = dsBody;
    int first = 0, last = -1;  // blocks
};

// The text the block inserted; a pass outside the body (header, footer at opening) or without
// an inserted fragment (the template) takes the whole story or document.
std::vector<TBereich> Bereiche(TfrmAusgabe& a)
{
    const TDocStoryKind story = a.Doc.Pos().story;
    // For a story without blocks this gives last = -1, a range in which Absaetze finds nothing.
    auto whole = [&a](TDocStoryKind k) { return TBereich{k, 0, int(a.Doc.Story(k).blocks.size()) - 1}; };
    if (story != dsBody)
        return {whole(story)};
    // A negative first means that no block has inserted a fragment. The end is limited to the last
    // block of the body, so a range that has become too long does not reach past it.
    const auto [first, last] = a.FragmentBlocks();
    if (first >= 0)
        return {TBereich{dsBody, first, std::min(last, int(a.Doc.body.blocks.size()) - 1)}};
    return {whole(dsBody), whole(dsHeader), whole(dsFooter)};
}

// Lists the paragraphs as positions instead of pointers, table cells row by row. Positions survive
// changes to the runs, but not the insertion of blocks; a caller that inserts has to collect them
// again.
std::vector<TDocPos> Absaetze(TfrmAusgabe& a, const TBereich& b)
{
    std::vector<TDocPos> out;
    const TDocStory& s = a.Doc.Story(b.story);
    for (int i = std::max(0, b.first); i <= b.last && i < s.blocks.size(); ++i) {
        const TDocBlock& blk = s.blocks[i];
        if (!blk.isTable) {
            out.push_back(TDocPos{b.story, i, -1, -1, 0});
            continue;
        }
        for (int r = 0; r < blk.table.rows.size(); ++r)
            for (int c = 0; c < blk.table.rows[r].size(); ++c)
                for (int p = 0; p < blk.table.rows[r][c].paras.size(); ++p)
                    out.push_back(TDocPos{b.story, i, r, c, p});
    }
    return out;
}

// The reference holds until the story's blocks change. Code that writes objects must fetch the
// paragraph again afterwards.
TDocParagraph& Absatz(TfrmAusgabe& a, const TDocPos& pos)
{
    TDocBlock& blk = a.Doc.Story(pos.story).blocks[pos.block];
    if (pos.InCell())
        return blk.table.rows[pos.row][pos.col].paras[pos.para];
    return blk.para;
}

// Without a catalogue the variables still work, but each number then reads as having no value,
// because GetTextVariable looks into the catalogue first.
TTextVariablen MakeVars(TfrmAusgabe& a)
{
    return TTextVariablen(TTextVariablenKontext::Of(a, a.Katalog ? &a.Katalog->VarTabelle : nullptr));
}

// Accepts "12", "12,", ",5" and " -3,25 ", but not "1.000", "1e5" or an empty text. A thousands
// dot therefore sends a value through the parser branch of EvaluateTextFormula.
bool IsPlainNumber(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d+(,\\d*)?|,\\d+)\\s*$"));
    return re.match(text).hasMatch();
}

// Expects text that IsPlainNumber has accepted; anything else that cannot be converted would
// silently become 0.
double PlainNumber(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// Passes exactly one argument, which is why a format must hold exactly one conversion. Check user
// formats with TextFormelFormatGueltig before they come here.
QString FormatUser(const QString& format, const TFmtArg& arg)
{
    return FormatText(format, {arg});
}

// The "#V" + three characters at i of the text: the number, or -1.
int VarNummer(const QString& text, int i)
{
    if (i + 5 > text.size())
        return -1;
    // For "#V207" the loop builds 2, 20, 207. The comparison with '0' and '9' admits ASCII digits
    // only, so "#V2x7" gives -1.
    int nr = 0;
    for (int k = 2; k < 5; ++k) {
        const QChar c = text[i + k];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        nr = nr * 10 + (c.unicode() - '0');
    }
    return nr;
}

// With mitEinheit the catalogue's precision and unit are used, without it the given decimals and
// no unit. ok is false for a negative number or when formatting raises an EBaseException; a number
// the catalogue does not know still counts as ok and yields the text for no value.
QString VariablenText(TTextVariablen& vars, int nr, int variante, int decimals, bool mitEinheit, bool& ok)
{
    ok = false;
    if (nr < 0)
        return {};
    TVarWert value;
    QString einheit;
    int precision = decimals;
    vars.GetTextVariable(nr, variante, value, einheit, precision);
    try {
        const QString t = FormatVariableValue(value, mitEinheit ? precision : decimals, mitEinheit ? einheit : QString());
        ok = true;
        return t;
    } catch (const EBaseException&) {
        return {};
    }
}

// Works through paragraphs whose formulas are already resolved, and builds the search text again
// after each replacement because the offsets have moved.
void StandaloneVariables(TfrmAusgabe& a, TTextVariablen& vars, const std::vector<TDocPos>& paras, int variante)
{
    for (const TDocPos& pos : paras) {
        TDocParagraph& p = Absatz(a, pos);
        int from = 0;
        for (;;) {
            const QString text = SearchText(p);
            const int i = int(text.indexOf(QStringLiteral("#V"), from));
            if (i < 0)
                break;
            // A word that begins with "#V".
            if (i > 0 && (text[i - 1].isLetterOrNumber() || text[i - 1] == QLatin1Char('_'))) {
                from = i + 2;
                continue;
            }
            // The word runs to the next space or object. For "#V250)," the digits end after five
            // characters and the rest ")," is put back behind the value; a word too short for
            // three digits is replaced as a whole by the error text.
            int end = i + 2;
            while (end < text.size() && !text[end].isSpace() && text[end] != kObjekt)
                ++end;
            const QString rest = end > i + 5 ? text.mid(i + 5, end - i - 5) : QString();
            bool ok = false;
            const QString value = VariablenText(vars, VarNummer(text, i), variante, 2, true, ok);
            const QString repl = (ok ? value : S("[Fehler Variable]")) + rest;
            ReplaceRange(p, i, end - i, repl);
            // The search goes on after the value, so a value holding "#V" is not read again.
            from = i + int(repl.size());
        }
    }
}

}  // namespace

// "%.1f kWh" and "%.0n %%" pass; "%d", "%.2f %.2f", "%.100f" and an empty text do not.
// EvaluateTextFormula handles the empty format itself.
bool TextFormelFormatGueltig(const QString& format)
{
    static const QRegularExpression re(
        QStringLiteral("^(?:[^%]|%%)*%(?:\\.\\d{1,2}[nfg]|1\\.\\d{1,2}f|s)(?:[^%]|%%)*$"));
    return re.match(format).hasMatch();
}

// The first line whose name matches exactly, including case and blanks before "=", decides: if its
// value is no plain number the search ends with false, even if a later line has the same name.
// "Faktor=1,25" gives 1.25.
bool CalcParserGetVar(const TProjektDokument& doc, const QString& varName, long double& value)
{
    for (const QString& line : doc.ParameterListe) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq < 0 || line.left(eq) != varName)
            continue;
        QString t = line.mid(eq + 1).trimmed();
        if (!IsPlainNumber(t))
            return false;
        value = PlainNumber(t);
        return true;
    }
    return false;
}

// The keywords are compared before the variant names, so a variant called "REFVAR" cannot be
// reached by name. On false, out keeps its old value.
bool PlatzhalterVariante(TfrmAusgabe& a, const QString& teil, int variante, int& out)
{
    const QString t = teil.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("VARIANTE"), Qt::CaseInsensitive) == 0) {
        out = variante;
        return true;
    }
    if (t.compare(QLatin1String("REFVAR"), Qt::CaseInsensitive) == 0) {
        // 0 remains the answer when the variant table has no store, the row is missing or
        // VReferenz names no known variant.
        out = 0;
        TMemTable* vt = a.Projekt.PTabellen ? &a.Projekt.PTabellen->VariantenTabelle : nullptr;
        if (vt && vt->HasStore()) {
            const TRowId row = vt->Lookup(QStringLiteral("Nr"), QVariantList{variante});
            if (row != NoRow) {
                const QString ref = vt->Store().RowRef(row).Value(QStringLiteral("VReferenz")).toString();
                try {
                    out = VNrOf(a.Projekt, ref);
                } catch (const EBaseException&) {
                    out = 0;
                }
            }
        }
        return true;
    }
    try {
        out = VNrOf(a.Projekt, t);
        return true;
    } catch (const EBaseException&) {
    }
    // Tested after the names, so a variant that is really called "Stammdaten" wins over this
    // meaning.
    if (t.compare(QLatin1String("Stammdaten"), Qt::CaseInsensitive) == 0) {
        out = 0;
        return true;
    }
    return false;
}

// Takes the text apart, puts the numbers in for the variables and returns at the first level that
// suffices: a plain number is just formatted, anything else goes to the parser. Failures return an
// error text that stands visibly in the report, so the caller always has something to insert.
QString EvaluateTextFormula(TfrmAusgabe& a, TTextVariablen& vars, const QString& inner, int variante,
                            const QString& bausteinName)
{
    const QString fehler = S("[Fehler Formel]");
    QString format = QStringLiteral("%.2n");
    QString formel = inner;
    int v = variante;
    // "#V250*2;REFVAR;%.1f" splits into the formula, the variant part and the format. With a
    // single ";" the format stays "%.2n"; with an empty third part it becomes empty, which returns
    // a plain number as typed.
    const int semi = int(inner.indexOf(QLatin1Char(';')));
    if (semi >= 0) {
        formel = inner.left(semi);
        QString teil = inner.mid(semi + 1);
        const int semi2 = int(teil.indexOf(QLatin1Char(';')));
        if (semi2 >= 0) {
            format = teil.mid(semi2 + 1);
            teil = teil.left(semi2);
        }
        teil = teil.trimmed();
        if (!PlatzhalterVariante(a, teil, variante, v)) {
            MOut(S("Ausgabe: Textbaustein \"") + bausteinName + S("\" Referenz \"") + teil + S("\" in Formel \"") + inner +
                     S("\" ist ungültig. Variante existiert nicht."),
                 moHint);
            return fehler;
        }
    }
    const bool alsText = format.trimmed() == QLatin1String("%s");
    if (!format.isEmpty() && !TextFormelFormatGueltig(format)) {
        MOut(S("Ausgabe: Textbaustein \"") + bausteinName + S("\" Formel \"") + inner +
                 S("\" erzeugt Fehler bei der Auswertung. (") + format + S(")"),
             moHint);
        return fehler;
    }
    // The numbered variables with five decimals and no unit.
    QString text;
    bool varFehler = false;
    // Here "#V" counts at any place, without the word check of StandaloneVariables, because
    // operators may stand right beside it. One unreadable number fails the whole formula instead
    // of calculating with a gap.
    for (int i = 0; i < formel.size();) {
        if (formel.mid(i, 2) == QLatin1String("#V")) {
            bool ok = false;
            const QString value = VariablenText(vars, VarNummer(formel, i), v, 5, false, ok);
            if (!ok)
                varFehler = true;
            text += ok ? value : S("[Fehler Variable]");
            i += 5;
            continue;
        }
        text += formel[i];
        ++i;
    }
    if (varFehler)
        return S("[Fehler Variable]");
    if (IsPlainNumber(text)) {
        if (alsText || format.isEmpty())
            return text.trimmed();
        return FormatUser(format, PlainNumber(text));
    }
    QString expr = text;
    // Dots are taken as thousands separators and go first, then the comma becomes the parser's
    // decimal dot: "1.234,5*2" turns into "1234.5*2". In the other order the decimal mark would be
    // removed too. Formulas must therefore be written with a decimal comma.
    expr.remove(QLatin1Char('.'));
    expr.replace(QLatin1Char(','), QLatin1Char('.'));
    // With "%s" nothing is calculated; the converted expression itself goes into the result.
    if (alsText)
        return FormatUser(format, expr);
    if (format.isEmpty())
        format = QStringLiteral("%.2n");
    TMathParser parser;
    const TProjektDokument& doc = a.Projekt;
    // The parser asks here for names it does not know as numbers. A name without a usable line in
    // ParameterListe is reported as not found.
    parser.OnGetVar = [&doc](TMathParser&, const QString& name, long double& value, bool& found) {
        found = CalcParserGetVar(doc, name, value);
    };
    parser.SetParseString(expr);
    bool failed = false;
    try {
        parser.Parse();
        // The check for a finite value catches infinity and NaN that the parser's own two flags
        // did not report.
        failed = parser.ParseError() || parser.MathError() || !std::isfinite(double(parser.ParseValue()));
    } catch (...) {
        failed = true;
    }
    if (failed) {
        MOut(S("Ausgabe: Textbaustein \"") + bausteinName + S("\" Formel \"") + inner +
                 S("\" erzeugt Fehler bei der Auswertung. (") + expr + S(")"),
             moHint);
        return fehler;
    }
    return FormatUser(format, double(parser.ParseValue()));
}

void ReplaceTextFormulas(TfrmAusgabe& a, int variante, const QString& bausteinName)
{
    // Built once for the whole pass, since the constructor reads the complete catalogue.
    TTextVariablen vars = MakeVars(a);
    for (const TBereich& b : Bereiche(a)) {
        // The list stays valid during the loop because replacing formulas changes runs but no
        // blocks.
        const std::vector<TDocPos> paras = Absaetze(a, b);
        for (const TDocPos& pos : paras) {
            TDocParagraph& p = Absatz(a, pos);
            int from = 0;
            for (;;) {
                const QString text = SearchText(p);
                const int s = int(text.indexOf(QStringLiteral("[["), from));
                if (s < 0)
                    break;
                const int e = int(text.indexOf(QStringLiteral("]]"), s + 2));
                // A "[[" without "]]" in the same paragraph stays as it is and ends the search
                // there; a formula cannot reach across paragraphs.
                if (e < 0)
                    break;
                const QString inner = text.mid(s + 2, e - s - 2);
                const QString repl = EvaluateTextFormula(a, vars, inner, variante, bausteinName);
                ReplaceRange(p, s, e + 2 - s, repl);
                from = s + int(repl.size());
            }
        }
        // Must follow the formulas. Run earlier, it would turn the variables inside "[[#V250*2]]"
        // into rounded text with a unit, which the formula could no longer calculate.
        StandaloneVariables(a, vars, paras, variante);
    }
}

// The returned reference can be assigned to. A function set here stays for the rest of the process
// until an empty one is assigned, which brings InsertGrafik back.
TObjektZeichner& DrawGrafikNaht()
{
    static TObjektZeichner f;
    return f;
}

TObjektZeichner& DrawTabelleNaht()
{
    static TObjektZeichner f;
    return f;
}

namespace {

// The forms being written from placeholders, outermost first.
QStringList& FormStack()
{
    static QStringList stack;
    return stack;
}

// Sets the flag for a scope and puts back the earlier value rather than false, so an inner pass
// does not end the flag of the outer one.
struct TInsertGTF {
    explicit TInsertGTF(TfrmAusgabe& a) : m_a(a), m_old(a.bInsertGTF) { a.bInsertGTF = true; }
    ~TInsertGTF() { m_a.bInsertGTF = m_old; }
    TfrmAusgabe& m_a;
    bool m_old;
};

// Writes one object at the write position (which stands where the placeholder was).
void WriteObject(TfrmAusgabe& a, QChar kind, const QString& inner, int variante, qint64 uniqueID)
{
    // inner starts with the opening quote. For "\"Plan\";REFVAR" the ";" is at 6, mid(1, 4) gives
    // Plan and the variant part is REFVAR; anything after a second ";" is ignored.
    QString name, teil;
    const int semi = int(inner.indexOf(QLatin1Char(';')));
    if (semi < 0) {
        name = inner.mid(1, inner.size() - 2).trimmed();
    } else {
        name = inner.mid(1, semi - 2).trimmed();
        teil = inner.mid(semi + 1);
        const int semi2 = int(teil.indexOf(QLatin1Char(';')));
        if (semi2 >= 0)
            teil = teil.left(semi2);
        teil = teil.trimmed();
    }
    // Form names "Bild 1" to "Bild 9" are looked up with two digits, so "Bild 3" finds "Bild 03",
    // while "Bild 12" is left alone.
    if (kind == QLatin1Char('F')) {
        static const QRegularExpression bild(QStringLiteral("^Bild ([1-9])$"));
        const QRegularExpressionMatch m = bild.match(name);
        if (m.hasMatch())
            name = QStringLiteral("Bild 0") + m.captured(1);
    }
    int v = variante;
    // On this and the later early returns nothing is written, yet the caller has already removed
    // the placeholder; a message is the trace that remains of an unknown variant or form.
    if (!PlatzhalterVariante(a, teil, variante, v)) {
        MOut(S("Ausgabe: Referenz \"") + teil + S("\" in Formel \"") + inner + S("\" ist ungültig. Variante existiert nicht."),
             moHint);
        return;
    }
    if (name.isEmpty())
        return;
    if (kind == QLatin1Char('G') || kind == QLatin1Char('T')) {
        TObjektZeichner& f = kind == QLatin1Char('G') ? DrawGrafikNaht() : DrawTabelleNaht();
        if (f)
            f(a, name, v, uniqueID);
        else if (kind == QLatin1Char('G'))
            InsertGrafik(a, a.Grafiken, a.Katalog ? &a.Katalog->GrafikwerteTabelle : nullptr, name, v, 0);
        else
            InsertTabelle(a, a.Tabellen, a.Katalog ? &a.Katalog->TabellenWerteTabelle : nullptr,
                          a.Katalog ? &a.Katalog->BauteilTypTabelle : nullptr, name, v, 0, int(uniqueID % 1000));
        return;
    }
    const TMemTable* forms = a.Katalog ? &a.Katalog->FormTabelle : nullptr;
    if (!forms || !forms->HasStore() || forms->Lookup(QStringLiteral("Name"), QVariantList{name}) == NoRow) {
        MOut(S("Ausgabe: Formular \"") + name + S("\" in Formel \"") + inner + S("\" existiert nicht."), moHint);
        return;
    }
    QStringList& stack = FormStack();
    // Refuses a form that is already being written, whatever its case, and a fourth level of
    // nesting. Without this, a form that names itself would recurse without end.
    if (stack.contains(name, Qt::CaseInsensitive) || stack.size() >= 3) {
        MOut(S("Ausgabe: Formular \"") + name + S("\" ist verschachtelt und wird nicht ausgegeben."), moHint);
        return;
    }
    IBausteinWriter* w = a.Writer();
    if (!w)
        return;
    stack << name;
    // The destructor takes the name off again even if writing the form raises; a name left behind
    // would block that form for the rest of the process.
    struct TPop {
        ~TPop() { FormStack().removeLast(); }
    } pop;
    w->OutputBaustein(a, name, v, v, uniqueID * 10000000 + ++a.FormularZaehler);
}

}  // namespace

// Goes through the ranges once for charts, once for tables and once for forms. After an object it
// continues behind what was written, while counting the added blocks so that the range and the
// fragment grow along.
void ReplaceTextObjects(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    const TInsertGTF gtf(a);
    const std::vector<TBereich> bereiche = Bereiche(a);
    // Remembered before anything is written, because the new end is calculated at the bottom from
    // this old end plus the growth.
    const auto [fragFirst, fragLast] = a.FragmentBlocks();
    int grown = 0;
    bool written = false;
    TDocPos ende = a.Doc.Pos();
    for (TBereich b : bereiche) {
        for (const QChar kind : {QLatin1Char('G'), QLatin1Char('T'), QLatin1Char('F')}) {
            const QString open = QStringLiteral("{{#") + kind;
            std::size_t index = 0;
            int from = 0;
            for (;;) {
                // Collected anew in each round, as the object written before may have added blocks
                // and shifted the positions.
                const std::vector<TDocPos> paras = Absaetze(a, b);
                if (index >= paras.size())
                    break;
                const TDocPos pos = paras[index];
                TDocParagraph& p = Absatz(a, pos);
                const QString text = SearchText(p);
                const int s = int(text.indexOf(open, from));
                const int e = s < 0 ? -1 : int(text.indexOf(QStringLiteral("}}"), s + 4));
                if (s < 0 || e < 0) {
                    ++index;
                    from = 0;
                    continue;
                }
                const QString inner = text.mid(s + 4, e - s - 4);
                // "Siehe {{#G\"Plan\"}} unten" is cut to "Siehe " with " unten" set aside, so the
                // object is written at the end of the paragraph. The tail must be taken after the
                // removal, when s marks the place where the placeholder stood.
                ReplaceRange(p, s, e + 2 - s, QString());
                QList<TDocRun> tail = CutTail(p, s);
                const int before = int(a.Doc.Story(b.story).blocks.size());
                a.Doc.SetPos(pos);
                WriteObject(a, kind, inner, variante, uniqueID);
                written = true;
                // The rest of the paragraph follows what was written.
                TDocParagraph& at = a.Doc.CurrentParagraph();
                // Measured before the tail is added, so the search resumes exactly at the tail and
                // finds further placeholders in it. The paragraph is fetched again because p may
                // no longer be valid after writing.
                const int offset = int(SearchText(at).size());
                at.runs << tail;
                NormaliseRuns(at.runs);
                const int delta = int(a.Doc.Story(b.story).blocks.size()) - before;
                b.last += delta;
                grown += delta;
                // Go on after what was written: it was resolved by its own passes.
                const TDocPos now = a.Doc.Pos();
                const std::vector<TDocPos> again = Absaetze(a, b);
                // The size of the list is the fallback: if the write position is not among the
                // paragraphs of the range, the search for this kind ends.
                index = again.size();
                for (std::size_t k = 0; k < again.size(); ++k)
                    if (again[k].block == now.block && again[k].row == now.row && again[k].col == now.col &&
                        again[k].para == now.para)
                        index = k;
                from = offset;
            }
        }
        if (written && b.story == dsBody && b.last >= 0 && !a.Doc.body.blocks[b.last].isTable)
            ende = TDocPos{dsBody, b.last, -1, -1, 0};
    }
    // The formula pass that follows covers the inserted text with what the objects wrote.
    if (fragFirst >= 0)
        a.SetFragmentBlocks(fragFirst, fragLast + grown);
    if (written)
        a.Doc.SetPos(ende);
}
