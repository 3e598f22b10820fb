/*
 * Turns a selection in the grid or the tree into a choice the caller can act on: a building block
 * with its variant to preview, or a message with its caption; both paths refuse the table of
 * contents through the same helper.
 */
#include "report/Vorschau.h"

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

TVorschauWahl NichtAlsVorschau()
{
    TVorschauWahl w;
    w.Meldung = Q("Dieser Baustein kann nicht als Vorschau angezeigt werden.");
    w.Caption = Q("Hinweis");
    return w;
}

TVorschauWahl Vorschau(const QString& name, int variante)
{
    TVorschauWahl w;
    w.Vorschau = true;
    w.Baustein = name;
    w.Variante = variante;
    return w;
}

const QString Inhaltsverzeichnis = QStringLiteral("Inhaltsverzeichnis");

}  // namespace

// The comparison is exact and case-sensitive: "Tabellen" matches, "tabellen" does not.
bool IstBausteinGruppe(const QString& caption)
{
    for (const char* g : {"Formulare", "Grafiken", "Tabellen", "Textbausteine", "Varianten"})
        if (caption == QLatin1String(g))
            return true;
    return false;
}

TVorschauWahl VorschauAusGrid(int selected, const QString& name, int variante)
{
    // Zero and several selected rows get the same message, and the name is ignored then.
    if (selected != 1) {
        TVorschauWahl w;
        w.Meldung = Q("Es muss genau ein Baustein\r\nfür die Vorschau selektiert sein!");
        w.Caption = Q("Fehler");
        return w;
    }
    if (name == Inhaltsverzeichnis)
        return NichtAlsVorschau();
    return Vorschau(name, variante);
}

TVorschauWahl VorschauAusBaum(bool selected, const QString& caption, bool gruppe, int aktiveVariante)
{
    // Unlike the grid, no selection or a group node gives a default-constructed result, with no
    // message filled in here.
    if (!selected || gruppe)
        return {};
    if (caption == Inhaltsverzeichnis)
        return NichtAlsVorschau();
    return Vorschau(caption, aktiveVariante);
}
