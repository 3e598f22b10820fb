#include "envelope/LifeCycle.h"

#include "envelope/UCorrections.h"
#include "platform/os/MOut.h"

namespace {

constexpr int kQNGGuidLength = 50;

void fillMaterialSlots(const TBSTData& material, int lcaVersion, TQNGLayerData& record, int first)
{
    // Only version 1 has its GUID pair stored in the layer.
    if (lcaVersion == 1) {
        record.GUIDs[first] = material.QNG_GUID1.left(kQNGGuidLength);
        record.GUIDs[first + 1] = material.QNG_GUID2.left(kQNGGuidLength);
    }
    record.Fract[first] = 1 - material.QNG_Fract;
    record.Fract[first + 1] = material.QNG_Fract;
    record.F[first] = material.QNG_F1;
    record.F[first + 1] = material.QNG_F2;
    record.ND[first] = material.QNG_ND1;
    record.ND[first + 1] = material.QNG_ND2;
}

void emptySlots(TQNGLayerData& record, int first)
{
    for (int i = first; i < first + 2; ++i) {
        record.GUIDs[i].clear();
        record.Fract[i] = 0;
        record.F[i] = 0;
        record.ND[i] = 50;
    }
}

} // namespace

void FillLifeCycleLayer(const TLayerData& layer, int lcaVersion, TQNGLayerData& record)
{
    record = TQNGLayerData();
    record.Typ = layer.Typ;
    switch (layer.Typ) {
    case ltHomogen:
    case ltVariabel: {
        double thickness = layer.Dicke;
        if (layer.Typ == ltVariabel) {
            // A tapered layer without parts is as thick as its base, not of no thickness.
            const double mean = LayerWeightedMean(layer, layer.Dicke);
            if (mean > 0)
                thickness = mean;
        }
        record.Dicke = static_cast<float>(thickness / 1000);
        record.Anteil = {1, 1, 0, 0};
        fillMaterialSlots(layer.BSTData[0], lcaVersion, record, 0);
        emptySlots(record, 2);
        record.NDAbweichung1 = layer.BSTData[0].QNG_NDAbweichung;
        record.Existing[0] = layer.BSTData[0].QNG_ExistingLayer;
        break;
    }
    case ltInhomogenSenkrecht:
    case ltInhomogenWagrecht: {
        record.Dicke = layer.Dicke / 1000;
        const double g = layer.Abstand != 0 ? static_cast<double>(layer.Breite) / layer.Abstand : 0;
        const auto field = static_cast<float>(1 - g);
        const auto rib = static_cast<float>(g);
        record.Anteil = {field, field, rib, rib};
        fillMaterialSlots(layer.BSTData[0], lcaVersion, record, 0);
        fillMaterialSlots(layer.BSTData[1], lcaVersion, record, 2);
        record.NDAbweichung1 = layer.BSTData[0].QNG_NDAbweichung;
        record.NDAbweichung2 = layer.BSTData[1].QNG_NDAbweichung;
        record.Existing[0] = layer.BSTData[0].QNG_ExistingLayer;
        record.Existing[1] = layer.BSTData[1].QNG_ExistingLayer;
        break;
    }
    default:
        break;  // a thermal boundary carries no material
    }
}

