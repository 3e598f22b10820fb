#include "calc/EventHandler.h"

#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class EventHandler : public ::testing::Test {
protected:
    QStringList lines;
    TEventHandler sink;
    void SetUp() override
    {
        SetMOutSink([this](int, const QString& line) { lines << line; });
    }
    void TearDown() override { SetMOutSink({}); }
};

enum class Outcome { Silent, Warning, Error, Raises };

struct SinkCase {
    bool error;  // else a warning
    const char* messageId;
    const char* messageText;
    Outcome outcome;
};

k18599::EventArgument Argument(const char* id, const char* text, const char* source = "P2Calculator")
{
    return {source, text, "", id};
}

}  // namespace

TEST_F(EventHandler, EventsAreDroppedWrittenOrRaisedByTheirCategoryNumberAndText)
{
    const SinkCase cases[] = {
        {false, "P58_Calculator_Warning_0001", "Erzeuger", Outcome::Silent},
        {false, "P58_Calculator_Warning_0002", "Erzeuger", Outcome::Warning},
        {false, "P2_Calculator_Warning_0022", "Zone", Outcome::Silent},
        {false, "P2_Calculator_Warning_0030", "Zone", Outcome::Silent},
        {false, "P2_Calculator_Warning_0021", "Zone", Outcome::Warning},
        {false, "P1_Calculator_Warning_0006", "Hilfsenergie", Outcome::Silent},
        {false, "P1_Calculator_Warning_0007", "Hilfsenergie", Outcome::Silent},
        {false, "P1_Calculator_Warning_0008", "Hilfsenergie", Outcome::Warning},
        {false, "P3_Calculator_Warning_0001", "  \t \r\n", Outcome::Silent},
        {false, "general_error_0002", "Rechenfehler", Outcome::Raises},
        {true, "P7_DataModel_Error_0001", "Kühlung fehlt", Outcome::Silent},
        {true, "P0_DataModel_Error_0003", "Eine Exception ist aufgetreten", Outcome::Silent},
        {true, "P0_DataModel_Error_0001", "Das Objekt (z_5) ist bereits vorhanden.", Outcome::Raises},
        {true, "P2_Calculator_Error_0004", "Das Objekt (z_5) fehlt.", Outcome::Silent},
        {true, "P2_Calculator_Error_0004", "Eine Exception im Rechenkern", Outcome::Silent},
        {true, "P2_Calculator_Error_0005", "Zone ohne Fläche", Outcome::Error},
    };
    for (const SinkCase& c : cases) {
        lines.clear();
        sink.ClearKernelError();
        const k18599::EventArgument a = Argument(c.messageId, c.messageText);
        bool raised = false;
        try {
            c.error ? sink.DoOnDIN18599KernelError(a) : sink.DoOnDIN18599KernelWarning(a);
        } catch (const EKernelException& e) {
            raised = true;
            EXPECT_EQ(e.Message(), MapKernelText(ComposeKernelText(a)));
        }
        const QString text = QStringLiteral("P2Calculator: ") + QString::fromUtf8(c.messageText);
        const QString message = MapKernelText(text);
        SCOPED_TRACE(c.messageId + std::string(" ") + c.messageText);
        EXPECT_EQ(raised, c.outcome == Outcome::Raises);
        switch (c.outcome) {
        case Outcome::Warning:
            EXPECT_EQ(lines, QStringList({"WARNUNG: " + message}));
            break;
        case Outcome::Error:
            EXPECT_EQ(lines, QStringList({"FEHLER: " + message}));
            break;
        default:
            EXPECT_TRUE(lines.isEmpty());
        }
        EXPECT_EQ(sink.KernelErrorFlag(), c.outcome == Outcome::Error);
        EXPECT_EQ(sink.KernelErrorText(), c.outcome == Outcome::Error ? message : QString());
    }
}

