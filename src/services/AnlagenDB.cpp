/*
 * Moves generator data between a catalogue table and a variant's systems table, and works out what
 * an input page shows for the current catalogue entry. Storing and fetching share one copy routine
 * and one list of named fields, so a field added to that list travels both ways unless fetching
 * strips it. KatalogEintrag fills a fresh state through Build, which returns early as soon as
 * type, function or kind cannot be resolved and leaves the rest at its defaults. The state only
 * proposes field changes; Build itself writes to no table.
 */
#include "services/AnlagenDB.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"

#include <algorithm>

namespace {

#define S QStringLiteral

// The fields of the catalogue's value slots, integers and switches.
QStringList NumberedFields()
{
    // Yields 30 names: W1 to W15, I1 to I8 and B1 to B7.
    QStringList fields;
    for (int n = 1; n <= 15; ++n)
        fields.append(S("W%1").arg(n));
    for (int n = 1; n <= 8; ++n)
        fields.append(S("I%1").arg(n));
    for (int n = 1; n <= 7; ++n)
        fields.append(S("B%1").arg(n));
    return fields;
}

// The named fields always, the numbered ones when the source holds a value.
void CopyFields(const TMemTable& source, TMemTable& dest, const QStringList& named)
{
    // A null in a named field is copied too and clears the destination, whereas a null numbered
    // field leaves the destination's value alone. Fields that either table lacks are skipped.
    for (const QString& name : named) {
        const TField* from = source.FindField(name);
        if (TField* to = dest.FindField(name); from && to)
            to->SetValue(from->Value());
    }
    for (const QString& name : NumberedFields()) {
        const TField* from = source.FindField(name);
        if (TField* to = dest.FindField(name); from && to && !from->IsNull())
            to->SetValue(from->Value());
    }
}

void Build(const TKatalogQuelle& q, TKatalogZustand& z)
{
    // Set before the early returns so that even an otherwise empty state tells whether editing is
    // allowed.
    z.readOnly = !q.editable;
    const TRowRef entry = q.katalog && q.katalog->Active() ? q.katalog->CurrentRecord() : TRowRef();
    const int typ = q.typ;
    const int funktion = q.funktion;
    if (typ <= 0 || funktion <= 0 || !q.tabellen.arten)
        return;
    z.kindListVisible = true;
    z.page = TypPageName(typ, funktion);
    z.kindList = KatalogArten(*q.tabellen.arten, typ, funktion);
    int subTyp = entry.IsValid() ? entry.Value(S("SubTyp")).toInt() : 0;
    // A kind the user has just chosen stays chosen.
    if (q.editable && q.editing && !q.fromKindList && z.kindList.size() == 2) {
        subTyp = 1;
        z.changes.append({S("SubTyp"), subTyp});
    }
    z.subTyp = subTyp;
    // Without a kind the state keeps its kind list but gets no inputs or slots, so the user can
    // still choose one.
    if (subTyp == 0)
        return;
    const TRowRef art = FindAnlagenArt(*q.tabellen.arten, typ, funktion, subTyp);
    if (!art.IsValid())
        return;
    z.infoText = art.Value(S("GlobalHint")).toString();
    TLayoutQuelle layout;
    layout.art = art;
    if (q.tabellen.inputs)
        for (const TRowRef& row : AnlagenInputs(*q.tabellen.inputs, art.Value(S("DataPage")).toString())) {
            // A null flag counts as yes; only an explicit false keeps an input out of the
            // catalogue page.
            const QVariant forDB = row.Value(S("bForDB"));
            if (forDB.isNull() || forDB.toBool())
                layout.inputs.append(row);
        }
    layout.carrierNames = q.carrierNames;
    layout.baujahrMin = 1900;
    layout.baujahrMax = 2100;
    z.inputs = AnlagenInputLayout(layout);
    for (TEingabe& e : z.inputs) {
        // Project and variant fields have no place in the catalogue, nor have the rows a
        // lookup would list.
        e.modifiedOnExit = false;
        e.listSource = 0;
    }
    if (q.editable && q.editing && q.fromKindList)
        z.changes += KindChoiceChanges(art);
    if (q.tabellen.details) {
        // Panels are filled from the front without gaps, independent of the slot number: if only
        // WNr 3 and 7 qualify, panel 0 edits W3 and panel 1 edits W7. Slots not marked bDB,
        // numbers outside 1 to 15 and slots beyond the last panel are dropped.
        size_t k = 0;
        for (const TRowRef& slot : AnlagenSlots(*q.tabellen.details, typ, funktion, subTyp)) {
            const int n = slot.Value(S("WNr")).toInt();
            if (!slot.Value(S("bDB")).toBool() || n < 1 || n > 15 || k >= z.slots.size())
                continue;
            TSlotPanel& p = z.slots[k++];
            p.visible = true;
            p.wnr = n;
            p.caption = slot.Value(S("Label")).toString() + S(" [") + slot.Value(S("Einh")).toString() + S("]");
            p.hint = AnlagenSlotHint(slot);
            p.field = S("W%1").arg(n);
            p.text = slot.Value(S("Text")).toString();
            p.readOnly = !q.editable;
        }
        // Panels left over get a blank caption, so no caption of an unused panel shows up as a
        // value.
        for (; k < z.slots.size(); ++k)
            z.slots[k].caption = S(" ");
    }
    z.copEnabled = HeatPumpDataKind(typ, funktion, subTyp);
}

} // namespace

