#include "app/ui/MainRibbon.h"

#include "platform/widgets/Ribbon.h"
#include "project/Kommandos.h"

#include <QAction>
#include <QComboBox>

namespace {

struct TGroup {
    const char* tab;
    const char* name;
    const char* caption;
};

// The tabs and their groups; the commands of each group come from the command list.
const std::pair<const char*, const char*> Tabs[] = {
    {"dxRibbonTabDatei", "Datei"},           {"dxRibbonTabStart", "Start"},   {"dxRibbonTabBearbeiten", "Bearbeiten"},
    {"dxRibbonTabAuswertung", "Auswertung"}, {"dxRibbonTabAusgabe", "Ausgabe"}, {"dxRibbonTabDatenbanken", "Datenbanken"},
    {"dxRibbonTabAnsicht", "Ansicht"},       {"dxRibbonTabHilfe", "Hilfe"},
};

const TGroup Groups[] = {
    {"dxRibbonTabDatei", "grpDateiProjekt", "Projekt"},
    {"dxRibbonTabDatei", "grpDateiZuletzt", "zuletzt verwendete Projekte"},
    {"dxRibbonTabDatei", "grpDateiImport", "Import"},
    {"dxRibbonTabDatei", "grpDateiEditor", "Editor"},
    {"dxRibbonTabDatei", "grpDateiProgramm", "Programm"},
    {"dxRibbonTabStart", "grpVarianten", "Varianten"},
    {"dxRibbonTabStart", "grpEintrag", "Eintrag"},
    {"dxRibbonTabStart", "grpZoneTechnik", "Zone und Technik"},
    {"dxRibbonTabStart", "grpProjektdaten", "Projektdaten"},
    // The data navigator edits the table behind the active project window's page.
    {"dxRibbonTabBearbeiten", "grpPrjNavigator", "Datensatz"},
    {"dxRibbonTabAuswertung", "grpAuswertung", "Auswertung"},
    {"dxRibbonTabAuswertung", "grpAusgabe", "Grafik und Tabelle"},
    {"dxRibbonTabAuswertung", "grpEAW", "Energieausweise"},
    {"dxRibbonTabAusgabe", "grpBericht", "Bericht"},
    {"dxRibbonTabDatenbanken", "grpDatenbanken", "Datenbanken"},
    {"dxRibbonTabDatenbanken", "grpDBAustausch", "Austausch"},
    {"dxRibbonTabDatenbanken", "grpArchiv", "Archiv"},
    {"dxRibbonTabAnsicht", "grpFenster", "Fenster"},
    {"dxRibbonTabAnsicht", "grpPanels", "Panels"},
    {"dxRibbonTabAnsicht", "grpLiveTab", "Live-Tabelle"},
    {"dxRibbonTabAnsicht", "grpLayout", "Layout"},
    {"dxRibbonTabHilfe", "grpHilfe", "Hilfe"},
    {"dxRibbonTabHilfe", "grpOnline", "Online"},
    {"dxRibbonTabHilfe", "grpIntern", "Intern"},
};

QString S(const char* text) { return QString::fromUtf8(text); }

} // namespace

void BuildMainRibbon(TRibbon& r)
{
    for (const auto& [name, caption] : Tabs)
        r.AddTab(S(name), S(caption));
    for (const TGroup& g : Groups)
        r.AddGroup(S(g.tab), S(g.name), S(g.caption));
    // The selectors and the list are no commands.
    r.AddList(S("grpDateiZuletzt"), S("dxBarMRUListItem"), S("zuletzt verwendete Projekte"));
    r.AddCombo(S("grpVarianten"), S("cbVarName"), S("Variante"));
    r.AddCombo(S("grpAusgabe"), S("DBLookupComboBoxGrafik"), S("Grafik"));
    r.AddCombo(S("grpAusgabe"), S("DBLookupComboBoxTabelle"), S("Tabelle"));

    const QList<TKommando>& all = Kommandos();
    for (const TKommando& k : all) {
        switch (k.Platz) {
        case kpGruppe: r.AddButton(k.Ort, k.Name, k.Caption, k.Hint, k.Checkable); break;
        case kpMenueEintrag:
        case kpOhneKnopf: r.AddCommand(k.Name, k.Caption, k.Hint); break;
        case kpMenue: {
            QStringList items;
            for (const TKommando& e : all)
                if (e.Platz == kpMenueEintrag && e.Ort == k.Name)
                    items.append(e.Name);
            r.AddSubmenu(k.Ort, k.Name, k.Caption, items);
            break;
        }
        case kpProjektFenster: break;
        }
    }
    for (const TKommando& k : all)
        if (k.QuickAccess)
            r.AddToQuickAccess(k.Name);
}
