/*
 * Writes a building project as an XML file for eLCA from the tables and figures collected in
 * TELCAQuellen. ELCAExport asks for the file name and hands over to ELCAProjectWriter, which runs
 * a TWriter once. The writer indexes the life-cycle data sets by GUID, then builds the document
 * from the top down: project head, elements for constructions, windows and single positions,
 * energy demands, attributes. Layers and positions find their data set through that index.
 * ELCAEndenergien stands apart: it turns calculated carrier lines into the kind of entries from
 * which the demands are written.
 */
#include "exchange/ELCAExport.h"

#include "certificate/XmlText.h"
#include "envelope/BuildUpInputs.h"
#include "kernel/Objects.h"
#include "model/LayerText.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/xml/XmlWriter.h"

#include <QHash>
#include <cmath>

namespace {

// A function-like macro expands only where a parenthesis follows, so the member Q of TSummen below
// is left alone. The argument must be a string literal.
#define Q(text) QStringLiteral(text)

const QString XsiUri = Q("http://www.w3.org/2001/XMLSchema-instance");

QString Clean(const QString& text) { return QString::fromUtf8(CleanUtf8Text(text)); }

// A NaN or infinite value becomes 0, so that a number field of the XML does not end up with text
// such as nan.
QString Num(double value, int decimals) { return FormatFixed(std::isfinite(value) ? value : 0.0, decimals); }

// TXmlElement is passed by value and acts as a handle: the child is added to the caller's node,
// and the order of calls gives the order in the file.
TXmlElement Leaf(TXmlElement parent, const QString& name, const QString& text)
{
    TXmlElement e = parent.AddElement(name);
    e.SetText(text);
    return e;
}

// The rows of a table, all of them: the writer neither follows nor moves the views' cursors.
QVector<TRowRef> AllRows(const TMemTable* table)
{
    return table && table->Active() ? table->Rows(rsAllRows) : QVector<TRowRef>{};
}

// A column the table lacks reads as empty text here, as 0 in Float and Int, and as null in IsNull,
// so callers need no check of the table's structure.
QString Text(const TRowRef& row, const char* name)
{
    const int f = row.FieldIndex(QString::fromUtf8(name));
    return f < 0 ? QString() : row.AsString(f);
}

double Float(const TRowRef& row, const char* name)
{
    const int f = row.FieldIndex(QString::fromUtf8(name));
    return f < 0 ? 0.0 : row.AsFloat(f);
}

qint64 Int(const TRowRef& row, const char* name)
{
    const int f = row.FieldIndex(QString::fromUtf8(name));
    return f < 0 ? 0 : row.AsInteger(f);
}

// Needed beside Int and Float, whose 0 does not tell a missing column from a stored 0.
bool IsNull(const TRowRef& row, const char* name)
{
    const int f = row.FieldIndex(QString::fromUtf8(name));
    return f < 0 || row.IsNull(f);
}

// A life-cycle data set of the catalogue.
struct TDatensatz {
    // Uuid is the identifier written to the file; the catalogue GUID that finds the set is only
    // the key of the hash.
    QString Bezeichnung, Einheit, Uuid;
};

// Builds one export file. It keeps a reference to the sources, which must outlive it;
// ELCAProjectWriter creates it, calls Write once and drops it.
class TWriter {
public:
    // Reads the data sets once, so that later lookups need no pass through the table. When a GUID
    // occurs twice, the later row replaces the earlier one.
    explicit TWriter(const TELCAQuellen& q) : m_q(q)
    {
        for (const TRowRef& row : AllRows(q.QNGMaterialien))
            m_datensaetze.insert(Text(row, "GUID").toLower(),
                                 {Text(row, "Bezeichnung"), Text(row, "Einheit"), Text(row, "eLCA_GUID")});
    }

    void Write(const QString& fileName);

private:
    const TELCAQuellen& m_q;
    QHash<QString, TDatensatz> m_datensaetze;  // by GUID in lower case

