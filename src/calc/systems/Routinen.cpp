/*
 * Shared helpers that turn the codes and row numbers of a systems table into kernel objects,
 * links, messages and certificate records. The data passes through the TSystemWalk: the finders
 * fill its Current... slots, the zone readers fill ZoneIdList and ZoneText, and later helpers read
 * those slots back. Several helpers move the cursor of walk.zones or walk.lookup, so a caller must
 * not count on its table position after a call. Input that cannot be used is raised through
 * ECalcException::Throw, while doubtful input is reported by MOut and the work goes on.
 */
#include "calc/systems/Routinen.h"

#include "kernel/Objects.h"
#include "kernel/Systems.h"
#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <cmath>

#define Q(text) QStringLiteral(text)
#define U(text) QString::fromUtf8(text)

QString FehlenderBezugText(TFehlenderBezug bezug)
{
    // Indexed directly by TFehlenderBezug, so the order here must match the enum entry for entry.
    // For example fbZone is 7 and picks the eighth text. A new enumerator needs its text at the
    // same position, because the index is not checked.
    static const char* const texts[] = {
        ": Es wurde kein passender Heizkreis zugeordnet!",
        ": Es wurde kein passender H-Kreis zugeordnet!",
        ": Es wurde kein passender TW-Kreis zugeordnet!",
        ": Es wurde kein passender Luftkreis zugeordnet!",
        ": Es wurde kein passender Luftkreis zugeordnet oder die WLA wurde als \"dezentral\" definiert!",
        ": Es wurde kein passender Kältekreis zugeordnet!",
        ": Es wurde keine zugehörige Kälteverteilung zugeordnet!",
        ": Es wurde keine Zone zugeordnet!",
        ": Es wurde keine passende TW-Erzeugungseinheit zugeordnet!",
        ": Es wurde keine passende H-Erzeugungseinheit zugeordnet!",
        ": Es wurde keine passende RLT-Systemeinheit zugeordnet!",
        ": Es wurde keine RLT-Einheit zugeordnet!",
        ": Es wurde keine passende WLA-Systemeinheit zugeordnet!",
        ": Es wurde keine passende Kälte-Erzeugungseinheit zugeordnet!",
        ": Es wurde keine passende Kälte-Erzeugungseinheit (Kaltwasser) zugeordnet!",
        ": Es wurde keine passende Kälte-Erzeugungseinheit (Direktverdampfer) zugeordnet!",
        ": Es wurde keine passende Reg-Erzeugungseinheit zugeordnet!",
        ": Es wurde keine passende Erzeugungseinheit zugeordnet!",
        ": Es wurde kein passender Heizungs-Erzeuger zugeordnet!",
        ": Es wurde keine passende Nah-/Fernwärme Heizung zugeordnet!",
    };
    return QString::fromUtf8(texts[int(bezug)]);
}

void ComponentError(const TSystemWalk& walk, const QString& text)
{
    // ComponentLabel is whatever the running handler stored last, so a handler has to set it
    // before its first check that can end here.
    ECalcException::Throw(walk.ComponentLabel + text);
}

QString FormatLine(const QString& pattern, std::initializer_list<TFmtArg> args)
{
    QString out;
    auto arg = args.begin();
    // Hands out the arguments one by one and gives null once they run out. A missing argument then
    // prints as 0 or as an empty text, and surplus arguments are ignored.
    auto next = [&]() -> const TFmtArg* { return arg == args.end() ? nullptr : &*arg++; };
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A percent sign at the very end of the pattern has no conversion after it and is copied
        // as plain text.
        if (c != QLatin1Char('%') || i + 1 >= pattern.size()) {
            out += c;
            continue;
        }
        int j = i + 1;
        // "%%" takes no argument, so it does not shift the values of the patterns that follow.
        if (pattern[j] == QLatin1Char('%')) {
            out += c;
            i = j;
            continue;
        }
        // -1 means that no precision was given, which lets "%f" fall back to 6 decimals and "%n"
        // to 2. A point without digits gives 0 instead, and "%.12f" is built digit by digit as 1,
        // then 12.
        int precision = -1;
        if (pattern[j] == QLatin1Char('.')) {
            ++j;
            precision = 0;
            while (j < pattern.size() && pattern[j].isDigit())
                precision = precision * 10 + pattern[j++].digitValue();
        }
        // The pattern ended inside a conversion, as in "Wert %.2". The remainder is copied as it
        // stands and no argument is used up.
        if (j >= pattern.size()) {
            out += pattern.mid(i);
            break;
        }
        const QChar conv = pattern[j];
        const TFmtArg* a = next();
        const double number = a ? a->number : 0;
        // The whole number is cut, not rounded: 3.7 gives 3 and -3.7 gives -3. The type of the
        // argument is not checked, so a text given to a number pattern prints 0 and a number given
        // to "%s" prints nothing.
        if (conv == QLatin1Char('d'))
            out += QString::number(qint64(std::trunc(number)));
        else if (conv == QLatin1Char('f'))
            out += FormatFloat(number, precision < 0 ? 6 : precision);
        else if (conv == QLatin1Char('n'))
            out += FormatFloatGrouped(number, precision < 0 ? 2 : precision);
        else if (conv == QLatin1Char('s'))
            out += a ? a->text : QString();
        else {
            out += pattern.mid(i, j - i + 1);
            continue;
        }
        // Leaves i on the conversion letter; the loop's own increment then steps past it.
        i = j;
    }
    return out;
}

