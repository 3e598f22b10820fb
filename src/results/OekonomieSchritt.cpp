#include "results/OekonomieSchritt.h"

#include "model/ProjektDokument.h"
#include "model/datenmodul.h"
#include "model/Projekttabellen.h"
#include "model/Projekttabellen2.h"
#include "model/Varianten.h"
#include "model/VariantenDaten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/MOut.h"
#include "results/Effizienzklasse.h"
#include "results/Oekonomie.h"

#include <QSet>
#include <cmath>

#define Q(text) QStringLiteral(text)

namespace {

// The systems categories of the comparison: the row's Typ, its change flag and its name.
struct TKategorie {
    int typ;
    const char* flag;
    const char* name;
};
constexpr TKategorie Kategorien[] = {{1, "DENAWW", "Warmwasser"}, {2, "DENAWLA", "Lüftung"}, {3, "DENAHeizung", "Heizung"}};

// The investment fields and their notes do not make a systems row another system.
bool OhneInvestition(const QString& field)
{
    return field.startsWith(QLatin1String("Invest"), Qt::CaseInsensitive);
}

bool GleicheZeile(const TRowRef& a, const TRowRef& b)
{
    const TFieldDefs& defs = a.Fields();
    for (int k = 0; k < defs.Count(); ++k) {
        const QString& name = defs[k].name;
        if (OhneInvestition(name) || defs[k].calculated)
            continue;
        const int j = b.FieldIndex(name);
        if (j < 0)
            continue;
        const QVariant x = a.StoredValue(k), y = b.StoredValue(j);
        if (x.isNull() != y.isNull() || (!x.isNull() && x != y))
            return false;
    }
    return true;
}

const TRowRef* ZeileMitID(const QVector<TRowRef>& rows, qint64 id)
{
    for (const TRowRef& r : rows)
        if (r.AsInteger(r.FieldIndex(Q("ID"))) == id)
            return &r;
    return nullptr;
}

void Vergleiche(TProjektDokument& doc, int aVar, int prev)
{
    const TPCommonDaten& r = doc.PResultsData.at(std::size_t(aVar));
    const TPCommonDaten& p = doc.PResultsData.at(std::size_t(prev));
    TMemTable& v = doc.PTabellen->VariantenLookup;
    if (!v.Locate(Q("Nr"), aVar))
        return;
    const auto kleiner = [](float a, float b) { return a < b - 0.0001f; };
    bool ww = false, heizung = false, wla = false;

    TPrjTables2* sa = doc.PrjTabellen.at(std::size_t(aVar)).get();
    TPrjTables2* sp = doc.PrjTabellen.at(std::size_t(prev)).get();
    const bool isfp = doc.PTabellen->ProjektTabelle.FindField(Q("UseISFP")) &&
                      doc.PTabellen->ProjektTabelle.FieldByName(Q("UseISFP")).AsBoolean();
    if (sa && sp) {
        const auto zonen = [](TPrjTables2& s) -> TMemTable& {
            return s.CalcZonenTabelle.RecordCount() > 0 ? s.CalcZonenTabelle : s.ZonenTabelle;
        };
        const QVector<TRowRef> za = zonen(*sa).Rows(), zp = zonen(*sp).Rows();
        for (const TRowRef& z : za) {
            const TRowRef* y = ZeileMitID(zp, z.AsInteger(z.FieldIndex(Q("ID"))));
            const int ak = z.FieldIndex(Q("Ak"));
            if (y && ak >= 0 && std::fabs(z.AsFloat(ak) - y->AsFloat(y->FieldIndex(Q("Ak")))) > 0.001)
                wla = true;
        }
        const QVector<TRowRef> ea = sa->EnergieTabelle.Rows(rsAllRows), ep = sp->EnergieTabelle.Rows(rsAllRows);
        const QString heading = VUeberschrift(doc, aVar);
        for (const TKategorie& kat : Kategorien) {
            bool changed = false;
            for (const TRowRef& z : ea) {
                if (z.AsInteger(z.FieldIndex(Q("Typ"))) != kat.typ)
                    continue;
                const TRowRef* y = ZeileMitID(ep, z.AsInteger(z.FieldIndex(Q("ID"))));
                const QString bez = z.AsString(z.FieldIndex(Q("Bezeichnung")));
                const QString category = QString::fromUtf8(kat.name);
                if (!y) {
                    changed = true;
                    if (isfp)
                        MOut(Q("Variante: \"") + heading + Q("\": Der Eintrag \"") + bez +
                                 Q("\" in der Technik ist in der vorhergehenden Variante nicht vorhanden und führt zu einer Änderung \"") +
                                 category + Q("\"."),
                             moHint);
                } else if (!GleicheZeile(*y, z)) {
                    changed = true;
                    if (isfp)
                        MOut(Q("Variante: \"") + heading + Q("\": Der Eintrag \"") + bez +
                                 Q("\" in der Technik führt zu einer Änderung \"") + category +
                                 Q("\" gegenüber der vorhergehenden Variante."),
                             moHint);
                }
            }
            if (changed) {
                if (kat.typ == 1) ww = true;
                if (kat.typ == 2) wla = true;
                if (kat.typ == 3) heizung = true;
            }
        }
    }

    v.Edit();
    const auto set = [&](const char* field, bool on) {
        if (TField* f = v.FindField(QString::fromLatin1(field)))
            f->SetAsBoolean(on);
    };
    set("DENAAW", kleiner(r.UWand, p.UWand));
    set("DENADach", kleiner(r.UDach, p.UDach));
    set("DENABoden", kleiner(r.UBoden, p.UBoden));
    set("DENAFenster", kleiner(r.UFenster, p.UFenster) || kleiner(r.UDoor, p.UDoor));
    set("DENAWW", ww);
    set("DENAHeizung", heizung);
    set("DENAWLA", wla);
    v.Post();

    const auto klasse = [&](int nr) {
        if (!v.Locate(Q("Nr"), nr))
            return 0;
        const TField* f = v.FindField(Q("iSFPLueft_eff_Klasse"));
        return f ? f->AsInteger() : 0;
    };
    const int eigene = klasse(aVar), vorher = klasse(prev);
    if (eigene < vorher)
        MOut(Q("Variante \"") + VNameOf(doc, aVar) +
                 Q("\": Die Effizienzklasse der Lüftungsanlage (unter Schaltfläche \"iSFP\") für iSFP ist kleiner als in der vorherigen Variante."),
             moWarning);
    v.Locate(Q("Nr"), aVar);
}

}  // namespace

