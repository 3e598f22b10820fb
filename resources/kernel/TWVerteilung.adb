"Kennwert","Art","VonV","BisV","Wert","Einheit","Abschnitt"
