/*
 * Turns the flat systems table into a circuit tree and a generator tree and finds related nodes in
 * them. Zeilen copies, filters and sorts the rows once, and BuildTechnikTree makes nested node
 * copies from them, so the trees do not refer back to those rows. Components whose parent cannot
 * be found appear at top level with an error text instead of being dropped. Flatten defines the
 * node numbering that VerbundeneKnoten expects and returns.
 */
#include "services/TechnikBaum.h"

#include "platform/db/MemTable.h"
#include "services/anlage2.h"

#include <algorithm>
#include <functional>

namespace {

#define S QStringLiteral

struct TZeile {
    int id, typ, funktion, subTyp, sbnr, uid, zone, udeckung;
    int eeh[3];
    QString name;
};

// A column the table lacks has index -1 and reads as 0, which the code below takes as no
// reference.
int Int(const TRowRef& row, int index) { return index < 0 ? 0 : int(row.AsInteger(index)); }

std::vector<TZeile> Zeilen(const TTechnikBaumQuelle& q)
{
    std::vector<TZeile> rows;
    if (!q.energie || !q.energie->HasStore())
        return rows;
    const TMemTable& t = *q.energie;
    const int iId = t.FieldIndex(S("ID")), iTyp = t.FieldIndex(S("Typ")), iFkt = t.FieldIndex(S("Funktion")),
              iSub = t.FieldIndex(S("SubTyp")), iSb = t.FieldIndex(S("SBNr")), iUid = t.FieldIndex(S("UID")),
              iZone = t.FieldIndex(S("Zone")), iUd = t.FieldIndex(S("UDeckung")), iE1 = t.FieldIndex(S("EEH1ID")),
              iE2 = t.FieldIndex(S("EEH2ID")), iE3 = t.FieldIndex(S("EEH3ID")), iName = t.FieldIndex(S("Bezeichnung"));
    for (const TRowRef& row : t.Rows(rsAllRows)) {
        TZeile z{Int(row, iId), Int(row, iTyp), Int(row, iFkt), Int(row, iSub), Int(row, iSb), Int(row, iUid),
                 Int(row, iZone), Int(row, iUd), {Int(row, iE1), Int(row, iE2), Int(row, iE3)},
                 iName < 0 ? QString() : row.AsString(iName)};
        // Filtering happens before any lookup, so with a filter set a parent of another Typ counts
        // as absent.
        if (q.typFilter == 0 || z.typ == q.typFilter)
            rows.push_back(z);
    }
    // This order fixes the order of siblings in both trees; being stable, the sort leaves rows
    // equal in Typ, Funktion and SubTyp in table order.
    std::stable_sort(rows.begin(), rows.end(), [](const TZeile& a, const TZeile& b) {
        if (a.typ != b.typ)
            return a.typ < b.typ;
        if (a.funktion != b.funktion)
            return a.funktion < b.funktion;
        return a.subTyp < b.subTyp;
    });
    return rows;
}

// 0 stands for no link, and VerbundeneKnoten relies on that by testing for a positive key.
int LinkKey(const TZeile& z)
{
    if (z.funktion != 6)
        return 0;
    if (z.typ == 1 && (z.subTyp == 1 || z.subTyp == 9 || z.subTyp == 19 || z.subTyp == 20 || z.subTyp == 21))
        return z.uid;
    if (z.typ == 3 && z.subTyp == 5)
        return z.uid;
    return 0;
}

TTechnikKnoten Knoten(const TZeile& z, const QString& funktion = QString())
{
    TTechnikKnoten k;
    // The last two texts stay blank here; BuildTechnikTree fills them for Funktion 3 nodes.
    k.texte = QStringList{z.name, AnlagenTypName(z.typ), funktion.isEmpty() ? AnlagenFunktionName(z.funktion) : funktion,
                          QString(), QString()};
    k.id = z.id;
    k.typ = z.typ;
    k.link = LinkKey(z);
    return k;
}

const QString kFehler = S("Fehlerhafter Eintrag!");

} // namespace

