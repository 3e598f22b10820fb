// The orientation code of a photovoltaic row, the monthly values of a systems row's value
// field, and the certificate records of a variant by the kernel identity of their generator.

#include "RechenSchritteFixture.h"

#include "calc/Umrechnungen.h"
#include "kernel/MonthlyValues.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Checks three helpers against tables of inputs and expected results. The monthly test stores a
// section text in one energy row and compares the twelve values the helper leaves in a kernel
// object. The lookup test fills the certificate lists of one variant and asks for positions in
// them. Where a test needs a project it builds its own, so no state passes between tests.
#define Q(text) QStringLiteral(text)

TEST(SwitchToOri2, EachDirectionKeepsItsDirection)
{
    // The codes are permuted and the mapping is not its own inverse: 3 gives 4, but 4 gives 2.
    // Codes 9, 10 and -1 give 0, a result that no code from 0 to 8 yields.
    const std::pair<int, int> cases[] = {{0, 9}, {1, 8}, {2, 7}, {3, 4}, {4, 2}, {5, 1}, {6, 3},
                                         {7, 5}, {8, 6}, {9, 0}, {10, 0}, {-1, 0}};
    for (const auto& [systems, element] : cases)
        EXPECT_EQ(SwitchToOri2(systems), element) << systems;
}

TEST(Write18599MonthlyValues, ReadsTheSectionsMonthsAndZeroElse)
{
    struct TCase {
        const char* name;
        const char* text;
        const char* section;
        std::array<float, 12> want;
    };
    // M7 is absent from W3 and stands only in W1, so a search running past the end of its section
    // would give July 70 instead of 0. M12 has a decimal comma.
    const char* full =
        "[W3]\r\nM1=1\r\nM2=2\r\nM3=3\r\nM4=4\r\nM5=5\r\nM6=6\r\nM8=8\r\nM9=9\r\nM10=10\r\nM11=11\r\nM12=12,5\r\n\r\n"
        "[W1]\r\nM7=70\r\n";
    const TCase cases[] = {
        {"July missing", full, "W3", {1, 2, 3, 4, 5, 6, 0, 8, 9, 10, 11, 12.5f}},
        {"another section", full, "W1", {0, 0, 0, 0, 0, 0, 70, 0, 0, 0, 0, 0}},
        {"no such section", full, "W8", {}},
        {"empty memo", "", "W3", {}},
        {"no number", "[W4]\r\nM1=\r\nM2=abc\r\nM3=-1,25\r\n", "W4", {0, 0, -1.25f}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRechenProjekt p(prjNWG);
        TMemTable& row = p.Tables().CalcEnergieTabelle;
        row.Append();
        row.FieldByName(Q("ID")).SetAsInteger(40);
        row.FieldByName(Q("Funktion")).SetAsInteger(6);
        row.FieldByName(Q("Bezeichnung")).SetAsString(Q("PV-Anlage"));
        row.FieldByName(Q("MonthlyValuesList")).SetAsString(QString::fromLatin1(c.text));
        row.Post();
        auto values = k18599::CoP0MonthlyValue();
        // Every month starts at 99, so a month the call leaves untouched fails where 0 is
        // expected.
        for (int m = 0; m < 12; ++m)
            values->SetItem(m, 99);
        Write18599MonthlyValues(*values, QString::fromLatin1(c.section), row);
        for (int m = 0; m < 12; ++m)
            EXPECT_FLOAT_EQ(values->Item(m), c.want[std::size_t(m)]) << "month " << m + 1;
    }
}

TEST(FindXMLAnlageDaten, TheFirstRecordOfTheIdentityOrMinusOne)
{
    TRechenProjekt p(prjWG);
    TPPersistentData& d = p.doc.PPersistentData[3];
    // hgen1_5 goes in at positions 0 and 2, so the expected 0 pins the first match.
    for (const char* id : {"hgen1_5", "hgen7_12", "hgen1_5"}) {
        THeizanlageDaten h;
        h.strObjectID = QString::fromLatin1(id);
        d.XMLHeizanlagenDaten.push_back(h);
        TWarmwasseranlageDaten w;
        w.strObjectID = QString::fromLatin1(id).replace(0, 1, QLatin1Char('w'));
        d.XMLWarmwasseranlagenDaten.push_back(w);
    }
    // The whole identity must match, case included: neither HGEN1_5 nor the prefix hgen1 finds a
    // record.
    const std::pair<const char*, int> heating[] = {{"hgen1_5", 0}, {"hgen7_12", 1}, {"HGEN1_5", -1}, {"hgen1", -1}, {"", -1}};
    for (const auto& [id, index] : heating)
        EXPECT_EQ(FindXMLHeizanlageDaten(p.doc, 3, QString::fromLatin1(id)), index) << id;
    const std::pair<const char*, int> water[] = {{"wgen1_5", 0}, {"wgen7_12", 1}, {"hgen1_5", -1}};
    for (const auto& [id, index] : water)
        EXPECT_EQ(FindXMLWarmwasseranlageDaten(p.doc, 3, QString::fromLatin1(id)), index) << id;
    // Lists of a variant that were never filled.
    EXPECT_EQ(FindXMLHeizanlageDaten(p.doc, 4, Q("hgen1_5")), -1);
    EXPECT_EQ(FindXMLWarmwasseranlageDaten(p.doc, 4, Q("wgen1_5")), -1);
}

}  // namespace
