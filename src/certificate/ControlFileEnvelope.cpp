/*
 * Copies the component records of one variant into a plain envelope structure and writes that
 * structure out as XML elements. ControlFileEnvelopeOf does the reading from the document;
 * AddBauteile then works from the structure and the edition alone, so the two steps share no other
 * state. For an opaque component the type number decides between the wall and the roof element,
 * while a window is recognised by its flag and its type number is not looked at.
 */
#include "certificate/ControlFileEnvelope.h"

#include "certificate/XmlText.h"
#include "model/BTDaten.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

QString Num(double value, int decimals) { return ControlFileNumber(value, decimals); }

// Caps the U-value so that the text keeps one digit before the decimal point: 12.3 is written as
// 9.999, while 0.24 passes unchanged.
QString UText(double u) { return Num(u >= 9.999 ? 9.999 : u, 3); }

QString Name(const QString& name) { return QString::fromUtf8(LimitUtf8Text(500, name, false, true)); }

bool In(int type, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), type) != set.end(); }

// This set and the one in IsRoof must stay disjoint, because AddBauteile tests them in separate
// passes and a type in both would be written twice. An opaque component whose type is in neither
// set, such as 5 or 27, gets no element.
bool IsWall(int type)
{
    return In(type, {1, 2, 3, 6, 8, 10, 11}) || (type >= 15 && type <= 26);
}

bool IsRoof(int type, bool geg2024)
{
    return In(type, {4, 9, 12, 13, 14}) || (geg2024 && (type == 28 || type == 29));
}

// Called for wall types alone, so the fallback covers the walls left over by the two tests: 1, 2,
// 11 and 24. The ranges in the second test leave out 19, 24 and 25; type 17 gives "Raumluft", type
// 24 "Aussenluft".
QString Adjacency(int type)
{
    if (In(type, {3, 10, 19, 25}))
        return QStringLiteral("Erdreich");
    if (In(type, {6, 8, 26}) || (type >= 15 && type <= 18) || (type >= 20 && type <= 23))
        return QStringLiteral("Raumluft");
    return QStringLiteral("Aussenluft");
}

}  // namespace

QString AusrichtungText(int ori)
{
    // The position in the table is the orientation number, so the entries must not be sorted by
    // compass direction. North has no entry and comes from the fallback.
    static const char* const kTexts[8] = {"HOR", "S", "SO", "SW", "O", "W", "NW", "NO"};
    return ori >= 0 && ori < 8 ? QString::fromLatin1(kTexts[ori]) : QStringLiteral("N");
}

void AddBauteile(TXmlElement parent, const TControlFileEdition& edition, const TControlFileEnvelope& envelope)
{
    const QString no = BoolToTrueFalse(false);
    for (const TControlFileComponent& c : envelope.Components) {
        if (c.Transparent || !IsWall(c.BTTyp))
            continue;
        TXmlElement e = parent.AddElement(QStringLiteral("Bauteil-Opak"));
        AddXmlElement(e, QStringLiteral("Flaechenbezeichnung"), Name(c.Name));
        AddXmlElement(e, QStringLiteral("Flaeche"), Num(c.Flaeche, 0));
        AddXmlElement(e, QStringLiteral("U-Wert"), UText(c.UWert));
        AddXmlElement(e, QStringLiteral("Ausrichtung"), AusrichtungText(c.Ori));
        AddXmlElement(e, QStringLiteral("grenztAn"), Adjacency(c.BTTyp));
        AddXmlElement(e, QStringLiteral("Glasdach-Lichtband-Lichtkuppel"), no);
        AddXmlElement(e, QStringLiteral("Vorhangfassade"), no);
    }
    // Separate passes keep elements of one kind together even when the records mix walls, windows
    // and roofs; within a kind the record order is kept.
    for (const TControlFileComponent& c : envelope.Components) {
        if (!c.Transparent)
            continue;
        TXmlElement e = parent.AddElement(QStringLiteral("Bauteil-Transparent"));
        AddXmlElement(e, QStringLiteral("Flaechenbezeichnung"), Name(c.Name));
        AddXmlElement(e, QStringLiteral("Flaeche"), Num(c.Flaeche, 0));
        AddXmlElement(e, QStringLiteral("U-Wert"), UText(c.UWert));
        AddXmlElement(e, QStringLiteral("g-Wert"), Num(c.Gf, 2));
        AddXmlElement(e, QStringLiteral("Ausrichtung"), AusrichtungText(c.Ori));
        AddXmlElement(e, QStringLiteral("Glasdach-Lichtband-Lichtkuppel"), BoolToTrueFalse(c.RoofLight));
        AddXmlElement(e, QStringLiteral("Vorhangfassade"), no);
    }
    for (const TControlFileComponent& c : envelope.Components) {
        if (c.Transparent || !IsRoof(c.BTTyp, edition.Geg2024Groups))
            continue;
        TXmlElement e = parent.AddElement(QStringLiteral("Bauteil-Dach"));
        AddXmlElement(e, QStringLiteral("Flaechenbezeichnung"), Name(c.Name));
        AddXmlElement(e, QStringLiteral("Flaeche"), Num(c.Flaeche, 0));
        AddXmlElement(e, QStringLiteral("U-Wert"), UText(c.UWert));
    }
    // Spreads the thermal-bridge loss over the whole envelope area: 12.5 over 250 gives 0.05. This
    // is the division that needs the caller's lower bound on AHuelle.
    AddXmlElement(parent, QStringLiteral("Waermebrueckenzuschlag"),
                  QString::fromUtf8(CleanUtf8Text(Num(envelope.HTWaermebruecken / envelope.AHuelle, 3))));
}

TControlFileEnvelope ControlFileEnvelopeOf(const TProjektDokument& doc, int variant)
{
    // Clamping comes before the cast, since a negative number would turn into a huge unsigned
    // index. A variant of -1 therefore reads variant 0, and one past the end reads the last.
    const std::size_t v = std::size_t(std::clamp(variant, 0, VariantCount - 1));
    TControlFileEnvelope envelope;
    envelope.HTWaermebruecken = doc.PResultsData[v].HTWaermebruecken;
    envelope.AHuelle = doc.PResultsData[v].AHuelle;

    // The glazing types of the variant's window build-ups, read without moving their cursor.
    QList<std::pair<int, int>> glazing;
    // Without the variant's tables, or with one of the two columns absent, the list stays empty
    // and each window keeps RoofLight false.
    if (const TPrjTables2* t = doc.PrjTabellen[v].get()) {
        const TMemTable& f = t->CalcFAufbauTabelle;
        const int id = f.FieldIndex(QStringLiteral("ID"));
        const int type = f.FieldIndex(QStringLiteral("ENEVGlazingType"));
        if (id >= 0 && type >= 0)
            for (const TRowRef& row : f.Rows(rsIgnoreFilter))
                glazing.append({row.Value(id).toInt(), row.Value(type).toInt()});
    }
    for (const TBTDaten& r : doc.PPersistentData[v].BTRechnung) {
        TControlFileComponent c;
        c.Transparent = r.Typ == btTransparent;
        c.BTTyp = r.BTTyp;
        c.Name = r.Name;
        c.Flaeche = r.Flaeche;
        c.UWert = r.UWert;
        c.Gf = r.Gf;
        c.Ori = r.Ori;
        // The first row with the matching ID decides; a later row with the same ID is not reached.
        if (c.Transparent)
            for (const auto& [id, type] : glazing)
                if (id == r.AufbauID) {
                    c.RoofLight = type == 2 || type == 3 || type == 4;
                    break;
                }
        envelope.Components.append(c);
    }
    return envelope;
}
