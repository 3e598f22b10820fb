/*
 * Turns the answers of a plant wizard into linked rows of the variant's energy table. Free
 * functions decide the page order, the enabled inputs and the default names. TAnlagenAssistentLauf
 * brackets a run: it detaches the table's post handlers, supplies the target through Ziel, and
 * restores and recalculates in its destructor. In between, TAnlagenSchreiber::Schreibe picks a
 * writer by mode. Rows refer to each other by ID: SBNr names the unit or circuit a row belongs to,
 * EEH1ID ties a circuit to its unit, and UID points to a partner row. Parents must therefore be
 * written before their parts.
 */
#include "services/AnlagenAssistent.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"

#include <QMap>
#include <algorithm>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// A missing column reads as 0, so callers cannot tell it from a stored zero.
int Int(const TRowRef& row, const char* field)
{
    const int index = row.FieldIndex(S(field));
    return index < 0 ? 0 : int(row.AsInteger(index));
}

// The circuit and unit pages of the four chain modes.
int KreisSeite(int modus)
{
    // AssiNaechsteSeite and AssiVorherigeSeite reach the unit page as circuit page plus 1, so the
    // two constants of a mode must stay adjacent. The result -1 marks a mode without such a pair,
    // namely PV and reference.
    switch (modus) {
    case amHeizung: return asHKreis;
    case amTW: return asTWKreis;
    case amRLT: return asRLTKreis;
    case amKuehlung: return asKKreis;
    default: return -1;
    }
}

bool KettenModus(int modus) { return KreisSeite(modus) >= 0; }

// A lookup of a circuit or unit counts only with a row's ID; the IDs below 100 are not rows.
bool Gewaehlt(int id) { return id > 99; }

} // namespace

// An unknown type counts as empty, which also covers the 0 that AssiTyp returns for the reference
// mode.
bool TAnlagenLeer::Leer(int typ) const
{
    switch (typ) {
    case 1: return ETWIsEmpty;
    case 2: return ERLTIsEmpty;
    case 3: return EHIsEmpty;
    case 4: return EKIsEmpty;
    case 5: return EPVIsEmpty;
    default: return true;
    }
}

// One row of a type is enough to clear its flag. A table without a store leaves the flags at their
// defaults.
TAnlagenLeer AnlagenLeer(const TMemTable& energie)
{
    TAnlagenLeer leer;
    if (!energie.HasStore())
        return leer;
    for (const TRowRef& row : energie.Rows(rsAllRows)) {
        switch (Int(row, "Typ")) {
        case 1: leer.ETWIsEmpty = false; break;
        case 2: leer.ERLTIsEmpty = false; break;
        case 3: leer.EHIsEmpty = false; break;
        case 4: leer.EKIsEmpty = false; break;
        case 5: leer.EPVIsEmpty = false; break;
        default: break;
        }
    }
    return leer;
}

// Maps a wizard mode to the value in the Typ column. The order differs from that of the modes, so
// the two must not be used interchangeably; 0 means there is no single type.
int AssiTyp(int modus)
{
    switch (modus) {
    case amHeizung: return 3;
    case amTW: return 1;
    case amRLT: return 2;
    case amKuehlung: return 4;
    case amPV: return 5;
    default: return 0;
    }
}

// Supplies the prefix for default names. Ventilation is "WLA" in a dwelling and "RLT" elsewhere;
// modes without a circuit and unit page get an empty prefix.
QString AssiModusName(int modus, bool wohngebaeude)
{
    switch (modus) {
    case amHeizung: return S("H");
    case amTW: return S("TW");
    case amRLT: return wohngebaeude ? S("WLA") : S("RLT");
    case amKuehlung: return S("K");
    default: return {};
    }
}

QString AssiTypName(int typ)
{
    switch (typ) {
    case 1: return S("Trinkwassererwärmung");
    case 2: return S("Lüftung");
    case 3: return S("Heizung");
    case 4: return S("Kälte");
    case 5: return S("regenerative Energie");
    default: return {};
    }
}

QString AssiLoeschFrage(int typ)
{
    return S("Sollen alle Einträge des Typs \"") + AssiTypName(typ) + S("\" wirklich gelöscht werden?");
}

// --- Navigation ----------------------------------------------------------------------------

int AssiNaechsteSeite(int seite, const TAnlagenAntworten& a, const TAnlagenLeer& leer)
{
    // Returns the same page when there is no way forward. Heating with existing rows and both
    // parts ticked runs asEintrag, asBestand, asKomponenten, asHKreis, asHEEH, asExit; without
    // existing rows asBestand is left out.
    const int kreisSeite = KreisSeite(a.modus);
    switch (seite) {
    case asEintrag:
        if (a.modus == amReferenz)
            return asExit;
        if (a.modus == amPV)
            return leer.EPVIsEmpty ? asPV : asBestand;
        return leer.Leer(AssiTyp(a.modus)) ? asKomponenten : asBestand;
    case asBestand: return a.modus == amPV ? asPV : asKomponenten;
    case asKomponenten:
        if (kreisSeite < 0)
            return seite;
        // The circuit page comes first when both parts are chosen. With just the unit ticked the
        // circuit page is skipped, and with neither the wizard stays here.
        if (a.kreis)
            return kreisSeite;
        return a.einheit ? kreisSeite + 1 : seite;
    case asHKreis:
    case asTWKreis:
    case asRLTKreis:
    case asKKreis: return a.einheit ? seite + 1 : asExit;
    case asHEEH:
    case asTWEEH:
    case asRLTEEH:
    case asKEEH:
    case asPV: return asExit;
    default: return seite;
    }
}

