/*
 * Computes a room's existing solar gain value Svorh and the allowed value Smax for the summer heat
 * protection of DIN 4108-2. The figures of the standard come from a text file and are held as
 * optionals, so a gap in the file raises an error only when a calculation needs that figure.
 * SommerRaum gathers the room's inputs from the project tables, ProgrammSommerKennwerte supplies
 * the cached figures, and CalcSommer combines the two without touching a table or file itself.
 */
#include "results/Sommer.h"

#include "model/Stammdatenherkunft.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Numbers.h"
#include "results/Klima.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// An empty or unreadable text gives nullopt and not 0, because 0 is a legitimate figure and must
// stay distinguishable from a missing one.
std::optional<float> Figure(const QString& text)
{
    double v = 0;
    if (text.trimmed().isEmpty() || !TryStrToFloatNeutral(text.trimmed(), v))
        return std::nullopt;
    return float(v);
}

// "A0=l m s": the three classes of region A without increased night ventilation.
void ReadS1(const QStringList& lines, std::array<std::optional<float>, 27>& table)
{
    for (int region = 0; region < 3; ++region)
        for (int night = 0; night < 3; ++night) {
            const QString key = QString(QLatin1Char(char('A' + region))) + QString::number(night);
            const QStringList values = KlimaWert(lines, key).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The index runs region, then night ventilation, then class: key "B1" fills 9 + 3 = 12
            // to 14. CalcSommer uses the same formula, so both have to change together. A line
            // with fewer than three values leaves the remaining classes empty.
            for (int c = 0; c < 3; ++c)
                table[std::size_t(9 * region + 3 * night + c)] = c < values.size() ? Figure(values[c]) : std::nullopt;
        }
}

[[noreturn]] void Missing(const QString& what)
{
    EGUIException::ThrowFmt(QStringLiteral("Für den Nachweis des sommerlichen Wärmeschutzes fehlt der Kennwert %1 "
                                           "der DIN 4108-2 (%2)."),
                            what, SommerKennwerteDatei);
}

// Turns a missing figure into the user's error message; what names the figure in it.
float Need(const std::optional<float>& value, const QString& what)
{
    if (!value)
        Missing(what);
    return *value;
}

// These words end the "S6 ..." keys of the figures file, so changing one breaks the lookup.
// Bauarten below serves only the error message; both are indexed by Bauteiltyp - 1.
const char* const Klassen[3] = {"leicht", "mittel", "schwer"};
const char* const Bauarten[3] = {"leichte", "mittlere", "schwere"};
const char* const Nachtlueftungen[3] = {"keine erhöhte Nachtlüftung", "erhöhte Nachtlüftung", "hohe Nachtlüftung"};

}  // namespace

QString NachtlueftungName(int stufe)
{
    // A level outside 0 to 2 gives an empty text instead of reading past the array.
    return stufe >= 0 && stufe <= 2 ? QString::fromUtf8(Nachtlueftungen[stufe]) : QString();
}

TSommerKennwerte TSommerKennwerte::Parse(const QString& text)
{
    const TKlimaListe file = TKlimaListe::Parse(text);
    TSommerKennwerte k;
    ReadS1(file.Section(QStringLiteral("S1 Wohngebaeude")), k.S1WG);
    ReadS1(file.Section(QStringLiteral("S1 Nichtwohngebaeude")), k.S1NWG);
    const QStringList f = file.Section(QStringLiteral("Faktoren"));
    k.S2WGa = Figure(KlimaWert(f, QStringLiteral("S2 Wohngebaeude a")));
    k.S2WGb = Figure(KlimaWert(f, QStringLiteral("S2 Wohngebaeude b")));
    k.S2NWGa = Figure(KlimaWert(f, QStringLiteral("S2 Nichtwohngebaeude a")));
    k.S2NWGb = Figure(KlimaWert(f, QStringLiteral("S2 Nichtwohngebaeude b")));
    k.S3 = Figure(KlimaWert(f, QStringLiteral("S3")));
    k.S4 = Figure(KlimaWert(f, QStringLiteral("S4")));
    k.S5 = Figure(KlimaWert(f, QStringLiteral("S5")));
    for (int c = 0; c < 3; ++c)
        k.S6[std::size_t(c)] = Figure(KlimaWert(f, QStringLiteral("S6 ") + QLatin1String(Klassen[c])));
    const QStringList r = file.Section(QStringLiteral("Klimaregionen"));
    for (int i = 0; i < 3; ++i)
        k.Grenztemperatur[std::size_t(i)] = Figure(KlimaWert(r, QString(QLatin1Char(char('A' + i)))));
    return k;
}

