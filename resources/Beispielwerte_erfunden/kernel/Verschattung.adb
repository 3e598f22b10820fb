"Art","Orientierung","Winkel","Fh","Fc"
"GammaHA",1,0.0,1.0,1.0
"GammaHA",1,45.0,0.7,0.45
