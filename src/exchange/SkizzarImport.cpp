#include "exchange/SkizzarImport.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/xml/SafeXmlReader.h"
#include "zones/cad/RoomText.h"

#include <QHash>

#include <cmath>
#include <memory>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Rows of one table found by their GUID, letter case ignored; kept up to date as rows come.
class TGuidIndex {
public:
    explicit TGuidIndex(TMemTable& table) : m_table(table)
    {
        const int guid = table.FieldIndex(S("GUID"));
        const int id = table.FieldIndex(S("ID"));
        for (const TRowRef& r : table.Rows(rsAllRows)) {
            const QString key = r.AsString(guid).toLower();
            if (!key.isEmpty() && !m_rows.contains(key))
                m_rows.insert(key, {r.Id(), int(r.AsInteger(id))});
        }
    }
    bool Contains(const QString& guid) const { return !guid.isEmpty() && m_rows.contains(guid.toLower()); }
    int IdOf(const QString& guid) const { return guid.isEmpty() ? 0 : m_rows.value(guid.toLower()).id; }
    // Puts the cursor on the row; false when there is none.
    bool Goto(const QString& guid)
    {
        const auto it = m_rows.constFind(guid.toLower());
        return !guid.isEmpty() && it != m_rows.constEnd() && m_table.GotoBookmark(it->row);
    }
    // After the post of the current row.
    void Add(const QString& guid, int id)
    {
        if (!guid.isEmpty())
            m_rows.insert(guid.toLower(), {m_table.CurrentRowId(), id});
    }
    void Remove(const QString& guid) { m_rows.remove(guid.toLower()); }

private:
    struct TEntry {
        TRowId row = NoRow;
        int id = 0;
    };
    TMemTable& m_table;
    QHash<QString, TEntry> m_rows;
};

struct TURef {
    double uvalue = 0;
    QString description, uid;
    bool used = false;
    int id = 0;  // opaque construction
    int fid = 0; // window construction
};

QString Orient(const TSkElement& e) { return e.A("Orientation").trimmed().toUpper(); }
QString Lower(const TSkElement& e, const char* name) { return e.A(name).toLower(); }

bool IsUnheatedSpace(const QString& opposite)
{
    return opposite == S("unbeheizt") || opposite == S("dachraum gedämmt") || opposite == S("dachraum ungedämmt");
}

bool IsOuterOpposite(const QString& opposite)
{
    return opposite == S("aussenluft") || opposite == S("erdreich") || IsUnheatedSpace(opposite);
}

struct TTypName {
    QString name;
    int code = 1;
};

TTypName TypeOf(const QString& type, const QString& opposite)
{
    int column = -1;
    if (opposite == S("aussenluft"))
        column = 0;
    else if (opposite == S("erdreich"))
        column = 1;
    else if (IsUnheatedSpace(opposite))
        column = 2;
    else if (opposite == S("raum") || opposite == S("nachbargebaeude"))
        column = 3;
    struct TZeile {
        const char* type;
        TTypName cells[4];
    };
    static const TZeile table[] = {
        {"wall", {{S("Außenwand"), 1}, {S("Außenwand im Erdreich"), 3}, {S("Innenwand"), 6}, {S("Innenwand"), 6}}},
        {"floor", {{S("Decke gg. Außenluft"), 11}, {S("Bodenplatte"), 19}, {S("Kellerdecke"), 15}, {S("Innendecke"), 23}}},
        {"roof", {{S("Dachfläche"), 4}, {S("Dachfläche"), 4}, {S("Decke gg. Dachraum"), 16}, {S("Innendecke"), 23}}},
        {"ceiling", {{S("Decke gg. Außenluft"), 12}, {S("Decke"), 12}, {S("Decke gg. Dachraum"), 16}, {S("Innendecke"), 23}}},
    };
    if (column >= 0)
        for (const TZeile& z : table)
            if (type == QLatin1String(z.type))
                return z.cells[column];
    return {};
}

// -1: leaves the orientation as it is.
int OrientationCode(const QString& o)
{
    static const QHash<QString, int> codes = {
        {S("H"), 0},   {S("S"), 1},   {S("SE"), 2},  {S("SSE"), 2}, {S("SW"), 3},  {S("SSW"), 3},
        {S("E"), 4},   {S("SEE"), 4}, {S("W"), 5},   {S("SWW"), 5}, {S("NW"), 6},  {S("NWW"), 6},
        {S("NE"), 7},  {S("NEE"), 7}, {S("N"), 8},   {S("NNE"), 8}, {S("NNW"), 8},
    };
    return codes.value(o, -1);
}

QString OpeningKind(const TSkElement& e)
{
    const QString type = Lower(e, "Type");
    if (type == S("door"))
        return S("Türe");
    if (type == S("roller shutter"))
        return S("Rolladen");
    if (type == S("wall"))
        return S("Wand");
    return S("Fenster");
}

int CountOf(const TSkElement& e)
{
    bool ok = false;
    const int n = e.A("Count").trimmed().toInt(&ok);
    return ok ? n : 1;
}

QString Fmt3(double v) { return QString::number(v, 'f', 3); }

// The tables need a name; a model entry without one gets the text the selection tree shows for it.
QString NameOr(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QString::fromUtf8("ohne Beschreibung") : name;
}

class TLauf {
public:
    TLauf(TProjektDokument& doc, const TSkizzarModel& model, const TMemTable* profiles)
        : m_doc(doc), m_model(model), m_profiles(profiles), m_set(*doc.PrjTabellen[0]),
          m_zonen(m_set.CalcZonenTabelle), m_flaechen(m_set.CalcFlaechenTabelle), m_fenster(m_set.CalcFensterTabelle),
          m_aufbau(m_set.CalcAufbauTabelle), m_faufbau(m_set.CalcFAufbauTabelle), m_rooms(m_set.CalcRoomTabelle),
          m_beleuchtung(m_set.CalcBeleuchtungTabelle), m_nwg(doc.PrjMode == prjNWG)
    {
    }

    ~TLauf()
    {
        try {
            StoreIdCounter();
        } catch (...) {
        }
    }

    TSkizzarZaehler Run(const TSkAuswahl& auswahl);

private:
    // Identities of the run: the first from the project counter, the rest counted on here; the
    // counter is stored once at the end (also when the import fails), not with every row.
    int NewID()
    {
        if (m_nextId == 0)
            m_nextId = m_doc.GetNewID();
        return m_nextId++;
    }
    void StoreIdCounter();
    // --- Reading and the tree ---
    void ReadLists();
    void BuildTree();
    int AddNode(int parent, TSkKnotenArt art, const QString& text);
    bool Checked(int node) const { return node >= 0 && std::size_t(node) < m_checked.size() && m_checked[std::size_t(node)]; }
    bool ZoneSkipped(const TSkZone& z) const;
    QString FloorName(const TSkBuilding& b, const QString& uid) const;
    QString FaceName(const TSkBuilding& b, const TSkFace& f, bool useRefNr) const;
    QString OpeningName(const TSkBuilding& b, const TSkOpening& o) const;
    static QString FaceKey(const TSkZone& z, const TSkFace& f, const QString& name);
    static QString OpeningKey(const TSkFace& f, const TSkOpening& o) { return f.e.A("CadElem") + o.e.A("UID"); }
    int URef(const QString& uid) const;
    const TSkZone* ZoneOf(const TSkBuilding& b, const QString& uid) const;

