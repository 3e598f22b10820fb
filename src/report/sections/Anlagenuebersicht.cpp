#include "report/sections/Anlagenuebersicht.h"

#include "calc/systems/Beschreibung.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "report/Ausgabe.h"
#include "report/Rechenblatt.h"

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
}  // namespace

void WriteAnlagenuebersicht(TfrmAusgabe& a, int variante, const TBerechnungsListen& listen)
{
    a.SetTabStops({16.0}, {tkRight});
    a.TAddF(S("Alle mit (*) gekennzeichneten Werte sind Standardwerte gemäß %s\r"), {a.Projekt.strDINVersion});
    a.TAddX();
    const std::pair<const char*, const QStringList*> gruppen[] = {
        {"Warmwasser\r", &listen.TWBerechnung}, {"Heizung\r", &listen.HBerechnung}, {"Lüftung\r", &listen.LBerechnung},
        {"Kühlung\r", &listen.KBerechnung},     {"Strom aus regenerativer Energie\r", &listen.RBerechnung},
    };
    TMemTable& energie = a.Tabelle(QStringLiteral("EnergieTabelle"));
    for (const auto& [titel, liste] : gruppen) {
        a.TFastAddF(11, afsBold, S(titel), {});
        a.TAddX();
        for (const QString& line : *liste) {
            if (!line.isEmpty() && line[0] == QLatin1Char('@')) {
                // "@:H;E;003;57": the identity follows the third ";". It stands at the 11th
                // character only while the role code has one character and the kind three
                // digits; a component of a family without a code, or a kind of four digits,
                // would otherwise name another row.
                const QString text = line.section(QLatin1Char(';'), 3);
                bool ok = false;
                const int id = text.trimmed().toInt(&ok);
                if (!ok)
                    EConvertError::Throw(S("'%1' ist kein gültiger Integerwert").arg(text));
                // The hot-water group's backspace before each list is no character a document can
                // hold; it is left out.
                if (energie.Active() && energie.Locate(QStringLiteral("ID"), id)) {
                    InsertStandardwerte18599(a, variante, energie.FieldByName(QStringLiteral("Typ")).AsInteger(),
                                               energie.FieldByName(QStringLiteral("Funktion")).AsInteger(),
                                               energie.FieldByName(QStringLiteral("SubTyp")).AsInteger());
                    a.TAddX();
                }
                continue;
            }
            a.TAdd(line + QLatin1Char('\r'));
        }
        if (liste->isEmpty())
            a.TAdd(S("Keine Eintragungen!\r"));
        a.TAddX();
    }
}

void WriteEnertext(TfrmAusgabe& a, int variante, qint64)
{
    static const TBerechnungsListen leer;
    const ICalcNavigator* calc = a.Projekt.CalcNavigator();
    const TBerechnungsListen* listen = calc ? calc->BerechnungsListen(variante) : nullptr;
    WriteAnlagenuebersicht(a, variante, listen ? *listen : leer);
}