// A file that cannot be opened gives a set without figures and no error; the message follows from
// CalcSommer as soon as it needs one of them.
TSommerKennwerte TSommerKennwerte::Load(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Parse(QString::fromUtf8(f.readAll()));
}

TSommerErgebnis CalcSommer(const TSommerRaum& raum, const TSommerKennwerte& k)
{
    // An old project without a region gives 0; anything else outside the tables is refused
    // rather than read past them.
    if (raum.Klimaregion < 0 || raum.Klimaregion > 3 || raum.NLuft2 < 0 || raum.NLuft2 > 2)
        EGUIException::Throw(KlimaregionUngueltigText);
    if (raum.Bauteiltyp < 1 || raum.Bauteiltyp > 3)
        EGUIException::Throw(QStringLiteral("Bauart ungültig."));
    // The sums run in single precision, as the figures do; switching to double can change the last
    // digits of the results.
    float sumVorh = 0, aw = 0, awg = 0, awNeig = 0, awNord = 0;
    for (const TSommerFenster& f : raum.Fenster) {
        const float a = float(f.Aw);
        aw += a;
        // The margin above 0.4 keeps a glazing of exactly 0.4 in the group even when its stored
        // value is rounded slightly upwards.
        if (f.g <= 0.4001)
            awg += a;
        sumVorh += a * float(f.g) * float(f.Fc);
        // An inclination of up to 60 degrees counts as inclined and is excluded from the north
        // share below, so a window enters at most one of the two sums.
        if (f.Neigung <= 60)
            awNeig += a;
        if (f.Ausrichtung >= 6 && f.Ausrichtung <= 8 && f.Neigung > 60)
            awNord += a;
    }
    TSommerErgebnis e;
    // Without a floor area there is no meaningful quotient, so the value stays 0; S2 is left out
    // further down for the same reason.
    e.Svorh = raum.Flaeche > 0 ? double(sumVorh) / raum.Flaeche : 0;
    const float fNeig = aw > 0 ? awNeig / aw : 0;
    const float fNord = aw > 0 ? awNord / aw : 0;
    const std::size_t cls = std::size_t(raum.Bauteiltyp - 1);
    if (raum.Klimaregion > 0) {
        // Example: region 2, NLuft2 1 and Bauteiltyp 3 give 9 * 1 + 3 * 1 + 2 = 14, the third
        // value of key "B1". Region 0 skips this block, so Smax then lacks its S1 part.
        const std::size_t i = std::size_t(9 * (raum.Klimaregion - 1) + 3 * raum.NLuft2) + cls;
        const auto& table = raum.Wohngebaeude ? k.S1WG : k.S1NWG;
        e.Smax += Need(table[i], QStringLiteral("S1 (%1, Klimaregion %2, %3, %4 Bauart)")
                                     .arg(raum.Wohngebaeude ? QStringLiteral("Wohngebäude")
                                                            : QStringLiteral("Nichtwohngebäude"))
                                     .arg(QLatin1Char(char('A' + raum.Klimaregion - 1)))
                                     .arg(NachtlueftungName(raum.NLuft2))
                                     .arg(QLatin1String(Bauarten[cls])));
    }
    float s2 = 0, s3 = 0, s4 = 0, s5 = 0;
    if (raum.Flaeche > 0) {
        // Window area per floor area: 6 m² of windows on 20 m² give 0.3, so S2 becomes a - 0.3 * b
        // and falls as the window share grows.
        const float fwg = aw / float(raum.Flaeche);
        s2 = raum.Wohngebaeude ? Need(k.S2WGa, QStringLiteral("S2")) - Need(k.S2WGb, QStringLiteral("S2")) * fwg
                               : Need(k.S2NWGa, QStringLiteral("S2")) - Need(k.S2NWGb, QStringLiteral("S2")) * fwg;
    }
    // The condition avoids a division by zero and lets a room without windows pass without these
    // figures. With windows all three figures are required, even where the share they are
    // multiplied by is 0.
    if (aw > 0) {
        s3 = Need(k.S3, QStringLiteral("S3")) * awg / aw;
        s4 = Need(k.S4, QStringLiteral("S4")) * fNeig;
        s5 = Need(k.S5, QStringLiteral("S5")) * fNord;
    }
    e.Smax += double(s2) + double(s3) + double(s4) + double(s5);
    if (raum.bPassiveCooling)
        e.Smax += Need(k.S6[cls], QStringLiteral("S6"));
    return e;
}

