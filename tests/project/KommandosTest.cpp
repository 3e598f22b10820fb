// The command list: each command once, each with a handler or the part that builds it.

#include "project/Kommandos.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(Kommandos, EveryCommandIsListedOnceWithAHandlerOrAnOwner)
{
    QSet<QString> names;
    for (const TKommando& k : Kommandos()) {
        EXPECT_FALSE(names.contains(k.Name)) << k.Name.toStdString();
        names.insert(k.Name);
        EXPECT_FALSE(k.Caption.isEmpty()) << k.Name.toStdString();
        EXPECT_EQ(k.Handler == khKeiner, !k.Owner.isEmpty()) << k.Name.toStdString();
        EXPECT_EQ(FindKommando(k.Name), &k);
        if (k.Platz == kpMenueEintrag) {
            const TKommando* menu = FindKommando(k.Ort);
            ASSERT_NE(menu, nullptr) << k.Name.toStdString();
            EXPECT_EQ(menu->Platz, kpMenue) << k.Name.toStdString();
            // The entries come first: the ribbon adds them before their menu.
            EXPECT_LT(&k, menu) << k.Name.toStdString();
        }
        if (k.Handler == khMenue) {
            EXPECT_EQ(k.Platz, kpMenue) << k.Name.toStdString();
        }
    }
    EXPECT_EQ(FindKommando(QStringLiteral("btnGibtEsNicht")), nullptr);
}

TEST(Kommandos, CommandsStillToComeNameTheirOwner)
{
    const struct {
        const char* name;
        const char* owner;
    } cases[] = {
        {"btnOnlineFAQ", "help and online services"},
    };
    for (const auto& c : cases) {
        const TKommando* k = FindKommando(QString::fromUtf8(c.name));
        ASSERT_NE(k, nullptr) << c.name;
        EXPECT_EQ(k->Handler, khKeiner) << c.name;
        EXPECT_EQ(k->Owner, QString::fromUtf8(c.owner)) << c.name;
    }
    // Both "Speichern" of the ribbon run the one handler.
    EXPECT_EQ(KommandoNamen(khSpeichern), (QStringList{QStringLiteral("btnProjektSave"), QStringLiteral("btnProjektSave2")}));
}