// Mirrors AssiNaechsteSeite for the same answers, so a change to one path has to be made in both.
int AssiVorherigeSeite(int seite, const TAnlagenAntworten& a, const TAnlagenLeer& leer)
{
    switch (seite) {
    case asBestand: return asEintrag;
    case asKomponenten: return leer.Leer(AssiTyp(a.modus)) ? asEintrag : asBestand;
    case asHKreis:
    case asTWKreis:
    case asRLTKreis:
    case asKKreis: return asKomponenten;
    case asHEEH:
    case asTWEEH:
    case asRLTEEH:
    // The circuit page lies directly before its unit page, and it is skipped when no circuit was
    // chosen.
    case asKEEH: return a.kreis ? seite - 1 : asKomponenten;
    case asPV: return leer.EPVIsEmpty ? asEintrag : asBestand;
    case asExit:
        if (a.modus == amPV)
            return asPV;
        if (!KettenModus(a.modus))
            return asEintrag;
        // Going back from the end leads to the last page visited: the unit page if a unit was
        // chosen, otherwise the circuit page.
        return KreisSeite(a.modus) + (a.einheit ? 1 : 0);
    default: return asEintrag;
    }
}

QString AssiPVFehler(const TAnlagenAntworten& a, bool vorwaerts)
{
    // Modules and area are checked only when moving forward, so the user can step back with them
    // still empty. The storage check below applies in both directions. The small threshold treats
    // a tiny floating-point value as zero.
    if (vorwaerts && (a.pvModule <= 0 || a.pvFlaeche < 0.0001))
        return S("Die Daten für die PV-Anlage sind unvollständig, bitter ergänzen Sie die Eingabe.");
    if (a.pvSpeicher && a.pvKapazitaet < 0.0001)
        return S("Die Daten für den PV-Speicher sind unvollständig, bitter ergänzen Sie die Eingabe.");
    return {};
}

// --- Enabling rules ------------------------------------------------------------------------

TAssiFreigaben AssiFreigaben(const TAnlagenAntworten& a)
{
    // Depends on nothing but the answers, so it can be called again after each change. The writers
    // test several of these conditions themselves, because a disabled input may still hold an old
    // answer.
    TAssiFreigaben f;
    f.einheitName = a.einheit;
    f.kreisName = a.kreis;
    // Circuit kinds 0 and 1 supply rooms and need zones, 2 supplies a ventilation unit, and 3 an
    // absorption chiller, as the cases in Heizung show.
    const bool raumheizung = a.hKreis == 0 || a.hKreis == 1;
    f.hZonen = raumheizung;
    f.hFlaechen = f.einrohr = a.hKreis == 0;
    f.hRLTEinheit = a.hKreis == 2;
    f.hKEinheit = a.hKreis == 3;
    // Generators 0 to 3 are the ones for which Heizung writes the chosen energy carrier; the
    // others use a fixed one or none.
    f.energietraeger = a.hErzeuger >= 0 && a.hErzeuger <= 3;
    f.puffer = a.hErzeuger != 6;
    f.wpArt = f.hybrid = a.hErzeuger == 7;
    f.solarTW = a.solarHeizung;
    f.zirkulation = a.twKreis == 0;
    f.twKessel = a.twErzeuger == 0 || a.twErzeuger == 1;
    f.twWaermepumpe = a.twErzeuger == 5;
    f.befeuchtungsArt = a.befeuchtung;
    f.dampfArt = a.befeuchtung && a.befeuchtungArt == 0;
    f.heizregisterKreis = a.heizregister;
    f.kuehlregisterKreis = a.kuehlregister;
    const bool klimageraete = a.kKreis == 1;
    f.kUebergabe = f.kZonen = klimageraete;
    f.kDirekt = klimageraete && a.kUebergabe == 0;
    f.kIndirekt = klimageraete && a.kUebergabe == 1;
    f.kRLTEinheit = a.kKreis == 0;
    f.kKompression = a.kErzeuger == 0;
    return f;
}

// Stores the tick and fills in a name if there is none yet: a ventilation unit in a dwelling
// becomes "WLA - Erzeugungseinheit". Unticking keeps the name, so it is back when the part is
// ticked again. The return value equals the new tick.
bool AssiKomponenteGeprueft(TAnlagenAntworten& a, bool einheit, bool checked, bool wohngebaeude)
{
    (einheit ? a.einheit : a.kreis) = checked;
    if (!checked)
        return false;
    QString& name = einheit ? a.einheitName : a.kreisName;
    if (name.isEmpty())
        name = AssiModusName(a.modus, wohngebaeude) + (einheit ? S(" - Erzeugungseinheit") : S(" - Kreis"));
    return true;
}

// --- Unique names --------------------------------------------------------------------------

QString UniqueAnlagenName(TMemTable& energie, const QString& name)
{
    // Returns a free name unchanged. For a taken one it also renames the existing row: if "H -
    // Kreis" exists, that row becomes "H - Kreis 1" and the caller gets "H - Kreis 2", or the next
    // free number.
    const int nameField = energie.FieldIndex(S("Bezeichnung"));
    const int idField = energie.FieldIndex(S("ID"));
    QMap<QString, int> names;
    for (const TRowRef& row : energie.Rows(rsAllRows))
        names.insert(row.AsString(nameField), int(row.AsInteger(idField)));
    const auto existing = names.constFind(name);
    if (existing == names.cend())
        return name;
    const QString first = name + S(" 1");
    // This moves the cursor and posts another row, so the function must not be called while a new
    // row is being filled.
    if (energie.Locate(S("ID"), existing.value())) {
        energie.Edit();
        energie.FieldByName(S("Bezeichnung")).SetAsString(first);
        energie.Post();
    }
    names.insert(first, existing.value());
    int k = 2;
    while (names.contains(name + S(" ") + QString::number(k)))
        ++k;
    return name + S(" ") + QString::number(k);
}

