/*
 * Links the input fields of the project with the calculation sheets stored behind them. A tag
 * selects the row of Quantities that names table, target, flag, memo and label; CallSpreadsheet
 * opens the sheet for it and stores the outcome, while SpreadFlaecheChange goes from a changed
 * field through Watched to the same row and asks whether the sheet is to be dropped. Both rely on
 * the flag field: true means that the target comes from the stored sheet, and it has to be false
 * whenever the target is written with change handling active. RecalcSheetField evaluates a stored
 * sheet again without asking and keeps its writes away from the change handling.
 */
#include "sheet/SheetFields.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/TabellenRegeln.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "sheet/ProjektParser.h"
#include "sheet/Spread.h"

#include <cmath>
#include <optional>

namespace {

constexpr const char* Bauteilname = "Bauteilname";
constexpr const char* Bezeichnung = "Bezeichnung";

// clang-format off
const std::array<TSheetQuantity, SheetQuantityCount> Quantities = {{
    {1, "dbceFlaechenFlaeche", "FlaechenLabel", sfProjekt, shFlaechen, "Flaeche", "MemoUsed", "FMemo", 1, "Flächenberechnung Bauteil ", Bauteilname, false},
    {2, "dbceFensterFlaeche", "lblFensterFlaeche", sfProjekt, shFenster, "Flaeche", "MemoUsed", "FMemo", 1, "Flächenberechnung Fenster ", Bauteilname, false},
    {3, "dbceWBLaenge", "WBrueckenLabel", sfProjekt, shWB, "Laenge", "MemoUsed", "LMemo", 4, "Längenberechnung Wärmebrücke ", Bezeichnung, false},
    {4, "dbceZoneAWohn", "lblZoneAWohn", sfProjekt, shZonen, "Wohnflaeche", "FMemoUsed", "FMemo", 3, "Wohnfläche Zone ", Bezeichnung, false},
    {5, "dbceZoneVolumen", "ZVolLabel", sfProjekt, shZonen, "Volumen", "VMemoUsed", "VMemo", 2, "beh. Volumen Zone ", Bezeichnung, false},
    {6, "dbedtA5m", "lblA5m", sfProjekt, shFlaechen, "A5m", "A5mMemoUsed", "A5mMemo", 1, "Flächenberechnung 5m-Abzug Bauteil ", Bauteilname, false},
    {7, "dbceZoneLVolumen", "lblZoneVl", sfProjekt, shZonen, "LVolumen", "LMemoUsed", "LMemo", 2, "Luftvolumen Zone ", Bezeichnung, false},
    {8, "dbceRahmenanteil", "lblRA", sfProjekt, shFenster, "RAFlaeche", "RAMemoUsed", "RAMemo", 1, "Rahmenfläche für Fenster ", Bauteilname, false},
    {9, "dbceFensterInvest", "lblFensterInvest", sfProjekt, shFenster, "Investition", "InvestMemoUsed", "InvestMemo", 5, "Ermittlung der flächenbezogenen Kosten von ", Bauteilname, false},
    {10, "dbceLg", "lblLg", sfUFenster2, shFenster, "lg", "lgMemoUsed", "lgMemo", 4, "Länge der Wärmebrücke Glasabstandshalter von ", Bauteilname, false},
    {11, "dbceLp", "lblLp", sfUFenster2, shFenster, "lp", "lpMemoUsed", "lpMemo", 4, "Länge der Wärmebrücke Randleiste Paneele von ", Bauteilname, false},
    {12, "dbcePaneele", "lblPaneele", sfUFenster2, shFenster, "PAFlaeche", "PAMemoUsed", "PAMemo", 1, "Paneelfläche für Fenster ", Bauteilname, false},
    {13, "dbceFlaechenInvest", "lblFlaechenInvest", sfProjekt, shFlaechen, "Investition", "InvestMemoUsed", "InvestMemo", 5, "Ermittlung der flächenbezogenen Kosten von ", Bauteilname, false},
    {14, "dbceEnergieInvest", "lblEnergieInvest", sfProjekt, shEnergie, "Investition", "InvestMemoUsed", "InvestMemo", 6, "Ermittlung der Investitionskosten von ", Bezeichnung, false},
    {15, "dbceWBInvest", "lblWBInvest", sfProjekt, shWB, "Investition", "InvestMemoUsed", "InvestMemo", 6, "Ermittlung der Investitionskosten von ", Bezeichnung, false},
    {16, "dbceRaumFlaeche", "RFlaechenLabel", sfProjekt, shRaum, "Flaeche", "FMemoUsed", "FMemo", 3, "Raumfläche ", Bauteilname, false},
    {17, "dbceSanBWInvest", "lblSanBWInvest", sfProjekt, shVarianten, "SanBWInvest", "SanBWInvestMemoUsed", "SanBWInvestMemo", 6, "Ermittlung der Gesamtkosten", nullptr, false},
    {18, "dbceInvestBau", "lblInvestBau", sfProjekt, shVarianten, "Investition", "InvestBauMemoUsed", "InvestBauMemo", 6, "Ermittlung der Investitionskosten Bau", nullptr, false},
    {19, "dbceInvestTechnik", "lblInvestTechnik", sfProjekt, shVarianten, "Investition Technik", "InvestTechnikMemoUsed", "InvestTechnikMemo", 6, "Ermittlung der Investitionskosten Technik", nullptr, false},
    {20, "dbceBeleuchtungInvest", "lblBeleuchtungInvest", sfProjekt, shBeleuchtung, "Investition", "InvestMemoUsed", "InvestMemo", 6, "Ermittlung der Investitionskosten Beleuchtung", nullptr, false},
    {21, "dbceBeleuchtungFlaeche", "lblBeleuchtungFlaeche", sfProjekt, shBeleuchtung, "Flaeche", "MemoUsed", "FMemo", 1, "Flächenberechnung Beleuchtungsbereich ", Bezeichnung, false},
    {22, "dbceRoomANGF", "lblRoomANGF", sfProjekt, shRoom, "ANGF", "FMemoUsed", "FMemo", 3, "Nettogrundfläche Raum ", Bezeichnung, true},
    {23, "dbceRoomVolumen", "lblRoomVolumen", sfProjekt, shRoom, "Volumen", "VMemoUsed", "VMemo", 2, "beheiztes Volumen Raum ", Bezeichnung, true},
    {24, "dbceRoomLVolumen", "lblRoomLVolumen", sfProjekt, shRoom, "LVolumen", "LMemoUsed", "LMemo", 2, "Luftvolumen Raum ", Bezeichnung, true},
    {25, "dbceFlaechenInvestG", "lblFlaechenInvestG", sfProjekt, shFlaechen, "InvestitionG", "InvestMemoUsedG", "InvestMemoG", 5, "Ermittlung der flächenbezogenen Gesamtkosten von ", Bauteilname, false},
    {26, "dbceFensterInvestG", "lblFensterInvestG", sfProjekt, shFenster, "InvestitionG", "InvestMemoUsedG", "InvestMemoG", 5, "Ermittlung der flächenbezogenen Gesamtkosten von ", Bauteilname, false},
    {27, "dbceEnergieInvestG", "lblEnergieInvestG", sfProjekt, shEnergie, "InvestitionG", "InvestMemoUsedG", "InvestMemoG", 5, "Ermittlung der Gesamtkosten Technik", nullptr, false},
    {28, "dbceWBInvestG", "lblWBInvestG", sfProjekt, shWB, "InvestitionG", "InvestMemoUsedG", "InvestMemoG", 5, "Ermittlung der Gesamtkosten Wärmebrücke", nullptr, false},
    {29, "dbceBeleuchtungInvestG", "lblBeleuchtungInvestG", sfProjekt, shBeleuchtung, "InvestitionG", "InvestMemoUsedG", "InvestMemoG", 5, "Ermittlung der Gesamtkosten Beleuchtung", nullptr, false},
    {30, "dbceZoneANGF", "lblZoneAngf", sfProjekt, shZonen, "ANGF", "ANGFMemoUsed", "ANGFMemo", 3, "Ermittlung der Nettogeschossfläche", nullptr, false},
    {31, "dbceBR", "lblBR", sfUFenster, shFAufbau, "BRLaenge", "BRMemoUsed", "BRMemo", 4, "Ermittlung der Fläche Blendrahmen Fensteraufbau ", Bauteilname, false},
    {32, "dbceFR", "lblFR", sfUFenster, shFAufbau, "FRLaenge", "FRMemoUsed", "FRMemo", 4, "Ermittlung der Fläche Flügelrahmen Fensteraufbau ", Bauteilname, false},
    {33, "dbceLAF", "lblLAF", sfUFenster, shFAufbau, "lAF", "AFMemoUsed", "AFMemo", 4, "Länge der Anschlussfuge Fensteraufbau ", Bauteilname, false},
    {34, "dbceFensterFlaeche", "lblFensterFlaeche", sfUFenster, shFAufbau, "Flaeche", "MemoUsed", "FMemo", 1, "Flächenberechnung Fensteraufbau ", Bauteilname, false},
    {35, "dbceLg", "lblLg", sfUFenster, shFAufbau, "lg", "lgMemoUsed", "lgMemo", 4, "Länge der Wärmebrücke Glasabstandshalter Fensteraufbau ", Bauteilname, false},
    {36, "dbceLp", "lbllp", sfUFenster, shFAufbau, "lp", "lpMemoUsed", "lpMemo", 4, "Länge der Wärmebrücke Randleiste Paneele Fensteraufbau ", Bauteilname, false},
    {37, "dbcePaneele", "lblPaneele", sfUFenster, shFAufbau, "PAFlaeche", "PAMemoUsed", "PAMemo", 1, "Paneelfläche Fensteraufbau ", Bauteilname, false},
    {38, "cxDBButtonEditFAnzahl", "lblFAnzahl", sfProjekt, shFenster, "Faktor", "FaktorMemoUsed", "FaktorMemo", 7, "Anzahl der Fenster ", Bauteilname, false},
    {39, "dbedtQNGFaktor", "lblQNGFaktor", sfProjekt, shQNGPositions, "Faktor", "FaktorMemoUsed", "FaktorMemo", 8, "Faktor für LCA ", Bezeichnung, false},
    {40, "dbedtFaktor", "lblFaktor", sfLCAFenster, shQNGFPositions, "Faktor", "FaktorMemoUsed", "FaktorMemo", 8, "Faktor für LCA", nullptr, false},
}};
// clang-format on

// The fields whose change is watched, with the quantity that gives flag, memo and label. A
// share typed in ("Rahmenanteil", "Paneelanteil") drops or re-evaluates the sheet of its area.
struct TWatched {
    TSheetTable table;
    const char* field;
    // Key into Quantities; the watched field need not be that quantity's target. "Rahmenanteil"
    // leads to tag 8, whose target is "RAFlaeche".
    int tag;
    TSheetForm whileOpen; // sfProjekt: always
};
// Names such as "Investition" occur in several tables, so a row matches only by table and field
// together.
const TWatched Watched[] = {
    {shFlaechen, "Flaeche", 1, sfProjekt},        {shFlaechen, "Investition", 13, sfProjekt},
    {shFlaechen, "InvestitionG", 25, sfProjekt},  {shFlaechen, "A5m", 6, sfProjekt},
    {shFenster, "Flaeche", 2, sfProjekt},         {shFenster, "Faktor", 38, sfProjekt},
    {shFenster, "Investition", 9, sfProjekt},     {shFenster, "InvestitionG", 26, sfProjekt},
    {shFenster, "Rahmenanteil", 8, sfProjekt},    {shWB, "Laenge", 3, sfProjekt},
    {shWB, "Investition", 15, sfProjekt},         {shWB, "InvestitionG", 28, sfProjekt},
    {shZonen, "Wohnflaeche", 4, sfProjekt},       {shZonen, "ANGF", 30, sfProjekt},
    {shZonen, "Volumen", 5, sfProjekt},           {shZonen, "LVolumen", 7, sfProjekt},
    {shRoom, "ANGF", 22, sfProjekt},              {shRoom, "Volumen", 23, sfProjekt},
    {shRoom, "LVolumen", 24, sfProjekt},          {shEnergie, "Investition", 14, sfProjekt},
    {shEnergie, "InvestitionG", 27, sfProjekt},   {shRaum, "Flaeche", 16, sfProjekt},
    {shBeleuchtung, "Flaeche", 21, sfProjekt},    {shBeleuchtung, "Investition", 20, sfProjekt},
    {shBeleuchtung, "InvestitionG", 29, sfProjekt}, {shQNGPositions, "Faktor", 39, sfProjekt},
    {shFAufbau, "lg", 35, sfUFenster},            {shFAufbau, "lp", 36, sfUFenster},
    {shFAufbau, "lAF", 33, sfUFenster},           {shFAufbau, "Flaeche", 34, sfUFenster},
    {shFAufbau, "BRLaenge", 31, sfUFenster},      {shFAufbau, "FRLaenge", 32, sfUFenster},
    {shFAufbau, "Paneelanteil", 37, sfUFenster},  {shFenster, "lg", 10, sfUFenster2},
    {shFenster, "lp", 11, sfUFenster2},           {shFenster, "Paneelanteil", 12, sfUFenster2},
    {shQNGFPositions, "Faktor", 40, sfLCAFenster}, {shVarianten, "Investition", 18, sfProjekt},
    {shVarianten, "Investition Technik", 19, sfProjekt},
};

QString U(const char* text) { return QString::fromUtf8(text); }

bool editingOrInserting(const TMemTable& table) { return table.State() == dsEdit || table.State() == dsInsert; }

// Compares whole names, so "Investition Technik" does not count. SpreadFlaecheChange uses it to
// leave out the window's recomputation when only costs have changed.
bool isCostField(const TField& field)
{
    return field.FieldName().compare(QLatin1String("Investition"), Qt::CaseInsensitive) == 0 ||
           field.FieldName().compare(QLatin1String("InvestitionG"), Qt::CaseInsensitive) == 0;
}

}  // namespace