namespace {

// Looks the zone up by ID and leaves walk.zones standing on it. An unknown code gives an empty
// name, so a caller that must tell an unnamed zone from a missing one passes found.
QString ZoneName(TSystemWalk& walk, int code, bool* found = nullptr)
{
    const bool ok = walk.zones.Locate(Q("ID"), code);
    if (found)
        *found = ok;
    return ok ? walk.zones.FieldByName(Q("Bezeichnung")).AsString() : QString();
}

QString ZoneId(const QString& code)
{
    // The kernel's zone IDs are built here alone for this file, so the placement by list and the
    // placement by single code name the same zone: code 7 becomes "z_7".
    return Q("z_") + code;
}

// Expects ZoneIdList to be filled by ReadZoneList. The zones go to target; location only decides
// whether the location kind is set to 2 as well, and null leaves the kind untouched. Both may be
// the same object.
void AddListedZones(TSystemWalk& walk, k18599::Location* location, k18599::Location& target)
{
    walk.ZoneText = U("- Verteilung liegt in den Zonen: ");
    for (int i = 0; i < walk.ZoneIdList.size(); ++i) {
        const QString& code = walk.ZoneIdList[i];
        target.AddLocationZone(ZoneId(code).toStdString());
        if (location)
            location->SetLocationKind(2);
        bool found = false;
        const QString name = ZoneName(walk, code.toInt(), &found);
        // The name serves the description text only; the zone was added to target before this
        // look-up.
        if (found) {
            walk.ZoneText += name;
            if (i + 1 < walk.ZoneIdList.size())
                walk.ZoneText += Q(", ");
        }
    }
}

}  // namespace

void ReadZoneList(TSystemWalk& walk, const QString& label)
{
    // Both results are cleared first, so nothing from the previous component's list survives, even
    // if this call ends in an error.
    walk.ZoneIdList.clear();
    walk.ZoneText.clear();
    // The first character is skipped and every entry must end in a semicolon. ";5;7;" becomes
    // "5;7;" and yields 5 and 7, while text after the last semicolon is not read.
    QString rest = walk.Text("ZoneList").mid(1, 20000);
    for (int sep = rest.indexOf(QLatin1Char(';')); sep >= 0; sep = rest.indexOf(QLatin1Char(';'))) {
        bool ok = false;
        int code = rest.left(sep).trimmed().toInt(&ok);
        // An entry that is not a number counts as code 0 and stays in the list.
        if (!ok)
            code = 0;
        rest = rest.mid(sep + 1);
        // Codes up to 2 do not name a row of the zones table and are kept without a look-up. A
        // higher code must exist there.
        if (code > 2) {
            bool found = false;
            ZoneName(walk, code, &found);
            if (!found) {
                // The text is the program's as users know it.
                MOut(label + U(": Es eine Zone zugeordnet, die nicht mehr existiert. Bitte die Zuordnung überprüfen."),
                     moWarning);
                // A zone that no longer exists costs only its own entry. The error below is raised
                // only when no entry at all is left.
                continue;
            }
        }
        walk.ZoneIdList << QString::number(code);
    }
    if (walk.ZoneIdList.isEmpty())
        ECalcException::Throw(label + U(": Es wurde keine gültige Zone zugeordnet!"));
}

