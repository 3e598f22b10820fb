"Art","Orientierung","Winkel","Fh","Fc"
