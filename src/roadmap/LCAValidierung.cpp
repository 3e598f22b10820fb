/*
 * Writes the XML document for the life-cycle validation of a building, either as bytes or into a
 * file. Both entry points let fill build the same tree and save it with the same options, so the
 * two forms agree. fill first writes the building's impact totals, part of them from fixed figures
 * and part from the results in TLCADaten, and then one item per material whose process the
 * catalogue knows.
 */
#include "roadmap/LCAValidierung.h"

#include "model/VariantenDaten.h"
#include "platform/db/MemTable.h"
#include "platform/xml/XmlWriter.h"

#include <algorithm>
#include <vector>

namespace {

// The validation building's own figures.
constexpr double kEigenstrom = 11261;       // self-generated electricity E
constexpr double kExportStrom = 4953.8;     // exported electricity X
constexpr double kPeneStrom = 6.702035 / 3.6;  // MJ of the electricity factor in kWh
constexpr double kGwpStrom = 0.53203;
constexpr double kPeneExportD = 1.86, kGwpExportD = 0.55;
constexpr double kJahre = 50;

// Adds one element with a pene and a gwp child, each with one decimal.
void wirkung(TXmlElement parent, const char* name, double pene, double gwp)
{
    TXmlElement e = parent.AddElement(QString::fromLatin1(name));
    e.AddElement(QStringLiteral("pene")).SetText(FormatFixed(pene, 1));
    e.AddElement(QStringLiteral("gwp")).SetText(FormatFixed(gwp, 1));
}

void text(TXmlElement parent, const char* name, const QString& value)
{
    parent.AddElement(QString::fromLatin1(name)).SetText(value);
}

// The catalogue's name of the process, compared without case; null when the catalogue lacks it.
QString prozessName(const TMemTable& processes, const QString& uuid, QString& guid)
{
    // An empty id returns early, so it cannot match a catalogue row whose GUID is empty.
    if (!processes.HasStore() || uuid.isEmpty())
        return {};
    const int g = processes.FieldIndex(QStringLiteral("GUID"));
    const int n = processes.FieldIndex(QStringLiteral("Bezeichnung"));
    if (g < 0)
        return {};
    for (const TRowRef& r : processes.Store().AllRows())
        if (r.AsString(g).compare(uuid, Qt::CaseInsensitive) == 0) {
            // Hands back the catalogue's own spelling, which is what goes into the XML; guid stays
            // untouched without a match.
            guid = r.AsString(g);
            // Without a name column the result is empty but not null, so the caller still writes
            // an item for the known process.
            return n >= 0 ? r.AsString(n) : QStringLiteral("");
        }
    return {};
}

void fill(TXmlWriter& doc, const TLCADaten& lca, const TMemTable& qngMaterials, const TMemTable& processes)
{
    TXmlElement root = doc.CreateRoot(QStringLiteral("LCAQs_Gebaeude"));
    root.DeclareNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    root.DeclareNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));

    // The results are per m² and year; F turns them into the building's totals over 50 years.
    const double F = double(lca.fNRF) * kJahre;
    const double E = kEigenstrom, X = kExportStrom;
    wirkung(root, "umweltwirkung_B6_1", 46940, 13414);
    wirkung(root, "umweltwirkung_B6_2", 0, 0);
    wirkung(root, "umweltwirkung_B6_3", 23085, 6597);
    // Negative because it is a credit: 11261 * 6.702035 / 3.6 gives -20964.3 for pene, and 11261 *
    // 0.53203 gives -5991.2 for gwp.
    wirkung(root, "umweltwirkung_B6_Eigen", -E * kPeneStrom, -E * kGwpStrom);
    // 70025 and 20011 are the sums of the B6_1 to B6_3 figures above and must change together with
    // them. Less the credit, this writes 49060.7 and 14019.8.
    wirkung(root, "umweltwirkung_B6", 70025 - E * kPeneStrom, 20011 - E * kGwpStrom);
    wirkung(root, "umweltwirkung_A1_3", F * lca.fQpne_A1A3, F * lca.fGWP_A1A3);
    wirkung(root, "umweltwirkung_B4", F * lca.fQpne_B4, F * lca.fGWP_B4);
    wirkung(root, "umweltwirkung_C3_4", F * lca.fQpne_C3C4, F * lca.fGWP_C3C4);
    // The exported electricity lowers D by 4953.8 * 1.86 = 9214.1 for pene and by 4953.8 * 0.55 =
    // 2724.6 for gwp. The cast makes the addition run in double.
    wirkung(root, "umweltwirkung_D", F * (double(lca.fQpne_D) + lca.fQpne_Socket_D) - X * kPeneExportD,
            F * (double(lca.fGWP_D) + lca.fGWP_Socket_D) - X * kGwpExportD);
    // Covers A1 to A3, the socket, B4 and C3 to C4; neither B6 nor D goes in.
    wirkung(root, "umweltwirkung_ABC",
            F * (double(lca.fQpne_A1A3) + lca.fQpne_Socket + lca.fQpne_B4 + lca.fQpne_C3C4),
            F * (double(lca.fGWP_A1A3) + lca.fGWP_Socket + lca.fGWP_B4 + lca.fGWP_C3C4));

    // Added before the store is tested, so the element is there even without materials.
    TXmlElement baustoffe = root.AddElement(QStringLiteral("baustoffe"));
    if (qngMaterials.HasStore()) {
        const auto f = [&qngMaterials](const char* name) { return qngMaterials.FieldIndex(QString::fromLatin1(name)); };
        const int typ = f("Typ"), uuid = f("UUID"), code = f("Code"), mass = f("Mass");
        const int p[4] = {f("PENRT_A13"), f("PENRT_B4"), f("PENRT_C3"), f("PENRT_C4")};
        const int g[4] = {f("GWP_A13"), f("GWP_B4"), f("GWP_C3"), f("GWP_C4")};
        // The material processes (refrigerants excluded), by code; the variant's table keeps
        // its own order for the report.
        std::vector<TRowRef> rows;
        for (const TRowRef& r : qngMaterials.Store().AllRows()) {
            const int t = r.AsInteger(typ);
            // Both ends of the range count: 1 and 50 are kept.
            if (t >= 1 && t <= 50 && t != 40)
                rows.push_back(r);
        }
        // Codes are compared as text, so "10" comes before "2"; rows with the same code keep the
        // order of the table.
        std::stable_sort(rows.begin(), rows.end(), [code](const TRowRef& a, const TRowRef& b) {
            return a.AsString(code).compare(b.AsString(code)) < 0;
        });
        // Adds the four stages of one material, for example 100 + 20 + 5 + 1 = 126. A column the
        // table lacks has index -1 and counts as zero.
        const auto sum = [](const TRowRef& r, const int (&fields)[4]) {
            double s = 0;
            for (int i : fields)
                s += i >= 0 ? r.AsFloat(i) : 0;
            return s;
        };
        for (const TRowRef& r : rows) {
            QString guid;
            const QString name = prozessName(processes, r.AsString(uuid), guid);
            // Null means the catalogue does not know the process, and the material then gets no
            // item.
            if (name.isNull())
                continue;
            TXmlElement item = baustoffe.AddElement(QStringLiteral("item"));
            text(item, "name", name);
            text(item, "UUID_OEKOBAUDAT", guid);
            text(item, "nutzungsdauer", QStringLiteral("50"));
            text(item, "masse", FormatFixed(mass >= 0 ? r.AsFloat(mass) : 0, 0));
            text(item, "abschneiden", QStringLiteral("false"));
            // Taken from the table as they stand, without the factor F used for the totals above,
            // and rounded to whole numbers.
            text(item, "pene", FormatFixed(sum(r, p), 0));
            text(item, "gwp", FormatFixed(sum(r, g), 0));
        }
    }
}

// Shared by both outputs, so a changed setting affects the bytes and the file alike.
TXmlSaveOptions options()
{
    TXmlSaveOptions o;
    o.EncodingDeclaration = false;
    return o;
}

}  // namespace

QByteArray LCAValidierungXml(const TLCADaten& lca, const TMemTable& qngMaterials, const TMemTable& processes)
{
    TXmlWriter doc;
    fill(doc, lca, qngMaterials, processes);
    return doc.ToBytes(options());
}

void LCAValidationWriter(const TLCADaten& lca, const TMemTable& qngMaterials, const TMemTable& processes,
                         const QString& fileName)
{
    TXmlWriter doc;
    fill(doc, lca, qngMaterials, processes);
    doc.SaveToFile(fileName, options());
}