    // Gives nullptr for an empty or unknown GUID. The pointer leads into the hash, which is filled
    // only in the constructor, so it stays valid while the writer lives.
    const TDatensatz* Datensatz(const QString& guid) const
    {
        auto it = m_datensaetze.constFind(guid.toLower());
        return guid.isEmpty() || it == m_datensaetze.constEnd() ? nullptr : &*it;
    }
    // Without a materials table the answer is false for every GUID, and Aufbauten then writes no
    // layers.
    bool Material(const QString& guid) const
    {
        return !guid.isEmpty() && m_q.Materialien && m_q.Materialien->Locate(guid);
    }
    // The sources may bring their own generator, which lets a caller produce the same file twice;
    // otherwise each call makes a random UUID.
    QString NeueUuid() const
    {
        const QUuid id = m_q.NeueUuid ? m_q.NeueUuid() : QUuid::createUuid();
        return id.toString(QUuid::WithoutBraces).toUpper();
    }
    // Turns an annual amount into one per unit of An. An area of 0 or less gives 0 instead of a
    // division by zero; Endenergien warns about it once.
    double ProFlaeche(double annual) const { return m_q.An > 0 ? annual / m_q.An : 0.0; }

    void Elements(TXmlElement variant);
    void Aufbauten(TXmlElement elements);
    void Fensteraufbauten(TXmlElement elements);
    void Positionen(TXmlElement elements);
    // Two nodes of the same element: Components takes the layers or quantities, Element the
    // attributes that follow them.
    struct TElement {
        TXmlElement Element, Components;
    };
    TElement Element(TXmlElement elements, const QString& din276, const QString& quantity, const QString& refUnit,
                     const QString& name);
    void UWert(TXmlElement element, double u);
    void Schicht(TXmlElement node, const QString& name, const QString& uuid, int lifeTime, int position, double size,
                 double areaRatio);
    void Menge(TXmlElement node, const QString& name, const QString& uuid, int lifeTime, double quantity,
               const QString& unit);
    void Endenergien(TXmlElement demands);
    void Bedarf(TXmlElement demands, int carrier, const TELCAEndenergie& e, double share);
};

// Creates the element with its fixed children in file order. The nodes behind components can be
// added while it is still empty, because later entries go inside it. The quantity comes as text,
// since callers use different forms, such as "1" or "25.5".
TWriter::TElement TWriter::Element(TXmlElement elements, const QString& din276, const QString& quantity,
                             const QString& refUnit, const QString& name)
{
    TXmlElement e = elements.AddElement(Q("element"));
    e.SetAttribute(Q("uuid"), NeueUuid());
    e.SetAttribute(Q("din276Code"), din276);
    e.SetAttribute(Q("quantity"), quantity);
    e.SetAttribute(Q("refUnit"), refUnit);
    TXmlElement info = e.AddElement(Q("elementInfo"));
    Leaf(info, Q("name"), Clean(name));
    Leaf(info, Q("description"), Clean(name));
    TXmlElement components = e.AddElement(Q("components"));
    e.AddElement(Q("constrCatalogs"));
    e.AddElement(Q("constrDesigns"));
    return {e, components};
}

// Adds a new attributes node on each call, so it is called once per element, after Element has
// created the other children.
void TWriter::UWert(TXmlElement element, double u)
{
    TXmlElement attr = element.AddElement(Q("attributes")).AddElement(Q("attr"));
    attr.SetAttribute(Q("ident"), Q("elca.uValue"));
    Leaf(attr, Q("caption"), Q("U-Wert"));
    Leaf(attr, Q("numericValue"), Num(u, 2));
}

// The areaRatio is a share of 1. Length and width stay at 1, so the ratio alone tells how much of
// the area a material takes. Materials side by side in one layer get the same position.
void TWriter::Schicht(TXmlElement node, const QString& name, const QString& uuid, int lifeTime, int position,
                      double size, double areaRatio)
{
    TXmlElement c = node.AddElement(Q("component"));
    c.SetAttribute(Q("isLayer"), Q("true"));
    c.SetAttribute(Q("processConfigUuid"), Clean(uuid));
    c.SetAttribute(Q("processConfigName"), Clean(name));
    c.SetAttribute(Q("lifeTime"), QString::number(lifeTime));
    c.SetAttribute(Q("lifeTimeDelay"), Q("0"));
    c.SetAttribute(Q("calcLca"), Q("true"));
    c.SetAttribute(Q("isExtant"), Q("false"));
    c.SetAttribute(Q("layerPosition"), QString::number(position));
    c.SetAttribute(Q("layerSize"), Num(size, 4));
    c.SetAttribute(Q("layerAreaRatio"), Num(areaRatio, 4));
    c.SetAttribute(Q("layerLength"), Num(1, 4));
    c.SetAttribute(Q("layerWidth"), Num(1, 4));
    c.AddElement(Q("attributes"));
}

// The quantity is already in the given unit, so the in and out units are the same and the
// conversion factor is 1.
void TWriter::Menge(TXmlElement node, const QString& name, const QString& uuid, int lifeTime, double quantity,
                    const QString& unit)
{
    TXmlElement c = node.AddElement(Q("component"));
    c.SetAttribute(Q("isLayer"), Q("false"));
    c.SetAttribute(Q("processConfigUuid"), Clean(uuid));
    c.SetAttribute(Q("processConfigName"), Clean(name));
    c.SetAttribute(Q("lifeTime"), QString::number(lifeTime));
    c.SetAttribute(Q("lifeTimeDelay"), Q("0"));
    c.SetAttribute(Q("calcLca"), Q("true"));
    c.SetAttribute(Q("isExtant"), Q("false"));
    c.SetAttribute(Q("quantity"), Num(quantity, 4));
    c.SetAttribute(Q("conversionInUnit"), unit);
    c.SetAttribute(Q("conversionOutUnit"), unit);
    c.SetAttribute(Q("conversionFactor"), Q("1"));
    c.AddElement(Q("attributes"));
}

// Works in three passes: the component types give the codes, the net areas are summed per
// construction, and each construction in use then becomes one element with its layers.
void TWriter::Aufbauten(TXmlElement elements)
{
    QHash<qint64, qint64> din276;  // component type -> DIN 276 code
    for (const TRowRef& row : AllRows(m_q.BauteilTypen))
        din276.insert(Int(row, "Nr."), Int(row, "DIN276"));
    QHash<qint64, double> flaeche;  // construction -> net area of its elements
    // Elements that share a construction are added up: areas of 10.0 and 15.5 give one element
    // with quantity 25.5. A new key starts at 0.
    for (const TRowRef& row : AllRows(m_q.Flaechen))
        flaeche[Int(row, "AufbauID")] += Float(row, "Anetto");
    // The air in an inhomogeneous layer whose rib or field material has no data set.
    const TDatensatz luft{Q("eLCA Luftschicht"), QString(), Q("0aa285e8-56e9-4b8f-82b5-b264b02f287b")};

    for (const TRowRef& aufbau : AllRows(m_q.Aufbauten)) {
        // A construction that no area row refers to yields 0 here and is left out below.
        const double area = flaeche.value(Int(aufbau, "ID"));
        if (area <= 0.001)
            continue;
        // A type the catalogue does not know is treated as one without a code of its own.
        const auto typ = din276.constFind(Int(aufbau, "Bauteiltyp"));
        // A type with code 330 gives 331; with 999 or no entry the construction's own KG is used
        // unchanged. The test for constEnd must come first, since that iterator may not be
        // dereferenced.
        const qint64 code = typ == din276.constEnd() || *typ == 999 ? Int(aufbau, "KG") : *typ + 1;
        TElement e = Element(elements, QString::number(code), Num(area, 1), Q("m2"), Text(aufbau, "Bauteilname"));
        // Older build-ups without the layer array give an element without components.
        const std::vector<TLayerData> layers = LayersFromJsonAll(Text(aufbau, "BSTMemo").trimmed());
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const TLayerData& l = layers[i];
            // The index in the whole layer list, even when layers are skipped: if the middle one
            // of three is left out, positions 0 and 2 are written.
            const int position = int(i);
            // A Dicke of 240 becomes 0.24.
            const double size = l.Dicke / 1000.0;
            const TBSTData& a = l.BSTData[0];
            const TBSTData& b = l.BSTData[1];
            if (l.Typ == ltHomogen || l.Typ == ltVariabel) {
                if (!Material(a.GUID))
                    continue;
                const TDatensatz* d1 = Datensatz(a.QNG_GUID1);
                // A second data set splits the layer: QNG_Fract 0.3 gives the first 0.7 and the
                // second 0.3 of the area. Without a second one the first takes the whole layer,
                // and with neither nothing is written.
                if (Datensatz(a.QNG_GUID2)) {
                    TXmlElement siblings = e.Components.AddElement(Q("siblings"));
                    if (d1)
                        Schicht(siblings, d1->Bezeichnung, d1->Uuid, a.QNG_ND1, position, size, 1.0 - a.QNG_Fract);
                    const TDatensatz* d2 = Datensatz(a.QNG_GUID2);
                    Schicht(siblings, d2->Bezeichnung, d2->Uuid, a.QNG_ND2, position, size, a.QNG_Fract);
                } else if (d1) {
                    Schicht(e.Components, d1->Bezeichnung, d1->Uuid, a.QNG_ND1, position, size, 1.0);
                }
            } else if (l.Typ == ltInhomogenSenkrecht || l.Typ == ltInhomogenWagrecht) {
                if (!Material(a.GUID) || !Material(b.GUID))
                    continue;
                TXmlElement siblings = e.Components.AddElement(Q("siblings"));
                // A spacing of 0 would give no share; the rib then takes none.
                const double r = l.Abstand != 0 ? double(l.Breite) / double(l.Abstand) : 0.0;
                // Breite 80 at an Abstand of 625 gives r = 0.128, so entry b takes 0.128 of the
                // area and entry a 0.872. The entries are references into layers, which lives
                // until the construction is finished.
                const struct {
                    const TBSTData& entry;
                    double ratio;
                } parts[] = {{a, 1.0 - r}, {b, r}};
                // A part without a data set is replaced by air instead of being dropped, so the
                // shares of the layer still add up to 1.
                for (const auto& part : parts) {
                    if (const TDatensatz* d = Datensatz(part.entry.QNG_GUID1))
                        Schicht(siblings, d->Bezeichnung, d->Uuid, part.entry.QNG_ND1, position, size, part.ratio);
                    else
                        Schicht(siblings, luft.Bezeichnung, luft.Uuid, a.QNG_ND1, position, size, part.ratio);
                }
            }
        }
        UWert(e.Element, Float(aufbau, "UWert"));
    }
}

