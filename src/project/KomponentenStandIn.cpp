#include "project/KomponentenStandIn.h"

#include "platform/db/MemTable.h"

namespace {

double Stored(TMemTable& table, const char* field)
{
    const TField* f = table.FindField(QString::fromLatin1(field));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

}  // namespace

double TKomponentenStandIn::CalcRA(int, TMemTable& fenster) { return Stored(fenster, "Rahmenanteil"); }
double TKomponentenStandIn::CalcPA(int, TMemTable& fenster) { return Stored(fenster, "Paneelanteil"); }
double TKomponentenStandIn::CalcUW2(int, TMemTable& fenster) { return Stored(fenster, "Uw"); }
double TKomponentenStandIn::Calcgtot(int, TMemTable& fAufbau) { return Stored(fAufbau, "gtot"); }
double TKomponentenStandIn::ReadBTRechnungElement(int, TMemTable& element) { return Stored(element, "Anetto"); }

TSyncMode TKomponentenStandIn::AskSyncMode(bool, std::array<bool, VariantCount>& varSync)
{
    varSync.fill(false);
    return symNone;
}
