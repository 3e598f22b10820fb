// The system groups of a demand certificate's control file: the code tables by edition, the
// solar combination that suppresses the solar hot-water system, the optional air-handling
// elements and the carrier texts of biogas. Test data.

#include "certificate/ControlFileSystems.h"

#include "platform/xml/SafeXmlReader.h"

#include <gtest/gtest.h>

namespace {

// Writes the four system groups under one root and reads the result back. AddHeizsystem has to run
// first, because its return value tells AddWarmwasserbereitungssystem whether a heating system
// already covers the solar hot water. The order of the calls is also the order of the groups in
// the file. lawVersion needs an edition, as the optional is not checked.
TSafeXmlDocument Write(const TControlFileSystems& s, int lawVersion)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(QStringLiteral("Bedarfswerte"), QStringLiteral("urn:test"));
    const bool environmental = AddHeizsystem(root, *ControlFileEditionFor(lawVersion), s);
    AddWarmwasserbereitungssystem(root, s, environmental);
    AddKaelteanlage(root, s);
    AddRLTSystem(root, s);
    return TSafeXmlDocument::ReadBytes(writer.ToBytes(), QStringLiteral("Test"));
}

// Reads the first child of that name. The name goes through QLatin1String, so it has to be plain
// ASCII; the element names spell umlauts as ae, oe and ue, which keeps to this.
QString Text(const TXmlReadNode& parent, const char* name) { return parent.FirstChild(QLatin1String(name)).Text(); }

// Lists the child names in document order, so that a comparison catches a moved, a missing and an
// additional element alike.
QStringList Names(const TXmlReadNode& parent)
{
    QStringList names;
    for (const TXmlReadNode& n : parent.Children())
        names << n.Name();
    return names;
}

// The default power of 14.6 is chosen to show rounding to whole units: it is expected as 15. The
// carrier number also selects the emission factor that is written.
THeizanlageDaten Heating(int kind, int carrier, double power = 14.6)
{
    THeizanlageDaten h;
    h.Bauweise = kind;
    h.Nennleistung = power;
    h.Baujahr = 2004;
    h.Anzahl = 1;
    h.Energietraeger = carrier;
    h.fp = 1.1;
    return h;
}

// The count of 2 differs from the 1 used for heating, so a count taken from the wrong list would
// show. No carrier is set here.
TWarmwasseranlageDaten HotWater(int kind)
{
    TWarmwasseranlageDaten w;
    w.Bauweise = kind;
    w.Baujahr = 2010;
    w.Anzahl = 2;
    return w;
}

}  // namespace

