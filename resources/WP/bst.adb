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
{\*\trvtablename BSTvx}
\trowd\trgaph108\clmgf\cellx6236\clmrg\cellx7937\clmrg\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs22\b Verwendete Baustoffe}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Baustoff}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b W\u228?rmeleitf\u228?higkeit \u955?}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Rohdichte \u961?}\cell
\row
\trowd\trgaph108\cellx6236\cellx7937\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 [W/(mK)]}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 [kg/m\u179?]}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx6236\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