    // --- Import passes ---
    void ProjectValues();
    void Zones(const TSkBuilding& b, int bi);
    void RoomsAndLighting(const TSkBuilding& b, int bi);
    void Faces(const TSkBuilding& b, int bi);
    void Interior(const TSkBuilding& b, int bi);
    void AdjacentZones(const TSkBuilding& b);
    void DeleteUnused();

    void SetNumber(TMemTable& t, const char* field, const TSkElement& e, const char* attr);
    int Construction(const QString& refUvalue, int typeCode);
    int WindowConstruction(const QString& refUvalue);
    struct TElementArgs {
        const TSkElement* node = nullptr;  // the face or opening
        QString key, name;
        int typeCode = 1;
        int zoneId = 0;
        int construction = 0;
        bool opening = false;
        int faceElementId = 0;
        QString tilt;         // Neigungswinkel as written
        QString orientation;  // trimmed upper case
        int count = 1;
        int roomId = 0;
        const TSkSegmentation* segmentation = nullptr;
    };
    int WriteElementRow(const TElementArgs& a);
    void WriteAreaSheet(TMemTable& t, const TSkSegmentation& s, const QString& area, int count, bool keepLines);

    TProjektDokument& m_doc;
    const TSkizzarModel& m_model;
    const TMemTable* m_profiles;
    // The usage profile of the zone being written: the one the file names, else the one it had,
    // else the default of the project kind; the message pane says which.
    void ChooseProfile(const QString& previous);
    QString ProfileName(const QString& id) const;
    TPrjTables2& m_set;
    TMemTable &m_zonen, &m_flaechen, &m_fenster, &m_aufbau, &m_faufbau, &m_rooms, &m_beleuchtung;
    bool m_nwg;
    std::unique_ptr<TGuidIndex> m_zonenIdx, m_flaechenIdx, m_fensterIdx, m_aufbauIdx, m_faufbauIdx, m_roomIdx,
        m_beleuchtungIdx;

    TSkAngebot m_angebot;
    std::vector<bool> m_checked;
    TSkOptionen m_opt;
    QVector<TURef> m_urefs;
    QHash<QString, int> m_urefByUid;
    // Node indexes per building: zones, faces (by zone), openings (by zone and face), interior
    // entries (by U-value UID).
    struct TKnotenListe {
        QVector<int> zone;
        QVector<QVector<int>> face;
        QVector<QVector<QVector<int>>> opening;
        QHash<QString, int> interior;
    };
    QVector<TKnotenListe> m_nodes;
    // Room row IDs and lighting zones by building, filled by the room pass.
    QVector<QHash<QString, int>> m_roomIds;
    TSkizzarZaehler m_z;
    int m_nextId = 0;
};

void TLauf::StoreIdCounter()
{
    if (m_nextId == 0)
        return;
    TMemTable& projekt = m_doc.PTabellen->ProjektTabelle;
    TField& counter = projekt.FieldByName(S("IDCounter"));
    if (counter.AsInteger() < m_nextId) {
        TProjektDokument::KbmEdit(projekt);
        counter.SetAsInteger(m_nextId);
        projekt.Post();
    }
    m_nextId = 0;
}

TSkizzarZaehler TLauf::Run(const TSkAuswahl& auswahl)
{
    for (TMemTable* t : {&m_zonen, &m_flaechen, &m_fenster, &m_aufbau, &m_faufbau, &m_rooms, &m_beleuchtung})
        t->CheckBrowseMode();
    m_zonenIdx = std::make_unique<TGuidIndex>(m_zonen);
    m_flaechenIdx = std::make_unique<TGuidIndex>(m_flaechen);
    m_fensterIdx = std::make_unique<TGuidIndex>(m_fenster);
    m_aufbauIdx = std::make_unique<TGuidIndex>(m_aufbau);
    m_faufbauIdx = std::make_unique<TGuidIndex>(m_faufbau);
    m_roomIdx = std::make_unique<TGuidIndex>(m_rooms);
    m_beleuchtungIdx = std::make_unique<TGuidIndex>(m_beleuchtung);

    m_angebot.nwg = m_nwg;
    m_angebot.optionen.roomImport = m_nwg;
    m_angebot.optionen.lightingImport = m_nwg;
    {
        IProgress& progress = Progress();
        int total = m_model.uvalues.size();
        for (const TSkBuilding& b : m_model.buildings) {
            total += b.floors.size() + (m_nwg ? b.rooms.size() + b.lightingZones.size() : 0);
            for (const TSkZone& z : b.zones) {
                total += 1 + z.faces.size();
                for (const TSkFace& f : z.faces)
                    total += f.openings.size();
            }
        }
        progress.Start(S("Import"), std::max(total, 1));
        progress.SetText(S("Gebäude einlesen..."));
        struct TEnde {
            IProgress& p;
            ~TEnde() { p.Finish(); }
        } ende{progress};
        ReadLists();
        BuildTree();
        progress.SetPosition(std::max(total, 1));
    }
    m_opt = m_angebot.optionen;
    m_checked.assign(m_angebot.knoten.size(), true);
    if (!auswahl || !auswahl(m_angebot, m_checked, m_opt))
        return m_z;
    m_checked.resize(m_angebot.knoten.size(), false);
    m_z.importiert = true;
    if (!m_nwg) {
        m_opt.roomImport = false;
        m_opt.lightingImport = false;
    }
    if (m_opt.deleteFaces) {
        m_fenster.EmptyTable();
        m_flaechen.EmptyTable();
        m_flaechenIdx = std::make_unique<TGuidIndex>(m_flaechen);
        m_fensterIdx = std::make_unique<TGuidIndex>(m_fenster);
    }
    {
        const int modified = m_flaechen.FieldIndex(S("Modified"));
        QVector<TRowId> rows;
        for (const TRowRef& r : m_flaechen.Rows(rsAllRows))
            if (r.AsInteger(modified) != 0)
                rows.append(r.Id());
        for (TRowId row : rows) {
            if (!m_flaechen.GotoBookmark(row))
                continue;
            m_flaechen.Edit();
            m_flaechen.FieldByName(S("Modified")).SetAsInteger(0);
            m_flaechen.Post();
        }
    }
    ProjectValues();
    for (int bi = 0; bi < m_model.buildings.size(); ++bi) {
        Zones(m_model.buildings[bi], bi);
        if (m_nwg && (m_opt.roomImport || m_opt.lightingImport))
            RoomsAndLighting(m_model.buildings[bi], bi);
    }
    for (int bi = 0; bi < m_model.buildings.size(); ++bi) {
        Faces(m_model.buildings[bi], bi);
        if (m_opt.interiorImport)
            Interior(m_model.buildings[bi], bi);
    }
    for (const TSkBuilding& b : m_model.buildings)
        AdjacentZones(b);
    if (m_opt.deleteUnusedFaces && !m_opt.deleteFaces)
        DeleteUnused();
    StoreIdCounter();
    return m_z;
}

// --- Reading and the tree ------------------------------------------------------------------

void TLauf::ReadLists()
{
    for (const TSkUValue& u : m_model.uvalues) {
        TURef r;
        r.uvalue = u.e.Num("Uvalue");
        r.description = u.e.A("Description");
        r.uid = u.e.A("UID");
        r.id = m_aufbauIdx->IdOf(r.uid);
        r.fid = m_faufbauIdx->IdOf(r.uid);
        if (!m_urefByUid.contains(r.uid))
            m_urefByUid.insert(r.uid, m_urefs.size());
        m_urefs.append(r);
    }
    m_roomIds.resize(m_model.buildings.size());
}

