/*
 * Converts a chart template between its JSON text and the structures in memory. FromText fills in
 * a default for each missing or mistyped value and puts keys it does not know into Weitere; ToText
 * starts from Weitere and writes the known keys over it, so foreign entries of the template, an
 * axis or a series survive a load and save. Enumerations are stored by name through the tables
 * below, which serve both directions.
 */
#include "charts/ChartTemplate.h"

#include "platform/os/Errors.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The stored names of the enumerations; an unknown name reads as the first.
const char* const kTypen[] = {"balken", "stapel", "querbalken", "linie", "flaeche", "torte"};
const char* const kFolgen[] = {"keine", "aufsteigend", "absteigend"};
// The position in each table is the enumerator's value, so the order must follow the enumeration.
// "keine" stands last here but first in kFolgen: an unknown legend place therefore reads as
// "unten", an unknown sort order as "keine".
const char* const kOrte[] = {"unten", "oben", "links", "rechts", "keine"};

// "linie" in kTypen gives 3. The comparison is case-sensitive, so "Linie" gives 0, as does the
// empty string that a missing key produces.
template <std::size_t N>
int indexOf(const char* const (&names)[N], const QString& name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (name == QLatin1String(names[i]))
            return int(i);
    return 0;
}

// Works on its own copy, so the object the caller goes on reading keeps all its keys.
QJsonObject without(QJsonObject o, std::initializer_list<const char*> keys)
{
    for (const char* k : keys)
        o.remove(QLatin1String(k));
    return o;
}

// HexRgb writes #rrggbb without the alpha channel, so a colour read back is opaque.
QString colourText(const QColor& c) { return c.name(QColor::HexRgb); }
QColor colourOf(const QJsonValue& v, const QColor& fallback)
{
    const QColor c(v.toString());
    return v.isString() && c.isValid() ? c : fallback;
}

// Keeps "no limit" apart from a limit of 0: null, a missing key and a number written as a string
// all give nullopt.
std::optional<double> optNumber(const QJsonValue& v)
{
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

// A missing axis arrives as an empty object and gives no title, no limits and a visible grid.
TChartAchse readAxis(const QJsonObject& o)
{
    TChartAchse a;
    a.Titel = o.value(QLatin1String("titel")).toString();
    a.Min = optNumber(o.value(QLatin1String("min")));
    a.Max = optNumber(o.value(QLatin1String("max")));
    a.Gitter = o.value(QLatin1String("gitter")).toBool(true);
    a.Weitere = without(o, {"titel", "min", "max", "gitter"});
    return a;
}

QJsonObject writeAxis(const TChartAchse& a)
{
    // Starting from the unknown keys and inserting the known ones afterwards makes the fields win
    // if a name occurs in both.
    QJsonObject o = a.Weitere;
    o.insert(QLatin1String("titel"), a.Titel);
    // An unset limit is written as null, which optNumber reads back as unset.
    o.insert(QLatin1String("min"), a.Min ? QJsonValue(*a.Min) : QJsonValue());
    o.insert(QLatin1String("max"), a.Max ? QJsonValue(*a.Max) : QJsonValue());
    o.insert(QLatin1String("gitter"), a.Gitter);
    return o;
}

}  // namespace

// A point without a valid colour of its own, or an index past the last point, takes the colour of
// the series.
QColor TChartReihe::PunktFarbe(std::size_t k) const
{
    return k < Punkte.size() && Punkte[k].Farbe.isValid() ? Punkte[k].Farbe : Farbe;
}

