"DataPage","Typ","Row","Col","Size","Label","Hint","Field","IniSection","Tag","KeyField","ListField","ListSource","Left","Top","Width","Height","TabStop","Name","bForDB"
"kH1",2,0,0,2,"Art der Verteilung","Ein- oder Zweirohrheizung","I1","Rohr",0,,,,,,,,1,"inpkH11",True
"kH1",2,0,2,2,"Netztyp","Netztyp der Verteilung","I2","Netz",0,,,,,,,,2,"inpkH12",True
"kH1",2,1,0,2,"Gebäudegruppe (Nichtwohngebäude)","Gebäudegruppe der Verteilung","I3","Gruppe",0,,,,,,,,3,"inpkH13",True
"kH1",2,1,2,2,"hydraulischer Abgleich","Art des hydraulischen Abgleichs","I5","Abgleich",0,,,,,,,,4,"inpkH14",True
"kH1",2,2,0,2,"Vorlauftemperaturadaption","Anpassung der Vorlauftemperatur","I4","Adaption",0,,,,,,,,5,"inpkH15",True
"kH1",3,2,2,2,"Rücklauftemperaturbegrenzung","Rücklauftemperaturbegrenzung vorhanden","B1",,0,,,,,86,,19,6,"inpkH16",True
"kH1",3,2,2,2,"Überströmventil","Überströmventil oder vergleichbare Einrichtung","B2",,0,,,,,105,,19,7,"inpkH17",True
"EH1",2,0,0,2,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpEH11",True
"EH1",2,1,0,2,"Pumpensteuerung","integrierte Pumpensteuerung","I2","Pumpe",0,,,,,,,,2,"inpEH12",True
"EH1",4,2,0,1,"Folgeschaltung","0: Parallelbetrieb, n: Kessel kommt an n. Stelle der Folgeschaltung","I4",,0,,,,,,,,3,"inpEH13",True
"EH1",3,2,1,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,4,"inpEH14",True
"EH1",3,3,0,2,"Heizkreis mit Mischer","der Kesselkreis ist mit einem Mischer ausgestattet","B1",,0,,,,,,,,5,"inpEH15",True
"EH2",2,0,0,2,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpEH21",True
"EH2",2,1,0,2,"Pumpensteuerung","integrierte Pumpensteuerung","I2","Pumpe",0,,,,,,,,2,"inpEH22",True
"EH2",4,2,0,1,"Folgeschaltung","0: Parallelbetrieb, n: Kessel kommt an n. Stelle der Folgeschaltung","I4",,0,,,,,,,,3,"inpEH23",True
"EH2",3,2,1,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,4,"inpEH24",True
"EH3",2,0,0,2,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpEH31",True
"EH3",2,1,2,2,"Brenner","Art des Brenners","I3","Brenner",0,,,,,,,,2,"inpEH32",True
"EH3",2,1,0,2,"Pumpensteuerung","integrierte Pumpensteuerung","I2","Pumpe",0,,,,,,,,3,"inpEH33",True
"EH3",4,2,0,1,"Folgeschaltung","0: Parallelbetrieb, n: Kessel kommt an n. Stelle der Folgeschaltung","I4",,0,,,,,,,,4,"inpEH34",True
"EH3",3,2,1,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,5,"inpEH35",True
"EH4",2,0,0,2,"Brennstoff/Kessel","Ausführung des Kessels","I3","Variante",0,,,,,,,,1,"inpEH41",True
"EH4",2,1,0,2,"Pumpensteuerung","integrierte Pumpensteuerung","I2","Pumpe",0,,,,,,,,2,"inpEH42",True
"EH4",4,2,0,1,"Folgeschaltung","0: Parallelbetrieb, n: Kessel kommt an n. Stelle der Folgeschaltung","I4",,0,,,,,,,,3,"inpEH43",True
"EH4",3,2,1,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,4,"inpEH44",True
"EH4",3,3,0,2,"Heizkreis mit Mischer","der Kesselkreis ist mit einem Mischer ausgestattet","B1",,0,,,,,,,,5,"inpEH45",True
"EH17",2,0,0,2,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpEH171",True
"EH17",2,1,0,2,"Pumpensteuerung","integrierte Pumpensteuerung","I2","Pumpe",0,,,,,,,,2,"inpEH172",True
"EH17",4,2,0,1,"Folgeschaltung","0: Parallelbetrieb, n: Kessel kommt an n. Stelle der Folgeschaltung","I4",,0,,,,,,,,3,"inpEH173",True
"EH17",3,2,1,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,4,"inpEH174",True
"EH18",2,0,0,2,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpEH181",True
"EH18",2,1,0,2,"Pumpensteuerung","integrierte Pumpensteuerung","I2","Pumpe",0,,,,,,,,2,"inpEH182",True
"EH18",4,2,0,1,"Folgeschaltung","0: Parallelbetrieb, n: Kessel kommt an n. Stelle der Folgeschaltung","I4",,0,,,,,,,,3,"inpEH183",True
"EH18",3,2,1,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,4,"inpEH184",True
"EH27",2,0,0,2,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpEH271",True
"EH27",2,1,0,2,"Pumpensteuerung","integrierte Pumpensteuerung","I2","Pumpe",0,,,,,,,,2,"inpEH272",True
"EH27",4,2,0,1,"Folgeschaltung","0: Parallelbetrieb, n: Kessel kommt an n. Stelle der Folgeschaltung","I4",,0,,,,,,,,3,"inpEH273",True
"EH27",3,2,1,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,4,"inpEH274",True
"EH27",3,3,0,2,"Heizkreis mit Mischer","der Kesselkreis ist mit einem Mischer ausgestattet","B1",,0,,,,,,,,5,"inpEH275",True
"kTW1",2,0,0,2,"Zirkulation","Art der Zirkulation","I1","Zirk",0,,,,,,,,1,"inpkTW11",True
"kTW1",2,0,2,2,"Netztyp","Netztyp der Verteilung","I2","Netz",0,,,,,,,,2,"inpkTW12",True
"kTW1",2,1,0,2,"Nutzungsgruppe (Nichtwohngebäude)","Nutzungsgruppe der Trinkwarmwasserverteilung","I3","Gruppe",0,,,,,,,,3,"inpkTW13",True
"kTW2",2,0,0,2,"Nutzungsgruppe (Nichtwohngebäude)","Nutzungsgruppe der dezentralen Versorgung","I3","Gruppe",0,,,,,,,,1,"inpkTW21",True
"VTW1",2,0,0,2,"Dämmstandard","Dämmstandard der Leitungen","I1","Daemmung",0,,,,,,,,1,"inpVTW11",True
"VTW2",2,0,0,2,"Dämmstandard","Dämmstandard der Leitungen","I1","Daemmung",0,,,,,,,,1,"inpVTW21",True
"VTW3",2,0,0,2,"Dämmstandard","Dämmstandard der Leitungen","I1","Daemmung",0,,,,,,,,1,"inpVTW31",True
"VTW4",2,0,0,2,"Dimensionierung","Dimensionierung der Pumpe","I1","Dim",0,,,,,,,,1,"inpVTW41",True
"VTW4",2,0,2,2,"Regelung","Regelung der Pumpe","I2","Regel",0,,,,,,,,2,"inpVTW42",True
"ETW1",5,0,0,2,"Wärmeerzeuger der Heizung","Heizungserzeuger, der den Speicher beheizt","UID",,9999999,"ID","Bezeichnung",4,,,,,1,"inpETW11",True
"ETW4",4,0,0,1,"Neigung [°]","Neigung des Kollektorfeldes (horizontal = 0°)","I1",,0,,,,,,,,1,"inpETW41",True
"ETW4",4,0,1,1,"Ausrichtung [°]","Ausrichtung des Kollektorfeldes (Süd = 0°, Ost = -90°)","I2",,0,,,,,,,,2,"inpETW42",True
"ETW4",2,0,2,2,"Kollektorart","Art der Kollektoren","I3","Koll",0,,,,,,,,3,"inpETW43",True
"ETW4",5,1,0,2,"Heizungsunterstützung","Heizungs-Solaranlage (leer: nur Trinkwarmwasser)","UID",,360505,"ID","Bezeichnung",4,,,,,4,"inpETW44",True
"ETW19",5,0,0,2,"Wärmepumpe der Heizung","Heizungs-Wärmepumpe, die den Speicher beheizt","UID",,9999998,"ID","Bezeichnung",4,,,,,1,"inpETW191",True
"EREG1",4,0,0,1,"Anzahl Module","Anzahl der Module","I3",,0,,,,,,,,1,"inpEREG11",True
"EREG1",2,0,1,1,"Ausrichtung","Ausrichtung der Module","I4","Ori",0,,,,,,,,2,"inpEREG12",True
"EREG1",4,0,2,1,"Anstellwinkel [°]","Neigung der Module","I5",,0,,,,,,,,3,"inpEREG13",True
"UH1",2,0,0,2,"Art der Regelung","Regelung der Raumtemperatur","I1","Regelung",0,,,,,,,,1,"inpUH11",True
"UH1",2,0,2,2,"Einzelraumregelung","Art der Einzelraumregelung","I6","Einzelraum",0,,,,,,,,2,"inpUH12",True
"UH1",2,1,0,2,"Ort der Übergabe","Anordnung der Heizflächen","I2","Ort",0,,,,,,,,3,"inpUH13",True
"UH1",2,1,2,2,"Stellantrieb","Art des Reglers","I5","Stellantrieb",0,,,,,,,,4,"inpUH14",True
"UH1",5,2,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,5,"inpUH15",True
"UH1",4,2,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,6,"inpUH16",True
"UH1",4,2,3,1,"Anzahl Übergaben","Anzahl der Heizflächen","I4",,0,,,,,,,,7,"inpUH17",True
"UH1",3,3,0,2,"Einrohrheizung nicht saniert","die Einrohrheizung ist nicht saniert","B1",,0,,,,,,,,8,"inpUH18",True
"UH1",3,3,2,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,9,"inpUH19",True
"UH1",3,4,0,2,"zertifiziertes Produkt","das verwendete Produkt ist zertifiziert","B3",,0,,,,,,,,10,"inpUH110",True
"UH2",2,0,0,2,"Art der Regelung","Regelung der Raumtemperatur","I1","Regelung",0,,,,,,,,1,"inpUH21",True
"UH2",2,0,2,2,"Einzelraumregelung","Art der Einzelraumregelung","I6","Einzelraum",0,,,,,,,,2,"inpUH22",True
"UH2",2,1,0,2,"System","Art der integrierten Heizfläche","I2","System",0,,,,,,,,3,"inpUH23",True
"UH2",2,1,2,2,"Dämmung","Dämmung unter der Heizfläche","I3","Daemmung",0,,,,,,,,4,"inpUH24",True
"UH2",2,2,0,2,"Stellantrieb","Art des Reglers","I5","Stellantrieb",0,,,,,,,,5,"inpUH25",True
"UH2",5,2,2,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,6,"inpUH26",True
"UH2",4,3,0,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,7,"inpUH27",True
"UH2",4,3,1,1,"Anzahl Übergaben","Anzahl der Heizkreise","I4",,0,,,,,,,,8,"inpUH28",True
"UH2",3,3,2,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,9,"inpUH29",True
"UH2",3,4,0,2,"zertifiziertes Produkt","das verwendete Produkt ist zertifiziert","B3",,0,,,,,,,,10,"inpUH210",True
"UH3",4,0,0,1,"Ausführung/Regelung","Kennzahl 0 bis 3: 0 und 1 Ausführung 1, 2 und 3 Ausführung 2; gerade Kennzahlen Regelung 1, ungerade Regelung 2","I1",,0,,,,,,,,1,"inpUH31",True
"UH3",4,0,1,1,"System","Kennzahl des elektrischen Heizsystems","I2",,0,,,,,,,,2,"inpUH32",True
"UH3",3,0,2,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,3,"inpUH33",True
"UH3",5,1,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,4,"inpUH34",True
"UH3",4,1,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,5,"inpUH35",True
"UH8",5,0,0,2,"RLT-Anlage","Lüftungsanlage, deren Heizregister dieser Kreis versorgt","UID",,22,"ID","Bezeichnung",4,,,,,1,"inpUH81",True
"UH8",4,0,2,1,"Anteil [%25]","Anteil am Wärmebedarf des Heizregisters, den dieser Kreis deckt","UDeckung",,1,,,,,,,,2,"inpUH82",True
"UH9",5,0,0,2,"Kälte-Erzeugungseinheit","Erzeugungseinheit der Absorptionskältemaschine, die die Wärme erhält","UID",,42,"ID","Bezeichnung",4,,,,,1,"inpUH91",True
"UH9",4,0,2,1,"Anteil [%25]","Anteil am Wärmebedarf der Kältemaschine, den dieser Kreis deckt","UDeckung",,1,,,,,,,,2,"inpUH92",True
"VH1",2,0,0,2,"Dämmung der Leitung","Dämmstandard der Leitungen (ohne eigenen U-Wert)","I1","Daemmung",0,,,,,,,,1,"inpVH11",True
"VH2",2,0,0,2,"Dämmung der Leitung","Dämmstandard der Leitungen (ohne eigenen U-Wert)","I1","Daemmung",0,,,,,,,,1,"inpVH21",True
"VH3",2,0,0,2,"Dämmung der Leitung","Dämmstandard der Leitungen (ohne eigenen U-Wert)","I1","Daemmung",0,,,,,,,,1,"inpVH31",True
"VH4",2,0,0,2,"Dimensionierung","Dimensionierung der Heizkreispumpe","I1","Dim",0,,,,,,,,1,"inpVH41",True
"VH4",2,0,2,2,"Regelung","Regelung der Heizkreispumpe","I2","Regel",0,,,,,,,,2,"inpVH42",True
"VH4",3,1,0,2,"intermittierender Betrieb","Pumpe mit intermittierendem Betrieb","B1",,0,,,,,,,,3,"inpVH43",True
"VH4",3,1,2,2,"Überströmventile","Überströmventile vorhanden (dann ist das Verhältnis Vmin/Vmax anzugeben)","B3",,0,,,,,,,,4,"inpVH44",True
"SH1",2,0,0,2,"Aufstellung","Aufstellung des Speichers","I1","Aufstellung",0,,,,,,,,1,"inpSH11",True
"SH1",3,0,2,2,"zusätzliche Ladepumpe","der Speicher hat eine zusätzliche Ladepumpe","B1",,0,,,,,,,,2,"inpSH12",True
"SH1",5,1,0,2,"Aufstellort","Zone, in der die Komponente aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpSH13",True
"EH6",2,0,0,2,"Art der Elektroheizung","Ausführung der Elektroheizung","I1","Art",0,,,,,,,,1,"inpEH61",True
"EH6",5,1,0,2,"Aufstellort","Zone, in der die Komponente aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,2,"inpEH62",True
"EH11",2,0,0,2,"Wärmeträger","Wärmeträger des Netzes","I1","Medium",0,,,,,,,,1,"inpEH111",True
"EH11",2,1,0,2,"Dämmklasse","Dämmklasse Sekundär-/Primärseite der Hausstation","I2","Klasse",0,,,,,,,,2,"inpEH112",True
"EH11",3,1,2,2,"Vorlauftemperaturregelung","Vorlauftemperaturregelung in der Hauszentrale der Hausstation","B1",,0,,,,,,,,3,"inpEH113",True
"EH11",5,2,0,2,"Aufstellort","Zone, in der die Komponente aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,4,"inpEH114",True
"EH8",2,0,0,3,"Betriebsweise","Betriebsweise der Heizung","I1","Betrieb",0,,,,,,,,1,"inpEH81",True
"EH8",2,1,0,2,"Betrieb Trinkwarmwasser","Betriebsweise bei der Trinkwassererwärmung","I2","TWBetrieb",0,,,,,,,,2,"inpEH82",True
"EH8",2,1,2,2,"Wärmeübergabe","Art der Wärmeübergabe der Heizung","I3","Uebergabe",0,,,,,,,,3,"inpEH83",True
"EH8",2,2,0,2,"Regelung","Regelung der Wärmepumpe","I5","Regelung",0,,,,,,,,4,"inpEH84",True
"EH8",2,2,2,2,"Heizgrenztemperatur","Heizgrenztemperatur der Wärmepumpe","I6","Grenze",0,,,,,,,,5,"inpEH85",True
"EH8",5,3,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,6,"inpEH86",True
"EH8",3,3,2,2,"gleichzeitiger Betrieb","gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung","B1",,0,,,,,,,,7,"inpEH87",True
"EH9",2,0,0,3,"Betriebsweise","Betriebsweise der Heizung","I1","Betrieb",0,,,,,,,,1,"inpEH91",True
"EH9",2,1,0,2,"Betrieb Trinkwarmwasser","Betriebsweise bei der Trinkwassererwärmung","I2","TWBetrieb",0,,,,,,,,2,"inpEH92",True
"EH9",2,1,2,2,"Wärmeübergabe","Art der Wärmeübergabe der Heizung","I3","Uebergabe",0,,,,,,,,3,"inpEH93",True
"EH9",2,2,0,2,"Regelung","Regelung der Wärmepumpe","I5","Regelung",0,,,,,,,,4,"inpEH94",True
"EH9",2,2,2,2,"Heizgrenztemperatur","Heizgrenztemperatur der Wärmepumpe","I6","Grenze",0,,,,,,,,5,"inpEH95",True
"EH9",5,3,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,6,"inpEH96",True
"EH9",3,3,2,2,"gleichzeitiger Betrieb","gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung","B1",,0,,,,,,,,7,"inpEH97",True
"EH9",2,4,0,2,"Art der Wärmequelle","Erdsonde oder Erdkollektor","I4","Quelle",0,,,,,,,,8,"inpEH98",True
"EH10",2,0,0,3,"Betriebsweise","Betriebsweise der Heizung","I1","Betrieb",0,,,,,,,,1,"inpEH101",True
"EH10",2,1,0,2,"Betrieb Trinkwarmwasser","Betriebsweise bei der Trinkwassererwärmung","I2","TWBetrieb",0,,,,,,,,2,"inpEH102",True
"EH10",2,1,2,2,"Wärmeübergabe","Art der Wärmeübergabe der Heizung","I3","Uebergabe",0,,,,,,,,3,"inpEH103",True
"EH10",2,2,0,2,"Regelung","Regelung der Wärmepumpe","I5","Regelung",0,,,,,,,,4,"inpEH104",True
"EH10",2,2,2,2,"Heizgrenztemperatur","Heizgrenztemperatur der Wärmepumpe","I6","Grenze",0,,,,,,,,5,"inpEH105",True
"EH10",5,3,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,6,"inpEH106",True
"EH10",3,3,2,2,"gleichzeitiger Betrieb","gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung","B1",,0,,,,,,,,7,"inpEH107",True
"gL1",2,0,0,1,"Art der Anlage","zentrale oder dezentrale Wohnungslüftung","I1","Art",0,,,,,,,,1,"inpgL11",True
"gL1",2,0,1,1,"Ventilatortyp","Antrieb der Ventilatoren","I2","Motor",0,,,,,,,,2,"inpgL12",True
"gL1",2,0,2,1,"Auslegung Zuluft","Auslegungstemperatur der Zuluft bei Heizung über die Anlage","I3","Zuluft",0,,,,,,,,3,"inpgL13",True
"gL1",3,0,3,1,"ganzjährig","die Anlage wird ganzjährig betrieben","B4",,0,,,,,,,,4,"inpgL14",True
"gL1",2,1,0,2,"Luftdichtheit des Geräts","Leckage des Geräts bei Über-/Unterdruck von 100 Pa","I4","Dichtheit",0,,,,,,,,5,"inpgL15",True
"gL1",2,1,2,2,"Wärmeverluste des Geräts","Aufstellung und Dämmung des Gehäuses (R = Wärmeleitwiderstand)","I5","Verlust",0,,,,,,,,6,"inpgL16",True
"gL1",2,2,0,2,"Frostschutz","Frostschutzbetrieb der Zuluft","I6","Frost",0,,,,,,,,7,"inpgL17",True
"gL1",2,2,2,2,"Vorheizung","Frostschutz durch Vorheizung","I7","Vorheizung",0,,,,,,,,8,"inpgL18",True
"gL1",3,3,0,2,"mit Wärmerückgewinnung","die Anlage wird mit Wärmerückgewinnung betrieben","B6",,0,,,,,137,,,9,"inpgL19",True
"gL1",3,3,2,2,"verbesserter WRG-Wert","verbesserter Standardwert der Wärmerückgewinnung","B2",,0,,,,,137,,,10,"inpgL110",True
"gL1",3,3,0,2,"Sommer-Bypass","Sommer-Bypass vorhanden","B3",,0,,,,,161,,,11,"inpgL111",True
"gL1",3,3,2,2,"elektrische Vorerwärmung","mit elektrischer Vorerwärmung","B1",,0,,,,,161,,,12,"inpgL112",True
"gL1",3,3,0,2,"im unbeheizten Bereich","das Gerät steht im unbeheizten Bereich","B5",,0,,,,,185,,,13,"inpgL113",True
"gL3",2,0,0,1,"Art der Anlage","zentrale oder dezentrale Wohnungslüftung","I1","Art",0,,,,,,,,1,"inpgL31",True
"gL3",2,0,1,1,"Ventilatortyp","Antrieb der Ventilatoren","I2","Motor",0,,,,,,,,2,"inpgL32",True
"gL3",2,0,2,1,"Auslegung Zuluft","Auslegungstemperatur der Zuluft bei Heizung über die Anlage","I3","Zuluft",0,,,,,,,,3,"inpgL33",True
"gL3",3,0,3,1,"ganzjährig","die Anlage wird ganzjährig betrieben","B4",,0,,,,,,,,4,"inpgL34",True
"gL3",2,1,0,2,"Luftdichtheit des Geräts","Leckage des Geräts bei Über-/Unterdruck von 100 Pa","I4","Dichtheit",0,,,,,,,,5,"inpgL35",True
"gL3",2,1,2,2,"Wärmeverluste des Geräts","Aufstellung und Dämmung des Gehäuses (R = Wärmeleitwiderstand)","I5","Verlust",0,,,,,,,,6,"inpgL36",True
"gL3",3,3,0,2,"elektrische Vorerwärmung","mit elektrischer Vorerwärmung","B1",,0,,,,,,,,7,"inpgL37",True
"gL3",3,3,2,2,"im unbeheizten Bereich","das Gerät steht im unbeheizten Bereich","B5",,0,,,,,,,,8,"inpgL38",True
"gL4",2,0,0,1,"Art der Anlage","zentrale oder dezentrale Wohnungslüftung","I1","Art",0,,,,,,,,1,"inpgL41",True
"gL4",2,0,1,1,"Ventilatortyp","Antrieb der Ventilatoren","I2","Motor",0,,,,,,,,2,"inpgL42",True
"gL4",2,0,2,1,"Auslegung Zuluft","Auslegungstemperatur der Zuluft bei Heizung über die Anlage","I3","Zuluft",0,,,,,,,,3,"inpgL43",True
"gL4",3,0,3,1,"ganzjährig","die Anlage wird ganzjährig betrieben","B4",,0,,,,,,,,4,"inpgL44",True
"gL4",2,1,0,2,"Luftdichtheit des Geräts","Leckage des Geräts bei Über-/Unterdruck von 100 Pa","I4","Dichtheit",0,,,,,,,,5,"inpgL45",True
"gL4",2,1,2,2,"Wärmeverluste des Geräts","Aufstellung und Dämmung des Gehäuses (R = Wärmeleitwiderstand)","I5","Verlust",0,,,,,,,,6,"inpgL46",True
"gL4",2,2,0,2,"Frostschutz","Frostschutzbetrieb der Zuluft","I6","Frost",0,,,,,,,,7,"inpgL47",True
"gL4",3,3,0,2,"elektrische Vorerwärmung","mit elektrischer Vorerwärmung","B1",,0,,,,,,,,8,"inpgL48",True
"gL4",3,3,2,2,"im unbeheizten Bereich","das Gerät steht im unbeheizten Bereich","B5",,0,,,,,,,,9,"inpgL49",True
"gL2",2,0,0,2,"Wärmerückgewinnung","Art der Wärmerückgewinnung","I1","WRG",0,,,,,,,,1,"inpgL21",True
"gL2",2,0,2,2,"Befeuchtung","Art der Befeuchtung","I2","Befeuchtung",0,,,,,,,,2,"inpgL22",True
"gL2",1,1,0,1,"WRG-Grad","Wärmerückgewinnungsgrad (bei Wärmerückgewinnung anzugeben)","W13",,0,,,,,,,,3,"inpgL23",True
"gL2",1,1,1,1,"Zuluft soll [°C]","Sollwert der Zulufttemperatur, 12 bis 27 °C","W14",,0,,,,,,,,4,"inpgL24",True
"gL2",4,1,2,1,"Einstellung I3","weitere Einstellung der Anlage (Kennzahl)","I3",,0,,,,,,,,5,"inpgL25",True
"gL2",3,1,3,1,"Konstantvolumen","Konstantvolumenstromanlage (sonst variabler Volumenstrom)","B2",,0,,,,,,,,6,"inpgL26",True
"gL2",6,2,0,2,"Zuschläge Referenzgebäude","Zuschläge zur spezifischen Ventilatorleistung im Referenzgebäude","I4","Zuschlag",0,,,,,,,,7,"inpgL27",True
"gL2",3,2,2,2,"außerhalb der Nutzung aus","die Anlage ist während der Nichtnutzungszeit abgeschaltet","B1",,0,,,,,,,,8,"inpgL28",True
"gL5",6,2,0,2,"Zuschläge Referenzgebäude","Zuschläge zur spezifischen Ventilatorleistung im Referenzgebäude","I4","Zuschlag",0,,,,,,,,1,"inpgL51",True
"gL5",3,2,2,2,"außerhalb der Nutzung aus","die Anlage ist während der Nichtnutzungszeit abgeschaltet","B1",,0,,,,,,,,2,"inpgL52",True
"gL6",6,2,0,2,"Zuschläge Referenzgebäude","Zuschläge zur spezifischen Ventilatorleistung im Referenzgebäude","I4","Zuschlag",0,,,,,,,,1,"inpgL61",True
"gL6",3,2,2,2,"außerhalb der Nutzung aus","die Anlage ist während der Nichtnutzungszeit abgeschaltet","B1",,0,,,,,,,,2,"inpgL62",True
"EL1",4,0,0,1,"Art der WRG","Kennzahl der Wärmerückgewinnung (0 bis 2)","I1",,0,,,,,,,,1,"inpEL11",True
"EL2",2,0,0,2,"Energie der Befeuchtung","Energieträger des Dampferzeugers","I1","Brennstoff",0,,,,,,,,1,"inpEL21",True
"EL3",4,0,0,1,"Einstellung 1","Einstellung 1 des Wasserbefeuchters (Kennzahl)","I1",,0,,,,,,,,1,"inpEL31",True
"EL3",4,0,1,1,"Einstellung 2","Einstellung 2 des Wasserbefeuchters (Kennzahl)","I2",,0,,,,,,,,2,"inpEL32",True
"EL3",4,0,2,1,"Einstellung 3","Einstellung 3 des Wasserbefeuchters (Kennzahl)","I3",,0,,,,,,,,3,"inpEL33",True
"UL1",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUL11",True
"UL1",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUL12",True
"UL2",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUL21",True
"UL2",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUL22",True
"UL2",2,1,0,2,"Lage der Luftauslässe","Lage der Luftauslässe","I1","Auslass",0,,,,,,,,3,"inpUL23",True
"UL2",2,1,2,2,"Temperaturregelung","Art der Temperaturregelung","I2","Regelung",0,,,,,,,,4,"inpUL24",True
"VL5",2,0,0,2,"Ventilatortyp","Antrieb der Ventilatoren","I1","Motor",0,,,,,,,,1,"inpVL51",True
"VL5",4,0,2,1,"Anzahl","Anzahl der Ventilatoren","I2",,0,,,,,,,,2,"inpVL52",True
"gK1",2,0,0,2,"Kühlsystem","Kaltwassersystem oder Direktverdampfer","I1","System",0,,,,,,,,1,"inpgK11",True
"UK1",5,0,0,2,"RLT-Anlage","Lüftungsanlage, deren Kühlregister dieser Kreis versorgt","UID",,22,"ID","Bezeichnung",4,,,,,1,"inpUK11",True
"UK1",4,0,2,1,"Anteil [%25]","Anteil am Kältebedarf des Kühlregisters, den dieser Kreis deckt","UDeckung",,1,,,,,,,,2,"inpUK12",True
"UK2",4,0,0,1,"Übergabesystem","Kennzahl des Übergabesystems der Raumkühlung","I1",,0,,,,,,,,1,"inpUK21",True
"UK2",5,1,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,2,"inpUK22",True
"UK2",4,1,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,3,"inpUK23",True
"UK3",4,0,0,1,"Übergabesystem","Kennzahl des Übergabesystems der Raumkühlung","I1",,0,,,,,,,,1,"inpUK31",True
"UK3",5,1,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,2,"inpUK32",True
"UK3",4,1,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,3,"inpUK33",True
"VK1",4,0,0,1,"Verteilungsart","Kennzahl der Kaltwasserverteilung zu den Kühlregistern","I1",,0,,,,,,,,1,"inpVK11",True
"VK3",2,0,0,2,"Betriebsweise","Betriebsweise der Pumpe","I1","Betrieb",0,,,,,,,,1,"inpVK31",True
"VK3",2,0,2,2,"Medium","Wärmeträger im Kreis der Pumpe","I2","Medium",0,,,,,,,,2,"inpVK32",True
"VK3",5,1,0,2,"Verteilung","Kaltwasserverteilung, zu der die Pumpe gehört","UID",,440101,"ID","Bezeichnung",4,,,,,3,"inpVK33",True
"VK3",3,2,0,2,"hydraulische Entkopplung","hydraulische Entkopplung über eine Weiche oder einen parallelen Speicher","B1",,0,,,,,,,,4,"inpVK34",True
"VK3",3,2,2,2,"hydraulisch abgeglichen","hydraulisch abgeglichene Pumpe","B2",,0,,,,,,,,5,"inpVK35",True
"VK3",3,3,0,2,"elektronisch adaptiert","elektronisch adaptierte Pumpe","B3",,0,,,,,,,,6,"inpVK36",True
"VK3",3,3,2,2,"bedarfsgesteuerte Schaltung","bedarfsgesteuerte An- und Abschaltung einzelner Pumpen","B4",,0,,,,,,,,7,"inpVK37",True
"VK3",3,4,0,2,"Überströmventil","Überströmventil vorhanden","B5",,0,,,,,,,,8,"inpVK38",True
"VK4",2,0,0,2,"Betriebsweise","Betriebsweise der Pumpe","I1","Betrieb",0,,,,,,,,1,"inpVK41",True
"VK4",2,0,2,2,"Medium","Wärmeträger im Kreis der Pumpe","I2","Medium",0,,,,,,,,2,"inpVK42",True
"VK4",5,1,0,2,"Verteilung","Kaltwasserverteilung, zu der die Pumpe gehört","UID",,440202,"ID","Bezeichnung",4,,,,,3,"inpVK43",True
"VK4",3,2,0,2,"hydraulische Entkopplung","hydraulische Entkopplung über eine Weiche oder einen parallelen Speicher","B1",,0,,,,,,,,4,"inpVK44",True
"VK4",3,2,2,2,"hydraulisch abgeglichen","hydraulisch abgeglichene Pumpe","B2",,0,,,,,,,,5,"inpVK45",True
"VK4",3,3,0,2,"elektronisch adaptiert","elektronisch adaptierte Pumpe","B3",,0,,,,,,,,6,"inpVK46",True
"VK4",3,3,2,2,"bedarfsgesteuerte Schaltung","bedarfsgesteuerte An- und Abschaltung einzelner Pumpen","B4",,0,,,,,,,,7,"inpVK47",True
"VK4",3,4,0,2,"Überströmventil","Überströmventil vorhanden","B5",,0,,,,,,,,8,"inpVK48",True
"VK5",2,0,0,2,"Betriebsweise","Betriebsweise der Pumpe","I1","Betrieb",0,,,,,,,,1,"inpVK51",True
"VK5",2,0,2,2,"Medium","Wärmeträger im Kreis der Pumpe","I2","Medium",0,,,,,,,,2,"inpVK52",True
"VK5",3,2,0,2,"hydraulische Entkopplung","hydraulische Entkopplung über eine Weiche oder einen parallelen Speicher","B1",,0,,,,,,,,3,"inpVK53",True
"VK5",3,2,2,2,"hydraulisch abgeglichen","hydraulisch abgeglichene Pumpe","B2",,0,,,,,,,,4,"inpVK54",True
"VK5",3,3,0,2,"elektronisch adaptiert","elektronisch adaptierte Pumpe","B3",,0,,,,,,,,5,"inpVK55",True
"VK5",3,3,2,2,"bedarfsgesteuerte Schaltung","bedarfsgesteuerte An- und Abschaltung einzelner Pumpen","B4",,0,,,,,,,,6,"inpVK56",True
"VK5",3,4,0,2,"Überströmventil","Überströmventil vorhanden","B5",,0,,,,,,,,7,"inpVK57",True
"VK6",2,0,0,2,"Betriebsweise","Betriebsweise der Pumpe","I1","Betrieb",0,,,,,,,,1,"inpVK61",True
"VK6",2,0,2,2,"Medium","Wärmeträger im Kreis der Pumpe","I2","Medium",0,,,,,,,,2,"inpVK62",True
"VK6",3,2,0,2,"hydraulische Entkopplung","hydraulische Entkopplung über eine Weiche oder einen parallelen Speicher","B1",,0,,,,,,,,3,"inpVK63",True
"VK6",3,2,2,2,"hydraulisch abgeglichen","hydraulisch abgeglichene Pumpe","B2",,0,,,,,,,,4,"inpVK64",True
"VK6",3,3,0,2,"elektronisch adaptiert","elektronisch adaptierte Pumpe","B3",,0,,,,,,,,5,"inpVK65",True
"VK6",3,3,2,2,"bedarfsgesteuerte Schaltung","bedarfsgesteuerte An- und Abschaltung einzelner Pumpen","B4",,0,,,,,,,,6,"inpVK66",True
"VK6",3,4,0,2,"Überströmventil","Überströmventil vorhanden","B5",,0,,,,,,,,7,"inpVK67",True
"SK1",2,0,0,3,"Art des Speichers","Art und Betrieb des Kältespeichers","I1","Art",0,,,,,,,,1,"inpSK11",True
"SK1",5,1,0,2,"Aufstellort","Zone, in der die Komponente aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,2,"inpSK12",True
"EK1",4,0,0,1,"Verdichter","Kennzahl 0 bis 5: 0 bis 3 Verdichterart 1 mit Regelung 1 bis 4, 4 Verdichterart 2, 5 Verdichterart 3","I1",,0,,,,,,,,1,"inpEK11",True
"EK1",4,0,1,1,"Rückkühlung","Kennzahl 0 bis 2: 0 Art 1 Variante 2, 1 Art 1 Variante 1, 2 Art 2","I2",,0,,,,,,,,2,"inpEK12",True
"EK1",2,1,0,2,"freie Rückkühlung","freie Rückkühlung","I5","Frei",0,,,,,,,,3,"inpEK13",True
"EK1",4,1,2,1,"Kennwert A","weiterer Kennwert der Kältemaschine (Kennzahl)","I3",,0,,,,,,,,4,"inpEK14",True
"EK1",4,1,3,1,"Kennwert B","weiterer Kennwert der Kältemaschine (Kennzahl)","I4",,0,,,,,,,,5,"inpEK15",True
"EK1",3,2,0,2,"Teil einer Fernkälteversorgung","die Kälteerzeugung ist Teil einer Fernkälteversorgung (dann sind EER und PLV anzugeben)","B2",,0,,,,,,,,6,"inpEK16",True
"EK1",3,2,2,2,"hohe Last Serverraum","hohe Last (500 W/m²) bei Nutzungsprofil 21 (Serverraum)","B5",,0,,,,,,,,7,"inpEK17",True
"EK1",3,3,0,2,"Kennzeichen","weiteres Kennzeichen der Kältemaschine","B1",,0,,,,,,,,8,"inpEK18",True
"EK2",4,0,0,1,"Verdichter","Kennzahl 0 bis 2: 0 und 1 Verdichterart 1 mit Regelung 1 oder 2, 2 Verdichterart 2","I1",,0,,,,,,,,1,"inpEK21",True
"EK2",4,0,1,1,"Kennwert A","weiterer Kennwert der Kältemaschine (Kennzahl)","I3",,0,,,,,,,,2,"inpEK22",True
"EK2",2,1,0,2,"Luftseite","Betrieb auf der Luftseite","I4","Luft",0,,,,,,,,3,"inpEK23",True
"EK2",2,1,2,2,"freie Kühlung","freie Kühlung","I5","Frei",0,,,,,,,,4,"inpEK24",True
"EK2",3,2,0,2,"hohe Last Serverraum","hohe Last (500 W/m²) bei Nutzungsprofil 21 (Serverraum)","B5",,0,,,,,,,,5,"inpEK25",True
"EK2",3,2,2,2,"Splitgerät","die Kältemaschine ist ein Splitgerät","B6",,0,,,,,,,,6,"inpEK26",True
"EK2",3,3,0,2,"Kondensator in der Fortluft","RLT-integriert mit Kondensator in der Fortluft","B7",,0,,,,,,,,7,"inpEK27",True
"EK3",2,0,0,2,"Bauart","Bauart des Raumklimageräts","I2","Geraet",0,,,,,,,,1,"inpEK31",True
"EK3",2,1,0,2,"Regelung","Regelung des Verdichters","I1","Regelung",0,,,,,,,,2,"inpEK32",True
"EK3",4,1,2,1,"Kennwert","weiterer Kennwert des Geräts (Kennzahl)","I3",,0,,,,,,,,3,"inpEK33",True
"EK4",4,0,0,1,"Rückkühlung","Kennzahl 0 bis 2: 0 Art 1 Variante 2, 1 Art 1 Variante 1, 2 Art 2","I1",,0,,,,,,,,1,"inpEK41",True
"EK4",4,0,1,1,"Kennwert B","weiterer Kennwert der Kältemaschine (Kennzahl)","I2",,0,,,,,,,,2,"inpEK42",True
"EK4",2,1,0,2,"Heizmedium","Vor- und Rücklauftemperatur der Antriebswärme","I3","Heizmedium",0,,,,,,,,3,"inpEK43",True
"kH1",5,3,0,2,"1. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH1ID",,32,"ID","Bezeichnung",4,,,,,8,"inpkH18",True
"kH1",4,3,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH1D",,1,,,,,,,,9,"inpkH19",True
"kH1",5,4,0,2,"2. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH2ID",,32,"ID","Bezeichnung",4,,,,,10,"inpkH110",True
"kH1",4,4,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH2D",,1,,,,,,,,11,"inpkH111",True
"kH1",5,3,3,1,"3. Einheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH3ID",,32,"ID","Bezeichnung",4,,,,,12,"inpkH112",True
"kH1",4,4,3,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH3D",,1,,,,,,,,13,"inpkH113",True
"kH2",5,0,0,2,"1. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH1ID",,32,"ID","Bezeichnung",4,,,,,1,"inpkH21",True
"kH2",4,0,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH1D",,1,,,,,,,,2,"inpkH22",True
"kH2",5,1,0,2,"2. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH2ID",,32,"ID","Bezeichnung",4,,,,,3,"inpkH23",True
"kH2",4,1,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH2D",,1,,,,,,,,4,"inpkH24",True
"kH2",5,2,0,2,"3. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH3ID",,32,"ID","Bezeichnung",4,,,,,5,"inpkH25",True
"kH2",4,2,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH3D",,1,,,,,,,,6,"inpkH26",True
"kH3",5,0,0,2,"1. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH1ID",,32,"ID","Bezeichnung",4,,,,,1,"inpkH31",True
"kH3",4,0,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH1D",,1,,,,,,,,2,"inpkH32",True
"kH3",5,1,0,2,"2. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH2ID",,32,"ID","Bezeichnung",4,,,,,3,"inpkH33",True
"kH3",4,1,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH2D",,1,,,,,,,,4,"inpkH34",True
"kH3",5,2,0,2,"3. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH3ID",,32,"ID","Bezeichnung",4,,,,,5,"inpkH35",True
"kH3",4,2,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH3D",,1,,,,,,,,6,"inpkH36",True
"kTW1",5,2,0,2,"1. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH1ID",,12,"ID","Bezeichnung",4,,,,,4,"inpkTW14",True
"kTW1",4,2,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH1D",,1,,,,,,,,5,"inpkTW15",True
"kTW1",5,3,0,2,"2. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH2ID",,12,"ID","Bezeichnung",4,,,,,6,"inpkTW16",True
"kTW1",4,3,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH2D",,1,,,,,,,,7,"inpkTW17",True
"kTW1",5,4,0,2,"3. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH3ID",,12,"ID","Bezeichnung",4,,,,,8,"inpkTW18",True
"kTW1",4,4,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH3D",,1,,,,,,,,9,"inpkTW19",True
"kTW2",5,1,0,2,"1. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH1ID",,12,"ID","Bezeichnung",4,,,,,2,"inpkTW22",True
"kTW2",4,1,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH1D",,1,,,,,,,,3,"inpkTW23",True
"kTW2",5,2,0,2,"2. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH2ID",,12,"ID","Bezeichnung",4,,,,,4,"inpkTW24",True
"kTW2",4,2,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH2D",,1,,,,,,,,5,"inpkTW25",True
"kTW2",5,3,0,2,"3. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH3ID",,12,"ID","Bezeichnung",4,,,,,6,"inpkTW26",True
"kTW2",4,3,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH3D",,1,,,,,,,,7,"inpkTW27",True
"kL1",5,0,0,2,"1. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH1ID",,22,"ID","Bezeichnung",4,,,,,1,"inpkL11",True
"kL1",4,0,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH1D",,1,,,,,,,,2,"inpkL12",True
"kL1",5,1,0,2,"2. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH2ID",,22,"ID","Bezeichnung",4,,,,,3,"inpkL13",True
"kL1",4,1,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH2D",,1,,,,,,,,4,"inpkL14",True
"kL1",5,2,0,2,"3. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH3ID",,22,"ID","Bezeichnung",4,,,,,5,"inpkL15",True
"kL1",4,2,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH3D",,1,,,,,,,,6,"inpkL16",True
"kK1",5,0,0,2,"1. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH1ID",,42,"ID","Bezeichnung",4,,,,,1,"inpkK11",True
"kK1",4,0,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH1D",,1,,,,,,,,2,"inpkK12",True
"kK1",5,1,0,2,"2. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH2ID",,42,"ID","Bezeichnung",4,,,,,3,"inpkK13",True
"kK1",4,1,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH2D",,1,,,,,,,,4,"inpkK14",True
"kK1",5,2,0,2,"3. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH3ID",,42,"ID","Bezeichnung",4,,,,,5,"inpkK15",True
"kK1",4,2,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH3D",,1,,,,,,,,6,"inpkK16",True
"kK2",5,0,0,2,"1. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH1ID",,42,"ID","Bezeichnung",4,,,,,1,"inpkK21",True
"kK2",4,0,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH1D",,1,,,,,,,,2,"inpkK22",True
"kK2",5,1,0,2,"2. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH2ID",,42,"ID","Bezeichnung",4,,,,,3,"inpkK23",True
"kK2",4,1,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH2D",,1,,,,,,,,4,"inpkK24",True
"kK2",5,2,0,2,"3. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH3ID",,42,"ID","Bezeichnung",4,,,,,5,"inpkK25",True
"kK2",4,2,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH3D",,1,,,,,,,,6,"inpkK26",True
"EH1",5,3,2,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,6,"inpEH16",True
"EH2",5,3,2,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,5,"inpEH25",True
"EH3",5,3,2,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,6,"inpEH36",True
"EH4",5,3,2,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,6,"inpEH46",True
"EH17",5,3,2,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,5,"inpEH175",True
"EH18",5,3,2,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,5,"inpEH185",True
"EH27",5,3,2,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,6,"inpEH276",True
"STW1",5,0,0,2,"Aufstellort","Zone, in der der Speicher aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,1,"inpSTW11",True
"STW2",5,0,0,2,"Aufstellort","Zone, in der der Speicher aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,1,"inpSTW21",True
"STW3",5,0,0,2,"Aufstellort","Zone, in der der Speicher aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,1,"inpSTW31",True
"STW4",5,0,0,2,"Aufstellort","Zone, in der der Speicher aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,1,"inpSTW41",True
"ETW2",2,0,0,2,"Regelung","Regelung der elektrischen Trinkwassererwärmung","I1","Regelung",0,,,,,,,,1,"inpETW21",True
"ETW2",5,1,0,2,"Aufstellort","Zone, in der der Erzeuger aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,2,"inpETW22",True
"ETW3",5,0,0,2,"Aufstellort","Zone, in der der Speicher aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,1,"inpETW31",True
"UTW1",5,0,0,2,"Zone","Zone, an die das Trinkwarmwasser übergeben wird","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUTW11",True
"UTW1",4,0,2,1,"Anteil [%25]","Anteil am Trinkwarmwasserbedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUTW12",True
"UTW1",3,1,0,2,"Kennzeichen der Zone","setzt das Kennzeichen der Trinkwarmwasser-Randbedingungen der Zone","B1",,0,,,,,,,,3,"inpUTW13",True
"VTW4",3,1,0,2,"Zirkulationspumpe","die Verteilung hat eine Zirkulationspumpe","B1",,0,,,,,,,,3,"inpVTW43",True
"gREG1",4,0,0,1,"Einstellung 1","Einstellung 1 der Stromerzeugung des Gebäudes (Kennzahl)","I1",,0,,,,,,,,1,"inpgREG11",True
"gREG1",4,0,1,1,"Einstellung 2","Einstellung 2 der Stromerzeugung des Gebäudes (Kennzahl)","I2",,0,,,,,,,,2,"inpgREG12",True
"EREG1",2,1,0,2,"Zelltechnologie","Technologie der Solarzellen","I1","Zelle",0,,,,,,,,4,"inpEREG14",True
"EREG1",2,1,2,2,"Belüftung der Module","Hinterlüftung der Module","I2","Belueftung",0,,,,,,,,5,"inpEREG15",True
"SREG1",2,0,0,2,"Technologie","Technologie des Stromspeichers","I1","Technologie",0,,,,,,,,1,"inpSREG11",True
"kTW2",4,0,2,1,"Einstellung","Einstellung der dezentralen Versorgung, die ihre Stichleitungen übernehmen (Kennzahl)","I1",,0,,,,,,,,8,"inpkTW28",True
"STW1",4,0,2,1,"Einstellung","Einstellung des Speichers (Kennzahl)","I1",,0,,,,,,,,2,"inpSTW12",True
"STW1",3,1,0,2,"Kennzeichen des Speichers","Kennzeichen des Speichertyps für die Berechnung","B1",,0,,,,,,,,3,"inpSTW13",True
"STW2",3,1,0,2,"Kennzeichen des Speichers","Kennzeichen des Speichertyps für die Berechnung","B1",,0,,,,,,,,2,"inpSTW22",True
"STW3",4,0,2,1,"Einstellung","Einstellung des Speichers (Kennzahl)","I1",,0,,,,,,,,2,"inpSTW32",True
"STW3",3,1,0,2,"Kennzeichen des Speichers","Kennzeichen des Speichertyps für die Berechnung","B1",,0,,,,,,,,3,"inpSTW33",True
"STW4",3,1,0,2,"Kennzeichen des Speichers","Kennzeichen des Speichertyps für die Berechnung","B1",,0,,,,,,,,2,"inpSTW42",True
"UH4",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUH41",True
"UH4",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUH42",True
"UH5",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUH51",True
"UH5",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUH52",True
"UH6",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUH61",True
"UH6",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUH62",True
"UH7",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUH71",True
"UH7",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUH72",True
"UH10",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUH101",True
"UH10",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUH102",True
"UH11",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUH111",True
"UH11",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUH112",True
"UH12",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUH121",True
"UH12",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUH122",True
"UH13",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUH131",True
"UH13",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUH132",True
"UH14",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,1,"inpUH141",True
"UH14",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,2,"inpUH142",True
"UH4",2,1,0,2,"Dämmung","Dämmung der Heizfläche; %22thermisch entkoppelt%22 ordnet sie thermisch entkoppelt an","I1","Daemmung",0,,,,,,,,3,"inpUH43",True
"UH4",2,1,2,2,"Überdeckung im Bauteil","Überdeckung der Heizrohre im Bauteil","I2","Ueberdeckung",0,,,,,,,,4,"inpUH44",True
"UH4",4,2,0,1,"Höhe [m]","Höhe des Raums in ganzen Metern","I4",,0,,,,,,,,5,"inpUH45",True
"UH4",2,2,1,2,"Art der Regelung","Regelung der Raumtemperatur","I5","Regelung",0,,,,,,,,6,"inpUH46",True
"UH5",2,1,0,4,"Art des Strahlers","Art der Strahlungsheizung","I1","Strahler",0,,,,,,,,3,"inpUH53",True
"UH5",4,2,0,1,"Höhe [m]","Höhe des Raums in ganzen Metern","I4",,0,,,,,,,,4,"inpUH54",True
"UH5",2,2,1,2,"Art der Regelung","Regelung der Raumtemperatur","I5","Regelung",0,,,,,,,,5,"inpUH55",True
"UH6",2,1,0,2,"Ausführung","Induktionsverhältnis oder Rezirkulation","I1","Variante",0,,,,,,,,3,"inpUH63",True
"UH6",2,1,2,2,"Luftauslass","Lage des Luftauslasses","I2","Auslass",0,,,,,,,,4,"inpUH64",True
"UH6",2,2,0,4,"Brenner und Ventilator","Art des Brenners und des Ventilators","I3","Brenner",0,,,,,,,,5,"inpUH65",True
"UH6",4,3,0,1,"Höhe [m]","Höhe des Raums in ganzen Metern","I4",,0,,,,,,,,6,"inpUH66",True
"UH6",2,3,1,2,"Art der Regelung","Regelung der Raumtemperatur","I5","Regelung",0,,,,,,,,7,"inpUH67",True
"UH7",2,1,0,2,"Ausführung","Induktionsverhältnis, Rezirkulation oder Deckenstrahlplatten","I1","Variante",0,,,,,,,,3,"inpUH73",True
"UH7",2,1,2,2,"Luftauslass","Lage des Luftauslasses","I2","Auslass",0,,,,,,,,4,"inpUH74",True
"UH7",2,2,0,4,"Art des Lufterhitzers","Lufterhitzer im Nutzraum oder Rezirkulationsgebläse","I3","Lufterhitzer",0,,,,,,,,5,"inpUH75",True
"UH7",4,3,0,1,"Höhe [m]","Höhe des Raums in ganzen Metern","I4",,0,,,,,,,,6,"inpUH76",True
"UH7",2,3,1,2,"Art der Regelung","Regelung der Raumtemperatur","I5","Regelung",0,,,,,,,,7,"inpUH77",True
"UH12",4,1,0,1,"Höhe [m]","Höhe des Raums in ganzen Metern","I4",,0,,,,,,,,3,"inpUH123",True
"UH12",2,1,1,2,"Art der Regelung","Regelung der Raumtemperatur","I5","Regelung",0,,,,,,,,4,"inpUH124",True
"UH13",2,1,0,2,"Art der Heizung","Nachheizung der Zuluft oder Umluftheizung","I1","Modus",0,,,,,,,,3,"inpUH133",True
"UH13",2,1,2,2,"Regelgröße","Regelgröße der Warmluftheizung","I2","Regelgroesse",0,,,,,,,,4,"inpUH134",True
"UH13",2,2,0,2,"Stellantrieb","Art des Stellantriebs","I5","Stellantrieb",0,,,,,,,,5,"inpUH135",True
"UH13",2,2,2,1,"Regelgüte","Güte der Regelung","I3","Guete",0,,,,,,,,6,"inpUH136",True
"UH13",4,2,3,1,"Anzahl Einheiten","Anzahl der Übergabe-Einheiten","I4",,0,,,,,,,,7,"inpUH137",True
"UH14",2,1,0,2,"Art der Regelung","Regelung der Vorlauftemperatur","I1","Regelung",0,,,,,,,,3,"inpUH143",True
"UH4",3,3,0,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,7,"inpUH47",True
"UH5",3,3,0,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,6,"inpUH56",True
"UH6",3,4,0,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,8,"inpUH68",True
"UH7",3,4,0,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,8,"inpUH78",True
"UH10",3,1,0,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,3,"inpUH103",True
"UH11",3,1,0,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,3,"inpUH113",True
"UH12",3,2,0,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,5,"inpUH125",True
"UH13",3,3,0,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,8,"inpUH138",True
"UH14",3,2,0,2,"intermittierender Betrieb","Heizung mit intermittierendem Betrieb","B2",,0,,,,,,,,4,"inpUH144",True
"EH7",3,1,2,2,"Heiznetz zur Übergabestation","das Heiznetz bis zur Übergabestation wird berücksichtigt (sonst ist ein zusätzliches Heiznetz vorhanden)","B1",,0,,,,,,,,1,"inpEH71",True
"EH7",5,1,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die KWK mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,2,"inpEH72",True
"EH7",5,2,0,2,"Aufstellort","Zone, in der die KWK aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpEH73",True
"EH24",2,0,0,2,"Berechnung","Berechnung der Mikro-KWK","I1","Verfahren",0,,,,,,,,1,"inpEH241",True
"EH24",3,1,2,2,"Heiznetz zur Übergabestation","das Heiznetz bis zur Übergabestation wird berücksichtigt (sonst ist ein zusätzliches Heiznetz vorhanden)","B1",,0,,,,,,,,2,"inpEH242",True
"EH24",5,1,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die KWK mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,3,"inpEH243",True
"EH24",5,2,0,2,"Aufstellort","Zone, in der die KWK aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,4,"inpEH244",True
"EH26",5,0,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Brennstoffzelle mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,1,"inpEH261",True
"EH26",5,1,0,2,"Aufstellort","Zone, in der die Brennstoffzelle aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,2,"inpEH262",True
"EH26",1,2,0,1,"Puffer [m³]","Pufferspeichervolumen der Brennstoffzelle","W13",,0,,,,,,,,3,"inpEH263",True
"EH26",1,2,1,1,"Kennwert 14","eigener Kennwert 14 der Brennstoffzelle","W14",,0,,,,,,,,4,"inpEH264",True
"EH26",1,2,2,1,"Kennwert 15","eigener Kennwert 15 der Brennstoffzelle; angegeben: modulierender Betrieb","W15",,0,,,,,,,,5,"inpEH265",True
"EH12",2,0,0,3,"Art der Feuerstätte","Art der hydraulisch eingebundenen Einzelfeuerstätte","I1","Art",0,,,,,,,,1,"inpEH121",True
"EH12",5,1,0,2,"Aufstellort","Zone, in der die Feuerstätte aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,2,"inpEH122",True
"EH13",2,0,0,3,"Art des Ofens","Art der Einzelheizung","I1","Art",0,,,,,,,,1,"inpEH131",True
"EH13",5,1,0,2,"Aufstellort","Zone, in der der Ofen aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,2,"inpEH132",True
"EH14",2,0,0,3,"Art der Hallenheizung","Art des Strahlers oder der Warmluftheizung","I1","Art",0,,,,,,,,1,"inpEH141",True
"EH14",2,1,0,2,"Kondensation","kondensierend oder nicht (nicht bei Hellstrahlern mit indirekter Abgasführung)","I2","Kondensation",0,,,,,,,,2,"inpEH142",True
"EH14",2,2,0,4,"Leistungsregelung","Regelung der Leistung","I3","Leistung",0,,,,,,,,3,"inpEH143",True
"EH14",5,3,0,2,"Aufstellort","Zone, in der die Hallenheizung aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,4,"inpEH144",True
"EH19",2,0,0,3,"Betriebsweise","Betriebsweise der Heizung","I1","Betrieb",0,,,,,,,,1,"inpEH191",True
"EH19",2,1,0,2,"Betrieb Trinkwarmwasser","Betriebsweise bei der Trinkwassererwärmung","I2","TWBetrieb",0,,,,,,,,2,"inpEH192",True
"EH19",2,1,2,2,"Wärmeübergabe","Art der Wärmeübergabe der Heizung","I3","Uebergabe",0,,,,,,,,3,"inpEH193",True
"EH19",2,2,0,2,"Regelung","Regelung der Wärmepumpe","I5","Regelung",0,,,,,,,,4,"inpEH194",True
"EH19",2,2,2,2,"Heizgrenztemperatur","Heizgrenztemperatur der Wärmepumpe","I6","Grenze",0,,,,,,,,5,"inpEH195",True
"EH19",5,3,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,6,"inpEH196",True
"EH19",3,3,2,2,"gleichzeitiger Betrieb","gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung","B1",,0,,,,,,,,7,"inpEH197",True
"EH19",5,4,0,2,"Zone der Quellluft","Zone, aus der die Wärmepumpe ihre Quellluft bezieht","I4",,0,"ID","Bezeichnung",2,,,,,8,"inpEH198",True
"EH20",2,0,0,3,"Betriebsweise","Betriebsweise der Heizung","I1","Betrieb",0,,,,,,,,1,"inpEH201",True
"EH20",2,1,0,2,"Betrieb Trinkwarmwasser","Betriebsweise bei der Trinkwassererwärmung","I2","TWBetrieb",0,,,,,,,,2,"inpEH202",True
"EH20",2,1,2,2,"Wärmeübergabe","Art der Wärmeübergabe der Heizung","I3","Uebergabe",0,,,,,,,,3,"inpEH203",True
"EH20",2,2,0,2,"Regelung","Regelung der Wärmepumpe","I5","Regelung",0,,,,,,,,4,"inpEH204",True
"EH20",2,2,2,2,"Heizgrenztemperatur","Heizgrenztemperatur der Wärmepumpe","I6","Grenze",0,,,,,,,,5,"inpEH205",True
"EH20",5,3,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,6,"inpEH206",True
"EH20",3,3,2,2,"gleichzeitiger Betrieb","gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung","B1",,0,,,,,,,,7,"inpEH207",True
"EH20",5,4,0,2,"Zone der Quellluft","Zone, aus der die Wärmepumpe ihre Quellluft bezieht","I4",,0,"ID","Bezeichnung",2,,,,,8,"inpEH208",True
"EH21",2,0,0,3,"Betriebsweise","Betriebsweise der Heizung","I1","Betrieb",0,,,,,,,,1,"inpEH211",True
"EH21",2,1,0,2,"Betrieb Trinkwarmwasser","Betriebsweise bei der Trinkwassererwärmung","I2","TWBetrieb",0,,,,,,,,2,"inpEH212",True
"EH21",2,1,2,2,"Wärmeübergabe","Art der Wärmeübergabe der Heizung","I3","Uebergabe",0,,,,,,,,3,"inpEH213",True
"EH21",2,2,0,2,"Regelung","Regelung der Wärmepumpe","I5","Regelung",0,,,,,,,,4,"inpEH214",True
"EH21",2,2,2,2,"Heizgrenztemperatur","Heizgrenztemperatur der Wärmepumpe","I6","Grenze",0,,,,,,,,5,"inpEH215",True
"EH21",5,3,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,6,"inpEH216",True
"EH21",3,3,2,2,"gleichzeitiger Betrieb","gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung","B1",,0,,,,,,,,7,"inpEH217",True
"EH21",5,4,0,2,"Zone der Quellluft","Zone, aus der die Wärmepumpe ihre Quellluft bezieht","I4",,0,"ID","Bezeichnung",2,,,,,8,"inpEH218",True
"EH22",2,0,0,3,"Betriebsweise","Betriebsweise der Heizung","I1","Betrieb",0,,,,,,,,1,"inpEH221",True
"EH22",2,2,0,2,"Regelung","Regelung der Wärmepumpe","I5","Regelung",0,,,,,,,,2,"inpEH222",True
"EH22",2,2,2,2,"Heizgrenztemperatur","Heizgrenztemperatur der Wärmepumpe","I6","Grenze",0,,,,,,,,3,"inpEH223",True
"EH22",3,3,2,2,"gleichzeitiger Betrieb","gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung","B1",,0,,,,,,,,4,"inpEH224",True
"EH22",4,1,0,1,"Geräteart","Kennzahl 0 bis 5 der Außenluft-Raumluft-Wärmepumpe; 1, 3 und 5 werden stetig geregelt gerechnet","I4",,0,,,,,,,,5,"inpEH225",True
"EH15",2,0,0,3,"Betriebsweise","Betriebsweise der Heizung","I1","Betrieb",0,,,,,,,,1,"inpEH151",True
"EH15",2,1,0,2,"Betrieb Trinkwarmwasser","Betriebsweise bei der Trinkwassererwärmung","I2","TWBetrieb",0,,,,,,,,2,"inpEH152",True
"EH15",2,2,0,2,"Regelung","Regelung der Wärmepumpe","I5","Regelung",0,,,,,,,,3,"inpEH153",True
"EH15",2,2,2,2,"Heizgrenztemperatur","Heizgrenztemperatur der Wärmepumpe","I6","Grenze",0,,,,,,,,4,"inpEH154",True
"EH15",5,3,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,5,"inpEH155",True
"EH15",3,3,2,2,"gleichzeitiger Betrieb","gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung","B1",,0,,,,,,,,6,"inpEH156",True
"EH16",2,0,0,3,"Betriebsweise","Betriebsweise der Heizung","I1","Betrieb",0,,,,,,,,1,"inpEH161",True
"EH16",2,1,0,2,"Betrieb Trinkwarmwasser","Betriebsweise bei der Trinkwassererwärmung","I2","TWBetrieb",0,,,,,,,,2,"inpEH162",True
"EH16",2,2,0,2,"Regelung","Regelung der Wärmepumpe","I5","Regelung",0,,,,,,,,3,"inpEH163",True
"EH16",2,2,2,2,"Heizgrenztemperatur","Heizgrenztemperatur der Wärmepumpe","I6","Grenze",0,,,,,,,,4,"inpEH164",True
"EH16",5,3,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,5,"inpEH165",True
"EH16",3,3,2,2,"gleichzeitiger Betrieb","gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung","B1",,0,,,,,,,,6,"inpEH166",True
"EH23",2,0,0,2,"Typ","Typ der Sorptions-Gaswärmepumpe","I1","Art",0,,,,,,,,1,"inpEH231",True
"EH23",5,1,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,2,"inpEH232",True
"EH25",2,0,0,2,"Wärmeübergabe","Art der Wärmeübergabe der Heizung","I3","Uebergabe",0,,,,,,,,1,"inpEH251",True
"EH25",3,1,2,2,"integrierte Nachheizung","integrierte elektrische Nachheizung (sonst ist ein zweiter Erzeuger einzutragen)","B1",,0,,,,,,,,2,"inpEH252",True
"EH25",5,1,0,2,"Erzeugungseinheit Trinkwarmwasser","Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe mitversorgt (leer: nur Heizung)","UID",,12,"ID","Bezeichnung",4,,,,,3,"inpEH253",True
"kK3",5,0,0,2,"1. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH1ID",,42,"ID","Bezeichnung",4,,,,,1,"inpkK31",True
"kK3",4,0,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH1D",,1,,,,,,,,2,"inpkK32",True
"kK3",5,1,0,2,"2. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH2ID",,42,"ID","Bezeichnung",4,,,,,3,"inpkK33",True
"kK3",4,1,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH2D",,1,,,,,,,,4,"inpkK34",True
"kK3",5,2,0,2,"3. Erzeugungseinheit","Erzeugungseinheit, die den Bedarf des Kreises deckt","EEH3ID",,42,"ID","Bezeichnung",4,,,,,5,"inpkK35",True
"kK3",4,2,2,1,"Anteil [%25]","Anteil des Bedarfs, den diese Erzeugungseinheit deckt","EEH3D",,1,,,,,,,,6,"inpkK36",True
"UK4",2,1,0,3,"Ventilator","Art der Ventilatoren der Übergabe","I2","Ventilator",0,,,,,,,,1,"inpUK41",True
"UK5",2,1,0,3,"Ventilator","Art der Inneneinheiten","I2","Ventilator",0,,,,,,,,1,"inpUK51",True
"UK6",4,1,0,1,"Ausführung","Kennzahl 0 oder 1 des Zu-/Abluftsystems","I1",,0,,,,,,,,1,"inpUK61",True
"UK6",4,1,1,1,"Ventilator","Kennzahl der Ventilatoren","I2",,0,,,,,,,,2,"inpUK62",True
"UK4",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,2,"inpUK42",True
"UK4",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,3,"inpUK43",True
"UK5",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,2,"inpUK52",True
"UK5",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,3,"inpUK53",True
"UK6",5,0,0,2,"Zone","Zone, an die die Übergabe erfolgt","Zone",,0,"ID","Bezeichnung",1,,,,,3,"inpUK63",True
"UK6",4,0,2,1,"Anteil [%25]","Anteil am Bedarf der Zone, den diese Übergabe deckt","UDeckung",,1,,,,,,,,4,"inpUK64",True
"EK5",2,0,0,2,"Pumpe","Art der Pumpe","I1","Pumpe",0,,,,,,,,1,"inpEK51",True
"EK5",2,1,0,2,"Regelung der Pumpe","Regelung der Pumpe","I2","Pumpenregelung",0,,,,,,,,2,"inpEK52",True
"EK6",2,0,0,2,"Pumpe","Art der Pumpe","I1","Pumpe",0,,,,,,,,1,"inpEK61",True
"EK6",2,1,0,2,"Regelung der Pumpe","Regelung der Pumpe","I2","Pumpenregelung",0,,,,,,,,2,"inpEK62",True
"EK6",2,1,2,2,"Bodenart","Bodenart des Erdsondenfelds","I3","Boden",0,,,,,,,,3,"inpEK63",True
"EK6",2,2,0,2,"Sondenart","Einfach- oder Doppel-U-Sonde","I4","Sonde",0,,,,,,,,4,"inpEK64",True
"EK7",2,0,0,3,"Geräteart","Art des Kälteerzeugers","I1","Geraet",0,,,,,,,,1,"inpEK71",True
"EK7",2,1,0,2,"Regelung","Regelung des Verdichters","I2","Regelung",0,,,,,,,,2,"inpEK72",True
"EK7",2,1,2,2,"Gebäudestandard","Gebäudetyp und Wärmeschutz","I3","Standard",0,,,,,,,,3,"inpEK73",True
"EK7",2,2,0,2,"Kälteübergabe","Art der Kälteübergabe","I4","Uebergabe",0,,,,,,,,4,"inpEK74",True
"EK7",3,3,0,2,"Teil einer Fernkälteversorgung","die Kälteerzeugung ist Teil einer Fernkälteversorgung (dann sind EER und PLV anzugeben)","B2",,0,,,,,,,,5,"inpEK75",True
"EK7",3,3,2,2,"Kennzeichen","weiteres Kennzeichen des Kälteerzeugers","B1",,0,,,,,,,,6,"inpEK76",True
"EK8",2,0,0,3,"Absorptionstyp","Arbeitsstoffpaar der Absorptionskältemaschine","I1","Geraet",0,,,,,,,,1,"inpEK81",True
"EK8",2,1,0,2,"Kühlwassertemperatur","Kühlwassertemperatur mit oder ohne Rückkühlung","I2","Kuehlwasser",0,,,,,,,,2,"inpEK82",True
"EK8",2,1,2,2,"Gebäudestandard","Gebäudetyp und Wärmeschutz","I3","Standard",0,,,,,,,,3,"inpEK83",True
"EK8",2,2,0,2,"Heizmedium","Vorlauftemperatur der Antriebswärme","I4","Heizmedium",0,,,,,,,,4,"inpEK84",True
"EK8",2,2,2,2,"Kälteübergabe","Art der Kälteübergabe","I5","Uebergabe",0,,,,,,,,5,"inpEK85",True
"EK8",3,3,0,2,"Kennzeichen","weiteres Kennzeichen des Kälteerzeugers","B1",,0,,,,,,,,6,"inpEK86",True
"EK9",2,0,0,3,"Art der passiven Kühlung","Art der passiven Kühlung (Nachtlüftung: Anlagenluftwechsel 0,8 von 22:00 bis 6:00 Uhr)","I1","Geraet",0,,,,,,,,1,"inpEK91",True
"EK9",2,1,0,2,"Gebäudestandard","Gebäudetyp und Wärmeschutz","I3","Standard",0,,,,,,,,2,"inpEK92",True
"EK9",3,1,2,2,"Kennzeichen","weiteres Kennzeichen des Kälteerzeugers","B1",,0,,,,,,,,3,"inpEK93",True
"ETW5",2,0,0,3,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpETW51",True
"ETW5",3,1,2,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,2,"inpETW52",True
"ETW5",5,2,0,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpETW53",True
"ETW6",2,0,0,3,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpETW61",True
"ETW6",3,1,2,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,2,"inpETW62",True
"ETW6",5,2,0,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpETW63",True
"ETW7",2,0,0,3,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpETW71",True
"ETW7",2,1,0,2,"Brenner","Art des Brenners","I3","Brenner",0,,,,,,,,2,"inpETW72",True
"ETW7",3,1,2,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,3,"inpETW73",True
"ETW7",5,2,0,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,4,"inpETW74",True
"ETW10",2,0,0,3,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpETW101",True
"ETW10",3,1,2,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,2,"inpETW102",True
"ETW10",5,2,0,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpETW103",True
"ETW11",2,0,0,3,"Kesselart","Ausführung des Kessels","I1","Variante",0,,,,,,,,1,"inpETW111",True
"ETW11",3,1,2,2,"elektrische Kesselsteuerung","Kessel mit elektrischer Kesselsteuerung","B2",,0,,,,,,,,2,"inpETW112",True
"ETW11",5,2,0,2,"Aufstellort","Zone, in der der Kessel aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpETW113",True
"ETW8",3,0,0,2,"Heiznetz zur Übergabestation","das Heiznetz bis zur Übergabestation wird berücksichtigt (sonst ist ein zusätzliches Heiznetz vorhanden)","B1",,0,,,,,,,,1,"inpETW81",True
"ETW8",5,1,0,2,"Aufstellort","Zone, in der die KWK aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,2,"inpETW82",True
"ETW9",5,0,0,2,"Fernwärme der Heizung","Fernwärmeversorgung der Heizung, deren Hausstation das Trinkwarmwasser bereitet","UID",,9999995,"ID","Bezeichnung",4,,,,,1,"inpETW91",True
"ETW9",5,1,0,2,"Aufstellort","Zone, in der die Hausstation aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,2,"inpETW92",True
"ETW12",2,0,0,2,"Regelung","Regelung der Wärmepumpe","I3","Regelung",0,,,,,,,,1,"inpETW121",True
"ETW12",2,1,0,2,"Nachheizung","Nachheizung der Trinkwarmwasser-Wärmepumpe","I2","TWBetrieb",0,,,,,,,,2,"inpETW122",True
"ETW12",5,2,0,2,"Aufstellort","Zone, in der die Wärmepumpe aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpETW123",True
"ETW13",2,0,0,2,"Regelung","Regelung der Wärmepumpe","I3","Regelung",0,,,,,,,,1,"inpETW131",True
"ETW13",2,1,0,2,"Nachheizung","Nachheizung der Trinkwarmwasser-Wärmepumpe","I2","TWBetrieb",0,,,,,,,,2,"inpETW132",True
"ETW13",5,2,0,2,"Aufstellort","Zone, in der die Wärmepumpe aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpETW133",True
"ETW14",2,0,0,2,"Regelung","Regelung der Wärmepumpe","I3","Regelung",0,,,,,,,,1,"inpETW141",True
"ETW14",2,1,0,2,"Nachheizung","Nachheizung der Trinkwarmwasser-Wärmepumpe","I2","TWBetrieb",0,,,,,,,,2,"inpETW142",True
"ETW14",5,2,0,2,"Aufstellort","Zone, in der die Wärmepumpe aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpETW143",True
"ETW15",2,0,0,2,"Regelung","Regelung der Wärmepumpe","I3","Regelung",0,,,,,,,,1,"inpETW151",True
"ETW15",2,1,0,2,"Nachheizung","Nachheizung der Trinkwarmwasser-Wärmepumpe","I2","TWBetrieb",0,,,,,,,,2,"inpETW152",True
"ETW15",5,2,0,2,"Aufstellort","Zone, in der die Wärmepumpe aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpETW153",True
"ETW16",2,0,0,2,"Regelung","Regelung der Wärmepumpe","I3","Regelung",0,,,,,,,,1,"inpETW161",True
"ETW16",2,1,0,2,"Nachheizung","Nachheizung der Trinkwarmwasser-Wärmepumpe","I2","TWBetrieb",0,,,,,,,,2,"inpETW162",True
"ETW16",5,2,0,2,"Aufstellort","Zone, in der die Wärmepumpe aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpETW163",True
"ETW22",2,0,0,2,"Regelung","Regelung der Wärmepumpe","I3","Regelung",0,,,,,,,,1,"inpETW221",True
"ETW22",2,1,0,2,"Nachheizung","Nachheizung der Trinkwarmwasser-Wärmepumpe","I2","TWBetrieb",0,,,,,,,,2,"inpETW222",True
"ETW22",5,2,0,2,"Aufstellort","Zone, in der die Wärmepumpe aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,3,"inpETW223",True
"ETW17",3,0,0,2,"integrierte Nachheizung","integrierte elektrische Nachheizung (sonst ist ein zweiter Erzeuger einzutragen)","B1",,0,,,,,,,,1,"inpETW171",True
"ETW17",5,1,0,2,"Aufstellort","Zone, in der die Wärmepumpe aufgestellt ist","Zone",,0,"ID","Bezeichnung",2,,,,,2,"inpETW172",True
"ETW18",5,0,0,2,"Heizkreis","Heizkreis, der die Frischwasserstation versorgt","EEH1ID",,31,"ID","Bezeichnung",4,,,,,1,"inpETW181",True
"ETW18",2,1,0,4,"Anschluss","Anschluss der Station an den Heizkreis","I1","Anschluss",0,,,,,,,,2,"inpETW182",True
"ETW18",3,2,0,2,"integrierte Nachheizung","integrierte elektrische Nachheizung","B1",,0,,,,,,,,3,"inpETW183",True
"ETW20",5,0,0,2,"KWK der Heizung","Heizungs-KWK, die das Trinkwarmwasser mitbereitet","UID",,9999997,"ID","Bezeichnung",4,,,,,1,"inpETW201",True
"ETW21",5,0,0,2,"Brennstoffzelle der Heizung","Heizungs-Brennstoffzelle, die das Trinkwarmwasser mitbereitet","UID",,9999996,"ID","Bezeichnung",4,,,,,1,"inpETW211",True
