#include "project/OptionsPage.h"

#include <array>

namespace {

struct TModusButtonInfo {
    TModusButton button;
    const char* name;
    int modus;
};

constexpr std::array<TModusButtonInfo, 10> ModusButtons{{
    {mbGEGNeubau, "rbModusGEGNeubau", 1},
    {mbGEGUmbau, "rbModusGEGUmbau", 1},
    {mbGEGAnbau, "rbModusGEGAnbau", 1},
    {mbFree, "rbModusFree", 3},
    {mbGEGExisting, "rbModusGEGExisting", 4},
    {mbGEGBauteil, "rbModusGEGBauteil", 5},
    {mbBEGNeubau, "rbModusBEGNeubau", 6},
    {mbBEGSanierung, "rbModusBEGSanierung", 6},
    {mbISFP, "rbModusiSFP", 6},
    {mbBEGEinzel, "rbModusBEGEinzel", 7},
}};

}  // namespace

QString ModusButtonName(TModusButton button)
{
    for (const auto& info : ModusButtons)
        if (info.button == button)
            return QString::fromLatin1(info.name);
    return {};
}

TModusButton ModusButtonOf(const QString& name)
{
    for (const auto& info : ModusButtons)
        if (name == QLatin1String(info.name))
            return info.button;
    return mbNone;
}

int ModusOf(TModusButton button)
{
    for (const auto& info : ModusButtons)
        if (info.button == button)
            return info.modus;
    return 0;
}

void ReadOptionen(const TOptionsPage& page, TOptionsProjekt& prj, TOptions& o)
{
    if (page.sync >= 1 && page.sync <= 3)
        o.SyncMode = page.sync;
    // Both editions ticked: the newer one counts.
    if (page.free2018)
        o.FreeVersion = 0;
    if (page.free2025)
        o.FreeVersion = 1;
    if (page.gebaeude >= 0 && page.gebaeude <= 2)
        o.GEGGebaeudeType = page.gebaeude;
    if (LawTextsOf(page.law))
        o.GEGMode = static_cast<std::uint8_t>(page.law);
    const TModusButton m = page.modus;
    o.EAWBedarf = m == mbGEGExisting && page.existingBedarf;
    o.EAWVerbrauch = m == mbGEGExisting && page.existingVerbrauch;
    o.NWGVereinfacht = prj.nwg && page.nwgVereinfacht;
    o.QNG_LCA = prj.qngModus != 3 && (m == mbBEGNeubau || (m == mbBEGSanierung && page.sanierungLCA));
    o.KfW_EE = m == mbBEGSanierung && page.sanierungEE;
    prj.useISFP = m == mbISFP;
    o.Aenderung = m == mbGEGUmbau || m == mbGEGExisting || m == mbISFP || m == mbBEGSanierung;
    o.Anbau = m == mbGEGAnbau;
    o.HeizungNeu = m == mbGEGUmbau && page.heizungNeu;
    o.EEAusnahme = page.eeAusnahme;
    o.soWS2013 = true;
}

TOptionsPage WriteOptionen(const TOptions& o, const TOptionsProjekt& prj)
{
    TOptionsPage page;
    if (LawTextsOf(o.GEGMode))
        page.law = o.GEGMode;
    switch (prj.modus) {
    case 1:
        if (o.Aenderung) {
            page.modus = mbGEGUmbau;
            page.heizungNeu = o.HeizungNeu;
        } else {
            page.modus = o.Anbau ? mbGEGAnbau : mbGEGNeubau;
        }
        break;
    case 4:
        page.modus = mbGEGExisting;
        page.existingBedarf = o.EAWBedarf;
        page.existingVerbrauch = o.EAWVerbrauch;
        break;
    case 5: page.modus = mbGEGBauteil; break;
    case 6:
        if (prj.useISFP && !prj.nwg) {
            page.modus = mbISFP;
        } else if (o.Aenderung) {
            page.modus = mbBEGSanierung;
            page.sanierungLCA = o.QNG_LCA;
            page.sanierungEE = o.KfW_EE;
        } else {
            page.modus = mbBEGNeubau;
        }
        break;
    case 7: page.modus = mbBEGEinzel; break;
    case 3:
        page.modus = mbFree;
        page.free2018 = o.FreeVersion == 0;
        page.free2025 = o.FreeVersion == 1;
        break;
    default: break;
    }
    if (o.GEGGebaeudeType >= 0 && o.GEGGebaeudeType <= 2)
        page.gebaeude = o.GEGGebaeudeType;
    page.nwgVereinfacht = o.NWGVereinfacht;
    page.eeAusnahme = o.EEAusnahme;
    if (o.SyncMode >= 1 && o.SyncMode <= 3)
        page.sync = o.SyncMode;
    return page;
}