TEST_F(EventHandler, AWarningOfBlanksIsSilentEvenWithASource)
{
    sink.DoOnDIN18599KernelWarning({"P5Calculator", "   ", "Details", "P5_Calculator_Warning_0003"});
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(EventHandler, TheFirstReportedErrorOfARunIsKeptAsTheKernelErrorText)
{
    sink.DoOnDIN18599KernelError(Argument("P5_Calculator_Error_0001", "Erzeuger z_4 fehlt"));
    sink.DoOnDIN18599KernelError(Argument("P5_Calculator_Error_0002", "Verteilung fehlt"));
    EXPECT_TRUE(sink.KernelErrorFlag());
    EXPECT_EQ(sink.KernelErrorText(), QStringLiteral("P2Calculator: Erzeuger \"unbekannte Zone\" fehlt"));
    EXPECT_EQ(lines.size(), 2);
    sink.ClearKernelError();
    EXPECT_FALSE(sink.KernelErrorFlag());
    EXPECT_TRUE(sink.KernelErrorText().isEmpty());
}

TEST_F(EventHandler, WhileMutedNoEventGivesAMessageOrAnException)
{
    {
        TKernelEventMute mute;
        EXPECT_TRUE(KernelEventsMuted());
        {
            TKernelEventMute inner;
        }
        EXPECT_TRUE(KernelEventsMuted());
        EXPECT_NO_THROW(sink.DoOnDIN18599KernelWarning(Argument("general_error_0002", "Fehler")));
        EXPECT_NO_THROW(sink.DoOnDIN18599KernelError(Argument("P0_DataModel_Error_0001", "Fehler")));
        sink.DoOnDIN18599KernelError(Argument("P2_Calculator_Error_0001", "Fehler"));
        sink.DoOnDIN18599KernelWarning(Argument("P2_Calculator_Warning_0001", "Warnung"));
    }
    EXPECT_FALSE(KernelEventsMuted());
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(sink.KernelErrorFlag());
}

TEST(KernelText, DetailsAreAppendedUnlessEmptyOrEqualToTheText)
{
    EXPECT_EQ(ComposeKernelText({"Quelle", "Text", "", "x"}), QStringLiteral("Quelle: Text"));
    EXPECT_EQ(ComposeKernelText({"Quelle", "Text", "Text", "x"}), QStringLiteral("Quelle: Text"));
    // The building reports as what the user knows, not by the kernel's class.
    EXPECT_EQ(ComposeKernelText({"DIN18599Building", "Text", "", "x"}), QString::fromUtf8("Gebäude: Text"));
    EXPECT_EQ(ComposeKernelText({"Quelle", "Text", "mehr", "x"}), QStringLiteral("Quelle: Text (mehr)"));
    EXPECT_EQ(KernelMessageCategory(QStringLiteral("P2_Calculator_Warning_0021")),
              QStringLiteral("P2_Calculator_Warning"));
    EXPECT_EQ(KernelMessageNumber(QStringLiteral("P2_Calculator_Warning_0021")), 21);
}

TEST(KernelText, IdentitiesAndKernelTermsBecomeTheUsersWording)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Zone z_12: Fenster f_7 ohne Rahmen", "Zone \"unbekannte Zone\": Fenster \"unbekanntes Fenster\" ohne Rahmen"},
        {"Bauteil b_3 und b_3 in ld_2", "Bauteil \"unbekanntes Bauteil\" und \"unbekanntes Bauteil\" in "
                                        "\"unbekannter Beleuchtungsbereich\""},
        {"z_a ist kein Name", "za ist kein Name"},
        {"f_x und f_12", "fx und f12"},
        // Whole digit runs only: f_1 does not take the start of f_12.
        {"f_1 liegt vor f_12", "\"unbekanntes Fenster\" liegt vor \"unbekanntes Fenster\""},
        {"z_12 und z_1", "\"unbekannte Zone\" und \"unbekannte Zone\""},
        {"fP_FloorToGround fehlt", "Umfang der Bodenplatte im Erdreich fehlt"},
        {"DHW demand (no heating) ()", "Warmwasser Bedarf (kein Heizung) "},
        {"static cooling by rc-system in linked zone with ID", "statische Kühlung durch WLA in der angeschlossenen Zone"},
        {"Simple2D in Lighting Domain", "Berechnungsmodus \"Lichtband\" im Beleuchtungsbereich"},
        {"SingleStage_HeatingOnly, MultiStageMin_HeatingOnly, MultiStageMax_HeatingOnly, "
         "MultiStageOptimal_HeatingOnly, CombinedMode",
         "Heizung einstufig, Heizung minimale Leistung, Heizung maximale Leistung, Heizung optimale Leistung, "
         "Heizung Simultanbetrieb"},
        {"fP_Elevated_Floor, fP_Basement, fV_dot_a_Gebdesign, fF_RLT_design",
         "Umfang der aufgeständerten Bodenplatte, Umfang des Kellergeschosses, Va,Geb, Ft,RLT"},
        {"ein für die Berechnung notwendiger Wert ist null. (tau_ue)",
         "es müssen auch die Fenster vom unbeheizten Vorbau nach außen eingegeben werden"},
    };
    for (const auto& [kernel, user] : cases)
        EXPECT_EQ(MapKernelText(QString::fromUtf8(kernel)), QString::fromUtf8(user)) << kernel;
}