int TLauf::URef(const QString& uid) const { return uid.isEmpty() ? -1 : m_urefByUid.value(uid, -1); }

const TSkZone* TLauf::ZoneOf(const TSkBuilding& b, const QString& uid) const
{
    if (uid.isEmpty())
        return nullptr;
    for (const TSkZone& z : b.zones)
        if (z.e.A("UID") == uid)
            return &z;
    return nullptr;
}

bool TLauf::ZoneSkipped(const TSkZone& z) const
{
    return (!m_nwg && z.category == S("non-residential")) || (m_nwg && z.category == S("residential"));
}

QString TLauf::FloorName(const TSkBuilding& b, const QString& uid) const
{
    for (const TSkFloor& f : b.floors)
        if (f.uid == uid)
            return f.Name();
    return QString();
}

QString TLauf::FaceName(const TSkBuilding& b, const TSkFace& f, bool useRefNr) const
{
    QString name;
    if (!f.e.A("PosNo").isEmpty())
        name = S("Pos. ") + f.e.A("PosNo") + S(" ");
    name += TypeOf(Lower(f.e, "Type"), Lower(f.e, "Opposite")).name;
    if (Lower(f.e, "Type") == S("wall"))
        name += S(" ") + Orient(f.e).replace(QLatin1Char('E'), QLatin1Char('O'));
    if (f.e.Has("Floor")) {
        const QString floor = FloorName(b, f.e.A("Floor"));
        if (!floor.isEmpty())
            name += S(" ") + floor;
    }
    if (useRefNr && !f.e.A("refNum").isEmpty())
        name += S(" (Ref.-Nr. ") + f.e.A("refNum") + S(")");
    return name;
}

QString TLauf::OpeningName(const TSkBuilding& b, const TSkOpening& o) const
{
    QString name;
    if (!o.e.A("PosNo").isEmpty())
        name = S("Pos. ") + o.e.A("PosNo") + S(" ");
    name += o.e.A("Description");
    const QString orientation = Orient(o.e);
    if (!orientation.isEmpty())
        name += S(" ") + QString(orientation).replace(QLatin1Char('E'), QLatin1Char('O'));
    if (o.e.Has("Floor")) {
        const QString floor = FloorName(b, o.e.A("Floor"));
        if (!floor.isEmpty())
            name += S(" ") + floor;
    }
    return name;
}

QString TLauf::FaceKey(const TSkZone& z, const TSkFace& f, const QString& name)
{
    const QString opposite = f.e.A("RefOppositeZone").isEmpty() ? f.e.A("Opposite") : f.e.A("RefOppositeZone");
    return f.e.A("CadElem") + z.e.A("UID") + opposite + f.e.A("Code") + name + Orient(f.e) + f.e.A("Neigungswinkel");
}

int TLauf::AddNode(int parent, TSkKnotenArt art, const QString& text)
{
    TSkKnoten k;
    k.parent = parent;
    k.art = art;
    k.bezeichnung = text;
    m_angebot.knoten.push_back(k);
    return int(m_angebot.knoten.size()) - 1;
}

void TLauf::BuildTree()
{
    m_nodes.resize(m_model.buildings.size());
    for (int bi = 0; bi < m_model.buildings.size(); ++bi) {
        const TSkBuilding& b = m_model.buildings[bi];
        TKnotenListe& nodes = m_nodes[bi];
        nodes.zone.fill(-1, b.zones.size());
        nodes.face.resize(b.zones.size());
        nodes.opening.resize(b.zones.size());
        for (int zi = 0; zi < b.zones.size(); ++zi) {
            const TSkZone& z = b.zones[zi];
            if (!z.hasFaces)
                continue;
            if (ZoneSkipped(z)) {
                const QString ending = m_nwg ? S(" ist als Wohngebäude definiert und wird daher nicht importiert. "
                                                 "(Projekt ist ein Nichtwohngebäude.)")
                                             : S(" ist als Nichtwohngebäude definiert und wird daher nicht importiert. "
                                                 "(Projekt ist ein Wohngebäude.)");
                MOut(S("Die Zone \"") + z.e.A("Description") + S("\"") + ending, moHint);
                continue;
            }
            const int zn = AddNode(-1, skZone, S("Zone: ") + z.e.A("Description"));
            nodes.zone[zi] = zn;
            m_angebot.knoten[std::size_t(zn)].nutzung = z.formOfUse;
            m_angebot.knoten[std::size_t(zn)].guid = z.e.A("UID");
            m_angebot.knoten[std::size_t(zn)].exists = m_zonenIdx->Contains(z.e.A("UID"));
            nodes.face[zi].fill(-1, z.faces.size());
            nodes.opening[zi].resize(z.faces.size());
            for (int fi = 0; fi < z.faces.size(); ++fi) {
                const TSkFace& f = z.faces[fi];
                const QString name = FaceName(b, f, m_angebot.optionen.useRefNr);
                const int fn = AddNode(zn, skBauteil, S("Bauteil: ") + name);
                nodes.face[zi][fi] = fn;
                TSkKnoten& k = m_angebot.knoten[std::size_t(fn)];
                k.typ = f.e.A("Code");
                k.guid = FaceKey(z, f, name);
                k.exists = m_flaechenIdx->Contains(k.guid);
                if (!f.e.A("RefOppositeZone").isEmpty()) {
                    const TSkZone* other = ZoneOf(b, f.e.A("RefOppositeZone"));
                    k.zone = other ? other->e.A("Description") : QString();
                    k.interior = z.heating != S("0");
                } else {
                    const QString opposite = Lower(f.e, "Opposite");
                    if (opposite == S("aussenluft"))
                        k.zone = S("Außenluft");
                    else if (opposite == S("erdreich"))
                        k.zone = S("Erdreich");
                    else if (IsUnheatedSpace(opposite))
                        k.zone = S("Unbeheizt");
                }
                if (m_nwg) {
                    for (const TSkRoom& r : b.rooms)
                        if (r.e.A("UID") == f.e.A("Room") && !f.e.A("Room").isEmpty()) {
                            k.raum = r.e.A("Description");
                            break;
                        }
                }
                const bool interior = k.interior;
                nodes.opening[zi][fi].fill(-1, f.openings.size());
                for (int oi = 0; oi < f.openings.size(); ++oi) {
                    const TSkOpening& o = f.openings[oi];
                    const int on = AddNode(fn, skOeffnung, OpeningKind(o.e) + S(": ") + OpeningName(b, o));
                    nodes.opening[zi][fi][oi] = on;
                    TSkKnoten& ok = m_angebot.knoten[std::size_t(on)];
                    ok.guid = OpeningKey(f, o);
                    ok.exists = m_fensterIdx->Contains(ok.guid);
                    ok.interior = interior;
                }
            }
        }
        // Faces between two rooms of one zone: one interior entry per U-value entry.
        for (const TSkRoom& r : b.rooms) {
            const QString refZone = r.e.A("RefZone");
            int zoneNode = -1;
            for (int zi = 0; zi < b.zones.size(); ++zi)
                if (!refZone.isEmpty() && b.zones[zi].e.A("UID") == refZone && nodes.zone[zi] >= 0) {
                    zoneNode = nodes.zone[zi];
                    break;
                }
            if (zoneNode < 0)
                continue;
            for (const TSkFace& f : r.faces) {
                if (Lower(f.e, "Opposite") != S("raum") || f.e.A("RefOppositeZone") != refZone)
                    continue;
                const int u = URef(f.e.A("RefUvalue"));
                if (u < 0 || nodes.interior.contains(m_urefs[u].uid))
                    continue;
                QString description = m_urefs[u].description.trimmed();
                if (description.isEmpty())
                    description = S("ohne Beschreibung");
                const int in = AddNode(zoneNode, skInnenbauteil, S("Innenbauteil: ") + description);
                TSkKnoten& k = m_angebot.knoten[std::size_t(in)];
                k.interior = true;
                k.typ = f.e.A("Code");
                k.guid = m_urefs[u].uid;
                k.exists = m_flaechenIdx->Contains(k.guid);
                nodes.interior.insert(m_urefs[u].uid, in);
            }
        }
    }
}

