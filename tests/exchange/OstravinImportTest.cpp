// The thermal-bridge list of the thermal-bridge product, read and matched by GUID.

#include "exchange/OstravinImport.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"

#include <gtest/gtest.h>

namespace {

// Converts at run time, so it also takes the const char* parameters of the helpers, which
// QStringLiteral cannot.
QString S(const char* text) { return QString::fromUtf8(text); }

QString Liste(const char* name) { return QStringLiteral(TRV_FIXTURE_DIR "ostravindel/") + S(name); }

// Keeps one document over several runs, so that a later import meets the rows of the earlier ones.
struct TWBProjekt {
    TWBProjekt() : doc(prjWG, AppPaths().TempDir, QString())
    {
        // Swallows messages from NewProject onwards. The sink is set through a free function and
        // outlives this object, so the destructor resets it for later tests.
        SetMOutSink([](int, const QString&) {});
        doc.NewProject();
    }
    ~TWBProjekt() { SetMOutSink({}); }
    TWBZaehler run(const char* file, bool replace = true, bool deleteAll = false)
    {
        // The callback stands in for the dialogue: it keeps the offer for the checks, sets the
        // options and returns true to go ahead. [=] captures this as a pointer, so angebot is the
        // member and not a copy.
        return OstravinImport(doc, wb(), ReadWBListe(Liste(file)),
                              [=](const TSkAngebot& a, std::vector<bool>&, TSkOptionen& o) {
                                  angebot = a;
                                  o.replace = replace;
                                  o.deleteFaces = deleteAll;
                                  return true;
                              });
    }
    TMemTable& wb() { return doc.PrjTabellen[0]->CalcWBrueckenTabelle; }
    QVariant value(const char* guid, const char* field)
    {
        // A missing row gives a marker text, so a check for an empty value cannot pass by mistake.
        if (!wb().Locate(S("GUID"), S(guid), loCaseInsensitive))
            return S("<keine Zeile>");
        return wb().FieldByName(S(field)).Value();
    }
    TProjektDokument doc;
    TSkAngebot angebot;
};

TEST(OstravinImport, TheListIsReadFromAttributesOrChildElementsByItsFirstEntry)
{
    const QList<TWBEintrag> a = ReadWBListe(Liste("liste.xml"));
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a[2].name, S("Fensteranschluss")) << "attributes, although the entry has a child";
    EXPECT_DOUBLE_EQ(a[2].length, 30.25);
    const QList<TWBEintrag> c = ReadWBListe(Liste("liste_elemente.xml"));
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[1].description, S("Außenecke"));
    EXPECT_DOUBLE_EQ(c[1].psi, -0.08);
}

TEST(OstravinImport, NewBridgesThenAReimportMatchedByGuidInAnyCase)
{
    TWBProjekt p;
    const TWBZaehler z = p.run("liste.xml");
    EXPECT_EQ(OstravinImportSummary(z),
              S("Es wurden 3 neue Wärmebrücken angelegt.\r\nEs wurden keine bestehenden Wärmebrücken geändert."));
    // The offer holds formatted text with a decimal point: three places for 0.05, two for 12.5.
    EXPECT_EQ(p.angebot.knoten[0].nutzung, S("0.050"));
    EXPECT_EQ(p.angebot.knoten[0].zone, S("12.50"));
    EXPECT_DOUBLE_EQ(p.value("{AAAA-1}", "WBVFaktor").toDouble(), 0.05);
    EXPECT_DOUBLE_EQ(p.value("{AAAA-1}", "Laenge").toDouble(), 12.5);
    EXPECT_EQ(p.value("{AAAA-1}", "Anzahl").toInt(), 1);
    // 0.05 × 12.5 × 1 = 0.625, from factor, length and count.
    EXPECT_DOUBLE_EQ(p.value("{AAAA-1}", "Verlust").toDouble(), 0.625);
    EXPECT_TRUE(p.value("{AAAA-1}", "Beschreibung").toString().isEmpty()) << "new rows take no description";

    // A length of 0 keeps the row's length and its calculation sheet.
    ASSERT_TRUE(p.wb().Locate(S("GUID"), S("{BBBB-2}")));
    // Gives the row values that differ from a fresh import; both must survive the two imports that
    // follow.
    p.wb().Edit();
    p.wb().FieldByName(S("Laenge")).SetAsFloat(4);
    p.wb().FieldByName(S("MemoUsed")).SetAsBoolean(true);
    p.wb().Post();

    const TWBZaehler again = p.run("liste_elemente.xml");
    EXPECT_EQ(OstravinImportSummary(again),
              S("Es wurde eine neue Wärmebrücke angelegt.\r\nEs wurde eine bestehende Wärmebrücke geändert."));
    EXPECT_TRUE(p.angebot.knoten[0].exists) << "the guid in other letter case";
    EXPECT_EQ(p.value("{AAAA-1}", "Beschreibung").toString(), S("Sockel neu"));
    // Three rows plus the new one; the matched entry adds none.
    EXPECT_EQ(p.wb().RecordCount(), 4);

    const TWBZaehler third = p.run("liste.xml");
    EXPECT_EQ(third.neu, 0);
    // 0,05 as stored against 0,050 as formatted counts as a change, like the description.
    EXPECT_EQ(third.geaendert, 3);
    EXPECT_DOUBLE_EQ(p.value("{BBBB-2}", "Laenge").toDouble(), 4);
    EXPECT_TRUE(p.value("{BBBB-2}", "MemoUsed").toBool());

    // Without replace, the three known rows are left alone and the summary has no sentence about
    // changes.
    const TWBZaehler kept = p.run("liste.xml", false);
    EXPECT_EQ(OstravinImportSummary(kept), S("Es wurden keine neuen Wärmebrücken angelegt."));

    // The old rows are deleted first, so {AAAA-1} counts as new again and two rows remain instead
    // of four.
    const TWBZaehler fresh = p.run("liste_elemente.xml", true, true);
    EXPECT_EQ(OstravinImportSummary(fresh), S("Es wurden 2 neue Wärmebrücken angelegt."));
    EXPECT_EQ(p.wb().RecordCount(), 2);
}

}  // namespace
