/*
 * Works out what the editor page shows and collects the row changes instead of writing them.
 * RebuildKomponentenEditor runs Build, which settles the kind first, then the captions, and then
 * looks up the description row that drives inputs, slots and buttons. Changes gather in the
 * state's list, which later steps of the same rebuild read back through Current;
 * ApplyKomponentenChanges writes them to the table afterwards. The remaining functions are
 * stateless helpers for parent lookups, monthly values and the zone list.
 */
#include "services/KomponentenEditor.h"

#include "model/IniList.h"
#include "platform/os/Numbers.h"

#include <QSet>
#include <exception>

namespace {

#define S QStringLiteral

// A column the row lacks reads as a null variant, so it looks like an empty field and Zahl turns
// both into 0.
QVariant Wert(const TRowRef& row, const QString& name)
{
    const int index = row.FieldIndex(name);
    return index < 0 ? QVariant() : row.Value(index);
}

int Zahl(const TRowRef& row, const QString& name) { return Wert(row, name).toInt(); }

bool In(int value, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [low, high] : ranges)
        if (value >= low && value <= high)
            return true;
    return false;
}

QString OrDash(const QString& text) { return text.isEmpty() ? S("-") : text; }

QString NumberOrDash(const QVariant& v)
{
    if (v.isNull())
        return S("-");
    return FloatToStr(v.toDouble());
}

// Keeps one entry per field: a second write replaces the value in place, so the last one wins.
void SetChange(TKomponentenZustand& z, const QString& field, const QVariant& value)
{
    for (auto& change : z.changes)
        if (change.first == field) {
            change.second = value;
            return;
        }
    z.changes.append({field, value});
}

// The value of a field as the rebuild sees it: the row, then what the rebuild wrote.
QVariant Current(const TKomponentenZustand& z, const TRowRef& row, const QString& field)
{
    for (const auto& change : z.changes)
        if (change.first == field)
            return change.second;
    return Wert(row, field);
}