void AssignDistributionZones(TSystemWalk& walk, k18599::Location& location, const QString& label)
{
    ReadZoneList(walk, label);
    // The first entry decides for the whole list. Up to 2 the location stays as it is and ZoneText
    // stays empty. first() is valid here because ReadZoneList raises an error rather than leave
    // the list empty.
    if (walk.ZoneIdList.first().toInt() <= 2)
        return;
    AddListedZones(walk, nullptr, location);
}

void AssignDistributionLocation(TSystemWalk& walk, k18599::Location& location, const QString& label)
{
    ReadZoneList(walk, label);
    const int first = walk.ZoneIdList.first().toInt();
    // List codes and location kinds are numbered differently: code 1 sets kind 0 (heated), code 2
    // sets kind 1 (unheated). Real zones get kind 2 in AddListedZones.
    if (first == 1) {
        location.SetLocationKind(0);
        walk.ZoneText = U("- Verteilung liegt in einer beheizten Zone (extern)\"");
    } else if (first == 2) {
        location.SetLocationKind(1);
        walk.ZoneText = U("- Verteilung liegt in einer unbeheizten Zone (extern)\"");
    }
    if (first <= 2)
        return;
    AddListedZones(walk, &location, location);
}

void AssignZone(TSystemWalk& walk, int code, k18599::Location& location, const QString& label)
{
    // Codes up to 3 are general placements without a zone of their own, so a direct caller may
    // pass them and nothing happens.
    if (code <= 3)
        return;
    const std::string zone = ZoneId(QString::number(code)).toStdString();
    // The zone is checked against the building of the kernel, not against the zones table as in
    // ReadZoneList.
    if (!walk.building.FindZone(zone))
        ECalcException::Throw(label + U(": Es wurde keine gültige Zone zugeordnet!"));
    location.AddLocationZone(zone);
}

void AssignLocation(TSystemWalk& walk, int code, k18599::Location& location, const QString& label)
{
    // These codes are not those of the zone lists: here 3 gives the heated kind 0, where a list
    // uses 1. Code 2 also marks the variant's results with bHeizungAussen, and codes below 2
    // change nothing.
    if (code == 2) {
        location.SetLocationKind(1);
        walk.doc.PResultsData.at(std::size_t(walk.aVar)).bHeizungAussen = true;
    } else if (code == 3) {
        location.SetLocationKind(0);
    } else if (code > 3) {
        location.SetLocationKind(2);
        AssignZone(walk, code, location, label);
    }
}

void FindDHWCircuitOrUnit(TSystemWalk& walk, const QString& n)
{
    // All slots are emptied first, because the handlers judge from them what is missing and would
    // otherwise take the previous row's objects for their own.
    walk.CurrentDHWCircuit = nullptr;
    walk.CurrentDHWUnit = nullptr;
    walk.CurrentDHWDistribution = nullptr;
    const std::string nr = n.toStdString();
    walk.CurrentDHWCircuit = walk.systems.FindDHWCircuit("circDHW_" + nr);
    if (walk.CurrentDHWCircuit)
        walk.CurrentDHWDistribution = walk.CurrentDHWCircuit->FindDistribution("distDHW_" + nr);
    // A circuit counts only together with its distribution. Without one the search goes on to the
    // unit of the same number, and CurrentCircuit is null while CurrentDHWCircuit may still be
    // set.
    if (walk.CurrentDHWCircuit && walk.CurrentDHWDistribution) {
        walk.CurrentCircuit = walk.CurrentDHWCircuit;
        return;
    }
    walk.CurrentCircuit = nullptr;
    walk.CurrentDHWUnit = walk.systems.FindDHWUnit("unitDHW_" + nr);
    if (walk.CurrentDHWUnit)
        walk.CurrentDHWDistribution = walk.CurrentDHWUnit->FindDistribution("udistDHW_" + nr);
}

