"SubTyp","Typ","Funktion","WNr","Text","Einh","Min","Max","Prec","Calc","Pos","Hint","bDB","Label","bRO"
1,3,1,1,"Auslegungsvorlauftemperatur","°C",,,1,False,1,"Auslegungsvorlauftemperatur",True,"|Sq|DV",False
1,3,1,2,"Auslegungsrücklauftemperatur","°C",,,1,False,2,"Auslegungsrücklauftemperatur",True,"|Sq|DR",False
1,3,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
1,3,6,3,"Kesselwirkungsgrad bei Teillast",,,,2,False,2,"Kesselwirkungsgrad bei Teillast",True,"|Sh|DK|D,|DT|DL",False
1,3,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,3,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
1,3,6,8,"Nennwärmeleistung","kW",,,1,False,4,"Nennwärmeleistung",True,"Q|DN",False
2,3,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
2,3,6,3,"Kesselwirkungsgrad bei Teillast",,,,2,False,2,"Kesselwirkungsgrad bei Teillast",True,"|Sh|DK|D,|DT|DL",False
2,3,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,3,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
2,3,6,8,"Nennwärmeleistung","kW",,,1,False,4,"Nennwärmeleistung",True,"Q|DN",False
3,3,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
3,3,6,3,"Kesselwirkungsgrad bei Teillast",,,,2,False,2,"Kesselwirkungsgrad bei Teillast",True,"|Sh|DK|D,|DT|DL",False
3,3,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,3,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
3,3,6,8,"Nennwärmeleistung","kW",,,1,False,4,"Nennwärmeleistung",True,"Q|DN",False
4,3,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
4,3,6,3,"Kesselwirkungsgrad bei Teillast",,,,2,False,2,"Kesselwirkungsgrad bei Teillast",True,"|Sh|DK|D,|DT|DL",False
4,3,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,3,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
4,3,6,8,"Nennwärmeleistung","kW",,,1,False,4,"Nennwärmeleistung",True,"Q|DN",False
17,3,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
17,3,6,3,"Kesselwirkungsgrad bei Teillast",,,,2,False,2,"Kesselwirkungsgrad bei Teillast",True,"|Sh|DK|D,|DT|DL",False
17,3,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,3,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
17,3,6,8,"Nennwärmeleistung","kW",,,1,False,4,"Nennwärmeleistung",True,"Q|DN",False
18,3,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
18,3,6,3,"Kesselwirkungsgrad bei Teillast",,,,2,False,2,"Kesselwirkungsgrad bei Teillast",True,"|Sh|DK|D,|DT|DL",False
18,3,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,3,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
18,3,6,8,"Nennwärmeleistung","kW",,,1,False,4,"Nennwärmeleistung",True,"Q|DN",False
27,3,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
27,3,6,3,"Kesselwirkungsgrad bei Teillast",,,,2,False,2,"Kesselwirkungsgrad bei Teillast",True,"|Sh|DK|D,|DT|DL",False
27,3,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,3,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
27,3,6,8,"Nennwärmeleistung","kW",,,1,False,4,"Nennwärmeleistung",True,"Q|DN",False
1,1,1,1,"Laufzeit der Zirkulationspumpe oder Begleitheizung","h/d",,,1,False,1,"Laufzeit der Zirkulationspumpe oder Begleitheizung",True,"t|DZ",False
1,1,4,1,"Leitungslänge","m",,,1,False,1,"Leitungslänge",True,"L",False
1,1,4,2,"Wärmedurchgangskoeffizient der Leitung","W/(mK)",,,3,False,2,"Wärmedurchgangskoeffizient der Leitung",True,"U",False
2,1,4,1,"Leitungslänge","m",,,1,False,1,"Leitungslänge",True,"L",False
2,1,4,2,"Wärmedurchgangskoeffizient der Leitung","W/(mK)",,,3,False,2,"Wärmedurchgangskoeffizient der Leitung",True,"U",False
3,1,4,1,"Leitungslänge","m",,,1,False,1,"Leitungslänge",True,"L",False
3,1,4,2,"Wärmedurchgangskoeffizient der Leitung","W/(mK)",,,3,False,2,"Wärmedurchgangskoeffizient der Leitung",True,"U",False
3,1,4,3,"Anzahl dezentraler Geräte",,,,0,False,3,"Anzahl dezentraler Geräte",True,"n",False
4,1,4,1,"Leistung der Pumpe","W",,,0,False,1,"Leistung der Pumpe",True,"P|DP|Du|Dm|Dp|De",False
4,1,4,2,"Druckverlust des Trinkwassererwärmers","kPa",,,1,False,2,"Druckverlust des Trinkwassererwärmers",True,"|SDp",False
4,1,4,4,"maximale Leitungslänge","m",,,1,False,3,"maximale Leitungslänge",True,"L|Dm|Da|Dx",False
1,1,5,1,"Speichervolumen","l",,,0,False,1,"Speichervolumen",True,"V|DS",False
1,1,5,2,"Bereitschaftsverlust","kWh/d",,,2,False,2,"Bereitschaftsverlust",True,"q|DB|D,|DS",False
1,1,5,3,"Leistung der Speicherladepumpe","W",,,0,False,3,"Leistung der Speicherladepumpe",True,"P|DP|Du|Dm|Dp|De",False
2,1,5,1,"Speichervolumen","l",,,0,False,1,"Speichervolumen",True,"V|DS",False
2,1,5,2,"Bereitschaftsverlust","kWh/d",,,2,False,2,"Bereitschaftsverlust",True,"q|DB|D,|DS",False
2,1,5,3,"Leistung der Speicherladepumpe","W",,,0,False,3,"Leistung der Speicherladepumpe",True,"P|DP|Du|Dm|Dp|De",False
2,1,5,4,"Volumen des Solarteils","l",,,0,False,4,"Volumen des Solarteils",True,"V|Ds|Do|Dl",False
3,1,5,1,"Speichervolumen","l",,,0,False,1,"Speichervolumen",True,"V|DS",False
3,1,5,2,"Bereitschaftsverlust","kWh/d",,,2,False,2,"Bereitschaftsverlust",True,"q|DB|D,|DS",False
3,1,5,3,"Leistung der Speicherladepumpe","W",,,0,False,3,"Leistung der Speicherladepumpe",True,"P|DP|Du|Dm|Dp|De",False
4,1,5,1,"Speichervolumen","l",,,0,False,1,"Speichervolumen",True,"V|DS",False
4,1,5,2,"Bereitschaftsverlust","kWh/d",,,2,False,2,"Bereitschaftsverlust",True,"q|DB|D,|DS",False
4,1,5,3,"Leistung der Speicherladepumpe","W",,,0,False,3,"Leistung der Speicherladepumpe",True,"P|DP|Du|Dm|Dp|De",False
4,1,6,1,"Aperturfläche des Kollektorfeldes","m²",,,2,False,1,"Aperturfläche des Kollektorfeldes",True,"A|Dc",False
4,1,6,3,"Leistung der Solarpumpe","W",,,0,False,2,"Leistung der Solarpumpe",True,"P|DP|Du|Dm|Dp|De",False
4,1,6,4,"Laufzeiten der Solarpumpe (Monatswerte)","h",,,0,True,3,"Laufzeiten der Solarpumpe (Monatswerte)",True,"t|DP|Du|Dm|Dp|De",False
1,5,6,1,"Fläche je Modul","m²",,,4,False,1,"Fläche je Modul",True,"A|DM|Do|Dd|Du|Dl",False
1,5,5,1,"Nennspeicherkapazität","kWh",,,1,False,1,"Nennspeicherkapazität",True,"C|Dn|De|Dn|Dn",False
1,3,2,1,"Vorlauftemperatur der Erzeugungseinheit","°C",,,1,False,1,"Vorlauftemperatur der Erzeugungseinheit",True,"|Sq|DV",False
1,3,2,2,"Rücklauftemperatur der Erzeugungseinheit","°C",,,1,False,2,"Rücklauftemperatur der Erzeugungseinheit",True,"|Sq|DR",False
1,3,3,2,"eigener Kennwert der Übergabe",,,,2,False,1,"eigener Kennwert der Übergabe; leer: Wert der Berechnung",True,"W|D2",False
2,3,3,2,"eigener Kennwert der Übergabe",,,,2,False,1,"eigener Kennwert der Übergabe; leer: Wert der Berechnung",True,"W|D2",False
1,3,4,1,"Leitungslänge","m",,,1,False,1,"Leitungslänge",True,"L",False
1,3,4,2,"Wärmedurchgangskoeffizient der Leitung","W/(mK)",,,3,False,2,"Wärmedurchgangskoeffizient der Leitung",True,"U",False
2,3,4,1,"Leitungslänge","m",,,1,False,1,"Leitungslänge",True,"L",False
2,3,4,2,"Wärmedurchgangskoeffizient der Leitung","W/(mK)",,,3,False,2,"Wärmedurchgangskoeffizient der Leitung",True,"U",False
3,3,4,1,"Leitungslänge","m",,,1,False,1,"Leitungslänge",True,"L",False
3,3,4,2,"Wärmedurchgangskoeffizient der Leitung","W/(mK)",,,3,False,2,"Wärmedurchgangskoeffizient der Leitung",True,"U",False
4,3,4,1,"Leistung der Pumpe","W",,,0,False,1,"Leistung der Pumpe",True,"P|DP|Du|Dm|Dp|De",False
4,3,4,2,"eigener Kennwert der Pumpe",,,,2,False,2,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D2",False
4,3,4,3,"eigener Kennwert der Pumpe",,,,2,False,3,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D3",False
4,3,4,5,"eigener Kennwert der Pumpe",,,,2,False,4,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D5",False
4,3,4,7,"eigener Kennwert der Pumpe",,,,2,False,6,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D7",False
4,3,4,8,"eigener Kennwert der Pumpe",,,,2,False,7,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D8",False
4,3,4,6,"Verhältnis Vmin/Vmax bei Überströmventilen",,,,2,False,5,"Verhältnis Vmin/Vmax bei Überströmventilen",True,"V|Dm|Di|Dn|D/V|Dm|Da|Dx",False
1,3,5,1,"Speichervolumen","l",,,0,False,1,"Speichervolumen",True,"V|DS",False
1,3,5,2,"Bereitschaftsverlust","kWh/d",,,2,False,2,"Bereitschaftsverlust",True,"q|DB|D,|DS",False
1,3,5,3,"eigener Kennwert des Speichers",,,,2,False,3,"eigener Kennwert des Speichers; leer: Wert der Berechnung",True,"W|D3",False
8,3,6,1,"Temperaturdifferenz der Prüfstandsmessung","K",,,1,False,1,"Temperaturdifferenz der Prüfstandsmessung",True,"|SDq",False
8,3,6,3,"Leistungsaufnahme Sekundärkreis","W",,,0,False,2,"Leistungsaufnahme Sekundärkreis",True,"P|Ds|De|Dk",False
8,3,6,5,"Druckverlust Sekundärseite","kPa",,,1,False,3,"Druckverlust Sekundärseite",True,"|SDp|Ds|De|Dk",False
8,3,6,7,"Volumenstrom Sekundärseite","m³/h",,,2,False,4,"Volumenstrom Sekundärseite",True,"V|Ds|De|Dk",False
8,3,6,8,"Quelltemperaturen (Monatswerte)","°C",,,1,True,5,"Quelltemperaturen (Monatswerte)",True,"|Sq|DQ",False
8,3,6,9,"Einsatzgrenze","°C",,,1,False,6,"Einsatzgrenze",True,"|Sq|DE|Di|Dn|Ds",False
8,3,6,10,"Bivalenztemperatur","°C",,,1,False,7,"Bivalenztemperatur",True,"|Sq|DB|Di|Dv",False
8,3,6,11,"Nennwärmeleistung","kW",,,1,False,8,"Nennwärmeleistung",True,"Q|DN",False
8,3,6,12,"maximale Vorlauftemperatur (40 bis 65 °C)","°C",,,1,False,9,"maximale Vorlauftemperatur (40 bis 65 °C)",True,"|Sq|DV|D,|Dm|Da|Dx",False
9,3,6,1,"Temperaturdifferenz der Prüfstandsmessung","K",,,1,False,1,"Temperaturdifferenz der Prüfstandsmessung",True,"|SDq",False
9,3,6,2,"Leistungsaufnahme Primärkreis (Quelle)","W",,,0,False,2,"Leistungsaufnahme Primärkreis (Quelle)",True,"P|Dp|Dr|Di",False
9,3,6,3,"Leistungsaufnahme Sekundärkreis","W",,,0,False,3,"Leistungsaufnahme Sekundärkreis",True,"P|Ds|De|Dk",False
9,3,6,4,"Druckverlust Primärseite","kPa",,,1,False,4,"Druckverlust Primärseite",True,"|SDp|Dp|Dr|Di",False
9,3,6,5,"Druckverlust Sekundärseite","kPa",,,1,False,5,"Druckverlust Sekundärseite",True,"|SDp|Ds|De|Dk",False
9,3,6,6,"Volumenstrom Primärseite","m³/h",,,2,False,6,"Volumenstrom Primärseite",True,"V|Dp|Dr|Di",False
9,3,6,7,"Volumenstrom Sekundärseite","m³/h",,,2,False,7,"Volumenstrom Sekundärseite",True,"V|Ds|De|Dk",False
9,3,6,8,"Quelltemperaturen (Monatswerte)","°C",,,1,True,8,"Quelltemperaturen (Monatswerte)",True,"|Sq|DQ",False
9,3,6,9,"Einsatzgrenze","°C",,,1,False,9,"Einsatzgrenze",True,"|Sq|DE|Di|Dn|Ds",False
9,3,6,10,"Bivalenztemperatur","°C",,,1,False,10,"Bivalenztemperatur",True,"|Sq|DB|Di|Dv",False
9,3,6,11,"Nennwärmeleistung","kW",,,1,False,11,"Nennwärmeleistung",True,"Q|DN",False
9,3,6,12,"maximale Vorlauftemperatur (40 bis 65 °C)","°C",,,1,False,12,"maximale Vorlauftemperatur (40 bis 65 °C)",True,"|Sq|DV|D,|Dm|Da|Dx",False
10,3,6,1,"Temperaturdifferenz der Prüfstandsmessung","K",,,1,False,1,"Temperaturdifferenz der Prüfstandsmessung",True,"|SDq",False
10,3,6,2,"Leistungsaufnahme Primärkreis (Quelle)","W",,,0,False,2,"Leistungsaufnahme Primärkreis (Quelle)",True,"P|Dp|Dr|Di",False
10,3,6,3,"Leistungsaufnahme Sekundärkreis","W",,,0,False,3,"Leistungsaufnahme Sekundärkreis",True,"P|Ds|De|Dk",False
10,3,6,4,"Druckverlust Primärseite","kPa",,,1,False,4,"Druckverlust Primärseite",True,"|SDp|Dp|Dr|Di",False
10,3,6,5,"Druckverlust Sekundärseite","kPa",,,1,False,5,"Druckverlust Sekundärseite",True,"|SDp|Ds|De|Dk",False
10,3,6,6,"Volumenstrom Primärseite","m³/h",,,2,False,6,"Volumenstrom Primärseite",True,"V|Dp|Dr|Di",False
10,3,6,7,"Volumenstrom Sekundärseite","m³/h",,,2,False,7,"Volumenstrom Sekundärseite",True,"V|Ds|De|Dk",False
10,3,6,8,"Quelltemperaturen (Monatswerte)","°C",,,1,True,8,"Quelltemperaturen (Monatswerte)",True,"|Sq|DQ",False
10,3,6,9,"Einsatzgrenze","°C",,,1,False,9,"Einsatzgrenze",True,"|Sq|DE|Di|Dn|Ds",False
10,3,6,10,"Bivalenztemperatur","°C",,,1,False,10,"Bivalenztemperatur",True,"|Sq|DB|Di|Dv",False
10,3,6,11,"Nennwärmeleistung","kW",,,1,False,11,"Nennwärmeleistung",True,"Q|DN",False
10,3,6,12,"maximale Vorlauftemperatur (40 bis 65 °C)","°C",,,1,False,12,"maximale Vorlauftemperatur (40 bis 65 °C)",True,"|Sq|DV|D,|Dm|Da|Dx",False
1,2,2,1,"eigener Kennwert des Geräts",,,,2,False,1,"eigener Kennwert des Geräts; leer: Wert der Berechnung",True,"W|D1",False
1,2,2,2,"eigener Kennwert des Geräts",,,,2,False,2,"eigener Kennwert des Geräts; leer: Wert der Berechnung",True,"W|D2",False
1,2,2,3,"eigener Kennwert des Geräts",,,,2,False,3,"eigener Kennwert des Geräts; leer: Wert der Berechnung",True,"W|D3",False
1,2,2,4,"Temperatur für Aktivierung des Frostschutzbetriebs","°C",,,1,False,4,"Temperatur für Aktivierung des Frostschutzbetriebs",True,"|Sq|DF|Dr|Do|Ds|Dt",False
1,2,2,5,"Wärmerückgewinnungsgrad",,,,2,False,5,"Wärmerückgewinnungsgrad",True,"|Sh|DW|DR|DG",False
3,2,2,1,"eigener Kennwert des Geräts",,,,2,False,1,"eigener Kennwert des Geräts; leer: Wert der Berechnung",True,"W|D1",False
3,2,2,2,"eigener Kennwert des Geräts",,,,2,False,2,"eigener Kennwert des Geräts; leer: Wert der Berechnung",True,"W|D2",False
3,2,2,3,"eigener Kennwert des Geräts",,,,2,False,3,"eigener Kennwert des Geräts; leer: Wert der Berechnung",True,"W|D3",False
3,2,2,4,"Temperatur für Aktivierung des Frostschutzbetriebs","°C",,,1,False,4,"Temperatur für Aktivierung des Frostschutzbetriebs",True,"|Sq|DF|Dr|Do|Ds|Dt",False
4,2,2,1,"eigener Kennwert des Geräts",,,,2,False,1,"eigener Kennwert des Geräts; leer: Wert der Berechnung",True,"W|D1",False
4,2,2,2,"eigener Kennwert des Geräts",,,,2,False,2,"eigener Kennwert des Geräts; leer: Wert der Berechnung",True,"W|D2",False
4,2,2,3,"eigener Kennwert des Geräts",,,,2,False,3,"eigener Kennwert des Geräts; leer: Wert der Berechnung",True,"W|D3",False
4,2,2,4,"Temperatur für Aktivierung des Frostschutzbetriebs","°C",,,1,False,4,"Temperatur für Aktivierung des Frostschutzbetriebs",True,"|Sq|DF|Dr|Do|Ds|Dt",False
2,2,2,1,"eigener Kennwert A der Anlage",,,,2,False,1,"eigener Kennwert A der Anlage; leer: Wert der Berechnung",True,"W|D1",False
2,2,2,2,"eigener Kennwert B der Anlage",,,,2,False,2,"eigener Kennwert B der Anlage; leer: Wert der Berechnung",True,"W|D2",False
2,2,2,3,"eigener Kennwert C der Anlage",,,,2,False,3,"eigener Kennwert C der Anlage; leer: Wert der Berechnung",True,"W|D3",False
2,2,2,4,"eigener Kennwert D der Anlage",,,,2,False,4,"eigener Kennwert D der Anlage; leer: Wert der Berechnung",True,"W|D4",False
2,2,2,5,"konstanter Druckverlustanteil Abluftkanalnetz","Pa",,,0,False,5,"konstanter Druckverlustanteil Abluftkanalnetz",True,"|SDp|DE|DT|DA",False
2,2,2,6,"konstanter Druckverlustanteil Zuluftkanalnetz","Pa",,,0,False,6,"konstanter Druckverlustanteil Zuluftkanalnetz",True,"|SDp|DS|DU|DP",False
2,2,2,7,"eigener Kennwert der Anlage",,,,2,False,7,"eigener Kennwert der Anlage; leer: Wert der Berechnung",True,"W|D7",False
2,2,2,8,"eigener Kennwert der Anlage",,,,2,False,8,"eigener Kennwert der Anlage; leer: Wert der Berechnung",True,"W|D8",False
2,2,2,9,"eigener Kennwert E der Anlage",,,,2,False,9,"eigener Kennwert E der Anlage; leer: Wert der Berechnung",True,"W|D9",False
2,2,2,10,"eigener Kennwert F der Anlage",,,,2,False,10,"eigener Kennwert F der Anlage; leer: Wert der Berechnung",True,"W|D1|D0",False
2,2,2,11,"anlagentechnisch bedingter Mindestvolumenstrom","m³/h",,,1,False,11,"anlagentechnisch bedingter Mindestvolumenstrom",True,"V|Dm|Di|Dn",False
2,2,2,12,"flächenbezogener Abluftvolumenstrom","m³/(m²h)",,,1,False,12,"flächenbezogener Abluftvolumenstrom",True,"V|DE|DT|DA",False
5,2,2,1,"eigener Kennwert A der Anlage",,,,2,False,1,"eigener Kennwert A der Anlage; leer: Wert der Berechnung",True,"W|D1",False
5,2,2,2,"eigener Kennwert B der Anlage",,,,2,False,2,"eigener Kennwert B der Anlage; leer: Wert der Berechnung",True,"W|D2",False
5,2,2,3,"eigener Kennwert C der Anlage",,,,2,False,3,"eigener Kennwert C der Anlage; leer: Wert der Berechnung",True,"W|D3",False
5,2,2,4,"eigener Kennwert D der Anlage",,,,2,False,4,"eigener Kennwert D der Anlage; leer: Wert der Berechnung",True,"W|D4",False
5,2,2,5,"konstanter Druckverlustanteil Abluftkanalnetz","Pa",,,0,False,5,"konstanter Druckverlustanteil Abluftkanalnetz",True,"|SDp|DE|DT|DA",False
5,2,2,6,"konstanter Druckverlustanteil Zuluftkanalnetz","Pa",,,0,False,6,"konstanter Druckverlustanteil Zuluftkanalnetz",True,"|SDp|DS|DU|DP",False
5,2,2,7,"eigener Kennwert der Anlage",,,,2,False,7,"eigener Kennwert der Anlage; leer: Wert der Berechnung",True,"W|D7",False
5,2,2,8,"eigener Kennwert der Anlage",,,,2,False,8,"eigener Kennwert der Anlage; leer: Wert der Berechnung",True,"W|D8",False
5,2,2,9,"eigener Kennwert E der Anlage",,,,2,False,9,"eigener Kennwert E der Anlage; leer: Wert der Berechnung",True,"W|D9",False
5,2,2,10,"eigener Kennwert F der Anlage",,,,2,False,10,"eigener Kennwert F der Anlage; leer: Wert der Berechnung",True,"W|D1|D0",False
5,2,2,11,"anlagentechnisch bedingter Mindestvolumenstrom","m³/h",,,1,False,11,"anlagentechnisch bedingter Mindestvolumenstrom",True,"V|Dm|Di|Dn",False
5,2,2,12,"flächenbezogener Abluftvolumenstrom","m³/(m²h)",,,1,False,12,"flächenbezogener Abluftvolumenstrom",True,"V|DE|DT|DA",False
6,2,2,1,"eigener Kennwert A der Anlage",,,,2,False,1,"eigener Kennwert A der Anlage; leer: Wert der Berechnung",True,"W|D1",False
6,2,2,2,"eigener Kennwert B der Anlage",,,,2,False,2,"eigener Kennwert B der Anlage; leer: Wert der Berechnung",True,"W|D2",False
6,2,2,3,"eigener Kennwert C der Anlage",,,,2,False,3,"eigener Kennwert C der Anlage; leer: Wert der Berechnung",True,"W|D3",False
6,2,2,4,"eigener Kennwert D der Anlage",,,,2,False,4,"eigener Kennwert D der Anlage; leer: Wert der Berechnung",True,"W|D4",False
6,2,2,5,"konstanter Druckverlustanteil Abluftkanalnetz","Pa",,,0,False,5,"konstanter Druckverlustanteil Abluftkanalnetz",True,"|SDp|DE|DT|DA",False
6,2,2,6,"konstanter Druckverlustanteil Zuluftkanalnetz","Pa",,,0,False,6,"konstanter Druckverlustanteil Zuluftkanalnetz",True,"|SDp|DS|DU|DP",False
6,2,2,7,"eigener Kennwert der Anlage",,,,2,False,7,"eigener Kennwert der Anlage; leer: Wert der Berechnung",True,"W|D7",False
6,2,2,8,"eigener Kennwert der Anlage",,,,2,False,8,"eigener Kennwert der Anlage; leer: Wert der Berechnung",True,"W|D8",False
6,2,2,9,"eigener Kennwert E der Anlage",,,,2,False,9,"eigener Kennwert E der Anlage; leer: Wert der Berechnung",True,"W|D9",False
6,2,2,10,"eigener Kennwert F der Anlage",,,,2,False,10,"eigener Kennwert F der Anlage; leer: Wert der Berechnung",True,"W|D1|D0",False
6,2,2,11,"anlagentechnisch bedingter Mindestvolumenstrom","m³/h",,,1,False,11,"anlagentechnisch bedingter Mindestvolumenstrom",True,"V|Dm|Di|Dn",False
6,2,2,12,"flächenbezogener Abluftvolumenstrom","m³/(m²h)",,,1,False,12,"flächenbezogener Abluftvolumenstrom",True,"V|DE|DT|DA",False
1,2,3,1,"eigener Kennwert der Übergabe",,,,2,False,1,"eigener Kennwert der Übergabe; leer: Wert der Berechnung",True,"W|D1",False
1,2,3,2,"eigener Kennwert der Übergabe",,,,2,False,2,"eigener Kennwert der Übergabe; leer: Wert der Berechnung",True,"W|D2",False
1,2,4,1,"eigener Kennwert des Luftkanals",,,,2,False,1,"eigener Kennwert des Luftkanals; leer: Wert der Berechnung",True,"W|D1",False
2,2,4,1,"eigener Kennwert des Kanals",,,,2,False,1,"eigener Kennwert des Kanals; leer: Wert der Berechnung",True,"W|D1",False
2,2,4,2,"eigener Kennwert des Kanals",,,,2,False,2,"eigener Kennwert des Kanals; leer: Wert der Berechnung",True,"W|D2",False
3,2,4,1,"eigener Kennwert des Kanals",,,,2,False,1,"eigener Kennwert des Kanals; leer: Wert der Berechnung",True,"W|D1",False
3,2,4,2,"eigener Kennwert des Kanals",,,,2,False,2,"eigener Kennwert des Kanals; leer: Wert der Berechnung",True,"W|D2",False
4,2,4,1,"eigener Kennwert des Kanals",,,,2,False,1,"eigener Kennwert des Kanals; leer: Wert der Berechnung",True,"W|D1",False
4,2,4,2,"eigener Kennwert des Kanals",,,,2,False,2,"eigener Kennwert des Kanals; leer: Wert der Berechnung",True,"W|D2",False
6,2,4,1,"eigener Kennwert des Kanals",,,,2,False,1,"eigener Kennwert des Kanals; leer: Wert der Berechnung",True,"W|D1",False
6,2,4,2,"eigener Kennwert des Kanals",,,,2,False,2,"eigener Kennwert des Kanals; leer: Wert der Berechnung",True,"W|D2",False
5,2,4,1,"Leistung je Ventilator","W",,,1,False,1,"Leistung je Ventilator",True,"P|DV|De|Dn|Dt",False
1,4,1,1,"Vorlauftemperatur Kaltwasser","°C",,,1,False,1,"Vorlauftemperatur Kaltwasser",True,"|Sq|DV",False
1,4,1,2,"Rücklauftemperatur Kaltwasser","°C",,,1,False,2,"Rücklauftemperatur Kaltwasser",True,"|Sq|DR",False
2,4,1,1,"Vorlauftemperatur Kaltwasser","°C",,,1,False,1,"Vorlauftemperatur Kaltwasser",True,"|Sq|DV",False
2,4,1,2,"Rücklauftemperatur Kaltwasser","°C",,,1,False,2,"Rücklauftemperatur Kaltwasser",True,"|Sq|DR",False
1,4,2,1,"Vorlauftemperatur Kaltwasser","°C",,,1,False,1,"Vorlauftemperatur Kaltwasser",True,"|Sq|DK|DW|D,|DV",False
1,4,2,2,"Rücklauftemperatur Kaltwasser","°C",,,1,False,2,"Rücklauftemperatur Kaltwasser",True,"|Sq|DK|DW|D,|DR",False
1,4,2,3,"Vorlauftemperatur Kühlwasser (Rückkühlung)","°C",,,1,False,3,"Vorlauftemperatur Kühlwasser (Rückkühlung)",True,"|Sq|DR|DK|D,|DV",False
1,4,2,4,"Rücklauftemperatur Kühlwasser (Rückkühlung)","°C",,,1,False,4,"Rücklauftemperatur Kühlwasser (Rückkühlung)",True,"|Sq|DR|DK|D,|DR",False
3,4,4,1,"eigener Kennwert der Pumpe",,,,2,False,1,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1",False
3,4,4,2,"eigener Kennwert der Pumpe",,,,2,False,2,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D2",False
3,4,4,3,"eigener Kennwert der Pumpe",,,,2,False,3,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D3",False
3,4,4,4,"eigener Kennwert der Pumpe",,,,2,False,4,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D4",False
3,4,4,5,"eigener Kennwert der Pumpe",,,,2,False,5,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D5",False
3,4,4,6,"eigener Kennwert der Pumpe",,,,2,False,6,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D6",False
3,4,4,7,"eigener Kennwert der Pumpe",,,,2,False,7,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D7",False
3,4,4,8,"eigener Kennwert der Pumpe",,,,2,False,8,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D8",False
3,4,4,9,"eigener Kennwert der Pumpe",,,,2,False,9,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D9",False
3,4,4,10,"eigener Kennwert der Pumpe",,,,2,False,10,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1|D0",False
3,4,4,11,"eigener Kennwert der Pumpe",,,,2,False,11,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1|D1",False
4,4,4,1,"eigener Kennwert der Pumpe",,,,2,False,1,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1",False
4,4,4,2,"eigener Kennwert der Pumpe",,,,2,False,2,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D2",False
4,4,4,3,"eigener Kennwert der Pumpe",,,,2,False,3,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D3",False
4,4,4,4,"eigener Kennwert der Pumpe",,,,2,False,4,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D4",False
4,4,4,5,"eigener Kennwert der Pumpe",,,,2,False,5,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D5",False
4,4,4,6,"eigener Kennwert der Pumpe",,,,2,False,6,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D6",False
4,4,4,7,"eigener Kennwert der Pumpe",,,,2,False,7,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D7",False
4,4,4,8,"eigener Kennwert der Pumpe",,,,2,False,8,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D8",False
4,4,4,9,"eigener Kennwert der Pumpe",,,,2,False,9,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D9",False
4,4,4,10,"eigener Kennwert der Pumpe",,,,2,False,10,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1|D0",False
4,4,4,11,"eigener Kennwert der Pumpe",,,,2,False,11,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1|D1",False
5,4,4,1,"eigener Kennwert der Pumpe",,,,2,False,1,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1",False
5,4,4,2,"eigener Kennwert der Pumpe",,,,2,False,2,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D2",False
5,4,4,3,"eigener Kennwert der Pumpe",,,,2,False,3,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D3",False
5,4,4,4,"eigener Kennwert der Pumpe",,,,2,False,4,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D4",False
5,4,4,5,"eigener Kennwert der Pumpe",,,,2,False,5,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D5",False
5,4,4,6,"eigener Kennwert der Pumpe",,,,2,False,6,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D6",False
5,4,4,7,"eigener Kennwert der Pumpe",,,,2,False,7,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D7",False
5,4,4,8,"eigener Kennwert der Pumpe",,,,2,False,8,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D8",False
5,4,4,9,"eigener Kennwert der Pumpe",,,,2,False,9,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D9",False
5,4,4,10,"eigener Kennwert der Pumpe",,,,2,False,10,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1|D0",False
5,4,4,11,"eigener Kennwert der Pumpe",,,,2,False,11,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1|D1",False
6,4,4,1,"eigener Kennwert der Pumpe",,,,2,False,1,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1",False
6,4,4,2,"eigener Kennwert der Pumpe",,,,2,False,2,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D2",False
6,4,4,3,"eigener Kennwert der Pumpe",,,,2,False,3,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D3",False
6,4,4,4,"eigener Kennwert der Pumpe",,,,2,False,4,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D4",False
6,4,4,5,"eigener Kennwert der Pumpe",,,,2,False,5,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D5",False
6,4,4,6,"eigener Kennwert der Pumpe",,,,2,False,6,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D6",False
6,4,4,7,"eigener Kennwert der Pumpe",,,,2,False,7,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D7",False
6,4,4,8,"eigener Kennwert der Pumpe",,,,2,False,8,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D8",False
6,4,4,9,"eigener Kennwert der Pumpe",,,,2,False,9,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D9",False
6,4,4,10,"eigener Kennwert der Pumpe",,,,2,False,10,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1|D0",False
6,4,4,11,"eigener Kennwert der Pumpe",,,,2,False,11,"eigener Kennwert der Pumpe; leer: Wert der Berechnung",True,"W|D1|D1",False
1,4,6,1,"Kälteleistungszahl EER",,,,2,False,1,"Kälteleistungszahl EER",True,"EER",False
1,4,6,2,"mittlerer Teillastwert PLV_AV",,,,2,False,2,"mittlerer Teillastwert PLV_AV",True,"PLV|DA|DV",False
2,4,6,1,"Kälteleistungszahl EER",,,,2,False,1,"Kälteleistungszahl EER",True,"EER",False
2,4,6,2,"mittlerer Teillastwert PLV_AV",,,,2,False,2,"mittlerer Teillastwert PLV_AV",True,"PLV|DA|DV",False
3,4,6,1,"Kälteleistungszahl EER",,,,2,False,1,"Kälteleistungszahl EER",True,"EER",False
3,4,6,2,"mittlerer Teillastwert PLV_AV",,,,2,False,2,"mittlerer Teillastwert PLV_AV",True,"PLV|DA|DV",False
3,4,6,3,"eigener Kennwert des Geräts",,,,2,False,3,"eigener Kennwert des Geräts; leer: Wert der Berechnung",True,"W|D3",False
1,3,6,2,"eigener Kennwert des Kessels",,,,2,False,5,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D2",False
1,3,6,5,"eigener Kennwert des Kessels",,,,2,False,6,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
1,3,6,6,"eigener Kennwert des Kessels",,,,2,False,7,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D6",False
1,3,6,7,"eigener Kennwert des Kessels",,,,2,False,8,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
2,3,6,2,"eigener Kennwert des Kessels",,,,2,False,5,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D2",False
2,3,6,5,"eigener Kennwert des Kessels",,,,2,False,6,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
2,3,6,6,"eigener Kennwert des Kessels",,,,2,False,7,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D6",False
2,3,6,7,"eigener Kennwert des Kessels",,,,2,False,8,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
3,3,6,2,"eigener Kennwert des Kessels",,,,2,False,5,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D2",False
3,3,6,5,"eigener Kennwert des Kessels",,,,2,False,6,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
3,3,6,6,"eigener Kennwert des Kessels",,,,2,False,7,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D6",False
3,3,6,7,"eigener Kennwert des Kessels",,,,2,False,8,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
4,3,6,2,"eigener Kennwert des Kessels",,,,2,False,5,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D2",False
4,3,6,5,"eigener Kennwert des Kessels",,,,2,False,6,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
4,3,6,6,"eigener Kennwert des Kessels",,,,2,False,7,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D6",False
4,3,6,7,"eigener Kennwert des Kessels",,,,2,False,8,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
17,3,6,2,"eigener Kennwert des Kessels",,,,2,False,5,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D2",False
17,3,6,5,"eigener Kennwert des Kessels",,,,2,False,6,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
17,3,6,6,"eigener Kennwert des Kessels",,,,2,False,7,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D6",False
17,3,6,7,"eigener Kennwert des Kessels",,,,2,False,8,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
18,3,6,2,"eigener Kennwert des Kessels",,,,2,False,5,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D2",False
18,3,6,5,"eigener Kennwert des Kessels",,,,2,False,6,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
18,3,6,6,"eigener Kennwert des Kessels",,,,2,False,7,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D6",False
18,3,6,7,"eigener Kennwert des Kessels",,,,2,False,8,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
27,3,6,2,"eigener Kennwert des Kessels",,,,2,False,5,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D2",False
27,3,6,5,"eigener Kennwert des Kessels",,,,2,False,6,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
27,3,6,6,"eigener Kennwert des Kessels",,,,2,False,7,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D6",False
27,3,6,7,"eigener Kennwert des Kessels",,,,2,False,8,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
3,1,6,1,"eigener Kennwert des Speichers",,,,2,False,1,"eigener Kennwert des Speichers; leer: Wert der Berechnung",True,"W|D1",False
1,5,6,2,"Peak-Leistungskoeffizient des Produkts (ohne Angabe bei Silizium-Zellen)","kW/m²",,,3,False,2,"Peak-Leistungskoeffizient des Produkts (ohne Angabe bei Silizium-Zellen)",True,"k|Dp|Dk",False
1,5,6,3,"Erträge aus einer Simulation (Monatswerte)","kWh",,,0,True,3,"Erträge aus einer Simulation (Monatswerte)",True,"E|DP|DV",False
1,5,5,2,"eigener Kennwert des Speichers",,,,2,False,2,"eigener Kennwert des Speichers; leer: Wert der Berechnung",True,"W|D2",False
5,3,3,1,"Anzahl der Geräte",,,,0,False,1,"Anzahl der Geräte",True,"n",False
5,3,3,2,"eigener Kennwert der Übergabe",,,,2,False,2,"eigener Kennwert der Übergabe; leer: Wert der Berechnung",True,"W|D2",False
5,3,3,3,"eigener Kennwert der Übergabe",,,,2,False,3,"eigener Kennwert der Übergabe; leer: Wert der Berechnung",True,"W|D3",False
13,3,3,1,"eigener Kennwert der Übergabe",,,,2,False,1,"eigener Kennwert der Übergabe; leer: Wert der Berechnung",True,"W|D1",False
13,3,3,2,"eigener Kennwert der Übergabe",,,,2,False,2,"eigener Kennwert der Übergabe; leer: Wert der Berechnung",True,"W|D2",False
7,3,6,1,"Deckungsanteil der KWK an der Wärmeerzeugung (0 bis 1)",,,,3,False,1,"Deckungsanteil der KWK an der Wärmeerzeugung (0 bis 1)",True,"|Sk",False
7,3,6,2,"Stromkennzahl",,,,3,False,2,"Stromkennzahl",True,"|Ss",False
7,3,6,3,"Gesamtwirkungsgrad bezogen auf den Brennwert",,,,3,False,3,"Gesamtwirkungsgrad bezogen auf den Brennwert",True,"|Sh|DK|DW|DK",False
7,3,6,4,"Feuerungsleistung","kW",,,1,False,4,"Feuerungsleistung",True,"Q|DF",False
7,3,6,5,"Pufferspeichervolumen der Mikro-KWK","m³",,,2,False,5,"Pufferspeichervolumen der Mikro-KWK",True,"V|DS",False
7,3,6,6,"thermische Leistung der Mikro-KWK","kW",,,1,False,6,"thermische Leistung der Mikro-KWK",True,"Q|Dt|Dh",False
7,3,6,7,"zusätzliche Verluste des Verteilnetzes","kWh/a",,,0,False,7,"zusätzliche Verluste des Verteilnetzes",True,"Q|DV|D,|Dz|Du|Ds",False
24,3,6,1,"Deckungsanteil der KWK an der Wärmeerzeugung (0 bis 1)",,,,3,False,1,"Deckungsanteil der KWK an der Wärmeerzeugung (0 bis 1)",True,"|Sk",False
24,3,6,2,"Stromkennzahl",,,,3,False,2,"Stromkennzahl",True,"|Ss",False
24,3,6,3,"Gesamtwirkungsgrad bezogen auf den Brennwert",,,,3,False,3,"Gesamtwirkungsgrad bezogen auf den Brennwert",True,"|Sh|DK|DW|DK",False
24,3,6,5,"Pufferspeichervolumen der Mikro-KWK","m³",,,2,False,4,"Pufferspeichervolumen der Mikro-KWK",True,"V|DS",False
24,3,6,6,"thermische Leistung der Mikro-KWK","kW",,,1,False,5,"thermische Leistung der Mikro-KWK",True,"Q|Dt|Dh",False
24,3,6,7,"zusätzliche Verluste des Verteilnetzes","kWh/a",,,0,False,6,"zusätzliche Verluste des Verteilnetzes",True,"Q|DV|D,|Dz|Du|Ds",False
26,3,6,1,"eigener Kennwert der Brennstoffzelle",,,,2,False,1,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D1",False
26,3,6,2,"eigener Kennwert der Brennstoffzelle",,,,2,False,2,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D2",False
26,3,6,3,"eigener Kennwert der Brennstoffzelle",,,,2,False,3,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D3",False
26,3,6,4,"eigener Kennwert der Brennstoffzelle",,,,2,False,4,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D4",False
26,3,6,5,"eigener Kennwert der Brennstoffzelle",,,,2,False,5,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D5",False
26,3,6,6,"eigener Kennwert der Brennstoffzelle",,,,2,False,6,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D6",False
26,3,6,7,"eigener Kennwert der Brennstoffzelle",,,,2,False,7,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D7",False
26,3,6,8,"eigener Kennwert der Brennstoffzelle",,,,2,False,8,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D8",False
26,3,6,9,"eigener Kennwert der Brennstoffzelle",,,,2,False,9,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D9",False
26,3,6,10,"zusätzliche Verluste des Verteilnetzes","kWh/a",,,0,False,10,"zusätzliche Verluste des Verteilnetzes",True,"Q|DV|D,|Dz|Du|Ds",False
26,3,6,11,"eigener Kennwert der Brennstoffzelle",,,,2,False,11,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D1|D1",False
26,3,6,12,"eigener Kennwert der Brennstoffzelle",,,,2,False,12,"eigener Kennwert der Brennstoffzelle; leer: Wert der Berechnung",True,"W|D1|D2",False
12,3,6,1,"eigener Kennwert der Feuerstätte",,,,2,False,1,"eigener Kennwert der Feuerstätte; leer: Wert der Berechnung",True,"W|D1",False
12,3,6,2,"eigener Kennwert der Feuerstätte",,,,2,False,2,"eigener Kennwert der Feuerstätte; leer: Wert der Berechnung",True,"W|D2",False
14,3,6,1,"Nennwärmeleistung","kW",,,1,False,1,"Nennwärmeleistung",True,"Q|DN",False
19,3,6,1,"Temperaturdifferenz der Prüfstandsmessung","K",,,1,False,1,"Temperaturdifferenz der Prüfstandsmessung",True,"|SDq",False
19,3,6,3,"Leistungsaufnahme Sekundärkreis","W",,,0,False,2,"Leistungsaufnahme Sekundärkreis",True,"P|Ds|De|Dk",False
19,3,6,5,"Druckverlust Sekundärseite","kPa",,,1,False,3,"Druckverlust Sekundärseite",True,"|SDp|Ds|De|Dk",False
19,3,6,7,"Volumenstrom Sekundärseite","m³/h",,,2,False,4,"Volumenstrom Sekundärseite",True,"V|Ds|De|Dk",False
19,3,6,8,"Quelltemperaturen (Monatswerte)","°C",,,1,True,5,"Quelltemperaturen (Monatswerte)",True,"|Sq|DQ",False
19,3,6,9,"Einsatzgrenze","°C",,,1,False,6,"Einsatzgrenze",True,"|Sq|DE|Di|Dn|Ds",False
19,3,6,10,"Bivalenztemperatur","°C",,,1,False,7,"Bivalenztemperatur",True,"|Sq|DB|Di|Dv",False
19,3,6,11,"Nennwärmeleistung","kW",,,1,False,8,"Nennwärmeleistung",True,"Q|DN",False
19,3,6,12,"maximale Vorlauftemperatur (40 bis 65 °C)","°C",,,1,False,9,"maximale Vorlauftemperatur (40 bis 65 °C)",True,"|Sq|DV|D,|Dm|Da|Dx",False
20,3,6,1,"Temperaturdifferenz der Prüfstandsmessung","K",,,1,False,1,"Temperaturdifferenz der Prüfstandsmessung",True,"|SDq",False
20,3,6,3,"Leistungsaufnahme Sekundärkreis","W",,,0,False,2,"Leistungsaufnahme Sekundärkreis",True,"P|Ds|De|Dk",False
20,3,6,5,"Druckverlust Sekundärseite","kPa",,,1,False,3,"Druckverlust Sekundärseite",True,"|SDp|Ds|De|Dk",False
20,3,6,7,"Volumenstrom Sekundärseite","m³/h",,,2,False,4,"Volumenstrom Sekundärseite",True,"V|Ds|De|Dk",False
20,3,6,8,"Quelltemperatur (für alle Monate)","°C",,,1,False,5,"Quelltemperatur (für alle Monate)",True,"|Sq|DQ",False
20,3,6,9,"Einsatzgrenze","°C",,,1,False,6,"Einsatzgrenze",True,"|Sq|DE|Di|Dn|Ds",False
20,3,6,10,"Bivalenztemperatur","°C",,,1,False,7,"Bivalenztemperatur",True,"|Sq|DB|Di|Dv",False
20,3,6,11,"Nennwärmeleistung","kW",,,1,False,8,"Nennwärmeleistung",True,"Q|DN",False
20,3,6,12,"maximale Vorlauftemperatur (40 bis 65 °C)","°C",,,1,False,9,"maximale Vorlauftemperatur (40 bis 65 °C)",True,"|Sq|DV|D,|Dm|Da|Dx",False
21,3,6,1,"Temperaturdifferenz der Prüfstandsmessung","K",,,1,False,1,"Temperaturdifferenz der Prüfstandsmessung",True,"|SDq",False
21,3,6,3,"Leistungsaufnahme Sekundärkreis","W",,,0,False,2,"Leistungsaufnahme Sekundärkreis",True,"P|Ds|De|Dk",False
21,3,6,5,"Druckverlust Sekundärseite","kPa",,,1,False,3,"Druckverlust Sekundärseite",True,"|SDp|Ds|De|Dk",False
21,3,6,7,"Volumenstrom Sekundärseite","m³/h",,,2,False,4,"Volumenstrom Sekundärseite",True,"V|Ds|De|Dk",False
21,3,6,9,"Einsatzgrenze","°C",,,1,False,5,"Einsatzgrenze",True,"|Sq|DE|Di|Dn|Ds",False
21,3,6,10,"Bivalenztemperatur","°C",,,1,False,6,"Bivalenztemperatur",True,"|Sq|DB|Di|Dv",False
21,3,6,11,"Nennwärmeleistung","kW",,,1,False,7,"Nennwärmeleistung",True,"Q|DN",False
21,3,6,12,"maximale Vorlauftemperatur (40 bis 65 °C)","°C",,,1,False,8,"maximale Vorlauftemperatur (40 bis 65 °C)",True,"|Sq|DV|D,|Dm|Da|Dx",False
22,3,6,1,"Temperaturdifferenz der Prüfstandsmessung","K",,,1,False,1,"Temperaturdifferenz der Prüfstandsmessung",True,"|SDq",False
22,3,6,8,"Quelltemperaturen (Monatswerte)","°C",,,1,True,2,"Quelltemperaturen (Monatswerte)",True,"|Sq|DQ",False
22,3,6,9,"Einsatzgrenze","°C",,,1,False,3,"Einsatzgrenze",True,"|Sq|DE|Di|Dn|Ds",False
22,3,6,10,"Bivalenztemperatur","°C",,,1,False,4,"Bivalenztemperatur",True,"|Sq|DB|Di|Dv",False
22,3,6,11,"Nennwärmeleistung","kW",,,1,False,5,"Nennwärmeleistung",True,"Q|DN",False
22,3,6,12,"maximale Vorlauftemperatur (40 bis 65 °C)","°C",,,1,False,6,"maximale Vorlauftemperatur (40 bis 65 °C)",True,"|Sq|DV|D,|Dm|Da|Dx",False
15,3,6,1,"Temperaturdifferenz der Prüfstandsmessung","K",,,1,False,1,"Temperaturdifferenz der Prüfstandsmessung",True,"|SDq",False
15,3,6,2,"Leistungsaufnahme Primärkreis (Quelle)","W",,,0,False,2,"Leistungsaufnahme Primärkreis (Quelle)",True,"P|Dp|Dr|Di",False
15,3,6,3,"Leistungsaufnahme Sekundärkreis","W",,,0,False,3,"Leistungsaufnahme Sekundärkreis",True,"P|Ds|De|Dk",False
15,3,6,4,"Druckverlust Primärseite","kPa",,,1,False,4,"Druckverlust Primärseite",True,"|SDp|Dp|Dr|Di",False
15,3,6,5,"Druckverlust Sekundärseite","kPa",,,1,False,5,"Druckverlust Sekundärseite",True,"|SDp|Ds|De|Dk",False
15,3,6,6,"Volumenstrom Primärseite","m³/h",,,2,False,6,"Volumenstrom Primärseite",True,"V|Dp|Dr|Di",False
15,3,6,7,"Volumenstrom Sekundärseite","m³/h",,,2,False,7,"Volumenstrom Sekundärseite",True,"V|Ds|De|Dk",False
15,3,6,8,"Anteil der zurückgewonnenen Brennstoffenergie",,,,2,False,8,"Anteil der zurückgewonnenen Brennstoffenergie",True,"|Se|DB|Dr",False
15,3,6,9,"Einsatzgrenze","°C",,,1,False,9,"Einsatzgrenze",True,"|Sq|DE|Di|Dn|Ds",False
15,3,6,10,"Bivalenztemperatur","°C",,,1,False,10,"Bivalenztemperatur",True,"|Sq|DB|Di|Dv",False
16,3,6,1,"Temperaturdifferenz der Prüfstandsmessung","K",,,1,False,1,"Temperaturdifferenz der Prüfstandsmessung",True,"|SDq",False
16,3,6,2,"Leistungsaufnahme Primärkreis (Quelle)","W",,,0,False,2,"Leistungsaufnahme Primärkreis (Quelle)",True,"P|Dp|Dr|Di",False
16,3,6,3,"Leistungsaufnahme Sekundärkreis","W",,,0,False,3,"Leistungsaufnahme Sekundärkreis",True,"P|Ds|De|Dk",False
16,3,6,4,"Druckverlust Primärseite","kPa",,,1,False,4,"Druckverlust Primärseite",True,"|SDp|Dp|Dr|Di",False
16,3,6,5,"Druckverlust Sekundärseite","kPa",,,1,False,5,"Druckverlust Sekundärseite",True,"|SDp|Ds|De|Dk",False
16,3,6,6,"Volumenstrom Primärseite","m³/h",,,2,False,6,"Volumenstrom Primärseite",True,"V|Dp|Dr|Di",False
16,3,6,7,"Volumenstrom Sekundärseite","m³/h",,,2,False,7,"Volumenstrom Sekundärseite",True,"V|Ds|De|Dk",False
16,3,6,8,"Anteil der zurückgewonnenen Brennstoffenergie",,,,2,False,8,"Anteil der zurückgewonnenen Brennstoffenergie",True,"|Se|DB|Dr",False
16,3,6,9,"Einsatzgrenze","°C",,,1,False,9,"Einsatzgrenze",True,"|Sq|DE|Di|Dn|Ds",False
16,3,6,10,"Bivalenztemperatur","°C",,,1,False,10,"Bivalenztemperatur",True,"|Sq|DB|Di|Dv",False
23,3,6,11,"Nennwärmeleistung","kW",,,1,False,1,"Nennwärmeleistung",True,"Q|DN",False
25,3,6,1,"Monatswerte der Abluft-Wärmepumpe",,,,1,True,1,"Monatswerte der Abluft-Wärmepumpe",True,"W|D1",False
3,4,1,1,"Vorlauftemperatur","°C",,,1,False,1,"Vorlauftemperatur",True,"|Sq|DV",False
3,4,1,2,"Rücklauftemperatur","°C",,,1,False,2,"Rücklauftemperatur",True,"|Sq|DR",False
3,4,1,3,"Leistungsaufnahme aller Ventilatoren im Kreis","W",,,0,False,3,"Leistungsaufnahme aller Ventilatoren im Kreis",True,"P|DV|De|Dn|Dt",False
3,4,1,4,"Leistungsaufnahme aller Pumpen im Kreis","W",,,0,False,4,"Leistungsaufnahme aller Pumpen im Kreis",True,"P|DP|Du|Dm|Dp",False
5,4,6,1,"eigener Kennwert der Grundwasserkühlung",,,,2,False,1,"eigener Kennwert der Grundwasserkühlung; leer: Wert der Berechnung",True,"W|D1",False
5,4,6,2,"eigener Kennwert der Grundwasserkühlung",,,,2,False,2,"eigener Kennwert der Grundwasserkühlung; leer: Wert der Berechnung",True,"W|D2",False
6,4,6,1,"eigener Kennwert des Erdsondenfelds",,,,2,False,1,"eigener Kennwert des Erdsondenfelds; leer: Wert der Berechnung",True,"W|D1",False
7,4,6,1,"eigener Kennwert des Kälteerzeugers",,,,2,False,1,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D1",False
7,4,6,2,"eigener Kennwert des Kälteerzeugers",,,,2,False,2,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D2",False
7,4,6,3,"eigener Kennwert des Kälteerzeugers",,,,2,False,3,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D3",False
7,4,6,4,"eigener Kennwert des Kälteerzeugers",,,,2,False,4,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D4",False
7,4,6,5,"mittlerer Teillastwert PLV_AV",,,,2,False,5,"mittlerer Teillastwert PLV_AV",True,"PLV|DA|DV",False
7,4,6,6,"Kälteleistungszahl EER",,,,2,False,6,"Kälteleistungszahl EER",True,"EER",False
8,4,6,1,"eigener Kennwert des Kälteerzeugers",,,,2,False,1,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D1",False
8,4,6,2,"eigener Kennwert des Kälteerzeugers",,,,2,False,2,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D2",False
8,4,6,3,"eigener Kennwert des Kälteerzeugers",,,,2,False,3,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D3",False
8,4,6,4,"eigener Kennwert des Kälteerzeugers",,,,2,False,4,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D4",False
8,4,6,5,"eigener Kennwert des Kälteerzeugers",,,,2,False,5,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D5",False
9,4,6,1,"eigener Kennwert des Kälteerzeugers",,,,2,False,1,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D1",False
9,4,6,2,"eigener Kennwert des Kälteerzeugers",,,,2,False,2,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D2",False
9,4,6,3,"eigener Kennwert des Kälteerzeugers",,,,2,False,3,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D3",False
9,4,6,4,"eigener Kennwert des Kälteerzeugers",,,,2,False,4,"eigener Kennwert des Kälteerzeugers; leer: Wert der Berechnung",True,"W|D4",False
10,4,6,1,"Kälteleistungszahl EER",,,,2,False,1,"Kälteleistungszahl EER",True,"EER",False
10,4,6,2,"mittlerer Teillastwert PLV_AV",,,,2,False,2,"mittlerer Teillastwert PLV_AV",True,"PLV|DA|DV",False
2,5,6,1,"Rotorfläche","m²",,,1,False,1,"Rotorfläche",True,"A|DR|Do|Dt|Do|Dr",False
2,5,6,2,"Nabenhöhe","m",,,1,False,2,"Nabenhöhe",True,"h|DN|Da|Db|De",False
5,1,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
5,1,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,2,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
5,1,6,5,"eigener Kennwert des Kessels",,,,2,False,3,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
5,1,6,7,"eigener Kennwert des Kessels",,,,2,False,4,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
5,1,6,8,"Nennwärmeleistung","kW",,,1,False,5,"Nennwärmeleistung",True,"Q|DN",False
6,1,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
6,1,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,2,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
6,1,6,5,"eigener Kennwert des Kessels",,,,2,False,3,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
6,1,6,7,"eigener Kennwert des Kessels",,,,2,False,4,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
6,1,6,8,"Nennwärmeleistung","kW",,,1,False,5,"Nennwärmeleistung",True,"Q|DN",False
7,1,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
7,1,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,2,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
7,1,6,5,"eigener Kennwert des Kessels",,,,2,False,3,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
7,1,6,7,"eigener Kennwert des Kessels",,,,2,False,4,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
7,1,6,8,"Nennwärmeleistung","kW",,,1,False,5,"Nennwärmeleistung",True,"Q|DN",False
10,1,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
10,1,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,2,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
10,1,6,5,"eigener Kennwert des Kessels",,,,2,False,3,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
10,1,6,7,"eigener Kennwert des Kessels",,,,2,False,4,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
10,1,6,8,"Nennwärmeleistung","kW",,,1,False,5,"Nennwärmeleistung",True,"Q|DN",False
11,1,6,1,"Bereitschaftsverlust q_B,70",,,,2,False,1,"Bereitschaftsverlust q_B,70",True,"q|DB|D,|D7|D0",False
11,1,6,4,"Kesselwirkungsgrad bei Nennlast",,,,2,False,2,"Kesselwirkungsgrad bei Nennlast",True,"|Sh|DK|D,|D1|D0|D0",False
11,1,6,5,"eigener Kennwert des Kessels",,,,2,False,3,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D5",False
11,1,6,7,"eigener Kennwert des Kessels",,,,2,False,4,"eigener Kennwert des Kessels; leer: Wert der Berechnung",True,"W|D7",False
11,1,6,8,"Nennwärmeleistung","kW",,,1,False,5,"Nennwärmeleistung",True,"Q|DN",False
8,1,6,1,"Belastungsgrad der KWK (allein in der Erzeugungseinheit: 1)",,,,3,False,1,"Belastungsgrad der KWK (allein in der Erzeugungseinheit: 1)",True,"|Sk",False
8,1,6,2,"Stromkennzahl",,,,3,False,2,"Stromkennzahl",True,"|Ss",False
8,1,6,3,"Gesamtwirkungsgrad bezogen auf den Brennwert",,,,3,False,3,"Gesamtwirkungsgrad bezogen auf den Brennwert",True,"|Sh|DK|DW|DK",False
8,1,6,4,"Feuerungsleistung","kW",,,1,False,4,"Feuerungsleistung",True,"Q|DF",False
12,1,6,1,"eigener Kennwert der Wärmepumpe",,,,2,False,1,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1",False
12,1,6,2,"Leistungsaufnahme Primärkreis (Quelle)","W",,,0,False,2,"Leistungsaufnahme Primärkreis (Quelle)",True,"P|Dp|Dr|Di",False
12,1,6,4,"eigener Kennwert der Wärmepumpe",,,,2,False,3,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D4",False
12,1,6,6,"eigener Kennwert der Wärmepumpe",,,,2,False,4,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D6",False
12,1,6,9,"eigener Kennwert der Wärmepumpe",,,,2,False,5,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D9",False
12,1,6,10,"eigener Kennwert der Wärmepumpe",,,,2,False,6,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D0",False
12,1,6,11,"eigener Kennwert der Wärmepumpe",,,,2,False,7,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D1",False
12,1,6,12,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)","°C",,,1,False,8,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)",True,"|Sq|DW|DW",False
13,1,6,1,"eigener Kennwert der Wärmepumpe",,,,2,False,1,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1",False
13,1,6,2,"Leistungsaufnahme Primärkreis (Quelle)","W",,,0,False,2,"Leistungsaufnahme Primärkreis (Quelle)",True,"P|Dp|Dr|Di",False
13,1,6,4,"eigener Kennwert der Wärmepumpe",,,,2,False,3,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D4",False
13,1,6,6,"eigener Kennwert der Wärmepumpe",,,,2,False,4,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D6",False
13,1,6,9,"eigener Kennwert der Wärmepumpe",,,,2,False,5,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D9",False
13,1,6,10,"eigener Kennwert der Wärmepumpe",,,,2,False,6,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D0",False
13,1,6,11,"eigener Kennwert der Wärmepumpe",,,,2,False,7,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D1",False
13,1,6,12,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)","°C",,,1,False,8,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)",True,"|Sq|DW|DW",False
14,1,6,1,"eigener Kennwert der Wärmepumpe",,,,2,False,1,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1",False
14,1,6,2,"Leistungsaufnahme Primärkreis (Quelle)","W",,,0,False,2,"Leistungsaufnahme Primärkreis (Quelle)",True,"P|Dp|Dr|Di",False
14,1,6,4,"eigener Kennwert der Wärmepumpe",,,,2,False,3,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D4",False
14,1,6,6,"eigener Kennwert der Wärmepumpe",,,,2,False,4,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D6",False
14,1,6,9,"eigener Kennwert der Wärmepumpe",,,,2,False,5,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D9",False
14,1,6,10,"eigener Kennwert der Wärmepumpe",,,,2,False,6,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D0",False
14,1,6,11,"eigener Kennwert der Wärmepumpe",,,,2,False,7,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D1",False
14,1,6,12,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)","°C",,,1,False,8,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)",True,"|Sq|DW|DW",False
15,1,6,1,"eigener Kennwert der Wärmepumpe",,,,2,False,1,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1",False
15,1,6,2,"Leistungsaufnahme Primärkreis (Quelle)","W",,,0,False,2,"Leistungsaufnahme Primärkreis (Quelle)",True,"P|Dp|Dr|Di",False
15,1,6,4,"eigener Kennwert der Wärmepumpe",,,,2,False,3,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D4",False
15,1,6,6,"eigener Kennwert der Wärmepumpe",,,,2,False,4,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D6",False
15,1,6,8,"Quelltemperatur der Abluft (für alle Monate)","°C",,,1,False,5,"Quelltemperatur der Abluft (für alle Monate)",True,"|Sq|DQ",False
15,1,6,9,"eigener Kennwert der Wärmepumpe",,,,2,False,6,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D9",False
15,1,6,10,"eigener Kennwert der Wärmepumpe",,,,2,False,7,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D0",False
15,1,6,11,"eigener Kennwert der Wärmepumpe",,,,2,False,8,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D1",False
15,1,6,12,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)","°C",,,1,False,9,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)",True,"|Sq|DW|DW",False
16,1,6,1,"eigener Kennwert der Wärmepumpe",,,,2,False,1,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1",False
16,1,6,2,"Leistungsaufnahme Primärkreis (Quelle)","W",,,0,False,2,"Leistungsaufnahme Primärkreis (Quelle)",True,"P|Dp|Dr|Di",False
16,1,6,4,"eigener Kennwert der Wärmepumpe",,,,2,False,3,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D4",False
16,1,6,6,"eigener Kennwert der Wärmepumpe",,,,2,False,4,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D6",False
16,1,6,9,"eigener Kennwert der Wärmepumpe",,,,2,False,5,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D9",False
16,1,6,10,"eigener Kennwert der Wärmepumpe",,,,2,False,6,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D0",False
16,1,6,11,"eigener Kennwert der Wärmepumpe",,,,2,False,7,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D1",False
16,1,6,12,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)","°C",,,1,False,8,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)",True,"|Sq|DW|DW",False
22,1,6,1,"eigener Kennwert der Wärmepumpe",,,,2,False,1,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1",False
22,1,6,2,"Leistungsaufnahme Primärkreis (Quelle)","W",,,0,False,2,"Leistungsaufnahme Primärkreis (Quelle)",True,"P|Dp|Dr|Di",False
22,1,6,4,"eigener Kennwert der Wärmepumpe",,,,2,False,3,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D4",False
22,1,6,6,"eigener Kennwert der Wärmepumpe",,,,2,False,4,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D6",False
22,1,6,9,"eigener Kennwert der Wärmepumpe",,,,2,False,5,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D9",False
22,1,6,10,"eigener Kennwert der Wärmepumpe",,,,2,False,6,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D0",False
22,1,6,11,"eigener Kennwert der Wärmepumpe",,,,2,False,7,"eigener Kennwert der Wärmepumpe; leer: Wert der Berechnung",True,"W|D1|D1",False
22,1,6,12,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)","°C",,,1,False,8,"Temperaturniveau der Wärmepumpe (30 bis 80 °C)",True,"|Sq|DW|DW",False
17,1,6,1,"Monatswerte der Abluft-Wärmepumpe",,,,1,True,1,"Monatswerte der Abluft-Wärmepumpe",True,"W|D1",False
18,1,6,1,"eigener Kennwert der Station",,,,2,False,1,"eigener Kennwert der Station; leer: Wert der Berechnung",True,"W|D1",False
