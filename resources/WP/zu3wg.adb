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
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx5102\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Nutzungsrandbedingungen}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 t\u228?gliche Nutzungsstunden}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 j\u228?hrliche Nutzungstage}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 t\u228?gliche Betriebsstunden der L\u252?ftung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 j\u228?hrliche Betriebstage der L\u252?ftung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 t\u228?gliche Betriebsstunden der Heizung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Temperaturen}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Raum-Solltemperatur Heizung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Temperaturabsenkung reduzierter Betrieb}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Feuchteanforderung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b W\u228?rmequellen}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 interne W\u228?rmequellen q}{\plain\f0\fs18\sub I}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Beheizung \u252?ber die L\u252?ftungsanlage}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Weitere Kennwerte}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Teilbeheizungsfaktor}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Warmwasserbedarf nach Nutzungsprofil}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Warmwasserbedarf der Zone Q}{\plain\f0\fs18\sub w}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx5102\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmer\u252?ckgewinnung Duschwarmwasser}\cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
