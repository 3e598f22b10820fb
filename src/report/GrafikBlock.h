#pragma once
// A catalogue chart in the report: drawn for the variant (against the comparison variant) and
// inserted at the write position, 17 cm wide. The chart blocks of the report definition and
// the "{{#G<name>;<variant>}}" placeholders of text blocks draw through it.

#include <QString>

class TfrmAusgabe;
class TMemTable;

// False when no picture was drawn (the chart's warning is in the message pane).
bool InsertGrafik(TfrmAusgabe& a, const TMemTable* grafiken, const TMemTable* werte, const QString& name, int var,
                  int var2);