// --- The writer ----------------------------------------------------------------------------

TAnlagenSchreiber::TAnlagenSchreiber(TAssiZiel ziel) : m_z(std::move(ziel)) {}

// Appends one row and returns its ID, which callers pass on as SBNr, UID or EEH1ID. With plain
// set, the name is used as given, without a check for an existing one.
int TAnlagenSchreiber::Zeile(const QString& name, int typ, int funktion, int subTyp,
                             std::initializer_list<TWert> werte, bool plain)
{
    TMemTable& e = *m_z.energie;
    // Must come before Append, because resolving the name may edit and post a different row.
    const QString bezeichnung = plain ? name : UniqueAnlagenName(e, name);
    e.Append();
    TField& id = e.FieldByName(S("ID"));
    // An ID already present after Append is kept; newId is asked only when the field is still
    // null.
    if (id.IsNull() && m_z.newId)
        id.SetAsInteger(m_z.newId());
    e.FieldByName(S("Typ")).SetAsInteger(typ);
    e.FieldByName(S("Funktion")).SetAsInteger(funktion);
    e.FieldByName(S("SubTyp")).SetAsInteger(subTyp);
    e.FieldByName(S("Bezeichnung")).SetAsString(bezeichnung);
    // Applied after the fixed columns, so an entry here would override Typ, Funktion, SubTyp or
    // the name.
    for (const TWert& w : werte)
        e.FieldByName(S(w.feld)).SetValue(w.wert);
    if (m_baujahr > 0)
        e.FieldByName(S("Baujahr")).SetAsInteger(m_baujahr);
    // The ID is read while the appended row is still the current one, before Post.
    const int result = id.AsInteger();
    e.Post();
    return result;
}

// Adds values to a row already written. An ID that is not found is silently ignored, and the
// cursor stays on the row after a hit.
void TAnlagenSchreiber::Setze(int id, std::initializer_list<TWert> werte)
{
    TMemTable& e = *m_z.energie;
    if (!e.Locate(S("ID"), id))
        return;
    e.Edit();
    for (const TWert& w : werte)
        e.FieldByName(S(w.feld)).SetValue(w.wert);
    e.Post();
}

bool TAnlagenSchreiber::Vorhanden(int id) const
{
    return id > 0 && m_z.energie->Lookup(S("ID"), {id}) != NoRow;
}

// Blank input counts as no name, but a real name is returned untrimmed.
QString TAnlagenSchreiber::Name(const QString& edit, const QString& standard) const
{
    return edit.trimmed().isEmpty() ? standard : edit;
}

