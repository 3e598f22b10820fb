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
{\*\trvtablename BTAKvxs}
\trowd\trgaph108\clmgf\cellx567\clmrg\cellx4536\clmrg\cellx6237\clmrg\cellx7938
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Keilf\u246?rmige Schicht}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx567\cellx4536\cellx6237\cellx7938
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Nr.}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Form}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Dicke}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Anteil}\cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx567\clbrdrb\brdrs\brdrw10\cellx4536\clbrdrb\brdrs\brdrw10\cellx6237\clbrdrb\brdrs\brdrw10\cellx7938
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [cm]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [-]}\cell
\row
\trowd\trgaph108\cellx567\cellx4536\cellx6237\cellx7938
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
