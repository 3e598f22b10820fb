"Name","Text","W1text","W1Def","W1Einh","W1Min","W1Max","Prec1","Calc1","Pos1","Hint1","Label1","W2text","W2Def","W2Einh","W2Min","W2Max","Prec2","Calc2","Pos2","Hint2","Label2","W3text","W3Def","W3Einh","W3Min","W3Max","Prec3","Calc3","Pos3","Hint3","Label3","W4text","W4Def","W4Einh","W4Min","W4Max","Prec4","Calc4","Pos4","Hint4","Label4","W5text","W5Def","W5Einh","W5Min","W5Max","Prec5","Calc5","Pos5","Hint5","Label5","W6text","W6Def","W6Einh","W6Min","W6Max","Prec6","Calc6","Pos6","Hint6","Label6","W7text","W7Def","W7Einh","W7Min","W7Max","Prec7","Calc7","Pos7","Hint7","Label7","W8text","W8Def","W8Einh","W8Min","W8Max","Prec8","Calc8","Pos8","Hint8","Label8","W9text","W9Def","W9Einh","W9Min","W9Max","Prec9","Calc9","Pos9","Hint9","Label9","Beschreibung","UseE","UseO","UseHKTemp","Detail","SubTyp","Typ","Funktion","DataPage","OrderNr","Bestand","GlobalHint","W10Text","W10Def","W10Einh","W10Min","W10Max","Prec10","Calc10","Pos10","Hint10","Label10","W11Text","W11Def","W11Einh","W11Min","W11Max","Prec11","Calc11","Pos11","Hint11","Label11","W12Text","W12Def","W12Einh","W12Min","W12Max","Prec12","Calc12","Pos12","Hint12","Label12","bForWG","bForNWG","I1","I2","I3","I4","I5","I6","B1","B2","B3","B4","B5","B6","ETR","ComboData","I7","I8","B7","bForDB","bDB1","bDB2","bDB3","bDB4","bDB5","bDB6","bDB7","bDB8","bDB9","bDB10","bDB11","bDB12"
"gH1","Erzeugungseinheit Heizung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Erzeugungseinheit Heizung","False","False",,,1,3,2,"gH1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"kH1","Heizkreis für Raumheizung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Heizkreis für Raumheizung","False","False",,,1,3,1,"kH1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,"[Rohr]
Einrohrheizung=0
Zweirohrheizung=1

[Netz]
Netztyp I: Etagenring=0
Netztyp IIa: Etagenverteiler Heizkörper=1
Netztyp III: Steigstrang=2
Netztyp IV: Strahlungsheizung/Luftheizung=3
Netztyp IIb: Etagenverteiler Fußbodenheizung=4

[Gruppe]
Gruppe 1: Wohnen, Büro, Praxen, Hotels=0
Gruppe 2: Schulen, Hallen, Labor, Museum=1
Gruppe 3: Verkauf, Küchen, Restaurants=2
Gruppe 4: Schwimmhalle, Turnhalle, Umkleiden=3
Gruppe 5: Produktion, Werkhallen, Werkstätten=4

[Abgleich]
kein hydraulischer Abgleich=0
statischer Abgleich oder mehr als 8 Heizflächen je Regler=1
Abgleich mit max. 8 Heizflächen je Regler=2

[Adaption]
keine Vorlauftemperaturadaption=0
unbegrenzte Vorlauftemperaturadaption=1
begrenzte Vorlauftemperaturadaption=2
",,,,"True",,,,,,,,,,,,
"kH2","Heizkreis für RLT-Heizregister",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Heizkreis für RLT-Heizregister","False","False",,,2,3,1,"kH2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"kH3","Heizkreis für Absorptionskältemaschine",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Heizkreis für Absorptionskältemaschine","False","False",,,3,3,1,"kH3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"EH1","Standard-Kessel",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Standard-Kessel","True","False",,,1,3,6,"EH1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"1110000000001010011100","[Variante]
Gas-Spezial-Kessel=0
Gebläsekessel=1
Gebläsekessel (mit Brennertausch)=2

