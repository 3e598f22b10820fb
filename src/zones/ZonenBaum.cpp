/*
 * Turns the rows of one variant's calculation tables into nested TBaumKnoten lists, one tree for
 * zones and one for lighting areas, and translates the text of the zone filter into a zone ID.
 * Both builders work alike: they look up column positions through TZeilen, group child rows by
 * their parent's ID in hashes, then build the nodes from the top down out of those groups. A child
 * row whose parent ID matches nothing is therefore left out, except that the lighting tree
 * collects areas without a known zone below a node of their own. The footer is computed from the
 * finished zone tree and does not read the tables again.
 */
#include "zones/ZonenBaum.h"

#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"

#include <QHash>
#include <algorithm>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Column positions of one table's rows, read once; a column the table lacks reads as null.
class TZeilen {
public:
    explicit TZeilen(const TMemTable& table) : m_rows(table.Rows()), m_table(table) {}
    const QVector<TRowRef>& Rows() const { return m_rows; }
    int Spalte(const char* name) const { return m_table.FieldIndex(S(name)); }

private:
    // The grouping hashes store the addresses of these rows, so a TZeilen must outlive each hash
    // built from it and its rows must not change meanwhile.
    QVector<TRowRef> m_rows;
    const TMemTable& m_table;
};

// This and the next three readers accept a negative position and answer 0, false or an empty text,
// so the builders can pass on what Spalte returned without checking it.
double F(const TRowRef& r, int i) { return i >= 0 ? r.AsFloat(i) : 0.0; }
qint64 I(const TRowRef& r, int i) { return i >= 0 ? r.AsInteger(i) : 0; }
bool B(const TRowRef& r, int i) { return i >= 0 && r.AsBoolean(i); }
QString T(const TRowRef& r, int i) { return i >= 0 ? r.AsString(i) : QString(); }

// "%.1n" and "%.2n": grouped, with the decimal comma.
QString N1(double v) { return FormatFloatGrouped(v, 1); }
QString N2(double v) { return FormatFloatGrouped(v, 2); }
QString Prozent(double v) { return FormatFloat(v, 0) + S(" %"); }

// The list gets its full length at once because the builders assign single columns by index, which
// works only for positions that exist.
QStringList Leer(int spalten)
{
    QStringList texte;
    texte.resize(spalten);
    return texte;
}

// Needs at least one column, since the name goes to index 0 unconditionally.
TBaumKnoten Knoten(int spalten, const QString& text, const QString& info = QString())
{
    TBaumKnoten k;
    k.texte = Leer(spalten);
    k.texte[0] = text;
    if (spalten > 1)
        k.texte[1] = info;
    return k;
}

TBaumKnoten ZonenKnoten(const QString& text, const QString& info = QString())
{
    return Knoten(ZonenSpaltenAnzahl, text, info);
}

}  // namespace

// One head per TZonenSpalte value and in its order, twelve in all; a new column has to be added at
// the same place in both. The empty head belongs to tlInfo, whose meaning changes from group to
// group.
QStringList ZonenBaumKoepfe()
{
    return {S("Bezeichnung"), QString(),   S("Ve [m³]"), S("V [m³]"), S("Angf [m²]"), S("AWohn [m²]"),
            S("Nutzungsprofil"), S("H"), S("TW"),       S("RLT"),    S("K"),          S("Z")};
}

