// The kernel's own exchange files of a building: the building XML, its SOAP form, the INI text
// of the quality association and the supplement-3 project.

#include "kernel/BuildingXml.h"
#include "kernel/Navigator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace k18599;

namespace {

class RecordingSink : public IEventSink {
public:
    std::vector<EventArgument> warnings;
    void DoOnDIN18599KernelWarning(const EventArgument& a) override { warnings.push_back(a); }
    void DoOnDIN18599KernelError(const EventArgument&) override {}
};

// Test data: one zone with a wall that carries a window; the window's type is missing.
struct Haus {
    std::shared_ptr<EventHandling> events = std::make_shared<EventHandling>();
    RecordingSink sink;
    DIN18599Building b{events};
    Haus()
    {
        events->Connect(sink);
        b.SetID("geb_1");
        b.SetName("Haus \"Süd\" & <Anbau>");
        b.AddConstruction("k_1", "Außenwand", 0.24f);
        P0Zone* z = b.AddZone("z_1", "Wohnen");
        z->GetGeometry().SetNetFloorArea(120.5f);
        P2ConstructionElement* wall = z->AddConstructionElement("b_1", "Wand Süd");
        wall->SetConstructionID("k_1");
        wall->SetArea(0.035f);
        P0Window* w = wall->AddWindow("f_1", "Fenster Süd");
        w->SetWindowTypeID("ft_9");
        b.Results().Geometry.SetReferenceFloorArea(150.0f);
    }
};

std::string Read(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(BuildingXml, ObjectsAreElementsWithEscapedAttributesAndPointNumbers)
{
    Haus h;
    const std::string xml = BuildingToXml(h.b);
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DIN18599Building ID=\"geb_1\"", 0), 0u) << xml;
    EXPECT_NE(xml.find("Name=\"Haus &quot;Süd&quot; &amp; &lt;Anbau&gt;\""), std::string::npos);
    EXPECT_NE(xml.find("<Construction ID=\"k_1\" Name=\"Außenwand\" U=\"0.24\""), std::string::npos);
    EXPECT_NE(xml.find("NetFloorArea=\"120.5\""), std::string::npos);
    EXPECT_NE(xml.find("Area=\"0.035\""), std::string::npos);
    EXPECT_NE(xml.find("<Window ID=\"f_1\""), std::string::npos);
    EXPECT_NE(xml.find("ReferenceFloorArea=\"150\""), std::string::npos);
    // The window type the building lacks is named once; the file is written all the same.
    ASSERT_EQ(h.sink.warnings.size(), 1u);
    EXPECT_EQ(h.sink.warnings[0].MessageID, "IO_Export_Warning_0001");
    EXPECT_NE(h.sink.warnings[0].MessageText.find("\"ft_9\""), std::string::npos);
}

TEST(BuildingXml, TheSoapFormWrapsTheSameDocumentElement)
{
    Haus h;
    const std::string soap = BuildingToSoap(h.b);
    const auto body = soap.find("<soap:Body>");
    const auto root = soap.find("<DIN18599Building ");
    ASSERT_NE(body, std::string::npos);
    ASSERT_NE(root, std::string::npos);
    EXPECT_LT(body, root);
    EXPECT_NE(soap.find("</DIN18599Building>\n  </soap:Body>\n</soap:Envelope>\n"), std::string::npos);
}

TEST(BuildingXml, FilesGoThroughATemporaryFileAndAFailureKeepsNothingHalfWritten)
{
    Haus h;
    const auto dir = std::filesystem::temp_directory_path() / "trv-building-xml";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    IO io;
    const std::string file = (dir / "haus.xml").string();
    io.SaveBuildingToXML(file, h.b);
    EXPECT_EQ(Read(file), BuildingToXml(h.b));
    io.SaveBuildingToSOAP((dir / "haus.soap").string(), h.b);
    EXPECT_NE(Read(dir / "haus.soap").find("soap:Envelope"), std::string::npos);
    EXPECT_THROW(io.SaveBuildingToXML((dir / "fehlt" / "haus.xml").string(), h.b), KernelError);
    EXPECT_FALSE(std::filesystem::exists(dir / "fehlt"));
    std::filesystem::remove_all(dir);
}

TEST(BuildingXml, TheQualityAssociationTextHasItsSectionsWithCrLf)
{
    Haus h;
    TCreateOutputGG gg;
    const std::string ini = gg.CreateOutputForGuetegemeinschaft(h.b, "QIV Trivelmoranda", "QIV", "Zeile1\nZeile2");
    EXPECT_EQ(ini.rfind("[Software]\r\nSoftware=QIV Trivelmoranda\r\nHersteller=QIV\r\nBearbeiter=Zeile1 Zeile2\r\n", 0), 0u)
        << ini;
    EXPECT_NE(ini.find("[Gebaeude]\r\nID=geb_1\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Bezugsflaeche=150\r\n"), std::string::npos);
    EXPECT_NE(ini.find("[Zone1]\r\nID=z_1\r\nName=Wohnen\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Bauteile=1\r\n"), std::string::npos);
}

TEST(BuildingXml, TheSupplementProjectNeedsAConnectionAndCarriesResultsOnlyWithTheSwitch)
{
    Haus h;
    TDataMappingSupplement3 mapping;
    EXPECT_THROW(mapping.TransferdataFromDIN18599Building(h.b), KernelError);
    mapping.Connect();
    const auto project = mapping.TransferdataFromDIN18599Building(h.b);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->ToXml().find("<Results"), std::string::npos);
    EXPECT_NE(project->ToXml().find("<Zone ID=\"z_1\" Name=\"Wohnen\""), std::string::npos);
    project->SetWithResults(true);
    EXPECT_NE(project->ToXml().find("<Results ReferenceFloorArea=\"150\""), std::string::npos);
}

}  // namespace