TOptionBox OptionBoxOf(const QString& name)
{
    static const std::pair<const char*, TOptionBox> boxes[] = {
        {"cbModusExistingBedarf", obExistingBedarf}, {"cbModusExistingVerbrauch", obExistingVerbrauch},
        {"cbModusBEGSanierungLCA", obSanierungLCA},   {"cbModusBEGSanierungEE", obSanierungEE},
        {"rbModusFree2018", obFree2018},               {"rbModusFree2025", obFree2025},
    };
    for (const auto& [n, box] : boxes)
        if (name == QLatin1String(n))
            return box;
    return obNone;
}

QStringList ModeCaptions(int law)
{
    if (law == 6)
        return {QStringLiteral("GModG-Nachweis/Energieausweis für einen Neubau nach §10 GModG"),
                QStringLiteral("GModG-Nachweis/Energieausweis mit Bilanz bei Änderungen von Gebäuden nach §38 GModG"),
                QStringLiteral("GModG-Berechnung für einen Energieausweis Bestandsgebäude bei Vermietung, Verkauf nach §80 GModG"),
                QStringLiteral("GModG-Nachweis im Bauteilverfahren für Änderung bestehender Gebäude §36 GModG"),
                QStringLiteral("GModG-Nachweis für einen Anbau/Erweiterung nach §39 GModG")};
    return {QStringLiteral("GEG-Nachweis/Energieausweis für einen Neubau nach §10 GEG"),
            QStringLiteral("GEG-Nachweis/Energieausweis mit Bilanz bei Änderungen von Gebäuden nach §50 GEG"),
            QStringLiteral("GEG-Berechnung für einen Energieausweis Bestandsgebäude bei Vermietung, Verkauf nach §80 GEG"),
            QStringLiteral("GEG-Nachweis im Bauteilverfahren für Änderung bestehender Gebäude §48 GEG"),
            QStringLiteral("GEG-Nachweis für einen Anbau/Erweiterung nach §51 GEG")};
}

TConfigStates ConfigDependentStates(TOptionsPage& page, TOptionBox changed, TPrjMode kind,
                                    int calcBuildingAirVolume, bool nwgVereinfachtEnabled)
{
    TConfigStates s;
    const TModusButton m = page.modus;
    s.heizungNeu = m == mbGEGUmbau && page.law == 5;
    s.existingBoxes = m == mbGEGExisting;
    // One basis of the certificate stays ticked.
    const bool existingClicked = changed == obExistingBedarf || changed == obExistingVerbrauch;
    if ((existingClicked || m == mbGEGExisting) && !page.existingBedarf && !page.existingVerbrauch) {
        if (changed == obExistingVerbrauch)
            page.existingBedarf = true;
        else
            page.existingVerbrauch = true;
    }
    s.sanierungBoxes = m == mbBEGSanierung;
    if (page.sanierungLCA && page.sanierungEE) {
        if (changed == obSanierungEE)
            page.sanierungLCA = false;
        else
            page.sanierungEE = false;
    }
    s.qngModus = m == mbBEGNeubau || page.sanierungLCA;
    s.freeEditions = m == mbFree;
    if (page.free2018 && page.free2025) {
        if (changed == obFree2018)
            page.free2025 = false;
        else
            page.free2018 = false;
    }
    s.zoneAirVolume = kind == prjNWG || calcBuildingAirVolume != 0;
    s.enevSimplified = nwgVereinfachtEnabled && page.nwgVereinfacht;
    s.eePage = page.law == 5 ? 1 : 0;
    s.regEnergySheet = page.law != 6;
    s.modeCaptions = ModeCaptions(page.law);
    return s;
}

bool ConfigChoiceChanged(int oldModus, int oldGEG, const TOptionsPage& page)
{
    const TModusButton m = page.modus;
    bool changed = false;
    switch (oldModus) {
    case 3: changed = m != mbFree; break;
    case 4: changed = m != mbGEGExisting; break;
    case 1: changed = m != mbGEGNeubau && m != mbGEGUmbau; break;
    case 5: changed = m != mbGEGBauteil; break;
    case 6: changed = (m != mbBEGNeubau && m != mbBEGSanierung) || m == mbGEGAnbau; break;
    case 7: changed = m != mbBEGEinzel; break;
    default: break;
    }
    if (oldGEG >= 3 && oldGEG <= 6 && page.law != oldGEG)
        changed = true;
    return changed;
}

TModusFelder ApplyModusChoice(TModusButton button, TModusFelder f)
{
    if (const int modus = ModusOf(button))
        f.modus = modus;
    if (button == mbGEGNeubau || button == mbGEGUmbau) {
        const int anlass = button == mbGEGNeubau ? 1 : 2;
        if (f.anlass != anlass)
            f.anlass = anlass;
        if (f.eawDateReason == 3 || f.eawDateReason == 4)
            f.eawDateReason = 0;
    } else if (button == mbGEGExisting) {
        if (f.anlass >= 0 && f.anlass <= 2)
            f.anlass = 3;
        if (f.eawDateReason < 3)
            f.eawDateReason = 3;
    }
    return f;
}
