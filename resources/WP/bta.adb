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
{\*\trvtablename BTAvxs}
\trowd\trgaph108\clmgf\cellx567\clmrg\cellx1474\clmrg\cellx6350\clmrg\cellx7484\clmrg\cellx8561\clmrg\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx567\clbrdrb\brdrs\brdrw10\cellx1474\clbrdrb\brdrs\brdrw10\cellx6350\clbrdrb\brdrs\brdrw10\cellx7484\clbrdrb\brdrs\brdrw10\cellx8561\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Nr.}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Dicke}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [cm]}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Baustoff}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx567\cellx1474\cellx6350\cellx7484\cellx8561\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
