"VolumenVon","VolumenBis","qB","Abschnitt"
0,1000,1.5,"Testfall"
