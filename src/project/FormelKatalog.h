#pragma once
// The formula catalogue of calculation sheets over the catalogue module's table "Formel.adt"
// (columns "Formel" and "Hint", index "FORMEL"). The table is handed in, so the sheet works on
// whatever store the catalogue module keeps it in.

#include "sheet/Spread.h"

class TMemTable;

// The columns of the formula table in the engine's notation.
extern const QString FormelTabelleSpalten;
// Gives an open table with those columns its index "FORMEL" on "Formel".
void PrepareFormelTabelle(TMemTable& table);

class TFormelTabelleKatalog : public IFormelKatalog {
public:
    explicit TFormelTabelleKatalog(TMemTable& table) : m_table(table) {}

    // In the table's current order, the index "FORMEL" of the catalogue module.
    QList<TFormel> Formeln() const override;
    bool Contains(const QString& formel) const override;
    void Append(const QString& formel) override;

    TMemTable& Table() const { return m_table; }

private:
    TMemTable& m_table;
};
