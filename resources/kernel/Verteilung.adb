"Kennwert","Fall","Wert","Einheit","Abschnitt"
