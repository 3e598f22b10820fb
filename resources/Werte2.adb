"Bezeichnung","Wert","Vari","ETR","Monate","Verbrauch","AlleBT","AlleF","ChangeBT","ChangeF","Einheit","Precision","Head1","Head2","Head3","Zonen","LCAMaterials"
"Endenergie (mit Faktor F)",1001,True,True,True,False,False,False,False,False,"kWh/a",0,"Endenergie","","",False,False
"Menge (mit Faktor F)",1002,False,True,False,False,False,False,False,False,"",0,"Menge","","",False,False
"Einsparung Endenergie (mit Faktor F)",1003,True,True,False,False,False,False,False,False,"kWh/a",0,"Einsparung","Endenergie","",False,False
"Einsparung Menge (mit Faktor F)",1004,False,True,False,False,False,False,False,False,"",0,"Einsparung","Menge","",False,False
"Endenergie",1005,True,True,True,False,False,False,False,False,"kWh/a",0,"Endenergie","","",False,False
"Menge",1006,False,True,False,False,False,False,False,False,"",0,"Menge","","",False,False
"Einsparung Endenergie",1007,True,True,False,False,False,False,False,False,"kWh/a",0,"Einsparung","Endenergie","",False,False
"Einsparung Menge",1008,False,True,False,False,False,False,False,False,"",0,"Einsparung","Menge","",False,False
"Endenergie gesamt",1009,True,False,True,False,False,False,False,False,"kWh/a",0,"Endenergie","gesamt","",True,False
"Primärenergie",1010,True,True,True,False,False,False,False,False,"kWh/a",0,"Primär-","energie","",True,False
"Nutzenergie Heizung",1011,True,False,True,False,False,False,False,False,"kWh/a",0,"Nutzenergie","Heizung","",True,False
"Nutzenergie Warmwasser",1012,True,False,True,False,False,False,False,False,"kWh/a",0,"Nutzenergie","Warmwasser","",True,False
"Nutzenergie Kühlung und Befeuchtung",1013,True,False,True,False,False,False,False,False,"kWh/a",0,"Nutzenergie","Kühlung","",True,False
"Nutzenergie Beleuchtung",1014,True,False,True,False,False,False,False,False,"kWh/a",0,"Nutzenergie","Beleuchtung","",True,False
"Nutzenergie Lüftung",1015,True,False,True,False,False,False,False,False,"kWh/a",0,"Nutzenergie","Lüftung","",True,False
"Nutzenergie gesamt",1016,True,False,True,False,False,False,False,False,"kWh/a",0,"Nutzenergie","gesamt","",True,False
"Endenergie Heizung",1017,True,False,True,False,False,False,False,False,"kWh/a",0,"Endenergie","Heizung","",True,False
"Endenergie Warmwasser",1018,True,False,True,False,False,False,False,False,"kWh/a",0,"Endenergie","Warmwasser","",True,False
"Endenergie Kühlung und Befeuchtung",1019,True,False,True,False,False,False,False,False,"kWh/a",0,"Endenergie","Kühlung","",True,False
"Endenergie Beleuchtung",1020,True,False,True,False,False,False,False,False,"kWh/a",0,"Endenergie","Beleuchtung","",True,False
"Endenergie Lüftung",1021,True,False,True,False,False,False,False,False,"kWh/a",0,"Endenergie","Lüftung","",True,False
"Primärenergie Heizung",1022,True,False,True,False,False,False,False,False,"kWh/a",0,"Primärenergie","Heizung","",True,False
"Primärenergie Warmwasser",1023,True,False,True,False,False,False,False,False,"kWh/a",0,"Primärenergie","Warmwasser","",True,False
"Primärenergie Kühlung und Befeuchtung",1024,True,False,True,False,False,False,False,False,"kWh/a",0,"Primärenergie","Kühlung","",True,False
"Primärenergie Beleuchtung",1025,True,False,True,False,False,False,False,False,"kWh/a",0,"Primärenergie","Beleuchtung","",True,False
"Primärenergie Lüftung",1026,True,False,True,False,False,False,False,False,"kWh/a",0,"Primärenergie","Lüftung","",True,False
"Endenergie Brennwert (mit Faktor F)",1031,False,True,False,False,False,False,False,False,"kWh/a",0,"Endenergie","Brennwert","",False,False
"Einsparung Brennwert (mit Faktor F)",1032,False,True,False,False,False,False,False,False,"kWh/a",0,"Einsparung","Brennwert","",False,False
"Endenergie Brennwert",1033,False,True,False,False,False,False,False,False,"kWh/a",0,"Endenergie","Brennwert","",False,False
"Einsparung Brennwert",1034,False,True,False,False,False,False,False,False,"kWh/a",0,"Einsparung","Brennwert","",False,False
"Primärenergiefaktor",1035,False,True,False,False,False,False,False,False,"",2,"Primärenergie-","faktor","",False,False
"Energiekosten",2001,True,True,False,False,False,False,False,False,"€/a",0,"Energie-","kosten","",False,False
"Arbeitskosten",2002,True,True,False,False,False,False,False,False,"€/a",0,"Arbeits-","kosten","",False,False
"Grundkosten",2003,True,True,False,False,False,False,False,False,"€/a",0,"Grund-","kosten","",False,False
"Einsparung Energiekosten",2004,True,True,False,False,False,False,False,False,"€/a",0,"Einsparung","Energiekosten","",False,False
"Kapitalkosten",2005,True,False,False,False,False,False,False,False,"€/a",0,"Kapital-","kosten","",False,False
"Jahresgesamtkosten",2006,True,False,False,False,False,False,False,False,"€/a",0,"Gesamt-","kosten","",False,False
"Mittelwertfaktor",2007,False,True,False,False,False,False,False,False,"",3,"Mittelwert-","faktor","",False,False
"Preis je Einheit",2008,False,True,False,False,False,False,False,False,"ct",2,"Preis","","",False,False
"Preis je kWh",2009,False,True,False,False,False,False,False,False,"ct/kWh",2,"Preis","","",False,False
"Investition netto",2010,True,False,False,False,False,False,False,False,"€",0,"Investition","netto","",False,False
"Wartung",2011,True,False,False,False,False,False,False,False,"€/a",0,"Wartung","","",False,False
"Nutzungsdauer Bau",2012,True,False,False,False,False,False,False,False,"a",0,"Nutzungs-","dauer","Bau",False,False
"Nutzungsdauer Technik",2013,True,False,False,False,False,False,False,False,"a",0,"Nutzungs-","dauer","Technik",False,False
"Kreditlaufzeit",2014,True,False,False,False,False,False,False,False,"a",0,"Kredit-","laufzeit","",False,False
"Amortisation",2015,True,False,False,False,False,False,False,False,"a",1,"Amorti-","sation","",False,False
"Amortisation in der Nutzungsdauer",2016,True,False,False,False,False,False,False,False,"",0,"Amortisation","in der","Nutzungsdauer",False,False
"Investition gesamt",2017,True,True,False,False,False,False,False,False,"€",0,"Investition","gesamt","",False,False
"Einheit",2018,False,True,False,False,False,False,False,False,"",0,"Einheit","","",False,False
"Kosten je kWh",2019,True,False,False,False,False,False,False,False,"ct/kWh",2,"Kosten","je kWh","",False,False
"CO2-Faktor",2020,False,True,False,False,False,False,False,False,"g/kWh",0,"CO2-","Faktor","",False,False
"Primärenergiefaktor",2021,False,True,False,False,False,False,False,False,"",2,"Primärenergie-","faktor","",False,False
"CO2-Emission",3001,True,False,False,False,False,False,False,False,"kg/a",0,"CO2-","Emission","",False,False
"CO2-Emission je m²",3002,True,False,False,False,False,False,False,False,"kg/(m²a)",1,"CO2-","Emission","",False,False
"SO2-Emission",3003,True,False,False,False,False,False,False,False,"kg/a",1,"SO2-","Emission","",False,False
"NOx-Emission",3004,True,False,False,False,False,False,False,False,"kg/a",1,"NOx-","Emission","",False,False
"Einsparung CO2",3005,True,False,False,False,False,False,False,False,"kg/a",0,"Einsparung","CO2","",False,False
"Einsparung CO2 je m²",3006,True,False,False,False,False,False,False,False,"kg/(m²a)",1,"Einsparung","CO2","",False,False
"H'T",3007,True,False,False,False,False,False,False,False,"W/(m²K)",3,"H'T","","",False,False
"H'T Referenz",3008,True,False,False,False,False,False,False,False,"W/(m²K)",3,"H'T","Referenz","",False,False
"H'T zulässig",3009,True,False,False,False,False,False,False,False,"W/(m²K)",3,"H'T","zulässig","",False,False
"Primärenergie je m²",3010,True,False,False,False,False,False,False,False,"kWh/(m²a)",2,"Primär-","energie","",False,False
"Primärenergie zulässig je m²",3011,True,False,False,False,False,False,False,False,"kWh/(m²a)",2,"Primär-","energie","zulässig",False,False
"Beginn des Zeitraums",4001,False,False,False,True,False,False,False,False,"",0,"Beginn","","",False,False
"Ende des Zeitraums",4002,False,False,False,True,False,False,False,False,"",0,"Ende","","",False,False
"Verbrauch gesamt",4003,False,False,False,True,False,False,False,False,"kWh",0,"Verbrauch","gesamt","",False,False
"Verbrauch Warmwasser",4004,False,False,False,True,False,False,False,False,"kWh",0,"Verbrauch","Warmwasser","",False,False
"Klimafaktor",4005,False,False,False,True,False,False,False,False,"",2,"Klima-","faktor","",False,False
"Verbrauchskennwert",4006,False,False,False,True,False,False,False,False,"kWh/(m²a)",1,"Kennwert","","",False,False
"Verbrauch Heizung",4007,False,False,False,True,False,False,False,False,"kWh",0,"Verbrauch","Heizung","",False,False
"Verbrauch gesamt ohne Klimabereinigung",4008,False,False,False,True,False,False,False,False,"kWh",0,"Verbrauch","gesamt","unbereinigt",False,False
"Verbrauch Heizung ohne Klimabereinigung",4009,False,False,False,True,False,False,False,False,"kWh",0,"Verbrauch","Heizung","unbereinigt",False,False
"Verbrauch Warmwasser (Anteil)",4010,False,False,False,True,False,False,False,False,"kWh",0,"Verbrauch","Warmwasser","",False,False
"Leerstandsfaktor",4011,False,False,False,True,False,False,False,False,"",2,"Leerstands-","faktor","",False,False
"U-Wert Stammdaten",5000,False,False,False,False,True,False,True,False,"W/(m²K)",3,"U-Wert","Stammdaten","",False,False
"U-Wert",5001,False,False,False,False,True,False,True,False,"W/(m²K)",3,"U-Wert","","",False,False
"Uw Stammdaten",5002,False,False,False,False,False,True,False,True,"W/(m²K)",2,"Uw","Stammdaten","",False,False
"Uw",5003,False,False,False,False,False,True,False,True,"W/(m²K)",2,"Uw","","",False,False
"Fläche",5004,False,False,False,False,True,False,True,False,"m²",2,"Fläche","","",False,False
"Fensterfläche",5005,False,False,False,False,False,True,False,True,"m²",2,"Fläche","","",False,False
"HT Stammdaten",5006,False,False,False,False,False,False,True,False,"W/K",2,"HT","Stammdaten","",False,False
"HT",5007,False,False,False,False,True,False,True,False,"W/K",2,"HT","","",False,False
"Faktor Sanierungsfahrplan",5008,False,False,False,False,True,False,False,False,"",0,"Faktor","","",False,False
"Faktor Förderung",5009,False,False,False,False,True,False,False,False,"",0,"Faktor","Förderung","",False,False
"Masse",6000,False,False,False,False,False,False,False,False,"kg",0,"Masse","","",False,True
"GWP gesamt",6001,False,False,False,False,False,False,False,False,"kg CO2-Äq.",1,"GWP","gesamt","",False,True
"GWP Herstellung",6002,False,False,False,False,False,False,False,False,"kg CO2-Äq.",1,"GWP","A1-A3","",False,True
"GWP Austausch",6003,False,False,False,False,False,False,False,False,"kg CO2-Äq.",1,"GWP","B4","",False,True
"GWP Abfallbehandlung",6004,False,False,False,False,False,False,False,False,"kg CO2-Äq.",1,"GWP","C3","",False,True
"GWP Beseitigung",6005,False,False,False,False,False,False,False,False,"kg CO2-Äq.",1,"GWP","C4","",False,True
"GWP Anteil",6006,False,False,False,False,False,False,False,False,"%",1,"GWP","Anteil","",False,True
"PENRT gesamt",6011,False,False,False,False,False,False,False,False,"kWh",1,"PENRT","gesamt","",False,True
"PENRT Herstellung",6012,False,False,False,False,False,False,False,False,"kWh",1,"PENRT","A1-A3","",False,True
"PENRT Austausch",6013,False,False,False,False,False,False,False,False,"kWh",1,"PENRT","B4","",False,True
"PENRT Abfallbehandlung",6014,False,False,False,False,False,False,False,False,"kWh",1,"PENRT","C3","",False,True
"PENRT Beseitigung",6015,False,False,False,False,False,False,False,False,"kWh",1,"PENRT","C4","",False,True
"PENRT Anteil",6016,False,False,False,False,False,False,False,False,"%",1,"PENRT","Anteil","",False,True
"(leere Spalte)",9999,True,True,True,True,True,True,True,True,"",0,"","","",True,True