// --- Import passes ---------------------------------------------------------------------------

void TLauf::SetNumber(TMemTable& t, const char* field, const TSkElement& e, const char* attr)
{
    const std::optional<double> v = e.OptNum(attr);
    TField& f = t.FieldByName(QString::fromLatin1(field));
    if (v)
        f.SetAsFloat(*v);
    else
        f.Clear();
}

void TLauf::ProjectValues()
{
    if (m_model.buildings.isEmpty())
        return;
    TMemTable& projekt = m_doc.PTabellen->ProjektTabelle;
    if (projekt.Active() && !projekt.IsEmpty() && projekt.FieldByName(S("GUID")).AsString().isEmpty()) {
        TProjektDokument::KbmEdit(projekt);
        projekt.FieldByName(S("GUID")).SetAsString(m_model.buildings.first().uid);
        projekt.Post();
    }
    const TSkBuilding& last = m_model.buildings.last();
    TMemTable& varianten = m_doc.PTabellen->VariantenTabelle;
    if (!last.hasGeometry || !varianten.Active() || varianten.IsEmpty())
        return;
    if (!varianten.Locate(S("Nr"), 0))
        varianten.First();
    bool changed = false;
    for (const auto& [field, attr] : {std::pair{"LK", "LG"}, {"Bk", "BG"}, {"hg", "Floorheight"}, {"NG", "Floorcount"}}) {
        TField& f = varianten.FieldByName(QString::fromLatin1(field));
        if (!f.IsNull() && f.AsFloat() != 0)
            continue;
        const std::optional<double> v = last.geometry.OptNum(attr);
        if (!v)
            continue;
        TProjektDokument::KbmEdit(varianten);
        if (f.DataType() == ftFloat)
            f.SetAsFloat(*v);
        else
            f.SetAsInteger(int(std::lround(*v)));
        changed = true;
    }
    if (changed)
        varianten.Post();
}

void TLauf::Zones(const TSkBuilding& b, int bi)
{
    for (int zi = 0; zi < b.zones.size(); ++zi) {
        const TSkZone& z = b.zones[zi];
        if (!z.hasFaces || ZoneSkipped(z))
            continue;
        const QString uid = z.e.A("UID");
        const bool exists = m_zonenIdx->Contains(uid);
        if (exists && !m_opt.replace)
            continue;
        if (!Checked(m_nodes[bi].zone[zi]) && (exists || z.faces.isEmpty()))
            continue;
        if (exists) {
            m_zonenIdx->Goto(uid);
            m_zonen.Edit();
        } else {
            m_zonen.Append();
            m_zonen.FieldByName(S("ID")).SetAsInteger(NewID());
            ++m_z.zonen;
        }
        const QString previousProfile = m_zonen.FieldByName(S("UserProfile")).AsString();
        m_zonen.FieldByName(S("GUID")).SetAsString(uid);
        m_zonen.FieldByName(S("Bezeichnung")).SetAsString(NameOr(z.e.A("Description")));
        if (!(m_nwg && m_opt.roomImport)) {
            SetNumber(m_zonen, "Volumen", z.e, "Bruttovolumen");
            SetNumber(m_zonen, "LVolumen", z.e, "Luftvolumen");
            SetNumber(m_zonen, "Wohnflaeche", z.e, "Nettogrundflaeche");
            SetNumber(m_zonen, "ANGF", z.e, "Nettogrundflaeche");
        }
        const QString f = z.formOfUse.toLower();
        const QString h = z.heating;
        if (m_nwg) {
            QString number = f.mid(1);
            const int bracket = number.indexOf(QLatin1Char(']'));
            if (bracket >= 0)
                number = number.left(bracket);
            if (number.size() == 1)
                number.prepend(QLatin1Char('0'));
            if (!number.isEmpty() && m_profiles && m_profiles->HasStore()) {
                const int name = m_profiles->FieldIndex(S("strName"));
                const int object = m_profiles->FieldIndex(S("strObjectID"));
                for (const TRowRef& r : m_profiles->Rows(rsAllRows))
                    if (r.AsString(name).startsWith(number)) {
                        m_zonen.FieldByName(S("UserProfile")).SetAsString(r.AsString(object));
                        break;
                    }
            }
            if (h == S("0")) {
                m_zonen.FieldByName(S("TypeUnconditioned")).SetAsInteger(0);
                m_zonen.FieldByName(S("StaticSystem")).SetAsInteger(0);
            } else if (h == S("1")) {
                m_zonen.FieldByName(S("StaticSystem")).SetAsInteger(1);
            } else if (h == S("2")) {
                m_zonen.FieldByName(S("DIN")).SetAsBoolean(true);
                m_zonen.FieldByName(S("StaticSystem")).SetAsInteger(1);
            }
        } else {
            if (f.size() > 12 && f[12] == QLatin1Char('e'))
                m_zonen.FieldByName(S("UserProfile")).SetAsString(S("w01_ResidentialBuilding_EFH"));
            else if (f.size() > 12 && f[12] == QLatin1Char('m'))
                m_zonen.FieldByName(S("UserProfile")).SetAsString(S("w02_ResidentialBuilding_MFH"));
            if (h == S("0"))
                m_zonen.FieldByName(S("TypeUnconditioned")).SetAsInteger(0);
            else if (h == S("1") || h == S("2"))
                m_zonen.FieldByName(S("StaticSystem")).SetAsInteger(1);
        }
        ChooseProfile(previousProfile);
        const int id = m_zonen.FieldByName(S("ID")).AsInteger();
        m_zonen.Post();
        if (!exists)
            m_zonenIdx->Add(uid, id);
    }
}

QString TLauf::ProfileName(const QString& id) const
{
    if (id == S("w01_ResidentialBuilding_EFH"))
        return S("Einfamilienhaus");
    if (id == S("w02_ResidentialBuilding_MFH"))
        return S("Mehrfamilienhaus");
    if (m_profiles && m_profiles->HasStore()) {
        const int name = m_profiles->FieldIndex(S("strName"));
        const int object = m_profiles->FieldIndex(S("strObjectID"));
        for (const TRowRef& r : m_profiles->Rows(rsAllRows))
            if (r.AsString(object) == id)
                return r.AsString(name);
    }
    return id;
}