// Sums the windows per construction first, then writes each window construction with its positions
// scaled by those sums.
void TWriter::Fensteraufbauten(TXmlElement elements)
{
    struct TSummen {
        // Q weighs each area with its Faktor and n adds the Faktor values: a window of 2.0 with
        // Faktor 3 and one of 1.5 with Faktor 1 give Q = 7.5 and n = 4.
        double Q = 0, n = 0, A = 0, G = 0;
        // A flag of its own marks the first window, because the Uw of that window may itself be 0.
        bool HatUw = false;
        double Uw = 0;  // of the first window
    };
    QHash<qint64, TSummen> summen;
    for (const TRowRef& f : AllRows(m_q.Fenster)) {
        // The reference is taken anew for each row, because a later insertion into the hash may
        // move its entries.
        TSummen& s = summen[Int(f, "AufbauID")];
        const double flaeche = Float(f, "Flaeche"), faktor = Float(f, "Faktor");
        s.Q += flaeche * faktor;
        s.n += faktor;
        s.A += flaeche;
        // Rahmenanteil is a percentage: 30 leaves 1.4 of an area of 2.0.
        s.G += flaeche * (1.0 - Float(f, "Rahmenanteil") / 100.0);
        if (!s.HatUw) {
            s.HatUw = true;
            s.Uw = Float(f, "Uw");
        }
    }
    // Read once, as every construction goes through the whole list.
    const QVector<TRowRef> positionen = AllRows(m_q.FPositionen);
    for (const TRowRef& aufbau : AllRows(m_q.FAufbauten)) {
        const qint64 id = Int(aufbau, "ID");
        // A construction without windows gets zero sums and is still written, with quantity 0,
        // unlike the unused ones in Aufbauten.
        const TSummen s = summen.value(id);
        TElement e = Element(elements, Q("334"), Num(s.Q, 1), Q("m2"), Text(aufbau, "Bauteilname"));
        for (const TRowRef& p : positionen) {
            if (Int(p, "AufbauID") != id)
                continue;
            const TDatensatz* d = Datensatz(Text(p, "GUID"));
            if (!d)
                continue;
            const double faktor = Float(p, "Faktor");
            double menge = 0;
            QString unit;
            // The unit of the data set decides what Faktor is multiplied by. In Stück it is the
            // number of windows: Faktor 2 with n = 4 gives 8.
            if (d->Einheit == Q("Stück")) {
                menge = faktor * s.n;
                unit = Q("Stück");
            } else if (d->Einheit == Q("kg")) {
                menge = faktor * s.A;
                unit = Q("kg");
            } else if (d->Einheit == Q("m²")) {
                // Typ 22 counts only the area left after the frame share.
                menge = faktor * (Int(p, "Typ") == 22 ? s.G : s.A);
                unit = Q("m2");
            } else if (d->Einheit == Q("m")) {
                menge = faktor * s.A;
                unit = Q("m");
            } else {
                // An unlisted unit gives no basis for a quantity, so the position is left out.
                continue;
            }
            Menge(e.Components, d->Bezeichnung, d->Uuid, int(Int(p, "ND")), menge, unit);
        }
        // The build-up's own Uw; where it has none, that of its first window.
        const double eigenes = Float(aufbau, "Uw");
        // IsNull also covers a table without the column, and the test for more than 0 passes over
        // a stored 0.
        UWert(e.Element, !IsNull(aufbau, "Uw") && eigenes > 0 ? eigenes : s.Uw);
    }
}

