/*
 * Turns one old row with numbered layer columns into a list of TLayerData and a posted
 * construction row. ImportOldBauteil drives the work: OldBuildUpLayers first settles unknown
 * materials and then cuts the columns into layers, and its result feeds the generated name, the
 * UMemoUsed flag and the text from OldLayerText. The replacement list is shared by these steps,
 * since a material created or replaced for one layer is found through it for the next. Look-ups
 * move the current row of BSTLookup, so do not count on its position across calls. An empty layer
 * list means that the U-value and the other plain fields are carried over without a build-up.
 */
#include "exchange/OldBuildUp.h"

#include "model/datenmodul.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace {

// Matches the numbering 1 to 16 in OldLayouts.cpp; the column names are built from this index.
constexpr int kOldLayers = 16;

QString S(const char* text) { return QString::fromUtf8(text); }

QString text(const TMemTable& t, const QString& name)
{
    const TField* f = t.FindField(name);
    return f ? f->AsString() : QString();
}

// A missing column and a null value both read as 0, which the layer loops take as no thickness or
// no part width.
double number(const TMemTable& t, const QString& name)
{
    const TField* f = t.FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

QString field(const char* prefix, int i) { return S(prefix) + QString::number(i); }

// Half to even, as the older versions rounded.
int roundEven(double v)
{
    // The rounding mode is shared floating-point state, so the previous one is restored. With
    // FE_TONEAREST 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(previous);
    return int(r);
}

// The first "=" of a list line ends the name, so the name itself must not contain one.
QString withoutEquals(QString name)
{
    name.remove(QLatin1Char('='));
    return name;
}

bool inReplaceList(const QStringList& list, const QString& name, QString* guid = nullptr)
{
    // With the "=" in the key the whole name has to match: "Beton" does not hit a line starting
    // with "Beton B25=". Case matters, and the first matching line wins.
    const QString key = withoutEquals(name) + QLatin1Char('=');
    for (const QString& line : list)
        if (line.startsWith(key)) {
            if (guid)
                *guid = line.mid(key.size());
            return true;
        }
    return false;
}

struct TMaterial {
    QString GUID;
    QString Abkuerzung;
    bool Found = false;
};

// Through the replacement list first, else by the exact name.
TMaterial locateMaterial(TData& data, const QStringList& list, const QString& name)
{
    TMaterial m;
    if (name.isEmpty())
        return m;
    TMemTable& lookup = data.BSTLookup;
    QString guid;
    bool found = false;
    // A listed name is looked up by its GUID alone. If the catalogue lacks that GUID, there is no
    // second try by name and Found stays false.
    if (inReplaceList(list, name, &guid))
        found = lookup.Locate(S("GUID"), guid, loCaseInsensitive);
    else
        found = lookup.Locate(S("Baustoff"), name);
    if (found) {
        m.GUID = lookup.FieldByName(S("GUID")).AsString();
        m.Abkuerzung = lookup.FieldByName(S("Abkuerzung")).AsString();
        m.Found = true;
    }
    return m;
}

// Creates a catalogue row from the data columns of layer i, copying the values without converting
// units, and records its GUID in the list.
void takeOverMaterial(TData& data, const TMemTable& source, int i, const QString& name, QStringList& list)
{
    ShowHint(S("Der Baustoff \"") + name +
             S("\" wird in der Datenbank neu angelegt. Bitte den Baustoff in der Datenbank auf Korrektheit überprüfen!"));
    TMemTable& bst = data.BSTTabelle;
    const QString guid = TData::NewGUID();
    bst.Append();
    auto set = [&bst](const char* dest, const QVariant& value) {
        if (TField* f = bst.FindField(S(dest)))
            f->SetValue(value);
    };
    auto from = [&](const char* dest, const char* src) {
        // A missing or null source value is not written, so the new row keeps what Append gave
        // that field.
        const TField* f = source.FindField(field(src, i));
        if (f && !f->IsNull())
            set(dest, f->Value());
    };
    set("GUID", guid);
    set("Baustoff", name);
    from("Dichte", "Di");
    from("Waermekapazitaet", "Wk");
    from("Waermeleitfaehigkeit", "Wl");
    from("Diffusion min.", "Dmin");
    from("Diffusion max.", "Dmax");
    from("Sd (const.)", "Sc");
    from("Sd verwenden", "Scv");
    from("Abkuerzung", "Ab");
    from("Kapillar", "Kap");
    from("Waermewiderstand", "Ww");
    from("LAM verwenden", "Wwv");
    from("TWD", "TWD");
    from("gTWD", "gTWD");
    from("Kategorie", "Kat");
    from("Color", "Color");
    from("Schraffur", "Schraffur");
    set("Typ", 0);
    set("IsImported", true);
    bst.Post();
    // From here on the name counts as known, so a later layer using the same material does not
    // create it a second time.
    list.append(BSTReplaceLine(name, guid));
}

void setMaterial(TLayerData& layer, int k, const TMaterial& m)
{
    layer.BSTData[std::size_t(k)].GUID = m.GUID;
    layer.BSTData[std::size_t(k)].Text2.clear();
}

QString constructionName(const TMemTable& source) { return text(source, S("Name")); }

// "#.##": at most two decimals, no trailing zeros.
QString shortNumber(double v)
{
    QString s = FormatFloat(v, 2);
    const QChar sep = DecimalSeparator();
    // Zeros are trimmed only behind a separator: 12.50 becomes 12.5 and 24.00 becomes 24, but a
    // text of 100 without decimals must keep its zeros.
    if (s.contains(sep)) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(sep))
            s.chop(1);
    }
    return s;
}

} // namespace