TChartTemplate TChartTemplate::FromText(const QString& text)
{
    TChartTemplate t;
    // Blank text is not an error; it gives a template with its default values.
    if (text.trimmed().isEmpty())
        return t;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Two failures end here: text such as "{" does not parse and shows the parser's message, while
    // "[1]" is valid JSON but not an object, so doc is not null and "kein Objekt" is shown.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw EOutputException(QStringLiteral("Die Grafikvorlage ist beschädigt: ") +
                               (doc.isNull() ? error.errorString() : QStringLiteral("kein Objekt")));
    const QJsonObject o = doc.object();
    t.Titel = o.value(QLatin1String("titel")).toString();
    for (const QJsonValue& v : o.value(QLatin1String("untertitel")).toArray())
        t.Untertitel << v.toString();
    t.Legende = TLegendenOrt(indexOf(kOrte, o.value(QLatin1String("legende")).toString()));
    t.Marken = o.value(QLatin1String("marken")).toBool(true);
    const QJsonObject s = o.value(QLatin1String("schrift")).toObject();
    // toInt falls back to the given size also for a value that is not a whole number: 10.5 reads
    // as 12 here.
    t.SchriftTitel = s.value(QLatin1String("titel")).toInt(12);
    t.SchriftAchsen = s.value(QLatin1String("achsen")).toInt(8);
    t.SchriftLegende = s.value(QLatin1String("legende")).toInt(8);
    t.SchriftMarken = s.value(QLatin1String("marken")).toInt(8);
    t.Hintergrund = colourOf(o.value(QLatin1String("hintergrund")), Qt::white);
    t.Rahmen = o.value(QLatin1String("rahmen")).toBool(false);
    t.RahmenFarbe = colourOf(o.value(QLatin1String("rahmenfarbe")), Qt::black);
    const QJsonObject achsen = o.value(QLatin1String("achsen")).toObject();
    t.Links = readAxis(achsen.value(QLatin1String("links")).toObject());
    t.Unten = readAxis(achsen.value(QLatin1String("unten")).toObject());
    for (const QJsonValue& rv : o.value(QLatin1String("reihen")).toArray()) {
        const QJsonObject r = rv.toObject();
        TChartReihe reihe;
        reihe.Typ = TReihenTyp(indexOf(kTypen, r.value(QLatin1String("typ")).toString()));
        reihe.Titel = r.value(QLatin1String("titel")).toString();
        reihe.Farbe = colourOf(r.value(QLatin1String("farbe")), reihe.Farbe);
        reihe.Reihenfolge = TReihenfolge(indexOf(kFolgen, r.value(QLatin1String("reihenfolge")).toString()));
        reihe.Marken = r.value(QLatin1String("marken")).toBool(true);
        for (const QJsonValue& pv : r.value(QLatin1String("punkte")).toArray()) {
            const QJsonObject p = pv.toObject();
            // The order label, value, colour must match the members of the point. A missing value
            // reads as 0, and the invalid QColor marks a point without its own colour.
            reihe.Punkte.push_back({p.value(QLatin1String("label")).toString(), p.value(QLatin1String("wert")).toDouble(),
                                    colourOf(p.value(QLatin1String("farbe")), QColor())});
        }
        // A key named in this list but not written by ToText would be lost on the next save, so
        // both have to change together. Unknown keys inside a point or inside "schrift" are not
        // collected.
        reihe.Weitere = without(r, {"typ", "titel", "farbe", "reihenfolge", "marken", "punkte"});
        t.Reihen.push_back(std::move(reihe));
    }
    t.Weitere = without(o, {"titel", "untertitel", "legende", "marken", "schrift", "hintergrund", "rahmen",
                            "rahmenfarbe", "achsen", "reihen"});
    return t;
}

QString TChartTemplate::ToText() const
{
    QJsonObject o = Weitere;
    o.insert(QLatin1String("titel"), Titel);
    o.insert(QLatin1String("untertitel"), QJsonArray::fromStringList(Untertitel));
    // The enumerator is used directly as the table index, so each value needs an entry in its
    // table.
    o.insert(QLatin1String("legende"), QLatin1String(kOrte[Legende]));
    o.insert(QLatin1String("marken"), Marken);
    o.insert(QLatin1String("schrift"), QJsonObject{{QLatin1String("titel"), SchriftTitel},
                                                   {QLatin1String("achsen"), SchriftAchsen},
                                                   {QLatin1String("legende"), SchriftLegende},
                                                   {QLatin1String("marken"), SchriftMarken}});
    o.insert(QLatin1String("hintergrund"), colourText(Hintergrund));
    o.insert(QLatin1String("rahmen"), Rahmen);
    o.insert(QLatin1String("rahmenfarbe"), colourText(RahmenFarbe));
    o.insert(QLatin1String("achsen"),
             QJsonObject{{QLatin1String("links"), writeAxis(Links)}, {QLatin1String("unten"), writeAxis(Unten)}});
    QJsonArray reihen;
    for (const TChartReihe& r : Reihen) {
        QJsonObject ro = r.Weitere;
        ro.insert(QLatin1String("typ"), QLatin1String(kTypen[r.Typ]));
        ro.insert(QLatin1String("titel"), r.Titel);
        ro.insert(QLatin1String("farbe"), colourText(r.Farbe));
        ro.insert(QLatin1String("reihenfolge"), QLatin1String(kFolgen[r.Reihenfolge]));
        ro.insert(QLatin1String("marken"), r.Marken);
        QJsonArray punkte;
        for (const TChartPunkt& p : r.Punkte) {
            QJsonObject po{{QLatin1String("label"), p.Label}, {QLatin1String("wert"), p.Wert}};
            // An invalid QColor would be written as #000000 and come back as a black point, so the
            // key is left out and the point goes on following the series colour.
            if (p.Farbe.isValid())
                po.insert(QLatin1String("farbe"), colourText(p.Farbe));
            punkte.append(po);
        }
        ro.insert(QLatin1String("punkte"), punkte);
        reihen.append(ro);
    }
    o.insert(QLatin1String("reihen"), reihen);
    // QJsonObject keeps its keys sorted, so the order of the inserts does not affect the text;
    // series and points are arrays and keep their order.
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}

// Gives the names for display, separate from the stored ones in kTypen, so rewording them does not
// affect saved templates. The order must match the enumeration here too: index 3 is "Linie" here
// and "linie" there.
QString ReihenTypName(TReihenTyp typ)
{
    static const char* const names[] = {"Balken", "Gestapelte Balken", "Querbalken", "Linie", "Fläche", "Torte"};
    return QString::fromUtf8(names[typ]);
}
