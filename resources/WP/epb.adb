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
{\*\trvtablename EPBT0x}
\trowd\trgaph108\clmgf\cellx2608\clmrg\cellx3742\clmrg\cellx4876\clmrg\cellx6010\clmrg\cellx7144\clmrg\cellx8278\clmrg\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Zusammenfassung nach Prozessbereichen}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2608\clbrdrt\brdrs\brdrw10\cellx3742\clbrdrt\brdrs\brdrw10\cellx4876\clbrdrt\brdrs\brdrw10\cellx6010\clbrdrt\brdrs\brdrw10\cellx7144\clbrdrt\brdrs\brdrw10\cellx8278\clbrdrt\brdrs\brdrw10\cellx9412
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Heizung}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Warmwasser}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Beleuchtung}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b L\u252?ftung}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b K\u252?hlung}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Summe}\cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2608\clbrdrt\brdrs\brdrw10\cellx3742\clbrdrt\brdrs\brdrw10\cellx4876\clbrdrt\brdrs\brdrw10\cellx6010\clbrdrt\brdrs\brdrw10\cellx7144\clbrdrt\brdrs\brdrw10\cellx8278\clbrdrt\brdrs\brdrw10\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Endenergie inkl. Hilfsenergie}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Endenergie}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Hilfsenergie}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18 regenerative Energie}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Erzeugungsverluste}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Erzeugernutzw\u228?rmeabgabe}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Speicherverluste}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Verteilverluste}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18 \u220?bergabeverluste}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx2608\cellx3742\cellx4876\cellx6010\cellx7144\cellx8278\cellx9412
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nutzenergie}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
