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
{\*\trvtablename NET0x}
\trowd\trgaph108\clmgf\cellx3118\clmrg\cellx4705\clmrg\cellx6292\clmrg\cellx7879\clmrg\cellx9466
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Nutzenergiebedarf der Zonen}\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx3118\cellx4705\cellx6292\cellx7879\cellx9466
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Zone}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Heizung}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b K\u252?hlung}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Trinkwarmwasser}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Beleuchtung}\cell
\row
\trowd\trgaph108\cellx3118\cellx4705\cellx6292\cellx7879\cellx9466
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 Q}{\plain\f0\fs18\sub h,b}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 Q}{\plain\f0\fs18\sub c,b}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 Q}{\plain\f0\fs18\sub w,b}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 Q}{\plain\f0\fs18\sub l,b}\cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx3118\clbrdrb\brdrs\brdrw10\cellx4705\clbrdrb\brdrs\brdrw10\cellx6292\clbrdrb\brdrs\brdrw10\cellx7879\clbrdrb\brdrs\brdrw10\cellx9466
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 kWh/a}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18 kWh/a}\cell
\row
\trowd\trgaph108\cellx3118\cellx4705\cellx6292\cellx7879\cellx9466
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
