"Gruppe","Schluessel","Wert","Einheit","Abschnitt"
"Uebergabe","0",0,"-","Testfall C: Verluste 0"
"Verteilung","0",0,"-","Testfall C: Verluste 0"
