"Name","INum","Einheit","Typ","Precision"
"Benutzervariable 1",101,"","T",0
"Benutzervariable 2",102,"","T",0
"Benutzervariable 3",103,"","T",0
"Benutzervariable 4",104,"","T",0
"Benutzervariable 5",105,"","T",0
"Benutzervariable 6",106,"","T",0
"Benutzervariable 7",107,"","T",0
"Benutzervariable 8",108,"","T",0
"Benutzervariable 9",109,"","T",0
"Benutzervariable 10",110,"","T",0
"Nettovolumen (Stammdaten)",111,"m³","N",2
"Bruttovolumen (Stammdaten)",112,"m³","N",2
"Gebäudenutzfläche AN (Stammdaten)",113,"m²","N",2
"Hüllfläche (Stammdaten)",114,"m²","N",2
"Heizwärmebedarf gesamt (Stammdaten)",115,"kWh/a","N",2
"Heizwärmebedarf (Stammdaten)",116,"kWh/a","N",2
"Transmissionswärmeverluste (Stammdaten)",117,"kWh/a","N",2
"Lüftungswärmeverluste (Stammdaten)",118,"kWh/a","N",2
"Solare Gewinne (Stammdaten)",119,"kWh/a","N",2
"Interne Gewinne (Stammdaten)",120,"kWh/a","N",2
"Warmwasserwärmebedarf (Stammdaten)",121,"kWh/a","N",2
"Fensterfläche (Stammdaten)",122,"m²","N",2
"Transmissionswärmetransferkoeffizient HT (Stammdaten)",123,"W/K","N",2
"Heizlast (Stammdaten)",124,"kW","N",2
"Endenergiebedarf (Stammdaten)",125,"kWh/a","N",2
"Primärenergiebedarf (Stammdaten)",126,"kWh/a","N",2
"Fassadenfläche (Stammdaten)",127,"m²","N",2
"Energiekosten heute (Stammdaten)",128,"€/a","N",2
"Türfläche (Stammdaten)",129,"m²","N",2
"Nettogrundfläche (Stammdaten)",130,"m²","N",2
"Benutzervariable 11",131,"","T",0
"Benutzervariable 12",132,"","T",0
"Benutzervariable 13",133,"","T",0
"Benutzervariable 14",134,"","T",0
"Benutzervariable 15",135,"","T",0
"Benutzervariable 16",136,"","T",0
"Benutzervariable 17",137,"","T",0
"Benutzervariable 18",138,"","T",0
"Benutzervariable 19",139,"","T",0
"Benutzervariable 20",140,"","T",0
"Nicht mehr berechnet (198)",198,"","Z",0
"Nicht mehr berechnet (199)",199,"","Z",0
"Türfläche",200,"m²","N",2
"Nettovolumen",201,"m³","N",2
"Bruttovolumen",202,"m³","N",2
"Gebäudenutzfläche AN",203,"m²","N",2
"Hüllfläche",204,"m²","N",2
"Heizwärmebedarf gesamt",205,"kWh/a","N",2
"Heizwärmebedarf",206,"kWh/a","N",2
"Transmissionswärmeverluste",207,"kWh/a","N",2
"Lüftungswärmeverluste",208,"kWh/a","N",2
"Solare Gewinne",209,"kWh/a","N",2
"Interne Gewinne",210,"kWh/a","N",2
"Warmwasserwärmebedarf",211,"kWh/a","N",2
"Fensterfläche",212,"m²","N",2
"Transmissionswärmetransferkoeffizient HT",213,"W/K","N",2
"Investition vor Zuschüssen",214,"€","N",2
"Investition netto",215,"€","N",2
"Jahreskosten",216,"€/a","N",2
"Wartung",217,"€/a","N",2
"Nutzungsdauer Gebäude",218,"a","I",0
"Energiekosten",219,"€/a","N",2
"CO2-Emission",220,"kg/a","N",2
"CO2-Emission je m² AN",221,"kg/(m²a)","N",2
"SO2-Emission",222,"kg/a","N",2
"SO2-Emission je m² AN",223,"kg/(m²a)","N",2
"Heizwärmebedarf gesamt je m³ Bruttovolumen",224,"kWh/(m³a)","N",2
"Heizwärmebedarf gesamt je m² AN",225,"kWh/(m²a)","N",2
"Heizwärmebedarf je m³ Bruttovolumen",226,"kWh/(m³a)","N",2
"Heizwärmebedarf je m² AN",227,"kWh/(m²a)","N",2
"Warmwasserwärmebedarf je m³ Bruttovolumen",228,"kWh/(m³a)","N",2
"Warmwasserwärmebedarf je m² AN",229,"kWh/(m²a)","N",2
"Energieeinsparung",230,"kWh/a","N",2
"Kosteneinsparung",231,"€/a","N",2
"Kosten je eingesparter kWh",232,"€/kWh","N",2
"Amortisationszeit",233,"a","N",2
"Nutzungsdauer Anlagentechnik",234,"a","I",0
"Reinvestitionsfaktor",235,"","N",2
"Nicht mehr berechnet (236)",236,"","Z",0
"Energiekosten (Stammdaten)",237,"€/a","N",2
"Heizlast",238,"kW","N",2
"Energiekosten heute",239,"€/a","N",2
"Wärmeverluste",240,"kWh/a","N",2
"Wärmegewinne",241,"kWh/a","N",2
"Einsparung Primärenergie gegenüber Stammdaten",242,"%","N",2
"Einsparung Endenergie gegenüber Stammdaten",243,"%","N",2
"Einsparung Heizwärme gegenüber Stammdaten",244,"%","N",2
"Einsparung CO2 gegenüber Stammdaten",245,"%","N",2
"CO2-Minderung gegenüber Stammdaten",246,"kg/a","N",2
"Endenergiebedarf",247,"kWh/a","N",2
"Hilfsenergie Heizung, Warmwasser, Lüftung",248,"kWh/a","N",2
"Endenergie Heizung, Warmwasser, Lüftung",249,"kWh/a","N",2
"Primärenergiebedarf",250,"kWh/a","N",2
"Primärenergiebedarf je m³ Bruttovolumen",251,"kWh/(m³a)","N",2
"Primärenergiebedarf je m² AN",252,"kWh/(m²a)","N",2
"HT je m³ Bruttovolumen",253,"W/(m³K)","N",2
"Spezifischer Transmissionswärmeverlust HT'",254,"W/(m²K)","N",2
"Nettogrundfläche",255,"m²","N",2
"Anlagenaufwandszahl",256,"","N",2
"Heiztage",257,"d","N",2
"Nicht mehr berechnet (258)",258,"","Z",0
"Wohnfläche",259,"m²","N",2
"Endenergie Heizung",260,"kWh/a","N",2
"Hilfsenergie Heizung",261,"kWh/a","N",2
"Primärenergie Heizung",262,"kWh/a","N",2
"Endenergie Warmwasser",263,"kWh/a","N",2
"Hilfsenergie Warmwasser",264,"kWh/a","N",2
"Primärenergie Warmwasser",265,"kWh/a","N",2
"NOx-Emission",266,"kg/a","N",2
"NOx-Emission je m² AN",267,"kg/(m²a)","N",2
"Verbrauchskennwert",268,"kWh/(m²a)","N",2
"Korrekturfaktor Verbrauch/Bedarf",269,"","N",2
"Zulässiger Primärenergiebedarf je m² AN",270,"kWh/(m²a)","N",2
"Zulässiger Primärenergiebedarf je m³ Bruttovolumen",271,"kWh/(m³a)","N",2
"Zulässiger spezifischer Transmissionswärmeverlust",272,"W/(m²K)","N",2
"HT' zu zulässigem HT'",273,"","N",2
"Primärenergie zu zulässigem Wert (AN)",274,"","N",2
"Primärenergie zu zulässigem Wert (Volumen)",275,"","N",2
"Abweichung HT' vom zulässigen Wert",276,"%","N",2
"Abweichung Primärenergie vom zulässigen Wert (AN)",277,"%","N",2
"Abweichung Primärenergie vom zulässigen Wert (Volumen)",278,"%","N",2
"Fassadenfläche",279,"m²","N",2
"Qa",280,"kWh/a","N",2
"Qa Heizung",281,"kWh/a","N",2
"Qa Warmwasser",282,"kWh/a","N",2
"Angerechneter Strom",283,"kWh/a","N",2
"Angerechneter Strom Heizung",284,"kWh/a","N",2
"Angerechneter Strom Warmwasser",285,"kWh/a","N",2
"Umweltenergie",286,"kWh/a","N",2
"Umweltenergie Heizung",287,"kWh/a","N",2
"Umweltenergie Warmwasser",288,"kWh/a","N",2
"Qprim",289,"kWh/a","N",2
"Qprim Heizung",290,"kWh/a","N",2
"Qprim Warmwasser",291,"kWh/a","N",2
"Spezifischer Transmissionswärmeverlust Referenzgebäude",292,"W/(m²K)","N",2
"NOx-Minderung gegenüber Stammdaten",293,"kg/a","N",2
"SO2-Minderung gegenüber Stammdaten",294,"kg/a","N",2
"HT Dach",295,"W/K","N",2
"HT Wände",296,"W/K","N",2
"HT Fenster",297,"W/K","N",2
"HT Boden",298,"W/K","N",2
"HT Wärmebrücken",299,"W/K","N",2
"Wartungsanteil der Investition",300,"%","N",2
"Zuschuss einmalig",301,"€","N",2
"Zuschuss jährlich",302,"€/a","N",2
"Zuschuss Laufzeit",303,"a","N",0
"Zuschuss",308,"€","N",2
"Kosten nach Verbrauch (Stammdaten)",310,"€/a","N",2
"Überschrift der Variante",320,"","T",0
"Name der Variante",321,"","T",0
"Investition Gebäude",330,"€","N",2
"Investition Anlagentechnik",331,"€","N",2
"Investition gesamt",332,"€","N",2
"Wärmeabgabe Heizungserzeuger",400,"kWh/a","N",2
"Wärmeabgabe Warmwassererzeuger",401,"kWh/a","N",2
"Kälteabgabe Kälteerzeuger",402,"kWh/a","N",2
"Solarer Beitrag Heizung",403,"kWh/a","N",2
"Solarer Beitrag Warmwasser",404,"kWh/a","N",2
"Solarer Anteil",405,"","N",2
"Primärenergie des angerechneten Stroms",410,"kWh/a","N",2
"Strombedarf",411,"kWh/a","N",2
"Anteil angerechneter Strom",412,"%","N",2
"Außentemperatur",413,"°C","N",2
"Stromertrag Wind und Photovoltaik",414,"kWh/a","N",2
"Bruttofläche Photovoltaik",415,"m²","N",2
"Nennleistung Photovoltaik",416,"kWp","N",2
"Dachfläche",450,"m²","N",2
"Wandfläche",451,"m²","N",2
"Fenster- und Türfläche",452,"m²","N",2
"Bodenfläche",453,"m²","N",2
"Heizwert Erdgas H",500,"kWh","N",2
"Heizwert Flüssiggas",501,"kWh","N",2
"Heizwert Heizöl EL",502,"kWh","N",2
"Heizwert Stückholz",503,"kWh","N",2
"Heizwert Holzpellets",504,"kWh","N",2
"Heizwert Koks/Steinkohle",505,"kWh","N",2
"Heizwert Braunkohle",506,"kWh","N",2
"Heizwert Heizöl S",507,"kWh","N",2
"Heizwert Erdgas L",508,"kWh","N",2
"Heizwert Holzhackschnitzel",509,"kWh","N",2
"Tarif Erdgas H",510,"","N",2
"Tarif Flüssiggas",511,"","N",2
"Tarif Heizöl EL",512,"","N",2
"Tarif Stückholz",513,"","N",2
"Tarif Holzpellets",514,"","N",2
"Tarif Koks",515,"","N",2
"Tarif Braunkohle",516,"","N",2
"Tarif Heizöl S",517,"","N",2
"Tarif Erdgas L",518,"","N",2
"Tarif Holzhackschnitzel",519,"","N",2
"Grundpreis Erdgas H",520,"","N",2
"Grundpreis Flüssiggas",521,"","N",2
"Grundpreis Erdgas L",522,"","N",2
"Tarif Biomasse",523,"","N",2
"Tarif Bioöl",524,"","N",2
"Tarif Bio-Flüssiggas",525,"","N",2
"Grundpreis Biogas",526,"","N",2
"Preis Heizöl S",529,"","N",2
"Strom Gewichtung",530,"","T",0
"Strom Grundpreis NT",531,"","N",2
"Strom Leistungspreis NT",532,"","N",2
"Strom Arbeitspreis NT",533,"","N",2
"Strom Grundpreis HT",534,"","N",2
"Strom Leistungspreis HT",535,"","N",2
"Strom Arbeitspreis HT",536,"","N",2
"Fernwärme Grundpreis",537,"","N",2
"Fernwärme Arbeitspreis",538,"","N",2
"Preis Erdgas L",539,"","N",2
"Preis Erdgas H",540,"","N",2
"Preis Flüssiggas",541,"","N",2
"Preis Heizöl EL",542,"","N",2
"Preis Stückholz",543,"","N",2
"Preis Holzpellets",544,"","N",2
"Preis Koks",545,"","N",2
"Preis Braunkohle",546,"","N",2
"Preis Strom",547,"","N",2
"Preis Fernwärme",548,"","N",2
"Preis Holzhackschnitzel",549,"","N",2
"Mittelwertfaktor Heizöl EL",550,"","N",2
"Mittelwertfaktor Erdgas H",551,"","N",2
"Mittelwertfaktor Flüssiggas",552,"","N",2
"Mittelwertfaktor Koks/Steinkohle",553,"","N",2
"Mittelwertfaktor Braunkohle",554,"","N",2
"Mittelwertfaktor Fernwärme KWK fossil",555,"","N",2
"Mittelwertfaktor Strom",556,"","N",2
"Mittelwertfaktor Stückholz",557,"","N",2
"Mittelwertfaktor Holzpellets",558,"","N",2
"Mittelwertfaktor Erdgas L",559,"","N",2
"Mittelwertfaktor Heizöl S",560,"","N",2
"Mittelwertfaktor Holzhackschnitzel",561,"","N",2
"Mittelwertfaktor Biogas",562,"","N",2
"Mittelwertfaktor Bioöl",563,"","N",2
"Mittelwertfaktor Bio-Flüssiggas",564,"","N",2
"Preis Biomasse",570,"","N",2
"Preis Bioöl",571,"","N",2
"Preis Bio-Flüssiggas",572,"","N",2
"Nutzenergie Beleuchtung",600,"kWh/a","N",2
"Nutzenergie Kühlung gesamt",601,"kWh/a","N",2
"Nutzenergie Kühlung statisch",602,"kWh/a","N",2
"Nutzenergie Kühlung RLT",603,"kWh/a","N",2
"Nutzenergie Befeuchtung",604,"kWh/a","N",2
"Nutzenergie Heizung statisch",605,"kWh/a","N",2
"Nutzenergie Heizung RLT/WLA",606,"kWh/a","N",2
"Nutzenergie Heizung gesamt",607,"kWh/a","N",2
"Nutzenergie Warmwasser",608,"kWh/a","N",2
"Endenergie Beleuchtung",610,"kWh/a","N",2
"Endenergie Kühlung gesamt",611,"kWh/a","N",2
"Endenergie Kühlung statisch",612,"kWh/a","N",2
"Endenergie Kühlung RLT",613,"kWh/a","N",2
"Endenergie Befeuchtung",614,"kWh/a","N",2
"Endenergie Heizung statisch",615,"kWh/a","N",2
"Endenergie Heizung RLT/WLA",616,"kWh/a","N",2
"Endenergie Heizung gesamt",617,"kWh/a","N",2
"Endenergie Warmwasser",618,"kWh/a","N",2
"Nicht mehr berechnet (619)",619,"","Z",0
"Primärenergie Beleuchtung",620,"kWh/a","N",2
"Primärenergie Kühlung gesamt",621,"kWh/a","N",2
"Primärenergie Kühlung statisch",622,"kWh/a","N",2
"Primärenergie Kühlung RLT",623,"kWh/a","N",2
"Primärenergie Befeuchtung",624,"kWh/a","N",2
"Primärenergie Heizung statisch",625,"kWh/a","N",2
"Primärenergie Heizung RLT/WLA",626,"kWh/a","N",2
"Primärenergie Heizung gesamt",627,"kWh/a","N",2
"Primärenergie Warmwasser",628,"kWh/a","N",2
"Nicht mehr berechnet (629)",629,"","Z",0
"Endenergie Hilfsenergie Heizung",630,"kWh/a","N",2
"Endenergie Hilfsenergie Kühlung statisch",631,"kWh/a","N",2
"Endenergie Hilfsenergie Kühlung RLT",632,"kWh/a","N",2
"Endenergie Hilfsenergie Kühlung 5",633,"kWh/a","N",2
"Endenergie Hilfsenergie Kühlung 4",634,"kWh/a","N",2
"Endenergie Hilfsenergie Warmwasser",635,"kWh/a","N",2
"Endenergie Hilfsenergie Beleuchtung",636,"kWh/a","N",2
"Endenergie Hilfsenergie Lüftung",637,"kWh/a","N",2
"Primärenergie Hilfsenergie Heizung",640,"kWh/a","N",2
"Primärenergie Hilfsenergie Kühlung statisch",641,"kWh/a","N",2
"Primärenergie Hilfsenergie Kühlung RLT",642,"kWh/a","N",2
"Primärenergie Hilfsenergie Kühlung 5",643,"kWh/a","N",2
"Primärenergie Hilfsenergie Kühlung 4",644,"kWh/a","N",2
"Primärenergie Hilfsenergie Warmwasser",645,"kWh/a","N",2
"Primärenergie Hilfsenergie Beleuchtung",646,"kWh/a","N",2
"Primärenergie Hilfsenergie Lüftung",647,"kWh/a","N",2
"Nutzenergie Beleuchtung Referenzgebäude",700,"kWh/a","N",2
"Nutzenergie Kühlung gesamt Referenzgebäude",701,"kWh/a","N",2
"Nutzenergie Kühlung statisch Referenzgebäude",702,"kWh/a","N",2
"Nutzenergie Kühlung RLT Referenzgebäude",703,"kWh/a","N",2
"Nutzenergie Befeuchtung Referenzgebäude",704,"kWh/a","N",2
"Nutzenergie Heizung statisch Referenzgebäude",705,"kWh/a","N",2
"Nutzenergie Heizung RLT/WLA Referenzgebäude",706,"kWh/a","N",2
"Nutzenergie Heizung gesamt Referenzgebäude",707,"kWh/a","N",2
"Nutzenergie Warmwasser Referenzgebäude",708,"kWh/a","N",2
"Endenergie Beleuchtung Referenzgebäude",710,"kWh/a","N",2
"Endenergie Kühlung gesamt Referenzgebäude",711,"kWh/a","N",2
"Endenergie Kühlung statisch Referenzgebäude",712,"kWh/a","N",2
"Endenergie Kühlung RLT Referenzgebäude",713,"kWh/a","N",2
"Endenergie Befeuchtung Referenzgebäude",714,"kWh/a","N",2
"Endenergie Heizung statisch Referenzgebäude",715,"kWh/a","N",2
"Endenergie Heizung RLT/WLA Referenzgebäude",716,"kWh/a","N",2
"Endenergie Heizung gesamt Referenzgebäude",717,"kWh/a","N",2
"Endenergie Warmwasser Referenzgebäude",718,"kWh/a","N",2
"Nicht mehr berechnet (719)",719,"","Z",0
"Primärenergie Beleuchtung Referenzgebäude",720,"kWh/a","N",2
"Primärenergie Kühlung gesamt Referenzgebäude",721,"kWh/a","N",2
"Primärenergie Kühlung statisch Referenzgebäude",722,"kWh/a","N",2
"Primärenergie Kühlung RLT Referenzgebäude",723,"kWh/a","N",2
"Primärenergie Befeuchtung Referenzgebäude",724,"kWh/a","N",2
"Primärenergie Heizung statisch Referenzgebäude",725,"kWh/a","N",2
"Primärenergie Heizung RLT/WLA Referenzgebäude",726,"kWh/a","N",2
"Primärenergie Heizung gesamt Referenzgebäude",727,"kWh/a","N",2
"Primärenergie Warmwasser Referenzgebäude",728,"kWh/a","N",2
"Nicht mehr berechnet (729)",729,"","Z",0
"Endenergie Hilfsenergie Heizung Referenzgebäude",730,"kWh/a","N",2
"Endenergie Hilfsenergie Kühlung statisch Referenzgebäude",731,"kWh/a","N",2
"Endenergie Hilfsenergie Kühlung RLT Referenzgebäude",732,"kWh/a","N",2
"Endenergie Hilfsenergie Kühlung 5 Referenzgebäude",733,"kWh/a","N",2
"Endenergie Hilfsenergie Kühlung 4 Referenzgebäude",734,"kWh/a","N",2
"Endenergie Hilfsenergie Warmwasser Referenzgebäude",735,"kWh/a","N",2
"Endenergie Hilfsenergie Beleuchtung Referenzgebäude",736,"kWh/a","N",2
"Endenergie Hilfsenergie Lüftung Referenzgebäude",737,"kWh/a","N",2
"Primärenergie Hilfsenergie Heizung Referenzgebäude",740,"kWh/a","N",2
"Primärenergie Hilfsenergie Kühlung statisch Referenzgebäude",741,"kWh/a","N",2
"Primärenergie Hilfsenergie Kühlung RLT Referenzgebäude",742,"kWh/a","N",2
"Primärenergie Hilfsenergie Kühlung 5 Referenzgebäude",743,"kWh/a","N",2
"Primärenergie Hilfsenergie Kühlung 4 Referenzgebäude",744,"kWh/a","N",2
"Primärenergie Hilfsenergie Warmwasser Referenzgebäude",745,"kWh/a","N",2
"Primärenergie Hilfsenergie Beleuchtung Referenzgebäude",746,"kWh/a","N",2
"Primärenergie Hilfsenergie Lüftung Referenzgebäude",747,"kWh/a","N",2
"CO2-Emission Referenzgebäude",750,"kg/a","N",2
"Zulässiger Primärenergiebedarf Neubau",751,"kWh/(m²a)","N",2
"Zulässiges HT' Neubau",752,"W/(m²K)","N",2
"Zulässiger Primärenergiebedarf Altbau",753,"kWh/(m²a)","N",2
"Primärenergiebedarf Referenzgebäude",754,"kWh/a","N",2
"Endenergiebedarf Referenzgebäude",755,"kWh/a","N",2
"Ökobilanz Nettoraumfläche",800,"m²","N",2
"Ökobilanz Bruttogrundfläche",801,"m²","N",2
"Ökobilanz PENRT gesamt",802,"kWh","N",2
"Ökobilanz GWP gesamt",803,"kg CO2-Äq.","N",2
"Ökobilanz PENRT Konstruktion neu",804,"kWh","N",2
"Ökobilanz GWP Konstruktion neu",805,"kg CO2-Äq.","N",2
"Ökobilanz PENRT Konstruktion Bestand",806,"kWh","N",2
"Ökobilanz GWP Konstruktion Bestand",807,"kg CO2-Äq.","N",2
"Ökobilanz PENRT Positionen",808,"kWh","N",2
"Ökobilanz GWP Positionen",809,"kg CO2-Äq.","N",2
"Ökobilanz PENRT Positionen erneuerbar",810,"kWh","N",2
"Ökobilanz GWP Positionen erneuerbar",811,"kg CO2-Äq.","N",2
"Ökobilanz PENRT Sockelbetrag",812,"kWh","N",2
"Ökobilanz GWP Sockelbetrag",813,"kg CO2-Äq.","N",2
"Ökobilanz PENRT B6.1",814,"kWh","N",2
"Ökobilanz GWP B6.1",815,"kg CO2-Äq.","N",2
"Ökobilanz PENRT B6.3",816,"kWh","N",2
"Ökobilanz GWP B6.3",817,"kg CO2-Äq.","N",2
"Ökobilanz PENRT selbst genutzte erneuerbare Energie",818,"kWh","N",2
"Ökobilanz GWP selbst genutzte erneuerbare Energie (negativ)",819,"kg CO2-Äq.","N",2
"Ökobilanz PENRT A1-A3 (negativ)",820,"kWh","N",2
"Ökobilanz GWP A1-A3",821,"kg CO2-Äq.","N",2
"Ökobilanz PENRT B4",822,"kWh","N",2
"Ökobilanz GWP B4",823,"kg CO2-Äq.","N",2
"Ökobilanz PENRT C3/C4",824,"kWh","N",2
"Ökobilanz GWP C3/C4",825,"kg CO2-Äq.","N",2
"Ökobilanz PENRT D",826,"kWh","N",2
"Ökobilanz GWP D",827,"kg CO2-Äq.","N",2
"Ökobilanz PENRT Sockelbetrag D",828,"kWh","N",2
"Ökobilanz GWP Sockelbetrag D",829,"kg CO2-Äq.","N",2
"Ökobilanz GWP B1",830,"kg CO2-Äq.","N",2
"Ökobilanz PENRT B6.2",831,"kWh","N",2
"Ökobilanz GWP B6.2",832,"kg CO2-Äq.","N",2
"Ökobilanz Gebäudemasse",840,"kg","N",2
"Ökobilanz Erneuerbare Gebäudemasse",841,"kg","N",2
"Baujahr",900,"","T",0
"Projekt-ID",901,"","T",0
"Projektbezeichnung",902,"","T",0
"Straße",903,"","T",0
"PLZ",904,"","T",0
"Ort",905,"","T",0
"Bearbeiter",906,"","T",0
"Gemarkung",907,"","T",0
"Flurnummer",908,"","T",0
"Erstellungsdatum",909,"","D",0
"Bauherr Name",910,"","T",0
"Bauherr Vorname",911,"","T",0
"Bauherr Anrede",912,"","T",0
"Bauherr Büro",913,"","T",0
"Bauherr Straße",914,"","T",0
"Bauherr PLZ",915,"","T",0
"Bauherr Ort",916,"","T",0
"Bauherr Telefon",917,"","T",0
"Bauherr Fax",918,"","T",0
"Aktenzeichen",919,"","T",0
"Kapitalzins",920,"%","T",0
"Kalkulationszins",921,"%","T",0
"Mittelwertfaktor Energie",922,"","N",2
"Mittelwertfaktor Wartung",923,"","N",2
"Eigenkapital",924,"€","N",2
"Mittelwert Energie",925,"€/a","N",2
"Mittelwert Wartung",926,"€/a","N",2
"Mittelwert Technik",927,"€/a","N",2
"Baujahr Anlagentechnik",928,"","T",0
"Kreditlaufzeit",929,"a","I",0
"Datum der Berechnung",930,"","D",0
"Anzahl Berechnungen",931,"","I",0
"Nicht mehr berechnet (932)",932,"","Z",0
"Gebäudeteil",933,"","T",0
"Bauherr E-Mail",934,"","T",0
"Anzahl Vollgeschosse",935,"","I",0
"Datum Energieausweis",936,"","D",0
"Firmenkopf Zeile 1",940,"","T",0
"Firmenkopf Zeile 2",941,"","T",0
"Firmenkopf Zeile 3",942,"","T",0
"Firmenkopf Zeile 4",943,"","T",0
"Firmenkopf Zeile 5",944,"","T",0
"Firmenkopf Zeile 6",945,"","T",0
"Anzahl Wohneinheiten",950,"","I",0
"Kurzbeschreibung Zeile 1",951,"","T",0
"Kurzbeschreibung Zeile 2",952,"","T",0
"Kurzbeschreibung Zeile 3",953,"","T",0
"Kurzbeschreibung Zeile 4",954,"","T",0
"Kurzbeschreibung Zeile 5",955,"","T",0
"Kurzbeschreibung Zeile 6",956,"","T",0
"Kurzbeschreibung Zeile 7",957,"","T",0
"Kurzbeschreibung Zeile 8",958,"","T",0
"Beschreibung der Variante",959,"","T",0
"Wohnfläche",960,"m²","N",2
"Geschosshöhe",961,"m","N",2
"Gekühlte Nutzfläche Anc",962,"m²","N",2
"Wirtschaftlichkeit der Maßnahme (Satz)",963,"","T",0
"Nachweis eingehalten",964,"","T",0
"Gesetzesfassung",965,"","T",0
"Gesetzesfassung gültig ab",966,"","T",0
"Normfassung",967,"","T",0
"Gebäudeart",968,"","T",0
"Gesetzesfassung (lang)",969,"","T",0
"Typischer Wert Außenwand",970,"W/(m²K)","N",2
"Typischer Wert Decke",971,"W/(m²K)","N",2
"Typischer Wert Kellerdecke",972,"W/(m²K)","N",2
"Typischer Wert Dachfläche",973,"W/(m²K)","N",2
"Typischer Wert Fenster",974,"W/(m²K)","N",2
"Typischer Wert Wand gegen Erdreich",975,"W/(m²K)","N",2
"Typischer Wert Bodenplatte",976,"W/(m²K)","N",2
"Typischer Wert Innenwand",977,"W/(m²K)","N",2
"Projektdatei",980,"","T",0
"Förderung Datum",981,"","D",0
"Umsetzung Datum",982,"","D",0
"Förderung Aktenzeichen",983,"","I",0
"Programmversion",990,"","T",0
"Version des Rechenkerns",991,"","T",0
