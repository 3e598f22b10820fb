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
{\*\trvtablename ZBCT0x}
\trowd\trgaph108\clmgf\cellx1247\clmrg\cellx2438\clmrg\cellx3629\clmrg\cellx4820\clmrg\cellx6011\clmrg\cellx7202\clmrg\cellx8393\clmrg\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2438\clbrdrt\brdrs\brdrw10\cellx3629\clbrdrt\brdrs\brdrw10\cellx4820\clbrdrt\brdrs\brdrw10\cellx6011\clbrdrt\brdrs\brdrw10\cellx7202\clbrdrt\brdrs\brdrw10\cellx8393\clbrdrt\brdrs\brdrw10\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Monat}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub sink,T}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub sink,V}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub sink,I}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub sink,S}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub sink,5}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub sink}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2438\clbrdrt\brdrs\brdrw10\cellx3629\clbrdrt\brdrs\brdrw10\cellx4820\clbrdrt\brdrs\brdrw10\cellx6011\clbrdrt\brdrs\brdrw10\cellx7202\clbrdrt\brdrs\brdrw10\cellx8393\clbrdrt\brdrs\brdrw10\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Januar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Februar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 M\u228?rz}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 April}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Mai}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juni}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juli}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 August}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 September}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Oktober}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 November}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Dezember}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename ZBCT1x}
\trowd\trgaph108\clmgf\cellx1247\clmrg\cellx2438\clmrg\cellx3629\clmrg\cellx4820\clmrg\cellx6011\clmrg\cellx7202\clmrg\cellx8393\clmrg\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2438\clbrdrt\brdrs\brdrw10\cellx3629\clbrdrt\brdrs\brdrw10\cellx4820\clbrdrt\brdrs\brdrw10\cellx6011\clbrdrt\brdrs\brdrw10\cellx7202\clbrdrt\brdrs\brdrw10\cellx8393\clbrdrt\brdrs\brdrw10\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Monat}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub source,T}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub source,V}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub source,I}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub source,S}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub source}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2438\clbrdrt\brdrs\brdrw10\cellx3629\clbrdrt\brdrs\brdrw10\cellx4820\clbrdrt\brdrs\brdrw10\cellx6011\clbrdrt\brdrs\brdrw10\cellx7202\clbrdrt\brdrs\brdrw10\cellx8393\clbrdrt\brdrs\brdrw10\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Januar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Februar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 M\u228?rz}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 April}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Mai}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juni}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juli}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 August}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 September}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Oktober}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 November}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Dezember}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename ZBCT2x}
\trowd\trgaph108\clmgf\cellx1247\clmrg\cellx2438\clmrg\cellx3629\clmrg\cellx4820\clmrg\cellx6011\clmrg\cellx7202\clmrg\cellx8393\clmrg\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2438\clbrdrt\brdrs\brdrw10\cellx3629\clbrdrt\brdrs\brdrw10\cellx4820\clbrdrt\brdrs\brdrw10\cellx6011\clbrdrt\brdrs\brdrw10\cellx7202\clbrdrt\brdrs\brdrw10\cellx8393\clbrdrt\brdrs\brdrw10\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Monat}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub source}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u947?}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b a}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u951?}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub c,b}\cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2438\clbrdrt\brdrs\brdrw10\cellx3629\clbrdrt\brdrs\brdrw10\cellx4820\clbrdrt\brdrs\brdrw10\cellx6011\clbrdrt\brdrs\brdrw10\cellx7202\clbrdrt\brdrs\brdrw10\cellx8393\clbrdrt\brdrs\brdrw10\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Januar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Februar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 M\u228?rz}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 April}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Mai}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juni}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juli}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 August}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 September}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Oktober}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 November}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Dezember}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2438\clbrdrt\brdrs\brdrw10\cellx3629\clbrdrt\brdrs\brdrw10\cellx4820\clbrdrt\brdrs\brdrw10\cellx6011\clbrdrt\brdrs\brdrw10\cellx7202\clbrdrt\brdrs\brdrw10\cellx8393\clbrdrt\brdrs\brdrw10\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Summe}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename ZBCT3x}
\trowd\trgaph108\clmgf\cellx1247\clmrg\cellx2438\clmrg\cellx3629\clmrg\cellx4820\clmrg\cellx6011\clmrg\cellx7202\clmrg\cellx8393\clmrg\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2438\clbrdrt\brdrs\brdrw10\cellx3629\clbrdrt\brdrs\brdrw10\cellx4820\clbrdrt\brdrs\brdrw10\cellx6011\clbrdrt\brdrs\brdrw10\cellx7202\clbrdrt\brdrs\brdrw10\cellx8393\clbrdrt\brdrs\brdrw10\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Monat}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub source}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u947?}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b a}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u951?}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub c,b}\cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh}\cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2438\clbrdrt\brdrs\brdrw10\cellx3629\clbrdrt\brdrs\brdrw10\cellx4820\clbrdrt\brdrs\brdrw10\cellx6011\clbrdrt\brdrs\brdrw10\cellx7202\clbrdrt\brdrs\brdrw10\cellx8393\clbrdrt\brdrs\brdrw10\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Januar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Februar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 M\u228?rz}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 April}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Mai}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juni}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juli}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 August}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 September}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Oktober}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 November}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2438\cellx3629\cellx4820\cellx6011\cellx7202\cellx8393\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Dezember}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2438\clbrdrt\brdrs\brdrw10\cellx3629\clbrdrt\brdrs\brdrw10\cellx4820\clbrdrt\brdrs\brdrw10\cellx6011\clbrdrt\brdrs\brdrw10\cellx7202\clbrdrt\brdrs\brdrw10\cellx8393\clbrdrt\brdrs\brdrw10\cellx9584
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Summe}\cell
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
