#pragma once
// Description tables and a systems table of the tests' own, filled row by row.

#include "model/Referenztabellen.h"
#include "model/Schema.h"
#include "platform/db/MemTable.h"
#include "services/anlage2.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>

using TWerte = std::initializer_list<std::pair<const char*, QVariant>>;

inline void AddRow(TMemTable& table, TWerte values)
{
    table.Append();
    for (const auto& [name, value] : values)
        table.FieldByName(QString::fromUtf8(name)).SetValue(value);
    table.Post();
}

struct TAnlagenFixture {
    TMemTable arten{QStringLiteral("Anlagen2Tabelle")};
    TMemTable details{QStringLiteral("AnlagenDetailTabelle")};
    TMemTable inputs{QStringLiteral("EnergieInputTabelle2")};
    TMemTable energie{QStringLiteral("EnergieTabelle")};
    int nextId = 100;

    TAnlagenFixture()
    {
        for (TMemTable* t : {&arten, &details, &inputs}) {
            t->SetFields(TReferenzTabellen::Schema(t->Name()));
            t->Open();
        }
        energie.SetFields(TableSchema(QStringLiteral("EnergieTabelle")));
        energie.Open();
    }
    TAnlagenTabellen Tabellen() const { return {&arten, &details, &inputs}; }

    // A kind of the description table; its data page is named like it.
    void Kind(const char* name, int typ, int funktion, int subTyp, int order, TWerte more = {})
    {
        AddRow(arten, {{"Name", QString::fromUtf8(name)}, {"Typ", typ}, {"Funktion", funktion}, {"SubTyp", subTyp},
                       {"OrderNr", order}, {"DataPage", QString::fromUtf8(name)}, {"Beschreibung", QString::fromUtf8(name)}});
        arten.Last();
        arten.Edit();
        for (const auto& [field, value] : more)
            arten.FieldByName(QString::fromUtf8(field)).SetValue(value);
        arten.Post();
    }

    // One systems row; the ID comes from the fixture's counter.
    int System(int typ, int funktion, int subTyp, const QString& name, TWerte more = {})
    {
        const int id = nextId++;
        energie.Append();
        energie.FieldByName(QStringLiteral("ID")).SetValue(id);
        energie.FieldByName(QStringLiteral("Typ")).SetValue(typ);
        energie.FieldByName(QStringLiteral("Funktion")).SetValue(funktion);
        energie.FieldByName(QStringLiteral("SubTyp")).SetValue(subTyp);
        energie.FieldByName(QStringLiteral("Bezeichnung")).SetValue(name);
        for (const auto& [field, value] : more)
            energie.FieldByName(QString::fromUtf8(field)).SetValue(value);
        energie.Post();
        return id;
    }
};
