/*
 * Turns rows of in-memory tables into one XML subtree with three lists: materials, constructions
 * and windows. AppendXvzElement creates the subtree and runs the three list writers in a fixed
 * order. A writer adds its list element first and returns if a table it needs is null, so the list
 * is then present but empty. The layers of a construction name their materials by GUID, the same
 * key that heads a material entry.
 */
#include "exchange/XvzExport.h"

#include "certificate/XmlText.h"
#include "model/LayerText.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

QString Cleaned(const QString& text) { return QString::fromUtf8(CleanUtf8Text(text)); }

// An entry: its key as text, then its children.
TXmlElement Entry(TXmlElement parent, const QString& name, const QString& key)
{
    TXmlElement e = parent.AddElement(name);
    e.SetText(key);
    return e;
}

// Reads from the table's current row, so Locate must have found the row first.
QString FieldText(TMemTable& t, const char* field) { return Cleaned(t.FieldByName(S(field)).AsString()); }

void AppendMaterials(TXmlElement xvz, const TXvzQuellen& q)
{
    TXmlElement materials = xvz.AddElement(S("Materials"));
    if (!q.Materials)
        return;
    TMemTable& m = *q.Materials;
    for (const QString& guid : q.UsedBaustoffe) {
        // Locate moves the table to the row the FieldText calls below read. Letter case is ignored
        // in the match, and the key is written as the list spells it. A GUID listed twice gives
        // two entries.
        if (guid.isEmpty() || !m.Locate(S("GUID"), guid, loCaseInsensitive))
            continue;
        TXmlElement e = Entry(materials, S("GUID"), guid);
        AddXmlElement(e, S("Name"), FieldText(m, "Baustoff"));
        AddXmlElement(e, S("ShortName"), FieldText(m, "Abkuerzung"));
        AddXmlElement(e, S("lamda"), FieldText(m, "Waermeleitfaehigkeit"));
        AddXmlElement(e, S("UseR"), m.FieldByName(S("LAM verwenden")).AsBoolean() ? S("TRUE") : S("FALSE"));
        AddXmlElement(e, S("R"), FieldText(m, "Waermewiderstand"));
        AddXmlElement(e, S("rho"), FieldText(m, "Dichte"));
        double c = m.FieldByName(S("Waermekapazitaet")).AsFloat();
        // A heat capacity of zero or near zero is replaced, so a stored 0 goes out as 1.
        if (c < 1e-6)
            c = 1;
        AddXmlElement(e, S("c"), FormatFloat(c, 2));
        AddXmlElement(e, S("MueMin"), FieldText(m, "Diffusion min."));
        AddXmlElement(e, S("MueMax"), FieldText(m, "Diffusion max."));
    }
}

void AppendLayer(TXmlElement layers, const TLayerData& layer)
{
    TXmlElement e = layers.AddElement(S("Layer"));
    // Only the kinds from the inhomogeneous ones on carry a second material and its ribs.
    const bool inhomogen = layer.Typ > ltVariabel;
    // The kind is written as its enum number, so renumbering TLayerData's kinds would change the
    // meaning of the exported files.
    AddXmlElement(e, S("LayerType"), QString::number(int(layer.Typ)));
    AddXmlElement(e, S("GUID1"), layer.BSTData[0].GUID);
    AddXmlElement(e, S("Dicke"), FormatFloat(layer.Dicke, 2));
    // For the other kinds these four elements are written empty, not left out, so each Layer has
    // the same seven children.
    AddXmlElement(e, S("GUID2"), inhomogen ? layer.BSTData[1].GUID : QString());
    AddXmlElement(e, S("Breite"), inhomogen ? QString::number(layer.Breite) : QString());
    AddXmlElement(e, S("Abstand"), inhomogen ? QString::number(layer.Abstand) : QString());
    AddXmlElement(e, S("Versatz"), inhomogen ? QString::number(layer.Versatz) : QString());
}

void AppendConstructions(TXmlElement xvz, const TXvzQuellen& q)
{
    TXmlElement constructions = xvz.AddElement(S("Constructions"));
    if (!q.Aufbauten || !q.Flaechen)
        return;
    for (const TRowRef& row : q.Aufbauten->Rows()) {
        const QVariant id = row.Value(S("ID"));
        // A construction counts as used when at least one row of Flaechen carries its ID in
        // AufbauID.
        if (q.Flaechen->Lookup(S("AufbauID"), {id}) == NoRow)
            continue;
        // The prefix keeps the two key ranges apart: construction 7 becomes "aufbau_7", window 7
        // becomes "win_7".
        TXmlElement e = Entry(constructions, S("ID"), S("aufbau_") + id.toString());
        AddXmlElement(e, S("Name"), Cleaned(row.Value(S("Bauteilname")).toString()));
        AddXmlElement(e, S("Typ"), Cleaned(row.AsString(q.Aufbauten->FieldIndex(S("Bauteiltyp")))));
        AddXmlElement(e, S("U"), FormatFloat(row.Value(S("UWert")).toDouble(), 2));
        TXmlElement layers = AddXmlElement(e, S("Layers"), QString());
        // The layers are held as JSON in one field and are decoded by index. A count of 0 leaves
        // Layers empty.
        const QString memo = row.Value(S("BSTMemo")).toString().trimmed();
        const int count = LayersJsonCount(memo);
        for (int i = 0; i < count; ++i) {
            // Declared inside the loop so that no value of the previous layer carries over.
            TLayerData layer;
            LayersFromJson(memo, i, layer);
            AppendLayer(layers, layer);
        }
    }
}

void AppendWindows(TXmlElement xvz, const TXvzQuellen& q)
{
    TXmlElement windows = xvz.AddElement(S("Windows"));
    if (!q.Fenster || !q.FAufbauten)
        return;
    for (const TRowRef& row : q.Fenster->Rows()) {
        // Name and ID come from the window's row; Ug, Uf and Psig come from the build-up that
        // AufbauID points to.
        const TRowId buildUp = q.FAufbauten->Lookup(S("ID"), {row.Value(S("AufbauID"))});
        if (buildUp == NoRow)
            continue;
        const TRowRef b = q.FAufbauten->Store().RowRef(buildUp);
        TXmlElement e = Entry(windows, S("ID"), S("win_") + row.Value(S("ID")).toString());
        AddXmlElement(e, S("Name"), Cleaned(row.Value(S("Bauteilname")).toString()));
        AddXmlElement(e, S("Ug"), FormatFloat(b.Value(S("Ug")).toDouble(), 2));
        AddXmlElement(e, S("Uf"), FormatFloat(b.Value(S("Uf")).toDouble(), 2));
        AddXmlElement(e, S("Psig"), FormatFloat(b.Value(S("Psig")).toDouble(), 2));
    }
}

}  // namespace

void AppendXvzElement(TXmlElement root, const TXvzQuellen& quellen)
{
    TXmlElement xvz = root.AddElement(S("XVZ"));
    AppendMaterials(xvz, quellen);
    AppendConstructions(xvz, quellen);
    AppendWindows(xvz, quellen);
}
