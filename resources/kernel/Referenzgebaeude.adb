"Gesetz","Gebaeudeart","Bauteil","Kategorie","Kennwert","Wert","Einheit","Quelle"
