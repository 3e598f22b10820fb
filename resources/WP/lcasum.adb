{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil Arial;}}
{\colortbl;}
{\stylesheet{\s0 Standard;}{\s1\outlinelevel0 Heading 1;}{\s2\outlinelevel1 Heading 2;}}
\paperw11906\paperh16838\margl720\margr720\margt1008\margb1008
{\header
\pard\plain\s0\ql \par
}
{\footer
\pard\plain\s0\ql \par
}
{\*\trvtablename LCASUMMARYx}
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub p,ne}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b GWP}\cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/(m\u178?a)}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kg CO}{\plain\f0\fs18\sub 2}{\plain\f0\fs18 -\u196?qu./(m\u178?a)}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Konstruktion und Anlagentechnik}\par
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Module A1-A3, B4, C3 und C4}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 davon:}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Bauteile und Fenster im Bestand}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Bauteile und Fenster neu}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Sockelbetrag der Anlagentechnik}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 weitere Komponenten und Positionen}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Anlagen zur Erzeugung erneuerbarer Energie}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Betrieb des Geb\u228?udes}\par
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Module B1 und B6}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 davon:}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 K\u228?ltemittel (Modul B1)}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 geregelter Energiebedarf (Modul B6.1)}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 nutzungsspezifischer Energiebedarf (Modul B6.2)}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nutzerstrom (Modul B6.3)}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 genutzte erneuerbare Energie}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Summe Geb\u228?ude}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx6236\clbrdrb\brdrs\brdrw10\cellx7937\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nachweis}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
