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
{\*\trvtablename BTB4vxs}
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\clmgf\cellx3974\clmrg\cellx4603\clmgf\cellx5232\clmrg\cellx5861\clmgf\cellx6490\clmrg\cellx7119\clmgf\cellx7748\clmrg\cellx8377\clmgf\cellx9006\clmrg\cellx9635
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\ql \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\cell
\row
\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx1077\clbrdrb\brdrs\brdrw10\cellx1644\clbrdrb\brdrs\brdrw10\cellx2211\clbrdrb\brdrs\brdrw10\cellx2778\clbrdrb\brdrs\brdrw10\cellx3345\clbrdrb\brdrs\brdrw10\cellx3974\clbrdrb\brdrs\brdrw10\cellx4603\clbrdrb\brdrs\brdrw10\cellx5232\clbrdrb\brdrs\brdrw10\cellx5861\clbrdrb\brdrs\brdrw10\cellx6490\clbrdrb\brdrs\brdrw10\cellx7119\clbrdrb\brdrs\brdrw10\cellx7748\clbrdrb\brdrs\brdrw10\cellx8377\clbrdrb\brdrs\brdrw10\cellx9006\clbrdrb\brdrs\brdrw10\cellx9635
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b Monat}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u977?}{\plain\f0\fs18\b\sub e}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [\u176?C]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u981?}{\plain\f0\fs18\b\sub e}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [-]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u977?}{\plain\f0\fs18\b\sub i}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [\u176?C]}\cell
\pard\plain\intbl\s0\qc {\plain\f0\fs18\b \u981?}{\plain\f0\fs18\b\sub i}\par
\pard\plain\intbl\s0\qc {\plain\f0\fs18 [-]}\cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\pard\plain\intbl\s0\qc \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\trowd\trgaph108\cellx1077\cellx1644\cellx2211\cellx2778\cellx3345\cellx3974\cellx4603\cellx5232\cellx5861\cellx6490\cellx7119\cellx7748\cellx8377\cellx9006\cellx9635
\pard\plain\intbl\s0\ql \cell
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
\pard\plain\intbl\s0\qr \cell
\pard\plain\intbl\s0\qr \cell
\row
\pard\plain\s0\ql \par
}
