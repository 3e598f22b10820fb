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
{\*\trvtablename ZU4T0x}
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx5102\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Erdreichberechnung nach DIN EN ISO 13370}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clmgf\cellx5102\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Bodenplatte auf Erdreich}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 exponierter Umfang P}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Wanddicke w}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Randd\u228?mmung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clmgf\cellx5102\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Kellerdecke zum unbeheizten Keller}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 exponierter Umfang P}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Wanddicke w}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clmgf\cellx5102\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Aufgest\u228?nderte Bodenplatte}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 exponierter Umfang P}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Wanddicke w}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmedurchlasswiderstand R}{\plain\f0\fs18\sub f}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmedurchgangskoeffizient U}{\plain\f0\fs18\sub x}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 H\u246?he \u252?ber Erdreich h}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx5102\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 \u214?ffnungsfl\u228?che je Umfangsl\u228?nge \u949?}\cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
