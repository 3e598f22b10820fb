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
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Bruttogrundfl\u228?che}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx3969\cellx7371\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Geschossh\u246?he}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx3969\cellx7371\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nettovolumen}\cell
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
\trowd\trgaph108\cellx3969\cellx7371\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nachtl\u252?ftung}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx3969\clbrdrb\brdrs\brdrw10\cellx7371\clbrdrb\brdrs\brdrw10\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Tagl\u252?ftung}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename RBxy}
\trowd\trgaph108\cellx2835\cellx3969\cellx4819\cellx5953\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Bauteil}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Neigung [\u176?]}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Orient.}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Fl\u228?che [m\u178?]}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Verschattung}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx2835\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx3969\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx4819\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5953\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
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
\trowd\trgaph108\clmgf\cellx3402\clmrg\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b K\u252?hlung}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx3402\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx3402\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
{\*\trvtablename RExy}
\trowd\trgaph108\clmgf\cellx6803\clmrg\cellx7937\clmrg\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Ergebnis der thermischen Simulation}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6803\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 zul\u228?ssige \u220?bertemperaturgradstunden [Kh/a]}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6803\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 vorhandene \u220?bertemperaturgradstunden [Kh/a]}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx6803\clmrg\cellx7937\clmrg\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clmgf\cellx6803\clmrg\cellx7937\clmrg\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clmgf\clbrdrb\brdrs\brdrw10\cellx6803\clmrg\cellx7937\clmrg\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\pard\plain\s0\ql \par
}
