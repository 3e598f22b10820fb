"Bezeichnung","Beschreibung","Bild","Text","ID"
"eigenes Bild",,,,0
