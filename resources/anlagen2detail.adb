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