void Build(const TKomponentenQuelle& q, TKomponentenZustand& z)
{
    const TRowRef row = q.energie ? q.energie->CurrentRecord() : TRowRef();
    const int typ = q.typ;
    const int funktion = q.funktion;
    int subTyp = Zahl(row, S("SubTyp"));
    const bool typeAndFunction = typ > 0 && funktion > 0;
    if (typeAndFunction) {
        z.kindListVisible = true;
        z.page = typ == 5 ? S("00") : TypPageName(typ, funktion);
        z.kindList = AnlagenArten(*q.tabellen.arten, q.wohngebaeude, typ, funktion);
        // With a list of two, the last entry's SubTyp is taken without asking, and only while
        // editing because it becomes a row change.
        if (z.kindList.size() == 2 && q.editing) {
            subTyp = Zahl(z.kindList.last(), S("SubTyp"));
            SetChange(z, S("SubTyp"), subTyp);
        }
    } else {
        z.page = S("00");
        z.inputsVisible = false;
        z.kindListVisible = false;
    }
    bool showInputs = true;
    if (q.editing && q.comboFocused) {
        // After a combo change the old kind no longer counts. Lists of one or two entries start at
        // SubTyp 1, replacing the choice made above; other lists go back to 0 and hide the inputs.
        const bool few = z.kindList.size() == 1 || z.kindList.size() == 2;
        subTyp = few ? 1 : 0;
        SetChange(z, S("SubTyp"), subTyp);
        showInputs = few;
        if (typeAndFunction) {
            if (Wert(row, S("Bezeichnung")).toString().isEmpty())
                SetChange(z, S("Bezeichnung"), AutomaticName(*q.energie, typ, funktion));
            // A parent is filled in only when the row has none and exactly one other row
            // qualifies; with two candidates SBNr stays 0. An empty filter accepts every other
            // row.
            if (Zahl(row, S("SBNr")) == 0 && funktion > 2) {
                const TRowPredicate filter = ParentFilter(0, typ, funktion);
                TRowRef only;
                int count = 0;
                for (const TRowRef& other : q.energie->Rows(rsAllRows))
                    if (other.Id() != row.Id() && (!filter || filter(other))) {
                        only = other;
                        ++count;
                    }
                if (count == 1)
                    SetChange(z, S("SBNr"), Wert(only, S("ID")));
            }
        }
    }
    z.subTyp = subTyp;
    z.heading = TypPageHeading(z.page);
    z.baujahrVisible = funktion > 3;
    z.parentVisible = funktion > 2;
    z.parentCaption = funktion == 3 ? S("Kreis") : funktion == 4 ? S("Kreis/Erzeugungseinheit")
                      : funktion > 4 ? S("Erzeugungseinheit") : QString();
    z.costsVisible = funktion > 2;

    // Returning here is a normal outcome: heading, captions and changes set so far stand, and the
    // inputs list is empty.
    if (!(funktion == 1 || funktion == 2 || (z.kindListVisible && subTyp != 0)))
        return;
    // A circuit or unit whose kind is still to be chosen from a longer list has no description
    // row yet: the page shows the kind list and no inputs.
    if (subTyp == 0 && z.kindListVisible)
        return;
    const TRowRef art = FindAnlagenArt(*q.tabellen.arten, typ, funktion, subTyp);
    if (!art.IsValid())
        throw std::runtime_error("no description row");
    z.infoText = Wert(art, S("GlobalHint")).toString();
    TLayoutQuelle layout;
    layout.art = art;
    layout.inputs = AnlagenInputs(*q.tabellen.inputs, Wert(art, S("DataPage")).toString());
    layout.carrierNames = q.carrierNames;
    if (q.energie) {
        if (TField* baujahr = q.energie->FindField(S("Baujahr")); baujahr && baujahr->MinValue() && baujahr->MaxValue()) {
            layout.baujahrMin = *baujahr->MinValue();
            layout.baujahrMax = *baujahr->MaxValue();
        }
    }
    z.inputs = AnlagenInputLayout(layout);
    z.inputsVisible = showInputs;
    if (Wert(art, S("UseO")).toBool()) {
        z.zonesVisible = true;
        z.zonesTop = 156;
    }
    // Must come before the slot loop, which asks Current whether a slot is empty and has to see
    // the values cleared here.
    if (q.fromKindList && q.editing)
        for (const auto& [field, value] : KindChoiceChanges(art))
            SetChange(z, field, value);
    const QVector<TRowRef> slots = AnlagenSlots(*q.tabellen.details, typ, funktion, subTyp);
    std::optional<TMonthValues> defaults;
    if (q.defaults) {
        // A failing default calculation costs the page its default texts only; without this inner
        // catch the whole rebuild would end in the failed state.
        try {
            defaults = q.defaults();
        } catch (...) {
            defaults.reset();
        }
    }
    for (const TRowRef& slot : slots) {
        const int n = Zahl(slot, S("WNr"));
        const int k = Zahl(slot, S("Pos"));
        // WNr indexes the defaults and Pos the panels, both counted from 1, so other values would
        // reach past the arrays.
        if (n < 1 || n > 12 || k < 1 || k > 12)
            continue;
        // Position and slot number are independent: WNr 7 with Pos 2 fills slots[1] but is bound
        // to field W7.
        TSlotPanel& p = z.slots[size_t(k - 1)];
        p.visible = true;
        p.wnr = n;
        const QString unit = Wert(slot, S("Einh")).toString();
        p.hint = AnlagenSlotHint(slot);
        p.caption = Wert(slot, S("Label")).toString() + S(" [") + unit + S("]");
        p.field = S("W%1").arg(n);
        p.text = Wert(slot, S("Text")).toString();
        p.calc = Wert(slot, S("Calc")).toBool();
        p.readOnly = Wert(slot, S("bRO")).toBool();
        const QVariant prec = Wert(slot, S("Prec"));
        if (defaults)
            p.defaultText = FormatFloat(double((*defaults)[size_t(n - 1)]), prec.isNull() ? 2 : prec.toInt());
        const bool empty = Current(z, row, p.field).isNull();
        // A monthly slot keeps its display over the edit whatever the value is. For a plain slot
        // the display gives way once the field has a value, unless the slot is read-only.
        if (p.calc) {
            p.showButton = true;
            p.showDisplay = true;
            p.displayText = empty ? QString() : S("Werte...");
        } else {
            p.showButton = false;
            p.displayText = p.defaultText;
            p.showDisplay = empty || p.readOnly;
        }
    }
    if ((typ == 1 || typ == 3) && funktion == 1)
        z.geometryEnabled = true;
    if (funktion == 6) {
        // Kinds in the gaps get no catalogue: for Typ 1, SubTyp 9 lies between 3..8 and 10..17 and
        // leaves the flag false.
        z.catalogueEnabled = (typ == 1 && In(subTyp, {{3, 8}, {10, 17}, {21, 22}})) ||
                             (typ == 3 && In(subTyp, {{1, 4}, {7, 10}, {12, 27}})) ||
                             (typ == 2 && In(subTyp, {{1, 3}})) || (typ == 4 && In(subTyp, {{1, 4}, {7, 8}}));
        if ((typ == 1 && subTyp == 4) || (typ == 3 && subTyp == 5)) {
            z.solarEnabled = true;
            z.useWPDataVisible = true;
            z.useWPDataCaption = S("Verwendung Solarsimulation");
        }
        // Cannot coincide with the solar case above: SubTyp 4 of Typ 1 and 5 of Typ 3 lie outside
        // the heat-pump ranges, so the caption is set at most once.
        if (HeatPumpDataKind(typ, funktion, subTyp)) {
            z.copEnabled = true;
            z.useWPDataVisible = true;
            z.useWPDataCaption = S("Verwendung eigener COP-Werte");
        }
    }
}

} // namespace