const QString TSheetFields::DeleteSheetQuestion =
    QStringLiteral("Es sind Daten in die Tabelle eingetragen.\r\nSoll die Tabelle wirklich gelöscht werden?");

const std::array<TSheetQuantity, SheetQuantityCount>& SheetQuantities() { return Quantities; }

// Tags start at 1 and serve directly as positions: tag 38 is read from index 37. The rows of
// Quantities must therefore stay sorted by tag and without gaps. A tag outside the range gives
// null.
const TSheetQuantity* FindSheetQuantity(int tag)
{
    if (tag < 1 || tag > SheetQuantityCount)
        return nullptr;
    return &Quantities[std::size_t(tag - 1)];
}

// Counterpart of MemoLines, which reads this text back line by line. A single empty line at the
// end does not survive the round trip, since a final line break adds no line there.
QString SheetMemoText(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

TSheetFields::TSheetFields(TProjektDokument& doc, TProjektParser& parser, ITabellenDienste& dienste,
                           ISheetFenster& fenster, ISheetRunner& runner)
    : m_doc(doc), m_parser(parser), m_dienste(dienste), m_fenster(fenster), m_runner(runner)
{
}

// The variants table belongs to the project; the others come from the set of the active variant.
// The same TSheetTable value therefore means another table after a change of variant, so the
// pointer should be fetched anew for each use. Null when the tables do not exist.
TMemTable* TSheetFields::Table(TSheetTable table) const
{
    if (table == shVarianten)
        return m_doc.PTabellen ? &m_doc.PTabellen->VariantenTabelle : nullptr;
    TPrjTables2* set = m_doc.PrjTabellen[std::size_t(m_doc.AktiveVariante)].get();
    if (!set)
        return nullptr;
    switch (table) {
    case shFlaechen: return &set->FlaechenTabelle;
    case shFenster: return &set->FensterTabelle;
    case shWB: return &set->WbrueckenTabelle;
    case shZonen: return &set->ZonenTabelle;
    case shEnergie: return &set->EnergieTabelle;
    case shRaum: return &set->RaumTabelle;
    case shBeleuchtung: return &set->BeleuchtungTabelle;
    case shRoom: return &set->RoomTabelle;
    case shFAufbau: return &set->FAufbauTabelle;
    case shQNGPositions: return &set->QNGPositions;
    case shQNGFPositions: return &set->QNGFPositions;
    // Already answered above; the case is listed so that the switch names every enumerator.
    case shVarianten: break;
    }
    return nullptr;
}

QString TSheetFields::captionOf(const TSheetQuantity& q, TMemTable& table) const
{
    QString caption = U(q.caption);
    if (!q.captionField)
        return caption;
    // Room sheets are headed with the name from the zone table's current record, not with one from
    // the room itself. If the table or the field is missing, the caption stays at its fixed text.
    TMemTable* source = q.zoneCaption ? Table(shZonen) : &table;
    if (const TField* field = source ? source->FindField(U(q.captionField)) : nullptr)
        caption += field->AsString();
    return caption;
}

// Opens the sheet of one quantity and brings target, memo, flag and label colour into agreement
// afterwards. The steps are ordered: remember the old state, clear the flag, run the sheet, then
// store or restore. An unknown tag or a missing table returns before anything has been changed.
// The record is left in edit state, as nothing is posted here.
void TSheetFields::CallSpreadsheet(int tag)
{
    const TSheetQuantity* q = FindSheetQuantity(tag);
    TMemTable* table = q ? Table(q->table) : nullptr;
    if (!table)
        return;
    // The number of windows is the one quantity here that is held as an integer; it is handed to
    // the run in the integer slot and read back the same way.
    const bool isCount = tag == 38;
    TField& target = table->FieldByName(U(q->target));
    TField& flag = table->FieldByName(U(q->flag));
    TField& memo = table->FieldByName(U(q->memo));

    // The value shown before, as the sheet has always kept it: single precision, 0 when the text
    // does not convert. The frame share is shown in percent of the window's area.
    double shown = 0;
    if (!TryStrToFloat(m_fenster.EditText(*q).trimmed(), shown))
        shown = 0;
    float remembered = static_cast<float>(shown);
    // The target of tag 8 is an area while the edit shows a percentage. With an area of 2 and 30
    // shown, 0.6 is remembered, which is what a cancelled run has to put back.
    if (tag == 8)
        remembered = static_cast<float>(table->FieldByName(QStringLiteral("Flaeche")).AsFloat() * shown / 100.0);

    // These lines go into the sheet and, when the run is accepted, back into the memo.
    QStringList lines = MemoLines(memo.AsString());
    const QString caption = captionOf(*q, *table);
    // The fields can be written only in edit or insert state; a record that is already in one of
    // them keeps it, so a new record stays an insert.
    if (!editingOrInserting(*table))
        table->Edit();
    const bool rememberedFlag = flag.AsBoolean();
    // Must come before the run and before each write to the target below. With the flag still
    // true, SpreadFlaecheChange would take the sheet's own result for a typed value and ask
    // whether to delete the sheet.
    flag.SetAsBoolean(false);

    // Exactly one of the two target pointers is set, the other is null.
    TSheetRun run{caption, lines, isCount ? nullptr : &target, isCount ? &target : nullptr, q->kind};
    if (m_runner.Run(run)) {
        const double value = isCount ? target.AsInteger() : target.AsFloat();
        // A result below 0.001 counts as no sheet at all, and so does a negative one: a sum of
        // 0.0004 sets the target to 0, empties the memo and leaves the flag false.
        if (value < 0.001) {
            if (isCount)
                target.SetAsInteger(0);
            else
                target.SetAsFloat(0);
            memo.Clear();
            flag.SetAsBoolean(false);
            m_fenster.SetLabelColour(q->form, U(q->label), false);
        } else {
            // Memo and flag change together, because a true flag promises that the memo holds the
            // sheet behind the value.
            memo.SetAsString(SheetMemoText(lines));
            flag.SetAsBoolean(true);
            m_fenster.SetLabelColour(q->form, U(q->label), true);
        }
    } else {
        // Cancelled: the value comes from the text shown before the run, and the memo has not been
        // touched yet. nearbyint brings the remembered float back to a whole count.
        if (isCount)
            target.SetAsInteger(static_cast<int>(std::nearbyint(remembered)));
        else
            target.SetAsFloat(remembered);
        // Restored only after the target has been written, so that putting the old value back
        // raises no question.
        flag.SetAsBoolean(rememberedFlag);
        m_fenster.SetLabelColour(q->form, U(q->label), rememberedFlag);
    }
    m_fenster.FocusEdit(*q);
}

// Handles a change to a field that may have a sheet behind it. If the flag says so, the user
// chooses between the typed value, which drops the sheet, and the sheet, which overwrites the
// value. Independently of that, changes in the window table lead to new shares and a new Uw.
void TSheetFields::SpreadFlaecheChange(TField& field)
{
    TMemTable& table = field.DataSet();
    const TWatched* row = nullptr;
    for (const TWatched& w : Watched) {
        // Tables are compared by address against those of the active variant, so a change in
        // another variant's set finds no row.
        if (Table(w.table) != &table || field.FieldName().compare(U(w.field), Qt::CaseInsensitive) != 0)
            continue;
        // Rows tied to a form count only while that form is open. With sfUFenster2 closed, a
        // change of "lg" in the window table asks nothing and keeps flag and memo.
        if (w.whileOpen == sfProjekt || m_fenster.FormOpen(w.whileOpen)) {
            row = &w;
            break;
        }
    }
    if (row) {
        // The tags in Watched all lie within 1 to SheetQuantityCount, so the lookup cannot give
        // null; a new row has to keep to that.
        const TSheetQuantity& q = *FindSheetQuantity(row->tag);
        TField& flag = table.FieldByName(U(q.flag));
        if (flag.AsBoolean()) {
            // Cleared before the question, so that changes arriving while it is open, and the
            // write to the target further down, find no sheet to ask about.
            flag.SetAsBoolean(false);
            TPromptRequest ask{QStringLiteral("Bestätigung"), DeleteSheetQuestion, mtConfirmation, mbYesNo, mrYes};
            if (Prompt().Ask(ask) == mrYes) {
                // The typed value stays in its field and the flag stays false; only the stored
                // sheet goes.
                table.FieldByName(U(q.memo)).Clear();
                m_fenster.SetLabelColour(q.form, U(q.label), false);
            } else {
                // The stored sheet's sum replaces the typed value; writing it comes back here
                // with the flag already false and asks nothing.
                TSpreadSheet sheet(m_parser, q.kind);
                // The sheet is loaded from the memo and summed with the project's parser, so
                // current parameter values apply. For a typed "Rahmenanteil" the sum goes to
                // "RAFlaeche", and recomputeWindow below then sets the share itself.
                sheet.LoadSheetText(MemoLines(table.FieldByName(U(q.memo)).AsString()));
                TField& target = table.FieldByName(U(q.target));
                if (sheet.IsIntegerKind())
                    target.SetAsInteger(sheet.IntegerSum());
                else
                    target.SetAsFloat(sheet.Sum());
                // Set again only now that the target is written; set earlier, it would make that
                // write ask the same question once more.
                flag.SetAsBoolean(true);
                m_fenster.SetLabelColour(q.form, U(q.label), true);
            }
            // Runs after either answer, since both may have changed what this form displays.
            if (m_fenster.FormOpen(sfUFenster2))
                m_fenster.ShowUFenster2();
        }
    }
    // Also reached for fields that have no row in Watched, because other properties of a window
    // may enter into its shares and Uw as well.
    if (&table == Table(shFenster) && !isCostField(field))
        recomputeWindow(table);
}

// Writes the computed shares and Uw into the current window record. The order matters: CalcUW2 is
// called last and so receives a record in which both shares are already up to date.
void TSheetFields::recomputeWindow(TMemTable& fenster)
{
    const int v = m_doc.AktiveVariante;
    auto write = [&fenster](const char* name, double computed) {
        TField* field = fenster.FindField(U(name));
        if (!field)
            return;
        // Narrowed first because single precision is what gets stored; comparing the wider result
        // could report a difference that storing cannot remove. A stored 30 and a computed
        // 30.000004 count as equal and cause no write.
        const float value = static_cast<float>(computed);
        if (std::abs(field->AsFloat() - double(value)) > 1e-5) {
            // "Rahmenanteil" and "Paneelanteil" are watched fields. Without the detachment, this
            // write would come back to SpreadFlaecheChange, which could ask about the sheet and
            // start the recomputation again.
            TDetachedChange quiet(*field);
            field->SetAsFloat(value);
        }
    };
    write("Paneelanteil", m_dienste.CalcPA(v, fenster));
    write("Rahmenanteil", m_dienste.CalcRA(v, fenster));
    write("Uw", m_dienste.CalcUW2(v, fenster));
}

bool TSheetFields::RecalcSpreadsheet(TField& memoField, TField& editField)
{
    return RecalcSheetField(m_parser, memoField, editField);
}

// Evaluates a stored sheet again, for instance with changed project parameters, and updates sum
// and memo. True means that the record was rewritten and posted, false that it was left alone. The
// flag is not looked at, so the caller has to choose fields whose value really comes from the
// memo.
bool RecalcSheetField(TProjektParser& parser, TField& memoField, TField& editField)
{
    // The sheet's own reader and evaluator, so the new sum is the one the sheet shows when it is
    // opened: formulas stored with the decimal comma read, empty values count as 0, and a line
    // without U and V has none.
    QStringList lines = MemoLines(memoField.AsString());
    float sum = 0;
    // Lines beyond SpreadRowCount are neither evaluated nor dropped; they go back into the memo
    // unchanged.
    for (qsizetype i = 0; i < lines.size() && i < SpreadRowCount; ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        TSpreadRow cells = ReadSheetLine(lines[i]);
        bool ok = false;
        const float value = EvaluateSheetRow(parser, cells, &ok);
        if (ok) {
            // Only the line's text takes the formatted result; the sum adds the unformatted value,
            // so rounding for display does not build up over the rows. A line that fails keeps its
            // old text.
            cells[scErgebnis] = FormatFloat(value, 2);
            lines[i] = SheetLineText(cells);
        }
        sum += value;
    }
    const double stored = editField.DataType() == ftInteger ? editField.AsInteger() : editField.AsFloat();
    // A stored 12.5 and a sum of 12.50005 count as equal. The negated comparison also returns here
    // when the sum is not a number, so such a result never replaces a stored value.
    if (!(std::abs(double(sum) - stored) > 1e-4))
        return false;
    TMemTable& table = editField.DataSet();
    // Stays in force until the function returns, so it covers the write and the Post. Otherwise
    // the new sum would look like a typed value and raise the question about deleting the sheet.
    TDetachedChange quiet(editField);
    if (!editingOrInserting(table))
        table.Edit();
    // Whole numbers are rounded, not cut off: 3.6 becomes 4.
    if (editField.DataType() == ftInteger)
        editField.SetAsInteger(static_cast<int>(std::nearbyint(sum)));
    else
        editField.SetAsFloat(sum);
    memoField.SetAsString(SheetMemoText(lines));
    // Sum and memo are posted together. If the record was already being edited, the caller's
    // pending changes are posted with them.
    table.Post();
    return true;
}