QString BSTReplaceLine(const QString& materialName, const QString& guid)
{
    return withoutEquals(materialName) + QLatin1Char('=') + guid;
}

// Works in two passes: the first settles unknown materials and collects the part widths, the
// second builds the layers from the finished list. Materials are therefore created or asked for
// even when the row is then rejected for its widths.
std::vector<TLayerData> OldBuildUpLayers(TData& data, TMemTable& source, bool alwaysImport, QStringList& replaceList,
                                         IOldMaterialChoice* choice)
{
    std::vector<TLayerData> layers;
    std::vector<double> widths;
    double H = 0;
    for (int i = 1; i <= kOldLayers; ++i) {
        const QString name = text(source, field("B", i));
        if (!name.isEmpty() && !data.BSTLookup.Locate(S("Baustoff"), name) && !inReplaceList(replaceList, name)) {
            QString replacement;
            // 1 creates the material and 6 maps the name to the GUID in replacement. Any other
            // answer records nothing, so the layer ends up without a material and resolve reports
            // it.
            const int decision = alwaysImport || !choice ? 1 : choice->Choose(name, replacement);
            if (decision == 1)
                takeOverMaterial(data, source, i, name, replaceList);
            else if (decision == 6 && !replacement.isEmpty())
                replaceList.append(BSTReplaceLine(name, replacement));
        }
        const double a = number(source, field("A", i));
        // Collects the distinct widths, equal within 0.001 cm, and adds each to H once. Part
        // widths of 0, 54.5, 8 and 8 give two widths and H = 62.5, the spacing of the repeating
        // pattern.
        if (a > 0.001 && std::none_of(widths.begin(), widths.end(), [a](double w) { return std::fabs(w - a) <= 0.001; })) {
            widths.push_back(a);
            H += a;
        }
    }

    // A layer whose material stays unknown gets no material rather than whatever the look-up
    // happened to stand on.
    auto resolve = [&](int i) {
        const QString name = text(source, field("B", i));
        TMaterial m = locateMaterial(data, replaceList, name);
        if (!name.isEmpty() && !m.Found)
            MOut(S("Bauteil \"") + constructionName(source) + S("\": Der Baustoff \"") + name + S("\" der Schicht ") +
                     QString::number(i) + S(" ist in der Baustoff-Datenbank nicht vorhanden; die Schicht erhält keinen Baustoff."),
                 2);
        return m;
    };

    // No width at all means a homogeneous build-up and two widths mean two parts side by side. One
    // width has no counterpart, and three or more do not fit a layer with two materials.
    if (widths.size() != 0 && widths.size() != 2) {
        ShowHint(S("Bauteil \"") + constructionName(source) +
                 S("\": Es können nur homogene oder einfach inhomogene Bauteile übernommen werden. Für dieses Bauteil wird nur "
                   "der U-Wert übernommen."));
        return layers;
    }
    if (widths.empty()) {
        for (int i = 1; i <= kOldLayers; ++i) {
            // From cm to mm; an unused column reads as 0 and is skipped.
            const double d = number(source, field("D", i)) * 10;
            if (d <= 0.001)
                continue;
            const TMaterial m = resolve(i);
            TLayerData layer;
            layer.Typ = ltHomogen;
            layer.Dicke = float(d);
            layer.Breite = 80;
            layer.Abstand = 625;
            layer.Versatz = 0;
            setMaterial(layer, 0, m);
            layers.push_back(layer);
        }
        return layers;
    }

    struct TPart {
        int Layer;
        double T;
    };
    // The build-up is treated as two stacks side by side, one for each width, with thicknesses in
    // metres.
    std::vector<TPart> column[2];
    double total[2] = {0, 0};
    for (int i = 1; i <= kOldLayers; ++i) {
        const double t = number(source, field("D", i)) / 100;
        const double a = number(source, field("A", i));
        if (t <= 0.000099)
            continue;
        // A layer without a part width runs through both stacks; one with a width belongs to the
        // stack of that width.
        for (int k = 0; k < 2; ++k)
            if (a < 0.001 || std::fabs(a - widths[std::size_t(k)]) <= 0.001) {
                column[k].push_back({i, t});
                total[k] += t;
            }
    }
    // Both stacks must be equally thick within 0.1 mm, otherwise the slices would not end
    // together. The check for empty stacks also protects the access to their first parts below.
    if (std::fabs(total[0] - total[1]) > 0.0001 || column[0].empty() || column[1].empty()) {
        ShowHint(S("Bauteil \"") + text(source, S("Bauteilname")) +
                 S("\": Die Dicke der inhomogenen Schichten ist ungültig. Es wird nur der U-Wert des Bauteils übernommen."));
        return layers;
    }
    const int wider = widths[0] >= widths[1] ? 0 : 1;
    const double larger = std::max(widths[0], widths[1]);
    std::size_t at[2] = {0, 0};
    double rest[2] = {column[0][0].T, column[1][0].T};
    // Cuts both stacks at every joint of either one. Parts of 0.10 and 0.06 beside a single part
    // of 0.16 give a slice of 0.10 with 0.06 left over on the other side, then a slice of 0.06,
    // which reaches the total of 0.16.
    double sliced = 0;
    // Each step ends at least one part, so the slices are never more than the parts.
    for (std::size_t guard = 0; guard <= column[0].size() + column[1].size(); ++guard) {
        const double t = std::min({1000000.0, rest[0], rest[1]});
        const int l1 = column[0][at[0]].Layer;
        const int l2 = column[1][at[1]].Layer;
        const QString n1 = text(source, field("B", l1));
        const QString n2 = text(source, field("B", l2));
        TLayerData layer;
        layer.Versatz = 0;
        // Compares material names and not layer numbers, so two different layers of the same
        // material side by side form a homogeneous slice.
        if (n1 != n2) {
            layer.Typ = ltInhomogenSenkrecht;
            layer.Dicke = float(t * 1000);
            // Widths go from cm to mm, and Breite is the narrower part: 54.5 and 8 give Abstand
            // 625 and Breite 80.
            layer.Abstand = roundEven(H * 10);
            layer.Breite = roundEven((H - larger) * 10);
            // The material of the wider part goes first. The generated name relies on this order,
            // giving Abstand - Breite to material 0 and Breite to material 1.
            const int first = wider == 0 ? l1 : l2;
            const int second = wider == 0 ? l2 : l1;
            setMaterial(layer, 0, resolve(first));
            setMaterial(layer, 1, resolve(second));
        } else {
            layer.Typ = ltHomogen;
            layer.Dicke = float(roundEven(t * 1000));
            layer.Breite = roundEven(H * 10);
            layer.Abstand = 625;
            const TMaterial m = resolve(l1);
            setMaterial(layer, 0, m);
            setMaterial(layer, 1, m);
        }
        layers.push_back(layer);
        sliced += t;
        for (int k = 0; k < 2; ++k) {
            rest[k] -= t;
            // A remainder below 0.1 mm counts as used up, which absorbs floating-point residue.
            // The index stays on the last part, so it never runs past the stack.
            if (rest[k] < 0.0001 && at[k] + 1 < column[k].size())
                rest[k] = column[k][++at[k]].T;
        }
        // Without this stop the used-up last parts would yield further slices of almost no
        // thickness.
        if (std::fabs(sliced - total[0]) < 0.0001)
            break;
    }
    return layers;
}

