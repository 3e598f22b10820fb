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
{\*\trvtablename BTB1vxs}
\trowd\trgaph108\clmgf\cellx3061\clmrg\cellx3911\clmrg\cellx4875\clmrg\cellx5839\clmrg\cellx6633\clmrg\cellx7540\clmrg\cellx8447\clmrg\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx3061\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx3911\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx4875\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5839\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx6633\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7540\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx8447\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Schicht}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b d}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [cm]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u955?}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [W/(mK)]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b R}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [m\u178?K/W]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u956?}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [-]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b s}{\plain\f0\fs18\b\sub d}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [m]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u977?}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [\u176?C]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b p}{\plain\f0\fs18\b\sub s}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [Pa]}\cell
\row
\trowd\trgaph108\cellx3061\cellx3911\cellx4875\cellx5839\cellx6633\cellx7540\cellx8447\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Innen}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx3061\cellx3911\cellx4875\cellx5839\cellx6633\cellx7540\cellx8447\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rme\u252?bergangswiderstand innen R}{\plain\f0\fs18\sub si}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx3061\cellx3911\cellx4875\cellx5839\cellx6633\cellx7540\cellx8447\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx3061\cellx3911\cellx4875\cellx5839\cellx6633\cellx7540\cellx8447\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rme\u252?bergangswiderstand au\u223?en R}{\plain\f0\fs18\sub se}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx3061\clmgf\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx3911\clmrg\cellx4875\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5839\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx6633\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7540\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx8447\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Summe}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b R}{\plain\f0\fs18\b\sub T}{\plain\f0\fs18\b  =}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
