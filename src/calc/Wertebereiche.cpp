#include "calc/Wertebereiche.h"

#include "calc/RechenSchritte.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "platform/os/SinglePrecision.h"

#include <cmath>
#include <functional>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

namespace {

// How the messages of the calculation name a row of each entry table.
struct TZeilenArt {
    int tag;
    const char* kind;
    const char* nameField;
};
constexpr TZeilenArt ZeilenArten[] = {
    {tagZonen, "Zone", "Bezeichnung"},
    {tagFlaechen, "Bauteil", "Bauteilname"},
    {tagFenster, "Fenster", "Bauteilname"},
    {tagEnergie, "Anlage", "Bezeichnung"},
    {tagWbruecken, "Wärmebrücke", "Bezeichnung"},
    {tagRaum, "Raum", "Bauteilname"},
    {tagBeleuchtung, "Beleuchtung", "Bezeichnung"},
    {tagAufbau, "Bauteilaufbau", "Bauteilname"},
    {tagRoom, "Raum", "Bauteilname"},
    {tagFAufbau, "Fensteraufbau", "Bauteilname"},
};

QString Bereich(const TFieldDef& def)
{
    const QString from = def.minValue ? FloatToStr(*def.minValue) : QString();
    const QString to = def.maxValue ? FloatToStr(*def.maxValue) : QString();
    if (!def.minValue)
        return U("bis ") + to;
    if (!def.maxValue)
        return U("ab ") + from;
    return from + U(" bis ") + to;
}

// A value that is no finite number is left to the steps, which name it by its quantity.
bool Ausserhalb(const TFieldDef& def, double value)
{
    return std::isfinite(value) && ((def.minValue && value < *def.minValue) || (def.maxValue && value > *def.maxValue));
}

[[noreturn]] void Stopp(const QString& row, const TFieldDef& def, double value)
{
    ECalcException::Throw(row + U(": Der Wert ") + FloatToStr(value) + U(" im Feld \"") + def.Label() +
                          U("\" liegt außerhalb des erlaubten Bereichs ") + Bereich(def) + U("."));
}

// The bounded number columns of a store.
QVector<int> Bereichsfelder(const TFieldDefs& defs)
{
    QVector<int> fields;
    for (int i = 0; i < defs.Count(); ++i)
        if (IsNumericType(defs[i].type) && !defs[i].calculated && defs[i].HasRange())
            fields.append(i);
    return fields;
}

void PruefeZeile(const TRowRef& row, const QVector<int>& fields, const std::function<QString()>& name)
{
    for (const int f : fields) {
        if (row.IsNull(f))
            continue;
        const double value = row.AsFloat(f);
        if (Ausserhalb(row.Fields()[f], value))
            Stopp(name(), row.Fields()[f], value);
    }
}

void PruefeTabelle(TMemTable& table, const TZeilenArt& art)
{
    const TRowStore& store = table.Store();
    const QVector<int> fields = Bereichsfelder(store.Fields());
    if (fields.isEmpty())
        return;
    const int nameField = store.Fields().IndexOf(QLatin1String(art.nameField));
    for (const TRowRef& row : store.AllRows())
        PruefeZeile(row, fields, [&] {
            return U(art.kind) + U(" \"") + (nameField >= 0 ? row.AsString(nameField) : QString()) + U("\"");
        });
}

// The current row of a table of one row per project or variant. Its numbers go into the
// balance of every zone in single precision, where one beyond it would only show as a balance of
// no numbers: it is named here with its field, bounded or not.
void PruefeAktuelleZeile(TMemTable& table, const QString& name)
{
    for (int i = 0; i < table.FieldCount(); ++i) {
        TField& field = table.Fields(i);
        const TFieldDef& def = field.Def();
        if (!IsNumericType(def.type) || def.calculated || field.IsNull())
            continue;
        const double value = field.AsFloat();
        if (std::isfinite(value) && !FitsSinglePrecision(value))
            ECalcException::Throw(name + U(": Der Wert ") + FloatToStr(value) + U(" im Feld \"") + def.Label() +
                                  U("\" ist zu groß für die Berechnung."));
        if (def.HasRange() && Ausserhalb(def, value))
            Stopp(name, def, value);
    }
}

}  // namespace

void PruefeWertebereiche(TProjektDokument& doc, int aVar)
{
    const TDecimalSeparatorScope comma(QLatin1Char(','));
    PruefeAktuelleZeile(doc.PTabellen->ProjektTabelle, U("Projekt"));
    PruefeAktuelleZeile(VariantRow(doc, aVar), U("Variante \"") + VNameOf(doc, aVar) + U("\""));
    TPrjTables2* set = doc.PrjTabellen.at(std::size_t(aVar)).get();
    if (!set)
        return;
    for (const TZeilenArt& art : ZeilenArten)
        if (TMemTable* table = set->TableByTag(art.tag))
            PruefeTabelle(*table, art);
}
