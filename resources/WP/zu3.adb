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
{\*\trvtablename ZU3T0x}
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx4535\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Nutzungsrandbedingungen}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Nutzungszeiten}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 t\u228?gliche Nutzungszeit}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 j\u228?hrliche Nutzungstage}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 j\u228?hrliche Nutzungsstunden zur Tagzeit}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 j\u228?hrliche Nutzungsstunden zur Nachtzeit}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 t\u228?gliche Betriebszeit RLT und K\u252?hlung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 j\u228?hrliche Betriebstage RLT, K\u252?hlung und Heizung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 t\u228?gliche Betriebszeit Heizung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Raumklima}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Raum-Solltemperatur Heizung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Raum-Solltemperatur K\u252?hlung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Minimaltemperatur Auslegung Heizung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Maximaltemperatur Auslegung K\u252?hlung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Temperaturabsenkung reduzierter Betrieb}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Feuchteanforderung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b L\u252?ftung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Mindestau\u223?enluftvolumenstrom}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Beleuchtung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Wartungswert der Beleuchtungsst\u228?rke E}{\plain\f0\fs18\sub m}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 H\u246?he der Nutzebene h}{\plain\f0\fs18\sub N}{\plain\f0\fs18 e}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Minderungsfaktor Bereich Sehaufgabe k}{\plain\f0\fs18\sub A}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 relative Abwesenheit C}{\plain\f0\fs18\sub A}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Raumindex k}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Teilbetriebsfaktor der Geb\u228?udebetriebszeit F}{\plain\f0\fs18\sub t}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Anpassungsfaktor vertikale Fl\u228?chen k}{\plain\f0\fs18\sub V}{\plain\f0\fs18 B}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Interne W\u228?rmequellen}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Personen q}{\plain\f0\fs18\sub I,p}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Arbeitshilfen q}{\plain\f0\fs18\sub I,f}{\plain\f0\fs18 ac}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Trinkwarmwasser}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 fl\u228?chenbezogener Nutzenergiebedarf}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nutzenergiebedarf je Nutzungseinheit}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Zapfspitzen je Tag}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmer\u252?ckgewinnung Duschwarmwasser}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Planungswerte}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Au\u223?enluftvolumenstrom V}{\plain\f0\fs18\sub A,G}{\plain\f0\fs18 eb}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 C}{\plain\f0\fs18\sub RLT}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx4535\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 F}{\plain\f0\fs18\sub RLT}\cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
