#pragma once
// The popup menus of the drawing objects shown as Qt menus.

#include <QMenu>
#include <functional>

struct TQorMenu;

// A menu with one entry per item (captions "-" become separators, hidden items are left out,
// disabled ones greyed); choosing an entry hands its tag to the callback.
QMenu* NewQorPopupMenu(const TQorMenu& menu, QWidget* parent, const std::function<void(int tag)>& chosen);
