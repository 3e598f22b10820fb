#pragma once
// A small material catalogue for the construction editor's tests, and a construction table.

#include "envelope/LayerEditing.h"
#include "platform/db/MemTable.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>
#include <map>

class TFakeLayerCatalogue : public ILayerCatalogue {
public:
    TEditorMaterial& Add(const QString& guid, const QString& name, const QString& abk = QString())
    {
        TEditorMaterial m;
        m.GUID = guid;
        m.Baustoff = name;
        m.Abkuerzung = abk;
        m_order.append(guid);
        return m_materials[guid] = m;
    }
    TMaterialLCA& AddLCA(const QString& guid, int version) { return m_lca[qMakePair(guid, version)]; }
    TQNGProcess& AddProcess(const QString& guid, const QString& code, const QString& name)
    {
        TQNGProcess& p = m_processes[guid];
        p.GUID = guid;
        p.Code = code;
        p.Bezeichnung = name;
        return p;
    }

    QStringList MaterialNames() const override
    {
        QStringList names;
        for (const QString& guid : m_order)
            names.append(m_materials.value(guid).Baustoff);
        return names;
    }
    std::optional<TEditorMaterial> MaterialByName(const QString& name) const override
    {
        for (const TEditorMaterial& m : m_materials)
            if (m.Baustoff.compare(name, Qt::CaseInsensitive) == 0)
                return m;
        return std::nullopt;
    }
    std::optional<TEditorMaterial> MaterialByGUID(const QString& guid) const override
    {
        auto it = m_materials.constFind(guid);
        return it == m_materials.constEnd() ? std::nullopt : std::optional<TEditorMaterial>(*it);
    }
    std::optional<TMaterialLCA> MaterialLCA(const QString& guid, int version) const override
    {
        auto it = m_lca.constFind(qMakePair(guid, version));
        return it == m_lca.constEnd() ? std::nullopt : std::optional<TMaterialLCA>(*it);
    }
    std::optional<TQNGProcess> Process(const QString& guid) const override
    {
        auto it = m_processes.constFind(guid);
        return it == m_processes.constEnd() ? std::nullopt : std::optional<TQNGProcess>(*it);
    }
    void SetAbkuerzung(const QString& guid, const QString& abk) override { m_materials[guid].Abkuerzung = abk; }

private:
    QHash<QString, TEditorMaterial> m_materials;
    QStringList m_order;
    QHash<QPair<QString, int>, TMaterialLCA> m_lca;
    QHash<QString, TQNGProcess> m_processes;
};

// Appends a row with the values and posts it.
inline void AddRow(TMemTable& t, const QVariantMap& values)
{
    t.Append();
    for (auto it = values.begin(); it != values.end(); ++it)
        t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
}

// The columns of the catalogue's material look-up that the editor and the catalogue window read.
inline void OpenMaterialLookup(TMemTable& m)
{
    m.SetFields(QStringLiteral(
        "`GUID` atext 40; `Baustoff` atext 80; `Abkuerzung` atext 10; `Waermeleitfaehigkeit` float; "
        "`Dichte` float; `Waermekapazitaet` float; `Diffusion min.` int; `Diffusion max.` int; `Kategorie` int; "
        "`Dicke` float; `ThermRelevant` bool; `NoLCAData` bool"));
    m.Open();
}

// The columns of a project construction row the editor reads and writes.
inline void OpenConstructionTable(TMemTable& table)
{
    table.SetFields(QStringLiteral(
        "`Bauteilname` atext 60; `Bauteiltyp` int; `Kategorie` int; `Ai` float; `Aa` float; `RDIN` float; "
        "`RWert pauschal` float; `kkorr` float; `BSTMemo` memo; `UWert` float; `RWert` float; `UMemoUsed` bool; "
        "`GWP` float; `PENRT` float; `UseDeltaUg` bool; `UseDeltaUf` bool; `UseDeltaUr` bool; `Description` memo"));
    table.Open();
    table.Append();
    table.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Wand"));
    table.FieldByName(QStringLiteral("Ai")).SetAsFloat(0.13);
    table.FieldByName(QStringLiteral("Aa")).SetAsFloat(0.04);
    table.FieldByName(QStringLiteral("UMemoUsed")).SetAsBoolean(true);
    table.Post();
}
