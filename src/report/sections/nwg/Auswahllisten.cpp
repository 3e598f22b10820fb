/*
 * Turns stored codes into the German wording a report prints, by two routes. Gapless selections
 * are string lists handed out by reference, and Text() picks the entry by position with a bounds
 * check. Codes that start at 1 or skip numbers, along with a few short gapless ones, sit in maps
 * that Fest() searches. Both routes answer an unmatched code with an empty string instead of
 * failing, so a caller that must tell "no text" from a real entry has to test for emptiness.
 * Tables are built on first use and never altered afterwards, so calls can come in any order.
 */
#include "report/sections/nwg/Auswahllisten.h"

#include <map>

namespace nwgauswahl {

namespace {

// Decodes each literal as UTF-8 because the texts hold umlauts, "²" and "·"-like non-ASCII signs;
// the compiled literals must therefore be UTF-8 too, or the report shows garbled characters.
QStringList L(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out << QString::fromUtf8(s);
    return out;
}

// Uses find() because operator[] is not available on a const map and would insert an entry for an
// unknown code.
QString Fest(const std::map<int, const char*>& tabelle, int code)
{
    const auto it = tabelle.find(code);
    return it == tabelle.end() ? QString() : QString::fromUtf8(it->second);
}

}  // namespace

// The local static is filled once, on the first call, and lives until the program ends, so the
// returned reference stays valid. Its positions run one behind the codes: code 2 must be passed to
// Text() as 1 to give "leicht 50 Wh/(m²K)", and code 0 becomes -1, which gives no text.
const QStringList& CWMode()
{
    static const QStringList l = L({"wird berechnet", "leicht 50 Wh/(m²K)", "mittel 90 Wh/(m²K)", "schwer 130 Wh/(m²K)"});
    return l;
}
const QStringList& Lage()
{
    static const QStringList l = L({"außen", "außen, keine Fenster", "innen"});
    return l;
}
// The positions add up like flags, 1 for heating and 2 for cooling, so 3 is both. Reordering the
// entries would change the meaning of stored codes.
const QStringList& StaticSystem()
{
    static const QStringList l = L({"keine Beheizung/Kühlung", "Zone wird nur beheizt", "Zone wird nur gekühlt",
                                    "Zone wird beheizt und gekühlt"});
    return l;
}
const QStringList& AirConditioning()
{
    static const QStringList l = L({"keine Luftaufbereitung vorhanden", "einfache RLT mit ungeregeltem/ohne Wärmetauscher",
                                    "RLT mit temperaturgeregelter Aufbereitung, Heizung",
                                    "RLT mit temperaturgeregelter Aufbereitung, Heizung und Kühlung"});
    return l;
}
const QStringList& Betriebsmodus()
{
    static const QStringList l = L({"durchgehender Betrieb", "Nachtabsenkung", "Nachtabschaltung"});
    return l;
}
const QStringList& AdaptiveAbsenkung()
{
    static const QStringList l = L({"keine vollständige Einzelraumregelung", "adapt. Absenkung/Anheizf. ohne Informationsverb.",
                                    "adapt. Absenkung/Anheizf. mit Informationsverb."});
    return l;
}
const QStringList& VentilationType()
{
    static const QStringList l = L({"reine Zuluftanlage", "reine Abluftanlage", "Zu- und Abluftanlage"});
    return l;
}
// The position is one less than the number in the text: 3 gives "IDA-C4 (Präsenzmelder)".
const QStringList& Sensortyp()
{
    static const QStringList l = L({"IDA-C1 (konstant)", "IDA-C2 (manuell)", "IDA-C3 (zeitabhängig)", "IDA-C4 (Präsenzmelder)",
                                    "IDA-C5 (Personenzähler)", "IDA-C6 (Gassensoren)"});
    return l;
}
// The order follows the codes, not the lamp families: compact lamps take 5 to 7 and again 11. A
// new lamp type belongs at the end, since inserting one earlier would shift the text of each later
// code.
const QStringList& Lampenart()
{
    static const QStringList l = L({"Glühlampen", "Halogenglühlampen",
                                    "Leuchtstofflampen stabförmig, konventionelles Vorschaltgerät",
                                    "Leuchtstofflampen stabförmig, verlustarmes Vorschaltgerät",
                                    "Leuchtstofflampen stabförmig, elektronisches Vorschaltgerät",
                                    "Leuchtstofflampen kompakt, konventionelles externes Vorschaltgerät",
                                    "Leuchtstofflampen kompakt, verlustarmes externes Vorschaltgerät",
                                    "Leuchtstofflampen kompakt, elektronisches externes Vorschaltgerät",
                                    "Metallhalogendampf-Hochdrucklampen", "Natriumdampf-Hochdrucklampen",
                                    "Quecksilberdampf-Hochdrucklampen", "Leuchtstofflampen kompakt, integriertes Vorschaltgerät",
                                    "Metallhalogendampf-Hochdrucklampen, elektronisches Vorschaltgerät",
                                    "LED-Lampen (kolbenförmig) in Retrofit-Bauart", "LED-Lampen in LED-Leuchten",
                                    "LED-Lampen (stabförmig) in Retrofit-Bauart", "LED-Lampen in LED-Leuchten als Lichtbänder"});
    return l;
}
const QStringList& Beleuchtungsart()
{
    static const QStringList l = L({"direkt", "direkt/indirekt", "indirekt"});
    return l;
}
// Numbered independently of Lampenart(): position 1 is a fluorescent lamp with EVG here but
// "Halogenglühlampen" there, so the two lists must not be swapped.
const QStringList& LampeBestand()
{
    static const QStringList l = L({"Niedervolt-Halogenlampen mit Transformator",
                                    "Leuchtstofflampen (stabförmig oder kompakt) mit EVG",
                                    "Leuchtstofflampen (stabförmig oder kompakt) mit KVG",
                                    "Metallhalogendampf-Hochdrucklampen mit KVG", "Natriumdampf-Hochdrucklampen mit KVG",
                                    "Quecksilberdampf-Hochdrucklampe mit KVG", "Lampen ohne Zuschlag zur Leistungsaufnahme"});
    return l;
}
const QStringList& Praesenzkontrolle()
{
    static const QStringList l = L({"manuell", "automatisch"});
    return l;
}
// Positions 4 to 7 are the dimmed variants: 5 and 7 switch off, 4 and 5 switch on again.
const QStringList& Tageslichtkontrolle()
{
    static const QStringList l = L({"manuelle Kontrolle", "automatisch An/Aus", "automatisch stufenweise An/Aus",
                                    "automatisch nur Aus", "automatisch gedimmt, nicht abschaltend, wiedereinschaltend",
                                    "automatisch gedimmt, abschaltend, wiedereinschaltend",
                                    "automatisch gedimmt, nicht abschaltend, nicht wiedereinschaltend",
                                    "automatisch gedimmt, abschaltend, nicht wiedereinschaltend"});
    return l;
}
const QStringList& Geometrieverfahren()
{
    static const QStringList l = L({"Näherung Fensterband", "Näherung Einzelfenster", "rechteckiger Typraum", "raumweise Berechnung"});
    return l;
}

// The range test comes first because QStringList::at() requires a valid index. With three items, 2
// yields the last one, while 3 and -1 yield an empty string.
QString Text(const QStringList& liste, int position)
{
    return position >= 0 && position < liste.size() ? liste.at(position) : QString();
}

// Code 5 has no entry, so a list indexed by position would not fit without a filler. The codes do
// not rise with the value either: 4 stands for 0,15 and 6 for 0,03.
QString WBZuschlag(int code)
{
    static const std::map<int, const char*> t = {{1, "0,10 W/m²K"}, {2, "0,05 W/m²K (Kat. A)"}, {3, "detaillierte Berechnung"},
                                                 {4, "0,15 W/m²K (Innendämmung)"}, {6, "0,03 W/m²K (Kat. B)"}};
    return Fest(t, code);
}
// The class letters run against the codes: 0 is "Klasse D" and 3 is "Klasse A".
QString Automationsklasse(int code)
{
    static const std::map<int, const char*> t = {{0, "Klasse D"}, {1, "Klasse C"}, {2, "Klasse B"}, {3, "Klasse A"}};
    return Fest(t, code);
}
// Starts at 1, so a stored 0 prints nothing.
QString Dichtheitskategorie(int code)
{
    static const std::map<int, const char*> t = {{1, "I (Dichtheitsprüfung wird durchgeführt)"}, {2, "II"}, {3, "III"}, {4, "IV"}};
    return Fest(t, code);
}
// Here 0 is a real choice, so a field holding 0 prints "ohne Anforderung" rather than staying
// blank.
QString Feuchteanforderung(int code)
{
    static const std::map<int, const char*> t = {{0, "ohne Anforderung"}, {1, "mit Toleranz"}, {2, "ohne Toleranz"}};
    return Fest(t, code);
}

}  // namespace nwgauswahl
