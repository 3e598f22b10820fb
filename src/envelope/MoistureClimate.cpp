#include "envelope/MoistureClimate.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"

void SetDiffKlima(TDiffKlima& DiffKlima, TDiffKlima2& DiffKlima2, const TMonthlyClimateFields& row,
                  const QStringList& climateTemperatures)
{
    DiffKlima.WATemp = -5;
    DiffKlima.WARelF = 80;
    DiffKlima.WITemp = 20;
    DiffKlima.WIRelF = 50;
    DiffKlima.WDauer = 2160;
    DiffKlima.Paussen = 1200;
    DiffKlima.Pinnen = 1700;
    DiffKlima.SDauer = 2160;
    for (int m = 0; m < 12; ++m) {
        const auto i = static_cast<size_t>(m);
        DiffKlima2.thetai[i] = static_cast<float>(row.Ti[i]);
        DiffKlima2.RelFi[i] = static_cast<float>(row.RelFi[i]);
        DiffKlima2.RelFe[i] = static_cast<float>(row.RelFa[i]);
        if (row.UseTa) {
            double t = 0;
            if (m >= climateTemperatures.size() || !TryStrToFloat(climateTemperatures[m], t))
                t = 0;
            DiffKlima2.thetae[i] = static_cast<float>(t);
        } else {
            DiffKlima2.thetae[i] = static_cast<float>(row.Ta[i]);
        }
    }
}

TMonthlyClimateFields MonthlyClimateFields(const TMemTable& projektTabelle)
{
    TMonthlyClimateFields f;
    for (int m = 0; m < 12; ++m) {
        const auto i = static_cast<size_t>(m);
        const QString n = QString::number(m + 1);
        f.Ti[i] = projektTabelle.FieldByName(QStringLiteral("Ti") + n).AsFloat();
        f.RelFi[i] = projektTabelle.FieldByName(QStringLiteral("RelFi") + n).AsFloat();
        f.Ta[i] = projektTabelle.FieldByName(QStringLiteral("Ta") + n).AsFloat();
        f.RelFa[i] = projektTabelle.FieldByName(QStringLiteral("RelFa") + n).AsFloat();
    }
    f.UseTa = projektTabelle.FieldByName(QStringLiteral("UseTa")).AsBoolean();
    return f;
}

void SetDiffKlima(TProjektDokument& doc)
{
    // No climate grid yet: the project climate's temperatures are not known here.
    SetDiffKlima(doc.DiffKlima, doc.DiffKlima2, MonthlyClimateFields(doc.PTabellen->ProjektTabelle), {});
}