void TLauf::ChooseProfile(const QString& previous)
{
    TField& profile = m_zonen.FieldByName(S("UserProfile"));
    const QString zone = S("Zone \"") + m_zonen.FieldByName(S("Bezeichnung")).AsString() + S("\": ");
    if (!profile.AsString().isEmpty()) {
        if (profile.AsString() != previous)
            MOut(zone + S("Das Nutzungsprofil \"%1\" der Datei wurde übernommen.").arg(ProfileName(profile.AsString())),
                 moHint);
        return;
    }
    // Without a profile the zone would stop the calculation.
    QString standard;
    if (!m_nwg) {
        const int dwellings = int(m_doc.PTabellen->ProjektTabelle.FieldByName(S("AnzWE")).AsInteger());
        standard = dwellings >= 3 ? S("w02_ResidentialBuilding_MFH") : S("w01_ResidentialBuilding_EFH");
    } else if (m_profiles && m_profiles->HasStore()) {
        const int name = m_profiles->FieldIndex(S("strName"));
        const int object = m_profiles->FieldIndex(S("strObjectID"));
        for (const TRowRef& r : m_profiles->Rows(rsAllRows))
            if (r.AsString(name).startsWith(S("01"))) {
                standard = r.AsString(object);
                break;
            }
    }
    if (standard.isEmpty()) {
        MOut(zone + S("Die Datei nennt kein bekanntes Nutzungsprofil. Bitte wählen Sie das Nutzungsprofil der Zone."),
             moWarning);
        return;
    }
    profile.SetAsString(standard);
    MOut(zone + S("Die Datei nennt kein bekanntes Nutzungsprofil, es wurde das Nutzungsprofil \"%1\" gewählt. Bitte "
                  "prüfen Sie die Nutzung der Zone.")
                    .arg(ProfileName(standard)),
         moWarning);
}

void TLauf::RoomsAndLighting(const TSkBuilding& b, int bi)
{
    struct TLicht {
        int zid = 0;
        double a = 0;
    };
    QVector<TLicht> licht(b.lightingZones.size());
    for (const TSkRoom& r : b.rooms) {
        const TSkZone* zone = ZoneOf(b, r.e.A("RefZone"));
        const int zid = zone ? m_zonenIdx->IdOf(zone->e.A("UID")) : 0;
        const double angf = r.e.OptNum("Nettogrundflaeche").value_or(0);
        const QString lid = r.e.A("LightingZone");
        for (int li = 0; li < b.lightingZones.size(); ++li) {
            if (lid.isEmpty() || b.lightingZones[li].uid != lid)
                continue;
            if (licht[li].zid < 1 || licht[li].zid == zid) {
                licht[li].a += angf;
                licht[li].zid = zid;
            } else {
                MOut(S("Import Beleuchtungsbereich ") + b.lightingZones[li].Name() +
                         S(": Es wurden Räume von verschiedenen Zonen zugeordnet!"),
                     moHint);
            }
            break;
        }
        if (!m_opt.roomImport)
            continue;
        const QString uid = r.e.A("UID");
        const bool exists = m_roomIdx->Contains(uid);
        if (exists && !m_opt.replace)
            continue;
        const double volBrut = r.e.OptNum("Bruttovolumen").value_or(0);
        const double volNet = r.e.OptNum("Luftvolumen").value_or(0);
        if (exists) {
            m_roomIdx->Goto(uid);
            m_rooms.Edit();
        } else {
            m_rooms.Append();
            m_rooms.FieldByName(S("ID")).SetAsInteger(NewID());
            ++m_z.raeume;
        }
        const int id = m_rooms.FieldByName(S("ID")).AsInteger();
        m_rooms.FieldByName(S("GUID")).SetAsString(uid);
        m_rooms.FieldByName(S("Bauteilname")).SetAsString(NameOr(r.Name()));
        m_rooms.FieldByName(S("Volumen")).SetAsFloat(volBrut);
        m_rooms.FieldByName(S("LVolumen")).SetAsFloat(volNet);
        m_rooms.FieldByName(S("ANGF")).SetAsFloat(angf);
        m_rooms.FieldByName(S("UseGeometry")).SetAsBoolean(true);
        m_rooms.FieldByName(S("Zone")).SetAsInteger(zid);
        if (r.hasPolygon)
            m_rooms.FieldByName(S("Geometrie")).SetAsString(SkizzarRoomText(r, [this] { return NewID(); }));
        m_rooms.Post();
        if (!exists)
            m_roomIdx->Add(uid, id);
        m_roomIds[bi].insert(uid, id);
    }
    if (!m_opt.lightingImport)
        return;
    for (int li = 0; li < b.lightingZones.size(); ++li) {
        const TSkLightingZone& l = b.lightingZones[li];
        const bool exists = m_beleuchtungIdx->Contains(l.uid);
        if (exists && !m_opt.replace)
            continue;
        if (exists) {
            m_beleuchtungIdx->Goto(l.uid);
            m_beleuchtung.Edit();
        } else {
            m_beleuchtung.Append();
            m_beleuchtung.FieldByName(S("ID")).SetAsInteger(NewID());
            ++m_z.beleuchtung;
        }
        const int id = m_beleuchtung.FieldByName(S("ID")).AsInteger();
        m_beleuchtung.FieldByName(S("Bezeichnung")).SetAsString(l.Name().isEmpty() ? S("Beleuchtungsbereich") : l.Name());
        m_beleuchtung.FieldByName(S("GUID")).SetAsString(l.uid);
        m_beleuchtung.FieldByName(S("Flaeche")).SetAsFloat(licht[li].a);
        m_beleuchtung.FieldByName(S("Zone")).SetAsInteger(licht[li].zid);
        m_beleuchtung.Post();
        if (!exists)
            m_beleuchtungIdx->Add(l.uid, id);
    }
}

int TLauf::Construction(const QString& refUvalue, int typeCode)
{
    const int u = URef(refUvalue);
    if (u < 0)
        return 0;
    TURef& r = m_urefs[u];
    r.used = true;
    if (r.id == 0) {
        m_aufbau.Append();
        r.id = NewID();
        m_aufbau.FieldByName(S("ID")).SetAsInteger(r.id);
        m_aufbau.FieldByName(S("GUID")).SetAsString(r.uid);
        m_aufbau.FieldByName(S("Bauteilname")).SetAsString(NameOr(r.description));
        m_aufbau.FieldByName(S("UWert")).SetAsFloat(r.uvalue);
        m_aufbau.FieldByName(S("Bauteiltyp")).SetAsInteger(typeCode);
        m_aufbau.Post();
        m_aufbauIdx->Add(r.uid, r.id);
        ++m_z.aufbauten;
    }
    return r.id;
}

int TLauf::WindowConstruction(const QString& refUvalue)
{
    const int u = URef(refUvalue);
    if (u < 0)
        return 0;
    TURef& r = m_urefs[u];
    r.used = true;
    if (r.fid == 0) {
        m_faufbau.Append();
        r.fid = NewID();
        m_faufbau.FieldByName(S("ID")).SetAsInteger(r.fid);
        m_faufbau.FieldByName(S("GUID")).SetAsString(r.uid);
        m_faufbau.FieldByName(S("Bauteilname")).SetAsString(NameOr(r.description));
        m_faufbau.FieldByName(S("G")).SetAsFloat(0.6);
        m_faufbau.FieldByName(S("tD65")).SetAsFloat(0.75);
        m_faufbau.FieldByName(S("Uw")).SetAsFloat(r.uvalue);
        m_faufbau.Post();
        m_faufbauIdx->Add(r.uid, r.fid);
        ++m_z.faufbauten;
    }
    return r.fid;
}

