#include "report/sections/Anlagenuebersicht.h"

#include "calc/systems/Beschreibung.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "report/Ausgabe.h"
#include "report/Rechenblatt.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// The component a marker line names. "@:H;E;003;57": the identity follows the third ";". It
// stands at the 11th character only while the role code has one character and the kind three
// digits; a component of a family without a code, or a kind of four digits, would otherwise name
// another row.
std::optional<int> Komponente(const QString& line, TPrjMode art)
{
    if (art == prjNWG) {
        // A hand-edited description's marker without a component number is passed over.
        const std::optional<int> id = Kennungsnummer(line);
        if (!id)
            MOut(S("Übersicht der Anlagentechnik: Die Kennung \"%1\" nennt keine Komponente und wird übergangen.").arg(line),
                 moHint);
        return id;
    }
    const QString text = line.section(QLatin1Char(';'), 3);
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    if (!ok)
        EConvertError::Throw(S("'%1' ist kein gültiger Integerwert").arg(text));
    return id;
}

}  // namespace

std::optional<int> Kennungsnummer(const QString& line)
{
    // "@:" + group letter + ";" + role code + ";" + kind + ";" + ID.
    if (line.isEmpty() || line[0] != QLatin1Char('@') || line.count(QLatin1Char(';')) < 3)
        return std::nullopt;
    const QString text = line.section(QLatin1Char(';'), 3);
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int id = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

void WriteAnlagenuebersicht(TfrmAusgabe& a, int variante, const TBerechnungsListen& listen, TPrjMode art)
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
            // A marker is never printed. The hot-water group's backspace before each list is no
            // character a document can hold; it is left out.
            const std::optional<int> id = Komponente(line, art);
            if (id && energie.Active() && energie.Locate(QStringLiteral("ID"), *id)) {
                InsertStandardwerte18599(a, variante, energie.FieldByName(QStringLiteral("Typ")).AsInteger(),
                                           energie.FieldByName(QStringLiteral("Funktion")).AsInteger(),
                                           energie.FieldByName(QStringLiteral("SubTyp")).AsInteger());
                a.TAddX();
            }
        }
        if (liste->isEmpty())
            a.TAdd(S("Keine Eintragungen!\r"));
        a.TAddX();
    }
}

void WriteEnertext(TfrmAusgabe& a, int variante, qint64, TPrjMode art)
{
    static const TBerechnungsListen leer;
    const ICalcNavigator* calc = a.Projekt.CalcNavigator();
    const TBerechnungsListen* listen = calc ? calc->BerechnungsListen(variante) : nullptr;
    WriteAnlagenuebersicht(a, variante, listen ? *listen : leer, art);
}
