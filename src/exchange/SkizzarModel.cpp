/*
 * Copies the parsed XML tree of a building file into the plain value structs of the model. Both
 * entry points at the end parse through TSafeXmlDocument and hand the document to ModelOf, which
 * tests the header and the building list before it walks down building by building. The small
 * converters above it each turn one node into one struct. Numbers stay text on the way; the
 * TSkElement methods convert them when a caller asks, using the tag and line stored here for the
 * error message.
 */
#include "exchange/SkizzarModel.h"

#include "platform/xml/SafeXmlReader.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The line is stored with the attributes because a number may be converted long after the XML node
// is gone, and the error still has to name its place.
TSkElement ElementOf(const TXmlReadNode& node)
{
    TSkElement e;
    e.tag = node.Name();
    e.line = node.Line();
    e.attributes = node.Attributes();
    return e;
}

TSkSegmentation SegmentationOf(const TXmlReadNode& owner)
{
    TSkSegmentation s;
    // Only the end of the chain is tested, so a missing Geometry must come through FirstChild as a
    // null node too.
    const TXmlReadNode seg = owner.FirstChild(S("Geometry")).FirstChild(S("Segmentation"));
    if (seg.IsNull())
        return s;
    // Set even when there are no parts: a Segmentation without children can still carry its
    // formula in its attributes.
    s.present = true;
    s.element = ElementOf(seg);
    for (const TXmlReadNode& part : seg.Children())
        s.parts.append(ElementOf(part));
    return s;
}

TSkFace FaceOf(const TXmlReadNode& node)
{
    TSkFace f;
    f.e = ElementOf(node);
    // Each child of Elements becomes an opening whatever its tag; the tag stays in o.e for the
    // caller to tell the kinds apart.
    for (const TXmlReadNode& opening : node.FirstChild(S("Elements")).Children()) {
        TSkOpening o;
        o.e = ElementOf(opening);
        o.segmentation = SegmentationOf(opening);
        f.openings.append(o);
    }
    f.segmentation = SegmentationOf(node);
    return f;
}

QList<TSkFace> FacesOf(const TXmlReadNode& faces)
{
    QList<TSkFace> list;
    for (const TXmlReadNode& face : faces.Children())
        list.append(FaceOf(face));
    return list;
}

