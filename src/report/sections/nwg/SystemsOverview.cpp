#include "report/sections/nwg/SystemsOverview.h"

#include "calc/systems/Beschreibung.h"
#include "model/ProjektDokument.h"
#include "model/ProjektHooks.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "report/Ausgabe.h"
#include "report/Rechenblatt.h"

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
}  // namespace

std::optional<int> MarkerID(const QString& line)
{
    // "@:" + group letter + ";" + step code + ";" + three digits + ";": ten characters.
    if (line.size() <= 10 || line[0] != QLatin1Char('@')) return std::nullopt;
    const QString text = line.mid(10);
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const int id = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return id;
}

void WriteSystemsOverview(TfrmAusgabe& a, int variante, const TBerechnungsListen& listen)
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
            if (line.isEmpty() || line[0] != QLatin1Char('@')) {
                // The transfer's own lines carry their markup ("#F" for bold).
                a.TAdd(line + QLatin1Char('\r'));
                continue;
            }
            // A marker is never printed. One without a component number (a hand-edited
            // description) is passed over with a hint instead of ending the report.
            const std::optional<int> id = MarkerID(line);
            if (!id) {
                MOut(S("Übersicht der Anlagentechnik: Die Kennung \"%1\" nennt keine Komponente und wird übergangen.").arg(line), moHint);
                continue;
            }
            // The hot-water group's backspace before each listing is no character a document can
            // hold; it is left out.
            if (energie.Active() && energie.Locate(QStringLiteral("ID"), *id)) {
                InsertStandardwerte18599(a, variante, energie.FieldByName(QStringLiteral("Typ")).AsInteger(),
                                           energie.FieldByName(QStringLiteral("Funktion")).AsInteger(),
                                           energie.FieldByName(QStringLiteral("SubTyp")).AsInteger());
                a.TAddX();
            }
        }
        if (liste->isEmpty()) a.TAdd(S("Keine Eintragungen!\r"));
        a.TAddX();
    }
}

void WriteSystemsOverview(TfrmAusgabe& a, int variante, qint64)
{
    static const TBerechnungsListen leer;
    const ICalcNavigator* calc = a.Projekt.CalcNavigator();
    const TBerechnungsListen* listen = calc ? calc->BerechnungsListen(variante) : nullptr;
    WriteSystemsOverview(a, variante, listen ? *listen : leer);
}