QStringList TechnikBaumKoepfe()
{
    return {S("Bezeichnung"), S("Typ"), S("Funktion"), S("Deckung"), S("Zone/Einheit"), S("ID"), S("TypNr"), S("Link")};
}

QStringList TechnikFilterItems()
{
    return {S("(kein)"), S("TW"), S("RLT"), S("Heizung"), S("Kälte"), S("Regenerativ")};
}

TTechnikBaeume BuildTechnikTree(const TTechnikBaumQuelle& q)
{
    TTechnikBaeume result;
    const std::vector<TZeile> rows = Zeilen(q);
    // The map points into rows, which must not grow or be reordered from here on. For a repeated
    // ID the later row wins.
    QHash<int, const TZeile*> byId;
    for (const TZeile& z : rows)
        byId.insert(z.id, &z);
    auto isUnit = [&byId](int id, bool withRenewables) {
        const TZeile* z = byId.value(id);
        return z && z->funktion == 2 && z->typ >= 1 && z->typ <= (withRenewables ? 5 : 4);
    };
    auto isCircuit = [&byId](int id) {
        const TZeile* z = byId.value(id);
        return z && z->funktion == 1 && z->typ >= 1 && z->typ <= 4;
    };
    auto unitComponents = [&rows](TTechnikKnoten& unit, int maxTyp, std::initializer_list<int> functions) {
        for (const TZeile& c : rows)
            if (c.sbnr == unit.id && c.typ >= 1 && c.typ <= maxTyp &&
                std::find(functions.begin(), functions.end(), c.funktion) != functions.end())
                unit.kinder.push_back(Knoten(c));
    };

    // Circuit tree.
    std::vector<std::pair<TTechnikKnoten, const TZeile*>> circuits;
    for (const TZeile& z : rows)
        if (z.funktion == 1 && z.typ >= 1 && z.typ <= 4)
            circuits.push_back({Knoten(z), &z});
    std::vector<TTechnikKnoten> orphans;
    for (const TZeile& z : rows) {
        if ((z.funktion != 3 && z.funktion != 4) || z.typ < 1 || z.typ > 4)
            continue;
        TTechnikKnoten node = Knoten(z);
        if (z.funktion == 3) {
            node.texte[tsDeckung] = QString::number(z.udeckung) + S(" %");
            // A unit named by UID takes precedence over the zone; isUnit has already shown that
            // the lookup is not null.
            node.texte[tsZone] = isUnit(z.uid, true) ? byId.value(z.uid)->name : q.zonen.value(z.zone);
        }
        bool placed = false;
        for (auto& [circuit, row] : circuits)
            if (row->id == z.sbnr) {
                circuit.kinder.push_back(node);
                placed = true;
            }
        // Funktion 4 may hang on a unit instead of a circuit; unitComponents places it there, so
        // it is no error here.
        if (!placed && !(z.funktion == 4 && isUnit(z.sbnr, false)) && !isCircuit(z.sbnr)) {
            node.texte[tsFunktion] = kFehler;
            orphans.push_back(node);
        }
    }
    for (auto& [circuit, row] : circuits) {
        // Runs after the loop above, so linked units follow the direct components. A unit named by
        // two circuits is copied under both.
        for (int link : row->eeh) {
            if (link == 0)
                continue;
            for (const TZeile& u : rows)
                if (u.funktion == 2 && u.typ >= 1 && u.typ <= 4 && u.id == link) {
                    TTechnikKnoten unit = Knoten(u);
                    unitComponents(unit, 4, {4, 5, 6});
                    circuit.kinder.push_back(unit);
                }
        }
        result.kreise.push_back(circuit);
    }
    for (TTechnikKnoten& o : orphans)
        result.kreise.push_back(o);
    int regRoot = -1;
    for (const TZeile& u : rows) {
        if (u.funktion != 2 || u.typ != 5)
            continue;
        // The root is created with the first renewable unit, so a table without one shows no empty
        // root. Its ID of -1 can't equal the positive key VerbundeneKnoten searches for.
        if (regRoot < 0) {
            TTechnikKnoten root;
            root.texte = QStringList{S("REG - regenerativer Strom"), AnlagenTypName(5), AnlagenFunktionName(1), QString(), QString()};
            root.id = -1;
            root.typ = 5;
            result.kreise.push_back(root);
            regRoot = int(result.kreise.size()) - 1;
        }
        TTechnikKnoten unit = Knoten(u);
        unitComponents(unit, 5, {5, 6});
        // Only Typ 5 components belong under a renewable unit.
        unit.kinder.erase(std::remove_if(unit.kinder.begin(), unit.kinder.end(),
                                         [](const TTechnikKnoten& k) { return k.typ != 5; }),
                          unit.kinder.end());
        result.kreise[size_t(regRoot)].kinder.push_back(unit);
    }

    // Generator tree.
    for (const TZeile& u : rows)
        if (u.funktion == 2 && u.typ >= 1 && u.typ <= 5) {
            TTechnikKnoten unit = Knoten(u);
            unitComponents(unit, 5, {4, 5, 6});
            result.erzeuger.push_back(unit);
        }
    for (const TZeile& z : rows) {
        // Funktion 4 is left out because its orphans already stand in the circuit tree. A Funktion
        // 1 row of Typ 5 is marked as well, since the circuit tree takes rows of Typ 1 to 4 as
        // circuits.
        const bool orphanPart = (z.funktion == 5 || z.funktion == 6) && z.typ >= 1 && z.typ <= 5 && !isUnit(z.sbnr, true);
        const bool renewableCircuit = z.funktion == 1 && z.typ == 5;
        if (orphanPart || renewableCircuit) {
            TTechnikKnoten node = Knoten(z);
            node.texte[tsFunktion] = kFehler;
            result.erzeuger.push_back(node);
        }
    }
    return result;
}