void AddLayerLifeCycleValues(TBTDaten& BTD, int index, const IQNGMaterials* dataSets, bool bestand,
                             const QString& elementName)
{
    if (!dataSets)
        return;
    TQNGLayerData& layer = BTD.QNGData[index];
    for (int i = 0; i < 4; ++i) {
        if (layer.GUIDs[i].isEmpty())
            continue;
        const TQNGMaterialDataSet* set = dataSets->Find(layer.GUIDs[i]);
        if (!set)
            continue;
        const bool existing = bestand && layer.Existing[i / 2];
        const int n = layer.ND[i] == 0 ? 50 : layer.ND[i];
        const double s = static_cast<double>(layer.Anteil[i]) * layer.Fract[i] * layer.F[i];
        const double d = layer.Dicke;
        double q = 0;
        if (set->Einheit == QLatin1String("kg") || set->Einheit == QLatin1String("t")) {
            if (set->Dichte > 1e-5)
                q = set->Dichte * s * d;
            else if (set->Flaechengewicht > 1e-5)
                q = set->Flaechengewicht * s;
            else
                q = s;
            // Every route gives kilograms; a data set per tonne needs tonnes.
            if (set->Einheit == QLatin1String("t"))
                q /= 1000;
        } else if (set->Einheit == QString::fromUtf8("m³")) {
            q = s * d;
        } else if (set->Einheit == QString::fromUtf8("m²")) {
            if (set->Dichte > 1e-5) {
                if (set->Masse > 1e-5) {
                    q = set->Dichte * s * d / set->Masse;
                } else {
                    MOut(QString::fromUtf8("Im Bauteil \"%1\" hat der Ökobilanz-Datensatz \"%2\" keine Masse je m². "
                                           "Er wird mit der Menge 0 angesetzt.")
                             .arg(elementName, set->Bezeichnung.isEmpty() ? set->GUID : set->Bezeichnung),
                         moWarning);
                }
            } else {
                q = s;
            }
        } else {
            MOut(QString::fromUtf8("Im Bauteil \"%1\" hat der Ökobilanz-Datensatz \"%2\" die unbekannte Einheit \"%3\". "
                                   "Er wird nicht berücksichtigt.")
                     .arg(elementName, set->Bezeichnung.isEmpty() ? set->GUID : set->Bezeichnung, set->Einheit),
                 moWarning);
        }

        const int replacements = 49 / n;  // whole replacements within 50 years
        const bool dropEnd = existing && set->bRenewable;
        const double gwpA = existing ? 0 : q * set->GWP_A1A3;
        const double gwpB4 = q * (set->GWP_A1A3 + set->GWP_C3 + set->GWP_C4) * replacements;
        const double gwpC3 = dropEnd ? 0 : q * set->GWP_C3;
        const double gwpC4 = dropEnd ? 0 : q * set->GWP_C4;
        const double gwpD = q * set->GWP_D1;
        const double penA = existing ? 0 : q * set->PENRT_A1A3 / 3.6;
        const double penB4 = q * (set->PENRT_A1A3 + set->PENRT_C3 + set->PENRT_C4) * replacements / 3.6;
        const double penC3 = dropEnd ? 0 : q * set->PENRT_C3 / 3.6;
        const double penC4 = dropEnd ? 0 : q * set->PENRT_C4 / 3.6;
        const double penD = q * set->PENRT_D1 / 3.6;

        layer.GWP_A1A3[i] = static_cast<float>(gwpA);
        layer.GWP_B4[i] = static_cast<float>(gwpB4);
        layer.GWP_C3[i] = static_cast<float>(gwpC3);
        layer.GWP_C4[i] = static_cast<float>(gwpC4);
        layer.GWP_D[i] = static_cast<float>(gwpD);
        layer.PENRT_A1A3[i] = static_cast<float>(penA);
        layer.PENRT_B4[i] = static_cast<float>(penB4);
        layer.PENRT_C3[i] = static_cast<float>(penC3);
        layer.PENRT_C4[i] = static_cast<float>(penC4);
        layer.PENRT_D[i] = static_cast<float>(penD);

        BTD.SumQNGGWPA1_A3 += layer.GWP_A1A3[i];
        BTD.SumQNGGWPB4 += layer.GWP_B4[i];
        BTD.SumQNGGWPC3 += layer.GWP_C3[i];
        BTD.SumQNGGWPC4 += layer.GWP_C4[i];
        BTD.SumQNGGWPD += layer.GWP_D[i];
        BTD.SumQNGPENRTA1_A3 += layer.PENRT_A1A3[i];
        BTD.SumQNGPENRTB4 += layer.PENRT_B4[i];
        BTD.SumQNGPENRTC3 += layer.PENRT_C3[i];
        BTD.SumQNGPENRTC4 += layer.PENRT_C4[i];
        BTD.SumQNGPENRTD += layer.PENRT_D[i];
    }
}