QString OldLayerText(const std::vector<TLayerData>& layers)
{
    // Keeps the thickness in the decimal-comma form whatever separator is set outside; the scope
    // ends with the function.
    const TDecimalSeparatorScope comma(QLatin1Char(','));
    QString out;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const TLayerData& l = layers[i];
        out += QString::number(i) + QLatin1Char(';') + QString::number(int(l.Typ)) + QLatin1Char(';') + l.BSTData[0].GUID +
               QLatin1Char(';') + l.BSTData[1].GUID + QLatin1Char(';') + FormatFloat(l.Dicke, 1) + QLatin1Char(';') +
               QString::number(l.Breite) + QLatin1Char(';') + QString::number(l.Abstand) + QLatin1Char(';') +
               QString::number(l.Versatz) + QStringLiteral(";\r\n");
    }
    return out;
}

void ImportOldBauteil(TData& data, TMemTable& source, TMemTable& dest, bool alwaysImport, QStringList& replaceList,
                      IOldMaterialChoice* choice, bool editCurrent, bool alwaysName)
{
    const int typ = int(number(source, S("Bauteiltyp")));
    // The layers are read if the row says its build-up is in use, or in any case if the target is
    // the construction table itself, which is recognised by its address.
    const bool analyse = (source.FindField(S("UMemoUsed")) && source.FieldByName(S("UMemoUsed")).AsBoolean()) ||
                         &dest == &data.BauteilTabelle;
    std::vector<TLayerData> layers;
    if (analyse)
        layers = OldBuildUpLayers(data, source, alwaysImport, replaceList, choice);

    QString name = text(source, S("Name"));
    if (!layers.empty() && (alwaysName || Settings().Bool(eixAutoname))) {
        QString abk;
        if (data.BauteilTypTabelle.Active() && data.BauteilTypTabelle.Locate(S("Nr."), typ))
            abk = data.BauteilTypTabelle.FieldByName(S("Abkuerzung")).AsString();
        auto abkOf = [&data](const QString& guid) {
            return !guid.isEmpty() && data.BSTLookup.Locate(S("GUID"), guid, loCaseInsensitive)
                       ? data.BSTLookup.FieldByName(S("Abkuerzung")).AsString()
                       : QString();
        };
        // Thicknesses are in cm and part widths in mm. A mixed slice of 160 mm with Abstand 625
        // and Breite 80 reads "16 X (b=545) + Y (b=80); ", where X and Y stand for the
        // abbreviations.
        name = abk + QLatin1Char(' ');
        for (const TLayerData& l : layers) {
            const QString cm = shortNumber(l.Dicke / 10.0) + QLatin1Char(' ');
            if (l.Typ == ltHomogen || l.Typ == ltVariabel)
                name += cm + abkOf(l.BSTData[0].GUID) + (l.Typ == ltVariabel ? S(" (K)") : QString()) + S("; ");
            else
                name += cm + abkOf(l.BSTData[0].GUID) + S(" (b=") + QString::number(l.Abstand - l.Breite) + S(") + ") +
                        abkOf(l.BSTData[1].GUID) + S(" (b=") + QString::number(l.Breite) + S("); ");
        }
        // Cut to the size of the target field, since a build-up with many layers can exceed it.
        if (const TField* f = dest.FindField(S("Name")); f && f->Size() > 0)
            name = name.left(f->Size());
    }

    if (editCurrent)
        dest.Edit();
    else
        dest.Append();
    auto set = [&dest](const QString& f, const QVariant& v) {
        if (TField* t = dest.FindField(f))
            t->SetValue(v);
    };
    // A row that is written over keeps its GUID, so references to it stay valid; only an appended
    // row gets a new one.
    if (!editCurrent)
        set(S("GUID"), TData::NewGUID());
    set(S("Name"), name);
    for (const char* f : {"ID", "Bauteilname", "Kategorie", "Bauteiltyp", "Ai", "Aa", "UWert", "RWert pauschal", "kkorr",
                          "RDIN"})
        if (const TField* s = source.FindField(S(f)))
            set(S(f), s->Value());
    // The flag survives only if layers were produced. Otherwise the row would claim a build-up
    // while BSTMemo is empty.
    const bool used = source.FindField(S("UMemoUsed")) && source.FieldByName(S("UMemoUsed")).AsBoolean();
    set(S("UMemoUsed"), used && !layers.empty());
    set(S("BSTMemo"), OldLayerText(layers));
    dest.Post();
}
