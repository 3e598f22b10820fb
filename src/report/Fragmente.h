#pragma once
// The report's document fragments: each is written once as a compact description (JSON) and
// generated as rich text ("WP/<name>.adb") and as an OpenDocument text ("OO/<name>.odt").
//
// A description: {"name": "fb1", "blocks": [block, ...]}. A block is a paragraph
// {"text": "...", "size": 11} or a table {"table": "FB1vx", "widths": [cm, ...],
// "rows": [[cell, ...], ...], "lines": {"top": [row, ...], "bottom": [row, ...]},
// "shade": {"row": "#RRGGBB"}}. A cell is a text or {"text": "...", "span": n,
// "align": "left|center|right", "size": pt}. Texts take the report's inline markup: a leading
// "#F" for bold, "|D", "|U" and "|S" before a character for subscript, superscript and a
// Greek letter; "\n" starts a new paragraph in a cell.

#include "report/doc/BerichtDokument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// False and a German message when the description is malformed.
bool BuildFragment(const QByteArray& json, TBerichtDokument& doc, QString* name = nullptr, QString* error = nullptr);
// Every "*.json" of sourceFolder to resourceFolder's "WP/" and "OO/"; the names written go to
// written. False and a German message on the first failure.
bool GenerateFragments(const QString& sourceFolder, const QString& resourceFolder, QStringList* written = nullptr,
                       QString* error = nullptr);
