"Typ","Name","OutputFlag","Inhalt","SValid","VValid","GNum","Pagenum","Pagecount","Headline","Linecont","Newbefore","Newafter","Height","4108Valid","18599Valid","WG18599Valid","Typ1","Typ2","Typ3","Typ4","Typ5","Modus1","Modus3","Modus4","Modus5","Modus6"
3,"Inhaltsverzeichnis",8,"Inhaltsverzeichnis",True,False,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Projektbeschreibung",6,"Projektbeschreibung",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Variantenbeschreibung",7,"Variantenbeschreibung",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Berichtbeschreibung",52,"Berichtbeschreibung",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Bauteilberechnung",3,"Bauphysikalische Berechnungen der Bauteilaufbauten",True,True,-10,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Übersicht opake Bauteile",4,"Übersicht der opaken Bauteile",True,True,-1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Übersicht transparente Bauteile",5,"Übersicht der transparenten Bauteile",True,True,-2,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Zonenberechnung",10,"Berechnungen der einzelnen Zonen",True,True,-3,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Übersicht Anlagentechnik",11,"Übersicht der Anlagentechnik",True,True,-4,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Ökonomische Grundlagen",12,"Übersicht der ökonomischen Grundlagen",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Übersicht Zonen",13,"Übersicht der Grundlagen der Zonen",True,True,-3,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Übersicht Bauteilaufbauten",14,"Übersicht über die Bauteilaufbauten",True,True,-10,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Anlagenberechnung",15,"Berechnung der Anlage",True,True,-4,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"GEG-Nachweis",17,"Nachweis für Wohngebäude",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Klimadaten",18,"Mittelwerte der Strahlungsintensitäten und Außenlufttemperaturen",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Projektdaten",20,"Übersicht der Berechnungsparameter des Projektes",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Fensterberechnung",22,"Bauphysikalische Berechnungen der Fenster",True,True,-2,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Investitionen",23,"Übersicht der Investitionen",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Sommerlicher Wärmeschutz",24,"Nachweis des sommerlichen Wärmeschutzes",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Kurzergebnisse",26,"Kurzergebnisse",True,False,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Kurzbeschreibung der Maßnahme",27,"Kurzbeschreibung der Massnahme",False,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Wärmebrücken",34,"Übersicht der Wärmebrücken",True,True,-6,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Nutzenergiebedarf",35,"Berechnung des Nutzenergiebedarfes des Gebäudes",True,True,-3,False,False,False,True,False,False,7000,False,True,False,True,True,True,True,True,True,True,True,False,True
3,"Übersicht Beleuchtungsbereiche",36,"Übersicht der Beleuchtungsbereiche",True,True,-3,False,False,False,True,False,False,7000,False,True,False,True,True,True,True,True,True,True,True,False,True
3,"Übersicht Räume",37,"Übersicht der Räume/Raumgruppen",True,True,-3,False,False,False,True,False,False,7000,False,True,False,True,True,True,True,True,True,True,True,False,True
3,"Beleuchtungsberechnung",38,"Berechnungen der Beleuchtungsbereiche",True,True,-3,False,False,False,True,False,False,7000,False,True,False,True,True,True,True,True,True,True,True,False,True
3,"Referenzgebäude",41,"Berechnung des Referenzgebäudes",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Sondernachweise",42,"Sondernachweise",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"PV-Strom",43,"Strom aus erneuerbaren Energien",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Anlagenschema Heizung",44,"Anlagenschema Heizung",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Anlagenschema Trinkwarmwasser",45,"Anlagenschema Trinkwarmwasser",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Anlagenschema Lüftung",46,"Anlagenschema Lüftung",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Anlagenschema Kühlung",47,"Anlagenschema Kühlung",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Effizienzskala Primärenergie",48,"Effizienzskala Primärenergie",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Effizienzskala Endenergie",53,"Effizienzskala Endenergie",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Effizienzskala End- und Primärenergie",54,"Effizienzskala End- und Primärenergie",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Bauteilnachweis",49,"Bauteilnachweis",True,True,-10,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Gebäudeheizlast",56,"Berechnung der Gebäudeheizlast",True,True,-3,False,False,False,True,False,False,7000,True,False,True,True,True,True,True,True,True,True,True,False,True
3,"Baustoffliste",57,"Liste der verwendeten Baustoffe",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Lüftungskonzept",58,"Lüftungskonzept DIN 1946-6",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Ökobilanz",67,"Ökobilanz",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Ökobilanz Summen",68,"Ökobilanz Summen",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Ökobilanz Anforderungen",69,"Ökobilanz Anforderungen",True,True,1,False,False,False,True,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,False,True
3,"Bild 01",28,"Bild 1",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Bild 02",29,"Bild 2",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Bild 03",30,"Bild 3",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Bild 04",31,"Bild 4",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Bild 05",50,"Bild 5",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Bild 06",51,"Bild 6",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Bild 07",59,"Bild 7",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Bild 08",60,"Bild 8",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Bild 09",61,"Bild 9",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
3,"Bild 10",62,"Bild 10",True,True,1,False,False,False,False,False,False,7000,True,True,True,True,True,True,True,True,True,True,True,True,True