int TLauf::WriteElementRow(const TElementArgs& a)
{
    const bool exists = m_flaechenIdx->Contains(a.key);
    int modified = 1;
    if (exists) {
        m_flaechenIdx->Goto(a.key);
        m_flaechen.Edit();
        modified = m_flaechen.FieldByName(S("Modified")).AsInteger() + 1;
    } else {
        m_flaechen.Append();
        m_flaechen.FieldByName(S("ID")).SetAsInteger(NewID());
        ++m_z.bauteile;
    }
    m_flaechen.FieldByName(S("Modified")).SetAsInteger(modified);
    const int id = m_flaechen.FieldByName(S("ID")).AsInteger();
    if (a.construction > 0)
        m_flaechen.FieldByName(S("AufbauID")).SetAsInteger(a.construction);
    m_flaechen.FieldByName(S("Zone innen")).SetAsInteger(a.zoneId);
    m_flaechen.FieldByName(S("Bauteiltyp")).SetAsInteger(a.typeCode);
    m_flaechen.FieldByName(S("Zone aussen")).SetAsInteger(0);
    m_flaechen.FieldByName(S("Bauteilname")).SetAsString(NameOr(a.name));
    const TSkElement& e = *a.node;
    if (!e.A("refNum").isEmpty()) {
        bool ok = false;
        const int ref = e.A("refNum").trimmed().toInt(&ok);
        if (ok)
            m_flaechen.FieldByName(S("SkizzarRefNr")).SetAsInteger(ref);
    }
    if (!e.A("CadElem").isEmpty())
        m_flaechen.FieldByName(S("SkizzarCadElemGUID")).SetAsString(e.A("CadElem"));
    m_flaechen.FieldByName(S("GUID")).SetAsString(a.key);
    if (a.opening)
        m_flaechen.FieldByName(S("BauteilNr")).SetAsInteger(a.faceElementId);
    if (a.tilt.trimmed().isEmpty())
        m_flaechen.FieldByName(S("Neigung")).Clear();
    else
        m_flaechen.FieldByName(S("Neigung")).SetAsFloat(ParseXmlNumber(a.tilt, e.tag, e.line));
    const double area = e.Num("Area") * a.count;
    TField& flaeche = m_flaechen.FieldByName(S("Flaeche"));
    flaeche.SetAsFloat(modified == 1 ? area : flaeche.AsFloat() + area);
    if (a.roomId > 0)
        m_flaechen.FieldByName(S("RoomID")).SetAsInteger(a.roomId);
    if (m_opt.segmentation && a.segmentation)
        WriteAreaSheet(m_flaechen, *a.segmentation, e.A("Area"), a.count, modified > 1);
    const QString opposite = Lower(e, "Opposite");
    TField& aussen = m_flaechen.FieldByName(S("Zone aussen"));
    if (opposite == S("erdreich"))
        aussen.SetAsInteger(1);
    else if (opposite == S("unbeheizt"))
        aussen.SetAsInteger(2);
    else if (opposite == S("raum")) {
        const int other = m_zonenIdx->IdOf(e.A("RefOppositeZone"));
        aussen.SetAsInteger(other > 0 ? other : a.zoneId);
    } else if (opposite == S("nachbargebaeude"))
        aussen.SetAsInteger(a.zoneId);
    const int code = OrientationCode(a.orientation);
    if (code >= 0)
        m_flaechen.FieldByName(S("Ausrichtung")).SetAsInteger(code);
    m_flaechen.Post();
    if (!exists)
        m_flaechenIdx->Add(a.key, id);
    return id;
}

void TLauf::WriteAreaSheet(TMemTable& t, const TSkSegmentation& s, const QString& area, int count, bool keepLines)
{
    if (!s.present)
        return;
    if (s.parts.isEmpty() && s.element.A("Formula").isEmpty()) {
        MOut(S("In der importierten Skizzar-Datei sind keine Flächenansätze vorhanden."), moHint);
        return;
    }
    TField& memo = t.FieldByName(S("FMemo"));
    QString lines = keepLines ? memo.AsString() : QString();
    if (!lines.isEmpty() && !lines.endsWith(QLatin1Char('\n')))
        lines += S("\r\n");
    const int existing = keepLines ? int(lines.count(QLatin1Char('\n'))) : 0;
    QString sheet;
    try {
        sheet = SkizzarAreaSheet(s, area, existing, count);
    } catch (const EBaseException&) {
        return;  // the sheet stays as it was
    }
    if (sheet.isEmpty())
        return;
    memo.SetAsString(lines + sheet);
    t.FieldByName(S("MemoUsed")).SetAsBoolean(true);
}

