"Kennwert","Art","VonV","BisV","Wert","Einheit","Abschnitt"
"w_Test",,,,12,"kWh/(m²a)","Testfall"
"Wohnen",,,,12,"kWh/(m²a)","Testfall"
"dhw01_Office",,,,5,"kWh/(m²a)","Testfall"
