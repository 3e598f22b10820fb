"Art","Kennwert","Fall","Wert","Einheit","Abschnitt"