// Each position becomes an element of its own with quantity 1; the amount stands in its component,
// as Faktor. The name comes from the position and not from its data set.
void TWriter::Positionen(TXmlElement elements)
{
    for (const TRowRef& p : AllRows(m_q.Positionen)) {
        const qint64 typ = Int(p, "Typ");
        if (typ > 50 || typ == 39 || typ == 40)
            continue;
        const TDatensatz* d = Datensatz(Text(p, "GUID"));
        if (!d)
            continue;
        const QString name = Text(p, "Bezeichnung");
        TElement e = Element(elements, Q("421"), Q("1"), Q("Stück"), name);
        // Unlike in Fensteraufbauten, an unlisted unit does not drop the position: it is written
        // as Stück.
        QString unit = Q("Stück");
        if (d->Einheit == Q("kg") || d->Einheit == Q("m"))
            unit = d->Einheit;
        else if (d->Einheit == Q("m²"))
            unit = Q("m2");
        else if (d->Einheit == Q("m³"))
            unit = Q("m3");
        Menge(e.Components, name, d->Uuid, int(Int(p, "ND")), Float(p, "Faktor"), unit);
    }
}

void TWriter::Elements(TXmlElement variant)
{
    TXmlElement elements = variant.AddElement(Q("elements"));
    Aufbauten(elements);
    Fensteraufbauten(elements);
    Positionen(elements);
}

