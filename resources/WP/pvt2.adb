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
{\*\trvtablename PVT2x}
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1928\clbrdrt\brdrs\brdrw10\cellx3856\clbrdrt\brdrs\brdrw10\cellx5784\clbrdrt\brdrs\brdrw10\cellx7712\clbrdrt\brdrs\brdrw10\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Monat}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Stromertrag PV}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Strombedarf mit PV bilanziert}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Strombedarf ohne PV}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b angerechneter PV-Strom}\cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 (Wechselrichter)}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 (gedeckter Anteil)}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 (Netzbezug)}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 (GEG)}\cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [kWh]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [kWh]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [kWh]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [kWh]}\cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx1928\clbrdrt\brdrs\brdrw10\cellx3856\clbrdrt\brdrs\brdrw10\cellx5784\clbrdrt\brdrs\brdrw10\cellx7712\clbrdrt\brdrs\brdrw10\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Januar}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Februar}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 M\u228?rz}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 April}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Mai}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juni}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Juli}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 August}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 September}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Oktober}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 November}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Dezember}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx1928\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx3856\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5784\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx7712\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx9640
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Jahr}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\pard\plain\s0\ql \par
}
