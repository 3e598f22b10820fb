// The non-residential demand group of the control file and its zones: the code tables, the zone
// rules (designation bytes, user profiles, unknown profiles, storey height, sums of the parts),
// the order of the group for a new and a changed building, the cooling split, the credited
// electricity and an unknown carrier. Test data.

#include "certificate/ControlFileNonResidential.h"

#include "platform/os/MOut.h"
#include "platform/xml/SafeXmlReader.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The tests fill a TNonResidentialDemand, let AddBedarfswerteNWG write the group for one edition,
// and compare the parsed result as a flat list of strings. Demand gives the common starting
// building, Write produces the list together with the messages told on the way, and Names and
// Value pick out the element order or a single text. Most cases change a few fields of that
// building, so its numbers carry through to many expected values. The code tables are checked
// directly, without writing a file.
#define Q(text) QStringLiteral(text)
// Decodes UTF-8 at run time and is used for texts with umlauts, while Q needs a literal and builds
// the string at compile time. Adjacent literals are joined before either macro's call sees them,
// which the long zone texts rely on.
#define U(text) QString::fromUtf8(text)

// A leaf becomes "Name=Text" and an element with children "Name{a=1,b=2}", nested to any depth. An
// empty element stays visible as "Name=". Commas and braces inside texts are not escaped, so the
// result is meant for comparing, not for parsing back.
QStringList Flat(const TXmlReadNode& parent)
{
    QStringList out;
    for (const TXmlReadNode& n : parent.Children()) {
        if (n.Children().isEmpty())
            out << n.Name() + QLatin1Char('=') + n.Text();
        else
            out << n.Name() + QLatin1Char('{') + Flat(n).join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return out;
}

// Cuts each item at its first "=" or "{", so "Zone{Zonenbezeichnung=L}" gives "Zone". Only the top
// level is kept, with repeated names left in.
QStringList Names(const QStringList& flat)
{
    QStringList names;
    for (const QString& item : flat)
        names << item.section(QRegularExpression(Q("[={]")), 0, 0);
    return names;
}

// The last limit, 600, is the floor area by which the expected specific values are divided: Qe
// gives 36000 / 600 = 60 and Qbstrom 13200 / 600 = 22. Changing one of these numbers shifts
// expected values in several tests.
TNonResidentialDemand Demand()
{
    TNonResidentialDemand d;
    d.VolBrut = 3000;
    d.Envelope.AHuelle = 1000;
    d.Envelope.HTWaermebruecken = 50;
    d.Qt = 30000;
    d.AirTightness = Q("Gebäudekategorie II");
    d.Limits = {true, false, 120.0, 45000.0, 9000.0, 600.0};
    d.Qe = 36000, d.Qbstrom = 13200, d.Qp = 60000;
    d.DENAMode = Q("2");
    d.CheckSoWS = true;
    d.Renewable.Kind = TControlFileProjectKind::NonResidential;
    return d;
}

// The written group as Flat returns it, and each message as its level, a space and the line, for
// example "2 WARNUNG: ...".
struct TWritten {
    QStringList flat;
    QStringList messages;
};

TWritten Write(const TNonResidentialDemand& d, int lawVersion)
{
    TWritten w;
    // The sink is global and holds a reference to the local w, so it has to be removed before this
    // function returns. It is taken away before the parsing, which keeps the messages to those of
    // the writing.
    SetMOutSink([&w](int level, const QString& line) { w.messages << QString::number(level) + QLatin1Char(' ') + line; });
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(Q("Nichtwohngebaeude"), Q("urn:test"));
    AddBedarfswerteNWG(root, *ControlFileEditionFor(lawVersion), d);
    SetMOutSink(nullptr);
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadBytes(writer.ToBytes(), Q("Test"));
    w.flat = Flat(doc.Root().FirstChild(Q("Bedarfswerte-NWG")));
    return w;
}

// The "=" is part of the prefix, so asking for "Automatisierungsgrad" does not hit
// "Automatisierungsgrad-Technisches-Gebaeudemanagement". The marker for a missing element differs
// from the empty text of an element that is there but empty. Items with children, such as zones,
// are never matched.
QString Value(const QStringList& flat, const QString& name)
{
    for (const QString& item : flat)
        if (item.startsWith(name + QLatin1Char('=')))
            return item.mid(name.size() + 1);
    return Q("<fehlt>");
}

}  // namespace

