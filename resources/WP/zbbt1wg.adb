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
{\*\trvtablename ZBBT1x}
\trowd\trgaph108\clmgf\cellx2835\clmrg\cellx4763\clmrg\cellx5897\clmrg\cellx7031\clmrg\cellx8165\clmrg\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Transmission der Bauteile}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2835\clbrdrt\brdrs\brdrw10\cellx4763\clbrdrt\brdrs\brdrw10\cellx5897\clbrdrt\brdrs\brdrw10\cellx7031\clbrdrt\brdrs\brdrw10\cellx8165\clbrdrt\brdrs\brdrw10\cellx9639
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Bauteil}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b angrenzend an}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b A}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b U}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b F}{\plain\f0\fs18\b\sub x}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b F}{\plain\f0\fs18\b\sub x}{\plain\f0\fs18\b  \u183? H}\cell
\row
\trowd\trgaph108\cellx2835\cellx4763\cellx5897\cellx7031\cellx8165\cellx9639
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 m\u178?}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/(m\u178?K)}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/K}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2835\clbrdrt\brdrs\brdrw10\cellx4763\clbrdrt\brdrs\brdrw10\cellx5897\clbrdrt\brdrs\brdrw10\cellx7031\clbrdrt\brdrs\brdrw10\cellx8165\clbrdrt\brdrs\brdrw10\cellx9639
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
