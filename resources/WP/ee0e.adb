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
{\*\trvtablename EE0}
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx6803\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs20\b Energiebilanz des Geb\u228?udes}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\cellx6803\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmebedarf Heizung (Erzeugernutzw\u228?rmeabgabe)}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx6803\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmebedarf Warmwasser (Erzeugernutzw\u228?rmeabgabe)}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx6236\cellx6803\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Solare W\u228?rme (Heizung und Warmwasser)}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx6236\clbrdrb\brdrs\brdrw10\cellx6803\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b W\u228?rmeenergiebedarf gesamt}\cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