void TLauf::Faces(const TSkBuilding& b, int bi)
{
    const TKnotenListe& nodes = m_nodes[bi];
    const TSkOptionen& o = m_opt;
    for (int zi = 0; zi < b.zones.size(); ++zi) {
        const TSkZone& z = b.zones[zi];
        if (!z.hasFaces || ZoneSkipped(z) || !m_zonenIdx->Contains(z.e.A("UID")))
            continue;
        const int zoneId = m_zonenIdx->IdOf(z.e.A("UID"));
        for (int fi = 0; fi < z.faces.size(); ++fi) {
            const TSkFace& f = z.faces[fi];
            const QString opposite = Lower(f.e, "Opposite");
            if (!o.interiorImport && !IsOuterOpposite(opposite))
                continue;
            const QString name = FaceName(b, f, o.useRefNr);
            const TTypName type = TypeOf(Lower(f.e, "Type"), opposite);
            const QString key = FaceKey(z, f, name);
            const int faceNode = nodes.face[zi].value(fi, -1);
            int roomId = 0;
            if (m_nwg && o.roomImport) {
                if (f.e.A("Room").isEmpty())
                    MOut(S("Import Bauteil ") + name + S(": Die Fläche hat keine Raumzuordnung!"), moHint);
                else
                    roomId = m_roomIds[bi].value(f.e.A("Room"), 0);
            }
            int faceId = 0;
            const bool exists = m_flaechenIdx->Contains(key);
            if (exists && !o.replace) {
                faceId = m_flaechenIdx->IdOf(key);
                if (Checked(faceNode) && m_flaechenIdx->Goto(key)) {
                    m_flaechen.Edit();
                    m_flaechen.FieldByName(S("Modified")).SetAsInteger(1);
                    m_flaechen.Post();
                }
            } else if (Checked(faceNode)) {
                TElementArgs a;
                a.node = &f.e;
                a.key = key;
                a.name = name;
                a.typeCode = type.code;
                a.zoneId = zoneId;
                a.construction = Construction(f.e.A("RefUvalue"), type.code);
                a.tilt = f.e.A("Neigungswinkel");
                a.orientation = Orient(f.e);
                a.roomId = roomId;
                a.segmentation = &f.segmentation;
                faceId = WriteElementRow(a);
            } else if (exists) {
                faceId = m_flaechenIdx->IdOf(key);
            }
            // Openings of a face that is neither imported nor in the project have no element.
            if (faceId <= 0)
                continue;
            double faceTilt = 0;
            int faceOrientation = 0;
            int faceAussen = 0;
            if (m_flaechenIdx->Goto(key)) {
                faceTilt = m_flaechen.FieldByName(S("Neigung")).AsFloat();
                faceOrientation = m_flaechen.FieldByName(S("Ausrichtung")).AsInteger();
                faceAussen = m_flaechen.FieldByName(S("Zone aussen")).AsInteger();
            }
            for (int oi = 0; oi < f.openings.size(); ++oi) {
                const TSkOpening& op = f.openings[oi];
                const int node = nodes.opening[zi].value(fi).value(oi, -1);
                const QString kind = OpeningKind(op.e);
                const QString okey = OpeningKey(f, op);
                const QString oname = OpeningName(b, op);
                if (kind == S("Fenster") || (kind == S("Türe") && !o.doorsToWalls)) {
                    const bool wexists = m_fensterIdx->Contains(okey);
                    if ((wexists && !o.replace) || !Checked(node))
                        continue;
                    const int construction = WindowConstruction(op.e.A("RefUvalue"));
                    if (wexists) {
                        m_fensterIdx->Goto(okey);
                        m_fenster.Edit();
                    } else {
                        m_fenster.Append();
                        m_fenster.FieldByName(S("ID")).SetAsInteger(NewID());
                        ++m_z.fenster;
                    }
                    const int wid = m_fenster.FieldByName(S("ID")).AsInteger();
                    if (construction > 0)
                        m_fenster.FieldByName(S("AufbauID")).SetAsInteger(construction);
                    if (m_fenster.FieldByName(S("ENEVFenestrationType")).IsNull())
                        m_fenster.FieldByName(S("ENEVFenestrationType")).SetAsInteger(0);
                    m_fenster.FieldByName(S("GUID")).SetAsString(okey);
                    m_fenster.FieldByName(S("SkizzarCadElemGUID")).SetAsString(op.e.A("UID"));
                    bool ok = false;
                    const int ref = f.e.A("refNum").trimmed().toInt(&ok);
                    if (ok)
                        m_fenster.FieldByName(S("SkizzarRefNr")).SetAsInteger(ref);
                    m_fenster.FieldByName(S("Zone Von")).SetAsInteger(zoneId);
                    m_fenster.FieldByName(S("Zone Zu")).SetAsInteger(faceAussen);
                    m_fenster.FieldByName(S("BauteilNr")).SetAsInteger(faceId);
                    m_fenster.FieldByName(S("Bauteilname")).SetAsString(NameOr(oname));
                    SetNumber(m_fenster, "Flaeche", op.e, "Area");
                    SetNumber(m_fenster, "Uw", op.e, "Uvalue");
                    if (m_nwg) {
                        SetNumber(m_fenster, "hBr", op.e, "BRH");
                        SetNumber(m_fenster, "HFe", op.e, "Height");
                    }
                    m_fenster.FieldByName(S("Faktor")).SetAsInteger(CountOf(op.e));
                    m_fenster.FieldByName(S("Neigung")).SetAsFloat(faceTilt);
                    m_fenster.FieldByName(S("Ausrichtung")).SetAsInteger(faceOrientation);
                    m_fenster.FieldByName(S("Rahmenanteil")).SetAsFloat(m_doc.Optionen.Aenderung ? 40 : 30);
                    if (o.segmentation)
                        WriteAreaSheet(m_fenster, op.segmentation, op.e.A("Area"), 1, false);
                    m_fenster.Post();
                    if (!wexists)
                        m_fensterIdx->Add(okey, wid);
                    continue;
                }
                int code = type.code;
                if (kind == S("Türe")) {
                    const QString own = Lower(op.e, "Opposite");
                    code = own == S("unbeheizt") ? 26 : own == S("raum") ? 6 : 24;
                }
                const bool eexists = m_flaechenIdx->Contains(okey);
                if (eexists && !o.replace) {
                    if (Checked(node) && m_flaechenIdx->Goto(okey)) {
                        m_flaechen.Edit();
                        m_flaechen.FieldByName(S("Modified")).SetAsInteger(1);
                        m_flaechen.Post();
                    }
                } else if (Checked(node)) {
                    TElementArgs a;
                    a.node = &op.e;
                    a.key = okey;
                    a.name = oname;
                    a.typeCode = code;
                    a.zoneId = zoneId;
                    a.construction = Construction(op.e.A("RefUvalue"), code);
                    a.opening = true;
                    a.faceElementId = faceId;
                    a.tilt = f.e.A("Neigungswinkel");
                    a.orientation = Orient(f.e);
                    a.count = CountOf(op.e);
                    a.roomId = roomId;
                    a.segmentation = &op.segmentation;
                    WriteElementRow(a);
                }
            }
        }
    }
}

void TLauf::Interior(const TSkBuilding& b, int bi)
{
    const TKnotenListe& nodes = m_nodes[bi];
    QSet<QString> done;
    for (const TSkRoom& r : b.rooms) {
        const QString refZone = r.e.A("RefZone");
        const TSkZone* zone = ZoneOf(b, refZone);
        if (!zone || !r.hasFaces || !m_zonenIdx->Contains(refZone))
            continue;
        const int zi = int(zone - &b.zones[0]);
        if (nodes.zone.value(zi, -1) < 0)
            continue;
        const int zoneId = m_zonenIdx->IdOf(refZone);
        for (const TSkFace& f : r.faces) {
            if (Lower(f.e, "Opposite") != S("raum") || f.e.A("RefOppositeZone") != refZone)
                continue;
            const int u = URef(f.e.A("RefUvalue"));
            if (u < 0)
                continue;
            const QString guid = f.e.A("GUID");
            if (!guid.isEmpty()) {
                if (done.contains(guid))
                    continue;
                done.insert(guid);
            }
            const QString key = m_urefs[u].uid;
            const int node = nodes.interior.value(key, -1);
            const bool exists = m_flaechenIdx->Contains(key);
            if (exists && !m_opt.replace) {
                if (Checked(node) && m_flaechenIdx->Goto(key)) {
                    m_flaechen.Edit();
                    m_flaechen.FieldByName(S("Modified")).SetAsInteger(1);
                    m_flaechen.Post();
                }
                continue;
            }
            if (!Checked(node))
                continue;
            QString name = m_urefs[u].description.trimmed();
            if (name.isEmpty())
                name = S("ohne Beschreibung");
            TElementArgs a;
            a.node = &f.e;
            a.key = key;
            a.name = name;
            a.typeCode = 99;
            a.zoneId = zoneId;
            a.construction = Construction(key, 99);
            a.tilt = f.e.A("Neigungswinkel");
            a.orientation = Orient(f.e);
            a.segmentation = &f.segmentation;
            WriteElementRow(a);
            if (m_flaechenIdx->Goto(key)) {
                m_flaechen.Edit();
                m_flaechen.FieldByName(S("Zone aussen")).SetAsInteger(zoneId);
                m_flaechen.Post();
            }
        }
    }
}

void TLauf::AdjacentZones(const TSkBuilding& b)
{
    for (const TSkZone& z : b.zones) {
        if (!z.hasFaces || (z.heating != S("0") && !m_opt.interiorImport))
            continue;
        for (const TSkFace& f : z.faces) {
            const QString opposite = Lower(f.e, "Opposite");
            const QString other = f.e.A("RefOppositeZone");
            if (other.isEmpty() || (opposite != S("nachbargebaeude") && opposite != S("raum")))
                continue;
            const QString key = FaceKey(z, f, FaceName(b, f, m_opt.useRefNr));
            const int otherId = m_zonenIdx->IdOf(other);
            if (otherId <= 0 || !m_flaechenIdx->Goto(key))
                continue;
            m_flaechen.Edit();
            m_flaechen.FieldByName(S("Zone aussen")).SetAsInteger(otherId);
            m_flaechen.Post();
        }
    }
}

