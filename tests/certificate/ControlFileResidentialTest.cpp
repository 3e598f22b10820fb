// The residential demand values of a demand certificate's control file: the code tables, the
// limits of a new and a changed building, and the renewable-energy data of both editions. Test data.

#include "certificate/ControlFileResidential.h"

#include "platform/xml/SafeXmlReader.h"

#include <gtest/gtest.h>

namespace {

// The expected texts hold umlauts as UTF-8 bytes, so they are decoded here. A Latin-1 conversion
// would turn an umlaut into two characters and the comparisons would fail.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Sends the renewable-energy block through a round trip: the bytes of the writer are parsed again
// by the reader, so the tests compare what really stands in the XML. The edition comes back as an
// optional and is dereferenced unchecked, so lawVersion must be one that has an edition; the tests
// here use 3, 4 and 6.
TSafeXmlDocument Write(const TRenewableInput& in, int lawVersion)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(QStringLiteral("Bedarfswerte-18599"), QStringLiteral("urn:test"));
    AddErneuerbareEnergien(root, *ControlFileEditionFor(lawVersion), in);
    return TSafeXmlDocument::ReadBytes(writer.ToBytes(), QStringLiteral("Test"));
}

// "name=text" of every child, nested groups as "group{name=text,…}".
QStringList Flat(const TXmlReadNode& parent)
{
    // The list keeps document order, so comparing it with an expected list checks the sequence of
    // the elements as well as their texts.
    QStringList out;
    for (const TXmlReadNode& n : parent.Children()) {
        // An element counts as a group as soon as it has a child. One with neither child nor text
        // therefore reads "name=", and text standing beside child elements would not show up in
        // the result.
        if (n.Children().isEmpty())
            out << n.Name() + QLatin1Char('=') + n.Text();
        else
            out << n.Name() + QLatin1Char('{') + Flat(n).join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return out;
}

// Makes an entry that is in use. Shares are fractions here and percentages in the file, so 0.5 is
// expected as 50. Deckung and DeckungAnteil_EE keep their defaults; a test that needs them sets
// them afterwards. The last argument matters in the GEG 2024 layout, where 0 keeps an entry off
// the list.
TEEDaten Entry(int art, float deckungAnteil, float erfuellung, int etr = 0)
{
    TEEDaten e;
    e.Used = true;
    e.XMLArt = art;
    e.XMLETR = etr;
    e.DeckungAnteil = deckungAnteil;
    e.Erfuellung = erfuellung;
    return e;
}

}  // namespace

// Checks the code tables directly, without writing XML. The rows include codes outside the tables,
// because the fallback differs: some tables answer with a default text, the one for renewable
// energy with an empty string.
TEST(ControlFileResidential, CodeTables)
{
    const TControlFileEdition geg2023 = *ControlFileEditionFor(4), geg2024 = *ControlFileEditionFor(6);
    EXPECT_EQ(AnbaugradText(1), Q("einseitig angebaut"));
    EXPECT_EQ(AnbaugradText(2), Q("zweiseitig angebaut"));
    // Code 0 and the unknown code 3 give the same text, so "freistehend" is the fallback and not a
    // code of its own.
    EXPECT_EQ(AnbaugradText(0), Q("freistehend"));
    EXPECT_EQ(AnbaugradText(3), Q("freistehend"));
    // Codes 8 and -1 lie outside the table and fall back to 55/45, the text of code 2, while code
    // 0 shares 35/28 with code 1. Demand() below relies on this fallback with its code 8.
    const struct { int kind; const char* text; } temps[] = {
        {0, "35/28"}, {1, "35/28"}, {2, "55/45"}, {3, "70/55"}, {4, "90/70"}, {5, "Warmluftheizung"},
        {6, "nur Einzelraum-Heizgeräte"}, {7, "45/35"}, {8, "55/45"}, {-1, "55/45"},
    };
    for (const auto& c : temps)
        EXPECT_EQ(AuslegungstemperaturText(c.kind), Q(c.text)) << c.kind;
    // The same code can mean something in one edition and nothing in the other: 12 to 14 have a
    // text under GEG 2024, while 12 and 14 are empty under GEG 2023. Code 11 is the last one
    // checked with a text in the older edition.
    EXPECT_EQ(ErneuerbareEnergieArtText(1, geg2023), Q("solarthermische Anlagen"));
    EXPECT_EQ(ErneuerbareEnergieArtText(10, geg2023), Q("Kraft-Wärme-Kopplung Brennstoffzellenh."));
    EXPECT_EQ(ErneuerbareEnergieArtText(11, geg2023), Q("Fernwärme oder Fernkälte"));
    EXPECT_EQ(ErneuerbareEnergieArtText(12, geg2023), QString());
    EXPECT_EQ(ErneuerbareEnergieArtText(12, geg2024), Q("grüner Wasserstoff"));
    EXPECT_EQ(ErneuerbareEnergieArtText(13, geg2024), Q("blauer Wasserstoff"));
    EXPECT_EQ(ErneuerbareEnergieArtText(14, geg2024), Q("Fernwärme"));
    EXPECT_EQ(ErneuerbareEnergieArtText(14, geg2023), QString());
    EXPECT_EQ(ErneuerbareEnergieArtText(15, geg2024), QString());
    EXPECT_EQ(ErneuerbareEnergieArtText(0, geg2024), QString());
}

