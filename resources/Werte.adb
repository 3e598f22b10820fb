"Bezeichnung","Wert","Monatlich","Einzel","Variante","Titel","Legende","Einheit","Reihe","Nutzung"
"Heizwärmebedarf Qh",1001,False,True,False,"Heizwärmebedarf","Heizwärmebedarf","kWh/a",False,False
"Endenergiebedarf Qe",1002,False,True,False,"Endenergiebedarf","Endenergiebedarf","kWh/a",False,False
"Primärenergiebedarf Qp",1003,False,True,False,"Primärenergiebedarf","Primärenergiebedarf","kWh/a",False,False
"Lüftungswärmeverluste Qv",1004,False,True,False,"Lüftungswärmeverluste","Lüftungswärmeverluste","kWh/a",False,False
"Solare Gewinne Qs",1005,False,True,False,"Solare Gewinne","Solare Gewinne","kWh/a",False,False
"Interne Gewinne Qi",1006,False,True,False,"Interne Gewinne","Interne Gewinne","kWh/a",False,False
"Transmissionswärmeverluste Qt",1007,False,True,False,"Transmissionswärmeverluste","Transmissionswärmeverluste","kWh/a",False,False
"Regenerative Energie Qereg",1008,False,True,False,"Regenerative Energie","Regenerative Energie","kWh/a",False,False
"Wärmebedarf gesamt Qges",1009,False,True,False,"Wärmebedarf gesamt","Wärmebedarf gesamt","kWh/a",False,False
"Heizperiode thp",1010,False,True,False,"Heizperiode","Heizperiode","d",False,False
"Spezifischer Transmissionswärmeverlust H'T",1011,False,True,False,"H'T","H'T","W/(m²K)",False,False
"Anlagenaufwandszahl ep",1012,False,True,False,"Anlagenaufwandszahl","Anlagenaufwandszahl","",False,False
"Endenergiebedarf Heizung Qhe",1013,False,True,False,"Endenergie Heizung","Endenergie Heizung","kWh/a",False,False
"Jahres-Heizenergiebedarf Qa",1014,False,True,False,"Heizenergiebedarf","Heizenergiebedarf","kWh/a",False,False
"Trinkwasserwärmebedarf Qtw",1015,False,True,False,"Trinkwasserwärmebedarf","Trinkwasserwärmebedarf","kWh/a",False,False
"Nutzenergiebedarf Qn",1016,False,True,False,"Nutzenergiebedarf","Nutzenergiebedarf","kWh/a",False,False
"Primärenergie Heizung Qprim",1017,False,True,False,"Primärenergie Heizung","Primärenergie Heizung","kWh/a",False,False
"Energiebedarf Anlagentechnik Qenv",1018,False,True,False,"Energiebedarf Anlagentechnik","Energiebedarf Anlagentechnik","kWh/a",False,False
"CO2-Emissionen",1020,False,True,False,"CO2-Emissionen","CO2-Emissionen","kg/a",False,False
"SO2-Emissionen",1021,False,True,False,"SO2-Emissionen","SO2-Emissionen","kg/a",False,False
"NOx-Emissionen",1022,False,True,False,"NOx-Emissionen","NOx-Emissionen","kg/a",False,False
"Endenergie korrigiert (Verbrauchsabgleich)",1023,False,True,False,"Endenergie korrigiert","Endenergie korrigiert","kWh/a",False,False
"Zulässiger H'T",1030,False,True,False,"zul. H'T","zul. H'T","W/(m²K)",False,False
"Zulässiger Jahres-Primärenergiebedarf",1031,False,True,False,"zul. Primärenergiebedarf","zul. Primärenergiebedarf","kWh/(m²a)",False,False
"H'T des Referenzgebäudes",1032,False,True,False,"H'T Referenzgebäude","H'T Referenzgebäude","W/(m²K)",False,False
"Investition netto",1050,False,True,False,"Investition netto","Investition netto","€",False,False
"Jährliche Kosten der Investition",1051,False,True,False,"Kapitalkosten","Kapitalkosten","€/a",False,False
"Wartungskosten",1052,False,True,False,"Wartung","Wartung","€/a",False,False
"Amortisationszeit",1053,False,True,False,"Amortisation","Amortisation","a",False,False
"Energieeinsparung",1054,False,True,False,"Energieeinsparung","Energieeinsparung","kWh/a",False,False
"Kosteneinsparung",1055,False,True,False,"Kosteneinsparung","Kosteneinsparung","€/a",False,False
"Energiekosten",1056,False,True,False,"Energiekosten","Energiekosten","€/a",False,False
"Energiekosten der Stammdaten",1057,False,True,False,"Energiekosten Ist-Zustand","Energiekosten Ist-Zustand","€/a",False,False
"Energiekosten (bereinigt um den Korrekturfaktor)",1058,False,True,False,"Energiekosten bereinigt","Energiekosten bereinigt","€/a",False,False
"Investition gesamt",1059,False,True,False,"Investition gesamt","Investition gesamt","€",False,False
"Jährliche Energiekostenersparnis",1060,False,False,False,"Energiekostenersparnis","Energiekostenersparnis","€",False,True
"Kumulierte Energiekostenersparnis",1061,False,False,False,"kumulierte Ersparnis","kumulierte Ersparnis","€",False,True
"Kumulierte Kosten der Investition",1062,False,False,False,"kumulierte Kapitalkosten","kumulierte Kapitalkosten","€",False,True
"Heizwärmebedarf monatlich",1100,True,False,False,"Heizwärmebedarf","Heizwärmebedarf","kWh",False,False
"Kältebedarf monatlich",1101,True,False,False,"Kältebedarf","Kältebedarf","kWh",False,False
"Interne Gewinne monatlich",1102,True,False,False,"Interne Gewinne","Interne Gewinne","kWh",False,False
"Lüftungswärmeverluste monatlich",1103,True,False,False,"Lüftungsverluste","Lüftungsverluste","kWh",False,False
"Transmissionswärmeverluste monatlich",1104,True,False,False,"Transmissionsverluste","Transmissionsverluste","kWh",False,False
"Solare Gewinne monatlich",1105,True,False,False,"Solare Gewinne","Solare Gewinne","kWh",False,False
"Endenergie Qf,in gesamt monatlich (DIN V 18599)",1200,True,False,False,"Endenergie Qf,in gesamt","Endenergie Qf,in gesamt","kWh",False,False
"Endenergie Qf,in Heizung monatlich (DIN V 18599)",1201,True,False,False,"Endenergie Qf,in Heizung","Endenergie Qf,in Heizung","kWh",False,False
"Endenergie Qf,in Trinkwasser monatlich (DIN V 18599)",1202,True,False,False,"Endenergie Qf,in Trinkwasser","Endenergie Qf,in Trinkwasser","kWh",False,False
"Endenergie Qf,in Beleuchtung monatlich (DIN V 18599)",1203,True,False,False,"Endenergie Qf,in Beleuchtung","Endenergie Qf,in Beleuchtung","kWh",False,False
"Endenergie Qf,in Lüftung monatlich (DIN V 18599)",1204,True,False,False,"Endenergie Qf,in Lüftung","Endenergie Qf,in Lüftung","kWh",False,False
"Endenergie Qf,in Kühlung monatlich (DIN V 18599)",1205,True,False,False,"Endenergie Qf,in Kühlung","Endenergie Qf,in Kühlung","kWh",False,False
"Nutzenergie gesamt monatlich (DIN V 18599)",1300,True,False,False,"Nutzenergie gesamt","Nutzenergie gesamt","kWh",False,False
"Nutzenergie Heizung monatlich (DIN V 18599)",1301,True,False,False,"Nutzenergie Heizung","Nutzenergie Heizung","kWh",False,False
"Nutzenergie Trinkwasser monatlich (DIN V 18599)",1302,True,False,False,"Nutzenergie Trinkwasser","Nutzenergie Trinkwasser","kWh",False,False
"Nutzenergie Beleuchtung monatlich (DIN V 18599)",1303,True,False,False,"Nutzenergie Beleuchtung","Nutzenergie Beleuchtung","kWh",False,False
"Nutzenergie Lüftung (immer 0)",1304,True,False,False,"Nutzenergie Lüftung","Nutzenergie Lüftung","kWh",False,False
"Nutzenergie Kühlung monatlich (DIN V 18599)",1305,True,False,False,"Nutzenergie Kühlung","Nutzenergie Kühlung","kWh",False,False
"Primärenergie gesamt monatlich (DIN V 18599)",1400,True,False,False,"Primärenergie gesamt","Primärenergie gesamt","kWh",False,False
"Primärenergie Heizung monatlich (DIN V 18599)",1401,True,False,False,"Primärenergie Heizung","Primärenergie Heizung","kWh",False,False
"Primärenergie Trinkwasser monatlich (DIN V 18599)",1402,True,False,False,"Primärenergie Trinkwasser","Primärenergie Trinkwasser","kWh",False,False
"Primärenergie Beleuchtung monatlich (DIN V 18599)",1403,True,False,False,"Primärenergie Beleuchtung","Primärenergie Beleuchtung","kWh",False,False
"Primärenergie Lüftung monatlich (DIN V 18599)",1404,True,False,False,"Primärenergie Lüftung","Primärenergie Lüftung","kWh",False,False
"Primärenergie Kühlung monatlich (DIN V 18599)",1405,True,False,False,"Primärenergie Kühlung","Primärenergie Kühlung","kWh",False,False
"Nicht nutzbare Gewinne monatlich",2001,True,False,False,"nicht nutzbare Gewinne","nicht nutzbare Gewinne","kWh",False,False
"Solare und interne Gewinne monatlich",2004,True,False,False,"Gewinne","Gewinne","kWh",False,False
"Außentemperatur monatlich",2010,True,False,False,"Außentemperatur","Außentemperatur","°C",False,False
"Reserviert (immer 0)",2011,False,True,False,"Reserviert","Reserviert","",False,False
"Primärenergie Heizung Qhp",2012,False,True,False,"Primärenergie Heizung","Primärenergie Heizung","kWh/a",False,False
"Endenergie Trinkwasser Qtwe",2013,False,True,False,"Endenergie Trinkwasser","Endenergie Trinkwasser","kWh/a",False,False
"Primärenergie Trinkwasser Qtwp",2014,False,True,False,"Primärenergie Trinkwasser","Primärenergie Trinkwasser","kWh/a",False,False
"Nutzenergie Beleuchtung Ql",2015,False,True,False,"Nutzenergie Beleuchtung","Nutzenergie Beleuchtung","kWh/a",False,False
"Endenergie Beleuchtung Qle",2016,False,True,False,"Endenergie Beleuchtung","Endenergie Beleuchtung","kWh/a",False,False
"Primärenergie Beleuchtung Qlp",2017,False,True,False,"Primärenergie Beleuchtung","Primärenergie Beleuchtung","kWh/a",False,False
"Nutzenergie Kühlung Qc",2018,False,True,False,"Nutzenergie Kühlung","Nutzenergie Kühlung","kWh/a",False,False
"Endenergie Kühlung Qce",2019,False,True,False,"Endenergie Kühlung","Endenergie Kühlung","kWh/a",False,False
"Primärenergie Kühlung Qcp",2020,False,True,False,"Primärenergie Kühlung","Primärenergie Kühlung","kWh/a",False,False
"Photovoltaik-Ertrag monatlich",2021,True,False,False,"PV-Ertrag","PV-Ertrag","kWh",False,False
"Windkraft-Ertrag monatlich",2022,True,False,False,"Windertrag","Windertrag","kWh",False,False
"Photovoltaik-Ertrag (GEG) monatlich",2023,True,False,False,"PV-Ertrag GEG","PV-Ertrag GEG","kWh",False,False
"Strombedarf monatlich",2024,True,False,False,"Strombedarf","Strombedarf","kWh",False,False
"Solarthermie-Ertrag gesamt monatlich",2025,True,False,False,"Solarthermie","Solarthermie","kWh",False,False
"Solarthermie-Ertrag Trinkwasser monatlich",2026,True,False,False,"Solarthermie Trinkwasser","Solarthermie Trinkwasser","kWh",False,False
"Solarthermie-Ertrag Heizung monatlich",2027,True,False,False,"Solarthermie Heizung","Solarthermie Heizung","kWh",False,False
"Größte Transmissionsverluste der Bauteile (H'T-Anteil)",3001,False,False,False,"Größte Transmissionsverluste der Bauteile (H'T-Anteil)","Größte Transmissionsverluste der Bauteile (H'T-Anteil)","W/K",True,False
"Größte Transmissionsverluste der Bauteile (absolut)",3002,False,False,False,"Größte Transmissionsverluste der Bauteile (absolut)","Größte Transmissionsverluste der Bauteile (absolut)","kWh/a",True,False
"Transmissionsverluste nach Bauteiltyp (H'T-Anteil)",3003,False,False,False,"Transmissionsverluste nach Bauteiltyp (H'T-Anteil)","Transmissionsverluste nach Bauteiltyp (H'T-Anteil)","W/K",True,False
"Transmissionsverluste nach Bauteiltyp (absolut)",3004,False,False,False,"Transmissionsverluste nach Bauteiltyp (absolut)","Transmissionsverluste nach Bauteiltyp (absolut)","kWh/a",True,False
"Heizwärmebedarf im Vergleich der Baualtersklassen",3005,False,False,False,"Heizwärmebedarf im Vergleich der Baualtersklassen","Heizwärmebedarf im Vergleich der Baualtersklassen","kWh/(m²a)",True,False
"Geänderte Bauteile (U-Wert)",3006,False,False,True,"Geänderte Bauteile (U-Wert)","Geänderte Bauteile (U-Wert)","W/(m²K)",True,False
"Geänderte Fenster (Uw-Wert)",3007,False,False,True,"Geänderte Fenster (Uw-Wert)","Geänderte Fenster (Uw-Wert)","W/(m²K)",True,False
"Endenergiebedarf im Vergleich der Baualtersklassen",3008,False,False,False,"Endenergiebedarf im Vergleich der Baualtersklassen","Endenergiebedarf im Vergleich der Baualtersklassen","kWh/(m²a)",True,False
"Primärenergiebedarf im Vergleich der Baualtersklassen",3009,False,False,False,"Primärenergiebedarf im Vergleich der Baualtersklassen","Primärenergiebedarf im Vergleich der Baualtersklassen","kWh/(m²a)",True,False
"Nutzenergie nach Anwendung",3010,False,False,False,"Nutzenergie nach Anwendung","Nutzenergie nach Anwendung","kWh/a",True,False
"Endenergie Qf,in nach Anwendung",3011,False,False,False,"Endenergie Qf,in nach Anwendung","Endenergie Qf,in nach Anwendung","kWh/a",True,False
"Primärenergie nach Anwendung",3012,False,False,False,"Primärenergie nach Anwendung","Primärenergie nach Anwendung","kWh/a",True,False
"Endenergie Bedarfsdeckung nach Anwendung",3013,False,False,False,"Endenergie Bedarfsdeckung nach Anwendung","Endenergie Bedarfsdeckung nach Anwendung","kWh/a",True,False
"Hilfsenergie nach Anwendung",3014,False,False,False,"Hilfsenergie nach Anwendung","Hilfsenergie nach Anwendung","kWh/a",True,False
"Endenergie-Aufteilung Heizung",3015,False,False,False,"Endenergie-Aufteilung Heizung","Endenergie-Aufteilung Heizung","kWh/a",True,False
"Endenergie-Aufteilung Trinkwasser",3016,False,False,False,"Endenergie-Aufteilung Trinkwasser","Endenergie-Aufteilung Trinkwasser","kWh/a",True,False
"Endenergie-Aufteilung Beleuchtung",3017,False,False,False,"Endenergie-Aufteilung Beleuchtung","Endenergie-Aufteilung Beleuchtung","kWh/a",True,False
"Endenergie-Aufteilung Lüftung",3018,False,False,False,"Endenergie-Aufteilung Lüftung","Endenergie-Aufteilung Lüftung","kWh/a",True,False
"Endenergie-Aufteilung Kühlung",3019,False,False,False,"Endenergie-Aufteilung Kühlung","Endenergie-Aufteilung Kühlung","kWh/a",True,False
"Nutzenergie des Referenzgebäudes nach Anwendung",3020,False,False,False,"Nutzenergie des Referenzgebäudes nach Anwendung","Nutzenergie des Referenzgebäudes nach Anwendung","kWh/a",True,False
"Endenergie des Referenzgebäudes nach Anwendung",3021,False,False,False,"Endenergie des Referenzgebäudes nach Anwendung","Endenergie des Referenzgebäudes nach Anwendung","kWh/a",True,False
"Primärenergie des Referenzgebäudes nach Anwendung",3022,False,False,False,"Primärenergie des Referenzgebäudes nach Anwendung","Primärenergie des Referenzgebäudes nach Anwendung","kWh/a",True,False
"Energiestufen Heizung",3040,False,False,False,"Energiestufen Heizung","Energiestufen Heizung","kWh/a",True,False
"Energiestufen Trinkwasser",3041,False,False,False,"Energiestufen Trinkwasser","Energiestufen Trinkwasser","kWh/a",True,False
"Energiestufen Beleuchtung",3042,False,False,False,"Energiestufen Beleuchtung","Energiestufen Beleuchtung","kWh/a",True,False
"Energiestufen Lüftung",3043,False,False,False,"Energiestufen Lüftung","Energiestufen Lüftung","kWh/a",True,False
"Energiestufen Kühlung",3044,False,False,False,"Energiestufen Kühlung","Energiestufen Kühlung","kWh/a",True,False
"Nutzenergie Heizung der Zonen",4001,False,False,False,"Nutzenergie Heizung der Zonen","Nutzenergie Heizung der Zonen","kWh/a",True,False
"Nutzenergie Trinkwasser der Zonen",4002,False,False,False,"Nutzenergie Trinkwasser der Zonen","Nutzenergie Trinkwasser der Zonen","kWh/a",True,False
"Nutzenergie Kühlung der Zonen",4003,False,False,False,"Nutzenergie Kühlung der Zonen","Nutzenergie Kühlung der Zonen","kWh/a",True,False
"Nutzenergie Beleuchtung der Zonen",4004,False,False,False,"Nutzenergie Beleuchtung der Zonen","Nutzenergie Beleuchtung der Zonen","kWh/a",True,False
"Nutzenergie Lüftung (immer 0) der Zonen",4005,False,False,False,"Nutzenergie Lüftung (immer 0) der Zonen","Nutzenergie Lüftung (immer 0) der Zonen","kWh/a",True,False
"Endenergie Heizung der Zonen",4006,False,False,False,"Endenergie Heizung der Zonen","Endenergie Heizung der Zonen","kWh/a",True,False
"Endenergie Trinkwasser der Zonen",4007,False,False,False,"Endenergie Trinkwasser der Zonen","Endenergie Trinkwasser der Zonen","kWh/a",True,False
"Endenergie Kühlung der Zonen",4008,False,False,False,"Endenergie Kühlung der Zonen","Endenergie Kühlung der Zonen","kWh/a",True,False
"Endenergie Beleuchtung der Zonen",4009,False,False,False,"Endenergie Beleuchtung der Zonen","Endenergie Beleuchtung der Zonen","kWh/a",True,False
"Endenergie Lüftung der Zonen",4010,False,False,False,"Endenergie Lüftung der Zonen","Endenergie Lüftung der Zonen","kWh/a",True,False
"Primärenergie Heizung der Zonen",4011,False,False,False,"Primärenergie Heizung der Zonen","Primärenergie Heizung der Zonen","kWh/a",True,False
"Primärenergie Trinkwasser der Zonen",4012,False,False,False,"Primärenergie Trinkwasser der Zonen","Primärenergie Trinkwasser der Zonen","kWh/a",True,False
"Primärenergie Kühlung der Zonen",4013,False,False,False,"Primärenergie Kühlung der Zonen","Primärenergie Kühlung der Zonen","kWh/a",True,False
"Primärenergie Beleuchtung der Zonen",4014,False,False,False,"Primärenergie Beleuchtung der Zonen","Primärenergie Beleuchtung der Zonen","kWh/a",True,False
"Primärenergie Lüftung der Zonen",4015,False,False,False,"Primärenergie Lüftung der Zonen","Primärenergie Lüftung der Zonen","kWh/a",True,False
"Endenergie je Energieträger (korrigiert)",5001,False,False,False,"Endenergie je Energieträger (korrigiert)","Endenergie je Energieträger (korrigiert)","kWh/a",True,False
"Verbrauchsmenge je Energieträger (korrigiert)",5002,False,False,False,"Verbrauchsmenge je Energieträger (korrigiert)","Verbrauchsmenge je Energieträger (korrigiert)","Einheiten/a",True,False
"Endenergieeinsparung je Energieträger (korrigiert)",5003,False,False,True,"Endenergieeinsparung je Energieträger (korrigiert)","Endenergieeinsparung je Energieträger (korrigiert)","kWh/a",True,False
"Mengeneinsparung je Energieträger (korrigiert)",5004,False,False,True,"Mengeneinsparung je Energieträger (korrigiert)","Mengeneinsparung je Energieträger (korrigiert)","Einheiten/a",True,False
"Endenergie je Energieträger",5005,False,False,False,"Endenergie je Energieträger","Endenergie je Energieträger","kWh/a",True,False
"Verbrauchsmenge je Energieträger",5006,False,False,False,"Verbrauchsmenge je Energieträger","Verbrauchsmenge je Energieträger","Einheiten/a",True,False
"Endenergieeinsparung je Energieträger",5007,False,False,True,"Endenergieeinsparung je Energieträger","Endenergieeinsparung je Energieträger","kWh/a",True,False
"Mengeneinsparung je Energieträger",5008,False,False,True,"Mengeneinsparung je Energieträger","Mengeneinsparung je Energieträger","Einheiten/a",True,False
"Primärenergie je Energieträger",5009,False,False,False,"Primärenergie je Energieträger","Primärenergie je Energieträger","kWh/a",True,False
"Energiekosten je Energieträger (mit Grundpreis)",5010,False,False,False,"Energiekosten je Energieträger (mit Grundpreis)","Energiekosten je Energieträger (mit Grundpreis)","€/a",True,False
"Arbeitskosten je Energieträger",5011,False,False,False,"Arbeitskosten je Energieträger","Arbeitskosten je Energieträger","€/a",True,False
"Grundkosten je Energieträger",5012,False,False,False,"Grundkosten je Energieträger","Grundkosten je Energieträger","€/a",True,False
"Kosteneinsparung je Energieträger",5013,False,False,True,"Kosteneinsparung je Energieträger","Kosteneinsparung je Energieträger","€/a",True,False
"Mittelwertfaktor je Energieträger",5014,False,False,False,"Mittelwertfaktor je Energieträger","Mittelwertfaktor je Energieträger","",True,False
"Preis je Einheit des Energieträgers",5015,False,False,False,"Preis je Einheit des Energieträgers","Preis je Einheit des Energieträgers","ct/Einheit",True,False
"Arbeitspreis je Energieträger",5016,False,False,False,"Arbeitspreis je Energieträger","Arbeitspreis je Energieträger","ct/kWh",True,False
"Grundpreis je Energieträger",5017,False,False,False,"Grundpreis je Energieträger","Grundpreis je Energieträger","€/a",True,False
"Ökobilanz: Nettoraumfläche NRF",6000,False,True,False,"Nettoraumfläche NRF","Nettoraumfläche NRF","m²",False,False
"Ökobilanz: Bruttogrundfläche BGF",6001,False,True,False,"Bruttogrundfläche BGF","Bruttogrundfläche BGF","m²",False,False
"Ökobilanz: PENRT gesamt",6002,False,True,False,"PENRT gesamt","PENRT gesamt","kWh/(m²a)",False,False
"Ökobilanz: GWP gesamt",6003,False,True,False,"GWP gesamt","GWP gesamt","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT Konstruktion neu",6004,False,True,False,"PENRT Konstruktion neu","PENRT Konstruktion neu","kWh/(m²a)",False,False
"Ökobilanz: GWP Konstruktion neu",6005,False,True,False,"GWP Konstruktion neu","GWP Konstruktion neu","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT Konstruktion Bestand",6006,False,True,False,"PENRT Konstruktion Bestand","PENRT Konstruktion Bestand","kWh/(m²a)",False,False
"Ökobilanz: GWP Konstruktion Bestand",6007,False,True,False,"GWP Konstruktion Bestand","GWP Konstruktion Bestand","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT Positionen",6008,False,True,False,"PENRT Positionen","PENRT Positionen","kWh/(m²a)",False,False
"Ökobilanz: GWP Positionen",6009,False,True,False,"GWP Positionen","GWP Positionen","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT Positionen erneuerbare Energie",6010,False,True,False,"PENRT Positionen erneuerbare Energie","PENRT Positionen erneuerbare Energie","kWh/(m²a)",False,False
"Ökobilanz: GWP Positionen erneuerbare Energie",6011,False,True,False,"GWP Positionen erneuerbare Energie","GWP Positionen erneuerbare Energie","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT Sockelbetrag",6012,False,True,False,"PENRT Sockelbetrag","PENRT Sockelbetrag","kWh/(m²a)",False,False
"Ökobilanz: GWP Sockelbetrag",6013,False,True,False,"GWP Sockelbetrag","GWP Sockelbetrag","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT B6.1",6014,False,True,False,"PENRT B6.1","PENRT B6.1","kWh/(m²a)",False,False
"Ökobilanz: GWP B6.1",6015,False,True,False,"GWP B6.1","GWP B6.1","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT B6.3",6016,False,True,False,"PENRT B6.3","PENRT B6.3","kWh/(m²a)",False,False
"Ökobilanz: GWP B6.3",6017,False,True,False,"GWP B6.3","GWP B6.3","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT genutzte erneuerbare Energie (negativ)",6018,False,True,False,"PENRT genutzte erneuerbare Energie (negativ)","PENRT genutzte erneuerbare Energie (negativ)","kWh/(m²a)",False,False
"Ökobilanz: GWP genutzte erneuerbare Energie (negativ)",6019,False,True,False,"GWP genutzte erneuerbare Energie (negativ)","GWP genutzte erneuerbare Energie (negativ)","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT A1-A3",6020,False,True,False,"PENRT A1-A3","PENRT A1-A3","kWh/(m²a)",False,False
"Ökobilanz: GWP A1-A3",6021,False,True,False,"GWP A1-A3","GWP A1-A3","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT B4",6022,False,True,False,"PENRT B4","PENRT B4","kWh/(m²a)",False,False
"Ökobilanz: GWP B1 und B4",6023,False,True,False,"GWP B1 und B4","GWP B1 und B4","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT C3/C4",6024,False,True,False,"PENRT C3/C4","PENRT C3/C4","kWh/(m²a)",False,False
"Ökobilanz: GWP C3/C4",6025,False,True,False,"GWP C3/C4","GWP C3/C4","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT D",6026,False,True,False,"PENRT D","PENRT D","kWh/(m²a)",False,False
"Ökobilanz: GWP D",6027,False,True,False,"GWP D","GWP D","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT Sockelbetrag D",6028,False,True,False,"PENRT Sockelbetrag D","PENRT Sockelbetrag D","kWh/(m²a)",False,False
"Ökobilanz: GWP Sockelbetrag D",6029,False,True,False,"GWP Sockelbetrag D","GWP Sockelbetrag D","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: GWP B1",6030,False,True,False,"GWP B1","GWP B1","kg CO2-Äq./(m²a)",False,False
"Ökobilanz: PENRT B6.2",6031,False,True,False,"PENRT B6.2","PENRT B6.2","kWh/(m²a)",False,False
"Ökobilanz: GWP B6.2",6032,False,True,False,"GWP B6.2","GWP B6.2","kg CO2-Äq./(m²a)",False,False
