"Art","Regelung","Ort","System","Daemmung","Abgleich","eta_L","eta_C","eta_B","f_hydr","f_im","f_rad","Abschnitt"
