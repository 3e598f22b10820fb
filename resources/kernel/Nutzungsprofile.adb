"strObjectID","Bezeichnung","Wohnen","UPTempHSoll","UPQip","UPQifac","UPVa","UPAnnualOpDays","UPTempCSoll","UPDeltaTempNA","UPBeginNutz","UPEndNutz","UPBeginH","UPEndH","UPBeginV","UPEndV","UPHNe"
"w01_ResidentialBuilding_EFH","Wohnen (EFH)",True,,,0.0,0.0,365.0,,,0.0,24.0,0.0,24.0,0.0,24.0,0.0
"w02_ResidentialBuilding_MFH","Wohnen (MFH)",True,,,0.0,0.0,365.0,,,0.0,24.0,0.0,24.0,0.0,24.0,0.0
"n01_SingleOffice","Einzelbüro",False,21.0,30.0,43.0,4.0,250.0,24.0,4.0,7.0,18.0,5.0,18.0,5.0,18.0,0.8
"n02_GroupOffice","Gruppenbüro (zwei bis sechs Arbeitsplätze)",False,21.0,30.0,43.0,4.0,250.0,24.0,4.0,7.0,18.0,5.0,18.0,5.0,18.0,0.8
"n03_OpenPlanOffice","Großraumbüro (ab sieben Arbeitsplätze)",False,21.0,42.0,60.0,6.0,250.0,24.0,4.0,7.0,18.0,5.0,18.0,5.0,18.0,0.8
"n04_Meeting","Besprechung, Sitzung, Seminar",False,21.0,93.0,8.0,15.0,250.0,24.0,4.0,7.0,18.0,5.0,18.0,5.0,18.0,0.8
"n05_BankingHall","Schalterhalle",False,21.0,35.0,24.0,2.0,250.0,24.0,4.0,7.0,18.0,5.0,18.0,5.0,18.0,0.8
"n06_Retail","Einzelhandel / Kaufhaus",False,21.0,84.0,24.0,4.0,300.0,24.0,4.0,8.0,20.0,6.0,20.0,6.0,20.0,0.8
"n07_RetailRefrigerated","Einzelhandel / Kaufhaus (Leb.-Abteilung mit Kühlprodukten)",False,21.0,84.0,-170.0,4.0,300.0,24.0,4.0,8.0,20.0,6.0,20.0,6.0,20.0,0.8
"n08_Classroom","Klassenzimmer (Schule), Gruppenraum (Kindergarten)",False,21.0,100.0,20.0,10.0,200.0,24.0,4.0,8.0,15.0,6.0,15.0,6.0,15.0,0.8
"n09_LectureHall","Hörsaal, Auditorium",False,21.0,420.0,24.0,30.0,150.0,24.0,4.0,8.0,18.0,6.0,18.0,6.0,18.0,0.8
"n10_Ward","Bettenzimmer",False,22.0,120.0,24.0,5.0,365.0,24.0,0.0,0.0,24.0,0.0,24.0,0.0,24.0,0.8
"n11_HotelRoom","Hotelzimmer",False,21.0,70.0,44.0,3.0,365.0,24.0,0.0,21.0,8.0,0.0,24.0,0.0,24.0,0.8
"n12_Canteen","Kantine",False,21.0,175.0,10.0,18.0,250.0,24.0,4.0,8.0,15.0,6.0,15.0,6.0,15.0,0.8
"n13_Restaurant","Restaurant",False,21.0,233.0,14.0,18.0,300.0,24.0,4.0,10.0,24.0,8.0,24.0,8.0,24.0,0.8
"n14_Kitchen","Küchen in Nichtwohngebäuden",False,21.0,56.0,1800.0,90.0,300.0,24.0,4.0,10.0,23.0,8.0,23.0,8.0,23.0,0.8
"n15_KitchenStorage","Küche - Vorbereitung, Lager",False,21.0,56.0,180.0,15.0,300.0,24.0,4.0,10.0,23.0,8.0,23.0,8.0,23.0,0.8
"n16_Sanitary","WC und Sanitärräume in Nichtwohngebäuden",False,21.0,0.0,0.0,15.0,250.0,24.0,4.0,7.0,18.0,5.0,18.0,5.0,18.0,0.8
"n17_OtherOccupied","sonstige Aufenthaltsräume",False,21.0,93.0,8.0,7.0,250.0,24.0,4.0,7.0,18.0,5.0,18.0,5.0,18.0,0.8
"n18_Ancillary","Nebenflächen ohne Aufenthaltsräume",False,21.0,0.0,0.0,0.15,250.0,24.0,4.0,7.0,18.0,5.0,18.0,5.0,18.0,0.8
"n19_Circulation","Verkehrsflächen",False,21.0,0.0,0.0,0.0,250.0,24.0,4.0,7.0,18.0,5.0,18.0,5.0,18.0,0.2
"n20_StorageTechnical","Lager, Technik, Archiv",False,21.0,0.0,0.0,0.15,250.0,24.0,4.0,7.0,18.0,5.0,18.0,5.0,18.0,0.8
"n21_DataCentre","Rechenzentrum",False,21.0,14.0,1800.0,1.3,365.0,24.0,4.0,0.0,24.0,0.0,24.0,0.0,24.0,0.8
"n22_1_HallHeavyWork","Gewerbliche und industrielle Hallen - schwere Arbeit",False,15.0,48.0,280.0,3.5,230.0,28.0,4.0,7.0,16.0,6.0,16.0,6.0,16.0,0.8
"n22_2_HallMediumWork","Gewerbliche und industrielle Hallen - mittelschwere Arbeit",False,17.0,40.0,280.0,2.5,230.0,26.0,4.0,7.0,16.0,6.0,16.0,6.0,16.0,0.8
"n22_3_HallLightWork","Gewerbliche und industrielle Hallen - leichte Arbeit",False,20.0,32.0,280.0,1.5,230.0,24.0,4.0,7.0,16.0,6.0,16.0,6.0,16.0,0.8
"n23_Audience","Zuschauerbereich",False,21.0,187.0,0.0,40.0,250.0,24.0,4.0,19.0,23.0,17.0,23.0,17.0,23.0,0.8
"n24_TheatreFoyer","Theater - Foyer",False,21.0,88.0,0.0,25.0,250.0,24.0,4.0,19.0,23.0,17.0,23.0,17.0,23.0,0.0
"n25_Stage","Bühne",False,21.0,0.0,0.0,0.3,250.0,24.0,4.0,13.0,23.0,11.0,23.0,11.0,23.0,0.0
"n26_TradeFair","Messe / Kongress",False,21.0,140.0,12.0,7.0,150.0,24.0,4.0,9.0,18.0,7.0,18.0,7.0,18.0,0.8
"n27_Exhibition","Ausstellungsräume und Museum",False,21.0,28.0,0.0,2.0,250.0,24.0,4.0,10.0,18.0,0.0,24.0,0.0,24.0,0.8
"n28_LibraryReading","Bibliothek - Lesesaal",False,21.0,168.0,0.0,8.0,300.0,24.0,4.0,8.0,20.0,6.0,20.0,6.0,20.0,0.8
"n29_LibraryOpenAccess","Bibliothek - Freihandbereich",False,21.0,42.0,0.0,2.0,300.0,24.0,4.0,8.0,20.0,6.0,20.0,6.0,20.0,0.8
"n30_LibraryStacks","Bibliothek - Magazin und Depot",False,21.0,0.0,0.0,3.0,300.0,24.0,4.0,8.0,20.0,6.0,20.0,6.0,20.0,0.8
"n31_SportsHall","Turnhalle",False,19.0,63.0,0.0,3.0,250.0,24.0,4.0,8.0,23.0,6.0,23.0,6.0,23.0,1.0
"n32_CarParkPrivate","Parkhäuser (Büro- und Privatnutzung)",False,21.0,0.0,0.0,8.0,250.0,24.0,4.0,7.0,18.0,7.0,7.0,5.0,18.0,0.2
"n33_CarParkPublic","Parkhäuser (öffentliche Nutzung)",False,21.0,0.0,0.0,8.0,365.0,24.0,4.0,9.0,24.0,9.0,9.0,7.0,24.0,0.2
"n34_Sauna","Saunabereich",False,24.0,58.0,500.0,15.0,365.0,32.0,4.0,10.0,22.0,8.0,22.0,8.0,22.0,0.0
"n35_Fitness","Fitnessraum",False,20.0,264.0,24.0,12.0,365.0,24.0,4.0,8.0,23.0,6.0,23.0,6.0,23.0,0.0
"n36_Laboratory","Labor",False,22.0,39.0,108.0,25.0,250.0,24.0,4.0,7.0,18.0,5.0,18.0,0.0,24.0,1.0
"n37_Examination","Untersuchungs- und Behandlungsräume",False,22.0,82.0,35.0,10.0,250.0,24.0,0.0,7.0,18.0,5.0,18.0,5.0,18.0,0.8
"n38_SpecialCare","Spezialpflegebereiche",False,24.0,112.0,228.0,30.0,365.0,24.0,0.0,0.0,24.0,0.0,24.0,0.0,24.0,0.8
"n39_CareCorridor","Flure des allgemeinen Pflegebereichs",False,22.0,0.0,0.0,10.0,365.0,24.0,0.0,0.0,24.0,0.0,24.0,0.0,24.0,0.2
"n40_MedicalPractice","Arztpraxen und Therapeutische Praxen",False,22.0,53.0,25.0,10.0,250.0,24.0,4.0,8.0,18.0,6.0,18.0,6.0,18.0,0.8
"n41_Warehouse","Lagerhallen, Logistikhallen",False,12.0,0.0,0.0,1.0,365.0,26.0,0.0,0.0,24.0,0.0,24.0,0.0,24.0,0.0