// Reads the tables directly. Where a kind exists in one edition alone, the other edition answers
// with its fallback text, so a code can change its meaning with the law version.
TEST(ControlFileSystems, CodeTablesByEdition)
{
    const TControlFileEdition geg2023 = *ControlFileEditionFor(4), geg2024 = *ControlFileEditionFor(6);
    struct Case {
        int kind;
        const char* older;
        const char* newer;
    };
    // Columns are kind, text under GEG 2023 and text under GEG 2024. Kind 16 is renamed; 45 and 52
    // have a text of their own only in the newer column and read as the condensing boiler in the
    // older one; 0 and 53 fall back to that boiler in both.
    const Case cases[] = {
        {16, "Fern-/Nahwärme", "Hausübergabestation zum Anschluss an ein Wärmenetz"},
        {45, "Brennwertkessel (Öl/Gas)", "Heizungsanlage zur Nutzung von grünem Wasserstoff"},
        {42, "Dezentrale Einzelfeuerstätten, hydraulisch eingebunden", "Dezentrale Einzelfeuerstätten, hydraulisch eingebunden"},
        {52, "Brennwertkessel (Öl/Gas)",
         "Solarthermie-Hybridheizung bestehend aus einer solarthermischen Anlage in Kombination mit Flüssigbrennstofffeuerung"},
        {24, "Gasmotorisch angetriebene Luft/Wasser-Heizungswärmepumpe", "Gasmotorisch angetriebene Luft/Wasser-Heizungswärmepumpe"},
        {1, "Standard-Heizkessel als Umstell-/Wechselbrandkessel", "Standard-Heizkessel als Umstell-/Wechselbrandkessel"},
        {0, "Brennwertkessel (Öl/Gas)", "Brennwertkessel (Öl/Gas)"},
        {53, "Brennwertkessel (Öl/Gas)", "Brennwertkessel (Öl/Gas)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WaermeerzeugerBauweiseText(c.kind, geg2023), QString::fromUtf8(c.older)) << c.kind;
        EXPECT_EQ(WaermeerzeugerBauweiseText(c.kind, geg2024), QString::fromUtf8(c.newer)) << c.kind;
    }
    // The hot-water table has its own numbering and its own fallback: 35 and 0 give the condensing
    // boiler, the same text as kind 14, while 15 is the improved variant.
    const std::pair<int, const char*> hotWater[] = {
        {13, "Niedertemperatur-Heizkessel als Gebläsekessel mit Brennertausch"}, {14, "Brennwertkessel (Öl/Gas)"},
        {15, "Brennwertkessel (Öl, Gas), verbessert"}, {27, "Solaranlagen zur Trinkwassererwärmung"},
        {34, "Dezentrale Kraft-Wärme-Kopplung, Systeme mit Brennstoffzellen"}, {35, "Brennwertkessel (Öl/Gas)"},
        {0, "Brennwertkessel (Öl/Gas)"}};
    for (const auto& [kind, text] : hotWater)
        EXPECT_EQ(TrinkwarmwassererzeugerBauweiseText(kind), QString::fromUtf8(text)) << kind;
    // The flag in the middle adds "gebäudenah erzeugt", shown for carriers 18 and 19. Carrier 18
    // appears with and without it so that the two texts are compared directly. Numbers 14, 49 and
    // 0 fall back to "Sonstiges", whereas 50 has a text again.
    const std::tuple<int, bool, const char*> carriers[] = {
        {18, false, "Biogas"}, {18, true, "Biogas, gebäudenah erzeugt"}, {19, true, "Bioöl, gebäudenah erzeugt"},
        {21, false, "Nah-/Fernwärme aus KWK, fossiler Brennstoff (Gasförmige und flüssige Brennstoffe) bzw. Energieträger"},
        {14, false, "Sonstiges"}, {49, false, "Sonstiges"}, {0, false, "Sonstiges"},
        {50, false, "Wärme (Erdwärme, Geothermie, Solarthermie, Umgebungswärme)"}};
    for (const auto& [carrier, own, text] : carriers)
        EXPECT_EQ(EnergietraegerText(carrier, own), QString::fromUtf8(text)) << carrier;
    EXPECT_EQ(KaelteerzeugerBauweiseText(5), QStringLiteral("Sonstiges"));
    EXPECT_EQ(KaelteerzeugerRegelungText(0), QStringLiteral("ein-aus"));
    EXPECT_EQ(RueckkuehlungBauweiseText(3), QStringLiteral("Wassergekühlt-Verdunstungskühler"));
    EXPECT_EQ(KaelteverteilungTemperaturText(4), QStringLiteral("über 6/12"));
    EXPECT_EQ(KaelteverteilungTemperaturText(2), QStringLiteral("6/12 oder kälter"));
}

// One set of systems is changed step by step and written again after each step. First a solar
// combination is present, then it is removed, then air handling and cooling are added. Later steps
// keep the heating and hot-water rows of the earlier ones.
TEST(ControlFileSystems, SolarCombinationAndGroupElements)
{
    TControlFileSystems s;
    // The emission factors are indexed by carrier. The first heating row has carrier 2 and is
    // expected to show 240; the second has carrier 50 and reads 0.
    s.EmisETR[2] = 240;
    s.Heating = {Heating(14, 2), Heating(38, 50, 0)};
    // Both rows are handed over. Which of them reaches the file depends on the heating list and
    // not on this one.
    s.HotWater = {HotWater(27), HotWater(26)};
    TSafeXmlDocument doc = Write(s, 6);
    const QList<TXmlReadNode> heating = doc.Root().Children(QStringLiteral("Heizsystem"));
    ASSERT_EQ(heating.size(), 2);
    // The complete list of names is compared, so a new element in this group has to be added here
    // in its proper place.
    EXPECT_EQ(Names(heating[0]), QStringList({QStringLiteral("Waermeerzeuger-Bauweise-18599"), QStringLiteral("Nennleistung"),
                                              QStringLiteral("Waermeerzeuger-Baujahr"), QStringLiteral("Anzahl-baugleiche"),
                                              QStringLiteral("Energietraeger"), QStringLiteral("Primaerenergiefaktor"),
                                              QStringLiteral("Emissionsfaktor")}));
    EXPECT_EQ(Text(heating[0], "Nennleistung"), QStringLiteral("15"));
    EXPECT_EQ(Text(heating[0], "Emissionsfaktor"), QStringLiteral("240"));
    EXPECT_EQ(Text(heating[0], "Primaerenergiefaktor"), QStringLiteral("1.10"));
    EXPECT_EQ(Text(heating[1], "Emissionsfaktor"), QStringLiteral("0"));
    // The combination system holds the solar hot water: only the storage heater is listed.
    QList<TXmlReadNode> hotWater = doc.Root().Children(QStringLiteral("Warmwasserbereitungssystem"));
    // The size is asserted first because the single row is indexed next.
    ASSERT_EQ(hotWater.size(), 1);
    EXPECT_EQ(Text(hotWater[0], "Trinkwarmwassererzeuger-Bauweise-18599"),
              QStringLiteral("Elektrisch beheizter Trinkwarmwasserspeicher"));
    EXPECT_EQ(Text(hotWater[0], "Anzahl-baugleiche"), QStringLiteral("2"));

    // Taking away the second heating row is the only change. Both hot-water rows appear now, the
    // solar one first, so its absence above came from that row.
    s.Heating.pop_back();
    doc = Write(s, 6);
    hotWater = doc.Root().Children(QStringLiteral("Warmwasserbereitungssystem"));
    ASSERT_EQ(hotWater.size(), 2);
    EXPECT_EQ(Text(hotWater[0], "Trinkwarmwassererzeuger-Bauweise-18599"), QStringLiteral("Solaranlagen zur Trinkwassererwärmung"));

    // Air handling: the heat-recovery figure and the humidifier's carrier only where they apply.
    TLueftungsanlageDaten a;
    a.FunktionZuluft = a.FunktionAbluft = true;
    a.FunktionDampfbefeuchter = true;
    a.EnergietraegerBefeuchtung = 10;
    a.Anzahl = 1;
    // b is copied from a before it gets its own values, so the two systems differ in the
    // heat-recovery figure and the water humidifier alone.
    TLueftungsanlageDaten b = a;
    b.Rueckwaermzahl = 50;
    b.FunktionWasserbefeuchter = true;
    s.AirHandling = {a, b};
    // The codes are turned into texts by the tables checked above, and the figures show the
    // formats: 35.4 becomes 35 and a factor of 1.8 becomes 1.80.
    TKaelteDaten k;
    k.Bauweise = 2;
    k.Regelung = 4;
    k.RueckkuehlungBauweise = 1;
    k.KaelteverteilungTemperatur = 1;
    k.Nennkaelteleistung = 35.4;
    k.Baujahr = 0;
    k.Anzahl = 1;
    k.Energietraeger = 10;
    k.fp = 1.8;
    s.Cooling = {k};
    doc = Write(s, 4);
    const QList<TXmlReadNode> rlt = doc.Root().Children(QStringLiteral("RLT-System"));
    ASSERT_EQ(rlt.size(), 2);
    // The function flags are written whether they are set or not: a has no heating or cooling
    // register, yet both elements are expected. The heat-recovery figure, in contrast, is left out
    // when it is not given.
    EXPECT_EQ(Names(rlt[0]), QStringList({QStringLiteral("Funktion-Zuluft"), QStringLiteral("Funktion-Abluft"),
                                          QStringLiteral("Funktion-Heizregister"), QStringLiteral("Funktion-Kuehlregister"),
                                          QStringLiteral("Funktion-Dampfbefeuchter"), QStringLiteral("Funktion-Wasserbefeuchter"),
                                          QStringLiteral("Anzahl-baugleiche")}));
    EXPECT_EQ(Text(rlt[1], "WRG-Rueckwaermzahl"), QStringLiteral("50"));
    EXPECT_EQ(Text(rlt[1], "Energietraeger-Befeuchtung"), QStringLiteral("Strom netzbezogen"));
    const TXmlReadNode cooling = doc.Root().FirstChild(QStringLiteral("Kaelteanlage"));
    EXPECT_EQ(Text(cooling, "Kaelteerzeuger-Bauweise"), QStringLiteral("Schraubenverdichteranlagen"));
    EXPECT_EQ(Text(cooling, "Kaelteerzeuger-Regelung"), QStringLiteral("invertergeregelt"));
    EXPECT_EQ(Text(cooling, "Nennkaelteleistung"), QStringLiteral("35"));
    // A construction year of 0 is written as 0 and not left out.
    EXPECT_EQ(Text(cooling, "Kaelteerzeuger-Baujahr"), QStringLiteral("0"));
    EXPECT_EQ(Text(cooling, "Primaerenergiefaktor"), QStringLiteral("1.80"));
    // The rows of the file come in list order, heating before hot water.
    EXPECT_EQ(doc.Root().Children().first().Name(), QStringLiteral("Heizsystem"));
}
