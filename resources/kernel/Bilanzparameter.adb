"Kennwert","Wert","Einheit","Abschnitt"