// Leaves out zones below FirstRealZoneID. Sorting makes the order of the written rows independent
// of the order in the zone table.
QVector<int> TAnlagenSchreiber::RealeZonen() const
{
    QVector<int> ids;
    if (!m_z.zonen || !m_z.zonen->HasStore())
        return ids;
    for (const TRowRef& row : m_z.zonen->Rows(rsAllRows)) {
        const int id = Int(row, "ID");
        if (id >= FirstRealZoneID)
            ids << id;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Uses the zone table without checking that it exists, so call it with IDs from RealeZonen, which
// is empty without a table. An unknown zone yields 0.
int TAnlagenSchreiber::ZonenWert(int zone, const char* feld) const
{
    for (const TRowRef& row : m_z.zonen->Rows(rsAllRows))
        if (Int(row, "ID") == zone)
            return Int(row, feld);
    return 0;
}

// Checks the table itself, because its IDs also come straight from the wizard's answers.
QString TAnlagenSchreiber::ZonenName(int zone) const
{
    if (m_z.zonen && m_z.zonen->HasStore())
        for (const TRowRef& row : m_z.zonen->Rows(rsAllRows))
            if (Int(row, "ID") == zone)
                return row.AsString(row.FieldIndex(S("Bezeichnung")));
    return {};
}

QVector<int> TAnlagenSchreiber::BeheizteZonen() const
{
    QVector<int> result;
    for (const int id : RealeZonen()) {
        const int system = ZonenWert(id, "StaticSystem");
        if (system == 1 || system == 3)
            result << id;
    }
    return result;
}

// Each ID has a semicolon on both sides: zones 3 and 5 give ";3;5;". An empty selection gives ";",
// which is not a null string and is therefore still written by Verteilungen.
QString TAnlagenSchreiber::ZonenListe(const QVector<int>& zonen)
{
    QString text = S(";");
    for (const int id : zonen)
        text += QString::number(id) + S(";");
    return text;
}

bool TAnlagenSchreiber::DeleteType(int typ)
{
    if (AskYesNo(AssiLoeschFrage(typ), S("Warnung")) != mrYes)
        return false;
    TMemTable& e = *m_z.energie;
    // The rows go as one; the single-row rules (companions, circuit components) have nothing
    // left to do when the whole type goes.
    TDetachedEvents quiet(e, false);
    // Deleting changes the row positions, so the search starts afresh after each deletion until no
    // row of the type is left.
    while (e.Locate(S("Typ"), typ))
        e.Delete();
    return true;
}

void TAnlagenSchreiber::Schreibe(const TAnlagenAntworten& a)
{
    // The reference plant replaces the whole table, so the question about a single type does not
    // apply to it.
    if (a.modus == amReferenz) {
        Referenztechnik(a);
        return;
    }
    TMemTable& e = *m_z.energie;
    // The filter has to go first, or Locate and the name check could miss rows that are hidden by
    // it.
    e.SetFiltered(false);
    const int typ = AssiTyp(a.modus);
    // The question appears only if there is something to delete. Answering no does not stop the
    // run: the old rows stay and the new ones are added beside them.
    if (a.loeschen && typ > 0 && !AnlagenLeer(e).Leer(typ))
        DeleteType(typ);
    switch (a.modus) {
    case amHeizung: Heizung(a); break;
    case amTW: Trinkwarmwasser(a); break;
    case amRLT: Lueftung(a); break;
    case amKuehlung: Kuehlung(a); break;
    case amPV: PV(a); break;
    default: break;
    }
}

// Writes one row per name with SubTyp counting from 1. The first takes zonenListeV and the rest
// zonenListe, so three names give SubTyp 1 with the first list and 2 and 3 with the second.
void TAnlagenSchreiber::Verteilungen(int typ, int kreis, const QStringList& namen, const QString& zonenListeV,
                                     const QString& zonenListe)
{
    for (int i = 0; i < namen.size(); ++i) {
        const QString& liste = i == 0 ? zonenListeV : zonenListe;
        const int id = Zeile(namen[i], typ, 4, i + 1, {{"SBNr", kreis}});
        // Null means "write no list", which circuits without zones of their own use by passing
        // QString().
        if (!liste.isNull())
            Setze(id, {{"ZoneList", liste}});
    }
}

// The unit is written before the circuit because its ID t goes into the generator rows and, at the
// end, into the circuit. Without a unit t stays 0 and the circuit is left unlinked.
void TAnlagenSchreiber::Heizung(const TAnlagenAntworten& a)
{
    const int zone = Zone(a);
    int t = 0;
    if (a.einheit) {
        t = Zeile(Name(a.einheitName, S("H - Erzeugungseinheit")), 3, 2, 1, {});
        const QString erzeuger = S("H - Erzeuger");
        switch (a.hErzeuger) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // Choices 2 and 3 share SubTyp 3 and are told apart by I1. With hErzeuger 3 and
            // energietraeger 0 the row gets SubTyp 3, Energie 1 and I1 1.
            static const int subTypen[] = {1, 2, 3, 3};
            const int id = Zeile(erzeuger, 3, 6, subTypen[a.hErzeuger],
                                 {{"SBNr", t}, {"Energie", a.energietraeger + 1}, {"Zone", zone}});
            if (a.hErzeuger >= 2)
                Setze(id, {{"I1", a.hErzeuger == 3 ? 1 : 0}});
            break;
        }
        case 4: Zeile(erzeuger, 3, 6, 4, {{"SBNr", t}, {"Energie", 12}, {"Zone", zone}, {"B1", true}}); break;
        case 5: Zeile(erzeuger, 3, 6, 11, {{"Energie", 8}, {"SBNr", t}, {"Zone", zone}}); break;
        case 6: Zeile(erzeuger, 3, 6, 6, {{"SBNr", t}, {"Zone", zone}}); break;
        case 7: {
            // The three heat pump kinds map to SubTyp 8, 9 and 10. The clamp keeps an unset or too
            // large index within that range.
            const int id = Zeile(erzeuger, 3, 6, 8 + std::clamp(a.wpArt, 0, 2), {{"SBNr", t}, {"Zone", zone}});
            // A hybrid marks the heat pump row and adds a second generator to the same unit.
            if (a.hybrid) {
                Setze(id, {{"I1", 4}});
                Zeile(S("H - Erzeuger 2"), 3, 6, 3, {{"SBNr", t}, {"Energie", 2}, {"W8", 10}, {"Zone", zone}});
            }
            break;
        }
        default: break;
        }
        // Repeats the rule from AssiFreigaben, since the tick may survive a later change of
        // generator.
        if (a.puffer && a.hErzeuger != 6)
            Zeile(S("H - Speicher"), 3, 5, 1, {{"SBNr", t}, {"Zone", zone}});
        if (a.solarHeizung)
            Zeile(S("H - Solaranlage"), 3, 6, 5, {{"SBNr", t}, {"Zone", zone}, {"UID", a.IDSolarTW}});
    }
    if (!a.kreis)
        return;
    const QString rlt = m_z.wohngebaeude ? S("WLA") : S("RLT");
    const QStringList vsa{S("H - Verteilung V"), S("H - Verteilung S"), S("H - Verteilung A")};
    int c = 0;
    switch (a.hKreis) {
    case 0:
    case 1: {
        // I1 is 0 just for a one-pipe circuit of kind 0; an old einrohr tick has no effect on kind
        // 1.
        c = Zeile(Name(a.kreisName, S("H - Kreis")), 3, 1, 1, {{"I1", a.hKreis == 0 && a.einrohr ? 0 : 1}});
        for (const int z : a.hZonen) {
            const QString name = S("H - Übergabe ") + ZonenName(z);
            if (a.hKreis == 1)
                Zeile(name, 3, 3, 3, {{"Zone", z}, {"SBNr", c}});
            else if (a.hFlaechen == 0)
                Zeile(name, 3, 3, 1, {{"Zone", z}, {"SBNr", c}, {"I1", 3}, {"I2", 1}});
            else
                Zeile(name, 3, 3, 2, {{"Zone", z}, {"SBNr", c}, {"I1", 4}, {"I3", 1}});
        }
        if (a.hKreis == 0) {
            // In a dwelling the first distribution lies in the unit's zone, or in zone 2 if none
            // is set, giving ";2;". Other buildings use the chosen zones for all three
            // distributions.
            const QString v = m_z.wohngebaeude ? ZonenListe({zone > 0 ? zone : 2}) : ZonenListe(a.hZonen);
            const QString sa = m_z.wohngebaeude ? ZonenListe(BeheizteZonen()) : ZonenListe(a.hZonen);
            Verteilungen(3, c, vsa, v, sa);
            Zeile(S("H - Heizkreispumpe"), 3, 4, 4, {{"SBNr", c}, {"I1", 1}, {"I2", 1}, {"B2", true}});
        }
        break;
    }
    case 2:
        c = Zeile(Name(a.kreisName, S("H - Kreis ") + rlt), 3, 1, 2, {});
        Zeile(S("H - Übergabe ") + rlt, 3, 3, 8, {{"SBNr", c}, {"UID", a.IDHKreisRLT}});
        Verteilungen(3, c, vsa, QString(), QString());
        Zeile(S("H - Heizkreispumpe"), 3, 4, 4, {{"SBNr", c}, {"I1", 1}, {"I2", 1}, {"B2", true}});
        break;
    case 3:
        // Written with plain, so this name is neither numbered nor does it cause an existing row
        // to be renamed.
        c = Zeile(Name(a.kreisName, S("Heizkreis für Absorptionskältemaschine")), 3, 1, 3, {}, true);
        Zeile(S("H - Übergabe"), 3, 3, 9, {{"SBNr", c}, {"UID", a.IDKKreisRLT}});
        Verteilungen(3, c, vsa, QString(), QString());
        Zeile(S("H - Heizkreispumpe"), 3, 4, 4, {{"SBNr", c}, {"I1", 1}, {"I2", 1}, {"B2", true}});
        break;
    default: return;
    }
    // Links the circuit to the unit only when both were written in this run.
    if (t > 0)
        Setze(c, {{"EEH1ID", t}, {"EEH1D", 100}});
}