void FindHeatingCircuitOrUnit(TSystemWalk& walk, const QString& n)
{
    walk.CurrentHeatingDistribution = nullptr;
    walk.CurrentHeatingCircuit = nullptr;
    walk.CurrentAirHeatingCircuit = nullptr;
    walk.CurrentAbsorptionHeatingCircuit = nullptr;
    walk.CurrentVentilationHeatingCircuit = nullptr;
    walk.CurrentHeatingUnit = nullptr;
    walk.CurrentCircuit = nullptr;
    const std::string nr = n.toStdString();
    k18599::BuildingSystems& s = walk.systems;
    struct TCircuitStep {
        k18599::Circuit* (k18599::BuildingSystems::*find)(const std::string&) const;
        const char* prefix;
        const char* distribution;
        k18599::Circuit* TSystemWalk::*slot;
    };
    // The order is a precedence, since the first circuit found ends the search. It matters most
    // for the air heating and ventilation heating circuits, which share the prefix "circHAC_".
    static const TCircuitStep steps[] = {
        {&k18599::BuildingSystems::FindHeatingCircuit, "circH_", "distH_", &TSystemWalk::CurrentHeatingCircuit},
        {&k18599::BuildingSystems::FindAirHeatingCircuit, "circHAC_", "distHAC_", &TSystemWalk::CurrentAirHeatingCircuit},
        {&k18599::BuildingSystems::FindAbsorptionHeatingCircuit, "circHC_", "distHC_",
         &TSystemWalk::CurrentAbsorptionHeatingCircuit},
        {&k18599::BuildingSystems::FindVentilationHeatingCircuit, "circHAC_", "distHAC_",
         &TSystemWalk::CurrentVentilationHeatingCircuit},
    };
    for (const TCircuitStep& step : steps)
        if (k18599::Circuit* circuit = (s.*step.find)(step.prefix + nr)) {
            walk.*step.slot = circuit;
            // The distribution may be null although the circuit exists. Unlike the hot water
            // search, this one does not move on to the unit then, so the handler has to check it.
            walk.CurrentHeatingDistribution = circuit->FindDistribution(step.distribution + nr);
            walk.CurrentCircuit = circuit;
            return;
        }
    if (k18599::GenerationUnit* unit = s.FindHeatingUnit("unitH_" + nr)) {
        walk.CurrentHeatingUnit = unit;
        walk.CurrentHeatingDistribution = unit->FindDistribution("udistH_" + nr);
    }
}

void CopyCircuitGeometry(TSystemWalk& walk, k18599::Pipe* pipe)
{
    if (!pipe)
        return;
    // Works on the CurrentCircuit left by one of the finders, so that call must come first. With
    // no circuit, as for a distribution of a unit, the pipe keeps the standard geometry.
    pipe->UseStandardGeometry = true;
    if (walk.CurrentCircuit && !walk.CurrentCircuit->UseStandardGeometry) {
        pipe->Geometry = walk.CurrentCircuit->Geometry;
        pipe->UseStandardGeometry = false;
    }
}

bool GeneratorCountIs(TSystemWalk& walk, int unit, int count)
{
    int n = 0;
    TMemTable& t = walk.lookup;
    // Runs through the whole lookup table and leaves it at its end; a row located before the call
    // has to be located again.
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(Q("Funktion")).AsInteger() == 6 && t.FieldByName(Q("SBNr")).AsInteger() == unit)
            ++n;
    // The match is exact: three generators with a count of 2 give false.
    return n == count;
}

void LinkCircuitGenerationUnits(TSystemWalk& walk, const QString& label, const QString& unitPrefix,
                                const QString& circuitPrefix)
{
    bool found = false;
    double sum = 0;
    for (int i = 1; i <= 3; ++i) {
        // Builds the field names EEH1ID to EEH3ID and EEH1D to EEH3D. Empty places between used
        // ones are allowed, as each is tested by itself.
        const QByteArray idField = "EEH" + QByteArray::number(i) + "ID";
        const QByteArray shareField = "EEH" + QByteArray::number(i) + "D";
        const int unit = walk.Integer(idField.constData());
        if (unit <= 0)
            continue;
        const std::string unitId = (unitPrefix + QString::number(unit)).toStdString();
        // A link to a unit the building lacks is dropped, and its share with it.
        if (!walk.systems.FindAnyUnit(unitId))
            continue;
        const double share = walk.Float(shareField.constData());
        // Shares are percentages in the row and fractions in the link, so 60 is stored as 0.6.
        walk.systems.Links.AddUnitCircuitLink(unitId, (circuitPrefix + walk.ID).toStdString(), float(share / 100));
        found = true;
        sum += share;
    }
    const QString head = label + QLatin1Char(' ') + QLatin1Char('"') + walk.Bezeichnung + QLatin1Char('"');
    if (!found)
        ECalcException::Throw(head + U(": Es wurde keine Erzeugungseinheit zugeordnet."));
    // The small tolerance only absorbs rounding. Three shares of 33.33 add up to 99.99 and are
    // refused. A link dropped above counts as missing too: 60 and a dropped 40 give 60.
    if (std::fabs(100 - sum) > 0.001)
        ECalcException::Throw(head + U(": Die Summe der Deckungen aus den Erzeugungseinheiten ist nicht 100%."));
}

