"ID","Bezeichnung","TEK_H","TEK_WW","TEK_RLT","TEK_Lighting","TEK_K","TEK_K_HE","TEK_K_Steam","TEK_Div"
1,"Verwaltungsgebäude (allgemein)",48.5,6.9,3.2,10.7,2.6,3.1,0.1,2.8
2,"Parlaments- und Gerichtsgebäude",49.9,6.8,3,9.5,1.2,0.9,1.7,0.6
3,"Ministerien u. Ämter u. Behörden",48.3,7.4,3.7,10.8,1.5,1.2,1,0.7
4,"Polizeidienstgebäude",52.4,7.4,2.5,10.4,0.5,0.4,0,0.7
5,"Gebäude für öffentliche Bereitschaftsdienste",51.6,10.2,3,7.8,0.3,0.2,0,4
6,"Feuerwehrdienstgebäude",50.8,7.1,3.2,6.7,0.3,0.2,0,3.7
7,"Bürogebäude",49,8.1,4.7,12.9,2.9,2.2,0,2.8
8,"Bürogebäude - überwiegend Großraumbüros",47.4,12.8,7.3,16.6,6,4.3,0,0.9
9,"Bankgebäude",48,6.4,1.6,10.7,1.5,1.1,0,0.6
10,"Hochschule und Forschung (allgemein)",66.5,6.7,13.3,11,3.4,2.2,3.8,1.2
11,"Gebäude für Lehre",57.2,5.6,8.7,8.5,2.5,1.5,0.4,1.1
12,"Institute für Lehre und Forschung",65,7.6,13.8,11.7,3.5,2.4,14.7,2.1
13,"Gebäude für Forschung ohne Lehre",87.8,7.4,14.9,14.8,3.5,2.4,0,1.2
14,"Laborgebäude",82.8,8,20.3,13.5,4.2,2.9,1.7,1.3
15,"Gesundheitswesen (allgemein)",55.7,15.3,4.9,17.4,1.6,1.3,0,1.1
16,"Krankenhäuser (ohne Forschung und Lehre)",64.1,40.8,10.4,15.8,1.7,1.6,0,1.2
17,"Krankenhäuser (ohne Forschung und Lehre) und teilstationäre Versorgung",61.7,33.6,9.2,15.9,1.7,1.6,0,0.9
18,"Medizinische Einrichtungen für nicht stationäre Versorgung",51.2,8.6,2.2,18.3,1.4,1,0,1.3
19,"Gebäude für Reha, Kur und Genesung",59.4,22.1,6,14.6,0.9,0.7,0,3.5
20,"Bildungseinrichtungen (allgemein)",49.7,19.5,4.1,5.5,0.2,0.2,0,0.6
21,"Schulen",49.3,22.4,3.9,5.5,0.3,0.2,0,0.6
22,"Kinderbetreuungseinrichtungen",50.4,17.3,4.2,5.5,0.1,0.1,0,0.6
23,"Kultureinrichtungen (allgemein)",55.9,7.5,6.7,9,1.6,1.2,0.1,0.3
24,"Bibliotheken / Archive",49,5,2.1,14.3,0.5,0.4,0,0.3
25,"Ausstellungsgebäude",57.6,7.7,6.3,7.8,1.7,1.3,0.3,0.2
26,"Veranstaltungsgebäude",58.4,9.1,7,8.9,1.3,0.9,0.1,0.3
27,"Gemeinschafts- / Gemeindehäuser",63.6,10,5.6,10.8,0.8,0.6,0.1,6
28,"Opern / Theater",58.8,7.6,9.1,8.6,2,1.3,0,0.9
29,"Sporteinrichtungen (allgemein)",65.5,27.3,6.4,14.5,0.6,0.6,0,1.9
30,"Sporthallen",68.6,22,4.6,14.3,0.2,0.2,0,0.1
31,"Fitnessstudios",60.6,62.2,11.9,24.5,4,4.2,0,8.9
32,"Schwimmhallen",63.8,24.7,8.3,13.4,1.1,1.1,30,7.3
33,"Gebäude für Sportaußenanlagen",75.2,22.5,5.7,10.2,0,0,0,5.5
34,"Verpflegungseinrichtungen (allgemein)",75.9,77.7,16.6,18.1,3.5,3,0,24.8
35,"Beherbergungsstätten (allgemein)",52.1,86,9.1,9.1,3.3,2.7,0,7
36,"Hotels / Pensionen",51.2,89.1,9.1,8.6,3.5,2.9,0,6.8
37,"Jugendherbergen u. Ferienhäuser",63.4,50.9,1.9,12.6,0,0,0,8.8
38,"Gaststätten",77.8,79,13.7,19.7,3.8,3.3,0,25.2
39,"Mensen u. Kantinen",67,67.3,21,11.4,0.7,0.5,0,22.7
40,"Gewerbliche und industrielle Gebäude (allgemein)",38.7,12.6,2.1,9.6,0.8,0.5,0,12.2
41,"Gewerbliche und industrielle Gebäude - schwere Arbeit, stehende Tätigkeit",37.8,20,3.1,11.8,1,0.6,0,22.6
42,"Gewerbliche und industrielle Gebäude - Mischung aus leichter u. schwerer Arbeit",36,24.2,3.8,13,2.1,1.2,0,24.9
43,"Gewerbliche und industrielle Gebäude - leichte Arbeit, überwiegend sitzende Tätigkeit",38.1,19.8,3.3,15.2,1.9,1.1,0,22.3
44,"Gebäude für Lagerung",38.1,19.3,3.3,13.2,1.7,1,0,21.6
45,"Verkaufsstätten (allgemein)",47.9,7.6,5.6,16.3,2.6,2,0,6.9
46,"Kaufhäuser",45.9,6.4,6,16.6,1.1,0.9,0,2.7
47,"Kaufhauszentren / Einkaufszentren",47.3,11.1,7.4,16.6,4.6,3.5,0.1,5.5
48,"Märkte",48.7,6.2,7.3,17.3,2.8,2.1,0,10.5
49,"Märkte mit sehr hohem Anteil von Kühlung für Lebensmittel",48.7,6.2,7.3,17.3,2.8,2.1,0,72.5
50,"Läden",46.8,6.4,1.9,15.8,0.9,0.7,0,2.1
51,"Läden mit sehr hohem Anteil von Kühlung für Lebensmittel",46.8,6.4,1.9,15.8,0.9,0.7,0,54.1
52,"Fernmeldetechnik",38.4,4,3.4,16,0,0,0,53.7
53,"Sonstiges",,,,,,,,
