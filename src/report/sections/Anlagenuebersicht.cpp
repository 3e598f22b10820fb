#include "report/sections/Anlagenuebersicht.h"

#include "calc/PipelineSchritte.h"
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
                bool ok = false;
                const int id = line.mid(10).trimmed().toInt(&ok);
                if (!ok)
                    EConvertError::Throw(S("'%1' ist kein gültiger Integerwert").arg(line.mid(10)));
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
    const auto* schritte = dynamic_cast<const TPipelineSchritte*>(a.Projekt.CalcNavigator());
    const TBerechnungsListen& listen =
        schritte && variante >= 0 && variante < VariantCount ? schritte->Beschreibung.Varianten[std::size_t(variante)] : leer;
    WriteAnlagenuebersicht(a, variante, listen);
}