TSkizzarModel ModelOf(const TSafeXmlDocument& doc)
{
    const TXmlReadNode root = doc.Root();
    const TXmlReadNode creator = root.FirstChild(S("Creator"));
    // Lower-cased, so the prefixes compared below must be lower case as well. "S-KIZZAR 3" becomes
    // "s-kizzar 3" and passes, since only the start has to match.
    const QString product = creator.Attribute(S("Product")).toLower();
    if (creator.IsNull() ||
        !(product.startsWith(S("skizzar")) || product.startsWith(S("s-kizzar")) || product.startsWith(S("planogon"))))
        ESkizzarDatei::Throw(S("Die Datei ist keine gültige Skizzar-Datei!"));
    const TXmlReadNode project = root.FirstChild(S("Project"));
    const QList<TXmlReadNode> buildings = project.FirstChild(S("Buildings")).Children();
    // A missing Project or Buildings node also ends up here, as an empty list.
    if (buildings.isEmpty())
        ESkizzarDatei::Throw(S("Die XML-Datei enthält kein Gebäude!"));

    TSkizzarModel model;
    // Flattens the two levels: groups with 3 and 2 entries give 5 values in file order, and the
    // group's own attributes are dropped.
    for (const TXmlReadNode& group : project.FirstChild(S("UValueGroups")).Children())
        for (const TXmlReadNode& entry : group.Children())
            model.uvalues.append({ElementOf(entry)});

    for (const TXmlReadNode& b : buildings) {
        TSkBuilding building;
        building.uid = b.Attribute(S("UID"));
        for (const TXmlReadNode& z : b.FirstChild(S("Zones")).Children()) {
            TSkZone zone;
            zone.e = ElementOf(z);
            const TXmlReadNode use = z.FirstChild(S("Utilization"));
            // Tells a missing Utilization from one whose attributes are empty, which the texts
            // alone can't show.
            zone.hasUtilization = !use.IsNull();
            zone.category = use.Attribute(S("Category")).toLower();
            zone.formOfUse = use.Attribute(S("FormOfUse"));
            zone.heating = use.Attribute(S("Heating"));
            const TXmlReadNode faces = z.FirstChild(S("Faces"));
            zone.hasFaces = !faces.IsNull();
            zone.faces = FacesOf(faces);
            building.zones.append(zone);
        }
        // Filled by position: uid, description, code. All three are strings, so reordering the
        // fields of TSkFloor would still compile and swap the texts.
        for (const TXmlReadNode& f : b.FirstChild(S("Floors")).Children())
            building.floors.append({f.Attribute(S("UID")), f.Attribute(S("Description")), f.Attribute(S("Code"))});
        for (const TXmlReadNode& r : b.FirstChild(S("Rooms")).Children()) {
            TSkRoom room;
            room.e = ElementOf(r);
            const TXmlReadNode faces = r.FirstChild(S("Faces"));
            room.hasFaces = !faces.IsNull();
            room.faces = FacesOf(faces);
            const TXmlReadNode polygon = r.FirstChild(S("Polygon"));
            room.hasPolygon = !polygon.IsNull();
            for (const TXmlReadNode& point : polygon.Children())
                room.polygon.append(ElementOf(point));
            building.rooms.append(room);
        }
        // Also by position, but the third field is the name here, not a code.
        for (const TXmlReadNode& l : b.FirstChild(S("LightingZones")).Children())
            building.lightingZones.append({l.Attribute(S("UID")), l.Attribute(S("Description")), l.Attribute(S("Name"))});
        const TXmlReadNode geometry = b.FirstChild(S("Geometry"));
        building.hasGeometry = !geometry.IsNull();
        if (building.hasGeometry)
            building.geometry = ElementOf(geometry);
        model.buildings.append(building);
    }
    return model;
}

}  // namespace

// Linear search with exact case; the first match wins. Use Has where a missing attribute must
// differ from an empty one.
QString TSkElement::A(const char* name) const
{
    const QLatin1String key(name);
    for (const auto& a : attributes)
        if (a.first == key)
            return a.second;
    return QString();
}

bool TSkElement::Has(const char* name) const
{
    const QLatin1String key(name);
    for (const auto& a : attributes)
        if (a.first == key)
            return true;
    return false;
}

double TSkElement::Num(const char* name) const { return ParseXmlNumber(A(name), tag, line); }

std::optional<double> TSkElement::OptNum(const char* name) const
{
    const QString text = A(name);
    // Blanks count as empty: "  " gives no value, while "abc" goes on to the conversion and
    // raises.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return ParseXmlNumber(text, tag, line);
}

double TSkElement::NumOr0(const char* name) const
{
    try {
        return ParseXmlNumber(A(name), tag, line);
    } catch (const EConvertError&) {
        // A real 0, a missing attribute and a text such as "abc" look the same to the caller.
        return 0;
    }
}

QString TSkRoom::Name() const
{
    // Trimmed before the test, so a Description of blanks falls back: "  " with Name " Bad " gives
    // "Bad".
    const QString description = e.A("Description").trimmed();
    return description.isEmpty() ? e.A("Name").trimmed() : description;
}

// Same fallback as for rooms, whereas TSkFloor::Name prefers the code and doesn't trim.
QString TSkLightingZone::Name() const
{
    const QString d = description.trimmed();
    return d.isEmpty() ? name.trimmed() : d;
}

TSkizzarModel ReadSkizzarModel(const QString& fileName) { return ModelOf(TSafeXmlDocument::ReadFile(fileName)); }

TSkizzarModel ReadSkizzarModelBytes(const QByteArray& bytes, const QString& displayName)
{
    return ModelOf(TSafeXmlDocument::ReadBytes(bytes, displayName));
}