// Follows the same order as Heizung: unit, its parts, circuit, link, then transfers and
// distribution.
void TAnlagenSchreiber::Trinkwarmwasser(const TAnlagenAntworten& a)
{
    const int zone = Zone(a);
    int t = 0;
    if (a.einheit) {
        t = Zeile(Name(a.einheitName, S("TW - Erzeugungseinheit")), 1, 2, 1, {});
        const QString speicher = S("TW - Speicher"), heizung = S("TW - Erzeuger (Heizung)"),
                      erzeuger = S("TW - Erzeuger");
        switch (a.twErzeuger) {
        case 0:
            Zeile(speicher, 1, 5, 1, {{"SBNr", t}, {"Zone", zone}});
            Zeile(heizung, 1, 6, 1, {{"SBNr", t}, {"UID", a.IDErzeugerTW}});
            break;
        case 1:
            Zeile(speicher, 1, 5, 2, {{"SBNr", t}, {"Zone", zone}});
            Zeile(heizung, 1, 6, 1, {{"SBNr", t}, {"UID", a.IDErzeugerTW}});
            Zeile(S("TW - Solaranlage"), 1, 6, 4, {{"SBNr", t}});
            break;
        case 2:
            Zeile(speicher, 1, 5, 4, {{"SBNr", t}, {"Zone", zone}});
            Zeile(erzeuger, 1, 6, 3, {{"SBNr", t}, {"Zone", zone}});
            break;
        case 3:
            Zeile(speicher, 1, 5, 3, {{"SBNr", t}, {"Zone", zone}});
            Zeile(erzeuger, 1, 6, 2, {{"SBNr", t}, {"Zone", zone}});
            break;
        case 4: Zeile(erzeuger, 1, 6, 2, {{"SBNr", t}, {"Zone", zone}}); break;
        case 5:
            Zeile(speicher, 1, 5, 1, {{"SBNr", t}, {"Zone", zone}});
            // The link runs both ways: the existing heating generator gets this unit as UID, and
            // the new row points back to that generator. If the generator no longer exists,
            // neither is written.
            if (Vorhanden(a.IDErzeugerTW)) {
                Setze(a.IDErzeugerTW, {{"UID", t}});
                Zeile(heizung, 1, 6, 19, {{"SBNr", t}, {"UID", a.IDErzeugerTW}});
            }
            break;
        default: break;
        }
    }
    if (!a.kreis)
        return;
    const bool zentral = a.twKreis == 0;
    // Circulation belongs to central circuits, so an old tick on a decentral one is ignored.
    const bool zirkulation = zentral && a.zirkulation;
    // A central circuit stores 0 in I1 with circulation and 1 without. A decentral one gets SubTyp
    // 2 and I1 3 for kind 1, otherwise 1.
    const int c = zentral ? Zeile(Name(a.kreisName, S("TW - Kreis")), 1, 1, 1, {{"I1", zirkulation ? 0 : 1}})
                          : Zeile(Name(a.kreisName, S("TW - Kreis")), 1, 1, 2, {{"I1", a.twKreis == 1 ? 3 : 1}});
    if (t > 0)
        Setze(c, {{"EEH1ID", t}, {"EEH1D", 100}});
    for (const int z : a.twZonen)
        Zeile(S("TW - Übergabe ") + ZonenName(z), 1, 3, 1, {{"Zone", z}, {"SBNr", c}});
    if (zentral) {
        const QString v = m_z.wohngebaeude ? ZonenListe({zone > 0 ? zone : 2}) : ZonenListe(a.twZonen);
        const QString s = m_z.wohngebaeude ? ZonenListe(BeheizteZonen()) : ZonenListe(a.twZonen);
        Verteilungen(1, c, {S("TW - Verteilung V"), S("TW - Verteilung S"), S("TW - Verteilung SL")}, v, s);
    }
    // Three outcomes: central with circulation gets a pump, decentral gets branch pipes, and
    // central without circulation gets neither.
    if (zirkulation)
        Zeile(S("TW - Zirkulationsspumpe"), 1, 4, 4, {{"SBNr", c}, {"I1", 1}, {"I2", 1}, {"B2", true}});
    else if (!zentral)
        Zeile(S("TW - Stichleitungen"), 1, 4, 3, {{"SBNr", c}});
}