// Below a zone the groups come in a fixed order: rooms, elements with their windows, lighting
// areas, technical systems. Rooms and lighting areas exist for non-residential buildings only. A
// group node is added even when nothing hangs below it. Without tables the tree is empty.
std::vector<TBaumKnoten> ZonenBaum(const TZonenBaumQuelle& q)
{
    std::vector<TBaumKnoten> baum;
    if (!q.tabellen)
        return baum;
    TPrjTables2& t = *q.tabellen;
    const bool nwg = !q.wohngebaeude;

    const TZeilen zonen(t.CalcZonenTabelle);
    const int zID = zonen.Spalte("ID"), zName = zonen.Spalte("Bezeichnung"), zVe = zonen.Spalte("Volumen"),
              zV = zonen.Spalte("LVolumen"), zAngf = zonen.Spalte("ANGF"), zWohn = zonen.Spalte("Wohnflaeche"),
              zUseUP = zonen.Spalte("UseUserProfile"), zUPName = zonen.Spalte("UPUserProfile"),
              zUP = zonen.Spalte("UserProfile"), zStatic = zonen.Spalte("StaticSystem"),
              zAir = zonen.Spalte("AirConditioning"), zDHW = zonen.Spalte("DHWProfile"),
              zUseDHW = zonen.Spalte("UseDHWProfile"), zCovered = zonen.Spalte("DHWIsCoveredID"),
              zVent = zonen.Spalte("VentilationType");

    // Maps the key of a standard profile to its name. A key that is not in it gives an empty cell
    // further down, not an error.
    QHash<QString, QString> profile;
    if (q.nutzungsprofile && !q.nwgVereinfacht) {
        const TZeilen p(*q.nutzungsprofile);
        const int key = p.Spalte("strObjectID"), name = p.Spalte("strName");
        for (const TRowRef& r : p.Rows())
            profile.insert(T(r, key), T(r, name));
    }

    const TZeilen rooms(t.CalcRoomTabelle);
    const int rName = rooms.Spalte("Bauteilname"), rZone = rooms.Spalte("Zone"), rGeo = rooms.Spalte("UseGeometry"),
              rVe = rooms.Spalte("Volumen"), rV = rooms.Spalte("LVolumen"), rAngf = rooms.Spalte("ANGF");
    const TZeilen flaechen(t.CalcFlaechenTabelle);
    const int eID = flaechen.Spalte("ID"), eName = flaechen.Spalte("Bauteilname"), eA = flaechen.Spalte("Flaeche"),
              eZone = flaechen.Spalte("Zone innen"), eLicht = flaechen.Spalte("BeleuchtungID");
    const TZeilen fenster(t.CalcFensterTabelle);
    const int wName = fenster.Spalte("Bauteilname"), wA = fenster.Spalte("Flaeche"), wHost = fenster.Spalte("BauteilNr");
    const TZeilen licht(t.CalcBeleuchtungTabelle);
    const int lID = licht.Spalte("ID"), lName = licht.Spalte("Bezeichnung"), lA = licht.Spalte("Flaeche"),
              lZone = licht.Spalte("Zone");
    const TZeilen energie(t.CalcEnergieTabelle);
    const int sTyp = energie.Spalte("Typ"), sFunktion = energie.Spalte("Funktion"), sZone = energie.Spalte("Zone"),
              sName = energie.Spalte("Bezeichnung"), sDeckung = energie.Spalte("UDeckung");

    // The rows by the node they hang below, one pass over each table.
    using TGruppen = QHash<qint64, QVector<const TRowRef*>>;
    // Keeps pointers into the TZeilen it is given, so it may only be called with one that lives
    // until the tree is finished; a temporary would leave dangling pointers.
    auto gruppiert = [](const TZeilen& zeilen, int spalte) {
        TGruppen gruppen;
        for (const TRowRef& r : zeilen.Rows())
            gruppen[I(r, spalte)].append(&r);
        return gruppen;
    };
    // Rooms and lighting areas are grouped only where their nodes are built; residential buildings
    // skip those passes and get empty hashes.
    const TGruppen raeumeJeZone = nwg ? gruppiert(rooms, rZone) : TGruppen();
    const TGruppen bauteileJeZone = gruppiert(flaechen, eZone);
    const TGruppen bereicheJeZone = nwg ? gruppiert(licht, lZone) : TGruppen();
    const TGruppen systemeJeZone = gruppiert(energie, sZone);
    QHash<qint64, QVector<const TRowRef*>> fensterJeBauteil;
    for (const TRowRef& w : fenster.Rows())
        fensterJeBauteil[I(w, wHost)].append(&w);
    QHash<qint64, QVector<const TRowRef*>> bauteileJeBereich;
    if (nwg)
        for (const TRowRef& e : flaechen.Rows())
            bauteileJeBereich[I(e, eLicht)].append(&e);

    static const char* const Gruppen[] = {"Trinkwassererwärmung", "Lüftung", "Heizung", "Kälte"};

    for (const TRowRef& z : zonen.Rows()) {
        const qint64 id = I(z, zID);
        // Leaves out the row together with its rooms, elements and systems, because those are
        // reached only through the zone's ID.
        if (id < FirstRealZoneID)
            continue;
        TBaumKnoten zone = ZonenKnoten(T(z, zName));
        zone.art = 1;
        zone.wert = id;
        zone.texte[tlIsZone] = S("1");
        // Starts with no image in any column. In simplified mode the block that fills the service
        // columns is skipped, and they stay at -1.
        zone.bilder = QVector<int>(ZonenSpaltenAnzahl, -1);
        double ve = F(z, zVe), angf = F(z, zAngf), wohn = F(z, zWohn), v;
        // Residential zones without an entered air volume get it derived from the gross volume:
        // 500 m³ give 380 m³ with up to three full storeys and 400 m³ with four or more.
        if (nwg || q.luftvolumenEingegeben)
            v = F(z, zV);
        else
            v = ve * (q.vollgeschosse > 3 ? 0.8 : 0.76);

        if (!q.nwgVereinfacht) {
            zone.texte[tlUserProfile] = B(z, zUseUP) ? T(z, zUPName) + S(" (benutzerdefiniert)")
                                                     : profile.value(T(z, zUP));
            const qint64 stat = I(z, zStatic), air = I(z, zAir);
            int h, tw, rlt, k;
            if (nwg) {
                // Static system and air conditioning can each supply heating or cooling. With stat
                // 0, air 1 shows ventilation only, air 2 adds heating and air 3 adds cooling as
                // well; stat 2 alone shows cooling only.
                h = stat == 1 || stat == 3 || air == 2 || air == 3 ? zbHeizung : zbKein;
                // Only the exact key dhw00_NoDemand means no hot water, and the zone's own hot
                // water profile overrides even that.
                const bool warmwasser = T(z, zDHW) != S("dhw00_NoDemand") || B(z, zUseDHW);
                // The zone counts as supplied by itself when DHWIsCoveredID holds its own ID; any
                // other value gives the image for supply from elsewhere.
                tw = !warmwasser ? zbKein : I(z, zCovered) == id ? zbTrinkwasser : zbTrinkwasserFremd;
                rlt = air != 0 ? zbLueftung : zbKein;
                k = stat == 2 || stat == 3 || air == 3 ? zbKuehlung : zbKein;
            } else {
                // Residential zones read hot water from the static system too, so stat 1 and 3
                // show both heating and hot water, and stat 3 also cooling.
                h = stat == 1 || stat == 3 ? zbHeizung : zbKein;
                tw = stat == 1 || stat == 3 ? zbTrinkwasser : zbKein;
                rlt = I(z, zVent) <= 3 ? zbLueftung : zbKein;
                k = stat == 3 ? zbKuehlung : zbKein;
            }
            zone.bilder[tlH] = h;
            zone.bilder[tlTW] = tw;
            zone.bilder[tlRLT] = rlt;
            zone.bilder[tlK] = k;
        }

        if (nwg) {
            TBaumKnoten raeume = ZonenKnoten(S("enthaltene Räume"));
            for (const TRowRef* rp : raeumeJeZone.value(id)) {
                const TRowRef& r = *rp;
                TBaumKnoten raum = ZonenKnoten(T(r, rName));
                // Only a room that uses its geometry shows values and adds to the zone: a zone of
                // 300 m³ with one such room of 50 m³ ends at 350 m³. Other rooms are listed by
                // name alone. The living area never takes part.
                if (B(r, rGeo)) {
                    raum.texte[tlVe] = N1(F(r, rVe));
                    raum.texte[tlV] = N1(F(r, rV));
                    raum.texte[tlAngf] = N1(F(r, rAngf));
                    ve += F(r, rVe);
                    v += F(r, rV);
                    angf += F(r, rAngf);
                }
                raeume.kinder.push_back(std::move(raum));
            }
            zone.kinder.push_back(std::move(raeume));
        }
        // Filled after the room loop, because that loop still raises the three sums. The numbers
        // stay unrounded for the footer, while the texts carry one decimal.
        zone.zahlen = QVector<double>(ZonenSpaltenAnzahl, 0.0);
        zone.zahlen[tlVe] = ve;
        zone.zahlen[tlV] = v;
        zone.zahlen[tlAngf] = angf;
        zone.zahlen[tlAWohn] = wohn;
        zone.texte[tlVe] = N1(ve);
        zone.texte[tlV] = N1(v);
        zone.texte[tlAngf] = N1(angf);
        zone.texte[tlAWohn] = N1(wohn);

        TBaumKnoten bauteile = ZonenKnoten(S("Bauteile und Fenster"), S("A [m²]"));
        for (const TRowRef* ep : bauteileJeZone.value(id)) {
            const TRowRef& e = *ep;
            // The element shows its area as stored; the areas of the windows below it are not
            // deducted here.
            TBaumKnoten bauteil = ZonenKnoten(T(e, eName), N2(F(e, eA)));
            for (const TRowRef* w : fensterJeBauteil.value(I(e, eID)))
                bauteil.kinder.push_back(ZonenKnoten(T(*w, wName), N2(F(*w, wA))));
            bauteile.kinder.push_back(std::move(bauteil));
        }
        zone.kinder.push_back(std::move(bauteile));

        if (nwg) {
            TBaumKnoten bereiche = ZonenKnoten(S("Beleuchtungsbereiche"), S("A [m²]"));
            for (const TRowRef* lp : bereicheJeZone.value(id)) {
                const TRowRef& l = *lp;
                TBaumKnoten bereich = ZonenKnoten(T(l, lName), N2(F(l, lA)));
                // The elements of a lighting area are the same rows as under the zone's elements,
                // so one element can appear in both places.
                for (const TRowRef* e : bauteileJeBereich.value(I(l, lID)))
                    bereich.kinder.push_back(ZonenKnoten(T(*e, eName), N2(F(*e, eA))));
                bereiche.kinder.push_back(std::move(bereich));
            }
            zone.kinder.push_back(std::move(bereiche));
        }

        TBaumKnoten technik = ZonenKnoten(S("Technik"), S("Deckung [%]"));
        // typ is both the value searched in the Typ column and, less one, the index of the
        // caption, so the order of Gruppen must match the stored codes: 1 for Trinkwassererwärmung
        // up to 4 for Kälte.
        for (int typ = 1; typ <= 4; ++typ) {
            TBaumKnoten gruppe = ZonenKnoten(S(Gruppen[typ - 1]));
            double summe = 0;
            for (const TRowRef* sp : systemeJeZone.value(id)) {
                const TRowRef& s = *sp;
                if (I(s, sTyp) != typ || I(s, sFunktion) != 3)
                    continue;
                // Adds the unrounded shares, so the total can differ from the sum of the shown
                // ones: three systems of 33.4 each show 33 %, the group 100 %.
                summe += F(s, sDeckung);
                gruppe.kinder.push_back(ZonenKnoten(T(s, sName), Prozent(F(s, sDeckung))));
            }
            gruppe.texte[tlInfo] = Prozent(summe);
            technik.kinder.push_back(std::move(gruppe));
        }
        zone.kinder.push_back(std::move(technik));
        baum.push_back(std::move(zone));
    }
    return baum;
}

