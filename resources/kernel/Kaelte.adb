"Gruppe","Schluessel","Wert","Einheit","Abschnitt"
