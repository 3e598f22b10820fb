// The command list: each command once, each with a handler, or not offered with the reason why.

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
        // No command is left without its action: one this program does not contain says why.
        EXPECT_NE(k.Handler, khKeiner) << k.Name.toStdString();
        EXPECT_EQ(k.Handler == khNichtEnthalten, !k.Owner.isEmpty()) << k.Name.toStdString();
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

TEST(Kommandos, CommandsNotOfferedSayWhy)
{
    const struct {
        const char* name;
        const char* owner;
    } cases[] = {
        {"btnTeamViewer", "remote support needs the vendor's remote-support program"},
        {"btnIntern", "a tool of the maker's own staff"},
        {"btnClearDBUpdates", "a tool of the maker's own staff"},
        {"btnExportGG18599", "the calculation-data format of this export is not specified"},
    };
    for (const auto& c : cases) {
        const TKommando* k = FindKommando(QString::fromUtf8(c.name));
        ASSERT_NE(k, nullptr) << c.name;
        EXPECT_EQ(k->Handler, khNichtEnthalten) << c.name;
        EXPECT_EQ(k->Owner, QString::fromUtf8(c.owner)) << c.name;
    }
    // Both "Speichern" of the ribbon run the one handler.
    EXPECT_EQ(KommandoNamen(khSpeichern), (QStringList{QStringLiteral("btnProjektSave"), QStringLiteral("btnProjektSave2")}));
}
