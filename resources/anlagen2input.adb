"DataPage","Typ","Row","Col","Size","Label","Hint","Field","IniSection","Tag","KeyField","ListField","ListSource","Left","Top","Width","Height","TabStop","Name","bForDB"
"kH1",2,0,0,2,"Art der Verteilung","Ein- oder Zweirohrheizung","I1","Rohr",0,,,,,,,,1,"inpkH11",True
"kH1",2,0,2,2,"Netztyp","Netztyp der Verteilung","I2","Netz",0,,,,,,,,2,"inpkH12",True
"kH1",2,1,0,2,"Gebäudegruppe (Nichtwohngebäude)","Gebäudegruppe der Verteilung","I3","Gruppe",0,,,,,,,,3,"inpkH13",True
"kH1",2,1,2,2,"hydraulischer Abgleich","Art des hydraulischen Abgleichs","I5","Abgleich",0,,,,,,,,4,"inpkH14",True
"kH1",2,2,0,2,"Vorlauftemperaturadaption","Anpassung der Vorlauftemperatur","I4","Adaption",0,,,,,,,,5,"inpkH15",True
"kH1",3,2,2,2,"Rücklauftemperaturbegrenzung","Rücklauftemperaturbegrenzung vorhanden","B1",,0,,,,,,,,6,"inpkH16",True
"kH1",3,3,2,2,"Überströmventil","Überströmventil oder vergleichbare Einrichtung","B2",,0,,,,,,,,7,"inpkH17",True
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