QMap<QString, bool> TechnikRibbonButtons(const TKomponentenZustand& zustand)
{
    return {{S("btnPrjCOP"), zustand.copEnabled},
            {S("btnPrjSolarSimulation"), zustand.solarEnabled},
            {S("btnPrjGeometrie"), zustand.geometryEnabled},
            {S("btnPrjEintragAusDatenbank"), zustand.catalogueEnabled},
            {S("btnPrjEintragInDatenbank"), zustand.catalogueEnabled}};
}

QVector<QPair<QString, QVariant>> KindChoiceChanges(const TRowRef& art)
{
    QVector<QPair<QString, QVariant>> changes;
    // Clears fifteen fields although the page has twelve panels, so W13 to W15 do not outlive a
    // change of kind either.
    for (int n = 1; n <= 15; ++n)
        changes.append({S("W%1").arg(n), QVariant()});
    // A null default adds no entry, so the row keeps its own integer; the switches below work the
    // same way.
    for (int n = 1; n <= 8; ++n)
        if (const QVariant v = Wert(art, S("I%1").arg(n)); !v.isNull())
            changes.append({S("I%1").arg(n), v});
    for (int n = 1; n <= 7; ++n)
        if (const QVariant v = Wert(art, S("B%1").arg(n)); !v.isNull())
            changes.append({S("B%1").arg(n), v});
    return changes;
}

bool HeatPumpDataKind(int typ, int funktion, int subTyp)
{
    return funktion == 6 &&
           ((typ == 1 && In(subTyp, {{12, 16}})) || (typ == 3 && In(subTyp, {{8, 10}, {15, 16}, {19, 23}})));
}

QString AnlagenSlotHint(const TRowRef& slot)
{
    return Wert(slot, S("Hint")).toString() + S("\r\nEinheit: ") + OrDash(Wert(slot, S("Einh")).toString()) +
           S("\r\nMin: ") + NumberOrDash(Wert(slot, S("Min"))) + S(" Max: ") + NumberOrDash(Wert(slot, S("Max")));
}

TKomponentenZustand RebuildKomponentenEditor(const TKomponentenQuelle& quelle)
{
    TKomponentenZustand z;
    try {
        Build(quelle, z);
    } catch (...) {
        // Any failure leaves the page without generated inputs; the user sees the heading only.
        TKomponentenZustand failed;
        // Build fills z by reference, so a SubTyp, name or parent recorded before the exception
        // can still reach the row.
        failed.changes = z.changes;
        return failed;
    }
    for (TSlotPanel& p : z.slots)
        if (!p.visible)
            p.caption = S(" ");
    return z;
}

void ApplyKomponentenChanges(TMemTable& energie, const TKomponentenZustand& zustand)
{
    for (const auto& [field, value] : zustand.changes)
        if (TField* f = energie.FindField(field))
            f->SetValue(value);
}

QString AutomaticName(const TMemTable& energie, int typ, int funktion)
{
    // The set covers rows of every type, the edited one included. With numbers 1 and 3 taken for
    // this stem, the loop below returns 2.
    QSet<QString> names;
    const int index = energie.FieldIndex(S("Bezeichnung"));
    if (index >= 0)
        for (const TRowRef& row : energie.Rows(rsAllRows))
            names.insert(row.AsString(index));
    const QString stem = AnlagenTypName(typ) + S(" - ") + AnlagenFunktionName(funktion) + S(" ");
    for (int n = 1;; ++n)
        if (!names.contains(stem + QString::number(n)))
            return stem + QString::number(n);
}

