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
{\*\trvtablename BTB3vxs}
\trowd\trgaph108\clmgf\cellx680\clmrg\cellx1927\clmrg\cellx3401\clmrg\cellx4875\clmrg\cellx6462\clmrg\cellx7936\clmrg\cellx9637
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx680\cellx1927\cellx3401\cellx4875\cellx6462\cellx7936\cellx9637
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Nr.}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b d}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u955?}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u961?}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b c}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b b}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b f}{\plain\f0\fs18\b\sub 0}\cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx680\clbrdrb\brdrs\brdrw10\cellx1927\clbrdrb\brdrs\brdrw10\cellx3401\clbrdrb\brdrs\brdrw10\cellx4875\clbrdrb\brdrs\brdrw10\cellx6462\clbrdrb\brdrs\brdrw10\cellx7936\clbrdrb\brdrs\brdrw10\cellx9637
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [-]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [cm]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [W/(mK)]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [kg/m\u179?]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [J/(kgK)]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [-]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [-]}\cell
\row
\trowd\trgaph108\cellx680\cellx1927\cellx3401\cellx4875\cellx6462\cellx7936\cellx9637
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx680\cellx1927\cellx3401\cellx4875\cellx6462\cellx7936\cellx9637
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
