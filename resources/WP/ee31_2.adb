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
{\*\trvtablename EE31}
\trowd\trgaph108\clbrdrt\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs20\b W\u228?rmepumpe (GEG \u167? 37)}\cell
\row
\trowd\trgaph108\cellx9638
\pard\plain\intbl\s0\ql {\plain\f0\fs18 Nutzung von Geothermie, Umweltw\u228?rme und Abw\u228?rme aus Abwasser durch W\u228?rmepumpen}\cell
\row
\trowd\trgaph108\cellx9638
\pard\plain\intbl\s0\ql \cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx9638
\pard\plain\intbl\s0\ql \cell
\row
\pard\plain\s0\ql \par
}
