#include "zones/ParameterDialog.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "sheet/ProjektParameter.h"
#include "sheet/ProjektParser.h"
#include "sheet/SheetFields.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

QStringList WithoutTrailingEmpty(QStringList lines)
{
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

struct TSheetTabelle {
    TMemTable TPrjTables2::*table;
    TSheetTable kind;
    std::initializer_list<std::pair<const char*, const char*>> sheets;  // memo, value
};

// The flag of a quantity is the one its sheet edit uses; the stored names do not all follow
// memo + "Used" (the area sheet of an element is flagged by "MemoUsed").
QString FlagOf(TSheetTable kind, const QString& memo, const QString& value)
{
    for (const TSheetQuantity& q : SheetQuantities())
        if (q.table == kind && memo == S(q.memo) && value == S(q.target))
            return S(q.flag);
    return memo + S("Used");
}

// Ends the suspension of the controls and puts NoCalcFlag back however the walk ends.
struct TWalkGuard {
    TProjektDokument& doc;
    bool flag;
    ~TWalkGuard()
    {
        doc.NoCalcFlag = flag;
        doc.EnableTableControls();
    }
};

}  // namespace

QList<TParameterZeile> ParameterZeilen(const QStringList& katalog, const QString& parameterMemo)
{
    const QStringList werte = MemoLines(parameterMemo);
    QList<TParameterZeile> zeilen;
    for (qsizetype i = 0; i < katalog.size(); ++i) {
        const QString& line = katalog[i];
        TParameterZeile z;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const qsizetype semi = line.indexOf(QLatin1Char(';'));
        z.bezeichnung = eq < 0 ? line : line.left(eq);
        if (eq >= 0)
            z.symbol = semi > eq ? line.mid(eq + 1, semi - eq - 1) : line.mid(eq + 1);
        if (semi >= 0)
            z.einheit = line.mid(semi + 1);
        z.wert = werte.value(i);
        zeilen.append(z);
    }
    return zeilen;
}

void SetzeParameterVorgaben(QList<TParameterZeile>& zeilen, const TParameterVorgaben& vorgaben)
{
    for (TParameterZeile& z : zeilen)
        for (const auto& [symbol, wert] : vorgaben)
            if (z.symbol == symbol)
                z.wert = wert;
}

QString ParameterWerteText(const QList<TParameterZeile>& zeilen)
{
    QStringList lines;
    for (const TParameterZeile& z : zeilen)
        lines.append(z.wert);
    return SheetMemoText(lines);
}

QList<TParameterSheetTable> ParameterSheetTables(TProjektDokument& doc, int variant)
{
    static const TSheetTabelle tabellen[] = {
        {&TPrjTables2::ZonenTabelle, shZonen,
         {{"VMemo", "Volumen"}, {"LMemo", "LVolumen"}, {"FMemo", "Wohnflaeche"}, {"ANGFMemo", "ANGF"},
          {"WGFMemo", "Glasflaeche"}}},
        {&TPrjTables2::FlaechenTabelle, shFlaechen,
         {{"FMemo", "Flaeche"}, {"InvestMemo", "Investition"}, {"InvestMemoG", "InvestitionG"}}},
        {&TPrjTables2::FensterTabelle, shFenster,
         {{"FMemo", "Flaeche"}, {"InvestMemo", "Investition"}, {"InvestMemoG", "InvestitionG"}, {"RAMemo", "RAFlaeche"},
          {"PAMemo", "PAFlaeche"}, {"lgMemo", "lg"}, {"lpMemo", "lp"}}},
        {&TPrjTables2::EnergieTabelle, shEnergie, {{"InvestMemo", "Investition"}, {"InvestMemoG", "InvestitionG"}}},
        {&TPrjTables2::WbrueckenTabelle, shWB,
         {{"LMemo", "Laenge"}, {"InvestMemo", "Investition"}, {"InvestMemoG", "InvestitionG"}}},
        {&TPrjTables2::BeleuchtungTabelle, shBeleuchtung,
         {{"InvestMemo", "Investition"}, {"InvestMemoG", "InvestitionG"}}},
        {&TPrjTables2::RaumTabelle, shRaum, {{"FMemo", "Flaeche"}}},
    };
    QList<TParameterSheetTable> result;
    if (variant < 0 || variant >= VariantCount || !doc.PrjTabellen[std::size_t(variant)])
        return result;
    TPrjTables2& set = *doc.PrjTabellen[std::size_t(variant)];
    for (const TSheetTabelle& art : tabellen) {
        TParameterSheetTable t{&(set.*art.table), {}};
        for (const auto& [memo, value] : art.sheets)
            t.sheets.append({S(memo), FlagOf(art.kind, S(memo), S(value)), S(value)});
        result.append(t);
    }
    return result;
}