// Walks the top level only. The rooms are already contained in their zone's numbers, so descending
// would count them twice. Adding zahlen rather than the texts keeps rounding out of the sums: two
// zones of 100.04 m³ show 100,0 each and 200,1 in the footer.
QStringList ZonenBaumFooter(const std::vector<TBaumKnoten>& baum)
{
    int anzahl = 0;
    double ve = 0, v = 0, angf = 0;
    for (const TBaumKnoten& k : baum) {
        if (k.art != 1)
            continue;
        ++anzahl;
        ve += k.zahlen.value(tlVe);
        v += k.zahlen.value(tlV);
        angf += k.zahlen.value(tlAngf);
    }
    QStringList footer = Leer(ZonenSpaltenAnzahl);
    footer[tlBezeichnung] = QString::number(anzahl) + S(" Zonen");
    footer[tlVe] = N1(ve) + S(" m³");
    footer[tlV] = N1(v) + S(" m³");
    footer[tlAngf] = N1(angf) + S(" m²");
    return footer;
}

// --- Lighting tree ----------------------------------------------------------------------------

QStringList BeleuchtungBaumKoepfe()
{
    return {S("Bezeichnung"), S("Ausrichtung"), S("Fläche"), S("ID"), S("Typ")};
}

// The code is the position in the list, so 3 gives SW and 10 an empty text.
QString AusrichtungKurz(int code)
{
    static const char* const Kurz[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
    return code >= 0 && code <= 9 ? S(Kurz[code]) : QString();
}

namespace {

// wert holds an ID from a different table at each level (0 zone, 1 lighting area, 2 element), so
// it identifies a row only together with art.
TBaumKnoten LichtKnoten(const QString& name, const QString& ori, const QString& flaeche, qint64 id, int level)
{
    TBaumKnoten k;
    k.texte = {name, ori, flaeche, QString::number(id), QString::number(level)};
    k.wert = id;
    k.art = level;
    return k;
}

}  // namespace

std::vector<TBaumKnoten> BeleuchtungBaum(TPrjTables2& t, std::optional<int> zonenFilter)
{
    const TZeilen zonen(t.CalcZonenTabelle);
    const int zID = zonen.Spalte("ID"), zName = zonen.Spalte("Bezeichnung");
    // Holds real zones only; an area pointing to a lower ID is later treated like one whose zone
    // does not exist.
    QHash<qint64, QString> zonenNamen;
    for (const TRowRef& z : zonen.Rows())
        if (I(z, zID) >= FirstRealZoneID)
            zonenNamen.insert(I(z, zID), T(z, zName));
    const TZeilen rooms(t.CalcRoomTabelle);
    const int rID = rooms.Spalte("ID"), rAngf = rooms.Spalte("ANGF");
    QHash<qint64, double> raumFlaeche;
    for (const TRowRef& r : rooms.Rows())
        raumFlaeche.insert(I(r, rID), F(r, rAngf));
    const TZeilen flaechen(t.CalcFlaechenTabelle);
    const int eID = flaechen.Spalte("ID"), eName = flaechen.Spalte("Bauteilname"), eOri = flaechen.Spalte("Ausrichtung"),
              eLicht = flaechen.Spalte("BeleuchtungID");
    QHash<qint64, QVector<const TRowRef*>> bauteileJeBereich;
    for (const TRowRef& e : flaechen.Rows())
        bauteileJeBereich[I(e, eLicht)].append(&e);

    const TZeilen licht(t.CalcBeleuchtungTabelle);
    const int lID = licht.Spalte("ID"), lName = licht.Spalte("Bezeichnung"), lA = licht.Spalte("Flaeche"),
              lZone = licht.Spalte("Zone"), lMode = licht.Spalte("OperationMode"), lRoom = licht.Spalte("RoomID");
    std::vector<const TRowRef*> bereiche;
    for (const TRowRef& l : licht.Rows())
        if (!zonenFilter || I(l, lZone) == *zonenFilter)
            bereiche.push_back(&l);
    // The comparison follows the user's locale. Stable sorting keeps areas of equal name in table
    // order.
    std::stable_sort(bereiche.begin(), bereiche.end(), [&](const TRowRef* a, const TRowRef* b) {
        return QString::localeAwareCompare(T(*a, lName), T(*b, lName)) < 0;
    });

    std::vector<TBaumKnoten> baum;
    // A zone's node by its ID, so two zones of one name stay apart; areas without an existing
    // zone share the node of no zone (key -1).
    QHash<qint64, std::size_t> knotenJeZone;
    // A zone node is created when its first area turns up. Sorted areas A in zone 7, B in zone 5
    // and C in zone 7 give zone 7 with A and C, then zone 5 with B.
    for (const TRowRef* l : bereiche) {
        const qint64 zone = I(*l, lZone);
        const bool vorhanden = zonenNamen.contains(zone);
        const qint64 schluessel = vorhanden ? zone : -1;
        auto it = knotenJeZone.find(schluessel);
        if (it == knotenJeZone.end()) {
            TBaumKnoten z = LichtKnoten(S("Zone ") + (vorhanden ? zonenNamen.value(zone) : KeinFilterText()), {}, {},
                                        vorhanden ? zone : 0, 0);
            // Zone and element nodes are switched to inactive, so the lighting areas are the only
            // active nodes of this tree.
            z.aktiv = false;
            baum.push_back(std::move(z));
            it = knotenJeZone.insert(schluessel, baum.size() - 1);
        }
        // In operation mode 3 the area comes from the linked room instead of the row itself, and
        // is 0 when that room is not found.
        const double flaeche = I(*l, lMode) == 3 ? raumFlaeche.value(I(*l, lRoom), 0.0) : F(*l, lA);
        TBaumKnoten bereich = LichtKnoten(T(*l, lName), {}, N2(flaeche), I(*l, lID), 1);
        for (const TRowRef* e : bauteileJeBereich.value(I(*l, lID))) {
            TBaumKnoten bauteil =
                LichtKnoten(T(*e, eName), AusrichtungKurz(int(I(*e, eOri))), QString(), I(*e, eID), 2);
            bauteil.aktiv = false;
            bereich.kinder.push_back(std::move(bauteil));
        }
        // The hash keeps an index instead of a pointer, since appending a further zone can move
        // the nodes in memory.
        baum[*it].kinder.push_back(std::move(bereich));
    }
    return baum;
}

// Shared by the filter list, its evaluation and the node of areas without a zone, so that they
// stay in step. As a filter it means no restriction, not the areas without a zone.
QString KeinFilterText() { return S("(kein)"); }

// Takes over each row of the lookup in its order, without testing the ID or removing equal names.
QStringList ZFilterItems(const TMemTable& zonenLookup)
{
    QStringList items{KeinFilterText()};
    const TZeilen zonen(zonenLookup);
    const int name = zonen.Spalte("Bezeichnung");
    for (const TRowRef& z : zonen.Rows())
        items.append(T(z, name));
    return items;
}

// Compares the whole name, case included; among zones of equal name the first row wins.
std::optional<int> ZFilterZone(const QString& text, const TMemTable& zonenLookup)
{
    if (text.isEmpty() || text == KeinFilterText())
        return std::nullopt;
    const TZeilen zonen(zonenLookup);
    const int id = zonen.Spalte("ID"), name = zonen.Spalte("Bezeichnung");
    for (const TRowRef& z : zonen.Rows())
        if (T(z, name) == text)
            return int(I(z, id));
    return std::nullopt;
}
