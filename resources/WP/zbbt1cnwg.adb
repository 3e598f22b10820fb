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
{\*\trvtablename ZBBT1cx}
\trowd\trgaph108\clmgf\cellx1247\clmrg\cellx2177\clmrg\cellx3107\clmrg\cellx4037\clmrg\cellx4967\clmrg\cellx5897\clmrg\cellx6827\clmrg\cellx7757\clmrg\cellx8687\clmrg\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Monatliche W\u228?rmetransferkoeffizienten (Nichtnutzungszeit)}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2177\clbrdrt\brdrs\brdrw10\cellx3107\clbrdrt\brdrs\brdrw10\cellx4037\clbrdrt\brdrs\brdrw10\cellx4967\clbrdrt\brdrs\brdrw10\cellx5897\clbrdrt\brdrs\brdrw10\cellx6827\clbrdrt\brdrs\brdrw10\cellx7757\clbrdrt\brdrs\brdrw10\cellx8687\clbrdrt\brdrs\brdrw10\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Monat}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u952?}{\plain\f0\fs18\b\sub i}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b H}{\plain\f0\fs18\b\sub V,mech}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b n}{\plain\f0\fs18\b\sub inf}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b H}{\plain\f0\fs18\b\sub V,inf}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b n}{\plain\f0\fs18\b\sub win}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b H}{\plain\f0\fs18\b\sub V,win}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b H}{\plain\f0\fs18\b\sub T}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b H}{\plain\f0\fs18\b\sub V,z}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b H}{\plain\f0\fs18\b\sub V}\cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 \u176?C}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/K}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 1/h}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/K}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 1/h}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/K}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/K}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/K}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/K}\cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2177\clbrdrt\brdrs\brdrw10\cellx3107\clbrdrt\brdrs\brdrw10\cellx4037\clbrdrt\brdrs\brdrw10\cellx4967\clbrdrt\brdrs\brdrw10\cellx5897\clbrdrt\brdrs\brdrw10\cellx6827\clbrdrt\brdrs\brdrw10\cellx7757\clbrdrt\brdrs\brdrw10\cellx8687\clbrdrt\brdrs\brdrw10\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Januar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Februar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 M\u228?rz}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 April}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Mai}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juni}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juli}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 August}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 September}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Oktober}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 November}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2177\cellx3107\cellx4037\cellx4967\cellx5897\cellx6827\cellx7757\cellx8687\cellx9617
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Dezember}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
