#pragma once
// The build-up calculation's inputs over the program's tables: the current row of a
// construction table (project or catalogue), the material look-up of the catalogue module and
// the life-cycle material table of the reference tables.

#include "envelope/BuildUpInputs.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <map>

class TField;
class TMemTable;

// The current row of a construction table. Project rows (AufbauTabelle and its twins) carry the
// name in "Bauteilname" and the U-value correction fields; catalogue rows (BauteilTabelle) carry
// the name in "Name" and are always calculated from their layers.
class TConstructionRow : public IBuildUpRow {
public:
    explicit TConstructionRow(const TMemTable& table, bool catalogueRow = false);

    bool IsCatalogueRow() const override { return m_catalogue; }
    bool UMemoUsed() const override;
    double UWert() const override;
    QString Bauteilname() const override;
    double Ai() const override;
    double Aa() const override;
    double kkorr() const override;
    double RDIN() const override;
    double RWertPauschal() const override;
    int Bauteiltyp() const override;
    QString BSTMemo() const override;
    bool HasCorrectionFields() const override { return m_useDeltaUg != nullptr; }
    TUCorrectionFields Corrections() const override;

private:
    bool m_catalogue;
    // Resolved once: the fields stay with the table, the values follow its cursor.
    const TField* m_uMemoUsed;
    const TField* m_uWert;
    const TField* m_name;
    const TField* m_ai;
    const TField* m_aa;
    const TField* m_kkorr;
    const TField* m_rdin;
    const TField* m_pausch;
    const TField* m_typ;
    const TField* m_memo;
    const TField* m_useDeltaUg;
    const TField* m_useDeltaUf;
    const TField* m_useDeltaUr;
    const TField* m_deltaUss;
    const TField* m_d1;
    const TField* m_lamdaF;
    const TField* m_af;
    const TField* m_nf;
};

// The material look-up of the catalogue module (TData::BSTLookup or one of its twins). A
// material once read is kept, so make one for each calculation run: a build-up of the run reads
// the same materials again and again.
class TCatalogueMaterials : public IMaterialCatalogue {
public:
    // Without a table no material is known.
    explicit TCatalogueMaterials(TMemTable* lookup);
    bool Locate(const QString& guid) override;
    TMaterialColumns Current() const override { return m_current; }

private:
    TMemTable* m_table;
    QHash<QString, TMaterialColumns> m_read;  // by GUID in lower case
    TMaterialColumns m_current;
};

// The columns of the material at the cursor of a material table.
TMaterialColumns MaterialColumnsOf(const TMemTable& table);

// The life-cycle data sets of QNGMaterialTabelle, keyed by GUID as its index (case-sensitive).
// Data sets once read are kept for the life of the object.
class TQNGMaterialTable : public IQNGMaterials {
public:
    explicit TQNGMaterialTable(const TMemTable& table) : m_table(table) {}
    const TQNGMaterialDataSet* Find(const QString& guid) const override;

private:
    const TMemTable& m_table;
    mutable std::map<QString, TQNGMaterialDataSet> m_read;  // node-based: handed-out pointers stay valid
    mutable QSet<QString> m_missing;
};
