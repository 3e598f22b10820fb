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
{\*\trvtablename ZBBT1ax}
\trowd\trgaph108\clmgf\cellx2835\clmrg\cellx4763\clmrg\cellx6237\clmrg\cellx7938\clmrg\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Transmission zum Erdreich (DIN EN ISO 13370)}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2835\clbrdrt\brdrs\brdrw10\cellx4763\clbrdrt\brdrs\brdrw10\cellx6237\clbrdrt\brdrs\brdrw10\cellx7938\clbrdrt\brdrs\brdrw10\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Bauteil}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b angrenzend an}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b A}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b H / A}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b H}{\plain\f0\fs18\b\sub g}\cell
\row
\trowd\trgaph108\cellx2835\cellx4763\cellx6237\cellx7938\cellx9639
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 m\u178?}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/(m\u178?K)}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/K}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2835\clbrdrt\brdrs\brdrw10\cellx4763\clbrdrt\brdrs\brdrw10\cellx6237\clbrdrt\brdrs\brdrw10\cellx7938\clbrdrt\brdrs\brdrw10\cellx9639
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