// Writes the demand of one carrier, where share is the part that falls to this data set. Heizung
// 12000 at An 150 is 80 per unit of area, and a share of 0.6 writes 48.0. A carrier without a row
// in the table is left out without a message.
void TWriter::Bedarf(TXmlElement demands, int carrier, const TELCAEndenergie& e, double share)
{
    const TRowRef* row = nullptr;
    // Kept in a variable because row points into it until the end of the method.
    const QVector<TRowRef> rows = AllRows(m_q.Energietraeger);
    // Int gives 0 for a missing column, so without the null test carrier 0 would match in a table
    // that has no ID.
    for (const TRowRef& r : rows)
        if (Int(r, "ID") == carrier && !IsNull(r, "ID")) {
            row = &r;
            break;
        }
    if (!row)
        return;
    TXmlElement d = demands.AddElement(Q("finalEnergyDemand"));
    d.SetAttribute(Q("processConfigUuid"), Clean(Text(*row, "eLCAGUID")));
    d.SetAttribute(Q("processConfigName"), Clean(Text(*row, "ETR")));
    Leaf(d, Q("heating"), Num(ProFlaeche(e.Heizung) * share, 1));
    Leaf(d, Q("water"), Num(ProFlaeche(e.Warmwasser) * share, 1));
    Leaf(d, Q("lighting"), Num(ProFlaeche(e.Beleuchtung) * share, 1));
    Leaf(d, Q("ventilation"), Num(ProFlaeche(e.Lueftung) * share, 1));
    Leaf(d, Q("cooling"), Num(ProFlaeche(e.Kuehlung) * share, 1));
}

