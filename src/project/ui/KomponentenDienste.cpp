#include "project/ui/KomponentenDienste.h"

#include "envelope/BauteilRechnung.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"

namespace {

double stored(TMemTable& table, const char* field)
{
    const TField* f = table.FindField(QString::fromLatin1(field));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

}  // namespace

TKomponentenDienste::TKomponentenDienste(std::function<TProjektDokument*()> doc, std::function<TData*()> catalogue)
    : m_doc(std::move(doc)), m_catalogue(std::move(catalogue))
{
}

TBauteilRechnung TKomponentenDienste::Rechnung() const
{
    TProjektDokument* doc = m_doc ? m_doc() : nullptr;
    if (!doc)
        EInternException::Throw(QStringLiteral("Interner Fehler: Komponentenberechnung ohne Projekt!"));
    return TBauteilRechnung(*doc, m_catalogue ? m_catalogue() : nullptr);
}

void TKomponentenDienste::AddBTRechnung(int variant, int id) { Rechnung().AddBTRechnung(variant, id); }
void TKomponentenDienste::DeleteBTRechnung(int variant, int id) { Rechnung().DeleteBTRechnung(variant, id); }
void TKomponentenDienste::CalcBauteile(int variant) { Rechnung().CalcBauteile(variant); }
void TKomponentenDienste::CalculateElementBuildUp(int variant, TMemTable& element)
{
    Rechnung().CalculateElementEntry(variant, element);
}
double TKomponentenDienste::ReadBTRechnungElement(int variant, TMemTable& element)
{
    return Rechnung().ReadElementEntry(variant, element);
}
void TKomponentenDienste::UChange(TField& field) { Rechnung().UChange(field); }
void TKomponentenDienste::ReadBTRechnungFenster(int variant, TMemTable& fenster)
{
    Rechnung().ReadFensterEntry(variant, fenster);
}
void TKomponentenDienste::CalcBauteile2(int variant, int aufbauID) { Rechnung().CalcBauteile2(variant, aufbauID); }

double TKomponentenDienste::CalcRA(int, TMemTable& fenster) { return stored(fenster, "Rahmenanteil"); }
double TKomponentenDienste::CalcPA(int, TMemTable& fenster) { return stored(fenster, "Paneelanteil"); }
double TKomponentenDienste::CalcUW2(int, TMemTable& fenster) { return stored(fenster, "Uw"); }
double TKomponentenDienste::Calcgtot(int, TMemTable& fAufbau) { return stored(fAufbau, "gtot"); }

TSyncMode TKomponentenDienste::AskSyncMode(bool, std::array<bool, VariantCount>& varSync)
{
    varSync.fill(false);
    return symNone;
}
