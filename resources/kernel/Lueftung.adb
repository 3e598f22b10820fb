"Kennwert","Art","Klasse","Wert","Einheit","Abschnitt"
