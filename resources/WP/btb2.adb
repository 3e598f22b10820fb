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
{\*\trvtablename BTB2vxs}
\trowd\trgaph108\cellx567\cellx1417\clmgf\cellx2324\clmrg\cellx3118\clmgf\cellx4025\clmrg\cellx4819\clmgf\cellx5726\clmrg\cellx6520\clmgf\cellx7427\clmrg\cellx8221\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Bereich 1}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Bereich 2}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Bereich 3}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Bereich 4}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx567\clbrdrb\brdrs\brdrw10\cellx1417\clbrdrb\brdrs\brdrw10\cellx2324\clbrdrb\brdrs\brdrw10\cellx3118\clbrdrb\brdrs\brdrw10\cellx4025\clbrdrb\brdrs\brdrw10\cellx4819\clbrdrb\brdrs\brdrw10\cellx5726\clbrdrb\brdrs\brdrw10\cellx6520\clbrdrb\brdrs\brdrw10\cellx7427\clbrdrb\brdrs\brdrw10\cellx8221\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Nr.}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b d}{\plain\f0\fs18\b\sub j}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [cm]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u955?}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [W/(mK)]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b f}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [%]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u955?}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [W/(mK)]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b f}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [%]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u955?}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [W/(mK)]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b f}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [%]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u955?}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [W/(mK)]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b f}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [%]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b R}{\plain\f0\fs18\b\sub j}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [m\u178?K/W]}\cell
\row
\trowd\trgaph108\cellx567\cellx1417\cellx2324\cellx3118\cellx4025\cellx4819\cellx5726\cellx6520\cellx7427\cellx8221\cellx9638
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
