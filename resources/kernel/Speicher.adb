"VolumenVon","VolumenBis","qB","Abschnitt"
