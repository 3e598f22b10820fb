"Art","Regelung","Ort","System","Daemmung","Abgleich","eta_L","eta_C","eta_B","f_hydr","f_im","f_rad","Abschnitt"
1,3,1,,,,0.93,0.97,1.00,1.0,1.0,1.0,"Testfall H"
2,4,,0,1,,1.00,0.92,0.95,1.0,1.0,1.0,"Testfall H"
1,0,0,,,,1.00,1.00,1.00,1.0,1.0,1.0,"Testfall ohne Verluste"
