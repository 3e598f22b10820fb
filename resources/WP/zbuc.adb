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
{\*\trvtablename ZBUCT0x}
\trowd\trgaph108\clmgf\cellx2268\clmrg\cellx4082\clmrg\cellx5896\clmrg\cellx7710\clmrg\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Unkonditionierte Zone}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2268\clbrdrt\brdrs\brdrw10\cellx4082\clbrdrt\brdrs\brdrw10\cellx5896\clbrdrt\brdrs\brdrw10\cellx7710\clbrdrt\brdrs\brdrw10\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Monat}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Temperatur}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Temperatur}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 Nutzungstage}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 Nichtnutzungstage}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 \u176?C}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 \u176?C}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2268\clbrdrt\brdrs\brdrw10\cellx4082\clbrdrt\brdrs\brdrw10\cellx5896\clbrdrt\brdrs\brdrw10\cellx7710\clbrdrt\brdrs\brdrw10\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Januar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Februar}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 M\u228?rz}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 April}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Mai}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juni}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juli}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 August}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 September}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Oktober}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 November}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2268\cellx4082\cellx5896\cellx7710\cellx9524
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Dezember}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