bool StoreParameterValues(TProjektDokument& doc, const QString& werte, TProjektParser* parser)
{
    TMemTable& projekt = doc.PTabellen->ProjektTabelle;
    TField& field = projekt.FieldByName(S("Parameter"));
    if (WithoutTrailingEmpty(MemoLines(werte)) == WithoutTrailingEmpty(MemoLines(field.AsString())))
        return false;
    TProjektDokument::KbmEdit(projekt);
    doc.SetModified(true);
    field.SetAsString(werte);
    projekt.Post();
    UpdateParameterList(doc, parser);
    return true;
}

void RecalcParameterSheets(TProjektDokument& doc, ISheetNeuberechnung& sheets, bool calculate)
{
    QList<int> variants{0};
    for (const auto& [position, number] : doc.OpenVariantsOfList())
        if (!variants.contains(number))
            variants.append(number);
    doc.DisableTableControls();
    TWalkGuard guard{doc, doc.NoCalcFlag};
    doc.NoCalcFlag = true;
    for (const int variant : variants) {
        for (const TParameterSheetTable& t : ParameterSheetTables(doc, variant)) {
            TMemTable& table = *t.table;
            if (!table.Active() || table.IsEmpty())
                continue;
            table.CheckBrowseMode();
            const TBookmark position = table.GetBookmark();
            for (table.First(); !table.Eof(); table.Next())
                for (const TParameterSheet& s : t.sheets) {
                    TField* flag = table.FindField(s.flag);
                    TField* memo = table.FindField(s.memo);
                    TField* value = table.FindField(s.value);
                    if (flag && memo && value && flag->AsBoolean())
                        sheets.RecalcSpreadsheet(*memo, *value);
                }
            if (table.BookmarkValid(position))
                table.GotoBookmark(position);
        }
        if (calculate) {
            doc.NoCalcFlag = false;
            doc.CalcProjekt_Navigator(variant, calcAll, true, calcLCAAll);
            doc.NoCalcFlag = true;
        }
    }
}

bool ParameterDialogAusfuehren(TProjektDokument& doc, IParameterDialog& dialog, ISheetNeuberechnung& sheets,
                               TProjektParser* parser)
{
    QStringList katalog;
    if (!ReadParameterCatalogue(katalog))
        return false;
    QList<TParameterZeile> zeilen =
        ParameterZeilen(katalog, doc.PTabellen->ProjektTabelle.FieldByName(S("Parameter")).AsString());
    if (!dialog.Execute(zeilen))
        return false;
    if (!StoreParameterValues(doc, ParameterWerteText(zeilen), parser))
        return false;
    RecalcParameterSheets(doc, sheets, true);
    return true;
}

bool UebernimmAssistentParameter(TProjektDokument& doc, const TParameterVorgaben& vorgaben,
                                 ISheetNeuberechnung& sheets, TProjektParser* parser)
{
    QStringList katalog;
    if (!ReadParameterCatalogue(katalog))
        return false;
    QList<TParameterZeile> zeilen =
        ParameterZeilen(katalog, doc.PTabellen->ProjektTabelle.FieldByName(S("Parameter")).AsString());
    SetzeParameterVorgaben(zeilen, vorgaben);
    if (!StoreParameterValues(doc, ParameterWerteText(zeilen), parser))
        return false;
    RecalcParameterSheets(doc, sheets, false);
    return true;
}

bool UebernimmAssistentParameter(TProjektDokument& doc, const TParameterVorgaben& vorgaben)
{
    TProjektParser parser;
    parser.ParameterListe = doc.ParameterListe;
    TParserSheets sheets(parser);
    return UebernimmAssistentParameter(doc, vorgaben, sheets, &parser);
}

bool TParserSheets::RecalcSpreadsheet(TField& memo, TField& value)
{
    return RecalcSheetField(m_parser, memo, value);
}
