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
{\*\trvtablename LCAREQ21x}
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Energiebedarf Referenzgeb\u228?ude (Modul B6)}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Erdgas}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Strom}\cell
\row
\trowd\trgaph108\cellx5669\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\row
\trowd\trgaph108\cellx5669\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 geregelter Energiebedarf (Modul B6.1), abgemindert}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx5669\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 nutzungsspezifischer Energiebedarf (Modul B6.2.1)}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx5669\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 nutzungsspezifischer Energiebedarf (Modul B6.2.2)}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx5669\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 weiterer Strombedarf der Referenz-PV-Anlage}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Summe}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename LCAREQ22x}
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx3969\clbrdrt\brdrs\brdrw10\cellx5386\clbrdrt\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\cellx5952\clbrdrt\brdrs\brdrw10\cellx7369\clbrdrt\brdrs\brdrw10\cellx8786
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Bilanz Referenzgeb\u228?ude (Modul B6)}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Endenergie}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub p,ne}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b GWP}\cell
\row
\trowd\trgaph108\cellx3969\cellx5386\cellx5669\cellx5952\cellx7369\cellx8786
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kg/a}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx3969\clbrdrt\brdrs\brdrw10\cellx5386\clbrdrt\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\cellx5952\clbrdrt\brdrs\brdrw10\cellx7369\clbrdrt\brdrs\brdrw10\cellx8786
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Erdgas}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx3969\cellx5386\cellx5669\cellx5952\cellx7369\cellx8786
\pard\plain\intbl\s0\ql {\plain\f0\fs18 eigengenutzter PV-Strom}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx3969\cellx5386\cellx5669\cellx5952\cellx7369\cellx8786
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Netzstrom}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx3969\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5386\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5952\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7369\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx8786
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Summe}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename LCAREQ23x}
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx5102\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Anforderungswerte}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub p,ne}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b GWP}\cell
\row
\trowd\trgaph108\cellx5102\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/(m\u178?a)}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kg/(m\u178?a)}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx5102\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 geb\u228?udebezogen mit anteiliger PV-Anlage}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 A-C}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx5102\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 betriebsbezogen}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 B6}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5102\clmrg\cellx6236\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Anforderungswert gesamt}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