void TAnlagenSchreiber::Lueftung(const TAnlagenAntworten& a)
{
    const int zone = Zone(a);
    const bool wg = m_z.wohngebaeude;
    const QString n = wg ? S("WLA") : S("RLT");
    int t = 0;
    if (a.einheit) {
        // Other buildings use SubTyp 2. In a dwelling the current zone row decides:
        // VentilationType 0 gives 3, 3 gives 4, and the rest give 1. Without a usable zone row the
        // value counts as 0. The result depends on the zone table's cursor.
        int subTyp = 2;
        if (wg) {
            const int art = m_z.zonen && m_z.zonen->Active() && !m_z.zonen->IsEmpty()
                                ? m_z.zonen->FieldByName(S("VentilationType")).AsInteger()
                                : 0;
            subTyp = art == 0 ? 3 : art == 3 ? 4 : 1;
        }
        t = Zeile(Name(a.einheitName, n + S(" - Erzeugungseinheit")), 2, 2, subTyp, {});
        // Heat recovery, humidification and the cooling coil are not offered for dwellings.
        if (!wg) {
            if (a.wrg)
                Zeile(n + S(" - Erzeuger"), 2, 6, 1, {{"SBNr", t}, {"Zone", zone}});
            if (a.befeuchtung && a.befeuchtungArt == 0)
                Zeile(n + S(" - Erzeuger"), 2, 6, 2,
                      {{"SBNr", t}, {"I1", a.DampfArt}, {"Energie", 6}, {"Zone", zone}});
            else if (a.befeuchtung)
                Zeile(n + S(" - Erzeuger"), 2, 6, 3, {{"SBNr", t}, {"Zone", zone}});
        }
        // The coil's row belongs to an existing heating circuit, hence Typ 3 and that circuit's ID
        // in SBNr, while UID names the new ventilation unit. It therefore needs t and sits inside
        // the unit block. The cooling coil below works alike with Typ 4.
        if (a.heizregister && Gewaehlt(a.IDHKreisRLT))
            Zeile(S("H - Übergabe ") + n, 3, 3, 8, {{"SBNr", a.IDHKreisRLT}, {"UID", t}});
        if (!wg && a.kuehlregister && Gewaehlt(a.IDKKreisRLT))
            Zeile(S("K - Übergabe ") + n, 4, 3, 1, {{"SBNr", a.IDKKreisRLT}, {"UID", t}});
    }
    if (!a.kreis)
        return;
    const int c = Zeile(Name(a.kreisName, n + S(" - Kreis")), 2, 1, 1, {});
    if (t > 0)
        Setze(c, {{"EEH1ID", t}, {"EEH1D", 100}});
    // The transfer rows differ by building: SubTyp 2 in dwellings, 1 elsewhere.
    for (const int z : a.rltZonen)
        Zeile(n + S(" - Übergabe ") + ZonenName(z), 2, 3, wg ? 2 : 1, {{"Zone", z}, {"SBNr", c}});
}

void TAnlagenSchreiber::Kuehlung(const TAnlagenAntworten& a)
{
    const int zone = Zone(a);
    int t = 0;
    if (a.einheit) {
        t = Zeile(Name(a.einheitName, S("K - Erzeugungseinheit")), 4, 2, 1, {});
        const QString erzeuger = S("K - Erzeuger"), pumpe = S("K - Pumpe");
        // Choice 0 is a compression machine. The other branch is an absorption chiller, which also
        // needs heat and so gets a transfer row in a heating circuit, provided a real one was
        // selected.
        if (a.kErzeuger == 0) {
            // The systems transfer reads 1 water-cooled, 2 air-cooled, 3 room air conditioner.
            const int subTyp = 1 + std::clamp(a.kKompression, 0, 2);
            Zeile(erzeuger, 4, 6, subTyp, {{"SBNr", t}, {"Zone", zone}});
            // A room air conditioner evaporates directly: its unit is a direct-evaporation system,
            // which the transfer demands of such a generator.
            if (subTyp == 3)
                Setze(t, {{"I1", 1}});
            // Only the water-cooled machine among the compression types gets this pump; the pump
            // with SubTyp 5 below is written for each cooling unit.
            if (subTyp == 1)
                Zeile(pumpe, 4, 4, 6, {{"SBNr", t}, {"Zone", zone}});
        } else {
            Zeile(erzeuger, 4, 6, 4, {{"SBNr", t}, {"Zone", zone}});
            Zeile(pumpe, 4, 4, 6, {{"SBNr", t}, {"Zone", zone}});
            if (Gewaehlt(a.IDHKreisRLT))
                Zeile(S("H - Übergabe Absorptionskälte"), 3, 3, 9, {{"SBNr", a.IDHKreisRLT}, {"UID", t}});
        }
        Zeile(pumpe, 4, 4, 5, {{"SBNr", t}, {"Zone", zone}});
    }
    if (!a.kreis)
        return;
    const bool register_ = a.kKreis == 0;
    const int c = Zeile(Name(a.kreisName, S("K - Kreis")), 4, 1, register_ ? 2 : 1, {});
    if (t > 0)
        Setze(c, {{"EEH1ID", t}, {"EEH1D", 100}});
    // A circuit for ventilation units has a single transfer row that points to the unit through
    // UID, so it returns before the rows per zone are written.
    if (register_) {
        Zeile(S("K - Verteilung"), 4, 4, 1, {{"SBNr", c}, {"ZoneList", ZonenListe(a.kZonen)}});
        Zeile(S("K - Pumpe"), 4, 4, 3, {{"SBNr", c}});
        Zeile(S("K - Übergabe"), 4, 3, 1, {{"SBNr", c}, {"UID", a.IDKKreisRLT}});
        return;
    }
    const bool indirekt = a.kUebergabe == 1;
    if (indirekt) {
        Zeile(S("K - Verteilung"), 4, 4, 2, {{"SBNr", c}, {"ZoneList", ZonenListe(a.kZonen)}});
        Zeile(S("K - Pumpe"), 4, 4, 4, {{"SBNr", c}});
    }
    // Indirect transfer stores its choice as it is, while the direct choice is shifted by one, so
    // index 0 is written as 1. The names are used unnumbered.
    for (const int z : a.kZonen)
        Zeile(S("Übergabe ") + ZonenName(z), 4, 3, indirekt ? 3 : 2,
              {{"Zone", z}, {"SBNr", c}, {"I1", indirekt ? a.kIndirekt : a.kDirekt + 1}}, true);
}