// The tag picks the rule: negative means no filter, 0 follows the given typ and funktion, and
// below 100 the tens are Typ and the ones Funktion (36 gives Typ 3, Funktion 6). Five fixed tags
// and the digit-coded range come last. Predicates hold their values by copy, so they may outlive
// this call.
TRowPredicate ParentFilter(int tag, int typ, int funktion)
{
    auto rows = [](std::function<bool(int, int, int)> test) -> TRowPredicate {
        return [test](const TRowRef& row) {
            return test(Zahl(row, S("Typ")), Zahl(row, S("Funktion")), Zahl(row, S("SubTyp")));
        };
    };
    if (tag < 0)
        return {};
    if (tag == 0) {
        switch (funktion) {
        case 3: return rows([typ](int t, int f, int) { return f == 1 && t == typ; });
        case 4: return rows([typ](int t, int f, int) { return (f == 1 || f == 2) && t == typ; });
        case 5:
        case 6: return rows([typ](int t, int f, int) { return f == 2 && t == typ; });
        default: return {};
        }
    }
    if (tag < 100)
        return rows([tag](int t, int f, int) { return t == tag / 10 && f == tag % 10; });
    auto heatGenerator = [&rows](QSet<int> kinds) {
        return rows([kinds](int t, int f, int s) { return t == 3 && f == 6 && kinds.contains(s); });
    };
    switch (tag) {
    case 9999995: return heatGenerator({11});
    case 9999996: return heatGenerator({26});
    case 9999997: return heatGenerator({7, 24});
    case 9999998: return heatGenerator({8, 9, 10, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25});
    case 9999999: return heatGenerator({1, 2, 3, 4, 17, 18});
    default: break;
    }
    // Six digits: Typ, Funktion, lowest and highest SubTyp.
    const QString digits = QString::number(tag);
    // For example, 360103 reads as Typ 3, Funktion 6, SubTyp 1 to 3, both ends included.
    const int t = digits.mid(0, 1).toInt();
    const int f = digits.mid(1, 1).toInt();
    const int low = digits.mid(2, 2).toInt();
    const int high = digits.mid(4, 2).toInt();
    return rows([=](int rt, int rf, int rs) { return rt == t && rf == f && rs >= low && rs <= high; });
}

bool SlotDisplayHidesOnEnter(const TSlotPanel& slot) { return slot.wnr == 0 || (!slot.calc && !slot.readOnly); }

bool SlotDisplayShowsOnExit(const QString& valueText) { return valueText.trimmed().isEmpty(); }

QString MonatswertSection(int wnr) { return S("W%1").arg(wnr); }

TMonatswertAenderung MonatswertErgebnis(int result, const TIniList& list)
{
    TMonatswertAenderung a;
    // Cancel and unknown results leave change false, so the caller must test it first. Deleting
    // passes on the list text too, but with a null value and an empty display text.
    if (result != mwOK && result != mwLoeschen)
        return a;
    a.change = true;
    a.list = list.Text();
    if (result == mwOK) {
        a.value = 1;
        a.displayText = S("Werte...");
    }
    return a;
}

// The semicolons on both sides keep tag 1 from matching inside ";12;".
bool ZoneChecked(const QString& zoneList, int tag) { return zoneList.contains(S(";%1;").arg(tag)); }

QString ZoneListText(const QVector<int>& tags, const QVector<bool>& checked, bool visible)
{
    QString text = S(";");
    if (!visible)
        return text;
    // Tags 1, 2, 7 with the last two checked give ";2;7;", the form ZoneChecked searches.
    for (int i = 0; i < tags.size() && i < checked.size(); ++i)
        if (checked[i])
            text += QString::number(tags[i]) + S(";");
    return text;
}

// Expects the item's own check mark to be set already: an unchecked item or an index out of range
// changes nothing.
void ApplyZoneCheck(const QVector<int>& tags, QVector<bool>& checked, int index)
{
    if (index < 0 || index >= tags.size() || index >= checked.size() || !checked[index])
        return;
    const bool external = tags[index] == 1 || tags[index] == 2;
    for (int i = 0; i < tags.size() && i < checked.size(); ++i) {
        if (i == index)
            continue;
        // With tags 1, 2, 5, 6, checking 5 clears 1 and 2 and leaves 6, while checking 1 clears
        // the other three.
        if (external || tags[i] == 1 || tags[i] == 2)
            checked[i] = false;
    }
}
