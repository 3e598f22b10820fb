"Kennwert","Fall","Wert","Einheit","Abschnitt"
"theta_amb","2",20,"°C","Testfall"
"theta_amb","1",10,"°C","Testfall"
"U","0",0.2,"W/(mK)","Testfall"