[Pumpe]
keine integrierte Pumpensteuerung=0
integrierte Pumpensteuerung, Außentemperaturgesteuert=1
integrierte Pumpensteuerung, Innentemperaturgesteuert=2
",,,,"True",,,,,,,,,,,,
"EH2","Niedertemperaturkessel",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Niedertemperaturkessel","True","False",,,2,3,6,"EH2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"1110000000001010011100","[Variante]
Gas-Spezial-Kessel=0
Gebläsekessel=1
Gebläsekessel (mit Brennertausch)=2

[Pumpe]
keine integrierte Pumpensteuerung=0
integrierte Pumpensteuerung, Außentemperaturgesteuert=1
integrierte Pumpensteuerung, Innentemperaturgesteuert=2
",,,,"True",,,,,,,,,,,,
"EH3","Brennwertkessel",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Brennwertkessel","True","False",,,3,3,6,"EH3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"1110000000001010011100","[Variante]
Brennwertkessel=0
Brennwertkessel verbessert=1

[Brenner]
Gebläsebrenner=0
atmosphärischer Brenner=1

[Pumpe]
keine integrierte Pumpensteuerung=0
integrierte Pumpensteuerung, Außentemperaturgesteuert=1
integrierte Pumpensteuerung, Innentemperaturgesteuert=2
",,,,"True",,,,,,,,,,,,
"EH4","Biomassekessel",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Biomassekessel","True","False",,,4,3,6,"EH4",4,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0000000000110001000000","[Variante]
Pelletkessel=0
Pelletkessel mit Gebläsefeuerung=1
Hackschnitzel-Kessel=2
Hackschnitzel-Kessel mit Gebläsefeuerung=3
Brennwert-Pelletkessel=4

[Pumpe]
keine integrierte Pumpensteuerung=0
integrierte Pumpensteuerung, Außentemperaturgesteuert=1
integrierte Pumpensteuerung, Innentemperaturgesteuert=2
",,,,"True",,,,,,,,,,,,
"EH17","Kombikessel Niedertemperatur",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Kombikessel Niedertemperatur","True","False",,,17,3,6,"EH17",5,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0110000000001000010100","[Variante]
Umlaufwasserheizer/Kombikessel 11, 18 und 24 kW=0
Trinkwassererwärmung Durchlaufprinzip mit Wärmeaustauscher=1
Trinkwassererwärmung Durchlaufprinzip mit Kleinspeicher=2

[Pumpe]
keine integrierte Pumpensteuerung=0
integrierte Pumpensteuerung, Außentemperaturgesteuert=1
integrierte Pumpensteuerung, Innentemperaturgesteuert=2
",,,,"True",,,,,,,,,,,,
"EH18","Kombikessel Brennwert",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Kombikessel Brennwert","True","False",,,18,3,6,"EH18",6,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0110000000001000010100","[Variante]
Umlaufwasserheizer/Kombikessel 11, 18 und 24 kW=0
Trinkwassererwärmung Durchlaufprinzip mit Wärmeaustauscher=1
Trinkwassererwärmung Durchlaufprinzip mit Kleinspeicher=2

[Pumpe]
keine integrierte Pumpensteuerung=0
integrierte Pumpensteuerung, Außentemperaturgesteuert=1
integrierte Pumpensteuerung, Innentemperaturgesteuert=2
",,,,"True",,,,,,,,,,,,
"EH27","Feststoffkessel",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Feststoffkessel","True","False",,,27,3,6,"EH27",7,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0001100000110001000000","[Variante]
Gas-Spezial-Kessel=0
Gebläsekessel=1
Gebläsekessel (mit Brennertausch)=2

