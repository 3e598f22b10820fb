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
{\*\trvtablename FB1vx}
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx3118\clbrdrt\brdrs\brdrw10\cellx4819\clbrdrt\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmedurchgangskoeffizient Verglasung U}{\plain\f0\fs18\sub g}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmebr\u252?ckenverlustkoeffizient \u936?}{\plain\f0\fs18\sub g}\cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx3118\cellx4819\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmedurchgangskoeffizient Paneel U}{\plain\f0\fs18\sub p}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmebr\u252?ckenverlustkoeffizient \u936?}{\plain\f0\fs18\sub p}\cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx3118\cellx4819\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmedurchgangskoeffizient Rahmen U}{\plain\f0\fs18\sub f}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx3118\cellx4819\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Rahmenanteil}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Paneelanteil}\cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx3118\cellx4819\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Sichtbarer Umfang der Verglasung l}{\plain\f0\fs18\sub g}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Sichtbarer Umfang des Paneels l}{\plain\f0\fs18\sub p}\cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx3118\cellx4819\cellx7937\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Fensterfl\u228?che A}{\plain\f0\fs18\sub w}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx3118\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx4819\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7937\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b W\u228?rmedurchgangskoeffizient Fenster U}{\plain\f0\fs18\b\sub w}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
