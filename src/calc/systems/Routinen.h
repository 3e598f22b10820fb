#pragma once
// What the component families of the systems transfer share: the placement of a component from
// its zone codes, the circuit or unit a row hangs on, a circuit's own geometry for its pipes,
// the design temperatures of a generation unit, the generators of a unit, the supply links of a
// circuit, the component messages and the number patterns of the description text, and the
// certificate's system records.

#include "calc/systems/Energie.h"

#include <QString>
#include <functional>
#include <initializer_list>

namespace k18599 {
class Location;
class Pipe;
}  // namespace k18599

// The texts for a superior object a component lacks; each follows the component's label.
enum TFehlenderBezug {
    fbHeizkreis,
    fbHKreisFrischwasser,
    fbTWKreis,
    fbLuftkreis,
    fbLuftkreisOderDezentral,
    fbKaeltekreis,
    fbKaelteverteilung,
    fbZone,
    fbTWErzeugungseinheit,
    fbHErzeugungseinheit,
    fbRLTSystemeinheit,
    fbRLTEinheit,
    fbWLASystemeinheit,
    fbKaelteErzeugungseinheit,
    fbKaelteErzeugungseinheitKaltwasser,
    fbKaelteErzeugungseinheitDirektverdampfer,
    fbRegErzeugungseinheit,
    fbErzeugungseinheit,
    fbHeizungsErzeuger,
    fbFernwaermeHeizung,
};
QString FehlenderBezugText(TFehlenderBezug bezug);

// Raises ECalcException: the component's label, then the text (which begins with ": ").
[[noreturn]] void ComponentError(const TSystemWalk& walk, const QString& text);

// The superior object a handler asks for: a look-up that fails in the kernel or finds nothing
// becomes the component's message for the missing superior.
template <typename T>
T* RequireSuperior(const TSystemWalk& walk, const std::function<T*()>& lookUp, TFehlenderBezug bezug)
{
    T* found = nullptr;
    try {
        found = lookUp();
    } catch (const std::exception&) {
        found = nullptr;
    }
    if (!found)
        ComponentError(walk, FehlenderBezugText(bezug));
    return found;
}

// A value for the number patterns.
struct TFmtArg {
    TFmtArg(double v) : number(v) {}
    TFmtArg(int v) : number(v) {}
    TFmtArg(const QString& t) : text(t), isText(true) {}
    TFmtArg(const char* t) : text(QString::fromUtf8(t)), isText(true) {}
    double number = 0;
    QString text;
    bool isText = false;
};
// Fills the patterns of a line in order: "%.d" and "%d" the whole number as it stands (0 too),
// "%.Nf" N decimals with the program's decimal separator, "%.Nn" the same with thousands
// grouping, "%s" a text, "%%" a percent sign.
QString FormatLine(const QString& pattern, std::initializer_list<TFmtArg> args);

// Zone codes.
void ReadZoneList(TSystemWalk& walk, const QString& label);
void AssignDistributionZones(TSystemWalk& walk, k18599::Location& location, const QString& label);
void AssignDistributionLocation(TSystemWalk& walk, k18599::Location& location, const QString& label);
void AssignLocation(TSystemWalk& walk, int code, k18599::Location& location, const QString& label);
void AssignZone(TSystemWalk& walk, int code, k18599::Location& location, const QString& label);

// The circuit or unit of a superior number; the handler decides from the slots what is missing.
void FindDHWCircuitOrUnit(TSystemWalk& walk, const QString& n);
void FindHeatingCircuitOrUnit(TSystemWalk& walk, const QString& n);
void CopyCircuitGeometry(TSystemWalk& walk, k18599::Pipe* pipe);

// Whether exactly count rows of the systems table are generators of the unit.
bool GeneratorCountIs(TSystemWalk& walk, int unit, int count);
// The current circuit row's supply links to up to three generation units.
void LinkCircuitGenerationUnits(TSystemWalk& walk, const QString& label, const QString& unitPrefix,
                                const QString& circuitPrefix);
void ReadUnitTemperatures(TSystemWalk& walk, int unit, bool condensing, bool heatPump);

// The certificate's system records of the variant.
void AddXMLHeizanlageDaten(TProjektDokument& doc, int aVar, int typ, const QString& aType, double leistung, int bj,
                           int anz, int etr, double f, double aeg, double aag, bool aKombi);
void AddXMLWarmwasseranlageDaten(TProjektDokument& doc, int aVar, int typ, const QString& aType, int bj, int anz,
                                 int etr, double f, double aag);
void AddXMLKaelteanlageDaten(TProjektDokument& doc, int aVar, int aTyp, int aRegelung, int aRueckkuehl, int aTemp,
                             double aLeistung, int aBj, int aAnz, int aEtr, double af);
// Appends ", " and the text unless the place already holds it anywhere.
void AddStringToList(QString& place, const QString& eBez);