[Pumpe]
keine integrierte Pumpensteuerung=0
integrierte Pumpensteuerung, Außentemperaturgesteuert=1
integrierte Pumpensteuerung, Innentemperaturgesteuert=2
",,,,"True",,,,,,,,,,,,
"EH5","Solaranlage mit Heizungsunterstützung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Solaranlage mit Heizungsunterstützung","False","False",,,5,3,6,"EH5",8,,"Die Erträge können aus einer Solarsimulation übernommen werden.",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"EH6","elektrische Direktheizung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"elektrische Direktheizung","True","False",,,6,3,6,"EH6",9,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0000000001000000100000",,,,,"True",,,,,,,,,,,,
"EH8","Luft-Wasser-Wärmepumpe",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Luft-Wasser-Wärmepumpe","True","False",,,8,3,6,"EH8",10,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0000000001000000100000",,,,,"True",,,,,,,,,,,,
"EH9","Sole-Wasser-Wärmepumpe",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Sole-Wasser-Wärmepumpe","True","False",,,9,3,6,"EH9",11,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0000000001000000100000",,,,,"True",,,,,,,,,,,,
"EH10","Wasser-Wasser-Wärmepumpe",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Wasser-Wasser-Wärmepumpe","True","False",,,10,3,6,"EH10",12,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0000000001000000100000",,,,,"True",,,,,,,,,,,,
"EH11","Fernwärmeversorgung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Fernwärmeversorgung","True","False",,,11,3,6,"EH11",13,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0000011110000000000011",,,,,"True",,,,,,,,,,,,
"SH1","Pufferspeicher",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Pufferspeicher","False","False",,,1,3,5,"SH1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"UH1","freie Heizflächen (Heizkörper, Konvektoren)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"freie Heizflächen (Heizkörper, Konvektoren)","False","False",,,1,3,3,"UH1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"UH2","integrierte Heizflächen (Boden-, Wand-, Deckenheizung)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"integrierte Heizflächen (Boden-, Wand-, Deckenheizung)","False","False",,,2,3,3,"UH2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"UH3","elektrisches Heizsystem",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"elektrisches Heizsystem","False","False",,,3,3,3,"UH3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"UH8","Übergabe an RLT-Heizregister",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Übergabe an RLT-Heizregister","False","False",,,8,3,3,"UH8",8,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"UH9","Übergabe an Absorptionskältemaschine",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Übergabe an Absorptionskältemaschine","False","False",,,9,3,3,"UH9",9,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VH1","Verteilung V (horizontal, unbeheizter Bereich)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Verteilung V (horizontal, unbeheizter Bereich)","False","True",,,1,3,4,"VH1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VH2","Verteilung S (Strangleitungen)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Verteilung S (Strangleitungen)","False","True",,,2,3,4,"VH2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VH3","Verteilung A (Anbindeleitungen)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Verteilung A (Anbindeleitungen)","False","True",,,3,3,4,"VH3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VH4","Heizkreispumpe",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Heizkreispumpe","False","False",,,4,3,4,"VH4",4,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"gTW1","Erzeugungseinheit Trinkwarmwasser",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Erzeugungseinheit Trinkwarmwasser","False","False",,,1,1,2,"gTW1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"kTW1","Trinkwarmwasser gebäudezentral",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Trinkwarmwasser gebäudezentral","False","False",,,1,1,1,"kTW1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,"[Zirk]
mit Zirkulationsleitungen=0
ohne Zirkulationsleitungen=1
mit Begleitheizung=2

[Netz]
Netztyp I (Steigstrangtyp)=0
Netztyp II (Etagentyp)=1

