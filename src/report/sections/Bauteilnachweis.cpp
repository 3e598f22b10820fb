/*
 * Compares the U-value of each construction and window with the requirement of its type and prints
 * the verdict. The catalogue rows become a hash by type ID, BauteilnachweisPosten turns the
 * variant's tables into a flat list against that hash, and WriteBauteilnachweis prints the list.
 * Both steps must use the same hash, because the printing looks up each type again without
 * checking that it exists. WriteBauteilnachweisFormular stands in front and lets only the two
 * component modes through.
 */
#include "report/sections/Bauteilnachweis.h"

#include "model/ProjektDokument.h"
#include "model/Referenztabellen.h"
#include "platform/db/MemTable.h"
#include "platform/os/MOut.h"
#include "report/Ausgabe.h"

#include <cmath>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// n(w): to the nearest integer, halves to even.
double RundeGerade(double w) { return std::nearbyint(w); }

// The ID 100 itself belongs to neither group.
bool Passend(int id, bool kfw) { return kfw ? id > 100 : id < 100; }

}  // namespace

TBauteilAnforderungen BauteilAnforderungen(const TMemTable& lookup)
{
    TBauteilAnforderungen typen;
    // A closed lookup table gives an empty hash, with which no component qualifies and the proof
    // stays empty.
    if (!lookup.Active())
        return typen;
    for (const TRowRef& r : lookup.Rows(rsAllRows)) {
        TBauteilAnforderung t;
        t.ID = r.Value(S("ID")).toInt();
        t.U1 = r.Value(S("U1")).toDouble();
        t.U2 = r.Value(S("U2")).toDouble();
        t.Hint1 = r.Value(S("Hint1")).toString();
        t.Hint2 = r.Value(S("Hint2")).toString();
        // If an ID occurs twice, the later row replaces the earlier one.
        typen.insert(t.ID, t);
    }
    return typen;
}

std::vector<TBauteilPosten> BauteilnachweisPosten(TMemTable& aufbauten, TMemTable& fensterAufbauten, TMemTable& fenster,
                                                 const TBauteilAnforderungen& typen, bool kfw)
{
    std::vector<TBauteilPosten> posten;
    auto geeignet = [&](const QVariant& typ) {
        // Tested before the conversion, since a null would turn into 0 and could match a type with
        // that ID.
        if (typ.isNull())
            return false;
        const auto it = typen.constFind(typ.toInt());
        return it != typen.constEnd() && Passend(it->ID, kfw);
    };
    if (aufbauten.Active()) {
        for (const TRowRef& r : aufbauten.Rows()) {
            const QVariant typ = r.Value(S("BTNachweisTyp"));
            if (geeignet(typ))
                posten.push_back({S("Bauteil"), r.Value(S("Bauteilname")).toString(), r.Value(S("BTNachweisNiedrig")).toBool(),
                                  r.Value(S("UWert")).toDouble(), typ.toInt()});
        }
    }
    if (!fensterAufbauten.Active())
        return posten;
    const QVector<TRowRef> aufbauRows = fensterAufbauten.Rows();
    // A closed window table is treated like an empty one, so the window build-ups are listed in
    // its place.
    const QVector<TRowRef> fensterRows = fenster.Active() ? fenster.Rows() : QVector<TRowRef>();
    if (fensterRows.isEmpty()) {
        for (const TRowRef& r : aufbauRows) {
            const QVariant typ = r.Value(S("BTNachweisTyp"));
            if (geeignet(typ))
                posten.push_back({S("Fenster"), r.Value(S("Bauteilname")).toString(), r.Value(S("BTNachweisNiedrig")).toBool(),
                                  r.Value(S("Uw")).toDouble(), typ.toInt()});
        }
        return posten;
    }
    // Indexes the build-ups by ID, so that each window finds its own without a search through all
    // rows.
    QHash<int, TRowRef> nachID;
    for (const TRowRef& r : aufbauRows)
        nachID.insert(r.Value(S("ID")).toInt(), r);
    for (const TRowRef& f : fensterRows) {
        const QVariant id = f.Value(S("AufbauID"));
        // A null AufbauID must not be looked up as 0, so it is sent straight to the not-found
        // case.
        const auto it = id.isNull() ? nachID.constEnd() : nachID.constFind(id.toInt());
        if (it == nachID.constEnd())
            continue;  // a window without its build-up
        const QVariant typ = it->Value(S("BTNachweisTyp"));
        if (!geeignet(typ))
            continue;
        // The window's own Uw counts unless it is marked to use the standard value of its
        // build-up. Type and low-temperature flag come from the build-up in both cases.
        const double u = f.Value(S("UseStandardUw")).toBool() ? it->Value(S("Uw")).toDouble() : f.Value(S("Uw")).toDouble();
        posten.push_back({S("Fenster"), f.Value(S("Bauteilname")).toString(), it->Value(S("BTNachweisNiedrig")).toBool(), u,
                          typ.toInt()});
    }
    return posten;
}