std::vector<const TTechnikKnoten*> Flatten(const std::vector<TTechnikKnoten>& tree)
{
    // Lists a parent before its children and stops after three levels. The pointers refer into the
    // given tree and become invalid when its nodes are moved or destroyed.
    std::vector<const TTechnikKnoten*> flat;
    std::function<void(const std::vector<TTechnikKnoten>&, int)> walk = [&](const std::vector<TTechnikKnoten>& nodes,
                                                                           int depth) {
        for (const TTechnikKnoten& n : nodes) {
            flat.push_back(&n);
            if (depth < 3)
                walk(n.kinder, depth + 1);
        }
    };
    walk(tree, 1);
    return flat;
}

QVector<int> VerbundeneKnoten(const std::vector<TTechnikKnoten>& tree, int selectedIndex)
{
    QVector<int> result;
    const auto flat = Flatten(tree);
    if (selectedIndex < 0 || selectedIndex >= int(flat.size()))
        return result;
    const TTechnikKnoten* selected = flat[size_t(selectedIndex)];
    // The link key goes before the node's own ID. Selecting a generator with link 12 marks the
    // node with ID 12 and every node linked to 12; selecting node 12 itself, if it has no link,
    // marks the same set. The selected node is part of the result, as are repeated copies of a
    // unit.
    const int key = selected->link > 0 ? selected->link : selected->id;
    if (key <= 0)
        return result;
    for (int i = 0; i < int(flat.size()); ++i)
        if (flat[size_t(i)]->id == key || flat[size_t(i)]->link == key)
            result.append(i);
    return result;
}

unsigned TypFarbe(int typ)
{
    switch (typ) {
    case 1: return 0x007700;
    case 2: return 0xFFFF00;
    case 3: return 0xFF3300;
    case 4: return 0x0060FF;
    case 5: return 0xCCCCFF;
    default: return 0xFFFFFF;
    }
}