[Gruppe]
Gruppe 1=0
Gruppe 2=1
Gruppe 3=2
Gruppe 4=3
",,,,"True",,,,,,,,,,,,
"kTW2","Trinkwarmwasser dezentral (wohnungs- oder raumzentral)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Trinkwarmwasser dezentral (wohnungs- oder raumzentral)","False","False",,,2,1,1,"kTW2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,"[Gruppe]
Gruppe 5=4
Gruppe 6=5
Gruppe 7=6
Gruppe 8=7
",,,,"True",,,,,,,,,,,,
"UTW1","Übergabe Trinkwarmwasser",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Übergabe Trinkwarmwasser","False","False",,,1,1,3,"UTW1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VTW1","Verteilung V (horizontal)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Verteilung V (horizontal)","False","True",,,1,1,4,"VTW1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,"[Daemmung]
Dämmstandard 0=0
Dämmstandard 1=1
Dämmstandard 2=2
Dämmstandard 3=3
Dämmstandard 4=4
Dämmstandard 5=5
Dämmstandard 6=6
",,,,"True",,,,,,,,,,,,
"VTW2","Verteilung S (Strangleitungen)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Verteilung S (Strangleitungen)","False","True",,,2,1,4,"VTW2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,"[Daemmung]
Dämmstandard 0=0
Dämmstandard 1=1
Dämmstandard 2=2
Dämmstandard 3=3
Dämmstandard 4=4
Dämmstandard 5=5
Dämmstandard 6=6
",,,,"True",,,,,,,,,,,,
"VTW3","Verteilung SL (Stichleitungen)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Verteilung SL (Stichleitungen)","False","True",,,3,1,4,"VTW3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,"[Daemmung]
Dämmstandard 0=0
Dämmstandard 1=1
Dämmstandard 2=2
Dämmstandard 3=3
Dämmstandard 4=4
Dämmstandard 5=5
Dämmstandard 6=6
",,,,"True",,,,,,,,,,,,
"VTW4","Zirkulationspumpe",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Zirkulationspumpe","False","False",,,4,1,4,"VTW4",4,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,"[Dim]
überdimensioniert=0
optimiert=1