// The input is filled by position: proof mode, change of an existing building, primary energy
// limit, final energy and emissions of the reference building, and the area. For a new building
// 9000 / 150 × 0.75 = 45 and 2000 / 150 × 0.75 = 10. For a change the factor is 1.4 instead, so 60
// becomes 84 and 13.33 becomes 18.67.
TEST(ControlFileResidential, LimitsOfNewAndChangedBuilding)
{
    using L = QList<QPair<QString, QString>>;
    // New building: 60 / 0,75 × 1,4 = 112; reference 9000 kWh and 2000 kg on 150 m².
    EXPECT_EQ(DemandLimitElements({true, false, 60.0, 9000.0, 2000.0, 150.0}),
              (L{{Q("Primaerenergiebedarf-Hoechstwert-Bestand"), Q("112.00")},
                 {Q("Primaerenergiebedarf-Hoechstwert-Neubau"), Q("60.00")},
                 {Q("Endenergiebedarf-Hoechstwert-Neubau"), Q("45.00")},
                 {Q("Treibhausgasemissionen-Hoechstwert-Neubau"), Q("10.00")}}));
    // 40 / 0.75 × 1.4 = 74.67. The reference values are zero here, so just the first two pairs are
    // looked at. value() yields an empty pair when the list is too short, so a missing limit fails
    // the comparison and does not stop the run.
    EXPECT_EQ(DemandLimitElements({true, false, 40.0, 0, 0, 100.0}).value(0).second, Q("74.67"));
    EXPECT_EQ(DemandLimitElements({true, false, 40.0, 0, 0, 100.0}).value(1).second, Q("40.00"));
    // Change of an existing building in the proof mode: the reference building × 1,4.
    EXPECT_EQ(DemandLimitElements({true, true, 60.0, 9000.0, 2000.0, 150.0}),
              (L{{Q("Primaerenergiebedarf-Hoechstwert-Bestand"), Q("112.00")},
                 {Q("Endenergiebedarf-Hoechstwert-Bestand"), Q("84.00")},
                 {Q("Treibhausgasemissionen-Hoechstwert-Bestand"), Q("18.67")}}));
    // Outside the proof mode a change takes the new-building branch.
    EXPECT_EQ(DemandLimitElements({false, true, 60.0, 9000.0, 2000.0, 150.0}).size(), 4);
}

// Under GEG 2023 the used entries become numbered elements, at most two of them. The numbers count
// the listed uses and not the array index: index 2 is written with the suffix -2 because index 1
// is unused.
TEST(ControlFileResidential, RenewableDataGeg2023)
{
    TRenewableInput in;
    in.EEDaten[0] = Entry(1, 1.3f, 1.3f);  // coverage capped at 100, fulfilment not
    in.EEDaten[2] = Entry(3, 0.5f, 0.8f);
    in.EEDaten[4] = Entry(4, 0.2f, 0.4f);  // a third used entry is not listed
    in.EEDaten[9] = Entry(2, 0.9f, 0.9f);  // entry 10 is never examined
    // Without an entry of kind 7 the block closes with the statement that the requirement was not
    // tightened.
    EXPECT_EQ(Flat(Write(in, 4).Root()),
              (QStringList{Q("Art-der-Nutzung-erneuerbaren-Energie-1=solarthermische Anlagen"),
                           Q("Deckungsanteil-1=100"), Q("Anteil-der-Pflichterfuellung-1=130"),
                           Q("Art-der-Nutzung-erneuerbaren-Energie-2=Geothermie oder Umweltwärme"),
                           Q("Deckungsanteil-2=50"), Q("Anteil-der-Pflichterfuellung-2=80"),
                           Q("nicht-verschaerft-nach-GEG-34=true")}));

    // Entry 7: the tightened requirement instead of a listed use.
    TRenewableInput t;
    t.EEDaten[6] = Entry(7, 0.0f, 1.2f);
    // The share by which the requirement is undercut is a fraction as well: 0.15 is expected as
    // 15. It also lowers the coefficient, 240 / 400 = 0.60 and 0.60 × (1 - 0.15) = 0.51.
    t.EEDaten[6].Deckung = 0.15f;
    t.NachweisEEG = true;
    t.Ht = 240.0;
    t.AHuelle = 400.0;
    EXPECT_EQ(Flat(Write(t, 3).Root()),
              (QStringList{Q("verschaerft-nach-GEG-45-eingehalten=true"), Q("verschaerft-nach-GEG-34=100"),
                           Q("Anforderung-nach-GEG-16-unterschritten=15"),
                           Q("spezifischer-Transmissionswaermetransferkoeffizient-verschaerft=0.51")}));
    // Kind, proof flag, renovation flag and edition all change between the two comparisons, so the
    // second list shows their combined effect. The kind 7 entry stays in place, which is why the
    // 100 and the 15 appear again, the latter now under paragraph 19.
    t.Kind = TControlFileProjectKind::NonResidential;
    t.NachweisEEG = false;
    t.RenovationMet = true;
    EXPECT_EQ(Flat(Write(t, 4).Root()),
              (QStringList{Q("verschaerft-nach-GEG-34=100"), Q("Anforderung-nach-GEG-19-unterschritten=15"),
                           Q("Anforderung-nach-GEG-52-Renovierung-eingehalten=true")}));
}

