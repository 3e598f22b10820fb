#include "zones/LichtZuordnung.h"

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }

bool HasName(const TMemTable& t)
{
    return t.Active() && !t.IsEmpty() && !t.FieldByName(S("Bauteilname")).AsString().isEmpty();
}
} // namespace

QString LichtZuordnungHindernis(const TMemTable& beleuchtung)
{
    if (!beleuchtung.Active() || beleuchtung.IsEmpty() || beleuchtung.FieldByName(S("Zone")).AsInteger() < ErsteEchteZone)
        return S("Bitte dem Beleuchtungsbereich zuerst eine Zone zuordnen!");
    return {};
}

QString LichtFilterVerfuegbar(int zone)
{
    return S("(BeleuchtungID IS NULL) and ([Zone innen] = %1)").arg(zone);
}

QString LichtFilterZugeordnet(int beleuchtungID) { return S("BeleuchtungID=%1").arg(beleuchtungID); }

TLichtZuordnung::TLichtZuordnung(TMemTable& flaechen, const TMemTable& beleuchtung)
    : m_links(S("BauteilListTabelle")), m_rechts(S("BauteilTabelle"))
{
    m_id = beleuchtung.FieldByName(S("ID")).AsInteger();
    m_zone = beleuchtung.FieldByName(S("Zone")).AsInteger();
    for (TMemTable* t : {&m_links, &m_rechts}) {
        t->AttachTo(flaechen);
        t->Open();
        t->SetReadOnly(false);
    }
    m_links.SetFilterText(LichtFilterVerfuegbar(m_zone));
    m_rechts.SetFilterText(LichtFilterZugeordnet(m_id));
    m_links.SetFiltered(true);
    m_rechts.SetFiltered(true);
}

TLichtZuordnung::~TLichtZuordnung()
{
    m_links.Close();
    m_rechts.Close();
}

bool TLichtZuordnung::Add()
{
    if (!HasName(m_links))
        return false;
    m_links.Edit();
    m_links.FieldByName(S("BeleuchtungID")).SetAsInteger(m_id);
    m_links.Post();
    Refresh();
    return true;
}

bool TLichtZuordnung::Remove()
{
    if (!HasName(m_rechts))
        return false;
    m_rechts.Edit();
    m_rechts.FieldByName(S("BeleuchtungID")).Clear();
    m_rechts.Post();
    Refresh();
    return true;
}

void TLichtZuordnung::Refresh()
{
    // A posted row leaves one filter and enters the other: both views are drawn up again.
    for (TMemTable* t : {&m_links, &m_rechts}) {
        t->SetFiltered(false);
        t->SetFiltered(true);
    }
}