bool BauteilErfuellt(double u, double anforderung)
{
    if (anforderung < 0.00001)
        return true;
    // Rounding comes before the comparison: against a requirement of 0.24 a U-value of 0.244
    // becomes 0.24 and passes, while 0.246 becomes 0.25 and fails.
    const double ur = RundeGerade(u * 100.0) / 100.0;
    // The small margin absorbs the binary error of decimal values, so that equal values pass.
    return ur <= anforderung + 0.00001;
}

void WriteBauteilnachweis(TfrmAusgabe& a, int, qint64)
{
    // Without the catalogue there are no requirements to compare with, so a message is shown and
    // nothing is printed.
    if (!a.Katalog) {
        MOut(S("Bauteilnachweis: der Katalog der Anforderungen (btn13.adb) ist nicht geladen."), moError);
        return;
    }
    const TBauteilAnforderungen typen = BauteilAnforderungen(a.Katalog->BTNachweisLookup);
    const bool nwg = a.Projekt.PrjMode == prjNWG;
    const std::vector<TBauteilPosten> posten =
        BauteilnachweisPosten(a.Tabelle(S("AufbauTabelle")), a.Tabelle(S("FAufbauTabelle")), a.Tabelle(S("FensterTabelle")),
                              typen, a.Projekt.Modus == modeElementsKfW);
    for (const TBauteilPosten& b : posten) {
        // The type is certain to be found, as the list holds only types present in this hash.
        const TBauteilAnforderung& t = typen[b.Typ];
        // The name is the user's text: an argument, never part of the format.
        const bool was = a.Attr().bold;
        // Bold is switched on for the title line only and then set back to what it was before.
        a.Attr().bold = true;
        a.TAddF(S("%s %s: U = %.2f W/(m²K)\r"), {b.Art, b.Name, FmtArg(b.U)});
        a.Attr().bold = was;
        a.TAdd2(t.Hint1);
        a.TAddX();
        a.TAdd2(t.Hint2);
        a.TAddX();
        double r = t.U1;
        // The U2 limit applies only to non-residential buildings; elsewhere the low-temperature
        // flag has no effect.
        if (nwg && b.Niedrig) {
            r = t.U2;
            a.TAdd(S("Das ") + b.Art + S(" ist einer Zone mit niedrigen Innentemperaturen (12 < T < 19 °C) zugeordnet.\r"));
        }
        // Uses the same threshold as BauteilErfuellt, so a component printed without a requirement
        // also gets the positive verdict.
        if (r < 0.00001)
            a.TAdd(S("Anforderung U-Wert: keine Anforderungen\r"));
        else
            a.TAddF(S("Anforderung U-Wert: %.2f W/(m²K)\r"), {FmtArg(r)});
        a.TAddB(BauteilErfuellt(b.U, r) ? S("Nachweis eingehalten\r") : S("Nachweis nicht eingehalten\r"));
        a.TAddX();
    }
}

void WriteBauteilnachweisFormular(TfrmAusgabe& a, int variante, qint64 uniqueID)
{
    if (a.Projekt.Modus == modeGEGElements) {
        a.InsertFormHeading(S("Bauteilnachweis für bestehende Bauteile"), variante);
        a.TAddB(a.Projekt.Optionen.GEGMode == 6 ? S("Nachweis gemäß GModG § 36 und Anlage 7\r")
                                                : S("Nachweis gemäß GEG § 48 und Anlage 7\r"));
        a.TAddX();
    } else if (a.Projekt.Modus == modeElementsKfW) {
        a.InsertFormHeading(S("Bauteilnachweis für BEG Einzelmaßnahmen"), variante);
    } else {
        // In any other mode the user gets a hint and the report receives neither heading nor body.
        MOut(S("Formular \"Bauteilnachweis\" ist nur bei Berechnungsmodus Bauteilnachweis möglich."), moHint);
        return;
    }
    WriteBauteilnachweis(a, variante, uniqueID);
}