[Regel]
ungeregelt=0
geregelt=1
",,,,"True",,,,,,,,,,,,
"STW1","indirekt beheizter Speicher",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"indirekt beheizter Speicher","False","False",,,1,1,5,"STW1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"STW2","bivalenter Solarspeicher",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"bivalenter Solarspeicher","False","False",,,2,1,5,"STW2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"STW3","elektrisch beheizter Speicher",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"elektrisch beheizter Speicher","False","False",,,3,1,5,"STW3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"STW4","direkt gasbeheizter Speicher",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"direkt gasbeheizter Speicher","False","False",,,4,1,5,"STW4",4,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"ETW1","Trinkwassererwärmung über den Heizungserzeuger",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Trinkwassererwärmung über den Heizungserzeuger","False","False",,,1,1,6,"ETW1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"ETW2","elektrische Trinkwassererwärmung (Speicher, Durchlauferhitzer)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"elektrische Trinkwassererwärmung (Speicher, Durchlauferhitzer)","True","False",,,2,1,6,"ETW2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0000000001000000100000",,,,,"True",,,,,,,,,,,,
"ETW3","direkt gasbeheizter Speicher",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"direkt gasbeheizter Speicher","True","False",,,3,1,6,"ETW3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"0110000000001000010100",,,,,"True",,,,,,,,,,,,
"ETW4","thermische Solaranlage",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"thermische Solaranlage","False","False",,,4,1,6,"ETW4",4,,"Die Erträge können aus einer Solarsimulation übernommen werden.",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,"[Koll]
Flachkollektor=0
Vakuumröhrenkollektor=1
",,,,"True",,,,,,,,,,,,
"ETW19","Trinkwassererwärmung über die Heizungs-Wärmepumpe",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Trinkwassererwärmung über die Heizungs-Wärmepumpe","False","False",,,19,1,6,"ETW19",5,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"gL1","RLT-Gerät (Wohnungslüftung)",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"RLT-Gerät (Wohnungslüftung)","False","False",,,1,2,2,"gL1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"gL2","RLT-Anlage",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"RLT-Anlage","False","False",,,2,2,2,"gL2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"gL3","Abluftanlage",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Abluftanlage","False","False",,,3,2,2,"gL3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"gL4","Lüftungsgerät dezentral",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Lüftungsgerät dezentral","False","False",,,4,2,2,"gL4",4,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"EL1","Wärmerückgewinnung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Wärmerückgewinnung","False","False",,,1,2,6,"EL1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"EL2","Dampfbefeuchtung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Dampfbefeuchtung","True","False",,,2,2,6,"EL2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,"1110010101001010000000",,,,,"True",,,,,,,,,,,,
"EL3","Wasserbefeuchtung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Wasserbefeuchtung","False","False",,,3,2,6,"EL3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"kL1","Luftkreis",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Luftkreis","False","False",,,1,2,1,"kL1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"UL1","Übergabe Luft",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Übergabe Luft","False","False",,,1,2,3,"UL1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"UL2","Übergabe Wohnungslüftung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Übergabe Wohnungslüftung","False","False",,,2,2,3,"UL2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"gK1","Erzeugungseinheit Kälte",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Erzeugungseinheit Kälte","False","False",,,1,4,2,"gK1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"EK1","Kompressionskältemaschine wassergekühlt",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Kompressionskältemaschine wassergekühlt","True","False",,,1,4,6,"EK1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,"0000000001000000100000",,,,,"True",,,,,,,,,,,,
"EK3","Kompressionskältemaschine luftgekühlt",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Kompressionskältemaschine luftgekühlt","True","False",,,3,4,6,"EK3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,"0000000001000000100000",,,,,"True",,,,,,,,,,,,
"EK4","Raumklimagerät / Absorptionskältemaschine",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Raumklimagerät / Absorptionskältemaschine","True","False",,,4,4,6,"EK4",4,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,"0000011111000000100011",,,,,"True",,,,,,,,,,,,
"kK1","Kaltwasserkreis für RLT-Kühlregister",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Kaltwasserkreis für RLT-Kühlregister","False","False",,,1,4,1,"kK1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"kK2","Kaltwasserkreis für Klimageräte",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Kaltwasserkreis für Klimageräte","False","False",,,2,4,1,"kK2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"UK1","Übergabe Kühlregister",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Übergabe Kühlregister","False","False",,,1,4,3,"UK1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"UK2","direkte Kälteübergabe",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"direkte Kälteübergabe","False","False",,,2,4,3,"UK2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"UK3","indirekte Kälteübergabe",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"indirekte Kälteübergabe","False","False",,,3,4,3,"UK3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VK1","Kaltwasserverteilung Kühlregister",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Kaltwasserverteilung Kühlregister","False","True",,,1,4,4,"VK1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VK2","Kaltwasserverteilung Klimageräte",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Kaltwasserverteilung Klimageräte","False","True",,,2,4,4,"VK2",2,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VK3","Kaltwasserpumpe Kühlregister",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Kaltwasserpumpe Kühlregister","False","False",,,3,4,4,"VK3",3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VK4","Kaltwasserpumpe Klimageräte",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Kaltwasserpumpe Klimageräte","False","False",,,4,4,4,"VK4",4,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VK5","Pumpe Erzeugung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Pumpe Erzeugung","False","False",,,5,4,4,"VK5",5,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"VK6","Pumpe Rückkühlung",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Pumpe Rückkühlung","False","False",,,6,4,4,"VK6",6,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"False","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"gREG1","Erzeugungseinheit regenerativer Strom",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Erzeugungseinheit regenerativer Strom","False","False",,,1,5,2,"gREG1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
"EREG1","Photovoltaik",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Photovoltaik","False","False",,,1,5,6,"EREG1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,"[Ori]
N=1
NO=2
O=3
SO=4
S=5
SW=6
W=7
NW=8
hori.=9
",,,,"True",,,,,,,,,,,,
"SREG1","Stromspeicher",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"Stromspeicher","False","False",,,1,5,5,"SREG1",1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"True","True",,,,,,,,,,,,,,,,,,"True",,,,,,,,,,,,
