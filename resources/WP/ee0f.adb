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
{\*\trvtablename EE0f}
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\cellx7653\clbrdrt\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Anlage}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b erneuerbare Energie}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Anteil}\cell
\row
\trowd\trgaph108\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 %}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7653\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
