/*
 * Turns the rows of the building material table into an XML import module. BuildMaterialModule
 * does the work for both entry points, so the bytes of MaterialModuleXML and the file of
 * ExportMaterialModuleXML have the same content. Rows of special kinds are left out, and values
 * too small for the module are raised on the way; the table itself stays unchanged.
 */
#include "exchange/MaterialXml.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/xml/XmlWriter.h"

#include <array>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

void Add(TXmlElement parent, const char* name, const QString& text) { parent.AddElement(S(name)).SetText(text); }

}  // namespace

int OstravinHatchId(int schraffur)
{
    // The position is the table's hatch number: 1 gives 10, 3 gives 9. Values outside 0 to 8 give
    // 0.
    static constexpr std::array<int, 9> Codes = {0, 10, 8, 9, 1, 2, 0, 0, 0};
    return schraffur >= 0 && schraffur < int(Codes.size()) ? Codes[std::size_t(schraffur)] : 0;
}

QString OstravinExternalId(const QString& guid)
{
    // A braced GUID has 38 characters; without "{" and the four hyphens 33 remain, and the cut at
    // 32 drops the closing brace.
    QString id = guid;
    id.remove(QLatin1Char('{')).remove(QLatin1Char('-'));
    return id.left(32);
}

namespace {

void BuildMaterialModule(TXmlWriter& doc, const TMemTable& materials)
{
    TXmlElement root = doc.CreateRoot(S("DBModuleImport"));
    root.DeclareNamespace(S("http://www.w3.org/2001/XMLSchema-instance"), S("xsi"));
    root.DeclareNamespace(S("http://www.w3.org/2001/XMLSchema"), S("xsd"));
    Add(root, "Version", S("1.0"));
    TXmlElement list = root.AddElement(S("Materials"));
    const int iGuid = materials.FieldIndex(S("GUID"));
    const int iName = materials.FieldIndex(S("Baustoff"));
    for (const TRowRef& row : materials.Rows()) {
        // One of the three flags is enough to leave the row out.
        if (row.Value(S("TWD")).toBool() || row.Value(S("LAM verwenden")).toBool() ||
            row.Value(S("Sd verwenden")).toBool())
            continue;
        TXmlElement m = list.AddElement(S("Material"));
        Add(m, "ExternalId", OstravinExternalId(row.AsString(iGuid)));
        TXmlElement name = m.AddElement(S("Name"));
        name.SetText(row.AsString(iName));
        name.SetAttribute(S("lang"), S("de"));
        Add(m, "ColorId", S("1"));
        Add(m, "HatchId", QString::number(OstravinHatchId(row.Value(S("Schraffur")).toInt())));
        Add(m, "Lambda", FormatFixed(row.Value(S("Waermeleitfaehigkeit")).toDouble(), 3));
        Add(m, "Rho", FormatFixed(row.Value(S("Dichte")).toDouble(), 3));
        double c = row.Value(S("Waermekapazitaet")).toDouble();
        // Smaller values, an empty 0 among them, are replaced and appear as 1.0.
        if (c < 0.001)
            c = 1.00001;
        Add(m, "C", FormatFixed(c, 1));
        double muMin = row.Value(S("Diffusion min.")).toDouble();
        double muMax = row.Value(S("Diffusion max.")).toDouble();
        // The minimum as read is kept for the comparison with the maximum. With 50 and 20 the
        // maximum becomes 50.00001 and both are written as 50; with 0 and 0 both are raised and
        // written as 1.
        const double minRead = muMin;
        if (muMin < 1)
            muMin = 1.00001;
        if (muMax < 1)
            muMax = 1.00001;
        if (minRead > muMax)
            muMax = minRead + 0.00001;
        Add(m, "MuMin", FormatFixed(muMin, 0));
        Add(m, "MuMax", FormatFixed(muMax, 0));
    }
    root.AddElement(S("Constructions"));
}

}  // namespace

QByteArray MaterialModuleXML(const TMemTable& materials)
{
    TXmlWriter doc;
    BuildMaterialModule(doc, materials);
    return doc.ToBytes();
}

bool ExportMaterialModuleXML(const TMemTable& materials)
{
    TFileRequest request;
    request.caption = S("Baustoff-Datenbank als XML-Datei für Ostravin3 exportieren");
    request.filter = S("XML-Export (*.xml)|*.xml");
    request.defaultSuffix = S("xml");
    QString fileName;
    if (!Prompt().SaveFileName(request, fileName) || fileName.isEmpty())
        return false;
    // Built only after the file question, so a cancelled export does no work.
    TXmlWriter doc;
    BuildMaterialModule(doc, materials);
    doc.SaveToFile(fileName);
    return true;
}
