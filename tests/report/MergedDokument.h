#pragma once

#include "report/doc/BerichtDokument.h"

// Indented paragraphs and a table whose cells span rows: a 3 x 3 table with the top-left
// cell over two rows and two columns and the right column's last two cells merged (test data).
inline TBerichtDokument MergedDokument()
{
    TBerichtDokument d;
    d.AddText(QStringLiteral("Eingerückt"), TDocCharFormat());
    d.CurrentParagraph().leftIndent = 567;
    d.CurrentParagraph().rightIndent = 283;
    d.CurrentParagraph().firstIndent = -360;
    const int t = d.CreateTable(QStringLiteral("Flächen"), 3, 3, {1500, 1500, 2000});
    TDocTable& table = d.Table(t);
    table.rows[0][0].colSpan = 2;
    table.rows[0][0].rowSpan = 2;
    table.rows[0][1].covered = true;
    table.rows[1][0].vcovered = true;
    table.rows[1][0].colSpan = 2;
    table.rows[1][1].vcovered = true;
    table.rows[1][1].covered = true;
    table.rows[1][2].rowSpan = 2;
    table.rows[2][2].vcovered = true;
    d.MoveToCell(t, 0, 0);
    d.AddText(QStringLiteral("groß"), TDocCharFormat());
    d.MoveToCell(t, 2, 1);
    d.AddText(QStringLiteral("hoch"), TDocCharFormat());
    d.MoveToCell(t, 0, 2);
    d.AddText(QStringLiteral("unten"), TDocCharFormat());
    d.GotoTableEnd();
    d.AddText(QStringLiteral("Ende"), TDocCharFormat());
    return d;
}