void TAnlagenSchreiber::PV(const TAnlagenAntworten& a)
{
    int unit = 0;
    // Looks for an existing unit first, so a further PV system joins it instead of creating
    // another. The search ends before rows are appended.
    for (const TRowRef& row : m_z.energie->Rows(rsAllRows))
        if (Int(row, "Typ") == 5 && Int(row, "Funktion") == 2 && Int(row, "SubTyp") == 1) {
            unit = Int(row, "ID");
            break;
        }
    if (unit == 0)
        unit = Zeile(S("Reg - Erzeugungseinheit"), 5, 2, 1, {});
    Zeile(S("Reg - PV"), 5, 6, 1,
          {{"SBNr", unit}, {"I1", 1}, {"I2", 1}, {"I3", a.pvModule}, {"I4", a.pvAusrichtung}, {"I5", a.pvNeigung},
           {"W1", a.pvFlaeche}});
    if (a.pvSpeicher)
        Zeile(S("Reg - Stromspeicher"), 5, 5, 1, {{"SBNr", unit}, {"W1", a.pvKapazitaet}});
}

// Deletes the rows of all types without asking and builds a fixed plant from the zones. Heating
// comes first because the hot water generator refers to the heating generator's ID hg.
void TAnlagenSchreiber::Referenztechnik(const TAnlagenAntworten& a)
{
    TMemTable& e = *m_z.energie;
    e.SetFiltered(false);
    {
        // The inner block ends the detaching before the first new row is written.
        TDetachedEvents quiet(e, false);
        e.First();
        while (!e.IsEmpty())
            e.Delete();
    }
    // From here on Zeile stamps this construction year on each row it writes with this writer.
    m_baujahr = 2027;
    const bool wg = m_z.wohngebaeude;
    const QVector<int> beheizt = BeheizteZonen();
    const QString beheizteListe = ZonenListe(beheizt);
    int g = 2;
    // A dwelling with at most two units puts the generator in its heated zone with the lowest ID.
    // With three units, or without a heated zone, g stays 2.
    if (wg && !beheizt.isEmpty() && m_z.anzWE <= 2)
        g = beheizt.first();

    const int hu = Zeile(S("H - Erzeugungseinheit"), 3, 2, 1, {{"W1", 55}, {"W2", 45}});
    const int hg = Zeile(S("H - Erzeuger"), 3, 6, 3,
                         {{"SBNr", hu}, {"Zone", g}, {"I1", 1}, {"I2", 0}, {"B2", true}, {"Energie", 1}});
    const int hk = Zeile(S("H - Kreis"), 3, 1, 1, {{"EEH1ID", hu}, {"EEH1D", 100}, {"I1", 1}, {"W1", 55}, {"W2", 45}});
    for (const int z : beheizt)
        Zeile(S("H - Übergabe ") + ZonenName(z), 3, 3, 1,
              {{"Zone", z}, {"SBNr", hk}, {"I1", 3}, {"I2", wg ? 1 : 3}});
    // Here the dwelling's first distribution covers the heated zones and other buildings use the
    // unit's zone, the reverse of the choice in Heizung.
    const QString v = wg ? beheizteListe : ZonenListe({a.EEHZone > 0 ? a.EEHZone : 2});
    Verteilungen(3, hk, {S("H - Verteilung V"), S("H - Verteilung S"), S("H - Verteilung A")}, v, beheizteListe);
    Zeile(S("H - Heizkreispumpe"), 3, 4, 4,
          {{"SBNr", hk}, {"I1", 1}, {"I2", 1}, {"B1", true}, {"B2", true}, {"B4", false}});

    const int tu = Zeile(S("TW - Erzeugungseinheit"), 1, 2, 1, {});
    Zeile(S("TW - Speicher"), 1, 5, 2, {{"SBNr", tu}, {"Zone", g}});
    Zeile(S("TW - Erzeuger"), 1, 6, 1, {{"SBNr", tu}, {"UID", hg}});
    Zeile(S("TW - Solaranlage"), 1, 6, 4, {{"SBNr", tu}, {"I1", 30}, {"I2", -20}});
    const int tk = Zeile(S("TW - Kreis"), 1, 1, 1, {{"EEH1ID", tu}, {"EEH1D", 100}, {"I1", 0}});
    // Collects the zone IDs that already have a hot water transfer, so that zones sharing a supply
    // do not get a second one.
    QVector<int> gedeckt;
    for (const int z : RealeZonen()) {
        bool warmwasser = false;
        if (wg) {
            warmwasser = beheizt.contains(z);
        } else {
            for (const TRowRef& r : m_z.zonen->Rows(rsAllRows))
                if (Int(r, "ID") == z) {
                    // Outside dwellings a zone needs hot water if its profile is not the one
                    // without demand, or if UseDHWProfile is set.
                    warmwasser = r.AsString(r.FieldIndex(S("DHWProfile"))) != S("dhw00_NoDemand") ||
                                 r.AsBoolean(r.FieldIndex(S("UseDHWProfile")));
                    break;
                }
        }
        const int covered = ZonenWert(z, "DHWIsCoveredID");
        if (!warmwasser || gedeckt.contains(covered))
            continue;
        // If two zones of an office both name zone A in DHWIsCoveredID, the first writes a row for
        // A and the second is skipped. In a dwelling the row carries the zone's own ID.
        const int key = wg ? z : covered;
        gedeckt << key;
        Zeile(S("TW - Übergabe ") + ZonenName(z), 1, 3, 1, {{"SBNr", tk}, {"Zone", key}});
    }
    Zeile(S("TW - Verteilung V"), 1, 4, 1, {{"SBNr", tk}, {"ZoneList", wg ? beheizteListe : S(";2;")}});
    Zeile(S("TW - Verteilung S"), 1, 4, 2, {{"SBNr", tk}, {"ZoneList", beheizteListe}});
    Zeile(S("TW - Verteilung SL"), 1, 4, 3, {{"SBNr", tk}, {"ZoneList", beheizteListe}, {"B1", true}});
    Zeile(S("TW - Zirkulationsspumpe"), 1, 4, 4, {{"SBNr", tk}, {"I1", 1}, {"I2", 1}, {"B1", !wg}, {"B2", true}});

    // The remaining rows set up ventilation, which the reference plant has only in dwellings.
    if (!wg)
        return;
    const int wu = Zeile(S("WLA - Erzeugungseinheit"), 2, 2, 1, {{"I1", 0}, {"I2", 1}, {"B3", true}, {"B4", true}});
    const int wk = Zeile(S("WLA - Kreis"), 2, 1, 1, {{"EEH1ID", wu}, {"EEH1D", 100}});
    for (const int z : RealeZonen())
        if (ZonenWert(z, "VentilationType") < 4)
            Zeile(S("WLA - Übergabe ") + ZonenName(z), 2, 3, 2, {{"Zone", z}, {"SBNr", wk}});
}

