#include "calc/Umrechnungen.h"

#include "calc/RechenFelder.h"
#include "kernel/MonthlyValues.h"
#include "model/IniList.h"
#include "model/ProjektDokument.h"
#include "model/VariantenDaten.h"

#include <array>

int SwitchToOri2(int Ori1)
{
    // Each compass direction keeps its direction; "hori." becomes "horiz.", none becomes "keine".
    static constexpr std::array<int, 9> element = {9, 8, 7, 4, 2, 1, 3, 5, 6};
    return Ori1 >= 0 && Ori1 < int(element.size()) ? element[std::size_t(Ori1)] : 0;
}

void Write18599MonthlyValues(k18599::P0MonthlyValue& Values, const QString& aSection, const TMemTable& row)
{
    TIniList ini;
    ini.SetText(rechenfelder::S(row, QStringLiteral("MonthlyValuesList")));
    for (int m = 1; m <= 12; ++m)
        Values.SetItem(m - 1, float(ini.ReadFloat(aSection, QStringLiteral("M%1").arg(m), 0)));
}

namespace {

template <typename TRecords>
int FindByObjectID(const TRecords& records, const QString& aType)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].strObjectID == aType)
            return int(i);
    return -1;
}

}  // namespace

int FindXMLHeizanlageDaten(const TProjektDokument& doc, int aVar, const QString& aType)
{
    return FindByObjectID(doc.PPersistentData.at(std::size_t(aVar)).XMLHeizanlagenDaten, aType);
}

int FindXMLWarmwasseranlageDaten(const TProjektDokument& doc, int aVar, const QString& aType)
{
    return FindByObjectID(doc.PPersistentData.at(std::size_t(aVar)).XMLWarmwasseranlagenDaten, aType);
}