int VorherigeVariante(const TProjektDokument& doc, int aVar)
{
    int prev = 0;
    for (const QString& name : doc.VariantenListe) {
        int nr = -1;
        try {
            nr = VNrOf(doc, name);
        } catch (const std::exception&) {
            continue;
        }
        if (nr == aVar)
            return prev;
        if (nr >= 1 && VIsActive(doc, nr))
            prev = nr;
    }
    return 0;
}

void CalcOekonomie(TProjektDokument& doc, int aVar, const TVerbrauchUmgebung& umgebung)
{
    LogElapsed(QString());
    doc.EVerbrauch = TEVerbrauch{};
    doc.ESVerbrauch = TESVerbrauch{};
    // The consumption is a step of its own: an entry it refuses leaves its figures out, never
    // the demand. Where the consumption is the figure asked for (the consumption certificate,
    // the report that needs it), its failure stops the run.
    const bool consumptionOnly = doc.Modus == modeExistingBuilding && doc.Optionen.EAWVerbrauch && !doc.Optionen.EAWBedarf;
    try {
        CalcProjekt_OekoVerbrauch(doc, aVar, umgebung);
    } catch (const EGUIException& e) {
        if (!umgebung.EigenerSchritt || consumptionOnly || doc.OnVerbrauchExceptionRaise)
            throw;
        doc.EVerbrauch = TEVerbrauch{};
        doc.ESVerbrauch = TESVerbrauch{};
        MOut(Q("Die Verbrauchswerte werden nicht ausgewertet: ") + e.Message(), moError);
    }
    if (doc.PrjMode == prjWG && doc.PTabellen) {
        TPCommonDaten& r = doc.PResultsData.at(std::size_t(aVar));
        if (r.An > 0.001f) {
            double s = 0;
            const bool bedarf = doc.Modus == modeGEG || doc.Modus == modeKfW ||
                                (doc.Modus == modeExistingBuilding && doc.Optionen.EAWBedarf);
            if (bedarf && r.Qe > 0.001f)
                s = double(r.Qe) / r.An;
            else if (doc.Modus == modeExistingBuilding && doc.Optionen.EAWVerbrauch)
                s = r.EVK;
            r.strEnergieeffizienzklasse = Energieeffizienzklasse(s, r.strEnergieeffizienzklasse);
        }
        if (aVar >= 1) {
            const int prev = VorherigeVariante(doc, aVar);
            r.PrevV = prev;
            Vergleiche(doc, aVar, prev);
        }
    }
    LogElapsed(Q("Calc Oekonomie"));
}

void TOekonomieSchritte::CalcOekonomie(TProjektDokument& doc, int aVar, const TData* catalogue, bool kernelFehler,
                                       const k18599::DIN18599Building* building)
{
    const TMemTable* tabelle = catalogue ? &catalogue->KlimaTabelle : nullptr;
    const int zeilen = tabelle && tabelle->Active() ? tabelle->RecordCount() : -1;
    if (!m_klima || m_klima->Tabelle() != tabelle || m_klimaZeilen != zeilen) {
        m_klima = std::make_shared<TKlimaFaktorTabelle>(tabelle);
        m_klimaZeilen = zeilen;
    }
    TVerbrauchUmgebung umgebung;
    umgebung.Klima = m_klima.get();
    umgebung.Gebaeudetypen = catalogue ? &catalogue->NWGTypTabelleGEG : nullptr;
    umgebung.KernelFehler = kernelFehler;
    umgebung.Umweltwaerme = UmweltwaermeAus(building);
    umgebung.EigenerSchritt = true;
    ::CalcOekonomie(doc, aVar, umgebung);
}

void TOekonomieSchritte::CalcWirtschaftlichkeit(TProjektDokument& doc, int aVar)
{
    ::CalcWirtschaftlichkeit(doc, aVar);
}

void InstallOekonomieSchritte()
{
    SetOekonomieSchritteMaker([] { return std::make_unique<TOekonomieSchritte>(); });
}