// --- Preparation and completion ----------------------------------------------------------------

TAnlagenAssistentLauf::TAnlagenAssistentLauf(TProjektDokument& doc, std::function<void()> rebuildTrees)
    : m_doc(doc), m_rebuild(std::move(rebuildTrees))
{
    TPrjTables2& set = *doc.PrjTabellen[std::size_t(doc.AktiveVariante)];
    // A pending edit is posted under its rules before they are detached.
    doc.PostAllTables();
    // Paired with EnableTableControls in the destructor, so the object must live exactly as long
    // as the run.
    doc.DisableTableControls();
    TDataSetEvents& events = set.EnergieTabelle.Events;
    // The handlers are parked in members so that the writer's many posts run without them; the
    // destructor puts them back.
    m_beforePost = std::exchange(events.BeforePost, nullptr);
    m_afterPost = std::exchange(events.AfterPost, nullptr);
    // A snapshot from before writing. It is not updated when rows are added or deleted during the
    // run.
    m_leer = AnlagenLeer(set.EnergieTabelle);
}

// The target holds plain pointers into the active variant, so it must not be used after that
// variant or the document is gone.
TAssiZiel TAnlagenAssistentLauf::Ziel() const
{
    TPrjTables2& set = *m_doc.PrjTabellen[std::size_t(m_doc.AktiveVariante)];
    TAssiZiel ziel;
    ziel.energie = &set.EnergieTabelle;
    ziel.zonen = &set.ZonenTabelle;
    ziel.wohngebaeude = m_doc.PrjMode == prjWG;
    if (m_doc.PTabellen) {
        const TField* anz = m_doc.PTabellen->ProjektTabelle.FindField(S("AnzWE"));
        // A project table without rows or without the field counts as one dwelling unit.
        ziel.anzWE = anz && !m_doc.PTabellen->ProjektTabelle.IsEmpty() ? anz->AsInteger() : 1;
    }
    TProjektDokument* doc = &m_doc;
    // Captures the document instead of this object, so the function does not depend on the
    // lifetime of the run.
    ziel.newId = [doc] { return doc->GetNewID(); };
    return ziel;
}

TAnlagenAssistentLauf::~TAnlagenAssistentLauf()
{
    // Looks the variant up again, so AktiveVariante must not change during a run, or the handlers
    // would go back to another table.
    TPrjTables2* set = m_doc.PrjTabellen[std::size_t(m_doc.AktiveVariante)].get();
    try {
        if (set) {
            // An edit left open by an aborted write is discarded while the handlers are still
            // detached.
            if (set->EnergieTabelle.State() != dsBrowse)
                set->EnergieTabelle.Cancel();
            set->EnergieTabelle.SetFiltered(false);
        }
    } catch (...) {
        // The filter is off or the table closed; nothing to give back.
    }
    m_doc.EnableTableControls();
    if (set) {
        // Restored before the trees are rebuilt and the calculation starts, so both already work
        // with the normal rules.
        set->EnergieTabelle.Events.BeforePost = std::move(m_beforePost);
        set->EnergieTabelle.Events.AfterPost = std::move(m_afterPost);
        try {
            if (set->EnergieLookup.Active())
                set->EnergieLookup.First();
        } catch (...) {
        }
    }
    // A cancelled run ends here: the table is released, but the project is not marked as modified
    // by this object.
    if (m_ergebnis != AssiFertig)
        return;
    m_doc.SetModified(true);
    // An exception leaving a destructor would end the program, so errors are shown here and an
    // abort is passed over silently.
    try {
        if (m_rebuild)
            m_rebuild();
        m_doc.CalcProjekt_Navigator(m_doc.AktiveVariante, calcEnergieChange, false, calcLCAEnergy);
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    } catch (const EAbort&) {
    }
}