// Under GEG 2024 each listed generator gets a nested group of its own instead of numbered
// elements. The three parts use the same input in turn, so the order of the flag changes matters.
TEST(ControlFileResidential, RenewableDataGeg2024)
{
    TRenewableInput in;
    in.b65EERequired = true;
    in.ErfuellungEE = 1.1;
    // XMLETR 3 supplies the text for the renewable use here, whereas the GEG 2023 test takes that
    // text from XMLArt. The fractions 0.7 and 0.9 become 70 and 90, and ErfuellungEE 1.1 becomes
    // the total of 110.
    in.EEDaten[0] = Entry(18, 0.7f, 0.9f, 3);   // heat pump, environmental heat
    in.EEDaten[1] = Entry(14, 0.3f, 0.2f, 0);   // no renewable kind: not listed
    in.EEDaten[9] = Entry(6, 1.3f, 0.2f, 4);    // entry 10 counts here; the share is not capped
    const QStringList required = Flat(Write(in, 6).Root());
    // The size is asserted because both elements are indexed below; going on with a shorter list
    // would read past its end.
    ASSERT_EQ(required.size(), 2);
    // The check is split into beginning and end so that the generator's own text in between stays
    // open. That wording belongs to another code table.
    EXPECT_TRUE(required[0].startsWith(Q("Angaben-erneuerbare-Energien-65EE-Regel{Waermeerzeuger-Bauweise-18599=")));
    EXPECT_TRUE(required[0].endsWith(Q(",Art-der-Nutzung-erneuerbaren-Energie=Geothermie oder Umweltwärme,"
                                       "Deckungsanteil=70,Anteil-der-Pflichterfuellung-Anlage=90,"
                                       "Anteil-der-Pflichterfuellung-Gesamt=110}")))
        << required[0].toStdString();
    EXPECT_TRUE(required[1].contains(Q("Deckungsanteil=130,"))) << required[1].toStdString();

    in.b65EEPauschal = true;  // the flat-rate fulfilment writes nothing
    EXPECT_TRUE(Flat(Write(in, 6).Root()).isEmpty());

    // b65EEPauschal is still true at this point and the groups are written nevertheless, so the
    // flat rate suppresses output only while the 65 % rule applies.
    in.b65EERequired = false;  // no 65 % rule: the renewable share of each generator
    // DeckungAnteil_EE 0.25 becomes 25. The tenth entry leaves this share at its default and is
    // still counted among the two groups.
    in.EEDaten[0].DeckungAnteil_EE = 0.25f;
    const QStringList free = Flat(Write(in, 6).Root());
    ASSERT_EQ(free.size(), 2);
    EXPECT_TRUE(free[0].startsWith(Q("Angaben-erneuerbare-Energien-keine-65EE-Regel{")));
    EXPECT_TRUE(free[0].endsWith(Q(",Art-der-Nutzung-erneuerbaren-Energie=Geothermie oder Umweltwärme,"
                                   "Anteil-EE-Anlage=25}")))
        << free[0].toStdString();
}

