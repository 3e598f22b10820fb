#pragma once
// The catalogue window of the special proofs "Sondernachweise": the fields of the current
// catalogue row, the list of all rows and the navigator. A top-level window that frees itself
// when it closes and posts a pending row edit when it loses the focus.

#include "model/ui/KatalogFenster.h"

class TfrmSondernachweisDB : public TKatalogFenster<QWidget> {
    Q_OBJECT
public:
    // A top-level window; parent (the main window) only finds it again.
    TfrmSondernachweisDB(QWidget* parent, TData& data);

    // The list layout's file in the user's configuration folder.
    static QString LayoutFile();
};
