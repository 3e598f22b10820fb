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
{\*\trvtablename ZU2awgT0x}
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx5102\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b L\u252?ftungsanlage}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Luftwechsel der L\u252?ftungsanlage n}{\plain\f0\fs18\sub mech}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Luftwechsel bei 50 Pa n}{\plain\f0\fs18\sub 50}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5102\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmer\u252?ckgewinnung \u951?}{\plain\f0\fs18\sub WRG}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx5102\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 bedarfsgef\u252?hrte L\u252?ftung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