namespace {

TResidentialDemand Demand()
{
    TResidentialDemand d;
    d.GEGGebaeudeType = 1;
    d.VolBrut = 612.4;
    d.hg = 2.754;
    d.Envelope.AHuelle = 810.0;
    d.Envelope.HTWaermebruecken = 48.6;
    d.AirTightness = Q("Dichtheitsklasse I");
    d.Qt = 12000.4, d.Qv = 4000.6, d.Qs = 3000, d.Qi = 2500;
    d.MaxHKTemp = 8;
    d.Limits = {true, false, 60.0, 9000.0, 2000.0, 150.0};
    d.Ht = 243.0, d.AHuelle = 810.0, d.zulHt = 0.4, d.Qp_pv = 750.0;
    // The three sum to 600, which over 150 gives 4.00 as auxiliary energy. The 9000 below gives
    // 60.00 in total, and the difference of 56.00 is expected as the heat part.
    d.Qhhe = 300, d.Qtwhe = 150, d.Qvhe = 150;
    d.Qe = 9000, d.Qp = 9900;
    d.Energieeffizienzklasse = Q("B");
    return d;
}

// Returns the flattened children of the demand group alone, so positions in the list count from
// the first demand value. The document is kept in a variable while its nodes are read.
QStringList WriteDemand(const TResidentialDemand& d, int lawVersion)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(QStringLiteral("Wohngebaeude"), QStringLiteral("urn:test"));
    AddBedarfswerte18599(root, *ControlFileEditionFor(lawVersion), d);
    const TSafeXmlDocument doc = TSafeXmlDocument::ReadBytes(writer.ToBytes(), QStringLiteral("Test"));
    return Flat(doc.Root().FirstChild(Q("Bedarfswerte-18599")));
}

}  // namespace

TEST(ControlFileResidential, DemandValuesOfNewBuilding)
{
    TResidentialDemand d = Demand();
    d.DENAMode = Q("2");  // simplified survey only counts for a change of an existing building
    d.CheckSoWS = true;
    // The values are given by position and the last one, the total, decides whether a carrier is
    // listed. tiny and power share number and name, so the test also shows that a carrier is
    // judged row by row and not merged with its namesake.
    TCarrierDemand gas{13, Q("GAS"), 1.1, 6000, 0, 1500, 0, 0, 7500}, tiny{9, Q("DH"), 1.8, 0, 0, 0, 0, 0, 0.0005},
        power{9, Q("DH"), 1.8, 300, 30, 150, 0, 120, 600}, small{1, Q("OIL"), 1.1, 0, 0, 0, 0, 0, 0.002};
    d.Carriers = {gas, tiny, power, small};
    const QStringList out = WriteDemand(d, 6);
    const QStringList head{Q("Wohngebaeude-Anbaugrad=einseitig angebaut"), Q("Bruttovolumen=612"),
                           Q("durchschnittliche-Geschosshoehe=2.75")};
    EXPECT_EQ(out.mid(0, 3), head);
    EXPECT_EQ(out.value(3), Q("Waermebrueckenzuschlag=0.060"));
    const QStringList middle{Q("Transmissionswaermesenken=12000"), Q("Luftdichtheit=Dichtheitsklasse I"),
                             Q("Lueftungswaermesenken=4001"), Q("Waermequellen-durch-solare-Einstrahlung=3000"),
                             Q("Interne-Waermequellen=2500"), Q("Pufferspeicher-Nenninhalt=0"),
                             Q("Auslegungstemperatur=55/45"), Q("Heizsystem-innerhalb-Huelle=true"),
                             Q("Trinkwarmwasserspeicher-Nenninhalt=0"),
                             Q("Trinkwarmwasserverteilung-Zirkulation=false"), Q("Vereinfachte-Datenaufnahme=false"),
                             Q("spezifischer-Transmissionswaermetransferkoeffizient-Ist=0.30"),
                             Q("spezifischer-Transmissionswaermetransferkoeffizient-Hoechstwert=0.40"),
                             Q("angerechneter-lokaler-erneuerbarer-Strom=5"), Q("Innovationsklausel=false"),
                             Q("Quartiersregelung=false"), Q("Primaerenergiebedarf-Hoechstwert-Bestand=112.00"),
                             Q("Primaerenergiebedarf-Hoechstwert-Neubau=60.00"),
                             Q("Endenergiebedarf-Hoechstwert-Neubau=45.00"),
                             Q("Treibhausgasemissionen-Hoechstwert-Neubau=10.00")};
    // Comparing one unbroken slice proves the order and also that no further element has slipped
    // in between.
    EXPECT_EQ(out.mid(4, middle.size()), middle);
    // Three carriers listed; the one of 0,0005 kWh is not, the one of 0,002 kWh is.
    const QStringList carriers = out.filter(Q("Energietraeger-Liste{"));
    // The brace in the filter text limits the match to groups of that name. tiny stands before
    // power in the input, so finding power at index 1 shows that tiny was skipped.
    ASSERT_EQ(carriers.size(), 3);
    // The figures of power over the area of 150: 300 gives 2.00, 30 gives 0.20, 150 gives 1.00,
    // 120 gives 0.80 and the total of 600 gives 4.00. A use of zero is still written as 0.00.
    EXPECT_TRUE(carriers[1].endsWith(Q("Primaerenergiefaktor=1.80,Endenergiebedarf-Heizung-spezifisch=2.00,"
                                       "Endenergiebedarf-Kuehlung-Befeuchtung-spezifisch=0.20,"
                                       "Endenergiebedarf-Trinkwarmwasser-spezifisch=1.00,"
                                       "Endenergiebedarf-Beleuchtung-spezifisch=0.00,"
                                       "Endenergiebedarf-Lueftung-spezifisch=0.80,"
                                       "Endenergiebedarf-Energietraeger-Gesamtgebaeude-spezifisch=4.00}")))
        << carriers[1].toStdString();
    const QStringList tail{Q("Endenergiebedarf-Waerme-AN=56.00"), Q("Endenergiebedarf-Hilfsenergie-AN=4.00"),
                           Q("Endenergiebedarf-Gesamt=60.00"), Q("Primaerenergiebedarf-AN=66.00"),
                           Q("Energieeffizienzklasse=B"), Q("Anteil-an-Waermeenergiebedarf-Berechnung=true"),
                           Q("Weitere-Eintraege-und-Erlaeuterungen-in-der-Anlage=false"),
                           Q("Sommerlicher-Waermeschutz=true")};
    // Taking the slice from the end pins these elements as the last ones, however many carriers
    // precede them.
    EXPECT_EQ(out.mid(out.size() - tail.size()), tail);
}