TEST(ControlFileZones, CodeTables)
{
    // Use numbers run straight up to 21; then 22 to 24 are the three parts of use 22, so later
    // codes lie two above their printed number: 25 prints 23 and 45 prints 43. Out of range, a use
    // (0 or 47) gives an empty text, while the shading and lighting tables fall back to a default
    // text, as 9, -1 and 6 show.
    const std::pair<QString, QString> cases[] = {
        {NutzungText(1), U("1:Einzelbüro")},
        {NutzungText(21), U("21:Rechenzentrum")},
        {NutzungText(22), U("22.1:Gewerbliche und industrielle Hallen - schwere Arbeit")},
        {NutzungText(24), U("22.3:Gewerbliche und industrielle Hallen - leichte Arbeit")},
        {NutzungText(25), U("23:Zuschauerbereich")},
        {NutzungText(45), U("43:Wohnen (MFH)")},
        {NutzungText(46), U("44:Anwenderspezifische Nutzung")},
        {NutzungText(0), QString()},
        {NutzungText(47), QString()},
        {SonnenschutzSystemText(0), U("Kein Sonnen- und/oder Blendschutz")},
        {SonnenschutzSystemText(1), U("keine Bewertung des Sonnenschutzes (Zone: Wohnen)")},
        {SonnenschutzSystemText(4), U("Nur Blendschutz")},
        {SonnenschutzSystemText(6), U("Sonnen- und/oder Blendschutz, automatisch betrieben")},
        {SonnenschutzSystemText(7), U("Nur Blendschutz, lichtlenkend")},
        {SonnenschutzSystemText(9), U("Kein Sonnen- und/oder Blendschutz")},
        {BeleuchtungsSystemText(8), U("keine Bewertung der Beleuchtung (Zone: Wohnen)")},
        {BeleuchtungsSystemText(11), U("LED-Ersatzlampen (stab- und kolbenförmig)")},
        {BeleuchtungsSystemText(12), U("Fachplanung")},
        {BeleuchtungsSystemText(-1), U("LED-Ersatzlampen (stab- und kolbenförmig)")},
        {BeleuchtungsVerteilungText(4), U("keine Bewertung der Beleuchtung vorhanden (Zone:Wohnen)")},
        {BeleuchtungsVerteilungText(1), U("direkt")},
        {BeleuchtungsVerteilungText(3), U("direkt-indirekt")},
        {BeleuchtungsVerteilungText(6), U("direkt")},
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
}

TEST(ControlFileZones, ZoneRules)
{
    TNonResidentialDemand d = Demand();
    TControlFileZone big;
    big.ID = 1;
    big.Bezeichnung = U("Großraumbüro Nordflügel 3. Obergeschoss links");  // 46 bytes
    big.UserProfile = Q("office-open");
    big.ProfileUse = 3;
    big.Wohnflaeche = 412.6;
    big.BeleuchtungsSystem = 8;
    big.BeleuchtungsVerteilung = 4;
    // Rounding each part first would give 13 + 13 = 26 for heating. For cooling the sum 20.8 gives
    // 21, while the parts rounded singly would give 20.
    big.Kernel.Heating1 = 12.6, big.Kernel.Heating2 = 12.6;  // 25.2: rounded once
    big.Kernel.Cooling1 = 10.4, big.Kernel.Cooling2 = 10.4;
    // Air transport is part of the auxiliary total and is shown separately, so the auxiliary
    // element gets 80 - 30 = 50.
    big.Kernel.AuxiliaryTotal = 80, big.Kernel.AuxiliaryAirTransport = 30;
    TControlFileZone own;
    own.ID = 2;
    // A designation of one character is filled up with an "x" and is expected as "Lx".
    own.Bezeichnung = Q("L");
    // The user's own profile takes use 44 and adds an element with its name, which the other zones
    // do not get.
    own.UseUserProfile = true;
    own.UPUserProfile = Q("Lackiererei");
    // With UseGeometry the zone's own height 4.25 counts; the first zone, without it, takes
    // VariantHg and shows 3.00.
    own.UseGeometry = true;
    own.hg = 4.25;
    own.Kernel.AuxiliaryTotal = 40;  // no air transport: all of it
    TControlFileZone unknown;
    unknown.ID = 3;
    unknown.Bezeichnung = Q("Archiv");
    unknown.UserProfile = Q("{gelöscht}");
    // Copies the unknown profile's name too, so the use number 0 is the one difference that
    // matters. The missing warning for this zone therefore shows that a number of 0 is told apart
    // from a number never set.
    TControlFileZone zero = unknown;
    zero.ID = 4;
    zero.Bezeichnung = Q("Technik");
    zero.ProfileUse = 0;  // a profile without use number
    d.Zones.Zones = {big, own, unknown, zero};
    d.Zones.VariantHg = 3;
    const TWritten w = Write(d, 6);
    const QStringList zones = w.flat.filter(QRegularExpression(Q("^Zone\\{")));
    // Stops here on a wrong count, because the checks below index all four zones.
    ASSERT_EQ(zones.size(), 4);
    EXPECT_EQ(zones[0], U("Zone{Zonenbezeichnung=Großraumbüro Nordflügel 3. Obergesch,"
                         "Nutzung=3:Großraumbüro (ab sieben Arbeitsplätze),Nettogrundflaeche-Zone=413,"
                         "mittlere-lichte-Raumhoehe=3.00,Sonnenschutz-System=Kein Sonnen- und/oder Blendschutz,"
                         "Beleuchtungs-System=keine Bewertung der Beleuchtung (Zone: Wohnen),"
                         "Beleuchtungs-Verteilung=keine Bewertung der Beleuchtung vorhanden (Zone:Wohnen),"
                         "Praesenzkontrolle-Kunstlicht=false,Tageslichtabhaengige-Kontrollsysteme=false,"
                         "Endenergiebedarf-Heizung=25,Endenergiebedarf-Kuehlung=21,Endenergiebedarf-Befeuchtung=0,"
                         "Endenergiebedarf-Trinkwarmwasser=0,Endenergiebedarf-Beleuchtung=0,"
                         "Endenergiebedarf-Lufttransport=30,Endenergiebedarf-Hilfsenergie=50}"));
    // The cut counts UTF-8 bytes, not characters: "ß" and the two "ü" take two bytes each, so
    // these 39 bytes are 36 characters.
    EXPECT_EQ(U("Großraumbüro Nordflügel 3. Obergesch").toUtf8().size(), 39);
    EXPECT_TRUE(zones[1].startsWith(U("Zone{Zonenbezeichnung=Lx,Nutzung=44:Anwenderspezifische Nutzung,"
                                      "Anwenderspezifische_Nutzung_Bezeichnung=Lackiererei,Nettogrundflaeche-Zone=0,"
                                      "mittlere-lichte-Raumhoehe=4.25,")))
        << zones[1].toStdString();
    EXPECT_TRUE(zones[1].endsWith(Q("Endenergiebedarf-Lufttransport=0,Endenergiebedarf-Hilfsenergie=40}")));
    EXPECT_TRUE(zones[2].startsWith(Q("Zone{Zonenbezeichnung=Archiv,Nutzung=,Nettogrundflaeche-Zone=0,")));
    EXPECT_TRUE(zones[3].startsWith(Q("Zone{Zonenbezeichnung=Technik,Nutzung=,")));
    // Only the profile that is missing is told; a use number 0 stays an empty element silently.
    EXPECT_EQ(w.messages, QStringList(U("2 WARNUNG: Zone Archiv: Nutzungsprofil {gelöscht} nicht gefunden.")));
    // The zones follow the air tightness and come before the heating systems.
    const QStringList names = Names(w.flat);
    EXPECT_EQ(names.indexOf(Q("Zone")), names.indexOf(Q("Luftdichtheit")) + 1);
}

TEST(ControlFileNonResidential, OrderOfNewBuildingAndEditionTails)
{
    TNonResidentialDemand d = Demand();
    d.NachweisMeanU = true;
    d.AutomationClass = 3;
    d.Qp_pv = 1200;
    const TWritten w = Write(d, 6);
    // The whole list is compared, so an extra, missing or repeated element fails as well as a
    // wrong order. Zones and carriers don't appear because Demand sets none.
    const QStringList expected{
        Q("Bruttovolumen"), Q("Waermebrueckenzuschlag"), Q("mittlere-Waermedurchgangskoeffizienten"),
        Q("Transmissionswaermesenken"), Q("Luftdichtheit"), Q("Pufferspeicher-Nenninhalt"), Q("Auslegungstemperatur"),
        Q("Heizsystem-innerhalb-Huelle"), Q("Trinkwarmwasserspeicher-Nenninhalt"),
        Q("Trinkwarmwasserverteilung-Zirkulation"), Q("Deckungsanteil-RLT-Kuehlung"),
        Q("Deckungsanteil-Direkte-Raumkuehlung"), Q("Automatisierungsgrad"),
        Q("Automatisierungsgrad-Technisches-Gebaeudemanagement"), Q("angerechneter-lokaler-erneuerbarer-Strom"),
        Q("Innovationsklausel"), Q("Quartiersregelung"), Q("Primaerenergiebedarf-Hoechstwert-Bestand"),
        Q("Primaerenergiebedarf-Hoechstwert-Neubau"), Q("Endenergiebedarf-Hoechstwert-Neubau"),
        Q("Treibhausgasemissionen-Hoechstwert-Neubau"), Q("Endenergiebedarf-Waerme-NGF"), Q("Endenergiebedarf-Strom-NGF"),
        Q("Endenergiebedarf-Gesamt-NGF"), Q("Primaerenergiebedarf-NGF"), Q("Ein-Zonen-Modell"),
        Q("Vereinfachte-Datenaufnahme"), Q("Vereinfachungen-18599-1-D"), Q("Anteil-an-Waermeenergiebedarf-Berechnung"),
        Q("Weitere-Eintraege-und-Erlaeuterungen-in-der-Anlage"), Q("Sommerlicher-Waermeschutz")};
    EXPECT_EQ(Names(w.flat), expected);
    EXPECT_EQ(Value(w.flat, Q("Primaerenergiebedarf-Hoechstwert-Bestand")), Q("224.00"));
    EXPECT_EQ(Value(w.flat, Q("Primaerenergiebedarf-Hoechstwert-Neubau")), Q("120.00"));
    // 45000 / 600 = 75, and three quarters of that is 56.25.
    EXPECT_EQ(Value(w.flat, Q("Endenergiebedarf-Hoechstwert-Neubau")), Q("56.25"));
    EXPECT_EQ(Value(w.flat, Q("Automatisierungsgrad")), Q("A"));
    EXPECT_EQ(Value(w.flat, Q("Automatisierungsgrad-Technisches-Gebaeudemanagement")), Q("C"));
    // The 1200 of Qp_pv spread over the area: 1200 / 600 = 2.
    EXPECT_EQ(Value(w.flat, Q("angerechneter-lokaler-erneuerbarer-Strom")), Q("2"));
    EXPECT_EQ(Value(w.flat, Q("Vereinfachte-Datenaufnahme")), Q("false"));  // "2" counts only for a change
    EXPECT_EQ(Value(w.flat, Q("Sommerlicher-Waermeschutz")), Q("true"));
    // The GEG 2024 edition ignores NoEEG; the GEG 2023 edition then writes the single element.
    d.NoEEG = true;
    EXPECT_EQ(Names(Write(d, 6).flat), expected);
    // Only the end of the list is compared, since the two editions differ there.
    const QStringList geg2023 = Write(d, 4).flat;
    EXPECT_EQ(geg2023.mid(geg2023.size() - 2),
              QStringList({Q("nicht-verschaerft-nach-GEG-34=true"), Q("Sommerlicher-Waermeschutz=true")}));
    // Switched off again so that RenovationMet acts alone. The GEG-34 element stays, and the
    // GEG-52 element comes between it and the summer heat protection.
    d.NoEEG = false;
    d.Renewable.RenovationMet = true;
    const QStringList proof = Write(d, 4).flat;
    EXPECT_EQ(proof.mid(proof.size() - 3), QStringList({Q("nicht-verschaerft-nach-GEG-34=true"),
                                                        Q("Anforderung-nach-GEG-52-Renovierung-eingehalten=true"),
                                                        Q("Sommerlicher-Waermeschutz=true")}));
}

TEST(ControlFileNonResidential, ChangedAndExistingBuildings)
{
    // The two booleans of the second line and the limits are what the file must show; the text in
    // front names the case in a failure message.
    struct Case {
        const char* what;
        bool proofMode, aenderung;
        bool meanU, summer;
        QStringList limits;
    };
    // A change gets limits for existing buildings only, three in all; every other case gets the
    // primary energy limit for existing buildings followed by the three for new ones.
    const QStringList branchA{Q("Primaerenergiebedarf-Hoechstwert-Bestand"), Q("Endenergiebedarf-Hoechstwert-Bestand"),
                              Q("Treibhausgasemissionen-Hoechstwert-Bestand")};
    const QStringList branchB{Q("Primaerenergiebedarf-Hoechstwert-Bestand"), Q("Primaerenergiebedarf-Hoechstwert-Neubau"),
                              Q("Endenergiebedarf-Hoechstwert-Neubau"), Q("Treibhausgasemissionen-Hoechstwert-Neubau")};
    // The third case shows that Aenderung alone does not make a change: without ProofMode the
    // limits are those of branch B, and the mean U-values stay out.
    const Case cases[] = {
        {"change of an existing building", true, true, true, false, branchA},
        {"demand certificate of an existing building", false, false, false, false, branchB},
        {"existing building with Aenderung set", false, true, false, false, branchB},
    };
    for (const Case& c : cases) {
        TNonResidentialDemand d = Demand();
        d.Limits.ProofMode = c.proofMode;
        d.Limits.Aenderung = c.aenderung;
        const QStringList flat = Write(d, 4).flat;
        const QStringList names = Names(flat);
        EXPECT_EQ(names.contains(Q("mittlere-Waermedurchgangskoeffizienten")), c.meanU) << c.what;
        EXPECT_EQ(names.contains(Q("Sommerlicher-Waermeschutz")), c.summer) << c.what;
        // Filtering by the common part of the name keeps the file's order, so this checks which
        // limits are written and also their sequence.
        EXPECT_EQ(names.filter(Q("Hoechstwert")), c.limits) << c.what;
        // With the summer heat protection left out, the GEG-34 element moves to the very end.
        EXPECT_EQ(flat.last(), Q("nicht-verschaerft-nach-GEG-34=true")) << c.what;
        // Unlike the limits, this one follows Aenderung even when ProofMode is off; DENAMode "2"
        // comes from Demand.
        EXPECT_EQ(Value(flat, Q("Vereinfachte-Datenaufnahme")), c.aenderung ? Q("true") : Q("false")) << c.what;
    }
    // ProofMode is already true in Demand, so setting Aenderung is enough for a change. Here 45000
    // / 600 = 75 and 9000 / 600 = 15, and the expected limits are 1.4 times these: 105 and 21.
    TNonResidentialDemand d = Demand();
    d.Limits.Aenderung = true;
    const QStringList flat = Write(d, 4).flat;
    EXPECT_EQ(Value(flat, Q("Endenergiebedarf-Hoechstwert-Bestand")), Q("105.00"));
    EXPECT_EQ(Value(flat, Q("Treibhausgasemissionen-Hoechstwert-Bestand")), Q("21.00"));
}

TEST(ControlFileNonResidential, CoolingSplitCreditedElectricityAndCarriers)
{
    struct Split {
        double airHandling, room;
        const char* rlt;
        const char* direct;
    };
    // No cooling at all must give 0 and 0 rather than a division by zero. For the mixed case, 1000
    // of 4000 in all gives 25 and the remaining 3000 gives 75.
    for (const Split& s : {Split{0, 0, "0", "0"}, Split{3000, 0, "100", "0"}, Split{1000, 3000, "25", "75"}}) {
        TNonResidentialDemand d = Demand();
        d.AirHandlingCooling = s.airHandling;
        d.RoomCooling = s.room;
        const QStringList flat = Write(d, 6).flat;
        EXPECT_EQ(Value(flat, Q("Deckungsanteil-RLT-Kuehlung")), QLatin1String(s.rlt));
        EXPECT_EQ(Value(flat, Q("Deckungsanteil-Direkte-Raumkuehlung")), QLatin1String(s.direct));
    }

    // A credit of 30 kWh/(m²a) against an electricity part of 22 (of 60 in all): no electricity,
    // and the heat part takes the excess, so that heat and electricity lie 8 above the total.
    TNonResidentialDemand d = Demand();
    // The credit is 18000 against an electricity demand of 13200. The balance 22 - 30 = -8 is
    // written as 0, the heat part becomes 60 + 8 = 68, and the total stays at 60.
    d.CreditedElectricity = 30 * 600;
    TWritten w = Write(d, 6);
    EXPECT_EQ(Value(w.flat, Q("Endenergiebedarf-Strom-NGF")), Q("0.00"));
    EXPECT_EQ(Value(w.flat, Q("Endenergiebedarf-Waerme-NGF")), Q("68.00"));
    EXPECT_EQ(Value(w.flat, Q("Endenergiebedarf-Gesamt-NGF")), Q("60.00"));
    // Taken back so that the plain share shows, 13200 / 600 = 22, and the carriers below are
    // written without a credit.
    d.CreditedElectricity = 0;
    EXPECT_EQ(Value(Write(d, 6).flat, Q("Endenergiebedarf-Strom-NGF")), Q("22.00"));

    // Four carriers, one at 0,001 kWh/a (not listed) and one the program does not know.
    d.Carriers = {TCarrierDemand{10, Q("ELECTRICITY"), 1.8, 6000, 1200, 600, 3000, 2400, 13200},
                  TCarrierDemand{2, Q("NATURAL_GAS"), 1.1, 22800, 0, 0, 0, 0, 22800},
                  TCarrierDemand{0, Q("HYDROGEN_X"), 2.5, 600, 0, 0, 0, 0, 600},
                  TCarrierDemand{1, Q("OIL"), 1.1, 0, 0, 0, 0, 0, 0.001}};
    // Write returns a fresh TWritten, so the messages counted below come from this run alone.
    w = Write(d, 6);
    const QStringList carriers = w.flat.filter(QRegularExpression(Q("^Energietraeger-Liste\\{")));
    // The 0.001 kWh/a carrier is dropped and the others keep their order, which leaves the unknown
    // one at index 2.
    ASSERT_EQ(carriers.size(), 3);
    // Each amount is divided by the area of 600: heating 6000 gives 10, cooling 1200 gives 2, hot
    // water 600 gives 1, lighting 3000 gives 5, ventilation 2400 gives 4 and the total 13200 gives
    // 22.
    EXPECT_EQ(carriers[0], Q("Energietraeger-Liste{Energietraegerbezeichnung=Strom netzbezogen,Primaerenergiefaktor=1.80,"
                             "Endenergiebedarf-Heizung-spezifisch=10.00,"
                             "Endenergiebedarf-Kuehlung-Befeuchtung-spezifisch=2.00,"
                             "Endenergiebedarf-Trinkwarmwasser-spezifisch=1.00,"
                             "Endenergiebedarf-Beleuchtung-spezifisch=5.00,Endenergiebedarf-Lueftung-spezifisch=4.00,"
                             "Endenergiebedarf-Energietraeger-Gesamtgebaeude-spezifisch=22.00}"));
    // An unknown carrier is still listed, under a collective name, but its factor of 2.5 is not
    // taken over and 0.00 is written.
    EXPECT_TRUE(carriers[2].startsWith(Q("Energietraeger-Liste{Energietraegerbezeichnung=Sonstiges,Primaerenergiefaktor=0.00,")))
        << carriers[2].toStdString();
    // One message for the whole list, so the known carriers and the dropped one are passed over
    // silently. The text must name the unknown carrier in quotes, so that the user can find it.
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].startsWith(Q("2 ")));
    EXPECT_TRUE(w.messages[0].contains(Q("\"HYDROGEN_X\""))) << w.messages[0].toStdString();
}
