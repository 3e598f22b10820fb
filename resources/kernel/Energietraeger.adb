"ID","Name","Art","Kategorie","ETR","fpGesamt","fpNE","HsHi","CO2","CO2Kohle","CO2Bio","CO2BioGebaeudenah","fpBio","fpBioGebaeudenah","Basis"
"id_FuelOil","Heizöl EL","K",1,1,,1.1,1.06,310.0,,,,,,
"id_NaturalGas","Erdgas H","K",1,2,,1.1,1.11,240.0,,,,,,
"id_LiquidGas","Flüssiggas","K",1,3,,1.1,1.09,270.0,,,,,,
"id_MineralCoal","Steinkohle, Koks","K",1,4,,1.1,1.04,400.0,,,,,,
"id_BrownCoal","Braunkohle","K",1,5,,1.2,1.07,430.0,,,,,,
"id_CoGen_Fossil","Nah-/Fernwärme aus KWK, fossil","K",4,6,,0.7,1.0,180.0,,,,,,
"id_CoGen_Renewable","Nah-/Fernwärme aus KWK, erneuerbar","K",4,7,,0.0,1.0,40.0,,,,,,
"id_HeatPlant_Fossil","Nah-/Fernwärme aus Heizwerk, fossil","K",4,8,,1.3,1.0,300.0,,,,,,
"id_HeatPlant_Renewable","Nah-/Fernwärme aus Heizwerk, erneuerbar","K",4,9,,0.1,1.0,60.0,,,,,,
"id_Electrical","Strom","K",3,10,,1.8,1.0,560.0,,,,,,
"id_Wood","Stückholz","K",2,11,,0.2,1.08,20.0,,,,,,
"id_WoodPellets","Holzpellets","K",2,12,,0.2,1.08,20.0,,,,,,
"id_OwnNaturalGasL","Erdgas L","K",1,13,,1.1,1.11,240.0,,,,,,
"id_FuelOilS","Heizöl S","K",1,15,,1.1,1.06,310.0,,,,,,
"id_WoodChips","Holzhackschnitzel","K",2,16,,0.2,1.08,20.0,,,,,,
"id_RenewableElectrical","Strom, gebäudenah erneuerbar erzeugt","K",3,17,,0.0,1.0,0.0,,,,,,
"id_RenewableElectricalProduced","Strom, gebäudenah erneuerbar erzeugt","K",3,17,,0.0,1.0,0.0,,,,,,
"id_BioMass_Gaseous","Biogas","K",2,18,,1.1,1.11,140.0,,,,,,
"id_BioMass_Liquid","Bioöl","K",2,19,,1.1,1.06,210.0,,,,,,
"id_Biomass_BioOil","Bioöl","K",2,19,,1.1,1.06,210.0,,,,,,
"id_FuelOilS","Heizöl schwer","U",0,15,,1.1,1.06,310.0,,,,,,
"id_OwnNaturalGasL","Erdgas L","U",5,13,,1.1,1.11,240.0,,,,,,
"id_WoodChips","Hackschnitzel","U",10,16,,0.2,1.08,20.0,,,,,,
"id_WoodPellets","Pellets","U",10,12,,0.2,1.08,20.0,,,,,,
"id_UserCoGen_Fossil","Fernwärme (benutzerdefiniert)","F",1,6,,0.7,1.0,180.0,,,,,,
"id_UserCoGen_Renewable","Fernwärme (benutzerdefiniert)","F",1,7,,0.0,1.0,40.0,,,,,,
"id_UserHeatPlant_Fossil","Fernwärme (benutzerdefiniert)","F",2,8,,1.3,1.0,300.0,,,,,,
"id_UserHeatPlant_Renewable","Fernwärme (benutzerdefiniert)","F",2,9,,0.1,1.0,60.0,,,,,,
"id_UserBiomass_BioGasBW","Biogas (bezogen)","B",8,18,,1.1,1.11,240.0,,140.0,75.0,,,"id_BioMass_Gaseous"
"id_UserBiomass_BioGasCoGen","Biogas (bezogen)","B",8,18,,1.1,1.11,240.0,,140.0,75.0,,,"id_BioMass_Gaseous"
"id_UserBiomass_BioGasLiquidBW","Bio-Flüssiggas (bezogen)","B",8,20,,1.1,1.09,270.0,,180.0,180.0,,,"id_BioMass_Gaseous"
"id_UserBiomass_BioGasLiquidCoGen","Bio-Flüssiggas (bezogen)","B",8,20,,1.1,1.09,270.0,,180.0,180.0,,,"id_BioMass_Gaseous"
"id_UserBiomass_BioOilBW","Bio-Öl (bezogen)","B",9,19,,1.1,1.06,310.0,,210.0,105.0,,,"id_BioMass_Liquid"
"id_UserBiomass_BioOilCoGen","Bio-Öl (bezogen)","B",9,19,,1.1,1.06,310.0,,210.0,105.0,,,"id_BioMass_Liquid"
