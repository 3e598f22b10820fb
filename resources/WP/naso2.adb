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
{\*\trvtablename RGxy}
\trowd\trgaph108\clmgf\cellx3969\clmrg\cellx7371\clmrg\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Grunddaten des Raumes}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx3969\clbrdrt\brdrs\brdrw10\cellx7371\clbrdrt\brdrs\brdrw10\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Grundfl\u228?che A}{\plain\f0\fs18\sub G}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx3969\cellx7371\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Bauart}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx3969\cellx7371\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Klimaregion}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx3969\clbrdrb\brdrs\brdrw10\cellx7371\clbrdrb\brdrs\brdrw10\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nachtl\u252?ftung}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename RFxy}
\trowd\trgaph108\cellx2551\cellx3685\cellx4535\cellx5669\cellx6519\cellx8787\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Fenster}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Neigung [\u176?]}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Orient.}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b A}{\plain\f0\fs18\b\sub w}{\plain\f0\fs18\b  [m\u178?]}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b g}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Sonnenschutz}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b F}{\plain\f0\fs18\b\sub C}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2551\clbrdrt\brdrs\brdrw10\cellx3685\clbrdrt\brdrs\brdrw10\cellx4535\clbrdrt\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\cellx6519\clbrdrt\brdrs\brdrw10\cellx8787\clbrdrt\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx2551\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx3685\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx4535\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx6519\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx8787\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Summe}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename RAxy}
\trowd\trgaph108\cellx4535\cellx5952\cellx7369\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Fensterfl\u228?chenanteil bezogen auf die Grundfl\u228?che}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b vorh.}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b zul.}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx4535\clbrdrt\brdrs\brdrw10\cellx5952\clbrdrt\brdrs\brdrw10\cellx7369\clbrdrt\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Fenster nicht nach Norden, Neigung > 60\u176?}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx5952\cellx7369\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Fenster nach Norden, Neigung > 60\u176?}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx4535\clbrdrb\brdrs\brdrw10\cellx5952\clbrdrb\brdrs\brdrw10\cellx7369\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Fenster mit Neigung <= 60\u176?}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename RRxy}
\trowd\trgaph108\clmgf\cellx6803\clmrg\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Kenngr\u246?\u223?en der Fenster}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6803\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Fensterfl\u228?che A}{\plain\f0\fs18\sub w}\cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 davon mit g <= 0,4 (Sonnenschutzverglasung)}\cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 davon mit Neigung <= 60\u176?}\cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 davon nach Norden, Nordost und Nordwest}\cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Fensterfl\u228?chenanteil f}{\plain\f0\fs18\sub WG}{\plain\f0\fs18  = A}{\plain\f0\fs18\sub w}{\plain\f0\fs18  / A}{\plain\f0\fs18\sub G}\cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Anteil geneigter Fenster f}{\plain\f0\fs18\sub neig}\cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx6803\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Anteil Nordfenster f}{\plain\f0\fs18\sub nord}\cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename RExy}
\trowd\trgaph108\clmgf\cellx6803\clmrg\cellx7937\clmrg\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Sonneneintragskennwerte nach DIN 4108-2:2013-02}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6803\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Anteiliger Sonneneintragskennwert}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 S}{\plain\f0\fs18\sub 1}{\plain\f0\fs18  Klimaregion, Nachtl\u252?ftung und Bauart}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 S}{\plain\f0\fs18\sub 2}{\plain\f0\fs18  Grundfl\u228?chenbezogener Fensterfl\u228?chenanteil}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 S}{\plain\f0\fs18\sub 3}{\plain\f0\fs18  Sonnenschutzverglasung}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 S}{\plain\f0\fs18\sub 4}{\plain\f0\fs18  Fensterneigung}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 S}{\plain\f0\fs18\sub 5}{\plain\f0\fs18  Orientierung}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 S}{\plain\f0\fs18\sub 6}{\plain\f0\fs18  Passive K\u252?hlung}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6803\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b zul\u228?ssiger Sonneneintragskennwert S}{\plain\f0\fs18\b\sub zul}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b vorhandener Sonneneintragskennwert S}{\plain\f0\fs18\b\sub vorh}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx6803\clmrg\cellx7937\clmrg\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\pard\plain\s0\ql \par
}