// Carriers outside 6 to 9 go straight to Bedarf; those within are either split by the shares in
// the sources or mapped to one fixed carrier each.
void TWriter::Endenergien(TXmlElement demands)
{
    if (!m_q.Wohngebaeude && !m_q.Nichtwohngebaeude)
        return;
    // Written as a negation so that a NaN also leads to the warning, in line with ProFlaeche.
    if (!(m_q.An > 0) && !m_q.Endenergie.empty())
        MOut(Q("eLCA-Export: Die Bezugsfläche An ist 0; für die Endenergie je m² wird 0 übergeben."), moWarning);
    double sum = 0;
    for (double share : m_q.FWAnteil)
        sum += share;
    // The shares are percentages and count only when they add up to 100 within 0.1: 60, 25, 10 and
    // 5 do, 60 and 25 with two zeros do not.
    const bool split = std::fabs(sum - 100.0) <= 0.1;
    for (const TELCAEndenergie& e : m_q.Endenergie) {
        if (e.Gesamt <= 0.001)
            continue;
        const int k = e.Energietraeger;
        if (k < 6 || k > 9) {
            Bedarf(demands, k, e, 1.0);
        } else if (split) {
            // Needs four entries in both FWDatensatz and FWAnteil. The entry is passed on whole,
            // and Bedarf applies the share.
            for (std::size_t j = 0; j < 4; ++j)
                Bedarf(demands, m_q.FWDatensatz[j], e, m_q.FWAnteil[j] / 100.0);
        } else {
            // Indexed by k - 6, so 6 gives 103, 7 gives 102, 8 gives 109 and 9 gives 108. The
            // range test above keeps the index inside the array.
            static constexpr int fest[] = {103, 102, 109, 108};
            Bedarf(demands, fest[k - 6], e, 1.0);
        }
    }
}

QString Bauweise(int cwMode)
{
    if (cwMode == 1 || cwMode == 3)
        return Q("mittel");
    return cwMode == 4 ? Q("schwer") : Q("leicht");
}

void TWriter::Write(const QString& fileName)
{
    // An empty value in the sources leaves the choice to the settings, for the namespace as for
    // the schema address.
    const QString ns = m_q.Namensraum.isEmpty() ? Settings().String(eixELCANamensraum) : m_q.Namensraum;
    const QString schema = m_q.Schemaadresse.isEmpty() ? Settings().String(eixELCASchema) : m_q.Schemaadresse;

    // Every element below the root is in the root's default namespace.
    TXmlWriter doc;
    TXmlElement root = doc.CreateRoot(Q("elca"), ns);
    root.DeclareNamespace(XsiUri, Q("xsi"));
    // The attribute holds a pair of namespace and schema address separated by a space. Its first
    // part must equal the root's own namespace for the schema to apply to it.
    root.SetAttributeNS(XsiUri, Q("schemaLocation"), ns + Q(" ") + schema);
    root.SetAttribute(Q("schemaVersion"), Q("1.3"));

    TXmlElement project = root.AddElement(Q("project"));
    project.SetAttribute(Q("lifeTime"), Q("50"));
    project.SetAttribute(Q("constrMeasure"), Q("1"));
    project.SetAttribute(Q("processDbUuid"), Q("3fbc5fc1-8f43-432b-a5b0-9507ef80a680"));
    TXmlElement info = project.AddElement(Q("projectInfo"));
    Leaf(info, Q("name"), Clean(m_q.Projektbezeichnung));
    Leaf(info, Q("description"), Clean(m_q.Gebaeudeteil));
    Leaf(info, Q("projectNr"), Clean(m_q.ProjektNr));

    TXmlElement variant = project.AddElement(Q("projectVariants")).AddElement(Q("variant"));
    variant.SetAttribute(Q("phaseIdent"), Q("VORPL"));
    variant.SetAttribute(Q("isCurrent"), Q("true"));
    Leaf(variant, Q("name"), Clean(Q("QIV Export")));
    TXmlElement location = variant.AddElement(Q("location"));
    Leaf(location, Q("street"), Clean(m_q.Strasse));
    Leaf(location, Q("postcode"), Clean(m_q.PLZ));
    Leaf(location, Q("city"), Clean(m_q.Ort));
    Leaf(location, Q("country"), Clean(Q("Deutschland")));
    TXmlElement construction = variant.AddElement(Q("construction"));
    construction.SetAttribute(Q("isExtantBuilding"), Q("false"));
    Leaf(construction, Q("grossFloorSpace"), Num(m_q.BGF, 1));
    Leaf(construction, Q("netFloorSpace"), Num(m_q.An, 1));
    Leaf(construction, Q("floorSpace"), Num(m_q.NF, 1));
    construction.AddElement(Q("propertySize"));

    Elements(variant);

    TXmlElement demands = variant.AddElement(Q("finalEnergyDemands"));
    // The same An that ProFlaeche divides by, so a reader can turn the demands back into annual
    // amounts.
    demands.SetAttribute(Q("ngfEnEv"), Num(m_q.An, 1));
    demands.SetAttribute(Q("enEvVersion"), Q("2024"));
    Endenergien(demands);

    TXmlElement attributes = project.AddElement(Q("attributes"));
    const struct {
        QString ident, caption, value;
    } attrs[] = {{Q("qiv.bauweise"), Q("QIV Bauweise"), Bauweise(m_q.CWMode)},
                 {Q("qiv.gebaeudetyp"), Clean(Q("QIV Gebäudetyp")),
                  Clean(m_q.Wohngebaeude ? Q("Wohngebäude") : Q("Nichtwohngebäude"))}};
    for (const auto& a : attrs) {
        TXmlElement attr = attributes.AddElement(Q("attr"));
        attr.SetAttribute(Q("ident"), a.ident);
        Leaf(attr, Q("caption"), a.caption);
        Leaf(attr, Q("textValue"), a.value);
    }

    // The document exists only in memory up to here, so an exception while it is being built
    // leaves an existing file untouched.
    doc.SaveToFile(fileName);
}

}  // namespace

