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
{\*\trvtablename ZBBT2x}
\trowd\trgaph108\clmgf\cellx2268\clmrg\cellx3969\clmrg\cellx4933\clmrg\cellx5727\clmrg\cellx6521\clmrg\cellx7315\clmrg\cellx8222\clmrg\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Solare W\u228?rmegewinne der Fenster}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2268\clbrdrt\brdrs\brdrw10\cellx3969\clbrdrt\brdrs\brdrw10\cellx4933\clbrdrt\brdrs\brdrw10\cellx5727\clbrdrt\brdrs\brdrw10\cellx6521\clbrdrt\brdrs\brdrw10\cellx7315\clbrdrt\brdrs\brdrw10\cellx8222\clbrdrt\brdrs\brdrw10\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Fenster}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b angrenzend an}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b A \u183? F}{\plain\f0\fs18\b\sub F}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b g}{\plain\f0\fs18\b\sub \u8869?}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b g}{\plain\f0\fs18\b\sub tot}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b F}{\plain\f0\fs18\b\sub V}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b g}{\plain\f0\fs18\b\sub eff}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Q}{\plain\f0\fs18\b\sub S}\cell
\row
\trowd\trgaph108\cellx2268\cellx3969\cellx4933\cellx5727\cellx6521\cellx7315\cellx8222\cellx9639
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 m\u178?}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 kWh/a}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2268\clbrdrt\brdrs\brdrw10\cellx3969\clbrdrt\brdrs\brdrw10\cellx4933\clbrdrt\brdrs\brdrw10\cellx5727\clbrdrt\brdrs\brdrw10\cellx6521\clbrdrt\brdrs\brdrw10\cellx7315\clbrdrt\brdrs\brdrw10\cellx8222\clbrdrt\brdrs\brdrw10\cellx9639
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
