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
\trowd\trgaph108\clmgf\cellx2381\clmrg\cellx4195\clmrg\cellx5215\clmrg\cellx6235\clmrg\cellx7029\clmrg\cellx8163\clmrg\cellx9297
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Transmission der Bauteile}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2381\clbrdrt\brdrs\brdrw10\cellx4195\clbrdrt\brdrs\brdrw10\cellx5215\clbrdrt\brdrs\brdrw10\cellx6235\clbrdrt\brdrs\brdrw10\cellx7029\clbrdrt\brdrs\brdrw10\cellx8163\clbrdrt\brdrs\brdrw10\cellx9297
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Bauteil}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b angrenzend an}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b A}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b U}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b F}{\plain\f0\fs18\b\sub x}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b F}{\plain\f0\fs18\b\sub x}{\plain\f0\fs18\b  \u183? H}{\plain\f0\fs18\b\sub T}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b H}{\plain\f0\fs18\b\sub T}\cell
\row
\trowd\trgaph108\cellx2381\cellx4195\cellx5215\cellx6235\cellx7029\cellx8163\cellx9297
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 m\u178?}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/(m\u178?K)}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/K}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 W/K}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx2381\clbrdrt\brdrs\brdrw10\cellx4195\clbrdrt\brdrs\brdrw10\cellx5215\clbrdrt\brdrs\brdrw10\cellx6235\clbrdrt\brdrs\brdrw10\cellx7029\clbrdrt\brdrs\brdrw10\cellx8163\clbrdrt\brdrs\brdrw10\cellx9297
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