namespace {

// A table without a store and an unknown ID both give an invalid reference, so callers test
// IsValid before reading.
TRowRef Row(const TMemTable& table, const QVariant& id)
{
    if (!table.HasStore())
        return {};
    const TRowId row = table.Lookup(QStringLiteral("ID"), {id});
    return row == NoRow ? TRowRef() : table.Store().RowRef(row);
}

// A field the table does not have reads as 0.
double Value(const TRowRef& row, const char* field)
{
    const int i = row.FieldIndex(QLatin1String(field));
    return i < 0 ? 0 : row.AsFloat(i);
}

}  // namespace

// Reads the room at the cursor of raumTabelle and finds the rows of the other tables by ID. Region
// and building kind are taken over unchecked; CalcSommer refuses a region out of range.
TSommerRaum SommerRaum(const TMemTable& raumTabelle, const TMemTable& flaechenTabelle,
                       const TMemTable& fensterTabelle, const TMemTable& fAufbauTabelle, int klimaregion,
                       bool wohngebaeude)
{
    TSommerRaum r;
    auto field = [&](const char* name) -> const TField& { return raumTabelle.FieldByName(QLatin1String(name)); };
    r.Flaeche = field("Flaeche").AsFloat();
    // A room without an entry counts as the middle class; CalcSommer accepts only 1 to 3.
    r.Bauteiltyp = field("Bauteiltyp").IsNull() ? 2 : int(field("Bauteiltyp").AsInteger());
    r.NLuft2 = int(field("NLuft2").AsInteger());
    r.bPassiveCooling = field("bPassiveCooling").AsBoolean();
    r.Klimaregion = klimaregion;
    r.Wohngebaeude = wohngebaeude;
    // The room has four numbered window slots, FID1 to FID4 with their Aw and Fc. A slot that is
    // empty or names a window no longer in the table is skipped, so Fenster may hold fewer than
    // four entries. A window without a build-up, however, raises an error, as its g value would be
    // missing.
    for (int n = 1; n <= 4; ++n) {
        const QString i = QString::number(n);
        const qint64 fid = raumTabelle.FieldByName(QStringLiteral("FID") + i).AsInteger();
        if (fid <= 0)
            continue;
        const TRowRef fenster = Row(fensterTabelle, fid);
        if (!fenster.IsValid())
            continue;
        const TRowRef aufbau = Row(fAufbauTabelle, fenster.Value(QStringLiteral("AufbauID")));
        if (!aufbau.IsValid())
            EGUIException::ThrowFmt(QStringLiteral("sommerlicher WS Raum \"%1\": Fenster %2 ist kein Aufbau zugeordnet!"),
                                    field("Bauteilname").AsString(),
                                    fenster.Value(QStringLiteral("Bauteilname")).toString());
        TSommerFenster f;
        f.Aw = raumTabelle.FieldByName(QStringLiteral("Aw") + i).AsFloat();
        const TField& fc = raumTabelle.FieldByName(QStringLiteral("Fc") + i);
        // Fc is a factor on the gain, so 1 means no reduction by shading.
        f.Fc = fc.IsNull() ? 1 : fc.AsFloat();
        f.g = Value(aufbau, "g");
        // When the element is not found, inclination and orientation keep the defaults of
        // TSommerFenster.
        if (const TRowRef flaeche = Row(flaechenTabelle, fenster.Value(QStringLiteral("BauteilNr"))); flaeche.IsValid()) {
            f.Neigung = Value(flaeche, "Neigung");
            f.Ausrichtung = int(Value(flaeche, "Ausrichtung"));
        }
        r.Fenster.push_back(f);
    }
    return r;
}

const TSommerKennwerte& ProgrammSommerKennwerte()
{
    // Whoever holds the standard may place the file with its figures in the user's data folder,
    // which is read first; a changed file is read again.
    static TSommerKennwerte kennwerte;
    static QString file;
    static QDateTime stamp;
    // Each further folder is tried only when the one before lacks the file: master data, then user
    // data, then the program's resources.
    QString name = ResolveFileNoCase(StammdatenOrdner(), SommerKennwerteDatei);
    if (!QFileInfo::exists(name))
        name = ResolveFileNoCase(AppPaths().UserAppDataPath, SommerKennwerteDatei);
    if (!QFileInfo::exists(name))
        name = ResolveFileNoCase(AppPaths().ResPath, SommerKennwerteDatei);
    const QDateTime modified = QFileInfo(name).lastModified();
    // Comparing the name as well catches a file that newly appears in an earlier folder. The
    // reload overwrites the same static object, so a reference kept from an earlier call sees the
    // new figures.
    if (name != file || modified != stamp) {
        kennwerte = TSommerKennwerte::Load(name);
        file = name;
        stamp = modified;
    }
    return kennwerte;
}