const QString KatalogStoreFrage =
    QString::fromUtf8("Soll der angegebene Erzeuger\r\nin die Anlagen-Datenbank übernommen werden?");
const QString KatalogOhneNameText = S("Der Erzeuger muss einen Namen haben!");

const QStringList& KatalogFelder()
{
    // Built once on the first call, so the returned reference stays valid; callers that need a
    // shorter list must copy it.
    static const QStringList fields{S("Bezeichnung"), S("Typ"),  S("Funktion"), S("SubTyp"), S("Energie"),
                                    S("WPData"),      S("UseWPData"), S("bUseAbsoluteWPCapacity")};
    return fields;
}

// Returns true only after the new catalogue row has been posted. A declined question or an empty
// name returns false with the catalogue untouched.
bool StoreGenerator(TMemTable& energie, TMemTable& katalog)
{
    if (AskYesNo(KatalogStoreFrage, S("Bestätigung"), mrNo) != mrYes)
        return false;
    // The name is checked before the post: the systems table refuses an unnamed row with a
    // message of its own.
    if (energie.FieldByName(S("Bezeichnung")).AsString().isEmpty()) {
        ShowError(KatalogOhneNameText, S("Fehler"));
        return false;
    }
    // Pending edits are posted first, so the systems row is settled before its values are copied.
    if (energie.State() == dsEdit || energie.State() == dsInsert)
        energie.Post();
    katalog.Append();
    try {
        CopyFields(energie, katalog, KatalogFelder());
        katalog.Post();
    } catch (...) {
        // A failed copy or post would leave a half-filled row in insert state; it is cancelled
        // before the exception goes on to the caller.
        if (katalog.State() == dsInsert)
            katalog.Cancel();
        throw;
    }
    return true;
}

// The row must have Funktion 6, a Typ other than 0 and 5, and an SBNr that is the ID of a
// different row. With ID 12 and SBNr 7 it qualifies only if some other row has ID 7; an SBNr of 12
// pointing at itself does not count.
bool FetchQualifies(const TMemTable& energie)
{
    if (!energie.Active() || energie.IsEmpty())
        return false;
    const int typ = energie.FieldByName(S("Typ")).AsInteger();
    if (typ == 0 || typ == 5 || energie.FieldByName(S("Funktion")).AsInteger() != 6)
        return false;
    const QVariant parent = energie.FieldByName(S("SBNr")).Value();
    if (parent.isNull())
        return false;
    const int id = energie.FieldIndex(S("ID"));
    const TRowId self = energie.CurrentRowId();
    for (const TRowRef& row : energie.Rows(rsAllRows))
        if (row.Id() != self && row.AsInteger(id) == parent.toInt())
            return true;
    return false;
}

// Typ and Funktion are left out so that the row keeps its place among the systems. The row stays
// in edit state afterwards: posting or cancelling is up to the caller.
void FetchGenerator(const TMemTable& katalog, TMemTable& energie)
{
    QStringList named = KatalogFelder();
    named.removeAll(S("Typ"));
    named.removeAll(S("Funktion"));
    energie.Edit();
    CopyFields(katalog, energie, named);
}

// Patches the nodes in place, without rebuilding the tree. The search goes on below and after a
// match, so each node carrying the id is updated, at whatever depth.
void UpdateFetchedNodes(std::vector<TTechnikKnoten>& tree, int id, const QString& name, int typ, int funktion)
{
    for (TTechnikKnoten& node : tree) {
        if (node.id == id) {
            node.texte[tsBezeichnung] = name;
            node.texte[tsTyp] = AnlagenTypName(typ);
            node.texte[tsFunktion] = AnlagenFunktionName(funktion);
            node.typ = typ;
        }
        UpdateFetchedNodes(node.kinder, id, name, typ, funktion);
    }
}

// Text form of the condition that KatalogArten tests in code, for example "Typ=3 and Funktion=6";
// change both together.
QString KatalogArtFilter(int typ, int funktion) { return S("Typ=%1 and Funktion=%2").arg(typ).arg(funktion); }

QVector<TRowRef> KatalogArten(const TMemTable& arten, int typ, int funktion)
{
    QVector<TRowRef> result;
    for (const TRowRef& row : arten.Rows(rsAllRows))
        if (row.Value(S("Typ")).toInt() == typ && row.Value(S("Funktion")).toInt() == funktion)
            result.append(row);
    // Kinds with equal OrderNr keep their table order; a null OrderNr reads as 0 and so comes
    // before positive numbers.
    std::stable_sort(result.begin(), result.end(), [](const TRowRef& a, const TRowRef& b) {
        return a.Value(S("OrderNr")).toInt() < b.Value(S("OrderNr")).toInt();
    });
    return result;
}

TKatalogZustand KatalogEintrag(const TKatalogQuelle& quelle)
{
    TKatalogZustand z;
    try {
        Build(quelle, z);
    } catch (...) {
        // Build may have filled part of the state before it threw, so a new one is returned with
        // nothing but the read-only flag set.
        TKatalogZustand empty;
        empty.readOnly = !quelle.editable;
        return empty;
    }
    return z;
}