// Collects annual amounts per carrier; the division by the area follows later, in Bedarf. Lines
// with a negligible total are dropped.
std::vector<TELCAEndenergie> ELCAEndenergien(k18599::DIN18599Building& building, bool wohngebaeude,
                                             const std::function<int(const QString&)>& carrierNumber)
{
    std::vector<TELCAEndenergie> out;
    auto& geg = building.GetResultsGEG();
    auto& lines = wohngebaeude ? geg.GetResidential().CarrierLines() : geg.GetNonResidential().CarrierLines();
    for (int i = 0; i < lines.Count(); ++i) {
        const k18599::GEGCarrierLine& l = *lines.Item(i);
        // Written as a negation so that a NaN total is skipped too.
        if (!(l.Total() > 0.001f))
            continue;
        TELCAEndenergie e;
        // Without a mapping function the number is 0, and Bedarf then writes something only if the
        // carrier table has a row with ID 0.
        e.Energietraeger = carrierNumber ? carrierNumber(QString::fromStdString(l.CarrierID())) : 0;
        e.Gesamt = l.Total();
        if (wohngebaeude) {
            // The residential list keeps the auxiliary energy of each use apart.
            e.Heizung = double(l.Heating()) + l.AuxHeating();
            // The cast makes the addition run in double: hot water of 100 with 5 of auxiliary
            // energy gives 105.
            e.Warmwasser = double(l.DHW()) + l.AuxDHW();
            e.Beleuchtung = 0;
            e.Lueftung = l.Ventilation();
            e.Kuehlung = double(l.Cooling()) + l.AuxCooling();
        } else {
            e.Heizung = l.Heating();
            e.Warmwasser = l.DHW();
            e.Beleuchtung = l.Lighting();
            e.Lueftung = l.Ventilation();
            e.Kuehlung = l.Cooling();
        }
        out.push_back(e);
    }
    return out;
}

void ELCAProjectWriter(const TELCAQuellen& q, const QString& fileName)
{
    TWriter(q).Write(fileName);
}

// Returns the path only after the file has been written. Cancelling the dialog or an empty name
// gives an empty string, and nothing is written.
QString ELCAExport(const TELCAQuellen& q, const QString& meinPath)
{
    TFileRequest request;
    request.caption = Q("Daten für eLCA als XML-Datei exportieren");
    request.filter = Q("XML-Export (*.xml)|*.xml");
    request.folder = meinPath;
    request.defaultSuffix = Q("xml");
    QString fileName;
    if (!Prompt().SaveFileName(request, fileName) || fileName.isEmpty())
        return {};
    ELCAProjectWriter(q, fileName);
    return fileName;
}
