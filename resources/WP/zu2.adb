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
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx4535\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Grundlagen der Zone}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Geometrie}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 beheiztes Volumen V}{\plain\f0\fs18\sub e}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nettoraumvolumen V}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nettogrundfl\u228?che A}{\plain\f0\fs18\sub NGF}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Bauphysik}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmebr\u252?ckenzuschlag}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 wirksame W\u228?rmekapazit\u228?t}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Nutzung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nutzungsprofil}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Trinkwarmwasser}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Lage der Zone}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Raumh\u246?he}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Konditionierung und Betrieb}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Beheizung/K\u252?hlung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Luftaufbereitung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Betrieb in der Nutzungszeit}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Betrieb au\u223?erhalb der Nutzungszeit}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 K\u252?hlung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 bedarfsabh\u228?ngige K\u252?hlung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 sommerlicher W\u228?rmeschutz eingehalten}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Geb\u228?udedichtheit}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Geb\u228?udeautomation}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Einzelraumregelung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx4535\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Informationsverbindung Nachheizung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
