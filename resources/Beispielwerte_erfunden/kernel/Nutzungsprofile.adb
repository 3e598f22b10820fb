"strObjectID","Bezeichnung","Wohnen","UPTempHSoll","UPQip","UPQifac","UPVa","UPAnnualOpDays","UPTempCSoll","UPDeltaTempNA","UPBeginNutz","UPEndNutz","UPBeginH","UPEndH","UPBeginV","UPEndV","UPHNe"
"w01_ResidentialBuilding_EFH","Wohnen (EFH) – Testfall",True,20.0,45.0,0.0,0.0,365.0,25.0,4.0,0.0,24.0,0.0,24.0,0.0,24.0,0.0
