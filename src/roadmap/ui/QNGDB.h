#pragma once
// "QNG Prozess-Datenbank": the catalogue of the life-cycle datasets, shown beside the project
// windows. The catalogue ships with the program and is not edited here; "Suchen" finds a
// dataset in a tree grouped by its type.

#include "model/ui/KatalogFenster.h"

class QPushButton;

// The tree's categories: the material types in the order of their numbers, then the process
// types of the type table (from its second row on) at their numbers; gaps below 100 are
// "Unbekannt".
QStringList QNGProzessRoots(const TData& data);
// Prepares the tree over the process catalogue.
void PrepareQNGProzessTree(TfrmLexTree& tree, TData& data);

class TfrmQNGDB : public TKatalogFenster<QWidget> {
    Q_OBJECT
public:
    TfrmQNGDB(QWidget* owner, TData& data);

    QPushButton* btnSuchen = nullptr;
    QPushButton* btnSpeichern = nullptr;
};