void TLauf::DeleteUnused()
{
    const int modified = m_flaechen.FieldIndex(S("Modified"));
    const int guid = m_flaechen.FieldIndex(S("GUID"));
    const int id = m_flaechen.FieldIndex(S("ID"));
    QSet<qint64> gone;
    QVector<TRowId> rows;
    for (const TRowRef& r : m_flaechen.Rows(rsAllRows))
        if (r.AsInteger(modified) == 0 && !r.AsString(guid).isEmpty()) {
            gone.insert(r.AsInteger(id));
            rows.append(r.Id());
        }
    if (rows.isEmpty())
        return;
    const int bauteilNr = m_fenster.FieldIndex(S("BauteilNr"));
    QVector<TRowId> windows;
    for (const TRowRef& r : m_fenster.Rows(rsAllRows))
        if (gone.contains(r.AsInteger(bauteilNr)))
            windows.append(r.Id());
    for (TRowId row : windows)
        if (m_fenster.GotoBookmark(row)) {
            m_fenster.Delete();
            ++m_z.geloeschteFenster;
        }
    for (TRowId row : rows)
        if (m_flaechen.GotoBookmark(row)) {
            m_flaechen.Delete();
            ++m_z.geloeschteBauteile;
        }
}

}  // namespace

TSkizzarZaehler SkizzarImport(TProjektDokument& doc, const TSkizzarModel& model, const TMemTable* userProfiles,
                              const TSkAuswahl& auswahl)
{
    if (!doc.PrjTabellen[0])
        EInternException::Throw(S("Interner Fehler! Die Stammdaten des Projekts sind nicht geöffnet."));
    const TDecimalSeparatorScope point(QLatin1Char('.'));
    TLauf lauf(doc, model, userProfiles);
    return lauf.Run(auswahl);
}

QString SkizzarImportSummary(const TSkizzarZaehler& z, bool nwg)
{
    QStringList lines;
    lines << S("Es wurden %1 neue Zonen, %2 neue Bauteile und %3 neue Fenster angelegt.")
                 .arg(z.zonen)
                 .arg(z.bauteile)
                 .arg(z.fenster);
    lines << S("Es wurden %1 neue Bauteilaufbauten und %2 neue Fensteraufbauten eingetragen.")
                 .arg(z.aufbauten)
                 .arg(z.faufbauten);
    if (nwg)
        lines << S("Zudem wurden %1 neue Räume und %2 neue Beleuchtungsbereiche eingetragen.")
                     .arg(z.raeume)
                     .arg(z.beleuchtung);
    if (z.geloeschteBauteile > 0 || z.geloeschteFenster > 0)
        lines << S("Es wurden %1 Bauteile und %2 Fenster gelöscht, weil die Bauteile im Import nicht mehr vorhanden "
                   "waren.")
                     .arg(z.geloeschteBauteile)
                     .arg(z.geloeschteFenster);
    return lines.join(QLatin1Char('\n'));
}

QString SkizzarRoomText(const TSkRoom& room, const std::function<int()>& newId)
{
    if (!room.hasPolygon)
        return QString();
    struct TP {
        double x, y;
    };
    QVector<TP> points;
    for (const TSkElement& p : room.polygon)
        points.append({p.NumOr0("X"), -p.NumOr0("Y")});
    const int n = points.size();
    if (n > 0)
        points.append(points.first());
    // The smallest coordinates start from the first point, so that plans far from the origin
    // are moved as well.
    double minX = n > 0 ? points.first().x : 0;
    double minY = n > 0 ? points.first().y : 0;
    for (const TP& p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    const double a = room.e.NumOr0("Bruttogrundflaeche");
    const double v = room.e.NumOr0("Bruttovolumen");
    const double h = a > 0.00001 ? v / a : 0;
    for (TP& p : points) {
        p.x += 1 - minX;
        p.y += 1 - minY;
    }
    const TDecimalSeparatorScope comma(QLatin1Char(','));
    const auto f3 = [](double value) { return FormatFloat(value, 3); };
    const auto point = [&f3](const TP& p) { return f3(p.x) + QLatin1Char(';') + f3(p.y); };
    QStringList out;
    // The description is one line of the notes: the format's own escapes keep line breaks from
    // starting sections of their own.
    out << S("[Room]") << S("Height=") + f3(h) << S("WallNumber=") + QString::number(n) << S("FenestrationNumber=0")
        << S("Area=0,000") << S("AreaInner=0,000") << S("AreaOuter=0,000")
        << S("Notes=") + EscapeNotes(room.e.A("Description")) << QString();
    for (int j = 1; j <= n; ++j) {
        const TP& p0 = points[j - 1];
        const TP& p1 = points[j];
        const double length = std::hypot(p1.x - p0.x, p1.y - p0.y);
        out << S("[Wall%1]").arg(j) << S("Nr=") + QString::number(j) << S("ID=") + QString::number(newId())
            << S("d=0.000") << S("Typ=0") << S("Length=") + f3(length)
            << S("Points=") + point(p0) + QLatin1Char('|') + point(p1) << S("Area=") + f3(length * h) << S("Notes=")
            << QString();
    }
    QStringList plan;
    for (int j = 0; j < n; ++j)
        plan << point(points[j]);
    for (const auto& [section, nr] : {std::pair{n + 1, -1}, {n + 2, 0}})
        out << S("[Wall%1]").arg(section) << S("Nr=") + QString::number(nr) << S("ID=") + QString::number(newId())
            << S("d=0.000") << S("Typ=0") << S("Length=0.000") << S("Points=") + plan.join(QLatin1Char('|'))
            << S("Area=") + f3(a) << S("Notes=") << QString();
    return out.join(S("\r\n")) + S("\r\n");
}

QString SkizzarAreaSheet(const TSkSegmentation& s, const QString& area, int existingLines, int count)
{
    if (!s.present)
        return QString();
    QString sheet;
    if (!s.parts.isEmpty()) {
        int n = existingLines;
        for (const TSkElement& part : s.parts) {
            ++n;
            const double w = part.OptNum("Width").value_or(0);
            const double h = part.OptNum("Height").value_or(0);
            const double a = part.OptNum("Area").value_or(0);
            const auto cell = [](double v) { return std::fabs(v) > 1e-8 ? Fmt3(v) : QString(); };
            QString x, y, z, t, formula, u;
            switch (part.A("Shape").trimmed().toInt()) {
            case 0:
            case 1:
                x = cell(w), y = cell(h), formula = S("X*Y");
                break;
            case 2:
                x = cell(w), z = cell(h), y = h != 0 ? Fmt3(2 * a / h - w) : QString(), formula = S("(X+Y)/2*Z");
                break;
            case 3:
                x = cell(w), y = cell(h), formula = S("X*Y*0.5");
                break;
            default:
                break;
            }
            if (part.A("IsHole").trimmed() == S("1")) {
                formula += S("*T");
                t = S("-1");
            }
            if (count != 1) {
                formula += S("*U");
                u = QString::number(count);
            }
            QString line = x + ';' + y + ';' + z + ';' + t + ';' + Fmt3(a) + ';' + S("Fläche ") + QString::number(n) +
                           ';' + formula + ';' + u + ';' + ';';
            line.replace(QLatin1Char('.'), QLatin1Char(','));
            sheet += line + S("\r\n");
        }
        return sheet;
    }
    QString formula = s.element.A("Formula");
    if (formula.isEmpty())
        return QString();
    formula.replace(QLatin1Char(','), QLatin1Char('.'));
    formula.remove(QLatin1Char(' '));
    formula.replace(S("½"), S("0.5"));
    formula.replace(S("×"), S("*"));
    const double a = ParseXmlNumber(area, s.element.tag, s.element.line);
    return S(";;;;") + Fmt3(a).replace(QLatin1Char('.'), QLatin1Char(',')) + ';' + S("Flächenformel ") +
           QString::number(existingLines + 1) + ';' + formula + S(";;;") + S("\r\n");
}
