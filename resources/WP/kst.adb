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
{\*\trvtablename KSTxy}
\trowd\trgaph108\cellx4195\cellx6009\clmgf\cellx7823\clmrg\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Bezeichnung}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Gesamtkosten}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b energetische Mehrkosten}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx4195\cellx6009\cellx7823\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Bau}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Anlagentechnik}\cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx4195\clbrdrb\brdrs\brdrw10\cellx6009\clbrdrb\brdrs\brdrw10\cellx7823\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 [\u8364?]}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 [\u8364?]}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 [\u8364?]}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx4195\clbrdrt\brdrs\brdrw10\cellx6009\clbrdrt\brdrs\brdrw10\cellx7823\clbrdrt\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4195\cellx6009\cellx7823\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4195\cellx6009\cellx7823\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4195\cellx6009\cellx7823\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx4195\cellx6009\cellx7823\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