void ReadUnitTemperatures(TSystemWalk& walk, int unit, bool condensing, bool heatPump)
{
    TMemTable& t = walk.lookup;
    // Without a row for the unit the two temperatures in the walk keep their earlier values.
    if (!walk.LocateLookup(unit))
        return;
    const TField& w1 = t.FieldByName(Q("W1"));
    const TField& w2 = t.FieldByName(Q("W2"));
    // Each temperature has its own default, and the check below sees the mixture. A flow of 50
    // with an empty return becomes 50/55 and is refused.
    walk.UnitFlowTemperature = w1.IsNull() ? 70 : w1.AsFloat();
    walk.UnitReturnTemperature = w2.IsNull() ? 55 : w2.AsFloat();
    if (!(walk.UnitFlowTemperature > walk.UnitReturnTemperature))
        ECalcException::Throw(U("Erzeugungseinheit \"") + t.FieldByName(Q("Bezeichnung")).AsString() +
                              U("\": die Vorlauftemperatur muss größer sein als die Rücklauftemperatur."));
    // The small excess keeps exactly 55/45 free of the hint despite float rounding. The defaults
    // of 70/55 do cause it.
    if (condensing && (walk.UnitFlowTemperature > 55.0001 || walk.UnitReturnTemperature > 45.0001))
        MOut(walk.ComponentLabel +
                 U(": Vor- und/oder Rücklauftemperatur sind für Brennwerttechnik sehr hoch, bitte Temperaturen "
                   "überprüfen."),
             moHint);
    if (heatPump && (walk.UnitFlowTemperature > 45.0001 || walk.UnitReturnTemperature > 35.0001))
        MOut(walk.ComponentLabel +
                 U(": Vor- und/oder Rücklauftemperatur sind für Wärmepumpen sehr hoch, bitte Temperaturen "
                   "überprüfen."),
             moHint);
}

namespace {

int CertificateYear(int bj)
{
    // Both limits are kept as they are; a year outside them, such as 0 for an empty entry, is
    // replaced by 2027.
    return bj < 1700 || bj > 2100 ? 2027 : bj;
}

}  // namespace

void AddXMLHeizanlageDaten(TProjektDokument& doc, int aVar, int typ, const QString& aType, double leistung, int bj,
                           int anz, int etr, double f, double aeg, double aag, bool aKombi)
{
    THeizanlageDaten d;
    d.Bauweise = typ;
    // A negative power is stored as 0. The record is appended without looking for an equal one, so
    // a second call adds a second record.
    d.Nennleistung = leistung < 0 ? 0 : leistung;
    d.Baujahr = CertificateYear(bj);
    d.Anzahl = anz;
    d.Energietraeger = etr;
    d.fp = f;
    d.eg = aeg;
    d.ag = aag;
    d.strObjectID = aType;
    d.IsKombi = aKombi;
    doc.PPersistentData.at(std::size_t(aVar)).XMLHeizanlagenDaten.push_back(d);
}

void AddXMLWarmwasseranlageDaten(TProjektDokument& doc, int aVar, int typ, const QString& aType, int bj, int anz,
                                 int etr, double f, double aag)
{
    TWarmwasseranlageDaten d;
    d.Bauweise = typ;
    d.Baujahr = CertificateYear(bj);
    d.Anzahl = anz;
    d.Energietraeger = etr;
    d.fp = f;
    d.ag = aag;
    d.strObjectID = aType;
    doc.PPersistentData.at(std::size_t(aVar)).XMLWarmwasseranlagenDaten.push_back(d);
}

void AddXMLKaelteanlageDaten(TProjektDokument& doc, int aVar, int aTyp, int aRegelung, int aRueckkuehl, int aTemp,
                             double aLeistung, int aBj, int aAnz, int aEtr, double af)
{
    // The values are assigned by position, so their order must follow the members of the record.
    // Neighbouring integers could be swapped without the compiler noticing.
    doc.PPersistentData.at(std::size_t(aVar))
        .XMLKaelteanlagenDaten.push_back({aTyp, aRegelung, aRueckkuehl, aTemp, aLeistung, aBj, aAnz, aEtr, af});
}

void AddStringToList(QString& place, const QString& eBez)
{
    // The test is for a part of the text, not for a whole entry: "Solar" is not added to
    // "Solarthermie". An empty text is always contained and so never leaves a stray separator.
    if (place.contains(eBez))
        return;
    if (!place.isEmpty())
        place += Q(", ");
    place += eBez;
}
