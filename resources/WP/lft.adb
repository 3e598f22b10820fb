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
{\*\trvtablename LFTvx}
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx5669\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Fl\u228?che der Nutzungseinheit A}{\plain\f0\fs18\sub NE}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Lichte Raumh\u246?he}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Luftvolumen der Nutzungseinheit V}{\plain\f0\fs18\sub NE}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Luftwechsel bei 50 Pa Druckdifferenz n}{\plain\f0\fs18\sub 50}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx5669\clmrg\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Einflussgr\u246?\u223?en}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 W\u228?rmeschutzniveau des Geb\u228?udes}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Belegung}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Windlage}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Lage des Geb\u228?udes (Abschirmung)}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 H\u246?he des Geb\u228?udes}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Fassaden}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Geschosse der Nutzungseinheit}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx5669\clmrg\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Kennwerte}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Verh\u228?ltnis Feuchteschutz zu Nennl\u252?ftung q}{\plain\f0\fs18\sub FL}{\plain\f0\fs18  / q}{\plain\f0\fs18\sub NL}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Faktor Wind f}{\plain\f0\fs18\sub wind}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Faktor Thermik f}{\plain\f0\fs18\sub therm}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Volumenstromkoeffizient e}{\plain\f0\fs18\sub z}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\cellx5669\clmrg\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18\b Luftvolumenstr\u246?me}\cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nennl\u252?ftung q}{\plain\f0\fs18\sub NL}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 L\u252?ftung zum Feuchteschutz q}{\plain\f0\fs18\sub FL}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\cellx5669\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Wirksame Infiltration q}{\plain\f0\fs18\sub INF}\cell
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clmgf\cellx5669\clmrg\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clmgf\clbrdrt\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\cellx5669\clmrg\cellx9638
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\cell
\row
\pard\plain\s0\ql \par
}
