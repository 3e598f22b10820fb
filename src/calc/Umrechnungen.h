#pragma once
// Small conversions of the systems transfer: the orientation code of a photovoltaic row, the
// monthly values a user entered for a value field, and the certificate system records of a
// variant found by the kernel identity of their generator.

#include <QString>

class TMemTable;
class TProjektDokument;

namespace k18599 {
class P0MonthlyValue;
}

// The element orientation code (0 "horiz.", 1 "S" … 8 "N", 9 "keine") of a systems orientation
// code (1 "N" … 8 "NW", 9 "hori."); 0 for codes outside 0 to 8.
int SwitchToOri2(int Ori1);

// Items 0 to 11 of Values from the keys "M1" to "M12" of the section (e.g. "W1") of the memo
// MonthlyValuesList of the row's current record; a missing section, key or number gives 0.
void Write18599MonthlyValues(k18599::P0MonthlyValue& Values, const QString& aSection, const TMemTable& row);

// The index of the variant's first certificate record whose strObjectID is aType (compared
// exactly); -1 when there is none.
int FindXMLHeizanlageDaten(const TProjektDokument& doc, int aVar, const QString& aType);
int FindXMLWarmwasseranlageDaten(const TProjektDokument& doc, int aVar, const QString& aType);