// Starts from the same building but marks it as a change, which switches the limits to the Bestand
// names and lets the simplified survey count. The second half turns the mark off again and reuses
// the rest of the changed data.
TEST(ControlFileResidential, DemandValuesOfChangedBuilding)
{
    TResidentialDemand d = Demand();
    d.Limits.Aenderung = true;
    d.DENAMode = Q("2");
    d.MaxHKTemp = 1;
    d.PVReducesAuxiliary = true;  // half the auxiliary energy is covered by the PV share
    // Half of the auxiliary 600 remains, and 300 / 150 gives the expected 2.00.
    d.AnteilPV = 0.5;
    // 200 / 150 is 1.33 and lies below the 2.00 of auxiliary energy. The difference would be
    // negative, and the heat part is held at 0.00.
    d.Qe = 200;  // below the auxiliary energy: no heat
    // A used entry is set on purpose: without it the missing renewable use further down would
    // prove nothing.
    d.Renewable.EEDaten[0] = Entry(1, 0.5f, 0.5f);
    const QStringList out = WriteDemand(d, 4);
    EXPECT_TRUE(out.contains(Q("Vereinfachte-Datenaufnahme=true")));
    EXPECT_TRUE(out.contains(Q("Auslegungstemperatur=35/28")));
    EXPECT_TRUE(out.contains(Q("Endenergiebedarf-Hoechstwert-Bestand=84.00")));
    EXPECT_FALSE(out.contains(Q("Primaerenergiebedarf-Hoechstwert-Neubau=60.00")));
    EXPECT_TRUE(out.contains(Q("Endenergiebedarf-Waerme-AN=0.00")));
    EXPECT_TRUE(out.contains(Q("Endenergiebedarf-Hilfsenergie-AN=2.00")));
    // A change lists no renewable use and has no summer heat protection.
    EXPECT_EQ(out.last(), Q("nicht-verschaerft-nach-GEG-34=true"));
    EXPECT_TRUE(out.filter(Q("Art-der-Nutzung")).isEmpty());

    // A new building without a renewable-energy proof: the same single element.
    d.Limits.Aenderung = false;
    d.NoEEG = true;
    const QStringList noProof = WriteDemand(d, 3);
    EXPECT_TRUE(noProof.filter(Q("Art-der-Nutzung")).isEmpty());
    EXPECT_TRUE(noProof.contains(Q("nicht-verschaerft-nach-GEG-34=true")));
    d.NoEEG = false;
    // Counter-check with the flag as the one difference: the same entry appears once NoEEG is off,
    // so it was the flag that removed it above.
    EXPECT_TRUE(WriteDemand(d, 3).contains(Q("Art-der-Nutzung-erneuerbaren-Energie-1=solarthermische Anlagen")));
}
