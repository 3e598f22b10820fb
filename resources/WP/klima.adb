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
{\*\trvtablename KLIMA}
\trowd\trgaph108\clmgf\cellx1247\clmrg\cellx2154\clmrg\cellx2778\clmrg\cellx3402\clmrg\cellx4026\clmrg\cellx4650\clmrg\cellx5274\clmrg\cellx5898\clmrg\cellx6522\clmrg\cellx7146\clmrg\cellx7770\clmrg\cellx8394\clmrg\cellx9018\clmrg\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2154\clbrdrt\brdrs\brdrw10\cellx2778\clbrdrt\brdrs\brdrw10\cellx3402\clbrdrt\brdrs\brdrw10\cellx4026\clbrdrt\brdrs\brdrw10\cellx4650\clbrdrt\brdrs\brdrw10\cellx5274\clbrdrt\brdrs\brdrw10\cellx5898\clbrdrt\brdrs\brdrw10\cellx6522\clbrdrt\brdrs\brdrw10\cellx7146\clbrdrt\brdrs\brdrw10\cellx7770\clbrdrt\brdrs\brdrw10\cellx8394\clbrdrt\brdrs\brdrw10\cellx9018\clbrdrt\brdrs\brdrw10\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b [W/m\u178?]}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Monat}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Jan}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Feb}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b M\u228?rz}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b April}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Mai}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Juni}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Juli}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Aug}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Sept}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Okt}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Nov}\cell
\pard\plain\intbl\s0\qr {\plain\f0\fs18\b Dez}\cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Orientierung}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Neigung [\u176?]}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\cellx2154\clbrdrt\brdrs\brdrw10\cellx2778\clbrdrt\brdrs\brdrw10\cellx3402\clbrdrt\brdrs\brdrw10\cellx4026\clbrdrt\brdrs\brdrw10\cellx4650\clbrdrt\brdrs\brdrw10\cellx5274\clbrdrt\brdrs\brdrw10\cellx5898\clbrdrt\brdrs\brdrw10\cellx6522\clbrdrt\brdrs\brdrw10\cellx7146\clbrdrt\brdrs\brdrw10\cellx7770\clbrdrt\brdrs\brdrw10\cellx8394\clbrdrt\brdrs\brdrw10\cellx9018\clbrdrt\brdrs\brdrw10\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Horizontal}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 0}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18 S}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 30}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 45}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 60}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 90}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18 SO}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 30}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 45}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 60}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 90}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18 SW}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 30}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 45}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 60}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 90}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18 O}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 30}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 45}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 60}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 90}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 30}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 45}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 60}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 90}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18 NW}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 30}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 45}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 60}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 90}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18 NO}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 30}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 45}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 60}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 90}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18 N}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 30}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 45}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 60}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1247\cellx2154\cellx2778\cellx3402\cellx4026\cellx4650\cellx5274\cellx5898\cellx6522\cellx7146\cellx7770\cellx8394\cellx9018\cellx9642
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18 90}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx1247\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx2154\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx2778\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx3402\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx4026\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx4650\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5274\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5898\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx6522\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7146\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7770\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx8394\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9018\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9642
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Temperatur}\cell
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b [\u176?C]}\cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
