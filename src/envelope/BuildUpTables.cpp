#include "envelope/BuildUpTables.h"

#include "platform/db/MemTable.h"

namespace {

const TField* field(const TMemTable& table, const char* name) { return table.FindField(QString::fromLatin1(name)); }

double floatOf(const TField* f) { return f ? f->AsFloat() : 0.0; }
int intOf(const TField* f) { return f ? f->AsInteger() : 0; }
bool boolOf(const TField* f) { return f && f->AsBoolean(); }
QString textOf(const TField* f) { return f ? f->AsString() : QString(); }

}  // namespace

TConstructionRow::TConstructionRow(const TMemTable& table, bool catalogueRow)
    : m_catalogue(catalogueRow),
      m_uMemoUsed(field(table, "UMemoUsed")),
      m_uWert(field(table, "UWert")),
      m_name(field(table, catalogueRow ? "Name" : "Bauteilname")),
      m_ai(field(table, "Ai")),
      m_aa(field(table, "Aa")),
      m_kkorr(field(table, "kkorr")),
      m_rdin(field(table, "RDIN")),
      m_pausch(field(table, "RWert pauschal")),
      m_typ(field(table, "Bauteiltyp")),
      m_memo(field(table, "BSTMemo")),
      m_useDeltaUg(field(table, "UseDeltaUg")),
      m_useDeltaUf(field(table, "UseDeltaUf")),
      m_useDeltaUr(field(table, "UseDeltaUr")),
      m_deltaUss(field(table, "DeltaUss")),
      m_d1(field(table, "d1")),
      m_lamdaF(field(table, "LamdaF")),
      m_af(field(table, "Af")),
      m_nf(field(table, "Nf"))
{
}

bool TConstructionRow::UMemoUsed() const { return boolOf(m_uMemoUsed); }
double TConstructionRow::UWert() const { return floatOf(m_uWert); }
QString TConstructionRow::Bauteilname() const { return textOf(m_name); }
double TConstructionRow::Ai() const { return floatOf(m_ai); }
double TConstructionRow::Aa() const { return floatOf(m_aa); }
double TConstructionRow::kkorr() const { return floatOf(m_kkorr); }
double TConstructionRow::RDIN() const { return floatOf(m_rdin); }
double TConstructionRow::RWertPauschal() const { return floatOf(m_pausch); }
int TConstructionRow::Bauteiltyp() const { return intOf(m_typ); }
QString TConstructionRow::BSTMemo() const { return textOf(m_memo); }

TUCorrectionFields TConstructionRow::Corrections() const
{
    TUCorrectionFields c;
    c.UseDeltaUg = boolOf(m_useDeltaUg);
    c.UseDeltaUf = boolOf(m_useDeltaUf);
    c.UseDeltaUr = boolOf(m_useDeltaUr);
    c.DeltaUss = intOf(m_deltaUss);
    c.D1 = floatOf(m_d1);
    c.LamdaF = floatOf(m_lamdaF);
    c.Af = floatOf(m_af);
    c.Nf = floatOf(m_nf);
    return c;
}

TMaterialColumns MaterialColumnsOf(const TMemTable& t)
{
    auto f = [&t](const char* name) { return t.FindField(QString::fromLatin1(name)); };
    TMaterialColumns m;
    m.GUID = textOf(f("GUID"));
    m.Baustoff = textOf(f("Baustoff"));
    m.Dichte = floatOf(f("Dichte"));
    m.Waermekapazitaet = floatOf(f("Waermekapazitaet"));
    m.Waermeleitfaehigkeit = floatOf(f("Waermeleitfaehigkeit"));
    m.DiffusionMin = floatOf(f("Diffusion min."));
    m.DiffusionMax = floatOf(f("Diffusion max."));
    m.SdConst = floatOf(f("Sd (const.)"));
    m.SdVerwenden = boolOf(f("Sd verwenden"));
    m.Kapillar = boolOf(f("Kapillar"));
    m.Waermewiderstand = floatOf(f("Waermewiderstand"));
    m.LAMVerwenden = boolOf(f("LAM verwenden"));
    m.TWD = boolOf(f("TWD"));
    m.gTWD = floatOf(f("gTWD"));
    m.Kategorie = intOf(f("Kategorie"));
    if (const TField* hatch = f("Schraffur"); hatch && !hatch->IsNull())
        m.Schraffur = hatch->AsInteger();
    m.Color = intOf(f("Color"));
    m.ThermRelevant = boolOf(f("ThermRelevant"));
    return m;
}

TCatalogueMaterials::TCatalogueMaterials(TMemTable* lookup) : m_table(lookup) {}

bool TCatalogueMaterials::Locate(const QString& guid)
{
    if (guid.isEmpty())
        return false;
    const QString key = guid.toLower();
    if (auto it = m_read.constFind(key); it != m_read.cend()) {
        m_current = *it;
        return true;
    }
    if (!m_table || !m_table->Active() || !m_table->Locate(QStringLiteral("GUID"), guid, loCaseInsensitive))
        return false;
    m_current = MaterialColumnsOf(*m_table);
    m_read.insert(key, m_current);
    return true;
}

const TQNGMaterialDataSet* TQNGMaterialTable::Find(const QString& guid) const
{
    if (auto it = m_read.find(guid); it != m_read.end())
        return &it->second;
    if (guid.isEmpty() || m_missing.contains(guid) || !m_table.Active())
        return nullptr;
    const TRowId id = m_table.Lookup(QStringLiteral("GUID"), {guid});
    if (id == NoRow) {
        m_missing.insert(guid);
        return nullptr;
    }
    const TRowRef row = m_table.Store().RowRef(id);
    auto f = [&row](const char* name) { return row.Value(QString::fromLatin1(name)); };
    TQNGMaterialDataSet d;
    d.GUID = f("GUID").toString();
    d.Bezeichnung = f("Bezeichnung").toString();
    d.Einheit = f("Einheit").toString();
    d.Dichte = f("Dichte").toDouble();
    d.Flaechengewicht = f("Flaechengewicht").toDouble();
    d.Masse = f("Masse").toDouble();
    d.GWP_A1A3 = f("GWP_A1-A3").toDouble();
    d.GWP_C3 = f("GWP_C3").toDouble();
    d.GWP_C4 = f("GWP_C4").toDouble();
    d.GWP_D1 = f("GWP_D1").toDouble();
    d.PENRT_A1A3 = f("PENRT_A1-A3").toDouble();
    d.PENRT_C3 = f("PENRT_C3").toDouble();
    d.PENRT_C4 = f("PENRT_C4").toDouble();
    d.PENRT_D1 = f("PENRT_D1").toDouble();
    d.bRenewable = f("bRenewable").toBool();
    return &m_read.emplace(guid, std::move(d)).first->second;
}
