"Art","Kennwert","Wert","Einheit","Abschnitt"
