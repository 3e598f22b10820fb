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
{\*\trvtablename ZU2aT0x}
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx4535\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Raumlufttechnik}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Art der Anlage}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Luftvolumen f\u252?r K\u252?hlung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Anlage deckt den vollst\u228?ndigen Luftwechsel}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Zuluftvolumenstrom}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Abluftvolumenstrom}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4535\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 mechanischer Luftwechsel n}{\plain\f0\fs18\sub m}{\plain\f0\fs18 ech}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx4535\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Volumenstromregelung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
