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
{\*\trvtablename ZU2T0x}
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx5102\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Grundlagen der Zone}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 beheiztes Volumen V}{\plain\f0\fs18\sub e}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Luftvolumen V}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Bezugsfl\u228?che A}{\plain\f0\fs18\sub N}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Wohnfl\u228?che A}{\plain\f0\fs18\sub Wohn}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 L\u228?nge der Zone}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Breite der Zone}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Geschossh\u246?he}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Anzahl der Geschosse}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Anzahl der Bauteile}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Fassadenfl\u228?che der Zone}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b W\u228?rmebr\u252?cken}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmebr\u252?ckenzuschlag}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Nutzung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nutzungsprofil}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Warmwasserbedarf der Zone}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Lage der Zone}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Konditionierung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Heizung und K\u252?hlung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 L\u252?ftung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx5102\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Betrieb der Heizung in der Nutzungszeit}\cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
